/*
 * Fills the engine's phase table with the load calculations: earth pressure, surcharge and other
 * forces through small lambdas, the water phases through add_water_phases.
 */
#include "engine_loads/loads_phases.h"

#include "engine_loads/earth_pressure.h"
#include "engine_loads/other_forces.h"
#include "engine_loads/surcharge.h"
#include "engine_loads/water_phases.h"

namespace engine {

void add_loads_phases(EnginePhases& phases) {
  phases.calc_earth_pressure = [] { return calc_earth_pressure(); };
  add_water_phases(phases);  // residual water, dynamic water, backwash wave
  phases.run_surcharge = [] { return run_surcharge(); };
  phases.calc_other_forces = [] { return calc_other_forces(); };
}

}  // namespace engine
