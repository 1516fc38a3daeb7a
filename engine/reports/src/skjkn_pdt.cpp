// The design-conditions page 入力条件: the input conditions of the run section by section,
// the check-condition drawings and the block shape drawings.
#include <cmath>
#include <string>
#include <vector>

#include "engine_control/block_points.h"
#include "engine_control/checklist.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/block_shapes.h"
#include "engine_reports/design_conditions.h"
#include "engine_reports/dimension_plot.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using plat::CFormat;

// The names come in two sets: index 0 when PartialFactorMethod is 0, index 1 for every other
// value. The result is a reference into eng, which is why callers may hold its c_str() while they
// print.
const std::string& situation_name(int s) {
  return eng.situation_names.name[eng.cond.PartialFactorMethod == 0 ? 0 : 1][s].sit_heading;
}

// The label width of a table with n columns.
int label_width(int n) { return n == 1 ? 53 : n == 2 ? 41 : n == 3 ? 35 : 27; }

// The tolerance is absolute and strict, so a difference of exactly 0.0001 already counts as
// different. The same test recognises the 999.0 end mark of a load range and ranges of zero
// length.
bool near(double a, double b) { return std::fabs(a - b) < 0.0001; }

std::string column_heads(int w) {
  // The leading field number and blanks take 6 characters, as in table_row, so the 12-wide heads
  // stand over the cells. With one situation the line is 6 + 53 + 12 = 71 characters, with two 6 +
  // 41 + 24 = 71.
  std::string l = CFormat("00    %*s", w, "");
  for (int s = 0; s < 4; ++s)
    if (situation_any[s] == 1) l += CFormat("%12s", situation_name(s).c_str());
  return l;
}

// One row: the label and a cell per situation in use.
template <typename Cell>
std::string table_row(const char* field, int w, const char* label, Cell cell) {
  // The cell callback gets the situation index, not the column number, and has to return 12
  // characters. Situations not in use are skipped by the same test as in column_heads; if the two
  // tests differed, values would slide under the wrong head.
  std::string l = CFormat("%s    %-*s", field, w, label);
  for (int s = 0; s < 4; ++s)
    if (situation_any[s] == 1) l += cell(s);
  return l;
}

std::string factor_cell(int row, int s) { return CFormat("%12.3f", eng.safety.sf[row][s]); }

void tide_sections(PageWriter& page) {
  page.Heading(1, "潮　位");
  // Either of the first two tide levels being in use prints both lines, and the values come from
  // the trial range, its upper end as H.W.L. and its lower end as L.W.L., not from eng.tide.
  if (tide_any[0] == 1 || tide_any[1] == 1) {
    page.Template(0, "2行.PFM");
    page.Line(CFormat("01    H.W.L.                                                    %7.3f (m)",
                      tide_trial_to));
    page.Template(0, "2行.PFM");
    page.Line(CFormat("01    L.W.L.                                                    %7.3f (m)",
                      tide_trial_from));
  }
  for (int t = 2; t < 4; ++t) {
    if (tide_any[t] != 1) continue;
    page.Template(0, "2行.PFM");
    page.Line(CFormat("01    %-20s                                      %7.3f (m)",
                      eng.tide[t].tide_name.c_str(), eng.tide[t].tide_level));
  }
  page.Template(0, "3行.PFM");
  page.Heading(1, "残留水位");
  // Unlike the tide levels above, the residual levels of tides 0 and 1 are tested one by one, so a
  // run with just one of them prints one line.
  if (tide_any[0] == 1) {
    page.Template(0, "2行.PFM");
    page.Line(CFormat("01    R.W.L.                                                    %7.3f (m)",
                      eng.tide[0].rwl));
  }
  if (tide_any[1] == 1) {
    page.Template(0, "2行.PFM");
    page.Line(CFormat("01    R.W.L. (H.W.L.時)                                         %7.3f (m)",
                      eng.tide[1].rwl));
  }
  for (int t = 2; t < 4; ++t) {
    if (tide_any[t] != 1) continue;
    page.Template(0, "2行.PFM");
    // The brackets and the suffix are joined to the name before padding, so that the 24-wide field
    // covers the whole text and the value stays in its column.
    const std::string name = CFormat("(%-s時)", eng.tide[t].tide_name.c_str());
    page.Line(CFormat("01    R.W.L. %-24s                           %7.3f (m)", name.c_str(),
                      eng.tide[t].rwl));
  }
  page.Template(2, "3行.PFM");
}

// Prints nothing unless situation 1, the earthquake, is in use. One line is enough when the
// coefficients for earth pressure kh[0], inertia kh[2] and dynamic water pressure kh[3] agree;
// otherwise each of the three gets its own line. kh[1] takes no part in the comparison or the
// output.
void seismic_section(PageWriter& page) {
  if (situation_any[1] != 1) return;
  const auto& kh = eng.cond.kh;
  page.Heading(1, eng.cond.PartialFactorMethod == 0 ? "設計震度" : "照査用震度");
  if (near(kh[0], kh[2]) && near(kh[2], kh[3])) {
    page.Template(0, "3行.PFM");
    page.Line(CFormat("00                                                               %6.3f",
                      kh[0]));
    return;
  }
  page.Template(0, "2行.PFM");
  page.Line(CFormat("01    地震時土圧用                                               %6.3f", kh[0]));
  page.Template(0, "2行.PFM");
  page.Line(CFormat("01    地震時慣性力用                                             %6.3f", kh[2]));
  page.Template(0, "5行.PFM");
  page.Line(CFormat("01    地震時動水圧用                                             %6.3f", kh[3]));
}

// A run with liquefaction in the earthquake names it: the liquefied layers and the unit
// weight the dynamic water is then formed with (from the residual water level). A run
// without prints nothing here.
void liquefaction_section(PageWriter& page) {
  // Both conditions are needed: the liquefaction switch and an earthquake situation in use. The
  // section then keeps its heading even without a liquefied layer, and says so in one line.
  if (eng.cond.liquefaction_sw != 1 || situation_any[1] != 1) return;
  page.Heading(1, "液状化土圧、動水圧");
  page.Template(0, "2行.PFM");
  page.Line("01    液状化層 (地震時、残留水位以下)");
  const std::vector<std::string> layers = liquefied_layers();
  if (layers.empty()) {
    page.Template(0, "1行.PFM");
    page.Line("00          なし");
  }
  for (const std::string& layer : layers) {
    page.Template(0, "1行.PFM");
    page.Line("00          " + layer);
  }
  page.Template(0, "2行.PFM");
  page.Line(CFormat("01    動水圧用γ (残留水位から算定)                              %6.3f (kN/m$U3$Z)",
                    eng.cond.liquefaction_gamma));
  page.Template(2, "3行.PFM");
}

void friction_section(PageWriter& page) {
  page.Heading(1, "検討点毎の摩擦係数");
  page.Template(0, "1行.PFM");
  // The number of decimals is an input and reaches the format through %6.*f. With 2 digits a
  // coefficient of 0.6 prints as "  0.60".
  const int digits = eng.cond.friction_digits;
  for (int i = 0; i < eng.check_points_in_use(); ++i) {
    const EngineCheckPoint& p = eng.check_point[i];
    page.Template(0, "1行.PFM");
    // Notation 0 names the points by letter, so index 0 is a and index 2 is c. Any other value
    // uses the common label with a number counted from 1.
    if (eng.cond.point_notation == 0)
      page.Line(CFormat("00                               %c点 < %+7.3fm 面 >        μ =%6.*f",
                        'a' + i, p.pos_y, digits, p.friction));
    else
      page.Line(CFormat("00                               %s%d < %+7.3fm 面 >        μ =%6.*f",
                        point_label.c_str(), i + 1, p.pos_y, digits, p.friction));
  }
  page.Template(2, "2行.PFM");
}

// The case order of the drawings: tide levels first, or with the drawing-order switch
// the design situations first.
void case_of(int k, int& t, int& s) {
  // k counts 0 to kCases - 1 and splits into a slow and a fast index of four values each. k = 6
  // gives t = 1, s = 2 in the first order and s = 1, t = 2 in the other. skjkn_pza walks its cases
  // by the same rule.
  if (eng.cond.heading_order == 0) {
    t = k / 4;
    s = k % 4;
  } else {
    s = k / 4;
    t = k % 4;
  }
}

}  // namespace

// Returns 1 with the page untouched when no load row is in use, otherwise 0 after printing. The
// values are listed per situation or, with a non-zero surcharge_mode, per calculated case.
int skjkn_surcharge(PageWriter& page) {
  bool any = false;
  for (const SurchargeRow& r : eng.surcharge) any = any || r.sc_used == 1;
  if (!any) return 1;
  int w1 = 0, w2 = 0;
  // The widths are CP932 lengths of the longest tide and situation names in use. The case table
  // pads its first line and its blank continuation lines to them, so the ranges stay aligned.
  for (int t = 0; t < 4; ++t)
    if (tide_any[t] == 1) w1 = std::max(w1, plat::Cp932Length(eng.tide[t].tide_name));
  for (int s = 0; s < 4; ++s)
    if (situation_any[s] == 1) w2 = std::max(w2, plat::Cp932Length(situation_name(s)));
  page.Heading(1, "上載荷重");
  const SurchargeRow& first = eng.surcharge[0];
  // When this holds, one value line per situation or case replaces the list of ranges, and rows 1
  // to 4 are not printed.
  const bool whole = near(first.sc_to, 999.0);  // load 0 covers the whole ground
  // The two formats must differ in their arguments: the open one takes start and value, the closed
  // one start, end and value. An end of 999.0 selects the open one, so that number is not printed
  // as a coordinate.
  auto load_text = [](const SurchargeRow& r, double q, const char* open, const char* closed) {
    return near(r.sc_to, 999.0) ? CFormat(open, r.sc_from, q) : CFormat(closed, r.sc_from, r.sc_to, q);
  };
  // The mode also decides how sc_value is indexed: by situation s here, by case number c = 4t + s
  // in the other branch. For tide 1 and situation 2 that is element 2 against element 6.
  if (eng.cond.surcharge_mode == 0) {
    for (int s = 0; s < 4; ++s) {
      if (situation_any[s] != 1) continue;
      const char* name = situation_name(s).c_str();
      if (whole) {
        page.Template(0, "2行.PFM");
        page.Line(CFormat("01    %-30s", name) +
                  CFormat("                            %7.3f (kN/m$U2$Z)", first.sc_value[s]));
        continue;
      }
      for (int j = 0; j < 5; ++j) {
        const SurchargeRow& r = eng.surcharge[j];
        // A row whose start equals its end covers no ground and is left out.
        if (near(r.sc_from, r.sc_to)) continue;
        page.Template(0, j == 0 ? "2行Z.PFM" : "1行Z.PFM");
        page.Line((j == 0 ? CFormat("00    %-30s", name) : CFormat("00    %30s", "")) +
                  load_text(r, r.sc_value[s], "       %7.3fm ～          %7.3f (kN/m$U2$Z)",
                            "       %7.3fm ～%7.3fm  %7.3f (kN/m$U2$Z)"));
      }
    }
  } else {
    for (int c = 0; c < kCases; ++c) {
      const int t = c / 4, s = c % 4;
      if (eng.cases.case_on[t][s] != 1) continue;
      const char* tide = eng.tide[t].tide_name.c_str();
      const char* name = situation_name(s).c_str();
      if (whole) {
        page.Template(0, "2行.PFM");
        page.Line(CFormat("01    %-16s", tide) + CFormat("%-30s", name) +
                  CFormat("            %7.3f (kN/m$U2$Z)", first.sc_value[c]));
        continue;
      }
      for (int j = 0; j < 5; ++j) {
        const SurchargeRow& r = eng.surcharge[j];
        if (near(r.sc_from, r.sc_to)) continue;
        page.Template(0, j == 0 ? "2行Z.PFM" : "1行Z.PFM");
        page.Line((j == 0 ? CFormat("00    %-*s %-*s", w1, tide, w2, name)
                          : CFormat("00    %*s %*s", w1, "", w2, "")) +
                  load_text(r, r.sc_value[c], "%7.3fm ～         %7.3f (kN/m$U2$Z)",
                            "%7.3fm ～%7.3fm %7.3f (kN/m$U2$Z)"));
      }
    }
  }
  page.Template(0, "3行.PFM");
  return 0;
}

// The row index of eng.safety.sf selects the check: 0 sliding, 1 overturning, 7 eccentric inclined
// load, 2 and 3 bearing on sand and clay, 4 and 5 the SCP pair. Row 6, the toe pressure, is left
// to skjkn_toe_pressure.
int skjkn_safety_factors(PageWriter& page) {
  int n = 0;
  for (int s = 0; s < 4; ++s) n += situation_any[s] == 1 ? 1 : 0;
  const int w = label_width(n);
  page.Heading(1, "安全率");
  page.Template(0, "1行.PFM");
  page.Line(column_heads(w));
  page.Template(2, "2行.PFM");
  page.Line(table_row("00", w, "滑    動    ", [](int s) { return factor_cell(0, s); }));
  page.Template(2, "2行.PFM");
  // From standard 3 on, overturning is judged by the position of the resultant, so the cell shows
  // a limit text in place of a factor. The texts are blank-padded to 12 columns, a full-width sign
  // counting as two, to match factor_cell.
  page.Line(table_row("00", w, "転    倒    ", [](int s) -> std::string {
    if (eng.cond.standard < 3) return factor_cell(1, s);
    if (eng.cond.road_overturn_mode == 0)
      return eng.safety.e_limit[s] == 1 ? "    |e|≦B/3" : "    |e|≦B/6";
    return eng.safety.d_limit[s] == 1 ? "      d＞B/3" : "      d＞B/2";
  }));
  page.Template(2, "2行.PFM");
  page.Line(table_row("00", w, "偏心傾斜荷重", [](int s) { return factor_cell(7, s); }));

  bool sandy = false, clay = false, scp = false;
  // One ground type can call for several rows: type 2 sets sandy and clay, type 4 sets sandy and
  // scp. The flags collect over the sections, so each row appears once however many sections need
  // it. The count is capped at the array size.
  for (int i = 0; i < std::min(eng.ground_count, kGroundSections); ++i) {
    const int g = eng.ground[i].ground_type;
    sandy = sandy || g == 1 || g == 2 || g == 4;
    clay = clay || g == 2 || g == 3;
    scp = scp || g == 4 || g == 5;
  }
  if (sandy) {
    page.Template(2, "2行.PFM");
    page.Line(table_row("00", w, "支 持 力(砂質土地盤)", [](int s) { return factor_cell(2, s); }));
  }
  if (clay) {
    page.Template(2, "2行.PFM");
    page.Line(table_row("00", w, "支 持 力(粘性土地盤)", [](int s) { return factor_cell(3, s); }));
  }
  if (scp) {
    page.Template(2, "3行.PFM");
    page.Line(
        table_row("00", w, "支 持 力(SCP:砂質土地盤)", [](int s) { return factor_cell(4, s); }));
    page.Line(
        table_row("01", w, "支 持 力(SCP:粘性土地盤)", [](int s) { return factor_cell(5, s); }));
  }
  return 0;
}

// Returns 1 and prints nothing when no situation in use has a toe pressure limit above 0.0001.
int skjkn_toe_pressure(PageWriter& page) {
  int m = 0;
  for (int s = 0; s < 4; ++s) m += situation_any[s] == 1 && eng.safety.sf[6][s] > 0.0001 ? 1 : 0;
  if (m == 0) return 1;
  const int w = label_width(m);
  page.Heading(1, "許容端趾圧");
  page.Template(0, "1行.PFM");
  page.Line(column_heads(w));
  page.Template(2, "2行.PFM");
  // the label carries the two markup pairs: 4 bytes that take no column
  page.Line(table_row("00", w + 4, "許容端趾圧(kN/m$U2$Z)", [](int s) { return factor_cell(6, s); }));
  return 0;
}

// Writes the drawings first and then the page that refers to them by name. skjkns_pza fills the
// shape list used at the end. The results of the section functions are ignored, since a section
// without data simply stays out.
int skjkn_pdt() {
  skjkn_pza();
  std::vector<std::string> shapes;
  skjkns_pza(shapes);
  write_dimension_dxf();

  PageWriter page;
  if (!open_report_page(page, page_file_name(engine_settings.page_no[1], "SKJKN", ".PDT"),
                        "入力条件"))
    return 0;
  page.Line("入力条件");
  write_pdt_header(page);
  page.Heading(0, "設計条件");
  page.Template(0, "2行.PFM");
  page.Heading(1, "形状寸法");
  page.Template(0, "2行.PFM");
  page.Line(CFormat("01    壁体天端高                                                %7.3f (m)",
                    crown_level_used));
  page.Template(0, "5行.PFM");
  page.Line(CFormat("01    壁体底面高                                                %7.3f (m)",
                    wall_bottom_level));
  tide_sections(page);
  skjkn_surcharge(page);
  seismic_section(page);
  liquefaction_section(page);
  friction_section(page);
  // Method 0 prints safety factors, method 1 and the remaining values print a checklist of partial
  // factors instead. The toe pressure table further down belongs to method 0 as well.
  switch (eng.cond.PartialFactorMethod) {
    case 0:
      skjkn_safety_factors(page);
      break;
    case 1:
      checklist_psf_h19(page, 1);
      break;
    default:
      checklist_psf_h30(page, 1);
      break;
  }
  page.Template(2, "1行.PFM");
  if (eng.cond.PartialFactorMethod == 0) skjkn_toe_pressure(page);

  page.Unnumbered(1, "検討条件図");
  bool first = true;
  for (int k = 0; k < kCases; ++k) {
    int t = 0, s = 0;
    case_of(k, t, s);
    if (eng.cases.case_on[t][s] != 1) continue;
    // The name must match the one skjkn_pza gives the drawing. The number is built from tide and
    // situation, not from k: with the situations first, k = 1 is tide 1, situation 0, hence
    // KENTO04.PZK.
    page.Drawing(first ? 1 : 0, CFormat("KENTO%02d.PZK", t * 4 + s));
    first = false;
  }
  if (!shapes.empty()) {
    page.Unnumbered(1, "寸法図");
    for (const std::string& name : shapes) page.Drawing(1, name);
  }
  page.End();
  page.Close();
  return 0;
}

// Registers the page under the key the phases look it up by; the integer argument is not used.
void add_design_condition_reports(EnginePhases& phases) {
  phases.reports["skjkn_pdt"] = [](int) { return skjkn_pdt(); };
}

}  // namespace engine
