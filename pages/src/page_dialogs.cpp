/*
 * Provides one shared table of callbacks for opening dialogs and fills it with functions that
 * forward the model and the owner form to the dialogs module.
 */
#include "pages/page_dialogs.h"

#include "dialogs/openers.h"

namespace pages {

PageDialogTable& PageDialogs() {
  // Created on the first call and returned by reference ever after, so what ConnectDialogs stores
  // is seen by all callers.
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
  t.h19_factors = [](model::DesignModel& m, plat::qt::Form& owner) {
    dialogs::OpenH19Factors(m, &owner);
  };
  t.h30_factors = [](model::DesignModel& m, plat::qt::Form& owner) {
    dialogs::OpenH30Factors(m, &owner);
  };
  t.earth_pressure = [](model::DesignModel& m, plat::qt::Form& owner) {
    dialogs::OpenEarthPressure(m, &owner);
  };
  t.force_reduction = [](model::DesignModel& m, const geometry::FigureView& view,
                         plat::qt::Form& owner) { dialogs::OpenForceReduction(m, view, &owner); };
}

}  // namespace pages
