// Section overlays on the recording canvas: level labels and leaders, heights, surcharge
// strips, anchor, grid, check points, dimension and tsunami marks.
#include "geometry/overlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures.h"
#include "geometry/outline.h"

namespace geometry {
namespace {

using fixture::EmptyModel;
using Lines = std::vector<std::string>;

bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> Texts(const plat::RecordingCanvas& c) {
  std::vector<std::string> out;
  for (const auto& call : c.Calls())
    if (call.op == "Print") out.push_back(call.text);
  return out;
}

FigureView View(double minX, double maxY, double scale) {
  FigureView v;
  v.MinX = minX;
  v.MaxY = maxY;
  v.Scale = scale;
  return v;
}

// One block so that the levels are drawn; L.W.L. 0, R.W.L. 1.9, H.W.L. 2.0, checked.
class WaterLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    m = EmptyModel();
    fixture::SetRectangle(*m, 0, 5, -5, 4, 8);
    m->TideLevelNames[0] = "L.W.L.";
    m->TideLevelNames[1] = "H.W.L.";
    m->TideLevels[0] = 0.0;
    m->TideLevels[1] = 2.0;
    m->ResidualWaterLevels[0] = 1.9;
    m->CaseSelection[0][0] = 1;
    m->CrownLevel = 3.0;
    view = View(0, 10, 200);
    view.WallMinX = 5;  // x = 1000
    view.WallBaseY = -5;
  }
  std::unique_ptr<model::DesignModel> m;
  FigureView view;
  plat::RecordingCanvas canvas;
};

TEST(CheckPointLabels, LettersOrSectionNumbers) {
  auto m = EmptyModel();
  m->CheckPointNotation = 0;
  EXPECT_EQ(CheckPointLabel(*m, 0), "a");
  EXPECT_EQ(CheckPointLabel(*m, 2), "c");
  m->CheckPointNotation = 1;
  EXPECT_EQ(CheckPointLabel(*m, 0), "Sec.1");
  EXPECT_EQ(CheckPointLabel(*m, 11), "Sec.12");
}

TEST_F(WaterLevels, LabelsStepDownToStay210TwipsApart) {
  DrawWaterLevels(canvas, *m, view);
  const Lines lines = canvas.Lines();
  // Label width H = 90 x (6 + 8) + 15 = 1275; the leader starts at 1000 - 645 = 355.
  // The crown, 3.0 at y 1400, heads the column: its caption and line at its level.
  EXPECT_TRUE(Has(lines, "Print -920 1230 \"天端高  +3.000\" color=00FFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line -935 1400 355 1400 color=FF0000 width=1 style=0"));
  // H.W.L. 2.0 at 1600 is within 210 of 1400: its label goes to 1610 over the diagonal.
  EXPECT_TRUE(Has(lines, "Line 355 1600 265 1600 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 265 1600 175 1610 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 175 1610 -1100 1610 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print -1085 1430 \"H.W.L.  +2.000\" color=00FF00 width=1 style=0"));
  // R.W.L. 0.1 m lower is 20 twips lower, at 1620: its label goes to 1610 + 210.
  EXPECT_TRUE(Has(lines, "Line 355 1620 265 1620 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 265 1620 175 1820 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 175 1820 -1100 1820 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print -1085 1640 \"R.W.L.  +1.900\" color=00FF00 width=1 style=0"));
  // L.W.L. at 2000 is within 210 of 1820: it steps to 2030. Zero gets no plus sign.
  EXPECT_TRUE(Has(lines, "Line 175 2030 -1100 2030 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print -1085 1850 \"L.W.L.   0.000\" color=00FF00 width=1 style=0"));
  // The installation height, -5 at 3000, far below: at its level.
  EXPECT_TRUE(Has(lines, "Print -920 2830 \"設置高  -5.000\" color=00FFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line -935 3000 355 3000 color=FF0000 width=1 style=0"));
}

// Two labels at one level stand apart: the tide keeps its level, the height steps 210
// twips below it with the leader's jog, and so does every label below them. H.W.L. and the
// base at 0 (y 2000); L.W.L. at -0.5 (2100).
TEST_F(WaterLevels, AHeightAtATideLevelStepsBelowIt) {
  m->TideLevels[1] = 0.0;
  m->ResidualWaterLevels[0] = 0.0;
  m->TideLevels[0] = -0.5;
  view.WallBaseY = 0.0;
  DrawWaterLevels(canvas, *m, view);
  const Lines lines = canvas.Lines();
  EXPECT_TRUE(Has(lines, "Line -1100 2000 355 2000 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print -1085 1820 \"H.W.L.   0.000\" color=00FF00 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print -1085 2030 \"R.W.L.   0.000\" color=00FF00 width=1 style=0"));
  // The base after R.W.L. (2210), at 2420: off its level it stands where the tide labels
  // stand (caption at 2420 - 170), led by the same jog.
  EXPECT_TRUE(Has(lines, "Line 355 2000 265 2000 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 265 2000 175 2420 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 175 2420 -1100 2420 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print -1085 2250 \"設置高   0.000\" color=00FFFF width=1 style=0"));
  // L.W.L. at 2100 follows below the base.
  EXPECT_TRUE(Has(lines, "Line 175 2630 -1100 2630 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print -1085 2450 \"L.W.L.  -0.500\" color=00FF00 width=1 style=0"));
}

TEST_F(WaterLevels, LabelNearTheTopMovesDownTo210) {
  m->CaseSelection[0][0] = 0;
  m->CaseSelection[2][1] = 1;
  m->TideLevelNames[2] = "A";
  m->TideLevels[2] = 9.5;  // y = 100
  DrawWaterLevels(canvas, *m, view);
  const Lines lines = canvas.Lines();
  EXPECT_TRUE(Has(lines, "Line 355 100 265 100 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 265 100 175 210 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 175 210 -1100 210 color=FF0000 width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print -1085 30 \"A       +9.500\" color=00FF00 width=1 style=0"));
}

TEST_F(WaterLevels, UncheckedLevelsAreNotLabelled) {
  m->CaseSelection[0][0] = 0;
  DrawWaterLevels(canvas, *m, view);
  const auto texts = Texts(canvas);
  EXPECT_EQ(texts, (std::vector<std::string>{"天端高  +3.000", "設置高  -5.000"}));
}

TEST_F(WaterLevels, LongNameOfALevelWidensEveryLabel) {
  m->CaseSelection[3][3] = 1;
  m->TideLevelNames[3] = "津波後退時";  // 10 bytes
  m->TideLevels[3] = -3.0;
  DrawWaterLevels(canvas, *m, view);
  const auto texts = Texts(canvas);
  EXPECT_EQ(texts[0], "H.W.L.      +2.000");
  EXPECT_EQ(texts[3], "津波後退時  -3.000");
}

TEST_F(WaterLevels, NothingWhenEverySlotIsEmpty) {
  m->Blocks[0].TypeCode = -1;
  m->SurchargeXmaxs[0] = 10;
  m->SurchargeIntensities[0][0][0] = 10;
  DrawWaterLevels(canvas, *m, view);
  DrawTsunamiWaterLevels(canvas, *m, view);
  EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(WaterLevels, DrawingLeavesTheModelAlone) {
  m->CrownLevelMode = 0;
  view.CrownY = 7.0;
  DrawWaterLevels(canvas, *m, view);
  EXPECT_EQ(m->CrownLevel, 3.0);
}

TEST_F(WaterLevels, EmbankmentNumbersAndLines) {
  m->CaseSelection[0][0] = 0;
  m->GroundSurfaceShape = 1;
  m->EmbankmentPointCount = 2;
  m->EmbankmentXs[0] = 10, m->EmbankmentYs[0] = 5;
  m->EmbankmentXs[1] = 15, m->EmbankmentYs[1] = 5;
  DrawWaterLevels(canvas, *m, view);
  const Lines lines = canvas.Lines();
  EXPECT_TRUE(Has(lines, "Print 1920 800 \"1\" color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print 2920 800 \"2\" color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 2000 1000 3000 1000 color=FF0000 width=1 style=0"));
}

TEST_F(WaterLevels, TsunamiLevelsHighestFirstAndBelowMinus999Dropped) {
  auto& t = m->TsunamiTideLevels;
  t[0] = {};
  t[0].Checked = 1, t[0].Level = -1000, t[0].Name = "T0";
  t[1].Checked = 1, t[1].Level = 1.5, t[1].Name = "T1";
  t[2].Checked = 0, t[2].Level = 4.0, t[2].Name = "T2";
  t[3].Checked = 1, t[3].Level = 2.5, t[3].Name = "T3";
  DrawTsunamiWaterLevels(canvas, *m, view);
  const auto texts = Texts(canvas);
  EXPECT_EQ(texts, (std::vector<std::string>{"T3      +2.500", "T1      +1.500", "天端高  +3.000",
                                             "設置高  -5.000"}));
}

class Surcharges : public ::testing::Test {
 protected:
  void SetUp() override {
    m = EmptyModel();
    view = View(0, 0, 100);
    view.WallMaxX = 12;
    view.WallTopY = 0;  // base line 300 twips above: y = -300
  }
  void Strip(int i, double left, double right, double q) {
    m->SurchargeXmins[i] = left;
    m->SurchargeXmaxs[i] = right;
    m->SurchargeIntensities[i][0][0] = q;
  }
  std::unique_ptr<model::DesignModel> m;
  FigureView view;
  plat::RecordingCanvas canvas;
};

TEST_F(Surcharges, UnboundedStripsReachEightMetresPastTheWall) {
  Strip(0, 5.0, 999, 10);
  Strip(1, 15.0, 999, 5);
  DrawSurchargeLoads(canvas, *m, view);
  const Lines lines = canvas.Lines();
  // 5.0 to 20.0, open on the right, 200 twips high (the strongest strip).
  EXPECT_TRUE(Has(lines, "Line 2000 -500 500 -500 color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 500 -500 500 -300 color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 500 -300 2000 -300 color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print 545 -680 \"w1=10.000\" color=FFFFFF width=1 style=0"));
  // 15.0 to 23.0, 100 twips high.
  EXPECT_TRUE(Has(lines, "Line 2300 -400 1500 -400 color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 1500 -300 2300 -300 color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print 1545 -580 \"w2=5.000\" color=FFFFFF width=1 style=0"));
  // Hatching every 80 twips while x <= x2 - 100: 500 ... 1860 and 1500 ... 2140.
  EXPECT_TRUE(Has(lines, "Line 1860 -300 1860 -500 color=FFFFFF width=1 style=0"));
  EXPECT_FALSE(Has(lines, "Line 1940 -300 1940 -500 color=FFFFFF width=1 style=0"));
  EXPECT_EQ(lines.size(), (3u + 18 + 1) + (3u + 9 + 1));
}

TEST_F(Surcharges, BoundedStripIsABoxAndEqualEdgesAreSkipped) {
  Strip(0, 3.0, 4.0, 2.5);
  Strip(2, 6.0, 6.00005, 5);
  DrawSurchargeLoads(canvas, *m, view);
  const Lines lines = canvas.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Box 300 -300 400 -400 color=FFFFFF width=1 style=0");
  EXPECT_EQ(lines[1], "Line 300 -300 300 -400 color=FFFFFF width=1 style=0");
  EXPECT_EQ(lines[2], "Print 345 -580 \"w1=2.500\" color=FFFFFF width=1 style=0");
}

// Labels that share a place stand apart. The older data sets' strips: w1 10 kN/m2 from
// x 0 to the land side, w2-w5 zero on the same span, every zero-load label at the base
// line -300 - 180 = -480, under w1's hatching and 200 below w1's label (-680), within a
// line of it. Each follows the label it would meet on that label's line, one blank (90)
// after its text (9 bytes for w1, 8 for the others, 90 twips a byte): w2 at 45 + 810 + 90
// = 945, w3 at 945 + 720 + 90 = 1755, and so on. A label clear of the others keeps its
// place.
TEST_F(Surcharges, LabelsThatShareAPlaceStandApart) {
  for (int i = 0; i < 5; ++i) Strip(i, 0, 999, i == 0 ? 10 : 0);
  DrawSurchargeLoads(canvas, *m, view);
  const Lines lines = canvas.Lines();
  EXPECT_TRUE(Has(lines, "Print 45 -680 \"w1=10.000\" color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print 945 -680 \"w2=0.000\" color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print 1755 -680 \"w3=0.000\" color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print 2565 -680 \"w4=0.000\" color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print 3375 -680 \"w5=0.000\" color=FFFFFF width=1 style=0"));

  // A picture 3000 twips wide: w4 would end at 2565 + 720 = 3285 past it, and takes the
  // line above (-890; w1 is a whole line below) from its own place; w5 follows it there at
  // 45 + 720 + 90 = 855.
  view.PictureWidth = 3000;
  plat::RecordingCanvas narrow;
  DrawSurchargeLoads(narrow, *m, view);
  const Lines wrapped = narrow.Lines();
  EXPECT_TRUE(Has(wrapped, "Print 1755 -680 \"w3=0.000\" color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(wrapped, "Print 45 -890 \"w4=0.000\" color=FFFFFF width=1 style=0"));
  EXPECT_TRUE(Has(wrapped, "Print 855 -890 \"w5=0.000\" color=FFFFFF width=1 style=0"));
  view.PictureWidth = 0;

  // Two strips of one load: 4 m apart the second label (x 445) would run into the first
  // (45 to 45 + 8 x 90 = 765) and follows it at 855; 14 m apart (x 1445) it keeps its
  // place.
  struct Case {
    double second_left;
    const char* second;
  } cases[] = {
      {4.0, "Print 855 -680 \"w2=5.000\" color=FFFFFF width=1 style=0"},
      {14.0, "Print 1445 -680 \"w2=5.000\" color=FFFFFF width=1 style=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    m = EmptyModel();
    Strip(0, 0, 999, 5);
    Strip(1, c.second_left, 999, 5);
    plat::RecordingCanvas fresh;
    DrawSurchargeLoads(fresh, *m, view);
    const Lines two = fresh.Lines();
    EXPECT_TRUE(Has(two, c.second)) << testing::PrintToString(two);
  }
}

TEST_F(Surcharges, NoPositiveIntensityDrawsFlatStrips) {
  Strip(0, 3.0, 4.0, 0);
  DrawSurchargeLoads(canvas, *m, view);
  EXPECT_EQ(canvas.Lines()[0], "Box 300 -300 400 -300 color=FFFFFF width=1 style=0");
}

TEST(Anchor, LineEndsHalfAMetreBelowTheBase) {
  auto m = EmptyModel();
  m->BlockCount = 1;
  m->AnchorAngle = 30;
  m->AnchorX = 2.0;
  m->AnchorY = 1.0;
  FigureView v = View(0, 0, 100);
  v.WallBaseY = -10.0;
  plat::RecordingCanvas canvas;
  DrawAnchor(canvas, *m, v);
  // X = 2.0 + 11.5 / tan 30 = 21.92 at Y = -10.5.
  const Lines want = {
      "Circle 200 -100 60 color=00FFFF width=1 style=0",
      "Circle 200 -100 30 color=00FFFF width=1 style=0",
      "Line 200 -100 2191 1050 color=800000 width=3 style=0",
  };
  EXPECT_EQ(canvas.Lines(), want);
  EXPECT_EQ(canvas.DrawWidth(), 1);

  m->BlockCount = 0;
  canvas.Clear();
  DrawAnchor(canvas, *m, v);
  EXPECT_TRUE(canvas.Calls().empty());
}

TEST(SectionGrid, SpacingByScale) {
  struct Case {
    double scale;
    std::size_t vertical, horizontal;
  } cases[] = {{500, 4, 3}, {450, 2, 2}, {75, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    FigureView v = View(0.25, 0.75, c.scale);
    v.MaxX = 3.25;
    v.MinY = -1.5;
    plat::RecordingCanvas canvas;
    DrawSectionGrid(canvas, v);
    EXPECT_EQ(canvas.Calls().size(), c.vertical + c.horizontal);
    for (const auto& call : canvas.Calls()) {
      EXPECT_EQ(call.color, plat::MakeRgb(47, 79, 79));
      EXPECT_EQ(call.style, plat::DrawStyle::Dot);
    }
    if (c.scale == 500) {
      const Lines lines = canvas.Lines();
      EXPECT_EQ(lines[0], "Line -125 0 -125 9000 color=2F4F4F width=1 style=2");
      EXPECT_EQ(lines[3], "Line 1375 0 1375 9000 color=2F4F4F width=1 style=2");
      EXPECT_EQ(lines[4], "Line 0 1375 12000 1375 color=2F4F4F width=1 style=2");
    }
  }
}

// Far from the origin a 2 m step is below the spacing of the doubles (16 m at 1e17): the
// grid still ends, with one line per step of the 100 m shown (2 m at 100 twips per metre).
TEST(SectionGrid, EndsFarFromTheOrigin) {
  FigureView v = View(1e17, 1e17 + 60, 100);
  v.MaxX = 1e17 + 100;
  v.MinY = 1e17;
  plat::RecordingCanvas canvas;
  DrawSectionGrid(canvas, v);
  EXPECT_GT(canvas.Calls().size(), 2u * 20);
  EXPECT_LT(canvas.Calls().size(), 2u * 60);
}

class CheckPoints : public ::testing::Test {
 protected:
  void SetUp() override {
    m = EmptyModel();
    m->CheckPointCount = 3;
    for (int i = 0; i < 3; ++i) {
      m->CheckPoints[i].State = 0;
      m->CheckPoints[i].X = 10;
      m->CheckPoints[i].Y = -2.0 * i;
      m->CheckPoints[i].Friction = 0.6;
    }
  }
  std::unique_ptr<model::DesignModel> m;
  FigureView view = View(0, 0, 100);
  plat::RecordingCanvas canvas;
};

TEST_F(CheckPoints, LettersOrSectionNumbers) {
  DrawCheckPoints(canvas, *m, view, 1, 0);
  auto texts = Texts(canvas);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"a", " μ=0.6", "b", " μ=0.6", "c", " μ=0.6", "b", " μ=0.6"}));
  const Lines lines = canvas.Lines();
  EXPECT_EQ(lines[0], "BoxF 970 -30 1030 30 color=0000FF width=1 style=0 fill=000000");
  EXPECT_EQ(lines[1], "Print 860 -75 \"a\" color=008000 width=1 style=0");
  EXPECT_EQ(lines[2], "Print 340 165 \" μ=0.6\" color=008000 width=1 style=0");
  EXPECT_EQ(lines[10], "Print 860 125 \"b\" color=00FF00 width=1 style=0");

  m->CheckPointNotation = 1;
  canvas.Clear();
  DrawCheckPoints(canvas, *m, view, 2, 1);
  texts = Texts(canvas);
  EXPECT_EQ(texts[0], "Sec.1");
  EXPECT_EQ(texts[4], "Sec.3");
  EXPECT_EQ(canvas.Lines()[1], "Print 450 -75 \"Sec.1\" color=008000 width=1 style=0");
  EXPECT_EQ(canvas.Calls()[9].color, plat::MakeRgb(255, 255, 0));  // the current one on top
}

TEST_F(CheckPoints, UnplacedCurrentPointSuppressesAllMarkers) {
  m->CheckPoints[1].X = 9999;
  DrawCheckPoints(canvas, *m, view, 1, 0);
  m->CheckPoints[1].X = 10;
  m->CheckPoints[1].State = -1;
  DrawCheckPoints(canvas, *m, view, 1, 0);
  DrawCheckPoints(canvas, *m, view, 16, 0);
  EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(CheckPoints, ActionToeAndSoilLayerMarks) {
  auto& cp = m->CheckPoints[0];
  cp.ActionPointCount = 3;
  cp.ActionPointXs = {10, 9999, 10};
  cp.ActionPointYs = {0, -1, -2};
  DrawEarthPressurePoints(canvas, *m, view, 0, 1);
  EXPECT_EQ(canvas.Lines(), (Lines{"BoxF 955 -45 1045 45 color=00FFFF width=1 style=0 fill=000000",
                                   "Print 1100 -75 \"1\" color=00FFFF width=1 style=0",
                                   "BoxF 955 155 1045 245 color=00FFFF width=1 style=0 fill=000000",
                                   "Print 1100 125 \"3\" color=00FFFF width=1 style=0"}));
  canvas.Clear();
  m->ToePoints[0] = {4, 6, 0, -3, -3, 0};
  DrawToePoints(canvas, *m, view, 0);
  EXPECT_TRUE(canvas.Calls().empty());  // only with the backwash case
  m->BackwashCaseOn = 1;
  DrawToePoints(canvas, *m, view, 0);
  // Front toe square; rear toe cross and three diamonds.
  EXPECT_EQ(canvas.Calls().size(), 1u + 2 + 12);
  EXPECT_EQ(canvas.Lines()[3], "Line 600 285 615 300 color=00FF00 width=1 style=0");
  canvas.Clear();
  DrawSoilLayerSegment(canvas, *m, view, 0, 1, 0);
  EXPECT_EQ(canvas.Lines(), (Lines{"Line 999900 100 1000 200 color=00FFFF width=1 style=0"}));
}

TEST(DimensionPoints, NumbersPlacedByKind) {
  auto m = EmptyModel();
  m->DimensionLineCounts[0] = 10;
  for (int j = 0; j < 10; ++j) m->DimensionLineXs[0][j] = 5, m->DimensionLineYs[0][j] = -5;
  m->DimensionLineCounts[3] = 1;
  m->DimensionLineXs[3][0] = 1, m->DimensionLineYs[3][0] = -1;
  plat::RecordingCanvas canvas;
  DrawDimensionPoints(canvas, *m, View(0, 0, 100));
  const Lines lines = canvas.Lines();
  // Point 10 of the upper kind: " 10" centred with w = 290; point 9 with w = 190.
  EXPECT_TRUE(Has(lines, "Print 355 275 \" 10\" color=00FFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print 405 275 \" 9\" color=00FFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Line 485 485 515 485 color=00FFFF width=1 style=0"));
  EXPECT_TRUE(Has(lines, "Print 175 25 \" 1\" color=FFFF00 width=1 style=0"));
  EXPECT_EQ(lines.size(), 11u * 4);
}

TEST(TsunamiCheckPoint, MarksByModeAndLevel) {
  auto m = EmptyModel();
  auto& p = m->TsunamiCheckPoints[1];
  p.X = 2, p.Y = -2;
  p.FrontToeX = 1, p.FrontToeY = -4;
  p.RearToeX = 3, p.RearToeY = -4;
  plat::RecordingCanvas canvas;
  DrawTsunamiCheckPoint(canvas, *m, View(0, 0, 100), 1, 0, 2);
  const Lines lines = canvas.Lines();
  // Three squares, the label "b", four diamonds at each toe.
  ASSERT_EQ(lines.size(), 12u + 1 + 16 + 16);
  EXPECT_EQ(lines[0], "Line 155 155 245 155 color=00FFFF width=1 style=0");
  EXPECT_EQ(lines[12], "Print 290 0 \"b\" color=00FF00 width=1 style=0");
  EXPECT_EQ(lines[13], "Line 100 340 40 400 color=00FFFF width=1 style=0");
  canvas.Clear();
  DrawTsunamiCheckPoint(canvas, *m, View(0, 0, 100), 1, 2, 0);
  EXPECT_EQ(canvas.Calls().size(), 13u);
  EXPECT_EQ(canvas.Calls()[0].color, plat::MakeRgb(0, 0, 255));
  EXPECT_EQ(canvas.Calls()[12].color, plat::MakeRgb(0, 128, 0));
}

TEST(PointMark, ThreeBarsAtThePickedPoint) {
  FigureView v = View(0, 0, 100);
  v.PickedX = 1;
  v.PickedY = -1;
  plat::RecordingCanvas canvas;
  DrawPointMark(canvas, v, 1);
  EXPECT_EQ(canvas.Lines(), (Lines{"Line 85 85 115 85 color=0000FF width=1 style=0",
                                   "Line 85 100 115 100 color=0000FF width=1 style=0",
                                   "Line 85 115 115 115 color=0000FF width=1 style=0"}));
}

TEST(RelatedBlocks, HighlightTheFlaggedSlots) {
  auto m = EmptyModel();
  fixture::SetRectangle(*m, 0, 0, 0, 1, 1);
  fixture::SetRectangle(*m, 3, 2, 0, 1, 1);
  BuildBlockOutline(*m, 0);
  BuildBlockOutline(*m, 3);
  m->CheckPoints[0].RelatedBlocks[3] = 1;
  plat::RecordingCanvas canvas;
  DrawRelatedBlocks(canvas, *m, View(0, 0, 100), 0, 0);
  ASSERT_EQ(canvas.Calls().size(), 11u);
  EXPECT_EQ(canvas.Lines()[0], "Line 185 0 215 0 color=FFFF00 width=1 style=0");
  canvas.Clear();
  DrawRelatedBlocks(canvas, *m, View(0, 0, 100), 0, 1);  // tsunami check point 0: none
  EXPECT_TRUE(canvas.Calls().empty());
}

}  // namespace
}  // namespace geometry
