// Every file the whole runs leave (the data sets of bench/zekcal_same_outputs.sh, the H30
// variants too: pages, drawings, templates, tables, result and hand-over files, the tide
// trial's tables beside the data path): none holds a figure that is no number, as printf
// writes one ("inf", "-inf", "nan", "-nan").
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/textfile.h"
#include "test_support/program_folder.h"
#include "test_support/report_runs.h"

namespace {

namespace fs = std::filesystem;

// A figure that is no number set off from the words around it ("information" is none).
const std::regex kNoNumber(R"((^|[^A-Za-z0-9_])[-+]?(inf|nan)([^A-Za-z0-9_]|$))");

// The lines of a text that hold such a figure, as "<line number>: <line>".
std::vector<std::string> NoNumberLines(const std::string& text) {
  std::vector<std::string> found;
  std::size_t from = 0;
  int line_no = 0;
  while (from < text.size()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    ++line_no;
    const std::string line = text.substr(from, end - from);
    if (std::regex_search(line, kNoNumber)) found.push_back(std::to_string(line_no) + ": " + line);
    from = end + 1;
  }
  return found;
}

// Every file the run made in the folder, what the build installed there left out (a file
// with a NUL byte is no text; one that is no CP932 text is read as it comes).
std::vector<std::string> NoNumberFigures(const fs::path& folder) {
  const std::vector<std::string> installed = test_support::ProgramFolderEntries();
  std::vector<std::string> faults;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    if (std::find(installed.begin(), installed.end(), entry.path().filename().string()) !=
        installed.end())
      continue;
    const auto bytes = plat::ReadFileBytes(entry.path());
    if (!bytes || bytes->find('\0') != std::string::npos) continue;
    for (const std::string& line : NoNumberLines(plat::FromCp932Lossy(*bytes)))
      faults.push_back(fs::relative(entry.path(), folder).string() + ":" + line);
  }
  return faults;
}

class FiniteFigures : public ::testing::TestWithParam<std::string> {};

TEST_P(FiniteFigures, NoFileOfTheRunHoldsAFigureThatIsNoNumber) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  for (const std::string& f : NoNumberFigures(run.folder->path())) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(DataSets, FiniteFigures,
                         ::testing::ValuesIn(test_support::BenchDataSets()),
                         [](const auto& info) { return info.param; });

// The check itself, on the lines the issue found and on words that only look alike.
TEST(FiniteFigureCheck, CatchesWhatPrintfWritesForNoNumber) {
  EXPECT_EQ(NoNumberLines("05  φ = √(12N) + 15 = -nan\r\nLn/B=inf,1.0\r\n  -nan ＜ 1.20  OUT\r\n"
                          "information, infill, nanometre, INF\r\n12.000,-inf\r\n"),
            (std::vector<std::string>{"1: 05  φ = √(12N) + 15 = -nan\r", "2: Ln/B=inf,1.0\r",
                                      "3:   -nan ＜ 1.20  OUT\r", "5: 12.000,-inf\r"}));
}

}  // namespace
