// The caisson and L-shaped block files of the section export, by record counts counted
// by hand and by the stated records typed from the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export_solids/csv3d.h"
#include "export_solids/solid_files.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
namespace se = section_export;
using Lines = std::vector<std::string>;

std::unique_ptr<model::DesignModel> Empty() {
  auto m = std::make_unique<model::DesignModel>();
  for (auto& b : m->Blocks) b.TypeCode = -1;
  return m;
}

// A caisson in metres: one room 5 x 7 inside 0.5 m walls, 10 m high, slab 1, haunch 0.3,
// no footing (type 5), no head band.
model::CaissonPart& SetCaisson(model::DesignModel& m, int slot) {
  m.Blocks[slot].TypeCode = model::kBlockCaisson;
  auto& c = m.Blocks[slot].Caisson;
  c.FootingType = 5;
  c.CellsAcross = 1;
  c.CellsAlong = 1;
  c.HeightDims = {10, 1, 0, 9};
  c.WidthDims = {6, 0, 0.5, 0.25};
  c.LengthDims = {8, 0.5, 0.25, 0};
  c.HaunchDims = {0.3, 0, 0, 0};
  c.CellWidths[0] = 5;
  c.CellLengths[0] = 7;
  return c;
}

int Count(const Lines& l, const std::string& head) {
  return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const std::string& s) {
    return s.rfind(head, 0) == 0;
  }));
}

// The records between a LAYER line and the next LAYER line (or END).
Lines Group(const Lines& l, const std::string& layer, int which = 0) {
  Lines out;
  bool in = false;
  for (const auto& s : l) {
    if (s.rfind("LAYER,", 0) == 0 || s == "END") {
      if (in) break;
      if (s == "LAYER," + layer + std::string(19, ',') && which-- == 0) in = true;
      continue;
    }
    if (in) out.push_back(s);
  }
  return out;
}

class Solids : public ::testing::Test {
 protected:
  Lines File(const char* name) { return test_support::ReadLines(dir.path() / name); }
  test_support::ScratchFolder dir{"qw_solids"};
};

// One room, no band, no footing: per room 32 ring edges (rings 2-5), 8 vertical edges of
// gap 4, 8 haunch edges and 4 floor edges; outline 4 lines on each end face and 12 joins.
// Triangles: 8 corner, 8 side, 8 haunch, 4 haunch corner, 2 floor, 4 top corner; then 8
// wall tops, 4 end faces, 2 + 2 long faces and 2 underneath.
TEST_F(Solids, TypeBCountsOfOneRoom) {
  auto m = Empty();
  SetCaisson(*m, 0);
  EXPECT_TRUE(se::WriteCaissonCsvs(*m, dir.path()).empty());
  const Lines lines = File(se::kKsnLineTypeB);
  EXPECT_EQ(Count(lines, "\"DRAW-LINE\",,"), 52 + 8 + 12);
  EXPECT_EQ(Count(lines, "*ライン"), 3);
  const Lines faces = File(se::kKsnPolygonTypeB);
  EXPECT_EQ(Count(faces, "\"DRAW-POLYGON\",,"), 34 + 8 + 10);
  EXPECT_EQ(faces.back(), "END");
}

// Level footings both sides (type 1): the near end face's outline typed point by point.
TEST_F(Solids, TypeBOutlineOfLevelFootings) {
  auto m = Empty();
  auto& c = SetCaisson(*m, 0);
  c.FootingType = 1;
  c.HeightDims = {11.5, 1, 0.8, 10.5};
  c.WidthDims = {9, 1, 0.5, 0.25};
  c.HaunchDims = {0.3, 0, 0.3, 0};
  c.CellWidths[0] = 8;
  EXPECT_TRUE(se::WriteCaissonCsvs(*m, dir.path()).empty());
  const Lines lines = File(se::kKsnLineTypeB);
  const auto at = std::find(lines.begin(), lines.end(), "*ライン  側面手前");
  ASSERT_NE(at, lines.end());
  const char* pts[] = {"0,0,0",       "0,0,800",     "700,0,800",   "1000,0,1100",
                       "1000,0,11500", "10000,0,11500", "10000,0,1100", "10300,0,800",
                       "11000,0,800", "11000,0,0",   "10000,0,0",   "1000,0,0"};
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(*(at + 1 + k), std::string("\"DRAW-LINE\",,") + pts[k] + "," + pts[(k + 1) % 12] +
                                 ",\"1\",\"0\"")
        << k;
  EXPECT_EQ(*(at + 13), "*ライン  側面奥");
}

// Type C of one room: 52 points, the partition layers without records, four vertical
// haunches of the full wall height.
TEST_F(Solids, TypeCOneRoom) {
  auto m = Empty();
  SetCaisson(*m, 0);
  EXPECT_TRUE(se::WriteCaissonCsvs(*m, dir.path()).empty());
  EXPECT_EQ(Count(File(se::kKsnPoint), "\"DRAW-POINT\",\"点\","), 52);
  const Lines solids = File(se::kKsnPolygonTypeC);
  EXPECT_TRUE(Group(solids, "隔壁(法平)").empty());
  EXPECT_TRUE(Group(solids, "隔壁(法直)").empty());
  const Lines vertical = Group(solids, "垂直ハンチ");
  ASSERT_EQ(vertical.size(), 4u);
  for (const auto& r : vertical)
    EXPECT_NE(r.find(",9000,\"0\",\"1\",\"0\",\"1\",\"0\""), std::string::npos) << r;
  EXPECT_EQ(Group(solids, "底版"), Lines{"\"DRAW-PRISM\",\"底版\",0,0,0,6000,0,0,6000,8000,0,0,8000,0,"
                                         "1000,\"0\",\"1\",\"0\",\"1\",\"0\""});
  EXPECT_EQ(Count(solids, "LAYER,フーチング"), 0);  // type 5: no footing
  EXPECT_EQ(solids.back(), "END");
}

// Three rooms across and two along, footings both sides.
TEST_F(Solids, TypeCThreeByTwo) {
  auto m = Empty();
  auto& c = SetCaisson(*m, 0);
  c.CellsAcross = 3;
  c.CellsAlong = 2;
  c.FootingType = 2;
  c.WidthDims = {6, 1, 0.5, 0.25};
  c.HaunchDims = {0.3, 0, 0.4, 0};
  c.HeightDims = {10, 1, 0.8, 9};
  for (int i = 0; i < 3; ++i) c.CellWidths[i] = 5.0 / 3;
  c.CellLengths[0] = c.CellLengths[1] = 3.375;
  EXPECT_TRUE(se::WriteCaissonCsvs(*m, dir.path()).empty());
  EXPECT_EQ(Count(File(se::kKsnPoint), "\"DRAW-POINT\","), 312);
  const Lines s = File(se::kKsnPolygonTypeC);
  EXPECT_EQ(Group(s, "隔壁(法平)").size(), 2u);
  EXPECT_EQ(Group(s, "隔壁(法直)").size(), 3u);
  EXPECT_EQ(Group(s, "垂直ハンチ").size(), 24u);
  EXPECT_EQ(Group(s, "水平ハンチ").size(), 24u);
  EXPECT_EQ(Group(s, "隅角部ハンチ").size(), 144u);
  // Trapezoidal footings: the sea-side haunch spans the whole footing, x 0 to 1000.
  EXPECT_EQ(Group(s, "フーチングハンチ", 0),
            Lines{"\"DRAW-TRIANGLEPRISM\",\"フーチングハンチ前壁側\",0,800,0,1000,800,0,1000,1200,0,"
                  "8000,\"0\",\"1\",\"1\",\"1\",\"0\""});
  EXPECT_EQ(Group(s, "フーチング", 1).size(), 1u);  // the land-side footing's own group
}

// The head band of the worked example: one room, x0 = 0, walls 0.5, a 4, b 5, h 0.3,
// H 15, band 0.2 below the top, 0.4 high, haunch 0.3, projection 0.25 (zb 14400, zh 14100).
TEST_F(Solids, TypeCHeadBandWorkedExample) {
  auto m = Empty();
  auto& c = SetCaisson(*m, 0);
  c.HeightDims = {15, 1, 0, 14};
  c.WidthDims = {5, 0, 0.5, 0.25};
  c.LengthDims = {6, 0.5, 0.25, 0};
  c.CellWidths[0] = 4;
  c.CellLengths[0] = 5;
  c.HasHeadBand = 1;
  c.HeadBandDepth = 0.2;
  c.HeadBandHeight = 0.4;
  c.HeadBandHaunchHeight = 0.3;
  c.HeadBandWallThickness = 0.25;
  c.HeadBandPartitionThickness = 0.15;
  EXPECT_TRUE(se::WriteCaissonCsvs(*m, dir.path()).empty());
  const Lines s = File(se::kKsnPolygonTypeC);
  EXPECT_EQ(Group(s, "鉢巻拡幅部-側壁隔壁面").at(0),
            "\"DRAW-PRISM\",\"拡幅部\",1050,500,14400,3950,500,14400,3950,750,14400,1050,750,14400,"
            "400,\"0\",\"1\",\"0\",\"1\",\"0\"");
  EXPECT_EQ(Group(s, "鉢巻拡幅部-隅角部A").at(0),
            "\"DRAW-PRISM\",\"拡幅部隅角部A\",500,800,14400,800,500,14400,1050,750,14400,750,1050,"
            "14400,400,\"0\",\"1\",\"0\",\"1\",\"0\"");
  const Lines haunch = Group(s, "鉢巻ハンチ-側壁隔壁面");
  ASSERT_EQ(haunch.size(), 4u);
  EXPECT_EQ(haunch[0],
            "\"DRAW-TRIANGLEPRISM\",\"鉢巻ハンチ下\",500,14400,1050,750,14400,1050,500,14100,1050,"
            "2900,\"0\",\"1\",\"2\",\"1\",\"0\"");
  EXPECT_EQ(haunch[1],
            "\"DRAW-TRIANGLEPRISM\",\"鉢巻ハンチ右\",4500,14400,1050,4250,14400,1050,4500,14100,1050,"
            "3900,\"0\",\"1\",\"1\",\"1\",\"0\"");
  int band = 0;
  for (const char* g : {"鉢巻拡幅部-側壁隔壁面", "鉢巻拡幅部-隅角部A", "鉢巻拡幅部-隅角部B",
                        "鉢巻ハンチ-側壁隔壁面", "鉢巻ハンチ-隅角部A", "鉢巻ハンチ-隅角部B"})
    band += static_cast<int>(Group(s, g).size());
  EXPECT_EQ(band, 100);
  // Any value but 1 switches the band off: no band group at all.
  c.HasHeadBand = 2;
  EXPECT_TRUE(se::WriteCaissonCsvs(*m, dir.path()).empty());
  EXPECT_EQ(Count(File(se::kKsnPolygonTypeC), "LAYER,鉢巻"), 0);
}

// Only the highest caisson is described; a cellular block gets no file, and the files of an
// earlier export go when the model no longer has a caisson; counts the editor does not
// offer give a note and no file.
TEST_F(Solids, DispatchByHighestSlot) {
  auto m = Empty();
  SetCaisson(*m, 1);
  auto& e = SetCaisson(*m, 4);
  e.WidthDims[0] = 7;
  EXPECT_TRUE(se::WriteCaissonCsvs(*m, dir.path()).empty());
  EXPECT_NE(File(se::kKsnPolygonTypeC).at(27).find(",7000,"), std::string::npos);
  m->Blocks[1].TypeCode = model::kBlockCellular;
  m->Blocks[4].TypeCode = model::kBlockCellular;
  EXPECT_TRUE(se::WriteCaissonCsvs(*m, dir.path()).empty());
  for (const char* f : {se::kKsnLineTypeB, se::kKsnPolygonTypeB, se::kKsnPolygonTypeC, se::kKsnPoint})
    EXPECT_FALSE(fs::exists(dir.path() / f)) << f;
  m->Blocks[4].TypeCode = model::kBlockCaisson;
  m->Blocks[4].Caisson.CellsAcross = 11;
  m->BlockNos[4] = 4;
  EXPECT_EQ(se::WriteCaissonCsvs(*m, dir.path()),
            std::vector<std::string>{"ブロックE: 3次元ファイルを作成できませんでした。"});
  EXPECT_FALSE(fs::exists(dir.path() / se::kKsnPoint));
}

// An L-shaped block in metres: H 6, Tt 0.8, Hf 2, L 5, Tz 0.6, Lf 1, B 5, Tf 0.5, Sh 0.3,
// one counterfort at e = (5 - 0.5) / 2 = 2.25.
model::LBlockPart& SetLBlock(model::DesignModel& m, int slot, int shape) {
  m.Blocks[slot].TypeCode = model::kBlockL;
  auto& l = m.Blocks[slot].LBlock;
  l.ShapeType = static_cast<int16_t>(shape);
  l.CounterfortCount = 1;
  l.HeightDims = {6, 0.8, 2, shape == 4 ? 0.0 : 0.5};
  l.DepthDims = {5, 0.6, 1, shape == 4 ? 0.0 : 2.0};
  l.WidthDims = {5, 0.5, 0, 0};
  l.HaunchDims = {0.3, shape == 4 ? 0.0 : 0.2, 0, 0};
  l.CounterfortOffsets[0] = 2.25;
  return l;
}

TEST_F(Solids, LBlockStatedRecords) {
  auto m = Empty();
  auto& l = SetLBlock(*m, 2, 4);
  l.DepthDims[0] = 5;
  l.WidthDims[0] = 10;
  l.HeightDims[1] = 1;
  EXPECT_TRUE(se::WriteLblkCsvs(*m, dir.path()).empty());
  Lines s = File(se::kLblkPolygonTypeC);
  EXPECT_EQ(Group(s, "底版"), Lines{"\"DRAW-PRISM\",\"底版\",0,0,0,5000,0,0,5000,10000,0,0,10000,0,1000,"
                                    "\"0\",\"1\",\"0\",\"1\",\"0\""});
  EXPECT_EQ(Count(s, "LAYER,フーチング"), 0);
  // Shape 1 with La 2, Ha 0.5, B 10: the footing prism written (x, z, y) under code 1.
  l.ShapeType = 1;
  l.DepthDims[3] = 2;
  l.HeightDims[3] = 0.5;
  EXPECT_TRUE(se::WriteLblkCsvs(*m, dir.path()).empty());
  s = File(se::kLblkPolygonTypeC);
  EXPECT_EQ(Group(s, "フーチング"), Lines{"\"DRAW-PRISM\",\"フーチング\",0,0,0,2000,0,0,2000,500,0,0,500,0,"
                                          "10000,\"0\",\"1\",\"1\",\"1\",\"0\""});
  EXPECT_EQ(Group(s, "底版").at(0).rfind("\"DRAW-PRISM\",\"底版\",2000,0,0,", 0), 0u);
}

// One counterfort at y = 2250; the front-wall haunches at y' 0 and 5000 - 2250 + 300, each
// 2250 - 300 long, and no third one.
TEST_F(Solids, LBlockOneCounterfort) {
  auto m = Empty();
  SetLBlock(*m, 0, 1);
  EXPECT_TRUE(se::WriteLblkCsvs(*m, dir.path()).empty());
  const Lines s = File(se::kLblkPolygonTypeC);
  const Lines crest = Group(s, "扶壁縦");
  ASSERT_EQ(crest.size(), 1u);
  EXPECT_NE(crest[0].find(",2600,2250,800,3600,2250,800,"), std::string::npos) << crest[0];
  const Lines front = Group(s, "水平ハンチ法平");
  ASSERT_EQ(front.size(), 2u);
  EXPECT_EQ(front[0], "\"DRAW-TRIANGLEPRISM\",\"水平ハンチ法平\",2600,800,0,2900,800,0,2600,1100,0,1950,"
                      "\"0\",\"1\",\"1\",\"1\",\"0\"");
  EXPECT_NE(front[1].find(",800,3050,"), std::string::npos) << front[1];
  EXPECT_EQ(Group(s, "扶壁横").size(), 1u);  // a back face of 2 m
  EXPECT_EQ(Count(s, "LAYER,水平ハンチ法直B"), 0);
}

// The inclined front wall by hand: H 10, Hv 2, Lz 2, Tz 1, Sh 0.3, L 6, Tt 1, so tan θ = 1/4
// and the back face is x = √17/4 + (z - 2)/4 m.
TEST_F(Solids, InclinedSectionByHand) {
  auto m = Empty();
  auto& l = SetLBlock(*m, 0, 3);
  l.HeightDims = {10, 1, 2, 0};
  l.DepthDims = {6, 1, 2, 0};
  l.HaunchDims = {0.3, 0, 0, 0};
  const auto s = se::BuildInclinedSectionMm(l);
  ASSERT_TRUE(s);
  const struct {
    int k;
    double x, z;
  } rows[] = {{9, 855.776, 1300}, {10, 1090.009, 1000}, {11, 780.776, 1000}, {12, 1165.009, 1300},
              {13, 2951.952, 9684.704}};
  for (const auto& r : rows) {
    EXPECT_NEAR(s->x[r.k], r.x, 0.001) << r.k;
    EXPECT_NEAR(s->z[r.k], r.z, 0.001) << r.k;
  }
  // B 4, Tf 0.6: c = 1700, the front-wall haunches at 0 and 2300 + Sh, each 1700 - Sh long.
  l.WidthDims = {4, 0.6, 0, 0};
  EXPECT_TRUE(se::WriteLblkCsvs(*m, dir.path()).empty());
  const Lines f = File(se::kLblkPolygonTypeC);
  const Lines front = Group(f, "水平ハンチ法平");
  ASSERT_EQ(front.size(), 2u);
  EXPECT_NE(front[0].find(",1400,\"0\",\"1\",\"1\",\"1\",\"0\""), std::string::npos);
  EXPECT_NE(front[1].find(",2600,"), std::string::npos);
  EXPECT_EQ(Count(f, "LAYER,前壁A"), 1);  // Hv 2 above Tt 1
  EXPECT_EQ(Count(f, "LAYER,扶壁D"), 0);  // no cut
  // An inclined part of no height: no file and the note.
  l.HeightDims[2] = 10;
  EXPECT_EQ(se::WriteLblkCsvs(*m, dir.path()),
            std::vector<std::string>{"ブロックA: 3次元ファイルを作成できませんでした。"});
  EXPECT_FALSE(fs::exists(dir.path() / se::kLblkPolygonTypeC));
}

}  // namespace
