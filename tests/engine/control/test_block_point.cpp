// Block point access and the level queries over all blocks.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine_control/block_points.h"
#include "engine_control/outlines.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_test_util.h"
#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;

class BlockPoints : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
  }
  void TearDown() override {
    engine::engine_settings = engine::EngineSettings{};
    engine::reset_engine_tables();
  }
};

void set_rectangle(int slot, double x0, double y0, double b, double h) {
  auto& p = eng.block[slot].polygon;
  eng.block[slot].type = 1;
  p.place_x = x0;
  p.place_y = y0;
  p.point_x[0] = b;
  p.point_y[0] = h;
}

void relate(int slot, int point = 0) {
  if (eng.check_point_count < point + 1) eng.check_point_count = point + 1;
  eng.check_point[point].related[slot] = 1;
}

TEST_F(BlockPoints, RangePerType) {
  set_rectangle(0, 1.0, -5.0, 3.0, 2.0);
  eng.block[1].type = 0;
  eng.block[1].polygon.point_count = 5;
  eng.block[2].type = 2;
  eng.block[2].caisson.outline_count = 12;
  eng.block[3].type = 4;
  eng.block[4].type = 5;
  eng.block[4].lblock.lblock_count = 11;
  eng.block[5].type = 8;
  eng.block[5].shape.shape_index = 0;
  engine::make_block_shape(0);
  struct Case {
    int slot, first, end;
  } cases[] = {{0, 10, 14}, {1, 0, 5}, {2, 0, 12}, {3, 0, 4},
               {4, 0, 11},  {5, 0, 4}, {6, -7, -7}};  // an empty slot leaves both as they were
  for (const auto& c : cases) {
    int first = -7, end = -7;
    engine::block_point_range(c.slot, first, end);
    EXPECT_EQ(first, c.first) << "slot " << c.slot;
    EXPECT_EQ(end, c.end) << "slot " << c.slot;
  }
  double x = 0, y = 0;
  engine::block_point(0, 10, x, y);  // bottom front corner
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, -5.0);
}

TEST_F(BlockPoints, PolygonPointIsPlacedAndUnrounded) {
  auto& p = eng.block[0].polygon;
  eng.block[0].type = 0;
  p.place_x = 2.0;
  p.place_y = 1.0;
  p.point_count = 3;
  p.point_x[1] = 0.12345;
  p.point_y[1] = -0.5;
  double x = 0, y = 0;
  engine::block_point(0, 1, x, y);
  EXPECT_EQ(x, 2.0 + 0.12345);
  EXPECT_EQ(y, 0.5);
}

// The caisson's stored points are rounded at every call, under the setting in force.
TEST_F(BlockPoints, CaissonPointRoundedWithAndWithoutWidening) {
  eng.block[0].type = 2;
  eng.block[0].caisson.outline_count = 4;
  eng.block[0].caisson.outline_x[2] = 12.3456;
  eng.block[0].caisson.outline_y[2] = -3.21049;
  for (int rule : {0, 1}) {
    eng.cond.rounding_rule = rule;
    double x = 0, y = 0;
    engine::engine_settings.marume_widen = 0;
    engine::block_point(0, 2, x, y);
    EXPECT_NEAR(x, 12.346, 1e-12) << "rule " << rule;
    EXPECT_NEAR(y, -3.210, 1e-12) << "rule " << rule;
    engine::engine_settings.marume_widen = 1;
    engine::block_point(0, 2, x, y);
    EXPECT_NEAR(x, 12.35, 1e-12) << "rule " << rule << ", widened";
    EXPECT_NEAR(y, -3.21, 1e-12) << "rule " << rule << ", widened";
  }
  EXPECT_EQ(eng.block[0].caisson.outline_x[2], 12.3456);  // the stored point stays
}

TEST_F(BlockPoints, WallBottomLevel) {
  engine::lowest_block_level();
  EXPECT_EQ(engine::wall_bottom_level, 999.999);  // no block

  set_rectangle(0, 0.0, -5.0, 3.0, 2.0);
  set_rectangle(3, 0.0, -7.5, 3.0, 2.5);
  eng.block[1].type = 0;  // a polygon reaching lowest by an entered point
  eng.block[1].polygon.place_y = -6.0;
  eng.block[1].polygon.point_count = 3;
  eng.block[1].polygon.point_y[1] = -1.75;
  eng.block[1].polygon.point_x[2] = 1.0;
  engine::make_block_outlines();
  engine::lowest_block_level();
  EXPECT_EQ(engine::wall_bottom_level, -7.75);
}

TEST_F(BlockPoints, LBlockBackTop) {
  // L-shaped block, kind 2: virtual back at x = 6 (X0 0, footing length 1, depth 5).
  auto& l = eng.block[0].lblock;
  eng.block[0].type = 5;
  l.lshape = 2;
  l.footing_length = 1.0;
  l.total_depth = 5.0;
  l.total_height = 6.0;
  l.front_wall = 0.5;
  l.bottom_slab = 0.6;
  set_rectangle(1, 4.0, 0.0, 2.0, 3.0);   // back face flush with x = 6, top at +3.0
  set_rectangle(2, -2.0, 0.0, 2.0, 8.0);  // higher, but in front
  set_rectangle(3, 5.0, 0.0, 1.0, 9.0);   // flush and higher, but related to no point
  engine::make_block_outlines();

  engine::highest_lblock_level();
  EXPECT_EQ(engine::lblock_back_top, -9999.999);  // no related L-shaped block

  relate(1, 0);
  relate(2, 0);
  engine::highest_lblock_level();
  EXPECT_EQ(engine::lblock_back_top, -9999.999);  // still no related L-shaped block

  relate(0, 1);
  engine::highest_lblock_level();
  EXPECT_EQ(engine::lblock_back_top, 3.0);
}

TEST_F(BlockPoints, WorkAreasOnePerPointPlusASpare) {
  eng.check_point_count = 15;
  engine::alloc_point_work();
  EXPECT_EQ(engine::d.size(), 16u);
  EXPECT_EQ(engine::ardsB.size(), 16u);
  EXPECT_EQ(engine::d[14].ka[15][1], 0.0);
  eng.check_point_count = 0;
  engine::alloc_point_work();
  EXPECT_EQ(engine::d.size(), 1u);
}

// The water-line search walks the outlines through the same access.
TEST_F(BlockPoints, WaterLineEndsFromTheOutlines) {
  set_rectangle(0, 2.0, -10.0, 8.0, 12.0);  // wall body from x = 2
  eng.block[1].type = 4;                    // wave-absorbing block in front, x 0 to 1.5
  eng.block[1].wave.place_y = -10.0;
  eng.block[1].wave.size_across = 1.5;
  eng.block[1].wave.size_vertical = 12.0;
  relate(0);
  relate(1);
  eng.tide[0].tide_level = 0.0;
  eng.tide[0].rwl = 0.5;
  engine::make_block_outlines();
  engine::find_water_line_ends(engine::engine_block_points());
  EXPECT_EQ(eng.tide[0].front_line_end, 1.5);
  EXPECT_EQ(eng.tide[0].back_line_start, 2.0);
}

// The driver builds every outline of a rich model after the condition file, then the
// work areas and the wall's lowest level (the caisson's base, -10.0).
TEST_F(BlockPoints, DriverBuildsOutlinesWorkAreasAndBottomLevel) {
  test_support::WorkingScratchFolder folder;
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService guard(boxes);
  engine::NullProgress progress;
  engine::set_progress_sink(&progress);
  std::filesystem::copy_file(engine_test::fixture("full_model.CAL"), "VXMJKN.CAL");
  test_support::WriteBytes("TIBULANK.DAT", "h\r\nh\r\n1\r\nA\r\n602,500,0,0,32,0,115\r\n");
  engine::block_outlines.fill({});
  engine::fill_regions.fill({});
  engine::d.clear();
  engine::wall_bottom_level = 0.0;
  EXPECT_EQ(engine::run_engine(engine::EnginePhases{}), 0);
  engine::set_progress_sink(nullptr);
  for (int slot = 0; slot < engine::kBlockSlots; ++slot) {
    const auto& b = eng.block[slot];
    if (b.used() && b.type != 8) {
      EXPECT_GE(engine::block_outlines[slot].count, 4) << slot;
    }
  }
  EXPECT_GT(engine::fill_regions[0].count, 0);
  EXPECT_EQ(engine::d.size(), static_cast<std::size_t>(eng.check_point_count + 1));
  EXPECT_EQ(engine::wall_bottom_level, -10.0);
}

}  // namespace
