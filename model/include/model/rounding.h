// Rounding of the main program: JIS Z8401 rule A or B by the data set's RoundingRule,
// directed modes and the two next-digit modes of particular reports; MarumeSetting 1
// widens the unit 0.001 to 0.01.
//
// Modes: 0 round half (rule by RoundingRule), 1 down, 2 up (both with a tolerance of
// 0.001 unit), 3 next-digit rule, 4 next-digit rule on the first digit only, 9 none.
// Any other mode gives 0.
#pragma once

#include <cstdint>

namespace model {

struct DesignModel;

// funRound: value rounded to a multiple of unit. rounding_rule and marume_setting are
// the model's RoundingRule and MarumeSetting. A unit of 0 with a mode other than 9
// gives 0.
double funRound(double value, double unit, int16_t mode, int16_t rounding_rule,
                int16_t marume_setting);
// The same with the model's RoundingRule and MarumeSetting.
double funRound(const DesignModel& m, double value, double unit, int16_t mode);

// funRoundDigits: funRound with unit 1 / 10^digits; MarumeSetting does not apply.
double funRoundDigits(double value, int16_t digits, int16_t mode, int16_t rounding_rule);
double funRoundDigits(const DesignModel& m, double value, int16_t digits, int16_t mode);

// funModReal: a - Int(a / b) * b, Int the floor (so funModReal(-1, 2) = 1).
double funModReal(double a, double b);

// funLog10: log10(a), 0 for a = 0.
double funLog10(double a);

}  // namespace model
