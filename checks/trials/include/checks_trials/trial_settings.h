// The dimension trial's settings file <data path>.SPT: the trial count, pitch and judge
// flag and every study point's chosen elements, kept beside the data file so that the
// next opening of the dialog for the same data set finds them again.
#pragma once

#include <filesystem>

#include "checks_trials/trial_data.h"
#include "model/design_model.h"

namespace trials {

inline constexpr const char* kTrialSettingsExtension = ".SPT";
inline constexpr const char* kTrialTitle = "寸法トライアル";

// The model's side-file base followed by ".SPT" (<program folder>/untitled.SPT for an
// untitled data set).
std::filesystem::path TrialSettingsPath(const model::DesignModel& m);

// SaveTrialSettings: writes the settings and records 0 .. CheckPointCount - 1 of the
// table, replacing the file only when complete. False after a box naming the file when
// it cannot be written.
bool SaveTrialSettings(const TrialSettings& settings, const TrialElementTable& table,
                       const model::DesignModel& m);

// LoadTrialSettings: a missing file changes nothing (kTrialMissing). Otherwise the table
// is cleared and the file read into copies that replace the settings and the table only
// when it is whole (kTrialRead). A damaged file (an item missing or no number, an index
// outside slots 0-20, vertices 0-120, check points 0-15 or records 0-15, a count beyond
// its table, an item where the layout has none) gets one box naming the file and the
// line; the table then stays cleared and the settings keep their values (kTrialDamaged).
TrialReadStatus LoadTrialSettings(TrialSettings& settings, TrialElementTable& table,
                                  const model::DesignModel& m);

}  // namespace trials
