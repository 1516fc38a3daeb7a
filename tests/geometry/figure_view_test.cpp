// View extents and scale: margins, the span rule, the label strip, the crown level, and
// the mapping between model metres and drawing-area twips.
#include "geometry/figure_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.h"
#include "geometry/outline.h"

namespace geometry {
namespace {

constexpr double kW = 6795, kH = 6375;

FigureView LoadedView() {
  FigureView v;
  v.PictureWidth = kInitialPictureWidth;
  v.PictureHeight = kInitialPictureHeight;
  return v;
}

// Model with L.W.L. 0.0 and H.W.L. 2.0 and nothing else.
std::unique_ptr<model::DesignModel> LevelsOnly() {
  auto m = fixture::EmptyModel();
  m->TideLevels[0] = 0.0;
  m->TideLevels[1] = 2.0;
  return m;
}

// When the width binds, the widened model rectangle spans x from the label strip mX to
// the right edge of the area; this recovers its left and right edges.
double WidenedLeft(const FigureView& v, double mX) { return v.MinX + mX / v.Scale; }
double CentreY(const FigureView& v) { return v.MinY + (kH - 420) * 0.5 / v.Scale; }

TEST(FigureExtents, EmptyModelShowsTenMetresAndTheTideLevels) {
  auto m = LevelsOnly();
  FigureView v = LoadedView();
  SetFigureExtents(v, *m);
  // X: 0 to 10, then MaxX = 11.5 and MinX = 0 - 0.15 x 11.5 = -1.725.
  EXPECT_NEAR(v.Scale, (kW - 1905) / 13.225, 1e-9);
  EXPECT_NEAR(WidenedLeft(v, 1905), -1.725, 1e-9);
  EXPECT_NEAR(v.MaxX, 11.5, 1e-9);
  // Y: the levels 0 and 2 widen by 1 m each: -1 to 3, centred at 1.
  EXPECT_NEAR(CentreY(v), 1.0, 1e-9);
  EXPECT_EQ(v.CrownY, -9999.9);
  EXPECT_EQ(v.WallMinX, 9999.9);  // no point contributed
}

TEST(FigureExtents, SecondMarginUsesTheWidenedSpan) {
  auto m = LevelsOnly();
  fixture::SetRectangle(*m, 0, 0.0, -5.0, 20.0, 5.0);
  BuildBlockOutline(*m, 0);
  FigureView v = LoadedView();
  SetFigureExtents(v, *m);
  EXPECT_NEAR(v.MaxX, 23.0, 1e-9);
  EXPECT_NEAR(WidenedLeft(v, 1905), -3.45, 1e-9);
  EXPECT_EQ(v.WallMinX, 0);
  EXPECT_EQ(v.WallMaxX, 20);
  EXPECT_EQ(v.WallBaseY, -5);
  EXPECT_EQ(v.WallTopY, 0);
  EXPECT_EQ(v.CrownY, 0);
}

TEST(FigureExtents, SpanOfTenTakesFifteenPercent) {
  struct Case {
    double width, left, right;
  } cases[] = {{10.0, -1.725, 11.5}, {9.99, -1.0, 10.99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    auto m = LevelsOnly();
    fixture::SetRectangle(*m, 0, 0.0, 0.0, c.width, 1.0);
    BuildBlockOutline(*m, 0);
    FigureView v = LoadedView();
    SetFigureExtents(v, *m);
    EXPECT_NEAR(WidenedLeft(v, 1905), c.left, 1e-9);
    EXPECT_NEAR(v.MaxX, c.right, 1e-9);
  }
}

TEST(FigureExtents, UnsetPolygonPointsDoNotWidenButCaissonPointsDo) {
  auto m = LevelsOnly();
  auto& p = m->Blocks[0].Polygon;
  m->Blocks[0].TypeCode = 0;
  p.PointCount = 5;
  const double xs[] = {0, 0, 9999, 5, 4}, ys[] = {0, 3, 5, 9999, 0};
  for (int k = 0; k < 5; ++k) p.PointXs[k] = xs[k], p.PointYs[k] = ys[k];
  p.ReferenceX = 1.0;
  FigureView v = LoadedView();
  SetFigureExtents(v, *m);
  EXPECT_EQ(v.WallMaxX, 5.0);
  EXPECT_EQ(v.WallTopY, 3.0);

  auto& c = m->Blocks[1].Caisson;
  m->Blocks[1].TypeCode = 2;
  c.OutlineCount = 2;
  c.OutlineXs[1] = 9999;
  SetFigureExtents(v, *m);
  EXPECT_EQ(v.WallMaxX, 9999);
}

TEST(FigureExtents, EmbankmentWidensTheWallButNotTheCrown) {
  auto m = LevelsOnly();
  fixture::SetRectangle(*m, 3, 0.0, -4.0, 5.0, 4.0);
  BuildBlockOutline(*m, 3);
  m->EmbankmentPointCount = 2;
  m->EmbankmentXs[0] = 5;
  m->EmbankmentYs[0] = 1.5;
  m->EmbankmentXs[1] = 30;
  m->EmbankmentYs[1] = 1.5;
  FigureView v = LoadedView();
  SetFigureExtents(v, *m);
  EXPECT_EQ(v.WallMaxX, 30);
  EXPECT_EQ(v.WallTopY, 1.5);
  EXPECT_EQ(v.CrownY, 0);
}

TEST(FigureExtents, ArbitraryLevelsWidenTheViewWhenChecked) {
  auto m = LevelsOnly();
  m->TideLevels[2] = 12.0;
  m->TideLevels[3] = -30.0;
  FigureView v = LoadedView();
  SetFigureExtents(v, *m);
  EXPECT_NEAR(CentreY(v), 1.0, 1e-9);  // neither checked
  m->CaseSelection[2][3] = 1;          // level A in the tsunami situation only
  SetFigureExtents(v, *m);
  // Y: -0 .. 12, span 12: widened to 13.8 then -2.07.
  EXPECT_NEAR(CentreY(v), (13.8 - 2.07) / 2, 1e-9);
  m->CaseSelection[3][1] = 1;
  SetFigureExtents(v, *m);
  EXPECT_LT(v.MinY, -30.0);
}

TEST(FigureScale, LeftStripGrowsWithTheNameOfLevelA) {
  struct Case {
    const char* name;
    int situation;
    double mX;
  } cases[] = {
      {"ＡＢＣＤＥＦ", 0, 2445},  // 12 bytes in an ordinary situation
      {"ＡＢＣＤＥＦ", 2, 2445},
      {"ＡＢＣＤＥＦ", 3, 1905},  // tsunami backwash only: the name is not looked at
      {"LEVEL", 0, 1905},         // shorter than 6 bytes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + std::string(" situation ") + std::to_string(c.situation));
    auto m = LevelsOnly();
    m->TideLevelNames[2] = c.name;
    m->TideLevels[2] = 1.0;
    m->CaseSelection[2][c.situation] = 1;
    FigureView v = LoadedView();
    SetFigureExtents(v, *m);
    EXPECT_NEAR(v.Scale, (kW - c.mX) / 13.225, 1e-9);
  }
}

TEST(FigureScale, FitsTheRectangleAndCentresIt) {
  auto m = fixture::EmptyModel();
  FigureView v = LoadedView();
  v.MinX = -3.45;
  v.MaxX = 20.0;  // 23.45 m wide
  v.MinY = -8.0;
  v.MaxY = 2.0;  // 10 m high
  SetFigureScale(v, *m);
  // sx = (6795 - 1905) / 23.45 = 208.5..., sy = (6375 - 420) / 10 = 595.5.
  EXPECT_NEAR(v.Scale, 4890 / 23.45, 1e-9);
  EXPECT_NEAR(v.Scale, 208.5, 0.1);
  EXPECT_NEAR(v.MaxX - v.MinX, kW / v.Scale, 1e-9);
  EXPECT_NEAR(v.MaxY - v.MinY, kH / v.Scale, 1e-9);
  // The rectangle's centre lands in the middle of the area right of and below the strips.
  EXPECT_NEAR(MapX(v, 8.275), 1905 + 4890 / 2, 1);
  EXPECT_NEAR(MapY(v, -3.0), (kH + 420) / 2, 1);
}

TEST(FigureScale, NeverBelowOne) {
  auto m = fixture::EmptyModel();
  FigureView v;
  v.PictureWidth = 1000;  // narrower than the label strip
  v.PictureHeight = 6375;
  v.MinX = 0, v.MaxX = 10, v.MinY = 0, v.MaxY = 10;
  SetFigureScale(v, *m);
  EXPECT_EQ(v.Scale, 1);
}

TEST(FigureExtents, AutomaticCrownLevelFollowsTheWall) {
  auto m = LevelsOnly();
  FigureView v = LoadedView();
  m->CrownLevel = 3.5;
  m->CrownLevelMode = 0;
  SetFigureExtents(v, *m);
  EXPECT_EQ(m->CrownLevel, 3.5);  // no block: the level is left as it was

  fixture::SetRectangle(*m, 0, 0.0, -6.0, 4.0, 8.5);
  BuildBlockOutline(*m, 0);
  SetFigureExtents(v, *m);
  EXPECT_EQ(m->CrownLevel, 2.5);

  m->CrownLevelMode = 1;  // entered
  m->CrownLevel = 3.5;
  SetFigureExtents(v, *m);
  EXPECT_EQ(m->CrownLevel, 3.5);
}

TEST(FigureMapping, TruncatesTowardZeroAndMapsBack) {
  FigureView v;
  v.MinX = 0;
  v.MaxY = 0;
  v.Scale = 100;
  EXPECT_EQ(MapX(v, 10.009), 1000);
  EXPECT_EQ(MapX(v, -0.009), 0);  // toward zero, not down
  EXPECT_EQ(MapY(v, 0.009), 0);
  EXPECT_EQ(MapY(v, -5.0), 500);
  EXPECT_DOUBLE_EQ(UnmapX(v, 1000), 10.0);
  EXPECT_DOUBLE_EQ(UnmapY(v, 500), -5.0);
  // Far outside the 32-bit range the twips stay at its ends.
  EXPECT_EQ(MapX(v, 1e300), 2147483647);
  EXPECT_EQ(MapY(v, 1e300), -2147483647 - 1);
}


// A view of 6795 x 6375 twips at scale 100 showing X 0 to 67.95 and Y -63.75 to 0.
FigureView ViewAtScale(double scale) {
  FigureView v = LoadedView();
  v.Scale = scale;
  v.MinX = 0;
  v.MaxX = kW / scale;
  v.MaxY = 0;
  v.MinY = -kH / scale;
  return v;
}

TEST(FigureZoom, TheClickedPointBecomesTheCentreAtTheNewScale) {
  FigureView v = ViewAtScale(100);
  // Click at (1000, 500) twips: X = 1000 / 100 + 0 = 10, Y = 0 - 500 / 100 = -5.
  ZoomFigure(v, 1000, 500, true);
  EXPECT_DOUBLE_EQ(v.Scale, 125);
  EXPECT_DOUBLE_EQ(v.MinX, 10 - kW / 2 / 125);
  EXPECT_DOUBLE_EQ(v.MaxX, 10 + kW / 2 / 125);
  EXPECT_DOUBLE_EQ(v.MinY, -5 - kH / 2 / 125);
  EXPECT_DOUBLE_EQ(v.MaxY, -5 + kH / 2 / 125);
  EXPECT_DOUBLE_EQ(UnmapX(v, kW / 2), 10);

  ZoomFigure(v, kW / 2, kH / 2, false);
  EXPECT_DOUBLE_EQ(v.Scale, 100);  // 125 x 0.8
}

TEST(FigureZoom, TheScaleStaysWithinItsLimits) {
  // 100 x 1.25^20 = 8673.6 is still below the cap; the 21st click would give 10842.
  FigureView in = ViewAtScale(100);
  for (int i = 0; i < 20; ++i) ZoomFigure(in, 100, 100, true);
  EXPECT_NEAR(in.Scale, 100 * std::pow(1.25, 20), 1e-6);
  ZoomFigure(in, 100, 100, true);
  EXPECT_EQ(in.Scale, 10000);
  ZoomFigure(in, 0, 0, true);
  EXPECT_EQ(in.Scale, 10000);

  // 0.8^51 = 1.14e-5 stays above the floor; 0.8^52 = 9.1e-6 falls below it.
  FigureView out = ViewAtScale(1);
  for (int i = 0; i < 51; ++i) ZoomFigure(out, 100, 100, false);
  EXPECT_GT(out.Scale, 0.00001);
  ZoomFigure(out, 100, 100, false);
  EXPECT_EQ(out.Scale, 0.00001);
}

TEST(FigurePan, EachChangeMovesOneStepOfTwoHundredTwipsInItsDirection) {
  struct Case {
    bool horizontal;
    int16_t value;
    double dx, dy;  // m at scale 100: 200 / 100 = 2
  } cases[] = {
      {true, 1, 2, 0},        // right strip
      {true, -1, -2, 0},      // left strip
      {true, 900, 2, 0},      // only the direction counts
      {false, 1, 0, -2},      // lower strip: the window moves down
      {false, -1, 0, 2},      // upper strip: up
      {true, 0, -2, 0},       // an equal value moves left
  };
  for (const Case& c : cases) {
    FigureView v = ViewAtScale(100);
    const FigureView before = v;
    EXPECT_TRUE(PanFigure(v, c.horizontal, c.value));
    EXPECT_DOUBLE_EQ(v.MinX, before.MinX + c.dx);
    EXPECT_DOUBLE_EQ(v.MaxX, before.MaxX + c.dx);
    EXPECT_DOUBLE_EQ(v.MinY, before.MinY + c.dy);
    EXPECT_DOUBLE_EQ(v.MaxY, before.MaxY + c.dy);
    EXPECT_EQ(c.horizontal ? v.HScrollValue : v.VScrollValue, c.value);
  }
  FigureView unset;  // scale 0 before the first fit
  EXPECT_FALSE(PanFigure(unset, true, 5));
  EXPECT_EQ(unset.HScrollValue, 0);
  EXPECT_EQ(unset.MinX, 0);
}

TEST(FigureReadout, CoordinatesAreHeldAndRightAligned) {
  FigureView v = ViewAtScale(1);
  v.MinX = 1000;  // X = x + 1000
  v.MaxY = -3.1;  // Y = -3.1 - y
  EXPECT_EQ(CoordinateReadout(v, 0, 0), "X: 999.99 Y:  -3.10");
  v.MinX = -2000;
  v.MaxY = 12.345;
  EXPECT_EQ(CoordinateReadout(v, 0, 0), "X:-999.99 Y:  12.35");
  v.MinX = 0.5;
  v.MaxY = 0;
  EXPECT_EQ(CoordinateReadout(v, 0, 0), "X:   0.50 Y:   0.00");
}

}  // namespace
}  // namespace geometry
