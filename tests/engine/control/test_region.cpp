// Fill and backfill regions: the layers of caisson and cellular cells and of the pocket
// behind an L-shaped block's front wall, each an own polygon in fill_regions. Regions
// are checked by owner, weight, level range and area (hand-computed from the cell).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine_control/outlines.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "engine_test_util.h"
#include "platform/message.h"

namespace {

using engine::eng;

class Regions : public ::testing::Test {
 protected:
  void SetUp() override { engine::reset_engine_tables(); }
  void TearDown() override { engine::reset_engine_tables(); }
  plat::ScriptedMessageService boxes_;
  plat::ScopedMessageService guard_{boxes_};
};

int region_count() {
  int n = 0;
  while (n < engine::kFillRegionMax && engine::fill_regions[n].count > 0) ++n;
  return n;
}

double area(const engine::BlockOutline& r) {
  double s = 0;
  for (int i = 0; i < r.count; ++i) {
    const int j = (i + 1) % r.count;
    s += r.x[i] * r.y[j] - r.x[j] * r.y[i];
  }
  return std::fabs(s) / 2.0;
}
double min_y(const engine::BlockOutline& r) {
  return *std::min_element(r.y.begin(), r.y.begin() + r.count);
}
double max_y(const engine::BlockOutline& r) {
  return *std::max_element(r.y.begin(), r.y.begin() + r.count);
}

// Caisson without footing at (0, -10), H = 8 (top -2), tb = 0.6, tw = 0.5, tp = 0.25,
// cells of 4.0 with haunches 0.3 x 0.2 and a head band A 0.5, Hb 0.4, Hh 0.2, W 0.3.
// Cell k spans xs = 0.5 + 4.25 k to xs + 4; its inside between -9.4 and -2.
engine::CaissonPart& set_caisson(int slot, int cells, int type = 2) {
  auto& b = eng.block[slot];
  b.type = type;
  auto& c = b.caisson;
  c.footing_kind = 5;
  c.place_y = -10.0;
  c.height = 8.0;
  c.width = 0.5 + 4.25 * cells - 0.25 + 0.5;
  c.bottom_slab = 0.6;
  c.side_wall_across = 0.5;
  c.partition_across = 0.25;
  c.haunch_width = 0.3;
  c.haunch_height = 0.2;
  c.band_depth = 0.5;
  c.band_height = 0.4;
  c.band_haunch = 0.2;
  c.band_side_width = 0.3;
  c.band_partition_width = 0.3;
  c.cells_across = cells;
  for (int k = 0; k < cells; ++k) c.cell_across[k] = 4.0;
  return c;
}

void set_fill(engine::CaissonPart& c, int l, double thickness, double weight) {
  if (c.fill_count < l + 1) c.fill_count = l + 1;
  for (int k = 0; k < engine::kCells; ++k) c.fill_thickness[l][k] = thickness;
  c.fill_saturated[l] = weight;
  c.fill_wet[l] = weight == 0.0 ? 0.0 : weight - 2.0;
  c.fill_submerged[l] = weight == 0.0 ? 0.0 : weight - 10.0;
}

TEST_F(Regions, EmptyTopLayerTakesItsThicknessButGetsNoRegion) {
  auto& c = set_caisson(0, 1);
  set_fill(c, 0, 1.5, 0.0);
  set_fill(c, 1, 9.0, 20.0);
  engine::make_block_outlines();
  ASSERT_EQ(region_count(), 1);
  const auto& r = engine::fill_regions[0];
  EXPECT_EQ(r.owner, 0);
  EXPECT_EQ(r.fill_weight, 20.0);
  EXPECT_NEAR(max_y(r), -3.5, 1e-9);
  EXPECT_NEAR(min_y(r), -9.4, 1e-9);
  // 4.0 wide from -9.2 to -3.5, and the haunched strip below: 22.8 + 3.7 x 0.2.
  EXPECT_NEAR(area(r), 23.54, 1e-9);
}

TEST_F(Regions, LoweredPartitionStripsFollowTheTopLayerOfEachCellButTheLast) {
  auto& c = set_caisson(0, 3);
  c.band_sw = 1;
  c.band_partition_lowered = 1;
  set_fill(c, 0, 1.0, 21.0);
  set_fill(c, 1, 7.0, 20.0);
  engine::make_block_outlines();
  // Per cell: top layer, (strip), rest.
  const double weights[] = {21, 21, 20, 21, 21, 20, 21, 20};
  ASSERT_EQ(region_count(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(engine::fill_regions[i].fill_weight, weights[i]) << i;
  // The strip over the partition between cells 0 and 1: x 4.5 to 4.75, -2.5 to -2.
  const auto& strip = engine::fill_regions[1];
  ASSERT_EQ(strip.count, 4);
  const double sx[] = {4.5, 4.5, 4.75, 4.75}, sy[] = {-2.5, -2.0, -2.0, -2.5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(strip.x[i], sx[i], 1e-9) << i;
    EXPECT_NEAR(strip.y[i], sy[i], 1e-9) << i;
  }
  EXPECT_NEAR(engine::fill_regions[4].x[0], 8.75, 1e-9);  // the second strip, after cell 1

  // An empty top layer carries no strip.
  set_fill(c, 0, 1.0, 0.0);
  engine::make_block_outlines();
  EXPECT_EQ(region_count(), 3);

  // Nor does a single layer: the strip belongs to the layers that are cut off.
  c.fill_count = 1;
  set_fill(c, 0, 8.0, 21.0);
  engine::make_block_outlines();
  EXPECT_EQ(region_count(), 3);
}

TEST_F(Regions, CellularBlockWithOneLayerFillsEveryWholeCell) {
  auto& c = set_caisson(0, 2, 3);
  set_fill(c, 0, 3.0, 19.0);  // the last layer takes all that is left
  engine::make_block_outlines();
  ASSERT_EQ(region_count(), 2);
  for (int k = 0; k < 2; ++k) {
    const auto& r = engine::fill_regions[k];
    const double xs = 0.5 + 4.25 * k;
    const double x[] = {xs + 4.0, xs + 4.0, xs, xs}, y[] = {-2, -10, -10, -2};
    ASSERT_EQ(r.count, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(r.x[i], x[i], 1e-9) << "cell " << k << " point " << i;
      EXPECT_NEAR(r.y[i], y[i], 1e-9) << "cell " << k << " point " << i;
    }
  }
}

// The L-shaped block of the stated example: pocket x 1.5 to 6, from the slab top 0.6 to
// the top 6, with a 0.3 haunch at its lower front corner.
engine::LBlockPart& set_lblock(int slot) { return engine_test::example_lblock(slot, 1); }

TEST_F(Regions, LBlockBackfillLayersFromTheTop) {
  auto& l = set_lblock(0);
  engine::make_block_outlines();
  EXPECT_EQ(region_count(), 0);  // no backfill layers

  l.backfill_count = 2;
  l.backfill_thickness[0] = 2.0;
  l.backfill_saturated[0] = 20.0;
  l.backfill_thickness[1] = 3.0;
  l.backfill_wet[1] = 18.0;  // one unit weight is enough to count as filled
  engine::make_block_outlines();
  ASSERT_EQ(region_count(), 2);
  EXPECT_NEAR(area(engine::fill_regions[0]), 4.5 * 2.0, 1e-9);
  EXPECT_NEAR(min_y(engine::fill_regions[0]), 4.0, 1e-9);
  EXPECT_NEAR(area(engine::fill_regions[1]), 4.5 * 3.4 - 0.045, 1e-9);
  EXPECT_EQ(engine::fill_regions[1].fill_weight, 0.0);  // the saturated weight
  EXPECT_EQ(engine::fill_regions[1].owner, 0);
}

TEST_F(Regions, RegionsOfSeveralBlocksAreNumberedContinuously) {
  auto& a = set_caisson(1, 1);
  set_fill(a, 0, 8.0, 20.0);
  eng.block[2].type = 1;
  eng.block[2].polygon.point_x[0] = 1.0;
  eng.block[2].polygon.point_y[0] = 1.0;
  auto& c = set_caisson(3, 2, 3);
  set_fill(c, 0, 8.0, 19.0);
  engine::make_block_outlines();
  ASSERT_EQ(region_count(), 3);
  EXPECT_EQ(engine::fill_regions[0].owner, 1);
  EXPECT_EQ(engine::fill_regions[1].owner, 3);
  EXPECT_EQ(engine::fill_regions[2].owner, 3);
}

// The table holds 100 regions: the 100th fits, the 101st stops the run with a message.
TEST_F(Regions, TableOfOneHundredRegionsIsACheckedLimit) {
  for (int slot : {0, 1}) {
    auto& c = set_caisson(slot, 10, 3);
    for (int l = 0; l < 5; ++l) set_fill(c, l, 1.5, 19.0);
  }
  engine::make_block_outlines();
  EXPECT_EQ(region_count(), 100);
  EXPECT_TRUE(boxes_.Shown().empty());

  auto& l = set_lblock(2);
  eng.block_label[2] = 2;
  l.backfill_count = 1;
  l.backfill_saturated[0] = 20.0;
  bool stopped = false;
  try {
    engine::make_block_outlines();
  } catch (const engine::EngineStop& s) {
    stopped = true;
    EXPECT_EQ(s.code, -1);
    EXPECT_TRUE(s.write_mode_flg);
  }
  EXPECT_TRUE(stopped);
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_NE(boxes_.Shown()[0].text.find("ブロックC"), std::string::npos);
}

}  // namespace
