// The VRN button of the straight-line sliding dialog: the slope-stability export of its
// rows (export_vrn's WriteSuberiVrn).
#pragma once

namespace sliding {

class frmSuberi;

// True once the export is there (the dialog enables its button by it).
bool SlidingVrnAvailable();
// The dialog's rows (V and H as just taken from the grid), labels, run date and time,
// box texts and start option to the export, edition 2.
void WriteSlidingVrn(frmSuberi& dialog);

}  // namespace sliding
