// The rules behind the design-condition dialogs, as plain functions the forms call:
// the entered earth-pressure tables, the passive-resistance rows, the H19 and H30 factor
// boxes, the friction angle from SPT N-values with its plot, and the external-force
// reductions. Nothing here touches a control; every rule can be tested on its own.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform/canvas.h"

namespace dialogs {

// The number at the start of a typed text ("." decimal sign, blanks ignored); 0 when
// the text does not start with one.
double ReadNumber(const std::string& text);
// A grid row's text: the cells joined by tab characters.
std::string JoinCells(std::initializer_list<std::string> cells);
// A box's text after it lost the focus: a number rewritten in its pattern, any other
// text as typed.
std::string ReformatNumberText(const std::string& text, const char* pattern);

// ---- Entered earth pressures -----------------------------------------------------

inline constexpr int kEpCases = 16;      // case c = 4 × tide level + situation
inline constexpr int kEpSlots = 17;      // check-point slots of a record, "a" to "q"
inline constexpr int kEpLevelRows = 17;  // level rows of one slot

model::EarthPressureInputCase& EpCase(model::DesignModel& m, int c);
const model::EarthPressureInputCase& EpCase(const model::DesignModel& m, int c);
// The caption of tab c: "LWL 常時" ... "任意B 津波時".
std::string EpTabCaption(int c);

// InitPointForceTable: each of the 16 cases present (case number c, the current count
// of check points) when CaseSelection chooses it, else absent (-1, 0).
void InitPointForceTable(model::DesignModel& m);
// InitPressureLevelTable: the presence step, then the level rows of every present case
// from its check points' action points, split at the case's R.W.L.
void InitPressureLevelTable(model::DesignModel& m);

// One grid row: its tab-separated text and the slot whose letter it carries.
struct EpGridRow {
  std::string text;
  int slot = 0;
};
// The rows of tab c in level mode (letter, upper and lower level, upper and lower
// intensity) and in check-point mode (letter, H, V, MH, MV).
std::vector<EpGridRow> PressureLevelRows(const model::DesignModel& m, int c);
std::vector<EpGridRow> PointForceRows(const model::DesignModel& m, int c);
// The data rows a grid of each mode offers: at least the form's 199 and 15, more when
// the table holds more, so that no stored row is dropped.
int PressureLevelGridRows(const model::DesignModel& m, int c);
int PointForceGridRows(const model::DesignModel& m, int c);
// Lbl_Rwl of level mode: "検討潮位 " level "m" CR LF "残留水位 " R.W.L. "m".
std::string RwlLabel(const model::DesignModel& m, int t);

// The five cells of a grid row as typed.
using EpCells = std::vector<std::string>;
// Checks the rows of case c before anything is stored: a letter naming no check point
// of the record, more than 17 rows of one letter (level mode) or rows of one letter not
// standing together (level mode). The message names the tab and the grid row; nullopt
// when the rows can be stored.
std::optional<std::string> CheckEpRows(const model::EarthPressureInputCase& e, int c,
                                       const std::vector<EpCells>& rows, bool level_mode);
// Stores checked rows into the record (rows whose first cell is empty are skipped).
void StorePressureLevels(model::EarthPressureInputCase& e, const std::vector<EpCells>& rows);
void StorePointForces(model::EarthPressureInputCase& e, const std::vector<EpCells>& rows);

// ---- Passive resistance ----------------------------------------------------------

inline constexpr int kPassiveSlots = 15;
// The row label of check-point slot p: "a点 ( -5.000m)", "Sec.1 ( -5.000m)", or the bare
// letter or section when the slot is not in use.
std::string PassiveRowLabel(const model::DesignModel& m, int p);
// Row p + 1 of AGridPpA(t) and of AGridPpB, tab-separated.
std::string PassiveGridRow(const model::DesignModel& m, int t, int p);
std::string BackfillGridRow(const model::DesignModel& m, int p);
// SW from its cell: the shown value plus 1, half to even; nullopt when it does not fit
// a 16-bit integer.
std::optional<int16_t> BackfillSwFromCell(const std::string& text);

// ---- H19 and H30 partial factors -------------------------------------------------

// The 19 box arrays of the H19 dialog, top to bottom.
inline constexpr int kH19Arrays = 19;
inline constexpr int kH19FactorArrays = 12;  // the 16-box arrays come first
extern const char* const kH19ArrayNames[kH19Arrays];
int H19ArrayBoxes(int array);  // 16 or 4
// The model entry that box i of an array shows.
double& H19BoxValue(model::PsfH19Tables& p, int array, int i);
// Boxes fixed disabled in the dialog's design.
bool H19BoxDisabled(int array, int i);
// FormatPsfCell's text: "0.000" when the format index mod 4 is 2, else "0.00".
std::string FormatPsfValue(double value, int format_index);
// The format index a box passes: its own index in a 16-box array, 0 in a 4-box one.
int H19FormatIndex(int array, int i);
// The fixed and derived entries of StoreH19Factors: set 0 of every factor row 1.0; for
// sets 1-16 the residual-water rows 1-3 from row 0, the dynamic water and surcharge
// inertia rows from the seismic row, the surcharge row 1.0.
void FixH19DerivedRows(model::PsfH19Tables& p);

inline constexpr int kH30Arrays = 11;
extern const char* const kH30ArrayNames[kH30Arrays];
int H30ArrayBoxes(int array);  // 8 or 4
double& H30BoxValue(model::PsfH30Tables& p, int array, int i);

// ---- Friction angle from SPT N-values --------------------------------------------

inline constexpr int kFaiInputRows = 50;
// Fields of PhiEstimation under the dialog's names.
enum FaiColumn {
  kFaiElevation = 0,
  kFaiN = 1,
  kFaiThickness = 2,
  kFaiWeight = 3,
  kFaiSigma = 4,
  kFaiPhi = 5
};
inline double& FaiCommonWeight(model::PhiEstimation& e) { return e.TableValueA; }
inline double& FaiNSum(model::PhiEstimation& e) { return e.TableValuesB[0]; }
inline double& FaiMeanN(model::PhiEstimation& e) { return e.TableValuesB[1]; }
inline double& FaiPhiSum(model::PhiEstimation& e) { return e.TableValuesC[0]; }
inline double& FaiMeanPhi(model::PhiEstimation& e) { return e.TableValuesC[1]; }
inline double& FaiAdoptedPhi(model::PhiEstimation& e) { return e.TableValuesC[2]; }

// ClearFaiRecord: every per-row value 0, unit weights 10.0, common weight 10.0, sums,
// means and the adopted φ 0; row count and mode kept.
void ClearFaiRecord(model::PhiEstimation& e);
// CalcFaiFromN (rounding by the data set's rule): thickness, σv' (to 0.01) and φ = 25 + 3.2 √(100 N
// / (σv' + 70)) (to 0.1) per layer, the means to 0.1. A layer whose φ is undefined (N below 0, or
// σv' + 70 not above 0) stops the calculation: the message names the layer and the record is left
// as it was.
std::optional<std::string> CalcFaiFromN(model::PhiEstimation& e, const model::DesignModel& m);
// The plot: grid lines and the profile on Picture1 (3855 x 5295 twips), the labels on
// Picture2 (4815 x 6015, Picture1 at 480, 360 inside it). Coordinates are twips of each
// picture.
void DrawFaiPlot(const model::PhiEstimation& e, const model::DesignModel& m, plat::Canvas& picture1,
                 plat::Canvas& picture2);

// ---- External-force reduction ----------------------------------------------------

// The frame of the reduction ranges: crest (天端高) and base (設置高) of the present
// blocks, from a copy of the view fitted to them; a level the blocks and embankment
// points do not give is unknown.
struct ReductionFrame {
  double crown = 0;
  double base = 0;
  bool crown_known = false;
  bool base_known = false;
};
ReductionFrame ReductionFrameOf(const model::DesignModel& m, const geometry::FigureView& view);
// "-12.500m", or "---" when unknown.
std::string ReductionLevelText(double level, bool known);
// 終了 of one record: flag from the option, the three numbers read, the lower limit
// raised to a known base, then switched off when it would change nothing.
void StoreReduction(model::ExternalForceReduction& r, bool reduced, const std::string& factor,
                    const std::string& upper, const std::string& lower, const ReductionFrame& f);

}  // namespace dialogs
