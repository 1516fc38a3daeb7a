// Block outlines: the driver and the simple block types (polygon, rectangle, the two
// wave-absorbing blocks). Caissons, cellular and L-shaped blocks are in their own files.
#include <cstdio>
#include <string>

#include "engine_control/outlines.h"
#include "engine_control/rounding.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"

namespace engine {

std::array<BlockOutline, 20> block_outlines;
std::array<BlockOutline, 20> shape_contours;
std::array<BlockOutline, kFillRegionMax> fill_regions;

// Rounds an outline coordinate to a step of 0.001 by the rounding rule of the current conditions.
double round_outline(double value) {
  return round_unit_with(value, 0.001, kRoundUser, eng.cond.rounding_rule, 0);
}

namespace {

constexpr double kWaveBlockHatchWeight = 22.6;  // the hatch colour of concrete pieces

// Entry 0 of the point arrays holds the width and height, so the corners go to entries 10 to 13
// and the input survives a second run. They turn clockwise from the lower left: place 2, 1 with
// size 4 by 3 gives (2,1), (2,4), (6,4), (6,1).
void rectangle_shape(PolygonPart& p) {
  const double x0 = p.place_x, y0 = p.place_y;
  const double B = p.point_x[0], H = p.point_y[0];
  p.point_x[10] = x0;
  p.point_y[10] = y0;
  p.point_x[11] = x0;
  p.point_y[11] = y0 + H;
  p.point_x[12] = x0 + B;
  p.point_y[12] = y0 + H;
  p.point_x[13] = x0 + B;
  p.point_y[13] = y0;
  p.point_count = 4;
}

// A parallelogram whose top is shifted sideways by slope times height. At 0, 0 with width 3,
// height 2 and slope 0.5 the corners are (0,0), (1,2), (4,2), (3,0).
void wave_block_shape(WaveBlockPart& w) {
  const double x0 = w.place_x, y0 = w.place_y;
  const double B = w.size_across, H = w.size_vertical, n = w.face_slope;
  w.wab_x = {x0, x0 + n * H, x0 + n * H + B, x0 + B};
  w.wab_y = {y0, y0 + H, y0 + H, y0};
}

// A right-facing block is the left-facing shape mirrored inside the block's own width,
// the points reversed so that the turning stays clockwise.
void catalogue_block_shape(int slot, ShapeBlockPart& s) {
  // The index is tested before it is used on the catalogue table. The message names the block by
  // letter, label 0 being A.
  if (s.shape_index < 0 || s.shape_index >= kShapeEntries) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "ブロック%c の消波ブロック形状番号 (%d) が正しくありません。\n"
                  "形状データを確認して下さい。",
                  'A' + eng.block_label[slot], s.shape_index);
    stop_run(text, "error");
  }
  const EngineShoBlkShape& shape = eng.sho_catalogue.entry[s.shape_index];
  const double x0 = s.place_x, y0 = s.place_y;
  // Catalogue points count from 1, the placed ones from 0.
  for (int k = 1; k <= 4; ++k) {
    const double cx = shape.point_x[k], cy = shape.point_y[k];
    if (s.facing == 0) {
      s.shape_x[k - 1] = x0 + cx;
      s.shape_y[k - 1] = y0 + cy;
    } else {
      // Point 1 goes to entry 3 and point 4 to entry 0. With place 10 and width 3, a catalogue x
      // of 1 lands at 12.
      s.shape_x[4 - k] = x0 + s.size_across - cx;
      s.shape_y[4 - k] = y0 + cy;
    }
  }
}

}  // namespace

// The simple types return 0; caissons and L-shaped blocks pass on the result of their own
// functions.
int make_block_shape(int slot) {
  EngineBlock& b = eng.block[slot];
  switch (b.type) {
    case 1:
      rectangle_shape(b.polygon);
      return 0;
    case 2:
    case 3:
      return caisson_block_shape(slot);
    case 4:
      wave_block_shape(b.wave);
      return 0;
    case 5:
      return lblock_block_shape(slot);
    case 8:
      catalogue_block_shape(slot, b.shape);
      return 0;
    default:  // polygon: its entered points are used as they are; empty slots
      return 0;
  }
}

// Rectangles and wave blocks are read from the corners that make_block_shape stored, so it must
// have run for this slot first.
int make_hatch_outline(int slot) {
  EngineBlock& b = eng.block[slot];
  BlockOutline& o = block_outlines[slot];
  switch (b.type) {
    case 0: {
      const PolygonPart& p = b.polygon;
      // A negative count is treated as an empty polygon; the upper limit is checked before the
      // loop fills the outline.
      const int n = p.point_count < 0 ? 0 : p.point_count;
      if (n > kPolygonPoints) {
        char text[160];
        std::snprintf(text, sizeof text, "ブロック%c の頂点数 (%d) が%dを超えます。",
                      'A' + eng.block_label[slot], n, kPolygonPoints);
        stop_run(text, "error");
      }
      for (int j = 0; j < n; ++j) {
        // Entered points are relative to the block's place; the sum is rounded, not its parts.
        o.x[j] = round_outline(p.place_x + p.point_x[j]);
        o.y[j] = round_outline(p.place_y + p.point_y[j]);
      }
      o.count = n;
      o.fill_weight = p.gamma[0];
      return 0;
    }
    case 1: {
      const PolygonPart& p = b.polygon;
      for (int j = 0; j < 4; ++j) {
        o.x[j] = p.point_x[10 + j];
        o.y[j] = p.point_y[10 + j];
      }
      o.count = 4;
      o.fill_weight = p.gamma[0];
      return 0;
    }
    case 2:
    case 3:
      return caisson_hatch_outline(slot);
    case 4: {
      const WaveBlockPart& w = b.wave;
      for (int j = 0; j < 4; ++j) {
        o.x[j] = round_outline(w.wab_x[j]);
        o.y[j] = round_outline(w.wab_y[j]);
      }
      o.count = 4;
      o.fill_weight = kWaveBlockHatchWeight;
      return 0;
    }
    case 5:
      return lblock_hatch_outline(slot);
    case 8:
      // Drawn from its catalogue contour, placed and mirrored by the hatch primitive.
      o.fill_weight = b.shape.gamma[0];
      // No points are stored here: the owner slot leads back to the block, and the count keeps its
      // cleared value.
      o.owner = slot;
      return 0;
    default:
      return 0;
  }
}

int make_block_outlines() {
  // Everything is emptied first, so a slot that is now unused keeps no outline from an earlier
  // run. The fill regions have a size constant of their own and are cleared separately.
  for (auto* table : {&block_outlines, &shape_contours}) table->fill(BlockOutline{});
  fill_regions.fill(BlockOutline{});

  // All shapes are made before any hatch outline, which reads their corners.
  for (int slot = 0; slot < kBlockSlots; ++slot) make_block_shape(slot);
  for (int slot = 0; slot < kBlockSlots; ++slot) make_hatch_outline(slot);
  const int shapes = eng.sho_catalogue.count;
  // Both limits are needed, as the catalogue's count could exceed the table.
  for (int entry = 0; entry < shapes && entry < kShapeEntries; ++entry) make_shape_contour(entry);

  // One running index is handed through all the blocks, so their regions follow one another in
  // slot order.
  int next = 0;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    switch (eng.block[slot].type) {
      case 2:
        caisson_fill_regions(slot, next);
        break;
      case 3:
        cellular_fill_regions(slot, next);
        break;
      case 5:
        lblock_fill_regions(slot, next);
        break;
      default:
        break;
    }
  }
  return 0;
}

}  // namespace engine
