// ShowBlockDialog: the dispatch of the block dialogs by block kind.
#include "blocks/block_dialog.h"

#include <string>

#include "blocks/caisson/frm_blk_ksn.h"
#include "blocks/lblock/frm_blk_lbk.h"
#include "blocks/polygon/frm_blk_nin.h"
#include "blocks/rect/frm_blk_kuk.h"
#include "blocks/wave/frm_blk_sho.h"
#include "geometry/block_points.h"
#include "platform/message.h"

namespace blocks {

namespace {

using DialogEntry = void (*)(model::DesignModel&, geometry::FigureView&, geometry::FillWorkTable&,
                             plat::qt::Form&, bool, int);

// One row per block kind that has a dialog; the other editors add their rows here.
struct DialogRow {
  int kind;
  DialogEntry show;
};
constexpr DialogRow kDialogs[] = {
    {2, ShowCaissonDialog},  // ケーソン
    {3, ShowCaissonDialog},  // セルラー
    {0, ShowPolygonDialog},  // 任意形状ブロック
    {1, ShowRectDialog},     // 矩形形状ブロック
    {4, ShowLBlockDialog},   // Ｌ型ブロック
    {5, ShowRectDialog},     // 直立消波ブロック
    {6, ShowShapeBlockDialog},  // 直立消波ブロック（層別体積）
};

}  // namespace

int BlockKindOfType(int16_t type_code) {
  switch (type_code) {
    case model::kBlockPolygon:
      return 0;
    case model::kBlockRectangle:
      return 1;
    case model::kBlockCaisson:
      return 2;
    case model::kBlockCellular:
      return 3;
    case model::kBlockL:
      return 4;
    case model::kBlockWave:
      return 5;
    case model::kBlockShape:
      return 6;
    default:
      return -1;
  }
}

void ShowCentred(plat::qt::Form& dialog, const plat::qt::Form& owner) {
  dialog.Load();
  dialog.CenterOn(owner);
  dialog.ShowModal();
}

bool RefuseOverGrid(const char* what, const char* unit, int count, int limit) {
  if (count <= limit) return false;
  plat::MsgBox(std::string(what) + "が" + std::to_string(count) + unit +
                   "あります。\r\nこの画面で設定できる" + what + "は" + std::to_string(limit) +
                   unit + "までのため、開くことができません。",
               plat::Buttons::OK, plat::Icon::Exclamation, model::kApplicationTitle);
  return true;
}

void ShowBlockDialog(model::DesignModel& m, geometry::FigureView& view,
                     geometry::FillWorkTable& work, plat::qt::Form& owner, bool register_new,
                     int kind) {
  const int slot = view.CurrentBlock;
  if (slot < 0 || slot >= model::kBlockSlots) return;
  const int k = register_new ? kind : BlockKindOfType(m.Blocks[slot].TypeCode);
  for (const DialogRow& row : kDialogs)
    if (row.kind == k) {
      const model::BlockRecord before = m.Blocks[slot];
      row.show(m, view, work, owner, register_new, k);
      // A letter the user placed stays through an edit while it lies within the block; one
      // the new size leaves outside goes back to the centre, since the block is picked
      // at its letter.
      if (!(m.Blocks[slot] == before) && !geometry::BlockLabelInside(m, static_cast<int16_t>(slot)))
        geometry::SetBlockLabelPoint(m, static_cast<int16_t>(slot));
      return;
    }
}

}  // namespace blocks
