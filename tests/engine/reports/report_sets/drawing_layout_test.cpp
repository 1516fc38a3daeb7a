// The drawings of every report page of whole runs, as the viewer prints them: what a
// drawing writes stays inside its frame, so nothing of it runs over the next drawing, a
// table or the page footer; the dimension texts of the shape drawings and the minimum
// labels of the tide-level trial graph stand clear of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "test_support/report_runs.h"

namespace {

using test_support::Box;
using test_support::DrawingFrame;
using test_support::ReportRun;
using test_support::RunReports;
using test_support::TextBox;

// Each drawing the run wrote, with the printed page it stands on (1-based); the figures
// installed with the templates are not the engine's.
struct PrintedDrawing {
  int page = 0;
  const viewer::Drawing* drawing = nullptr;
};

std::vector<PrintedDrawing> PrintedDrawings(const ReportRun& run) {
  std::vector<PrintedDrawing> d;
  for (size_t i = 0; i < run.sheets.size(); ++i)
    for (const viewer::SheetItem& item : run.sheets[i].items) {
      if (!item.drawing) continue;
      std::error_code ec;
      if (std::filesystem::exists(run.folder->path() / "templates" / item.drawing->name, ec))
        continue;
      d.push_back({int(i) + 1, item.drawing});
    }
  return d;
}

std::string Where(const std::string& set, const PrintedDrawing& d) {
  return set + " p" + std::to_string(d.page) + " " + d.drawing->name;
}

std::string Show(const Box& b) {
  std::ostringstream s;
  s << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
  return s.str();
}

Box LineBox(int x1, int y1, int x2, int y2) {
  return {double(std::min(x1, x2)), double(std::min(y1, y2)), double(std::max(x1, x2)),
          double(std::max(y1, y2))};
}

class ReportSet : public ::testing::TestWithParam<std::string> {
 protected:
  const ReportRun& Run() {
    const ReportRun& run = RunReports(GetParam());
    EXPECT_TRUE(run.failure.empty()) << run.failure;
    return run;
  }
};

// Every text, line and dimension of every drawing lies inside the drawing's frame: the
// level columns beside the wall (every level of the design case marked, crowded rows moved
// down) and the buoyancy drawings' water lines included.
TEST_P(ReportSet, EveryRecordOfADrawingStaysInsideItsFrame) {
  const ReportRun& run = Run();
  int outside = 0;
  for (const PrintedDrawing& d : PrintedDrawings(run)) {
    const Box frame = DrawingFrame(*d.drawing);
    for (const viewer::DrawingRecord& r : d.drawing->records) {
      std::string what;
      Box b;
      if (const auto* t = std::get_if<viewer::TextRec>(&r)) {
        b = TextBox(*t);
        what = "text \"" + t->text + "\"";
      } else if (const auto* l = std::get_if<viewer::LineRec>(&r)) {
        b = LineBox(l->x1, l->y1, l->x2, l->y2);
        what = "line";
      } else if (const auto* y = std::get_if<viewer::DimensionRec>(&r)) {
        b = LineBox(y->x1, y->y1, y->x2, y->y2);
        what = "dimension";
      } else {
        continue;
      }
      if (b.Inside(frame)) continue;
      if (++outside <= 10)
        ADD_FAILURE() << Where(GetParam(), d) << ": " << what << " " << Show(b)
                      << " outside the frame " << Show(frame);
    }
  }
  EXPECT_EQ(outside, 0) << "records outside their drawing's frame";
}

// The dimension texts of a shape drawing ("%1.3f" metres) stand clear of each other: no
// two run into each other or touch (a fifth of the text height at the least between them),
// within one row ("2.3000.250") nor across rows (a row's last text and the upright one of
// the column beside it).
TEST_P(ReportSet, DimensionTextsOfAShapeDrawingStandClear) {
  const ReportRun& run = Run();
  static const std::regex metres(R"(^-?\d+\.\d{3}$)");
  constexpr double kClearance = 10;
  int crowded = 0;
  for (const PrintedDrawing& d : PrintedDrawings(run)) {
    if (d.drawing->name.rfind("BLKSNP", 0) != 0) continue;
    std::vector<std::pair<Box, std::string>> texts;
    for (const viewer::DrawingRecord& r : d.drawing->records)
      if (const auto* t = std::get_if<viewer::TextRec>(&r); t && std::regex_match(t->text, metres))
        texts.push_back({TextBox(*t), t->text});
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j) {
        if (!texts[i].first.Overlaps(texts[j].first, -kClearance)) continue;
        if (++crowded <= 10)
          ADD_FAILURE() << Where(GetParam(), d) << ": \"" << texts[i].second << "\" "
                        << Show(texts[i].first) << " and \"" << texts[j].second << "\" "
                        << Show(texts[j].first) << " closer than " << kClearance;
      }
  }
  EXPECT_EQ(crowded, 0) << "dimension texts over or against each other";
}

// The trial graph's minimum labels (size 60: the minima of the four sliding and
// overturning curves, but for a curve with no computed factor) stand clear of each other,
// also when two curves reach their minimum at the same level.
TEST_P(ReportSet, TrialGraphMinimumLabelsStandClear) {
  const ReportRun& run = Run();
  int crowded = 0;
  for (const PrintedDrawing& d : PrintedDrawings(run)) {
    if (d.drawing->name.rfind("M_GRP", 0) != 0) continue;
    std::vector<std::pair<Box, std::string>> labels;
    std::size_t without_value = 0;  // curves whose legend says no step has a factor
    for (const viewer::DrawingRecord& r : d.drawing->records)
      if (const auto* t = std::get_if<viewer::TextRec>(&r); t && t->h == 60)
        labels.push_back({TextBox(*t), t->text});
      else if (t && t->text == "   Min =   ----")
        ++without_value;
    EXPECT_EQ(labels.size() + without_value, 4u) << Where(GetParam(), d);
    for (size_t i = 0; i < labels.size(); ++i)
      for (size_t j = i + 1; j < labels.size(); ++j)
        if (labels[i].first.Overlaps(labels[j].first) && ++crowded <= 10)
          ADD_FAILURE() << Where(GetParam(), d) << ": \"" << labels[i].second << "\" "
                        << Show(labels[i].first) << " and \"" << labels[j].second << "\" "
                        << Show(labels[j].first) << " over each other";
  }
  EXPECT_EQ(crowded, 0) << "minimum labels over each other";
}

INSTANTIATE_TEST_SUITE_P(DataSets, ReportSet,
                         ::testing::ValuesIn(test_support::ReportDataSets()),
                         [](const auto& info) { return info.param; });

}  // namespace
