// The wall body as weighed pieces: every used block cut into pieces by the builder of its
// type, each piece holding up to 100 elements with volume, unit weight, weight and
// centroid; the sums of the pieces per check point, partial-factor set and tide level;
// and phase 1 (self-weight) that fills them. Phase 2 (buoyancy.h) uses the same records.
//
// The records are static tables sized by their capacities. Every field starts at zero, so
// a part never written costs no memory, and a clear resets only what has been written
// (the engine's rule for its tables, docs/engine.md): the pieces of a set up to the most
// it ever held (with their elements and lines below their counts), and the points of a sum
// up to the check points in use or the most ever written, each point's rows all at its
// first clear and then up to the most it held since the last. Phase 1 clears before it builds, so within the counts and the points in use
// a reader sees the run's values or cleared ones; beyond them nothing is read. A set or
// sum of a caller's own (the tsunami check's) must likewise start zeroed: static or
// value-initialised.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine_control/tables.h"

namespace engine {

inline constexpr int kTides = 4;
inline constexpr int kSetPieces = 40;
// The elements a piece may hold: as many as a merging list of members (kWorkEntries, the
// most a caisson fill layer of the data model's cells gives).
inline constexpr int kPieceElements = kCells * kCells * 26 + 2;
inline constexpr int kPieceLines = 300;
inline constexpr int kSumRows = 40;
inline constexpr int kNameField = 24;      // names of elements and pieces (23 bytes)
inline constexpr int kSumNameField = 64;   // names in a point sum (63 bytes)
// The names are held in UTF-8 and cut by their CP932 bytes (the bytes of the files): the
// fields have room for the longest UTF-8 text of that many CP932 bytes (3 bytes each).
inline constexpr int kNameBytes = 3 * (kNameField - 1) + 1;
inline constexpr int kSumNameBytes = 3 * (kSumNameField - 1) + 1;
inline constexpr int kLetterField = 16;

// Weight modes of a piece (how piece_weight forms the weights).
inline constexpr int kModeArea = 0;       // polygon, rectangle, catalogue blocks
inline constexpr int kModeMembers = 1;    // caisson, cellular and L-shaped blocks
inline constexpr int kModeVolume = 2;     // volume given by the builder, per length
inline constexpr int kModeFooting = 3;    // caisson section below water

// One element of a piece. A negative divisor marks a deduction.
struct WallElement {
  char name[kNameBytes];
  char note[kNameBytes];
  int divisor;
  double base, height, extent;
  int multiplier;
  double volume, gamma, weight;
  double x, y;
  double moment_x, moment_y;
};

// The elements of a piece, as many as its builder writes: held apart from the piece, so
// that a set of pieces stays small whatever its blocks hold. An element is made, cleared,
// when the builder first writes it; one never written reads as a cleared element.
class PieceElements {
 public:
  WallElement& operator[](int i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (k >= items_.size()) items_.resize(k + 1, WallElement{});
    return items_[k];
  }
  const WallElement& operator[](int i) const {
    static const WallElement kCleared{};
    const std::size_t k = static_cast<std::size_t>(i);
    return k < items_.size() ? items_[k] : kCleared;
  }
  // Every element back to never written (the storage is kept for the next run).
  void clear() { items_.clear(); }

 private:
  std::vector<WallElement> items_;
};

// One block, or one part of a block (the part below water, one fill layer).
// The piece's own figures come first, together, and the tables after them: a piece with
// few elements and lines touches few pages of its record.
struct WallPiece {
  int block;          // slot 0-19; -1 cleared
  int weight_kind;    // 0-3 (factor row 7 + kind); -1 cleared
  int infill_switch;  // pull-out switch of a fill piece; 1 or more: left out of variant 1
  char name[kNameBytes];
  int is_fill;
  int count;  // elements in use
  double sum_volume, sum_weight, sum_moment_x, sum_moment_y;
  double xg, yg;
  int mode;         // kModeArea ... kModeFooting
  int with_length;  // 1 when the weight is formed over a length other than 1 m
  double length;    // 1.0 cleared
  double weight_per_m;
  int line_count;
  PieceElements element;
  std::array<double, kPieceLines> line_x1, line_y1, line_x2, line_y2;
};

struct PieceSet {
  int count;  // builders append at count, then add 1
  std::array<WallPiece, kSetPieces> pieces;
  double level_factor;  // buoyancy sets: the partial factor of the tide level (1.0 cleared)
  double rwl;           // buoyancy sets: the characteristic residual water level
  double design_level;  // buoyancy sets: the design water level
  int pieces_made;      // the most pieces ever held (what clear_piece_set resets)
};

// One check point of a WeightSum; row j is one counted piece.
struct PointSum {
  // The point's own figures first, together: a clear of a point that holds no rows then
  // writes one stretch of memory, not one at each end of its rows.
  int count;
  int rows_filled;  // rows written since the last clear (what clear_weight_sum must reset)
  double kh, kh_factor, kh_design;
  double sum_w, sum_h;
  double sum_mom_x1, sum_mom_x2;
  double dx1, dx2, carry_x1, carry_x2;
  double sum_mom_y1, sum_mom_y2;
  double dy1, dy2, carry_y1, carry_y2;
  std::array<int, kSumRows> block, weight_kind, infill_switch;
  char letter[kSumRows][kLetterField];
  std::array<double, kSumRows> w_char, w_base, factor, w_design;
  std::array<double, kSumRows> h_design;
  std::array<double, kSumRows> arm_x1, arm_x2, mom_x1, mom_x2;
  std::array<double, kSumRows> arm_y1, arm_y2, mom_y1, mom_y2;
  char name[kSumRows][kSumNameBytes];  // the widest table last: the others share pages
};

// The point sums of all check points for one factor set, tide level and group.
struct WeightSum {
  std::array<PointSum, kCheckPoints> point;
  int points_made;  // points written at least once (what clear_weight_sum resets); a point
                    // beyond them holds zeros and reads as cleared, see kh_factor_of
  int listed;       // 1 while the sum is on the list clear_weight_sums visits
};

struct TideWeights {
  std::array<WeightSum, kFactorSets> weight;  // self-weight, normal (通常)
  std::array<int, kFactorSets> weight_factors_one;
  std::array<int, kFactorSets> kh_factor_one;
  std::array<WeightSum, kFactorSets> buoyancy;
  std::array<int, kFactorSets> level_differs;
  std::array<WeightSum, kFactorSets> weight_no_infill;     // infill deducted (中詰め控除)
  std::array<WeightSum, kFactorSets> buoyancy_no_infill;
  int buoyancy_acts;  // the tide's R.W.L. lies above the wall bottom
};

// ---- Records of the phases -------------------------------------------------------

extern std::array<PieceSet, kTides> wall_sets;
extern std::array<std::array<PieceSet, kTides>, kFactorSets> buoyancy_sets;  // [set][tide]
extern std::array<TideWeights, kTides> tide_weights;
extern int one_set_for_all_tides;  // 1: wall_sets[0] and tide 0's sums serve every tide
extern std::array<std::array<int, kBlockSlots>, kCheckPoints> related_first;
extern int related_block_ok;  // 1 OK, 0 OUT

inline constexpr const char* kRelatedBlockCsv = "関連ブロックチェック.csv";

// ---- Builder helpers (every builder keeps to them) -------------------------------

// The piece at the set's count, for a builder to fill; stops the run naming the block
// when the set already holds 40 pieces. The count is not raised (the builder adds 1
// when the piece is complete).
WallPiece& next_piece(PieceSet& set, int slot);
// Stops the run naming the block when a piece would hold more than 100 elements or
// 300 division lines.
void check_piece_elements(int slot, int count);
void check_piece_lines(int slot, int count);
// A name into a piece's or element's field (cut to 23 CP932 bytes).
void set_piece_name(char (&field)[kNameBytes], std::string_view text);

// ---- Phase 1 ---------------------------------------------------------------------

// calc_wall_weight: phase 1. Clears every set and sum, checks the related blocks, builds
// and weighs the pieces per tide (or once for all tides), sums them and flags the unit
// factors. Returns 0.
int calc_wall_weight();

// build_blocks: the pieces of every used, related block, in build order, into
// wall_sets[tide], at the tide's R.W.L. (its tide level for wave-absorbing blocks when
// buoyancy_line is 1), clip 0.
int build_blocks(int tide);

// piece_weight: weights, moments, sums, centroid and weight per metre of one piece.
void piece_weight(WallPiece& piece);

// sum_point_weights: fills one WeightSum from the set for factor set f (-1: every factor
// 1.0); variant 0 normal, 1 without the pieces of infill switch 1 or more. The carried
// form lists each block only at its first point (related_first) and carries the totals
// of the earlier points to each point's lever arms. A point gathering more than 40
// pieces stops the run.
void sum_point_weights(const PieceSet& pieces, WeightSum& sums, int f, int variant);
void sum_point_weights_carried(const PieceSet& pieces, WeightSum& sums,
                               const std::array<std::array<int, kBlockSlots>, kCheckPoints>& first,
                               int f, int variant);
// The carried form when the related-block check is OK (related_first), else the plain one.
void sum_point_weights_checked(const PieceSet& pieces, WeightSum& sums, int f, int variant);
// sum_weights: the self-weight groups of tide_weights (carried sums when the related-
// block check is OK).
void sum_weights();

// ---- Point-sum rows (the sums above and the tsunami check's) -----------------------

// The lever arms of one piece about a point's two reference points: x1 = X1 − Xg and
// x2 = Xg − X2 (not rounded); y1 and y2 rounded, with the sign of the caller's convention.
struct SumArms {
  double x1, x2, y1, y2;
};

// start_point_sum: no rows, zero sums; Kh, its factor in set f (-1: 1.0) and the design
// coefficient that the rows' inertia forces take.
void start_point_sum(PointSum& s, int f);
// append_sum_row: the piece as the next row of the point: its factor of set f by its
// weight kind (-1, or no kind: 1.0), design weight, moments about both reference points
// and inertia force, each added to the sums. The caller keeps to the 40 rows.
void append_sum_row(PointSum& s, const WallPiece& piece, int f, const SumArms& arms);

// Visits (piece, slot) for every piece a point sum may count, in the sums' order (letter
// position, then build order): pieces with weight, and in variant 1 none of infill
// switch 1 or more.
template <typename Visit>
void for_each_summed_piece(const PieceSet& set, int variant, Visit visit) {
  for (int k = 0; k < kBlockSlots; ++k) {
    for (int p = 0; p < set.count; ++p) {
      const WallPiece& piece = set.pieces[p];
      const int slot = piece.block;
      if (slot < 0 || slot >= kBlockSlots || eng.block_label[slot] != k) continue;
      if (std::fabs(piece.sum_weight) < 0.0001) continue;
      if (variant == 1 && piece.infill_switch >= 1) continue;
      visit(piece, slot);
    }
  }
}

// related_block_csv: related_first from the check points' related-block flags and
// 関連ブロックチェック.csv. Returns 1 (OK: a block of a point also belongs to the next)
// or 0 (OUT); a file that cannot be written is skipped.
int related_block_csv();

// flag_unit_factors: weight_factors_one (rows 7-9 at 1.0) and kh_factor_one (row 12 at
// 1.0) of every set, the same for the four tides.
void flag_unit_factors();

void clear_piece_set(PieceSet& set);
void clear_weight_sum(WeightSum& sum);
// The point's γ for Kh: 1.0 for a point never written (its record still zeros).
double kh_factor_of(const WeightSum& sum, int point);
// Puts a sum about to be written on the list of those clear_weight_sums visits (a sum is
// some 300 KB and most are never written: visiting all would map their pages).
void note_weight_sum_written(WeightSum& sum);
void clear_weight_sums();  // the sums written since the last call
void clear_piece_sets();  // the wall sets, the buoyancy sets, then clear_weight_sums

// True when the slot is used and related to at least one of the check points in use.
bool block_related(int slot);

}  // namespace engine
