// Ground anchors: required and design tensions, the anchor components of the second
// check pass, the catalogue selection and the body length.
#include "engine_checks/anchor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine_checks/stability.h"
#include "engine_control/anchor_catalogue.h"
#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"
#include "engine_control/status.h"
#include "platform/cp932.h"
#include "platform/message.h"

namespace engine {

// Sizes the ground anchors of the wall. anchor_tension reads the forces and factors in
// stability_cases, solves per case and point for the tension that brings each check to its
// allowable value, and keeps the largest per situation in anchor_demand. It then writes that
// tension's components back into group 0 of the sums for the next check pass, so the sums must be
// formed before it runs. anchor_select later matches the tensions per anchor, the tsunami one
// included, against the catalogue and derives the body length. The driver's flags and length are
// set along the way.
AnchorDemand anchor_demand;

namespace {

using plat::CFormat;

constexpr double kPi = 3.141592653589793;
constexpr const char* kTitle = "アンカー工法による検討";

// Used for the components in the trial steps and again for those written to the sums, so both
// carry the same rounding.
double r3(double v) { return round_unit(v, 0.001, kRoundUser); }
double up(double v, double unit) { return round_unit(v, unit, kRoundUp); }

// A case number packs tide and situation: case 6 is tide 1, situation 2. The same c / 4 and c % 4
// split recurs throughout.
bool case_active(int c) { return eng.cases.case_on[c / 4][c % 4] == 1; }

int point_count() { return eng.check_points_in_use(); }

// The list of points counts only while anchor_per_point is 1; with any other setting every point
// is sized.
bool point_listed(int j) {
  return eng.anchor.anchor_per_point != 1 || eng.anchor.anchor_points[j] != 0;
}

// The method is clamped to a valid row, but s is used as given: 0-3 are the ordinary situations
// and 4 the tsunami.
const SituationName& situation_name(int method, int s) {
  return eng.situation_names.name[std::clamp(method, 0, 2)][s];
}

// The stop for a tension whose denominator vanishes while its numerator asks for one.
[[noreturn]] void no_tension(int c, int j, const char* check) {
  const int method = eng.cond.PartialFactorMethod;
  stop_run(
      CFormat("%s %s  %s  %s\n\nアンカー張力が算定できません。", eng.tide[c / 4].tide_name.c_str(),
              situation_name(method, c % 4).sit_short.c_str(), check_point_name(j).c_str(), check),
      kTitle);
}

// num / den, or 0 when den vanishes and num asks for no tension; a vanishing den with a
// demand stops the run. A den below 0 is an anchor that lowers the factor: the point asks
// for no tension (num / den is then where the tension would make it fail), as the tsunami
// check takes it.
double tension(double num, double den, int c, int j, const char* check) {
  if (std::fabs(den) < 1e-9) {
    if (num > 0.00001) no_tension(c, j, check);
    return 0.0;
  }
  if (den < 0.0) return 0.0;
  return num / den;
}

// The closed form floored at 0.00001, rounded up to 0.01 and refined when it asks for
// more than 0.001; a refinement that does not settle stops the run naming case c, point j
// and the check.
double required(double closed, int kind, double alpha, double mu, double n, double h, double mv,
                double mh, double dx, double dy, double f, double gr, double gs, int method, int c,
                int j, const char* check) {
  if (closed < 0.00001) return 0.0;
  double t = up(closed, 0.01);
  if (t > 0.001 &&
      refine_anchor_tension(kind, t, alpha, mu, n, h, mv, mh, dx, dy, f, gr, gs, method, t) != 0)
    anchor_tension_unsettled(CFormat("%s %s  %s  %s", eng.tide[c / 4].tide_name.c_str(),
                                     situation_name(method, c % 4).sit_short.c_str(),
                                     check_point_name(j).c_str(), check));
  return t;
}

}  // namespace

void anchor_tension_unsettled(const std::string& what) {
  stop_run(what + CFormat("\n\nアンカー張力が定まりません。\n張力を%d回増しても照査を満足しません。",
                          kTensionSteps),
           kTitle);
}

// All fields but the needed flag return to their defaults, the tsunami tension among them. That
// tension must therefore be stored after this call for anchor_select to see it.
int clear_anchor_demand() {
  const int tsunami = anchor_demand.tsunami_needed;
  anchor_demand = AnchorDemand{};
  anchor_demand.tsunami_needed = tsunami;
  return 0;
}

int refine_anchor_tension(int kind, double t, double alpha, double mu, double n, double h,
                          double sum_mv, double sum_mh, double dx, double dy, double f,
                          double gamma_r, double gamma_s, int method, double& out) {
  const int h_mode = eng.anchor.anchor_h_mode, m_mode = eng.anchor.anchor_m_mode;
  for (int attempt = 0; attempt < kTensionSteps; ++attempt, t += 0.001) {
    const double tv = r3(t * std::sin(alpha)), th = r3(t * std::cos(alpha));
    double resist, act;
    if (kind == 0) {
      // Mode 1 adds the horizontal component to the resistance directly, mode 2 adds it to the
      // normal force so that friction scales it, and mode 0 takes it off the acting force below.
      // It must enter once only, and the denominator in anchor_tension has to follow the same
      // mode.
      if (h_mode == 1)
        resist = gamma_r * ((n + tv) * mu + th);
      else if (h_mode == 2)
        resist = gamma_r * mu * (n + tv + th);
      else
        resist = gamma_r * mu * (n + tv);
      act = r3((h_mode == 0 ? h - th : h) * gamma_s);
      if (method == 2) resist = r3(resist);
    } else {
      const AnchoredMoments am = anchored_moments(m_mode, sum_mv, sum_mh, r3(tv * dx), r3(th * dy));
      resist = r3(am.resisting * gamma_r);
      act = r3(am.overturning * gamma_s);
    }
    // No acting force left passes, as the check judges it.
    bool passes = act < 0.0001;
    if (!passes && method == 2) {
      // Without resistance the ratio cannot be formed, so the trial counts as failed and the next
      // larger tension is tried.
      if (resist < 0.0001) continue;
      // This ratio is action over resistance and is rounded up, against the wall: 1.0004 becomes
      // 1.001 and fails.
      const double ratio = up(f * act / resist, 0.001);
      passes = ratio < 1.0 || std::fabs(ratio - 1.0) < 0.0001;
    } else if (!passes) {
      // Here the ratio is resistance over action, so the unfavourable rounding is down: 1.1999
      // becomes 1.199 and misses a required 1.2.
      const double ratio = round_unit(resist / act, 0.001, kRoundDown);
      passes = ratio > f || std::fabs(ratio - f) < 0.0001;
    }
    if (passes) {
      out = t;
      return 0;
    }
  }
  // The loop has already stepped t once more, so out is one step beyond the last tension tried.
  out = t;
  return 1;
}

int anchor_tension(int method) {
  clear_anchor_demand();
  AnchorDemand& d = anchor_demand;
  const AnchorConditions& a = eng.anchor;
  const double alpha = a.anchor_angle * kPi / 180.0;
  const double sn = std::sin(alpha), cs = std::cos(alpha);
  const int n_points = point_count();
  const int variants = eng.cond.stability_with_wall_surcharge == 1 ? 2 : 1;
  std::array<bool, 4> situation_on{};
  // Indexed by situation, not case: cases 1 and 5 differ only in tide and share one maximum, hence
  // one design tension.
  std::array<double, 4> t_max{};
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c)) continue;
    const int s = c % 4;
    situation_on[s] = true;
    for (int j = 0; j < n_points; ++j) {
      if (!point_listed(j)) continue;
      const PointForceSums& f = stability_cases[c].sums[j];
      const PointCheckResults& r = stability_cases[c].checks[j];
      const H30Check& h30 = stability_cases[c].h30[j];
      const bool h30_form = method == 2;
      const double mu = h30_form ? h30.mu : r.mu_d[0];
      const double fs = h30_form ? h30.m_slide : r.fs_slide[0];
      const double fo = h30_form ? h30.m_over : r.fs_over[0];
      const double gr_s = h30_form ? h30.gr_slide : 1.0, gs_s = h30_form ? h30.gs_slide : 1.0;
      const double gr_o = h30_form ? h30.gr_over : 1.0, gs_o = h30_form ? h30.gs_over : 1.0;
      const double dx = a.anchor_x - eng.check_point[j].pos_x;
      const double dy = a.anchor_y - eng.check_point[j].pos_y;
      for (int v = 0; v < variants; ++v) {
        const double n = f.normal[0][v], t = f.tangent[0][v];
        const double mv = f.moment_v[0][v], mh = f.moment_h[0][v];
        // The shortfall in sliding: required action less the friction available. With fs 1.2, t
        // 60, mu 0.6, n 100 and partial factors of 1 it is 72 - 60 = 12.
        const double num_s = fs * gs_s * t - mu * gr_s * n;
        // The gain per unit of tension. In mode 0 a horizontal anchor with fs 1.2 gives 1.2, so a
        // shortfall of 12 needs a tension of 10; the action drops to 50 and 60 / 50 returns 1.2.
        // In mode 1 the gain is 1 and the tension 12.
        double den_s;
        if (a.anchor_h_mode == 1)
          den_s = sn * gr_s * mu + cs * gr_s;
        else if (a.anchor_h_mode == 2)
          den_s = gr_s * mu * (sn + cs);
        else
          den_s = sn * gr_s * mu + cs * gs_s * fs;
        const double ts = required(tension(num_s, den_s, c, j, "滑動"), 0, alpha, mu, n, t, mv, mh,
                                   dx, dy, fs, gr_s, gs_s, method, c, j, "滑動");
        // Overturning follows the same pattern: the moment shortfall divided by the moment gained
        // per unit of tension, which depends on anchor_m_mode.
        const double num_o = fo * gs_o * mh - gr_o * mv;
        const double den_o = anchored_moment_rate(a.anchor_m_mode, sn * dx, cs * dy, gr_o, gs_o, fo);
        const double to = required(tension(num_o, den_o, c, j, "転倒"), 1, alpha, mu, n, t, mv, mh,
                                   dx, dy, fo, gr_o, gs_o, method, c, j, "転倒");
        d.t_point[c][j][v] = {ts, to};
        t_max[s] = std::max({t_max[s], ts, to});
      }
    }
  }
  // The uplift condition is examined at the last point in use only, whether or not that point is
  // listed.
  if (a.anchor_uplift == 1 && n_points > 0) {
    const int j = n_points - 1;
    const double dx = a.anchor_x - eng.check_point[j].pos_x;
    const double dy = a.anchor_y - eng.check_point[j].pos_y;
    for (int c = 0; c < kCases; ++c) {
      if (!case_active(c)) continue;
      // A horizontal anchor never reaches the base level: its lever exists only when
      // the anchor lies on the level of the point itself.
      const double tan_a = std::tan(alpha);
      // For a level anchor tension() serves as a guard: it stops the run when dy is not zero and
      // otherwise gives 0, so no division by a vanishing tangent takes place.
      double lever =
          std::fabs(tan_a) < 1e-9 ? tension(std::fabs(dy), tan_a, c, j, "浮き上り") : dy / tan_a;
      lever = up(lever + dx + a.anchor_uplift_value, 0.01);
      const PointForceSums& f = stability_cases[c].sums[j];
      for (int v = 0; v < variants; ++v) {
        // Sets the resultant, anchor included, at a third of the lever from the check point: lever
        // * (N + T sin) = 3 * (Mv - Mh + T * arm), solved for T. With lever 4, N 300, Mv 700 and
        // Mh 350 the resultant lies at 1.17, short of 1.33, and num is 1200 - 2100 + 1050 = 150.
        const double num = lever * f.normal[0][v] - 3.0 * f.moment_v[0][v] + 3.0 * f.moment_h[0][v];
        const double den = 3.0 * (dx * sn + dy * cs) - lever * sn;
        double tu = up(tension(num, den, c, j, "浮き上り"), 0.01);
        if (tu < 0.00001) tu = 0.0;
        d.t_uplift[c][v] = tu;
        t_max[c % 4] = std::max(t_max[c % 4], tu);
      }
    }
  }
  for (int s = 0; s < 4; ++s) {
    // The governing tension goes up to a whole unit, 26.52 to 27. An entered tension then replaces
    // it for an active situation, even when it is smaller.
    d.t_design[s] = up(t_max[s], 1.0);
    if (situation_on[s] && a.anchor_tension[s] > 0.0001) d.t_design[s] = a.anchor_tension[s];
    if (d.t_design[s] > 0.0001) d.needed = 1;
  }
  for (int s = 0; s < 4; ++s) {
    d.tv[s] = r3(d.t_design[s] * sn);
    d.th[s] = r3(d.t_design[s] * cs);
    // Tension per metre of wall times spacing gives the load of one anchor: 27 at 2.5 m is 67.5
    // kN.
    d.t_anchor[s] = up(a.anchor_spacing * d.t_design[s], 0.001);
  }
  anchor_needed = d.needed;
  // When no situation needs tension the sums are left untouched.
  if (d.needed != 1) return 0;
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c)) continue;
    const int s = c % 4;
    for (int j = 0; j < n_points; ++j) {
      if (!point_listed(j)) continue;
      // Only the components and their moments are entered; the totals in the sums change when a
      // later pass adds them up.
      PointForceSums& f = stability_cases[c].sums[j];
      f.tv[0] = d.tv[s];
      f.m_tv[0] = r3((a.anchor_x - eng.check_point[j].pos_x_in) * d.tv[s]);
      f.th[0] = d.th[s];
      f.m_th[0] = r3((a.anchor_y - eng.check_point[j].pos_y_in) * d.th[s]);
      f.anchor_on[0] = d.t_design[s] > 0.0001 ? 1 : 0;
    }
  }
  return 0;
}

// Returns 1 with a body length of 0 when neither the ordinary cases nor the tsunami need an
// anchor, else 0 after a selection. Finding no suitable entry stops the run.
int anchor_select() {
  AnchorDemand& d = anchor_demand;
  tsunami_anchor_needed = d.tsunami_needed;
  anchor_body_length = 0.0;
  if (d.needed != 1 && d.tsunami_needed != 1) return 1;
  const AnchorConditions& a = eng.anchor;
  const int method = eng.cond.PartialFactorMethod;
  const bool tsunami = eng.tsunami.tsunami_sw == 1;
  d.selected = -1;
  const int count = std::min<int>(anchor_catalogue.anchor_count, anchor_catalogue.entry.size());
  auto carries = [](double allow, double need) {
    return allow > need || std::fabs(allow - need) < 0.0001;
  };
  // The first entry that carries every load wins, so the catalogue's order decides the choice.
  // Situations that are off have a load of 0 and do not restrict it.
  for (int i = 0; i < count && d.selected < 0; ++i) {
    const AnchorEntry& e = anchor_catalogue.entry[i];
    bool ok = carries(e.ac_allow[4], d.t_tsunami);
    for (int s = 0; s < 4; ++s) ok = ok && carries(e.ac_allow[s], d.t_anchor[s]);
    if (ok) d.selected = i;
  }
  std::array<bool, 4> on{};
  for (int c = 0; c < kCases; ++c) on[c % 4] = on[c % 4] || case_active(c);
  // Widths are counted in CP932 bytes, where a full-width character takes two, so that the padded
  // names line up.
  int w = 0;
  for (int s = 0; s < 4; ++s)
    if (on[s]) w = std::max<int>(w, plat::Cp932Length(situation_name(method, s).sit_short));
  if (tsunami) w = std::max<int>(w, plat::Cp932Length(situation_name(method, 4).sit_heading));

  if (d.selected < 0) {
    std::string text = "必要張力を満足するアンカーが見つかりませんでした。";
    auto line = [&](const std::string& name, double need) {
      text = need < 0.0001
                 ? CFormat("%s\n   [%-*s]    ----- (kN)", text.c_str(), w, name.c_str())
                 : CFormat("%s\n   [%-*s] %8.3f(kN)", text.c_str(), w, name.c_str(), need);
    };
    for (int s = 0; s < 4; ++s)
      if (on[s]) line(situation_name(method, s).sit_short, d.t_anchor[s]);
    if (tsunami) line(situation_name(method, 4).sit_heading, d.t_tsunami);
    text += "\n\nアンカー諸元、壁体構成等を見直して下さい。\n\n処理を中止します。";
    stop_run(text, kTitle);
  }
  const AnchorEntry& e = anchor_catalogue.entry[d.selected];
  std::string text = CFormat("選択されたアンカー[%s]\n", e.ac_name.c_str());
  for (int s = 0; s < 4; ++s) {
    if (!on[s]) continue;
    const std::string& name = situation_name(method, s).sit_short;
    text = d.t_anchor[s] < 0.0001
               ? CFormat("%s\n   [%-*s]    ----- (kN)", text.c_str(), w, name.c_str())
               : CFormat("%s\n   [%-*s] %8.3f(kN)      Tas=%6.1f(kN)    ", text.c_str(), w,
                         name.c_str(), d.t_anchor[s], e.ac_allow[s]);
  }
  if (tsunami) {
    const std::string& name = situation_name(method, 4).sit_short;
    text = d.t_tsunami < 0.0001
               ? CFormat("%s\n   [%-*s]    ----- (kN)", text.c_str(), w, name.c_str())
               : CFormat("%s\n   [%-*s] %8.3f(kN)      Tas=%6.1f(kN)", text.c_str(), w,
                         name.c_str(), d.t_tsunami, e.ac_allow[4]);
  }
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::None, "アンカー種別");

  // Body length: the tendon bond and the ground bond of every situation and the push wave.
  d.drill = a.anchor_drill_dia > 0.0001 ? a.anchor_drill_dia : e.ac_drill_dia;
  const bool tie_rod = a.anchor_kind == 0;
  auto damaged = [&] {
    stop_run(
        CFormat("アンカー[%s]のテンドン寸法または削孔径が 0 です。\nアンカー諸元を確認して下さい。"
                "\n\n処理を中止します。",
                e.ac_name.c_str()),
        kTitle);
  };
  // Length in mm along which the tendon bond carries the load. For a tie rod ac_tendon is a
  // diameter and gives a perimeter through pi; otherwise it is used as the perimeter itself. 100
  // kN on 80 mm at 1.0 N/mm2 needs 100000 / 80 = 1250 mm. Without a given stress the length is 0
  // and cannot govern.
  auto bond = [&](double load, double tau_a) {
    if (!anchor_bond_stress_given(tau_a)) return 0.0;
    if (e.ac_tendon < 1e-9) damaged();
    const double per_mm = tie_rod ? kPi * e.ac_tendon * tau_a : e.ac_tendon * tau_a;
    return round_unit(load * 1000.0 / per_mm, 0.1, kRoundUser);
  };
  // The bond between ground and drill hole, with the load raised by the safety factor fs: 100 kN,
  // fs 2.5, a 100 mm hole and 0.5 N/mm2 give about 1591.5 mm.
  auto ground = [&](double load, double fs) {
    if (!anchor_bond_stress_given(a.anchor_tau)) return 0.0;
    if (d.drill < 1e-9) damaged();
    return round_unit(load * 1000.0 * fs / (kPi * d.drill * a.anchor_tau), 0.1, kRoundUser);
  };
  double longest = -99.0;
  for (int s = 0; s < 4; ++s) {
    d.bond_len[s] = bond(d.t_anchor[s], a.anchor_tau_a[s]);
    d.ground_len[s] = ground(d.t_anchor[s], a.anchor_fs[s]);
    longest = std::max({longest, d.bond_len[s], d.ground_len[s]});
  }
  d.bond_len_t = bond(d.t_tsunami, a.anchor_tau_a[4]);
  d.ground_len_t = ground(d.t_tsunami, a.anchor_fs[4]);
  longest = std::max({longest, d.bond_len_t, d.ground_len_t});
  // The length unit is entered in metres while the lengths are in mm: 4230 mm with a unit of 0.5
  // goes up to 4500 mm, stored as 4.5 m. The minimum length applies after this rounding and is not
  // itself rounded.
  d.len_max = up(longest, a.anchor_length_unit * 1000.0) / 1000.0;
  d.length = d.len_max > a.anchor_min_length ? d.len_max : a.anchor_min_length;
  anchor_body_length = d.length;
  return 0;
}

}  // namespace engine
