// What the residual-water and backwash phases share: a pressure profile of straight-line
// segments from the top down, its cuts at a level, and the pieces of each check point with
// the sums carried from one check plane to the next.
#pragma once

#include <cmath>

#include "engine_control/rounding.h"
#include "engine_control/tables.h"

namespace engine::water {

// Levels and pressures count as equal within 0.0001.
inline bool same(double a, double b) { return std::fabs(a - b) < 0.0001; }
inline bool at_or_above(double a, double b) { return same(a, b) || a > b; }
inline bool at_or_below(double a, double b) { return same(a, b) || a < b; }

inline double r3(double v) { return round_unit(v, 0.001, kRoundUser); }

// The level of check point i (its second coordinate pair).
inline double check_level(int i) { return eng.check_point[i].pos_y; }
inline int check_count() { return eng.check_points_in_use(); }

template <class Profile>
int capacity(const Profile& pr) {
  return static_cast<int>(pr.level_top.size());
}

// Appends a segment; false when the profile is full.
template <class Profile>
bool add_segment(Profile& pr, double top, double p_top, double bottom, double p_bottom) {
  if (pr.count >= capacity(pr)) return false;
  const int k = pr.count++;
  pr.level_top[k] = top;
  pr.p_top[k] = p_top;
  pr.level_bottom[k] = bottom;
  pr.p_bottom[k] = p_bottom;
  return true;
}

// The pressure of a segment's line at level z.
inline double interpolate(double top, double p_top, double bottom, double p_bottom, double z) {
  return p_top + (p_bottom - p_top) * (z - top) / (bottom - top);
}

// The segment to cut at level z, or -1. With stop_on_boundary the first segment with an
// end at z ends the search (nothing to cut); without it such segments are passed over.
template <class Profile>
int segment_to_cut(const Profile& pr, double z, bool stop_on_boundary) {
  for (int k = 0; k < pr.count; ++k) {
    const bool on_end = same(pr.level_top[k], z) || same(pr.level_bottom[k], z);
    if (on_end && stop_on_boundary) return -1;
    if (!on_end && pr.level_bottom[k] < z && z < pr.level_top[k]) return k;
  }
  return -1;
}

// Cuts segment k in two at level z: the segments behind move down one place, both parts
// keep the segment's kind and point; the pressures at z are interpolated on the design
// and the unreduced lines, rounded when asked. False when the profile is full.
template <class Profile>
bool cut_segment(Profile& pr, int k, double z, bool rounded) {
  if (pr.count >= capacity(pr)) return false;
  auto shift = [&](auto& a) {
    for (int m = pr.count; m > k; --m) a[m] = a[m - 1];
  };
  const double top = pr.level_top[k], bottom = pr.level_bottom[k];
  auto at_z = [&](double pt, double pb) {
    const double p = interpolate(top, pt, bottom, pb, z);
    return rounded ? r3(p) : p;
  };
  const double p = at_z(pr.p_top[k], pr.p_bottom[k]);
  const double pu = at_z(pr.p_top_unreduced[k], pr.p_bottom_unreduced[k]);
  shift(pr.level_top);
  shift(pr.level_bottom);
  shift(pr.p_top);
  shift(pr.p_bottom);
  shift(pr.p_top_unreduced);
  shift(pr.p_bottom_unreduced);
  shift(pr.point);
  if constexpr (requires { pr.kind; }) shift(pr.kind);
  ++pr.count;
  pr.level_bottom[k] = z;
  pr.p_bottom[k] = p;
  pr.p_bottom_unreduced[k] = pu;
  pr.level_top[k + 1] = z;
  pr.p_top[k + 1] = p;
  pr.p_top_unreduced[k + 1] = pu;
  return true;
}

// The unreduced pressures are the design pressures as they stand.
template <class Profile>
void copy_unreduced(Profile& pr) {
  for (int k = 0; k < pr.count; ++k) {
    pr.p_top_unreduced[k] = pr.p_top[k];
    pr.p_bottom_unreduced[k] = pr.p_bottom[k];
  }
}

// Multiplies the pressures of the segments lying wholly between the two levels.
template <class Profile>
void scale_between(Profile& pr, double upper, double lower, double factor) {
  for (int k = 0; k < pr.count; ++k) {
    if (at_or_below(pr.level_top[k], upper) && at_or_above(pr.level_bottom[k], lower)) {
      pr.p_top[k] = r3(pr.p_top[k] * factor);
      pr.p_bottom[k] = r3(pr.p_bottom[k] * factor);
    }
  }
}

// One piece of a check point's list: force, arm (above the check plane) and moment given
// unrounded, stored rounded, added to the point's sums. False when the list is full.
template <class Load>
bool add_piece(Load& ld, int& number, int kind, double p, double h, double force, double arm) {
  if (ld.count >= static_cast<int>(ld.number.size())) return false;
  const int n = ld.count++;
  ld.number[n] = number++;
  ld.kind[n] = kind;
  ld.p[n] = p;
  ld.h[n] = h;
  ld.force[n] = r3(force);
  ld.arm[n] = r3(arm);
  ld.moment[n] = r3(ld.force[n] * ld.arm[n]);
  ld.sum_force += ld.force[n];
  ld.sum_moment += ld.moment[n];
  return true;
}

// The sums of each check point take those of the points above: the force as it stands,
// the moment moved down to this plane by the carry (force above × level difference).
template <class Loads>
void carry_sums(Loads& loads) {
  const int n = check_count();
  for (int i = 0; i < n; ++i) {
    auto& ld = loads[i];
    if (i > 0) {
      ld.sum_force += loads[i - 1].sum_force;
      ld.sum_moment += loads[i - 1].sum_moment + loads[i - 1].carry;
    }
    if (i < n - 1) {
      ld.dz = check_level(i) - check_level(i + 1);
      ld.carry = r3(ld.sum_force * ld.dz);
    }
  }
}

}  // namespace engine::water
