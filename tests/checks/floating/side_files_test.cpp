// The floating-stability side files: .KFD written and read back, the shorter forms of it
// group by group, damaged files, the untitled paths and the .KFU lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "checks_floating/side_files.h"
#include "floating_fixture.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using namespace floating;
namespace fs = std::filesystem;

// The 22 lines of a .KFD as typed from its layout.
std::vector<std::string> Kfd22() {
  return {"0.5", "22.6", "コンクリート", "1", "18", "砂", "0.005", "0.01", "0.2", "20", "1",
          "0.3", "23", "押さえｺﾝｸﾘｰﾄ", "1.5", "0.8", "12.5", "クレーン", "500", "8", "-1.5", "1"};
}

TEST(FloatingSideFiles, RoundTripAndTheWrittenLines) {
  test_support::ScratchFolder folder("floating_kfd");
  FloatingSideInputs in;
  in.inputs = {0.5, 22.6, 1, 18, 0.005, 0.01, 0.2, 20, 0.3, 23, 1.5, 0.8, 12.5, 500, 8, -1.5};
  in.names = {"コンクリート", "砂", "押さえｺﾝｸﾘｰﾄ", "クレーン"};
  in.matOption = 1;
  in.seaWater = 1;
  const fs::path p = folder.path() / "data.KFD";
  ASSERT_TRUE(WriteFloatingInputs(p, in));
  EXPECT_EQ(floating_test::FileLines(p), Kfd22());
  FloatingSideInputs back;
  ASSERT_EQ(ReadFloatingInputs(p, back), SideFileStatus::Read);
  EXPECT_EQ(back.inputs, in.inputs);
  EXPECT_EQ(back.names, in.names);
  EXPECT_EQ(back.matOption, 1);
  EXPECT_EQ(back.seaWater, 1);
  // CP932 with CR LF.
  const std::string bytes = test_support::ReadBytes(p);
  EXPECT_EQ(bytes.substr(0, 5), "0.5\r\n");
}

TEST(FloatingSideFiles, ShorterFilesTakeTheDefaultsOfTheGroupsTheyLack) {
  test_support::ScratchFolder folder("floating_kfd");
  const FloatingSideInputs d = DefaultFloatingSideInputs();
  struct Case {
    std::size_t lines;
    SideFileStatus status;
    double stab2, freeboard, margin, load;
    const char* loadName;
    int16_t seaWater;
  };
  const Case cases[] = {
      {22, SideFileStatus::Read, 0.3, 1.5, 0.8, 500, "クレーン", 1},
      {21, SideFileStatus::Read, 0.3, 1.5, 0.8, 500, "クレーン", 0},
      {20, SideFileStatus::Read, 0.3, 1.5, 0.8, 0, "", 0},  // 18-21 cut short
      {17, SideFileStatus::Read, 0.3, 1.5, 0.8, 0, "", 0},
      {16, SideFileStatus::Read, 0.3, 1.5, 1.0, 0, "", 0},  // 16-17 cut short
      {15, SideFileStatus::Read, 0.3, 1.5, 1.0, 0, "", 0},
      {13, SideFileStatus::Read, 0.0, 1.0, 1.0, 0, "", 0},  // 12-15 cut short
      {11, SideFileStatus::Read, 0.0, 1.0, 1.0, 0, "", 0},
      {10, SideFileStatus::Damaged, 0.0, 1.0, 1.0, 0, "", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lines);
    auto lines = Kfd22();
    lines.resize(k.lines);
    const fs::path p = folder.path() / "short.KFD";
    ASSERT_TRUE(plat::WriteAllLines(p, lines));
    FloatingSideInputs r;
    EXPECT_EQ(ReadFloatingInputs(p, r), k.status);
    EXPECT_DOUBLE_EQ(r.inputs[8], k.stab2);
    EXPECT_DOUBLE_EQ(r.inputs[9], k.lines >= 15 ? 23.0 : 22.6);
    EXPECT_EQ(r.names[2], k.lines >= 15 ? "押さえｺﾝｸﾘｰﾄ" : d.names[2]);
    EXPECT_DOUBLE_EQ(r.inputs[10], k.freeboard);
    EXPECT_DOUBLE_EQ(r.inputs[11], k.margin);
    EXPECT_DOUBLE_EQ(r.inputs[12], k.lines >= 17 ? 12.5 : 0.0);
    EXPECT_DOUBLE_EQ(r.inputs[13], k.load);
    EXPECT_EQ(r.names[3], k.loadName);
    EXPECT_EQ(r.seaWater, k.seaWater);
    EXPECT_DOUBLE_EQ(r.inputs[0], k.status == SideFileStatus::Read ? 0.5 : 0.0);
  }
}

// A number line is one number item by the item rules, or the file is damaged: the
// defaults stand and the file is left as it was.
TEST(FloatingSideFiles, ANumberLineThatIsNoNumberMakesTheFileUnused) {
  test_support::ScratchFolder folder("floating_kfd");
  struct Case {
    std::size_t line;  // 1-based
    const char* text;
  };
  const Case cases[] = {
      {1, "nan"}, {1, "inf"}, {2, "-inf"}, {5, "infinity"}, {4, "1.0a"}, {7, "0x10"},
      {8, "0.01,0.02"}, {11, "\"1\""}, {13, ""}, {22, "1e999"},
  };
  const fs::path p = folder.path() / "bad.KFD";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto lines = Kfd22();
    lines[c.line - 1] = c.text;
    ASSERT_TRUE(plat::WriteAllLines(p, lines));
    const std::string before = test_support::ReadBytes(p);
    FloatingSideInputs r;
    r.inputs[0] = 99;
    EXPECT_EQ(ReadFloatingInputs(p, r), SideFileStatus::Damaged);
    EXPECT_EQ(r.inputs, DefaultFloatingSideInputs().inputs);
    EXPECT_EQ(r.names, DefaultFloatingSideInputs().names);
    EXPECT_EQ(test_support::ReadBytes(p), before);
  }
  // The item rules' own forms are numbers: blanks around, a sign, ".5", an exponent.
  auto lines = Kfd22();
  lines[0] = " +.5 ";
  lines[1] = "2.26E+01";
  ASSERT_TRUE(plat::WriteAllLines(p, lines));
  FloatingSideInputs r;
  ASSERT_EQ(ReadFloatingInputs(p, r), SideFileStatus::Read);
  EXPECT_DOUBLE_EQ(r.inputs[0], 0.5);
  EXPECT_DOUBLE_EQ(r.inputs[1], 22.6);
  EXPECT_EQ(DamagedFloatingInputsMessage(p), "浮遊時検討の入力ファイル bad.KFD が読めません。初期値を表示します。");
  EXPECT_EQ(ReadFloatingInputs(folder.path() / "none.KFD", r), SideFileStatus::Missing);
}

// A file that is there but whose bytes are no CP932 text is damaged, not missing.
TEST(FloatingSideFiles, BytesThatAreNoCp932TextAreDamage) {
  test_support::ScratchFolder folder("floating_kfd");
  const fs::path p = folder.path() / "bytes.KFD";
  std::string bytes;
  for (const std::string& l : Kfd22()) bytes += (l == "砂" ? std::string("\x81") : std::string("0.5")) + "\r\n";
  test_support::WriteBytes(p, bytes);
  FloatingSideInputs r;
  r.inputs[0] = 99;
  EXPECT_EQ(ReadFloatingInputs(p, r), SideFileStatus::Damaged);
  EXPECT_EQ(r.inputs, DefaultFloatingSideInputs().inputs);
  EXPECT_EQ(test_support::ReadBytes(p), bytes);
}

// Whatever the reader accepts can be written back and reads back the same.
TEST(FloatingSideFiles, AFileReadIsWrittenBackUnchanged) {
  test_support::ScratchFolder folder("floating_kfd");
  auto lines = Kfd22();
  lines[0] = "  .25";
  lines[3] = "1D-3";
  lines[10] = "7";  // any mat option other than 0 is 1
  lines[17] = "  「仮」 , \"荷重\"";
  const fs::path p = folder.path() / "a.KFD";
  ASSERT_TRUE(plat::WriteAllLines(p, lines));
  FloatingSideInputs r;
  ASSERT_EQ(ReadFloatingInputs(p, r), SideFileStatus::Read);
  EXPECT_EQ(r.matOption, 1);
  EXPECT_EQ(r.names[3], "  「仮」 , \"荷重\"");
  ASSERT_TRUE(WriteFloatingInputs(folder.path() / "b.KFD", r));
  FloatingSideInputs back;
  ASSERT_EQ(ReadFloatingInputs(folder.path() / "b.KFD", back), SideFileStatus::Read);
  EXPECT_EQ(back.inputs, r.inputs);
  EXPECT_EQ(back.names, r.names);
  EXPECT_EQ(back.matOption, r.matOption);
  EXPECT_EQ(back.seaWater, r.seaWater);
}

TEST(FloatingSideFiles, PathsAndTheResultFile) {
  test_support::ScratchFolder folder("floating_kfd");
  auto m = floating_test::HandModel(folder.path());
  m->DataFileBase = (folder.path() / "quay").string();
  EXPECT_EQ(FloatingInputsPath(*m, false), folder.path() / "quay.KFD");
  EXPECT_EQ(FloatingResultPath(*m, false), folder.path() / "quay.KFU");
  EXPECT_EQ(FloatingInputsPath(*m, true), folder.path() / "UNTITLED.KFD");
  EXPECT_EQ(FloatingResultPath(*m, true), folder.path() / "UNTITLED.KFU");
  ASSERT_TRUE(WriteFloatingResultFile(folder.path() / "quay.KFU", 8.0623, 0.2, 20));
  EXPECT_EQ(floating_test::FileLines(folder.path() / "quay.KFU"),
            (std::vector<std::string>{"1", "8.062", "0.2", "20"}));
  // A folder that is not there: the write fails and says so.
  EXPECT_FALSE(WriteFloatingResultFile(folder.path() / "no" / "x.KFU", 1, 0, 0));
}

}  // namespace
