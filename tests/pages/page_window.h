// The main window with its input pages for the page tests: the example data set opened,
// clicks on the figure at world points, and screenshots of the whole window.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fixture.h"
#include "geometry/figure_view.h"
#include "pages/main_input_pages.h"

namespace mwtest {

// The example data set: check points a at (1, -1.5) and b at (0, -12).
inline std::string ExampleFile() {
  return (fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3").string();
}

template <class Pages = pages::MainInputPages>
class PageWindow : public ProgramFolder {
 protected:
  // The window with the example open; the opening shows no box.
  mainwindow::Form1& OpenExample() {
    mainwindow::Form1& f = OpenMainWindow(&pages);
    f.OpenNamedFile(ExampleFile());
    EXPECT_EQ(boxes.Shown().size(), 0u);
    return f;
  }
  // 名前を付けて保存 into root/<where>/saved.TJ3 (the title line is the file's name): the
  // bytes it wrote.
  std::string SaveAs(const std::string& where) {
    fs::create_directories(root / where);
    const fs::path file = root / where / "saved.TJ3";
    dialogs.Expect(file.string());
    form->add_save_Click();
    return ReadBytes(file);
  }
  // A click at the world point (X, Y) metres.
  void ClickAt(double X, double Y, int button = 1) {
    const geometry::FigureView& v = form->View();
    form->pic_gm->MouseDown(button, 0, (X - v.MinX) * v.Scale, (v.MaxY - Y) * v.Scale);
  }
  // Typing into a box: it gets the focus, then the text.
  void Type(plat::qt::TextBox& box, const char* text) {
    box.GotFocus();
    box.SetText(text);
  }
  // The whole window as tests/<name> beside the test programs; the path is printed.
  void Shot(const char* name) {
    QApplication::processEvents();
    const fs::path shot = fs::path(QW_BIN_DIR).parent_path() / "tests" / name;
    EXPECT_TRUE(form->Widget()->grab().save(QString::fromStdString(shot.string()), "PNG"));
    std::printf("screenshot: %s\n", shot.c_str());
  }
  void TearDown() override {
    if (form) form->close_sw = 0;
    ProgramFolder::TearDown();
  }
  Pages pages;
};

}  // namespace mwtest
