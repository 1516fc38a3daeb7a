// Ground anchors: the tension each case and check point requires against sliding,
// overturning and uplift, the design tension per situation and its components (added to
// group 0 of the force sums for the second check pass), the catalogue anchor that carries
// it and the anchor body length. The tsunami fields are the tsunami phase's.
#pragma once

#include <array>
#include <string>

#include "engine_control/tables.h"

namespace engine {

struct AnchorDemand {
  int needed = 0;          // a design tension above 0.0001 in some situation
  int tsunami_needed = 0;  // the tsunami push wave needs an anchor (tsunami phase)
  // kN/m per case, check point, variant and kind (0 sliding, 1 overturning)
  std::array<std::array<std::array<std::array<double, 2>, 2>, kCheckPoints>, kCases> t_point{};
  std::array<std::array<double, 2>, kCases> t_uplift{};  // per case and variant (kN/m)
  std::array<double, 4> t_design{};                      // per situation (kN/m)
  std::array<double, 4> tv{};                            // T·sinα (kN/m)
  std::array<double, 4> th{};                            // T·cosα (kN/m)
  std::array<double, 4> t_anchor{};                      // L·T (kN per anchor)
  // The tsunami push wave (tsunami phase): per tsunami case and tsunami check point.
  std::array<std::array<double, kTsunamiPoints>, 4> t_tsunami_point{};
  double t_tsunami_m = 0.0;  // kN/m
  double tv_tsunami = 0.0, th_tsunami = 0.0;
  double t_tsunami = 0.0;                       // kN per anchor
  int selected = -1;                            // catalogue entry, -1 none
  double drill = 0.0;                           // drill diameter used (mm)
  std::array<double, 4> bond_len{};             // tendon bond length per situation (mm)
  std::array<double, 4> ground_len{};           // ground bond length per situation (mm)
  double bond_len_t = 0.0, ground_len_t = 0.0;  // the tsunami push wave (mm)
  double len_max = 0.0;                         // greatest required body length, rounded (m)
  double length = 0.0;                          // body length adopted (m)
};

extern AnchorDemand anchor_demand;

// Whether a bond length is formed with the bond stress tau (N/mm2; the tendon's τa or the
// ground's τ): below 0.0001 the length T·1000/(π·D·τa) has no value, and the 0 stored in
// its place is no length.
inline bool anchor_bond_stress_given(double tau) { return tau >= 0.0001; }

// The overturning check with the anchor, the one form every check, tension and page takes
// it in: M(TV) resists; M(TH) is taken off the overturning moment under the moment switch 0
// and resists under any other.
inline bool anchor_mth_resists(int m_mode) { return m_mode != 0; }
struct AnchoredMoments {
  double resisting = 0.0, overturning = 0.0;
};
inline AnchoredMoments anchored_moments(int m_mode, double mv, double mh, double m_tv,
                                        double m_th) {
  if (anchor_mth_resists(m_mode)) return {mv + m_tv + m_th, mh};
  return {mv + m_tv, mh - m_th};
}
// The denominator of the closed form of the overturning tension, the check's growth per
// unit of T in the same form: the lever of TV (sinα·dx) weighed by γR, that of TH (cosα·dy)
// by γR where it resists, by γS·F where it is taken off the action.
inline double anchored_moment_rate(int m_mode, double tv_lever, double th_lever, double gamma_r,
                                   double gamma_s, double f) {
  if (anchor_mth_resists(m_mode)) return tv_lever * gamma_r + th_lever * gamma_r;
  return tv_lever * gamma_r + th_lever * gamma_s * f;
}

// The tension loops raise T by whole steps as the rounding of its components asks, at most
// this many: a tension still short then stops the run (anchor_tension_unsettled).
inline constexpr int kTensionSteps = 1000;
// The stop of a tension that kTensionSteps steps did not settle: what names the case, the
// check point and the check.
[[noreturn]] void anchor_tension_unsettled(const std::string& what);

// clear_anchor_demand: needed 0, selected -1, every tension and length 0; tsunami_needed
// is kept. Returns 0.
int clear_anchor_demand();

// anchor_tension: the required and design tensions of every active case and check point
// (method 0 safety factors and H19, 2 H30) and, when needed, the anchor components in
// group 0 of the force sums. Returns 0; a tension that no anchor at the given angle and
// place can give stops the run.
int anchor_tension(int method);

// refine_anchor_tension: raises t by 0.001 (at most kTensionSteps times) until the check of
// kind (0 sliding, 1 overturning) with the anchor passes; writes the tension to out.
// Returns 0, or 1 when the last step still fails (out then holds the tension of that step).
int refine_anchor_tension(int kind, double t, double alpha, double mu, double n, double h,
                          double sum_mv, double sum_mh, double dx, double dy, double f,
                          double gamma_r, double gamma_s, int method, double& out);

// anchor_select: the first catalogue anchor that carries the tension per anchor of every
// situation and of the tsunami push wave, and the body length. Returns 1 without doing
// anything when no anchor is needed, else 0; no anchor that carries stops the run.
int anchor_select();

}  // namespace engine
