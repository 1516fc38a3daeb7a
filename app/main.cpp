// PLOX_V6: the main program the engineer works in.
#include <QApplication>

#include "app/composition.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "pages/main_input_pages.h"
#include "platform/process.h"
#include "platform_qt/services.h"

int main(int argc, char** argv) {
  plat::qt::UseJapaneseSystemLocale();
  QApplication app(argc, argv);
  plat::UseCNumericLocale();
  plat::qt::InstallJapaneseTranslation();
  plat::qt::InstallMessageService();
  // The pages outlive the main window, which refers to them until it is gone.
  pages::MainInputPages pages;
  app::RegisterWindows(pages);
  mainwindow::StartOptions options;
  options.program_folder = plat::ProgramFolder();
  options.pages = &pages;
  mainwindow::Running running;
  const int code = mainwindow::StartApplication(options, running);
  if (code != mainwindow::kKeepRunning) return code;
  // One optional argument: a data file opened once the window is up (the run command
  // opens the example this way).
  if (argc > 1) running.main->OpenCommandLineFile(argv[1]);
  return app.exec();
}
