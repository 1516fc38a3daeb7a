// End to end: a data set written by PLOX_V6's data-file writer, read by the engine's
// condition-file reader and its block outlines, and the earth-pressure phase on it.
#ifdef QW_HAVE_MODEL
#include <algorithm>
#include <filesystem>

#include "engine_control/condition_reader.h"
#include "engine_control/outlines.h"
#include "engine_control/run_driver.h"
#include "engine_loads/ground_line.h"
#include "loads_test_util.h"
#include "model/design_model.h"
#include "model/testing/rich_model.h"
#include "platform/textfile.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::eng;
using loads_test::LoadsTest;

class EarthModesEndToEnd : public LoadsTest {
 protected:
  // The rich data set with its action points on the caisson's back (X 11), so that the
  // ground line over the wall body reaches the wall back.
  std::unique_ptr<model::DesignModel> data_set(int mode) {
    auto m = model::fixtures::MakeRichModel(static_cast<int16_t>(mode));
    for (auto& n : m->DimensionLineCounts) n = std::min<int16_t>(n, 50);  // as the pages allow
    for (auto& p : m->CheckPoints) p.ActionPointXs.fill(11.0);
    for (auto& row : m->EarthPressureInputCases)
      for (auto& e : row) {
        e.State = 1;
        e.CheckPointCount = 1;
        e.LevelCounts[0] = 1;
        e.IntensityTables[0][0][0] = 10.0;  // upper intensity
        e.IntensityTables[1][0][0] = 20.0;  // lower intensity
        e.LoadValues[0][0] = 1.5;           // vertical force
        e.LoadValues[1][0] = 2.5;           // horizontal force
        e.LoadValues[2][0] = 3.5;           // its moment
        e.LoadValues[3][0] = 4.5;
      }
    return m;
  }
  void read(model::DesignModel& m) {
    // The installed data files the reader takes besides the condition file.
    for (const std::string& name : test_support::ProgramFolderEntries()) {
      const fs::path e = test_support::ProgramFolder() / name;
      if (fs::is_regular_file(e) && name.find('.') != std::string::npos)
        fs::copy_file(e, folder.path() / name, fs::copy_options::overwrite_existing);
    }
    m.ProgramFolder = folder.path().string();
    ASSERT_TRUE(model::WriteDataFile(m, "CAL", 1));
    engine::reset_engine_tables();
    engine::clear_block_tables();
    engine::read_condition_file();
    engine::make_block_outlines();
    engine::alloc_point_work();
  }
};

// Case 0 (R.W.L. 0.3): check point 0 at (0.5, -12), wall back X 11 from 3 over 0 to -12,
// split at 0.3. Row 0 of the input is layer 0 (3 to 0.3, h 2.7), intensities 10 / 20;
// the reduction (0.8 from 2.5 down to -5) leaves it, as its top lies above the range.
// Component mode 1 (the part force is horizontal), δ 15°, ψ 0:
//   force   = 10 * 2.7 / 2 = 13.5 and 20 * 2.7 / 2 = 27.0
//   arm_y   = 3 - 2.7 / 3 + 12 = 14.1 and 3 - 2 * 2.7 / 3 + 12 = 13.2
//   moments 13.5 * 14.1 = 190.35 and 27 * 13.2 = 356.4: sum_h 40.5, sum_mh 546.75
//   vfac    = tan 15° = 0.2679 -> 0.268; force_v 3.618 and 7.236, arm_x 11 - 0.5 = 10.5,
//   moments 37.989 and 75.978: sum_v 10.854, sum_mv 113.967
TEST_F(EarthModesEndToEnd, EnteredIntensities) {
  auto m = data_set(1);
  read(*m);
  ASSERT_EQ(eng.cases.case_on[0][0], 1);
  ASSERT_EQ(eng.cond.ep_component_mode, 1);
  engine::calc_earth_pressure();
  const auto& p = point(0);
  ASSERT_EQ(p.n_points, 4);
  EXPECT_EQ(p.y[1], 0.3);
  EXPECT_NEAR(p.thick[0], 2.7, 1e-9);
  EXPECT_NEAR(p.arm_y[0][0], 14.1, 1e-9);
  EXPECT_NEAR(p.arm_y[0][1], 13.2, 1e-9);
  EXPECT_NEAR(p.sum_h, 40.5, 1e-9);
  EXPECT_NEAR(p.sum_mh, 546.75, 1e-9);
  EXPECT_NEAR(p.sum_v, 10.854, 1e-9);
  EXPECT_NEAR(p.sum_mv, 113.967, 1e-9);
  EXPECT_EQ(p.p[1][0], 0.0);  // the layers without an input row carry nothing
  // the ground line over the caisson top from the first load's start (X 5) to the wall
  // back, written for the lowest check point (2, top action point (11, 5))
  auto lines = plat::ReadAllLines(engine::kGroundLineFile);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"3", "1,5.0000000000,0.0000000000",
                                              "2,11.0000000000,0.0000000000",
                                              "3,11.0000000000,5.0000000000"}));
}

TEST_F(EarthModesEndToEnd, EnteredResultants) {
  auto m = data_set(2);
  read(*m);
  engine::calc_earth_pressure();
  int cases = 0;
  for (int c = 0; c < engine::kCases; ++c) {
    if (eng.cases.case_on[c / 4][c % 4] != 1) continue;
    SCOPED_TRACE(c);
    ++cases;
    const auto& p = point(c);
    EXPECT_EQ(p.sum_v, 1.5);
    EXPECT_EQ(p.sum_h, 2.5);
    EXPECT_EQ(p.sum_mv, 3.5);
    EXPECT_EQ(p.sum_mh, 4.5);
    EXPECT_EQ(p.force[0][1], 0.0);
  }
  EXPECT_GE(cases, 2);
}

// The example with only check point b's earth-pressure points moved off the blocks' x =
// 11.0 (the superstructure's back above -1.5, the caisson's below): the walk along the
// block tops from the surcharge's start at 11.0 circles the wall and never reaches b's top
// point, and the run stops saying so, with the check point as the pages name it (検討点 b,
// or Sec.2 under the numbered notation); at 11.0 it ends there.
TEST_F(EarthModesEndToEnd, BsStartPointOffTheBlocksIsSaidAsUnreachable) {
  engine::point_label = "Sec.";  // as the driver sets it
  for (double x : {11.05, 11.1, 11.5, 11.99, 13.0, 20.0})
    for (int16_t notation : {0, 1}) {
      SCOPED_TRACE(std::to_string(x) + " notation " + std::to_string(notation));
      auto m = test_support::LoadExampleModel();
      m->CheckPointNotation = notation;
      model::CheckPoint& b = m->CheckPoints[1];
      ASSERT_EQ(b.ActionPointXs[0], 11.0);
      ASSERT_EQ(b.ActionPointYs[0], 3.0);
      for (int j = 0; j < b.ActionPointCount; ++j) b.ActionPointXs[j] = x;
      read(*m);
      boxes.Reset();
      auto stop = stop_of([] { engine::calc_earth_pressure(); });
      ASSERT_TRUE(stop);
      ASSERT_EQ(boxes.Shown().size(), 1u);
      char at[32];
      std::snprintf(at, sizeof at, "(%.3f, 3.000)", x);
      EXPECT_EQ(boxes.Shown()[0].text, std::string("ブロック上面をたどって") +
                                           (notation == 0 ? "検討点 b" : "Sec.2") +
                                           " の土圧作用点 No.1 " + at +
                                           " に達しません。(ケース: L.W.L. 常時)\n"
                                           "土圧作用点の位置を確認して下さい。");
    }
  auto m = test_support::LoadExampleModel();
  read(*m);
  boxes.Reset();
  EXPECT_FALSE(stop_of([] { engine::calc_earth_pressure(); }));
  EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
#endif
