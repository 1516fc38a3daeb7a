// The eccentric-load rows as both eccentric-load dialogs hold them: the evaluation table of
// the fishing-port check that outlives the dialogs, the case names and the rewrite of
// VXMHSK.DAT with each dialog's own results (the file's reader and writer are model's).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/design_model.h"
#include "model/hsk_table.h"

namespace checks_eccentric {

// One slot of the evaluation table: items 14-16 of a row and the fishing-port chart
// reading behind them.
struct HensinEvalRow {
  double TanTheta = 0;  // H/V rounded to 0.001
  double AbsEps = 0;    // |2e/B| rounded to 0.001
  double Phi = 45;      // item 16, degrees
  int16_t ChartCount = 0;
  std::array<int16_t, 2> ChartIndex{};
  std::array<double, 2> ChartPhi{};
  std::array<double, 2> ChartN{};
  // Whether chart N[k] was read: not for a point beyond the charts' range, nor on a chart
  // whose search line cuts no curve (the point lies above all of them).
  std::array<bool, 2> ChartRead{};
  double N = 0;  // item 14
  double Q = 0;  // γ·B·N/2
  double F = 0;  // item 15: q·B/V
  // No N from the charts: the point lies outside them (beyond their range, or above every
  // curve of a chart used), or they give N <= 0 (a φ below their range). N, q and F are 0,
  // shown as "----", and the page judges nothing.
  bool OutsideCharts = false;
};

inline constexpr int kEvalSlots = 33;
inline constexpr int kFaiCharts = 4;   // φ = 30, 35, 40, 45 degrees
inline constexpr int kFaiCurves = 25;  // curves of one chart
inline constexpr int kFaiPoints = 125; // points of one curve

// One digitised curve of constant N of a fishing-port chart, in chart units (x = 100·|ε|,
// y = 100·tanθ); the cut values are working values of the chart reading.
struct FaiCurve {
  double Value = 0;  // N
  int16_t PointCount = 0;
  double LabelX = 0, LabelY = 0;  // where the figure writes the value
  std::array<double, kFaiPoints> X{}, Y{};
  int16_t Cut = 0;
  double CutX = 0, CutY = 0;
};

struct FaiChart {
  int16_t CurveCount = 0;
  std::array<FaiCurve, kFaiCurves> Curves{};
  bool StandIn = false;  // the installed approximate curves, not an office's own chart
};

// Whether the window and the report figure write curve j's value on chart g: some of the
// crowded curves of charts 2 and 3 go unlabelled.
inline bool FaiCurveLabelled(int g, int j) {
  if (g == 2) return j != 2 && j != 6;
  if (g == 3) return j != 2 && j != 4 && j != 6 && j != 8;
  return true;
}

// mdlHensin: the evaluation table and the fishing-port charts, one instance for the
// program run.
struct HensinModule {
  std::array<HensinEvalRow, kEvalSlots> Eval{};
  std::array<FaiChart, kFaiCharts> Charts{};
  bool FaiChartsLoaded = false;
  // True while any of the four charts read is a stand-in.
  bool FaiStandIn() const {
    for (const FaiChart& c : Charts)
      if (c.StandIn) return true;
    return false;
  }
  // The row the chart check windows show: its slot, case number and surcharge flag.
  int16_t GraphRow = 0, GraphCase = 0, GraphSurcharge = 0;
};
HensinModule& Hensin();

// Reads VXMHSK.DAT of the program folder into table as both dialogs open; false after the
// box of a missing file (critical icon, no title) or of a damaged line (exclamation,
// title "偏心傾斜荷重").
bool ReadHskTableOrSay(const std::filesystem::path& folder, model::HskTable& table);

// Items 14-16 of the rows read into slots 0 to n-1.
void LoadEvalItems(const model::HskTable& table, HensinModule& h);

// The rewrite of the Bishop dialog: item 13 the typed F of row k, 14 and 16 from the
// evaluation table, 15 cleared.
model::HskTable BishopRewrite(const model::HskTable& read, const std::vector<double>& bishop_f,
                              const HensinModule& h);

// The rewrite of the fishing-port dialog: item 13 cleared, 14-16 N, F and φ of the
// evaluation table.
model::HskTable FishingRewrite(const model::HskTable& read, const HensinModule& h);

// The 16 case names: tide-level name and situation name joined by one blank, the situation
// first under HeadingOrder 1. fishing: the report names of method 0; otherwise the label
// names of the table's method.
std::array<std::string, 16> BuildCaseNames(const model::DesignModel& m, bool fishing, int method);

// "上載なし" for flag 0, "上載あり" for 1.
std::string SurchargeLabel(int flag);

}  // namespace checks_eccentric
