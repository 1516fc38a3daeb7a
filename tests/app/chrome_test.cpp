// The forms' frames as their properties give them: a fixed dialog keeps its size and has no
// minimise or maximise button, a window centred on its owner opens there, and a click on a
// push-style option focuses it so that its hint shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>

#include "blocks/moves/frm_mov.h"
#include "checks_eccentric_forms/hsk_forms.h"
#include "checks_sliding_forms/register.h"
#include "dialogs/openers.h"
#include "mainwindow/result_commands.h"
#include "page_window.h"
#include "pages/main_input_pages.h"
#include "platform_qt/form.h"
#include "results/register.h"
#include "results/summary_window.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"

namespace mwtest {
namespace {

using plat::qt::BorderStyle;
using plat::qt::Form;

class FormChrome : public PageWindow<> {
 protected:
  plat::qt::Form* shown_owner = nullptr;
};

TEST_F(FormChrome, AFixedDialogHasNoMinimiseOrMaximiseButtonAndRefusesAResize) {
  mainwindow::Form1& f = OpenExample();
  blocks::FrmMovXY d(f.Model());
  EXPECT_EQ(d.GetBorderStyle(), BorderStyle::FixedDialog);
  d.Show();
  QApplication::processEvents();
  QWidget* w = d.Widget();
  const Qt::WindowFlags flags = w->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  const QSize before = w->size();
  w->resize(before.width() + 100, before.height() + 80);
  EXPECT_EQ(w->size(), before);
  // The form's own double-click still changes its height, as the dialog does.
  const int height = d.Height();
  d.DblClick();
  EXPECT_GT(d.Height(), height);
  // The main window is sizable.
  EXPECT_EQ(f.GetBorderStyle(), BorderStyle::Sizable);
  EXPECT_TRUE(f.Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
  d.Hide();
}

// The fixed-dialog frame: the close box only, a size the user cannot change, a dialog
// window (kept out of the task bar).
void ExpectFixedDialog(plat::qt::Form& d) {
  SCOPED_TRACE(d.Name());
  EXPECT_EQ(d.GetBorderStyle(), BorderStyle::FixedDialog);
  QWidget* w = d.Widget();
  const Qt::WindowFlags flags = w->windowFlags();
  EXPECT_EQ(w->windowType(), Qt::Dialog);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  const QSize before = w->size();
  w->resize(before.width() + 100, before.height() + 80);
  EXPECT_EQ(w->size(), before);
}

TEST_F(FormChrome, TheSummaryWindowAndItsDecimalsDialogAreFixedDialogs) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = f.Model();
  test_support::ProgramFolderCopy run{"qw_chrome_summary"};
  ASSERT_TRUE(test_support::RunZekcal(m, run.path(), "caisson"));
  results::frmMatom w(m, run.path());
  w.Load();
  ASSERT_TRUE(w.Readable());
  w.Show();
  QApplication::processEvents();
  ExpectFixedDialog(w);
  results::FrmFiguresDialog d;
  d.Show();
  QApplication::processEvents();
  ExpectFixedDialog(d);
  // Its size is the client area's: the options and 終了 lie inside it whatever the frame.
  EXPECT_EQ(d.ScaleWidth(), 3090);
  EXPECT_EQ(d.ScaleHeight(), 1005);
  d.Hide();
  w.Hide();
  EXPECT_EQ(boxes.Shown().size(), 0u);
}

TEST_F(FormChrome, TheMainWindowsSizeIsItsOuterSize) {
  mainwindow::Form1& f = OpenExample();
  EXPECT_EQ(f.Width(), 808 * 15);
  EXPECT_EQ(f.Height(), 615 * 15);
  EXPECT_LT(f.ScaleWidth(), f.Width());
}

TEST_F(FormChrome, TheResultWindowsOpenCentredOnTheMainWindow) {
  mainwindow::Form1& f = OpenExample();
  f.Move(3000, 2250, f.Width(), f.Height());
  QApplication::processEvents();
  results::RegisterResultWindows();
  const QRect main = f.Widget()->frameGeometry();
  for (const char* name : {"frmDispResult", "FrmTrial"}) {
    SCOPED_TRACE(name);
    QRect shown;
    Qt::WindowFlags flags;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) {
          shown = w->frameGeometry();
          flags = w->windowFlags();
          w->close();
        }
    });
    // The results window needs one result file it can read (here the tsunami results
    // alone, their case tabs disabled); the trial table needs its file.
    if (std::string(name) == "frmDispResult") {
      WriteText(folder / "VXMRES_T.DAT",
                "   1,   1,   0,\"t\"\r\n   0\r\n   3.000 , \"津波1\"\r\n [修正谷本式]\r\n"
                "1.000,-2.000,500.000,300.000,1.667,0,0.000,0.000,0.000,0,1.200\r\n");
      mainwindow::ResultWindows().results(f);
    } else {
      // Two steps of the example's two check points, persistent and seismic.
      std::string table = "2,2,0,0\r\n";
      for (int situation = 0; situation < 2; ++situation)
        for (int step = 0; step < 2; ++step)
          table += std::to_string(step) + ".0,0.5,1.3,2.0,1.5,2.0,100,50,6\r\n";
      WriteText(folder / "TR_RES.CSV", table);
      mainwindow::ResultWindows().trial_table(f);
    }
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(std::abs(shown.center().x() - main.center().x()), 1);
    EXPECT_LE(std::abs(shown.center().y() - main.center().y()), 1);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  }
  boxes.Reset();
}

TEST_F(FormChrome, TheChecksDialogsAreFixedAndOpenCentredOnTheirOwner) {
  mainwindow::Form1& f = OpenExample();
  f.Move(3000, 2250, f.Width(), f.Height());
  QApplication::processEvents();
  model::DesignModel& m = f.Model();
  test_support::ProgramFolderCopy run{"qw_chrome_checks"};
  ASSERT_TRUE(test_support::RunZekcal(m, run.path(), "caisson"));
  ASSERT_TRUE(model::WriteDataFile(m, "ORG", 1));
  ASSERT_TRUE(model::WriteDataFile(m, "EDT", 1));
  fs::copy_file(run.path() / "VXMHSK.DAT", folder / "VXMHSK.DAT");
  struct Shown {
    QRect frame, owner;
    Qt::WindowFlags flags;
    QSize client;
  };
  std::map<std::string, Shown> shown;
  auto note = [&](plat::qt::Form& w, const plat::qt::Form& owner) {
    shown[w.Name()] = {w.Widget()->frameGeometry(), owner.Widget()->frameGeometry(),
                       w.Widget()->windowFlags(), w.Client()->size()};
  };
  dialogs::SetDialogShownHook([&](plat::qt::Form& w) { note(w, f); });
  sliding::RegisterStraightSliding();
  mainwindow::ResultWindows().straight_sliding(f);
  dialogs::SetDialogShownHook({});
  // The chart window over the fishing-port window: the engine's rows have φ 45, one chart.
  checks_eccentric::SetEccentricDialogShownHook([&](plat::qt::Form& w) {
    if (w.Name().rfind("frmGraph", 0) == 0) {
      note(w, *shown_owner);
      return;
    }
    note(w, f);
    if (w.Name() != "frmFishingPort") return;
    auto& fishing = static_cast<checks_eccentric::frmFishingPort&>(w);
    shown_owner = &fishing;
    fishing.AGridG->SetCurrentCell(1, 0);
    fishing.cmdG->Press();
  });
  checks_eccentric::ShowHarbors(m, f.View(), run.path(), &f);
  checks_eccentric::ShowFishingPort(m, run.path(), &f);
  checks_eccentric::SetEccentricDialogShownHook({});
  for (const char* name : {"frmSuberi", "frmHarbors", "frmFishingPort", "frmGraph1"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(shown.count(name), 1u);
    const Shown& s = shown[name];
    EXPECT_LE(std::abs(s.frame.center().x() - s.owner.center().x()), 1);
    EXPECT_LE(std::abs(s.frame.center().y() - s.owner.center().y()), 1);
    EXPECT_FALSE(s.flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(s.flags & Qt::WindowMaximizeButtonHint);
  }
  // The Bishop dialog's client area is 11325 x 9135 twips, whatever frame it gets.
  EXPECT_EQ(shown["frmHarbors"].client, QSize(755, 609));
  EXPECT_EQ(boxes.Shown().size(), 0u);
}

TEST_F(FormChrome, AClickOnADimensionLineOptionShowsItsHint) {
  mainwindow::Form1& f = OpenExample();
  f.SelectPage(6);
  f.Widget()->activateWindow();
  QApplication::setActiveWindow(f.Widget());
  QApplication::processEvents();
  f.stv_gm->SetPanelText(1, "");
  QWidget* option = pages.dimensions.opt_SP(4).Widget();
  QTest::mouseClick(option, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(option->hasFocus());
  EXPECT_EQ(f.stv_gm->PanelText(1), "ブロック分割図の左側に表示する寸法線の変化点を登録してください。");
}

}  // namespace
}  // namespace mwtest
