// Shared fixture of the wall-body report tests: fresh engine tables and body records in a
// scratch working folder, a message sink, and a page written there and read back.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_body/wall_pieces.h"
#include "engine_control/block_points.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/earth_pressure.h"
#include "engine_reports/body_reports.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "test_support/scratch.h"

namespace body_report_test {

using Lines = std::vector<std::string>;

class RecordingBoxes : public plat::MessageService {
 public:
  plat::Answer Show(const std::string& text, plat::Buttons buttons, plat::Icon, int default_button,
                    const std::string& title) override {
    texts.push_back(title + ": " + text);
    return plat::DefaultAnswer(buttons, default_button);
  }
  std::vector<std::string> texts;
};

class BodyReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::SetMessageService(&boxes);
    engine::reset_engine_tables();
    engine::clear_piece_sets();
    for (auto& tw : engine::tide_weights) {  // the flags are the phases' to set, not cleared
      tw.weight_factors_one = {};
      tw.kh_factor_one = {};
      tw.level_differs = {};
      tw.buoyancy_acts = 0;
    }
    engine::tide_any = {};
    engine::situation_any = {};
    engine::one_set_for_all_tides = 0;
    engine::related_block_ok = 0;
    engine::point_label = "Sec.";
    // The driver's levels, marked by the level columns and taken by the drawings' ranges.
    engine::crown_level_used = 0.0;
    engine::wall_bottom_level = 0.0;
    saved_pages_ = engine::engine_settings.page_no;
    engine::engine_settings.page_no[8] = 3;  // as PDT_NO.DAT numbers them
    engine::engine_settings.page_no[9] = 4;
  }
  void TearDown() override {
    engine::engine_settings.page_no = saved_pages_;
    plat::SetMessageService(nullptr);
    // Earth cases written by hand, cleared while the test's check points are still in use
    // (the clear covers those, not every point).
    engine::clear_earth_cases();
    engine::reset_engine_tables();
    engine::clear_piece_sets();
  }

  // The lines a writer puts into a page of its own (title and header left out).
  Lines write(const std::function<void(engine::PageWriter&)>& body) {
    engine::PageWriter page;
    EXPECT_TRUE(page.Open(folder.path() / "PAGE.PDT"));
    body(page);
    EXPECT_TRUE(page.Close());
    return read("PAGE.PDT");
  }
  Lines read(const std::string& file) {
    auto lines = plat::ReadAllLines(folder.path() / file);
    EXPECT_TRUE(lines.has_value()) << file;
    return lines ? *lines : Lines{};
  }

  RecordingBoxes boxes;
  decltype(engine::engine_settings.page_no) saved_pages_{};
  test_support::WorkingScratchFolder folder{"qw_body_reports"};
};

}  // namespace body_report_test
