// ZEKCAL on the example data set writes the quantity page with the installed page
// numbers (20KTWAKU.PDT) and its table, and the viewer prints the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "model/design_model.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(QuantityExample, ZekcalWritesTheQuantityPageAndTable) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_quantities");
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  ASSERT_EQ(model::ReadDataFile(*m, file.string()), model::ReadStatus::Ok);
  m->ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  ASSERT_EQ(test_support::RunProgram("ZEKCAL", {}, folder.path()), 0);
  ASSERT_TRUE(fs::exists(folder.path() / "20KTWAKU.PDT"));
  const std::string csv =
      plat::FromCp932Lossy(test_support::ReadBytes(folder.path() / "型枠の算定.CSV"));
  EXPECT_NE(csv.find(",[型枠面積]"), std::string::npos);
  EXPECT_NE(csv.find(",底面積,"), std::string::npos);
  ASSERT_EQ(test_support::RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", "out.pdf"},
                                     folder.path()),
            0);
  const std::string text =
      test_support::Capture("pdftotext -layout '" + (folder.path() / "out.pdf").string() + "' -");
  EXPECT_NE(text.find("型枠の算定"), std::string::npos);
  EXPECT_NE(text.find("[コンクリート体積]"), std::string::npos);
  if (const char* keep = std::getenv("QUANTITY_EXAMPLE_KEEP"))
    fs::copy_file(folder.path() / "out.pdf", keep, fs::copy_options::overwrite_existing);
}

}  // namespace
