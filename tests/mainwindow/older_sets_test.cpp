// Older data sets and the Morvane wall-body import through the main window's File menu.
#include <QWidget>

#include "fixture.h"
#include "geometry/outline.h"
#include "import/old_data_set.h"
#include "mainwindow/input_pages.h"
#include "platform/canvas.h"

namespace mwtest {
namespace {

using plat::Answer;

class OlderSets : public ProgramFolder {
 protected:
  void SetUp() override {
    ProgramFolder::SetUp();
    geometry::RegisterGeometryWithModel();
    importer::RegisterOldDataSetReader();
    test_support::CopyFiles(fs::path(QW_TEST_DATA) / "import", data,
                            [](const std::string& n) { return n != "README.md"; });
  }
  void TearDown() override {
    model::SetOldDataSetReader(nullptr);
    ProgramFolder::TearDown();
  }
  fs::path data = root / "data";
};

TEST_F(OlderSets, A3044SetOpensAndSavesAsTj3BesideIt) {
  mainwindow::Form1& f = OpenMainWindow();
  const std::string tb2 = ReadBytes(data / "S3044.TB2");
  dialogs.Expect((data / "S3044.TJ2").string());
  f.open->Press();
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(f.Model().FileVersion, 3044);
  EXPECT_EQ(f.Model().BlockCount, 7);
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - S3044");
  EXPECT_EQ(f.tab_no, 4);
  // Its backwash check at three levels became 波浪引波 cases: the pages offer them at once.
  EXPECT_EQ(f.Model().BackwashCaseOn, 1);
  QApplication::processEvents();
  const fs::path shot = fs::path(QW_BIN_DIR).parent_path() / "tests" / "PLOX_V6_older_set_3044.png";
  EXPECT_TRUE(f.Widget()->grab().save(QString::fromStdString(shot.string()), "PNG"));
  f.save->Press();
  ASSERT_TRUE(fs::exists(data / "S3044.TJ3"));
  EXPECT_EQ(ReadBytes(data / "S3044.TB2"), tb2);
  // The saved file opens as a current data set.
  dialogs.Expect((data / "S3044.TJ3").string());
  f.open->Press();
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(f.Model().BlockCount, 7);
  EXPECT_EQ(f.Model().TideLevelNames[2], "任意A");
  EXPECT_EQ(boxes.Unexpected(), 0);
  f.close_sw = 0;
}

TEST_F(OlderSets, A1130SetOpensWithItsCrownFromTheFigure) {
  mainwindow::Form1& f = OpenMainWindow();
  dialogs.Expect((data / "S1130.TJK").string());
  f.open->Press();
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(f.Model().FileVersion, 1130);
  EXPECT_NEAR(f.Model().Blocks[0].Caisson.UnitWeights[0], 24.0, 1e-12);
  EXPECT_EQ(f.Model().CrownLevelFromFigure, 1);
  EXPECT_NEAR(f.Model().CrownLevel, -8.0 + 10.0, 1e-9);  // the caisson's top
  f.save->Press();
  EXPECT_TRUE(fs::exists(data / "S1130.TJ3"));
  f.close_sw = 0;
}

// The older sets' surcharges: w1 loaded, the other strips zero, all from x 0 to the land
// side. Their labels in the main window's figure (the 9-point figure font, 90 twips a
// byte, 210 twips a line) stand apart, none printed over another, all within the figure.
TEST_F(OlderSets, TheSurchargeLabelsOfAnOlderSetStandApart) {
  for (const char* name : {"S3044.TJ2", "S1130.TJK"}) {
    SCOPED_TRACE(name);
    mainwindow::Form1& f = OpenMainWindow();
    dialogs.Expect((data / name).string());
    f.open->Press();
    ASSERT_TRUE(boxes.Shown().empty());
    plat::RecordingCanvas canvas;
    mainwindow::InputPages().PaintFigure(f, canvas);
    struct Label {
      long x1, x2, y;
      std::string text;
    };
    std::vector<Label> labels;
    for (const auto& call : canvas.Calls())
      if (call.op == "Print" && call.text.rfind('w', 0) == 0 && call.text.find('=') == 2)
        labels.push_back({call.coords[0], call.coords[0] + 90 * static_cast<long>(call.text.size()),
                          call.coords[1], call.text});
    EXPECT_GE(labels.size(), 4u);
    const geometry::FigureView& view = f.View();
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const Label& a = labels[i];
      EXPECT_TRUE(a.x1 >= 0 && a.x2 <= view.PictureWidth && a.y >= 0 &&
                  a.y + 210 <= view.PictureHeight)
          << a.text << " at (" << a.x1 << ", " << a.y << ") lies outside the figure";
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        const Label& b = labels[j];
        EXPECT_FALSE(a.x1 < b.x2 && b.x1 < a.x2 && std::labs(a.y - b.y) < 210)
            << a.text << " at " << a.y << " and " << b.text << " at " << b.y;
      }
    }
    f.close_sw = 0;
    form.reset();
  }
}

TEST_F(OlderSets, ADamagedSetLeavesTheOpenDataSet) {
  mainwindow::Form1& f = OpenMainWindow();
  dialogs.Expect((data / "S3044.TJ2").string());
  f.open->Press();
  fs::remove(data / "S3004.TK2");
  boxes.Reset();
  dialogs.Expect((data / "S3004.TJ2").string());
  f.open->Press();
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].title, "KNT");
  EXPECT_EQ(boxes.Shown()[1].title, "開く エラー");
  EXPECT_EQ(f.Model().FileVersion, 3044);
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - S3044");
  f.close_sw = 0;
}

TEST_F(OlderSets, TheMorvaneImportFillsANewUntitledDataSet) {
  mainwindow::Form1& f = OpenMainWindow();
  dialogs.Expect((data / "S3044.TJ2").string());
  f.open->Press();
  ASSERT_TRUE(f.mnuFileOpenVXBBLK->Enabled());
  // No at the confirmation ends the command.
  boxes.Expect(Answer::No);
  f.mnuFileOpenVXBBLK->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "Morvaneの壁体構成データを読み込みます\r\nこの操作を行うと現在のデータは初期化されます。よろしいですか？");
  EXPECT_EQ(boxes.Shown()[0].title, "確認");
  EXPECT_EQ(f.Model().FileVersion, 3044);
  // A file it cannot read: one box, nothing changes.
  fs::remove(data / "WALL2.CJ2");
  boxes.Reset();
  boxes.Expect(Answer::Yes);
  dialogs.Expect((data / "WALL2.CB2").string());
  f.mnuFileOpenVXBBLK->Press();
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].title, "Morvaneの壁体構成インポート");
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - S3044");
  // Yes, and a .CJ3.
  boxes.Reset();
  boxes.Expect(Answer::Yes);
  dialogs.Expect((data / "WALL.CJ3").string());
  f.mnuFileOpenVXBBLK->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  ASSERT_FALSE(dialogs.Requests().empty());
  EXPECT_EQ(dialogs.Requests().back().init_dir, "");
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - 無題");
  EXPECT_EQ(f.Model().BlockCount, 2);
  EXPECT_EQ(f.Model().Blocks[0].Polygon.Name, "方塊A");
  EXPECT_EQ(f.tab_no, 0);
  EXPECT_EQ(boxes.Unexpected(), 0);
  f.close_sw = 0;
}

}  // namespace
}  // namespace mwtest
