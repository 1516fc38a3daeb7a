// The stability record of ZEKCAL: per calculation case and check point the forces of the
// weight and load phases in five value groups (0 characteristic, 1 sliding,
// 2 overturning, 3 mean, 4 bearing) and two variants (0 without, 1 with the surcharge on
// the wall), their sums, and the sliding, overturning and eccentricity results under
// the safety-factor method, H19 and H30. Rebuilt completely by every phase run (main run
// and each trial step); the pages, result files and trials only read it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "engine_control/verdict_codes.h"
#include "engine_loads/passive.h"

namespace engine {

inline constexpr int kValueGroups = 5;
using GroupValues = std::array<double, kValueGroups>;
using GroupVariantValues = std::array<std::array<double, 2>, kValueGroups>;
using GroupVariantCodes = std::array<std::array<int, 2>, kValueGroups>;

// The loads at one check point. M(x) is the moment about the check point (the front end
// of the check plane): vertical forces resisting, horizontal forces overturning.
struct PointForceSums {
  GroupValues ph{}, m_ph{}, pv{}, m_pv{}, pw{}, m_pw{}, wv{}, m_wv{}, wf{}, m_wf{}, wh{}, m_wh{},
      pdw{}, m_pdw{}, pn{}, m_pn{}, pu{}, m_pu{}, jkv{}, m_jkv{}, jkh{}, m_jkh{}, tgv{}, m_tgv{},
      tgh{}, m_tgh{}, tv{}, m_tv{}, th{}, m_th{};
  std::array<int, kValueGroups> anchor_on{};
  int incline_on = 0;
  double incline_deg = 0.0, incline_rad = 0.0;
  GroupVariantValues sum_v{}, sum_h{}, sum_mv{}, sum_mh{}, v_cos{}, v_sin{}, h_cos{}, h_sin{},
      normal{}, moment_v{}, tangent{}, moment_h{};
};

// Sliding, overturning and eccentricity under the safety-factor method and H19.
struct PointCheckResults {
  GroupValues mu_k{}, gamma_f{}, mu_d{}, gamma_a{}, fs_slide{}, fs_over{};
  GroupVariantValues resist_slide{}, act_slide{}, resist_over{}, act_over{};
  GroupVariantValues f_slide{};
  GroupVariantCodes judge_slide{};
  GroupVariantValues f_over{};
  GroupVariantCodes judge_over{};
  GroupVariantValues f_slide_plain{};
  GroupVariantCodes judge_slide_plain{};
  GroupVariantValues f_over_plain{};
  GroupVariantCodes judge_over_plain{};
  std::array<double, 2> width{}, x{}, ecc{}, ecc_limit{};
  // Eccentricity judgement per variant: 0 |e| (or, for the road-and-river distance
  // check, d) within its bound, 1 beyond, 2 no normal force (e set to 0).
  std::array<int, 2> judge_ecc{};
};

// The H19 design values of the eccentric inclined load at the wall bottom (filled by the
// eccentric-load phase).
struct EccentricLoadH19 {
  double sum_mv = 0.0, sum_mh = 0.0, v = 0.0, h = 0.0, h_over_v = 0.0, two_b = 0.0, width = 0.0,
         x = 0.0, b_minus_x = 0.0, two_b_used = 0.0;
  int shape = 0;
  double q = 0.0, gamma_q = 0.0, qd = 0.0, hd = 0.0;
  double ph = 0.0, pw = 0.0, wh = 0.0, pdw = 0.0, pn = 0.0, jkh = 0.0, tgh = 0.0, th = 0.0;
};

// The ground reaction under the wall base for one case, check point and variant (filled
// by the bearing phase's base_reaction).
struct BaseReaction {
  double v = 0.0, h = 0.0, mv = 0.0, mh = 0.0, p1 = 0.0, p2 = 0.0, b_loaded = 0.0, width = 0.0,
         x = 0.0, e = 0.0, theta = 0.0, x_prime = 0.0;
  int shape = 0;
  double theta1 = 0.0, theta2 = 0.0, theta1_deg = 0.0, theta2_deg = 0.0, front_angle = 0.0,
         back_angle = 0.0;
  int negative = 0;
  int raw_shape = 0;
  double e_used = 0.0, x2 = 0.0, q_eq = 0.0, two_x2 = 0.0;  // x'', q', 2x''
  // The passive resisting moment MR that mv holds beside the force sums (0 when none).
  bool passive_added = false;
  double passive_moment = 0.0;
  // Whether h and v hold an anchor tension (H - TH, V + TV), which the formulas then name.
  bool anchor_added = false;
};

// The eccentric-load values from the base reaction (filled by the bearing phase, which
// adds its base-reaction record in front of them).
struct EccentricLoadParams {
  BaseReaction reaction{};
  double h_over_v = 0.0, q = 0.0, two_x = 0.0, h = 0.0;
};

// Sliding, overturning and eccentricity under the H30 partial factors.
struct H30Check {
  double mu = 0.0, gr_slide = 1.0, gr_over = 1.0, gs_slide = 1.0, gs_over = 1.0, m_slide = 1.0,
         m_over = 1.0, lim_slide = 1.0, lim_over = 1.0;
  std::array<double, 2> rd_slide{}, sd_slide{}, rd_over{}, sd_over{};
  std::array<double, 2> ratio_slide{};
  std::array<int, 2> judge_slide{1, 1};
  std::array<double, 2> ratio_over{};
  std::array<int, 2> judge_over{1, 1};
  std::array<double, 2> ratio_slide_plain{};
  std::array<int, 2> judge_slide_plain{1, 1};
  std::array<double, 2> ratio_over_plain{};
  std::array<int, 2> judge_over_plain{1, 1};
  std::array<double, 2> mr{}, ms{}, vn{}, width{}, ecc{}, x{}, ecc_limit{};
  std::array<int, 2> judge_ecc{};
};

// One calculation case. The passive block is written by calc_passive_resistance alone.
struct StabilityCase {
  std::array<PointForceSums, kCheckPoints> sums{};
  std::array<PointCheckResults, kCheckPoints> checks{};
  std::array<int, kCheckPoints> variants{};
  std::array<EccentricLoadH19, 2> eccentric_h19{};
  std::array<EccentricLoadParams, 2> eccentric_params{};
  PassiveBlock passive{};
  std::array<H30Check, kCheckPoints> h30{};
};

extern std::array<StabilityCase, kCases> stability_cases;

// Whether the safety-factor check (sliding_overturning) ran on the records since they were
// last cleared: an H30 run makes it only for its safety-factor pages. A reader shows what
// it did not run as "----", never the cleared zeros and codes.
extern bool safety_factor_checked;

// The anchor pass is filled in by its own phase; unset, it is skipped (anchor arrays 0,
// one check pass).
extern std::function<int(int mode)> anchor_tension_call;

// passive_resistance_step: calc_passive_resistance with the group-0 sums and ordinary
// factors of every case and point, into the passive blocks of stability_cases. Returns 0.
int passive_resistance_step();

// clear_stability_cases: at the points in use (and those of an earlier run) every sum 0,
// every check number 0 and code 1; the eccentric-load records 0; the H30 records are left
// to clear_h30_checks. Returns 0.
int clear_stability_cases();

// sum_case_forces: clear, then copy, factor and sum the loads of every active case and
// check point. Returns 0.
int sum_case_forces();

// run_stability: the check under the safety-factor method and H19 (also every trial
// step): sliding and overturning, passive resistance, the anchor pass, eccentricity.
int run_stability();
// sliding_overturning: one pass over every active case, point, group and variant.
int sliding_overturning();
// keep_plain_checks: the ratios and codes of the pass without anchors kept as the plain
// ones; stability_eccentricities: x, e and the limit of every active case and point.
int keep_plain_checks();
int stability_eccentricities();

// base_width: the width of check plane j from the outline points of its related blocks
// on it, or the entered width. Stops the run when the width cannot be formed.
double base_width(int j);

// The H30 form: clear_h30_checks, the factors, check_h30 (twice with anchors), the CSV.
int clear_h30_checks();
int run_stability_h30();
int check_h30();
// external_force_h30_csv: 各ケースの外力(H30港湾).CSV in the working folder; a file that
// cannot be created shows a box and is skipped. Returns 0.
int external_force_h30_csv();
inline constexpr const char* kExternalForceH30Csv = "各ケースの外力(H30港湾).CSV";

// add_check_phases: sets sum_case_forces, run_stability and run_stability_h30.
void add_check_phases(EnginePhases& phases);

}  // namespace engine
