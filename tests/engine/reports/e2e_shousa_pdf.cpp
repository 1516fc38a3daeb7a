// ZEKCAL on the example data set writes the verification page (safety factors; H19 with
// the safety-factor pages too: both forms); the viewer exports it to PDF with its values
// and every template found.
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

// The verification pages of a run of the example under the method, as PDF text.
std::string verification_pdf(int method, int& pages_found) {
  test_support::ProgramFolderCopy folder("engine_reports_shousa");
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  EXPECT_EQ(model::ReadDataFile(*m, file.string()), model::ReadStatus::Ok);
  m->ProgramFolder = folder.path().string();
  m->PartialFactorMethod = static_cast<int16_t>(method);
  if (method != 0) m->H19SafetyFactorReport = 1;
  EXPECT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  EXPECT_EQ(test_support::RunProgram("ZEKCAL", {}, folder.path()), 0);
  // Only the verification pages, in a folder of their own.
  const fs::path pages = folder.path() / "shousa";
  fs::create_directory(pages);
  pages_found = 0;
  for (const auto& e : fs::directory_iterator(folder.path())) {
    const std::string name = e.path().filename().string();
    if (name.size() == 12 && name.substr(2) == "SHOUSA.PDT") {
      fs::copy_file(e.path(), pages / name);
      ++pages_found;
    }
  }
  EXPECT_EQ(test_support::RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", "out.pdf"}, pages), 0);
  if (const char* keep = std::getenv("SHOUSA_EXAMPLE_KEEP"))
    fs::copy(pages, fs::path(keep) / std::to_string(method),
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  return test_support::Capture("pdftotext -layout '" + (pages / "out.pdf").string() + "' -");
}

TEST(ShousaExample, VerificationPageReadsAsPdf) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  int found = 0;
  const std::string text = verification_pdf(0, found);
  EXPECT_EQ(found, 1);
  EXPECT_NE(text.find("壁体の安定検討"), std::string::npos);
  EXPECT_NE(text.find("890.995"), std::string::npos);  // ΣV of point a, L.W.L. persistent
  EXPECT_NE(text.find("10.721"), std::string::npos);   // its sliding safety factor
  EXPECT_NE(text.find("壁体重量"), std::string::npos);
  EXPECT_NE(text.find("[滑 動]"), std::string::npos);
  EXPECT_NE(text.find("[転 倒]"), std::string::npos);
  EXPECT_NE(text.find("... OK"), std::string::npos);
  EXPECT_EQ(text.find("PFM"), std::string::npos);  // no missing-template note
}

TEST(ShousaExample, H19RunWritesBothForms) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  int found = 0;
  const std::string text = verification_pdf(1, found);
  EXPECT_EQ(found, 2);
  EXPECT_NE(text.find("安定性の照査(滑動・転倒)"), std::string::npos);
  EXPECT_NE(text.find("壁体の安定検討(安全率法)"), std::string::npos);
  EXPECT_NE(text.find("耐力作用比"), std::string::npos);
  EXPECT_EQ(text.find("PFM"), std::string::npos);
}

}  // namespace
