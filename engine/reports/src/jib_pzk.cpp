// The foundation drawings of the bearing page (JIB<case><letter><variant>.PZK): the wall
// base with the ground reaction and its resultant, and either the load spreads through the
// layers (layered layout), the rubble mound and excavation with the first spread (mound
// layout), or the three panels of the load on a finite rubble mound (finite-mound layout).
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine_control/run_driver.h"
#include "engine_reports/bearing_pages.h"
#include "engine_reports/drawing_primitives.h"
#include "platform/cp932.h"

namespace engine {

BearingSketch bearing_sketch;

namespace {

using plat::CFormat;

constexpr int kText = 50;
// The rows a dimension's value may take: its own over the line, just above and under it,
// then the rows farther down (a drawing with no room above its base).
constexpr std::initializer_list<int> kDimRows = {0, -45, 55, 110, 165, 220, 275};
constexpr double kDeg = 3.14159265358979323846 / 180.0;

int tr(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9));
}
int bytes(const std::string& s) { return plat::Cp932Length(s); }

bool mirrored(const BaseReaction& r) { return r.raw_shape > 2; }
bool triangle(const BaseReaction& r) {
  return r.shape == kShapeTriangleBack || r.shape == kShapeTriangleFront;
}
// The pressure at the left and at the right end of a figure: the larger one at the toe
// side, or at the heel side when the eccentricity is negative.
double left_of(const BaseReaction& r, double p1, double p2) { return mirrored(r) ? p2 : p1; }
double right_of(const BaseReaction& r, double p1, double p2) { return mirrored(r) ? p1 : p2; }

double base_level() { return eng.check_point[std::clamp(eng.check_point_count, 1, kCheckPoints) - 1].pos_y_in; }

// A pressure scale that never divides by zero: p1 over depth, or p1 drawn 1.4 m deep when
// the depth is not positive.
double pressure_scale(double p1, double depth, double share) {
  const double k = depth >= 0.0001 ? p1 / depth / share : p1 / 2.0 / 0.7;
  return std::isfinite(k) && std::fabs(k) > 1e-12 ? k : 1.0;
}

void clear_sketch(int count) {
  bearing_sketch = BearingSketch{};
  bearing_sketch.count = count;
}

void set(int i, double x, double y) {
  bearing_sketch.p[i].x = x;
  bearing_sketch.p[i].y = y;
}
double px(int i) { return bearing_sketch.p[i].x; }
double py(int i) { return bearing_sketch.p[i].y; }

// Extents over the layout's points and the scale that fits them into a box of w units.
void fit(int box) {
  BearingSketch& s = bearing_sketch;
  s.x_min = s.y_min = 999.0;
  s.x_max = s.y_max = -999.0;
  for (int i = 0; i < s.count; ++i) {
    s.x_min = std::min(s.x_min, s.p[i].x);
    s.x_max = std::max(s.x_max, s.p[i].x);
    s.y_min = std::min(s.y_min, s.p[i].y);
    s.y_max = std::max(s.y_max, s.p[i].y);
  }
  s.scale = drawing_scale(box, box, s.x_max - s.x_min, s.y_max - s.y_min);
}

// The pressure values of a drawing, written when everything else is drawn, each at the
// first of its spots where it stands clear of the drawing's texts and lines.
struct PendingLabel {
  std::vector<LabelSpot> spots;
  std::string text;
};
std::vector<PendingLabel> pending_labels;

// Spots about a preferred one, moved by steps up to the reaches across and down, the
// nearest first: a move weighs its steps across times wx and down times wy; of two as near
// the one that moves less across, then the one that moves up.
// The sorted moves of one set of reaches and weights are made once.
std::vector<LabelSpot> spots_about(LabelSpot at, int reach_x, int reach_y, int wx, int wy) {
  constexpr int kStep = 25;
  struct Move {
    int cost, dx, dy;
  };
  static std::map<std::tuple<int, int, int, int>, std::vector<Move>> made;
  std::vector<Move>& moves = made[{reach_x, reach_y, wx, wy}];
  if (moves.empty()) {
    for (int dx = -reach_x; dx <= reach_x; dx += kStep)
      for (int dy = -reach_y; dy <= reach_y; dy += kStep)
        moves.push_back({wx * std::abs(dx) + wy * std::abs(dy), dx, dy});
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
      if (a.cost != b.cost) return a.cost < b.cost;
      return std::abs(a.dx) < std::abs(b.dx);
    });
  }
  std::vector<LabelSpot> spots;
  spots.reserve(moves.size());
  for (const Move& m : moves) spots.push_back({at.x + m.dx, at.y + m.dy, at.angle});
  return spots;
}

// Places along the line from (x1, y1) to (x2, y2) in steps of 25, both ways, the nearest
// first, as far as the line is long.
std::vector<LabelPlace> along_line(int x1, int y1, int x2, int y2) {
  const double len = std::hypot(double(x2) - x1, double(y2) - y1);
  std::vector<LabelPlace> places;
  if (!(len > 0.0)) return places;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  for (int k = 25; k <= len; k += 25)
    for (const int sign : {1, -1})
      places.push_back(
          {tr(std::lround(sign * k * ux)), tr(std::lround(sign * k * uy)), kKeepAngle});
  return places;
}

int height_units() {
  const BearingSketch& s = bearing_sketch;
  return tr((s.y_max - s.y_min) * s.scale);
}

// The record writers of one drawing over the sketch's mapped points.
struct Pen {
  DrawingWriter& out;
  int X(int i) const { return bearing_sketch.p[i].X; }
  int Y(int i) const { return bearing_sketch.p[i].Y; }

  void line(int x1, int y1, int x2, int y2, int a = 0, int b = 2) { out.Line(x1, y1, x2, y2, a, b); }
  void join(int i, int j, int a = 0, int b = 2) { line(X(i), Y(i), X(j), Y(j), a, b); }
  void text(int x, int y, const std::string& t, int angle = 0) {
    out.Text(x, y, kText, kText, angle, 2, t);
  }
  // A pressure value at (x, y), moved clear of the finished drawing where it must be.
  void later(int x, int y, const std::string& t) {
    const int len = (bytes(t) - 2) * kText / 2;  // the markup code takes no room
    pending_labels.push_back({spots_about({x, y, 0}, std::max(200, len), 300, 1, 1), t});
  }
  // An upright pressure value at the end (xe, ye) of its figure, its foot at (x, y): moved
  // along itself or outward (side 1 right, -1 left) as it stands upright, else laid flat
  // beside the end below or above it.
  void later_upright(int x, int y, int xe, int ye, int side, const std::string& t) {
    std::vector<LabelSpot> spots = spots_about({x, y, 90}, 150, bytes(t) * kText / 2 + 100, 2, 1);
    spots.erase(std::remove_if(spots.begin(), spots.end(),
                               [&](const LabelSpot& p) { return (p.x - x) * side < 0; }),
                spots.end());
    const int len = (bytes(t) - 4) * kText / 2;  // the two markup codes take no room
    const LabelSpot flat{side > 0 ? xe + 30 : xe - 30 - len, ye + 60, 0};
    for (const LabelSpot& p : spots_about(flat, 200, 300, 1, 1))
      if ((p.x - flat.x) * side >= 0) spots.push_back(p);
    pending_labels.push_back({std::move(spots), t});
  }
  // Dimension from x1 to x2 at row y with its value text centred above the line; where that
  // is taken (a neighbour's value, a line through it, past the sheet's top), slid along its
  // row, then to the rows just above and below it, then farther down.
  void dim(int x1, int x2, int y, const std::string& t) {
    const int len = (kText * bytes(t)) / 2;
    out.BeginLabel(plat::ChainAlong(false, 2 * len + std::abs(x2 - x1) / 2 + 30, 5, kDimRows));
    out.Dimension(x1, y, x2, y, 25, 12, 2);
    text((x1 + x2) / 2 - (kText * bytes(t)) / 4, y - 5, t);
    out.EndLabel();
  }
  // The centre line and the resultant's line: broken about the texts over them.
  void centre_line(int x1, int y1, int x2, int y2, int style) {
    out.Breakable(true);
    line(x1, y1, x2, y2, style, 2);
    out.Breakable(false);
  }
  void dim_m(int x1, int x2, int y, double v) { dim(x1, x2, y, CFormat("%1.3fm", v)); }
  // An extension line under point i (from 15 units below it to 15 units below row y).
  void ext(int i, int y) { line(X(i), Y(i) + 15, X(i), y + 15); }
  // A rectangle-like figure a-b-c-d with its load arrows (c under b, d under a).
  void figure(int a, int b, int c, int d, int attr1 = 0, int attr2 = 2, bool arrows = true) {
    join(a, b, attr1, attr2);
    join(b, c, attr1, attr2);
    join(c, d, attr1, attr2);
    join(d, a, attr1, attr2);
    if (arrows) jib_load_arrows(X(a), X(b), Y(a), Y(d), Y(c), 100, out);
  }
  // A level's text over its line, slid along it where that is taken.
  void level_mark(int xa, int xb, int y, double v) {
    const std::string t = CFormat("%1.3f m", v);
    out.BeginLabel(kAlongLevelLine);
    line(xa, y, xb, y);
    text(xb - ((bytes(t) + 1) * kText) / 2, y - 5, t);
    out.EndLabel();
  }
  void centre_mark(int xc, int yt) {
    text(xc - 12, yt - 75, "C");
    text(xc - 2, yt - 55, "L");
  }
  // The inclination of the resultant at its foot f.
  void inclination(int f, double theta, bool m) {
    if (std::fabs(theta) <= 0.00001) return;
    const double phi = (90.0 - theta) * kDeg;
    const int xf = X(f), yf = Y(f);
    const int xe = xf + tr(std::cos(phi) * 100.0), ye = yf - tr(std::sin(phi) * 100.0);
    const std::string t = CFormat("θ=%1.1fﾟ", theta);
    // the angle's text with its line (its own: the text may stand at its end)
    out.BeginLabel(kNumberSearch);
    line(xf, yf, xe, ye);
    if (m)
      text(xe, ye, t);
    else
      text((xf + xe) / 2 + 12, (yf + ye) / 2 + 25, t);
    out.EndLabel();
    out.Triangle(xf + tr(std::cos(phi) * 75.0), yf - tr(std::sin(phi) * 75.0), xf, yf, xf,
                 yf - 75, 2);
  }
};

// The rows under the base: x, e, b' (triangle only) and b. toe, heel, half (B/2), foot
// (B/2 - e) and r (the resultant point) are point numbers; left and right the ends of the
// reaction figure. x_text places the x text given its dimension ends. Returns the b row.
template <typename XText>
int base_rows(Pen& d, const BaseReaction& r, int toe, int heel, int half, int foot, int rpt,
              int left, int right, const std::string& xs, XText x_text) {
  const bool m = mirrored(r);
  const int yb = d.Y(toe);
  const int x_row = yb - 33, e_row = yb - 133;
  const int xs1 = m ? d.X(rpt) : d.X(toe), xe1 = m ? d.X(heel) : d.X(rpt);
  d.out.BeginLabel(
      plat::ChainAlong(false, 25 * bytes(xs) + std::abs(xe1 - xs1) / 2 + 300, 5, kDimRows));
  d.out.Dimension(xs1, x_row, xe1, x_row, 25, 12, 2);
  d.text(x_text(xs1, xe1), x_row - 5, xs);
  d.out.EndLabel();
  d.dim(d.X(foot), d.X(half), e_row, CFormat("e=%1.3fm", r.e));
  int b_row = yb - 233;
  if (triangle(r)) {
    const int row = yb - 233;
    d.dim(d.X(left), d.X(right), row, CFormat("b'=%1.3fm", r.b_loaded));
    const int v = m ? left : right;
    d.line(d.X(v), row - 25, d.X(v), d.Y(v) - 25);
    b_row = yb - 358;
  }
  d.dim(d.X(toe), d.X(heel), b_row, CFormat("b=%1.3fm", r.width));
  return b_row;
}

// The x text outside its dimension: before the resultant, or after the heel.
auto outside_x_text(const Pen& d, int rpt, int heel, bool m, int n) {
  return [&d, rpt, heel, m, n](int, int) {
    return m ? d.X(heel) + 25 : d.X(rpt) - (n + 1) * 25;
  };
}

std::string pressure_text(const char* label, double p) {
  return std::string(label) + CFormat("%1.3f", p) + " kN/m\\U2";
}

// The mound dimensions on the b row: slope, shoulder, shoulder, slope, from the outer
// point of each up to the row.
void mound_dims(Pen& d, int row, int sea_foot, int sea_shoulder, int toe, int heel,
                int land_shoulder, int land_foot, const EngineGroundSection& g) {
  auto one = [&](int a, int b, int outer, double v) {
    d.dim_m(d.X(a), d.X(b), row, v);
    d.line(d.X(outer), d.Y(outer) - 15, d.X(outer), row - 15);
  };
  one(sea_foot, sea_shoulder, sea_foot, g.s1);
  one(sea_shoulder, toe, sea_shoulder, g.l1);
  one(heel, land_shoulder, land_shoulder, g.l2);
  one(land_shoulder, land_foot, land_foot, g.s2);
}

const EngineGroundSection& section_of(int section) {
  return eng.ground[std::clamp(section, 0, kGroundSections - 1)];
}

bool spread_drawn(const LoadSpread& ls, double h) {
  return (std::fabs(ls.p1s) >= 0.0001 || std::fabs(ls.p2s) >= 0.0001) && h >= 0.0001;
}

}  // namespace

int jib_load_arrows(int x1, int x2, int yb, int y1, int y2, int spacing, DrawingWriter& pza) {
  const int w = x2 - x1;
  if (w < tr(1.5 * spacing)) return -1;
  const int rest = w - (w / spacing) * spacing;
  for (int x = rest > 0 ? x1 + (rest + spacing) / 2 : x1 + spacing; x < x2; x += spacing) {
    const int h = y1 - tr(static_cast<double>(x - x1) * (y1 - y2) / w);
    if (h - yb > 25)
      pza.Dimension(x, h, x, yb, 25, 12, 1);
    else
      pza.Line(x, yb, x, h, 0, 2);
  }
  return 0;
}

// ---- Layered layout ------------------------------------------------------------------

int jib_points_layers(int, int, const BaseReaction& r, const SectionLevels& lv,
                      const LoadSpread& first, const LoadSpread& second) {
  const double h1 = first.base_level - first.first_bottom;
  const double h2 = second.first_bottom - second.second_bottom;
  const bool one = spread_drawn(first, h1);
  const bool two = spread_drawn(second, h2);
  clear_sketch(two ? 18 : one ? 14 : 10);
  BearingSketch& s = bearing_sketch;
  s.first_drawn = one;
  s.second_drawn = two;
  if (two && one)
    s.k = std::max(pressure_scale(r.p1, lv.ds1, 0.7), pressure_scale(first.p1s, h2, 0.7));
  else if (two)  // drawn from the base corners: the reaction fits the second layer
    s.k = pressure_scale(r.p1, h2, 0.7);
  else if (one)
    s.k = pressure_scale(r.p1, lv.ds1, 0.7);
  else
    s.k = pressure_scale(r.p1, 0.0, 0.7);
  const double k = s.k, y0 = base_level(), B = r.width;
  const double hw = B >= 3.0 ? 3.0 : B;
  const double xl = mirrored(r) ? B - r.b_loaded : 0.0;
  const double tf = std::tan(r.front_angle);
  set(0, B, y0);
  set(1, 0.0, y0);
  set(2, B, y0 + hw);
  set(3, 0.0, y0 + hw);
  set(4, B / 2.0, y0);
  set(5, B / 2.0 - r.e, y0);
  set(6, xl, y0);
  set(7, xl + r.b_loaded, y0);
  set(8, px(7), y0 - right_of(r, r.p1, r.p2) / k);
  set(9, px(6), y0 - left_of(r, r.p1, r.p2) / k);
  if (one) {
    set(10, px(6) - tf * h1, y0 - h1);
    set(11, px(10) + first.b_spread, y0 - h1);
    set(12, px(11), py(11) - right_of(r, first.p1s, first.p2s) / k);
    set(13, px(10), py(10) - left_of(r, first.p1s, first.p2s) / k);
  } else if (two) {
    set(10, px(6), y0);
    set(11, px(7), y0);
    set(12, px(11), py(11));
    set(13, px(10), py(10));
  }
  if (two) {
    set(14, px(10) - tf * h2, py(10) - h2);
    set(15, px(14) + second.b_spread, py(14));
    set(16, px(15), py(15) - right_of(r, second.p1s, second.p2s) / k);
    set(17, px(14), py(14) - left_of(r, second.p1s, second.p2s) / k);
  }
  fit(2500);
  return 0;
}

int jib_draw_layers(DrawingWriter& pza, int, int, const BaseReaction& r, const SectionLevels&,
                    const LoadSpread& first, const LoadSpread& second) {
  BearingSketch& s = bearing_sketch;
  const int H = height_units();
  for (int i = 0; i < s.count; ++i) {
    s.p[i].X = 600 + tr((s.p[i].x - s.x_min) * s.scale);
    s.p[i].Y = (H + 200) - tr((s.p[i].y - s.y_min) * s.scale);
  }
  Pen d{pza};
  const bool m = mirrored(r);
  d.join(0, 1);
  d.join(1, 3);
  d.join(2, 0);

  const AnchorConditions& a = eng.anchor;
  const double ta = std::tan(a.anchor_angle * kDeg);
  if (a.anchor_sw == 1 && anchor_needed == 1 && a.anchor_uplift == 1 && std::fabs(ta) >= 1e-6) {
    const int xg = 600 + tr((a.anchor_base_x - s.x_min) * s.scale);
    const int hb = d.Y(1) - d.Y(3);
    const int xt = tr(xg - hb / ta);
    d.line(xt, d.Y(3), xg, d.Y(1));
    // Its name along it, moved along it where that is taken or off the sheet.
    d.out.BeginLabel(along_line(xt, d.Y(3), xg, d.Y(1)));
    d.text(xt + 3, d.Y(3) - 3, "グラウンドアンカー", 360 - tr(a.anchor_angle));
    d.out.EndLabel();
    d.line(tr(100.0 / ta + xg), d.Y(1) + 100, xg, d.Y(1), 1, 2);
  }

  const char* l1 = m ? "p\\D2=" : "p\\D1=";
  const char* r1 = m ? "p\\D1=" : "p\\D2=";
  d.figure(6, 7, 8, 9);
  d.later_upright(d.X(6) - 5, d.Y(9) + 25, d.X(6), d.Y(9), -1,
                  pressure_text(l1, left_of(r, r.p1, r.p2)));
  d.later_upright(d.X(8) + 55, d.Y(8) + 25, d.X(8), d.Y(8), 1,
                  pressure_text(r1, right_of(r, r.p1, r.p2)));

  // A spread from the corners a, b down to c, d with its pressures e (right), f (left).
  auto spread = [&](int a0, int b0, int c, int dd, int e, int f, const LoadSpread& ls) {
    d.join(a0, c);
    d.join(b0, dd);
    d.figure(c, dd, e, f);
    d.later_upright(d.X(f) - 5, d.Y(f) + 25, d.X(f), d.Y(f), -1,
                    pressure_text(m ? "p\\D2'=" : "p\\D1'=", left_of(r, ls.p1s, ls.p2s)));
    d.later_upright(d.X(e) + 55, d.Y(e) + 25, d.X(e), d.Y(e), 1,
                    pressure_text(m ? "p\\D1'=" : "p\\D2'=", right_of(r, ls.p1s, ls.p2s)));
    const int row = std::max(d.Y(f), d.Y(e)) + 75;
    d.dim_m(d.X(f), d.X(e), row, ls.b_spread);
    d.ext(f, row);
    d.ext(e, row);
  };
  if (s.first_drawn) spread(6, 7, 10, 11, 12, 13, first);
  if (s.second_drawn) spread(10, 11, 14, 15, 16, 17, second);

  d.centre_line(d.X(4), d.Y(3) - 50, d.X(4), d.Y(4), 3);
  d.centre_line(d.X(5), (d.Y(0) + d.Y(2)) / 2, d.X(5), d.Y(5), 1);

  const std::string xs = r.raw_shape == kShapeUniform ? CFormat("x=%1.3fm", r.x)
                         : m                          ? CFormat("x'=%1.3fm", r.x2)
                                                      : CFormat("x=%1.3fm", r.x2);
  const int n = bytes(xs);
  base_rows(d, r, 1, 0, 4, 5, 5, 6, 7, xs, [&](int xs1, int xe1) {
    if ((n + 1) * 25 < std::abs(xe1 - xs1)) return (xs1 + xe1 - 25 * n) / 2;
    return m ? d.X(0) + 25 : d.X(5) - (n + 1) * 25;
  });
  d.inclination(5, spread_theta(r), m);

  int kpt = s.second_drawn ? 15 : s.first_drawn ? 11 : 0;
  if (d.X(kpt) < d.X(0)) kpt = 0;
  const int xa = d.X(kpt) + 100, xb = xa + 300;
  d.level_mark(xa, xb, d.Y(0), base_level());
  if (s.first_drawn) d.level_mark(xa, xb, d.Y(11), first.first_bottom);
  if (s.second_drawn) d.level_mark(xa, xb, d.Y(15), second.second_bottom);
  d.centre_mark(d.X(4), d.Y(3));
  return 0;
}

// ---- Finite-mound layout ---------------------------------------------------------------

int jib_points_finite(int section, int, const BaseReaction& r, const SectionLevels& lv,
                      const FiniteMoundLoad& fm) {
  clear_sketch(58);
  const EngineGroundSection& g = section_of(section);
  BearingSketch& s = bearing_sketch;
  s.k = pressure_scale(r.p1, lv.ds1, 0.9);
  const double k = s.k, y0 = base_level(), yc = crown_level_used, B = r.width;
  const double D = lv.ds1, u = lv.ds1 - lv.ds2, yb = y0 - D;
  const double c = B / 2.0 - r.e_used;
  const bool m = mirrored(r);
  const double xq = m ? B - 2.0 * r.x2 : 0.0, xt = m ? B - r.b_loaded : 0.0;
  const double y2 = yb - fm.q2 / k, y3 = y2 - D - fm.gamma_d / k;
  set(0, B, y0);
  set(1, 0.0, y0);
  set(2, B / 2.0, y0);
  set(3, B / 2.0 - r.e, y0);
  set(4, B + g.l2, y0);
  set(5, -g.l1, y0);
  set(6, B + g.l2 + g.s2, y0 - u);
  set(7, -g.l1 - g.s1, y0 - u);
  set(8, xq, y0);
  set(9, xq + 2.0 * r.x2, y0);
  set(10, c - fm.b1, yb);
  set(11, c + fm.b2, yb);
  set(12, B, yc);
  set(13, 0.0, yc);
  set(14, -g.l1, y2);
  set(15, B + g.l2, y2);
  set(16, B + g.l2 + g.s2, y2 - u);
  set(17, -g.l1 - g.s1, y2 - u);
  set(18, B / 2.0 - fm.a1, y2 - D);
  set(19, B / 2.0 + fm.a2, y2 - D);
  set(20, -g.l1, y3);
  set(21, B + g.l2, y3);
  set(22, B + g.l2 + g.s2, y3 - u);
  set(23, -g.l1 - g.s1, y3 - u);
  set(24, c - fm.b1e, y3 - D);
  set(25, c + fm.b2e, y3 - D);
  set(26, px(8), y0 - r.q_eq / k);
  set(27, px(9), y0 - r.q_eq / k);
  set(28, px(10), y2);
  set(29, px(11), y2);
  set(30, px(18), y3);
  set(31, px(19), y3);
  set(32, px(24), y3 - D - fm.q_e / k);
  set(33, px(25), y3 - D - fm.q_e / k);
  set(34, xt, y0);
  set(35, xt + r.b_loaded, y0);
  set(36, px(35), y0 - right_of(r, r.p1, r.p2) / k);
  set(37, px(34), y0 - left_of(r, r.p1, r.p2) / k);
  const double levels[3] = {y0, y2, y3};
  for (int panel = 0; panel < 3; ++panel) {
    const int base = 38 + panel * 6;
    const double y = levels[panel];
    const double bottom = panel == 0 ? yb : y - D;
    set(base + 0, -g.tl1 - g.ts1, y - u);
    set(base + 1, -g.tl1, bottom);
    set(base + 2, 0.0, bottom);
    set(base + 3, B, bottom);
    set(base + 4, B + g.tl2, bottom);
    set(base + 5, B + g.tl2 + g.ts2, y - u);
  }
  set(56, c, yb);
  set(57, c, y3 - D);
  fit(3000);
  return 0;
}

int jib_draw_finite(DrawingWriter& pza, int section, int, const BaseReaction& r,
                    const SectionLevels& lv, const FiniteMoundLoad& fm) {
  const EngineGroundSection& g = section_of(section);
  BearingSketch& s = bearing_sketch;
  const int H = height_units();
  const bool deep = lv.ds2 > 0.0001;
  const int s2 = deep ? 550 : 400, s3 = deep ? 1000 : 900;
  for (int i = 0; i < s.count; ++i) {
    s.p[i].X = 300 + tr((s.p[i].x - s.x_min) * s.scale);
    s.p[i].Y = 200 + tr(H - (s.p[i].y - s.y_min) * s.scale);
    const bool panel2 = (i >= 14 && i <= 19) || i == 30 || i == 31 || (i >= 44 && i <= 49);
    const bool panel3 = (i >= 20 && i <= 25) || i == 32 || i == 33 || (i >= 50 && i <= 55);
    if (panel2) s.p[i].Y += s2;
    if (panel3) s.p[i].Y += s3;
  }
  Pen d{pza};
  const bool m = mirrored(r);
  d.join(0, 1);
  d.join(1, 13);
  d.join(13, 12);
  d.join(12, 0);
  // The ground of a panel: mound a-b-c-e, excavation, seabed between the slope feet.
  auto ground = [&](int foot_l, int shoulder_l, int shoulder_r, int foot_r, int ex) {
    d.join(foot_l, shoulder_l);
    d.join(shoulder_l, shoulder_r);
    d.join(shoulder_r, foot_r);
    d.join(ex, ex + 1);
    d.join(ex + 1, ex + 4);
    d.join(ex + 4, ex + 5);
    d.join(foot_r, foot_l, 1, 2);
    d.line(d.X(foot_l) - 100, d.Y(foot_l), d.X(foot_l), d.Y(foot_l));
    d.line(d.X(foot_r) + 100, d.Y(foot_r), d.X(foot_r), d.Y(foot_r));
  };
  ground(7, 5, 4, 6, 38);
  d.join(8, 9);
  d.join(9, 11);
  d.join(11, 10);
  d.join(10, 8);
  ground(17, 14, 15, 16, 44);
  ground(23, 20, 21, 22, 50);
  d.figure(34, 35, 36, 37, 1, 1, false);
  d.figure(8, 9, 27, 26);
  d.later((d.X(9) + d.X(27)) / 2 + 25, (d.Y(9) + d.Y(27)) / 2 + 25,
          CFormat("ｑ=%1.3f kN/m\\U2", r.q_eq));
  // A load figure a-b-c-e with two dimensions about the point mid at its bottom row.
  auto panel = [&](int a, int b, int c, int e, int mid, double w1, double w2, const char* label,
                   double q, bool extra_ext) {
    d.figure(a, b, c, e);
    const int row = std::max(d.Y(e), d.Y(c)) + 75;
    d.dim_m(d.X(e), d.X(mid), row, w1);
    d.ext(e, row);
    d.dim_m(d.X(mid), d.X(c), row, w2);
    d.ext(c, row);
    if (extra_ext) d.line(d.X(mid), d.Y(c) + 15, d.X(mid), row + 15);
    d.later(d.X(e), row + 65, CFormat("%s%1.3f kN/m\\U2", label, q));
  };
  panel(10, 11, 29, 28, 56, fm.b1, fm.b2, "ｑ'=", fm.q2, false);
  panel(18, 19, 31, 30, 2, fm.a1, fm.a2, "ｑ\\DR=", fm.gamma_d, false);
  panel(24, 25, 33, 32, 57, fm.b1e, fm.b2e, "ｑ\\DG=", fm.q_e, d.X(57) != d.X(3));

  d.centre_line(d.X(2), d.Y(13) - 50, d.X(2), (d.Y(16) + d.Y(22)) / 2, 3);
  d.centre_line(d.X(3), (d.Y(0) + d.Y(13)) / 2, d.X(3), d.Y(33) + 150, 1);

  const int rpt = m ? 57 : 56;
  const std::string xs = CFormat("x=%1.3fm", r.x2);
  const int b_row = base_rows(d, r, 1, 0, 2, 3, rpt, 34, 35, xs,
                              outside_x_text(d, rpt, 0, m, bytes(xs)));
  mound_dims(d, b_row, 7, 5, 1, 0, 4, 6, g);

  if (deep) {
    const int y = std::max(d.Y(28), d.Y(29)) + 300;
    d.dim_m(d.X(38), d.X(39), y, g.ts1);
    d.ext(38, y);
    d.dim_m(d.X(39), d.X(40), y, g.tl1);
    d.ext(39, y);
    d.dim_m(d.X(40), d.X(41), y, r.width);
    d.line(d.X(40), y - 75, d.X(40), y + 15);
    d.line(d.X(41), y - 75, d.X(41), y + 15);
    d.dim_m(d.X(41), d.X(42), y, g.tl2);
    d.ext(42, y);
    d.dim_m(d.X(42), d.X(43), y, g.ts2);
    d.ext(43, y);
  }
  d.inclination(3, spread_theta(r), m);
  const double y0 = base_level();
  const int xa = d.X(6) + 10, xb = d.X(6) + 300;
  d.level_mark(xa, xb, d.Y(4), y0);
  d.level_mark(xa, xb, d.Y(39), y0 - lv.ds1);
  if (std::fabs(lv.ds1 - lv.ds1_minus_ds2) >= 0.0001) d.level_mark(xa, xb, d.Y(6), y0 - (lv.ds1 - lv.ds2));
  d.centre_mark(d.X(2), d.Y(13));
  return 0;
}

// ---- Mound layout ----------------------------------------------------------------------

int jib_points_mound(int section, int, const BaseReaction& r, const SectionLevels& lv,
                     const LoadSpread& first, const LoadSpread&) {
  clear_sketch(23);
  const EngineGroundSection& g = section_of(section);
  BearingSketch& s = bearing_sketch;
  s.k = pressure_scale(r.p1, lv.ds1, 0.9);
  const double k = s.k, y0 = base_level(), yc = crown_level_used, B = r.width;
  const double D = lv.ds1, dd = lv.ds2;
  const double xt = mirrored(r) ? B - r.b_loaded : 0.0;
  const double tf = std::tan(r.front_angle);
  set(0, B, y0);
  set(1, 0.0, y0);
  set(2, B / 2.0, y0);
  set(3, B / 2.0 - r.e, y0);
  set(10, B, yc);
  set(11, 0.0, yc);
  set(12, xt, y0);
  set(13, xt + r.b_loaded, y0);
  set(14, px(13), y0 - right_of(r, r.p1, r.p2) / k);
  set(15, px(12), y0 - left_of(r, r.p1, r.p2) / k);
  set(16, px(12) - tf * D, y0 - D);
  set(17, px(16) + first.b_spread, y0 - D);
  set(18, px(17), y0 - D - right_of(r, first.p1s, first.p2s) / k);
  set(19, px(16), y0 - D - left_of(r, first.p1s, first.p2s) / k);
  set(22, B / 2.0 - r.e_used, y0);
  const double seabed = y0 - D + dd;
  if (dd < 0.0001) {
    set(4, B + g.l2, y0);
    set(5, -g.l1, y0);
    set(20, B + g.l2 + g.s2, seabed);
    set(21, -g.l1 - g.s1, seabed);
    for (int i : {6, 8}) set(i, px(20), py(20));
    for (int i : {7, 9}) set(i, px(21), py(21));
  } else {
    if (D > dd) {
      set(4, B + g.l2, y0);
      set(5, -g.l1, y0);
      set(20, B + g.l2 + g.s2, seabed);
      set(21, -g.l1 - g.s1, seabed);
    } else {
      // The mound is cut where the excavation slopes cross the base level.
      set(4, B + g.tl2 + g.ts2 * D / dd, y0);
      set(5, -g.tl1 - g.ts1 * D / dd, y0);
      set(20, px(4), py(4));
      set(21, px(5), py(5));
    }
    set(6, B + g.tl2 + g.ts2, seabed);
    set(7, -g.tl1 - g.ts1, seabed);
    set(8, B + g.tl2, y0 - D);
    set(9, -g.tl1, y0 - D);
  }
  fit(2500);
  return 0;
}

int jib_draw_mound(DrawingWriter& pza, int section, int, const BaseReaction& r,
                   const SectionLevels& lv, const LoadSpread& first, const LoadSpread&) {
  const EngineGroundSection& g = section_of(section);
  BearingSketch& s = bearing_sketch;
  const int H = height_units();
  for (int i = 0; i < s.count; ++i) {
    s.p[i].X = 200 + tr((s.p[i].x - s.x_min) * s.scale);
    s.p[i].Y = 200 + tr(H - (s.p[i].y - s.y_min) * s.scale);
  }
  Pen d{pza};
  const bool m = mirrored(r);
  d.join(0, 1);
  d.join(1, 11);
  d.join(11, 10);
  d.join(10, 0);
  d.join(7, 9);
  d.join(9, 8);
  d.join(8, 6);
  d.join(21, 5);
  d.join(5, 4);
  d.join(4, 20);
  d.line(d.X(7) - 100, d.Y(7), d.X(7), d.Y(7));
  d.line(d.X(6) + 100, d.Y(6), d.X(6), d.Y(6));
  d.join(12, 16);
  d.join(13, 17);

  d.join(12, 15);
  d.join(15, 14);
  d.join(14, 13);
  jib_load_arrows(d.X(12), d.X(13), d.Y(12), d.Y(15), d.Y(14), 100, pza);
  auto side_texts = [&](int a, int la, int b, int rb, const char* l_label, const char* r_label,
                        double lp, double rp, int pad) {
    const std::string lv_s = CFormat("%1.3f", lp), rv_s = CFormat("%1.3f", rp);
    d.later(d.X(a) - (bytes(lv_s) + pad) * 25, std::max((d.Y(a) + d.Y(la)) / 2 + 25, d.Y(a) + 50),
            std::string(l_label) + lv_s + " kN/m\\U2");
    d.later(d.X(b) + 25, std::max((d.Y(b) + d.Y(rb)) / 2 + 25, d.Y(b) + 50),
            std::string(r_label) + rv_s + " kN/m\\U2");
  };
  side_texts(12, 15, 13, 14, m ? "p\\D2=" : "p\\D1=", m ? "p\\D1=" : "p\\D2=",
             left_of(r, r.p1, r.p2), right_of(r, r.p1, r.p2), 9);

  d.join(16, 17);
  d.join(16, 19);
  d.join(19, 18);
  d.join(18, 17);
  jib_load_arrows(d.X(16), d.X(17), d.Y(16), d.Y(19), d.Y(18), 100, pza);
  side_texts(16, 19, 17, 18, m ? "p\\D2'=" : "p\\D1'=", m ? "p\\D1'=" : "p\\D2'=",
             left_of(r, first.p1s, first.p2s), right_of(r, first.p1s, first.p2s), 10);
  const int row = std::max(d.Y(19), d.Y(18)) + 75;
  d.dim_m(d.X(19), d.X(18), row, first.b_spread);
  d.ext(19, row);
  d.ext(18, row);

  d.centre_line(d.X(2), d.Y(11) - 50, d.X(2), d.Y(2), 3);
  d.centre_line(d.X(3), (d.Y(0) + d.Y(11)) / 2, d.X(3), d.Y(3), 1);

  const std::string xs = CFormat("x=%1.3fm", r.x2);
  const int b_row =
      base_rows(d, r, 1, 0, 2, 3, 22, 12, 13, xs, outside_x_text(d, 22, 0, m, bytes(xs)));
  if (lv.ds1 - lv.ds2 > 0.0001) mound_dims(d, b_row, 21, 5, 1, 0, 4, 20, g);

  if (lv.ds2 > 0.0001) {
    const int y = row + 225;  // max(Y19, Y18) + 300
    d.dim_m(d.X(7), d.X(9), y, g.ts1);
    d.dim_m(d.X(9), d.X(1), y, g.tl1);
    d.dim_m(d.X(1), d.X(0), y, r.width);
    d.line(d.X(1), y - 75, d.X(1), y + 15);
    d.line(d.X(0), y - 75, d.X(0), y + 15);
    d.dim_m(d.X(0), d.X(8), y, g.tl2);
    d.dim_m(d.X(8), d.X(6), y, g.ts2);
    for (int i : {7, 9, 8, 6}) d.ext(i, y);
    if (lv.ds1 < lv.ds2) {
      const int y2 = y - 112;
      d.dim_m(d.X(21), d.X(9), y2, px(9) - px(21));
      d.ext(21, y2);
      d.dim_m(d.X(8), d.X(20), y2, px(20) - px(8));
      d.ext(20, y2);
    }
  }
  d.inclination(3, spread_theta(r), m);
  const double y0 = base_level();
  const int xa = d.X(6) + 10, xb = d.X(6) + 300;
  d.level_mark(xa, xb, d.Y(4), y0);
  d.level_mark(xa, xb, d.Y(8), y0 - lv.ds1);
  if (std::fabs(lv.ds1 - lv.ds2) >= 0.0001) d.level_mark(xa, xb, d.Y(6), y0 - (lv.ds1 - lv.ds2));
  d.centre_mark(d.X(2), d.Y(11));
  return 0;
}

// ---- One drawing -----------------------------------------------------------------------

std::string jib_name(int case_no, int section, int variant) {
  return CFormat("JIB%02d%c%d.PZK", case_no, 'A' + section, variant);
}

int jib_pzk(DrawingWriter& pza, int case_no, int level_sel, int section, int variant,
            const BaseReaction& r, const SectionLevels& lv, const FiniteMoundLoad& fm,
            const LoadSpread& first, const LoadSpread& second) {
  const std::string name = jib_name(case_no, section, variant);
  int margin = 5;
  if (lv.mound_mode == 1) {
    jib_points_finite(section, level_sel, r, lv, fm);
    margin = lv.ds2 > 0.0001 ? 16 : 15;
  } else if (lv.mound_mode == 2 || lv.mound_mode == 3) {
    jib_points_mound(section, level_sel, r, lv, first, second);
    margin = 7;
  } else {
    jib_points_layers(section, level_sel, r, lv, first, second);
  }
  const int lines = height_units() / 100 + margin;
  pza.Begin(name, 46, lines, true);
  pending_labels.clear();
  if (lv.mound_mode == 1)
    jib_draw_finite(pza, section, level_sel, r, lv, fm);
  else if (lv.mound_mode == 2 || lv.mound_mode == 3)
    jib_draw_mound(pza, section, level_sel, r, lv, first, second);
  else
    jib_draw_layers(pza, section, level_sel, r, lv, first, second);
  for (const PendingLabel& l : pending_labels)
    place_label(pza, l.spots, kText, 2, l.text, {0, 0, plat::kSheetWidth, 100 * lines});
  pending_labels.clear();
  pza.End();
  return 0;
}

}  // namespace engine
