// The results summary as the report page <NN>MATOM.PDT (NN the page number of entry 2)
// and as the table 結果のまとめ.CSV, from the summary's records as they stand.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "results/summary_records.h"

namespace results {

inline constexpr const char* kSummaryCsvFile = "結果のまとめ.CSV";

// "<NN>MATOM.PDT".
std::string SummaryPageName(const model::DesignModel& m);
// The page's lines and the table's rows (without line ends).
std::vector<std::string> SummaryReportLines(const model::DesignModel& m, const SummaryState& st);
std::vector<std::string> SummaryCsvRows(const model::DesignModel& m, const SummaryState& st);

// The page, then the table, each written whole or not at all. False with the file that
// could not be written in *failed; the table is not written when the page was not.
bool WriteSummaryReport(const std::filesystem::path& folder, const model::DesignModel& m,
                        const SummaryState& st, std::string* failed = nullptr);
bool WriteSummaryCsv(const std::filesystem::path& folder, const model::DesignModel& m,
                     const SummaryState& st);

}  // namespace results
