// Dynamic water pressure (phase 6): Westergaard's hydrodynamic pressure of the level-1
// earthquake cases, per tide level in five sets (characteristic and the four design sets),
// less the part above a submerged crown. Fills dynamic_water_tides.
#pragma once

#include <array>

#include "engine_control/tables.h"

namespace engine {

struct DynamicWaterSet {
  double water_level = 0.0;  // tide level, or its R.W.L. under liquefaction, m
  int tide = 0;
  double water_unit_weight = 0.0;  // kN/m3
  double crown = 0.0, ground = 0.0;
  double depth = 0.0;  // H = water_level - ground
  int crown_submerged = 0, has_depth = 0;
  double kh_characteristic = 0.0;
  double factor = 1.0;
  double kh = 0.0;  // rounded factor × kh
  double crown_depth = 0.0, crown_intensity = 0.0, crown_force = 0.0;
  double crown_force_depth = 0.0, crown_force_level = 0.0;
  std::array<double, kCheckPoints> crown_arm{}, crown_moment{};
  std::array<double, kCheckPoints> plane_depth{}, check_level{}, intensity{}, force{};
  std::array<double, kCheckPoints> force_depth{}, force_level{}, arm{}, moment{};
  std::array<double, kCheckPoints> net_force{}, net_moment{};
};

struct DynamicWaterTide {
  std::array<DynamicWaterSet, 5> set{};  // 0 characteristic, 1-4 sliding ... bearing
  int state = 0;                         // 0 none, 1 computed, 2 tide at or below the wall bottom
  std::array<int, 5> factor_applied{};   // 1 when the set's factor differs from 1.0
};

extern std::array<DynamicWaterTide, 4> dynamic_water_tides;

// calc_dynamic_water: the phase. Returns 1 when seismic_dwp_sw is not 1 (nothing
// computed), else 0. No messages.
int calc_dynamic_water();
void clear_dynamic_water();
void clear_dynamic_water_set(DynamicWaterSet& s);
// dynamic_water_tide: set j (0 characteristic, 1-4 design) of tide level t.
void dynamic_water_tide(DynamicWaterSet& s, int t, int j);
void flag_dynamic_water_factors();

// Westergaard's intensity at depth y and resultant from the surface to depth y.
double westergaard_intensity(double kh, double w, double depth, double y);
double westergaard_force(double kh, double w, double depth, double y);

// The class of a reduction level x: 0 at or above the water surface, 2 at or below the
// check plane, 1 between (each "at" within 0.00001).
int dynamic_reduction_class(double x, double surface, double plane);

}  // namespace engine
