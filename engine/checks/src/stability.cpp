// Sliding and overturning under the safety-factor method and H19, the eccentricity of
// the resultant, and the width of a check plane.
#include "engine_checks/stability.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine_checks/anchor.h"
#include "engine_control/block_points.h"
#include "engine_control/rounding.h"
#include "engine_control/status.h"

namespace engine {

// Judges sliding, overturning and the eccentricity of the resultant for the active load cases,
// plane by plane, from the force sums held in stability_cases. run_stability sets the order:
// factors first, then the passive resistance step that reads them, then the optional anchor
// tension, and the eccentricities last. When the anchor is needed, the factors are formed a second
// time over the same result fields, so the first ones are copied aside beforehand. The conditions
// come from eng, and the anchor hook reports back through anchor_needed.
std::function<int(int mode)> anchor_tension_call;
bool safety_factor_checked = false;

namespace {

double r3(double v) { return round_unit(v, 0.001, kRoundUser); }

// The flat case number is split into a row and a column of four: case 6 is row 1, column 2. The
// column also picks the eccentricity limit in stability_eccentricities.
bool case_active(int c) { return eng.cases.case_on[c / 4][c % 4] == 1; }

int point_count() { return eng.check_points_in_use(); }

// The judgement of a resistance against an action (both already rounded as asked).
void judge(double resist, double act, double required, double& ratio, int& code) {
  // A ratio of 0 here means that no factor was formed, so it must be read together with its code.
  if (std::fabs(act) < 0.0001) {
    ratio = 0.0;
    code = kJudgeNoAction;
  } else if (act < 0.0001) {
    // Values near zero were taken by the branch above, so only a truly negative action gets here.
    ratio = 0.0;
    code = kJudgeNegativeAction;
  } else {
    // Rounding down keeps a factor just short of the requirement from reaching it: 149.99 / 100
    // gives 1.499, which fails against 1.5. The tolerance on the next test lets an exactly equal
    // factor pass despite binary fractions.
    ratio = round_unit(resist / act, 0.001, kRoundDown);
    code = (std::fabs(ratio - required) < 0.0001 || ratio > required) ? kJudgeOk : kJudgeOut;
  }
}

void check_point_groups(const PointForceSums& f, PointCheckResults& r) {
  const int h_mode = eng.anchor.anchor_h_mode, m_mode = eng.anchor.anchor_m_mode;
  const bool round_r = eng.cond.PartialFactorMethod != 0;
  for (int g = 0; g < kValueGroups; ++g) {
    for (int v = 0; v < 2; ++v) {
      const double n = f.normal[g][v], t = f.tangent[g][v];
      const double mv = f.moment_v[g][v], mh = f.moment_h[g][v];
      double rs, ss;
      // The mode decides where the horizontal anchor force counts. With n 100, tv 20, th 30, mu
      // 0.6, t 80 and gamma 1, mode 1 gives 102 against 80, mode 2 gives 90 against 80, and the
      // last branch gives 72 against 50.
      if (h_mode == 1) {
        rs = (n + f.tv[g]) * r.mu_d[g] + f.th[g];
        ss = t * r.gamma_a[g];
      } else if (h_mode == 2) {
        rs = (n + f.tv[g] + f.th[g]) * r.mu_d[g];
        ss = t * r.gamma_a[g];
      } else {
        rs = (n + f.tv[g]) * r.mu_d[g];
        ss = (t - f.th[g]) * r.gamma_a[g];
      }
      // The sliding resistance is rounded only under the partial factor setting, while the action
      // is rounded in both; the ratio is formed from these stored values.
      r.resist_slide[g][v] = round_r ? r3(rs) : rs;
      r.act_slide[g][v] = r3(ss);
      const AnchoredMoments am = anchored_moments(m_mode, mv, mh, f.m_tv[g], f.m_th[g]);
      r.resist_over[g][v] = r3(am.resisting);
      // The action factor multiplies the overturning moment after the anchor has been placed by
      // its moment mode, so an anchor share on that side is factored too.
      r.act_over[g][v] = r3(am.overturning * r.gamma_a[g]);
      judge(r.resist_slide[g][v], r.act_slide[g][v], r.fs_slide[g], r.f_slide[g][v],
            r.judge_slide[g][v]);
      judge(r.resist_over[g][v], r.act_over[g][v], r.fs_over[g], r.f_over[g][v],
            r.judge_over[g][v]);
    }
  }
}

// Only value group 0 is used. The argument s is the column of the case, not the case number.
void eccentricity(int s, int j, const PointForceSums& f, PointCheckResults& r) {
  const double b = base_width(j);
  for (int v = 0; v < 2; ++v) {
    const double n = f.normal[0][v];
    r.width[v] = b;
    // Without a normal force the resultant has no position: x and e stay 0.
    if (n < 0.00001) {
      r.x[v] = 0.0;
      r.ecc[v] = 0.0;
    } else {
      // Both anchor moments count on the resisting side here, whatever the anchor modes say. With
      // moments 300 and 100, n 100 and no anchor, x is 2.0; a width of 5.0 then gives e = 0.5.
      r.x[v] = r3((f.moment_v[0][v] + f.m_tv[0] - (f.moment_h[0][v] - f.m_th[0])) / n);
      r.ecc[v] = r3(b / 2.0 - r.x[v]);
    }
    // The limit has two meanings. In mode 0 it is the largest allowed |e|, met with equality;
    // otherwise it is the distance that x must exceed, so x equal to the limit fails.
    double limit;
    if (eng.cond.road_overturn_mode == 0)
      limit = eng.safety.e_limit[s] == 1 ? b / 3.0 : b / 6.0;
    else
      limit = eng.safety.d_limit[s] == 1 ? b / 3.0 : b / 2.0;
    r.ecc_limit[v] = r3(limit);
    if (n < 0.00001)
      r.judge_ecc[v] = kEccentricityNotFormed;
    else if (eng.cond.road_overturn_mode == 0)
      r.judge_ecc[v] = std::fabs(r.ecc[v]) <= r.ecc_limit[v] + 0.00001 ? kJudgeOk : kJudgeOut;
    else
      r.judge_ecc[v] = r.x[v] > r.ecc_limit[v] ? kJudgeOk : kJudgeOut;
  }
}

}  // namespace

// Takes the width from the outermost outline points of the related blocks that lie on the level of
// the plane; an entered width, when switched on, is returned as it is.
double base_width(int j) {
  if (eng.cond.reaction_width_mode == 1) return eng.cond.reaction_width;
  // The start values are crossed, so with no point found xmax stays below xmin, which the last
  // test uses to tell "no point" from "zero width".
  double xmin = 9999.999, xmax = -9999.999;
  const double level = eng.check_point[j].pos_y;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    if (eng.check_point[j].related[slot] == 0 || !eng.block[slot].used()) continue;
    int first = 0, end = 0;
    block_point_range(slot, first, end);
    for (int i = first; i < end; ++i) {
      double x = 0.0, y = 0.0;
      block_point(slot, i, x, y);
      if (std::fabs(y - level) >= 0.0001) continue;
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
    }
  }
  const double width = xmax - xmin;
  static const char* kMessage =
      "反力計算で用いる底面幅が計算できませんでした。\n処理を中止します。";
  // A zero width, as from a single point on the level, stops the run for standard 3 or on the last
  // plane; on other planes it is returned.
  if (width < 0.0001 && (eng.cond.standard == 3 || j == point_count() - 1)) stop_run(kMessage);
  // A plane without a related outline point on it has no width at all.
  if (xmax < xmin) stop_run(check_point_name(j) + kMessage);
  return width;
}

int sliding_overturning() {
  // passive_resistance_step takes the stored factors as formed only once this is set.
  safety_factor_checked = true;
  const int n = point_count();
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c)) continue;
    StabilityCase& sc = stability_cases[c];
    for (int j = 0; j < n; ++j) check_point_groups(sc.sums[j], sc.checks[j]);
  }
  return 0;
}

// Copies the group 0 sums and factors of all cases, active or not, into one table; the results go
// through the pointers into each case's own passive record.
int passive_resistance_step() {
  PassiveWallTable sums{};
  PassiveBlocks blocks{};
  const int n = point_count();
  for (int c = 0; c < kCases; ++c) {
    StabilityCase& sc = stability_cases[c];
    blocks[c] = &sc.passive;
    for (int j = 0; j < n; ++j) {
      PassiveWallSums& w = sums[c][j];
      for (int v = 0; v < 2; ++v) {
        w.v[v] = sc.sums[j].normal[0][v];
        w.h[v] = sc.sums[j].tangent[0][v];
        w.mv[v] = sc.sums[j].moment_v[0][v];
        w.mh[v] = sc.sums[j].moment_h[0][v];
        w.fs[v] = sc.checks[j].f_slide[0][v];
        w.fo[v] = sc.checks[j].f_over[0][v];
        w.fs_formed[v] = safety_factor_checked && !judge_not_made(sc.checks[j].judge_slide[0][v]);
        w.fo_formed[v] = safety_factor_checked && !judge_not_made(sc.checks[j].judge_over[0][v]);
      }
    }
  }
  return calc_passive_resistance(sums, blocks);
}

int keep_plain_checks() {
  const int n = point_count();
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c)) continue;
    for (int j = 0; j < n; ++j) {
      PointCheckResults& r = stability_cases[c].checks[j];
      // The second sliding_overturning pass writes to the same fields, so this copy must come
      // before it.
      r.f_slide_plain = r.f_slide;
      r.judge_slide_plain = r.judge_slide;
      r.f_over_plain = r.f_over;
      r.judge_over_plain = r.judge_over;
    }
  }
  return 0;
}

int stability_eccentricities() {
  const int n = point_count();
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c)) continue;
    StabilityCase& sc = stability_cases[c];
    for (int j = 0; j < n; ++j) eccentricity(c % 4, j, sc.sums[j], sc.checks[j]);
  }
  return 0;
}

int run_stability() {
  sliding_overturning();
  passive_resistance_step();
  // Cleared before the hook runs, so a need left from an earlier run cannot trigger the second
  // pass.
  anchor_needed = 0;
  anchor_demand.needed = 0;
  anchor_demand.selected = -1;
  // Calling an empty std::function throws, so the hook is tested along with the switch.
  if (eng.anchor.anchor_sw == 1 && anchor_tension_call) {
    keep_plain_checks();
    anchor_tension_call(0);
    if (anchor_needed == 1) sliding_overturning();
  }
  return stability_eccentricities();
}

}  // namespace engine
