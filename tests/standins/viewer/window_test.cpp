// The viewer's window on the offscreen platform: the page list, the sheets of the current
// page, and export of the chosen pages only.
#include "viewer/window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <filesystem>

#include "platform/message.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "viewer_window_test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: the print dialog's clean-up routines run at the application's end
  // and would find the print support already gone at exit.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class ViewerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    const std::string stamp = "  26   3   5   9   7   2        data";
    // Written out of order: the list shows file-name order.
    Write("08JIJYU.PDT", {"自重の算定", stamp, "$M0 自重の算定", "$1  1行.PFM", "00  a",
                          "$1  1行.PFM", "00  b", "$E"});
    Write("00CHKLST.PDT",
          {"入力データチェックリスト", stamp, "$N0 入力チェックリスト", "$0  1行.PFM", "00  c"});
    Write("1行.PFM", {"1行.PFM", "1", "{00}"});
  }
  void Write(const std::string& name, const std::vector<std::string>& lines) {
    ASSERT_TRUE(plat::WriteAllLines(dir_ / name, lines));
  }
  test_support::ScratchFolder scratch_{"viewer_window"};
  fs::path dir_ = scratch_.path();
};

}  // namespace

TEST_F(ViewerWindowTest, ListsPagesInFileOrderAndExportsTheChosenOnes) {
  viewer::ReportFolder folder(dir_);
  viewer::ViewerWindow window(folder);
  window.show();
  ASSERT_EQ(window.PageList()->count(), 2);
  EXPECT_TRUE(window.PageList()->item(0)->text().startsWith("00CHKLST.PDT"));
  EXPECT_TRUE(window.PageList()->item(1)->text().contains(QString::fromUtf8("自重の算定")));
  EXPECT_EQ(window.Chosen(), (std::vector<bool>{true, true}));

  window.PageList()->setCurrentRow(1);  // two "$1" blocks: two sheets
  EXPECT_EQ(window.PageList()->currentRow(), 1);

  window.PageList()->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(window.Chosen(), (std::vector<bool>{false, true}));
  const QString pdf = QString::fromStdString((dir_ / "chosen.pdf").string());
  ASSERT_TRUE(window.ExportTo(pdf));
  if (test_support::HaveTool("pdfinfo")) {
    const std::string pages =
        test_support::Capture("pdfinfo '" + pdf.toStdString() + "' | grep Pages:");
    EXPECT_NE(pages.find(" 2"), std::string::npos) << pages;
  }

  // Nothing chosen: a message and no file.
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  boxes.Expect(plat::Answer::OK);
  window.PageList()->item(1)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(window.ExportTo(QString::fromStdString((dir_ / "none.pdf").string())));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "出力する帳票が選ばれていません。");
  EXPECT_FALSE(fs::exists(dir_ / "none.pdf"));
}

// Export and printing to a file start beside the data file, under its name.
TEST_F(ViewerWindowTest, PdfStartsBesideTheDataFile) {
  auto q = [](const fs::path& p) { return QString::fromStdString(p.string()); };
  EXPECT_EQ(viewer::DefaultPdfPath(dir_), q(dir_ / "帳票.pdf"));  // no DT_PATH
  fs::create_directories(dir_ / "案件");
  struct Case {
    std::string dt_path;
    fs::path pdf;
  } cases[] = {
      {(dir_ / "案件" / "岸壁A").string(), dir_ / "案件" / "岸壁A.pdf"},
      {(dir_ / "untitled").string(), dir_ / "untitled.pdf"},  // an untitled set
      {(dir_ / "消えた" / "岸壁A").string(), dir_ / "帳票.pdf"},  // its folder is gone
      {"", dir_ / "帳票.pdf"},
  };
  for (const Case& c : cases) {
    Write("DT_PATH", {c.dt_path});
    EXPECT_EQ(viewer::DefaultPdfPath(dir_), q(c.pdf)) << c.dt_path;
  }

  App();
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer);
  const QPrinter::OutputFormat format = printer.outputFormat();
  viewer::PresetPrintToFile(dialog, q(dir_ / "案件" / "岸壁A.pdf"));
  const auto boxes = dialog.findChildren<QLineEdit*>(QStringLiteral("filename"));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0]->text(), q(dir_ / "案件" / "岸壁A.pdf"));
  EXPECT_EQ(printer.outputFormat(), format);  // the printer choice stays
  EXPECT_TRUE(printer.outputFileName().isEmpty());
}

// Started for a window where no screen can show one, the viewer ends at once instead of
// leaving its caller waiting.
TEST_F(ViewerWindowTest, WindowWithoutAScreenEndsAtOnce) {
  const int code = test_support::RunProgram("ViewQEL2007", {"/PDTOPEN"}, dir_);
  EXPECT_EQ(code, 1);
}
