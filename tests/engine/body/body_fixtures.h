// Shared fixtures of the engine_body tests: a clean design case (every partial factor
// 1.0, every tide on) in a scratch working folder, and small blocks and check points.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine_body/block_builders.h"
#include "engine_body/buoyancy.h"
#include "engine_body/wall_pieces.h"
#include "engine_control/block_points.h"
#include "engine_control/outlines.h"
#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "platform/message.h"
#include "test_support/scratch.h"

namespace body_test {

using namespace engine;

class BodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetMessageService(&boxes_);
    reset_engine_tables();
    for (auto& row : eng.psf.f) row.fill(1.0);
    eng.cond.water_gamma = 10.1;
    tide_any = {1, 1, 1, 1};
    kh_inertia_used = 0.0;
    clear_piece_sets();
  }
  void TearDown() override { plat::SetMessageService(nullptr); }

  // A rectangle (type 1) of width B and height H with its lower left corner at (x0, y0).
  static void rectangle(int slot, int label, double x0, double y0, double B, double H, double wet,
                        double sub, double sat) {
    EngineBlock& b = eng.block[slot];
    b.type = 1;
    eng.block_label[slot] = label;
    PolygonPart& p = b.polygon;
    p.name = "矩形";
    p.place_x = x0;
    p.place_y = y0;
    p.point_x[0] = B;
    p.point_y[0] = H;
    p.gamma = {wet, sub, sat, 0, 0, 0};
    p.weight_length = p.length_per_metre = 1.0;
    make_block_shape(slot);
    lowest_block_level();
  }

  // Check point i at (x, y) with the given related block slots.
  static void point(int i, double x, double y, std::initializer_list<int> related) {
    EngineCheckPoint& p = eng.check_point[i];
    p.state = 0;
    p.pos_x = p.pos_x_in = x;
    p.pos_y = p.pos_y_in = y;
    p.related.fill(0);
    for (int s : related) p.related[s] = 1;
    if (eng.check_point_count < i + 1) eng.check_point_count = i + 1;
  }

  // Every tide at the same level and R.W.L.
  static void tides(double level, double rwl) {
    for (auto& t : eng.tide) {
      t.tide_level = level;
      t.rwl = rwl;
    }
  }

  // The message of the stop f ends with (empty when it does not stop).
  std::string stop_text(const std::function<void()>& f) {
    boxes_.texts.clear();
    try {
      f();
    } catch (const EngineStop& s) {
      EXPECT_EQ(s.code, -1);
      return boxes_.texts.empty() ? std::string("(no box)") : boxes_.texts.back();
    }
    return {};
  }

  // Records every box and answers OK.
  struct Boxes : plat::MessageService {
    std::vector<std::string> texts;
    plat::Answer Show(const std::string& text, plat::Buttons, plat::Icon, int,
                      const std::string&) override {
      texts.push_back(text);
      return plat::Answer::OK;
    }
  } boxes_;
  test_support::WorkingScratchFolder folder_{"engine_body"};
};

// The hand calculations round as the engine does: to 0.001, half to even (rule A).
inline double r3(double v) { return round_unit(v, 0.001, kRoundUser); }

}  // namespace body_test
