// Registers the checks of the wall with the driver.
#include "engine_checks/bearing.h"
#include "engine_checks/infill.h"
#include "engine_checks/stability.h"
#include "engine_checks/tsunami.h"

namespace engine {

void add_check_phases(EnginePhases& phases) {
  phases.sum_case_forces = [] { return sum_case_forces(); };
  phases.run_stability = [] { return run_stability(); };
  phases.run_stability_h30 = [] { return run_stability_h30(); };
  phases.eccentric_load_h19 = [] { return eccentric_load_h19(); };
  phases.eccentric_load_params = [] { return eccentric_load_params(); };
  phases.run_bearing = [] { return run_bearing(); };
  // "Switched off" and "no case on" are not stops.
  phases.run_infill = [] { return run_infill(), 0; };
  phases.run_tsunami = [] { return run_tsunami(), 0; };
}

}  // namespace engine
