#include "checks_sliding_forms/sliding_vrn.h"

namespace sliding {

bool SlidingVrnAvailable() { return false; }

void WriteSlidingVrn(frmSuberi&) {}

}  // namespace sliding
