// The dimension trial's run: the spreading of a caisson's width over its rooms, the two
// vertex checks, the judgement grid, the CSV table's bytes, and the run itself over a
// host that hands out results per step (no engine, no display).
#include "checks_trials/trial_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "checks_trials/trial_settings.h"
#include "geometry/outline.h"
#include "platform/message.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;

struct RoomCase {
  const char* what;
  int16_t n;
  double B, t, tp;
  int f;                       // expected clear width in 0.1 m
  std::vector<double> widths;  // expected w[0 .. n-1]; empty: w unchanged
};

TEST(RedistributeRoomWidths, SpreadsTheClearWidthSymmetrically) {
  // Hand values: f = CInt((B - 2t - tp (n - 1)) x 10), q = f div n, r = f - n q.
  const RoomCase cases[] = {
      // 11.25 - 0.8 - 0.4 = 10.05: f = 100 (the product is 100.4999...), q = 33, r = 1:
      // the middle room gets the odd unit.
      {"three rooms, 10.05 m", 3, 11.25, 0.4, 0.2, 100, {3.3, 3.4, 3.3}},
      // 13.5 - 0.6 - 0.6 = 12.3: q = 30, r = 3: one pair +0.1, the next pair +0.05.
      {"four rooms, 12.3 m", 4, 13.5, 0.3, 0.2, 123, {3.05, 3.1, 3.1, 3.05}},
      // 13.9 - 1.0 - 2.0 = 10.9: q = 9, r = 10: five pairs +0.1, the middle room 0.9.
      {"eleven rooms, 10.9 m",
       11,
       13.9,
       0.5,
       0.2,
       109,
       {1.0, 1.0, 1.0, 1.0, 1.0, 0.9, 1.0, 1.0, 1.0, 1.0, 1.0}},
      // One room: no partition term; 5.0 - 0.88 = 4.12 gives 4.1.
      {"one room", 1, 5.0, 0.44, 0.3, 41, {4.1}},
      // 12.5 units: the half goes to the even 12.
      {"one room, a half unit", 1, 1.25, 0.0, 0.0, 12, {1.2}},
      {"no room", 0, 10.0, 0.4, 0.2, 0, {}},
      {"twelve rooms", 12, 30.0, 0.4, 0.2, 0, {}},
      // 1.0 - 0.6 - 0.4 = 0 (within the rounding): nothing to spread.
      {"no clear width", 3, 1.0, 0.3, 0.2, 0, {}},
      {"negative clear width", 3, 0.9, 0.3, 0.2, -1, {}},
  };
  for (const RoomCase& c : cases) {
    double w[11];
    for (int k = 0; k < 11; ++k) w[k] = 7.0;
    EXPECT_EQ(trials::RedistributeRoomWidths(c.n, c.B, c.t, c.t, c.tp, w), c.f) << c.what;
    double sum = 0;
    for (int k = 0; k < 11; ++k) {
      const double expected = k < static_cast<int>(c.widths.size()) ? c.widths[k]
                              : c.widths.empty() || k == 10         ? 7.0
                                                                    : 0.0;
      EXPECT_NEAR(w[k], expected, 1e-12) << c.what << " room " << k;
      if (k < c.n) sum += w[k];
    }
    if (!c.widths.empty()) {
      EXPECT_NEAR(sum, c.f / 10.0, 1e-9) << c.what;
    }
  }
}

TEST(VertexChecks, CoincidenceWithinATenthOfAMillimetreAndTheFirstEdgeCrossing) {
  const double X[] = {0, 0.00009, 3, 0.0001};
  const double Y[] = {0, 0.00009, 3, 0.0001};
  EXPECT_EQ(trials::CheckVertexCoincide(2, X, Y, 0), 1);  // 0.00009 apart
  const double X2[] = {0, 0.0001, 3};
  const double Y2[] = {0, 0.0001, 3};
  EXPECT_EQ(trials::CheckVertexCoincide(3, X2, Y2, 0), 0);  // 0.0001 apart is not within
  EXPECT_EQ(trials::CheckVertexCoincide(3, X2, Y2, 2), 0);

  const double tx[] = {0, 2, 1}, ty[] = {0, 0, 2};
  EXPECT_EQ(trials::CheckEdgeCrossing(3, tx, ty), 0);  // a triangle
  // A bow tie: edge 0-1 from (0,0) to (2,2) crosses edge 2-3 from (2,0) to (0,2) at (1,1).
  const double bx[] = {0, 2, 2, 0}, by[] = {0, 2, 0, 2};
  EXPECT_EQ(trials::CheckEdgeCrossing(4, bx, by), 1);
  const double sx[] = {0, 2, 2, 0}, sy[] = {0, 0, 2, 2};
  EXPECT_EQ(trials::CheckEdgeCrossing(4, sx, sy), 0);  // a square
}

// One case (0) with results at two check points, method 0.
trials::TrialSession JudgeSession() {
  trials::TrialSession s;
  s.Results.PointCount = 2;
  trials::TrialCaseResult& c = s.Results.Cases[0];
  c.CaseNumber = 0;
  c.VariantCount = 1;
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 6; ++k) c.Points[i][k] = {1.25 + k, 1.2, 0, 1.5 + k, 1.1, 0};
  return s;
}

TEST(JudgeTrialStep, CodesColoursAndTextsOfTheShownCells) {
  const plat::Rgb blue = plat::MakeRgb(0, 0, 255), red = plat::MakeRgb(255, 0, 0),
                  black = plat::MakeRgb(0, 0, 0), kept = plat::MakeRgb(1, 2, 3);
  struct Case {
    int16_t code;
    plat::Rgb color;
    const char* text;
    int16_t fail;
  };
  const Case cases[] = {{0, blue, "1.250", 0}, {1, red, "1.250", 1}, {2, black, "--- ", 0},
                        {3, black, "--- ", 0}, {4, red, "--- ", 1},  {5, red, "1.250", 1},
                        {7, kept, "1.250", 0}};
  for (const Case& c : cases) {
    trials::TrialSession s = JudgeSession();
    s.Results.Cases[0].Points[0][0].SlidingCode = c.code;
    s.Results.Cases[0].Points[0][0].OverturningCode = c.code;
    s.Grid[2][2].Color = s.Grid[3][2].Color = kept;
    EXPECT_EQ(trials::JudgeTrialStep(s, 0, 3, 0.1), c.fail) << c.code;
    EXPECT_EQ(s.Grid[2][2].Color, c.color) << c.code;
    EXPECT_EQ(s.Grid[2][2].Text, c.text) << c.code;
    // The overturning cell: the same colours, the value 1.5, and it never fails the step.
    EXPECT_EQ(s.Grid[3][2].Color, c.color) << c.code;
    // Code 4 (no resistance) fails with no value formed.
    EXPECT_EQ(s.Grid[3][2].Text, c.code >= 2 && c.code <= 4 ? "--- " : "1.500") << c.code;
  }
  trials::TrialSession s = JudgeSession();
  trials::JudgeTrialStep(s, 0, 3, 0.1);
  // 3 x 0.1 = 0.30000000000000004 in doubles: 15 significant digits give 0.3.
  EXPECT_EQ(s.Grid[0][0].Text, "試行回数 3回");
  EXPECT_EQ(s.Grid[0][1].Text, "試行回数 3回");
  EXPECT_EQ(s.Grid[1][0].Text, "増分 0.3m");
  EXPECT_EQ(s.Grid[1][1].Text, "増分 0.3m");
}

TEST(JudgeTrialStep, LaterPointsElementsAndTheSecondVariant) {
  // A point after the study point is neither shown nor judged.
  trials::TrialSession s = JudgeSession();
  s.Results.Cases[0].Points[1][0].SlidingCode = 1;
  s.Grid[4][2].Text = "untouched";
  EXPECT_EQ(trials::JudgeTrialStep(s, 0, 0, 0.1), 0);
  EXPECT_EQ(s.Grid[4][2].Text, "untouched");
  EXPECT_EQ(trials::JudgeTrialStep(s, 1, 0, 0.1), 1);  // the last point judges every point
  EXPECT_EQ(s.Grid[4][2].Text, "1.250");

  // Without elements, a point fails by its shown sliding only; with elements its
  // overturning counts too.
  s = JudgeSession();
  s.Results.Cases[0].Points[0][0].OverturningCode = 1;
  EXPECT_EQ(trials::JudgeTrialStep(s, 0, 0, 0.1), 0);
  s.Elements.Records[0].HasElements = 1;
  EXPECT_EQ(trials::JudgeTrialStep(s, 0, 0, 0.1), 1);

  // Method 2 shows slot 4; with two variants slot 5 counts though it is not shown.
  s = JudgeSession();
  s.Results.Method = 2;
  s.Results.Cases[0].VariantCount = 2;
  s.Results.Cases[0].Points[0][5].SlidingCode = 4;
  EXPECT_EQ(trials::JudgeTrialStep(s, 0, 0, 0.1), 0);  // no elements: slot 5 not counted
  EXPECT_EQ(s.Grid[2][2].Text, "5.250");
  s.Elements.Records[0].HasElements = 1;
  EXPECT_EQ(trials::JudgeTrialStep(s, 0, 0, 0.1), 1);
  s.Results.Cases[0].VariantCount = 1;
  EXPECT_EQ(trials::JudgeTrialStep(s, 0, 0, 0.1), 0);
}

// Two cases (LWL 常時, LWL 地震時), a polygon in slot 0 and a three-room caisson in slot 1,
// two check points.
std::unique_ptr<model::DesignModel> CsvModel() {
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  m->CheckPointCount = 2;
  m->BlockCount = 2;
  m->Blocks[0].TypeCode = model::kBlockPolygon;
  model::BlockRecord& c = m->Blocks[1];
  c.TypeCode = model::kBlockCaisson;
  c.Caisson.Name = "ケーソン";
  c.Caisson.CellsAcross = 3;
  c.Caisson.CellWidths[0] = 3.2;
  c.Caisson.CellWidths[1] = 3.1;
  c.Caisson.CellWidths[2] = 3.2;
  c.Caisson.WidthDims[0] = 10;
  return m;
}

TEST(TrialCsv, HeaderAndDataRowsInTheirLayout) {
  auto m = CsvModel();
  trials::TrialCaseNames names;
  trials::FillTrialCaseNames(names, *m);
  EXPECT_EQ(
      trials::TrialCsvHeader(*m, names),
      (std::vector<std::string>{
          "\"対象検討点\",\"試行回数\",\"LWL 常時\",,\"LWL 地震時\",,,\"ケーソン\",,,,"
          "\"LWL 常時\",,,\"LWL 地震時\",,,,\"LWL 常時\",,,\"LWL 地震時\",,,",
          ",,\"滑動\",\"転倒\",\"滑動\",\"転倒\",,\"A室\",\"B室\",\"C室\",\"幅\","
          "\"p1\",\"p2\",\"b\",\"p1\",\"p2\",\"b\",,\"H\",\"q\",\"2b'\",\"H\",\"q\",\"2b'\","}));
  trials::TrialResultTable t;
  t.PointCount = 2;
  t.Method = 1;  // slot 2 is shown
  for (int c = 0; c < 2; ++c) {
    trials::TrialCaseResult& r = t.Cases[c];
    r.CaseNumber = static_cast<int16_t>(c);
    for (int i = 0; i < 2; ++i)
      r.Points[i][2] = {1.5 + c + 0.25 * i, 0, 0, 2.5 + c + 0.25 * i, 0, 0};
    r.P1 = 100.5 + c;
    r.P2 = 50 + c;
    r.B = 5.25;
    r.Eccentric[0] = {0.1, 60.5 + c, 200.0 + c, 12.5, 0};
  }
  EXPECT_EQ(trials::TrialCsvRow(*m, t, 0, 2), "\"a\",2,1.5,2.5,2.5,3.5,,3.2,3.1,3.2,10,");
  EXPECT_EQ(trials::TrialCsvRow(*m, t, 1, 0),
            "\"b\",0,1.75,2.75,2.75,3.75,,3.2,3.1,3.2,10,100.5,50,5.25,101.5,51,5.25,,"
            "200,60.5,12.5,201,61.5,12.5,");
}

// A check not made or failed by its resistance is written as the grid shows it, never as
// the file's 0.000 (code 4) or negative ratio (code 5), which would read as met under H30.
TEST(TrialCsv, ChecksNotMadeOrFailedByTheirResistanceAreTexts) {
  auto m = CsvModel();
  struct Case {
    int16_t code;
    double value;
    const char* cell;
  };
  const Case cases[] = {{0, 0.75, "0.75"},       {1, 1.25, "1.25"},
                        {2, 0, "\"----\""},      {3, -0.5, "\"----\""},
                        {4, 0, "\"OUT(Rd=0)\""}, {5, -0.523, "\"OUT(Rd<0)\""},
                        {7, 0.5, "\"OUT\""}};
  for (const Case& c : cases) {
    trials::TrialResultTable t;
    t.PointCount = 2;
    t.Method = 2;  // slot 4 is shown
    t.Cases[0].CaseNumber = 0;
    // Sliding carries the code, overturning passes beside it.
    t.Cases[0].Points[0][4] = {c.value, 1, c.code, 0.5, 1, 0};
    EXPECT_EQ(trials::TrialCsvRow(*m, t, 0, 1),
              std::string("\"a\",1,") + c.cell + ",0.5,,3.2,3.1,3.2,10,")
        << c.code;
    t.Cases[0].Points[0][4] = {0.5, 1, 0, c.value, 1, c.code};
    EXPECT_EQ(trials::TrialCsvRow(*m, t, 0, 1),
              std::string("\"a\",1,0.5,") + c.cell + ",,3.2,3.1,3.2,10,")
        << c.code;
  }
}

// A reaction the engine did not form (P1 zero or below: the resultant beyond the base) has
// no p1, p2, b, nor the eccentric load's H, q, 2b' resting on it: "----", not its zeros.
TEST(TrialCsv, AReactionNotFormedIsWrittenAsNotComputed) {
  auto m = CsvModel();
  trials::TrialResultTable t;
  t.PointCount = 2;
  t.Method = 0;
  for (int c : {0, 1}) {
    trials::TrialCaseResult& r = t.Cases[c];
    r.CaseNumber = static_cast<int16_t>(c);
    r.P1 = c == 0 ? 0 : 100.5;
    r.P2 = c == 0 ? -3.25 : 50;
    r.B = c == 0 ? 0 : 5.25;
    r.Eccentric[0] = {0.1, c == 0 ? -1.5 : 60.5, 200.0, c == 0 ? 0 : 12.5, 0};
  }
  const std::string row = trials::TrialCsvRow(*m, t, 1, 0);
  const std::string tail = row.substr(row.find(",,3.2,3.1,3.2,10,") + 17);
  EXPECT_EQ(tail, "\"----\",\"----\",\"----\",100.5,50,5.25,,"
                  "\"----\",\"----\",\"----\",200,60.5,12.5,");
}

// A host that stands in for the dialog: the boxes' texts, and per engine run the results
// a step function gives from the model as the run found it.
struct FakeHost : trials::TrialHost {
  std::string count = "2", pitch = "0.5";
  bool judge = false;
  std::function<int(const model::DesignModel&, trials::TrialResultTable&)> step;
  std::vector<double> widths_seen;  // the caisson's width at each run
  std::vector<int16_t> points_shown;
  int runs = 0, repaints = 0, exit_code = 0;
  bool wide = false, ever_wide = false;
  trials::TrialResultTable pending;

  std::string CountText() override { return count; }
  std::string PitchText() override { return pitch; }
  bool JudgeTicked() override { return judge; }
  void ShowStudyPoint(int16_t point) override { points_shown.push_back(point); }
  void Repaint() override { ++repaints; }
  void Widen(bool on) override {
    wide = on;
    ever_wide = ever_wide || on;
  }
  void ShowGrid(const trials::TrialGrid&) override {}
  int RunEngine(model::DesignModel& m) override {
    ++runs;
    widths_seen.push_back(m.Blocks[0].Caisson.WidthDims[0]);
    pending = trials::TrialResultTable{};
    if (step) return step(m, pending);
    return exit_code;
  }
  trials::TrialReadStatus ReadResults(trials::TrialResultTable& t) override {
    t = pending;
    return trials::kTrialRead;
  }
};

// Results of one case at every check point: sliding passes once the caisson is at least
// `needed` m wide.
auto PassFrom(double needed) {
  return [needed](const model::DesignModel& m, trials::TrialResultTable& t) {
    t.PointCount = m.CheckPointCount;
    t.Cases[0].CaseNumber = 0;
    t.Cases[0].VariantCount = 1;
    const bool ok = m.Blocks[0].Caisson.WidthDims[0] >= needed - 1e-9;
    for (int i = 0; i < m.CheckPointCount; ++i)
      t.Cases[0].Points[i][0] = {m.Blocks[0].Caisson.WidthDims[0] / 10,
                                 1.2,
                                 static_cast<int16_t>(ok ? 0 : 1),
                                 1.5,
                                 1.1,
                                 0};
    return 0;
  };
}

// The example's earth pressure acts on x = 11.0, the back of the superstructure (slot 1)
// and of the caisson (slot 0) below it: a record that moves the caisson's back moves the
// superstructure with it and carries every check point's earth-pressure points along, so
// that no step leaves them off the blocks.
void CarryBackFace(trials::TrialElementRecord& r) {
  r.Kinds[1] = trials::kBlockMove;
  r.EarthPressureFlags.fill(1);
}

class TrialRun : public ::testing::Test {
 protected:
  void SetUp() override {
    geometry::RegisterGeometryWithModel();  // the data-file reader builds the outlines
    m = test_support::LoadExampleModel();
    m->DataFileBase = (folder.path() / "wall").string();
    ASSERT_EQ(m->Blocks[0].TypeCode, model::kBlockCaisson) << "the example's caisson";
    ASSERT_GE(m->CheckPointCount, 2);
    last = static_cast<int16_t>(m->CheckPointCount - 1);
    s.Elements.Records[last].Kinds[0] = trials::kMemberDeform;
    CarryBackFace(s.Elements.Records[last]);
    host.step = PassFrom(99);
  }
  std::vector<std::string> Csv() const {
    return test_support::ReadLines(folder.path() / "wall_SPTrial.CSV");
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> v;
    for (const auto& b : boxes.Shown()) v.push_back(b.text);
    return v;
  }
  test_support::ScratchFolder folder{"qw_trial_run"};
  std::unique_ptr<model::DesignModel> m;
  trials::TrialSession s;
  FakeHost host;
  int16_t last = 0;
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope{boxes};
};

TEST_F(TrialRun, JudgingOffRunsATrialCountPlusOneAndMovesTheElements) {
  const double width = m->Blocks[0].Caisson.WidthDims[0];
  const double action_x = m->CheckPoints[last].ActionPointXs[0];
  EXPECT_EQ(trials::RunDimensionTrial(*m, s, host), trials::TrialRunEnd::Finished);
  EXPECT_EQ(host.runs, 3);
  EXPECT_EQ(host.widths_seen, (std::vector<double>{width, width + 0.5, width + 1.0}));
  // The last run's wall is kept: two steps of 0.5.
  EXPECT_DOUBLE_EQ(m->Blocks[0].Caisson.WidthDims[0], width + 1.0);
  // The study point's own action points move with it.
  EXPECT_DOUBLE_EQ(m->CheckPoints[last].ActionPointXs[0], action_x + 1.0);
  EXPECT_EQ(s.Elements.Records[last].EarthPressureFlags[last], 1);
  EXPECT_EQ(host.points_shown, std::vector<int16_t>{last});
  EXPECT_EQ(Csv().size(), 5u);  // two header rows, three data rows
  EXPECT_TRUE(host.ever_wide);
  EXPECT_FALSE(host.wide);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"トライアル終了"});
  EXPECT_EQ(boxes.Shown()[0].title, "寸法トライアル");
  // The settings the run started with are saved.
  EXPECT_TRUE(fs::exists(folder.path() / "wall.SPT"));
  EXPECT_EQ(s.Settings, (trials::TrialSettings{2, 0.5, 0}));
}

TEST_F(TrialRun, TrialCountsZeroAndNegativeAndAPassAtOnce) {
  struct Case {
    const char* count;
    bool judge;
    double needed;
    int runs;
    std::size_t rows;
  };
  const Case cases[] = {
      {"0", false, 99, 1, 3},    // A = 0: one run, the wall unchanged
      {"-1", false, 99, 0, 2},   // A < 0: header rows only
      {"5", true, 0, 1, 3},      // judging on, passing at once
      {"2.5", false, 99, 3, 5},  // 2.5 rounds half to even: A = 2
  };
  for (const Case& c : cases) {
    auto fresh = test_support::LoadExampleModel();
    fresh->DataFileBase = m->DataFileBase;
    const double width = fresh->Blocks[0].Caisson.WidthDims[0];
    FakeHost h;
    h.count = c.count;
    h.judge = c.judge;
    h.step = PassFrom(c.needed);
    trials::TrialSession ss = s;
    boxes.Reset();
    EXPECT_EQ(trials::RunDimensionTrial(*fresh, ss, h), trials::TrialRunEnd::Finished) << c.count;
    EXPECT_EQ(h.runs, c.runs) << c.count;
    EXPECT_EQ(Csv().size(), c.rows) << c.count;
    if (c.runs <= 1) {
      EXPECT_DOUBLE_EQ(fresh->Blocks[0].Caisson.WidthDims[0], width) << c.count;
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"トライアル終了"}) << c.count;
  }
}

// A run that stops gives the wall back as it found it, as a cancel does: the next run and
// the dialog's close start from the wall the user had, not from the step that failed.
TEST_F(TrialRun, AFailedStepEndsTheRunKeepsTheTableAndGivesTheWallBack) {
  host.count = "3";
  int calls = 0;
  host.step = [&](const model::DesignModel& model, trials::TrialResultTable& t) {
    PassFrom(99)(model, t);
    return ++calls == 2 ? 1 : 0;  // the second run stops with code 1
  };
  const auto before = std::make_unique<model::DesignModel>(*m);
  EXPECT_EQ(trials::RunDimensionTrial(*m, s, host), trials::TrialRunEnd::StepFailed);
  EXPECT_EQ(host.runs, 2);
  const std::string letter(1, static_cast<char>('a' + last));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"検討点 " + letter +
                                                 " の 2 回目の計算を完了できませんでした。"
                                                 "トライアルを中止します。\r\n"
                                                 "壁体はトライアルを始める前の状態に戻します。"});
  EXPECT_EQ(Csv().size(), 3u);  // the first run's row stays
  EXPECT_EQ(host.widths_seen[1], before->Blocks[0].Caisson.WidthDims[0] + 0.5);
  EXPECT_TRUE(*m == *before) << "the wall the failed step left was kept";
  EXPECT_FALSE(host.wide);
  // The next run starts from the wall the user had.
  host.widths_seen.clear();
  calls = 10;
  boxes.Reset();
  EXPECT_EQ(trials::RunDimensionTrial(*m, s, host), trials::TrialRunEnd::Finished);
  ASSERT_FALSE(host.widths_seen.empty());
  EXPECT_EQ(host.widths_seen[0], before->Blocks[0].Caisson.WidthDims[0]);
}

TEST_F(TrialRun, NothingToTryOrSettingsThatCannotRunWriteNothing) {
  struct Case {
    const char* what;
    const char* count;
    const char* pitch;
    bool elements;
    const char* box;
  };
  const Case cases[] = {
      {"no elements", "2", "0.5", false,
       "トライアル要素が定義されていません。トライアルをキャンセルします。"},
      {"a count beyond 16 bits", "40000", "0.5", true,
       "試行回数には -32768 から 32767 までの整数を入力して下さい。"},
      {"a pitch that is no finite number", "2", "1e999", true,
       "ピッチ(m)には数値を入力して下さい。"},
  };
  for (const Case& c : cases) {
    trials::TrialSession ss;
    if (c.elements) ss.Elements = s.Elements;
    // A polygon with the vertex-move kind but no vertex chosen is no element.
    ss.Elements.Records[0].Kinds[1] = trials::kVertexMove;
    host.count = c.count;
    host.pitch = c.pitch;
    boxes.Reset();
    EXPECT_NE(trials::RunDimensionTrial(*m, ss, host), trials::TrialRunEnd::Finished) << c.what;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box}) << c.what;
    EXPECT_EQ(host.runs, 0) << c.what;
    EXPECT_FALSE(fs::exists(folder.path() / "wall_SPTrial.CSV")) << c.what;
    EXPECT_FALSE(fs::exists(folder.path() / "wall.SPT")) << c.what;
  }
}

TEST_F(TrialRun, AVertexErrorUndoesTheStepAndTheNextStudyPointGoesOn) {
  // Slot 5: a triangle (0,0) (2,0) (2,2) whose vertex 0 moves onto vertex 1 in one step.
  model::BlockRecord& p = m->Blocks[5];
  p.TypeCode = model::kBlockPolygon;
  p.Polygon.ReferenceX = 30;
  p.Polygon.ReferenceY = 0;
  p.Polygon.PointCount = 3;
  const double xs[] = {0, 2, 2}, ys[] = {0, 0, 2};
  for (int k = 0; k < 3; ++k) {
    p.Polygon.PointXs[k] = xs[k];
    p.Polygon.PointYs[k] = ys[k];
  }
  s.Elements.Records[last] = trials::TrialElementRecord{};
  s.Elements.Records[0].Kinds[5] = trials::kVertexMove;
  s.Elements.Records[0].VertexFlags[5][0] = 1;
  s.Elements.Records[0].Kinds[0] = trials::kBlockMove;
  s.Elements.Records[last].Kinds[0] = trials::kBlockMove;
  CarryBackFace(s.Elements.Records[0]);
  CarryBackFace(s.Elements.Records[last]);
  host.pitch = "2";
  const double ref = m->Blocks[0].Caisson.ReferenceX;
  EXPECT_EQ(trials::RunDimensionTrial(*m, s, host), trials::TrialRunEnd::Finished);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"構成点移動でエラー", "トライアル終了"}));
  // Point 0: one run, its block move undone with the vertex; the last point: three runs.
  EXPECT_EQ(host.runs, 4);
  EXPECT_EQ(host.points_shown, (std::vector<int16_t>{0, last}));
  EXPECT_DOUBLE_EQ(m->Blocks[5].Polygon.PointXs[0], 0);
  EXPECT_DOUBLE_EQ(m->Blocks[0].Caisson.ReferenceX, ref + 4);
  EXPECT_EQ(Csv().size(), 6u);
}

// The example's study points a and b (判定 off, 試行回数 2, ピッチ 0.1). Their earth-pressure
// points stand on x = 11.0, the corners of the superstructure's back (block B, 11.0, +3.0)
// and of the caisson's (block A; a: 11.0, -1.5; b: 11.0, -12.0). A step whose earlier
// steps have moved the blocks away from such points is said, with the main run's heading
// and items, and neither run nor written. The study point's own points move with every
// step, so for them only moving the block they stood on helps; the others' are carried by
// [土圧作用点]. Following each box's advice lets the trial run.
TEST_F(TrialRun, AStepWhoseEarthPressurePointsTheBlocksHaveLeftIsSaidAndNotRun) {
  const std::string head = "以下の土圧作用点がブロック構成点からずれています。\r\n";
  const std::string carry = "[土圧作用点] で移動させる土圧作用点を設定して下さい。";
  auto own = [](const char* p, const char* block) {
    return std::string("\r\n検討点 ") + p + " の土圧作用点は、検討点 " + p +
           " のトライアルで常に移動します。\r\n[ブロック移動] で、作用点のあったブロック" + block +
           " も移動させて下さい。";
  };
  struct Case {
    const char* what;
    std::function<void(trials::TrialSession&)> elements;
    trials::TrialRunEnd end;
    std::vector<double> widths;  // the caisson at each run
    std::string box;
  };
  auto widen = [](trials::TrialElementRecord& r) { r.Kinds[0] = trials::kMemberDeform; };
  auto move_b = [](trials::TrialElementRecord& r) { r.Kinds[1] = trials::kBlockMove; };
  const Case cases[] = {
      {"the caisson alone: a's own top point, moved to 11.1, has left block B's corner",
       [&](trials::TrialSession& t) {
         widen(t.Elements.Records[0]);
         widen(t.Elements.Records[1]);
       },
       trials::TrialRunEnd::PointsLeftBehind,
       {10.0},
       head + "\r\n   検討 a点   No.1( +11.100,  +3.000)\r\n\r\n\r\n" +
           "検討点 a の 2 回目の計算を行わずにトライアルを中止します。" + own("a", "B")},
      {"following it, a moves block B too: a's three steps run",
       [&](trials::TrialSession& t) {
         widen(t.Elements.Records[0]);
         move_b(t.Elements.Records[0]);
       },
       trials::TrialRunEnd::Finished,
       {10.0, 10.1, 10.2},
       "トライアル終了"},
      {"b too: b's points stay at 11.0 inside the caisson a has widened to 10.2",
       [&](trials::TrialSession& t) {
         for (int e : {0, 1}) {
           widen(t.Elements.Records[e]);
           move_b(t.Elements.Records[e]);
         }
       },
       trials::TrialRunEnd::PointsLeftBehind,
       {10.0, 10.1, 10.2},
       head + "\r\n   検討 b点   No.1( +11.000,  +3.000)\r\n   検討 b点   No.2( +11.000, -12.000)" +
           "\r\n\r\n\r\n検討点 b の 1 回目の計算を行わずにトライアルを中止します。\r\n" + carry},
      {"following it, a carries b's points: b's steps then leave a's behind",
       [&](trials::TrialSession& t) {
         for (int e : {0, 1}) {
           widen(t.Elements.Records[e]);
           move_b(t.Elements.Records[e]);
         }
         t.Elements.Records[0].EarthPressureFlags[1] = 1;
       },
       trials::TrialRunEnd::PointsLeftBehind,
       {10.0, 10.1, 10.2, 10.2},
       head + "\r\n   検討 a点   No.1( +11.200,  +3.000)\r\n   検討 a点   No.2( +11.200,  -1.500)" +
           "\r\n\r\n\r\n検討点 b の 2 回目の計算を行わずにトライアルを中止します。\r\n" + carry},
      {"following that, each carries the other's points: every step is sound",
       [&](trials::TrialSession& t) {
         for (int e : {0, 1}) {
           widen(t.Elements.Records[e]);
           move_b(t.Elements.Records[e]);
           t.Elements.Records[e].EarthPressureFlags[1 - e] = 1;
         }
       },
       trials::TrialRunEnd::Finished,
       {10.0, 10.1, 10.2, 10.2, 10.3, 10.4},
       "トライアル終了"},
      {"b moves block B alone: its own lower point leaves the caisson (block A), a's top point "
       "block B",
       [&](trials::TrialSession& t) { move_b(t.Elements.Records[1]); },
       trials::TrialRunEnd::PointsLeftBehind,
       {10.0},
       head + "\r\n   検討 a点   No.1( +11.000,  +3.000)\r\n" +
           "\r\n   検討 b点   No.2( +11.100, -12.000)\r\n\r\n\r\n" +
           "検討点 b の 2 回目の計算を行わずにトライアルを中止します。" + own("b", "A") +
           "\r\n他の検討点については、" + carry},
  };
  ASSERT_EQ(m->CheckPointCount, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto fresh = test_support::LoadExampleModel();
    fresh->DataFileBase = m->DataFileBase;
    trials::TrialSession t;
    c.elements(t);
    FakeHost h;
    h.count = "2";
    h.pitch = "0.1";
    h.step = PassFrom(99);
    boxes.Reset();
    const auto before = std::make_unique<model::DesignModel>(*fresh);
    EXPECT_EQ(trials::RunDimensionTrial(*fresh, t, h), c.end);
    ASSERT_EQ(h.widths_seen.size(), c.widths.size());
    for (std::size_t k = 0; k < c.widths.size(); ++k)
      EXPECT_NEAR(h.widths_seen[k], c.widths[k], 1e-9) << k;
    const bool stopped = c.end == trials::TrialRunEnd::PointsLeftBehind;
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{
                  stopped ? c.box + "\r\n壁体はトライアルを始める前の状態に戻します。" : c.box});
    if (stopped) {
      EXPECT_TRUE(*fresh == *before) << "the stopped run's wall was kept";
    }
    EXPECT_EQ(Csv().size(), 2 + c.widths.size());  // a row for every run, none for the refused step
    EXPECT_FALSE(h.wide);
  }
}

// A point off the blocks before the first step (b's second at (11.0, -11.0), on the
// caisson's back face but at no corner) is asked about as the calculation asks: いいえ
// computes and writes nothing; はい runs the trial on it, and the point, off from the start,
// stops no step.
TEST_F(TrialRun, APointOffTheBlocksFromTheStartIsAskedAboutBeforeTheFirstStep) {
  m->CheckPoints[last].ActionPointYs[1] = -11.0;
  ASSERT_EQ(m->CheckPoints[last].ActionPointXs[1], 11.0);
  const std::string question =
      "以下の土圧作用点がブロック構成点からずれています。\r\n"
      "\r\n   検討 b点   No.2( +11.000, -11.000)\r\n"
      "\r\n\r\nこのまま処理を続けますか？";
  struct Case {
    plat::Answer answer;
    trials::TrialRunEnd end;
    int runs;
  };
  for (const Case& c : {Case{plat::Answer::No, trials::TrialRunEnd::PointsOffBlocksRefused, 0},
                        Case{plat::Answer::Yes, trials::TrialRunEnd::Finished, 3}}) {
    SCOPED_TRACE(c.runs);
    auto model = std::make_unique<model::DesignModel>(*m);
    FakeHost h;
    h.step = PassFrom(99);
    trials::TrialSession t = s;
    boxes.Reset();
    boxes.Expect(c.answer);
    EXPECT_EQ(trials::RunDimensionTrial(*model, t, h), c.end);
    EXPECT_EQ(h.runs, c.runs);
    ASSERT_GE(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, question);
    EXPECT_EQ(boxes.Shown()[0].title, "検討点：土圧作用点位置");
    EXPECT_EQ(boxes.Shown()[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(boxes.Shown()[0].default_button, 1);  // いいえ
    EXPECT_EQ(fs::exists(folder.path() / "wall_SPTrial.CSV"), c.runs > 0);
    EXPECT_EQ(fs::exists(folder.path() / "wall.SPT"), c.runs > 0);
    if (c.runs == 0) {
      EXPECT_EQ(boxes.Shown().size(), 1u);
      EXPECT_FALSE(h.ever_wide);
      EXPECT_EQ(*model, *m);
    } else {
      EXPECT_EQ(boxes.Shown().back().text, "トライアル終了");
    }
  }
}

// Each box of a run that has begun is said while the dialog still shows the grid: the
// user reads the rows it is about before the dialog narrows and hides them.
TEST_F(TrialRun, EveryBoxOfTheRunIsSaidBeforeTheGridIsHidden) {
  struct WideAtEachBox : plat::ScriptedMessageService {
    const FakeHost* host = nullptr;
    std::vector<bool> wide;
    plat::Answer Show(const std::string& text, plat::Buttons buttons, plat::Icon icon,
                      int default_button, const std::string& title) override {
      wide.push_back(host->wide);
      return ScriptedMessageService::Show(text, buttons, icon, default_button, title);
    }
  };
  struct Case {
    const char* what;
    std::function<void(FakeHost&, trials::TrialSession&)> set_up;
    trials::TrialRunEnd end;
  };
  const Case cases[] = {
      {"the end", [](FakeHost&, trials::TrialSession&) {}, trials::TrialRunEnd::Finished},
      {"a step that failed",
       [](FakeHost& h, trials::TrialSession&) {
         h.step = [](const model::DesignModel&, trials::TrialResultTable&) { return 1; };
       },
       trials::TrialRunEnd::StepFailed},
      {"points left behind",
       [this](FakeHost&, trials::TrialSession& t) {
         t.Elements.Records[last].Kinds[1] = trials::kNoElement;  // the superstructure stays
       },
       trials::TrialRunEnd::PointsLeftBehind},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto model = std::make_unique<model::DesignModel>(*m);
    FakeHost h;
    h.step = PassFrom(99);
    trials::TrialSession t = s;
    c.set_up(h, t);
    WideAtEachBox service;
    service.host = &h;
    plat::ScopedMessageService here(service);
    EXPECT_EQ(trials::RunDimensionTrial(*model, t, h), c.end);
    EXPECT_EQ(service.wide, std::vector<bool>{true});
    EXPECT_FALSE(h.wide);
  }
}

TEST_F(TrialRun, UnsetActionPointsStayAndADeformationWithoutClearWidthIsRefused) {
  m->CheckPoints[last].ActionPointXs[1] = 9999;
  const double x0 = m->CheckPoints[last].ActionPointXs[0];
  host.count = "1";
  // On no block, the point is asked about before the first step, as the calculation does.
  boxes.Expect(plat::Answer::Yes);
  EXPECT_EQ(trials::RunDimensionTrial(*m, s, host), trials::TrialRunEnd::Finished);
  EXPECT_DOUBLE_EQ(m->CheckPoints[last].ActionPointXs[0], x0 + 0.5);
  EXPECT_EQ(m->CheckPoints[last].ActionPointXs[1], 9999);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].title, "検討点：土圧作用点位置");

  // A pitch that takes the whole width away: the step is refused and undone.
  const model::BlockRecord before = m->Blocks[0];
  host.pitch = "-100";
  boxes.Reset();
  boxes.Expect(plat::Answer::Yes);
  EXPECT_EQ(trials::RunDimensionTrial(*m, s, host), trials::TrialRunEnd::Finished);
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(BoxTexts()[1], "部材変形でエラー");
  EXPECT_EQ(BoxTexts()[2], "トライアル終了");
  EXPECT_EQ(m->Blocks[0], before);
}

}  // namespace
