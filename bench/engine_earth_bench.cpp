// Speed of the earth-pressure phase with the computed earth pressure on the example data
// set, whose surcharge ends behind the wall back: every earthquake case iterates its
// converted surcharge, as every trial step of the driver does.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine_control/block_points.h"
#include "engine_control/condition_reader.h"
#include "engine_control/outlines.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/earth_pressure.h"
#include "model/design_model.h"
#include "platform/message.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;

namespace {

void BM_ComputedEarthPressureSequence(benchmark::State& state) {
  test_support::WorkingScratchFolder folder("engine_earth_bench");
  model::DesignModel m;
  model::InitAllData(m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  if (model::ReadDataFile(m, file.string()) != model::ReadStatus::Ok) {
    state.SkipWithError("the example data set cannot be read");
    return;
  }
  m.ProgramFolder = folder.path().string();
  model::WriteDataFile(m, "CAL", 1);
  plat::ScriptedMessageService boxes;  // a box would be a fault of the input
  plat::ScopedMessageService use(boxes);
  engine::reset_engine_tables();
  engine::clear_block_tables();
  engine::read_condition_file();
  engine::make_block_outlines();
  engine::read_setting_files();
  engine::alloc_point_work();
  for (auto _ : state) {
    engine::calc_earth_pressure();
    benchmark::DoNotOptimize(engine::earth_cases[1].points[0].sum_h);
  }
  if (!boxes.Shown().empty()) state.SkipWithError(boxes.Shown()[0].text.c_str());
}

BENCHMARK(BM_ComputedEarthPressureSequence)->Unit(benchmark::kMillisecond);

}  // namespace
