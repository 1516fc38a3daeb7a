// The rules of the floating-stability dialog FrmFU, without the window: which caissons it
// lists and which go to the eccentric calculation, the checks and reading of its twenty
// input boxes, the page's name and head, and the texts and colours of a result row.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "checks_floating/parts.h"
#include "checks_floating/side_files.h"

namespace floating {

inline constexpr int kInputBoxes = 20;
using FloatingBoxTexts = std::array<std::string, kInputBoxes>;

// The caption of input box i (Txt_Inp(i)).
const char* FloatingBoxLabel(int box);
// True for the four name boxes (2, 5, 12, 16).
bool IsNameBox(int box);

// The block slots holding a caisson, in slot order.
std::vector<int16_t> ListCaissons(const model::DesignModel& m);
// MarkAsymmetricCaissons: a room width across differs from its mirror by more than
// 0.0001, or the footing lies on one side only (types 3, 4, 6, 7).
bool IsAsymmetricCaisson(const model::DesignModel& m, int slot);
// A load above 0.0001 kN whose X lies more than 0.0001 off the centre line (B/2, plus the
// footing length for footing types below 5).
bool LoadIsOffCentre(const model::DesignModel& m, int slot, const FloatingInputs& in);

// The caisson's sizes that bound the boxes: the letter of its block, the room height
// H - ts (what a fill can fill), its width B and its height H.
struct FloatingLimits {
  char letter = 'A';
  double roomHeight = 0, width = 0, height = 0;
};
FloatingLimits FloatingLimitsOf(const model::DesignModel& m, int slot);

// The first box whose text cannot be used: a number box that is no number (empty counts
// 0), negative (the load's X and Y may be) or beyond its range (a thickness or the pitch
// above the room height, the Gx/Cx allowance above B, the mat and the two allowances
// above H, a unit weight above 100 kN/m3, the mound depth above 100 m, the load above
// 100000 kN or its X, Y beyond 1000 m), a name without a CP932 form; then the three fill
// thicknesses (stabiliser 2 not with sea water) together above the room height (box 0).
struct BoxProblem {
  int box = 0;
  std::string message;
};
std::optional<BoxProblem> CheckFloatingBoxes(const FloatingBoxTexts& texts,
                                             const FloatingLimits& limits, int16_t seaWater);

// The inputs as the boxes give them (each by its leading number); with sea water the
// stabiliser-2 thickness and unit weight are 0.
FloatingSideInputs ReadFloatingBoxes(const FloatingBoxTexts& texts, int16_t matOption,
                                     int16_t seaWater);
// The box texts of stored inputs: "0.000", box 6 "0.0000", the names as they are.
FloatingBoxTexts FloatingBoxTextsOf(const FloatingSideInputs& in);
// A box on losing the focus: "#0.0000" for box 6, "#0.000" for the others (names too);
// a text that is not one number ("12abc", "1.5.2") stays as typed, for 計算 to refuse.
std::string ReformatFloatingBox(int box, const std::string& text);

// The dialog's note on where the fills of the last run went, as the page says it: the
// ballast room of an eccentric run ("A室", or a half room), or that a symmetric caisson
// takes no ballast; the stabilisers always fill every room.
std::string FloatingFillNote(const FloatingCase& fc, bool eccentric);

// <NN>FYJ<kk>.PDT: NN the page-number entry 22, kk the caisson's place in the list.
std::string FloatingPageName(const model::DesignModel& m, int listIndex);
// The page's two head lines: the title and "  yy  mm  dd  hh  mm  ss" with eight blanks.
std::array<std::string, 2> FloatingPageHead(int year, int month, int day, int hour, int minute,
                                            int second);

// One row of the result frame: the twelve texts, the three judgements with their
// palette colours, and the colours of Gx and Cx (-1: left as they are).
struct FloatingResultRow {
  std::array<std::string, 12> values;
  std::array<std::string, 3> verdicts;
  std::array<int, 3> verdictColours{};
  int gxCxColour = -1;
};
// ShowFloatingResults: GM OK at value 0 >= value 1; freeboard OK at value 10 >= input 10;
// the margin judged only when inputs 11 and 12 exceed 0.0001 (else "----"); with the
// Gx/Cx colouring red when |Gx - Cx| >= input 4, else blue.
FloatingResultRow FloatingResultRowOf(const FloatingOutputs& values, const FloatingInputs& in,
                                      bool colourGxCx);

}  // namespace floating
