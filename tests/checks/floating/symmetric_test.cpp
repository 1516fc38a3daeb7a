// The symmetric floating calculation on the hand caisson, worked out from the closed
// form: W from the members, d = W / (B L γw), V = B L d, KB = d / 2, I = L B^3 / 12,
// GM = I / V - (KG - KB) against 0.05 d; and the refusals of unusable caissons.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "checks_floating/symmetric.h"
#include "floating_fixture.h"
#include "model/rounding.h"
#include "platform/vb.h"
#include "test_support/scratch.h"

namespace {

using namespace floating;
using floating_test::DefaultInputs;
using floating_test::DefaultNames;
using floating_test::FileLines;
using floating_test::FindLine;
using floating_test::HandModel;
namespace fs = std::filesystem;

struct Calc {
  test_support::ScratchFolder folder{"floating_sym"};
  std::unique_ptr<model::DesignModel> m = HandModel(folder.path());
  FloatingCase fc;
  FloatingOutputs before{}, after{};
  FloatingRun result;
  std::vector<std::string> page;

  FloatingRun Go(const FloatingInputs& in, int16_t seaWater = 0, int16_t matOption = 0) {
    before.fill(-99);
    after.fill(-99);
    plat::TextWriter w;
    EXPECT_TRUE(w.Open(folder.path() / "22FYJ00.PDT"));
    result = CalcFloatingSymmetric(*m, fc, 0, w, in, DefaultNames(), after, before, matOption,
                                   seaWater);
    EXPECT_TRUE(w.Commit());
    page = FileLines(folder.path() / "22FYJ00.PDT");
    return result;
  }
  double R3(double v) const { return model::funRound(*m, v, 0.001, 0); }
};

// The hand caisson's body: 441.563 m3, W = 10597.512 kN, KG = 5.231 (parts_test).
constexpr double kBodyW = 10597.512;
constexpr double kBodyMy = 55434.45;  // 1800 x 0.25 + 8797.512 x 6.25

TEST(FloatingSymmetric, HandCaissonBeforeFillingIsUnstable) {
  Calc r;
  r.Go(DefaultInputs());
  const double d = r.R3(kBodyW / (10.0 * 15.0 * 10.1));  // 6.99506 -> 6.995
  ASSERT_DOUBLE_EQ(d, 6.995);
  const double V = 10.0 * 15.0 * d;                        // 1049.250
  const double KB = r.R3(d / 2);                           // 3.498
  const double I = 15.0 * 10.0 * 10.0 * 10.0 / 12;         // 1250.000
  const double GM = r.R3(I / V - (5.231 - KB));            // 1.191 - 1.733 = -0.542
  EXPECT_DOUBLE_EQ(GM, -0.542);
  const FloatingOutputs& o = r.before;
  EXPECT_DOUBLE_EQ(o[0], GM);
  EXPECT_DOUBLE_EQ(o[1], 0.350);  // 0.05 x 6.995 = 0.34975
  EXPECT_DOUBLE_EQ(o[2], d);
  EXPECT_DOUBLE_EQ(o[3], 5.0);
  EXPECT_DOUBLE_EQ(o[4], 5.231);
  EXPECT_DOUBLE_EQ(o[5], 5.0);
  EXPECT_DOUBLE_EQ(o[6], KB);
  EXPECT_EQ(o[7], 0.0);
  EXPECT_EQ(o[8], 0.0);
  EXPECT_EQ(o[9], 0.0);
  EXPECT_DOUBLE_EQ(o[10], 12.0 - d);  // 5.005
  EXPECT_DOUBLE_EQ(o[11], 0.0 - d);
  EXPECT_EQ(r.result.status, 1);  // stage 1 ran
}

TEST(FloatingSymmetric, FixedSandLayerOfTwoMetres) {
  Calc r;
  FloatingInputs in = DefaultInputs();
  in[2] = 2.0;  // fixed: one evaluation
  r.Go(in);
  // Sand 4.375 x 4.5 x 2.0 x 6 = 236.25 m3 x 18 = 4252.5 kN at y 0.5 + 1.0.
  const double W = kBodyW + 4252.5;                      // 14850.012
  const double KG = r.R3((kBodyMy + 4252.5 * 1.5) / W);  // 4.1625 -> 4.163
  const double d = r.R3(W / 1515.0);                     // 9.802
  const double KB = r.R3(d / 2);                         // 4.901
  const double GM = r.R3(1250.0 / (150.0 * d) - (KG - KB));
  EXPECT_DOUBLE_EQ(KG, 4.163);
  EXPECT_DOUBLE_EQ(d, 9.802);
  EXPECT_DOUBLE_EQ(GM, 1.588);
  EXPECT_EQ(r.result.status, 1);
  EXPECT_TRUE(r.result.message.empty());
  EXPECT_DOUBLE_EQ(r.after[0], GM);
  EXPECT_DOUBLE_EQ(r.after[1], 0.490);
  EXPECT_DOUBLE_EQ(r.after[2], d);
  EXPECT_DOUBLE_EQ(r.after[4], KG);
  EXPECT_DOUBLE_EQ(r.after[6], KB);
  EXPECT_DOUBLE_EQ(r.after[8], 2.0);
  EXPECT_DOUBLE_EQ(r.after[10], 12.0 - d);  // 2.198
}

TEST(FloatingSymmetric, SearchedStabiliserStopsAtTheFirstStableThickness) {
  Calc r;
  r.Go(DefaultInputs());
  // 0.760 m: sand 19.6875 x 0.76 x 6 = 89.775 m3, 1615.95 kN at y 0.88.
  const double W = kBodyW + 1615.95;                       // 12213.462
  const double KG = r.R3((kBodyMy + 1615.95 * 0.88) / W);  // 4.655
  const double d = r.R3(W / 1515.0);                       // 8.062
  const double GM = r.R3(1250.0 / (150.0 * d) - (KG - r.R3(d / 2)));
  EXPECT_DOUBLE_EQ(GM, 0.410);
  EXPECT_DOUBLE_EQ(r.after[8], 0.76);
  EXPECT_DOUBLE_EQ(r.after[0], GM);
  EXPECT_DOUBLE_EQ(r.after[1], 0.403);  // 0.05 x 8.062
  EXPECT_DOUBLE_EQ(r.after[2], d);
  EXPECT_DOUBLE_EQ(r.after[4], KG);
  EXPECT_DOUBLE_EQ(r.after[6], 4.031);
  // One pitch less (0.750): 88.594 m3, 1594.692 kN at 0.875: GM 0.398 <= 0.05 d 0.402.
  const double W75 = kBodyW + 1594.692;
  const double d75 = r.R3(W75 / 1515.0);
  const double GM75 = r.R3(1250.0 / (150.0 * d75) - (r.R3((kBodyMy + r.R3(1594.692 * 0.875)) / W75) -
                                                     r.R3(d75 / 2)));
  EXPECT_DOUBLE_EQ(GM75, 0.398);
  EXPECT_LE(GM75, r.R3(0.05 * d75));
}

TEST(FloatingSymmetric, SeaWaterDeductsTheFreeSurfaces) {
  Calc r;
  FloatingInputs in = DefaultInputs();
  in[2] = 3.0;
  in[3] = 10.1;
  r.Go(in, 1);
  // B < L: the rooms group by (width, offset across): one group of 6 rooms of 4.375 x 4.5
  // at e = |5 - 2.6875| = 2.3125; io = 4.375^3 x 4.5 / 12 = 31.403, e^2 A = 105.282,
  // i = (31.403 + 105.282) x 6 = 820.110, I = 1250 - 820.110 = 429.890.
  const double io = r.R3(4.375 * 4.375 * 4.375 * 4.5 / 12);
  const double e2A = r.R3(2.3125 * 2.3125 * (4.375 * 4.5));
  const double i = r.R3((io + e2A) * 6);
  EXPECT_DOUBLE_EQ(io, 31.403);
  EXPECT_DOUBLE_EQ(e2A, 105.282);
  EXPECT_DOUBLE_EQ(i, 820.110);
  EXPECT_DOUBLE_EQ(r.after[2], 9.358);  // (10597.512 + 3579.188) / 1515
  EXPECT_DOUBLE_EQ(r.after[0], 0.570);
  EXPECT_DOUBLE_EQ(r.after[1], 0.468);
  // The page's free-surface rows: one group, its io, e and e^2 A, and the sum.
  const int at = FindLine(r.page, "$R  11");
  ASSERT_GE(at, 0);
  EXPECT_EQ(r.page[static_cast<std::size_t>(at) + 1], "$0  VXM_FU20.PFM");
  EXPECT_GE(FindLine(r.page, "04     429.890", at), 0);
  EXPECT_GE(FindLine(r.page, "05     820.110", at), 0);
  const int heads = FindLine(r.page, "$0  VXM_FU21.PFM", at);
  ASSERT_GE(heads, 0);
  EXPECT_EQ(std::vector<std::string>(r.page.begin() + heads + 1, r.page.begin() + heads + 8),
            (std::vector<std::string>{"01    L  ", "02    B  ", "03   数", "04    i   ",
                                      "05    io  ", "06    e  ", "07    e$U2$ZA  "}));
  // B < L: the length along first.
  const int row = FindLine(r.page, "01   4.500", at);
  ASSERT_GE(row, 0);
  const std::vector<std::string> rows(r.page.begin() + row, r.page.begin() + row + 7);
  EXPECT_EQ(rows, (std::vector<std::string>{"01   4.500", "02   4.375", "03    6", "04   820.110",
                                            "05    31.403", "06     2.313", "07   105.282"}));
  EXPECT_GE(FindLine(r.page, "00         ※ i = io + e$U2$ZA"), 0);
}

TEST(FloatingSymmetric, StableBeforeFillingLeavesTheOutputsAfterAlone) {
  Calc r;
  // A wide low caisson: B 20, L 15, H 6 floats stable with its body alone.
  auto& c = r.m->Blocks[0].Caisson;
  c.HeightDims[0] = 6.0;
  c.WidthDims[0] = 20.0;
  c.CellWidths[0] = c.CellWidths[1] = 9.375;
  floating_test::Rebuild(*r.m);
  r.Go(DefaultInputs());
  EXPECT_EQ(r.result.status, 0);
  EXPECT_GT(r.before[0], r.before[1]);
  EXPECT_EQ(r.after[0], -99);
  EXPECT_EQ(FindLine(r.page, "00  不安定であるため、安定材を投入する。"), -1);
}

TEST(FloatingSymmetric, SearchBoundEndsUnsuccessfulWithTheLastEvaluation) {
  Calc r;
  // A featherweight stabiliser never stabilises: the search stops when the next
  // thickness would rise above H - ts = 11.5 and reports the last evaluated one.
  FloatingInputs in = DefaultInputs();
  in[3] = 0.001;
  in[5] = 0.5;
  r.Go(in);
  EXPECT_EQ(r.result.status, 1);
  EXPECT_DOUBLE_EQ(r.after[8], 11.5);
  // 11.5 m of a 0.001 kN/m3 fill weighs 1.4 kN: GM stays that of the body alone
  // (-0.542 <= 0.05 d = 0.350, the dialog test's upper row). The box says what was not
  // reached, with the values the lower row shows, and where the search stopped.
  EXPECT_NEAR(r.after[0], -0.542, 0.002);
  EXPECT_NEAR(r.after[1], 0.350, 0.001);
  EXPECT_EQ(r.result.message, std::string(kSearchFailed) + "\r\nGM = " +
                                  vb::Format(r.after[0], "0.000") + "m が 0.05d = " +
                                  vb::Format(r.after[1], "0.000") +
                                  "m 以下です。\r\n安定材１・２の厚さ（11.500m、0.000m）が隔室高さ "
                                  "H－ts = 11.500m に達しました。");
  EXPECT_GE(FindLine(r.page, "$0                  M_FU001.PZK"), 0);
}

TEST(FloatingSymmetric, HeelAngle) {
  EXPECT_DOUBLE_EQ(HeelAngle(5.1, 5.0, 0.0), std::acos(0.0));
  EXPECT_EQ(HeelAngle(5.0, 5.0, 0.0), 0.0);
  EXPECT_NEAR(HeelAngle(5.5, 5.0, 0.5), std::atan(1.0), 1e-12);
}

TEST(FloatingSymmetric, UnusableCaissonsAreRefusedWithNothingWritten) {
  struct Case {
    const char* what;
    void (*change)(model::DesignModel&);
    const char* message;
  };
  const Case cases[] = {
      {"not a caisson", [](model::DesignModel& m) { m.Blocks[0].TypeCode = model::kBlockCellular; },
       "ブロックA はケーソンではありません。"},
      {"footing type 8", [](model::DesignModel& m) { m.Blocks[0].Caisson.FootingType = 8; },
       "ケーソンA のフーチング形状が 1～7 の範囲にありません。"},
      {"eleven rooms along", [](model::DesignModel& m) { m.Blocks[0].Caisson.CellsAlong = 11; },
       "ケーソンA の隔室数が 1～10 の範囲にありません。"},
      {"no rooms across", [](model::DesignModel& m) { m.Blocks[0].Caisson.CellsAcross = 0; },
       "ケーソンA の隔室数が 1～10 の範囲にありません。"},
      {"room width 0", [](model::DesignModel& m) { m.Blocks[0].Caisson.CellWidths[1] = 0; },
       "ケーソンA の隔室幅（法線直角方向）が 0 以下です。"},
      {"room length 0", [](model::DesignModel& m) { m.Blocks[0].Caisson.CellLengths[2] = -1; },
       "ケーソンA の隔室長（法線方向）が 0 以下です。"},
      {"L 0", [](model::DesignModel& m) { m.Blocks[0].Caisson.LengthDims[0] = 0; },
       "ケーソンA の幅 B・長さ L・高さ H が 0 以下です。"},
      {"water 0", [](model::DesignModel& m) { m.WaterUnitWeight = 0; },
       "水の単位体積重量が 0 以下のため浮遊時の計算ができません。"},
      {"haunches fill the rooms",
       [](model::DesignModel& m) { m.Blocks[0].Caisson.HaunchDims[0] = 4.375 / 2; },
       "ケーソンA の隔室幅の合計がハンチ幅の 2 倍の合計と等しく、重心位置が求められません。"},
      {"band openings closed",
       [](model::DesignModel& m) {
         auto& c = m.Blocks[0].Caisson;
         c.HasHeadBand = 1;
         c.HeadBandHeight = 0.5;
         c.HeadBandWallThickness = c.HeadBandPartitionThickness = 2.2;
       },
       "ケーソンA の鉢巻き部の開口幅の合計が 0 以下です。"},
      {"ten distinct widths",
       [](model::DesignModel& m) {
         auto& c = m.Blocks[0].Caisson;
         c.CellsAcross = 10;
         for (int i = 0; i < 10; ++i) c.CellWidths[static_cast<std::size_t>(i)] = 0.5 + 0.01 * i;
       },
       "ケーソンA の隔室寸法の種類が 9 を超えます。"},
      {"25 width-length groups",
       [](model::DesignModel& m) {
         auto& c = m.Blocks[0].Caisson;
         c.CellsAcross = c.CellsAlong = 5;
         for (int i = 0; i < 5; ++i) {
           c.CellWidths[static_cast<std::size_t>(i)] = 1.5 + 0.1 * i;
           c.CellLengths[static_cast<std::size_t>(i)] = 2.5 + 0.1 * i;
         }
       },
       "ケーソンA の隔室寸法の組合せが 21 を超えます。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Calc r;
    k.change(*r.m);
    EXPECT_EQ(CheckFloatingCaisson(*r.m, 0, 0, true), k.message);
    r.Go(DefaultInputs());
    EXPECT_EQ(r.result.status, -1);
    EXPECT_EQ(r.result.message, k.message);
    EXPECT_TRUE(r.page.empty());
    EXPECT_FALSE(fs::exists(r.folder.path() / "M_FU000.PZK"));
    EXPECT_EQ(r.before[0], -99);
  }
}

TEST(FloatingSymmetric, SeaWaterGroupLimitAndNoDisplacement) {
  {
    // Ten rooms of 0.675 across (B < L: five offsets across) and five lengths along:
    // one width group x five lengths fits the fill layer, but the free surfaces pair
    // 5 x 5 = 25 groups of (size, offset).
    Calc r;
    auto& c = r.m->Blocks[0].Caisson;
    c.CellsAcross = 10;
    c.CellsAlong = 5;
    for (int i = 0; i < 10; ++i) c.CellWidths[static_cast<std::size_t>(i)] = 0.675;
    const double lengths[] = {2.4, 2.5, 2.6, 2.7, 2.8};
    for (int j = 0; j < 5; ++j) c.CellLengths[static_cast<std::size_t>(j)] = lengths[j];
    EXPECT_EQ(CheckFloatingCaisson(*r.m, 0, 0, true), "");
    EXPECT_EQ(CheckFloatingCaisson(*r.m, 0, 1, true), "ケーソンA の海水注入隔室の組合せが 21 を超えます。");
  }
  {
    // A body without weight floats on nothing: V = 0, refused before GM.
    Calc r;
    r.m->Blocks[0].Caisson.UnitWeights[0] = 0;
    r.Go(DefaultInputs());
    EXPECT_EQ(r.result.status, -1);
    EXPECT_EQ(r.result.message, kNoDisplacement);
    EXPECT_TRUE(r.page.empty());
  }
}

}  // namespace
