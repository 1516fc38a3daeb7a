// VXMHSK.DAT, the eccentric-inclined-load table: ZEKCAL writes it after every run, the two
// eccentric-load dialogs rewrite it with their results, the straight-line sliding check,
// the results summary and the trials read it. This is its one reader and writer.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace model {

inline constexpr const char* kHskTableFile = "VXMHSK.DAT";
// 16 calculation cases with at most two rows each.
inline constexpr int kHskMaxRows = 32;
// Items of one row line.
inline constexpr int kHskRowItems = 23;

// The table-wide values of line 2, written back unchanged.
struct HskTableHead {
  int16_t Method = 0;             // PartialFactorMethod of the run: 0, 1 (H19), 2 (H30)
  int16_t Second = 0;             // the engine writes 0
  std::array<int16_t, 3> Date{};  // year (two digits), month, day
  std::array<int16_t, 3> Time{};  // hour, minute, second
  std::string DataName;           // the processed data file

  friend bool operator==(const HskTableHead&, const HskTableHead&) = default;
};

// One row: a calculation case and surcharge state. The comment gives the item's place on
// the line (1-based); loads in kN/m, lengths in m.
struct HskRow {
  int16_t CaseNo = -1;     // 1: case 0-15 (tide level = case / 4, situation = case % 4)
  int16_t Surcharge = 0;   // 2: 0 without, 1 with the surcharge on the wall
  int16_t CaseRows = 0;    // 3: rows of the case (1 or 2)
  double V = 0;            // 4
  double H = 0;            // 5
  double B = 0;            // 6: base width
  double BPrime = 0;       // 7: b'
  double X = 0;            // 8: position of the resultant
  double E = 0;            // 9: eccentricity
  double P1 = 0;           // 10
  double P2 = 0;           // 11
  double AllowableF = 0;   // 12: 許容F (1.0 under the partial-factor methods)
  double BishopF = 0;      // 13: 結果F-Bishop, 0 = no result
  double N = 0;            // 14: bearing factor of the fishing-port check
  double FishingF = 0;     // 15: 結果F漁港, 0 = no result
  double Phi = 45;         // 16: φ of the fishing-port charts
  double I = 0;            // 17: load inclination H/V
  double Q = 0;            // 18: strip load for the slope-stability analysis
  double HDesign = 0;      // 19: H for the slope-stability analysis (design value under H19)
  double TwoBPrime = 0;    // 20: 2b'
  int16_t Reversed = 0;    // 21: the engine's shape flag: 1 when b' is measured from the heel
  double VMean = 0;        // 22: H19 only
  double HMean = 0;        // 23: H19 only

  friend bool operator==(const HskRow&, const HskRow&) = default;
};

// Whether the engine formed the row's strip load q on 2b' for the slope-stability
// analysis: without a reaction to spread or a loaded width it formed none and writes q and
// 2b' of 0 (its page says 「…載荷重を算定できません。」), so no F can be checked against it.
inline bool HskLoadFormed(const HskRow& r) { return r.TwoBPrime > 0.0001; }

// Whether a Bishop F (item 13) can be one: 0 (no result) up to what its field on the
// completed page holds, 6 places with 3 decimals.
inline constexpr double kHskBishopFMax = 99.999;
inline bool HskBishopFFits(double f) { return f >= 0 && f <= kHskBishopFMax; }

struct HskTable {
  HskTableHead Head;
  std::vector<HskRow> Rows;  // in the order of the file, at most kHskMaxRows

  friend bool operator==(const HskTable&, const HskTable&) = default;
};

enum class HskReadStatus { Ok, Missing, Damaged };

struct HskReadResult {
  HskReadStatus Status = HskReadStatus::Ok;
  int Line = 0;  // Damaged: the 1-based line that cannot be read
};

// ReadHskTable: reads the engine's form and the dialogs' rewrite alike (line 1 skipped
// whole, items free-format with blanks around numbers ignored). A line 2 without the eight
// integers and the quoted name, a row line of other than 23 number items, a case outside
// 0-15, a surcharge flag other than 0/1 or a row beyond the 32nd is Damaged with that line;
// a file that cannot be opened is Missing. The table is filled only on Ok.
HskReadResult ReadHskTable(const std::filesystem::path& file, HskTable& table);

// The texts shown for a failed read: the missing file (its box has no title) and a damaged
// line (title kHskTitle).
inline constexpr const char* kHskTitle = "偏心傾斜荷重";
std::string HskMissingMessage();
std::string HskDamagedMessage(int line);

// SaveHskTable: overwrites the file atomically with the rewrite form: the twenty quoted
// header names, line 2 as read, one line of 23 items per row (general number form, items
// 1-3 and 21 as integers). False, with the reason in *error when given, when it cannot be
// written; the old file then stays as it was.
bool SaveHskTable(const std::filesystem::path& file, const HskTable& table,
                  std::string* error = nullptr);

}  // namespace model
