// Case preparation: surcharge slots, soil values and the layers along the wall back.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine_control/rounding.h"
#include "engine_control/status.h"
#include "engine_loads/earth_case_prep.h"

namespace engine {

// Working copies of the check points for the current case. The steps below change points, soil
// values and β here, while eng.check_point keeps the input.
std::array<CasePoint, kCheckPoints> case_points;
std::array<int, 5> surcharge_on{};
int several_surcharges = 0;
SoilColumnTable lowest_soil_table;
std::array<FillLayerList, kCheckPoints> fill_layers;

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kEq = 0.0001;

bool same(double a, double b) { return std::fabs(a - b) < kEq; }

}  // namespace

// Has to run before each new case: prepare_layers inserts a point at the residual water level and
// may zero δe, and both would carry over into the next case. Check points not in use are left as
// an empty CasePoint.
void restore_case_points() {
  for (int i = 0; i < kCheckPoints; ++i) {
    const EngineCheckPoint& src = eng.check_point[i];
    CasePoint& cp = case_points[i];
    cp = CasePoint{};
    if (i >= eng.check_points_in_use()) continue;
    // Checked before the copy loop, which uses this count as its bound on the arrays.
    if (src.ep_count < 0 || src.ep_count > kActionPoints)
      stop_run("検討点 " + std::string(1, static_cast<char>('a' + i)) + " の土圧作用点の数 " +
               std::to_string(src.ep_count) + " が上限 " + std::to_string(kActionPoints) +
               " を超えています。");
    cp.count = src.ep_count;
    for (int j = 0; j < kCasePoints; ++j) cp.x[j] = cp.y[j] = kUnsetPoint;
    for (int j = 0; j < src.ep_count; ++j) {
      cp.x[j] = src.ep_x[j];
      cp.y[j] = src.ep_y[j];
    }
    cp.beta = src.surface_slope;
    for (int j = 0; j < kLayers; ++j) {
      cp.phi[j] = src.soil_phi[j];
      cp.delta[j] = src.soil_delta[j];
      cp.delta_e[j] = src.soil_delta_e[j];
      cp.wet[j] = src.soil_wet[j];
      cp.sub[j] = src.soil_submerged[j];
      cp.sat[j] = src.soil_saturated[j];
      cp.liquefied[j] = src.soil_liquefied[j];
    }
  }
}

int prepare_surcharges(int tide, int situation) {
  // Column of the case in the surcharge table: tide 1 with situation 2 is 6.
  const int c = 4 * tide + situation;
  int on = 0;
  for (int j = 0; j < 5; ++j) {
    const SurchargeRow& r = eng.surcharge[j];
    // A slot counts as used when either end or this case's load is not zero, so a strip with an
    // extent but no load still counts towards several_surcharges.
    surcharge_on[j] = (std::fabs(r.sc_from) >= kEq || std::fabs(r.sc_to) >= kEq ||
                       std::fabs(r.sc_value[c]) >= kEq)
                          ? 1
                          : 0;
    on += surcharge_on[j];
  }
  several_surcharges = on > 1 ? 1 : 0;
  // A β that rounds to 0 at 0.001 counts as level ground. The inclined branch changes
  // eng.surcharge itself, not a copy, so the rows it clears stay cleared for later cases.
  if (round_unit(eng.cond.backfill_beta, 0.001, kRoundUser) != 0.0) {
    // On an inclined ground only slot 0 remains, as a load reaching to infinity.
    several_surcharges = 0;
    eng.surcharge[0].sc_to = 999.0;
    for (int j = 1; j < 5; ++j) {
      eng.surcharge[j] = SurchargeRow{};
      surcharge_on[j] = 0;
    }
  }
  return 0;
}

// Runs after prepare_surcharges, whose several_surcharges decides β, and before prepare_layers,
// whose layer work it would clear.
int prepare_soil_values() {
  for (auto& w : d) w = LayerWork{};
  const EngineConditions& c = eng.cond;
  for (int i = 0; i < eng.check_points_in_use(); ++i) {
    CasePoint& cp = case_points[i];
    // The head's β serves every check point.
    cp.beta = several_surcharges == 1 ? 0.0 : c.backfill_beta;
    // With the single backfill setting the head's soil values replace those of every layer between
    // the action points; otherwise each layer keeps its own.
    if (c.backfill_layers != 1) continue;
    for (int j = 0; j < cp.count - 1; ++j) {
      cp.phi[j] = c.backfill_phi;
      cp.delta[j] = c.backfill_delta;
      cp.delta_e[j] = c.backfill_delta_e;
      cp.wet[j] = c.backfill_wet;
      cp.sub[j] = c.backfill_sub;
      cp.sat[j] = c.backfill_sat;
      cp.liquefied[j] = c.backfill_liquefied;
    }
  }
  return 0;
}

namespace {

// The first layer strictly crossed by the residual water level gets an action point
// at that level; the layers below move down by one.
void split_at_water(CasePoint& cp, double rwl) {
  for (int m = 0; m + 1 < cp.count; ++m) {
    // Strict on both sides: a water level on an action point needs no split, and the height
    // divided by further down cannot be 0.
    if (!(cp.y[m] > rwl && rwl > cp.y[m + 1])) continue;
    if (cp.count >= kCasePoints)
      stop_run("土圧作用点の数が残留水位での分割で上限 " + std::to_string(kCasePoints) +
               " を超えます。");
    // Shifts from the last point upwards, so no point is overwritten before it has been moved.
    for (int j = cp.count; j > m + 1; --j) {
      cp.x[j] = cp.x[j - 1];
      cp.y[j] = cp.y[j - 1];
    }
    // After the shift, m + 2 is the old lower end. From (0, 3) to (0.4, −1) with the water at 1,
    // the new point is (0.2, 1).
    cp.x[m + 1] = cp.x[m] + (cp.x[m + 2] - cp.x[m]) / (cp.y[m + 2] - cp.y[m]) * (rwl - cp.y[m]);
    cp.y[m + 1] = rwl;
    // Stops at m + 1, which takes its values from m: both halves of the split layer have the same
    // soil.
    for (int j = kLayers - 1; j > m; --j) {
      cp.phi[j] = cp.phi[j - 1];
      cp.delta[j] = cp.delta[j - 1];
      cp.delta_e[j] = cp.delta_e[j - 1];
      cp.wet[j] = cp.wet[j - 1];
      cp.sub[j] = cp.sub[j - 1];
      cp.sat[j] = cp.sat[j - 1];
      cp.liquefied[j] = cp.liquefied[j - 1];
    }
    ++cp.count;
    return;
  }
}

void layer_geometry(CasePoint& cp, LayerWork& w, double rwl, int situation) {
  for (int j = 0; j + 1 < cp.count; ++j) {
    const double carried = j == 0 ? 0.0 : w.cum_weight[j - 1];
    // A layer without height weighs nothing but passes on the weight above it, so the running sum
    // stays unbroken.
    if (std::fabs(cp.y[j] - cp.y[j + 1]) < kEq) {
      w.psi[j] = w.thick[j] = w.weight[j] = 0.0;
      w.cum_weight[j] = carried;
      continue;
    }
    // Inclination of the wall back from the vertical, in degrees: straight down gives −90 + 90 =
    // 0, and 0.2 outwards in x over 2 of height gives 5.7.
    w.psi[j] = round_unit(
        std::atan2(cp.y[j + 1] - cp.y[j], cp.x[j + 1] - cp.x[j]) / kDegree + 90.0, 0.1,
        kRoundUser);
    w.thick[j] = round_unit(cp.y[j] - cp.y[j + 1], 0.001, kRoundUser);
    // Relies on split_at_water having run: no layer straddles the water level, so the bottom alone
    // tells whether the layer is submerged.
    if (cp.y[j + 1] < rwl) {
      w.gamma_used[j] = cp.sub[j];
      // A liquefied layer under water in situation 1 loses its δe and ψ. The change goes into the
      // case point, so the soil tables built afterwards see the zero δe.
      if (eng.cond.liquefaction_sw == 1 && cp.liquefied[j] != 0 && situation == 1) {
        cp.delta_e[j] = 0.0;
        w.psi[j] = 0.0;
      }
    } else {
      w.gamma_used[j] = cp.wet[j];
    }
    w.weight[j] = round_unit(w.thick[j] * w.gamma_used[j], 0.001, kRoundUser);
    w.cum_weight[j] = carried + w.weight[j];
  }
}

void fill_layer_list(const CasePoint& cp, double rwl, FillLayerList& list) {
  list = FillLayerList{};
  const EmbankmentShape& e = eng.embankment;
  auto add = [&](double top, double bottom, int layer, int under) {
    if (list.count >= kFillEntries)
      stop_run("盛土層の数が上限 " + std::to_string(kFillEntries) + " を超えます。");
    const int n = list.count++;
    list.top[n] = top;
    list.bottom[n] = bottom;
    // The order is wet, submerged, saturated, unlike build_soil_table, which stores saturated,
    // wet, submerged.
    list.gamma[n] = {e.emb_gamma[layer], e.emb_gamma_sub[layer], e.emb_gamma_sat[layer]};
    list.under_water[n] = under;
  };
  const int layers = std::min(e.emb_layer_count, kEmbankmentLayers);
  for (int k = 0; k < layers; ++k) {
    const double top = e.emb_top[k];
    // The lowest embankment layer ends at the first action point of the wall back.
    const double bottom = k + 1 < layers ? e.emb_top[k + 1] : cp.y[0];
    if (bottom < rwl && top < rwl) {
      add(top, bottom, k, 1);
    } else if (bottom < rwl && rwl <= top) {
      // Top 5 and bottom 1 with the water at 3 give 5 to 3 above water and 3 to 1 below it. A top
      // exactly at the water level still makes an upper entry, of height 0.
      add(top, rwl, k, 0);
      add(rwl, bottom, k, 1);
    } else {
      add(top, bottom, k, 0);
    }
  }
}

}  // namespace

SoilColumnTable build_soil_table(const CasePoint& cp, double rwl) {
  SoilColumnTable t;
  for (int k = 0; k + 1 < cp.count; ++k) {
    // Neighbouring layers with equal φ and unit weights become one row, except where the upper one
    // ends at the water level, so no row lies on both sides of it.
    const bool merge = k > 0 && t.count > 0 && same(cp.phi[k], cp.phi[k - 1]) &&
                       same(cp.sat[k], cp.sat[k - 1]) && same(cp.wet[k], cp.wet[k - 1]) &&
                       same(cp.sub[k], cp.sub[k - 1]) && !same(cp.y[k], rwl);
    if (merge) {
      t.bottom[t.count - 1] = cp.y[k + 1];
      continue;
    }
    const int i = t.count++;
    t.top[i] = cp.y[k];
    t.bottom[i] = cp.y[k + 1];
    t.gamma[i] = {cp.sat[k], cp.wet[k], cp.sub[k]};
    t.phi[i] = cp.phi[k];
    t.delta[i] = cp.delta[k];
    t.delta_e[i] = cp.delta_e[k];
  }
  bool first_under = true;
  for (int i = 0; i < t.count; ++i) {
    const double thick = t.top[i] - t.bottom[i];
    t.thick[i] = thick;
    const double prev_above = i == 0 ? 0.0 : t.cum_above[i - 1];
    if (t.bottom[i] < rwl) {
      t.w_eff[i] = round_unit(thick * t.gamma[i][2], 0.001, kRoundUser);
      t.w_sat[i] = round_unit(thick * t.gamma[i][0], 0.001, kRoundUser);
      // 10.0: the unit weight of water this table uses, not the setting γw.
      t.w_sat10[i] = round_unit(thick * (t.gamma[i][0] - 10.0), 0.001, kRoundUser);
      // cum_sat and cum_sat10 hold the submerged rows above a row, without its own weight, so the
      // first is 0. Rows of 3 and 2 m with a saturated weight of 20 get cum_sat 0 and 60,
      // cum_sat10 0 and 30.
      if (first_under) {
        t.water[i] = 2;
        t.cum_sat[i] = t.cum_sat10[i] = 0.0;
        first_under = false;
      } else {
        t.water[i] = 1;
        t.cum_sat[i] = t.cum_sat[i - 1] + t.w_sat[i - 1];
        t.cum_sat10[i] = t.cum_sat10[i - 1] + t.w_sat10[i - 1];
      }
      t.cum_above[i] = prev_above;
    } else {
      t.w_eff[i] = t.w_sat[i] = t.w_sat10[i] =
          round_unit(thick * t.gamma[i][1], 0.001, kRoundUser);
      t.water[i] = 0;
      // Unlike the sums under water, this one includes the row itself; the submerged rows then
      // carry the last value on unchanged.
      t.cum_above[i] = prev_above + t.w_eff[i];
      t.cum_sat[i] = t.cum_sat10[i] = 0.0;
    }
  }
  return t;
}

int prepare_layers(int tide, int situation) {
  const double rwl = eng.tide[tide].rwl;
  const int n = eng.check_points_in_use();
  // Split, then geometry, for every check point before any table is built: the tables need the
  // point at the water level and the δe left by layer_geometry.
  for (int i = 0; i < n; ++i) {
    split_at_water(case_points[i], rwl);
    layer_geometry(case_points[i], d[i], rwl, situation);
  }
  // The test of n keeps the index from becoming −1 when no check point is in use.
  lowest_soil_table = n > 0 ? build_soil_table(case_points[n - 1], rwl) : SoilColumnTable{};
  for (int i = 0; i < n; ++i) {
    ardsB[i] = build_soil_table(case_points[i], rwl);
    fill_layer_list(case_points[i], rwl, fill_layers[i]);
  }
  return 0;
}

}  // namespace engine
