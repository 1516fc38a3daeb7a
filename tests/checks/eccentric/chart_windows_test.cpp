// The chart check windows' drawing on a recording canvas: chart units to twips with y up,
// the grid, the curves, the guide lines to the point and the labels at whole units.
#include <gtest/gtest.h>

#include <memory>

#include "checks_eccentric/chart_windows.h"
#include "model/design_model.h"
#include "platform/canvas.h"

namespace {

using namespace checks_eccentric;

FaiCurve Curve(double n, std::vector<std::pair<double, double>> pts, double lx, double ly) {
  FaiCurve c;
  c.Value = n;
  c.PointCount = static_cast<int16_t>(pts.size());
  for (std::size_t k = 0; k < pts.size(); ++k) {
    c.X[k] = pts[k].first;
    c.Y[k] = pts[k].second;
  }
  c.LabelX = lx;
  c.LabelY = ly;
  return c;
}

TEST(ChartWindows, GridCurvesPointAndLabels) {
  auto chart = std::make_unique<FaiChart>();
  chart->CurveCount = 2;
  chart->Curves[0] = Curve(2.5, {{10, 70}, {10, 0}}, 12.5, 40);
  chart->Curves[1] = Curve(10, {{30, 70}, {30, 30}, {30, 0}}, 13.5, 20.5);
  // frmGraph1's picture: 5000 x 4000 twips for x 0-100, y 0-80: 50 twips a unit.
  plat::RecordingCanvas c(5000, 4000);
  DrawFaiChart(c, *chart, 1, 27, 30, 5000, 4000);
  const auto& calls = c.Calls();
  ASSERT_EQ(calls.size(), 7u + 9u + 3u + 2u + 2u);
  const plat::Rgb white = plat::MakeRgb(255, 255, 255), yellow = plat::MakeRgb(255, 255, 0),
                  red = plat::MakeRgb(255, 0, 0);
  // Horizontal lines y = 10k (k 1-7): 4000 - 500k; vertical x = 10k (k 1-9): 500k.
  EXPECT_EQ(calls[0].coords, (std::vector<long>{0, 3500, 5000, 3500}));
  EXPECT_EQ(calls[6].coords, (std::vector<long>{0, 500, 5000, 500}));
  EXPECT_EQ(calls[7].coords, (std::vector<long>{500, 4000, 500, 0}));
  EXPECT_EQ(calls[15].coords, (std::vector<long>{4500, 4000, 4500, 0}));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(calls[i].color, white) << i;
  // Curves as polylines in yellow.
  EXPECT_EQ(calls[16].coords, (std::vector<long>{500, 500, 500, 4000}));
  EXPECT_EQ(calls[17].coords, (std::vector<long>{1500, 500, 1500, 2500}));
  EXPECT_EQ(calls[18].coords, (std::vector<long>{1500, 2500, 1500, 4000}));
  for (int i = 16; i < 19; ++i) EXPECT_EQ(calls[i].color, yellow) << i;
  // The point (27, 30): from (0, T) to (E, T), then from (E, 0) up to it, in red.
  EXPECT_EQ(calls[19].coords, (std::vector<long>{0, 2500, 1350, 2500}));
  EXPECT_EQ(calls[20].coords, (std::vector<long>{1350, 4000, 1350, 2500}));
  EXPECT_EQ(calls[19].color, red);
  // Labels at whole units, halves to even: 12.5 → 12, 13.5 → 14, 20.5 → 20.
  EXPECT_EQ(calls[21].op, "Print");
  EXPECT_EQ(calls[21].text, "2.5");
  EXPECT_EQ(calls[21].coords, (std::vector<long>{600, 2000}));
  EXPECT_EQ(calls[22].text, "10");
  EXPECT_EQ(calls[22].coords, (std::vector<long>{700, 3000}));
  EXPECT_EQ(calls[22].color, white);
}

TEST(ChartWindows, SkippedLabelsAndCaseLabel) {
  auto chart = std::make_unique<FaiChart>();
  chart->CurveCount = 9;
  for (int j = 0; j < 9; ++j) chart->Curves[j] = Curve(j, {{10.0 * j, 70}, {10.0 * j, 0}}, 10.0 * j, 5);
  for (int g : {2, 3}) {
    plat::RecordingCanvas c(4000, 3200);
    DrawFaiChart(c, *chart, g, 0, 0, 4000, 3200);
    std::string printed;
    for (const auto& call : c.Calls())
      if (call.op == "Print") printed += call.text;
    EXPECT_EQ(printed, g == 2 ? "0134578" : "01357") << g;
  }
  model::DesignModel m;
  m.TideLevelNames[1] = "H.W.L.";
  m.SituationNames[2][0] = "波浪引波時";
  EXPECT_EQ(GraphCaseLabel(m, 6), "H.W.L.波浪引波時");
}

}  // namespace
