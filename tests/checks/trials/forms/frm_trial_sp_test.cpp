// FrmTrialSp driven through its controls: the model prepared at load and given back or
// kept when it closes, the study-point buttons, the grid's layout, "リセット", "結果表示",
// an unreadable snapshot; then the whole trial from the main window with the real ZEKCAL.
#include "checks_trials_forms/frm_trial_sp.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "checks_trials/trial_settings.h"
#include "geometry/block_points.h"
#include "geometry/outline.h"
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

// キャンセル, the close box (1) and Esc (2).
TEST_F(TrialDialog, CancelAndTheCloseBoxGiveTheModelBackByteForByte) {
  const std::string before = Bytes(*m);
  for (int close_box = 0; close_box < 3; ++close_box) {
    trials::FrmTrialSp& d = Open();
    ASSERT_NE(Bytes(*m), before) << "the load turns the rectangles into polygons";
    if (close_box == 2) {
      d.Show();
      QApplication::setActiveWindow(d.Widget());
      d.CmdEnd(0).SetFocus();
      QTest::keyClick(d.CmdEnd(0).Widget(), Qt::Key_Escape);
      EXPECT_FALSE(d.Loaded());
    } else if (close_box == 1) {
      EXPECT_TRUE(d.Unload(0));
    } else {
      d.CmdEnd(1).Press();
    }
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
  // The snapshot ends after its title: the job-name line 3 is missing.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "ReadFileError\r\n\r\n3 行目: ファイルが途中で終わっています。"});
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
  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{
                "寸法トライアル結果ファイルが見つかりません。\r\n計算を実行して下さい。"});
  EXPECT_TRUE(opened.empty());
  WriteBytes(folder / "wall_SPTrial.CSV", "x\r\n");
  d.CmdResult->Press();
  EXPECT_EQ(opened, std::vector<std::string>{(folder / "wall_SPTrial.CSV").string()});
}

// The trial's engine runs replace the results of the program folder as a run of the main
// window does: what the user typed into the summary is asked about first (No preselected;
// No runs and writes nothing), and on Yes every file of the last run goes before the first
// step, the summary's values, page and table with the results, so that nothing of that run
// is read with the trial's results afterwards.
TEST_F(TrialDialog, TheRunsAskAboutTheSummarysValuesAndClearTheLastRunFirst) {
  InstallFakeEngine("printf '0\\r\\n' > mode.flg\n");
  const char* const last_run[] = {"VXMMTM.DAT", "12MATOM.PDT",        "結果のまとめ.CSV",
                                  "VXMSBL.DAT", "検討点毎の結果.CSV", "01DOATSU.PDT"};
  trials::FrmTrialSp& d = Open();
  d.Session.Elements.Records[0].Kinds[0] = trials::kMemberDeform;
  d.Text1(0).SetText("0");
  for (const Answer a : {Answer::No, Answer::Yes}) {
    SCOPED_TRACE(a == Answer::Yes ? "yes" : "no");
    for (const char* name : last_run) WriteBytes(folder / name, "last run\r\n");
    boxes.Reset();
    boxes.Expect(a);
    if (a == Answer::Yes) boxes.Expect(Answer::OK);  // the step without results
    d.CmdTrial->Press();
    ASSERT_GE(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "「検討結果のまとめ」で入力した値（すべりの安全率、見出し）は、計算を行うと、前回の"
              "計算結果とともに削除されます。\r\n\r\n計算を続けますか？");
    EXPECT_EQ(boxes.Shown()[0].title, "寸法トライアル");
    EXPECT_EQ(boxes.Shown()[0].default_button, 1);
    EXPECT_EQ(Seen("listing"), a == Answer::Yes);
    EXPECT_EQ(fs::exists(folder / "wall_SPTrial.CSV"), a == Answer::Yes);
    for (const char* name : last_run) {
      if (a == Answer::No) {
        EXPECT_TRUE(fs::exists(folder / name)) << name;
      } else {
        EXPECT_FALSE(Listed(name)) << name << " was there for the first step";
      }
    }
  }
}

// The grid widens the dialog to its right: from where the narrow dialog stood it ran past
// the screen's right edge (the example's three cases from the middle of a 1280-pixel
// screen). The wide dialog moves left as far as that needs, to the screen's left edge at
// most, and the narrow one goes back where it stood.
TEST_F(TrialDialog, TheWideDialogStaysOnTheScreenAndGoesBackWhenItNarrows) {
  InstallFakeEngine();
  WriteBytes(folder / "engine_code", "1");  // the first step fails: its box comes while wide
  struct AtEachBox : plat::ScriptedMessageService {
    std::function<void()> seen;
    Answer Show(const std::string& text, plat::Buttons buttons, plat::Icon icon, int default_button,
                const std::string& title) override {
      if (seen) seen();
      return ScriptedMessageService::Show(text, buttons, icon, default_button, title);
    }
  } service;
  plat::ScopedMessageService scope(service);
  trials::FrmTrialSp& d = Open();
  d.Show();
  QWidget& w = *d.Widget();
  ASSERT_NE(w.screen(), nullptr);
  const QRect free = w.screen()->availableGeometry();
  w.move(free.left() + free.width() / 2, free.top() + 10);
  const QPoint narrow = w.pos();
  std::vector<QRect> wide;
  service.seen = [&] { wide.push_back(w.frameGeometry()); };
  d.Session.Elements.Records[0].Kinds[0] = trials::kMemberDeform;
  d.Text1(0).SetText("1");
  for (int k = 0; k < 3; ++k) service.Expect(Answer::OK);
  d.CmdTrial->Press();
  ASSERT_FALSE(wide.empty());
  for (const QRect& r : wide) {
    SCOPED_TRACE(testing::Message() << "screen " << free.left() << ".." << free.right() << ", dialog "
                                    << r.left() << ".." << r.right());
    EXPECT_GT(r.width() * 15, trials::kTrialDialogWidth);  // wide
    EXPECT_GE(r.left(), free.left());
    EXPECT_TRUE(r.right() <= free.right() || r.left() == free.left());
    EXPECT_LT(r.left(), narrow.x());  // it moved
  }
  EXPECT_EQ(d.Width(), trials::kTrialDialogWidth);
  EXPECT_EQ(w.pos(), narrow);
}

// As a user does it: a click into 試行回数 or ピッチ selects its text, so that what is
// typed replaces it; a second click places the caret.
TEST_F(TrialDialog, AClickIntoACountOrPitchBoxAndTypingReplacesItsText) {
  trials::FrmTrialSp& d = Open();
  d.Show();
  QApplication::setActiveWindow(d.Widget());
  d.CmdTrial->SetFocus();
  const struct {
    int box;
    const char* shown;
    const char* typed;
  } cases[] = {{0, "20", "5"}, {1, "0.1", "0.2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    auto* edit = static_cast<QLineEdit*>(d.Text1(c.box).Widget());
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    ASSERT_TRUE(d.Text1(c.box).HasFocus());
    EXPECT_EQ(edit->selectedText().toStdString(), c.shown);
    QTest::keyClicks(edit, c.typed);
    EXPECT_EQ(d.Text1(c.box).Text(), c.typed);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    EXPECT_FALSE(edit->hasSelectedText());  // the focus was there: the click places the caret
  }
}

TEST_F(TrialDialog, ThePitchBoxShowsTheSavedPitchAsItIs) {
  trials::TrialElementTable t;
  ASSERT_TRUE(trials::SaveTrialSettings({7, 0.05, 0}, t, *m));
  trials::FrmTrialSp& d = Open();
  EXPECT_EQ(d.Text1(0).Text(), "7");
  EXPECT_EQ(d.Text1(1).Text(), "0.05");
  EXPECT_EQ(d.Check1->Value(), 0);
}

// A click on the picture at a wall point, in twips through the view's mapping.
void Click(trials::FrmTrialSp& d, double X, double Y, int button = plat::qt::kLeftButton) {
  d.SptPic->MouseDown(button, 0, (X - d.TrialView.MinX) * d.TrialView.Scale,
                      (d.TrialView.MaxY - Y) * d.TrialView.Scale);
}

TEST_F(TrialDialog, MouseToolsChooseTheStudyPointsElements) {
  // Slot 0 the caisson, slot 1 the rectangle (a polygon once loaded); a vertical
  // wave-absorbing block is added in slot 7 far to the right.
  model::BlockRecord& wave = m->Blocks[7];
  wave.TypeCode = model::kBlockWave;
  wave.WaveBlock.ReferenceX = 60;
  wave.WaveBlock.ReferenceY = m->Blocks[0].Caisson.ReferenceY;
  wave.WaveBlock.Width = 2;
  wave.WaveBlock.Height = 3;
  wave.WaveBlock.CentroidX = 61;  // the block's dialog stores its centroid, the label point
  wave.WaveBlock.CentroidY = wave.WaveBlock.ReferenceY + 1.5;
  geometry::BuildBlockOutline(*m, 7);
  geometry::SetBlockLabelPoint(*m, 7);
  trials::FrmTrialSp& d = Open();
  d.Show();
  const trials::TrialElementRecord& r = d.Session.Elements.Records[0];
  const auto& caisson = m->Blocks[0].Caisson;
  const auto& poly = m->Blocks[1].Polygon;
  ASSERT_EQ(m->Blocks[1].TypeCode, model::kBlockPolygon);

  // Mode 10: any click picks the nearest label point; the caisson toggles deformation.
  d.Option1(0).Press();
  EXPECT_EQ(d.Session.MouseMode, trials::kMouseDeformBlock);
  EXPECT_EQ(d.Lbl_Msg->Caption(),
            "[変形] 構成点移動または部材変形させるブロックを選択して下さい。(マウス右：設定終了)");
  Click(d, caisson.LabelX + 3, caisson.LabelY + 2);
  EXPECT_EQ(r.Kinds[0], trials::kMemberDeform);
  Click(d, caisson.LabelX, caisson.LabelY);
  EXPECT_EQ(r.Kinds[0], trials::kNoElement);
  // The wave-absorbing block cannot be deformed.
  boxes.Expect(Answer::OK);
  Click(d, wave.WaveBlock.LabelX + 0.1, wave.WaveBlock.LabelY);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"直立消波ブロックは変形の対象外となります。"});
  EXPECT_EQ(r.Kinds[7], trials::kNoElement);

  // A polygon: vertex choosing; a vertex clicked twice is chosen, then released.
  Click(d, poly.LabelX, poly.LabelY);
  EXPECT_EQ(d.Session.MouseMode, trials::kMouseDeformVertices);
  EXPECT_EQ(d.Session.EditBlock, 1);
  EXPECT_EQ(r.Kinds[1], trials::kVertexMove);
  const double vx = poly.ReferenceX + poly.PointXs[2], vy = poly.ReferenceY + poly.PointYs[2];
  Click(d, vx + 0.2, vy - 0.2);
  EXPECT_EQ(r.VertexFlags[1][2], 1);
  Click(d, vx, vy);
  EXPECT_EQ(r.VertexFlags[1][2], 0);
  Click(d, vx + 0.6, vy);  // beyond 0.5 m: nothing
  EXPECT_EQ(r.VertexFlags[1], (std::array<int16_t, 121>{}));
  // Leaving mode 11 with no vertex chosen removes the element.
  Click(d, 0, 0, plat::qt::kRightButton);
  EXPECT_EQ(d.Session.MouseMode, trials::kMouseDeformBlock);
  EXPECT_EQ(d.Session.EditBlock, -1);
  EXPECT_EQ(r.Kinds[1], trials::kNoElement);
  // Right click in mode 10 releases its button.
  Click(d, 0, 0, plat::qt::kRightButton);
  EXPECT_EQ(d.Session.MouseMode, trials::kMouseNone);
  EXPECT_FALSE(d.Option1(0).Value());
  EXPECT_EQ(d.Lbl_Msg->Caption(), "");

  // Mode 20 picks only within 0.5 m; mode 30 toggles a check point's action points.
  d.Option1(1).Press();
  Click(d, caisson.LabelX + 0.6, caisson.LabelY);
  EXPECT_EQ(r.Kinds[0], trials::kNoElement);
  Click(d, caisson.LabelX + 0.3, caisson.LabelY + 0.3);
  EXPECT_EQ(r.Kinds[0], trials::kBlockMove);
  d.Option1(2).Press();
  const auto& point = m->CheckPoints[1];
  Click(d, point.X + 5, point.Y);
  EXPECT_EQ(r.EarthPressureFlags[1], 1);

  // Two blocks equally near: the higher slot wins.
  m->Blocks[1].Polygon.LabelX = caisson.LabelX - 1;
  m->Blocks[1].Polygon.LabelY = caisson.LabelY;
  d.Option1(1).Press();
  Click(d, caisson.LabelX - 0.5, caisson.LabelY);
  EXPECT_EQ(r.Kinds[1], trials::kBlockMove);
  EXPECT_EQ(r.Kinds[0], trials::kBlockMove);  // untouched
}

TEST_F(TrialDialog, ZoomFitAndScrollMoveOnlyTheWindow) {
  trials::FrmTrialSp& d = Open();
  d.Show();
  geometry::FigureView& v = d.TrialView;
  const geometry::FigureView fitted = v;
  d.Option2(0).Press();
  EXPECT_EQ(d.Session.MouseMode, trials::kMouseZoomIn);
  EXPECT_EQ(d.Lbl_Msg->Caption(),
            "[拡大] 拡大する位置を左クリックして下さい。(マウス右：拡大終了)");
  v.Scale = 10000;  // the largest scale stays
  const double X = 12.5, Y = -3.0;
  Click(d, X, Y);
  EXPECT_EQ(v.Scale, 10000);
  // The clicked point lands at the middle of the working width.
  EXPECT_NEAR((X - v.MinX) * v.Scale, v.PictureWidth / 2.0, 1e-6);
  EXPECT_NEAR((v.MaxY - Y) * v.Scale, v.PictureHeight / 2.0, 1e-6);
  d.Option2(2).Press();  // fit: the window as at load, the mode kept
  EXPECT_DOUBLE_EQ(v.Scale, fitted.Scale);
  EXPECT_DOUBLE_EQ(v.MinX, fitted.MinX);
  EXPECT_EQ(d.HScrl->Value(), 0);
  EXPECT_FALSE(d.Option2(2).Value());
  EXPECT_EQ(d.Session.MouseMode, trials::kMouseZoomIn);
  Click(d, X, Y, plat::qt::kRightButton);
  EXPECT_EQ(d.Session.MouseMode, trials::kMouseNone);
  EXPECT_FALSE(d.Option2(0).Value());
  // One notch and back returns the window.
  d.HScrl->SetValue(1);
  EXPECT_NEAR(v.MinX, fitted.MinX + 200 / v.Scale, 1e-9);
  d.HScrl->SetValue(0);
  EXPECT_NEAR(v.MinX, fitted.MinX, 1e-9);
  d.VScrl->SetValue(1);
  EXPECT_NEAR(v.MaxY, fitted.MaxY - 200 / v.Scale, 1e-9);
  d.VScrl->SetValue(0);
  EXPECT_NEAR(v.MaxY, fitted.MaxY, 1e-9);
}

TEST_F(TrialDialog, PicturesOfTheElementsAndOfAZoomForReview) {
  trials::FrmTrialSp& d = Open();
  d.Show();
  const auto& poly = m->Blocks[1].Polygon;
  d.Option1(0).Press();
  Click(d, m->Blocks[0].Caisson.LabelX, m->Blocks[0].Caisson.LabelY);  // deform the caisson
  Click(d, poly.LabelX, poly.LabelY);                                  // the polygon's vertices
  Click(d, poly.ReferenceX + poly.PointXs[2], poly.ReferenceY + poly.PointYs[2]);
  Click(d, 0, 0, plat::qt::kRightButton);
  d.Option1(2).Press();
  Click(d, m->CheckPoints[0].X, m->CheckPoints[0].Y);
  SaveShot(d.Widget(), "frm_trial_sp_elements.png");
  d.Option2(0).Press();
  Click(d, m->Blocks[0].Caisson.LabelX, m->Blocks[0].Caisson.LabelY);
  Click(d, m->Blocks[0].Caisson.LabelX, m->Blocks[0].Caisson.LabelY);
  SaveShot(d.Widget(), "frm_trial_sp_zoomed.png");
  const trials::TrialElementRecord& r = d.Session.Elements.Records[0];
  EXPECT_EQ(r.Kinds[0], trials::kMemberDeform);
  EXPECT_EQ(r.VertexFlags[1][2], 1);
  EXPECT_EQ(r.EarthPressureFlags[0], 1);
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
  // The superstructure (slot 1) and every check point's earth-pressure points go with the
  // caisson's back, so that no step leaves them off the blocks.
  table.Records[last].Kinds[1] = trials::kBlockMove;
  table.Records[last].EarthPressureFlags.fill(1);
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
      // At every turn of the wait loop: a fast engine may end its step within 100 ms.
      watcher.start(0);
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

  const std::vector<std::string> csv =
      test_support::ReadLines(folder.path() / "caisson_SPTrial.CSV");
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
    const double clear =
        std::round((B - 2 * before.WidthDims[2] - 2 * before.WidthDims[3]) * 10) / 10;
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
    EXPECT_NEAR(m.CheckPoints[last].ActionPointXs[j], point_before.ActionPointXs[j] + 1.0, 1e-9)
        << j;
  }
  main->close_sw = 0;
}

// Opened and closed at once: with キャンセル the main window is as it was (its page's
// figure, zoom and marks); with 適用 the current page is shown again for the changed wall.
TEST_F(TrialFromMainWindow, CancelGivesTheMainWindowBackAsItWas) {
  main = std::make_unique<mainwindow::Form1>(folder.path());
  main->Show();
  main->Model() = *test_support::LoadExampleModel();
  main->Model().ProgramFolder = folder.path().string();
  main->ShowAllPages();
  trials::RegisterDimensionTrialWindow();
  auto close_with = [](const char* button) {
    QTimer::singleShot(0, [button] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->findChild<QPushButton*>("CmdTrial"))
          w->findChild<QPushButton*>(button)->click();
    });
  };
  struct Seen {
    QImage figure;
    int modes[4];
    int block, point;
  };
  auto seen = [&] {
    QApplication::processEvents();
    main->pic_gm_Paint();
    return Seen{main->pic_gm->Widget()->grab().toImage(),
                {main->ed_mode, main->kt_mode, main->sn_mode, main->TK_mode},
                main->View().CurrentBlock,
                main->View().CurrentCheckPoint};
  };
  for (int page : {4, 6, 7}) {
    SCOPED_TRACE(page);
    main->SelectPage(page);
    geometry::ZoomFigure(main->View(), 3000, 2250, true);
    // As every command that stores the pages leaves it (the block and dimension-line
    // modes end).
    main->CommitInputPages(-1);
    const Seen before = seen();
    close_with("CmdEnd(1)");
    mainwindow::StartDimensionTrial(*main);
    const Seen after = seen();
    EXPECT_EQ(main->tab_no, page);
    EXPECT_TRUE(after.figure == before.figure);
    EXPECT_EQ(std::vector<int>(after.modes, after.modes + 4), std::vector<int>(before.modes, before.modes + 4));
    EXPECT_EQ(after.block, before.block);
    EXPECT_EQ(after.point, before.point);
  }
  // 適用 on the block page: the block page's modes, not the check-point page's marks.
  main->SelectPage(4);
  close_with("CmdEnd(0)");
  mainwindow::StartDimensionTrial(*main);
  EXPECT_EQ(main->tab_no, 4);
  EXPECT_EQ(main->ed_mode, 0);
  EXPECT_EQ(main->kt_mode, -1);
  EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{});
  main->close_sw = 0;
}

}  // namespace
}  // namespace trials_test

namespace trials_test {
namespace {

// The caisson chosen with the mouse and the trial run with the real ZEKCAL.
TEST(TrialByMouse, TheCaissonPickedInTheDeformModeGrowsAndTheSettingsKeepIt) {
  ASSERT_TRUE(plat::qt::EnsureApplication());
  geometry::RegisterGeometryWithModel();
  test_support::ProgramFolderCopy folder("qw_trials_mouse");
  if (!fs::exists(folder.path() / "ZEKCAL")) GTEST_SKIP() << "ZEKCAL is not built";
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  auto m = test_support::LoadExampleModel();
  m->ProgramFolder = folder.path().string();
  mainwindow::SetDataFileName(*m, (folder.path() / "caisson.TJ3").string());
  ASSERT_TRUE(model::WriteDataFile(*m, "STR", 1));
  const double width = m->Blocks[0].Caisson.WidthDims[0];
  {
    trials::FrmTrialSp d(*m, folder.path());
    d.Load();
    d.Show();
    d.Option1(0).Press();
    Click(d, m->Blocks[0].Caisson.LabelX + 0.4, m->Blocks[0].Caisson.LabelY - 0.3);
    ASSERT_EQ(d.Session.Elements.Records[0].Kinds[0], trials::kMemberDeform);
    // The superstructure moves with the caisson's back: a's earth-pressure points, which
    // move with a, stay on its corners.
    d.Option1(1).Press();
    Click(d, m->Blocks[1].Polygon.LabelX + 0.3, m->Blocks[1].Polygon.LabelY);
    ASSERT_EQ(d.Session.Elements.Records[0].Kinds[1], trials::kBlockMove);
    d.Text1(0).SetText("2");
    d.Text1(1).SetText("0.5");
    d.Check1->SetValue(0);
    boxes.Expect(Answer::OK);
    d.CmdTrial->Press();
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"トライアル終了"});
    d.CmdEnd(0).Press();
  }
  EXPECT_DOUBLE_EQ(m->Blocks[0].Caisson.WidthDims[0], width + 1.0);
  const std::vector<std::string> spt = test_support::ReadLines(folder.path() / "caisson.SPT");
  ASSERT_GE(spt.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(spt.begin(), spt.begin() + 8),
            (std::vector<std::string>{"2", "0.5", "0", std::to_string(m->CheckPointCount), "0", "2",
                                      "0,2", "1,1"}));
}

// The trial on the example as a user sets it, with the real ZEKCAL: study point a, and in
// the last case b too, widen the caisson (判定 off, 試行回数 2, ピッチ 0.1). Widened alone,
// the caisson takes a's top earth-pressure point (11.0, +3.0), which moves with a, off the
// superstructure (block B) at a's second step: the box says to move block B too. Done so,
// a's three steps run to トライアル終了; with b widening too, b's first is stopped, its
// points left at 11.0 inside the caisson, and [土圧作用点] is the advice. No stopped step
// has a row.
TEST(TrialOnTheExample, AStepWhoseEarthPressurePointsTheBlocksHaveLeftIsNotRun) {
  ASSERT_TRUE(plat::qt::EnsureApplication());
  geometry::RegisterGeometryWithModel();
  test_support::ProgramFolderCopy folder("qw_trials_left");
  if (!fs::exists(folder.path() / "ZEKCAL")) GTEST_SKIP() << "ZEKCAL is not built";
  // Whether the grid stood beside the picture when each box came.
  struct GridAtEachBox : plat::ScriptedMessageService {
    std::function<bool()> grid_shown;
    std::vector<bool> seen;
    Answer Show(const std::string& text, plat::Buttons buttons, plat::Icon icon, int default_button,
                const std::string& title) override {
      seen.push_back(grid_shown && grid_shown());
      return ScriptedMessageService::Show(text, buttons, icon, default_button, title);
    }
  } boxes;
  plat::ScopedMessageService scope(boxes);
  const std::string head = "以下の土圧作用点がブロック構成点からずれています。\r\n\r\n";
  struct Case {
    bool superstructure;  // a's record moves block B too
    bool b_widens;
    std::size_t rows;
    std::string box;
  };
  const Case cases[] = {
      {false, false, 1,
       head + "   検討 a点   No.1( +11.100,  +3.000)\r\n\r\n\r\n" +
           "検討点 a の 2 回目の計算を行わずにトライアルを中止します。\r\n"
           "検討点 a の土圧作用点は、検討点 a のトライアルで常に移動します。\r\n"
           "[ブロック移動] で、作用点のあったブロックB も移動させて下さい。\r\n" +
           trials::kWallGivenBack},
      {true, false, 3, "トライアル終了"},
      {true, true, 3,
       head + "   検討 b点   No.1( +11.000,  +3.000)\r\n   検討 b点   No.2( +11.000, -12.000)\r\n" +
           "\r\n\r\n検討点 b の 1 回目の計算を行わずにトライアルを中止します。\r\n"
           "[土圧作用点] で移動させる土圧作用点を設定して下さい。\r\n" +
           trials::kWallGivenBack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.superstructure) + std::to_string(c.b_widens));
    auto m = test_support::LoadExampleModel();
    m->ProgramFolder = folder.path().string();
    mainwindow::SetDataFileName(*m, (folder.path() / "caisson.TJ3").string());
    ASSERT_TRUE(model::WriteDataFile(*m, "STR", 1));
    ASSERT_EQ(m->CheckPointCount, 2);
    boxes.Reset();
    boxes.seen.clear();
    trials::FrmTrialSp d(*m, folder.path());
    d.Load();
    d.Show();
    boxes.grid_shown = [&d] {
      return d.GridA->Widget()->isVisible() && d.Width() > trials::kTrialDialogWidth;
    };
    d.Session.Elements.Records[0].Kinds[0] = trials::kMemberDeform;
    if (c.b_widens) d.Session.Elements.Records[1].Kinds[0] = trials::kMemberDeform;
    if (c.superstructure) d.Session.Elements.Records[0].Kinds[1] = trials::kBlockMove;
    d.Text1(0).SetText("2");
    d.Text1(1).SetText("0.1");
    d.Check1->SetValue(0);
    boxes.Expect(Answer::OK);
    d.CmdTrial->Press();
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.box});
    EXPECT_EQ(boxes.seen, std::vector<bool>{true}) << "the box came after the grid was hidden";
    EXPECT_FALSE(d.GridA->Widget()->isVisible());
    boxes.grid_shown = nullptr;
    const std::vector<std::string> csv =
        test_support::ReadLines(folder.path() / "caisson_SPTrial.CSV");
    ASSERT_EQ(csv.size(), 2 + c.rows);
    for (std::size_t h = 0; h < c.rows; ++h)
      EXPECT_EQ(csv[2 + h].rfind("\"a\"," + std::to_string(h) + ",", 0), 0u) << csv[2 + h];
    d.CmdEnd(1).Press();
  }
}

// The stop box's advice followed in the same dialog, as a user does: the stopped trial has
// given back the wall the dialog opened with (the data set's caisson of 10.0 m, a's
// earth-pressure points on the blocks), so the next トライアル asks nothing about points off
// the blocks and its first row is the data set's width, not the 10.1 of the step that was
// stopped. A close afterwards gives the data set back byte for byte.
TEST(TrialOnTheExample, AStoppedTrialGivesBackTheWallAndTheNextStartsFromTheDataSet) {
  ASSERT_TRUE(plat::qt::EnsureApplication());
  geometry::RegisterGeometryWithModel();
  test_support::ProgramFolderCopy folder("qw_trials_again");
  if (!fs::exists(folder.path() / "ZEKCAL")) GTEST_SKIP() << "ZEKCAL is not built";
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  auto m = test_support::LoadExampleModel();
  m->ProgramFolder = folder.path().string();
  mainwindow::SetDataFileName(*m, (folder.path() / "caisson.TJ3").string());
  ASSERT_TRUE(model::WriteDataFile(*m, "STR", 1));
  const std::string data_set = Bytes(*m);
  ASSERT_NEAR(m->Blocks[0].Caisson.WidthDims[0], 10.0, 1e-9);
  trials::FrmTrialSp d(*m, folder.path());
  d.Load();
  d.Show();
  const std::string opened = Bytes(*m);  // the rectangles as polygons, as the dialog made them
  d.Session.Elements.Records[0].Kinds[0] = trials::kMemberDeform;
  d.Text1(0).SetText("2");
  d.Text1(1).SetText("0.1");
  d.Check1->SetValue(0);
  boxes.Expect(Answer::OK);
  d.CmdTrial->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(
      boxes.Shown()[0].text.find("[ブロック移動] で、作用点のあったブロックB も移動させて下さい。"),
      std::string::npos);
  EXPECT_EQ(Bytes(*m), opened) << "the stopped trial's wall was kept";

  // As the box says: block B moves with a.
  d.Session.Elements.Records[0].Kinds[1] = trials::kBlockMove;
  boxes.Reset();
  boxes.Expect(Answer::OK);
  d.CmdTrial->Press();
  EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"トライアル終了"});
  const std::vector<std::string> csv =
      test_support::ReadLines(folder.path() / "caisson_SPTrial.CSV");
  ASSERT_EQ(csv.size(), 5u);
  const char* const widths[3] = {",10,", ",10.1,", ",10.2,"};
  for (int h = 0; h < 3; ++h) {
    EXPECT_EQ(csv[2 + h].rfind("\"a\"," + std::to_string(h) + ",", 0), 0u) << csv[2 + h];
    EXPECT_NE(csv[2 + h].find(widths[h]), std::string::npos) << csv[2 + h];
  }
  EXPECT_NEAR(m->Blocks[0].Caisson.WidthDims[0], 10.2, 1e-9);
  d.CmdEnd(1).Press();
  EXPECT_EQ(Bytes(*m), data_set);
}

}  // namespace
}  // namespace trials_test
