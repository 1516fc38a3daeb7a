// The polygon block rules and the two whole-model moves on models built in code.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "block_fixture.h"
#include "blocks/moves/mov_rot.h"
#include "blocks/moves/mov_xy.h"
#include "blocks/polygon/nin_logic.h"
#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "platform/message.h"

namespace {

// Checks the polygon block rules, then a shift and a rotation applied to a whole model, by calling
// the logic functions directly without a dialog. Each test starts from a fresh empty model and a
// scripted message service, builds vertex lists through the fixture's helper, or writes model
// fields itself, and compares the stored fields afterwards. Polygon data goes from a work list
// through the store function into a block slot, and one test reads it back. The two moves change
// the model in place, so expected values are worked from the state just before each call.
class NinMoves : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetMessageService(&boxes);
    m = blocktest::EmptyModel();
  }
  // The service installed in SetUp is a member of this fixture, so the global pointer is cleared
  // before that member is destroyed.
  void TearDown() override { plat::SetMessageService(nullptr); }
  // Resets the table first, then fills it from index 0 in the order given. An empty list leaves a
  // count of 0, which the refusal test relies on.
  geometry::FillWorkTable Points(std::initializer_list<std::pair<double, double>> pts) {
    geometry::FillWorkTable w;
    blocks::NinResetWork(w);
    int i = 0;
    for (auto [x, y] : pts) w.PolygonPoints[i++] = {x, y};
    w.PolygonPointCount = static_cast<int16_t>(i);
    return w;
  }
  plat::ScriptedMessageService boxes;
  std::unique_ptr<model::DesignModel> m;
};

// ---- polygon

TEST_F(NinMoves, OrderOfVertices) {
  // Y points up, so a path that climbs from (0,0) to (0,1) and then goes right to (1,1) is
  // clockwise.
  const struct {
    const char* what;
    geometry::FillWorkTable w;
    bool clockwise;
  } cases[] = {
      {"clockwise square", Points({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), true},
      {"anticlockwise square", Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), false},
      // Horizontal bottom edge: vertex 1 (the lower-numbered of the two) is the lowest;
      // its next (2) goes up, its previous (0) goes along +X.
      {"bottom edge 1-0, clockwise", Points({{2, 0}, {0, 0}, {0, 2}}), true},
      {"bottom edge 0-1, anticlockwise", Points({{0, 0}, {2, 0}, {0, 2}}), false},
  };
  for (const auto& c : cases) EXPECT_EQ(blocks::NinIsClockwise(c.w), c.clockwise) << c.what;
  EXPECT_EQ(boxes.Shown().size(), 0u);
}

TEST_F(NinMoves, StoreReversesAnticlockwiseAndMarksTheRest) {
  geometry::FillWorkTable w = Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  blocks::NinEntries e = blocks::NinEntriesNew(*m);
  // Entries 4 and 5 are the reference X and Y. The vertices average (0.5, 0.5), so the label lands
  // at (2.5, 3.5).
  e.nb[4] = "2";
  e.nb[5] = "3";
  blocks::NinStoreBlock(*m, 0, e, w, blocks::NinIsClockwise(w));
  const model::PolygonPart& p = m->Blocks[0].Polygon;
  // Reversal keeps the first vertex and turns round the rest: (0,0), (1,0), (1,1), (0,1) is stored
  // as (0,0), (0,1), (1,1), (1,0).
  const double xs[4] = {0, 0, 1, 1}, ys[4] = {0, 1, 1, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.PointXs[i], xs[i]) << i;
    EXPECT_EQ(p.PointYs[i], ys[i]) << i;
  }
  // Slots past the point count carry the marker 9999, checked here at the first free slot and near
  // the far end.
  EXPECT_EQ(p.PointXs[4], 9999);
  EXPECT_EQ(p.PointYs[117], 9999);
  EXPECT_EQ(p.PointCount, 4);
  EXPECT_EQ(m->Blocks[0].TypeCode, model::kBlockPolygon);
  EXPECT_EQ(m->BlockCount, 1);
  EXPECT_EQ(p.WeightKind, -1);
  EXPECT_DOUBLE_EQ(p.LabelX, 2.5);  // mean of the absolute vertices
  EXPECT_DOUBLE_EQ(p.LabelY, 3.5);
  EXPECT_EQ(w.PolygonPoints[1].X, 1);  // the work list is not changed
}

TEST_F(NinMoves, FewerThanThreeRefusedAndLengths) {
  EXPECT_EQ(blocks::NinCheck(Points({})), "構成点は3点以上入力して下さい。");
  EXPECT_EQ(blocks::NinCheck(Points({{0, 0}, {1, 1}})), "構成点は3点以上入力して下さい。");
  EXPECT_EQ(blocks::NinCheck(Points({{0, 0}, {1, 1}, {1, 0}})), "");
  // An entry of 0 is stored as 1 in either field. The question follows the typed values: weight 0
  // against 1.0 asks, while a second length of 0 does not ask even beside a weight length of 2.
  const struct {
    const char* weight;
    const char* metre;
    bool asks;
    double stored_weight, stored_metre;
  } cases[] = {{"2.0", "1.0", true, 2, 1},
               {"0", "1.0", true, 1, 1},
               {"2.0", "0", false, 2, 1},
               {"1.0", "1.0", false, 1, 1}};
  for (const auto& c : cases) {
    blocks::NinEntries e = blocks::NinEntriesNew(*m);
    e.nb[6] = c.weight;
    e.nb[7] = c.metre;
    EXPECT_EQ(blocks::NinNeedsConfirm(e), c.asks) << c.weight << " " << c.metre;
    blocks::NinStoreBlock(*m, 1, e, Points({{0, 0}, {0, 1}, {1, 0}}), true);
    EXPECT_EQ(m->Blocks[1].Polygon.WeightLength, c.stored_weight);
    EXPECT_EQ(m->Blocks[1].Polygon.EquivalentLength, c.stored_metre);
  }
}

TEST_F(NinMoves, PreviewScalesAndGridSteps) {
  // 0.8 x 6480 / larger span, at least 1.
  const struct {
    // 0.8 x 6480 is 5184, so a span of 10 gives 518.4 and 40 gives 129.6. A span of 6000 would
    // give 0.864 and is raised to 1.
    double w, h, scale, step;
  } cases[] = {{10, 4, 518.4, 1}, {40, 4, 129.6, 2}, {100, 4, 51.84, 5}, {6000, 4, 1, 5}};
  for (const auto& c : cases) {
    const blocks::NinExtent x = blocks::NinComputeExtent(Points({{0, 0}, {0, c.h}, {c.w, 0}}));
    EXPECT_NEAR(x.scale, c.scale, 1e-9) << c.w;
    EXPECT_EQ(blocks::NinGridStep(x.scale), c.step) << c.w;
    // The extent is wider than the shape and centred on it: for width 10 it is 6480 / 518.4 =
    // 12.5, running from -1.25 to 11.25.
    EXPECT_NEAR(x.max_x - x.min_x, 6480 / x.scale, 1e-9);
    EXPECT_NEAR((x.max_x + x.min_x) / 2, c.w / 2, 1e-9);
  }
}

TEST_F(NinMoves, ConversionAndLabelRule) {
  geometry::FillWorkTable w = Points({{1, 2}});
  blocks::NinShiftPoints(w, 10, -5);
  EXPECT_EQ(w.PolygonPoints[0].X, 11);
  EXPECT_EQ(w.PolygonPoints[0].Y, -3);

  blocks::NinStoreBlock(*m, 0, blocks::NinEntriesNew(*m), Points({{0, 0}, {0, 2}, {2, 2}, {2, 0}}),
                        true);
  geometry::FillWorkTable work;
  blocks::NinEntries ed = blocks::NinEntriesOf(*m, 0, work);
  EXPECT_EQ(ed.label_sw, -1);
  EXPECT_EQ(work.PolygonPointCount, 4);
  // A label on the vertex mean reads back as -1. A shift of 0.0002 is already enough to make it
  // count as placed by hand, giving 0.
  m->Blocks[0].Polygon.LabelX += 0.0002;
  EXPECT_EQ(blocks::NinEntriesOf(*m, 0, work).label_sw, 0);
  m->Blocks[0].Polygon.PointCount = 0;
  EXPECT_EQ(blocks::NinEntriesOf(*m, 0, work).label_sw, 0);
  // The work table still held four points from the earlier reads, so this shows that reading an
  // empty polygon resets the count.
  EXPECT_EQ(work.PolygonPointCount, 0);
}

// ---- settlement

TEST_F(NinMoves, SettlementShiftsBlocksPointsAndConditionalLevels) {
  model::PolygonPart& at0 = m->Blocks[0].Polygon;
  m->Blocks[0].TypeCode = model::kBlockPolygon;
  at0.PointCount = 1;
  at0.PointXs[0] = 1;
  at0.PointYs[0] = 1;
  model::PolygonPart& off = m->Blocks[1].Polygon;
  m->Blocks[1].TypeCode = model::kBlockPolygon;
  off.PointCount = 1;
  off.ReferenceX = 3.0;
  off.ReferenceY = -2.0;
  off.PointYs[0] = 1;
  m->Blocks[2].TypeCode = model::kBlockRectangle;
  m->Blocks[2].Polygon.PointXs[0] = 2;
  m->Blocks[2].Polygon.PointYs[0] = 3;
  m->CheckPointCount = 1;
  m->CheckPoints[0].X = 5;
  m->CheckPoints[0].Y = -1;
  m->ToePoints[0] = {9999, 4, 0, 0, 2, 0};  // front toe unset, rear toe (4, 2)
  // A level pair moves when its A value is not 0 or when its case is selected. Index 1 meets the
  // first condition, index 2 the second and index 0 neither.
  m->SeaLevelsA = {0, 1.5, 0, 0, 0};
  m->SeaBedLevelsB = {-10, -10, -10, -10, 0};
  m->CaseSelection[2][2] = 1;
  m->CrownLevelMode = 0;
  m->CrownLevel = 3;
  m->WaveBottomMode = 1;
  m->WaveBottomLevel = -8;
  m->SurchargeXmins = {0, 5, 2, 0, 0};
  m->SurchargeXmaxs = {999, 5, 3, 0, 0};
  // The two sections differ only in ground type, so the type alone decides whether the reference
  // level moves. The two resistance rows below differ only in their switch in the same way.
  m->GroundSections[0].GroundType = 3;
  m->GroundSections[0].ClayCohesionGrowth = 1.2;
  m->GroundSections[0].ClayReferenceLevel = -20;
  m->GroundSections[1].GroundType = 6;
  m->GroundSections[1].ClayCohesionGrowth = 1.2;
  m->GroundSections[1].ClayReferenceLevel = -20;
  m->PassiveResistanceRows[0].Switch = 2;
  m->PassiveResistanceRows[0].Values[0] = 1;
  m->PassiveResistanceRows[1].Switch = 1;
  m->PassiveResistanceRows[1].Values[0] = 1;

  // The first argument is subtracted from Y and the second is added to X, so (1, 1) becomes (2,
  // 0.5).
  blocks::MovXYApply(*m, 0.5, 1.0);
  EXPECT_EQ(at0.PointXs[0], 2);  // reference at (0, 0): the vertices move
  EXPECT_EQ(at0.PointYs[0], 0.5);
  EXPECT_EQ(off.ReferenceX, 4.0);  // elsewhere: only the reference point
  EXPECT_EQ(off.ReferenceY, -2.5);
  EXPECT_EQ(off.PointYs[0], 1);
  // For a rectangle, slot 0 holds width and height and the outline starts at slot 10. The
  // reference moves from (0, 0) to (1, -0.5), so the upper corner is at -0.5 + 3 = 2.5.
  EXPECT_EQ(m->Blocks[2].Polygon.PointXs[10], 1.0);  // rebuilt outline
  EXPECT_EQ(m->Blocks[2].Polygon.PointYs[11], 2.5);
  EXPECT_EQ(m->CheckPoints[0].Y, -1.5);
  // Slots 0 and 3 are the front toe's X and Y, slots 1 and 4 the rear toe's. An X of 9999 keeps
  // the whole front pair still.
  EXPECT_EQ(m->ToePoints[0][0], 9999);
  EXPECT_EQ(m->ToePoints[0][3], 0);
  EXPECT_EQ(m->ToePoints[0][1], 5);
  EXPECT_EQ(m->ToePoints[0][4], 1.5);
  EXPECT_EQ(m->SeaLevelsA[1], 1.0);
  EXPECT_EQ(m->SeaBedLevelsB[1], -10.5);
  EXPECT_EQ(m->SeaLevelsA[0], 0);  // A 0 and not selected
  EXPECT_EQ(m->SeaBedLevelsB[0], -10);
  EXPECT_EQ(m->SeaBedLevelsB[2], -10.5);  // selected backwash case
  EXPECT_EQ(m->CrownLevel, 3);            // automatic mode
  EXPECT_EQ(m->WaveBottomLevel, -8.5);
  EXPECT_EQ(m->SurchargeXmins[0], 1);
  EXPECT_EQ(m->SurchargeXmaxs[0], 1000);  // an end of 999 moves like any other
  EXPECT_EQ(m->SurchargeXmins[1], 5);    // a strip without width stays
  EXPECT_EQ(m->SurchargeXmaxs[2], 4);
  EXPECT_EQ(m->GroundSections[0].ClayReferenceLevel, -20.5);
  EXPECT_EQ(m->GroundSections[1].ClayReferenceLevel, -20);  // rock
  EXPECT_EQ(m->PassiveResistanceRows[0].Values[0], 0.5);
  EXPECT_EQ(m->PassiveResistanceRows[1].Values[0], 1);
}

TEST_F(NinMoves, SettlementByZeroChangesNothingButOutlines) {
  m->Blocks[3].TypeCode = model::kBlockRectangle;
  m->Blocks[3].Polygon.PointXs[0] = 2;
  m->Blocks[3].Polygon.PointYs[0] = 3;
  // The move rebuilds outlines even for a zero shift, so the outline has to exist before the copy
  // is taken or the models would differ.
  geometry::BuildBlockOutline(*m, 3);
  auto before = std::make_unique<model::DesignModel>(*m);
  blocks::MovXYApply(*m, 0, 0);
  EXPECT_TRUE(*before == *m);
}

// ---- rotation

TEST_F(NinMoves, RotationTurnsPointsAndMakesRectanglesPolygons) {
  m->CheckPointCount = 1;
  m->CheckPoints[0].X = 1;
  m->CheckPoints[0].Y = 0;
  m->CheckPoints[0].ActionPointCount = 1;
  m->CheckPoints[0].ActionPointXs[0] = 0;
  m->CheckPoints[0].ActionPointYs[0] = 1;
  m->ToePoints[0] = {9999, 1, 0, 0, 0, 0};
  m->Blocks[4].TypeCode = model::kBlockCaisson;
  m->Blocks[4].Caisson.ReferenceX = 1;
  // The first value is the angle in degrees, anticlockwise. The exact comparisons below rely on
  // results being rounded, since the floating-point cosine of 90 degrees is not exactly 0.
  blocks::MovRotApply(*m, {90, 0, 0, 0, 0});
  // (1, 0) -> (0, 1) and (0, 1) -> (-1, 0).
  EXPECT_EQ(m->CheckPoints[0].X, 0);
  EXPECT_EQ(m->CheckPoints[0].Y, 1);
  EXPECT_EQ(m->CheckPoints[0].ActionPointXs[0], -1);
  EXPECT_EQ(m->CheckPoints[0].ActionPointYs[0], 0);
  EXPECT_EQ(m->ToePoints[0][0], 9999);  // unset front toe stays
  EXPECT_EQ(m->ToePoints[0][1], 0);     // rear toe (1, 0) -> (0, 1)
  EXPECT_EQ(m->ToePoints[0][4], 1);
  EXPECT_EQ(m->Blocks[4].Caisson.ReferenceX, 1);  // other block kinds stay
}

TEST_F(NinMoves, RotationOfBlocksWithLabelAndAuxiliary) {
  // Polygon at reference (2, 3), vertex (1, 0), a = 0, dx = 1.5: vertex (4.5, 3).
  model::PolygonPart& p = m->Blocks[0].Polygon;
  m->Blocks[0].TypeCode = model::kBlockPolygon;
  p.ReferenceX = 2;
  p.ReferenceY = 3;
  p.PointCount = 1;
  p.PointXs[0] = 1;
  p.LabelX = 7;
  p.CentroidX = 2;
  p.CentroidY = 3;
  // Rectangle 2 x 3 at (1, 1), then all zero: four corners of its outline.
  m->Blocks[1].TypeCode = model::kBlockRectangle;
  model::PolygonPart& r = m->Blocks[1].Polygon;
  r.ReferenceX = r.ReferenceY = 1;
  r.PointXs[0] = 2;
  r.PointYs[0] = 3;
  geometry::BuildBlockOutline(*m, 1);
  blocks::MovRotApply(*m, {0, 0, 0, 1.5, 0});
  // The rotated vertices are stored as absolute coordinates, so the reference must become 0 or it
  // would be added twice. Here X is 2 + 1 + 1.5 = 4.5.
  EXPECT_EQ(p.ReferenceX, 0);
  EXPECT_EQ(p.ReferenceY, 0);
  EXPECT_EQ(p.PointXs[0], 4.5);
  EXPECT_EQ(p.PointYs[0], 3);
  EXPECT_EQ(p.LabelX, 8.5);  // turned with the block, not recomputed
  EXPECT_EQ(p.CentroidX, 3.5);
  EXPECT_EQ(m->Blocks[1].TypeCode, model::kBlockPolygon);
  EXPECT_EQ(r.PointCount, 4);
  // The corners run clockwise from the lower left. X goes from 1 to 3 before the shift of 1.5, and
  // Y from 1 to 4.
  const double xs[4] = {2.5, 2.5, 4.5, 4.5}, ys[4] = {1, 4, 4, 1};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(r.PointXs[j], xs[j]) << j;
    EXPECT_EQ(r.PointYs[j], ys[j]) << j;
  }
}

TEST_F(NinMoves, RotationRoundsToTheUnit) {
  m->EmbankmentPointCount = 1;
  m->EmbankmentXs[0] = 1;
  // 30 degrees: (1, 0) -> (cos 30, sin 30) = (0.8660254, 0.5) -> 0.866.
  blocks::MovRotApply(*m, {30, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(m->EmbankmentXs[0], 0.866);
  EXPECT_DOUBLE_EQ(m->EmbankmentYs[0], 0.5);
  m->MarumeSetting = 1;  // the unit widens to 0.01
  // The first call changed the point in place, so it is put back to (1, 0). Otherwise the second
  // call would turn it on to 60 degrees.
  m->EmbankmentXs[0] = 1;
  m->EmbankmentYs[0] = 0;
  blocks::MovRotApply(*m, {30, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(m->EmbankmentXs[0], 0.87);
}

}  // namespace
