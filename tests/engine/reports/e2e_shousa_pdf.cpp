// ZEKCAL on the example data set writes the verification page (safety factors; H19 with
// the safety-factor pages too: both forms); the viewer exports it to PDF with its values
// and every template found.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// The verification pages of a run of the example under the method, as PDF text.
std::string verification_pdf(int method, int& pages_found) {
  test_support::ProgramFolderCopy folder("engine_reports_shousa");
  auto m = test_support::LoadExampleModel();
  m->PartialFactorMethod = static_cast<int16_t>(method);
  if (method != 0) m->H19SafetyFactorReport = 1;
  EXPECT_TRUE(test_support::RunZekcal(*m, folder.path()));
  // Only the verification pages, in a folder of their own.
  const fs::path pages = folder.path() / "shousa";
  pages_found = test_support::CopyFiles(folder.path(), pages, [](const std::string& name) {
    return name.size() == 12 && name.substr(2) == "SHOUSA.PDT";
  });
  const std::string text = test_support::PrintFolderText(pages);
  if (const char* keep = std::getenv("SHOUSA_EXAMPLE_KEEP"))
    fs::copy(pages, fs::path(keep) / std::to_string(method),
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  return text;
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
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
}

TEST(ShousaExample, H19RunWritesBothForms) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  int found = 0;
  const std::string text = verification_pdf(1, found);
  EXPECT_EQ(found, 2);
  EXPECT_NE(text.find("安定性の照査(滑動・転倒)"), std::string::npos);
  EXPECT_NE(text.find("壁体の安定検討(安全率法)"), std::string::npos);
  EXPECT_NE(text.find("耐力作用比"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
}

}  // namespace
