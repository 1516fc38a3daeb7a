// ZEKCAL's report pages of the data sets whole runs are checked on
// (model/testing/data_sets.h), laid out on sheets as the viewer prints them.
//
//   const test_support::ReportRun& run = test_support::RunReports("rich");
//   ASSERT_TRUE(run.failure.empty()) << run.failure;
//   for (size_t i = 0; i < run.sheets.size(); ++i) ...  // sheet i is printed page i + 1
//
// A data set runs once per test program; later calls return the same run. The folder is
// removed when the program ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "test_support/program_folder.h"
#include "viewer_core/layout.h"

namespace test_support {

// The data sets of the report checks: the example, the example with the tide-level trial,
// the rich test model (entered loads and computed earth pressure) and the four L-block
// shapes; then the example, the rich model in its three modes and the L-block shapes under
// the H30 partial factors.
const std::vector<std::string>& ReportDataSets();
// The data sets of bench/zekcal_same_outputs.sh: the report sets and the rich model's other
// modes, with their H30 variants.
const std::vector<std::string>& BenchDataSets();

struct ReportRun {
  std::string data_set;
  std::unique_ptr<ProgramFolderCopy> folder;       // where ZEKCAL ran, with all it wrote
  std::unique_ptr<viewer::ReportFolder> reports;   // its pages, templates and drawings
  std::vector<const viewer::Page*> pages;          // in the viewer's order (file names)
  std::vector<std::string> page_files;             // the file name of each page
  std::vector<viewer::Sheet> sheets;               // as the viewer prints them
  std::string failure;                             // why there is no run (empty: there is)
};

// ZEKCAL on the data set in a program-folder copy, its pages laid out with the viewer's
// sheet options and the installed templates.
const ReportRun& RunReports(const std::string& data_set);

// Text and records of a drawing as the viewer paints them, in drawing units: a text's
// box is its columns times half its width across and its height up from the point given,
// turned about that point by its angle (90 reads upward).
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool Overlaps(const Box& o, double margin = 0.0) const {
    return left + margin < o.right && o.left + margin < right && top + margin < o.bottom &&
           o.top + margin < bottom;
  }
  bool Inside(const Box& o) const {
    return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
  }
};
Box TextBox(const viewer::TextRec& t);

// A drawing's frame: the sheet's content width (4300 units) by its height in page lines.
Box DrawingFrame(const viewer::Drawing& d);

}  // namespace test_support
