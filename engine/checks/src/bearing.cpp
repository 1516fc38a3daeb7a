// The bearing phase: base reaction, load spread through the rubble and the allowable
// bearing capacity of each ground section.
#include "engine_checks/bearing.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"
#include "engine_control/status.h"
#include "engine_loads/surcharge.h"

namespace engine {

std::array<BearingCase, kCases> bearing_cases;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kEps = 0.0001;

double user3(double v) { return round_unit(v, 0.001, kRoundUser); }
double up3(double v) { return round_unit(v, 0.001, kRoundUp); }
double rad(double d) { return d * kPi / 180.0; }

// A reaction that cannot be formed (no vertical force, no loaded length) counts as
// negative: nothing is divided and the variant's sections stay unchecked.
int degenerate_reaction(BaseReaction& r) {
  r.p1 = r.p2 = r.b_loaded = r.x2 = r.q_eq = r.two_x2 = r.theta = 0.0;
  r.negative = 1;
  negative_reaction_flag = 1;
  return -1;
}

// The part of a depth between bottom and top that lies above and below the R.W.L.; the
// code is 0 wholly below, 1 divided (the R.W.L. at either end included), 2 wholly above.
int split_by_water(double top, double bottom, double rwl, double& above, double& below) {
  if (rwl > top) {
    above = 0.0;
    below = top - bottom;
    return 0;
  }
  if (rwl >= bottom) {
    above = top - rwl;
    below = rwl - bottom;
    return 1;
  }
  above = top - bottom;
  below = 0.0;
  return 2;
}

// The level selector is always 1: the check point's entered level.
double check_point_level(int point) { return eng.check_point[point].pos_y_in; }

// The load spread's slices of one layer h thick from top down to bottom: one slice when
// the R.W.L. lies above its top or below its bottom, else the part above and the part
// below it.
void slice_layer(LoadSpread& ls, double top, double bottom, double h, double rwl, double gamma,
                 double gamma_sub) {
  if (rwl > top) {
    ls.slices = 1;
    ls.hi[0] = h;
    ls.gi[0] = gamma_sub;
  } else if (rwl < bottom) {
    ls.slices = 1;
    ls.hi[0] = h;
    ls.gi[0] = gamma;
  } else {
    ls.slices = 2;
    ls.hi[0] = top - rwl;
    ls.gi[0] = gamma;
    ls.hi[1] = h - ls.hi[0];
    ls.gi[1] = gamma_sub;
  }
}

// A spread of the width b0 under p1, p2 through a depth h: the reaction's two spreading
// angles widen it to B'.
LoadSpread spread_through(const BaseReaction& r, double b0, double p1, double p2, double h) {
  LoadSpread ls;
  ls.b0 = b0;
  ls.p1 = p1;
  ls.p2 = p2;
  ls.h = h;
  ls.b_spread = user3((std::tan(r.front_angle) + std::tan(r.back_angle)) * h + b0);
  return ls;
}

// The spread pressures: the loaded width's pressures over the spread width plus the
// weight of the slices.
void spread_pressures(LoadSpread& ls) {
  double weight = 0.0;
  for (int i = 0; i < ls.slices; ++i) weight += ls.hi[i] * ls.gi[i];
  ls.p1s = up3(ls.b0 / ls.b_spread * ls.p1 + weight);
  ls.p2s = up3(ls.b0 / ls.b_spread * ls.p2 + weight);
}

// The clay formula's code and coefficients a, b, shared by clay ground and the clay
// between sand piles: the port standard's practical formula, which stops the run outside
// its range, or the form the ratio c / (k B') picks. Without strength increase the form
// is 5.52 c, so a is 0 and b 5.52.
void clay_coefficients(double c, double k, double b_spread, int& formula, double& a, double& b) {
  if (eng.cond.standard == 1) {
    const double kb = k * b_spread;
    // Without cohesion the ratio is not formed: any k B' lies outside the formula.
    const bool outside = c < kEps ? kb >= kEps : kb / c > 4.0;
    if (outside) stop_run("実用式の範囲外のため処理を中止します", "粘性土許容支持力");
    formula = 3;
    a = 1.018;
    b = 5.14;
  } else if (k < 0.00001) {
    formula = 0;
    a = 0.0;
    b = 5.52;
  } else if (c / k / b_spread >= 0.4) {
    formula = 1;
    a = 1.84;
    b = 5.52;
  } else {
    formula = 2;
    a = 1.18;
    b = 6.94;
  }
}

}  // namespace

namespace {
// The cases run_bearing wrote since the last clear; the others still hold what a clear
// would give them (a case never written holds its first values), so they are not
// written again (each case is some 37 KB).
std::array<bool, kCases> bearing_written{};
}  // namespace

int clear_bearing() {
  for (int c = 0; c < kCases; ++c) {
    if (!bearing_written[c]) continue;
    BearingCase& bc = bearing_cases[c];
    const int variants = bc.variants;
    bc = BearingCase{};
    bc.variants = variants;
    bearing_written[c] = false;
  }
  return 0;
}

int base_reaction(int /*tide*/, int /*situation*/, int relabel, int variant, int point, int group,
                  BaseReaction& r, const PointForceSums& sums, const PassiveResult& passive) {
  r = BaseReaction{};
  r.v = sums.normal[group][variant];
  r.h = sums.tangent[group][variant];
  r.mv = sums.moment_v[group][variant];
  r.mh = sums.moment_h[group][variant];
  if (eng.anchor.anchor_in_bearing == 1) {
    r.v += sums.tv[group];
    r.h -= sums.th[group];
    r.mv += sums.m_tv[group];
    r.mh -= sums.m_th[group];
    r.anchor_added = std::fabs(sums.th[group]) >= 0.0001 || std::fabs(sums.tv[group]) >= 0.0001;
  }
  if ((passive.kind == kPassiveFormula || passive.kind == kPassiveUser) &&
      eng.passive.pp_in_bearing == 1) {
    r.mv += passive.moment;
    r.passive_added = true;
    r.passive_moment = passive.moment;
  }
  const auto& cond = eng.cond;
  const double b = base_width(point);
  if (b < kEps) stop_run("反力計算で用いる底面幅が計算できませんでした。\n処理を中止します。");
  r.width = b;
  if (std::fabs(r.v) < kEps) return degenerate_reaction(r);

  r.x = user3((r.mv - r.mh) / r.v);
  r.e = user3(b / 2.0 - r.x);
  const double sixth = b / 6.0;
  int raw;
  if (r.e > 0.0)
    raw = r.e <= sixth ? 0 : 1;
  else if (r.e == 0.0)
    raw = 2;
  else
    raw = r.e >= -sixth ? 3 : 4;

  if (variant == 0 || cond.bearing_with_wall_surcharge == 1) {
    if (r.x > b)
      eccentric_position_flag = 1;
    else if (r.x < kEps)
      eccentric_position_flag = 2;
  }
  if (cond.reaction_negative_e == 0 && (raw == 3 || raw == 4)) raw = 2;
  r.raw_shape = raw;
  r.e_used = r.e;
  static constexpr int kRelabel[5] = {3, 4, 2, 0, 1};
  r.shape = relabel == 1 ? kRelabel[raw] : raw;

  const double ae = std::fabs(r.e);
  if (raw == 0 || raw == 3) {
    const double p1 = (ae * 6.0 / b + 1.0) * r.v / b;
    const double p2 = (1.0 - ae * 6.0 / b) * r.v / b;
    r.p1 = std::fabs(p1) < 0.00001 ? 0.0 : up3(p1);
    r.p2 = std::fabs(p2) < 0.00001 ? 0.0 : up3(p2);
    r.b_loaded = user3(b);
    r.x_prime = r.e < 0.0 ? b - r.x : r.x;
    r.x2 = r.x_prime;
  } else if (raw == 1 || raw == 4) {
    const double xp = r.e < 0.0 ? b - r.x : r.x;
    if (xp < kEps) return degenerate_reaction(r);
    r.p1 = up3(r.v / xp * 2.0 / 3.0);
    r.p2 = 0.0;
    r.b_loaded = user3(3.0 * xp);
    if (r.e < 0.0) r.x_prime = xp;
    r.x2 = xp;
  } else {
    r.p1 = up3(r.v / b);
    r.p2 = r.p1;
    r.b_loaded = user3(b);
    r.x2 = r.b_loaded / 2.0;
    r.e_used = 0.0;
  }
  r.q_eq = user3(r.b_loaded / (4.0 * r.x2) * (r.p1 + r.p2));
  r.two_x2 = user3(2.0 * r.x2);
  r.theta = round_unit(std::atan(r.h / r.v) * 180.0 / kPi, 0.1, kRoundUser);

  if (raw == 2 && cond.spread_negative_e == 1) {
    r.theta1_deg = r.theta2_deg = 0.0;
  } else {
    r.theta1_deg = r.theta2_deg = r.theta;
  }
  if (cond.spread_back == 1) r.theta2_deg = 0.0;
  r.theta1 = rad(r.theta1_deg);
  r.theta2 = rad(r.theta2_deg);
  r.front_angle = kPi / 6.0 + r.theta1;
  r.back_angle = kPi / 6.0 - r.theta2;

  if (r.p1 < 0.0 || r.p2 < 0.0) {
    negative_reaction_flag = 1;
    r.negative = 1;
    return -1;
  }
  return 0;
}

int spread_first_layer(int section, int tide, int /*level_sel*/, int point, LoadSpread& ls,
                       const BaseReaction& r) {
  const auto& g = eng.ground[section];
  ls = spread_through(r, r.b_loaded, r.p1, r.p2, g.ds1);
  ls.base_level = check_point_level(point);
  ls.first_bottom = ls.base_level - ls.h;
  slice_layer(ls, ls.base_level, ls.first_bottom, ls.h, eng.tide[tide].rwl, g.gamma_a,
              g.gamma_a_sub);
  spread_pressures(ls);
  return 0;
}

// A factor that divides the capacity: one of 0 or less gives no capacity to compare, and
// the run stops naming the factor, its design state and the section.
void dividing_factor(double f, const char* name, int section, int situation) {
  if (f > 0.0) return;
  static const char* const kStates[4] = {"常時", "地震時", "波圧時", "津波時"};
  const std::string text = std::string(1, static_cast<char>('A' + section)) +
                           "断面の許容支持力を計算できません。\n" + name + " (" +
                           kStates[situation & 3] +
                           ") が0.0以下に設定されています。\nデータを確認して下さい。\n"
                           "処理を中止します。";
  stop_run(text, "支持力の検討");
}

double bearing_factor_phi(double phi_deg) { return phi_deg > 40.0 ? 40.0 : phi_deg; }

void bearing_factors(double phi_deg, double& n_gamma, double& n_q) {
  const double phi = rad(bearing_factor_phi(phi_deg));
  n_q = std::exp(kPi * std::tan(phi)) * (1.0 + std::sin(phi)) / (1.0 - std::sin(phi));
  n_gamma = (n_q - 1.0) * std::tan(1.4 * phi);
}

int sand_bearing(int section, int tide, int situation, int /*level_sel*/, int /*point*/,
                 SandBearing& sb, const SectionLevels& lv, const LoadSpread& ls,
                 const FiniteMoundLoad& fm) {
  const auto& g = eng.ground[section];
  const int method = eng.cond.PartialFactorMethod;
  sb = SandBearing{};
  sb.f = method == 1   ? eng.h19.gamma_r_sandy[situation]
         : method == 2 ? eng.h30.mb_sandy[situation]
                       : eng.safety.sf[2][situation];
  // The H19 resistance factor multiplies; the safety factor and mB divide.
  if (method != 1)
    dividing_factor(sb.f, method == 2 ? "調整係数 mB（砂質土）" : "安全率「支持力（砂質土地盤）」",
                    section, situation);
  sb.beta = g.shape_beta;
  sb.phi_formula = g.phi_formula;
  static constexpr int kD[5] = {12, 12, 12, 20, 15}, kE[5] = {15, 20, 25, 15, 15};
  const int row = g.phi_formula >= 1 && g.phi_formula <= 4 ? g.phi_formula - 1 : 4;
  sb.d = kD[row];
  sb.e = kE[row];
  sb.n = g.n_value;
  sb.phi_entered = g.phi;
  sb.phi = g.phi_formula == 6 ? g.phi
                              : round_unit(std::sqrt(sb.d * sb.n) + sb.e, 0.1, kRoundUser);
  sb.spt.n_count = g.n_count;
  sb.spt.n_level = g.n_level;
  sb.spt.n_n = g.n_n;
  sb.spt.n_thickness = g.n_thickness;
  sb.spt.n_gamma_row = g.n_gamma_row;
  sb.spt.n_pvo = g.n_pvo;
  sb.spt.n_phi = g.n_phi;
  sb.spt.n_mean = g.n_mean;
  sb.spt.phi_mean = g.phi_mean;
  sb.spt.phi_adopted = g.phi;

  sb.factor_mode = g.nq_mode == 1 ? 1 : 0;
  if (sb.factor_mode == 1) {
    double ng = 0.0, nq = 0.0;
    bearing_factors(g.phi, ng, nq);
    sb.phi_factors = bearing_factor_phi(g.phi);
    sb.n_gamma = round_unit(ng, 0.01, kRoundUser);
    sb.n_q = round_unit(nq, 0.01, kRoundUser);
  } else {
    sb.n_gamma = g.n_gamma;
    sb.n_q = g.n_q;
  }

  // The Nq term's depth and the soil cover, both measured up from the bearing plane.
  const double plane = lv.first_plane;
  double top1 = lv.base_level;
  sb.g1 = g.gamma_a;
  sb.g1_sub = g.gamma_a_sub;
  if (lv.mound_mode == 1 || lv.mound_mode == 2) {
    if (!(lv.ds1 < lv.ds2)) top1 = plane + lv.ds2;
    if (g.nq_gamma_mode == 1 && g.gamma_c_sub < g.gamma_a_sub) {
      sb.g1 = g.gamma_c;
      sb.g1_sub = g.gamma_c_sub;
    }
  }
  const double rwl = eng.tide[tide].rwl;
  sb.water1 = split_by_water(top1, plane, rwl, sb.d1, sb.d1_sub);
  sb.g2 = g.gamma_c;
  sb.g2_sub = g.gamma_c_sub;
  sb.water2 = split_by_water(plane + lv.ds2, plane, rwl, sb.d2, sb.d2_sub);
  sb.gamma_sub = g.gamma_b_sub;

  if (lv.finite_flag == 1) {
    sb.b_spread = fm.b1e + fm.b2e;
    sb.p1s = fm.q_e;
    sb.p2s = 0.0;
  } else {
    sb.b_spread = ls.b_spread;
    sb.p1s = ls.p1s;
    sb.p2s = ls.p2s;
  }

  const double s1 = sb.g1 * sb.d1 + sb.g1_sub * sb.d1_sub;
  const double s2 = sb.g2 * sb.d2 + sb.g2_sub * sb.d2_sub;
  const double k = sb.factor_mode == 1 ? sb.n_q - 1.0 : sb.n_q;
  const double width_term = sb.beta * sb.gamma_sub * sb.b_spread * sb.n_gamma;
  double qa;
  if (method == 1)
    qa = sb.f * (width_term / 2.0 + s1 * k) + s2;
  else if (method == 2)
    qa = (width_term / 2.0 + s1 * k) / sb.f + s2;
  else
    qa = (width_term + s1 * k) / sb.f + s2;
  sb.qa = round_unit(qa, 0.001, kRoundDown);
  return 0;
}

int spread_from_first_layer(int section, int tide, int /*level_sel*/, int /*point*/,
                            LoadSpread& ls, const BaseReaction& r, const LoadSpread& first) {
  const auto& g = eng.ground[section];
  ls = spread_through(r, first.b_spread, first.p1s, first.p2s, g.dn1);
  ls.base_level = first.base_level;
  ls.first_bottom = first.first_bottom;
  ls.second_bottom = first.first_bottom - g.dn1;
  slice_layer(ls, ls.first_bottom, ls.second_bottom, g.dn1, eng.tide[tide].rwl, g.gamma_b,
              g.gamma_b_sub);
  spread_pressures(ls);
  return 0;
}

int clay_bearing(int section, int tide, int situation, int /*level_sel*/, int /*point*/,
                 ClayBearing& cb, const SectionLevels& lv, const LoadSpread& ls,
                 const FiniteMoundLoad& fm) {
  const auto& g = eng.ground[section];
  const int method = eng.cond.PartialFactorMethod;
  cb = ClayBearing{};
  cb.f = method == 1   ? eng.h19.gamma_r_clayey[situation]
         : method == 2 ? eng.h30.mb_clayey[situation]
                       : eng.safety.sf[3][situation];
  if (method != 1)
    dividing_factor(cb.f, method == 2 ? "調整係数 mB（粘性土）" : "安全率「支持力（粘性土地盤）」",
                    section, situation);
  const double z =
      g.ground_type == 2 ? lv.base_level - g.ds1 - g.dn1 : lv.base_level - g.dn1;
  cb.k = g.clay_k;
  cb.c = user3((g.clay_level - z) * g.clay_k + g.clay_c);
  cb.g = g.gamma_c;
  cb.g_sub = g.gamma_c_sub;
  if (g.d3 > kEps) {
    cb.water = 0;
    cb.d = 0.0;
    cb.d_sub = g.d3;
  } else {
    cb.water = split_by_water(z + g.dn2, z, eng.tide[tide].rwl, cb.d, cb.d_sub);
  }
  // The port standard's formula always takes the spread; the others the finite mound's
  // equivalent load where the mound is finite.
  if (eng.cond.standard != 1 && lv.finite_flag == 1) {
    cb.b_spread = fm.b1e + fm.b2e;
    cb.p1s = fm.q_e;
    cb.p2s = 0.0;
  } else {
    cb.b_spread = ls.b_spread;
    cb.p1s = ls.p1s;
    cb.p2s = ls.p2s;
  }
  clay_coefficients(cb.c, cb.k, cb.b_spread, cb.formula, cb.a, cb.b);
  const double core = cb.a * (cb.k * cb.b_spread) + cb.b * cb.c;
  // The H19 resistance factor multiplies under every standard, as the page's formula
  // "q = γR×(...) + γD" and the sand formula have it (a factor below 1 never raises the
  // capacity); the safety factor and H30's mB divide.
  const double cover = cb.g * cb.d + cb.g_sub * cb.d_sub;
  cb.qa = round_unit((method == 1 ? cb.f * core : core / cb.f) + cover, 0.001, kRoundDown);
  return 0;
}

int spread_from_base(int section, int tide, int /*level_sel*/, int point, LoadSpread& ls,
                     const BaseReaction& r) {
  const auto& g = eng.ground[section];
  ls = spread_through(r, r.b_loaded, r.p1, r.p2, g.ds1 + g.dn1);
  ls.base_level = check_point_level(point);
  ls.first_bottom = ls.base_level - g.ds1;
  ls.second_bottom = ls.first_bottom - g.dn1;
  const double rwl = eng.tide[tide].rwl;
  auto set = [&ls](std::initializer_list<std::pair<double, double>> parts) {
    ls.slices = 0;
    for (const auto& [h, gamma] : parts) {
      ls.hi[ls.slices] = h;
      ls.gi[ls.slices] = gamma;
      ++ls.slices;
    }
  };
  // Layers of one unit weight on either side of their boundary are one slice.
  const bool same_sub = std::fabs(g.gamma_a_sub - g.gamma_b_sub) < kEps;
  const bool same_dry = std::fabs(g.gamma_a - g.gamma_b) < kEps;
  if (rwl >= ls.base_level) {
    if (same_sub)
      set({{ls.h, g.gamma_a_sub}});
    else
      set({{g.ds1, g.gamma_a_sub}, {g.dn1, g.gamma_b_sub}});
  } else if (rwl > ls.first_bottom) {
    if (same_sub)
      set({{ls.base_level - rwl, g.gamma_a}, {rwl - ls.second_bottom, g.gamma_a_sub}});
    else
      set({{ls.base_level - rwl, g.gamma_a},
           {rwl - ls.first_bottom, g.gamma_a_sub},
           {g.dn1, g.gamma_b_sub}});
  } else if (rwl > ls.second_bottom) {
    if (same_dry)
      set({{ls.base_level - rwl, g.gamma_a}, {rwl - ls.second_bottom, g.gamma_b_sub}});
    else
      set({{g.ds1, g.gamma_a},
           {ls.first_bottom - rwl, g.gamma_b},
           {rwl - ls.second_bottom, g.gamma_b_sub}});
  } else {
    if (same_dry)
      set({{ls.h, g.gamma_a}});
    else
      set({{g.ds1, g.gamma_a}, {g.dn1, g.gamma_b}});
  }
  spread_pressures(ls);
  return 0;
}

int scp_bearing(int section, int tide, int situation, int /*level_sel*/, int point,
                ScpBearing& sc, const LoadSpread& ls) {
  const auto& g = eng.ground[section];
  sc = ScpBearing{};
  sc.fs = eng.safety.sf[4][situation];
  sc.fc = eng.safety.sf[5][situation];
  dividing_factor(sc.fs, "安全率「支持力（SCP地盤：砂）」", section, situation);
  dividing_factor(sc.fc, "安全率「支持力（SCP地盤：粘）」", section, situation);
  sc.as = g.scp_as;
  sc.gs = g.scp_gamma;
  sc.nr = g.scp_nr;
  sc.nq = g.scp_nq;
  sc.phis = g.scp_phi;
  sc.ng_coef = 0.5;
  sc.b_spread = ls.b_spread;
  sc.p1s = ls.p1s;
  sc.p2s = ls.p2s;
  sc.ga = g.gamma_a;
  sc.ga_sub = g.gamma_a_sub;
  sc.gb = g.gamma_b;
  sc.gb_sub = g.gamma_b_sub;
  const double rwl = eng.tide[tide].rwl;
  const double base = check_point_level(point);
  const double rubble_bottom = base - g.ds1;
  double surface;
  if (g.ground_type == 4) {
    surface = rubble_bottom - g.dn1;
    if (rwl > base) {
      sc.slice_case = 1;
      sc.h2 = g.ds1;
      sc.h4 = g.dn1;
    } else if (rwl > rubble_bottom) {
      sc.slice_case = 2;
      sc.h1 = base - rwl;
      sc.h2 = g.ds1 - sc.h1;
      sc.h4 = g.dn1;
    } else if (rwl > surface) {
      sc.slice_case = 3;
      sc.h1 = g.ds1;
      sc.h3 = rubble_bottom - rwl;
      sc.h4 = g.dn1 - sc.h3;
    } else {
      sc.slice_case = 4;
      sc.h1 = g.ds1;
      sc.h3 = g.dn1;
    }
  } else {
    surface = rubble_bottom;
    if (rwl > base) {
      sc.slice_case = 5;
      sc.h2 = g.ds1;
    } else if (rwl > surface) {
      sc.slice_case = 6;
      sc.h1 = base - rwl;
      sc.h2 = g.ds1 - sc.h1;
    } else {
      sc.slice_case = 7;
      sc.h1 = g.ds1;
    }
  }
  const double over = sc.h1 * sc.ga + sc.h2 * sc.ga_sub + sc.h3 * sc.gb + sc.h4 * sc.gb_sub;
  sc.qs = user3(sc.as / sc.fs * (0.5 * sc.gs * sc.b_spread * sc.nr + over * sc.nq));

  sc.k = g.scp_k;
  sc.c = user3((g.scp_level - surface) * g.scp_k + g.scp_c);
  clay_coefficients(sc.c, sc.k, sc.b_spread, sc.formula, sc.a, sc.b);
  sc.qc = user3((sc.a * (sc.k * sc.b_spread) + sc.b * sc.c) / sc.fc * (1.0 - sc.as));

  if (g.ground_type == 4) {
    sc.g1 = g.gamma_c;
    sc.g2 = g.gamma_c_sub;
    sc.water = split_by_water(surface + g.dn2, surface, rwl, sc.d, sc.d_sub);
  } else {
    sc.g1 = g.gamma_a;
    sc.g2 = g.gamma_a_sub;
    sc.water = split_by_water(surface + g.ds2, surface, rwl, sc.d, sc.d_sub);
  }
  sc.qo = sc.g1 * sc.d + sc.g2 * sc.d_sub;
  sc.qa = round_unit(sc.qs + sc.qc + sc.qo, 0.001, kRoundDown);
  return 0;
}

int mound_shoulder_width(int section, int side, const SectionLevels& lv, MoundLimit& ml) {
  const auto& g = eng.ground[section];
  const double l = side > 0 ? g.l1 : g.l2, sl = side > 0 ? g.s1 : g.s2;
  const double tl = side > 0 ? g.tl1 : g.tl2, ts = side > 0 ? g.ts1 : g.ts2;
  const bool mound_above = lv.ds1 > lv.ds2;
  const double a = mound_above ? l + sl / 2.0 : 0.0;
  // The scaled slope is not used without an excavation (DS2 0), so it stays 0 there.
  const double b = mound_above ? ts : (lv.ds2 >= kEps ? user3(ts * lv.ds1 / lv.ds2) : 0.0);
  const double c = lv.ds2 >= kEps ? tl + b / 2.0 : 0.0;
  double width;
  if (c < kEps || (a >= kEps && a < c)) {
    width = a;
    ml.chosen_l = l;
    ml.chosen_s = sl;
  } else {
    width = c;
    ml.chosen_l = tl;
    ml.chosen_s = b;
  }
  ml.shoulder = user3(width);
  return 0;
}

namespace {

// The limit against the shoulder: wider than the shoulder, the upper layer is finite.
int judge_mound(int section, SectionLevels& lv, MoundLimit& ml) {
  mound_shoulder_width(section, +1, lv, ml);
  if (ml.limit > ml.shoulder) {
    lv.mound_mode = lv.ds1 > lv.ds2 ? 1 : 2;
    lv.finite_flag = lv.ds1 > lv.ds2 ? 1 : 0;
  } else {
    lv.mound_mode = 3;
    lv.finite_flag = 0;
  }
  return lv.mound_mode;
}

}  // namespace

int mound_limit_sand(int section, int /*tide*/, int /*situation*/, int /*level_sel*/,
                     int /*point*/, SectionLevels& lv, const BaseReaction& r, MoundLimit& ml) {
  const double phi = eng.ground[section].phi;
  ml.kind = 0;
  ml.phi = phi;
  ml.k = user3(std::exp(kPi / 2.0 * std::tan(rad(phi))) * std::cos(rad(45.0 - phi / 2.0)) /
               std::cos(rad(45.0 + phi / 2.0)));
  const double b = r.width, t1 = std::tan(r.front_angle), t2 = std::tan(r.back_angle);
  double ratio = ml.k * ((t1 + t2) * lv.ds1 / b + 2.0 * r.x2 / b) + t1 * lv.ds1 / b;
  if (r.raw_shape == 3 || r.raw_shape == 4) ratio += 2.0 * r.x2 / b - 1.0;
  ml.ratio = user3(ratio);
  ml.limit = user3(ml.ratio * b);
  return judge_mound(section, lv, ml);
}

int mound_limit_clay(int section, int /*tide*/, int /*situation*/, int /*level_sel*/,
                     int /*point*/, SectionLevels& lv, const BaseReaction& r, MoundLimit& ml) {
  ml.kind = 1;
  const double b = r.width, t1 = std::tan(r.front_angle), t2 = std::tan(r.back_angle);
  ml.clay_width = user3(1.09 * (lv.ds1 * (t1 + t2) + 2.0 * r.x2));
  const double sc = std::sin(rad(66.8));
  double ratio = (2.18 * sc * (t1 + t2) - std::tan(kPi / 6.0 - r.theta1)) * lv.ds1 / b;
  if (r.raw_shape == 3 || r.raw_shape == 4)
    ratio += 4.36 * sc * r.x2 / b - 1.0;
  else
    ratio += (4.36 * sc - 2.0) * r.x2 / b;
  ml.ratio = user3(ratio);
  ml.limit = user3(ml.ratio * b);
  return judge_mound(section, lv, ml);
}

int finite_mound_load(int section, int tide, int /*situation*/, int /*level_sel*/, int /*point*/,
                      const SectionLevels& lv, const BaseReaction& r, FiniteMoundLoad& fm) {
  const auto& g = eng.ground[section];
  fm = FiniteMoundLoad{};
  fm.b1 = user3(std::tan(r.front_angle) * lv.ds1 + r.x2);
  fm.b2 = user3(std::tan(r.back_angle) * lv.ds1 + r.x2);
  fm.q2 = user3(2.0 * r.x2 / (fm.b1 + fm.b2) * r.q_eq);
  fm.ga = g.gamma_a;
  fm.ga_sub = g.gamma_a_sub;
  fm.water = split_by_water(lv.base_level, lv.first_plane, eng.tide[tide].rwl, fm.d_above,
                            fm.d_below);
  fm.gamma_d = user3(fm.d_above * fm.ga + fm.d_below * fm.ga_sub);
  fm.l1 = g.l1;
  fm.s1 = g.s1;
  fm.l2 = g.l2;
  fm.s2 = g.s2;
  fm.a1 = user3(r.width / 2.0 + fm.l1 + fm.s1 / 2.0);
  fm.a2 = user3(r.width / 2.0 + fm.l2 + fm.s2 / 2.0);
  const double e = r.e_used;
  fm.v2 = user3((fm.b1 + fm.b2) * fm.q2 + (fm.a1 + fm.a2) * fm.gamma_d);
  fm.m1 = user3(fm.q2 * fm.b1 * fm.b1 / 2.0 + fm.gamma_d * (fm.a1 - e) * (fm.a1 - e) / 2.0);
  fm.m2 = user3(fm.q2 * fm.b2 * fm.b2 / 2.0 + fm.gamma_d * (fm.a2 + e) * (fm.a2 + e) / 2.0);
  const double sm1 = std::sqrt(std::fmax(fm.m1, 0.0)), sm2 = std::sqrt(std::fmax(fm.m2, 0.0));
  const double sum = sm1 + sm2;
  // Without load and rubble weight there is no equivalent load to form.
  if (std::fabs(fm.v2) < kEps || sum < kEps) return 0;
  fm.q_e = up3(fm.v2 * fm.v2 / 2.0 / sum / sum);
  fm.b1e = user3(2.0 * sm1 * sum / fm.v2);
  fm.b2e = user3(2.0 * sm2 * sum / fm.v2);
  return 0;
}

namespace {

// 1 when the spread pressure on some layer of the section exceeds its capacity.
int section_judgement(int type, const BearingCase& bc, int v, int s) {
  auto out = [](double p1s, double qa) { return p1s > qa ? 1 : 0; };
  const int sand = out(bc.sand[v][s].p1s, bc.sand[v][s].qa);
  const int clay = out(bc.clay[v][s].p1s, bc.clay[v][s].qa);
  const int scp = out(bc.scp[v][s].p1s, bc.scp[v][s].qa);
  switch (type) {
    case 1: return sand;
    case 2: return sand | clay;
    case 3: return clay;
    case 4: return sand | scp;
    case 5: return scp;
    case 6: return out(bc.rock[v][s].p1s, bc.rock[v][s].qa);
    default: return 0;
  }
}

}  // namespace

int bearing_items(int tide, int situation, int level_sel, int variant, int point,
                  BearingCase& bc) {
  const BaseReaction& r = bc.reaction[variant];
  for (int s = 0; s < eng.ground_count && s < kGroundSections; ++s) {
    auto& g = eng.ground[s];
    const int type = g.ground_type;
    if (type < 1 || type > 6) continue;
    if (type == 3) {
      g.ds1 = g.dn1;
      g.ds2 = g.dn2;
    }
    SectionLevels& lv = bc.levels[variant][s];
    lv.ds1 = g.ds1;
    lv.ds2 = g.ds2;
    lv.ds1_minus_ds2 = g.ds1 - g.ds2;
    lv.base_level = check_point_level(point);
    lv.first_plane = lv.base_level - g.ds1;
    lv.second_plane = (type == 2 || type == 4) ? lv.first_plane - g.dn1 : lv.first_plane;
    LoadSpread& first = bc.spread[variant][s][0];
    // The fishing-port standard's limit-width method judges the upper layer finite or not.
    const bool mound_judged = eng.cond.standard == 2 && g.bearing_method == 1;
    // The load on the plane of a one-layer section: the equivalent load on a finite
    // mound, else the spread through the rubble.
    auto upper_layer = [&](decltype(&mound_limit_sand) mound_limit) {
      if (mound_judged) {
        mound_limit(s, tide, situation, level_sel, point, lv, r, bc.mound[variant][s]);
        if (lv.finite_flag == 1) {
          finite_mound_load(s, tide, situation, level_sel, point, lv, r, bc.finite[variant][s]);
          return;
        }
      }
      spread_first_layer(s, tide, level_sel, point, first, r);
    };
    switch (type) {
      case 1:
        upper_layer(mound_limit_sand);
        sand_bearing(s, tide, situation, level_sel, point, bc.sand[variant][s], lv, first,
                     bc.finite[variant][s]);
        break;
      case 2:
      case 4: {
        spread_first_layer(s, tide, level_sel, point, first, r);
        sand_bearing(s, tide, situation, level_sel, point, bc.sand[variant][s], lv, first,
                     bc.finite[variant][s]);
        LoadSpread& second = bc.spread[variant][s][1];
        if (eng.cond.second_layer_reaction == 0)
          spread_from_first_layer(s, tide, level_sel, point, second, r, first);
        else
          spread_from_base(s, tide, level_sel, point, second, r);
        if (type == 2)
          clay_bearing(s, tide, situation, level_sel, point, bc.clay[variant][s], lv, second,
                       bc.finite[variant][s]);
        else
          scp_bearing(s, tide, situation, level_sel, point, bc.scp[variant][s], second);
        break;
      }
      case 5:
        spread_first_layer(s, tide, level_sel, point, first, r);
        scp_bearing(s, tide, situation, level_sel, point, bc.scp[variant][s], first);
        break;
      case 3:
        upper_layer(mound_limit_clay);
        clay_bearing(s, tide, situation, level_sel, point, bc.clay[variant][s], lv, first,
                     bc.finite[variant][s]);
        break;
      case 6: {
        spread_first_layer(s, tide, level_sel, point, first, r);
        RockBearing& rb = bc.rock[variant][s];
        rb.qa = g.rock_qa[situation];
        rb.b_spread = first.b_spread;
        rb.p1s = first.p1s;
        rb.p2s = first.p2s;
        break;
      }
      default:
        break;
    }
    bc.judge[variant][s] = section_judgement(type, bc, variant, s);
  }
  return 0;
}

int run_bearing() {
  clear_bearing();
  const int point = eng.check_point_count - 1;
  if (point < 0) return 0;
  for (int sit = 0; sit < 4; ++sit) {
    for (int tide = 0; tide < 4; ++tide) {
      if (eng.cases.case_on[tide][sit] != 1) continue;
      const int c = tide * 4 + sit;
      BearingCase& bc = bearing_cases[c];
      bearing_written[c] = true;
      bc.variants = eng.cond.bearing_with_wall_surcharge == 1 &&
                            surcharge_cases[c].point_has_load[point] != 0
                        ? 2
                        : 1;
      for (int v = 0; v < 2; ++v) {
        const StabilityCase& sc = stability_cases[c];
        if (base_reaction(tide, sit, 1, v, point, 0, bc.reaction[v], sc.sums[point],
                          sc.passive.point[point]) == 0)
          bearing_items(tide, sit, 1, v, point, bc);
      }
    }
  }
  return 0;
}

}  // namespace engine
