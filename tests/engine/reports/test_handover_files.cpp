// The hand-over files .SIN, .KSN and .KL2: their lines from small records, the stops, the
// L-shaped block of another check point and the lists beyond their entries.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../body/body_fixtures.h"
#include "engine_checks/bearing.h"
#include "engine_checks/stability.h"
#include "engine_loads/backwash.h"
#include "engine_loads/earth_pressure.h"
#include "engine_loads/residual_water.h"
#include "engine_reports/handover_files.h"
#include "platform/textfile.h"
#include "test_support/files.h"

namespace {

using namespace body_test;
namespace fs = std::filesystem;

// Sets the result records by hand and compares the written files line by line. The writers take
// the stem of their file names from DT_PATH, here "untitled".
class HandoverFiles : public BodyTest {
 protected:
  void SetUp() override {
    BodyTest::SetUp();
    // These records are globals, so values left by another test would turn up in the files if they
    // were not cleared first.
    stability_cases = {};
    bearing_cases = {};
    for (auto& c : earth_cases) c = EarthPressureCase{};
    residual_water_tides = {};
    backwash_wave_tides = {};
    caisson_related = lblock_related = 0;
    crown_level_used = 3.0;
    wall_bottom_level = -12.0;
    tide_trial_to = 1.5;
    tide_trial_from = 0.0;
    // A failed ASSERT in SetUp keeps the test body from running, so a missing DT_PATH is not
    // mistaken for a writer's error.
    ASSERT_TRUE(plat::WriteAllLines("DT_PATH", {"untitled"}));
  }
  void TearDown() override {
    for (auto& c : earth_cases) c = EarthPressureCase{};  // written by hand at point 0
    BodyTest::TearDown();
  }
  static std::vector<std::string> lines(const char* file) { return test_support::ReadLines(file); }
  // c is tide * 4 + situation: 5 sets case_on[1][1].
  static void on(int c) { eng.cases.case_on[c / 4][c % 4] = 1; }

  // An L-shaped block in the slot with its placement point at x0, related to check point j.
  static LBlockPart& lblock(int slot, int j, int shape, double x0) {
    // Returns a reference into the engine's own block, so a caller can go on changing the part
    // after this call. The outline is a rectangle 6 m wide from x0, between -8.0 and 0.0.
    EngineBlock& b = eng.block[slot];
    b.type = 5;
    LBlockPart& l = b.lblock;
    l.lshape = shape;
    l.counterforts = 1;
    l.total_depth = 6.0, l.total_height = 8.0, l.total_width = 5.0;
    l.front_wall = 0.6, l.bottom_slab = 0.8, l.rib_thickness = 0.5;
    l.rib_top_length = 1.2, l.rib_back_height = 2.5, l.haunch_width = 0.3;
    l.footing_length = 1.5, l.footing_height = 0.7, l.footing_haunch = 0.4;
    l.lblock_count = 4;
    l.lblock_x = {x0, x0 + 6.0, x0 + 6.0, x0};
    l.lblock_y = {-8.0, -8.0, 0.0, 0.0};
    eng.check_point[j].related[slot] = 1;
    lblock_related = 1;
    return l;
  }
};

TEST_F(HandoverFiles, SinHasFourRowsOfTheLastPointWithTheDynamicWaterLever) {
  // Two points with different positions: the expected rows carry 3.0 and -10.0, which shows that
  // the last one is used.
  point(0, 0.0, -1.0, {});
  point(1, 3.0, -10.0, {});
  eng.ground[0].gamma_a_sub = 10.0;
  // The rows stand for cases 0, 1, 4 and 5. Case 4 is left off and gives the row of zeros.
  for (int c : {0, 1, 5}) {
    on(c);
    BaseReaction& r = bearing_cases[c].reaction[0];
    r.b_loaded = 8.0, r.theta = 5.5, r.p1 = 120.0;
  }
  stability_cases[1].sums[1].pdw[0] = 20.0;    // lever M/pdw = 50 / 20
  stability_cases[1].sums[1].m_pdw[0] = 50.0;
  // The value itself still prints as 0.0001 after rounding to four decimals, while the lever stays
  // 0 instead of 1.0 / 0.00008 = 12500.
  stability_cases[5].sums[1].pdw[0] = 0.00008;  // no lever at or below 0.0001
  stability_cases[5].sums[1].m_pdw[0] = 1.0;
  stability_cases[0].sums[1].pdw[0] = 7.0;     // a persistent row carries no pdw
  ASSERT_EQ(sin_write(), 0);
  EXPECT_EQ(lines("untitled.SIN"),
            (std::vector<std::string>{
                "3.0000,-10.0000,8.0000,5.5000,120.0000,10.0000,0.0000,0.0000",
                "3.0000,-10.0000,8.0000,5.5000,120.0000,10.0000,20.0000,2.5000",
                "0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000",
                "3.0000,-10.0000,8.0000,5.5000,120.0000,10.0000,0.0001,0.0000"}));
}

TEST_F(HandoverFiles, KsnMapsTheShapesBackAndFillsCasesThatAreOff) {
  point(0, 0.0, -12.0, {1});
  EngineBlock& b = eng.block[1];
  b.type = 2;
  CaissonPart& k = b.caisson;
  k.footing_kind = 5, k.gamma = {24.0, 13.9, 0, 0, 0, 0};
  k.width = 10.0, k.side_wall_across = 0.4, k.partition_across = 0.2;
  k.length = 15.0, k.side_wall_along = 0.45, k.partition_along = 0.25;
  k.height = 14.0, k.place_y = -12.0, k.bottom_slab = 0.6, k.haunch_width = 0.3;
  k.cells_across = 2, k.cell_across = {4.0, 3.5};
  k.cells_along = 1, k.cell_along = {14.0};
  k.fill_count = 1, k.fill_name[0] = "中詰砂";
  // The fill reaches from the top of the bottom slab to the top of the caisson: 14.0 - 0.6 = 13.4.
  k.fill_thickness[0][0] = 13.4, k.fill_saturated[0] = 20, k.fill_wet[0] = 18, k.fill_submerged[0] = 10;
  caisson_related = 1;
  eng.cond.job_name = "業務";
  eng.cond.standard = 1;
  eng.tide[0] = {"L.W.L.", 0.0, 0.5};
  eng.tide[1] = {"H.W.L.", 1.5, 1.0};
  eng.tide[2] = {"任意", 0.8, 0.9};
  on(0);
  bearing_cases[0].reaction[0] = BaseReaction{};
  bearing_cases[0].reaction[0].p1 = bearing_cases[0].reaction[0].p2 = 100.0;
  bearing_cases[0].reaction[0].b_loaded = 10.0;
  bearing_cases[0].reaction[0].shape = kShapeUniform;  // 2 stays 2
  on(4);
  bearing_cases[4].variants = 2;
  // Both variants get a shape whose written code differs from the stored one, so a value passed
  // through unmapped would fail.
  bearing_cases[4].reaction[0].shape = kShapeTrapezoidBack;  // 0 is written 3
  bearing_cases[4].reaction[1].shape = kShapeTriangleFront;  // 4 is written 1
  ASSERT_EQ(ksn_write(), 0);
  const std::vector<std::string> l = lines("untitled.KSN");
  ASSERT_EQ(l.size(), 20u + 18);
  EXPECT_EQ(l[0], "#1");
  EXPECT_EQ(l[4], "1.500,0.000,0.500");
  EXPECT_EQ(l[8], "3.000,14.000,-12.000,0.600,0.300");
  EXPECT_EQ(l[10], "2,4.000,3.500");
  EXPECT_EQ(l[11], "1,14.000");
  EXPECT_EQ(l[14], "13.400,20.000,18.000,10.000");
  EXPECT_EQ(l[15], "0.000");
  EXPECT_EQ(l[17], "100.000,100.000,10.000,2");
  // The two lists treat a case that is off differently: here its cleared record is written with
  // three decimals and a mapped shape, while the variant rows below get plain zeros with shape 0.
  EXPECT_EQ(l[18], "0.000,0.000,0.000,3");  // case 1 is off: its cleared shape 0, mapped
  // The residual water levels of the three tides in their order.
  EXPECT_EQ(l[19], "0.500,1.000,0.900");
  EXPECT_EQ(l[20], "100.000,100.000,10.000,2");
  EXPECT_EQ(l[21], "0.0,0.0,0.0,0");  // one variant
  EXPECT_EQ(l[22], "0.0,0.0,0.0,0");  // case 1 off: twice
  EXPECT_EQ(l[23], "0.0,0.0,0.0,0");
  // Case 4 is the fourth pair of variant rows, (26 - 20) / 2 = 3 pairs in, so three cases of the
  // first tide come before it.
  EXPECT_EQ(l[26], "0.000,0.000,0.000,3");
  EXPECT_EQ(l[27], "0.000,0.000,0.000,1");

  caisson_related = 0;
  // The earlier file is removed first; otherwise the check below could not tell a refused write
  // from an old file.
  fs::remove("untitled.KSN");
  EXPECT_EQ(ksn_write(), -1);
  EXPECT_FALSE(fs::exists("untitled.KSN"));
}

TEST_F(HandoverFiles, Kl2EarthPointsBackwashUpliftAndShapes) {
  point(0, 0.0, -8.0, {});
  lblock(2, 0, 1, 2.0);
  EarthPressurePoint& e0 = earth_cases[0].points[0];
  e0.n_points = 3;
  // Three levels make two intervals. The 99.0 pressures of the empty second one must not appear in
  // the file.
  e0.y[0] = 0.0, e0.y[1] = -5.0, e0.y[2] = -5.0;  // the second interval has no thickness
  // Pressures of case 0 are multiplied by the rounded cosine: 10.0 * 0.966 = 9.660 and 20.0 *
  // 0.966 = 19.320. Case 1 has both angles 0 and keeps 30.0 and 40.0.
  e0.delta[0] = 10.0, e0.psi[0] = 5.0;            // cos 15° = 0.96593 -> 0.966
  e0.p[0] = {10.0, 20.0};
  e0.p[1] = {99.0, 99.0};
  EarthPressurePoint& e1 = earth_cases[1].points[0];
  e1.n_points = 2;
  e1.y[0] = 0.0, e1.y[1] = -5.0;
  e1.p[0] = {30.0, 40.0};
  ResidualPressureProfile& w = residual_water_tides[0].profile[0];
  w.count = 3;
  w.level_top = {0.5, -2.0, -8.0};
  w.p_top = {0.0, 5.0, 5.0};
  // The entries marked -1 and 0 are kept for point 0, so two of the three levels reach the file.
  w.point = {-1, 0, 1};  // the entry of a lower point is left out
  WaveProfile& bw = backwash_wave_tides[0][1].profile;
  bw.count = 2;
  bw.level_top = {1.0, 0.0};
  bw.level_bottom = {0.0, -3.0};
  // The first segment ends at 15.0 and the second starts at 15.0, so level 0.0 is written once and
  // two segments give three points.
  bw.p_top = {0.0, 15.0};
  bw.p_bottom = {15.0, 15.0};
  backwash_wave_tides[0][1].uplift[0].pu = 5.0;
  eng.uplift_toes[0].front_x = 10.0;  // width |2 - 10|
  eng.wave.tide[0].wave_uplift_off = 1;
  eng.tide[0] = {"L.W.L.", 0.0, 0.5};

  ASSERT_EQ(kl2_prepare(), 0);
  ASSERT_EQ(kl2_write(), 0);
  std::vector<std::string> l = lines("untitled.KL2");
  ASSERT_GE(l.size(), 30u);
  EXPECT_EQ(l[6], "1");
  EXPECT_EQ(l[9], "1.200,2.500,0.300");
  EXPECT_EQ(l[10], "1.500,0.700,0.400");
  EXPECT_EQ(l[11], "0.000,0.000");
  const std::vector<std::string> tail(l.begin() + 12, l.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "2", "0.000,9.660,30.000", "-5.000,19.320,40.000",  // situations 0 and 1
                      "0",                                                 // situation 2
                      "2", "0.500,0.000", "-2.000,5.000",                 // water slot 0
                      "2", "0.500,0.000", "-2.000,5.000",                 // water slot 2
                      "0.000,0.000,0.000", "0.000,0.000,0.000", "0.000,0.000,0.000",
                      "3", "1.000,0.000", "0.000,15.000", "-3.000,15.000",  // no step
                      "1", "5.000,8.000",                                   // uplift row
                      "1,2", "L.W.L.", "0.000", "1", "0.500"}));

  // With the intensities taken as horizontal, and a pressure step between the segments.
  eng.cond.ep_component_mode = 1;
  // bw refers to the global record, so the next kl2_prepare sees the change. 15.0 above and 12.0
  // below level 0.0 now need two points there, four in all.
  bw.p_top[1] = 12.0;
  kl2_prepare();
  // The cosine is no longer applied: 10.0 stays 10.0 where it was 9.660 before.
  EXPECT_EQ(lblock_detail.earth_intensity[0][0], 10.0);
  EXPECT_EQ(lblock_detail.earth_intensity[0][1], 20.0);
  EXPECT_EQ(lblock_detail.backwash_points, 4);
  EXPECT_EQ(lblock_detail.backwash_level[1], 0.0);
  EXPECT_EQ(lblock_detail.backwash_level[2], 0.0);

  // An inclined front wall: Sh, three zeros, then Lz and Hv.
  eng.block[2].lblock.lshape = 3;
  // No kl2_prepare is needed here, because the shape lines are read from the block when the file
  // is written.
  kl2_write();
  l = lines("untitled.KL2");
  EXPECT_EQ(l[9], "0.000,0.000,0.300");
  EXPECT_EQ(l[10], "0.000,0.000,0.000");
  EXPECT_EQ(l[11], "1.200,2.500");
  // Two counterforts: the last line is the clear spacing of the offset list plus Tf.
  eng.block[2].lblock.counterforts = 2;
  // 5.5 plus the rib thickness 0.5 set by lblock() gives the 6.000 of the last line.
  eng.block[2].lblock.rib_list2[1] = 5.5;
  kl2_write();
  l = lines("untitled.KL2");
  EXPECT_EQ(l[l.size() - 2], "2");
  EXPECT_EQ(l.back(), "6.000");
}

TEST_F(HandoverFiles, Kl2TakesTheLBlockOfAnotherPointAndRefusesLongLists) {
  point(0, 0.0, -4.0, {});
  point(1, 0.0, -8.0, {});
  // The block stands in slot 3 and the lower point has no relation to it, so finding slot 3 shows
  // that the search goes beyond the last point.
  lblock(3, 0, 1, 1.0);  // related to the upper point only
  kl2_prepare();
  EXPECT_EQ(lblock_detail.slot, 3);

  // An older file is put in place to show that a refused write removes it, so no outdated list is
  // left to be read.
  ASSERT_TRUE(plat::WriteAllLines("untitled.KL2", {"older"}));
  EarthPressurePoint& e = earth_cases[0].points[1];
  e.n_points = 10;  // nine intervals: 18 points
  // Levels 0 to -9 give each interval a thickness of 1 m, so none is dropped as empty and the 18
  // points exceed the limit of 16.
  for (int j = 0; j < 10; ++j) e.y[j] = -double(j);
  kl2_prepare();
  // Boxes from the prepare step are dropped, so the count below covers kl2_write alone. The
  // refusal shows in the box and the missing file, as the return value is still 0.
  boxes_.texts.clear();
  EXPECT_EQ(kl2_write(), 0);
  EXPECT_FALSE(fs::exists("untitled.KL2"));
  ASSERT_EQ(boxes_.texts.size(), 1u);
  EXPECT_NE(boxes_.texts[0].find("土圧強度の点が 16 を超えています"), std::string::npos);
}

TEST_F(HandoverFiles, MissingDataPathStops) {
  // Removes the file that SetUp wrote; both writers must then stop with the same message.
  fs::remove("DT_PATH");
  for (auto* writer : {&sin_write, &kl2_write})
    EXPECT_EQ(stop_text([&] { writer(); }), "データパスファイル[DT_PATH]がオープンできません。");
}

}  // namespace
