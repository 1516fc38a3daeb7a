// Speed of the dimension trial on the example data set, in a copy of the program folder:
// a bare "ZEKCAL SPTRIAL" run (waited for without a window) against one trial step as the
// dialog runs it (hand-over files, the run with the window disabled and painting, the
// results read back).
#include <benchmark/benchmark.h>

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

void BM_BareZekcalSptrial(benchmark::State& state) {
  Example e;
  plat::qt::Form window("FrmTrialSp");
  // The hand-over files of one step, written once.
  trials::RunEngineTrial(*e.m, e.folder.path(), {}, window);
  for (auto _ : state)
    benchmark::DoNotOptimize(plat::RunAndWait(e.folder.path() / "ZEKCAL", {"SPTRIAL"}, e.folder.path()));
}
BENCHMARK(BM_BareZekcalSptrial)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TrialStep(benchmark::State& state) {
  Example e;
  plat::qt::Form window("FrmTrialSp");
  window.Show();
  trials::TrialResultTable t;
  for (auto _ : state) {
    if (trials::RunEngineTrial(*e.m, e.folder.path(), {0, 0, 8415, 12000}, window) != 0)
      state.SkipWithError("ZEKCAL failed");
    if (trials::ReadTrialResults(e.folder.path(), t) != trials::kTrialRead)
      state.SkipWithError("results not read");
  }
}
BENCHMARK(BM_TrialStep)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
