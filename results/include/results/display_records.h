// The results window's records of VXMRES.DAT and their reader: per calculated case the
// sliding, overturning, pull-out, eccentricity, wall-bottom reaction and bearing results.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/verdict_codes.h"

namespace results {

inline constexpr int kMaxPoints = 15;
inline constexpr int kMaxSections = 5;
inline constexpr int kCaseCount = 16;    // cases read from VXMRES.DAT
inline constexpr int kCaseSlots = 17;    // slot 16 belongs to the tsunami tab

struct ResultHeader {
  int16_t PointCount = 0;
  int16_t SectionCount = 0;
  int16_t StandardCode = 0;       // 0 port, 1 fishing port, 2 road/river
  // [0] TwoRowBearing, [1] TwoRowStability, [2] unused.
  std::array<int16_t, 3> TwoRow{};
  int16_t DesignMethod = 0;       // 0 safety factors, 1 H19, 2 H30
  int16_t EccentricityCheck = 0;
  int16_t OverturningByD = 0;
  double RockGroundFlag = 0.0;
  std::string DataTitle;          // the data set's title (header item 9)
  int16_t TwoRowBearing() const { return TwoRow[0]; }
  int16_t TwoRowStability() const { return TwoRow[1]; }
};

struct DisplayCase {
  double TideLevel = 0;
  std::string TideName;
  double ResidualWaterLevel = 0;
  int16_t Present = 0;
  int16_t InfillPresent = 0;
  int16_t AnchorPresent = 0;
  int16_t UncomputablePresent = 0;
};

// Line j = 2 x method group + variant (groups: safety factors, H19, H30).
struct PointResult {
  double X = 0, Y = 0;
  std::array<double, 6> Sliding{}, SlidingLimit{};
  std::array<int16_t, 6> SlidingMark{};
  std::array<double, 6> Overturning{}, OverturningLimit{};
  std::array<int16_t, 6> OverturningMark{};
  int16_t VariantCount = 0;
  int16_t InfillFlag = 0;          // the switch of the last column read
  std::array<int16_t, 2> InfillFlags{};  // the switch of each column
  std::array<double, 6> PullOut{}, PullOutLimit{};
  std::array<double, 6> SlidingBeforeAnchor{}, SlidingLimitBeforeAnchor{};
  std::array<double, 6> OverturningBeforeAnchor{}, OverturningLimitBeforeAnchor{};
  int16_t AnchorFlag = 0;
  std::array<double, 2> Eccentricity{}, EccentricityLimitValue{};
  std::array<int16_t, 2> EccentricityLimitSwitch{};
  std::array<double, 2> EccentricityMark{};
};

struct WallBaseReaction {
  std::array<double, 2> Level{}, P1{}, P2{}, Width{}, AllowableToePressure{};
  int16_t VariantCount = 0;
};

struct GroundGroup {
  double Level = 0, Allowable = 0, P1 = 0, P2 = 0, Width = 0;
};

struct BearingSection {
  int16_t SectionType = 0;  // 0 sandy ... 4 SCP-improved, 5 rock
  GroundGroup Sandy, Clayey, Improved, Rock;
  int16_t SectionCode = 0;
};

// Judgement codes of sliding and overturning (model/verdict_codes.h says what each means).
enum JudgementCode : int16_t {
  kOk = 0,
  kOut = 1,
  kNearZero = 2,
  kNegative = 3,
  kOutNoResistance = 4,
  kOutNegativeResistance = 5
};

// Whether the engine formed the wall-bottom reaction of a variant, and an infill pull-out
// value (model/verdict_codes.h).
using model::PullOutFormed;
using model::ReactionComputed;

// Whether the resultant of a variant's wall-bottom reaction lies behind the heel, and the
// mark beside a verdict resting on it (model/verdict_codes.h).
using model::kBehindHeelMark;
using model::ResultantBehindHeel;
// The note that says what the mark means.
inline constexpr const char* kBehindHeelNote =
    "※ 偏心位置が底面幅より後：反力は等分布、値を確認して下さい。";

struct DisplayResults {
  ResultHeader Header;
  std::array<DisplayCase, kCaseSlots> Cases{};
  std::array<std::array<PointResult, kMaxPoints>, kCaseSlots> Points{};
  std::array<WallBaseReaction, kCaseSlots> Reactions{};
  std::array<std::array<std::array<BearingSection, 2>, kMaxSections>, kCaseSlots> Sections{};
};

// What a reader found: the file read, no file, or a damaged file (nothing of it kept).
enum class ReadStatus { Read = 0, Missing = 1, Damaged = 2 };

struct ReadOutcome {
  ReadStatus status = ReadStatus::Missing;
  std::filesystem::path path;
  int line = 0;          // line of the damage
  std::string detail;    // what was wrong, for the log
};

// Reads <folder>/VXMRES.DAT into `out`. Missing: `out` untouched. Damaged: `out` reset
// to its empty state, as if nothing had been read.
ReadOutcome ReadDisplayResults(const std::filesystem::path& folder, DisplayResults& out);

// The box text of a damaged result file.
std::string DamagedFileMessage(const ReadOutcome& outcome);

}  // namespace results
