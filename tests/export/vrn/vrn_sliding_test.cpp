// The straight-line sliding export: the hand case as a golden file, then its rules.
#include "export_vrn/vrn_sliding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "test_support/files.h"
#include "vrn_fixture.h"

namespace {

namespace fs = std::filesystem;
using plat::Answer;
using vrn::SlidingVrnRow;
using vrn::VrnExportEnd;
using vrn_test::After;
using vrn_test::Group;

class SlidingVrn : public vrn_test::VrnFolder {
 protected:
  void SetUp() override {
    VrnFolder::SetUp();
    // Zb -8; land: top -7, bottom -10, shoulder 1.5, 1:1.5; rubble φ 40, γ 20 and 10; kh
    // 0.15; sea: top -7, bottom -11, shoulder 2, 1:2; factors 1.2, 1.1, 1.0, 1.0; no land
    // block, a sea block 1.5 x 1, γ 22.6; γR 1.01-1.04 and γS 1.11-1.14 by situation.
    in_.texts = {"-8.000", "-7.000", "-10.000", "1.500",  "1.500",  "40.000", "20.000", "10.000",
                 "0.150",  "-7.000", "-11.000", "2.000",  "2.000",  "1.20",   "1.10",   "0.000",
                 "0.000",  "1.500",  "1.000",   "22.600", "12.500", "1.00",   "1.00",   "1.01",
                 "1.02",   "1.03",   "1.04",    "1.11",   "1.12",   "1.13",   "1.14"};
    in_.case_names[1] = " L.W.L. 地震時  ";
    in_.case_names[6] = "H.W.L. 波浪引波時";
    in_.date = {26, 12, 19};
    in_.time = {10, 30, 5};
    in_.rows = {HandRow()};
  }
  static SlidingVrnRow HandRow() { return {1, 0, 500, 150, 12, 4.5}; }
  std::vector<std::string> RowLines(const SlidingVrnRow& row) {
    const auto c = vrn::SuberiRowContent(*m_, in_, row, "t", 10, -8);
    return vrn::BuildVrnLines(vrn::VrnForm::V3400, vrn::VrnWriterKind::Sliding, c);
  }
  std::string HandPath() const {
    return m_->ExportBase + "-直線すべり-1L.W.L. 地震時-上載なし.VRN";
  }
  vrn::SlidingVrnInputs in_;
};

// Hand calculation (toe (10, -8), start at the base end: S = 10 + 12 = 22): P2 lies on P1 and
// is merged; the sea side as in the Bishop section (P3 6.5, P4 -1.5 at -11), the land side
// P14 (22, -7), P7 23.5, P8 28. Xl = 10 - 10 = 0, Yr = -8 + 1 = -7. X5 = 0 - 1.5 × 22 = -33,
// 31.5 m from P4, so -51.5, up to 10 m -60; R = √(22² + 1²) = 22.02, Y6 = -7 - 33.03 = -40.03,
// down -40, 29 m below P5, so -61, up -70; X9 = 28 + 50, up 80. Loads at (10 + 22) / 2 = 16;
// the line from (22, -8) to P4 (-1.5, -11). Situation 1: L8 "0.15,0", L23 the factor 1.1.
// Blocks: rubble (γsat 20, γwet 0, γsub 10, φ 40) at ((−1.5 + 28) / 2, (−8 − 11) / 2) and the
// sea block numbered 2 at (9.25, -7.5) with 22.6 - 10.1.
TEST_F(SlidingVrn, HandCaseAsGoldenFileAndTheStartOption) {
  boxes_.Expect(Answer::OK);
  ASSERT_EQ(vrn::WriteSuberiVrn(*m_, in_, 2), VrnExportEnd::Done);
  EXPECT_EQ(test_support::ReadBytes(HandPath()),
            test_support::ReadBytes(std::string(QW_TEST_DATA) + "/export/vrn/sliding_3400.VRN"));
  EXPECT_EQ(
      Texts(),
      std::vector<std::string>{
          "直線すべりデータ(VRN：Belmoss６Ver1.0) 作成終了\r\nデータフォルダを確認して下さい。"
          "\r\n\r\n岸壁-直線すべり-1L.W.L. 地震時-上載なし.VRN"});
  // Start at the strip end b' = 4.5: S = 14.5, loads at 12.25; X5 = -21.75 up -22 and
  // Y6 = -7 - 1.5 √211.25 = -28.80 down -28 both give way to the 50 m rules: -60, -70 again.
  in_.start_option = 1;
  const auto lines = RowLines(HandRow());
  EXPECT_EQ(Group(lines, "点番号、Ｘ座標、Ｙ座標")[2], "2,14.5,-8");
  EXPECT_EQ(Group(lines, "点番号、Ｘ座標、Ｙ座標")[6], "6,-60,-70");
  EXPECT_EQ(After(lines, "上載荷重 Xmin(m) x 3"), "12.25,0,0");
  EXPECT_EQ(After(lines, "上載荷重 Xmax(m) x 3"), "12.25,0,0");
  EXPECT_EQ(After(lines, "水平外力 X(m) x 3"), "0,0,14.5");
  EXPECT_EQ(After(lines, "通過点スイッチ　指定しない(0)する(1)", 2), "1,14.5,-8");
  EXPECT_EQ(After(lines, "すべり開始(終了)点 X(m)"), "14.5,0,-1.5,0");
}

TEST_F(SlidingVrn, SectionsWithoutBlocksAndWithALandBlockAtTheTop) {
  {
    SCOPED_TRACE("no blocks, Zb at both tops");
    in_.texts[0] = "-7";
    in_.texts[17] = "0";
    const auto lines = RowLines(HandRow());
    const auto points = Group(lines, "点番号、Ｘ座標、Ｙ座標");
    for (int k = 11; k <= 18; ++k) EXPECT_EQ(points[k].substr(0, 3), "-1,") << k;
    const auto seg = Group(lines, "線分の種類、始点点番号、終点点番号");
    ASSERT_EQ(seg.size(), 14u);
    EXPECT_EQ(seg[9], "1,1,7,1");
    EXPECT_EQ(seg[10], "1,0,3,1");
    EXPECT_EQ(Group(lines, "地形構成ブロック").size(), 26u);  // block 0 alone
  }
  {
    SCOPED_TRACE("a land block 2 x 1 whose top lies at the land top: w = 4");
    in_.texts[0] = "-8";
    in_.texts[15] = "2";
    in_.texts[16] = "1";
    const auto lines = RowLines(HandRow());
    const auto points = Group(lines, "点番号、Ｘ座標、Ｙ座標");
    EXPECT_EQ(points[14], "-1,24,-7");
    const auto seg = Group(lines, "線分の種類、始点点番号、終点点番号");
    EXPECT_TRUE(vrn_test::Has(seg, "1,12,7,1"));
    const auto blocks = Group(lines, "地形構成ブロック");
    ASSERT_EQ(blocks.size(), 26u * 2);
    EXPECT_EQ(blocks[26], "1");
    EXPECT_EQ(blocks[27], "1,2");
    EXPECT_EQ(blocks[29], "23,-7.5");  // ((22 + 24) / 2, (-7 - 8) / 2)
    // No block weight: the outlines stay, no record.
    in_.texts[19] = "0";
    const auto light = RowLines(HandRow());
    EXPECT_EQ(Group(light, "地形構成ブロック").size(), 26u);
    EXPECT_TRUE(vrn_test::Has(Group(light, "線分の種類、始点点番号、終点点番号"), "1,12,7,1"));
  }
}

TEST_F(SlidingVrn, SituationLinesAndFactorsByMethod) {
  SlidingVrnRow wave = HandRow();
  wave.case_no = 6;  // H.W.L., situation 2
  {
    const auto lines = RowLines(wave);
    EXPECT_EQ(After(lines, "水平震度  (常時なら0.000,ビショップなら常に0.000)"), "0.000000,0");
    EXPECT_EQ(After(lines, "計算式スイッチ　一般式(1)個別式(2)", 2), "1");
    EXPECT_EQ(After(lines, "許容安全率(耐力作用比)"), "1,0.1");
  }
  in_.texts[21] = "0.95";  // situation 2's first factor
  struct Row {
    int16_t method;
    std::vector<std::pair<int, const char*>> factors;
  };
  const Row rows[] = {{1, {{9, "0.95"}}}, {2, {{19, "1.03"}, {20, "1.13"}, {21, "0.95"}}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.method);
    m_->PartialFactorMethod = r.method;
    const auto lines = RowLines(wave);
    const auto f = Group(lines, "部分安全係数");
    ASSERT_EQ(f.size(), 33u);
    EXPECT_EQ(f[0], std::to_string(r.method));
    std::vector<std::string> want(32, "1.000000");
    for (const auto& [k, text] : r.factors) want[k] = text;
    EXPECT_EQ(std::vector<std::string>(f.begin() + 1, f.end()), want);
    EXPECT_EQ(After(lines, "許容安全率(耐力作用比)"), "1.000000,0.100000");
  }
}

TEST_F(SlidingVrn, RefusalsQuestionNamesAndNoRows) {
  struct Row {
    const char* name;
    int index;
    const char* text;
    Answer answer;
    VrnExportEnd end;
  };
  const Row rows[] = {
      {"sea top at its bottom", 9, "-11", Answer::OK, VrnExportEnd::Stopped},
      {"land top below its bottom", 1, "-12", Answer::OK, VrnExportEnd::Stopped},
      {"zero sea shoulder, No", 11, "0.000", Answer::No, VrnExportEnd::Stopped},
      {"zero land shoulder, Yes", 3, "0", Answer::Yes, VrnExportEnd::Done},
  };
  const auto texts = in_.texts;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    boxes_.Reset();
    fs::remove(HandPath());
    in_.texts = texts;
    in_.texts[r.index] = r.text;
    boxes_.Expect(r.answer);
    if (r.end == VrnExportEnd::Done) boxes_.Expect(Answer::OK);
    EXPECT_EQ(vrn::WriteSuberiVrn(*m_, in_, 2), r.end);
    EXPECT_EQ(boxes_.Shown()[0].title, r.answer == Answer::OK ? "エラー" : "入力確認");
    EXPECT_EQ(fs::exists(HandPath()), r.end == VrnExportEnd::Done);
  }
  in_.texts = texts;
  // A name of 256 bytes on the second row stops there; the first row's file stays.
  const std::string folder = dir_.string() + "/";
  // "-直線すべり-1L.W.L. 地震時-上載なし.VRN" is 39 bytes: the first path 255, the second
  // (case 10 under the same name) 256.
  m_->ExportBase = folder + std::string(255 - 39 - folder.size(), 'x');
  ASSERT_EQ(plat::Cp932Length(HandPath()), 255);
  in_.case_names[10] = "L.W.L. 地震時";
  in_.rows = {HandRow(), {10, 0, 500, 150, 12, 4.5}};
  boxes_.Reset();
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::WriteSuberiVrn(*m_, in_, 2), VrnExportEnd::Stopped);
  EXPECT_TRUE(fs::exists(HandPath()));
  EXPECT_EQ(Texts(), std::vector<std::string>{vrn::VrnNameTooLongMessage()});
  // Without job name, two rows; then no rows: the message with an empty list.
  m_->ExportBase = (dir_ / "岸壁").string();
  m_->JobName.clear();
  in_.rows = {HandRow(), {6, 1, 400, 100, 12, 4.5}};
  boxes_.Reset();
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::WriteSuberiVrn(*m_, in_, 2), VrnExportEnd::Done);
  EXPECT_EQ(
      After(Lines(m_->ExportBase + "-直線すべり-6H.W.L. 波浪引波時-上載あり.VRN"), "業務名称"),
      "直線すべり-H.W.L. 波浪引波時-上載あり");
  EXPECT_EQ(
      Texts(),
      std::vector<std::string>{
          "直線すべりデータ(VRN：Belmoss６Ver1.0) 作成終了\r\nデータフォルダを確認して下さい。"
          "\r\n\r\n岸壁-直線すべり-1L.W.L. 地震時-上載なし.VRN"
          "\r\n岸壁-直線すべり-6H.W.L. 波浪引波時-上載あり.VRN"});
  in_.rows.clear();
  boxes_.Reset();
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::WriteSuberiVrn(*m_, in_, 2), VrnExportEnd::Done);
  EXPECT_EQ(Texts(), std::vector<std::string>{"直線すべりデータ(VRN：Belmoss６Ver1.0) "
                                              "作成終了\r\nデータフォルダを確認して下さい。\r\n"});
  // No check point: the box, nothing written.
  m_->CheckPointCount = 0;
  boxes_.Reset();
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::WriteSuberiVrn(*m_, in_, 2), VrnExportEnd::Stopped);
  EXPECT_EQ(Texts(),
            std::vector<std::string>{"検討点が設定されていないため、VRNデータを作成できません。"});
}

}  // namespace
