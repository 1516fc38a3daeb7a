// The caisson and cellular block's body: members 1-7 as the stated lines for a 3 x 2
// caisson and as worked out from its dimensions, the members' edge cases as statement counts per comment line, and the volumes
// of slab, walls and partitions against hand sums.
#include <gtest/gtest.h>

#include <map>

#include "export_scene/scene_blocks.h"
#include "platform/cp932.h"
#include "scene_fixtures.h"
#include "scene_reader.h"
#include "test_support/files.h"

namespace {

using scene_test::CaissonDims;

// Emits one caisson straight through EmitCaissonSolid, with a fresh model and an empty group list
// on each call, so the text begins with the block's own lines and no page header has to be
// skipped. The block sits in slot 0 whatever its number.
std::string BlockLines(const CaissonDims& dims, int16_t number = 0) {
  auto m = scene_test::EmptyModel();
  scene_test::AddCaisson(*m, 0, number, dims);
  scene::SceneFile f;
  scene::SceneGroupList groups;
  scene::EmitCaissonSolid(f, m->Blocks[0], number, groups);
  return f.Text();
}

// Statements under each body comment line, in the order of the lines.
std::vector<std::pair<std::string, int>> MemberCounts(const std::string& text) {
  std::vector<std::pair<std::string, int>> counts;
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    // Every line has to end in \r\n: without one, find gives npos, npos + 2 wraps round to 1, and
    // the scan would start over instead of ending.
    const std::size_t end = text.find("\r\n", at);
    line = text.substr(at, end - at);
    at = end + 2;
    // The prefix is six characters, so substr(6) leaves the bare member name. A comment line with
    // no statement after it stays in the list with 0, which is how a member that is announced but
    // not built shows up. Statements before the first comment line belong to no member and are not
    // counted.
    if (line.rfind("  //  ", 0) == 0)
      counts.emplace_back(line.substr(6), 0);
    else if (line.find("Set_") != std::string::npos && !counts.empty())
      ++counts.back().second;
  }
  return counts;
}

// The body goes on after the partitions with other comment lines (the haunches), so the list is
// cut to the n members a case states. A shorter list is left short, and a missing member then
// fails the comparison.
std::vector<std::pair<std::string, int>> FirstMembers(const std::string& text, std::size_t n) {
  auto c = MemberCounts(text);
  if (c.size() > n) c.resize(n);
  return c;
}

TEST(SceneCaisson, MembersOfA3x2CaissonAsStated) {
  const std::string golden = test_support::ReadBytes(std::filesystem::path(QW_TEST_DATA) /
                                                     "export" / "scene_caisson_3x2_members.js");
  auto m = scene_test::EmptyModel();
  scene_test::AddCaisson(*m, 0, 1, CaissonDims{});
  const std::string text = scene_test::SceneText(*m);
  // An empty golden would equal the empty prefix taken below, and the test would pass without
  // comparing anything.
  ASSERT_FALSE(golden.empty());
  // The block's lines follow the 63 header lines.
  std::size_t at = 0;
  for (int k = 0; k < 63; ++k) at = text.find("\r\n", at) + 2;
  // The scene text is UTF-8 and the golden CP932. A kanji takes 3 bytes in the one and 2 in the
  // other, so twice the golden's size is enough text to convert before the result is cut to the
  // golden's length.
  const auto cp932 = plat::ToCp932(text.substr(at, golden.size() * 2));
  ASSERT_TRUE(cp932.has_value());
  EXPECT_EQ(cp932->substr(0, golden.size()), golden);
}

// The same caisson's members 1-7 worked out from its dimensions by the member tables:
// x0 = refX (no footing), zf = refY + T, every wall and partition H - T high; the cells
// start behind the front wall and the end walls, each partition after its cell.
TEST(SceneCaisson, MembersOfA3x2CaissonFromItsDimensions) {
  const CaissonDims d;
  const double x0 = d.refX, z = d.refY, zf = d.refY + d.T, h = d.H - d.T;
  scene::SceneFile want;
  scene::SceneGroupList groups;
  // The group is opened on `want` before any member because the comparison runs from the first
  // byte of the block, and its name goes into every box.
  const std::string g = scene::OpenSceneGroup(want, groups, 1, 0);
  using P = scene::ScenePoint;
  // A box is its footprint at height zb, the corners taken in order round the rectangle, extruded
  // by depth. The order matters, as the statements are compared as text.
  auto box = [&](double xa, double xb, double ya, double yb, double zb, double depth) {
    scene::WriteExtrude4x(want, P{xa, ya, zb}, P{xb, ya, zb}, P{xb, yb, zb}, P{xa, yb, zb}, depth, 0,
                          192, 192, 192, 0, 0.8, g);
  };
  want.Line("  //  底版");
  box(x0, x0 + d.W, 0, d.L, z, d.T);
  want.Line("  //  前壁");
  box(x0, x0 + d.Tw, 0, d.L, zf, h);
  want.Line("  //  後壁");
  const double xr = x0 + d.W - d.Tw;
  box(xr, xr + d.Tw, 0, d.L, zf, h);
  want.Line("  //  右側壁");
  // The end walls fit between the front and rear walls, which run the full length L and so hold
  // the corners.
  box(x0 + d.Tw, x0 + d.W - d.Tw, 0, d.TwL, zf, h);
  want.Line("  //  左側壁");
  box(x0 + d.Tw, x0 + d.W - d.Tw, d.L - d.TwL, d.L, zf, h);
  want.Line("  //  隔壁(法平)");
  double xp = x0 + d.Tw;
  // There is one partition fewer than cells: xp steps over a cell, the partition is placed, then
  // xp steps over its thickness. Three widths give two partitions.
  for (std::size_t i = 0; i + 1 < d.widths.size(); ++i) {
    xp += d.widths[i];
    box(xp, xp + d.Tp, d.TwL, d.L - d.TwL, zf, h);
    xp += d.Tp;
  }
  want.Line("  //  隔壁(法直)");
  double yp = d.TwL;
  for (std::size_t j = 0; j + 1 < d.lengths.size(); ++j) {
    yp += d.lengths[j];
    double xa = x0 + d.Tw;
    // Each partition of this direction is cut into one piece per cell, since the other partitions
    // run through. For 3 x 2 cells that is one row of three pieces.
    for (double w : d.widths) {
      box(xa, xa + w, yp, yp + d.TpL, zf, h);
      xa += w + d.Tp;
    }
    yp += d.TpL;
  }
  const std::string got = BlockLines(d, 1);
  ASSERT_GE(got.size(), want.Text().size());
  EXPECT_EQ(got.substr(0, want.Text().size()), want.Text());
  // The haunch comment must follow at once, so an extra statement after the last partition is
  // caught too.
  const std::string next = "  //  垂直ハンチ\r\n";
  EXPECT_EQ(got.substr(want.Text().size(), next.size()), next);
}

// A member can be missing in two ways. A slab of 0.01 or less, or a wall left out by sideWall,
// loses its comment line as well; walls of 0.001 and the partitions of a single cell keep the line
// with 0 statements.
TEST(SceneCaisson, MemberEdgeCases) {
  using Counts = std::vector<std::pair<std::string, int>>;
  struct Case {
    const char* what;
    std::function<void(CaissonDims&)> change;
    Counts counts;
  } cases[] = {
      {"3 x 2 cells",
       [](CaissonDims&) {},
       {{"底版", 1},
        {"前壁", 1},
        {"後壁", 1},
        {"右側壁", 1},
        {"左側壁", 1},
        {"隔壁(法平)", 2},
        {"隔壁(法直)", 3}}},
      {"cellular block",
       [](CaissonDims& c) {
         c.type = model::kBlockCellular;
         c.T = 0;
       },
       {{"前壁", 1},
        {"後壁", 1},
        {"右側壁", 1},
        {"左側壁", 1},
        {"隔壁(法平)", 2},
        {"隔壁(法直)", 3}}},
      {"slab of 0.01",
       [](CaissonDims& c) { c.T = 0.01; },
       {{"前壁", 1},
        {"後壁", 1},
        {"右側壁", 1},
        {"左側壁", 1},
        {"隔壁(法平)", 2},
        {"隔壁(法直)", 3}}},
      {"slab of 0.011",
       [](CaissonDims& c) { c.T = 0.011; },
       {{"底版", 1},
        {"前壁", 1},
        {"後壁", 1},
        {"右側壁", 1},
        {"左側壁", 1},
        {"隔壁(法平)", 2},
        {"隔壁(法直)", 3}}},
      {"front wall only",
       [](CaissonDims& c) { c.sideWall = 1; },
       {{"底版", 1},
        {"前壁", 1},
        {"右側壁", 1},
        {"左側壁", 1},
        {"隔壁(法平)", 2},
        {"隔壁(法直)", 3}}},
      {"rear wall only",
       [](CaissonDims& c) { c.sideWall = 2; },
       {{"底版", 1},
        {"後壁", 1},
        {"右側壁", 1},
        {"左側壁", 1},
        {"隔壁(法平)", 2},
        {"隔壁(法直)", 3}}},
      {"an option the dialog does not make",
       [](CaissonDims& c) { c.sideWall = 3; },
       {{"底版", 1}, {"右側壁", 1}, {"左側壁", 1}, {"隔壁(法平)", 2}, {"隔壁(法直)", 3}}},
      {"walls of 0.001",
       [](CaissonDims& c) { c.Tw = 0.001; },
       {{"底版", 1},
        {"前壁", 0},
        {"後壁", 0},
        {"右側壁", 1},
        {"左側壁", 1},
        {"隔壁(法平)", 2},
        {"隔壁(法直)", 3}}},
      {"one cell",
       [](CaissonDims& c) {
         c.widths = {7.4};
         c.lengths = {9};
       },
       {{"底版", 1},
        {"前壁", 1},
        {"後壁", 1},
        {"右側壁", 1},
        {"左側壁", 1},
        {"隔壁(法平)", 0},
        {"隔壁(法直)", 0}}},
  };
  for (const Case& c : cases) {
    CaissonDims dims;
    c.change(dims);
    EXPECT_EQ(FirstMembers(BlockLines(dims), c.counts.size()), c.counts) << c.what;
  }
}

// Slab W·L·T; front and rear walls Tw·L·(H − T) each; end walls (W − xs − xe)·TwL·(H − T);
// partitions (nx − 1)·Tp·(L − 2TwL)·hp and (ny − 1)·ΣwI·TpL·hp.
TEST(SceneCaisson, MemberVolumesByHand) {
  struct Case {
    const char* what;
    std::function<void(CaissonDims&)> change;
  } cases[] = {
      {"3 x 2", [](CaissonDims&) {}},
      {"rear wall only", [](CaissonDims& c) { c.sideWall = 2; }},
      {"lowered partitions",
       [](CaissonDims& c) {
         c.band = 1;
         c.lowered = 1;
         c.bandTop = 0.7;
         c.bandH = 0.5;
       }},
      {"lowered partitions without a band",
       [](CaissonDims& c) {
         c.lowered = 1;
         c.bandTop = 0.7;
       }},
      {"cellular",
       [](CaissonDims& c) {
         c.type = model::kBlockCellular;
         c.T = 0;
       }},
  };
  for (const Case& c : cases) {
    CaissonDims s;
    c.change(s);
    const scene_test::SceneScript script = scene_test::ReadScene(BlockLines(s));
    // Sums all solids under one comment line, so a partition written in several pieces is checked
    // as a whole, and a member left out is expected to come to 0.
    auto volume = [&](const std::string& name) {
      double v = 0;
      for (const auto* x : scene_test::SolidsUnder(script, "  //  " + name))
        v += scene_test::SolidVolume(*x);
      return v;
    };
    const double wall = s.H - s.T;
    // Lowering counts only together with a band: with both set, the partitions end bandTop (0.7)
    // below the wall top, while lowered alone leaves them at full height.
    const double hp = s.band == 1 && s.lowered == 1 ? wall - s.bandTop : wall;
    // Where the front (2) or rear (1) wall is left out, the end walls reach out over its
    // thickness, so nothing is deducted on that side.
    const double xs = s.sideWall == 2 ? 0 : s.Tw, xe = s.sideWall == 1 ? 0 : s.Tw;
    const double nx = static_cast<double>(s.widths.size()),
                 ny = static_cast<double>(s.lengths.size());
    double sum_w = 0;
    for (double w : s.widths) sum_w += w;
    EXPECT_NEAR(volume("底版"), s.T > 0.01 ? s.W * s.L * s.T : 0, 1e-9) << c.what;
    EXPECT_NEAR(volume("前壁"), s.sideWall == 2 ? 0 : s.Tw * s.L * wall, 1e-9) << c.what;
    EXPECT_NEAR(volume("後壁"), s.sideWall == 1 ? 0 : s.Tw * s.L * wall, 1e-9) << c.what;
    EXPECT_NEAR(volume("右側壁") + volume("左側壁"), 2 * (s.W - xs - xe) * s.TwL * wall, 1e-9)
        << c.what;
    EXPECT_NEAR(volume("隔壁(法平)"), (nx - 1) * s.Tp * (s.L - 2 * s.TwL) * hp, 1e-9) << c.what;
    EXPECT_NEAR(volume("隔壁(法直)"), (ny - 1) * sum_w * s.TpL * hp, 1e-9) << c.what;
    // Every solid stands on the floor zf (cellular: the base).
    for (const auto* x : scene_test::SolidsUnder(script, "  //  隔壁(法直)"))
      EXPECT_EQ(x->points[0].z, s.refY + s.T) << c.what;
  }
}

}  // namespace
