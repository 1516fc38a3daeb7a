// Shared fixture of the engine_loads tests: empty tables, a scratch working folder (the
// phase writes its files under plain relative names), recorded message boxes, and the
// small cross-sections the cases are built on.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine_control/block_points.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "engine_loads/earth_case_prep.h"
#include "engine_loads/earth_pressure.h"
#include "platform/message.h"
#include "test_support/scratch.h"

namespace loads_test {

using engine::eng;

struct Point2 {
  double x, y;
};

class LoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
    eng.tide[0].rwl = -100.0;  // dry unless a test raises it
  }
  void TearDown() override { engine::reset_engine_tables(); }

  // Check point i at (px, py) with its action points, every layer of the given soil
  // (φ, δ, δe, γt wet, γ' submerged, γsat saturated).
  void check_point(int i, double px, double py, const std::vector<Point2>& points,
                   double delta = 15.0, double wet = 18.0, double sub = 10.0, double sat = 20.0) {
    auto& cp = eng.check_point[i];
    cp.state = 0;
    cp.pos_x = px;
    cp.pos_y = py;
    cp.ep_count = static_cast<int>(points.size());
    for (int j = 0; j < cp.ep_count; ++j) {
      cp.ep_x[j] = points[j].x;
      cp.ep_y[j] = points[j].y;
      cp.soil_phi[j] = 30.0;
      cp.soil_delta[j] = delta;
      cp.soil_delta_e[j] = delta / 2.0;
      cp.soil_wet[j] = wet;
      cp.soil_submerged[j] = sub;
      cp.soil_saturated[j] = sat;
    }
    eng.check_point_count = std::max(eng.check_point_count, i + 1);
    engine::alloc_point_work();
  }

  // A polygon block (type 0) in slot b, corners clockwise (y up), related to point 0.
  void polygon(int b, const std::vector<Point2>& corners) {
    auto& blk = eng.block[b];
    blk.type = 0;
    blk.polygon.point_count = static_cast<int>(corners.size());
    for (int j = 0; j < blk.polygon.point_count; ++j) {
      blk.polygon.point_x[j] = corners[j].x;
      blk.polygon.point_y[j] = corners[j].y;
    }
    eng.check_point[0].related[b] = 1;
  }

  void surcharge(int j, double from, double to, double q) {
    auto& s = eng.surcharge[j];
    s.sc_from = from;
    s.sc_to = to;
    s.sc_value.fill(q);
    s.sc_used = 1;
  }

  const engine::EarthPressurePoint& point(int c, int i = 0) {
    return engine::earth_cases[c].points[i];
  }

  // Runs f; the stop it ended with, if any, and the boxes shown.
  std::optional<engine::EngineStop> stop_of(const std::function<void()>& f) {
    plat::ScopedMessageService scope(boxes);
    try {
      f();
    } catch (const engine::EngineStop& s) {
      return s;
    }
    return std::nullopt;
  }

  test_support::WorkingScratchFolder folder;
  plat::ScriptedMessageService boxes;
};

}  // namespace loads_test
