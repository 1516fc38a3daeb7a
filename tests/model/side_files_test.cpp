// The .SBB side file: the 24- and 26-value layouts, the defaults, damage and the round trip.
#include "model/side_files.h"

#include "model_test_support.h"

namespace {

using model::SbbStatus;
using model::SbbValues;
using model_test::ModelFolder;
namespace fs = std::filesystem;

// Line k reads "k.5", so a value tells which line it came from: box 23 must hold 23.5. A shifted
// or skipped line shows at once.
std::vector<std::string> Numbered(int n) {
  std::vector<std::string> lines;
  for (int k = 0; k < n; ++k) lines.push_back(std::to_string(k) + ".5");
  return lines;
}

class SbbTest : public ModelFolder {
 protected:
  fs::path File() const { return dir_ / "data.SBB"; }
};

TEST_F(SbbTest, DefaultsTakeTheBaseLevelInBoxes4_15_17) {
  // -12.5 occurs nowhere else among the defaults, so the comparison shows exactly which zero-based
  // boxes take the base level.
  const SbbValues d = model::SbbDefaults(-12.5);
  const SbbValues expected = {0.0,  2.0,  0.0,   1.5, -12.5, 35.0, 20.0, 18.0, 20.0,
                              0.0,  45.0, 20.0,  18.0, 0.0,  0.0,  -12.5, 0.0, -12.5,
                              0.0,  0.0,  0.0,   0.0,  0.0,  22.6, 10.0, 10.0};
  EXPECT_EQ(d, expected);
  EXPECT_STREQ(model::kSbbInputs[0].Label, "法肩幅      （海側）");
  EXPECT_STREQ(model::kSbbInputs[23].Label, "根固ブロックγ（水上）");
  EXPECT_STREQ(model::kSbbInputs[25].Label, "γ （水中）");
}

TEST_F(SbbTest, LayoutsOf24And26LinesAndLinesBeyond) {
  struct Case {
    int lines;
    double box24, box25;
  } cases[] = {{24, 10.0, 10.0}, {26, 24.5, 25.5}, {28, 24.5, 25.5}};
  // Numbered(24) has no lines for boxes 24 and 25, so they keep their default of 10.0. With 28
  // lines, the last two are ignored and the result equals that of 26.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    WriteLines(File(), Numbered(c.lines));
    SbbValues v{};
    EXPECT_EQ(model::ReadSbbValues(File(), 0.0, v), SbbStatus::Read);
    EXPECT_DOUBLE_EQ(v[0], 0.5);
    EXPECT_DOUBLE_EQ(v[23], 23.5);
    EXPECT_DOUBLE_EQ(v[24], c.box24);
    EXPECT_DOUBLE_EQ(v[25], c.box25);
  }
}

TEST_F(SbbTest, DamagedFilesGiveTheDefaults) {
  // Each case breaks one rule: 23 and 25 lines match neither layout, and the other three have the
  // right count but one line that is not a single number.
  std::vector<std::string> with_word = Numbered(26);
  with_word[7] = "abc";
  std::vector<std::string> two_items = Numbered(26);
  two_items[3] = "1,2";
  std::vector<std::string> blank = Numbered(26);
  blank[10] = "";
  const std::vector<std::string> cases[] = {Numbered(23), Numbered(25), with_word, two_items,
                                            blank};
  for (const auto& lines : cases) {
    SCOPED_TRACE(lines.size());
    WriteLines(File(), lines);
    SbbValues v{};
    EXPECT_EQ(model::ReadSbbValues(File(), -3.0, v), SbbStatus::Damaged);
    // Whole-array equality also rules out a partial read: box 0 must be the default 0.0, not the
    // file's 0.5.
    EXPECT_EQ(v, model::SbbDefaults(-3.0));
  }
  EXPECT_EQ(model::SbbDamagedMessage("/x/data.SBB"), "/x/data.SBB を読めません。初期値を表示します。");
}

TEST_F(SbbTest, UntitledAndMissingGiveTheDefaultsSilently) {
  auto m = NewModel();
  m->DataFileTitle = "無題";
  m->ExportBase = Base("untitled");
  // The file exists and is well formed, so Absent here can only come from the title.
  WriteLines(dir_ / "untitled.SBB", Numbered(26));
  SbbValues v{};
  EXPECT_EQ(model::ReadSbbValues(*m, 1.0, v), SbbStatus::Absent);
  EXPECT_EQ(v, model::SbbDefaults(1.0));
  m->DataFileTitle = "data";
  m->ExportBase = Base("data");
  EXPECT_EQ(model::SbbPath(*m), dir_ / "data.SBB");
  // The title is now a real one, but data.SBB has not been written yet.
  EXPECT_EQ(model::ReadSbbValues(*m, 1.0, v), SbbStatus::Absent);
  WriteLines(File(), Numbered(26));
  EXPECT_EQ(model::ReadSbbValues(*m, 1.0, v), SbbStatus::Read);
}

TEST_F(SbbTest, WritesPlainNumbersAndReadsThemBack) {
  SbbValues v = model::SbbDefaults(-3.25);
  v[0] = 1.5;
  v[1] = 2;
  ASSERT_TRUE(model::WriteSbbValues(File(), v));
  const std::vector<std::string> lines = Lines(File());
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "1.5");
  EXPECT_EQ(lines[1], "2");
  EXPECT_EQ(lines[4], "-3.25");
  EXPECT_EQ(lines[23], "22.6");
  SbbValues back{};
  // The base level passed here is 0.0, so the -3.25 in boxes 4, 15 and 17 can only come from the
  // file.
  EXPECT_EQ(model::ReadSbbValues(File(), 0.0, back), SbbStatus::Read);
  EXPECT_EQ(back, v);
  // The parent folder does not exist, and the write reports this by returning false.
  EXPECT_FALSE(model::WriteSbbValues(dir_ / "no_folder" / "x.SBB", v));
}

}  // namespace
