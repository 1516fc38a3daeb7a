/*
 * Turns the surcharge strips on the ground line into vertical loads and moments for each check
 * point, plus horizontal ones in situation 1. run_surcharge walks the switched-on cases and, per
 * value group, sizes the point records before filling them, because the filling appends to their
 * lists and sums. The factor flags come last, as they read the filled records.
 */
#include "engine_loads/surcharge.h"

#include <algorithm>
#include <cmath>

#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"

namespace engine {

std::array<SurchargeCase, kCases> surcharge_cases{};

namespace {

double r3(double v) { return round_unit(v, 0.001, kRoundUser); }

// The PartialFactorTable column of value group g in situation s.
int group_column(int s, int g) { return g == 0 ? 0 : 4 * s + g; }

}  // namespace

void init_surcharge_points(int /*g*/, const EarthPressureCase& ep,
                           std::array<SurchargePointLoad, kCheckPoints>& row) {
  const std::size_t strips = static_cast<std::size_t>(std::max(ep.ground_line.count, 0));
  for (int k = 0; k < eng.check_points_in_use(); ++k) {
    SurchargePointLoad& p = row[k];
    p = SurchargePointLoad{};  // releases the arrays of the earlier run
    for (auto* v : {&p.omega, &p.b, &p.vk, &p.vd, &p.x, &p.vd_x, &p.hd, &p.y, &p.hd_y})
      v->assign(strips, 0.0);
  }
}

// Expects a record fresh from init_surcharge_points for the same ep: each strip adds at most one
// entry, so the arrays sized to the strip count suffice.
void surcharge_point_load(int s, int g, int k, const EarthPressureCase& ep,
                          SurchargePointLoad& rec) {
  const int col = group_column(s, g);
  rec.gamma_q = eng.psf.f[15][col];
  if (s == 1) {
    rec.kh = eng.cond.kh[2];
    rec.gamma_pf = eng.psf.f[14][col];
    rec.khd = r3(rec.gamma_pf * rec.kh);
  }
  const EngineCheckPoint& cp = eng.check_point[k];
  const double X = cp.pos_x, Y = cp.pos_y, xb = cp.ep_x[0];
  const GroundLineSet& gl = ep.ground_line;
  for (int i = 0; i < gl.count; ++i) {
    const double q = gl.value[i], x1 = gl.x1[i], y1 = gl.y1[i], x2 = gl.x2[i], y2 = gl.y2[i];
    // Keeps a loaded strip only if it ends beyond X and starts before the back face xb.
    if (std::fabs(q) < 0.0001 || x2 - 0.00001 < X || !(xb > x1)) continue;
    double xe = x2, ye = y2;
    if (xb < x2) {  // cut at the back face; the start stays, also seaward of X
      xe = xb;
      // Here x1 < xb < x2, so the divisor is positive. A strip from (2, 3) to (6, 4) cut at xb = 4
      // ends at level 3.5.
      ye = r3(y1 + (y2 - y1) / (x2 - x1) * (xb - x1));
    }
    const std::size_t m = static_cast<std::size_t>(rec.count++);
    rec.omega[m] = q;
    rec.b[m] = xe - x1;
    rec.vk[m] = r3(rec.b[m] * q);
    rec.vd[m] = r3(rec.gamma_q * rec.vk[m]);
    rec.x[m] = r3((xe + x1) * 0.5 - X);
    rec.vd_x[m] = r3(rec.vd[m] * rec.x[m]);
    // Sums add the rounded values, so they agree with the stored entries.
    rec.sum_vd += rec.vd[m];
    rec.sum_vd_x += rec.vd_x[m];
    if (s == 1) {
      rec.hd[m] = r3(rec.vd[m] * rec.khd);
      rec.y[m] = r3((ye + y1) / 2.0 - Y);
      rec.hd_y[m] = r3(rec.hd[m] * rec.y[m]);
      rec.sum_hd += rec.hd[m];
      rec.sum_hd_y += rec.hd_y[m];
    }
  }
}

void surcharge_factor_flags() {
  for (int c = 0; c < kCases; ++c) {
    if (eng.cases.case_on[c / 4][c % 4] != 1) continue;
    SurchargeCase& sc = surcharge_cases[c];
    for (int g = 0; g < kSurchargeGroups; ++g) {
      // Point 0 can stand for its group, since the factors depend on s and g but not on k.
      const SurchargePointLoad& p = sc.points[g][0];
      sc.factor_differs[g] = std::fabs(p.gamma_q - 1.0) >= 0.0001 ? 1 : 0;
      sc.kh_factor_differs[g] = std::fabs(p.gamma_pf - 1.0) >= 0.0001 ? 1 : 0;
    }
  }
}

int run_surcharge() {
  const int n = eng.check_points_in_use();
  for (int c = 0; c < kCases; ++c) {
    const int s = c % 4;
    if (eng.cases.case_on[c / 4][s] != 1) continue;
    SurchargeCase& sc = surcharge_cases[c];
    const EarthPressureCase& ep = earth_cases[c];
    for (int g = 0; g < kSurchargeGroups; ++g) {
      init_surcharge_points(g, ep, sc.points[g]);
      for (int k = 0; k < n; ++k) surcharge_point_load(s, g, k, ep, sc.points[g][k]);
    }
    sc.any_load = 0;
    for (int k = 0; k < n; ++k) {
      // Group 0 is enough: strips are chosen by load and geometry, which don't vary with the
      // group.
      sc.point_has_load[k] = sc.points[0][k].count > 0 ? 1 : 0;
      sc.any_load |= sc.point_has_load[k];
    }
  }
  surcharge_factor_flags();
  return 0;
}

}  // namespace engine
