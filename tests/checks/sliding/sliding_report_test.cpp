// The straight-line sliding page and its figures against the page language and record
// forms of the page, and the page through the viewer.
#include "checks_sliding/sliding_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "checks_sliding/straight_sliding.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using sliding::SlidingCase;
using sliding::SlidingRecords;

model::DesignModel Model() {
  model::DesignModel m;
  model::InitAllData(m);
  m.TideLevels[0] = 1.5;
  m.TideLevels[1] = -0.25;
  m.ChapterNumbers[19] = 9;
  m.ResistanceRatioTerm = "作用耐力比";
  m.CaseSelection[0][0] = 1;
  return m;
}

// The hand example of the calculation: wall base -10, mound -10 to -13, b1 2, 1:1.5,
// B 10, V 1000, H 300, φ 40, γ 20, γ' 10, kh 0.1.
SlidingRecords Records(int method = 0) {
  SlidingRecords r;
  auto& in = r.inputs;
  in.WallBase = -10, in.SeaTop = -10, in.SeaBottom = -13, in.SeaShoulder = 2, in.SeaSlope = 1.5;
  in.LandTop = -10, in.LandBottom = -13;
  in.Phi = 40, in.GammaSat = 20, in.GammaSub = 10, in.Kh = 0.1;
  in.Factor = {1.2, 1.0, 1.2, 1.2};
  in.GammaR = {1, 1, 1, 1};
  in.GammaS = {1, 1, 1, 1};
  in.BlockGammaSat = 22.6, in.BlockGammaSub = 12.5;
  r.header.Method = static_cast<int16_t>(method);
  // The engine ran a day earlier; the page's head carries the time of the check.
  r.header.Date = {26, 12, 18};
  r.header.Time = {17, 40, 2};
  r.CheckedDate = {26, 12, 19};
  r.CheckedTime = {9, 5, 7};
  r.header.FileName = "岸壁.TJ3";
  return r;
}

void AddRow(SlidingRecords& r, int case_no, int surcharge = 0, int row_count = 1) {
  SlidingCase& c = r.rows[r.count++];
  c.CaseNo = static_cast<int16_t>(case_no), c.Surcharge = static_cast<int16_t>(surcharge);
  c.RowCount = static_cast<int16_t>(row_count);
  c.V = 1000, c.H = 300, c.B = 10, c.BPrime = 10;
}

void Calc(const model::DesignModel& m, SlidingRecords& r) {
  sliding::CalcStraightSliding(m, r.inputs, r.rows, r.count, r.header.Method, r.results);
}

std::string Golden(const std::string& name) {
  return test_support::ReadBytes(fs::path(QW_TEST_DATA) / "checks" / "sliding" / name);
}

std::vector<std::string> Write(const model::DesignModel& m, const SlidingRecords& r,
                               const test_support::ScratchFolder& folder) {
  EXPECT_THAT(sliding::WriteSlidingReport(folder.path(), m, r), ::testing::IsEmpty());
  return test_support::ReadLines(folder / sliding::SlidingPageName(m, ".PDT"));
}

TEST(SlidingReport, OneRowSafetyFactorGolden) {
  test_support::ScratchFolder folder("sliding_report");
  const model::DesignModel m = Model();
  SlidingRecords r = Records();
  AddRow(r, 0);
  Calc(m, r);
  ASSERT_THAT(sliding::WriteSlidingReport(folder.path(), m, r), ::testing::IsEmpty());
  EXPECT_EQ(test_support::ReadBytes(folder / "09SUBERIL.PDT"), Golden("one_row_safety_factor.PDT"));
}

// Two rows of the earthquake case under H30 with a block on the shoulder, group headings
// on, the report's own name of the ratio: Rd = round(986.4327 x 0.95) = 937.111,
// Sd = round(543.9709 x 1.05) = 571.169, 1.1 x 571.169 / 937.111 = 0.67045 -> 0.671 (up).
TEST(SlidingReport, TwoRowsH30WithBlockGolden) {
  test_support::ScratchFolder folder("sliding_report");
  model::DesignModel m = Model();
  m.CaseSelection[0][0] = 0;
  m.CaseSelection[0][1] = 1;
  m.HeadingPrint = 1;
  m.ResistanceRatioTerm = "耐力作用比率";
  SlidingRecords r = Records(2);
  r.inputs.SeaBlockB = 2, r.inputs.SeaBlockH = 1.5;
  r.inputs.Factor[1] = 1.1, r.inputs.GammaR[1] = 0.95, r.inputs.GammaS[1] = 1.05;
  AddRow(r, 1, 0, 2);
  AddRow(r, 1, 1, 2);
  Calc(m, r);
  ASSERT_THAT(sliding::WriteSlidingReport(folder.path(), m, r), ::testing::IsEmpty());
  EXPECT_EQ(test_support::ReadBytes(folder / "09SUBERIL.PDT"), Golden("two_rows_h30_block.PDT"));
  const auto pza = test_support::ReadLines(folder / "09SUBERIL.PZA");
  ASSERT_GE(pza.size(), 3u);
  EXPECT_EQ(pza[0], "B_SBR10.PZK");
  EXPECT_EQ(pza[pza.size() - 2], "$E");  // the last figure's end, then the collection's
  EXPECT_EQ(pza.back(), "$E");
  EXPECT_EQ(std::count(pza.begin(), pza.end(), "B_SBR11.PZK"), 1);
}

// The lines of a page that start with "$" (directives, headings, embedded figures), with
// the verdict lines.
std::vector<std::string> Frame(const std::vector<std::string>& page) {
  std::vector<std::string> out;
  for (const std::string& l : page)
    if (l.rfind("$", 0) == 0 || l.find(" ..... ") != std::string::npos)
      if (l.rfind("$0  VXB_SB", 0) != 0) out.push_back(l);
  return out;
}

struct PageCase {
  const char* name;
  std::function<void(model::DesignModel&, SlidingRecords&)> set_up;
  std::vector<std::string> frame;  // after the page head
};

TEST(SlidingReport, CaseOrderGroupsAndVerdicts) {
  const PageCase cases[] = {
      {"no selected case",
       [](model::DesignModel& m, SlidingRecords& r) { m.CaseSelection[0][0] = 0, AddRow(r, 0); },
       {"$E"}},
      // A selected case without a row writes nothing.
      {"selected case without rows",
       [](model::DesignModel& m, SlidingRecords& r) { m.CaseSelection[1][1] = 1, AddRow(r, 0); },
       {"$M1 L.W.L. +1.500m 常　時 ", "$0  1行.PFM", "06   ≧  1.20  ..... OK",
        "$0                  B_SBR00.PZK", "$E"}},
      // Tide order without group headings: every block after the first opens with $1.
      {"tide order, headings off",
       [](model::DesignModel& m, SlidingRecords& r) {
         m.CaseSelection[1][0] = 1, m.CaseSelection[0][1] = 1;
         AddRow(r, 4), AddRow(r, 1), AddRow(r, 0);
       },
       {"$M1 L.W.L. +1.500m 常　時 ", "$0  1行.PFM", "06   ≧  1.20  ..... OK",
        "$0                  B_SBR00.PZK", "$M1 L.W.L. +1.500m 地震時 ", "$1  1行.PFM",
        "06   ≧  1.00  ..... OK", "$0                  B_SBR10.PZK", "$M1 H.W.L. -0.250m 常　時 ",
        "$1  1行.PFM", "06   ≧  1.20  ..... OK", "$0                  B_SBR40.PZK", "$E"}},
      // Situation order visits 0, 4, 8, 12, 1, ... and groups by situation; the first
      // block of a group gets $0 after its case heading, the others $1.
      {"situation order, headings on",
       [](model::DesignModel& m, SlidingRecords& r) {
         m.HeadingOrder = 1, m.HeadingPrint = 1;
         m.CaseSelection[1][0] = 1, m.CaseSelection[0][1] = 1;
         AddRow(r, 1), AddRow(r, 4), AddRow(r, 0);
       },
       {"$M1 常　時", "$0  1行.PFM", "$M2 常　時 L.W.L. +1.500m ", "$0  1行.PFM",
        "06   ≧  1.20  ..... OK", "$0                  B_SBR00.PZK", "$M2 常　時 H.W.L. -0.250m ",
        "$1  1行.PFM", "06   ≧  1.20  ..... OK", "$0                  B_SBR40.PZK", "$M1 地震時",
        "$1  1行.PFM", "$M2 地震時 L.W.L. +1.500m ", "$0  1行.PFM", "06   ≧  1.00  ..... OK",
        "$0                  B_SBR10.PZK", "$E"}},
      // The first group heading of a page opens with $0.
      {"tide order, headings on, first block",
       [](model::DesignModel& m, SlidingRecords& r) { m.HeadingPrint = 1, AddRow(r, 0); },
       {"$M1 L.W.L. +1.500m ", "$0  1行.PFM", "$M2 L.W.L. +1.500m 常　時 ", "$0  1行.PFM",
        "06   ≧  1.20  ..... OK", "$0                  B_SBR00.PZK", "$E"}},
      // F below Fa (1.835 < 1.90) and above it (1.705 >= 1.70).
      {"safety factor out and at its limit",
       [](model::DesignModel& m, SlidingRecords& r) {
         m.CaseSelection[0][1] = 1;
         r.inputs.Factor = {1.9, 1.70, 1.2, 1.2};
         AddRow(r, 0), AddRow(r, 1);
       },
       {"$M1 L.W.L. +1.500m 常　時 ", "$0  1行.PFM", "06   ＜  1.90  ..... OUT",
        "$0                  B_SBR00.PZK", "$M1 L.W.L. +1.500m 地震時 ", "$1  1行.PFM",
        "06   ≧  1.70  ..... OK", "$0                  B_SBR10.PZK", "$E"}},
      // H19 (γ 1.1: ratio 1.668, OK; earthquake γ 2.0: 923.731 / 1083.336 = 0.8527 -> 0.852, OUT).
      {"H19",
       [](model::DesignModel& m, SlidingRecords& r) {
         m.CaseSelection[0][1] = 1;
         r.header.Method = 1, r.inputs.Factor = {1.1, 2.0, 1.2, 1.2};
         AddRow(r, 0), AddRow(r, 1);
       },
       {"$M1 L.W.L. +1.500m 永続状態 ", "$0  1行.PFM", "09   ≧  1.0  ..... OK",
        "$0                  B_SBR00.PZK", "$M1 L.W.L. +1.500m Lv1地震動に関する変動状態 ",
        "$1  1行.PFM", "09   ＜  1.0  ..... OUT", "$0                  B_SBR10.PZK", "$E"}},
      // H30 ratio above 1.0 (m 2.0: 2 x 506.249 / 929.135 = 1.0897 -> 1.090).
      {"H30 out",
       [](model::DesignModel&, SlidingRecords& r) {
         r.header.Method = 2, r.inputs.Factor[0] = 2.0;
         AddRow(r, 0);
       },
       {"$M1 L.W.L. +1.500m 永続状態 ", "$0  1行.PFM", "09   ＞  1.0  ..... OUT",
        "$0                  B_SBR00.PZK", "$E"}},
  };
  for (const PageCase& t : cases) {
    SCOPED_TRACE(t.name);
    test_support::ScratchFolder folder("sliding_report");
    model::DesignModel m = Model();
    SlidingRecords r = Records();
    t.set_up(m, r);
    Calc(m, r);
    const auto page = Write(m, r, folder);
    ASSERT_GE(page.size(), 4u);
    EXPECT_EQ(page[0], "直線すべり");
    EXPECT_EQ(page[1], "  26  12  19   9   5   7        岸壁.TJ3");
    EXPECT_EQ(page[2], "$M0 直線すべりに対する検討");
    EXPECT_EQ(page[3], "$0  1行.PFM");
    const auto frame = Frame(std::vector<std::string>(page.begin() + 4, page.end()));
    EXPECT_EQ(frame, t.frame);
  }
}

TEST(SlidingReport, EmptyPageAndCollectionWithoutPageNumbers) {
  test_support::ScratchFolder folder("sliding_report");
  model::DesignModel m = Model();
  m.ChapterNumbers[19] = 19;  // the entry's own index without PDT_NO.DAT
  m.CaseSelection[0][0] = 0;
  SlidingRecords r = Records();
  ASSERT_THAT(sliding::WriteSlidingReport(folder.path(), m, r), ::testing::IsEmpty());
  EXPECT_EQ(test_support::ReadBytes(folder / "19SUBERIL.PDT"),
            plat::ToCp932("直線すべり\r\n  26  12  19   9   5   7        岸壁.TJ3\r\n"
                          "$M0 直線すべりに対する検討\r\n$0  1行.PFM\r\n$E\r\n"));
  EXPECT_EQ(test_support::ReadBytes(folder / "19SUBERIL.PZA"), "$E\r\n");
}

TEST(SlidingReport, UnwritableFolderKeepsWhatWasThere) {
  test_support::ScratchFolder folder("sliding_report");
  const model::DesignModel m = Model();
  SlidingRecords r = Records();
  AddRow(r, 0);
  Calc(m, r);
  const fs::path missing = folder / "no such folder";
  EXPECT_THAT(sliding::WriteSlidingReport(missing, m, r),
              ::testing::ElementsAre("09SUBERIL.PZA", "09SUBERIL.PDT"));
  // A page that cannot replace what stands there (here a folder of that name) is
  // reported and leaves it as it was; the collection is still written.
  fs::create_directories(folder / "09SUBERIL.PDT");
  test_support::WriteBytes(folder / "09SUBERIL.PDT" / "keep", "old");
  EXPECT_THAT(sliding::WriteSlidingReport(folder.path(), m, r),
              ::testing::ElementsAre("09SUBERIL.PDT"));
  EXPECT_EQ(test_support::ReadBytes(folder / "09SUBERIL.PDT" / "keep"), "old");
  EXPECT_EQ(test_support::ReadLines(folder / "09SUBERIL.PZA").front(), "B_SBR00.PZK");
}

// Record lines in the forms of the drawing records.
std::string L(int x1, int y1, int x2, int y2, int a, int b) {
  char s[64];
  std::snprintf(s, sizeof s, "L%5d%5d%5d%5d%2d%2d", x1, y1, x2, y2, a, b);
  return s;
}
std::string Y(int x1, int y1, int x2, int y2, int c) {
  char s[64];
  std::snprintf(s, sizeof s, "Y%5d%5d%5d%5d%4d%4d%4d", x1, y1, x2, y2, 30, 18, c);
  return s;
}
std::string K(int x, int y, int angle) {
  char s[64];
  std::snprintf(s, sizeof s, "K%5d%5d%4d%4d%4d%2d", x, y, 60, 60, angle, 2);
  return s;
}

std::vector<std::string> Figure(const model::DesignModel& m, SlidingRecords& r) {
  Calc(m, r);
  test_support::ScratchFolder folder("sliding_figure");
  {
    plat::TextWriter out;
    EXPECT_TRUE(out.Open(folder / "f.PZA"));
    sliding::DrawSlidingFigure(out, r, 0, sliding::SlidingFigureName(r.rows[0]));
    EXPECT_TRUE(out.Commit());
  }
  return test_support::ReadLines(folder / "f.PZA");
}

// The hand example, no block, no step. Points (m): P0 (0, -13), P1 (4.5, -10), P2 = P3 =
// P11 = P12 = P13 = P7 (6.5, -10), P4 = P8 = P9 (16.5, -10), P5 (18.5, -10), P6 (18.5, -13),
// P10 (4.5, -10). Scale min(2500 / 18.5, 2000 / 3) = 135.135: x = 1000, 1608, 1878, 3229,
// 3500; y0 = 800 + trunc(405.41) = 1205, the base 800, the wall's lines up to 300.
// Head 45 and Int(1405 / 100) + 1 = 15. Centred texts: (a + b) / 2 - 15 per character,
// halves to even. The slope text: θ = atan(1 / 1.5) = 33.69°, at (1304 - 75 cos θ,
// 1002 + 75 sin θ) = (1241.6, 1043.6); the angle mark to (1000 + 400 cos 10.305°,
// 1205 - 400 sin 10.305°) = (1393.5, 1133.4).
TEST(SlidingFigure, NoBlockNoStep) {
  const model::DesignModel m = Model();
  SlidingRecords r = Records();
  AddRow(r, 0);
  const std::vector<std::string> expected = {"B_SBR00.PZK",
                                             "45  15",
                                             L(1000, 1205, 1608, 800, 0, 2),
                                             L(1608, 800, 1878, 800, 0, 2),
                                             L(1878, 800, 3229, 800, 0, 2),
                                             L(3229, 800, 3500, 800, 0, 2),
                                             L(1000, 1205, 3500, 1205, 0, 2),
                                             L(1878, 800, 1878, 300, 0, 2),
                                             L(3229, 800, 3229, 300, 0, 2),
                                             L(1000, 1205, 3229, 800, 1, 2),
                                             L(1608, 800, 1878, 800, 1, 2),
                                             L(1000, 1225, 1000, 1355, 0, 2),
                                             L(3229, 1225, 3229, 1355, 0, 2),
                                             Y(1000, 1305, 3229, 1305, 2),
                                             K(1980, 1295, 0),
                                             "L2=16.500",
                                             L(1608, 780, 1608, 700, 0, 2),
                                             Y(1608, 730, 1878, 730, 2),
                                             K(1623, 720, 0),
                                             "b1=2.000",
                                             Y(1878, 730, 3229, 730, 2),
                                             K(2418, 720, 0),
                                             "b2=10.000",
                                             L(1608, 780, 1608, 590, 0, 2),
                                             L(3229, 780, 3229, 590, 1, 2),
                                             Y(1608, 620, 3229, 620, 2),
                                             K(2284, 610, 0),
                                             "L1=12.000",
                                             L(300, 1205, 980, 1205, 0, 2),
                                             K(350, 1199, 0),
                                             "-13.000",
                                             L(300, 800, 980, 800, 0, 2),
                                             K(350, 794, 0),
                                             "-10.000",
                                             L(300, 800, 980, 800, 0, 2),
                                             K(350, 794, 0),
                                             "-10.000",
                                             Y(800, 1205, 800, 800, 2),
                                             K(790, 1108, 90),
                                             "h=3.000",
                                             K(1242, 1044, 34),
                                             "1:1.5",
                                             "P 1400 1205 1000 1205 1394 1133   2",
                                             K(1420, 1199, 0),
                                             "α=10.305(度)",
                                             Y(2554, 250, 2554, 350, 1),
                                             K(2284, 230, 0),
                                             "W1=1000.000 (kN/m)",
                                             Y(3449, 550, 3249, 550, 1),
                                             K(3329, 540, 0),
                                             "H1=300.000 (kN/m)",
                                             "$E"};
  EXPECT_EQ(Figure(m, r), expected);
}

std::vector<std::string> Texts(const std::vector<std::string>& records) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i + 1 < records.size(); ++i)
    if (records[i].rfind("K", 0) == 0) out.push_back(records[i + 1]);
  return out;
}

// A block (2 x 1.5) and a step (top -9): P1 (6, -9), P2 (8, -9), P3 (8, -10),
// P11 (8, -8.5), P12 (10, -8.5), P13 (10, -10), P4 (20, -10), P5 (22, -10), P9 (20, -10),
// P10 (4.5, -10). Scale min(2500 / 22, 2000 / 4.5) = 113.636: y0 = 800 + trunc(511.36)
// = 1311, head Int(1511 / 100) + 1 = 16; y1 = 856, y3 = 970 (114 apart: one dimension).
TEST(SlidingFigure, BlockAndStep) {
  const model::DesignModel m = Model();
  SlidingRecords r = Records();
  r.inputs.SeaTop = -9, r.inputs.SeaBlockB = 2, r.inputs.SeaBlockH = 1.5;
  AddRow(r, 0);
  const auto records = Figure(m, r);
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[1], "45  16");
  EXPECT_EQ(Texts(records),
            (std::vector<std::string>{"L3=20.000", "b1=2.000", "Bf=2.00", "Hf=1.50", "b2=10.000",
                                      "L1=3.500", "L2=15.500", "-13.000", "-9.000", "-10.000",
                                      "h=3.000", "h2=1.000", "1:1.5", "α=8.531(度)",
                                      "W1=1000.000 (kN/m)", "H1=300.000 (kN/m)"}));
  // x: P2 1000 + trunc(909.09) = 1909, P12 1000 + trunc(1136.36) = 2136; y11 = y12 = 800.
  // The block's outline and diagonals, and its height between y12 800 and y13 970.
  const auto has = [&](const std::string& rec) {
    return std::find(records.begin(), records.end(), rec) != records.end();
  };
  EXPECT_TRUE(has(L(1909, 800, 2136, 800, 0, 2)));
  EXPECT_TRUE(has(L(1909, 800, 2136, 970, 0, 2)));
  EXPECT_TRUE(has(L(1909, 970, 2136, 800, 0, 2)));
  EXPECT_TRUE(has(Y(2216, 970, 2216, 800, 2)));
  EXPECT_TRUE(has(Y(800, 970, 800, 856, 2)));  // h2 as one dimension
}

struct FigureCase {
  const char* name;
  std::function<void(SlidingRecords&)> change;
  std::function<void(const std::vector<std::string>&)> expect;
};

TEST(SlidingFigure, Placements) {
  const FigureCase cases[] = {
      // h2 0.2: y1 = 800 + trunc(0.8 x 135.135... ) is within 90 of y3: two short arrows.
      // Scale min(2500 / 18.8, 2000 / 3.2) = 132.979: y1 = 800, y3 = 800 + trunc(26.6) = 826.
      {"small h2", [](SlidingRecords& r) { r.inputs.SeaTop = -9.8; },
       [](const std::vector<std::string>& rec) {
         const auto has = [&](const std::string& s) {
           return std::find(rec.begin(), rec.end(), s) != rec.end();
         };
         EXPECT_TRUE(has(L(800, 826, 800, 800, 0, 2)));
         EXPECT_TRUE(has(Y(800, 740, 800, 800, 1)));
         EXPECT_TRUE(has(Y(800, 886, 800, 826, 1)));
       }},
      // b1 0.5: "b1=0.500" is 240 wide, the shoulder 1 x 0.5 x 135.135... wide: the text
      // ends 30 before P2. Scale min(2500 / 17, 2000 / 3) = 147.059: x1 = 1000 + 661 = 1661,
      // x2 = 1000 + trunc(735.29) = 1735; x = 1735 - 240 - 30 = 1465.
      {"wide b1 text", [](SlidingRecords& r) { r.inputs.SeaShoulder = 0.5; },
       [](const std::vector<std::string>& rec) {
         const auto at = std::find(rec.begin(), rec.end(), "b1=0.500");
         ASSERT_NE(at, rec.end());
         EXPECT_EQ(*(at - 1), K(1465, 720, 0));
       }},
      // h 20, 1:0.1, B 10: the depth sets the scale (100): y0 = 800 + 2000 = 2800, head 31.
      {"deep toe", [](SlidingRecords& r) { r.inputs.SeaBottom = -30, r.inputs.SeaSlope = 0.1; },
       [](const std::vector<std::string>& rec) {
         ASSERT_GE(rec.size(), 2u);
         EXPECT_EQ(rec[1], "45  31");
       }},
      // A vertical face: the slope text stands at 90 degrees.
      {"vertical face", [](SlidingRecords& r) { r.inputs.SeaSlope = 0; },
       [](const std::vector<std::string>& rec) {
         const auto at = std::find(rec.begin(), rec.end(), "1:0.0");
         ASSERT_NE(at, rec.end());
         EXPECT_EQ((at - 1)->substr(11, 12), "  60  60  90");
       }},
  };
  const model::DesignModel m = Model();
  for (const FigureCase& t : cases) {
    SCOPED_TRACE(t.name);
    SlidingRecords r = Records();
    t.change(r);
    AddRow(r, 0);
    t.expect(Figure(m, r));
  }
}

// The page of two cases through the viewer: every field text printed, no notes.
TEST(SlidingReport, ThroughTheViewer) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ScratchFolder folder("sliding_viewer");
  model::DesignModel m = Model();
  m.CaseSelection[0][1] = 1;
  m.HeadingPrint = 1;
  SlidingRecords r = Records();
  r.inputs.SeaTop = -9, r.inputs.SeaBlockB = 2, r.inputs.SeaBlockH = 1.5;
  AddRow(r, 0);
  AddRow(r, 1);
  Calc(m, r);
  ASSERT_THAT(sliding::WriteSlidingReport(folder.path(), m, r), ::testing::IsEmpty());
  const std::string text = test_support::PrintFolderText(folder.path());
  // The print's layout keeps words, not the count of blanks between them.
  const auto words = [](const std::string& s) {
    std::string out;
    for (char ch : s)
      if (ch != ' ' || (!out.empty() && out.back() != ' ')) out += ch;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  };
  const std::string printed = words(text);
  for (const std::string& field : test_support::ReadLines(folder / "09SUBERIL.PDT")) {
    if (field.size() < 5 || field[0] < '0' || field[0] > '9') continue;
    EXPECT_NE(printed.find(words(field.substr(4))), std::string::npos) << field;
  }
  for (const char* label : {"直線すべりに対する検討", "すべり面の傾斜角", "根固ブロックの重量",
                            "安全率の照査", "L3=", "W1=1000.000"})
    EXPECT_NE(text.find(label), std::string::npos) << label;
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (std::getenv("SLIDING_PAGE_KEEP")) {
    fs::create_directories(fs::path(QW_BIN_DIR) / ".." / "tests");
    fs::copy_file(folder / "out.pdf", fs::path(QW_BIN_DIR) / ".." / "tests" / "sliding_page.pdf",
                  fs::copy_options::overwrite_existing);
  }
}

// The page and its figure read back through the viewer name every length once: each of
// L1, L2, L3 and the wedge's area A stands before one value only, on the page and in the
// figure, no length goes by a bare "L", and each value is the one the formula of its name
// gives (the figure's labels: without a step L1 is the base length b1 + b2 + Bf and L2 the
// plane's; with one, L1 = h2 n + b1, L2 = L1 + b2 + Bf and L3 = L2 + h n).
TEST(SlidingReport, EachLengthUnderOneName) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const double b1 = 2, n = 1.5, h = 3, b2 = 10;
  struct Page {
    const char* name;
    double h2, B;
    std::map<std::string, double> lengths;
  };
  const Page pages[] = {
      {"no step, no block", 0, 0,
       {{"L1", b1 + b2}, {"L2", b1 + b2 + h * n}, {"A", (b1 + b2) * h / 2}}},
      {"a step of 1 m and a block of 2 m",
       1,
       2,
       {{"L1", 1 * n + b1},
        {"L2", 1 * n + b1 + b2 + 2},
        {"L3", 1 * n + b1 + b2 + 2 + h * n},
        {"A", (b1 + 1 * n + b1) * 1 / 2 + (1 * n + b1 + b2 + 2) * h / 2}}},
  };
  const std::regex named("(^|[^A-Za-z0-9])(L[123]?|A) *= *[^\\n=]*?=? *(-?[0-9]+\\.[0-9]{3})");
  for (const Page& page : pages) {
    SCOPED_TRACE(page.name);
    test_support::ScratchFolder folder("sliding_names");
    const model::DesignModel m = Model();
    SlidingRecords r = Records();
    r.inputs.SeaTop = r.inputs.WallBase + page.h2;
    r.inputs.SeaBlockB = page.B, r.inputs.SeaBlockH = page.B > 0 ? 1.5 : 0;
    AddRow(r, 0);
    Calc(m, r);
    ASSERT_THAT(sliding::WriteSlidingReport(folder.path(), m, r), ::testing::IsEmpty());
    const std::string text = test_support::PrintFolderText(folder.path());
    ASSERT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
    std::map<std::string, std::set<std::string>> printed;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it)
      printed[(*it)[2]].insert((*it)[3]);
    std::map<std::string, std::set<std::string>> expected;
    for (const auto& [name, value] : page.lengths) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.3f", value);
      expected[name].insert(buf);
    }
    EXPECT_EQ(printed, expected);
  }
}

// The page's text and its figure call each length by the same name: b2 the distance from
// the wall's toe to the start of the plane (b2 = B = 10 here, shown as "b2=10.000" in the
// figure), Bf and Hf the block (2 x 1.5); no bare "B" or "H" stands for the block, which the
// grid's Ｂ (the wall's base width) and the loads' H would contradict.
TEST(SlidingReport, TextAndFigureNameTheBlockAndB2Alike) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  for (const double h2 : {0.0, 1.0}) {
    SCOPED_TRACE(h2);
    test_support::ScratchFolder folder("sliding_b2");
    model::DesignModel m = Model();
    m.CaseSelection[0][1] = 1;  // the earthquake row prints the block's inertia too
    SlidingRecords r = Records();
    r.inputs.SeaTop = r.inputs.WallBase + h2;
    r.inputs.SeaBlockB = 2, r.inputs.SeaBlockH = 1.5;
    AddRow(r, 1);
    Calc(m, r);
    ASSERT_THAT(sliding::WriteSlidingReport(folder.path(), m, r), ::testing::IsEmpty());
    const std::string text = test_support::PrintFolderText(folder.path());
    ASSERT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
    EXPECT_NE(text.find(h2 > 0 ? "L1 + b2 + Bf" : "b1 + b2 + Bf"), std::string::npos);
    EXPECT_NE(text.find("b2：すべり開始位置までの幅 = B または b'"), std::string::npos);
    EXPECT_NE(text.find("Bf：根固ブロック幅"), std::string::npos);
    EXPECT_NE(text.find("W3 = Bf・Hf・γ'"), std::string::npos);
    EXPECT_NE(text.find("H3 = Bf・Hf・γ・kh"), std::string::npos);
    EXPECT_NE(text.find("b2=10.000"), std::string::npos);
    EXPECT_NE(text.find("Bf=2.00"), std::string::npos);
    EXPECT_NE(text.find("Hf=1.50"), std::string::npos);
    // (ΣH and H1, the loads, are other names.)
    std::smatch hit;
    EXPECT_FALSE(std::regex_search(text, hit, std::regex("(^|[ \t\n(])[BH] *= *[0-9]"))) << hit.str();
  }
}

}  // namespace
