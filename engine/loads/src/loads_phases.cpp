#include "engine_loads/loads_phases.h"

#include "engine_loads/earth_pressure.h"

namespace engine {

void add_loads_phases(EnginePhases& phases) {
  phases.calc_earth_pressure = [] { return calc_earth_pressure(); };
}

}  // namespace engine
