// ZEKCAL: the calculation engine. Started by PLOX_V6 in the program folder (its
// working folder), with no argument or "SPTRIAL" (a dimension-trial run: no window, no
// closing message). Exit code 0 after a complete run, 1 after a stop.
#include <memory>
#include <string>
#include <vector>

#include "engine_body/body_phases.h"
#include "engine_checks/stability.h"
#include "engine_control/run_driver.h"
#include "engine_loads/loads_phases.h"
#include "engine_reports/bearing_pages.h"
#include "engine_reports/body_reports.h"
#include "engine_reports/check_reports.h"
#include "engine_reports/design_conditions.h"
#include "engine_reports/earth_reports.h"
#include "engine_reports/handover_files.h"
#include "engine_reports/infill_tsunami_reports.h"
#include "engine_reports/quantities.h"
#include "engine_reports/result_files.h"
#include "engine_reports/stability_reports.h"
#include "engine_reports/summary_reports.h"
#include "engine_reports/surcharge_pages.h"
#include "engine_reports/trials.h"
#include "engine_reports/water_reports.h"
#include "platform/process.h"

#ifdef ZEKCAL_WITH_QT
#include "zekcal_qt/progress_window.h"
#endif

namespace {

// The phase routines and report writers of this build, by their names.
engine::EnginePhases engine_phases() {
  engine::EnginePhases phases;
  engine::add_body_phases(phases);
  engine::add_loads_phases(phases);
  engine::add_check_phases(phases);
  engine::add_body_reports(phases);
  engine::add_bearing_reports(phases);
  engine::add_infill_tsunami_reports(phases);
  engine::add_surcharge_reports(phases);
  engine::add_quantity_reports(phases);
  engine::add_earth_reports(phases);
  engine::add_water_reports(phases);
  engine::add_design_condition_reports(phases);
  engine::add_handover_files(phases);
  engine::add_summary_reports(phases);
  engine::add_check_reports(phases);
  engine::add_result_reports(phases);
  engine::add_trial_phases(phases);
  engine::add_stability_reports(phases);
  return phases;
}

}  // namespace

int main(int argc, char** argv) {
  plat::UseCNumericLocale();
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool sptrial = engine::is_sptrial(args);

  engine::NullProgress silent;
  if (sptrial) engine::set_progress_sink(&silent);
#ifdef ZEKCAL_WITH_QT
  std::unique_ptr<zekcal::ProgressWindow> window;
  if (engine::display_available() && zekcal::start_qt(argc, argv)) {
    window = std::make_unique<zekcal::ProgressWindow>(!sptrial);
    engine::set_progress_sink(window.get());
  }
#endif
  int code = engine::engine_main(args, engine_phases());
  engine::set_progress_sink(nullptr);
  return code;
}
