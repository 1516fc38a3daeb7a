// ZEKCAL on the example data set writes the quantity page with the installed page
// numbers (20KTWAKU.PDT) and its table, and the viewer prints the page.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp932.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(QuantityExample, ZekcalWritesTheQuantityPageAndTable) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_quantities");
  auto m = test_support::LoadExampleModel();
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  ASSERT_TRUE(fs::exists(folder.path() / "20KTWAKU.PDT"));
  const std::string csv =
      plat::FromCp932Lossy(test_support::ReadBytes(folder.path() / "型枠の算定.CSV"));
  EXPECT_NE(csv.find(",[型枠面積]"), std::string::npos);
  EXPECT_NE(csv.find(",底面積,"), std::string::npos);
  const std::string text = test_support::PrintFolderText(folder.path());
  EXPECT_NE(text.find("型枠の算定"), std::string::npos);
  EXPECT_NE(text.find("[コンクリート体積]"), std::string::npos);
  if (const char* keep = std::getenv("QUANTITY_EXAMPLE_KEEP"))
    fs::copy_file(folder.path() / "out.pdf", keep, fs::copy_options::overwrite_existing);
}

}  // namespace
