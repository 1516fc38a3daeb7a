// The turn of the whole model about a base point followed by a translation: polygon and
// rectangular blocks (a rectangle becomes a polygon of four vertices) and the points of
// the model; other blocks and single elevations stay.
#pragma once

#include "model/design_model.h"

namespace blocks {

// The entries of the dialog: angle a in degrees (anticlockwise from the horizontal
// positive), base point (cx, cy), translation (dx, dy).
struct MovRotEntries {
  double a = 0, cx = 0, cy = 0, dx = 0, dy = 0;
};

// Turns and moves the model in place; every written coordinate is rounded to 0.001
// (funRound mode 0).
void MovRotApply(model::DesignModel& m, const MovRotEntries& e);

}  // namespace blocks
