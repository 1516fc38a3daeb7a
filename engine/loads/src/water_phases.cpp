#include "engine_loads/water_phases.h"

#include "engine_loads/backwash.h"
#include "engine_loads/dynamic_water.h"
#include "engine_loads/residual_water.h"

namespace engine {

void add_water_phases(EnginePhases& phases) {
  phases.calc_backwash = [] { return calc_backwash(); };
  // A switched-off phase (-1 residual, 1 dynamic) is a finished phase for the driver.
  phases.run_residual_water = [] {
    run_residual_water();
    return 0;
  };
  phases.calc_dynamic_water = [] {
    calc_dynamic_water();
    return 0;
  };
}

}  // namespace engine
