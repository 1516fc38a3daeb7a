// One step of the dimension trial: the model handed to ZEKCAL in its trial mode, the wait
// with the trial's window disabled, and the sliding, overturning and bearing results read
// back from the engine's result files.
#pragma once

#include <filesystem>

#include "checks_trials/trial_results.h"
#include "model/design_model.h"

namespace plat::qt {
class Form;
}

namespace trials {

// A window's place in twips, as FORMPOS.DAT takes it.
struct WindowPlace {
  int Top = 0, Left = 0, Height = 0, Width = 0;
};

// What RunEngineTrial gives when a hand-over file could not be written, and when ZEKCAL
// ran but its run did not finish (mainwindow::JudgeEngineEnd).
inline constexpr int kHandOverFailed = -1;
inline constexpr int kStepNotFinished = 1;

// RunEngineTrial: FORMPOS.DAT with `place` (a failure only misplaces the engine's window),
// the program folder made current, DT_PATH, the seismic-coefficient trial switched off,
// VXMJKN.CAL, then KH_TRIAL.CAL, VXMRES.DAT and VXMHSK.DAT deleted so that a run that stops
// early is never read back as the previous step; ZEKCAL SPTRIAL runs with `window`
// disabled (mainwindow::RunEngine). Returns 0 for a finished run; kStepNotFinished for one
// that stopped or ended abnormally (said, its results deleted); plat::kStartFailed after
// the box of a missing ZEKCAL; kHandOverFailed after the runs' box when DT_PATH or
// VXMJKN.CAL cannot be written (ZEKCAL is then not started).
int RunEngineTrial(model::DesignModel& m, const std::filesystem::path& folder,
                   const WindowPlace& place, plat::qt::Form& window);

// ReadTrialResults: VXMRES.DAT, then VXMHSK.DAT, of `folder` into `table`. kTrialRead when
// both were read; kTrialMissing when VXMRES.DAT is missing (the table untouched) or
// VXMHSK.DAT is (the VXMRES.DAT part then read); kTrialDamaged when either breaks its
// layout (the part of a damaged file is not taken). Rows naming a case beyond the table
// are skipped.
TrialReadStatus ReadTrialResults(const std::filesystem::path& folder, TrialResultTable& table);

}  // namespace trials
