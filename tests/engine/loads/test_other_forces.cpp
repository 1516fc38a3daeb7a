// Other external forces: which rows enter the vertical and horizontal lists of a check
// point, their arms, moments and design values, against hand calculations.
#include <gtest/gtest.h>

#include <vector>

#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "engine_loads/other_forces.h"

namespace {

using engine::eng;

class OtherForcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    for (int i = 0; i < 16; ++i) engine::case_order_other[i] = i;
    eng.cases.case_on[0][0] = 1;
    auto& cp = eng.check_point[0];
    cp.state = 0;
    cp.pos_x = 0.0;
    cp.pos_y = -10.0;
    eng.check_point_count = 1;
  }
  void TearDown() override { engine::reset_engine_tables(); }

  engine::OtherForceRow& row(int r, double v, double h, double x, double y) {
    auto& rw = eng.other_force.row[0][r];
    rw.of_name = "係船柱";
    rw.of_v = v;
    rw.of_h = h;
    rw.of_x = x;
    rw.of_y = y;
    rw.of_factor = {1.0, 1.0, 1.0, 1.0, 1.0};
    rw.of_points[0] = 1;
    eng.other_force.of_count[0] = std::max(eng.other_force.of_count[0], r + 1);
    return rw;
  }
  const engine::OtherForcePoint& p0() { return engine::other_force_cases[0].points[0]; }
};

// V 100 at X 3.0 and H 20 at Y -6.0 on the check point (0.0, -10.0), factors 1.0, 1.1,
// 1.2, 1.0, 0.9: x = 3 - 0 = 3.000, Vk·x = 300.000; y = -6 + 10 = 4.000, Hk·y = 80.000;
// group 1: Vd = 100 × 1.1 = 110.000, Vd·x = 300 × 1.1 = 330.000;
// group 2: Hd = 20 × 1.2 = 24.000, Hd·y = 80 × 1.2 = 96.000.
TEST_F(OtherForcesTest, HandCalculation) {
  row(0, 100.0, 20.0, 3.0, -6.0).of_factor = {1.0, 1.1, 1.2, 1.0, 0.9};
  ASSERT_EQ(engine::calc_other_forces(), 0);
  const auto& p = p0();
  ASSERT_EQ(p.v_count, 1);
  ASSERT_EQ(p.h_count, 1);
  EXPECT_NEAR(p.v_arm[0], 3.0, 1e-9);
  EXPECT_NEAR(p.v_moment[0], 300.0, 1e-9);
  EXPECT_NEAR(p.h_arm[0], 4.0, 1e-9);
  EXPECT_NEAR(p.h_moment[0], 80.0, 1e-9);
  EXPECT_NEAR(p.v_design[0][1], 110.0, 1e-9);
  EXPECT_NEAR(p.v_sum_moment[1], 330.0, 1e-9);
  EXPECT_NEAR(p.h_sum[2], 24.0, 1e-9);
  EXPECT_NEAR(p.h_sum_moment[2], 96.0, 1e-9);
  EXPECT_NEAR(p.v_sum[4], 90.0, 1e-9);
  const auto& oc = engine::other_force_cases[0];
  EXPECT_EQ(oc.any_force, 1);
  EXPECT_EQ(oc.any_vertical, 1);
  EXPECT_EQ(oc.any_horizontal, 1);
}

struct RowCase {
  const char* what;
  double v, h, y;
  int given;
  double mv, mh;
  int v_count, h_count;
  double h_arm, v_moment, h_moment;
};

TEST_F(OtherForcesTest, WhichListsARowEnters) {
  const std::vector<RowCase> table = {
      {"V = H = 0", 0.0, 0.0, -6.0, 0, 0.0, 0.0, 0, 0, 0, 0, 0},
      {"V 0 with a given MV", 0.0, 0.0, -6.0, 1, 12.5, 0.0, 1, 0, 0, 12.5, 0},
      {"H 2 m below, computed: dropped", 0.0, 10.0, -12.0, 0, 0.0, 0.0, 0, 0, 0, 0, 0},
      {"H 2 m below, given: kept", 0.0, 10.0, -12.0, 1, 0.0, 7.0, 0, 1, -2.0, 0, 7.0},
      {"H at the level", 0.0, 10.0, -10.0, 0, 0.0, 0.0, 0, 1, 0.0, 0, 0.0},
  };
  for (const RowCase& tc : table) {
    SCOPED_TRACE(tc.what);
    auto& rw = row(0, tc.v, tc.h, 3.0, tc.y);
    rw.of_m_mode = tc.given;
    rw.of_mv = tc.mv;
    rw.of_mh = tc.mh;
    rw.of_factor = {1.0, 1.1, 1.2, 1.0, 0.9};
    engine::calc_other_forces();
    const auto& p = p0();
    ASSERT_EQ(p.v_count, tc.v_count);
    ASSERT_EQ(p.h_count, tc.h_count);
    EXPECT_EQ(engine::other_force_cases[0].any_force, tc.v_count + tc.h_count > 0 ? 1 : 0);
    if (p.v_count == 1) {
      EXPECT_EQ(p.v_force[0], tc.v);
      EXPECT_NEAR(p.v_moment[0], tc.v_moment, 1e-9);
      EXPECT_EQ(p.v_moment_given[0], tc.given);
      EXPECT_NEAR(p.v_design_moment[0][1], tc.v_moment * 1.1, 1e-9);  // 12.5 × 1.1
      EXPECT_EQ(p.v_design[0][1], 0.0);
    }
    if (p.h_count == 1) {
      EXPECT_NEAR(p.h_arm[0], tc.h_arm, 1e-9);
      EXPECT_NEAR(p.h_moment[0], tc.h_moment, 1e-9);
      EXPECT_NEAR(p.h_design_moment[0][2], tc.h_moment * 1.2, 1e-9);
    }
  }
}

// Two forces with their own factors: group 1 sums 10 × 1.5 + 20 × 1.0 = 35.000. A row
// switched off at the point, and a case that is off, add nothing. A 24-byte name keeps
// 21 bytes without splitting a character: ten two-byte characters (20 bytes).
TEST_F(OtherForcesTest, FactorsPerForceSwitchesAndNames) {
  row(0, 10.0, 0.0, 1.0, 0.0).of_factor = {1.0, 1.5, 1.0, 1.0, 1.0};
  row(1, 20.0, 0.0, 1.0, 0.0);
  row(2, 99.0, 0.0, 1.0, 0.0).of_points[0] = 0;
  eng.other_force.row[0][1].of_name = "あいうえおかきくけこさし";
  eng.other_force.of_count[4] = 1;
  eng.other_force.row[4][0] = eng.other_force.row[0][0];
  engine::calc_other_forces();
  const auto& p = p0();
  ASSERT_EQ(p.v_count, 2);
  EXPECT_NEAR(p.v_sum[1], 35.0, 1e-9);
  EXPECT_NEAR(p.v_sum[0], 30.0, 1e-9);
  EXPECT_EQ(p.v_name[1], "あいうえおかきくけこ");
  EXPECT_EQ(engine::other_force_cases[4].any_force, 0);  // case (1, 0) is off
  EXPECT_EQ(engine::other_force_cases[4].points[0].v_count, 0);
  EXPECT_EQ(p.v_factor[5][0], 1.0);  // an unused slot keeps factor 1.0
}

}  // namespace
