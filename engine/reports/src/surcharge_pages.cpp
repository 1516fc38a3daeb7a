/*
 * Writes the surcharge on the wall body as a printed page and as a CSV file, both from the results
 * already held in surcharge_cases. The page picks its cases, then prints a vertical section for
 * each and, for the earthquake situation, the inertia sections. The CSV lists every case that is
 * on with all load groups and is independent of the page's switches. Cases are numbered c = 4t + s
 * from tide t and situation s, and within a case the strips are stored by group and check point.
 * The strips are printed as stored; nothing is recalculated here.
 */
#include "engine_reports/surcharge_pages.h"

#include <string>
#include <vector>

#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/surcharge.h"
#include "engine_reports/body_reports.h"
#include "platform/cp932.h"
#include "surcharge_report_text.h"

namespace engine {

using plat::CFormat;
using surcharge_text::point_name;
using surcharge_text::situation_name;

namespace {

// The index is the load group g of SurchargeCase::points: 0 is the characteristic value, the
// others belong to sliding, overturning, mean and bearing.
const char* const kGroupNames[kSurchargeGroups] = {"特性値", "滑  動", "転  倒", "平  均",
                                                   "支持力"};
// The CSV's group labels: the mean and bearing groups take the page's names.
const char* const kCsvGroupLabels[kSurchargeGroups] = {"特性値", "滑  動A", "転  倒A", "平  均",
                                                       "支持力"};
// Fixed labels for the CSV; the printed page uses the tide and situation names of the input.
const char* const kTideLabels[4] = {"L.W.L.", "H.W.L.", "任意A", "任意B"};
const char* const kSituationLabels[4] = {"常  時", "地震時", "波圧波谷時", "津波引波時"};

using body_text::point_count;

// Lines the strips of group g take on the page: one per strip and a sum line for more
// than one.
int strip_lines(int c, int g) {
  // Points with 0, 1 and 3 strips give 0 + 1 + 4 = 5 lines. This must follow what the two section
  // functions print, because both add it to their $R number.
  int n = 0;
  for (int k = 0; k < point_count(); ++k) {
    const int cnt = surcharge_cases[c].points[g][k].count;
    n += cnt > 1 ? cnt + 1 : cnt;
  }
  return n;
}

std::string label_line(int k) {
  return CFormat("01  %s(%+1.3fm)", point_name(k).c_str(), eng.check_point[k].pos_y);
}

// The inertia block of a level-1 earthquake case: the characteristic section, the note of
// the groups that use it, and a section for each group whose γPF differs.
void inertia_block(PageWriter& page, int c, int t, int s) {
  // The characteristic section comes first in every method. The later ones exist for method 1
  // alone, and a group whose factor leaves the value unchanged is named in the note rather than
  // printed again. Group 3, the mean, is not used for inertia here.
  surcharge_inertia_section(page, c, t, s, 0);
  if (eng.cond.PartialFactorMethod != 1) return;
  const SurchargeCase& sc = surcharge_cases[c];
  const std::string list = checks_with_unit_factors(
      sc.kh_factor_differs[1], sc.kh_factor_differs[2], sc.kh_factor_differs[4]);
  if (!list.empty()) {
    page.Line("$0  1行.PFM");
    page.Line(CFormat("00    ※ %sの部分係数は 1.0 のため特性値を使用する。", list.c_str()));
  }
  for (int g : {1, 2, 4})
    if (sc.kh_factor_differs[g] == 1) surcharge_inertia_section(page, c, t, s, g);
}

}  // namespace

void surcharge_vertical_section(PageWriter& page, int c, int t, int s, int g, int form) {
  const SurchargeCase& sc = surcharge_cases[c];
  const TideLevel& tide = eng.tide[t];
  // Seven plus the strip lines: five strip lines give "$R  12". A row added to the table has to be
  // counted here or in strip_lines.
  page.Line(CFormat("$R  %d", 7 + strip_lines(c, g)));
  const std::string sit = situation_name(s);
  // Form 0 heads the section with the situation alone, for loads that do not depend on the tide.
  // Otherwise tide and situation are both named, in the order of the heading switch.
  if (form == 0)
    page.Line(CFormat("$M1  %s", sit.c_str()));
  else if (eng.cond.heading_order == 0)
    page.Line(CFormat("$M1  %s %+1.3fm %s ", tide.tide_name.c_str(), tide.tide_level, sit.c_str()));
  else
    page.Line(CFormat("$M1  %s %s %+1.3fm ", sit.c_str(), tide.tide_name.c_str(), tide.tide_level));
  page.Line("$0  1行.PFM");
  page.Line("$M2  鉛直力");
  page.Line("$0  1行.PFM");
  page.Line("$0  VQZ_JW01.PFM");
  page.Line(eng.cond.PartialFactorMethod == 1 ? "01  Vj$Sk$Z" : "01  Vj");
  for (int k = 0; k < point_count(); ++k) {
    const SurchargePointLoad& p = sc.points[g][k];
    for (int m = 0; m < p.count; ++m) {
      // A single strip uses the /F form of the row and gets no sum row. The point's label is
      // printed with its first strip, so a point without strips leaves no trace.
      page.Line(p.count == 1 ? "$0  VQZ_JW02.PFM /F" : "$0  VQZ_JW02.PFM");
      if (m == 0) page.Line(label_line(k));
      page.Line(CFormat("02  %d", m + 1));
      page.Line(formula_format("03  %8.3f ×%7.3f", p.omega[m], p.b[m]));
      page.Line(CFormat("05  %8.3f", p.vd[m]));
      page.Line(CFormat("06  %7.3f", p.x[m]));
      page.Line(CFormat("07  %9.3f", p.vd_x[m]));
    }
    if (p.count > 1) {
      page.Line("$0  VQZ_JW03.PFM");
      page.Line(CFormat("05  %8.3f", p.sum_vd));
      page.Line(CFormat("07  %9.3f", p.sum_vd_x));
    }
  }
  page.Line("$0  1行.PFM");
}

void surcharge_inertia_section(PageWriter& page, int c, int /*t*/, int /*s*/, int g) {
  const SurchargeCase& sc = surcharge_cases[c];
  const bool h19 = eng.cond.PartialFactorMethod == 1;
  // The characteristic section counts one more, 5 against 4, as it alone prints the inertia
  // heading.
  page.Line(CFormat("$R  %d", (g == 0 ? 5 : 4) + strip_lines(c, g)));
  if (g == 0) {
    page.Line("$M2  慣性力");
    page.Line("$0  1行.PFM");
  }
  if (h19) {
    if (g != 0) page.Line("$0  1行.PFM");
    // The heading shows one factor and one coefficient for the whole group, read from the first
    // check point: 1.10×0.150 = 0.165, for example.
    const SurchargePointLoad& first = sc.points[g][0];
    if (g == 0)
      page.Line(CFormat("00   [%s]", kGroupNames[0]));
    else
      page.Line(formula_format("00   [%s]  k$Shd$Z = γ$Skh$Z・k$Shk$Z = %1.2f×%1.3f = %1.3f",
                               kGroupNames[g], first.gamma_pf, first.kh, first.khd));
  }
  page.Line("$0  VQZ_JW04.PFM");
  // The heads follow the method: characteristic symbols for group 0, design symbols for the other
  // groups, and plain symbols without partial factors.
  if (h19 && g == 0) {
    page.Line("01       Vj$Sk$Z       k$Shk$Z");
    page.Line("02  Hj$Sk$Z");
  } else if (h19) {
    page.Line("01       Vj$Sk$Z       k$Shd$Z");
    page.Line("02  Hj$Sd$Z");
  } else {
    page.Line("01       Vj        kh");
    page.Line("02  Hj");
  }
  for (int k = 0; k < point_count(); ++k) {
    const SurchargePointLoad& p = sc.points[g][k];
    for (int m = 0; m < p.count; ++m) {
      page.Line(p.count == 1 ? "$0  VQZ_JW05.PFM /F" : "$0  VQZ_JW05.PFM");
      if (m == 0) page.Line(label_line(k));
      page.Line(CFormat("02  %d", m + 1));
      page.Line(formula_format("03  %8.3f ×%7.3f", p.vd[m], p.khd));
      page.Line(CFormat("04  %8.3f", p.hd[m]));
      page.Line(CFormat("05  %7.3f", p.y[m]));
      page.Line(CFormat("06  %9.3f", p.hd_y[m]));
    }
    if (p.count > 1) {
      page.Line("$0  VQZ_JW06.PFM");
      page.Line(CFormat("04  %8.3f", p.sum_hd));
      page.Line(CFormat("06  %9.3f", p.sum_hd_y));
    }
  }
  page.Line("$0  1行.PFM");
}

// Returns 1 when neither bearing nor stability takes the wall surcharge into account, and also
// when the page cannot be opened; 0 means the page was written.
int jskajyu_pdt() {
  if (eng.cond.bearing_with_wall_surcharge == 0 && eng.cond.stability_with_wall_surcharge == 0)
    return 1;
  PageWriter page;
  if (!open_report_page(page, page_file_name(engine_settings.page_no[11], "JSKAJYU", ".PDT"),
                        "壁体上の上載荷重の算定"))
    return 1;
  page.Line("壁体上の上載荷重の算定");
  write_pdt_header(page);
  page.Line("$M0 壁体上の上載荷重の算定");
  page.Line("$1  1行.PFM");

  struct Chosen {
    int t, s, form;
  };
  std::vector<Chosen> chosen;
  // With loads given per situation, the tide makes no difference, so the first tide whose case is
  // on stands for the situation. If situation 1 is on for tides 1 and 2, just tide 1 is chosen.
  // Otherwise every case that is on is listed, in the order of the heading switch.
  if (eng.cond.surcharge_mode == 0) {
    for (int s = 0; s < 4; ++s) {
      if (situation_any[s] != 1) continue;
      for (int t = 0; t < 4; ++t) {
        if (eng.cases.case_on[t][s] == 1) {
          chosen.push_back({t, s, 0});
          break;
        }
      }
    }
  } else {
    for (int k = 0; k < kCases; ++k) {
      const int t = eng.cond.heading_order == 0 ? k / 4 : k % 4;
      const int s = eng.cond.heading_order == 0 ? k % 4 : k / 4;
      if (eng.cases.case_on[t][s] == 1) chosen.push_back({t, s, 1});
    }
  }
  for (const Chosen& ch : chosen) {
    const int c = 4 * ch.t + ch.s;
    // A chosen case without any load is passed over, which can leave the page with its title
    // alone.
    if (surcharge_cases[c].any_load != 1) continue;
    surcharge_vertical_section(page, c, ch.t, ch.s, 0, ch.form);
    // Situation 1 is the earthquake, the one with inertia forces.
    if (ch.s == 1) inertia_block(page, c, ch.t, ch.s);
    page.Line("$0  2行.PFM");
  }
  page.End();
  page.Close();
  return 0;
}

// Cases run tide by tide whatever the heading order, and those without load are written too, with
// their heads and sum rows.
int surcharge_csv() {
  std::vector<std::string> lines;
  for (int c = 0; c < kCases; ++c) {
    const int t = c / 4, s = c % 4;
    if (eng.cases.case_on[t][s] != 1) continue;
    const SurchargeCase& sc = surcharge_cases[c];
    lines.push_back(
        CFormat("【%s(%+1.3fm) %s】", kTideLabels[t], eng.tide[t].tide_level, kSituationLabels[s]));
    for (int g = 0; g < kSurchargeGroups; ++g) {
      auto same = [](int differs) {
        return differs == 1 ? "特性値と違う(帳票作成)" : "特性値と同じ";
      };
      // V and H have separate flags, since the load factor and the seismic factor can differ from
      // the characteristic value independently.
      lines.push_back(CFormat(",[%s]  V=%s  H=%s", kCsvGroupLabels[g], same(sc.factor_differs[g]),
                              same(sc.kh_factor_differs[g])));
      lines.push_back(",,No,ω,b,Vk,γq,Vd,x,Vd・x,,Kh,γPF,Khd,Hd,y,Hd・y");
      for (int k = 0; k < point_count(); ++k) {
        const SurchargePointLoad& p = sc.points[g][k];
        for (int m = 0; m < p.count; ++m) {
          lines.push_back(
              CFormat(",,%d,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,,%1.3f,%1.3f,%1.3f,"
                      "%1.3f,%1.3f,%1.3f",
                      m + 1, p.omega[m], p.b[m], p.vk[m], p.gamma_q, p.vd[m], p.x[m], p.vd_x[m],
                      p.kh, p.gamma_pf, p.khd, p.hd[m], p.y[m], p.hd_y[m]));
        }
        // The empty cells place the sums under Vd, Vd・x, Hd and Hd・y of the head line, so a change
        // of columns must be made in the head, the strip rows and here together. The sum row is
        // written for every check point, even one with a single strip or none.
        lines.push_back(CFormat(",,%s(%+1.3fm),", point_name(k).c_str(), eng.check_point[k].pos_y) +
                        CFormat(",,,,%1.3f,,%1.3f,,,,,%1.3f,,%1.3f", p.sum_vd, p.sum_vd_x, p.sum_hd,
                                p.sum_hd_y));
      }
      lines.push_back("");
    }
    lines.push_back("");
  }
  surcharge_text::write_csv("検討点毎の上載荷重.CSV", lines);
  return 0;
}

// Registers the reports by name; none of them uses the integer argument.
void add_surcharge_reports(EnginePhases& phases) {
  phases.reports["surcharge_csv"] = [](int) { return surcharge_csv(); };
  phases.reports["jskajyu_pdt"] = [](int) { return jskajyu_pdt(); };
  phases.reports["other_force_csv"] = [](int) { return other_force_csv(); };
  phases.reports["gairyoku_pdt"] = [](int) { return gairyoku_pdt(); };
}

}  // namespace engine
