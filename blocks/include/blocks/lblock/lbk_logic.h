// The L-shaped block dialog's rules as plain functions: the effective backfill thickness,
// the default label point, the checks of 終了 and the storing of the block with its
// backfill layers. The dialog hands them the texts of its boxes (LbkEntries) and the
// layer rows of its grid (read into the work table).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/figure_view.h"
#include "model/design_model.h"

namespace blocks {

inline constexpr const char* kLbkMsgDimensions = "寸法値の入力に誤りがあります。";
inline constexpr const char* kLbkMsgHaunch = "扶壁背面高は0.0またはハンチ幅以上の値として下さい。";
inline constexpr const char* kLbkMsgUnitWeight = "単位体積重量の入力に誤りがあります。";
inline constexpr const char* kLbkMsgLayers = "裏込め土層データに誤りがあります。";
inline constexpr const char* kLbkMsgThickness = "層厚指定に誤りがあります。";
inline constexpr const char* kLbkMsgLowest = "裏込材の最下層は底面ハンチ以上の厚さを指定して下さい。";
inline constexpr const char* kLbkMsgCount = "扶壁数は、1 or 2 を指定して下さい。";
// The most backfill layers the dialog edits.
inline constexpr int kLbkLayerRows = 5;

inline constexpr const char* kLbkShapes[4] = {"1.ﾌｰﾁﾝｸﾞ水平", "2.ﾌｰﾁﾝｸﾞ台形", "3.前壁傾斜",
                                              "4..ﾌｰﾁﾝｸﾞなし"};

// The dialog's entries.
struct LbkEntries {
  int16_t blk_sw = 0;  // 0 new, 1 edit
  int16_t label_sw = -1;
  std::array<std::string, 6> lb1;   // txt_LB1(0-5): name, 水上, 水中, 扶壁数, X, Y
  std::array<std::string, 13> lb2;  // txt_LB2(0-12)
  int shape_index = 0;              // cbo_LB1: shape type - 1
  int no_index = 0;                 // cbo_LBNo
  int weight_kind_index = 0;        // Cbo_LB_GmTp
};

LbkEntries LbkEntriesNew(const model::DesignModel& m);
LbkEntries LbkEntriesOf(const model::DesignModel& m, int slot);

// The default label point of an L-shaped record, and -1 when the stored one lies there.
void LbkDefaultLabelPoint(const model::LBlockPart& b, double& x, double& y);
int16_t LbkLabelSwitch(const model::LBlockPart& b);

// The effective backfill thickness from the boxes; false for shape type 3 while its
// front-wall inclination is undefined (Ha equal to H, or Lz below 0.001).
bool LbkEffectiveThickness(const model::DesignModel& m, const LbkEntries& e, double& thickness);

// One grid row of layer texts: name, 層厚, 飽和, 湿潤, 水中, weight kind text.
using LbkLayerRow = std::array<std::string, 6>;
// The layer rows into the work table (count and entries 0 to n - 1).
void LbkLayersToWork(const std::vector<LbkLayerRow>& rows, geometry::FillWorkTable& work);
// The stored layers as grid rows.
std::vector<LbkLayerRow> LbkLayerRowsOf(const model::LBlockPart& b);
// Total of the thickness column.
double LbkLayerSum(const std::vector<LbkLayerRow>& rows);

// Checks of 終了 before the layers (count, dimensions, haunch, unit weights), then
// those of the layers in `work`; the first failing message, empty when all pass.
std::string LbkCheckDimensions(const LbkEntries& e);
std::string LbkCheckLayers(const model::DesignModel& m, const LbkEntries& e,
                           const geometry::FillWorkTable& work);

// Writes the block into `slot` (every check passed): its fields, BlockNo, the layers,
// the block count for a new block, the outline and, with label_sw -1, the label point.
void LbkStoreBlock(model::DesignModel& m, int slot, const LbkEntries& e,
                   const geometry::FillWorkTable& work);

// Weight kind of a list text: "ＷRC" 0, "ＷNC" 1, "Ｗsand" 2, anything else 3.
int16_t WeightKindOfText(const std::string& text);
extern const char* const kWeightKindTexts[4];

}  // namespace blocks
