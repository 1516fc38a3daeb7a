// Pieces of the vertical wave-absorbing blocks: by their real weight (type 4, apparent
// unit weights of the box volume) and by the catalogue shape's layer volumes (type 8).
#include <cmath>
#include <cstdio>

#include "engine_body/block_builders.h"
#include "engine_control/rounding.h"
#include "engine_control/status.h"

namespace engine {

namespace {

double r(double v) { return round_unit(v, 0.001, kRoundUser); }

// Callers go on as if the tested value were good, so this must not return; it relies on stop_run
// ending the run.
[[noreturn]] void stop_block(int slot, const char* what, const char* hint) {
  char text[256];
  std::snprintf(text, sizeof text, "ブロック%c の%s\n%s", 'A' + eng.block_label[slot], what, hint);
  stop_run(text);
}

// Sets the fields both builders share. Elements and their count are left to the caller.
void fill_piece(WallPiece& piece, int slot, int kind, const std::string& name, int mode,
                double length) {
  piece.block = slot;
  piece.weight_kind = kind;
  piece.infill_switch = piece.is_fill = piece.with_length = 0;
  piece.mode = mode;
  piece.length = length;
  set_piece_name(piece.name, name);
}

}  // namespace

// The tolerance tests come first, so a level within 0.0001 of the top is Submerged and one that
// close to the bottom is Dry. For a block from -2 to 1, level 0.99995 is Submerged, 0 is Partly
// and -2 is Dry. Partly therefore leaves a depth of at least about 0.0001.
LevelCase classify_level(double bottom, double top, double level) {
  if (std::fabs(top - level) < 0.0001) return LevelCase::Submerged;
  if (std::fabs(bottom - level) < 0.0001) return LevelCase::Dry;
  if (level > top) return LevelCase::Submerged;
  if (level > bottom) return LevelCase::Partly;
  return LevelCase::Dry;
}

// Spreads the real weight over the box B×H×L as an apparent unit weight, so the block can be
// weighed as a plain rectangle. With clip set, the element carries the weight lost under water up
// to the level.
int build_wab_block(int slot, PieceSet& set, double level, int clip) {
  WaveBlockPart& w = eng.block[slot].wave;
  const double B = w.size_across, H = w.size_vertical, L = w.size_along;
  const double box = B * H * L;
  if (std::fabs(box) < 0.0001)
    stop_block(slot, "寸法 B×H×L が 0 です。", "データを確認して下さい。");
  WallPiece& piece = next_piece(set, slot);
  const double W = w.wab_piece_weight;
  const double ga = r(W / box);
  // With a 2×2×2 box, weight 100, volume 5 and water 10, the values are 100/8 = 12.5 and (100 -
  // 50)/8 = 6.25. Their difference over the full box gives back the 50 of displaced water. Both
  // are also stored in the block itself, so building changes the input record.
  const double ga_sub = r((W - eng.cond.water_gamma * w.volume) / box);
  w.gamma[0] = ga;
  w.gamma[1] = ga_sub;
  const double bottom = w.place_y;
  double height = H, gamma = ga;
  bool element = true;
  if (clip != 0) {
    gamma = ga - ga_sub;
    switch (classify_level(bottom, bottom + H, level)) {
      case LevelCase::Submerged: height = H; break;
      case LevelCase::Partly: height = level - bottom; break;
      // A dry block loses no weight: its piece still joins the set, but no element is written.
      case LevelCase::Dry: element = false; break;
    }
  }
  if (element) {
    WallElement& e = piece.element[0];
    e.base = B;
    e.height = height;
    // Extent and piece length are both 1, so the weight comes out per metre.
    e.extent = 1.0;
    e.multiplier = 1;
    e.divisor = 1;
    // The data file holds the centroid absolute (the dialog adds the reference point).
    e.x = w.centroid_x;
    e.y = w.centroid_y;
    e.gamma = gamma;
    piece.count = 1;
  }
  fill_piece(piece, slot, w.psf_class, w.name, kModeArea, 1.0);
  ++set.count;
  return 0;
}

// Takes the volume from the catalogue shape: the whole of it with clip 0, otherwise only the
// volume below the level, read from the layer table.
int build_wab_layers(int slot, PieceSet& set, double level, int clip) {
  const ShapeBlockPart& s = eng.block[slot].shape;
  // The index is checked before it reaches into the catalogue.
  if (s.shape_index < 0 || s.shape_index >= kShapeEntries)
    stop_block(slot, "消波ブロック形状番号が正しくありません。", "形状データを確認して下さい。");
  // L becomes the piece length, by which piece_weight divides the volume.
  if (std::fabs(s.size_along) < 0.0001)
    stop_block(slot, "延長 L が 0 です。", "データを確認して下さい。");
  const EngineShoBlkShape& shape = eng.sho_catalogue.entry[s.shape_index];
  const int rows = shape.layer_count;
  // Only the clipped case reads the layers, and it needs the last one as the top of the block.
  if (clip != 0 && rows <= 0)
    stop_block(slot, "消波ブロック形状に層データがありません。", "形状データを確認して下さい。");
  WallPiece& piece = next_piece(set, slot);
  const double g = s.gamma[0], g_sub = s.gamma[1];
  double volume = shape.volume, cx = shape.centroid_x, gamma = g;
  if (clip != 0) {
    gamma = g - g_sub;
    const double bottom = s.place_y;
    const LevelCase c = classify_level(bottom, bottom + shape.layer_height[rows - 1], level);
    if (c == LevelCase::Dry) {
      volume = 0.0;
    } else if (c == LevelCase::Partly) {
      const double d = level - bottom;
      // Strictly rising heights keep the divisor lj - lp above zero and make the first layer
      // higher than d the one that holds the level.
      for (int j = 1; j < rows; ++j)
        if (shape.layer_height[j] <= shape.layer_height[j - 1])
          stop_block(slot, "消波ブロック形状の層の高さが下から順に増えていません。",
                     "形状データを確認して下さい。");
      for (int j = 0; j < rows; ++j) {
        const double lj = shape.layer_height[j];
        // A level on a layer's top takes the table values without interpolation.
        if (std::fabs(lj - d) < 0.0001) {
          volume = r(shape.layer_v[j]);
          cx = shape.centroid_mode == 0 ? shape.centroid_x : shape.layer_gx[j];
          break;
        }
        if (lj > d) {
          // Layer volumes are cumulative from the bottom, so the level's volume is interpolated
          // between two layers. With 2.0 at height 1.0 and 5.0 at height 2.0, a depth of 1.5 gives
          // 2.0 + 3.0 × 0.5 = 3.5. Below the first layer's top the volume starts from 0 and the
          // centroid stays that of the first layer.
          const double lp = j == 0 ? 0.0 : shape.layer_height[j - 1];
          const double vp = j == 0 ? 0.0 : shape.layer_v[j - 1];
          const double xp = j == 0 ? shape.layer_gx[0] : shape.layer_gx[j - 1];
          volume = r(vp + (shape.layer_v[j] - vp) / (lj - lp) * (d - lp));
          cx = shape.centroid_mode == 0 ? shape.centroid_x
                                        : r(xp + (shape.layer_gx[j] - xp) / (lj - lp) * (d - lp));
          break;
        }
      }
    }
  }
  WallElement& e = piece.element[0];
  e.volume = volume;
  e.gamma = gamma;
  e.extent = shape.depth;
  // In volume mode piece_weight uses e.volume as it stands, so base and height play no part.
  e.base = e.height = 0.0;
  e.multiplier = 1;
  e.divisor = 1;
  // Any facing but 0 mirrors the shape within its width: width 3.0 and cx 1.2 put the centroid 1.8
  // from place_x.
  e.x = s.facing == 0 ? s.place_x + cx : s.place_x + (shape.width - cx);
  e.y = s.place_y + shape.centroid_y;
  piece.count = 1;
  fill_piece(piece, slot, s.psf_class, s.name, kModeVolume, s.size_along);
  ++set.count;
  return 0;
}

}  // namespace engine
