// Other external forces (phase 8): the user's forces of each case resolved per check point
// into a vertical list (arm x about the point) and a horizontal list (arm y, only forces at
// or above the point unless their moments are given), each with the design values of the
// five value groups. Fills other_force_cases; the stability phase reads the sums.
#pragma once

#include <array>
#include <string>

#include "engine_control/tables.h"

namespace engine {

inline constexpr int kOtherForceGroups = 5;  // characteristic, sliding, overturning, mean, bearing
inline constexpr int kOtherForceSlots = 20;  // per list and check point
inline constexpr std::size_t kOtherForceNameBytes = 21;  // CP932 bytes kept of a name

struct OtherForcePoint {
  using Groups = std::array<double, kOtherForceGroups>;
  int v_count = 0;
  std::array<std::string, kOtherForceSlots> v_name{};  // UTF-8, at most 21 CP932 bytes
  std::array<double, kOtherForceSlots> v_force{}, v_arm{}, v_moment{};
  std::array<int, kOtherForceSlots> v_moment_given{};
  std::array<Groups, kOtherForceSlots> v_factor{}, v_design{}, v_design_moment{};
  Groups v_sum{}, v_sum_moment{};
  int h_count = 0;
  std::array<std::string, kOtherForceSlots> h_name{};
  std::array<double, kOtherForceSlots> h_force{}, h_arm{}, h_moment{};
  std::array<int, kOtherForceSlots> h_moment_given{};
  std::array<Groups, kOtherForceSlots> h_factor{}, h_design{}, h_design_moment{};
  Groups h_sum{}, h_sum_moment{};
};

// The points of one case, made for the check points the run has: a table of every point's
// names would start with thousands of strings, each pointing into itself, which a
// position-independent program has to relocate, page by page, at every start.
using OtherForcePoints = EntriesOnFirstUse<OtherForcePoint, kCheckPoints>;

struct OtherForceCase {
  int any_force = 0, any_vertical = 0, any_horizontal = 0;
  OtherForcePoints points;
};

extern std::array<OtherForceCase, kCases> other_force_cases;

// calc_other_forces: clears every case, then resolves the rows of each active case.
// Returns 0.
int calc_other_forces();
// clear_other_forces: the flags of all cases 0, the points in use and every point made
// cleared.
void clear_other_forces();
// clear_other_force_point: counts 0, every slot empty with factors 1.0, sums 0.
void clear_other_force_point(OtherForcePoint& p);
// other_forces_case: the rows of input case `input` resolved at each check point.
void other_forces_case(int input, OtherForcePoints& points);

}  // namespace engine
