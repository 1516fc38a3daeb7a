// ZEKCAL on the example data set with a berm in front of its caisson writes the page of the
// check with passive resistance, its berm drawings and 受働土圧抵抗.CSV, and the viewer
// prints the chapter with the hand case's values.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "platform/cp932.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

double r3(double v) { return std::round(v * 1000.0) / 1000.0; }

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
  // The berm by hand, every step to 0.001: φ 30°, δ -15°, θ 0, under water (γu = γ' 10),
  // H 3.0, B 10.0, b 4.0. cot ζ = tan(φ-δ) + sqrt(sin(φ-δ)·cos δ / sin φ) / cos(φ-δ);
  // Kp = cos²φ / (cos δ·(1 - sqrt(sin(φ-δ)·sin φ / cos δ))²); x0 = B / ((B-b)/H·tan ζ + 1);
  // Pp = γu·H²·Kp/2; the plane leaves through the back slope (ζ < atan2(H, b)), so
  // Pp' = Pp·tan ζ·((x0+b)·(H - x0·tan ζ) + x0²·tan ζ) / H²; R = cos δ·Pp', y = H/3.
  const double pi = std::numbers::pi, phi = 30.0 * pi / 180.0, delta = -15.0 * pi / 180.0;
  const double H = 3.0, B = 10.0, b = 4.0, gu = 10.0;
  const double cot_z = std::tan(phi - delta) +
                       std::sqrt(std::sin(phi - delta) * std::cos(delta) / std::sin(phi)) / std::cos(phi - delta);
  const double tan_z = r3(1.0 / cot_z);
  const double kp = r3(std::pow(std::cos(phi), 2) /
                       (std::cos(delta) *
                        std::pow(1.0 - std::sqrt(std::sin(phi - delta) * std::sin(phi) / std::cos(delta)), 2)));
  const double x0 = r3(B / ((B - b) / H * tan_z + 1.0));
  const double pp = r3(0.5 * gu * H * H * kp);
  ASSERT_LT(std::atan(tan_z), std::atan2(H, b));
  const double pp_cut = r3(pp * tan_z * ((x0 + b) * (H - x0 * tan_z) + x0 * x0 * tan_z) / (H * H));
  const double r = r3(std::cos(delta) * pp_cut), y = r3(H / 3.0);
  EXPECT_NE(csv.find(plat::CFormat(",%f,%f,%f,", r, y, r3(r * y))), std::string::npos) << csv;

  const std::string text = test_support::PrintFolderText(folder.path());
  const auto f3 = [](double v) { return plat::CFormat("%1.3f", v); };
  for (const std::string& label :
       {std::string("受働土圧を考慮した照査"), std::string("内部摩擦角 φ"), std::string("受働土圧係数 Kp"),
        std::string("抵抗力 R"), std::string("所要安全率"), std::string("判定"), f3(kp), f3(x0), f3(pp),
        f3(pp_cut), f3(r), plat::CFormat("Pp'= %1.3f(%1.3f)", pp_cut, pp), "d1 = " + f3(B),
        "h1 = " + f3(H)})
    EXPECT_NE(text.find(label), std::string::npos) << label;
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("URAGOME_EXAMPLE_KEEP"))
    fs::copy(folder.path(), keep, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

}  // namespace
