// The openers of the design-condition dialogs, with the arguments the input pages have:
// each shows its dialog modally over the owner and returns when it is closed.
#pragma once

#include <cstdint>
#include <functional>

#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform_qt/form.h"

namespace dialogs {

// The check-point page's "受働抵抗の入力".
void OpenPassiveResistance(model::DesignModel& m, plat::qt::Form* owner);
// The design-conditions page's "部分係数設定" under H19 and under H30.
void OpenH19Factors(model::DesignModel& m, plat::qt::Form* owner);
void OpenH30Factors(model::DesignModel& m, plat::qt::Form* owner);
// The design-conditions page's "土圧強度/土圧入力" (the page is stored before).
void OpenEarthPressure(model::DesignModel& m, plat::qt::Form* owner);
// The design-conditions page's "各外力の低減"; the view gives the present blocks' frame.
void OpenForceReduction(model::DesignModel& m, const geometry::FigureView& view,
                        plat::qt::Form* owner);
// The ground page's "φの算定": the page has put the section's profile into
// PhiEstimationWork; returns frmFai's EndSw (-1 when 終了 put the edited profile back
// there, 0 otherwise). A profile of more than 50 rows is not opened: message, 0.
int16_t OpenFrictionAngle(model::DesignModel& m, plat::qt::Form* owner);

// Called with each dialog once its modal loop runs (tests drive the dialog from here;
// a dialog the hook leaves open is closed by its close box).
using DialogShownHook = std::function<void(plat::qt::Form&)>;
void SetDialogShownHook(DialogShownHook hook);
// Loads the dialog, centres it on its owner and shows it modally (with the hook above);
// for the dialogs of other libraries as well.
void ShowDialog(plat::qt::Form& dialog, plat::qt::Form* owner);

}  // namespace dialogs
