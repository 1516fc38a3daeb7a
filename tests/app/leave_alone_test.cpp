// What leaves a data set alone leaves its file alone: on the example as shipped, under
// H30, with its backfill liquefied where SETEKIDO.DAT is absent, and with an other force of
// each moment switch, the data file a save writes after every page and sub-tab has been
// shown, keys have been typed on the locked cells of the grids, the method has gone round
// H30 → H19 → H30 and the partial-factor dialog of the method has been closed with its 終了
// is the one saved before, byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <string>

#include "dialogs/forms.h"
#include "dialogs/openers.h"
#include "page_window.h"
#include "pages/main_input_pages.h"
#include "pages/page_dialogs.h"
#include "platform_qt/grids.h"
#include "test_support/example_run.h"

namespace mwtest {
namespace {

class LeaveAlone : public PageWindow<> {
 protected:
  void SetUp() override {
    PageWindow::SetUp();
    pages::ConnectDialogs();  // as the program's start does
  }
  void TearDown() override {
    dialogs::SetDialogShownHook(nullptr);
    PageWindow::TearDown();
  }
  // The data set written as the program writes it, then opened as a user opens it.
  mainwindow::Form1& OpenSet(const std::function<void(model::DesignModel&)>& change) {
    auto m = test_support::LoadExampleModel();
    m->ProgramFolder = folder.string();
    change(*m);
    const fs::path file = root / "data" / "set.TJ3";
    EXPECT_TRUE(model::WriteDataFileTo(*m, file, 0));
    mainwindow::Form1& f = OpenMainWindow(&pages);
    f.OpenNamedFile(file.string());
    EXPECT_EQ(boxes.Shown().size(), 0u);
    return f;
  }
  // Every page and each of its enabled sub-tabs shown, as a user clicks through them.
  void EveryPage(mainwindow::Form1& f) {
    for (int i = 0; i < mainwindow::kPageCount; ++i) {
      f.SelectPage(i);
      plat::qt::TabStrip& page = f.Page(i);
      for (int t = 0; t < page.Tabs(); ++t)
        if (page.TabEnabled(t)) page.PressTab(t);
      page.PressTab(0);
    }
  }
  // Digits and Enter typed on each locked cell of the grid, where the keyboard's focus is.
  void TypeOnLockedCells(plat::qt::InputGrid& g) {
    QTableWidget* table = g.Table();
    QApplication::setActiveWindow(form->Widget());
    for (int r = 1; r < g.Rows(); ++r)
      for (int c = 1; c < g.Cols(); ++c) {
        if (!g.CellLocked(r, c)) continue;
        table->setFocus();
        g.SetCurrentCell(r, c);
        QTest::keyClicks(QApplication::focusWidget(), "1.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
      }
  }
};

struct Set {
  const char* what;
  std::function<void(model::DesignModel&)> change;
};

TEST_F(LeaveAlone, ShowingTypingOnLockedCellsAndGoingRoundTheMethodsKeepTheFile) {
  const Set sets[] = {
      {"the example", [](model::DesignModel&) {}},
      {"under H30", [](model::DesignModel& m) { m.PartialFactorMethod = 2; }},
      {"under H19", [](model::DesignModel& m) { m.PartialFactorMethod = 1; }},
      {"liquefied without SETEKIDO.DAT",
       [](model::DesignModel& m) {
         m.LiquefactionOn = 1;
         m.LiquefactionValue = 20;
         m.CheckPoints[1].LayerLiquefied[0] = 1;
       }},
      {"other forces of both moment switches",
       [](model::DesignModel& m) {
         m.OtherForceRowCounts[0][0] = 2;
         model::OtherForceRow& computed = m.OtherForceRows[0][0][0];
         computed.Name = "係船柱";
         computed.Values = {0, 250, 10, 3};
         computed.MomentInput = 0;
         computed.MomentV = 12.5;  // kept, not used under 計算値
         computed.CheckPointSwitches[1] = 1;
         model::OtherForceRow& entered = m.OtherForceRows[1][0][0];
         entered.Name = "入力";
         entered.Values = {100, 0, 5, 0};
         entered.MomentInput = 1;
         entered.MomentV = 150;  // begins with the digit typed on the locked cell above it
         entered.MomentH = 20;
         entered.CheckPointSwitches[0] = entered.CheckPointSwitches[1] = 1;
       }},
  };
  for (const Set& s : sets) {
    SCOPED_TRACE(s.what);
    mainwindow::Form1& f = OpenSet(s.change);
    const std::string before = SaveAs("before");
    EveryPage(f);
    EXPECT_EQ(SaveAs("pages"), before) << "after every page";

    f.SelectPage(2);
    for (int i = 0; i < 16; ++i) TypeOnLockedCells(pages.external_forces.Aflg_gm9(i));
    f.SelectPage(8);
    TypeOnLockedCells(*pages.tsunami.AFLG_Tsunami);
    f.SelectPage(3);
    TypeOnLockedCells(*pages.backwash.Aflg_Fnami);
    f.SelectPage(4);
    EXPECT_EQ(SaveAs("locked"), before) << "after keys on the locked cells";

    const int method = f.Model().PartialFactorMethod;
    f.SelectPage(0);
    for (int m : {2, 1, 2, method}) pages.conditions.Opt_AGm(m).Press();
    EveryPage(f);
    EXPECT_EQ(SaveAs("methods"), before) << "after H30, H19, H30 and back";

    if (method != 0) {
      int closed = 0;
      dialogs::SetDialogShownHook([&](plat::qt::Form& d) {
        ++closed;
        if (auto* h19 = dynamic_cast<dialogs::FrmPSafetyFactor*>(&d)) h19->Cmd_End(0).Press();
        if (auto* h30 = dynamic_cast<dialogs::FrmPsfH30*>(&d)) h30->Command1(0).Press();
      });
      f.SelectPage(0);
      pages.conditions.Cmd_AGm->Press();
      dialogs::SetDialogShownHook(nullptr);
      EXPECT_EQ(closed, 1);
      EXPECT_EQ(SaveAs("dialog"), before) << "after the factors' dialog closed with 終了";
    }
    form.reset();
    boxes.Reset();
  }
}

}  // namespace
}  // namespace mwtest
