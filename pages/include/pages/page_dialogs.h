// The design-condition dialogs that the input pages open, as a table of openers that the
// program fills in when it starts. An opener left empty makes its button do nothing.
#pragma once

#include <functional>

#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform_qt/form.h"

namespace pages {

// Shows a dialog modally over `owner`; it reads and stores the model itself.
using PageDialog = std::function<void(model::DesignModel& m, plat::qt::Form& owner)>;

// The friction-angle dialog: starts from the model's PhiEstimationWork and returns its
// EndSw (-1 closed with 終了, the edited profile back in PhiEstimationWork; 0 otherwise).
using FrictionAngleDialog =
    std::function<int16_t(model::DesignModel& m, plat::qt::Form& owner)>;

// The force-reduction dialog: the view gives the present blocks' frame.
using ReductionDialog = std::function<void(model::DesignModel& m, const geometry::FigureView& view,
                                           plat::qt::Form& owner)>;

struct PageDialogTable {
  PageDialog passive_resistance;       // FrmInpPp "受働抵抗" (check-point page, Cmd_PpInp)
  FrictionAngleDialog friction_angle;  // frmFai "内部摩擦角の設定" (ground page, φの算定)
  PageDialog h19_factors;              // FrmPSafetyFactor (design conditions, 部分係数設定, H19)
  PageDialog h30_factors;              // FrmPsfH30 (design conditions, 部分係数設定, H30)
  PageDialog earth_pressure;           // FrmInpDat (design conditions, 土圧強度/土圧入力)
  ReductionDialog force_reduction;     // FrmDtTei (design conditions, 各外力の低減)
};

// The one table of the program.
PageDialogTable& PageDialogs();

// Sets every entry to its dialog of the dialogs library (PLOX_V6's main calls it once).
void ConnectDialogs();

}  // namespace pages
