// Drawing one block of the wall body on the cross-section drawing area: placement cross,
// letter, outline, inner lines of its type, infill boundaries and vertex dots, normally
// (mode 0) or highlighted (mode 1). Reads the model and the view; changes neither.
#pragma once

#include <cstdint>

#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform/canvas.h"

namespace geometry {

// DrawBlock: draws the block in `slot` (0-19) in mode 0 (white outline, light red cross)
// or 1 (yellow). An empty slot, and a catalogue block whose entry lies outside the
// catalogue's tables, draw nothing. Leaves the line style solid and the pen
// width at 1; the pen colour stays that of the outline.
void DrawBlock(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view,
               int16_t slot, int16_t mode);

// DrawBlockLabel: prints the block's letter (A + BlockNos mod 26) at its label point, in
// light magenta (mode 0) or yellow. Nothing for the slots DrawBlock leaves out.
void DrawBlockLabel(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view,
                    int16_t slot, int16_t mode);

}  // namespace geometry
