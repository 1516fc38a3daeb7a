// The cross-section of an L-shaped block with an inclined front wall (kind 3), built once
// for the block outline, the 3-D scene and the 3-D drawing files: the toe, knee and crown
// points, the heel points and the construction points of the back face and the haunch
// line (x landwards, y up, metres).
#pragma once

#include <array>

#include "model/design_model.h"

namespace geometry {

struct InclinedLBlockSection {
  // Points 0-16, unrounded: 0 toe, 1 knee, 2 top of the front face, 3 top of the back face,
  // 4 top of the vertical haunch, 5-8 heel at the counterfort's top, haunch top, slab top
  // and base, 9 back face at the haunch top, 10 haunch line at the slab top, 11 back face
  // at the slab top, 12 haunch line at the haunch top, 13 front face at the level of 3,
  // 14 back face at the counterfort's top, 15 and 16 the ends of the counterfort cut-out
  // (x5 − Fa, y5) and (x5, y5 − Fb), whether or not the block has one.
  std::array<double, 17> x{}, y{};
  // False when a step could not be made: no rise above the knee (H equal to Hv), or a
  // plane service meeting parallel or zero-length lines. A point such a step cannot make
  // keeps the value the record's outline holds.
  bool built = false;
};

// BuildInclinedLBlockSection: the section of the kind-3 block from the origin (x0, y0),
// the toe; the block outline passes its reference point.
InclinedLBlockSection BuildInclinedLBlockSection(const model::LBlockPart& l, double x0, double y0);

}  // namespace geometry
