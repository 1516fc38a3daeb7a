#include "checks_floating_forms/register.h"

#include "checks_floating_forms/frm_fu.h"
#include "mainwindow/form1.h"
#include "mainwindow/result_commands.h"

namespace floating {

void RegisterFloatingWindow() {
  mainwindow::ResultWindows().floating = [](mainwindow::Form1& f) {
    // One FloatingCase for the program's life: each calculation clears and refills it.
    static FloatingCase floatingCase;
    FrmFU w(f.Model(), floatingCase);
    w.CenterOn(f);
    w.ShowModal();
  };
}

}  // namespace floating
