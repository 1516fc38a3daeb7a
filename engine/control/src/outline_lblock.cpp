// L-shaped (counterfort) block outline, type 5: the envelope the stability phases see
// (concrete and the backfill between the counterforts, bounded by the virtual back
// face), the inner construction points and backfill layer lines behind it, and the
// concrete section alone as the hatch polygon.
#include <cmath>
#include <cstdio>

#include "engine_control/outlines.h"
#include "engine_control/plane_geometry.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"

namespace engine {
namespace {

constexpr int kInclinedFront = 3;

[[noreturn]] void lblock_fault(int slot, const char* what) {
  char text[256];
  std::snprintf(text, sizeof text, "ブロック%c (L型ブロック 前壁傾斜) の形状が作成できません。\n%s",
                'A' + eng.block_label[slot], what);
  stop_run(text, "error");
}

// Crossing of the line through P1, P2 with the line through P3, P4, wherever it falls.
void line_cross(int slot, double x1, double y1, double x2, double y2, double x3, double y3,
                double x4, double y4, double& x, double& y) {
  if (seg_cross(x1, y1, x2, y2, x3, y3, x4, y4, x, y) < 0)
    lblock_fault(slot, "前壁厚、ハンチ幅などを確認して下さい。");
}

// The crossing with the level y0 (a horizontal line).
void level_cross(int slot, double x1, double y1, double x2, double y2, double level, double& x,
                 double& y) {
  line_cross(slot, x1, y1, x2, y2, -100.0, level, 100.0, level, x, y);
}

struct LDims {
  double X0, Y0, Ht, tb, D, tf, hw, Hc, Lc, Lf, hf, fh;
};

LDims dims_of(const LBlockPart& l) {
  return {l.place_x,        l.place_y,        l.total_height,   l.bottom_slab,
          l.total_depth,    l.front_wall,     l.haunch_width,   l.rib_back_height,
          l.rib_top_length, l.footing_length, l.footing_height, l.footing_haunch};
}

// Front footing points of a vertical front wall; returns their number n.
int vertical_footing(const LBlockPart& l, const LDims& d, double* x, double* y) {
  const double Xf = d.X0 + d.Lf;
  x[0] = d.X0;
  y[0] = d.Y0;
  x[1] = d.X0;
  y[1] = d.Y0 + d.hf;
  if (l.lshape == 1) {
    x[2] = d.X0 + d.Lf - d.fh;
    y[2] = d.Y0 + d.hf;
    x[3] = Xf;
    y[3] = d.Y0 + d.hf + d.fh;
    return 4;
  }
  x[2] = Xf;
  y[2] = d.Y0 + d.hf + d.fh;
  return 3;
}

bool filled_for_lines(const LBlockPart& l, int k) {
  return l.backfill_saturated[k] > 0.0001 && l.backfill_wet[k] > 0.0001 &&
         l.backfill_submerged[k] > 0.0001;
}

void vertical_shape(LBlockPart& l) {
  const LDims d = dims_of(l);
  double* x = l.lblock_x.data();
  double* y = l.lblock_y.data();
  const double Xf = d.X0 + d.Lf, Xb = Xf + d.D;
  const int n = vertical_footing(l, d, x, y);
  const double px[8] = {Xf, Xf + d.tf, Xf + d.tf + d.Lc, Xb, Xb, Xb, Xb, Xf};
  const double py[8] = {d.Y0 + d.Ht,        d.Y0 + d.Ht, d.Y0 + d.Ht, d.Y0 + d.Ht,
                        d.Y0 + d.tb + d.Hc, d.Y0 + d.tb, d.Y0,        d.Y0};
  for (int i = 0; i < 8; ++i) {
    x[n + i] = px[i];
    y[n + i] = py[i];
  }
  l.lblock_count = n + 8;

  const double ix[4] = {Xf + d.tf, Xf + d.tf, Xf + d.tf + d.hw, Xb};
  const double iy[4] = {d.Y0 + d.Ht, d.Y0 + d.tb + d.hw, d.Y0 + d.tb, d.Y0 + d.tb};
  for (int i = 0; i < 4; ++i) {
    x[n + 8 + i] = ix[i];
    y[n + 8 + i] = iy[i];
  }

  // Layer lines bottom layer first; an unfilled layer neither adds a line nor rises.
  int j = n + 12, lines = 0;
  double level = d.Y0 + d.tb;
  const int layers = l.backfill_count < kFillLayers ? l.backfill_count : kFillLayers;
  for (int k = layers - 1; k >= 0; --k) {
    if (!filled_for_lines(l, k)) continue;
    const double t = l.backfill_thickness[k];
    x[j] = Xf + d.tf;
    y[j] = level + t;
    x[j + 1] = Xb;
    y[j + 1] = level + t;
    x[j + 2] = Xb;
    y[j + 2] = level;
    j += 3;
    ++lines;
    level += t;
  }
  l.lblock_layer_lines = lines;
}

// Inclined front wall (shape kind 3): Hv is the vertical part of the face, Lh its
// horizontal run, Ld and Hd the counterfort cut; u is square to the inclined face.
void inclined_shape(int slot, LBlockPart& l) {
  const LDims d = dims_of(l);
  const double Hv = d.Hc, Lh = d.Lc, Ld = d.Lf, Hd = d.hf;
  if (!(d.Ht - Hv > 0.0)) lblock_fault(slot, "全高が前壁鉛直部高以下です。");
  double* x = l.lblock_x.data();
  double* y = l.lblock_y.data();
  const double theta = std::atan(Lh / (d.Ht - Hv));
  const double ux = std::cos(theta), uy = -std::sin(theta);

  x[0] = d.X0;
  y[0] = d.Y0;
  x[1] = d.X0;
  y[1] = d.Y0 + Hv;
  x[2] = d.X0 + Lh;
  y[2] = d.Y0 + d.Ht;
  x[3] = x[2] + d.tf * ux;
  y[3] = y[2] + d.tf * uy;
  x[4] = x[3] + d.hw * ux;
  y[4] = y[3] + d.hw * uy;
  x[5] = d.X0 + d.D;
  y[5] = y[4];
  x[6] = d.X0 + d.D;
  y[6] = d.Y0 + d.tb + d.hw;
  x[7] = d.X0 + d.D;
  y[7] = d.Y0 + d.tb;
  x[8] = d.X0 + d.D;
  y[8] = d.Y0;
  l.lblock_count = 9;

  const double p_x = x[1] + d.tf * ux, p_y = y[1] + d.tf * uy;
  level_cross(slot, x[3], y[3], p_x, p_y, d.Y0 + d.tb + d.hw, x[9], y[9]);
  const double q_x = x[9] + d.hw * ux, q_y = y[9] + d.hw * uy;
  level_cross(slot, x[4], y[4], q_x, q_y, d.Y0 + d.tb, x[10], y[10]);
  line_cross(slot, x[3], y[3], x[9], y[9], x[7], y[7], x[10], y[10], x[11], y[11]);
  line_cross(slot, x[6], y[6], x[9], y[9], x[4], y[4], x[10], y[10], x[12], y[12]);
  level_cross(slot, x[1], y[1], x[2], y[2], y[3], x[13], y[13]);
  level_cross(slot, x[3], y[3], x[11], y[11], y[4], x[14], y[14]);
  x[15] = x[5] - Ld;
  y[15] = y[5];
  x[16] = x[5];
  y[16] = y[5] - Hd;

  // Points 5 to 8 keep the unrounded level of point 4 they were built from.
  for (int k : {3, 4, 9, 10, 11, 12, 13, 14}) {
    x[k] = round_outline(x[k]);
    y[k] = round_outline(y[k]);
  }
  l.lblock_layer_lines = 0;
}

}  // namespace

int lblock_block_shape(int slot) {
  LBlockPart& l = eng.block[slot].lblock;
  if (l.lshape == kInclinedFront)
    inclined_shape(slot, l);
  else
    vertical_shape(l);
  return 0;
}

int lblock_hatch_outline(int slot) {
  const LBlockPart& l = eng.block[slot].lblock;
  const LDims d = dims_of(l);
  BlockOutline& o = block_outlines[slot];
  if (l.lshape == kInclinedFront) {
    // The top back corner is cut off by the counterfort cut.
    const double* ex = l.lblock_x.data();
    const double* ey = l.lblock_y.data();
    const double xd = d.X0 + d.D;
    const double px[10] = {ex[0], ex[1], ex[2], ex[3], ex[4], xd - d.Lf, xd, xd, xd, xd};
    const double py[10] = {ey[0],       ey[1], ey[2],        ey[3],
                           ey[4],       ey[4], ey[4] - d.hf, d.Y0 + d.tb + d.hw,
                           d.Y0 + d.tb, d.Y0};
    for (int i = 0; i < 10; ++i) {
      o.x[i] = round_outline(px[i]);
      o.y[i] = round_outline(py[i]);
    }
    o.count = 10;
  } else {
    // The counterfort's profile slopes from the end of its top to the top of its back
    // edge: the backfill above that slope is not concrete.
    const int n = vertical_footing(l, d, o.x.data(), o.y.data());
    const double Xf = d.X0 + d.Lf, Xb = Xf + d.D;
    const double px[6] = {Xf, Xf + d.tf, Xf + d.tf + d.Lc, Xb, Xb, Xb};
    const double py[6] = {d.Y0 + d.Ht,        d.Y0 + d.Ht, d.Y0 + d.Ht,
                          d.Y0 + d.tb + d.Hc, d.Y0 + d.tb, d.Y0};
    for (int i = 0; i < 6; ++i) {
      o.x[n + i] = px[i];
      o.y[n + i] = py[i];
    }
    o.count = n + 6;
  }
  o.fill_weight = l.gamma[0];
  return 0;
}

}  // namespace engine
