// ZEKCAL on the example data set with its caisson made a cellular block (pull-out check on)
// and two tsunami cases at two planes: the check file, 19SNAKA.PDT with its drawings, the
// tsunami result file, CSV and pages are written, and the viewer prints them.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<model::DesignModel> checks_model() {
  auto m = test_support::LoadExampleModel();
  // Block A: the caisson as a cellular block, no bottom slab, its sand pulled out.
  test_support::MakeExampleCellular(*m);
  // Tsunami: Tanimoto at +1.0 and the overflow formula at +2.0, planes a and b.
  test_support::AddExampleTsunamiCase(*m);
  auto& t1 = m->TsunamiTideLevels[1];
  t1.Checked = 1;
  t1.Level = 2.0;
  t1.Name = "津波(越流)";
  t1.Formula = 3;
  t1.Values = {0.0, 3.0, 1.0};
  t1.Switch = 0;
  t1.OverflowValues = {3.0, 0.5, 0.0, 0.0};
  return m;
}

TEST(InfillTsunamiExample, ZekcalWritesBothChecksAndTheViewerPrintsThem) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_infill_tsunami");
  auto m = checks_model();
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  const fs::path dir = folder.path();
  if (const char* keep = std::getenv("CHECKS_EXAMPLE_KEEP"))
    fs::copy(dir, fs::path(keep) / "run", fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  const std::vector<std::string> check = test_support::ReadLines(dir / "中詰め抜け出し.TXT");
  ASSERT_FALSE(check.empty());
  EXPECT_EQ(check[0], std::string(90, '='));
  EXPECT_TRUE(fs::exists(dir / "19SNAKA.PDT"));
  EXPECT_TRUE(fs::exists(dir / "19SNAKA.PZA"));
  const std::vector<std::string> res = test_support::ReadLines(dir / "VXMRES_T.DAT");
  ASSERT_GE(res.size(), 9u);
  EXPECT_EQ(res[0].substr(0, 6), "2,0,0,");
  EXPECT_EQ(res[1], "0");
  EXPECT_EQ(res[3], " [谷本式：浮力は揚圧力に含む：揚圧力は浮力を含んだ値]");
  EXPECT_EQ(res[6], "1");
  EXPECT_EQ(res[8], " [水工研式:流速より計算]");
  EXPECT_TRUE(fs::exists(dir / "(津波押波時)各外力算定および転倒照査.CSV"));
  for (const char* page : {"24TSU_AISHI.PDT", "24TSU_MATOME.PDT", "25TSU_HAATSU.PDT", "25TSU_HAATSU.PZA",
                           "26TSU_JIJYUU.PDT", "26TSU_JIJYUU.PZA", "27TSU_FURYOK.PDT", "27TSU_FURYOK.PZA",
                           "29TSU_TENTOU.PDT"})
    EXPECT_TRUE(fs::exists(dir / page)) << page;
  // The viewer prints the two chapters from a folder of their own.
  const fs::path out = dir / "checks";
  test_support::CopyFiles(dir, out, [](const std::string& name) {
    return name.find("SNAKA") != std::string::npos || name.find("TSU_") != std::string::npos;
  });
  const std::string text = test_support::PrintFolderText(out);
  for (const char* s : {"中詰め抜け出しの検討", "中詰め土圧強度", "抵抗モーメント", "検討結果のまとめ",
                        "津波波力および揚圧力の算定", "揚圧力強度", "自重の算定", "浮力の算定", "転倒の照査"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("CHECKS_EXAMPLE_KEEP"))
    fs::copy(out, keep, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

}  // namespace
