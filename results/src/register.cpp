#include "results/register.h"

#include "mainwindow/form1.h"
#include "mainwindow/result_commands.h"
#include "results/result_window.h"
#include "results/summary_files.h"
#include "results/summary_window.h"
#include "results/trial_window.h"

namespace results {

void RegisterResultWindows() {
  // A damaged TR_RES.CSV has been reported on loading: the results window follows.
  mainwindow::ResultWindows().trial_table = [](mainwindow::Form1& f) {
    FrmTrial w(f.Model(), f.ProgramFolder());
    w.SetStartUpPosition(plat::qt::StartUpPosition::CenterOwner, &f);
    w.Load();
    if (w.Readable()) w.ShowModal();
  };
  // Shown only when one of its two files was read: after a damaged file's box an empty
  // window would tell nothing more.
  mainwindow::ResultWindows().results = [](mainwindow::Form1& f) {
    frmDispResult w(f.Model(), f.ProgramFolder());
    w.SetStartUpPosition(plat::qt::StartUpPosition::CenterOwner, &f);
    w.Load();
    if (w.Readable()) w.ShowModal();
  };
  // Shown only when its files were read; every failure has been reported on loading.
  mainwindow::ResultWindows().summary = [](mainwindow::Form1& f) {
    frmMatom w(f.Model(), f.ProgramFolder());
    w.CenterOn(f);
    w.Load();
    if (w.Readable()) w.ShowModal();
  };
  mainwindow::ResultWindows().summary_values_typed = SummaryUserValuesTyped;
}

}  // namespace results
