// Backwash wave force (phase 3): the negative wave pressure of a trough in front of the
// wall, per tide level with a backwash case: the profile on the wall front, its pieces
// and sums per check point, and the negative uplift. Fills backwash_wave_tides.
#pragma once

#include <array>

#include "engine_control/tables.h"

namespace engine {

struct BackwashConditions {
  int kind = 0;  // 0 standing-wave model, 1 uniform model
  double height = 0.0, period = 0.0;
  double length = 0.0;  // L, m, rounded
  int length_entered = 0;
  double h_a = 0.0, h_b = 0.0;  // tide level - a_level, tide level - b_level
  double delta0 = 0.0, p1 = 0.0, p2 = 0.0;
  double pu = 0.0;  // uplift intensity at the wall bottom, kN/m2
  double p_uniform = 0.0;
  int lambda_applied = 0;
  double lambda0 = 0.0;
  int has_wave = 0;
};

// The pressure profile on the wall front, from the top down (also the layout of the tsunami
// push wave's profile).
inline constexpr int kWaveSegments = 20;
struct WaveProfile {
  int count = 0;
  std::array<int, kWaveSegments> kind{};  // 3 linearly varying, 4 uniform
  std::array<double, kWaveSegments> p_top_unreduced{}, p_bottom_unreduced{};
  std::array<double, kWaveSegments> p_top{}, p_bottom{};
  std::array<double, kWaveSegments> level_top{}, level_bottom{};
  std::array<int, kWaveSegments> point{};  // check point, -1 none
  WaveProfile() { point.fill(-1); }
};

inline constexpr int kWavePieces = 8;
struct WavePointLoad {
  int count = 0;
  std::array<int, kWavePieces> number{}, kind{};  // kind 3 triangle, 4 rectangle
  std::array<double, kWavePieces> p{}, h{}, force{}, arm{}, moment{};
  double sum_force = 0.0, sum_moment = 0.0, dz = 0.0, carry = 0.0;
};

struct WaveUplift {
  double pu = 0.0, width = 0.0, force = 0.0, arm = 0.0, moment = 0.0;
};

struct BackwashWaveTide {
  BackwashConditions conditions;
  WaveProfile profile;
  std::array<WavePointLoad, kCheckPoints> load{};
  std::array<WaveUplift, kCheckPoints> uplift{};
};

// [tide level][coordinate pair]; the phase fills pair 1 only.
extern std::array<std::array<BackwashWaveTide, 2>, 4> backwash_wave_tides;

// calc_backwash: the phase; returns 0. Stops the run when the standing-wave model meets a
// wave length or depth of 0, or a sea bed at the trough level (the formulas would divide
// by zero there).
int calc_backwash();
void clear_backwash();
void clear_backwash_record(BackwashWaveTide& rec);
void backwash_conditions(BackwashConditions& c, int t);
// wave_length: L for period T (s) and depth h (m) by Newton's method on the dispersion
// relation; 0 when T or h is below 0.0001.
double wave_length(double T, double h);
void backwash_profile(BackwashConditions& c, WaveProfile& pr, int t);
void reduce_backwash_profile(WaveProfile& pr);
void backwash_split_at_point(int i, WaveProfile& pr, int pair);
void backwash_assign_points(WaveProfile& pr, int pair);
void backwash_point_loads(const WaveProfile& pr, std::array<WavePointLoad, kCheckPoints>& loads,
                          int pair);
void backwash_uplift_intensity(const BackwashConditions& c, const WaveProfile& pr,
                               std::array<WaveUplift, kCheckPoints>& uplift, int pair);
void backwash_uplift_force(std::array<WaveUplift, kCheckPoints>& uplift, int pair);

}  // namespace engine
