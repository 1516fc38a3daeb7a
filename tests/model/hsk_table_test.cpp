// VXMHSK.DAT: the engine's form and the rewrite read alike, the rewrite's bytes, and the
// damage that must leave the file and the caller's table untouched.
#include "model/hsk_table.h"

#include "model_test_support.h"

namespace {

using model::HskReadStatus;
using model::HskRow;
using model::HskTable;
using model_test::ModelFolder;
namespace fs = std::filesystem;

// Typed in the engine's formats: the unquoted header, "%4d," heads and the quoted title,
// "%d,%d,%d," row prefixes, "%1.3f" values with x in "%1.4f" and the flag in "%d".
const std::vector<std::string> kEngineLines = {
    "ptno,tpj,jcalsw,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'",
    "   0,   0,  26,  12,  19,  10,  30,  15,\"例題岸壁\"",
    "3,0,2,123.456,45.600,8.000,2.500,3.1234,0.876,20.100,10.200,1.200,0.000,0.000,0.000,45.000,"
    "0.369,24.691,45.600,5.000,0,0.000,0.000",
    "3,1,2,150.000,45.600,8.000,-0.500,-0.2500,4.250,0.000,37.500,1.200,0.000,0.000,0.000,45.000,"
    "0.304,30.000,45.600,2.000,1,0.000,0.000",
};

HskRow FirstRow() {
  HskRow r;
  r.CaseNo = 3;
  r.Surcharge = 0;
  r.CaseRows = 2;
  r.V = 123.456;
  r.H = 45.6;
  r.B = 8;
  r.BPrime = 2.5;
  r.X = 3.1234;
  r.E = 0.876;
  r.P1 = 20.1;
  r.P2 = 10.2;
  r.AllowableF = 1.2;
  r.Phi = 45;
  r.I = 0.369;
  r.Q = 24.691;
  r.HDesign = 45.6;
  r.TwoBPrime = 5;
  return r;
}

// The row line with item 13 (the Bishop F) replaced.
std::string BishopF(const std::string& row, const std::string& f) {
  std::size_t at = 0;
  for (int k = 0; k < 12; ++k) at = row.find(',', at) + 1;  // the 12 items before it
  return row.substr(0, at) + f + row.substr(row.find(',', at));
}

class HskTableTest : public ModelFolder {
 protected:
  fs::path File() const { return dir_ / model::kHskTableFile; }
};

TEST_F(HskTableTest, ReadsTheEnginesFormItemByItem) {
  WriteLines(File(), kEngineLines);
  HskTable t;
  ASSERT_EQ(model::ReadHskTable(File(), t).Status, HskReadStatus::Ok);
  EXPECT_EQ(t.Head.Method, 0);
  EXPECT_EQ(t.Head.Second, 0);
  EXPECT_EQ(t.Head.Date, (std::array<int16_t, 3>{26, 12, 19}));
  EXPECT_EQ(t.Head.Time, (std::array<int16_t, 3>{10, 30, 15}));
  EXPECT_EQ(t.Head.DataName, "例題岸壁");
  ASSERT_EQ(t.Rows.size(), 2u);
  EXPECT_EQ(t.Rows[0], FirstRow());
  EXPECT_EQ(t.Rows[1].Surcharge, 1);
  EXPECT_DOUBLE_EQ(t.Rows[1].BPrime, -0.5);
  EXPECT_DOUBLE_EQ(t.Rows[1].X, -0.25);
  EXPECT_EQ(t.Rows[1].Reversed, 1);
}

TEST_F(HskTableTest, ABishopFUpToItsFieldIsRead) {
  WriteLines(File(), {kEngineLines[0], kEngineLines[1], BishopF(kEngineLines[2], "99.999")});
  HskTable t;
  ASSERT_EQ(model::ReadHskTable(File(), t).Status, HskReadStatus::Ok);
  EXPECT_EQ(t.Rows[0].BishopF, 99.999);
  EXPECT_EQ(t.Rows[0].AllowableF, 1.2);  // its neighbours as they were
  EXPECT_EQ(t.Rows[0].N, 0);
}

TEST_F(HskTableTest, RewriteIsTheStatedFormAndReadsBackAsWritten) {
  WriteLines(File(), kEngineLines);
  HskTable t;
  ASSERT_EQ(model::ReadHskTable(File(), t).Status, HskReadStatus::Ok);
  t.Rows[0].BishopF = 1.25;
  t.Rows[1].BishopF = 0.98;
  ASSERT_TRUE(model::SaveHskTable(File(), t));
  EXPECT_EQ(Bytes(File()), Bytes(fs::path(QW_TEST_DATA) / "model" / "hsk_rewrite_two_rows.DAT"));
  HskTable back;
  ASSERT_EQ(model::ReadHskTable(File(), back).Status, HskReadStatus::Ok);
  EXPECT_EQ(back, t);
}

TEST_F(HskTableTest, DamageIsReportedWithItsLineAndChangesNothing) {
  const std::string good = kEngineLines[2];
  std::string more_rows;
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int line;
  } cases[] = {
      {"empty file", {}, 1},
      {"no line 2", {kEngineLines[0]}, 2},
      {"line 2 without the name", {kEngineLines[0], "0,0,26,12,19,10,30,15"}, 2},
      // The name always stands in quotes: unquoted, it may hold what no rewrite can write.
      {"line 2 with an unquoted name",
       {kEngineLines[0], "   0,   0,  26,  12,  19,  12,  40,  12,quay\"A\"", good}, 2},
      {"line 2 with a number for the name", {kEngineLines[0], "0,0,26,12,19,10,30,15,7", good}, 2},
      {"line 2 with an empty last item", {kEngineLines[0], "0,0,26,12,19,10,30,15,", good}, 2},
      {"22 items", {kEngineLines[0], kEngineLines[1], good.substr(0, good.rfind(','))}, 3},
      {"24 items", {kEngineLines[0], kEngineLines[1], good + ",0"}, 3},
      {"not a number", {kEngineLines[0], kEngineLines[1], good, "3,1,2,abc" + good.substr(5)}, 4},
      {"quoted number", {kEngineLines[0], kEngineLines[1], "\"3\"" + good.substr(1)}, 3},
      {"case 16", {kEngineLines[0], kEngineLines[1], "16" + good.substr(1)}, 3},
      {"case -1", {kEngineLines[0], kEngineLines[1], "-1" + good.substr(1)}, 3},
      {"case 2.5", {kEngineLines[0], kEngineLines[1], "2.5" + good.substr(1)}, 3},
      {"flag 2", {kEngineLines[0], kEngineLines[1], "3,2" + good.substr(3)}, 3},
      // Item 13, the Bishop F: 0 up to its page field's 99.999.
      {"Bishop F 1e308", {kEngineLines[0], kEngineLines[1], BishopF(good, "1e308")}, 3},
      {"Bishop F 100", {kEngineLines[0], kEngineLines[1], good, BishopF(good, "100.000")}, 4},
      {"Bishop F -0.5", {kEngineLines[0], kEngineLines[1], BishopF(good, "-0.500")}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteLines(File(), c.lines);
    const std::string before = Bytes(File());
    HskTable t;
    t.Head.DataName = "kept";
    const model::HskReadResult r = model::ReadHskTable(File(), t);
    EXPECT_EQ(r.Status, HskReadStatus::Damaged);
    EXPECT_EQ(r.Line, c.line);
    EXPECT_EQ(t.Head.DataName, "kept");
    EXPECT_TRUE(t.Rows.empty());
    EXPECT_EQ(Bytes(File()), before);
  }
  EXPECT_EQ(model::HskDamagedMessage(4), "VXMHSK.DAT の 4 行目が読めません。");
}

TEST_F(HskTableTest, ThirtyTwoRowsAreTheLimit) {
  std::vector<std::string> lines = {kEngineLines[0], kEngineLines[1]};
  for (int k = 0; k < 32; ++k) lines.push_back(kEngineLines[2]);
  WriteLines(File(), lines);
  HskTable t;
  EXPECT_EQ(model::ReadHskTable(File(), t).Status, HskReadStatus::Ok);
  EXPECT_EQ(t.Rows.size(), 32u);
  lines.push_back(kEngineLines[2]);
  WriteLines(File(), lines);
  const model::HskReadResult r = model::ReadHskTable(File(), t);
  EXPECT_EQ(r.Status, HskReadStatus::Damaged);
  EXPECT_EQ(r.Line, 35);
}

TEST_F(HskTableTest, MissingFileAndUnwritableFile) {
  HskTable t;
  EXPECT_EQ(model::ReadHskTable(File(), t).Status, HskReadStatus::Missing);
  EXPECT_EQ(model::HskMissingMessage(), "--- ERROR ---計算結果ファイル[VXMHSK.DAT]が開けません!");
  std::string error;
  EXPECT_FALSE(model::SaveHskTable(dir_ / "no_folder" / "VXMHSK.DAT", t, &error));
  EXPECT_FALSE(error.empty());
  // A name the item form cannot hold (a line break) is refused, the old file kept.
  WriteLines(File(), kEngineLines);
  const std::string before = Bytes(File());
  t.Head.DataName = "a\nb";
  EXPECT_FALSE(model::SaveHskTable(File(), t));
  EXPECT_EQ(Bytes(File()), before);
  // A double quote is written as the engine writes it, full-width, and read back as the
  // user's spelling.
  t.Head.DataName = "\"A\"案";
  ASSERT_TRUE(model::SaveHskTable(File(), t));
  EXPECT_NE(Bytes(File()).find("\"\xFA\x57" "A\xFA\x57\x88\xC4\""), std::string::npos);
  HskTable back;
  ASSERT_EQ(model::ReadHskTable(File(), back).Status, HskReadStatus::Ok);
  EXPECT_EQ(back.Head.DataName, "\"A\"案");
}

}  // namespace
