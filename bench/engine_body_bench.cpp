// Speed of the wall-body phases: self-weight and buoyancy, as every phase sequence of the
// driver runs them (the seismic-coefficient and tide-level trials repeat them per step),
// clearing of all piece sets and sums included, on the hand-written full model.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine_body/buoyancy.h"
#include "engine_body/wall_pieces.h"
#include "engine_control/anchor_catalogue.h"
#include "engine_control/block_points.h"
#include "engine_control/condition_reader.h"
#include "engine_control/outlines.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "platform/message.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;

namespace {

// The tables of the full model as run_engine has them before its first phase.
void prepare_full_model() {
  engine::reset_engine_tables();
  engine::clear_block_tables();
  engine::read_condition_file();
  engine::make_block_outlines();
  engine::read_setting_files();
  engine::lowest_block_level();
  for (int t = 0; t < 4; ++t) {
    engine::tide_any[t] = 0;
    for (int s = 0; s < 4; ++s)
      if (engine::eng.cases.case_on[t][s] == 1) engine::tide_any[t] = 1;
  }
  engine::kh_inertia_used = engine::eng.cond.kh[2];
}

void BM_WeightAndBuoyancySequence(benchmark::State& state) {
  test_support::WorkingScratchFolder folder("engine_body_bench");
  fs::copy_file(fs::path(QW_TEST_DATA) / "engine/control/full_model.CAL", folder.path() / "VXMJKN.CAL");
  plat::ScriptedMessageService boxes;  // a box would be a fault of the input
  plat::ScopedMessageService use(boxes);
  prepare_full_model();
  engine::calc_wall_weight();  // the first clear of a process sets every record once
  for (auto _ : state) {
    engine::calc_wall_weight();
    engine::calc_buoyancy();
    benchmark::DoNotOptimize(engine::tide_weights[0].weight[0].point[0].sum_w);
  }
  if (!boxes.Shown().empty()) state.SkipWithError(boxes.Shown()[0].text.c_str());
}

BENCHMARK(BM_WeightAndBuoyancySequence)->Unit(benchmark::kMillisecond);

}  // namespace
