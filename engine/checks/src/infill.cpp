// The pull-out check of cellular-block infill: the column, the pressure levels, the wall
// friction and the three checks of every active case and check point.
#include "engine_checks/infill.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine_body/wall_pieces.h"
#include "engine_checks/stability.h"
#include "engine_control/rounding.h"
#include "engine_control/status.h"

namespace engine {

// Checks whether the fill of stacked cellular blocks holds against being pulled out. For each
// active case and check point with a cellular block at its level, run_infill stacks the blocks
// above that base, finds the load on top of the fill, builds the pressure down the column and
// turns it into wall friction and its moment. That moment joins the wall's own moments, less the
// fill's share, in three checks: safety factor, H19 and H30. The steps hand their results on
// through one InfillPoint, so their order matters, and the moments come from stability_cases,
// which must be summed beforehand.
TableOnFirstUse<InfillCase, kCases> infill_cases;

namespace {

constexpr double kTol = 0.0001;
constexpr const char* kLevelsMessage = "中詰め抜け出しの検討\n中詰め土圧の計算点が64を超えました。";

bool same(double a, double b) { return std::fabs(a - b) < kTol; }
double rounded(double v) { return round_unit(v, 0.001, kRoundUser); }

char letter(int slot) { return static_cast<char>('A' + eng.block_label[slot]); }

// Because it is [[noreturn]], pulled_out_row can end in a call to it without returning a value. It
// relies on stop_run not returning.
[[noreturn]] void limit_stop(int slot, const char* what) {
  char text[256];
  std::snprintf(text, sizeof text, "中詰め抜け出しの検討\nブロック%c : %s", letter(slot), what);
  stop_run(text);
}

const CaissonPart& cell(int slot) { return eng.block[slot].caisson; }

// The x of a cellular block's sea-side face (past its footing when it has one there).
double face_x(int slot) {
  const CaissonPart& b = cell(slot);
  // infill_column uses this x as the place where the next block of the stack must start, so the
  // rule for the footing has to match the one in infill_friction.
  return b.place_x + (b.footing_kind < 5 ? b.footing_width : 0.0);
}

// The bottom of the block's pulled-out row (rows counted from the bottom up), and the row.
double pulled_out_row(int slot, int& row) {
  const CaissonPart& b = cell(slot);
  double level = b.place_y;
  // Row 0 is the top row, so the walk starts at the last one. With place_y = -10.0, thicknesses
  // 2.0, 3.0 and 5.0 and row 1 marked, it passes row 2 and returns -5.0. If several rows are
  // marked, the lowest wins.
  for (int r = b.fill_count - 1; r >= 0; --r) {
    if (b.fill_pullout[r] == 1) {
      row = r;
      return level;
    }
    level += b.fill_thickness[r][0];
  }
  limit_stop(slot, "抜出SW=1の中詰め材がありません。");
}

void add_term(int slot, InfillPoint& pt, double thickness, double gamma) {
  // Checked before the write, since the term arrays have a fixed size.
  if (pt.term_count >= kInfillTerms) limit_stop(slot, "中詰め上の載荷重が5層を超えました。");
  pt.term_thickness[pt.term_count] = thickness;
  pt.term_gamma[pt.term_count] = gamma;
  ++pt.term_count;
}

// The one or two terms of a layer from top to bottom against the water level.
void layer_terms(int slot, InfillPoint& pt, double top, double bottom, double water, double wet,
                 double sub) {
  // A layer from 2.0 down to -1.0 with water at 0.5 becomes two terms, 1.5 with the wet weight and
  // 1.5 with the submerged one.
  switch (classify_layer(top, bottom, water)) {
    case 0: add_term(slot, pt, top - bottom, wet); break;
    case 1:
      add_term(slot, pt, top - water, wet);
      add_term(slot, pt, water - bottom, sub);
      break;
    default: add_term(slot, pt, top - bottom, sub); break;
  }
}

}  // namespace

void clear_infill_point(InfillPoint& pt) { pt = InfillPoint{}; }

void clear_infill_cases() {
  if (infill_cases.Make()) return;
  for (auto& c : infill_cases) {
    c.computed = 0;
    c.points.clear();
    c.variants.fill(0);
  }
}

bool infill_sf_ok(const InfillPoint& pt, int v) {
  // sf is stored as 0.0 when no ratio could be formed; the first test keeps that from passing
  // against a required value of zero. Such a point therefore reads as not met, and
  // infill_sf_formed tells the two situations apart.
  return pt.sf[v] > kTol && pt.sf[v] >= pt.sf_required[v] - kTol;
}
bool infill_h19_ok(const InfillPoint& pt, int v) {
  return pt.h19_ratio[v] > kTol && pt.h19_ratio[v] >= 1.0 - kTol;
}
// This ratio is action over resistance, the inverse of the other two, so it must stay at or below
// 1.0, and the 0.0 stored when there is neither action nor resistance passes.
bool infill_h30_ok(const InfillPoint& pt, int v) { return pt.h30_ratio[v] <= 1.0 + kTol; }
bool infill_sf_formed(const InfillPoint& pt, int v) { return pt.ph[0][v] > kTol; }
bool infill_h19_formed(const InfillPoint& pt, int v) { return pt.h19_design_action[v] > kTol; }
bool infill_h30_formed(const InfillPoint& pt, int v) { return pt.sd[v] > kTol; }
bool infill_formed(int method, const InfillPoint& pt, int v) {
  return method == 0   ? infill_sf_formed(pt, v)
         : method == 1 ? infill_h19_formed(pt, v)
                       : infill_h30_formed(pt, v);
}

int classify_layer(double top, double bottom, double water) {
  // 2 is wholly submerged, 1 cut by the water, 0 wholly above it. Water level with the top counts
  // as 2 and water level with the bottom as 0, within kTol, so a cut layer does not yield a term
  // of no thickness. Expects top not to lie below bottom.
  if (same(top, water) || top < water) return 2;
  if (bottom < water && !same(bottom, water)) return 1;
  return 0;
}

void infill_column(int base, int j, InfillPoint& pt) {
  std::vector<int> candidates;
  for (int b = 0; b < kBlockSlots; ++b) {
    if (b == base || eng.block[b].type != 3 || eng.check_point[j].related[b] != 1) continue;
    if (same(cell(b).place_y, eng.check_point[j].pos_y)) continue;  // a further base: ignored
    candidates.push_back(b);
  }
  std::vector<int> column{base};
  double x = face_x(base), top = cell(base).place_y + cell(base).height;
  // Each pass places at most one block and then rescans, because x and top have moved to the new
  // block. A candidate that fits nowhere would keep the loop going, so the pass limit ends the
  // run.
  for (int pass = 0; !candidates.empty(); ++pass) {
    if (pass >= 1001) stop_run_without_flag(kInfillStackMessage, "Warning");
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const int b = candidates[i];
      if (!same(cell(b).place_x, x) || !same(cell(b).place_y, top)) continue;
      // The limit leaves one entry spare, as the column has one more level than it has blocks.
      if (column.size() + 1 >= static_cast<std::size_t>(kInfillColumn))
        limit_stop(b, "積み重ねたセルラーブロックが19個を超えました。");
      // Inserting at the front keeps the column ordered from top to bottom, with the base last;
      // blocks[0] is thus the top block that infill_surcharge needs.
      column.insert(column.begin(), b);
      x = face_x(b);
      top = cell(b).place_y + cell(b).height;
      candidates.erase(candidates.begin() + static_cast<long>(i));
      break;
    }
  }
  pt.block_count = static_cast<int>(column.size());
  for (int i = 0; i < pt.block_count; ++i) {
    const int b = column[i];
    pt.blocks[i] = b;
    int row = 0;
    const double bottom = pulled_out_row(b, row);
    // Level 0 is the top of the pulled-out row in the top block, and each further level is the
    // bottom of that row in the next block. If the top row is 3.0 thick with its bottom at -2.0
    // and the lower one ends at -8.0, the levels are 1.0, -2.0 and -8.0, and the thicknesses 3.0
    // and 6.0.
    if (i == 0) pt.level[0] = bottom + cell(b).fill_thickness[row][0];
    pt.level[i + 1] = bottom;
    pt.cell_width[i] = cell(b).cell_across[0];
    pt.wet[i] = cell(b).fill_wet[row];
    pt.submerged[i] = cell(b).fill_submerged[row];
  }
  pt.level_count = pt.block_count + 1;
  for (int s = 0; s < pt.block_count; ++s) pt.thickness[s] = pt.level[s] - pt.level[s + 1];
}

void infill_surcharge(int top_block, InfillPoint& pt, double water) {
  pt.term_count = 0;
  pt.omega = eng.cellular.cp_surcharge;
  const CellularPullOut& cp = eng.cellular;
  for (int i = 0; i < cp.cp_load_count && i < kCellularLoads; ++i)
    layer_terms(top_block, pt, cp.cp_from[i], cp.cp_to[i], water, cp.cp_gamma[i],
                cp.cp_gamma_sub[i]);
  const CaissonPart& b = cell(top_block);
  double level = b.place_y + b.height;
  for (int r = 0; r < b.fill_count; ++r) {
    const double bottom = level - b.fill_thickness[r][0];
    // Rows marked 2 in the top block weigh on the fill along with the entered loads; other rows
    // only move the level down.
    if (b.fill_pullout[r] == 2)
      layer_terms(top_block, pt, level, bottom, water, b.fill_wet[r], b.fill_submerged[r]);
    level = bottom;
  }
  pt.surcharge_sum = 0.0;
  for (int i = 0; i < pt.term_count; ++i) pt.surcharge_sum += pt.term_thickness[i] * pt.term_gamma[i];
  pt.q = pt.omega + pt.surcharge_sum;
}

namespace {

// The level as entry `at`, the entries from there on one place down.
void insert_level_at(InfillPressureList& list, int at, double level, int kind) {
  if (list.count >= kInfillLevels) stop_run(kLevelsMessage);
  // Moves entries from the end so that none is overwritten. Only level and kind move, so
  // insertions must come before owner, gamma or pressure is filled.
  for (int i = list.count; i > at; --i) {
    list.level[i] = list.level[i - 1];
    list.kind[i] = list.kind[i - 1];
  }
  list.level[at] = level;
  list.kind[at] = kind;
  ++list.count;
}

}  // namespace

void insert_pressure_level(InfillPressureList& list, double level, int kind) {
  int at = list.count;
  for (int i = 0; i < list.count; ++i) {
    // Keeps the levels falling. A level equal to an existing one goes in after it and only adds a
    // stretch of no thickness, which has no resultant.
    if (list.level[i] < level && !same(list.level[i], level)) {
      at = i;
      break;
    }
  }
  insert_level_at(list, at, level, kind);
}

void build_pressure_levels(const InfillPoint& col, InfillPressureList& list, double water, double q,
                           double k) {
  list = InfillPressureList{};
  list.level[0] = col.level[0];
  list.count = 1;
  const int segments = col.level_count - 1;
  for (int s = 0; s < segments; ++s) {
    // An entry's kind describes the stretch that ends at it. With cell widths of 3.0 above and 5.0
    // below a joint at -6.0, pressure stays constant to -9.0 and grows again to -11.0; a lower
    // cell that is not wider adds no growth. Kind 0 marks a level whose stretch is settled
    // afterwards.
    if (s > 0) insert_pressure_level(list, col.level[s] - col.cell_width[s - 1], kInfillConstant);
    if (s == 0 || (col.cell_width[s] > col.cell_width[s - 1] && !same(col.cell_width[s], col.cell_width[s - 1])))
      insert_pressure_level(list, col.level[s] - col.cell_width[s], kInfillGrowing);
    insert_pressure_level(list, col.level[s + 1], 0);
  }
  if (list.kind[list.count - 1] == 0) list.kind[list.count - 1] = kInfillConstant;
  // Undecided levels take the kind of the level beneath them, so this must come before the list is
  // cut at the column bottom. For a fill from 0.0 to -10.0 and a cell 12.0 wide, the bottom
  // inherits growth from the entry at -12.0, which is then dropped.
  for (int i = list.count - 2; i >= 1; --i)
    if (list.kind[i] == 0) list.kind[i] = list.kind[i + 1];
  const double bottom = col.level[col.level_count - 1];
  for (int i = 0; i < list.count; ++i) {
    if (same(list.level[i], bottom)) {
      for (int r = i + 1; r < list.count; ++r) list.level[r] = 0.0, list.kind[r] = 0;
      list.count = i + 1;
      break;
    }
  }
  // The water level: every level submerged, none, or one inserted level between them.
  bool all_wet = false, all_sub = false;
  if (same(water, list.level[0]) || water > list.level[0]) {
    all_sub = true;
  } else if (same(water, list.level[list.count - 1]) || water < list.level[list.count - 1]) {
    all_wet = true;
  } else {
    for (int i = 1; i < list.count; ++i) {
      if (list.level[i] < water && !same(list.level[i], water)) {
        // The water level takes the kind of the stretch it divides. After this no stretch lies
        // partly in water, so submerged() can judge each one by its lower end.
        insert_level_at(list, i, water, list.kind[i]);
        break;
      }
    }
  }
  auto submerged = [&](int k) {
    if (all_sub) return true;
    if (all_wet) return false;
    return list.level[k] < water && !same(list.level[k], water);
  };
  for (int kk = 1; kk < list.count; ++kk) {
    for (int s = 0; s < segments; ++s) {
      const double lower = col.level[s + 1];
      // The first segment that reaches down to this level or beyond is the one holding the
      // stretch.
      if (lower < list.level[kk] || same(lower, list.level[kk])) {
        list.gamma[kk] = submerged(kk) ? col.submerged[s] : col.wet[s];
        break;
      }
    }
  }
  list.p[0] = rounded(q * k);
  list.total = 0.0;
  // Works downwards, because each pressure builds on the rounded one above. With q = 10, k = 0.6,
  // gamma = 10, a growing stretch of 4.0 and a constant one of 6.0, p is 6, 30 and 30, the
  // resultants are 72 and 180, and the total is 252.
  for (int kk = 1; kk < list.count; ++kk) {
    list.thickness[kk] = list.level[kk - 1] - list.level[kk];
    double p = list.p[kk - 1];
    if (list.kind[kk] == kInfillGrowing) p = list.thickness[kk] * list.gamma[kk] * k + list.p[kk - 1];
    list.p[kk] = rounded(p);
    list.resultant[kk] = (list.p[kk - 1] + list.p[kk]) * 0.5 * list.thickness[kk];
    list.total += list.resultant[kk];
  }
}

void infill_friction(int j, int situation, InfillPoint& pt) {
  InfillPressureList& list = pt.pressure;
  // Each stretch goes to the first block from the top whose bottom is at or below the stretch's
  // lower end. An owner below 0 means not yet assigned, so later blocks cannot take it over.
  for (int i = 0; i < pt.block_count; ++i) {
    const double y = cell(pt.blocks[i]).place_y;
    for (int kk = 1; kk < list.count; ++kk)
      if (list.owner[kk] < 0 && (same(list.level[kk], y) || list.level[kk] > y)) list.owner[kk] = i;
  }
  const double x0 = eng.check_point[j].pos_x_in;
  double sum = 0.0;
  for (int i = 0; i < pt.block_count; ++i) {
    const int slot = pt.blocks[i];
    const CaissonPart& b = cell(slot);
    InfillBlockPart& part = pt.parts[i];
    double p = 0.0;
    for (int kk = 1; kk < list.count; ++kk)
      if (list.owner[kk] == i) p += list.resultant[kk];
    part.p = rounded(p);
    part.f = rounded(part.p * pt.f);
    if (b.cells_across * 2 > kInfillFaces) limit_stop(slot, "横断方向のセル数が5を超えました。");
    part.face_count = 2 * b.cells_across;
    double offset = b.side_wall_across + (b.footing_kind < 5 ? b.footing_width : 0.0);
    double mf = 0.0;
    // Each cell has two faces, with arms measured from the check point. With place_x and x0 at 0,
    // no footing, a side wall of 0.5, cells of 4.0 and a partition of 0.3, the arms are 0.5, 4.5,
    // 4.8 and 8.8.
    for (int c = 0; c < b.cells_across; ++c) {
      part.arm[2 * c] = (b.place_x + offset) - x0;
      offset += b.cell_across[c];
      part.arm[2 * c + 1] = (b.place_x + offset) - x0;
      offset += b.partition_across;
    }
    for (int fc = 0; fc < part.face_count; ++fc) {
      // The full friction of the block acts on every face: with f = 10 and those four arms, mf is
      // 186.
      part.face_moment[fc] = part.f * part.arm[fc];
      mf += part.face_moment[fc];
    }
    part.mf = rounded(mf);
    sum += part.mf;
  }
  pt.sum_mf = rounded(sum);
  pt.gamma_mf = eng.cond.PartialFactorMethod == 1 ? eng.psf.f[9][situation * 4 + 2] : 1.0;
  pt.mfd = rounded(pt.gamma_mf * pt.sum_mf);
}

void infill_moments(int c, int tide, int situation, int v, int j, InfillPoint& pt) {
  const PointForceSums& sums = stability_cases[c].sums[j];
  const TideWeights& w = tide_weights[one_set_for_all_tides == 1 ? 0 : tide];
  const TideWeights& b = tide_weights[tide];
  for (int slot = 0; slot < kInfillSlots; ++slot) {
    // Slot 1 serves the H19 check and reads group 2 with its matching weight set; slots 0 and 2
    // serve the safety factor and H30 checks and read the unfactored group 0.
    const int g = slot == 1 ? 2 : 0;
    const int set = slot == 1 ? situation * 4 + 2 : 0;
    pt.sum_mv[slot][v] = sums.moment_v[g][v];
    pt.sum_mh[slot][v] = sums.moment_h[g][v];
    pt.deducted_weight[slot][v] =
        w.weight[set].point[j].sum_mom_x2 - w.weight_no_infill[set].point[j].sum_mom_x2;
    pt.deducted_buoyancy[slot][v] =
        b.buoyancy[set].point[j].sum_mom_x2 - b.buoyancy_no_infill[set].point[j].sum_mom_x2;
    // sum_mv holds weight less buoyancy, so the fill's share is removed as the same difference:
    // 1000 with 300 of weight and 120 of buoyancy leaves 820.
    pt.wt[slot][v] =
        pt.sum_mv[slot][v] - (pt.deducted_weight[slot][v] - pt.deducted_buoyancy[slot][v]);
    pt.ph[slot][v] = pt.sum_mh[slot][v];
  }
}

// Needs sum_mf and mfd from infill_friction and the moments of the same variant from
// infill_moments. Resistance over action is rounded down and action over resistance up, so
// rounding does not favour a pass: 1006 against 800 gives 1.257, and with m = 1.0 the H30 ratio is
// 0.796.
void infill_checks(InfillPoint& pt, int situation, int v) {
  pt.sf[v] = pt.ph[0][v] > kTol ? round_unit((pt.wt[0][v] + pt.sum_mf) / pt.ph[0][v], 0.001, kRoundDown)
                                : 0.0;
  pt.sf_required[v] = eng.cellular.cp_sf[situation];

  pt.h19_resist[v] = pt.wt[1][v] + pt.mfd;
  pt.h19_action[v] = pt.ph[1][v];
  pt.gamma_a[v] = eng.cond.PartialFactorMethod == 1 ? eng.psf.f[11][situation * 4 + 2] : 1.0;
  pt.h19_design_action[v] = rounded(pt.gamma_a[v] * pt.h19_action[v]);
  pt.h19_ratio[v] = pt.h19_design_action[v] > kTol
                        ? round_unit(pt.h19_resist[v] / pt.h19_design_action[v], 0.001, kRoundDown)
                        : 0.0;

  const H30FactorGroup& h = eng.h30.pullout[situation];
  pt.gamma_r[v] = h.gamma_r;
  pt.gamma_s[v] = h.gamma_s;
  pt.m[v] = h.m;
  pt.rd[v] = rounded(h.gamma_r * (pt.wt[2][v] + pt.sum_mf));
  pt.sd[v] = rounded(h.gamma_s * pt.ph[2][v]);
  if (pt.rd[v] > kTol)
    pt.h30_ratio[v] = round_unit(h.m * pt.sd[v] / pt.rd[v], 0.001, kRoundUp);
  else  // no resistance: satisfied without action, OUT against one
    pt.h30_ratio[v] = pt.sd[v] > kTol ? kInfillNoResistanceRatio : 0.0;
}

int run_infill() {
  // Clearing comes before the switch is read, so a run with the check off does not keep results of
  // an earlier one. The returned 1 only says that the check is off; add_check_phases discards it.
  clear_infill_cases();
  if (eng.cellular.cp_sw != 1) return 1;
  for (int c = 0; c < kCases; ++c) {
    const int tide = c / 4, situation = c % 4;
    InfillCase& rec = infill_cases[c];
    rec.computed = 0;
    if (eng.cases.case_on[tide][situation] != 1) continue;
    const double water = eng.tide[tide].rwl;
    for (int j = 0; j < eng.check_point_count && j < kCheckPoints; ++j) {
      int base = -1;
      for (int b = 0; b < kBlockSlots; ++b)
        if (eng.block[b].type == 3 && eng.check_point[j].related[b] == 1 &&
            same(cell(b).place_y, eng.check_point[j].pos_y))
          base = b;
      // The base is the cellular block whose bottom lies at the check point, the highest slot if
      // several do. Points without one are skipped and do not set computed.
      if (base < 0) continue;
      InfillPoint& pt = rec.points[j];
      pt.rwl = water;
      pt.k = eng.cellular.cp_k;
      pt.f = eng.cellular.cp_f;
      // The order is fixed: the column gives the top block for the surcharge, the surcharge gives
      // q for the pressure, and the pressure gives the friction that both variants share.
      infill_column(base, j, pt);
      infill_surcharge(pt.blocks[0], pt, water);
      build_pressure_levels(pt, pt.pressure, water, pt.q, pt.k);
      infill_friction(j, situation, pt);
      for (int v = 0; v < 2; ++v) {
        infill_moments(c, tide, situation, v, j, pt);
        infill_checks(pt, situation, v);
      }
      rec.variants[j] = stability_cases[c].variants[j];
      pt.computed = 1;
      rec.computed = 1;
    }
  }
  return 0;
}

}  // namespace engine
