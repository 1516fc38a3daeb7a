#include "mainwindow/result_commands.h"

#include "mainwindow/form1.h"

namespace mainwindow {

namespace {

using MoveDialog = std::function<void(model::DesignModel&, plat::qt::Form&)>;

void RunDataMove(Form1& f, const MoveDialog& dialog) {
  if (!dialog) return;
  f.CommitInputPages(-1);
  dialog(f.Model(), f);
  f.ShowAllPages();
  f.SelectPage(4);
  f.zentai_Click();
}

}  // namespace

DataMoveDialogs& MoveDialogs() {
  static DataMoveDialogs table;
  return table;
}

void mnuDataMov_Click(Form1& f) { RunDataMove(f, MoveDialogs().settlement); }
void mnuDataMovRot_Click(Form1& f) { RunDataMove(f, MoveDialogs().rotation); }

void ConnectResultCommands(Form1& f) {
  Form1* w = &f;
  if (f.mnuDataMov && !f.mnuDataMov->Click.Connected())
    f.mnuDataMov->Click = [w] { mnuDataMov_Click(*w); };
  if (f.mnuDataMovRot && !f.mnuDataMovRot->Click.Connected())
    f.mnuDataMovRot->Click = [w] { mnuDataMovRot_Click(*w); };
}

}  // namespace mainwindow
