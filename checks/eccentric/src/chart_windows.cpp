/*
 * Paints one fishing-port chart with its grid, curves and the row's point, and names a case for
 * the chart windows. Curves and point share chart units, 100 times |ε| and tanθ, scaled to the
 * given width and height. Later strokes cover earlier ones, so the curve values come last.
 */
#include "checks_eccentric/chart_windows.h"

#include <cmath>

#include "platform/vb.h"

namespace checks_eccentric {

void DrawFaiChart(plat::Canvas& c, const FaiChart& chart, int g, double E, double T, double width,
                  double height) {
  auto X = [&](double x) { return x * width / 100.0; };
  // Canvas y grows downwards, so the axis is flipped: at height 400, y = 20 lands at 300.
  auto Y = [&](double y) { return height - y * height / 80.0; };
  const plat::Rgb white = plat::MakeRgb(255, 255, 255), yellow = plat::MakeRgb(255, 255, 0),
                  red = plat::MakeRgb(255, 0, 0);
  c.SetDrawWidth(1);
  c.SetDrawStyle(plat::DrawStyle::Solid);
  c.SetForeColor(white);
  for (int k = 1; k <= 7; ++k) c.Line(X(0), Y(10 * k), X(100), Y(10 * k));
  for (int k = 1; k <= 9; ++k) c.Line(X(10 * k), Y(0), X(10 * k), Y(80));
  c.SetForeColor(yellow);
  for (int j = 0; j < chart.CurveCount && j < kFaiCurves; ++j) {
    const FaiCurve& cv = chart.Curves[j];
    for (int k = 0; k + 1 < cv.PointCount && k + 1 < kFaiPoints; ++k)
      c.Line(X(cv.X[k]), Y(cv.Y[k]), X(cv.X[k + 1]), Y(cv.Y[k + 1]));
  }
  c.SetForeColor(red);
  c.Line(X(0), Y(T), X(E), Y(T));
  c.Line(X(E), Y(0), X(E), Y(T));
  c.SetForeColor(white);
  for (int j = 0; j < chart.CurveCount && j < kFaiCurves; ++j) {
    if (!FaiCurveLabelled(g, j)) continue;
    const FaiCurve& cv = chart.Curves[j];
    c.SetCurrentX(X(std::nearbyint(cv.LabelX)));
    c.SetCurrentY(Y(std::nearbyint(cv.LabelY)));
    c.Print(vb::GeneralNumber(cv.Value));
  }
}

std::string GraphCaseLabel(const model::DesignModel& m, int case_no) {
  if (case_no < 0 || case_no > 15) return "";
  // A case number is 4 · tide level + situation: case 6 is tide level 1, situation 2.
  return m.TideLevelNames[case_no / 4] + model::SituationName(m, case_no % 4, 0);
}

}  // namespace checks_eccentric
