// funRound and its helpers.
#include "model/rounding.h"

#include <cmath>

#include "model/design_model.h"
#include "platform/vb.h"

namespace model {
namespace {

double Floor(double x) { return std::floor(x); }

// The integer n of funRound for a non-negative magnitude a (value / unit).
double RoundMagnitude(double a, int16_t mode, int16_t rounding_rule) {
  switch (mode) {
    case 0: {
      if (rounding_rule == 0) {
        double fix = vb::Fix(a);
        double f = a - fix;
        if (f > 0.4999 && f < 0.5001) {
          bool odd = std::fabs(fix - 2 * vb::Fix(fix / 2)) >= 0.0001;
          return odd ? fix + 1 : fix;
        }
      }
      // The epsilon, 14 decades below the magnitude, lifts values such as 1234.4999999999998
      // (1.2345 / 0.001 in binary) over the half.
      double eps = std::pow(10.0, Floor(funLog10(a)) - 14);
      return vb::Fix(a + 0.5 + eps);
    }
    case 1:
      return Floor(a + 0.001);
    case 2:
      return Floor(a - 0.001) + 1;
    case 3:
    case 4: {
      double n = Floor(a + 0.001);
      double tenths = a * 10 + 0.001;
      double d = Floor(tenths);
      if (mode == 3) {
        // Digits below the first decimal remain when the remainder exceeds the 0.001
        // offset. The remainder carries the binary error of a × 10 (2.5 gives
        // 0.0010000000000012, not 0.001), so the offset is compared with a margin of
        // 1E-9 relative to the tenths: far above that noise, far below any digit a
        // report shows.
        double margin = 1e-9 * std::fmax(1.0, tenths);
        if (funModReal(tenths, 1) > 0.001 + margin) return Floor(a + 0.501);
      }
      double t = funModReal(d, 10);
      if (t == 5) return funModReal(n, 2) != 0 ? n + 1 : n;
      return t > 5 ? n + 1 : n;
    }
    default:
      return 0;
  }
}

double RoundCore(double value, double unit, int16_t mode, int16_t rounding_rule) {
  if (unit == 0) return 0;  // no caller divides by a zero unit except with mode 9
  double a = value / unit;
  double sign = 1;
  if (a < 0) {
    a = -a;
    sign = -1;
  }
  double n = RoundMagnitude(a, mode, rounding_rule);
  double r = n * sign * unit;
  return r == 0 ? 0.0 : r;  // no negative zero
}

}  // namespace

double funRound(double value, double unit, int16_t mode, int16_t rounding_rule,
                int16_t marume_setting) {
  if (mode == 9) return value;
  if (marume_setting == 1 && std::fabs(unit - 0.001) < 0.0001) unit = 0.01;
  return RoundCore(value, unit, mode, rounding_rule);
}

double funRound(const DesignModel& m, double value, double unit, int16_t mode) {
  return funRound(value, unit, mode, m.RoundingRule, m.MarumeSetting);
}

double funRoundDigits(double value, int16_t digits, int16_t mode, int16_t rounding_rule) {
  if (mode == 9) return value;
  double unit = 1.0 / std::pow(10.0, digits);
  return RoundCore(value, unit, mode, rounding_rule);
}

double funRoundDigits(const DesignModel& m, double value, int16_t digits, int16_t mode) {
  return funRoundDigits(value, digits, mode, m.RoundingRule);
}

double funModReal(double a, double b) { return a - Floor(a / b) * b; }

double funLog10(double a) { return a == 0 ? 0.0 : std::log10(a); }

}  // namespace model
