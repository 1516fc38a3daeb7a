// The tsunami push-wave overturning results of VXMRES_T.DAT, per tsunami case and
// tsunami check point.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "results/display_records.h"

namespace results {

struct TsunamiResultCase {
  int16_t Present = 0;  // the file held the case's block
  double Level = 0;
  std::string CaseName;
  std::string MethodNote;
  std::array<double, kMaxPoints> PointX{}, PointY{};
  std::array<double, kMaxPoints> ResistingMoment{}, OverturningMoment{}, SafetyFactor{};
  std::array<int16_t, kMaxPoints> Judgement{};
  std::array<double, kMaxPoints> ResistingMomentAnchored{}, OverturningMomentAnchored{},
      SafetyFactorAnchored{};
  std::array<int16_t, kMaxPoints> JudgementAnchored{};
  std::array<int16_t, kMaxPoints> AnchorApplied{};
  std::array<double, kMaxPoints> RequiredFactor{};
};

struct TsunamiResults {
  int16_t TsunamiPointCount = 0;
  std::array<TsunamiResultCase, 4> Cases{};
  int first_case = -1;  // the first block of the file, whose coordinates are shown
};

// Reads <folder>/VXMRES_T.DAT. Missing or damaged: `out` is left empty.
ReadOutcome ReadDisplayTsunamiResults(const std::filesystem::path& folder, TsunamiResults& out);

}  // namespace results
