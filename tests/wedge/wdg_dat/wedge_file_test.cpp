// The front end's logic: the ground profile, the input file in its three versions, the
// answer file and the texts and drawing of the window.

#include "wdg_dat/wedge_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/textfile.h"
#include "test_support/scratch.h"
#include "wdg_dat/wedge_paint.h"

using namespace wdg;
using test_support::ScratchFolder;

namespace {

// One expected profile point. The load q belongs to the stretch that ends at this point, not to
// the one that starts there.
struct Point {
  double x, y, q;
};

// Compares all 30 slots, not just the listed ones: a point past the end of head must be zero, so a
// surplus point fails the test. The tolerance leaves room for rounding in the running sums.
void ExpectProfile(const GroundProfile& p, const std::vector<Point>& head) {
  for (std::size_t k = 0; k < 30; ++k) {
    const Point e = k < head.size() ? head[k] : Point{0, 0, 0};
    EXPECT_NEAR(p.x[k], e.x, 1e-12) << "point " << k;
    EXPECT_NEAR(p.y[k], e.y, 1e-12) << "point " << k;
    EXPECT_NEAR(p.q[k], e.q, 1e-12) << "point " << k;
  }
}

// The rows add up from the wall top at (0, 0): 3 and 2.5 give (3, 2.5), then 20 and 0 with load 10
// give (23, 2.5). The heel comes before them, and a closing point 1000 further on at the same
// height carries no load. n counts the rows used, here 2, not the five points.
TEST(GroundProfile, DefaultWindowValues) {
  const GroundProfile p = BuildGroundProfile(DefaultFields());
  EXPECT_EQ(p.n, 2);
  ExpectProfile(p, {{0, -5, 0}, {0, 0, 0}, {3, 2.5, 0}, {23, 2.5, 10}, {1023, 2.5, 0}});
}

// Row 2 steps from (3, 2.5) straight down to (3, 1.5), and its 7.000 becomes 0. Row 5 still counts
// although rows 3 and 4 before it are empty: 3 + 4 = 7, and the closing point lies at 1007. Three
// rows remain, so n is 3.
TEST(GroundProfile, EmptyRowsVanishVerticalRowsCarryNoLoad) {
  WedgeFields f = DefaultFields();
  f.tkx[1] = "0.000", f.tky[1] = "0.000", f.tkj[1] = "9.000";   // skipped
  f.tkx[2] = "0.000", f.tky[2] = "-1.000", f.tkj[2] = "7.000";  // vertical
  f.tkx[5] = "4.000", f.tky[5] = "0.000", f.tkj[5] = "5.000";
  const GroundProfile p = BuildGroundProfile(f);
  EXPECT_EQ(p.n, 3);
  ExpectProfile(p, {{0, -5, 0}, {0, 0, 0}, {3, 2.5, 0}, {3, 1.5, 0}, {7, 1.5, 5}, {1007, 1.5, 0}});
}

TEST(GroundProfile, HeelFollowsAlphaUnlessDeltaIsBetaDash) {
  WedgeFields f = DefaultFields();
  f.jk[kAlpha] = "10.000";
  // 5 · tan 10° is about 0.8816: a positive alpha moves the heel to positive x.
  EXPECT_NEAR(BuildGroundProfile(f).x[0], 5 * std::tan(10 * 3.141592653589793 / 180), 1e-12);
  // Alpha stays 10.000 in its box but no longer moves the heel, so exactly 0 is expected.
  f.delta_option = 1;
  EXPECT_EQ(BuildGroundProfile(f).x[0], 0);
}

TEST(WedgeFile, VersionTwoLayout) {
  ScratchFolder dir;
  WedgeFields f = DefaultFields();
  f.jk[kAlpha] = "10.000";
  f.delta_option = 1;  // the heel at x = 0, line 4 still the entered alpha
  f.kh_option = 1;
  ASSERT_TRUE(WriteWedgeFile(dir / "a.ksb", f, BuildGroundProfile(f)));
  const auto lines = plat::ReadAllLines(dir / "a.ksb");
  ASSERT_TRUE(lines);
  // 64 lines are 1 version line, 13 single values, 30 profile points and 20 ground rows. Points
  // sit at indices 14 to 43 and rows at 44 to 63, however few of them are in use.
  ASSERT_EQ(lines->size(), 64u);
  // Index 5 holds delta_option and index 12 kh_option, both set to 1 above. Numbers are written
  // without trailing zeros, so 10.000 in the box becomes 10 in the file.
  const std::vector<std::string> head = {
      "\"Ver\",2", "5",     "2",       "10",        "15",         "1",    "35",
      "18",        "10",    "0",       "0",         "20",         "1",    "1",
      "0,-5,0",    "0,0,0", "3,2.5,0", "23,2.5,10", "1023,2.5,0", "0,0,0"};
  EXPECT_EQ(std::vector<std::string>(lines->begin(), lines->begin() + 20), head);
  EXPECT_EQ((*lines)[43], "0,0,0");  // profile point 29
  EXPECT_EQ((*lines)[44], "3,2.5,0");
  EXPECT_EQ((*lines)[45], "20,0,10");
  EXPECT_EQ((*lines)[63], "0,0,0");
  // The lines read back carry no line ends, so only the raw bytes show the CR LF.
  const auto bytes = plat::ReadFileBytes(dir / "a.ksb");
  EXPECT_EQ(bytes->substr(0, 9), "\"Ver\",2\r\n");
}

TEST(WedgeFile, ComputedPointsKeepFifteenDigits) {
  ScratchFolder dir;
  WedgeFields f = DefaultFields();
  f.jk[kAlpha] = "10.000";
  const GroundProfile p = BuildGroundProfile(f);
  ASSERT_TRUE(WriteWedgeFile(dir / "REVURI.DAT", f, p));
  const auto lines = plat::ReadAllLines(dir / "REVURI.DAT");
  double x0 = 0;
  // sscanf stops at the comma, so x0 is the heel's x alone, about 0.8816349. Six significant
  // digits would miss it by about 1e-7, far outside the tolerance.
  ASSERT_EQ(std::sscanf((*lines)[14].c_str(), "%lf", &x0), 1);
  EXPECT_NEAR(x0, p.x[0], 1e-14);
}

// Numbers come back in the format of their box, not as typed: 7.25 returns as 7.250 and -.25 as
// -0.250, while the pitch keeps one decimal. Row 19 is the last one, so the reader must reach the
// end of the file.
TEST(WedgeFile, RoundTripAndFormats) {
  ScratchFolder dir;
  WedgeFields f = DefaultFields();
  f.jk[kH] = "7.25", f.jk[kPitch] = "0.5", f.jk[kKh] = "abc";
  f.tkx[19] = "1.5", f.tky[19] = "-.25", f.tkj[19] = "3";
  f.kh_option = 1;
  ASSERT_TRUE(WriteWedgeFile(dir / "b.ksb", f, BuildGroundProfile(f)));
  WedgeFields g;
  ASSERT_TRUE(ReadWedgeFile(dir / "b.ksb", g));
  EXPECT_EQ(g.jk[kH], "7.250");
  EXPECT_EQ(g.jk[kPitch], "0.5");
  EXPECT_EQ(g.jk[kKh], "0.000");  // a text that is no number counts as 0
  EXPECT_EQ(g.jk[kGammaSat], "20.000");
  EXPECT_EQ(g.kh_option, 1);
  EXPECT_EQ(g.delta_option, 0);
  EXPECT_EQ(g.tkx[0], "3.000");
  EXPECT_EQ(g.tkx[19], "1.500");
  EXPECT_EQ(g.tky[19], "-0.250");
  EXPECT_EQ(g.tkj[19], "3.000");
}

// Older layouts: version 1 without gamma_t, the seismic option and the pitch; version 0
// without a version line, with 20 profile lines and 10 rows.
TEST(WedgeFile, OlderVersions) {
  ScratchFolder dir;
  // 11 single lines, 30 points and 20 rows, 61 in all. Row r has r + 1 as its x step, so the rows
  // can be told apart afterwards.
  std::vector<std::string> v1 = {"\"Ver\",1", "6",  "2.5", "0", "15",  "0",
                                 "30",        "18", "9",   "1", "0.15"};
  for (int k = 0; k < 30; ++k) v1.push_back("0,0,0");
  for (int r = 0; r < 20; ++r) v1.push_back(std::to_string(r + 1) + ",0.5,2");
  plat::WriteAllLines(dir / "v1.ksb", v1);
  WedgeFields f = DefaultFields();
  // The pitch and kh_option start with values that version 1 cannot hold, to show that reading
  // resets them to 1.0 and 0 instead of leaving the old ones.
  f.jk[kPitch] = "0.3";
  f.kh_option = 1;
  ASSERT_TRUE(ReadWedgeFile(dir / "v1.ksb", f));
  EXPECT_EQ(f.jk[kH], "6.000");
  EXPECT_EQ(f.jk[kKh], "0.150");
  EXPECT_EQ(f.jk[kGammaSat], "19.000");  // gamma' + 10
  EXPECT_EQ(f.jk[kPitch], "1.0");
  EXPECT_EQ(f.kh_option, 0);
  EXPECT_EQ(f.tkx[19], "20.000");

  // The first line is already H: 10 single lines, 20 points and 10 rows make 40. f still holds the
  // version 1 input, which is how the untouched rows show: tkx[10] was written there as 10 + 1 =
  // 11.
  std::vector<std::string> v0 = {"4", "2", "5", "10", "1", "30", "17", "8", "0", "0"};
  for (int k = 0; k < 20; ++k) v0.push_back("0,0,0");
  for (int r = 0; r < 10; ++r) v0.push_back("7,1,3");
  plat::WriteAllLines(dir / "v0.ksb", v0);
  ASSERT_TRUE(ReadWedgeFile(dir / "v0.ksb", f));
  EXPECT_EQ(f.jk[kH], "4.000");
  EXPECT_EQ(f.jk[kAlpha], "5.000");
  EXPECT_EQ(f.delta_option, 1);
  EXPECT_EQ(f.jk[kGammaSat], "18.000");
  EXPECT_EQ(f.tkx[9], "7.000");
  EXPECT_EQ(f.tkx[10], "11.000");  // rows 11 to 20 keep their text
  EXPECT_EQ(f.tkx[19], "20.000");
}

TEST(WedgeFile, HigherVersionReadsAsTwoAndDamagedFilesFail) {
  ScratchFolder dir;
  WedgeFields f = DefaultFields();
  ASSERT_TRUE(WriteWedgeFile(dir / "ok.ksb", f, BuildGroundProfile(f)));
  auto lines = *plat::ReadAllLines(dir / "ok.ksb");
  // Only the number changes, the layout stays that of version 2. Copies made by the helper below
  // start from these lines and so carry version 3 too.
  lines[0] = "\"Ver\",3";
  plat::WriteAllLines(dir / "v3.ksb", lines);
  WedgeFields g;
  EXPECT_TRUE(ReadWedgeFile(dir / "v3.ksb", g));
  EXPECT_EQ(g.jk[kPitch], "1.0");

  // Each damaged file is named by its line and item, in Japanese, as the window shows it.
  auto with = [&](int line, const std::string& text) {
    // Lines count from 1 as in the messages, so 7 changes index 6. Changing a copy keeps the
    // damage of one case out of the next.
    std::vector<std::string> v = lines;
    v[static_cast<std::size_t>(line - 1)] = text;
    return v;
  };
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::string error;
  } cases[] = {
      {"negative version", {"\"Ver\",-1", "5"}, "1 行目の版番号が正しくありません。"},
      {"short", std::vector<std::string>(lines.begin(), lines.begin() + 30),
       "31 行目（地表面形状の点 16 の x）がありません（ファイルが途中で終わっています）。"},
      {"not a number", {"\"Ver\",2", "5", "x2"}, "3 行目（壁体底面幅 Ｂ）が数値として読めません。"},
      {"no version and no number", {"abc"}, "1 行目（土圧作用高 Ｈ）が数値として読めません。"},
      // Only finite numbers are numbers: a version-0 file starting with "nan" or "inf",
      // and such an item anywhere later; a number of a million digits leaves the range.
      {"version 0 starting with nan", {"nan", "2"}, "1 行目（土圧作用高 Ｈ）が数値として読めません。"},
      {"version 0 starting with inf", {"-inf", "2"}, "1 行目（土圧作用高 Ｈ）が数値として読めません。"},
      {"infinite item", {"\"Ver\",2", "5", "infinity"}, "3 行目（壁体底面幅 Ｂ）が数値として読めません。"},
      {"nan item", {"\"Ver\",2", "5", "2", "NaN"}, "4 行目（壁面傾斜角 α）が数値として読めません。"},
      {"φ nan", with(7, "nan"), "7 行目（内部摩擦角 φ）が数値として読めません。"},
      {"φ of a million digits", with(7, std::string(1000000, '9')),
       "7 行目（内部摩擦角 φ）が数値として読めません。"},
      // A number no window accepts.
      {"φ 95", with(7, "95"),
       "7 行目の値が使えません。「内部摩擦角(°)」は 0 より大きく 90 より小さい値を入力して下さい。"},
      {"H negative", with(2, "-5"), "2 行目の値が使えません。「土圧作用高(m)」に負の値は入力できません。"},
      {"a ground row's ⊿X negative", with(47, "-1,0,0"),
       "47 行目の値が使えません。地表面形状 3 行目の「⊿X(m)」に負の値は入力できません。"},
  };
  // The file is overwritten for each case, and error and h are new, so nothing left from an
  // earlier case can satisfy a check. Values that parse but lie out of range must give the field
  // check's wording behind the line number.
  for (const Case& c : cases) {
    plat::WriteAllLines(dir / "bad.ksb", c.lines);
    std::string error;
    WedgeFields h;
    EXPECT_FALSE(ReadWedgeFile(dir / "bad.ksb", h, &error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
  // A file that does not exist also gives false, and the error argument may be left out.
  EXPECT_FALSE(ReadWedgeFile(dir / "missing.ksb", g));
}

// What the window refuses, field by field, in its order; an empty box counts 0.
TEST(WedgeFields, EachFieldRefusesTextNegativeAndOutOfRangeValues) {
  struct Case {
    int box;  // -1: the ground row's column col of row 2 (the third)
    int col;
    const char* text;
    std::string message;
  };
  const std::string table = "地表面形状 3 行目の";
  // The message shows the order of the checks: not a number, then negative, then out of range. So
  // -5 for H is refused as negative, while 0 gets the range text. Alpha and delta may be negative,
  // so -90 gets the range text too, and 1e3 is read as 1000. The pitch has a range message of its
  // own.
  const Case cases[] = {
      {kH, 0, "abc", "「土圧作用高(m)」には数値を入力して下さい。"},
      {kH, 0, "-5", "「土圧作用高(m)」に負の値は入力できません。"},
      {kH, 0, "0", "「土圧作用高(m)」は 0 より大きく 100 以下の値を入力して下さい。"},
      {kH, 0, "999999999", "「土圧作用高(m)」は 0 より大きく 100 以下の値を入力して下さい。"},
      {kB, 0, "-1", "「壁体底面幅(m)」に負の値は入力できません。"},
      {kB, 0, "100.5", "「壁体底面幅(m)」は 0～100 の範囲で入力して下さい。"},
      {kAlpha, 0, "90", "「壁面傾斜角(°)」は -90 より大きく 90 より小さい値を入力して下さい。"},
      {kAlpha, 0, "-90", "「壁面傾斜角(°)」は -90 より大きく 90 より小さい値を入力して下さい。"},
      {kDelta, 0, "1e3", "「壁面摩擦角(°)」は -90 より大きく 90 より小さい値を入力して下さい。"},
      {kPhi, 0, "abc", "「内部摩擦角(°)」には数値を入力して下さい。"},
      {kPhi, 0, "-1", "「内部摩擦角(°)」に負の値は入力できません。"},
      {kPhi, 0, "0", "「内部摩擦角(°)」は 0 より大きく 90 より小さい値を入力して下さい。"},
      {kPhi, 0, "90", "「内部摩擦角(°)」は 0 より大きく 90 より小さい値を入力して下さい。"},
      {kGamma, 0, "-18", "「空中重量(kN/m³)」に負の値は入力できません。"},
      {kGamma, 0, "101", "「空中重量(kN/m³)」は 0～100 の範囲で入力して下さい。"},
      {kGammaSub, 0, "x", "「水中重量(kN/m³)」には数値を入力して下さい。"},
      {kGammaSat, 0, "-0.1", "「飽和重量(kN/m³)」に負の値は入力できません。"},
      {kHw, 0, "-2", "「水位WL(m)」に負の値は入力できません。"},
      {kHw, 0, "100.001", "「水位WL(m)」は 0～100 の範囲で入力して下さい。"},
      {kKh, 0, "1.5", "「設計水平震度」は 0～1 の範囲で入力して下さい。"},
      {kKh, 0, "-0.1", "「設計水平震度」に負の値は入力できません。"},
      {kPitch, 0, "abc", "「計算ピッチ(0.1～1.0°)」には数値を入力して下さい。"},
      {kPitch, 0, "0.05", "計算ピッチは0.1～10.0の範囲"},
      {-1, 0, "abc", table + "「⊿X(m)」には数値を入力して下さい。"},
      {-1, 0, "-1", table + "「⊿X(m)」に負の値は入力できません。"},
      {-1, 0, "1000.5", table + "「⊿X(m)」は 0～1000 の範囲で入力して下さい。"},
      {-1, 1, "-100.5", table + "「⊿Y(m)」は -100～100 の範囲で入力して下さい。"},
      {-1, 2, "-10", table + "「ｑ(kN/m2)」に負の値は入力できません。"},
      {-1, 2, "1e9", table + "「ｑ(kN/m2)」は 0～1000 の範囲で入力して下さい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    WedgeFields f = DefaultFields();
    // Exactly one cell is spoiled in otherwise default fields. Index 2 is the row that the
    // messages call 3.
    std::string* cell = c.box >= 0 ? &f.jk[c.box] : c.col == 0 ? &f.tkx[2] : c.col == 1 ? &f.tky[2] : &f.tkj[2];
    *cell = c.text;
    const auto problem = CheckWedgeFields(f);
    // Ends the test if nothing was refused, since problem is dereferenced below; the trace above
    // names the case.
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, c.message);
    EXPECT_EQ(problem->box, c.box);
    if (c.box < 0) {
      EXPECT_EQ(problem->row, 2);
      EXPECT_EQ(problem->col, c.col);
    }
  }
  // The defaults, the ends of the ranges and empty boxes pass; α and δ are not looked at
  // when δ = β'.
  WedgeFields f = DefaultFields();
  EXPECT_FALSE(CheckWedgeFields(f));
  // 100, 1 and 10 are themselves allowed, but alpha's limit of -90 is not, hence -89.999.
  f.jk[kH] = "100", f.jk[kAlpha] = "-89.999", f.jk[kKh] = "1", f.jk[kPitch] = "10";
  f.tky[3] = "-100", f.tkx[3] = "1000", f.tkj[3] = "", f.jk[kHw] = "";
  EXPECT_FALSE(CheckWedgeFields(f));
  f.jk[kDelta] = "abc";
  f.delta_option = 1;
  EXPECT_FALSE(CheckWedgeFields(f));
}

TEST(WedgeFields, SameInputComparesValuesNotTheirTexts) {
  WedgeFields a = DefaultFields(), b = DefaultFields();
  EXPECT_TRUE(SameInput(a, b));
  b.jk[kPhi] = "35";  // as typed before leaving the box
  b.tkx[0] = "3";
  EXPECT_TRUE(SameInput(a, b));
  b.jk[kPhi] = "30";
  EXPECT_FALSE(SameInput(a, b));
  // b is reset before each further change, so that a single difference must be noticed by itself.
  b = a;
  // A text that is no number differs from the 0 in a, although the writer would put 0 in the file
  // for both.
  b.tkj[19] = "abc";
  EXPECT_FALSE(SameInput(a, b));
  b = a;
  b.kh_option = 1;
  EXPECT_FALSE(SameInput(a, b));
}

// Seven lines give eight values because the sixth holds both x and y. The comparisons are exact:
// each text must parse to the same double as the literal.
TEST(WedgeAnswerFile, ReadsTheSevenLines) {
  ScratchFolder dir;
  plat::WriteAllLines(dir / "REVURI.ANS", {"55.000000", "106.270000", "102.649000", "27.505000",
                                           "309.530000", "5.251557,2.500000", "15.000000"});
  const auto a = ReadWedgeAnswer(dir.path());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->omega, 55);
  EXPECT_EQ(a->Pa, 106.27);
  EXPECT_EQ(a->Pah, 102.649);
  EXPECT_EQ(a->Pav, 27.505);
  EXPECT_EQ(a->W, 309.53);
  EXPECT_EQ(a->x, 5.251557);
  EXPECT_EQ(a->y, 2.5);
  EXPECT_EQ(a->delta, 15);
  // Two lines instead of seven: the reader gives no answer at all rather than a partly filled one.
  plat::WriteAllLines(dir / "REVURI.ANS", {"55.000000", "1"});
  EXPECT_FALSE(ReadWedgeAnswer(dir.path()));
}

TEST(WindowTexts, BoxesPitchAndResults) {
  // Boxes show three decimals, the pitch one. 0.25 must become 0.3, so a half rounds up, where
  // printf would usually give 0.2. Formatting checks no range: 12345.6 stays, although the field
  // check stops B at 100.
  struct Case {
    int box;
    const char* typed;
    const char* shown;
    // A text that is no number stays as typed: 計算 names it, it never becomes 0.000.
  } boxes[] = {{kH, "3", "3.000"},          {kH, "abc", "abc"},      {kPhi, "35.4567", "35.457"},
               {kPitch, "1", "1.0"},        {kPitch, "0.25", "0.3"}, {kHw, "-2.5", "-2.500"},
               {kB, "12345.6", "12345.600"}};
  for (const Case& c : boxes) EXPECT_EQ(FormatBox(c.box, c.typed), c.shown) << c.typed;

  // Both ends of the range, 0.1 and 10, are accepted.
  struct Pitch {
    const char* text;
    bool ok;
  } pitches[] = {{"0.05", false}, {"10.5", false}, {"10", true},
                 {"0.1", true},   {"abc", false},  {"1.0", true}};
  for (const Pitch& p : pitches) EXPECT_EQ(PitchAccepted(p.text), p.ok) << p.text;

  WedgeAnswer a{55, 106.27, 102.649, 27.505, 309.53, 5.251557, 2.5, 15};
  // The slots of ans do not follow the order of the answer's values: 309.53 lands in slot 7 and 55
  // in slot 8. The two spaces after the angle are part of the expected text.
  const ResultTexts t = BuildResultTexts(DefaultFields(), a);
  EXPECT_EQ(t.ans[0], "5.000");
  EXPECT_EQ(t.ans[11], "2.000");
  EXPECT_EQ(t.ans[14], "20.000");
  EXPECT_EQ(t.ans[10], "0.000");
  EXPECT_EQ(t.ans[2], "15.000");
  EXPECT_EQ(t.ans[7], "309.530(kN/m)");
  EXPECT_EQ(t.ans[8], "55.0(°)  ");
  EXPECT_EQ(t.ans[9], "106.270(kN/m)");
  EXPECT_EQ(t.ans[12], "102.649(kN/m)");
  EXPECT_EQ(t.ans[13], "27.505(kN/m)");

  // The number is rounded to two decimals and padded on the left to 7 characters. A longer one is
  // not cut: 123456.79 takes 9.
  EXPECT_EQ(CursorText("X", 1.234), "X:   1.23");
  EXPECT_EQ(CursorText("Y", -12.5), "Y: -12.50");
  EXPECT_EQ(CursorText("X", 123456.789), "X:123456.79");
}

// --- the result drawing -------------------------------------------------------------

TEST(WedgePaint, FrameOfTheCrossing) {
  // The top is 2.5 + 2 and the bottom -(5 + 1), so the frame is 10.5 high. The factor 1.2 is 5040
  // / 4200, and the side margin is 0.3 · (5 + 2.5 + 2) = 2.85, which puts the right edge at 12.6 +
  // 2.85 = 15.45.
  const UserScale up = WedgeScale(5, 2.5, 5040, 4200);
  EXPECT_DOUBLE_EQ(up.left, -0.3 * 9.5);
  EXPECT_DOUBLE_EQ(up.top, 4.5);
  EXPECT_DOUBLE_EQ(up.right, 1.2 * 10.5 + 0.3 * 9.5);
  EXPECT_DOUBLE_EQ(up.bottom, -6);
  // A crossing at or below the wall top frames as cy = 0.
  const UserScale low = WedgeScale(5, -1, 5040, 4200);
  const UserScale zero = WedgeScale(5, 0, 5040, 4200);
  EXPECT_DOUBLE_EQ(low.left, zero.left);
  EXPECT_DOUBLE_EQ(low.top, 2);
  EXPECT_DOUBLE_EQ(low.right, 1.2 * 8 + 0.3 * 7);
  EXPECT_DOUBLE_EQ(low.bottom, zero.bottom);
  // Going to twips and back must return the same x. In twips y grows downwards: the top edge maps
  // to 0 and the bottom edge to the full 4200.
  EXPECT_DOUBLE_EQ(up.FromTwipsX(up.ToTwipsX(3.7)), 3.7);
  EXPECT_DOUBLE_EQ(up.ToTwipsY(4.5), 0);
  EXPECT_DOUBLE_EQ(up.ToTwipsY(-6), 4200);
}

TEST(WedgePaint, LoadsWaterAndPlane) {
  // Rise 3 : 2.5 without load, a vertical row (load forced to 0), then 2 m loaded.
  WedgeFields f = DefaultFields();
  // The ground runs (0, 0), (3, 2.5), (3, 1.5), (5, 1.5). The crossing given below, (4, 1.5), lies
  // in the middle of the loaded row.
  f.tkx[1] = "0.000", f.tky[1] = "-1.000", f.tkj[1] = "10.000";
  f.tkx[2] = "2.000", f.tky[2] = "0.000", f.tkj[2] = "10.000";
  const GroundProfile p = BuildGroundProfile(f);
  const WedgeAnswer a{60, 100, 90, 30, 300, 4, 1.5, 15};
  plat::RecordingCanvas c(2000, 2000);
  const UserScale s = WedgeScale(5, 1.5, 2000, 2000);
  PaintWedge(c, s, p, a, 5, 2);
  int green = 0, white = 0, cyan = 0, yellow = 0;
  std::vector<std::string> texts;
  // The canvas keeps a record of its calls. Lines are told apart by colour alone, so the counts do
  // not depend on coordinates or on the order of drawing.
  for (const auto& call : c.Calls()) {
    if (call.op == "Print") texts.push_back(call.text);
    if (call.op != "Line") continue;
    if (call.color == plat::QBColor(10)) ++green;
    if (call.color == plat::QBColor(15)) ++white;
    if (call.color == plat::QBColor(11)) ++cyan;
    if (call.color == plat::QBColor(14)) ++yellow;
  }
  // Only the 2 m row: its load line, marks at x = 3, 4, 5 and the two end lines.
  EXPECT_EQ(green, 1 + 3 + 2);
  EXPECT_EQ(white, 4 + 3);  // wall back and three rows; ground beyond, base, crown stub
  EXPECT_EQ(cyan, 1);
  EXPECT_EQ(yellow, 1);
  // The texts, unlike the lines, must also come in this order, and the angle is printed with one
  // decimal.
  EXPECT_EQ(texts, (std::vector<std::string>{"R.W.L.", "ω 60.0°"}));
}

}  // namespace
