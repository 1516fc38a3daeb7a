// The check-condition drawings 検討条件図 of the design-conditions page: per calculated
// case the framed section with its level marks, check points, ground and water lines,
// back-soil values, embankment layers, surcharge loads and ground anchor.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine_checks/anchor.h"
#include "engine_control/anchor_catalogue.h"
#include "engine_control/plane_geometry.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/earth_pressure.h"
#include "engine_reports/design_conditions.h"
#include "engine_reports/drawing_primitives.h"
#include "engine_reports/earth_reports.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using plat::CFormat;

constexpr double kPi = 3.14159265358979323846;

// origin + trunc((value - base) * scale), held inside the int range.
int map_to(int origin, double value, double base, double scale) {
  // Truncation goes toward zero: origin 1000, value 2.557, base 0 and scale 100 give 1255. A
  // result that is not finite falls back to the origin. The sum is formed in double and held to
  // half the int range, which leaves callers room for their small offsets and keeps the result
  // from ever being INT_MIN, the "not found" mark in kento_ground_lines.
  const double v = std::trunc((value - base) * scale);
  if (!std::isfinite(v)) return origin;
  return int(std::clamp(double(origin) + v, double(INT_MIN / 2), double(INT_MAX / 2)));
}

// Turns metres into drawing units, with (x_min, y_min) landing on (x0, y0). Drawing y grows
// downward, so Y subtracts: with y0 = 2600, y_min = 0 and scale 100 a level of 3 m lies at 2300.
// The members are filled in the order x_min, y_min, scale, while some functions here take scale
// first; all three are doubles, so a mix-up would still compile.
struct KentoFrame {
  int x0, y0;
  double x_min, y_min, scale;
  int X(double x) const { return map_to(x0, x, x_min, scale); }
  int Y(double y) const { return y0 - map_to(0, y, y_min, scale); }
};

void text50(DrawingWriter& out, int x, int y, const std::string& t) { out.Text(x, y, 50, 50, 0, 2, t); }

int point_count() { return eng.check_points_in_use(); }

// The angle is given in degrees, downward from the horizontal. Callers divide by this value, so
// they test anchor_drawable first.
double anchor_tangent() { return std::tan(eng.anchor.anchor_angle * kPi / 180.0); }

// An anchor this flat has no end point below the wall: no line, no widening.
bool anchor_drawable() { return std::fabs(anchor_tangent()) >= 1e-6; }

// The wall face at a level: the back of the related blocks, or the drawing origin.
int wall_face(const KentoFrame& f, double level) {
  double x = 0.0;
  // A return of 0 means a wall back was found at this level.
  return wall_back_at_level(level, x) == 0 ? f.X(x) : f.x0;
}

}  // namespace

// Combines the demand with the catalogue entry chosen for it. An index outside the catalogue,
// negative ones included, leaves the name as constructed, so needed can be true without a name.
DrawnAnchor drawn_anchor() {
  DrawnAnchor a;
  a.needed = anchor_demand.needed == 1;
  const int i = anchor_demand.selected;
  if (i >= 0 && i < int(anchor_catalogue.entry.size())) a.name = anchor_catalogue.entry[i].ac_name;
  return a;
}

// Draws the border with a title band between 100 and 300. The caller passes the lower edge, since
// the drawing's height varies. The title puts tide or situation first, following the same switch
// as the case order.
int kento_frame(DrawingWriter& out, int tide, int situation, int bottom) {
  out.Line(100, 100, 4100, 100, 0, 3);
  out.Line(4100, 100, 4100, bottom, 0, 3);
  out.Line(4100, bottom, 100, bottom, 0, 3);
  out.Line(100, bottom, 100, 100, 0, 3);
  out.Line(100, 300, 4100, 300, 0, 3);
  const TideLevel& t = eng.tide[tide];
  const std::string& s =
      eng.situation_names.name[eng.cond.PartialFactorMethod == 0 ? 0 : 1][situation].sit_heading;
  const std::string title =
      eng.cond.heading_order == 0
          ? CFormat("%s%+7.3fm  %s", t.tide_name.c_str(), t.tide_level, s.c_str())
          : CFormat("%s  %s%+7.3fm", s.c_str(), t.tide_name.c_str(), t.tide_level);
  out.Text(200, 250, 100, 100, 0, 2, "《 検 討 条 件 図 》  " + title);
  return 0;
}

// Fills the column right of 3525 with the list of check points, marks the same points in the
// section, and adds the anchor data below the list when an anchor is needed.
int kento_point_list(DrawingWriter& out, int x0, int y0, double scale, double x_min, double y_min) {
  const KentoFrame f{x0, y0, x_min, y_min, scale};
  const int n = point_count();
  out.Line(4100, 360, 3525, 360, 0, 2);
  text50(out, 3550, 355, "検 討 点");
  const bool letters = eng.cond.point_notation == 0;
  for (int i = 0; i < n; ++i) {
    const EngineCheckPoint& p = eng.check_point[i];
    // Rows are 60 units high below the head line at 360, so the first ends at 420. With three
    // points the list ends at 540 and the anchor block runs from 600 to 840.
    const int y = 360 + 60 * (i + 1);
    if (i == n - 1) out.Line(4100, y, 3525, y, 0, 2);
    text50(out, 3550, y - 5,
           letters ? CFormat(" %c点(%7.3f,%7.3f)", 'a' + i, p.pos_x, p.pos_y)
                   : CFormat("%s%d(%7.3f,%7.3f)", point_label.c_str(), i + 1, p.pos_x, p.pos_y));
    const int px = f.X(p.pos_x), py = f.Y(p.pos_y);
    out.Circle(px, py, 12, 2);
    // the point's name beside its circle, moved clear of the wall's lines where they run
    // through it
    if (letters)
      label_text(out, kNumberSearch, px - 65, py + 12, 50, 50, 0, 2, CFormat("%c", 'a' + i));
    else
      label_text(out, kNumberSearch, px - 140, py + 12, 50, 50, 0, 2,
                 CFormat("%s%d", point_label.c_str(), i + 1));
  }
  const int y_last = 360 + 60 * n;
  out.Line(3525, 300, 3525, y_last, 0, 2);
  if (drawn_anchor().needed) {
    const AnchorConditions& a = eng.anchor;
    text50(out, 3550, y_last + 115, "アンカー諸元");
    text50(out, 3550, y_last + 175, CFormat("位置(%7.3f,%7.3f)", a.anchor_x, a.anchor_y));
    text50(out, 3550, y_last + 235, CFormat("傾角  %7.3f(度)", a.anchor_angle));
    text50(out, 3550, y_last + 295, CFormat("間隔  %7.3f(m)", a.anchor_spacing));
    out.Line(3525, y_last + 60, 4100, y_last + 60, 0, 2);
    out.Line(3525, y_last + 120, 4100, y_last + 120, 0, 2);
    out.Line(3525, y_last, 3525, y_last + 300, 0, 2);
    out.Line(3525, y_last + 300, 4100, y_last + 300, 0, 2);
  }
  return 0;
}

// Draws everything behind the wall from the action points of check point last. An index out of
// range, as with no check points at all, or a point without action points draws nothing.
int kento_ground_lines(int last, DrawingWriter& out, int x0, int y0, double x_min, double y_min,
                       double x_max, double scale, int tide) {
  if (last < 0 || last >= kCheckPoints) return 0;
  const KentoFrame f{x0, y0, x_min, y_min, scale};
  const EngineCheckPoint& k = eng.check_point[last];
  const int n = std::clamp(k.ep_count, 0, kActionPoints);
  if (n == 0) return 0;
  const int xb = f.X(x_max);

  // Ground surface, to the right end of the drawing.
  const double beta = eng.cond.backfill_beta * kPi / 180.0;
  const int xa = f.X(k.ep_x[0]), ya = f.Y(k.ep_y[0]);
  // xa - xb is negative, so a positive slope gives a smaller y, which is higher on the sheet. With
  // 10 degrees, xa = 1500, xb = 2500 and ya = 800, yb is 800 - 176 = 624.
  const int yb = ya + int(std::trunc(std::tan(beta) * double(xa - xb)));
  out.Line(xa, ya, xb, yb, 0, 2);
  // Stores the right end of the ground line in metres in the shared ground_end. On level ground
  // the height is taken from the input directly, which avoids the loss from truncating to drawing
  // units.
  ground_end.x = (xb - x0) / scale + x_min;
  ground_end.y = std::fabs(beta) < 0.0001 ? k.ep_y[0] : (y0 - yb) / scale + y_min;
  // The symbol sits on the surface line, 300 units back from its right end, and is turned with the
  // slope.
  draw_ground_symbol(out, xb - int(std::trunc(300 * std::cos(beta))),
                     yb + int(std::trunc(300 * std::sin(beta))), beta - kPi / 2);

  // Residual water level; its text keeps a band free of back-soil labels.
  const double rwl = eng.tide[tide].rwl;
  const int yr = f.Y(rwl);
  out.Line(wall_face(f, rwl), yr, xb, yr, 0, 2);
  // The R.W.L.'s mark with its symbol, slid left along its line off the ground's hatch.
  out.BeginLabel(leftward_places(1000), true, true);
  out.LabelLeads();
  text50(out, xb - 400, yr - 10, CFormat("R.W.L %+8.3f", rwl));
  draw_water_mark(out, xb - 500, yr, 0.0);
  out.EndLabel();

  const bool layered = eng.cond.backfill_layers != 1;
  auto label = [&](double top, double bottom, double wet, double sub, double phi) {
    int ty = y0 - map_to(0, (top + bottom) / 2, y_min, scale) + (layered ? 25 : 0);
    // A label from 80 units above to 90 below the water line would collide with its text. It moves
    // to the middle of the layer's larger part above or below the water: for a layer from 4 to 0
    // with water at 1.5, the upper part is 2.5 thick and the label goes to 2.75.
    if (ty >= yr - 80 && ty <= yr + 90) {
      const double mid = rwl - bottom < top - rwl ? (top + rwl) / 2 : (bottom + rwl) / 2;
      ty = y0 - map_to(0, mid, y_min, scale) + 25;
    }
    label_text(out, kAcrossLayer, xb - 900, ty, 50, 50, 0, 2,
               CFormat("     γ=%6.2f,γ'=%6.2f,φ=%6.2fﾟ", wet, sub, phi));
  };
  // the layer boundaries are dashed lines, broken about the texts over them
  auto boundary = [&](double level) {
    // Breaking is switched on for this one line and off again, so that the lines drawn afterwards
    // stay whole.
    out.Breakable(true);
    out.Line(wall_face(f, level), f.Y(level), xb, f.Y(level), 1, 2);
    out.Breakable(false);
  };

  if (!layered) {
    const EngineConditions& c = eng.cond;
    label(k.ep_y[0], k.ep_y[n - 1], c.backfill_wet, c.backfill_sub, c.backfill_phi);
    boundary(k.ep_y[n - 1]);
  } else {
    // Layers of equal soil make one group: one boundary below it and one label.
    bool open = false;
    double top = 0.0, phi = 0.0, wet = 0.0, sub = 0.0;
    // Of points at equal level the last one counts, as it carries the soil below. Take levels 3,
    // 1, 1, -2 with soils A, A, B, B: 3 opens a group, the first 1 is skipped, the second draws a
    // boundary and labels A from 3 to 1, and -2 closes B. The last point always draws a boundary,
    // but a label only if a group is open.
    for (int j = 0; j < n; ++j) {
      const bool closing = j == n - 1;
      if (!closing && std::fabs(k.ep_y[j] - k.ep_y[j + 1]) < 0.0001) continue;
      if (!closing && !open) {
        open = true;
      } else if (!closing && std::fabs(k.soil_phi[j] - phi) < 0.0001 &&
                 std::fabs(k.soil_wet[j] - wet) < 0.0001 &&
                 std::fabs(k.soil_submerged[j] - sub) < 0.0001) {
        continue;
      } else {
        boundary(k.ep_y[j]);
        if (open) label(top, k.ep_y[j], wet, sub, phi);
        open = !closing;
      }
      top = k.ep_y[j];
      phi = k.soil_phi[j];
      wet = k.soil_wet[j];
      sub = k.soil_submerged[j];
    }
  }

  if (eng.cond.embankment_mode != 1) return 0;
  const EmbankmentShape& e = eng.embankment;
  const int points = std::clamp(e.emb_count, 0, kEmbankmentPoints);
  const int layers = std::clamp(e.emb_layer_count, 0, kEmbankmentLayers);
  for (int m = 0; m < layers; ++m) {
    const double lower = e.emb_top[m];
    const int y = f.Y(lower);
    // INT_MIN means no start found yet. The line begins at an outline point on this level,
    // searched from the last point backward, else where an outline segment crosses the level
    // between x = -100 and 100, else 300 units left of the right edge.
    int start = INT_MIN;
    for (int i = points - 1; i >= 0 && start == INT_MIN; --i)
      if (std::fabs(e.emb_y[i] - lower) < 0.0001) start = f.X(e.emb_x[i]);
    for (int i = 0; i + 1 < points && start == INT_MIN; ++i) {
      double xo = 0.0, yo = 0.0;
      if (seg_cross(e.emb_x[i], e.emb_y[i], e.emb_x[i + 1], e.emb_y[i + 1], -100.0, lower, 100.0,
                    lower, xo, yo) == 0)
        start = f.X(xo);
    }
    if (start == INT_MIN) start = xb - 300;
    out.Breakable(true);
    out.Line(start, y, xb, y, 1, 2);
    out.Breakable(false);
    label_text(out, kAlongLevelLine, xb - 250, y - 10, 50, 50, 0, 2, CFormat("%+8.3f", lower));
    // The text goes between this level and the next one down; the last layer reaches to the ground
    // surface at the wall.
    const int y_next = m + 1 < layers ? f.Y(e.emb_top[m + 1]) : f.Y(k.ep_y[0]);
    label_text(out, kAcrossLayer, xb - 450, (y + y_next) / 2 - 25, 50, 50, 0, 2,
               CFormat("γ=%5.2f,γ'=%5.2f", e.emb_gamma[m], e.emb_gamma_sub[m]));
  }
  return 0;
}

int kento_anchor(DrawingWriter& out, int x0, int y0, double scale, double x_min, double y_min) {
  if (!anchor_drawable()) return 0;
  const KentoFrame f{x0, y0, x_min, y_min, scale};
  const AnchorConditions& a = eng.anchor;
  const double theta = a.anchor_angle;
  const int hx = f.X(a.anchor_x), hy = f.Y(a.anchor_y);
  // The line is drawn to 1 m below y_min. An anchor at (0, 3) inclined 45 degrees with y_min = -2
  // ends at level -3, and so at x = 6.
  const double ye = y_min - 1.0;
  const int ex = f.X((a.anchor_y - ye) / anchor_tangent() + a.anchor_x), ey = f.Y(ye);
  out.Line(hx, hy, ex, ey, 0, 4);
  out.Circle(hx, hy, 12, 2);
  const int angle = 360 - int(std::trunc(theta));
  const int mx = (hx + ex) / 2, my = (hy + ey) / 2;
  out.Text(mx + 3, my - 3, 60, 60, angle, 2, "グラウンドアンカー");
  // The anchor's name is set 65 units off the middle of the line, at right angles to it and on its
  // lower side. For 45 degrees the direction is 225 degrees, which moves it 45 units left and 45
  // down.
  const double phi = (270.0 - theta) * kPi / 180.0;
  out.Text(mx + int(std::trunc(65 * std::cos(phi))), my - int(std::trunc(65 * std::sin(phi))), 60,
           60, angle, 2, CFormat("[%s]", drawn_anchor().name.c_str()));
  return 0;
}

// Finds one range and scale for the whole set, then writes a drawing for each case that is on. The
// shared scale keeps the cases comparable.
int skjkn_pza() {
  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(engine_settings.page_no[1], "SKJKN", ".PZA"),
                            "入力条件"))
    return 0;
  const DrawingExtents e = drawing_extents(0);
  double x_min = e.x_min, x_max = e.x_max, y_min = e.y_min, y_max = e.y_max;
  const double x_max0 = x_max;
  surcharge_extents(x_min, x_max, y_min, y_max);
  const bool anchor = drawn_anchor().needed;
  if (anchor && anchor_drawable()) {
    // The range must hold the anchor where it reaches y_min, plus 1 m. At 45 degrees that metre is
    // just what the line needs to run on to 1 m below y_min.
    const double x_end = (eng.anchor.anchor_y - y_min) / anchor_tangent() + eng.anchor.anchor_x;
    if (x_end + 1 > x_max) x_max = x_end + 1;
  }
  double scale = 0.0;
  // Only growth to the right matters here, whether from the loads or from the anchor. The wide box
  // ends at 1000 + 2350 = 3350, left of the point list at 3525. A scale of zero leaves x_max
  // alone, as dividing by it would make no sense.
  if (std::fabs(x_max - x_max0) >= 0.0001) {
    // the range grew to the right: the wide box
    scale = drawing_scale(2350, 1800, x_max - x_min, y_max - y_min);
    if (scale > 0.0) x_max = x_min + 2350 / scale;
  } else {
    // 900 units of ground right of the wall
    scale = drawing_scale(1500, 1800, x_max - x_min, y_max - y_min);
    if (scale > 0.0) x_max += 900 / scale;
  }

  // The load height scale is fetched once for all cases; if it stays 0, no loads are drawn.
  double h = 0.0;
  surcharge_draw_scale(h);
  const int last = point_count() - 1;
  for (int k = 0; k < kCases; ++k) {
    const int t = eng.cond.heading_order == 0 ? k / 4 : k % 4;
    const int s = eng.cond.heading_order == 0 ? k % 4 : k / 4;
    if (eng.cases.case_on[t][s] != 1) continue;
    const int c = t * 4 + s;
    // The sheet has at least 30 lines and grows when the level marks reach lower. At 30 lines the
    // border ends at 100 * 30 - 10 = 2990.
    const int lines = std::max(
        30, lines_holding(level_mark_bottom(2600, scale, y_min, -1, 0, 0.0, 1, -(t + 1))));
    out.Begin(CFormat("KENTO%02d.PZK", c), 46, lines);
    kento_frame(out, t, s, 100 * lines - 10);
    draw_level_mark(out, 800, 2600, scale, y_min, -1, 0, 0.0, 1, -(t + 1));
    if (eng.cond.hatching_sw == 1) draw_hatch(out, 1000, 2600, scale, x_min, y_min, 0);
    draw_section(out, 1000, 2600, scale, x_min, y_min, 1, 0);
    if (anchor) kento_anchor(out, 1000, 2600, scale, x_min, y_min);
    kento_point_list(out, 1000, 2600, scale, x_min, y_min);
    kento_ground_lines(last, out, 1000, 2600, x_min, y_min, x_max, scale, t);
    if (h != 0.0)
      draw_surcharge_loads(last, out, earth_cases[c].ground_line, 1000, 2600, x_min, y_min, scale,
                           h, s);
    out.End();
  }
  out.EndCollection();
  out.Close();
  return 0;
}

}  // namespace engine
