// The bearing check of the 1999 fishing-port standard on the eccentric-load rows: N read
// from the N charts of φ = 30, 35, 40, 45 degrees (FAI30.CSV ... FAI45.CSV of the program
// folder), interpolated on φ, then q = γ·B·N/2 and F = q·B/V. Fills the evaluation table of
// the module.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "checks_eccentric/hsk_rows.h"
#include "model/design_model.h"
#include "model/hsk_table.h"

namespace checks_eccentric {

inline constexpr const char* kFaiFiles[kFaiCharts] = {"FAI30.CSV", "FAI35.CSV", "FAI40.CSV",
                                                      "FAI45.CSV"};
// The installed charts are curves of a bearing-capacity formula standing in for the
// standard's: their files end, after the last point, with a line beginning with this
// mark, which the chart reading itself never reaches. An office's own charts carry none.
inline constexpr const char* kFaiStandInMark = "STAND-IN";
// The note of the dialog and of the page while a stand-in chart is in use.
inline constexpr const char* kFaiStandInNote = "※ Ｎ値は近似の代用図表(FAI30～45.CSV)による値です。";
// The page's verdict field of a row without N: the reason, no judgement.
inline constexpr const char* kFishingOutsideVerdict = "図表の範囲外";
// A row whose N the charts do not give: φ below their range, or the point outside them.
std::string FishingOutsideChartsMessage(const HensinEvalRow& e);
// A value typed into the grid's φ box ("φ") or N box ("N"): one finite number, φ from 0 to
// below 90 degrees, N from 0 to 999.99 (its field on the page holds 6 places with 2
// decimals). nullopt, with the box's message in *message (plat::CheckNumberBox's wording,
// "「φ」には数値を入力して下さい。"), for anything else, an empty cell too.
std::optional<double> FishingTypedValue(const std::string& box, const std::string& text,
                                        std::string* message);
// The row's N, q and F as the dialog and the page show them: "----" outside the charts.
std::string FishingShown(const HensinEvalRow& e, double value, const char* pattern);
// Chart N[k] of the row in the pattern, "----" where that chart was not read.
std::string FishingChartShown(const HensinEvalRow& e, int k, const char* pattern);

enum class FaiReadStatus { Ok, Missing, Damaged };
struct FaiReadResult {
  FaiReadStatus Status = FaiReadStatus::Ok;
  std::string File;  // the file that is missing or damaged
};

// ReadFaiCharts: the four chart files of the folder into h.Charts. FaiChartsLoaded becomes
// true only when all four read completely; a missing file, more than 25 curves or 125
// points, fewer than two curves, a curve without points or an item that is no number
// leaves the charts as they were and names the file.
FaiReadResult ReadFaiCharts(const std::filesystem::path& folder, HensinModule& h);
// The box texts: a missing chart file (no title, critical icon), a damaged one.
std::string FaiMissingMessage(const std::string& file);
std::string FaiDamagedMessage(const std::string& file);

// ReadChartN: N of chart 0-3 at (|ε|, tanθ): the two curves that bracket the point on the
// horizontal line y = 100·tanθ, distance-weighted, rounded to 0.1 (0.01 when the second
// curve's N is below 1). nullopt when the line cuts no curve: the point lies above every
// curve of the chart, where it reads nothing. The curves' cut values are left set.
std::optional<double> ReadChartN(const model::DesignModel& m, HensinModule& h, int chart,
                                 double eps, double tan);

// EvalFishingRow: the chart(s) for the row's φ and its N. A point beyond the charts' range
// (|ε| > 1, tanθ < 0 or above 0.6/0.7/0.8 by φ) gets N = 0 and chart N 0, none read.
// recompute 0 (opening) then keeps a non-zero N read from the file. A chart that reads
// nothing at the point, or an N of 0 or less from the charts (φ below their range), gives
// N = 0. Each of these sets OutsideCharts.
void EvalFishingRow(const model::DesignModel& m, HensinModule& h, int slot, int recompute);

// FishingQF: q = γ·B·N/2 rounded to 0.001 and F = q·B/V cut to 0.001 into the slot.
void FishingQF(const model::DesignModel& m, HensinModule& h, int slot, const model::HskRow& row);

// γ of the check: γa' of the first ground section.
double FishingGamma(const model::DesignModel& m);

// PrepareFishingRows: tanθ, |ε|, φ rounded and the first evaluation of every row. false at
// the first row with V = 0 or B = 0, its message in *message.
bool PrepareFishingRows(const model::DesignModel& m, HensinModule& h, const model::HskTable& t,
                        std::string* message);

}  // namespace checks_eccentric
