// Phase 4, earth pressure: the case loop and the steps from intensities to resultants.
#include "engine_loads/earth_pressure.h"

#include <algorithm>
#include <cmath>

#include "engine_control/rounding.h"
#include "engine_loads/earth_case_prep.h"
#include "engine_loads/earth_computed.h"
#include "engine_loads/ground_line.h"

namespace engine {

// Runs the load cases that are switched on and turns the pressure at the layer ends into forces
// and moments about the check points. A case is prepared, computed or read from input in shared
// work tables, copied into its own record, and the point and soil work is then cleared for the
// next one. Within a case the order is fixed: intensities, reduction, horizontal forces,
// resolution into components, vertical forces, as later steps read what earlier ones stored in the
// record. Cases that are off keep a cleared record.
std::array<EarthPressureCase, kCases> earth_cases;
std::array<PointWedges, kCheckPoints> wedge_work;

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kEq = 0.0001;

double r3(double v) { return round_unit(v, 0.001, kRoundUser); }

// Records whose wedge work may hold values: the large wedge tables are cleared only
// where something was copied in.
std::array<bool, kCases> wedges_written{};

// The most check points in use at any clear of this process: the points of a case record
// beyond them were never written and keep their first (zero) values.
int points_cleared = 0;

// The wedge work of the points up to points_cleared (beyond them nothing was written).
void clear_wedges(std::array<PointWedges, kCheckPoints>& w) {
  for (int i = 0; i < points_cleared; ++i)
    for (auto& layer : w[i])
      for (auto& end : layer) end = WedgeWork{};
}

void clear_case(EarthPressureCase& rec, bool wedges) {
  for (int i = 0; i < points_cleared; ++i) {
    EarthPressurePoint& p = rec.points[i];
    p = EarthPressurePoint{};
    // Set after the reset above, which would otherwise wipe the marker for unset coordinates.
    p.x.fill(kUnsetPoint);
    p.y.fill(kUnsetPoint);
    rec.point_layers[i] = SoilColumnTable{};
  }
  rec.lowest_layers = SoilColumnTable{};
  rec.ground_line = GroundLineSet{};
  if (wedges) clear_wedges(rec.wedges);
}

// Calls f(point, layer) for every layer whose action points differ in height.
template <class F>
void each_layer(EarthPressureCase& rec, F f) {
  // Relies on n_points and y, so gather_points must have filled the record first; a point with
  // fewer than two action points gives no layer.
  for (int i = 0; i < eng.check_points_in_use(); ++i) {
    EarthPressurePoint& p = rec.points[i];
    for (int j = 0; j + 1 < p.n_points; ++j)
      if (std::fabs(p.y[j] - p.y[j + 1]) >= kEq) f(i, p, j);
  }
}

// Lever arms of the two triangles: one third and two thirds down the layer.
double arm_y_of(const EarthPressurePoint& p, int j, int k, double point_y) {
  // With the layer from 6 down to 3 and point_y = 0 the arms are 5 for the triangle of the top
  // intensity and 4 for that of the bottom one.
  return r3(p.y[j] - (k + 1) * (p.y[j] - p.y[j + 1]) / 3.0 - point_y);
}

}  // namespace

void clear_earth_cases() {
  // The count can grow but not shrink, so a run with fewer check points still clears what an
  // earlier, larger one left behind.
  points_cleared = std::clamp(std::max(points_cleared, eng.check_points_in_use()), 0, kCheckPoints);
  for (int c = 0; c < kCases; ++c) {
    clear_case(earth_cases[c], wedges_written[c]);
    wedges_written[c] = false;
  }
}

int calc_earth_pressure() {
  if (static_cast<int>(d.size()) < eng.check_points_in_use() + 1) alloc_point_work();
  clear_earth_cases();
  // Only the embankment form writes wedge work; without it the work stays zero and is
  // neither cleared nor copied.
  const bool embankment = eng.cond.embankment_mode == 1;
  if (embankment) clear_wedges(wedge_work);
  // Each case starts from the check points and surcharges as read: the per-case changes
  // live in the phase's copies.
  for (int c = 0; c < kCases; ++c) {
    // The case number packs both indices, four situations to a tide: case 5 is tide 1, situation
    // 1.
    const int tide = c / 4;
    const int situation = c % 4;
    if (eng.cases.case_on[tide][situation] != 1) continue;
    restore_case_points();
    prepare_surcharges(tide, situation);
    trace_ground_line(tide, situation);
    earth_case(tide, situation);
    EarthPressureCase& rec = earth_cases[c];
    if (embankment) {
      // Copied before the clearing below, so the wedges of this case do not show up in the next
      // one. The flag tells the next clear that this record holds wedges.
      for (int i = 0; i < points_cleared; ++i) rec.wedges[i] = wedge_work[i];
      wedges_written[c] = true;
      clear_wedges(wedge_work);
    }
    const int n = eng.check_points_in_use();
    rec.lowest_layers = lowest_soil_table;
    for (int i = 0; i < n; ++i) rec.point_layers[i] = ardsB[i];
    // The layer work and soil tables are emptied after their values have gone into the record;
    // results of one case would otherwise remain in places the next case does not write.
    for (auto& w : d) w = LayerWork{};
    for (auto& t : ardsB) t = SoilColumnTable{};
  }
  restore_case_points();
  return 0;
}

int earth_case(int tide, int situation) {
  const int c = 4 * tide + situation;
  EarthPressureCase& rec = earth_cases[c];
  const int mode = eng.cond.ep_input_mode;
  // Lets the steep-wall question be asked again for a new case, while the answer holds throughout
  // this one.
  steep_wall_answer = 0;
  if (mode != 2) {
    prepare_soil_values();
    prepare_layers(tide, situation);
  }
  if (mode == 0) {
    if (situation == 1)
      earth_seismic(tide, situation);
    else
      earth_persistent(tide, situation);
  }
  const int n = eng.check_points_in_use();
  // Mode 1 takes the intensities at the layer ends from input, and mode 2 takes the resultants
  // themselves, so the latter needs no soil preparation.
  if (mode == 1) {
    for (int i = 0; i < n; ++i) {
      const EarthPressureInput& in = eng.ep_input[c][i];
      for (int j = 0; j + 1 < case_points[i].count && j < kEpBands; ++j) {
        rec.points[i].p[j][0] = in.epi_top[j];
        rec.points[i].p[j][1] = in.epi_bottom[j];
      }
    }
  } else if (mode == 2) {
    for (int i = 0; i < n; ++i) {
      const EarthPressureInput& in = eng.ep_input[c][i];
      EarthPressurePoint& p = rec.points[i];
      p.sum_h = in.epi_h;
      p.sum_mh = in.epi_mh;
      p.sum_v = in.epi_v;
      p.sum_mv = in.epi_mv;
    }
  }
  // Fills geometry and coefficients but leaves the intensities and sums alone, so the values
  // entered above survive.
  gather_points(tide, situation, rec);
  if (mode == 0) layer_intensities(tide, situation, rec);
  if (eng.force_reduction[0].fr_on == 1) reduce_intensities(tide, situation, rec);
  // The force steps start by zeroing the sums, which would erase the resultants entered in mode 2.
  if (mode == 2) return 0;
  horizontal_forces(tide, situation, rec);
  // In mode 0 the force acts at an angle to the wall and is split here; otherwise it is already
  // taken as horizontal.
  if (eng.cond.ep_component_mode == 0) resolve_components(tide, situation, rec);
  vertical_forces(tide, situation, rec);
  return 0;
}

int gather_points(int, int situation, EarthPressureCase& rec) {
  for (int i = 0; i < eng.check_points_in_use(); ++i) {
    const CasePoint& cp = case_points[i];
    const LayerWork& w = d[i];
    EarthPressurePoint& p = rec.points[i];
    p.strip_count = w.strip_count;
    p.n_points = cp.count;
    p.x = cp.x;
    p.y = cp.y;
    for (int j = 0; j + 1 < cp.count; ++j) {
      p.gamma[j] = {cp.sat[j], cp.wet[j], cp.sub[j]};
      p.beta[j] = cp.beta;
      p.phi[j] = cp.phi[j];
      // The earthquake situation uses its own wall friction angle, the same one earth_seismic put
      // into the formulas.
      p.delta[j] = situation == 1 ? cp.delta_e[j] : cp.delta[j];
      p.level[j] = {cp.y[j], cp.y[j + 1]};
      p.psi[j] = w.psi[j];
      p.omega[j] = w.omega[j];
      p.k_seis[j] = w.k_seis[j];
      p.theta[j] = w.theta[j];
      p.w_conv[j] = w.w_conv[j];
      p.ka[j] = w.ka[j];
      p.thick[j] = w.thick[j];
      p.gamma_used[j] = w.gamma_used[j];
      p.weight[j] = w.weight[j];
      p.omega_iter[j] = w.omega_iter[j];
      p.wedge_x[j] = w.wedge_x[j];
      p.kprime_layer[j] = w.kprime_layer[j];
      p.cum_weight[j] = w.cum_weight[j];
      p.water_press[j] = w.water_press[j];
    }
  }
  return 0;
}

int layer_intensities(int, int, EarthPressureCase& rec) {
  each_layer(rec, [](int, EarthPressurePoint& p, int j) {
    const double psi = p.psi[j] * kDegree;
    const double beta = p.beta[j] * kDegree;
    const double delta = p.delta[j] * kDegree;
    for (int k = 0; k < 2; ++k) {
      if (j + k == 0) {
        p.show_thick[j][k] = p.show_weight[j][k] = 0.0;
      } else {
        // Looks for the nearest layer above this end with a real thickness; if none has one, the
        // search stops at layer 0.
        int m = j + k - 1;
        while (m > 0 && p.thick[m] < kEq) --m;
        p.show_thick[j][k] = p.thick[m];
        p.show_weight[j][k] = p.weight[m];
      }
      double over = 0.0;
      // Adds the layers above the end: 0 to j-1 for the top of layer j, and layer j as well for
      // its bottom.
      for (int i = 0; i < j + k; ++i) over += p.weight[i];
      p.overburden[j][k] = over;
      // For a vertical wall and level ground both cosines are 1 and W passes unchanged.
      p.q_eff[j][k] = r3(std::cos(psi) * p.w_conv[j][k] / std::cos(psi - beta));
      // Outside mode 0 the cosine goes into the coefficient here, so the pressure is already the
      // horizontal part and resolve_components is not run.
      p.k_used[j][k] = eng.cond.ep_component_mode == 0
                           ? p.ka[j][k]
                           : round_unit(std::cos(psi + delta) * p.ka[j][k], 0.0001, kRoundUser);
      // Overburden 36, surcharge 10 and coefficient 0.3 give 13.8.
      p.p[j][k] = r3((p.overburden[j][k] + p.q_eff[j][k]) * p.k_used[j][k]);
    }
  });
  return 0;
}

int reduce_intensities(int, int, EarthPressureCase& rec) {
  const ForceReductionRow& r = eng.force_reduction[0];
  const bool in_range = eng.cond.ep_reduce_by_section != 0;
  each_layer(rec, [&](int, EarthPressurePoint& p, int j) {
    p.p_unreduced[j] = p.p[j];
    // When limited to a range, a layer is reduced just if both its ends lie inside; one that is
    // partly inside keeps its full pressure.
    const bool applies = !in_range || (p.level[j][0] <= r.fr_top + kEq &&
                                       p.level[j][1] >= r.fr_bottom - kEq);
    if (!applies) return;
    for (int k = 0; k < 2; ++k) p.p[j][k] = r3(p.p[j][k] * r.fr_factor);
  });
  return 0;
}

int horizontal_forces(int, int, EarthPressureCase& rec) {
  for (auto& p : rec.points) p.sum_h = p.sum_mh = 0.0;
  each_layer(rec, [](int i, EarthPressurePoint& p, int j) {
    for (int k = 0; k < 2; ++k) {
      if (std::fabs(p.p[j][k]) < kEq) continue;
      // The trapezoid is split into two triangles, one per end: intensities 10 and 20 over 3 m
      // give 15 and 30, together 45.
      p.force[j][k] = r3(p.p[j][k] * 0.5 * p.thick[j]);
      p.force_h[j][k] = p.force[j][k];
      p.arm_y[j][k] = arm_y_of(p, j, k, eng.check_point[i].pos_y);
      p.moment_h[j][k] = r3(p.force_h[j][k] * p.arm_y[j][k]);
      p.sum_h += p.force_h[j][k];
      p.sum_mh += p.moment_h[j][k];
    }
  });
  return 0;
}

int resolve_components(int, int, EarthPressureCase& rec) {
  // The sums from horizontal_forces are started afresh, since they are replaced by the resolved
  // parts and not added to.
  for (auto& p : rec.points) p.sum_h = p.sum_mh = 0.0;
  each_layer(rec, [](int i, EarthPressurePoint& p, int j) {
    for (int k = 0; k < 2; ++k) {
      if (std::fabs(p.p[j][k]) < kEq) continue;
      p.cos_hv[j][k] = r3(std::cos((p.delta[j] + p.psi[j]) * kDegree));
      p.force_h[j][k] = r3(p.force[j][k] * p.cos_hv[j][k]);
      p.arm_y[j][k] = arm_y_of(p, j, k, eng.check_point[i].pos_y);
      p.moment_h[j][k] = r3(p.force_h[j][k] * p.arm_y[j][k]);
      p.sum_h += p.force_h[j][k];
      p.sum_mh += p.moment_h[j][k];
    }
  });
  return 0;
}

int vertical_forces(int, int, EarthPressureCase& rec) {
  for (auto& p : rec.points) p.sum_v = p.sum_mv = 0.0;
  each_layer(rec, [](int i, EarthPressurePoint& p, int j) {
    const double angle = (p.psi[j] + p.delta[j]) * kDegree;
    for (int k = 0; k < 2; ++k) {
      if (std::fabs(p.p[j][k]) < kEq) continue;
      // Sine fits an inclined force and tangent a horizontal one, so the factor must follow the
      // same mode as the forces in p.force.
      p.vfac[j][k] = r3(eng.cond.ep_component_mode == 0 ? std::sin(angle) : std::tan(angle));
      // A negative factor means an upward part; it is kept when the setting is 0, otherwise
      // dropped and marked in v_zeroed.
      if (p.vfac[j][k] >= 0.0 || eng.cond.ep_negative_vertical == 0) {
        p.force_v[j][k] = r3(p.force[j][k] * p.vfac[j][k]);
        // Follows the wall back by the same thirds as the vertical arm: x from 1 to 4 with pos_x =
        // 0 gives 2 and 3.
        p.arm_x[j][k] =
            r3(p.x[j] + (k + 1) * (p.x[j + 1] - p.x[j]) / 3.0 - eng.check_point[i].pos_x);
        p.moment_v[j][k] = r3(p.force_v[j][k] * p.arm_x[j][k]);
        p.v_zeroed[j] = 0;
      } else {
        p.force_v[j][k] = p.moment_v[j][k] = 0.0;
        p.v_zeroed[j] = 1;
      }
      p.sum_v += p.force_v[j][k];
      p.sum_mv += p.moment_v[j][k];
    }
  });
  return 0;
}

}  // namespace engine
