// What the cross-section shows besides the blocks: the metre grid, tide levels with their
// labels, crown and installation heights, embankment, surcharge strips, check points with
// their action and toe points, dimension-line change points, tsunami check points, the
// picked-point mark and the anchor. The drawing area's paint routine calls them after
// the blocks, in the order given in docs/geometry.md. None of them changes the model.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform/canvas.h"

namespace geometry {

// The name of check point i (0-based) as the figure and the messages show it: "a", "b", ...
// or, with section numbering, "Sec.1", "Sec.2", ...
std::string CheckPointLabel(const model::DesignModel& m, int i);

// DrawSectionGrid: dotted metre grid (1, 2 or 5 m by scale) over the whole area; leaves
// the dotted style set.
void DrawSectionGrid(plat::Canvas& canvas, const FigureView& view);

// DrawWaterLevels: the checked tide levels with R.W.L. and the crown and installation
// heights, one column of labels sorted highest first with leaders, kept 210 twips apart,
// then the embankment and the surcharges. Nothing when every block slot is empty. The
// automatic crown height is the model's CrownLevel, which FollowWall keeps equal to the
// view's CrownY.
// `residualTide` is the tide level whose residual water level the R.W.L. label shows: the
// main figure's is L.W.L. (0), the dimension trial's picture's H.W.L. (1).
void DrawWaterLevels(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view,
                     int residualTide = 0);

// DrawTsunamiWaterLevels: the checked tsunami push-wave levels with the crown and
// installation heights in the same column (no embankment, no surcharges).
void DrawTsunamiWaterLevels(plat::Canvas& canvas, const model::DesignModel& m,
                            const FigureView& view);

// DrawSurchargeLoads: the five surcharge strips of tide level 0, situation 0, the
// strongest 200 twips high, 300 twips above the top of the wall, each labelled "wN=q"
// 180 twips above its top; a label that would meet an earlier one (90 twips a byte,
// nearer than 210 twips in height) follows it on its line, one blank after its text, or
// where that passes the picture's width, on the first line above (210 twips a line) where
// it fits.
void DrawSurchargeLoads(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view);

// DrawPointMark: three short bars at the picked point, light blue (mode 1) or black.
void DrawPointMark(plat::Canvas& canvas, const FigureView& view, int16_t mode);

// DrawRelatedBlocks: the blocks related to check point `index` (kind 0) or tsunami check
// point `index` (other kinds), highlighted.
void DrawRelatedBlocks(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view,
                       int16_t index, int16_t kind);

// DrawCheckPoints: every check point with its label and friction, then the current one
// (`index`) on top; nothing when the current one is free or not placed.
void DrawCheckPoints(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view,
                     int16_t index, int16_t mode);

// DrawEarthPressurePoints: the placed action points of a check point, numbered when
// `numbered` is 1.
void DrawEarthPressurePoints(plat::Canvas& canvas, const model::DesignModel& m,
                             const FigureView& view, int16_t checkPoint, int16_t numbered);

// DrawToePoints: front and rear toe points of a check point (backwash case only).
void DrawToePoints(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view,
                   int16_t checkPoint);

// DrawSoilLayerSegment: the segment between action points n and n + 1, cyan (mode 0) or
// black.
void DrawSoilLayerSegment(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view,
                          int16_t checkPoint, int16_t n, int16_t mode);

// DrawDimensionPoints: the change points of the five dimension-line kinds, numbered.
void DrawDimensionPoints(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view);

// DrawTsunamiCheckPoint: one tsunami check point; mode 0 current, 1 toe editing, 2 other;
// level says how many of its points (0 the point, 1 with the front toe, 2 with both toes).
void DrawTsunamiCheckPoint(plat::Canvas& canvas, const model::DesignModel& m,
                           const FigureView& view, int16_t index, int16_t mode, int16_t level);

// DrawAnchor: the anchor head and the anchor line down to half a metre below the
// installation level.
void DrawAnchor(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view);

}  // namespace geometry
