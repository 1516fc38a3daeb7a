/*
 * Builds the display names of the sixteen calculation cases and empties the trial's element table.
 */
#include "checks_trials/trial_data.h"

namespace trials {

const std::array<const char*, 4> kTrialSituationNames = {"常時", "地震時", "波浪引波時",
                                                         "津波引波時"};

void FillTrialCaseNames(TrialCaseNames& names, const model::DesignModel& m) {
  for (int c = 0; c < 16; ++c) {
    // Tide level is c / 4, situation c % 4: case 6 gives 1 and 2, so "HWL 波浪引波時".
    const int t = c / 4;
    const char* situation = kTrialSituationNames[c % 4];
    if (t == 0)
      names[c] = std::string("LWL ") + situation;
    else if (t == 1)
      names[c] = std::string("HWL ") + situation;
    else
      names[c] = m.TideLevelNames[t] + situation;
  }
}

// HasElements keeps its old value; RunDimensionTrial derives it again from the kinds before its
// steps.
void ClearTrialElements(TrialElementTable& table) {
  for (int e = 0; e < kUsedRecords; ++e) {
    TrialElementRecord& r = table.Records[e];
    for (int j = 0; j < kUsedSlots; ++j) {
      r.Kinds[j] = kNoElement;
      r.VertexFlags[j].fill(0);
    }
    for (int k = 0; k < kUsedRecords; ++k) r.EarthPressureFlags[k] = 0;
  }
}

}  // namespace trials
