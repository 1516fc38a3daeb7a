/*
 * Joins the window libraries by storing function pointers and making registration calls, so the
 * libraries' dialogs are named here and not in main.
 */
#include "app/composition.h"

#include "blocks/block_dialog.h"
#include "blocks/moves/frm_mov.h"
#include "checks_eccentric_forms/register.h"
#include "checks_floating_forms/register.h"
#include "checks_sliding_forms/register.h"
#include "checks_trials_forms/frm_trial_kh.h"
#include "checks_trials_forms/frm_trial_sp.h"
#include "import/old_data_set.h"
#include "mainwindow/result_commands.h"
#include "pages/page_dialogs.h"
#include "results/register.h"

namespace app {

void RegisterWindows(pages::MainInputPages& pages) {
  // Stored in the caller's object, so another MainInputPages needs its own call; the later steps
  // are not passed the pages.
  pages.wall.ShowBlockDialog = blocks::ShowBlockDialog;
  pages::ConnectDialogs();
  // StartOptions carries no move dialogs; these two hooks are set through MoveDialogs() instead.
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
}

}  // namespace app
