// What the chart check windows draw, without their forms: one fishing-port chart with its
// grid, N curves and labels and a row's point, on a canvas in twips.
#pragma once

#include <string>

#include "checks_eccentric/hsk_rows.h"
#include "model/design_model.h"
#include "platform/canvas.h"

namespace checks_eccentric {

// DrawFaiChart: chart index 0-3 on a picture of width x height twips whose edges are chart
// x 0-100 and y 0-80 (y up): the grid in white, the curves in yellow, the guide lines to
// the point (E, T) (chart units) in red, the curves' values in white (not those of curves
// 2 and 6 of chart 2 and 2, 4, 6, 8 of chart 3).
void DrawFaiChart(plat::Canvas& c, const FaiChart& chart, int chart_index, double E, double T,
                  double width, double height);

// The case label of the windows: tide-level name and situation name (report names of
// method 0) without a blank.
std::string GraphCaseLabel(const model::DesignModel& m, int case_no);

}  // namespace checks_eccentric
