// The earth-pressure page 土圧の算定: per active case the coefficients and failure angles of
// every layer, the apparent seismic coefficients, the intensities, the resultants split
// into horizontal and vertical parts (or the user's resultants) and, under the H19 partial
// factors, the design values the stability record holds. The surcharge conversion sections
// and their drawings (nnJSKAJY.PZA) are written into the page case by case.
#include <algorithm>
#include <cmath>
#include <string>

#include "body_report_text.h"
#include "engine_checks/stability.h"
#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/earth_reports.h"
#include "engine_reports/label_places.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using body_text::point_count;
using body_text::point_name;
using plat::CFormat;

// Layers that are not present may stand between present ones, so loops over layers run to
// layer_count and test layer_present one by one; this count only sizes the kept blocks and tells
// whether a point has anything to print.
int present_layers(const EarthPressurePoint& e) {
  int n = 0;
  for (int j = 0; j < layer_count(e); ++j) n += layer_present(e, j) ? 1 : 0;
  return n;
}
// Absolute tolerance: 1.2500 and 1.25005 count as equal, 1.2500 and 1.2502 as different.
bool differs(double a, double b) { return std::fabs(a - b) > 0.0001; }
// Goes by the index alone: the last check point closes a section with the taller template and
// needs one more kept row for it.
bool is_last(int p) { return p == point_count() - 1; }
bool h19() { return eng.cond.PartialFactorMethod == 1; }
// heading1_on: a group heading opens each group and the other headings move one level down.
int heading1_on() { return eng.cond.heading1_print == 1 ? 1 : 0; }
// With group headings on, group, case and section stand at $M1, $M2 and $M3; without them the case
// is $M1 and the section $M2. The case level is formed as heading1_on() + 1 in doatsu_pdt and must
// stay one above this.
int section_level() { return heading1_on() + 2; }

void section_heading(PageWriter& page, const char* text) {
  page.Line(CFormat("$M%d %s", section_level(), text));
}

// "%c点 < %+7.3fm 面 >" as the field line of a section's check point.
std::string point_line(int p) {
  // %+7.3f writes the sign and pads to seven places, so a level of 1.5 becomes " +1.500".
  return CFormat("00    %s < %+7.3fm 面 >", point_name(p).c_str(), eng.check_point[p].pos_y);
}

// "%c点(%+7.3fm)" of the table rows, field 01.
std::string point_row(int p) {
  return CFormat("01   %s(%+7.3fm)", point_name(p).c_str(), eng.check_point[p].pos_y);
}

// Builds the format first, since the decimals come from the settings: nn = 6 and width "6" give
// "%02d  %6.*f", and with kh_digits = 2 a k of 0.15 is written as "06    0.15".
std::string seismic(int nn, const char* width, double k) {
  return CFormat((std::string("%02d  %") + width + ".*f").c_str(), nn, eng.cond.kh_digits, k);
}

// The intensity values of a layer that count for the resultants (|p| >= 0.0001).
int layer_values(const EarthPressurePoint& e, int j) {
  // The result is 0, 1 or 2. value_rows leaves out a layer with 0, and the callers choose the
  // two-row template for 2 and the one-row template for 1.
  int i = 0;
  for (int k = 0; k < 2; ++k) i += std::fabs(e.p[j][k]) >= 0.0001 ? 1 : 0;
  return i;
}

// m of the resultant sections: the intensity values of the present layers that are not 0.
int nonzero_values(const EarthPressurePoint& e) {
  // The test here is against exactly 0, not the 0.0001 of layer_values. Every value that gets a
  // row is therefore counted, and m as a number of kept rows can be more than value_rows writes
  // but not fewer.
  int m = 0;
  for (int j = 0; j < layer_count(e); ++j) {
    if (!layer_present(e, j)) continue;
    for (int k = 0; k < 2; ++k) m += e.p[j][k] != 0.0 ? 1 : 0;
  }
  return m;
}

// The rows of the resultant sections: per present layer with i values of |p| >= 0.0001
// (i > 0) first layer(j, i), which sets the layer's template; then per such value, top
// first, its running number from 1 per point in field nn and value(j, k, nn) for the rest
// of the row, nn going on by step from 01.
template <class Layer, class Value>
void value_rows(PageWriter& page, const EarthPressurePoint& e, int step, Layer&& layer,
                Value&& value) {
  // Declared outside the layer loop so that the numbers run on through the layers of the point:
  // two values in the first layer and one in the second are numbered 1, 2, 3.
  int number = 0;
  for (int j = 0; j < layer_count(e); ++j) {
    if (!layer_present(e, j)) continue;
    const int i = layer_values(e, j);
    if (i == 0) continue;
    layer(j, i);
    // Field numbers start again with each layer because layer(j, i) has just set a new template
    // for it.
    int nn = 1;
    for (int k = 0; k < 2; ++k) {
      // A skipped top value does not advance nn, so a lone bottom value goes into fields 01
      // onwards, which is where the one-row template expects it.
      if (std::fabs(e.p[j][k]) < 0.0001) continue;
      page.Line(CFormat("%02d  %d", nn, ++number));
      value(j, k, nn);
      // step must be one more than the number of fields value() writes, as the running number
      // takes field nn itself: with step 5 the first value fills 01 to 05 and the second 06 to 10.
      nn += step;
    }
  }
}

bool case_on(int t, int s) { return eng.cases.case_on[t][s] == 1; }

// The factor flags of the design values: 1 unless every factor lies within 0.0001 of 1.0.
struct DesignFlags {
  // Set when the factors of that check change something and its table must be printed; a cleared
  // flag lets doatsu_design_values write a note instead.
  int sliding = 0, mean = 0, bearing = 0;
};
DesignFlags design_flags(int s) {
  // Row 1 holds the factors of the horizontal force and row 2 those of the vertical. The column is
  // 4 * s + g, with g = 1 sliding, 2 overturning, 3 mean value and 4 bearing: the mean value of
  // situation 2 is in column 11.
  const auto& f = eng.psf.f;
  auto not_one = [](double v) { return std::fabs(v - 1.0) > 0.0001; };
  DesignFlags d;
  d.sliding = not_one(f[1][4 * s + 1]) || not_one(f[1][4 * s + 2]) || not_one(f[2][4 * s + 1]) ||
              not_one(f[2][4 * s + 2]);
  // Only sliding and overturning share a flag, since their two tables are printed together.
  d.mean = not_one(f[1][4 * s + 3]) || not_one(f[2][4 * s + 3]);
  // The vertical factor is left out because the bearing table shows the horizontal force alone.
  d.bearing = not_one(f[1][4 * s + 4]);
  return d;
}

// c is 4 * tide + situation. The design values on this page are read from the stability record and
// not formed here, so that record has to be filled before the page is written.
const PointForceSums& sums(int c, int p) { return stability_cases[c].sums[p]; }

}  // namespace

// Returns 0 when the case equals situation 0 of the same tide and 1 when it differs, so the caller
// tests for == 0. The partial factors do not affect the result; they are reported apart in
// factors_differ, because equal characteristic values can still lead to different design values.
int same_as_persistent(int tide, int situation, int& factors_differ) {
  const int c = 4 * tide + situation, c0 = 4 * tide;
  // Settled before any return below, so the caller can rely on it with either result; outside the
  // H19 method it stays 0.
  factors_differ = 0;
  if (h19()) {
    const auto& f = eng.psf.f;
    // Compares the four columns of this situation with columns 1 to 4 of situation 0. The vertical
    // factor is compared up to k = 3, as the bearing check has no vertical factor on this page.
    for (int k = 1; k <= 4; ++k) {
      if (differs(f[1][4 * situation + k], f[1][k])) factors_differ = 1;
      if (k <= 3 && differs(f[2][4 * situation + k], f[2][k])) factors_differ = 1;
    }
  }
  // A changed surcharge is enough to make the case differ, even if the resultants below would
  // agree.
  for (const SurchargeRow& row : eng.surcharge)
    if (differs(row.sc_value[c], row.sc_value[c0])) return 1;
  // The earth pressures are compared through the four sums of each check point, not layer by
  // layer; one sum off by more than 0.0001 at one point makes the whole case differ.
  for (int p = 0; p < point_count(); ++p) {
    const EarthPressurePoint& a = earth_cases[c].points[p];
    const EarthPressurePoint& b = earth_cases[c0].points[p];
    if (differs(a.sum_h, b.sum_h) || differs(a.sum_mh, b.sum_mh) || differs(a.sum_v, b.sum_v) ||
        differs(a.sum_mv, b.sum_mv))
      return 1;
  }
  return 0;
}

// ---- Coefficients ------------------------------------------------------------------------

int doatsu_coefficients(int tide, int situation, const EarthPressureCase& rec, PageWriter& page) {
  section_heading(page, "土圧係数");
  // Situation 1 is the seismic one: it alone shows seismic coefficients and can have different
  // values at the top and bottom of a layer.
  const bool quake = situation == 1;
  if (quake) {
    page.Template(0, "VXM_DKS1.PFM", "VXM_DKS1.PZK");
    // Mode 1 shows its template and no table. The other modes are followed by the table of
    // doatsu_apparent_kh, which must come before the rows of the check points; mode 3 has its own
    // template here and its own rows there.
    const int mode = eng.cond.apparent_kh_mode;
    page.Template(0, mode == 1 ? "VXM_SHI1.PFM" : mode == 3 ? "VXM_SHI2.PFM" : "VXM_SHI0.PFM");
    if (mode != 1) doatsu_apparent_kh(tide, situation, rec, page);
  } else {
    page.Template(0, "VXM_DKS0.PFM", "VXM_DKS0.PZK");
  }
  for (int p = 0; p < point_count(); ++p) {
    const EarthPressurePoint& e = rec.points[p];
    if (present_layers(e) == 0) break;  // the section ends at a point without layers
    // Rows of the point's block: four fixed ones, then one or two per present layer. They are
    // counted ahead because KeepTogether has to be called before the first line of the block.
    int n = 4;
    for (int j = 0; j < layer_count(e); ++j) {
      if (!layer_present(e, j)) continue;
      if (!quake)
        n += 1;
      else if (std::fabs(e.ka[j][0] - e.ka[j][1]) >= 0.00001 ||
               std::fabs(e.theta[j][0] - e.theta[j][1]) >= 0.00001)
        n += 2;
      else
        n += 1;
    }
    page.KeepTogether(n + (is_last(p) ? 1 : 0));
    page.Template(0, "1行.PFM");
    page.Line(point_line(p));
    page.Template(0, quake ? "VXM_DKS4.PFM" : "VXM_DKS2.PFM");
    for (int j = 0; j < layer_count(e); ++j) {
      if (!layer_present(e, j)) continue;
      // Outside the seismic situation one row serves the whole layer, so the values of its top
      // edge, index 0, stand for both edges.
      if (!quake) {
        page.Template(0, "VXM_DKS3.PFM");
        page.Line(CFormat("01  %7.3f～%7.3f", e.level[j][0], e.level[j][1]));
        page.Line(CFormat("02  %5.1f", e.beta[j]));
        page.Line(CFormat("03  %5.1f", e.phi[j]));
        page.Line(CFormat("04  %5.1f", e.delta[j]));
        page.Line(CFormat("05  %5.1f", e.psi[j]));
        page.Line(CFormat("06  %6.4f", e.ka[j][0]));
        continue;
      }
      // A layer gets a second row when its coefficient or failure angle changes over its depth: Ka
      // of 0.3000 at the top and 0.3012 at the bottom prints both edges, each with its own level,
      // seismic coefficient, angle and Ka.
      const bool two_rows = std::fabs(e.ka[j][0] - e.ka[j][1]) >= 0.0001 ||
                            std::fabs(e.theta[j][0] - e.theta[j][1]) >= 0.0001;
      if (two_rows) {
        page.Template(0, "VXM_DKS6.PFM");
        page.Line(CFormat("01  %7.3f～", e.level[j][0]));
      } else {
        page.Template(0, "VXM_DKS5.PFM");
        page.Line(CFormat("01  %7.3f～%7.3f", e.level[j][0], e.level[j][1]));
      }
      page.Line(CFormat("02  %5.1f", e.beta[j]));
      page.Line(CFormat("03  %5.1f", e.phi[j]));
      page.Line(CFormat("04  %5.1f", e.delta[j]));
      page.Line(CFormat("05  %5.1f", e.psi[j]));
      page.Line(seismic(6, "6", e.k_seis[j][0]));
      page.Line(CFormat("07  %6.2f", e.theta[j][0]));
      page.Line(CFormat("08  %6.4f", e.ka[j][0]));
      if (two_rows) {
        page.Line(CFormat("09  %7.3f", e.level[j][1]));
        page.Line(seismic(10, "6", e.k_seis[j][1]));
        page.Line(CFormat("11  %6.2f", e.theta[j][1]));
        page.Line(CFormat("12  %6.4f", e.ka[j][1]));
      }
    }
    page.Template(0, is_last(p) ? "2行.PFM" : "1行.PFM");
  }
  return 0;
}

// Writes one block per present layer whose bottom lies below the residual water level, showing the
// figures its apparent seismic coefficient at the bottom edge was formed from. The values are
// taken from the record; nothing is recalculated. Called by doatsu_coefficients within its
// section, so it writes no heading of its own.
int doatsu_apparent_kh(int tide, int, const EarthPressureCase& rec, PageWriter& page) {
  const double rwl = eng.tide[tide].rwl;
  const int mode = eng.cond.apparent_kh_mode;
  for (int p = 0; p < point_count(); ++p) {
    const EarthPressurePoint& e = rec.points[p];
    // With arayoko set each check point has its own soil column; otherwise all points read the one
    // table lowest_layers.
    const SoilColumnTable& t = engine_settings.arayoko != 0 ? rec.point_layers[p] : rec.lowest_layers;
    const double y1 = eng.check_point[p].pos_y;
    for (int j = 0; j < layer_count(e); ++j) {
      // The comparison is strict: with a water level of +0.500 a layer ending at +0.500 gets no
      // block, one ending at +0.200 does.
      if (!layer_present(e, j) || !(e.level[j][1] < rwl)) continue;
      page.Template(0, mode == 3 ? "VXM_SHI3.PFM" : "VXM_SHI4.PFM");
      page.Line(CFormat("00  %s <%+7.3fm 面 >     土層%8.3f m", point_name(p).c_str(), y1,
                        e.y[j + 1]));
      if (mode == 3) {
        // Row of the soil column the layer belongs to, held to 0 to 15 so that a number outside
        // the range cannot index past these rows.
        const int m = std::clamp(e.kprime_layer[j], 0, 15);
        page.Line(CFormat("01  %7.3f", t.cum_above[m]));
        page.Line(CFormat("02  %7.3f", t.cum_sat[m]));
        page.Line(CFormat("03  %7.3f", e.w_conv[j][1]));
        page.Line(CFormat("04  %7.3f", t.w_sat[m]));
        page.Line(CFormat("05  %7.3f", t.cum_sat10[m]));
        page.Line(CFormat("06  %7.3f", t.w_sat10[m]));
        page.Line(seismic(7, "5", eng.cond.kh[0]));
        page.Line(seismic(8, "5", e.k_seis[j][1]));
      } else {
        // The modes other than 3 take the weights and water pressure from the point's own record
        // instead of the soil column table.
        page.Line(CFormat("01  %7.3f", e.cum_weight[j]));
        page.Line(CFormat("02  %7.3f", e.water_press[j]));
        page.Line(CFormat("03  %7.3f", e.w_conv[j][1]));
        page.Line(seismic(4, "5", eng.cond.kh[0]));
        page.Line(seismic(5, "5", e.k_seis[j][1]));
      }
    }
  }
  return 0;
}

// ---- Intensities -------------------------------------------------------------------------

int doatsu_intensities(int, int, const EarthPressureCase& rec, PageWriter& page, bool first_case) {
  const bool resolved = eng.cond.ep_component_mode == 1;
  // With the reduction on, two tables are written: the first shows the intensities before it, the
  // second sets them beside the reduced ones.
  const bool reduce = eng.force_reduction[0].fr_on == 1;
  // The first case writes its heading at once, together with the long explanation. A later case
  // holds its heading back until a point with layers turns up, so that a case without layers
  // leaves no empty section.
  bool held = !first_case;
  if (first_case) {
    section_heading(page, "土圧強度");
    page.Template(0, "VXM_DKK.PFM", "VXM_DKK.PZK");
    if (resolved) page.Line("00  ・cos(δ+ψ)");
  }
  for (int p = 0; p < point_count(); ++p) {
    const EarthPressurePoint& e = rec.points[p];
    const int n = present_layers(e);
    if (n == 0) continue;
    // Two rows per layer, four for the rest of the block and two for a heading still held: three
    // layers under a held heading keep 4 + 6 + 2 = 12 rows together.
    page.KeepTogether(4 + 2 * n + (held ? 2 : 0));
    if (held) {
      section_heading(page, "土圧強度");
      page.Template(0, "1行.PFM");
      held = false;
    }
    page.Template(0, "1行.PFM");
    page.Line(point_line(p));
    page.Template(0, "VXM_DKK3.PFM");
    if (resolved) {
      page.Line("00  Kacos(");
      page.Line("01  δ+ψ)");
    } else {
      page.Line("00  Ka");
    }
    for (int j = 0; j < layer_count(e); ++j) {
      if (!layer_present(e, j)) continue;
      page.Template(0, "VXM_DKK4.PFM");
      for (int k = 0; k < 2; ++k) {
        // The top edge fills fields 01 to 09 and the bottom edge 10 to 18 of the same template.
        // Unit weight and ψ belong to the layer and are written alike in both.
        const int b = 9 * k;
        page.Line(CFormat("%02d  %8.3f", b + 1, e.level[j][k]));
        page.Line(CFormat("%02d  %6.3f", b + 2, e.show_thick[j][k]));
        page.Line(CFormat("%02d  %6.3f", b + 3, e.gamma_used[j]));
        page.Line(CFormat("%02d  %8.3f", b + 4, e.show_weight[j][k]));
        page.Line(CFormat("%02d  %8.3f", b + 5, e.overburden[j][k]));
        page.Line(CFormat("%02d  %6.1f", b + 6, e.psi[j]));
        page.Line(CFormat("%02d  %9.3f", b + 7, e.q_eff[j][k]));
        page.Line(CFormat("%02d  %6.4f", b + 8, e.k_used[j][k]));
        // The force calculation goes on with e.p, so with the reduction on this column is not the
        // value found in the resultant sections; the second table gives that one.
        page.Line(CFormat("%02d  %8.3f", b + 9, reduce ? e.p_unreduced[j][k] : e.p[j][k]));
      }
    }
    page.Template(0, "1行.PFM");
  }
  if (!reduce) return 0;
  const ForceReductionRow& r = eng.force_reduction[0];
  // The note with the reduction factor is written once, ahead of the first point that has layers,
  // and its two rows are kept with that point.
  bool first = true;
  for (int p = 0; p < point_count(); ++p) {
    const EarthPressurePoint& e = rec.points[p];
    const int n = present_layers(e);
    if (n == 0) continue;
    page.KeepTogether(4 + 2 * n + (first ? 2 : 0));
    if (first) {
      page.Template(0, "2行.PFM");
      // The range of levels is named when the reduction is applied by section; otherwise the
      // factor is given alone.
      page.Line(eng.cond.ep_reduce_by_section != 0
                    ? CFormat("01   ※ 低減係数(%1.4f)、範囲(%1.3f～%1.3f)を考慮した土圧強度",
                              r.fr_factor, r.fr_top, r.fr_bottom)
                    : CFormat("01   ※ 低減係数(%1.4f)を考慮した土圧強度", r.fr_factor));
      first = false;
    }
    page.Template(0, "1行.PFM");
    page.Line(point_line(p));
    page.Template(0, "VXM_DKK5.PFM");
    for (int j = 0; j < layer_count(e); ++j) {
      if (!layer_present(e, j)) continue;
      page.Template(0, "VXM_DKK6.PFM");
      for (int k = 0; k < 2; ++k) {
        // The stride is 10 although three fields are filled: the top edge uses 01 to 03 and the
        // bottom edge 11 to 13.
        const int b = 10 * k;
        page.Line(CFormat("%02d  %8.3f", b + 1, e.level[j][k]));
        page.Line(CFormat("%02d  %8.3f", b + 2, e.p_unreduced[j][k]));
        page.Line(CFormat("%02d  %8.3f", b + 3, e.p[j][k]));
      }
    }
    page.Template(0, "1行.PFM");
  }
  return 0;
}

// ---- Resultants --------------------------------------------------------------------------

int doatsu_resultants(int, int, const EarthPressureCase& rec, PageWriter& page, bool first_case) {
  // When the pressure is already resolved, its resultant is the horizontal force. This section
  // then takes the place of doatsu_horizontal, which doatsu_pdt calls in the other mode, and
  // carries its heading and sums.
  const bool resolved = eng.cond.ep_component_mode == 1;
  bool first = true;
  for (int p = 0; p < point_count(); ++p) {
    const EarthPressurePoint& e = rec.points[p];
    const int m = nonzero_values(e);
    if (m == 0) continue;
    // Kept rows: the last point in the resolved mode with m = 4, if it also opens the section of
    // the first case, needs 4 + 4 + 1 + 1 + 10 = 20. The 10 is for the heading with the
    // explanation, the 2 of later cases for the heading with a plain template.
    int n = m + 4 + (resolved ? 1 : 0) + (is_last(p) ? 1 : 0);
    if (first) n += first_case ? 10 : 2;
    page.KeepTogether(n);
    if (first) {
      section_heading(page, resolved ? "土圧水平力及びモーメント" : "土  圧");
      if (first_case) {
        page.Template(0, "VXM_DAT.PFM");
        page.Line(resolved ? "00   PH" : "00   PG");
      } else {
        page.Template(0, "1行.PFM");
      }
      first = false;
    }
    page.Template(0, "1行.PFM");
    page.Line(point_line(p));
    if (resolved) {
      page.Template(0, "VXM_DAT4.PFM");
      // Under the H19 factors the force is labelled as a characteristic value, to tell it from the
      // design values printed further down the page.
      if (h19()) {
        page.Line("01  P$SHk$Z");
        page.Line("02  P$SHk$Z・y");
        page.Line("03  (kN・m/m)");
      } else {
        page.Line("01  PH");
        page.Line("02  モーメント");
        page.Line("03  MPH(kN・m/m)");
      }
    } else {
      page.Template(0, "VXM_DAT1.PFM");
    }
    value_rows(
        page, e, 5,
        [&](int, int i) {
          if (i == 2)
            page.Template(0, resolved ? "VXM_DAT5.PFM" : "VXM_DAT2.PFM");
          else
            page.Template(0, resolved ? "VXM_DAT6.PFM" : "VXM_DAT3.PFM");
        },
        [&](int j, int k, int nn) {
          // The trapezoid of a layer is split into two triangles, one per edge value: intensities
          // of 10 and 20 over a thickness of 2 give 1/2 × 10 × 2 = 10 and 1/2 × 20 × 2 = 20,
          // together the 30 of the trapezoid.
          page.Line(formula_format("%02d  1/2 ×%9.3f ×%9.3f", nn + 1, e.p[j][k], e.thick[j]));
          page.Line(CFormat("%02d  %8.3f", nn + 2, e.force[j][k]));
          page.Line(CFormat("%02d  %8.3f", nn + 3, e.arm_y[j][k]));
          page.Line(CFormat("%02d  %9.3f", nn + 4, e.moment_h[j][k]));
        });
    // Without resolved components the sums are left to the horizontal and vertical sections, where
    // the forces to be added are shown.
    if (resolved) {
      page.Template(0, "VXM_DAT7.PFM");
      page.Line(CFormat("01  %8.3f", e.sum_h));
      page.Line(CFormat("02  %9.3f", e.sum_mh));
    }
    page.Template(0, is_last(p) ? "2行.PFM" : "1行.PFM");
  }
  return 0;
}

namespace {

// A check point's part of the horizontal or vertical section, kept with its m values; the
// section's heading stands before the first point.
void open_component_point(PageWriter& page, bool& first, const char* heading, int m, int p) {
  page.KeepTogether(m + 5 + (first ? 2 : 0) + (is_last(p) ? 1 : 0));
  // first belongs to the calling section and is cleared here, so the heading appears once and a
  // section without any value has none.
  if (first) {
    section_heading(page, heading);
    page.Template(0, "1行.PFM");
    first = false;
  }
  page.Template(0, "1行.PFM");
  page.Line(point_line(p));
}

// Ends what open_component_point began: the sums of the point and the closing template. The sums
// come from the record and are not added up from the printed rows.
void close_component_point(PageWriter& page, int p, double sum, double sum_moment) {
  page.Template(0, "VXM_DHV4.PFM");
  page.Line(CFormat("01  %8.3f", sum));
  page.Line(CFormat("02  %9.3f", sum_moment));
  page.Template(0, is_last(p) ? "2行.PFM" : "1行.PFM");
}

}  // namespace

// Multiplies out each resultant into its horizontal part and moment. Used when the resultants are
// still inclined; its rows match those of doatsu_resultants in order and number because both go
// through value_rows.
int doatsu_horizontal(int, int, const EarthPressureCase& rec, PageWriter& page) {
  bool first = true;
  for (int p = 0; p < point_count(); ++p) {
    const EarthPressurePoint& e = rec.points[p];
    const int m = nonzero_values(e);
    if (m == 0) continue;
    open_component_point(page, first, "土圧水平力及びモーメント", m, p);
    page.Template(0, "VXM_DHV1.PFM");
    if (h19()) {
      page.Line("01  P$SHk$Z(kN/m)");
      page.Line("02  P$SHk$Z・y");
      page.Line("03  (kN・m/m)");
    } else {
      page.Line("01  PH (kN/m)");
      page.Line("02  モーメント");
      page.Line("03  MPH(kN・m/m)");
    }
    value_rows(
        page, e, 6,
        [&](int, int i) { page.Template(0, i == 2 ? "VXM_DHV2.PFM" : "VXM_DHV3.PFM"); },
        [&](int j, int k, int nn) {
          // Five fields follow the running number, hence the step of 6: the first value fills 01
          // to 06, the second 07 to 12.
          const double v[5] = {e.force[j][k], e.cos_hv[j][k], e.force_h[j][k], e.arm_y[j][k],
                               e.moment_h[j][k]};
          for (int f = 0; f < 5; ++f) page.Line(CFormat("%02d  %9.3f", nn + 1 + f, v[f]));
        });
    close_component_point(page, p, e.sum_h, e.sum_mh);
  }
  return 0;
}

// Printed in both component modes. The force it starts from is the inclined resultant or, when
// resolved, the horizontal force, which decides the template and whether the factor is a sine or a
// tangent.
int doatsu_vertical(int, int, const EarthPressureCase& rec, PageWriter& page) {
  const bool resolved = eng.cond.ep_component_mode == 1;
  bool first = true;
  for (int p = 0; p < point_count(); ++p) {
    const EarthPressurePoint& e = rec.points[p];
    const int m = nonzero_values(e);
    if (m == 0) continue;
    open_component_point(page, first, "土圧鉛直力及びモーメント", m, p);
    page.Template(0, resolved ? "VXM_DHV6.PFM" : "VXM_DHV5.PFM");
    if (h19()) {
      page.Line("01  P$SVk$Z(kN/m)");
      page.Line("02  P$SVk$Z・x");
      page.Line("03  (kN・m/m)");
      page.Line("04  P$SHk$Z(kN/m)");
    } else {
      page.Line("01  PV (kN/m)");
      page.Line("02  モーメント");
      page.Line("03  MPV(kN・m/m)");
      page.Line("04  PH (kN/m)");
    }
    value_rows(
        page, e, 6,
        [&](int j, int i) {
          // A layer whose vertical part was set to zero has templates of its own, with room for
          // the note where the force, arm and moment would stand.
          if (e.v_zeroed[j] != 0)
            page.Template(0, i == 2 ? "VXM_DHV7.PFM" : "VXM_DHV8.PFM");
          else
            page.Template(0, i == 2 ? "VXM_DHV2.PFM" : "VXM_DHV3.PFM");
        },
        [&](int j, int k, int nn) {
          page.Line(CFormat("%02d  %9.3f", nn + 1, e.force[j][k]));
          page.Line(CFormat("%02d  %9.3f", nn + 2, e.vfac[j][k]));
          // The force and factor above are shown for a zeroed layer too, so that the reader sees
          // the factor that caused it.
          if (e.v_zeroed[j] == 0) {
            page.Line(CFormat("%02d  %9.3f", nn + 3, e.force_v[j][k]));
            page.Line(CFormat("%02d  %9.3f", nn + 4, e.arm_x[j][k]));
            page.Line(CFormat("%02d  %9.3f", nn + 5, e.moment_v[j][k]));
          } else if (nn == 1) {
            // The note stands beside the layer's first value written.
            page.Line(CFormat("%02d  %s(ψ+δ)<0のため土圧を無視する", nn + 3,
                              resolved ? "tan" : "sin"));
          }
        });
    close_component_point(page, p, e.sum_v, e.sum_mv);
  }
  return 0;
}

// For resultants entered by the user there are no layers to show. The heading is written without a
// test and every check point gets a row, even where its sums are 0.
int doatsu_user_resultants(int, int, const EarthPressureCase& rec, PageWriter& page) {
  section_heading(page, "土圧及びモーメント");
  page.Template(0, "1行.PFM");
  page.Template(0, "VXM_DK00.PFM");
  if (h19()) {
    page.Line("02  P$SHk$Z");
    page.Line("03  P$SHk$Z・y");
    page.Line("04  P$SVk$Z");
    page.Line("05  P$SVk$Z・x");
  } else {
    page.Line("02  P$SH$Z");
    page.Line("03  P$SH$Z・y");
    page.Line("04  P$SV$Z");
    page.Line("05  P$SV$Z・x");
  }
  for (int p = 0; p < point_count(); ++p) {
    const EarthPressurePoint& e = rec.points[p];
    page.Template(0, "VXM_DK01.PFM");
    page.Line(point_row(p));
    page.Line(CFormat("02  %8.3f", e.sum_h));
    page.Line(CFormat("03  %9.3f", e.sum_mh));
    page.Line(CFormat("04  %8.3f", e.sum_v));
    page.Line(CFormat("05  %9.3f", e.sum_mv));
  }
  return 0;
}

// ---- H19 design values -------------------------------------------------------------------

namespace {

// The sliding (group 1) and overturning (group 2) tables share their layout.
void design_table(PageWriter& page, int c, int s, int g) {
  // g selects the factor column and the value group alike; group 0 of the record is the
  // characteristic value the factor is applied to.
  const bool moments = g == 2;
  page.Template(0, "VXM_DV01.PFM");
  page.Line(moments ? "01   [転倒用]" : "01   [滑動用]");
  page.Line(moments ? "02  P$SHk$Z・y" : "02  P$SHk$Z");
  page.Line("03  γ$SPH$Z");
  page.Line(moments ? "04  P$SHd$Z・y" : "04  P$SHd$Z");
  page.Line(moments ? "05  P$SVk$Z・x" : "05  P$SVk$Z");
  page.Line("06  γ$SPV$Z");
  page.Line(moments ? "07  P$SVd$Z・x" : "07  P$SVd$Z");
  page.Line(moments ? "11  (kN・m/m)" : "11  (kN/m)");
  const auto& f = eng.psf.f;
  for (int p = 0; p < point_count(); ++p) {
    const PointForceSums& v = sums(c, p);
    page.Template(0, "VXM_DV02.PFM");
    page.Line(point_row(p));
    page.Line(CFormat("02  %12.3f", moments ? v.m_ph[0] : v.ph[0]));
    // For the overturning table of situation 2 this is column 4 * 2 + 2 = 10.
    page.Line(CFormat("03  %6.2f", f[1][4 * s + g]));
    // The design value is the one the stability check worked with, taken from the record; the
    // factor printed beside it is not multiplied in here.
    page.Line(CFormat("04  %12.3f", moments ? v.m_ph[g] : v.ph[g]));
    page.Line(CFormat("05  %12.3f", moments ? v.m_pv[0] : v.pv[0]));
    page.Line(CFormat("06  %6.2f", f[2][4 * s + g]));
    page.Line(CFormat("07  %12.3f", moments ? v.m_pv[g] : v.pv[g]));
  }
  page.Template(0, "1行.PFM");
}

}  // namespace

int doatsu_design_sliding(PageWriter& page, int c, int s) {
  // No KeepTogether for this first table: doatsu_design_values has already reserved its rows
  // together with the section heading.
  design_table(page, c, s, 1);
  page.KeepTogether(point_count() + 3);
  design_table(page, c, s, 2);
  return 0;
}

int doatsu_design_mean(PageWriter& page, int c, int s) {
  // Each point takes two rows, forces above and moments below: three check points reserve 2 * 3 +
  // 5 = 11.
  page.KeepTogether(2 * point_count() + 5);
  page.Template(0, "VXM_DV06.PFM");
  for (const char* l : {"02  P$SHk$Z", "04  P$SHd$Z", "05  P$SVk$Z", "07  P$SVd$Z", "11   [平均値]",
                        "12  (kN/m)", "13  μ$SPH$Z", "16  μ$SPV$Z", "22  P$SHk$Z・y", "23  /P$SHk$Z",
                        "24  P$SH$Z・y", "25  P$SVk$Z・x", "26  /P$SVk$Z", "27  P$SV$Z・x",
                        "32  (kN・m/m)"})
    page.Line(l);
  const auto& f = eng.psf.f;
  // One factor each for horizontal and vertical, applied to the force and to its moment alike,
  // which is why both are written twice per point.
  const double mh = f[1][4 * s + 3], mv = f[2][4 * s + 3];
  for (int p = 0; p < point_count(); ++p) {
    const PointForceSums& v = sums(c, p);
    page.Template(0, "VXM_DV07.PFM");
    page.Line(point_row(p));
    page.Line(CFormat("02  %12.3f", v.ph[0]));
    page.Line(CFormat("03  %6.3f", mh));
    page.Line(CFormat("04  %12.3f", v.ph[3]));
    page.Line(CFormat("05  %12.3f", v.pv[0]));
    page.Line(CFormat("06  %6.3f", mv));
    page.Line(CFormat("07  %12.3f", v.pv[3]));
    // Fields 12 to 17 repeat the order of 02 to 07 for the moments.
    page.Line(CFormat("12  %12.3f", v.m_ph[0]));
    page.Line(CFormat("13  %6.3f", mh));
    page.Line(CFormat("14  %12.3f", v.m_ph[3]));
    page.Line(CFormat("15  %12.3f", v.m_pv[0]));
    page.Line(CFormat("16  %6.3f", mv));
    page.Line(CFormat("17  %12.3f", v.m_pv[3]));
  }
  page.Template(0, "1行.PFM");
  return 0;
}

// The bearing table has the horizontal force alone, with factor column 4 and value group 4.
int doatsu_design_bearing(PageWriter& page, int c, int s) {
  page.KeepTogether(point_count() + 3);
  page.Template(0, "VXM_DV04.PFM");
  for (const char* l : {"01   [支持力用]", "02  P$SHk$Z", "03  γ$SPH$Z", "04  P$SHd$Z", "11  (kN/m)"})
    page.Line(l);
  for (int p = 0; p < point_count(); ++p) {
    const PointForceSums& v = sums(c, p);
    page.Template(0, "VXM_DV05.PFM");
    page.Line(point_row(p));
    page.Line(CFormat("02  %12.3f", v.ph[0]));
    page.Line(CFormat("03  %6.2f", eng.psf.f[1][4 * s + 4]));
    page.Line(CFormat("04  %12.3f", v.ph[4]));
  }
  page.Template(0, "1行.PFM");
  return 0;
}

int doatsu_design_values(PageWriter& page, int c, int s) {
  const DesignFlags d = design_flags(s);
  // Must come before the heading, so that the heading is not parted from the sliding table. When
  // that table is not printed a note follows the heading instead.
  if (d.sliding) page.KeepTogether(point_count() + 5);
  section_heading(page, "土圧水平力・鉛直力の設計用値");
  static const char* const kSlidingNote =
      "00   ※ 滑動・転倒照査時の部分係数は1.0のため、設計用値として特性値を使用する。";
  // Situation 1 has no mean values in this section, so its collective note and its tables leave
  // the mean out and d.mean is not looked at.
  if (s == 1) {
    page.Template(0, "1行.PFM");
    if (!d.sliding && !d.bearing) {
      page.Line("00   ※ 滑動・転倒・支持力照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
      // The one note covers all checks of the situation; going on would repeat it check by check.
      return 0;
    }
    if (!d.sliding) page.Line(kSlidingNote);
  } else if (!d.sliding && !d.mean && !d.bearing) {
    // Here too one note replaces the whole section, but the mean value must also be free of a
    // factor.
    page.Template(0, "4行.PFM");
    page.Line("00   ※ 滑動・転倒・支持力照査時の部分係数、および、平均値の偏りは1.0のため、");
    page.Line("01      設計用値、平均値として特性値を使用する。");
    return 0;
  } else if (!d.sliding) {
    page.Template(0, "2行.PFM");
    page.Line(kSlidingNote);
  } else {
    page.Template(0, "1行.PFM");
  }
  // From here each check gives either its table or its note, in the order sliding and overturning,
  // mean value, bearing.
  if (d.sliding) doatsu_design_sliding(page, c, s);
  if (s != 1) {
    if (d.mean) {
      doatsu_design_mean(page, c, s);
    } else {
      page.Template(0, "2行.PFM");
      page.Line("00   ※ 支持力照査時の平均値の偏りは1.0のため、平均値として特性値を使用する。");
    }
  }
  if (d.bearing) {
    doatsu_design_bearing(page, c, s);
  } else {
    page.Template(0, "2行.PFM");
    page.Line("00   ※ 支持力照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
  }
  page.Template(0, "1行.PFM");
  return 0;
}

// ---- The page ----------------------------------------------------------------------------

int doatsu_pdt() {
  // The chapter number goes into the names of both files, so the page and its conversion drawings
  // share the same prefix.
  const int chapter = engine_settings.page_no[3];
  PageWriter page;
  if (!open_report_page(page, page_file_name(chapter, "DOATSU", ".PDT"), "土圧")) return 1;
  // Without nnJSKAJY.PZA the page is still written; the viewer marks the missing drawings.
  DrawingWriter conversions;
  open_report_drawings(conversions, page_file_name(chapter, "JSKAJY", ".PZA"), "土圧");
  page.Line("土圧の算定");
  write_pdt_header(page);
  page.Line("$M0 土圧の算定");
  page.Line("$1  1行.PFM");

  const int order = eng.cond.heading_order;
  const int mode = eng.cond.ep_input_mode;
  const int case_level = heading1_on() + 1;
  // page_first: no case body has been written yet. case_first: the next body is the first of its
  // group, or of the page without group headings, and gets the long explanations. block_open: the
  // case before did not end in a note about the persistent state, so the next heading is followed
  // by $1 instead of $0.
  bool page_first = true, case_first = true, block_open = true;
  int group = -1;
  for (int k = 0; k < kCases; ++k) {
    // The heading order decides which index runs faster: k = 6 is tide 1, situation 2 with order
    // 0, and tide 2, situation 1 otherwise.
    const int t = order == 0 ? k / 4 : k % 4;
    const int s = order == 0 ? k % 4 : k / 4;
    if (!case_on(t, s)) continue;
    // The records are stored by tide first whatever the heading order, so c is formed from t and s
    // and k must not be used in its place.
    const int c = 4 * t + s;
    const TideLevel& tide = eng.tide[t];
    const std::string situation_name =
        eng.situation_names.name[std::clamp(eng.cond.PartialFactorMethod, 0, 2)][s].sit_heading;
    const int this_group = order == 0 ? t : s;
    // Written on reaching the first active case of a group, so a group without active cases has no
    // heading. The start value -1 makes the first active case open one.
    if (this_group != group && heading1_on() == 1) {
      page.Line(order == 0 ? CFormat("$M1 %s%+7.3fm", tide.tide_name.c_str(), tide.tide_level)
                           : CFormat("$M1 %s", situation_name.c_str()));
      page.Line(page_first ? "$0  1行.PFM" : "$1  1行.PFM");
      case_first = block_open = true;
    }
    group = this_group;
    page.Line(order == 0 ? CFormat("$M%d  %s %+1.3fm %s (R.W.L.= %+1.3fm)", case_level,
                                   tide.tide_name.c_str(), tide.tide_level, situation_name.c_str(),
                                   tide.rwl)
                         : CFormat("$M%d  %s %s %+1.3fm (R.W.L.= %+1.3fm)", case_level,
                                   situation_name.c_str(), tide.tide_name.c_str(), tide.tide_level,
                                   tide.rwl));
    if (case_first) {
      page.Line("$0  1行.PFM");
    } else if (block_open) {
      page.Line("$1  1行.PFM");
    } else {
      page.Line("$0  1行.PFM");
      // The note of the case before has been dealt with; the flag goes back unless this case ends
      // in a note as well.
      block_open = true;
    }

    bool design_only = false;
    int factors_differ = 0;
    // Only situations 2 and 3 can refer back to situation 0; the seismic case is always written
    // out.
    if ((s == 2 || s == 3) && same_as_persistent(t, s, factors_differ) == 0) {
      // Equal values are of no use when situation 0 is not active, as its figures are not on the
      // page: the case is then written in full.
      if (!case_on(t, 0)) {
        block_open = true;
      } else if (eng.cond.PartialFactorMethod == 0) {
        page.Line("$0  3行.PFM");
        page.Line("00   ※ 常時と同じため、常時の土圧を使用する");
        block_open = false;
        // Leaves out the end of the loop body, so case_first keeps its value. If this case opened
        // a group, the next one written in full still gets the explanations of a first case.
        continue;
      } else if (factors_differ == 0) {
        page.Line("$0  3行.PFM");
        page.Line("00   ※ 永続状態と同じため、永続状態の土圧を使用する");
        block_open = false;
        continue;
      } else {
        page.Line("$0  2行.PFM");
        page.Line("00   ※ 特性値は永続状態と同じため、永続状態の特性値を使用する");
        block_open = false;
        // Characteristic values equal but factors different: the body is left out and the design
        // values below are still printed.
        design_only = true;
      }
    }

    const EarthPressureCase& rec = earth_cases[c];
    if (!design_only) {
      if (mode == 0) {
        // The surcharge conversion table is written if at least one check point has strips; one
        // table then covers all points of the case.
        int strips = 0;
        for (int p = 0; p < point_count(); ++p) strips += rec.points[p].strip_count;
        if (strips > 0 && eng.cond.embankment_mode == 0) {
          jsk_table(t, s, rec.points, rec.ground_line, page);
          // The drawings depend on the drawing file being open, the table does not; the same holds
          // for the embankment branch below.
          if (conversions.IsOpen()) jsk_pzk(conversions, t, s, rec.points, rec.ground_line);
          page.Line("$0  1行.PFM");
        }
        // The embankment conversion is written without asking for strips, and takes the wedges of
        // the record besides the ground line.
        if (eng.cond.embankment_mode == 1) {
          mrd_table(t, s, rec.points, rec.ground_line, rec.wedges, page);
          if (conversions.IsOpen())
            mrd_pzk(conversions, t, s, rec.points, rec.ground_line, rec.wedges);
          page.Line("$0  1行.PFM");
        }
        doatsu_coefficients(t, s, rec, page);
        doatsu_intensities(t, s, rec, page, case_first);
      }
      // Modes 0 and 1 both have intensities to form resultants from; mode 1 lacks the coefficient
      // and intensity sections above.
      if (mode == 0 || mode == 1) {
        // One drawing per check point, named by case and point: case 6, point 1 is DZU0601.PZK.
        for (int p = 0; p < point_count(); ++p) page.Drawing(0, CFormat("DZU%02d%02d.PZK", c, p));
        page.Line("$0  1行.PFM");
        doatsu_resultants(t, s, rec, page, case_first);
        // In the resolved mode the section just written already holds the horizontal forces and
        // their sums.
        if (eng.cond.ep_component_mode == 0) doatsu_horizontal(t, s, rec, page);
        doatsu_vertical(t, s, rec, page);
      } else if (mode == 2) {
        doatsu_user_resultants(t, s, rec, page);
      }
    }
    // Stands outside the test of design_only, as a case that borrows its characteristic values
    // still needs its own design values.
    if (h19()) doatsu_design_values(page, c, s);
    page_first = case_first = false;
  }
  page.End();
  page.Close();
  if (conversions.IsOpen()) conversions.Close();
  // Run after the page and the conversion drawings have been closed.
  doatsu_pza();
  return 0;
}

}  // namespace engine
