#include "engine_control/rounding.h"

#include <cmath>
#include <cstdlib>

#include "engine_control/settings.h"
#include "engine_control/tables.h"

namespace engine {

namespace {

// 1 / 10^(14 - k), formed by the same expression once per k: every rounding of a run asks
// for a few magnitudes only.
double lift_epsilon(int k) {
  constexpr int kLow = -330, kHigh = 310;  // log10 of every finite positive double
  if (k < kLow || k > kHigh) return 1.0 / std::pow(10.0, 14 - k);
  static double table[kHigh - kLow + 1];
  static bool known[kHigh - kLow + 1];
  const int i = k - kLow;
  if (!known[i]) {
    table[i] = 1.0 / std::pow(10.0, 14 - k);
    known[i] = true;
  }
  return table[i];
}

}  // namespace

double round_unit_with(double value, double unit, int rule, int rounding_rule, int marume_widen) {
  if (marume_widen == 1 && std::fabs(unit - 0.001) < 0.0001) unit = 0.01;
  if (!(unit > 0.0)) return value;

  double q = value / unit;
  // A quotient beyond the double range (or a value that is no number) has no multiple to
  // round to: the value is its own nearest one.
  if (!std::isfinite(q)) return value;
  double sign = 1.0;
  if (q < 0) {
    sign = -1.0;
    q = -q;
  }
  double result = 0.0;
  if (rule == kRoundDown) {
    result = std::floor(q + 0.001);
  } else if (rule == kRoundUp) {
    result = std::floor(q - 0.001) + 1.0;
  } else {
    // A quotient a few units in the last place below a half is lifted over it by an
    // epsilon 14 digits below the quotient's magnitude.
    double eps = 0.0;
    if (q > 0.0) {
      int k = static_cast<int>(std::log10(q));  // truncated toward zero
      eps = lift_epsilon(k);
    }
    if (rounding_rule == 0) {
      double r = std::floor(q + eps);
      double d = q - r;
      if (d > 0.4999 && d < 0.5001)
        result = std::fmod(r, 2.0) == 0.0 ? r : r + 1.0;
      else
        result = std::floor(q + 0.5 + eps);
    } else {
      result = std::floor(q + 0.5 + eps);
    }
  }
  return result * sign * unit;
}

double round_unit(double value, double unit, int rule) {
  return round_unit_with(value, unit, rule, eng.cond.rounding_rule, engine_settings.marume_widen);
}

double round_friction(double mu) {
  return round_unit(mu, eng.cond.friction_digits == 2 ? 0.01 : 0.001, kRoundUser);
}

}  // namespace engine
