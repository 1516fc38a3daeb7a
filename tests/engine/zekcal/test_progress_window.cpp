// The progress window: placed from FORMPOS.DAT (the program's place for it), caption only,
// 640 x 480, and a text drawn at a position replaces the one drawn there before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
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

}  // namespace
