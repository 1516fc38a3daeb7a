// Case preparation of the earth-pressure phase: which surcharge slots a case uses, the
// soil values of every layer, and the layers along the wall back split at the case's
// residual water level, with their weights and the merged layer tables.
#pragma once

#include <array>

#include "engine_loads/earth_pressure.h"

namespace engine {

// The phase's own copy of one check point for the case being computed: the action
// points (one more than the input allows, for the split) and the soil values per layer.
struct CasePoint {
  int count = 0;
  std::array<double, kCasePoints> x{}, y{};
  double beta = 0.0;
  std::array<double, kLayers> phi{}, delta{}, delta_e{}, wet{}, sub{}, sat{};
  std::array<int, kLayers> liquefied{};
};
extern std::array<CasePoint, kCheckPoints> case_points;

// Surcharge slots in use for the case and whether more than one is.
extern std::array<int, 5> surcharge_on;
extern int several_surcharges;

// The merged soil layers of the lowest (last) check point; the per-point tables are
// ardsB.
extern SoilColumnTable lowest_soil_table;

// Embankment layers per check point, split at the residual water level. Unit weights
// γ, γ' and the third value.
inline constexpr int kFillEntries = 5;
struct FillLayerList {
  int count = 0;
  std::array<double, kFillEntries> top{}, bottom{};
  std::array<std::array<double, 3>, kFillEntries> gamma{};
  std::array<int, kFillEntries> under_water{};
};
extern std::array<FillLayerList, kCheckPoints> fill_layers;

// restore_case_points: the case copies of the check points as read from the condition
// file. Stops the run when a point has more action points than the table holds.
void restore_case_points();

// prepare_surcharges: surcharge_on and several_surcharges of case c; an inclined ground
// keeps slot 0 alone, reaching to 999.0 (changes eng.surcharge). Returns 0.
int prepare_surcharges(int tide, int situation);

// prepare_soil_values: clears the work records; β and, with one backfill layer, its
// soil values for every layer. Returns 0.
int prepare_soil_values();

// prepare_layers: the split at the residual water level, the layer geometry and weights,
// the merged layer tables and the embankment layers. Returns 0.
int prepare_layers(int tide, int situation);

// build_soil_table: the merged layer table of one case point at the residual water
// level rwl.
SoilColumnTable build_soil_table(const CasePoint& cp, double rwl);

}  // namespace engine
