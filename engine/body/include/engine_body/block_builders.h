// The block builders: each appends the pieces of one block to a given PieceSet (phase 1,
// phase 2 and the tsunami check's own sets), with clip 0 (self-weight of the whole block)
// or 1 (the part below the water line, for the buoyancy), and leaves the weighing to
// piece_weight. Every builder: fills at the set's count (next_piece) the piece fields,
// its elements and division lines, then adds 1 to the set's count.
//
// Dispatch by block type: block_builder_table() holds one entry per type code. Builders
// of further block families are added as entries of that table (builder_table.cpp), each
// a function of the BlockBuilder form; build_block and the phases need no change.
#pragma once

#include <array>

#include "engine_body/wall_pieces.h"

namespace engine {

// The water line a builder is given: from (x1, y1) to (x2, y2). Polygon and rectangular
// blocks cut their outline by the line; the other builders take y1 as the level.
struct WaterLine {
  double x1, y1, x2, y2;
};
// A horizontal line at the level, from x -1000.0 to 1000.0.
WaterLine level_line(double level);

using BlockBuilder = int (*)(int slot, PieceSet& set, const WaterLine& line, int clip);

inline constexpr int kBuilderTypes = 10;  // type codes 0-9; an empty entry adds nothing
using BlockBuilderTable = std::array<BlockBuilder, kBuilderTypes>;
const BlockBuilderTable& block_builder_table();

// build_block: the builder of the slot's type; a type without a builder adds nothing.
// Returns the builder's result (0 with none).
int build_block(int slot, PieceSet& set, const WaterLine& line, int clip);

// ---- Polygon and rectangular blocks (types 0 and 1) ------------------------------

// build_poly_block: one piece: the outline divided by blk_dv; with clip 0 and wet and
// saturated unit weights apart, the part above the line (wet) first, then the part
// below (saturated); with clip 1 the part below, at saturated - submerged. Returns 0.
// A per-metre length of 0 stops the run naming the block.
int build_poly_block(int slot, PieceSet& set, double x1, double y1, double x2, double y2, int clip);

inline constexpr int kClipPoints = 240;  // room for a cut outline (each edge adds one crossing)

// clip_block_outline: the block's outline cut by the line (x1, y1)-(x2, y2), keeping the
// side above (side 1) or below (side 0), points on the line surviving on both sides.
// x, y need room for kClipPoints points. Returns 0.
int clip_block_outline(int slot, double x1, double y1, double x2, double y2, double* x, double* y,
                       int& n, int side);

// division_line_visible: 0 when the line runs along an edge of the outline, else 1.
int division_line_visible(double ax, double ay, double bx, double by, const double* x,
                          const double* y, int n);

// ---- Wave-absorbing blocks (types 4 and 8) ---------------------------------------

// Where a level lies against a block from bottom b to top t.
enum class LevelCase { Submerged, Dry, Partly };
LevelCase classify_level(double bottom, double top, double level);

// build_wab_block: type 4, one element at the block's centroid with the apparent unit
// weights of the box volume (written into the block's gamma[0] and gamma[1]). A box of
// volume 0 stops the run naming the block. Returns 0.
int build_wab_block(int slot, PieceSet& set, double level, int clip);

// build_wab_layers: type 8, one element of the catalogue shape's volume (below the level,
// from its layer table, for clip 1), mode 2 over the block's length. A shape without
// layer rows, or whose levels do not rise where a partly submerged volume is needed,
// stops the run naming the block. Returns 0.
int build_wab_layers(int slot, PieceSet& set, double level, int clip);

}  // namespace engine
