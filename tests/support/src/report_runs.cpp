/*
 * Runs the calculation on a named data set inside its own copy of the program folder, then loads
 * and lays out the report pages it wrote. Results are kept for the life of the process, so tests
 * asking for the same set share one run. Failures are recorded as text in the run, not raised
 * here. The box helpers give text and drawing extents in drawing units, with y growing downwards.
 */
#include "test_support/report_runs.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "model/testing/data_sets.h"
#include "test_support/example_run.h"
#include "viewer/render.h"

namespace fs = std::filesystem;

namespace test_support {

const std::vector<std::string>& ReportDataSets() {
  static const std::vector<std::string> sets = {
      "example",     "example_tide", "rich",        "rich1",      "lblock1",   "lblock2",
      "lblock3",     "lblock4",      "example_h30", "rich_h30",   "rich0_h30", "rich1_h30",
      "lblock1_h30", "lblock2_h30",  "lblock3_h30", "lblock4_h30"};
  return sets;
}

const std::vector<std::string>& BenchDataSets() {
  static const std::vector<std::string> sets = [] {
    std::vector<std::string> s = ReportDataSets();
    // A name already in the report list is skipped, so no set is run twice.
    for (const char* more : {"rich0", "rich2", "rich2_h30"})
      if (std::find(s.begin(), s.end(), more) == s.end()) s.push_back(more);
    return s;
  }();
  return sets;
}

namespace {

void Run(ReportRun& run) {
  auto m = model::fixtures::MakeDataSet(run.data_set, QW_SOURCE_DIR);
  if (!m) {
    run.failure = "no data set " + run.data_set;
    return;
  }
  run.folder = std::make_unique<ProgramFolderCopy>("qw_reports_" + run.data_set);
  const ::testing::AssertionResult ran = RunZekcal(*m, run.folder->path(), run.data_set);
  if (!ran) {
    run.failure = run.data_set + ": " + ran.message();
    return;
  }
  // The viewer's own folders: the program folder's templates, then the data folder's.
  run.reports = std::make_unique<viewer::ReportFolder>(
      run.folder->path(), std::vector<fs::path>{run.folder->path() / "templates"});
  for (const auto& pf : run.reports->Pages()) {
    if (!pf.problem.empty()) run.failure += pf.file_name + ": " + pf.problem + "\n";
    // These pointers lead into the loaded pages, so they hold only as long as run.reports does.
    run.pages.push_back(&pf.page);
    run.page_files.push_back(pf.file_name);
  }
  if (run.pages.empty()) run.failure = run.data_set + ": ZEKCAL wrote no page";
  run.sheets = viewer::LayoutPages(run.pages, *run.reports, {}, viewer::SheetLayoutOptions());
}

}  // namespace

const ReportRun& RunReports(const std::string& data_set) {
  static std::map<std::string, std::unique_ptr<ReportRun>> runs;
  auto& slot = runs[data_set];
  // A failed run fills its slot too: later calls get the same failure back without a retry.
  if (!slot) {
    slot = std::make_unique<ReportRun>();
    slot->data_set = data_set;
    Run(*slot);
  }
  return *slot;
}

Box TextBox(const viewer::TextRec& t) {
  std::string plain;
  for (const viewer::Run& r : viewer::SplitDrawingMarkup(t.text)) plain += r.text;
  // Two display columns take one width w: 4 columns at w = 50 give 100.
  const double length = viewer::DisplayColumns(plain) * t.w / 2.0;
  const double a = t.angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  Box b{1e300, 1e300, -1e300, -1e300};
  for (const auto& [u, v] : {std::pair{0.0, 0.0}, {length, 0.0}, {0.0, -double(t.h)},
                             {length, -double(t.h)}}) {
    // The anchor is the bottom left corner, and positive angles turn the text upwards. With length
    // 100 and h = 50, 90 degrees gives x - 50 to x and y - 100 to y.
    const double x = t.x + u * c + v * s, y = t.y - u * s + v * c;
    b.left = std::min(b.left, x);
    b.right = std::max(b.right, x);
    b.top = std::min(b.top, y);
    b.bottom = std::max(b.bottom, y);
  }
  return b;
}

Box DrawingFrame(const viewer::Drawing& d) { return {0, 0, 4300, 100.0 * d.height_lines}; }

}  // namespace test_support
