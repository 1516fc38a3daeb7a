// The eccentric-load rows as both eccentric-load dialogs hold them: the evaluation table of
// the fishing-port check that outlives the dialogs, the case names and the rewrite of
// VXMHSK.DAT with each dialog's own results (the file's reader and writer are model's).
#pragma once

#include <array>
#include <cstdint>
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
  double N = 0;  // item 14
  double Q = 0;  // γ·B·N/2
  double F = 0;  // item 15: q·B/V
};

inline constexpr int kEvalSlots = 33;

// mdlHensin: the evaluation table, one instance for the program run.
struct HensinModule {
  std::array<HensinEvalRow, kEvalSlots> Eval{};
};
HensinModule& Hensin();

// Items 14-16 of the rows read into slots 0 to n-1.
void LoadEvalItems(const model::HskTable& table, HensinModule& h);

// The rewrite of the Bishop dialog: item 13 the typed F of row k, 14 and 16 from the
// evaluation table, 15 cleared.
model::HskTable BishopRewrite(const model::HskTable& read, const std::vector<double>& bishop_f,
                              const HensinModule& h);

// The 16 case names: tide-level name and situation name joined by one blank, the situation
// first under HeadingOrder 1. fishing: the report names of method 0; otherwise the label
// names of the table's method.
std::array<std::string, 16> BuildCaseNames(const model::DesignModel& m, bool fishing, int method);

// "上載なし" for flag 0, "上載あり" for 1.
std::string SurchargeLabel(int flag);

}  // namespace checks_eccentric
