// Every line of every page the whole runs write, as the viewer prints it, fits the sheet's
// width: a wider one the viewer squeezes, so that its columns stand off those of the lines
// around it (a value out of its column, a reason running past the margin).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/cp932.h"
#include "test_support/report_runs.h"
#include "viewer/render.h"
#include "viewer_core/report.h"

namespace {

class PageLines : public ::testing::TestWithParam<std::string> {};

TEST_P(PageLines, EveryLineFitsTheSheetsWidth) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  using G = viewer::SheetGeometry;
  const int columns = static_cast<int>(std::floor(G::kContentWidth / G::kColumn));
  ASSERT_EQ(columns, 102);
  int lines = 0;
  for (std::size_t n = 0; n < run.sheets.size(); ++n)
    for (const viewer::SheetItem& item : run.sheets[n].items)
      for (const viewer::FilledLine& line : item.lines) {
        ++lines;
        const int width = line.markup ? viewer::DisplayColumns(line.text)
                                      : plat::Cp932Length(line.text);
        EXPECT_LE(width, columns) << "sheet " << n + 1 << ": " << line.text;
      }
  EXPECT_GT(lines, 0);
}

INSTANTIATE_TEST_SUITE_P(DataSets, PageLines, ::testing::ValuesIn(test_support::BenchDataSets()),
                         [](const auto& info) { return info.param; });

}  // namespace
