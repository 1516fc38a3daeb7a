// The water and wave phases of engine_loads as the driver calls them: backwash wave force
// (phase 3), residual water pressure (phase 5) and dynamic water pressure (phase 6).
#pragma once

#include "engine_control/run_driver.h"

namespace engine {

// add_water_phases: sets calc_backwash, run_residual_water and calc_dynamic_water. The
// registered residual and dynamic entries return 0 also when their switch leaves the
// phase out, since the driver stops on any other result.
void add_water_phases(EnginePhases& phases);

}  // namespace engine
