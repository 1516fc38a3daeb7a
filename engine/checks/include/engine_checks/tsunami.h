// The tsunami push-wave check: for up to four tsunami cases (a still water level with a
// wave-pressure formula) the wave pressure on the sea-side face cut into pieces per
// tsunami check plane, the uplift under each plane, the weight and buoyancy of the blocks
// related to the planes, and overturning about each plane's reference point against the
// allowable factor; with the anchor method, the tension that makes every plane pass.
//
// The records are static tables filled by run_tsunami once per run; the result file, the
// CSV, the pages, the drawings and the anchor selection only read them.
#pragma once

#include <array>

#include "engine_body/wall_pieces.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "engine_loads/backwash.h"

namespace engine {

inline constexpr int kTsunamiCases = 4;

// Sea water: density (t/m3), gravity (m/s2) and the unit weight written as one literal.
inline constexpr double kTsunamiRho = 1.03;
inline constexpr double kTsunamiG = 9.81;
inline constexpr double kTsunamiW0 = 10.1043;

// The wave-pressure parameters of one case.
struct TsunamiWaveParams {
  int formula = 0;  // 0 Tanimoto, 1 modified Tanimoto, 2 hydrostatic difference, 3 overflow
  double crown = 0.0, bottom = 0.0, swl = 0.0;
  double h_prime = 0.0;  // SWL - bottom
  double hc0 = 0.0;      // crown - SWL
  double ai = 0.0, alpha_i = 0.0;
  double eta = 0.0;      // η* = 3 ai for the Tanimoto formulas, else the entered η
  double alpha = 0.0;    // 2.2 or 3.0 (Tanimoto formulas)
  double hc = 0.0;       // min(hc0, η)
  double p1 = 0.0, p2 = 0.0, p3 = 0.0;
};

// The profile on the wall front, from the top down (kind 3 trapezoid, 4 rectangle; point
// the owning tsunami check point, -1 none). The tsunami uses p_top / p_bottom only.
using WavePressureProfile = WaveProfile;

// The wave-force pieces of one check point (kind 3 triangle, 4 rectangle), their sums
// (cumulative from the top after the check), the level step to the next point and the
// transfer moment.
using TsunamiWaveForce = WavePointLoad;

struct TsunamiUplift {
  double q = 0.0, width = 0.0, force = 0.0, arm = 0.0, moment = 0.0;
  int kind = 0;  // 0 the front pressure at the plane, 1 from the velocity, 2 inundation depth
  double u = 0.0, h = 0.0, cl = 0.0, depth_coef = 0.0;
};

// The wall pieces of the related blocks and their sums per tsunami check point.
struct TsunamiWeightSums {
  PieceSet set;
  WeightSum sums;
};
// One case's buoyancy pieces (flag 1 when computed).
struct TsunamiBuoyancySums {
  int flag = 0;
  PieceSet set;
  WeightSum sums;
};

// chain[i][b]: i when block b is related to point i (and not to the point above),
// i - 1 when carried from the point above, -1 unrelated, -99 broken.
struct TsunamiBlockChain {
  std::array<std::array<int, kBlockSlots>, kTsunamiPoints> chain{};
  int ok = 0;
};

struct TsunamiOverturning {
  double p = 0.0, mp = 0.0;    // wave force and moment (cumulative)
  double u = 0.0, mu = 0.0;    // uplift
  double w = 0.0, mw = 0.0;    // weight
  double b = 0.0, mb = 0.0;    // buoyancy
  double tv = 0.0, mtv = 0.0;  // anchor components and their moments
  double th = 0.0, mth = 0.0;
  int anchor = 0;              // 1 = the anchor tension is applied at this point
  double mr = 0.0, mo = 0.0, f = 0.0;
  int judge = 0;
  double mr_a = 0.0, mo_a = 0.0, f_a = 0.0;  // with the anchor
  int judge_a = 0;
  double fa = 0.0;
};

// The tsunami anchor values; tsunami_anchor fills this record and copies it into the
// tsunami fields of anchor_demand (tsunami_needed, t_tsunami_point, t_tsunami_m,
// tv_tsunami, th_tsunami, t_tsunami) and the driver's tsunami_anchor_needed.
struct TsunamiAnchorTension {
  int needed = 0;
  std::array<std::array<double, kTsunamiPoints>, kTsunamiCases> point{};  // kN/m
  // 1 where the anchor would lower the point's factor (the closed form's denominator below
  // zero): the point is sized no tension.
  std::array<std::array<int, kTsunamiPoints>, kTsunamiCases> lowers{};
  double t_m = 0.0;   // governing T, kN/m
  double tv = 0.0, th = 0.0;
  double t = 0.0;     // per anchor, kN
};

extern std::array<TsunamiWaveParams, kTsunamiCases> tsunami_params;
extern std::array<WavePressureProfile, kTsunamiCases> tsunami_profiles;
extern std::array<std::array<TsunamiWaveForce, kTsunamiPoints>, kTsunamiCases> tsunami_forces;
extern std::array<std::array<TsunamiUplift, kTsunamiPoints>, kTsunamiCases> tsunami_uplifts;
extern TsunamiWeightSums tsunami_weights_rec;
extern std::array<TsunamiBuoyancySums, kTsunamiCases> tsunami_buoyancy_rec;
extern TsunamiBlockChain tsunami_chain;
extern std::array<std::array<TsunamiOverturning, kTsunamiPoints>, kTsunamiCases>
    tsunami_overturning_rec;
extern TsunamiAnchorTension tsunami_anchor_rec;

// ---- The check -----------------------------------------------------------------------

// run_tsunami: 1 (nothing done) when no tsunami case is on, else 0 after the wave forces,
// the weights, the buoyancy and the overturning check (with the anchors).
int run_tsunami();

int tsunami_wave_force();
void clear_tsunami_wave();
void tsunami_profile(int k, TsunamiWaveParams& par, WavePressureProfile& pr);
void split_profile_at_planes(WavePressureProfile& pr);
void assign_profile_segments(WavePressureProfile& pr);
// Stops the run when a point would hold more than 8 pieces.
void tsunami_wave_moments(const WavePressureProfile& pr,
                          std::array<TsunamiWaveForce, kTsunamiPoints>& forces);
void tsunami_uplift(int k, const TsunamiWaveParams& par, const WavePressureProfile& pr,
                    std::array<TsunamiUplift, kTsunamiPoints>& uplift);

int tsunami_weights();
void clear_tsunami_weights();
int check_tsunami_block_chain();
void build_tsunami_pieces(PieceSet& set);
void build_tsunami_buoyancy_pieces(PieceSet& set, double level);
void tsunami_chain_sums(const PieceSet& set, WeightSum& sums, const TsunamiBlockChain& chain,
                        int factor_set, int fill);
void tsunami_direct_sums(const PieceSet& set, WeightSum& sums, int factor_set, int fill);
int tsunami_buoyancy();

int tsunami_overturning();
void clear_tsunami_overturning();
// Judgement (kJudgeOk, kJudgeOut, kJudgeNoAction without an overturning moment,
// kJudgeNegativeAction for a negative one; those two form no F) and F of Mr / Mo.
int tsunami_judge(double mr, double mo, double fa, double& f);
// tsunami_anchor: the required tensions, T and its components, the with-anchor check;
// sets the driver's tsunami_anchor_needed. A point needing tension against a zero
// denominator stops the run.
int tsunami_anchor();

// The check points in use (the count within 0-15) and whether case k is on.
int tsunami_points();
bool tsunami_case_on(int k);

// The formula name of a code ("谷本式" ... "水工研式"; empty outside 0-3).
const char* tsunami_formula_name(int formula);

}  // namespace engine
