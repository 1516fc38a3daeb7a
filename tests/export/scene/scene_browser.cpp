// The scene page in a real browser: headless Chromium opens the installed page with the
// example's script (software WebGL, a fixed window) and the test learns what went wrong
// from the page itself through the DevTools protocol (scene_devtools.js): uncaught errors,
// console errors, failed loads, and the page's own count of solids built and left empty.
// A page with any of them fails; the picture must show the caisson's grey. The script and
// the screenshot stay under build/tests for a person.
#include <gtest/gtest.h>

#include <QImage>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "export_scene/scene_export.h"
#include "export_scene/scene_writers.h"
#include "geometry/outline.h"
#include "model/testing/rich_model.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
  std::vector<std::string> failures;  // what the page met, and a missing or bad count
  long built = -1, empty = -1;
  QImage image;
};

// The run's programs are found on the path, with `bin` first when one is given (a case that
// stands in a program lacking what the run needs).
Shot OpenInChromium(const fs::path& folder, const fs::path& png, const fs::path& bin = {}) {
  const std::string path = bin.empty() ? "" : "PATH='" + bin.string() + "':\"$PATH\" ";
  const std::string out =
      test_support::Capture(path + "timeout 120 node " + std::string(QW_SCENE_DEVTOOLS) + " " +
                            folder.string() + " " + png.string() + " 2>&1");
  Shot s;
  bool done = false;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("error ", 0) == 0) s.failures.push_back(line.substr(6));
    if (line.rfind("built ", 0) == 0) s.built = std::stol(line.substr(6));
    if (line.rfind("empty ", 0) == 0) s.empty = std::stol(line.substr(6));
    if (line == "done") done = true;
  }
  if (!done) {
    std::string version = test_support::Capture(path + "node --version 2>&1");
    while (!version.empty() && std::isspace(static_cast<unsigned char>(version.back())))
      version.pop_back();
    s.failures.push_back("node " + version +
                         " did not finish scene_devtools.js (it needs node 18 or later): " + out);
  }
  s.image.load(QString::fromStdString(png.string()));
  return s;
}

// A copy of the installed page folder with the model's script, for a case to spoil before
// it is opened.
struct Page {
  test_support::ScratchFolder scratch{"qw_scene_browser"};
  fs::path Folder() const { return scratch.path(); }
  fs::path Script() const { return scratch.path() / "PLOX6.js"; }
};

void MakePage(const Page& page, const model::DesignModel& m) {
  const fs::path installed = fs::path(QW_BIN_DIR) / "ThreeJs";
  ASSERT_TRUE(fs::is_regular_file(installed / "three.js")) << "threejs_page not built";
  for (const auto& e : fs::directory_iterator(installed))
    if (e.path().filename() != "PLOX6.js")
      fs::copy_file(e.path(), page.Folder() / e.path().filename());
  scene::SceneFile f;
  scene::WriteSceneScript(f, m);
  ASSERT_TRUE(f.SaveAs(page.Script()));
}

// The page opened; the script, screenshot and what the page said kept in build/tests/<name>.
Shot Show(const Page& page, const std::string& name) {
  const fs::path kept = fs::path(QW_BIN_DIR).parent_path() / "tests" / name;
  fs::create_directories(kept);
  fs::copy_file(page.Script(), kept / "PLOX6.js", fs::copy_options::overwrite_existing);
  Shot shot = OpenInChromium(page.Folder(), kept / "screenshot.png");
  std::string said;
  for (const auto& f : shot.failures) said += f + "\n";
  test_support::WriteBytes(kept / "page.log", said);
  return shot;
}

// What the page met, and its count of solids against the flat ones the model has.
std::vector<std::string> Verdict(const Shot& s, long flat = 0) {
  std::vector<std::string> v = s.failures;
  if (s.built < 0) v.push_back("the page kept no count of its solids");
  if (s.built == 0) v.push_back("the page built no solid");
  if (s.empty >= 0 && s.empty != flat) v.push_back(std::to_string(s.empty) + " solids left empty");
  return v;
}

std::string Listed(const std::vector<std::string>& failures) {
  std::string s;
  for (const auto& f : failures) s += "\n  " + f;
  return s;
}

// A page that must show the model whole: nothing failed, no solid left empty but the
// model's flat ones, and a screenshot.
Shot ShowInChromium(const model::DesignModel& m, const std::string& name, long flat = 0) {
  Page page;
  MakePage(page, m);
  if (::testing::Test::HasFatalFailure()) return {};
  Shot shot = Show(page, name);
  EXPECT_TRUE(Verdict(shot, flat).empty()) << name << ":" << Listed(Verdict(shot, flat));
  EXPECT_FALSE(shot.image.isNull()) << name << ": no screenshot";
  return shot;
}

bool HaveBrowser() { return test_support::HaveTool("chromium") && test_support::HaveTool("node"); }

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
  if (!HaveBrowser()) GTEST_SKIP() << "chromium or node is not installed";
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
  if (!HaveBrowser()) GTEST_SKIP() << "chromium or node is not installed";
  geometry::RegisterGeometryWithModel();
  auto m = model::fixtures::MakeRichModel();
  for (int slot = 0; slot < model::kBlockSlots; ++slot) geometry::BuildBlockOutline(*m, slot);
  // The cellular block has no haunch: its two cells' eight vertical haunches are flat.
  const Shot shot = ShowInChromium(*m, "scene_rich_browser", 8);
  const long coloured = PixelsLike(shot.image, [](int r, int g, int b) {
    return r > 60 && (std::abs(r - g) > 20 || std::abs(g - b) > 20);
  });
  EXPECT_GT(coloured, 1000) << "no backfill or coloured block is drawn";
}

// A line put into the copy's script (CP932 bytes; the line is ASCII): after the text
// given, or before the closing brace of init when that is empty.
void Insert(const Page& page, const std::string& after, const std::string& line) {
  std::string s = test_support::ReadBytes(page.Script());
  size_t at = after.empty() ? s.rfind("}") : s.find(after);
  ASSERT_NE(at, std::string::npos) << after;
  if (!after.empty()) at += after.size();
  s.insert(at, line);
  test_support::WriteBytes(page.Script(), s);
}

bool Names(const std::vector<std::string>& failures, const std::string& part) {
  for (const auto& f : failures)
    if (f.find(part) != std::string::npos) return true;
  return false;
}

// Three ways a page goes wrong, each in a copy of the page folder: the check must see each.
TEST(SceneBrowser, FailuresOfThePageAreSeen) {
  if (!HaveBrowser()) GTEST_SKIP() << "chromium or node is not installed";
  geometry::RegisterGeometryWithModel();
  auto m = test_support::LoadExampleModel();
  {
    // A helper script missing: its load fails and the convex solids stay empty.
    Page page;
    MakePage(page, *m);
    fs::remove(page.Folder() / "ConvexGeometry.js");
    const Shot shot = Show(page, "scene_missing_helper");
    EXPECT_TRUE(Names(shot.failures, "ConvexGeometry.js")) << Listed(shot.failures);
    const std::string script = test_support::ReadBytes(page.Script());
    long hulls = 0;
    for (size_t at = script.find("Set_ConvexGeo("); at != std::string::npos;
         at = script.find("Set_ConvexGeo(", at + 1))
      ++hulls;
    EXPECT_GT(hulls, 0);
    EXPECT_EQ(shot.empty, hulls);
  }
  {
    // One statement whose solid cannot be built (an extrusion of no depth).
    Page page;
    MakePage(page, *m);
    scene::SceneFile statement;
    scene::WriteExtrude4x(statement, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0, 0, 192, 192,
                          192, 0, 1, "A");
    Insert(page, "scene.add(BlockA);\r\n", statement.Text());
    const Shot shot = Show(page, "scene_empty_statement");
    EXPECT_EQ(Verdict(shot), std::vector<std::string>{"1 solids left empty"});
  }
  {
    // An error thrown at the end of init, after every solid is built.
    Page page;
    MakePage(page, *m);
    Insert(page, "", "  null.f();\r\n");
    const Shot shot = Show(page, "scene_thrown_error");
    const std::vector<std::string> v = Verdict(shot);
    ASSERT_EQ(v.size(), 1u) << Listed(v);
    EXPECT_NE(v[0].find("uncaught"), std::string::npos) << v[0];
  }
}

// A program without what the run needs, stood in by a script first on the path: the failure
// names the program, the version found and what the run needs.
TEST(SceneBrowser, AProgramLackingWhatTheRunNeedsIsNamed) {
  if (!HaveBrowser()) GTEST_SKIP() << "chromium or node is not installed";
  geometry::RegisterGeometryWithModel();
  auto m = test_support::LoadExampleModel();
  struct Case {
    const char* program;
    const char* says;  // to --version, and to a run on stderr before it ends with status 1
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {"chromium",
       "Chromium 99.0.4844.84",
       {"Chromium 99.0.4844.84 ended before the page finished (status 1)",
        "needs --headless=new and --remote-debugging-pipe", "unknown flag"}},
      {"node",
       "v16.20.2",
       {"node v16.20.2 did not finish scene_devtools.js", "needs node 18 or later",
        "unknown flag"}},
  };
  for (const Case& c : cases) {
    Page page;
    MakePage(page, *m);
    const fs::path bin = page.Folder() / "bin";
    fs::create_directories(bin);
    test_support::WriteBytes(
        bin / c.program, std::string("#!/bin/sh\nif [ \"$1\" = --version ]; then echo ") + c.says +
                             "; exit 0; fi\necho unknown flag >&2\nexit 1\n");
    fs::permissions(bin / c.program, fs::perms::owner_all, fs::perm_options::add);
    const Shot shot = OpenInChromium(page.Folder(), page.Folder() / "screenshot.png", bin);
    for (const auto& part : c.named)
      EXPECT_TRUE(Names(shot.failures, part)) << c.program << ": " << part << Listed(shot.failures);
  }
}

}  // namespace
