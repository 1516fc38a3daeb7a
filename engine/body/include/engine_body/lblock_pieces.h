// Pieces of the L-shaped counterfort block (type 5): one body piece of the concrete
// members, then one fill piece per fill entry (a backfill layer, or its parts above and
// below the water level), each the gross soil prism less the concrete standing in it.
// Everything is formed over the block's full width B; piece_weight turns it into weights
// per metre. Shape 3 (inclined front wall) has builders of its own that share the fill
// entries and the piece assembly.
#pragma once

#include <array>
#include <string>

#include "engine_body/block_builders.h"
#include "engine_body/wall_pieces.h"

namespace engine {

// One fill entry: a layer, or the part of a layer above ("-水上") or below ("-水中") the
// level. The name is cut to 16 bytes.
struct FillEntry {
  std::string name;
  double thickness;
  double gamma;  // the unit weight the entry carries
  int weight_kind;
  int counted;  // 0 or 1
};

// Room for the worst input (8 layers and one split: 9 entries; 16 body rows, 11 rows of
// the entry reaching the slab and 7 of each other) with margin; still guarded.
inline constexpr int kLBlockEntries = 10;
inline constexpr int kLBlockRows = 128;
inline constexpr int kLBlockGroups = kLBlockEntries + 1;
inline constexpr int kLBlockNameBytes = 16;

// One member row: an element of the piece being formed; x and y in the block frame.
struct LBlockRow {
  const char* label;  // fixed member name, or nullptr for the entry's name
  int divisor;
  double base, height, extent;
  int multiplier;
  double x, y;
  double gamma;
};

// The rows of one block in groups: group 0 the body, then one per counted fill entry.
struct LBlockWork {
  std::array<LBlockRow, kLBlockRows> row;
  int rows = 0;
  struct Group {
    int first, count;
    int is_fill, weight_kind;
    std::string name;  // the body's name, or the entry's
  };
  std::array<Group, kLBlockGroups> group;
  int groups = 0;

  LBlockWork(int slot) : slot_(slot) {}
  void begin(int is_fill, int weight_kind, const std::string& name);
  void add(const LBlockRow& r);

 private:
  int slot_;
};

// build_lblock: the pieces of block slot `slot` (type 5) appended to `set`. `level` is an
// absolute elevation; clip 0 builds the whole block (the level only parts the fill
// above and below water), clip 1 the part below the level with the unit weights that
// make it buoyancy. Returns -1 when clip is 1 and the level is at or below the block's
// bottom (nothing added), else 0. Shape 3 goes to build_lblock_inclined.
int build_lblock(int slot, PieceSet& set, double level, int clip);

// lblock_entry: build_lblock in the form of the builder table (the line's y1 the level).
int lblock_entry(int slot, PieceSet& set, const WaterLine& line, int clip);

// build_lblock_inclined: shape 3, the same contract; one counterfort only (another count
// stops the run naming the block). Returns 0.
int build_lblock_inclined(int slot, PieceSet& set, double level, int clip);

// lblock_fill_entries: the layers walked from `top` down against `level` (both in one
// frame); a boundary within `tolerance` of the level does not split a layer. With
// last_bottom_fixed the last layer ends at last_bottom whatever its thickness. Returns
// the number of entries written to `out`.
int lblock_fill_entries(int slot, const LBlockPart& b, double top, double level, double tolerance,
                        bool last_bottom_fixed, double last_bottom, int clip,
                        std::array<FillEntry, kLBlockEntries>& out);

// lblock_assemble: every group becomes one piece at set.count (rows of multiplier 0 left
// out); x, y moved by the reference point and rounded, base, height and extent rounded
// when round_sizes. Each piece: mode 1, length B.
void lblock_assemble(int slot, PieceSet& set, const LBlockWork& work, bool round_sizes);

}  // namespace engine
