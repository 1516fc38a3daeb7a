// 検討 > 浮遊時検討 on the example in the main window: the window opens modally, 計算 writes
// the page and its drawing, and the viewer prints them without a note.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "../../../mainwindow/fixture.h"
#include "checks_floating_forms/register.h"
#include "mainwindow/result_commands.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

class FloatingMenu : public mwtest::ProgramFolder {
 protected:
  void SetUp() override {
    mwtest::ProgramFolder::SetUp();
    saved = mainwindow::ResultWindows();
  }
  void TearDown() override {
    mainwindow::ResultWindows() = saved;
    mwtest::ProgramFolder::TearDown();
  }
  mainwindow::ResultWindowTable saved;
};

TEST_F(FloatingMenu, ExampleCaissonThroughTheMenuAndTheViewer) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  floating::RegisterFloatingWindow();
  auto& f = OpenMainWindow();
  mainwindow::ConnectResultCommands(f);
  // A copy of the example, so that its .KFD lands beside the copy.
  const fs::path data = root / "data" / "caisson_quay_wall.TJ3";
  fs::copy_file(fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3", data);
  f.OpenCommandLineFile(data.string());
  ASSERT_EQ(f.Model().DataFileTitle, "caisson_quay_wall");
  bool calculated = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      auto* run = w->findChild<QPushButton*>("Command1");
      auto* back = w->findChild<QPushButton*>("Command2");
      if (run && back) {
        run->click();
        calculated = true;
        back->click();
      }
    }
  });
  f.MnuFuyuji->Press();
  ASSERT_TRUE(calculated);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
  EXPECT_EQ(f.Model().FloatingReportMade, -1);
  EXPECT_TRUE(fs::exists(folder / "22FYJ00.PDT"));
  EXPECT_TRUE(fs::exists(root / "data" / "caisson_quay_wall.KFD"));
  const std::string text = test_support::PrintFolderText(folder, "floating.pdf");
  EXPECT_NE(text.find("ケーソン浮遊時の安定計算"), std::string::npos);
  EXPECT_NE(text.find("d ="), std::string::npos);  // the drawing's draught
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("FLOATING_MENU_KEEP"))
    fs::copy_file(folder / "floating.pdf", keep, fs::copy_options::overwrite_existing);
}

}  // namespace
