// Straight-line sliding of the wall and the sea-side rubble mound along a plane from the
// wall base to the toe of the mound slope: the records of the check (inputs, the load
// rows of the engine's eccentric-load table, the results per row) and the calculation.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/design_model.h"

namespace sliding {

inline constexpr int kSlidingRows = 32;
// Degrees and radians are converted with this value of pi, as the printed angles are.
inline constexpr double kPi = 3.14159265358979;

// The dialog's inputs (lengths and levels in m, unit weights in kN/m3, angles in
// degrees). The land-side values only enter the input check, the file and the export.
struct SlidingInputs {
  double WallBase = 0;
  double LandTop = 0, LandBottom = 0, LandShoulder = 0, LandSlope = 0;
  double Phi = 0;                     // φ of the rubble
  double GammaSat = 0, GammaSub = 0;  // rubble γ (saturated), γ' (submerged)
  double Kh = 0;                      // design seismic coefficient
  double SeaTop = 0, SeaBottom = 0;
  double SeaShoulder = 0;          // b1
  double SeaSlope = 0;             // n of 1:n
  int16_t StartPoint = 0;          // 0 end of B, 1 end of b'
  std::array<double, 4> Factor{};  // per situation: Fa, H19 γ on the action, H30 m
  std::array<double, 4> GammaR{};  // H30 only
  std::array<double, 4> GammaS{};  // H30 only
  double LandBlockB = 0, LandBlockH = 0;
  double SeaBlockB = 0, SeaBlockH = 0;  // Bf, Hf
  double BlockGammaSat = 0, BlockGammaSub = 0;
};

// One row of the eccentric-load table: a case without (Surcharge 0) or with (1) the
// surcharge on the wall. Loads in kN/m, widths in m.
struct SlidingCase {
  int16_t CaseNo = 0;  // tide level * 4 + situation
  int16_t Surcharge = 0;
  int16_t RowCount = 0;
  double V = 0, H = 0, B = 0, BPrime = 0;
};

struct SlidingResult {
  int16_t StepFlag = 0;  // 1 when h2 is not exactly 0
  double b1 = 0, b2 = 0, L1 = 0, L2 = 0, L3 = 0, h = 0, h2 = 0;
  double WallBase = 0, SeaTop = 0, SeaBottom = 0, SeaSlope = 0;
  double BlockWidth = 0, BlockHeight = 0;
  double AlphaRad = 0, AlphaDeg = 0;  // from the rounded degrees
  double MoundArea = 0;
  double V = 0, MoundWeight = 0, BlockWeight = 0;
  double H = 0, MoundInertia = 0, BlockInertia = 0;
  double SumW = 0, SumH = 0;
  double F = 0, Fa = 0;
  double FactorH19 = 0, ResistH19 = 0, ActionH19 = 0, RatioH19 = 0;
  double GammaR = 0, GammaS = 0, FactorM = 0, ResistH30 = 0, ActionH30 = 0, RatioH30 = 0;
};

// The second line of the eccentric-load table.
struct SlidingRunHeader {
  int16_t Method = 0;  // PartialFactorMethod of the run: 0 safety factor, 1 H19, 2 H30
  int16_t Reserved = 0;
  std::array<int16_t, 3> Date{};  // year (two digits), month, day
  std::array<int16_t, 3> Time{};  // hour, minute, second
  std::string FileName;
};

using SlidingCaseLabels = std::array<std::string, 16>;
using SlidingCases = std::array<SlidingCase, kSlidingRows>;
using SlidingResults = std::array<SlidingResult, kSlidingRows>;

// Everything the dialog holds while it is open; the report and the files read it.
struct SlidingRecords {
  SlidingInputs inputs;
  SlidingRunHeader header;
  SlidingCases rows{};
  int16_t count = 0;  // LoadRows: the rows in use
  SlidingResults results{};
  SlidingCaseLabels labels;
  // When this check was calculated (year of two digits, month, day; hour, minute,
  // second): the page's head carries it, not the engine run's time.
  std::array<int16_t, 3> CheckedDate{}, CheckedTime{};
};

// BuildSlidingCaseLabels: per case c, the name of tide level c / 4 and the short name of
// situation c % 4 under the method, joined by a blank (situation first when the
// report headings put the situation first). A method outside 0-2 counts as 2.
SlidingCaseLabels BuildSlidingCaseLabels(const model::DesignModel& m, int method);

// CheckSlidingInputs: the inputs that leave no meaningful plane, for the rows in use
// under the method: φ outside (0, 90), a factor of a row's situation not above 0, no
// mound under the wall base, a negative sea-side shoulder, slope or block size, a row
// whose plane has no horizontal length or no resistance along it. The message of the
// first refusal (a row named by its case label and 上載なし/上載あり), empty when none.
std::string CheckSlidingInputs(const model::DesignModel& m, const SlidingInputs& in,
                               const SlidingCases& rows, int count, int method,
                               const SlidingCaseLabels& labels);

// CalcStraightSliding: fills results 0 to count-1 (count clamped to 0-32) from the
// inputs and the rows under the method; the fields of the other methods are left as they
// are. Rounding by the model's rule with the unit 0.001. Shows nothing, touches no file;
// a plane of no length or no action gives 0 where the division cannot be made.
void CalcStraightSliding(const model::DesignModel& m, const SlidingInputs& in,
                         const SlidingCases& rows, int count, int method, SlidingResults& results);

// SlidingVerdict: method 0 F >= Fa, method 1 ratio >= 1.0, otherwise ratio <= 1.0.
bool SlidingVerdict(const SlidingResult& r, int method);

// The value the results summary receives for a row and what it is compared with: F and
// Fa, or the method's ratio and 1.
double SlidingValue(const SlidingResult& r, int method);
double SlidingAllowable(const SlidingResult& r, int method);

}  // namespace sliding
