// Block outlines from entered dimensions: the worked examples of every block type, the
// point counts of every footing type, and the entries an outline must leave alone.
#include "geometry/outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fixtures.h"
#include "geometry/lblock_section.h"
#include "model/testing/rich_model.h"

namespace geometry {
namespace {

using fixture::EmptyModel;

struct XY {
  double x, y;
};

// Compares want.size() consecutive entries of the two tables, starting at index `from`. Entries
// outside that run are not looked at, so a test that needs them untouched must check them itself.
// The trace prints the table index, not the position in `want`. Table is a template parameter so
// that coordinate tables of different types can be passed.
template <typename Table>
void ExpectPoints(const Table& xs, const Table& ys, int from, const std::vector<XY>& want) {
  for (std::size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE(::testing::Message() << "point " << from + static_cast<int>(k));
    EXPECT_NEAR(xs[from + k], want[k].x, 1e-9);
    EXPECT_NEAR(ys[from + k], want[k].y, 1e-9);
  }
}

// The rectangle keeps its entered width and height in entry 0 of the same tables that receive its
// corners. The corners go to entries 10 to 13, clockwise from the lower left: 10 + 3 = 13 across
// and -5 + 2 = -3 up. Overwriting entry 0 would destroy the input of the next build.
TEST(RectangleOutline, CornersTenToThirteenOnly) {
  auto m = EmptyModel();
  auto& p = m->Blocks[0].Polygon;
  // The marker value has to go in before SetRectangle, which puts the width and height into entry
  // 0.
  p.PointXs.fill(7.5);
  p.PointYs.fill(7.5);
  fixture::SetRectangle(*m, 0, 10.0, -5.0, 3.0, 2.0);
  BuildBlockOutline(*m, 0);
  ExpectPoints(p.PointXs, p.PointYs, 10, {{10.0, -5.0}, {10.0, -3.0}, {13.0, -3.0}, {13.0, -5.0}});
  EXPECT_EQ(p.PointXs[0], 3.0);
  EXPECT_EQ(p.PointYs[0], 2.0);
  // Entries 9 and 14 are the direct neighbours of the corner range and would show a run that
  // starts early or ends late.
  for (int k : {1, 9, 14, 118}) {
    EXPECT_EQ(p.PointXs[k], 7.5) << k;
    EXPECT_EQ(p.PointYs[k], 7.5) << k;
  }
}

// FaceSlope is the horizontal shift per unit of height, so the top edge moves by slope times
// height: 0.5 x 4 = 2 to the right, and -0.25 x 4 = -1 to the left. The base edge stays from 0 to
// 2, and the top edge keeps the width of 2.
TEST(WaveBlockOutline, ParallelogramLeaningByFaceSlope) {
  struct Case {
    double n;
    std::vector<XY> corners;
  } cases[] = {
      {0.5, {{0, 0}, {2, 4}, {4, 4}, {2, 0}}},
      {0.0, {{0, 0}, {0, 4}, {2, 4}, {2, 0}}},
      {-0.25, {{0, 0}, {-1, 4}, {1, 4}, {2, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    auto m = EmptyModel();
    auto& w = m->Blocks[3].WaveBlock;
    m->Blocks[3].TypeCode = 4;
    w.Width = 2.0;
    w.Height = 4.0;
    w.FaceSlope = c.n;
    w.CornerXs[4] = 42;
    BuildBlockOutline(*m, 3);
    ExpectPoints(w.CornerXs, w.CornerYs, 0, c.corners);
    EXPECT_EQ(w.CornerXs[4], 42);  // entry 4 is not used
  }
}

// Puts a block of type 8 in slot 1 that refers to catalogue entry 2. The block's Width equals the
// entry's, so a test has to change one of them to tell which is used. Facing is left to each test,
// which then builds the outline itself.
class CatalogueOutline : public ::testing::Test {
 protected:
  void SetUp() override {
    m = EmptyModel();
    auto& shape = m->ShoBlkShapes[2];
    shape.Width = 2.0;
    const XY pts[] = {{0, 0}, {0.5, 3}, {2, 3}, {2, 0}};
    // Catalogue points are stored from entry 1, while the block's corners are written from entry
    // 0. The two index bases must not be mixed.
    for (int k = 0; k < 4; ++k) {
      shape.PointXs[k + 1] = pts[k].x;
      shape.PointYs[k + 1] = pts[k].y;
    }
    shape.PointCount = 4;
    auto& b = m->Blocks[1];
    b.TypeCode = 8;
    b.ShapeBlock.CatalogueIndex = 2;
    b.ShapeBlock.ReferenceX = 5.0;
    b.ShapeBlock.ReferenceY = 1.0;
    b.ShapeBlock.Width = 2.0;
  }
  model::ShapeBlockPart& block() { return m->Blocks[1].ShapeBlock; }
  std::unique_ptr<model::DesignModel> m;
};

// Each point is only shifted by the reference point (5, 1): (0.5, 3) becomes (5.5, 4), and the
// order of the points is kept.
TEST_F(CatalogueOutline, FacingLeftCopiesTheShape) {
  block().Facing = 0;
  BuildBlockOutline(*m, 1);
  ExpectPoints(block().CornerXs, block().CornerYs, 0, {{5, 1}, {5.5, 4}, {7, 4}, {7, 1}});
}

// Mirroring takes x to 5 + 2 - x, so (0.5, 3) lands on (6.5, 4). The points are also stored in
// reverse order: the last one, (2, 0), comes first as (5, 1). The outline therefore still starts
// at the lower left and runs clockwise, as it does when facing left.
TEST_F(CatalogueOutline, FacingRightMirrorsWithinTheBlocksWidth) {
  block().Facing = 1;
  BuildBlockOutline(*m, 1);
  ExpectPoints(block().CornerXs, block().CornerYs, 0, {{5, 1}, {5, 4}, {6.5, 4}, {7, 1}});
  // The block's own copy of the width is the mirror, not the entry's.
  m->ShoBlkShapes[2].Width = 100;
  // Mirroring by the entry's width of 100 would put this corner at 5 + 100 - 0.5 = 104.5 instead
  // of 6.5.
  BuildBlockOutline(*m, 1);
  EXPECT_NEAR(block().CornerXs[2], 6.5, 1e-12);
}

// The indices lie on both sides of the catalogue's range. The corners are refilled with 9 for each
// index, so a write in any of the three runs shows up.
TEST_F(CatalogueOutline, EntryOutsideTheCatalogueWritesNothing) {
  for (int16_t index : {-1, 21, 300}) {
    block().CatalogueIndex = index;
    block().CornerXs.fill(9);
    BuildBlockOutline(*m, 1);
    for (double x : block().CornerXs) EXPECT_EQ(x, 9) << index;
  }
}

// A polygon (type 0) is entered point by point, so there is nothing to derive for it. Every part
// of the block is filled, not just one, because a wrong dispatch could write into the tables of
// another type. ASSERT ends the test at the first changed entry instead of reporting the whole
// table.
TEST(BlockOutline, PolygonEmptySlotAndOtherCodesChangeNothing) {
  for (int16_t type : {-1, 0, 6, 7, 9}) {
    auto m = EmptyModel();
    auto& b = m->Blocks[4];
    b.TypeCode = type;
    b.Polygon.PointXs.fill(1.25);
    b.Caisson.OutlineXs.fill(1.25);
    b.LBlock.OutlineXs.fill(1.25);
    b.WaveBlock.CornerXs.fill(1.25);
    b.ShapeBlock.CornerXs.fill(1.25);
    BuildBlockOutline(*m, 4);
    for (double x : b.Polygon.PointXs) ASSERT_EQ(x, 1.25) << type;
    for (double x : b.Caisson.OutlineXs) ASSERT_EQ(x, 1.25) << type;
    for (double x : b.LBlock.OutlineXs) ASSERT_EQ(x, 1.25) << type;
    for (double x : b.WaveBlock.CornerXs) ASSERT_EQ(x, 1.25) << type;
    for (double x : b.ShapeBlock.CornerXs) ASSERT_EQ(x, 1.25) << type;
  }
}

// Valid slots are 0 to 19, yet Blocks has an entry 20 that can be addressed. A build of that slot
// would set corner 12 to x = 0 + 1 = 1, so a value of 0 shows that the slot was refused. Slot -1
// must be refused before it is used as an index.
TEST(BlockOutline, SlotOutsideTheBlocksIsIgnored) {
  auto m = EmptyModel();
  fixture::SetRectangle(*m, 20, 0, 0, 1, 1);
  BuildBlockOutline(*m, 20);
  BuildBlockOutline(*m, -1);
  EXPECT_EQ(m->Blocks[20].Polygon.PointXs[12], 0);
}

// ---- caisson and cellular block

TEST(CaissonOutline, FootingTypeOneWithHeadBand) {
  // The footing projects Lf = 1 on both sides, so the base runs from 10 to 21 and the body of
  // width 9 from 11 to 20. The top is -12 + 11.5 = -0.5 and the footing top -12 + 0.8 = -11.2,
  // with a 0.3 haunch up to -10.9. The 12 outline points are followed by 14 per cell: 12 + 2 x 14
  // = 40.
  auto m = EmptyModel();
  fixture::SetCaisson(*m, 0, {});
  BuildBlockOutline(*m, 0);
  const auto& c = m->Blocks[0].Caisson;
  EXPECT_EQ(c.OutlineCount, 12);
  EXPECT_EQ(c.OutlinePointTotal, 40);
  ExpectPoints(c.OutlineXs, c.OutlineYs, 0,
               {{10.0, -12.0},
                {10.0, -11.2},
                {10.7, -11.2},
                {11.0, -10.9},
                {11.0, -0.5},
                {20.0, -0.5},
                {20.0, -10.9},
                {20.3, -11.2},
                {21.0, -11.2},
                {21.0, -12.0},
                {20.0, -12.0},
                {11.0, -12.0}});
  // The first cell starts after the side wall, at 11 + 0.5 = 11.5, and ends at 15.5. Each cell
  // goes down its sea side, across the floor at -12 + 0.6 = -11.4 and up its land side. The band
  // drops 0.5 to -1.0, is 0.4 high to -1.4 and tapers by 0.2 to -1.6. The next cell starts one
  // partition further on, at 15.5 + 0.25 = 15.75.
  ExpectPoints(c.OutlineXs, c.OutlineYs, 12,
               {{11.5, -0.5},
                {11.5, -1.0},
                {11.75, -1.0},
                {11.75, -1.4},
                {11.5, -1.6},
                {11.5, -11.1},
                {11.8, -11.4},
                {15.2, -11.4},
                {15.5, -11.1},
                {15.5, -1.6},
                {15.35, -1.4},
                {15.35, -1.0},
                {15.5, -1.0},
                {15.5, -0.5}});
  // Second cell 15.75 to 19.5: head band Ep = 0.15 on its sea side, Ew = 0.25 on its land side.
  ExpectPoints(c.OutlineXs, c.OutlineYs, 26,
               {{15.75, -0.5},
                {15.75, -1.0},
                {15.9, -1.0},
                {15.9, -1.4},
                {15.75, -1.6},
                {15.75, -11.1},
                {16.05, -11.4},
                {19.2, -11.4},
                {19.5, -11.1},
                {19.5, -1.6},
                {19.25, -1.4},
                {19.25, -1.0},
                {19.5, -1.0},
                {19.5, -0.5}});
}

// With footing type 5 the body starts at the reference point itself and ends at 10 + 9 = 19. The
// cell list follows directly after the four outline points, so its start depends on OutlineCount.
// The build also writes to its own input: the entered footing dimensions are set to zero in the
// model.
TEST(CaissonOutline, NoFootingClearsTheFootingFields) {
  auto m = EmptyModel();
  fixture::Caisson caisson;
  caisson.footing = 5;
  fixture::SetCaisson(*m, 0, caisson);
  BuildBlockOutline(*m, 0);
  const auto& c = m->Blocks[0].Caisson;
  EXPECT_EQ(c.OutlineCount, 4);
  ExpectPoints(c.OutlineXs, c.OutlineYs, 0,
               {{10.0, -12.0}, {10.0, -0.5}, {19.0, -0.5}, {19.0, -12.0}});
  EXPECT_NEAR(c.OutlineXs[4], 10.5, 1e-12);  // the first cell starts at 10.5
  EXPECT_EQ(c.HeightDims[2], 0);             // footing height
  EXPECT_EQ(c.WidthDims[1], 0);              // footing length
  EXPECT_EQ(c.HaunchDims[2], 0);             // footing haunch
}

// The counts are indexed by footing type minus 1 and hold for both block types. What follows the
// outline differs for the two cells used here: type 2 adds 2 x 14 = 28 points, while type 3 adds 2
// cells x 4 lines x 2 ends = 16.
TEST(CaissonOutline, OutlinePointCountOfEveryFootingType) {
  const int16_t counts[] = {12, 10, 8, 7, 4, 8, 7};
  for (int16_t type : {2, 3}) {
    for (int16_t footing = 1; footing <= 7; ++footing) {
      SCOPED_TRACE(::testing::Message() << "type " << type << " footing " << footing);
      auto m = EmptyModel();
      fixture::Caisson caisson;
      caisson.type = type;
      caisson.footing = footing;
      fixture::SetCaisson(*m, 0, caisson);
      BuildBlockOutline(*m, 0);
      const auto& c = m->Blocks[0].Caisson;
      EXPECT_EQ(c.OutlineCount, counts[footing - 1]);
      EXPECT_EQ(c.OutlinePointTotal, counts[footing - 1] + (type == 2 ? 28 : 16));
      // The outline closes along the base: first and last points at base level.
      EXPECT_EQ(c.OutlineYs[0], -12.0);
      EXPECT_EQ(c.OutlineYs[c.OutlineCount - 1], -12.0);
    }
  }
}

TEST(CaissonOutline, CellularBlockLandSideFootingOnlyLandSideWall) {
  auto m = EmptyModel();
  fixture::Caisson caisson;
  caisson.type = 3;
  caisson.footing = 6;
  caisson.sideWallMode = 2;
  // With no sea-side wall the cells start at 10, and 4 + 0.25 + 4.25 + 0.5 = 9 fills the block's
  // width exactly. The default second cell of 3.75 would leave a gap before the land face at 19.
  caisson.cells[1] = 4.25;
  fixture::SetCaisson(*m, 0, caisson);
  BuildBlockOutline(*m, 0);
  const auto& c = m->Blocks[0].Caisson;
  EXPECT_EQ(c.OutlineCount, 8);
  EXPECT_EQ(c.OutlinePointTotal, 24);
  ExpectPoints(c.OutlineXs, c.OutlineYs, 0,
               {{10.0, -12.0},
                {10.0, -0.5},
                {19.0, -0.5},
                {19.0, -10.9},
                {19.3, -11.2},
                {20.0, -11.2},
                {20.0, -12.0},
                {19.0, -12.0}});
  // The wall faces of both cells come first, then the haunch lines set 0.3 inside them, such as 10
  // + 0.3 = 10.3 and 14 - 0.3 = 13.7. Each line takes two entries, top then base. It runs down to
  // -12, the full height, rather than stopping at a floor as in type 2.
  const double lines[] = {10.0, 14.0, 14.25, 18.5, 10.3, 13.7, 14.55, 18.2};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(c.OutlineXs[8 + 2 * k], lines[k], 1e-9);
    EXPECT_NEAR(c.OutlineXs[9 + 2 * k], lines[k], 1e-9);
    EXPECT_NEAR(c.OutlineYs[8 + 2 * k], -0.5, 1e-9);
    EXPECT_NEAR(c.OutlineYs[9 + 2 * k], -12.0, 1e-9);
  }
}

// The whole tables are compared, exactly, since both models start out equal and should go through
// the same arithmetic.
TEST(CaissonOutline, SideWallModeOneIsLaidOutAsModeZero) {
  auto a = EmptyModel(), b = EmptyModel();
  fixture::Caisson caisson;
  caisson.type = 3;
  fixture::SetCaisson(*a, 0, caisson);
  caisson.sideWallMode = 1;
  fixture::SetCaisson(*b, 0, caisson);
  BuildBlockOutline(*a, 0);
  BuildBlockOutline(*b, 0);
  EXPECT_EQ(a->Blocks[0].Caisson.OutlineXs, b->Blocks[0].Caisson.OutlineXs);
}

// A cell keeps its 14 points even without a head band, which is what lets the offset 12 + 14 x
// cell hold for every caisson with this footing. The unused points fall on the top corner of their
// own side: 1 to 4 on point 0, and 9 to 12 on point 13. SetCaisson derives HasHeadBand from Eh, so
// a zero Eh clears the flag as well.
TEST(CaissonOutline, WithoutHeadBandTheBandPointsCollapse) {
  auto m = EmptyModel();
  fixture::Caisson caisson;
  caisson.Eh = caisson.Ed = caisson.Eq = caisson.Ew = caisson.Ep = 0;
  fixture::SetCaisson(*m, 0, caisson);
  BuildBlockOutline(*m, 0);
  const auto& c = m->Blocks[0].Caisson;
  for (int cell = 0; cell < 2; ++cell) {
    const int p = 12 + 14 * cell;
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(c.OutlineXs[p + k], c.OutlineXs[p]);
      EXPECT_EQ(c.OutlineYs[p + k], c.OutlineYs[p]);
    }
    for (int k = 9; k <= 12; ++k) {
      EXPECT_EQ(c.OutlineXs[p + k], c.OutlineXs[p + 13]);
      EXPECT_EQ(c.OutlineYs[p + k], c.OutlineYs[p + 13]);
    }
  }
}

// The band is Ew thick against a side wall and Ep thick against a partition, so the first and last
// cells differ between their two sides. The three cells with their walls add up to 12.25, more
// than the width of 9. That does not matter here, because only distances within a cell are
// compared.
TEST(CaissonOutline, HeadBandThicknessBySideWallOrPartition) {
  auto m = EmptyModel();
  fixture::Caisson caisson;
  caisson.n = 3;
  caisson.cells[2] = 3.0;
  fixture::SetCaisson(*m, 0, caisson);
  BuildBlockOutline(*m, 0);
  const auto& c = m->Blocks[0].Caisson;
  // Gives the horizontal distance between two points of one cell of the first block. Points 0 and
  // 2 measure the band on the sea side, points 10 and 13 the band on the land side.
  auto width = [&](int cell, int k, int base) {
    return c.OutlineXs[12 + 14 * cell + k] - c.OutlineXs[12 + 14 * cell + base];
  };
  EXPECT_NEAR(width(0, 2, 0), 0.25, 1e-12);  // sea-side wall: Ew
  EXPECT_NEAR(width(1, 2, 0), 0.15, 1e-12);  // middle cell: Ep on both sides
  EXPECT_NEAR(width(1, 13, 10), 0.15, 1e-12);
  EXPECT_NEAR(width(2, 13, 10), 0.25, 1e-12);  // land-side wall: Ew

  // A single cell is both the first and the last, so both its sides meet a side wall and take Ew.
  // The indices 14, 12, 25 and 22 are points 2, 0, 13 and 10 of the cell that starts at 12.
  caisson.n = 1;
  fixture::SetCaisson(*m, 1, caisson);
  BuildBlockOutline(*m, 1);
  const auto& one = m->Blocks[1].Caisson;
  EXPECT_NEAR(one.OutlineXs[14] - one.OutlineXs[12], 0.25, 1e-12);
  EXPECT_NEAR(one.OutlineXs[25] - one.OutlineXs[22], 0.25, 1e-12);
}

// Three cells take 12 + 3 x 14 = 54 points, two take 40. Entry 45 belongs to the dropped third
// cell and keeps its old value, so readers must stop at OutlinePointTotal rather than at the first
// empty entry.
TEST(CaissonOutline, FewerCellsLowerTheTotalAndLeaveTheRest) {
  auto m = EmptyModel();
  fixture::Caisson caisson;
  caisson.n = 3;
  caisson.cells[2] = 3.0;
  fixture::SetCaisson(*m, 0, caisson);
  BuildBlockOutline(*m, 0);
  auto& c = m->Blocks[0].Caisson;
  EXPECT_EQ(c.OutlinePointTotal, 54);
  const double tail = c.OutlineXs[45];
  c.CellsAcross = 2;
  BuildBlockOutline(*m, 0);
  EXPECT_EQ(c.OutlinePointTotal, 40);
  EXPECT_EQ(c.OutlineXs[45], tail);
}

// The cell count has to be checked before anything is written. Footing type 5 makes this visible,
// because a normal build would set the footing length to zero; here it must still be 1.0. The
// counts and the table keep the values set by the test.
TEST(CaissonOutline, CellCountOutsideTheCellTablesKeepsThePreviousList) {
  for (int16_t n : {0, -1, 12, 300}) {
    SCOPED_TRACE(n);
    auto m = EmptyModel();
    fixture::Caisson caisson;
    caisson.footing = 5;
    fixture::SetCaisson(*m, 0, caisson);
    auto& c = m->Blocks[0].Caisson;
    c.CellsAcross = n;
    c.OutlineCount = 3;
    c.OutlinePointTotal = 5;
    c.OutlineXs.fill(2.5);
    BuildBlockOutline(*m, 0);
    EXPECT_EQ(c.OutlineCount, 3);
    EXPECT_EQ(c.OutlinePointTotal, 5);
    for (double x : c.OutlineXs) ASSERT_EQ(x, 2.5);
    EXPECT_EQ(c.WidthDims[1], 1.0);  // no cells: even footing type 5 keeps its footing
  }
}

// Eleven is the largest accepted cell count, and footing type 1 has the longest outline, so 12 +
// 154 = 166 points is the longest list a caisson of this type can need.
TEST(CaissonOutline, ElevenCellsFitTheTable) {
  auto m = EmptyModel();
  fixture::Caisson caisson;
  fixture::SetCaisson(*m, 0, caisson);
  auto& c = m->Blocks[0].Caisson;
  c.CellsAcross = 11;
  c.CellWidths.fill(0.5);
  BuildBlockOutline(*m, 0);
  EXPECT_EQ(c.OutlinePointTotal, 12 + 14 * 11);
}

// ---- L-shaped block

TEST(LBlockOutline, KindOneWithTwoBackfillLayers) {
  // The wall starts at La = 1.2 and is 0.6 thick, and the slab ends at 1.2 + 5 = 6.2. The 11
  // outline points are followed by 4 of the inner line, then 3 for each backfill layer: its top at
  // the wall, its top at the slab end, and its bottom at the slab end. Layers stack up from the
  // slab top: 0.8 + 2.0 = 2.8, then 2.8 + 3.2 = 6.0.
  auto m = EmptyModel();
  fixture::SetLBlock(*m, 2, {});
  auto& l = m->Blocks[2].LBlock;
  l.FillLayerCount = 2;
  fixture::SetFillLayer(l, 0, 3.2);  // top
  fixture::SetFillLayer(l, 1, 2.0);  // bottom
  BuildBlockOutline(*m, 2);
  EXPECT_EQ(l.OutlineCount, 11);
  EXPECT_EQ(l.FillLineGroupCount, 2);
  ExpectPoints(l.OutlineXs, l.OutlineYs, 0,
               {{0, 0},
                {0, 0.5},
                {1.0, 0.5},
                {1.2, 0.7},
                {1.2, 6.0},
                {1.8, 6.0},
                {2.8, 6.0},
                {6.2, 2.8},
                {6.2, 0.8},
                {6.2, 0},
                {1.2, 0},
                // inner line
                {1.8, 6.0},
                {1.8, 1.1},
                {2.1, 0.8},
                {6.2, 0.8},
                // backfill lines, bottom layer first
                {1.8, 2.8},
                {6.2, 2.8},
                {6.2, 0.8},
                {1.8, 6.0},
                {6.2, 6.0},
                {6.2, 2.8}});
}

// Kind 2 has no corner at (1.0, 0.5): the toe rises straight from (0, 0.5) to (1.2, 0.7). With one
// outline point fewer, the inner line starts at entry 10 instead of 11.
TEST(LBlockOutline, KindsTwoAndFourHaveTenOutlinePoints) {
  auto m = EmptyModel();
  fixture::LBlock caisson;
  caisson.kind = 2;
  fixture::SetLBlock(*m, 0, caisson);
  BuildBlockOutline(*m, 0);
  const auto& two = m->Blocks[0].LBlock;
  EXPECT_EQ(two.OutlineCount, 10);
  ExpectPoints(two.OutlineXs, two.OutlineYs, 0,
               {{0, 0},
                {0, 0.5},
                {1.2, 0.7},
                {1.2, 6.0},
                {1.8, 6.0},
                {2.8, 6.0},
                {6.2, 2.8},
                {6.2, 0.8},
                {6.2, 0},
                {1.2, 0},
                {1.8, 6.0},
                {1.8, 1.1},
                {2.1, 0.8},
                {6.2, 0.8}});

  // Without a toe the first three points coincide at the lower front corner. They are still
  // stored, so the count stays 10 and later points keep their positions.
  caisson.kind = 4;
  caisson.La = caisson.Ha = caisson.Sa = 0;
  fixture::SetLBlock(*m, 1, caisson);
  BuildBlockOutline(*m, 1);
  const auto& four = m->Blocks[1].LBlock;
  EXPECT_EQ(four.OutlineCount, 10);
  ExpectPoints(four.OutlineXs, four.OutlineYs, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 6.0}, {0.6, 6.0}});
}

// Point 7 lies at Tt + Hf above the base, so with Hf = 0 it drops onto the slab end at (6.2, 0.8),
// which is point 8. Neither point is left out.
TEST(LBlockOutline, FlatCounterfortTopMeetsTheSlabEnd) {
  auto m = EmptyModel();
  fixture::LBlock caisson;
  caisson.Lf = 0;
  caisson.Hf = 0;
  fixture::SetLBlock(*m, 0, caisson);
  BuildBlockOutline(*m, 0);
  const auto& l = m->Blocks[0].LBlock;
  EXPECT_EQ(l.OutlineXs[7], l.OutlineXs[8]);
  EXPECT_EQ(l.OutlineYs[7], l.OutlineYs[8]);
}

// One zero among the three unit weights is enough to skip a layer. The skipped layer also adds no
// height: the top line is at 2.8 + 1.5 = 4.3, where counting the middle layer would give 5.3.
// FillLineGroupCount can therefore be smaller than FillLayerCount.
TEST(LBlockOutline, LayerWithoutUnitWeightGetsNoLine) {
  auto m = EmptyModel();
  fixture::SetLBlock(*m, 0, {});
  auto& l = m->Blocks[0].LBlock;
  l.FillLayerCount = 3;
  fixture::SetFillLayer(l, 0, 1.5);  // top
  fixture::SetFillLayer(l, 1, 1.0);  // middle, one unit weight 0
  l.FillUnitWeightsWet[1] = 0;
  fixture::SetFillLayer(l, 2, 2.0);  // bottom
  BuildBlockOutline(*m, 0);
  EXPECT_EQ(l.FillLineGroupCount, 2);
  // The top layer starts where the bottom layer's line ended (0.8 + 2.0).
  ExpectPoints(l.OutlineXs, l.OutlineYs, 15,
               {{1.8, 2.8}, {6.2, 2.8}, {6.2, 0.8}, {1.8, 4.3}, {6.2, 4.3}, {6.2, 2.8}});
}

// With ten layers only the backfill lines are given up. The group count is preset to 7 to show
// that it is reset, so no lines from an earlier build are taken as current.
TEST(LBlockOutline, MoreLayersThanTheTableGetNoBackfillLines) {
  auto m = EmptyModel();
  fixture::SetLBlock(*m, 0, {});
  auto& l = m->Blocks[0].LBlock;
  for (int k = 0; k < 9; ++k) fixture::SetFillLayer(l, k, 0.5);
  l.FillLayerCount = 10;
  l.FillLineGroupCount = 7;
  BuildBlockOutline(*m, 0);
  EXPECT_EQ(l.OutlineCount, 11);
  EXPECT_NEAR(l.OutlineXs[14], 6.2, 1e-12);  // the inner line is written
  EXPECT_EQ(l.FillLineGroupCount, 0);
  l.FillLayerCount = 9;  // nine layers: the longest list, 42 points
  BuildBlockOutline(*m, 0);
  EXPECT_EQ(l.FillLineGroupCount, 9);
  // The ninth group takes entries 39 to 41. Its last point is the underside of the top layer, with
  // eight layers of 0.5 below it: 0.8 + 4 = 4.8.
  EXPECT_NEAR(l.OutlineYs[41], 0.8 + 8 * 0.5, 1e-12);
}

// A kind-3 block whose wall leans by Lz / (H - Hv) = 1 / (6 - 2) = 0.25 above the vertical part.
// This kind reads some entries of the shared dimension arrays differently, as the short names
// beside the values show. The rounding rule is set here because the stored points depend on it.
class InclinedLBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    m = EmptyModel();
    m->RoundingRule = 1;
    fixture::LBlock caisson;
    caisson.kind = 3;
    caisson.H = 6.0;
    caisson.Hf = 2.0;  // Hv
    caisson.Lf = 1.0;  // Lz
    caisson.Tz = 0.8;
    caisson.Sh = 0.4;
    caisson.L = 5.0;
    caisson.Tt = 0.8;
    caisson.La = 0;  // Fa
    caisson.Ha = 0;  // Fb
    caisson.Sa = 0;
    fixture::SetLBlock(*m, 0, caisson);
  }
  model::LBlockPart& l() { return m->Blocks[0].LBlock; }
  std::unique_ptr<model::DesignModel> m;
};

TEST_F(InclinedLBlock, PointsAfterRounding) {
  // Kind 3 uses entries 0 to 16 and has no backfill lines, so the group count and entry 17 are
  // preset to show that both are left alone.
  l().FillLineGroupCount = 4;
  l().OutlineXs[17] = 33;
  BuildBlockOutline(*m, 0);
  EXPECT_EQ(l().OutlineCount, 9);
  ExpectPoints(l().OutlineXs, l().OutlineYs, 0,
               {{0, 0}, {0, 2.0}, {1.0, 6.0}, {1.776, 5.806}, {2.164, 5.709}});
  // Point 5 keeps the unrounded level of point 4: 6 - 0.8 s - 0.4 s with s = sin(atan 0.25).
  EXPECT_NEAR(l().OutlineYs[5], 6.0 - 1.2 / std::sqrt(17.0), 1e-12);
  EXPECT_NEAR(l().OutlineYs[5], 5.708957, 1e-6);
  // Points 9 to 12 lie on lines parallel to the leaning face, extended below the knee at level 2.
  // At level 1.2 the face line is at (1.2 - 2) x 0.25 = -0.2. The wall thickness measured
  // horizontally is 0.8 / cos a = 0.825, which gives 0.625 for point 9. Adding the haunch to the
  // thickness, 1.2 / cos a = 1.237, gives 1.037 for point 12.
  ExpectPoints(l().OutlineXs, l().OutlineYs, 5,
               {{5.0, l().OutlineYs[5]},
                {5.0, 1.2},
                {5.0, 0.8},
                {5.0, 0},
                {0.625, 1.2},
                {0.937, 0.8},
                {0.525, 0.8},
                {1.037, 1.2},
                {0.951, 5.806},
                {1.752, 5.709}});
  // With Fa = Fb = 0 the deduction line collapses onto point 5.
  ExpectPoints(l().OutlineXs, l().OutlineYs, 15,
               {{5.0, l().OutlineYs[5]}, {5.0, l().OutlineYs[5]}});
  EXPECT_EQ(l().FillLineGroupCount, 4);
  EXPECT_EQ(l().OutlineXs[17], 33);
}

TEST_F(InclinedLBlock, RoundingFollowsTheDataSetsSetting) {
  m->MarumeSetting = 1;  // the unit 0.001 widens to 0.01
  BuildBlockOutline(*m, 0);
  ExpectPoints(l().OutlineXs, l().OutlineYs, 3, {{1.78, 5.81}, {2.16, 5.71}});
}

// The cut runs from Fa before the slab end, 5.0 - 0.5 = 4.5, at the level of point 5, down to Fb
// below that level at the end itself. Both points take the unrounded level of point 5.
TEST_F(InclinedLBlock, CounterfortDeductionCutsTheTopCorner) {
  l().DepthDims[3] = 0.5;   // Fa
  l().HeightDims[3] = 0.3;  // Fb
  BuildBlockOutline(*m, 0);
  EXPECT_NEAR(l().OutlineXs[15], 4.5, 1e-12);
  EXPECT_EQ(l().OutlineYs[15], l().OutlineYs[5]);
  EXPECT_EQ(l().OutlineXs[16], 5.0);
  EXPECT_NEAR(l().OutlineYs[16], l().OutlineYs[5] - 0.3, 1e-12);
}

// With H - Hv = 0 the lean cannot be computed. Points 1 and 2 are already stored by then, so the
// block ends up with a partly updated outline and its earlier OutlineCount.
TEST_F(InclinedLBlock, NoRiseAboveTheVerticalPartLeavesTheRestAlone) {
  l().HeightDims[2] = 6.0;  // Hv = H
  l().OutlineXs.fill(3.5);
  l().OutlineCount = 7;
  BuildBlockOutline(*m, 0);
  EXPECT_EQ(l().OutlineYs[1], 6.0);
  EXPECT_EQ(l().OutlineXs[2], 1.0);
  EXPECT_EQ(l().OutlineXs[3], 3.5);
  EXPECT_EQ(l().OutlineCount, 7);
}

// Some builders write to tables or dimensions that they also read, so a repeated build could
// drift. The tables are copied by value before the second pass; references would compare the
// result with itself.
TEST(BlockOutline, SecondCallChangesNothing) {
  auto m = EmptyModel();
  fixture::SetCaisson(*m, 0, {});
  fixture::SetLBlock(*m, 1, {});
  fixture::SetRectangle(*m, 2, 1, 2, 3, 4);
  for (int s = 0; s < 3; ++s) BuildBlockOutline(*m, s);
  const auto caisson = m->Blocks[0].Caisson.OutlineXs;
  const auto lblock = m->Blocks[1].LBlock.OutlineYs;
  const auto rect = m->Blocks[2].Polygon.PointXs;
  for (int s = 0; s < 3; ++s) BuildBlockOutline(*m, s);
  EXPECT_EQ(m->Blocks[0].Caisson.OutlineXs, caisson);
  EXPECT_EQ(m->Blocks[1].LBlock.OutlineYs, lblock);
  EXPECT_EQ(m->Blocks[2].Polygon.PointXs, rect);
}

}  // namespace
}  // namespace geometry

namespace {

// The kind-3 outline of the engine's L-shaped block run, as the outline was stored before
// its construction moved into BuildInclinedLBlockSection.
TEST(InclinedLBlockSection, OutlineStoredAsBefore) {
  // The dimensions are replaced, but the reference point and rounding settings come from the rich
  // model, so a change to that model can break this test. The coordinates are compared exactly,
  // which pins the rounding and the order of the arithmetic as well as the geometry.
  auto m = model::fixtures::MakeRichModel(0);
  model::LBlockPart& l = m->Blocks[6].LBlock;
  l.ShapeType = 3;
  l.CounterfortCount = 1;
  l.HeightDims = {5, 0.8, 1.0, 0.8};
  l.DepthDims = {6, 0.7, 0.5, 1.0};
  l.HaunchDims = {0.2, 0, 0, 0};
  geometry::BuildBlockOutline(*m, 6);
  const double before[17][2] = {{20, -4},
                                {20, -3},
                                {20.5, 1},
                                {21.195, 0.91300000000000003},
                                {21.393000000000001, 0.88800000000000001},
                                {26, 0.88836873886971246},
                                {26, -3},
                                {26, -3.2000000000000002},
                                {26, -4},
                                {20.705000000000002, -3},
                                {20.882000000000001, -3.2000000000000002},
                                {20.68, -3.2000000000000002},
                                {20.907, -3},
                                {20.489000000000001, 0.91300000000000003},
                                {21.190999999999999, 0.88800000000000001},
                                {25, 0.88836873886971246},
                                {26, 0.088368738869712415}};
  EXPECT_EQ(l.OutlineCount, 9);
  for (int k = 0; k <= 16; ++k) {
    EXPECT_EQ(l.OutlineXs[k], before[k][0]) << k;
    EXPECT_EQ(l.OutlineYs[k], before[k][1]) << k;
  }
  // The section itself is unrounded: point 3 is P2 + Tz (cos a, −sin a), a = atan(Lz/(H − Hv)).
  const geometry::InclinedLBlockSection s = geometry::BuildInclinedLBlockSection(l, 0, 0);
  // These values are measured from the origin passed to the call, not from the block's place at
  // (20, -4). Point 15 is Fa before the slab end, 6 - 1 = 5, and point 16 is Fb = 0.8 below point
  // 5.
  EXPECT_TRUE(s.built);
  const double a = std::atan(0.5 / 4.0);
  EXPECT_NEAR(s.x[3], 0.5 + 0.7 * std::cos(a), 1e-12);
  EXPECT_NEAR(s.y[3], 5 - 0.7 * std::sin(a), 1e-12);
  EXPECT_NEAR(s.x[5], 6, 1e-12);
  EXPECT_NEAR(s.x[15], 5, 1e-12);
  EXPECT_NEAR(s.y[16], s.y[5] - 0.8, 1e-12);
}

TEST(InclinedLBlockSection, StepsThatCannotBeMade) {
  auto m = model::fixtures::MakeRichModel(0);
  // A copy, not a reference, so that the cases do not alter the model's block.
  model::LBlockPart l = m->Blocks[6].LBlock;
  l.ShapeType = 3;
  l.HeightDims = {5, 0.8, 5, 0};  // the knee at the crown
  EXPECT_FALSE(geometry::BuildInclinedLBlockSection(l, 0, 0).built);
  // The knee goes back to a valid height first, so that the damaged set-back is the only cause of
  // the next failure. Every ordered comparison with NaN is false, so a test for a zero or negative
  // rise alone would not catch it.
  l.HeightDims = {5, 0.8, 1, 0};
  l.DepthDims = {6, 0.7, std::nan(""), 0};  // a damaged set-back: the lean has no value
  EXPECT_FALSE(geometry::BuildInclinedLBlockSection(l, 0, 0).built);
  // The same block with a finite set-back builds, which shows that the two refusals come from the
  // changed entries and not from the rest of the block.
  l.DepthDims = {6, 0.7, 0.5, 0};
  EXPECT_TRUE(geometry::BuildInclinedLBlockSection(l, 0, 0).built);
}

}  // namespace
