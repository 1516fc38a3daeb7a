/*
 * Paints the whole design figure onto a canvas, from the background grid up to the captions and
 * the anchor. PaintFigure clears the canvas and then adds layers in a fixed order: blocks, water
 * levels, the current block, check points, dimension points and tsunami marks. The mode values and
 * the current indexes in the view decide which overlays appear; a negative current index leaves
 * its overlay out.
 */
#include "pages/figure.h"

#include "geometry/draw_block.h"
#include "geometry/overlays.h"

namespace pages {
namespace {

void DrawBlockWithLabel(plat::Canvas& c, const model::DesignModel& m,
                        const geometry::FigureView& view, int16_t slot, int16_t mode) {
  geometry::DrawBlock(c, m, view, slot, mode);
  geometry::DrawBlockLabel(c, m, view, slot, mode);
}

void Caption(plat::Canvas& c, double x, double y, const char* text) {
  // Sets copy mode so that the text does not depend on the draw mode left by earlier drawing.
  c.SetDrawMode(plat::DrawMode::CopyPen);
  c.SetForeColor(plat::QBColor(15));
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text);
}

}  // namespace

bool AnyBlock(const model::DesignModel& m) {
  for (int slot = 0; slot < model::kBlockSlots; ++slot)
    if (m.Blocks[slot].TypeCode != model::kBlockEmpty) return true;
  return false;
}

void PaintFigure(plat::Canvas& c, const model::DesignModel& m, const geometry::FigureView& view,
                 const FigureModes& modes) {
  c.Cls();
  geometry::DrawSectionGrid(c, view);
  c.SetDrawStyle(plat::DrawStyle::Solid);
  for (int16_t slot = 0; slot < model::kBlockSlots; ++slot)
    if (m.Blocks[slot].TypeCode >= 0) DrawBlockWithLabel(c, m, view, slot, 0);
  if (modes.TK_mode < 0)
    geometry::DrawWaterLevels(c, m, view);
  else
    geometry::DrawTsunamiWaterLevels(c, m, view);

  // The index is checked at both ends before it is used as a slot, because the view may hold no
  // current block.
  const int16_t block = view.CurrentBlock;
  if (block >= 0 && block < model::kBlockSlots) {
    if (modes.ed_mode == 1) DrawBlockWithLabel(c, m, view, block, 1);
    if (modes.ed_mode == 3 || modes.ed_mode == 4) {
      DrawBlockWithLabel(c, m, view, block, 1);
      geometry::DrawPointMark(c, view, 1);
    }
  }

  const int16_t point = view.CurrentCheckPoint;
  if (modes.kt_mode == 0 && point >= 0) {
    // This leaves the whole painter, so the later layers are skipped too, including the side
    // captions.
    if (modes.check_point_tab == 2 && modes.single_layer) return;
    geometry::DrawRelatedBlocks(c, m, view, point, 0);
    geometry::DrawCheckPoints(c, m, view, point, 0);
    geometry::DrawEarthPressurePoints(c, m, view, point, modes.check_point_tab == 1 ? 1 : 0);
    geometry::DrawToePoints(c, m, view, point);
    if (modes.check_point_tab == 2 && view.CurrentPoint >= 0)
      geometry::DrawSoilLayerSegment(c, m, view, point, view.CurrentPoint, 0);
  }

  if (modes.sn_mode == 0) geometry::DrawDimensionPoints(c, m, view);

  if (modes.TK_mode >= 0) {
    const int16_t t = view.CurrentTsunamiCheckPoint;
    if (modes.TK_mode == 0 && t >= 0) {
      geometry::DrawRelatedBlocks(c, m, view, t, 1);
      // The current point is drawn after the full set, with its own mode, and the set stops at 15
      // points.
      for (int16_t i = 0; i < m.TsunamiCheckPointCount && i < 15; ++i)
        geometry::DrawTsunamiCheckPoint(c, m, view, i, 2, 2);
      geometry::DrawTsunamiCheckPoint(c, m, view, t, 0, 2);
    } else if (modes.TK_mode == 6 && t >= 0) {
      geometry::DrawTsunamiCheckPoint(c, m, view, t, 1, 0);
    } else if (modes.TK_mode == 7 && t >= 0) {
      geometry::DrawTsunamiCheckPoint(c, m, view, t, 1, 1);
    }
    Caption(c, 600, 30, "津波押波時");
  }

  Caption(c, 30, 30, "海側");
  Caption(c, modes.figure_width - 480, 30, "陸側");
  if (m.AnchorCheckOn == 1) geometry::DrawAnchor(c, m, view);
}

}  // namespace pages
