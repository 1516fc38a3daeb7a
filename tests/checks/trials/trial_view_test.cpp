// The trial picture on the recording canvas: the block colours of each highlight state and
// type, the element arrow, vertex numbers placed by hand, the repaint's order and legend,
// unset points, the fit of a model without blocks, and the R.W.L. of H.W.L. on the example.
#include "checks_trials/trial_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fixtures.h"
#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "geometry/overlays.h"
#include "platform/canvas.h"
#include "test_support/example_run.h"

namespace {

using Calls = std::vector<plat::RecordingCanvas::Call>;
namespace fixture = geometry::fixture;

plat::Rgb Palette(int i) { return plat::QBColor(i); }

// One block of each type the trial draws: polygon 0, caisson 1, cellular block 2,
// vertical wave-absorbing block 3, L-shaped block 4, catalogue shape 5.
class TrialPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    m = fixture::EmptyModel();
    auto& p = m->Blocks[0];
    p.TypeCode = model::kBlockPolygon;
    p.Polygon.ReferenceX = 1;
    p.Polygon.ReferenceY = -6;
    p.Polygon.PointCount = 4;
    const double xs[] = {0, 0, 2, 2}, ys[] = {0, 2, 2, 0};  // clockwise
    for (int k = 0; k < 4; ++k) p.Polygon.PointXs[k] = xs[k], p.Polygon.PointYs[k] = ys[k];
    fixture::SetCaisson(*m, 1, {});
    fixture::Caisson cell;
    cell.type = 3;
    cell.x0 = 25;
    fixture::SetCaisson(*m, 2, cell);
    auto& w = m->Blocks[3];
    w.TypeCode = model::kBlockWave;
    w.WaveBlock.ReferenceX = 40;
    w.WaveBlock.ReferenceY = -12;
    w.WaveBlock.Width = 2;
    w.WaveBlock.Height = 3;
    fixture::LBlock l;
    l.x0 = 45;
    l.y0 = -12;
    fixture::SetLBlock(*m, 4, l);
    auto& e = m->ShoBlkShapes[1];
    e.Width = 2;
    e.PointCount = 4;
    const double ex[] = {0, 0, 0.5, 2, 2}, ey[] = {0, 0, 3, 3, 0};
    for (int k = 1; k <= 4; ++k) e.PointXs[k] = ex[k], e.PointYs[k] = ey[k];
    e.EdgeCount = 4;
    for (int i = 1; i <= 4; ++i) e.EdgeStarts[i] = i, e.EdgeEnds[i] = i % 4 + 1;
    auto& c = m->Blocks[5];
    c.TypeCode = model::kBlockShape;
    c.ShapeBlock.CatalogueIndex = 1;
    c.ShapeBlock.ReferenceX = 55;
    c.ShapeBlock.ReferenceY = -12;
    c.ShapeBlock.Width = 2;
    for (int slot = 0; slot < 6; ++slot) {
      geometry::BuildBlockOutline(*m, slot);
      geometry::SetBlockLabelPoint(*m, static_cast<int16_t>(slot));
      m->BlockNos[slot] = static_cast<int16_t>(slot);
    }
    m->BlockCount = 6;
    view.MinX = 0;
    view.MaxY = 0;
    view.Scale = 100;  // (X, Y) at (100 X, -100 Y)
  }
  std::unique_ptr<model::DesignModel> m;
  geometry::FigureView view;
  plat::RecordingCanvas canvas;
};

TEST_F(TrialPicture, EachStateColoursEveryTypeAndTheDotsStayLightRed) {
  // State: cross and letter, outline (palette numbers).
  const int pens[5][2] = {{13, 15}, {14, 14}, {10, 10}, {11, 11}, {13, 13}};
  for (int16_t slot = 0; slot < 6; ++slot)
    for (int16_t state = 0; state < 5; ++state) {
      canvas.Clear();
      trials::SPT_blk_dsp(canvas, *m, view, slot, state);
      const Calls& calls = canvas.Calls();
      ASSERT_GT(calls.size(), 4u) << slot << "," << state;
      EXPECT_EQ(calls[0].color, Palette(pens[state][0])) << slot << "," << state;  // cross
      EXPECT_EQ(calls[1].color, Palette(pens[state][0])) << slot << "," << state;
      EXPECT_EQ(calls[2].op, "Print");
      EXPECT_EQ(calls[2].color, Palette(pens[state][0])) << slot << "," << state;  // letter
      EXPECT_EQ(calls[2].text, std::string(1, static_cast<char>('A' + slot)));
      int outline = 0, dots = 0;
      for (std::size_t k = 3; k < calls.size(); ++k) {
        if (calls[k].op == "PSet") {
          ++dots;
          EXPECT_EQ(calls[k].color, Palette(12)) << slot << "," << state;
        } else {
          ++outline;
          EXPECT_EQ(calls[k].color, Palette(pens[state][1])) << slot << "," << state << " " << k;
        }
      }
      EXPECT_GT(outline, 0) << slot;
      EXPECT_GT(dots, 0) << slot;
    }
}

TEST_F(TrialPicture, UnsetPointsAndEmptySlotsAreLeftOut) {
  auto& p = m->Blocks[0].Polygon;
  p.PointCount = 5;
  const double xs[] = {0, 0, 9999, 2, 2}, ys[] = {0, 2, 9999, 2, 0};
  for (int k = 0; k < 5; ++k) p.PointXs[k] = xs[k], p.PointYs[k] = ys[k];
  trials::SPT_blk_dsp(canvas, *m, view, 0, 0);
  // 0-1, 1-3, 3-4, 4-0 after the cross and the letter; dots at 0, 1, 3 and 4.
  const std::vector<std::string> lines = canvas.Lines();
  ASSERT_EQ(lines.size(), 3u + 4 + 4);
  EXPECT_EQ(lines[3], "Line 100 600 100 400 color=FFFFFF width=1 style=0");
  EXPECT_EQ(lines[4], "Line 100 400 300 400 color=FFFFFF width=1 style=0");
  EXPECT_EQ(lines[5], "Line 300 400 300 600 color=FFFFFF width=1 style=0");
  EXPECT_EQ(lines[6], "Line 300 600 100 600 color=FFFFFF width=1 style=0");
  canvas.Clear();
  trials::SPT_blk_dsp(canvas, *m, view, 10, 0);
  trials::SPT_Arrow_disp(canvas, *m, view, 10, -1, 3);
  EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(TrialPicture, TheArrowPointsAtTheLabelPointOrAtAVertexWithItsCircleAndNumber) {
  trials::SPT_Arrow_disp(canvas, *m, view, 1, -1, 4);
  const long ax = static_cast<long>(geometry::MapX(view, m->Blocks[1].Caisson.LabelX));
  const long ay = static_cast<long>(geometry::MapY(view, m->Blocks[1].Caisson.LabelY));
  const Calls& calls = canvas.Calls();
  ASSERT_EQ(calls.size(), 12u);
  EXPECT_EQ(calls[0].op, "BoxF");
  EXPECT_EQ(calls[0].coords, (std::vector<long>{ax - 330, ay - 30, ax - 255, ay + 30}));
  const long head[11][2] = {{75, 240},  {60, 225},  {45, 195},  {30, 180},  {15, 150}, {0, 135},
                            {-15, 150}, {-30, 180}, {-45, 195}, {-60, 225}, {-75, 240}};
  for (int k = 0; k < 11; ++k) {
    EXPECT_EQ(calls[1 + k].op, "Line");
    EXPECT_EQ(calls[1 + k].coords,
              (std::vector<long>{ax - 255, ay + head[k][0], ax - head[k][1], ay + head[k][0]}))
        << k;
    EXPECT_EQ(calls[1 + k].color, Palette(13));
  }

  canvas.Clear();
  trials::SPT_Arrow_disp(canvas, *m, view, 0, 2, 2);  // vertex 2 at (3, -4)
  ASSERT_GE(canvas.Calls().size(), 3u);
  EXPECT_EQ(canvas.Calls()[0].op, "Circle");
  EXPECT_EQ(canvas.Calls()[0].coords, (std::vector<long>{300, 400, 75}));
  EXPECT_EQ(canvas.Calls()[1].op, "Print");
  EXPECT_EQ(canvas.Calls()[1].text, " 3");
  EXPECT_EQ(canvas.Calls()[1].color, Palette(10));
  EXPECT_EQ(canvas.Calls()[2].op, "BoxF");
  EXPECT_EQ(canvas.Calls()[2].coords,
            (std::vector<long>{300 - 330, 400 - 30, 300 - 255, 400 + 30}));
}

TEST_F(TrialPicture, VertexNumbersSitInsideTheCornerOrAtTheVertex) {
  // Vertex 0 of the clockwise square at (1, -6): A = (2, 0), N = (0, 2), theta = pi/2, so
  // d1 = 75 / Scale = 0.75; Q = (0.75, 0) on A->P, R = Q moved 0.75 to the right of A->Q,
  // (0.75, 0.75). Printed at (Fix(1.75 x 100) - 60, Fix(5.25 x 100) - 45) = (115, 480).
  trials::SPT_PntNo_dsp(canvas, *m, view, 0, 0, 2);
  ASSERT_EQ(canvas.Calls().size(), 1u);
  EXPECT_EQ(canvas.Calls()[0].coords, (std::vector<long>{115, 480}));
  EXPECT_EQ(canvas.Calls()[0].text, " 1");
  EXPECT_EQ(canvas.Calls()[0].width, 3);
  EXPECT_EQ(canvas.DrawWidth(), 1);

  // A straight corner (theta = 0, no tangent to divide by): at the vertex itself, offset
  // (-60, -45): (100 - 60, 600 - 45).
  auto& p = m->Blocks[0].Polygon;
  p.PointCount = 3;
  const double xs[] = {0, 1, 2}, ys[] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) p.PointXs[k] = xs[k], p.PointYs[k] = ys[k];
  canvas.Clear();
  trials::SPT_PntNo_dsp(canvas, *m, view, 0, 0, 2);
  ASSERT_EQ(canvas.Calls().size(), 1u);
  EXPECT_EQ(canvas.Calls()[0].coords, (std::vector<long>{40, 555}));
  // A neighbour within 0.001 m: the same place, and no box from the angle routine.
  p.PointXs[1] = 0.0005;
  canvas.Clear();
  trials::SPT_PntNo_dsp(canvas, *m, view, 0, 0, 2);
  EXPECT_EQ(canvas.Calls()[0].coords, (std::vector<long>{40, 555}));
}

// The index of the first call that `is` accepts, from `from` on; -1 when none.
template <class Pred>
long Find(const Calls& calls, Pred is, long from = 0) {
  for (long k = from; k < static_cast<long>(calls.size()); ++k)
    if (is(calls[k])) return k;
  return -1;
}

TEST_F(TrialPicture, TheRepaintDrawsInItsOrderAndEndsWithTheTextsAndTheLegend) {
  m->CheckPointCount = 2;
  for (int i = 0; i < 2; ++i) {
    auto& c = m->CheckPoints[i];
    c.State = 0;
    c.X = 12 + 5 * i;
    c.Y = -12;
    c.ActionPointCount = 2;
    c.ActionPointXs = {};
    c.ActionPointXs[0] = c.X - 1;
    c.ActionPointXs[1] = 9999;  // not placed: not drawn
    c.ActionPointYs[0] = -2;
  }
  trials::TrialSession s;
  trials::ClearTrialElements(s.Elements);
  s.StudyPoint = 1;
  s.Elements.Records[1].Kinds[1] = trials::kMemberDeform;
  s.Elements.Records[1].EarthPressureFlags[0] = 1;
  s.EditBlock = 0;
  const double w = 7935, h = 7455;
  trials::RepaintTrialPicture(canvas, *m, view, s, w, h);
  const Calls& calls = canvas.Calls();
  auto op = [](const char* o, plat::Rgb colour) {
    return [=](const plat::RecordingCanvas::Call& c) { return c.op == o && c.color == colour; };
  };
  auto text = [](const char* t) {
    return [=](const plat::RecordingCanvas::Call& c) { return c.op == "Print" && c.text == t; };
  };
  const long cls = Find(calls, [](const auto& c) { return c.op == "Cls"; });
  const long grid = Find(calls, op("Line", plat::MakeRgb(47, 79, 79)));
  const long crown =
      Find(calls, [](const auto& c) { return c.op == "Print" && c.text.rfind("天端高", 0) == 0; });
  const long blocks = Find(calls, op("Line", Palette(15)));
  const long points = Find(calls, op("BoxF", Palette(9)));
  const long element = Find(calls, op("Line", Palette(13)), points);
  const long arrow = Find(calls, op("BoxF", Palette(13)), element);
  const long action = Find(calls, op("BoxF", Palette(11)), arrow);
  const long edit = Find(calls, op("Line", Palette(14)), action);
  const long sea = Find(calls, text("海側"), edit);
  EXPECT_EQ(cls, 0);
  EXPECT_TRUE(0 < grid && grid < crown && crown < blocks && blocks < points && points < element &&
              element < arrow && arrow < action && action < edit && edit < sea)
      << grid << " " << crown << " " << blocks << " " << points << " " << element << " " << arrow
      << " " << action << " " << edit << " " << sea;
  // One action point drawn (60 twips), the unset one left out.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), op("BoxF", Palette(11))), 1);
  const long ax = static_cast<long>(geometry::MapX(view, 11)),
             ay = static_cast<long>(geometry::MapY(view, -2));
  EXPECT_EQ(calls[action].coords, (std::vector<long>{ax - 30, ay - 30, ax + 30, ay + 30}));
  // The side texts and the legend, measured from the picture's outer size.
  const long land = Find(calls, text("陸側"));
  EXPECT_EQ(calls[sea].coords, (std::vector<long>{30, 30}));
  EXPECT_EQ(calls[land].coords, (std::vector<long>{7935 - 480, 30}));
  const struct {
    const char* t;
    int colour;
    long y, top, bottom;
  } legend[3] = {{"構成点移動", 10, 7455 - 930, 7455 - 960, 7455 - 750},
                 {"基準点移動", 11, 7455 - 615, 7455 - 645, 7455 - 435},
                 {"部材変形", 13, 7455 - 300, 7455 - 330, 7455 - 120}};
  for (const auto& e : legend) {
    const long k = Find(calls, text(e.t));
    ASSERT_GE(k, 0) << e.t;
    EXPECT_EQ(calls[k].coords, (std::vector<long>{90, e.y})) << e.t;
    EXPECT_EQ(calls[k].color, Palette(e.colour)) << e.t;
    ASSERT_LT(k + 4, static_cast<long>(calls.size()));
    EXPECT_EQ(calls[k + 1].coords, (std::vector<long>{60, e.top, 1000, e.top})) << e.t;
    EXPECT_EQ(calls[k + 3].coords, (std::vector<long>{1000, e.bottom, 60, e.bottom})) << e.t;
  }

  // Without a study point the repaint stops after the blocks; a study point not placed
  // draws no check-point mark at all.
  canvas.Clear();
  s.StudyPoint = -1;
  trials::RepaintTrialPicture(canvas, *m, view, s, w, h);
  EXPECT_EQ(Find(canvas.Calls(), text("海側")), -1);
  EXPECT_EQ(Find(canvas.Calls(), op("BoxF", Palette(9))), -1);
  canvas.Clear();
  s.StudyPoint = 1;
  m->CheckPoints[1].X = 9999;
  trials::RepaintTrialPicture(canvas, *m, view, s, w, h);
  EXPECT_EQ(Find(canvas.Calls(), op("BoxF", Palette(9))), -1);
  EXPECT_GE(Find(canvas.Calls(), text("海側")), 0);
}

TEST(TrialFit, AModelWithoutBlocksShowsZeroToTenWidened) {
  auto m = fixture::EmptyModel();
  geometry::FigureView v;
  v.PictureWidth = 7142;  // 0.9 x 7935, rounded
  v.PictureHeight = 6710;
  geometry::SetFigureExtents(v, *m);
  // X 0..10 widened to 11.5 and -1.725; Y (the tide levels at 0) to -1..1. The left margin
  // is 1365 + 90 x 6 twips: Scale = min((7142 - 1905) / 13.225, (6710 - 420) / 2).
  const double scale = (7142.0 - 1905) / 13.225;
  EXPECT_NEAR(v.Scale, scale, 1e-9);
  EXPECT_NEAR(v.MinX, 4.8875 - (7142.0 - 1905) * 0.5 / scale - 1905 / scale, 1e-9);
}

// The trial picture labels the residual water level of H.W.L., the main figure that of
// L.W.L.; on the example they are +1.500 and +0.500.
TEST(TrialWaterLevels, TheTrialPictureShowsTheRwlOfHwlAndTheMainFigureThatOfLwl) {
  auto m = test_support::LoadExampleModel();
  ASSERT_EQ(m->ResidualWaterLevels[0], 0.5);
  ASSERT_EQ(m->ResidualWaterLevels[1], 1.5);
  geometry::FigureView v;
  v.PictureWidth = 7142;
  v.PictureHeight = 6710;
  geometry::SetFigureExtents(v, *m);
  trials::TrialSession s;
  trials::ClearTrialElements(s.Elements);
  // The R.W.L. label and the y at which its leader leaves the wall, 645 twips left of it:
  // the leader is the lines drawn since the text before.
  const long x0 = static_cast<long>(geometry::MapX(v, v.WallMinX)) - 645;
  auto rwl = [x0](const plat::RecordingCanvas& c, std::string& text, long& y0) {
    const Calls& calls = c.Calls();
    text.clear();
    y0 = -1;
    for (size_t k = 0, from = 0; k < calls.size(); ++k) {
      if (calls[k].op != "Print") continue;
      if (calls[k].text.rfind("R.W.L.", 0) == 0) {
        text = calls[k].text;
        for (size_t j = from; j < k; ++j)
          for (int e : {0, 2})
            if (calls[j].op == "Line" && calls[j].coords[e] == x0) y0 = calls[j].coords[e + 1];
        return;
      }
      from = k + 1;
    }
  };
  std::string text;
  long y0 = 0;
  plat::RecordingCanvas trial;
  trials::RepaintTrialPicture(trial, *m, v, s, 7935, 7455);
  rwl(trial, text, y0);
  EXPECT_EQ(text, "R.W.L.  +1.500");
  EXPECT_EQ(y0, static_cast<long>(std::trunc((v.MaxY - 1.5) * v.Scale)));
  plat::RecordingCanvas main;
  geometry::DrawWaterLevels(main, *m, v);
  rwl(main, text, y0);
  EXPECT_EQ(text, "R.W.L.  +0.500");
  EXPECT_EQ(y0, static_cast<long>(std::trunc((v.MaxY - 0.5) * v.Scale)));
}

}  // namespace
