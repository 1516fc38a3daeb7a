// The drawings of the earth-pressure page: per case and check point the cross-section with
// the level marks beside the diagram of the intensities of every layer, its triangle
// numbers, intensity labels and layer thicknesses.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/page_writer.h"
#include "engine_control/settings.h"
#include "engine_reports/drawing_primitives.h"
#include "engine_reports/earth_reports.h"
#include "platform/cp932.h"
#include "body_report_text.h"

namespace engine {

namespace {

using body_text::point_count;
using plat::CFormat;
using plat::Cp932Length;

// Differences below 0.0001 count as equal, so rounding noise neither adds a second label at a
// layer boundary nor triggers the unreduced outline.
bool differs(double a, double b) { return std::fabs(a - b) >= 0.0001; }

// The one frame rule of the diagram: levels down from the base line, intensities right of x0.
struct DiagramFrame {
  int x0, base_y;
  double sp, s, level_min;
  // Page y grows downwards: level_min lands on base_y and higher levels get smaller y. With base_y
  // 1900, s 100 and level_min -4, level -1.5 gives 1900 - 250 = 1650.
  int y(double level) const { return base_y - int((level - level_min) * s); }
  int x(double p) const { return x0 + int(p * sp); }
};

std::string point_title(int p) {
  return CFormat("%s < %+7.3fm 面 >", body_text::point_name(p).c_str(), eng.check_point[p].pos_y);
}

std::string intensity_text(double p) { return CFormat("%7.3f kN/m\\U2", p); }

}  // namespace

// Scans the present layers of the enabled cases only. If there are none, the start values ±999
// come back, and the caller must cope with them; zero is always 0.
void doatsu_extents(double& zero, double& p_max, double& level_min, double& level_max) {
  zero = 0.0;
  p_max = -999.0;
  level_min = 999.0;
  level_max = -999.0;
  for (int c = 0; c < kCases; ++c) {
    // The flat case index splits into row c / 4 and column c % 4, so case 5 is case_on[1][1].
    if (eng.cases.case_on[c / 4][c % 4] != 1) continue;
    for (int p = 0; p < point_count(); ++p) {
      const EarthPressurePoint& e = earth_cases[c].points[p];
      for (int j = 0; j < layer_count(e); ++j) {
        if (!layer_present(e, j)) continue;
        for (int k = 0; k < 2; ++k) {
          p_max = std::max(p_max, e.p[j][k]);
          level_min = std::min(level_min, e.level[j][k]);
          level_max = std::max(level_max, e.level[j][k]);
        }
      }
    }
  }
}

// The two unnamed arguments are ignored. level_min must be the same bottom level that the section
// is drawn with, or the layers no longer line up with it.
void draw_earth_diagram(DrawingWriter& out, int point, int x0, int base_y, double sp, double s,
                        double, double p_max, double level_min, double,
                        const EarthPressureCase& rec) {
  const EarthPressurePoint& e = rec.points[point];
  const DiagramFrame f{x0, base_y, sp, s, level_min};
  const int layers = layer_count(e);
  int first = -1, last = -1;
  for (int j = 0; j < layers; ++j)
    if (layer_present(e, j)) {
      if (first < 0) first = j;
      last = j;
    }
  if (first < 0) return;
  // The label column depends on the p_max of all cases, not of this one, so it stays at the same x
  // in every picture.
  const int xl = x0 + int(p_max * sp) + 75;
  const bool hatch = eng.cond.hatching_sw == 1;
  out.Line(x0, f.y(e.y[e.n_points - 1]), x0, f.y(e.level[first][0]), 0, 1);
  out.Line(x0, f.y(e.level[first][0]), f.x(e.p[first][0]), f.y(e.level[first][0]), 0, 1);

  int number = 0;
  int label_y = 0;                     // y of the last intensity label
  LayerTextPlace thick;                // the previous thickness text
  for (int j = first; j <= last; ++j) {
    if (!layer_present(e, j)) continue;
    const int yt = f.y(e.level[j][0]), yb = f.y(e.level[j][1]);
    const int xt = f.x(e.p[j][0]), xb = f.x(e.p[j][1]);
    if (hatch) {
      const HatchColour& c = hatch_colours[4];
      out.Polygon(1, 3, kColourBlack, 1, colour_field(c.r, c.g, c.b), 1,
                  {{x0, yt}, {xt, yt}, {xb, yb}, {x0, yb}});
    }
    out.Line(x0, yt, xt, yt, 1, 1);
    out.Line(xt, yt, xb, yb, 1, 1);
    out.Line(xb, yb, x0, yb, 1, 1);
    // The diagonal splits the trapezoid into the two triangles that are numbered below.
    out.Line(x0, yb, xt, yt, 1, 1);

    // A triangle with zero intensity has no area and takes no number. Intensities 0 to 12, then 12
    // to 20, give number 1 in the first layer and 2 and 3 in the second.
    if (e.p[j][0] != 0.0) {
      const std::string n = CFormat("%d", ++number);
      // The number sits near the centroid, the mean of the three corners, moved left by 10 per
      // byte of text.
      label_text(out, kNumberSearch, (x0 + xt + x0) / 3 - 10 * Cp932Length(n),
                 (2 * yt + yb) / 3 + 20, 40, 40, 0, 2, n);
    }
    if (e.p[j][1] != 0.0) {
      const std::string n = CFormat("%d", ++number);
      label_text(out, kNumberSearch, (xt + xb + x0) / 3 - 10 * Cp932Length(n),
                 (yt + 2 * yb) / 3 + 20, 40, 40, 0, 2, n);
    }

    if (j == first) {
      out.Line(xt + 50, yt, xl, yt, 0, 1);
      out.Line(xl, yt, xl + 25, yt, 0, 1);
      out.Line(xl + 25, yt, xl + 375, yt, 0, 1);
      out.Text(xl + 50, yt - 10, 50, 50, 0, 2, intensity_text(e.p[j][0]));
      label_y = yt;
    } else if (differs(e.p[j][0], e.p[j - 1][1])) {
      // Only a jump in intensity at the boundary gets a label for the layer top; otherwise the
      // bottom label of the layer above serves both.
      label_y += 60;
      out.Text(xl + 50, label_y, 50, 50, 0, 2, intensity_text(e.p[j][0]));
    }
    // The leader starts right of the wider of this layer's bottom and the next layer's top, so it
    // does not run through the step.
    int lead_x = xb + 50;
    if (j != last && j + 1 < layers && f.x(e.p[j + 1][0]) + 50 > lead_x)
      lead_x = f.x(e.p[j + 1][0]) + 50;
    // Labels keep at least 80 between them: with label_y 400, a boundary at 450 is labelled at
    // 480, one at 520 stays there. The short slanted line joins boundary and label.
    const int w = yb - label_y < 80 ? label_y + 80 : yb;
    out.Line(lead_x, yb, xl, yb, 0, 1);
    out.Line(xl, yb, xl + 25, w, 0, 1);
    out.Line(xl + 25, w, xl + 375, w, 0, 1);
    out.Text(xl + 50, w - 10, 50, 50, 0, 2, intensity_text(e.p[j][1]));
    label_y = w;

    draw_layer_height(out, x0, yt, yb, e.thick[j], thick);
    out.Line(x0 - 5, yt, j == first ? x0 - 210 : x0 - 115, yt, 0, 1);
    if (j == last) out.Line(x0 - 5, yb, x0 - 210, yb, 0, 1);
  }

  // The unreduced outlines come in a second pass, after all layers, so no later hatch polygon
  // covers them.
  if (eng.force_reduction[0].fr_on != 1) return;
  for (int j = first; j <= last; ++j) {
    if (!layer_present(e, j)) continue;
    if (!differs(e.p[j][0], e.p_unreduced[j][0]) && !differs(e.p[j][1], e.p_unreduced[j][1]))
      continue;
    const int yt = f.y(e.level[j][0]), yb = f.y(e.level[j][1]);
    draw_unreduced_layer(out, x0, yt, yb, f.x(e.p_unreduced[j][0]), f.x(e.p_unreduced[j][1]));
  }
}

int doatsu_pza() {
  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(engine_settings.page_no[3], "DOATSU", ".PZA"),
                            "土圧の算定"))
    return 0;
  const DrawingExtents ext = drawing_extents(0);
  double zero = 0.0, p_max = 0.0, lmin = 0.0, lmax = 0.0;
  doatsu_extents(zero, p_max, lmin, lmax);
  const double ybot = std::min(ext.y_min, lmin), ytop = std::max(ext.y_max, lmax);
  const double s = drawing_scale(1600, 1600, ext.x_max - ext.x_min, ytop - ybot);
  // The largest intensity spans 500 units: p_max 50 gives 10 units per kN/m2. The test also
  // catches the -999 of an empty scan.
  const double sp = p_max > 0.0 ? 500.0 / p_max : 0.0;  // no intensity: no scaled part
  // The 0.0001 keeps truncation from losing a unit; the 300 leaves room above the highest level
  // for frame and title.
  const int base_y = int((ytop - ybot + 0.0001) * s) + 300;
  const int n = (base_y + 200) / 100;
  const int x0 = int((ext.x_max - ext.x_min) * s) + 1200;
  for (int c = 0; c < kCases; ++c) {
    const int t = c / 4;
    if (eng.cases.case_on[t][c % 4] != 1) continue;
    for (int p = 0; p < point_count(); ++p) {
      // A line is 100 units high. The picture grows beyond n when the level marks of this point
      // reach lower.
      const int lines =
          std::max(n, lines_holding(level_mark_bottom(base_y, s, ybot, p, 0, 0.0, 0, t)));
      const int bottom = 100 * lines - 10;
      out.Begin(CFormat("DZU%02d%02d.PZK", c, p), 46, lines);
      draw_earth_diagram(out, p, x0, base_y, sp, s, zero, std::max(p_max, 0.0), ybot, ytop,
                         earth_cases[c]);
      if (eng.cond.hatching_sw == 1) draw_hatch(out, 900, base_y, s, ext.x_min, ybot, 0);
      draw_section(out, 900, base_y, s, ext.x_min, ybot, 1, 0);
      draw_level_mark(out, 800, base_y, s, ybot, p, 0, 0.0, 0, t);
      out.Line(10, 100, 4100, 100, 0, 3);
      out.Line(4100, 100, 4100, bottom, 0, 3);
      out.Line(4100, bottom, 10, bottom, 0, 3);
      out.Line(10, bottom, 10, 100, 0, 3);
      out.Text(50, 100, 70, 70, 0, 2, point_title(p));
      out.End();
    }
  }
  out.Close();
  return 0;
}

}  // namespace engine
