// Phase 2: the buoyancy of the wall body per tide level and partial-factor set, at the
// design water level of each set; caissons by their submerged outer section unless the
// member volumes are asked for and the caisson lies wholly below the level.
#include "engine_body/buoyancy.h"

#include <cmath>

#include "engine_control/block_points.h"
#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"

namespace engine {

namespace {

// Rounds to 0.001, the step shared by the design water levels and the piece positions.
double r(double v) { return round_unit(v, 0.001, kRoundUser); }

// True when no outline point stands more than 0.0001 above the level, so a caisson whose top is
// level with the water still counts as submerged.
bool caisson_below(int slot, double level) {
  int first = 0, end = 0;
  block_point_range(slot, first, end);
  for (int j = first; j < end; ++j) {
    double x = 0.0, y = 0.0;
    block_point(slot, j, x, y);
    if (y - level > 0.0001) return false;
  }
  return true;
}

}  // namespace

// Needs phase 1 to have run first: only the count of a set is reset here, while its pieces and the
// sums rely on that clearing.
int calc_buoyancy() {
  if (eng.cond.buoyancy_line == 2) return 1;
  for (int t = 0; t < kTides; ++t) {
    const double rwl = eng.tide[t].rwl;
    TideWeights& tw = tide_weights[t];
    // A level within 0.0001 of the wall bottom counts as at the bottom, so rounding noise cannot
    // start a buoyancy calculation.
    if (std::fabs(rwl - wall_bottom_level) < 0.0001 || rwl < wall_bottom_level) {
      tw.buoyancy_acts = 0;
      continue;
    }
    tw.buoyancy_acts = 1;
    for (int j = 0; j < kFactorSets; ++j) {
      PieceSet& set = buoyancy_sets[j][t];
      set.count = 0;  // cleared by phase 1; a set is never built twice in a sequence
      if (tide_any[t] != 1) continue;
      // Each tide has its own factor row: tides 0 to 3 read rows 3 to 6.
      const double gamma = eng.psf.f[3 + t][j];
      const double wl = eng.tide[t].tide_level;
      // Mode 0 factors the whole level, other modes only its height above the tide level. With rwl
      // 1.5, tide level 0.5 and factor 1.1 that gives 1.65 or 1.6.
      const double h = eng.cond.rwl_factor_mode == 0 ? r(rwl * gamma) : r((rwl - wl) * gamma + wl);
      set.level_factor = gamma;
      set.rwl = rwl;
      set.design_level = h;
      build_blocks_clipped(set, -1000.0, h, 1000.0, h, t);
      // Weighing must come before sum_buoyancy, which skips pieces whose weight is still near
      // zero.
      for (int p = 0; p < set.count; ++p) piece_weight(set.pieces[p]);
    }
  }
  sum_buoyancy();
  flag_design_levels();
  return 0;
}

int build_blocks_clipped(PieceSet& set, double x1, double y1, double x2, double y2, int tide) {
  for (int k = 0; k < kBlockSlots; ++k) {
    for (int slot = 0; slot < kBlockSlots; ++slot) {
      if (eng.block_label[slot] != k || !block_related(slot)) continue;
      const int type = eng.block[slot].type;
      // A fresh copy per block, so the tide level set for a wave-absorbing block does not carry
      // over to the next one.
      WaterLine line{x1, y1, x2, y2};
      if (eng.cond.buoyancy_line == 1 && (type == 4 || type == 8))
        line.y1 = line.y2 = eng.tide[tide].tide_level;
      if (type == 2 && !(eng.cond.caisson_buoyancy_mode == 1 && caisson_below(slot, line.y1)))
        build_caisson_footing(slot, set, line.y1);
      else
        build_block(slot, set, line, 1);
    }
  }
  return 0;
}

int build_caisson_footing(int slot, PieceSet& set, double level) {
  const CaissonPart& c = eng.block[slot].caisson;
  const double h = level, Y0 = c.place_y;
  const double H = c.height, hf = c.footing_height, hfh = c.footing_haunch;
  const double Lf = c.footing_width, W = c.width;
  int zone = 4;
  // The comparisons are strict, so a level exactly on a boundary falls in the lower zone; at the
  // footing top it is zone 3 with the full footing height.
  if (h > Y0 + H)
    zone = 0;
  else if (h > Y0 + hf + hfh)
    zone = 1;
  else if (h > Y0 + hf)
    zone = 2;
  else if (h > Y0)
    zone = 3;
  if (zone == 4) return 0;

  const int type = c.footing_kind;
  const bool sloped = type == 2 || type == 4 || type == 7;
  const bool plain = type == 1 || type == 3 || type == 6;
  const int m = (type == 1 || type == 2) ? 2 : (type == 5 ? 0 : 1);
  // Height of the haunch left dry. With Y0 -10, hf 1, hfh 0.5 and level -8.8, d is 0.3 and 0.2 of
  // the haunch is under water.
  const double d = zone == 2 ? Y0 + hf + hfh - h : 0.0;
  // A sloped footing without haunch has no haunch members (its ratio d / hfh is 0 / 0).
  const bool haunch = !(sloped && hfh < 0.0001);
  // Width of the sloped haunch at the water level, by similar triangles: Lf 1, d 0.3 and hfh 0.5
  // give 0.6.
  const double e = sloped && haunch ? Lf * d / hfh : 0.0;

  struct Member {
    const char* name;
    int divisor, multiplier;
    double base, height, x, y;
  };
  Member members[4];
  int count = 0;
  const double body_h = zone == 0 ? H : h - Y0;
  // x runs from the front end, so a sea-side footing (kinds 1 to 4) shifts the body by Lf.
  members[count++] = {"ケーソン  ", 1, 1, W, body_h, (type >= 1 && type <= 4) ? W / 2 + Lf : W / 2,
                      body_h / 2};
  const double foot_h = zone == 3 ? h - Y0 : hf;
  double foot_x = 0.0, ax = 0.0, bx = 0.0;
  switch (type) {
    // Footings on both sides are one member with multiplier 2, placed at their common centre, the
    // body's axis.
    case 1:
    case 2: foot_x = ax = bx = W / 2 + Lf; break;
    case 3:
      foot_x = Lf / 2;
      ax = (Lf - d) - (hfh - d) / 3;
      bx = Lf - d / 2;
      break;
    case 4:
      foot_x = Lf / 2;
      ax = 2 * (Lf - e) / 3;
      bx = Lf - e / 2;
      break;
    case 6:
      foot_x = W + Lf / 2;
      ax = W + d + (hfh - d) / 3;
      bx = W + d / 2;
      break;
    case 7:
      foot_x = W + Lf / 2;
      ax = W + e + (haunch ? ((hfh - d) * Lf / hfh) / 3 : 0.0);
      bx = W + e / 2;
      break;
    default: break;
  }
  members[count++] = {"フーチング", 1, m, Lf, foot_h, foot_x, foot_h / 2};
  // A haunch cut by the water is a trapezoid: prism A outside, box B against the body. When it is
  // wholly submerged d and e are 0 and the prism alone covers it.
  if (zone != 3 && haunch) {
    const double base_a = type == 5 ? 0.0 : (plain ? hfh - d : Lf - e);
    const double base_b = type == 5 ? 0.0 : (plain ? d : e);
    const double hh = type == 5 ? 0.0 : hfh - d;
    members[count++] = {zone == 2 ? "フーチングハンチA" : "フーチングハンチ", 2, m, base_a, hh, ax,
                        hf + (hfh - d) / 3};
    if (zone == 2)
      members[count++] = {"フーチングハンチB", 1, m, base_b, hh, bx, hf + (hfh - d) / 2};
  }

  WallPiece& piece = next_piece(set, slot);
  const bool per_metre = std::fabs(c.length_per_metre) < 0.0001;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const Member& mb = members[i];
    // Kind 5 has multiplier 0 for its footing members, so only the body becomes an element.
    if (mb.multiplier == 0) continue;
    WallElement& el = piece.element[n++];
    set_piece_name(el.name, mb.name);
    el.divisor = mb.divisor;
    el.multiplier = mb.multiplier;
    el.base = mb.base;
    el.height = mb.height;
    el.extent = per_metre ? 1.0 : c.length;
    // The buoyancy per volume is the difference of the two unit weights.
    el.gamma = c.gamma[0] - c.gamma[1];
    el.x = r(c.place_x + mb.x);
    el.y = r(Y0 + mb.y);
  }
  piece.count = n;
  set_piece_name(piece.name, c.name);
  piece.block = slot;
  piece.mode = kModeFooting;
  piece.length = per_metre ? 1.0 : c.length_per_metre;
  piece.with_length = per_metre ? 0 : 1;
  ++set.count;
  return 0;
}

void sum_buoyancy() {
  for (int t = 0; t < kTides; ++t) {
    for (int j = 0; j < kFactorSets; ++j) {
      // Set -1 keeps every factor at 1.0, as the partial factor has already acted on the water
      // level.
      sum_point_weights_checked(buoyancy_sets[j][t], tide_weights[t].buoyancy[j], -1, 0);
      sum_point_weights_checked(buoyancy_sets[j][t], tide_weights[t].buoyancy_no_infill[j], -1, 1);
    }
  }
}

// Compares the rounded design level with the characteristic one: 1.65 against 1.5 sets the flag, a
// factor of 1.0 on 1.5 leaves it 0.
void flag_design_levels() {
  for (int t = 0; t < kTides; ++t)
    for (int j = 0; j < kFactorSets; ++j)
      tide_weights[t].level_differs[j] =
          std::fabs(buoyancy_sets[j][t].design_level - buoyancy_sets[j][t].rwl) >= 0.0001 ? 1 : 0;
}

}  // namespace engine
