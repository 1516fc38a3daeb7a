// The floating check on real caissons: the body volume against ZEKCAL's own member list
// of the same caisson (read from VXMJKN.CAL as the engine reads it), and the example's
// caisson through the symmetric calculation into a page the viewer prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "checks_floating/body.h"
#include "checks_floating/symmetric.h"
#include "engine_body/caisson_pieces.h"
#include "engine_control/condition_reader.h"
#include "engine_control/tables.h"
#include "floating_fixture.h"
#include "geometry/outline.h"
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
