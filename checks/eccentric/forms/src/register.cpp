/*
 * Stores two callbacks for the main window's result windows; each takes the model and folder from
 * the Form1 it is given, which also becomes the owner.
 */
#include "checks_eccentric_forms/register.h"

#include "checks_eccentric_forms/hsk_forms.h"
#include "mainwindow/form1.h"
#include "mainwindow/result_commands.h"

namespace checks_eccentric {

void RegisterEccentricLoadWindows() {
  mainwindow::ResultWindows().harbors = [](mainwindow::Form1& f) {
    ShowHarbors(f.Model(), f.View(), f.ProgramFolder(), &f);
  };
  mainwindow::ResultWindows().fishing_port = [](mainwindow::Form1& f) {
    ShowFishingPort(f.Model(), f.ProgramFolder(), &f);
  };
}

}  // namespace checks_eccentric
