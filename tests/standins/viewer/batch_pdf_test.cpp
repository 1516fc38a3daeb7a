// ViewQEL2007 /PDTOPEN --pdf: a small page set of the forms the writers produce, written
// to PDF without a window and read back with pdfinfo and pdftotext.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;

namespace {

using test_support::Capture;

using test_support::HaveTool;

class BatchPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdftotext", "pdfinfo"})
      if (!HaveTool(tool)) GTEST_SKIP() << tool << " (poppler-utils) is not installed";
  }
  void Write(const std::string& name, const std::vector<std::string>& lines) {
    ASSERT_TRUE(plat::WriteAllLines(dir_ / name, lines)) << name;
  }
  int Run(const std::string& pdf) {
    return test_support::RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", pdf}, dir_);
  }
  std::string Text(int page = 0) {
    std::string range = page ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return Capture("pdftotext -layout" + range + " '" + (dir_ / "out.pdf").string() + "' -");
  }
  int PageCount() {
    std::string info = Capture("pdfinfo '" + (dir_ / "out.pdf").string() + "'");
    auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
  }
  test_support::ScratchFolder scratch_{"viewer_batch"};
  fs::path dir_ = scratch_.path();
};

}  // namespace

// A check-list chapter as the engine writes it (generated templates, a block table with a
// keep-together count, a template that is not installed, a "$1" break and no "$E"), a
// chapter with a drawing from its collection, and the trial-wedge page.
TEST_F(BatchPdf, PageSetWithBreakMissingTemplateAndDrawings) {
  const std::string stamp = "  26   3   5   9   7   2        岸壁(-7.5m)標準断面";
  // The generated templates are the check list's own text: a user's braces and "$" stay.
  Write("CHKLST0.PFM", {"CHKLST0.PFM", "4", "  ＊＊＊ 入力データチェックリスト ＊＊＊",
                        "  タイトル : 岸壁(-7.5m)標準断面", "  設計水深 :   -7.500 (m)",
                        "  名称 : 案{01}{{2}}$S3$Z"});
  Write("CHKLST1.PFM", {"CHKLST1.PFM", "0"});
  Write("00CHKLST.PDT",
        {"入力データチェックリスト", stamp, "$N0 入力チェックリスト", "$0  CHKLST0.PFM",
         "$0  CHKLST1.PFM", "$R  10", "$0  2行.PFM", "01  【壁体構成】", "$0  2行.PFM",
         "01     Aブロック 《ケーソン》", "$0  VXM_NOTINSTALLED.PFM", "01      12.000",
         "02      15.500", "10  γ$SRC$Z", "$1  2行.PFM", "00  【部分係数一覧】",
         "01    滑動 γ$Sf$Z 1.00"});
  Write("08JIJYU.PDT",
        {"自重の算定", stamp, "$M0 自重の算定", "$1  1行.PFM", "00  各ブロックの重量", "# 断面図",
         "$M1  H.W.L. +1.500m (R.W.L.= +2.000m)", "$0                  BDV01.PZK", "$E"});
  Write("08JIJYU.PZA", {"BDV01.PZK", "46  12", "#断面図-本体", "L 1000  450 1800  450 0 1",
                        "K 1000  400   40   50 0 2", "ｑ\\DR=10.000 kN/m\\U2",
                        "D  4  1  3  0x000000 1  0xff 0 a 1", "1000  500", "1800  500", "1800  900",
                        "1000  900", "$E", "$E"});
  Write("REVURI.PDT", {"試行くさび法 土圧算定", "  26   3   5   9   7   2        試行くさび",
                       "$0  1行.PFM", "00  すべり角 45.0", "$0                   REVURI1.PZK"});
  Write("REVURI1.PZK",
        {"REVURI1.PZK", "45 30", "L 10 10 3000 2900 1 3", "K 500 1500 100 100 0 2", "すべり面"});

  ASSERT_EQ(Run("out.pdf"), 0);
  ASSERT_TRUE(fs::exists(dir_ / "out.pdf"));
  // Check list: two sheets ("$1" before the factor list); self-weight one; trial wedge one.
  EXPECT_EQ(PageCount(), 4);

  const std::string first = Text(1);
  for (const char* want :
       {"入力データチェックリスト", "入力チェックリスト", "岸壁(-7.5m)標準断面",
        "タイトル : 岸壁(-7.5m)標準断面", "【壁体構成】", "Aブロック 《ケーソン》",
        "様式 VXM_NOTINSTALLED.PFM がありません", "γRC", "名称 : 案{01}{{2}}$S3$Z"}) {
    EXPECT_NE(first.find(std::string(want)), std::string::npos) << want << "\n" << first;
  }
  // The fields of the missing template, in field order, under the note.
  auto note = first.find(std::string("VXM_NOTINSTALLED.PFM"));
  auto f1 = first.find("12.000"), f2 = first.find("15.500");
  ASSERT_NE(f1, std::string::npos);
  ASSERT_NE(f2, std::string::npos);
  EXPECT_LT(note, f1);
  EXPECT_LT(f1, f2);
  EXPECT_EQ(first.find(std::string("部分係数一覧")), std::string::npos);

  const std::string second = Text(2);
  EXPECT_NE(second.find(std::string("【部分係数一覧】")), std::string::npos) << second;
  EXPECT_NE(second.find(std::string("滑動 γf 1.00")), std::string::npos) << second;

  const std::string third = Text(3);
  for (const char* want : {"1 自重の算定", "各ブロックの重量",
                           "1.1   H.W.L. +1.500m (R.W.L.= +2.000m)", "R=10.000 kN/m2"}) {
    EXPECT_NE(third.find(std::string(want)), std::string::npos) << want << "\n" << third;
  }
  const std::string fourth = Text(4);
  EXPECT_NE(fourth.find(std::string("すべり角 45.0")), std::string::npos) << fourth;
  EXPECT_NE(fourth.find(std::string("すべり面")), std::string::npos) << fourth;
}

// A page file that is a folder, among readable ones: its sheet says so in its place, the
// run goes on and ends normally, and the PDF is titled by the set it holds.
TEST_F(BatchPdf, APageThatIsAFolderGetsItsNoteSheet) {
  const std::string stamp = "  26   3   5   9   7   2        岸壁A";
  Write("01DOATSU.PDT", {"土圧の算定", stamp, "$0  1行.PFM", "00  土圧の表", "$E"});
  fs::create_directory(dir_ / "02ZANSUI.PDT");
  Write("03HAATSU.PDT", {"波力の算定", stamp, "$0  1行.PFM", "00  波力の表", "$E"});
  ASSERT_EQ(Run("out.pdf"), 0);
  ASSERT_EQ(PageCount(), 3);
  const std::string texts[3] = {Text(1), Text(2), Text(3)};
  EXPECT_NE(texts[0].find("土圧の表"), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("帳票ファイル 02ZANSUI.PDT を読めません(フォルダです)。"), std::string::npos)
      << texts[1];
  EXPECT_NE(texts[2].find("波力の表"), std::string::npos) << texts[2];
  const std::string info = Capture("pdfinfo '" + (dir_ / "out.pdf").string() + "'");
  EXPECT_NE(info.find("岸壁A - 土圧の算定 ほか 2 帳票"), std::string::npos) << info;
}

TEST_F(BatchPdf, NoPagesOrNoWritableTargetFailsWithoutAFile) {
  EXPECT_EQ(Run("out.pdf"), 1);
  EXPECT_FALSE(fs::exists(dir_ / "out.pdf"));
  Write("01A.PDT", {"題", "  26   3   5   9   7   2        x", "$0  1行.PFM", "00  a", "$E"});
  EXPECT_EQ(Run("no/such/folder/out.pdf"), 1);
  // A failed export leaves an existing file as it was.
  std::ofstream(dir_ / "out.pdf") << "old";
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  int code = Run("out.pdf");
  fs::permissions(dir_, fs::perms::owner_all);
  if (getuid() != 0) {  // root writes into a read-only folder anyway
    EXPECT_EQ(code, 1);
    std::ifstream in(dir_ / "out.pdf");
    std::string s;
    in >> s;
    EXPECT_EQ(s, "old");
  }
}
