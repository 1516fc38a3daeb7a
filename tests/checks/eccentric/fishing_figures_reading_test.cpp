// The fishing-port page's figures over the installed charts, read as the printed sheet
// (test_support/drawing_reading.h): for every chart alone and the three pairs of
// neighbouring charts, with points all over the charts (the first one of a caisson under
// H30 whose tanθ 0.547 stood over the axis title "tanθ"), no text stands over another, is
// struck by a line or leaves the sheet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "checks_eccentric/fishing_port.h"
#include "checks_eccentric/fishing_report.h"
#include "test_support/drawing_reading.h"
#include "test_support/program_folder.h"
#include "viewer_core/report.h"

namespace {

using namespace checks_eccentric;

TEST(FishingFigures, EveryFigureReadsWholeOverTheInstalledCharts) {
  auto h = std::make_unique<HensinModule>();
  ASSERT_EQ(ReadFaiCharts(test_support::ProgramFolder(), *h).Status, FaiReadStatus::Ok);
  struct Charts {
    int count, first, second;
  };
  const Charts charts[] = {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 3, 0},
                           {2, 0, 1}, {2, 1, 2}, {2, 2, 3}};
  struct Point {
    double eps, tan;
  };
  const Point points[] = {{0.413, 0.547}, {0.27, 0.3}, {0.05, 0.05}, {0.95, 0.1},
                          {0.5, 0.62},    {0.1, 0.45}, {0.75, 0.3},  {0.0, 0.0}};
  int figures = 0;
  for (const Charts& c : charts)
    for (const Point& p : points) {
      HensinEvalRow& e = h->Eval[0];
      e.Phi = 35;
      e.ChartCount = static_cast<int16_t>(c.count);
      e.ChartIndex = {static_cast<int16_t>(c.first), static_cast<int16_t>(c.second)};
      e.AbsEps = p.eps;
      e.TanTheta = p.tan;
      std::vector<std::string> lines;
      DrawHskkjFigure(lines, "M_HSK00.PZK", 0, *h);
      lines.push_back("$E");
      const viewer::DrawingFile f = viewer::ParseDrawings(lines);
      ASSERT_EQ(f.drawings.size(), 1u);
      EXPECT_TRUE(f.problems.empty());
      ++figures;
      for (const test_support::UnreadablePart& u : test_support::UnreadableParts(f.drawings[0]))
        ADD_FAILURE() << "charts " << c.first << " " << (c.count == 2 ? c.second : c.first)
                      << ", |ε| " << p.eps << ", tanθ " << p.tan << ": "
                      << test_support::UnreadableName(u.kind) << ": " << u.what;
    }
  EXPECT_EQ(figures, 7 * 8);
}

}  // namespace
