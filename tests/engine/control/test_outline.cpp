// Block outlines: the working shape points and hatch polygons of every block type, with
// the dimensions and expected points stated for each type.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine_control/block_points.h"
#include "engine_control/condition_reader.h"
#include "engine_control/outlines.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "engine_test_util.h"
#include "platform/message.h"

namespace {

using engine::eng;
using Points = std::vector<std::pair<double, double>>;

// Fixture for tests that fill the global engine tables by hand, call make_block_outlines and read
// the results back from the same tables. The scripted message service takes the boxes the engine
// shows, so a test can count them.
class Outlines : public ::testing::Test {
 protected:
  // Tables and settings are globals shared by all tests in the program, so both are put back
  // before each test; a block left in another slot would otherwise be built along with the one
  // under test.
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
  }
  // Settings are restored here too, because HatchRoundingIsNeverWidened switches the widening on
  // and tests outside this fixture would go on to see it.
  void TearDown() override { engine::engine_settings = engine::EngineSettings{}; }
  plat::ScriptedMessageService boxes_;
  // Must be declared after boxes_: members are built in declaration order and destroyed in
  // reverse, so the service exists before the guard takes it and outlives the guard.
  plat::ScopedMessageService guard_{boxes_};
};

// The range is half-open: first = 10, end = 14 gives the four points 10 to 13. The caller must
// keep end within the arrays.
Points points_of(const double* x, const double* y, int first, int end) {
  Points p;
  for (int j = first; j < end; ++j) p.emplace_back(x[j], y[j]);
  return p;
}
// Takes exactly count points, so comparing the result with a list also checks the stored count.
Points hatch(int slot) {
  const auto& o = engine::block_outlines[slot];
  return points_of(o.x.data(), o.y.data(), 0, o.count);
}

void expect_points(const Points& got, const Points& want, const char* what) {
  // A fatal assertion in a helper leaves only the helper. It keeps the loop below from reading
  // past the shorter list, while the calling test carries on with its next check.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].first, want[i].first, 1e-9) << what << " point " << i;
    EXPECT_NEAR(got[i].second, want[i].second, 1e-9) << what << " point " << i;
  }
}

// ---- Simple types ------------------------------------------------------------------

TEST_F(Outlines, EmptySlotLeavesItsEntryEmpty) {
  engine::block_outlines[3].count = 7;  // left over from an earlier build
  engine::make_block_outlines();
  const auto& o = engine::block_outlines[3];
  // The count of 7 must be cleared by the build itself; an empty slot is not simply passed over.
  // Owner -1 means that no block slot is named as the source of the hatch.
  EXPECT_EQ(o.count, 0);
  EXPECT_EQ(o.fill_weight, 0.0);
  EXPECT_EQ(o.owner, -1);
}

// A rectangle is entered as a width and height in entry 0, here 3 by 2, and placed at (1, -5). The
// corners follow as 1 + 3 = 4 and -5 + 2 = -3, and go to slots 10-13 so that the entered size
// survives a rebuild.
TEST_F(Outlines, RectangleCornersClockwiseFromBottomFront) {
  auto& b = eng.block[0];
  b.type = 1;
  b.polygon.place_x = 1.0;
  b.polygon.place_y = -5.0;
  b.polygon.point_x[0] = 3.0;
  b.polygon.point_y[0] = 2.0;
  b.polygon.point_count = 1;
  b.polygon.gamma[0] = 18.0;
  engine::make_block_outlines();
  const Points corners = {{1, -5}, {1, -3}, {4, -3}, {4, -5}};
  expect_points(points_of(b.polygon.point_x.data(), b.polygon.point_y.data(), 10, 14), corners,
                "slots 10-13");
  EXPECT_EQ(b.polygon.point_count, 4);
  expect_points(hatch(0), corners, "hatch");
  EXPECT_EQ(engine::block_outlines[0].fill_weight, 18.0);
  // Entry 0 keeps the width and height.
  EXPECT_EQ(b.polygon.point_x[0], 3.0);
}

// The rectangle's hatch polygon takes the corners as they are, unrounded.
TEST_F(Outlines, RectangleHatchIsNotRounded) {
  auto& b = eng.block[0];
  b.type = 1;
  b.polygon.place_x = 1.00004;
  b.polygon.point_x[0] = 2.0;
  b.polygon.point_y[0] = 1.0;
  engine::make_block_outlines();
  // An exact comparison on purpose: rounding to three decimals would turn 1.00004 into 1.0, a
  // difference small enough for a looser tolerance to hide.
  EXPECT_EQ(engine::block_outlines[0].x[0], 1.00004);
}

TEST_F(Outlines, PolygonHatchIsPlacedAndRoundedWhileWorkingPointsStayRelative) {
  auto& p = eng.block[2].polygon;
  eng.block[2].type = 0;
  p.place_x = 2.0;
  p.place_y = -3.0;
  p.point_count = 3;
  p.point_x[0] = 0.0, p.point_y[0] = 0.0;
  p.point_x[1] = 0.12345, p.point_y[1] = 1.50049;
  p.point_x[2] = 1.0004, p.point_y[2] = 0.0;
  p.gamma[0] = 19.5;
  engine::make_block_outlines();
  // Placing and rounding to three decimals together: 2 + 0.12345 = 2.12345 gives 2.123, -3 +
  // 1.50049 = -1.49951 gives -1.5, and 2 + 1.0004 = 3.0004 gives 3.0.
  expect_points(hatch(2), {{2.0, -3.0}, {2.123, -1.5}, {3.0, -3.0}}, "hatch");
  EXPECT_EQ(engine::block_outlines[2].fill_weight, 19.5);
  // The working points must keep the entered values, neither shifted by the placing point nor
  // rounded. If the build wrote the placed points back, a second build would shift them again.
  EXPECT_EQ(p.point_x[1], 0.12345);
  EXPECT_EQ(p.point_count, 3);
}

// The outlines are built before MARUME.DAT is read: a widening in force does not apply.
TEST_F(Outlines, HatchRoundingIsNeverWidened) {
  engine::engine_settings.marume_widen = 1;
  auto& p = eng.block[0].polygon;
  eng.block[0].type = 0;
  p.point_count = 3;
  p.point_x[1] = 0.1234, p.point_y[1] = 1.0;
  p.point_x[2] = 1.0;
  engine::make_block_outlines();
  // Plain rounding of 0.1234 gives 0.123. The tight tolerance tells this apart from both the
  // unrounded value and a widened one.
  EXPECT_NEAR(engine::block_outlines[0].x[1], 0.123, 1e-12);
}

// The top edge moves by slope times height: 0.2 * 5 = 1, so the top corners go from x = 1 and 3 to
// x = 2 and 4 while the bottom edge stays in place. Slope 0 leaves an upright rectangle.
TEST_F(Outlines, WaveBlockIsAParallelogramLeaningByItsSlope) {
  struct Case {
    double slope;
    Points want;
  } cases[] = {
      {0.0, {{1, 0}, {1, 5}, {3, 5}, {3, 0}}},
      {0.2, {{1, 0}, {2, 5}, {4, 5}, {3, 0}}},
  };
  for (const auto& c : cases) {
    engine::reset_engine_tables();
    auto& w = eng.block[4].wave;
    eng.block[4].type = 4;
    w.place_x = 1.0;
    w.size_across = 2.0;
    w.size_vertical = 5.0;
    w.face_slope = c.slope;
    w.gamma = {23.0, 13.0};
    engine::make_block_outlines();
    expect_points(points_of(w.wab_x.data(), w.wab_y.data(), 0, 4), c.want, "wab");
    expect_points(hatch(4), c.want, "hatch");
    // The expected hatch weight is 22.6 for both slopes, although the block carries 23.0 and 13.0,
    // so the build must not simply copy an entry of gamma here.
    EXPECT_EQ(engine::block_outlines[4].fill_weight, 22.6) << "slope " << c.slope;
  }
}

// Catalogue shape with outline points 1-4 (0,0), (0,2), (1,2), (1.5,0).
void set_catalogue_block(int slot, int facing) {
  auto& s = eng.sho_catalogue.entry[0];
  eng.sho_catalogue.count = 1;
  s.height = 2.0;
  // Catalogue points count from 1, so element 0 of both arrays is a filler that the loop below
  // skips.
  const double px[] = {0, 0, 0, 1, 1.5}, py[] = {0, 0, 2, 2, 0};
  s.point_count = 4;
  for (int k = 1; k <= 4; ++k) s.point_x[k] = px[k], s.point_y[k] = py[k];
  auto& b = eng.block[slot];
  b.type = 8;
  b.shape.place_x = 10.0;
  b.shape.place_y = -1.0;
  b.shape.size_across = 2.0;  // the block's own width, not the catalogue's
  b.shape.shape_index = 0;
  b.shape.facing = facing;
  b.shape.gamma[0] = 22.9;
}

TEST_F(Outlines, CatalogueBlockFacingLeftAndRight) {
  set_catalogue_block(5, 0);
  engine::make_block_outlines();
  // This reference is read again after the second reset, so it relies on reset_engine_tables
  // clearing the tables in place.
  auto& s = eng.block[5].shape;
  expect_points(points_of(s.shape_x.data(), s.shape_y.data(), 0, 4),
                {{10, -1}, {10, 1}, {11, 1}, {11.5, -1}}, "left");

  engine::reset_engine_tables();
  set_catalogue_block(5, 1);
  engine::make_block_outlines();
  // Point 4 - k is (X0 + W - cx_k, Y0 + cy_k).
  expect_points(points_of(s.shape_x.data(), s.shape_y.data(), 0, 4),
                {{10.5, -1}, {11, 1}, {12, 1}, {12, -1}}, "right");
  const auto& o = engine::block_outlines[5];
  // A catalogue block stores no hatch polygon of its own. The count stays 0 and owner names the
  // slot, so a reader of the hatch must look at owner before taking a zero count for an empty
  // slot.
  EXPECT_EQ(o.count, 0);
  EXPECT_EQ(o.owner, 5);
  EXPECT_EQ(o.fill_weight, 22.9);
}

TEST_F(Outlines, CatalogueBlockOutsideTheCatalogueStops) {
  set_catalogue_block(0, 0);
  // Only one catalogue entry is filled, and index 20 lies outside the table. The build must refuse
  // it before using it to read a shape.
  eng.block[0].shape.shape_index = 20;
  bool stopped = false;
  // Caught by hand so that the stop code can be checked as well. The flag is needed because a
  // build that returned normally would skip the handler and its check without failing.
  try {
    engine::make_block_outlines();
  } catch (const engine::EngineStop& s) {
    stopped = true;
    EXPECT_EQ(s.code, -1);
  }
  EXPECT_TRUE(stopped);
  ASSERT_EQ(boxes_.Shown().size(), 1u);
}

// ---- Caisson and cellular block ------------------------------------------------------

// The caisson of the stated example: X0 = 0, Y0 = -10, B = 10, H = 8, two cells.
engine::CaissonPart& set_caisson(int slot, int type, int K) {
  auto& b = eng.block[slot];
  b.type = type;
  auto& c = b.caisson;
  c.footing_kind = K;
  c.place_x = 0.0;
  c.place_y = -10.0;
  c.width = 10.0;
  c.height = 8.0;
  c.bottom_slab = 0.6;
  c.footing_height = 0.8;
  c.footing_width = 1.0;
  c.footing_haunch = 0.3;
  c.side_wall_across = 0.5;
  c.partition_across = 0.25;
  c.haunch_width = 0.3;
  c.haunch_height = 0.2;
  c.cells_across = 2;
  c.cell_across[0] = 4.5;
  c.cell_across[1] = 4.25;
  c.gamma[0] = 24.5;
  return c;
}

// Stops at outline_count, because the same arrays go on with the cell lines straight after the
// outer points.
Points outer(const engine::CaissonPart& c) {
  return points_of(c.outline_x.data(), c.outline_y.data(), 0, c.outline_count);
}

// Kind 5 means no footing, so the build overwrites the entered 0.8, 1.0 and 0.3 with zero. This
// changes input fields: choosing another kind afterwards needs the footing dimensions entered
// again.
TEST_F(Outlines, CaissonWithoutFootingHasFourOuterPointsAndZeroedFooting) {
  auto& c = set_caisson(0, 2, 5);
  engine::make_block_outlines();
  expect_points(outer(c), {{0, -10}, {0, -2}, {10, -2}, {10, -10}}, "outer");
  EXPECT_EQ(c.outline_count, 4);
  EXPECT_NEAR(c.outline_x[4], 0.5, 1e-12);  // cell lines follow at index 4
  EXPECT_NEAR(c.outline_y[4], -2.0, 1e-12);
  EXPECT_EQ(c.footing_height, 0.0);
  EXPECT_EQ(c.footing_width, 0.0);
  EXPECT_EQ(c.footing_haunch, 0.0);
}

TEST_F(Outlines, CaissonOuterOutlinePerFootingKind) {
  // X0 = 0, Y0 = -10, bf = 1, hf = 0.8, fh = 0.3: Xf = 1 with a front footing.
  struct Case {
    int type, K;
    Points want;
  } cases[] = {
      {2,
       1,
       {{0, -10},
        {0, -9.2},
        {0.7, -9.2},
        {1, -8.9},
        {1, -2},
        {11, -2},
        {11, -8.9},
        {11.3, -9.2},
        {12, -9.2},
        {12, -10},
        {11, -10},
        {1, -10}}},
      {2,
       2,
       {{0, -10},
        {0, -9.2},
        {1, -8.9},
        {1, -2},
        {11, -2},
        {11, -8.9},
        {12, -9.2},
        {12, -10},
        {11, -10},
        {1, -10}}},
      {2, 4, {{0, -10}, {0, -9.2}, {1, -8.9}, {1, -2}, {11, -2}, {11, -10}, {1, -10}}},
      {2,
       6,
       {{0, -10}, {0, -2}, {10, -2}, {10, -8.9}, {10.3, -9.2}, {11, -9.2}, {11, -10}, {10, -10}}},
      // A cellular block keeps the closing bottom point for every kind with a footing.
      {3,
       6,
       {{0, -10},
        {0, -2},
        {10, -2},
        {10, -8.9},
        {10.3, -9.2},
        {11, -9.2},
        {11, -10},
        {10, -10},
        {1, -10}}},
      {3, 7, {{0, -10}, {0, -2}, {10, -2}, {10, -8.9}, {11, -9.2}, {11, -10}, {10, -10}, {1, -10}}},
      {3, 5, {{0, -10}, {0, -2}, {10, -2}, {10, -10}}},
  };
  for (const auto& k : cases) {
    engine::reset_engine_tables();
    auto& c = set_caisson(0, k.type, k.K);
    engine::make_block_outlines();
    SCOPED_TRACE(testing::Message() << "type " << k.type << " K " << k.K);
    expect_points(outer(c), k.want, "outer");
  }
}

// Each cell takes fourteen points, down the front face, across the floor and up the back face.
// Levels for cell 0: -2 - 0.5 = -2.5, less 0.4 is -2.9, less 0.2 is -3.1; the floor is -10 + 0.6 =
// -9.4 and its haunch starts at -9.2. The next cell begins one partition on, at 5 + 0.25 = 5.25.
TEST_F(Outlines, CaissonCellLinesAndHatchPolygon) {
  auto& c = set_caisson(1, 2, 5);
  c.band_sw = 1;
  c.band_depth = 0.5;   // A
  c.band_height = 0.4;  // Hb
  c.band_haunch = 0.2;  // Hh
  c.band_side_width = 0.3;
  c.band_partition_width = 0.2;
  engine::make_block_outlines();
  // Cell 0 from xs = 0.5, C = 4.5; Wl = Ws (first), Wr = Wp; Yt = -2.
  const Points cell0 = {{0.5, -2},   {0.5, -2.5}, {0.8, -2.5}, {0.8, -2.9}, {0.5, -3.1},
                        {0.5, -9.2}, {0.8, -9.4}, {4.7, -9.4}, {5, -9.2},   {5, -3.1},
                        {4.8, -2.9}, {4.8, -2.5}, {5, -2.5},   {5, -2}};
  // Cell 1 from xs = 5.25, C = 4.25; Wl = Wp, Wr = Ws (last).
  const Points cell1 = {{5.25, -2},   {5.25, -2.5}, {5.45, -2.5}, {5.45, -2.9}, {5.25, -3.1},
                        {5.25, -9.2}, {5.55, -9.4}, {9.2, -9.4},  {9.5, -9.2},  {9.5, -3.1},
                        {9.2, -2.9},  {9.2, -2.5},  {9.5, -2.5},  {9.5, -2}};
  // The cells follow the four outer points of kind 5: 4 + 14 = 18 and 18 + 14 = 32. With another
  // footing kind the start would move with outline_count.
  expect_points(points_of(c.outline_x.data(), c.outline_y.data(), 4, 18), cell0, "cell 0");
  expect_points(points_of(c.outline_x.data(), c.outline_y.data(), 18, 32), cell1, "cell 1");

  // The cells are open at the top, so one polygon can describe the concrete: up the front, down
  // and up through each cell in turn, then down the back. That makes 2 + 14 + 14 + 2 = 32 points.
  Points want = {{0, -10}, {0, -2}};
  want.insert(want.end(), cell0.begin(), cell0.end());
  want.insert(want.end(), cell1.begin(), cell1.end());
  want.push_back({10, -2});
  want.push_back({10, -10});
  expect_points(hatch(1), want, "hatch");
  EXPECT_EQ(engine::block_outlines[1].fill_weight, 24.5);
  EXPECT_EQ(engine::block_outlines[1].owner, -1);

  // Lowered partitions: the inner ends of the cells stop A below the top; with the
  // lowering switch alone the partitions reach the top.
  c.band_partition_lowered = 1;
  engine::make_block_outlines();
  const auto& o = engine::block_outlines[1];
  // In the hatch a cell starts after the two front points, not after four as in the working
  // outline, so cell 0 is at 2 and cell 1 at 2 + 14 = 16. Offsets 0 and 13 are the two upper ends
  // of a cell.
  EXPECT_NEAR(o.y[2], -2.0, 1e-12);               // cell 0 point 0: front wall
  EXPECT_NEAR(o.y[2 + 13], -2.5, 1e-12);          // cell 0 point 13
  EXPECT_NEAR(o.y[16], -2.5, 1e-12);              // cell 1 point 0
  EXPECT_NEAR(o.y[16 + 13], -2.0, 1e-12);         // cell 1 point 13: back wall
  EXPECT_NEAR(c.outline_y[4 + 13], -2.0, 1e-12);  // the working outline is unchanged
  c.band_sw = 0;
  engine::make_block_outlines();
  EXPECT_NEAR(engine::block_outlines[1].y[2 + 13], -2.0, 1e-12);
}

// Side wall modes 0 and 1 put the first cell face one wall behind the front, 1 + 0.5 = 1.5; mode 2
// puts it on the front itself, at 1.0. Later faces are measured from it: 4.5, then 0.25 for the
// partition, then 4.25. They run down to -10, as this type has no floor slab closing the cells.
TEST_F(Outlines, CellularCellFacesAndHaunchLines) {
  struct Case {
    int side_walls;
    double first_face;
  } cases[] = {{0, 1.5}, {1, 1.5}, {2, 1.0}};  // K = 1: Xf = 1, tw = 0.5
  for (const auto& k : cases) {
    engine::reset_engine_tables();
    auto& c = set_caisson(0, 3, 1);
    c.side_walls = k.side_walls;
    engine::make_block_outlines();
    SCOPED_TRACE(testing::Message() << "side walls " << k.side_walls);
    const double x = k.first_face;
    const Points want = {{x, -2},        {x, -10},        {x + 4.5, -2}, {x + 4.5, -10},
                         {x + 4.75, -2}, {x + 4.75, -10}, {x + 9, -2},   {x + 9, -10},
                         {x + 0.3, -2},  {x + 0.3, -10},  {x + 4.2, -2}, {x + 4.2, -10},
                         {x + 5.05, -2}, {x + 5.05, -10}, {x + 8.7, -2}, {x + 8.7, -10}};
    // The twelve outer points of kind 1 come first. Two cells then give 2 * 2 faces and 2 * 2
    // haunch lines of two points each, sixteen in all: the faces of both cells first, then the
    // haunch lines.
    expect_points(points_of(c.outline_x.data(), c.outline_y.data(), 12, 28), want, "cells");
    // Hatch: footing, (Xf, Yt), the cells from the top, (Xb, Yt), the back side.
    const Points h = {{0, -10},        {0, -9.2},    {0.7, -9.2},    {1, -8.9},     {1, -2},
                      {x, -2},         {x, -10},     {x + 4.5, -10}, {x + 4.5, -2}, {x + 4.75, -2},
                      {x + 4.75, -10}, {x + 9, -10}, {x + 9, -2},    {11, -2},      {11, -8.9},
                      {11.3, -9.2},    {12, -9.2},   {12, -10}};
    // With side wall mode 2, x is 1, so (1, -2) stands twice in a row. The repeated point is
    // expected, and the hatch keeps eighteen points in all three modes.
    expect_points(hatch(0), h, "hatch");
  }
}

TEST_F(Outlines, CaissonWithoutCellsGetsNothing) {
  for (int type : {2, 3}) {
    engine::reset_engine_tables();
    auto& c = set_caisson(0, type, 5);
    c.cells_across = 0;
    // A weighted fill is entered so that the empty fill region checked below results from the
    // missing cells and not from missing fill.
    c.fill_count = 1;
    c.fill_saturated[0] = 20.0;
    // The two steps are also called directly, because make_block_outlines gives no sign of a block
    // it skipped; here each returns 1 when it has nothing to build.
    EXPECT_EQ(engine::make_block_shape(0), 1);
    EXPECT_EQ(engine::make_hatch_outline(0), 1);
    engine::make_block_outlines();
    EXPECT_EQ(c.outline_count, 0);
    EXPECT_EQ(engine::block_outlines[0].count, 0);
    EXPECT_EQ(engine::fill_regions[0].count, 0);
    EXPECT_EQ(c.footing_height, 0.8) << "no cells: the footing is left as entered";
  }
}

// ---- L-shaped block ----------------------------------------------------------------

// The example L-shaped block of the given kind, concrete of 24 kN/m3.
engine::LBlockPart& set_lblock(int slot, int kind) {
  auto& l = engine_test::example_lblock(slot, kind);
  l.gamma[0] = 24.0;
  return l;
}

// Index 0 is the top layer. All three unit weights get the same value, so w = 0 makes a layer with
// no weight in any state, which the build treats as absent.
void set_backfill(engine::LBlockPart& l, int k, double t, double w) {
  l.backfill_thickness[k] = t;
  l.backfill_saturated[k] = w;
  l.backfill_wet[k] = w;
  l.backfill_submerged[k] = w;
}

TEST_F(Outlines, LBlockEnvelopeInnerPointsAndHatch) {
  auto& l = set_lblock(0, 1);
  engine::make_block_outlines();
  expect_points(points_of(l.lblock_x.data(), l.lblock_y.data(), 0, l.lblock_count),
                {{0, 0},
                 {0, 0.5},
                 {0.8, 0.5},
                 {1, 0.7},
                 {1, 6},
                 {1.5, 6},
                 {2.5, 6},
                 {6, 6},
                 {6, 2.6},
                 {6, 0.6},
                 {6, 0},
                 {1, 0}},
                "envelope");
  EXPECT_EQ(l.lblock_count, 12);
  expect_points(points_of(l.lblock_x.data(), l.lblock_y.data(), 12, 16),
                {{1.5, 6}, {1.5, 0.9}, {1.8, 0.6}, {6, 0.6}}, "inner");
  // The hatch follows the real concrete: it goes from the rib top (2.5, 6) straight down to (6,
  // 2.6), leaving out the envelope's corner (6, 6) and its closing bottom point (1, 0). Twelve
  // points become ten.
  expect_points(hatch(0),
                {{0, 0},
                 {0, 0.5},
                 {0.8, 0.5},
                 {1, 0.7},
                 {1, 6},
                 {1.5, 6},
                 {2.5, 6},
                 {6, 2.6},
                 {6, 0.6},
                 {6, 0}},
                "hatch");
  EXPECT_EQ(engine::block_outlines[0].fill_weight, 24.0);
  EXPECT_EQ(l.lblock_layer_lines, 0);

  // Kind 2: a trapezoidal footing of three points.
  l.lshape = 2;
  engine::make_block_outlines();
  EXPECT_EQ(l.lblock_count, 11);
  EXPECT_NEAR(l.lblock_x[2], 1.0, 1e-12);
  EXPECT_NEAR(l.lblock_y[2], 0.7, 1e-12);
  EXPECT_EQ(engine::block_outlines[0].count, 9);
}

TEST_F(Outlines, LBlockBackfillLayerLinesBottomLayerFirst) {
  auto& l = set_lblock(0, 1);
  l.backfill_count = 2;
  set_backfill(l, 0, 2.0, 18.0);  // first (top)
  set_backfill(l, 1, 3.0, 19.0);  // second (bottom)
  engine::make_block_outlines();
  EXPECT_EQ(l.lblock_layer_lines, 2);
  // Layers are stacked from the slab top upwards: 0.6 + 3.0 = 3.6, then 3.6 + 2.0 = 5.6. Each
  // gives three points: its top at the wall, its top at the back, and its bottom at the back. They
  // start at 12 + 4 = 16, after the envelope and inner points.
  expect_points(points_of(l.lblock_x.data(), l.lblock_y.data(), 16, 22),
                {{1.5, 3.6}, {6, 3.6}, {6, 0.6}, {1.5, 5.6}, {6, 5.6}, {6, 3.6}}, "lines");

  // A bottom layer without unit weights adds no line and takes up no height.
  set_backfill(l, 1, 3.0, 0.0);
  engine::make_block_outlines();
  EXPECT_EQ(l.lblock_layer_lines, 1);
  // With the lower layer ignored, the upper one rests on the slab: 0.6 + 2.0 = 2.6.
  expect_points(points_of(l.lblock_x.data(), l.lblock_y.data(), 16, 19),
                {{1.5, 2.6}, {6, 2.6}, {6, 0.6}}, "line");
}

TEST_F(Outlines, LBlockInclinedFrontWall) {
  // Kind 3: Hv = 2 (rib_back_height), Lh (rib_top_length), Ld = 1, Hd = 0.5.
  auto& l = set_lblock(0, 3);
  l.rib_top_length = 0.0;  // Lh = 0: a vertical face, u = (1, 0)
  engine::make_block_outlines();
  EXPECT_EQ(l.lblock_count, 9);
  expect_points(points_of(l.lblock_x.data(), l.lblock_y.data(), 0, 9),
                {{0, 0}, {0, 2}, {0, 6}, {0.5, 6}, {0.8, 6}, {5, 6}, {5, 0.9}, {5, 0.6}, {5, 0}},
                "envelope");
  // Inner points: the back face x = 0.5, and a face hw behind it at x = 0.8.
  expect_points(
      points_of(l.lblock_x.data(), l.lblock_y.data(), 9, 17),
      {{0.5, 0.9}, {0.8, 0.6}, {0.5, 0.6}, {0.8, 0.9}, {0, 6}, {0.5, 6}, {4, 6}, {5, 5.5}},
      "inner");
  // The rib top is cut off at the back corner by Ld and Hd: 5 - 1 = 4 and 6 - 0.5 = 5.5. The hatch
  // passes through those two inner points in place of the envelope's corner (5, 6).
  expect_points(
      hatch(0),
      {{0, 0}, {0, 2}, {0, 6}, {0.5, 6}, {0.8, 6}, {4, 6}, {5, 5.5}, {5, 0.9}, {5, 0.6}, {5, 0}},
      "hatch");
  EXPECT_EQ(l.lblock_layer_lines, 0);

  // A lean of 45 degrees: Lh = Ht - Hv = 4, u = (0.7071, -0.7071); point 3 rounded.
  l.rib_top_length = 4.0;
  engine::make_block_outlines();
  EXPECT_NEAR(l.lblock_x[3], 4.354, 1e-12);  // 4 + 0.5 cos 45
  EXPECT_NEAR(l.lblock_y[3], 5.646, 1e-12);  // 6 - 0.5 sin 45
  // Point 5 keeps the unrounded level of point 4: 6 - 0.8 sin 45.
  EXPECT_NEAR(l.lblock_y[5], 6.0 - 0.8 * std::sin(std::atan(1.0)), 1e-12);
}

TEST_F(Outlines, LBlockInclinedWithoutRiseStops) {
  auto& l = set_lblock(0, 3);
  // The inclined face rises over Ht - Hv, here 6 - 6 = 0, so there is no height left to take its
  // direction from and the engine stops.
  l.rib_back_height = 6.0;  // Hv = Ht
  bool stopped = false;
  try {
    engine::make_block_outlines();
  } catch (const engine::EngineStop& s) {
    stopped = true;
    EXPECT_EQ(s.code, -1);
  }
  EXPECT_TRUE(stopped);
  EXPECT_EQ(boxes_.Shown().size(), 1u);
}

// ---- A whole model ----------------------------------------------------------------

// A condition file holding every block type (a caisson of ten cells, polygon, rectangle,
// cellular, both wave-absorbing blocks, an L-shaped block with backfill) gets all its
// outlines without a stop.
TEST_F(Outlines, EveryBlockOfARichModelGetsItsOutline) {
  engine::read_condition_file(std::string(QW_TEST_DATA) + "/engine/control/full_model.CAL");
  engine::make_block_outlines();
  EXPECT_TRUE(boxes_.Shown().empty());
  int used = 0;
  for (int slot = 0; slot < engine::kBlockSlots; ++slot) {
    const auto& b = eng.block[slot];
    if (!b.used()) continue;
    ++used;
    // The range must hold at least four points for each used block, so a polygon in the data file
    // needs four points or more, although the engine accepts three.
    int first = 0, end = 0;
    engine::block_point_range(slot, first, end);
    EXPECT_GE(end - first, 4) << "slot " << slot;
    if (b.type == 8)
      EXPECT_EQ(engine::block_outlines[slot].owner, slot);
    else
      EXPECT_GE(engine::block_outlines[slot].count, 4) << "slot " << slot;
  }
  // Guards the loop above: if the file failed to fill the tables, every slot would be skipped and
  // the test would pass without checking anything.
  EXPECT_GE(used, 7);
  for (int e = 0; e < eng.sho_catalogue.count; ++e)
    EXPECT_GE(engine::shape_contours[e].count, 3) << "shape " << e;
  EXPECT_GT(engine::fill_regions[0].count, 0);
}

}  // namespace
