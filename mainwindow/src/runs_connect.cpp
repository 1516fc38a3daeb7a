// The main window's menu items and buttons of the runs and the help menu.
#include <QCoreApplication>
#include <ctime>

#include "mainwindow/form1.h"
#include "mainwindow/help.h"
#include "mainwindow/runs.h"

namespace mainwindow {

namespace {

// localtime_r fills the struct declared here, so the result does not sit in the static buffer that
// plain localtime shares between its callers.
std::tm LocalNow() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

// Skips a null item and leaves a Click that already has a handler alone. Connecting a second time
// therefore changes nothing, and a handler set earlier wins.
void Bind(plat::qt::MenuItem* item, std::function<void()> command) {
  if (item && !item->Click.Connected()) item->Click = std::move(command);
}

}  // namespace

void ConnectRunAndHelpCommands(Form1& f) {
  // The commands below keep this pointer and no copy of the form, so the form has to live as long
  // as they can be called.
  Form1* w = &f;
  Bind(f.mnuCalCal, [w] { RunCalculation(*w); });
  Bind(f.mnuCalCalKh, [w] { RunSeismicTrial(*w); });
  Bind(f.printout, [w] { PrintReports(*w); });
  if (f.CmdSpTrial && !f.CmdSpTrial->Click.Connected())
    f.CmdSpTrial->Click = [w] { StartDimensionTrial(*w); };
  if (!f.OnRun) f.OnRun = [w] { RunCalculation(*w); };
  if (!f.OnPrint) f.OnPrint = [w] { PrintReports(*w); };
  if (!f.OnHelp) f.OnHelp = [w] { OpenManual(w->ProgramFolder(), kManualFile); };
  Bind(f.help, [w] { OpenManual(w->ProgramFolder(), kManualFile); });
  Bind(f.helpB, [w] { OpenManual(w->ProgramFolder(), kOverviewFile); });
  Bind(f.helpC, [] { OpenQuestionsPage(); });
  Bind(f.mnuHelpRevrec, [w] { OpenRevisionHistory(w->ProgramFolder(), LocalNow()); });
  // quit() asks the event loop to end and then returns, so the update check still runs to its own
  // end after calling it.
  Bind(f.mnuHelpUpdate, [w] { RunUpdateCheck(*w, [] { QCoreApplication::quit(); }); });
  Bind(f.mnuHelpNewver, [w] { ToggleVersionCheck(*w); });
  Bind(f.ver, [w] { ShowAbout(*w); });
  Bind(f.mnuOpt, [w] { ShowOptions(*w); });
}

}  // namespace mainwindow
