// The explanation diagrams of the backwash-wave and tsunami pages, drawn in light lines on
// black: the backwash formulas (images 6, 7 and 11 of the page's image list) and the
// tsunami pictures (1 without overflow, 2 the same with buoyancy, 3 with overflow).
#pragma once

#include "platform/canvas.h"

namespace pages {

// Draws into a canvas of width x height twips; an unknown image leaves it black.
void DrawBackwashDiagram(plat::Canvas& c, int image, double width, double height);
void DrawTsunamiDiagram(plat::Canvas& c, int picture, double width, double height);

}  // namespace pages
