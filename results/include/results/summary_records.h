// The results summary's records: per calculation case and ground section every check of
// the run as value and limit, the slip factors and the row captions the user types, and
// the window's variables. Filled from VXMRES.DAT, VXMHSK.DAT, VXMSBL.DAT and VXMMTM.DAT.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace results {

inline constexpr int kSummaryCaseSlots = 17;  // slot 16 stays empty
inline constexpr int kSummarySubSections = 6;
inline constexpr int kSummaryPoints = 15;
inline constexpr int kSummaryCases = 16;
inline constexpr int kSummaryRows = 3;      // bearing rows, slip rows
inline constexpr int kSummaryTabsB = 5;     // ground-section tabs
inline constexpr double kSlipValueMax = 99.999;
inline constexpr int kCaptionBytes = 14;    // bearing and eccentric-load captions
inline constexpr int kSlipCaptionBytes = 10;
inline constexpr int kSlipValueBytes = 6;

template <class T>
using PerPoint = std::array<std::array<T, 2>, kSummaryPoints>;
template <class T>
using PerRow = std::array<std::array<T, 2>, kSummaryRows>;

// One case and ground section; column k: 0 without, 1 with the surcharge on the wall.
struct SummaryCaseRecord {
  std::array<int16_t, 2> CaseNo{-1, -1};
  std::array<double, kSummaryPoints> PointX{}, PointY{};
  // Shown values: the set of the design method.
  PerPoint<double> SlideValue{}, SlideLimit{};
  PerPoint<int16_t> SlideVerdict{};
  PerPoint<double> OverturnValue{}, OverturnLimit{};
  PerPoint<int16_t> OverturnVerdict{};
  PerPoint<int16_t> PointColumnOn{};
  // Safety-factor and partial-factor sets (sub-section 0 only).
  PerPoint<double> SfSlideValue{}, SfSlideLimit{};
  PerPoint<int16_t> SfSlideVerdict{};
  PerPoint<double> SfOverturnValue{}, SfOverturnLimit{};
  PerPoint<int16_t> SfOverturnVerdict{};
  PerPoint<double> PfSlideValue{}, PfSlideLimit{};
  PerPoint<int16_t> PfSlideVerdict{};
  PerPoint<double> PfOverturnValue{}, PfOverturnLimit{};
  PerPoint<int16_t> PfOverturnVerdict{};
  PerPoint<int16_t> InfillOn{};
  PerPoint<double> InfillValue{}, InfillLimit{};
  PerPoint<double> EccValue{}, EccLimit{};
  PerPoint<int16_t> EccVerdict{};
  PerPoint<int16_t> EccLimitKind{};  // 1: B/3, otherwise B/6
  int16_t BearingRowCount = 0;
  std::array<double, kSummaryRows> BearingLevel{};
  PerRow<double> BearingP1{}, BearingP2{}, BearingQa{}, BearingWidth{};
  std::array<std::string, kSummaryRows> BearingCaption, BearingLevelText;
  std::array<int16_t, 2> EccLoadOn{};
  std::array<double, 2> EccLoadF{}, EccLoadFa{};
  std::string EccLoadCaption;
  PerRow<double> SlipFmin{}, SlipFa{};  // row 0 straight-line, 1 and 2 circular
  std::array<std::string, kSummaryRows> SlipCaption;
  std::array<int16_t, kSummaryRows> BearingColumnOn{};  // [2] unused
  int16_t BearingQgFlag = 0;
  // Column k's resultant behind the heel (ResultantBehindHeel of its VXMHSK.DAT row).
  std::array<int16_t, 2> BehindHeel{};
};

// The ten captions the user edits, in the order of the caption boxes TxtC(0) to (9) and of
// a VXMMTM.DAT block.
template <class Record>
auto SummaryCaptions(Record& r) {
  return std::array{&r.BearingCaption[0], &r.BearingLevelText[0], &r.BearingCaption[1],
                    &r.BearingLevelText[1], &r.BearingCaption[2], &r.BearingLevelText[2],
                    &r.EccLoadCaption,      &r.SlipCaption[0],    &r.SlipCaption[1],
                    &r.SlipCaption[2]};
}

using SummaryRecords =
    std::array<std::array<SummaryCaseRecord, kSummarySubSections>, kSummaryCaseSlots>;

// The window's variables and its records.
struct SummaryState {
  SummaryRecords Records{};
  int16_t PointCount = 0;
  int16_t SectionCount = 0;
  int16_t SubSectionCount = 1;
  int16_t StandardCode = 0;   // 0 port, 1 fishing port, 2 road/river
  std::string DataTitle;
  int16_t CurCase = 0, CurSection = 0;
  bool ReadOk = true;
  std::array<int16_t, 3> WallSurchargeSw{};
  int16_t DesignMethod = 0;   // 0 safety factors, 1 H19, 2 H30
  int16_t TurnCheckKind = 0;  // road/river: 0 by e, 1 by d
  int16_t EccTurnSw = 0;
  int16_t PointNotation = 0;  // 0 letters, 1 "Sec." numbers
  std::string PointPrefix = "Sec.";
  int16_t CaseCount = kSummaryCases;
  int16_t SlidingFileRead = 0;
  std::array<int16_t, 3> CalcDate{}, CalcTime{};
  int16_t ReportDecimals = 3;

  SummaryCaseRecord& At(int c, int s) { return Records[c][s]; }
  const SummaryCaseRecord& At(int c, int s) const { return Records[c][s]; }
};

}  // namespace results
