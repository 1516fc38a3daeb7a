// What the two L-shaped block emitters share.
#pragma once

#include "export_scene/scene_blocks.h"

namespace scene {

// The colour of a backfill layer: grey for exactly 22.6 and 24.0, else the next colour of
// the palette (the fifth for every later one); others counts the coloured layers so far.
SceneColour BackfillColour(double w, int& others, const SceneColour (&palette)[5]);

}  // namespace scene
