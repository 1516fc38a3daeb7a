#include "results/register.h"

#include "mainwindow/form1.h"
#include "mainwindow/result_commands.h"
#include "results/result_window.h"

namespace results {

void RegisterResultWindows() {
  mainwindow::ResultWindows().results = [](mainwindow::Form1& f) {
    frmDispResult w(f.Model(), f.ProgramFolder());
    w.ShowModal();
  };
}

}  // namespace results
