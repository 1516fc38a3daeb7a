// Residual water pressure (phase 5): per tide level, factor set and check point the design
// residual water level, the pressure profile behind the wall, its pieces and the sums of
// force and moment from the crown down. Fills residual_water_tides.
#pragma once

#include <array>

#include "engine_control/tables.h"

namespace engine {

// The profile holds what its cuts can make: 2 segments, 2 cuts per check point (its level
// and its lowest earth-pressure point), 2 for the reduction range.
inline constexpr int kResidualSegments = 2 + 2 * kCheckPoints + 2;
inline constexpr int kResidualPieces = 2 * kResidualSegments;  // two triangles per segment

struct ResidualWaterLevel {
  double front_level = 0.0;  // WL, m
  double rwl = 0.0;          // characteristic R.W.L., m
  double factor = 0.0;       // γRWL
  double design_rwl = 0.0;   // RWLd, m
  int status = 0;            // 0 computed, 1 WL = RWL, 2 RWL at or below the lower end
  double head = 0.0;         // RWLd - WL, m (0 when not positive)
  double pw = 0.0;           // γw × head, kN/m2
};

struct ResidualPressureProfile {
  int count = 0;  // segments from the top down
  std::array<double, kResidualSegments> p_top{}, p_bottom{};
  std::array<double, kResidualSegments> level_top{}, level_bottom{};
  std::array<double, kResidualSegments> p_top_unreduced{}, p_bottom_unreduced{};
  std::array<int, kResidualSegments> point{};  // check point, -1 none
  ResidualPressureProfile() { point.fill(-1); }
};

struct ResidualPointLoad {
  int count = 0;
  std::array<int, kResidualPieces> number{}, kind{};  // kind 3 triangle, 4 rectangle
  std::array<double, kResidualPieces> p{}, h{}, force{}, arm{}, moment{};
  double sum_force = 0.0;   // ΣP from the crown down to this check point, kN/m
  double sum_moment = 0.0;  // ΣP·y about this check point's level, kN·m/m
  double dz = 0.0;          // this level - next level (not set for the last point)
  double carry = 0.0;       // sum_force × dz
};

// The point loads of one factor set, made for the check points the run has.
using ResidualPointLoads = EntriesOnFirstUse<ResidualPointLoad, kCheckPoints>;

struct ResidualWaterTide {
  std::array<ResidualWaterLevel, kFactorSets> level{};
  std::array<ResidualPressureProfile, kFactorSets> profile{};
  std::array<ResidualPointLoads, kFactorSets> load;
  std::array<int, kFactorSets> factor_state{};  // 0 γ 1.0, 1 other, 2 backwash = persistent
  int computed = 0;                             // 1 when the tide was computed in this run
};

extern TableOnFirstUse<ResidualWaterTide, 4> residual_water_tides;

// run_residual_water: the phase. Returns -1 (after clearing) when SETZANSU.DAT switches
// residual water pressure off, else 0. Stops the run when a profile or a point's piece
// list would outgrow its table.
int run_residual_water();

// clear_residual_water: computed, every status, profile and point load to zero (points -1);
// the other level fields and factor_state stay.
void clear_residual_water();

// The lower end B of the pressure: the wall bottom, or with rwp_bottom_mode 1 the lowest
// earth-pressure point of the last check point.
double residual_lower_end();

// residual_design_level: WL, RWL, γRWL of factor set j of tide t, the status, RWLd, head
// and pw into lv.
void residual_design_level(int t, int j, ResidualWaterLevel& lv);
// residual_profile: the segments from RWLd, WL, the crown and the lower end; a design
// level at or below the lower end sets status 2 and leaves the profile empty.
void residual_profile(int t, int j, ResidualWaterLevel& lv, ResidualPressureProfile& pr);
// split_profile_at_points: cuts at every check level (and lowest earth-pressure point with
// rwp_bottom_mode 1), interpolated pressures not rounded.
void split_profile_at_points(ResidualPressureProfile& pr);
// reduce_residual_profile: the reduction of external forces for residual water pressure.
void reduce_residual_profile(ResidualPressureProfile& pr);
// assign_profile_points: each segment to the first check point at or below its bottom.
void assign_profile_points(ResidualPressureProfile& pr);
// residual_point_loads: pieces, forces, arms, moments and the carried sums per point.
void residual_point_loads(const ResidualPressureProfile& pr,
                          ResidualPointLoads& loads);
// residual_factor_states: factor_state of every tide level that is on.
void residual_factor_states();

}  // namespace engine
