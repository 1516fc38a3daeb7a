// REVURI as a program: run in a scratch folder, its exit codes and the files it leaves.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/message.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "revuri/revuri.h"
#include "test_support/files.h"
#include "test_support/scratch.h"
#include "wedge_fixture.h"

using namespace revuri;
using test_support::ReadLines;
using test_support::ScratchFolder;
using wedge_test::FlatGround;

namespace {

const std::filesystem::path kProgram = std::filesystem::path(QW_BIN_DIR) / "REVURI";

bool Exists(const ScratchFolder& dir, const char* name) {
  return std::filesystem::exists(dir / name);
}

TEST(RevuriProgram, CalculatesTheDefaultGroundOfTheFrontEnd) {
  ScratchFolder dir;
  auto s = std::make_unique<WedgeState>();
  WedgeInput& in = s->in;
  in.H = 5, in.B = 2, in.delta = 15, in.phi = 35, in.gamma = 18, in.gamma_sub = 10;
  in.gamma_sat = 20, in.pitch = 1;
  in.y[0] = -5;
  in.x[2] = 3, in.y[2] = 2.5;
  in.x[3] = 23, in.y[3] = 2.5, in.q[3] = 10;
  in.x[4] = 1023, in.y[4] = 2.5;
  wedge_test::WriteInputFile(dir.path(), in);
  ASSERT_EQ(plat::RunAndWait(kProgram, {}, dir.path()), 0);
  for (const char* f : {kAnswerFile, kResultListFile, kReportFile, kDrawingFile})
    EXPECT_TRUE(Exists(dir, f)) << f;
  const auto ans = ReadLines(dir / kAnswerFile);
  ASSERT_EQ(ans.size(), 7u);
  // The crossing lies on the level stretch 2.5 m up, loaded there.
  EXPECT_NE(ans[5].find(",2.500000"), std::string::npos);
  EXPECT_GT(std::stod(ans[1]), 0);
  EXPECT_EQ(ans[6], "15.000000");
  // 63 trial lines after the six head lines.
  EXPECT_EQ(ReadLines(dir / kResultListFile).size(), 69u);
}

TEST(RevuriProgram, InputErrorsEndWithCodeOneAndWriteNothing) {
  struct Case {
    const char* name;
    int what;  // 0 no file, 1 pitch 0, 2 short file, 3 no plane meets the ground
  } cases[] = {
      {"missing REVURI.DAT", 0}, {"pitch 0", 1}, {"short file", 2}, {"ground out of reach", 3}};
  for (const Case& c : cases) {
    ScratchFolder dir;
    auto s = FlatGround();
    if (c.what == 1) s->in.pitch = 0;
    if (c.what == 3) s->in.x[2] = 1, s->in.y[2] = 200, s->in.x[3] = 1001, s->in.y[3] = 200;
    if (c.what != 0) wedge_test::WriteInputFile(dir.path(), s->in);
    if (c.what == 2) {
      auto lines = ReadLines(dir / kInputFile);
      lines.resize(20);
      plat::WriteAllLines(dir / kInputFile, lines);
    }
    EXPECT_EQ(plat::RunAndWait(kProgram, {}, dir.path()), 1) << c.name;
    for (const char* f : {kAnswerFile, kResultListFile, kReportFile, kDrawingFile})
      EXPECT_FALSE(Exists(dir, f)) << c.name << ": " << f;
  }
}

TEST(RevuriProgram, NoPositivePressureIsAnAnswerOfZeros) {
  ScratchFolder dir;
  auto s = FlatGround();
  s->in.phi = 89;
  wedge_test::WriteInputFile(dir.path(), s->in);
  EXPECT_EQ(plat::RunAndWait(kProgram, {}, dir.path()), 0);
  EXPECT_EQ(ReadLines(dir / kAnswerFile)[1], "0.000000");
  EXPECT_TRUE(Exists(dir, kReportFile));
}

// A wall back inclined -60 degrees with pitch 10 puts the upper limit (89 - 60 - 10 = 19)
// below the first angle, 25: no trial at all. That is the answer of zeros, not a plane
// that misses the ground.
TEST(RevuriProgram, NoAngleBelowTheLimitIsAnAnswerOfZeros) {
  ScratchFolder dir;
  auto s = FlatGround(-60);
  s->in.pitch = 10;
  wedge_test::WriteInputFile(dir.path(), s->in);
  EXPECT_EQ(plat::RunAndWait(kProgram, {}, dir.path()), 0);
  EXPECT_EQ(ReadLines(dir / kAnswerFile),
            (std::vector<std::string>{"0.000000", "0.000000", "0.000000", "0.000000", "0.000000",
                                      "0.000000,0.000000", "0.000000"}));
  const auto csv = ReadLines(dir / kResultListFile);
  ASSERT_EQ(csv.size(), 6u);
  EXPECT_EQ(csv[2],
            "5.000000,2.000000,0.000000,-60.000000,35.000000,15.000000,0.000000,"
            "0.000000,18.000000,10.000000,20.000000");
  EXPECT_TRUE(Exists(dir, kReportFile));
  EXPECT_TRUE(Exists(dir, kDrawingFile));
}

// The numbers as the data files' items take them (a leading blank or plus sign, no zero
// before the point); what is not a number stops the run (damaged_input_test).
TEST(WedgeInputReader, ReadsTheLayout) {
  ScratchFolder dir;
  std::vector<std::string> l = {"\"Ver\",2", "5",  "0", "10",  "15", "1", " 35",
                                "18",        "10", ".5",  "0.1", "20", "1", "+0.5"};
  l.push_back("0.87,-5,0");
  l.push_back("0,0,0");
  l.push_back("3, 2.5,7");
  l.push_back("4,0,0");
  for (int k = 4; k < 30; ++k) l.push_back("0,0,0");
  l.push_back(std::string(300, '9'));  // lines after the profile are not read
  plat::WriteAllLines(dir / kInputFile, l);
  WedgeInput in;
  in.B = 7;
  plat::ScriptedMessageService msgs;
  plat::ScopedMessageService guard(msgs);
  ASSERT_EQ(read_wedge_input(dir.path(), in), 0);
  EXPECT_EQ(in.H, 5);
  EXPECT_EQ(in.B, 0);
  // The converted ground angle sets alpha and delta to 0.
  EXPECT_EQ(in.delta_option, 1);
  EXPECT_EQ(in.alpha, 0);
  EXPECT_EQ(in.delta, 0);
  EXPECT_EQ(in.phi, 35);
  EXPECT_EQ(in.Hw, 0.5);
  EXPECT_EQ(in.Kh, 0.1);
  EXPECT_EQ(in.gamma_sat, 20);
  EXPECT_EQ(in.kh_option, 1);
  EXPECT_EQ(in.pitch, 0.5);
  EXPECT_EQ(in.x[0], 0.87);
  EXPECT_EQ(in.y[0], -5);
  EXPECT_EQ(in.x[2], 3);
  EXPECT_EQ(in.y[2], 2.5);
  EXPECT_EQ(in.q[2], 7);
  EXPECT_EQ(in.x[3], 4);
  EXPECT_EQ(in.y[3], 0);
  EXPECT_TRUE(msgs.Shown().empty());
}

// One sign, then digits; a second sign fails the item, and the run stops naming its line
// (before, the item kept its value).
TEST(WedgeInputReader, ASecondSignFailsTheItem) {
  const struct {
    const char* item;
    bool read;
  } kCases[] = {{"-1", true}, {"--1", false}, {"+-1", false}, {"-+1", false}};
  for (const auto& c : kCases) {
    ScratchFolder dir;
    std::vector<std::string> l = {"\"Ver\",2", c.item, "2", "0", "15", "0",    "35",
                                  "18",        "10",   "0", "0", "20", c.item, "0.1"};
    for (int k = 0; k < 30; ++k) l.push_back("0,0,0");
    plat::WriteAllLines(dir / kInputFile, l);
    WedgeInput in;
    plat::ScriptedMessageService msgs;
    plat::ScopedMessageService guard(msgs);
    if (!c.read) msgs.Expect(plat::Answer::OK);
    ASSERT_EQ(read_wedge_input(dir.path(), in), c.read ? 0 : 1) << c.item;
    if (c.read) {
      EXPECT_EQ(in.kh_option, -1);
      EXPECT_EQ(in.H, -1);
    } else {
      ASSERT_EQ(msgs.Shown().size(), 1u);
      EXPECT_EQ(msgs.Shown()[0].text, "REVURI.DAT の 2 行目（土圧作用高 Ｈ）が数値として読めません。");
    }
  }
}

TEST(WedgeInputReader, MissingFileMessage) {
  ScratchFolder dir;
  plat::ScriptedMessageService msgs;
  plat::ScopedMessageService guard(msgs);
  msgs.Expect(plat::Answer::OK);
  WedgeInput in;
  EXPECT_EQ(read_wedge_input(dir.path(), in), 1);
  ASSERT_EQ(msgs.Shown().size(), 1u);
  EXPECT_EQ(msgs.Shown()[0].text, "REVURI.DAT が見つかりません。");
  EXPECT_EQ(msgs.Shown()[0].title, "error");
  EXPECT_EQ(msgs.Shown()[0].buttons, plat::Buttons::OK);
}

// REVURI on a display that cannot be reached, from a copy of the program in dir (with its
// screen module unless told), the dynamic linker naming every library it loads: the exit
// code, and what it said on standard error.
int RunOnDisplay(const ScratchFolder& dir, bool with_module, std::string& said) {
  std::filesystem::copy_file(kProgram, dir / "REVURI");
  if (with_module)
    std::filesystem::copy_file(kProgram.parent_path() / "REVURI_QT.so", dir / "REVURI_QT.so");
  const std::string cmd = "cd '" + dir.path().string() +
                          "' && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:87999 "
                          "LD_DEBUG=files ./REVURI >/dev/null 2>err.txt";
  const int status = std::system(cmd.c_str());
  said = test_support::ReadBytes(dir / "err.txt");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Qt comes with the screen module, and only with a box: a calculation that ends normally
// loads none, a stop loads it for its box (here on the console: no display is reached).
TEST(RevuriProgram, OnADisplayOnlyAStopLoadsQt) {
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "a stop" : "a calculation");
    ScratchFolder dir;
    if (!stop) wedge_test::WriteInputFile(dir.path(), FlatGround()->in);
    std::string said;
    EXPECT_EQ(RunOnDisplay(dir, true, said), stop ? 1 : 0);
    EXPECT_EQ(said.find("file=libQt6Core") != std::string::npos, stop);
    EXPECT_EQ(said.find("[error] REVURI.DAT が見つかりません。") != std::string::npos, stop);
  }
}

// Without its screen module a box is said on the console, after the reason the module could
// not be loaded, and the run ends with its own code (1 for this stop); the report beside the
// run, for WDG_DAT, names the module and holds the box. A calculation that shows no box does
// not miss the module and leaves no report.
TEST(RevuriProgram, AMissingScreenModuleIsSaidAndReported) {
  ScratchFolder stop;
  std::string said;
  EXPECT_EQ(RunOnDisplay(stop, false, said), 1);
  EXPECT_NE(said.find("[error] 表示モジュール REVURI_QT.so を読み込めません。"), std::string::npos);
  EXPECT_NE(said.find("[error] REVURI.DAT が見つかりません。"), std::string::npos);
  const auto report = plat::ReadAllLines(stop.path() / "SCREEN.ERR");
  ASSERT_TRUE(report);
  ASSERT_EQ(report->size(), 3u);
  EXPECT_EQ((*report)[0], (stop.path() / "REVURI_QT.so").string());
  EXPECT_NE((*report)[1].find("cannot open shared object file"), std::string::npos);
  EXPECT_EQ((*report)[2], "REVURI.DAT が見つかりません。");
  ScratchFolder calculation;
  wedge_test::WriteInputFile(calculation.path(), FlatGround()->in);
  EXPECT_EQ(RunOnDisplay(calculation, false, said), 0);
  EXPECT_TRUE(Exists(calculation, kAnswerFile));
  EXPECT_FALSE(Exists(calculation, "SCREEN.ERR"));
}

}  // namespace
