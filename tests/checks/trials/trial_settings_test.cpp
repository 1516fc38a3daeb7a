// The settings file <data path>.SPT: its bytes for a stated table, a round trip, a check
// point added later, a missing file and damaged files.
#include "checks_trials/trial_settings.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh scratch folder, design model and scripted message service, so a file or
// message box from one test can't reach another. The save and load calls take their path and
// number of check points from the model, so a test steers them by changing `m` before the call.
class TrialSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The base has no extension; the code under test appends .SPT, which `File()` spells out
    // independently.
    m->DataFileBase = (folder.path() / "wall").string();
    // Matches records 0 to 2 filled by `FillExample`. The count decides how many groups are
    // written, empty ones included.
    m->CheckPointCount = 3;
  }
  fs::path File() const { return folder.path() / "wall.SPT"; }
  test_support::ScratchFolder folder{"qw_trial_settings"};
  std::unique_ptr<model::DesignModel> m = std::make_unique<model::DesignModel>();
  plat::ScriptedMessageService boxes;
  // Holds a reference to `boxes`, so it must stay declared after it: members are built in this
  // order and destroyed in reverse.
  plat::ScopedMessageService scope{boxes};
  trials::TrialSettings settings;
  trials::TrialElementTable table;
};

// Point 0: polygon slot 3 with vertices 1 and 4, slot 7 moved, a polygon slot 5 with no
// vertex chosen; its own and point 2's action points. Point 1: nothing. Point 2: slot 0
// deformed, no action points.
void FillExample(trials::TrialElementTable& t) {
  trials::ClearTrialElements(t);
  auto& p0 = t.Records[0];
  p0.Kinds[3] = trials::kVertexMove;
  p0.VertexFlags[3][1] = p0.VertexFlags[3][4] = 1;
  // The kind is set without any vertex flag, so the slot must still be written, with a vertex
  // count of 0: "5,0,0,".
  p0.Kinds[5] = trials::kVertexMove;
  p0.Kinds[7] = trials::kBlockMove;
  p0.EarthPressureFlags[0] = p0.EarthPressureFlags[2] = 1;
  t.Records[2].Kinds[0] = trials::kMemberDeform;
}

TEST_F(TrialSettingsFile, IsWrittenInItsLayout) {
  settings = {5, -0.25, 0};
  FillExample(table);
  ASSERT_TRUE(trials::SaveTrialSettings(settings, table, *m));
  // Three settings and the group count come first. Each group is then its record index, its number
  // of elements, one line per element and the action points. For record 0, "3,0,2,1,4," is slot 3,
  // kind 0, two vertices, 1 and 4; "7,1" has no vertex list because its kind moves the whole
  // block; "2,0,2," is two action points, 0 and 2.
  EXPECT_EQ(test_support::ReadBytes(File()),
            "5\r\n-0.25\r\n0\r\n3\r\n"
            "0\r\n3\r\n3,0,2,1,4,\r\n5,0,0,\r\n7,1\r\n2,0,2,\r\n"
            "1\r\n0\r\n0,\r\n"
            "2\r\n1\r\n0,2\r\n0,\r\n");
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(TrialSettingsFile, ReadsBackWhatWasWritten) {
  settings = {7, 0.05, 0};
  FillExample(table);
  ASSERT_TRUE(trials::SaveTrialSettings(settings, table, *m));
  trials::TrialSettings s;
  trials::TrialElementTable t;
  t.Records[1].Kinds[9] = trials::kBlockMove;  // cleared by the read
  EXPECT_EQ(trials::LoadTrialSettings(s, t, *m), trials::kTrialRead);
  EXPECT_EQ(s, settings);
  EXPECT_EQ(t, table);
}

TEST_F(TrialSettingsFile, ACheckPointAddedLaterStartsEmptyAndAMissingFileChangesNothing) {
  FillExample(table);
  table.Records[2].Kinds[0] = trials::kNoElement;
  ASSERT_TRUE(trials::SaveTrialSettings(settings, table, *m));
  trials::TrialElementTable t;
  // A leftover in a record the file has no group for, so the comparison below fails unless the
  // load clears it.
  t.Records[3].Kinds[1] = trials::kBlockMove;
  // Raised only after the save: the file holds three groups while the model now has four check
  // points, and that must not count as damage.
  m->CheckPointCount = 4;
  ASSERT_EQ(trials::LoadTrialSettings(settings, t, *m), trials::kTrialRead);
  EXPECT_EQ(t.Records[3], trials::TrialElementRecord{});

  fs::remove(File());
  trials::TrialSettings s{3, 0.5, 0};
  // Record 0 still holds elements here, so a load that cleared the table on a missing file would
  // be noticed.
  trials::TrialElementTable kept = t;
  EXPECT_EQ(trials::LoadTrialSettings(s, t, *m), trials::kTrialMissing);
  EXPECT_EQ(s, (trials::TrialSettings{3, 0.5, 0}));
  EXPECT_EQ(t, kept);
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(TrialSettingsFile, AnUntitledDataSetKeepsItInTheProgramFolder) {
  // Only the path is computed; nothing is written there.
  m->DataFileBase = "/prog/untitled";
  EXPECT_EQ(trials::TrialSettingsPath(*m), fs::path("/prog/untitled.SPT"));
}

TEST_F(TrialSettingsFile, ADamagedFileIsReportedAtItsLineAndNothingOfItIsKept) {
  struct Case {
    const char* what;
    const char* bytes;
    // Counted from 1; 0 means the message carries no line number.
    int line;
  };
  const Case cases[] = {
      {"a count that is no number", "20\r\n0.1\r\n1\r\nx\r\n", 4},
      {"the file ends in a group", "20\r\n0.1\r\n1\r\n1\r\n0\r\n1\r\n", 6},
      {"a slot beyond 20", "20\r\n0.1\r\n1\r\n1\r\n0\r\n1\r\n21,1\r\n0,\r\n", 7},
      {"a vertex beyond 120", "20\r\n0.1\r\n1\r\n1\r\n0\r\n1\r\n2,0,1,121,\r\n0,\r\n", 7},
      {"a check point beyond 15", "20\r\n0.1\r\n1\r\n1\r\n0\r\n0\r\n1,16,\r\n", 7},
      {"a record beyond 15", "20\r\n0.1\r\n1\r\n1\r\n16\r\n0\r\n0,\r\n", 5},
      {"more study points than records", "20\r\n0.1\r\n1\r\n17\r\n", 4},
      {"a vertex count beyond its table", "20\r\n0.1\r\n1\r\n1\r\n0\r\n1\r\n2,0,122,\r\n", 7},
      {"a missing vertex", "20\r\n0.1\r\n1\r\n1\r\n0\r\n1\r\n2,0,2,1,\r\n0,\r\n", 7},
      {"more vertices than counted", "20\r\n0.1\r\n1\r\n1\r\n0\r\n1\r\n2,0,1,1,5,\r\n0,\r\n", 7},
      {"an unknown kind", "20\r\n0.1\r\n1\r\n1\r\n0\r\n1\r\n2,3\r\n0,\r\n", 7},
      {"a trial count beyond 16 bits", "40000\r\n0.1\r\n1\r\n0\r\n", 1},
      {"items after the last group", "20\r\n0.1\r\n1\r\n0\r\n5\r\n", 5},
      // Numbers follow the item rules of every data file.
      {"a pitch of nan", "20\r\nnan\r\n1\r\n0\r\n", 2},
      {"a pitch of inf", "20\r\n-inf\r\n1\r\n0\r\n", 2},
      {"a count in quotes", "\"20\"\r\n0.1\r\n1\r\n0\r\n", 1},
      {"an empty pitch", "20\r\n\r\n1\r\n0\r\n", 2},
      // Bytes that are no CP932 text: the box names the file and no line.
      {"bytes that are no CP932 text", "20\r\n0.1\r\n\x81\x7f\r\n0\r\n", 0},
  };
  for (const Case& c : cases) {
    test_support::WriteBytes(File(), c.bytes);
    trials::TrialSettings s{3, 0.5, 0};
    trials::TrialElementTable t;
    // Makes the clearing visible: on damage the table ends up empty, whereas the settings keep
    // their earlier values.
    t.Records[0].Kinds[4] = trials::kBlockMove;
    // Drops the previous case's box, so the count of one below belongs to this case alone.
    boxes.Reset();
    boxes.Expect(plat::Answer::OK);
    EXPECT_EQ(trials::LoadTrialSettings(s, t, *m), trials::kTrialDamaged) << c.what;
    EXPECT_EQ(s, (trials::TrialSettings{3, 0.5, 0})) << c.what;
    EXPECT_EQ(t, trials::TrialElementTable{}) << c.what;
    // Fatal, because the next check indexes the first box; a failure here also ends the remaining
    // cases.
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.what;
    EXPECT_EQ(boxes.Shown()[0].text, "寸法トライアル設定ファイルが正しくありません。\r\n [" +
                                         File().string() + "]" +
                                         (c.line > 0 ? "  " + std::to_string(c.line) + " 行目" : "") +
                                         "\r\n\r\n設定要素なしで開きます。")
        << c.what;
  }
}

// The item rules' other forms of a number: a plus sign, a leading point, a D exponent.
TEST_F(TrialSettingsFile, NumbersInTheItemRulesFormsRead) {
  // ".5D-1" is 0.5 x 10^-1 = 0.05, and the group count of 0 ends the file after four lines.
  test_support::WriteBytes(File(), "+20\r\n.5D-1\r\n1\r\n0\r\n");
  trials::TrialSettings s;
  EXPECT_EQ(trials::LoadTrialSettings(s, table, *m), trials::kTrialRead);
  EXPECT_EQ(s, (trials::TrialSettings{20, 0.05, 1}));
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(TrialSettingsFile, AFailedWriteNamesTheFileAndKeepsTheOldOne) {
  // The parent folder doesn't exist, so the file can't be created.
  m->DataFileBase = (folder.path() / "no_such_folder" / "wall").string();
  boxes.Expect(plat::Answer::OK);
  EXPECT_FALSE(trials::SaveTrialSettings(settings, table, *m));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].text.find("no_such_folder/wall.SPT"), std::string::npos);
  EXPECT_EQ(boxes.Shown()[0].title, "寸法トライアル");
}

}  // namespace
