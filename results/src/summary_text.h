// What the summary's page and table share: number texts, safe-side rounding by the
// design method, point labels and the slip rows in use.
#pragma once

#include <string>

#include "model/design_model.h"
#include "model/fixed_text.h"
#include "results/summary_records.h"

namespace results::summary_text {

// Numbers right-aligned in width bytes (the report pages' field); captions padded behind.
using model::Num;
std::string Pad(const std::string& text, int width);
int Decimals(const SummaryState& st);
double ByMethod(const model::DesignModel& m, const SummaryState& st, double v);
double Up(const model::DesignModel& m, const SummaryState& st, double v);
double Down(const model::DesignModel& m, const SummaryState& st, double v);
// "+3.500"-style level in 7 bytes.
std::string LevelText(double level);
// The page's check-point label: " a点 ( +3.500m) " or "Sec.1 ( +3.500m)".
std::string PointLabel(const SummaryState& st, int p, double level);
// The table's: the same without the page's leading blank ("a点 ( +3.500m) ").
std::string CsvPointLabel(const SummaryState& st, int p, double level);
// Both factors of slip row j, column k, above 0.0001.
bool HasSlip(const SummaryCaseRecord& r, int j, int k);

}  // namespace results::summary_text
