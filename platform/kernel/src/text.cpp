#include "platform/kernel/text.h"

namespace platform {
namespace {

unsigned char Folded(char c, CaseFold fold) {
  return static_cast<unsigned char>(fold == CaseFold::Upper ? UpperCaseLetter(c) : LowerCaseLetter(c));
}

}  // namespace

std::string_view TrimLeading(std::string_view text, std::string_view set) {
  const std::size_t first = text.find_first_not_of(set);
  return first == std::string_view::npos ? text.substr(text.size()) : text.substr(first);
}

std::string_view TrimTrailing(std::string_view text, std::string_view set) {
  const std::size_t last = text.find_last_not_of(set);
  return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string_view Trim(std::string_view text, std::string_view set) { return TrimTrailing(TrimLeading(text, set), set); }

std::string_view UntilNul(std::string_view field) {
  // Fields are short: a plain scan costs less than a call to the library's.
  std::size_t length = 0;
  while (length < field.size() && field[length] != '\0') ++length;
  return std::string_view(field.data(), length);
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperCaseLetter(c);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = LowerCaseLetter(c);
  return result;
}

int CompareIgnoringCase(std::string_view a, std::string_view b, CaseFold fold) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = Folded(a[i], fold), y = Folded(b[i], fold);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareIgnoringCase(a, b) == 0;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && EqualsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return std::string_view::npos;
  for (std::size_t at = 0; at + part.size() <= text.size(); ++at)
    if (EqualsIgnoringCase(text.substr(at, part.size()), part)) return at;
  return std::string_view::npos;
}

}  // namespace platform
