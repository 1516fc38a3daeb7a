// The anchor pages: nnANCHOR.PDT (required tensions per case and check point, the design
// tension and its components), nnANCHORSEL.PDT (the selection), the block of tensions
// per anchor, selection and body length both end with, and 必要アンカー張力.CSV.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine_checks/anchor.h"
#include "engine_checks/stability.h"
#include "engine_control/anchor_catalogue.h"
#include "engine_control/rounding.h"
#include "engine_control/settings.h"
#include "engine_control/verdict_codes.h"
#include "engine_reports/stability_reports.h"
#include "platform/cp932.h"
#include "surcharge_report_text.h"

namespace engine {

namespace {

using plat::CFormat;

// Rounds to three decimals by the engine's user rounding rule. Only the moments formed in
// design_tensions pass through it; the tensions from the anchor records are printed as they are
// stored.
double r3(double v) { return round_unit(v, 0.001, kRoundUser); }
int point_count() { return eng.check_points_in_use(); }
bool case_active(int t, int s) { return eng.cases.case_on[t][s] == 1; }

// One active tide level is enough to switch a situation on. It then keeps a column in the table of
// every tide level shown, even where its own case there is off.
bool situation_on(int s) {
  for (int t = 0; t < 4; ++t)
    if (case_active(t, s)) return true;
  return false;
}
bool tide_on(int t) {
  for (int s = 0; s < 4; ++s)
    if (case_active(t, s)) return true;
  return false;
}
// The list is in ascending index order, and its size and positions decide the table templates and
// field numbers of tension_tables. With situations 0 and 2 on it is {0, 2}, so situation 2 takes
// the second column.
std::vector<int> active_situations() {
  std::vector<int> list;
  for (int s = 0; s < 4; ++s)
    if (situation_on(s)) list.push_back(s);
  return list;
}
// The per-point choice in anchor_points counts only while anchor_per_point is 1; with any other
// value every check point in use is listed.
bool point_listed(int j) {
  return eng.anchor.anchor_per_point != 1 || eng.anchor.anchor_points[j] != 0;
}
std::vector<int> listed_points() {
  std::vector<int> list;
  for (int j = 0; j < point_count(); ++j)
    if (point_listed(j)) list.push_back(j);
  return list;
}

// The anchor pages name the situations by the long names of the safety-factor method.
const std::string& name_of(int s) { return eng.situation_names.name[0][s].sit_heading; }

// The width is the longest name in CP932 length, where a kanji counts two, because it pads the
// bracketed names into a column. The push wave's name, index 4, counts only when its line is
// printed too.
int label_width(bool with_tsunami) {
  int w = 0;
  for (int s : active_situations()) w = std::max(w, plat::Cp932Length(name_of(s)));
  if (with_tsunami) w = std::max(w, plat::Cp932Length(name_of(4)));
  return w;
}

// An index outside the catalogue, such as the negative one of no selection, yields a shared blank
// entry, so callers can print its fields without a test of their own. The reference points into
// the catalogue otherwise, so it must not outlive a change of that list.
const AnchorEntry& selected_entry() {
  static const AnchorEntry none{};
  const int i = anchor_demand.selected;
  if (i < 0 || i >= static_cast<int>(anchor_catalogue.entry.size())) return none;
  return anchor_catalogue.entry[i];
}

// One line per situation in use (when an anchor is needed) and for the push wave (when
// it needs one): line(name, situation index 0-4, tension per metre, tension per anchor).
template <class F>
void each_demand(F line) {
  // The callback also receives index 4 for the push wave. An array that a callback indexes by
  // situation, such as ac_allow or anchor_tas_f, therefore needs five entries.
  const AnchorDemand& d = anchor_demand;
  if (d.needed == 1)
    for (int s : active_situations()) line(name_of(s), s, d.t_design[s], d.t_anchor[s]);
  if (d.tsunami_needed == 1) line(name_of(4), 4, d.t_tsunami_m, d.t_tsunami);
}

// Writes one table per tide level with an active case and per surcharge variant, then, if uplift
// is considered, one table per variant with the tide levels as rows. All values come ready from
// anchor_demand.
void tension_tables(PageWriter& page) {
  const AnchorDemand& d = anchor_demand;
  const std::vector<int> sits = active_situations();
  const int m = static_cast<int>(sits.size());
  // Variant 1 is the one with the surcharge on the wall. Without that check only index 0 is shown
  // here.
  const int variants = eng.cond.stability_with_wall_surcharge == 1 ? 2 : 1;
  for (int t = 0; t < 4; ++t) {
    if (!tide_on(t)) continue;
    for (int v = 0; v < variants; ++v) {
      page.Template(0, "1行.PFM");
      page.Line(CFormat("00     %s時", eng.tide[t].tide_name.c_str()) +
                (v == 1 ? " (壁体上の上載荷重を考慮)" : ""));
      // The template number carries the count of situation columns: with two situations the head
      // is VQZ_TBL22 and the rows are VQZ_TBL32, and the uplift tables below use 52 and 62 in the
      // same way. A further column count needs its own four templates.
      page.Template(0, CFormat("VQZ_TBL%02d.PFM", 20 + m));
      // Each situation spans two value columns, so its name goes to the odd field: the second
      // situation (i = 1) is named in field 3 and has its values in fields 03 and 04.
      for (int i = 0; i < m; ++i) page.Field(2 * i + 1, name_of(sits[i]));
      for (int j : listed_points()) {
        page.Template(0, CFormat("VQZ_TBL%02d.PFM", 30 + m));
        page.Line("00  " + check_point_name(j));
        for (int i = 0; i < m; ++i) {
          // An inactive case leaves its two cells unfilled. The field numbers come from i, not
          // from a running count, so the later situations stay under their own names.
          if (!case_active(t, sits[i])) continue;
          // Cases are numbered tide level times 4 plus situation, so tide level 2 with situation 1
          // is case 9. Of the pair, entry 0 is the tension for sliding and entry 1 the one for
          // overturning, as the CSV heads name them.
          const auto& tp = d.t_point[t * 4 + sits[i]][j][v];
          page.Line(CFormat("%02d  %8.2f", 2 * i + 1, tp[0]));
          page.Line(CFormat("%02d  %8.2f", 2 * i + 2, tp[1]));
        }
      }
      page.Template(0, "1行.PFM");
    }
  }
  // The uplift tensions exist per case and variant but not per check point, which is why the
  // tables that follow have no point rows.
  if (eng.anchor.anchor_uplift != 1) return;
  page.Template(0, "1行.PFM");
  page.Line("00    浮き上りを考慮した必要アンカー張力");
  for (int v = 0; v < variants; ++v) {
    page.Template(0, CFormat("VQZ_TBL%02d.PFM", 50 + m));
    for (int i = 0; i < m; ++i) page.Field(i + 1, name_of(sits[i]));
    for (int t = 0; t < 4; ++t) {
      if (!tide_on(t)) continue;
      page.Template(0, CFormat("VQZ_TBL%02d.PFM", 60 + m));
      page.Line("00  " + eng.tide[t].tide_name);
      for (int i = 0; i < m; ++i)
        if (case_active(t, sits[i]))
          page.Line(CFormat("%02d  %8.2f", i + 1, d.t_uplift[t * 4 + sits[i]][v]));
    }
    page.Template(0, "1行.PFM");
  }
}

// Prints the governing tension of each situation, one value over all tide levels, then splits it
// into components and takes their moments about each listed check point. anchor_pdt calls this
// only after its exit for the case where no anchor is needed.
void design_tensions(PageWriter& page) {
  const AnchorDemand& d = anchor_demand;
  const AnchorConditions& a = eng.anchor;
  const int w = label_width(false);
  page.Template(0, "1行.PFM");
  page.Line("00    ※ 設計アンカー張力を以下とする。");
  for (int s : active_situations()) {
    page.Template(2, "1行.PFM");
    page.Line(CFormat("00      [%-*s]     %8.2f (kN/m)", w, name_of(s).c_str(), d.t_design[s]));
  }
  page.Template(2, "2行.PFM");
  page.Heading(1, "設計アンカー張力およびモーメント");
  page.Template(0, "1行.PFM");
  page.Template(0, "2行.PFM");
  page.Line(CFormat("00    アンカー設置角度  %6.3f (度)    アンカー設置位置( x=%1.3f , y=%1.3f )",
                    a.anchor_angle, a.anchor_x, a.anchor_y));
  const std::vector<int> points = listed_points();
  for (int s : active_situations()) {
    // Asks for room before the heading is written, so that a situation's formulas and table are
    // not split between pages. The request grows by one line per check point: three points ask for
    // 9 lines.
    page.KeepTogether(6 + static_cast<int>(points.size()));
    page.Template(0, "3行.PFM");
    page.Line("00    [" + name_of(s) + "]");
    // The components are printed from the records, not worked out here. For example, a design
    // tension of 100.000 at 30 degrees belongs with TV 50.000 and TH 86.603.
    page.Line(CFormat("01      TV = T・sinα = %8.3f × sin%6.3f   =  %8.3f (kN/m)", d.t_design[s],
                      a.anchor_angle, d.tv[s]));
    page.Line(CFormat("02      TH = T・cosα = %8.3f × cos%6.3f   =  %8.3f (kN/m)", d.t_design[s],
                      a.anchor_angle, d.th[s]));
    page.Template(0, "VQZ_TBL45.PFM");
    for (int j : points) {
      // The lever arms run from the check point to the anchor and keep their sign. An anchor at x
      // = 2.0 seen from a point at x = 5.0 has dx = -3.000, and a TV of 10.000 then gives a moment
      // of -30.000.
      const double dx = a.anchor_x - eng.check_point[j].pos_x_in;
      const double dy = a.anchor_y - eng.check_point[j].pos_y_in;
      page.Template(2, "VQZ_TBL46.PFM");
      page.Line("01  " + check_point_name(j));
      page.Line(CFormat("03  %9.3f", d.tv[s]));
      page.Line(CFormat("04  %9.3f", d.th[s]));
      page.Line(CFormat("05  %7.3f", dx));
      page.Line(CFormat("06  %7.3f", dy));
      // The moment uses the unrounded arm and is rounded once, after the product. With positions
      // finer than a millimetre it can differ in the last digit from the product of the printed
      // figures.
      page.Line(CFormat("07  %11.3f", r3(dx * d.tv[s])));
      page.Line(CFormat("08  %11.3f", r3(dy * d.th[s])));
    }
    page.Template(0, "1行.PFM");
  }
}

// The bond lengths of the situations that carry a tension and of the push wave.
template <class F>
void each_length(F row) {
  // Unlike each_demand, this goes by the tension and not by the active cases: a situation whose
  // tension per anchor is under 0.0001 has a line in the demand list but no row in the length
  // tables. The push wave's row depends on its flag alone.
  const AnchorDemand& d = anchor_demand;
  if (d.needed == 1)
    for (int s = 0; s < 4; ++s)
      if (d.t_anchor[s] >= 0.0001)
        row(name_of(s), s, d.t_anchor[s], d.bond_len[s], d.ground_len[s]);
  if (d.tsunami_needed == 1) row(name_of(4), 4, d.t_tsunami, d.bond_len_t, d.ground_len_t);
}

}  // namespace

// Both anchor pages end with this block. It computes no engineering value; it prints the stored
// demand, allowables and lengths beside the terms they were formed from, so a change to a formula
// in the anchor check must be repeated in the texts here.
int anchor_table(PageWriter& page) {
  const AnchorDemand& d = anchor_demand;
  const AnchorConditions& a = eng.anchor;
  const AnchorEntry& e = selected_entry();
  const int w = label_width(d.tsunami_needed == 1);
  // Kind 0 is the tie rod. It has its own allowable formula under method 2 and its own templates
  // for the tendon bond table.
  const bool tie_rod = a.anchor_kind == 0;
  page.Heading(1, "1本あたりの必要張力");
  page.Template(0, "1行.PFM");
  page.Template(2, "1行.PFM");
  page.Line(CFormat("00    アンカー設置間隔 %6.3f (m)", a.anchor_spacing));
  // The last figure is the stored tension per anchor, shown as the product of its terms: 50.000
  // kN/m at a spacing of 2.000 m reads as 100.000 kN per anchor.
  each_demand([&](const std::string& name, int, double per_m, double per_anchor) {
    page.Template(2, "1行.PFM");
    page.Line(formula_format("00      [%-*s]     %8.3f ×%6.3f  =   %8.3f (kN/本)", w, name.c_str(),
                             per_m, a.anchor_spacing, per_anchor));
  });
  page.Template(2, "2行.PFM");
  page.Heading(1, "アンカーの選定");
  page.Template(0, "1行.PFM");
  page.Template(2, "2行.PFM");
  page.Line("00    アンカーを[" + e.ac_name + "]と仮定する。");
  const int method = eng.cond.PartialFactorMethod;
  // Tus and Tys keep the decimal of the catalogue and of the allowable formed from them,
  // so that each allowable line reproduces from its printed terms.
  if (method == 2 && tie_rod) {
    page.Line("01     許容荷重    Ta  = γ$SR$Z/(m・γ$SS$Z)・Tys");
    page.Template(2, "1行.PFM");
    page.Line(CFormat("00     降伏点荷重  Tys = %6.1f (kN/本)", e.ac_tys));
  } else if (method == 2) {
    // The empty string padded to w prints w blanks, which keeps this line in step with the
    // bracketed names of the allowable lines below.
    page.Line(CFormat("01       降伏点荷重%-*s  Tys            = %6.1f (kN/本)", w, "", e.ac_tys));
  } else {
    page.Line(
        CFormat("01       引張荷重  %-*s  Tus              = %6.1f (kN/本)", w, "", e.ac_tus));
  }
  // The allowable takes one of three forms. A tie rod under method 2 has γR/(m·γS)·Tys, so
  // 0.90/(1.00×1.00)×500.0 gives 450.0; other kinds under method 2 have a factor times Tys; the
  // remaining methods divide Tus by a safety factor.
  each_demand([&](const std::string& name, int s, double, double) {
    page.Template(2, "1行.PFM");
    if (method == 2 && tie_rod)
      page.Line(formula_format(
          "00      許容荷重 [%-*s] Ta = %4.2f/(%4.2f×%4.2f)×%6.1f = %6.1f (kN/本)", w, name.c_str(),
          a.anchor_ta_gr[s], a.anchor_ta_m[s], a.anchor_ta_gs[s], e.ac_tys, e.ac_allow[s]));
    else if (method == 2)
      page.Line(CFormat("00       許容荷重 [%-*s] Tas = %3.1f・Tys = %6.1f (kN/本)", w,
                        name.c_str(), a.anchor_tas_pf[s], e.ac_allow[s]));
    else
      page.Line(formula_format("00       許容荷重 [%-*s] Tas = 1/%3.1f・Tus = %6.1f (kN/本)", w,
                               name.c_str(), a.anchor_tas_f[s], e.ac_allow[s]));
  });
  page.Template(2, "1行.PFM");
  each_demand([&](const std::string& name, int s, double, double per_anchor) {
    page.Template(2, "1行.PFM");
    page.Line(CFormat("00      [%-*s]     %8.3f (kN/本)  ≦  %6.1f (kN/本)  ...  OK", w,
                      name.c_str(), per_anchor, e.ac_allow[s]));
  });
  page.Template(2, "2行.PFM");
  // A length without a bond stress has no value: "----" in its row and the reason under
  // the table.
  int rows = 0;
  bool bond_missing = false, ground_missing = false, any_length = false;
  // A first pass that prints nothing. The page break must be settled before the headings, so the
  // rows and the reason lines are counted here; two rows with one reason ask for 14 + 4 + 1 = 19
  // lines. The bond stress of the tendon is given per situation, that of the ground once for all.
  each_length([&](const std::string&, int s, double, double, double) {
    ++rows;
    const bool bond = anchor_bond_stress_given(a.anchor_tau_a[s]);
    const bool ground = anchor_bond_stress_given(a.anchor_tau);
    bond_missing = bond_missing || !bond;
    ground_missing = ground_missing || !ground;
    any_length = any_length || bond || ground;
  });
  // The section keeps together with its headings: three headings (a line each), the
  // blank line, two three-line table heads, the rows, the reasons and the four-line close.
  page.KeepTogether(14 + 2 * rows + (bond_missing ? 1 : 0) + (ground_missing ? 1 : 0));
  page.Heading(1, "アンカー体長");
  page.Template(0, "1行.PFM");
  page.Heading(2, "テンドン付着長");
  page.Template(0, tie_rod ? "VXM_ANK0.PFM" : "VXM_ANK4.PFM");
  each_length([&](const std::string& name, int s, double per_anchor, double bond, double) {
    page.Template(0, tie_rod ? "VXM_ANK1.PFM" : "VXM_ANK5.PFM");
    page.Line("00  [" + name + "]");
    page.Line(CFormat("01  %8.3f", per_anchor));
    page.Line(tie_rod ? CFormat("02  %5.1f", e.ac_tendon) : CFormat("02  %5.2f", e.ac_tendon));
    page.Line(CFormat("03  %5.2f", a.anchor_tau_a[s]));
    page.Line(anchor_bond_stress_given(a.anchor_tau_a[s]) ? CFormat("04  %8.1f", bond)
                                                          : CFormat("04  %8s", "----"));
  });
  if (bond_missing) {
    page.Template(2, "1行.PFM");
    page.Line("00    ※ τ$Sa$Zが0.0以下のため、テンドン付着長は算定できません。");
  }
  page.Heading(2, "アンカー体長");
  page.Template(0, "VXM_ANK2.PFM");
  // The tendon length that each_length also passes is ignored here, and the ground length is
  // ignored in the table before. Both tables thus have the same rows in the same order.
  each_length([&](const std::string& name, int s, double per_anchor, double, double ground) {
    page.Template(0, "VXM_ANK3.PFM");
    page.Line("00  [" + name + "]");
    page.Line(CFormat("01  %8.3f", per_anchor));
    page.Line(CFormat("02  %4.1f", a.anchor_fs[s]));
    page.Line(CFormat("03  %5.1f", d.drill));
    page.Line(CFormat("04  %5.2f", a.anchor_tau));
    page.Line(anchor_bond_stress_given(a.anchor_tau) ? CFormat("05  %8.1f", ground)
                                                     : CFormat("05  %8s", "----"));
  });
  if (ground_missing) {
    page.Template(2, "1行.PFM");
    page.Line("00    ※ τが0.0以下のため、アンカー体長 l$Sg$Z は算定できません。");
  }
  page.Template(2, "4行.PFM");
  // The dashes appear only when no row had either bond stress, or when there was no row. With just
  // one of the two lengths available, the stored maximum is still printed.
  page.Line(any_length ? CFormat("01     アンカー体長      %4.1f (m)", d.len_max)
                       : std::string("01     アンカー体長      ---- (m)"));
  page.Line(CFormat("02     最小アンカー体長  %4.1f (m)", a.anchor_min_length));
  page.Line(CFormat("03     したがって、アンカー体長 %4.1f (m)", d.length));
  return 0;
}

// Writes the required tensions first, even when they turn out to be zero, so that the page shows
// the ground for the cancelling note. A page that cannot be opened also returns 0 here, where
// anchorsel_pdt returns 1.
int anchor_pdt() {
  PageWriter page;
  const std::string name = page_file_name(engine_settings.page_no[13], "ANCHOR", ".PDT");
  if (!open_report_page(page, name, "アンカー張力の算定")) return 0;
  page.Line("アンカー張力の算定");
  write_pdt_header(page);
  page.Heading(0, "アンカー張力の算定");
  page.Template(1, "1行.PFM");
  page.Heading(1, "各検討ケースでの必要アンカー張力");
  page.Template(0, "1行.PFM");
  tension_tables(page);
  // The run's own situations need no anchor, so the page ends with the note. If the push wave
  // alone needs one, its selection stands on the page of anchorsel_pdt, which tests both flags.
  if (anchor_demand.needed == 0) {
    page.Template(0, "3行.PFM");
    page.Line(
        "01    ※ 壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。");
    page.End();
    page.Close();
    return 0;
  }
  design_tensions(page);
  page.Template(0, "1行.PFM");
  // When the push wave needs an anchor, the selection block is left to the ANCHORSEL page.
  // Otherwise it is printed here as well as there.
  if (anchor_demand.tsunami_needed == 0) anchor_table(page);
  page.End();
  page.Close();
  return 0;
}

int anchorsel_pdt() {
  // Having nothing to select is a normal outcome and returns 0 without a file.
  if (anchor_demand.needed != 1 && anchor_demand.tsunami_needed != 1) return 0;
  PageWriter page;
  const std::string name = page_file_name(engine_settings.page_no[36], "ANCHORSEL", ".PDT");
  if (!open_report_page(page, name, "アンカー選定")) return 1;
  page.Line("アンカーの選定");
  write_pdt_header(page);
  page.Unnumbered(0, "----アンカーの検討----");
  page.Template(1, "9行.PFM");
  page.Template(2, "9行.PFM");
  page.Line("08      アンカーの検討");
  page.Heading(0, "アンカーの選定");
  page.Template(1, "1行.PFM");
  anchor_table(page);
  page.Close();
  return 0;
}

// Collects all lines in memory and hands them over in one call at the end. It is written whether
// or not an anchor is needed.
int anchor_csv() {
  const AnchorDemand& d = anchor_demand;
  const AnchorConditions& a = eng.anchor;
  std::vector<std::string> l = {"",
                                "アンカー諸元",
                                CFormat(",取付位置,x,(m),%1.3f", a.anchor_x),
                                CFormat(",,y,(m),%1.3f", a.anchor_y),
                                CFormat(",傾角,α,(度),%1.3f", a.anchor_angle),
                                CFormat(",間隔,L,(m),%1.4f", a.anchor_spacing),
                                "",
                                "必要アンカー引張力",
                                ",,Tmax,TV,TH,Tmax(本)",
                                ",,(kN/m),(kN/m),(kN/m),(kN/本)"};
  static const char* kWords[4] = {"常  時", "地震時", "波圧時", "津波時"};
  // All four situations are listed under fixed words, including those without an active case, so
  // this block has the same number of rows in every run.
  for (int s = 0; s < 4; ++s)
    l.push_back(CFormat(",%s,%1.3f,%1.3f,%1.3f,%1.3f", kWords[s], d.t_design[s], d.tv[s], d.th[s],
                        d.t_anchor[s]));
  l.push_back("");
  l.push_back("対応アンカー");
  // A negative index means that no catalogue anchor carries the tension, and a sentence then takes
  // the place of the three data lines.
  if (d.selected >= 0) {
    const AnchorEntry& e = selected_entry();
    l.push_back(",種別,," + e.ac_name);
    l.push_back(CFormat(",常時許容荷重,,%f", e.ac_allow[0]));
    l.push_back(CFormat(",地震時許容荷重,,%f", e.ac_allow[1]));
  } else {
    l.push_back(",必要張力を満足するアンカーなし");
  }
  l.push_back("");
  // Under H30 the check is m·Sd/Rd ≦ 1.0 and the tensions are sized with its m: the heads
  // say so, and the cells hold the ratios the verification page prints.
  const bool h30 = eng.cond.PartialFactorMethod == 2;
  l.push_back("各ケース結果");
  l.push_back(",,,,,,,,,,,,,,,,,必要アンカー張力,,,アンカー張力を考慮した結果,");
  // These heads and the cells appended in the loop below are matched by position alone: V is the
  // seventh column in both. A cell added or moved there must be added or moved in both variants of
  // the head and in the unit line.
  l.push_back(h30 ? ",,,,,,V,H,MV,MH,,m･Sd/Rd滑動,m･Sd/Rd転倒,μ,m滑動,m転倒,,Ｔ滑動,Ｔ転倒,,TV,TH,"
                    "MTV,MTH,m･Sd/Rd滑動,m･Sd/Rd転倒"
                  : ",,,,,,V,H,MV,MH,,F滑動,F転倒,μ,Fa滑動,Fa転倒,,Ｔ滑動,Ｔ転倒,,TV,TH,MTV,MTH,"
                    "F滑動,F転倒");
  l.push_back(",,,,,,(kN/m),(kN/m),(kN・m/m),(kN・m/m),,,,,,,,(kN/m),(kN/m)");
  // A ratio cell: "----" where the check was not made (no action, or a negative one);
  // under H30 "OUT" where it failed by its resistance (none formed, or a negative one that
  // would read as met), as the other H30 tables write it.
  auto ratio = [&](double value, int code) {
    // The test for a check not made comes first, so its dashes take precedence over OUT. Outside
    // H30 a failing ratio is printed as its number.
    if (judge_not_made(code)) return std::string(",----");
    if (h30 && judge_fails_by_resistance(code)) return std::string(",OUT");
    return CFormat(",%1.3f", value);
  };
  static const char* kCaseWords[4] = {"常  時", "地震時", "引波時", "津波時"};
  const int variants = eng.cond.stability_with_wall_surcharge == 1 ? 2 : 1;
  // The case number is split back into tide level and situation: case 6 is tide level 1 with
  // situation 2.
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c / 4, c % 4)) continue;
    const StabilityCase& sc = stability_cases[c];
    std::string line = CFormat(",%s,%s", eng.tide[c / 4].tide_name.c_str(), kCaseWords[c % 4]);
    for (int v = 0; v < variants; ++v) {
      // The line was cleared after the last point of variant 0, so the second variant starts with
      // two empty cells in place of the tide level and the situation.
      line += v == 0 ? ",上載なし" : ",,,上載あり";
      for (int j = 0; j < point_count(); ++j) {
        const PointForceSums& f = sc.sums[j];
        const PointCheckResults& r = sc.checks[j];
        // From the second check point on, three empty cells stand for the tide level, situation
        // and variant, which are named only on the first row of their group.
        if (j > 0) line += ",,,";
        // The points are lettered from their index, so j = 2 is point c. The comma closing the
        // text makes the empty column before V.
        line += CFormat(",%c点(%+7.3fm 面),", 'a' + j, eng.check_point[j].pos_y);
        // The point's forces under V, H, MV, MH; its anchor components under TV ... MTH.
        for (double x : {f.normal[0][v], f.tangent[0][v], f.moment_v[0][v], f.moment_h[0][v]})
          line += CFormat(",%1.3f", x);
        line += ",";
        const H30Check& h = sc.h30[j];
        if (h30) {
          line += ratio(h.ratio_slide_plain[v], h.judge_slide_plain[v]) +
                  ratio(h.ratio_over_plain[v], h.judge_over_plain[v]);
          for (double x : {h.mu, h.m_slide, h.m_over}) line += CFormat(",%1.3f", x);
        } else {
          line += ratio(r.f_slide_plain[0][v], r.judge_slide_plain[0][v]) +
                  ratio(r.f_over_plain[0][v], r.judge_over_plain[0][v]);
          for (double x : {r.mu_d[0], r.fs_slide[0], r.fs_over[0]}) line += CFormat(",%1.3f", x);
        }
        line += ",";
        // The tensions required for sliding and for overturning, in the order of the two heads.
        // The case index c is the same one tension_tables builds from tide level and situation.
        line += CFormat(",%1.3f,%1.3f", d.t_point[c][j][v][0], d.t_point[c][j][v][1]);
        line += ",";
        for (double x : {f.tv[0], f.th[0], f.m_tv[0], f.m_th[0]}) line += CFormat(",%1.3f", x);
        line += h30 ? ratio(h.ratio_slide[v], h.judge_slide[v]) +
                          ratio(h.ratio_over[v], h.judge_over[v])
                    : ratio(r.f_slide[0][v], r.judge_slide[0][v]) +
                          ratio(r.f_over[0][v], r.judge_over[0][v]);
        l.push_back(line);
        // Without this the next point's row would repeat the cells of this one.
        line.clear();
      }
    }
  }
  surcharge_text::write_csv(kAnchorCsv, l);
  return 0;
}

// Fills the report set with the anchor pages and both verification forms. The keys are the names
// the writers are called by; the integer argument is not used by these five, and each writer's
// return value is passed on.
void add_stability_reports(EnginePhases& phases) {
  phases.reports["anchor_pdt"] = [](int) { return anchor_pdt(); };
  phases.reports["anchor_csv"] = [](int) { return anchor_csv(); };
  phases.reports["anchorsel_pdt"] = [](int) { return anchorsel_pdt(); };
  phases.reports["shousa_pdt"] = [](int) { return shousa_pdt(); };
  phases.reports["shousa_sf_pdt"] = [](int) { return shousa_sf_pdt(); };
}

}  // namespace engine
