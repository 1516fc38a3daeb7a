// The progress window: placed from FORMPOS.DAT (the program's place for it), caption only,
// 640 x 480, and a text drawn at a position replaces the one drawn there before. And
// ZEKCAL_QT.so through its table, as the program loads it: the window it opens, and a table
// of another version refused and said.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "platform/cp932.h"
#include "platform/process.h"
#include "platform/screen_module.h"
#include "screen_table.h"
#include "test_support/files.h"
#include "test_support/scratch.h"
#include "zekcal_qt/progress_window.h"

namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "zekcal_qt_test";
  static char* argv[] = {name, nullptr};
  static QApplication a(argc, argv);
  return a;
}

TEST(ProgressWindow, PlacedFromFormposAndDrawsByPosition) {
  app();
  const test_support::WorkingScratchFolder folder("zekcal_qt");
  test_support::WriteBytes("FORMPOS.DAT", "100\r\n200\r\n600\r\n800\r\n");

  int width = 0, height = 0;
  zekcal::screen_size(&width, &height);
  zekcal::ProgressWindow window(false,
                                engine::engine_window_place(engine::read_formpos(), width, height));
  QWidget* w = window.widget();
  EXPECT_EQ(w->windowTitle(), "Quorvin6");
  EXPECT_EQ(w->size(), QSize(640, 480));
  EXPECT_EQ(w->pos(), QPoint(280, 160));
  EXPECT_FALSE(w->isVisible());  // hidden on request
  EXPECT_FALSE(w->windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinMaxButtonsHint);

  engine::set_progress_sink(&window);
  engine::show_progress(4);
  EXPECT_EQ(window.text_at(50, 175), "土圧の算定                ");
  engine::show_progress(0);  // the header blanks the phase lines
  EXPECT_EQ(window.text_at(50, 175), std::string(25, ' '));
  engine::set_progress_sink(nullptr);
}

// The module as the program folder holds it, seen from the tests' folder.
const char* const kModule = "../bin/ZEKCAL_QT.so";

QWidget* progress_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "Quorvin6") return w;
  return nullptr;
}

TEST(ScreenModule, ItsTableOpensDrawsAndClosesTheProgressWindow) {
  app();
  const plat::ScreenModuleHead* head =
      plat::LoadScreenModule(kModule, zekcal::kScreenTableVersion, sizeof(zekcal::ScreenTable));
  ASSERT_NE(head, nullptr);
  const auto& table = *reinterpret_cast<const zekcal::ScreenTable*>(head);
  int argc = 1;
  char name[] = "ZEKCAL";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(head->start(&argc, argv), 0);  // offscreen: no display in use, boxes on the console

  int width = 0, height = 0;
  table.screen_size(&width, &height);
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  void* window = table.open_window(0, 280, 160);
  QWidget* w = progress_window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->pos(), QPoint(280, 160));
  EXPECT_EQ(w->size(), QSize(640, 480));
  EXPECT_FALSE(w->isVisible());
  auto dark_pixels = [&] {
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 25; y < 50; ++y)
      for (int x = 30; x < 300; ++x) n += qGray(image.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_EQ(dark_pixels(), 0);
  table.draw_text(window, 30, 25, "処理FILE [caisson  ]");
  EXPECT_GT(dark_pixels(), 0);
  table.close_window(window);
  EXPECT_EQ(progress_window(), nullptr);
}

// Refused and said on the console, and reported in the working folder for the program
// that started this one: the module, the reason, then the boxes said on the console in
// the module's place. The starter takes the report (it is gone afterwards) and says it.
TEST(ScreenModule, ATableOfAnotherVersionIsRefusedSaidAndReported) {
  const test_support::WorkingScratchFolder folder("zekcal_qt");
  testing::internal::CaptureStderr();
  EXPECT_EQ(
      plat::LoadScreenModule(kModule, zekcal::kScreenTableVersion + 1, sizeof(zekcal::ScreenTable)),
      nullptr);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("[error] 表示モジュール ../bin/ZEKCAL_QT.so を読み込めません。\n"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("版が合いません。"), std::string::npos) << said;
  EXPECT_TRUE(plat::ScreenModuleFailed());

  const std::string path = (plat::ProgramFolder() / kModule).string();
  static char name[] = "ZEKCAL";
  static char* argv[] = {name, nullptr};
  plat::ScreenMessageService boxes(kModule, zekcal::kScreenTableVersion + 1,
                                   sizeof(zekcal::ScreenTable), 1, argv);
  testing::internal::CaptureStderr();
  boxes.Show("計算を中止します。\r\n理由\n", plat::Buttons::OK, plat::Icon::None, 0, "error");
  boxes.Show("[END]", plat::Buttons::OK, plat::Icon::None, 0, "END");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(test_support::ReadBytes("SCREEN.ERR"),
            plat::ToCp932(path + "\r\n" + path + ": 版が合いません。\r\n計算を中止します。\r\n理由\r\n\r\n[END]\r\n").value());
  const auto report = plat::TakeScreenModuleReport(folder.path());
  ASSERT_TRUE(report);
  EXPECT_FALSE(std::filesystem::exists("SCREEN.ERR"));
  EXPECT_EQ(plat::ScreenModuleReportText(*report),
            "表示モジュール[" + path + "]を読み込めません。\r\n" + path +
                ": 版が合いません。\r\n\r\n画面に表示できなかったメッセージ：\r\n計算を中止します。"
                "\r\n理由\r\n\r\n[END]");
  EXPECT_FALSE(plat::TakeScreenModuleReport(folder.path()));
}

}  // namespace
