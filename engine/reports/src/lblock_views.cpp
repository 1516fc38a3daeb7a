// L-shaped (counterfort) block views: the section, side and plan point lists of the
// general builder (shapes 1, 2, 4) and of the inclined front wall (shape 3), their
// extents, the sheet layout and the outline segments shared by the shape drawing and
// the dimension plot.
#include <algorithm>
#include <cmath>

#include "engine_reports/block_shapes.h"

namespace engine {

namespace {

// The order is shared with the view and origin arrays and with the view number handed to
// ViewSink::Segment.
constexpr int kSection = 0, kSide = 1, kPlan = 2;

// assign overwrites the old values as well as setting the size, so no coordinate of a previously
// drawn block survives into the extents.
void resize(std::vector<double>& x, std::vector<double>& y, int count) {
  x.assign(size_t(count), 0.0);
  y.assign(size_t(count), 0.0);
}

// The slope of the counterfort's back edge reaching the haunch when it has no back face.
double back_slope_run(const LBlockDims& d) {
  // Similar triangles: the back edge runs L - Tz - Lf over this rise, so it covers a proportional
  // part over the height Sh. A run of 1.0 over a rise of 2.0 with Sh 0.2 gives 0.1. A rise near
  // zero returns 0 to avoid the division.
  const double rise = d.H - d.Tt - d.Hf;
  return std::fabs(rise) < 1e-9 ? 0.0 : (d.L - d.Tz - d.Lf) * d.Sh / rise;
}

// Turns point numbers into segments using the lists in block_shape at the moment of the call.
// Indices are not checked, so the lists must come from the builder that matches the segment
// function.
struct Emit {
  ViewSink& out;
  const BlockShapeDrawing& g = block_shape;
  void seg(int v, int i, int j) {
    const std::vector<double>& x = v == kSection ? g.d_x : v == kSide ? g.s_x : g.h_x;
    const std::vector<double>& y = v == kSection ? g.d_y : v == kSide ? g.s_y : g.h_y;
    out.Segment(v, x[size_t(i)], y[size_t(i)], x[size_t(j)], y[size_t(j)], 0);
  }
  void path(int v, const std::vector<int>& p) {
    // Written as i + 1 < size so that an empty list does not wrap the unsigned count; lists of no
    // points or one point draw nothing.
    for (size_t i = 0; i + 1 < p.size(); ++i) seg(v, p[i], p[i + 1]);
  }
  // Relies on points 0 to 3 being the outer rectangle in order, as both builders lay them out for
  // the side and plan views.
  void box(int v) { path(v, {0, 1, 2, 3, 0}); }
};

}  // namespace

// Copies one block's input into short names used by all the view code. Some fields carry another
// quantity for shape 3, as marked, so check the shape before using Hf, Ha, Lf or La.
LBlockDims lblock_dims(int slot) {
  const LBlockPart& l = eng.block[slot].lblock;
  LBlockDims d;
  d.shape = l.lshape;
  // The count is held to 1 or 2 because only two positions, g0 and g1, exist; the point counts and
  // segment indices are derived from this same n.
  d.n = std::clamp(l.counterforts, 1, 2);
  d.H = l.total_height;
  d.Tt = l.bottom_slab;
  d.Hf = l.rib_back_height;  // Hv of shape 3
  d.Ha = l.footing_height;   // Fb of shape 3
  d.L = l.total_depth;
  d.Tz = l.front_wall;
  d.Lf = l.rib_top_length;  // Lz of shape 3
  d.La = l.footing_length;  // Fa of shape 3
  d.B = l.total_width;
  d.Tf = l.rib_thickness;
  d.Sh = l.haunch_width;
  d.Sa = l.footing_haunch;
  // Shape 3 puts its counterfort in the middle of the width instead of reading a position.
  d.g0 = d.shape == 3 ? (d.B - d.Tf) / 2.0 : l.rib_list2[0];
  d.g1 = l.rib_list2[1];
  return d;
}

double LBlockDims::face(int k) const { return k == 0 ? g0 : g0 + Tf + g1; }

// Fills all three point lists for the general shapes. It has to run before lblock_view_extents,
// and the numbering is a contract with lblock_view_segments, so a point moved here must be moved
// there too.
void lblock_view_points(int slot) {
  const LBlockDims d = lblock_dims(slot);
  BlockShapeDrawing& g = block_shape;
  const int n = d.n;
  const double q = back_slope_run(d);
  const bool back_face = d.Hf >= 0.0001;

  resize(g.d_x, g.d_y, 14);
  auto D = [&](int i, double x, double y) { g.d_x[size_t(i)] = x, g.d_y[size_t(i)] = y; };
  // Without a back face the counterfort's sloping edge meets the haunch height before the slab's
  // end, so point 7 is pulled forward by q.
  const double x7 = back_face ? d.La + d.L : d.La + d.L - q;
  D(0, 0.0, 0.0);
  D(1, 0.0, d.Ha);
  // Shape 1 has a flat top before its footing haunch; for the others point 2 falls on point 1 and
  // the slope starts at the footing's front edge.
  D(2, d.shape == 1 ? d.La - d.Sa : 0.0, d.Ha);
  D(3, d.La, d.Ha + d.Sa);
  D(4, d.La, d.H);
  D(5, d.La + d.Tz, d.H);
  D(6, d.La + d.Tz + d.Lf, d.H);
  D(7, x7, back_face ? d.Tt + d.Hf : d.Tt + d.Sh);
  D(8, d.La + d.L, d.Tt);
  D(9, d.La + d.L, 0.0);
  // Points 10 to 13 lie off the outline: the two ends of the wall haunch, then the haunch line
  // carried up to the top and back to the counterfort's edge.
  D(10, d.La + d.Tz, d.Tt + d.Sh);
  D(11, d.La + d.Tz + d.Sh, d.Tt);
  D(12, d.La + d.Tz + d.Sh, d.H);
  D(13, x7, d.Tt + d.Sh);

  // Five points, six per counterfort, one closing slab point, two upper haunch points per
  // counterfort and two edge points: 24 when n is 2.
  resize(g.s_x, g.s_y, 8 * n + 8);
  auto S = [&](int i, double x, double y) { g.s_x[size_t(i)] = x, g.s_y[size_t(i)] = y; };
  S(0, 0.0, 0.0), S(1, 0.0, d.H), S(2, d.B, d.H), S(3, d.B, 0.0);
  S(4, 0.0, d.Tt);
  for (int k = 0; k < n; ++k) {
    // Six consecutive points trace one counterfort from slab to top and back down, so the outline
    // can be drawn by counting upward.
    const int c = 6 * k + 5;
    const double a = d.face(k);
    S(c, a - d.Sh, d.Tt);
    S(c + 1, a, d.Tt + d.Sh);
    S(c + 2, a, d.H);
    S(c + 3, a + d.Tf, d.H);
    S(c + 4, a + d.Tf, d.Tt + d.Sh);
    S(c + 5, a + d.Tf + d.Sh, d.Tt);
    S(6 * n + 6 + 2 * k, a - d.Sh, d.H);
    S(6 * n + 7 + 2 * k, a + d.Tf + d.Sh, d.H);
  }
  S(6 * n + 5, d.B, d.Tt);
  S(8 * n + 6, 0.0, d.Tt + d.Sh);
  S(8 * n + 7, d.B, d.Tt + d.Sh);

  resize(g.h_x, g.h_y, d.shape == 1 ? 8 * n + 12 : 8 * n + 10);
  auto P = [&](int i, double x, double y) { g.h_x[size_t(i)] = x, g.h_y[size_t(i)] = y; };
  // Here q pulls the counterfort's back end forward of the slab's rear edge; with a back face the
  // two coincide.
  const double qp = back_face ? 0.0 : q;
  const double back = d.La + d.L;
  P(0, 0.0, 0.0), P(1, 0.0, d.B), P(2, back, d.B), P(3, back, 0.0);
  P(4, d.La, d.B), P(5, d.La, 0.0);
  P(6, d.La + d.Tz, d.B);
  for (int k = 0; k < n; ++k) {
    const int c = 6 * k + 7;
    const double a = d.face(k);
    // Plan y is B minus the side-view distance, so the first counterfort lies toward the y = B
    // edge.
    P(c, d.La + d.Tz, d.B - (a - d.Sh));
    P(c + 1, d.La + d.Tz + d.Sh, d.B - a);
    P(c + 2, back - qp, d.B - a);
    P(c + 3, back - qp, d.B - a - d.Tf);
    P(c + 4, d.La + d.Tz + d.Sh, d.B - a - d.Tf);
    P(c + 5, d.La + d.Tz, d.B - a - d.Tf - d.Sh);
    // Copies the y of points c and c + 5, which must already be set above in this pass.
    P(6 * n + 8 + 2 * k, back, g.h_y[size_t(c)]);
    P(6 * n + 9 + 2 * k, back, g.h_y[size_t(c + 5)]);
  }
  P(6 * n + 7, d.La + d.Tz, 0.0);
  P(8 * n + 8, d.La + d.Tz + d.Sh, d.B);
  P(8 * n + 9, d.La + d.Tz + d.Sh, 0.0);
  if (d.shape == 1) P(8 * n + 10, d.La - d.Sa, d.B), P(8 * n + 11, d.La - d.Sa, 0.0);
}

// The counterpart of lblock_view_points for the inclined wall. Its section is not computed here
// but taken from the block's stored points, and the side and plan views then reuse some of these.
void lblock_view_points_inclined(int slot) {
  const LBlockDims d = lblock_dims(slot);
  const LBlockPart& l = eng.block[slot].lblock;
  BlockShapeDrawing& g = block_shape;
  const int n = d.n;

  resize(g.d_x, g.d_y, 17);
  // Subtracting the placement puts the section at the view's own origin. The loop is bounded by
  // both sizes; a point beyond kLBlockPoints would keep its zeros.
  for (int i = 0; i < 17 && i < kLBlockPoints; ++i) {
    g.d_x[size_t(i)] = l.lblock_x[size_t(i)] - l.place_x;
    g.d_y[size_t(i)] = l.lblock_y[size_t(i)] - l.place_y;
  }
  const double x2 = g.d_x[2], x3 = g.d_x[3], x4 = g.d_x[4];
  const double y3 = g.d_y[3], y4 = g.d_y[4];

  resize(g.s_x, g.s_y, 8 * n + 10);
  auto S = [&](int i, double x, double y) { g.s_x[size_t(i)] = x, g.s_y[size_t(i)] = y; };
  S(0, 0.0, 0.0), S(1, 0.0, d.H), S(2, d.B, d.H), S(3, d.B, 0.0);
  S(4, 0.0, d.Tt);
  for (int k = 0; k < n; ++k) {
    // Eight points per counterfort instead of six, since the haunch at the upper end (y3 to y4) is
    // outlined as well as the one on the slab.
    const int c = 8 * k + 5;
    const double a = d.face(k);
    S(c, a - d.Sh, d.Tt);
    S(c + 1, a, d.Tt + d.Sh);
    S(c + 2, a, y4);
    S(c + 3, a - d.Sh, y3);
    S(c + 4, a + d.Tf + d.Sh, y3);
    S(c + 5, a + d.Tf, y4);
    S(c + 6, a + d.Tf, d.Tt + d.Sh);
    S(c + 7, a + d.Tf + d.Sh, d.Tt);
  }
  S(8 * n + 5, d.B, d.Tt);
  S(8 * n + 6, 0.0, y3), S(8 * n + 7, d.B, y3);
  S(8 * n + 8, 0.0, d.Tt + d.Sh), S(8 * n + 9, d.B, d.Tt + d.Sh);

  resize(g.h_x, g.h_y, 8 * n + 8);
  auto P = [&](int i, double x, double y) { g.h_x[size_t(i)] = x, g.h_y[size_t(i)] = y; };
  P(0, 0.0, 0.0), P(1, 0.0, d.B), P(2, d.L, d.B), P(3, d.L, 0.0);
  P(4, x2, 0.0), P(5, x2, d.B);
  P(6, x3, 0.0);
  for (int k = 0; k < n; ++k) {
    const int c = 6 * k + 7;
    const double a = d.face(k);
    // Unlike the general plan, y is not mirrored here: the distance a is used as it stands.
    P(c, x3, a - d.Sh);
    P(c + 1, x4, a);
    P(c + 2, d.L, a);
    P(c + 3, d.L, a + d.Tf);
    P(c + 4, x4, a + d.Tf);
    P(c + 5, x3, a + d.Tf + d.Sh);
    P(6 * n + 8 + 2 * k, d.L, a - d.Sh);
    P(6 * n + 9 + 2 * k, d.L, a + d.Tf + d.Sh);
  }
  P(6 * n + 7, x3, d.B);
}

void lblock_view_extents() {
  BlockShapeDrawing& g = block_shape;
  const std::vector<double>* x[3] = {&g.d_x, &g.s_x, &g.h_x};
  const std::vector<double>* y[3] = {&g.d_y, &g.s_y, &g.h_y};
  for (int v = 0; v < 3; ++v) {
    // Reset first, so a larger block drawn earlier cannot widen the view. All points count,
    // including those that no segment uses.
    g.view[size_t(v)] = ViewExtents{};
    for (size_t i = 0; i < x[v]->size(); ++i) g.view[size_t(v)].take((*x[v])[i], (*y[v])[i]);
    g.view[size_t(v)].close();
  }
}

void lblock_sheet_layout() {
  BlockShapeDrawing& g = block_shape;
  const int t = g.text_unit;
  const double Wd = g.view[kSection].width, Hd = g.view[kSection].height;
  const double Ws = g.view[kSide].width, Hp = g.view[kPlan].height;
  // The widths of section and side view share the sheet's width, the heights of section and plan
  // its height, after 18 text units are kept for dimensions. Both sums must be non-zero. With a
  // text unit of 50 and sums of 4.0 the limits are 675 and 1050, and the smaller is taken.
  const double across = (3600.0 - 18 * t) / (Wd + Ws), down = (5100.0 - 18 * t) / (Hd + Hp);
  g.scale = across < down ? across : down;
  g.origin_x[kSection] = 6 * t + 100;
  // An origin is a view's lower edge, so the height is added to the top margin: 2.0 high at scale
  // 675 gives 2250. The side view shares this line so that heights match across.
  g.origin_y[kSection] = int(std::trunc(Hd * g.scale)) + 900;
  g.origin_x[kSide] = int(std::trunc(Wd * g.scale)) + 900;
  g.origin_y[kSide] = g.origin_y[kSection];
  g.origin_x[kPlan] = 400;
  g.origin_y[kPlan] = g.origin_y[kSection] + int(std::trunc(Hp * g.scale)) + 600;
}

// Expects the lists left by lblock_view_points for the same slot. The plot flag changes only the
// plan view, at the counterforts' back ends.
void lblock_view_segments(int slot, bool plot, ViewSink& out) {
  const LBlockDims d = lblock_dims(slot);
  const int n = d.n;
  Emit e{out};
  // The outer outline first, then the wall's back face, haunch and slab top, and last the haunch
  // edges seen on the counterfort.
  e.path(kSection, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
  e.seg(kSection, 5, 10), e.seg(kSection, 10, 11), e.seg(kSection, 11, 8);
  e.seg(kSection, 12, 11), e.seg(kSection, 10, 13);

  e.box(kSide);
  // The slab's top line and the counterfort outlines are one continuous path from the left edge to
  // the right.
  std::vector<int> p = {4};
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 6; ++i) p.push_back(6 * k + 5 + i);
  p.push_back(6 * n + 5);
  e.path(kSide, p);
  for (int k = 0; k < n; ++k) {
    e.seg(kSide, 6 * n + 6 + 2 * k, 6 * k + 5);
    e.seg(kSide, 6 * n + 7 + 2 * k, 6 * k + 10);
  }
  // The haunch's upper edge is drawn in pieces, edge to counterfort and counterfort to
  // counterfort, so that it does not cross a counterfort. With n = 2 these are 22 to 6, 9 to 12
  // and 23 to 15.
  e.seg(kSide, 8 * n + 6, 6);
  for (int k = 0; k + 1 < n; ++k) e.seg(kSide, 6 * k + 9, 6 * k + 12);
  e.seg(kSide, 8 * n + 7, 6 * n + 3);

  e.box(kPlan);
  e.seg(kPlan, 4, 5);
  int prev = 6;
  for (int k = 0; k < n; ++k) {
    const int c = 6 * k + 7;
    for (int i = 0; i < 6; ++i) {
      // The counterfort's back end lies on the slab's back edge in the report drawing.
      if (!(i == 3 && !plot)) e.seg(kPlan, prev, c + i);
      // prev moves on even when the segment is skipped, so the next line starts at the right
      // corner.
      prev = c + i;
    }
  }
  e.seg(kPlan, prev, 6 * n + 7);
  for (int k = 0; k < n; ++k) {
    e.seg(kPlan, 6 * n + 8 + 2 * k, 6 * k + 7);
    e.seg(kPlan, 6 * n + 9 + 2 * k, 6 * k + 12);
  }
  e.seg(kPlan, 8 * n + 8, 8);
  for (int k = 0; k + 1 < n; ++k) e.seg(kPlan, 6 * k + 11, 6 * k + 14);
  e.seg(kPlan, 8 * n + 9, 6 * n + 5);
  if (d.shape == 1) e.seg(kPlan, 8 * n + 10, 8 * n + 11);
  // With no back face the counterfort ends short of the rear edge, and these slanting lines join
  // its corners to the haunch lines there. The limit matches back_face in the point builder.
  if (d.Hf < 0.0001 && !plot)
    for (int k = 0; k < n; ++k) {
      e.seg(kPlan, 6 * k + 9, 6 * n + 8 + 2 * k);
      e.seg(kPlan, 6 * k + 10, 6 * n + 9 + 2 * k);
    }
}

// Needs the 17-point section of lblock_view_points_inclined. Points 5 and 11 to 14 are not drawn,
// though they still count in the extents.
void lblock_view_segments_inclined(int slot, ViewSink& out) {
  const int n = lblock_dims(slot).n;
  Emit e{out};
  e.path(kSection, {0, 1, 2, 3, 4, 15, 16, 6, 7, 8, 0});
  e.seg(kSection, 3, 9), e.seg(kSection, 9, 6), e.seg(kSection, 4, 10);
  e.seg(kSection, 10, 7), e.seg(kSection, 9, 10);

  e.box(kSide);
  int prev = 4;
  for (int k = 0; k < n; ++k) {
    const int c = 8 * k + 5;
    for (int i = 0; i < 8; ++i) {
      if (i != 4) e.seg(kSide, prev, c + i);  // no line across the chamfer's top
      prev = c + i;
    }
  }
  e.seg(kSide, prev, 8 * n + 5);
  const int first = 5, last = 8 * (n - 1) + 5;
  // The upper haunch line y3 is drawn only beside and between the counterforts; 8k + 9 is the far
  // side of one and 8k + 16 the near side of the next.
  e.seg(kSide, 8 * n + 6, first + 3);
  e.seg(kSide, 8 * n + 7, last + 4);
  for (int k = 0; k + 1 < n; ++k) e.seg(kSide, 8 * k + 9, 8 * k + 16);
  for (int k = 0; k < n; ++k) {
    // Uprights joining the outer edge of the upper haunch to that of the slab haunch, on both
    // sides of each counterfort.
    e.seg(kSide, 8 * k + 8, 8 * k + 5);
    e.seg(kSide, 8 * k + 9, 8 * k + 12);
  }
  e.seg(kSide, 8 * n + 8, first + 1);
  e.seg(kSide, 8 * n + 9, last + 6);
  for (int k = 0; k + 1 < n; ++k) e.seg(kSide, 8 * k + 11, 8 * k + 14);

  e.box(kPlan);
  e.seg(kPlan, 4, 5);
  std::vector<int> p = {6};
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 6; ++i) p.push_back(6 * k + 7 + i);
  p.push_back(6 * n + 7);
  e.path(kPlan, p);
  for (int k = 0; k < n; ++k) {
    e.seg(kPlan, 6 * n + 8 + 2 * k, 6 * k + 7);
    e.seg(kPlan, 6 * n + 9 + 2 * k, 6 * k + 12);
  }
}

}  // namespace engine
