// REVURI on inputs that once gave "nan" answers, ran out of the drawing's integer range,
// wrote drawings of gigabytes or took a damaged value as 0: each is refused with a message
// or answered with finite values and a small drawing. The REVURI.DAT reproducers are the fuzz target's own.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/message.h"
#include "platform/textfile.h"
#include "revuri/revuri.h"
#include "test_support/files.h"
#include "test_support/scratch.h"
#include "wedge_fixture.h"

using namespace revuri;
using test_support::ReadLines;
using test_support::ScratchFolder;

namespace {

const std::filesystem::path kReproducers =
    std::filesystem::path(QW_SOURCE_DIR) / "tests" / "fuzz" / "revuri_dat";

// Runs the whole calculator on a checked-in REVURI.DAT; the boxes it showed in `boxes`.
int RunOn(const char* reproducer, const ScratchFolder& dir, plat::ScriptedMessageService& boxes) {
  std::filesystem::copy_file(kReproducers / reproducer, dir / kInputFile);
  plat::ScopedMessageService scoped(boxes);
  return trial_wedge(dir.path());
}

bool NoNumberWord(const std::vector<std::string>& lines) {
  for (const std::string& l : lines)
    if (l.find("nan") != std::string::npos || l.find("inf") != std::string::npos) return false;
  return true;
}

TEST(DamagedWedgeInput, RefusedWithAMessageAndNothingWritten) {
  struct Case {
    const char* reproducer;
    const char* message;
  } cases[] = {
      // gamma = gamma' = gamma_t = 0 with the apparent coefficient: W'/W = 0/0
      {"weightless-apparent-coefficient.DAT",
       "くさびの重量が0のため見かけの震度が求められません。単位体積重量を確認してください。"},
      // unit weights of 1E+308 (the wedge weights overflow): beyond any wall, refused before
      // the search
      {"overflowing-weight.DAT", "入力データの値が大きすぎます（絶対値が1E+12を超えます）。"},
      // the fuzzer's damaged lines around an H of 1E+308: its line 5 is no number
      {"overflowing-moment.DAT", "REVURI.DAT の 5 行目（壁面摩擦角 δ）が数値として読めません。"},
  };
  for (const Case& c : cases) {
    ScratchFolder dir;
    plat::ScriptedMessageService boxes;
    EXPECT_EQ(RunOn(c.reproducer, dir, boxes), 1) << c.reproducer;
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.reproducer;
    EXPECT_EQ(boxes.Shown()[0].text, c.message);
    EXPECT_EQ(boxes.Shown()[0].title, "error");
    for (const char* f : {kAnswerFile, kResultListFile, kReportFile, kDrawingFile})
      EXPECT_FALSE(std::filesystem::exists(dir / f)) << c.reproducer << ": " << f;
  }
}

// H of 1E+308 on a clean file: the moment lines of the page would overflow; refused
// before the search.
TEST(DamagedWedgeInput, AnOverflowingHeightIsRefused) {
  auto lines = *plat::ReadAllLines(kReproducers / "seed-default-ground.DAT");
  lines[1] = "1E+308";
  ScratchFolder dir;
  ASSERT_TRUE(plat::WriteAllLines(dir / kInputFile, lines));
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scoped(boxes);
  EXPECT_EQ(trial_wedge(dir.path()), 1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "入力データの値が大きすぎます（絶対値が1E+12を超えます）。");
  EXPECT_FALSE(std::filesystem::exists(dir / kAnswerFile));
}

TEST(DamagedWedgeInput, RoundingBeyondTheDoubleRangeKeepsTheValue) {
  // 1E+307 x 10^3 overflows: no decimal to round, the value is its own rounding.
  EXPECT_EQ(wedge_round(1e307, 3), 1e307);
  EXPECT_EQ(wedge_round(-1e307, 3), -1e307);
  EXPECT_TRUE(std::isinf(wedge_round(INFINITY, 3)));
  EXPECT_EQ(wedge_round(2.5e-3, 3), 0.002);  // the tie to even still holds
}

TEST(DamagedWedgeInput, PlausibleRangeEndsAtItsBound) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scoped(boxes);
  auto s = wedge_test::FlatGround();
  s->in.q[2] = kMaxInputMagnitude;
  EXPECT_EQ(check_wedge_input(s->in), 0);
  s->in.q[2] = -kMaxInputMagnitude * 1.0000001;
  EXPECT_EQ(check_wedge_input(s->in), 1);
  s->in.q[2] = 0;
  s->in.x[29] = 2e12;  // the last profile point REVURI.DAT carries
  EXPECT_EQ(check_wedge_input(s->in), 1);
  EXPECT_EQ(boxes.Shown().size(), 2u);
}

TEST(DamagedWedgeInput, ResultsThatAreNotFiniteAreFound) {
  auto s = wedge_test::FlatGround();
  search_wedges(*s);
  ASSERT_GT(s->n, 0);
  EXPECT_TRUE(wedge_results_finite(*s));
  s->trials[s->n - 1].W = INFINITY;
  EXPECT_FALSE(wedge_results_finite(*s));
  s->trials[s->n - 1].W = 0;
  s->gov.above.y[0] = NAN;
  EXPECT_FALSE(wedge_results_finite(*s));
}

// A value line that is not its number stops the run with the line and the item, before
// anything is written: "nan", "inf", "-infinity", a number of a million digits (beyond the
// double range), text after the number, a profile point short of an item. Before, such a
// line kept its value 0 and the run answered (Pa 493.084 for 106.270 with φ 0).
TEST(DamagedWedgeInput, ALineThatIsNoNumberStopsTheRunWithItsLineAndItem) {
  {
    ScratchFolder dir;
    plat::ScriptedMessageService boxes;
    EXPECT_EQ(RunOn("nan-and-inf-items.DAT", dir, boxes), 1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "REVURI.DAT の 8 行目（空中重量 γ）が数値として読めません。");
    EXPECT_EQ(boxes.Shown()[0].title, "error");
    for (const char* f : {kAnswerFile, kResultListFile, kReportFile, kDrawingFile})
      EXPECT_FALSE(std::filesystem::exists(dir / f)) << f;
  }
  const auto lines = *plat::ReadAllLines(kReproducers / "seed-default-ground.DAT");
  const struct {
    int line;
    std::string text;
    std::string item;
  } cases[] = {
      {7, "nan", "内部摩擦角 φ"},
      {7, std::string(1000000, '3'), "内部摩擦角 φ"},
      {7, "35abc", "内部摩擦角 φ"},
      {2, "--5", "土圧作用高 Ｈ"},
      {6, "0.5", "δ値の選択"},
      {14, "", "計算ピッチ"},
      {16, "0,0", "地表面形状の点 1"},
      {17, "3,2.5,inf", "地表面形状の点 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ScratchFolder dir;
    std::vector<std::string> l = lines;
    l[static_cast<std::size_t>(c.line - 1)] = c.text;
    ASSERT_TRUE(plat::WriteAllLines(dir / kInputFile, l));
    plat::ScriptedMessageService boxes;
    plat::ScopedMessageService scoped(boxes);
    EXPECT_EQ(trial_wedge(dir.path()), 1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "REVURI.DAT の " + std::to_string(c.line) + " 行目（" + c.item + "）が数値として読めません。");
    EXPECT_FALSE(std::filesystem::exists(dir / kAnswerFile));
  }
  // Blanks around a number are no damage.
  ScratchFolder dir;
  std::vector<std::string> l = lines;
  l[6] = " 35 ";
  l[15] = "0 , 0 , 0";
  ASSERT_TRUE(plat::WriteAllLines(dir / kInputFile, l));
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scoped(boxes);
  WedgeInput in;
  EXPECT_EQ(read_wedge_input(dir.path(), in), 0);
  EXPECT_EQ(in.phi, 35);
}

TEST(DamagedWedgeInput, BetaDashAtTheHeelSkipsThatPlane) {
  // H = 0, the ground going seaward to (-1, 0) and (-2, 0), then back through the heel to
  // (2, 0): every plane meets the ground at the heel, where beta' would be atan(0/0)
  // (rise 0 - 0 over run (0 + 2) / 2 - 2 + 1). Those planes give no trial, so no plane
  // meets the ground: the run says so and writes nothing, never a "nan" answer.
  ScratchFolder dir;
  plat::ScriptedMessageService boxes;
  EXPECT_EQ(RunOn("beta-dash-at-the-heel.DAT", dir, boxes), 1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "すべり面が地表面と交わりません。地表面形状を確認してください。");
  EXPECT_FALSE(std::filesystem::exists(dir / kAnswerFile));
}

// Every L and K record of the drawing: its coordinates read as ints (the viewer's form).
void ExpectRecordsInRange(const std::vector<std::string>& lines) {
  for (const std::string& l : lines) {
    if (l.rfind("L ", 0) != 0 && l.rfind("K ", 0) != 0) continue;
    long long a = 0, b = 0;
    ASSERT_EQ(std::sscanf(l.c_str() + 2, "%lld %lld", &a, &b), 2) << l;
    EXPECT_LE(a, INT32_MAX) << l;
    EXPECT_GE(a, INT32_MIN) << l;
    EXPECT_LE(b, INT32_MAX) << l;
    EXPECT_GE(b, INT32_MIN) << l;
  }
}

TEST(DamagedWedgeInput, HugeSurchargeLeavesItsLoadLineOut) {
  // q = 1E+11 kN/m2 stands its load line 1E+10 m above the ground: beyond any drawing
  // unit. The ground and the failure plane are drawn; the load line and its marks are not.
  ScratchFolder dir;
  plat::ScriptedMessageService boxes;
  ASSERT_EQ(RunOn("huge-surcharge.DAT", dir, boxes), 0);
  const auto l = ReadLines(dir / kDrawingFile);
  ExpectRecordsInRange(l);
  int pen2 = 0, pen4 = 0;
  for (const std::string& line : l) {
    if (line.rfind("L ", 0) != 0) continue;
    pen2 += line.size() > 2 && line.substr(line.size() - 4) == " 0 2";
    pen4 += line.size() > 2 && line.substr(line.size() - 4) == " 0 4";
  }
  EXPECT_GE(pen4, 3);  // base, wall back, ground
  EXPECT_TRUE(NoNumberWord(ReadLines(dir / kAnswerFile)));
}

TEST(DamagedWedgeInput, LoadMarksAlongAVeryLongRowAreBounded) {
  // A level loaded row drawn 1E+6 m out at 160 units a metre: 1.6E+8 units, which every
  // 50 units would be 3.2 million marks (three lines each, about 250 MB). At most 100
  // marks stand on a row, spread over its length.
  ScratchFolder dir;
  auto s = wedge_test::FlatGround(0, 10);
  WedgeInput& in = s->in;
  in.x[2] = 2e6, in.x[3] = 3e6;
  s->profile_points = 4;
  GoverningWedge& g = s->gov;
  g.omega = 55, g.Pa = 100, g.cx = 1e6, g.cy = 2.5;  // span 2.5 + 5 + 5: s = 160
  ASSERT_EQ(write_wedge_drawing(dir.path(), *s), 0);
  EXPECT_LT(std::filesystem::file_size(dir / kDrawingFile), 64u * 1024);
  const auto l = ReadLines(dir / kDrawingFile);
  ExpectRecordsInRange(l);
  int marks = 0;  // the upright of each mark: a pen-2 line with x1 = x2 of height 160
  for (const std::string& line : l) {
    int x1, y1, x2, y2, st, pen;
    if (std::sscanf(line.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &st, &pen) == 6 &&
        pen == 2 && x1 == x2 && y1 - y2 == 160)
      ++marks;
  }
  EXPECT_LE(marks, 101);  // 100 along the row and the one at its end
  EXPECT_GE(marks, 90);
}

}  // namespace
