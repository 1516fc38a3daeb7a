// The run driver: the phase order of the main run and the trials, the progress lines,
// PSF.CSV, the report set's order and conditions, the closing messages and the command
// line, on the hand-written full model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_test_util.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using namespace engine;
using test_support::WriteBytes;

// One captured DrawText call. The tests compare it field by field, so a wrong position and a wrong
// text fail separately.
struct Pos {
  int x, y;
  std::string text;
};
// Keeps calls in the order they arrive and replaces nothing: drawing again at the same place adds
// another entry. ProgressLines relies on this when it finds a line by its index instead of its
// coordinates.
class RecordingProgress : public ProgressSink {
 public:
  void DrawText(int x, int y, const std::string& text) override { lines.push_back({x, y, text}); }
  std::vector<Pos> lines;
};

// Every phase and writer appends its name; the trials run one step each.
EnginePhases recording_phases(std::vector<std::string>& log) {
  EnginePhases p;
  // Builds a phase that logs its own name and reports success with 0. The name is captured by
  // value, as the inner function outlives this call; the log is captured by reference, so it must
  // outlive the returned phases.
  auto rec = [&log](const char* name) {
    return [&log, name] {
      log.push_back(name);
      return 0;
    };
  };
  p.calc_wall_weight = rec("calc_wall_weight");
  p.calc_buoyancy = rec("calc_buoyancy");
  p.calc_backwash = rec("calc_backwash");
  p.calc_earth_pressure = rec("calc_earth_pressure");
  p.run_residual_water = rec("run_residual_water");
  p.calc_dynamic_water = rec("calc_dynamic_water");
  p.run_surcharge = rec("run_surcharge");
  p.calc_other_forces = rec("calc_other_forces");
  p.sum_case_forces = rec("sum_case_forces");
  p.run_stability = rec("run_stability");
  p.run_stability_h30 = rec("run_stability_h30");
  p.eccentric_load_h19 = rec("eccentric_load_h19");
  p.eccentric_load_params = rec("eccentric_load_params");
  p.run_bearing = rec("run_bearing");
  p.run_infill = rec("run_infill");
  p.run_tsunami = rec("run_tsunami");
  p.anchor_select = rec("anchor_select");
  p.store_kh_trial = [&log](int, double) {
    log.push_back("store_kh_trial");
    return 0;
  };
  p.store_tide_trial = [&log](int, double) {
    log.push_back("store_tide_trial");
    return 0;
  };
  // The step runs on the table passed in, not on a captured p, which is a local of this function.
  // A test can therefore replace a phase after recording_phases returns and the trial runs the
  // replacement too.
  p.kh_trial = [&log](const EnginePhases& ph) {
    log.push_back("kh_trial");
    return run_kh_trial_step(ph, 0, 0.15);
  };
  p.tide_trial = [&log](const EnginePhases& ph) {
    log.push_back("tide_trial");
    return run_tide_trial_step(ph, 0, 1.0);
  };
  // Reports are looked up by writer name. This is the one writer installed here, so the other
  // report calls leave nothing in the log.
  p.reports["anchorsel_pdt"] = [&log](int) {
    log.push_back("anchorsel_pdt");
    return 0;
  };
  return p;
}

const std::vector<std::string> kForcePhases = {
    "calc_wall_weight",    "calc_buoyancy",      "calc_backwash",
    "calc_earth_pressure", "run_residual_water", "calc_dynamic_water",
    "run_surcharge",       "calc_other_forces",  "sum_case_forces"};

// Takes the first list by value, so kForcePhases stays unchanged and calls can be chained to build
// a long expected order.
std::vector<std::string> then(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The engine keeps its state in globals that outlive a test, so each test starts by resetting
// them. The scratch folder is the working folder, which is why the tests use bare file names.
class RunDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_engine_tables();
    engine_settings = EngineSettings{};
    sptrial_mode = 0;
    plat::SetMessageService(&boxes);
    set_progress_sink(&progress);
    // The tests edit a copy, so the shared fixture keeps its contents.
    std::filesystem::copy_file(engine_test::fixture("full_model.CAL"), "VXMJKN.CAL");
    // The run needs this file: StopsEndWithExitCodeOne removes it and gets exit code 1.
    WriteBytes("TIBULANK.DAT", "h\r\nh\r\n1\r\nA\r\n602,500,0,0,32,0,115\r\n");
  }
  void TearDown() override {
    // Both services are held as pointers to members of this fixture, so they are taken out before
    // those members are destroyed.
    set_progress_sink(nullptr);
    plat::SetMessageService(nullptr);
    engine_settings = EngineSettings{};
  }
  test_support::WorkingScratchFolder folder;
  plat::ScriptedMessageService boxes;
  RecordingProgress progress;
};

TEST_F(RunDriver, MainRunOrderUnderTheSafetyFactorMethod) {
  std::vector<std::string> log;
  EXPECT_EQ(run_engine(recording_phases(log)), 0);
  // the tide-level trial is always called (it decides from its own switch)
  auto expected = then({"tide_trial"}, kForcePhases);
  // The trial step ends at the bearing check and stores its result, without eccentric_load_params
  // or the phases after bearing. The main run then repeats the nine force phases from the start.
  // No seismic trial appears, because the folder holds no KH_TRIAL.CAL.
  expected = then(expected, {"run_stability", "run_bearing", "store_tide_trial"});
  expected = then(expected, kForcePhases);
  expected = then(expected, {"run_stability", "eccentric_load_params", "run_bearing", "run_infill",
                             "run_tsunami", "anchor_select", "anchorsel_pdt"});
  // Comparing the whole log also catches a phase that runs once too often: 1 + 9 + 3 + 9 + 7 = 29
  // entries.
  EXPECT_EQ(log, expected);
  EXPECT_EQ(point_label, "Sec.");
  EXPECT_DOUBLE_EQ(crown_level_used, 3.5);
  EXPECT_EQ(caisson_related, 1);  // the caisson is related to both check points
  EXPECT_EQ(lblock_related, 0);
  EXPECT_EQ((std::array<int, 4>{1, 1, 0, 0}), tide_any);
  EXPECT_EQ((std::array<int, 4>{1, 1, 1, 0}), situation_any);
  EXPECT_DOUBLE_EQ(tide_trial_from, 0);
  EXPECT_DOUBLE_EQ(tide_trial_to, 1.8);
  EXPECT_DOUBLE_EQ(kh_inertia_used, 0.16);
  EXPECT_EQ(case_order_other[15], 15);
  for (const auto& row : eng.psf.f) EXPECT_EQ(row[0], 1.0);  // safety factors: set 0 is 1
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "安定計算 正常終了しました。");
  EXPECT_EQ(boxes.Shown()[0].title, "END");
}

TEST_F(RunDriver, SeismicTrialAndPartialFactorMethods) {
  // The four lines are the switch, the start, the end and the step. Only the switch matters here,
  // since the recording trial runs one step at 0.15 whatever the range.
  WriteBytes("KH_TRIAL.CAL", "1\r\n0.1\r\n0.2\r\n0.05\r\n");
  auto lines = *plat::ReadAllLines("VXMJKN.CAL");
  lines[4] = "1,1";  // H19 partial factors
  plat::WriteAllLines("VXMJKN.CAL", lines);
  std::vector<std::string> log;
  EnginePhases p = recording_phases(log);
  // An empty hook is passed over, which leaves the seismic trial as the only trial in the log.
  p.tide_trial = nullptr;
  // Replaces the recorder with one that also raises the global flag. It runs in the trial step and
  // again in the main run, so both paths meet a negative reaction.
  p.run_bearing = [&log] {
    log.push_back("run_bearing");
    negative_reaction_flag = 1;
    return 0;
  };
  run_engine(p);
  auto expected = then({"kh_trial"}, kForcePhases);
  // Under H19 eccentric_load_h19 comes between stability and bearing in the trial step as well as
  // in the main run; eccentric_load_params belongs to the main run alone.
  expected =
      then(expected, {"run_stability", "eccentric_load_h19", "run_bearing", "store_kh_trial"});
  expected = then(expected, kForcePhases);
  expected =
      then(expected, {"run_stability", "eccentric_load_h19", "eccentric_load_params", "run_bearing",
                      "run_infill", "run_tsunami", "anchor_select", "anchorsel_pdt"});
  EXPECT_EQ(log, expected);
  // the trial's negative reaction is told; the main run's omits the closing box
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "底面反力値がマイナスとなるケースがありました。");
  EXPECT_EQ(eng.psf.f[0][0], 1.0);  // the file's value: not overwritten under H19
}

TEST_F(RunDriver, H30MainRunTakesItsStability) {
  auto lines = *plat::ReadAllLines("VXMJKN.CAL");
  // The first number on this line selects the method: 2 takes the H30 path, where the test above
  // used 1 for H19.
  lines[4] = "2,0";
  plat::WriteAllLines("VXMJKN.CAL", lines);
  std::vector<std::string> log;
  EnginePhases p = recording_phases(log);
  p.tide_trial = nullptr;
  run_engine(p);
  // With neither trial running, the log is a single main run. run_stability_h30 takes the place of
  // run_stability, and eccentric_load_h19 is not called.
  auto expected =
      then(kForcePhases, {"run_stability_h30", "eccentric_load_params", "run_bearing", "run_infill",
                          "run_tsunami", "anchor_select", "anchorsel_pdt"});
  EXPECT_EQ(log, expected);
}

TEST_F(RunDriver, PhaseThatFailsStopsNamingIt) {
  std::vector<std::string> log;
  EnginePhases p = recording_phases(log);
  p.tide_trial = nullptr;
  // Any phase result other than the recorders' 0 is tested here with 1: the run stops there and
  // the box carries the phase's name.
  p.calc_buoyancy = [] { return 1; };
  auto stop = engine_test::stop_of([&] { run_engine(p); });
  ASSERT_TRUE(stop);
  // This is the internal stop code; finish_process turns it into process exit code 1.
  EXPECT_EQ(stop->code, -1);
  EXPECT_EQ(boxes.Shown().back().text,
            "計算処理 (calc_buoyancy) が正常に終了しませんでした。\n処理を中止します。");
}

TEST_F(RunDriver, ProgressLines) {
  run_engine(EnginePhases{});
  const auto& l = progress.lines;
  // Two heading lines, one blank line, eleven blank phase lines, then the eleven phase names: 25
  // lines, so the names occupy indexes 14 to 24.
  ASSERT_GE(l.size(), 2u + 1 + 11 + 11);
  EXPECT_EQ(l[0].x, 30);
  EXPECT_EQ(l[0].y, 25);
  EXPECT_EQ(l[0].text, "処理FILE [sample  ]");
  EXPECT_EQ(l[1].y, 50);
  // The name is padded to a fixed width: its 11 full-width characters count two columns each, and
  // 22 + 42 spaces make 64.
  EXPECT_EQ(l[1].text, "業務名称 [岸壁改良設計（その２）" + std::string(42, ' ') + "]");
  EXPECT_EQ(l[2].text, std::string(40, ' '));
  EXPECT_EQ(l[3].x, 50);
  EXPECT_EQ(l[3].y, 100);
  EXPECT_EQ(l[3].text, std::string(25, ' '));
  // The trailing spaces are part of the comparison, since each name is padded to the same width.
  const char* phases[] = {
      "壁体重量の算定            ", "浮力の算定                ", "引き波波力の算定          ",
      "土圧の算定                ", "残留水圧の算定            ", "動水圧の算定              ",
      "壁体上の上載荷重の算定    ", "他外力の算定              ", "安定検討                  ",
      "支持力の検討              ", "帳票作成                  "};
  for (int n = 1; n <= 11; ++n) {
    const Pos& p = l[13 + n];
    EXPECT_EQ(p.x, 50);
    // The names go over the blank lines drawn before them: y runs from 100 for the first to 350
    // for the eleventh.
    EXPECT_EQ(p.y, 75 + 25 * n);
    EXPECT_EQ(p.text, phases[n - 1]);
  }
  progress.lines.clear();
  // A negative phase number selects a trial line, -1 for the tide level and -2 for the seismic
  // coefficient. Each call draws the two heading lines first, so the trial texts land at indexes 2
  // and 5.
  show_progress(-1, 1.25);
  EXPECT_EQ(progress.lines[2].text, "トライアル 検討潮位 [  +1.250m ]");
  show_progress(-2, 0.15);
  EXPECT_EQ(progress.lines[5].text, "設計震度トライアル  震度 [ 0.150 ]");
}

TEST_F(RunDriver, PsfCsv) {
  run_engine(EnginePhases{});
  auto lines = plat::ReadAllLines("PSF.CSV");
  ASSERT_TRUE(lines);
  // Three heading lines, 18 rows at indexes 3 to 20, one line between, nine rows at 22 to 30, one
  // line between, and two rows at 32 and 33.
  ASSERT_EQ(lines->size(), 3u + 18 + 1 + 9 + 1 + 2);
  EXPECT_EQ((*lines)[0], "");
  EXPECT_EQ((*lines)[1], ",,,常時,,,,地震時,,,,引波時");
  EXPECT_EQ(
      (*lines)[3],
      ",摩擦係数,1.000,1.010,1.020,1.030,1.040,1.050,1.060,1.070,1.080,1.090,1.100,1.110,1.120");
  // rfind with position 0 tests only the start of the line. The model's values identify the row:
  // row r holds r + 1 plus 0.01 per column, so 13.010 is row 12, counted from 0.
  EXPECT_EQ((*lines)[3 + 11].rfind(",照査用震度,1.000,13.010,", 0), 0u);    // row 12 after row 10
  EXPECT_EQ((*lines)[3 + 15].rfind(",構造解析係数,1.000,12.010,", 0), 0u);  // row 11 after row 15
  EXPECT_EQ((*lines)[22], ",上載荷重 q,1.000,1.010,1.020");
  EXPECT_EQ((*lines)[23], ",水平土圧 Ph,0.000,0.000,0.000");
  EXPECT_EQ((*lines)[27], ",分割片重量w',1.100,1.110,1.120");
  EXPECT_EQ((*lines)[30], ",構造解析係数γa,1.400,1.410,1.420");
  EXPECT_EQ((*lines)[33], ",粘性土地盤のγR,1.600,1.610,1.620");
}

TEST_F(RunDriver, DeletesThePreviousRunsPagesOnly) {
  // No writer is installed in this run, so a page that is gone was deleted, not replaced. The
  // third file shows that the deletion goes by name and not by the PDT extension.
  WriteBytes("03JIJYU.PDT", "old\r\n");
  WriteBytes("23TRIALG.PZA", "old\r\n");
  WriteBytes("10URAGOME.PDT", "kept\r\n");
  run_engine(EnginePhases{});
  EXPECT_FALSE(std::filesystem::exists("03JIJYU.PDT"));
  EXPECT_FALSE(std::filesystem::exists("23TRIALG.PZA"));
  EXPECT_TRUE(std::filesystem::exists("10URAGOME.PDT"));
}

// The switch must be the sole argument and match exactly, including case and trailing blanks.
TEST_F(RunDriver, CommandLine) {
  EXPECT_TRUE(is_sptrial({"SPTRIAL"}));
  EXPECT_FALSE(is_sptrial({"sptrial"}));
  EXPECT_FALSE(is_sptrial({"SPTRIAL "}));
  EXPECT_FALSE(is_sptrial({"SPTRIAL", "X"}));
  EXPECT_FALSE(is_sptrial({}));
  // SPTRIAL: a complete run without the closing box, exit code 0, mode.flg "0"
  EXPECT_EQ(engine_main({"SPTRIAL"}, EnginePhases{}), 0);
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(test_support::ReadBytes("mode.flg"), "0\r\n");
  // An argument that is not the switch is no error: the run is an ordinary one and shows its
  // closing box.
  EXPECT_EQ(engine_main({"sptrial"}, EnginePhases{}), 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "END");
}

TEST_F(RunDriver, StopsEndWithExitCodeOne) {
  std::filesystem::remove("TIBULANK.DAT");
  EXPECT_EQ(engine_main({}, EnginePhases{}), 1);
  EXPECT_EQ(test_support::ReadBytes("mode.flg"), "-1\r\n");
  std::filesystem::remove("VXMJKN.CAL");
  EXPECT_EQ(engine_main({}, EnginePhases{}), 1);
  EXPECT_EQ(test_support::ReadBytes("mode.flg"), "-1\r\n");
}

// The division guards end with exit code 1 and leave the mode.flg of an earlier run in
// place; a stop through mode_flg_exit replaces it with "-1".
TEST_F(RunDriver, StopsWithoutModeFlgLeaveTheEarlierOne) {
  // Each row puts its function in the calc_wall_weight slot. In the last row both counts are at
  // their limits, 100 and 300, and pass with 0, so the added 1 makes it an ordinary phase failure
  // with the driver's own box.
  struct Case {
    std::function<int()> phase;
    const char* text;
    const char* title;
    const char* mode_flg;
  } cases[] = {
      {[] { return check_division_count(101); }, "分割数オーバー", "error blk_dv", "0\r\n"},
      {[] { return check_division_line_count(301); }, "分割線数オーバー", "error blk_dv",
       "0\r\n"},
      {[] { return check_division_count(100) + check_division_line_count(300) + 1; },
       "計算処理 (calc_wall_weight) が正常に終了しませんでした。\n処理を中止します。", "error",
       "-1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Written anew for each row, so that "0" afterwards means the stop left the file alone.
    WriteBytes("mode.flg", "0\r\n");
    boxes.Reset();
    EnginePhases p;
    p.calc_wall_weight = c.phase;
    // SPTRIAL drops only the closing box; the error boxes still show.
    EXPECT_EQ(engine_main({"SPTRIAL"}, p), 1);
    EXPECT_EQ(test_support::ReadBytes("mode.flg"), c.mode_flg);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, c.text);
    EXPECT_EQ(boxes.Shown()[0].title, c.title);
  }
}

TEST_F(RunDriver, ClosingMessages) {
  // closing_messages decides from globals alone, so the rows need no run. The two anchor rows fix
  // the limit as exclusive: 10.5 warns, 10.0 does not.
  struct Case {
    int anchor_sw, needed;
    double length;
    int flag, reaction_negative_e, negative, sptrial;
    std::vector<std::string> titles;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, {"END"}},
      {0, 0, 0, 0, 0, 0, 1, {}},              // SPTRIAL: only the END box goes
      {1, 1, 10.5, 0, 0, 0, 1, {"Warning"}},  // anchor body over 10 m
      {1, 1, 10.0, 0, 0, 0, 0, {"END"}},
      {0, 0, 0, 2, 0, 0, 0, {"支持力・偏心傾斜荷重"}},  // in front of the toe, no END box
      {0, 0, 0, 1, 1, 0, 0, {"支持力・偏心傾斜荷重"}},
      {0, 0, 0, 0, 0, 1, 0, {}},
  };
  for (const auto& c : cases) {
    boxes.Reset();
    eng.anchor.anchor_sw = c.anchor_sw;
    anchor_needed = c.needed;
    // Held at 0 so that anchor_needed alone decides whether the body length matters.
    tsunami_anchor_needed = 0;
    anchor_body_length = c.length;
    eccentric_position_flag = c.flag;
    eng.cond.reaction_negative_e = c.reaction_negative_e;
    negative_reaction_flag = c.negative;
    sptrial_mode = c.sptrial;
    closing_messages();
    std::vector<std::string> titles;
    for (const auto& b : boxes.Shown()) titles.push_back(b.title);
    EXPECT_EQ(titles, c.titles) << "flag " << c.flag << " length " << c.length;
  }
  // The texts: a resultant outside the base forms no reaction and no load, as the pages
  // say ("…を算定できません"); behind the heel under the uniform reaction the warning the
  // pages carry beside it.
  struct Text {
    // Flag 1 has two outcomes: reaction_negative_e 1 gives the critical box, 0 the milder one for
    // the uniform reaction.
    int flag, reaction_negative_e;
    plat::Icon icon;
    const char* text;
  };
  for (const Text& t :
       {Text{2, 0, plat::Icon::Critical,
             "偏心位置が堤体前趾より前に位置する結果となりました。\n底面反力、偏心傾斜荷重(載荷重、"
             "載荷幅)を算定できません。\nデータを確認して下さい。\n"},
        Text{1, 1, plat::Icon::Critical,
             "偏心位置が堤体後趾より後に位置する結果となりました。\n底面反力、偏心傾斜荷重(載荷重、"
             "載荷幅)を算定できません。\nデータを確認して下さい。\n"},
        Text{1, 0, plat::Icon::Exclamation,
             "偏心位置が底面幅より後に位置する結果となりました。\n等分布として底面反力、偏心傾斜の"
             "載荷重を計算していますが値を確認して下さい。\n"}}) {
    boxes.Reset();
    // Only two inputs change per text; the others keep the values of the last row above. That is
    // why just the first box is examined.
    eccentric_position_flag = t.flag;
    eng.cond.reaction_negative_e = t.reaction_negative_e;
    closing_messages();
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown()[0].icon, t.icon);
    EXPECT_EQ(boxes.Shown()[0].text, t.text);
  }
  eccentric_position_flag = 0;
  negative_reaction_flag = 0;
  sptrial_mode = 0;
}

TEST_F(RunDriver, ReportSetOrderAndConditions) {
  // Builds the list afresh at each call, so it reflects the globals as they stand then. An entry
  // reads "writer:method".
  auto writers = [] {
    std::vector<std::string> w;
    for (const auto& c : report_calls()) w.push_back(c.writer + ":" + std::to_string(c.method));
    return w;
  };
  auto count = [](const std::vector<std::string>& w, const std::string& s) {
    return std::count(w.begin(), w.end(), s);
  };
  tide_any = {0, 0, 0, 0};
  eng.tsunami.tsunami_sw = 0;
  // The anchor selection page is listed even when nothing else is.
  EXPECT_EQ(writers(), std::vector<std::string>{"anchorsel_pdt:0"});  // no active case
  eng.tsunami.tsunami_sw = 1;
  EXPECT_EQ(writers(), (std::vector<std::string>{"write_tsunami_result_file:0", "tsunami_csv:0",
                                                 "tsunami_pdts:0", "anchorsel_pdt:0"}));
  tide_any = {0, 1, 0, 0};
  // H30 with the safety-factor reports added: pages are listed for method 2 and again for method
  // 0.
  eng.cond.PartialFactorMethod = 2;
  eng.cond.sf_reports_too = 1;
  eng.cond.summary_figure = 1;
  eng.cond.summary_table = 1;
  auto w = writers();
  EXPECT_EQ(w.front(), "weight_csv:0");
  EXPECT_EQ(count(w, "tsunami_pdts:1"), 1);  // with ordinary cases: the divider page too
  // The two methods are paired page by page, not listed as two complete sets: keka for 2 and 0,
  // then kekb for 2 and 0.
  auto keka = std::find(w.begin(), w.end(), "keka_pdt:2");
  ASSERT_NE(keka, w.end());
  EXPECT_EQ((std::vector<std::string>(keka, keka + 4)),
            (std::vector<std::string>{"keka_pdt:2", "keka_pdt:0", "kekb_pdt:2", "kekb_pdt:0"}));
  EXPECT_EQ(count(w, "shousa_pdt:0") + count(w, "shousa_sf_pdt:0"), 2);
  // sf_reports_too is still 1, but with the safety-factor method itself selected it adds no second
  // page.
  eng.cond.PartialFactorMethod = 0;
  w = writers();
  EXPECT_EQ(count(w, "shousa_pdt:0"), 0);  // one page, of the safety-factor kind
  EXPECT_EQ(count(w, "shousa_sf_pdt:0"), 1);
  EXPECT_EQ(count(w, "anchor_pdt:0"), 0);
  // The bearing table must come directly after the result file, not merely somewhere later.
  EXPECT_EQ(*(std::find(w.begin(), w.end(), "write_result_file:0") + 1), "write_bearing_table:0");
}

}  // namespace

namespace {

// The window is shown only with a display that is not Qt's offscreen platform.
TEST(DisplayAvailable, FromTheEnvironment) {
  // The environment belongs to the whole process, so the values are saved and put back for later
  // tests. They are copied into strings because setenv and unsetenv may invalidate what getenv
  // returned.
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  } saved[] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"QT_QPA_PLATFORM", {}}};
  for (auto& s : saved)
    if (const char* v = std::getenv(s.name)) s.value = v;
  // A null pointer unsets the variable, while "" sets it to an empty value. Both cases are tested
  // and neither counts as a display.
  auto set = [](const char* d, const char* w, const char* q) {
    for (auto [name, v] : {std::pair{"DISPLAY", d}, {"WAYLAND_DISPLAY", w}, {"QT_QPA_PLATFORM", q}})
      v ? setenv(name, v, 1) : unsetenv(name);
  };
  set(":0", nullptr, nullptr);
  EXPECT_TRUE(engine::display_available());
  set(nullptr, "wayland-0", "wayland");
  EXPECT_TRUE(engine::display_available());
  set(":0", nullptr, "offscreen");
  // The offscreen platform overrides a display that is set.
  EXPECT_FALSE(engine::display_available());
  set(nullptr, nullptr, nullptr);
  EXPECT_FALSE(engine::display_available());
  set("", nullptr, nullptr);
  EXPECT_FALSE(engine::display_available());
  // The checks above are EXPECT, not ASSERT, so a failure still reaches this restore. A variable
  // that was unset before is unset again, not left empty.
  for (auto& s : saved) s.value ? setenv(s.name, s.value->c_str(), 1) : unsetenv(s.name);
}

}  // namespace
