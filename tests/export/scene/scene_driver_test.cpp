// The export driver: the whole script of the stated layout for an empty model and for one
// rectangular block, block-number checks, block order, scene length, and every failure
// with its box.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/message.h"
#include "scene_fixtures.h"
#include "scene_reader.h"
#include "test_support/files.h"

namespace {

namespace fs = std::filesystem;
using scene::SceneOutcome;
using scene_test::SceneFolder;

// Reads raw bytes, so a golden's line endings count as much as its text.
std::string Golden(const std::string& name) {
  return test_support::ReadBytes(fs::path(QW_TEST_DATA) / "export" / name);
}

// Stands in for the shell: it notes each target it is asked to open and answers with succeed. The
// opener it hands out captures this, so the recorder must outlive the export call.
struct Recorder {
  std::vector<std::string> opened;
  bool succeed = true;
  std::function<void()> later;  // what the opener calls when it fails after a while
  scene::SceneOpener Opener() {
    return [this](std::string_view t, std::function<void()> failed) {
      opened.emplace_back(t);
      // The failure callback is only stored here; the test decides when, or whether, it runs.
      later = std::move(failed);
      return succeed;
    };
  }
};

TEST(SceneDriver, ScriptsOfTheStatedLayout) {
  struct Case {
    const char* golden;
    std::function<void(model::DesignModel&)> build;
  } cases[] = {
      {"scene_empty.js", [](model::DesignModel&) {}},
      {"scene_rectangle.js",
       [](model::DesignModel& m) { scene_test::AddRectangle(m, 4, 0, 10, -13.5, 4, 1.5); }},
  };
  for (const Case& c : cases) {
    auto m = scene_test::EmptyModel();
    c.build(*m);
    SceneFolder folder;
    Recorder open;
    plat::ScriptedMessageService boxes;
    // Declared after the service it refers to, so it is destroyed first.
    plat::ScopedMessageService guard(boxes);
    EXPECT_EQ(scene::WriteThreeJsScene(*m, folder.path(), open.Opener()), SceneOutcome::Opened);
    EXPECT_EQ(test_support::ReadBytes(folder.Script()), Golden(c.golden)) << c.golden;
    // One call only, and with the page's path rather than the script's.
    EXPECT_EQ(open.opened, std::vector<std::string>{folder.Page().string()});
    EXPECT_TRUE(boxes.Shown().empty());
  }
}

TEST(SceneDriver, RefusesDuplicateAndOutOfRangeBlockNumbers) {
  struct Case {
    // Slot and block number are separate: the slot is the place in the model, the number decides
    // the letter. Slots 3 and 11 both carry number 2, which the box reports as C (0 is A, 1 is B).
    // A number out of range has no letter and is shown as it is.
    int slot_a, number_a, slot_b, number_b;
    const char* text;
  } cases[] = {
      {3, 2, 11, 2, "ブロック番号が重複しています。\r\nブロック[C]\r\n設定を見直して下さい。"},
      {0, 0, 1, 25, "ブロック番号が範囲外です。\r\nブロック番号[25]\r\n設定を見直して下さい。"},
      {0, -1, 1, 0, "ブロック番号が範囲外です。\r\nブロック番号[-1]\r\n設定を見直して下さい。"},
  };
  for (const Case& c : cases) {
    auto m = scene_test::EmptyModel();
    scene_test::AddRectangle(*m, c.slot_a, c.number_a, 0, 0, 1, 1);
    scene_test::AddRectangle(*m, c.slot_b, c.number_b, 2, 0, 1, 1);
    SceneFolder folder;
    // An earlier script is put in place first, so that the byte comparison below can show that a
    // refusal leaves it untouched.
    test_support::WriteBytes(folder.Script(), "old\r\n");
    Recorder open;
    plat::ScriptedMessageService boxes;
    plat::ScopedMessageService guard(boxes);
    // The answer has to be queued before the export runs, because the box comes up during the
    // call.
    boxes.Expect(plat::Answer::OK);
    EXPECT_EQ(scene::WriteThreeJsScene(*m, folder.path(), open.Opener()), SceneOutcome::Refused);
    // ASSERT, not EXPECT: the lines below index the first box.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, c.text);
    EXPECT_EQ(boxes.Shown()[0].title, "壁体構成");
    // A refusal shows no icon, unlike the boxes in FailuresAndTheirBoxes.
    EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::None);
    EXPECT_EQ(test_support::ReadBytes(folder.Script()), "old\r\n");
    EXPECT_TRUE(open.opened.empty());
  }
}

// Slots 0, 5 and 19 carry numbers 3, 1 and 0, so slot order would give D, B, A. Number order gives
// A, B, D, and the unused number 2 leaves no group C.
TEST(SceneDriver, BlocksInBlockNumberOrder) {
  auto m = scene_test::EmptyModel();
  scene_test::AddRectangle(*m, 0, 3, 0, 0, 1, 1);
  scene_test::AddRectangle(*m, 5, 1, 2, 0, 1, 1);
  scene_test::AddRectangle(*m, 19, 0, 4, 0, 1, 1);
  const scene_test::SceneScript s = scene_test::ReadScene(scene_test::SceneText(*m));
  EXPECT_EQ(s.groups, (std::vector<std::string>{"A", "B", "D"}));
  EXPECT_EQ(s.switched, s.groups);
}

// The polygon is drawn over the whole scene length, so its depth must equal yMax in each case. A
// polygon of 1.5 m on its own gives 1.5, one of 1 m beside a rectangle gives 10, and a 20 m
// caisson stretches its neighbour to 20.
TEST(SceneDriver, SceneLength) {
  struct Case {
    const char* what;
    std::function<void(model::DesignModel&)> build;
    double length;
  } cases[] = {
      {"polygon and rectangle of 1 m",
       [](model::DesignModel& m) {
         scene_test::AddPolygon(m, 0, 0, 0, 0, {{0, 0}, {0, 1}, {1, 1}}, 1.0);
         scene_test::AddRectangle(m, 1, 1, 2, 0, 1, 1);
       },
       10},
      {"polygon of 1.5 m",
       [](model::DesignModel& m) {
         scene_test::AddPolygon(m, 0, 0, 0, 0, {{0, 0}, {0, 1}, {1, 1}}, 1.5);
       },
       1.5},
      {"caisson of 20 m beside a polygon of 1 m",
       [](model::DesignModel& m) {
         scene_test::AddPolygon(m, 0, 0, 0, 0, {{0, 0}, {0, 1}, {1, 1}}, 1.0);
         // Filled by hand with just a type, a length and a number, since only the length matters
         // to this case; no outline is built.
         m.Blocks[1].TypeCode = model::kBlockCaisson;
         m.Blocks[1].Caisson.LengthDims[0] = 20;
         m.BlockNos[1] = 1;
       },
       20},
  };
  for (const Case& c : cases) {
    auto m = scene_test::EmptyModel();
    c.build(*m);
    EXPECT_EQ(scene::ComputeSceneBounds(*m).yMax, c.length) << c.what;
    const scene_test::SceneScript s = scene_test::ReadScene(scene_test::SceneText(*m));
    // The reader compares whole comment lines, so the leading blanks belong to the key.
    const auto polygon = scene_test::SolidsUnder(s, "  //  多角形");
    ASSERT_EQ(polygon.size(), 1u) << c.what;
    EXPECT_EQ(polygon[0]->depth, c.length) << c.what;
  }
}

// An empty vertex entry neither widens the bounds nor becomes a vertex of the solid.
TEST(SceneDriver, EmptyVerticesAreLeftOut) {
  auto m = scene_test::EmptyModel();
  // 9999 marks an empty entry, once in the first coordinate and once in the second; either one
  // drops the whole vertex. (0,0), (0,3) and (4,0) remain, which the reference point (1,2) moves
  // to x 1 to 5 and z 2 to 5. Counting the 5 beside the first 9999 would raise zMax to 7.
  scene_test::AddPolygon(*m, 0, 0, 1, 2, {{0, 0}, {9999, 5}, {0, 3}, {4, 9999}, {4, 0}});
  const scene::SceneBounds b = scene::ComputeSceneBounds(*m);
  EXPECT_EQ(b.xMin, 1);
  EXPECT_EQ(b.xMax, 5);
  EXPECT_EQ(b.zMin, 2);
  EXPECT_EQ(b.zMax, 5);
  const scene_test::SceneScript s = scene_test::ReadScene(scene_test::SceneText(*m));
  ASSERT_EQ(s.solids.size(), 1u);
  EXPECT_EQ(s.solids[0].points.size(), 3u);
  // A triangle of 4 by 3 has area 6; over the depth of 10 that is 60.
  EXPECT_NEAR(scene_test::SolidVolume(s.solids[0]), 4 * 3 / 2.0 * 10, 1e-12);
}

// Each case spoils one thing, then checks the outcome, the boxes, and how far the export got:
// whether the script was written and whether the opener was called.
TEST(SceneDriver, FailuresAndTheirBoxes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<void(model::DesignModel&, SceneFolder&)> set_up;
    bool opener_succeeds;
    SceneOutcome outcome;
    std::vector<std::string> boxes;  // texts; {folder} stands for the folder
    bool script_written;
    bool opened;
    bool fails_later = false;  // the opener takes the page and reports its failure after
  } cases[] = {
      {"the shell cannot open the page",
       [](model::DesignModel&, SceneFolder&) {},
       false,
       SceneOutcome::OpenFailed,
       {"URL表示に関連づけられたアプリケーションが見つかりません\r\n "
        "[{folder}/ThreeJs/index.html]"},
       true,
       true},
      {"the opener fails after taking the page: the same box, when it comes",
       [](model::DesignModel&, SceneFolder&) {},
       true,
       SceneOutcome::Opened,
       {"URL表示に関連づけられたアプリケーションが見つかりません\r\n "
        "[{folder}/ThreeJs/index.html]"},
       true,
       true,
       true},
      {"ThreeJs is a plain file",
       [](model::DesignModel&, SceneFolder& f) {
         // The fixture has already made ThreeJs a folder with the page in it, so it must go before
         // a file can take its name.
         fs::remove_all(f.path() / "ThreeJs");
         test_support::WriteBytes(f.path() / "ThreeJs", "x");
       },
       true,
       SceneOutcome::NotWritten,
       {"3次元表示のファイルを書き込めません。\r\n [{folder}/ThreeJs/PLOX6.js]"},
       false,
       false},
      {"the page is not installed",
       [](model::DesignModel&, SceneFolder& f) { fs::remove(f.Page()); },
       true,
       SceneOutcome::PageMissing,
       {"3次元表示のページがインストールされていません。\r\n [{folder}/ThreeJs/index.html]"},
       true,
       false},
      {"a block loses a solid",
       [nan](model::DesignModel& m, SceneFolder&) {
         // This block has number 7 and sound dimensions. It is there to show that the box names
         // only B, the polygon with the NaN vertex, and that the export still goes through.
         scene_test::AddRectangle(m, 2, 7, 0, 0, 1, 1);
         scene_test::AddPolygon(m, 3, 1, 0, 0, {{0, 0}, {nan, 1}, {1, 1}});
       },
       true,
       SceneOutcome::Opened,
       {"寸法から立体を作れないため、次のブロックの一部を表示しません。\r\nブロック[B]"
        "\r\n設定を見直して下さい。"},
       true,
       true},
  };
  for (const Case& c : cases) {
    auto m = scene_test::EmptyModel();
    SceneFolder folder;
    // Runs after the folder's constructor, because several cases undo part of what that sets up.
    c.set_up(*m, folder);
    Recorder open;
    open.succeed = c.opener_succeeds;
    plat::ScriptedMessageService boxes;
    plat::ScopedMessageService guard(boxes);
    // One answer per expected box, including a box that comes only with the late failure.
    for (std::size_t k = 0; k < c.boxes.size(); ++k) boxes.Expect(plat::Answer::OK);
    EXPECT_EQ(scene::WriteThreeJsScene(*m, folder.path(), open.Opener()), c.outcome) << c.what;
    if (c.fails_later) {
      // The export has already returned Opened, so nothing may be shown until the opener reports
      // back. The callback then runs while the guard is still in scope.
      EXPECT_TRUE(boxes.Shown().empty()) << c.what;
      ASSERT_TRUE(open.later) << c.what;
      open.later();
    }
    ASSERT_EQ(boxes.Shown().size(), c.boxes.size()) << c.what;
    for (std::size_t k = 0; k < c.boxes.size(); ++k) {
      std::string text = c.boxes[k];
      const auto at = text.find("{folder}");
      // 8 is the length of {folder}. One replacement is enough, as no text holds it twice.
      if (at != std::string::npos) text.replace(at, 8, folder.path().string());
      EXPECT_EQ(boxes.Shown()[k].text, text) << c.what;
      EXPECT_EQ(boxes.Shown()[k].title, "壁体構成") << c.what;
      EXPECT_EQ(boxes.Shown()[k].icon, plat::Icon::Exclamation) << c.what;
    }
    // When ThreeJs is a plain file this path leads nowhere, and is_regular_file gives false
    // instead of throwing.
    EXPECT_EQ(fs::is_regular_file(folder.Script()), c.script_written) << c.what;
    // The recorder notes the page before it answers, so a refused opening counts too. With the
    // page missing the opener must not be called at all, although the script exists.
    EXPECT_EQ(open.opened.size(), c.opened ? 1u : 0u) << c.what;
    if (c.script_written) {
      const std::string text = test_support::ReadBytes(folder.Script());
      // Both spellings are searched: nan as C++ prints it and NaN as JavaScript writes it.
      EXPECT_EQ(text.find("nan"), std::string::npos) << c.what;
      EXPECT_EQ(text.find("NaN"), std::string::npos) << c.what;
    }
  }
}

}  // namespace
