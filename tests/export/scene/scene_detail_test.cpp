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

using scene_test::CaissonDims;
using scene_test::LBlockDims;
using Counts = std::vector<std::pair<std::string, int>>;

// Reads the raw bytes of an expected script, so its encoding and line ends take part in the
// comparison as well as its text.
std::string Golden(const std::string& name) {
  return test_support::ReadBytes(std::filesystem::path(QW_TEST_DATA) / "export" / name);
}

// Text that has no CP932 form becomes a marker string instead of an empty optional being read, so
// the comparison with the golden fails and shows why.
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
    // Shape 3 has its own emitter, and its result is dropped here. A block that cannot be built
    // shows up only as text without solids; ShapeThreeThatCannotBeBuilt calls the emitter directly
    // to check the result.
    if (b.LBlock.ShapeType == 3)
      scene::EmitLBlockVariant3(f, b, number, groups);
    else
      scene::EmitLBlockSolid(f, b, number, groups);
  } else {
    scene::EmitCaissonSolid(f, b, number, groups);
  }
  return f.Text();
}

// Uses slot 0 and block number 0, which is why the caisson tests look for the body in group "A"
// and the fill in "A2".
std::string CaissonLines(const CaissonDims& s) {
  auto m = scene_test::EmptyModel();
  scene_test::AddCaisson(*m, 0, 0, s);
  return Emit(*m, 0, 0);
}

// The default number 1 gives the groups "B" and "B2" that the L-block tests ask for. The slot
// stays 0 whatever the number is.
std::string LBlockLines(const LBlockDims& s, int16_t number = 1) {
  auto m = scene_test::EmptyModel();
  scene_test::AddLBlock(*m, 0, number, s);
  return Emit(*m, 0, number);
}

// Statements (a face writer's triangles count one each) under every comment line.
Counts MemberCounts(const std::string& text) {
  Counts counts;
  // Needs every line, the last included, to end in CRLF, because the scan steps over those two
  // bytes to reach the next line.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    const std::string line = text.substr(at, end - at);
    at = end + 2;
    // A comment line opens an entry with count 0, so a member heading with no solids stays
    // distinct from a heading that is not written. Some headings have two spaces after the slashes
    // and some have none: "  //  垂直ハンチ" is cut at 6, "  //底版" at 4, and both give the bare name.
    if (line.rfind("  //", 0) == 0)
      counts.emplace_back(line.substr(line.rfind("//  ", 4) == 2 ? 6 : 4), 0);
    else if (line.find("Set_") != std::string::npos && !counts.empty())
      ++counts.back().second;
  }
  return counts;
}

// Returns the first entry of that name; a heading that occurs again later in the text is not added
// to it.
int CountOf(const Counts& c, const std::string& name) {
  for (const auto& [n, k] : c)
    if (n == name) return k;
  return -1;  // no such comment line
}

// The 1 x 1 caisson of the golden: footing type 1 both sides, slab 0.5, haunches 0.3, a head
// band (1.0 high, 0.5 below the top, haunch 0.3, thickness 0.4) and two fill layers.
CaissonDims OneCell() {
  CaissonDims s;
  s.footing = 1;
  s.refX = 0;
  s.refY = -10;
  // The outer size agrees with the cell and walls: 0.5 + 5 + 0.5 = 6 across and 0.5 + 7 + 0.5 = 8
  // along. The tiling test relies on this, so change these values together.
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
  // The layers add up to 2.0 + 7.5 = 9.5, which is H - T, so the fill reaches from the top of the
  // cell to the slab.
  s.fill = {{2.0, 22.6}, {7.5, 18.0}};
  return s;
}

// The backfill's stated example block: shape 4, x0 10, z0 0, H 3, Tt 0.6, Tz 0.5, L 5,
// Sh 0.3, e1 2, B 4.4, Tf 0.4, Lf 1, Hf 0, layers 1.0, 0.8, 0.6.
LBlockDims StatedBlock() {
  LBlockDims s;
  s.shape = 4;
  s.Xr = 10;
  s.z0 = 0;
  s.H = 3;
  s.Tt = 0.6;
  s.Tz = 0.5;
  s.L = 5;
  s.Sh = 0.3;
  // With Tf 0.4 this centres the counterfort in B: 2 + 0.4 + 2 = 4.4.
  s.e = 2;
  s.B = 4.4;
  s.Tf = 0.4;
  s.Lf = 1;
  s.Hf = 0;
  // The layers sum to 2.4 = H - Tt, so the backfill takes up the full height above the slab.
  s.fill = {{1.0, 18.0}, {0.8, 24.0}, {0.6, 19.0}};
  return s;
}

// Shape 3 with a vertical face (Lz 0) and a cut 0.8 by 0.6.
LBlockDims ShapeThree() {
  // The block fields carry other meanings for this shape, as noted beside them. Hf equals Tt, so
  // the knee lies on the slab's top, and the layers sum to 1.2 + 1.3 = 2.5 = H - Tt.
  LBlockDims s;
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

// The stated shape-4 block's body worked out from its dimensions, member by member as the
// member table gives them: x0 = Xr = 10 (no footing), zs = z0 + Tt = 0.6, one counterfort at
// yk = e = 2, triangular (Hf 0) with the cut-back c = (L - Tz - Lf) / (H - Tt - Hf) x Sh =
// 3.5 / 2.4 x 0.3 = 0.4375. The writers themselves are checked in scene_writers_test.
TEST(SceneDetails, LBlockBodyFromItsDimensions) {
  const LBlockDims d = StatedBlock();
  const double x0 = d.Xr, z0 = d.z0, zs = z0 + d.Tt, yk = d.e;
  const double H = d.H, Tt = d.Tt, Tz = d.Tz, L = d.L, Lf = d.Lf, B = d.B, Tf = d.Tf, Sh = d.Sh,
               Hf = d.Hf, e = d.e;
  // The counterfort's sloping edge runs back 3.5 over a height of 2.4, so at the haunch height 0.3
  // it stands 0.4375 in from the block's end. The full-size slab haunch has to stop there, and a
  // tapering piece covers the rest.
  const double c = (L - Tz - Lf) / (H - Tt - Hf) * Sh;
  ASSERT_DOUBLE_EQ(c, 0.4375);
  // The expected text goes through the same writers as the emitter, so number formatting cancels
  // out and the test pins the coordinates, the headings and the order of the members.
  scene::SceneFile want;
  scene::SceneGroupList groups;
  // The group is opened before any member because the emitted text starts with the same opening,
  // and each writer needs the group name it returns.
  const std::string g = scene::OpenSceneGroup(want, groups, 1, 0);
  using P = scene::ScenePoint;
  // The direction picks the axis of the extrusion: 0 takes an outline in plan and goes up z, 1
  // takes an x-z outline along y, 2 takes a y-z outline along x.
  auto four = [&](P a, P b, P p, P q, double depth, int16_t dir) {
    scene::WriteExtrude4x(want, a, b, p, q, depth, dir, 192, 192, 192, 0, 0.8, g);
  };
  auto three = [&](P a, P b, P p, double depth, int16_t dir) {
    scene::WriteExtrude3x(want, a, b, p, depth, dir, 192, 192, 192, 0, 0.8, g);
  };
  want.Line("  //底版");
  four({x0, 0, z0}, {x0 + L, 0, z0}, {x0 + L, B, z0}, {x0, B, z0}, Tt, 0);
  want.Line("  //前壁");
  four({x0, 0, zs}, {x0 + Tz, 0, zs}, {x0 + Tz, B, zs}, {x0, B, zs}, H - Tt, 0);
  want.Line("  //扶壁縦");
  four({x0 + Tz, yk, zs}, {x0 + Tz + Lf, yk, zs}, {x0 + Tz + Lf, yk + Tf, zs}, {x0 + Tz, yk + Tf, zs},
       H - Tt, 0);
  want.Line("  //扶壁三角");
  three({x0 + Tz + Lf, yk, zs + Hf}, {x0 + L, yk, zs + Hf}, {x0 + Tz + Lf, yk, z0 + H}, Tf, 1);
  // No "扶壁横": Hf is 0.
  want.Line("  //垂直ハンチ");
  // The two triangles sit in the corners between the wall and each side of the counterfort. Their
  // points are listed in different orders so that both run counter-clockwise seen from above.
  three({x0 + Tz, yk, zs}, {x0 + Tz, yk - Sh, zs}, {x0 + Tz + Sh, yk, zs}, H - Tt, 0);
  three({x0 + Tz, yk + Tf, zs}, {x0 + Tz + Sh, yk + Tf, zs}, {x0 + Tz, yk + Tf + Sh, zs}, H - Tt, 0);
  want.Line("  //水平ハンチ法平");
  // The pieces along the wall cover y 0 to 1.7 and 2.7 to 4.4. The gap of 1.0 between them is the
  // counterfort, 0.4, and a corner of 0.3 on either side, which the corner pyramids fill.
  for (double ya : {0.0, B - e + Sh})
    three({x0 + Tz, ya, zs}, {x0 + Tz + Sh, ya, zs}, {x0 + Tz, ya, zs + Sh}, e - Sh, 1);
  want.Line("  //水平ハンチ法直");
  const double xh = x0 + Tz + Sh;
  // Runs from 10.8 for 5 - 0.5 - 0.3 - 0.4375 = 3.7625 and so ends at 14.5625, exactly where the
  // tapering piece begins.
  three({xh, yk, zs}, {xh, yk - Sh, zs}, {xh, yk, zs + Sh}, L - Tz - Sh - c, 2);
  three({xh, yk + Tf, zs}, {xh, yk + Tf, zs + Sh}, {xh, yk + Tf + Sh, zs}, L - Tz - Sh - c, 2);
  want.Line("  //水平ハンチ法直B");
  const double xc = x0 + L - c, xe = x0 + L;
  // A rectangle on the slab with its apex above the counterfort side at xc, so the haunch drops
  // from full height to nothing at the block's end.
  scene::WriteFivePointFaces(want, {xc, yk, zs}, {xc, yk - Sh, zs}, {xe, yk - Sh, zs},
                             {xe, yk, zs}, {xc, yk, zs + Sh}, 192, 192, 192, 0, 0.8, g);
  // The base points keep the same turning sense as on the other side, while the apex moves to the
  // low-y edge, since here the counterfort lies on that side.
  scene::WriteFivePointFaces(want, {xc, yk + Tf + Sh, zs}, {xc, yk + Tf, zs}, {xe, yk + Tf, zs},
                             {xe, yk + Tf + Sh, zs}, {xc, yk + Tf, zs + Sh}, 192, 192, 192, 0, 0.8,
                             g);
  want.Line("  //隅角部ハンチ");
  const double xw = x0 + Tz;
  // The base is the upright rectangle across the corner, and the apex is the slab point where the
  // two slab haunches meet. Each corner piece holds Sh³ / 3 = 0.009.
  scene::WritePyramidFaces(want, {xh, yk, zs + Sh}, {xh, yk, zs}, {xw, yk - Sh, zs},
                           {xw, yk - Sh, zs + Sh}, {xh, yk - Sh, zs}, 192, 192, 192, 0, 0.8, g);
  scene::WritePyramidFaces(want, {xw, yk + Tf + Sh, zs + Sh}, {xw, yk + Tf + Sh, zs},
                           {xh, yk + Tf, zs}, {xh, yk + Tf, zs + Sh}, {xh, yk + Tf + Sh, zs}, 192,
                           192, 192, 0, 0.8, g);
  // No footing (shape 4); the backfill's group follows.
  const std::string got = LBlockLines(d, 1);
  ASSERT_GE(got.size(), want.Text().size());
  // Only the leading part is compared, because the backfill's group and solids follow the body in
  // the same text.
  EXPECT_EQ(got.substr(0, want.Text().size()), want.Text());
  // The search starts at the end of the expected body, so the backfill group must open after it;
  // an earlier opening does not satisfy the check.
  EXPECT_NE(got.find("const BlockB2 = new THREE.Group();", want.Text().size()), std::string::npos);
}

// Compares byte for byte, so a change in spacing, digits, line ends or member order fails here
// even when the solids stay the same. The geometric tests below tell whether such a change also
// moved a solid.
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
  // The line reported is that of the set's first triangle, which leads to the open solid in the
  // script.
  for (const auto& set : scene_test::FaceSets(s))
    EXPECT_TRUE(scene_test::TrianglesClosed(set)) << what << " line " << set[0]->line;
}

// The example caisson: the body's members add up to the weighed member sum of the engine's
// caisson test (483.162 m3), the fill to 1117.188 m3, together W·L·H plus the footings.
TEST(SceneDetails, ExampleCaissonWeighs) {
  geometry::RegisterGeometryWithModel();
  auto m = test_support::LoadExampleModel();
  // Stops the test on another block type, since Emit chooses by type code and the dimensions read
  // below come from the caisson part of the record.
  ASSERT_EQ(m->Blocks[0].TypeCode, model::kBlockCaisson);
  const scene_test::SceneScript s = scene_test::ReadScene(Emit(*m, 0, m->BlockNos[0]));
  // The letter follows from the block's number, not its slot, and the fill's group is the same
  // letter with "2" added.
  const std::string g = scene::BlockGroupLetter(m->BlockNos[0], 0);
  const double body = scene_test::GroupVolume(s, g), fill = scene_test::GroupVolume(s, g + "2");
  EXPECT_NEAR(body, 483.162, 0.0005);
  EXPECT_NEAR(fill, 1117.188, 0.0005);
  const model::CaissonPart& c = m->Blocks[0].Caisson;
  using namespace geometry::fields;
  // Counts both sides: a rectangle of length by height plus a triangular haunch with two equal
  // legs, each carried along the caisson's length.
  const double footings =
      2 * (FootingLength(c) * FootingHeight(c) + FootingHaunch(c) * FootingHaunch(c) / 2) *
      Length(c);
  // The tolerance is tight because both sides are computed from the record. The stated volumes
  // have three decimals, so they get 0.0005; they add up as 483.162 + 1117.188 = 1600.35.
  EXPECT_NEAR(body + fill, Width(c) * Length(c) * Height(c) + footings, 1e-6);
  EXPECT_NEAR(body + fill, 1600.35, 0.0005);
  ExpectFaceSetsClosed(s, "example");
}

}  // namespace

namespace {

// Most counts grow with the cells. The default block has 3 x 2 = 6 cells, so 4 corners or 4 sides
// per cell give 24, and a corner haunch made of 6 triangles gives 24 * 6. A haunch of size 0 still
// writes its statements, whereas a member that does not apply loses its heading and counts as -1.
TEST(SceneDetails, CaissonHaunchFootingAndBandCounts) {
  struct Case {
    const char* what;
    std::function<void(CaissonDims&)> change;
    Counts expected;  // a count of -1: no such comment line
  } cases[] = {
      {"3 x 2 with slab, no footing, no band",
       [](CaissonDims&) {},
       {{"垂直ハンチ", 24},
        {"水平ハンチ", 24},
        {"隅角部ハンチ", 24 * 6},
        {"フーチング左側", -1},
        {"フーチング右側", -1},
        {"鉢巻拡幅部-側壁隔壁面", -1},
        {"鉢巻ハンチ-隅角部B", -1}}},
      {"cellular block",
       [](CaissonDims& c) {
         // Without a slab there is no floor to haunch, so the floor and corner headings disappear
         // while the 24 upright corner haunches stay.
         c.type = model::kBlockCellular;
         c.T = 0;
       },
       {{"垂直ハンチ", 24}, {"水平ハンチ", -1}, {"隅角部ハンチ", -1}}},
      {"haunch size 0",
       [](CaissonDims& c) { c.haunch = 0; },
       {{"垂直ハンチ", 24}, {"水平ハンチ", 24}, {"隅角部ハンチ", 24 * 6}}},
      {"footing 1",
       [](CaissonDims& c) { c.footing = 1; },
       {{"フーチング左側", 2}, {"フーチング右側", 2}}},
      {"footing 2",
       [](CaissonDims& c) { c.footing = 2; },
       {{"フーチング左側", 2}, {"フーチング右側", 2}}},
      {"footing 3",
       [](CaissonDims& c) { c.footing = 3; },
       {{"フーチング左側", 2}, {"フーチング右側", -1}}},
      {"footing 4",
       [](CaissonDims& c) { c.footing = 4; },
       {{"フーチング左側", 2}, {"フーチング右側", -1}}},
      {"footing 5",
       [](CaissonDims& c) { c.footing = 5; },
       {{"フーチング左側", -1}, {"フーチング右側", -1}}},
      {"footing 6",
       [](CaissonDims& c) { c.footing = 6; },
       {{"フーチング左側", -1}, {"フーチング右側", 2}}},
      {"footing 7",
       [](CaissonDims& c) { c.footing = 7; },
       {{"フーチング左側", -1}, {"フーチング右側", 2}}},
      {"band on, 3 x 2",
       [](CaissonDims& c) {
         // Per cell the band has 4 side pieces, 4 corners of kind A and 8 of kind B. In the haunch
         // part a kind A corner takes 8 triangles and a kind B corner 6, so six cells give 24 * 8
         // and 48 * 6, and the single cell below gives 32 and 48.
         c.band = 1;
         c.bandH = 1;
         c.bandTop = 0.5;
         c.bandHaunch = 0.3;
         c.bandWall = 0.4;
         c.bandPart = 0.2;
       },
       {{"鉢巻拡幅部-側壁隔壁面", 24},
        {"鉢巻拡幅部-隅角部A", 24},
        {"鉢巻拡幅部-隅角部B", 48},
        {"鉢巻ハンチ-側壁隔壁面", 24},
        {"鉢巻ハンチ-隅角部A", 24 * 8},
        {"鉢巻ハンチ-隅角部B", 48 * 6}}},
      {"band on, 1 x 1",
       [](CaissonDims& c) { c = OneCell(); },
       {{"鉢巻拡幅部-側壁隔壁面", 4},
        {"鉢巻拡幅部-隅角部A", 4},
        {"鉢巻拡幅部-隅角部B", 8},
        {"鉢巻ハンチ-側壁隔壁面", 4},
        {"鉢巻ハンチ-隅角部A", 32},
        {"鉢巻ハンチ-隅角部B", 48}}},
      {"band switch other than 1",
       [](CaissonDims& c) {
         c = OneCell();
         // Set after OneCell, which switches the band on. The band's sizes stay filled in, so the
         // missing headings come from the switch alone.
         c.band = 2;
       },
       {{"鉢巻拡幅部-側壁隔壁面", -1}, {"鉢巻ハンチ-側壁隔壁面", -1}}},
  };
  for (const Case& c : cases) {
    CaissonDims dims;
    c.change(dims);
    const Counts got = MemberCounts(CaissonLines(dims));
    // Only the listed headings are checked; others may appear in the text without failing the
    // case.
    for (const auto& [name, n] : c.expected)
      EXPECT_EQ(CountOf(got, name), n) << c.what << ": " << name;
  }
}

// Two cells across, one along, partitions lowered: the corners touching the partition stop
// below the band, the corners between two outer walls keep the full height.
TEST(SceneDetails, LoweredPartitionCorners) {
  CaissonDims s;
  s.widths = {3.6, 3.6};
  s.lengths = {9};
  s.band = 1;
  s.lowered = 1;
  s.bandTop = 0.7;
  s.bandH = 0.5;
  const scene_test::SceneScript script = scene_test::ReadScene(CaissonLines(s));
  const auto v = scene_test::SolidsUnder(script, "  //  垂直ハンチ");
  // Two cells with four corners each. It is an assert because the loop below indexes all eight.
  ASSERT_EQ(v.size(), 8u);
  const double full = s.H - s.T, low = s.H - s.T - s.bandTop;
  // The corners run around each cell, so B and C of cell 0 and A and D of cell 1 touch the shared
  // partition. Those are shortened by bandTop, 0.7.
  const double want[8] = {full, low, low, full, low, full, full, low};  // A B C D of cells 0, 1
  // Compared exactly, so the depth printed in the script has to read back as the same double.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(v[k]->depth, want[k]) << k;
}

// Fill solids of each layer in order: X for an upright extrusion, C12 or C16 for a convex
// solid of that many points; layers separated by "|".
std::string FillPieces(const CaissonDims& s) {
  const std::string text = CaissonLines(s);
  const scene_test::SceneScript script = scene_test::ReadScene(text);
  std::string out;
  int colour = -1;
  for (const auto* x : scene_test::SolidsUnder(script, "", "A2")) {
    // A change of colour is taken as the start of the next layer, so neighbouring layers need
    // weights that give different colours. The start value -1 cannot equal a packed colour, which
    // keeps a separator from appearing before the first piece.
    const int c = x->r * 65536 + x->g * 256 + x->b;
    if (colour != -1 && c != colour) out += "| ";
    colour = c;
    if (x->kind == scene_test::SceneSolid::ExtrudeXx) {
      out += "X ";
    } else {
      out += 'C';
      out += std::to_string(x->points.size());
      out += ' ';
    }
  }
  return out;
}

// From the top, the cell splits into the part above the band, the band's upright part, the band's
// haunch, the cell below and the floor haunch. A layer yields one piece for each part it reaches:
// X for the upright ones, C16 for the band's haunch and C12 for the floor haunch.
TEST(SceneDetails, FillZones) {
  auto band = [](CaissonDims& c, double top, double h, double haunch) {
    c.band = 1;
    c.bandTop = top;
    c.bandH = h;
    c.bandHaunch = haunch;
    c.bandWall = 0.4;
    c.bandPart = 0.2;
  };
  struct Case {
    const char* what;
    std::function<void(CaissonDims&)> change;
    std::string pieces;
  } cases[] = {
      {"no band: the top has code 6",
       [](CaissonDims& c) {
         c.fill = {{9.5, 20}};
       },
       "X C12 "},
      {"cellular: no floor haunch",
       [](CaissonDims& c) {
         c.type = model::kBlockCellular;
         c.T = 0;
         // With T 0 the cell is 10 deep, not 9.5, so the layer is thicker to match.
         c.fill = {{10, 20}};
       },
       "X "},
      {"band flush with the top",
       [&](CaissonDims& c) {
         // With the band starting at the top there is no part above it, so the leading X of the
         // other band cases is missing.
         band(c, 0, 1, 0.3);
         c.fill = {{9.5, 20}};
       },
       "X C16 X C12 "},
      {"three-piece first layer ending in the band's haunch",
       [&](CaissonDims& c) {
         band(c, 0.5, 1, 0.3);
         // The parts end at depths 0.5, 1.5 and 1.8. A first layer of 1.6 gives pieces of 0.5, 1.0
         // and 0.1, and the second layer takes the remaining 0.2 of the haunch before going on
         // below, so C16 stands on both sides of the separator.
         c.fill = {{1.6, 20}, {7.9, 18}};
       },
       "X X C16 | C16 X C12 "},
      {"a layer wholly inside zone 2",
       [&](CaissonDims& c) {
         band(c, 0.5, 1, 0.3);
         // The layers end at 0.6 and 0.9, both between 0.5 and 1.5. The middle one is therefore a
         // single upright piece, and the last one starts inside the band.
         c.fill = {{0.6, 20}, {0.3, 18}, {8.6, 19}};
       },
       "X X | X | X C16 X C12 "},
      {"zero band haunch: a flat zone-3 solid",
       [&](CaissonDims& c) {
         band(c, 0.5, 1, 0);
         c.fill = {{9.5, 20}};
       },
       "X X C16 X C12 "},
      {"zero floor haunch: a flat 12-point solid",
       [](CaissonDims& c) {
         c.haunch = 0;
         c.fill = {{9.5, 20}};
       },
       "X C12 "},
  };
  for (const Case& c : cases) {
    CaissonDims dims;
    c.change(dims);
    // Set after the case's change so that each case has one cell; with more cells the pieces would
    // repeat for each of them.
    dims.widths = {7.4};
    dims.lengths = {9};
    EXPECT_EQ(FillPieces(dims), c.pieces) << c.what;
  }
}

TEST(SceneDetails, FillDepthsAndOutlines) {
  CaissonDims s;
  s.widths = {7.4};
  s.lengths = {9};
  s.band = 1;
  s.bandTop = 0.5;
  s.bandH = 1;
  s.bandHaunch = 0.3;
  s.bandWall = 0.4;
  s.fill = {{0.6, 20}, {0.3, 18}, {8.6, 19}};
  const scene_test::SceneScript script = scene_test::ReadScene(CaissonLines(s));
  const auto pieces = scene_test::SolidsUnder(script, "", "A2");
  ASSERT_GE(pieces.size(), 4u);
  // Zone 1 from the top, 0.5 deep; zone 2 of the first layer 0.1 under the band's top;
  // the second layer wholly inside zone 2: its own thickness from its own top.
  EXPECT_NEAR(pieces[0]->depth, -0.5, 1e-12);
  // Depths are negative because the outline lies at the top of the piece and is extruded
  // downwards. Here 0.6 - 0.5 = 0.1 of the first layer is left below the band's top.
  EXPECT_NEAR(pieces[1]->depth, -0.1, 1e-12);
  EXPECT_NEAR(pieces[2]->depth, -0.3, 1e-12);
  EXPECT_NEAR(pieces[2]->points[0].z, s.refY + s.H - 0.6, 1e-12);
  // Band outline: inset by the wall's band thickness on both x sides (one cell across).
  EXPECT_NEAR(pieces[1]->points[0].x, s.Tw + 0.4, 1e-12);
  EXPECT_NEAR(pieces[1]->points[3].x, s.Tw + 7.4 - 0.4, 1e-12);
  for (const auto* p : pieces) EXPECT_EQ(p->opacity, 1) << p->line;
}

// Weights 22.6 and 24.0 have greys of their own and use up no palette step: 19.0 in third place
// still gets the second colour. The near values 22.59 and 24.001 take palette colours. The palette
// has five entries, and the sixth layer repeats the last.
TEST(SceneDetails, FillPalettes) {
  struct Case {
    std::vector<double> weights;
    std::vector<scene::SceneColour> colours;
  } cases[] = {
      {{18.0, 22.6, 19.0, 24.0}, {{237, 125, 29}, {221, 221, 221}, {255, 192, 0}, {192, 192, 192}}},
      {{20, 20, 20, 20, 20, 20},
       {{237, 125, 29},
        {255, 192, 0},
        {248, 203, 173},
        {255, 230, 153},
        {198, 89, 17},
        {198, 89, 17}}},
      {{22.59, 24.001}, {{237, 125, 29}, {255, 192, 0}}},
  };
  for (const Case& c : cases) {
    CaissonDims s;
    s.widths = {7.4};
    s.lengths = {9};
    // Splits the cell depth of 9.5 evenly, so the layers fill the cell however many weights the
    // case lists.
    for (double w : c.weights) s.fill.push_back({9.5 / c.weights.size(), w});
    const scene_test::SceneScript script = scene_test::ReadScene(CaissonLines(s));
    std::vector<scene::SceneColour> got;
    // Without a band every layer has one upright piece in zone 4.
    for (const auto* x : scene_test::SolidsUnder(script, "", "A2"))
      if (x->kind == scene_test::SceneSolid::ExtrudeXx)
        got.push_back(
            {static_cast<int16_t>(x->r), static_cast<int16_t>(x->g), static_cast<int16_t>(x->b)});
    EXPECT_EQ(got, c.colours) << c.weights.size();
  }
}

// Body and fill tile the block where the data agree: cells, walls and partitions adding up
// to the width and length, layers summing to the cell depth.
TEST(SceneDetails, CaissonBodyAndFillTileTheBlock) {
  struct Case {
    const char* what;
    std::function<void(CaissonDims&)> change;
  } cases[] = {
      {"3 x 2 with footings 1",
       [](CaissonDims& c) {
         c.footing = 1;
         c.fl = 1;
         c.fh = 0.5;
         c.fa = 0.3;
         c.fill = {{9.5, 20}};
       }},
      {"cellular block",
       [](CaissonDims& c) {
         c.type = model::kBlockCellular;
         c.T = 0;
         c.fill = {{3, 20}, {7, 18}};
       }},
      {"head band, layers ending inside each zone",
       [](CaissonDims& c) {
         c.band = 1;
         c.bandTop = 0.5;
         c.bandH = 1;
         c.bandHaunch = 0.3;
         c.bandWall = 0.4;
         c.bandPart = 0.2;
         // The layers end at 0.3, 1.0, 1.6, 9.3 and 9.5, while the band's parts end at 0.5, 1.5
         // and 1.8. This puts one boundary above the band, one beside it, one in its haunch and
         // one near the floor.
         c.fill = {{0.3, 20}, {0.7, 18}, {0.6, 19}, {7.7, 21}, {0.2, 22}};
       }},
      {"1 x 1 of the stated lines", [](CaissonDims& c) { c = OneCell(); }},
  };
  for (const Case& c : cases) {
    CaissonDims s;
    c.change(s);
    const scene_test::SceneScript script = scene_test::ReadScene(CaissonLines(s));
    const double total =
        scene_test::GroupVolume(script, "A") + scene_test::GroupVolume(script, "A2");
    // Types 1 to 4 have the left footing, and types 1, 2, 6 and 7 the right one, matching the
    // heading counts above.
    const bool sea = s.footing >= 1 && s.footing <= 4,
               land = s.footing == 1 || s.footing == 2 || s.footing == 6 || s.footing == 7;
    const double footing = (s.fl * s.fh + s.fa * s.fa / 2) * s.L;
    // The two flags add up to the number of footings. For OneCell that is 6 * 8 * 10 + 2 * 0.545 *
    // 8 = 488.72.
    EXPECT_NEAR(total, s.W * s.L * s.H + (sea + land) * footing, 1e-6) << c.what;
    ExpectFaceSetsClosed(script, c.what);
  }
}

}  // namespace

namespace {

// A count of 0 means the heading is written with nothing under it, as for a block without
// counterforts, and -1 means no heading at all. The tapering and corner pieces take 6 triangles
// each, hence 12 for the two sides of one counterfort. With Hf 0.5 the counterfort's end is higher
// than the 0.3 haunch, so the tapering piece goes.
TEST(SceneDetails, LBlockMemberCounts) {
  struct Case {
    const char* what;
    std::function<void(LBlockDims&)> change;
    Counts expected;
  } cases[] = {
      {"no counterfort",
       [](LBlockDims& s) { s.count = 0; },
       {{"扶壁縦", 0},
        {"扶壁三角", 0},
        {"垂直ハンチ", 0},
        {"水平ハンチ法平", 2},
        {"水平ハンチ法直", 0},
        {"水平ハンチ法直B", 0},
        {"隅角部ハンチ", 0}}},
      {"one counterfort, triangular",
       [](LBlockDims&) {},
       {{"扶壁縦", 1},
        {"扶壁三角", 1},
        {"扶壁横", -1},
        {"垂直ハンチ", 2},
        {"水平ハンチ法平", 2},
        {"水平ハンチ法直", 2},
        {"水平ハンチ法直B", 12},
        {"隅角部ハンチ", 12},
        {"フーチング", -1}}},
      {"two counterforts",
       [](LBlockDims& s) {
         // Keeps the row equal to B: 1 + 0.4 + 1.6 + 0.4 + 1 = 4.4. The wall haunch then has three
         // pieces, one at each end and one between the counterforts.
         s.count = 2;
         s.e = 1;
         s.g = 1.6;
       },
       {{"扶壁縦", 2},
        {"扶壁三角", 2},
        {"垂直ハンチ", 4},
        {"水平ハンチ法平", 3},
        {"水平ハンチ法直", 4},
        {"水平ハンチ法直B", 24},
        {"隅角部ハンチ", 24}}},
      {"three counterforts as stored",
       [](LBlockDims& s) {
         s.count = 3;
         s.e = 0.5;
         s.g = 1.0;
       },
       {{"扶壁縦", 3},
        {"扶壁三角", 3},
        {"垂直ハンチ", 6},
        {"水平ハンチ法平", 2},
        {"水平ハンチ法直", 6},
        {"水平ハンチ法直B", 36},
        {"隅角部ハンチ", 36}}},
      {"Hf 0.5",
       [](LBlockDims& s) { s.Hf = 0.5; },
       {{"扶壁横", 1}, {"水平ハンチ法直B", -1}, {"隅角部ハンチ", 12}}},
      {"shape 1",
       [](LBlockDims& s) {
         s.shape = 1;
         s.La = 1;
         s.Ha = 0.5;
         s.Sa = 0.3;
       },
       {{"フーチング", 2}}},
      {"shape 2",
       [](LBlockDims& s) {
         s.shape = 2;
         s.La = 1;
         s.Ha = 0.5;
         s.Sa = 0.3;
       },
       {{"フーチング", 2}}},
      {"shape 3, knee on the slab, a cut",
       [](LBlockDims& s) { s = ShapeThree(); },
       {{"鉛直ハンチ", 2},
        {"鉛直ハンチB", 12},
        {"水平ハンチ法直", 2},
        {"水平ハンチ法直B", 12},
        {"水平ハンチ法平", 2},
        {"隅角部ハンチ", 12},
        {"底版", 1},
        {"前壁", 1},
        {"前壁A", -1},
        {"前壁B", -1},
        {"扶壁A", 1},
        {"扶壁B", 1},
        {"扶壁C", 1},
        {"扶壁D", 1}}},
      {"shape 3, knee above the slab, no cut",
       [](LBlockDims& s) {
         s = ShapeThree();
         // Raises the knee above the slab's top at 0.5, which splits the front wall into A and B.
         // With La 0 there is no cut, so the fourth counterfort piece goes as well.
         s.Hf = 1.0;
         s.La = 0;
       },
       {{"前壁", -1}, {"前壁A", 1}, {"前壁B", 1}, {"扶壁C", 1}, {"扶壁D", -1}}},
  };
  for (const Case& c : cases) {
    LBlockDims dims = StatedBlock();
    c.change(dims);
    const Counts got = MemberCounts(LBlockLines(dims));
    for (const auto& [name, n] : c.expected)
      EXPECT_EQ(CountOf(got, name), n) << c.what << ": " << name;
  }
}

TEST(SceneDetails, BackfillPalettes) {
  struct Case {
    LBlockDims dims;
    std::vector<scene::SceneColour> colours;  // of each layer's first solid
  } cases[] = {
      {StatedBlock(), {{255, 230, 153}, {192, 192, 192}, {255, 192, 0}}},
      {ShapeThree(), {{255, 230, 153}, {237, 125, 29}}},
  };
  for (const Case& c : cases) {
    const scene_test::SceneScript s = scene_test::ReadScene(LBlockLines(c.dims));
    std::vector<scene::SceneColour> got;
    for (const auto* x : scene_test::SolidsUnder(s, "", "B2")) {
      const scene::SceneColour col{static_cast<int16_t>(x->r), static_cast<int16_t>(x->g),
                                   static_cast<int16_t>(x->b)};
      // Successive solids of one colour are taken as one layer, so the cases need neighbouring
      // layers with different colours.
      if (got.empty() || !(got.back() == col)) got.push_back(col);
    }
    EXPECT_EQ(got, c.colours);
  }
}

// Shoelace sum over P0 to P8, with the modulo closing the outline from P8 back to P0. The absolute
// value makes the turning sense irrelevant. Points past index 8 are not part of the outline.
double SectionArea(const geometry::InclinedLBlockSection& s) {
  double a = 0;
  for (int k = 0; k <= 8; ++k) {
    const int n = (k + 1) % 9;
    a += s.x[k] * s.y[n] - s.x[n] * s.y[k];
  }
  return std::fabs(a) / 2;
}

// Body and backfill fill the block: L·B·H (plus the footing) for shapes 1, 2 and 4, the
// section P0-P8 times B for shape 3.
TEST(SceneDetails, LBlockBodyAndBackfillTileTheBlock) {
  struct Case {
    const char* what;
    std::function<void(LBlockDims&)> change;
    // For the stated block: slab 13.2, wall 5.28, counterfort 0.96 + 1.68 and haunches 0.751875,
    // together 21.871875.
    double body;  // stated, or 0 when only the total is checked
  } cases[] = {
      {"the stated block", [](LBlockDims&) {}, 21.871875},
      {"Hf 0.5", [](LBlockDims& s) { s.Hf = 0.5; }, 0},
      {"two counterforts",
       [](LBlockDims& s) {
         s.count = 2;
         s.e = 1;
         s.g = 1.6;
       },
       0},
      {"shape 1",
       [](LBlockDims& s) {
         s.shape = 1;
         s.La = 1;
         s.Ha = 0.5;
         s.Sa = 0.3;
       },
       0},
      {"shape 2",
       [](LBlockDims& s) {
         s.shape = 2;
         s.La = 1;
         s.Ha = 0.5;
         s.Sa = 0.3;
       },
       0},
      {"shape 3, Lz 0, a cut", [](LBlockDims& s) { s = ShapeThree(); }, 0},
      {"shape 3, leaning, no cut",
       [](LBlockDims& s) {
         s = ShapeThree();
         s.Lf = 0.4;
         s.La = 0;
       },
       0},
      {"shape 3, leaning, knee above the slab, a cut",
       [](LBlockDims& s) {
         s = ShapeThree();
         s.Lf = 0.4;
         s.Hf = 1.0;
       },
       0},
  };
  for (const Case& c : cases) {
    LBlockDims s = StatedBlock();
    c.change(s);
    auto m = scene_test::EmptyModel();
    scene_test::AddLBlock(*m, 0, 1, s);
    if (s.shape == 3) {
      // The backfill reaches the haunch line's top: the layers sum to z4 − z10.
      const auto sec = geometry::BuildInclinedLBlockSection(m->Blocks[0].LBlock, s.Xr, s.z0);
      const double height = sec.y[4] - sec.y[10];
      m->Blocks[0].LBlock.FillLayerThicknesses[0] = height * 0.45;
      m->Blocks[0].LBlock.FillLayerThicknesses[1] = height * 0.55;
    }
    const scene_test::SceneScript script = scene_test::ReadScene(Emit(*m, 0, 1));
    const double body = scene_test::GroupVolume(script, "B");
    const double total = body + scene_test::GroupVolume(script, "B2");
    double want = s.L * s.B * s.H;
    // The haunch on the footing differs by shape: in shape 1 both legs are Sa, in shape 2 it runs
    // over the whole length La. With the values above they add 0.545 * 4.4 = 2.398 and 0.65 * 4.4
    // = 2.86.
    if (s.shape == 1) want += (s.La * s.Ha + s.Sa * s.Sa / 2) * s.B;
    if (s.shape == 2) want += (s.La * s.Ha + s.La * s.Sa / 2) * s.B;
    // Replaces the box volume instead of adding to it, since a leaning face or a cut makes the
    // section differ from L by H.
    if (s.shape == 3)
      want =
          SectionArea(geometry::BuildInclinedLBlockSection(m->Blocks[0].LBlock, s.Xr, s.z0)) * s.B;
    EXPECT_NEAR(total, want, 1e-9) << c.what;
    if (c.body > 0) {
      EXPECT_NEAR(body, c.body, 1e-9) << c.what;
    }
    ExpectFaceSetsClosed(script, c.what);
  }
}

// A shape-3 section that cannot be built, or a backfill with no height: the block gets its
// two groups and no solid, and the export's box names it.
TEST(SceneDetails, ShapeThreeThatCannotBeBuilt) {
  struct Case {
    const char* what;
    std::function<void(LBlockDims&)> change;
  } cases[] = {
      {"knee at the crown", [](LBlockDims& s) { s.Hf = s.H; }},
      {"no backfill height",
       [](LBlockDims& s) {
         s.Tt = 3.0;
         s.Hf = 2.9;
       }},
  };
  for (const Case& c : cases) {
    LBlockDims s = ShapeThree();
    c.change(s);
    auto m = scene_test::EmptyModel();
    // Slot 3 and number 1 differ on purpose for the last check: the expected 1 cannot be the slot.
    scene_test::AddLBlock(*m, 3, 1, s);
    scene::SceneFile f;
    scene::SceneGroupList groups;
    EXPECT_FALSE(scene::EmitLBlockVariant3(f, m->Blocks[3], 1, groups)) << c.what;
    EXPECT_EQ(groups.Names(), (std::vector<std::string>{"B", "B2"})) << c.what;
    EXPECT_EQ(f.Text().find("Set_"), std::string::npos) << c.what;
    scene::SceneFile whole;
    // Runs the whole export as well, because the list of lost blocks is filled there and not by
    // the direct call above.
    scene::WriteSceneScript(whole, *m);
    EXPECT_EQ(whole.LostBlocks(), std::vector<int>{1}) << c.what;
  }
}

}  // namespace

namespace {

// Counts from the record stop at their tables: 11 cells, 9 fill layers.
TEST(SceneDetails, CountsStopAtTheirTables) {
  for (int16_t cells : {11, 12}) {
    auto m = scene_test::EmptyModel();
    CaissonDims s;
    s.widths.assign(11, 0.5);
    s.lengths = {9};
    s.fill.assign(9, {9.5 / 9, 20});
    scene_test::AddCaisson(*m, 0, 0, s);
    // The counts are overwritten after the block is added, so the second pass claims 12 cells and
    // 10 layers while the tables hold 11 and 9. Both passes must give the same numbers.
    m->Blocks[0].Caisson.CellsAcross = cells;
    m->Blocks[0].Caisson.FillLayerCount = static_cast<int16_t>(cells == 11 ? 9 : 10);
    const Counts got = MemberCounts(Emit(*m, 0, 0));
    // Eleven cells have 10 partitions between them and 11 * 4 = 44 upright corner haunches.
    EXPECT_EQ(CountOf(got, "隔壁(法平)"), 10) << cells;
    EXPECT_EQ(CountOf(got, "垂直ハンチ"), 44) << cells;
    // Nine layers in each of the 11 cells: one upright piece each, and the floor haunch.
    EXPECT_EQ(CountOf(got, "中詰材"), 11 * (9 + 1)) << cells;
  }
}

}  // namespace
