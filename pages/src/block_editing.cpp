/*
 * Edits wall blocks by mouse as a small state machine. A left click looks up the edit mode and the
 * current state in kSteps, which gives the next state and perhaps a hint; the switch in
 * EditBlocksByMouse then does that state's work and may set a further state. The caller keeps the
 * state in ed_mode between clicks, while the view keeps the selected block and the picked
 * reference point. Changes to blocks go straight into the model, and what remains for the caller,
 * such as a repaint, a dialog or a hint, is returned in the outcome. A right click sets the state
 * back to 0.
 */
#include "pages/block_editing.h"

#include <array>
#include <cmath>

#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace pages {
namespace {

// Indexed by block kind, giving the type code. The two differ from kind 4 on: kind 4 is type 5,
// kind 5 is type 4 and kind 6 is type 8, so a kind must not be stored as a type.
constexpr std::array<int16_t, kBlockKinds> kKindTypes{0, 1, 2, 3, 5, 4, 8};

constexpr double kSelectRadius = 9999.9;   // m: selecting a block, picking the reference
constexpr double kTargetSnapTwips = 45;    // the target of a move or copy
constexpr double kCrownSnapRadius = 9999;  // m
constexpr double kZeroTolerance = 0.0001;  // m
constexpr int kCheckPointSlots = 15;

// One row of the left-button table: in `mode`, state `from` becomes `to`.
struct Step {
  int mode;
  int from;
  int to;
  const char* hint;
};
// A copy, for example, runs 0 to 6 (room checked, block picked, state set to 1), 1 to 3 (reference
// point), then 3 to 5 (copy made and moved, state set to 4).
constexpr Step kSteps[] = {
    {kEditMode, 1, 2, nullptr},
    {kMoveMode, 1, 3, "移動先を指定してください。(右ボタンで終了)"},
    {kMoveMode, 3, 4, nullptr},
    {kCopyMode, 1, 3, "複写先を指定してください。(右ボタンで終了)"},
    {kCopyMode, 3, 5, nullptr},
    {kDeleteMode, 1, 7, nullptr},
    {kLabelMode, 1, 8, nullptr},
    {kEditMode, 0, 1, "左ボタンで編集／右ボタンで終了"},
    {kMoveMode, 0, 1, "移動する壁体ブロックの基準点を選択してください。(右ボタンで終了)"},
    {kCopyMode, 0, 6, "複写する壁体ブロックの基準点を選択してください。(右ボタンで終了)"},
    {kDeleteMode, 0, 1, "左ボタンで削除／右ボタンで終了"},
    {kLabelMode, 0, 1, "壁体ブロックNoの移動位置を設定してください。(右ボタンで終了)"},
    {kCrownMode, 0, 9, nullptr},
};

// Clears the rounding remainder that adding shifts can leave, so a point moved back to the axis
// reads 0 and not something like 0.00000001.
void ZeroIfTiny(double& v) {
  if (std::fabs(v) < kZeroTolerance) v = 0;
}

bool UsedSlot(const model::DesignModel& m, int slot) {
  return slot >= 0 && slot < model::kBlockSlots && m.Blocks[slot].TypeCode != model::kBlockEmpty;
}

template <class Point>
void ForgetBlock(Point& p, int slot) {
  p.RelatedBlocks[slot] = 0;
  // The count is taken again from the flags and not lowered by one, because a point that was not
  // related to this block must keep its count.
  int16_t n = 0;
  for (int k = 0; k < model::kBlockSlots; ++k)
    if (p.RelatedBlocks[k] != 0) ++n;
  p.RelatedBlockCount = n;
}

void DeleteBlock(model::DesignModel& m, int slot) {
  if (m.Blocks[slot].TypeCode == model::kBlockShape) {
    // The catalogue index is read before InitBlock resets the slot that holds it. The slot is
    // reset first and the shape deleted from the catalogue after that.
    const int16_t k = m.Blocks[slot].ShapeBlock.CatalogueIndex;
    model::InitBlock(m, slot);
    model::DeleteShoBlkShape(m, k);
  } else {
    model::InitBlock(m, slot);
  }
  // Both kinds of check point refer to blocks by slot number, so the flag is cleared in each;
  // otherwise a new block placed in this slot would inherit the relation.
  for (int i = 0; i < kCheckPointSlots; ++i) {
    ForgetBlock(m.CheckPoints[i], slot);
    ForgetBlock(m.TsunamiCheckPoints[i], slot);
  }
  m.BlockCount = static_cast<int16_t>(m.BlockCount - 1);
}

// The copy of state 5: the lowest free slot takes the whole record of the current block.
bool CopyBlock(model::DesignModel& m, geometry::FigureView& view) {
  const int16_t j = LowestFreeBlockSlot(m);
  if (j < 0) return false;
  m.Blocks[j] = m.Blocks[view.CurrentBlock];
  // The number is the count before the increase: with three blocks the copy gets 3 and the count
  // becomes 4.
  m.BlockNos[j] = m.BlockCount;
  // The copy becomes the current block, so the move that follows shifts the copy and leaves the
  // source where it is.
  view.CurrentBlock = j;
  m.BlockCount = static_cast<int16_t>(m.BlockCount + 1);
  geometry::BuildBlockOutline(m, j);
  geometry::SetBlockLabelPoint(m, j);
  return true;
}

void MoveToClick(model::DesignModel& m, geometry::FigureView& view, double X, double Y) {
  // The target starts as the click itself, which stands if the snap sets nothing. Dividing by the
  // scale keeps the snap distance constant on screen: at 90 twips per metre, 45 twips are 0.5 m.
  double tx = X, ty = Y;
  geometry::SnapToBlockPoint(m, X, Y, kTargetSnapTwips / view.Scale, tx, ty, -1);
  MoveBlockPoints(m.Blocks[view.CurrentBlock], tx - view.PickedX, ty - view.PickedY);
  // The reference point moves along with the block, so the next shift is measured from the new
  // place. Picked at (2, 0) and moved to (5, 1), a further click at (6, 1) shifts it by (1, 0).
  view.PickedX = tx;
  view.PickedY = ty;
  geometry::BuildBlockOutline(m, view.CurrentBlock);
}

}  // namespace

int16_t BlockTypeOfKind(int kind) { return kind >= 0 && kind < kBlockKinds ? kKindTypes[kind] : -1; }

int BlockKindOfType(int16_t type_code) {
  for (int k = 0; k < kBlockKinds; ++k)
    if (kKindTypes[k] == type_code) return k;
  return -1;
}

int16_t LowestFreeBlockSlot(const model::DesignModel& m) {
  for (int16_t slot = 0; slot < model::kBlockSlots; ++slot)
    if (m.Blocks[slot].TypeCode == model::kBlockEmpty) return slot;
  return -1;
}

std::string BlockLimitMessage() {
  return "ﾌﾞﾛｯｸ数が最大値(" + vb::Str(model::kBlockSlots) +
         ")に達しています。これ以上の追加はできません。";
}

void ShowBlockLimitMessage() {
  plat::MsgBox(BlockLimitMessage(), plat::Buttons::OK, plat::Icon::Exclamation,
               model::kApplicationTitle);
}

// Shifts the placement points and nothing else, so a caller must rebuild the outline afterwards as
// MoveToClick does. A record without a placement is left unchanged.
void MoveBlockPoints(model::BlockRecord& block, double dX, double dY) {
  model::BlockPlacement* p = model::PlacementOf(block);
  if (!p) return;
  for (double* v : {&p->ReferenceX, &p->CentroidX, &p->LabelX}) *v += dX;
  for (double* v : {&p->ReferenceY, &p->CentroidY, &p->LabelY}) *v += dY;
  for (double* v : {&p->ReferenceX, &p->ReferenceY, &p->CentroidX, &p->CentroidY, &p->LabelX,
                    &p->LabelY})
    ZeroIfTiny(*v);
}

BlockEditOutcome EditBlocksByMouse(model::DesignModel& m, geometry::FigureView& view,
                                   int& ed_mode, int edit_mode, bool page_visible, int button,
                                   double x, double y) {
  BlockEditOutcome out;
  const int entry = ed_mode;

  if (button == 1) {
    // -1 with the page in view: all pages were stored (a save, a run), which ended the
    // operation under way; the next click starts the chosen mode's operation again, as
    // the hint the store wrote says.
    const int from = ed_mode == -1 ? 0 : ed_mode;
    if (page_visible)
      for (const Step& s : kSteps)
        if (s.mode == edit_mode && s.from == from) {
          // The state stays as it is when no row matches. State 4 has no row, so after a move or
          // copy each further left click moves the same block again until a right click ends it.
          ed_mode = s.to;
          if (s.hint) out.hint = s.hint;
          break;
        }
  } else if (button == 2) {
    ed_mode = 0;
    out.repaint = true;
    out.mode_hint = edit_mode >= 0;
  }

  const double X = geometry::UnmapX(view, static_cast<float>(x));
  const double Y = geometry::UnmapY(view, static_cast<float>(y));
  // Taken before the switch because it concerns the block chosen by an earlier click; the states
  // that change a block check it, since the pick may have found none.
  const bool current = UsedSlot(m, view.CurrentBlock);

  switch (ed_mode) {
    case 1:
    case 6:
      if (ed_mode == 6) {
        ed_mode = 1;
        // Room is checked before the user picks anything, so a full table is reported at the first
        // click of a copy.
        if (LowestFreeBlockSlot(m) < 0) {
          ShowBlockLimitMessage();
          ed_mode = 0;
          break;
        }
      }
      view.CurrentBlock = geometry::PickNearestBlock(m, X, Y, kSelectRadius);
      if (view.CurrentBlock >= 0) out.repaint = true;
      break;
    case 2:
      // The state returns to 0 here and the dialog is left to the caller, who gets the block's
      // kind in dialog_kind.
      ed_mode = 0;
      if (!current) break;
      out.dialog_kind = BlockKindOfType(m.Blocks[view.CurrentBlock].TypeCode);
      out.refit = true;
      break;
    case 3:
      geometry::SnapToBlockPoint(m, X, Y, kSelectRadius, view.PickedX, view.PickedY,
                                 view.CurrentBlock);
      if (view.CurrentBlock >= 0) out.repaint = true;
      break;
    case 4:
    case 5:
      if (!current || (ed_mode == 5 && !CopyBlock(m, view))) {
        ed_mode = 0;
        break;
      }
      ed_mode = 4;
      MoveToClick(m, view, X, Y);
      out.repaint = true;
      break;
    case 7:
      ed_mode = 0;
      if (!current) break;
      DeleteBlock(m, view.CurrentBlock);
      out.repaint = true;
      out.update_modes = true;
      break;
    case 8: {
      if (!current) {
        ed_mode = 0;
        break;
      }
      if (model::BlockPlacement* p = model::PlacementOf(m.Blocks[view.CurrentBlock])) {
        p->LabelX = X;
        p->LabelY = Y;
      }
      // Going back to 1 keeps the block selected, so the next left click places the same label
      // again.
      ed_mode = 1;
      out.repaint = true;
      break;
    }
    case 9: {
      double vx = 0, vy = 0;
      // Only the height of the snapped point is used. Without a hit the crown level keeps its
      // value and crown_taken is not set.
      if (geometry::SnapToBlockPoint(m, X, Y, kCrownSnapRadius, vx, vy, -1) == 1) {
        m.CrownLevel = vy;
        out.crown_taken = true;
      }
      ed_mode = 0;
      out.repaint = true;
      break;
    }
    default:
      break;
  }

  // An operation that ends with this click (its dialog closed, its block deleted) leaves
  // the hint of its last step behind: the mode's hint says again what the next click does,
  // as after a right click.
  if (entry > 0 && ed_mode == 0 && edit_mode >= 0) out.mode_hint = true;
  // A right click during an operation just ends it; the menu is asked for when the click found
  // state 0.
  out.popup = button == 2 && entry == 0;
  return out;
}

}  // namespace pages
