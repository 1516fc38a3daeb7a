// The loads of the main program's eccentric inclined load check at the wall bottom.
#include <cmath>

#include "engine_checks/bearing.h"
#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"
#include "engine_control/status.h"

namespace engine {

namespace {

// Finds where the resultant meets the base at the last check point, for every active case and both
// variants, and from that a loaded width and a load on it. eccentric_load_h19 works directly from
// the group 3 sums, while eccentric_load_params takes its figures from base_reaction. Both write
// into stability_cases and read sums that sum_case_forces must have filled first. Cases that are
// switched off keep the blank records left by clear_stability_cases.
constexpr double kEps = 0.0001;
double user3(double v) { return round_unit(v, 0.001, kRoundUser); }

}  // namespace

int eccentric_load_h19() {
  const int j = eng.check_point_count - 1;
  if (j < 0) return 0;
  for (int t = 0; t < 4; ++t) {
    for (int s = 0; s < 4; ++s) {
      if (eng.cases.case_on[t][s] != 1) continue;
      const int c = t * 4 + s;
      StabilityCase& sc = stability_cases[c];
      const PointForceSums& f = sc.sums[j];
      for (int v = 0; v < 2; ++v) {
        EccentricLoadH19& r = sc.eccentric_h19[v];
        r = EccentricLoadH19{};
        r.sum_mv = f.moment_v[3][v];
        r.sum_mh = f.moment_h[3][v];
        r.v = f.normal[3][v];
        r.h = f.tangent[3][v];
        r.width = base_width(j);
        if (r.width < kEps) stop_run("底面幅が計算できません。処理を中止します。");
        // Without a vertical force nothing is formed: no ratio, width or load.
        if (std::fabs(r.v) >= kEps) {
          r.h_over_v = round_unit(r.h / r.v, 0.001, kRoundDown);
          r.x = user3((r.sum_mv - r.sum_mh) / r.v);
          // Formed from the unrounded quotient, so it can differ from twice the rounded x: a net
          // moment of 10 over a force of 3 gives x = 3.333 but two_b = 6.667.
          r.two_b = user3(2.0 * (r.sum_mv - r.sum_mh) / r.v);
          if (v == 0 || eng.cond.bearing_with_wall_surcharge == 1) {
            if (r.x > r.width)
              eccentric_position_flag = 1;
            else if (r.x < kEps)
              eccentric_position_flag = 2;
          }
          // With a width of 4.0, x = 1.5 keeps two_b = 3.0. x = 2.5 gives either 2 * (4.0 - 2.5) =
          // 3.0 or the full 4.0, as reaction_negative_e decides. x = 2.0 takes the second branch,
          // where both choices give 4.0.
          if (r.width / 2.0 > r.x) {
            r.two_b_used = r.two_b;
            r.shape = 0;
          } else {
            r.b_minus_x = r.width - r.x;
            if (eng.cond.reaction_negative_e == 1) {
              r.two_b_used = 2.0 * r.b_minus_x;
              r.shape = 1;
            } else {
              r.two_b_used = r.width;
              r.shape = 2;
            }
          }
          r.gamma_q = eng.h19.gamma_q[s];
          // A loaded width of nothing (the resultant at or behind the heel) carries no load.
          if (r.two_b_used < kEps) {
            eccentric_position_flag = 1;
          } else {
            r.q = user3(r.v / r.two_b_used);
            r.qd = user3(r.gamma_q * r.q);
          }
        } else {
          r.gamma_q = eng.h19.gamma_q[s];
        }
        r.ph = f.ph[4];
        r.pw = f.pw[4];
        r.wh = f.wh[4];
        r.pdw = f.pdw[4];
        r.pn = f.pn[4];
        r.jkh = v == 1 ? f.jkh[4] : 0.0;
        r.tgh = f.tgh[4];
        r.th = f.th[4];
        // These are the terms sum_point adds up for h, here from group 4, less th, which that sum
        // leaves out; jkh counts only in variant 1.
        r.hd = r.ph + r.pw + r.wh + r.pdw + r.pn + r.tgh - r.th + r.jkh;
      }
    }
  }
  return 0;
}

int eccentric_load_params() {
  const int j = eng.check_point_count - 1;
  if (j < 0) return 0;
  for (int t = 0; t < 4; ++t) {
    for (int s = 0; s < 4; ++s) {
      if (eng.cases.case_on[t][s] != 1) continue;
      StabilityCase& sc = stability_cases[t * 4 + s];
      for (int v = 0; v < 2; ++v) {
        EccentricLoadParams& p = sc.eccentric_params[v];
        p = EccentricLoadParams{};
        base_reaction(t, s, 1, v, j, 0, p.reaction, sc.sums[j], sc.passive.point[j]);
        const BaseReaction& r = p.reaction;
        p.h = r.h;
        if (std::fabs(r.v) >= kEps) p.h_over_v = round_unit(r.h / r.v, 0.001, kRoundDown);
        // (p1 + p2) * b_loaded / 2 is the area of a trapezoid, spread here over a width of 2 * x2:
        // 30 and 10 over 4.0 with x2 = 2.0 give 80 / 4.0 = 20. The test on x2 keeps the divisor
        // from being zero.
        if (r.x2 >= kEps) p.q = user3((r.p1 + r.p2) * r.b_loaded / 4.0 / r.x2);
        p.two_x = user3(r.two_x2);
      }
    }
  }
  return 0;
}

}  // namespace engine
