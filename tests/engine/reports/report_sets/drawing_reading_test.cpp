// Every drawing collection and drawing file a whole run writes, read as its printed sheet:
// no text over another, struck by a line or hidden under a fill, nothing off its sheet
// (test_support/drawing_reading.h says how a text is read).
#include "test_support/drawing_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_support/files.h"
#include "test_support/report_runs.h"

namespace {

namespace fs = std::filesystem;
using test_support::Unreadable;

class DrawingsOfARun : public ::testing::TestWithParam<std::string> {};

// The drawing files in the folder the run wrote (the figures installed with the templates
// stand in the templates folder and are not the engine's).
std::vector<fs::path> DrawingFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".PZA" || ext == ".PZK")) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST_P(DrawingsOfARun, EveryDrawingReadsWhole) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  std::map<Unreadable, int> counts;
  int drawings = 0;
  for (const fs::path& file : DrawingFiles(run.folder->path())) {
    const viewer::DrawingFile f = viewer::ParseDrawings(test_support::ReadLines(file));
    EXPECT_TRUE(f.problems.empty()) << file.filename().string() << ": " << f.problems.front();
    for (const viewer::Drawing& d : f.drawings) {
      ++drawings;
      for (const test_support::UnreadablePart& p : test_support::UnreadableParts(d))
        if (++counts[p.kind] <= 5)
          ADD_FAILURE() << GetParam() << " " << file.filename().string() << " " << d.name << ": "
                        << test_support::UnreadableName(p.kind) << ": " << p.what;
    }
  }
  EXPECT_GT(drawings, 0);
  for (const auto& [kind, n] : counts)
    EXPECT_EQ(n, 0) << GetParam() << ": " << test_support::UnreadableName(kind);
}

INSTANTIATE_TEST_SUITE_P(BenchSets, DrawingsOfARun,
                         ::testing::ValuesIn(test_support::BenchDataSets()),
                         [](const auto& info) { return info.param; });

}  // namespace
