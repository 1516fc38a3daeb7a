// Sliding, overturning and eccentricity under the H30 partial factors, and the case
// table 各ケースの外力(H30港湾).CSV.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine_checks/anchor.h"
#include "engine_checks/stability.h"
#include "engine_control/page_writer.h"
#include "engine_control/rounding.h"
#include "platform/message.h"
#include "platform/textfile.h"

namespace engine {

namespace {

double r3(double v) { return round_unit(v, 0.001, kRoundUser); }

bool case_active(int c) { return eng.cases.case_on[c / 4][c % 4] == 1; }

int point_count() { return eng.check_points_in_use(); }

void judge_h30(double rd, double sd, double m, double& ratio, int& code) {
  if (std::fabs(sd) < 0.0001) {
    ratio = 0.0;
    code = kJudgeNoAction;
  } else if (sd < 0.0001) {
    ratio = 0.0;
    code = kJudgeNegativeAction;
  } else if (std::fabs(rd) < 0.0001) {
    // Nothing resists the action: the check fails, with no ratio to form.
    ratio = 0.0;
    code = kJudgeNoResistance;
  } else if (rd < 0.0001) {
    ratio = round_unit(m * sd / rd, 0.001, kRoundUp);
    code = kJudgeNegativeResistance;
  } else {
    ratio = round_unit(m * sd / rd, 0.001, kRoundUp);
    code = (std::fabs(ratio - 1.0) < 0.0001 || ratio < 1.0) ? kJudgeOk : kJudgeOut;
  }
}

void check_point_h30(int s, int j, const PointForceSums& f, H30Check& h) {
  const int h_mode = eng.anchor.anchor_h_mode, m_mode = eng.anchor.anchor_m_mode;
  const double tv = f.tv[0], th = f.th[0], mtv = f.m_tv[0], mth = f.m_th[0];
  for (int v = 0; v < 2; ++v) {
    const double n = f.normal[0][v], t = f.tangent[0][v];
    const double mv = f.moment_v[0][v], mh = f.moment_h[0][v];
    double rd;
    if (h_mode == 1)
      rd = h.gr_slide * ((n + tv) * h.mu + th);
    else if (h_mode == 2)
      rd = h.gr_slide * h.mu * (n + tv + th);
    else
      rd = h.gr_slide * h.mu * (n + tv);
    h.rd_slide[v] = r3(rd);
    h.sd_slide[v] = r3(h_mode == 0 ? (t - th) * h.gs_slide : t * h.gs_slide);
    judge_h30(h.rd_slide[v], h.sd_slide[v], h.m_slide, h.ratio_slide[v], h.judge_slide[v]);

    const AnchoredMoments am = anchored_moments(m_mode, mv, mh, mtv, mth);
    h.rd_over[v] = r3(am.resisting * h.gr_over);
    h.sd_over[v] = r3(am.overturning * h.gs_over);
    judge_h30(h.rd_over[v], h.sd_over[v], h.m_over, h.ratio_over[v], h.judge_over[v]);

    h.mr[v] = am.resisting;
    h.ms[v] = am.overturning;
    h.vn[v] = h_mode == 0 ? n + tv : n + tv + th;
    // Without a normal force the resultant has no position: x stays 0.
    h.x[v] = h.vn[v] < 0.00001 ? 0.0 : r3((h.mr[v] - h.ms[v]) / h.vn[v]);
    if (h.ms[v] < 0.00001 || h.vn[v] < 0.00001) {
      h.ecc[v] = 0.0;
      h.judge_ecc[v] = kEccentricityNotFormed;
      continue;
    }
    const double b = base_width(j);
    h.width[v] = b;
    h.ecc[v] = r3(b / 2.0 - h.x[v]);
    h.ecc_limit[v] = r3(eng.safety.e_limit[s] == 1 ? b / 3.0 : b / 6.0);
    // |e| against its bound, as the page states it and the safety-factor check judges it:
    // a resultant far behind the middle is as eccentric as one before it.
    const double e = std::fabs(h.ecc[v]);
    h.judge_ecc[v] =
        (std::fabs(e - h.ecc_limit[v]) < 0.00001 || e < h.ecc_limit[v]) ? kJudgeOk : kJudgeOut;
  }
}

std::string fmt(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

std::string csv_values(std::initializer_list<double> values, const char* tail_sep = "") {
  std::string out;
  for (double v : values) out += fmt(",%f", v);
  return out + tail_sep;
}

// A ratio cell: the ratio where one was formed against an action; "----" for a check not
// made (an action of zero or less), "OUT" for one without resistance or with a negative one,
// whose 0 or negative ratio would read as met.
std::string csv_ratio(double ratio, int code, const char* tail_sep = "") {
  if (judge_not_made(code)) return std::string(",----") + tail_sep;
  if (judge_fails_by_resistance(code)) return std::string(",OUT") + tail_sep;
  return fmt(",%f", ratio) + tail_sep;
}

// The ratio without the anchor is formed only where the anchor method is on.
std::string plain_ratio(double ratio, int code) {
  return eng.anchor.anchor_sw == 1 ? csv_ratio(ratio, code) : std::string(",----");
}

}  // namespace

int clear_h30_checks() {
  for (StabilityCase& sc : stability_cases) sc.h30.fill(H30Check{});
  return 0;
}

int check_h30() {
  const int n = point_count();
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c)) continue;
    StabilityCase& sc = stability_cases[c];
    for (int j = 0; j < n; ++j) check_point_h30(c % 4, j, sc.sums[j], sc.h30[j]);
  }
  return 0;
}

int run_stability_h30() {
  clear_h30_checks();
  const int n = point_count();
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c)) continue;
    const int s = c % 4;
    for (int j = 0; j < n; ++j) {
      H30Check& h = stability_cases[c].h30[j];
      // μ as the page prints it: Rd is formed with the μ the reader sees.
      h.mu = round_friction(eng.check_point[j].friction);
      h.gr_slide = eng.h30.sliding[s].gamma_r;
      h.gs_slide = eng.h30.sliding[s].gamma_s;
      h.m_slide = eng.h30.sliding[s].m;
      h.gr_over = eng.h30.overturning[s].gamma_r;
      h.gs_over = eng.h30.overturning[s].gamma_s;
      h.m_over = eng.h30.overturning[s].m;
      h.lim_slide = h.lim_over = 1.0;
    }
  }
  check_h30();
  // The safety-factor pages of an H30 run read the safety-factor check: it runs beside
  // the H30 form, with the same anchor forces.
  const bool sf_too = eng.cond.sf_reports_too == 1;
  if (sf_too) sliding_overturning();
  // The bearing phase and the passive page read this run's passive record, never one that
  // a trial step left behind.
  passive_resistance_step();
  anchor_needed = 0;
  anchor_demand.needed = 0;
  anchor_demand.selected = -1;
  if (eng.anchor.anchor_sw == 1 && anchor_tension_call) {
    for (int c = 0; c < kCases; ++c) {
      if (!case_active(c)) continue;
      for (int j = 0; j < n; ++j) {
        H30Check& h = stability_cases[c].h30[j];
        h.ratio_slide_plain = h.ratio_slide;
        h.judge_slide_plain = h.judge_slide;
        h.ratio_over_plain = h.ratio_over;
        h.judge_over_plain = h.judge_over;
      }
    }
    if (sf_too) keep_plain_checks();
    anchor_tension_call(2);
    if (anchor_needed == 1) check_h30();
    if (anchor_needed == 1 && sf_too) sliding_overturning();
  }
  if (sf_too) stability_eccentricities();
  external_force_h30_csv();
  return 0;
}

int external_force_h30_csv() {
  plat::TextWriter out;
  if (!out.Open(kExternalForceH30Csv, kRunFileMode)) {
    plat::MsgBox(std::string(kExternalForceH30Csv) + " OPEN不可", plat::Buttons::OK,
                 plat::Icon::None, "error");
    return 0;
  }
  static const char* kWords[4] = {"常  時", "地震時", "引波時", "津波時"};
  const int n = point_count();
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c)) continue;
    const int t = c / 4, s = c % 4;
    out.WriteLine(" " + eng.tide[t].tide_name + fmt(" %+7.3fm ", eng.tide[t].tide_level) +
                  kWords[s]);
    out.WriteLine(
        ",,,ph,pw,wh,pdw,pn,jkH,tgH,ΣH,γS,Sd,,pv,wv,wf,pu,jkV,tgV,ΣV,μ,γR,Rd,,m,m･Sd/Rd,,AnkTV,"
        "AnkTH,m･Sd/Rd");
    const StabilityCase& sc = stability_cases[c];
    for (int v = 0; v < 2; ++v) {
      out.WriteLine(v == 0 ? ",上載なし" : ",上載あり");
      for (int j = 0; j < n; ++j) {
        const PointForceSums& f = sc.sums[j];
        const H30Check& h = sc.h30[j];
        const double jkh = v == 1 ? f.jkh[0] : 0.0, jkv = v == 1 ? f.jkv[0] : 0.0;
        const double mjkh = v == 1 ? f.m_jkh[0] : 0.0, mjkv = v == 1 ? f.m_jkv[0] : 0.0;
        std::string line = std::string(j == 0 ? "," : ",,") + static_cast<char>('a' + j) +
                           fmt("点(%+7.3fm 面)", eng.check_point[j].pos_y);
        line += csv_values({f.ph[0], f.pw[0], f.wh[0], f.pdw[0], f.pn[0], jkh, f.tgh[0],
                            f.tangent[0][v], h.gs_slide, h.sd_slide[v]},
                           ",");
        line += csv_values({f.pv[0], f.wv[0], f.wf[0], f.pu[0], jkv, f.tgv[0], f.normal[0][v], h.mu,
                            h.gr_slide, h.rd_slide[v]},
                           ",");
        line += csv_values({h.m_slide});
        line += csv_ratio(h.ratio_slide[v], h.judge_slide[v], ",");
        line += csv_values({f.tv[0], f.th[0]});
        line += plain_ratio(h.ratio_slide_plain[v], h.judge_slide_plain[v]);
        out.WriteLine(line);
        std::string moments = ",,";
        moments += csv_values({f.m_ph[0], f.m_pw[0], f.m_wh[0], f.m_pdw[0], f.m_pn[0], mjkh,
                               f.m_tgh[0], f.moment_h[0][v], h.gs_over, h.sd_over[v]},
                              ",");
        moments += csv_values(
            {f.m_pv[0], f.m_wv[0], f.m_wf[0], f.m_pu[0], mjkv, f.m_tgv[0], f.moment_v[0][v]});
        moments += ",---";
        moments += csv_values({h.gr_over, h.rd_over[v]}, ",");
        moments += csv_values({h.m_over});
        moments += csv_ratio(h.ratio_over[v], h.judge_over[v], ",");
        moments += csv_values({f.m_tv[0], f.m_th[0]});
        moments += plain_ratio(h.ratio_over_plain[v], h.judge_over_plain[v]);
        out.WriteLine(moments);
      }
    }
    out.WriteLine("");
  }
  out.Commit();
  return 0;
}

}  // namespace engine
