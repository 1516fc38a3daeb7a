// The engine's block outlines against the main program's outlines of the same model:
// both build the working points of a block from the same entered dimensions, so wherever
// both build a point it must be the same point. Known differences, by design: the
// engine's L-shaped envelope has the top of the virtual back (Xb, Y0 + Ht), which the
// main program's outline leaves out, and the engine's cellular block with a back footing
// only (kinds 6, 7) has a closing bottom point the main program's has not.
//
// Needs the main program's geometry and model libraries; without them linked into this
// test program the comparison is skipped.
#include <gtest/gtest.h>

#if __has_include("geometry/outline.h") && __has_include("model/design_model.h")

#include <memory>
#include <string>
#include <vector>

#include "engine_control/outlines.h"
#include "engine_control/tables.h"
#include "geometry/outline.h"
#include "model/design_model.h"

namespace {

using engine::eng;

struct XY {
  double x, y;
};
using Points = std::vector<XY>;

// Copies the half-open range from first up to, but not including, end, so a wrong offset or count
// on either side shows up in expect_same as a differing point or size.
Points take(const double* x, const double* y, int first, int end) {
  Points p;
  for (int j = first; j < end; ++j) p.push_back({x[j], y[j]});
  return p;
}

// The size check returns from this helper before the loop could index past the shorter list. It
// does not end the calling test, so later comparisons still run.
void expect_same(const Points& engine_points, const Points& main_points, const std::string& what) {
  ASSERT_EQ(engine_points.size(), main_points.size()) << what;
  for (std::size_t i = 0; i < main_points.size(); ++i) {
    EXPECT_NEAR(engine_points[i].x, main_points[i].x, 1e-9) << what << " point " << i;
    EXPECT_NEAR(engine_points[i].y, main_points[i].y, 1e-9) << what << " point " << i;
  }
}

// Holds one design model beside the global engine tables. A test describes block 0 in the model,
// calls build() to copy it across and run both programs, and then compares the two sets of points.
class OutlineCrossCheck : public ::testing::Test {
 protected:
  // The tests also call this between loop passes to start clean. It replaces the model, so a
  // reference into the old one is dead afterwards and each pass must fetch its block again.
  void SetUp() override {
    engine::reset_engine_tables();
    m_ = std::make_unique<model::DesignModel>();
    for (auto& b : m_->Blocks) {
      // Zero would not do as an empty mark: type 0 is a polygon, and index 0 is a real catalogue
      // entry.
      b.TypeCode = -1;
      b.ShapeBlock.CatalogueIndex = -1;
    }
    // Both rounding settings are fixed so that the main program's points do not depend on the
    // model's defaults.
    m_->RoundingRule = 0;
    m_->MarumeSetting = 0;
  }
  void TearDown() override { engine::reset_engine_tables(); }

  // The engine's tables filled from the model's block in slot 0, as the condition file
  // carries them, then both programs' outlines built.
  void build() {
    const model::BlockRecord& b = m_->Blocks[0];
    engine::EngineBlock& e = eng.block[0];
    e.type = b.TypeCode;
    switch (b.TypeCode) {
      case 1: {
        e.polygon.place_x = b.Polygon.ReferenceX;
        e.polygon.place_y = b.Polygon.ReferenceY;
        // For a rectangle entry 0 is the width and height, not a point; both programs write the
        // corners to entries 10-13.
        e.polygon.point_x[0] = b.Polygon.PointXs[0];
        e.polygon.point_y[0] = b.Polygon.PointYs[0];
        break;
      }
      case 2:
      case 3: {
        const auto& c = b.Caisson;
        auto& k = e.caisson;
        k.footing_kind = c.FootingType;
        k.place_x = c.ReferenceX;
        k.place_y = c.ReferenceY;
        // The model keeps its dimensions by position. HeightDims[3] is not carried over, so a
        // change to that entry alone affects only the main program's side.
        k.height = c.HeightDims[0];
        k.bottom_slab = c.HeightDims[1];
        k.footing_height = c.HeightDims[2];
        k.width = c.WidthDims[0];
        k.footing_width = c.WidthDims[1];
        k.side_wall_across = c.WidthDims[2];
        k.partition_across = c.WidthDims[3];
        k.haunch_width = c.HaunchDims[0];
        k.haunch_height = c.HaunchDims[1];
        k.footing_haunch = c.HaunchDims[2];
        k.cells_across = c.CellsAcross;
        for (int i = 0; i < engine::kCells; ++i) k.cell_across[i] = c.CellWidths[i];
        k.side_walls = c.SideWallMode;
        k.band_sw = c.HasHeadBand;
        k.band_partition_lowered = c.PartitionsLowered;
        k.band_height = c.HeadBandHeight;
        k.band_depth = c.HeadBandDepth;
        k.band_haunch = c.HeadBandHaunchHeight;
        k.band_side_width = c.HeadBandWallThickness;
        k.band_partition_width = c.HeadBandPartitionThickness;
        break;
      }
      case 4: {
        const auto& w = b.WaveBlock;
        e.wave.place_x = w.ReferenceX;
        e.wave.place_y = w.ReferenceY;
        e.wave.size_across = w.Width;
        e.wave.size_vertical = w.Height;
        e.wave.face_slope = w.FaceSlope;
        break;
      }
      case 5: {
        const auto& l = b.LBlock;
        auto& k = e.lblock;
        k.lshape = l.ShapeType;
        k.place_x = l.ReferenceX;
        k.place_y = l.ReferenceY;
        k.total_height = l.HeightDims[0];
        k.bottom_slab = l.HeightDims[1];
        k.rib_back_height = l.HeightDims[2];
        k.footing_height = l.HeightDims[3];
        k.total_depth = l.DepthDims[0];
        k.front_wall = l.DepthDims[1];
        k.rib_top_length = l.DepthDims[2];
        k.footing_length = l.DepthDims[3];
        k.haunch_width = l.HaunchDims[0];
        // The order differs from the caisson's: here entry 1 is the footing haunch, while for a
        // caisson entry 1 is the haunch height and the footing haunch is entry 2.
        k.footing_haunch = l.HaunchDims[1];
        k.backfill_count = l.FillLayerCount;
        // All layers are copied, whatever the count says; backfill_count alone tells the engine
        // how many to use.
        for (int i = 0; i < engine::kFillLayers; ++i) {
          k.backfill_thickness[i] = l.FillLayerThicknesses[i];
          k.backfill_saturated[i] = l.FillUnitWeightsSaturated[i];
          k.backfill_wet[i] = l.FillUnitWeightsWet[i];
          k.backfill_submerged[i] = l.FillUnitWeightsSubmerged[i];
        }
        break;
      }
      case 8: {
        const auto& s = b.ShapeBlock;
        e.shape.place_x = s.ReferenceX;
        e.shape.place_y = s.ReferenceY;
        e.shape.size_across = s.Width;
        e.shape.shape_index = s.CatalogueIndex;
        e.shape.facing = s.Facing;
        const auto& from = m_->ShoBlkShapes[s.CatalogueIndex];
        auto& to = eng.sho_catalogue.entry[s.CatalogueIndex];
        // The count must reach past the index in use, or the engine would find the shape outside
        // its catalogue. For index 2 it becomes 3, with entries 0 and 1 left blank.
        eng.sho_catalogue.count = s.CatalogueIndex + 1;
        to.point_count = from.PointCount;
        // Outline points count from 1 in both catalogues, so the loop includes PointCount and
        // leaves element 0 alone.
        for (int i = 1; i <= from.PointCount; ++i) {
          to.point_x[i] = from.PointXs[i];
          to.point_y[i] = from.PointYs[i];
        }
        break;
      }
      default:
        break;
    }
    // The engine goes through all its slots while the main program is asked for slot 0 only. The
    // reset in SetUp leaves the engine's other slots empty, so both build the same single block.
    engine::make_block_outlines();
    geometry::BuildBlockOutline(*m_, 0);
  }

  // Returns the model's part, not the engine's. Changes made through it count only if they come
  // before build(), which does the copying.
  model::CaissonPart& caisson(int16_t type, int16_t K) {
    auto& b = m_->Blocks[0];
    b.TypeCode = type;
    auto& c = b.Caisson;
    c.FootingType = K;
    c.ReferenceX = 10.0;
    c.ReferenceY = -12.0;
    c.HeightDims = {11.5, 0.6, 0.8, 10.9};
    c.WidthDims = {9.0, 1.0, 0.5, 0.25};
    c.HaunchDims = {0.3, 0.3, 0.3, 0.0};
    c.CellsAcross = 3;
    c.CellWidths[0] = 2.5;
    c.CellWidths[1] = 2.75;
    c.CellWidths[2] = 2.5;
    return c;
  }

  // The same basic block serves all three kinds. For kind 3, HeightDims[2] is the level where the
  // incline starts and DepthDims[2] its horizontal run, which the inclined test varies.
  model::LBlockPart& lblock(int16_t kind) {
    auto& b = m_->Blocks[0];
    b.TypeCode = 5;
    auto& l = b.LBlock;
    l.ShapeType = kind;
    l.ReferenceX = 2.0;
    l.ReferenceY = -6.5;
    l.HeightDims = {6.0, 0.8, 2.0, 0.5};
    l.DepthDims = {5.0, 0.6, 1.0, 1.2};
    l.HaunchDims = {0.3, 0.2, 0.0, 0.0};
    return l;
  }

  std::unique_ptr<model::DesignModel> m_;
};

// The corners both sides should reach run from (1.25, -5.5) to 1.25 + 3.125 = 4.375 and -5.5 + 2 =
// -3.5.
TEST_F(OutlineCrossCheck, Rectangle) {
  auto& p = m_->Blocks[0];
  p.TypeCode = 1;
  p.Polygon.ReferenceX = 1.25;
  p.Polygon.ReferenceY = -5.5;
  p.Polygon.PointXs[0] = 3.125;
  p.Polygon.PointYs[0] = 2.0;
  build();
  expect_same(
      take(eng.block[0].polygon.point_x.data(), eng.block[0].polygon.point_y.data(), 10, 14),
      take(p.Polygon.PointXs.data(), p.Polygon.PointYs.data(), 10, 14), "corners");
}

TEST_F(OutlineCrossCheck, CaissonEveryFootingKindWithAndWithoutLoweredBand) {
  for (int16_t K = 1; K <= 7; ++K) {
    for (int band = 0; band <= 1; ++band) {
      // A fresh start for each of the fourteen combinations, since the build changes engine fields
      // such as the footing dimensions of kind 5.
      SetUp();
      auto& c = caisson(2, K);
      c.HasHeadBand = static_cast<int16_t>(band);
      c.PartitionsLowered = static_cast<int16_t>(band);
      c.HeadBandHeight = 0.4;
      c.HeadBandDepth = 0.5;
      c.HeadBandHaunchHeight = 0.2;
      c.HeadBandWallThickness = 0.25;
      c.HeadBandPartitionThickness = 0.15;
      build();
      const auto& e = eng.block[0].caisson;
      const std::string what = "caisson K " + std::to_string(K) + " band " + std::to_string(band);
      EXPECT_EQ(e.outline_count, c.OutlineCount) << what;
      // The engine's end is worked out as the outer points plus fourteen for each of three cells,
      // for example 4 + 42 = 46 for kind 5. The main program's end is its own stored total, so the
      // size check compares the totals too.
      expect_same(take(e.outline_x.data(), e.outline_y.data(), 0, e.outline_count + 14 * 3),
                  take(c.OutlineXs.data(), c.OutlineYs.data(), 0, c.OutlinePointTotal), what);
    }
  }
}

TEST_F(OutlineCrossCheck, CellularBlockEveryFootingKindAndSideWall) {
  for (int16_t K = 1; K <= 7; ++K) {
    for (int16_t S = 0; S <= 2; ++S) {
      SetUp();
      auto& c = caisson(3, K);
      c.SideWallMode = S;
      build();
      const auto& e = eng.block[0].caisson;
      const std::string what = "cellular K " + std::to_string(K) + " S " + std::to_string(S);
      // Back footing only: the engine's outline has one closing point more.
      const int extra = (K == 6 || K == 7) ? 1 : 0;
      // Fatal here, in the test body, because the ranges below are cut by these counts and would
      // compare unrelated points if the counts disagreed.
      ASSERT_EQ(e.outline_count, c.OutlineCount + extra) << what;
      // Both ranges end at the main program's count, which leaves the engine's extra closing point
      // out for kinds 6 and 7.
      expect_same(take(e.outline_x.data(), e.outline_y.data(), 0, c.OutlineCount),
                  take(c.OutlineXs.data(), c.OutlineYs.data(), 0, c.OutlineCount), what + " outer");
      // Each side starts after its own outer points, so the extra point does not shift the
      // comparison. Three cells with two faces and two haunch lines of two points each make 3 * 4
      // * 2 = 24.
      expect_same(
          take(e.outline_x.data(), e.outline_y.data(), e.outline_count, e.outline_count + 24),
          take(c.OutlineXs.data(), c.OutlineYs.data(), c.OutlineCount, c.OutlinePointTotal),
          what + " cells");
    }
  }
}

// With slope 0.2 the top leans by 0.2 * 6 = 1.2, so the front edge runs from x = -3 at the bottom
// to -1.8 at the top.
TEST_F(OutlineCrossCheck, WaveAbsorbingBlock) {
  for (double slope : {0.0, 0.2}) {
    SetUp();
    auto& b = m_->Blocks[0];
    b.TypeCode = 4;
    b.WaveBlock.ReferenceX = -3.0;
    b.WaveBlock.ReferenceY = -8.0;
    b.WaveBlock.Width = 2.5;
    b.WaveBlock.Height = 6.0;
    b.WaveBlock.FaceSlope = slope;
    build();
    expect_same(take(eng.block[0].wave.wab_x.data(), eng.block[0].wave.wab_y.data(), 0, 4),
                take(b.WaveBlock.CornerXs.data(), b.WaveBlock.CornerYs.data(), 0, 4),
                "slope " + std::to_string(slope));
  }
}

TEST_F(OutlineCrossCheck, LBlockWithVerticalFrontWall) {
  for (int16_t kind : {1, 2}) {
    SetUp();
    auto& l = lblock(kind);
    l.FillLayerCount = 3;
    // The weightless layer lies between two real ones, so both programs must close the gap in the
    // same way: the top layer has to rest directly on the bottom one, without the 2.0 of the
    // middle.
    const double t[] = {1.5, 2.0, 1.0}, w[] = {18.0, 0.0, 19.0};  // the middle one empty
    for (int k = 0; k < 3; ++k) {
      l.FillLayerThicknesses[k] = t[k];
      l.FillUnitWeightsSaturated[k] = w[k];
      l.FillUnitWeightsWet[k] = w[k];
      l.FillUnitWeightsSubmerged[k] = w[k];
    }
    build();
    const auto& e = eng.block[0].lblock;
    const std::string what = "kind " + std::to_string(kind);
    // n is the number of footing points at the front: four for kind 1, which has a flat top and a
    // haunch, and three for kind 2, which slopes directly to the wall.
    const int n = kind == 1 ? 4 : 3;
    ASSERT_EQ(e.lblock_count, n + 8) << what;
    ASSERT_EQ(l.OutlineCount, n + 7) << what;
    // The envelope without the top of the virtual back (engine point n + 3).
    Points env = take(e.lblock_x.data(), e.lblock_y.data(), 0, e.lblock_count);
    // Index n + 3 is 7 for kind 1 and 6 for kind 2. Once that point is removed, the remaining
    // envelope points pair up one to one.
    env.erase(env.begin() + n + 3);
    expect_same(env, take(l.OutlineXs.data(), l.OutlineYs.data(), 0, l.OutlineCount), what);
    // Inner points and layer lines follow both envelopes in the same order.
    EXPECT_EQ(e.lblock_layer_lines, l.FillLineGroupCount) << what;
    // Four inner points, then three for each layer line, so two lines make 4 + 6 = 10 points.
    const int after = 4 + 3 * e.lblock_layer_lines;
    expect_same(
        take(e.lblock_x.data(), e.lblock_y.data(), e.lblock_count, e.lblock_count + after),
        take(l.OutlineXs.data(), l.OutlineYs.data(), l.OutlineCount, l.OutlineCount + after),
        what + " inner points and layer lines");
  }
}

TEST_F(OutlineCrossCheck, LBlockWithInclinedFrontWall) {
  // The incline rises 6 - 2 = 4, so the three runs give a vertical face, a steep one and one at
  // exactly 45 degrees.
  for (double lh : {0.0, 0.8, 4.0}) {
    SetUp();
    auto& l = lblock(3);
    l.DepthDims[2] = lh;
    build();
    const auto& e = eng.block[0].lblock;
    EXPECT_EQ(e.lblock_count, l.OutlineCount);
    // Seventeen is the nine envelope points plus the eight inner points that follow. This kind
    // needs no point removed, as both envelopes have the same count.
    expect_same(take(e.lblock_x.data(), e.lblock_y.data(), 0, 17),
                take(l.OutlineXs.data(), l.OutlineYs.data(), 0, 17), "Lh " + std::to_string(lh));
  }
}

TEST_F(OutlineCrossCheck, CatalogueBlockBothFacings) {
  for (int16_t facing : {0, 1}) {
    SetUp();
    auto& shape = m_->ShoBlkShapes[2];
    shape.PointCount = 5;
    // Element 0 is a filler. The shape has a fifth point, but four working points are compared, so
    // the test also covers an outline longer than the corners kept for the block.
    const double px[] = {0, 0, 0.4, 1.6, 2.0, 1.0}, py[] = {0, 0, 2.5, 2.5, 0, 1.0};
    for (int k = 1; k <= 5; ++k) shape.PointXs[k] = px[k], shape.PointYs[k] = py[k];
    auto& b = m_->Blocks[0];
    b.TypeCode = 8;
    b.ShapeBlock.ReferenceX = -4.0;
    b.ShapeBlock.ReferenceY = -9.0;
    // Wider than the shape's 2.0, so that mirroring about the block's width can be told from
    // mirroring about the shape: the right-facing block starts at -4 + 2.2 - 2.0 = -3.8, not at
    // -4.
    b.ShapeBlock.Width = 2.2;
    b.ShapeBlock.CatalogueIndex = 2;
    b.ShapeBlock.Facing = facing;
    build();
    expect_same(take(eng.block[0].shape.shape_x.data(), eng.block[0].shape.shape_y.data(), 0, 4),
                take(b.ShapeBlock.CornerXs.data(), b.ShapeBlock.CornerYs.data(), 0, 4),
                "facing " + std::to_string(facing));
  }
}

}  // namespace

#else

// Reports a skip, so a build without those libraries shows that the comparison did not run. A
// plain TEST may use this suite name because the fixture class is not compiled in this branch; the
// test library does not allow both kinds in one suite.
TEST(OutlineCrossCheck, NeedsTheMainProgramsGeometry) {
  GTEST_SKIP() << "this test program does not link the geometry and model libraries";
}

#endif
