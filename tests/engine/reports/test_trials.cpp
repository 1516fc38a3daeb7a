// The tide-level and seismic-coefficient trials with stub phases that fill the check
// records from the level or coefficient of the step: the loops, the restored state, the
// refused steps and the tables' lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_checks/bearing.h"
#include "engine_checks/stability.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "engine_reports/trials.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using engine::eng;

// Reads an output file back as lines, so the tests below can compare whole tables or index single
// rows.
std::vector<std::string> lines(const fs::path& file) { return test_support::ReadLines(file); }

// The engine keeps its state in globals, so each test starts from the same reset state plus a
// small model of one check point and two tide levels. Case index c is 4 · tide level + situation,
// where situation 0 is persistent and 1 is earthquake: case 1 is level 0 in an earthquake, case 5
// level 1 in an earthquake.
class TrialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::stability_cases = {};
    engine::bearing_cases = {};
    engine::engine_settings = engine::EngineSettings{};
    engine::set_progress_sink(&quiet_);
    // DT_PATH holds a path prefix rather than a folder: with ".../d" in it, the trial tables
    // appear in the scratch folder as d_TRV.CSV, d_TRH.CSV and d_KhTrl.CSV. TR_RES.CSV and
    // VXMKHBSP.DAT take no prefix.
    test_support::WriteBytes(folder_ / "DT_PATH", (folder_.path() / "d").string() + "\r\n");
    eng.check_point_count = 1;
    eng.check_point[0].pos_y_in = -1.5;
    eng.tide[0] = {"L.W.L.", 0.0, 0.3};
    eng.tide[1] = {"H.W.L.", 2.0, 2.0};
    // Indexed by tide level, then situation: level 1 persistent and level 2 earthquake are on.
    // Level 0 is left off and the anchors are on, the opposite of what the tide trial runs with,
    // so both the switch-over and the restoring can be seen.
    eng.cases.case_on[1][0] = 1;
    eng.cases.case_on[2][1] = 1;
    eng.anchor.anchor_sw = 1;
    eng.cond.tide_trial_sw = 1;
    engine::tide_any = {0, 1, 1, 0};
    engine::situation_any = {1, 1, 0, 0};
    engine::tide_trial_from = 0.0;
    engine::tide_trial_to = 2.0;
    // Stub phases: the records of both trial cases from the present level or kh.
    phases_.run_stability = [this] {
      // The switches are copied at the time of the call, because the trial has put them back by
      // the time a test can look at them.
      seen_anchor_sw_.push_back(eng.anchor.anchor_sw);
      seen_cases_.push_back(eng.cases.case_on);
      for (int c = 0; c < engine::kCases; ++c) {
        // One formula serves both trials: the tide trial moves the level of tide 0, the seismic
        // trial moves kh[2], and the situation adds 0.1. For kh 0.15 at level 0.0 in an
        // earthquake, x = 0.25, so sliding is 1.25 and overturning 2.25.
        const double x = eng.tide[0].tide_level + eng.cond.kh[2] + (c % 4) * 0.1;
        auto& k = engine::stability_cases[c].checks[0];
        auto& f = engine::stability_cases[c].sums[0];
        for (int v = 0; v < 2; ++v) {
          // The 0.01 offset tells the variant without wall surcharge (v = 0) from the one with it
          // (v = 1) in the written tables, e.g. 1.000 against 1.010.
          k.f_slide[0][v] = 1.0 + x + v * 0.01;
          k.f_over[0][v] = 2.0 + x + v * 0.01;
          f.sum_h[0][v] = 10.0 + v;
          f.sum_v[0][v] = 20.0 + v;
          f.sum_mh[0][v] = 30.0 + v;
          f.sum_mv[0][v] = 40.0 + v;
        }
        f.ph[0] = 1.0;
        f.m_ph[0] = 1.5;
        f.wh[0] = 3.0;
        f.pdw[0] = 4.0;
      }
      return 0;
    };
    phases_.run_bearing = [] {
      for (int c = 0; c < engine::kCases; ++c)
        for (int v = 0; v < 2; ++v) {
          engine::bearing_cases[c].reaction[v].p1 = 100.0 + v;
          engine::bearing_cases[c].reaction[v].p2 = 50.0 + v;
          engine::bearing_cases[c].reaction[v].b_loaded = 5.0;
          engine::stability_cases[c].eccentric_params[v].h = 7.0;
          engine::stability_cases[c].eccentric_params[v].q = 8.0;
          // Below kh 0.12 the width x2 is zero, which gives the seismic trial's files a step to
          // treat differently: 0.10 falls in this branch, 0.15 and 0.20 do not.
          engine::stability_cases[c].eccentric_params[v].reaction.x2 = eng.cond.kh[2] < 0.12 ? 0.0 : 2.0;
          engine::stability_cases[c].eccentric_params[v].reaction.width = 6.0;
        }
      return 0;
    };
    engine::add_trial_phases(phases_);
  }
  // The sink points at the member quiet_, so it has to be detached before the fixture is
  // destroyed.
  void TearDown() override { engine::set_progress_sink(nullptr); }

  test_support::WorkingScratchFolder folder_{"qw_trials"};
  plat::ScriptedMessageService boxes_;
  // Declared after boxes_, which it refers to: members are destroyed in reverse order, so the
  // guard ends first.
  plat::ScopedMessageService guard_{boxes_};
  engine::NullProgress quiet_;
  engine::EnginePhases phases_;
  std::vector<int> seen_anchor_sw_;
  std::vector<std::array<std::array<int, 4>, 4>> seen_cases_;
};

TEST_F(TrialTest, TideTrialStepsTableSizesAndResidualWaterLevels) {
  struct Row {
    double lwl, hwl, pitch;
    std::size_t n;
    std::vector<double> levels;
    std::vector<double> rwl;  // first, and at the given steps
  };
  // n is trunc((hwl - lwl) / pitch) + 2, room for both ends, while the level count may be smaller.
  // A pitch of 0.3 gives 6 + 2 = 8 and fills all of it, as the last step is cut short from 1.8 to
  // 2.0; equal levels give 2 entries with one used. The residual water level is level + (hwl -
  // level) / 3 rounded to two decimals: 0.0 gives 0.67, 1.5 gives 1.67.
  const Row rows[] = {
      {0.0, 2.0, 0.5, 6, {0.0, 0.5, 1.0, 1.5, 2.0}, {0.67, 1.0, 1.33, 1.67, 2.0}},
      {0.0, 2.0, 0.3, 8, {0.0, 0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.0}, {}},
      {1.0, 1.0, 0.5, 2, {1.0}, {1.0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pitch);
    eng.tide[0].tide_level = r.lwl;
    eng.tide[1].tide_level = r.hwl;
    // The trial's limits are globals separate from the tide table, so both are set to the same
    // pair.
    engine::tide_trial_from = r.lwl;
    engine::tide_trial_to = r.hwl;
    eng.cond.tide_trial_pitch = r.pitch;
    seen_anchor_sw_.clear();
    ASSERT_EQ(engine::tide_trial(phases_), 0);
    const auto& t = engine::tide_trial_table;
    EXPECT_EQ(t.steps.size(), r.n);
    ASSERT_EQ(t.k, static_cast<int>(r.levels.size()));
    for (std::size_t i = 0; i < r.levels.size(); ++i) {
      EXPECT_NEAR(t.steps[i].level, r.levels[i], 1e-9);
      // A row may list fewer residual water levels than steps; the 0.3 pitch row lists none and
      // checks the levels alone.
      if (i < r.rwl.size()) {
        EXPECT_NEAR(t.steps[i].level_rwl, r.rwl[i], 1e-9);
      }
      EXPECT_NEAR(t.steps[i].sliding[1][0][0], 1.0 + r.levels[i] + 0.1, 1e-9);  // case 1
    }
    // Anchors off and only tide level 0 (persistent, earthquake) during the trial.
    for (int sw : seen_anchor_sw_) EXPECT_EQ(sw, 0);
    EXPECT_EQ(seen_cases_.back()[0][0], 1);
    EXPECT_EQ(seen_cases_.back()[0][1], 1);
    EXPECT_EQ(seen_cases_.back()[1][0], 0);
    // Afterwards everything is the condition file's again.
    EXPECT_EQ(eng.tide[0].tide_level, r.lwl);
    // 0.3 is none of the residual water levels the steps work out, so a value left over from the
    // last step would show here.
    EXPECT_EQ(eng.tide[0].rwl, 0.3);
    EXPECT_EQ(eng.anchor.anchor_sw, 1);
    EXPECT_EQ(eng.cases.case_on[1][0], 1);
    EXPECT_EQ(eng.cases.case_on[0][0], 0);
    EXPECT_EQ(engine::tide_any[1], 1);
  }
  EXPECT_EQ(boxes_.Shown().size(), 0u);
}

TEST_F(TrialTest, TideTrialRefusesAPitchOfZeroOrBelow) {
  // 0.0001 is above zero and still refused, so the smallest accepted pitch is larger than that.
  // The call returns 0 in these cases too: the refusal shows in the error box, the empty table and
  // the stub that was not run.
  for (double pitch : {0.0, -0.5, 0.0001}) {
    eng.cond.tide_trial_pitch = pitch;
    engine::tide_trial_table = {};
    boxes_.Reset();
    seen_anchor_sw_.clear();
    ASSERT_EQ(engine::tide_trial(phases_), 0);
    EXPECT_TRUE(seen_anchor_sw_.empty());
    EXPECT_EQ(engine::tide_trial_table.k, 0);
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].title, "error");
    EXPECT_FALSE(fs::exists(folder_ / "TR_RES.CSV"));
  }
}

TEST_F(TrialTest, TideTrialOffWritesNothing) {
  eng.cond.tide_trial_sw = 0;
  // The pitch is a valid one, so the switch alone is what keeps the trial from running.
  eng.cond.tide_trial_pitch = 0.5;
  engine::tide_trial(phases_);
  EXPECT_TRUE(seen_anchor_sw_.empty());
  EXPECT_FALSE(fs::exists(folder_ / "TR_RES.CSV"));
}

// L.W.L. 0.0, H.W.L. 0.5 at 0.5: two steps; sliding 1.0 + level (+0.1 earthquake, +0.01
// variant 1), overturning 2.0 + the same; P1 100, P2 50, b 5 (+1 for P1, P2 of variant 1).
class TideTrialTables : public TrialTest {
 protected:
  // Surcharge sets the stability and bearing switches together. With limits 0.0 and 0.5 at a pitch
  // of 0.5 there are two levels, few enough to write out whole tables.
  void Run(int surcharge, int dwp) {
    eng.tide[1].tide_level = 0.5;
    engine::tide_trial_to = 0.5;
    eng.cond.tide_trial_pitch = 0.5;
    eng.cond.stability_with_wall_surcharge = surcharge;
    eng.cond.bearing_with_wall_surcharge = surcharge;
    eng.cond.seismic_dwp_sw = dwp;
    eng.ground_count = 1;
    eng.ground[0].ground_type = 2;
    engine::tide_trial(phases_);
  }
};

TEST_F(TideTrialTables, TrResWithBothSurchargeSwitchesOff) {
  Run(0, 0);
  // The two persistent rows come first, then the two earthquake rows, each with level, R.W.L.,
  // sliding, overturning, P1, P2 and b. R.W.L. 0.170 is 0.5 / 3 rounded to two decimals; the last
  // row's sliding is 1.0 + 0.5 + 0.1 = 1.600.
  EXPECT_EQ(lines(folder_ / "TR_RES.CSV"),
            (std::vector<std::string>{"2", "1", "0,0",
                                      "0.000,0.170,1.000,2.000,100.000,50.000,5.000",
                                      "0.500,0.500,1.500,2.500,100.000,50.000,5.000",
                                      "0.000,0.170,1.100,2.100,100.000,50.000,5.000",
                                      "0.500,0.500,1.600,2.600,100.000,50.000,5.000"}));
  // No "上載荷重を考慮しない場合" heading without the switches.
  const auto trv = lines(folder_.path() / "d_TRV.CSV");
  // The eight 支持力 cells read 0.000 because the stub bearing phase fills in base reactions and no
  // bearing values.
  EXPECT_EQ(trv, (std::vector<std::string>{
                     "常  時", ",,検討点 a,,壁体底面反力,,,支持力,,,,,,,",
                     "検討潮位,R.W.L.,滑動,転倒,Ｐ1,Ｐ2,ｂ,P1',P2',b',qa,P1',P2',b',qa",
                     "0.000,0.170,1.000,2.000,100.000,50.000,5.000,0.000,0.000,0.000,0.000,0.000,"
                     "0.000,0.000,0.000",
                     "0.500,0.500,1.500,2.500,100.000,50.000,5.000,0.000,0.000,0.000,0.000,0.000,"
                     "0.000,0.000,0.000",
                     "", "地震時", ",,検討点 a,,壁体底面反力,,,支持力,,,,,,,",
                     "検討潮位,R.W.L.,滑動,転倒,Ｐ1,Ｐ2,ｂ,P1',P2',b',qa,P1',P2',b',qa",
                     "0.000,0.170,1.100,2.100,100.000,50.000,5.000,0.000,0.000,0.000,0.000,0.000,"
                     "0.000,0.000,0.000",
                     "0.500,0.500,1.600,2.600,100.000,50.000,5.000,0.000,0.000,0.000,0.000,0.000,"
                     "0.000,0.000,0.000",
                     ""}));
}

TEST_F(TideTrialTables, TrResAndTrhWithBothSurchargeSwitchesAndDynamicWater) {
  Run(1, 1);
  const auto tr = lines(folder_ / "TR_RES.CSV");
  // Three head lines plus two situations of two levels. With the switches on, a row grows sideways
  // by the five values of variant 1 instead of adding rows.
  ASSERT_EQ(tr.size(), 7u);
  EXPECT_EQ(tr[2], "1,1");
  EXPECT_EQ(tr[3], "0.000,0.170,1.000,2.000,100.000,50.000,5.000,1.010,2.010,101.000,51.000,5.000");
  const auto trh = lines(folder_.path() / "d_TRH.CSV");
  // This table is turned on its side: each level is a column and each quantity a row.
  const std::vector<std::string> head = {"H.W.L.,,,0.500", "L.W.L.,,,0.000",
                                         "検討潮位,,,0.000,0.500", "R.W.L.,,,0.170,0.500", "",
                                         "常  時,検討点 a,滑動,1.000,1.500",
                                         ",,転倒,2.000,2.500", ",,PH,1.000,1.000",
                                         ",,MPH,1.500,1.500"};
  ASSERT_GT(trh.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(trh.begin(), trh.begin() + head.size()), head);
  auto count = [&](const std::string& l) { return std::count(trh.begin(), trh.end(), l); };
  // Per situation: both stability variants, then both reaction variants.
  EXPECT_EQ(count(",,∑H,10.000,10.000"), 2);
  EXPECT_EQ(count(",,∑H,11.000,11.000"), 2);
  EXPECT_EQ(count(",,P1,101.000,101.000"), 2);
  // WH only in the earthquake blocks, Pdw there with the switch.
  EXPECT_EQ(count(",,WH,3.000,3.000"), 2);
  EXPECT_EQ(count(",,Pdw,4.000,4.000"), 2);
  EXPECT_EQ(count("地震時,検討点 a,滑動,1.100,1.600"), 1);
  const auto trv = lines(folder_.path() / "d_TRV.CSV");
  // The 13 commas step over one variant's columns, 2 factors, 3 base reactions and 8 bearing
  // cells, so the second heading starts above variant 1's own 滑動 column.
  EXPECT_EQ(trv[1],
            ",,上載荷重を考慮しない場合" + std::string(2 + 3 + 8, ',') +
                "上載荷重を考慮する場合上載荷重を考慮する場合");
  EXPECT_EQ(trv[3],
            "検討潮位,R.W.L.,滑動,転倒,Ｐ1,Ｐ2,ｂ,P1',P2',b',qa,P1',P2',b',qa,滑動,転倒,Ｐ1,Ｐ2,ｂ,P1',"
            "P2',b',qa,P1',P2',b',qa");
}

TEST_F(TideTrialTables, TrhWithoutDynamicWaterHasNoPdwRows) {
  Run(0, 0);
  const auto trh = lines(folder_.path() / "d_TRH.CSV");
  // The stub sets pdw to 4.0 in every case, so the missing rows come from the switch and not from
  // a zero value. WH appears once here, against twice with both variants written.
  EXPECT_EQ(std::count(trh.begin(), trh.end(), ",,Pdw,4.000,4.000"), 0);
  EXPECT_EQ(std::count(trh.begin(), trh.end(), ",,WH,3.000,3.000"), 1);
  EXPECT_EQ(std::count(trh.begin(), trh.end(), ",,∑H,11.000,11.000"), 0);
}

TEST_F(TrialTest, TideTrialWithoutDtPathStopsBeforeAnyFile) {
  fs::remove(folder_ / "DT_PATH");
  // A valid pitch, so the run gets past the pitch check and the missing path file is what stops
  // it.
  eng.cond.tide_trial_pitch = 0.5;
  try {
    engine::tide_trial(phases_);
    FAIL() << "no stop";
  } catch (const engine::EngineStop& s) {
    EXPECT_EQ(s.code, -1);
  }
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text, "データパスファイル (DT_PATH) がオープンできません。");
  EXPECT_FALSE(fs::exists(folder_ / "TR_RES.CSV"));
}

// ---- Seismic-coefficient trial ----------------------------------------------------------

TEST_F(TrialTest, KhTrialCoefficientsAndRestoredCoefficients) {
  struct Row {
    double from, to, step;
    std::vector<double> kh;
  };
  // The step may run downward with a negative sign, and the last one is cut to the end value: 0.10
  // to 0.12 by 0.05 gives 0.10 and 0.12. A step of 0.0 is accepted when both ends are equal, since
  // one coefficient needs no step.
  const Row rows[] = {{0.10, 0.20, 0.05, {0.10, 0.15, 0.20}},
                      {0.20, 0.10, -0.05, {0.20, 0.15, 0.10}},
                      {0.10, 0.12, 0.05, {0.10, 0.12}},
                      {0.15, 0.15, 0.0, {0.15}}};
  eng.cond.kh = {0.11, 0.0, 0.12, 0.13};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.from);
    engine::engine_settings.kh_trial_from = r.from;
    engine::engine_settings.kh_trial_to = r.to;
    engine::engine_settings.kh_trial_step = r.step;
    // A marker value: afterwards kh_inertia_used has to be 0.12, the restored kh[2], and not what
    // it held before the trial.
    engine::kh_inertia_used = 0.99;
    ASSERT_EQ(engine::kh_trial(phases_), 0);
    const auto& t = engine::kh_trial_table;
    ASSERT_EQ(t.k, static_cast<int>(r.kh.size()));
    for (std::size_t i = 0; i < r.kh.size(); ++i) {
      // The table holds tide level 1's earthquake results even though that case is switched off in
      // SetUp; it is the files that leave such a level out.
      EXPECT_NEAR(t.tide[1][i].trial_kh, r.kh[i], 1e-9);
      // Case 5 (tide level 1, earthquake): the stub's 1.0 + kh + 0.1.
      EXPECT_NEAR(t.tide[1][i].sliding[0][0], 1.0 + r.kh[i] + 0.1, 1e-9);
    }
    EXPECT_EQ(eng.cond.kh[0], 0.11);
    EXPECT_EQ(eng.cond.kh[2], 0.12);
    EXPECT_EQ(eng.cond.kh[3], 0.13);
    EXPECT_EQ(engine::kh_inertia_used, 0.12);
  }
  EXPECT_EQ(boxes_.Shown().size(), 0u);
}

TEST_F(TrialTest, KhTrialRefusesAZeroStepAndAWrongSign) {
  // With 0.10 to 0.20 the step has to be positive and not too small: zero, the wrong sign and
  // 0.00005 are each refused with one box.
  for (double step : {0.0, -0.05, 0.00005}) {
    engine::engine_settings.kh_trial_from = 0.10;
    engine::engine_settings.kh_trial_to = 0.20;
    engine::engine_settings.kh_trial_step = step;
    boxes_.Reset();
    seen_anchor_sw_.clear();
    engine::kh_trial(phases_);
    EXPECT_TRUE(seen_anchor_sw_.empty());
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].title, "error");
  }
  EXPECT_FALSE(fs::exists(folder_ / "VXMKHBSP.DAT"));
}

TEST_F(TrialTest, KhTrialFilesBlocksPerEarthquakeCaseAndTheSkippedRows) {
  engine::engine_settings.kh_trial_from = 0.10;
  engine::engine_settings.kh_trial_to = 0.20;
  engine::engine_settings.kh_trial_step = 0.05;
  // Tide level 1's earthquake case is off (only its persistent case is on): no block.
  eng.tide[2] = {"任意", 1.25, 1.0};
  // A negative base reaction during the trial: no box here (the driver shows it once).
  phases_.run_bearing = [inner = phases_.run_bearing] {
    engine::negative_reaction_flag = 1;
    return inner();
  };
  engine::kh_trial(phases_);
  EXPECT_EQ(boxes_.Shown().size(), 0u);
  EXPECT_EQ(engine::negative_reaction_flag, 1);
  // A block head gives tide level, variant and number of steps. The 0.100 row, whose x2 is zero,
  // gets flag 0 and zeros for all four values, while the CSV below still prints its 7.000, 8.000
  // and 6.000.
  EXPECT_EQ(lines(folder_ / "VXMKHBSP.DAT"),
            (std::vector<std::string>{"2,0,3", "0.100,0,0.000,0.000,0.000,0.000",
                                      "0.150,1,7.000,8.000,2.000,6.000",
                                      "0.200,1,7.000,8.000,2.000,6.000"}));
  // m = 1: no letter heading line.
  EXPECT_EQ(lines(folder_.path() / "d_KhTrl.CSV"),
            (std::vector<std::string>{
                "任意 1.250m", "壁体上の上載荷重考慮しない場合",
                "震度,滑動,転倒,,p1,p2,b,,H,q,x,B,,V,H,MV,MH",
                "0.100,1.200,2.200,,100.000,50.000,5.000,,7.000,8.000,0.000,6.000,,20.000,10.000,"
                "40.000,30.000",
                "0.150,1.250,2.250,,100.000,50.000,5.000,,7.000,8.000,2.000,6.000,,20.000,10.000,"
                "40.000,30.000",
                "0.200,1.300,2.300,,100.000,50.000,5.000,,7.000,8.000,2.000,6.000,,20.000,10.000,"
                "40.000,30.000",
                ""}));
}

TEST_F(TrialTest, KhTrialVariantOneAndLetterHeadings) {
  engine::engine_settings.kh_trial_from = 0.15;
  // The step is not set here: with equal ends it does not matter.
  engine::engine_settings.kh_trial_to = 0.15;
  eng.check_point_count = 2;
  eng.cond.bearing_with_wall_surcharge = 1;
  eng.tide[2] = {"任意", 1.25, 1.0};
  engine::kh_trial(phases_);
  const auto csv = lines(folder_.path() / "d_KhTrl.CSV");
  // The tide heading stands once, then each variant has four lines (its heading, the letters, the
  // column names, one coefficient), and a blank line closes: 1 + 2 · 4 + 1 = 10.
  ASSERT_EQ(csv.size(), 10u);
  EXPECT_EQ(csv[2], ",a点,,b点," + std::string(10, ',') + ",a点,,,,b点,,,");
  EXPECT_EQ(csv[5], "壁体上の上載荷重考慮した場合");
  // Variant 1 without the stability switch: empty factor cells.
  EXPECT_EQ(csv[8].substr(0, 11), "0.150,,,,,,");
  const auto dat = lines(folder_ / "VXMKHBSP.DAT");
  // The bearing switch alone is enough to add the variant 1 block, headed 2,1,1.
  EXPECT_EQ(dat, (std::vector<std::string>{"2,0,1", "0.150,1,7.000,8.000,2.000,6.000", "2,1,1",
                                           "0.150,1,7.000,8.000,2.000,6.000"}));
}

}  // namespace
