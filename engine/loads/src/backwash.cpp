/*
 * Computes the backwash (引き波) pressure on the wall and its uplift for situation 2 of each tide
 * level, leaving the results in backwash_wave_tides. The conditions choose a standing-wave or a
 * uniform model, which writes a profile of segments from the top down. That one profile is then
 * edited in place: cut off at a lower limit, cut and scaled for the force reduction, and cut at
 * the check levels. Only after the last cut are segments given to check points and turned into
 * forces and moments; the uplift reads those assignments, so the steps cannot be reordered.
 */
#include "engine_loads/backwash.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine_control/block_points.h"
#include "engine_control/run_driver.h"
#include "engine_control/status.h"
#include "water_profile.h"

namespace engine {

using water::at_or_above;
using water::at_or_below;
using water::r3;
using water::same;

// Indexed by tide level, then by pair. calc_backwash fills pair 1 only; pair 0 stays cleared.
std::array<std::array<BackwashWaveTide, 2>, 4> backwash_wave_tides;

namespace {

constexpr double kPi = std::numbers::pi;

[[noreturn]] void table_full(const char* what) {
  stop_run(std::string("引き波の波圧の") + what + "が上限を超えました。\n処理を中止します。",
           "error backwash");
}

// The standing-wave formulas divide by the wave length and by the height between the sea
// bed and the trough: either of them 0 is an input error of the tide level.
[[noreturn]] void standing_wave_error(int t, const char* what) {
  stop_run(std::string("引き波（重複波）の波圧が計算できません。\n") + what + "\n潮位：" +
               eng.tide[t].tide_name + "\n波浪条件を確認して下さい。",
           "error backwash");
}

// The kind decides how backwash_point_loads takes the segment: 3 as two triangles, 4 as a
// rectangle that uses the top pressure alone.
void add(WaveProfile& pr, int kind, double top, double p_top, double bottom, double p_bottom) {
  water::add_segment(pr, top, p_top, bottom, p_bottom);
  pr.kind[pr.count - 1] = kind;
}

// Cuts at level z as the reduction and the check points do: nothing when z is an end of
// the first segment that reaches it.
void cut_at(WaveProfile& pr, double z) {
  const int k = water::segment_to_cut(pr, z, true);
  if (k >= 0 && !water::cut_segment(pr, k, z, true)) table_full("分布の区間数");
}

// Standing-wave model: p1 at the trough zt, varying linearly to p2 at the sea bed a_level.
void standing_wave_profile(BackwashConditions& c, WaveProfile& pr, int t) {
  const double w0 = eng.cond.water_gamma, H = c.height, L = c.length;
  const double s = eng.tide[t].tide_level, crown = crown_level_used, zb = wall_bottom_level;
  const double a_level = eng.wave.tide[t].sea_bed_h;
  if (L < 0.0001 || c.h_a < 0.0001) standing_wave_error(t, "波長または水深が 0 です。");
  // H 2, L 50 and h_a 8 give a delta0 of about 0.329, which puts the trough about 1.671 below the
  // still water level.
  c.delta0 = r3((kPi * H * H / L) / std::tanh(2.0 * kPi * c.h_a / L));
  c.p1 = r3(w0 * (H - c.delta0));
  c.p2 = r3(w0 * H / std::cosh(2.0 * kPi * c.h_a / L));
  // Taken with the depth at the wall bottom, not at the sea bed, and left unrounded;
  // backwash_uplift_intensity rounds it when it uses it.
  c.pu = w0 * H / std::cosh(2.0 * kPi * (s - zb) / L);
  if (at_or_above(zb, s)) return;
  const double trough = H - c.delta0, zt = s - trough;
  // above the trough the pressure grows linearly from 0 at the still water level
  auto above_trough = [&](double z) { return r3(c.p1 / trough * (s - z)); };
  if (zb > zt && !same(zb, zt)) {
    // the wall ends above the trough: the linear part alone, as in the uniform model
    if (at_or_above(crown, s))
      add(pr, 3, s, 0.0, zb, above_trough(zb));
    else
      add(pr, 3, crown, above_trough(crown), zb, above_trough(zb));
    return;
  }
  // The height between sea bed and trough is the divisor of the interpolation that follows, so
  // equal levels have to stop the run first.
  if (same(a_level, zt)) standing_wave_error(t, "水底面の標高が波の谷の位置と同じです。");
  // Linear between p1 at the trough and p2 at the sea bed: a wall bottom at the sea bed level gets
  // p2, one halfway down gets the mean of both.
  const double pb = r3(c.p1 + (c.p2 - c.p1) * (zb - zt) / (a_level - zt));
  if (at_or_above(crown, s)) {
    add(pr, 3, s, 0.0, zt, c.p1);
    add(pr, 3, zt, c.p1, zb, pb);
  } else if (crown > zt && !same(crown, zt)) {
    add(pr, 3, crown, above_trough(crown), zt, c.p1);
    add(pr, 3, zt, c.p1, zb, pb);
  } else {
    add(pr, 3, crown, c.p1, zb, pb);
  }
}

// Uniform model: 0 at the still water level, p' at depth d, p' down to the wall bottom.
void uniform_profile(BackwashConditions& c, WaveProfile& pr, int t) {
  const double w0 = eng.cond.water_gamma, H = c.height;
  const double lambda = c.lambda_applied == 1 ? c.lambda0 : 1.0;
  const double s = eng.tide[t].tide_level, crown = crown_level_used, zb = wall_bottom_level;
  // H 2, w0 10 and λ 0.9 give p 9 at depth d 0.9. Without λ they are 10 and 1.
  const double p = c.lambda_applied == 1 ? r3(0.5 * w0 * H * lambda) : r3(0.5 * w0 * H);
  const double d = c.lambda_applied == 1 ? r3(0.5 * H * lambda) : r3(0.5 * H);
  c.p_uniform = p;
  c.pu = p;
  if (at_or_above(zb, s)) return;
  const double zt = s - d;
  // With H 0 the divisor d is 0, but then no branch calls this: the wall bottom is below s, and
  // the crown is either at or above s or not above zt.
  auto linear = [&](double z) { return r3(p / d * (s - z)); };
  if (s - zb < d) {
    if (at_or_above(crown, s))
      add(pr, 3, s, 0.0, zb, linear(zb));
    else
      add(pr, 3, crown, linear(crown), zb, linear(zb));
  } else if (at_or_above(crown, s)) {
    add(pr, 3, s, 0.0, zt, p);
    add(pr, 4, zt, p, zb, p);
  } else if (crown > zt && !same(crown, zt)) {
    add(pr, 3, crown, linear(crown), zt, p);
    add(pr, 4, zt, p, zb, p);
  } else {
    add(pr, 4, crown, p, zb, p);
  }
}

}  // namespace

void clear_backwash_record(BackwashWaveTide& rec) { rec = BackwashWaveTide{}; }

void clear_backwash() {
  for (auto& tide : backwash_wave_tides)
    for (auto& rec : tide) clear_backwash_record(rec);
}

// Gives 0 without depth or period. The standing-wave model stops the run on that length, while the
// uniform model never reads it.
double wave_length(double T, double h) {
  if (h < 0.0001 || T < 0.0001) return 0.0;
  const double L0 = 9.81 * T * T / (2.0 * kPi);
  double L = L0, err = 1.0;
  // Newton's method on L/L0 - tanh(2πh/L) = 0
  while (err > 1e-6) {
    const double x = 2.0 * kPi * h / L;
    const double f = L / L0 - std::tanh(x);
    // Derivative of f by L. Both terms are positive for a positive L, so the Newton step has no
    // zero divisor.
    const double df = x / (L * std::cosh(x) * std::cosh(x)) + 1.0 / L0;
    const double L_new = L - f / df;
    err = std::fabs((f / df) / L_new);
    L = L_new;
  }
  return L;
}

void backwash_conditions(BackwashConditions& c, int t) {
  const auto& w = eng.wave.tide[t];
  const double s = eng.tide[t].tide_level;
  // Two depths from two bed levels: h_b only helps to choose the model, h_a goes into the wave
  // length and the standing-wave formulas.
  c.h_b = s - w.sea_bed_d;
  c.h_a = s - w.sea_bed_h;
  c.period = w.wave_t;
  if (w.wave_len_mode == 0) {
    c.length = wave_length(w.wave_t, c.h_a);
    c.length_entered = 0;
  } else {
    c.length = w.wave_l;
    c.length_entered = 1;
  }
  c.length = r3(c.length);
  c.height = w.wave_h;
  c.lambda_applied = 0;
  // Formula 1 decides by depth: with H 2, an h_b of 4.0 still gives the uniform model (kind 1) and
  // 4.5 the standing wave (kind 0). Formula 2 is uniform with λ, and other values are uniform
  // without it.
  switch (eng.wave.wave_formula) {
    case 1:
      // the standing wave only where the water is deeper than twice the wave height
      c.kind = same(c.h_b, 2.0 * c.height) || 2.0 * c.height >= c.h_b ? 1 : 0;
      break;
    case 2:
      c.kind = 1;
      c.lambda_applied = 1;
      c.lambda0 = w.wave_lambda0;
      break;
    default:
      c.kind = 1;
      break;
  }
  c.has_wave = c.height > 0.0001 ? 1 : 0;
}

void backwash_profile(BackwashConditions& c, WaveProfile& pr, int t) {
  pr = WaveProfile{};
  if (c.kind == 0)
    standing_wave_profile(c, pr, t);
  else
    uniform_profile(c, pr, t);
  // With mode 1 the pressure ends at the entered level: the segment holding it is shortened and
  // those below are dropped through count. A segment from 0 at +2 to 20 at −2, limited at 0, ends
  // with 10.
  if (eng.cond.wave_lower_mode != 1) return;
  const double ze = eng.cond.wave_lower_level;
  for (int k = 0; k < pr.count; ++k) {
    if (pr.level_top[k] > ze && at_or_above(ze, pr.level_bottom[k])) {
      pr.p_bottom[k] = r3(
          water::interpolate(pr.level_top[k], pr.p_top[k], pr.level_bottom[k], pr.p_bottom[k], ze));
      pr.level_bottom[k] = ze;
      pr.count = k + 1;
      break;
    }
  }
}

void reduce_backwash_profile(WaveProfile& pr) {
  const auto& fr = eng.force_reduction[3];
  // Cutting at both ends of the range first lets the scaling work on whole segments.
  if (fr.fr_on != 0) {
    cut_at(pr, fr.fr_top);
    cut_at(pr, fr.fr_bottom);
  }
  // The copy comes after the cuts, so both sets of pressures share their segment indices, and
  // before the scaling, which would otherwise be in it. It is made without a reduction too.
  water::copy_unreduced(pr);
  if (fr.fr_on != 0) water::scale_between(pr, fr.fr_top, fr.fr_bottom, fr.fr_factor);
}

void backwash_split_at_point(int i, WaveProfile& pr, int) { cut_at(pr, water::check_level(i)); }

// The test for −1 keeps the first check point found, so a segment belongs to the lowest index
// whose level is at or below its bottom. With levels 0 and −3, the segment 1 to 0 goes to point 0
// and 0 to −3 to point 1. Segments below every check level keep −1 and carry no load.
void backwash_assign_points(WaveProfile& pr, int) {
  for (int i = 0; i < water::check_count(); ++i) {
    const double y2 = water::check_level(i);
    for (int k = 0; k < pr.count; ++k)
      if (at_or_below(y2, pr.level_bottom[k]) && pr.point[k] == -1) pr.point[k] = i;
  }
}

void backwash_point_loads(const WaveProfile& pr, std::array<WavePointLoad, kCheckPoints>& loads,
                          int) {
  int number = 1;
  for (int k = 0; k < pr.count; ++k) {
    const int i = pr.point[k];
    const double h = pr.level_top[k] - pr.level_bottom[k];
    if (i < 0 || std::fabs(h) < 0.0001) continue;
    auto& ld = loads[i];
    // Height of the segment's bottom above the check level, added to each piece's own centroid
    // height to make its arm.
    const double e = pr.level_bottom[k] - water::check_level(i);
    bool ok = true;
    if (pr.kind[k] == 3) {
      const double ordinate[2] = {pr.p_top[k], pr.p_bottom[k]};
      // A trapezoid is split into a triangle on each ordinate, with centroids 2h/3 and h/3 above
      // the bottom. Pressures 6 and 12 over h 3 give forces 9 and 18 at e + 2 and e + 1. A zero
      // ordinate makes no piece.
      for (int m = 0; m < 2 && ok; ++m) {
        if (std::fabs(ordinate[m]) < 0.0001) continue;
        ok = water::add_piece(ld, number, 3, ordinate[m], h, 0.5 * ordinate[m] * h,
                              e + (2 - m) * h / 3.0);
      }
    } else if (std::fabs(pr.p_top[k]) >= 0.0001) {
      ok = water::add_piece(ld, number, 4, pr.p_top[k], h, pr.p_top[k] * h, e + 0.5 * h);
    }
    if (!ok) table_full("検討点ごとの分割数");
  }
  // Needs the pieces of all the check points in place, so it runs once after the loop.
  water::carry_sums(loads);
}

void backwash_uplift_intensity(const BackwashConditions& c, const WaveProfile& pr,
                               std::array<WaveUplift, kCheckPoints>& uplift, int) {
  for (int i = 0; i < water::check_count(); ++i) {
    const double y = water::check_level(i);
    auto& u = uplift[i];
    // an empty profile, or a plane at or above its top, has no uplift
    if (pr.count == 0 || at_or_below(pr.level_top[0], y)) {
      u.pu = 0.0;
      continue;
    }
    // The loop overwrites, so the bottom pressure of the lowest segment of this point remains,
    // which is the pressure nearest the plane.
    double profile_p = 0.0;
    for (int k = 0; k < pr.count; ++k)
      if (pr.point[k] == i) profile_p = pr.p_bottom[k];
    double pu = profile_p;
    // Option 1 takes the model's pu at every plane, option 0 only at the wall bottom; otherwise
    // the profile's own pressure stands.
    const int option = eng.cond.backwash_uplift_mode;
    if (option == 1 || (option == 0 && same(y, wall_bottom_level))) pu = c.pu;
    u.pu = r3(pu);
  }
}

void backwash_uplift_force(std::array<WaveUplift, kCheckPoints>& uplift, int) {
  for (int i = 0; i < water::check_count(); ++i) {
    auto& u = uplift[i];
    if (u.pu <= 0.00001) {
      u.pu = 0.0;
      continue;
    }
    const auto& toe = eng.uplift_toes[i];
    u.width = std::fabs(toe.rear_x - toe.front_x);
    if (u.width < 0.0001) u.width = 0.0;
    // The uplift is a triangle, pu at the front toe and 0 at the rear, so its resultant lies a
    // third of the width from the front. With pu 12, front 0, rear 3 and pos_x 0, the force is 18,
    // the arm 1 and the moment 18.
    u.force = r3(0.5 * u.pu * u.width);
    u.arm = u.width == 0.0 ? 0.0 : r3(toe.front_x + u.width / 3.0 - eng.check_point[i].pos_x);
    u.moment = r3(u.force * u.arm);
  }
}

int calc_backwash() {
  // Clearing comes before the switches, so cases left out hold zeros and not the values of an
  // earlier run.
  clear_backwash();
  if (situation_any[2] != 1) return 0;
  const int pair = 1;
  for (int t = 0; t < 4; ++t) {
    if (eng.cases.case_on[t][2] != 1) continue;
    auto& rec = backwash_wave_tides[t][pair];
    backwash_conditions(rec.conditions, t);
    backwash_profile(rec.conditions, rec.profile, t);
    reduce_backwash_profile(rec.profile);
    // A cut inserts segments, so all points are cut before any segment is assigned.
    for (int i = 0; i < water::check_count(); ++i) backwash_split_at_point(i, rec.profile, pair);
    backwash_assign_points(rec.profile, pair);
    backwash_point_loads(rec.profile, rec.load, pair);
    if (eng.wave.tide[t].wave_uplift_off == 0) {
      backwash_uplift_intensity(rec.conditions, rec.profile, rec.uplift, pair);
      backwash_uplift_force(rec.uplift, pair);
    }
  }
  return 0;
}

}  // namespace engine
