// Ground anchors: required and design tensions, the anchor components of the second
// check pass, the catalogue selection and the body length.
#include "engine_checks/anchor.h"

namespace engine {

AnchorDemand anchor_demand;

int clear_anchor_demand() {
  const int tsunami = anchor_demand.tsunami_needed;
  anchor_demand = AnchorDemand{};
  anchor_demand.tsunami_needed = tsunami;
  return 0;
}

}  // namespace engine
