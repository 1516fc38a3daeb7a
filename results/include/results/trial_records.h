// The tide-level trial's results of TR_RES.CSV: per tide-level step and situation the
// safety factors of every check point and the wall-bottom reaction.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "results/display_records.h"

namespace results {

inline constexpr int kTrialPoints = 16;

struct TideTrialStep {
  double TideLevel = 0;
  double ResidualWaterLevel = 0;
  // [situation 0-2][check point 0-15][variant 0-2]; situation 2 and variant 2 unused.
  std::array<std::array<std::array<double, 3>, kTrialPoints>, 3> Sliding{}, Overturning{};
  // [situation][variant]
  std::array<std::array<double, 3>, 3> P1{}, P2{}, B{};
};

struct TideTrialResults {
  int16_t StepCount = 0;
  int16_t PointCount = 0;
  // [0] bearing surcharge switch B, [1] stability surcharge switch S, [2] unused.
  std::array<int16_t, 3> Surcharge{};
  std::vector<TideTrialStep> Steps;
};

// Reads <folder>/TR_RES.CSV. Missing or damaged: `out` is left empty.
ReadOutcome ReadTideTrialResults(const std::filesystem::path& folder, TideTrialResults& out);

}  // namespace results
