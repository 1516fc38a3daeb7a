// Floating check of a caisson whose centre of gravity is off its centre of buoyancy by
// construction (unequal rooms, a one-sided footing, an off-centre load): ballast in the
// light-side room column raised until Gx lies over Cx, then stabiliser 1 in all rooms
// raised until GM > 0.05 d, with a guard on the draught; one section on the page.
#pragma once

#include "checks_floating/parts.h"
#include "checks_floating/symmetric.h"
#include "platform/textfile.h"

namespace floating {

inline constexpr const char* kFixedFailed = "指定層厚で計算できませんでした。設定を見直して下さい。";
inline constexpr const char* kFixedHint =
    "バラスト材厚さ・安定材１厚さ（0 とすると自動計算）または Gx，Cx 許容幅を変えて下さい。";

// The search's evaluations at most (i = 0 to 10 000).
inline constexpr int kEccentricEvaluations = 10001;

// CalcFloatingEccentric: runs the search on fc (given thicknesses, inputs 0 or 2 not 0:
// one evaluation), fills outputs from the last complete evaluation and writes its section
// to the page. Status 2; without success the message kFixedFailed (with the conditions
// not met and kFixedHint) or kSearchFailed (with the conditions not met). A refused
// caisson (CheckFloatingCaisson), a displaced volume of 0.0001 or less, or a last
// evaluation whose caisson does not float (NotFloating): status -1 with its message and
// nothing written. The draught and GM are not rounded.
FloatingRun CalcFloatingEccentric(const model::DesignModel& m, FloatingCase& fc, int slot,
                                  plat::TextWriter& page, const FloatingInputs& inputs,
                                  const FloatingInputNames& names, FloatingOutputs& outputs,
                                  int16_t matOption, int16_t seaWater);

}  // namespace floating
