// Floating part lists, the caisson body, the fills and the room grouping against hand
// calculations from their closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "checks_floating/body.h"
#include "checks_floating/fills.h"
#include "checks_floating/parts.h"
#include "floating_fixture.h"

namespace {

using namespace floating;
using floating_test::HandCaisson;
using floating_test::HandModel;
using floating_test::Rebuild;

FloatingPartEntry Entry(int kind, double a, double b, double c, double x, double y, int pieces = 1) {
  FloatingPartEntry e;
  e.name1.assign(1, 'n');  // not a literal assigned: g++ 12's false -Wrestrict
  e.name1 += std::to_string(kind);
  e.kind = static_cast<int16_t>(kind);
  e.a = a;
  e.b = b;
  e.c = c;
  e.x = x;
  e.y = y;
  e.pieces = static_cast<int16_t>(pieces);
  return e;
}

TEST(FloatingParts, AddOrMergePartMergesEqualPartsAndDropsThinOnes) {
  FloatingPartBuffer buf;
  EXPECT_TRUE(AddOrMergePart(buf, Entry(7, 1, 2, 3, 1.0, 5.0)));
  EXPECT_TRUE(AddOrMergePart(buf, Entry(7, 1, 2, 3, 3.0, 5.0, 2)));  // same: merged
  EXPECT_TRUE(AddOrMergePart(buf, Entry(7, 1, 2, 3, 3.0, 5.0002)));  // y 0.0002 apart
  EXPECT_TRUE(AddOrMergePart(buf, Entry(8, 1, 2, 3, 3.0, 5.0)));     // other kind
  EXPECT_TRUE(AddOrMergePart(buf, Entry(7, 1, 2, 0.00005, 3.0, 5.0)));  // c below 0.0001
  ASSERT_EQ(buf.count, 3);
  EXPECT_EQ(buf.entry[0].pieces, 3);
  EXPECT_EQ(buf.entry[0].merged, 2);
  EXPECT_DOUBLE_EQ(buf.entry[0].sumX / buf.entry[0].merged, 2.0);  // mean of 1.0 and 3.0
  EXPECT_DOUBLE_EQ(buf.entry[0].x, 1.0);  // the first keeps its own x
}

TEST(FloatingParts, AddOrMergePartRefusesEntry102) {
  FloatingPartBuffer buf;
  for (int i = 0; i < kBufferEntries; ++i) ASSERT_TRUE(AddOrMergePart(buf, Entry(0, 1, 1, 1, 0, i)));
  EXPECT_FALSE(AddOrMergePart(buf, Entry(0, 1, 1, 1, 0, 500)));
  EXPECT_EQ(buf.count, kBufferEntries);
}

TEST(FloatingParts, SumPartListRoundsArmsInPlaceAndDeductsNegativeDivisors) {
  auto m = HandModel();
  FloatingPartList l;
  // Box 2 x 3 x 0.5 = 3.0 m3 of 24 = 72 kN at x 1.0004 -> 1.000, y 0.2496 -> 0.250.
  l.a[0] = 2; l.b[0] = 3; l.c[0] = 0.5; l.pieces[0] = 1; l.unitWeight[0] = 24;
  l.x[0] = 1.0004; l.y[0] = 0.2496;
  // Haunch 0.5 x 0.5 x 2 / -2 x 4 = -1.0 m3, -24 kN at (1.0, 1.5).
  l.a[1] = 0.5; l.b[1] = 0.5; l.c[1] = 2; l.pieces[1] = 4; l.divisor[1] = -2;
  l.unitWeight[1] = 24; l.x[1] = 1.0; l.y[1] = 1.5;
  l.count = 2;
  SumPartList(*m, l);
  EXPECT_DOUBLE_EQ(l.x[0], 1.0);
  EXPECT_DOUBLE_EQ(l.y[0], 0.25);
  EXPECT_DOUBLE_EQ(l.volume[1], -1.0);
  EXPECT_DOUBLE_EQ(l.weight[1], -24.0);
  EXPECT_DOUBLE_EQ(l.momentX[1], -24.0);
  EXPECT_DOUBLE_EQ(l.momentY[1], -36.0);
  EXPECT_DOUBLE_EQ(l.totalVolume, 2.0);
  EXPECT_DOUBLE_EQ(l.totalWeight, 48.0);
  EXPECT_DOUBLE_EQ(l.gx, 1.0);    // (72 - 24) / 48
  EXPECT_DOUBLE_EQ(l.gy, -0.375);  // (18 - 36) / 48
  FloatingPartList empty;
  SumPartList(*m, empty);
  EXPECT_EQ(empty.gx, 0);
  EXPECT_EQ(empty.gy, 0);
}

TEST(FloatingParts, TotalsRaiseEveryGroupButTheMatByItsThickness) {
  auto m = HandModel();
  FloatingPartList body, mat, none, load;
  body.count = 1; body.a[0] = body.b[0] = body.c[0] = 1; body.pieces[0] = 1;
  body.unitWeight[0] = 100; body.x[0] = 2; body.y[0] = 3;
  SumPartList(*m, body);  // 100 kN at (2, 3)
  BuildExtraLoadPart(load, "クレーン", 50, 4, 6);
  FloatingTotals t;
  SumFloatingTotals(*m, body, none, none, t, none, none, load);
  EXPECT_DOUBLE_EQ(t.y[0], 3.0);
  EXPECT_EQ(t.name[5], "クレーン");
  EXPECT_DOUBLE_EQ(t.gx, 2.667);  // (200 + 200) / 150
  EXPECT_DOUBLE_EQ(t.gy, 4.0);    // (300 + 300) / 150
  mat.count = 1; mat.a[0] = mat.b[0] = 1; mat.c[0] = 0.3; mat.pieces[0] = 1;
  mat.unitWeight[0] = 100; mat.x[0] = 0.5; mat.y[0] = 0.15;
  SumPartList(*m, mat);  // 30 kN at y 0.15
  SumFloatingTotals(*m, body, none, none, t, mat, none, load);
  EXPECT_DOUBLE_EQ(t.y[0], 3.3);
  EXPECT_DOUBLE_EQ(t.momentY[0], 330.0);
  EXPECT_DOUBLE_EQ(t.y[5], 6.3);
  EXPECT_DOUBLE_EQ(t.y[4], 0.15);
  EXPECT_DOUBLE_EQ(t.momentY[4], 4.5);
  EXPECT_DOUBLE_EQ(t.gy, 3.608);  // (330 + 4.5 + 315) / 180 = 3.6083
}

TEST(FloatingParts, InertiaDraftAndBuoyancy) {
  auto m = HandModel();
  // 20 x 10^3 / 12 = 1666.667 either way round.
  EXPECT_DOUBLE_EQ(CalcWaterplaneInertia(*m, 10, 20), 1666.667);
  EXPECT_DOUBLE_EQ(CalcWaterplaneInertia(*m, 20, 10), 1666.667);
  // (1000 - 100 [- 50]) / (2 x 5 x 10) = 9.0, or 8.5 with the mat counted.
  EXPECT_DOUBLE_EQ(CalcDraft(1000, 100, 50, 2, 5, 10, 0), 9.0);
  EXPECT_DOUBLE_EQ(CalcDraft(1000, 100, 50, 2, 5, 10, 1), 8.5);
  EXPECT_EQ(CalcDraft(1000, 100, 50, 0, 5, 10, 1), 0.0);
  FloatingPartList mat, buoy;
  BuildBuoyancyParts(*m, 0, buoy, 7.0, mat, 1);  // footing type 5: the box alone
  EXPECT_EQ(buoy.count, 1);
  SumPartList(*m, buoy);
  EXPECT_DOUBLE_EQ(buoy.totalVolume, 1050.0);  // 10 x 15 x 7
  EXPECT_DOUBLE_EQ(buoy.gy, 3.5);
  EXPECT_DOUBLE_EQ(buoy.gx, 5.0);
  // Footing type 1 (bf 1.0, tf 0.8, hf 0.4) with a mat of 0.3: box at x0 = B/2 + bf, two
  // footings and haunches raised by the mat, the mat under the footings as part 3.
  auto& c = m->Blocks[0].Caisson;
  c.FootingType = 1;
  c.WidthDims[1] = 1.0;
  c.HeightDims[2] = 0.8;
  c.HaunchDims[2] = 0.4;
  Rebuild(*m);
  BuildMatParts(*m, 0, mat, 0.3, 20.0);
  SumPartList(*m, mat);
  ClearPartList(buoy);
  BuildBuoyancyParts(*m, 0, buoy, 7.0, mat, 1);
  ASSERT_EQ(buoy.count, 4);
  EXPECT_DOUBLE_EQ(buoy.x[0], 6.0);
  EXPECT_EQ(buoy.pieces[1], 2);
  EXPECT_DOUBLE_EQ(buoy.y[1], 0.4 + 0.3);
  EXPECT_DOUBLE_EQ(buoy.a[2], 0.4);
  EXPECT_DOUBLE_EQ(buoy.y[2], 0.8 + 0.4 / 3 + 0.3);
  EXPECT_EQ(buoy.name1[3], "摩擦増大    ");
  EXPECT_DOUBLE_EQ(buoy.c[3], 0.3);
  EXPECT_DOUBLE_EQ(buoy.a[3], 1.0);
  EXPECT_DOUBLE_EQ(mat.a[0], 12.0);  // B + 2 bf
}

TEST(FloatingBody, HandCaissonBodyVolumeWeightAndCentroid) {
  auto m = HandModel();
  FloatingPartList body;
  double xm = 0;
  std::array<double, 11> centres{};
  BuildCaissonBodyParts(*m, 0, body, xm, centres);
  SumPartList(*m, body);
  EXPECT_EQ(body.count, 11);
  // Slab 10 x 15 x 0.5 = 75; side walls 0.5 x 15 x 11.5 x 2 = 172.5; end walls
  // 9 x 0.5 x 11.5 x 2 = 103.5; partition across 0.25 x 14 x 11.5 = 40.25; along
  // 8.75 x 0.25 x 11.5 x 2 = 50.3125 -> 50.313: 441.563 m3, x 24 = 10597.512 kN.
  EXPECT_NEAR(body.totalVolume, 441.563, 1e-9);
  EXPECT_NEAR(body.totalWeight, 10597.512, 1e-9);
  // W y: 1800 x 0.25 + (4140 + 2484 + 966 + 1207.512) x 6.25 = 55434.45 -> 5.2309.
  EXPECT_DOUBLE_EQ(body.gy, 5.231);
  EXPECT_DOUBLE_EQ(body.gx, 5.0);
  EXPECT_DOUBLE_EQ(xm, 5.0);  // (2.6875 + 7.3125) / 2
  EXPECT_DOUBLE_EQ(centres[0], 2.6875);
  EXPECT_DOUBLE_EQ(centres[1], 7.3125);
  EXPECT_EQ(centres[2], 0.0);
  EXPECT_EQ(body.name1[0], "底  版      ");
  EXPECT_EQ(body.unitWeight[10], 24.0);
}

TEST(FloatingBody, EdgeCasesOfTheBodyList) {
  struct Case {
    const char* what;
    int footing, rooms, band, lowered;
    int count, footingAt;
    double footingX, room0;
  };
  // bf 1.0, tB 0.5, one room 9.0 or the hand rooms.
  const Case cases[] = {
      {"one room, footing 5", 5, 1, 0, 0, 11, 9, 0.0, 0.5 + 4.5},
      {"footing 3 on the sea side", 3, 2, 0, 0, 11, 9, 0.5, 1.0 + 0.5 + 4.375 / 2},
      {"footing 6 on the land side", 6, 2, 0, 0, 11, 9, 10.5, 0.5 + 4.375 / 2},
      {"lowered flag without a band", 5, 2, 0, 1, 11, 9, 0.0, 2.6875},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto m = HandModel();
    auto& c = m->Blocks[0].Caisson;
    c.FootingType = static_cast<int16_t>(k.footing);
    c.WidthDims[1] = k.footing == 5 ? 0.0 : 1.0;
    c.HeightDims[2] = k.footing == 5 ? 0.0 : 0.8;
    c.HasHeadBand = static_cast<int16_t>(k.band);
    c.PartitionsLowered = static_cast<int16_t>(k.lowered);
    if (k.rooms == 1) {
      c.CellsAcross = 1;
      c.WidthDims[3] = 0;
      c.CellWidths = {};
      c.CellWidths[0] = 9.0;
    }
    FloatingPartList body;
    double xm = 0;
    std::array<double, 11> centres{};
    BuildCaissonBodyParts(*m, 0, body, xm, centres);
    EXPECT_EQ(body.count, k.count);
    EXPECT_EQ(FootingEntry(*m, 0), k.footingAt);
    EXPECT_DOUBLE_EQ(body.x[9], k.footingX);
    EXPECT_DOUBLE_EQ(centres[0], k.room0);
    if (k.rooms == 1) {
      EXPECT_EQ(body.pieces[3], 0);  // no partition across
      EXPECT_EQ(body.x[3], 0.0);
      EXPECT_DOUBLE_EQ(body.a[4], 9.0);  // B - 2 tB
      EXPECT_EQ(body.pieces[9], 0);
      for (int i = 1; i < 10; ++i) EXPECT_EQ(centres[static_cast<std::size_t>(i)], 0.0);
    }
  }
}

TEST(FloatingBody, HeadBandWithLoweredPartitions) {
  auto m = HandModel();
  auto& c = m->Blocks[0].Caisson;
  c.HaunchDims = {0.2, 0.2, 0.0, 0.0};
  c.HasHeadBand = 1;
  c.PartitionsLowered = 1;
  c.HeadBandHeight = 0.5;
  c.HeadBandDepth = 1.0;
  c.HeadBandHaunchHeight = 0.3;
  c.HeadBandWallThickness = 0.2;
  c.HeadBandPartitionThickness = 0.15;
  Rebuild(*m);
  FloatingPartList body;
  double xm = 0;
  std::array<double, 11> centres{};
  BuildCaissonBodyParts(*m, 0, body, xm, centres);
  EXPECT_EQ(FootingEntry(*m, 0), 10);
  EXPECT_EQ(body.name1[10], "フーチング    ");
  EXPECT_EQ(body.name2[6], "      (隔壁部)");
  EXPECT_DOUBLE_EQ(body.c[3], 12.0 - 0.5 - 1.0);  // Hp = H - ts - hD
  EXPECT_EQ(body.pieces[5], 4);
  EXPECT_EQ(body.pieces[6], 4 * 2 * 3 - 4);
  // Strip 1: hS x Lo x hH, Lo = 15 - 1 - 0.5 - 2 x 3 x 0.2 - 0.4 - 2 x 2 x 0.15 = 11.3.
  EXPECT_EQ(body.name1[12], "鉢巻拡幅部    ");
  EXPECT_NEAR(body.b[12], 11.3, 1e-12);
  EXPECT_DOUBLE_EQ(body.y[12], 12.0 - 1.0 - 0.25);
  // Corner pieces follow the 8 strips, kinds 7, 8, 11, 12 in that order; the band
  // diagonals come first: √2 h2 = 0.28284.
  EXPECT_EQ(body.name2[20], "       隅角部A");
  EXPECT_NEAR(body.a[20], std::sqrt(2.0) * 0.2, 1e-12);
  int pieces = 0;
  for (int i = 20; i < body.count; ++i)
    if (body.name1[static_cast<std::size_t>(i)] == "鉢巻拡幅部    " &&
        body.name2[static_cast<std::size_t>(i)] == "       隅角部A")
      pieces += body.pieces[static_cast<std::size_t>(i)];
  EXPECT_EQ(pieces, 2 * 3 * 4);  // one band diagonal at every inner corner of every room
}

TEST(FloatingFills, RoomSizeGrouping) {
  const double w[] = {3.0, 3.0, 4.0};
  const SizeGroups g = GroupRoomSizes(w, 3);
  ASSERT_EQ(g.count, 2);
  EXPECT_EQ(g.pieces[0], 2);
  EXPECT_EQ(g.pieces[1], 1);
  const double l[] = {5.0, 6.0};
  const SizeCombinations c = CombineRoomSizes(g, GroupRoomSizes(l, 2));
  ASSERT_EQ(c.count, 4);
  // Entry i x len1 + j: (3, 5) x2, (4, 5) x1, (3, 6) x2, (4, 6) x1.
  EXPECT_EQ(c.first[1], 4.0);
  EXPECT_EQ(c.second[2], 6.0);
  EXPECT_EQ(c.pieces[2], 2);
  const double sizes[] = {3.0, 3.00005}, offsets[] = {1.5, 1.5};
  EXPECT_EQ(GroupRoomSizePairs(sizes, offsets, 2).count, 1);
  EXPECT_EQ(GroupRoomSizes(sizes, 2).count, 2);
}

TEST(FloatingFills, FillLayerCases) {
  // Haunches h = h2 = 0.5 on the hand caisson; floor 0.5, haunch top 1.0.
  auto m = HandModel();
  auto& c = m->Blocks[0].Caisson;
  c.HaunchDims = {0.5, 0.5, 0.0, 0.0};
  Rebuild(*m);
  std::array<double, 11> centres{};
  centres[0] = 2.6875;
  centres[1] = 7.3125;
  FloatingPartList l;
  // Case 4: 0.5 thick on the floor up to the haunch top: box 4.375 x 4.5 x 6 rooms, a
  // vertical haunch 0.5 x 0.5, one across per width group (a = 4.375 - 1.0, b = c = h2),
  // one along per length group (b = 4.5 - 1.0), one corner piece of h.
  BuildFillLayerParts(*m, 0, l, 0.5, "砂", 18.0, 0.0, centres, 5.0);
  ASSERT_EQ(l.count, 5);
  EXPECT_EQ(l.pieces[0], 6);
  EXPECT_DOUBLE_EQ(l.a[1], 0.5);
  EXPECT_EQ(l.pieces[1], 24);
  EXPECT_DOUBLE_EQ(l.a[2], 3.375);
  EXPECT_DOUBLE_EQ(l.b[2], 0.5);
  EXPECT_EQ(l.pieces[2], 2 * 3 * 2);
  EXPECT_DOUBLE_EQ(l.b[3], 3.5);
  EXPECT_EQ(l.pieces[3], 3 * 2 * 2);
  EXPECT_EQ(l.name1[4], "  隅角部ハンチ");
  EXPECT_EQ(l.divisor[4], -3);
  // Case 3: 0.3 from the floor: boxes shrink to the plan at the top (4.375 - 1.0 + 0.6).
  BuildFillLayerParts(*m, 0, l, 0.3, "砂", 18.0, 0.0, centres, 5.0);
  EXPECT_DOUBLE_EQ(l.a[0], 3.975);
  EXPECT_DOUBLE_EQ(l.a[1], 0.3);
  EXPECT_DOUBLE_EQ(l.b[2], 0.3);
  // Case 1: wholly above the haunches: full boxes and the vertical haunch only.
  BuildFillLayerParts(*m, 0, l, 1.0, "砂", 18.0, 0.6, centres, 5.0);
  ASSERT_EQ(l.count, 2);
  EXPECT_DOUBLE_EQ(l.a[0], 4.375);
  EXPECT_DOUBLE_EQ(l.y[0], 0.5 + 0.6 + 0.5);
  // Case 2: from 0.2 above the floor through the haunch top: across b = 0.3, the two
  // corner pieces A (b = 0.3/√2) and B (c = √2 h - 2b).
  BuildFillLayerParts(*m, 0, l, 1.0, "砂", 18.0, 0.2, centres, 5.0);
  ASSERT_EQ(l.count, 6);
  EXPECT_DOUBLE_EQ(l.b[2], 0.3);
  EXPECT_EQ(l.name1[4], " 隅角部ハンチA");
  EXPECT_EQ(l.pieces[4], 48);
  EXPECT_NEAR(l.c[5], std::sqrt(2.0) * 0.5 - 2 * 0.3 / std::sqrt(2.0), 1e-12);
  // Below 0.0001 (also negative): empty.
  BuildFillLayerParts(*m, 0, l, -1.0, "砂", 18.0, 0.0, centres, 5.0);
  EXPECT_EQ(l.count, 0);
}

TEST(FloatingFills, MatLoadBallastAndStabiliser) {
  auto m = HandModel();
  auto& c = m->Blocks[0].Caisson;
  c.HaunchDims = {0.5, 0.5, 0.0, 0.0};
  Rebuild(*m);
  const std::array<double, 11> centres = {2.6875, 7.3125};
  FloatingPartList l;
  // Ballast 0.3 with hv 0.5: e = 0.2, box (4.375 - 0.4) x 3 x (4.5 - 0.4), haunch legs 0.3.
  BuildBallastParts(*m, 0, l, 0, 0.3, 22.6, centres, 0);
  ASSERT_EQ(l.count, 5);
  EXPECT_DOUBLE_EQ(l.a[0], 3.975);
  EXPECT_NEAR(l.b[0], 12.3, 1e-12);
  EXPECT_DOUBLE_EQ(l.a[1], 0.3);
  EXPECT_EQ(l.pieces[1], 12);
  EXPECT_DOUBLE_EQ(l.x[4], 2.6875);
  // Equal to hv: e = 0, full plan, full haunches.
  BuildBallastParts(*m, 0, l, 0, 0.5, 22.6, centres, 0);
  EXPECT_DOUBLE_EQ(l.a[0], 4.375);
  EXPECT_DOUBLE_EQ(l.a[1], 0.5);
  BuildBallastParts(*m, 0, l, -1, 0.5, 22.6, centres, 0);
  EXPECT_EQ(l.count, 0);
  // Stabiliser on the ballast of column 0 (0.5 = hv): that column gives box and vertical
  // haunch only, column B the full five; boxes named by their column letter.
  BuildStabiliserParts(*m, 0, l, 0.4, 18.0, centres, 0, 0.5, 0, 0.0, 0);
  ASSERT_EQ(l.count, 7);
  EXPECT_EQ(l.name1[0], "安定材A室   ");
  EXPECT_EQ(l.name1[2], "安定材B室   ");
  EXPECT_DOUBLE_EQ(l.y[0], 0.5 + 0.5 + 0.2);
  // Column B: hc = 0.5 - 0.4 = 0.1, box 4.375 - 0.2.
  EXPECT_DOUBLE_EQ(l.a[2], 4.175);
  // Stabiliser 2 above a stabiliser 1 of 0.5: base = hv in every column, two parts each.
  BuildStabiliserParts(*m, 0, l, 0.4, 22.6, centres, -1, 0.0, 0, 0.5, 1);
  EXPECT_EQ(l.count, 4);
  // One room column, ballast in the sea-side half: box (r - 2e)/2 at xs + r/4 + e/2, the
  // stabiliser in the other half at xs + 3r/4 - hc/2 (r 9.0, e 0.2, hc 0.1).
  c.CellsAcross = 1;
  c.WidthDims[3] = 0;
  c.CellWidths = {};
  c.CellWidths[0] = 9.0;
  Rebuild(*m);
  const std::array<double, 11> one = {5.0};
  BuildBallastParts(*m, 0, l, 0, 0.3, 22.6, one, 1);
  EXPECT_DOUBLE_EQ(l.a[0], 4.3);
  EXPECT_DOUBLE_EQ(l.x[0], 0.5 + 9.0 / 4 + 0.1);
  EXPECT_EQ(l.pieces[1], 6);
  BuildStabiliserParts(*m, 0, l, 0.4, 18.0, one, 0, 0.3, 1, 0.0, 0);
  EXPECT_DOUBLE_EQ(l.a[0], (9.0 - 0.2) / 2);
  EXPECT_DOUBLE_EQ(l.x[0], 0.5 + 3 * 9.0 / 4 - 0.05);
  // Stabiliser 2 of a one-column caisson starts on stabiliser 1 (0.4) in the same half.
  BuildStabiliserParts(*m, 0, l, 0.3, 22.6, one, 0, 0.3, 1, 0.4, 1);
  EXPECT_DOUBLE_EQ(l.y[0], 0.5 + 0.4 + 0.15);
  // Mat and load.
  BuildMatParts(*m, 0, l, 0.0, 20.0);
  EXPECT_EQ(l.count, 0);
  BuildExtraLoadPart(l, "クレーン", 0.0, 1, 1);
  EXPECT_EQ(l.name1[0], "");
  BuildExtraLoadPart(l, "クレーン", 500, 8, 12);
  EXPECT_EQ(l.count, 0);
  EXPECT_DOUBLE_EQ(l.totalMomentX, 4000.0);
  EXPECT_DOUBLE_EQ(l.totalMomentY, 6000.0);
}

}  // namespace
