// Shared set-up of the water-load tests: empty engine tables with one tide level, the
// crown and the wall bottom, and hand rounding to 0.001.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "engine_control/block_points.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"

namespace water_test {

// Hand rounding of the closed forms (none of the test values is a tie).
inline double r3(double v) { return std::round(v * 1000.0) / 1000.0; }

constexpr double kPi = std::numbers::pi;

// Fresh tables: γw, crown and wall bottom, every partial factor 1.0, check points at the
// given levels (x 0.0).
inline void fresh_tables(double gamma_w, double crown, double bottom,
                         std::initializer_list<double> levels) {
  engine::reset_engine_tables();
  engine::engine_settings = engine::EngineSettings{};
  engine::eng.cond.water_gamma = gamma_w;
  engine::crown_level_used = crown;
  engine::wall_bottom_level = bottom;
  for (auto& row : engine::eng.psf.f) row.fill(1.0);
  int i = 0;
  for (double y : levels) {
    auto& cp = engine::eng.check_point[i++];
    cp.state = 0;
    cp.pos_y = y;
  }
  engine::eng.check_point_count = i;
  engine::tide_any.fill(0);
  engine::situation_any.fill(0);
}

// Switches case (tide t, situation s) on, with the any-flags the driver derives.
inline void case_on(int t, int s) {
  engine::eng.cases.case_on[t][s] = 1;
  engine::tide_any[t] = 1;
  engine::situation_any[s] = 1;
}

}  // namespace water_test
