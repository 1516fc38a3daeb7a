// 各ケースの外力.CSV and 検討点毎の結果.CSV: the stability figures of every active case
// and check point for the engineer's spreadsheet. Check points are named by letter
// whatever the pages' notation.
#include <string>

#include "engine_control/page_writer.h"
#include "engine_reports/bearing_pages.h"
#include "engine_reports/result_files.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using plat::CFormat;

const char* const kSituationText[4] = {"常  時", "地震時", "引波時", "津波時"};
const char* const kSetLabel[kValueGroups] = {",【特性値】", ",【滑  動】", ",【転  倒】",
                                             ",【平均値】", ",【支持力】"};

int points() { return eng.check_points_in_use(); }
bool active(int c) { return eng.cases.case_on[c / 4][c % 4] == 1; }

std::string case_line(int c) {
  const TideLevel& t = eng.tide[c / 4];
  return CFormat(" %s %+7.3fm %s", t.tide_name.c_str(), t.tide_level, kSituationText[c % 4]);
}

std::string point_cell(int j) {
  return CFormat(",,%c点(%+7.3fm 面)", 'a' + j, eng.check_point[j].pos_y);
}

std::string values(std::initializer_list<double> v) {
  std::string s;
  for (double x : v) s += CFormat(",%f", x);
  return s;
}

// A value of the safety-factor check: "----" where it did not run (an H30 run without its
// safety-factor pages), whose cleared 0 would read as computed.
std::string checked_value(double v) { return formed_cell(safety_factor_checked, v); }

// A safety factor of the safety-factor method: "----" where the check was not made (its
// action zero or less, or the check not run), whose 0 would read as a failure.
std::string factor_cell(double f, int code) {
  return formed_cell(safety_factor_checked && !judge_not_made(code), f);
}

// The passive resistance at a check point: R, MR and the two safety factors with it;
// where none was computed R and MR are 0 and the factors those without it.
struct PassiveValues {
  double r = 0.0, mr = 0.0;
  std::string fs, fo;
};
PassiveValues passive_values(const StabilityCase& sc, int j, int v) {
  const PointCheckResults& r = sc.checks[j];
  const PassiveResult& p = sc.passive.point[size_t(j)];
  if (sc.passive.passive_on == 0 || p.kind == kPassiveNone)
    return {0.0, 0.0, factor_cell(r.f_slide[0][v], r.judge_slide[0][v]),
            factor_cell(r.f_over[0][v], r.judge_over[0][v])};
  // The factors with the resistance are formed whatever the method, where their action is.
  return {p.resistance, p.moment,
          formed_cell(!judge_not_made(p.fs_judge[size_t(v)]), p.fs[size_t(v)]),
          formed_cell(!judge_not_made(p.fo_judge[size_t(v)]), p.fo[size_t(v)])};
}

}  // namespace

void write_force_line(plat::TextWriter& out, int j, int g, int v, const StabilityCase& sc) {
  if (g == 2) return;
  const PointForceSums& f = sc.sums[j];
  const PointCheckResults& r = sc.checks[j];
  const double jkh = v == 0 ? 0.0 : f.jkh[g], jkv = v == 0 ? 0.0 : f.jkv[g];
  std::string line = point_cell(j);
  line += values({f.ph[g], f.pw[g], f.wh[g], f.pdw[g], f.pn[g], jkh, f.tgh[g], f.sum_h[g][v]});
  line += ",";
  line += checked_value(r.act_slide[g][v]);
  line += ",";
  line += values({f.pv[g], f.wv[g], f.wf[g], f.pu[g], jkv, f.tgv[g], f.sum_v[g][v]});
  line += ",";
  line += checked_value(r.resist_slide[g][v]);
  line += ",";
  if (g >= 3)
    line += ",---,----";
  else
    line += CFormat(",%1.3f,", r.mu_d[g]),
        line += factor_cell(r.f_slide[g][v], r.judge_slide[g][v]);
  out.WriteLine(line);
}

void write_moment_line(plat::TextWriter& out, int j, int g, int v, const StabilityCase& sc) {
  if (g == 1) return;
  const PointForceSums& f = sc.sums[j];
  const PointCheckResults& r = sc.checks[j];
  const double m_jkh = v == 0 ? 0.0 : f.m_jkh[g], m_jkv = v == 0 ? 0.0 : f.m_jkv[g];
  std::string line = g == 2 ? point_cell(j) : ",,";
  line += values(
      {f.m_ph[g], f.m_pw[g], f.m_wh[g], f.m_pdw[g], f.m_pn[g], m_jkh, f.m_tgh[g], f.sum_mh[g][v]});
  line += ",";
  line += checked_value(r.act_over[g][v]);
  line += ",";
  line += values({f.m_pv[g], f.m_wv[g], f.m_wf[g], f.m_pu[g], m_jkv, f.m_tgv[g], f.sum_mv[g][v]});
  // No 耐力・μ and no μ: F stands under the F of the force line, B under its head.
  line += ",,,";
  line += ",";
  line += g >= 3 ? std::string("----") : factor_cell(r.f_over[g][v], r.judge_over[g][v]);
  line += ",,";
  // Without a normal force the resultant has no place: d and e were not formed.
  if (g == 0) {
    const bool placed = safety_factor_checked && r.judge_ecc[v] != kEccentricityNotFormed;
    for (const std::string& cell : {checked_value(r.width[v]), formed_cell(placed, r.x[v]),
                                    formed_cell(placed, r.ecc[v]), checked_value(r.ecc_limit[v])})
      line += cell, line += ",";
    line.pop_back();
  }
  out.WriteLine(line);
}

void write_inclined_load_values(plat::TextWriter& out, const EccentricLoadH19& h,
                                const EccentricLoadParams& p) {
  if (eng.cond.PartialFactorMethod == 1) {
    out.WriteLine(
        formula_format(", 2b' = 2(∑V・x - ∑H・y)/∑V = 2.0*(%1.3f - %1.3f)/%1.3f = %1.3f (m)",
                       h.sum_mv, h.sum_mh, h.v, h.two_b));
    // A loaded width of zero or less carries no load: no q and no qd, as the page says.
    if (h.two_b_used < 0.0001) {
      out.WriteLine(", q   = ∑V/2b' = ---- (kN/m2)  載荷幅が0以下のため、載荷重を算定できません。");
      out.WriteLine(", qd  = γq・q = ---- (kN/m2)");
    } else {
      out.WriteLine(
          formula_format(", q   = ∑V/2b' = %1.3f/%1.3f = %1.3f (kN/m2)", h.v, h.two_b_used, h.q));
      out.WriteLine(
          formula_format(", qd  = γq・q = %1.3f * %1.3f = %1.3f (kN/m2)", h.gamma_q, h.q, h.qd));
    }
    out.WriteLine(CFormat(", Hd  = %1.3f (kN/m)", h.hd));
    out.WriteLine("");
    return;
  }
  const BaseReaction& r = p.reaction;
  out.WriteLine(formula_format(", x = (∑V・x - ∑H・y)/∑V = (%1.3f - %1.3f)/%1.3f = %1.3f (m)", r.mv,
                               r.mh, r.v, r.x));
  out.WriteLine(formula_format(", e = B/2-x = %1.3f/2.0 - %1.3f = %1.3f (m)", r.width, r.x, r.e));
  if (const UnformedReaction* unformed = unformed_reaction(r)) {
    // No reaction, no load: its reason and "----", as the page, not the zeros left.
    out.WriteLine(std::string(", ") + unformed->reaction);
    out.WriteLine(", p1 = ---- (kN/m2)   p2 = ---- (kN/m2)   b' = ---- (m)");
    out.WriteLine(", q  = (p1 + p2)*b'/(4*x) = ---- (kN/m2)");
    out.WriteLine(", 2b'= 2x = ---- (m)");
    out.WriteLine(CFormat(", H  = %1.3f (kN/m)", p.h));
    out.WriteLine("");
    return;
  }
  if (r.shape == 0 || r.shape == 3)
    out.WriteLine(", 台形分布");
  else if (r.shape == 1 || r.shape == 4)
    out.WriteLine(", 三角形分布");
  else
    out.WriteLine(", 等分布");
  out.WriteLine(CFormat(", p1 = %1.3f (kN/m2)   p2 = %1.3f (kN/m2)   b' = %1.3f (m)", r.p1, r.p2,
                        r.b_loaded));
  out.WriteLine(
      formula_format(", q  = (p1 + p2)*b'/(4*x) = (%1.3f + %1.3f) * %1.3f / (4 * %1.3f) = %1.3f "
                     "(kN/m2)",
                     r.p1, r.p2, r.b_loaded, r.x2, p.q));
  out.WriteLine(formula_format(", 2b'= 2x = 2.0 * %1.3f = %1.3f (m)", r.x2, p.two_x));
  out.WriteLine(CFormat(", H  = %1.3f (kN/m)", p.h));
  out.WriteLine("");
}

int write_case_force_csv() {
  plat::TextWriter out;
  if (!open_hand_back_file(out, kCaseForceCsv)) return 0;
  const std::string heads =
      ",ph,pw,wh,pdw,pn,jkH,tgH,作用力,作用・γa,,pv,wv,wf,pu,jkV,tgV,耐力,耐力・μ,,μ,F";
  for (int c = 0; c < kCases; ++c) {
    if (!active(c)) continue;
    const StabilityCase& sc = stability_cases[c];
    out.WriteLine(case_line(c));
    for (int g = 0; g < kValueGroups; ++g) {
      out.WriteLine(kSetLabel[g]);
      for (int v = 0; v < 2; ++v) {
        out.WriteLine(std::string(v == 0 ? ",,《上載なし》" : ",,《上載あり》") + heads +
                      (g == 0 ? ",,B,d,e,B/6 or B/3" : ""));
        for (int j = 0; j < points(); ++j) {
          write_force_line(out, j, g, v, sc);
          write_moment_line(out, j, g, v, sc);
        }
      }
      out.WriteLine("");
    }
    for (int v = 0; v < 2; ++v) {
      out.WriteLine(std::string(",《偏心傾斜荷重の設計用値》") + (v == 0 ? " ω×" : " ω○"));
      write_inclined_load_values(out, sc.eccentric_h19[v], sc.eccentric_params[v]);
    }
  }
  commit_hand_back_file(out, kCaseForceCsv);
  return 0;
}

int write_point_result_csv() {
  plat::TextWriter out;
  if (!open_hand_back_file(out, kPointResultCsv)) return 0;
  for (int c = 0; c < kCases; ++c) {
    if (!active(c)) continue;
    const StabilityCase& sc = stability_cases[c];
    out.WriteLine(case_line(c));
    out.WriteLine(
        ",,標高軸方向作用力,,,,,傾斜角,傾斜角による分力,,,,,傾斜軸方向作用力,,,,,,受働抵抗なし,,,"
        "受働抵抗,,,受働抵抗あり,");
    for (int v = 0; v < 2; ++v) {
      out.WriteLine(std::string(v == 0 ? ",ωなし" : ",ωあり") +
                    ",V,H,MV,MH,,θ(度),Vv,Vh,Hh,Hv,,V,H,MV,MH,,μ,Fs,Fo,,R,MR,,Fs,Fo");
      for (int j = 0; j < points(); ++j) {
        const PointForceSums& f = sc.sums[j];
        const PointCheckResults& r = sc.checks[j];
        const PassiveValues pr = passive_values(sc, j, v);
        std::string line = CFormat(",%c点(%+7.3fm 面)", 'a' + j, eng.check_point[j].pos_y);
        line += CFormat(",%f,%f,%f,%f", f.sum_v[0][v], f.sum_h[0][v], f.sum_mv[0][v],
                        f.sum_mh[0][v]);
        line += CFormat(",,%f", f.incline_deg);
        line += CFormat(",%f,%f,%f,%f", f.v_cos[0][v], f.v_sin[0][v], f.h_cos[0][v], f.h_sin[0][v]);
        line += CFormat(",,%f,%f,%f,%f", f.normal[0][v], f.tangent[0][v], f.moment_v[0][v],
                        f.moment_h[0][v]);
        line += CFormat(",,%f,", r.mu_d[0]) + factor_cell(r.f_slide[0][v], r.judge_slide[0][v]) +
                "," + factor_cell(r.f_over[0][v], r.judge_over[0][v]);
        line += CFormat(",,%f,%f,,", pr.r, pr.mr);
        line += pr.fs;
        line += ",";
        line += pr.fo;
        out.WriteLine(line);
      }
    }
    out.WriteLine("");
  }
  commit_hand_back_file(out, kPointResultCsv);
  return 0;
}

}  // namespace engine
