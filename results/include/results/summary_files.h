// The results summary without its window: the readers that fill the records, the
// user's side file VXMMTM.DAT, and the texts one record shows.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "results/display_records.h"
#include "results/summary_records.h"

namespace results {

inline constexpr const char* kSummaryTitle = "検討結果のまとめ";
inline constexpr const char* kSummaryUserFile = "VXMMTM.DAT";
inline constexpr const char* kResultsMissingMessage = "計算結果ファイル [VXMRES.DAT] が開けません!";
inline constexpr const char* kHskMissingMessage =
    "偏心傾斜荷重データファイル [VXMHSK.DAT] が開けません!";
inline constexpr const char* kErrorTitle = "Error";

// What a side-file reader found; message is the box's text when not Read.
enum class SummaryReadStatus { Read, Missing, Damaged };
struct SummaryRead {
  SummaryReadStatus status = SummaryReadStatus::Read;
  std::string message;
};

// The header values, the tabs' cases and every check-point and bearing field from the
// parsed VXMRES.DAT. CaseCount must be set; the records are initialised first.
void FillSummaryRecords(const DisplayResults& d, SummaryState& st);

// VXMHSK.DAT (required): the run's date and time, each row's eccentric inclined load and
// whether its resultant lies behind the heel.
// Missing or Damaged: the state untouched, ReadOk false.
SummaryRead ReadSummaryEccentricLoads(const std::filesystem::path& folder, SummaryState& st);
// VXMSBL.DAT (optional): the straight-line slip row of each listed case. Damaged: the
// file ignored whole, SlidingFileRead 0.
SummaryRead ReadSummarySliding(const std::filesystem::path& folder, SummaryState& st);
// VXMMTM.DAT (optional): the slip factors and the captions by block position; the
// straight-line pair skipped when VXMSBL.DAT was read. Damaged: ignored whole.
SummaryRead ReadSummaryUserValues(const std::filesystem::path& folder, SummaryState& st);
// VXMMTM.DAT written whole or not at all; false with the box's text in *message.
bool WriteSummaryUserValues(const std::filesystem::path& folder, const SummaryState& st,
                            std::string* message = nullptr);
// Whether VXMMTM.DAT holds something the user typed: a slip factor or a caption that the
// window would show otherwise than it does without the file. A file written by 帳票作成
// with nothing typed holds the window's own values only; false too when the window could
// not show the file (no readable results, a damaged file).
bool SummaryUserValuesTyped(const std::filesystem::path& folder);
// Records with nothing with the surcharge on the wall lose their column 1.
void MarkSummaryEmptyCases(SummaryState& st);

// ">" or "<" when a and b differ by at least 0.0001, else "=".
std::string GetCompareSign(double a, double b);
// "+" for v >= 0, else nothing.
std::string GetSignPrefix(double v);
// A slip box's text once it loses the focus: its number in 0..99.999 with three
// decimals, "0.000" otherwise.
std::string CheckSlipValue(const std::string& text);
// Three decimals, as every number of the window.
std::string SummaryNumber(double v);

// The texts of one check: value, sign and limit ("" everywhere for an empty cell).
struct CheckTexts {
  std::string value, sign, limit;
  friend bool operator==(const CheckTexts&, const CheckTexts&) = default;
};

// One check-point row of the sliding, overturning and eccentricity areas; the limit
// choices are the model's per design situation (1: B/3).
struct PointRowTexts {
  std::string label;
  std::array<CheckTexts, 2> slide, turn, ecc;
};
struct LimitChoices {
  std::array<int16_t, 5> ecc{};   // EccentricityLimitChoice: B/6 or B/3
  std::array<int16_t, 5> dist{};  // ActionPointLimitChoice: B/2 or B/3
};
std::string SummaryPointLabel(const SummaryState& st, int j, double level);
PointRowTexts SummaryPointRow(const SummaryState& st, const SummaryCaseRecord& r, int j,
                              const LimitChoices& lim);
// A sliding or port overturning check by its verdict code: the value with ">" (0) or
// "<" (1, negative), the other way under H30; a check failed by its resistance (H30 codes
// 4 and 5) the value ("----" for 4), a blank sign and ResistanceOutText in place of the
// limit; "----" and a blank sign otherwise.
CheckTexts VerdictTexts(int code, double value, double limit, int method);
// "OUT(Rd=0)" (code 4) or "OUT(Rd<0)" (5): the verdict and its reason where the summary
// has no relation to print (model/verdict_codes.h, display_records.h brings it in).
using model::ResistanceOutText;

// One bearing row and column as the window shows it.
struct BearingCellTexts {
  std::string p1, p2, width, qa, sign;
  bool single = false;          // the qg form: P1 alone, lower
  bool allowable_shown = true;  // the "qa =" group
  bool behind_heel = false;     // kBehindHeelMark beside the verdict
};
// A not computed reaction of column k ("----" for its values and for the ground rows'
// qa, a blank sign) by the results window's rule (`ReactionComputed` of the wall base's P1).
BearingCellTexts SummaryBearingCell(const SummaryCaseRecord& r, int i, int k);
bool SummaryReactionComputed(const SummaryCaseRecord& r, int k);
// Column k's reaction was formed with its resultant behind the heel: every verdict resting
// on it (the bearing rows, the eccentric inclined load) carries kBehindHeelMark, and the
// case kBehindHeelNote.
bool SummaryReactionBehindHeel(const SummaryCaseRecord& r, int k);
// Whether a shown column of the record is so: its kBehindHeelNote is shown.
bool SummaryBehindHeelNoted(const SummaryCaseRecord& r);

}  // namespace results
