// The loaded ground line: the walk over the related blocks' top, 地表面形状.CSV, the
// line behind the wall and the merged surcharge segments.
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"
#include "engine_loads/ground_line.h"
#include "loads_test_util.h"
#include "platform/textfile.h"

namespace {

namespace fs = std::filesystem;
using engine::eng;
using loads_test::LoadsTest;

struct Seg {
  double x1, y1, x2, y2, value;
};

class GroundLine : public LoadsTest {
 protected:
  void SetUp() override {
    LoadsTest::SetUp();
    eng.cases.case_on[0][0] = 1;
    eng.cond.ep_input_mode = 2;
  }
  // A caisson from 0 to 10 wide, -10 to 0 high, with the lowest check point at its
  // heel and the wall back from `top` down to -10.
  void caisson(double top) {
    polygon(0, {{0, -10}, {0, 0}, {10, 0}, {10, -10}});
    check_point(0, 10.0, -10.0, {{10.0, top}, {10.0, -10.0}});
    eng.check_point[0].related[0] = 1;
  }
  std::vector<Seg> segments() {
    engine::calc_earth_pressure();
    const auto& g = engine::earth_cases[0].ground_line;
    std::vector<Seg> out;
    for (int i = 0; i < g.count; ++i) out.push_back({g.x1[i], g.y1[i], g.x2[i], g.y2[i], g.value[i]});
    return out;
  }
  void expect(const std::vector<Seg>& got, const std::vector<Seg>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(got[i].x1, want[i].x1, 1e-9);
      EXPECT_NEAR(got[i].y1, want[i].y1, 1e-9);
      EXPECT_NEAR(got[i].x2, want[i].x2, 1e-9);
      EXPECT_NEAR(got[i].y2, want[i].y2, 1e-9);
      EXPECT_EQ(got[i].value, want[i].value);
    }
  }
  std::vector<std::string> csv() {
    auto lines = plat::ReadAllLines(engine::kGroundLineFile);
    return lines ? *lines : std::vector<std::string>{};
  }
};

// A superstructure block (0 to 10, 0 to 2) on the caisson, load from X 2 to 999.0: the
// line over the wall is (2, 2) to the top action point (10, 2); behind it the ground
// is level, and the part from 999.0 to 9999.0 carries nothing.
TEST_F(GroundLine, CaissonUnderASuperstructure) {
  caisson(2.0);
  polygon(1, {{0, 0}, {0, 2}, {10, 2}, {10, 0}});
  surcharge(0, 2.0, 999.0, 10.0);
  expect(segments(), {{2, 2, 999, 2, 10}});
  EXPECT_EQ(csv(), (std::vector<std::string>{"2", "1,2.0000000000,2.0000000000",
                                             "2,10.0000000000,2.0000000000"}));
}

// A superstructure 0 to 6 wide: the walk goes over its top, down its back (a vertical
// step, never a segment) and along the caisson top to the wall back at (10, 0).
TEST_F(GroundLine, SteppedTop) {
  caisson(0.0);
  polygon(1, {{0, 0}, {0, 2}, {6, 2}, {6, 0}});
  surcharge(0, 2.0, 999.0, 10.0);
  expect(segments(), {{2, 2, 6, 2, 10}, {6, 0, 999, 0, 10}});
  EXPECT_EQ(csv(), (std::vector<std::string>{
                       "4", "1,2.0000000000,2.0000000000", "2,6.0000000000,2.0000000000",
                       "3,6.0000000000,0.0000000000", "4,10.0000000000,0.0000000000"}));
  EXPECT_EQ(*plat::ReadFileBytes(engine::kGroundLineFile),
            "4\r\n1,2.0000000000,2.0000000000\r\n2,6.0000000000,2.0000000000\r\n"
            "3,6.0000000000,0.0000000000\r\n4,10.0000000000,0.0000000000\r\n");
  int block = -1, next = -1;
  double x = 0.0, y = 0.0;
  ASSERT_EQ(engine::find_ground_start(block, next, x, y), 0);
  EXPECT_EQ(block, 1);  // the higher of the two tops the probe at X 2 crosses
  EXPECT_EQ(next, 2);
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(y, 2.0);
}

// Slot 0 starting at the wall back: no line over the wall body, no file, and the
// segments begin at the top action point.
TEST_F(GroundLine, LoadFromTheWallBack) {
  caisson(0.0);
  surcharge(0, 10.0, 999.0, 10.0);
  expect(segments(), {{10, 0, 999, 0, 10}});
  EXPECT_FALSE(fs::exists(engine::kGroundLineFile));
}

// Neighbouring loads on the same straight line merge when equal, stay two otherwise;
// the ground at β 0 is level, the slot ends become points of the line.
TEST_F(GroundLine, NeighbouringLoads) {
  struct Case {
    double q1;
    std::vector<Seg> want;
  };
  const Case cases[] = {
      {10.0, {{10, 0, 999, 0, 10}}},
      {5.0, {{10, 0, 20, 0, 10}, {20, 0, 999, 0, 5}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.q1);
    caisson(0.0);
    surcharge(0, 10.0, 20.0, 10.0);
    surcharge(1, 20.0, 999.0, k.q1);
    expect(segments(), k.want);
  }
}

// An inclined ground (β 5°) rises from the top action point: at X 999.0 the level is
// 0 + tan 5° * (999 - 10) = 86.526... -> 86.527 (0.001).
TEST_F(GroundLine, InclinedGround) {
  caisson(0.0);
  surcharge(0, 10.0, 30.0, 10.0);
  eng.cond.backfill_beta = 5.0;
  const double y = std::tan(5.0 * 3.14159265358979323846 / 180.0) * 989.0;
  expect(segments(), {{10, 0, 999, engine::round_unit(y, 0.001, 0), 10}});
}

// A top action point off the blocks (20, 5): the walk circles the caisson and never
// reaches it, which stops the run saying so, with the check point named as the pages
// name it (by letter, or Sec. and its number) and the case.
TEST_F(GroundLine, AStartPointTheWalkCannotReachStops) {
  engine::point_label = "Sec.";  // as the driver sets it
  for (const auto& [notation, point] :
       {std::pair<int, const char*>{0, "検討点 a"}, std::pair<int, const char*>{1, "Sec.1"}}) {
    SCOPED_TRACE(notation);
    eng.cond.point_notation = notation;
    polygon(0, {{0, -10}, {0, 0}, {10, 0}, {10, -10}});
    check_point(0, 20.0, -10.0, {{20.0, 5.0}, {20.0, -10.0}});
    eng.check_point[0].related[0] = 1;
    eng.tide[0].tide_name = "L.W.L.";
    surcharge(0, 2.0, 999.0, 10.0);
    boxes.Reset();
    auto stop = stop_of([] { engine::calc_earth_pressure(); });
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->code, -1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              std::string("ブロック上面をたどって") + point +
                  " の土圧作用点 No.1 (20.000, 5.000) に達しません。"
                  "(ケース: L.W.L. 常時)\n土圧作用点の位置を確認して下さい。");
  }
}

// A walk that does reach the wall back but passes more corners than the lists hold: two
// blocks side by side, each with a top of 50 teeth 0.2 wide (100 corners a block).
TEST_F(GroundLine, AWalkLongerThanTheListsStops) {
  auto block = [](double x0) {
    std::vector<loads_test::Point2> c = {{x0, -10}, {x0, 0}};
    for (int k = 1; k <= 50; ++k) {
      c.push_back({x0 + 0.2 * k - 0.1, 0.05});
      c.push_back({x0 + 0.2 * k, 0.0});
    }
    c.push_back({x0 + 10, -10});
    return c;
  };
  const std::vector<loads_test::Point2> left = block(0), right = block(10);
  polygon(0, left);
  polygon(1, right);
  check_point(0, 20.0, -10.0, {{20.0, 0.0}, {20.0, -10.0}});
  eng.check_point[0].related[0] = eng.check_point[0].related[1] = 1;
  eng.tide[0].tide_name = "L.W.L.";
  surcharge(0, 0.01, 999.0, 10.0);
  auto stop = stop_of([] { engine::calc_earth_pressure(); });
  ASSERT_TRUE(stop);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "地表面形状の点数が 128 を超えました。(ケース: L.W.L. 常時)");
}

// The embankment polyline behind the wall, from its second point on.
TEST_F(GroundLine, EmbankmentShape) {
  caisson(0.0);
  eng.cond.embankment_mode = 1;
  auto& e = eng.embankment;
  e.emb_count = 3;
  e.emb_x = {10.0, 20.0, 999.0};
  e.emb_y = {0.0, 2.0, 2.0};
  surcharge(0, 10.0, 999.0, 10.0);
  expect(segments(), {{10, 0, 20, 2, 10}, {20, 2, 999, 2, 10}});
}

}  // namespace
