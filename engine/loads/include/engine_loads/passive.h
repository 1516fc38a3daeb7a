// Passive resistance of the backfill berm (裏込め) standing against the wall face above a
// check plane: per calculation case and check point the horizontal resistance R and its
// moment MR, by the backfill-resistance formula or the user's values, and the sliding and
// overturning factors of the wall with it. The stability step calls it after the ordinary
// factors; it fills the passive block that each StabilityCase carries and writes
// 受働土圧抵抗.CSV. The library never sees StabilityCase: the caller hands in the sums.
#pragma once

#include <array>

#include "engine_control/tables.h"
#include "engine_control/verdict_codes.h"

namespace engine {

// kind of a PassiveResult.
inline constexpr int kPassiveNone = 0;
inline constexpr int kPassiveFormula = 1;  // backfill-resistance formula
inline constexpr int kPassiveUser = 5;     // the user's R and MR

// One case and check point. Lengths m, unit weights kN/m3, angles degrees unless named.
struct PassiveResult {
  int kind = kPassiveNone;
  double tan_zeta = 0.0;  // rounded to 0.001
  double height = 0.0;    // H, converted by γ/γ' where the conversion applies
  double h_above = 0.0, h_below = 0.0;  // h1, h2 (conversion only)
  int converted = 0;
  double bottom_width = 0.0, crown_width = 0.0;  // B, b
  double reach = 0.0;                            // x0
  double pp = 0.0, pp_reduced = 0.0;             // Pp, Pp' (kN/m)
  double resistance = 0.0;                       // R (kN/m)
  double lever = 0.0;                            // y above the check plane
  double moment = 0.0;                           // MR (kN·m/m)
  double wet_weight = 0.0, submerged_weight = 0.0;
  int full_wedge = 0;  // 1 when the failure plane reaches the crown
  double friction_angle = 0.0, wall_friction = 0.0;  // φ, −|δ|
  double cot_zeta = 0.0;                             // not rounded
  double seismic_angle = 0.0;                        // θ (radians)
  double kp = 0.0, used_weight = 0.0;
  std::array<double, 2> wall_v{}, wall_h{}, wall_mv{}, wall_mh{};  // per variant
  double friction = 0.0;
  // The factors with the resistance and their judgement codes (verdict_codes.h): 0 OK,
  // 1 not satisfied, 2 no horizontal force or moment, 3 one below zero (no factor formed).
  std::array<double, 2> fs{};
  std::array<int, 2> fs_judge{};
  std::array<double, 2> fs_required{};
  std::array<double, 2> fo{};
  std::array<int, 2> fo_judge{};
  std::array<double, 2> fo_required{};
};

// The passive block of one case's StabilityCase.
struct PassiveBlock {
  int passive_on = 0;
  std::array<PassiveResult, kCheckPoints> point{};
};

// What the stability step hands in per case and check point: of value group 0 and both
// variants N, T (ΣV, ΣH on a level plane), ΣMv, ΣMh, and the ordinary factors Fs, Fo with
// whether each was formed (its check made: run, and with an action above zero).
struct PassiveWallSums {
  std::array<double, 2> v{}, h{}, mv{}, mh{}, fs{}, fo{};
  std::array<bool, 2> fs_formed{}, fo_formed{};
};
using PassiveWallTable = std::array<std::array<PassiveWallSums, kCheckPoints>, kCases>;
using PassiveBlocks = std::array<PassiveBlock*, kCases>;

// calc_passive_resistance: clears every block, fills those of the active cases from
// eng.passive and the check points, then writes 受働土圧抵抗.CSV. Stops the run (mode.flg
// −1) when a berm lies outside the formula's domain. Returns 0.
int calc_passive_resistance(const PassiveWallTable& sums, const PassiveBlocks& blocks);
// clear_passive_resistance: passive_on 0 and every entry cleared, all 16 cases. Returns 0.
int clear_passive_resistance(const PassiveBlocks& blocks);
// clear_passive_result: every field 0. Returns 0.
int clear_passive_result(PassiveResult& r);
// passive_resistance_calc: one entry for variant k of check point p, tide t, situation s;
// mode 1 by the formula, mode 2 the user's R and MR as entered. Stops on a berm outside
// the formula's domain (H <= 0, b > B, γ' <= 0 under the conversion, a negative root or
// a zero divisor), naming the case and the check point. Returns 0.
int passive_resistance_calc(int p, int t, int s, int k, PassiveResult& r,
                            const PassiveWallSums& sums, int mode, double user_r, double user_mr);
// passive_resistance_csv: 受働土圧抵抗.CSV from the blocks (written, possibly empty, on every
// call); a factor not formed, without the resistance or with it, is "----". A file that
// cannot be created shows "<file> OPEN不可" and is skipped. Returns 0.
int passive_resistance_csv(const PassiveWallTable& sums, const PassiveBlocks& blocks);
inline constexpr const char* kPassiveResistanceCsv = "受働土圧抵抗.CSV";

}  // namespace engine
