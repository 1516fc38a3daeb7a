// The example data set: a caisson quay wall, saved by the main window's own save command,
// opened again, drawn, and passed by the input check without a box. With
// QW_WRITE_EXAMPLE=1 the test writes it into examples/ (after any change to the case below).
// The screenshot of the main window is written beside the test programs for a person to
// look at; the test asserts only that the figure is not empty.
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "fixture.h"
#include "geometry/figure_view.h"
#include "mainwindow/input_check.h"
#include "model/design_model.h"

namespace mwtest {
namespace {

const char* kExampleName = "caisson_quay_wall.TJ3";

// A -12 m berth: a three-cell caisson with footings on the mound at -12.0 m and a
// superstructure of cast concrete up to the crown at +3.0 m; L.W.L. 0.00, H.W.L. +1.50.
void MakeCaissonExample(model::DesignModel& m) {
  m.JobName = "重力式岸壁（ケーソン式，水深-12m）の安定計算例";
  m.TideLevels[0] = 0.0;
  m.TideLevels[1] = 1.5;
  m.ResidualWaterLevels[0] = 0.5;
  m.ResidualWaterLevels[1] = 1.5;
  // L.W.L.: persistent and level-1 earthquake; H.W.L.: persistent.
  for (auto& row : m.CaseSelection) row.fill(0);
  m.CaseSelection[0][0] = 1;
  m.CaseSelection[0][1] = 1;
  m.CaseSelection[1][0] = 1;
  m.CrownLevelMode = 0;
  m.CrownLevel = 3.0;  // as the figure finds it: the superstructure's top
  m.SeismicCaseOn = 1;
  m.BackwashCaseOn = 2;
  m.TsunamiOn = 0;
  // kh 0.15 for earth pressure, inertia and dynamic water pressure; the apparent
  // coefficient below the residual water level entered as kh × γsat / γ' = 0.15 × 20 / 10.
  m.ApparentSeismicMethod = 1;
  m.SeismicCoefficients[0] = 0.15;
  m.SeismicCoefficients[1] = 0.30;
  m.SeismicCoefficients[2] = 0.15;
  m.SeismicCoefficients[3] = 0.15;
  m.DynamicWaterPressure = 1;  // on the front face in an earthquake, down to the wall's base
  m.DynamicPressureGroundMode = 0;
  // Uniform surcharge on the apron behind the crown: 10 kN/m2, 5 kN/m2 in an earthquake.
  m.SurchargeGrouping = 0;
  m.SurchargeXmins[0] = 11.0;
  m.SurchargeXmaxs[0] = 61.0;
  for (int t = 0; t <= 3; ++t) {
    m.SurchargeIntensities[0][t][0] = 10.0;
    m.SurchargeIntensities[0][t][1] = 5.0;
  }
  // Rubble backfill, one layer: φ 40, δ 15 (15 in an earthquake), γt 18, γ' 10, γsat 20.
  m.SoilLayerMode = 1;
  m.SurfaceSlopeAngle = 0.0;
  for (int l = 0; l < 16; ++l) {
    m.SingleLayerPhis[l] = 40.0;
    m.SingleLayerDeltas[l] = 15.0;
    m.SingleLayerSeismicDeltas[l] = 15.0;
    m.SingleLayerWetWeights[l] = 18.0;
    m.SingleLayerSubmergedWeights[l] = 10.0;
    m.SingleLayerSaturatedWeights[l] = 20.0;
    m.SingleLayerLiquefied[l] = 0;
  }

  auto& b = m.Blocks[0];
  b.TypeCode = model::kBlockCaisson;
  auto& c = b.Caisson;
  c.Name = "ケーソン";
  c.FootingType = 1;
  c.ReferenceX = 0.0;
  c.ReferenceY = -12.0;
  c.HeightDims = {10.5, 0.6, 0.8, 9.9};  // height, bottom slab, footing, inner height
  c.WidthDims = {10.0, 1.0, 0.5, 0.25};  // width, footing length, side wall, partition
  c.LengthDims = {15.0, 0.4, 0.2, 15.0};
  c.HaunchDims = {0.3, 0.3, 0.3, 0};
  c.CellsAcross = 3;
  c.CellsAlong = 4;
  c.CellWidths = {2.9, 2.8, 2.8};
  c.CellLengths = {3.4, 3.4, 3.4, 3.4};  // free length 15.0 - 2 x 0.4 - 3 x 0.2 = 13.6
  c.LabelX = 6.0;  // the block letters in the middle of each block
  c.LabelY = -7.0;
  c.UnitWeights[0] = 24.0;
  c.UnitWeights[1] = 13.9;
  c.FillLayerCount = 1;
  c.FillLayerNames[0] = "中詰砂";
  for (int k = 0; k < 3; ++k) c.FillLayerThicknesses[0][k] = 9.9;
  c.FillUnitWeightsSaturated[0] = 20.0;
  c.FillUnitWeightsWet[0] = 18.0;
  c.FillUnitWeightsSubmerged[0] = 10.0;

  auto& s = m.Blocks[1];
  s.TypeCode = model::kBlockRectangle;
  s.Polygon.Name = "上部工";
  s.Polygon.ReferenceX = 1.0;  // over the caisson body, inside the footings
  s.Polygon.ReferenceY = -1.5;
  s.Polygon.PointXs[0] = 10.0;
  s.Polygon.PointYs[0] = 4.5;
  s.Polygon.LabelX = 6.0;
  s.Polygon.LabelY = 0.75;
  s.Polygon.UnitWeights[0] = 24.0;
  s.Polygon.UnitWeights[1] = 14.0;
  s.Polygon.UnitWeights[2] = 24.0;  // saturated: concrete takes up no water
  m.BlockCount = 2;
  m.BlockNos[0] = 0;
  m.BlockNos[1] = 1;
  for (int slot = 0; slot < 2; ++slot) model::RunBlockOutlineBuilder(m, slot);

  // Bearing ground, section A: sandy ground under a 2.0 m rubble mound (its bottom at
  // -14.0 m, the seabed there, so no soil cover). Mean N value 20; φ by the first formula
  // √(12 N) + 15 = √240 + 15 = 30.49 → 30.5°; Nγ and Nq computed from φ (port standard);
  // β 0.5 for the safety-factor method.
  m.GroundSectionCount = 1;
  auto& g = m.GroundSections[0];
  g.GroundType = 1;
  g.GammaA = 18.0;  // rubble
  g.GammaASub = 10.0;
  g.GammaB = 19.0;  // the sand under the mound
  g.GammaBSub = 10.0;
  g.GammaC = 18.0;  // soil cover
  g.GammaCSub = 10.0;
  g.Ds1 = 2.0;
  g.Ds2 = 0.0;
  g.ShapeFactor = 0.5;
  g.NFactorSource = 1;
  g.MeanN = 20.0;
  g.PhiFormula = 1;
  g.Phi = 30.5;
  m.GroundSectionsWork[0] = g;

  // Check points, the higher first, each at the front (sea-side) end of its plane, about
  // which the stability moments are taken: a at the base of the superstructure (its front
  // corner on the caisson's top), b at the base of the caisson (the front end of the
  // footing). Earth pressure acts on the vertical back face x = 11.0 from the crown down.
  struct Point {
    double x, y;
    std::vector<int> blocks;
    std::vector<std::pair<double, double>> action;
  };
  const Point points[] = {
      {1.0, -1.5, {1}, {{11.0, 3.0}, {11.0, -1.5}}},
      {0.0, -12.0, {0, 1}, {{11.0, 3.0}, {11.0, -12.0}}},
  };
  m.CheckPointCount = 2;
  for (int i = 0; i < 2; ++i) {
    auto& c = m.CheckPoints[i];
    c.State = 0;
    c.X = points[i].x;
    c.Y = points[i].y;
    c.Friction = 0.6;
    c.RelatedBlocks.fill(0);
    for (int slot : points[i].blocks) c.RelatedBlocks[slot] = 1;
    c.RelatedBlockCount = static_cast<int16_t>(points[i].blocks.size());
    c.ActionPointCount = static_cast<int16_t>(points[i].action.size());
    for (std::size_t j = 0; j < points[i].action.size(); ++j) {
      c.ActionPointXs[j] = points[i].action[j].first;
      c.ActionPointYs[j] = points[i].action[j].second;
    }
  }
}

class Example : public ProgramFolder {};

TEST_F(Example, TheCaissonQuayWallIsSavedOpenedAndDrawn) {
  mainwindow::Form1& f = OpenMainWindow();
  const fs::path source = fs::path(QW_SOURCE_DIR) / "examples" / kExampleName;
  const bool write = std::getenv("QW_WRITE_EXAMPLE") != nullptr;
  const fs::path saved = write ? source : root / "data" / kExampleName;
  if (write) fs::create_directories(source.parent_path());
  MakeCaissonExample(f.Model());
  dialogs.Expect(saved.string());
  f.add_save->Press();
  ASSERT_TRUE(fs::exists(saved));

  f.new_->Press();
  EXPECT_EQ(f.Model().BlockCount, 0);
  ASSERT_TRUE(fs::exists(source)) << "run once with QW_WRITE_EXAMPLE=1";
  dialogs.Expect(source.string());
  f.open->Press();
  EXPECT_EQ(boxes.Shown().size(), 0u);
  EXPECT_EQ(f.Model().BlockCount, 2);
  EXPECT_EQ(f.Model().Blocks[0].TypeCode, model::kBlockCaisson);
  EXPECT_EQ(f.Model().JobName, "重力式岸壁（ケーソン式，水深-12m）の安定計算例");
  // Our example round-trips through our own writer unchanged.
  if (!write) {
    EXPECT_EQ(ReadBytes(saved), ReadBytes(source));
  }

  ASSERT_EQ(f.tab_no, 4);
  ASSERT_TRUE(f.FigureVisible());
  QApplication::processEvents();
  const QImage figure = f.pic_gm->Snapshot();
  int lit = 0;
  for (int y = 0; y < figure.height(); ++y)
    for (int x = 0; x < figure.width(); ++x)
      if ((figure.pixel(x, y) & 0xFFFFFF) != 0) ++lit;
  EXPECT_GT(lit, 500) << "the figure area is empty";
  const fs::path shot = fs::path(QW_BIN_DIR).parent_path() / "tests" / "PLOX_V6_main_window.png";
  EXPECT_TRUE(f.Widget()->grab().save(QString::fromStdString(shot.string()), "PNG"));
  std::printf("main window screenshot: %s\n", shot.c_str());
  f.close_sw = 0;
}

// The example as stored is a complete case: the input check finds nothing to stop for and
// nothing to warn of (the run on the real engine is in the run tests).
TEST_F(Example, TheStoredExamplePassesTheInputCheckWithoutABox) {
  mainwindow::Form1& f = OpenMainWindow();
  const fs::path source = fs::path(QW_SOURCE_DIR) / "examples" / kExampleName;
  ASSERT_TRUE(fs::exists(source));
  f.OpenNamedFile(source.string());
  ASSERT_EQ(boxes.Shown().size(), 0u);
  model::DesignModel& m = f.Model();
  ASSERT_EQ(m.CheckPointCount, 2);
  EXPECT_EQ(m.SeismicCaseOn, 1);
  EXPECT_EQ(m.CaseSelection[0][1], 1);
  EXPECT_EQ(m.SeismicCoefficients[0], 0.15);
  f.CommitInputPages(-1);
  geometry::FigureView view = f.View();
  auto copy = std::make_unique<model::DesignModel>(m);
  geometry::SetFigureExtents(view, *copy);
  EXPECT_EQ(mainwindow::CheckInputData(m, view), 0);
  EXPECT_EQ(boxes.Unexpected(), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
  EXPECT_FALSE(f.DataModified()) << "the example is not as the main window stores it";
  f.close_sw = 0;
}

}  // namespace
}  // namespace mwtest
