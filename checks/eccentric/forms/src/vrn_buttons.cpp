// The slope-stability data files behind the two VRN buttons of frmHarbors. The VRN writer
// is not part of this library yet: until it is, no file is written and the buttons only
// save the mound and soil inputs.
#include "checks_eccentric_forms/hsk_forms.h"

namespace checks_eccentric {

bool WriteBishopVrn(frmHarbors&, int16_t) { return false; }

bool WriteTrialVrn(frmHarbors&) { return false; }

}  // namespace checks_eccentric
