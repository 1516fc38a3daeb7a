// Registers the wall-body phases (self-weight, buoyancy) with the driver.
#pragma once

#include "engine_control/run_driver.h"

namespace engine {

// Sets phases.calc_wall_weight and phases.calc_buoyancy (whose "nothing to do" result 1
// the registered entry turns into 0, so the driver does not stop on it).
void add_body_phases(EnginePhases& phases);

}  // namespace engine
