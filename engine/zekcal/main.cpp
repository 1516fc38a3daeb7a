// ZEKCAL: the calculation engine. Started by PLOX_V6 in the program folder (its
// working folder), with no argument or "SPTRIAL" (a dimension-trial run: no window, no
// closing message). Exit code 0 after a complete run, 1 after a stop. A screen module that
// cannot be loaded leaves its report for PLOX_V6 and the run goes on on the console; the
// exit code stays the run's, or 2 when that report could not be written.
#include <memory>
#include <string>
#include <vector>

#include "engine_body/body_phases.h"
#include "engine_checks/stability.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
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
#include "platform/screen_module.h"
#include "screen_table.h"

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

// The progress window of the screen module, placed over PLOX_V6's window.
class ModuleWindow : public engine::ProgressSink {
 public:
  explicit ModuleWindow(const zekcal::ScreenTable& screen) : screen_(screen) {
    int width = 0, height = 0;
    screen_.screen_size(&width, &height);
    const auto place = engine::engine_window_place(engine::read_formpos(), width, height);
    window_ = screen_.open_window(1, place.x, place.y);
  }
  ~ModuleWindow() override { screen_.close_window(window_); }
  ModuleWindow(const ModuleWindow&) = delete;
  ModuleWindow& operator=(const ModuleWindow&) = delete;
  void DrawText(int x, int y, const std::string& text) override {
    screen_.draw_text(window_, x, y, text.c_str());
  }

 private:
  const zekcal::ScreenTable& screen_;
  void* window_;
};

}  // namespace

int main(int argc, char** argv) {
  plat::UseCNumericLocale();
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool sptrial = engine::is_sptrial(args);

  engine::NullProgress silent;
  if (sptrial) engine::set_progress_sink(&silent);
  // On a display the boxes are Qt's, from the screen module. A run without SPTRIAL shows
  // its window from the start; a dimension-trial run shows none, so the module (and Qt)
  // comes only with a box.
  plat::ScreenMessageService boxes(zekcal::kScreenModuleFile, zekcal::kScreenTableVersion,
                                   sizeof(zekcal::ScreenTable), argc, argv);
  std::unique_ptr<ModuleWindow> window;
  if (engine::display_available()) {
    plat::SetMessageService(&boxes);
    if (!sptrial) {
      if (const plat::ScreenModuleHead* screen = boxes.Open()) {
        window =
            std::make_unique<ModuleWindow>(*reinterpret_cast<const zekcal::ScreenTable*>(screen));
        engine::set_progress_sink(window.get());
      }
    }
  }
  int code = engine::engine_main(args, engine_phases());
  engine::set_progress_sink(nullptr);
  window.reset();
  plat::SetMessageService(nullptr);
  return plat::ScreenModuleExitCode(code);
}
