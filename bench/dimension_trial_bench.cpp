// Speed of the dimension trial on the example data set, in a copy of the program folder:
// one trial step as the dialog runs it (hand-over files, the run with the window disabled
// and painting, the results read back) against a bare "ZEKCAL SPTRIAL" run waited for
// without a window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "checks_trials_forms/trial_engine.h"
#include "mainwindow/life_cycle.h"
#include "platform/message.h"
#include "platform/process.h"
#include "platform_qt/form.h"
#include "platform_qt/services.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

struct Example {
  Example() {
    plat::qt::EnsureApplication();
    m = test_support::LoadExampleModel();
    m->ProgramFolder = folder.path().string();
    mainwindow::SetDataFileName(*m, (folder.path() / "caisson.TJ3").string());
  }
  test_support::ProgramFolderCopy folder{"qw_trial_bench"};
  std::unique_ptr<model::DesignModel> m;
};

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A bare run and a trial step taken in turns, so that the load of the machine falls on
// both alike; the counters give the mean and the least of each, and the step's share.
void BM_TrialStepAgainstBareRun(benchmark::State& state) {
  Example e;
  plat::qt::Form window("FrmTrialSp");
  window.Show();
  trials::TrialResultTable t;
  double bare_sum = 0, step_sum = 0, bare_min = 1e9, step_min = 1e9, share_sum = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    if (trials::RunEngineTrial(*e.m, e.folder.path(), {0, 0, 8415, 12000}, window) != 0 ||
        trials::ReadTrialResults(e.folder.path(), t) != trials::kTrialRead)
      state.SkipWithError("the trial step failed");
    auto t1 = std::chrono::steady_clock::now();
    plat::RunAndWait(e.folder.path() / "ZEKCAL", {"SPTRIAL"}, e.folder.path());
    auto t2 = std::chrono::steady_clock::now();
    const double step = Ms(t1 - t0), bare = Ms(t2 - t1);
    step_sum += step;
    bare_sum += bare;
    share_sum += step - bare;
    step_min = std::min(step_min, step);
    bare_min = std::min(bare_min, bare);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["step_ms"] = step_sum / n;
  state.counters["bare_ms"] = bare_sum / n;
  state.counters["step_min_ms"] = step_min;
  state.counters["bare_min_ms"] = bare_min;
  state.counters["share_ms"] = share_sum / n;
}
BENCHMARK(BM_TrialStepAgainstBareRun)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
