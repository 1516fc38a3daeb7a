// The settlement move of the whole model: every block, point and elevation of the wall
// and the ground lowered by a settlement and shifted sideways by a lateral movement.
#pragma once

#include "model/design_model.h"

namespace blocks {

// Moves the model in place by (h, -s): s the settlement (positive downwards), h the
// lateral movement (positive towards +X). One addition per value, no rounding; each
// block's outline is rebuilt after its shift.
void MovXYApply(model::DesignModel& m, double s, double h);

}  // namespace blocks
