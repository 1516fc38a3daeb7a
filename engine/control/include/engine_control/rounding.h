// round_unit: the one rounding of every stored result and printed value of the engine.
#pragma once

namespace engine {

// Rule codes of round_unit.
inline constexpr int kRoundUser = 0;  // the user's JIS Z 8401 rule (A or B)
inline constexpr int kRoundDown = 1;  // magnitude down, within 0.001 of a unit
inline constexpr int kRoundUp = 2;    // magnitude up, within 0.001 of a unit

// round_unit: value rounded to a multiple of unit by rule (kRoundUser, kRoundDown or
// kRoundUp), symmetric about zero. Rule 0 follows rounding_rule of the condition file
// (0 rule A: a half to the even multiple; other values rule B: a half up); with
// marume_widen of MARUME.DAT set, a unit of 0.001 becomes 0.01. A value of 0 gives 0;
// a unit that is not positive returns the value unchanged. Never fails.
double round_unit(double value, double unit, int rule);

// A friction coefficient to the digits it is printed with (the condition file's friction
// digits: 2 gives 0.01, any other 0.001) by the user's rule: the μ each check forms its
// resistance with is the one its page prints.
double round_friction(double mu);

// The same with the rule and the widening given, for callers that must not see the
// run's settings (and for tests).
double round_unit_with(double value, double unit, int rule, int rounding_rule, int marume_widen);

}  // namespace engine
