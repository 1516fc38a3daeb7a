#include "engine_loads/loads_phases.h"

#include "engine_loads/earth_pressure.h"
#include "engine_loads/water_phases.h"

namespace engine {

void add_loads_phases(EnginePhases& phases) {
  phases.calc_earth_pressure = [] { return calc_earth_pressure(); };
  add_water_phases(phases);  // residual water, dynamic water, backwash wave
}

}  // namespace engine
