/*
 * Computes the residual water pressure on the wall, and the loads it puts on each check point, for
 * every tide and partial-factor set. run_residual_water clears the table and then, for each set,
 * fixes the design level, builds the pressure profile, cuts it at the check points, applies the
 * force reduction, assigns the segments to points and sums their loads. Each step works on the
 * profile the step before it left, so the order is fixed. The factor states are set at the end,
 * from the factors alone.
 */
#include "engine_loads/residual_water.h"

#include <algorithm>
#include <string>

#include "engine_control/block_points.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "water_profile.h"

namespace engine {

using water::r3;
using water::same;

TableOnFirstUse<ResidualWaterTide, 4> residual_water_tides;

namespace {

// The table limits are checked: a model can have more cuts or pieces than the tables hold.
[[noreturn]] void table_full(const char* what) {
  stop_run(std::string("残留水圧の") + what + "が上限を超えました。\n処理を中止します。",
           "error residual water");
}

// The reference level of check point i: its level, or with rwp_bottom_mode 1 its lowest
// earth-pressure point (the point's own level when it has none).
double point_reference_level(int i) {
  const auto& cp = eng.check_point[i];
  if (eng.cond.rwp_bottom_mode != 1 || cp.ep_count <= 0) return cp.pos_y;
  return cp.ep_y[std::min(cp.ep_count, kActionPoints) - 1];
}

// A negative index means there is nothing to cut at this level. A cut that fails stops the run,
// since the table of segments is full.
void cut_at(ResidualPressureProfile& pr, double z, bool rounded) {
  const int k = water::segment_to_cut(pr, z, false);
  if (k >= 0 && !water::cut_segment(pr, k, z, rounded)) table_full("圧力分布の区間数");
}

// Class of a level against the crown C and the lower end B: 0 between (the crown
// included), 1 above the crown, 2 at or below the lower end.
int level_class(double v, double crown, double lower) {
  // The crown is tested with the tolerance first, so a level a hair above it still counts as
  // between and not as above.
  if (same(v, crown) || (v > lower && v < crown)) return 0;
  if (same(v, lower) || v < lower) return 2;
  return 1;
}

// True when the only active case of tide t is the backwash wave and its residual water is
// switched off there.
bool backwash_only_without_rwp(int t) {
  const auto& on = eng.cases.case_on[t];
  return on[0] != 1 && on[1] != 1 && on[2] == 1 && on[3] != 1 && eng.wave.tide[t].wave_rwp_off == 1;
}

}  // namespace

// In mode 1 the pressure ends at the reference level of the last check point, otherwise at the
// wall bottom.
double residual_lower_end() {
  const int n = water::check_count();
  if (eng.cond.rwp_bottom_mode == 1 && n > 0) return point_reference_level(n - 1);
  return wall_bottom_level;
}

void clear_residual_water() {
  if (residual_water_tides.Make()) return;
  for (auto& tide : residual_water_tides) {
    tide.computed = 0;
    for (int j = 0; j < kFactorSets; ++j) {
      tide.level[j].status = 0;
      tide.profile[j] = ResidualPressureProfile{};
      tide.load[j].clear();
    }
  }
}

void residual_design_level(int t, int j, ResidualWaterLevel& lv) {
  const double lower = residual_lower_end();
  lv.front_level = eng.tide[t].tide_level;
  lv.rwl = eng.tide[t].rwl;
  lv.factor = eng.psf.f[3 + t][j];
  lv.status = 0;
  // No residual pressure arises when the two levels agree (status 1) or when the residual level is
  // not above the lower end (status 2). If both hold, status 1 is given.
  if (same(lv.front_level, lv.rwl) || same(lower, lv.rwl) || lower > lv.rwl) {
    lv.status = same(lv.front_level, lv.rwl) ? 1 : 2;
    lv.design_rwl = lv.rwl;
    lv.head = 0.0;
    lv.pw = 0.0;
    return;
  }
  // Mode 1 applies the factor to the difference in level, the other mode to the level itself. With
  // front 1.0, residual 1.6 and factor 1.2 the design level is 1.72 or 1.92.
  lv.design_rwl = eng.cond.rwl_factor_mode == 1
                      ? r3(lv.front_level + (lv.rwl - lv.front_level) * lv.factor)
                      : r3(lv.rwl * lv.factor);
  lv.head = r3(lv.design_rwl - lv.front_level);
  // A factored level below the front water would give a negative head, which is set to zero.
  if (lv.head < 0.0001) lv.head = 0.0;
  lv.pw = r3(eng.cond.water_gamma * lv.head);
}

// The pressure grows from zero at the design level to pw at the front water level and stays at pw
// below it. The two classes tell which parts of that shape lie between crown and lower end. Front
// water above the crown with the design level not above it matches no branch and leaves the
// profile empty.
void residual_profile(int, int, ResidualWaterLevel& lv, ResidualPressureProfile& pr) {
  const double crown = crown_level_used, lower = residual_lower_end();
  const double gw = eng.cond.water_gamma;
  const double rwld = lv.design_rwl, wl = lv.front_level, pw = lv.pw;
  const int cr = level_class(rwld, crown, lower), cw = level_class(wl, crown, lower);
  pr.count = 0;
  if (cr == 2) {
    lv.status = 2;
    return;
  }
  if (cr == 1 && cw == 1) {
    water::add_segment(pr, crown, pw, lower, pw);
  } else if (cr == 1 && cw == 0) {
    // Cut off at the crown, the pressure starts above zero: with water weight 10, design level
    // 2.5, crown 2 and front level 1 it runs from 5 to 15.
    water::add_segment(pr, crown, r3(gw * (rwld - crown)), wl, pw);
    water::add_segment(pr, wl, pw, lower, pw);
  } else if (cr == 1) {
    // The front water lies at or below the lower end, so the pressure is still growing there.
    water::add_segment(pr, crown, r3(gw * (rwld - crown)), lower, r3(gw * (rwld - lower)));
  } else if (cw == 0) {
    water::add_segment(pr, rwld, 0.0, wl, pw);
    water::add_segment(pr, wl, pw, lower, pw);
  } else if (cw == 2) {
    water::add_segment(pr, rwld, 0.0, lower, r3(gw * (rwld - lower)));
  }
}

// After these cuts no segment reaches across a check level, or across a reference level in mode 1,
// so each can go whole to one point.
void split_profile_at_points(ResidualPressureProfile& pr) {
  for (int i = 0; i < water::check_count(); ++i) {
    cut_at(pr, water::check_level(i), false);
    if (eng.cond.rwp_bottom_mode == 1) cut_at(pr, point_reference_level(i), false);
  }
}

void reduce_residual_profile(ResidualPressureProfile& pr) {
  const auto& fr = eng.force_reduction[1];
  // Cutting at both limits first lets the factor act on whole segments. The unreduced copy is
  // taken between cutting and scaling, so both versions have the same segments.
  if (fr.fr_on == 1) {
    cut_at(pr, fr.fr_top, true);
    cut_at(pr, fr.fr_bottom, true);
  }
  water::copy_unreduced(pr);
  if (fr.fr_on == 1) water::scale_between(pr, fr.fr_top, fr.fr_bottom, fr.fr_factor);
}

void assign_profile_points(ResidualPressureProfile& pr) {
  for (int i = 0; i < water::check_count(); ++i) {
    const double li = point_reference_level(i);
    // A segment goes to the first point, in index order, whose level is at or below its bottom; -1
    // means not yet taken. Segments below every reference level stay at -1 and load no point.
    for (int k = 0; k < pr.count; ++k)
      if (pr.point[k] == -1 && water::at_or_above(pr.level_bottom[k], li)) pr.point[k] = i;
  }
}

void residual_point_loads(const ResidualPressureProfile& pr,
                          ResidualPointLoads& loads) {
  int number = 1;
  for (int k = 0; k < pr.count; ++k) {
    const int i = pr.point[k];
    if (i < 0) continue;
    auto& ld = loads[i];
    const double h = pr.level_top[k] - pr.level_bottom[k];
    // The lever is measured from the check level even where the segment was assigned by a lower
    // reference level, so it can be negative.
    const double e = pr.level_bottom[k] - water::check_level(i);
    bool ok = true;
    if (std::fabs(pr.p_top[k] - pr.p_bottom[k]) >= 0.0001) {
      // the trapezoid as two triangles, the top ordinate's first (its resultant at 2h/3)
      const double ordinate[2] = {pr.p_top[k], pr.p_bottom[k]};
      for (int m = 0; m < 2 && ok; ++m) {
        // With ordinates 6 and 12 over a height of 3, the triangles give 9 at lever 2 and 18 at
        // lever 1, each plus e.
        const double p = ordinate[m];
        if (std::fabs(p) < 0.0001) continue;
        ok = water::add_piece(ld, number, 3, p, h, p * 0.5 * h, (2 - m) * h / 3.0 + e);
      }
    } else {
      ok = water::add_piece(ld, number, 4, pr.p_top[k], h, pr.p_top[k] * h, h * 0.5 + e);
    }
    if (!ok) table_full("検討点ごとの分割数");
  }
  water::carry_sums(loads);
}

// State 0 is a factor of 1.0 and state 1 a differing factor. State 2 marks a backwash factor equal
// to its persistent one, set 10 against set 2 for example, and is given only where the persistent
// case is on.
void residual_factor_states() {
  for (int t = 0; t < 4; ++t) {
    if (tide_any[t] != 1) continue;
    auto& tide = residual_water_tides[t];
    const auto& gamma = eng.psf.f[3 + t];
    for (int j = 0; j < kFactorSets; ++j)
      tide.factor_state[j] = std::fabs(gamma[j] - 1.0) >= 0.0001 ? 1 : 0;
    if (eng.cases.case_on[t][0] != 1) continue;
    // backwash sets 9-12 against the persistent sets 1-4 of the same check
    for (int j = 9; j <= 12; ++j)
      if (tide.factor_state[j] == 1 && same(gamma[j], gamma[j - 8])) tide.factor_state[j] = 2;
  }
}

int run_residual_water() {
  clear_residual_water();
  // The table is already cleared here, so a run without residual water leaves no results of an
  // earlier one.
  if (engine_settings.no_residual_water == 1) return -1;
  for (int t = 0; t < 4; ++t) {
    if (tide_any[t] != 1 || backwash_only_without_rwp(t)) continue;
    auto& tide = residual_water_tides[t];
    tide.computed = 1;
    for (int j = 0; j < kFactorSets; ++j) {
      auto& lv = tide.level[j];
      auto& pr = tide.profile[j];
      residual_design_level(t, j, lv);
      // Without a head the profile and loads stay as cleared.
      if (lv.status != 0) continue;
      residual_profile(t, j, lv, pr);
      split_profile_at_points(pr);
      reduce_residual_profile(pr);
      assign_profile_points(pr);
      residual_point_loads(pr, tide.load[j]);
    }
  }
  residual_factor_states();
  return 0;
}

}  // namespace engine
