// The dynamic water page: per tide level of the earthquake case the design seismic
// coefficients of the sets and Westergaard's pressure per check point, with its drawings.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/block_points.h"
#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/dynamic_water.h"
#include "engine_reports/body_reports.h"
#include "engine_reports/drawing_primitives.h"
#include "engine_reports/water_reports.h"
#include "platform/cp932.h"
#include "surcharge_report_text.h"
#include "water_reports_text.h"

namespace engine {

using plat::CFormat;

// The three flags come from factor_applied of sets 1, 2 and 4. An empty result makes dosui_pdt
// leave out the note about characteristic values.
std::string dosui_unit_factor_names(int sliding, int overturning, int bearing) {
  return checks_with_unit_factors(sliding, overturning, bearing);
}

// The index k is the set number minus one, so sets 1, 2 and 4 arrive from dosui_pdt as 0, 1 and 3.
// It indexes kKinds directly and must stay within 0 to 3.
void dosui_design_kh(PageWriter& page, const DynamicWaterSet& s, int k) {
  static const char* const kKinds[4] = {"滑動用", "転倒用", "平均値", "支持力用"};
  page.Line(CFormat("$M2 %s(%s)設計震度", kKinds[k], surcharge_text::situation_name(1).c_str()));
  page.Line("$1  2行.PFM");
  // Nothing is multiplied here: the factor, the characteristic coefficient and the design
  // coefficient are printed as the set carries them. Index 2, the mean value, takes the μ symbol
  // because its factor is a ratio of mean to characteristic value; the others take γ.
  page.Line(formula_format("00     k$Shd$Z = %s・k$Shk$Z = %4.2f×%1.3f = %1.3f",
                           k == 2 ? "μ$SRWL$Z/RWL$Sk$Z" : "γ$Skh$Z", s.factor, s.kh_characteristic,
                           s.kh));
}

// Prints one set in three steps: ground and depth, then the part above a submerged crown that is
// to be deducted, then the rows per check point. It calculates no pressures, so the set must be
// filled beforehand.
void dosui_set_table(PageWriter& page, const DynamicWaterSet& s) {
  page.Line("$0  VQZ_DS08.PFM");
  page.Line(CFormat("01  %7.3f  ", s.ground));
  page.Line(CFormat("02  %7.3f  ", s.depth));
  page.Line("$0  1行.PFM");
  const bool crown = s.crown_submerged == 1;
  if (crown) {
    page.Line("$R  5");
    page.Line("$0  1行.PFM");
    page.Line("00   静水面から天端までの動水圧(控除部分)");
    page.Line("$0  VQZ_DS03.PFM");
    page.Line("$0  VQZ_DS04.PFM");
    page.Line(CFormat("02  %6.3f", s.crown_depth));
    page.Line(CFormat("03  %7.3f", s.crown_intensity));
    // The crown force is held as a positive amount and negated only for printing, so that it reads
    // as a deduction. The same holds for the deduction rows per check point further down.
    page.Line(CFormat("04  %7.3f", -s.crown_force));
    page.Line(CFormat("05  %7.3f", s.crown_force_depth));
    page.Line("$0  1行.PFM");
  }
  const int n = water_text::points();
  // The count given with $R has to follow the same conditions as the loop that writes the rows. It
  // starts at 3 and adds one total row per point, plus one detail row if a force acts, or two if
  // the crown is submerged. Two points with a submerged crown and a force on just one of them give
  // 3 + (1 + 2) + 1 = 7.
  int rows = 3;
  for (int i = 0; i < n; ++i) rows += 1 + (s.net_force[i] > 0.0001 ? (crown ? 2 : 1) : 0);
  page.Line(CFormat("$R  %d", rows));
  page.Line("$0  1行.PFM");
  const ForceReductionRow& fr = eng.force_reduction[2];
  page.Line("00   検討点毎の動水圧 " +
            (fr.fr_on == 1 ? CFormat("(低減係数 %1.4f  低減範囲 %1.3fm～%1.3fm)", fr.fr_factor,
                                     fr.fr_top, fr.fr_bottom)
                           : std::string()));
  page.Line("$0  VQZ_DS05.PFM");
  for (int i = 0; i < n; ++i) {
    // A point whose net force does not exceed 0.0001 gets no detail rows, only its total row. The
    // limit must stay equal to the one in the row count above.
    if (s.net_force[i] > 0.0001) {
      page.Line("$0  VQZ_DS06.PFM");
      // Without a depth, the plane depth, intensity, force depth and arm are left off and just the
      // force and moment are printed.
      if (s.has_depth == 1) {
        page.Line(CFormat("02  %6.3f", s.plane_depth[i]));
        page.Line(CFormat("03  %7.3f", s.intensity[i]));
        page.Line(CFormat("04  %7.3f", s.force[i]));
        page.Line(CFormat("05  %7.3f", s.force_depth[i]));
        page.Line(CFormat("06  %7.3f", s.arm[i]));
        page.Line(CFormat("07  %8.3f", s.moment[i]));
      } else {
        page.Line(CFormat("04  %7.3f", s.force[i]));
        page.Line(CFormat("07  %8.3f", s.moment[i]));
      }
      if (crown) {
        page.Line("$0  VQZ_DS06.PFM");
        page.Line("01     控除");
        page.Line(CFormat("04  %7.3f", -s.crown_force));
        page.Line(CFormat("06  %7.3f", s.crown_arm[i]));
        page.Line(CFormat("07  %8.3f", -s.crown_moment[i]));
      }
    }
    // The total row stands outside the force test, so a point without pressure still appears in
    // the table with its net values.
    page.Line("$0  VQZ_DS07.PFM");
    page.Line(CFormat("01   %s(%+7.3fm)", surcharge_text::point_name(i).c_str(),
                      eng.check_point[i].pos_y));
    page.Line(CFormat("04  %7.3f", s.net_force[i]));
    page.Line(CFormat("07  %8.3f", s.net_moment[i]));
  }
}

// Supplies the common pressure scale of the drawings, which makes diagrams of different tides and
// sets comparable by eye. Tides whose state is not 1 are passed over, and with none left the
// result is 0.0, a value dosui_pza has to catch before dividing.
double max_dynamic_intensity() {
  double p = 0.0;
  for (const DynamicWaterTide& tide : dynamic_water_tides) {
    if (tide.state != 1) continue;
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < water_text::points(); ++i) p = std::max(p, tide.set[j].intensity[i]);
  }
  return p;
}

// Draws the pressure diagram to the left of the wall line x0. The curve is evaluated afresh from
// Westergaard's formula at many levels instead of joining the stored values of the check points,
// which would be too few for a smooth line.
void draw_dynamic_water(DrawingWriter& out, const DynamicWaterSet& s, int x0, int height,
                        double y_min, double p_scale, double scale) {
  const int n = water_text::points();
  // The point count has to be tested before the last check level is read with n - 1. A p_scale of
  // 0 is what dosui_pza passes when no intensity was found.
  if (n <= 0 || s.has_depth != 1 || p_scale <= 0.0) return;
  // Levels grow upwards while drawing positions grow downwards, hence the subtraction from height.
  auto Y = [&](double z) { return height - static_cast<int>((z - y_min) * scale); };
  // With a submerged crown the diagram begins at the crown, below the water surface. Its top edge
  // then has a width, since the depth is still measured from the water level.
  const double top = s.crown_submerged == 1 ? s.crown : s.water_level;
  const double bottom = s.check_level[n - 1];
  if (top - bottom < 0.0001) return;
  const ForceReductionRow& fr = eng.force_reduction[2];
  auto intensity = [&](double z, bool reduced) {
    // The clamp keeps a level at or above the water surface from giving a negative depth, which
    // has no place under the square root of Westergaard's formula.
    const double y = std::max(0.0, s.water_level - z);
    double p = westergaard_intensity(s.kh, s.water_unit_weight, s.depth, y);
    // Both limits of the reduction range belong to it, and the label test below uses the same
    // comparison, so a label at a limit shows the reduced value.
    if (reduced && fr.fr_on == 1 && z <= fr.fr_top && z >= fr.fr_bottom) p *= fr.fr_factor;
    return p;
  };
  auto X = [&](double p) { return x0 - static_cast<int>(p * p_scale); };
  // One strip per 10 drawing units of height: 255 units give 25 strips. The minimum of 1 covers
  // diagrams lower than 10 units, where the division yields 0 and dz would divide by zero.
  const int steps = std::max(1, (Y(bottom) - Y(top)) / 10);
  const double dz = (top - bottom) / steps;
  const bool hatch = eng.cond.hatching_sw == 1;
  const HatchColour& c = hatch_colours[6];
  // The end of the previous strip is carried along in px and py. After the loop px holds the
  // position at the bottom, which the base line and the arrow head rely on.
  int px = X(intensity(top, true)), py = Y(top);
  for (int k = 1; k <= steps; ++k) {
    const double z = top - k * dz;
    const int x = X(intensity(z, true)), y = Y(z);
    if (hatch)
      out.Polygon(0, 1, colour_field(c.r, c.g, c.b), 1, colour_field(c.r, c.g, c.b), 1,
                  {{x0, py}, {px, py}, {x, y}, {x0, y}});
    out.Line(px, py, x, y, 0, 1);
    px = x;
    py = y;
  }
  out.Line(x0, Y(top), x0, Y(bottom), 0, 1);
  out.Line(x0, Y(bottom), px, Y(bottom), 0, 1);
  draw_arrow_head(out, x0, Y(bottom), px, Y(bottom), 0, 30, 10);
  // A value printed as the table prints it: rounded to 0.001 by the run's rule, then
  // written (the bare "%7.3f" of the unrounded value could end a half the other way).
  auto shown = [](double p) { return round_unit(p, 0.001, kRoundUser); };
  // Writes the reduced intensity and, inside the reduction range, the unreduced one after it in
  // parentheses.
  auto label = [&](double z) {
    std::string t = CFormat("%7.3f kN/m\\U2", shown(intensity(z, true)));
    if (fr.fr_on == 1 && z <= fr.fr_top && z >= fr.fr_bottom)
      t += CFormat("(%7.3f kN/m\\U2)", shown(intensity(z, false)));
    out.Text(X(intensity(z, true)) - 500, Y(z) - 10, 40, 40, 0, 2, t);
  };
  label(bottom);
  // The limits of the range are labelled only when strictly inside the diagram. A limit that
  // coincides with the bottom therefore does not get a second label over the first.
  if (fr.fr_on == 1) {
    if (fr.fr_top < top && fr.fr_top > bottom) label(fr.fr_top);
    if (fr.fr_bottom < top && fr.fr_bottom > bottom) label(fr.fr_bottom);
  }
}

// Draws all five sets of a tide whose state is 1, including those the page passes over. The names
// must match the ones dosui_pdt writes: tide 2 and set 4 give DSU024.PZK.
int dosui_pza() {
  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(engine_settings.page_no[10], "DOSUI", ".PZA"),
                            "動水圧の算定"))
    return 0;
  const DrawingExtents ext = drawing_extents(0);
  const double scale = drawing_scale(1500, 1800, ext.x_max - ext.x_min, ext.y_max - ext.y_min);
  const double pmax = max_dynamic_intensity();
  // The largest intensity spans 300 drawing units. With a maximum of 15 kN/m2 the scale is 20, and
  // an intensity of 7.5 is drawn 150 units wide.
  const double p_scale = pmax > 0.0 ? 300.0 / pmax : 0.0;  // no intensity: nothing drawn
  const int height = static_cast<int>((ext.y_max - ext.y_min) * scale) + 200;
  for (int t = 0; t < 4; ++t) {
    const DynamicWaterTide& tide = dynamic_water_tides[t];
    if (tide.state != 1) continue;
    for (int j = 0; j < 5; ++j) {
      const int with_rwl = eng.cond.liquefaction_sw == 1 ? 1 : 0;
      const double rwl = with_rwl == 1 ? tide.set[j].water_level : 0.0;
      // The lower end of the level scale is needed before Begin, because the record's line count
      // must hold whichever is taller, the section or the scale. The levels passed here must be
      // the same as in draw_level_scale below.
      const int column = level_scale_bottom(height, scale, ext.y_min, -1, 1, with_rwl, rwl);
      out.Begin(CFormat("DSU%02d%1d.PZK", t, j), 46,
                std::max((height + 200) / 100, lines_holding(column)));
      if (eng.cond.hatching_sw == 1) draw_hatch(out, 950, height, scale, ext.x_min, ext.y_min, 0);
      draw_section(out, 950, height, scale, ext.x_min, ext.y_min, 0, 0);
      draw_dynamic_water(out, tide.set[j], 800, height, ext.y_min, p_scale, scale);
      const int xs = static_cast<int>((ext.x_max - ext.x_min) * scale) + 1250;
      draw_level_scale(out, xs, height, scale, ext.y_min, -1, 1, with_rwl, rwl);
      out.End();
    }
  }
  out.Close();
  return 0;
}

// Returns 1 when there is no earthquake case, when dynamic water pressure is switched off or when
// the page cannot be opened. Otherwise it closes the page first and then has dosui_pza write the
// drawings it refers to.
int dosui_pdt() {
  if (situation_any[1] == 0 || eng.cond.seismic_dwp_sw != 1) return 1;
  const bool h19 = eng.cond.PartialFactorMethod == 1;
  const int sets = eng.cond.PartialFactorMethod == 0 ? 1 : 5;
  PageWriter page;
  if (!open_report_page(page, page_file_name(engine_settings.page_no[10], "DOSUI", ".PDT"),
                        "動水圧の算定"))
    return 1;
  page.Line("動水圧の算定");
  write_pdt_header(page);
  page.Line("$M0 動水圧の算定");
  page.Line("$1  1行.PFM");
  page.Line("$0  VQZ_DS01.PFM    VQZ_DS01.PZK");
  if (!h19) {
    page.Line(CFormat("03  %6.3f", eng.cond.kh[3]));
    page.Line(CFormat("04  %6.3f", eng.cond.liquefaction_sw == 1 ? eng.cond.liquefaction_gamma
                                                                 : eng.cond.water_gamma));
  }
  page.Line("$2  1行.PFM");
  bool first = true;
  for (int t = 0; t < 4; ++t) {
    if (eng.cases.case_on[t][1] == 0) continue;
    const DynamicWaterTide& tide = dynamic_water_tides[t];
    page.Line("$R  5");
    if (eng.cond.liquefaction_sw == 1)
      page.Line(CFormat("$M1  %s %+1.3fm (R.W.L.=%+7.3fm)", eng.tide[t].tide_name.c_str(),
                        eng.tide[t].tide_level, tide.set[0].water_level));
    else
      page.Line(CFormat("$M1  %s %+1.3fm ", eng.tide[t].tide_name.c_str(), tide.set[0].water_level));
    page.Line(first ? "$0  1行.PFM" : "$1  1行.PFM");
    // The states without pressure leave through continue before first is cleared. The next tide
    // that does have tables is then still laid out as the first one.
    if (tide.state == 2) {
      page.Line("$0  3行.PFM");
      page.Line(CFormat("00   前面潮位(%+1.3fm)が壁体底面(%+1.3fm)より下に位置するため動水圧は作用しない",
                        tide.set[0].water_level, wall_bottom_level));
      continue;
    }
    if (tide.state == 0) {
      page.Line("$0  3行.PFM");
      page.Line("00   動水圧は作用しない");
      continue;
    }
    for (int j = 0; j < sets; ++j) {
      // Set 0 is always printed. The mean value set 3 is always passed over, and the others appear
      // only if their factor was applied.
      if (j == 3 || (j > 0 && tide.factor_applied[j] == 0)) continue;
      if (j == 0 && sets == 5) {
        page.Line(CFormat("$M2 特性値 設計震度 Kh=%1.3f", tide.set[0].kh));
        page.Line("$0  1行.PFM");
      } else if (j >= 1) {
        dosui_design_kh(page, tide.set[j], j - 1);
      }
      dosui_set_table(page, tide.set[j]);
      if (h19 && j == 0) {
        const std::string names = dosui_unit_factor_names(
            tide.factor_applied[1], tide.factor_applied[2], tide.factor_applied[4]);
        if (!names.empty()) {
          page.Line("$0  3行.PFM");
          page.Line(CFormat("01   ※ %s照査時の設計震度に関する係数γ$Skh$Zは 1.0 のため設計用値として",
                            names.c_str()));
          page.Line("02      特性値を使用する。");
        }
      }
      page.Line("$0  1行.PFM");
      page.Line("$0                  " + CFormat("DSU%02d%1d.PZK", t, j));
    }
    first = false;
  }
  page.End();
  page.Close();
  dosui_pza();
  return 0;
}

}  // namespace engine
