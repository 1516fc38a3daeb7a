// Toolbar button 14 on the example: the scene script is written into ThreeJs of the
// program folder and the page is handed to the shell. The folder is left under
// build/tests for a browser.
#include <QApplication>

#include "fixture.h"
#include "mainwindow/help.h"
#include "mainwindow/scene_connect.h"

namespace mwtest {
namespace {

class SceneButton : public ProgramFolder {
 protected:
  // The installed page in the program folder, a recording opener that succeeds or fails,
  // and the main window on the example.
  mainwindow::Form1& OpenOnTheExample(bool opener_works) {
    const fs::path page = fs::path(QW_BIN_DIR) / "ThreeJs";
    fs::create_directories(folder / "ThreeJs");
    for (const auto& e : fs::directory_iterator(page))
      if (e.path().filename() != "PLOX6.js")
        fs::copy_file(e.path(), folder / "ThreeJs" / e.path().filename());
    mainwindow::SetShellOpener([this, opener_works](std::string_view t) {
      opened.emplace_back(t);
      return opener_works;
    });
    mainwindow::Form1& f = OpenMainWindow();
    mainwindow::ConnectSceneExport(f);
    f.OpenCommandLineFile((fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3").string());
    QApplication::processEvents();
    return f;
  }
  std::vector<std::string> opened;
};

TEST_F(SceneButton, WritesTheExampleSceneAndOpensThePage) {
  mainwindow::Form1& f = OpenOnTheExample(true);
  const std::size_t boxes_before = boxes.Shown().size();
  f.Toolbar1->Press(14);
  mainwindow::SetShellOpener(nullptr);
  EXPECT_EQ(boxes.Shown().size(), boxes_before) << (BoxTexts().empty() ? "" : BoxTexts().back());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (folder / "ThreeJs" / "index.html").string());
  const std::vector<std::string> lines = test_support::ReadLines(folder / "ThreeJs" / "PLOX6.js");
  ASSERT_GT(lines.size(), 63u + 109u);
  EXPECT_EQ(lines[0], "window.addEventListener('load', init);");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  const BlockA = new THREE.Group();"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  //  上部工"), lines.end());
  EXPECT_EQ(lines[lines.size() - 2], "}");
  EXPECT_EQ(lines.back(), "");
  const fs::path kept = fs::path(QW_BIN_DIR).parent_path() / "tests" / "scene_button";
  fs::remove_all(kept);
  fs::copy(folder / "ThreeJs", kept, fs::copy_options::recursive);
  f.close_sw = 0;
}

// No opener on the machine: the box names the page by its absolute path; the script
// stays written.
TEST_F(SceneButton, AFailedOpenerNamesThePage) {
  mainwindow::Form1& f = OpenOnTheExample(false);
  boxes = {};
  f.Toolbar1->Press(14);
  mainwindow::SetShellOpener(nullptr);
  const std::string index = (folder / "ThreeJs" / "index.html").string();
  EXPECT_EQ(opened, std::vector<std::string>{index});
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "URL表示に関連づけられたアプリケーションが見つかりません\r\n [" + index + "]");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);
  EXPECT_TRUE(fs::is_regular_file(folder / "ThreeJs" / "PLOX6.js"));
  f.close_sw = 0;
}

}  // namespace
}  // namespace mwtest
