// Input check list: cutting CHKLIST.TMP into sections, generated templates and the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine_control/checklist.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;

namespace {

std::string repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST(ChecklistPieces, LongLinesAreCutAtCharacterBoundaries) {
  struct Case {
    const char* what;
    std::string line;
    std::vector<int> bytes;  // CP932 length of each piece
  } cases[] = {
      {"empty line", "", {0}},
      {"exactly 255 bytes", std::string(255, 'x'), {255}},
      {"256 bytes of ASCII", std::string(256, 'x'), {255, 1}},
      {"a double-byte character across byte 255", "a" + repeat("あ", 127) + "あい", {255, 4}},
      {"double-byte only: 254 then the rest", repeat("あ", 130), {254, 6}},
      {"half-width katakana count one", repeat("ｱ", 300), {255, 45}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> pieces = engine::checklist_line_pieces(c.line);
    std::vector<int> bytes;
    std::string joined;
    for (const std::string& p : pieces) {
      bytes.push_back(plat::Cp932Length(p));
      joined += p;
    }
    EXPECT_EQ(bytes, c.bytes) << c.what;
    EXPECT_EQ(joined, c.line) << c.what;
  }
}

TEST(ChecklistPieces, SectionCountsExcludeMarkers) {
  EXPECT_EQ(engine::checklist_section_counts(
                {"@-1", "", "", "【設計条件－基本】", "", "x", "@-1", "@-2", "y"}),
            (std::vector<int>{5, 0, 1}));
  EXPECT_TRUE(engine::checklist_section_counts({}).empty());
}

class ChecklistFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
    engine::run_stamp = {26, 3, 5, 9, 7, 2};
    engine::pdt_header_name = "sample";
  }
  std::vector<std::string> Lines(const char* name) {
    return plat::ReadAllLines(name).value_or(std::vector<std::string>{"<missing>"});
  }
  test_support::WorkingScratchFolder folder_{"qw_chk"};
};

// Three sections, the second empty, the third with a line of 300 bytes: three templates,
// the long line as two template lines, and the page naming the three in order.
TEST_F(ChecklistFolder, SectionsBecomeTemplatesAndPageLines) {
  const std::string long_line = std::string(200, 'x') + repeat("あ", 50);  // 300 bytes
  ASSERT_TRUE(plat::WriteAllLines(engine::kChecklistTmp, {"@-1", "", "", "【設計条件－基本】", "",
                                                          "@-1", "@-2", "", long_line, "end"}));
  ASSERT_TRUE(engine::count_checklist_sections());
  EXPECT_EQ(Lines(engine::kChecklistCount), (std::vector<std::string>{"4", "0", "4"}));
  ASSERT_TRUE(engine::write_checklist_pdt());

  EXPECT_EQ(Lines("CHKLST0.PFM"),
            (std::vector<std::string>{"CHKLST0.PFM", "4", "", "", "【設計条件－基本】", ""}));
  EXPECT_EQ(Lines("CHKLST1.PFM"), (std::vector<std::string>{"CHKLST1.PFM", "0"}));
  EXPECT_EQ(
      Lines("CHKLST2.PFM"),
      (std::vector<std::string>{"CHKLST2.PFM", "4", "", std::string(200, 'x') + repeat("あ", 27),
                                repeat("あ", 23), "end"}));
  EXPECT_FALSE(fs::exists("CHKLST3.PFM"));

  // No block, no factor method, no anchors: the page is the template list alone, and it
  // ends with the file, without "$E".
  EXPECT_EQ(
      Lines("00CHKLST.PDT"),
      (std::vector<std::string>{"入力データチェックリスト",
                                "  26   3   5   9   7   2        sample", "$N0 入力チェックリスト",
                                "$0  CHKLST0.PFM", "$0  CHKLST1.PFM", "$0  CHKLST2.PFM"}));
}

TEST_F(ChecklistFolder, PageNumberComesFromPageTable) {
  engine::engine_settings.page_no[0] = 7;
  ASSERT_TRUE(plat::WriteAllLines(engine::kChecklistTmp, {"@-1", "a"}));
  engine::count_checklist_sections();
  engine::write_checklist_pdt();
  EXPECT_TRUE(fs::exists("07CHKLST.PDT"));
  EXPECT_FALSE(fs::exists("00CHKLST.PDT"));
}

// The text copy drops every marker line and keeps the rest as it stands.
TEST_F(ChecklistFolder, TextFileHasNoMarkerLines) {
  engine::checklist_make();
  std::vector<std::string> txt = Lines(engine::kChecklistText);
  ASSERT_GE(txt.size(), 4u);
  EXPECT_EQ(txt[0], "");
  EXPECT_EQ(txt[1], "");
  EXPECT_EQ(txt[2], "【設計条件－基本】");
  EXPECT_EQ(txt[3], "");
  for (const std::string& line : txt) EXPECT_NE(line.substr(0, 1), "@") << line;
  // The same sections in the page's templates, one per marker.
  std::vector<std::string> tmp = Lines(engine::kChecklistTmp);
  int markers = 0;
  for (const std::string& line : tmp) markers += line.substr(0, 1) == "@";
  EXPECT_TRUE(fs::exists("CHKLST" + std::to_string(markers - 1) + ".PFM"));
  EXPECT_FALSE(fs::exists("CHKLST" + std::to_string(markers) + ".PFM"));
}

// A page that cannot be created is reported with the page's message and the list goes on;
// without CHKLIST.TMP there is nothing to cut or copy, and the run still goes on.
TEST_F(ChecklistFolder, UncreatableFilesAreReportedAndTheRunGoesOn) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  fs::create_directory("00CHKLST.PDT");  // a folder where the page should go
  EXPECT_EQ(engine::checklist_make(), 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "帳票-入力データチェックリスト  PDTFile OPEN不可");
  EXPECT_EQ(boxes.Shown()[0].title, "error");
  EXPECT_TRUE(fs::exists("CHKLST0.PFM"));
  EXPECT_TRUE(fs::exists(engine::kChecklistText));

  fs::remove_all("00CHKLST.PDT");
  fs::remove(engine::kChecklistText);
  fs::remove(engine::kChecklistTmp);
  fs::create_directory(engine::kChecklistTmp);
  boxes.Reset();
  EXPECT_EQ(engine::checklist_make(), 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "CHKLIST.TMP OPEN不可");
  EXPECT_FALSE(fs::exists(engine::kChecklistText));
  EXPECT_FALSE(fs::exists("00CHKLST.PDT"));
}

}  // namespace
