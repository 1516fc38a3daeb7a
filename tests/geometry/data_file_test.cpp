// A wall read from a .TJ3 file gets its outlines from the geometry once it is registered
// with the model, and its whole cross-section draws and picks. Built with
// -fsanitize=address this also shows that no drawing routine reads outside a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "fixtures.h"
#include "geometry/block_points.h"
#include "geometry/draw_block.h"
#include "geometry/figure_view.h"
#include "geometry/outline.h"
#include "geometry/overlays.h"
#include "platform/message.h"
#include "test_support/scratch.h"

namespace geometry {
namespace {

namespace fs = std::filesystem;

// One block of every type, with check points, levels, surcharges, embankment, dimension
// points, a tsunami check point and an anchor.
std::unique_ptr<model::DesignModel> WallOfEveryType() {
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  fixture::Caisson caisson;
  fixture::SetCaisson(*m, 0, caisson);
  auto& c = m->Blocks[0].Caisson;
  c.PartitionsLowered = 1;
  // Three layers meet at two boundaries, so a thickness is needed only for the upper two layers of
  // each cell.
  c.FillLayerCount = 3;
  for (int cell = 0; cell < 2; ++cell)
    c.FillLayerThicknesses[0][cell] = 3, c.FillLayerThicknesses[1][cell] = 4;
  fixture::Caisson cellular;
  cellular.type = 3;
  cellular.x0 = 21;
  cellular.y0 = -12;
  cellular.footing = 6;
  fixture::SetCaisson(*m, 1, cellular);
  m->Blocks[1].Caisson.SlitShapes[0] = {1, 1.0, 1.5, {}};
  // Entry 3 holds the openings in the partitions and has a width for each cell, because an opening
  // that is too narrow is not drawn.
  m->Blocks[1].Caisson.SlitShapes[3] = {1, 2.0, 1.0, {1.0, 1.0}};
  // The rectangle stands on the caisson's crown at y -0.5. Its top right corner is (11 + 9, -0.5 +
  // 1.5) = (20, 1), which is also where the embankment below starts.
  fixture::SetRectangle(*m, 2, 11, -0.5, 9, 1.5);
  auto& w = m->Blocks[3];
  w.TypeCode = 4;
  w.WaveBlock.ReferenceX = 6;
  w.WaveBlock.ReferenceY = -12;
  w.WaveBlock.Width = 2;
  w.WaveBlock.Height = 4;
  w.WaveBlock.FaceSlope = 0.25;
  w.WaveBlock.CentroidX = 7.5;
  w.WaveBlock.CentroidY = -10;
  fixture::LBlock lblock;
  lblock.x0 = 32;
  lblock.y0 = -6;
  fixture::SetLBlock(*m, 4, lblock);
  m->Blocks[4].LBlock.FillLayerCount = 2;
  fixture::SetFillLayer(m->Blocks[4].LBlock, 0, 3.2);
  fixture::SetFillLayer(m->Blocks[4].LBlock, 1, 2.0);
  fixture::LBlock inclined;
  inclined.kind = 3;
  inclined.x0 = 40;
  inclined.y0 = -6;
  inclined.Tz = 0.8;
  inclined.Sh = 0.4;
  inclined.La = 0.5;
  inclined.Ha = 0.3;
  inclined.Sa = 0;
  fixture::SetLBlock(*m, 5, inclined);
  auto& shape = m->ShoBlkShapes[0];
  shape.Name = "TEST";
  shape.Width = 2;
  shape.Height = 3;
  shape.PointCount = 4;
  // Points and edges of a catalogue shape count from 1, so the leading zeros only pad the arrays
  // and are not copied. The edge ends i % 4 + 1 run 2, 3, 4, 1, so the last edge closes the
  // figure.
  const double xs[] = {0, 0, 0.5, 2, 2}, ys[] = {0, 0, 3, 3, 0};
  for (int k = 1; k <= 4; ++k) shape.PointXs[k] = xs[k], shape.PointYs[k] = ys[k];
  shape.EdgeCount = 4;
  for (int i = 1; i <= 4; ++i) shape.EdgeStarts[i] = i, shape.EdgeEnds[i] = i % 4 + 1;
  m->ShoBlkShapeCount = 1;
  auto& s = m->Blocks[6];
  s.TypeCode = 8;
  s.ShapeBlock.CatalogueIndex = 0;
  // Facing 1 mirrors the shape within its width: a point at px is placed at 3 + 2 - px, so 0.5
  // becomes 4.5 and 2 becomes 3.
  s.ShapeBlock.Facing = 1;
  s.ShapeBlock.ReferenceX = 3;
  s.ShapeBlock.ReferenceY = -12;
  s.ShapeBlock.Width = 2;
  auto& p = m->Blocks[7];
  p.TypeCode = 0;
  p.Polygon.ReferenceX = 11;
  p.Polygon.ReferenceY = 1;
  p.Polygon.PointCount = 3;
  // 9999 marks a coordinate as unset. The fill has to come before the three vertices, or it would
  // wipe them.
  p.Polygon.PointXs.fill(9999);
  p.Polygon.PointYs.fill(9999);
  p.Polygon.PointXs[0] = 0, p.Polygon.PointYs[0] = 0;
  p.Polygon.PointXs[1] = 2, p.Polygon.PointYs[1] = 1;
  p.Polygon.PointXs[2] = 4, p.Polygon.PointYs[2] = 0;
  m->BlockCount = 8;
  // Number and slot agree, so the letters run from A to H in drawing order. The outlines built
  // here are what the reader's own are compared with, while the label points travel through the
  // file.
  for (int16_t slot = 0; slot < 8; ++slot) {
    m->BlockNos[slot] = slot;
    BuildBlockOutline(*m, slot);
    SetBlockLabelPoint(*m, slot);
  }

  m->CaseSelection[0][0] = m->CaseSelection[1][0] = m->CaseSelection[2][1] = 1;
  m->TideLevels[0] = 0.0;
  m->TideLevels[1] = 1.8;
  m->TideLevels[2] = 0.1;
  m->TideLevelNames[2] = "任意潮位";
  m->ResidualWaterLevels[0] = 0.6;
  m->SurchargeXmins[0] = 11, m->SurchargeXmaxs[0] = 999, m->SurchargeIntensities[0][0][0] = 10;
  m->SurchargeXmins[1] = 14, m->SurchargeXmaxs[1] = 18, m->SurchargeIntensities[1][0][0] = 20;
  m->GroundSurfaceShape = 1;
  m->EmbankmentPointCount = 3;
  m->EmbankmentXs[0] = 20, m->EmbankmentYs[0] = 1;
  m->EmbankmentXs[1] = 25, m->EmbankmentYs[1] = 2;
  m->EmbankmentXs[2] = 40, m->EmbankmentYs[2] = 2;
  m->CheckPointCount = 2;
  // One check point lies at the caisson's crown, the other at its base. RelatedBlocks holds a flag
  // per slot, and the count of 2 matches the flags for slots 0 and 2.
  for (int i = 0; i < 2; ++i) {
    auto& cp = m->CheckPoints[i];
    cp.State = 0;
    cp.X = 10;
    cp.Y = i == 0 ? -0.5 : -12;
    cp.Friction = 0.6;
    cp.RelatedBlocks[0] = cp.RelatedBlocks[2] = 1;
    cp.RelatedBlockCount = 2;
    cp.ActionPointCount = 2;
    cp.ActionPointXs[0] = 20, cp.ActionPointYs[0] = 1;
    cp.ActionPointXs[1] = 20, cp.ActionPointYs[1] = cp.Y;
    m->ToePoints[i] = {10, 20, 0, cp.Y, cp.Y, 0};
  }
  m->BackwashCaseOn = 1;
  m->DimensionLineCounts[0] = 2;
  m->DimensionLineXs[0][0] = 10, m->DimensionLineYs[0][0] = 1;
  m->DimensionLineXs[0][1] = 20, m->DimensionLineYs[0][1] = 1;
  m->TsunamiCheckPointCount = 1;
  auto& t = m->TsunamiCheckPoints[0];
  t.State = 0;
  t.X = 10, t.Y = -12;
  t.FrontToeX = 10, t.FrontToeY = -12;
  t.RearToeX = 20, t.RearToeY = -12;
  t.RelatedBlocks[0] = 1;
  t.RelatedBlockCount = 1;
  m->TsunamiTideLevels[0].Checked = 1;
  m->TsunamiTideLevels[0].Level = 2.5;
  m->TsunamiTideLevels[0].Name = "押波";
  m->AnchorCheckOn = 1;
  m->AnchorAngle = 30;
  m->AnchorX = 15;
  m->AnchorY = 0;
  m->AnchorSpacing = 2;
  return m;
}

// Everything the drawing area's paint routine draws, in its order.
void PaintSection(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& v) {
  canvas.Cls();
  DrawSectionGrid(canvas, v);
  // The loop runs over all 20 slots although eight are filled, because DrawBlock draws nothing for
  // an empty one.
  for (int16_t slot = 0; slot < 20; ++slot) DrawBlock(canvas, m, v, slot, 0);
  DrawWaterLevels(canvas, m, v);
  // The current block is drawn a second time, highlighted. It has to follow the loop, or the plain
  // drawing would cover the yellow.
  DrawBlock(canvas, m, v, v.CurrentBlock, 1);
  DrawPointMark(canvas, v, 1);
  DrawRelatedBlocks(canvas, m, v, v.CurrentCheckPoint, 0);
  DrawCheckPoints(canvas, m, v, v.CurrentCheckPoint, 0);
  DrawEarthPressurePoints(canvas, m, v, v.CurrentCheckPoint, 1);
  DrawToePoints(canvas, m, v, v.CurrentCheckPoint);
  DrawSoilLayerSegment(canvas, m, v, v.CurrentCheckPoint, 0, 0);
  DrawDimensionPoints(canvas, m, v);
  DrawTsunamiWaterLevels(canvas, m, v);
  DrawRelatedBlocks(canvas, m, v, 0, 1);
  DrawTsunamiCheckPoint(canvas, m, v, 0, 0, 2);
  DrawAnchor(canvas, m, v);
}

class DataFileWall : public ::testing::Test {
 protected:
  void SetUp() override {
    written = WallOfEveryType();
    written->ProgramFolder = folder.string();
    // The name is given without its extension, and Read opens wall.TJ3. If writing fails, the
    // assertion ends SetUp and the test body does not run.
    ASSERT_TRUE(model::WriteDataFile(*written, (folder / "wall").string(), 0));
  }
  void TearDown() override {
    // The builder is state shared by the whole process and one test clears it, so it is registered
    // again for the tests that follow.
    RegisterGeometryWithModel();
  }
  std::unique_ptr<model::DesignModel> Read() {
    auto m = std::make_unique<model::DesignModel>();
    model::InitAllData(*m);
    plat::ScriptedMessageService boxes;
    // Message boxes go to the scripted service until this object is destroyed, so a box can be
    // checked for instead of waiting for a user. The checks here are EXPECT because a fatal
    // assertion cannot be used in a function that returns a value.
    plat::ScopedMessageService scope(boxes);
    EXPECT_EQ(model::ReadDataFile(*m, (folder / "wall.TJ3").string()), model::ReadStatus::Ok);
    EXPECT_TRUE(boxes.Shown().empty());
    return m;
  }
  test_support::ScratchFolder scratch{"qw_geometry"};
  // Initialised from scratch, so it must stay declared after it: members are constructed in the
  // order of their declaration.
  fs::path folder = scratch.path();
  std::unique_ptr<model::DesignModel> written;
};

TEST_F(DataFileWall, ReaderBuildsTheOutlinesThroughTheRegisteredBuilder) {
  // Without a builder the reader leaves the outlines empty. The zeros below show that the points
  // found after the second read come from the builder and not from the file.
  model::SetBlockOutlineBuilder(nullptr);
  auto bare = Read();
  EXPECT_EQ(bare->Blocks[0].Caisson.OutlinePointTotal, 0);  // outlines are never stored
  EXPECT_EQ(bare->Blocks[2].Polygon.PointXs[12], 0);

  RegisterGeometryWithModel();
  auto m = Read();
  const auto& c = m->Blocks[0].Caisson;
  EXPECT_EQ(c.OutlineCount, 12);
  // 12 points of the outer outline and 14 for each of the two chambers: 12 + 2 x 14 = 40.
  EXPECT_EQ(c.OutlinePointTotal, 40);
  EXPECT_EQ(c.OutlineXs, written->Blocks[0].Caisson.OutlineXs);
  EXPECT_EQ(m->Blocks[1].Caisson.OutlinePointTotal, 24);
  EXPECT_EQ(m->Blocks[2].Polygon.PointXs[12], 20);
  EXPECT_EQ(m->Blocks[2].Polygon.PointYs[12], 1);
  EXPECT_EQ(m->Blocks[3].WaveBlock.CornerXs, written->Blocks[3].WaveBlock.CornerXs);
  EXPECT_EQ(m->Blocks[4].LBlock.OutlineCount, 11);
  EXPECT_EQ(m->Blocks[4].LBlock.FillLineGroupCount, 2);
  EXPECT_EQ(m->Blocks[4].LBlock.OutlineYs, written->Blocks[4].LBlock.OutlineYs);
  EXPECT_EQ(m->Blocks[5].LBlock.OutlineXs, written->Blocks[5].LBlock.OutlineXs);
  EXPECT_EQ(m->Blocks[6].ShapeBlock.CornerXs[0], 3);  // mirrored: point 3 of the shape first
  EXPECT_EQ(m->Blocks[6].ShapeBlock.CornerXs[2], 4.5);
  // The label points come back from the file itself.
  EXPECT_EQ(m->Blocks[7].Polygon.LabelX, written->Blocks[7].Polygon.LabelX);
}

TEST_F(DataFileWall, WholeCrossSectionDraws) {
  // Registered here as well, so that this test does not depend on another having run before it.
  RegisterGeometryWithModel();
  auto m = Read();
  FigureView v;
  v.PictureWidth = kInitialPictureWidth;
  v.PictureHeight = kInitialPictureHeight;
  v.CurrentBlock = 4;
  v.CurrentCheckPoint = 1;
  v.PickedX = 10;
  v.PickedY = -12;
  SetFigureExtents(v, *m);
  EXPECT_EQ(v.WallBaseY, -12);
  // The right-hand extent comes neither from the surcharge's end at 999 nor from the embankment's
  // last point at 40.
  EXPECT_EQ(v.WallMaxX, 45);
  plat::RecordingCanvas canvas(v.PictureWidth, v.PictureHeight);
  PaintSection(canvas, *m, v);
  // Collects the single letters A to T, which are the block letters for numbers 0 to 19. Longer
  // texts, such as the names of water levels, are passed over.
  std::string letters;
  for (const auto& call : canvas.Calls())
    if (call.op == "Print" && call.text.size() == 1 && call.text[0] >= 'A' && call.text[0] <= 'T')
      letters += call.text;
  // Only the first eight count: the highlighted current block, slot 4, prints its E again later.
  EXPECT_EQ(letters.substr(0, 8), "ABCDEFGH");
  // Every block's outline lies inside the drawing area.
  for (const auto& call : canvas.Calls()) {
    // Dots mark the vertices of an outline, and a straight edge between two points inside the
    // picture stays inside it, so checking the dots is enough.
    if (call.op != "PSet") continue;
    EXPECT_GE(call.coords[0], 0);
    EXPECT_LE(call.coords[0], v.PictureWidth);
    EXPECT_GE(call.coords[1], 0);
    EXPECT_LE(call.coords[1], v.PictureHeight);
  }
  // Picking on the read model: the cellular block's letter and a caisson corner.
  EXPECT_EQ(
      PickNearestBlock(*m, m->Blocks[1].Caisson.LabelX + 0.1, m->Blocks[1].Caisson.LabelY, 0.5), 1);
  double x = 0, y = 0;
  // The click is about 0.14 from the footing's corner at (10, -12), within the 0.5 allowed. The
  // result 1 says that a point was found, and the last argument -1 searches without a block
  // filter.
  EXPECT_EQ(SnapToBlockPoint(*m, 10.1, -11.9, 0.5, x, y, -1), 1);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, -12);
}

}  // namespace
}  // namespace geometry
