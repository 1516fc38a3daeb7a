/*
 * Installs the callback that builds a fresh dialog from the main form's model, loads it and shows
 * it owned by that form.
 */
#include "checks_sliding_forms/register.h"

#include "checks_sliding_forms/frm_suberi.h"
#include "dialogs/openers.h"
#include "mainwindow/form1.h"
#include "mainwindow/result_commands.h"

namespace sliding {

void RegisterStraightSliding() {
  mainwindow::ResultWindows().straight_sliding = [](mainwindow::Form1& f) {
    frmSuberi w(f.Model(), f.View(), f.ProgramFolder());
    w.Load();
    // Checked after Load and before showing, so an unusable dialog never appears.
    if (!w.Usable()) return;
    w.SetStartUpPosition(plat::qt::StartUpPosition::CenterOwner, &f);
    dialogs::ShowDialog(w, &f);
  };
}

}  // namespace sliding
