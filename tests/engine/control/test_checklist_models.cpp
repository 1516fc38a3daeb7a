// The input check list of three small models, one per design standard and factor method:
// CHECKLIST.TXT and the page nnCHKLST.PDT, compared with the lines the list's formats give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/checklist.h"
#include "engine_control/settings.h"
#include "platform/cp932.h"
#include "engine_control/tables.h"
#include "platform/textfile.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;
using engine::eng;

namespace {

using Lines = std::vector<std::string>;

class ChecklistModel : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::anchor_catalogue = engine::AnchorCatalogue{};
    engine::engine_settings = engine::EngineSettings{};
    engine::run_stamp = {26, 3, 5, 9, 7, 2};
    engine::pdt_header_name = "sample";
    Common();
  }

  // What every model has: four tide levels, two check points, one ground section.
  void Common() {
    auto& c = eng.cond;
    c.job_name = "岸壁設計";
    c.water_gamma = 10.1;
    c.friction_digits = 2;
    c.backfill_layers = 1;
    eng.tide[0] = {"L.W.L.", 0.0, 0.5, 0, 0};
    eng.tide[1] = {"H.W.L.", 1.5, 1.8, 0, 0};
    eng.tide[2] = {"満潮位ＡＢＣＤＥ", 1.0, 1.2, 0, 0};  // 8 full-width characters: 16 bytes
    eng.tide[3] = {"任意B", -0.5, 0.2, 0, 0};
    eng.cases.case_on[0] = {1, 1, 0, 0};
    eng.cases.case_on[1] = {1, 0, 0, 0};
    for (int s = 0; s < 5; ++s) {
      eng.situation_names.name[1][s] = {"永続状態", "永続"};
      eng.situation_names.name[2][s] = {"永続状態", "永続"};
    }
    eng.situation_names.name[2][1] = {"変動状態(レベル1地震動)", "地震"};
    eng.check_point_count = 2;
    for (int i = 0; i < 2; ++i) {
      auto& p = eng.check_point[i];
      p.state = 0;
      p.pos_x = 1.0 + i;
      p.pos_y = -10.0;
      p.friction = 0.6;
      p.ep_count = 2;
      p.ep_x = {5.0, 5.0};
      p.ep_y = {2.0, -10.0};
    }
    eng.ground_count = 1;
    eng.ground[0].ground_type = 1;
  }

  Lines Read(const std::string& name) {
    return plat::ReadAllLines(name).value_or(Lines{"<missing " + name + ">"});
  }
  // Index of the line equal to text, or -1.
  static int Find(const Lines& lines, const std::string& text, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
      if (lines[i] == text) return i;
    }
    return -1;
  }
  static bool Has(const Lines& lines, const std::string& text) { return Find(lines, text) >= 0; }
  // want appears as consecutive lines somewhere in lines; on failure the run that matched
  // longest is reported line by line.
  static void ExpectRun(const Lines& lines, const Lines& want) {
    int best = -1;
    std::size_t best_len = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
      std::size_t k = 0;
      while (k < want.size() && at + k < lines.size() && lines[at + k] == want[k]) ++k;
      if (k == want.size()) return;
      if (k > best_len || best < 0) {
        best = static_cast<int>(at);
        best_len = k;
      }
    }
    ADD_FAILURE() << "lines not found from [" << want[0] << "]; longest match " << best_len
                  << " lines";
    if (best_len == 0) return;
    for (std::size_t k = 0; k < want.size() && best + k < lines.size(); ++k) {
      EXPECT_EQ(lines[best + k], want[k]) << "line " << k << " of the run";
    }
  }

  test_support::WorkingScratchFolder folder_{"qw_chkm"};
};

// Safety-factor method, fishing-port standard: a polygon A (4 vertices) and a rectangle B,
// other forces at three check points, surcharges per tide level.
TEST_F(ChecklistModel, FishingPortSafetyFactors) {
  auto& c = eng.cond;
  c.standard = 2;
  c.PartialFactorMethod = 0;
  c.friction_digits = 3;
  c.surcharge_mode = 1;
  eng.surcharge[0].sc_from = 0.0;
  eng.surcharge[0].sc_to = 999.0;
  eng.surcharge[0].sc_used = 1;
  eng.surcharge[0].sc_value.fill(10.0);
  eng.surcharge[1].sc_from = 5.0;  // equal ends: never listed
  eng.surcharge[1].sc_to = 5.0;

  eng.check_point_count = 3;
  eng.check_point[2] = eng.check_point[1];
  eng.other_force.of_count[0] = 1;
  auto& f = eng.other_force.row[0][0];
  f.of_name = "係船柱";
  f.of_v = 10.0;
  f.of_h = 5.0;
  f.of_x = 1.0;
  f.of_y = 2.0;
  f.of_factor = {1.0, 1.0, 1.0, 1.0, 1.0};
  f.of_points = {1, 0, 1};

  // Slot 0 carries letter B, slot 1 letter A: the list goes by letter.
  eng.block[0].type = 1;
  eng.block_label[0] = 1;
  auto& r = eng.block[0].polygon;
  r.name = "上部工";
  r.point_x[0] = 3.0;
  r.point_y[0] = 1.5;
  r.gamma = {22.6, 12.6, 22.6};
  eng.block[1].type = 0;
  eng.block_label[1] = 0;
  auto& g = eng.block[1].polygon;
  g.name = "本体";
  g.point_count = 4;
  g.point_x = {0.0, 4.0, 4.0, 0.0};
  g.point_y = {0.0, 0.0, -8.0, -8.0};
  for (int i = 0; i < 3; ++i) eng.check_point[i].related = {1, 1};

  engine::checklist_make();
  const Lines txt = Read(engine::kChecklistText);

  // Section 1: the standard, no partial-factor line, tide names padded to 16 bytes.
  EXPECT_TRUE(Has(txt, " ◎ 設計基準                               漁港基準"));
  for (const std::string& line : txt) {
    EXPECT_EQ(line.find("部分係数を考慮した検討"), std::string::npos);
    EXPECT_EQ(line.find("道路、河川基準での転倒照査方法"), std::string::npos);
  }
  ExpectRun(txt, {"              0:検討しない     常時   地震時  波圧時  津波時    潮位    R.W.L.",
                  "  ◇ L.W.L.                      1       1       0       0     +0.000   +0.500",
                  "  ◇ H.W.L.                      1       0       0       0     +1.500   +1.800",
                  "  ◇ 満潮位ＡＢＣＤＥ            0       0       0       0     +1.000   +1.200",
                  "  ◇ 任意B                       0       0       0       0     -0.500   +0.200"});
  // Section 2: per tide level, the arbitrary names right-aligned in 16 bytes; the row with
  // equal ends is not listed.
  ExpectRun(
      txt, {"                 0.000～999.000   L.W.L. 時   10.000   10.000   10.000   10.000",
            "                                  H.W.L. 時   10.000   10.000   10.000   10.000",
            "                         満潮位ＡＢＣＤＥ時   10.000   10.000   10.000   10.000",
            "                                    任意B時   10.000   10.000   10.000   10.000", ""});
  // Ground: a sand section under the fishing-port standard has the method, Nq and
  // shoulder lines.
  EXPECT_TRUE(Has(txt, "  ◇ 支持力検討方法                             旧基準の方法"));
  EXPECT_TRUE(Has(txt, "  ◇ 上層地盤が有限の場合のＮq項のγの取り扱い  基礎捨石のγを使用"));
  // Check points: μ with three decimals in a field of five.
  EXPECT_TRUE(Has(txt, "                   a点   (  1.000,-10.000)  0.600"));
  EXPECT_TRUE(Has(txt, " ◎ 関連ﾌﾞﾛｯｸ      a点   B A"));
  // Other forces: an active case without forces, and the switch columns ending after
  // the third check point in twelve blanks.
  EXPECT_TRUE(Has(txt, " ◎ L.W.L.  地震時       その他の外力は登録されていません"));
  ExpectRun(
      txt, {" ◎ L.W.L.  常  時  ",
            "       名    称           鉛直力    水平力     位置(X,Y)    M計算   鉛直力M   水平力M",
            "                          滑動用    転倒用   平均値 支持力用  abc",
            "  係船柱                  10.000     5.000(  1.000,  2.000)計算値     -----     -----",
            "                            1.00      1.00    1.000     1.00  101            "});
  // The block list in letter order; the polygon's second vertex row has two dash groups.
  const int a = Find(txt, "  ◎ Aブロック 《本体》");
  const int b = Find(txt, "  ◎ Bブロック 《上部工》");
  ASSERT_GE(a, 0);
  EXPECT_GT(b, a);
  ExpectRun(txt,
            {"        No      X       Y        No      X       Y        No      X       Y",
             "         1    0.000   0.000       2    4.000   0.000       3    4.000  -8.000",
             "         4    0.000  -8.000      --    -----   -----      --    -----   -----", ""});
  for (const std::string& line : txt) EXPECT_EQ(line.find("【部分係数一覧"), std::string::npos);

  // The page: keep-together counts by block type, the first block with the heading.
  const Lines pdt = Read("00CHKLST.PDT");
  ExpectRun(pdt, {"$R  11", "$0  2行.PFM", "01  【壁体構成】", "$0  2行.PFM",
                  "01     Aブロック 《本体》", "$0  VXM_IB00.PFM"});
  ExpectRun(pdt,
            {"$0  VXM_IB01.PFM", "00   1", "01     0.000", "02     0.000", "03   2", "04     4.000",
             "05     0.000", "06   3", "07     4.000", "08    -8.000", "$0  VXM_IB01.PFM", "00   4",
             "01     0.000", "02    -8.000", "03  -", "04  -----", "05  -----"});
  ExpectRun(pdt, {"$R   8", "$0  2行.PFM", "01     Bブロック 《上部工》", "$0  VXM_IB02.PFM",
                  "01     3.000", "02     1.500"});
  EXPECT_FALSE(Has(pdt, "$E"));
}

// 「液状化土圧、動水圧」 on: the list names it with the unit weight of the dynamic water and
// the liquefied layers (per check point between its action points, or the single backfill
// layer, or none); off, the earth-pressure lines go on as before with no such line.
TEST_F(ChecklistModel, LiquefactionListsTheUnitWeightAndTheLayers) {
  auto& c = eng.cond;
  c.standard = 1;
  c.liquefaction_gamma = 20.0;
  const Lines earth = {" ◎ 土圧計算                           計算する"};
  const Lines on = {" ◎ 液状化土圧、動水圧                 考慮する",
                    "  ◇ 動水圧用γ (kN/m3)                  20.000"};
  struct Row {
    const char* what;
    int sw, layers, single_flag, layer_flag;
    Lines lines;
  };
  const Row rows[] = {
      {"first layer of b", 1, 2, 0, 1,
       {"  ◇ 液状化層                          b点 第1層 ( +2.000m～-10.000m)", ""}},
      {"the single layer", 1, 1, 1, 0, {"  ◇ 液状化層                          背面土(単層)", ""}},
      {"none flagged", 1, 2, 0, 0, {"  ◇ 液状化層                          なし", ""}},
      {"off", 0, 2, 1, 1, {""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    c.liquefaction_sw = row.sw;
    c.backfill_layers = row.layers;
    c.backfill_liquefied = row.single_flag;
    eng.check_point[1].soil_liquefied[0] = row.layer_flag;
    engine::checklist_make();
    const Lines txt = Read(engine::kChecklistText);
    Lines want = earth;
    if (row.sw == 1) want.insert(want.end(), on.begin(), on.end());
    want.insert(want.end(), row.lines.begin(), row.lines.end());
    ExpectRun(txt, want);
    // the layers stand in the value column, where 「計算する」 does
    if (row.sw == 1) {
      const std::string label = "液状化層";
      const std::string& l = want[3];
      EXPECT_EQ(plat::Cp932Length(l.substr(0, l.find_first_not_of(' ', l.find(label) + label.size()))),
                plat::Cp932Length(earth[0].substr(0, earth[0].find("計算する"))));
    }
    if (row.sw == 0) {
      for (const std::string& line : txt) EXPECT_EQ(line.find("液状化"), std::string::npos) << line;
    }
  }
}

// H19 partial factors, port standard: a caisson of 3 x 5 cells without fill and a
// cellular block with two fill layers.
TEST_F(ChecklistModel, PortH19) {
  auto& c = eng.cond;
  c.standard = 1;
  c.PartialFactorMethod = 1;
  for (int col = 0; col < engine::kPsfColumns; ++col) {
    for (int row = 0; row < engine::kPsfRows; ++row) eng.psf.f[row][col] = 1.0;
  }
  eng.psf.f[0][1] = 0.95;
  eng.h19.gamma_r_sandy = {1.0, 1.1, 1.2, 1.3};

  eng.block[0].type = 2;
  auto& k = eng.block[0].caisson;
  k.name = "ケーソン";
  k.footing_kind = 6;
  k.cells_across = 3;
  k.cells_along = 5;
  k.cell_across = {3.0, 3.0, 3.0};
  k.cell_along = {4.0, 4.0, 4.0, 4.0, 4.0};
  k.width = 10.0;
  eng.block[1].type = 3;
  eng.block_label[1] = 1;
  auto& s = eng.block[1].caisson;
  s.name = "セルラー";
  s.cells_across = 2;
  s.cells_along = 2;
  s.fill_count = 2;
  s.fill_mode = 0;
  s.fill_name = {"中詰砂", "蓋コン"};
  s.fill_thickness[0][0] = 3.0;
  s.fill_thickness[1][0] = 0.5;
  s.fill_pullout = {1, 2};
  eng.block[2].type = 2;
  eng.block_label[2] = 2;
  auto& p = eng.block[2].caisson;
  p.name = "隔室毎";
  p.cells_across = 2;
  p.cells_along = 1;
  p.fill_count = 1;
  p.fill_mode = 1;
  p.fill_name = {"中詰砂"};
  p.fill_thickness[0] = {3.0, 2.0};

  engine::checklist_make();
  const Lines txt = Read(engine::kChecklistText);
  EXPECT_TRUE(Has(txt, " ◎ 部分係数を考慮した検討                 検討する(材料係数:H19)  "));
  EXPECT_TRUE(Has(txt, "     フーチング種類  水平形状、片側(陸側)"));
  // Cell sizes: 3 across and 5 along leave 29 blanks in the cross column of rows 3 and 4.
  ExpectRun(txt, {"     室寸法(横断方向)   3.000      室寸法(縦断方向)   4.000",
                  "                        3.000                         4.000",
                  "                        3.000                         4.000",
                  "                                                      4.000",
                  "                                                      4.000", ""});
  // Cellular fill, one thickness per layer: the header and rows end with the pull-out switch.
  ExpectRun(
      txt,
      {"     中詰め材", "      名称              層厚    飽和   湿潤   水中     部分係数  抜出SW",
       "      中詰砂             3.000   0.000  0.000  0.000   γRC  1",
       "      蓋コン             0.500   0.000  0.000  0.000   γRC  2",
       "     ※ 抜出SW  0:控除しない  1:控除する、載荷重としない  2:控除する、載荷重とする"});
  // H19 list: the earthquake situation dashes the mean-value column of pattern-A rows.
  ExpectRun(txt, {"【部分係数一覧(H19港湾基準)】", "  ◎ 永続状態", "   ◇ 滑動,転倒用",
                  "                           γ滑動  γ転倒   μ/Xk",
                  "     摩擦係数      γf       0.95     －      －  ",
                  "     土圧          γPH      1.00    1.00    1.000 "});
  const int quake = Find(txt, "  ◎ 永続状態", Find(txt, "  ◎ 永続状態") + 1);
  ASSERT_GT(quake, 0);
  EXPECT_EQ(txt[quake + 3], "     摩擦係数      γf       1.00     －      －  ");
  EXPECT_EQ(txt[quake + 4], "     土圧          γPH      1.00    1.00     －   ");
  EXPECT_TRUE(Has(txt, "     照査用震度    γKh      1.00    1.00     －   "));
  EXPECT_TRUE(Has(txt, "   ◇ 砂質土 γR         1.00      1.10      1.20      1.30"));
  // One thickness per cell across: a column per cell.
  ExpectRun(txt, {"      名称              層厚A  層厚B    飽和   湿潤   水中     部分係数  ",
                  std::string("      ") + "中詰砂          " + "  " + " 3.000 " + " 2.000 " +
                      "   0.000" + "  0.000" + "  0.000" + "   γRC "});

  const Lines pdt = Read("00CHKLST.PDT");
  // Caisson: 5 + 11 + 2 fill lines + 2 for the first block; five cell rows.
  ExpectRun(pdt, {"$R  20", "$0  2行.PFM", "01  【壁体構成】"});
  EXPECT_TRUE(Has(pdt, "02  水平形状、片側(陸側)"));
  ExpectRun(pdt,
            {"$0  VXM_IB06.PFM", "00  室寸法   3.000", "01  室寸法   4.000", "$0  VXM_IB06.PFM",
             "00           3.000", "01           4.000", "$0  VXM_IB06.PFM", "00           3.000",
             "01           4.000", "$0  VXM_IB06.PFM", "00          ------", "01           4.000",
             "$0  VXM_IB06.PFM", "00          ------", "01           4.000", "$R  18"});
  ExpectRun(pdt, {"$0  VXM_IB20.PFM", "$0  VXM_IB21.PFM", "10   3.000", "01  中詰砂          "});
  // Per-cell caisson table for two cells: head 2c + 7, rows 2c + 8, thickness fields 10 and
  // 11; its count 2 cells + 11 + (2 + 1 layer).
  ExpectRun(pdt, {"$R  16", "$0  2行.PFM", "01     Cブロック 《隔室毎》"});
  ExpectRun(pdt,
            {"$0  VXM_IB11.PFM", "$0  VXM_IB12.PFM", "01  中詰砂          ", "02   0.000",
             "03   0.000", "04   0.000", "05  γ$SRC$Z", "06  0  ", "10   3.000", "11   2.000"});
  // H19 tables: a new page, the keep-together counts of the four situations.
  ExpectRun(pdt, {"$1  2行.PFM", "00  【部分係数一覧】", "$R  22", "$0  1行.PFM", "00    永続状態",
                  "$0  VXM_CHK31.PFM", "00   滑動,転倒", "01   γ滑動", "02   γ転倒", "03   μ/Xk",
                  "$0  VXM_CHK32.PFM /F", "00   摩擦係数      γ$Sf$Z", "01  0.95", "02  －  ",
                  "03  －  "});
  EXPECT_TRUE(Has(pdt, "$R  24"));
  EXPECT_TRUE(Has(pdt, "$R  25"));
  ExpectRun(pdt,
            {"$0  6行.PFM", "00  【部分係数一覧(浅い基礎の支持力)】",
             "01                                              永続      地震      波浪      津波",
             "02    ◇ 砂質土 γR                             1.00      1.10      1.20      1.30"});
}

// H30 partial factors: the parentheses rules differ between the text (a factor of 0 is
// not in use) and the page (a factor of 1.0); tie-rod anchors with their Ta factors.
TEST_F(ChecklistModel, PortH30WithAnchors) {
  auto& c = eng.cond;
  c.standard = 1;
  c.PartialFactorMethod = 2;
  c.eccentric_overturn = 1;
  eng.h30.sliding[0] = {1.0, 1.0, 1.10};
  eng.h30.sliding[1] = {0.0, 0.0, 1.10};
  eng.h30.sliding[2] = {1.0, 1.1, 1.0};
  eng.ground[0].ground_type = 3;
  auto& a = eng.anchor;
  a.anchor_sw = 1;
  a.anchor_kind = 0;
  a.anchor_ta_gr = {1.0, 1.0};
  a.anchor_ta_gs = {1.0, 1.0};
  a.anchor_ta_m = {1.67, 1.2};
  engine::anchor_catalogue.anchor_count = 2;
  engine::anchor_catalogue.entry = {{"M30", 500.0, {299.4, 416.7}, 0, 0, 0, 350.0},
                                    {"M36", 700.0, {419.2, 583.3}, 0, 0, 0, 490.0}};

  eng.block[0].type = 5;
  auto& l = eng.block[0].lblock;
  l.name = "L型";
  l.lshape = 1;
  l.counterforts = 2;
  l.backfill_count = 2;
  l.backfill_name = {"裏込石", "砂"};
  eng.block[1].type = 4;
  eng.block_label[1] = 1;
  eng.block[1].wave.name = "直立消波";
  eng.block[1].wave.wab_piece_weight = 120.5;

  engine::checklist_make();
  const Lines txt = Read(engine::kChecklistText);
  EXPECT_TRUE(Has(txt, " ◎ 部分係数を考慮した検討                 検討する(荷重抵抗係数:H30)  "));
  EXPECT_TRUE(Has(txt, "  ◇ 偏心量eによる転倒照査                 検討する"));
  EXPECT_TRUE(Has(txt, "                                            γR    γS      m  "));
  EXPECT_TRUE(Has(txt, "  ◇ 許容荷重Ta  部分係数   (常  時)        1.00   1.00   1.67 "));
  // Text: 1.00 1.00 plain and m in parentheses; 0 and 0 in parentheses and m plain.
  ExpectRun(txt, {"   永続状態                        滑動     1.00     1.00     (1.10)",
                  "                                   転倒    (0.00)   (0.00)     0.00 ",
                  "   変動状態(レベル1地震動)         滑動    (0.00)   (0.00)     1.10 "});
  EXPECT_TRUE(Has(txt, "   永続状態                        滑動     1.00     1.10     (1.00)"));
  // No cellular block: no pull-out part; a ground section: the shallow-foundation part.
  for (const std::string& line : txt) EXPECT_EQ(line.find("中詰め抜出しの照査"), std::string::npos);
  EXPECT_TRUE(Has(txt, "  ◎ 浅い基礎の支持力照査"));
  // Anchor table under H30 with tie rods: no rule after the head, the Ta factors below.
  ExpectRun(
      txt,
      {"【タイブルアンカー】", "                    引張       降伏点       許容荷重 Tas(kN)   ",
       "  呼  称            荷重        荷重       常  時      地震時  ",
       "                   Tus(kN)     Tys(kN)    ",
       "  M30               500.0       350.0       299.4       416.7 ",
       "  M36               700.0       490.0       419.2       583.3 ",
       "     ※ 許容荷重  Tas = γR/(m・γS)・Tys", "        常  時    γR = 1.00 , γS = 1.00 , m=1.67",
       "        地震時    γR = 1.00 , γS = 1.00 , m=1.20"});

  const Lines pdt = Read("00CHKLST.PDT");
  // L-shaped block, shape 1 with two backfill layers: 2 + 12 + 2.
  ExpectRun(pdt, {"$R  16", "$0  2行.PFM", "01  【壁体構成】", "$0  2行.PFM",
                  "01     Aブロック 《L型》", "$0  VXM_IB07.PFM", "02  フーチング水平"});
  EXPECT_TRUE(Has(pdt, "13  2"));
  ExpectRun(pdt, {"$R   9", "$0  2行.PFM", "01     Bブロック 《直立消波》", "$0  VXM_IB03.PFM",
                  "02    120.500"});
  // Page: a factor of 1.0 in parentheses, m plain when both are 1.0, else m in parentheses.
  ExpectRun(pdt, {"$1  3行.PFM",
                  "02  【部分係数一覧】",
                  "$0  VQZ_PSF00.PFM",
                  "02  抵抗項",
                  "03  荷重項",
                  "04  調整係数",
                  "12  γ$SR$Z",
                  "13  γ$SS$Z",
                  "14  m",
                  "$2  VQZ_PSF01.PFM",
                  "01   永続状態",
                  "02  滑動",
                  "03  (1.00)",
                  "04  (1.00)",
                  "05  1.10",
                  "$2  VQZ_PSF01.PFM /F",
                  "02  転倒",
                  "03  0.00",
                  "04  0.00",
                  "05  (0.00)",
                  "$2  VQZ_PSF01.PFM",
                  "01   変動状態(レベル1地震動)",
                  "02  滑動",
                  "03  0.00",
                  "04  0.00",
                  "05  (1.10)"});
  EXPECT_TRUE(Has(pdt, "01     支持力(ビショップ)の照査"));
  EXPECT_TRUE(Has(pdt, "$0  VQZ_PSF04.PFM"));  // mode 0 lists both soils
  // Anchor table: catalogue count + 9 under H30 with tie rods.
  ExpectRun(pdt, {"$R  11", "$0  2行.PFM", "$0  1行.PFM", "00  【タイブルアンカー】",
                  "$0  VQZ_TBL11.PFM", "$0  VQZ_TBL12.PFM", "01  M30", "02     500.0",
                  "03     350.0", "04     299.4", "05     416.7"});
  ExpectRun(pdt, {"$0  3行.PFM", "00     ※ 許容荷重  Ta = γ$SR$Z/(m・γ$SS$Z)・Tys",
                  "01        常  時    γ$SR$Z=1.00 , γ$SS$Z=1.00 , m=1.67",
                  "02        地震時    γ$SR$Z=1.00 , γ$SS$Z=1.00 , m=1.20"});
}

// Road-and-river standard with every optional section: backwash wave for one tide level,
// a fill shape, entered earth-pressure forces, the tsunami push wave; two ground sections,
// dimension lists of unequal length, two blocks of one letter sharing a catalogue shape,
// and an EHD anchor catalogue that is empty.
TEST_F(ChecklistModel, RoadStandardOptionalSections) {
  auto& c = eng.cond;
  c.standard = 3;
  c.PartialFactorMethod = 0;
  c.embankment_mode = 1;
  c.ep_input_mode = 2;
  eng.cases.case_on[0] = {1, 0, 1, 0};  // only L.W.L. is examined in the backwash situation
  eng.wave.tide[0].wave_h = 2.5;
  eng.wave.tide[0].wave_t = 8.0;
  eng.tsunami.tsunami_sw = 1;
  eng.tsunami.tide[0] = {1, 1.2, "第1波", 0, 0.8};
  eng.tsunami.tide[1] = {0, 0.0, "第2波", 3};
  eng.tsunami.tide[2] = {1, 2.0, "越流", 3, 0, 3.0, 1.1, 0, 4.5, 0.5};
  eng.ground_count = 2;
  eng.ground[1].ground_type = 3;
  eng.dimension_lists[0].count = 2;
  eng.dimension_lists[1].count = 4;
  eng.dimension_lists[1].x = {1, 2, 3, 4};
  eng.embankment.emb_count = 1;
  eng.anchor.anchor_sw = 1;
  eng.anchor.anchor_kind = 1;
  eng.anchor.anchor_tas_f = {2.5, 1.5};

  for (int slot : {0, 2}) {
    eng.block[slot].type = 8;
    eng.block_label[slot] = 0;
    auto& w = eng.block[slot].shape;
    w.name = slot == 0 ? "消波1" : "消波2";
    w.place_x = w.centroid_x = 3.0;  // the centroid on the placement point
    w.shape_index = 0;
  }
  eng.block[1].type = 1;
  eng.block_label[1] = 1;
  eng.block[1].polygon.name = "上部工";
  eng.sho_catalogue.count = 2;
  eng.sho_catalogue.entry[0].name = "形状X";
  eng.sho_catalogue.entry[1].name = "形状Y";

  engine::checklist_make();
  const Lines tmp = Read(engine::kChecklistTmp);
  const Lines txt = Read(engine::kChecklistText);

  EXPECT_TRUE(Has(txt, " ◎ 設計基準                               道路、河川基準"));
  EXPECT_TRUE(Has(txt, " ◎ 道路、河川基準での転倒照査方法         偏心量 e による照査"));
  EXPECT_TRUE(Has(txt, "  ◇ 載荷重                                なし"));
  // The second ground section opens a continuation section of its own.
  ExpectRun(tmp, {"@-1", "", " ◎ 粘性土地盤"});
  // Optional chapters open with "@-2"; every case of the earth-pressure input with "@-1".
  ExpectRun(tmp, {"@-2", "", "", "【波浪引波時条件】", ""});
  ExpectRun(tmp, {"@-2", "", "", "【盛土形状】", ""});
  ExpectRun(tmp, {"@-2", "", "", "【土圧】", "", "@-1", "   ◎ L.W.L. 常  時",
                  "                                           土圧水平力  土圧鉛直力  ",
                  "        検討点    土圧水平力  土圧鉛直力   モーメント  モーメント  ",
                  "           a          0.000       0.000        0.000       0.000   "});
  ExpectRun(tmp, {"@-2", "", "", "【津波押し波時】", ""});

  // Backwash: the tide levels not examined show the dash in every row.
  const std::string dash = "    ─────";
  EXPECT_TRUE(Has(txt, "      設計波高 HD                  2.500" + dash + dash + dash));
  EXPECT_TRUE(Has(txt, "      周期   T                     8.000" + dash + dash + dash));
  EXPECT_TRUE(Has(txt, "      波長   L            " + dash + dash + dash + dash));
  EXPECT_TRUE(Has(txt, "      揚圧力SW                  考慮する" + dash + dash + dash));
  // Tsunami: a level that is not examined shows its dash from the formula on.
  const std::string dash6 = "    ──────";
  EXPECT_TRUE(Has(txt, "      津波式                        谷本式" + dash6 + "        水工研式"));
  EXPECT_TRUE(Has(txt,
                  "      振幅ai(m)           "
                  "           0.800" +
                      dash6 + dash6));
  EXPECT_TRUE(Has(txt, "      越流流速U(m/s)      " + dash6 + dash6 + "           4.500"));

  // Dimension points: rows past the shorter upper list begin with 23 blanks.
  ExpectRun(txt, {"       ◎ 上部用構成点                 ◎ 下部用構成点",
                  "           Ｘ       Ｙ                     Ｘ       Ｙ",
                  "         0.000    0.000                  1.000    0.000",
                  "         0.000    0.000                  2.000    0.000",
                  "                                         3.000    0.000",
                  "                                         4.000    0.000", "",
                  "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点",
                  "           未登録                          未登録", ""});

  // Two slots of letter A, both listed in slot order; their shape once; centroid 0.000.
  const int a1 = Find(txt, "  ◎ Aブロック 《消波1》");
  const int a2 = Find(txt, "  ◎ Aブロック 《消波2》");
  const int b = Find(txt, "  ◎ Bブロック 《上部工》");
  ASSERT_GE(a1, 0);
  EXPECT_GT(a2, a1);
  EXPECT_GT(b, a2);
  EXPECT_EQ(txt[a1 + 7], "     ブロック重心         x         0.000");
  EXPECT_EQ(std::count(txt.begin(), txt.end(), "【直立消波ブロック諸元】"), 1);
  EXPECT_EQ(std::count(txt.begin(), txt.end(), "     名称[形状X]"), 1);
  EXPECT_EQ(std::count(txt.begin(), txt.end(), "     名称[形状Y]"), 0);

  // An empty catalogue leaves the anchor table with its three heading lines.
  ASSERT_GE(txt.size(), 4u);
  EXPECT_EQ(txt[txt.size() - 4], "【ＥＨＤアンカー】");
  EXPECT_EQ(txt.back(), "                   Tus(kN)     Tys(kN)    1/2.5Tus    1/1.5Tus ");

  const Lines pdt = Read("00CHKLST.PDT");
  ExpectRun(pdt, {"$R  6", "$0  2行.PFM", "$0  1行.PFM", "00  【ＥＨＤアンカー】",
                  "$0  VQZ_TBL11.PFM", "03  1/2.5Tus", "04  1/1.5Tus"});
  ExpectRun(pdt, {"$R  10", "$0  2行.PFM", "01  【壁体構成】", "$0  2行.PFM",
                  "01     Aブロック 《消波1》", "$0  VXM_IB04.PFM"});
  ExpectRun(pdt, {"$R   8", "$0  2行.PFM", "01     Aブロック 《消波2》", "$0  VXM_IB04.PFM"});
  ExpectRun(pdt,
            {"$1  2行.PFM", "00  【直立消波ブロック諸元】", "$0  2行.PFM", "00     名称[形状X]"});
  for (const std::string& line : pdt) EXPECT_EQ(line.find("部分係数"), std::string::npos) << line;
}

// The N-value table of a sand group with the Meyerhof formula: the top level on a line of its
// own, then one row per further level; a table without rows still shows its top level.
TEST_F(ChecklistModel, GroundNValueTable) {
  eng.ground_count = 2;
  auto& g = eng.ground[0];
  g.ground_type = 1;
  g.phi_formula = 7;
  g.phi = 30.0;
  g.n_count = 3;
  g.n_level = {3.0, 1.0, -1.5};
  g.n_n = {0.0, 10.0, 12.5};
  g.n_gamma_row = {0.0, 18.0, 17.5};
  g.n_thickness = {0.0, 2.0, 2.5};
  g.n_pvo = {0.0, 36.0, 58.5};
  g.n_phi = {0.0, 35.0, 36.2};
  g.n_mean = 11.3;
  g.phi_mean = 35.6;
  auto& e = eng.ground[1];
  e.ground_type = 4;
  e.phi_formula = 7;
  e.n_count = 0;
  e.n_level[0] = -1.0;

  engine::checklist_make();
  const Lines txt = Read(engine::kChecklistText);

  const std::string head = "                     標高     N値     単重     層厚       pvo'   φ   ";
  ExpectRun(txt, {"  ◇ φを求める式                               マイヤホフの式",
                  "                                                φ = 25+3.2*sqrt(100N/(70+pvo'))",
                  "                                                φ   30.000", "   □ N値→φ",
                  head, "                     +3.00",
                  "                     +1.00    10.0    18.00     2.00     36.00   35.0",
                  "                     -1.50    12.5    17.50     2.50     58.50   36.2",
                  "                     平均N値  11.3                       平均φ  35.6", ""});
  ExpectRun(txt, {"   □ N値→φ", head, "                     -1.00",
                  "                     平均N値   0.0                       平均φ   0.0", ""});
}

// The anchor table under the safety factors: Tus and Tys carry the decimal of the
// allowables Tas = Tus / F formed from them, in the columns of "%8.0f", so that each row
// reproduces its allowables (868.6 / 2.5 = 347.4, where a printed 869 gave 347.6).
TEST_F(ChecklistModel, AnchorRowsReproduceTheirAllowables) {
  eng.cond.PartialFactorMethod = 0;
  auto& a = eng.anchor;
  a.anchor_sw = 1;
  a.anchor_kind = 0;
  a.anchor_tas_f = {2.5, 1.5};
  struct Row {
    const char* name;
    double tus, tys;
  };
  const Row rows[] = {{"D32", 868.6, 651.45}, {"D19", 192.04, 152.8}, {"D55", 2501.0, 1999.94}};
  engine::anchor_catalogue.anchor_count = 3;
  engine::anchor_catalogue.entry.clear();
  for (const Row& r : rows)
    engine::anchor_catalogue.entry.push_back(
        {r.name, r.tus, {r.tus / a.anchor_tas_f[0], r.tus / a.anchor_tas_f[1]}, 0, 0, 0, r.tys});

  engine::checklist_make();
  const Lines txt = Read(engine::kChecklistText);
  const Lines pdt = Read("00CHKLST.PDT");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const double persistent = r.tus / 2.5, quake = r.tus / 1.5;
    char want[128];
    std::snprintf(want, sizeof want, "  %-12s   %8.1f    %8.1f    %8.1f    %8.1f ", r.name, r.tus,
                  r.tys, persistent, quake);
    EXPECT_TRUE(Has(txt, want)) << want;
    char tus[16], tys[16], tas0[16], tas1[16];
    std::snprintf(tus, sizeof tus, "02  %8.1f", r.tus);
    std::snprintf(tys, sizeof tys, "03  %8.1f", r.tys);
    std::snprintf(tas0, sizeof tas0, "04  %8.1f", persistent);
    std::snprintf(tas1, sizeof tas1, "05  %8.1f", quake);
    ExpectRun(pdt, {"$0  VQZ_TBL12.PFM", std::string("01  ") + r.name, tus, tys, tas0, tas1});
    // The printed Tus gives the printed allowables: 1/2.5·Tus and 1/1.5·Tus to 0.1.
    const double printed = std::strtod(tus + 4, nullptr);
    EXPECT_NEAR(printed / 2.5, std::strtod(tas0 + 4, nullptr), 0.05 + 1e-9);
    EXPECT_NEAR(printed / 1.5, std::strtod(tas1 + 4, nullptr), 0.05 + 1e-9);
  }
}

}  // namespace
