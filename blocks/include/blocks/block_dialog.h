// The one entry of the block dialogs: the wall-composition page opens the detail dialog
// of a block through it, for a new block (詳細設定) and for an edit by mouse.
#pragma once

#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform_qt/form.h"

namespace blocks {

// ShowBlockDialog: shows the dialog of one block modally for the slot
// view.CurrentBlock (0-19). `register_new` is the register mode of the page (a new
// block of kind `kind`, the block-type option index: 0 polygon, 1 rectangle, 2 caisson,
// 3 cellular, 4 L-shaped, 5 vertical wave-absorbing, 6 layered wave-absorbing); for an
// edit the slot's type code decides and `kind` is ignored. `work` holds the layers while
// the dialog is open. Returns when the dialog has closed; a kind without a dialog, or a
// slot outside 0-19, opens nothing.
void ShowBlockDialog(model::DesignModel& m, geometry::FigureView& view,
                     geometry::FillWorkTable& work, plat::qt::Form& owner, bool register_new,
                     int kind);

// The block-type option index of a type code (-1 for a free slot or an unknown code).
int BlockKindOfType(int16_t type_code);

// Loads a dialog, centres it on the window that opens it and shows it modally.
void ShowCentred(plat::qt::Form& dialog, const plat::qt::Form& owner);

// The refusal of an edit whose block has more rows (`count`) than its dialog's grid holds
// (`limit`): shows "<what>が<count><unit>あります。..." and returns true; false when it fits.
bool RefuseOverGrid(const char* what, const char* unit, int count, int limit);

}  // namespace blocks
