// Block outlines: the corner points of each block's cross-section, in absolute model
// coordinates, built from its entered dimensions and stored in its own record. Derived
// data, never written to the data file; rebuilt by every writer of a block.
#pragma once

#include "model/design_model.h"

namespace geometry {

// BuildBlockOutline: recomputes the outline fields of the block in `slot` (0-19) from its
// entered fields: rectangular (points 10-13), caisson and cellular block (outline and
// cell lines), vertical wave-absorbing block (corners 0-3), L-shaped block (outline,
// inner line, backfill lines or construction points) and catalogue block (corners 0-3).
// Polygon blocks, empty slots, other type codes and slots outside 0-19 are left alone.
// Nothing is validated: the block dialogs check the dimensions. Where the record itself
// is out of its tables (a catalogue index outside 0-20, more than 11 cells, more than
// nine backfill layers) the routine writes no point that would lie outside them; see
// docs/geometry.md.
void BuildBlockOutline(model::DesignModel& m, int slot);

// Registers BuildBlockOutline with the model, so that the data-file reader and the other
// writers of the model rebuild the outlines of every block they fill.
void RegisterGeometryWithModel();

}  // namespace geometry
