// One trial step: what a fake ZEKCAL finds, the results read back from files typed in the
// engine's layout, and the real ZEKCAL on the example.
#include "checks_trials_forms/trial_engine.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <sstream>

#include "mainwindow/runs.h"
#include "platform/process.h"
#include "platform_qt/form.h"
#include "test_support/example_run.h"
#include "trial_fixture.h"

namespace trials_test {
namespace {

using plat::Answer;

std::vector<double> Items(const std::string& line) {
  std::vector<double> v;
  std::istringstream in(line);
  for (std::string item; std::getline(in, item, ',');) v.push_back(std::atof(item.c_str()));
  return v;
}

class EngineStep : public TrialFolder {
 protected:
  plat::qt::Form& Window() {
    if (!window) window = std::make_unique<plat::qt::Form>("FrmTrialSp");
    return *window;
  }
  std::unique_ptr<plat::qt::Form> window;
  const trials::WindowPlace place{1500, 3000, 8415, 12000};
};

TEST_F(EngineStep, HandsTheModelOverInTrialModeAndDeletesOnlyTheLastResults) {
  InstallFakeEngine();
  WriteBytes(folder / "engine_code", "1\n");
  WriteBytes(folder / "KH_TRIAL.CAL", "1\r\n0.1\r\n0.2\r\n0.05\r\n");
  WriteBytes(folder / "VXMRES.DAT", "old\r\n");
  WriteBytes(folder / "VXMHSK.DAT", "old\r\n");
  WriteBytes(folder / "01DOATSU.PDT", "old\r\n");
  m->SeismicTrialRange.Switch = 1;
  EXPECT_EQ(trials::RunEngineTrial(*m, folder, place, Window()), 1);
  ASSERT_TRUE(Seen("listing")) << "ZEKCAL was not started";
  EXPECT_EQ(SeenText("args"), "SPTRIAL\n");
  EXPECT_EQ(SeenText("FORMPOS.DAT"), "100\r\n200\r\n561\r\n800\r\n");
  EXPECT_EQ(SeenText("DT_PATH"), (folder / "untitled").string() + "\r\n");
  EXPECT_EQ(m->SeismicTrialRange.Switch, 0);
  ASSERT_TRUE(model::WriteDataFile(*m, "EDT", 1));
  EXPECT_EQ(SeenText("VXMJKN.CAL"), ReadBytes(folder / "VXMJKN.EDT"));
  EXPECT_FALSE(Seen("KH_TRIAL.CAL"));
  EXPECT_FALSE(Listed("VXMRES.DAT"));
  EXPECT_FALSE(Listed("VXMHSK.DAT"));
  EXPECT_TRUE(Listed("01DOATSU.PDT")) << "a work file other than the results was deleted";
  EXPECT_TRUE(Window().Widget()->isEnabled());
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(EngineStep, AMissingEngineOrAnUnwritableHandOverFileComesBackToTheCaller) {
  boxes.Expect(Answer::OK);
  EXPECT_EQ(trials::RunEngineTrial(*m, folder, place, Window()), plat::kStartFailed);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "実行ファイル[ZEKCAL]が見つかりません。\r\n処理を中止します。"});

  InstallFakeEngine();
  fs::remove(folder / "DT_PATH");
  fs::create_directories(folder / "DT_PATH");  // a folder in the file's place
  boxes.Reset();
  boxes.Expect(Answer::OK);
  EXPECT_EQ(trials::RunEngineTrial(*m, folder, place, Window()), trials::kHandOverFailed);
  EXPECT_FALSE(Seen("listing"));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "計算用のファイルを作成できませんでした。\r\n [" +
                                       (folder / "DT_PATH").string() +
                                       "]\r\n\r\n処理を中止します。");
  EXPECT_EQ(boxes.Shown()[0].title, "寸法トライアル");

  // A data set in a folder whose name the engine cannot take: said as the main run says it.
  fs::remove(folder / "DT_PATH");
  const fs::path data = folder / "für";
  mainwindow::SetDataFileName(*m, (data / "wall.TJ3").string());
  boxes.Reset();
  boxes.Expect(Answer::OK);
  EXPECT_EQ(trials::RunEngineTrial(*m, folder, place, Window()), trials::kHandOverFailed);
  EXPECT_FALSE(Seen("listing"));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "計算用のファイルを作成できませんでした。\r\n [" + (folder / "DT_PATH").string() +
                "]\r\n\r\nデータファイルのフォルダの名前に、計算プログラムに渡せない文字「ü」が"
                "あります。\r\n [" +
                data.string() +
                "]\r\n[名前を付けて保存] で、この文字を含まない名前のフォルダに保存し直してから"
                "計算して下さい。\r\n\r\n処理を中止します。");

  // A line break in the folder's name: DT_PATH is one line, so the step is not run.
  const fs::path broken = folder / "a\nb";
  mainwindow::SetDataFileName(*m, (broken / "wall.TJ3").string());
  boxes.Reset();
  boxes.Expect(Answer::OK);
  EXPECT_EQ(trials::RunEngineTrial(*m, folder, place, Window()), trials::kHandOverFailed);
  EXPECT_FALSE(Seen("listing"));
  EXPECT_FALSE(fs::exists(folder / "DT_PATH"));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].text.find("データファイルのフォルダの名前に、計算プログラムに渡せない"
                                       "改行があります。\r\n [" +
                                       broken.string() + "]"),
            std::string::npos)
      << boxes.Shown()[0].text;
}

// The result files as ZEKCAL lays them out, for n check points of one slot pattern: case
// c's slot s of point i holds sliding 1 + c + 0.1 i + 0.01 s (limit 1.2) and overturning
// 2 + c + 0.1 i + 0.01 s (limit 1.1), codes s mod 2 and 2 (not computable).
std::string ResultFile(int n, const std::vector<int>& cases) {
  std::ostringstream o;
  o << n << ",0,0,0,0,1,0,0,\"wall\"\r\n";
  for (int c : cases) {
    o << c << "\r\n" << 0.5 + c << ",0.3,\"L.W.L.\"\r\n";
    for (int i = 0; i < n; ++i) o << "5,-3," << (c == 4 ? 2 : 1) << "\r\n";
    for (int i = 0; i < n; ++i)
      for (int s = 0; s < 6; ++s)
        o << 1 + c + 0.1 * i + 0.01 * s << ",1.2," << 2 + c + 0.1 * i + 0.01 * s << ",1.1," << s % 2
          << ",2\r\n";
    o << "0\r\n";
    for (int i = 0; i < 2 * n; ++i) o << "1,1.2,2,1.1,0\r\n";  // before the anchor
    for (int i = 0; i < 2 * n; ++i) o << "0.5,1.5,0,1\r\n";    // eccentricity
    o << "1\r\n"
      << "-10," << 300 + c << "," << 100 + c << ",500," << 14 + c << "\r\n"
      << "-10,1,2,3,4\r\n";
  }
  return o.str();
}

// VXMHSK.DAT: the titles, the head, then one row of case c with i = 0.1 c, q = 50 + c,
// H = 200 + c and 2b' = 12 + c (values 17-20 of the row).
std::string HskFile(const std::vector<int>& cases) {
  std::ostringstream o;
  o << "\"case\",\"row\"\r\n1,0,26,1,2,3,4,5,\"wall\"\r\n";
  for (int c : cases) {
    o << c << ",0,1";
    for (int k = 4; k <= 16; ++k) o << "," << k;
    o << "," << 0.1 * c << "," << 50 + c << "," << 200 + c << "," << 12 + c << ",1,0,0\r\n";
  }
  return o.str();
}

// A step ends as a run of the main window does: an engine that leaves readable results
// and exits with 0 has not finished without its mode.flg "0" (one of an earlier step does
// not vouch for it); such a step is said, its results removed, and the trial is told.
TEST_F(EngineStep, AStepWithoutTheFinishedModeFlagHasNotFinished) {
  WriteBytes(folder / "VXMRES.DAT.step", ResultFile(1, {0}));
  WriteBytes(folder / "VXMHSK.DAT.step", HskFile({0}));
  InstallFakeEngine(
      "[ -f mode.flg ] && touch seen/mode.flg\n"
      "cp VXMRES.DAT.step VXMRES.DAT; cp VXMHSK.DAT.step VXMHSK.DAT\n"
      "[ -f finish ] && printf '0\\r\\n' > mode.flg\n");
  WriteBytes(folder / "mode.flg", "0\r\n");
  boxes.Expect(Answer::OK);
  EXPECT_EQ(trials::RunEngineTrial(*m, folder, place, Window()), trials::kStepNotFinished);
  EXPECT_FALSE(Seen("mode.flg")) << "the mode.flg of an earlier step was there for the engine";
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "計算が正常に終了しませんでした。\r\n(計算の終了が記録されていません)"
                            "\r\n途中までの計算結果と帳票は削除しました。"});
  EXPECT_EQ(boxes.Shown()[0].title, "寸法トライアル");
  trials::TrialResultTable t;
  EXPECT_EQ(trials::ReadTrialResults(folder, t), trials::kTrialMissing);

  WriteBytes(folder / "finish", "");
  boxes.Reset();
  EXPECT_EQ(trials::RunEngineTrial(*m, folder, place, Window()), 0);
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(trials::ReadTrialResults(folder, t), trials::kTrialRead);
}

TEST_F(EngineStep, ResultsOfCases0And4AreReadAndTheOthersMarkedAbsent) {
  WriteBytes(folder / "VXMRES.DAT", ResultFile(2, {0, 4}));
  WriteBytes(folder / "VXMHSK.DAT", HskFile({0, 4}));
  trials::TrialResultTable t;
  t.Cases[7].CaseNumber = 7;  // from an earlier step
  ASSERT_EQ(trials::ReadTrialResults(folder, t), trials::kTrialRead);
  EXPECT_EQ(t.PointCount, 2);
  EXPECT_EQ(t.Method, 1);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(t.Cases[c].CaseNumber, c == 0 || c == 4 ? c : -1) << c;
  const trials::TrialCaseResult& r = t.Cases[4];
  EXPECT_EQ(r.VariantCount, 2);
  EXPECT_DOUBLE_EQ(r.TideLevel, 4.5);
  EXPECT_EQ(r.TideName, "L.W.L.");
  const trials::TrialSlotResult& p = r.Points[1][3];
  EXPECT_DOUBLE_EQ(p.Sliding, 1 + 4 + 0.1 + 0.03);
  EXPECT_DOUBLE_EQ(p.SlidingLimit, 1.2);
  EXPECT_EQ(p.SlidingCode, 1);
  EXPECT_DOUBLE_EQ(p.Overturning, 2 + 4 + 0.1 + 0.03);
  EXPECT_EQ(p.OverturningCode, 2);
  EXPECT_DOUBLE_EQ(r.P1, 304);
  EXPECT_DOUBLE_EQ(r.P2, 104);
  EXPECT_DOUBLE_EQ(r.B, 18);
  EXPECT_DOUBLE_EQ(r.Eccentric[0].I, 0.4);
  EXPECT_DOUBLE_EQ(r.Eccentric[0].Q, 54);
  EXPECT_DOUBLE_EQ(r.Eccentric[0].H, 204);
  EXPECT_DOUBLE_EQ(r.Eccentric[0].B2, 16);
}

TEST_F(EngineStep, NoCheckPointsStillGiveEachCaseAndAMissingLoadTableGives1) {
  WriteBytes(folder / "VXMRES.DAT", ResultFile(0, {1, 2}));
  trials::TrialResultTable t;
  t.Cases[1].Eccentric[0].H = 99;  // kept: no load table this time
  EXPECT_EQ(trials::ReadTrialResults(folder, t), trials::kTrialMissing);
  EXPECT_EQ(t.PointCount, 0);
  EXPECT_EQ(t.Cases[1].CaseNumber, 1);
  EXPECT_EQ(t.Cases[2].CaseNumber, 2);
  EXPECT_DOUBLE_EQ(t.Cases[2].TideLevel, 2.5);
  EXPECT_DOUBLE_EQ(t.Cases[2].P1, 302);
  EXPECT_DOUBLE_EQ(t.Cases[1].Eccentric[0].H, 99);

  fs::remove(folder / "VXMRES.DAT");
  const trials::TrialResultTable before = t;
  EXPECT_EQ(trials::ReadTrialResults(folder, t), trials::kTrialMissing);
  EXPECT_EQ(t.Cases[2].CaseNumber, before.Cases[2].CaseNumber);

  WriteBytes(folder / "VXMRES.DAT", ResultFile(1, {0}).substr(0, 40));  // ends in a block
  EXPECT_EQ(trials::ReadTrialResults(folder, t), trials::kTrialDamaged);
}

// The real engine on the example, as the trial runs it.
class RealEngineStep : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    geometry::RegisterGeometryWithModel();
    plat::SetMessageService(&boxes);
  }
  void TearDown() override {
    plat::SetMessageService(nullptr);
    std::error_code ec;
    fs::current_path("/", ec);
  }
  test_support::ProgramFolderCopy folder{"qw_trials_engine"};
  plat::ScriptedMessageService boxes;
};

TEST_F(RealEngineStep, TheExampleStepReadsBackTheEnginesLines) {
  if (!fs::exists(folder.path() / "ZEKCAL")) GTEST_SKIP() << "ZEKCAL is not built";
  plat::qt::Form window("FrmTrialSp");
  auto m = test_support::LoadExampleModel();
  m->ProgramFolder = folder.path().string();
  mainwindow::SetDataFileName(*m, (folder.path() / "caisson.TJ3").string());
  ASSERT_EQ(trials::RunEngineTrial(*m, folder.path(), {0, 0, 8415, 12000}, window), 0);
  EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].text;
  trials::TrialResultTable t;
  ASSERT_EQ(trials::ReadTrialResults(folder.path(), t), trials::kTrialRead);
  const std::vector<std::string> lines = test_support::ReadLines(folder.path() / "VXMRES.DAT");
  const std::vector<double> head = Items(lines[0]);
  const int n = static_cast<int>(head[0]);
  EXPECT_EQ(t.PointCount, n);
  EXPECT_EQ(t.BearingRows, head[1]);
  EXPECT_EQ(t.Method, head[5]);
  // The first case block: its number, then n point lines, then the slot lines.
  const int c = static_cast<int>(Items(lines[1])[0]);
  EXPECT_EQ(t.Cases[c].CaseNumber, c);
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(t.Cases[c].VariantCount, Items(lines[3 + n - 1])[2]);
    for (int s = 0; s < 6; ++s) {
      const std::vector<double> v = Items(lines[3 + n + 6 * i + s]);
      const trials::TrialSlotResult& r = t.Cases[c].Points[i][s];
      EXPECT_DOUBLE_EQ(r.Sliding, v[0]) << i << "," << s;
      EXPECT_DOUBLE_EQ(r.Overturning, v[2]) << i << "," << s;
      EXPECT_EQ(r.SlidingCode, v[4]) << i << "," << s;
      EXPECT_EQ(r.OverturningCode, v[5]) << i << "," << s;
    }
  }
  // Row 0 of the first case in the load table: values 17-20 are i, q, H and 2b'.
  const std::vector<std::string> hsk = test_support::ReadLines(folder.path() / "VXMHSK.DAT");
  for (std::size_t k = 2; k < hsk.size(); ++k) {
    const std::vector<double> v = Items(hsk[k]);
    if (v[0] != c || v[1] != 0) continue;
    EXPECT_DOUBLE_EQ(t.Cases[c].Eccentric[0].Q, v[17]);
    EXPECT_DOUBLE_EQ(t.Cases[c].Eccentric[0].H, v[18]);
    EXPECT_DOUBLE_EQ(t.Cases[c].Eccentric[0].B2, v[19]);
  }
}

}  // namespace
}  // namespace trials_test
