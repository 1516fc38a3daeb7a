// The cross-section figure's repaint: the fixed drawing order and the overlay of the
// visible page, chosen by the main window's mode variables. A plain function over the
// model and the view, so that the order can be checked on a recording canvas.
#pragma once

#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform/canvas.h"

namespace pages {

// What the repaint reads of the main window besides the model and the view.
struct FigureModes {
  int ed_mode = -1;
  int kt_mode = -1;
  int sn_mode = -1;
  int TK_mode = -1;
  int check_point_tab = 0;     // the selected sub-tab of the check-point page
  bool single_layer = false;   // the check-point page's single-layer option is set
  double figure_width = 0;     // twips, the width of the figure control
};

// Clears the figure and draws the grid, the blocks, the water levels, the overlays of the
// wall-composition, check-point, dimension-line and tsunami pages, the side captions and
// the anchor. With the soil-layer sub-tab and the single-layer option it stops after the
// water levels.
void PaintFigure(plat::Canvas& canvas, const model::DesignModel& m,
                 const geometry::FigureView& view, const FigureModes& modes);

// True when at least one of the 20 block slots is used.
bool AnyBlock(const model::DesignModel& m);

}  // namespace pages
