// The residual water drawings: per tide level and reported factor set the pressure
// diagram right of the section, with piece numbers, intensity labels and heights.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/residual_water.h"
#include "engine_reports/drawing_primitives.h"
#include "engine_reports/water_reports.h"
#include "platform/cp932.h"

namespace engine {

using plat::CFormat;

namespace {

// Any state other than 0 is drawn, which is wider than the page's own test for state 1.
bool set_drawn(const ResidualWaterTide& tide, int j) { return j == 0 || tide.factor_state[j] != 0; }

}  // namespace

// Ranges over all profiles of the tides in use, so that the drawings share one scale. p_min starts
// at 0 to keep zero pressure in range. With no segment at all p_max stays -999 and the levels stay
// at 999 and -999; zansui_pza absorbs this with its own max and min.
void residual_extents(double& p_min, double& p_max, double& level_min, double& level_max) {
  p_max = -999.0;
  p_min = 0.0;
  level_max = -999.0;
  level_min = 999.0;
  for (int t = 0; t < 4; ++t) {
    if (tide_any[t] != 1) continue;
    for (const ResidualPressureProfile& pr : residual_water_tides[t].profile) {
      for (int k = 0; k < std::min(pr.count, kResidualSegments); ++k) {
        p_max = std::max({p_max, pr.p_top[k], pr.p_bottom[k]});
        p_min = std::min({p_min, pr.p_top[k], pr.p_bottom[k]});
        level_max = std::max({level_max, pr.level_top[k], pr.level_bottom[k]});
        level_min = std::min({level_min, pr.level_top[k], pr.level_bottom[k]});
      }
    }
  }
}

// Draws one profile from the top segment down: outline, piece numbers, intensity labels and
// heights, then the unreduced shape where a force reduction applies. The segments must be in
// downward order, as the label spacing and the base line rely on it.
void residual_diagram(DrawingWriter& out, const ResidualPressureProfile& pr, int x0, int y0,
                      double p_scale, double scale, double p_min, double p_max, double bottom,
                      double) {
  const int n = std::min(pr.count, kResidualSegments);
  if (n <= 0) return;
  // x0 stands for p_min, not for zero pressure. Y subtracts because drawing y grows downwards: a
  // level 5.0 m above bottom at scale 160 lies at y0 - 800.
  auto X = [&](double p) { return x0 + static_cast<int>((p - p_min) * p_scale); };
  auto Y = [&](double z) { return y0 - static_cast<int>((z - bottom) * scale); };
  const bool hatch = eng.cond.hatching_sw == 1;
  // The labels share one column, 50 units right of the largest pressure of all drawings.
  const int xr = x0 + static_cast<int>((p_max - p_min) * p_scale) + 50;
  // The start value of label_y is far above the drawing, so the first label is never pushed down.
  int number = 0, label_y = -100000;
  LayerTextPlace height;  // the previous height text
  auto label = [&](int lead_x, int y, double p) {
    // Keeps the labels at least 80 apart: after one at 500, a level at 530 gets its text at 580,
    // joined by a slanted leader.
    const int w = y - label_y < 80 ? label_y + 80 : y;
    out.Line(lead_x, y, xr, y, 0, 1);
    out.Line(xr, y, xr + 25, w, 0, 1);
    out.Line(xr + 25, w, xr + 375, w, 0, 1);
    out.Text(xr + 50, w - 10, 50, 50, 0, 2, CFormat("%7.3f kN/m\\U2", p));
    label_y = w;
  };
  auto put_number = [&](int cx, int cy) {
    // The number rises with each call, so the order of the calls is the numbering. The offsets
    // centre the text on the point, by 10 units per CP932 byte.
    const std::string s = CFormat("%d", ++number);
    label_text(out, kNumberSearch, cx - 10 * plat::Cp932Length(s), cy + 20, 40, 40, 0, 2, s);
  };
  for (int k = 0; k < n; ++k) {
    const int yt = Y(pr.level_top[k]), yb = Y(pr.level_bottom[k]);
    const int xt = X(pr.p_top[k]), xb = X(pr.p_bottom[k]);
    // A segment with a negative point is drawn in outline only, with no hatching or number.
    const bool with_point = pr.point[k] >= 0;
    if (with_point && hatch) {
      const HatchColour& c = hatch_colours[5];
      out.Polygon(1, 3, kColourBlack, 1, colour_field(c.r, c.g, c.b), 1,
                  {{x0, yt}, {xt, yt}, {xb, yb}, {x0, yb}});
    }
    out.Line(x0, yt, xt, yt, 0, 1);
    out.Line(xt, yt, xb, yb, 0, 1);
    out.Line(xb, yb, x0, yb, 0, 1);
    if (with_point) {
      const bool trapezoid = std::fabs(pr.p_top[k] - pr.p_bottom[k]) >= 0.0001;
      // The dashed diagonal splits a trapezoid into two triangles, each numbered at its centroid,
      // the mean of its corners. With x0 1000, xt 1060 and xb 1090 the numbers sit at x 1020 and
      // 1050. A top pressure of zero leaves only the lower triangle, and equal pressures make a
      // rectangle with one number.
      if (std::fabs(pr.p_bottom[k]) > 0.0001 && trapezoid) out.Line(xt, yt, x0, yb, 1, 1);
      if (trapezoid) {
        if (pr.p_top[k] >= 0.00001) put_number((x0 + xt + x0) / 3, (yt + yt + yb) / 3);
        put_number((xt + xb + x0) / 3, (yt + yb + yb) / 3);
      } else {
        put_number((x0 + xt) / 2, (yt + yb) / 2);
      }
    }
    // Only the first segment labels its top; below that each segment labels its bottom, so a
    // shared level is not labelled twice.
    if (k == 0 && pr.p_top[k] > 0.0001) label(xt + 25, yt, pr.p_top[k]);
    label(xb + 25, yb, pr.p_bottom[k]);
    draw_layer_height(out, x0, yt, yb, pr.level_top[k] - pr.level_bottom[k], height);
    if (k == 0) out.Line(x0 - 12, yt, x0 - 75, yt, 0, 1);
    out.Line(x0 - 12, yb, x0 - 75, yb, 0, 1);
  }
  out.Line(x0, Y(pr.level_top[0]), x0, Y(pr.level_bottom[n - 1]), 0, 1);
  if (eng.force_reduction[1].fr_on != 1) return;
  for (int k = 0; k < n; ++k) {
    // Layers the reduction leaves unchanged are skipped, as their unreduced outline would fall on
    // the one already drawn.
    if (std::fabs(pr.p_top[k] - pr.p_top_unreduced[k]) < 0.0001 &&
        std::fabs(pr.p_bottom[k] - pr.p_bottom_unreduced[k]) < 0.0001)
      continue;
    const int yt = Y(pr.level_top[k]), yb = Y(pr.level_bottom[k]);
    draw_unreduced_layer(out, x0, yt, yb, X(pr.p_top_unreduced[k]), X(pr.p_bottom_unreduced[k]));
  }
}

// Scale and origin are worked out once for all tides and sets, so the drawings can be compared
// with each other; then each drawn set gets a record of its own.
int zansui_pza() {
  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(engine_settings.page_no[4], "ZANSUI", ".PZA"),
                            "残留水圧の算定"))
    return 0;
  const DrawingExtents ext = drawing_extents(0);
  double p_min = 0.0, p_max = 0.0, lmin = 0.0, lmax = 0.0;
  residual_extents(p_min, p_max, lmin, lmax);
  // The height takes in both the section and the pressure levels, since either may reach further.
  const double top = std::max(ext.y_max, lmax), bottom = std::min(lmin, ext.y_min);
  const double s = drawing_scale(1600, 1600, ext.x_max - ext.x_min, top - bottom);
  // 10 kN/m² is drawn as long as 1 m of height.
  const double p_scale = s / 10.0;
  // The 200 units are the margin above the top level. A height of 10 m at scale 160 gives y0 =
  // 1800 and (1800 + 200) / 100 = 20 lines.
  const int y0 = static_cast<int>((top - bottom) * s) + 200;
  const int height = (y0 + 200) / 100;
  // The section is drawn from 900, so this leaves 400 units between it and the diagram.
  const int x0 = static_cast<int>((ext.x_max - ext.x_min) * s) + 1300;
  for (int t = 0; t < 4; ++t) {
    if (tide_any[t] != 1) continue;
    const ResidualWaterTide& tide = residual_water_tides[t];
    for (int j = 0; j < kFactorSets; ++j) {
      if (!set_drawn(tide, j)) continue;
      // Set 0 keeps code 0 and the others move up by one, so set 5 becomes 6 and code 1 is not
      // used here.
      const int code = j == 0 ? 0 : j + 1;
      const double rwl = tide.level[j].design_rwl;
      // The record grows when the level mark reaches below the usual height.
      out.Begin(CFormat("ZSU%1d%02d.PZK", t, j), 46,
                std::max(height, lines_holding(level_mark_bottom(y0, s, bottom, -1, code, rwl, 0, t))));
      residual_diagram(out, tide.profile[j], x0, y0, p_scale, s, p_min, std::max(p_max, p_min),
                       bottom, top);
      if (eng.cond.hatching_sw == 1) draw_hatch(out, 900, y0, s, ext.x_min, bottom, 0);
      draw_section(out, 900, y0, s, ext.x_min, bottom, 0, 0);
      draw_level_mark(out, 800, y0, s, bottom, -1, code, rwl, 0, t);
      out.End();
    }
  }
  out.Close();
  return 0;
}

void add_water_reports(EnginePhases& phases) {
  // The key is the name by which the run finds a report; the wrappers drop the int argument, which
  // these reports do not use.
  phases.reports["residual_water_csv"] = [](int) { return residual_water_csv(); };
  phases.reports["zansui_pdt"] = [](int) { return zansui_pdt(); };
  phases.reports["dosui_pdt"] = [](int) { return dosui_pdt(); };
  phases.reports["dynamic_water_csv"] = [](int) { return dynamic_water_csv(); };
  phases.reports["wave_csv"] = [](int) { return wave_csv(); };
  phases.reports["haatsu_pdt"] = [](int) { return haatsu_pdt(); };
}

}  // namespace engine
