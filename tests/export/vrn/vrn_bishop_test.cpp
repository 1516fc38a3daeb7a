// The Bishop writer: the hand section as golden files, then its rules one table at a time.
#include "export_vrn/vrn_bishop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export_vrn/vrn_section.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "vrn_fixture.h"

namespace {

namespace fs = std::filesystem;
using plat::Answer;
using vrn::BishopVrnRow;
using vrn::VrnExportEnd;
using vrn_test::After;
using vrn_test::Group;

// The hand section: toe (10, -8), wall base Zw = -8, rubble top -7 on both sides, bottom
// -11 (sea) and -10 (land), slopes 1:2 and 1:1.5, shoulders 2 and 1.5, a sea-side block
// 1.5 x 1 whose top lies at the rubble top, none on the land side.
vrn::MoundValues HandMound() {
  return {2, 2, 1.5, 1.5, -8, 35,  20,  18, 20, 0, 45,   20, 18,
          0, 0, -7,  -11, -7, -10, 1.5, 1,  0,  0, 22.6, 10, 10};
}

// Case 1 (L.W.L. 地震時) without surcharge: B 12, H 300, q 250 over 2b' = 9 from the toe.
BishopVrnRow HandRow() { return {1, 0, 12, 300, 250, 9, 0, 1.0}; }

class BishopVrn : public vrn_test::VrnFolder {
 protected:
  void SetUp() override {
    VrnFolder::SetUp();
    names_[1] = "  L.W.L. 地震時 ";
    names_[2] = "L.W.L. 波浪引波時";
  }
  VrnExportEnd Write(const std::vector<BishopVrnRow>& rows, int16_t edition = 1) {
    return vrn::WriteBishopVrn(*m_, date_, time_, rows, names_, mound_, edition);
  }
  std::vector<std::string> RowLines(const BishopVrnRow& row, int16_t edition = 1) {
    const auto c = vrn::BishopRowContent(*m_, date_, time_, row, "t", mound_, m_->CheckPoints[0].X,
                                         m_->CheckPoints[0].Y);
    return vrn::BuildVrnLines(edition == 1 ? vrn::VrnForm::V3300 : vrn::VrnForm::V3400,
                              vrn::VrnWriterKind::Bishop, c);
  }
  std::string HandPath() const { return m_->ExportBase + "-Bishop-1L.W.L. 地震時-上載なし.VRN"; }

  std::array<int16_t, 3> date_{26, 12, 19};
  std::array<int16_t, 3> time_{10, 30, 5};
  std::array<std::string, 16> names_;
  vrn::MoundValues mound_ = HandMound();
};

// Hand calculation of the golden section (x landwards):
//   P0 (10, -8), P1 = P0 + B = (22, -8), P2 = toe + 2b' = (19, -8);
//   sea block: P15 (10, -7), P16 = P17 = P18 at x 10 - 1.5 = 8.5; P3 = 8.5 - 2 = 6.5 at -7;
//   P4 = 6.5 - (−7 − −11) × 2 = -1.5 at -11; land: P14 (22, -7), P7 = 23.5, P8 = 23.5 + 3 × 1.5
//   = 28. Centre through (19, -8), (8.75, -11), (-1.5, -11): cx = 3.625, 6 cy + 57 = 15.375²
//   - 5.125² gives cy = 25.52; to 2 m: cx 4 (half), cy 24 (down); box x 0..8 (not past the toe 10),
//   y 20. xL: 0 - 1.5 × 19 = -28.5, up by magnitude -29; -1.5 - (-29) < 50 so -51.5; up to 10 m:
//   -60. yD: r = √(19² + 28²) = 33.84; 20 - 50.76 = -30.76, down by magnitude -30; -11 - (-30) < 50
//   so -61; up to 10 m: -70. xR = 28 + 50 = 78, up to 10 m: 80.
//   Land case 2 (no block, Zw below Tl): P11-P13 left out; sea case 4: P18 left out.
//   Blocks: rubble at ((−1.5 + 28) / 2, (−8 − 11) / 2), bearing layer at ((−60 + 80) / 2, −13),
//   sea block 3 at ((10 + 8.5) / 2, (−7 − 8) / 2) with γ' = 22.6 - 10.1.
TEST_F(BishopVrn, HandSectionAsGoldenFiles) {
  for (const int16_t edition : {1, 2}) {
    SCOPED_TRACE(edition);
    boxes_.Expect(Answer::OK);
    ASSERT_EQ(Write({HandRow()}, edition), VrnExportEnd::Done);
    const std::string golden = std::string(QW_TEST_DATA) + "/export/vrn/" +
                               (edition == 1 ? "bishop_3300.VRN" : "bishop_3400.VRN");
    EXPECT_EQ(test_support::ReadBytes(HandPath()), test_support::ReadBytes(golden));
    ASSERT_EQ(boxes_.Shown().size(), static_cast<std::size_t>(edition));
    const auto& box = boxes_.Shown().back();
    EXPECT_EQ(
        box.text,
        std::string(edition == 1 ? "Bishopデータ(VRN Ver2.0) 作成終了"
                                 : "Bishopデータ(VRN：Belmoss６Ver1.0) 作成終了") +
            "\r\nデータフォルダを確認して下さい。\r\n\r\n岸壁-Bishop-1L.W.L. 地震時-上載なし.VRN");
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.buttons, plat::Buttons::OK);
  }
}

// The box moves seaward when it reaches past the strip's sea end. Hand values: toe 10,
// 2b' = B = 40 (P2 at 50), ns = 1.625 puts P4 at 6.5 - 4 × 1.625 = 0. Centre x = (50 + 3 × 0) / 4
// = 12.5, to 2 m 12; 12 + 4 > 10, so Xmax = 10 (up to 2 m), Xmin = 2; xL = 2 - 1.5 × 48 = -70,
// 70 m from P4, stays -70 (an unmoved box, Xmin 8, would give 8 - 63 = -55 and -60).
// yD: cy = (37.5² - 12.5² - 57) / 6 = 198.83, down to 2 m 198, Ymin 194; r = √(48² + 202²)
// = 207.62; 194 - 311.44 = -117.44, down -117, 106 m below P5, up to 10 m -120.
// xR: P8 = 50 + 1.5 + 4.5 = 56, 106 up to 10 m: 110.
TEST_F(BishopVrn, SearchBoxMovedSeaward) {
  mound_[1] = 1.625;
  const auto lines = RowLines({1, 0, 40, 300, 250, 40, 0, 1.0});
  const auto points = Group(lines, "点番号、Ｘ座標、Ｙ座標");
  ASSERT_EQ(points.size(), 19u);
  EXPECT_EQ(points[4], "4,0,-11");
  EXPECT_EQ(points[5], "5,-70,-11");
  EXPECT_EQ(points[6], "6,-70,-120");
  EXPECT_EQ(points[9], "9,110,-10");
  EXPECT_EQ(points[10], "10,110,-120");
}

TEST_F(BishopVrn, ReversedEccentricityPutsTheStripAtTheHeel) {
  // xb = 10 + 12 = 22, xa = 22 - 9 = 13: point 2 lies on point 1 and is merged.
  const auto lines = RowLines({1, 0, 12, 300, 250, 9, 1, 1.0});
  const auto points = Group(lines, "点番号、Ｘ座標、Ｙ座標");
  EXPECT_EQ(points[2], "-1,22,-8");
  EXPECT_EQ(After(lines, "上載荷重 Xmin(m) x 3"), "13,0,0");
  EXPECT_EQ(After(lines, "上載荷重 Xmax(m) x 3"), "22,0,0");
  EXPECT_EQ(After(lines, "水平外力 X(m) x 3"), "0,0,22");
  EXPECT_EQ(After(lines, "通過点スイッチ　指定しない(0)する(1)", 2), "1,22,-8");
}

TEST(VrnSideCases, CodesDroppedPointsAndSegmentGroups) {
  struct Row {
    double zw, top, width, height;
    int16_t code;
    std::vector<int> land_dropped;
    std::vector<std::pair<int, int>> land_group;
  };
  const Row rows[] = {
      {-7, -7.00005, 0.00009, 0, 1, {11, 12, 13, 14}, {{1, 7}}},
      {-8, -7, 0, 1, 2, {11, 12, 13}, {{1, 14}, {14, 7}}},
      {-6, -7, 0, 0, 3, {11, 12, 13}, {{1, 14}, {14, 7}}},
      {-8, -7, 1.5, 1.00005, 4, {14}, {{1, 11}, {11, 12}, {12, 13}, {13, 1}, {12, 7}}},
      {-8, -7, 1.5, 2, 5, {}, {{1, 11}, {11, 12}, {12, 14}, {14, 13}, {13, 1}, {14, 7}}},
      {-9, -7, 1.5, 1, 6, {}, {{1, 11}, {11, 12}, {12, 13}, {13, 1}, {12, 14}, {14, 7}}},
      {-7, -7, 1.5, 1, 7, {14}, {{1, 11}, {11, 12}, {12, 13}, {13, 1}, {13, 7}}},
      {-6, -7, 1.5, 1, 8, {}, {{1, 11}, {11, 12}, {12, 13}, {13, 1}, {13, 14}, {14, 7}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    EXPECT_EQ(vrn::LandSideCase(r.zw, r.top, r.width, r.height), r.code);
    EXPECT_EQ(vrn::SeaSideCase(r.zw, r.top, r.width, r.height), r.code);
    vrn::VrnPointList p;
    for (int k = 0; k < 19; ++k) p.Add(k, k);
    vrn::DropUnusedPoints(p, r.code, 5);
    std::vector<int> dropped;
    for (int k = 0; k < 19; ++k)
      if (p.numbers[k] == -1) dropped.push_back(k);
    EXPECT_EQ(dropped, r.land_dropped);
    // The sea side maps 11-14 to 15-18 in mirror order (18 stands for 14).
    vrn::VrnPointList q;
    for (int k = 0; k < 19; ++k) q.Add(k, k);
    vrn::DropUnusedPoints(q, 5, r.code);
    std::vector<int> sea_dropped;
    for (int k = 0; k < 19; ++k)
      if (q.numbers[k] == -1) sea_dropped.push_back(k - 4);
    EXPECT_EQ(sea_dropped, r.land_dropped);

    vrn::VrnSegmentList s;
    vrn::AddSectionSegments(s, false, false, r.code, 1);
    std::vector<std::pair<int, int>> group;
    for (int k = 9; k < s.count - 4; ++k) group.emplace_back(s.starts[k], s.ends[k]);
    EXPECT_EQ(group, r.land_group);
  }
}

TEST(VrnSideCases, SeaGroupsAndTheFixedSegments) {
  const std::vector<std::vector<std::pair<int, int>>> sea = {
      {{0, 3}},
      {{0, 18}, {18, 3}},
      {{0, 18}, {18, 3}},
      {{0, 15}, {15, 16}, {16, 17}, {17, 0}, {16, 3}},
      {{0, 15}, {15, 16}, {16, 18}, {18, 17}, {17, 0}, {18, 3}},
      {{0, 15}, {15, 16}, {16, 17}, {17, 0}, {16, 18}, {18, 3}},
      {{0, 15}, {15, 16}, {16, 17}, {17, 0}, {17, 3}},
      {{0, 15}, {15, 16}, {16, 17}, {17, 0}, {17, 18}, {18, 3}},
  };
  for (int code = 1; code <= 8; ++code) {
    SCOPED_TRACE(code);
    vrn::VrnSegmentList s;
    vrn::AddSectionSegments(s, code % 2 == 0, code % 3 == 0, 1, static_cast<int16_t>(code));
    ASSERT_EQ(s.count, 9 + 1 + static_cast<int>(sea[code - 1].size()) + 3);
    std::vector<std::pair<int, int>> base, group;
    for (int k = 0; k < 9; ++k) base.emplace_back(s.starts[k], s.ends[k]);
    const std::pair<int, int> sea_bed = code % 2 == 0 ? std::pair{3, 5} : std::pair{4, 5};
    const std::pair<int, int> land_ground = code % 3 == 0 ? std::pair{9, 7} : std::pair{9, 8};
    EXPECT_EQ(base,
              (std::vector<std::pair<int, int>>{
                  {0, 1}, {7, 8}, {8, 4}, {4, 3}, sea_bed, {5, 6}, {6, 10}, {10, 9}, land_ground}));
    for (int k = 10; k < s.count - 3; ++k) group.emplace_back(s.starts[k], s.ends[k]);
    EXPECT_EQ(group, sea[code - 1]);
    for (int k = 0; k < s.count - 3; ++k) EXPECT_EQ(s.kinds[k], 1);
    for (int k = s.count - 3; k < s.count; ++k) EXPECT_EQ(s.kinds[k], 2);
    EXPECT_EQ((std::pair<int, int>(s.starts[s.count - 3], s.ends[s.count - 3])),
              (std::pair<int, int>(5, 6)));
    EXPECT_EQ((std::pair<int, int>(s.starts[s.count - 1], s.ends[s.count - 1])),
              (std::pair<int, int>(10, 9)));
  }
}

TEST_F(BishopVrn, BlockRecordsBySideCaseAndBlockWeight) {
  auto numbers = [&]() {
    const auto blocks = Group(RowLines(HandRow()), "地形構成ブロック");
    std::vector<std::string> n;
    for (std::size_t k = 0; k < blocks.size(); k += 24) n.push_back(blocks[k]);
    return n;
  };
  EXPECT_EQ(numbers(), (std::vector<std::string>{"0", "1", "3"}));
  mound_[21] = 2, mound_[22] = 1;  // a land block up to the rubble top: case 4
  EXPECT_EQ(numbers(), (std::vector<std::string>{"0", "1", "2", "3"}));
  mound_[23] = 0.0001;  // no block weight: outlines stay, records go
  EXPECT_EQ(numbers(), (std::vector<std::string>{"0", "1"}));
  const auto segments = Group(RowLines(HandRow()), "線分の種類、始点点番号、終点点番号");
  EXPECT_TRUE(vrn_test::Has(segments, "1,12,7,1"));
  EXPECT_TRUE(vrn_test::Has(segments, "1,16,3,1"));
  mound_[19] = 0, mound_[21] = 0;  // no blocks; Zw = -8 below both tops: cases 2
  mound_[4] = -7;                  // Zw at both tops: cases 1
  mound_[23] = 22.6;
  const auto lines = RowLines(HandRow());
  EXPECT_EQ(numbers(), (std::vector<std::string>{"0", "1"}));
  const auto seg = Group(lines, "線分の種類、始点点番号、終点点番号");
  EXPECT_EQ(seg, (std::vector<std::string>{"1,0,1,1", "1,7,8,1", "1,8,4,1", "1,4,3,1", "1,4,5,1",
                                           "1,5,6,1", "1,6,10,1", "1,10,9,1", "1,9,8,1", "1,1,7,1",
                                           "1,0,3,1", "2,5,6,1", "2,6,10,1", "2,10,9,1"}));
}

TEST_F(BishopVrn, VerticalSeaSlope) {
  mound_[1] = 0;  // ns = 0: P4 below P3, the sea bed at the rubble top from P3
  const auto lines = RowLines(HandRow());
  const auto points = Group(lines, "点番号、Ｘ座標、Ｙ座標");
  EXPECT_EQ(points[3], "3,6.5,-7");
  EXPECT_EQ(points[4], "4,6.5,-11");
  EXPECT_EQ(points[5].substr(points[5].rfind(',')), ",-7");
  const auto seg = Group(lines, "線分の種類、始点点番号、終点点番号");
  EXPECT_EQ(seg[4], "1,3,5,1");
}

TEST_F(BishopVrn, FactorLinesByTheModelsMethod) {
  m_->PsfH19.PsfH19Rows4[1][1] = 1.05;  // w'
  m_->PsfH19.PsfH19Rows4[2][1] = 0.8;   // tanφ'
  m_->PsfH19.PsfH19Rows4[3][1] = 0.9;   // c'
  m_->PsfH19.PsfH19Rows4[4][1] = 1.1;   // a
  m_->PsfH30.PsfH30BishopGammaR[1] = 1.25;
  m_->PsfH30.PsfH30BishopGammaS[1] = 1.35;
  m_->PsfH30.PsfH30BishopM[1] = 1.45;
  struct Row {
    int16_t method;
    const char* l23;
    const char* l93;
    std::vector<std::pair<int, const char*>> factors;  // F index and text; others 1.000000
  };
  const Row rows[] = {
      {0, "1.2,0.1", "3,3,3,0,3,3,3,3", {}},
      {1,
       "1.000000,0.100000",
       "3,3,3,2,3,3,3,3",
       {{7, "0.8"},
        {8, "0.9"},
        {9, "1.1"},
        {12, "1.05"},
        {13, "1.05"},
        {14, "1.05"},
        {15, "1.05"},
        {17, "0.9"},
        {18, "1.05"}}},
      {2, "1.000000,0.100000", "3,3,3,0,3,3,3,3", {{19, "1.25"}, {20, "1.35"}, {21, "1.45"}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.method);
    m_->PartialFactorMethod = r.method;
    BishopVrnRow row = HandRow();
    row.allowable_f = 1.2;
    const auto lines = RowLines(row);
    EXPECT_EQ(After(lines, "許容安全率(耐力作用比)"), r.l23);
    EXPECT_EQ(After(lines, "小数点以下桁数"), r.l93);
    const auto f = Group(lines, "部分安全係数");
    ASSERT_EQ(f.size(), 33u);
    EXPECT_EQ(f[0], std::to_string(r.method));
    std::vector<std::string> want(32, "1.000000");
    for (const auto& [k, text] : r.factors) want[k] = text;
    EXPECT_EQ(std::vector<std::string>(f.begin() + 1, f.end()), want);
  }
}

TEST_F(BishopVrn, FormulaSwitchBySituation) {
  const char* want[] = {"2", "2", "1", "1"};
  for (int16_t c = 4; c < 8; ++c) {
    BishopVrnRow row = HandRow();
    row.case_no = c;
    EXPECT_EQ(After(RowLines(row), "計算式スイッチ　一般式(1)個別式(2)", 2), want[c % 4]) << c;
  }
}

TEST_F(BishopVrn, NamesTitlesAndTheClosingList) {
  m_->JobName = "";
  BishopVrnRow with = HandRow();
  with.case_no = 2;
  with.surcharge = 1;
  boxes_.Expect(Answer::OK);
  ASSERT_EQ(Write({HandRow(), with}, 2), VrnExportEnd::Done);
  const std::string second = m_->ExportBase + "-Bishop-2L.W.L. 波浪引波時-上載あり.VRN";
  EXPECT_EQ(After(Lines(HandPath()), "業務名称"), "ビショップ-L.W.L. 地震時-上載なし");
  EXPECT_EQ(After(Lines(second), "業務名称"), "ビショップ-L.W.L. 波浪引波時-上載あり");
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(
      boxes_.Shown()[0].text,
      "Bishopデータ(VRN：Belmoss６Ver1.0) 作成終了\r\nデータフォルダを確認して下さい。\r\n"
      "\r\n岸壁-Bishop-1L.W.L. 地震時-上載なし.VRN\r\n岸壁-Bishop-2L.W.L. 波浪引波時-上載あり.VRN");
  // With a job name, and the export run again over the same files.
  m_->JobName = "テスト岸壁";
  boxes_.Expect(Answer::OK);
  ASSERT_EQ(Write({with}, 2), VrnExportEnd::Done);
  EXPECT_EQ(After(Lines(second), "業務名称"), "テスト岸壁-ビショップ-L.W.L. 波浪引波時-上載あり");
  // No rows: the closing message's first two parts only.
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(Write({}, 1), VrnExportEnd::Done);
  EXPECT_EQ(boxes_.Shown().back().text,
            "Bishopデータ(VRN Ver2.0) 作成終了\r\nデータフォルダを確認して下さい。");
}

TEST_F(BishopVrn, RefusalsAndTheQuestion) {
  struct Row {
    const char* name;
    int index;
    double value;
    Answer answer;
    const char* text;
    const char* title;
    VrnExportEnd end;
    bool written;
  };
  const Row rows[] = {
      {"Ts = Bs", 15, -11, Answer::OK,
       "捨石天端高と下端高が逆転しています。\r\n寸法を正しく入力して下さい。", "エラー",
       VrnExportEnd::Stopped, false},
      {"Tl below Bl", 17, -12, Answer::OK,
       "捨石天端高と下端高が逆転しています。\r\n寸法を正しく入力して下さい。", "エラー",
       VrnExportEnd::Stopped, false},
      {"Ws = 0, No", 0, 0, Answer::No, "法肩幅が0.0となっています。\r\nこのまま作成しますか？",
       "入力確認", VrnExportEnd::Stopped, false},
      {"Wl = 0, Yes", 2, 0, Answer::Yes, "法肩幅が0.0となっています。\r\nこのまま作成しますか？",
       "入力確認", VrnExportEnd::Done, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    boxes_.Reset();
    fs::remove(HandPath());
    mound_ = HandMound();
    mound_[r.index] = r.value;
    boxes_.Expect(r.answer);
    if (r.written) boxes_.Expect(Answer::OK);
    EXPECT_EQ(Write({HandRow()}), r.end);
    ASSERT_GE(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].text, r.text);
    EXPECT_EQ(boxes_.Shown()[0].title, r.title);
    EXPECT_EQ(boxes_.Shown().size(), r.written ? 2u : 1u);
    EXPECT_EQ(fs::exists(HandPath()), r.written);
  }
}

TEST_F(BishopVrn, NoCheckPoint) {
  m_->CheckPointCount = 0;
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(Write({HandRow()}), VrnExportEnd::Stopped);
  EXPECT_EQ(
      Texts(),
      (std::vector<std::string>{"検討点が設定されていないため、VRNデータを作成できません。"}));
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(BishopVrn, NameOf255BytesWrittenAnd256Refused) {
  // The suffix "-Bishop-1L.W.L. 地震時-上載なし.VRN" is 35 bytes in CP932.
  const std::string folder = dir_.string() + "/";
  const std::size_t pad = 255 - 35 - folder.size();
  m_->ExportBase = folder + std::string(pad, 'x');
  ASSERT_EQ(plat::Cp932Length(HandPath()), 255);
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(Write({HandRow()}), VrnExportEnd::Done);
  EXPECT_TRUE(fs::exists(HandPath()));
  // One byte more on the second row: the first row's file stays, no closing message.
  boxes_.Reset();
  fs::remove(HandPath());
  BishopVrnRow ten = HandRow();
  ten.case_no = 10;  // "-Bishop-10": one byte longer under the same case name
  names_[10] = "L.W.L. 地震時";
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(Write({HandRow(), ten}), VrnExportEnd::Stopped);
  EXPECT_TRUE(fs::exists(HandPath()));
  EXPECT_EQ(Texts(), std::vector<std::string>{vrn::VrnNameTooLongMessage()});
  EXPECT_EQ(boxes_.Shown()[0].title, "");
}

TEST_F(BishopVrn, FileThatCannotBeWrittenStopsTheExport) {
  m_->ExportBase = (dir_ / "missing" / "岸壁").string();
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(Write({HandRow(), HandRow()}), VrnExportEnd::Stopped);
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_NE(boxes_.Shown()[0].text.find(HandPath()), std::string::npos);
}

}  // namespace

namespace {

TEST_F(BishopVrn, ButtonsByIndexAndTheH30Refusal) {
  m_->PartialFactorMethod = 2;
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::RunBelmossButton(0, *m_, date_, time_, {HandRow()}, names_, mound_),
            VrnExportEnd::Stopped);
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "「Belmoss2007」では安全率法またはH19港湾基準が対象となります。\r\n"
                         "H30港湾基準は「Belmoss６」用のデータ作成を行って下さい。"});
  EXPECT_FALSE(fs::exists(HandPath()));
  boxes_.Reset();
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::RunBelmossButton(1, *m_, date_, time_, {HandRow()}, names_, mound_),
            VrnExportEnd::Done);
  EXPECT_EQ(Lines(HandPath()).front(), "3400   $バージョン番号");
  m_->PartialFactorMethod = 1;
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::RunBelmossButton(0, *m_, date_, time_, {HandRow()}, names_, mound_),
            VrnExportEnd::Done);
  EXPECT_EQ(Lines(HandPath()).front(), "3300   $バージョン番号");
}

}  // namespace
