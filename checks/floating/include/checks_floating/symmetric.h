// Floating check of a caisson that is symmetric across its width: stage 0 with body, mat
// and load alone, then, when GM does not exceed 0.05 d, stage 1 with two stabilising
// layers whose first is searched by the pitch (or taken as given), optionally as sea
// water with the free-surface deduction. Each stage appends its section to the page.
#pragma once

#include <string>

#include "checks_floating/parts.h"
#include "platform/textfile.h"

namespace floating {

// What a calculation run ends with: status 0 stable before filling, 1 filled (symmetric),
// 2 eccentric, -1 refused (nothing written); message: a text for the dialog to show (the
// refusal, or the search's "自動計算できませんでした。手動で計算して下さい。").
struct FloatingRun {
  int16_t status = 0;
  std::string message;
};

inline constexpr const char* kSearchFailed = "自動計算できませんでした。手動で計算して下さい。";
inline constexpr const char* kNoDisplacement = "排水容積が 0 以下のため浮遊時の計算ができません。";

// NotFloating: the refusal of an evaluation whose draught reaches the caisson's top (the
// freeboard H + mat - d is 0 or less): the caisson sinks, so no GM or judgement of it
// means anything. Empty when it floats.
std::string NotFloating(const FloatingResult& r, double height);
// The line that says why a fill did not satisfy the check: |Gx - Cx| beyond the allowance
// (when checked) and GM not above 0.05 d, each with its values.
std::string UnmetConditions(double gx, double cx, double tolerance, bool checkOffset,
                            const FloatingResult& r);

// CheckFloatingCaisson: the first reason the caisson in slot cannot be calculated, empty
// when it can: not a caisson, footing type outside 1-7, room counts outside 1-10, a room
// size, B, L, H or the unit weight of water not above 0, room widths less their haunches
// summing to 0, head-band openings not above 0, and where the calculation groups rooms
// (the symmetric fill layers; the free surfaces with sea water) more than 9 distinct
// sizes a direction or 21 room groups.
std::string CheckFloatingCaisson(const model::DesignModel& m, int slot, int16_t seaWater,
                                 bool symmetric);

// CalcFloatingSymmetric: runs the check of the caisson in slot on fc, writing outputsBefore
// always and outputsAfter when stage 1 ran. The stage-1 search stops unsuccessful when the
// next thickness would raise stabiliser 1 and 2 above H - ts, or after 10 000 steps
// (status 1, the last evaluated thickness on the page and in the outputs, kSearchFailed
// followed by the GM that was not reached). A refused caisson, a displaced volume of
// 0.0001 or less, or a stage whose caisson does not float (NotFloating): status -1 and
// its message, nothing written (the page of stage 0 is written only once stage 1 floats).
FloatingRun CalcFloatingSymmetric(const model::DesignModel& m, FloatingCase& fc, int slot,
                                  plat::TextWriter& page, const FloatingInputs& inputs,
                                  const FloatingInputNames& names, FloatingOutputs& outputsAfter,
                                  FloatingOutputs& outputsBefore, int16_t matOption,
                                  int16_t seaWater);

// The heel angle atan(|Gx - Cx| / GM): pi/2 at GM = 0, or 0 when Gx = Cx as well.
double HeelAngle(double gx, double cx, double gm);

}  // namespace floating
