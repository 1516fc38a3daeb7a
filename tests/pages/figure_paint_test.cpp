// The figure's repaint order per page mode, on a recording canvas: each case lists the
// drawing steps the figure takes in its mode, in the order they must come.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/block_points.h"
#include "geometry/draw_block.h"
#include "geometry/outline.h"
#include "geometry/overlays.h"
#include "pages/figure.h"

namespace pages {
namespace {

using Steps = std::function<void(plat::Canvas&)>;

// Each case compares two recordings: what PaintFigure draws on one canvas, and the same steps
// drawn by hand on another with the same model and view. The comparison covers which helpers run,
// in what order and with what arguments; what a helper itself draws is not checked here, since
// both sides call the same one.
class FigurePaint : public ::testing::Test {
 protected:
  void SetUp() override {
    geometry::RegisterGeometryWithModel();
    model::InitAllData(*m);
    // The two blocks differ only in their reference Y: -5 for slot 0 and -10 for slot 1.
    for (int slot = 0; slot < 2; ++slot) {
      auto& p = m->Blocks[slot].Polygon;
      m->Blocks[slot].TypeCode = model::kBlockRectangle;
      p.ReferenceX = 0;
      p.ReferenceY = -5.0 * (slot + 1);
      p.PointXs[0] = 4;
      p.PointYs[0] = 5;
      geometry::BuildBlockOutline(*m, slot);
      geometry::SetBlockLabelPoint(*m, slot);
    }
    m->BlockCount = 2;
    m->CheckPointCount = 1;
    auto& c = m->CheckPoints[0];
    c.State = 0;
    c.X = 4;
    c.Y = -10;
    c.RelatedBlocks[0] = 1;
    c.RelatedBlockCount = 1;
    c.ActionPointCount = 2;
    c.ActionPointXs[0] = 4;
    c.ActionPointYs[0] = 0;
    c.ActionPointXs[1] = 4;
    c.ActionPointYs[1] = -10;
    m->DimensionLineCounts[0] = 1;
    m->DimensionLineXs[0][0] = 4;
    m->TsunamiCheckPointCount = 1;
    m->TsunamiCheckPoints[0].X = 4;
    m->TsunamiCheckPoints[0].Y = -10;
    m->TsunamiCheckPoints[0].RelatedBlocks[1] = 1;
    // Fitted after the blocks and points are in the model, because the extents are taken from it.
    geometry::SetFigureExtents(view, *m);
    // Slot 1 is the block the highlight in the wall composition case expects; the other indexes
    // select the single entry set up above.
    view.CurrentBlock = 1;
    view.CurrentCheckPoint = 0;
    view.CurrentPoint = 0;
    view.CurrentTsunamiCheckPoint = 0;
    view.PickedX = 4;
    view.PickedY = 0;
    modes.figure_width = 6855;
  }

  // Paints on a fresh canvas each time, so a case can change the modes, view or model between two
  // comparisons without old lines carrying over.
  std::vector<std::string> Painted() {
    plat::RecordingCanvas c;
    PaintFigure(c, *m, view, modes);
    return c.Lines();
  }

  // The common head (steps 1 to 4) and the given steps after it.
  std::vector<std::string> Expected(bool tsunami, const Steps& overlay, bool captions = true) {
    plat::RecordingCanvas c;
    c.Cls();
    geometry::DrawSectionGrid(c, view);
    c.SetDrawStyle(plat::DrawStyle::Solid);
    // Both blocks are drawn plain, the last argument 0, even when one is highlighted later; the
    // highlight is a second drawing on top.
    for (int16_t slot = 0; slot < 2; ++slot) {
      geometry::DrawBlock(c, *m, view, slot, 0);
      geometry::DrawBlockLabel(c, *m, view, slot, 0);
    }
    // The tsunami levels replace the ordinary ones; the two are never drawn together.
    if (tsunami)
      geometry::DrawTsunamiWaterLevels(c, *m, view);
    else
      geometry::DrawWaterLevels(c, *m, view);
    overlay(c);
    if (captions) {
      Caption(c, 30, "海側");
      // Placed from figure_width, not from the view's PictureWidth of 6795: 6855 - 480 = 6375.
      Caption(c, 6855 - 480, "陸側");
      // Read when Expected runs, so a case must set AnchorCheckOn before the comparison. The
      // anchor comes last and is skipped together with the captions.
      if (m->AnchorCheckOn == 1) geometry::DrawAnchor(c, *m, view);
    }
    return c.Lines();
  }

  // The draw mode and colour are set again for each caption, so the repeated calls are expected in
  // the recording too.
  static void Caption(plat::Canvas& c, double x, const char* text) {
    c.SetDrawMode(plat::DrawMode::CopyPen);
    c.SetForeColor(plat::QBColor(15));
    c.SetCurrentX(x);
    c.SetCurrentY(30);
    c.Print(text);
  }

  std::unique_ptr<model::DesignModel> m = std::make_unique<model::DesignModel>();
  geometry::FigureView view{.PictureWidth = 6795, .PictureHeight = 6375};
  // Left at its defaults apart from figure_width; the first case relies on those defaults
  // selecting no overlay.
  FigureModes modes;
};

TEST_F(FigurePaint, EmbankmentPageDrawsTheSectionAndTheCaptionsOnly) {
  EXPECT_EQ(Painted(), Expected(false, [](plat::Canvas&) {}));
  m->AnchorCheckOn = 1;
  EXPECT_EQ(Painted(), Expected(false, [](plat::Canvas&) {}));
}

TEST_F(FigurePaint, WallCompositionHighlightsTheCurrentBlockAndMarksThePickedPoint) {
  modes.ed_mode = 1;
  auto highlight = [this](plat::Canvas& c) {
    geometry::DrawBlock(c, *m, view, 1, 1);
    geometry::DrawBlockLabel(c, *m, view, 1, 1);
  };
  EXPECT_EQ(Painted(), Expected(false, highlight));
  // States 3 and 4 add the point mark after the highlight; state 1 has the highlight alone.
  for (int state : {3, 4}) {
    modes.ed_mode = state;
    EXPECT_EQ(Painted(), Expected(false, [&](plat::Canvas& c) {
                highlight(c);
                geometry::DrawPointMark(c, view, 1);
              }));
  }
  // State 0 draws no highlight although block 1 is still current.
  modes.ed_mode = 0;
  EXPECT_EQ(Painted(), Expected(false, [](plat::Canvas&) {}));
  modes.ed_mode = 1;
  view.CurrentBlock = -1;
  EXPECT_EQ(Painted(), Expected(false, [](plat::Canvas&) {}));
}

TEST_F(FigurePaint, CheckPointOverlayFollowsTheSubTab) {
  modes.kt_mode = 0;
  // These sub-tabs share the same four steps; only the last earth pressure argument differs, 1 on
  // sub-tab 1 and 0 on the others.
  for (int tab : {0, 1, 3}) {
    modes.check_point_tab = tab;
    EXPECT_EQ(Painted(), Expected(false, [&](plat::Canvas& c) {
                geometry::DrawRelatedBlocks(c, *m, view, 0, 0);
                geometry::DrawCheckPoints(c, *m, view, 0, 0);
                geometry::DrawEarthPressurePoints(c, *m, view, 0, tab == 1 ? 1 : 0);
                geometry::DrawToePoints(c, *m, view, 0);
              })) << "sub-tab " << tab;
  }
  // Sub-tab 2 takes the steps of sub-tab 0 and adds the soil layer segment at the end.
  modes.check_point_tab = 2;
  EXPECT_EQ(Painted(), Expected(false, [&](plat::Canvas& c) {
              geometry::DrawRelatedBlocks(c, *m, view, 0, 0);
              geometry::DrawCheckPoints(c, *m, view, 0, 0);
              geometry::DrawEarthPressurePoints(c, *m, view, 0, 0);
              geometry::DrawToePoints(c, *m, view, 0);
              geometry::DrawSoilLayerSegment(c, *m, view, 0, 0, 0);
            }));
  // The single-layer option on the soil-layer sub-tab: nothing after the water levels.
  modes.single_layer = true;
  // Turned on so that the next comparison also proves the anchor is left out, not merely switched
  // off.
  m->AnchorCheckOn = 1;
  EXPECT_EQ(Painted(), Expected(false, [](plat::Canvas&) {}, false));
  // With no check point at all the captions and the anchor are drawn.
  view.CurrentCheckPoint = -1;
  // Sub-tab 2 and single_layer are still set, so the missing check point alone brings the captions
  // back.
  EXPECT_EQ(Painted(), Expected(false, [](plat::Canvas&) {}));
}

TEST_F(FigurePaint, DimensionPointsWhileTheDimensionPageIsActive) {
  // Here 0 turns the overlay on, as with kt_mode and TK_mode, whereas ed_mode 0 draws none.
  modes.sn_mode = 0;
  EXPECT_EQ(Painted(),
            Expected(false, [&](plat::Canvas& c) { geometry::DrawDimensionPoints(c, *m, view); }));
}

TEST_F(FigurePaint, TsunamiOverlayWithItsLevelsAndCaption) {
  // Passed as part of the overlay, so it must come before the two side captions.
  auto caption = [](plat::Canvas& c) {
    c.SetDrawMode(plat::DrawMode::CopyPen);
    c.SetForeColor(plat::QBColor(15));
    c.SetCurrentX(600);
    c.SetCurrentY(30);
    c.Print("津波押波時");
  };
  // The check point is drawn twice, with 2 and then 0 as the fifth argument, after the related
  // blocks.
  modes.TK_mode = 0;
  EXPECT_EQ(Painted(), Expected(true, [&](plat::Canvas& c) {
              geometry::DrawRelatedBlocks(c, *m, view, 0, 1);
              geometry::DrawTsunamiCheckPoint(c, *m, view, 0, 2, 2);
              geometry::DrawTsunamiCheckPoint(c, *m, view, 0, 0, 2);
              caption(c);
            }));
  // Modes 6 and 7 leave out the related blocks and draw the check point once; they differ only in
  // its last argument, 0 against 1.
  modes.TK_mode = 6;
  EXPECT_EQ(Painted(), Expected(true, [&](plat::Canvas& c) {
              geometry::DrawTsunamiCheckPoint(c, *m, view, 0, 1, 0);
              caption(c);
            }));
  modes.TK_mode = 7;
  EXPECT_EQ(Painted(), Expected(true, [&](plat::Canvas& c) {
              geometry::DrawTsunamiCheckPoint(c, *m, view, 0, 1, 1);
              caption(c);
            }));
}

}  // namespace
}  // namespace pages
