// round_unit: the rounding rules' stated examples, under rule A and rule B, with and
// without the MARUME.DAT widening.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_control/rounding.h"

namespace {

using engine::round_unit_with;

struct Case {
  double value, unit;
  int rule, rounding_rule, widen;
  double expected;
};

TEST(RoundUnit, StatedExamples) {
  const Case cases[] = {
      {2.345, 0.01, 0, 0, 0, 2.34},  // rule A: the half goes to the even 234
      {2.345, 0.01, 0, 1, 0, 2.35},  // rule B
      {2.355, 0.01, 0, 0, 0, 2.36},  // 235 is odd: up under rule A too
      {2.355, 0.01, 0, 1, 0, 2.36},
      {-2.345, 0.01, 0, 0, 0, -2.34},
      {-2.345, 0.01, 0, 1, 0, -2.35},
      {12.5, 1, 0, 0, 0, 12},
      {12.5, 1, 0, 1, 0, 13},
      {13.5, 1, 0, 0, 0, 14},
      {13.5, 1, 0, 1, 0, 14},
      {100.05, 0.1, 0, 0, 0, 100.0},  // a hair below the half: inside the half window
      {100.05, 0.1, 0, 1, 0, 100.1},  // the epsilon lifts it over the half
      {1.23456, 0.001, 0, 1, 0, 1.235},
      {1.23456, 0.001, 0, 1, 1, 1.23},  // widened to 0.01
      {2.3495, 0.01, 1, 0, 0, 2.34},
      {2.349995, 0.01, 1, 0, 0, 2.35},  // within 0.001 of the unit below 2.35
      {-2.349, 0.01, 1, 0, 0, -2.34},
      {2.3402, 0.01, 2, 0, 0, 2.35},
      {2.340005, 0.01, 2, 0, 0, 2.34},  // within 0.001 of the unit above 2.34
      {-2.3402, 0.01, 2, 0, 0, -2.35},
      {0.0, 0.01, 0, 0, 0, 0.0},
      {0.0, 0.01, 0, 1, 0, 0.0},
      {0.0, 0.01, 1, 0, 0, 0.0},
      {0.0, 0.01, 2, 0, 0, 0.0},
      // the widening tolerance is 0.0001 around 0.001
      {1.23456, 0.0015, 0, 1, 1, 1.2345},  // 823.04 units of 0.0015: not widened
      {1.23456, 0.0005, 0, 1, 1, 1.2345},  // 2469.12 units: not widened
      {1.23456, 0.00095, 0, 1, 1, 1.23},
      // rule A just outside the half window rounds half up
      {0.4998, 1, 0, 0, 0, 0.0},
      {0.5002, 1, 0, 0, 0, 1.0},
      {2.5, 1, 0, 0, 0, 2.0},  // inside the window: to even
  };
  for (const Case& c : cases) {
    double got = round_unit_with(c.value, c.unit, c.rule, c.rounding_rule, c.widen);
    EXPECT_DOUBLE_EQ(got, c.expected)
        << "value " << c.value << " unit " << c.unit << " rule " << c.rule << " rounding rule "
        << c.rounding_rule << " widen " << c.widen;
  }
}

TEST(RoundUnit, NegativeValuesRoundByMagnitude) {
  // Down never moves a negative value away from zero, up never toward it.
  EXPECT_DOUBLE_EQ(round_unit_with(-2.3499, 0.01, 1, 0, 0), -2.34);
  EXPECT_DOUBLE_EQ(round_unit_with(-2.3401, 0.01, 2, 0, 0), -2.35);
}

TEST(RoundUnit, QuotientBeyondTheRangeKeepsTheValue) {
  // 1.8E+307 / 0.1 overflows to infinity: no multiple of the unit can be formed, and the
  // value (already a multiple to double precision) is returned, under every rule.
  for (int rule : {engine::kRoundUser, engine::kRoundDown, engine::kRoundUp})
    for (int rounding_rule : {0, 1}) {
      EXPECT_EQ(round_unit_with(1.8E+307, 0.1, rule, rounding_rule, 0), 1.8E+307);
      EXPECT_EQ(round_unit_with(-1.8E+307, 0.1, rule, rounding_rule, 0), -1.8E+307);
    }
  EXPECT_TRUE(std::isnan(round_unit_with(std::nan(""), 0.1, engine::kRoundUser, 0, 0)));
}

TEST(RoundUnit, UnitThatIsNotPositiveKeepsTheValue) {
  EXPECT_DOUBLE_EQ(round_unit_with(1.2345, 0.0, 0, 0, 0), 1.2345);
}

}  // namespace
