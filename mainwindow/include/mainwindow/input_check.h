// The input check before an engine run (module InpDtChk): the error checks of the design
// conditions, check points, backwash tide levels, surcharges, embankment, wall
// inclination, entered earth-pressure intensities, fishing-port ground, tsunami check
// points and anchors, then the warnings. One titled box per finding through the message
// service; the result says whether the run may go on.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/action_points.h"
#include "geometry/figure_view.h"
#include "model/design_model.h"

namespace mainwindow {

// CheckInputData: 0 go on with the run, 1 stop. Reads the model after every page has
// been stored; view gives the wall's base level (WallBaseY). Every error check runs
// whatever the earlier ones found; the warnings run only when no error was found and at
// least one case is selected, and the first No ends them with 1. Writes two derived
// values into the model whatever the result: the related-block count of every tsunami
// check point and, with the anchor uplift considered, the anchor's crossing with the
// wall's base (AnchorUpliftValues 1 and 2). Writes no file.
int16_t CheckInputData(model::DesignModel& m, const geometry::FigureView& view);

// funOnBlockPoint (geometry/action_points.h), which the warnings use.
using geometry::funOnBlockPoint;

// The label of check point i (from 0) by the model's notation: "a" ... for letters,
// "Sec.1" ... for section numbers; with_ten adds "点" after a letter.
std::string CheckPointLabel(const model::DesignModel& m, int i, bool with_ten);

// The anchor line's crossing with the wall's base: the line from the anchor position
// down at AnchorAngle, against the base segment at the level of the last check point
// between the outermost vertices of its related blocks. code is funIntersect's (0 when
// the crossing lies on both segments); defined is false when no crossing can be
// computed: no check point, or an angle whose tangent is 0 (a horizontal anchor).
struct AnchorCrossing {
  bool defined = false;
  int16_t code = -1;
  double x = 0;
  double y = 0;
};
AnchorCrossing AnchorBaseCrossing(const model::DesignModel& m);

}  // namespace mainwindow
