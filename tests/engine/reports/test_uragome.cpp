// The page of the check with passive resistance (nnURAGOME.PDT) and its berm drawings
// (nnURAGOME.PZA): their lines against the page's stated line forms, from passive blocks
// filled by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_checks/stability.h"
#include "engine_control/block_points.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/check_reports.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;
using engine::PassiveResult;
using Lines = std::vector<std::string>;

constexpr const char* kPage = "16URAGOME.PDT";
constexpr const char* kDrawings = "16URAGOME.PZA";

class UragomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
    engine::point_label = "Sec.";
    engine::run_stamp = {26, 12, 19, 5, 0, 0};
    engine::pdt_header_name = "test";
    // The run's levels widen the drawings' range: none from a test before.
    engine::tide_any = {};
    engine::tide_trial_from = engine::tide_trial_to = 0.0;
    engine::crown_level_used = 0.0;
    engine::wall_bottom_level = 0.0;
    for (auto& sc : engine::stability_cases) sc.passive = engine::PassiveBlock{};
    const char* names[4] = {"永続状態", "レベル1地震時", "波浪時", "津波時"};
    for (int m = 0; m < 3; ++m)
      for (int s = 0; s < 4; ++s) eng.situation_names.name[m][s].sit_heading = names[s];
    const char* tides[4] = {"L.W.L.", "H.W.L.", "任意A", "任意B"};
    for (int t = 0; t < 4; ++t) {
      eng.tide[t].tide_name = tides[t];
      eng.tide[t].tide_level = t == 1 ? 1.5 : 0.0;
    }
    eng.cond.friction_digits = 2;
    eng.check_point_count = 1;
    eng.check_point[0].state = 0;
    eng.check_point[0].pos_y = -10.0;
    eng.check_point[0].pp_k = 0.1;
    eng.check_point[0].related[0] = 1;
    // The wall: a rectangle 10 m wide from -10.0 to +2.0.
    auto& b = eng.block[0];
    b.type = 1;
    b.polygon.point_count = 4;
    const double xs[4] = {-10.0, 0.0, 0.0, -10.0}, ys[4] = {-10.0, -10.0, 2.0, 2.0};
    for (int i = 0; i < 4; ++i) {
      b.polygon.point_x[10 + i] = xs[i];
      b.polygon.point_y[10 + i] = ys[i];
    }
  }
  void TearDown() override {
    for (auto& sc : engine::stability_cases) sc.passive = engine::PassiveBlock{};
    engine::reset_engine_tables();
  }

  // The hand case of the backfill-resistance formula (φ 30°, δ 15°, H 3, B 10, b 4).
  static PassiveResult hand() {
    PassiveResult r;
    r.kind = engine::kPassiveFormula;
    r.friction_angle = 30.0;
    r.wall_friction = -15.0;
    r.cot_zeta = 2.652891;
    r.tan_zeta = 0.377;
    r.height = 3.0;
    r.bottom_width = 10.0;
    r.crown_width = 4.0;
    r.reach = 5.701;
    r.kp = 4.977;
    r.used_weight = 10.0;
    r.wet_weight = 18.0;
    r.submerged_weight = 10.0;
    r.pp = 223.965;
    r.pp_reduced = 192.379;
    r.resistance = 185.824;
    r.lever = 1.0;
    r.moment = 185.824;
    r.friction = 0.6;
    r.wall_v = {1000.0, 1100.0};
    r.wall_h = {400.0, 400.0};
    r.wall_mv = {5000.0, 5000.0};
    r.wall_mh = {2000.0, 2000.0};
    r.fs = {1.964, 2.114};
    r.fo = {2.592, 2.592};
    r.fs_required = {2.0, 2.0};
    r.fo_required = {1.2, 1.2};
    r.fs_judge = {1, 0};
    r.fo_judge = {0, 0};
    return r;
  }

  void put(int t, int s, int p, const PassiveResult& r) {
    eng.cases.case_on[t][s] = 1;
    auto& block = engine::stability_cases[4 * t + s].passive;
    block.passive_on = 1;
    block.point[p] = r;
  }

  static Lines lines(const char* file) { return test_support::ReadLines(file); }
  static bool has(const Lines& l, const std::string& text) {
    return std::find(l.begin(), l.end(), text) != l.end();
  }
  static std::ptrdiff_t at(const Lines& l, const std::string& text) {
    return std::find(l.begin(), l.end(), text) - l.begin();
  }

  test_support::WorkingScratchFolder folder;
};

// Mode 1, one case and point, one variant: the page's lines in their order.
TEST_F(UragomeTest, ComputedPointWithFiguresAndTheCutWedge) {
  put(0, 0, 0, hand());
  ASSERT_EQ(engine::uragome_pdt(), 0);
  const Lines expected = {
      "裏込抵抗の検討",
      "  26  12  19   5   0   0        test",
      "$M0 受働土圧を考慮した照査",
      "$1  1行.PFM",
      "$0  VXB_ZN00.PFM",
      "$0                  VXB_ZN00.PZK",
      "$0  VXB_ZN04.PFM    VXB_ZN04.PZK",
      "$M1 永続状態",
      "$1  1行.PFM",
      "$M2 L.W.L.時 +0.000m",
      "$0  1行.PFM",
      "$0  2行.PFM",
      "00   a点 < -10.000m 面 >",
      "$2  VXB_ZN06.PFM    VXB_ZN06.PZK",
      "00  30.00",
      "01  -15.00",
      "02   0.000",
      "03    2.653",
      "04  10.000",
      "05   4.000",
      "06   3.000",
      "07  0.377",
      "08   5.701",
      "09    4.977",
      "10  10.000",
      "11   223.965",
      "12   192.379",
      "13   185.824",
      "14   1.000",
      "15   185.824",
      "17  (-15.0)",
      "$0  VXB_ZN02.PFM",
      "00    1000.000",
      "01     400.000",
      "02   0.60",
      "03    1.964",
      "04  2.000",
      "13   185.824",
      "05  OUT",
      "06  ＜ ",
      "07      5000.000",
      "08      2000.000",
      "09    2.592",
      "10  1.200",
      "14   185.824",
      "11  OK ",
      "12  ≧ ",
      "$0                  ZAN000.PZK",
      "$E",
  };
  EXPECT_EQ(lines(kPage), expected);
}

// The conversion and θ' lines, the full wedge's template, both variants with their lines.
TEST_F(UragomeTest, ConversionSeismicAngleFullWedgeAndBothVariants) {
  eng.cond.stability_with_wall_surcharge = 1;
  PassiveResult r = hand();
  r.converted = 1;
  r.h_above = 1.0;
  r.h_below = 2.0;
  r.height = 3.8;
  r.seismic_angle = std::atan(0.1);
  r.full_wedge = 1;
  r.wall_friction = 0.0;
  put(0, 1, 0, r);
  engine::uragome_pdt();
  const Lines l = lines(kPage);
  EXPECT_TRUE(has(l, "$M1 レベル1地震時"));
  EXPECT_TRUE(has(l, "$M2 L.W.L.時 +0.000m  壁体上の上載荷重を鉛直力として考慮しない場合"));
  EXPECT_TRUE(has(l, "$M2 L.W.L.時 +0.000m  壁体上の上載荷重を鉛直力として考慮する場合"));
  EXPECT_TRUE(
      has(l, "00    水上部の高さはγ/γ'で換算する h = 2.000 + 1.000×18.000/10.000 = 3.800 (m)"));
  // θ = atan 0.1 = 5.711°
  EXPECT_TRUE(has(l, "00    θ' = tan$U-1$Zk' = tan$U-1$Z(0.100) =  5.711 (度)"));
  EXPECT_TRUE(has(l, "$2  VXB_ZN07.PFM    VXB_ZN06.PZK"));
  EXPECT_TRUE(has(l, "17    0.00 "));
  // The second block opens a new page; variant 1 is OK: ≧.
  EXPECT_TRUE(has(l, "$1  1行.PFM"));
  EXPECT_EQ(std::count(l.begin(), l.end(), "$0                  ZAN010.PZK"), 2);
  EXPECT_EQ(std::count(l.begin(), l.end(), "05  OK "), 1);
  EXPECT_EQ(std::count(l.begin(), l.end(), "00    1100.000"), 1);
}

// Mode 2: no figures, R and Rm per point, no drawing; the skipped check without a
// horizontal force; a situation on only for the fourth tide level.
TEST_F(UragomeTest, UsersValuesAndSkippedCheck) {
  PassiveResult r;
  r.kind = engine::kPassiveUser;
  r.resistance = 100.0;
  r.moment = 250.0;
  r.fs_judge = {2, 2};
  r.fo_judge = {2, 2};
  put(3, 2, 0, r);
  engine::uragome_pdt();
  const Lines expected = {
      "裏込抵抗の検討",
      "  26  12  19   5   0   0        test",
      "$M0 受働土圧を考慮した照査",
      "$1  1行.PFM",
      "$M1 波浪時",
      "$0  1行.PFM",
      "$M2 任意B時 +0.000m",
      "$0  1行.PFM",
      "$R  15",
      "$0  5行.PFM",
      "01   a点 < -10.000m 面 >",
      "03     R  =  100.000 (kN/m)",
      "04     Rm =  250.000 (kN・m/m)",
      "$0  2行.PFM",
      "01     水平力が作用しないので検討を省略する",
      "$0  1行.PFM",
      "$E",
  };
  EXPECT_EQ(lines(kPage), expected);
  ASSERT_TRUE(std::filesystem::exists(kDrawings));
  EXPECT_TRUE(lines(kDrawings).empty());
}

TEST_F(UragomeTest, NothingWithoutPassiveResistance) {
  eng.cases.case_on[0][0] = 1;
  EXPECT_EQ(engine::uragome_pdt(), 0);
  EXPECT_FALSE(std::filesystem::exists(kPage));
  EXPECT_FALSE(std::filesystem::exists(kDrawings));
}

// The drawing of the cut wedge: its name and head, the plane and the level line back to
// the wall (lines 1 3 at the same height), the angle mark, Pp' with Pp; the full wedge
// drawn to the crown with "%1.3f(d3=%1.3f)".
TEST_F(UragomeTest, BermDrawings) {
  put(0, 0, 0, hand());
  PassiveResult full = hand();
  full.full_wedge = 1;
  put(1, 0, 0, full);
  engine::uragome_pdt();
  const Lines l = lines(kDrawings);
  // Range: blocks -10.0 to +2.0 (the tide levels lie inside), W 10:
  // s = min(2500 / 10, 1400 / 12) = 116.67; Yb = 1400 + 200, head (1600 + 100) / 100.
  const auto first = at(l, "ZAN000.PZK");
  ASSERT_LT(first, static_cast<std::ptrdiff_t>(l.size()));
  EXPECT_EQ(l[first + 1], "46  17");
  ASSERT_TRUE(has(l, "ZAN040.PZK"));
  // Cut wedge: ye = 1600 − trunc(5.701 · 0.377 · 116.67) = 1600 − 250 = 1350,
  // xe = 1400 + trunc(5.701 · 116.67) = 1400 + 665.
  EXPECT_TRUE(has(l, "L 1400 1600 2065 1350 1 3"));
  EXPECT_TRUE(has(l, "L 2065 1350 1400 1350 1 3"));
  EXPECT_TRUE(has(l, "d3 = 5.701"));
  EXPECT_TRUE(has(l, "Pp'= 192.379(223.965)"));
  // ζ = atan 0.377 = 20.656°; the mark ends at (1400 + trunc(100 cos ζ), 1600 − trunc(100 sin ζ)).
  EXPECT_TRUE(has(l, "θ= 20.656ﾟ"));
  EXPECT_TRUE(has(l, "P 1500 1600 1400 1600 1493 1565 2"));
  // Full wedge: to the crown at H / tan ζ = 3 / 0.377 = 7.958.
  EXPECT_TRUE(has(l, "7.958(d3=5.701)"));
  EXPECT_TRUE(has(l, "Pp = 192.379"));
  EXPECT_EQ(std::count(l.begin(), l.end(), "$E"), 2);
}

// The dimensions: ticks, the dimension record beyond 150 units (else a line), the text
// centred by its CP932 length, at least 50 units in, below or above.
TEST_F(UragomeTest, BermDimensions) {
  {
    engine::DrawingWriter out;
    ASSERT_TRUE(out.Open("dim.PZK"));
    engine::berm_dimension(1400, 1640, 2566, 1640, "d1 = 10.000", out, true);
    engine::berm_dimension(1400, 1000, 1500, 1000, "d2 = 1.000", out, false);
    engine::berm_dimension_v(1240, 1600, 1240, 1250, "h1 = 3.000", out);
    out.Close();
  }
  const Lines expected = {
      "L 1400 1625 1400 1655 0 3",
      "L 2566 1625 2566 1655 0 3",
      "Y 1400 1640 2566 1640 50 30 2",
      // x = 1400 + (1166 − 25·11) / 2 = 1845
      "K 1845 1700   50   50 0 2",
      "d1 = 10.000",
      "L 1400  985 1400 1015 0 3",
      "L 1500  985 1500 1015 0 3",
      "L 1400 1000 1500 1000 0 3",
      // 1400 + (100 − 250) / 2 = 1325, raised to 1450
      "K 1450  990   50   50 0 2",
      "d2 = 1.000",
      "L 1225 1600 1255 1600 0 3",
      "L 1225 1250 1255 1250 0 3",
      "Y 1240 1600 1240 1250 50 30 2",
      // y = 1600 − (350 − 250) / 2 = 1550
      "K 1230 1550   50   50 90 2",
      "h1 = 3.000",
  };
  EXPECT_EQ(lines("dim.PZK"), expected);
}

}  // namespace
