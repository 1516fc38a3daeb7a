// The tsunami push-wave check: wave pressure, its pieces per check plane, the uplift, the
// weights and buoyancy of the related blocks, overturning and the anchor tension.
#include "engine_checks/tsunami.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine_body/block_builders.h"
#include "engine_body/buoyancy.h"
#include "engine_checks/anchor.h"
#include "engine_checks/stability.h"
#include "engine_control/block_points.h"
#include "engine_control/rounding.h"
#include "engine_control/status.h"

namespace engine {

// Checks the overturning of the wall under a tsunami push wave, for the cases switched on and at
// each tsunami check plane. A pressure profile is built per case, cut at the planes and turned
// into forces and moments, to which uplift, block weights and buoyancy are added before the factor
// is formed and, if asked, an anchor tension is sized. The steps pass their results on through the
// records below, so the order in run_tsunami matters. Planes must be listed from top to bottom,
// because sums at one plane are carried down to the next.
std::array<TsunamiWaveParams, kTsunamiCases> tsunami_params;
std::array<WavePressureProfile, kTsunamiCases> tsunami_profiles;
std::array<std::array<TsunamiWaveForce, kTsunamiPoints>, kTsunamiCases> tsunami_forces;
std::array<std::array<TsunamiUplift, kTsunamiPoints>, kTsunamiCases> tsunami_uplifts;
TsunamiWeightSums tsunami_weights_rec;
std::array<TsunamiBuoyancySums, kTsunamiCases> tsunami_buoyancy_rec;
// Filled during tsunami_weights and read again by tsunami_buoyancy, so both sum the blocks in the
// same way.
TsunamiBlockChain tsunami_chain;
std::array<std::array<TsunamiOverturning, kTsunamiPoints>, kTsunamiCases> tsunami_overturning_rec;
TsunamiAnchorTension tsunami_anchor_rec;

namespace {

constexpr double kTol = 0.0001;

double r(double v) { return round_unit(v, 0.001, kRoundUser); }

const TsunamiTideRecord& tcase(int k) { return eng.tsunami.tide[k]; }

// A block tied to no plane in use is left out of both the weight and the buoyancy pieces.
bool related_to_any(int slot) {
  for (int i = 0; i < tsunami_points(); ++i)
    if (eng.tsunami_point[i].tp_related[slot] == 1) return true;
  return false;
}

}  // namespace

int tsunami_points() { return eng.tsunami_points_in_use(); }

bool tsunami_case_on(int k) { return tcase(k).tt_on == 1; }

const char* tsunami_formula_name(int formula) {
  static const char* const kNames[4] = {"谷本式", "修正谷本式", "静水圧差式", "水工研式"};
  // An unknown formula number gives an empty string rather than a null pointer, so the result can
  // be printed directly.
  return formula >= 0 && formula <= 3 ? kNames[formula] : "";
}

// ---- Wave force ---------------------------------------------------------------------------

void clear_tsunami_wave() {
  for (int k = 0; k < kTsunamiCases; ++k) {
    tsunami_params[k] = TsunamiWaveParams{};
    tsunami_profiles[k] = WavePressureProfile{};
    for (auto& f : tsunami_forces[k]) f = TsunamiWaveForce{};
    for (auto& u : tsunami_uplifts[k]) u = TsunamiUplift{};
  }
}

// Fills a with levels from the top down and b with the pressures there; segment s runs from entry
// s to entry s + 1, and m counts the segments. The result is copied to pr only after any cut at
// the lower wave level.
void tsunami_profile(int k, TsunamiWaveParams& par, WavePressureProfile& pr) {
  const TsunamiTideRecord& tc = tcase(k);
  par.formula = tc.tt_formula;
  par.crown = crown_level_used;
  par.bottom = wall_bottom_level;
  par.swl = tc.tt_level;
  par.h_prime = par.swl - par.bottom;
  par.hc0 = par.crown - par.swl;
  par.ai = tc.tt_ai;
  par.alpha_i = tc.tt_alpha;
  par.eta = tc.tt_eta;
  std::array<double, 8> a{}, b{};
  int m = 0;
  if (par.formula == 0 || par.formula == 1) {
    par.eta = 3.0 * par.ai;
    // The pressure ends at the crown or at the wave height, whichever is lower. With still water
    // at 2, crown at 5 and amplitude 2, eta is 6 and hc is 3, so p2 is half of p1.
    par.hc = par.hc0 <= par.eta ? par.hc0 : par.eta;
    par.alpha = par.formula == 0 ? 2.2 : 3.0;
    const double wave = par.alpha * kTsunamiRho * kTsunamiG * par.ai;
    par.p1 = r(wave);
    // No amplitude: η* = 0 and no p2 to form (its segment does not exist then).
    par.p2 = std::fabs(par.eta) < kTol ? 0.0 : r((1.0 - par.hc / par.eta) * par.p1);
    // In mode 0 the still-water pressure is part of p3 and so reaches the uplift; tsunami_buoyancy
    // accordingly skips formula 0 in that mode.
    par.p3 = eng.tsunami.tsunami_buoyancy_mode == 0 ? r(kTsunamiW0 * par.h_prime + wave) : par.p1;
    // With the crown above still water there are two segments, meeting at the water level.
    // Otherwise one segment starts at the crown, and the water depth over the crown adds to its
    // top pressure.
    if (par.hc > kTol) {
      a[0] = par.swl + par.hc, b[0] = par.p2;
      a[1] = par.swl, b[1] = par.p1;
      a[2] = par.bottom, b[2] = par.p3;
      m = 2;
    } else {
      a[0] = par.crown, b[0] = r(kTsunamiW0 * std::fabs(par.hc) + wave);
      a[1] = par.bottom, b[1] = par.p3;
      m = 1;
    }
  } else {
    // Here eta is the entered value, not one derived from the amplitude.
    par.hc = par.hc0 <= par.eta ? par.hc0 : par.eta;
    const double depth = par.h_prime + par.eta;
    par.p1 = r(depth * kTsunamiW0 * par.alpha_i);
    // The pressure grows linearly from zero at the wave surface. With h_prime 4, eta 2 and hc 1,
    // the depth is 6 and the crown lies 1 below the surface, so p2 is p1 / 6.
    par.p2 = std::fabs(depth) < kTol ? 0.0 : r((par.eta - par.hc) / depth * par.p1);
    const double top = par.swl + par.eta;
    // A wave surface at or below the wall bottom leaves m at 0, and the later steps then find no
    // segment to load.
    if (std::fabs(top - par.bottom) >= kTol && top > par.bottom) {
      a[0] = par.swl + par.hc, b[0] = par.p2;
      a[1] = par.bottom, b[1] = par.p1;
      m = 1;
    }
  }
  // Ends the profile at the given level and drops what lies below. A segment from level 5 to 1
  // with pressures 10 to 30, cut at 3, ends with pressure 20. A level outside the profile changes
  // nothing.
  if (eng.cond.wave_lower_mode == 1) {
    const double zl = eng.cond.wave_lower_level;
    for (int s = 0; s < m; ++s) {
      if (a[s] > zl && zl >= a[s + 1]) {
        b[s + 1] = r(b[s] + (b[s + 1] - b[s]) / (a[s + 1] - a[s]) * (zl - a[s]));
        a[s + 1] = zl;
        m = s + 1;
        break;
      }
    }
  }
  pr = WavePressureProfile{};
  pr.count = m;
  for (int s = 0; s < m; ++s) {
    pr.p_top[s] = b[s];
    pr.p_bottom[s] = b[s + 1];
    pr.level_top[s] = a[s];
    pr.level_bottom[s] = a[s + 1];
    // Kind 3 marks a pressure that varies over the height and kind 4 a uniform one;
    // tsunami_wave_moments chooses its pieces by it.
    pr.kind[s] = std::fabs(b[s] - b[s + 1]) >= 0.00001 ? 3 : 4;
    // The value -1 means "no plane yet"; assign_profile_segments fills only such entries.
    pr.point[s] = -1;
  }
}

// Cuts segments so that none spans a plane level, which lets each segment belong wholly to one
// plane. A plane on an existing boundary, or outside the profile, cuts nothing.
void split_profile_at_planes(WavePressureProfile& pr) {
  for (int i = 0; i < tsunami_points(); ++i) {
    const double zc = eng.tsunami_point[i].front_y;
    for (int j = 0; j < pr.count; ++j) {
      const double top = pr.level_top[j], bottom = pr.level_bottom[j];
      if (std::fabs(zc - top) < kTol || std::fabs(zc - bottom) < kTol || !(bottom < zc && zc < top))
        continue;
      // Tested before the shift below, which would otherwise write past the end of the arrays.
      if (pr.count >= kWaveSegments) stop_run("津波押し波時の検討\n津波波圧の区間数が20を超えました。");
      // Runs from the end downwards so that no entry is overwritten before it has been moved.
      for (int s = pr.count; s > j + 1; --s) {
        pr.kind[s] = pr.kind[s - 1];
        pr.p_top[s] = pr.p_top[s - 1];
        pr.p_bottom[s] = pr.p_bottom[s - 1];
        pr.level_top[s] = pr.level_top[s - 1];
        pr.level_bottom[s] = pr.level_bottom[s - 1];
        pr.point[s] = pr.point[s - 1];
      }
      // Linear between the ends: from level 5 to 1 with pressures 10 to 30, a plane at 4 gets 15.
      // The lower half is written first because it still needs the old bottom values of segment j.
      const double pz = pr.p_top[j] + (pr.p_bottom[j] - pr.p_top[j]) * (zc - top) / (bottom - top);
      pr.kind[j + 1] = pr.kind[j];
      pr.point[j + 1] = pr.point[j];
      pr.level_top[j + 1] = zc;
      pr.level_bottom[j + 1] = bottom;
      pr.p_top[j + 1] = pz;
      pr.p_bottom[j + 1] = pr.p_bottom[j];
      pr.level_bottom[j] = zc;
      pr.p_bottom[j] = pz;
      ++pr.count;
      // Segments do not overlap, so a plane can cut only one of them.
      break;
    }
  }
  // Rounding waits until all cuts are made, so that a later cut interpolates between unrounded
  // pressures.
  for (int s = 0; s < pr.count; ++s) {
    pr.p_top[s] = r(pr.p_top[s]);
    pr.p_bottom[s] = r(pr.p_bottom[s]);
  }
}

// Gives each segment to the first plane, in list order, at or below its lower end. With planes at
// 3 and 0, segment 5 to 3 goes to plane 0 and segment 3 to 0 goes to plane 1. What lies under the
// last plane keeps -1 and is not loaded.
void assign_profile_segments(WavePressureProfile& pr) {
  for (int i = 0; i < tsunami_points(); ++i) {
    const double zc = eng.tsunami_point[i].front_y;
    for (int s = 0; s < pr.count; ++s) {
      if (pr.point[s] != -1) continue;
      const double bottom = pr.level_bottom[s];
      if (bottom - zc >= kTol || std::fabs(zc - bottom) < kTol) pr.point[s] = i;
    }
  }
}

namespace {

void add_piece(TsunamiWaveForce& f, int i, int& number, int kind, double p, double h, double force,
               double arm) {
  if (f.count >= kWavePieces) {
    char text[160];
    std::snprintf(text, sizeof text, "津波押し波時の検討\n%s の津波波力が8分割を超えました。\n検討点は上から順に入力して下さい。",
                  check_point_name(i).c_str());
    stop_run(text);
  }
  const int n = f.count++;
  // The number runs on through all planes of a case because the caller owns the counter.
  f.number[n] = number++;
  f.kind[n] = kind;
  f.p[n] = p;
  f.h[n] = h;
  f.force[n] = force;
  f.arm[n] = arm;
  // Each moment is rounded before it is summed, so the total equals the sum of the stored pieces.
  f.moment[n] = r(force * arm);
  f.sum_force += force;
  f.sum_moment += f.moment[n];
}

}  // namespace

// Forms the pieces of each plane's own segments first, then adds the totals from the planes above.
void tsunami_wave_moments(const WavePressureProfile& pr,
                          std::array<TsunamiWaveForce, kTsunamiPoints>& forces) {
  int number = 1;
  for (int s = 0; s < pr.count; ++s) {
    const int c = pr.point[s];
    const double h = pr.level_top[s] - pr.level_bottom[s];
    if (c < 0 || std::fabs(h) < kTol) continue;
    const double yc = eng.tsunami_point[c].y, bottom = pr.level_bottom[s];
    if (pr.kind[s] == 3) {
      // A trapezoid is taken as two triangles, one per end pressure, with centroids at 2h/3 and
      // h/3 above the bottom. For h 3, bottom 0 and yc 0 the arms are -2 and -1: a load above the
      // reference point has a negative arm. A triangle with no pressure gives no piece.
      for (int j = 0; j < 2; ++j) {
        const double p = j == 0 ? pr.p_top[s] : pr.p_bottom[s];
        if (std::fabs(p) < kTol) continue;
        add_piece(forces[c], c, number, 3, p, h, r(0.5 * p * h), r(yc - ((2 - j) * h / 3.0 + bottom)));
      }
    } else {
      const double p = pr.p_top[s];
      if (std::fabs(p) < kTol) continue;
      add_piece(forces[c], c, number, 4, p, h, r(p * h), r(yc - (h / 2.0 + bottom)));
    }
  }
  const int n = tsunami_points();
  // Must run in ascending order, since forces[i - 1] has to hold its full total already.
  for (int i = 0; i < n; ++i) {
    TsunamiWaveForce& f = forces[i];
    if (i > 0) {
      f.sum_force += forces[i - 1].sum_force;
      f.sum_moment += forces[i - 1].sum_moment + forces[i - 1].carry;
    }
    if (i < n - 1) {
      f.dz = eng.tsunami_point[i + 1].y - eng.tsunami_point[i].y;
      // Moves the force to the next reference point. A force of 10 at level 3 has moment -10 about
      // level 2; with dz -2 the carry is -20, and the sum of -30 is its moment about level 0.
      f.carry = r(f.sum_force * f.dz);
    }
  }
}

void tsunami_uplift(int k, const TsunamiWaveParams& par, const WavePressureProfile& pr,
                    std::array<TsunamiUplift, kTsunamiPoints>& uplift) {
  const TsunamiTideRecord& tc = tcase(k);
  for (int i = 0; i < tsunami_points(); ++i) {
    const EngineTsunamiCheckPoint& tp = eng.tsunami_point[i];
    TsunamiUplift& u = uplift[i];
    u.width = tp.rear_x - tp.front_x;
    if (par.formula == 0 || par.formula == 1) {
      u.q = 0.0;
      // Later hits overwrite earlier ones, so q ends as the lower pressure of the last segment
      // assigned to this plane or one above it; it stays 0 if there is none.
      for (int s = 0; s < pr.count; ++s)
        if (pr.point[s] >= 0 && pr.point[s] <= i) u.q = pr.p_bottom[s];
      // The kind records which of the three formulas gave q; the inputs of the other two are
      // stored below in every case.
      u.kind = 0;
    } else if (tc.tt_overflow == 0) {
      u.q = r(tc.tt_cl * 0.5 * kTsunamiRho * tc.tt_u * tc.tt_u);
      u.kind = 1;
    } else {
      u.q = r(tc.tt_extra2 * kTsunamiRho * kTsunamiG * tc.tt_extra1);
      u.kind = 2;
    }
    u.u = tc.tt_u;
    u.cl = tc.tt_cl;
    u.h = tc.tt_extra1;
    u.depth_coef = tc.tt_extra2;
    u.force = r(u.q * u.width);
    // Measured from the middle of the base to the reference point: with front 0, rear 4 and x 4
    // the arm is 2.
    u.arm = r(tp.x - (tp.rear_x + tp.front_x) / 2.0);
    u.moment = r(u.force * u.arm);
  }
}

int tsunami_wave_force() {
  // The forces are built up by adding to counts and sums, so a repeated run needs empty records.
  // It also leaves cases that are switched off empty.
  clear_tsunami_wave();
  for (int k = 0; k < kTsunamiCases; ++k) {
    if (!tsunami_case_on(k)) continue;
    tsunami_profile(k, tsunami_params[k], tsunami_profiles[k]);
    split_profile_at_planes(tsunami_profiles[k]);
    assign_profile_segments(tsunami_profiles[k]);
    tsunami_wave_moments(tsunami_profiles[k], tsunami_forces[k]);
    tsunami_uplift(k, tsunami_params[k], tsunami_profiles[k], tsunami_uplifts[k]);
  }
  return 0;
}

// ---- Weights and buoyancy -----------------------------------------------------------------

void clear_tsunami_weights() {
  clear_piece_set(tsunami_weights_rec.set);
  clear_weight_sum(tsunami_weights_rec.sums);
  // The buoyancy sums are emptied here too, so running tsunami_weights after tsunami_buoyancy
  // would wipe them.
  for (auto& b : tsunami_buoyancy_rec) {
    b.flag = 0;
    clear_piece_set(b.set);
    clear_weight_sum(b.sums);
  }
}

// Tests whether each plane keeps all blocks of the plane above, which is what allows sums to be
// carried down instead of formed afresh.
int check_tsunami_block_chain() {
  auto& ch = tsunami_chain.chain;
  for (int i = 0; i < kTsunamiPoints; ++i)
    for (int b = 0; b < kBlockSlots; ++b) ch[i][b] = eng.tsunami_point[i].tp_related[b] == 1 ? i : -1;
  tsunami_chain.ok = 1;
  for (int i = 1; i < tsunami_points(); ++i) {
    for (int b = 0; b < kBlockSlots; ++b) {
      if (eng.tsunami_point[i - 1].tp_related[b] != 1) continue;
      // i - 1 means the block comes with the plane above, and -99 that it was lost on the way
      // down. A block related to planes 0, 1 and 2 gets 0, 0, 1; only the entry equal to its own
      // plane number is summed directly, so the block counts once.
      ch[i][b] = eng.tsunami_point[i].tp_related[b] == 1 ? i - 1 : -99;
      if (ch[i][b] == -99) tsunami_chain.ok = 0;
    }
  }
  return tsunami_chain.ok;
}

void build_tsunami_pieces(PieceSet& set) {
  // The outer loop runs over labels, so the pieces come out in label order, not slot order.
  for (int k = 0; k < kBlockSlots; ++k)
    for (int slot = 0; slot < kBlockSlots; ++slot)
      if (eng.block[slot].used() && eng.block_label[slot] == k && related_to_any(slot))
        build_block(slot, set, level_line(1000.0), 0);
  for (int p = 0; p < set.count; ++p) piece_weight(set.pieces[p]);
}

void build_tsunami_buoyancy_pieces(PieceSet& set, double level) {
  for (int k = 0; k < kBlockSlots; ++k) {
    for (int slot = 0; slot < kBlockSlots; ++slot) {
      if (!eng.block[slot].used() || eng.block_label[slot] != k || !related_to_any(slot)) continue;
      // The footing builder for type 2 blocks takes the level itself, while the other builder
      // takes a line made from it.
      if (eng.block[slot].type == 2)
        build_caisson_footing(slot, set, level);
      else
        build_block(slot, set, level_line(level), 1);
    }
  }
  for (int p = 0; p < set.count; ++p) piece_weight(set.pieces[p]);
}

namespace {

// The rows of every plane, about its reference point and the second reference point (0, 0).
template <typename Take>
void tsunami_rows(const PieceSet& set, WeightSum& sums, int factor_set, int fill, Take take) {
  // Keeps the largest number of planes made so far, so a run with fewer does not shrink it.
  sums.points_made = std::max(sums.points_made, tsunami_points());
  for (int i = 0; i < tsunami_points(); ++i) {
    const EngineTsunamiCheckPoint& tp = eng.tsunami_point[i];
    PointSum& s = sums.point[i];
    start_point_sum(s, factor_set);
    for_each_summed_piece(set, fill, [&](const WallPiece& piece, int slot) {
      if (!take(i, slot)) return;
      // Stops before a row beyond the capacity is appended.
      if (s.count >= kSumRows) {
        char text[160];
        std::snprintf(text, sizeof text, "津波押し波時の検討\n%s の重量集計が40行を超えました。",
                      check_point_name(i).c_str());
        stop_run(text);
      }
      // The order is x about the first and second point, then y about both. The first x arm is
      // reference minus centroid, but the second is centroid minus reference; only the y arms are
      // rounded here.
      append_sum_row(s, piece, factor_set,
                     {tp.x - piece.xg, piece.xg - 0.0, r(tp.y - piece.yg), r(0.0 - piece.yg)});
    });
  }
}

}  // namespace

// Sums all related blocks afresh at each plane, so it also holds when the planes do not keep each
// other's blocks.
void tsunami_direct_sums(const PieceSet& set, WeightSum& sums, int factor_set, int fill) {
  tsunami_rows(set, sums, factor_set, fill,
               [](int i, int slot) { return eng.tsunami_point[i].tp_related[slot] == 1; });
}

// Sums only the blocks that are new at a plane and adds the total from above. Valid only if
// check_tsunami_block_chain returned 1; otherwise a lost block would still be carried down.
void tsunami_chain_sums(const PieceSet& set, WeightSum& sums, const TsunamiBlockChain& chain,
                        int factor_set, int fill) {
  tsunami_rows(set, sums, factor_set, fill, [&chain](int i, int slot) { return chain.chain[i][slot] == i; });
  const int n = tsunami_points();
  for (int i = 0; i < n; ++i) {
    PointSum& s = sums.point[i];
    // The previous plane is complete at this point, its carry included, because planes are handled
    // in ascending order.
    if (i > 0) {
      const PointSum& prev = sums.point[i - 1];
      s.sum_w += prev.sum_w;
      s.sum_mom_x1 += prev.sum_mom_x1 + prev.carry_x1;
      s.sum_mom_x2 += prev.sum_mom_x2 + prev.carry_x2;
      s.sum_h += prev.sum_h;
      s.sum_mom_y1 += prev.sum_mom_y1 + prev.carry_y1;
      s.sum_mom_y2 += prev.sum_mom_y2 + prev.carry_y2;
    }
    // Cleared first so that the last plane, which has no next one, ends with zero carries.
    s.dx1 = s.dx2 = s.dy1 = s.dy2 = s.carry_x1 = s.carry_x2 = s.carry_y1 = s.carry_y2 = 0.0;
    if (i < n - 1) {
      const EngineTsunamiCheckPoint& here = eng.tsunami_point[i];
      const EngineTsunamiCheckPoint& next = eng.tsunami_point[i + 1];
      s.dx1 = next.x - here.x;
      // A weight of 10 whose reference point moves from x 4 to x 5 gains a moment of 10.
      s.carry_x1 = r(s.sum_w * s.dx1);
      s.dx2 = 0.0;  // the second reference point stays at 0
      s.carry_x2 = r(s.sum_w * s.dx2);
      s.dy1 = next.y - here.y;
      s.carry_y1 = r(s.sum_h * s.dy1);
      s.dy2 = 0.0;
      s.carry_y2 = r(s.sum_h * s.dy2);
    }
  }
}

int tsunami_weights() {
  clear_tsunami_weights();
  // Must come before the choice below, which rests on its result.
  check_tsunami_block_chain();
  tsunami_weights_rec.set.count = 0;
  build_tsunami_pieces(tsunami_weights_rec.set);
  if (tsunami_chain.ok == 1)
    tsunami_chain_sums(tsunami_weights_rec.set, tsunami_weights_rec.sums, tsunami_chain, 0, 0);
  else
    tsunami_direct_sums(tsunami_weights_rec.set, tsunami_weights_rec.sums, 0, 0);
  return 0;
}

int tsunami_buoyancy() {
  for (int k = 0; k < kTsunamiCases; ++k) {
    TsunamiBuoyancySums& b = tsunami_buoyancy_rec[k];
    b.flag = 0;
    // With the flag at 0, tsunami_overturning does not read the sums and leaves the buoyancy terms
    // out.
    if (!tsunami_case_on(k) || (tcase(k).tt_formula == 0 && eng.tsunami.tsunami_buoyancy_mode == 0)) continue;
    b.flag = 1;
    clear_piece_set(b.set);
    // Only formula 0 uses the case's own water level.
    const double level = tcase(k).tt_formula == 0 ? tcase(k).tt_level : 1000.0;
    b.set.level_factor = 1.0;
    b.set.rwl = b.set.design_level = level;
    build_tsunami_buoyancy_pieces(b.set, level);
    if (tsunami_chain.ok == 1)
      tsunami_chain_sums(b.set, b.sums, tsunami_chain, 0, 0);
    else
      tsunami_direct_sums(b.set, b.sums, 0, 0);
  }
  return 0;
}

// ---- Overturning and anchors --------------------------------------------------------------

void clear_tsunami_overturning() {
  for (auto& row : tsunami_overturning_rec)
    for (auto& o : row) o = TsunamiOverturning{};
}

// Returns the judgement and puts the factor in f, which stays 0 when there is no positive
// overturning moment to divide by.
int tsunami_judge(double mr, double mo, double fa, double& f) {
  f = 0.0;
  if (std::fabs(mo) < kTol) return kJudgeNoAction;
  if (mo < kTol) return kJudgeNegativeAction;
  f = round_unit(mr / mo, 0.001, kRoundDown);
  // The factor is already rounded down, so the tolerance only absorbs binary fractions: 1.199
  // against 1.2 still fails.
  return fa - f >= kTol ? kJudgeOut : kJudgeOk;
}

int tsunami_overturning() {
  clear_tsunami_overturning();
  const double fa = eng.tsunami.tsunami_overturn_sf;
  for (int k = 0; k < kTsunamiCases; ++k) {
    if (!tsunami_case_on(k)) continue;
    for (int i = 0; i < tsunami_points(); ++i) {
      TsunamiOverturning& o = tsunami_overturning_rec[k][i];
      o.p = tsunami_forces[k][i].sum_force;
      o.mp = tsunami_forces[k][i].sum_moment;
      o.u = tsunami_uplifts[k][i].force;
      o.mu = tsunami_uplifts[k][i].moment;
      o.w = tsunami_weights_rec.sums.point[i].sum_w;
      o.mw = tsunami_weights_rec.sums.point[i].sum_mom_x1;
      if (tsunami_buoyancy_rec[k].flag == 1) {
        o.b = tsunami_buoyancy_rec[k].sums.point[i].sum_w;
        o.mb = tsunami_buoyancy_rec[k].sums.point[i].sum_mom_x1;
      }
      o.mr = o.mw;
      // The wave moment is subtracted because loads above the reference point have negative arms:
      // with mu 5, mb 10 and mp -30, mo is 45.
      o.mo = o.mu + o.mb - o.mp;
      o.fa = fa;
      o.judge = tsunami_judge(o.mr, o.mo, fa, o.f);
    }
  }
  // The tension is sized from the rows just filled, so this comes after all cases are done.
  if (eng.anchor.anchor_sw == 1) tsunami_anchor();
  return 0;
}

namespace {

// The tsunami fields of the anchor record, which the selection and its page read.
void copy_to_anchor_demand(const TsunamiAnchorTension& a) {
  // Used on both exits of tsunami_anchor, so a run that needs no anchor also replaces the earlier
  // values.
  anchor_demand.tsunami_needed = a.needed;
  anchor_demand.t_tsunami_point = a.point;
  anchor_demand.t_tsunami_m = a.t_m;
  anchor_demand.tv_tsunami = a.tv;
  anchor_demand.th_tsunami = a.th;
  anchor_demand.t_tsunami = a.t;
  tsunami_anchor_needed = a.needed;
}

}  // namespace

int tsunami_anchor() {
  TsunamiAnchorTension& a = tsunami_anchor_rec;
  a = TsunamiAnchorTension{};
  const AnchorConditions& ac = eng.anchor;
  // Converts degrees to radians. The sine gives the vertical part and the cosine the horizontal,
  // so 30 degrees gives TV half of T.
  const double th = ac.anchor_angle * 3.141592653589793 / 180.0;
  const double fa = eng.tsunami.tsunami_overturn_sf;
  // A plane is left out only when anchors are chosen per point and this one is switched off.
  auto takes = [&](int i) {
    return !(ac.anchor_per_point == 1 && eng.tsunami_point[i].tp_anchor == 0);
  };
  double t_max = 0.0;
  for (int k = 0; k < kTsunamiCases; ++k) {
    if (!tsunami_case_on(k)) continue;
    for (int i = 0; i < tsunami_points(); ++i) {
      if (!takes(i)) continue;
      const TsunamiOverturning& o = tsunami_overturning_rec[k][i];
      const double dx = eng.tsunami_point[i].x - ac.anchor_x,
                   dy = eng.tsunami_point[i].y - ac.anchor_y;
      // The moment still missing to reach the factor. With fa 1.2, mo 100 and mr 89 it is 31; if
      // each unit of tension supplies 3, the point needs 10.34 after rounding up.
      const double num = fa * o.mo - o.mr;
      const double den =
          anchored_moment_rate(ac.anchor_m_mode, std::sin(th) * dx, std::cos(th) * dy, 1.0, 1.0, fa);
      double t = 0.0;
      if (std::fabs(den) < kTol) {
        // The anchor method's stop: case, point and check named, no anchor there can help.
        if (num > kTol)
          stop_run(tcase(k).tt_name + "  " +
                       eng.situation_names.name[std::clamp(eng.cond.PartialFactorMethod, 0, 2)][4]
                           .sit_short +
                       "  " + check_point_name(i) + "  転倒\n\nアンカー張力が算定できません。",
                   "アンカー工法による検討");
      } else if (den > 0.0) {
        t = round_unit(num / den, 0.01, kRoundUp);
      } else {
        // With a denominator below zero the anchor lowers the factor: such a point asks
        // for no tension (its root is where the tension would make it fail); its page
        // says why.
        a.lowers[k][i] = 1;
      }
      // A negative result means the factor is already met, so the point asks for nothing.
      if (t < kTol) t = 0.0;
      a.point[k][i] = t;
      // One tension serves all cases and planes, so the largest demand governs.
      t_max = std::max(t_max, t);
    }
  }
  a.t_m = round_unit(t_max, 1.0, kRoundUp);
  const bool entered = ac.anchor_tension[4] > kTol;
  // An entered tension replaces the calculated one even when it is smaller, and the refinement
  // loop below then leaves it as it is.
  if (entered) a.t_m = ac.anchor_tension[4];
  a.needed = 1;
  if (std::fabs(a.t_m) < kTol) {
    a.needed = 0;
    copy_to_anchor_demand(a);
    return 0;
  }
  // The check with the anchor by the moment switch, as the ordinary overturning check
  // takes it (anchored_moments). Returns whether every point the tension was sized for
  // passes; the first that does not is kept for the stop of a tension that does not settle.
  int short_k = 0, short_i = 0;
  // Writes only the anchor fields of each row and leaves mr and mo as they were, so it can be
  // repeated with a higher tension.
  auto check_with = [&](double t_m) {
    a.tv = r(std::sin(th) * t_m);
    a.th = r(std::cos(th) * t_m);
    bool sized_pass = true;
    for (int k = 0; k < kTsunamiCases; ++k) {
      if (!tsunami_case_on(k)) continue;
      for (int i = 0; i < tsunami_points(); ++i) {
        if (!takes(i)) continue;
        TsunamiOverturning& o = tsunami_overturning_rec[k][i];
        const double dx = eng.tsunami_point[i].x - ac.anchor_x,
                     dy = eng.tsunami_point[i].y - ac.anchor_y;
        o.tv = a.tv;
        o.mtv = r(a.tv * dx);
        o.th = a.th;
        o.mth = r(a.th * dy);
        o.anchor = 1;
        const AnchoredMoments am = anchored_moments(ac.anchor_m_mode, o.mr, o.mo, o.mtv, o.mth);
        o.mr_a = am.resisting;
        o.mo_a = am.overturning;
        o.judge_a = tsunami_judge(o.mr_a, o.mo_a, o.fa, o.f_a);
        if (a.point[k][i] > kTol && o.judge_a == 1 && sized_pass) {
          sized_pass = false;
          short_k = k;
          short_i = i;
        }
      }
    }
    return sized_pass;
  };
  // A sized tension passes the check it was sized for: where the rounding of TV, TH and
  // their moments leaves a point short, T rises by whole units, as the ordinary tensions
  // are refined; a tension that does not settle within its steps stops the run.
  bool passed = check_with(a.t_m);
  for (int step = 0; !passed && !entered; ++step) {
    if (step == kTensionSteps)
      anchor_tension_unsettled(
          tcase(short_k).tt_name + "  " +
          eng.situation_names.name[std::clamp(eng.cond.PartialFactorMethod, 0, 2)][4].sit_short +
          "  " + check_point_name(short_i) + "  転倒");
    a.t_m += 1.0;
    passed = check_with(a.t_m);
  }
  // The per-unit tension times the spacing gives the tension of one anchor: 11 at a spacing of 2.5
  // is 27.5.
  a.t = round_unit(a.t_m * ac.anchor_spacing, 0.001, kRoundUp);
  copy_to_anchor_demand(a);
  return 0;
}

int run_tsunami() {
  bool any = false;
  for (int k = 0; k < kTsunamiCases; ++k) any = any || tsunami_case_on(k);
  // Returns 1 with no case switched on, and then leaves the records untouched.
  if (!any) return 1;
  tsunami_wave_force();
  // Must precede the buoyancy, which relies on the block chain tested here.
  tsunami_weights();
  tsunami_buoyancy();
  tsunami_overturning();
  return 0;
}

}  // namespace engine
