// The wave-pressure diagram of one profile beside the wall line, shared by the backwash
// and tsunami drawings, and the extents of the backwash profiles and uplift.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/backwash.h"
#include "engine_reports/drawing_primitives.h"
#include "engine_reports/water_reports.h"
#include "platform/cp932.h"

namespace engine {

using plat::CFormat;

// Draws the wave pressure and uplift of the backwash as one .PZK drawing per tide. haatsu_pza
// first takes the extremes over all tides it will draw, so that one pressure scale, one length
// scale and one sheet height serve every drawing, and then draws tide by tide. Both extent
// functions skip tides by the same case_on[t][2] test as the drawing loop, and the three must stay
// in step. With no tide on, the starting values come back (p_max -999, z_min 999), and
// haatsu_pza's max, min and range test absorb them.
void wave_profile_extents(double& p_min, double& p_max, double& z_min, double& z_max) {
  p_min = 0.0;
  p_max = -999.0;
  z_min = 999.0;
  z_max = -999.0;
  for (int t = 0; t < 4; ++t) {
    if (eng.cases.case_on[t][2] != 1) continue;
    const WaveProfile& pr = backwash_wave_tides[t][1].profile;
    for (int k = 0; k < std::min(pr.count, kWaveSegments); ++k) {
      p_min = std::min({p_min, pr.p_top[k], pr.p_bottom[k]});
      p_max = std::max({p_max, pr.p_top[k], pr.p_bottom[k]});
      z_min = std::min({z_min, pr.level_top[k], pr.level_bottom[k]});
      z_max = std::max({z_max, pr.level_top[k], pr.level_bottom[k]});
    }
  }
}

double max_uplift_intensity() {
  // Starting from zero means a negative intensity never wins, and zero also stands for "no tide
  // on"; haatsu_pza tests for it before dividing.
  double u = 0.0;
  for (int t = 0; t < 4; ++t) {
    if (eng.cases.case_on[t][2] != 1) continue;
    for (int i = 0; i < eng.check_points_in_use(); ++i)
      u = std::max(u, backwash_wave_tides[t][1].uplift[i].pu);
  }
  return u;
}

// The unnamed parameters are accepted but have no effect. Segments must come in order from top to
// bottom, since label spacing, jump detection and the closing wall line all compare with or rely
// on the previous segment.
void draw_wave_pressure(DrawingWriter& out, const WaveProfile& pr, double p_min, double,
                        double z_bottom, double, double p_scale, double scale, int x0, int height,
                        int, int direction) {
  const int n = std::min(pr.count, kWaveSegments);
  if (n <= 0) return;
  constexpr int kText = 50;
  // Pressure grows to the left, with p_min on the wall line x0. For p_min 0 and p_scale 20, a
  // pressure of 10 lands 200 units left of x0.
  auto X = [&](double p) { return x0 - static_cast<int>((p - p_min) * p_scale); };
  // Drawing y grows downward, so a higher level gives a smaller y and z_bottom lands on height.
  auto Y = [&](double z) { return height - static_cast<int>((z - z_bottom) * scale); };
  const bool hatch = eng.cond.hatching_sw == 1;
  const HatchColour& c = hatch_colours[7];
  // The far negative start keeps the first label from being taken as too close to a predecessor.
  int number = 0, label_y = -100000;
  int height_x = 0, height_bottom = -100000;  // the last segment-height text
  int label_x = x0;
  for (int k = 0; k < n; ++k) label_x = std::min({label_x, X(pr.p_top[k]), X(pr.p_bottom[k])});
  // The value texts (13 half-width characters) stand on the leader's last stroke, left of
  // the widest pressure and never left of the drawing's edge.
  label_x = std::max(label_x - 2 * kText, 7 * kText + 10);
  // Labels keep at least 1.6 * 50 = 80 units between them. After a label at 100, one wanted at 130
  // moves to 180 and its leader slants down to it; one wanted at 200 stays. label_y holds the
  // moved position, so a push carries on to the next label.
  auto label = [&](int xa, int y, double p) {
    const int w = y - label_y < 1.6 * kText ? label_y + static_cast<int>(1.6 * kText) : y;
    out.Line(xa - 10, y, label_x + 25, y, 0, 1);
    out.Line(label_x + 25, y, label_x, w, 0, 1);
    out.Line(label_x, w, label_x - 7 * kText, w, 0, 1);
    out.Text(label_x - 7 * kText, w - static_cast<int>(0.2 * kText), kText, kText, 0, 2,
             CFormat("%7.3f kN/m\\U2", p));
    label_y = w;
  };
  // A half-width character is kText / 2 wide, so shifting left by kText * size / 4 centres the
  // number: 25 units for "12". The counter advances only when a number is drawn.
  auto put_number = [&](int cx, int cy) {
    const std::string s = CFormat("%d", ++number);
    label_text(out, kNumberSearch, cx - kText * static_cast<int>(s.size()) / 4, cy + kText / 2,
               kText, kText, 0, 2, s);
  };
  for (int k = 0; k < n; ++k) {
    const int xa = X(pr.p_top[k]), ya = Y(pr.level_top[k]);
    const int xb = X(pr.p_bottom[k]), yb = Y(pr.level_bottom[k]);
    // A segment with a negative point still gets its outline, arrows and labels, but neither hatch
    // nor number, and so uses up no number.
    const bool with_point = pr.point[k] >= 0;
    if (with_point && hatch)
      out.Polygon(1, 3, kColourBlack, 1, colour_field(c.r, c.g, c.b), 1,
                  {{x0, ya}, {xa, ya}, {xb, yb}, {x0, yb}});
    out.Line(x0, ya, xa, ya, 0, 3);
    out.Line(xa, ya, xb, yb, 0, 3);
    out.Line(xb, yb, x0, yb, 0, 3);
    // Any direction other than 1 swaps the ends handed to draw_arrow_head, which turns the arrows
    // round.
    if (direction == 1) {
      draw_arrow_head(out, x0, ya, xa, ya, 2, 35, 12);
      draw_arrow_head(out, x0, yb, xb, yb, 2, 35, 12);
    } else {
      draw_arrow_head(out, xa, ya, x0, ya, 2, 35, 12);
      draw_arrow_head(out, xb, yb, x0, yb, 2, 35, 12);
    }
    if (with_point) {
      const bool top = pr.p_top[k] >= 0.00001;
      // Kind 3 is split by a diagonal into two triangles, each with its own number. With a top
      // pressure near zero the segment is already a single triangle, so the diagonal and the first
      // number drop out.
      if (pr.kind[k] == 3 && top) {
        if (pr.p_bottom[k] > pr.p_top[k])
          out.Line(xa, ya, x0, yb, 1, 3);
        else
          out.Line(x0, ya, xb, yb, 1, 3);
      }
      if (pr.kind[k] == 3) {
        if (top) put_number((x0 + xa + x0) / 3, (ya + ya + yb) / 3);
        put_number((xa + xb + x0) / 3, (ya + yb + yb) / 3);
      } else {
        put_number((x0 + xa) / 2, (ya + yb) / 2);
      }
    }
    // A top value is printed only for the first segment or where the pressure jumps. A bottom of
    // 12 followed by a top of 12 gives one label; followed by 8 it gives two at the same level,
    // which label() then spreads apart.
    if (k == 0 || std::fabs(pr.p_top[k] - pr.p_bottom[k - 1]) >= 0.0001) label(xa, ya, pr.p_top[k]);
    label(xb, yb, pr.p_bottom[k]);
    const int dx = x0 + static_cast<int>(2.5 * kText);
    const std::string h = CFormat("%1.3lf", pr.level_top[k] - pr.level_bottom[k]);
    // Each character takes 25 units, so "1.250" is 125 long; the centring and the overlap test
    // below both use this length.
    const int length = kText / 2 * static_cast<int>(h.size());
    // A height that meets its segment's lines slides along its dimension, then outward.
    out.BeginLabel(plat::ChainAlong(true, length / 2 + (yb - ya) / 2 + 30, 5, {0, 60, 120, 180}));
    // Under 100 units there is no room for a dimension with its arrows, so a plain line marks the
    // height.
    if (yb - ya >= 2 * kText)
      out.Dimension(dx, ya, dx, yb, 30, 20, 2);
    else
      out.Line(dx, ya, dx, yb, 0, 1);
    // The text is turned by 90 degrees and runs upward from ty. For ya 100, yb 400 and length 125,
    // ty is 400 - 87 = 313 and the text ends at 188, centred on the segment.
    const int ty = yb - ((yb - ya) - length) / 2;
    // a short segment's height would run into the one above: set it one column further out
    height_x = ty - length < height_bottom ? height_x + static_cast<int>(1.2 * kText)
                                           : dx + static_cast<int>(1.2 * kText);
    out.Text(height_x, ty, kText, kText, 90, 2, h);
    out.EndLabel();
    height_bottom = ty;
  }
  out.Line(x0, Y(pr.level_top[0]), x0, Y(pr.level_bottom[n - 1]), 0, 3);
  // What follows is only the outline before force reduction, so anything to be drawn in every case
  // belongs above this return.
  if (eng.force_reduction[3].fr_on != 1) return;
  for (int k = 0; k < n; ++k) {
    // Segments that the reduction left unchanged are skipped, as their second outline would lie on
    // the first.
    if (std::fabs(pr.p_top[k] - pr.p_top_unreduced[k]) < 0.0001 &&
        std::fabs(pr.p_bottom[k] - pr.p_bottom_unreduced[k]) < 0.0001)
      continue;
    const int ya = Y(pr.level_top[k]), yb = Y(pr.level_bottom[k]);
    const int ua = X(pr.p_top_unreduced[k]), ub = X(pr.p_bottom_unreduced[k]);
    out.Line(x0, ya, ua, ya, 1, 1);
    out.Line(ua, ya, ub, yb, 1, 1);
    out.Line(ub, yb, x0, yb, 1, 1);
  }
}

// Each check point's uplift is a triangle with the full intensity at the front toe, falling to
// nothing at the rear toe. It hangs below the base, since adding to y moves down.
void draw_uplift(DrawingWriter& out, const std::array<WaveUplift, kCheckPoints>& uplift, int x0,
                 int height, double x_min, double z_bottom, double scale, double u_scale) {
  auto X = [&](double x) { return x0 + static_cast<int>((x - x_min) * scale); };
  auto Y = [&](double z) { return height - static_cast<int>((z - z_bottom) * scale); };
  const HatchColour& c = hatch_colours[7];
  for (int i = 0; i < eng.check_points_in_use(); ++i) {
    const WaveUplift& u = uplift[i];
    if (u.pu <= 0.0001 || u.width <= 0.0001) continue;
    const UpliftToe& toe = eng.uplift_toes[i];
    const int fx = X(toe.front_x), fy = Y(toe.front_y);
    const int rx = X(toe.rear_x), ry = Y(toe.rear_y);
    // With u_scale = 300 / u_max the largest uplift is 300 units deep: for u_max 60 the scale is
    // 5, and an intensity of 30 gives 150.
    const int dy = fy + static_cast<int>(u_scale * u.pu);
    if (eng.cond.hatching_sw == 1)
      out.Polygon(1, 3, "0xFFFFFF", 1, colour_field(c.r, c.g, c.b), 1,
                  {{fx, fy}, {fx, dy}, {rx, ry}});
    out.Line(fx, fy, fx, dy, 0, 1);
    out.Line(fx, dy, rx, ry, 0, 1);
    out.Line(rx, ry, fx, fy, 0, 1);
    draw_arrow_head(out, fx, dy, fx, fy, 2, 35, 12);
    label_text(out, kNumberSearch, fx - 25, dy + 10, 50, 50, 90, 2,
               CFormat("%1.3f kN/m\\U2", u.pu));
  }
}

// A drawing file that cannot be opened also returns 0, so the result does not tell the caller
// whether anything was drawn.
int haatsu_pza() {
  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(engine_settings.page_no[5], "HAATSU", ".PZA"),
                            "波力の算定"))
    return 0;
  const DrawingExtents ext = drawing_extents(0);
  double p_min = 0.0, p_max = 0.0, z_min = 0.0, z_max = 0.0;
  wave_profile_extents(p_min, p_max, z_min, z_max);
  // The widest pressure range fills 500 units, so a range of 25 gives 20 units per kN/m². An empty
  // or negative range gives 0, which avoids the division.
  const double p_scale = p_max - p_min > 0.0001 ? 500.0 / (p_max - p_min) : 0.0;
  // The profile levels join the section's extents, so a wave acting above the structure still fits
  // on the sheet.
  const double z_top = std::max(ext.y_max, z_max), z_bottom = std::min(ext.y_min, z_min);
  const double scale = drawing_scale(1600, 2000, ext.x_max - ext.x_min, z_top - z_bottom);
  const double u_max = max_uplift_intensity();
  const double u_scale = u_max > 0.0 ? 300.0 / u_max : 0.0;  // no uplift: nothing drawn
  const int height = static_cast<int>((z_top - z_bottom) * scale) + 100;
  const int lines = std::max((height + 400) / 100,
                             lines_holding(level_scale_bottom(height, scale, z_bottom, -1, 1, 0, 0.0)));
  for (int t = 0; t < 4; ++t) {
    if (eng.cases.case_on[t][2] != 1) continue;
    const BackwashWaveTide& w = backwash_wave_tides[t][1];
    // The name follows the tide and not the count of drawings: tide 2 is HZU05.PZK even when tides
    // 0 and 1 are off.
    out.Begin(CFormat("HZU%02d.PZK", 2 * t + 1), 46, lines);
    // Without a wave only the pressure diagram drops out; section, uplift and level scale are
    // still drawn.
    if (w.conditions.has_wave == 1)
      draw_wave_pressure(out, w.profile, p_min, p_max, z_bottom, z_top, p_scale, scale, 1000,
                         height, t, 1);
    if (eng.cond.hatching_sw == 1) draw_hatch(out, 1400, height, scale, ext.x_min, z_bottom, 0);
    draw_section(out, 1400, height, scale, ext.x_min, z_bottom, 0, 0);
    draw_uplift(out, w.uplift, 1400, height, ext.x_min, z_bottom, scale, u_scale);
    // The section starts at x 1400, so 1550 plus its scaled width puts the level scale 150 units
    // right of its edge.
    draw_level_scale(out, static_cast<int>((ext.x_max - ext.x_min) * scale) + 1550, height, scale,
                     z_bottom, -1, 1, 0, 0.0);
    out.End();
  }
  out.Close();
  return 0;
}

}  // namespace engine
