// The caisson and cellular block dialog's rules as plain functions: free room and the
// equal division of the cells, the checks of 終了 and the storing of the block. The
// dialog hands them the texts of its boxes as they stand (KsnEntries).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform/canvas.h"

namespace blocks {

// Check messages of 終了.
inline constexpr const char* kKsnMsgUnitWeight = "入力に誤りがあります。(単位体積重量)";
inline constexpr const char* kKsnMsgShape = "入力に誤りがあります。(形状寸法)";
inline constexpr const char* kKsnMsgCellAcross = "入力値に誤りがあります。(横断室寸法)";
inline constexpr const char* kKsnMsgCellAlong = "入力値に誤りがあります。(縦断室寸法)";
inline constexpr const char* kKsnMsgFill = "層厚指定に誤りがあります。";
inline constexpr const char* kKsnMsgPullOut = "抜出しSWは0～3の値を入力して下さい。";
// The most fill layers the dialog edits.
inline constexpr int kKsnFillRows = 5;

// The dialog's option flags, taken from the model (copied there from the option files).
struct KsnOptions {
  bool head_band = false;   // KSNHACHI.DAT
  bool eco_slit = false;    // ECOHSLIT.DAT
  bool ten_cells = false;   // SETKSNMX.DAT
  bool shape_free = false;  // SETKSNZR.DAT
};
KsnOptions KsnOptionsOf(const model::DesignModel& m);

// Free width across: W - k t - (n - 1) p, k = 2 with both side walls (wal_sw 0), else 1.
double KsnFreeWidth(double W, double t, double p, int n, int wal_sw);
// Free length along: L - 2 t - (n - 1) p.
double KsnFreeLength(double L, double t, double p, int n);

// The equal division of a free room F over n cells: `room` the text of the free-room
// label and `cells` the texts of the first n boxes. F <= 0 gives empty texts.
struct KsnDivision {
  std::string room;
  std::vector<std::string> cells;
};
KsnDivision KsnDivide(double F, int n);

// Colour of a sum held against its target: light blue within 0.0001, else light red.
plat::Rgb KsnMatchColor(double sum, double target);

// Entries of a cell-count list: 10 for a caisson with SETKSNMX.DAT or an edited caisson
// that already has 9 or more cells that way, else 8.
int KsnCountListSize(bool caisson, bool ten_cells, bool edit, int stored_count);

// The default label point of a caisson or cellular record.
void KsnDefaultLabelPoint(const model::CaissonPart& c, double& x, double& y);
// -1 when the stored label point lies within 0.0001 of the default in X and Y, else 0.
int16_t KsnLabelSwitch(const model::CaissonPart& c);

// The dialog's entries at the click of 終了.
struct KsnEntries {
  int16_t blk_sw = 0;  // 0 new, 1 edit
  int16_t blk_no = 0;  // 0 caisson, 1 cellular
  int16_t wal_sw = 0;
  int16_t thk_sw = 0;
  int16_t acr_no = 0;
  int16_t label_sw = -1;
  std::array<std::string, 6> ks1;      // txt_KS1(0-5)
  std::array<std::string, 32> ks2;     // txt_KS2(0-31)
  std::array<std::string, 5> ksh;      // txt_KSH(0-4)
  std::array<std::string, 8> rot;      // txt_KSRot(0-7)
  int footing_index = 0;               // cbo_KS1(0)
  std::string across_text = "1";       // cbo_KS1(1)
  std::string along_text = "1";        // cbo_KS1(2)
  int no_index = 0;                    // cbo_KS1(3)
  int weight_kind_index = 0;           // cbo_KS1(4)
  bool partitions_not_lowered = true;  // Option3(0)
};

// Checks 1 to 6 of 終了 (unit weights, shape, cells across and along); the first
// failing message, empty when all pass.
std::string KsnCheckDimensions(const KsnEntries& e, bool shape_free);
// The effective fill thickness from the boxes: the height, less the bottom slab for a
// caisson.
double KsnEffectiveThickness(const KsnEntries& e);
// Check 7 (the layers of each checked cell add up to eff_thk) and then the pull-out
// switches (0-3) of the layers in `work`; the first failing message or empty.
std::string KsnCheckFill(const KsnEntries& e, const geometry::FillWorkTable& work, double eff_thk);

// Writes the block into `slot` in one pass (every check passed): its fields, BlockNo,
// the block count for a new block, the slits of `slits`, then the outline and, with
// label_sw -1, the label point.
void KsnStoreBlock(model::DesignModel& m, int slot, const KsnEntries& e,
                   const geometry::FillWorkTable& work,
                   const std::array<model::SlitShape, 5>& slits);

// Fill entries 0-4 emptied, the table holding at least six entries.
void KsnClearFillWork(geometry::FillWorkTable& work);
// The record's fill layers into the work table (count and entries 0 to count - 1).
void KsnFillWorkFromBlock(const model::CaissonPart& c, geometry::FillWorkTable& work);

}  // namespace blocks
