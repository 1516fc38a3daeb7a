// Phase 2: the buoyancy of the wall body. For every tide whose R.W.L. lies above the
// wall bottom and every partial-factor set, the design water level, the pieces of every
// used block below it (the block builders with clip 1, caissons by their submerged
// section unless their member volumes are asked for), and their sums per check point.
#pragma once

#include "engine_body/block_builders.h"
#include "engine_body/wall_pieces.h"

namespace engine {

// calc_buoyancy: phase 2. Returns 1 when buoyancy_line is 2 (nothing done), else 0.
int calc_buoyancy();

// build_blocks_clipped: the part below the line of every used, related block, in build
// order, into the set (wave-absorbing blocks at the tide's level when buoyancy_line is 1).
int build_blocks_clipped(PieceSet& set, double x1, double y1, double x2, double y2, int tide);

// build_caisson_footing: one piece of the caisson's section below the level (body,
// footings, footing haunches), or none when the level is at or below its bottom.
int build_caisson_footing(int slot, PieceSet& set, double level);

void sum_buoyancy();
void flag_design_levels();

}  // namespace engine
