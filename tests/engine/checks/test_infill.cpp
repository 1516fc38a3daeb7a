// The infill pull-out check against hand calculations of the closed forms: earth pressure
// p = γ·h·K growing over one cell width and constant below, P = Σ (p1 + p2)/2·h,
// F = P·f, Mf = F·Σ arm, and the three checks of the overturning moments.
#include <gtest/gtest.h>

#include <cmath>

#include "checks_test_util.h"
#include "engine_body/wall_pieces.h"
#include "engine_checks/infill.h"
#include "engine_checks/stability.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using checks_test::hand_point;
using engine::eng;

// One cellular block at slot `slot`: walls 0.5, `cells` cells of 4.0 m, no footing,
// one infill row of the block's height with pull-out switch 1 (wet 18, submerged 10).
void cellular(int slot, double x, double y, double height, int cells = 1) {
  auto& b = eng.block[slot];
  b.type = 3;
  auto& c = b.caisson;
  c.footing_kind = 5;
  c.place_x = x;
  c.place_y = y;
  c.height = height;
  c.side_wall_across = 0.5;
  c.partition_across = 0.5;
  c.cells_across = cells;
  for (int i = 0; i < cells; ++i) c.cell_across[i] = 4.0;
  c.fill_count = 1;
  c.fill_thickness[0][0] = height;
  c.fill_wet[0] = 18.0;
  c.fill_submerged[0] = 10.0;
  c.fill_pullout[0] = 1;
  eng.check_point[0].related[slot] = 1;
}

class InfillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::clear_weight_sums();
    for (auto& c : engine::stability_cases) c = engine::StabilityCase{};
    for (auto& row : eng.psf.f) row.fill(1.0);
    eng.cellular = {};
    eng.cellular.cp_sw = 1;
    eng.cellular.cp_k = 0.6;
    eng.cellular.cp_f = 0.7;
    eng.cellular.cp_sf = {1.2, 1.1, 1.2, 1.0};
    for (int s = 0; s < 4; ++s) eng.h30.pullout[s] = {1.0, 1.0, 1.2};
    eng.cases.case_on[0][0] = 1;
    eng.tide[0].rwl = -10.0;  // dry
    eng.check_point_count = 1;
    eng.check_point[0].state = 0;
    cellular(0, 0.0, 0.0, 6.0);
    engine::stability_cases[0].variants[0] = 1;
  }
  // The moments of the wall about x = 0: walls 2 × 0.5 × 6 × 24 at 0.25 and 4.75 (360),
  // infill 4 × 6 × 18 at 2.5 (1080); overturning moment mh.
  void moments(int group, int set, double mv, double mv_no_infill, double mh) {
    auto& s = engine::stability_cases[0].sums[0];
    for (int v = 0; v < 2; ++v) {
      s.moment_v[group][v] = mv;
      s.moment_h[group][v] = mh;
    }
    hand_point(engine::tide_weights[0].weight[set]).sum_mom_x2 = mv;
    hand_point(engine::tide_weights[0].weight_no_infill[set]).sum_mom_x2 = mv_no_infill;
  }
  const engine::InfillPoint& point() const { return engine::infill_cases[0].points[0]; }
};

TEST_F(InfillTest, HandCaseOfOneCell) {
  moments(0, 0, 1440.0, 360.0, 500.0);
  moments(2, 2, 1440.0, 360.0, 500.0);
  ASSERT_EQ(engine::run_infill(), 0);
  const auto& pt = point();
  ASSERT_EQ(pt.computed, 1);
  EXPECT_EQ(engine::infill_cases[0].computed, 1);
  EXPECT_EQ(pt.level_count, 2);
  EXPECT_DOUBLE_EQ(pt.level[0], 6.0);
  // p = 4.0 × 18 × 0.6 = 43.2 from one cell width down, constant below.
  ASSERT_EQ(pt.pressure.count, 3);
  EXPECT_DOUBLE_EQ(pt.pressure.level[1], 2.0);
  EXPECT_EQ(pt.pressure.kind[1], engine::kInfillGrowing);
  EXPECT_EQ(pt.pressure.kind[2], engine::kInfillConstant);
  EXPECT_NEAR(pt.pressure.p[1], 43.2, 1e-9);
  EXPECT_NEAR(pt.pressure.p[2], 43.2, 1e-9);
  // P = 43.2 / 2 × 4 + 43.2 × 2 = 86.4 + 86.4; F = 0.7 P; arms 0.5 and 4.5.
  EXPECT_NEAR(pt.parts[0].p, 172.8, 1e-9);
  EXPECT_NEAR(pt.parts[0].f, 120.96, 1e-9);
  ASSERT_EQ(pt.parts[0].face_count, 2);
  EXPECT_DOUBLE_EQ(pt.parts[0].arm[0], 0.5);
  EXPECT_DOUBLE_EQ(pt.parts[0].arm[1], 4.5);
  EXPECT_NEAR(pt.sum_mf, 604.8, 1e-9);
  // Wt = 1440 − (1440 − 360) = 360; F = (360 + 604.8) / 500 = 1.9296 → 1.929 (down).
  EXPECT_NEAR(pt.wt[0][0], 360.0, 1e-9);
  EXPECT_NEAR(pt.sf[0], 1.929, 1e-9);
  EXPECT_TRUE(engine::infill_sf_ok(pt, 0));
  // Safety-factor method: γa 1, H19 ratio = (360 + 604.8) / 500 → 1.929.
  EXPECT_NEAR(pt.h19_ratio[0], 1.929, 1e-9);
  // H30: Rd = 964.8, Sd = 500, m·Sd/Rd = 1.2 × 500 / 964.8 = 0.62189 → 0.622 (up).
  EXPECT_NEAR(pt.rd[0], 964.8, 1e-9);
  EXPECT_NEAR(pt.h30_ratio[0], 0.622, 1e-9);
  EXPECT_TRUE(engine::infill_h30_ok(pt, 0));
}

TEST_F(InfillTest, H19FactorsOfTheOverturningColumn) {
  eng.cond.PartialFactorMethod = 1;
  eng.psf.f[9][2] = 0.9;   // γSAND, situation 0 overturning
  eng.psf.f[11][2] = 1.1;  // γa
  moments(0, 0, 1440.0, 360.0, 500.0);
  moments(2, 2, 1300.0, 330.0, 520.0);
  ASSERT_EQ(engine::run_infill(), 0);
  const auto& pt = point();
  // Mfd = 0.9 × 604.8 = 544.32; resistance = (1300 − 970) + 544.32 = 874.32;
  // γa·Ph = 1.1 × 520 = 572; ratio 874.32 / 572 = 1.52853 → 1.528.
  EXPECT_NEAR(pt.mfd, 544.32, 1e-9);
  EXPECT_NEAR(pt.h19_resist[0], 874.32, 1e-9);
  EXPECT_NEAR(pt.h19_design_action[0], 572.0, 1e-9);
  EXPECT_NEAR(pt.h19_ratio[0], 1.528, 1e-9);
  // The H30 slot keeps the characteristic values and ΣMf without γMf.
  EXPECT_NEAR(pt.rd[0], 964.8, 1e-9);
}

TEST_F(InfillTest, PressureLevels) {
  struct Row {
    const char* what;
    std::vector<double> levels, widths;
    double water;
    std::vector<double> dl, p;
  };
  const Row rows[] = {
      // 2 m column: the pressure grows over the whole column, 2 × 18 × 0.6.
      {"column shorter than a cell", {6.0, 4.0}, {4.0}, -10.0, {6.0, 4.0}, {0.0, 21.6}},
      // Upper cell 2 (γ 18), lower 3 (γ 20): constant for 2 m below the joint, then growing
      // for 1 m by 20 × 0.6.
      {"wider lower cell", {10.0, 6.0, 0.0}, {2.0, 3.0}, -10.0,
       {10.0, 8.0, 6.0, 4.0, 3.0, 0.0}, {0.0, 21.6, 21.6, 21.6, 33.6, 33.6}},
      // R.W.L. on the level at 2.0: a zero interval, the intensities unchanged.
      {"water on a level", {6.0, 0.0}, {4.0}, 2.0, {6.0, 2.0, 2.0, 0.0}, {0.0, 43.2, 43.2, 43.2}},
      // R.W.L. above the top: every interval submerged, 4 × 10 × 0.6.
      {"water above the top", {6.0, 0.0}, {4.0}, 7.0, {6.0, 2.0, 0.0}, {0.0, 24.0, 24.0}},
      // R.W.L. at 4.0: 2 m wet (21.6), 2 m submerged (+12.0).
      {"water inside", {6.0, 0.0}, {4.0}, 4.0, {6.0, 4.0, 2.0, 0.0}, {0.0, 21.6, 33.6, 33.6}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    engine::InfillPoint col;
    col.level_count = static_cast<int>(row.levels.size());
    for (std::size_t i = 0; i < row.levels.size(); ++i) col.level[i] = row.levels[i];
    for (std::size_t i = 0; i < row.widths.size(); ++i) {
      col.cell_width[i] = row.widths[i];
      col.wet[i] = i == 0 ? 18.0 : 20.0;
      col.submerged[i] = 10.0;
    }
    engine::InfillPressureList list;
    engine::build_pressure_levels(col, list, row.water, 0.0, 0.6);
    ASSERT_EQ(list.count, static_cast<int>(row.dl.size()));
    for (int k = 0; k < list.count; ++k) {
      EXPECT_NEAR(list.level[k], row.dl[k], 1e-9) << k;
      EXPECT_NEAR(list.p[k], row.p[k], 1e-9) << k;
    }
  }
}

TEST_F(InfillTest, SurchargeTerms) {
  // ω 5; a layer 8-6 split by the R.W.L. at 7 (γ 18 above, 10 below); a row of the top
  // block with switch 2 above the pulled-out row: 6.0 high block, rows 1.0 (switch 2, from
  // 6 to 5, under water) and 5.0 (switch 1): q = 5 + 1 × 18 + 1 × 10 + 1 × 10 = 43.
  eng.cellular.cp_surcharge = 5.0;
  eng.cellular.cp_load_count = 1;
  eng.cellular.cp_from[0] = 8.0;
  eng.cellular.cp_to[0] = 6.0;
  eng.cellular.cp_gamma[0] = 18.0;
  eng.cellular.cp_gamma_sub[0] = 10.0;
  auto& c = eng.block[0].caisson;
  c.fill_count = 2;
  c.fill_thickness[0][0] = 1.0;
  c.fill_thickness[1][0] = 5.0;
  c.fill_wet[1] = c.fill_wet[0] = 18.0;
  c.fill_submerged[1] = 10.0;
  c.fill_pullout[0] = 2;
  c.fill_pullout[1] = 1;
  engine::InfillPoint pt;
  engine::infill_surcharge(0, pt, 7.0);
  ASSERT_EQ(pt.term_count, 3);
  EXPECT_DOUBLE_EQ(pt.term_thickness[0], 1.0);
  EXPECT_DOUBLE_EQ(pt.term_gamma[1], 10.0);
  EXPECT_DOUBLE_EQ(pt.q, 43.0);
  // The column starts at the top of the pulled-out row (5.0).
  engine::infill_column(0, 0, pt);
  EXPECT_DOUBLE_EQ(pt.level[0], 5.0);
  EXPECT_EQ(engine::classify_layer(7.0, 6.0, 7.0), 2);
  EXPECT_EQ(engine::classify_layer(8.0, 7.0, 7.0), 0);
}

TEST_F(InfillTest, StackedBlocksShareTheColumn) {
  // A second block of 4.0 m on top: two parts, the lower one owning the levels below 6.
  cellular(1, 0.0, 6.0, 4.0);
  moments(0, 0, 1440.0, 360.0, 500.0);
  ASSERT_EQ(engine::run_infill(), 0);
  const auto& pt = point();
  ASSERT_EQ(pt.block_count, 2);
  EXPECT_EQ(pt.blocks[0], 1);
  EXPECT_DOUBLE_EQ(pt.level[0], 10.0);
  // Levels 10, 6 (grows 4 × 18 × 0.6 = 43.2), 6 again (the joint, a zero interval), 2
  // (constant), 0; the joint's two levels belong to the upper block.
  ASSERT_EQ(pt.pressure.count, 5);
  EXPECT_DOUBLE_EQ(pt.pressure.level[2], 6.0);
  EXPECT_EQ(pt.pressure.owner[2], 0);
  EXPECT_EQ(pt.pressure.owner[3], 1);
  EXPECT_NEAR(pt.parts[0].p, 86.4, 1e-9);          // 43.2 / 2 × 4
  EXPECT_NEAR(pt.parts[1].p, 43.2 * 6.0, 1e-9);    // 43.2 × 6
}

TEST_F(InfillTest, JudgementsAtTheEdges) {
  struct Row {
    const char* what;
    double mv, mh;
    double sf, h30;
    bool sf_ok, h30_ok;
  };
  // Wt = mv − 1080; ΣMf = 604.8.
  const Row rows[] = {
      {"no overturning moment", 1440.0, 0.0, 0.0, 0.0, false, true},
      // F = (360 + 604.8) / 803.999… : Ph chosen so that F = Fs = 1.2 exactly.
      {"F equal to Fs", 1440.0, 804.0, 1.2, 0.0, true, true},
      // Rd = 1 × (−2000 + 604.8) < 0 against Sd 500: stored as 999.999, OUT.
      {"no resistance", -920.0, 500.0, -2.79, engine::kInfillNoResistanceRatio, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    moments(0, 0, row.mv, row.mv - 1080.0, row.mh);
    ASSERT_EQ(engine::run_infill(), 0);
    const auto& pt = point();
    EXPECT_NEAR(pt.sf[0], row.sf, 1e-9);
    if (row.h30 != 0.0) {
      EXPECT_NEAR(pt.h30_ratio[0], row.h30, 1e-9);
    }
    EXPECT_EQ(engine::infill_sf_ok(pt, 0), row.sf_ok);
    EXPECT_EQ(engine::infill_h30_ok(pt, 0), row.h30_ok);
  }
  // No resistance and no action: ratio 0, satisfied.
  moments(0, 0, -920.0, -2000.0, 0.0);
  engine::run_infill();
  EXPECT_EQ(point().h30_ratio[0], 0.0);
  EXPECT_TRUE(engine::infill_h30_ok(point(), 0));
}

TEST_F(InfillTest, SwitchedOffAndSkippedPoints) {
  eng.cellular.cp_sw = 0;
  EXPECT_EQ(engine::run_infill(), 1);
  EXPECT_EQ(engine::infill_cases[0].computed, 0);
  eng.cellular.cp_sw = 1;
  eng.check_point[0].pos_y = -1.0;  // no cellular block bottom on the plane
  EXPECT_EQ(engine::run_infill(), 0);
  EXPECT_EQ(engine::infill_cases[0].computed, 0);
}

TEST_F(InfillTest, StopsOfTheColumn) {
  struct Row {
    const char* what;
    void (*make)();
    const char* text;
    const char* title;
    bool mode_flg;
  };
  const Row rows[] = {
      {"offset block", [] { cellular(1, 1.0, 6.0, 4.0); }, "中詰め土圧計算不可能", "Warning",
       false},
      {"no pulled-out row", [] { eng.block[0].caisson.fill_pullout[0] = 0; },
       "中詰め抜け出しの検討\nブロックA : 抜出SW=1の中詰め材がありません。", "error", true},
      {"six cells", [] { cellular(0, 0.0, 0.0, 6.0, 6); },
       "中詰め抜け出しの検討\nブロックA : 横断方向のセル数が5を超えました。", "error", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetUp();
    row.make();
    plat::ScriptedMessageService boxes;
    plat::ScopedMessageService use(boxes);
    boxes.Expect(plat::Answer::OK);
    try {
      engine::run_infill();
      ADD_FAILURE() << "no stop";
    } catch (const engine::EngineStop& stop) {
      EXPECT_EQ(stop.write_mode_flg, row.mode_flg);
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, row.text);
    EXPECT_EQ(boxes.Shown()[0].title, row.title);
  }
}

}  // namespace
