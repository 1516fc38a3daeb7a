// Shared fixture of the drawing-primitive tests: fresh engine tables and driver levels,
// a drawing file in a scratch folder, and its record lines read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/block_points.h"
#include "engine_control/drawing_records.h"
#include "engine_control/outlines.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace drawing_test {

class DrawingCase : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::block_outlines = {};
    engine::fill_regions = {};
    engine::shape_contours = {};
    engine::hatch_colours = engine::default_hatch_colours();
    engine::tide_any = {};
    engine::tide_trial_from = engine::tide_trial_to = 0.0;
    engine::crown_level_used = 0.0;
    engine::wall_bottom_level = 0.0;
    engine::point_label = "Sec.";
    ASSERT_TRUE(out.Open(path()));
  }
  void TearDown() override { engine::reset_engine_tables(); }

  std::filesystem::path path() const { return scratch_ / "TEST.PZA"; }

  // The records written so far (the file is closed), UTF-8.
  std::vector<std::string> Records() {
    out.Close();
    return test_support::ReadLines(path());
  }
  std::string Bytes() {
    out.Close();
    return test_support::ReadBytes(path());
  }

  // Lines whose record letter is `letter`.
  static std::vector<std::string> Only(const std::vector<std::string>& lines, char letter) {
    std::vector<std::string> picked;
    for (const std::string& l : lines)
      if (!l.empty() && l[0] == letter) picked.push_back(l);
    return picked;
  }

  engine::DrawingWriter out;

 private:
  test_support::ScratchFolder scratch_{"qw_drawing"};
};

// The record forms of the drawing writer: " %4d" per coordinate, " %d" per code.
inline std::string L(int x1, int y1, int x2, int y2, int style, int pen) {
  return plat::CFormat("L %4d %4d %4d %4d %d %d", x1, y1, x2, y2, style, pen);
}
inline std::string K(int x, int y, int size, int angle) {
  return plat::CFormat("K %4d %4d %4d %4d %d 2", x, y, size, size, angle);
}
inline std::string Y(int x1, int y1, int x2, int y2) {
  return plat::CFormat("Y %4d %4d %4d %4d 40 20 2", x1, y1, x2, y2);
}

}  // namespace drawing_test
