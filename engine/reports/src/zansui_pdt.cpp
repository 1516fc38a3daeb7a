// The residual water page: per tide level the design residual water levels of the factor
// sets, head differences, pressure intensities and the pieces per check point.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine_control/block_points.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/residual_water.h"
#include "engine_reports/water_reports.h"
#include "platform/cp932.h"
#include "body_report_text.h"
#include "surcharge_report_text.h"
#include "water_reports_text.h"

namespace engine {

using plat::CFormat;

// A flag of 0 puts the check's name in the list, so a caller hides a check by passing 1. The
// parameters take mean before bearing, while the text names bearing first.
std::string factor_one_checks(int sliding, int overturning, int mean, int bearing) {
  return body_text::join_names({{sliding == 0, "滑動"}, {overturning == 0, "転倒"},
                                {bearing == 0, "支持力"}, {mean == 0, "平均値"}});
}

// kind indexes kKinds unchecked and must be 0 to 3; situation and kind come from the set number as
// (j-1)/4 and (j-1)%4. first becomes the number in the "$" line that precedes the formula.
void design_rwl_line(PageWriter& page, double design, double rwl, double front, double factor,
                     int situation, int kind, int first) {
  static const char* const kKinds[4] = {"滑動用", "転倒用", "平均値", "支持力用"};
  page.Line(CFormat("$M2 %s(%s) 残留水位 %+7.3fm", kKinds[kind],
                    surcharge_text::situation_name(situation).c_str(), design));
  page.Line(CFormat("$%1d  1行.PFM", first));
  // The mean value (kind 2) is shown with the μ ratio, the other three with the partial factor γ.
  const char* symbol = kind == 2 ? "μ$SRWL$Z/RWL$Sk$Z" : "γ$SRWL$Z";
  // The head-difference rule in the symbols the design conditions name it by, its numbers
  // in their order; a negative level after an operator in parentheses.
  if (eng.cond.rwl_factor_mode == 1)
    page.Line(formula_format(
        "00     RWL$Sd$Z = WL + (RWL-WL)・%s = %1.3f + (%1.3f - %s) × %1.2f = %+1.3f (m)", symbol,
        front, rwl, formula_term(front).c_str(), factor, design));
  else
    page.Line(CFormat("00     RWL$Sd$Z = %s・RWL = %1.2f ×%s = %+1.3f (m)", symbol, factor,
                      formula_term(rwl).c_str(), design));
}

void residual_load_table(PageWriter& page, const ResidualPointLoads& loads, int set) {
  const int n = water_text::points();
  // The row count goes out ahead of the rows, so it must agree with what piece_table_rows writes.
  // Two points with 2 and 3 pieces, the first carrying a load, give 3 + 3 + 4 + 1 = 11.
  int rows = 3;
  for (int i = 0; i < n; ++i) {
    rows += loads[i].count + 1;
    // The last point has no point below it to carry to, and a carry of 0.0001 or less gets no row.
    if (i < n - 1 && std::fabs(loads[i].carry) > 0.0001) ++rows;
  }
  page.Line(CFormat("$R  %d", rows));
  const ForceReductionRow& fr = eng.force_reduction[1];
  if (fr.fr_on == 1) {
    page.Line("$0  1行.PFM");
    page.Line(CFormat("00    (低減係数 %1.4f  低減範囲 %1.3fm～%1.3fm)", fr.fr_factor, fr.fr_top,
                      fr.fr_bottom));
  }
  page.Line("$0  VXM_ZSU4.PFM");
  if (eng.cond.PartialFactorMethod == 1) {
    // Set 0 holds the characteristic values and takes the subscript k; the other sets are design
    // values and take d.
    const char* sub = set == 0 ? "Wk" : "Wd";
    page.Line(CFormat("01  P$S%s$Z", sub));
    page.Line(CFormat("02  P$S%s$Z・y", sub));
  } else {
    page.Line("01  P$SW$Z");
    page.Line("02  P$SW$Z・y");
  }
  water_text::piece_table_rows(page, loads,
                               {"VXM_ZSU5.PFM", "VXM_ZSU6.PFM", "VXM_ZSU7.PFM", "     "});
  page.Line("$0  1行.PFM");
}

namespace {

bool situation_on(int t, int s) { return eng.cases.case_on[t][s] == 1; }

// The note of the sets whose factors are all 1.0, after set 0 under the H19 factors.
void factor_one_note(PageWriter& page, int t, const ResidualWaterTide& tide) {
  // First pass: the note is written only if at least one reported check of an active situation has
  // a state other than 1. Set numbers are 4*s+1+k, so situation 1 with kind 0 is set 5.
  bool any = false;
  for (int s = 0; s < 4; ++s) {
    if (!situation_on(t, s)) continue;
    for (int k = 0; k < 4; ++k) {
      if (s == 1 && k == 2) continue;  // the earthquake's mean value is never reported
      if (tide.factor_state[4 * s + 1 + k] != 1) any = true;
    }
  }
  if (!any) return;
  page.Line("$2  2行.PFM");
  page.Line("00   ※ 以下のケースでは各係数が1.0のため、残留水位の設計用値は特性値と同値となる。");
  page.Line("01      よって、各照査時の残留水圧の設計用値として特性値を使用する。");
  // The names are padded to the longest active one, measured in CP932 bytes so that full-width
  // characters line up.
  int width = 0;
  for (int s = 0; s < 4; ++s)
    if (situation_on(t, s))
      width = std::max(width, plat::Cp932Length(surcharge_text::situation_name(s)));
  for (int s = 0; s < 4; ++s) {
    if (!situation_on(t, s)) continue;
    // Reduces the state to 1 or 0, because factor_one_checks names a check only on exactly 0.
    auto st = [&](int k) { return tide.factor_state[4 * s + 1 + k] == 1 ? 1 : 0; };
    // The earthquake's mean value is passed as 1 to keep it out of the list, matching the skip in
    // the first pass.
    const std::string text = factor_one_checks(st(0), st(1), s == 1 ? 1 : st(2), st(3));
    if (text.empty()) continue;
    page.Line("$2  1行.PFM");
    page.Line("00        " + plat::Cp932Pad(surcharge_text::situation_name(s), width, true) +
              "  " + text);
  }
}

}  // namespace

// Writes the drawings first, then the page that refers to them by name. Returns -1 when residual
// water is switched off, and 0 both after a full page and when the page cannot be opened.
int zansui_pdt() {
  zansui_pza();
  PageWriter page;
  if (!open_report_page(page, page_file_name(engine_settings.page_no[4], "ZANSUI", ".PDT"),
                        "残留水圧の算定"))
    return 0;
  page.Line("残留水圧の算定");
  write_pdt_header(page);
  page.Line("$M0 残留水圧の算定");
  page.Line("$1  1行.PFM");
  if (engine_settings.no_residual_water == 1) {
    page.Line("$0  2行.PFM");
    page.Line("00   　残留水圧は作用しない");
    page.End();
    page.Close();
    return -1;
  }
  const bool h19 = eng.cond.PartialFactorMethod == 1;
  // Without partial factors only set 0 is reported.
  const int sets = h19 ? kFactorSets : 1;
  int tides_written = 0;
  for (int t = 0; t < 4; ++t) {
    const ResidualWaterTide& tide = residual_water_tides[t];
    if (tide.computed != 1) continue;
    const ResidualWaterLevel& lv0 = tide.level[0];
    page.Line(CFormat("$M1  %s %+1.3fm (R.W.L.= %+1.3fm)", eng.tide[t].tide_name.c_str(),
                      eng.tide[t].tide_level, lv0.rwl));
    // Status 1 and 2 are read from set 0 and end the whole tide. Both leave before tides_written
    // is raised, so the next tide with a table still counts as the first.
    if (lv0.status == 1) {
      page.Line("$0  2行.PFM");
      page.Line(CFormat("00    水位差 0.0 のため、残留水圧は作用しない。前面水位=%+1.3fm  "
                        "残留水位=%+1.3fm",
                        lv0.front_level, lv0.rwl));
      continue;
    }
    if (lv0.status == 2) {
      page.Line("$0  2行.PFM");
      page.Line(CFormat("00    残留水位が堤体底面より下に位置するため残留水圧は作用しない。"
                        "堤体底面=%+1.3fm",
                        wall_bottom_level));
      continue;
    }
    page.Line(CFormat("$%1d  1行.PFM", tides_written == 0 ? 0 : 1));
    ++tides_written;
    int blocks = 0;
    for (int j = 0; j < sets; ++j) {
      // Set 7 is situation 1, kind 2: the earthquake's mean value, which is not reported.
      if (j == 7) continue;
      // Set 0 is always written; the others need state 1 and an active situation. Set 6 gives
      // (6-1)/4 = 1, so it depends on situation 1.
      if (j > 0 && (tide.factor_state[j] != 1 || !situation_on(t, (j - 1) / 4))) continue;
      const ResidualWaterLevel& lv = tide.level[j];
      if (j == 0) {
        if (h19) {
          page.Line(CFormat("$M2 残留水位(特性値) %+7.3fm", lv.rwl));
          page.Line(CFormat("$%1d  1行.PFM", blocks == 0 ? 0 : 1));
        }
      } else {
        design_rwl_line(page, lv.design_rwl, lv.rwl, lv.front_level, lv.factor, (j - 1) / 4,
                        (j - 1) % 4, blocks == 0 ? 0 : 1);
      }
      ++blocks;
      page.Line("$0  2行.PFM");
      // Prints the stored results with their inputs: 2.100 - 1.000 = 1.100 m of head, and with a
      // unit weight of 10.000 an intensity of 11.000.
      page.Line(CFormat("00     水位差 = %1.3f - %s = %1.3f (m)", lv.design_rwl,
                        formula_term(lv.front_level).c_str(), lv.head));
      page.Line(formula_format("01     残留水圧強度 pw = %1.3f×%1.3f = %1.3f (kN/m$U2$Z)", lv.head,
                               eng.cond.water_gamma, lv.pw));
      // The name must be built as in zansui_pza, or the page points to a drawing that does not
      // exist; tide 1 with set 5 is ZSU105.PZK.
      page.Line("$0                  " + CFormat("ZSU%1d%02d.PZK", t, j));
      residual_load_table(page, tide.load[j], j);
      if (j == 0 && h19) factor_one_note(page, t, tide);
      page.Line("$2  2行.PFM");
    }
  }
  page.End();
  page.Close();
  return 0;
}

}  // namespace engine
