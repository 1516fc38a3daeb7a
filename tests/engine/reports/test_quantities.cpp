// Formwork and concrete quantities against hand calculations, and the page and CSV lines
// of the quantity report.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../body/body_fixtures.h"
#include "engine_body/caisson_pieces.h"
#include "engine_control/settings.h"
#include "engine_reports/quantities.h"
#include "platform/cp932.h"

namespace {

using namespace body_test;

const double kS2 = std::sqrt(2.0), kS3 = std::sqrt(3.0);

class Quantities : public BodyTest {
 protected:
  // The one-cell caisson of the hand calculation: W = L = 10, H = 12, slab 0.5, walls 0.4,
  // haunches 0.3, no footing, no head band, one lift; related to check point 0.
  static CaissonPart& caisson(int type = 2) {
    EngineBlock& b = eng.block[0];
    b.type = type;
    eng.block_label[0] = 0;
    b.caisson = CaissonPart{};
    CaissonPart& c = b.caisson;
    c.name = "ケーソン";
    c.footing_kind = 5;
    c.place_y = -12.0;
    c.width = c.length = 10.0;
    c.height = 12.0;
    c.bottom_slab = 0.5;
    c.side_wall_across = c.side_wall_along = 0.4;
    c.partition_across = c.partition_along = 0.2;
    c.haunch_width = c.haunch_height = 0.3;
    c.cells_across = c.cells_along = 1;
    c.cell_across[0] = c.cell_along[0] = 9.2;
    c.gamma = {24.0, 13.9, 0, 0, 0, 0};
    point(0, 0.0, 0.0, {0});
    return c;
  }
  static const FormworkItem* item(const FormworkList& f, const std::string& name, int nth = 0) {
    for (const FormworkItem& it : f)
      if (it.name == name && nth-- == 0) return &it;
    return nullptr;
  }
  static double area(const FormworkList& f, const std::string& name, int nth = 0) {
    const FormworkItem* it = item(f, name, nth);
    return it ? it->area : -1.0;
  }
  // The lines of a CP932 file, CR LF cut, in UTF-8.
  static std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = plat::FromCp932Lossy(ss.str());
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find("\r\n", at);
      if (end == std::string::npos) end = text.size();
      out.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }
  static bool has(const std::vector<std::string>& l, const std::string& line) {
    for (const std::string& s : l)
      if (s == line) return true;
    return false;
  }
};

// Lc = Wc = 10 - 2·0.4 - 2·0.3 = 8.6; hi = 12 - 0.5 - 0.3 = 11.2.
TEST_F(Quantities, OneCellCaissonByHand) {
  caisson();
  const CaissonQuantities q = caisson_quantities(0);
  ASSERT_EQ(q.lifts.size(), 1u);
  const FormworkList& f = q.lifts[0].forms;
  EXPECT_EQ(area(f, "側壁  縦断側"), 240.000);     // 10 × 12 × 2
  EXPECT_EQ(area(f, "側壁  横断側"), 240.000);
  EXPECT_EQ(area(f, "内側  縦断側"), r3(8.6 * 11.2 * 2));  // 192.640
  EXPECT_EQ(area(f, "内側  横断側"), r3(8.6 * 11.2 * 2));
  EXPECT_NEAR(area(f, "内側  横断側"), 192.640, 1e-9);
  EXPECT_NEAR(area(f, "垂直ハンチ"), 19.007, 1e-9);         // √2·0.3·11.2·4
  EXPECT_NEAR(area(f, "水平ハンチ縦断側"), 7.297, 1e-9);   // √2·0.3·8.6·2
  EXPECT_NEAR(area(f, "水平ハンチ横断側"), 7.297, 1e-9);
  EXPECT_NEAR(area(f, "隅角部ハンチ"), 0.312, 1e-9);       // √3/2·0.3·0.3·4
  EXPECT_EQ(item(f, "フーチング縦断側"), nullptr);
  EXPECT_NEAR(q.lifts[0].form_area, 240 + 240 + 192.64 * 2 + 19.007 + 7.297 * 2 + 0.312, 1e-9);
  EXPECT_DOUBLE_EQ(q.bottom_area, 100.0);
  // Concrete: slab 10·10·0.5 = 50; walls along 2·0.4·10·11.5 = 92, across 2·9.2·0.4·11.5
  // = 84.64; vertical haunches 4·0.3·0.3/2·11.5 = 2.07; slab haunches 2·0.3·0.3/2·8.6 =
  // 0.774 along and across; corner pyramids 4·0.3³/3 = 0.036.
  ASSERT_FALSE(q.lifts[0].members.empty());
  EXPECT_NEAR(q.lifts[0].members[0].volume, 50.0, 1e-9);
  EXPECT_NEAR(q.lifts[0].volume, 50 + 92 + 84.64 + 2.07 + 2 * 0.774 + 0.036, 1e-9);
}

// Two lifts of 6 m with footings both sides (hf 0.5, fc 0.3, wf 1.0): the first holds the
// footing top and the slab, the second neither.
TEST_F(Quantities, LiftsWithAndWithoutFootingTop) {
  CaissonPart& c = caisson();
  c.footing_kind = 1;
  c.footing_height = 0.5;
  c.footing_haunch = 0.3;
  c.footing_width = 1.0;
  c.pitch_count = 2;
  c.pitch[0] = c.pitch[1] = 6.0;
  const CaissonQuantities q = caisson_quantities(0);
  ASSERT_EQ(q.lifts.size(), 2u);
  const FormworkList& a = q.lifts[0].forms;
  const FormworkList& b = q.lifts[1].forms;
  EXPECT_EQ(area(a, "側壁  縦断側"), r3(10 * (6 - 0.8) * 2));
  EXPECT_EQ(area(a, "フーチング縦断側"), 10.0);                 // 10 × 0.5 × 2
  EXPECT_EQ(area(a, "フーチング横断側"), 2.0);                  // 1.0 × 0.5 × 4
  EXPECT_EQ(area(a, "フーチングハンチ縦断側"), r3(kS2 * 0.3 * 10 * 2));
  EXPECT_EQ(area(a, "フーチングハンチ横断側"), r3(0.5 * 0.3 * 0.3 * 4));
  EXPECT_EQ(area(a, "内側  縦断側"), r3(8.6 * (6 - 0.8) * 2));
  EXPECT_EQ(area(b, "側壁  縦断側"), 120.0);                    // 10 × 6 × 2
  EXPECT_EQ(item(b, "フーチング縦断側"), nullptr);
  EXPECT_EQ(item(b, "水平ハンチ縦断側"), nullptr);
  EXPECT_EQ(area(b, "内側  縦断側"), r3(8.6 * 6 * 2));
  EXPECT_DOUBLE_EQ(q.bottom_a, 12.0);  // W + 2·wf
}

// Sea-side footing: the sea face stands on the footing, the land face is whole.
TEST_F(Quantities, SeaSideFootingWalls) {
  CaissonPart& c = caisson();
  c.footing_kind = 3;
  c.footing_height = 0.5;
  c.footing_haunch = 0.3;
  c.footing_width = 1.0;
  const FormworkList f = caisson_quantities(0).lifts[0].forms;
  EXPECT_EQ(area(f, "側壁  縦断側(港外側)"), r3(10 * 11.2));
  EXPECT_EQ(area(f, "側壁  縦断側(港内側)"), 120.0);
  EXPECT_EQ(area(f, "フーチング縦断側"), 5.0);  // one side
  EXPECT_EQ(area(f, "フーチングハンチ縦断側"), r3(kS2 * 0.3 * 10));
  EXPECT_DOUBLE_EQ(caisson_quantities(0).bottom_a, 11.0);
}

// Head band on 2 × 2 cells, P = Q = 0.2, th 0.3, c2 0.3: every corner has w1 = w2 = 0.2,
// so the 16 corners merge into one A entry and one B entry of 32.
TEST_F(Quantities, HeadBandCornersMerged) {
  CaissonPart& c = caisson();
  c.cells_across = c.cells_along = 2;
  c.cell_across[0] = c.cell_across[1] = c.cell_along[0] = c.cell_along[1] = 4.5;
  c.band_sw = 1;
  c.band_depth = 1.0;
  c.band_height = 0.5;
  c.band_haunch = 0.3;
  c.band_side_width = c.band_partition_width = 0.2;
  const FormworkList f = caisson_quantities(0).lifts[0].forms;
  const FormworkItem* a = item(f, "鉢巻部 隅角部ハンチA");
  const FormworkItem* b = item(f, "鉢巻部 隅角部ハンチB");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(item(f, "鉢巻部 隅角部ハンチA", 1), nullptr);
  EXPECT_EQ(item(f, "鉢巻部 隅角部ハンチB", 1), nullptr);
  EXPECT_EQ(a->count, 16);
  EXPECT_EQ(b->count, 32);
  EXPECT_EQ(a->area, r3(kS2 * 0.3 * std::sqrt(0.09 + 0.08) * 16));  // (0.4/√2)² = 0.08
  EXPECT_EQ(b->area, r3(0.5 * 0.2 * std::sqrt(0.09 + 0.04) * 32));
  // Band inside faces: Lc = 10 - 0.8 - 0.2 - 1.2 = 7.8; less 2P + 2Q = 7.0; from zb = 10.5
  // to the top: 1.5.
  EXPECT_EQ(area(f, "鉢巻部 内側 法平"), r3(7.0 * 1.5 * 4));
  EXPECT_EQ(area(f, "鉢巻部 水平ハンチ 法平", 0), r3(7.0 * std::sqrt(0.09 + 0.04) * 2));
  // The inner height stops under the band: 12 - 0.8 - 0.8.
  EXPECT_EQ(area(f, "内側  縦断側"), r3(7.8 * 10.4 * 4));
}

TEST_F(Quantities, MergeAddsCountsOfEqualSizes) {
  FormworkList f;
  merge_formwork_item(f, "x", 7, 0.2, 0.3, 0.2, 1);
  merge_formwork_item(f, "y", 7, 0.20005, 0.3, 0.2, 2);
  merge_formwork_item(f, "z", 6, 0.2, 0.3, 0.2, 1);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].name, "x");
  EXPECT_EQ(f[0].count, 3);
  EXPECT_EQ(f[1].name, "z");
}

// The formula texts as the page and CSV write them, by kind.
TEST_F(Quantities, FormulaTexts) {
  struct Case {
    int kind, count;
    const char *page, *csv;
  } cases[] = {
      {1, 2, "02  10.000× 0.500×2", ",10.000× 0.500×2"},
      {2, 1, "02  √2×10.000× 0.500", ",√2×10.000× 0.500"},
      {3, 4, "02  1/2×√3×10.000× 0.500×4", ",1/2×√3×10.000× 0.500×4"},
      {4, 1, "02  1/2×10.000× 0.500", ",1/2×10.000× 0.500"},
      {5, 2, "02  10.000×√( 0.500$U2$Z+ 0.200$U2$Z)×2", ",10.000×√( 0.500^2+ 0.200^2)×2"},
      {6, 1, "02  √2×10.000×√{ 0.500$U2$Z+( 0.200/√2)$U2$Z}", ",√2×10.000×√{ 0.500^2+( 0.200/√2)^2}"},
      {7, 3, "02  1/2×10.000×√( 0.500$U2$Z+ 0.200$U2$Z)×3", ",1/2×10.000×√( 0.500^2+ 0.200^2)×3"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    const FormworkItem it{"n", k.kind, 10.0, 0.5, 0.2, k.count, 0.0};
    EXPECT_EQ(formwork_formula(it, false), k.page);
    EXPECT_EQ(formwork_formula(it, true), k.csv);
  }
  const double a = 10.0, b = 0.5, c = 0.2;
  EXPECT_EQ(formwork_area({"n", 6, a, b, c, 1, 0}), r3(kS2 * a * std::sqrt(b * b + c * c / 2)));
  EXPECT_EQ(formwork_area({"n", 3, a, b, c, 4, 0}), r3(kS3 / 2 * a * b * 4));
}

TEST_F(Quantities, TrimBlanks) {
  std::string s = "  底  版   ";
  EXPECT_EQ(trim_blanks(s), 5);
  EXPECT_EQ(s, "底  版");
  std::string blank = "   ";
  EXPECT_EQ(trim_blanks(blank), 3);
  EXPECT_EQ(blank, "");
}

// L-shaped block, shape 1: D 4, lf 1, H 5, W 5, tf 0.4, tb 0.5, tc 0.3, a 1.0, hk 1.1,
// c 0.3, hf 0.5, fc 0.2, one counterfort. Dt = 5, u = 5 - 1 - 0.4 - 1 = 2.6; c < hk:
// no sloped haunch (w = 0).
TEST_F(Quantities, LBlockItemsByHand) {
  LBlockPart l;
  l.lshape = 1;
  l.total_depth = 4.0, l.footing_length = 1.0, l.total_height = 5.0, l.total_width = 5.0;
  l.front_wall = 0.4, l.bottom_slab = 0.5, l.rib_thickness = 0.3, l.rib_top_length = 1.0;
  l.rib_back_height = 1.1, l.haunch_width = 0.3, l.footing_height = 0.5, l.footing_haunch = 0.2;
  l.counterforts = 1;
  const std::vector<LBlockFormwork> f = lblock_formwork(l);
  auto get = [&](const std::string& n) -> const LBlockFormwork* {
    for (const auto& x : f)
      if (x.name == n) return &x;
    return nullptr;
  };
  ASSERT_EQ(f[0].name, "底 面 積");
  EXPECT_EQ(f[0].formula, "5.000×5.000");
  EXPECT_DOUBLE_EQ(f[0].area, 25.0);
  EXPECT_EQ(get("底版(側面)")->area, r3(4.0 * 0.5 * 2));
  EXPECT_EQ(get("フーチングハンチ(前面)")->area, r3(kS2 * 0.2 * 5));
  EXPECT_EQ(get("前壁(前面)")->area, r3(4.3 * 5));
  EXPECT_EQ(get("前壁(背面)")->formula, "4.100×4.200");  // W − (2c + tc), H − tb − c
  EXPECT_EQ(get("扶壁(背面)")->formula, "0.300×1.100");  // no "×2" with one counterfort
  EXPECT_EQ(get("扶壁(背面:傾斜)")->area, r3(std::sqrt(2.6 * 2.6 + 3.4 * 3.4) * 0.3));
  EXPECT_EQ(get("扶壁(側面:三角)")->area, r3(0.5 * 2.6 * (5 - 0.5 - 1.1) * 2));
  EXPECT_EQ(get("水平ハンチ:横断(側面)")->formula, "√2×0.300×3.300×2");  // e1 = 5−1−0.4−0.3
  EXPECT_EQ(get("隅角部ハンチ")->area, r3(0.09 * kS3 / 2 * 2));
  l.counterforts = 2;
  for (const auto& x : lblock_formwork(l)) {
    if (x.name == "扶壁(背面)") {
      EXPECT_EQ(x.formula, "0.300×1.100×2");
    }
  }
  // Sloped haunch: hk 0.1 below c 0.3, v = 5 − 0.5 − 0.1 = 4.4, w = 2.6 / 4.4 × 0.2.
  l.rib_back_height = 0.1;
  const double w = 2.6 / 4.4 * 0.2;
  for (const auto& x : lblock_formwork(l)) {
    if (x.name == "水平ハンチ:横断(背面)") {
      EXPECT_EQ(x.area, r3(0.3 * 0.5 * std::sqrt(0.09 + w * w) * 4));
    }
  }
}

// The report files: a related caisson writes both; the page's frame and the CSV's lines.
TEST_F(Quantities, PageAndCsvOfOneCaisson) {
  caisson();
  engine_settings.page_no[23] = 20;
  ASSERT_EQ(ktwaku_pdt(), 0);
  const auto page = lines("20KTWAKU.PDT");
  ASSERT_GE(page.size(), 5u);
  EXPECT_EQ(page[0], "型枠の算定");
  EXPECT_EQ(page[2], "$M0 型枠の算定");
  EXPECT_EQ(page[3], "$1  1行.PFM");
  EXPECT_EQ(page.back(), "$E");
  EXPECT_TRUE(has(page, "00  〔ケーソン〕"));
  EXPECT_TRUE(has(page, "00    [コンクリート体積]"));
  EXPECT_TRUE(has(page, "$H  VQZ_WK00.PFM"));
  EXPECT_TRUE(has(page, "02  10.000×12.000×2"));
  EXPECT_TRUE(has(page, "$0  VQZ_WK01.PFM /F"));
  EXPECT_FALSE(has(page, "01     1断面 (h =12.000m)"));  // one lift: no headings
  const auto csv = lines(kQuantityCsv);
  EXPECT_EQ(csv[0], "〔ケーソン〕");
  EXPECT_EQ(csv[1], ",[コンクリート体積]");
  EXPECT_EQ(csv[2], ",名称,算定式,体積(m3)");
  EXPECT_EQ(csv[3], ",底  版 ,10.000× 0.500×10.000,50.000");
  EXPECT_TRUE(has(csv, ",側壁  縦断側,10.000×12.000×2,240.000"));
  EXPECT_TRUE(has(csv, ",垂直ハンチ,√2× 0.300×11.200×4,19.007"));
  EXPECT_TRUE(has(csv, ",底面積,10.000×10.000,100.000"));
  EXPECT_FALSE(has(csv, ",段,高さ,体積(m3)"));
}

TEST_F(Quantities, NoRelatedBlockWritesNothing) {
  caisson();
  eng.check_point[0].related.fill(0);
  engine_settings.page_no[23] = 20;
  ASSERT_EQ(ktwaku_pdt(), 0);
  EXPECT_FALSE(std::filesystem::exists("20KTWAKU.PDT"));
  EXPECT_FALSE(std::filesystem::exists(kQuantityCsv));
}

// Two lifts give the lift headings and the summary rows.
TEST_F(Quantities, LiftSummary) {
  CaissonPart& c = caisson();
  c.pitch_count = 2;
  c.pitch[0] = 5.0;
  c.pitch[1] = 7.0;
  engine_settings.page_no[23] = 20;
  ASSERT_EQ(ktwaku_pdt(), 0);
  const auto page = lines("20KTWAKU.PDT");
  EXPECT_TRUE(has(page, "01     1断面 (h = 5.000m)"));
  EXPECT_TRUE(has(page, "$0  VQZ_WK05.PFM"));
  const auto csv = lines(kQuantityCsv);
  EXPECT_TRUE(has(csv, ",2断面 (h = 7.000m)"));
  EXPECT_TRUE(has(csv, ",段,高さ,面積(m2)"));
  // Lift 2 (5 to 12 m) has no slab: 10·7·2 twice, 8.6·7·2 twice, √2·0.3·7·4.
  const double lift2 = 140 + 140 + r3(8.6 * 7 * 2) * 2 + r3(kS2 * 0.3 * 7 * 4);
  EXPECT_TRUE(has(csv, plat::CFormat(",2断面,7.000,%1.3f", lift2)));
}

// Shape 3: the formwork is replaced by the note; a cellular block keeps zero areas.
TEST_F(Quantities, InclinedFrontAndCellularZeroAreas) {
  EngineBlock& b = eng.block[1];
  b.type = 5;
  eng.block_label[1] = 1;
  b.lblock = LBlockPart{};
  b.lblock.name = "L型";
  b.lblock.lshape = 3;
  CaissonPart& c = caisson(3);
  c.haunch_width = 0.0;
  point(0, 0.0, 0.0, {0, 1});
  engine_settings.page_no[23] = 20;
  ASSERT_EQ(ktwaku_pdt(), 0);
  const auto csv = lines(kQuantityCsv);
  EXPECT_TRUE(has(csv, ",〔ケーソン〕"));
  EXPECT_TRUE(has(csv, ",,垂直ハンチ,√2× 0.000×12.000×4,0.000"));
  EXPECT_TRUE(has(csv, ",〔L型〕"));
  EXPECT_TRUE(has(csv, ",,前壁傾斜形状の型枠は算定していません。"));
  EXPECT_FALSE(has(csv, ",, [底面型枠]"));
}

}  // namespace
