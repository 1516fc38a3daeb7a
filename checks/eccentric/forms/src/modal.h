// The modal showing of the eccentric-load windows, with the tests' hook.
#pragma once

#include "platform_qt/form.h"

namespace checks_eccentric {

// Centred on the owner (the screen without one), shown modally; the shown hook runs first.
void ShowEccentricModal(plat::qt::Form& f, const plat::qt::Form* owner);

}  // namespace checks_eccentric
