// PLOX_V6: the main program the engineer works in.
#include <QApplication>

#include "blocks/block_dialog.h"
#include "blocks/moves/frm_mov.h"
#include "checks_eccentric_forms/register.h"
#include "checks_floating_forms/register.h"
#include "checks_sliding_forms/register.h"
#include "checks_trials_forms/frm_trial_kh.h"
#include "checks_trials_forms/frm_trial_sp.h"
#include "import/old_data_set.h"
#include "mainwindow/form1.h"
#include "mainwindow/result_commands.h"
#include "mainwindow/startup.h"
#include "pages/main_input_pages.h"
#include "pages/page_dialogs.h"
#include "platform/process.h"
#include "platform_qt/services.h"
#include "results/register.h"

int main(int argc, char** argv) {
  plat::qt::UseJapaneseSystemLocale();
  QApplication app(argc, argv);
  plat::UseCNumericLocale();
  plat::qt::InstallJapaneseTranslation();
  plat::qt::InstallMessageService();
  // The pages outlive the main window, which refers to them until it is gone.
  pages::MainInputPages pages;
  pages.wall.ShowBlockDialog = blocks::ShowBlockDialog;
  pages::ConnectDialogs();
  mainwindow::MoveDialogs().settlement = blocks::ShowSettlementMove;
  mainwindow::MoveDialogs().rotation = blocks::ShowRotationMove;
  results::RegisterResultWindows();
  // PLOX_V6's own checks, imports and exports: one registration call each.
  checks_eccentric::RegisterEccentricLoadWindows();
  sliding::RegisterStraightSliding();
  trials::RegisterSeismicTrialWindow();
  floating::RegisterFloatingWindow();
  trials::RegisterDimensionTrialWindow();
  importer::RegisterOldDataSetReader();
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
