// The data-input menu's two data moves in the main window with the example open: every
// page is stored before the dialog, shown again after it, page 4 selected, the figure
// fitted; the move counts as a modification.
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"
#include "mainwindow/result_commands.h"
#include "pages/main_input_pages.h"

namespace mwtest {
namespace {

class DataMoves : public ProgramFolder {
 protected:
  void TearDown() override {
    mainwindow::MoveDialogs() = {};
    if (form) form->close_sw = 0;
    ProgramFolder::TearDown();
  }
  pages::MainInputPages pages;
};

TEST_F(DataMoves, TheMoveSeesTheStoredPagesAndThePagesShowTheMovedModel) {
  mainwindow::Form1& f = OpenMainWindow(&pages);
  f.OpenNamedFile((fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3").string());
  ASSERT_EQ(boxes.Shown().size(), 0u);
  mainwindow::ConnectResultCommands(f);
  f.SelectPage(0);
  pages.conditions.txt_gm1(0).SetText("移動前");  // typed, not yet stored
  f.SelectPage(5);
  const double fitted = f.View().Scale;
  f.View().Scale *= 3;  // zoomed in: the fit after the move restores the scale
  std::string job_seen;
  int calls = 0;
  mainwindow::MoveDialogs().settlement = [&](model::DesignModel& m, plat::qt::Form& owner) {
    EXPECT_EQ(&owner, static_cast<plat::qt::Form*>(&f));
    job_seen = m.JobName;
    m.JobName = "移動後";
    ++calls;
  };
  f.mnuDataMov->Press();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(job_seen, "移動前");
  EXPECT_EQ(pages.conditions.txt_gm1(0).Text(), "移動後");
  EXPECT_EQ(f.tab_no, 4);
  EXPECT_DOUBLE_EQ(f.View().Scale, fitted);
  EXPECT_TRUE(f.DataModified());

  // Without a registered dialog the command does nothing at all.
  mainwindow::MoveDialogs() = {};
  f.SelectPage(5);
  f.mnuDataMov->Press();
  EXPECT_EQ(f.tab_no, 5);
  EXPECT_EQ(boxes.Unexpected(), 0);
}

}  // namespace
}  // namespace mwtest
