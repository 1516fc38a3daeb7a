// The rectangular and vertical wave-absorbing block dialog's rules as plain functions:
// the presets, the checks and the question of 終了, and the storing. The dialog hands
// them the texts of its boxes as they stand (KukEntries).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/design_model.h"

namespace blocks {

// The tail of every item message of 終了 ("高さ方向" + this).
inline constexpr const char* kKukMsgTail = "入力に誤りがあります。";
inline constexpr const char* kKukConfirmTitle = "登録確認";
inline constexpr const char* kKukConfirmText =
    "[縦断方向の寸法]が設定されていますが、[m換算用延長]が1.0mとなっています。\r\n"
    "このまま登録しますか？\r\n"
    "通常、[m換算用延長]は[縦断方向の寸法]と同じ値を設定します。";

// A unit-weight preset: the texts of 飽和, 湿潤, 水中 and the weight kind.
struct UnitWeightPreset {
  const char* caption;
  const char* saturated;
  const char* wet;
  const char* submerged;
  int weight_kind;
};
inline constexpr UnitWeightPreset kUnitWeightPresets[3] = {
    {"無筋C", "22.600", "22.600", "12.500", 1},
    {"鉄筋C", "24.000", "24.000", "13.900", 0},
    {"土ブロック", "20.000", "18.000", "10.000", 2},
};

// The dialog's entries at the click of 終了.
struct KukEntries {
  int16_t blk_sw = 0;    // 0 new, 1 edit
  int16_t blk_no = 0;    // 0 rectangular, 1 vertical wave-absorbing
  int16_t label_sw = -1;
  std::array<std::string, 10> ra;  // txt_RA(0-9)
  std::array<std::string, 11> rb;  // txt_RB(0-10)
  int ra_no_index = 0;             // cbo_RA
  int ra_weight_kind_index = -1;   // Cbo_RA_GmTp, -1 none
  int rb_no_index = 0;             // cbo_RB
  int rb_weight_kind_index = 1;    // Cbo_RB_GmTp
};

// The entries of a new block (defaults) and of the block in `slot` (edit).
KukEntries KukEntriesNew(const model::DesignModel& m, int blk_no);
KukEntries KukEntriesOf(const model::DesignModel& m, int slot);

// -1 when the stored label point of the slot's block lies at its default, else 0.
int16_t KukLabelSwitch(const model::BlockRecord& r, int blk_no);

// The first failing item message of 終了, empty when every test passes.
std::string KukCheck(const KukEntries& e);
// True when a rectangular block asks "登録確認" before it is stored.
bool KukNeedsConfirm(const KukEntries& e);

// Writes the block into `slot` (the checks passed): its fields, BlockNo, the block
// count for a new block, the outline and, with label_sw -1, the label point.
void KukStoreBlock(model::DesignModel& m, int slot, const KukEntries& e);

}  // namespace blocks
