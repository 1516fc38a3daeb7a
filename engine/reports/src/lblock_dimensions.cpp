// L-shaped block drawings: view titles, dimension chains, and the wall thickness and
// haunch width measured square to an inclined front face.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine_reports/block_shapes.h"
#include "platform/cp932.h"

namespace engine {

namespace {

// These numbers index the origin and extent arrays of block_shape and are passed to sheet_x and
// sheet_y, so they must stay equal to the ones the point builders use.
constexpr int kSection = 0, kSide = 1, kPlan = 2;

// Turns a multiple of the text size into sheet units, so the gaps around a view grow with its
// lettering: 2.0 at a text unit of 50 gives 100.
int k_of(double f) { return int(std::trunc(f * block_shape.text_unit)); }
int cut(double v) { return int(std::trunc(v * block_shape.scale)); }

double total(const std::vector<double>& v) {
  double s = 0.0;
  for (double x : v) s += x;
  return s;
}

// The edges of one view on the sheet.
struct ViewBox {
  // Sheet y grows downward, so Yt is smaller than Yb; moving out above a view subtracts, and
  // moving out below it adds.
  int ox, Yb, Yt, Xr;
};

// Reads the extents, scale and origins held in block_shape, so lblock_view_extents and then
// lblock_sheet_layout must have run for the same block.
ViewBox box_of(int v) {
  const BlockShapeDrawing& g = block_shape;
  const int ox = g.origin_x[size_t(v)], oy = g.origin_y[size_t(v)];
  return {ox, oy, oy - cut(g.view[size_t(v)].height), ox + cut(g.view[size_t(v)].width)};
}

enum class Across { Below, BelowOuter, Above, AboveOuter };

// A horizontal chain: the end lines at both ends, the base line, then the chain.
void across(const ViewBox& b, Across where, int x0, const std::vector<double>& v, int flip,
            DrawingWriter& out) {
  // y1 and y2 are the ends of the short end lines and base is the chain between them, for example
  // 1.7 to 2.3 text units around 2.0. The outer rows start at 3.9, which leaves the inner chain
  // its own band.
  int y1 = 0, y2 = 0, base = 0;
  switch (where) {
    case Across::Below:
      y1 = b.Yb + k_of(1.7), y2 = b.Yb + k_of(2.3), base = b.Yb + k_of(2.0);
      break;
    case Across::BelowOuter:
      y1 = b.Yb + k_of(3.9), y2 = y1 + k_of(0.6), base = b.Yb + k_of(4.2);
      break;
    case Across::Above:
      y1 = b.Yt - k_of(1.7), y2 = y1 - k_of(0.6), base = b.Yt - k_of(2.0);
      break;
    case Across::AboveOuter:
      y1 = b.Yt - k_of(3.9), y2 = y1 - k_of(0.6), base = b.Yt - k_of(4.2);
      break;
  }
  // The lengths are summed before truncation, so the far end does not gather a rounding loss from
  // each piece: 0.3 and 0.3 at scale 5 end at 3, where truncating each would give 2.
  const int x1 = x0 + cut(total(v));
  out.Line(x0, y1, x0, y2, 0, 2);
  out.Line(x1, y1, x1, y2, 0, 2);
  out.Line(x0, base, x1, base, 0, 2);
  dim_chain_across(x0, base, v, flip, out,
                   where == Across::Above || where == Across::AboveOuter ? -1 : 1);
}

enum class Up { Right, RightOuter, Left };

// A vertical chain measured upward from the view's bottom edge.
void up(const ViewBox& b, Up where, const std::vector<double>& v, int flip, DrawingWriter& out) {
  // The same layout turned upright: the end lines are 0.6 text units long and cross the base line
  // at their middle, on the left side as well as the right.
  int x1 = 0, x2 = 0, base = 0;
  switch (where) {
    case Up::Right:
      x1 = b.Xr + k_of(2.1), x2 = x1 + k_of(0.6), base = b.Xr + k_of(2.4);
      break;
    case Up::RightOuter:
      x1 = b.Xr + k_of(4.3), x2 = x1 + k_of(0.6), base = b.Xr + k_of(4.6);
      break;
    case Up::Left:
      x1 = b.ox - k_of(2.3), x2 = x1 + k_of(0.6), base = b.ox - k_of(2.0);
      break;
  }
  // Heights are subtracted because the chain climbs from the bottom edge while sheet y grows
  // downward.
  const int y1 = b.Yb - cut(total(v));
  out.Line(x1, b.Yb, x2, b.Yb, 0, 2);
  out.Line(x1, y1, x2, y1, 0, 2);
  out.Line(base, b.Yb, base, y1, 0, 2);
  dim_chain_up(base, b.Yb, v, flip, out, where == Up::Left ? -1 : 1);
}

// The start lies 200 left of the view's middle, about half the width of a title of ten half-width
// columns at 40 each. The same position and text go to note_drawing_text, so both calls must
// change together.
void title(const ViewBox& b, int v, const char* text, DrawingWriter& out) {
  const int y = b.Yb + (v == kPlan ? 400 : 350);
  out.Text(b.ox + (b.Xr - b.ox) / 2 - 200, y, 80, 80, 0, 2, text);
  note_drawing_text(b.ox + (b.Xr - b.ox) / 2 - 200, y, 80, 0, text);
}

// The side view's chains, the counterforts taken as placed symmetrically across the width.
void side_chains(const LBlockDims& d, const ViewBox& b, DrawingWriter& out) {
  // g[0] is the clear width at either edge and g[1] the gap between two counterforts; a single one
  // is centred whatever g0 holds.
  const double g[2] = {d.n == 1 ? (d.B - d.Tf) / 2.0 : d.g0, d.g1};
  const double g0 = g[0];
  std::vector<double> below, above;
  for (int k = 0; k < d.n; ++k) {
    // From the second counterfort on, the gap loses two haunches, its own and its neighbour's.
    // With g0 0.4, g1 0.8, Tf 0.2 and Sh 0.1 the chain is 0.3, 0.1, 0.2, 0.1, 0.6, 0.1, 0.2, 0.1,
    // 0.3, which adds up to a B of 2.0.
    below.insert(below.end(), {k == 0 ? g[k] - d.Sh : g[k] - d.Sh - d.Sh, d.Sh, d.Tf, d.Sh});
    above.insert(above.end(), {g[k], d.Tf});
  }
  // The closing piece repeats the first one, so the chains end at B only when the counterforts
  // stand symmetrically.
  below.push_back(g0 - d.Sh);
  above.push_back(g0);
  across(b, Across::Below, b.ox, below, -1, out);
  across(b, Across::Above, b.ox, above, -1, out);
  across(b, Across::AboveOuter, b.ox, {d.B}, 1, out);
}

}  // namespace

void dim_lblock_views(int slot, DrawingWriter& out) {
  const LBlockDims d = lblock_dims(slot);
  const ViewBox s = box_of(kSection), v = box_of(kSide), p = box_of(kPlan);
  const DimensionTexts texts;

  title(s, kSection, "断  面  図", out);
  const double rest = d.L - d.Tz - d.Sh;
  // Each shape supplies exactly two leading pieces, with zeros where it has none, so the chain
  // keeps five entries and its total is the footing length plus L.
  std::vector<double> footing = d.shape == 1   ? std::vector<double>{d.La - d.Sa, d.Sa}
                                : d.shape == 2 ? std::vector<double>{d.La, 0.0}
                                               : std::vector<double>{0.0, 0.0};
  footing.insert(footing.end(), {d.Tz, d.Sh, rest});
  across(s, Across::Below, s.ox, footing, -1, out);
  // Starts at the front wall's face, past the footing, and its four pieces add up to L.
  across(s, Across::Above, s.ox + cut(d.La), {d.Tz, d.Sh, d.Lf - d.Sh, d.L - d.Tz - d.Lf}, -1,
         out);
  across(s, Across::AboveOuter, s.ox, {d.La, d.Tz, d.L - d.Tz}, 1, out);
  up(s, Up::Right, {d.Tt, d.Hf, d.H - d.Tt - d.Hf, 0.0}, -1, out);
  if (d.shape < 3) up(s, Up::Left, {d.Ha, d.Sa}, -1, out);

  title(v, kSide, "側  面  図", out);
  side_chains(d, v, out);
  up(v, Up::Right, {d.Tt, d.Sh, d.H - d.Tt - d.Sh}, -1, out);
  up(v, Up::RightOuter, {d.H}, -1, out);

  title(p, kPlan, "平  面  図", out);
  if (d.shape < 3) across(p, Across::Below, p.ox, {d.La, d.L}, 1, out);
  // Shape 4 has no footing piece to show, so its overall length takes the inner row; shapes 1 and
  // 2 already use that row and put the total outside it.
  if (d.shape == 4)
    across(p, Across::Below, p.ox, {d.La + d.L}, 1, out);
  else
    across(p, Across::BelowOuter, p.ox, {d.La + d.L}, -1, out);
  up(p, Up::Right, {d.B}, 1, out);
}

// Reads section points up to index 16, so lblock_view_points_inclined must have filled block_shape
// first; the general builder makes only 14.
void dim_lblock_views_inclined(int slot, DrawingWriter& out) {
  const LBlockDims d = lblock_dims(slot);
  const BlockShapeDrawing& g = block_shape;
  const ViewBox s = box_of(kSection), v = box_of(kSide), p = box_of(kPlan);
  const double Hv = d.Hf, Lz = d.Lf;
  auto x = [&](int i) { return g.d_x[size_t(i)]; };
  auto y = [&](int i) { return g.d_y[size_t(i)]; };
  const DimensionTexts texts;

  title(s, kSection, "断  面  図", out);
  across(s, Across::Below, s.ox, {d.L}, -1, out);
  // Points 5 and 15 coincide when the back corner is not cut. The zero piece is then left out, and
  // x(5) - x(4) covers the same length as the two pieces would.
  if (std::fabs(x(5) - x(15)) >= 0.0001)
    across(s, Across::Above, s.ox,
           {Lz, x(3) - x(2), x(4) - x(3), x(15) - x(4), x(5) - x(15)}, -1, out);
  else
    across(s, Across::Above, s.ox, {Lz, x(3) - x(2), x(4) - x(3), x(5) - x(4)}, -1, out);
  // The same choice for the height, made on points 5 and 16.
  if (std::fabs(y(5) - y(16)) >= 0.0001)
    up(s, Up::Right, {d.Tt, d.Sh, y(16) - y(6), y(5) - y(16)}, -1, out);
  else
    up(s, Up::Right, {d.Tt, d.Sh, y(5) - y(6)}, -1, out);
  up(s, Up::Left, {Hv, d.H - Hv}, -1, out);

  // Thickness and haunch width square to the face, from the middle of the inclined face.
  {
    const int t = g.text_unit;
    // th is the face's lean from the vertical, so (c, -e) is the direction square to it, into the
    // block. With Lz 0.3 and a rise of 0.4, c is 0.8 and e is 0.6, and a Tz of 0.2 moves Q by
    // +0.16 and -0.12 from P.
    const double th = std::atan2(Lz, d.H - Hv), c = std::cos(th), e = std::sin(th);
    const double Px = (x(1) + x(2)) / 2.0, Py = (y(1) + y(2)) / 2.0;
    const double Qx = Px + d.Tz * c, Qy = Py - d.Tz * e;
    const double Rx = Qx + d.Sh * c, Ry = Qy - d.Sh * e;
    const int XP = g.sheet_x(kSection, Px), YP = g.sheet_y(kSection, Py);
    const int XQ = g.sheet_x(kSection, Qx), YQ = g.sheet_y(kSection, Qy);
    const int XR = g.sheet_x(kSection, Rx), YR = g.sheet_y(kSection, Ry);
    // The text turns with the measured line; a lean of 36.87 degrees truncates to 36 and gives
    // 324.
    const int A = 360 - int(std::trunc(th * 180.0 / std::numbers::pi));
    out.Dimension(XP, YP, XQ, YQ, 35, 20, 2);
    const std::string tz = plat::CFormat("%1.2f", d.Tz);
    double w = std::trunc(double(tz.size()) * t * 0.5);
    // Steps back half the text width along the line from its middle, then 0.2 of the text size off
    // it, so that the number sits centred just above the line.
    out.Text(int(std::trunc((XP + XQ) / 2.0 + 0.2 * t * e - c * w / 2.0)),
             int(std::trunc((YP + YQ) / 2.0 - 0.2 * t * c - e * w / 2.0)), t, t, A, 2, tz);
    out.Line(XQ, YQ, XR, YR, 0, 1);
    const std::string sh = plat::CFormat("%1.2f", d.Sh);
    w = std::trunc(double(sh.size()) * t * 0.5);
    // The haunch dimension runs from outside back to R, long enough for the text plus 0.9 text
    // units, because the number is written beyond R and not between Q and R.
    out.Dimension(XR + int(std::trunc(c * (w + k_of(0.9)))),
                  YR + int(std::trunc(e * (w + k_of(0.9)))), XR, YR, 35, 20, 1);
    out.Text(int(std::trunc(40 * c + XR + 0.2 * t * e)),
             int(std::trunc(40 * e + YR - 0.2 * t * c)), t, t, A, 2, sh);
  }

  title(v, kSide, "側  面  図", out);
  side_chains(d, v, out);
  const double y2 = y(2), y3 = y(3), y5 = y(5), y6 = y(6);
  up(v, Up::Right, {d.Tt, d.Sh, y5 - y6, y3 - y5, y2 - y3}, -1, out);
  up(v, Up::RightOuter, {d.H}, -1, out);

  title(p, kPlan, "平  面  図", out);
  across(p, Across::Below, p.ox, {Lz, d.L - Lz}, 1, out);
  across(p, Across::BelowOuter, p.ox, {d.L}, -1, out);
  up(p, Up::Right, {d.B}, 1, out);
}

}  // namespace engine
