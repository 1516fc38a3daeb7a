// Drawing one block of the wall body on the cross-section drawing area: placement cross,
// letter, outline, inner lines of its type, infill boundaries and vertex dots, normally
// (mode 0) or highlighted (mode 1). Reads the model and the view; changes neither.
#pragma once

#include <cstdint>

#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform/canvas.h"

namespace geometry {

// The colours of one block drawing, as numbers of the 16-colour palette: the placement
// cross, the letter, and the outline with the inner lines. Vertex dots are always light
// red (12).
struct BlockPens {
  int16_t Cross = 12;
  int16_t Label = 13;
  int16_t Outline = 15;
};

// DrawBlockWithPens: DrawBlock in the given colours (the dimension trial's picture draws the
// same figure in the colours of its element kinds).
void DrawBlockWithPens(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view,
                       int16_t slot, const BlockPens& pens);
// DrawBlockLabelWithPen: DrawBlockLabel in palette colour `colour`.
void DrawBlockLabelWithPen(plat::Canvas& canvas, const model::DesignModel& m,
                           const FigureView& view, int16_t slot, int16_t colour);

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
