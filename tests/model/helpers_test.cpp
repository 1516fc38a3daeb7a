// Rounding, fixed-width text, drawing records and array lines, against the stated
// examples of each helper.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "model/array_lines.h"
#include "model/design_model.h"
#include "model/fixed_text.h"
#include "model/pzk_writer.h"
#include "model/rounding.h"
#include "platform/textfile.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;
using namespace model;

namespace {

constexpr int16_t kRuleA = 0;
constexpr int16_t kRuleB = 1;

struct RoundCase {
  double value;
  double unit;
  int16_t mode;
  int16_t rule;
  int16_t marume;
  double expected;
};

TEST(FunRound, StatedExamples) {
  const RoundCase cases[] = {
      // Rule B rounds a tie away from zero, rule A to even.
      {2.5, 1, 0, kRuleB, 0, 3},
      {2.5, 1, 0, kRuleA, 0, 2},
      {3.5, 1, 0, kRuleB, 0, 4},
      {3.5, 1, 0, kRuleA, 0, 4},
      {-2.5, 1, 0, kRuleB, 0, -3},
      {-2.5, 1, 0, kRuleA, 0, -2},
      // 0.3 / 0.1 is 2.9999999999999996 in binary; the 0.001 tolerance absorbs it.
      {0.3, 0.1, 1, kRuleB, 0, 0.3},
      {0.3, 0.1, 2, kRuleB, 0, 0.3},
      // MARUME widening: only a unit within 0.0001 of 0.001 becomes 0.01.
      {1.2345, 0.001, 0, kRuleB, 0, 1.235},
      {1.2345, 0.001, 0, kRuleB, 1, 1.23},
      {1.2345, 0.0005, 0, kRuleB, 1, 1.2345},
      {1.2345, 0.002, 0, kRuleB, 1, 1.234},
      // Rule A's tie window: 0.4999 < fraction < 0.5001.
      {2.49995, 1, 0, kRuleA, 0, 2},
      {2.50005, 1, 0, kRuleA, 0, 2},
      {2.4999, 1, 0, kRuleA, 0, 2},
      {2.5001, 1, 0, kRuleA, 0, 3},
      // Mode 3: a lone 5 goes to even, digits below it round at 0.499.
      {2.5, 1, 3, kRuleB, 0, 2},
      {3.5, 1, 3, kRuleB, 0, 4},
      {2.55, 1, 3, kRuleB, 0, 3},
      {2.45, 1, 3, kRuleB, 0, 2},
      // The same ties reached through a binary quotient slightly below or above 2.5, 3.5.
      {0.25, 0.1, 3, kRuleB, 0, 0.2},
      {0.35, 0.1, 3, kRuleB, 0, 0.4},
      // Mode 4: only the first digit below the unit counts.
      {2.56, 1, 4, kRuleB, 0, 2},
      {2.65, 1, 4, kRuleB, 0, 3},
      {2.44, 1, 4, kRuleB, 0, 2},
      // Mode 9 returns the value unchanged, even with a zero unit; unknown modes give 0.
      {1.23456, 0, 9, kRuleB, 0, 1.23456},
      {1.23456, 0.01, 9, kRuleB, 1, 1.23456},
      {7.7, 1, 5, kRuleB, 0, 0},
      {7.7, 1, -1, kRuleB, 0, 0},
  };
  for (const RoundCase& c : cases) {
    EXPECT_NEAR(funRound(c.value, c.unit, c.mode, c.rule, c.marume), c.expected, 1e-12)
        << "funRound(" << c.value << ", " << c.unit << ", " << c.mode << ") rule " << c.rule
        << " marume " << c.marume;
  }
}

TEST(FunRound, ModelOverloadUsesRuleAndMarumeButDigitsIgnoreMarume) {
  auto m = std::make_unique<DesignModel>();
  m->RoundingRule = kRuleA;
  m->MarumeSetting = 1;
  EXPECT_EQ(funRound(*m, 2.5, 1, 0), 2);
  EXPECT_NEAR(funRound(*m, 1.2345, 0.001, 0), 1.23, 1e-12);
  EXPECT_NEAR(funRoundDigits(*m, 1.2345, 3, 0), 1.234,
              1e-12);  // rule A, no widening: 1234.5 ties to even
  m->RoundingRule = kRuleB;
  EXPECT_NEAR(funRoundDigits(*m, 1.2345, 3, 0), 1.235, 1e-12);
  EXPECT_NEAR(funRoundDigits(*m, 0.3, 1, 1), 0.3, 1e-12);
}

TEST(FunRound, ArithmeticHelpers) {
  EXPECT_EQ(funLog10(0), 0);
  EXPECT_DOUBLE_EQ(funLog10(1000), 3);
  EXPECT_EQ(funModReal(7, 2), 1);
  EXPECT_EQ(funModReal(-1, 2), 1);
}

TEST(FixedText, FunFmtNum) {
  EXPECT_EQ(funFmtNum(1.5, 8, 3, 1, 0), "  +1.500");
  EXPECT_EQ(funFmtNum(-1.5, 8, 3, 1, 0), "  -1.500");
  EXPECT_EQ(funFmtNum(0, 6, 2, 1, 0), "  0.00");
  EXPECT_EQ(funFmtNum(0.5, 4, 2, 0, 0), "0.50");
  // Decimal rounding, and a field that never truncates.
  EXPECT_EQ(funFmtNum(987.65, 3, 1, 0, 0), "987.7");
  EXPECT_EQ(funFmtNum(12, 5, 0, 0, 0), "   12");
  EXPECT_EQ(funFmtNum(12, 5, 0, 0, 1), "12   ");
}

// The report pages' number field: right-aligned, a plus sign only when asked.
TEST(FixedText, NumIsFunFmtNumRightAligned) {
  EXPECT_EQ(Num(1.5, 8, 3), "   1.500");
  EXPECT_EQ(Num(1.5, 7, 3, 1), " +1.500");
  EXPECT_EQ(Num(-0.25, 6, 1), "  -0.3");
  EXPECT_EQ(Num(123.4, 3, 1), "123.4");
}

// A term after an operator: funFmtNum's digits (decimal rounding), a negative one in
// parentheses, right-aligned in its width; a value that rounds to zero has no sign.
TEST(FixedText, FormulaTermParenthesisesANegativeTerm) {
  struct Case {
    double v;
    int width, decimals;
    const char* text;
  };
  for (const Case& c : {Case{8.0, 1, 3, "8.000"}, Case{-2.0, 1, 3, "(-2.000)"},
                        Case{-0.0004, 1, 3, "0.000"}, Case{-1.25, 10, 3, "  (-1.250)"},
                        Case{-987.65, 1, 1, "(-987.7)"}, Case{4.997, 8, 3, "   4.997"}})
    EXPECT_EQ(FormulaTerm(c.v, c.width, c.decimals), c.text) << c.v;
}

TEST(FixedText, FunPadStrAndFunLenB) {
  EXPECT_EQ(funPadStr("H.W.L.", 8, 1), "H.W.L.  ");
  EXPECT_EQ(funPadStr("検討点", 8, 1), "検討点  ");
  EXPECT_EQ(funPadStr("検討点", 8, 0), "  検討点");
  EXPECT_EQ(funPadStr("ABCDEFGH", 8, 0), "ABCDEFGH");
  EXPECT_EQ(funPadStr("ABC", 0, 0), "ABC");
  EXPECT_EQ(funPadStr("ﾃｽﾄ", 5, 1), "ﾃｽﾄ  ");  // half-width katakana count 1
  EXPECT_EQ(funLenB("検討点"), 6);
  EXPECT_EQ(funLenB("Sec.1"), 5);
  EXPECT_EQ(funLenB(""), 0);
}

class TempDir : public ::testing::Test {
 protected:
  test_support::ScratchFolder scratch_{"model_helpers"};
  fs::path dir_ = scratch_.path();
};

using PzkRecords = TempDir;

TEST_F(PzkRecords, WritesStatedRecordsAndSkipsEmptyOnes) {
  fs::path file = dir_ / "T.PZK";
  {
    plat::TextWriter out;
    ASSERT_TRUE(out.Open(file));
    WritePzkL(out, 100, 200, 100, 200, 0, 2);  // coinciding points: nothing
    WritePzkL(out, 100, 200, 300, 200, 0, 2);
    WritePzkL(out, -50, 0, 10, 0, 0, 2);
    WritePzkL(out, -10000, 0, 10, 0, 0, 2);  // wider than its field: written in full
    WritePzkY(out, 0, 0, 0, 0, 30, 18, 2);   // nothing
    WritePzkY(out, 0, 0, 100, 0, 30, 18, 2);
    WritePzkP(out, 1, 2, 3, 4, 5, 6, 7);
    WritePzkA(out, 10, 20, 0, 2);  // nothing
    WritePzkA(out, 10, 20, 10, 2);
    WritePzkK(out, 10, 20, 9, 9, 0, 2, "");  // nothing
    WritePzkK(out, 10, 20, 9, 9, 0, 2, "検討点");
    ASSERT_TRUE(out.Commit());
  }
  auto lines = plat::ReadAllLines(file);
  ASSERT_TRUE(lines);
  const std::vector<std::string> expected = {
      "L  100  200  300  200 0 2",           "L  -50    0   10    0 0 2",
      "L-10000    0   10    0 0 2",          "Y    0    0  100    0  30  18   2",
      "P    1    2    3    4    5    6   7", "A   10   20  10 2",
      "K   10   20   9   9   0 2",           "検討点",
  };
  EXPECT_EQ(*lines, expected);
  EXPECT_EQ((*lines)[0].size(), 25u);
  // On disk: CP932 and CR LF after every line.
  auto bytes = plat::ReadFileBytes(file);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 27), "L  100  200  300  200 0 2\r\n");
  EXPECT_EQ(bytes->substr(bytes->size() - 8), "\x8c\x9f\x93\xa2\x93\x5f\r\n");
}

using ArrayLines = TempDir;

TEST_F(ArrayLines, WriteAndReadBack) {
  fs::path file = dir_ / "A.DAT";
  std::array<double, 18> row{};
  for (int i = 0; i < 18; ++i) row[i] = 1.0 + i * 0.05;
  std::array<std::array<double, 18>, 5> table{};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 18; ++c) table[r][c] = r * 100 + c;
  std::array<int16_t, 5> ints = {1, -1, 0, 32767, 9};
  {
    plat::TextWriter out;
    ASSERT_TRUE(out.Open(file));
    plat::ItemWriter items(out);
    WriteDblArray(row, 17, items);
    WriteDblArray2(table, 4, 17, items);
    WriteIntArray(ints, 4, items);
    ASSERT_TRUE(out.Commit());
  }
  auto lines = plat::ReadAllLines(file);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 6u);
  EXPECT_EQ(std::count((*lines)[0].begin(), (*lines)[0].end(), ','), 16);
  EXPECT_EQ((*lines)[0].substr(0, 15), "1,1.05,1.1,1.15");
  EXPECT_EQ((*lines)[2], "100,101,102,103,104,105,106,107,108,109,110,111,112,113,114,115,116");
  EXPECT_EQ((*lines)[5], "1,-1,0,32767");

  plat::TextReader text;
  ASSERT_TRUE(text.Open(file));
  plat::ItemReader in(text);
  std::array<double, 18> row2{};
  row2[17] = 42;
  std::array<std::array<double, 18>, 5> table2{};
  std::array<int16_t, 5> ints2{};
  ReadDblArray(row2, 17, in);
  ReadDblArray2(table2, 4, 17, in);
  ReadIntArray(ints2, 4, in);
  // Written in 15 significant digits: 1 + 14 × 0.05 comes back as 1.7.
  for (int i = 0; i < 17; ++i) EXPECT_DOUBLE_EQ(row2[i], row[i]) << i;
  EXPECT_EQ(row2[17], 42);  // beyond n: untouched
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 17; ++c) EXPECT_EQ(table2[r][c], table[r][c]);
  EXPECT_EQ(table2[4][0], 0);
  EXPECT_EQ(ints2, (std::array<int16_t, 5>{1, -1, 0, 32767, 0}));
  EXPECT_TRUE(in.AtEof());
}

TEST(ArrayLinesRead, ItemsAcrossLineEnds) {
  plat::TextReader text;
  ASSERT_TRUE(text.OpenBytes("1,2\r\n3,4\r\n"));
  plat::ItemReader in(text);
  std::array<int16_t, 4> v{};
  ReadIntArray(v, 4, in);
  EXPECT_EQ(v, (std::array<int16_t, 4>{1, 2, 3, 4}));
}

TEST(ArrayLinesRead, CountsBeyondTheArrayAndShortInputFail) {
  plat::TextReader text;
  ASSERT_TRUE(text.OpenBytes("1,2\r\n"));
  plat::ItemReader in(text);
  std::array<double, 2> v{};
  EXPECT_THROW(ReadDblArray(v, 3, in), std::out_of_range);
  std::array<double, 3> w{};
  EXPECT_THROW(ReadDblArray(w, 3, in), plat::ItemError);  // end of file after two items
}

}  // namespace
