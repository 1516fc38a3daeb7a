// Deleting and inserting check points with everything that belongs to them, and removing
// an action point, over a model alone.
#include "pages/check_point_moves.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/design_model.h"

namespace {

using model::DesignModel;

// One per-check-point table: how to write a mark into the entry of check point c and read
// it back. The cases and rows are chosen away from index 0 so that a move over the wrong
// index shows.
struct PerPointTable {
  const char* name;
  std::function<void(DesignModel&, int, double)> set;
  std::function<double(const DesignModel&, int)> get;
};

const PerPointTable kTables[] = {
    {"record", [](DesignModel& m, int c, double v) { m.CheckPoints[c].LayerPhis[2] = v; },
     [](const DesignModel& m, int c) { return m.CheckPoints[c].LayerPhis[2]; }},
    {"toe points", [](DesignModel& m, int c, double v) { m.ToePoints[c][2] = v; },
     [](const DesignModel& m, int c) { return m.ToePoints[c][2]; }},
    {"other-force switch cell",
     [](DesignModel& m, int c, double v) {
       m.OtherForceRows[3][2][1].CheckPointSwitches[c] = static_cast<int16_t>(v);
     },
     [](const DesignModel& m, int c) {
       return double(m.OtherForceRows[3][2][1].CheckPointSwitches[c]);
     }},
    {"anchor-tension flag",
     [](DesignModel& m, int c, double v) {
       m.AnchorCheckPointSwitches[c] = static_cast<int16_t>(v);
     },
     [](const DesignModel& m, int c) { return double(m.AnchorCheckPointSwitches[c]); }},
    {"entered earth pressure",
     [](DesignModel& m, int c, double v) {
       auto& e = m.EarthPressureInputCases[1][3];
       e.LevelCounts[c] = 2;
       e.IntensityTables[3][c][1] = v;
       e.LoadValues[2][c] = v;
     },
     [](const DesignModel& m, int c) {
       const auto& e = m.EarthPressureInputCases[1][3];
       EXPECT_EQ(e.LevelCounts[c], 2);
       EXPECT_EQ(e.LoadValues[2][c], e.IntensityTables[3][c][1]);
       return e.IntensityTables[3][c][1];
     }},
    {"passive resistance",
     [](DesignModel& m, int c, double v) { m.PassiveResistanceValues[1][2][3][c] = v; },
     [](const DesignModel& m, int c) { return m.PassiveResistanceValues[1][2][3][c]; }},
    {"backfill-resistance row",
     [](DesignModel& m, int c, double v) { m.PassiveResistanceRows[c].Values[1] = v; },
     [](const DesignModel& m, int c) { return m.PassiveResistanceRows[c].Values[1]; }},
};

// Mark of check point c: 1, 2, 3 ... (also fits a 16-bit switch cell).
double Mark(int c) { return c + 1; }

class CheckPointMoves : public ::testing::Test {
 protected:
  void SetUp() override {
    model::InitAllData(m);
    for (int c = 0; c < 3; ++c) {
      ASSERT_TRUE(pages::RegisterCheckPoint(m, 10 + c, -c));
      auto& p = m.CheckPoints[c];
      p.RelatedBlockCount = 1;
      p.RelatedBlocks[c] = 1;
      p.ActionPointCount = 1;
      p.ActionPointXs[0] = 11;
      p.ActionPointYs[0] = 3 - c;
      p.SurfaceInclination = 5 + c;
      for (int e : {0, 1, 3, 4}) m.ToePoints[c][e] = 20 + c;
      for (const auto& t : kTables) t.set(m, c, Mark(c));
    }
    for (auto& row : m.EarthPressureInputCases)
      for (auto& e : row) e.CheckPointCount = 3;
  }
  std::unique_ptr<DesignModel> owner = std::make_unique<DesignModel>();
  DesignModel& m = *owner;
};

TEST_F(CheckPointMoves, InsertingBeforeTheFirstCarriesEveryTableAlongAndStartsTheNewPointEmpty) {
  ASSERT_TRUE(pages::InsertCheckPoint(m, 0, 1.0, 3.0));
  EXPECT_EQ(m.CheckPointCount, 4);
  for (const auto& t : kTables)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(t.get(m, c + 1), Mark(c)) << t.name << " of point " << c;
  EXPECT_EQ(m.CheckPoints[1].X, 10);
  EXPECT_EQ(m.CheckPoints[3].SurfaceInclination, 7);

  const auto& n = m.CheckPoints[0];
  EXPECT_EQ(n.State, 0);
  EXPECT_EQ(n.X, 1.0);
  EXPECT_EQ(n.Y, 3.0);
  EXPECT_EQ(n.Friction, 0.6);
  EXPECT_EQ(n.RelatedBlockCount, 0);
  EXPECT_EQ(n.RelatedBlocks[0], 0);
  EXPECT_EQ(n.ActionPointCount, 0);
  for (int j = 0; j < 15; ++j) EXPECT_EQ(n.ActionPointYs[j], 9999) << j;
  for (int e : {0, 1, 3, 4}) EXPECT_EQ(m.ToePoints[0][e], 9999) << e;
  EXPECT_EQ(m.OtherForceRows[3][2][1].CheckPointSwitches[0], 0);
  EXPECT_EQ(m.AnchorCheckPointSwitches[0], 0);
  // What the new point keeps of the one it displaced: soil values, plane angle, the third
  // toe value, entered earth pressure, passive resistance, backfill-resistance row.
  EXPECT_EQ(n.LayerPhis[2], Mark(0));
  EXPECT_EQ(n.SurfaceInclination, 5);
  EXPECT_EQ(m.ToePoints[0][2], Mark(0));
  EXPECT_EQ(m.EarthPressureInputCases[1][3].IntensityTables[3][0][1], Mark(0));
  EXPECT_EQ(m.PassiveResistanceValues[1][2][3][0], Mark(0));
  EXPECT_EQ(m.PassiveResistanceRows[0].Values[1], Mark(0));
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) EXPECT_EQ(m.EarthPressureInputCases[t][s].CheckPointCount, 4);
}

TEST_F(CheckPointMoves, DeletingTheFirstMovesTheOthersDownAndFreesTheFifteenthSlot) {
  m.AnchorCheckOn = 0;  // the flags move with their points whether anchors are checked or not
  pages::DeleteCheckPoint(m, 0);
  EXPECT_EQ(m.CheckPointCount, 2);
  for (const auto& t : kTables)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(t.get(m, c), Mark(c + 1)) << t.name << " of point " << c;
  EXPECT_EQ(m.CheckPoints[0].X, 11);
  EXPECT_EQ(m.CheckPoints[1].RelatedBlocks[2], 1);
  // The last slot in use before the delete loses its passive resistance.
  EXPECT_EQ(m.PassiveResistanceValues[1][2][3][2], 0);
  const auto& last = m.CheckPoints[14];
  EXPECT_EQ(last.State, -1);
  EXPECT_EQ(last.X, 9999);
  EXPECT_EQ(last.Y, 9999);
  EXPECT_EQ(last.Friction, 9999);
  EXPECT_EQ(last.ActionPointCount, 0);
  EXPECT_EQ(last.ActionPointXs[14], 9999);
  for (int e : {0, 1, 3, 4}) EXPECT_EQ(m.ToePoints[14][e], 9999) << e;
  EXPECT_EQ(m.OtherForceRows[3][2][1].CheckPointSwitches[14], 0);
  EXPECT_EQ(m.EarthPressureInputCases[2][2].CheckPointCount, 2);
}

// A record's count falls only for a point it holds: deleting a point registered after the
// loads were entered keeps the loads of the record's own points.
TEST_F(CheckPointMoves, DeletingAPointOutsideAnEarthPressureRecordKeepsItsCount) {
  auto& e = m.EarthPressureInputCases[1][3];
  e.CheckPointCount = 2;
  m.EarthPressureInputCases[0][0].CheckPointCount = 0;
  pages::DeleteCheckPoint(m, 2);
  EXPECT_EQ(e.CheckPointCount, 2);
  EXPECT_EQ(e.LoadValues[2][0], Mark(0));
  EXPECT_EQ(e.LoadValues[2][1], Mark(1));
  EXPECT_EQ(m.EarthPressureInputCases[0][0].CheckPointCount, 0);  // never below 0
  EXPECT_EQ(m.EarthPressureInputCases[3][3].CheckPointCount, 2);  // the point lay within
}

TEST_F(CheckPointMoves, AFullTableAndIndicesOutsideItChangeNothing) {
  for (int c = 3; c < 15; ++c) ASSERT_TRUE(pages::RegisterCheckPoint(m, c, c));
  const auto before = std::make_unique<DesignModel>(m);
  EXPECT_FALSE(pages::RegisterCheckPoint(m, 0, 0));
  EXPECT_FALSE(pages::InsertCheckPoint(m, 0, 0, 0));
  pages::DeleteCheckPoint(m, -1);
  pages::DeleteCheckPoint(m, 15);
  EXPECT_TRUE(m == *before);
  pages::DeleteCheckPoint(m, 3);
  EXPECT_FALSE(pages::InsertCheckPoint(m, 15, 0, 0));  // beyond the count
  EXPECT_FALSE(pages::InsertCheckPoint(m, -1, 0, 0));
  EXPECT_EQ(m.CheckPointCount, 14);
}

TEST(ActionPoints, RemovingOneRenumbersTheLaterOnesAndUnsetsTheLastEntry) {
  model::CheckPoint p;
  p.ActionPointCount = 4;
  for (int j = 0; j < 4; ++j) {
    p.ActionPointXs[j] = j;
    p.ActionPointYs[j] = 10 * j;
  }
  pages::RemoveActionPoint(p, 1);
  EXPECT_EQ(p.ActionPointCount, 3);
  EXPECT_EQ(p.ActionPointXs[1], 2);
  EXPECT_EQ(p.ActionPointYs[2], 30);
  EXPECT_EQ(p.ActionPointXs[3], 9999);
  EXPECT_EQ(p.ActionPointYs[3], 9999);
  pages::RemoveActionPoint(p, 3);  // outside the points
  EXPECT_EQ(p.ActionPointCount, 3);
}

}  // namespace
