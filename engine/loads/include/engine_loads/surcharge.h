// Surcharge on the wall (phase 7): per case, value group and check point the part of the
// case's surcharge strips that lies between the check point and the back face of the wall,
// as vertical loads with their moments and, in the level-1 earthquake, their inertia
// forces. Fills surcharge_cases; the stability and bearing phases read the sums and flags.
#pragma once

#include <array>
#include <vector>

#include "engine_control/tables.h"
#include "engine_loads/earth_pressure.h"

namespace engine {

inline constexpr int kSurchargeGroups = 5;  // characteristic, sliding, overturning, mean, bearing

// The strips acting at one check point for one value group. The per-strip arrays hold as
// many entries as the case has strips; the first count are in use.
struct SurchargePointLoad {
  int count = 0;
  std::vector<double> omega, b, vk;  // kN/m2, m, kN/m
  double gamma_q = 1.0;
  std::vector<double> vd, x, vd_x;
  double kh = 0.0, gamma_pf = 1.0, khd = 0.0;  // level-1 earthquake only
  std::vector<double> hd, y, hd_y;
  double sum_vd = 0.0, sum_vd_x = 0.0, sum_hd = 0.0, sum_hd_y = 0.0;
};

struct SurchargeCase {
  std::array<std::array<SurchargePointLoad, kCheckPoints>, kSurchargeGroups> points{};
  int any_load = 0;
  std::array<int, kCheckPoints> point_has_load{};
  std::array<int, kSurchargeGroups> factor_differs{};     // |γq - 1| >= 0.0001
  std::array<int, kSurchargeGroups> kh_factor_differs{};  // |γPF - 1| >= 0.0001
};

extern std::array<SurchargeCase, kCases> surcharge_cases;

// run_surcharge: the phase over every active case. Returns 0.
int run_surcharge();

// init_surcharge_points: the first check-point-count records of group g sized to the
// case's strips, all zero, γq and γPF 1.0.
void init_surcharge_points(int g, const EarthPressureCase& ep,
                           std::array<SurchargePointLoad, kCheckPoints>& row);

// surcharge_point_load: the strips of the case acting at check point k for group g of
// situation s, appended to rec with their design values and sums.
void surcharge_point_load(int s, int g, int k, const EarthPressureCase& ep,
                          SurchargePointLoad& rec);

// surcharge_factor_flags: factor_differs and kh_factor_differs of every active case,
// taken from the first check point's records.
void surcharge_factor_flags();

}  // namespace engine
