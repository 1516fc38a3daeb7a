/*
 * Computes the dynamic water pressure of an earthquake on the wall by Westergaard's formula, for
 * situation 1 of each tide level. Each tide gets one set with the first factor and four more with
 * other factors, and every set holds force, depth of action and moment for each check plane. The
 * part above a submerged crown is worked out separately and subtracted to give the net values. An
 * optional force reduction acts on the resultant at a plane, not on the intensity.
 * calc_dynamic_water clears all results first and flags the factors last.
 */
#include "engine_loads/dynamic_water.h"

#include <algorithm>
#include <cmath>

#include "engine_control/block_points.h"
#include "engine_control/run_driver.h"
#include "water_profile.h"

namespace engine {

using water::r3;

std::array<DynamicWaterTide, 4> dynamic_water_tides;

double westergaard_intensity(double kh, double w, double depth, double y) {
  return 7.0 / 8.0 * kh * w * std::sqrt(depth * y);
}

// Integral of the intensity from the surface to y, hence 7/8 × 2/3 = 7/12, with its centroid at
// 0.6 y. With kh 0.1, w 10, depth 9 and y 4 the intensity is 5.25, the force 14 and its depth 2.4.
double westergaard_force(double kh, double w, double depth, double y) {
  return 7.0 / 12.0 * kh * w * std::sqrt(depth) * std::pow(y, 1.5);
}

// 0 at or above the surface, 1 between, 2 at or below the plane. With surface 2 and plane −5, a
// level of 3 gives 0, −1 gives 1 and −5 gives 2.
int dynamic_reduction_class(double x, double surface, double plane) {
  // finer than the usual level tolerance of 0.0001
  constexpr double kTolerance = 0.00001;
  if (std::fabs(x - surface) < kTolerance || x > surface) return 0;
  if (std::fabs(x - plane) < kTolerance || x < plane) return 2;
  return 1;
}

namespace {

// The reduction of external forces on the resultant P at depth d of check plane i (the
// intensity and the crown part are never reduced).
void reduce_force(const DynamicWaterSet& s, double plane, double& P, double& d) {
  const auto& fr = eng.force_reduction[2];
  if (fr.fr_on != 1) return;
  const double mu = fr.fr_factor, wl = s.water_level;
  const int cu = dynamic_reduction_class(fr.fr_top, wl, plane);
  const int cl = dynamic_reduction_class(fr.fr_bottom, wl, plane);
  auto force_to = [&](double x) {
    return westergaard_force(s.kh, s.water_unit_weight, s.depth, wl - x);
  };
  auto depth_to = [&](double x) { return 3.0 * (wl - x) / 5.0; };
  // a level's part is taken only where the level lies between the surface and the plane
  const double pu = cu == 1 ? force_to(fr.fr_top) : 0.0, du = depth_to(fr.fr_top);
  const double pl = cl == 1 ? force_to(fr.fr_bottom) : 0.0, dl = depth_to(fr.fr_bottom);
  double p2 = P, moment = P * d;  // the reduced force and its moment about the surface
  // The factor applies only between the two levels; what lies above the top or below the bottom
  // stays whole. Scaling all of the force leaves its depth as it was.
  if (cu == 0 && cl == 2) {
    P = mu * P;
    return;
  } else if (cu == 0 && cl == 1) {
    p2 = P - pl + mu * pl;
    moment = P * d - pl * dl + mu * pl * dl;
  } else if (cu == 1 && cl == 1) {
    // With P 20, pl 10, pu 2 and mu 0.5: 10 below the range, 4 within and 2 above, together 16.
    // The moments are combined in the same way, and the new depth follows from their quotient.
    p2 = P - pl + mu * (pl - pu) + pu;
    moment = P * d - pl * dl + mu * (pl * dl - pu * du) + pu * du;
  } else if (cu == 1 && cl == 2) {
    p2 = pu + mu * (P - pu);
    moment = mu * (P * d - pu * du) + pu * du;
  } else {
    return;
  }
  P = p2;
  // a force reduced to nothing has no depth to divide out
  d = std::fabs(p2) < 0.0001 ? 0.0 : moment / p2;
}

}  // namespace

void clear_dynamic_water_set(DynamicWaterSet& s) { s = DynamicWaterSet{}; }

void clear_dynamic_water() {
  for (auto& tide : dynamic_water_tides) {
    tide.state = 0;
    for (auto& s : tide.set) clear_dynamic_water_set(s);
    tide.factor_applied.fill(0);
  }
}

void dynamic_water_tide(DynamicWaterSet& s, int t, int j) {
  const auto& c = eng.cond;
  const bool liquefied = c.liquefaction_sw == 1;
  // Liquefaction swaps level and unit weight together: the residual water level with the liquefied
  // soil's weight instead of the tide level with water's.
  s.water_level = liquefied ? eng.tide[t].rwl : eng.tide[t].tide_level;
  s.water_unit_weight = liquefied ? c.liquefaction_gamma : c.water_gamma;
  s.tide = t;
  s.crown = crown_level_used;
  s.crown_submerged = s.crown < s.water_level ? 1 : 0;
  s.ground = c.dwp_ground_mode == 1 ? c.dwp_ground_level : wall_bottom_level;
  s.depth = s.water_level - s.ground;
  s.has_depth = s.depth >= 0.0001 ? 1 : 0;
  s.kh_characteristic = c.kh[3];
  // Set 0 reads column 0 and sets 1 to 4 read columns 5 to 8.
  s.factor = eng.psf.f[13][j == 0 ? 0 : 4 + j];
  s.kh = r3(s.factor * s.kh_characteristic);
  const double w = s.water_unit_weight, H = s.depth;

  // Without depth the formula has no square root to take: the crown part stays 0.
  if (s.crown_submerged == 1 && s.has_depth == 1) {
    s.crown_depth = s.water_level - s.crown;
    s.crown_intensity = r3(westergaard_intensity(s.kh, w, H, s.crown_depth));
    s.crown_force = r3(westergaard_force(s.kh, w, H, s.crown_depth));
    s.crown_force_depth = r3(0.6 * s.crown_depth);
    s.crown_force_level = s.water_level - s.crown_force_depth;
  }
  for (int i = 0; i < water::check_count(); ++i) {
    const double y2 = water::check_level(i);
    // A plane below the ground takes pressure only down to the ground, but its arm still runs to
    // the plane itself. With water at 2, ground −5 and plane −6, y is 7, the force acts at −2.2
    // and the arm is 3.8.
    const double y = std::min(s.water_level - y2, H);
    s.plane_depth[i] = y;
    s.check_level[i] = s.water_level - y;
    // A plane at or above the water leaves intensity, force and depth at their cleared values.
    if (y > 0.0001) {
      double P = westergaard_force(s.kh, w, H, y), d = 0.6 * y;
      reduce_force(s, s.check_level[i], P, d);
      s.intensity[i] = r3(westergaard_intensity(s.kh, w, H, y));
      s.force[i] = r3(P);
      s.force_depth[i] = r3(d);
    }
    s.force_level[i] = s.water_level - s.force_depth[i];
    s.arm[i] = s.force_level[i] - y2;
    s.moment[i] = r3(s.force[i] * s.arm[i]);
    s.crown_arm[i] = s.crown_force_level - y2;
    s.crown_moment[i] = r3(s.crown_force * s.crown_arm[i]);
    s.net_force[i] = s.force[i] - s.crown_force;
    s.net_moment[i] = s.moment[i] - s.crown_moment[i];
  }
}

void flag_dynamic_water_factors() {
  for (int t = 0; t < 4; ++t) {
    if (tide_any[t] != 1) continue;
    auto& tide = dynamic_water_tides[t];
    for (int j = 0; j < 5; ++j)
      tide.factor_applied[j] = std::fabs(tide.set[j].factor - 1.0) < 0.0001 ? 0 : 1;
  }
}

int calc_dynamic_water() {
  clear_dynamic_water();
  // The result 1 means switched off, with everything already cleared.
  if (eng.cond.seismic_dwp_sw != 1) return 1;
  for (int t = 0; t < 4; ++t) {
    auto& tide = dynamic_water_tides[t];
    tide.state = 0;
    if (eng.cases.case_on[t][1] != 1) continue;
    // the tide level itself decides, also when liquefaction takes the R.W.L.
    const double level = eng.tide[t].tide_level;
    // State 2 marks a tide level that does not reach above the wall bottom; only its level is
    // recorded.
    if (water::at_or_below(level, wall_bottom_level)) {
      tide.set[0].water_level = level;
      tide.state = 2;
      continue;
    }
    dynamic_water_tide(tide.set[0], t, 0);
    // The depth does not depend on the factor, so set 0 answers for all five sets. State becomes 1
    // only when it has depth.
    if (tide.set[0].has_depth != 1) continue;
    tide.state = 1;
    for (int j = 1; j < 5; ++j) dynamic_water_tide(tide.set[j], t, j);
  }
  flag_dynamic_water_factors();
  return 0;
}

}  // namespace engine
