// ZEKCAL on the example data set writes the residual water page, its drawings and the
// three water tables, and the viewer prints the chapter.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "platform/cp932.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the example model unchanged once in its own program folder copy, then checks that one run
// twice: first the files it left, then the text of the whole folder printed to PDF. A failed run
// stops the test at once, while later mismatches are all reported together.
TEST(WaterExample, ZekcalWritesTheResidualAndDynamicWaterChaptersAndTables) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_water");
  auto m = test_support::LoadExampleModel();
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  bool page = false, drawings = false;
  for (const auto& e : fs::directory_iterator(folder.path())) {
    const std::string name = e.path().filename().string();
    // Matching part of the name accepts any prefix before it, and the "or" keeps a hit once found,
    // whatever order the directory is listed in.
    page = page || name.find("ZANSUI.PDT") != std::string::npos;
    drawings = drawings || name.find("ZANSUI.PZA") != std::string::npos;
  }
  EXPECT_TRUE(page);
  EXPECT_TRUE(drawings);
  // The table is CP932 on disk, so it is converted before the search for a literal can match.
  const std::string csv =
      plat::FromCp932Lossy(test_support::ReadBytes(folder.path() / "検討点毎の残留水圧.CSV"));
  EXPECT_NE(csv.find(",【残留水圧およびモーメント】"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder.path() / "検討点毎の動水圧.CSV"));
  EXPECT_TRUE(fs::exists(folder.path() / "検討点毎の波圧・揚圧力.CSV"));
  const std::string text = test_support::PrintFolderText(folder.path());
  EXPECT_NE(text.find("残留水圧の算定"), std::string::npos);
  EXPECT_NE(text.find("残留水圧強度"), std::string::npos);
  EXPECT_NE(text.find("動水圧の算定"), std::string::npos);
  EXPECT_NE(text.find("検討点毎の動水圧"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  // The variable names the target file, not a folder; out.pdf exists only after the print above.
  if (const char* keep = std::getenv("WATER_EXAMPLE_KEEP"))
    fs::copy_file(folder.path() / "out.pdf", keep, fs::copy_options::overwrite_existing);
}

}  // namespace
