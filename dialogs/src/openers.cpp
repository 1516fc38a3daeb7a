// The openers of the design-condition dialogs.
#include "dialogs/openers.h"

#include <QTimer>

#include "dialogs/forms.h"
#include "platform/message.h"

namespace dialogs {

namespace {

// Builds each design-condition dialog on the stack around the caller's model and runs it modally.
// The openers pass their form to ShowDialog, which loads, centres and shows it, so the form
// outlives the modal loop. One process-wide hook, if set, is run on every dialog shown.
DialogShownHook& Hook() {
  static DialogShownHook hook;
  return hook;
}

}  // namespace

void SetDialogShownHook(DialogShownHook hook) { Hook() = std::move(hook); }

void ShowDialog(plat::qt::Form& dialog, plat::qt::Form* owner) {
  dialog.Load();
  // A form that is not loaded after Load is never shown.
  if (!dialog.Loaded()) return;
  CenterOnOwner(dialog, owner);
  if (Hook()) {
    // Queued before ShowModal blocks, so it runs inside the modal event loop. The hook may close
    // the dialog itself, hence the second Loaded test.
    QTimer::singleShot(0, [&dialog] {
      Hook()(dialog);
      if (dialog.Loaded()) dialog.Unload(0);
    });
  }
  dialog.ShowModal();
}

void OpenPassiveResistance(model::DesignModel& m, plat::qt::Form* owner) {
  FrmInpPp f(m);
  ShowDialog(f, owner);
}

void OpenH19Factors(model::DesignModel& m, plat::qt::Form* owner) {
  FrmPSafetyFactor f(m);
  ShowDialog(f, owner);
}

void OpenH30Factors(model::DesignModel& m, plat::qt::Form* owner) {
  FrmPsfH30 f(m);
  ShowDialog(f, owner);
}

void OpenEarthPressure(model::DesignModel& m, plat::qt::Form* owner) {
  FrmInpDat f(m);
  ShowDialog(f, owner);
}

void OpenForceReduction(model::DesignModel& m, const geometry::FigureView& view,
                        plat::qt::Form* owner) {
  FrmDtTei f(m, view);
  ShowDialog(f, owner);
}

int16_t OpenFrictionAngle(model::DesignModel& m, plat::qt::Form* owner) {
  // Checked before the form is built; 0 is returned without showing it.
  if (m.PhiEstimationWork.TableRowCount > kFaiInputRows) {
    plat::MsgBox("N値の入力は " + std::to_string(kFaiInputRows) + " 行までです（この断面は " +
                     std::to_string(m.PhiEstimationWork.TableRowCount) + " 行）。" + "\r\n" +
                     "内部摩擦角の設定を開けません。",
                 plat::Buttons::OK, plat::Icon::Exclamation, "内部摩擦角の設定");
    return 0;
  }
  frmFai f(m);
  ShowDialog(f, owner);
  return f.EndSw;
}

}  // namespace dialogs
