// Phase 4, earth pressure: for every calculation case that is on, the layers along the
// wall back of every check point with their intensities, part forces, lever arms and
// moments, and per check point the four resultants the stability phase adds. The whole
// case goes into one EarthPressureCase record, read afterwards by the report writers and
// the surcharge phase.
#pragma once

#include <array>
#include <vector>

#include "engine_control/block_points.h"
#include "engine_control/tables.h"

namespace engine {

// Action points per check point: the 16 of the input plus the one the split at the
// residual water level may add. Layers stay 16.
inline constexpr int kCasePoints = kActionPoints + 1;
inline constexpr int kLayers = kActionPoints;
inline constexpr double kUnsetPoint = 9999.0;

// One check point of one case. Layer j lies between action points j and j + 1; the
// [2] rows hold the value at the layer's top [j][0] and bottom [j][1] point. Unit
// weights in the order saturated, wet, submerged.
struct EarthPressurePoint {
  int n_points = 0;
  std::array<double, kCasePoints> x{}, y{};
  std::array<std::array<double, 3>, kLayers> gamma{};
  std::array<double, kLayers> beta{}, phi{}, delta{}, psi{};
  std::array<std::array<double, 2>, kLayers> omega{}, k_seis{}, theta{}, level{};
  std::array<double, kLayers> thick{}, gamma_used{}, weight{};
  std::array<std::array<double, 16>, kLayers> omega_iter{};
  std::array<double, kLayers> wedge_x{};
  std::array<int, kLayers> kprime_layer{};
  std::array<double, kLayers> cum_weight{}, water_press{};
  std::array<std::array<double, 2>, kLayers> show_thick{}, show_weight{}, overburden{}, w_conv{},
      q_eff{}, ka{}, k_used{}, p_unreduced{}, p{}, force{}, force_h{}, arm_y{}, moment_h{},
      cos_hv{};
  double sum_h = 0.0, sum_mh = 0.0;
  std::array<std::array<double, 2>, kLayers> force_v{}, arm_x{}, moment_v{}, vfac{};
  std::array<int, kLayers> v_zeroed{};
  double sum_v = 0.0, sum_mv = 0.0;
  int strip_count = 0;
};

// Loaded ground-surface segments of one case (ends rounded to 0.001).
struct GroundLineSet {
  int count = 0;
  std::vector<double> x1, y1, x2, y2, value;
};

// The failure-wedge conversion at one end of one layer of one check point (filled by
// the computed earth pressure when the embankment shape is in use; zero otherwise).
inline constexpr int kWedgePolygons = 4;
inline constexpr int kWedgeCorners = 32;
struct WedgeWork {
  int poly_count = 0;
  std::array<int, kWedgePolygons> vert_count{};
  std::array<std::array<double, kWedgeCorners>, kWedgePolygons> px{}, py{}, pterm{};
  std::array<double, kWedgePolygons> twice_area{}, area{}, poly_gamma{}, poly_weight{}, cx{}, cy{},
      left_x{}, left_y{}, right_x{}, right_y{};
  double fill_weight = 0.0, width = 0.0, w_conv = 0.0, end_x = 0.0, end_y = 0.0;
  int piece_count = 0;
  std::array<double, 5> piece_q{}, piece_width{}, piece_load{}, piece_x{};
  double load_sum = 0.0;
};
using PointWedges = std::array<std::array<WedgeWork, 2>, kLayers>;

struct EarthPressureCase {
  std::array<EarthPressurePoint, kCheckPoints> points{};
  SoilColumnTable lowest_layers{};
  std::array<SoilColumnTable, kCheckPoints> point_layers{};
  GroundLineSet ground_line;
  std::array<PointWedges, kCheckPoints> wedges{};
};

// The 16 case records, by case index 4 * tide + situation; alive for the whole run.
extern std::array<EarthPressureCase, kCases> earth_cases;
// The wedge work of the case being computed, per check point, layer and end.
extern std::array<PointWedges, kCheckPoints> wedge_work;

// calc_earth_pressure: the phase entry. Returns 0.
int calc_earth_pressure();

// earth_case: one case. Returns 0.
int earth_case(int tide, int situation);

// The per-case steps, each on the case's record. Return 0.
int gather_points(int tide, int situation, EarthPressureCase& rec);
int layer_intensities(int tide, int situation, EarthPressureCase& rec);
int reduce_intensities(int tide, int situation, EarthPressureCase& rec);
int horizontal_forces(int tide, int situation, EarthPressureCase& rec);
int resolve_components(int tide, int situation, EarthPressureCase& rec);
int vertical_forces(int tide, int situation, EarthPressureCase& rec);

// clear_earth_cases: every record empty, n_points 0 and every action point at 9999.0.
void clear_earth_cases();

}  // namespace engine
