/*
 * Runs the page on which wall blocks are registered and edited. The opt_mgm12 buttons select one
 * of seven operations; registering goes through a block type and cmd_gm12 to a dialog, the others
 * work on clicks in the figure. pages::EditBlocksByMouse handles such a click and returns an
 * outcome, which the method of the same name here applies to the window. ShowBlockDialog,
 * CrownLevelTaken and OpenPopup are callbacks for the owner to set, and each is skipped while
 * unset.
 */
#include "pages/wall_composition.h"

#include <array>

#include "geometry/figure_view.h"
#include "mainwindow/form1.h"
#include "pages/block_editing.h"
#include "pages/figure.h"

namespace pages {
namespace {

constexpr std::array<const char*, 7> kModeCaptions{"登録", "編集",    "移動",    "複写",
                                                   "削除", " No 位置", "天端位置"};
constexpr std::array<const char*, 7> kModeHints{
    "登録するブロックタイプを指定して詳細設定ボタンを押してください。",
    "編集する壁体ブロックを選択してください。",
    "移動する壁体ブロックを選択してください。",
    "複写する壁体ブロックを選択してください。",
    "削除する壁体ブロックを選択してください。",
    "No位置を移動する壁体ブロックを選択してください。",
    "天端位置をマウスで指定してください。",
};
constexpr std::array<const char*, kBlockKinds> kKindCaptions{
    "任意形状ブロック", "矩形形状ブロック", "ケーソン",
    "セルラー",         "Ｌ型ブロック",     "直立消波ブロック",
    "直立消波ブロック（層別体積）"};

}  // namespace

void WallCompositionPage::Build(mainwindow::Form1& form) {
  form_ = &form;
  plat::qt::Parent page = form.tab_gm(4).Page(0);
  for (int i = 0; i < 7; ++i) {
    plat::qt::OptionButton& o = opt_mgm12.Load(i, page);
    // " No 位置" fills its box: 天端位置 after it keeps a gap.
    o.Move(240 + 1020 * (i % 4) + (i == 6 ? 120 : 0), 480 + 360 * (i / 4), 1020, 300);
    o.SetCaption(kModeCaptions[i]);
    o.Click = [this, i] { opt_mgm12_Click(i); };
    o.GotFocus = [this, i] { opt_mgm12_GotFocus(i); };
  }
  fra_gm12 = std::make_unique<plat::qt::Frame>(page, "fra_gm12");
  fra_gm12->Move(120, 1320, 4000, 3360);
  fra_gm12->SetCaption("ブロックタイプ");
  for (int k = 0; k < kBlockKinds; ++k) {
    plat::qt::OptionButton& o = opt_gm12.Load(k, *fra_gm12);
    o.Move(240, 360 + 360 * k, 3500, 300);
    o.SetCaption(kKindCaptions[k]);
    o.GotFocus = [this, k] { opt_gm12_GotFocus(k); };
    o.LostFocus = [this, k] { opt_gm12_LostFocus(k); };
  }
  cmd_gm12 = std::make_unique<plat::qt::CommandButton>(*fra_gm12, "cmd_gm12");
  cmd_gm12->Move(2520, 2880, 1320, 390);
  cmd_gm12->SetCaption("詳細設定");
  cmd_gm12->Click = [this] { cmd_gm12_Click(); };
  // The starting choices come last because opt_mgm12_Click works on the type buttons and on
  // cmd_gm12, which must exist by then.
  opt_gm12(0).SetValue(true);
  opt_mgm12(0).SetValue(true);
}

// Gives -1 when no button is selected, an index that opt_mgm12_GotFocus ignores.
int WallCompositionPage::SelectedEditMode() const {
  for (int i = 0; i < 7; ++i)
    if (opt_mgm12(i).Value()) return i;
  return -1;
}

int WallCompositionPage::SelectedBlockKind() const {
  for (int k = 0; k < kBlockKinds; ++k)
    if (opt_gm12(k).Value()) return k;
  return -1;
}

void WallCompositionPage::Repaint() { form_->pic_gm_Paint(); }

// Opens nothing without a callback or with the kind -1, which SelectedBlockKind gives when no type
// is selected.
void WallCompositionPage::OpenDialog(bool register_new, int kind) {
  if (ShowBlockDialog && kind >= 0)
    ShowBlockDialog(form_->Model(), form_->View(), work, *form_, register_new, kind);
}

void WallCompositionPage::cmd_gm12_Click() {
  const int16_t slot = LowestFreeBlockSlot(form_->Model());
  if (slot < 0) {
    ShowBlockLimitMessage();
    return;
  }
  // Set before the dialog opens, since the dialog is given the view and can take the slot from it.
  form_->View().CurrentBlock = slot;
  OpenDialog(opt_mgm12(0).Value(), SelectedBlockKind());
  // The blocks may have changed in the dialog, so the figure's extents and the enabled operations
  // are worked out again.
  geometry::SetFigureExtents(form_->View(), form_->Model());
  UpdateBlockEditModes();
}

// The block types and the button for details are open only while registering is selected. A
// nonzero ed_mode belongs to an edit begun earlier, so it is dropped and the figure redrawn; at 0
// there is nothing to redraw.
void WallCompositionPage::opt_mgm12_Click(int) {
  const bool registering = opt_mgm12(0).Value();
  fra_gm12->SetEnabled(registering);
  for (int k = 0; k < kBlockKinds; ++k) opt_gm12(k).SetEnabled(registering);
  cmd_gm12->SetEnabled(registering);
  if (form_->ed_mode != 0) {
    form_->ed_mode = 0;
    geometry::SetFigureExtents(form_->View(), form_->Model());
    Repaint();
  }
}

void WallCompositionPage::opt_mgm12_GotFocus(int index) {
  if (index >= 0 && index < 7) form_->stv_gm->SetPanelText(1, kModeHints[index]);
}

void WallCompositionPage::opt_gm12_GotFocus(int) { form_->stv_gm->SetPanelText(1, kModeHints[0]); }

void WallCompositionPage::opt_gm12_LostFocus(int) { form_->stv_gm->SetPanelText(1, ""); }

void WallCompositionPage::UpdateBlockEditModes() {
  const bool any = AnyBlock(form_->Model());
  for (int i = 1; i <= 6; ++i) opt_mgm12(i).SetEnabled(any);
  // Without blocks the other operations are disabled, so the selection goes back to registering.
  if (!any) opt_mgm12(0).SetValue(true);
  // Stands after the loop because it replaces what the loop set for button 6: that one depends on
  // CrownLevelMode being 1, not on there being blocks.
  opt_mgm12(6).SetEnabled(form_->Model().CrownLevelMode == 1);
}

void WallCompositionPage::SelectBlockRegisterMode() { opt_mgm12(0).SetValue(true); }

void WallCompositionPage::ShowEditModeHint() { opt_mgm12_GotFocus(SelectedEditMode()); }

void WallCompositionPage::EditBlocksByMouse(int button, double x, double y) {
  mainwindow::Form1& f = *form_;
  const BlockEditOutcome out =
      pages::EditBlocksByMouse(f.Model(), f.View(), f.ed_mode, SelectedEditMode(),
                               f.tab_gm(4).Visible(), button, x, y);
  if (out.hint) f.stv_gm->SetPanelText(1, *out.hint);
  // The dialog comes before the refit and FollowWall so that both work on the model as it leaves
  // it, and the repaint after them draws the final state.
  if (out.dialog_kind >= 0) OpenDialog(false, out.dialog_kind);
  if (out.refit) geometry::SetFigureExtents(f.View(), f.Model());
  // A block moved, copied or deleted in place: the level labels and the automatic crown
  // follow it at once.
  geometry::FollowWall(f.View(), f.Model());
  if (out.repaint) Repaint();
  if (out.update_modes) UpdateBlockEditModes();
  if (out.mode_hint) opt_mgm12_GotFocus(SelectedEditMode());
  // Reads the level from the model after FollowWall has run; MainInputPages sets this callback to
  // show it.
  if (out.crown_taken && CrownLevelTaken) CrownLevelTaken(f.Model().CrownLevel);
  if (out.popup && OpenPopup) OpenPopup();  // the last step: nothing waits for the choice
}

}  // namespace pages
