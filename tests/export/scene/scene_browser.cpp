// The scene page in a real browser: headless Chromium opens the installed page with the
// example's script (software WebGL, a fixed window), logs the console to stderr and takes
// a screenshot. No uncaught error and no failed script load may appear, and the picture
// must show the caisson's grey. The screenshot stays under build/tests for a person.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "export_scene/scene_export.h"
#include "geometry/outline.h"
#include "model/testing/rich_model.h"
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

// The page with the model's script in a fresh folder; the script, screenshot and log kept
// in build/tests/<name>.
Shot ShowInChromium(const model::DesignModel& m, const std::string& name) {
  test_support::ScratchFolder scratch("qw_scene_browser");
  const fs::path page = scratch.path();
  const fs::path installed = fs::path(QW_BIN_DIR) / "ThreeJs";
  EXPECT_TRUE(fs::is_regular_file(installed / "three.js")) << "threejs_page not built";
  for (const auto& e : fs::directory_iterator(installed))
    if (e.path().filename() != "PLOX6.js") fs::copy_file(e.path(), page / e.path().filename());
  scene::SceneFile f;
  scene::WriteSceneScript(f, m);
  EXPECT_TRUE(f.SaveAs(page / "PLOX6.js"));
  const fs::path kept = fs::path(QW_BIN_DIR).parent_path() / "tests" / name;
  fs::create_directories(kept);
  fs::copy_file(page / "PLOX6.js", kept / "PLOX6.js", fs::copy_options::overwrite_existing);
  Shot shot = OpenInChromium(page, kept / "screenshot.png");
  test_support::WriteBytes(kept / "chromium.log", shot.log);
  std::fprintf(stderr, "%s", shot.log.c_str());
  for (const char* bad : {"Uncaught", "Failed to load resource", "ERR_FILE_NOT_FOUND",
                          "is not defined", "is not a function"})
    EXPECT_EQ(shot.log.find(bad), std::string::npos) << name << ": " << bad;
  EXPECT_FALSE(shot.image.isNull()) << name << ": no screenshot";
  return shot;
}

// Pixels whose colour is near the given one (lit or shaded: the same hue, any brightness
// above the background).
long PixelsLike(const QImage& image, bool (*like)(int r, int g, int b)) {
  long n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (like(qRed(p), qGreen(p), qBlue(p))) ++n;
    }
  return n;
}

TEST(SceneBrowser, ExampleSceneDrawsInChromium) {
  if (!test_support::HaveTool("chromium")) GTEST_SKIP() << "chromium is not installed";
  geometry::RegisterGeometryWithModel();
  auto m = test_support::LoadExampleModel();
  const Shot shot = ShowInChromium(*m, "scene_example");
  ASSERT_FALSE(shot.image.isNull());
  EXPECT_EQ(shot.image.width(), 1024);
  // Lit grey of the body, and the orange of the fill sand seen through it.
  const long grey = PixelsLike(shot.image, [](int r, int g, int b) {
    return r > 60 && std::abs(r - g) <= 4 && std::abs(g - b) <= 4;
  });
  EXPECT_GT(grey, shot.image.width() * shot.image.height() / 50) << "the caisson is not drawn";
}

TEST(SceneBrowser, RichModelSceneDrawsInChromium) {
  if (!test_support::HaveTool("chromium")) GTEST_SKIP() << "chromium is not installed";
  geometry::RegisterGeometryWithModel();
  auto m = model::fixtures::MakeRichModel();
  for (int slot = 0; slot < model::kBlockSlots; ++slot) geometry::BuildBlockOutline(*m, slot);
  const Shot shot = ShowInChromium(*m, "scene_rich_browser");
  const long coloured = PixelsLike(shot.image, [](int r, int g, int b) {
    return r > 60 && (std::abs(r - g) > 20 || std::abs(g - b) > 20);
  });
  EXPECT_GT(coloured, 1000) << "no backfill or coloured block is drawn";
}

}  // namespace
