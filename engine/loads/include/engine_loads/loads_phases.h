// The phase routines of engine_loads, registered with the driver's phase set.
#pragma once

#include "engine_control/run_driver.h"

namespace engine {

// add_loads_phases: sets the load phases this library provides. Returns nothing.
void add_loads_phases(EnginePhases& phases);

}  // namespace engine
