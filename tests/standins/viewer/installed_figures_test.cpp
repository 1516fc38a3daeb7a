// The installed explanatory figures that a page places beside their own template
// ("$0  X.PFM    X.PZK"): the viewer draws a figure from the top of the template's first
// line, so a figure must keep clear of the template's text and end within the lines the
// block takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "viewer_core/layout.h"

namespace fs = std::filesystem;
using namespace viewer;

namespace {

// One CP932 column of a template line in drawing units (a sheet is 4300 units wide, the
// fixed-pitch column 1.76 mm of the 0.042 mm unit).
constexpr double kColumnUnits = 176.0 / 4.2;

struct Box {
  double x1, y1, x2, y2;
};

bool Inside(const Box& b, double x, double y) {
  return x > b.x1 && x < b.x2 && y > b.y1 && y < b.y2;
}

// A segment crosses the box when a point along it lies inside (fine enough for figures
// whose lines are hundreds of units long against text boxes of a line's height).
bool SegmentCrosses(const Box& b, double x1, double y1, double x2, double y2) {
  for (int k = 0; k <= 200; ++k) {
    const double t = k / 200.0;
    if (Inside(b, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)) return true;
  }
  return false;
}

// What of the drawing reaches into the box, written out; empty when nothing does.
std::string WhatCrosses(const Drawing& d, const Box& b) {
  for (const DrawingRecord& rec : d.records) {
    if (const auto* l = std::get_if<LineRec>(&rec)) {
      if (SegmentCrosses(b, l->x1, l->y1, l->x2, l->y2))
        return "L " + std::to_string(l->x1) + " " + std::to_string(l->y1);
    } else if (const auto* y = std::get_if<DimensionRec>(&rec)) {
      if (SegmentCrosses(b, y->x1, y->y1, y->x2, y->y2))
        return "Y " + std::to_string(y->x1) + " " + std::to_string(y->y1);
    } else if (const auto* t = std::get_if<TextRec>(&rec)) {
      const double w = (t->w > 0 ? t->w : t->h) / 2.0 * DisplayColumns(t->text);
      const Box tb{static_cast<double>(t->x), static_cast<double>(t->y - t->h), t->x + w,
                   static_cast<double>(t->y)};
      if (tb.x1 < b.x2 && tb.x2 > b.x1 && tb.y1 < b.y2 && tb.y2 > b.y1) return "K " + t->text;
    }
  }
  return {};
}

double LowestY(const Drawing& d) {
  double low = 0;
  for (const DrawingRecord& rec : d.records) {
    if (const auto* l = std::get_if<LineRec>(&rec)) low = std::max({low, 1.0 * l->y1, 1.0 * l->y2});
    if (const auto* y = std::get_if<DimensionRec>(&rec))
      low = std::max({low, 1.0 * y->y1, 1.0 * y->y2});
    if (const auto* t = std::get_if<TextRec>(&rec)) low = std::max(low, 1.0 * t->y);
  }
  return low;
}

}  // namespace

TEST(InstalledFigures, FigureBesideItsTemplateKeepsClearOfTheText) {
  const fs::path dir = fs::path(QW_SOURCE_DIR) / "data" / "templates";
  ReportFolder f(fs::temp_directory_path() / "viewer_no_such_folder", {dir});
  // Placed on a line of its own below its template by the passive-resistance page.
  const std::string apart = "VXB_ZN00";
  std::map<int, std::string> fields;
  for (int k = 0; k < 100; ++k) fields[k] = "0";
  int pairs = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().extension() != ".PZK") continue;
    const std::string stem = e.path().stem().string();
    if (stem == apart || !fs::exists(dir / (stem + ".PFM"))) continue;
    SCOPED_TRACE(stem);
    std::string problem;
    const Template* t = f.FindTemplate(stem + ".PFM", &problem);
    const Drawing* d = f.FindDrawing(stem + ".PZK");
    ASSERT_NE(t, nullptr) << problem;
    ASSERT_NE(d, nullptr);
    ++pairs;
    const auto lines = FillTemplate(*t, fields);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& text = lines[i].text;
      const auto first = text.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      const auto last = text.find_last_not_of(' ');
      // The body of the line's characters, a little inside the line's pitch.
      const Box b{DisplayColumns(text.substr(0, first)) * kColumnUnits, i * 100.0 + 15,
                  DisplayColumns(text.substr(0, last + 1)) * kColumnUnits, i * 100.0 + 85};
      EXPECT_EQ(WhatCrosses(*d, b), "") << "line " << i + 1 << ": " << text;
    }
    const int block_lines = std::max(d->height_lines, static_cast<int>(lines.size()));
    EXPECT_LE(LowestY(*d), block_lines * 100.0) << "figure below its block of " << block_lines;
  }
  EXPECT_GT(pairs, 10);
}
