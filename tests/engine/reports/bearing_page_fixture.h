// Shared fixture of the bearing and eccentric-load page tests: empty tables and records,
// the page's names and the hand case of the bearing phase (V 2000 kN/m, ΣMv 8000, ΣMh 0
// on a base 10 m wide: x = 4, e = 1, p = V/B (1 ± 6e/B) = 320 / 80 kN/m2).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine_checks/bearing.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/bearing_pages.h"
#include "engine_reports/label_places.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace bearing_test {

using engine::eng;
using Lines = std::vector<std::string>;

inline double deg(double d) { return d * 3.14159265358979323846 / 180.0; }

// The hand case's trapezoid (e > 0: raw shape 0, shape 3).
inline engine::BaseReaction hand_reaction() {
  engine::BaseReaction r;
  r.v = 2000.0, r.h = 300.0, r.mv = 8000.0, r.mh = 0.0;
  r.width = 10.0, r.x = 4.0, r.e = 1.0, r.p1 = 320.0, r.p2 = 80.0, r.b_loaded = 10.0;
  r.shape = engine::kShapeTrapezoidFront, r.raw_shape = 0;
  r.theta = 8.5, r.theta1_deg = 38.5, r.theta2_deg = 21.5;
  r.front_angle = deg(38.5), r.back_angle = deg(21.5);
  r.e_used = 1.0, r.x2 = 4.0, r.q_eq = 250.0, r.two_x2 = 8.0;
  return r;
}

// Lines of a (from index) up to but not including the first line equal to `until`.
inline Lines slice(const Lines& a, std::size_t from, std::size_t count) {
  if (from >= a.size()) return {};
  return Lines(a.begin() + from, a.begin() + std::min(a.size(), from + count));
}

inline std::ptrdiff_t find(const Lines& a, const std::string& line, std::size_t from = 0) {
  for (std::size_t i = from; i < a.size(); ++i)
    if (a[i] == line) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

inline int count(const Lines& a, const std::string& line) {
  int n = 0;
  for (const auto& l : a) n += l == line;
  return n;
}

class BearingPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    clear_records();
    engine::engine_settings = engine::EngineSettings{};
    engine::engine_settings.page_no[15] = 9;
    engine::engine_settings.page_no[18] = 11;
    engine::anchor_needed = 0;
    engine::crown_level_used = 3.0;
    eng.check_point_count = 1;
    eng.check_point[0].state = 0;
    eng.cond.standard = 1;
    const char* tides[4] = {"L.W.L.", "H.W.L.", "任意", "予備"};
    const char* sits[4] = {"常時", "地震時", "引き波時", "津波引き波時"};
    for (int t = 0; t < 4; ++t) {
      eng.tide[t].tide_name = tides[t];
      eng.tide[t].tide_level = 0.5 * t;
    }
    for (int m = 0; m < 3; ++m)
      for (int s = 0; s < 4; ++s) eng.situation_names.name[m][s].sit_heading = sits[s];
  }
  void TearDown() override {
    clear_records();
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
  }
  static void clear_records() {
    for (auto& c : engine::bearing_cases) c = engine::BearingCase{};
    for (auto& c : engine::stability_cases) c = engine::StabilityCase{};
  }

  // Runs a writer on a page and a collection in a scratch folder; returns the page lines
  // (the collection's in pza).
  Lines write(const std::function<void(engine::PageWriter&, engine::DrawingWriter&)>& body) {
    test_support::ScratchFolder dir("bearing_page");
    engine::PageWriter page;
    engine::DrawingWriter drawing;
    drawing.LayOutLabels(true);  // as the report collections lay their drawings out
    EXPECT_TRUE(page.Open(dir.path() / "P.PDT"));
    EXPECT_TRUE(drawing.Open(dir.path() / "P.PZA"));
    body(page, drawing);
    page.Close();
    drawing.Close();
    pza = test_support::ReadLines(dir.path() / "P.PZA");
    return test_support::ReadLines(dir.path() / "P.PDT");
  }

  // shiji_pdt in a scratch working folder: the page's lines (the collection's in pza).
  Lines shiji_page() {
    test_support::WorkingScratchFolder dir("bearing_shiji");
    EXPECT_EQ(engine::shiji_pdt(), 0);
    pza = test_support::ReadLines("11SHIJI.PZA");
    return test_support::ReadLines("11SHIJI.PDT");
  }

  Lines pza;
};

}  // namespace bearing_test
