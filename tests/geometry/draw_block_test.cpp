// Drawing a block on the recording canvas: the calls, their order and their pen state.
#include "geometry/draw_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures.h"
#include "geometry/block_points.h"
#include "geometry/outline.h"

namespace geometry {
namespace {

using fixture::EmptyModel;
using Lines = std::vector<std::string>;

// MinX 0, MaxY 0, 100 twips per metre: (X, Y) is drawn at (100 X, -100 Y).
FigureView HundredTwipsPerMetre() {
  FigureView v;
  v.MinX = 0;
  v.MaxY = 0;
  v.Scale = 100;
  return v;
}

// The whole text must match, so the direction of a line and its pen state count as well as its
// position.
bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

long CountOps(const plat::RecordingCanvas& c, const std::string& op) {
  return std::count_if(c.Calls().begin(), c.Calls().end(),
                       [&](const auto& call) { return call.op == op; });
}

class RectangleDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    m = EmptyModel();
    fixture::SetRectangle(*m, 0, 10.0, -5.0, 3.0, 2.0);
    // DrawBlock takes the vertices from the outline table, so the outline has to be built after
    // the rectangle is set and before anything is drawn.
    BuildBlockOutline(*m, 0);
    SetBlockLabelPoint(*m, 0);  // (11.5, -4)
  }
  std::unique_ptr<model::DesignModel> m;
  FigureView view = HundredTwipsPerMetre();
  plat::RecordingCanvas canvas;
};

TEST_F(RectangleDrawing, CrossLetterOutlineAndDotsInOrder) {
  DrawBlock(canvas, *m, view, 0, 0);
  // The reference (10, -5) maps to (1000, 500), and the cross reaches 15 twips to each side of it.
  // The label point maps to (1150, 400), but the letter is printed 70 further left and 75 higher,
  // at (1080, 325). The outline starts at the reference, goes up first and closes on its start.
  const Lines want = {
      "Line 985 500 1015 500 color=FF0000 width=1 style=0",
      "Line 1000 485 1000 515 color=FF0000 width=1 style=0",
      "Print 1080 325 \"A\" color=FF00FF width=1 style=0",
      "Line 1000 500 1000 300 color=FFFFFF width=1 style=0",
      "Line 1000 300 1300 300 color=FFFFFF width=1 style=0",
      "Line 1300 300 1300 500 color=FFFFFF width=1 style=0",
      "Line 1300 500 1000 500 color=FFFFFF width=1 style=0",
      "PSet 1000 500 color=FF0000 width=2 style=0",
      "PSet 1000 300 color=FF0000 width=2 style=0",
      "PSet 1300 300 color=FF0000 width=2 style=0",
      "PSet 1300 500 color=FF0000 width=2 style=0",
  };
  EXPECT_EQ(canvas.Lines(), want);
  // The pen is left as the outline had it: white, 1 pixel, solid.
  EXPECT_EQ(canvas.ForeColor(), plat::MakeRgb(255, 255, 255));
  // The dots come last, in red and 2 pixels wide, so these values hold only if the pen is put back
  // after them.
  EXPECT_EQ(canvas.DrawWidth(), 1);
}

TEST_F(RectangleDrawing, HighlightedIsYellowButTheDots) {
  DrawBlock(canvas, *m, view, 0, 1);
  const Lines lines = canvas.Lines();
  ASSERT_EQ(lines.size(), 11u);
  // The first seven calls are the two lines of the cross, the letter and the four edges; the last
  // four are the dots, which stay red.
  for (int k = 0; k < 7; ++k)
    EXPECT_NE(lines[k].find("color=FFFF00"), std::string::npos) << lines[k];
  for (int k = 7; k < 11; ++k)
    EXPECT_NE(lines[k].find("color=FF0000 width=2"), std::string::npos) << lines[k];
}

TEST_F(RectangleDrawing, PensGiveTheSameFigureInTheirColours) {
  // The three pens colour the cross, the letter and the outline, in that order. The dots take none
  // of them.
  DrawBlockWithPens(canvas, *m, view, 0, BlockPens{11, 10, 14});
  const Lines want = {
      "Line 985 500 1015 500 color=00FFFF width=1 style=0",
      "Line 1000 485 1000 515 color=00FFFF width=1 style=0",
      "Print 1080 325 \"A\" color=00FF00 width=1 style=0",
      "Line 1000 500 1000 300 color=FFFF00 width=1 style=0",
      "Line 1000 300 1300 300 color=FFFF00 width=1 style=0",
      "Line 1300 300 1300 500 color=FFFF00 width=1 style=0",
      "Line 1300 500 1000 500 color=FFFF00 width=1 style=0",
      "PSet 1000 500 color=FF0000 width=2 style=0",
      "PSet 1000 300 color=FF0000 width=2 style=0",
      "PSet 1300 300 color=FF0000 width=2 style=0",
      "PSet 1300 500 color=FF0000 width=2 style=0",
  };
  EXPECT_EQ(canvas.Lines(), want);
  // Drops the calls recorded so far, so that the comparison below sees the label alone.
  canvas.Clear();
  DrawBlockLabelWithPen(canvas, *m, view, 0, 9);
  EXPECT_EQ(canvas.Lines(), Lines{"Print 1080 325 \"A\" color=0000FF width=1 style=0"});
}

TEST_F(RectangleDrawing, LetterComesFromTheBlockNumber) {
  // The slot stays 0 while the number becomes 19, so a letter taken from the slot would still be
  // A. Counting 19 on from A gives T.
  m->BlockNos[0] = 19;
  DrawBlockLabel(canvas, *m, view, 0, 0);
  ASSERT_EQ(canvas.Calls().size(), 1u);
  EXPECT_EQ(canvas.Calls()[0].text, "T");
}

TEST_F(RectangleDrawing, EmptySlotDrawsNothing) {
  m->Blocks[0].TypeCode = -1;
  DrawBlock(canvas, *m, view, 0, 0);
  DrawBlockLabel(canvas, *m, view, 0, 0);
  // Slot 20 is one past the last, so the slot has to be checked before the block's type is read.
  DrawBlock(canvas, *m, view, 20, 0);
  EXPECT_TRUE(canvas.Calls().empty());
}

TEST(PolygonDrawing, UnsetPointsAreLeftOut) {
  auto m = EmptyModel();
  auto& p = m->Blocks[0].Polygon;
  m->Blocks[0].TypeCode = 0;
  p.ReferenceX = 1;
  p.ReferenceY = -1;
  p.PointCount = 4;
  // With the reference at (1, -1) the set points lie at (1, -1), (1, 1) and (3, -1). The second is
  // above MaxY, so its y becomes -100 twips and is still drawn.
  const double xs[] = {0, 0, 9999, 2}, ys[] = {0, 2, 9999, 0};
  for (int k = 0; k < 4; ++k) p.PointXs[k] = xs[k], p.PointYs[k] = ys[k];
  plat::RecordingCanvas canvas;
  DrawBlock(canvas, *m, HundredTwipsPerMetre(), 0, 0);
  const Lines lines = canvas.Lines();
  // Straight from point 1 to point 3, closing back to point 0; three dots.
  EXPECT_TRUE(Has(lines, "Line 100 100 100 -100 color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 100 -100 300 100 color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 300 100 100 100 color=FFFFFF width=1 style=0"));
  EXPECT_EQ(CountOps(canvas, "Line"), 2 + 3);
  EXPECT_EQ(CountOps(canvas, "PSet"), 3);

  // The outline starts from point 0. With that point unset neither edges nor dots are drawn,
  // although two other points are still set.
  p.PointXs[0] = 9999;  // first point unset: cross and letter only
  canvas.Clear();
  DrawBlock(canvas, *m, HundredTwipsPerMetre(), 0, 0);
  EXPECT_EQ(CountOps(canvas, "Line"), 2);
  EXPECT_EQ(CountOps(canvas, "Print"), 1);
  EXPECT_EQ(CountOps(canvas, "PSet"), 0);
}

// The three-chamber caisson with a head band; chamber c's point k is at 12 + 14c + k.
class CaissonDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    m = EmptyModel();
    fixture::Caisson caisson;
    caisson.n = 3;
    caisson.cells[0] = 2.5, caisson.cells[1] = 2.5, caisson.cells[2] = 2.5;
    fixture::SetCaisson(*m, 0, caisson);
    BuildBlockOutline(*m, 0);
  }
  // Builds the expected text from the outline table itself, so the tests name points instead of
  // coordinates. Segment(1, 0, 1, 1) reads points 26 and 27, since 12 + 14 x 1 + 0 = 26. The order
  // of the two points matters, because the text is compared whole.
  std::string Segment(int c1, int k1, int c2, int k2) const {
    const auto& c = m->Blocks[0].Caisson;
    auto at = [&](int ch, int k) { return 12 + 14 * ch + k; };
    const FigureView v = HundredTwipsPerMetre();
    return "Line " + std::to_string(MapX(v, c.OutlineXs[at(c1, k1)])) + " " +
           std::to_string(MapY(v, c.OutlineYs[at(c1, k1)])) + " " +
           std::to_string(MapX(v, c.OutlineXs[at(c2, k2)])) + " " +
           std::to_string(MapY(v, c.OutlineYs[at(c2, k2)])) + " color=FFFFFF width=1 style=0";
  }
  Lines Draw() {
    plat::RecordingCanvas canvas;
    DrawBlock(canvas, *m, HundredTwipsPerMetre(), 0, 0);
    return canvas.Lines();
  }
  std::unique_ptr<model::DesignModel> m;
};

TEST_F(CaissonDrawing, AllChamberSegmentsWithoutLoweredPartitions) {
  // Both flags are set after the outline was built, here and in the next test. The points are
  // therefore the same in both, and only the choice of segments drawn differs.
  m->Blocks[0].Caisson.HasHeadBand = 1;
  m->Blocks[0].Caisson.PartitionsLowered = 0;
  const Lines lines = Draw();
  // cross 2 + outline 12 + chambers 3 x 13; letter 1; dots 12.
  EXPECT_EQ(lines.size(), 2u + 1 + 12 + 39 + 12);
  // Each chamber is an open chain: 14 points give 13 segments, and point 13 is not joined back to
  // point 0.
  for (int c = 0; c < 3; ++c) {
    EXPECT_TRUE(Has(lines, Segment(c, 0, c, 1))) << c;
    EXPECT_TRUE(Has(lines, Segment(c, 12, c, 13))) << c;
  }
  EXPECT_FALSE(Has(lines, Segment(0, 12, 1, 1)));
}

TEST_F(CaissonDrawing, LoweredPartitionsDropTheirTopsAndGetConnectors) {
  m->Blocks[0].Caisson.HasHeadBand = 1;
  m->Blocks[0].Caisson.PartitionsLowered = 1;
  const Lines lines = Draw();
  // Chambers 1 and 2 lose their first segment and chambers 0 and 1 their last, which makes the 4
  // taken away. These are the sides towards a neighbour; the outermost two remain. The 2 added are
  // the connectors from one chamber to the next, from point 12 to point 1.
  EXPECT_EQ(lines.size(), 2u + 1 + 12 + 39 - 4 + 2 + 12);
  EXPECT_TRUE(Has(lines, Segment(0, 0, 0, 1)));
  EXPECT_FALSE(Has(lines, Segment(1, 0, 1, 1)));
  EXPECT_FALSE(Has(lines, Segment(2, 0, 2, 1)));
  EXPECT_FALSE(Has(lines, Segment(0, 12, 0, 13)));
  EXPECT_FALSE(Has(lines, Segment(1, 12, 1, 13)));
  EXPECT_TRUE(Has(lines, Segment(2, 12, 2, 13)));
  EXPECT_TRUE(Has(lines, Segment(0, 12, 1, 1)));
  EXPECT_TRUE(Has(lines, Segment(1, 12, 2, 1)));
}

TEST_F(CaissonDrawing, InfillBoundariesWhereTheLevelMeetsBothFaces) {
  auto& c = m->Blocks[0].Caisson;
  c.CellsAcross = 1;
  c.CellWidths[0] = 4.0;
  // The number and width of the cells change the points, so the outline is built again. The layers
  // set below need no rebuild, because their boundaries are worked out while drawing.
  BuildBlockOutline(*m, 0);
  c.FillLayerCount = 4;                 // three boundaries
  // Thicknesses add up downwards from the crown at -0.5: -0.5 - 2.0 = -2.5, then - 0.6 = -3.1,
  // then - 8.35 = -11.45.
  c.FillLayerThicknesses[0][0] = 2.0;   // -2.5: on the cell's walls, 11.5 to 15.5
  c.FillLayerThicknesses[1][0] = 0.6;   // -3.1
  c.FillLayerThicknesses[2][0] = 8.35;  // -11.45: below the slab top, meets no face
  c.FillLayerThicknesses[3][0] = 0.1;
  const Lines lines = Draw();
  EXPECT_TRUE(Has(lines, "Line 1150 250 1550 250 color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 1150 310 1550 310 color=FFFFFF width=1 style=0"));
  // Of the three boundaries only two are counted, since the one that meets no face is left out.
  EXPECT_EQ(lines.size(), 2u + 1 + 12 + 13 + 2 + 12);
}

TEST(CellularDrawing, WallsOpeningsAndBoundaries) {
  auto m = EmptyModel();
  fixture::Caisson caisson;
  caisson.type = 3;
  caisson.footing = 5;
  caisson.x0 = 0;
  caisson.y0 = -10;
  caisson.H = 10;
  caisson.W = 9;
  caisson.Tw = 0.5;
  caisson.Tp = 0.5;
  // The cells and walls fill the width exactly: 0.5 + 4.0 + 0.5 + 3.5 + 0.5 = 9.
  caisson.cells[0] = 4.0, caisson.cells[1] = 3.5;
  caisson.Ch = 0;
  fixture::SetCaisson(*m, 0, caisson);
  auto& c = m->Blocks[0].Caisson;
  BuildBlockOutline(*m, 0);  // cell faces at 0.5, 4.5 and 5.0, 8.5
  auto& partitions = c.SlitShapes[3];
  partitions.HasSlit = 1;
  // Depth is measured from the crown, here at y 0, to the top of the opening, so a height of 2
  // takes it from -1 to -3. The opening sits in the middle of its cell: (4.0 - 1.0) / 2 = 1.5 from
  // either face.
  partitions.SlitDepth = 1.0;
  partitions.SlitHeight = 2.0;
  partitions.SlitWidths[0] = 1.0;
  partitions.SlitWidths[1] = 0.0001;  // too narrow: not drawn
  auto& land = c.SlitShapes[1];
  land.HasSlit = 1;  // drawn whatever its width
  land.SlitDepth = 3.0;
  land.SlitHeight = 1.0;
  c.FillLayerCount = 2;
  // The two cells get different thicknesses, so their boundaries lie at -4 and -5 and each can be
  // told from the other.
  c.FillLayerThicknesses[0][0] = 4.0;
  c.FillLayerThicknesses[0][1] = 5.0;
  plat::RecordingCanvas canvas;
  DrawBlock(canvas, *m, HundredTwipsPerMetre(), 0, 0);
  const Lines lines = canvas.Lines();
  EXPECT_TRUE(Has(lines, "Line 50 0 50 1000 color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 850 0 850 1000 color=FFFFFF width=1 style=0"));
  // Partition opening of cell 0: x 0.5 + 1.5 = 2.0 to 3.0, y -1 to -3, dotted.
  EXPECT_TRUE(Has(lines, "Line 200 100 300 100 color=FFFFFF width=1 style=2"));
  EXPECT_TRUE(Has(lines, "Line 300 100 300 300 color=FFFFFF width=1 style=2"));
  EXPECT_TRUE(Has(lines, "Line 300 300 200 300 color=FFFFFF width=1 style=2"));
  EXPECT_TRUE(Has(lines, "Line 200 300 200 100 color=FFFFFF width=1 style=2"));
  // Land-side wall opening: x 8.5 to 9.0 at -3 and -4.
  EXPECT_TRUE(Has(lines, "Line 850 300 900 300 color=FFFFFF width=1 style=2"));
  EXPECT_TRUE(Has(lines, "Line 850 400 900 400 color=FFFFFF width=1 style=2"));
  // One boundary per cell, solid again.
  EXPECT_TRUE(Has(lines, "Line 50 400 450 400 color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 500 500 850 500 color=FFFFFF width=1 style=0"));
  // cross 2, letter, outline 4, cell walls 4, opening 4 + 2, boundaries 2, dots 4.
  EXPECT_EQ(lines.size(), 2u + 1 + 4 + 4 + 6 + 2 + 4);
  // The dotted openings are drawn before the boundaries and dots, so this also shows that the
  // dotted style does not stay on.
  EXPECT_EQ(canvas.Calls().back().style, plat::DrawStyle::Solid);
}

TEST(LBlockDrawing, CrossAtTheReferenceAndInnerLines) {
  auto m = EmptyModel();
  fixture::LBlock caisson;
  caisson.x0 = 1;
  caisson.y0 = -6;
  fixture::SetLBlock(*m, 0, caisson);
  auto& l = m->Blocks[0].LBlock;
  l.FillLayerCount = 1;
  // Set before the outline is built, because an L-shaped block's backfill lines are points of its
  // outline table. The layer is 2.0 thick and rests at -5.2, so its top lies at -3.2.
  fixture::SetFillLayer(l, 0, 2.0);
  BuildBlockOutline(*m, 0);
  plat::RecordingCanvas canvas;
  DrawBlock(canvas, *m, HundredTwipsPerMetre(), 0, 0);
  const Lines lines = canvas.Lines();
  EXPECT_EQ(lines[0], "Line 85 600 115 600 color=FF0000 width=1 style=0");
  // 2 cross + letter + 11 outline + 3 inner + 2 backfill + 11 dots.
  EXPECT_EQ(lines.size(), 2u + 1 + 11 + 3 + 2 + 11);
  // Backfill line: (2.8, -3.2) to (7.2, -3.2) to (7.2, -5.2).
  EXPECT_TRUE(Has(lines, "Line 280 320 720 320 color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 720 320 720 520 color=FFFFFF width=1 style=0"));
}

class CatalogueDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    m = EmptyModel();
    auto& e = m->ShoBlkShapes[1];
    e.Width = 2;
    e.PointCount = 4;
    const double xs[] = {0, 0, 0.5, 2, 2}, ys[] = {0, 0, 3, 3, 0};
    for (int k = 1; k <= 4; ++k) e.PointXs[k] = xs[k], e.PointYs[k] = ys[k];
    e.EdgeCount = 4;
    for (int i = 1; i <= 4; ++i) e.EdgeStarts[i] = i, e.EdgeEnds[i] = i % 4 + 1;
    e.EdgeStyles[3] = 1;  // the top edge dotted
    auto& b = m->Blocks[2];
    b.TypeCode = 8;
    b.ShapeBlock.CatalogueIndex = 1;
    b.ShapeBlock.ReferenceX = 5;
    b.ShapeBlock.ReferenceY = -4;
    b.ShapeBlock.Width = 2;
  }
  Lines Draw() {
    // A fresh canvas for each call, so the recorded lines can be addressed by index from 0.
    plat::RecordingCanvas canvas;
    DrawBlock(canvas, *m, HundredTwipsPerMetre(), 2, 0);
    return canvas.Lines();
  }
  std::unique_ptr<model::DesignModel> m;
};

TEST_F(CatalogueDrawing, EdgesAndDotsFacingLeft) {
  const Lines lines = Draw();
  ASSERT_EQ(lines.size(), 2u + 1 + 4 + 4);
  EXPECT_EQ(lines[0], "Line 485 400 515 400 color=FF0000 width=1 style=0");
  EXPECT_EQ(lines[3], "Line 500 400 550 100 color=FFFFFF width=1 style=0");
  // Edge 3 joins point 3 at (2, 3) to point 4 at (2, 0). With the reference at (5, -4) it runs
  // down x 7 from y -1 to -4, and its style shows as style=2.
  EXPECT_EQ(lines[5], "Line 700 100 700 400 color=FFFFFF width=1 style=2");
  // Dots at the ends of edges 0 to 3; edge 0 is empty and names point 0, the reference.
  EXPECT_EQ(lines[7], "PSet 500 400 color=FF0000 width=2 style=0");
  EXPECT_EQ(lines[8], "PSet 550 100 color=FF0000 width=2 style=0");
  EXPECT_EQ(lines[10], "PSet 700 400 color=FF0000 width=2 style=0");
}

TEST_F(CatalogueDrawing, FacingRightIsTheMirrorImage) {
  m->Blocks[2].ShapeBlock.Facing = 1;
  const Lines lines = Draw();
  ASSERT_EQ(lines.size(), 2u + 1 + 4 + 4);
  EXPECT_EQ(lines[0], "Line 485 400 515 400 color=FF0000 width=1 style=0");  // cross stays
  // Mirrored x is 5 + 2 - px: point 1 at 0 goes to 7 and point 2 at 0.5 to 6.5. The y values do
  // not change.
  EXPECT_EQ(lines[3], "Line 700 400 650 100 color=FFFFFF width=1 style=0");
  EXPECT_EQ(lines[5], "Line 500 100 500 400 color=FFFFFF width=1 style=2");
  EXPECT_EQ(lines[7], "PSet 700 400 color=FF0000 width=2 style=0");
}

TEST_F(CatalogueDrawing, EntryOrEdgeOutsideItsTableDrawsNothing) {
  for (int variant = 0; variant < 4; ++variant) {
    SCOPED_TRACE(variant);
    // Called by hand to get a new model, so that each variant is tested with its own wrong value
    // alone.
    SetUp();
    if (variant == 0) m->Blocks[2].ShapeBlock.CatalogueIndex = -1;
    if (variant == 1) m->Blocks[2].ShapeBlock.CatalogueIndex = 21;
    if (variant == 2) m->ShoBlkShapes[1].EdgeEnds[2] = 101;
    if (variant == 3) m->ShoBlkShapes[1].EdgeCount = 201;
    // One wrong index or count drops the whole block, cross and letter included, and not just the
    // edge concerned. The label routine called on its own keeps the same rule.
    EXPECT_TRUE(Draw().empty());
    plat::RecordingCanvas canvas;
    DrawBlockLabel(canvas, *m, HundredTwipsPerMetre(), 2, 0);
    EXPECT_TRUE(canvas.Calls().empty());
  }
}

TEST_F(CatalogueDrawing, NegativeCoordinatesTakeTheFloor) {
  m->Blocks[2].ShapeBlock.ReferenceX = -0.005;  // -0.5 twips: -1 by floor, 0 by truncation
  const Lines lines = Draw();
  // The cross and the edges round differently: the cross is centred on 0, giving -15 to 15, while
  // the edge below starts at -1. Its other end is at 0.495 m, or 49.5 twips, which becomes 49.
  EXPECT_EQ(lines[0], "Line -15 400 15 400 color=FF0000 width=1 style=0");
  EXPECT_EQ(lines[3], "Line -1 400 49 100 color=FFFFFF width=1 style=0");
}

TEST(BlockDrawing, CountsBeyondTheirTablesStayInside) {
  auto m = EmptyModel();
  m->Blocks[0].TypeCode = 2;
  m->Blocks[0].Caisson.OutlineCount = 300;
  m->Blocks[0].Caisson.CellsAcross = 30;
  m->Blocks[0].Caisson.FillLayerCount = 40;
  m->Blocks[1].TypeCode = 3;
  m->Blocks[1].Caisson.OutlineCount = 180;
  m->Blocks[1].Caisson.CellsAcross = 11;
  m->Blocks[1].Caisson.SlitShapes[3].HasSlit = 1;
  // Each width is large enough to be drawn; otherwise the rule for narrow openings could skip the
  // partitions and the cell count would go untested.
  m->Blocks[1].Caisson.SlitShapes[3].SlitWidths.fill(1);
  m->Blocks[2].TypeCode = 5;
  // 74 still fits the table of 75 points. It is the inner and backfill lines, stored after the
  // outline, that would run past its end.
  m->Blocks[2].LBlock.OutlineCount = 74;
  m->Blocks[2].LBlock.FillLineGroupCount = 30;
  m->Blocks[3].TypeCode = 0;
  m->Blocks[3].Polygon.PointCount = 500;
  plat::RecordingCanvas canvas;
  for (int16_t s = 0; s < 4; ++s) DrawBlock(canvas, *m, HundredTwipsPerMetre(), s, 0);
  // The figures themselves have no meaning here. The test is that drawing comes to its end without
  // reading outside a table, and this line only makes sure that something was drawn.
  EXPECT_FALSE(canvas.Calls().empty());
}

}  // namespace
}  // namespace geometry
