// Case force sums: the loads of the weight and load phases per case, check point and
// value group, and their sums for the two variants.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine_body/wall_pieces.h"
#include "engine_checks/stability.h"
#include "engine_control/rounding.h"
#include "engine_loads/backwash.h"
#include "engine_loads/dynamic_water.h"
#include "engine_loads/earth_pressure.h"
#include "engine_loads/other_forces.h"
#include "engine_loads/residual_water.h"
#include "engine_loads/surcharge.h"

namespace engine {

// Gathers the loads that earlier phases left in their own tables into one record per case and
// check point, then turns them into sums for the checks. A case index is tide * 4 + situation, and
// each load is held per value group, with group 0 as the unfactored base. sum_case_forces drives
// it in a fixed order: clear, copy, factor, sum, then the factors the checks compare against. The
// checks of sliding, bearing and infill read stability_cases afterwards, so it must run before
// them.
std::array<StabilityCase, kCases> stability_cases;

namespace {

double r3(double v) { return round_unit(v, 0.001, kRoundUser); }

bool case_active(int c) { return eng.cases.case_on[c / 4][c % 4] == 1; }

int point_count() { return eng.check_points_in_use(); }

void copy_loads(int c, int j, PointForceSums& f) {
  const int t = c / 4, s = c % 4;
  const EarthPressurePoint& ep = earth_cases[c].points[j];
  f.ph[0] = ep.sum_h;
  f.m_ph[0] = ep.sum_mh;
  f.pv[0] = ep.sum_v;
  f.m_pv[0] = ep.sum_mv;
  // Only situation 2 has backwash wave forces; in the others pn and pu stay at the zero of the
  // cleared record, and factor_loads then multiplies zero.
  if (s == 2) {
    const BackwashWaveTide& wave = backwash_wave_tides[t][1];
    f.pn[0] = wave.load[j].sum_force;
    f.m_pn[0] = wave.load[j].sum_moment;
    f.pu[0] = wave.uplift[j].force;
    f.m_pu[0] = wave.uplift[j].moment;
  }
  // Weights may be shared by all tides, but buoyancy below is still read for the case's own tide,
  // since it changes with the water level. infill_moments picks its sets in the same way and must
  // stay in step.
  const int weight_tide = one_set_for_all_tides == 1 ? 0 : t;
  const bool no_backwash_water = s == 2 && eng.wave.tide[t].wave_rwp_off == 1;
  for (int g = 0; g < kValueGroups; ++g) {
    // Set 0 is the unfactored one; groups 1 to 4 of a situation follow in blocks of four, so
    // situation 2 with group 3 reads set 11.
    const int set = g == 0 ? 0 : s * 4 + g;
    if (!no_backwash_water) {
      const ResidualPointLoad& rw = std::as_const(residual_water_tides[t].load[set])[j];
      f.pw[g] = rw.sum_force;
      f.m_pw[g] = rw.sum_moment;
    }
    // ΣMx2: arms from the check point to the centroids, positive towards the back, as
    // the earth-pressure, water and uplift arms are.
    const PointSum& w = tide_weights[weight_tide].weight[set].point[j];
    const PointSum& b = tide_weights[t].buoyancy[set].point[j];
    f.wv[g] = w.sum_w;
    f.m_wv[g] = w.sum_mom_x2;
    // Upward is negative; 0 - x keeps a dry wall's buoyancy +0.
    f.wf[g] = 0.0 - b.sum_w;
    f.m_wf[g] = 0.0 - b.sum_mom_x2;
    if (s == 1) {
      f.wh[g] = w.sum_h;
      f.m_wh[g] = w.sum_mom_y1;
      const DynamicWaterSet& dw = dynamic_water_tides[t].set[g];
      f.pdw[g] = dw.net_force[j];
      f.m_pdw[g] = dw.net_moment[j];
    }
    const SurchargePointLoad& jk = surcharge_cases[c].points[g][j];
    f.jkv[g] = jk.sum_vd;
    f.m_jkv[g] = jk.sum_vd_x;
    f.jkh[g] = jk.sum_hd;
    f.m_jkh[g] = jk.sum_hd_y;
    const OtherForcePoint& tg = other_force_cases[c].points[j];
    f.tgv[g] = tg.v_sum[g];
    f.m_tgv[g] = tg.v_sum_moment[g];
    f.tgh[g] = tg.h_sum[g];
    f.m_tgh[g] = tg.h_sum_moment[g];
  }
}

// Derives groups 1 and up of four loads from group 0, which must already be copied and stays
// unchanged. The remaining loads arrive from copy_loads with a value for each group, so
// multiplying them here as well would count a factor twice.
void factor_loads(int s, PointForceSums& f) {
  for (int g = 1; g < kValueGroups; ++g) {
    const int k = s * 4 + g;
    const auto& psf = eng.psf.f;
    f.ph[g] = r3(f.ph[0] * psf[1][k]);
    f.m_ph[g] = r3(f.m_ph[0] * psf[1][k]);
    f.pv[g] = r3(f.pv[0] * psf[2][k]);
    f.m_pv[g] = r3(f.m_pv[0] * psf[2][k]);
    f.pn[g] = r3(f.pn[0] * psf[16][k]);
    f.m_pn[g] = r3(f.m_pn[0] * psf[16][k]);
    f.pu[g] = r3(f.pu[0] * psf[17][k]);
    f.m_pu[g] = r3(f.m_pu[0] * psf[17][k]);
  }
}

void sum_point(PointForceSums& f) {
  for (int g = 0; g < kValueGroups; ++g) {
    const double v0 = f.pv[g] + f.wv[g] + f.wf[g] + f.pu[g] + f.tgv[g];
    const double mv0 = f.m_pv[g] + f.m_wv[g] + f.m_wf[g] + f.m_pu[g] + f.m_tgv[g];
    const double h0 = f.ph[g] + f.pw[g] + f.wh[g] + f.pdw[g] + f.pn[g] + f.tgh[g];
    const double mh0 = f.m_ph[g] + f.m_pw[g] + f.m_wh[g] + f.m_pdw[g] + f.m_pn[g] + f.m_tgh[g];
    // Index 0 is without the wall surcharge and index 1 with it; the surcharge is the only load in
    // which the two variants differ.
    const double v[2] = {v0, v0 + f.jkv[g]};
    const double mv[2] = {mv0, mv0 + f.m_jkv[g]};
    const double h[2] = {h0, h0 + f.jkh[g]};
    const double mh[2] = {mh0, mh0 + f.m_jkh[g]};
    const double c = std::cos(f.incline_rad), sn = std::sin(f.incline_rad);
    for (int k = 0; k < 2; ++k) {
      f.sum_v[g][k] = v[k];
      f.sum_h[g][k] = h[k];
      f.sum_mv[g][k] = mv[k];
      f.sum_mh[g][k] = mh[k];
      f.v_cos[g][k] = r3(v[k] * c);
      f.v_sin[g][k] = r3(v[k] * sn);
      f.h_cos[g][k] = r3(h[k] * c);
      f.h_sin[g][k] = r3(h[k] * sn);
      if (f.incline_on == 1) {
        // Resolves the sums normal to and along the inclined plane. With v = 100, h = 20 and 10
        // degrees, the parts rounded to nearest give normal = 98.481 - 3.473 = 95.008 and tangent
        // = 19.696 + 17.365 = 37.061.
        f.normal[g][k] = f.v_cos[g][k] - f.h_sin[g][k];
        f.tangent[g][k] = f.h_cos[g][k] + f.v_sin[g][k];
      } else {
        // A level plane keeps the sums themselves.
        f.normal[g][k] = v[k];
        f.tangent[g][k] = h[k];
      }
      // The moments are not resolved: a moment about the check point does not depend on the
      // direction of the axes.
      f.moment_v[g][k] = mv[k];
      f.moment_h[g][k] = mh[k];
    }
  }
}

void fill_required(int s, int j, PointCheckResults& r) {
  for (int g = 0; g < kValueGroups; ++g) {
    const int k = g == 0 ? 0 : s * 4 + g;
    r.mu_k[g] = eng.check_point[j].friction;
    r.gamma_f[g] = eng.psf.f[0][k];
    r.mu_d[g] = round_friction(r.gamma_f[g] * r.mu_k[g]);
    r.gamma_a[g] = eng.psf.f[11][k];
    // Group 0 is held against the safety factor of the situation, the factored groups against 1.0.
    r.fs_slide[g] = g == 0 ? eng.safety.sf[0][s] : 1.0;
    r.fs_over[g] = g == 0 ? eng.safety.sf[1][s] : 1.0;
  }
}

}  // namespace

int clear_stability_cases() {
  safety_factor_checked = false;
  // The points in use and every point an earlier run of the process had: nothing reads
  // beyond them, and beyond them nothing was written.
  static int points_cleared = 0;
  // The count only grows within the process: after a run with 5 points, a run with 3 still clears
  // 5, so no old record survives. sc.h30 is not reset here; clear_h30_checks does that.
  points_cleared = std::clamp(std::max(points_cleared, point_count()), 0, kCheckPoints);
  // Every verdict starts as kJudgeOut, so a check that has not run reads as failed rather than as
  // met.
  PointCheckResults cleared{};
  for (auto* codes : {&cleared.judge_slide, &cleared.judge_over, &cleared.judge_slide_plain,
                      &cleared.judge_over_plain})
    for (auto& row : *codes) row = {kJudgeOut, kJudgeOut};
  for (StabilityCase& sc : stability_cases) {
    for (int j = 0; j < points_cleared; ++j) {
      sc.sums[j] = PointForceSums{};
      sc.checks[j] = cleared;
    }
    sc.variants.fill(0);
    sc.eccentric_h19.fill(EccentricLoadH19{});
    sc.eccentric_params.fill(EccentricLoadParams{});
  }
  return 0;
}

int sum_case_forces() {
  clear_stability_cases();
  const int n = point_count();
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c)) continue;
    for (int j = 0; j < n; ++j) copy_loads(c, j, stability_cases[c].sums[j]);
  }
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c)) continue;
    for (int j = 0; j < n; ++j) factor_loads(c % 4, stability_cases[c].sums[j]);
  }
  for (int c = 0; c < kCases; ++c) {
    if (!case_active(c)) continue;
    StabilityCase& sc = stability_cases[c];
    for (int j = 0; j < n; ++j) {
      // sum_point fills both variants whatever this count says; it records how many of them apply,
      // and run_infill copies it into its own records.
      sc.variants[j] = eng.cond.stability_with_wall_surcharge == 1 ? 2 : 1;
      PointForceSums& f = sc.sums[j];
      const double theta = eng.check_point[j].plane_angle;
      // For a level plane the incline fields keep their cleared zeros, and sum_point then uses the
      // plain sums.
      if (std::fabs(theta) > 0.0001) {
        f.incline_on = 1;
        f.incline_deg = theta;
        f.incline_rad = theta * 3.141592653589793 / 180.0;
      }
      sum_point(f);
      fill_required(c % 4, j, sc.checks[j]);
    }
  }
  return 0;
}

}  // namespace engine
