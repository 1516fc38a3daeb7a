// Caisson haunches, footings, head band and fill; the L-shaped blocks with their backfill:
// the stated lines for three blocks, the edge cases as statement counts per comment line,
// and the solids weighed and closed through the script reader.
#include <gtest/gtest.h>

#include <cmath>

#include "export_scene/scene_blocks.h"
#include "geometry/fields.h"
#include "geometry/lblock_section.h"
#include "geometry/outline.h"
#include "platform/cp932.h"
#include "scene_fixtures.h"
#include "scene_reader.h"
#include "test_support/example_run.h"
#include "test_support/files.h"

namespace {

using scene_test::CaissonSpec;
using scene_test::LBlockSpec;
using Counts = std::vector<std::pair<std::string, int>>;

std::string Golden(const std::string& name) {
  return test_support::ReadBytes(std::filesystem::path(QW_TEST_DATA) / "export" / name);
}

std::string Cp932(const std::string& utf8) {
  const auto b = plat::ToCp932(utf8);
  return b ? *b : std::string("(no CP932 form)");
}

// The block's lines as its emitter writes them.
std::string Emit(const model::DesignModel& m, int slot, int16_t number) {
  scene::SceneFile f;
  scene::SceneGroupList groups;
  const model::BlockRecord& b = m.Blocks[slot];
  if (b.TypeCode == model::kBlockL) {
    if (b.LBlock.ShapeType == 3)
      scene::EmitLBlockVariant3(f, b, number, groups);
    else
      scene::EmitLBlockSolid(f, b, number, groups);
  } else {
    scene::EmitCaissonSolid(f, b, number, groups);
  }
  return f.Text();
}

std::string CaissonLines(const CaissonSpec& s) {
  auto m = scene_test::EmptyModel();
  scene_test::AddCaisson(*m, 0, 0, s);
  return Emit(*m, 0, 0);
}

std::string LBlockLines(const LBlockSpec& s, int16_t number = 1) {
  auto m = scene_test::EmptyModel();
  scene_test::AddLBlock(*m, 0, number, s);
  return Emit(*m, 0, number);
}

// Statements (a face writer's triangles count one each) under every comment line.
Counts MemberCounts(const std::string& text) {
  Counts counts;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    const std::string line = text.substr(at, end - at);
    at = end + 2;
    if (line.rfind("  //", 0) == 0)
      counts.emplace_back(line.substr(line.rfind("//  ", 4) == 2 ? 6 : 4), 0);
    else if (line.find("Set_") != std::string::npos && !counts.empty())
      ++counts.back().second;
  }
  return counts;
}

int CountOf(const Counts& c, const std::string& name) {
  for (const auto& [n, k] : c)
    if (n == name) return k;
  return -1;  // no such comment line
}

// The 1 x 1 caisson of the golden: footing type 1 both sides, slab 0.5, haunches 0.3, a head
// band (1.0 high, 0.5 below the top, haunch 0.3, thickness 0.4) and two fill layers.
CaissonSpec OneCell() {
  CaissonSpec s;
  s.footing = 1;
  s.refX = 0;
  s.refY = -10;
  s.W = 6;
  s.L = 8;
  s.H = 10;
  s.T = 0.5;
  s.Tw = 0.5;
  s.TwL = 0.5;
  s.Tp = 0;
  s.TpL = 0;
  s.widths = {5};
  s.lengths = {7};
  s.haunch = 0.3;
  s.fl = 1;
  s.fh = 0.5;
  s.fa = 0.3;
  s.band = 1;
  s.bandH = 1;
  s.bandTop = 0.5;
  s.bandHaunch = 0.3;
  s.bandWall = 0.4;
  s.bandPart = 0.2;
  s.fill = {{2.0, 22.6}, {7.5, 18.0}};
  return s;
}

// The backfill's stated example block: shape 4, x0 10, z0 0, H 3, Tt 0.6, Tz 0.5, L 5,
// Sh 0.3, e1 2, B 4.4, Tf 0.4, Lf 1, Hf 0, layers 1.0, 0.8, 0.6.
LBlockSpec StatedBlock() {
  LBlockSpec s;
  s.shape = 4;
  s.Xr = 10;
  s.z0 = 0;
  s.H = 3;
  s.Tt = 0.6;
  s.Tz = 0.5;
  s.L = 5;
  s.Sh = 0.3;
  s.e = 2;
  s.B = 4.4;
  s.Tf = 0.4;
  s.Lf = 1;
  s.Hf = 0;
  s.fill = {{1.0, 18.0}, {0.8, 24.0}, {0.6, 19.0}};
  return s;
}

// Shape 3 with a vertical face (Lz 0) and a cut 0.8 by 0.6.
LBlockSpec ShapeThree() {
  LBlockSpec s;
  s.shape = 3;
  s.Xr = 0;
  s.z0 = 0;
  s.H = 3;
  s.Tt = 0.5;
  s.Hf = 0.5;  // Ha, the knee
  s.Lf = 0;    // Lz
  s.Tz = 0.4;
  s.Sh = 0.2;
  s.L = 3;
  s.B = 2;
  s.Tf = 0.4;
  s.La = 0.8;  // Fa
  s.Ha = 0.6;  // Fb
  s.fill = {{1.2, 18.0}, {1.3, 19.0}};
  return s;
}

TEST(SceneDetails, BlocksAsStated) {
  struct Case {
    const char* golden;
    std::function<std::string()> lines;
  } cases[] = {
      {"scene_caisson_1x1.js", [] { return CaissonLines(OneCell()); }},
      {"scene_lblock_shape4.js", [] { return LBlockLines(StatedBlock(), 1); }},
      {"scene_lblock_shape3.js", [] { return LBlockLines(ShapeThree(), 2); }},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp932(c.lines()), Golden(c.golden)) << c.golden;
}

}  // namespace

namespace {

// Every face set closed: each directed edge meets its reverse.
void ExpectFaceSetsClosed(const scene_test::SceneScript& s, const std::string& what) {
  for (const auto& set : scene_test::FaceSets(s))
    EXPECT_TRUE(scene_test::TrianglesClosed(set)) << what << " line " << set[0]->line;
}

// The example caisson: the body's members add up to the weighed member sum of the engine's
// caisson test (483.162 m3), the fill to 1117.188 m3, together W·L·H plus the footings.
TEST(SceneDetails, ExampleCaissonWeighs) {
  geometry::RegisterGeometryWithModel();
  auto m = test_support::LoadExampleModel();
  ASSERT_EQ(m->Blocks[0].TypeCode, model::kBlockCaisson);
  const scene_test::SceneScript s = scene_test::ReadScene(Emit(*m, 0, m->BlockNos[0]));
  const std::string g = scene::BlockGroupLetter(m->BlockNos[0], 0);
  const double body = scene_test::GroupVolume(s, g), fill = scene_test::GroupVolume(s, g + "2");
  EXPECT_NEAR(body, 483.162, 0.0005);
  EXPECT_NEAR(fill, 1117.188, 0.0005);
  const model::CaissonPart& c = m->Blocks[0].Caisson;
  using namespace geometry::fields;
  const double footings =
      2 * (FootingLength(c) * FootingHeight(c) + FootingHaunch(c) * FootingHaunch(c) / 2) *
      Length(c);
  EXPECT_NEAR(body + fill, Width(c) * Length(c) * Height(c) + footings, 1e-6);
  EXPECT_NEAR(body + fill, 1600.35, 0.0005);
  ExpectFaceSetsClosed(s, "example");
}

}  // namespace
