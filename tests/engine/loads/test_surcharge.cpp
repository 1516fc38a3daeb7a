// Surcharge on the wall: which strips act at a check point, the cut at the back face, the
// design values per value group and the load flags, against hand calculations.
#include <gtest/gtest.h>

#include <vector>

#include "engine_control/tables.h"
#include "engine_loads/earth_pressure.h"
#include "engine_loads/surcharge.h"

namespace {

using engine::eng;

struct Strip {
  double x1, y1, x2, y2, q;
};

class SurchargeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    for (auto& sc : engine::surcharge_cases) sc = engine::SurchargeCase{};
    for (auto& ep : engine::earth_cases) ep.ground_line = engine::GroundLineSet{};
    for (auto& row : eng.psf.f) row.fill(1.0);
  }
  void TearDown() override { engine::reset_engine_tables(); }

  // Check point k at (x, y) with the top of its back face at xb.
  void point(int k, double x, double y, double xb) {
    auto& cp = eng.check_point[k];
    cp.state = 0;
    cp.pos_x = x;
    cp.pos_y = y;
    cp.ep_count = 1;
    cp.ep_x[0] = xb;
    cp.ep_y[0] = 2.0;
    eng.check_point_count = std::max(eng.check_point_count, k + 1);
  }
  void strips(int c, const std::vector<Strip>& list) {
    auto& gl = engine::earth_cases[c].ground_line;
    gl = {};
    gl.count = static_cast<int>(list.size());
    for (const Strip& s : list) {
      gl.x1.push_back(s.x1);
      gl.y1.push_back(s.y1);
      gl.x2.push_back(s.x2);
      gl.y2.push_back(s.y2);
      gl.value.push_back(s.q);
    }
  }
  const engine::SurchargePointLoad& at(int c, int g, int k) {
    return engine::surcharge_cases[c].points[g][k];
  }
};

// Check point (0.0, -10.0), back face 8.0, one strip (2.0, +2.0)-(12.0, +2.0), q 10,
// level-1 earthquake, kh 0.15:
//   b = 8 - 2 = 6.000, Vk = 6 × 10 = 60.000, x = (8 + 2)/2 - 0 = 5.000, Vd·x = 300.000,
//   khd = 1.0 × 0.15 = 0.150, Hd = 60 × 0.15 = 9.000, y = (2 + 2)/2 + 10 = 12.000,
//   Hd·y = 108.000; group 1 with γq 1.2: Vd = 72.000, Vd·x = 360.000.
TEST_F(SurchargeTest, EarthquakeStripCutAtTheBackFace) {
  eng.cases.case_on[0][1] = 1;
  eng.cond.kh[2] = 0.15;
  eng.psf.f[15][5] = 1.2;  // sliding column of the earthquake situation
  point(0, 0.0, -10.0, 8.0);
  strips(1, {{2.0, 2.0, 12.0, 2.0, 10.0}});
  ASSERT_EQ(engine::run_surcharge(), 0);

  const auto& p = at(1, 0, 0);
  ASSERT_EQ(p.count, 1);
  EXPECT_NEAR(p.b[0], 6.0, 1e-9);
  EXPECT_NEAR(p.vk[0], 60.0, 1e-9);
  EXPECT_NEAR(p.vd[0], 60.0, 1e-9);
  EXPECT_NEAR(p.x[0], 5.0, 1e-9);
  EXPECT_NEAR(p.vd_x[0], 300.0, 1e-9);
  EXPECT_NEAR(p.khd, 0.15, 1e-9);
  EXPECT_NEAR(p.hd[0], 9.0, 1e-9);
  EXPECT_NEAR(p.y[0], 12.0, 1e-9);
  EXPECT_NEAR(p.hd_y[0], 108.0, 1e-9);
  EXPECT_NEAR(p.sum_hd_y, 108.0, 1e-9);

  const auto& s = at(1, 1, 0);
  EXPECT_NEAR(s.gamma_q, 1.2, 1e-9);
  EXPECT_NEAR(s.vd[0], 72.0, 1e-9);
  EXPECT_NEAR(s.vd_x[0], 360.0, 1e-9);
  EXPECT_NEAR(s.sum_vd, 72.0, 1e-9);
  EXPECT_NEAR(s.vk[0], 60.0, 1e-9);  // the characteristic force is the same in every group

  const auto& sc = engine::surcharge_cases[1];
  EXPECT_EQ(sc.any_load, 1);
  EXPECT_EQ(sc.point_has_load[0], 1);
  EXPECT_EQ(sc.factor_differs[1], 1);
  EXPECT_EQ(sc.factor_differs[0], 0);
  EXPECT_EQ(sc.kh_factor_differs[1], 0);
}

// Strips against a check point at X 3.0, level -5.0, back face 8.0 (persistent case).
struct StripCase {
  const char* what;
  std::vector<Strip> strips;
  int count;
  double b, x;  // of the first acting strip
};

TEST_F(SurchargeTest, WhichStripsActAndHowTheyAreCut) {
  const std::vector<StripCase> table = {
      {"no strips", {}, 0, 0, 0},
      {"q below 0.0001", {{4.0, 1.0, 6.0, 1.0, 0.00009}}, 0, 0, 0},
      {"starts at the back face", {{8.0, 1.0, 12.0, 1.0, 10.0}}, 0, 0, 0},
      {"ends seaward of X", {{0.0, 1.0, 2.9, 1.0, 10.0}}, 0, 0, 0},
      // b = 6 - 4 = 2, x = (6 + 4)/2 - 3 = 2
      {"whole strip on the wall", {{4.0, 1.0, 6.0, 1.0, 10.0}}, 1, 2.0, 2.0},
      // straddles X: b = 6 - 0 = 6, x = (6 + 0)/2 - 3 = 0
      {"straddles X, not cut there", {{0.0, 1.0, 6.0, 1.0, 10.0}}, 1, 6.0, 0.0},
      // b = 5 - (-2) = 7, x = (5 - 2)/2 - 3 = -1.5: a negative arm
      {"negative arm", {{-2.0, 1.0, 5.0, 1.0, 10.0}}, 1, 7.0, -1.5},
  };
  eng.cases.case_on[0][0] = 1;
  point(0, 3.0, -5.0, 8.0);
  for (const StripCase& tc : table) {
    SCOPED_TRACE(tc.what);
    strips(0, tc.strips);
    engine::run_surcharge();
    const auto& p = at(0, 0, 0);
    ASSERT_EQ(p.count, tc.count);
    EXPECT_EQ(engine::surcharge_cases[0].any_load, tc.count > 0 ? 1 : 0);
    EXPECT_EQ(engine::surcharge_cases[0].point_has_load[0], tc.count > 0 ? 1 : 0);
    if (tc.count == 0) {
      EXPECT_EQ(p.sum_vd, 0.0);
      continue;
    }
    EXPECT_NEAR(p.b[0], tc.b, 1e-9);
    EXPECT_NEAR(p.x[0], tc.x, 1e-9);
    EXPECT_EQ(p.hd[0], 0.0);  // persistent: no inertia force
  }
}

// A sloping strip (4, 0)-(10, 3) cut at Xb 8: ye = 0 + 3/6 × 4 = 2.000; earthquake kh 0.2
// with γPF 1.0, check point (3, -5): y = (2 + 0)/2 + 5 = 6.000, Vk = 4 × 5 = 20.000,
// Hd = 20 × 0.2 = 4.000, Hd·y = 24.000. A seaward strip (0, 0)-(2, 0) acts only at a point
// with smaller X: check point 1 at X 1.0 takes it (b 2, x = 1 - 1 = 0).
TEST_F(SurchargeTest, SlopingCutAndSeawardStrip) {
  eng.cases.case_on[2][1] = 1;
  eng.cond.kh[2] = 0.2;
  point(0, 3.0, -5.0, 8.0);
  point(1, 1.0, -5.0, 8.0);
  strips(9, {{0.0, 0.0, 2.0, 0.0, 5.0}, {4.0, 0.0, 10.0, 3.0, 5.0}});
  engine::run_surcharge();
  const auto& p = at(9, 0, 0);
  ASSERT_EQ(p.count, 1);
  EXPECT_NEAR(p.y[0], 6.0, 1e-9);
  EXPECT_NEAR(p.hd[0], 4.0, 1e-9);
  EXPECT_NEAR(p.hd_y[0], 24.0, 1e-9);
  const auto& q = at(9, 0, 1);
  ASSERT_EQ(q.count, 2);
  EXPECT_NEAR(q.b[0], 2.0, 1e-9);
  EXPECT_NEAR(q.x[0], 0.0, 1e-9);
  EXPECT_NEAR(q.sum_vd, 10.0 + 20.0, 1e-9);
  EXPECT_EQ(q.omega.size(), 2u);  // arrays sized to the case's strips
}

// Persistent, backwash and tsunami cases: kh 0, γPF 1.0, no Hd, even with kh set and
// γPF rows other than 1. A point without strips keeps γq, kh, γPF and khd.
TEST_F(SurchargeTest, OnlyTheEarthquakeCaseHasInertia) {
  eng.cond.kh[2] = 0.15;
  for (auto& v : eng.psf.f[14]) v = 1.2;
  for (auto& v : eng.psf.f[15]) v = 1.1;
  eng.psf.f[14][0] = 1.0;  // the characteristic column
  point(0, 0.0, -10.0, 8.0);
  point(1, 20.0, -10.0, 8.0);  // landward of every strip
  for (int s = 0; s < 4; ++s) {
    eng.cases.case_on[0][s] = 1;
    strips(s, {{2.0, 2.0, 12.0, 2.0, 10.0}});
  }
  engine::run_surcharge();
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    for (int k = 0; k < 2; ++k) {
      const auto& p = at(s, 2, k);
      EXPECT_NEAR(p.gamma_q, 1.1, 1e-9);
      EXPECT_NEAR(p.kh, s == 1 ? 0.15 : 0.0, 1e-9);
      EXPECT_NEAR(p.gamma_pf, s == 1 ? 1.2 : 1.0, 1e-9);
      EXPECT_NEAR(p.khd, s == 1 ? 0.18 : 0.0, 1e-9);  // 1.2 × 0.15
    }
    EXPECT_NEAR(at(s, 2, 0).sum_hd, s == 1 ? 0.18 * 66.0 : 0.0, 1e-9);  // Vd = 1.1 × 60
    EXPECT_EQ(at(s, 2, 1).count, 0);
    EXPECT_EQ(engine::surcharge_cases[s].point_has_load[1], 0);
    EXPECT_EQ(engine::surcharge_cases[s].kh_factor_differs[2], s == 1 ? 1 : 0);
    EXPECT_EQ(engine::surcharge_cases[s].kh_factor_differs[0], 0);  // column 0 is 1.0
  }
}

// Safety-factor method: every factor 1.0, so all groups hold the characteristic values.
TEST_F(SurchargeTest, SafetyFactorMethodGroupsAreEqual) {
  eng.cond.PartialFactorMethod = 0;
  eng.cond.kh[2] = 0.1;
  eng.cases.case_on[1][1] = 1;
  point(0, 0.0, -10.0, 8.0);
  strips(5, {{2.0, 2.0, 12.0, 2.0, 10.0}});
  engine::run_surcharge();
  for (int g = 0; g < engine::kSurchargeGroups; ++g) {
    EXPECT_NEAR(at(5, g, 0).vd[0], 60.0, 1e-9);
    EXPECT_NEAR(at(5, g, 0).hd[0], 6.0, 1e-9);
    EXPECT_EQ(engine::surcharge_cases[5].factor_differs[g], 0);
    EXPECT_EQ(engine::surcharge_cases[5].kh_factor_differs[g], 0);
  }
}

}  // namespace
