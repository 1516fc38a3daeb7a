// The seismic-coefficient trial's VRN and .SDD files: the trial file's reader, the section
// of the last valid step with the window over all of them, and the two files on disk.
#include "export_vrn/vrn_trial.h"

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
using vrn::KhBearingBlock;
using vrn::VrnExportEnd;
using vrn_test::After;
using vrn_test::Group;

// The mound of the Bishop hand section: Zb -8, rubble top -7, bottom -11 (sea) and -10
// (land), slopes 1:2 and 1:1.5, shoulders 2 and 1.5, a sea-side block 1.5 x 1.
vrn::MoundValues HandMound() {
  return {2, 2, 1.5, 1.5, -8, 35,  20,  18, 20, 0, 45,   20, 18,
          0, 0, -7,  -11, -7, -10, 1.5, 1,  0,  0, 22.6, 10, 10};
}

KhBearingBlock Block(int16_t t, int16_t s, std::vector<vrn::KhBearingStep> steps) {
  return {t, s, std::move(steps)};
}
vrn::KhBearingStep Valid(double kh, double h, double q, double x, double b) {
  return {kh, 1, h, q, x, b};
}
vrn::KhBearingStep Invalid(double kh) { return {kh, 0, 0, 0, 0, 0}; }

class TrialVrn : public vrn_test::VrnFolder {
 protected:
  void SetUp() override {
    VrnFolder::SetUp();
    m_->TideLevelNames[0] = "L.W.L.";
    m_->TideLevels[0] = 0;
    m_->TideLevelNames[1] = "H.W.L.";
    m_->TideLevels[1] = 1.5;
  }
  std::vector<std::string> Content(const std::vector<KhBearingBlock>& blocks) {
    const auto c = vrn::TrialVrnContent(*m_, date_, time_, mound_, blocks, 10, -8);
    EXPECT_TRUE(c);
    return c ? vrn::BuildVrnLines(vrn::VrnForm::V3200, vrn::VrnWriterKind::Trial, *c)
             : std::vector<std::string>{};
  }
  void PutTrialFile(const std::string& bytes) {
    test_support::WriteBytes(dir_ / vrn::kKhBearingFile, bytes);
  }
  std::string Golden(const std::string& name) const {
    return test_support::ReadBytes(std::string(QW_TEST_DATA) + "/export/vrn/" + name);
  }

  std::array<int16_t, 3> date_{26, 12, 19};
  std::array<int16_t, 3> time_{10, 30, 5};
  vrn::MoundValues mound_ = HandMound();
};

// Hand calculation of the golden (toe (10, -8)). Step 1, x = 9: P2 (19, -8); the centre of the
// circle through (19, -8), (8.75, -11), (-1.5, -11) is (3.625, 25.52): to 2 m (4, 24), window
// x 0..8, y 20..28. Step 2, x = 7: P2 (17, -8), M (7.75, -11), cx = (7.75 - 1.5) / 2 = 3.125,
// 6 cy + 57 = 13.875² - 4.625² gives cy = 19.02: to 2 m (4, 18), window x 0..8, y 14..22.
// Both windows: x 0..8, y 14..28. Step 3 is invalid. The section is step 2's: X5 = 0 - 1.5 × 17
// = -25.5, up -26; less than 50 m from P4 (-1.5), so -51.5, up to 10 m -60; R = √(17² + 22²)
// = 27.80, Y6 = 14 - 41.70 = -27.70, down -27, less than 50 m below P5 (-11), so -61, up -70;
// X9 = 28 + 50, up to 10 m 80. Blocks with their extents: rubble x 28 / -1.5, y -8 / -11;
// bearing layer x 80 / -60, y -11 / -70; the sea block (case 4) x 10 / 8.5, y -7 / -8, γ 22.6.
// .SDD: heading of L.W.L. at 0.000 without surcharge, and the two valid steps.
TEST_F(TrialVrn, OneBlockAsGoldenFiles) {
  PutTrialFile(test_support::ReadBytes(std::string(QW_TEST_DATA) + "/export/vrn/kh_one_block.DAT"));
  ASSERT_EQ(vrn::WriteTrialVrn(*m_, date_, time_, mound_), VrnExportEnd::Done);
  EXPECT_EQ(test_support::ReadBytes(m_->ExportBase + ".VRN"), Golden("trial_3200.VRN"));
  EXPECT_EQ(test_support::ReadBytes(m_->ExportBase + ".SDD"), Golden("trial_one_block.SDD"));
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(TrialVrn, TwoBlocksTakeTheLastValidStepAndBothWindows) {
  const auto lines = Content({Block(0, 0, {Valid(0.1, 290, 230, 7, 12)}),
                              Block(1, 1, {Valid(0.1, 300, 250, 9, 12), Invalid(0.15)})});
  EXPECT_EQ(After(lines, "上載荷重 Xmax(m) x 3"), "19,0,0");
  EXPECT_EQ(After(lines, "上載荷重 荷重１(t/m2) x 3"), "250,0,0");
  EXPECT_EQ(After(lines, "水平外力,外力H(t/m) x 3"), "0,0,300");
  EXPECT_EQ(After(lines, "円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ", 2), "0,8,2");
  EXPECT_EQ(After(lines, "円弧中心 Yパラメータ(m) :同上", 2), "14,28,2");
  EXPECT_EQ(After(lines, "通過点スイッチ　指定しない(0)する(1)", 2), "1,19,-8");
  EXPECT_EQ(Group(lines, "点番号、Ｘ座標、Ｙ座標")[2], "2,19,-8");
}

// ns = 1.65 puts P4 at 6.5 - 4 × 1.65 = -0.1; x = 26.5 puts P2 at 36.5. The centre x
// (36.5 + 3 × -0.1) / 4 = 9.05, to 2 m 10, reaches past the toe (10 + 4 > 10): the window
// becomes x 2..10 (10 up to 2 m, less 8). X5 = 2 - 1.5 × 34.5 = -49.75, up -50, which is 49.9 m
// from P4: X5 = -50.1, up to 10 m -60 (without the 50 m rule it would stay -50).
TEST_F(TrialVrn, WindowMovedSeawardAndThe50mRule) {
  mound_[1] = 1.65;
  const auto lines = Content({Block(0, 0, {Valid(0.1, 300, 250, 26.5, 30)})});
  EXPECT_EQ(After(lines, "円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ", 2), "2,10,2");
  EXPECT_EQ(Group(lines, "点番号、Ｘ座標、Ｙ座標")[5], "5,-60,-11");
}

TEST_F(TrialVrn, SectionVariants) {
  const std::vector<KhBearingBlock> one = {Block(0, 0, {Valid(0.1, 300, 250, 9, 12)})};
  {
    SCOPED_TRACE("ns = 0: P5 at Ts, the sea bed from P3");
    mound_ = HandMound();
    mound_[1] = 0;
    const auto lines = Content(one);
    EXPECT_EQ(Group(lines, "点番号、Ｘ座標、Ｙ座標")[5].substr(
                  Group(lines, "点番号、Ｘ座標、Ｙ座標")[5].rfind(',')),
              ",-7");
    EXPECT_EQ(Group(lines, "線分の種類、始点点番号、終点点番号")[4], "1,3,5,1");
  }
  {
    SCOPED_TRACE("BbL = 0 and Zb = Tl: w = 1");
    mound_ = HandMound();
    mound_[4] = -7;
    const auto lines = Content(one);
    const auto points = Group(lines, "点番号、Ｘ座標、Ｙ座標");
    for (int k = 11; k <= 14; ++k) EXPECT_EQ(points[k].substr(0, 3), "-1,") << k;
    const auto seg = Group(lines, "線分の種類、始点点番号、終点点番号");
    EXPECT_EQ(seg[9], "1,1,7,1");
    EXPECT_EQ(seg[10].substr(0, 5), "1,0,1");  // the sea side: Zb at Ts with a block, case 7
  }
  {
    SCOPED_TRACE("γB of 0.0001: outlines without records");
    mound_ = HandMound();
    mound_[23] = 0.0001;
    const auto lines = Content(one);
    EXPECT_TRUE(vrn_test::Has(Group(lines, "線分の種類、始点点番号、終点点番号"), "1,16,3,1"));
    const auto blocks = Group(lines, "地形構成ブロック");
    EXPECT_EQ(blocks.size(), 40u);  // two records of 20 lines
  }
  {
    SCOPED_TRACE("a step of x = 0.0001 is valid");
    mound_ = HandMound();
    const auto lines = Content({Block(0, 0, {Valid(0.1, 300, 250, 0.0001, 12)})});
    EXPECT_EQ(After(lines, "上載荷重 Xmax(m) x 3"), "10.0001,0,0");
  }
}

TEST_F(TrialVrn, FactorLinesOfTheEarthquakeSituation) {
  m_->PsfH19.PsfH19Rows4[1][1] = 1.05;  // w'
  m_->PsfH19.PsfH19Rows4[2][1] = 0.8;   // tanφ'
  m_->PsfH19.PsfH19Rows4[3][1] = 0.9;   // c'
  m_->PsfH19.PsfH19Rows4[4][1] = 1.1;   // a
  m_->PsfH19.PsfH19Rows4[0][1] = 1.3;   // q: not written
  std::vector<std::string> want(32, "1.000000");
  for (int k : {12, 13, 14, 15, 18}) want[k] = "1.05";
  want[7] = "0.8", want[8] = "0.9", want[17] = "0.9", want[9] = "1.1";
  for (const int16_t method : {1, 2}) {
    m_->PartialFactorMethod = method;
    const auto lines = Content({Block(0, 0, {Valid(0.1, 300, 250, 9, 12)})});
    const auto f = Group(lines, "部分安全係数");
    ASSERT_EQ(f.size(), 33u);
    EXPECT_EQ(f[0], "1");
    EXPECT_EQ(std::vector<std::string>(f.begin() + 1, f.end()), want);
    EXPECT_EQ(After(lines, "小数点以下桁数"), "3,3,3,2,3,3,3,3");
    EXPECT_EQ(After(lines, "許容安全率(耐力作用比)"), "1.000000,0.100000");
  }
}

TEST_F(TrialVrn, SddLines) {
  m_->TideLevels[1] = -0.25;
  // The example line: kh 0.15, X0 12.5, x 7.8, q 150, H 80, Zb -5; then a field wider than 10.
  const auto lines = vrn::TrialSddLines(
      *m_, -5, 12.5,
      {Block(1, 1,
             {Valid(0.15, 80, 150, 7.8, 20), Invalid(0.2), Valid(0.2, 80, 12345678.9, 7.8, 20)}),
       Block(0, 0, {Invalid(0.15)})});
  EXPECT_EQ(
      lines,
      (std::vector<std::string>{
          "H.W.L. -0.250m 壁体上の上載荷重を考慮した場合",
          "0.150,    12.500,    20.300,   150.000,    -5.000,    80.000,    20.300,    -5.000",
          "0.200,    12.500,    20.300,12345678.900,    -5.000,    80.000,    20.300,    -5.000",
          "L.W.L. 0.000m 壁体上の上載荷重を考慮しない場合"}));
}

TEST_F(TrialVrn, SddNameOf255BytesWrittenAnd256Refused) {
  PutTrialFile(test_support::ReadBytes(std::string(QW_TEST_DATA) + "/export/vrn/kh_one_block.DAT"));
  const std::string folder = dir_.string() + "/";
  for (const int length : {255, 256}) {
    SCOPED_TRACE(length);
    boxes_.Reset();
    m_->ExportBase = folder + std::string(length - 4 - folder.size(), 'x');
    if (length == 256) boxes_.Expect(Answer::OK);
    // The .VRN stays and the export counts as done, so the caller's closing message follows.
    EXPECT_EQ(vrn::WriteTrialVrn(*m_, date_, time_, mound_), VrnExportEnd::Done);
    EXPECT_TRUE(fs::exists(m_->ExportBase + ".VRN"));
    EXPECT_EQ(fs::exists(m_->ExportBase + ".SDD"), length == 255);
    EXPECT_EQ(boxes_.Shown().size(), length == 255 ? 0u : 1u);
    if (length == 256) {
      EXPECT_EQ(boxes_.Shown()[0].text, vrn::VrnNameTooLongMessage());
    }
  }
}

TEST_F(TrialVrn, DamagedTrialFileNamesItsLine) {
  struct Row {
    const char* name;
    std::string bytes;
    int line;
  };
  const Row rows[] = {
      {"tide level 4", "4,0,1\r\n0.100,1,1,1,1,1\r\n", 1},
      {"surcharge case 2", "0,2,0\r\n", 1},
      {"step count past the trial limit", "0,0,16001\r\n", 1},
      {"fewer steps than the count", "0,0,2\r\n0.100,1,1,1,1,1\r\n", 3},
      {"an item that is no number", "0,0,1\r\n0.100,1,abc,1,1,1\r\n", 2},
      {"a flag other than 0 or 1", "0,0,1\r\n0.100,2,1,1,1,1\r\n", 2},
      {"a header of two items", "0,0,1\r\n0.100,1,1,1,1,1\r\n1,0\r\n", 3},
      {"bytes that are no CP932 text", "0,0,1\r\n0.100,1,\xff\xff,1,1,1\r\n", 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PutTrialFile(r.bytes);
    std::vector<KhBearingBlock> blocks = {Block(3, 1, {})};
    const vrn::KhBearingRead read = vrn::ReadKhBearingFile(dir_, blocks);
    EXPECT_EQ(read.status, vrn::KhBearingStatus::Damaged);
    EXPECT_EQ(read.line, r.line);
    EXPECT_EQ(blocks.size(), 1u);  // untouched
    boxes_.Reset();
    boxes_.Expect(Answer::OK);
    EXPECT_EQ(vrn::WriteTrialVrn(*m_, date_, time_, mound_), VrnExportEnd::Stopped);
    EXPECT_EQ(Texts(),
              std::vector<std::string>{
                  "震度トライアルの結果ファイル VXMKHBSP.DAT の " + std::to_string(r.line) +
                  " 行目が正しくありません。\r\n震度トライアルデータは作成しません。"});
    EXPECT_FALSE(fs::exists(m_->ExportBase + ".VRN"));
    EXPECT_FALSE(fs::exists(m_->ExportBase + ".SDD"));
  }
  // The limit itself is read.
  std::string at_limit = "0,0,16000\r\n";
  for (int k = 0; k < 16000; ++k) at_limit += "0.100,0,0.000,0.000,0.000,0.000\r\n";
  PutTrialFile(at_limit);
  std::vector<KhBearingBlock> blocks;
  EXPECT_EQ(vrn::ReadKhBearingFile(dir_, blocks).status, vrn::KhBearingStatus::Ok);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].steps.size(), 16000u);
}

TEST_F(TrialVrn, NothingWrittenWithoutTheFileAValidStepOrACheckPoint) {
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::WriteTrialVrn(*m_, date_, time_, mound_), VrnExportEnd::Stopped);
  PutTrialFile("0,0,2\r\n0.100,0,0.000,0.000,0.000,0.000\r\n0.150,0,0.000,0.000,0.000,0.000\r\n");
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::WriteTrialVrn(*m_, date_, time_, mound_), VrnExportEnd::Stopped);
  m_->CheckPointCount = 0;
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::WriteTrialVrn(*m_, date_, time_, mound_), VrnExportEnd::Stopped);
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "震度トライアルの結果ファイル VXMKHBSP.DAT がありません。\r\n"
                         "震度トライアルデータは作成しません。",
                         "震度トライアルに有効な結果がないため、VRNデータを作成しません。",
                         "検討点が設定されていないため、VRNデータを作成できません。"}));
  EXPECT_FALSE(fs::exists(m_->ExportBase + ".VRN"));
  EXPECT_FALSE(fs::exists(m_->ExportBase + ".SDD"));
}

TEST_F(TrialVrn, TheBelmoss2007ButtonWritesTheTrialOnlyAfterItsBishopFilesAreDone) {
  PutTrialFile(test_support::ReadBytes(std::string(QW_TEST_DATA) + "/export/vrn/kh_one_block.DAT"));
  std::array<std::string, 16> names;
  names[1] = "L.W.L. 地震時";
  const std::vector<vrn::BishopVrnRow> rows = {{1, 0, 12, 300, 250, 9, 0, 1.0}};
  m_->SeismicTrialRange.Switch = 1;
  // Ws = 0 answered No: neither the Bishop files nor the trial's.
  mound_[0] = 0;
  boxes_.Expect(Answer::No);
  EXPECT_EQ(vrn::RunBelmossButton(0, *m_, date_, time_, rows, names, mound_),
            VrnExportEnd::Stopped);
  EXPECT_FALSE(fs::exists(m_->ExportBase + ".VRN"));
  EXPECT_EQ(boxes_.Shown().size(), 1u);
  // The Belmoss６ button never writes the trial.
  mound_ = HandMound();
  boxes_.Reset();
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::RunBelmossButton(1, *m_, date_, time_, rows, names, mound_), VrnExportEnd::Done);
  EXPECT_FALSE(fs::exists(m_->ExportBase + ".VRN"));
  // Belmoss2007: the Bishop files, their message, the trial files and its message.
  boxes_.Reset();
  boxes_.Expect(Answer::OK);
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::RunBelmossButton(0, *m_, date_, time_, rows, names, mound_), VrnExportEnd::Done);
  ASSERT_EQ(boxes_.Shown().size(), 2u);
  EXPECT_EQ(boxes_.Shown()[1].text, "震度トライアルデータ作成終了");
  EXPECT_EQ(test_support::ReadBytes(m_->ExportBase + ".VRN"), Golden("trial_3200.VRN"));
  EXPECT_TRUE(fs::exists(m_->ExportBase + ".SDD"));
  // Without the trial switch: the Bishop files alone.
  fs::remove(m_->ExportBase + ".VRN");
  m_->SeismicTrialRange.Switch = 0;
  boxes_.Reset();
  boxes_.Expect(Answer::OK);
  EXPECT_EQ(vrn::RunBelmossButton(0, *m_, date_, time_, rows, names, mound_), VrnExportEnd::Done);
  EXPECT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_FALSE(fs::exists(m_->ExportBase + ".VRN"));
}

}  // namespace
