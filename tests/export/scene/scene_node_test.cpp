// The script in node: the rich model's (every block kind) and the example's scripts pass
// the syntax check, run init against stubbed page globals with every group declared and
// switched, and with the installed three.js every solid is closed, holds its statement's
// volume and lies at (y, z, x). The scripts are left under build/tests for a browser.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "export_scene/scene_export.h"
#include "geometry/outline.h"
#include "model/testing/rich_model.h"
#include "test_support/example_run.h"
#include "test_support/files.h"

namespace {

namespace fs = std::filesystem;

struct Run {
  int code = -1;
  std::string out, err;
};

Run Node(const std::string& args, const fs::path& folder) {
  const fs::path out = folder / "node.out", err = folder / "node.err";
  const std::string command = "node " + args + " >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  Run r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = test_support::ReadBytes(out);
  r.err = test_support::ReadBytes(err);
  return r;
}

fs::path Kept(const std::string& name) {
  const fs::path folder = fs::path(QW_BIN_DIR).parent_path() / "tests" / name;
  fs::create_directories(folder);
  return folder;
}

void CheckInNode(const model::DesignModel& m, const std::string& name, int groups) {
  const fs::path folder = Kept(name);
  const fs::path script = folder / "PLOX6.js";
  scene::SceneFile f;
  scene::WriteSceneScript(f, m);
  ASSERT_TRUE(f.SaveAs(script));
  EXPECT_TRUE(f.LostBlocks().empty()) << name;
  const Run check = Node("--check " + script.string(), folder);
  EXPECT_EQ(check.code, 0) << name << ": " << check.err;
  const std::string harness = QW_SCENE_HARNESS;
  const Run stub = Node(harness + " stub " + script.string(), folder);
  EXPECT_EQ(stub.code, 0) << name << ": " << stub.err;
  EXPECT_NE(stub.out.find("\"groups\":" + std::to_string(groups) + ","), std::string::npos)
      << name << ": " << stub.out;
  const fs::path page = fs::path(QW_BIN_DIR) / "ThreeJs";
  const Run three = Node(harness + " three " + page.string() + " " + script.string(), folder);
  EXPECT_EQ(three.code, 0) << name << ": " << three.err;
  // The installed page beside the script, for a person to open.
  for (const auto& e : fs::directory_iterator(page))
    if (e.path().filename() != "PLOX6.js")
      fs::copy_file(e.path(), folder / e.path().filename(), fs::copy_options::overwrite_existing);
}

class SceneInNode : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::HaveTool("node")) GTEST_SKIP() << "node is not installed";
    geometry::RegisterGeometryWithModel();
  }
};

TEST_F(SceneInNode, RichModel) {
  auto m = model::fixtures::MakeRichModel();
  for (int slot = 0; slot < model::kBlockSlots; ++slot) geometry::BuildBlockOutline(*m, slot);
  CheckInNode(*m, "scene_rich", 10);
}

TEST_F(SceneInNode, Example) {
  auto m = test_support::LoadExampleModel();
  CheckInNode(*m, "scene_example_node", 3);
}

}  // namespace
