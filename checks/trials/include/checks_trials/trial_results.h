// TrialResultTable: the results of the last engine run of the dimension trial, per
// calculation case: sliding and overturning of every check point and slot, the wall-base
// bearing values and the eccentric-load rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace trials {

inline constexpr int kTrialCases = 16;
inline constexpr int kTrialResultPoints = 16;
inline constexpr int kTrialResultSlots = 6;  // 2m and 2m + 1 belong to method m

// Judge codes: 0 pass, 1 fail, 2 and 3 not computable, 4 and 5 fail.
struct TrialSlotResult {
  double Sliding = 0, SlidingLimit = 0;
  int16_t SlidingCode = 0;
  double Overturning = 0, OverturningLimit = 0;
  int16_t OverturningCode = 0;
};

// Row r (0 or 1) of the case's eccentric-load table.
struct TrialEccentricRow {
  double I = 0, Q = 0, H = 0, B2 = 0;  // i, q, H, 2b'
  int16_t Flag = 0;
};

struct TrialCaseResult {
  int16_t CaseNumber = -1;  // c with results, -1 without
  double TideLevel = 0, ResidualWaterLevel = 0;
  std::string TideName;
  int16_t VariantCount = 0;  // the last check point's
  std::array<std::array<TrialSlotResult, kTrialResultSlots>, kTrialResultPoints> Points{};
  // The first value of the bearing quantities p1, p2 and b.
  double P1 = 0, P2 = 0, B = 0;
  std::array<TrialEccentricRow, 2> Eccentric{};
};

struct TrialResultTable {
  int16_t PointCount = 0;   // n
  int16_t BearingRows = 0;  // b
  int16_t Standard = 0;     // design standard - 1: 0 port, 1 fishing port, 2 road and river
  int16_t Method = 0;       // m: 0 safety factors, 1 H19, 2 H30
  int16_t OverturningForm = 0;
  std::array<TrialCaseResult, kTrialCases> Cases{};
};

// What ReadTrialResults reports.
enum TrialReadStatus : int16_t { kTrialRead = 0, kTrialMissing = 1, kTrialDamaged = 2 };

}  // namespace trials
