// The force table of a check point (verification, bearing and eccentric-load pages).
#include "engine_reports/force_sum_table.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine_loads/other_forces.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using plat::CFormat;
using Value = std::optional<double>;

// One row of VXM_AN01: a field without a value shows a rule of its column's width.
void row(PageWriter& page, const std::string& name, Value v, Value h, Value mv, Value mh) {
  page.Template(0, "VXM_AN01.PFM");
  page.Line("01  " + name);
  // A value that is present but zero prints as 0.000; the rule appears only for an absent one.
  // Callers therefore pass {} for a direction in which a force has no component.
  page.Line(v ? CFormat("02  %10.3f", *v) : std::string("02  ─────"));
  page.Line(h ? CFormat("03  %10.3f", *h) : std::string("03  ─────"));
  page.Line(mv ? CFormat("04  %12.3f", *mv) : std::string("04  ──────"));
  page.Line(mh ? CFormat("05  %12.3f", *mh) : std::string("05  ──────"));
}

// Both the force and the moment must be within 0.0001. A vanishing force with a noticeable moment
// still gets its row.
bool negligible(double force, double moment) {
  return std::fabs(force) <= 0.0001 && std::fabs(moment) <= 0.0001;
}

const OtherForcePoint& other_forces(int tide, int situation, int point) {
  return other_force_cases[tide * 4 + situation].points[point];
}

}  // namespace

// A negative count is taken as 0 so that it cannot reduce the other one: -1 and 2 give 2 rows.
int other_force_rows(int tide, int situation, int point) {
  const OtherForcePoint& p = other_forces(tide, situation, point);
  return std::max(p.h_count, 0) + std::max(p.v_count, 0);
}

// The index gf picks the factor set of the forces and gm that of the moments, so one table can
// show both from different sets. All amounts come ready from f; none is added up here.
int force_sum_table(PageWriter& page, int gf, int gm, int tide, int situation, int variant,
                    int point, bool show_anchor, const PointForceSums& f,
                    std::optional<double> passive_moment) {
  const int v = variant;
  // Differing force and moment sets need a heading of their own.
  page.Template(0, gf == gm ? "VXM_AN00.PFM" : "VXM_AN10.PFM");
  row(page, "土    圧", f.pv[gf], f.ph[gf], f.m_pv[gm], f.m_ph[gm]);
  row(page, "残留水圧", {}, f.pw[gf], {}, f.m_pw[gm]);
  row(page, "壁体重量", f.wv[gf], {}, f.m_wv[gm], {});
  row(page, "浮    力", f.wf[gf], {}, f.m_wf[gm], {});
  if (situation == 1) {
    row(page, "壁体慣性力", {}, f.wh[gf], {}, f.m_wh[gm]);
    if (eng.cond.seismic_dwp_sw == 1) row(page, "動 水 圧", {}, f.pdw[gf], {}, f.m_pdw[gm]);
  }
  if (situation == 2) {
    if (!negligible(f.pn[gf], f.m_pn[gm])) row(page, "引き波波力", {}, f.pn[gf], {}, f.m_pn[gm]);
    if (!negligible(f.pu[gf], f.m_pu[gm])) row(page, "負の揚圧力", f.pu[gf], {}, f.m_pu[gm], {});
  }
  const OtherForcePoint& of = other_forces(tide, situation, point);
  // The cap keeps the index within the slots of the record; a negative count simply runs no pass.
  for (int i = 0; i < std::min(of.h_count, kOtherForceSlots); ++i)
    row(page, of.h_name[i], {}, of.h_design[i][gf], {}, of.h_design_moment[i][gm]);
  for (int i = 0; i < std::min(of.v_count, kOtherForceSlots); ++i)
    row(page, of.v_name[i], of.v_design[i][gf], {}, of.v_design_moment[i][gm], {});
  // The surcharge row belongs to variant 1. Its horizontal part exists only in the earthquake
  // situation and shows a rule otherwise.
  if (v == 1) {
    const bool quake = situation == 1;
    row(page, "上載荷重", f.jkv[gf], quake ? Value(f.jkh[gf]) : Value(), f.m_jkv[gm],
        quake ? Value(f.m_jkh[gm]) : Value());
  }
  page.Template(0, "VXM_AN02.PFM");
  page.Line(CFormat("01  %10.3f", f.sum_v[gf][v]));
  page.Line(CFormat("02  %10.3f", f.sum_h[gf][v]));
  page.Line(CFormat("03  %12.3f", f.sum_mv[gm][v]));
  page.Line(CFormat("04  %12.3f", f.sum_mh[gm][v]));
  // Anchor tension and passive moment are written below the totals, not among the rows above them.
  if (show_anchor && f.anchor_on[gf] == 1)
    row(page, "アンカー張力", f.tv[gf], f.th[gf], f.m_tv[gm], f.m_th[gm]);
  if (passive_moment) row(page, "受働抵抗 M$SR$Z", {}, {}, *passive_moment, {});
  // Resolves the totals along and across an inclined plane. V = 100, H = 20 and 30 degrees give Vv
  // 86.603, Vh 50.000, Hh 17.321 and Hv 10.000, hence a normal force of 76.603 and a tangential
  // one of 67.321.
  if (f.incline_on == 1) {
    const double deg = f.incline_deg;
    const double sv = f.sum_v[gf][v], sh = f.sum_h[gf][v];
    const double vv = f.v_cos[gf][v], vh = f.v_sin[gf][v], hh = f.h_cos[gf][v], hv = f.h_sin[gf][v];
    page.Template(0, "9行.PFM");
    page.Line("01   [検討面傾斜による荷重換算]");
    page.Line(CFormat("02     Vv = V・cosθ = %10.3f×cos(%6.3f) = %10.3f", sv, deg, vv));
    page.Line(CFormat("03     Vh = V・sinθ = %10.3f×sin(%6.3f) = %10.3f", sv, deg, vh));
    page.Line(CFormat("04     Hh = H・cosθ = %10.3f×cos(%6.3f) = %10.3f", sh, deg, hh));
    page.Line(CFormat("05     Hv = H・sinθ = %10.3f×sin(%6.3f) = %10.3f", sh, deg, hv));
    const double n = f.normal[gf][v], t = f.tangent[gf][v];
    page.Line(formula_format("06     V  = Vv - Hv  = %10.3f -%10.3f  = %10.3f", vv, hv, n));
    page.Line(formula_format("07     H  = Hh + Vh  = %10.3f +%10.3f  = %10.3f", hh, vh, t));
  }
  return 0;
}

}  // namespace engine
