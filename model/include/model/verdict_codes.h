// The sliding and overturning verdict codes of ZEKCAL's result file VXMRES.DAT and what
// each tells the programs that show them: the results window, the results summary (its
// window, page and table), the dimension trial and the completed eccentric-load page.
// ZEKCAL, which writes them, has its own copy of the rules (engine_control/verdict_codes.h).
#pragma once

namespace model {

inline constexpr int kVerdictOk = 0;
inline constexpr int kVerdictOut = 1;
inline constexpr int kVerdictNoAction = 2;            // no acting force
inline constexpr int kVerdictNegativeAction = 3;      // an action below zero
inline constexpr int kVerdictNoResistance = 4;        // H30: a resistance of zero, no ratio formed
inline constexpr int kVerdictNegativeResistance = 5;  // H30: a resistance below zero

// Not satisfied, or under H30 a resistance of zero or below against an action.
inline bool VerdictFails(int code) {
  return code == kVerdictOut || code == kVerdictNoResistance || code == kVerdictNegativeResistance;
}
// A check that fails for its resistance, whatever its ratio says.
inline bool VerdictFailsByResistance(int code) {
  return code == kVerdictNoResistance || code == kVerdictNegativeResistance;
}
// The file's value is a factor or ratio that was formed (not for no action, a negative
// action or no resistance).
inline bool VerdictValueFormed(int code) {
  return code == kVerdictOk || code == kVerdictOut || code == kVerdictNegativeResistance;
}
// Not computable for want of an action: the results window's "---" note says so.
inline bool VerdictNoAction(int code) {
  return code == kVerdictNoAction || code == kVerdictNegativeAction;
}
// Whether the engine formed the wall-bottom reaction of a variant, from its P1: it forms
// none (and so checks no ground section) when the resultant falls outside the base or the
// reaction comes out negative, and then writes a P1 of zero or below, where a formed
// reaction's P1 is at least 0.001. VXMRES.DAT has no field of its own for it.
inline bool ReactionComputed(double p1) { return p1 > 0.0001; }
// Whether the engine formed an infill pull-out value (safety factor, H19 or H30 ratio):
// without a pull-out action it writes 0, no result. An H30 ratio is rounded up from
// m・Sd/Rd (999.999 without resistance), so any action gives 0.001 or more; a safety factor
// or H19 ratio may come out below zero, an OUT. VXMRES.DAT has no field of its own for it.
inline bool PullOutFormed(double value, bool h30) {
  return h30 ? value > 0.0001 : value > 0.0001 || value < -0.0001;
}
// Whether the resultant of a variant's wall-bottom reaction lies behind the heel, its
// x = B/2 - e beyond the base width B, from the reaction's B and signed e of VXMHSK.DAT
// (VXMRES.DAT has no B, and its e is the overturning check's). The engine then takes the
// reaction as uniform and warns only in its closing box. Both values are written to 0.001,
// so x comes within half a unit: at the heel of an odd-digit B it may read 0.0005 behind,
// and is marked.
inline bool ResultantBehindHeel(double B, double e) { return B / 2 - e - B > 0.0001; }
// The mark beside a verdict resting on such a reaction.
inline constexpr const char* kBehindHeelMark = "※";
// "OUT(Rd=0)" (code 4) or "OUT(Rd<0)" (5): the verdict and its reason where a list has no
// relation to the limit to print.
inline const char* ResistanceOutText(int code) {
  return code == kVerdictNoResistance ? "OUT(Rd=0)" : "OUT(Rd<0)";
}

}  // namespace model
