// Block vertices and label points in absolute coordinates, and the picking and snapping
// of the mouse editing.
#include "geometry/block_points.h"

#include <gtest/gtest.h>

#include "fixtures.h"
#include "geometry/outline.h"

namespace geometry {
namespace {

using fixture::EmptyModel;

std::vector<std::pair<double, double>> Vertices(const model::DesignModel& m, int16_t slot) {
  int16_t first = -5, end = -5;
  GetBlockPointRange(m, slot, first, end);
  std::vector<std::pair<double, double>> out;
  for (int16_t j = first; j < end; ++j) {
    double x, y;
    GetBlockPoint(m, slot, j, x, y);
    out.emplace_back(x, y);
  }
  return out;
}

TEST(BlockPoints, RectangleLabelAndVertices) {
  auto m = EmptyModel();
  fixture::SetRectangle(*m, 0, 1, -3, 4, 2);
  BuildBlockOutline(*m, 0);
  SetBlockLabelPoint(*m, 0);
  EXPECT_EQ(m->Blocks[0].Polygon.LabelX, 3);
  EXPECT_EQ(m->Blocks[0].Polygon.LabelY, -2);
  int16_t first, end;
  GetBlockPointRange(*m, 0, first, end);
  EXPECT_EQ(first, 10);
  EXPECT_EQ(end, 14);
  using P = std::pair<double, double>;
  EXPECT_EQ(Vertices(*m, 0), (std::vector<P>{{1, -3}, {1, -1}, {5, -1}, {5, -3}}));
}

TEST(BlockPoints, CaissonLabelBySeaSideFooting) {
  struct Case {
    int16_t footing;
    double x;
  } cases[] = {{1, 6.5}, {4, 6.5}, {5, 5}, {6, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.footing);
    auto m = EmptyModel();
    auto& p = m->Blocks[2].Caisson;
    m->Blocks[2].TypeCode = 2;
    p.FootingType = c.footing;
    p.ReferenceX = 0;
    p.ReferenceY = -15;
    p.WidthDims = {10, 1.5, 0, 0};
    p.HeightDims = {12, 0, 0, 0};
    SetBlockLabelPoint(*m, 2);
    EXPECT_EQ(p.LabelX, c.x);
    EXPECT_EQ(p.LabelY, -9);
  }
}

// Whether a letter lies within its block: the outer outline, not the box around it. The
// worked example's caisson: a 1 m footing 0.8 m high on either side of a body from x 11
// to 20, y -12 to -0.5; a polygon shaped as an L, (0, 0) (4, 0) (4, 1) (1, 1) (1, 3) (0, 3).
TEST(BlockPoints, LetterWithinItsBlock) {
  auto m = EmptyModel();
  fixture::SetCaisson(*m, 0, {});
  BuildBlockOutline(*m, 0);
  auto& poly = m->Blocks[1];
  poly.TypeCode = 0;
  poly.Polygon.ReferenceX = 100;
  poly.Polygon.PointCount = 7;
  const double xs[] = {0, 4, 4, 1, 9999, 1, 0}, ys[] = {0, 0, 1, 1, 9999, 3, 3};
  for (int i = 0; i < 7; ++i) poly.Polygon.PointXs[i] = xs[i], poly.Polygon.PointYs[i] = ys[i];
  struct Case {
    int16_t slot;
    double x, y;
    bool inside;
  } cases[] = {
      {0, 15.5, -6.25, true},            // the body's centre
      {0, 10.5, -11.9, true},            // on the sea-side footing
      {0, 10.5, -8.0, false},            // above the footing, beside the body
      {0, 11.0, -8.0, false},            // on the body's face: half outside
      {0, 11.0 - 0.00005, -8.0, false},  // within 0.0001 of it, outside or inside
      {0, 11.0 + 0.00005, -8.0, false},
      {0, 11.0 + 0.0002, -8.0, true},  // beyond that, inside
      {0, 20.0, -0.5, false},          // on the crown's corner
      {0, 21.5, -6.0, false},          // beyond the land side
      {0, 15.5, -0.4, false},          // above the crown
      {1, 100.5, 2.0, true},           // in the L's upright (the unset vertex takes no part)
      {1, 102.0, 0.5, true},           // in its foot
      {1, 102.0, 2.0, false},          // in the corner the L leaves open
      {3, 50.0, 50.0, true},           // a free slot: nothing says it lies outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << " (" << c.x << ", " << c.y << ")");
    model::BlockPlacement& p = c.slot == 0
                                   ? static_cast<model::BlockPlacement&>(m->Blocks[0].Caisson)
                                   : m->Blocks[c.slot].Polygon;
    p.LabelX = c.x;
    p.LabelY = c.y;
    EXPECT_EQ(BlockLabelInside(*m, c.slot), c.inside);
  }
}

TEST(BlockPoints, OtherLabelPoints) {
  auto m = EmptyModel();
  // L-shaped block: the footing length is added except for the inclined front wall.
  fixture::SetLBlock(*m, 0, {});
  auto& l = m->Blocks[0].LBlock;
  l.ReferenceX = 2;
  SetBlockLabelPoint(*m, 0);
  EXPECT_DOUBLE_EQ(l.LabelX, 2 + 2.5 + 1.2);
  EXPECT_DOUBLE_EQ(l.LabelY, 3);
  l.ShapeType = 3;
  SetBlockLabelPoint(*m, 0);
  EXPECT_DOUBLE_EQ(l.LabelX, 4.5);
  // Wave-absorbing block: its centroid.
  auto& w = m->Blocks[1].WaveBlock;
  m->Blocks[1].TypeCode = 4;
  w.CentroidX = 7.25;
  w.CentroidY = -1.5;
  SetBlockLabelPoint(*m, 1);
  EXPECT_EQ(w.LabelX, 7.25);
  EXPECT_EQ(w.LabelY, -1.5);
  // Polygon: the mean of its set vertices, absolute.
  auto& p = m->Blocks[2].Polygon;
  m->Blocks[2].TypeCode = 0;
  p.ReferenceX = 10;
  p.ReferenceY = 1;
  p.PointCount = 4;
  const double xs[] = {0, 0, 9999, 3}, ys[] = {0, 3, 1, 0};
  for (int k = 0; k < 4; ++k) p.PointXs[k] = xs[k], p.PointYs[k] = ys[k];
  SetBlockLabelPoint(*m, 2);
  EXPECT_DOUBLE_EQ(p.LabelX, 11);  // (10 + 10 + 13) / 3: the unset vertex takes no part
  EXPECT_DOUBLE_EQ(p.LabelY, 2);
  // A polygon without vertices keeps its label point.
  p.PointCount = 0;
  p.LabelX = 42;
  SetBlockLabelPoint(*m, 2);
  EXPECT_EQ(p.LabelX, 42);
}

class MirroredCatalogueBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    m = EmptyModel();
    auto& e = m->ShoBlkShapes[0];
    e.Width = 3.0;
    e.PointCount = 3;
    e.PointXs[1] = 0, e.PointYs[1] = 0;
    e.PointXs[2] = 1, e.PointYs[2] = 2;
    e.PointXs[3] = 3, e.PointYs[3] = 0;
    auto& b = m->Blocks[5];
    b.TypeCode = 8;
    b.ShapeBlock.CatalogueIndex = 0;
    b.ShapeBlock.ReferenceX = 10;
    b.ShapeBlock.ReferenceY = -2;
    b.ShapeBlock.Width = 3.0;
    b.ShapeBlock.CentroidX = 11.0;
    b.ShapeBlock.CentroidY = -1.0;
  }
  std::unique_ptr<model::DesignModel> m;
};

TEST_F(MirroredCatalogueBlock, VerticesAndLabelReflectWithinTheWidth) {
  using P = std::pair<double, double>;
  EXPECT_EQ(Vertices(*m, 5), (std::vector<P>{{10, -2}, {11, 0}, {13, -2}}));
  SetBlockLabelPoint(*m, 5);
  EXPECT_EQ(m->Blocks[5].ShapeBlock.LabelX, 11.0);
  m->Blocks[5].ShapeBlock.Facing = 1;
  EXPECT_EQ(Vertices(*m, 5), (std::vector<P>{{13, -2}, {12, 0}, {10, -2}}));
  SetBlockLabelPoint(*m, 5);
  EXPECT_EQ(m->Blocks[5].ShapeBlock.LabelX, 12.0);
  EXPECT_EQ(m->Blocks[5].ShapeBlock.LabelY, -1.0);
}

TEST_F(MirroredCatalogueBlock, EntryOutsideTheCatalogueIsNeverPicked) {
  SetBlockLabelPoint(*m, 5);
  EXPECT_EQ(PickNearestBlock(*m, 11, -1, 1), 5);
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant);
    SetUp();
    SetBlockLabelPoint(*m, 5);
    if (variant == 0) m->Blocks[5].ShapeBlock.CatalogueIndex = 21;
    if (variant == 1) {  // an edge naming a point before the table
      m->ShoBlkShapes[0].EdgeCount = 1;
      m->ShoBlkShapes[0].EdgeStarts[1] = -3;
    }
    EXPECT_TRUE(Vertices(*m, 5).empty());
    double x = 1, y = 2;
    EXPECT_EQ(SnapToBlockPoint(*m, 10, -2, 5, x, y, -1), -1);
    EXPECT_EQ(PickNearestBlock(*m, 11, -1, 1), -1);
  }
}

TEST(BlockPoints, RangeByType) {
  auto m = EmptyModel();
  fixture::SetLBlock(*m, 0, {});
  auto& l = m->Blocks[0].LBlock;
  l.OutlineCount = 11;
  l.FillLineGroupCount = 2;
  int16_t first = -5, end = -5;
  GetBlockPointRange(*m, 0, first, end);
  EXPECT_EQ(end, 11 + 4 + 6);  // outline, inner line and backfill lines
  l.ShapeType = 3;
  l.OutlineCount = 9;
  GetBlockPointRange(*m, 0, first, end);
  EXPECT_EQ(end, 9);  // the construction points are no vertices
  // Counts beyond their tables stop at the table.
  l.ShapeType = 1;
  l.OutlineCount = 70;
  l.FillLineGroupCount = 9;
  GetBlockPointRange(*m, 0, first, end);
  EXPECT_EQ(end, 75);
  m->Blocks[1].TypeCode = 2;
  m->Blocks[1].Caisson.OutlinePointTotal = 250;
  GetBlockPointRange(*m, 1, first, end);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, 201);
  // Other codes leave both results alone.
  first = end = -5;
  GetBlockPointRange(*m, 2, first, end);
  EXPECT_EQ(first, -5);
  EXPECT_EQ(end, -5);
}

TEST(Picking, NearestBlockByLabelPoint) {
  auto m = EmptyModel();
  fixture::SetRectangle(*m, 1, 0, 0, 2, 2);  // label (1, 1)
  fixture::SetRectangle(*m, 4, 2, 0, 2, 2);  // label (3, 1)
  SetBlockLabelPoint(*m, 1);
  SetBlockLabelPoint(*m, 4);
  EXPECT_EQ(PickNearestBlock(*m, 2, 1, 5), 4);  // equally near: the higher slot
  EXPECT_EQ(PickNearestBlock(*m, 1.3, 1, 0.5), 1);
  EXPECT_EQ(PickNearestBlock(*m, 1.3, 1, 0.2), -1);
  m->Blocks[1].TypeCode = -1;
  EXPECT_EQ(PickNearestBlock(*m, 1, 1, 0.5), -1);
}

TEST(Picking, SnapToBlockVertex) {
  auto m = EmptyModel();
  fixture::SetRectangle(*m, 0, 0, 0, 2, 2);
  fixture::SetRectangle(*m, 1, 5, 0, 2, 2);
  BuildBlockOutline(*m, 0);
  BuildBlockOutline(*m, 1);
  double x = 0, y = 0;
  EXPECT_EQ(SnapToBlockPoint(*m, 4.6, 1.9, 1.0, x, y, -1), 1);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 2);
  // Filtered to block 0, the far vertex of that block wins wherever the click was.
  EXPECT_EQ(SnapToBlockPoint(*m, 4.6, 1.9, 9999.9, x, y, 0), 1);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 2);
  x = -7, y = -8;
  EXPECT_EQ(SnapToBlockPoint(*m, 3.5, 5, 1.0, x, y, -1), -1);
  EXPECT_EQ(x, -7);
  EXPECT_EQ(y, -8);
}

TEST(Picking, UnsetPolygonPointIsNeverASnapTarget) {
  auto m = EmptyModel();
  auto& p = m->Blocks[0].Polygon;
  m->Blocks[0].TypeCode = 0;
  p.PointCount = 2;
  p.PointXs[0] = 9999, p.PointYs[0] = 9999;
  p.PointXs[1] = 3, p.PointYs[1] = 0;
  double x = 0, y = 0;
  EXPECT_EQ(SnapToBlockPoint(*m, 9999, 9999, 1, x, y, -1), -1);
  EXPECT_EQ(SnapToBlockPoint(*m, 9999, 9999, 99999, x, y, -1), 1);
  EXPECT_EQ(x, 3);
}

TEST(Picking, ActionAndDimensionPoints) {
  auto m = EmptyModel();
  auto& cp = m->CheckPoints[2];
  cp.ActionPointCount = 3;
  const double ys[] = {0, -2, -4};
  for (int i = 0; i < 3; ++i) cp.ActionPointXs[i] = 5, cp.ActionPointYs[i] = ys[i];
  FigureView v;
  v.CurrentCheckPoint = 2;
  EXPECT_EQ(PickEarthPressurePoint(*m, v, 5.1, -2.2, 0.5), 1);
  EXPECT_EQ(PickEarthPressurePoint(*m, v, 5.1, -3, 0.5), -1);
  v.CurrentCheckPoint = -1;
  EXPECT_EQ(PickEarthPressurePoint(*m, v, 5, 0, 0.5), -1);

  m->DimensionLineCounts[3] = 2;
  m->DimensionLineXs[3][0] = 1, m->DimensionLineYs[3][0] = 1;
  m->DimensionLineXs[3][1] = 1, m->DimensionLineYs[3][1] = 1;
  EXPECT_EQ(PickDimensionPoint(*m, 1.1, 1, 0.5, 3), 1);  // equally near: the later one
  EXPECT_EQ(PickDimensionPoint(*m, 1.1, 1, 0.5, 2), -1);
}

TEST(BlockPoints, FrontXAtALevel) {
  auto m = EmptyModel();
  fixture::SetRectangle(*m, 0, 0, -10, 6, 4);
  fixture::SetRectangle(*m, 1, 1, -6, 4.5, 3);
  BuildBlockOutline(*m, 0);
  BuildBlockOutline(*m, 1);
  EXPECT_EQ(GetBlockFrontX(*m, -6), 6);
  EXPECT_EQ(GetBlockFrontX(*m, -6.000005), 6);  // within 0.00001
  EXPECT_EQ(GetBlockFrontX(*m, -3), 5.5);
  EXPECT_EQ(GetBlockFrontX(*m, -5), -999);
}

TEST(BlockPoints, BottomRangeAtTheLastCheckPoint) {
  auto m = EmptyModel();
  fixture::SetRectangle(*m, 0, 0, -10, 6, 4);
  fixture::SetRectangle(*m, 1, 8, -10, 3, 4);
  BuildBlockOutline(*m, 0);
  BuildBlockOutline(*m, 1);
  m->CheckPointCount = 2;
  m->CheckPoints[0].Y = -6;
  m->CheckPoints[0].RelatedBlocks[0] = 1;
  m->CheckPoints[1].Y = -10;
  double lo = 0, hi = 0;
  funBottomXRange(*m, lo, hi);  // nothing related at the last check point
  EXPECT_EQ(lo, 9999.999);
  EXPECT_EQ(hi, -9999.999);
  m->CheckPoints[1].RelatedBlocks[0] = 1;
  m->CheckPoints[1].RelatedBlocks[1] = 1;
  funBottomXRange(*m, lo, hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 11);
  m->CheckPoints[1].Y = -7;  // a level no vertex lies on
  funBottomXRange(*m, lo, hi);
  EXPECT_EQ(lo, 9999.999);
  m->CheckPointCount = 0;
  funBottomXRange(*m, lo, hi);
  EXPECT_EQ(hi, -9999.999);
}

}  // namespace
}  // namespace geometry
