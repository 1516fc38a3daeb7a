// ZEKCAL on the example data set with a berm in front of its caisson writes the page of the
// check with passive resistance, its berm drawings and 受働土圧抵抗.CSV, and the viewer
// prints the chapter with the hand case's values.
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

TEST(UragomeExample, ZekcalWritesThePassiveResistanceChapter) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_uragome");
  auto m = test_support::LoadExampleModel();
  // The hand berm at the lowest check point: 3.0 high, B 10.0, b 4.0, γ 18, γ' 10,
  // φ 30°, δ 15°, under water at every tide level of the example.
  const int last = m->CheckPointCount - 1;
  ASSERT_GE(last, 0);
  m->PassiveResistanceOn = 1;
  m->PassiveResistanceModeB = 0;
  model::PassiveResistanceRow& row = m->PassiveResistanceRows[last];
  row.Switch = 2;
  row.Values = {m->CheckPoints[last].Y + 3.0, 10.0, 4.0};
  row.SoilValues = {18.0, 10.0, 30.0, 15.0};
  row.ApparentSeismicCoefficient = 0.0;
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  bool page = false, drawings = false;
  for (const auto& e : fs::directory_iterator(folder.path())) {
    const std::string name = e.path().filename().string();
    page = page || name.find("URAGOME.PDT") != std::string::npos;
    drawings = drawings || name.find("URAGOME.PZA") != std::string::npos;
  }
  EXPECT_TRUE(page);
  EXPECT_TRUE(drawings);
  const std::string csv =
      plat::FromCp932Lossy(test_support::ReadBytes(folder.path() / "受働土圧抵抗.CSV"));
  EXPECT_NE(csv.find(",検討面,ΣV,ΣH,ΣMV,ΣMH,,Pp,y,Pp・y,,Fs,Fo,,Fs,Fo"), std::string::npos);
  EXPECT_NE(csv.find(",185.824000,1.000000,185.824000,"), std::string::npos) << csv;

  const std::string text = test_support::PrintFolderText(folder.path());
  for (const char* label : {"受働土圧を考慮した照査", "内部摩擦角 φ", "受働土圧係数 Kp", "抵抗力 R",
                            "所要安全率", "判定", "4.977", "5.701", "223.965", "192.379",
                            "185.824", "Pp'= 192.379(223.965)", "d1 = 10.000", "h1 = 3.000"})
    EXPECT_NE(text.find(label), std::string::npos) << label;
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("URAGOME_EXAMPLE_KEEP"))
    fs::copy(folder.path(), keep, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

}  // namespace
