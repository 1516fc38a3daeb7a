// The residual and dynamic water diagrams: their outline records at hand-computed
// coordinates, the hatch by the hatch switch, and the unreduced outline only where the
// reduction of external forces changed a pressure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_control/drawing_records.h"
#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/dynamic_water.h"
#include "engine_loads/residual_water.h"
#include "engine_reports/water_reports.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;
using Lines = std::vector<std::string>;

int count(const Lines& l, const std::string& s) {
  return static_cast<int>(std::count(l.begin(), l.end(), s));
}
int starting(const Lines& l, const std::string& head) {
  return static_cast<int>(
      std::count_if(l.begin(), l.end(), [&](const std::string& s) { return s.rfind(head, 0) == 0; }));
}

class WaterDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
    engine::tide_any = {};
    for (auto& t : engine::residual_water_tides) t = {};
    engine::clear_dynamic_water();
    eng.check_point_count = 1;
    eng.check_point[0].pos_y = -10.0;
  }
  void TearDown() override { engine::reset_engine_tables(); }

  template <class Draw>
  Lines drawn(Draw&& draw) {
    {
      engine::DrawingWriter out;
      EXPECT_TRUE(out.Open(dir_ / "d.PZA"));
      out.Begin("X.PZK", 46, 10);
      draw(out);
      out.End();
      out.Close();
    }
    return test_support::ReadLines(dir_ / "d.PZA");
  }

  test_support::WorkingScratchFolder dir_{"qw_water_drawings"};
};

// The residual hand profile: 0 at +1.0 to 10.1 at 0.0, then 10.1 down to -10.0. At x0 1000,
// y0 1200, pressure scale 10, scale 100, bottom -10: X(10.1) = 1000 + 101 = 1101,
// Y(1.0) = 100, Y(0.0) = 200, Y(-10.0) = 1200.
engine::ResidualPressureProfile residual_profile() {
  engine::ResidualPressureProfile pr;
  pr.count = 2;
  pr.level_top = {1.0, 0.0};
  pr.level_bottom = {0.0, -10.0};
  pr.p_top = {0.0, 10.1};
  pr.p_bottom = {10.1, 10.1};
  pr.p_top_unreduced = pr.p_top;
  pr.p_bottom_unreduced = pr.p_bottom;
  pr.point[0] = pr.point[1] = 0;
  return pr;
}

TEST_F(WaterDrawing, ResidualOutlineHatchAndUnreducedOutline) {
  engine::ResidualPressureProfile pr = residual_profile();
  auto draw = [&](engine::DrawingWriter& out) {
    engine::residual_diagram(out, pr, 1000, 1200, 10.0, 100.0, 0.0, 10.1, -10.0, 1.0);
  };
  struct Case {
    int hatch, reduction;
    int fills, unreduced;
  };
  // the lower segment reduced from 20.2 to 10.1 (X(20.2) = 1202); the upper one unchanged
  for (const Case c : {Case{0, 0, 0, 0}, Case{1, 0, 2, 0}, Case{1, 1, 2, 3}}) {
    SCOPED_TRACE(c.hatch * 10 + c.reduction);
    eng.cond.hatching_sw = c.hatch;
    eng.force_reduction[1].fr_on = c.reduction;
    pr.p_top_unreduced[1] = pr.p_bottom_unreduced[1] = c.reduction == 1 ? 20.2 : 10.1;
    const Lines d = drawn(draw);
    EXPECT_EQ(count(d, "L 1000  100 1101  200 0 1"), 1);
    EXPECT_EQ(count(d, "L 1000  200 1101  200 0 1"), 1);
    EXPECT_EQ(count(d, "L 1101  200 1101 1200 0 1"), 1);
    EXPECT_EQ(count(d, "L 1101 1200 1000 1200 0 1"), 1);
    EXPECT_EQ(count(d, "L 1000  100 1000 1200 0 1"), 1);  // the pressure axis
    EXPECT_EQ(count(d, " 10.100 kN/m\\U2"), 2);             // 0.0 and the bottom
    EXPECT_EQ(starting(d, "D "), c.fills);
    EXPECT_EQ(count(d, "L 1000  200 1202  200 1 1") + count(d, "L 1202  200 1202 1200 1 1") +
                  count(d, "L 1202 1200 1000 1200 1 1"),
              c.unreduced);
  }
}

// Names: set 0 and every set whose factor state is not 0, per tide that is on.
TEST_F(WaterDrawing, ResidualDrawingNames) {
  engine::engine_settings.page_no[4] = 7;
  engine::tide_any[1] = 1;
  auto& tide = engine::residual_water_tides[1];
  tide.factor_state[5] = 1;
  tide.factor_state[9] = 2;
  engine::zansui_pza();
  const Lines d = test_support::ReadLines(dir_ / "07ZANSUI.PZA");
  EXPECT_EQ(starting(d, "ZSU"), 3);
  EXPECT_EQ(count(d, "ZSU100.PZK"), 1);
  EXPECT_EQ(count(d, "ZSU105.PZK"), 1);
  EXPECT_EQ(count(d, "ZSU109.PZK"), 1);
  EXPECT_EQ(count(d, "ZSU001.PZK"), 0);
}

// Westergaard's curve from the still water level 0.0 to the check plane -10.0 (H 10.0,
// kh 0.1, w0 10.0): pdw at the plane 7/8·0.1·10·√(10·10) = 8.750, at x0 800 with pressure
// scale 20: X = 800 - 175 = 625; Y(0.0) = 200, Y(-10.0) = 1200 at scale 100, so 100 strips.
// With the reduction 0.5 from -5.0 to -10.0 the plane's value is 4.375 (8.750), and the
// range's top gets 0.5·7/8·√50 = 3.094 (6.187).
TEST_F(WaterDrawing, DynamicCurveHatchAndReducedValues) {
  engine::DynamicWaterSet s;
  s.water_level = 0.0;
  s.depth = 10.0;
  s.kh = 0.1;
  s.water_unit_weight = 10.0;
  s.has_depth = 1;
  s.check_level[0] = -10.0;
  auto draw = [&](engine::DrawingWriter& out) {
    engine::draw_dynamic_water(out, s, 800, 1200, -10.0, 20.0, 100.0);
  };
  eng.cond.hatching_sw = 0;
  Lines d = drawn(draw);
  EXPECT_EQ(count(d, "L  800  200  800 1200 0 1"), 1);
  EXPECT_EQ(count(d, "L  800 1200  625 1200 0 1"), 1);
  EXPECT_EQ(count(d, "  8.750 kN/m\\U2"), 1);
  EXPECT_EQ(starting(d, "D "), 0);

  eng.cond.hatching_sw = 1;
  d = drawn(draw);
  EXPECT_EQ(starting(d, "D "), 100);

  auto& fr = eng.force_reduction[2];
  fr.fr_on = 1;
  fr.fr_factor = 0.5;
  fr.fr_top = -5.0;
  fr.fr_bottom = -10.0;
  d = drawn(draw);
  EXPECT_EQ(count(d, "L  800 1200  713 1200 0 1"), 1);  // 800 - trunc(4.375·20)
  EXPECT_EQ(count(d, "  4.375 kN/m\\U2(  8.750 kN/m\\U2)"), 1);
  EXPECT_EQ(count(d, "  3.094 kN/m\\U2(  6.187 kN/m\\U2)"), 1);

  s.has_depth = 0;  // no water in front of the wall: nothing drawn
  d = drawn(draw);
  EXPECT_EQ(d.size(), 3u);
}

// The plane's value is printed as the page's table prints it, rounded by the run's rule:
// 7/8 · 0.15 · 10 · √(25 · 25) = 32.8125 exactly, 32.813 under rule B (half up), 32.812
// under rule A (half to even); the bare "%7.3f" of the value writes 32.812 under both.
TEST_F(WaterDrawing, DynamicValueRoundedAsItsTable) {
  engine::DynamicWaterSet s;
  s.water_level = 0.0;
  s.depth = 25.0;
  s.kh = 0.15;
  s.water_unit_weight = 10.0;
  s.has_depth = 1;
  s.check_level[0] = -25.0;
  struct Case {
    int rule;
    const char* label;
  } cases[] = {{1, " 32.813 kN/m\\U2"}, {0, " 32.812 kN/m\\U2"}};
  for (const Case& c : cases) {
    eng.cond.rounding_rule = c.rule;
    const Lines d = drawn([&](engine::DrawingWriter& out) {
      engine::draw_dynamic_water(out, s, 800, 1200, -25.0, 5.0, 40.0);
    });
    EXPECT_EQ(count(d, c.label), 1) << c.rule;
    EXPECT_DOUBLE_EQ(engine::round_unit(engine::westergaard_intensity(0.15, 10.0, 25.0, 25.0),
                                        0.001, engine::kRoundUser),
                     c.rule == 1 ? 32.813 : 32.812);
  }
}

}  // namespace
