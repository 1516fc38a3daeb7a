// The straight-line sliding dialog's files and plain rules: the load rows from the
// eccentric-load table, the .SBL inputs, VXMSBL.DAT, the defaults, the grid and the frame.
#include "checks_sliding/sliding_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using sliding::SlidingInputs;
using sliding::SlidingInputsStatus;
using sliding::SlidingLoadStatus;
using sliding::SlidingRecords;

// The tests write small files into a scratch folder, pass them to the sliding readers and writers,
// and compare the parsed records, the status and message, or the raw bytes. Text literals are
// UTF-8 here and are converted to CP932 on the way to disk, so headers and names reach the readers
// in that encoding. One group covers the load table, one the 32-line inputs with their fallbacks,
// and the last the results file, the grid texts and the frame. The results and grid tests start
// from the same two-row records, in which only the method changes what counts as the result.
void Write(const fs::path& p, const std::string& utf8) {
  test_support::WriteBytes(p, plat::ToCp932(utf8).value());
}

// The engine's form: unquoted header, "%4d," integers and the quoted name, rows of
// "%d,%d,%d," and 20 values.
const char* const kEngineTable =
    "ptno,tpj,jcalsw,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'\r\n"
    "   2,   0,  26,  12,  19,   9,   5,   7,\"岸壁.TJ3\"\r\n"
    "0,0,1,1000.000,300.000,10.000,8.000,4.000,1.000,150.000,50.000,1.000,0.000,0.000,0.000,"
    "45.000,0.3000,25.000,300.000,8.000,0,0.000,0.000\r\n"
    "5,0,2,900.500,280.250,10.000,7.500,3.750,1.250,140.000,40.000,1.000,0.000,0.000,0.000,"
    "45.000,0.3112,24.000,280.250,7.500,0,0.000,0.000\r\n"
    "5,1,2,1100.000,280.250,10.000,9.000,4.500,0.500,120.000,100.000,1.000,0.000,0.000,0.000,"
    "45.000,0.2548,22.000,280.250,9.000,1,0.000,0.000\r\n";

// The eccentric dialogs' rewrite: quoted header names, general number form.
const char* const kRewrittenTable =
    "\"PtNo\",\"TpJ\",\"JcalSw\",\"V\",\"H\",\"B\",\"b'\",\"x\",\"e\",\"p1\",\"p2\",\"許容F\","
    "\"結果F-Bishop\",\"N\",\"結果F漁港\",\"φ\",\"i\",\"q\",\"H\",\"2b'\"\r\n"
    "1,0,26,12,19,9,5,7,\"岸壁.TJ3\"\r\n"
    "3,0,1,123.456,45.6,8,2.5,3.1234,0.876,20.1,10.2,1.2,1.25,0,0,45,0.369,24.691,45.6,5,0,0,0\r\n";

TEST(SlidingLoads, EngineFormAndRewrite) {
  test_support::ScratchFolder folder("sliding_loads");
  Write(folder / "VXMHSK.DAT", kEngineTable);
  SlidingRecords r;
  auto result = sliding::ReadSlidingLoads(folder.path(), r.header, r.rows, r.count);
  ASSERT_EQ(result.status, SlidingLoadStatus::Read) << result.message;
  EXPECT_EQ(r.header.Method, 2);
  EXPECT_EQ(r.header.Date, (std::array<int16_t, 3>{26, 12, 19}));
  EXPECT_EQ(r.header.Time, (std::array<int16_t, 3>{9, 5, 7}));
  EXPECT_EQ(r.header.FileName, "岸壁.TJ3");
  ASSERT_EQ(r.count, 3);
  EXPECT_EQ(r.rows[0].CaseNo, 0);
  // RowCount is not a column of the table: it is the number of rows sharing the case number. Case
  // 0 stands once and gives 1; case 5 stands twice, without and with surcharge, and gives 2.
  EXPECT_EQ(r.rows[0].RowCount, 1);
  EXPECT_DOUBLE_EQ(r.rows[0].V, 1000.0);
  EXPECT_DOUBLE_EQ(r.rows[0].H, 300.0);
  EXPECT_DOUBLE_EQ(r.rows[0].B, 10.0);
  EXPECT_DOUBLE_EQ(r.rows[0].BPrime, 8.0);
  EXPECT_EQ(r.rows[2].CaseNo, 5);
  EXPECT_EQ(r.rows[2].Surcharge, 1);
  EXPECT_EQ(r.rows[2].RowCount, 2);
  EXPECT_DOUBLE_EQ(r.rows[1].V, 900.5);
  EXPECT_DOUBLE_EQ(r.rows[1].BPrime, 7.5);

  // The same records are read into again, so the count has to fall from 3 to 1 and the method from
  // 2 to 1; nothing of the longer table may still be counted.
  Write(folder / "VXMHSK.DAT", kRewrittenTable);
  result = sliding::ReadSlidingLoads(folder.path(), r.header, r.rows, r.count);
  ASSERT_EQ(result.status, SlidingLoadStatus::Read) << result.message;
  EXPECT_EQ(r.header.Method, 1);
  ASSERT_EQ(r.count, 1);
  EXPECT_EQ(r.rows[0].CaseNo, 3);
  EXPECT_DOUBLE_EQ(r.rows[0].V, 123.456);
  EXPECT_DOUBLE_EQ(r.rows[0].BPrime, 2.5);
}

TEST(SlidingLoads, MissingAndDamaged) {
  test_support::ScratchFolder folder("sliding_loads");
  SlidingRecords r;
  // A stale count goes in on purpose: a missing table must set it to 0, unlike a damaged one,
  // which leaves it alone.
  r.count = 5;
  auto result = sliding::ReadSlidingLoads(folder.path(), r.header, r.rows, r.count);
  EXPECT_EQ(result.status, SlidingLoadStatus::Missing);
  EXPECT_EQ(result.message, "計算結果ファイル[VXMHSK.DAT]が開けません");
  EXPECT_EQ(r.count, 0);

  const struct {
    const char* name;
    std::string text;
    const char* message;
  } damaged[] = {
      {"short row", std::string(kRewrittenTable) + "3,1,1,1,2,3\r\n",
       "VXMHSK.DAT の 4 行目が読めません。"},
      {"case 16",
       "h\r\n0,0,26,12,19,9,5,7,\"a\"\r\n16,0,1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,0,0,"
       "0\r\n",
       "VXMHSK.DAT の 3 行目が読めません。"},
      {"method 3", "h\r\n3,0,26,12,19,9,5,7,\"a\"\r\n", "VXMHSK.DAT の 2 行目が読めません。"},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.name);
    Write(folder / "VXMHSK.DAT", d.text);
    // Any value other than 0 would do: it shows that a damaged table neither clears the count nor
    // leaves a partial one behind.
    r.count = 7;
    result = sliding::ReadSlidingLoads(folder.path(), r.header, r.rows, r.count);
    EXPECT_EQ(result.status, SlidingLoadStatus::Damaged);
    EXPECT_EQ(result.message, d.message);
    EXPECT_EQ(r.count, 7);
  }
}

TEST(SlidingInputsFile, Defaults) {
  // The one argument lands in three boxes, 0, 1 and 9; the other boxes do not depend on it.
  const SlidingInputs d = sliding::SlidingDefaults(-12.5);
  const std::array<double, 31> expected = {
      -12.5, -12.5, 0, 0,    1.5,  40,  20,  10, 0.1, -12.5, 0, 0, 1.5, 1.2, 1.0, 0,
      0,     0,     0, 22.6, 12.5, 1.2, 1.2, 1,  1,   1,     1, 1, 1,   1,   1};
  EXPECT_EQ(sliding::BoxValues(d), expected);
  EXPECT_EQ(d.StartPoint, 0);
}

// 32 lines in box order 0-14, the start option, boxes 15-30.
TEST(SlidingInputsFile, WritesThirtyTwoLinesGolden) {
  test_support::ScratchFolder folder("sliding_sbl");
  SlidingInputs in = sliding::SlidingDefaults(-10);
  // These values differ from the defaults and lie in both the early and the late part of the file,
  // so a line written out of order shows up in the bytes.
  in.SeaBottom = -13.25, in.SeaShoulder = 2, in.StartPoint = 1, in.SeaBlockB = 2.5;
  in.GammaR[3] = 0.9, in.GammaS[1] = 1.05;
  ASSERT_TRUE(sliding::WriteSlidingInputs(folder / "data.SBL", in));
  EXPECT_EQ(test_support::ReadBytes(folder / "data.SBL"),
            test_support::ReadBytes(fs::path(QW_TEST_DATA) / "checks" / "sliding" / "inputs.SBL"));
  SlidingInputs back;
  ASSERT_EQ(sliding::ReadSlidingInputs(folder / "data.SBL", back), SlidingInputsStatus::Read);
  EXPECT_EQ(sliding::BoxValues(back), sliding::BoxValues(in));
  // The start option needs its own check because BoxValues carries only the 31 boxes, not the
  // option between them.
  EXPECT_EQ(back.StartPoint, 1);
}

// Each line holds its own number, so a box that took the wrong line shows which one it took. A
// range with from above to gives an empty string.
std::string Lines(int from, int to) {
  std::string s;
  for (int k = from; k <= to; ++k) s += std::to_string(k) + "\r\n";
  return s;
}

// Older files end after value 16, 22, 23 or 24; the rest take the fallbacks.
TEST(SlidingInputsFile, ShortFilesTakeTheFallbacks) {
  test_support::ScratchFolder folder("sliding_sbl");
  struct Case {
    int values;
    std::array<double, 16> tail;  // boxes 15-30 expected
  };
  const Case cases[] = {
      {16, {0, 0, 0, 0, 22.6, 12.5, 1.2, 1.2, 1, 1, 1, 1, 1, 1, 1, 1}},
      {22, {17, 18, 19, 20, 21, 22, 1.2, 1.2, 1, 1, 1, 1, 1, 1, 1, 1}},
      {23, {17, 18, 19, 20, 21, 22, 23, 1.2, 1, 1, 1, 1, 1, 1, 1, 1}},
      {24, {17, 18, 19, 20, 21, 22, 23, 24, 1, 1, 1, 1, 1, 1, 1, 1}},
      {27, {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 1, 1, 1, 1, 1}},
      {33, {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    // Value k is k itself; value 16 (the start option) is 16: not 0, so the b' start.
    Write(folder / "a.SBL", Lines(1, c.values));
    SlidingInputs in;
    ASSERT_EQ(sliding::ReadSlidingInputs(folder / "a.SBL", in), SlidingInputsStatus::Read);
    const auto boxes = sliding::BoxValues(in);
    for (int k = 0; k < 15; ++k) EXPECT_EQ(boxes[k], k + 1);
    for (int k = 15; k < 31; ++k) EXPECT_EQ(boxes[k], c.tail[k - 15]) << "box " << k;
    EXPECT_EQ(in.StartPoint, 1);
  }
  // Sixteen lines are the shortest readable file. Here the option is 0 and stays 0, whereas 16 was
  // read as 1 above, so the field holds a flag and not the number in the file.
  Write(folder / "a.SBL", Lines(1, 15) + "0\r\n");
  SlidingInputs in;
  ASSERT_EQ(sliding::ReadSlidingInputs(folder / "a.SBL", in), SlidingInputsStatus::Read);
  EXPECT_EQ(in.StartPoint, 0);
}

TEST(SlidingInputsFile, DamagedOrMissingLeavesTheInputs) {
  test_support::ScratchFolder folder("sliding_sbl");
  const SlidingInputs before = sliding::SlidingDefaults(-3);
  const struct {
    const char* name;
    std::string text;
  } damaged[] = {
      {"ends at 15", Lines(1, 15)},
      {"empty", ""},
      {"a word", Lines(1, 4) + "abc\r\n" + Lines(6, 32)},
      {"a word after 16", Lines(1, 20) + "x\r\n"},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.name);
    Write(folder / "a.SBL", d.text);
    // A fresh copy for each text, so that values read before the bad line would show if they had
    // been stored: "a word" has four good lines before it.
    SlidingInputs in = before;
    EXPECT_EQ(sliding::ReadSlidingInputs(folder / "a.SBL", in), SlidingInputsStatus::Damaged);
    EXPECT_EQ(sliding::BoxValues(in), sliding::BoxValues(before));
  }
  SlidingInputs in = before;
  EXPECT_EQ(sliding::ReadSlidingInputs(folder / "none.SBL", in), SlidingInputsStatus::Missing);
  EXPECT_EQ(sliding::SlidingInputsDamagedMessage("data.SBL"),
            "data.SBL が読めません。初期値を表示します。");
}

// Results for all three methods are filled in, so a test picks one through the method alone. Row 0
// passes under each. Row 1 fails under method 0 (0.95 < 1.0) and method 2 (1.001 > 1), while its 0
// under method 1 stands for no ratio.
SlidingRecords TwoRows(int method) {
  SlidingRecords r;
  r.header.Method = static_cast<int16_t>(method);
  r.count = 2;
  r.rows[0].CaseNo = 0;
  r.rows[1].CaseNo = 5, r.rows[1].Surcharge = 1;
  r.results[0].F = 1.835, r.results[0].Fa = 1.2;
  r.results[1].F = 0.95, r.results[1].Fa = 1.0;
  r.results[0].RatioH19 = 1.668, r.results[1].RatioH19 = 0;
  r.results[0].RatioH30 = 0.8, r.results[1].RatioH30 = 1.001;
  return r;
}

// Two lines per row: case and surcharge, then value and allowable.
TEST(SlidingResultsFile, TwoLinesPerRow) {
  test_support::ScratchFolder folder("sliding_sbl");
  // Method 0 writes F with its own Fa; methods 1 and 2 write their ratio against a fixed 1.
  // Numbers take the short form, so 1.0 is written as 1.
  const struct {
    int method;
    const char* bytes;
  } cases[] = {
      {0, "0,0\r\n1.835,1.2\r\n5,1\r\n0.95,1\r\n"},
      {1, "0,0\r\n1.668,1\r\n5,1\r\n0,1\r\n"},
      {2, "0,0\r\n0.8,1\r\n5,1\r\n1.001,1\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    ASSERT_TRUE(sliding::WriteSlidingResults(folder / "VXMSBL.DAT", TwoRows(c.method)));
    EXPECT_EQ(test_support::ReadBytes(folder / "VXMSBL.DAT"), c.bytes);
  }
  // No rows still means a successful write, and the empty file replaces the one left by the loop.
  // A folder that does not exist is not created: the write returns false.
  SlidingRecords none;
  ASSERT_TRUE(sliding::WriteSlidingResults(folder / "VXMSBL.DAT", none));
  EXPECT_EQ(test_support::ReadBytes(folder / "VXMSBL.DAT"), "");
  EXPECT_FALSE(sliding::WriteSlidingResults(folder / "no folder" / "VXMSBL.DAT", none));
}

TEST(SlidingGrid, RowsHeaderAndFrame) {
  SlidingRecords r = TwoRows(0);
  // Labels are indexed by case number, not by row: the second row has case 5 and so takes
  // labels[5].
  r.labels[0] = "L.W.L. 常時";
  r.labels[5] = "H.W.L. 地震時";
  r.rows[0].V = 1000, r.rows[0].H = 300, r.rows[0].B = 10, r.rows[0].BPrime = 8;
  r.results[0].SumW = 1180, r.results[0].SumH = 300, r.results[0].AlphaDeg = 10.305;
  // Sums of 0 and -1 must both come out as empty cells, although a zero load in the same row is
  // printed as 0.000.
  r.results[1].SumW = 0, r.results[1].SumH = -1;
  const auto rows = sliding::SlidingGridRows(r);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(
      rows[0].text,
      "L.W.L. 常時\t上載なし\t1000.000\t300.000\t10.000\t8.000\t1180.000\t300.000\t10.305\t1.835");
  EXPECT_EQ(rows[0].value_colour, sliding::kSatisfied);
  EXPECT_EQ(rows[1].text, "H.W.L. 地震時\t上載あり\t0.000\t0.000\t0.000\t0.000\t\t\t\t0.950");
  EXPECT_EQ(rows[1].value_colour, sliding::kFailed);
  r.header.Method = 1;  // ratio 0: empty and uncoloured
  // The text from the last tab onward is the result cell; a lone tab means that cell is empty.
  EXPECT_EQ(
      sliding::SlidingGridRows(r)[1].text.substr(sliding::SlidingGridRows(r)[1].text.rfind('\t')),
      "\t");
  EXPECT_EQ(sliding::SlidingGridRows(r)[1].value_colour, sliding::kPlain);
  // The sense turns round for method 2: the ratio must not exceed 1, so 0.8 is satisfied and 1.001
  // fails.
  r.header.Method = 2;
  EXPECT_EQ(sliding::SlidingGridRows(r)[0].value_colour, sliding::kSatisfied);
  EXPECT_EQ(sliding::SlidingGridRows(r)[1].value_colour, sliding::kFailed);

  // Column 9 is the result column. The second argument names it under method 2 only; "x" has no
  // effect for methods 0 and 1.
  EXPECT_EQ(sliding::SlidingGridHeader(0, "x")[9], "Ｆ");
  EXPECT_EQ(sliding::SlidingGridHeader(1, "x")[9], "耐力作用比");
  EXPECT_EQ(sliding::SlidingGridHeader(2, "作用耐力比(R)")[9], "作用耐力比(R)");
  EXPECT_EQ(sliding::SlidingGridHeader(0, "")[2], "Ｖ");
  EXPECT_EQ(sliding::SlidingGridHeader(0, "")[5], "b'");

  const auto f0 = sliding::FrameLayout(0), f1 = sliding::FrameLayout(1),
             f2 = sliding::FrameLayout(2);
  EXPECT_EQ(f0.caption, "許容安全率");
  EXPECT_EQ(f0.width, 1875);
  EXPECT_EQ(f0.columns, (std::array<std::string, 3>{"Fa", "", ""}));
  EXPECT_FALSE(f0.h30_boxes);
  EXPECT_EQ(f1.caption, "部分係数(H19)");
  EXPECT_EQ(f1.columns[0], "γR");
  EXPECT_EQ(f2.caption, "部分係数(H30)");
  EXPECT_EQ(f2.width, 3435);
  EXPECT_EQ(f2.columns, (std::array<std::string, 3>{"m", "γR", "γS"}));
  EXPECT_TRUE(f2.h30_boxes);
}

TEST(SlidingGrid, MoundCheck) {
  std::array<double, 31> b = sliding::BoxValues(sliding::SlidingDefaults(-10));
  // The defaults leave both bottoms at 0, above the tops at -10, so each must be lowered before
  // the check can pass.
  b[2] = -13, b[10] = -13;
  EXPECT_TRUE(sliding::MoundLayersThick(b));
  b[2] = -9.99995;  // land side 0.00005 thick
  EXPECT_FALSE(sliding::MoundLayersThick(b));
  // Box 2 is put back first, so that the second layer alone decides: with top and bottom both at
  // -13 its thickness is 0, which is refused.
  b[2] = -13, b[9] = -13;
  EXPECT_FALSE(sliding::MoundLayersThick(b));
}

}  // namespace
