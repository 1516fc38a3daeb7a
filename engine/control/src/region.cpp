// Fill and backfill regions: the filled layers of caisson and cellular cells and of the
// pocket behind an L-shaped block's front wall, each cut out of the working outline as a
// polygon of its own for the hatching of the drawings.
#include <cmath>
#include <cstdio>

#include "engine_control/outlines.h"
#include "engine_control/plane_geometry.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"

namespace engine {
namespace {

// The polygons cut here come from at most 14 points; each cut at most doubles them.
struct Polygon {
  int n = 0;
  std::array<double, 2 * kOutlineMax> x{}, y{};
};

bool filled(double saturated, double wet, double submerged) {
  return std::fabs(saturated) > 0.0001 || std::fabs(wet) > 0.0001 || std::fabs(submerged) > 0.0001;
}

[[noreturn]] void region_overflow(int slot, const char* what) {
  char text[200];
  std::snprintf(text, sizeof text, "ブロック%c の%sが作図の上限を超えます。\n%s",
                'A' + eng.block_label[slot], what,
                "中詰め材・裏込め材の層数などを確認して下さい。");
  stop_run(text, "error");
}

void store(int slot, const Polygon& p, double weight, int& next) {
  if (next >= kFillRegionMax) region_overflow(slot, "中詰め・裏込め領域の数");
  if (p.n > kOutlineMax) region_overflow(slot, "中詰め・裏込め領域の点数");
  BlockOutline& r = fill_regions[next];
  for (int i = 0; i < p.n; ++i) {
    r.x[i] = p.x[i];
    r.y[i] = p.y[i];
  }
  r.count = p.n;
  r.fill_weight = weight;
  r.owner = slot;
  ++next;
}

// Cut along the level y (a line from x = -100 to 100, continued horizontally).
void cut(const Polygon& p, double y, int side, Polygon& out) {
  if (p.n > kOutlineMax) {  // the clip writes up to 2n points into out
    out.n = 0;
    return;
  }
  clip_polygon_by_line(p.n, p.x.data(), p.y.data(), -100.0, y, 100.0, y, out.n, out.x.data(),
                       out.y.data(), side);
}

// One layer of a layer list as the cutting sees it.
struct Layer {
  double thickness;
  double saturated, wet, submerged;
};

// The layer cutting shared by the three builders: every layer but the last takes the
// part of P above its bottom, the last whatever is left. `after_top` adds what follows
// the top layer's region (the strip over a lowered partition).
template <class AfterTop>
void cut_layers(int slot, Polygon P, double top, const Layer* layers, int count, int& next,
                AfterTop after_top) {
  if (count <= 0) return;
  double y = top;
  for (int l = 0; l < count - 1; ++l) {
    const Layer& L = layers[l];
    y -= L.thickness;
    const bool is_filled = filled(L.saturated, L.wet, L.submerged);
    Polygon above, below;
    cut(P, y, 1, above);
    if (is_filled) store(slot, above, L.saturated, next);
    if (l == 0) after_top(is_filled, L.saturated);
    cut(P, y, 0, below);
    P = below;
  }
  const Layer& last = layers[count - 1];
  if (filled(last.saturated, last.wet, last.submerged)) store(slot, P, last.saturated, next);
}

int layer_count(int count) { return count < 0 ? 0 : (count > kFillLayers ? kFillLayers : count); }

// The fill layers of cell k of a caisson or cellular block.
int cell_layers(const CaissonPart& c, int k, Layer* out) {
  const int n = layer_count(c.fill_count);
  for (int l = 0; l < n; ++l)
    out[l] = {c.fill_thickness[l][k], c.fill_saturated[l], c.fill_wet[l], c.fill_submerged[l]};
  return n;
}

int cells_of(const CaissonPart& c) {
  return c.cells_across <= 0 ? 0 : (c.cells_across > kCells ? kCells : c.cells_across);
}

}  // namespace

int caisson_fill_regions(int slot, int& next) {
  const CaissonPart& c = eng.block[slot].caisson;
  const int N = cells_of(c);
  const double top = c.place_y + c.height;
  const bool lowered = c.band_sw == 1 && c.band_partition_lowered == 1;
  for (int k = 0; k < N; ++k) {
    // The cell's line taken backwards closes along the top of the cell.
    const int first = c.outline_count + 14 * k;
    if (first + 14 > kOutlinePoints) break;
    Polygon P;
    for (int j = 13; j >= 0; --j) {
      P.x[P.n] = c.outline_x[first + j];
      P.y[P.n] = c.outline_y[first + j];
      ++P.n;
    }
    Layer layers[kFillLayers];
    const int n = cell_layers(c, k, layers);
    cut_layers(slot, P, top, layers, n, next, [&](bool top_filled, double weight) {
      if (!lowered || !top_filled || k == N - 1) return;
      // The top layer's material also covers the lowered partition to the next cell.
      const int a = first, b = first + 14;
      Polygon strip;
      const int idx[4] = {a + 12, a + 13, b + 0, b + 1};
      for (int i : idx) {
        strip.x[strip.n] = c.outline_x[i];
        strip.y[strip.n] = c.outline_y[i];
        ++strip.n;
      }
      store(slot, strip, weight, next);
    });
  }
  return 0;
}

int cellular_fill_regions(int slot, int& next) {
  const CaissonPart& c = eng.block[slot].caisson;
  const int N = cells_of(c);
  const double top = c.place_y + c.height;
  for (int k = 0; k < N; ++k) {
    // Face points of cell k: (xs, Yt), (xs, Y0), (xs + C, Yt), (xs + C, Y0).
    const int f = c.outline_count + 4 * k;
    if (f + 4 > kOutlinePoints) break;
    const double xs = c.outline_x[f], xe = c.outline_x[f + 2];
    const double yt = c.outline_y[f], y0 = c.outline_y[f + 1];
    Polygon P;
    P.n = 4;
    P.x[0] = xe, P.y[0] = yt;
    P.x[1] = xe, P.y[1] = y0;
    P.x[2] = xs, P.y[2] = y0;
    P.x[3] = xs, P.y[3] = yt;
    Layer layers[kFillLayers];
    const int n = cell_layers(c, k, layers);
    cut_layers(slot, P, top, layers, n, next, [](bool, double) {});
  }
  return 0;
}

int lblock_fill_regions(int slot, int& next) {
  const LBlockPart& l = eng.block[slot].lblock;
  const double* x = l.lblock_x.data();
  const double* y = l.lblock_y.data();
  Polygon P;
  P.n = 5;
  double top = 0.0;
  if (l.lshape == 3) {
    const int idx[5] = {14, 5, 7, 10, 9};
    for (int i = 0; i < 5; ++i) P.x[i] = x[idx[i]], P.y[i] = y[idx[i]];
    top = y[4];
  } else {
    // Between the front wall's back face and the virtual back, above the bottom slab,
    // the haunch cut away at the lower front corner.
    const int n = l.lblock_count - 8;
    const int idx[5] = {n + 8, n + 3, n + 11, n + 10, n + 9};
    for (int i = 0; i < 5; ++i) P.x[i] = x[idx[i]], P.y[i] = y[idx[i]];
    top = l.place_y + l.total_height;
  }
  Layer layers[kFillLayers];
  const int count = layer_count(l.backfill_count);
  for (int k = 0; k < count; ++k)
    layers[k] = {l.backfill_thickness[k], l.backfill_saturated[k], l.backfill_wet[k],
                 l.backfill_submerged[k]};
  cut_layers(slot, P, top, layers, count, next, [](bool, double) {});
  return 0;
}

}  // namespace engine
