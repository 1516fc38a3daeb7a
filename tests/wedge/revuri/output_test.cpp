// The calculator's files: the answer, the result list, the report page and the drawing,
// compared with the stated line formats.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/message.h"
#include "platform/textfile.h"
#include "revuri/revuri.h"
#include "test_support/files.h"
#include "test_support/scratch.h"
#include "wedge_fixture.h"

using namespace revuri;
using test_support::ReadLines;
using test_support::ScratchFolder;
using wedge_test::FlatGround;

namespace {

std::tm Stamp(int year, int mon, int day, int h, int m, int s) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = mon - 1;
  t.tm_mday = day;
  t.tm_hour = h;
  t.tm_min = m;
  t.tm_sec = s;
  return t;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines following the first occurrence of `head`, up to the next directive line.
std::vector<std::string> FieldsAfter(const std::vector<std::string>& lines,
                                     const std::string& head) {
  std::vector<std::string> out;
  auto it = std::find(lines.begin(), lines.end(), head);
  if (it == lines.end()) return out;
  for (++it; it != lines.end() && (*it).rfind("$", 0) != 0; ++it) out.push_back(*it);
  return out;
}

// A governing wedge set by hand: H 5, B 2, alpha 5, delta 15, phi 35, dry, no seismic;
// ground rise 3 : 2.5 then level with q = 10; crossing at (5, 2.5).
std::unique_ptr<WedgeState> HandWedge(double alpha) {
  auto s = std::make_unique<WedgeState>();
  WedgeInput& in = s->in;
  in.H = 5, in.B = 2, in.alpha = alpha, in.delta = 15, in.phi = 35;
  in.gamma = 18, in.gamma_sub = 10, in.gamma_sat = 20, in.pitch = 1;
  in.x[0] = 0.437, in.y[0] = -5;
  in.x[2] = 3, in.y[2] = 2.5;
  in.x[3] = 23, in.y[3] = 2.5, in.q[3] = 10;
  in.x[4] = 1023, in.y[4] = 2.5;
  s->profile_points = 5;
  GoverningWedge& g = s->gov;
  g.row = 30, g.omega = 55, g.Pa = 100, g.delta = 15;
  g.W = 300, g.W_sat = 300, g.A1 = 15.546, g.A2 = 0, g.q = 20;
  g.cx = 5, g.cy = 2.5, g.nv = 4;
  const double px[] = {0, 3, 5, 0.437}, py[] = {0, 2.5, 2.5, -5};
  for (int i = 0; i < 4; ++i) g.above.x[i] = px[i], g.above.y[i] = py[i];
  g.above.count = 4;
  s->n = 63;
  for (int i = 0; i < 63; ++i) s->trials[i] = WedgeTrial{25.0 + i, 70.0 + i, 0, 0, 0, 0, 0, 0};
  s->trials[30].Pa = 100;
  return s;
}

TEST(WedgeReport, WholePageOfAHandWedge) {
  ScratchFolder dir;
  auto s = HandWedge(5);
  ASSERT_EQ(write_wedge_report(dir.path(), *s, Stamp(2026, 3, 4, 9, 5, 7)), 0);
  // Shoelace terms (x[i-1] - x[i+1]) y[i]: 0, (0-5)2.5, (3-0.437)2.5, (5-0)(-5);
  // a = 2 - tan 5 * 5/3 = 1.854; Pa sin 20 = 34.202, Pa cos 20 = 93.969.
  const std::vector<std::string> expected = {
      "試行くさび法 土圧算定",
      "  26   3   4   9   5   7        試行くさび",
      "$N0 試行くさび法 土圧算定",
      "$1  REVURI03.PFM",
      "01    5.000",
      "09    2.000",
      "02    5.000",
      "03   15.000",
      "04   35.000",
      "05  18.000",
      "06  10.000",
      "10  20.000",
      "07    0.000",
      "08   0.000",
      "$0  REVURI07.PFM",
      "$0  REVURI04.PFM",
      "01    1",
      "02   3.000",
      "03   2.500",
      "04   0.000",
      "$0  REVURI04.PFM",
      "01    2",
      "02  20.000",
      "03   0.000",
      "04  10.000",
      "$0                   REVURI1.PZK",
      "$1  1行.PFM",
      "00     すべり領域（水上部）",
      "$0  REVURI00.PFM",
      "$0  REVURI01.PFM",
      "01  A1",
      "02       0.000",
      "03       0.000",
      "04          0.000000",
      "$0  REVURI01.PFM",
      "02       3.000",
      "03       2.500",
      "04        -12.500000",
      "$0  REVURI01.PFM",
      "02       5.000",
      "03       2.500",
      "04          6.407500",
      "$0  REVURI01.PFM",
      "02       0.437",
      "03      -5.000",
      "04        -25.000000",
      "$0  REVURI02.PFM",
      "01         31.092500",
      "02        15.5462500",
      "$0  1行.PFM",
      "$0  REVURI10.PFM",
      "00    15.546",
      "01  18.000",
      "02     0.000",
      "03  10.000",
      "04    20.000",
      "05   300.000",
      "$0  REVURI05.PFM",
      "06   300.000",
      "07  55.0",
      "08  35.000",
      "09  15.000",
      "10  - 5.000",
      "21    5.000",
      "11   100.000",
      "12    34.202",
      "13    93.969",
      "14   5.000",
      "15   1.667",
      "17   2.000",
      "18   1.854",
      "19    63.411",
      "20   156.646",
  };
  EXPECT_EQ(ReadLines(dir / kReportFile), expected);
  // CP932 with CR LF after every line, the last too, and no end directive.
  const auto bytes = plat::ReadFileBytes(dir / kReportFile);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 4), "\x8e\x8e\x8d\x73");  // 試行
  EXPECT_EQ(bytes->substr(bytes->size() - 14), "20   156.646\r\n");
}

TEST(WedgeReport, SignTextYearSeismicAndWater) {
  ScratchFolder dir;
  auto s = HandWedge(-5);
  s->in.Kh = 0.1, s->in.Hw = 2, s->in.kh_option = 1;
  s->gov.theta = 6.116, s->gov.k = 0.12, s->gov.W_sat = 320;
  s->gov.A2 = 1.5;
  s->gov.below = s->gov.above;
  ASSERT_EQ(write_wedge_report(dir.path(), *s, Stamp(2009, 12, 31, 23, 59, 0)), 0);
  const auto lines = ReadLines(dir / kReportFile);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "   9  12  31  23  59   0        試行くさび");
  EXPECT_TRUE(Contains(lines, "$0  REVURI06.PFM"));
  EXPECT_FALSE(Contains(lines, "$0  REVURI05.PFM"));
  const auto result = FieldsAfter(lines, "$0  REVURI06.PFM");
  EXPECT_TRUE(Contains(result, "10  + 5.000"));
  EXPECT_TRUE(Contains(result, "21   -5.000"));
  EXPECT_TRUE(Contains(result, "16   6.116"));
  EXPECT_TRUE(Contains(lines, "01     すべり領域（水中部）"));
  EXPECT_TRUE(Contains(lines, "01  A2"));
  const auto apparent = FieldsAfter(lines, "$0  REVURI11.PFM");
  EXPECT_EQ(apparent, (std::vector<std::string>{"00    15.546", "01  18.000", "02     1.500",
                                                "03  20.000", "04    20.000", "05   320.000",
                                                "06   300.000", "07   0.100", "08   0.120"}));
}

// A governing plane whose δ came out negative (δ option 1, a ground falling from the wall):
// δ follows "ω - φ -", so it stands in parentheses; Pa = W sin(ω - φ) / cos(ω - φ - δ - α)
// by hand with δ = -3.5: 300 sin 20° / cos(20° + 3.5° - 5°) = 108.197.
TEST(WedgeReport, NegativeDeltaStandsInParentheses) {
  ScratchFolder dir;
  auto s = HandWedge(5);
  s->in.delta_option = 1;
  GoverningWedge& g = s->gov;
  g.delta = -3.5;
  const double rad = 3.141592653589793 / 180.0;
  g.Pa = std::round(g.W * std::sin((g.omega - s->in.phi) * rad) /
                    std::cos((g.omega - s->in.phi - g.delta - s->in.alpha) * rad) * 1000.0) /
         1000.0;
  ASSERT_EQ(write_wedge_report(dir.path(), *s, Stamp(2026, 3, 4, 9, 5, 7)), 0);
  const auto result = FieldsAfter(ReadLines(dir / kReportFile), "$0  REVURI05.PFM");
  ASSERT_GE(result.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(result.begin(), result.begin() + 6),
            (std::vector<std::string>{"06   300.000", "07  55.0", "08  35.000", "09  (-3.500)",
                                      "10  - 5.000", "21    5.000"}));
  EXPECT_TRUE(Contains(result, "11   108.197"));
}

TEST(WedgeReport, GroundTableSwitchesToTwoRowsPerLine) {
  ScratchFolder dir;
  auto s = HandWedge(0);
  // Eleven rising rows of 1 : 0.5, the crossing on the eleventh.
  WedgeInput& in = s->in;
  for (int k = 2; k <= 12; ++k) in.x[k] = k - 1, in.y[k] = 0.5 * (k - 1), in.q[k] = 0;
  in.x[13] = 1011, in.y[13] = 5.5, in.q[13] = 0;
  for (int k = 14; k < 30; ++k) in.x[k] = in.y[k] = in.q[k] = 0;
  s->gov.nv = 13;  // wall top, 11 ground points, crossing, heel minus the last point
  ASSERT_EQ(write_wedge_report(dir.path(), *s, Stamp(2026, 1, 1, 0, 0, 0)), 0);
  const auto lines = ReadLines(dir / kReportFile);
  EXPECT_TRUE(Contains(lines, "$0  REVURI08.PFM"));
  EXPECT_FALSE(Contains(lines, "$0  REVURI07.PFM"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  REVURI09.PFM"), 6);
  // The sixth line holds row 11 alone.
  std::vector<std::string> last;
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (*it == "$0  REVURI09.PFM") {
      last = FieldsAfter(std::vector<std::string>(it.base() - 1, lines.end()), *it);
      break;
    }
  }
  EXPECT_EQ(last, (std::vector<std::string>{"01   11", "02   1.000", "03   0.500", "04   0.000"}));
  const auto first = FieldsAfter(lines, "$0  REVURI09.PFM");
  EXPECT_EQ(first.size(), 8u);
  EXPECT_TRUE(Contains(first, "05    2"));
}

TEST(WedgeAnswer, AllZeroAnswerWhenNoTrialIsPositive) {
  ScratchFolder dir;
  auto s = FlatGround();
  s->in.phi = 89;
  s->in.pitch = 1;
  search_wedges(*s);
  ASSERT_EQ(write_wedge_answer(dir.path(), *s), 0);
  EXPECT_EQ(ReadLines(dir / kAnswerFile),
            (std::vector<std::string>{"0.000000", "0.000000", "0.000000", "0.000000", "0.000000",
                                      "0.000000,0.000000", "0.000000"}));
  const auto csv = ReadLines(dir / kResultListFile);
  ASSERT_EQ(csv.size(), 6u + 63u);
  EXPECT_NE(csv[6].find(",※ Max,"), std::string::npos);
  EXPECT_EQ(csv[7].find("※"), std::string::npos);
}

TEST(WedgeAnswer, AnswerAndListLayout) {
  ScratchFolder dir;
  auto s = HandWedge(0);
  s->in.Kh = 0;
  s->gov.Pah = 96.593, s->gov.Pav = 25.882, s->gov.cx = 5.2515567, s->gov.cy = 2.5;
  s->trials[30] = WedgeTrial{55, 100, 300, 310, 15.546, 0, 20, 0};
  ASSERT_EQ(write_wedge_answer(dir.path(), *s), 0);
  EXPECT_EQ(ReadLines(dir / kAnswerFile),
            (std::vector<std::string>{"55.000000", "100.000000", "96.593000", "25.882000",
                                      "300.000000", "5.251557,2.500000", "15.000000"}));
  const auto csv = ReadLines(dir / kResultListFile);
  ASSERT_EQ(csv.size(), 6u + 63u);
  EXPECT_EQ(csv[0], "H,B,Hw,α,φ,δ,θ,kh,γ,γ',γt");
  EXPECT_EQ(csv[1], "(m),(m),(m),(度),(度),(度),(度),,(kN/m3),(kN/m3),(kN/m3)");
  EXPECT_EQ(csv[2],
            "5.000000,2.000000,0.000000,0.000000,35.000000,15.000000,0.000000,"
            "0.000000,18.000000,10.000000,20.000000");
  EXPECT_EQ(csv[3], "");
  EXPECT_EQ(csv[4], "ω,Pa,,W',A1,A2,q,W,k',θ'");
  EXPECT_EQ(csv[5], "(度),(kN/m),,(kN/m),(m2),(m2),(kN/m),(kN/m),,(度)");
  EXPECT_EQ(csv[6],
            "25.000000,70.000000,,0.000000,0.000000,0.000000,0.000000,0.000000,"
            "0.000000,0.000000");
  // The governing row: W under the head "W'", W' under "W".
  EXPECT_EQ(csv[36],
            "55.000000,100.000000,※ Max,300.000000,15.546000,0.000000,20.000000,"
            "310.000000,0.000000,0.000000");
}

TEST(WedgeAnswer, SeismicAngleColumnsAreNotRounded) {
  ScratchFolder dir;
  auto s = HandWedge(0);
  s->in.Kh = 0.2;
  s->trials[0].k = 0.2;
  ASSERT_EQ(write_wedge_answer(dir.path(), *s), 0);
  const auto csv = ReadLines(dir / kResultListFile);
  // atan(0.2) = 11.309932... degrees
  EXPECT_NE(csv[2].find(",11.309932,0.200000,"), std::string::npos) << csv[2];
  EXPECT_EQ(csv[6].substr(csv[6].size() - 18), "0.200000,11.309932");
}

// --- drawing -------------------------------------------------------------------------

TEST(WedgeDrawing, HeadBaseProfileClipAndLoad) {
  ScratchFolder dir;
  auto s = HandWedge(0);
  s->in.x[0] = 0;
  ASSERT_EQ(write_wedge_drawing(dir.path(), *s), 0);
  const auto l = ReadLines(dir / kDrawingFile);
  ASSERT_GT(l.size(), 8u);
  // span = 2.5 + 5 + 5 = 12.5, s = 160, ox = 500; xc = 10: X = 2100.
  EXPECT_EQ(l[0], "REVURI1.PZK");
  EXPECT_EQ(l[1], "45 30");
  EXPECT_EQ(l[2], "# レイアウト枠");
  EXPECT_EQ(l[3], "# 形状");
  EXPECT_EQ(l[4], "L  250 2000 2100 2000 0 4");
  EXPECT_EQ(l[5], "L  500 2000  500 1200 0 4");  // wall back
  EXPECT_EQ(l[6], "L  500 1200  980  800 0 4");  // rise to (3, 2.5)
  EXPECT_EQ(l[7], "L  980  800 2100  800 0 4");  // level, cut at xc = 10
  // Load 10 kN/m2: its line 1 m (160 units) above the ground, label, arrows every 50.
  EXPECT_EQ(l[8], "L  980  640 2100  640 0 2");
  EXPECT_EQ(l[9], "K 1428  640   50   50    0 2");
  EXPECT_EQ(l[10], "q=10.000kN/m\\U2");
  EXPECT_EQ(l[11], "L  980  800  980  640 0 2");
  EXPECT_EQ(l[12], "L  980  800  970  770 0 2");
  EXPECT_EQ(l[13], "L  980  800  990  770 0 2");
  // The profile is never drawn past the clip, and no record is written twice for it.
  for (const auto& line : l) {
    if (line.rfind("L ", 0) == 0) {
      int x1, y1, x2, y2;
      ASSERT_EQ(std::sscanf(line.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2), 4) << line;
      EXPECT_LE(std::max(x1, x2), 2100 + 124) << line;  // the water mark may stand wider
    }
  }
  EXPECT_TRUE(Contains(l, "L  500 2000 1300  800 0 2"));  // failure plane to (5, 2.5)
  // b from the wall top: 5.000 above the load line (640 - 200).
  EXPECT_TRUE(Contains(l, "L  500  440 1300  440 0 1"));
  EXPECT_TRUE(Contains(l, "b=5.000"));
  EXPECT_TRUE(Contains(l, "ω=55.0°"));
  EXPECT_TRUE(Contains(l, "H=5.000"));
  EXPECT_FALSE(Contains(l, "W.L."));
  EXPECT_FALSE(Contains(l, "b/2"));
  // The trial list: rows 28 to 32 around the governing row 30.
  EXPECT_TRUE(Contains(l, "K 1000 2200   80   80    0 2"));
  EXPECT_TRUE(Contains(l, "          ω       Pa"));
  EXPECT_TRUE(Contains(l, "         53.0°  98.000 (kN/m)"));
  EXPECT_TRUE(Contains(l, "※採用値 55.0° 100.000 (kN/m)"));
  EXPECT_TRUE(Contains(l, "         57.0° 102.000 (kN/m)"));
  EXPECT_NE(l.back(), "$E");
}

TEST(WedgeDrawing, WithoutLoadTheDimensionsStandAboveTheGround) {
  ScratchFolder dir;
  auto s = HandWedge(0);
  s->in.x[0] = 0;
  s->in.q[3] = 0;
  s->gov.row = 0;
  ASSERT_EQ(write_wedge_drawing(dir.path(), *s), 0);
  const auto l = ReadLines(dir / kDrawingFile);
  for (const auto& line : l) EXPECT_EQ(line.find("q="), std::string::npos) << line;
  // Highest ground at Y 800: b at 600.
  EXPECT_TRUE(Contains(l, "L  500  600 1300  600 0 1"));
  // Rows before the first trial read as zeros.
  EXPECT_EQ(std::count(l.begin(), l.end(), "          0.0°   0.000 (kN/m)"), 2);
}

TEST(WedgeDrawing, WaterAndConvertedGroundAngle) {
  ScratchFolder dir;
  auto s = HandWedge(0);
  s->in.x[0] = 0;
  s->in.Hw = 2.5;
  s->in.delta_option = 1;
  s->gov.delta = 20.556;
  ASSERT_EQ(write_wedge_drawing(dir.path(), *s), 0);
  const auto l = ReadLines(dir / kDrawingFile);
  // Water at y = -2.5: Y = 2000 - 400 = 1600, from the wall back to xc, mark at cx + 2.
  EXPECT_TRUE(Contains(l, "L  500 1600 2100 1600 0 2"));
  EXPECT_TRUE(Contains(l, "W.L."));
  EXPECT_TRUE(Contains(l, "Hw=2.500"));
  // b from the end of the first row (x = 3) to the crossing, b/2 from x = 3 too.
  EXPECT_TRUE(Contains(l, "b=2.000"));
  EXPECT_TRUE(Contains(l, "b/2"));
  EXPECT_TRUE(Contains(l, "β'=20.556°"));
  EXPECT_TRUE(Contains(l, "L  500 1200 1140  800 1 3"));  // beta' line to the midpoint
}

// The clip at xc works on a copy: a crossing on the first ground row more than 5 m before
// its end used to move that row's end to xc and print b = 5.000.
TEST(WedgeDrawing, ClipLeavesTheProfileAndTheDimensionAlone) {
  ScratchFolder dir;
  auto s = HandWedge(0);
  s->in.x[0] = 0;
  s->in.delta_option = 1;
  // One long level row of 30 m, the crossing 4 m out on it.
  s->in.x[2] = 30, s->in.y[2] = 0;
  s->in.x[3] = 1030, s->in.y[3] = 0, s->in.q[3] = 0;
  s->in.x[4] = 0, s->in.y[4] = 0;
  s->profile_points = 4;
  s->gov.cx = 4, s->gov.cy = 0;
  const WedgeInput before = s->in;
  ASSERT_EQ(write_wedge_drawing(dir.path(), *s), 0);
  EXPECT_EQ(std::memcmp(&before, &s->in, sizeof before), 0);
  const auto l = ReadLines(dir / kDrawingFile);
  EXPECT_TRUE(Contains(l, "b=4.000"));
  EXPECT_FALSE(Contains(l, "b=5.000"));
}

}  // namespace
