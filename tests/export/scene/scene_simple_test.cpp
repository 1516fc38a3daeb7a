// The simple blocks: colours by unit weight, the wave-absorbing blocks, and the catalogue
// block's copies along the wall.
#include <gtest/gtest.h>

#include "export_scene/scene_blocks.h"
#include "geometry/outline.h"
#include "scene_fixtures.h"
#include "scene_reader.h"

namespace {

using scene::SceneColour;

// The cases sit on and just beside each limit. 24.0 has a grey of its own, with 166 above it and
// 217 below; 22.6 and 18.0 belong to the band that starts at them, so 22.5999 already turns to
// 237, 125, 29.
TEST(SceneColours, ByUnitWeight) {
  struct Case {
    double w;
    SceneColour c;
  } cases[] = {
      {24.0, {192, 192, 192}},    {24.0001, {166, 166, 166}}, {23.9999, {217, 217, 217}},
      {22.6, {217, 217, 217}},    {22.5999, {237, 125, 29}},  {18.0, {237, 125, 29}},
      {17.9999, {244, 176, 132}},
  };
  for (const Case& c : cases) EXPECT_EQ(scene::ColourByUnitWeight(c.w), c.c) << c.w;
}

TEST(SceneSimpleBlocks, WaveBlockIsLightGreyOverItsOwnLength) {
  auto m = scene_test::EmptyModel();
  model::BlockRecord& b = m->Blocks[2];
  b.TypeCode = model::kBlockWave;
  b.WaveBlock.Name = "消波";
  // By unit weight 30 would give the 166 grey, so the 217 expected below shows that the weights do
  // not choose this block's colour.
  b.WaveBlock.UnitWeights = {30, 30, 30, 30, 30, 30};
  b.WaveBlock.ReferenceX = -3;
  b.WaveBlock.ReferenceY = -12;
  b.WaveBlock.Width = 3;
  b.WaveBlock.Height = 4;
  b.WaveBlock.Length = 2;
  // The slope shears the section without changing its area, so the volume stays 3 * 4 * 2 = 24.
  b.WaveBlock.FaceSlope = 0.1;
  m->BlockNos[2] = 0;
  geometry::BuildBlockOutline(*m, 2);
  const scene_test::SceneScript s = scene_test::ReadScene(scene_test::SceneText(*m));
  ASSERT_EQ(s.solids.size(), 1u);
  const scene_test::SceneSolid& w = s.solids[0];
  EXPECT_EQ(w.comment, "  //  消波");
  EXPECT_EQ(w.r, 217);
  EXPECT_EQ(w.g, 217);
  EXPECT_EQ(w.b, 217);
  EXPECT_EQ(w.sw, 1);
  EXPECT_EQ(w.depth, 2);
  EXPECT_EQ(w.direction, 1);
  // A parallelogram of base 3 and height 4, over 2 m.
  EXPECT_NEAR(scene_test::SolidVolume(w), 3 * 4 * 2, 1e-9);
}

// Whole copies are spread so that the first starts at 0 and the last ends at the wall's end: 3 m
// in 20 m gives 6 copies, (20 - 3) / 5 = 3.4 apart. 2.5 m fits 8 times without gaps. A length of
// 0.00009 gives a single copy.
TEST(SceneSimpleBlocks, CatalogueCopies) {
  struct Case {
    double l, L;
    std::vector<double> starts;
  } cases[] = {
      {3, 20, {0, 3.4, 6.8, 10.2, 13.6, 17}},
      {2.5, 20, {0, 2.5, 5, 7.5, 10, 12.5, 15, 17.5}},
      {1.5, 1.5, {0}},
      {0.00009, 20, {0}},
  };
  for (const Case& c : cases) {
    const std::vector<double> got = scene::CatalogueCopyStarts(c.l, c.L);
    ASSERT_EQ(got.size(), c.starts.size()) << c.l;
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.starts[k], 1e-12) << c.l;
  }
  // 1e9 / 0.0001 would ask for 1e13 copies; the count stops at 32767.
  EXPECT_EQ(scene::CatalogueCopyStarts(0.0001, 1e9).size(), 32767u);
}

// Each copy is its own solid under its own empty line and name comment.
TEST(SceneSimpleBlocks, CatalogueBlockDrawnInCopies) {
  auto m = scene_test::EmptyModel();
  m->Blocks[1].TypeCode = model::kBlockCaisson;
  m->Blocks[1].Caisson.LengthDims[0] = 20;
  m->BlockNos[1] = 1;
  model::BlockRecord& b = m->Blocks[0];
  b.TypeCode = model::kBlockShape;
  b.ShapeBlock.Name = "A-1";
  b.ShapeBlock.Length = 3;
  b.ShapeBlock.UnitWeights[0] = 22.6;
  b.ShapeBlock.CornerXs = {0, 0, 2, 2, 0};
  b.ShapeBlock.CornerYs = {0, 1, 1, 0, 0};
  m->BlockNos[0] = 0;
  scene::SceneFile f;
  scene::SceneGroupList groups;
  scene::EmitWaveBlockCatalogue(f, b, 20, 0, groups);
  const scene_test::SceneScript s = scene_test::ReadScene(f.Text());
  ASSERT_EQ(s.solids.size(), 6u);
  // y runs along the wall: the sixth copy starts at 5 * 3.4 = 17 and its depth of 3 ends it at 20.
  EXPECT_EQ(s.solids[5].points[0].y, 17);
  EXPECT_EQ(s.solids[5].depth, 3);
  EXPECT_EQ(s.solids[5].r, 217);
  // The pattern takes in the empty line before the name, so a name without one is not counted; the
  // search moves on one character after each hit, or it would find the same one for ever.
  std::size_t comments = 0, at = 0;
  while ((at = f.Text().find("\r\n\r\n  //  A-1\r\n", at)) != std::string::npos) ++comments, ++at;
  EXPECT_EQ(comments, 6u);
  // Six copies share one group, so its name is listed once.
  EXPECT_EQ(groups.Names(), std::vector<std::string>{"A"});
}

}  // namespace
