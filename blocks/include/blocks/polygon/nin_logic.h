// The polygon block dialog's rules as plain functions: the preview window and its grid
// step, the conversion to absolute coordinates, the clockwise order of the vertices and
// the storing of the block. The vertex list is the work table's polygon part.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/figure_view.h"
#include "model/design_model.h"

namespace blocks {

inline constexpr const char* kNinMsgTooFew = "構成点は3点以上入力して下さい。";
inline constexpr const char* kNinMsgAnticlockwise = "入力順が左回りになっています。\r\n右回りに変換します。";
inline constexpr const char* kNinConfirmTitle = "登録確認";
inline constexpr const char* kNinConfirmText =
    "[重量計算用延長]が設定されていますが、[m換算用延長]が1.0mとなっています。\r\n"
    "このまま登録しますか？\r\n"
    "通常、[m換算用延長]は[重量計算用延長]と同じ値を設定します。";
inline constexpr const char* kNinConvertTitle = "座標値変換";
inline constexpr const char* kNinConvertText = "構成点座標を絶対座標値に変換しますか？";
// The most vertices the grid holds.
inline constexpr int kNinMaxPoints = 100;

// The preview window in relative metres and its scale (twips per metre).
struct NinExtent {
  double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  double scale = 1;
};
NinExtent NinComputeExtent(const geometry::FillWorkTable& work);
// The grid step of the preview (m): 1 above 450 twips/m, 2 above 75, else 5.
double NinGridStep(double scale);

// The dialog's entries besides the vertex list.
struct NinEntries {
  int16_t blk_sw = 0;
  int16_t label_sw = -1;
  std::array<std::string, 8> nb;  // txt_NB(0-7)
  int no_index = 0;               // cbo_BNo
  int weight_kind_index = -1;     // Cbo_GmTp, -1 none
};

NinEntries NinEntriesNew(const model::DesignModel& m);
// The entries and the work table's vertices of the block in `slot`.
NinEntries NinEntriesOf(const model::DesignModel& m, int slot, geometry::FillWorkTable& work);
// The work table reset for an opening: 101 points at (0, 0), count 0.
void NinResetWork(geometry::FillWorkTable& work);

// -1 when the slot's stored label point lies where SetBlockLabelPoint puts it.
int16_t NinLabelSwitch(const model::DesignModel& m, int slot);

// The shift of every vertex by (dx, dy) (the conversion to absolute coordinates).
void NinShiftPoints(geometry::FillWorkTable& work, double dx, double dy);

// True when the vertex list runs clockwise, by the directions from the lowest vertex
// to its neighbours (funAtn2 on the Y difference first).
bool NinIsClockwise(const geometry::FillWorkTable& work);

bool NinNeedsConfirm(const NinEntries& e);
// Empty when 終了 may store, else the refusal (fewer than three vertices).
std::string NinCheck(const geometry::FillWorkTable& work);

// Writes the block (the confirmation given): fields, BlockNo, the vertices in clockwise
// order (`clockwise` from NinIsClockwise; otherwise vertex 0 first and the rest
// reversed), the unset marks, the count for a new block and the label point.
void NinStoreBlock(model::DesignModel& m, int slot, const NinEntries& e,
                   const geometry::FillWorkTable& work, bool clockwise);

}  // namespace blocks
