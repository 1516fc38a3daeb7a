// The Bishop dialog's rules without its form: the "検討不要" rule, headers, cells, the
// clipboard, the .SBF file, case names and the rewrite's items 13-16.
#include <gtest/gtest.h>

#include "checks_eccentric/hsk_bishop.h"
#include "checks_eccentric/hsk_rows.h"
#include "model/design_model.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace checks_eccentric;

model::HskRow Row(int c, int flag, double f = 0) {
  model::HskRow r;
  r.CaseNo = static_cast<int16_t>(c);
  r.Surcharge = static_cast<int16_t>(flag);
  r.CaseRows = 2;
  r.V = 150;
  r.H = 45.6;
  r.I = 0.304;
  r.Q = 30;
  r.HDesign = 45.6;
  r.TwoBPrime = 5;
  r.BishopF = f;
  return r;
}

// |i - 0.1| >= 0.0001 and i <= 0.1 and the condition set to omit (0).
TEST(BishopRules, NoCheckByInclinationAndCondition) {
  struct Case {
    double i;
    bool omitted_when_0;
  } cases[] = {{0.1, false},      // within 0.0001 of 0.1: counts as 0.1
               {0.09995, false},  // |i - 0.1| = 0.00005
               {0.099, true},     // 0.001 below
               {0.0999, true},    // 0.0001 below in double precision
               {0.2, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(BishopNoCheck(c.i, 0), c.omitted_when_0) << c.i;
    // With condition 1 the check stays for each i in the table, even 0.099, which condition 0
    // omits.
    EXPECT_FALSE(BishopNoCheck(c.i, 1)) << c.i;
  }
}

TEST(BishopRules, HeadersCellsAndRowText) {
  // The word passed in becomes the last heading only for method 2; methods 0 and 1 have fixed
  // words of their own there.
  EXPECT_EQ(BishopGridHeaders(0, "作用耐力比"),
            (std::array<std::string, 7>{"", "上載荷重", "H", "q", "2b'", "荷重傾斜率i", "安全率 F"}));
  EXPECT_EQ(BishopGridHeaders(1, "作用耐力比"),
            (std::array<std::string, 7>{"", "上載荷重", "Hd\r\n(設計用値)", "qd\r\n(設計用値)",
                                        "2b'd\r\n(設計用値)", "荷重傾斜率i", "耐力作用比"}));
  EXPECT_EQ(BishopGridHeaders(2, "照査値")[6], "照査値");
  EXPECT_EQ(BishopGridHeaders(2, "照査値")[2], "H");
  // A leading number is taken and the text after it ignored. Text without a number gives 0, so the
  // grid's own "検討不要" and "----" read back the same as an empty cell.
  struct Cell {
    const char* text;
    double f;
  } cells[] = {{"", 0}, {"検討不要", 0}, {"----", 0}, {"1.25abc", 1.25}, {"abc", 0}, {" 1.5", 1.5}};
  for (const Cell& c : cells) EXPECT_DOUBLE_EQ(BishopCellValue(c.text), c.f) << c.text;
  // The seven fields are split by tabs in the order of the headers, with numbers to three
  // decimals.
  EXPECT_EQ(BishopGridRowText(Row(3, 1, 1.25), "H.W.L. 常時", false),
            "H.W.L. 常時\t上載あり\t45.600\t30.000\t5.000\t0.304\t1.250");
  EXPECT_EQ(BishopGridRowText(Row(3, 0), "H.W.L. 常時", true),
            "H.W.L. 常時\t上載なし\t45.600\t30.000\t5.000\t0.304\t検討不要");
  // No load formed (q and 2b' 0): no F to type, whatever the side file restored, and no H,
  // q or 2b' of the analysis; i is the resultant's.
  model::HskRow unformed = Row(1, 0, 1.5);
  unformed.Q = unformed.TwoBPrime = 0;
  EXPECT_EQ(BishopGridRowText(unformed, "L.W.L. 地震時", false),
            "L.W.L. 地震時\t上載なし\t----\t----\t----\t0.304\t----");
  // The omit flag wins over the missing load: the last cell turns from "----" into "検討不要", while
  // H, q and 2b' stay dashed.
  EXPECT_EQ(BishopGridRowText(unformed, "L.W.L. 地震時", true),
            "L.W.L. 地震時\t上載なし\t----\t----\t----\t0.304\t検討不要");
  EXPECT_EQ(ClipboardButtonCaption(1), "クリップボードへ\r\nHd，qd，2b'd をコピー");
  EXPECT_EQ(ClipboardButtonCaption(2), "クリップボードへ\r\nH，q，2b' をコピー");
}

TEST(BishopRules, ClipboardByMethod) {
  model::HskTable t;
  // Both rows are case 1, so both take names[1]: the name is looked up by CaseNo, not by the row's
  // position.
  t.Rows = {Row(1, 0), Row(1, 1)};
  t.Rows[1].V = 1.5;
  t.Rows[1].VMean = 140.25;
  t.Rows[1].HMean = 40;
  std::array<std::string, 16> names;
  names[1] = "L.W.L. 地震時";
  t.Head.Method = 0;
  EXPECT_EQ(BishopClipboardText(t, names),
            "安全率法検討パターン\t壁体上の上載荷重考慮\tV\tH\ti\tq\t2b'\r\n"
            "L.W.L. 地震時\tなし\t150\t45.6\t0.304\t30\t5\r\n"
            "L.W.L. 地震時\tあり\t1.5\t45.6\t0.304\t30\t5\r\n");
  t.Head.Method = 2;
  // Position 0 means the text starts with this heading. Method 2 has the columns of method 0 and
  // differs only in the first title.
  EXPECT_EQ(BishopClipboardText(t, names).find("H30部分係数法検討パターン\t壁体上の上載荷重考慮\tV\tH\ti\tq\t2b'\r\n"), 0u);
  t.Head.Method = 1;
  const std::string h19 = BishopClipboardText(t, names);
  EXPECT_EQ(h19.substr(0, h19.find("\r\n")),
            "H19部分係数法検討パターン\t壁体上の上載荷重考慮\tV(特性値)\tH(特性値)\tV(平均値)\t"
            "H(平均値)\ti(平均値)\tHd(設計用値)\tqd(設計用値)\t2b'd(設計用値)");
  EXPECT_NE(h19.find("L.W.L. 地震時\tあり\t1.5\t45.6\t140.25\t40\t0.304\t45.6\t30\t5\r\n"),
            std::string::npos);
  // A row without its load: the analysis's values "----", the forces' as they are.
  t.Rows[0].Q = t.Rows[0].TwoBPrime = 0;
  // The means of row 0 were never set and print as 0, since they count as forces. Under method 1
  // the H column stays 45.6 but Hd is dashed along with qd and 2b'd.
  EXPECT_NE(BishopClipboardText(t, names)
                .find("L.W.L. 地震時\tなし\t150\t45.6\t0\t0\t0.304\t----\t----\t----\r\n"),
            std::string::npos);
  // Method 0 has no Hd, so only q and 2b' are dashed. H stays 45.6 here, unlike in the grid, which
  // dashes it too.
  t.Head.Method = 0;
  EXPECT_NE(BishopClipboardText(t, names).find("L.W.L. 地震時\tなし\t150\t45.6\t0.304\t----\t----\r\n"),
            std::string::npos);
}

TEST(BishopRules, SbfRoundTripAndOddLines) {
  test_support::ScratchFolder dir("qw_sbf");
  const fs::path file = dir / "data.SBF";
  std::vector<model::HskRow> rows = {Row(3, 0, 0), Row(3, 1, 1.25), Row(12, 0, 0.98)};
  ASSERT_TRUE(WriteSbfFile(file, rows));
  EXPECT_EQ(test_support::ReadBytes(file), "3,0,0\r\n3,1,1.25\r\n12,0,0.98\r\n");
  // The order differs from the file's, so values must be matched by case number and surcharge
  // flag, not by position.
  std::vector<model::HskRow> back = {Row(12, 0), Row(3, 1), Row(3, 0)};
  ReadSbfFile(file, back);
  EXPECT_DOUBLE_EQ(back[0].BishopF, 0.98);
  EXPECT_DOUBLE_EQ(back[1].BishopF, 1.25);
  EXPECT_DOUBLE_EQ(back[2].BishopF, 0);
  // Unmatched, doubled (the later wins), short, out-of-range and word lines.
  test_support::WriteBytes(file, "5,0,2.5\r\n3,1,1.1\r\n3,1,1.3\r\n3,0\r\n16,0,9\r\nx,y,z\r\n\r\n12,0,1.7");
  // Row 3,0 starts at 0.5 because its only line, "3,0", lacks the F: the old value has to survive.
  // The last line has no line end and must still be read, after the damaged ones.
  std::vector<model::HskRow> odd = {Row(3, 0, 0.5), Row(3, 1), Row(12, 0)};
  const SbfRead read = ReadSbfFile(file, odd);
  EXPECT_DOUBLE_EQ(odd[0].BishopF, 0.5);
  EXPECT_DOUBLE_EQ(odd[1].BishopF, 1.3);
  EXPECT_DOUBLE_EQ(odd[2].BishopF, 1.7);
  // The first damaged line is named; a line that matches no row is none.
  EXPECT_EQ(read.BadLine, 4);
  EXPECT_EQ(read.Message, file.string() +
                              " の 4 行目: 項目の数が 2 です (3 項目: ケース,上載荷重,F)。\r\n"
                              "読めない行の入力値はセットしません。");
  // BadLine 0 stands for no damaged line, so a missing file is not reported as one.
  EXPECT_EQ(ReadSbfFile(dir / "none.SBF", odd).BadLine, 0);  // a missing file changes nothing
  EXPECT_DOUBLE_EQ(odd[1].BishopF, 1.3);
  EXPECT_EQ(ReadSbfFile(file, back).BadLine, 4);
  ASSERT_TRUE(WriteSbfFile(file, rows));
  EXPECT_EQ(ReadSbfFile(file, back).BadLine, 0);
  // The folder "no" does not exist; the write reports failure instead of creating it.
  EXPECT_FALSE(WriteSbfFile(dir / "no" / "x.SBF", rows));
}

TEST(BishopRules, CaseNamesByOrderAndMethod) {
  model::DesignModel m;
  m.TideLevelNames = {"L.W.L.", "H.W.L.", "A", "B", ""};
  m.SituationNames[1][0] = "地震時";
  m.SituationNames[1][1] = "Lv1地震動に関する変動状態";
  m.SituationShortNames[1][0] = "地震時";
  m.SituationShortNames[1][1] = "変動状態(L1地震)";
  m.HeadingOrder = 0;
  // The index is 4 × tide + situation: 4 × 1 + 1 = 5 here, and 4 × 2 + 1 = 9 for tide "A" below.
  EXPECT_EQ(BuildCaseNames(m, false, 0)[5], "H.W.L. 地震時");  // case 5: tide 1, situation 1
  // Method 1 must give the short name; the long one differs from it, so a mix-up would show.
  EXPECT_EQ(BuildCaseNames(m, false, 1)[5], "H.W.L. 変動状態(L1地震)");
  EXPECT_EQ(BuildCaseNames(m, true, 1)[5], "H.W.L. 地震時");  // fishing: method 0's report names
  m.HeadingOrder = 1;
  // Heading order 1 puts the situation before the tide level.
  EXPECT_EQ(BuildCaseNames(m, false, 1)[9], "変動状態(L1地震) A");
  EXPECT_EQ(SurchargeLabel(0), "上載なし");
  EXPECT_EQ(SurchargeLabel(1), "上載あり");
}

TEST(BishopRules, RewriteTakesTheTypedFAndClearsTheFishingF) {
  model::HskTable read;
  read.Rows = {Row(3, 0), Row(3, 1)};
  read.Rows[0].FishingF = 2.5;
  read.Rows[1].FishingF = 1.8;
  read.Rows[1].N = 12;
  read.Rows[1].Phi = 37.5;
  HensinModule h;
  LoadEvalItems(read, h);
  EXPECT_DOUBLE_EQ(h.Eval[1].N, 12);
  EXPECT_DOUBLE_EQ(h.Eval[1].Phi, 37.5);
  // The typed F values go to the rows by position, and a typed 0 is stored as 0.
  const model::HskTable out = BishopRewrite(read, {1.25, 0}, h);
  EXPECT_DOUBLE_EQ(out.Rows[0].BishopF, 1.25);
  EXPECT_DOUBLE_EQ(out.Rows[1].BishopF, 0);
  for (const model::HskRow& r : out.Rows) EXPECT_EQ(r.FishingF, 0);
  EXPECT_DOUBLE_EQ(out.Rows[1].N, 12);
  EXPECT_DOUBLE_EQ(out.Rows[1].Phi, 37.5);
  EXPECT_DOUBLE_EQ(out.Rows[1].V, read.Rows[1].V);
}

}  // namespace
