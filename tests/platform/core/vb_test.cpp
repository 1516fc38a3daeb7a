// The forms' numeric conventions: decimal rounding, half to even conversions, the
// leading-number reader and the general number form of data files.
#include "platform/vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/items.h"

namespace {

// Checks number conversions through tables of input and expected result: doubles to text by
// pattern, by fixed decimals and in the general form, and text to numbers by a strict reader and a
// lenient one. The tests share no state and can run in any order. Ties depend on the function: the
// formatters round them away from zero on the decimal digits, the integer conversions to the even
// neighbour. Two tests read written numbers back, one through Val and one through
// plat::ParseNumber.
TEST(VbFormat, RoundsInDecimalHalfAwayFromZero) {
  // A second section after ";" takes the negatives and supplies its own sign, so -3 under "0;(0)"
  // has no minus. "#" prints no digit for a zero it does not need: 0 under "#" is empty text.
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {987.65, "0.0", "987.7"},  // binary 987.64999...: printf would give 987.6
      {0.5555, "0.000", "0.556"},
      {2.675, "0.00", "2.68"},
      {1.005, "0.00", "1.01"},
      {-2.675, "0.00", "-2.68"},
      {0.5, "0", "1"},
      {-0.5, "0", "-1"},
      {2.5, "###0.000", "2.500"},  // stated examples of "###0.000"
      {-12, "###0.000", "-12.000"},
      {12.5, "0.000", "12.500"},
      {-0.25, "0.000", "-0.250"},
      {0, "0.000", "0.000"},
      {9.9996, "0.000", "10.000"},
      {123456.5, "###0", "123457"},
      {0, "#", ""},
      {7, "#", "7"},
      {5, "00", "05"},
      {0.5, ".000", ".500"},
      {0.25, "0.0#", "0.25"},
      {0.2, "0.0#", "0.2"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {0.123, "0.0%", "12.3%"},
      {3, "0\" m\"", "3 m"},
      {-3, "0;(0)", "(3)"},
      {3, "0;(0)", "3"},
      {1e20, "0", "100000000000000000000"},
      {-0.04, "0.0", "-0.0"},  // as the forms' Format: the sign of the value stays
  };
  for (const auto& c : cases)
    EXPECT_EQ(vb::Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

// Literal characters among the digit placeholders stand where the pattern puts them;
// only the first "." is the decimal point, a later one is text.
TEST(VbFormat, LiteralsAmongPlaceholders) {
  // Whole digits fill the placeholders from the right and the leftmost takes the rest: 12345 under
  // "0 000" puts 345 after the blank and 12 before it. Decimals fill from the left. "%" scales by
  // 100 wherever it stands, so 0.5 under "0%0" becomes 50 and prints "5%0".
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {123, "0\"-\"00", "1-23"},
      {12345, "0 000", "12 345"},
      {5, "0 000", "0 005"},
      {5, "#-##", "-5"},
      {5, "0.0 m.", "5.0 m."},
      {1.25, "0.0 0", "1.2 5"},
      {1234567, "#,##0 \"kN\"", "1,234,567 kN"},
      {9.995, "0.00", "10.00"},
      {0, "#,##0.0", "0.0"},
      {12.5, ".000", "12.500"},
      {0.5, "0%0", "5%0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vb::Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

// Unlike Format, a result that rounds to zero loses its sign: -0.04 at one decimal is "0.0", while
// the tie -0.05 moves away from zero and stays "-0.1".
TEST(VbFormat, FixedDecimalsNeverNegativeZero) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {987.65, 1, "987.7"}, {0.5555, 3, "0.556"}, {2.675, 2, "2.68"},      {-0.04, 1, "0.0"},
      {-0.05, 1, "-0.1"},   {0.125, 0, "0"},      {1.5, 0, "2"},           {-1.5, 0, "-2"},
      {12, 3, "12.000"},    {-0.0, 2, "0.00"},    {0.000049, 4, "0.0000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vb::FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

// Fractions are accepted; it is the text that must be used up, apart from blanks around it.
// Failure is nullopt, so it cannot be mistaken for a real 0 as with Val.
TEST(VbConvert, WholeNumberTakesTheWholeTextOrNothing) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"37.5", 37.5}, {" 20 ", 20.0}, {"+30", 30.0}, {"-1", -1.0}, {".5", 0.5},
               {"abc", std::nullopt}, {"2O", std::nullopt}, {"20度", std::nullopt},
               {"", std::nullopt}, {"  ", std::nullopt}, {"1e400", std::nullopt},
               {"nan", std::nullopt}, {"+-5", std::nullopt}, {"--5", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(vb::WholeNumber(c.text), c.value) << c.text;
}

TEST(VbConvert, CIntRoundsHalfToEven) {
  struct Case {
    double value;
    int expected;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4},       {2.4999, 2},       {2.5001, 3},
               {0.5, 0}, {1.5, 2}, {-0.5, 0},  {32767.4, 32767}, {-32768.4, -32768}};
  for (const auto& c : cases) EXPECT_EQ(vb::CInt(c.value), c.expected) << c.value;
  // The range is checked after rounding: 32767.4 fits, but this tie goes to the even 32768, one
  // too high.
  EXPECT_THROW(vb::CInt(32767.5), std::overflow_error);
  EXPECT_THROW(vb::CInt(40000), std::overflow_error);
  EXPECT_THROW(vb::CInt(-32768.6), std::overflow_error);
  // The lowest tie rounds to the even -32768, which fits.
  EXPECT_EQ(vb::CInt(-32768.5), -32768);
  EXPECT_THROW(vb::CInt(-32769.5), std::overflow_error);
  EXPECT_EQ(vb::CLng(-2147483648.5), INT32_MIN);
  EXPECT_THROW(vb::CLng(2147483647.5), std::overflow_error);
  // Both ties lie beyond the CInt range and go to the even neighbour, one down and one up.
  EXPECT_EQ(vb::CLng(100000.5), 100000);
  EXPECT_EQ(vb::CLng(100001.5), 100002);
  EXPECT_THROW(vb::CLng(3e9), std::overflow_error);
}

TEST(VbConvert, FixTowardZeroIntFloor) {
  EXPECT_EQ(vb::Fix(-2.7), -2);
  EXPECT_EQ(vb::Int(-2.7), -3);
  EXPECT_EQ(vb::Fix(2.7), 2);
  EXPECT_EQ(vb::Int(2.7), 2);
  // An exact negative whole number must not step down to -4.
  EXPECT_EQ(vb::Int(-3.0), -3);
}

// Blanks inside the number are skipped, and reading stops at the first character that cannot
// continue it, so "1,5" is 1. An exponent letter without digits is ignored, and "D" works like
// "E". Four hex digits are read as a signed 16-bit value, which makes &HFFFF -1.
TEST(VbVal, LeadingNumberOfTheText) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {".5", 0.5},    {"0.5", 0.5},        {"-.5", -0.5}, {"1E-05", 1e-5},
      {"1e-5", 1e-5}, {"1.5E+10", 1.5e10}, {" 12 ", 12},  {"1 2 3", 123},
      {"12abc", 12},  {"abc", 0},          {"", 0},       {"-", 0},
      {"3.5m", 3.5},  {"1.2.3", 1.2},      {"1E", 1},     {"2D2", 200},
      {"&H1F", 31},   {"&HFFFF", -1},      {"&O17", 15},  {"\t-4\n", -4},
      {"+7", 7},      {"1,5", 1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.text), c.value) << '"' << c.text << '"';
}

// Fifteen significant digits are kept. 999999999999999 still fits as plain digits; 1e15 would need
// sixteen and switches to the exponent form, whose exponent has at least two digits.
TEST(VbGeneralNumber, DataFileForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {24, "24"},
      {10.1, "10.1"},
      {9999, "9999"},
      {0.5, "0.5"},
      {-0.5, "-0.5"},
      {-1, "-1"},
      {0, "0"},
      {-0.0, "0"},
      {1e-5, "1E-05"},
      {0.0001, "0.0001"},
      {0.1 + 0.2, "0.3"},  // 0.30000000000000004 at 15 significant digits
      {1.0 / 3, "0.333333333333333"},
      {123456789012345, "123456789012345"},
      {999999999999999, "999999999999999"},
      {1e15, "1E+15"},
      {1234567890123456, "1.23456789012346E+15"},
      {1e16, "1E+16"},
      {-1.5e-10, "-1.5E-10"},
      {1.5e100, "1.5E+100"},
      {12.5, "12.5"},
      {2.0, "2"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::GeneralNumber(c.value), c.text) << c.text;
}

// These values need no more than 15 digits; 1.0 / 3 would not come back equal.
TEST(VbGeneralNumber, ReadsBackThroughVal) {
  for (double v : {0.1, 10.1, -0.5, 1e-5, 3.25e-7, 1e15, 6008.0, 123.456})
    EXPECT_DOUBLE_EQ(vb::Val(vb::GeneralNumber(v)), v) << v;
}

// Every number the general form writes reads back as a number by the item rules, the
// largest and smallest doubles too: rounding never carries past the double range.
TEST(VbGeneralNumber, TheEndsOfTheDoubleRangeReadBack) {
  // Plain rounding to 15 digits would end in 232, above the largest double, and could not be read
  // back; the text must end in 231.
  const double max = std::numeric_limits<double>::max();
  EXPECT_EQ(vb::GeneralNumber(max), "1.79769313486231E+308");
  EXPECT_EQ(vb::GeneralNumber(-max), "-1.79769313486231E+308");
  EXPECT_EQ(vb::GeneralNumber(1.79769313486231e308), "1.79769313486231E+308");
  EXPECT_EQ(vb::GeneralNumber(1.7976931348623e308), "1.7976931348623E+308");
  EXPECT_EQ(vb::GeneralNumber(9.999999999999999e307), "1E+308");  // rounding up stays inside
  for (double v : {max, -max, std::nextafter(max, 0.0), 1.797693134862315e308,
                   std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                   -std::numeric_limits<double>::denorm_min()}) {
    double back = 0;
    EXPECT_TRUE(plat::ParseNumber(vb::GeneralNumber(v), back)) << vb::GeneralNumber(v);
    // The ratio is compared because no single absolute tolerance suits both ends of the range.
    EXPECT_NEAR(back / v, 1.0, 1e-14) << vb::GeneralNumber(v);
  }
}

// The blank stands where a minus sign would.
TEST(VbStr, LeadingBlankForNonNegative) {
  EXPECT_EQ(vb::Str(12), " 12");
  EXPECT_EQ(vb::Str(0), " 0");
  EXPECT_EQ(vb::Str(-1.5), "-1.5");
}

// Runs of blanks inside the text stay, and a tab is not a blank here.
TEST(VbTrimBlanks, AsciiBlanksOnly) {
  struct Case {
    const char* text;
    const char* trimmed;
  } cases[] = {
      {"  底  版   ", "底  版"}, {"   ", ""}, {"", ""}, {"a", "a"},
      {"\u3000名\u3000", "\u3000名\u3000"},  // full-width blanks stay
      {"\tx ", "\tx"},
  };
  for (const Case& c : cases) EXPECT_EQ(vb::TrimBlanks(c.text), c.trimmed) << c.text;
}

}  // namespace
