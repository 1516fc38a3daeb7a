/*
 * Turns the user's other forces into design forces and moments about each check point, case by
 * case. calc_other_forces clears the shared other_force_cases table, then has other_forces_case
 * fill the points of each active case from the input set that case_order_other names, and last
 * sets the flags that tell whether a case has any vertical or horizontal force. The clearing must
 * come first, because the filling appends to the rows already counted.
 */
#include "engine_loads/other_forces.h"

#include <algorithm>
#include <cmath>

#include "engine_control/condition_reader.h"
#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"

namespace engine {

std::array<OtherForceCase, kCases> other_force_cases{};

namespace {

double r3(double v) { return round_unit(v, 0.001, kRoundUser); }

}  // namespace

// Factors go back to 1.0 and not to zero, so a slot without a force still reads as unfactored.
void clear_other_force_point(OtherForcePoint& p) {
  p = OtherForcePoint{};
  for (auto& f : p.v_factor) f.fill(1.0);
  for (auto& f : p.h_factor) f.fill(1.0);
}

void clear_other_forces() {
  // Every point made (a point is made at its first write, by whatever writes it) and the
  // points in use, which read the cleared values (factors 1.0) whether or not a case is on.
  const int in_use = eng.check_points_in_use();
  for (OtherForceCase& oc : other_force_cases) {
    oc.any_force = oc.any_vertical = oc.any_horizontal = 0;
    for (int k = 0; k < kCheckPoints; ++k)
      if (k < in_use || oc.points.made(k)) clear_other_force_point(oc.points[k]);
  }
}

void other_forces_case(int input, OtherForcePoints& points) {
  const int n = eng.check_points_in_use();
  // The count comes from input and is held to the rows the table has.
  const int rows = std::clamp(eng.other_force.of_count[input], 0, kOtherForces);
  for (int k = 0; k < n; ++k) {
    OtherForcePoint& p = points[k];
    // The sums restart here but v_count and h_count do not, so the point must have been cleared
    // before this call.
    p.v_sum.fill(0.0);
    p.v_sum_moment.fill(0.0);
    p.h_sum.fill(0.0);
    p.h_sum_moment.fill(0.0);
    const double X = eng.check_point[k].pos_x, Y = eng.check_point[k].pos_y;
    for (int r = 0; r < rows; ++r) {
      const OtherForceRow& row = eng.other_force.row[input][r];
      if (row.of_points[k] == 0) continue;
      // With a given moment the row counts even when its force is zero, and the arm is stored
      // without entering the moment.
      const bool given = row.of_m_mode == 1;
      const std::string name = cut_text(row.of_name, kOtherForceNameBytes);
      if ((std::fabs(row.of_v) > 0.0001 || (given && std::fabs(row.of_mv) > 0.0001)) &&
          p.v_count < kOtherForceSlots) {
        const int i = p.v_count++;
        p.v_name[i] = name;
        p.v_force[i] = row.of_v;
        p.v_arm[i] = r3(row.of_x - X);
        // Without a given moment, a force of 10 at an arm of 1.5 gives 15. The sums below add the
        // rounded figures, so a total agrees with its stored rows.
        p.v_moment[i] = given ? row.of_mv : r3(row.of_v * p.v_arm[i]);
        p.v_moment_given[i] = given ? 1 : 0;
        for (int g = 0; g < kOtherForceGroups; ++g) {
          const double f = row.of_factor[g];
          p.v_factor[i][g] = f;
          p.v_design[i][g] = r3(row.of_v * f);
          p.v_sum[g] += p.v_design[i][g];
          p.v_design_moment[i][g] = r3(p.v_moment[i] * f);
          p.v_sum_moment[g] += p.v_design_moment[i][g];
        }
      }
      const double d = row.of_y - Y;
      // A horizontal force below the check level is left out unless its moment is given. The
      // vertical part has no such limit.
      const bool at_or_above = d > 0.0001 || std::fabs(d) < 0.0001;
      if ((std::fabs(row.of_h) > 0.0001 || (given && std::fabs(row.of_mh) > 0.0001)) &&
          (at_or_above || given) && p.h_count < kOtherForceSlots) {
        const int j = p.h_count++;
        p.h_name[j] = name;
        p.h_force[j] = row.of_h;
        p.h_arm[j] = r3(d);
        p.h_moment[j] = given ? row.of_mh : r3(row.of_h * p.h_arm[j]);
        p.h_moment_given[j] = given ? 1 : 0;
        for (int g = 0; g < kOtherForceGroups; ++g) {
          const double f = row.of_factor[g];
          p.h_factor[j][g] = f;
          p.h_design[j][g] = r3(row.of_h * f);
          p.h_sum[g] += p.h_design[j][g];
          p.h_design_moment[j][g] = r3(p.h_moment[j] * f);
          p.h_sum_moment[g] += p.h_design_moment[j][g];
        }
      }
    }
  }
}

int calc_other_forces() {
  clear_other_forces();
  const int n = eng.check_points_in_use();
  for (int c = 0; c < kCases; ++c) {
    // Four situations to a tide: case 6 is tide 1, situation 2.
    if (eng.cases.case_on[c / 4][c % 4] != 1) continue;
    OtherForceCase& oc = other_force_cases[c];
    other_forces_case(case_order_other[c], oc.points);
    for (int k = 0; k < n; ++k) {
      oc.any_vertical |= oc.points[k].v_count > 0 ? 1 : 0;
      oc.any_horizontal |= oc.points[k].h_count > 0 ? 1 : 0;
    }
    oc.any_force = oc.any_vertical | oc.any_horizontal;
  }
  return 0;
}

}  // namespace engine
