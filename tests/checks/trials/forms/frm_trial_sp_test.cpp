// FrmTrialSp driven through its controls: the model prepared at load and given back or
// kept when it closes, the study-point buttons, the grid's layout, "リセット", "結果表示",
// an unreadable snapshot; then the whole trial from the main window with the real ZEKCAL.
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "checks_trials/trial_settings.h"
#include "checks_trials_forms/frm_trial_sp.h"
#include "mainwindow/form1.h"
#include "mainwindow/help.h"
#include "mainwindow/runs.h"
#include "test_support/example_run.h"
#include "trial_fixture.h"

namespace trials_test {
namespace {

using plat::Answer;

// The model's bytes in the data-file layout.
std::string Bytes(model::DesignModel& m) {
  EXPECT_TRUE(model::WriteDataFile(m, "EDT", 1));
  return ReadBytes(fs::path(m.ProgramFolder) / "VXMJKN.EDT");
}

class TrialDialog : public TrialFolder {
 protected:
  void SetUp() override {
    TrialFolder::SetUp();
    m = test_support::LoadExampleModel();
    m->ProgramFolder = folder.string();
    mainwindow::SetDataFileName(*m, (folder / "wall.TJ3").string());
    ASSERT_TRUE(model::WriteDataFile(*m, "STR", 1));  // as the main window does
  }
  void TearDown() override {
    dialog.reset();
    mainwindow::SetShellOpener(nullptr);
    TrialFolder::TearDown();
  }
  trials::FrmTrialSp& Open() {
    dialog = std::make_unique<trials::FrmTrialSp>(*m, folder);
    dialog->Load();
    return *dialog;
  }
  int RectangleSlot() const {
    for (int s = 0; s < 20; ++s)
      if (m->Blocks[s].TypeCode == model::kBlockRectangle) return s;
    return -1;
  }
  std::unique_ptr<trials::FrmTrialSp> dialog;
};

TEST_F(TrialDialog, ApplyAtOnceKeepsTheRectanglesAsFourVertexPolygonsInPlace) {
  const int r = RectangleSlot();
  ASSERT_GE(r, 0) << "the example has a rectangular block";
  const model::PolygonPart before = m->Blocks[r].Polygon;
  trials::FrmTrialSp& d = Open();
  EXPECT_EQ(d.Width(), trials::kTrialDialogWidth);
  d.CmdEnd(0).Press();
  const model::PolygonPart& p = m->Blocks[r].Polygon;
  EXPECT_EQ(m->Blocks[r].TypeCode, model::kBlockPolygon);
  EXPECT_EQ(p.PointCount, 4);
  for (int j = 0; j < 4; ++j) {
    EXPECT_DOUBLE_EQ(p.PointXs[j] + p.ReferenceX, before.PointXs[10 + j]) << j;
    EXPECT_DOUBLE_EQ(p.PointYs[j] + p.ReferenceY, before.PointYs[10 + j]) << j;
  }
  EXPECT_DOUBLE_EQ(p.ReferenceX, before.ReferenceX);
  // The settings are saved at every unload.
  EXPECT_TRUE(fs::exists(folder / "wall.SPT"));
}

TEST_F(TrialDialog, CancelAndTheCloseBoxGiveTheModelBackByteForByte) {
  const std::string before = Bytes(*m);
  for (int close_box = 0; close_box < 2; ++close_box) {
    trials::FrmTrialSp& d = Open();
    ASSERT_NE(Bytes(*m), before) << "the load turns the rectangles into polygons";
    if (close_box == 1)
      EXPECT_TRUE(d.Unload(0));
    else
      d.CmdEnd(1).Press();
    EXPECT_EQ(Bytes(*m), before) << close_box;
    EXPECT_EQ(m->Blocks[RectangleSlot()].TypeCode, model::kBlockRectangle) << close_box;
    EXPECT_TRUE(fs::exists(folder / "wall.SPT")) << close_box;
  }
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(TrialDialog, AnUnreadableSnapshotGivesBackTheModelAsTheDialogFoundIt) {
  const std::string before = Bytes(*m);
  trials::FrmTrialSp& d = Open();
  WriteBytes(folder / "VXMJKN.STR", "6008\r\nbroken\r\n");
  boxes.Expect(Answer::OK);
  d.CmdEnd(1).Press();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"ReadFileError"});
  EXPECT_EQ(Bytes(*m), before);

  fs::remove(folder / "VXMJKN.STR");
  boxes.Reset();
  boxes.Expect(Answer::OK);
  Open().Unload(0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "VXMJKN.STR を読み込めませんでした。\r\n寸法トライアルを開く前のデータに戻します。");
  EXPECT_EQ(Bytes(*m), before);
}

TEST_F(TrialDialog, StudyPointButtonsWrapAndTheGridShowsOnlyWhatTheModelHas) {
  m->CheckPointCount = 3;
  trials::FrmTrialSp& d = Open();
  EXPECT_EQ(d.Label1(1).Caption(), "1");
  d.CmnKntDsp(0).Press();
  EXPECT_EQ(d.Label1(1).Caption(), "3");
  EXPECT_EQ(d.Session.StudyPoint, 2);
  d.CmnKntDsp(1).Press();
  EXPECT_EQ(d.Label1(1).Caption(), "1");
  d.Unload();

  m->CheckPointCount = 2;
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) m->CaseSelection[t][s] = t == 0 && s < 2 ? 1 : 0;
  trials::FrmTrialSp& e = Open();
  plat::qt::FlexGrid& g = *e.GridA;
  EXPECT_EQ(g.Rows(), 32);
  EXPECT_EQ(g.Cols(), 18);
  EXPECT_EQ(g.CellText(2, 0), "検討点a");
  EXPECT_EQ(g.CellText(3, 1), "転倒");
  EXPECT_EQ(g.CellText(5, 0), "検討点b");
  EXPECT_GT(g.RowHeight(5), 0);
  EXPECT_EQ(g.RowHeight(6), 0);
  EXPECT_EQ(g.RowHeight(31), 0);
  EXPECT_EQ(g.CellText(1, 3), "地震時");
  EXPECT_EQ(g.CellText(0, 2), m->TideLevelNames[0]);
  EXPECT_GT(g.ColWidth(3), 0);
  EXPECT_EQ(g.ColWidth(4), 0);  // case 2 is off
  EXPECT_EQ(g.CellText(1, 4), "");
  EXPECT_EQ(g.ColWidth(1), 510);
}

TEST_F(TrialDialog, ResetAsksAndClearsTheStudyPointOnly) {
  trials::FrmTrialSp& d = Open();
  trials::TrialElementRecord& r = d.Session.Elements.Records[0];
  r.Kinds[0] = trials::kBlockMove;
  r.EarthPressureFlags[0] = 1;
  d.Session.Elements.Records[1].Kinds[0] = trials::kMemberDeform;
  boxes.Expect(Answer::Cancel);
  d.CmdEleClear->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "現在表示中の検討点の設定要素を初期化しますか？");
  EXPECT_EQ(boxes.Shown()[0].title, "リセット");
  EXPECT_EQ(r.Kinds[0], trials::kBlockMove);
  boxes.Expect(Answer::OK);
  d.CmdEleClear->Press();
  EXPECT_EQ(r, trials::TrialElementRecord{});
  EXPECT_EQ(d.Session.Elements.Records[1].Kinds[0], trials::kMemberDeform);
}

TEST_F(TrialDialog, ResultButtonOpensTheTableOrSaysThereIsNone) {
  std::vector<std::string> opened;
  mainwindow::SetShellOpener([&](std::string_view t) {
    opened.emplace_back(t);
    return true;
  });
  trials::FrmTrialSp& d = Open();
  boxes.Expect(Answer::OK);
  d.CmdResult->Press();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "寸法トライアル結果ファイルが見つかりません。\r\n計算を実行して下さい。"});
  EXPECT_TRUE(opened.empty());
  WriteBytes(folder / "wall_SPTrial.CSV", "x\r\n");
  d.CmdResult->Press();
  EXPECT_EQ(opened, std::vector<std::string>{(folder / "wall_SPTrial.CSV").string()});
}

TEST_F(TrialDialog, ThePitchBoxShowsTheSavedPitchAsItIs) {
  trials::TrialElementTable t;
  ASSERT_TRUE(trials::SaveTrialSettings({7, 0.05, 0}, t, *m));
  trials::FrmTrialSp& d = Open();
  EXPECT_EQ(d.Text1(0).Text(), "7");
  EXPECT_EQ(d.Text1(1).Text(), "0.05");
  EXPECT_EQ(d.Check1->Value(), 0);
}

// The whole trial from the main window, with the real ZEKCAL on the example: the caisson
// is a member deformation of the last check point, from the settings file; two trials of
// 0.5 m, judging off.
class TrialFromMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    geometry::RegisterGeometryWithModel();
    plat::SetMessageService(&boxes);
    plat::qt::SetSettingsFolder(folder.path() / "config");
  }
  void TearDown() override {
    main.reset();
    mainwindow::RunWindows() = {};
    plat::SetMessageService(nullptr);
    plat::qt::SetSettingsFolder({});
    std::error_code ec;
    fs::current_path("/", ec);
  }
  test_support::ProgramFolderCopy folder{"qw_trials_sp"};
  plat::ScriptedMessageService boxes;
  std::unique_ptr<mainwindow::Form1> main;
};

TEST_F(TrialFromMainWindow, TheCaissonGrowsByThePitchAndApplyKeepsIt) {
  if (!fs::exists(folder.path() / "ZEKCAL")) GTEST_SKIP() << "ZEKCAL is not built";
  main = std::make_unique<mainwindow::Form1>(folder.path());
  main->Show();
  main->Model() = *test_support::LoadExampleModel();
  model::DesignModel& m = main->Model();
  m.ProgramFolder = folder.path().string();
  mainwindow::SetDataFileName(m, (folder.path() / "caisson.TJ3").string());
  ASSERT_EQ(m.Blocks[0].TypeCode, model::kBlockCaisson);
  const int last = m.CheckPointCount - 1;
  trials::TrialElementTable table;
  trials::ClearTrialElements(table);
  table.Records[last].Kinds[0] = trials::kMemberDeform;
  ASSERT_TRUE(trials::SaveTrialSettings({2, 0.5, 0}, table, m));
  const model::CaissonPart before = m.Blocks[0].Caisson;
  const model::CheckPoint point_before = m.CheckPoints[last];
  trials::RegisterDimensionTrialWindow();

  bool shown = false, shot = false;
  QTimer watcher;
  QWidget* dialog = nullptr;
  // While the last step runs, the grid shows the judgement of trial 1: the widened dialog
  // is saved then.
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (!dialog || shot || dialog->width() * 15 <= trials::kTrialDialogWidth) return;
    auto* grid = dialog->findChild<QTableWidget*>("GridA");
    if (!grid || !grid->item(0, 0) || grid->item(0, 0)->text() != "試行回数 1回") return;
    SaveShot(dialog, "frm_trial_sp_running.png");
    shot = true;
  });
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* trial = w->findChild<QPushButton*>("CmdTrial");
      if (!w->isVisible() || !trial) continue;
      shown = true;
      dialog = w;
      watcher.start(100);
      boxes.Expect(Answer::OK);  // トライアル終了
      trial->click();
      watcher.stop();
      w->findChild<QPushButton*>("CmdEnd(0)")->click();
    }
  });
  mainwindow::StartDimensionTrial(*main);
  ASSERT_TRUE(shown);
  EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"トライアル終了"});
  EXPECT_TRUE(shot);

  const std::vector<std::string> csv = test_support::ReadLines(folder.path() / "caisson_SPTrial.CSV");
  ASSERT_EQ(csv.size(), 5u);
  const std::string letter(1, static_cast<char>('a' + last));
  const char* const widths[3] = {"10", "10.5", "11"};
  for (int h = 0; h < 3; ++h) {
    std::vector<std::string> items;
    std::istringstream in(csv[2 + h]);
    for (std::string item; std::getline(in, item, ',');) items.push_back(item);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0], "\"" + letter + "\"") << csv[2 + h];
    EXPECT_EQ(items[1], std::to_string(h)) << csv[2 + h];
    // The engine's sliding factor of the study point in the first case: 3.547 at 10 m and
    // 3.730 at 11 m, as a run of the 11 m copy gives.
    if (h != 1) {
      EXPECT_EQ(items[2], h == 0 ? "3.547" : "3.73") << csv[2 + h];
    }
    // The caisson's three rooms and its width as that run computed them; the rooms add up
    // to the clear width B - 2 x side wall - 2 x partition, in whole 0.1 m.
    std::size_t k = 3;
    while (k < items.size() && items[k] != widths[h]) ++k;
    ASSERT_LT(k, items.size()) << csv[2 + h];
    const double B = std::atof(widths[h]);
    const double clear = std::round((B - 2 * before.WidthDims[2] - 2 * before.WidthDims[3]) * 10) / 10;
    EXPECT_NEAR(std::atof(items[k - 3].c_str()) + std::atof(items[k - 2].c_str()) +
                    std::atof(items[k - 1].c_str()),
                clear, 1e-9)
        << csv[2 + h];
  }
  // Applied: two steps of 0.5 m, the rooms spread again, the action points moved along.
  const model::CaissonPart& c = m.Blocks[0].Caisson;
  EXPECT_DOUBLE_EQ(c.WidthDims[0], before.WidthDims[0] + 1.0);
  ASSERT_EQ(c.CellsAcross, 3);
  EXPECT_NEAR(c.CellWidths[0], 3.2, 1e-9);
  EXPECT_NEAR(c.CellWidths[1], 3.1, 1e-9);
  EXPECT_NEAR(c.CellWidths[2], 3.2, 1e-9);
  for (int j = 0; j < point_before.ActionPointCount; ++j) {
    if (point_before.ActionPointXs[j] == 9999) continue;
    EXPECT_NEAR(m.CheckPoints[last].ActionPointXs[j], point_before.ActionPointXs[j] + 1.0, 1e-9) << j;
  }
  main->close_sw = 0;
}

}  // namespace
}  // namespace trials_test
