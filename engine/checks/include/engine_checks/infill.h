// The pull-out check of the infill of cellular blocks: per calculation case and check
// point at the bottom of a related cellular block, the column of infill that the stacked
// blocks above it enclose, the earth pressure of that infill on the cell walls, the wall
// friction it produces and its resisting moment about the check point; then overturning of
// the wall with the deducted infill removed and the friction moment added, under the
// safety-factor method, H19 and H30 side by side, in both surcharge variants.
//
// Run once per engine run (not by the trials). The infill outputs, the summary pages and
// VXMRES.DAT only read infill_cases.
#pragma once

#include <array>

#include "engine_control/run_driver.h"
#include "engine_control/tables.h"

namespace engine {

inline constexpr int kInfillColumn = 20;   // blocks and levels of a column
inline constexpr int kInfillTerms = 5;     // surcharge terms
inline constexpr int kInfillLevels = 64;   // pressure levels
inline constexpr int kInfillFaces = 10;    // cell-wall faces of one block part
inline constexpr int kInfillSlots = 3;     // method slots: 0 safety factor, 1 H19, 2 H30

// Kinds of a pressure interval (the interval that ends at level k).
inline constexpr int kInfillGrowing = 3;
inline constexpr int kInfillConstant = 4;

// Stored H30 ratio when Sd acts against no resistance (Rd ≤ 0.0001): shown as OUT.
inline constexpr double kInfillNoResistanceRatio = 999.999;

// The pressure levels of the column, descending; entry 0 is the top of the infill.
struct InfillPressureList {
  int count = 0;
  std::array<int, kInfillLevels> kind{};           // per level k >= 1
  std::array<double, kInfillLevels> level{};       // DL
  std::array<double, kInfillLevels> gamma{};       // unit weight of interval k
  std::array<double, kInfillLevels> thickness{};   // DL[k-1] - DL[k]
  std::array<double, kInfillLevels> p{};           // intensity at level k, kN/m2
  std::array<double, kInfillLevels> resultant{};   // (p[k-1] + p[k]) / 2 * thickness[k]
  double total = 0.0;
  std::array<int, kInfillLevels> owner{};          // block part of level k, -1 none
  InfillPressureList() { owner.fill(-1); }
};

// The friction of one block of the column.
struct InfillBlockPart {
  double p = 0.0;  // resultant on one cell-wall face over the levels the part owns, kN/m
  double f = 0.0;  // P * f
  int face_count = 0;
  std::array<double, kInfillFaces> arm{};          // face x - check point x
  std::array<double, kInfillFaces> face_moment{};  // F * arm
  double mf = 0.0;
};

using InfillSlotValues = std::array<std::array<double, 2>, kInfillSlots>;  // [slot][variant]

struct InfillPoint {
  int computed = 0;
  int block_count = 0;
  std::array<int, kInfillColumn> blocks{};  // block slots, the top block first
  double rwl = 0.0;
  double k = 0.6;  // infill earth-pressure coefficient
  double f = 0.7;  // wall friction coefficient
  int level_count = 0;
  std::array<double, kInfillColumn> level{};       // [0] infill top, then each pulled-out bottom
  std::array<double, kInfillColumn> cell_width{};  // per segment s (level s to s + 1)
  std::array<double, kInfillColumn> thickness{};
  std::array<double, kInfillColumn> wet{}, submerged{};
  int term_count = 0;
  std::array<double, kInfillTerms> term_thickness{}, term_gamma{};
  double surcharge_sum = 0.0;
  double omega = 0.0;
  double q = 0.0;  // omega + surcharge_sum
  InfillPressureList pressure;
  std::array<InfillBlockPart, kInfillColumn> parts{};
  double sum_mf = 0.0, mfd = 0.0, gamma_mf = 0.0;
  InfillSlotValues sum_mv{}, sum_mh{}, deducted_weight{}, deducted_buoyancy{}, wt{}, ph{};
  // Safety-factor method.
  std::array<double, 2> sf{}, sf_required{};
  // H19: resistance Wt + Mfd, action Ph, γa, γa·Ph, ratio.
  std::array<double, 2> h19_resist{}, h19_action{}, gamma_a{}, h19_design_action{}, h19_ratio{};
  // H30.
  std::array<double, 2> gamma_r{1.0, 1.0}, gamma_s{1.0, 1.0}, m{1.0, 1.0};
  std::array<double, 2> rd{}, sd{}, h30_ratio{};
};

struct InfillCase {
  int computed = 0;
  EntriesOnFirstUse<InfillPoint, kCheckPoints> points;  // made for the points computed
  std::array<int, kCheckPoints> variants{};
};

extern TableOnFirstUse<InfillCase, kCases> infill_cases;

// The acceptance every reader uses (page, check file, summaries, result file): within
// 0.0001 counts as satisfied. A safety factor or H19 ratio of 0 (no moment) is OUT.
bool infill_sf_ok(const InfillPoint& pt, int v);
bool infill_h19_ok(const InfillPoint& pt, int v);
bool infill_h30_ok(const InfillPoint& pt, int v);
// Whether a check formed its value: only with a pull-out action (Ph, γa・Ph, Sd above
// 0.0001). Without one the stored 0 is no result, and every page shows "----", no verdict.
bool infill_sf_formed(const InfillPoint& pt, int v);
bool infill_h19_formed(const InfillPoint& pt, int v);
bool infill_h30_formed(const InfillPoint& pt, int v);
// The same by design method (0 safety factor, 1 H19, 2 H30).
bool infill_formed(int method, const InfillPoint& pt, int v);

// ---- The check -----------------------------------------------------------------------

// run_infill: clears the records; 1 when the check is switched off, else 0 after every
// active case and point. A column that cannot be stacked stops the run (exit 1, no
// mode.flg); a block without a pulled-out row or input beyond the record's limits stops it
// with mode.flg -1.
int run_infill();
void clear_infill_cases();
void clear_infill_point(InfillPoint& pt);

// Where a layer lies against the water level: 2 top at or below it, 1 straddling, 0 above.
int classify_layer(double top, double bottom, double water);

// The column of point j with base block `base` (its top block first) and its levels.
void infill_column(int base, int j, InfillPoint& pt);
void infill_surcharge(int top_block, InfillPoint& pt, double water);
void insert_pressure_level(InfillPressureList& list, double level, int kind);
void build_pressure_levels(const InfillPoint& column, InfillPressureList& list, double water,
                           double q, double k);
void infill_friction(int j, int situation, InfillPoint& pt);
void infill_moments(int c, int tide, int situation, int v, int j, InfillPoint& pt);
void infill_checks(InfillPoint& pt, int situation, int v);

// The message of a column whose related blocks do not stack.
inline constexpr const char* kInfillStackMessage = "中詰め土圧計算不可能";

}  // namespace engine
