// Block editing by mouse on the wall-composition page: the states of `ed_mode` and what
// one click does in each, as a plain function over the model and the view. The page
// carries out what the outcome asks of the window (hint, dialog, repaint, enabling).
#pragma once

#include <optional>
#include <string>

#include "geometry/figure_view.h"
#include "model/design_model.h"

namespace pages {

// The edit modes, the index of the selected option opt_mgm12(i).
enum BlockEditMode {
  kRegisterMode = 0,
  kEditMode = 1,
  kMoveMode = 2,
  kCopyMode = 3,
  kDeleteMode = 4,
  kLabelMode = 5,
  kCrownMode = 6,
};

// The block-type options opt_gm12(k) and the type code each registers (0, 1, 2, 3, 5, 4, 8).
inline constexpr int kBlockKinds = 7;
int16_t BlockTypeOfKind(int kind);
// The option index of a type code; -1 for a code without a detail dialog.
int BlockKindOfType(int16_t type_code);

// The lowest free block slot of 0-19, or -1 when all are used.
int16_t LowestFreeBlockSlot(const model::DesignModel& m);

// The message of a full block table: the count " 20" as a signed number.
std::string BlockLimitMessage();
// Shows it (exclamation, OK, the application's title).
void ShowBlockLimitMessage();

// What one click asks of the page beyond the model and `ed_mode`.
struct BlockEditOutcome {
  std::optional<std::string> hint;  // written into the hint line at once
  int dialog_kind = -1;             // >= 0: open the current block's detail dialog (kind)
  bool refit = false;               // SetFigureExtents (after the dialog, if one opens)
  bool repaint = false;
  bool update_modes = false;        // UpdateBlockEditModes
  bool mode_hint = false;           // write the selected mode's hint again (after the dialog)
  bool crown_taken = false;         // CrownLevel changed; page 0 shows it
  bool popup = false;               // the page's pop-up menu would open here
};

// One MouseDown on the figure while page 4 is visible: button 1 left, 2 right, other;
// (x, y) in twips; `edit_mode` the selected opt_mgm12 index (-1 none); `page_visible`
// whether the page's tab control is visible. A step that acts on the current block when
// no block is current does nothing and returns `ed_mode` to 0.
BlockEditOutcome EditBlocksByMouse(model::DesignModel& m, geometry::FigureView& view,
                                   int& ed_mode, int edit_mode, bool page_visible, int button,
                                   double x, double y);

// Moves the three points of the block in `slot` (reference, centre of gravity, label) by
// (dX, dY) in the fields of its type; coordinates within 0.0001 of zero become 0.
void MoveBlockPoints(model::BlockRecord& block, double dX, double dY);

}  // namespace pages
