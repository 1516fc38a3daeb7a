// Phase 1: the self-weight of the wall body; the piece records, their weighing, the sums
// per check point, the related-block check and the clearing of every set and sum.
#include "engine_body/wall_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine_body/block_builders.h"
#include "engine_control/condition_reader.h"
#include "engine_control/page_writer.h"
#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"
#include "engine_control/status.h"
#include "platform/textfile.h"

namespace engine {

// Filled per tide, but when one_set_for_all_tides is 1 only index 0 holds pieces.
std::array<PieceSet, kTides> wall_sets;
std::array<std::array<PieceSet, kTides>, kFactorSets> buoyancy_sets;
// Sums per tide and factor set, with and without infill; like wall_sets, only index 0 is written
// when one set serves all tides.
std::array<TideWeights, kTides> tide_weights;
int one_set_for_all_tides = 1;
// Per check point and block: the point's own index where the block first counts, the index before
// it where the previous point has the block too, -1 where unrelated, -99 where the previous point
// had it and this one lost it.
std::array<std::array<int, kBlockSlots>, kCheckPoints> related_first;
// 1 while no block is lost from one point to the next, the condition for carrying sums forward.
int related_block_ok = 1;

namespace {

double r(double v) { return round_unit(v, 0.001, kRoundUser); }

// The letter follows the block's label, not its slot: a block in slot 3 with label 0 is A.
char block_letter(int slot) { return static_cast<char>('A' + eng.block_label[slot]); }

[[noreturn]] void stop_table_full(int slot, const char* table, int limit) {
  char text[256];
  std::snprintf(text, sizeof text, "ブロック%c の%sが上限 (%d) を超えます。\nデータを確認して下さい。",
                block_letter(slot), table, limit);
  stop_run(text);
}

// The text cut to `limit` CP932 bytes into a field with room for it in UTF-8.
template <std::size_t N>
void copy_text(char (&field)[N], std::string_view text, std::size_t limit) {
  // A text of no more UTF-8 bytes than the limit fits whole (cut_text keeps it whole too).
  if (text.size() <= limit && text.size() <= N - 1) {
    std::memcpy(field, text.data(), text.size());
    field[text.size()] = '\0';
    return;
  }
  // The limit counts CP932 bytes, but the field holds UTF-8, where a kana takes 3 bytes instead of
  // 2. Ten kana fit a limit of 20 yet need 30 bytes, so the limit is lowered until the text and
  // its terminator fit.
  std::string cut = cut_text(text, limit);
  while (cut.size() > N - 1) cut = cut_text(text, --limit);  // never past the field
  std::memcpy(field, cut.data(), cut.size());
  field[cut.size()] = '\0';
}

}  // namespace

// ---- Builder helpers -------------------------------------------------------------

namespace {

// One piece to its cleared values; elements and lines at or beyond its counts were never
// written since it was last cleared.
void clear_piece(WallPiece& p) {
  p.element.clear();
  // The old line count is read before it is zeroed below, since it tells how many lines to clear.
  const int lines = std::clamp(p.line_count, 0, kPieceLines);
  for (int j = 0; j < lines; ++j) p.line_x1[j] = p.line_y1[j] = p.line_x2[j] = p.line_y2[j] = 0.0;
  p.block = p.weight_kind = -1;
  p.infill_switch = p.is_fill = p.count = p.mode = p.with_length = p.line_count = 0;
  p.name[0] = '\0';
  p.sum_volume = p.sum_weight = p.sum_moment_x = p.sum_moment_y = 0.0;
  p.xg = p.yg = p.weight_per_m = 0.0;
  // The length is a divisor in piece_weight, so its cleared value is 1, not 0.
  p.length = 1.0;
}

}  // namespace

// Hands out the piece at set.count without counting it; the builder raises the count when done,
// and until then a second call gives the same piece. A piece made earlier comes back with the
// values it holds, so a set is cleared before it is rebuilt.
WallPiece& next_piece(PieceSet& set, int slot) {
  if (set.count >= kSetPieces) stop_table_full(slot, "重量計算の部材数", kSetPieces);
  // A piece never held before gets its cleared values on first use.
  while (set.pieces_made <= set.count) clear_piece(set.pieces[set.pieces_made++]);
  return set.pieces[set.count];
}

// Takes the total the piece would reach, before the writing; a count equal to the limit still
// fits.
void check_piece_elements(int slot, int count) {
  if (count > kPieceElements) stop_table_full(slot, "部材の要素数", kPieceElements);
}

void check_piece_lines(int slot, int count) {
  if (count > kPieceLines) stop_table_full(slot, "部材の分割線数", kPieceLines);
}

void set_piece_name(char (&field)[kNameBytes], std::string_view text) {
  copy_text(field, text, kNameField - 1);
}

// A block counts only when it is in use and at least one check point in use relates to it.
bool block_related(int slot) {
  if (!eng.block[slot].used()) return false;
  for (int i = 0; i < eng.check_point_count && i < kCheckPoints; ++i)
    if (eng.check_point[i].related[slot] == 1) return true;
  return false;
}

// ---- Phase 1 ---------------------------------------------------------------------

int calc_wall_weight() {
  // Everything is cleared first, because the steps below add to sets and sums and rely on empty
  // ones.
  clear_piece_sets();
  one_set_for_all_tides = 1;
  // One set serves all tides unless a related block's weight depends on the water line: a polygon
  // with different unit weights above and below it, or a block of type 3 or 5.
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    if (!block_related(slot)) continue;
    const EngineBlock& b = eng.block[slot];
    if ((b.type == 0 || b.type == 1) &&
        std::fabs(b.polygon.gamma[0] - b.polygon.gamma[2]) > 0.0001)
      one_set_for_all_tides = 0;
    if (b.type == 3 || b.type == 5) one_set_for_all_tides = 0;
  }
  // Must come before sum_weights, which chooses its way of summing by this result.
  related_block_ok = related_block_csv();
  auto build_and_weigh = [](int t) {
    wall_sets[t].count = 0;
    build_blocks(t);
    for (int p = 0; p < wall_sets[t].count; ++p) piece_weight(wall_sets[t].pieces[p]);
  };
  if (one_set_for_all_tides == 1) {
    build_and_weigh(0);  // at tide 0's water line, whether tide 0 is on or not
  } else {
    for (int t = 0; t < kTides; ++t) {
      // The count is zeroed for a tide that is off too, so its sums get no rows.
      wall_sets[t].count = 0;
      if (tide_any[t] == 1) build_and_weigh(t);
    }
  }
  // The sums read each piece's weight per metre and centroid, so all weighing has to be done by
  // now.
  sum_weights();
  flag_unit_factors();
  return 0;
}

int build_blocks(int tide) {
  const double rwl = eng.tide[tide].rwl;
  // The outer loop runs over labels, so pieces enter the set in letter order whatever slots the
  // blocks lie in.
  for (int k = 0; k < kBlockSlots; ++k) {
    for (int slot = 0; slot < kBlockSlots; ++slot) {
      if (eng.block_label[slot] != k || !block_related(slot)) continue;
      const int type = eng.block[slot].type;
      double level = rwl;
      // Types 4 and 8 take the tide level instead of the residual level when the buoyancy line
      // switch is 1.
      if (eng.cond.buoyancy_line == 1 && (type == 4 || type == 8))
        level = eng.tide[tide].tide_level;
      build_block(slot, wall_sets[tide], level_line(level), 0);
    }
  }
  return 0;
}

// Weighs each element, then forms the piece's sums, centroid and weight per metre. The sums
// restart from zero, so weighing a piece again does not add to them.
void piece_weight(WallPiece& piece) {
  piece.sum_volume = piece.sum_weight = piece.sum_moment_x = piece.sum_moment_y = 0.0;
  for (int i = 0; i < piece.count; ++i) {
    WallElement& e = piece.element[i];
    if (piece.mode == kModeArea || piece.mode == kModeFooting) {
      // Here the volume stays unrounded and only the weight is rounded; members round the volume
      // first, which can change the last digit. A triangle of 2.5 by 1.5 at extent 1 gives 1.875,
      // and at unit weight 18 it weighs 33.75.
      e.volume = e.base * e.height * e.extent * e.multiplier * 1.0 / e.divisor;
      e.weight = r(e.volume * e.gamma);
    } else if (piece.mode == kModeMembers) {
      e.volume = r(e.base * e.height * e.extent * e.multiplier / e.divisor);
      e.weight = r(e.volume * e.gamma);
    } else {
      // The builder has already given the volume, and the division by length makes the weight per
      // metre at once: 12 over a length of 2 at unit weight 23 is 138.
      e.weight = r(e.volume / piece.length * e.gamma);
    }
    e.moment_x = r(e.weight * e.x);
    e.moment_y = r(e.weight * e.y);
    piece.sum_volume += e.volume;
    piece.sum_weight += e.weight;
    piece.sum_moment_x += e.moment_x;
    piece.sum_moment_y += e.moment_y;
  }
  // A piece without weight gets centroid 0 instead of a division by zero. A piece without elements
  // ends here too, so element[0] below is read only when there is one.
  if (std::fabs(piece.sum_weight) < 0.0001) {
    piece.xg = piece.yg = 0.0;
  } else if (piece.count < 2) {
    // A single element gives its own position, free of the rounding in its moments.
    piece.xg = piece.element[0].x;
    piece.yg = piece.element[0].y;
  } else {
    // Weights 30 at x = 1 and 10 at x = 3 give moments 30 + 30 over 40, so xg is 1.5.
    piece.xg = r(piece.sum_moment_x / piece.sum_weight);
    piece.yg = r(piece.sum_moment_y / piece.sum_weight);
  }
  // Volume mode has already divided by the length, and doing it twice would make the weight too
  // small.
  piece.weight_per_m = piece.mode == kModeVolume ? piece.sum_weight : r(piece.sum_weight / piece.length);
}

// ---- Sums ------------------------------------------------------------------------

namespace {

// The rows of every point: the pieces the predicate takes.
template <typename Take>
void fill_point_rows(const PieceSet& pieces, WeightSum& sums, int f, int variant, Take take) {
  const int n = eng.check_points_in_use();
  // Registers the sum before it is written, so that clear_weight_sums will find it.
  note_weight_sum_written(sums);
  sums.points_made = std::max(sums.points_made, n);
  for (int i = 0; i < n; ++i) {
    PointSum& s = sums.point[i];
    // Both horizontal arms are taken from the same point, so they are equal with opposite signs: a
    // point at x = 5 and xg = 3 give 2 and -2.
    const double x1 = eng.check_point[i].pos_x, y1 = eng.check_point[i].pos_y;
    const double x2 = x1, y2 = y1;
    start_point_sum(s, f);
    for_each_summed_piece(pieces, variant, [&](const WallPiece& piece, int slot) {
      if (!take(i, slot)) return;
      // append_sum_row does not check for room, so it is checked here before each row.
      if (s.count >= kSumRows) {
        char table[96];
        std::snprintf(table, sizeof table, "検討点%c の重量集計の行数", 'a' + i);
        stop_table_full(slot, table, kSumRows);
      }
      append_sum_row(s, piece, f, {x1 - piece.xg, piece.xg - x2, r(piece.yg - y1), r(piece.yg - y2)});
    });
  }
}

}  // namespace

// Prepares a point for append_sum_row, which needs kh_design. A negative f means no factor set,
// and the factor is 1. rows_filled is left alone because clearing still needs it.
void start_point_sum(PointSum& s, int f) {
  s.count = 0;
  s.sum_w = s.sum_h = 0.0;
  s.sum_mom_x1 = s.sum_mom_x2 = s.sum_mom_y1 = s.sum_mom_y2 = 0.0;
  s.kh = kh_inertia_used;
  s.kh_factor = f < 0 ? 1.0 : eng.psf.f[12][f];
  s.kh_design = r(s.kh * s.kh_factor);
}

// Adds one row and its share of the totals. The caller has run start_point_sum and made sure there
// is room. Each product is rounded before it is summed, so the totals match the rows shown.
void append_sum_row(PointSum& s, const WallPiece& piece, int f, const SumArms& arms) {
  const int j = s.count;
  const int slot = piece.block;
  s.block[j] = slot;
  s.weight_kind[j] = piece.weight_kind;
  s.infill_switch[j] = piece.infill_switch;
  std::snprintf(s.letter[j], kLetterField, "%c", block_letter(slot));
  copy_text(s.name[j], piece.name, kSumNameField - 1);
  s.w_char[j] = s.w_base[j] = piece.weight_per_m;
  // A piece without a weight kind (a caisson section below water) has no factor row.
  const bool has_row = piece.weight_kind >= 0 && piece.weight_kind <= 3;
  // Kinds 0 to 3 use factor rows 7 to 10, so kind 2 reads row 9.
  s.factor[j] = (f < 0 || !has_row) ? 1.0 : eng.psf.f[7 + piece.weight_kind][f];
  s.w_design[j] = r(s.factor[j] * s.w_base[j]);
  s.sum_w += s.w_design[j];
  s.arm_x1[j] = arms.x1;
  s.mom_x1[j] = r(s.w_design[j] * s.arm_x1[j]);
  s.arm_x2[j] = arms.x2;
  s.mom_x2[j] = r(s.w_design[j] * s.arm_x2[j]);
  s.sum_mom_x1 += s.mom_x1[j];
  s.sum_mom_x2 += s.mom_x2[j];
  // The horizontal force comes from the factored weight: 120.5 at factor 1.1 is 132.55, and with a
  // design kh of 0.2 it is 26.51.
  s.h_design[j] = r(s.w_design[j] * s.kh_design);
  s.sum_h += s.h_design[j];
  s.arm_y1[j] = arms.y1;
  s.mom_y1[j] = r(s.h_design[j] * s.arm_y1[j]);
  s.arm_y2[j] = arms.y2;
  s.mom_y2[j] = r(s.h_design[j] * s.arm_y2[j]);
  s.sum_mom_y1 += s.mom_y1[j];
  s.sum_mom_y2 += s.mom_y2[j];
  s.count = j + 1;
  // Keeps the greatest number of rows written since the last clearing, even if a later sum of this
  // point is shorter.
  s.rows_filled = std::max(s.rows_filled, s.count);
}

// Lists every related piece anew at each point, so no point depends on another.
void sum_point_weights(const PieceSet& pieces, WeightSum& sums, int f, int variant) {
  fill_point_rows(pieces, sums, f, variant,
                  [](int i, int slot) { return eng.check_point[i].related[slot] != 0; });
}

void sum_point_weights_carried(const PieceSet& pieces, WeightSum& sums,
                               const std::array<std::array<int, kBlockSlots>, kCheckPoints>& first,
                               int f, int variant) {
  // Each block gets a row only at the point where it first counts; later points receive it through
  // the carried totals.
  fill_point_rows(pieces, sums, f, variant,
                  [&first](int i, int slot) { return first[i][slot] == i; });
  const int n = eng.check_points_in_use();
  for (int i = 0; i < n; ++i) {
    PointSum& s = sums.point[i];
    // Points must be taken in rising order: the previous one already holds the totals of all
    // before it and the moment needed to move them here.
    if (i > 0) {
      const PointSum& prev = sums.point[i - 1];
      s.sum_w += prev.sum_w;
      s.sum_mom_x1 += prev.sum_mom_x1 + prev.carry_x1;
      s.sum_mom_x2 += prev.sum_mom_x2 + prev.carry_x2;
      s.sum_h += prev.sum_h;
      s.sum_mom_y1 += prev.sum_mom_y1 + prev.carry_y1;
      s.sum_mom_y2 += prev.sum_mom_y2 + prev.carry_y2;
    }
    // The last point has no next one to carry to.
    if (i < n - 1) {
      const EngineCheckPoint& here = eng.check_point[i];
      const EngineCheckPoint& next = eng.check_point[i + 1];
      // Moving the point adds total weight times the shift to the moment. Weight 100 at xg = 3 has
      // moment 200 about x = 5; the shift to x = 7 adds 200, giving 400 = 100 × (7 - 3).
      s.dx1 = next.pos_x - here.pos_x;
      s.carry_x1 = r(s.sum_w * s.dx1);
      s.dx2 = here.pos_x - next.pos_x;
      s.carry_x2 = r(s.sum_w * s.dx2);
      // The vertical arm is yg less the point's height, so a lower next point lengthens it: from y
      // = 0 to y = -2 the shift is 2. Both vertical arms have the same sign, unlike the horizontal
      // ones.
      s.dy1 = here.pos_y - next.pos_y;
      s.carry_y1 = r(s.sum_h * s.dy1);
      s.dy2 = here.pos_y - next.pos_y;
      s.carry_y2 = r(s.sum_h * s.dy2);
    }
  }
}

// Carrying would keep a block in the totals after a point has lost it, so a failed related-block
// check falls back to listing every piece at every point.
void sum_point_weights_checked(const PieceSet& pieces, WeightSum& sums, int f, int variant) {
  if (related_block_ok == 1)
    sum_point_weights_carried(pieces, sums, related_first, f, variant);
  else
    sum_point_weights(pieces, sums, f, variant);
}

void sum_weights() {
  // With one set for all tides only tide 0 is summed.
  const int tides = one_set_for_all_tides == 1 ? 1 : kTides;
  for (int t = 0; t < tides; ++t) {
    for (int f = 0; f < kFactorSets; ++f) {
      sum_point_weights_checked(wall_sets[t], tide_weights[t].weight[f], f, 0);
      // Variant 1 passes through to for_each_summed_piece, which picks the pieces for the sum
      // without infill.
      sum_point_weights_checked(wall_sets[t], tide_weights[t].weight_no_infill[f], f, 1);
    }
  }
}

// ---- Related blocks --------------------------------------------------------------

int related_block_csv() {
  const int n = eng.check_points_in_use();
  for (int i = 0; i < kCheckPoints; ++i)
    for (int j = 0; j < kBlockSlots; ++j)
      related_first[i][j] = eng.check_point[i].related[j] == 1 ? i : -1;
  int ok = 1;
  // Compares each point with the one before it. A block related at a and b but not at c gets 0, 0
  // and -99, and the check fails.
  for (int i = 1; i < n; ++i) {
    for (int j = 0; j < kBlockSlots; ++j) {
      if (eng.check_point[i - 1].related[j] != 1) continue;
      related_first[i][j] = eng.check_point[i].related[j] == 1 ? i - 1 : -99;
      if (related_first[i][j] == -99) ok = 0;
    }
  }
  plat::TextWriter out;
  // The table is only a record: if it cannot be opened, the result of the check still stands.
  if (!out.Open(kRelatedBlockCsv, kRunFileMode)) return ok;
  std::string line;
  for (int j = 0; j < kBlockSlots; ++j) line += std::string(",") + static_cast<char>('A' + j);
  out.WriteLine(line);
  for (int i = 0; i < n; ++i) {
    line = std::string(1, static_cast<char>('a' + i)) + "点,";
    for (int j = 0; j < kBlockSlots; ++j)
      line += related_first[i][j] == -1 ? std::string(",") : std::to_string(related_first[i][j]) + ",";
    out.WriteLine(line);
  }
  out.WriteLine(ok == 1 ? "ブロックチェック  ＯＫ" : "ブロックチェック  ＯＵＴ");
  out.Commit();
  return ok;
}

// The factors do not depend on the tide, so every tide gets the same flags.
void flag_unit_factors() {
  auto one = [](int row, int f) { return std::fabs(eng.psf.f[row][f] - 1.0) < 0.0001; };
  for (auto& tw : tide_weights) {
    for (int f = 0; f < kFactorSets; ++f) {
      tw.weight_factors_one[f] = one(7, f) && one(8, f) && one(9, f) ? 1 : 0;
      tw.kh_factor_one[f] = one(12, f) ? 1 : 0;
    }
  }
}

// ---- Clearing --------------------------------------------------------------------

void clear_piece_set(PieceSet& set) {
  set.count = 0;
  set.level_factor = 1.0;
  set.rwl = set.design_level = 0.0;
  // pieces_made is kept, only held within the table, so pieces cleared here need no clearing again
  // in next_piece.
  set.pieces_made = std::clamp(set.pieces_made, 0, kSetPieces);
  for (int i = 0; i < set.pieces_made; ++i) clear_piece(set.pieces[i]);
}

// Clears the points written so far. A point never written holds zeros, which read as
// cleared (its factor as 1.0, see kh_factor_of), so it is left untouched: most sums of
// most factor sets are never written, and clearing them would only fill memory.
void clear_weight_sum(WeightSum& sum) {
  sum.points_made = std::clamp(sum.points_made, 0, kCheckPoints);
  for (int i = 0; i < sum.points_made; ++i) {
    PointSum& s = sum.point[i];
    // rows beyond the count are read by no one: only those written since need clearing
    const int rows = std::clamp(s.rows_filled, 0, kSumRows);
    for (int j = 0; j < rows; ++j) {
      s.block[j] = s.weight_kind[j] = -1;
      s.infill_switch[j] = 0;
      s.letter[j][0] = '\0';
      s.name[j][0] = '\0';
      s.factor[j] = 1.0;
      s.w_char[j] = s.w_base[j] = s.w_design[j] = s.h_design[j] = 0.0;
      s.arm_x1[j] = s.arm_x2[j] = s.mom_x1[j] = s.mom_x2[j] = 0.0;
      s.arm_y1[j] = s.arm_y2[j] = s.mom_y1[j] = s.mom_y2[j] = 0.0;
    }
    // Reset only after the rows are cleared, since rows_filled tells how many there are.
    s.count = s.rows_filled = 0;
    s.sum_w = s.sum_h = 0.0;
    s.sum_mom_x1 = s.sum_mom_x2 = s.sum_mom_y1 = s.sum_mom_y2 = 0.0;
    s.dx1 = s.dx2 = s.carry_x1 = s.carry_x2 = 0.0;
    s.dy1 = s.dy2 = s.carry_y1 = s.carry_y2 = 0.0;
    s.kh = s.kh_design = 0.0;
    s.kh_factor = 1.0;
  }
}

// A point not yet made holds zeros, and its factor has to read as 1.
double kh_factor_of(const WeightSum& sum, int point) {
  return point < sum.points_made ? sum.point[point].kh_factor : 1.0;
}

namespace {
// The list holds plain pointers, so a noted sum has to stay in place until clear_weight_sums
// empties the list.
std::vector<WeightSum*> weight_sums_written;
}  // namespace

// The listed flag keeps a sum in the list once, however often it is written.
void note_weight_sum_written(WeightSum& sum) {
  if (sum.listed == 1) return;
  sum.listed = 1;
  weight_sums_written.push_back(&sum);
}

void clear_weight_sums() {
  for (TideWeights& tw : tide_weights) tw.buoyancy_acts = 0;
  for (WeightSum* sum : weight_sums_written) {
    clear_weight_sum(*sum);
    // Unlisting lets the sum be noted again at its next writing; otherwise later clearings would
    // miss it.
    sum->listed = 0;
  }
  weight_sums_written.clear();
}

void clear_piece_sets() {
  for (PieceSet& s : wall_sets) clear_piece_set(s);
  for (auto& by_tide : buoyancy_sets)
    for (PieceSet& s : by_tide) clear_piece_set(s);
  clear_weight_sums();
}

}  // namespace engine
