// Speed of the tide-level trial on the example data set at a 0.1 m pitch (L.W.L. 0.0 to
// H.W.L. 1.5: 16 steps) against the main run's phases: a trial step should cost no more
// than the main run's phases. One whole run first sets the tables and derived values.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine_body/body_phases.h"
#include "engine_checks/stability.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "engine_loads/loads_phases.h"
#include "engine_reports/trials.h"
#include "model/design_model.h"
#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;

namespace {

engine::EnginePhases calc_phases() {
  engine::EnginePhases p;
  engine::add_body_phases(p);
  engine::add_loads_phases(p);
  engine::add_check_phases(p);
  engine::add_trial_phases(p);
  return p;
}

// Prepares the folder and makes one run; false when the example cannot be run.
bool prepare(const fs::path& folder, plat::ScriptedMessageService& boxes) {
  test_support::CopyProgramFolder(folder);  // the catalogues and setting files
  model::DesignModel m;
  model::InitAllData(m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  if (model::ReadDataFile(m, file.string()) != model::ReadStatus::Ok) return false;
  m.ProgramFolder = folder.string();
  m.TideTrialOn = 1;
  m.TideTrialPitch = 0.1;
  model::WriteDataFile(m, "CAL", 1);
  test_support::WriteBytes(folder / "DT_PATH", (folder / "bench").string() + "\r\n");
  boxes.Expect(plat::Answer::OK);  // the closing box
  const bool done = engine::engine_main({}, calc_phases()) == 0;
  for (const auto& b : boxes.Shown())
    if (b.title != "END") return false;
  return done;
}

void BM_TideTrialSixteenSteps(benchmark::State& state) {
  test_support::WorkingScratchFolder folder("engine_trial_bench");
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  engine::NullProgress quiet;
  engine::set_progress_sink(&quiet);
  if (!prepare(folder.path(), boxes)) {
    state.SkipWithError("the example data set cannot be run");
    return;
  }
  const engine::EnginePhases p = calc_phases();
  for (auto _ : state) {
    engine::tide_trial(p);
    benchmark::DoNotOptimize(engine::tide_trial_table.k);
  }
  state.counters["steps"] = engine::tide_trial_table.k;
  engine::set_progress_sink(nullptr);
}

void BM_MainRunPhases(benchmark::State& state) {
  test_support::WorkingScratchFolder folder("engine_trial_bench");
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  engine::NullProgress quiet;
  engine::set_progress_sink(&quiet);
  if (!prepare(folder.path(), boxes)) {
    state.SkipWithError("the example data set cannot be run");
    return;
  }
  engine::EnginePhases p = calc_phases();
  p.reports.clear();  // the phases only, not the report set
  for (auto _ : state) {
    engine::run_main_phases(p);
    benchmark::DoNotOptimize(engine::stability_cases[0].checks[0].f_slide);
  }
  engine::set_progress_sink(nullptr);
}

BENCHMARK(BM_TideTrialSixteenSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainRunPhases)->Unit(benchmark::kMillisecond);

}  // namespace
