// The floating check on real caissons: the body volume against ZEKCAL's own member list
// of the same caisson (read from VXMJKN.CAL as the engine reads it), and the example's
// caisson through the symmetric calculation into a page the viewer prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "checks_floating/body.h"
#include "checks_floating/eccentric.h"
#include "checks_floating/report.h"
#include "checks_floating/symmetric.h"
#include "engine_body/caisson_pieces.h"
#include "engine_control/condition_reader.h"
#include "engine_control/tables.h"
#include "floating_fixture.h"
#include "geometry/outline.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace floating;

int FirstCaisson(const model::DesignModel& m) {
  for (int s = 0; s < model::kBlockSlots; ++s)
    if (m.Blocks[static_cast<std::size_t>(s)].TypeCode == model::kBlockCaisson) return s;
  return -1;
}

// Our body volume and the engine's over the full height, entry by entry summed.
void ExpectSameVolumeAsTheEngine(model::DesignModel& m, int slot) {
  test_support::WorkingScratchFolder folder("floating_cross");
  m.ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(m, "CAL", 1));
  plat::ConsoleMessageService console;
  plat::ScopedMessageService boxes(console);
  engine::reset_engine_tables();
  ASSERT_EQ(engine::read_condition_file(folder.path() / "VXMJKN.CAL"), 0);
  engine::CaissonMemberList list;
  engine::CellCentres cc;
  engine::list_caisson_members(slot, list, engine::eng.block[slot].caisson.height, 0.0, cc);
  double theirs = 0;
  for (int i = 0; i < list.count; ++i)
    theirs += engine::member_volume(engine::list_member(list, i));
  FloatingPartList body;
  double xm = 0;
  std::array<double, 11> centres{};
  BuildCaissonBodyParts(m, slot, body, xm, centres);
  double ours = 0;
  for (int i = 0; i < body.count; ++i) {
    const auto u = static_cast<std::size_t>(i);
    ours += body.a[u] * body.b[u] * body.c[u] / body.divisor[u] * body.pieces[u];
  }
  EXPECT_NEAR(ours, theirs, 0.001 * std::max(body.count, static_cast<int16_t>(list.count)));
  EXPECT_GT(ours, 0);
}

TEST(FloatingExample, BodyVolumeMatchesTheEnginesMemberList) {
  auto m = test_support::LoadExampleModel();
  const int slot = FirstCaisson(*m);
  ASSERT_GE(slot, 0);
  {
    SCOPED_TRACE("the example caisson");
    ExpectSameVolumeAsTheEngine(*m, slot);
  }
  {
    SCOPED_TRACE("with a head band over lowered partitions");
    auto& c = m->Blocks[static_cast<std::size_t>(slot)].Caisson;
    c.HasHeadBand = 1;
    c.PartitionsLowered = 1;
    c.HeadBandHeight = 0.5;
    c.HeadBandDepth = 1.0;
    c.HeadBandHaunchHeight = 0.3;
    c.HeadBandWallThickness = 0.2;
    c.HeadBandPartitionThickness = 0.15;
    geometry::BuildBlockOutline(*m, slot);
    ExpectSameVolumeAsTheEngine(*m, slot);
  }
}

// The level texts (angle 0) of a drawing that a line or dimension line crosses. A text of
// the drawing records stands on its point (x, y): 60 high and 30 a byte long to the right.
// (Upright texts stand with their foot against their ticks by the drawing's layout.)
std::vector<std::string> LabelsOverLines(const std::vector<std::string>& pzk) {
  struct Segment {
    double x1, y1, x2, y2;
  };
  struct Box {
    double left, top, right, bottom;
    std::string text;
  };
  std::vector<Segment> lines;
  std::vector<Box> boxes;
  for (std::size_t i = 0; i < pzk.size(); ++i) {
    std::istringstream in(pzk[i].substr(std::min<std::size_t>(1, pzk[i].size())));
    if (pzk[i].rfind("L ", 0) == 0 || pzk[i].rfind("Y ", 0) == 0) {
      Segment l{};
      if (in >> l.x1 >> l.y1 >> l.x2 >> l.y2) lines.push_back(l);
    } else if (pzk[i].rfind("K ", 0) == 0 && i + 1 < pzk.size()) {
      double x = 0, y = 0, w = 0, h = 0, angle = 0;
      in >> x >> y >> w >> h >> angle;
      const std::string& text = pzk[++i];
      if (angle == 0) boxes.push_back({x, y - 60, x + 30.0 * plat::Cp932Length(text), y, text});
    }
  }
  // Liang-Barsky: does the segment pass through the inside of the box?
  auto crosses = [](const Segment& l, const Box& b) {
    double t0 = 0, t1 = 1;
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {l.x1 - b.left, b.right - l.x1, l.y1 - b.top, b.bottom - l.y1};
    for (int k = 0; k < 4; ++k) {
      if (p[k] == 0) {
        if (q[k] <= 0) return false;
        continue;
      }
      const double r = q[k] / p[k];
      if (p[k] < 0)
        t0 = std::max(t0, r);
      else
        t1 = std::min(t1, r);
      if (t0 >= t1) return false;
    }
    return true;
  };
  std::vector<std::string> over;
  for (const Box& b : boxes)
    for (const Segment& l : lines)
      if (crosses(l, b)) {
        over.push_back(b.text);
        break;
      }
  return over;
}

// The example caisson off its balance (Gx 6.009 over Cx 6.000) takes 0.020 m of ballast in
// room A: the thickness stands above the ballast's level line, not over it and the floor.
// Thin and thick layers of every fill form keep their texts clear of the lines: whole
// rooms on the example's three rooms, half rooms on a caisson of one room across.
TEST(FloatingExample, FillLabelsStandClearOfTheLines) {
  test_support::ScratchFolder folder("floating_labels");
  auto m = test_support::LoadExampleModel();
  m->ProgramFolder = folder.path().string();
  const int slot = FirstCaisson(*m);
  ASSERT_GE(slot, 0);
  geometry::BuildBlockOutline(*m, slot);
  {
    FloatingCase fc;
    FloatingOutputs out{};
    plat::TextWriter w;
    ASSERT_TRUE(w.Open(folder.path() / "22FYJ00.PDT"));
    const FloatingRun run = CalcFloatingEccentric(*m, fc, slot, w, floating_test::DefaultInputs(),
                                                  floating_test::DefaultNames(), out, 0, 0);
    ASSERT_EQ(run.status, 2) << run.message;
    EXPECT_NEAR(out[7], 0.02, 1e-9);
    ASSERT_TRUE(w.Commit());
    const auto pzk = floating_test::FileLines(folder.path() / FloatingDrawingName(slot, 1));
    EXPECT_GE(floating_test::FindLine(pzk, "0.020m"), 0);
    EXPECT_THAT(LabelsOverLines(pzk), ::testing::IsEmpty());
  }
  auto one = floating_test::HandModel(folder.path());
  model::CaissonPart& wide = floating_test::HandCaisson(*one);
  wide.CellsAcross = 1;
  wide.CellWidths[0] = 9.0;
  floating_test::Rebuild(*one);
  struct Fill {
    const char* name;
    bool one_room;
    int16_t side, column;
    double ballast, stabiliser1, stabiliser2;
  };
  const Fill fills[] = {
      {"whole rooms, thin ballast under thick sand", false, 0, 1, 0.02, 0.6, 0},
      {"whole rooms, thick ballast under thin sand", false, 0, 1, 0.6, 0.02, 0},
      {"whole rooms, thin stabiliser 2", false, 0, 0, 0, 0.5, 0.05},
      {"sea-side half, thin", true, 1, 1, 0.02, 0.03, 0.02},
      {"land-side half, thin", true, 2, 1, 0.02, 0.03, 0.02},
      {"sea-side half, thick", true, 1, 1, 0.8, 0.5, 0.4},
  };
  FloatingTotals totals{};
  totals.gx = 6.009;
  totals.gy = 4.244;
  FloatingPartList buoyancy{}, mat{};
  buoyancy.gx = 6.0;
  buoyancy.gy = 3.67;
  FloatingResult result{};
  result.draft = 7.485;
  result.gm = 0.515;
  for (const Fill& f : fills) {
    SCOPED_TRACE(f.name);
    const model::DesignModel& dm = f.one_room ? *one : *m;
    const int s = f.one_room ? 0 : slot;
    FloatingCase fc;
    fc.halfRoomSide = f.side;
    fc.fillColumn = f.column;
    fc.ballastThickness = f.ballast;
    fc.stabiliser1Thickness = f.stabiliser1;
    fc.stabiliser2Thickness = f.stabiliser2;
    plat::TextWriter page;
    ASSERT_TRUE(page.Open(folder.path() / "page.pdt"));
    ASSERT_TRUE(DrawFloatingCaisson(dm, s, page, totals, buoyancy, fc, result, mat, 1));
    ASSERT_TRUE(page.Commit());
    EXPECT_THAT(LabelsOverLines(floating_test::FileLines(folder.path() / FloatingDrawingName(s, 1))),
                ::testing::IsEmpty());
  }
}

TEST(FloatingExample, ExampleCaissonPagePrints) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("floating_example");
  auto m = test_support::LoadExampleModel();
  m->ProgramFolder = folder.path().string();
  const int slot = FirstCaisson(*m);
  ASSERT_GE(slot, 0);
  geometry::BuildBlockOutline(*m, slot);  // the drawing reads the outline
  ASSERT_TRUE(CheckFloatingCaisson(*m, slot, 0, true).empty());
  FloatingCase fc;
  FloatingOutputs before{}, after{};
  {
    plat::TextWriter w;
    ASSERT_TRUE(w.Open(folder.path() / "22FYJ00.PDT"));
    w.WriteLine("浮遊時安定計算");
    w.WriteLine("  26  12  19  10  30  00        ");
    const FloatingRun run = CalcFloatingSymmetric(*m, fc, slot, w, floating_test::DefaultInputs(),
                                                  floating_test::DefaultNames(), after, before,
                                                  0, 0);
    EXPECT_GE(run.status, 0);
    ASSERT_TRUE(w.Commit());
  }
  fs::path one = folder.path() / "one";
  test_support::CopyFiles(folder.path(), one, [](const std::string& n) {
    return n.find("FYJ") != std::string::npos || n.rfind("M_FU", 0) == 0;
  });
  const std::string text = test_support::PrintFolderText(one, "floating.pdf");
  EXPECT_NE(text.find("ケーソン浮遊時の安定計算"), std::string::npos);
  EXPECT_NE(text.find("全体の重量・重心"), std::string::npos);
  EXPECT_NE(text.find("傾心高 GM"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("FLOATING_EXAMPLE_KEEP"))
    fs::copy_file(one / "floating.pdf", keep, fs::copy_options::overwrite_existing);
}

}  // namespace
