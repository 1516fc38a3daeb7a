#include "pages/page_dialogs.h"

#include "dialogs/openers.h"

namespace pages {

PageDialogTable& PageDialogs() {
  static PageDialogTable table;
  return table;
}

void ConnectDialogs() {
  PageDialogTable& t = PageDialogs();
  t.passive_resistance = [](model::DesignModel& m, plat::qt::Form& owner) {
    dialogs::OpenPassiveResistance(m, &owner);
  };
  t.friction_angle = [](model::DesignModel& m, plat::qt::Form& owner) {
    return dialogs::OpenFrictionAngle(m, &owner);
  };
}

}  // namespace pages
