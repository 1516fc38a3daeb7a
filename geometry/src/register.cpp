// Kept apart from the outline builder so that the builder can be linked without the
// model's registry.
#include "geometry/outline.h"

namespace geometry {

void RegisterGeometryWithModel() { model::SetBlockOutlineBuilder(&BuildBlockOutline); }

}  // namespace geometry
