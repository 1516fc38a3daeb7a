// The scene page in a real browser: headless Chromium opens the installed page with the
// example's script (software WebGL, a fixed window), logs the console to stderr and takes
// a screenshot. No uncaught error and no failed script load may appear, and the picture
// must show the caisson's grey. The screenshot stays under build/tests for a person.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "export_scene/scene_export.h"
#include "geometry/outline.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
  std::string log;
  QImage image;
};

Shot OpenInChromium(const fs::path& folder, const fs::path& png) {
  const fs::path log = folder / "chromium.log";
  const std::string command =
      "timeout 120 chromium --headless=new --no-sandbox --use-gl=angle --use-angle=swiftshader "
      "--enable-unsafe-swiftshader --disable-gpu-sandbox --no-first-run "
      "--window-size=1024,768 --hide-scrollbars --virtual-time-budget=8000 "
      "--enable-logging=stderr --v=0 --user-data-dir=" +
      (folder / "profile").string() + " --screenshot=" + png.string() + " file://" +
      (folder / "index.html").string() + " >/dev/null 2>" + log.string();
  std::system(command.c_str());
  Shot s;
  s.log = test_support::ReadBytes(log);
  s.image.load(QString::fromStdString(png.string()));
  return s;
}

TEST(SceneBrowser, ExampleSceneDrawsInChromium) {
  if (!test_support::HaveTool("chromium")) GTEST_SKIP() << "chromium is not installed";
  test_support::ScratchFolder scratch("qw_scene_browser");
  const fs::path page = scratch.path();
  const fs::path installed = fs::path(QW_BIN_DIR) / "ThreeJs";
  ASSERT_TRUE(fs::is_regular_file(installed / "three.js")) << "threejs_page not built";
  for (const auto& e : fs::directory_iterator(installed))
    if (e.path().filename() != "PLOX6.js") fs::copy_file(e.path(), page / e.path().filename());
  geometry::RegisterGeometryWithModel();
  auto m = test_support::LoadExampleModel();
  scene::SceneFile f;
  scene::WriteSceneScript(f, *m);
  ASSERT_TRUE(f.SaveAs(page / "PLOX6.js"));

  const fs::path kept = fs::path(QW_BIN_DIR).parent_path() / "tests" / "scene_example";
  fs::create_directories(kept);
  fs::copy_file(page / "PLOX6.js", kept / "PLOX6.js", fs::copy_options::overwrite_existing);
  const Shot shot = OpenInChromium(page, kept / "screenshot.png");
  test_support::WriteBytes(kept / "chromium.log", shot.log);
  std::fprintf(stderr, "%s", shot.log.c_str());

  for (const char* bad : {"Uncaught", "Failed to load resource", "ERR_FILE_NOT_FOUND",
                          "is not defined", "is not a function"})
    EXPECT_EQ(shot.log.find(bad), std::string::npos) << bad;
  ASSERT_FALSE(shot.image.isNull()) << "no screenshot";
  EXPECT_EQ(shot.image.width(), 1024);
  // Lit grey of the body: red, green and blue within a few steps of each other and well
  // above the black background.
  long grey = 0;
  for (int y = 0; y < shot.image.height(); ++y)
    for (int x = 0; x < shot.image.width(); ++x) {
      const QRgb p = shot.image.pixel(x, y);
      const int r = qRed(p), g = qGreen(p), b = qBlue(p);
      if (r > 60 && std::abs(r - g) <= 4 && std::abs(g - b) <= 4) ++grey;
    }
  EXPECT_GT(grey, shot.image.width() * shot.image.height() / 50) << "the caisson is not drawn";
}

}  // namespace
