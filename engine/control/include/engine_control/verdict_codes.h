// The judgement codes of the engine's checks (sliding, overturning, the passive-resistance
// factors) and what each tells a reader: every page, list, CSV and result file of ZEKCAL
// asks these, never the numbers. The codes are those of VXMRES.DAT, whose readers in the
// main program have their own copy of the same rules (model/verdict_codes.h); a test holds
// the two together.
#pragma once

#include <string>

#include "platform/cp932.h"

namespace engine {

inline constexpr int kJudgeOk = 0;
inline constexpr int kJudgeOut = 1;
inline constexpr int kJudgeNoAction = 2;            // |action| below its threshold
inline constexpr int kJudgeNegativeAction = 3;      // an action below zero
inline constexpr int kJudgeNoResistance = 4;        // H30 only: a resistance of zero
inline constexpr int kJudgeNegativeResistance = 5;  // H30 only: a resistance below zero

// The check was not made: its action is zero or less, so it formed no ratio, and its 0
// would read as a failure (or, under H30, as met). Its cells are "----" with the reason.
inline bool judge_not_made(int code) {
  return code == kJudgeNoAction || code == kJudgeNegativeAction;
}
// The H30 check fails for its resistance (zero or below), whatever its ratio says.
inline bool judge_fails_by_resistance(int code) {
  return code == kJudgeNoResistance || code == kJudgeNegativeResistance;
}
// A ratio was formed: code 5 forms its (negative) ratio, code 4 none (left 0).
inline bool judge_ratio_formed(int code) {
  return code == kJudgeOk || code == kJudgeOut || code == kJudgeNegativeResistance;
}
// Not satisfied: OUT, or under H30 a resistance of zero or below against an action.
inline bool judge_fails(int code) { return code == kJudgeOut || judge_fails_by_resistance(code); }

// The eccentricity check (e against its bound, or the road standard's d) judges kJudgeOk or
// kJudgeOut, or forms nothing: no resultant to place without a vertical force (nor, under
// H30, without an overturning moment). Its e, d and verdict are then "----".
inline constexpr int kEccentricityNotFormed = 2;

// A table cell of a value that may not have been formed: the value in its format ("%f"
// unless given), or "----" for one that was not, whose 0 would read as computed.
inline std::string formed_cell(bool formed, double v, const char* format = "%f") {
  return formed ? plat::CFormat(format, v) : std::string("----");
}

}  // namespace engine
