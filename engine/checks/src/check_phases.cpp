// Registers the checks of the wall with the driver.
#include "engine_checks/bearing.h"
#include "engine_checks/stability.h"

namespace engine {

void add_check_phases(EnginePhases& phases) {
  phases.sum_case_forces = [] { return sum_case_forces(); };
  phases.run_stability = [] { return run_stability(); };
  phases.run_stability_h30 = [] { return run_stability_h30(); };
  phases.eccentric_load_h19 = [] { return eccentric_load_h19(); };
  phases.eccentric_load_params = [] { return eccentric_load_params(); };
  phases.run_bearing = [] { return run_bearing(); };
}

}  // namespace engine
