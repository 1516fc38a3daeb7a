// The water loads in whole runs: ZEKCAL on the example data set and on the same wall with
// a backwash case (exit code 0), and the engine run in-process on both, its water tables
// checked against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine_control/run_driver.h"
#include "engine_control/status.h"
#include "engine_loads/backwash.h"
#include "engine_loads/dynamic_water.h"
#include "engine_loads/residual_water.h"
#include "engine_loads/water_phases.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

#ifdef QW_HAVE_MODEL
#include "model/design_model.h"
#include "test_support/example_run.h"

namespace {

namespace fs = std::filesystem;

double r3(double v) { return std::round(v * 1000.0) / 1000.0; }

// The example with the backwash case of L.W.L.: H 2.0 m, T 8 s, sea bed at -12.0, the
// uplift toes at the caisson's footing ends (1.0 and 12.0).
void add_backwash_case(model::DesignModel& m) {
  m.BackwashCaseOn = 1;
  m.CaseSelection[0][2] = 1;
  m.PressureFormula = 0;
  m.WaveHeights[0] = 2.0;
  m.WavePeriods[0] = 8.0;
  m.SeaLevelsA[0] = -12.0;
  m.SeaBedLevelsB[0] = -12.0;
  for (int k = 0; k < m.CheckPointCount; ++k) {
    m.ToePoints[k][0] = 1.0;
    m.ToePoints[k][1] = 12.0;
    m.ToePoints[k][3] = m.ToePoints[k][4] = -12.0;
  }
}

class WaterLoadRun : public ::testing::Test {
 protected:
  void write_condition_file(model::DesignModel& m) {
    m.ProgramFolder = folder.path().string();
    ASSERT_TRUE(model::WriteDataFile(m, "CAL", 1));
  }
  // The engine in this process with the water phases only; returns its exit code.
  int run_in_process() {
    engine::EnginePhases phases;
    engine::add_water_phases(phases);
    engine::reset_engine_tables();
    return engine::engine_main({"SPTRIAL"}, phases);
  }
  test_support::ProgramFolderCopy folder{"qw_water"};
};

TEST_F(WaterLoadRun, ZekcalOnTheExampleAndOnABackwashModel) {
  auto m = test_support::LoadExampleModel();
  EXPECT_TRUE(test_support::RunZekcal(*m, folder.path()));
  add_backwash_case(*m);
  EXPECT_TRUE(test_support::RunZekcal(*m, folder.path()));
}

// L.W.L. 0.0 over the wall bottom -12.0 (H 12), kh 0.15, w0 10.1: at b (-12.0) the whole
// 7/12·kh·w0·H²; R.W.L. +0.5: pw = w0·0.5, the sums at b from the triangle and the
// rectangle down to -12.0.
TEST_F(WaterLoadRun, ExampleWaterLoads) {
  auto m = test_support::LoadExampleModel();
  write_condition_file(*m);
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  const int code = run_in_process();
  fs::current_path(previous);
  ASSERT_EQ(code, 0);
  const auto& dyn = engine::dynamic_water_tides[0];
  EXPECT_EQ(dyn.state, 1);
  EXPECT_DOUBLE_EQ(dyn.set[0].force[1], r3(7.0 / 12.0 * 0.15 * 10.1 * 144.0));
  EXPECT_EQ(engine::dynamic_water_tides[1].state, 0);  // H.W.L. has no earthquake case
  const auto& rw = engine::residual_water_tides[0];
  EXPECT_EQ(rw.computed, 1);
  EXPECT_DOUBLE_EQ(rw.level[0].pw, r3(10.1 * 0.5));
  EXPECT_EQ(engine::residual_water_tides[1].level[0].status, 1);  // H.W.L. = its R.W.L.
  // the triangle 0.5·5.05·0.5 = 1.2625 is a rounding tie: within half a unit either way
  EXPECT_NEAR(rw.load[0][1].sum_force, 1.2625 + r3(5.05 * 12.0), 0.0006);
  EXPECT_EQ(engine::backwash_wave_tides[0][1].profile.count, 0);
}

// The uniform model: p' = 0.5·w0·H = 10.1 down to -1.0, then uniform to -12.0.
TEST_F(WaterLoadRun, BackwashModelWaterLoads) {
  auto m = test_support::LoadExampleModel();
  add_backwash_case(*m);
  write_condition_file(*m);
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  const int code = run_in_process();
  fs::current_path(previous);
  ASSERT_EQ(code, 0);
  const auto& rec = engine::backwash_wave_tides[0][1];
  EXPECT_EQ(rec.conditions.kind, 1);
  EXPECT_DOUBLE_EQ(rec.conditions.p_uniform, 10.1);
  EXPECT_NEAR(rec.load[0].sum_force, r3(0.5 * 10.1) + r3(10.1 * 0.5), 1e-9);   // a at -1.5
  EXPECT_NEAR(rec.load[1].sum_force, r3(0.5 * 10.1) + r3(10.1 * 11.0), 1e-9);  // b at -12.0
  const auto& u = rec.uplift[1];
  EXPECT_DOUBLE_EQ(u.pu, 10.1);
  EXPECT_DOUBLE_EQ(u.width, 11.0);
  EXPECT_DOUBLE_EQ(u.force, r3(0.5 * 10.1 * 11.0));
}

}  // namespace
#endif
