// The example data set: a caisson quay wall, saved by the main window's own save command,
// opened again and drawn. With QW_WRITE_EXAMPLE=1 the test writes it into examples/.
// The screenshot of the main window is written beside the test programs for a person to
// look at; the test asserts only that the figure is not empty.
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "fixture.h"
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
  m.CaseSelection[1][0] = 1;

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
  c.CellLengths = {3.5, 3.5, 3.5, 3.5};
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
  s.Polygon.ReferenceX = 1.0;  // over the caisson body, inside the footings
  s.Polygon.ReferenceY = -1.5;
  s.Polygon.PointXs[0] = 10.0;
  s.Polygon.PointYs[0] = 4.5;
  s.Polygon.LabelX = 6.0;
  s.Polygon.LabelY = 0.75;
  s.Polygon.UnitWeights[0] = 24.0;
  s.Polygon.UnitWeights[1] = 14.0;
  m.BlockCount = 2;
  m.BlockNos[0] = 0;
  m.BlockNos[1] = 1;
  for (int slot = 0; slot < 2; ++slot) model::RunBlockOutlineBuilder(m, slot);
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
  if (!write) EXPECT_EQ(ReadBytes(saved), ReadBytes(source));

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

}  // namespace
}  // namespace mwtest
