#include "platform/kernel/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace platform {
namespace {

using namespace std::string_view_literals;

TEST(Text, EachTrimSetRemovesItsCharactersAndNoOthers) {
  struct Case {
    std::string_view set;
    std::string_view text;
    std::string_view leading, trailing, both;
  } const cases[] = {
      {trim::kBlanks, "  ab c  "sv, "ab c  "sv, "  ab c"sv, "ab c"sv},
      {trim::kBlanks, " \tab\0 "sv, "\tab\0 "sv, " \tab\0"sv, "\tab\0"sv},
      {trim::kBlanks, "   "sv, ""sv, ""sv, ""sv},
      {trim::kBlanks, ""sv, ""sv, ""sv, ""sv},
      {trim::kNuls, "\0 a\0"sv, " a\0"sv, "\0 a"sv, " a"sv},
      {trim::kBlanksAndNuls, "\0 ab\0 \0"sv, "ab\0 \0"sv, "\0 ab"sv, "ab"sv},
      {trim::kBlanksAndNuls, "\tab\t"sv, "\tab\t"sv, "\tab\t"sv, "\tab\t"sv},
      {trim::kPadding, "ab \t\0 "sv, "ab \t\0 "sv, "ab"sv, "ab"sv},
      {trim::kPadding, "\r\nab\r\n"sv, "\r\nab\r\n"sv, "\r\nab\r\n"sv, "\r\nab\r\n"sv},
      {trim::kLineSpace, " \t\r\nwww.x\r\n"sv, "www.x\r\n"sv, " \t\r\nwww.x"sv, "www.x"sv},
      {trim::kLineSpace, "\vab\f"sv, "\vab\f"sv, "\vab\f"sv, "\vab\f"sv},
      {trim::kLineEnd, "\nab \r\n\r"sv, "ab \r\n\r"sv, "\nab "sv, "ab "sv},
      {trim::kWhiteSpace, "\v\f\r\n\t ab \t\n\v\f\r"sv, "ab \t\n\v\f\r"sv, "\v\f\r\n\t ab"sv, "ab"sv},
      {trim::kWhiteSpace, "\0ab\0"sv, "\0ab\0"sv, "\0ab\0"sv, "\0ab\0"sv},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(TrimLeading(c.text, c.set), c.leading);
    EXPECT_EQ(TrimTrailing(c.text, c.set), c.trailing);
    EXPECT_EQ(Trim(c.text, c.set), c.both);
  }
}

TEST(Text, TrimsBlanksWhenNoSetIsNamed) {
  EXPECT_EQ(Trim(" \tx "), "\tx");
  EXPECT_EQ(TrimLeading("  x "), "x ");
  EXPECT_EQ(TrimTrailing(" x  "), " x");
}

TEST(Text, UntilNulStopsAtTheFirstNul) {
  EXPECT_EQ(UntilNul("ab\0cd"sv), "ab");
  EXPECT_EQ(UntilNul("\0ab"sv), "");
  EXPECT_EQ(UntilNul("abc"), "abc");
  EXPECT_EQ(UntilNul(""), "");
}

TEST(Text, CaseChangesLettersOnly) {
  EXPECT_EQ(UpperCase("abz AZ 09 [_`{ \xe9"), "ABZ AZ 09 [_`{ \xe9");
  EXPECT_EQ(LowerCase("ABZ az 09 [_`{ \xc9"), "abz az 09 [_`{ \xc9");
  EXPECT_EQ(UpperCaseLetter('q'), 'Q');
  EXPECT_EQ(LowerCaseLetter('@'), '@');
}

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(Text, ComparesIgnoringCaseWithEitherFold) {
  struct Case {
    std::string_view a, b;
    int upper, lower;  // the sign of the comparison under each fold
  } const cases[] = {
      {"Chicago", "CHICAGO", 0, 0},
      {"abc", "ABD", -1, -1},
      {"ab", "ABC", -1, -1},  // a prefix sorts first
      {"", "", 0, 0},
      {"a_", "AB", 1, -1},  // '_' lies between the upper and the lower letters
      {"[", "a", 1, -1},
      {"\xe9", "\xc9", 1, 1},  // bytes above 127 are not letters, compared unsigned
      {"a\0b"sv, "A\0B"sv, 0, 0},
      {"a\0b"sv, "A\0C"sv, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
    EXPECT_EQ(Sign(CompareIgnoringCase(c.a, c.b, CaseFold::Upper)), c.upper);
    EXPECT_EQ(Sign(CompareIgnoringCase(c.b, c.a, CaseFold::Upper)), -c.upper);
    EXPECT_EQ(Sign(CompareIgnoringCase(c.a, c.b, CaseFold::Lower)), c.lower);
    EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.upper == 0);
  }
}

TEST(Text, MatchesPartsIgnoringCase) {
  struct Case {
    std::string_view text, part;
    bool starts, ends;
    std::size_t found;
  } const cases[] = {
      {"LIBRARY.dll", ".DLL", false, true, 7},
      {"www.example", "WWW.", true, false, 0},
      {"qiv factor", "FACTOR", false, true, 4},
      {"RBNO", "rbno", true, true, 0},
      {"abc", "abcd", false, false, std::string_view::npos},
      {"abc", "", true, true, 0},
      {"", "x", false, false, std::string_view::npos},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::string(c.part));
    EXPECT_EQ(StartsWithIgnoringCase(c.text, c.part), c.starts);
    EXPECT_EQ(EndsWithIgnoringCase(c.text, c.part), c.ends);
    EXPECT_EQ(FindIgnoringCase(c.text, c.part), c.found);
  }
}

}  // namespace
}  // namespace platform
