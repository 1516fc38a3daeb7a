// The computed earth pressure in whole runs: ZEKCAL on the example data set (earth mode
// 0, a surcharge from the wall back to 61.0 that the wedges convert) ends normally, and the
// engine run in-process on it gives the hand values of every case.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine_control/run_driver.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "engine_loads/earth_pressure.h"
#include "engine_loads/loads_phases.h"
#include "platform/message.h"
#include "test_support/program_folder.h"

#ifdef QW_HAVE_MODEL
#include "model/design_model.h"
#include "test_support/example_run.h"

namespace {

namespace fs = std::filesystem;
using engine::eng;

class ComputedEarthRun : public ::testing::Test {
 protected:
  void SetUp() override {
    m->ProgramFolder = folder.path().string();
    ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  }
  std::unique_ptr<model::DesignModel> m = test_support::LoadExampleModel();
  test_support::ProgramFolderCopy folder{"qw_earth"};
};

TEST_F(ComputedEarthRun, ZekcalComputesEveryCaseOfTheExample) {
  EXPECT_EQ(test_support::RunProgram("ZEKCAL", {}, folder.path()), 0);
}

// Persistent (φ 40°, δ 15°): Ka 0.2011, the wedge from X 11 stays inside the load to 61.0,
// so W = 10 at every end; the example resolves the horizontal part first (Ka cos δ =
// 0.2011 · 0.9659 = 0.1942), so p at the crown +3.0 = 10 · 0.1942 = 1.942.
// Earthquake (δe 15°, 5 kN/m²): W = 5; kh 0.15 above the R.W.L. +0.5 (θ 8.53°, Ka 0.2833),
// k' 0.30 at the bottom of the layers below (θ 16.70°, Ka 0.3958).
TEST_F(ComputedEarthRun, ExampleEarthPressures) {
  engine::EnginePhases phases;
  engine::add_loads_phases(phases);
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  engine::reset_engine_tables();
  const int code = engine::engine_main({"SPTRIAL"}, phases);
  fs::current_path(previous);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(boxes.Shown().size(), 0u);
  ASSERT_EQ(eng.cond.ep_input_mode, 0);
  ASSERT_EQ(eng.cond.ep_component_mode, 1);
  const double k_used = std::round(std::cos(15.0 * 3.14159265358979323846 / 180.0) * 2011) / 1e4;
  ASSERT_NEAR(k_used, 0.1942, 1e-12);
  for (int c : {0, 4}) {
    SCOPED_TRACE(c);
    for (int i = 0; i < 2; ++i) {
      const auto& p = engine::earth_cases[c].points[i];
      ASSERT_GE(p.n_points, 3);
      EXPECT_EQ(p.y[0], 3.0);
      EXPECT_NEAR(p.p[0][0], 10.0 * k_used, 1e-9);
      for (int j = 0; j + 1 < p.n_points; ++j)
        for (int k = 0; k < 2; ++k) {
          EXPECT_NEAR(p.ka[j][k], 0.2011, 1e-12);
          EXPECT_NEAR(p.w_conv[j][k], 10.0, 1e-9);
        }
      EXPECT_GT(p.sum_h, 0.0);
    }
  }
  for (int i = 0; i < 2; ++i) {
    const auto& p = engine::earth_cases[1].points[i];
    SCOPED_TRACE(i);
    ASSERT_EQ(p.y[1], 0.5);
    EXPECT_EQ(p.strip_count, 1);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(p.ka[0][k], 0.2833, 1e-12);
      EXPECT_NEAR(p.theta[0][k], 8.53, 1e-9);
    }
    const int last = p.n_points - 2;
    EXPECT_NEAR(p.ka[last][1], 0.3958, 1e-12);
    EXPECT_NEAR(p.theta[last][1], 16.70, 1e-9);
    for (int j = 0; j <= last; ++j)
      for (int k = 0; k < 2; ++k) EXPECT_NEAR(p.w_conv[j][k], 5.0, 1e-9);
  }
}

}  // namespace
#endif
