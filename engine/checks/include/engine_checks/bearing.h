// The bearing phase of ZEKCAL: per active case the ground reaction under the wall base
// at the last check point (without and with the surcharge on the wall), spread through
// the rubble mound to each ground section's bearing plane and the allowable capacity
// there. Rebuilt by every call of run_bearing (main run and each trial step).
#pragma once

#include <array>

#include "engine_checks/stability.h"
#include "engine_control/tables.h"

namespace engine {

// Reaction shape codes as the reports use them.
inline constexpr int kShapeTrapezoidBack = 0;   // e < 0
inline constexpr int kShapeTriangleBack = 1;    // e < 0
inline constexpr int kShapeUniform = 2;
inline constexpr int kShapeTrapezoidFront = 3;  // e > 0
inline constexpr int kShapeTriangleFront = 4;   // e > 0

struct SectionLevels {
  double ds1 = 0.0, ds2 = 0.0, ds1_minus_ds2 = 0.0;
  int mound_mode = 0, finite_flag = 0;
  double base_level = 0.0, first_plane = 0.0, second_plane = 0.0;
};

struct LoadSpread {
  double b_spread = 0.0, p1s = 0.0, p2s = 0.0;  // B', p1', p2'
  double b0 = 0.0, p1 = 0.0, p2 = 0.0, h = 0.0;
  double base_level = 0.0, first_bottom = 0.0, second_bottom = 0.0;
  int slices = 0;
  std::array<double, 3> hi{}, gi{};
};

struct SptCopy {
  int n_count = 0;
  std::array<double, kNRows> n_level{}, n_n{}, n_thickness{}, n_gamma_row{}, n_pvo{}, n_phi{};
  double n_mean = 0.0, phi_mean = 0.0, phi_adopted = 0.0;
};

struct SandBearing {
  double qa = 0.0, f = 0.0, n = 0.0;
  int d = 0, e = 0;
  double phi = 0.0, phi_entered = 0.0;
  // The angle computed factors were read at (bearing_factor_phi of the adopted φ).
  double phi_factors = 0.0;
  int phi_formula = 0, factor_mode = 0;
  double beta = 0.0, n_gamma = 0.0, n_q = 0.0, gamma_sub = 0.0;
  double g1 = 0.0, g1_sub = 0.0, d1 = 0.0, d1_sub = 0.0;
  int water1 = 0;
  double g2 = 0.0, g2_sub = 0.0, d2 = 0.0, d2_sub = 0.0;
  int water2 = 0;
  double b_spread = 0.0, p1s = 0.0, p2s = 0.0;
  SptCopy spt;
};

struct ClayBearing {
  double qa = 0.0, f = 0.0, g = 0.0, g_sub = 0.0, d = 0.0, d_sub = 0.0;
  int water = 0, formula = 0;
  double a = 0.0, b = 0.0, k = 0.0, c = 0.0, b_spread = 0.0, p1s = 0.0, p2s = 0.0;
};

struct ScpBearing {
  double qa = 0.0, qs = 0.0, qc = 0.0, qo = 0.0, fs = 0.0, fc = 0.0, as = 0.0, ng_coef = 0.0,
         nr = 0.0, nq = 0.0, gs = 0.0, phis = 0.0;
  double h1 = 0.0, ga = 0.0, h2 = 0.0, ga_sub = 0.0, h3 = 0.0, gb = 0.0, h4 = 0.0, gb_sub = 0.0;
  int slice_case = 0;
  double a = 0.0, b = 0.0, k = 0.0, c = 0.0;
  int formula = 0;
  double d = 0.0, g1 = 0.0, d_sub = 0.0, g2 = 0.0;
  int water = 0;
  double b_spread = 0.0, p1s = 0.0, p2s = 0.0;
};

struct RockBearing {
  double qa = 0.0, b_spread = 0.0, p1s = 0.0, p2s = 0.0;
};

struct MoundLimit {
  int kind = 0;
  double ratio = 0.0, limit = 0.0, shoulder = 0.0, chosen_l = 0.0, chosen_s = 0.0, phi = 0.0,
         k = 0.0, clay_width = 0.0;
};

struct FiniteMoundLoad {
  double q2 = 0.0, b1 = 0.0, b2 = 0.0, gamma_d = 0.0, a1 = 0.0, a2 = 0.0, d_above = 0.0,
         d_below = 0.0, ga = 0.0, ga_sub = 0.0;
  int water = 0;
  double l1 = 0.0, s1 = 0.0, l2 = 0.0, s2 = 0.0, v2 = 0.0, m1 = 0.0, m2 = 0.0, q_e = 0.0,
         b1e = 0.0, b2e = 0.0;
};

template <typename T>
using PerVariantSlot = std::array<std::array<T, kGroundSections>, 2>;

struct BearingCase {
  int variants = 1;
  std::array<BaseReaction, 2> reaction{};
  PerVariantSlot<SectionLevels> levels{};
  PerVariantSlot<std::array<LoadSpread, 2>> spread{};
  PerVariantSlot<SandBearing> sand{};
  PerVariantSlot<ClayBearing> clay{};
  PerVariantSlot<ScpBearing> scp{};
  PerVariantSlot<RockBearing> rock{};
  PerVariantSlot<MoundLimit> mound{};
  PerVariantSlot<FiniteMoundLoad> finite{};
  // Judgement of each checked section: 0 the spread pressure p1' of every layer within
  // its qa, 1 beyond it; a section not checked (negative reaction, type outside 1-6)
  // keeps 0.
  PerVariantSlot<int> judge{};
};

extern std::array<BearingCase, kCases> bearing_cases;

// run_bearing: clear, then both variants of every active case. Returns 0.
int run_bearing();
// clear_bearing: every reaction and section record 0; the variant counts stay.
int clear_bearing();

// base_reaction: the reaction of group and variant at check point `point`, with the
// anchor components and (option "支持力計算で考慮する") the passive MR of a computed or
// entered resistance in the resisting moment. Returns 0, or -1 when a reaction is negative
// (or cannot be formed: V or the loaded length is zero). Stops the run when the base width
// cannot be formed.
int base_reaction(int tide, int situation, int relabel, int variant, int point, int group,
                  BaseReaction& r, const PointForceSums& sums,
                  const PassiveResult& passive = PassiveResult{});

// bearing_items: every ground section for one variant. Returns 0.
int bearing_items(int tide, int situation, int level_sel, int variant, int point,
                  BearingCase& bc);

int spread_first_layer(int section, int tide, int level_sel, int point, LoadSpread& ls,
                       const BaseReaction& r);

// spread_from_first_layer: the first spread further through the layer under the rubble.
int spread_from_first_layer(int section, int tide, int level_sel, int point, LoadSpread& ls,
                            const BaseReaction& r, const LoadSpread& first);

// spread_from_base: the base reaction directly through the rubble and the layer under it.
int spread_from_base(int section, int tide, int level_sel, int point, LoadSpread& ls,
                     const BaseReaction& r);

// scp_bearing: sand piles, the clay between them and the soil cover (ground types 4, 5).
int scp_bearing(int section, int tide, int situation, int level_sel, int point, ScpBearing& sc,
                const LoadSpread& ls);

// clay_bearing: the capacity at the clay surface; under the port standard a load outside
// the practical formula stops the run.
int clay_bearing(int section, int tide, int situation, int level_sel, int point, ClayBearing& cb,
                 const SectionLevels& lv, const LoadSpread& ls, const FiniteMoundLoad& fm);

// The fishing-port limit shoulder width: both return the mound mode and set it, with the
// finite-mound flag, in the levels.
int mound_limit_sand(int section, int tide, int situation, int level_sel, int point,
                     SectionLevels& lv, const BaseReaction& r, MoundLimit& ml);
int mound_limit_clay(int section, int tide, int situation, int level_sel, int point,
                     SectionLevels& lv, const BaseReaction& r, MoundLimit& ml);
// mound_shoulder_width: side +1 the sea-side shoulder values, -1 the land-side ones.
int mound_shoulder_width(int section, int side, const SectionLevels& lv, MoundLimit& ml);
// finite_mound_load: the equivalent load on the base of a finite rubble mound.
int finite_mound_load(int section, int tide, int situation, int level_sel, int point,
                      const SectionLevels& lv, const BaseReaction& r, FiniteMoundLoad& fm);

// The eccentric inclined load values at the wall bottom of every active case and both
// variants: the H19 design values (group 3) and the values of the base reaction.
int eccentric_load_h19();
int eccentric_load_params();

// The angle Nγ and Nq are computed at: φ above 40 degrees is taken as 40.
double bearing_factor_phi(double phi_deg);
// bearing_factors: Nγ and Nq of φ (degrees), at bearing_factor_phi(φ).
void bearing_factors(double phi_deg, double& n_gamma, double& n_q);

int sand_bearing(int section, int tide, int situation, int level_sel, int point, SandBearing& sb,
                 const SectionLevels& lv, const LoadSpread& ls, const FiniteMoundLoad& fm);

}  // namespace engine
