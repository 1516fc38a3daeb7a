// The wall-body phases as the driver calls them.
#include "engine_body/body_phases.h"

#include "engine_body/buoyancy.h"
#include "engine_body/wall_pieces.h"

namespace engine {

void add_body_phases(EnginePhases& phases) {
  phases.calc_wall_weight = [] { return calc_wall_weight(); };
  // "No buoyancy phase" (result 1) is not a failure: the driver must go on.
  phases.calc_buoyancy = [] {
    const int result = calc_buoyancy();
    return result == 1 ? 0 : result;
  };
}

}  // namespace engine
