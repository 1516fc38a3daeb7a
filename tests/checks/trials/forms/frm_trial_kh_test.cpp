// FrmTrialKh driven through its controls, and the menu's seismic-coefficient trial with the
// real ZEKCAL.
#include "checks_trials_forms/frm_trial_kh.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "geometry/outline.h"
#include "mainwindow/form1.h"
#include "mainwindow/runs.h"
#include "test_support/example_run.h"
#include "trial_fixture.h"

namespace trials_test {
namespace {

using plat::Answer;

// Builds on the model `m`, the `folder` and the scripted message `boxes` that come from
// TrialFolder. The fixture owns one dialog at a time, so the tests reach it by reference and may
// leave it hidden after a run or cancel.
class SeismicTrialDialog : public TrialFolder {
 protected:
  // Loads the dialog without showing it. Each call replaces the previous dialog, so a reference
  // from an earlier Open() dangles afterwards.
  trials::FrmTrialKh& Open() {
    dialog = std::make_unique<trials::FrmTrialKh>(*m, folder);
    dialog->Load();
    return *dialog;
  }
  // Typing into box i and leaving it.
  void Type(int i, const std::string& text) {
    dialog->Text1(i).SetText(text);
    // LostFocus is called directly because the dialog may not be shown, and setting the text alone
    // does not bring in the three-decimal format.
    dialog->Text1(i).LostFocus();
  }
  std::unique_ptr<trials::FrmTrialKh> dialog;
};

TEST_F(SeismicTrialDialog, ShowsTheRangeAndFormatsWhatIsTyped) {
  trials::FrmTrialKh& d = Open();
  EXPECT_EQ(d.Caption(), "震度トライアル");
  // A fixed dialog of the stated outer size: no minimise or maximise button.
  EXPECT_EQ(d.GetBorderStyle(), plat::qt::BorderStyle::FixedDialog);
  EXPECT_FALSE(d.Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(d.Width(), 4905);
  EXPECT_EQ(d.Text1(0).Text(), "0.010");
  EXPECT_EQ(d.Text1(1).Text(), "0.250");
  EXPECT_EQ(d.Text1(2).Text(), "0.010");
  EXPECT_EQ(d.Command1(0).Caption(), "実    行");
  Type(0, "0.15");
  EXPECT_EQ(d.Text1(0).Text(), "0.150");
  // Text with no leading number counts as 0.
  Type(1, "abc");
  EXPECT_EQ(d.Text1(1).Text(), "0.000");
  // The leading number is kept and the tail dropped: 0.0125 becomes 0.013 at three decimals.
  Type(2, "0.0125x");
  EXPECT_EQ(d.Text1(2).Text(), "0.013");
  d.Show();
  SaveShot(d.Widget(), "frm_trial_kh.png");
  d.Unload();
}

TEST_F(SeismicTrialDialog, RunWritesTheSwitchAndTheRangeForTheEngine) {
  trials::FrmTrialKh& d = Open();
  Type(0, "0.05");
  Type(1, "0.2");
  Type(2, "0.05");
  d.Command1(0).Press();
  // The file holds the switch 1, then start, end and pitch, one per CRLF line. Numbers go out
  // without padding, so a box showing 0.050 gives 0.05.
  EXPECT_EQ(ReadBytes(folder / "KH_TRIAL.CAL"), "1\r\n0.05\r\n0.2\r\n0.05\r\n");
  EXPECT_EQ(d.CancelFlag, 0);
  EXPECT_EQ(m->SeismicTrialRange, (model::SeismicTrialRangeRec{1, 0.05, 0.2, 0.05}));
  EXPECT_FALSE(d.Visible());
}

// The first pass presses the cancel button and the second unloads the form as the close box would;
// both must end alike.
TEST_F(SeismicTrialDialog, CancelAndTheCloseBoxRunNothingAndKeepTheRange) {
  const model::SeismicTrialRangeRec before = m->SeismicTrialRange;
  for (int close_box = 0; close_box < 2; ++close_box) {
    trials::FrmTrialKh& d = Open();
    // A changed start value makes the comparison below meaningful: it would differ if typing alone
    // reached the model.
    Type(0, "0.3");
    if (close_box == 1)
      d.Unload(0);
    else
      d.Command1(1).Press();
    EXPECT_EQ(d.CancelFlag, -1) << close_box;
    EXPECT_EQ(m->SeismicTrialRange, before) << close_box;
    EXPECT_FALSE(fs::exists(folder / "KH_TRIAL.CAL")) << close_box;
  }
}

// As a user does it, with the mouse and the keys: a click into 終了 selects its text, so
// that what is typed replaces it; a second click places the caret; 実行 writes what was
// typed.
TEST_F(SeismicTrialDialog, AClickIntoABoxAndTypingReplacesItsText) {
  trials::FrmTrialKh& d = Open();
  d.Show();
  // Keyboard focus needs an active window; without this the HasFocus checks below could fail.
  QApplication::setActiveWindow(d.Widget());
  // Focus starts in another box so that the click on the end box is what brings focus in, which is
  // the case that selects the text.
  d.Text1(0).SetFocus();
  auto* end = static_cast<QLineEdit*>(d.Text1(1).Widget());
  QTest::mouseClick(end, Qt::LeftButton, {}, end->rect().center());
  ASSERT_TRUE(d.Text1(1).HasFocus());
  EXPECT_EQ(end->selectedText(), "0.250");
  QTest::keyClicks(end, "0.3");
  // While the box has focus the text stays as typed; the Tab that leaves it formats it to 0.300.
  EXPECT_EQ(d.Text1(1).Text(), "0.3");
  QTest::keyClick(end, Qt::Key_Tab);
  EXPECT_EQ(d.Text1(1).Text(), "0.300");
  auto* pitch = static_cast<QLineEdit*>(d.Text1(2).Widget());
  ASSERT_TRUE(d.Text1(2).HasFocus());
  // Two pixels from the left edge puts the caret before the first character, so typing 1 turns
  // 0.010 into 10.010.
  QTest::mouseClick(pitch, Qt::LeftButton, {}, QPoint(2, pitch->height() / 2));
  EXPECT_FALSE(pitch->hasSelectedText());  // the focus was there: the click places the caret
  QTest::keyClicks(pitch, "1");
  EXPECT_EQ(d.Text1(2).Text(), "10.010");
  auto* run = d.Command1(0).Widget();
  QTest::mouseClick(run, Qt::LeftButton, {}, run->rect().center());
  EXPECT_EQ(ReadBytes(folder / "KH_TRIAL.CAL"), "1\r\n0.01\r\n0.3\r\n10.01\r\n");
  EXPECT_EQ(d.CancelFlag, 0);
  EXPECT_FALSE(d.Visible());
}

// Esc presses キャンセル, also while a box holds a typed value.
TEST_F(SeismicTrialDialog, EscPressesCancel) {
  trials::FrmTrialKh& d = Open();
  d.Show();
  QApplication::setActiveWindow(d.Widget());
  d.Text1(1).SetFocus();
  QTest::keyClicks(d.Text1(1).Widget(), "0.3");
  QTest::keyClick(d.Text1(1).Widget(), Qt::Key_Escape);
  EXPECT_EQ(d.CancelFlag, -1);
  EXPECT_FALSE(d.Visible());
  // The typed 0.3 is dropped and the end value the dialog opened with remains.
  EXPECT_EQ(m->SeismicTrialRange.End, 0.25);
  EXPECT_FALSE(fs::exists(folder / "KH_TRIAL.CAL"));
}

TEST_F(SeismicTrialDialog, ASettingFileThatCannotBeWrittenKeepsTheDialogOpen) {
  // Built here rather than through Open(), since it needs a subfolder that does not exist, which
  // makes creating the file fail.
  dialog = std::make_unique<trials::FrmTrialKh>(*m, folder / "missing");
  dialog->Load();
  dialog->Show();
  // The answer is queued before the press, because the message appears while Press() is still
  // running.
  boxes.Expect(Answer::OK);
  dialog->Command1(0).Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "ファイルを作成できませんでした。\r\n [" +
                                       (folder / "missing" / "KH_TRIAL.CAL").string() + "]");
  EXPECT_EQ(dialog->CancelFlag, -1);
  // A failed write must not switch the trial on in the model, or the model and the engine's file
  // would disagree.
  EXPECT_EQ(m->SeismicTrialRange.Switch, 0);
  EXPECT_TRUE(dialog->Visible());
  dialog->Unload();
}

// The menu command on the example with the real engine: the dialog over the main window,
// three coefficients per tide level in the trial table.
class SeismicTrialRun : public ::testing::Test {
 protected:
  // The application object must exist before any widget is made. Settings go to a folder inside
  // the program copy, so the run leaves the user's own settings alone.
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    geometry::RegisterGeometryWithModel();
    plat::SetMessageService(&boxes);
    plat::qt::SetSettingsFolder(folder.path() / "config");
  }
  void TearDown() override {
    // The window goes first, while the message service it may use is still installed; the global
    // pointer to `boxes` is then cleared before that member is destroyed.
    main.reset();
    mainwindow::RunWindows() = {};
    plat::SetMessageService(nullptr);
    plat::qt::SetSettingsFolder({});
    std::error_code ec;
    // Steps out of the program copy in case the run made it the working directory. The error_code
    // overload keeps a failure here from throwing.
    fs::current_path("/", ec);
  }
  test_support::ProgramFolderCopy folder{"qw_trials_kh"};
  plat::ScriptedMessageService boxes;
  std::unique_ptr<mainwindow::Form1> main;
};

TEST_F(SeismicTrialRun, ThreeCoefficientsPerTideLevel) {
  if (!fs::exists(folder.path() / "ZEKCAL")) GTEST_SKIP() << "ZEKCAL is not built";
  main = std::make_unique<mainwindow::Form1>(folder.path());
  main->Show();
  auto example = test_support::LoadExampleModel();
  main->Model() = *example;
  // Set after the model is copied in, since the assignment overwrites the folder along with
  // everything else.
  main->Model().ProgramFolder = folder.path().string();
  mainwindow::SetDataFileName(main->Model(), (folder.path() / "caisson.TJ3").string());
  trials::RegisterSeismicTrialWindow();
  bool shown = false;
  // Queued before the command starts: RunSeismicTrial does not return until the dialog is
  // answered, so the zero timer fires in the dialog's event loop and fills it in from there.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // The dialog is recognised among the open windows by its third text box, as the test holds
      // no pointer to it.
      if (!w->isVisible() || !w->findChild<QLineEdit*>("Text1(2)")) continue;
      shown = true;
      const char* const values[3] = {"0.10", "0.20", "0.05"};
      for (int i = 0; i < 3; ++i)
        w->findChild<QLineEdit*>(QString("Text1(%1)").arg(i))->setText(values[i]);
      w->findChild<QPushButton*>("Command1(0)")->click();
    }
  });
  boxes.Expect(Answer::No);  // the save prompt
  mainwindow::RunSeismicTrial(*main);
  // Without this check, a dialog that never appeared would only show up as a confusing file
  // mismatch below.
  ASSERT_TRUE(shown);
  EXPECT_EQ(ReadBytes(folder.path() / "KH_TRIAL.CAL"), "1\r\n0.1\r\n0.2\r\n0.05\r\n");
  const std::vector<std::string> csv = test_support::ReadLines(folder.path() / "caisson_KhTrl.CSV");
  ASSERT_FALSE(csv.empty()) << "no trial table";
  // Each tide level's block lists the coefficients 0.10, 0.15 and 0.20, one row each.
  int rows[3] = {0, 0, 0}, others = 0;
  for (const std::string& line : csv) {
    // Only lines starting with "0." count as coefficient rows; headings and shorter lines are
    // passed over.
    if (line.size() < 6 || line[0] != '0' || line[1] != '.') continue;
    // Six characters take in the comma, so 0.1005 would not pass for 0.100 and would land in
    // `others`.
    const std::string k = line.substr(0, 6);
    if (k == "0.100,")
      ++rows[0];
    else if (k == "0.150,")
      ++rows[1];
    else if (k == "0.200,")
      ++rows[2];
    else
      ++others;
  }
  EXPECT_GE(rows[0], 1);
  // Equal counts mean that no block lost a coefficient, including the end value 0.20, which a
  // stepping loop could miss through rounding. The number of blocks itself is left open.
  EXPECT_EQ(rows[1], rows[0]);
  EXPECT_EQ(rows[2], rows[0]);
  EXPECT_EQ(others, 0);
  main->close_sw = 0;
}

}  // namespace
}  // namespace trials_test
