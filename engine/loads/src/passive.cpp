// Passive resistance of the backfill berm and its table 受働土圧抵抗.CSV.
#include "engine_loads/passive.h"

#include <cmath>
#include <string>

#include "engine_control/page_writer.h"
#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"
#include "engine_control/status.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/textfile.h"

namespace engine {

using plat::CFormat;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr const char* kSituationWords[4] = {"常  時", "地震時", "波圧波の谷時", "津波引波時"};

// Intermediate results are rounded to 0.001 as well, and the steps after them go on with the
// rounded figures.
double r3(double v) { return round_unit(v, 0.001, kRoundUser); }

// A case number holds tide and situation as 4 * t + s.
bool case_active(int c) { return eng.cases.case_on[c / 4][c % 4] == 1; }

int point_count() { return eng.check_points_in_use(); }

// The stop for a berm outside the formula's domain: the case and the check point named.
[[noreturn]] void domain_stop(int p, int t, int s, const char* reason) {
  // With point_notation 0 the points are lettered, so index 2 reads as c. Otherwise the label is
  // followed by a number counted from 1.
  const std::string point = eng.cond.point_notation == 0
                                ? std::string(1, static_cast<char>('a' + p)) + "点"
                                : point_label + std::to_string(p + 1);
  stop_run(eng.tide[t].tide_name + CFormat(" %+7.3fm ", eng.tide[t].tide_level) +
           kSituationWords[s] + " " + point + "\n受働土圧抵抗が計算できません。(" + reason +
           ")\n処理を中止します。");
}

// The backfill-resistance formula: the Mononobe-Okabe passive coefficient with the wedge
// cut where the berm's back slope ends it.
void formula(int p, int t, int s, PassiveResult& r) {
  const EngineCheckPoint& cp = eng.check_point[p];
  const double wl = eng.tide[t].tide_level, ycp = cp.pos_y, hc = cp.pp_crown_level;
  const double gamma = cp.pp_gamma, gamma_sub = cp.pp_gamma_sub;
  const double big_b = cp.pp_base_width, small_b = cp.pp_crown_width;
  // Both checks come before any division: the height h is a divisor further down, and a crown
  // wider than the base has no back slope to cut the wedge.
  if (hc - ycp <= 0.0) domain_stop(p, t, s, "裏込めの天端が検討面以下です");
  if (small_b > big_b) domain_stop(p, t, s, "裏込めの天端幅が底面幅より大きくなっています");

  // These starting values hold when the water stands above the crown, or when conversion is
  // switched off: submerged weight over the true height.
  double gu = gamma_sub, h = hc - ycp;
  if (wl <= ycp) {
    gu = gamma;  // the berm is dry
  } else if (wl <= hc && eng.passive.pp_no_conversion == 0) {
    if (gamma_sub <= 0.0) domain_stop(p, t, s, "裏込めの水中単位体積重量が0以下です");
    // The part above the water is turned into an equal weight of submerged fill. With 1 m above, 2
    // m below and weights 18 and 10, h becomes 1 * 18 / 10 + 2 = 3.8. The submerged weight is the
    // divisor, hence the check before it.
    r.h_above = hc - wl;
    r.h_below = wl - ycp;
    h = r.h_above * gamma / gamma_sub + r.h_below;
    r.converted = 1;
  }

  // The wall friction angle is taken as negative whichever sign was entered.
  const double phi = cp.pp_phi * kPi / 180.0, delta = -std::fabs(cp.pp_delta) * kPi / 180.0;
  // The seismic coefficient acts only in situation 1; elsewhere the formula falls back to its
  // static form.
  const double theta = s == 1 ? std::atan(cp.pp_k) : 0.0;
  const char* kOutOfRange = "内部摩擦角・壁面摩擦角・震度が算定式の範囲外です";
  const double sin_pt = std::sin(phi - theta);
  if (std::fabs(sin_pt) < 1e-12) domain_stop(p, t, s, kOutOfRange);
  const double root1 = std::sin(phi - delta) * std::cos(delta - theta) / sin_pt;
  const double root2 = std::sin(phi - delta) * sin_pt / std::cos(delta - theta);
  // Written as a negated comparison so that NaN stops the run as well as a negative value under
  // the root.
  if (!(root1 >= 0.0) || !(root2 >= 0.0)) domain_stop(p, t, s, kOutOfRange);
  const double cot_zeta = std::tan(phi - delta) + std::sqrt(root1) / std::cos(phi - delta);
  const double tan_zeta = r3(1.0 / cot_zeta);
  const double kp_den = std::cos(theta) * std::cos(delta - theta) * std::pow(1.0 - std::sqrt(root2), 2);
  const double x0_den = (big_b - small_b) / h * tan_zeta + 1.0;
  if (!std::isfinite(cot_zeta) || !std::isfinite(tan_zeta) || !(std::fabs(kp_den) > 1e-12) ||
      !(std::fabs(x0_den) > 1e-12))
    domain_stop(p, t, s, kOutOfRange);
  const double kp = r3(std::pow(std::cos(phi - theta), 2) / kp_den);
  // Distance from the wall at which the slip line, rising at tan_zeta from the wall's foot, meets
  // the berm's back slope. With base 5, crown 2, h 3 and tan_zeta 0.5 it is 5 / 1.5 = 3.333.
  const double x0 = r3(big_b / x0_den);
  const double pp = r3(0.5 * gu * h * h * kp);

  // Equality counts as reaching the crown.
  const double zeta = std::atan(tan_zeta), omega = std::atan2(h, small_b);
  double pp_reduced = pp;
  r.full_wedge = 1;
  if (zeta < omega) {
    // The slip line comes out through the back slope, so pp is scaled by the area of the cut wedge
    // over that of the full one. In the same example the areas are 6.333 and 9, which leaves about
    // 0.70 of pp.
    pp_reduced =
        r3(pp * tan_zeta * ((x0 + small_b) * (h - x0 * tan_zeta) + x0 * x0 * tan_zeta) / (h * h));
    r.full_wedge = 0;
  }
  r.kind = kPassiveFormula;
  r.tan_zeta = tan_zeta;
  r.height = h;
  r.bottom_width = big_b;
  r.crown_width = small_b;
  r.reach = x0;
  r.pp = pp;
  r.pp_reduced = pp_reduced;
  // The horizontal part of the reduced force is what resists sliding.
  r.resistance = r3(std::cos(delta) * pp_reduced);
  // The lever is a third of the true height, also where H was converted.
  r.lever = r3((hc - ycp) / 3.0);
  r.moment = r3(r.resistance * r.lever);
  r.wet_weight = gamma;
  r.submerged_weight = gamma_sub;
  r.friction_angle = cp.pp_phi;
  r.wall_friction = -std::fabs(cp.pp_delta);
  r.cot_zeta = cot_zeta;
  r.seismic_angle = theta;
  r.kp = kp;
  r.used_weight = gu;
}

// Fs or Fo with the resistance: rounded down, OK within 0.0001 of the requirement. An
// action of zero or below forms none: its quotient would read as a verdict (a negative
// ΣMV + MR over a negative ΣMH as OK).
void factor(double resist, double act, double required, double& f, int& judge) {
  if (std::fabs(act) < 0.00001 || act < 0.0) {
    f = 0.0;
    judge = std::fabs(act) < 0.00001 ? kJudgeNoAction : kJudgeNegativeAction;
    return;
  }
  f = round_unit(resist / act, 0.001, kRoundDown);
  // The judgement uses the rounded figure: a quotient of 1.1999 becomes 1.199 and fails a
  // requirement of 1.2.
  judge = (std::fabs(f - required) < 0.0001 || f > required) ? kJudgeOk : kJudgeOut;
}

// A point without a resistance of its own (kind 0) formed no factors with one; its sums are
// the wall's all the same.
std::string csv_row(int p, const PassiveResult& r, const PassiveWallSums& w, int k) {
  const bool with = r.kind != kPassiveNone;
  return CFormat(",%c点(%+7.3fm 面)", static_cast<char>('a' + p), eng.check_point[p].pos_y) +
         CFormat(",%f,%f,%f,%f,,%f,%f,%f,,", w.v[k], w.h[k], w.mv[k], w.mh[k], r.resistance,
                 r.lever, r.moment) +
         formed_cell(w.fs_formed[k], w.fs[k]) + "," + formed_cell(w.fo_formed[k], w.fo[k]) + ",," +
         formed_cell(with && !judge_not_made(r.fs_judge[k]), r.fs[k]) + "," +
         formed_cell(with && !judge_not_made(r.fo_judge[k]), r.fo[k]);
}

}  // namespace

int clear_passive_result(PassiveResult& r) {
  r = PassiveResult{};
  return 0;
}

// Cases without a block have a null pointer and are passed over. In the others every point is
// cleared, including those not in use.
int clear_passive_resistance(const PassiveBlocks& blocks) {
  for (PassiveBlock* b : blocks) {
    if (b == nullptr) continue;
    b->passive_on = 0;
    for (PassiveResult& r : b->point) clear_passive_result(r);
  }
  return 0;
}

int passive_resistance_calc(int p, int t, int s, int k, PassiveResult& r,
                            const PassiveWallSums& sums, int mode, double user_r, double user_mr) {
  // The formula does not depend on k, so the call for the second set of sums computes the same
  // resistance again. In the other mode just the resistance and its moment are set, and the
  // remaining formula fields keep their cleared values.
  if (mode == 1) {
    formula(p, t, s, r);
  } else {
    r.kind = kPassiveUser;
    r.resistance = user_r;
    r.moment = user_mr;
  }
  r.wall_v[k] = sums.v[k];
  r.wall_h[k] = sums.h[k];
  r.wall_mv[k] = sums.mv[k];
  r.wall_mh[k] = sums.mh[k];
  r.friction = eng.check_point[p].friction;
  r.fs_required[k] = eng.safety.sf[0][s];
  r.fo_required[k] = eng.safety.sf[1][s];
  // Sliding: friction on ΣV plus the resistance, over ΣH. With friction 0.6, ΣV 100, resistance 20
  // and ΣH 50 this is 80 / 50 = 1.6.
  factor(r.friction * sums.v[k] + r.resistance, sums.h[k], r.fs_required[k], r.fs[k],
         r.fs_judge[k]);
  // Overturning: the resistance's moment is added to ΣMV before dividing by ΣMH.
  factor(sums.mv[k] + r.moment, sums.mh[k], r.fo_required[k], r.fo[k], r.fo_judge[k]);
  return 0;
}

// Clears the blocks, calculates the active cases and then writes the table, which reads passive_on
// and the results just formed.
int calc_passive_resistance(const PassiveWallTable& sums, const PassiveBlocks& blocks) {
  clear_passive_resistance(blocks);
  const PassiveResistanceInput& in = eng.passive;
  const int n = point_count();
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c) || blocks[c] == nullptr) continue;
    const int t = c / 4, s = c % 4;
    PassiveBlock& b = *blocks[c];
    b.passive_on = 0;
    for (int p = 0; p < n; ++p) {
      for (int k = 0; k < 2; ++k) {
        // In mode 1 a point takes part only when its own switch asks for the computed resistance.
        // Mode 2 takes the user's values for each point in use.
        if (in.pp_mode == 1 && eng.check_point[p].pp_sw == kPassiveComputed) {
          passive_resistance_calc(p, t, s, k, b.point[p], sums[c][p], 1, 0.0, 0.0);
          b.passive_on = 1;
        } else if (in.pp_mode == 2) {
          passive_resistance_calc(p, t, s, k, b.point[p], sums[c][p], 2, in.pp_r[p][c],
                                  in.pp_mr[p][c]);
          b.passive_on = 1;
        }
      }
    }
  }
  passive_resistance_csv(sums, blocks);
  return 0;
}

int passive_resistance_csv(const PassiveWallTable& sums, const PassiveBlocks& blocks) {
  plat::TextWriter out;
  // A table that cannot be opened is reported in a message, and the function still returns 0, so
  // the results in the blocks remain usable.
  if (!out.Open(kPassiveResistanceCsv, kRunFileMode)) {
    plat::MsgBox(std::string(kPassiveResistanceCsv) + " OPEN不可", plat::Buttons::OK,
                 plat::Icon::None, "error");
    return 0;
  }
  const int n = point_count();
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c) || blocks[c] == nullptr || blocks[c]->passive_on == 0) continue;
    const int t = c / 4, s = c % 4;
    out.WriteLine(CFormat(" %s %+7.3fm %s", eng.tide[t].tide_name.c_str(),
                          eng.tide[t].tide_level, kSituationWords[s]));
    out.WriteLine(",,,,,,,受働土圧抵抗,,,,受働土圧抵抗なし,,,受働土圧抵抗あり,");
    out.WriteLine(",検討面,ΣV,ΣH,ΣMV,ΣMH,,Pp,y,Pp・y,,Fs,Fo,,Fs,Fo");
    // The rows are grouped by set of sums: the points with the first set, a blank line, then the
    // points with the second.
    for (int k = 0; k < 2; ++k) {
      for (int p = 0; p < n; ++p) out.WriteLine(csv_row(p, blocks[c]->point[p], sums[c][p], k));
      out.WriteLine("");
    }
  }
  if (!out.Commit())
    plat::MsgBox(std::string(kPassiveResistanceCsv) + " OPEN不可", plat::Buttons::OK,
                 plat::Icon::None, "error");
  return 0;
}

}  // namespace engine
