// Older data sets and the Morvane wall-body import through the main window's File menu.
#include <QWidget>

#include "fixture.h"
#include "geometry/outline.h"
#include "import/old_data_set.h"
#include "mainwindow/input_check.h"
#include "mainwindow/input_pages.h"
#include "platform/canvas.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"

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

  // 開く of an older set: its one box is the note of the reading, answered OK; the boxes
  // start empty again after it.
  void OpenOlderSet(mainwindow::Form1& f, const std::string& name) {
    dialogs.Expect((data / name).string());
    boxes.Expect(Answer::OK);
    f.open->Press();
    ASSERT_EQ(boxes.Shown().size(), 1u) << name;
    EXPECT_EQ(boxes.Shown()[0].title, "旧データの読み込み");
    EXPECT_EQ(boxes.Unexpected(), 0);
    boxes.Reset();
  }
};

TEST_F(OlderSets, A3044SetOpensAndSavesAsTj3BesideIt) {
  mainwindow::Form1& f = OpenMainWindow();
  const std::string tb2 = ReadBytes(data / "S3044.TB2");
  OpenOlderSet(f, "S3044.TJ2");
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
  OpenOlderSet(f, "S1130.TJK");
  EXPECT_EQ(f.Model().FileVersion, 1130);
  EXPECT_NEAR(f.Model().Blocks[0].Caisson.UnitWeights[0], 24.0, 1e-12);
  EXPECT_EQ(f.Model().CrownLevelFromFigure, 1);
  EXPECT_NEAR(f.Model().CrownLevel, 0.0 + 2.0, 1e-9);  // the top of the rectangle on the caisson
  f.save->Press();
  EXPECT_TRUE(fs::exists(data / "S1130.TJ3"));
  f.close_sw = 0;
}

// The older sets' surcharges: w1 loaded from x 0 to the land side, the unused strips
// come in empty, so the figure labels w1 alone. Strips typed over one another (w2 to w4
// from 0 to 999 as well) are labelled apart. The labels in the main window's figure (the
// 9-point figure font, 90 twips a byte, 210 twips a line) are never printed over another
// and lie within the figure.
TEST_F(OlderSets, TheSurchargeLabelsOfAnOlderSetStandApart) {
  for (const char* name : {"S3044.TJ2", "S1130.TJK"}) {
    SCOPED_TRACE(name);
    mainwindow::Form1& f = OpenMainWindow();
    OpenOlderSet(f, name);
    for (const bool overlaid : {false, true}) {
      SCOPED_TRACE(overlaid ? "w2-w4 from 0 to 999" : "as opened");
      if (overlaid)
        for (int i = 1; i <= 3; ++i) f.Model().SurchargeXmaxs[i] = 999;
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
      EXPECT_EQ(labels.size(), overlaid ? 4u : 1u);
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
    }
    f.close_sw = 0;
    form.reset();
  }
}

// An older set, once open, calculates as the older program computed it: S1130 passes the
// input check without a word and ZEKCAL ends normally; S3044, which switches on every
// option of its edition, is stopped by the input check only for the combinations the
// current edition refuses (the anchor beside the H19 partial factors, the passive
// resistance, the inclined check face and the cellular pull-out), each box saying what
// to change, and never for the strips it does not use.
TEST_F(OlderSets, AnOpenedOlderSetCalculatesOrSaysWhatToChange) {
  {
    mainwindow::Form1& f = OpenMainWindow();
    OpenOlderSet(f, "S1130.TJK");
    EXPECT_EQ(mainwindow::CheckInputData(f.Model(), f.View()), 0);
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].text;
    test_support::ProgramFolderCopy run;
    model::DesignModel m = f.Model();
    ASSERT_TRUE(test_support::RunZekcal(m, run.path(), "S1130"));
    EXPECT_EQ(ReadBytes(run / "mode.flg").substr(0, 1), "0");
    f.close_sw = 0;
    form.reset();
  }
  mainwindow::Form1& f = OpenMainWindow();
  OpenOlderSet(f, "S3044.TJ2");
  EXPECT_EQ(mainwindow::CheckInputData(f.Model(), f.View()), 1);
  ASSERT_EQ(boxes.Shown().size(), 4u);
  for (const auto& box : boxes.Shown()) {
    EXPECT_EQ(box.title, "アンカー工法") << box.text;
    EXPECT_NE(box.text.find("[アンカー工法による検討] は行えません。"), std::string::npos) << box.text;
  }
  f.close_sw = 0;
}

TEST_F(OlderSets, ADamagedSetLeavesTheOpenDataSet) {
  mainwindow::Form1& f = OpenMainWindow();
  OpenOlderSet(f, "S3044.TJ2");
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
  OpenOlderSet(f, "S3044.TJ2");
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
