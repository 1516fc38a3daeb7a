// ZEKCAL on the example data set with a backwash case on both tide levels (standing wave:
// H 2.0, T 8.0 over a sea bed at -12.0, so h = 12.0 > 2H) writes the wave page and its
// drawings, and the viewer prints the chapter with the hand values.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "platform/cp932.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

double r3(double v) { return std::round(v * 1000.0) / 1000.0; }

TEST(WaveExample, ZekcalWritesTheWaveChapterOfABackwashCase) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_wave");
  auto m = test_support::LoadExampleModel();
  m->PressureFormula = 1;
  for (int t : {0, 1}) {
    m->CaseSelection[t][2] = 1;
    m->WaveLengthModes[t] = 0;
    m->UpliftSwitches[t] = 0;
    m->WaveHeights[t] = 2.0;
    m->WavePeriods[t] = 8.0;
    m->SeaLevelsA[t] = -12.0;
    m->SeaBedLevelsB[t] = -12.0;
  }
  // uplift toes: a on the superstructure's base (-1.5), b under the caisson's footings
  const double toes[2][4] = {{1.0, 11.0, -1.5, -1.5}, {-1.0, 11.0, -12.0, -12.0}};
  for (int k = 0; k < 2; ++k) {
    m->ToePoints[k][0] = toes[k][0];
    m->ToePoints[k][1] = toes[k][1];
    m->ToePoints[k][3] = toes[k][2];
    m->ToePoints[k][4] = toes[k][3];
  }
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  bool page = false, drawings = false;
  for (const auto& e : fs::directory_iterator(folder.path())) {
    const std::string name = e.path().filename().string();
    page = page || name.find("HAATSU.PDT") != std::string::npos;
    drawings = drawings || name.find("HAATSU.PZA") != std::string::npos;
  }
  ASSERT_TRUE(page);
  EXPECT_TRUE(drawings);
  const std::string text = test_support::PrintFolderText(folder.path());
  for (const char* s : {"波力の算定", "微小振幅波", "設計波高", "波圧強度", "重複波", "波圧合力およびモーメント",
                        "揚圧力強度", "揚圧力およびモーメント"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // L.W.L. (tide 0.0, h = 12.0): L from L/L0 = tanh(2πh/L), L0 = g·T²/(2π), by fixed
  // point; δ0 = πH²/L·coth(2πh/L), p1 = w0·(H - δ0), p2 = w0·H/cosh(2πh/L)
  const double pi = std::numbers::pi, h = 12.0, H = 2.0, w0 = 10.1;
  const double L0 = 9.81 * 64.0 / (2.0 * pi);
  double L = L0;
  for (int i = 0; i < 200; ++i) L = L0 * std::tanh(2.0 * pi * h / L);
  L = r3(L);
  const double d0 = r3(pi * H * H / L / std::tanh(2.0 * pi * h / L));
  const double p1 = r3(w0 * (H - d0)), p2 = r3(w0 * H / std::cosh(2.0 * pi * h / L));
  for (const std::string& v : {plat::CFormat("%1.3f", L), plat::CFormat("%1.3f", d0),
                              plat::CFormat("%1.3f", p1), plat::CFormat("%1.3f", p2)})
    EXPECT_NE(text.find(v), std::string::npos) << v;
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("WAVE_EXAMPLE_KEEP")) {
    fs::copy_file(folder.path() / "out.pdf", keep, fs::copy_options::overwrite_existing);
    for (const auto& e : fs::directory_iterator(folder.path()))
      if (e.path().filename().string().find("HAATSU") != std::string::npos)
        fs::copy_file(e.path(), fs::path(keep).parent_path() / e.path().filename(),
                      fs::copy_options::overwrite_existing);
  }
}

}  // namespace
