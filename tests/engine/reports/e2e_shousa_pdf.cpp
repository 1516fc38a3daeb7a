// ZEKCAL on the example data set writes the verification page; the viewer exports it to
// PDF with its values and every template found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "model/design_model.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ShousaExample, VerificationPageReadsAsPdf) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_shousa");
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  ASSERT_EQ(model::ReadDataFile(*m, file.string()), model::ReadStatus::Ok);
  m->ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  ASSERT_EQ(test_support::RunProgram("ZEKCAL", {}, folder.path()), 0);
  // Only the verification pages, in a folder of their own.
  const fs::path pages = folder.path() / "shousa";
  fs::create_directory(pages);
  int found = 0;
  for (const auto& e : fs::directory_iterator(folder.path())) {
    const std::string name = e.path().filename().string();
    if (name.size() == 12 && name.substr(2) == "SHOUSA.PDT") {
      fs::copy_file(e.path(), pages / name);
      ++found;
    }
  }
  ASSERT_GE(found, 1);
  ASSERT_EQ(test_support::RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", "out.pdf"}, pages), 0);
  const std::string text =
      test_support::Capture("pdftotext -layout '" + (pages / "out.pdf").string() + "' -");
  EXPECT_NE(text.find("壁体の安定検討"), std::string::npos);
  EXPECT_NE(text.find("890.995"), std::string::npos);  // ΣV of point a, L.W.L. persistent
  EXPECT_NE(text.find("10.721"), std::string::npos);   // its sliding safety factor
  EXPECT_NE(text.find("壁体重量"), std::string::npos);
  EXPECT_NE(text.find("[滑 動]"), std::string::npos);
  EXPECT_NE(text.find("[転 倒]"), std::string::npos);
  EXPECT_NE(text.find("... OK"), std::string::npos);
  EXPECT_EQ(text.find("PFM"), std::string::npos);  // no missing-template note
  if (const char* keep = std::getenv("SHOUSA_EXAMPLE_KEEP"))
    fs::copy(pages, keep, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

}  // namespace
