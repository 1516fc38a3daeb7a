// The floating page's tables, the symmetric section and the drawing, against lines typed
// from the page formats (golden files under tests/data/checks/floating/).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "checks_floating/body.h"
#include "checks_floating/report.h"
#include "checks_floating/symmetric.h"
#include "floating_fixture.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using namespace floating;
using floating_test::DefaultInputs;
using floating_test::DefaultNames;
using floating_test::FileLines;
using floating_test::FindLine;
using floating_test::HandModel;
namespace fs = std::filesystem;

const fs::path kGolden = fs::path(QW_TEST_DATA) / "checks" / "floating";

// Writes what write does into a page file and returns its bytes.
template <class F>
std::string PageBytes(const fs::path& folder, F write) {
  plat::TextWriter w;
  EXPECT_TRUE(w.Open(folder / "page.pdt"));
  write(w);
  EXPECT_TRUE(w.Commit());
  return test_support::ReadBytes(folder / "page.pdt");
}

FloatingPartList Parts(int n) {
  FloatingPartList l;
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    l.name1[u] = "part" + std::to_string(i);
    l.a[u] = l.b[u] = l.c[u] = 1;
    l.pieces[u] = 1;
    l.unitWeight[u] = 24;
  }
  l.count = static_cast<int16_t>(n);
  return l;
}

TEST(FloatingReport, PartTableRowsContinuationsAndDeductions) {
  test_support::ScratchFolder folder("floating_report");
  auto m = HandModel();
  // Box 2 x 3 x 0.5; a part of no volume; a haunch under the same names, divisor -2.
  FloatingPartList l;
  l.name1[0] = "底  版      ";
  l.name2[0] = "            ";
  l.a[0] = 2; l.b[0] = 3; l.c[0] = 0.5; l.pieces[0] = 1; l.x[0] = 1; l.y[0] = 0.25;
  l.name1[1] = l.name1[2] = "垂直ハンチ  ";
  l.name2[1] = l.name2[2] = "            ";
  l.a[2] = 0.5; l.b[2] = 0.5; l.c[2] = 2; l.pieces[2] = 4; l.divisor[2] = -2;
  l.x[2] = 1; l.y[2] = 1.5;
  l.unitWeight = {24, 24, 24};
  l.count = 3;
  SumPartList(*m, l);
  FloatingCase fc;
  const std::string bytes = PageBytes(folder.path(), [&](plat::TextWriter& w) {
    WriteFloatingPartTable(w, l, kTableBody, fc, DefaultNames());
  });
  EXPECT_EQ(bytes, test_support::ReadBytes(kGolden / "part_table.pdt"));
}

TEST(FloatingReport, KeepTogetherCountsOfTheTables) {
  test_support::ScratchFolder folder("floating_report");
  auto m = HandModel();
  FloatingCase fc;
  struct Case {
    int parts;
    const char* first;
  };
  // 2 x 21 + 6 = 48 keeps together; 22 parts (50) do not ask.
  for (const Case& k : {Case{21, "$R   48 "}, Case{22, "$0  2行.PFM"}, Case{0, ""}}) {
    SCOPED_TRACE(k.parts);
    FloatingPartList l = Parts(k.parts);
    SumPartList(*m, l);
    PageBytes(folder.path(), [&](plat::TextWriter& w) {
      WriteFloatingPartTable(w, l, kTableBody, fc, DefaultNames());
    });
    const auto lines = FileLines(folder.path() / "page.pdt");
    EXPECT_EQ(lines.empty() ? std::string() : lines[0], k.first);
  }
  // The mat table always asks for 2 n + 4 and prints every part with its name.
  FloatingPartList mat = Parts(1);
  mat.a[0] = 0;
  SumPartList(*m, mat);
  PageBytes(folder.path(), [&](plat::TextWriter& w) { WriteFloatingMatTable(w, mat); });
  const auto lines = FileLines(folder.path() / "page.pdt");
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "$R   6 ");
  EXPECT_EQ(lines[2], "01   摩擦増大マット 重量・重心  γ=24.00 (kN/m$U3$Z)");
  EXPECT_EQ(lines[4], "$0  VXM_FU01.PFM");
  EXPECT_EQ(lines[5], "01  part0");
}

TEST(FloatingReport, TitlesOfTheFillTables) {
  test_support::ScratchFolder folder("floating_report");
  auto m = HandModel();
  FloatingPartList l = Parts(1);
  SumPartList(*m, l);
  FloatingCase fc;
  fc.fillColumn = 2;
  fc.ballastThickness = 0.5;
  fc.ballastUnitWeight = 22.6;
  fc.stabiliser1Thickness = 0.76;
  fc.stabiliser1UnitWeight = 18;
  fc.stabiliser2Thickness = 0.3;
  fc.stabiliser2UnitWeight = 22.6;
  const struct {
    int16_t kind, side;
    const char* title;
  } cases[] = {
      {kTableBallast, 0, "01   バラスト材 重量・重心    B室に コンクリート を 0.500m 投入する  γ=22.60 (kN/m$U3$Z)"},
      {kTableBallast, 2, "01   バラスト材 重量・重心    B室港内側に コンクリート を 0.500m 投入する  γ=22.60 (kN/m$U3$Z)"},
      {kTableStabiliser1, 0, "01   安定材 重量・重心    全室に 砂 を 0.760m 投入する  γ=18.00 (kN/m$U3$Z)"},
      {kTableStabiliser2, 0, "01   安定材2 重量・重心    全室に 押さえｺﾝｸﾘｰﾄ を 0.300m 投入する  γ=22.60 (kN/m$U3$Z)"},
      {kTableBuoyancy, 0, "01   浮力・浮心"},
  };
  for (const auto& k : cases) {
    fc.halfRoomSide = k.side;
    PageBytes(folder.path(), [&](plat::TextWriter& w) {
      WriteFloatingPartTable(w, l, k.kind, fc, DefaultNames());
    });
    const auto lines = FileLines(folder.path() / "page.pdt");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], k.title);
  }
}

TEST(FloatingReport, TotalsTableOfTheBodyAlone) {
  test_support::ScratchFolder folder("floating_report");
  auto m = HandModel();
  FloatingCase fc;
  BuildCaissonBodyParts(*m, 0, fc.body, fc.meanRoomCentreX, fc.roomCentreX);
  SumPartList(*m, fc.body);
  FloatingTotals t;
  SumFloatingTotals(*m, fc.body, fc.ballast, fc.stabiliser1, t, fc.mat, fc.stabiliser2,
                    fc.extraLoad);
  const std::string bytes =
      PageBytes(folder.path(), [&](plat::TextWriter& w) { WriteFloatingTotalsTable(w, t); });
  EXPECT_EQ(bytes, test_support::ReadBytes(kGolden / "totals_body.pdt"));
}

TEST(FloatingReport, SymmetricSectionWithoutFootingMatOrMound) {
  test_support::ScratchFolder folder("floating_report");
  auto m = HandModel(folder.path());
  FloatingCase fc;
  BuildCaissonBodyParts(*m, 0, fc.body, fc.meanRoomCentreX, fc.roomCentreX);
  SumPartList(*m, fc.body);
  // A mat of weight with matOption 0 and no footing: still the plain draught (FU13).
  fc.mat.count = 1;
  fc.mat.a[0] = 10; fc.mat.b[0] = 15; fc.mat.c[0] = 0.2; fc.mat.pieces[0] = 1;
  fc.mat.unitWeight[0] = 20;
  SumPartList(*m, fc.mat);
  FloatingTotals t;
  SumFloatingTotals(*m, fc.body, fc.ballast, fc.stabiliser1, t, fc.mat, fc.stabiliser2,
                    fc.extraLoad);
  FloatingPartList buoy;
  BuildBuoyancyParts(*m, 0, buoy, 7.0, fc.mat, 0);
  SumPartList(*m, buoy);
  FloatingResult r;
  r.draft = 7.0;
  r.freeboard = 5.2;
  r.gm = 0.35;
  r.gmRequired = 0.35;  // GM = 0.05 d passes
  r.freeSurfaceApplied = 1;
  r.roomGroupCount = 3;
  PageBytes(folder.path(), [&](plat::TextWriter& w) {
    WriteFloatingReport(*m, 0, w, fc.body, fc.ballast, fc.stabiliser1, t, buoy, r, fc,
                        DefaultNames(), fc.mat, 0, 1);
  });
  const auto lines = FileLines(folder.path() / "page.pdt");
  EXPECT_EQ(lines[0], "$1  2行.PFM");
  EXPECT_EQ(lines[1], "00  不安定であるため、安定材を投入する。");
  EXPECT_EQ(FindLine(lines, "01   ケーソン 重量・重心   γ=24.000 (kN/m$U3$Z)"), -1);
  const int draft = FindLine(lines, "$0  VXM_FU13.PFM");
  ASSERT_GE(draft, 0);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + draft + 1, lines.begin() + draft + 6),
            (std::vector<std::string>{"01   11197.512", "05  10.1", "06  10.000", "07  15.000",
                                      "08   7.000"}));
  const int fb = FindLine(lines, "$0  VXM_FU19.PFM", draft);
  ASSERT_GE(fb, 0);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + fb + 1, lines.begin() + fb + 5),
            (std::vector<std::string>{"01   12.000", "02   7.000", "03   5.200", "06   0.200"}));
  EXPECT_EQ(FindLine(lines, "$0  VXM_FU16.PFM"), -1);
  EXPECT_GE(FindLine(lines, "00    ※ケーソンの項目は、ケーソン部の摩擦増大マットを含む"), 0);
  const int wp = FindLine(lines, "$R  13");
  ASSERT_GE(wp, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(wp) + 1], "$0  VXM_FU20.PFM");
  EXPECT_EQ(lines[static_cast<std::size_t>(wp) + 2], "01  L・B");
  const int gm = FindLine(lines, "$0  VXM_FU08.PFM");
  ASSERT_GE(gm, 0);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + gm + 7, lines.begin() + gm + 10),
            (std::vector<std::string>{"05  ＞", "07  ≧", "08  OK"}));
  EXPECT_EQ(lines.back(), "$0                  M_FU001.PZK");
}

// The hand case's page: stage 0 unstable, stage 1 with the searched sand.
TEST(FloatingReport, HandCasePageAndDrawing) {
  test_support::ScratchFolder folder("floating_report");
  auto m = HandModel(folder.path());
  FloatingCase fc;
  FloatingOutputs before{}, after{};
  {
    plat::TextWriter w;
    ASSERT_TRUE(w.Open(folder.path() / "22FYJ00.PDT"));
    CalcFloatingSymmetric(*m, fc, 0, w, DefaultInputs(), DefaultNames(), after, before, 0, 0);
    ASSERT_TRUE(w.Commit());
  }
  const auto lines = FileLines(folder.path() / "22FYJ00.PDT");
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "$M0 ケーソン浮遊時の安定計算");
  EXPECT_EQ(lines[2], "$R   28 ");  // 11 body entries
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 18),
            (std::vector<std::string>{"$0  VXM_FU01.PFM", "01  底  版      ", "02              ",
                                      "03  10.000×15.000× 0.500     ", "04     1",
                                      "05      75.000", "06    1800.000", "07     5.000",
                                      "08      9000.000", "09     0.250", "10       450.000"}));
  const int draft = FindLine(lines, "$0  VXM_FU13.PFM");
  ASSERT_GE(draft, 0);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + draft, lines.begin() + draft + 14),
            (std::vector<std::string>{"$0  VXM_FU13.PFM", "01   10597.512", "05  10.1",
                                      "06  10.000", "07  15.000", "08   6.995",
                                      "$0  VXM_FU14.PFM", "01   12.000", "02   6.995",
                                      "03   5.005", "04  ≧  1.000",
                                      "05  ≧  1.000 (m) ･････ OK", "06   0.000", "$R   8 "}));
  const int wp = FindLine(lines, "$0  VXM_FU07.PFM");
  ASSERT_GE(wp, 0);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + wp, lines.begin() + wp + 17),
            (std::vector<std::string>{"$0  VXM_FU07.PFM", "01  L・B", "02  15.000", "03  10.000",
                                      "04    1250.000", "05       0.000", "$0  VXM_FU08.PFM",
                                      "00    1250.000", "01    1049.250", "02   5.231",
                                      "03   3.498", "04  -0.542", "06   0.350", "05  ＜",
                                      "07  ＜", "08  OUT", "$0                  M_FU000.PZK"}));
  // Stage 1: the sand table and the stable GM.
  const int s1 = FindLine(lines, "00  不安定であるため、安定材を投入する。");
  ASSERT_GT(s1, wp);
  EXPECT_GE(FindLine(lines, "01   安定材 重量・重心    全室に 砂 を 0.760m 投入する  γ=18.00 (kN/m$U3$Z)", s1), 0);
  const int gm1 = FindLine(lines, "$0  VXM_FU08.PFM", s1);
  ASSERT_GE(gm1, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(gm1) + 5], "04   0.410");
  EXPECT_EQ(lines.back(), "$0                  M_FU001.PZK");

  // Drawing of stage 0: S = min(3000 / 10, 2000 / 12); G at (Fix(5 S) + 500,
  // Fix((12 - 5.231) S) + 200) = (1333, 1328); the draught arrow at x(10) + 240 = 2406
  // from y(0) = 2200 to y(6.995) = Fix(5.005 S) + 200 = 1034.
  const auto pzk = FileLines(folder.path() / "M_FU000.PZK");
  ASSERT_GE(pzk.size(), 2u);
  EXPECT_EQ(pzk[0], "M_FU000.PZK");
  EXPECT_EQ(pzk[1], "46  26");
  EXPECT_GE(FindLine(pzk, "A 1333 1328  10 2"), 0);
  EXPECT_GE(FindLine(pzk, "Y 2406 2200 2406 1034  30  18   2"), 0);
  EXPECT_GE(FindLine(pzk, "d = 6.995"), 0);
  EXPECT_GE(FindLine(pzk, "Gx=Cx=5.000"), 0);
  EXPECT_GE(FindLine(pzk, "A室"), 0);
  EXPECT_GE(FindLine(pzk, "B室"), 0);
  // The outline: four corners of the 10 x 12 box, (500, 200) to (2166, 2200).
  EXPECT_GE(FindLine(pzk, "L 2166 2200  500 2200 0 2"), 0);
  EXPECT_TRUE(fs::exists(folder.path() / "M_FU001.PZK"));
}

}  // namespace

namespace {

// A room label moves up its room when M, its line or G would cover it. The hand caisson,
// S = min(3000 / 10, 2000 / 12) = 166.667: room A's label at x = Fix(2.6875 S) + 500 - 45
// = 902, its middle baseline y((12 + 0.5) / 2) + 30 = Fix(5.75 S) + 200 + 30 = 1188 (text
// 1128 to 1188). G at (3.0, 5.9) and GM 0.35 put M at y(6.25) = 1158, x(3.0) = 1000: M's
// circle and text (990..1050, 1092..1168 with its line at 1158 from 415) lie on it. Moving
// up in 30s with a margin of 15: 1158 and 1128 and 1098 still meet M; 1068 (text 1008 to
// 1068, 1083 with the margin) is clear of M (from 1092) and of G (1186 and below). Room B's
// label (x = Fix(7.3125 S) + 500 - 45 = 1673) meets nothing and keeps the middle.
TEST(FloatingDrawing, ARoomLabelMovesOffTheMetacentre) {
  test_support::ScratchFolder folder("floating_labels");
  auto m = HandModel(folder.path());
  FloatingCase fc;
  FloatingTotals totals;
  totals.gx = 3.0;
  totals.gy = 5.9;
  FloatingPartList buoyancy;
  buoyancy.gx = 3.0;
  buoyancy.gy = 3.5;
  FloatingResult r;
  r.gm = 0.35;
  r.draft = 7.0;
  FloatingPartList mat;
  plat::TextWriter page;
  ASSERT_TRUE(page.Open(folder.path() / "page.pdt"));
  ASSERT_TRUE(DrawFloatingCaisson(*m, 0, page, totals, buoyancy, fc, r, mat, 1));
  ASSERT_TRUE(page.Commit());
  const auto pzk = FileLines(folder.path() / "M_FU001.PZK");
  const int a = FindLine(pzk, "A室"), b = FindLine(pzk, "B室"), mText = FindLine(pzk, "M");
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  ASSERT_GT(mText, 0);
  EXPECT_EQ(pzk[static_cast<std::size_t>(a) - 1], "K  902 1068  60  60   0 2");
  EXPECT_EQ(pzk[static_cast<std::size_t>(b) - 1], "K 1673 1188  60  60   0 2");
  EXPECT_EQ(pzk[static_cast<std::size_t>(mText) - 1], "K 1020 1152  60  60   0 2");
  // Without a mark near it a label stays in the middle of its room (G and M low, left).
  totals.gy = 2.0;
  r.gm = 0.5;
  ASSERT_TRUE(page.Open(folder.path() / "page.pdt"));
  ASSERT_TRUE(DrawFloatingCaisson(*m, 0, page, totals, buoyancy, fc, r, mat, 1));
  ASSERT_TRUE(page.Commit());
  const auto low = FileLines(folder.path() / "M_FU001.PZK");
  EXPECT_EQ(low[static_cast<std::size_t>(FindLine(low, "A室")) - 1], "K  902 1188  60  60   0 2");
}

}  // namespace
