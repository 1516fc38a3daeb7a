// ZEKCAL on the example data set writes the residual water page, its drawings and the
// three water tables, and the viewer prints the chapter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "model/design_model.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(WaterExample, ZekcalWritesTheResidualAndDynamicWaterChaptersAndTables) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_water");
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  ASSERT_EQ(model::ReadDataFile(*m, file.string()), model::ReadStatus::Ok);
  m->ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  ASSERT_EQ(test_support::RunProgram("ZEKCAL", {}, folder.path()), 0);
  bool page = false, drawings = false;
  for (const auto& e : fs::directory_iterator(folder.path())) {
    const std::string name = e.path().filename().string();
    page = page || name.find("ZANSUI.PDT") != std::string::npos;
    drawings = drawings || name.find("ZANSUI.PZA") != std::string::npos;
  }
  EXPECT_TRUE(page);
  EXPECT_TRUE(drawings);
  const std::string csv =
      plat::FromCp932Lossy(test_support::ReadBytes(folder.path() / "検討点毎の残留水圧.CSV"));
  EXPECT_NE(csv.find(",【残留水圧およびモーメント】"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder.path() / "検討点毎の動水圧.CSV"));
  EXPECT_TRUE(fs::exists(folder.path() / "検討点毎の波圧・揚圧力.CSV"));
  ASSERT_EQ(test_support::RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", "out.pdf"},
                                     folder.path()),
            0);
  const std::string text =
      test_support::Capture("pdftotext -layout '" + (folder.path() / "out.pdf").string() + "' -");
  EXPECT_NE(text.find("残留水圧の算定"), std::string::npos);
  EXPECT_NE(text.find("残留水圧強度"), std::string::npos);
  EXPECT_NE(text.find("動水圧の算定"), std::string::npos);
  EXPECT_NE(text.find("検討点毎の動水圧"), std::string::npos);
  EXPECT_EQ(text.find("PFM"), std::string::npos);  // no missing-template note
  EXPECT_EQ(text.find("PZK"), std::string::npos);  // no missing-drawing note
  if (const char* keep = std::getenv("WATER_EXAMPLE_KEEP"))
    fs::copy_file(folder.path() / "out.pdf", keep, fs::copy_options::overwrite_existing);
}

}  // namespace
