// WDG_DAT: the trial-wedge front end. No arguments; ends with 0 when its window is
// closed, 1 when another instance is already running.

#include <QApplication>

#include "platform_qt/services.h"
#include "wdg_dat/form1.h"

int main(int argc, char** argv) {
  plat::qt::UseJapaneseSystemLocale();
  QApplication app(argc, argv);
  plat::qt::EnsureApplication();  // the C numeric locale and Qt's Japanese translation
  plat::qt::InstallMessageService();
  wdg::Form1 form1;
  // Closing the window (the close box or "終了") ends the program.
  form1.form.UnloadEvent.Add([](bool&) { QCoreApplication::quit(); });
  if (!form1.Start()) return 1;
  return QApplication::exec();
}
