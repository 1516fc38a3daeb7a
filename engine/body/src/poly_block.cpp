// Pieces of the polygon and rectangular blocks: the outline cut by the water line and
// divided into rectangles and right triangles, each element with the unit weight of its
// side of the line.
#include <cmath>
#include <cstdio>

#include "engine_body/block_builders.h"
#include "engine_control/block_division.h"
#include "engine_control/block_points.h"
#include "engine_control/plane_geometry.h"
#include "engine_control/rounding.h"
#include "engine_control/status.h"

namespace engine {

namespace {

// Lengths, positions and unit weights are rounded to 0.001 by the user's rounding mode before they
// are weighed.
double r(double v) { return round_unit(v, 0.001, kRoundUser); }

bool near(double a, double b) { return std::fabs(a - b) < 0.0001; }

// The block's whole outline, absolute.
int read_outline(int slot, double* x, double* y) {
  // The point range is half-open, and the count stops at kClipPoints, the size of the callers'
  // arrays. A slot without points gives 0.
  int first = 0, end = 0;
  block_point_range(slot, first, end);
  int n = 0;
  for (int j = first; j < end && n < kClipPoints; ++j, ++n) block_point(slot, j, x[n], y[n]);
  return n;
}

// Whether a corner stays on the kept side of the line (points on it stay on both sides).
bool survives(double px, double py, double x1, double y1, double x2, double y2, int side) {
  // Between the ends of the line the signed distance decides. The 1e-9 slack keeps a corner on the
  // line for both sides, so the two parts share it.
  const double d = pt_line_dist(x1, y1, x2, y2, px, py);
  const bool dist_ok = side == 1 ? d > -1e-9 : d < 1e-9;
  const bool at1 = near(px, x1), at2 = near(px, x2);
  if (!at1 && !at2 && px > std::fmin(x1, x2) && px < std::fmax(x1, x2)) return dist_ok;
  if (at1 || at2) {
    const double ey = at1 ? y1 : y2;
    return near(py, ey) || dist_ok;
  }
  // Beyond its ends the line counts as running on level from the nearer end. With ends (0,2) and
  // (10,3), a corner at x = 12 is compared with y = 3 and one at x = -1 with y = 2; side 1 keeps
  // what is higher.
  const double ey = px < std::fmin(x1, x2) ? (x1 <= x2 ? y1 : y2) : (x1 <= x2 ? y2 : y1);
  return near(py, ey) || (side == 1 ? py > ey : py < ey);
}

}  // namespace

// Walks the outline once, adding each surviving corner and, between corners, the crossing with the
// line, so the result keeps the outline's order. Side 1 keeps the part above, any other value the
// part below. For corners (0,0), (4,0), (4,3), (0,3) and a level line at y = 1, the lower part is
// (0,0), (4,0), (4,1), (0,1). x and y need room for kClipPoints.
int clip_block_outline(int slot, double x1, double y1, double x2, double y2, double* x, double* y,
                       int& n, int side) {
  double ox[kClipPoints], oy[kClipPoints];
  const int m = read_outline(slot, ox, oy);
  n = 0;
  if (m == 0) return 0;
  auto add = [&](double px, double py) {
    if (n < kClipPoints) {
      x[n] = px;
      y[n] = py;
      ++n;
    }
  };
  // The crossing of edge a-b with the line, when it is a new corner.
  auto crossing = [&](int a, int b) {
    double cx = 0.0, cy = 0.0;
    const int rc = seg_cross(ox[a], oy[a], ox[b], oy[b], x1, y1, x2, y2, cx, cy);
    const bool at_line_end = (near(cx, x1) && near(cy, y1)) || (near(cx, x2) && near(cy, y2));
    // A result of 2 counts only when the point found is an end of the water line.
    if (!(rc == 0 || (rc == 2 && at_line_end))) return;
    // A crossing that falls on a corner is left to survives, which keeps points on the line;
    // adding it here too would double the corner.
    const bool new_a = !near(cx, ox[a]) || !near(cy, oy[a]);
    const bool new_b = !near(cx, ox[b]) || !near(cy, oy[b]);
    if (new_a && new_b) add(cx, cy);
  };
  if (survives(ox[0], oy[0], x1, y1, x2, y2, side)) add(ox[0], oy[0]);
  for (int i = 1; i < m; ++i) {
    crossing(i - 1, i);
    if (survives(ox[i], oy[i], x1, y1, x2, y2, side)) add(ox[i], oy[i]);
  }
  // The closing edge adds only its crossing, since corner 0 was handled before the loop.
  crossing(m - 1, 0);
  return 0;
}

// Returns 0 when the division line lies wholly within one edge of the outline, where it would only
// repeat that edge, else 1. On the edge (0,0)-(4,0) the line (0,0)-(2,0) is hidden, while
// (2,0)-(6,0) is not hidden by that edge.
int division_line_visible(double ax, double ay, double bx, double by, const double* x,
                          const double* y, int n) {
  for (int i = 0; i < n; ++i) {
    const int k = (i + 1) % n;
    if (std::fabs(vec_cross(ax, ay, bx, by, x[i], y[i], x[k], y[k])) >= 1e-7) continue;
    // The two are parallel here, so one end close to the edge's line is enough to put both on it.
    const bool on_line = std::fabs(pt_line_dist(x[i], y[i], x[k], y[k], ax, ay)) < 0.0001 ||
                         std::fabs(pt_line_dist(x[i], y[i], x[k], y[k], bx, by)) < 0.0001;
    if (!on_line) continue;
    double fx = 0.0, fy = 0.0;
    if (project_point_segment(x[i], y[i], x[k], y[k], ax, ay, fx, fy) == 0 &&
        project_point_segment(x[i], y[i], x[k], y[k], bx, by, fx, fy) == 0)
      return 0;
  }
  return 1;
}

// With clip 0 the piece holds the block's weight, otherwise the weight it loses below the line.
// The piece is counted in the set only at the end, once it is complete.
int build_poly_block(int slot, PieceSet& set, double x1, double y1, double x2, double y2,
                     int clip) {
  const PolygonPart& p = eng.block[slot].polygon;
  // This length becomes piece.length, by which piece_weight divides.
  if (std::fabs(p.length_per_metre) < 0.0001) {
    char text[200];
    std::snprintf(text, sizeof text, "ブロック%c のm換算用延長が 0 です。\nデータを確認して下さい。",
                  'A' + eng.block_label[slot]);
    stop_run(text);
  }
  WallPiece& piece = next_piece(set, slot);
  double ox[kClipPoints], oy[kClipPoints];
  const int m = read_outline(slot, ox, oy);

  struct Part {
    double x[kClipPoints], y[kClipPoints];
    int n = 0;
    double gamma = 0.0;
  };
  static Part parts[2];  // large work arrays, one build at a time
  int part_count = 0;
  const double wet = p.gamma[0], sub = p.gamma[1], sat = p.gamma[2];
  // The cut is needed only when the two unit weights differ: 18 above and 20 below give two parts,
  // 19 and 19 one uncut part.
  if (clip == 0 && std::fabs(wet - sat) >= 0.0001) {
    clip_block_outline(slot, x1, y1, x2, y2, parts[0].x, parts[0].y, parts[0].n, 1);
    parts[0].gamma = wet;
    clip_block_outline(slot, x1, y1, x2, y2, parts[1].x, parts[1].y, parts[1].n, 0);
    parts[1].gamma = sat;
    part_count = 2;
  } else if (clip == 0) {
    for (int j = 0; j < m; ++j) parts[0].x[j] = ox[j], parts[0].y[j] = oy[j];
    parts[0].n = m;
    parts[0].gamma = wet;
    part_count = 1;
  } else {
    clip_block_outline(slot, x1, y1, x2, y2, parts[0].x, parts[0].y, parts[0].n, 0);
    // The difference is the loss of unit weight under water: 20 saturated and 10 submerged give
    // 10.
    parts[0].gamma = sat - sub;
    part_count = 1;
  }

  const bool horizontal = std::fabs(y1 - y2) < 0.0001;
  static BlockDivision div;
  int elements = 0, lines = 0;
  for (int k = 0; k < part_count; ++k) {
    const Part& part = parts[k];
    if (part.n == 0) continue;
    // The division is static, so it is reset for each part; counts and lines of the part before
    // must not carry over.
    div = BlockDivision{};
    blk_dv(part.x, part.y, part.n, div, eng.cond.poly_cut_dir);
    // Elements of both parts share one list, so the running total is checked before any of this
    // part is written.
    check_piece_elements(slot, elements + div.piece_count);
    for (int e = 0; e < div.piece_count; ++e) {
      WallElement& el = piece.element[elements++];
      el.base = r(div.piece_w[e]);
      el.height = r(div.piece_h[e]);
      el.extent = p.weight_length;
      el.multiplier = 1;
      el.x = r(div.piece_cx[e]);
      el.y = r(div.piece_cy[e]);
      el.gamma = part.gamma;
      // The divisor halves base times height for a triangle: 4.0 by 3.0 at extent 1 weighs as 6.0,
      // not 12.0.
      el.divisor = div.piece_kind[e] == kPieceRectangle ? 1 : 2;
    }
    for (int l = 0; l < div.line_count; ++l) {
      const double ax = div.line_x1[l], ay = div.line_y1[l];
      const double bx = div.line_x2[l], by = div.line_y2[l];
      // Tested against the whole outline, not the cut part, so a line along the water level inside
      // the block still counts as visible.
      if (division_line_visible(ax, ay, bx, by, ox, oy, m) != 1) continue;
      if (clip == 1 && horizontal && near(ay, y1) && near(by, y1)) continue;
      check_piece_lines(slot, lines + 1);
      piece.line_x1[lines] = ax;
      piece.line_y1[lines] = ay;
      piece.line_x2[lines] = bx;
      piece.line_y2[lines] = by;
      ++lines;
    }
  }
  piece.count = elements;
  piece.line_count = lines;
  piece.block = slot;
  piece.weight_kind = p.psf_class;
  piece.infill_switch = 0;
  piece.is_fill = 0;
  piece.mode = kModeArea;
  piece.length = p.length_per_metre;
  // The flag is 0 only when both lengths are 1, that is, when neither changes the result.
  piece.with_length = near(p.weight_length, 1.0) && near(p.length_per_metre, 1.0) ? 0 : 1;
  set_piece_name(piece.name, p.name);
  ++set.count;
  return 0;
}

}  // namespace engine
