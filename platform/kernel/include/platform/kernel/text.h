// The small text helpers every part of the system uses: trimming, the text
// before a NUL, and the case of ASCII letters. Case folding touches 'A'..'Z'
// and 'a'..'z' only, every other byte keeps its value, so results never
// depend on the C library's locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The characters a trim removes: one named set for each rule in use.
namespace trim {
inline constexpr std::string_view kBlanks = " ";
inline constexpr std::string_view kNuls{"\0", 1};
// Fixed-width fields, padded with blanks or with NULs.
inline constexpr std::string_view kBlanksAndNuls{" \0", 2};
// Fixed-width fields and data-file names: blanks, tabs and NULs.
inline constexpr std::string_view kPadding{" \t\0", 3};
// A line of a text file: its line end (CR and LF), or blanks, tabs and line
// ends.
inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kLineSpace = " \t\r\n";
// The C locale's white space: blank, tab, LF, VT, FF and CR.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
}  // namespace trim

// The text without the characters of the set at its start, at its end, or
// at both.
std::string_view TrimLeading(std::string_view text, std::string_view set = trim::kBlanks);
std::string_view TrimTrailing(std::string_view text, std::string_view set = trim::kBlanks);
std::string_view Trim(std::string_view text, std::string_view set = trim::kBlanks);

// The text up to the first NUL (or the whole field when it holds none).
std::string_view UntilNul(std::string_view field);

// The letter in upper or lower case; any other byte unchanged.
constexpr char UpperCaseLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char LowerCaseLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// The case letters are folded to before a comparison. It decides where the
// six characters between 'Z' and 'a' ("[\]^_`") sort against the letters:
// after them when folded to upper case, before them when folded to lower.
enum class CaseFold { Upper, Lower };

// Compares byte by byte, as unsigned values, after folding letters; a text
// that is a prefix of the other sorts first. Negative, zero or positive.
int CompareIgnoringCase(std::string_view a, std::string_view b, CaseFold fold = CaseFold::Upper);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);
// The position of the first occurrence of part in text, letters matched in
// either case; npos when there is none.
std::size_t FindIgnoringCase(std::string_view text, std::string_view part);

}  // namespace platform
