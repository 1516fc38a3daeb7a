// The tabular results summary 結果一覧表(表形式): the results of the summary drawing as the
// numbered fields of the VXM_KE templates, one table per calculated case whose columns are
// the load kinds present in the case.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine_checks/bearing.h"
#include "engine_checks/infill.h"
#include "engine_checks/stability.h"
#include "engine_control/page_writer.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/bearing_pages.h"
#include "engine_reports/summary_reports.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using plat::CFormat;

// Writes one PDT page file holding a results table for each active case under the chosen method.
// The column set derived for a case picks both the template group and the field numbers, so the
// table head and the point rows must be given the same set. Force and check values are read from
// the global case results, which have to be filled beforehand. Output order matters, because
// numbered lines follow the template call they belong to. Method 0, 1 or 2 indexes the titles and
// decides which result groups and wording are used.
const char* const kTitle[3] = {"結果一覧(表形式:安全率法)", "結果一覧(表形式:H19部分係数法)",
                               "結果一覧(表形式:H30部分係数法)"};
const char* const kHeading[3] = {"結果一覧表(表形式:安全率法)", "結果一覧表(表形式:H19部分係数法)",
                                 "結果一覧表(表形式:H30部分係数法)"};

// The columns of one case's table.
struct CaseColumns {
  // q stands for two columns, vertical and horizontal, while pk and pkh stand for one each; d is
  // the number of load columns including the fixed ones. a only affects how the conditions block
  // prints the coefficients.
  int a = 0, q = 0, pk = 0, pkh = 0, d = 5;
  // Load columns start at field 3, so five fixed columns put the first optional one at 8 and seven
  // put it at 10.
  int first_optional = 8;
  int group = 0;  // template group by d: 0 (5-7), 1 (8), 2 (9), 3 (10), 4 (11)
  // Each group owns five consecutive template numbers, so group 2 with n = 3 gives VXM_KE13.PFM.
  std::string pfm(int n) const { return CFormat("VXM_KE%02d.PFM", group * 5 + n); }
};

// The case index packs tide and situation as tide * 4 + situation. All check points of a case
// share one layout, so a load found at a single point opens its column for the whole table.
CaseColumns case_columns(int c) {
  const int s = c % 4;
  const StabilityCase& sc = stability_cases[c];
  const int n = eng.check_points_in_use();
  CaseColumns k;
  k.a = summary_seismic_apart() ? 1 : 0;
  // The surcharge columns are also needed when only the bearing check has two variants; the loop
  // below adds the points' own variants.
  k.q = bearing_cases[c].variants == 2 ? 1 : 0;
  for (int j = 0; j < n; ++j) {
    const PointForceSums& f = sc.sums[j];
    if (sc.variants[j] == 2) k.q = 1;
    // Force and moment are both tested, so loads whose forces cancel but leave a moment still get
    // their column.
    if (std::fabs(f.tgv[0]) > 0.0001 || std::fabs(f.m_tgv[0]) > 0.0001) k.pk = 1;
    if (std::fabs(f.tgh[0]) > 0.0001 || std::fabs(f.m_tgh[0]) > 0.0001) k.pkh = 1;
  }
  const bool wide = s == 1 || s == 2;
  // Situations 1 and 2 have two further fixed loads. With surcharge and a vertical external load,
  // situation 1 gives 7 + 2 + 1 = 10 columns and thus group 3; the largest possible count is 11,
  // group 4.
  k.d = (wide ? 7 : 5) + 2 * k.q + k.pk + k.pkh;
  k.first_optional = wide ? 10 : 8;
  k.group = k.d <= 7 ? 0 : k.d - 7;
  return k;
}

// Builds seven text lines in two halves, tide levels and coefficients on the left and backfill on
// the right. The left texts are padded to a common width, and the 23 blanks stand in for a missing
// coefficient so that the right half stays aligned.
void conditions(PageWriter& page, const CaseColumns& k) {
  page.Template(1, "VXM_KE70.PFM");
  const auto& kh = eng.cond.kh;
  const EngineConditions& c = eng.cond;
  std::array<std::string, 7> l = {
      " 潮  位                ",
      CFormat("   H.W.L. %+7.3f (m)  ", eng.tide[1].tide_level),
      CFormat("   L.W.L. %+7.3f (m)  ", eng.tide[0].tide_level),
      CFormat("   R.W.L. %+7.3f (m)  ", eng.tide[0].rwl),
      k.a == 1 ? CFormat(" 設計震度 土圧用 %5.3f ", kh[0]) : std::string(23, ' '),
      k.a == 1 ? CFormat("        慣性力用 %5.3f ", kh[2]) : CFormat(" 設計震度   %5.3f      ", kh[0]),
      k.a == 1 ? CFormat("        動水圧用 %5.3f ", kh[3]) : std::string(23, ' ')};
  auto add = [&](int i, const std::string& right) { l[i] = l[i] + right; };
  add(0, " 裏込め材                ");
  if (c.backfill_layers == 1) {
    add(1, CFormat("     φ = %5.2f (度)     ", c.backfill_phi));
    add(2, CFormat("   飽和 = %5.2f (kN/m$U3$Z)  ", c.backfill_sat));
    add(3, CFormat("   湿潤 = %5.2f (kN/m$U3$Z)  ", c.backfill_wet));
    add(4, CFormat("   水中 = %5.2f (kN/m$U3$Z)  ", c.backfill_sub));
  } else {
    // With several layers the soil values come from the last check point. The clamp keeps the
    // index inside the array even for a count of zero, which selects entry 0.
    const EngineCheckPoint& p =
        eng.check_point[std::clamp(eng.check_point_count, 1, kCheckPoints) - 1];
    // The bound is on j + 1 because each layer needs the level below it as well. Appending to the
    // same lines sets the layers side by side.
    for (int j = 0; j + 1 < std::min(p.ep_count, kActionPoints); ++j) {
      // Two entries at the same level enclose no layer, so they would only add an empty range.
      if (std::fabs(p.ep_y[j] - p.ep_y[j + 1]) < 0.0001) continue;
      add(1, CFormat(" %+7.3f～%+7.3f      ", p.ep_y[j], p.ep_y[j + 1]));
      add(2, CFormat("    φ = %5.2f (度)    ", p.soil_phi[j]));
      add(3, CFormat("  飽和 = %5.2f (kN/m$U3$Z) ", p.soil_saturated[j]));
      add(4, CFormat("  湿潤 = %5.2f (kN/m$U3$Z) ", p.soil_wet[j]));
      add(5, CFormat("  水中 = %5.2f (kN/m$U3$Z) ", p.soil_submerged[j]));
    }
  }
  for (int i = 0; i < 7; ++i) page.Field(i, l[i]);
}

// Fills the table head: names from field 3, symbols 40 higher, and the two unit rows 60 and 80
// higher. Each column must keep the position that point_rows later uses for its values.
void table_header(PageWriter& page, const CaseColumns& k, int c, int method) {
  const int t = c / 4, s = c % 4;
  page.Template(0, k.pfm(1));
  page.Line(CFormat("00  %s   検討潮位 : %s %+7.3fm (R.W.L.=%1.3fm)",
                    eng.situation_names.name[method][s].sit_heading.c_str(),
                    eng.tide[t].tide_name.c_str(), eng.tide[t].tide_level, eng.tide[t].rwl));
  page.Line("03  水平土圧");
  page.Line("43  PH");
  page.Line("04  鉛直土圧");
  page.Line("44  PV");
  page.Line("05  残留水圧");
  page.Line("45  PW");
  page.Line("06  壁体重量");
  page.Line("46  W");
  page.Line("07  浮力");
  page.Line("47  FW");
  // These two loads take fields 8 and 9, which is why the optional columns begin at 10 in
  // situations 1 and 2.
  if (s == 1) {
    page.Line("08  地震力");
    page.Line("48  WH");
    page.Line("09  動水圧");
    page.Line("49  Pdw");
  } else if (s == 2) {
    page.Line("08  引波力");
    page.Line("48  P'");
    page.Line("09  揚圧力");
    page.Line("49  Pu'");
  }
  int col = k.first_optional;
  // Writes the three head rows of one column and moves to the next. The calling order Q, QH, PK,
  // PKH has to match the order in which point_rows advances its own column counter.
  auto optional = [&](const char* name, const char* second, const char* symbol) {
    page.Field(col, name);
    page.Field(20 + col, second);
    page.Field(40 + col, symbol);
    ++col;
  };
  if (k.q == 1) {
    optional("上載荷重", "(鉛直)", "Q");
    optional("上載荷重", "(水平)", "QH");
  }
  if (k.pk == 1) optional("他外力", "(鉛直)", "PK");
  if (k.pkh == 1) optional("他外力", "(水平)", "PKH");
  // The d load columns occupy fields 3 to d + 2, so d = 7 labels fields 3 to 9.
  for (int cc = 3; cc <= k.d + 2; ++cc) {
    page.Field(60 + cc, "kN/m");
    page.Field(80 + cc, "kN・m/m");
  }
  // Method 0 prints the required safety factors of the situation. Under standard 3 the second one
  // is left out, since point_rows prints an eccentricity limit for each point instead. The other
  // methods compare ratios, so their limit is 1.0.
  if (method == 0) {
    page.Line("21  安全率");
    page.Line(CFormat("81  %7.3f", eng.safety.sf[0][s]));
    if (eng.cond.standard != 3) page.Line(CFormat("82  %7.3f", eng.safety.sf[1][s]));
  } else {
    page.Line(method == 1 ? std::string("21  耐力作用比")
                          : CFormat("21  %10s", engine_settings.ratio_term.c_str()));
    if (method == 2) page.Line("41  m･Sd/Rd≦1.0");
    page.Line(CFormat("81  %7.3f", 1.0));
    page.Line(CFormat("82  %7.3f", 1.0));
  }
}

// The variant v is 0 without and 1 with the wall surcharge as a vertical load. Templates 3 and 4
// of a group take the same fields 01 to 03, so this one routine serves both.
void result_lines(PageWriter& page, int method, const PointForceSums& f, const PointCheckResults& r,
                  const H30Check& h, int v) {
  page.Line("01" + summary_sums_text(method, f, r, h, v, false));
  page.Line("02  " + summary_slide_text(method, r, h, v, 7));
  page.Line("03  " + summary_over_text(method, r, h, v, 7));
}

// Methods 0 and 1 carry the check's name in the first variant's line and blanks of matching
// purpose in the second. Method 2 uses that room for its partial factors, so point_rows puts the
// name on a separate title line.
std::string pullout_line(int method, const InfillPoint& p, int v) {
  const char* lead = v == 0 ? "01  [抜出検討]  " : "01                  ";
  switch (method) {
    case 0:
      return lead + CFormat("Mf=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f", p.sum_mf, p.wt[0][v], p.ph[0][v]);
    case 1:
      return lead + CFormat("Mfd=%1.3f  ΣMV=%1.3f  γaΣMH=%1.3f", p.mfd, p.wt[1][v],
                            p.h19_design_action[v]);
    default:
      return CFormat("01    Mf=%1.3f ΣMV=%1.3f ΣMH=%1.3f (γ$SR$Z=%1.2f,γ$SS$Z=%1.2f,m=%1.2f)",
                     p.sum_mf, p.wt[2][v], p.ph[2][v], p.gamma_r[v], p.gamma_s[v], p.m[v]);
  }
}

// The pull-out value, or "----" where no pull-out action formed one.
std::string pullout_ratio_line(int method, const InfillPoint& p, int v) {
  return infill_formed(method, p, v) ? CFormat("03  %7.3f", summary_pullout_ratio(method, p, v))
                                     : CFormat("03  %7s", "----");
}

// Writes the loads of each check point, then its sliding and overturning results, then the
// pull-out check where one was computed. Field numbers follow the head written by table_header for
// the same k.
void point_rows(PageWriter& page, const CaseColumns& k, int c, int method) {
  const int s = c % 4;
  const StabilityCase& sc = stability_cases[c];
  const InfillCase& ic = infill_cases[c];
  const int n = eng.check_points_in_use();
  // Under H19 forces are read from group 1 and moments from group 2; the other methods use group 0
  // for both.
  const int gf = method == 1 ? 1 : 0, gm = method == 1 ? 2 : 0;
  auto value = [&](int field, double v) { page.Line(CFormat("%02d  %10.3f", field, v)); };
  for (int j = 0; j < n; ++j) {
    const PointForceSums& f = sc.sums[j];
    const PointCheckResults& r = sc.checks[j];
    const H30Check& h = sc.h30[j];
    page.Template(0, k.pfm(2));
    std::string level = CFormat("00  %+1.3f m 面", eng.check_point[j].pos_y);
    if (method == 2)
      level += CFormat(
          "     滑動(γ$SR$Z=%1.2f,γ$SS$Z=%1.2f,m=%1.2f)   転倒(γ$SR$Z=%1.2f,γ$SS$Z=%1.2f,m=%1.2f)",
          h.gr_slide, h.gs_slide, h.m_slide, h.gr_over, h.gs_over, h.m_over);
    page.Line(level);
    // The order must match the head, PH, PV, PW, W and FW in fields 3 to 7, with the moments 20
    // fields higher.
    const std::array<double, 5> force = {f.ph[gf], f.pv[gf], f.pw[gf], f.wv[gf], f.wf[gf]};
    const std::array<double, 5> moment = {f.m_ph[gm], f.m_pv[gm], f.m_pw[gm], f.m_wv[gm],
                                          f.m_wf[gm]};
    for (int i = 0; i < 5; ++i) value(3 + i, force[i]);
    for (int i = 0; i < 5; ++i) value(23 + i, moment[i]);
    if (s == 1) {
      value(8, f.wh[gf]);
      value(9, f.pdw[gf]);
      value(28, f.m_wh[gm]);
      value(29, f.m_pdw[gm]);
    } else if (s == 2) {
      value(8, f.pn[gf]);
      value(9, f.pu[gf]);
      value(28, f.m_pn[gm]);
      value(29, f.m_pu[gm]);
    }
    int col = k.first_optional;
    if (k.q == 1) {
      // The columns may exist because of another point, so a point without surcharge prints zeros
      // instead of leaving gaps. The last point also shows its surcharge when only the bearing
      // check takes it into account.
      const bool shown = sc.variants[j] == 2 || (j == n - 1 && bearing_cases[c].variants == 2);
      value(col, shown ? f.jkv[gf] : 0.0);
      value(20 + col, shown ? f.m_jkv[gm] : 0.0);
      value(col + 1, shown ? f.jkh[gf] : 0.0);
      value(21 + col, shown ? f.m_jkh[gm] : 0.0);
      // Surcharge fills two columns, so the external loads start two further on; without it they
      // start at the first optional field.
      col += 2;
    }
    if (k.pk == 1) {
      value(col, f.tgv[gf]);
      value(20 + col, f.m_tgv[gm]);
      ++col;
    }
    if (k.pkh == 1) {
      value(col, f.tgh[gf]);
      value(20 + col, f.m_tgh[gm]);
    }
    if (eng.cond.standard == 3) {
      // The mode decides whether the limit is expressed by e or by d. Choice 1 reads B/3 in both
      // modes; any other choice reads B/6 by e and B/2 by d.
      const bool by_e = eng.cond.road_overturn_mode == 0;
      const int choice = by_e ? eng.safety.e_limit[s] : eng.safety.d_limit[s];
      page.Line(choice == 1 ? "02  B/3=  " : by_e ? "02  B/6=  " : "02  B/2=  ");
      page.Line(CFormat("22  %7.3f", r.ecc_limit[0]));
    }
    page.Template(0, k.pfm(3));
    result_lines(page, method, f, r, h, 0);
    if (sc.variants[j] == 2) {
      page.Template(0, k.pfm(4));
      page.Line("00  壁体上の上載荷重を鉛直力として考慮した場合");
      result_lines(page, method, f, r, h, 1);
    }
    const InfillPoint& ip = ic.points[j];
    // Ends the pass for points without a pull-out check, so output meant for every point has to
    // stand above this line.
    if (ip.computed != 1) continue;
    // Method 2 needs the template with a title line, because its text line has no room for the
    // check's name.
    if (method == 2) {
      page.Template(0, k.pfm(4));
      page.Line("00  [抜出検討]");
    } else {
      page.Template(0, k.pfm(3));
    }
    page.Line(pullout_line(method, ip, 0));
    // Field 02 holds the sliding result in the rows above; pull-out has no counterpart, so dashes
    // fill it.
    page.Line("02     ----");
    page.Line(pullout_ratio_line(method, ip, 0));
    if (ic.variants[j] == 2) {
      page.Template(0, k.pfm(4));
      page.Line("00  [抜出検討]  壁体上の上載荷重を鉛直力として考慮した場合");
      page.Line(pullout_line(method, ip, 1));
      page.Line("02     ----");
      page.Line(pullout_ratio_line(method, ip, 1));
    }
  }
  // Here the bearing check uses the surcharge but the last point was checked only without it. Its
  // sums with surcharge were not printed above, so this extra row shows them.
  if (n > 0 && sc.variants[n - 1] == 1 && bearing_cases[c].variants == 2) {
    const PointForceSums& f = sc.sums[n - 1];
    page.Template(0, k.pfm(5));
    page.Line("01  壁体上の上載荷重を鉛直力として考慮した場合");
    page.Line(CFormat("02  ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f", f.normal[gf][1],
                      f.tangent[gf][1], f.moment_v[gm][1], f.moment_h[gm][1]));
  }
}

// Prints the base reaction and then the bearing capacity for each ground section. Fields of the
// second variant lie 10 above those of the first, hence the 10 * p in the field numbers.
void bearing_rows(PageWriter& page, int c) {
  const BearingCase& bc = bearing_cases[c];
  const int variants = bc.variants == 2 ? 2 : 1;
  if (variants == 2) {
    page.Template(0, "VXM_KE51.PFM");
    page.Template(0, "VXM_KE53.PFM");
  } else {
    page.Template(0, "1行.PFM");
    page.Template(0, "VXM_KE52.PFM");
  }
  // A reaction not formed: "----" for what was not computed, not the zeros left.
  auto formed = [&](int p) { return unformed_reaction(bc.reaction[p]) == nullptr; };
  // "----" in its field's width, as the value would stand.
  auto value = [&](int p, int nn, int width, double v) {
    return formed(p) ? CFormat("%02d  %*.3f", nn, width, v) : CFormat("%02d  %*s", nn, width, "----");
  };
  // Without a vertical force neither x nor e was computed; θ neither, nor for a resultant
  // outside the base that formed no reaction.
  auto computed = [&](bool made, int nn, const char* format, double v) {
    return made ? CFormat(format, nn, v) : CFormat("%02d     ----", nn);
  };
  for (int p = 0; p < variants; ++p) {
    const BaseReaction& r = bc.reaction[p];
    // The same 0.0001 threshold guards x and e, which come from dividing by the vertical force.
    const bool has_v = std::fabs(r.v) >= 0.0001;
    page.Line(value(p, 10 * p + 1, 8, r.p1));
    page.Line(value(p, 10 * p + 2, 8, r.p2));
    page.Line(value(p, 10 * p + 3, 7, r.b_loaded));
    page.Line(computed(has_v, 10 * p + 4, "%02d  %7.3f", r.e));
    page.Line(computed(has_v, 10 * p + 5, "%02d  %7.3f", r.x));
    page.Line(computed(resultant_placed(r), 10 * p + 6, "%02d  %7.1f", spread_theta(r)));
  }
  // The closing box's warning under a reaction formed on a resultant behind the heel,
  // naming the variant where there are two.
  for (int p = 0; p < variants; ++p) {
    if (!reaction_behind_heel(bc.reaction[p])) continue;
    const char* which = variants == 2 ? (p == 0 ? "〔壁体上の上載荷重を考慮しない場合〕"
                                                : "〔壁体上の上載荷重を考慮した場合〕")
                                      : "";
    page.Template(0, "2行.PFM");
    page.Line(std::string("00    ") + kBehindHeelMark + " " + which + kBehindHeelWarning[0]);
    page.Line(std::string("01       ") + kBehindHeelWarning[1]);
  }
  // Without ground sections the capacity part is omitted; the clamp keeps the index within the
  // section array.
  const int sections = std::clamp(eng.ground_count, 0, kGroundSections);
  if (sections == 0) return;
  page.Template(0, "VXM_KE61.PFM");
  page.Line("01  地盤支持力");
  if (variants == 2) page.Line("11  地盤支持力");
  auto v8 = [&](int p, double v) { return formed(p) ? CFormat("%8.3f", v) : std::string("    ----"); };
  // For an unformed reaction the text is formatted with a dummy level and cut at the bracket, so
  // the ground name stays and only the level turns into dashes. The search is by byte, which works
  // because the bracket's code cannot be part of a double-byte CP932 character.
  auto face = [&](int p, const char* format, int nn, double level) {
    if (formed(p)) return CFormat(format, nn, level);
    const std::string t = CFormat(format, nn, 0.0);
    return t.substr(0, t.find('(')) + "(    ----)";
  };
  // A blank after each "=", so that a value of the field's full width stands clear of it.
  auto spread_lines = [&](int p, const LoadSpread& ls) {
    page.Line(CFormat("%02d    b' = %s (m)", 10 * p + 2, v8(p, ls.b_spread).c_str()));
    page.Line(CFormat("%02d    P1'= %s (kN/m$U2$Z)", 10 * p + 3, v8(p, ls.p1s).c_str()));
    page.Line(CFormat("%02d    P2'= %s (kN/m$U2$Z)", 10 * p + 4, v8(p, ls.p2s).c_str()));
  };
  for (int i = 0; i < sections; ++i) {
    const int type = eng.ground[i].ground_type;
    // Sections are lettered from A only when there are at least two; a single one stands directly
    // under the heading.
    if (sections >= 2) {
      page.Template(0, "VXM_KE61.PFM");
      page.Line(CFormat("01   %c断面", 'A' + i));
      if (variants == 2) page.Line(CFormat("11   %c断面", 'A' + i));
    }
    // Each variant's rows follow its own finite-mound flag: the two spreads may differ.
    auto finite = [&](int p) { return bc.levels[p][i].finite_flag != 0; };
    const bool any_finite = finite(0) || (variants == 2 && finite(1));
    // One finite variant is enough to choose the finite-mound template for both. The other variant
    // still writes its spread values into the same fields 2 to 4.
    page.Template(0, any_finite ? (variants == 2 ? "VXM_KE63.PFM" : "VXM_KE65.PFM")
                                : (variants == 2 ? "VXM_KE62.PFM" : "VXM_KE64.PFM"));
    for (int p = 0; p < variants; ++p) {
      const int f1 = 10 * p + 1;
      const double plane = bc.levels[p][i].first_plane;
      // Types 1, 2 and 4 have sand at the first plane; 2 and 4 continue with a second layer
      // printed further down.
      if (type == 1 || type == 2 || type == 4)
        page.Line(face(p, "%02d   砂質土面(%+7.3fm)", f1, plane));
      else if (type == 3)
        page.Line(face(p, "%02d   粘性土面(%+7.3fm)", f1, plane));
      else if (type == 5)
        page.Line(face(p, "%02d   SCP改良面(%+7.3fm)", f1, plane));
      else if (type == 6)
        page.Line(face(p, "%02d   岩盤面(%+7.3fm)", f1, plane));
      if (finite(p)) {
        const FiniteMoundLoad& fm = bc.finite[p][i];
        page.Line(CFormat("%02d    L1 = %s (m)", 10 * p + 2, v8(p, fm.b1e).c_str()));
        page.Line(CFormat("%02d    L2 = %s (m)", 10 * p + 3, v8(p, fm.b2e).c_str()));
        page.Line(CFormat("%02d    qG = %s (kN/m$U2$Z)", 10 * p + 4, v8(p, fm.q_e).c_str()));
      } else {
        spread_lines(p, bc.spread[p][i][0]);
      }
      const int f5 = 10 * p + 5;
      // The capacity follows the ground at the first plane, so types 2 and 4 take the sand value
      // here and their lower layer's value in the next block.
      const double qa = type == 3   ? bc.clay[p][i].qa
                        : type == 5 ? bc.scp[p][i].qa
                        : type == 6 ? bc.rock[p][i].qa
                                    : bc.sand[p][i].qa;
      if (type >= 1 && type <= 6)
        page.Line(CFormat("%02d    qa = %s (kN/m$U2$Z)", f5, v8(p, qa).c_str()));
    }
    // The lower layer, clay for type 2 and SCP for type 4, uses the second plane and the second
    // spread entry. It is printed in the spread layout whatever the finite-mound flag says.
    if (type == 2 || type == 4) {
      page.Template(0, variants == 2 ? "VXM_KE62.PFM" : "VXM_KE64.PFM");
      for (int p = 0; p < variants; ++p) {
        page.Line(face(p, type == 2 ? "%02d   粘性土面(%+7.3fm)" : "%02d   SCP改良面(%+7.3fm)",
                       10 * p + 1, bc.levels[p][i].second_plane));
        spread_lines(p, bc.spread[p][i][1]);
        page.Line(CFormat("%02d    qa = %s (kN/m$U2$Z)", 10 * p + 5,
                          v8(p, type == 2 ? bc.clay[p][i].qa : bc.scp[p][i].qa).c_str()));
      }
    }
    page.Template(0, "1行.PFM");
  }
}

}  // namespace

// An out-of-range method is clamped before it indexes the title arrays. The result is 0 even when
// the page could not be opened.
int kekb_pdt(int method) {
  method = std::clamp(method, 0, 2);
  PageWriter page;
  if (!open_report_page(
          page, page_file_name(engine_settings.page_no[26], summary_stem("KEKB", method), ".PDT"),
          kTitle[method]))
    return 0;
  page.Line(kTitle[method]);
  write_pdt_header(page);
  page.Unnumbered(0, kHeading[method]);
  for (int k = 0; k < kCases; ++k) {
    // The print order is mapped to the case index here; tide and situation are then c / 4 and c %
    // 4, so c = 6 is tide 1, situation 2.
    const int c = summary_case(k);
    if (eng.cases.case_on[c / 4][c % 4] != 1) continue;
    const CaseColumns cols = case_columns(c);
    conditions(page, cols);
    table_header(page, cols, c, method);
    point_rows(page, cols, c, method);
    bearing_rows(page, c);
  }
  page.End();
  page.Close();
  return 0;
}

}  // namespace engine
