// Shared fixture of the engine_checks tests: empty tables and load records, a scratch
// working folder, and the hand case: one rectangular block 10 m wide and 10 m high
// (γ 20 kN/m3) standing dry on a level plane, check point a at its toe, friction 0.6,
// backfill φ 30°, δ = δe = 15°, γ 18 kN/m3, level ground. The loads are entered as the
// load phases store them (rounded to 0.001), computed here from the closed forms.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine_body/wall_pieces.h"
#include "engine_checks/stability.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "engine_loads/backwash.h"
#include "engine_loads/dynamic_water.h"
#include "engine_loads/earth_pressure.h"
#include "engine_loads/other_forces.h"
#include "engine_loads/residual_water.h"
#include "engine_loads/surcharge.h"
#include "test_support/scratch.h"

namespace checks_test {

using engine::eng;

inline double deg(double d) { return d * 3.141592653589793 / 180.0; }
inline double r3(double v) { return std::round(v * 1000.0) / 1000.0; }

// Coulomb's active coefficient of a vertical wall back and level ground.
inline double coulomb_ka(double phi, double delta) {
  const double p = deg(phi), d = deg(delta);
  const double root = std::sqrt(std::sin(p + d) * std::sin(p) / std::cos(d));
  return std::cos(p) * std::cos(p) / (std::cos(d) * (1.0 + root) * (1.0 + root));
}
// Mononobe-Okabe's coefficient with the seismic angle θ = atan(kh).
inline double mononobe_okabe_ka(double phi, double delta, double kh) {
  const double p = deg(phi), d = deg(delta), t = std::atan(kh);
  const double root = std::sqrt(std::sin(p + d) * std::sin(p - t) / std::cos(d + t));
  return std::cos(p - t) * std::cos(p - t) /
         (std::cos(t) * std::cos(d + t) * (1.0 + root) * (1.0 + root));
}

// Point 0 of a weight sum, for a test to write by hand as the self-weight phase writes it:
// on the list clear_weight_sums visits and counted as made, or the clear would leave it
// to the next test.
inline engine::PointSum& hand_point(engine::WeightSum& w) {
  engine::note_weight_sum_written(w);
  w.points_made = std::max(w.points_made, 1);
  return w.point[0];
}

inline constexpr double kB = 10.0, kH = 10.0, kW = 2000.0, kMu = 0.6, kKh = 0.15;

struct EarthResultant {
  double ph, pv;
};
inline EarthResultant earth(double ka) {
  const double pa = 0.5 * 18.0 * kH * kH * ka;
  return {pa * std::cos(deg(15.0)), pa * std::sin(deg(15.0))};
}

class ChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    clear_loads();
    for (auto& row : eng.psf.f) row.fill(1.0);
    eng.cond.friction_digits = 3;
    eng.safety.sf[0] = {1.2, 1.0, 1.2, 1.0};
    eng.safety.sf[1] = {1.2, 1.1, 1.2, 1.1};
    for (int s = 0; s < 4; ++s) {
      eng.h30.sliding[s] = {1.0, 1.0, 1.2};
      eng.h30.overturning[s] = {1.0, 1.0, 1.2};
    }
    // The block: a rectangle whose corners are stored at 10-13.
    auto& b = eng.block[0];
    b.type = 1;
    b.polygon.point_count = 4;
    const double xs[4] = {0.0, kB, kB, 0.0}, ys[4] = {0.0, 0.0, kH, kH};
    for (int i = 0; i < 4; ++i) {
      b.polygon.point_x[10 + i] = xs[i];
      b.polygon.point_y[10 + i] = ys[i];
    }
    eng.check_point_count = 1;
    auto& cp = eng.check_point[0];
    cp.state = 0;
    cp.friction = kMu;
    cp.related[0] = 1;
  }
  void TearDown() override {
    clear_loads();
    engine::reset_engine_tables();
  }

  static void clear_loads() {
    engine::clear_earth_cases();
    engine::clear_weight_sums();
    for (auto& t : engine::residual_water_tides)
      for (auto& set : t.load)
        for (auto& p : set) p = engine::ResidualPointLoad{};
    for (auto& t : engine::dynamic_water_tides) t = engine::DynamicWaterTide{};
    for (auto& t : engine::backwash_wave_tides)
      for (auto& pair : t) {
        for (auto& l : pair.load) l = engine::WavePointLoad{};
        for (auto& u : pair.uplift) u = engine::WaveUplift{};
      }
    for (auto& c : engine::surcharge_cases)
      for (auto& g : c.points)
        for (auto& p : g) p = engine::SurchargePointLoad{};
    for (auto& c : engine::other_force_cases) c = engine::OtherForceCase{};
    engine::one_set_for_all_tides = 0;
  }

  // The hand case's loads of case c in every factor set (all factors 1.0).
  static void hand_loads(int c, bool seismic) {
    const EarthResultant e = earth(seismic ? mononobe_okabe_ka(30.0, 15.0, kKh)
                                           : coulomb_ka(30.0, 15.0));
    auto& ep = engine::earth_cases[c].points[0];
    ep.sum_h = r3(e.ph);
    ep.sum_mh = r3(e.ph * kH / 3.0);
    ep.sum_v = r3(e.pv);
    ep.sum_mv = r3(e.pv * kB);
    for (auto& w : engine::tide_weights[c / 4].weight) {
      engine::PointSum& p = hand_point(w);
      p.sum_w = kW;
      p.sum_mom_x2 = kW * kB / 2.0;
      p.sum_h = kW * kKh;
      p.sum_mom_y1 = kW * kKh * kH / 2.0;
    }
  }
  static void case_on(int c) { eng.cases.case_on[c / 4][c % 4] = 1; }
  static const engine::StabilityCase& rec(int c) { return engine::stability_cases[c]; }

  // The stability step writes 受働土圧抵抗.CSV into the working folder.
  test_support::WorkingScratchFolder work_folder{"qw_checks"};
};

}  // namespace checks_test
