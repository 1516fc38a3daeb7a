/*
 * Hands one step of the dimension trial to the calculation engine and brings its results back.
 * RunEngineTrial writes the hand-over files, removes the previous results, runs the engine and
 * turns its end into a return code, with 0 for a finished run. ReadTrialResults is meant to follow
 * a finished run and fills the trial's table from the display results and the Hsk table. Because
 * old results are removed first, a file found missing afterwards means that this run did not write
 * it.
 */
#include "checks_trials_forms/trial_engine.h"

#include <memory>
#include <system_error>

#include "checks_trials/trial_settings.h"
#include "mainwindow/runs.h"
#include "model/hsk_table.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "platform_qt/form.h"
#include "results/display_records.h"

namespace fs = std::filesystem;

namespace trials {

namespace {

// Whether the file already holds these lines. The trial hands the same FORMPOS.DAT and
// DT_PATH over at every step; rewriting them would wait for the disk each time.
bool Holds(const fs::path& file, const std::vector<std::string>& lines) {
  const auto have = plat::ReadAllLines(file);
  // A file that cannot be read counts as different, so the caller writes it again.
  return have && *have == lines;
}

void CopyDisplayResults(const results::DisplayResults& d, TrialResultTable& t) {
  const results::ResultHeader& h = d.Header;
  t.PointCount = h.PointCount;
  t.BearingRows = h.SectionCount;
  t.Standard = h.StandardCode;
  t.Method = h.DesignMethod;
  t.OverturningForm = h.OverturningByD;
  for (int c = 0; c < kTrialCases; ++c) {
    TrialCaseResult& tc = t.Cases[c];
    // An absent case gets only this -1; its other fields keep whatever the table held before, so
    // CaseNumber has to be tested first.
    tc.CaseNumber = -1;
    if (d.Cases[c].Present == 0) continue;
    tc.CaseNumber = static_cast<int16_t>(c);
    tc.TideLevel = d.Cases[c].TideLevel;
    tc.ResidualWaterLevel = d.Cases[c].ResidualWaterLevel;
    tc.TideName = d.Cases[c].TideName;
    for (int i = 0; i < h.PointCount; ++i) {
      const results::PointResult& p = d.Points[c][i];
      tc.VariantCount = p.VariantCount;
      for (int s = 0; s < kTrialResultSlots; ++s)
        tc.Points[i][s] = {p.Sliding[s],     p.SlidingLimit[s],     p.SlidingMark[s],
                           p.Overturning[s], p.OverturningLimit[s], p.OverturningMark[s]};
    }
    const results::WallBaseReaction& w = d.Reactions[c];
    tc.P1 = w.P1[0];
    tc.P2 = w.P2[0];
    tc.B = w.Width[0];
  }
}

}  // namespace

int RunEngineTrial(model::DesignModel& m, const fs::path& folder, const WindowPlace& place,
                   plat::qt::Form& window) {
  if (!Holds(folder / mainwindow::kFormPosFile,
             mainwindow::FormPosLines(place.Top, place.Left, place.Height, place.Width)))
    mainwindow::WriteFormPos(folder, place.Top, place.Left, place.Height, place.Width);
  std::error_code ec;
  fs::current_path(folder, ec);
  // The write is tried only when the file does not already hold the line, and a failure ends the
  // step before the engine starts.
  if (!Holds(folder / mainwindow::kDtPathFile, {mainwindow::DtPathLine(m, folder)}) &&
      !mainwindow::WriteDtPath(m, folder)) {
    mainwindow::ShowDtPathFailure(m, folder, kTrialTitle);
    return kHandOverFailed;
  }
  // Cleared before the write, so that the engine's model is the one the trial keeps.
  m.SeismicTrialRange.Switch = 0;
  std::string refusal;
  if (!model::WriteDataFile(m, "CAL", 1, &refusal)) {
    mainwindow::ShowHandOverFailure(folder / (std::string(model::kHandOverBase) + "CAL"),
                                    kTrialTitle, refusal);
    return kHandOverFailed;
  }
  // Results left from an earlier step could pass for this one's. The seismic trial's range file
  // goes too, in line with the switch cleared above.
  for (const char* name :
       {mainwindow::kKhTrialCalFile, mainwindow::kResultFile, model::kHskTableFile})
    fs::remove(folder / name, ec);
  // A step ends as a run of the main window does: exit code 0 alone is not a finished run.
  switch (mainwindow::RunEngine(window, folder, {mainwindow::kDimensionTrialArgument}, kTrialTitle)) {
    case mainwindow::EngineEnd::Finished: return 0;
    case mainwindow::EngineEnd::NotStarted: return plat::kStartFailed;
    default: return kStepNotFinished;
  }
}

TrialReadStatus ReadTrialResults(const fs::path& folder, TrialResultTable& table) {
  auto display = std::make_unique<results::DisplayResults>();
  const results::ReadOutcome o = results::ReadDisplayResults(folder, *display);
  if (o.status == results::ReadStatus::Missing) return kTrialMissing;
  if (o.status == results::ReadStatus::Damaged) return kTrialDamaged;
  // The table is already partly filled if the second file then proves missing or damaged; it is
  // complete only when kTrialRead is returned.
  CopyDisplayResults(*display, table);
  model::HskTable hsk;
  const model::HskReadResult r = model::ReadHskTable(folder / model::kHskTableFile, hsk);
  if (r.Status == model::HskReadStatus::Missing) return kTrialMissing;
  if (r.Status == model::HskReadStatus::Damaged) return kTrialDamaged;
  for (const model::HskRow& row : hsk.Rows) {
    // Both numbers come from a file and index fixed arrays, so a row outside them is skipped and
    // the rest are still used.
    if (row.CaseNo < 0 || row.CaseNo >= kTrialCases || row.Surcharge < 0 || row.Surcharge > 1)
      continue;
    table.Cases[row.CaseNo].Eccentric[row.Surcharge] = {row.I, row.Q, row.HDesign, row.TwoBPrime,
                                                        row.Reversed};
  }
  return kTrialRead;
}

}  // namespace trials
