// ZEKCAL on the example data set as PLOX_V6 hands a run over, then the viewer on the whole
// report set of the run: every page is printed and every template and drawing a page names
// is found. Also under H19 and H30 (the example has an earthquake case), with the anchor
// method on entered design tensions, and with the loads that bring their own chapters.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "test_support/example_run.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

struct Variant {
  const char* name;
  void (*edit)(model::DesignModel&);
};

const Variant kVariants[] = {
    {"example", [](model::DesignModel&) {}},
    // With the safety-factor pages too, both results lists and the tide-level trial.
    {"h19",
     [](model::DesignModel& m) {
       m.PartialFactorMethod = 1;
       m.H19SafetyFactorReport = 1;
       m.SummaryFigure = 1;
       m.SummaryTable = 1;
       m.TideTrialOn = 1;
       m.TideTrialPitch = 0.5;
     }},
    {"h30", [](model::DesignModel& m) { m.PartialFactorMethod = 2; }},
    {"anchor",
     [](model::DesignModel& m) {
       m.AnchorCheckOn = 1;
       m.AnchorX = m.CheckPoints[0].X + 4.0;
       m.AnchorY = m.CheckPoints[0].Y;
       m.AnchorSpacing = 2.0;
       m.AnchorDesignTensions = {150.0, 100.0, 150.0, 150.0, 150.0};
       m.AnchorBondStresses = {0.8, 1.2, 0.8, 0.8, 0.8};
     }},
    // The backwash wave at both tide levels, surcharge on the wall and a bollard pull.
    {"loads",
     [](model::DesignModel& m) {
       m.PartialFactorMethod = 2;
       m.PressureFormula = 1;
       for (int t : {0, 1}) {
         m.CaseSelection[t][2] = 1;
         m.WaveHeights[t] = 2.0;
         m.WavePeriods[t] = 8.0;
         m.SeaLevelsA[t] = -12.0;
         m.SeaBedLevelsB[t] = -12.0;
       }
       m.SurchargeXmins[0] = 5.0;
       m.SurchargeOnWallCalc = 1;
       m.SurchargeOnWallCalc2 = 1;
       for (int t = 0; t < 4; ++t) {
         for (int s = 0; s < 4; ++s) {
           m.OtherForceRowCounts[t][s] = 1;
           auto& f = m.OtherForceRows[0][t][s];
           f.Name = "係船柱牽引力";
           f.Values = {100.0, 20.0, 3.0, -6.0};
           f.Factors = {1.0, 1.1, 1.2, 1.0, 0.9, 0.0};
           f.CheckPointSwitches.fill(1);
         }
       }
     }},
};

TEST(ReportSet, ViewerFindsEveryTemplateAndDrawing) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    test_support::ProgramFolderCopy folder("engine_reports_set");
    auto m = test_support::LoadExampleModel();
    v.edit(*m);
    ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
    const std::string text = test_support::PrintFolderText(folder.path());
    ASSERT_FALSE(text.empty());
    // Every page of the run is in the PDF (its title heads its sheets).
    for (const auto& e : fs::directory_iterator(folder.path())) {
      if (e.path().extension() != ".PDT") continue;
      const std::string title = plat::FromCp932Lossy(test_support::ReadBytes(e.path()));
      EXPECT_NE(text.find(title.substr(0, title.find('\r'))), std::string::npos)
          << e.path().filename();
    }
    EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
    if (const char* keep = std::getenv("REPORT_SET_KEEP")) {
      fs::create_directories(fs::path(keep) / v.name);
      fs::copy(folder.path(), fs::path(keep) / v.name,
               fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }
  }
}

// Every file of the folder by name, the run's date and time (line 2 of a page, the head
// line of the eccentric-load table) blanked: the one thing two runs may write apart.
std::map<std::string, std::string> written_files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    const std::string name = e.path().filename().string();
    std::string bytes = test_support::ReadBytes(e.path());
    const std::string ext = e.path().extension().string();
    const std::size_t line2 = bytes.find('\n');
    if (line2 != std::string::npos) {
      // "  yy  mm  dd  hh  mm  ss" of a page; ",  yy,  mm,  dd,  hh,  mm,  ss," after the two
      // leading items of VXMHSK.DAT.
      const std::size_t at = line2 + 1 + (name == "VXMHSK.DAT" ? 10 : 0);
      const std::size_t width = name == "VXMHSK.DAT" ? 30 : 24;
      if ((ext == ".PDT" || ext == ".PPP" || name == "VXMHSK.DAT") && at + width <= bytes.size())
        bytes.replace(at, width, width, '#');
    }
    files[name] = std::move(bytes);
  }
  return files;
}

// Two runs of each variant in one folder write the same report set, byte for byte: no
// record of the first run reaches the second, none of its files changes what the second
// writes.
TEST(ReportSet, TwoRunsInOneFolderWriteTheSameFiles) {
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    test_support::ProgramFolderCopy folder("engine_reports_twice");
    auto m = test_support::LoadExampleModel();
    v.edit(*m);
    ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
    const auto first = written_files(folder.path());
    ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
    const auto second = written_files(folder.path());
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [name, bytes] : first) {
      SCOPED_TRACE(name);
      const auto it = second.find(name);
      ASSERT_NE(it, second.end());
      EXPECT_TRUE(it->second == bytes);
    }
  }
}

}  // namespace
