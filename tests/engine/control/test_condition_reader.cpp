// The condition-file reader: its item tokenizer and text cut, and VXMJKN.CAL written in
// the data file's layout (tests/data/engine/control/full_model.CAL, hand-written from
// that layout: one block of every type, two check points, two ground sections, ...)
// read into the tables; damaged files stop the run with a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/condition_reader.h"
#include "engine_control/tables.h"
#include "engine_test_util.h"
#include "platform/cp932.h"
#include "platform/textfile.h"
#include "test_support/scratch.h"

namespace {

using namespace engine;
using engine_test::stop_of;

// ---- Items ----------------------------------------------------------------------------

TEST(CsvToken, Items) {
  struct Case {
    const char* line;
    std::vector<std::string> tokens;  // tokens taken in turn while csv_token returns 1
  } cases[] = {
      {"1.5,, 2", {"1.5", "2", ""}},
      {"\"a,b\",c", {"a,b", "c", ""}},
      {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x", ""}},
      {"\"open to the end", {"open to the end", ""}},
      {"-3,4", {"-3", "4", ""}},
      {"1,-,3", {"1"}},  // the lone minus stops the line
  };
  for (const auto& c : cases) {
    std::string line = c.line, token;
    std::vector<std::string> got;
    for (std::size_t i = 0; i < c.tokens.size() + 1; ++i) {
      if (csv_token(line, token) == 0) break;
      got.push_back(token);
      if (i + 1 == c.tokens.size()) break;
    }
    EXPECT_EQ(got, c.tokens) << c.line;
  }
  std::string line = "-,5", token;
  EXPECT_EQ(csv_token(line, token), 0);
  EXPECT_EQ(line, "-,5");  // left as it was
}

TEST(CsvToken, ParseDoublesAndInts) {
  std::string l1 = "1.5,, 2";
  double d[3] = {9, 9, 9};
  parse_doubles(l1, d, 3);
  EXPECT_EQ(d[0], 1.5);
  EXPECT_EQ(d[1], 2.0);
  EXPECT_EQ(d[2], 0.0);
  std::string l2 = "1,-,3";
  int i[3] = {9, 9, 9};
  parse_ints(l2, i, 3);
  EXPECT_EQ(i[0], 1);
  EXPECT_EQ(i[1], 0);
  EXPECT_EQ(i[2], 0);
  std::string l3 = "1E-05,.5,abc";
  parse_doubles(l3, d, 3);
  EXPECT_EQ(d[0], 1e-5);
  EXPECT_EQ(d[1], 0.5);
  EXPECT_EQ(d[2], 0.0);
  EXPECT_EQ(is_prefix("-", "-"), 1);
  EXPECT_EQ(is_prefix("-", "-3"), 1);
  EXPECT_EQ(is_prefix("-3", "-"), 0);
}

TEST(ScanLine, FillsLeadingFieldsOnly) {
  int a = 7, b = 7;
  double x = 7;
  EXPECT_EQ(scan_line("3, 2.5", {&a, &x, &b}), 2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(x, 2.5);
  EXPECT_EQ(b, 7);  // keeps its value
  EXPECT_EQ(scan_line("x,1", {&a}), 0);
}

// A message quotes at most 40 characters of an item, whole characters, the cut marked.
TEST(QuotedExcerpt, FortyCharactersAtMost) {
  std::string kana;
  for (int i = 0; i < 40; ++i) kana += "あ";
  struct Case {
    std::string text, quoted;
  } cases[] = {
      {"1e309", "1e309"},
      {std::string(40, '1'), std::string(40, '1')},
      {std::string(41, '1'), std::string(40, '1') + "…"},
      {kana, kana},  // 120 bytes, 40 characters: whole
      {"x" + kana, "x" + kana.substr(0, 39 * 3) + "…"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::quoted_excerpt(c.text), c.quoted) << c.text;
}

TEST(SjisTruncate, SeventyBytesToSixtyOrFiftyNine) {
  std::string wide;
  for (int i = 0; i < 35; ++i) wide += "\x82\xa0";  // あ
  std::string t = wide;
  sjis_truncate(t, 1024, 60);
  EXPECT_EQ(t.size(), 60u);
  // One half-width character first: the 30th double-byte character would reach byte
  // 61 and is dropped whole.
  std::string odd = "A" + wide.substr(0, 68) + "B";
  ASSERT_EQ(odd.size(), 70u);
  sjis_truncate(odd, 1024, 60);
  EXPECT_EQ(odd.size(), 59u);
  EXPECT_EQ(odd.back(), '\xa0');
  std::string shorter = "ABC";
  sjis_truncate(shorter, 1024, 60);
  EXPECT_EQ(shorter, "ABC");
  EXPECT_EQ(cut_text("ああああ", 7), "あああ");
}

// ---- The file -------------------------------------------------------------------------

std::vector<std::string> fixture_lines() {
  auto lines = plat::ReadAllLines(engine_test::fixture("full_model.CAL"));
  EXPECT_TRUE(lines);
  return lines ? *lines : std::vector<std::string>{};
}

void write_cal(const std::vector<std::string>& lines) {
  ASSERT_TRUE(plat::WriteAllLines(kConditionFile, lines));
}

class ConditionFile : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_engine_tables();
    plat::SetMessageService(&boxes);
  }
  void TearDown() override { plat::SetMessageService(nullptr); }
  void read_expecting_no_box() {
    auto stop = stop_of([] { read_condition_file(); });
    ASSERT_FALSE(stop) << (boxes.Shown().empty() ? "" : boxes.Shown()[0].text);
  }
  // The text of the stop the reading ends with.
  std::string stop_text() {
    auto stop = stop_of([] { read_condition_file(); });
    EXPECT_TRUE(stop);
    if (stop) {
      EXPECT_EQ(stop->code, -1);
    }
    return boxes.Shown().empty() ? "" : boxes.Shown().back().text;
  }
  test_support::WorkingScratchFolder folder;
  plat::ScriptedMessageService boxes;
};

TEST_F(ConditionFile, FullModelFillsTheTables) {
  write_cal(fixture_lines());
  read_expecting_no_box();
  const EngineConditions& c = eng.cond;
  EXPECT_EQ(c.file_version, 6008);
  EXPECT_EQ(c.title, "sample");
  EXPECT_EQ(c.job_name, "岸壁改良設計（その２）");
  EXPECT_EQ(c.standard, 1);
  EXPECT_EQ(c.sf_reports_too, 1);
  EXPECT_DOUBLE_EQ(eng.psf.f[17][16], 18.16);
  EXPECT_DOUBLE_EQ(eng.h19.gamma_r_clayey[3], 1.63);
  EXPECT_EQ(eng.tide[2].tide_name, "任意A");
  EXPECT_EQ(eng.tide[3].tide_name, "");
  EXPECT_DOUBLE_EQ(eng.tide[1].rwl, 2.4);
  EXPECT_EQ(eng.cases.case_on[1][2], 1);
  EXPECT_DOUBLE_EQ(c.kh[3], 0.17);
  EXPECT_DOUBLE_EQ(eng.safety.sf[7][3], 1.93);
  EXPECT_EQ(eng.safety.d_limit[0], 1);
  EXPECT_DOUBLE_EQ(eng.surcharge[0].sc_to, 999);
  EXPECT_DOUBLE_EQ(eng.surcharge[0].sc_value[15], 25);
  EXPECT_EQ(eng.surcharge[0].sc_used, 1);
  EXPECT_EQ(eng.surcharge[1].sc_used, 0);  // from = to: not used even with intensities
  EXPECT_EQ(c.ep_input_mode, 1);
  EXPECT_EQ(eng.ep_input[7][1].epi_count, 2);
  EXPECT_DOUBLE_EQ(eng.ep_input[7][1].epi_bottom[1], 8);
  EXPECT_DOUBLE_EQ(c.dwp_ground_level, -12.5);
  EXPECT_DOUBLE_EQ(c.crown_level, 3.5);
  EXPECT_DOUBLE_EQ(c.reaction_width, 12.4);
  EXPECT_EQ(eng.cellular.cp_load_count, 2);
  EXPECT_DOUBLE_EQ(eng.cellular.cp_gamma_sub[1], 9);
  EXPECT_EQ(eng.anchor.anchor_sw, 1);
  EXPECT_DOUBLE_EQ(eng.anchor.anchor_min_length, 3);
  EXPECT_DOUBLE_EQ(eng.anchor.anchor_fs[4], 3);
  EXPECT_EQ(eng.anchor.anchor_points[1], 1);
  EXPECT_EQ(c.rounding_rule, 0);
  EXPECT_EQ(c.kh_digits, 3);
  EXPECT_DOUBLE_EQ(c.tide_trial_pitch, 0.5);
  const auto& names = eng.situation_names.name;
  EXPECT_EQ(names[1][1].sit_heading, "Lv1地震動に関する変動状態");
  EXPECT_EQ(names[0][4].sit_short, "押波時");
  EXPECT_EQ(names[1][4].sit_short, "偶発状態(津波押波)");
  EXPECT_EQ(names[2][3].sit_short, "偶発状態(津波引波)");  // method 2 copies method 1
  EXPECT_DOUBLE_EQ(c.backfill_sat, 20);

  // Wall body.
  const CaissonPart& k = eng.block[0].caisson;
  EXPECT_EQ(eng.block[0].type, 2);
  EXPECT_EQ(k.name, "ケーソン, A号");
  EXPECT_EQ(k.footing_kind, 3);
  EXPECT_DOUBLE_EQ(k.place_y, -10);
  EXPECT_DOUBLE_EQ(k.partition_across, 0.2);
  EXPECT_EQ(k.cells_across, 10);
  EXPECT_DOUBLE_EQ(k.cell_across[8], 0.8);  // cells 9 and 10 from their own section
  EXPECT_DOUBLE_EQ(k.cell_across[9], 0.9);
  EXPECT_EQ(k.fill_count, 2);
  EXPECT_EQ(k.fill_name[1], "蓋コン");
  EXPECT_DOUBLE_EQ(k.fill_thickness[1][9], 0.7);
  EXPECT_EQ(k.fill_pullout[1], 2);
  EXPECT_DOUBLE_EQ(k.slit[0].slit_width[7], 0.3);
  EXPECT_DOUBLE_EQ(k.band_partition_width, 0.3);
  EXPECT_EQ(k.pitch_count, 3);
  EXPECT_DOUBLE_EQ(k.pitch[2], 5);
  const PolygonPart& p = eng.block[1].polygon;
  EXPECT_EQ(p.point_count, 4);
  EXPECT_DOUBLE_EQ(p.point_x[2], 3);
  EXPECT_EQ(eng.block_label[1], 1);
  const PolygonPart& r = eng.block[2].polygon;
  EXPECT_DOUBLE_EQ(r.point_x[0], 3);  // a rectangle's one point line: B and H
  EXPECT_DOUBLE_EQ(r.point_y[0], 1);
  EXPECT_DOUBLE_EQ(r.weight_length, 2);
  EXPECT_EQ(eng.block[3].caisson.side_walls, 1);
  EXPECT_EQ(eng.block[3].caisson.cells_across, 2);
  EXPECT_DOUBLE_EQ(eng.block[4].wave.wab_piece_weight, 250);
  EXPECT_DOUBLE_EQ(eng.block[4].wave.face_slope, 0.3);
  EXPECT_EQ(eng.block_label[4], 4);
  const LBlockPart& l = eng.block[5].lblock;
  EXPECT_EQ(l.counterforts, 2);
  EXPECT_DOUBLE_EQ(l.footing_length, 1);
  EXPECT_DOUBLE_EQ(l.rib_list2[7], 2.2);
  EXPECT_EQ(l.backfill_count, 2);
  EXPECT_EQ(l.backfill_name[1], "埋土");
  EXPECT_EQ(l.backfill_psf_class[1], 3);
  const ShapeBlockPart& s = eng.block[6].shape;
  EXPECT_DOUBLE_EQ(s.volume, 6.5);
  EXPECT_EQ(s.facing, 1);
  EXPECT_EQ(s.shape_index, 0);
  EXPECT_EQ(eng.block[7].type, -1);
  const EngineShoBlkShape& sh = eng.sho_catalogue.entry[0];
  EXPECT_EQ(eng.sho_catalogue.count, 1);
  EXPECT_EQ(sh.kind, "直立消波");
  EXPECT_DOUBLE_EQ(sh.depth, 3);  // written B, H, L: the depth is the third value
  EXPECT_DOUBLE_EQ(sh.height, 2.5);
  EXPECT_DOUBLE_EQ(sh.layer_gx[1], 1.1);
  EXPECT_DOUBLE_EQ(sh.point_y[4], 2.5);  // points numbered from 1
  EXPECT_EQ(sh.edge_attr[3], 1);

  // Check points and passive resistance.
  EXPECT_EQ(eng.check_point_count, 2);
  const EngineCheckPoint& b = eng.check_point[1];
  EXPECT_DOUBLE_EQ(b.pos_x_in, 11);
  EXPECT_DOUBLE_EQ(b.pos_y, -8);
  EXPECT_EQ(b.related[1], 1);
  EXPECT_EQ(b.ep_count, 3);
  EXPECT_DOUBLE_EQ(b.ep_y[2], -8);
  EXPECT_DOUBLE_EQ(b.soil_phi[1], 35);
  EXPECT_EQ(b.soil_liquefied[1], 1);
  EXPECT_DOUBLE_EQ(b.plane_angle, 5);
  EXPECT_EQ(eng.check_point[2].state, -1);
  EXPECT_EQ(eng.passive.pp_mode, 1);
  EXPECT_DOUBLE_EQ(eng.passive.pp_r[1][15], 130);
  EXPECT_DOUBLE_EQ(eng.passive.pp_mr[1][15], 131);
  // passive-resistance switch in the model's codes; widths by their meaning
  EXPECT_EQ(eng.check_point[0].pp_sw, 2);
  EXPECT_EQ(eng.check_point[1].pp_sw, 1);
  EXPECT_DOUBLE_EQ(eng.check_point[0].pp_base_width, 4);
  EXPECT_DOUBLE_EQ(eng.check_point[0].pp_crown_width, 2);
  EXPECT_DOUBLE_EQ(eng.check_point[0].pp_k, 0.1);

  // Ground, forces, wave, dimensions, embankment, tsunami.
  EXPECT_EQ(eng.ground_count, 2);
  const EngineGroundSection& g = eng.ground[1];
  EXPECT_EQ(g.ground_type, 2);
  EXPECT_EQ(g.phi_formula, 3);
  EXPECT_DOUBLE_EQ(g.ts2, 8);
  EXPECT_EQ(g.n_count, 3);
  EXPECT_DOUBLE_EQ(g.n_phi[2], 35);
  EXPECT_DOUBLE_EQ(g.n_mean, 15);
  EXPECT_DOUBLE_EQ(g.phi_mean, 34);
  EXPECT_DOUBLE_EQ(g.rock_qa[0], 500);
  EXPECT_DOUBLE_EQ(g.rock_qa[3], 810);
  EXPECT_EQ(eng.other_force.of_count[0], 2);
  EXPECT_EQ(eng.other_force.row[0][0].of_name, "係船柱, \"牽引力\"");
  EXPECT_DOUBLE_EQ(eng.other_force.row[0][1].of_mh, 25);
  EXPECT_DOUBLE_EQ(eng.other_force.row[0][0].of_factor[4], 1.4);
  EXPECT_EQ(eng.other_force.row[0][1].of_points[1], 1);
  EXPECT_EQ(eng.other_force.of_count[5], 1);
  EXPECT_EQ(eng.other_force.row[5][0].of_name, "");
  EXPECT_EQ(eng.wave.wave_formula, 2);
  EXPECT_DOUBLE_EQ(eng.wave.tide[3].wave_h, 5.5);
  EXPECT_DOUBLE_EQ(eng.wave.tide[3].wave_lambda0, 1.3);
  EXPECT_DOUBLE_EQ(eng.uplift_toes[1].rear_x, 20.5);
  EXPECT_EQ(eng.dimension_lists[2].count, 1);
  EXPECT_EQ(eng.embankment.emb_count, 3);
  EXPECT_DOUBLE_EQ(eng.embankment.emb_gamma_sat[1], 21);
  EXPECT_EQ(eng.tsunami.tsunami_sw, 1);
  EXPECT_EQ(eng.tsunami.tide[0].tt_name, "S.W.L.");
  EXPECT_DOUBLE_EQ(eng.tsunami.tide[0].tt_cl, 0.5);
  EXPECT_EQ(eng.tsunami_point_count, 1);
  EXPECT_DOUBLE_EQ(eng.tsunami_point[0].rear_x, 20);
  EXPECT_EQ(eng.tsunami_point[0].tp_anchor, 1);

  // Sections of later versions and what the reader completes.
  EXPECT_EQ(c.hatching_sw, 1);
  EXPECT_DOUBLE_EQ(eng.cellular.cp_sf[3], 1.3);
  EXPECT_DOUBLE_EQ(eng.h30.overturning[3].m, 1.5);
  EXPECT_DOUBLE_EQ(eng.h30.mb_clayey[3], 2.3);
  EXPECT_DOUBLE_EQ(eng.h30.bishop[3].m, 1.53);
  EXPECT_DOUBLE_EQ(eng.anchor.anchor_base_x, 12.35);
  EXPECT_DOUBLE_EQ(eng.anchor.anchor_uplift_value, 0.5);
  EXPECT_DOUBLE_EQ(eng.anchor.anchor_drill_dia, 135);
  EXPECT_DOUBLE_EQ(eng.anchor.anchor_tau_a[4], 0.7);
  EXPECT_EQ(c.buoyancy_line, 1);
  EXPECT_EQ(c.friction_digits, 3);
  EXPECT_DOUBLE_EQ(eng.anchor.anchor_ta_m[1], 1.67);
  EXPECT_DOUBLE_EQ(eng.anchor.anchor_tas_pf[4], 0.5);
  EXPECT_EQ(c.eccentric_overturn, 1);
  // page 0 asks for 0.9 and row 0 of the reductions is off: row 0 goes on with 0.9
  EXPECT_EQ(eng.force_reduction[0].fr_on, 1);
  EXPECT_DOUBLE_EQ(eng.force_reduction[0].fr_factor, 0.9);
  EXPECT_EQ(c.ep_reduce_by_section, 0);
  EXPECT_EQ(hatch_colours[0].r, 226);  // no HATCHCLR.DAT here: the defaults
}

// Replaces `count` lines from the first line equal to `after` + 1.
std::vector<std::string> replace_after(std::vector<std::string> lines, const std::string& after,
                                       std::size_t count, const std::vector<std::string>& with) {
  auto it = std::find(lines.begin(), lines.end(), after);
  EXPECT_NE(it, lines.end()) << after;
  if (it == lines.end()) return lines;
  auto first = it + 1;
  first = lines.erase(first, first + static_cast<std::ptrdiff_t>(count));
  lines.insert(first, with.begin(), with.end());
  return lines;
}

TEST_F(ConditionFile, EnteredLoadsComeVerticalThenHorizontal) {
  std::vector<std::string> block;
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) {
      block.push_back(std::to_string(t) + "," + std::to_string(s));
      block.push_back("0,2");
      block.push_back("11,22,33,44");
      block.push_back("55,66,77,88");
    }
  auto lines = fixture_lines();
  // The earth-pressure line with mode 2, then its block of 16 records in place of mode 1's.
  auto it = std::find(lines.begin(), lines.end(), "0,1,0,1,0.9,1,1,19.5");
  ASSERT_NE(it, lines.end());
  *it = "0,1,0,1,0.9,2,1,19.5";
  write_cal(replace_after(lines, "0,1,0,1,0.9,2,1,19.5", 16 * 8, block));
  read_expecting_no_box();
  const EarthPressureInput& e = eng.ep_input[15][1];
  EXPECT_DOUBLE_EQ(e.epi_v, 55);
  EXPECT_DOUBLE_EQ(e.epi_h, 66);
  EXPECT_DOUBLE_EQ(e.epi_mv, 77);
  EXPECT_DOUBLE_EQ(e.epi_mh, 88);
  EXPECT_EQ(eng.block[0].type, 2);  // the rest of the file still in step
  EXPECT_EQ(eng.cond.eccentric_overturn, 1);
}

TEST_F(ConditionFile, ReductionSwitchedOnInItsSection) {
  auto lines = replace_after(fixture_lines(), "#外力の低減", 1, {"1,0.7,3,-6"});
  write_cal(lines);
  read_expecting_no_box();
  EXPECT_DOUBLE_EQ(eng.force_reduction[0].fr_factor, 0.7);
  EXPECT_EQ(eng.cond.ep_reduce_by_section, 1);
}

TEST_F(ConditionFile, MissingFileStops) {
  EXPECT_EQ(stop_text(),
            "条件設定ファイル (VXMJKN.CAL) "
            "が見つかりません。\nインストールが正常に行われていない可能性があります。");
  EXPECT_EQ(boxes.Shown()[0].title, "error");
}

TEST_F(ConditionFile, CountsBeyondTheirTablesStop) {
  struct Case {
    const char* after;  // the line before the count line
    const char* count;  // the count line that exceeds the table
    const char* names;  // what the message names
  } cases[] = {
      {"#検討点", "16", "検討点の数 16"},
      {"#地盤条件", "6", "地盤条件の断面の数 6"},
      {"#他外力", "11", "他外力の数 11"},
      {"#盛土形状", "17", "盛土形状の点の数 17"},
      {"1,0.5,0.2,0.4,0.3", "9", "断面の数 9"},  // lifts of a caisson
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    boxes.Reset();
    reset_engine_tables();
    write_cal(replace_after(fixture_lines(), c.after, 1, {c.count}));
    std::string text = stop_text();
    EXPECT_NE(text.find(c.names), std::string::npos) << text;
  }
  // 17 earth-pressure action points of a check point (the table holds 16)
  boxes.Reset();
  reset_engine_tables();
  auto lines = fixture_lines();
  auto it = std::find(lines.begin(), lines.end(), "13,3");
  ASSERT_NE(it, lines.end());
  *(it - 1) = "17";
  write_cal(lines);
  EXPECT_NE(stop_text().find("土圧作用点の数 17"), std::string::npos);
}

TEST_F(ConditionFile, ItemsThatAreNoWholeNumberStop) {
  struct Case {
    std::size_t line;     // 1-based line of the fixture
    const char* damaged;  // what stands there instead
    const char* names;    // what the message must say
  } cases[] = {
      {1, "x6008", "の 1 行目: データのバージョンが数値ではありません。"},
      {43, "abc", "の 43 行目: 1 番目の項目「abc」が数値ではありません。"},  // water unit weight
      {43, "10.1kN", "の 43 行目: 1 番目の項目「10.1kN」が数値ではありません。"},
      {43, "nan", "の 43 行目: 1 番目の項目「nan」が数値ではありません。"},  // only finite numbers
      {43, "-inf", "の 43 行目: 1 番目の項目「-inf」が数値ではありません。"},
      {44, "0.15,0,0.16x,0.17,0,0,0,0", "の 44 行目: 3 番目の項目「0.16x」が数値ではありません。"},
      {39, "1,1.5,0,0", "の 39 行目: 2 番目の項目「1.5」が整数ではありません。"},
      {57, "5,9x9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25",
       "の 57 行目: 2 番目の項目「9x9」が数値ではありません。"},  // a surcharge row
      {64, "0,1,0,1,abc,1,1,19.5", "の 64 行目: 5 番目の項目「abc」が数値ではありません。"},
      {64, "0,1.0,0,1,0.9,1,1,19.5", "の 64 行目: 2 番目の項目「1.0」が整数ではありません。"},
      {45, "2x", "の 45 行目: 1 番目の項目「2x」が整数ではありません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damaged);
    boxes.Reset();
    reset_engine_tables();
    auto lines = fixture_lines();
    ASSERT_GT(lines.size(), c.line);
    lines[c.line - 1] = c.damaged;
    write_cal(lines);
    const std::string text = stop_text();
    EXPECT_EQ(text.rfind("条件設定ファイル (VXMJKN.CAL) の", 0), 0u) << text;
    EXPECT_NE(text.find(c.names), std::string::npos) << text;
    EXPECT_NE(text.find("データを確認して下さい。"), std::string::npos) << text;
  }

  // Empty items are read as before: 0, or the field left as it was.
  boxes.Reset();
  reset_engine_tables();
  auto lines = fixture_lines();
  lines[42] = "";
  lines[43] = "0.15,,0.16,0.17,0,0,0,0";
  write_cal(lines);
  read_expecting_no_box();
  EXPECT_EQ(eng.cond.water_gamma, 0.0);
  EXPECT_EQ(eng.cond.kh[1], 0.16);
}

// A value that cannot be what its field means stops the run, naming the line and the item:
// a number no double holds, an integer beyond 32 bits, a negative size, thickness, width or
// unit weight (the backfill's soil too), a mean N below 0, φ outside 0 to below 90. 1E308 is a number its field holds
// and is read; what it gives in the calculation is refused where a figure is written.
TEST_F(ConditionFile, ValuesThatCannotBeWhatTheirFieldMeansStop) {
  struct Case {
    std::size_t line;     // 1-based line of the fixture
    const char* damaged;  // what stands there instead
    const char* names;    // what the message must say
  } cases[] = {
      {242, "1e309,0.6,1,0", "の 242 行目: 1 番目の項目「1e309」が数値の範囲を超えています。"},
      {242, "12,0.6,nan,0", "の 242 行目: 3 番目の項目「nan」が数値ではありません。"},
      {242, "12,0.6,1,1D3", "の 242 行目: 4 番目の項目「1D3」が数値ではありません。"},
      {45, "99999999999", "の 45 行目: 1 番目の項目「99999999999」が整数の範囲を超えています。"},
      {242, "-12,0.6,1,0",
       "の 242 行目: 1 番目の項目「-12」: ブロックの寸法に負の値は使えません。"},
      {239, "24.5,-20.5,0,0,0,0",
       "の 239 行目: 2 番目の項目「-20.5」: 単位体積重量に負の値は使えません。"},
      {247, "0.7,0.7,-0.7,0.7,0.7,0.7,0.7,0.7",
       "の 247 行目: 3 番目の項目「-0.7」: ブロックの寸法に負の値は使えません。"},
      {252, "9,9,9,-9,9,9,9,9", "の 252 行目: 4 番目の項目「-9」: 層厚に負の値は使えません。"},
      {441, "18,10,19,11,17,9,-1,2,3,4,0.5",
       "の 441 行目: 7 番目の項目「-1」: 地盤条件の根入れ深さ・層厚に負の値は使えません。"},
      {442, "0.5,10,20,1,90,12,3",
       "の 442 行目: 5 番目の項目「90」: 内部摩擦角 φ は 0 以上 90 未満の値でなければなりません。"},
      {442, "0.5,10,20,1,-0.5,12,3",
       "の 442 行目: 5 番目の項目「-0.5」: 内部摩擦角 φ は 0 以上 90 "
       "未満の値でなければなりません。"},
      {442, "0.5,10,20,1,35,-20,3",
       "の 442 行目: 6 番目の項目「-20」: 平均N値に負の値は使えません。"},
      {445, "1,2,3,4,5,-6,7,8",
       "の 445 行目: 6 番目の項目「-6」: マウンド・床掘りの肩幅に負の値は使えません。"},
      {449, "-10,-1,0,10,0,0", "の 449 行目: 2 番目の項目「-1」: N値に負の値は使えません。"},
      {452, "0,10,30,-15", "の 452 行目: 4 番目の項目「-15」: 平均N値に負の値は使えません。"},
  };
  const auto good = fixture_lines();
  ASSERT_EQ(good[241], "12,0.6,1,0");           // the caisson's height line
  ASSERT_EQ(good[441], "0.5,10,20,1,35,12,3");  // section A: β, Nγ, Nq, mode, φ, N, formula
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damaged);
    boxes.Reset();
    reset_engine_tables();
    auto lines = good;
    lines[c.line - 1] = c.damaged;
    write_cal(lines);
    const std::string text = stop_text();
    EXPECT_EQ(text, std::string("条件設定ファイル (VXMJKN.CAL) ") + c.names +
                        "\nデータを確認して下さい。");
  }

  // The backfill's soil: the single layer's (line 233) where the backfill is one layer (line
  // 232 "1"), each check point's layers (a's first at line 400) where it is layered; the
  // values the other form holds are not used and are not looked at.
  ASSERT_EQ(good[231], "1");
  ASSERT_EQ(good[232], "0,30,15,15,18,10,20,0");
  ASSERT_EQ(good[399], "30,15,15,18,10,20,0");
  struct SoilCase {
    const char* layers;        // line 232
    const char* single;        // line 233
    const char* point_layer;   // line 400
    const char* names;         // "" when the file reads
  } soil[] = {
      {"1", "0,30,15,15,-18,10,20,0", "30,15,15,18,10,20,0",
       "の 233 行目: 5 番目の項目「-18」: 単位体積重量に負の値は使えません。"},
      {"1", "0,30,15,15,18,10,-20,0", "30,15,15,18,10,20,0",
       "の 233 行目: 7 番目の項目「-20」: 単位体積重量に負の値は使えません。"},
      {"1", "0,95,15,15,18,10,20,0", "30,15,15,18,10,20,0",
       "の 233 行目: 2 番目の項目「95」: 内部摩擦角 φ は 0 以上 90 未満の値でなければなりません。"},
      {"1", "0,30,15,15,18,10,20,0", "30,15,15,-18,-10,-20,0", ""},
      {"2", "0,30,15,15,18,10,20,0", "30,15,15,18,-10,20,0",
       "の 400 行目: 5 番目の項目「-10」: 単位体積重量に負の値は使えません。"},
      {"2", "0,30,15,15,18,10,20,0", "90,15,15,18,10,20,0",
       "の 400 行目: 1 番目の項目「90」: 内部摩擦角 φ は 0 以上 90 未満の値でなければなりません。"},
      {"2", "0,-30,15,15,-18,10,20,0", "0,15,15,0,0,0,0", ""},
  };
  for (const SoilCase& c : soil) {
    SCOPED_TRACE(std::string(c.layers) + " " + c.single + " " + c.point_layer);
    boxes.Reset();
    reset_engine_tables();
    auto lines = good;
    lines[231] = c.layers;
    lines[232] = c.single;
    lines[399] = c.point_layer;
    write_cal(lines);
    if (c.names[0] == '\0') {
      read_expecting_no_box();
      continue;
    }
    EXPECT_EQ(stop_text(),
              std::string("条件設定ファイル (VXMJKN.CAL) ") + c.names + "\nデータを確認して下さい。");
  }

  // A million digits: no double holds the number, and the box quotes its first 40
  // characters (the whole item would make a box that no screen lays out).
  {
    boxes.Reset();
    reset_engine_tables();
    auto lines = good;
    lines[241] = std::string(1000000, '9') + ",0.6,1,0";
    write_cal(lines);
    EXPECT_EQ(stop_text(), "条件設定ファイル (VXMJKN.CAL) の 242 行目: 1 番目の項目「" +
                               std::string(40, '9') +
                               "…」が数値の範囲を超えています。\nデータを確認して下さい。");
  }

  // The ends that read: 1E308, a size of 0, φ of 0 and of 89.9, a mean N of 0.
  boxes.Reset();
  reset_engine_tables();
  auto lines = good;
  lines[241] = "1e308,0,1,0";
  lines[441] = "0.5,10,20,1,89.9,0,3";
  lines[451] = "0,10,30,0";
  write_cal(lines);
  read_expecting_no_box();
  EXPECT_EQ(eng.block[0].caisson.height, 1e308);
  EXPECT_EQ(eng.block[0].caisson.bottom_slab, 0.0);
  EXPECT_EQ(eng.ground[0].phi, 89.9);
  EXPECT_EQ(eng.ground[0].n_value, 0.0);
  EXPECT_EQ(eng.ground[0].n_mean, 0.0);
}

TEST_F(ConditionFile, FileEndingEarlyStops) {
  auto lines = fixture_lines();
  lines.resize(lines.size() - 3);
  write_cal(lines);
  EXPECT_NE(stop_text().find("途中で終わっています"), std::string::npos);
}

TEST_F(ConditionFile, UnknownBlockTypeStops) {
  write_cal(replace_after(fixture_lines(), "#壁体構成", 2, {"7", "6"}));
  EXPECT_NE(stop_text().find("ブロックの種類 6"), std::string::npos);
}

}  // namespace
