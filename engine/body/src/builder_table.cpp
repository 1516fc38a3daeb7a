// The dispatch of the block builders by type code. A block family's builder is added by
// filling its entry below with a function of the BlockBuilder form (the water line's y1
// is the level of the builders that take a level).
#include "engine_body/block_builders.h"
#include "engine_body/caisson_pieces.h"
#include "engine_body/lblock_pieces.h"

namespace engine {

namespace {

int poly_entry(int slot, PieceSet& set, const WaterLine& l, int clip) {
  return build_poly_block(slot, set, l.x1, l.y1, l.x2, l.y2, clip);
}

int wab_entry(int slot, PieceSet& set, const WaterLine& l, int clip) {
  return build_wab_block(slot, set, l.y1, clip);
}

int wab_layers_entry(int slot, PieceSet& set, const WaterLine& l, int clip) {
  return build_wab_layers(slot, set, l.y1, clip);
}

int caisson_entry(int slot, PieceSet& set, const WaterLine& l, int clip) {
  return build_caisson(slot, eng.block[slot], set, l.y1, clip);
}

int cellular_entry(int slot, PieceSet& set, const WaterLine& l, int clip) {
  return build_cellular(slot, eng.block[slot], set, l.y1, clip);
}

}  // namespace

WaterLine level_line(double level) { return WaterLine{-1000.0, level, 1000.0, level}; }

const BlockBuilderTable& block_builder_table() {
  static const BlockBuilderTable table = {
      poly_entry,        // 0 polygon
      poly_entry,        // 1 rectangle
      caisson_entry,     // 2 caisson
      cellular_entry,    // 3 cellular block
      wab_entry,         // 4 wave-absorbing block by its weight
      lblock_entry,      // 5 L-shaped block
      nullptr,           // 6 no block of this type
      nullptr,           // 7 no block of this type
      wab_layers_entry,  // 8 wave-absorbing block of the shape catalogue
      nullptr,           // 9 no block of this type
  };
  return table;
}

int build_block(int slot, PieceSet& set, const WaterLine& line, int clip) {
  const int type = eng.block[slot].type;
  if (type < 0 || type >= kBuilderTypes) return 0;
  const BlockBuilder builder = block_builder_table()[type];
  return builder ? builder(slot, set, line, clip) : 0;
}

}  // namespace engine
