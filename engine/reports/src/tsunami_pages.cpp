// The tsunami report pages: chapter cover, summary, wave force and uplift, weights,
// buoyancy, anchor tension and overturning (nnTSU_*.PDT).
#include <algorithm>
#include <cmath>
#include <string>

#include "engine_body/wall_pieces.h"
#include "engine_checks/anchor.h"
#include "engine_checks/stability.h"
#include "engine_control/rounding.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/body_reports.h"
#include "engine_reports/infill_tsunami_reports.h"
#include "engine_reports/stability_reports.h"
#include "platform/cp932.h"

namespace engine {

using plat::CFormat;

namespace {

// Method 1 adds the index k to the symbols and marks the force titles as characteristic values.
bool method1() { return eng.cond.PartialFactorMethod == 1; }

// An overturning moment of zero or less forms no factor (tsunami_judge's codes 2 and 3).
constexpr const char* kOverturnNotFormed = "転倒モーメントが0.0以下のため省略";
// A point where the anchor would lower the factor is sized no tension.
constexpr const char* kAnchorLowers = "※アンカーにより転倒安全率が低下するため張力を考慮しない";

std::string case_line(int k) {
  const TsunamiTideRecord& tc = eng.tsunami.tide[k];
  return CFormat("%s %+7.3fm [%s]", tc.tt_name.c_str(), tc.tt_level, tsunami_formula_name(tc.tt_formula));
}

// The case line as a heading; every case after the first begins a new page.
void case_heading(PageWriter& page, int k, bool& first) {
  // The caller starts first as true before its case loop and passes the same variable each time;
  // it is cleared here.
  page.Heading(1, case_line(k));
  page.Template(first ? 0 : 1, "1行.PFM");
  first = false;
}

// A check point with its plane level and reference point.
std::string plane_line(int i) {
  // Two heights are shown: front_y is the level of the plane, while (x, y) is the point the
  // moments refer to. They need not be equal.
  const EngineTsunamiCheckPoint& tp = eng.tsunami_point[i];
  return check_point_name(i) + " " + CFormat("<%+7.3fm 面> 基準(%+1.3f,%+1.3f)", tp.front_y, tp.x, tp.y);
}

const std::string& tsunami_long_name() {
  // The clamp keeps the row index within 0 to 2 whatever method number is set.
  return eng.situation_names.name[std::clamp(eng.cond.PartialFactorMethod, 0, 2)][4].sit_heading;
}

// entry selects the page number. The drawing functions use the same entries 31 to 33, so a page
// and its drawing file carry the same number. When this returns false nothing has been written and
// the caller leaves with 1.
bool open_page(PageWriter& page, int entry, const char* stem, const char* topic, const char* title) {
  if (!open_report_page(page, page_file_name(engine_settings.page_no[entry], stem, ".PDT"), topic))
    return false;
  page.Line(title);
  write_pdt_header(page);
  return true;
}

void wave_strength_table(PageWriter& page, int k) {
  const TsunamiWaveParams& p = tsunami_params[k];
  // Only formulas 0, 1 and 3 have a strength table. For formula 2, the hydrostatic difference,
  // nothing is printed here and the page goes on with the drawing.
  if (p.formula == 0 || p.formula == 1) {
    page.Line(p.formula == 0 ? "$M2 波圧強度 [谷本式]" : "$M2 波圧強度 [修正谷本式]");
    page.Template(0, eng.tsunami.tsunami_buoyancy_mode == 1 ? "VXM_TSUHT03.PFM" : "VXM_TSUHT01.PFM");
    page.Field(1, CFormat("%7.3f", p.ai));
    page.Field(2, CFormat("%7.3f", p.eta));
    page.Field(3, CFormat("%7.3f", p.p1));
    page.Field(4, CFormat("%3.1f", p.alpha));
    page.Field(5, CFormat("%7.3f", p.h_prime));
    page.Field(6, CFormat("%7.3f", p.p3));
    // hc and p2 with its terms, as the profile takes them: p2 only with the crown above the
    // still water level (hc above the profile's 0.0001), else the crown's pressure is used.
    page.Field(7, CFormat("%7.3f", p.hc0));
    page.Field(8, CFormat("%7.3f", p.hc));
    // With hc 1.5, eta 6.0 and p1 90 the line reads (1 - 1.5 / 6.0) × 90 = 67.5.
    page.Field(9, p.hc > 0.0001
                      ? formula_format(" = (1 - %1.3f / %1.3f) × %1.3f = %1.3f (kN/m$U2$Z)", p.hc,
                                       p.eta, p.p1, p.p2)
                      : std::string("    (h$Sc$Z ≦ 0: 天端が静水面以下のため用いない)"));
  } else if (p.formula == 3) {
    page.Line("$M2 波圧強度 [水工研式]");
    page.Template(0, "VXM_TSUHT02.PFM");
    page.Field(1, CFormat("%7.3f", p.alpha_i));
    page.Field(2, CFormat("%7.3f", p.eta));
    page.Field(3, CFormat("%7.3f", p.p1));
    page.Field(5, CFormat("%7.3f", p.h_prime));
    page.Field(7, CFormat("%7.3f", p.hc0));
    page.Field(8, CFormat("%7.3f", p.hc));
    page.Field(9, CFormat("%7.3f", p.p2));
    // The upper end of the pressure as a level: still water level plus eta.
    page.Field(20, CFormat("%+7.3f", p.swl + p.eta));
    // This is a term subtracted in the printed formula, so a negative hc is put in brackets: 0.5
    // prints as "-  0.500", -0.5 as "-( -0.500)".
    page.Field(16, p.hc >= -0.0001 ? formula_format(" -%7.3f ", p.hc) : CFormat("-(%7.3f)", p.hc));
  }
}

void wave_force_table(PageWriter& page, int k) {
  const auto& forces = tsunami_forces[k];
  // Rows needed to hold the table together: 4 fixed ones, one carry row between neighbouring
  // points, and for each point its forces and a sum. Three points with 2, 1 and 1 forces need 4 +
  // 2 + 7 = 13. A carry of zero is not printed, so this may be more than is used.
  int rows = 4 + std::max(tsunami_points() - 1, 0);
  for (int i = 0; i < tsunami_points(); ++i) rows += forces[i].count + 1;
  page.KeepTogether(rows);
  page.Line(method1() ? "$M2 津波波力およびモーメント(特性値)" : "$M2 津波波力およびモーメント");
  page.Template(0, "1行.PFM");
  page.Template(0, "VXM_TSUHT11.PFM");
  page.Field(1, method1() ? "P$SHk$Z" : "P$SH$Z");
  page.Field(2, method1() ? "P$SHk$Z・y" : "P$SH$Z・y");
  page.Field(3, "y");
  for (int i = 0; i < tsunami_points(); ++i) {
    const TsunamiWaveForce& f = forces[i];
    for (int j = 0; j < f.count; ++j) {
      page.Template(0, "VXM_TSUHT12.PFM");
      page.Field(1, CFormat("%d", f.number[j]));
      // Kind 3 shows the factor 1/2 in its formula; the others get blanks of the same purpose so
      // that the figures stay in line.
      page.Field(2, formula_format(" %s%8.3f ×%7.3f ", f.kind[j] == 3 ? "1/2 ×" : "      ", f.p[j],
                                   f.h[j]));
      page.Field(3, CFormat("%10.3f", f.force[j]));
      page.Field(4, CFormat("%8.3f", f.arm[j]));
      page.Field(5, CFormat("%12.3f", f.moment[j]));
    }
    page.Template(0, "VXM_TSUHT13.PFM");
    // The sum row names both the plane the forces reach down to and the height their moments refer
    // to.
    page.Field(1, check_point_name(i) + CFormat("(%+7.3fm) 基準Y(%+7.3fm)", eng.tsunami_point[i].front_y,
                                                    eng.tsunami_point[i].y));
    page.Field(3, CFormat("%10.3f", f.sum_force));
    page.Field(5, CFormat("%12.3f", f.sum_moment));
    // The moment handed to the next point is shown only if there is a next point and the amount is
    // not zero.
    if (i < tsunami_points() - 1 && std::fabs(f.carry) > 0.0001) {
      page.Template(0, "VXM_TSUHT14.PFM");
      page.Field(4, CFormat("%8.3f", f.dz));
      page.Field(5, CFormat("%12.3f", f.carry));
    }
  }
  page.Template(0, "2行.PFM");
}

void uplift_strength(PageWriter& page, const TsunamiUplift& u) {
  page.Line("$M2 揚圧力強度");
  // Kind 0 takes the front pressure as it is, so there is no formula to show. Kind 1 prints a
  // coefficient with u, any other kind a depth coefficient with h; both end with the resulting q.
  if (u.kind == 0) {
    page.Template(0, "2行.PFM");
    page.Line("00     前面波圧強度を揚圧力強度とする");
  } else if (u.kind == 1) {
    page.Template(0, "VXM_TSUYT01.PFM");
    page.Field(1, CFormat("%5.3f", u.cl));
    page.Field(2, CFormat("%7.3f", u.u));
    page.Field(3, CFormat("%7.3f", u.q));
  } else {
    page.Template(0, "VXM_TSUYT02.PFM");
    page.Field(1, CFormat("%5.3f", u.depth_coef));
    page.Field(2, CFormat("%7.3f", u.h));
    page.Field(3, CFormat("%7.3f", u.q));
  }
}

void uplift_table(PageWriter& page, int k) {
  // This has to come before the first line of the table; the 4 covers title and headings, and each
  // point adds one row.
  page.KeepTogether(tsunami_points() + 4);
  page.Line(method1() ? "$M2 揚圧力およびモーメント(特性値)" : "$M2 揚圧力およびモーメント");
  page.Template(0, "1行.PFM");
  page.Template(0, "VQZ_HTB05.PFM");
  page.Field(1, method1() ? "P$SUk$Z" : "P$SU$Z");
  page.Field(2, method1() ? "P$SUk$Z・x" : "P$SU$Z・x");
  for (int i = 0; i < tsunami_points(); ++i) {
    const TsunamiUplift& u = tsunami_uplifts[k][i];
    page.Template(0, "VQZ_HTB06.PFM");
    page.Field(1, check_point_name(i) + CFormat("(%+7.3fm)", eng.tsunami_point[i].y));
    // Without a pressure the formula is replaced by "does not act" and the arm stays blank, but
    // force and moment are still printed so that the columns remain complete.
    if (std::fabs(u.q) >= 0.0001) {
      page.Field(2, formula_format("  %8.3f ×%7.3f", u.q, u.width));
      page.Field(3, CFormat("%10.3f", u.force));
      page.Field(4, CFormat("%8.3f", u.arm));
      page.Field(5, CFormat("%12.3f", u.moment));
    } else {
      page.Field(2, "作用しない            ");
      page.Field(3, CFormat("%10.3f", u.force));
      page.Field(5, CFormat("%12.3f", u.moment));
    }
  }
  page.Template(0, "2行.PFM");
}

}  // namespace

// Shared by weights and buoyancy. kind picks the title and its heading depth, buoyancy picks the
// symbols, so a caller has to pass a matching pair, such as 1 with 0 or 3 with 1.
void tsunami_weight_table(const WeightSum& sums, int kind, int buoyancy, PageWriter& page) {
  const int n = tsunami_points();
  // Two unchained points with 3 and 2 pieces give 5 + (4 + 1) + (3 + 1) = 14.
  int rows = 5;
  for (int i = 0; i < n; ++i) {
    rows += sums.point[i].count + 1;
    if (tsunami_chain.ok != 1)
      ++rows;
    else if (std::fabs(sums.point[i].carry_x1) > 0.0001 || std::fabs(sums.point[i].carry_x2) > 0.0001)
      ++rows;
  }
  page.KeepTogether(rows);
  // The title speaks of characteristic values for any method but 0, whereas the k in the symbols
  // follows method1().
  const bool chars = eng.cond.PartialFactorMethod != 0;
  switch (kind) {
    case 1: page.Line(chars ? "$M1 検討点毎の重量(特性値)" : "$M1 検討点毎の重量"); break;
    case 2: page.Line(chars ? "$M2 検討点毎の重量(特性値)" : "$M2 検討点毎の重量"); break;
    case 3: page.Line(chars ? "$M2 検討点毎の浮力(特性値)" : "$M2 検討点毎の浮力"); break;
    default: page.Line(chars ? "$M2 検討点毎の浮力(特性値)(岩着)" : "$M2 検討点毎の浮力(岩着)"); break;
  }
  page.Template(0, "1行.PFM");
  page.Template(0, "VQZ_BV01.PFM");
  if (buoyancy == 0) {
    page.Field(1, method1() ? "W$Sk$Z" : "W");
    page.Field(2, method1() ? "W$Sk$Z・x" : "W・x");
  } else {
    page.Field(1, method1() ? "P$SBk$Z" : "P$SB$Z");
    page.Field(2, method1() ? "P$SBk$Z・x" : "P$SB$Z・x");
  }
  for (int i = 0; i < n; ++i) {
    const PointSum& s = sums.point[i];
    for (int j = 0; j < s.count; ++j) {
      page.Template(0, "VQZ_BV02.PFM");
      page.Field(1, s.letter[j]);
      page.Field(2, s.name[j]);
      // Only the first of the two arm sets is printed on the page; the CSV tables also hold the
      // second one and the inertia moments.
      page.Field(4, CFormat("%10.3f", s.w_design[j]));
      page.Field(5, CFormat("%7.3f", s.arm_x1[j]));
      page.Field(6, CFormat("%10.3f", s.mom_x1[j]));
    }
    page.Template(0, "VQZ_BV03.PFM");
    page.Field(1, std::string(" ") + check_point_name(i) + CFormat("(%+7.3fm)", eng.tsunami_point[i].y));
    page.Field(4, CFormat("%10.3f", s.sum_w));
    page.Field(6, CFormat("%10.3f", s.sum_mom_x1));
    // After the last point neither a separator nor a carry row follows.
    if (i == n - 1) continue;
    if (tsunami_chain.ok != 1) {
      page.Template(0, "VQZ_BV04.PFM");
    } else if (std::fabs(s.carry_x1) > 0.0001) {
      // The carried moment uses the template of a piece row, so the offset falls in the arm column
      // and the moment in the moment column, with the weight left blank.
      page.Template(0, "VQZ_BV02.PFM");
      page.Field(5, CFormat("%8.3f", s.dx1));
      page.Field(6, CFormat("%10.3f", s.carry_x1));
    }
  }
  page.Template(0, "1行.PFM");
}

int tsu_matome_pdt() {
  PageWriter page;
  if (!open_page(page, 30, "TSU_MATOME", "結果のまとめ", "検討結果のまとめ")) return 1;
  page.Unnumbered(0, "検討結果のまとめ(津波押し波時)");
  page.Template(1, "1行.PFM");
  for (int k = 0; k < kTsunamiCases; ++k) {
    if (!tsunami_case_on(k)) continue;
    page.Template(0, "1行.PFM");
    page.Line("00    " + case_line(k));
    // The heading row uses the same template as the result rows below it, with only the second
    // field filled.
    page.Template(0, "VXM_TSUMT01.PFM");
    page.Field(2, "         転  倒");
    for (int i = 0; i < tsunami_points(); ++i) {
      const TsunamiOverturning& o = tsunami_overturning_rec[k][i];
      page.Template(0, "VXM_TSUMT01.PFM");
      page.Field(1, std::string(" ") + plane_line(i));
      // A point with an anchor is summed up by its check with the anchor. Judge and factor must be
      // taken from the same check, or the relation printed would not fit the number.
      const int judge = o.anchor == 1 ? o.judge_a : o.judge;
      const double f = o.anchor == 1 ? o.f_a : o.f;
      // The sign comes from the judge code and is not worked out again from f and fa, so the
      // summary agrees with the overturning page.
      if (judge == kJudgeOk)
        page.Field(2, CFormat("  %8.3f ≧ %4.2f", f, o.fa));
      else if (judge == kJudgeOut)
        page.Field(2, CFormat("  %8.3f ＜ %4.2f", f, o.fa));
      else  // a moment of zero or less forms no factor: no relation to the allowable either;
            // the dashes end where a factor's digits end, one blank keeps the reason on the
            // line's 102 columns
        page.Field(2, CFormat("  %8s ", "----") + kOverturnNotFormed);
    }
    page.Template(0, "2行.PFM");
  }
  page.Close();
  return 0;
}

int tsu_haatsu_pdt() {
  PageWriter page;
  if (!open_page(page, 31, "TSU_HAATSU", "津波波力の算定", "津波波力および揚圧力の算定")) return 1;
  page.Heading(0, "津波波力および揚圧力の算定");
  page.Template(1, "1行.PFM");
  bool first = true;
  for (int k = 0; k < kTsunamiCases; ++k) {
    if (!tsunami_case_on(k)) continue;
    case_heading(page, k, first);
    wave_strength_table(page, k);
    // The page only names the drawing; tsu_haatsu_pza writes it under this name after the page is
    // closed.
    page.Drawing(0, CFormat("TSUHZU%02d.PZK", k));
    wave_force_table(page, k);
    // The strength is shown once per case, from the first check point, while the table after it
    // lists each point with its own q.
    uplift_strength(page, tsunami_uplifts[k][0]);
    uplift_table(page, k);
  }
  page.End();
  page.Close();
  // The result of the drawing step is not passed on: the page returns 0 even if the drawings could
  // not be opened.
  tsu_haatsu_pza();
  return 0;
}

int tsu_jijyuu_pdt() {
  PageWriter page;
  if (!open_page(page, 32, "TSU_JIJYUU", "自重の算定", "自重の算定")) return 1;
  page.Heading(0, "自重の算定");
  page.Template(1, "1行.PFM");
  page.Heading(1, "各ブロックの重量、重心");
  page.Template(0, "1行.PFM");
  // The piece table comes from the piece set, the per-point table further down from the sums; both
  // belong to the same weight record.
  block_weight_table(page, tsunami_weights_rec.set, 0);
  page.Template(0, "2行.PFM");
  page.Drawing(0, CFormat("TSUBDV%02d.PZK", 0));
  tsunami_weight_table(tsunami_weights_rec.sums, 1, 0, page);
  page.End();
  page.Close();
  tsu_jijyuu_pza();
  return 0;
}

int tsu_furyok_pdt() {
  bool any = false;
  // Tested before the page is opened, so that no page without content is made when no case has a
  // buoyancy of its own.
  for (const auto& b : tsunami_buoyancy_rec) any = any || b.flag == 1;
  if (!any) return 1;
  PageWriter page;
  if (!open_page(page, 33, "TSU_FURYOK", "浮力の算定", "浮力の算定")) return 1;
  page.Heading(0, "浮力の算定");
  page.Template(1, "1行.PFM");
  bool first = true;
  for (int k = 0; k < kTsunamiCases; ++k) {
    // A case counts here by its buoyancy flag, not by tsunami_case_on, and first therefore belongs
    // to the first case that passes this test.
    if (tsunami_buoyancy_rec[k].flag != 1) continue;
    case_heading(page, k, first);
    page.Heading(2, "各ブロックの浮力、浮心");
    page.Template(0, "1行.PFM");
    block_weight_table(page, tsunami_buoyancy_rec[k].set, 1);
    page.Template(0, "2行.PFM");
    page.Drawing(0, CFormat("TSUFDVA%1d.PZK", k));
    tsunami_weight_table(tsunami_buoyancy_rec[k].sums, 3, 1, page);
  }
  page.End();
  page.Close();
  tsu_furyok_pza();
  return 0;
}

int tsu_anchor_pdt() {
  // Leaves with 1 and without a page unless anchors are switched on and the tsunami check needs
  // them. tsunami_pdts takes no notice of that value.
  if (eng.anchor.anchor_sw != 1 || anchor_demand.tsunami_needed != 1) return 1;
  PageWriter page;
  if (!open_page(page, 34, "TSU_ANCHOR", "アンカー張力の算定", "アンカー張力の算定(津波押し波時)")) return 1;
  page.Heading(0, "アンカー張力の算定");
  page.Template(1, "1行.PFM");
  page.Heading(1, "必要アンカー張力");
  page.Template(0, "1行.PFM");
  for (int k = 0; k < kTsunamiCases; ++k) {
    if (!tsunami_case_on(k)) continue;
    page.Template(0, "1行.PFM");
    page.Line("00    " + case_line(k));
    for (int i = 0; i < tsunami_points(); ++i) {
      page.Template(2, "1行.PFM");
      // The tension required is listed for each case and point; where the anchor would lower the
      // factor, the note explains the figure.
      std::string line = "00      " + check_point_name(i) + "   " +
                         CFormat(" %7.3f (kN/m)", anchor_demand.t_tsunami_point[k][i]);
      if (tsunami_anchor_rec.lowers[k][i] == 1) line += std::string("  ") + kAnchorLowers;
      page.Line(line);
    }
    page.Template(2, "1行.PFM");
  }
  const AnchorConditions& ac = eng.anchor;
  const std::string& name = tsunami_long_name();
  page.Template(2, "4行.PFM");
  page.Line("00    ※ 設計アンカー張力を以下とする。");
  // From here on one design tension serves all cases and points, and the components and moments
  // below are formed with it.
  page.Line(CFormat("01      [%s]  %8.2f (kN/m)", name.c_str(), anchor_demand.t_tsunami_m));
  page.Heading(1, "設計アンカー張力およびモーメント");
  page.Template(0, "1行.PFM");
  page.Template(0, "2行.PFM");
  page.Line(CFormat("00    アンカー設置角度  %6.3f (度)    アンカー設置位置( x=%1.3f , y=%1.3f )", ac.anchor_angle,
                    ac.anchor_x, ac.anchor_y));
  page.Template(0, "3行.PFM");
  page.Line(CFormat("00    [%s]", name.c_str()));
  // The components are printed as already computed; nothing is worked out here. A tension of 50 at
  // 30 degrees gives TV 25.000 and, in the next line, TH 43.301.
  page.Line(CFormat("01      TV = T・sinα = %8.3f × sin%6.3f   =  %8.3f (kN/m)", anchor_demand.t_tsunami_m,
                    ac.anchor_angle, anchor_demand.tv_tsunami));
  page.Line(CFormat("02      TH = T・cosα = %8.3f × cos%6.3f   =  %8.3f (kN/m)", anchor_demand.t_tsunami_m,
                    ac.anchor_angle, anchor_demand.th_tsunami));
  // Its lever arms run from the check point to the anchor head (x - xa, y - ya), the
  // ordinary table's from the anchor head: a head of its own.
  page.Template(0, "VXM_TSUAN04.PFM");
  for (int i = 0; i < tsunami_points(); ++i) {
    // With anchors set per point, a point without one is left out; otherwise each point has a row.
    if (ac.anchor_per_point == 1 && eng.tsunami_point[i].tp_anchor == 0) continue;
    const double dx = eng.tsunami_point[i].x - ac.anchor_x, dy = eng.tsunami_point[i].y - ac.anchor_y;
    const double tv = anchor_demand.tv_tsunami, th = anchor_demand.th_tsunami;
    page.Template(2, "VQZ_TBL46.PFM");
    page.Field(1, check_point_name(i));
    page.Field(3, CFormat("%9.3f", tv));
    page.Field(4, CFormat("%9.3f", th));
    page.Field(5, CFormat("%7.3f", dx));
    page.Field(6, CFormat("%7.3f", dy));
    // The moment is formed with the full arm and then rounded to 0.001, so it can differ from the
    // product of the printed figures: TV 100 with an arm of 1.2344 prints 1.234 and 123.440.
    page.Field(7, CFormat("%11.3f", round_unit(tv * dx, 0.001, kRoundUser)));
    page.Field(8, CFormat("%11.3f", round_unit(th * dy, 0.001, kRoundUser)));
  }
  page.Template(0, "2行.PFM");
  // The selection and body length follow here when no ordinary case used an anchor;
  // otherwise the ordinary anchor page carries them.
  if (anchor_demand.needed == 0) anchor_table(page);
  page.Close();
  return 0;
}

int tsu_tentou_pdt() {
  PageWriter page;
  if (!open_page(page, 35, "TSU_TENTOU", "転倒の照査", "転倒の照査(津波押し波時)")) return 1;
  page.Heading(0, "転倒の照査");
  page.Template(1, "1行.PFM");
  bool first = true;
  for (int k = 0; k < kTsunamiCases; ++k) {
    if (!tsunami_case_on(k)) continue;
    case_heading(page, k, first);
    for (int i = 0; i < tsunami_points(); ++i) {
      const TsunamiOverturning& o = tsunami_overturning_rec[k][i];
      page.Template(0, "1行.PFM");
      page.Line("00   " + plane_line(i));
      page.Template(0, "VXM_TSUAN01.PFM");
      // One line of the balance: the resisting moment in the second field, the overturning one in
      // the third, dashes on the side where the load has no part.
      auto row = [&](const char* name, const std::string& resist, const std::string& over) {
        page.Template(0, "VXM_TSUAN02.PFM");
        page.Field(1, name);
        page.Field(2, resist);
        page.Field(3, over);
      };
      // The wave moment is held with the opposite sign to this column, so -120 is printed as
      // 120.000.
      row("津波波力", "----", CFormat("%11.3f", -o.mp));
      row("揚 圧 力", "----", CFormat("%11.3f", o.mu));
      row("壁体重量", CFormat("%11.3f", o.mw), "----");
      // Buoyancy is entered on the overturning side and not taken off the wall weight, which keeps
      // the weight row equal to the weight page.
      row("浮    力", "----", CFormat("%11.3f", o.mb));
      page.TemplateLast(0, "VXM_TSUAN02.PFM");
      // These are the moments without the anchor. They are a subtotal only if the anchor rows
      // follow, and the total otherwise.
      page.Field(1, o.anchor == 1 ? " 小  計" : " 合  計");
      page.Field(2, CFormat("%11.3f", o.mr));
      page.Field(3, CFormat("%11.3f", o.mo));
      if (o.anchor == 1) {
        // The moment switch puts M(TH) on the overturning side (0) or among the resisting
        // moments (1), so that the rows sum to the totals the factor is formed with.
        const bool resisting = anchor_mth_resists(eng.anchor.anchor_m_mode);
        page.TemplateLast(0, "VXM_TSUAN02.PFM");
        page.Field(1, "アンカー張力");
        // With M(TV) 80 and M(TH) 30, the resisting setting prints 110.000 and dashes; the other
        // prints 80.000 and, with its sign turned, -30.000.
        page.Field(2, CFormat("%11.3f", resisting ? o.mtv + o.mth : o.mtv));
        page.Field(3, resisting ? std::string("----") : CFormat("%11.3f", -o.mth));
        page.TemplateLast(0, "VXM_TSUAN02.PFM");
        page.Field(1, " 合  計");
        page.Field(2, CFormat("%11.3f", o.mr_a));
        page.Field(3, CFormat("%11.3f", o.mo_a));
      }
      page.Template(0, "1行.PFM");
      // The note accounts for the missing buoyancy of such a case, which tsu_furyok_pdt leaves out
      // as well.
      if (tsunami_buoyancy_rec[k].flag == 0) {
        page.Line("00    ※谷本式による検討のため浮力は揚圧力に含む");
        page.Template(2, "1行.PFM");
      }
      // This one switch picks moments, factor and judge together, so the figures of the two checks
      // are not mixed.
      const bool a = o.anchor == 1;
      const int judge = a ? o.judge_a : o.judge;
      page.Template(0, "VXM_TSUAN03.PFM");
      page.Field(1, CFormat("%11.3f", a ? o.mr_a : o.mr));
      page.Field(2, CFormat("%11.3f", a ? o.mo_a : o.mo));
      if (judge_not_made(judge)) {
        // Mo of zero or less forms no F: "----" and why, no relation to the allowable.
        page.Field(3, "    ----");
        page.Field(4, "");
        page.Field(5, kOverturnNotFormed);
        page.Field(6, "");
      } else {
        page.Field(3, CFormat("%8.3f ", a ? o.f_a : o.f));
        page.Field(4, CFormat("%4.2f", o.fa));
        // By now the judge is known to be a made one, so whatever is not kJudgeOk is shown as OUT.
        page.Field(5, judge == kJudgeOk ? "... OK " : "... OUT");
        page.Field(6, judge == kJudgeOk ? "≧ " : "＜ ");
      }
      page.Template(0, "2行.PFM");
    }
  }
  page.Close();
  return 0;
}

// A flag of 1 puts the chapter cover in front; the other pages are produced with any flag. If the
// cover cannot be opened, the function returns 1 and none of them is written.
int tsunami_pdts(int flag) {
  if (flag == 1) {
    PageWriter page;
    // The cover shares entry 30 with the summary and differs from it only in the stem of the file
    // name.
    if (!open_page(page, 30, "TSU_AISHI", "津波押し波時の検討", "津波押し波時の検討")) return 1;
    page.Unnumbered(0, "----津波押波時----");
    page.Template(1, "9行.PFM");
    page.Template(2, "9行.PFM");
    page.Line("08      津波(押し波)時の検討");
    page.Close();
  }
  // The results are not checked, because a page that does not apply, such as buoyancy or anchor,
  // also returns 1 and must not stop the pages after it.
  tsu_matome_pdt();
  tsu_haatsu_pdt();
  tsu_jijyuu_pdt();
  tsu_furyok_pdt();
  tsu_anchor_pdt();
  tsu_tentou_pdt();
  return 0;
}

}  // namespace engine
