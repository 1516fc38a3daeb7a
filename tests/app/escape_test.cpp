// Esc in every modal window of PLOX_V6 on the example: it presses the window's cancel
// button (キャンセル, 取消, Cancel) where it has one, else it acts as the close box; either way the
// data file a save writes afterwards is the one written before. Enter presses the focused
// command button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "blocks/caisson/frm_blk_ksn.h"
#include "blocks/caisson/frm_blk_ksn_sl.h"
#include "blocks/lblock/frm_blk_lbk.h"
#include "blocks/moves/frm_mov.h"
#include "blocks/polygon/frm_blk_nin.h"
#include "blocks/rect/frm_blk_kuk.h"
#include "blocks/wave/frm_blk_sho.h"
#include "checks_eccentric_forms/hsk_forms.h"
#include "checks_floating_forms/frm_fu.h"
#include "checks_sliding_forms/frm_suberi.h"
#include "checks_trials_forms/frm_trial_kh.h"
#include "dialogs/forms.h"
#include "mainwindow/about.h"
#include "mainwindow/custom1.h"
#include "mainwindow/life_cycle.h"
#include "page_window.h"
#include "platform_qt/grids.h"
#include "results/result_window.h"
#include "results/summary_window.h"
#include "results/trial_window.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"

namespace mwtest {
namespace {

std::string Plain(std::string caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' || caption[i] == ' ') continue;
    // The ideographic space takes three bytes in UTF-8: two are skipped here and the loop's own
    // increment skips the third.
    if (caption.compare(i, 3, "\u3000") == 0) {
      i += 2;
      continue;
    }
    out += caption[i];
  }
  return out;
}

class Keys : public PageWindow<> {
 protected:
  // Shows the window modally, presses Esc in it (in its first grid when it has one, where
  // the focus of a grid window lies) and says what happened.
  std::string Escape(plat::qt::Form& w) {
    // Loading comes before the search for the buttons and before the handlers are added; a form
    // that is not loaded afterwards is reported instead of shown.
    w.Load();
    if (!w.Loaded()) return "did not load";
    plat::qt::CommandButton* cancel = nullptr;
    for (QPushButton* b : w.Widget()->findChildren<QPushButton*>()) {
      // The property carries the wrapper as a void pointer. A push button without it yields null,
      // which the dynamic_cast passes on as null, so the button is skipped.
      auto* c = static_cast<plat::qt::Control*>(b->property("plat_control").value<void*>());
      auto* button = dynamic_cast<plat::qt::CommandButton*>(c);
      // The window is not shown yet, so isVisible would be false for every button; isVisibleTo
      // asks whether the button would show once the window does.
      if (!button || !b->isVisibleTo(w.Widget()) || !b->isEnabled()) continue;
      const std::string p = Plain(button->Caption());
      // Either the button's Cancel property or its caption marks it. If several buttons match, the
      // last one found is taken.
      if (button->Cancel() || p == "キャンセル" || p == "取消" || p == "Cancel") cancel = button;
    }
    // Records the events in the order they happen. Both handlers stay attached and refer to locals
    // of this call, so a window goes through Escape once only.
    std::string seen;
    if (cancel) cancel->Click.Add([&] { seen += "cancel "; });
    w.QueryUnload.Add([&](bool&, int mode) {
      if (mode == 0) seen += "close ";
    });
    bool open = false;
    // Queued before ShowModal, which blocks, so that the key press runs inside the modal window's
    // event loop.
    QTimer::singleShot(0, [&] {
      QWidget* target = w.Widget()->focusWidget();
      for (QWidget* t : w.Widget()->findChildren<QTableWidget*>())
        if (t->isVisible() && t->isEnabled()) {
          t->setFocus();
          target = t;
          break;
        }
      // Without a usable grid the key goes to the widget that has the focus, and to the window
      // itself if none has.
      QTest::keyClick(target ? target : w.Widget(), Qt::Key_Escape);
    });
    // A guard that ends with this call: a window Esc left open is hidden (after a minute, far
    // beyond any load: only a window left open meets it).
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      // Nothing to do if the window has already gone; otherwise hiding it lets ShowModal return,
      // and the flag makes the result "stayed open".
      if (!w.Visible()) return;
      open = true;
      w.Hide();
    });
    guard.start(60000);
    w.ShowModal();
    if (open) return "stayed open";
    const std::string expected = cancel ? "cancel " : "close ";
    // Only the first event counts: with a cancel button "cancel close " passes, because the button
    // may close the window in turn, while "close " alone fails.
    if (seen.rfind(expected, 0) != 0) return "pressed \"" + seen + "\", not " + expected;
    return "";
  }
  // Esc, and the data file written after it equals the one written before.
  void Check(plat::qt::Form& w, const std::string& what, model::DesignModel& m) {
    // The label becomes part of both file names, so each window needs one of its own, such as
    // block0_before.TJ3 and block0_after.TJ3.
    const fs::path before = root / (what + "_before.TJ3"), after = root / (what + "_after.TJ3");
    ASSERT_TRUE(model::WriteDataFileTo(m, before, 0));
    // An expectation, not an assertion: the files are still compared when Esc did the wrong thing.
    EXPECT_EQ(Escape(w), "") << what;
    ASSERT_TRUE(model::WriteDataFileTo(m, after, 0));
    EXPECT_EQ(ReadBytes(after), ReadBytes(before)) << what;
  }
};

TEST_F(Keys, EscCancelsOrClosesEveryModalWindowAndChangesNothing) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = f.Model();
  geometry::FigureView& view = f.View();
  geometry::FillWorkTable work;
  for (int s = 0; s < model::kBlockSlots; ++s) {
    const int type = m.Blocks[s].TypeCode;
    if (type < 0) continue;
    // The block dialogs are given the view and no slot number, so the current block must be set
    // before one is constructed.
    view.CurrentBlock = static_cast<int16_t>(s);
    const std::string what = "block" + std::to_string(s);
    if (type == model::kBlockCaisson || type == model::kBlockCellular) {
      // One dialog class serves two block types; the last argument tells them apart, 2 for a
      // caisson and 3 for a cellular block.
      blocks::FrmBlkKsn d(m, view, work, false, type == model::kBlockCaisson ? 2 : 3);
      Check(d, what, m);
    } else if (type == model::kBlockRectangle || type == model::kBlockWave) {
      // Shared in the same way: 1 for a rectangle, 5 for a wave block.
      blocks::FrmBlkKuk d(m, view, false, type == model::kBlockRectangle ? 1 : 5);
      Check(d, what, m);
    } else if (type == model::kBlockL) {
      blocks::FrmBlkLbk d(m, view, work, false);
      Check(d, what, m);
    } else if (type == model::kBlockShape) {
      blocks::FrmBlkSho d(m, view, false);
      Check(d, what, m);
    } else {
      // Every remaining type code that is not negative ends up here.
      blocks::FrmBlkNin d(m, view, work, false);
      Check(d, what, m);
    }
  }
  // Factories instead of windows, so that each window is built only when its turn comes and is
  // destroyed before the next one is made.
  const std::vector<std::pair<std::string, std::function<std::unique_ptr<plat::qt::Form>()>>>
      windows = {
          {"FrmBlkShoSel", [&] { return std::make_unique<blocks::FrmBlkShoSel>(m); }},
          {"FrmBlkKsnSL", [&] { return std::make_unique<blocks::FrmBlkKsnSL>(m); }},
          {"FrmMovXY", [&] { return std::make_unique<blocks::FrmMovXY>(m); }},
          {"FrmMovRot", [&] { return std::make_unique<blocks::FrmMovRot>(m); }},
          {"FrmInpDat", [&] { return std::make_unique<dialogs::FrmInpDat>(m); }},
          {"FrmInpPp", [&] { return std::make_unique<dialogs::FrmInpPp>(m); }},
          {"FrmPSafetyFactor", [&] { return std::make_unique<dialogs::FrmPSafetyFactor>(m); }},
          {"FrmPsfH30", [&] { return std::make_unique<dialogs::FrmPsfH30>(m); }},
          {"FrmDtTei", [&] { return std::make_unique<dialogs::FrmDtTei>(m, f.View()); }},
          {"frmAbout", [&] { return std::make_unique<mainwindow::frmAbout>(f.ProgramFolder()); }},
          {"Custom1", [&] { return std::make_unique<mainwindow::Custom1>(f.ProgramFolder()); }},
          {"FrmTrialKh", [&] { return std::make_unique<trials::FrmTrialKh>(m, f.ProgramFolder()); }},
      };
  for (const auto& [what, make] : windows) {
    auto w = make();
    Check(*w, what, m);
  }
  {
    // Set before Check writes its first file, so this change to the model cannot show up as a
    // difference between the two files.
    m.PhiEstimationWork = m.GroundSections[0];
    dialogs::frmFai d(m);
    Check(d, "frmFai", m);
  }
  // The windows over a run of the example.
  test_support::ProgramFolderCopy run{"qw_escape_run"};
  ASSERT_TRUE(test_support::RunZekcal(m, run.path(), "caisson"));
  ASSERT_TRUE(model::WriteDataFile(m, "ORG", 1));
  ASSERT_TRUE(model::WriteDataFile(m, "EDT", 1));
  // From here on the model names the copied folder and a data file in it. The copy is declared in
  // the test's own scope and so outlives the windows below, each of which ends with its block.
  m.ProgramFolder = run.path().string();
  mainwindow::SetDataFileName(m, (run / "example.TJ3").string());
  {
    sliding::frmSuberi w(m, f.View(), run.path());
    Check(w, "frmSuberi", m);
  }
  {
    checks_eccentric::frmHarbors w(m, f.View(), run.path());
    Check(w, "frmHarbors", m);
  }
  {
    checks_eccentric::frmFishingPort w(m, run.path());
    Check(w, "frmFishingPort", m);
  }
  {
    // Declared before the window so that it is destroyed after it.
    floating::FloatingCase fc;
    floating::FrmFU w(m, fc);
    Check(w, "FrmFU", m);
  }
  {
    results::frmDispResult w(m, run.path());
    Check(w, "frmDispResult", m);
  }
  {
    results::frmMatom w(m, run.path());
    Check(w, "frmMatom", m);
  }
  {
    results::FrmFiguresDialog d;
    Check(d, "FrmFiguresDialog", m);
  }
}

// Enter presses the command button that has the focus, in the fishing-port window too (its
// grid takes the focus first and there is no default button).
TEST_F(Keys, EnterPressesTheFocusedButtonOfTheFishingPortWindow) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = f.Model();
  test_support::ProgramFolderCopy run{"qw_enter_run"};
  ASSERT_TRUE(test_support::RunZekcal(m, run.path(), "caisson"));
  checks_eccentric::frmFishingPort w(m, run.path());
  // Loaded ahead of ShowModal so that the test can stop here if the run's results could not be
  // read.
  w.Load();
  ASSERT_TRUE(w.Readable());
  std::vector<std::string> charts;
  // The hook refers to a local list, so it is cleared again once the window has closed.
  checks_eccentric::SetEccentricDialogShownHook(
      [&](plat::qt::Form& chart) { charts.push_back(chart.Name()); });
  bool cancelled = false;
  w.Command1->Click.Add([&] { cancelled = true; });
  QTimer::singleShot(0, [&] {
    // A grid cell is made current before the chart button is pressed; the focus then has to be
    // moved to the button, since the grid takes it first.
    w.AGridG->SetCurrentCell(1, 0);
    w.cmdG->SetFocus();
    QTest::keyClick(w.cmdG->Widget(), Qt::Key_Return);
    w.Command1->SetFocus();
    // Key_Enter is the keypad's key and Key_Return the main keyboard's, so the two presses cover
    // both. The cancel button comes last because the chart button needs the window still open.
    QTest::keyClick(w.Command1->Widget(), Qt::Key_Enter);
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (w.Visible()) w.Hide();
  });
  guard.start(60000);
  w.ShowModal();
  checks_eccentric::SetEccentricDialogShownHook({});
  // Exactly one entry: a second chart, or none, fails as well as a wrong name.
  EXPECT_EQ(charts, (std::vector<std::string>{"frmGraph1"}));
  EXPECT_TRUE(cancelled);
}

}  // namespace
}  // namespace mwtest
