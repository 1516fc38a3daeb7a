// The results summaries: the table drawing of a case (positions, groups, the rows of both
// variants, the infill rows, the bearing block, the head of a tall table), the template
// page (column sets, fields, the extra surcharge row) and the names of the safety-factor
// companion.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../body/body_fixtures.h"
#include "engine_checks/bearing.h"
#include "engine_checks/infill.h"
#include "engine_checks/stability.h"
#include "engine_reports/summary_reports.h"
#include "platform/cp932.h"
#include "test_support/files.h"

namespace {

using namespace body_test;
using plat::CFormat;
namespace fs = std::filesystem;

// The column starts of the drawing: X[c] = X[c-1] + width(c-1) * 75 / 2 + 20.
constexpr int X[13] = {0, 320, 640, 960, 1355, 1750, 2145, 2465, 2785, 3105, 3425, 3745, 3990};

class Summaries : public BodyTest {
 protected:
  void SetUp() override {
    BodyTest::SetUp();
    stability_cases = {};
    bearing_cases = {};
    for (auto& c : infill_cases) c = InfillCase{};
    auto& n = eng.situation_names.name;
    for (int m = 0; m < 3; ++m)
      for (int s = 0; s < 4; ++s) n[m][s].sit_heading = CFormat("状態%d", s);
    eng.tide[0] = {"L.W.L.", 0.0, 0.5};
    eng.tide[1] = {"H.W.L.", 1.5, 1.0};
    eng.cond.friction_digits = 2;
    eng.cond.backfill_layers = 1;
    eng.cond.kh = {0.15, 0.0, 0.15, 0.15};
    eng.safety.sf[0] = {1.2, 1.0, 1.0, 1.0};
    eng.safety.sf[1] = {1.2, 1.1, 1.0, 1.0};
    point(0, 0.0, -10.0, {});
  }
  static void on(int c) { eng.cases.case_on[c / 4][c % 4] = 1; }

  // The drawing of the collection as (x, y) -> text of its K records, and its head line.
  struct Drawing {
    std::string head;
    std::map<std::pair<int, int>, std::vector<std::string>> texts;
    std::vector<std::string> records;
    std::string at(int x, int y) const {
      auto it = texts.find({x, y});
      return it == texts.end() || it->second.empty() ? "(none)" : it->second.front();
    }
  };
  static Drawing drawing(const std::string& file, const std::string& name) {
    const std::vector<std::string> all = test_support::ReadLines(file);
    Drawing d;
    auto it = std::find(all.begin(), all.end(), name);
    if (it == all.end()) return d;
    d.head = *(it + 1);
    for (it += 2; it != all.end() && *it != "$E"; ++it) {
      d.records.push_back(*it);
      int x, y, w, h, a, p;
      if (std::sscanf(it->c_str(), "K %d %d %d %d %d %d", &x, &y, &w, &h, &a, &p) == 6) {
        ++it;
        d.texts[{x, y}].push_back(*it);
        d.records.push_back(*it);
      }
    }
    return d;
  }
  static bool has_line(const Drawing& d, int x1, int y1, int x2, int y2) {
    return std::find(d.records.begin(), d.records.end(),
                     CFormat("L %4d %4d %4d %4d 0 1", x1, y1, x2, y2)) != d.records.end();
  }
};

TEST_F(Summaries, OneCaseTableAtItsPositions) {
  on(0);
  PointForceSums& f = stability_cases[0].sums[0];
  f.ph = {41.025, 0, 0, 0, 0};
  f.m_ph = {70.679, 0, 0, 0, 0};
  f.normal[0][0] = 890.995, f.tangent[0][0] = 49.863;
  f.moment_v[0][0] = 4509.95, f.moment_h[0][0] = 78.465;
  stability_cases[0].checks[0].mu_d[0] = 0.6;
  stability_cases[0].checks[0].f_slide[0][0] = 10.721;
  stability_cases[0].checks[0].f_over[0][0] = 57.477;
  stability_cases[0].variants[0] = 1;
  ASSERT_EQ(keka_pdt(0), 0);
  EXPECT_EQ(test_support::ReadLines("25KEKA.PDT")[2], "$N0 結果一覧表(安全率法)");
  EXPECT_EQ(test_support::ReadLines("25KEKA.PDT")[3], "$1                  KEKKA000.PZK");
  const Drawing d = drawing("25KEKA.PZA", "KEKKA000.PZK");
  EXPECT_EQ(d.head, "46  65");
  const int v = 8 * 95;  // equal coefficients: the table starts at 760
  EXPECT_EQ(d.at(10, 565), " 設計震度    0.150");
  EXPECT_EQ(d.at(X[0] + 10, v + 95 - 5), "水平土圧");
  EXPECT_EQ(d.at(X[3] + 10, v + 95 - 5), " 壁体重量 ");
  EXPECT_EQ(d.at(X[11] + 10, v + 4 * 95 - 5), " 滑動 ");
  EXPECT_EQ(d.at(X[11] + 10, v + 5 * 95 - 5), " 1.200");
  EXPECT_EQ(d.at(X[12] + 10, v + 5 * 95 - 5), " 1.200");
  EXPECT_EQ(d.at(X[12] - 187, v + 185), "  安全率  ");
  EXPECT_TRUE(has_line(d, X[12], v + 285, X[12], v + 475));
  const int y = v + 475 + 190;  // the check point's line
  EXPECT_TRUE(has_line(d, 0, y, 4235, y));
  EXPECT_EQ(d.at(10, y - 5), " -10.000 m 面  ");
  EXPECT_EQ(d.at(X[0] + 10, y + 95 - 5), "  41.025");
  EXPECT_EQ(d.at(X[0] + 10, y + 190 - 5), "  70.679");
  EXPECT_EQ(d.at(X[7] + 10, y + 95 - 5), "   0.000");
  EXPECT_EQ(d.at(10, y + 285 - 5), "  ΣV=890.995  ΣH=49.863  ΣMV=4509.950  ΣMH=78.465  μ=0.60");
  EXPECT_EQ(d.at(X[11] + 10, y + 285 - 5), "10.721");
  EXPECT_EQ(d.at(X[12] + 10, y + 285 - 5), "57.477");

  // one coefficient apart: three lines and the table 95 lower
  eng.cond.kh[3] = 0.1;
  ASSERT_EQ(keka_pdt(0), 0);
  const Drawing e = drawing("25KEKA.PZA", "KEKKA000.PZK");
  EXPECT_EQ(e.at(10, 660), "          動水圧用 0.100");
  EXPECT_EQ(e.at(X[0] + 10, 9 * 95 + 95 - 5), "水平土圧");
}

// A row whose factors take the anchor in shows its share in the sums, each term with the
// sign it takes in the factor (lblock1, L.W.L. 常時: TV 25.000, TH 43.301, M(TV) 300.000,
// M(TH) 584.564), so that its printed terms give the ratios beside it; the text keeps to
// its cell, smaller where it would run into them. H19's groups carry no anchor.
TEST_F(Summaries, RowsShowTheAnchorsShareInTheirSums) {
  on(0);
  PointForceSums& f = stability_cases[0].sums[0];
  f.normal[0][0] = 530.122, f.tangent[0][0] = 552.517;
  f.moment_v[0][0] = 11213.52, f.moment_h[0][0] = 2984.681;
  f.anchor_on[0] = 1;
  f.tv[0] = 25.0, f.th[0] = 43.301, f.m_tv[0] = 300.0, f.m_th[0] = 584.564;
  stability_cases[0].checks[0].mu_d[0] = 0.65;
  stability_cases[0].variants[0] = 1;
  const int y = 8 * 95 + 475 + 190 + 285 - 5;
  struct Case {
    int method, h_mode, m_mode;
    double th;
    const char* sums;
  } cases[] = {
      {0, 0, 1, 43.301,
       "  ΣV=530.122+25.000  ΣH=552.517-43.301  ΣMV=11213.520+300.000+584.564  ΣMH=2984.681  "
       "μ=0.65"},
      {0, 0, 0, -5.0,
       "  ΣV=530.122+25.000  ΣH=552.517+5.000  ΣMV=11213.520+300.000  ΣMH=2984.681-584.564  "
       "μ=0.65"},
      {0, 1, 1, 43.301,
       "  ΣV=530.122+25.000  ΣH=552.517  ΣMV=11213.520+300.000+584.564  ΣMH=2984.681  μ=0.65  "
       "TH=43.301"},
      {2, 2, 0, 43.301,
       "  ΣV=530.122+25.000+43.301  ΣH=552.517  ΣMV=11213.520+300.000  ΣMH=2984.681-584.564  "
       "f=0.65"},
  };
  for (const Case& c : cases) {
    eng.anchor.anchor_h_mode = c.h_mode, eng.anchor.anchor_m_mode = c.m_mode;
    f.th[0] = c.th;
    stability_cases[0].h30[0].mu = 0.65;
    ASSERT_EQ(keka_pdt(c.method), 0);
    const Drawing d = drawing("25KEKA.PZA", CFormat("KEKKA00%d.PZK", c.method));
    EXPECT_EQ(d.at(10, y), c.sums) << c.h_mode << c.m_mode;
    // Its size keeps it left of the ratio cells (X[11]).
    const auto k = std::find_if(d.records.begin(), d.records.end(), [&](const std::string& r) {
      return r.rfind(CFormat("K   10 %4d", y), 0) == 0;
    });
    ASSERT_NE(k, d.records.end());
    int size = 0;
    std::sscanf(k->c_str() + 12, "%d", &size);
    EXPECT_LE(10 + plat::Cp932Length(c.sums) * size / 2, X[11]) << c.sums;
  }
  // No anchor in the factors: the plain sums.
  f.anchor_on[0] = 0;
  ASSERT_EQ(keka_pdt(0), 0);
  EXPECT_EQ(drawing("25KEKA.PZA", "KEKKA000.PZK").at(10, y),
            "  ΣV=530.122  ΣH=552.517  ΣMV=11213.520  ΣMH=2984.681  μ=0.65");
}

TEST_F(Summaries, MethodGroupsH30TextAndTheRoadColumn) {
  on(1);  // level-1 earthquake
  PointForceSums& f = stability_cases[1].sums[0];
  f.wh = {1, 2, 3, 4, 5};
  f.m_wh = {10, 20, 30, 40, 50};
  f.normal[1][0] = 100.0, f.moment_v[2][0] = 300.0;
  PointCheckResults& r = stability_cases[1].checks[0];
  r.act_slide[1][0] = 20.0, r.act_over[2][0] = 40.0, r.mu_d[1] = 0.55;
  r.f_slide[1][0] = 1.234, r.f_over[2][0] = 2.345;
  ASSERT_EQ(keka_pdt(1), 0);
  Drawing d = drawing("25KEKA.PZA", "KEKKA011.PZK");
  const int y = 8 * 95 + 475 + 190;
  EXPECT_EQ(d.at(X[5] + 10, y + 95 - 5), "     2.000");   // sliding group
  EXPECT_EQ(d.at(X[5] + 10, y + 190 - 5), "    30.000");  // overturning group
  EXPECT_EQ(d.at(10, y + 285 - 5), "  ΣV=100.000  γaΣH=20.000  ΣMV=300.000  γaΣMH=40.000  fd=0.55");
  EXPECT_EQ(d.at(X[11] + 10, y + 285 - 5), " 1.234");
  EXPECT_EQ(d.at(X[12] + 10, y + 285 - 5), " 2.345");
  EXPECT_EQ(d.at(X[12] - 187, 8 * 95 + 185), "耐力作用比");

  H30Check& h = stability_cases[1].h30[0];
  h.gr_slide = 1.1, h.gs_slide = 1.2, h.m_slide = 1.3, h.gr_over = 1.4, h.gs_over = 1.5;
  h.m_over = 1.6;
  ASSERT_EQ(keka_pdt(2), 0);
  d = drawing("25KEKA.PZA", "KEKKA012.PZK");
  EXPECT_EQ(d.at(10, y - 5),
            " -10.000 m 面    滑動(γ\\DR=1.10,γ\\DS=1.20,m=1.30)  転倒(γ\\DR=1.40,γ\\DS=1.50,m=1.60)");
  EXPECT_EQ(d.at(X[12] - 225, 8 * 95 + 280), "m･Sd/Rd≦1.0");

  eng.cond.standard = 3;  // road and river, overturning by e
  eng.safety.e_limit[1] = 1;
  r.ecc[0] = 0.321, r.ecc_limit[0] = 1.667;
  ASSERT_EQ(keka_pdt(0), 0);
  d = drawing("25KEKA.PZA", "KEKKA010.PZK");
  EXPECT_EQ(d.at(X[12] + 10, 8 * 95 + 5 * 95 - 5), "      ");
  EXPECT_EQ(d.at(X[12] + 10, y + 95 - 5), "B/3=");
  EXPECT_EQ(d.at(X[12] + 10, y + 190 - 5), " 1.667");
  EXPECT_EQ(d.at(X[12] + 10, y + 285 - 5), " 0.321");
  // |e| is judged against its bound: a resultant behind the middle shows |e|, never a
  // negative e that would read as within it.
  r.ecc[0] = -10.792;
  ASSERT_EQ(keka_pdt(0), 0);
  d = drawing("25KEKA.PZA", "KEKKA010.PZK");
  EXPECT_EQ(d.at(X[12] + 10, y + 285 - 5), "10.792");
}

TEST_F(Summaries, VariantsInfillBearingAndTheTallHead) {
  on(0);
  StabilityCase& sc = stability_cases[0];
  sc.variants[0] = 2;
  sc.sums[0].jkv = {7.5, 0, 0, 0, 0};
  sc.checks[0].f_slide[0][1] = 3.0;
  InfillCase& ic = infill_cases[0];
  ic.variants[0] = 2;
  InfillPoint& ip = ic.points[0];
  ip.computed = 1;
  ip.sum_mf = 11.0, ip.wt[0] = {100.0, 110.0}, ip.ph[0] = {50.0, 55.0}, ip.sf = {2.5, 2.6};
  BearingCase& bc = bearing_cases[0];
  bc.variants = 1;
  bc.reaction[0].p1 = 200.0, bc.reaction[0].v = 100.0;
  eng.ground_count = 2;
  eng.ground[0].ground_type = 1;
  eng.ground[1].ground_type = 2;
  bc.levels[0][0].finite_flag = 1;
  bc.levels[0][0].first_plane = -14.0;
  bc.finite[0][0].b1e = 3.0, bc.finite[0][0].b2e = 4.0, bc.finite[0][0].q_e = 150.0;
  bc.sand[0][1].qa = 600.0, bc.clay[0][1].qa = 1019.302;
  bc.spread[0][1][0].p1s = 139.846, bc.spread[0][1][0].p2s = 15.0;
  ASSERT_EQ(keka_pdt(0), 0);
  const Drawing d = drawing("25KEKA.PZA", "KEKKA000.PZK");
  int y = 8 * 95 + 475 + 190 + 95 + 95 + 95;  // the first result row
  EXPECT_EQ(d.at(10, y - 10), "〔壁体上の上載荷重を考慮しない〕");
  EXPECT_EQ(d.at(X[7] + 10, y - 95 - 95 - 5), "   7.500");  // the surcharge is shown
  y += 95;
  EXPECT_EQ(d.at(10, y - 10), "〔壁体上の上載荷重を考慮する〕");
  EXPECT_EQ(d.at(X[11] + 10, y - 5), " 3.000");
  y += 95;
  EXPECT_EQ(d.at(10, y - 10), "〔抜出検討：壁体上の上載荷重を考慮しない〕");
  EXPECT_EQ(d.at(1270, y - 5), "Mf=11.000  ΣMV=100.000  ΣMH=50.000");
  EXPECT_EQ(d.at(X[11] + 10, y - 5), "  ----");
  EXPECT_EQ(d.at(X[12] + 10, y - 5), " 2.500");
  y += 95;
  EXPECT_EQ(d.at(1270, y - 5), "Mf=11.000  ΣMV=110.000  ΣMH=55.000");
  EXPECT_EQ(d.at(X[12] + 10, y - 5), " 2.600");
  {  // no pull-out moment: no ratio formed, "----" for the stored 0
    ip.ph[0][1] = 0.0, ip.sf[1] = 0.0;
    ASSERT_EQ(keka_pdt(0), 0);
    EXPECT_EQ(drawing("25KEKA.PZA", "KEKKA000.PZK").at(X[12] + 10, y - 5), "  ----");
    ip.ph[0][1] = 55.0, ip.sf[1] = 2.6;
  }
  // the bearing block below the table
  int b = y + 190;
  EXPECT_EQ(d.at(10, b - 5), "  壁体底面反力");
  EXPECT_EQ(d.at(10, b + 95 - 5), "    P1 = 200.000 (kN/m\\U2)    偏心量 e = 0.000 (m)");
  b += 3 * 95 + 190;
  EXPECT_EQ(d.at(10, b - 5), "  地盤支持力");
  EXPECT_EQ(d.at(10, b + 95 - 5), "   A断面");
  EXPECT_EQ(d.at(10, b + 190 - 5), "   砂質土面(-14.000m)");
  // A blank after every "=" and before every unit: a value of its field's full width
  // (qa 1019.302) stands clear of both.
  EXPECT_EQ(d.at(10, b + 285 - 5), "     L1 =    3.000 (m)       L2 =    4.000 (m)");
  EXPECT_EQ(d.at(10, b + 380 - 5), "     q\\DG =  150.000 (kN/m\\U2)");
  b += 5 * 95 + 95;  // qa, then the blank row
  EXPECT_EQ(d.at(10, b + 95 - 5), "   B断面");
  EXPECT_EQ(d.at(10, b + 4 * 95 - 5), "    P1' =  139.846 (kN/m\\U2)   P2' =   15.000 (kN/m\\U2)");
  EXPECT_EQ(d.at(10, b + 5 * 95 - 5), "     qa =  600.000 (kN/m\\U2)");
  EXPECT_EQ(d.at(10, b + 6 * 95 - 5), "   粘性土面( +0.000m)");
  EXPECT_EQ(d.at(10, b + 9 * 95 - 5), "     qa = 1019.302 (kN/m\\U2)");
  EXPECT_EQ(d.head, "46  65");

  // fifteen points of two variants do not fit the usual head
  for (int j = 0; j < kCheckPoints; ++j) {
    point(j, 0.0, -1.0 - j, {});
    sc.variants[j] = 2;
  }
  ASSERT_EQ(keka_pdt(0), 0);
  const Drawing t = drawing("25KEKA.PZA", "KEKKA000.PZK");
  int bottom = 0;
  for (const auto& [xy, text] : t.texts) bottom = std::max(bottom, xy.second);
  EXPECT_EQ(t.head, CFormat("46  %d", bottom / 100 + 2));
  EXPECT_GT(bottom / 100 + 2, 65);
}

TEST_F(Summaries, HeadingOrderAndTheCompanionNames) {
  for (int c : {0, 1, 4, 8}) on(c);
  eng.cond.heading_order = 1;
  ASSERT_EQ(keka_pdt(0), 0);
  std::vector<std::string> l = test_support::ReadLines("25KEKA.PDT");
  EXPECT_EQ(std::vector<std::string>(l.begin() + 3, l.begin() + 7),
            (std::vector<std::string>{"$1                  KEKKA000.PZK",
                                      "$1                  KEKKA040.PZK",
                                      "$1                  KEKKA080.PZK",
                                      "$1                  KEKKA010.PZK"}));
  // under a partial-factor run the safety-factor forms keep their own names
  eng.cond.PartialFactorMethod = 1;
  for (const char* f : {"25KEKA.PDT", "25KEKA.PZA", "26KEKB.PDT"}) fs::remove(f);
  keka_pdt(1);
  keka_pdt(0);
  kekb_pdt(1);
  kekb_pdt(0);
  for (const char* f : {"25KEKA.PDT", "25KEKA.PZA", "25KEKA_SF.PDT", "25KEKA_SF.PZA", "26KEKB.PDT",
                        "26KEKB_SF.PDT"})
    EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_EQ(test_support::ReadLines("25KEKA.PDT")[0], "結果一覧(H19部分係数法)");
  EXPECT_EQ(test_support::ReadLines("25KEKA_SF.PDT")[0], "結果一覧(安全率法)");
  EXPECT_EQ(test_support::ReadLines("25KEKA_SF.PDT")[3], "$1                  KEKKA000.PZK");
}

// ---- the template page ---------------------------------------------------------------------

class TableSummary : public Summaries {
 protected:
  static std::vector<std::string> page(int method = 0) {
    EXPECT_EQ(kekb_pdt(method), 0);
    return test_support::ReadLines(method == 0 && eng.cond.PartialFactorMethod != 0
                                       ? "26KEKB_SF.PDT"
                                       : "26KEKB.PDT");
  }
  static bool has(const std::vector<std::string>& l, const std::string& s) {
    return std::find(l.begin(), l.end(), s) != l.end();
  }
  static int count(const std::vector<std::string>& l, const std::string& s) {
    return int(std::count(l.begin(), l.end(), s));
  }
};

TEST_F(TableSummary, FiveColumnsOfAPersistentCase) {
  on(0);
  stability_cases[0].sums[0].ph = {12.5, 0, 0, 0, 0};
  const std::vector<std::string> l = page();
  for (const char* t : {"$0  VXM_KE01.PFM", "$0  VXM_KE02.PFM", "$0  VXM_KE03.PFM"})
    EXPECT_EQ(count(l, t), 1) << t;
  for (int c = 3; c <= 7; ++c) {
    EXPECT_TRUE(has(l, CFormat("%02d  kN/m", 60 + c))) << c;
    EXPECT_TRUE(has(l, CFormat("%02d  kN・m/m", 80 + c))) << c;
  }
  EXPECT_FALSE(has(l, "68  kN/m"));
  EXPECT_TRUE(has(l, "03      12.500"));
  EXPECT_TRUE(has(l, "$1  VXM_KE70.PFM"));
  // equal coefficients: line 04 opens with 23 blanks, line 05 carries the coefficient
  EXPECT_TRUE(has(l, "04  " + std::string(23, ' ') + CFormat("   水中 = %5.2f (kN/m$U3$Z)  ", 0.0)));
  EXPECT_TRUE(has(l, CFormat("05   設計震度   %5.3f      ", 0.15)));
  EXPECT_TRUE(has(l, "81    1.200"));
  EXPECT_TRUE(has(l, "82    1.200"));
  EXPECT_TRUE(has(l, "$0  1行.PFM"));
  EXPECT_TRUE(has(l, "$0  VXM_KE52.PFM"));
  EXPECT_FALSE(has(l, "$0  VXM_KE61.PFM"));  // no ground section
}

// The pull-out row's value: the factor where a pull-out moment formed one (Mf + ΣMV over
// ΣMH: (11 + 100) / 50 = 2.22 stored as 2.2), "----" for the 0 stored without one.
TEST_F(TableSummary, PullOutValueNotFormedIsDashes) {
  on(0);
  InfillCase& ic = infill_cases[0];
  ic.variants[0] = 2;
  InfillPoint& ip = ic.points[0];
  ip.computed = 1;
  ip.sum_mf = 11.0, ip.wt[0] = {100.0, 110.0}, ip.ph[0] = {50.0, 0.0}, ip.sf = {2.2, 0.0};
  const std::vector<std::string> l = page();
  EXPECT_EQ(count(l, "03    2.200"), 1);
  EXPECT_EQ(count(l, "03     ----"), 1);
}

TEST_F(TableSummary, ElevenColumnsOfAnEarthquakeCase) {
  on(1);
  StabilityCase& sc = stability_cases[1];
  sc.variants[0] = 2;
  sc.sums[0].tgv = {1.0, 0, 0, 0, 0};
  sc.sums[0].m_tgh = {2.0, 0, 0, 0, 0};
  sc.sums[0].jkv = {3.0, 0, 0, 0, 0};
  const std::vector<std::string> l = page();
  EXPECT_EQ(count(l, "$0  VXM_KE21.PFM"), 1);
  EXPECT_EQ(count(l, "$0  VXM_KE24.PFM"), 1);  // the second variant
  for (const char* t : {"10  上載荷重", "30  (鉛直)", "50  Q", "11  上載荷重", "51  QH", "12  他外力",
                        "52  PK", "13  他外力", "33  (水平)", "53  PKH", "73  kN/m", "93  kN・m/m",
                        "08  地震力", "49  Pdw"})
    EXPECT_TRUE(has(l, t)) << t;
  EXPECT_TRUE(has(l, "10       3.000"));
  EXPECT_TRUE(has(l, "12       1.000"));
  EXPECT_TRUE(has(l, "33       2.000"));
  EXPECT_TRUE(has(l, "00  壁体上の上載荷重を鉛直力として考慮した場合"));
}

TEST_F(TableSummary, OtherForcesByGroupZeroAndTheExtraSurchargeRow) {
  eng.cond.PartialFactorMethod = 1;
  on(0);
  point(1, 0.0, -12.0, {});
  StabilityCase& sc = stability_cases[0];
  sc.variants.fill(1);
  sc.sums[0].tgv = {0.0, 5.0, 5.0, 0, 0};  // group 0 decides: no PK column
  sc.sums[0].jkv = {0, 4.0, 0, 0, 0};
  sc.sums[1].jkv = {0, 6.0, 0, 0, 0};
  sc.sums[1].normal[1][1] = 500.0, sc.sums[1].moment_v[2][1] = 900.0;
  bearing_cases[0].variants = 2;  // the check points have one variant
  const std::vector<std::string> l = page(1);
  EXPECT_EQ(count(l, "$0  VXM_KE01.PFM"), 1);  // D = 7
  EXPECT_FALSE(has(l, "10  他外力"));
  EXPECT_TRUE(has(l, "08  上載荷重"));
  EXPECT_TRUE(has(l, "08       0.000"));  // the upper point shows no surcharge
  EXPECT_TRUE(has(l, "08       6.000"));  // the last point does
  EXPECT_TRUE(has(l, "$0  VXM_KE05.PFM"));
  EXPECT_TRUE(has(l, "02  ΣV=500.000  ΣH=0.000  ΣMV=900.000  ΣMH=0.000"));
  EXPECT_TRUE(has(l, "$0  VXM_KE51.PFM"));
  EXPECT_TRUE(has(l, "$0  VXM_KE53.PFM"));
}

// The three fields of a result row by method: each method takes its own groups of the
// sums and ratios (distinct values per group, so a wrong group shows).
TEST_F(TableSummary, ResultRowFieldsByMethod) {
  on(0);
  StabilityCase& sc = stability_cases[0];
  PointForceSums& f = sc.sums[0];
  PointCheckResults& r = sc.checks[0];
  for (int g = 0; g < 3; ++g) {
    f.normal[g][0] = 100.0 + g, f.tangent[g][0] = 10.0 + g;
    f.moment_v[g][0] = 300.0 + g, f.moment_h[g][0] = 30.0 + g;
    r.act_slide[g][0] = 20.0 + g, r.act_over[g][0] = 40.0 + g;
    r.f_slide[g][0] = 1.5 + g, r.f_over[g][0] = 2.5 + g;
  }
  r.mu_d = {0.6, 0.55, 0.5, 0.5, 0.5};
  sc.h30[0].mu = 0.45;
  sc.h30[0].ratio_slide[0] = 0.8, sc.h30[0].ratio_over[0] = 0.7;
  struct Row {
    int method;
    std::string sums, slide, over;
  };
  for (const Row& w : {Row{0, "01  ΣV=100.000  ΣH=10.000  ΣMV=300.000  ΣMH=30.000  μ=0.60",
                           "02    1.500", "03    2.500"},
                       Row{1, "01  ΣV=101.000  γaΣH=21.000  ΣMV=302.000  γaΣMH=42.000  fd=0.55",
                           "02    2.500", "03    4.500"},
                       Row{2, "01  ΣV=100.000  ΣH=10.000  ΣMV=300.000  ΣMH=30.000  f=0.45",
                           "02    0.800", "03    0.700"}}) {
    SCOPED_TRACE(w.method);
    eng.cond.PartialFactorMethod = w.method;
    const std::vector<std::string> l = page(w.method);
    const auto at = std::find(l.begin(), l.end(), w.sums);
    ASSERT_NE(at, l.end());
    ASSERT_LT(at + 2, l.end());
    EXPECT_EQ(*(at + 1), w.slide);
    EXPECT_EQ(*(at + 2), w.over);
  }
}

// An H30 check with no resistance against an action fails and forms no ratio: both
// summaries show OUT in its cell, never the 0 it holds (a negative resistance likewise);
// a formed ratio beside it stays.
TEST_F(TableSummary, NoResistanceShowsOutInBothSummaries) {
  on(0);
  eng.cond.PartialFactorMethod = 2;
  H30Check& h = stability_cases[0].h30[0];
  h.ratio_slide[0] = 0.0, h.judge_slide[0] = kJudgeNoResistance;
  h.ratio_over[0] = 0.591, h.judge_over[0] = kJudgeOk;
  const std::vector<std::string> l = page(2);
  EXPECT_TRUE(has(l, "02      OUT"));
  EXPECT_TRUE(has(l, "03    0.591"));
  EXPECT_FALSE(has(l, "02    0.000"));
  ASSERT_EQ(keka_pdt(2), 0);
  const Drawing d = drawing("25KEKA.PZA", "KEKKA002.PZK");
  const int y = 8 * 95 + 475 + 190 + 285 - 5;
  EXPECT_EQ(d.at(X[11] + 10, y), "   OUT");
  EXPECT_EQ(d.at(X[12] + 10, y), " 0.591");
  // Overturning likewise; a negative resistance too, whose negative ratio would read as met.
  h.judge_slide[0] = kJudgeOk, h.ratio_slide[0] = 0.25;
  h.ratio_over[0] = 0.0, h.judge_over[0] = kJudgeNoResistance;
  EXPECT_TRUE(has(page(2), "03      OUT"));
  h.ratio_over[0] = -22.592, h.judge_over[0] = kJudgeNegativeResistance;
  EXPECT_TRUE(has(page(2), "03      OUT"));
}

// A check that was not made (an action of zero or less, codes 2 and 3) prints "----" in
// both summaries under every method, never the 0 its record holds, which would read as met
// under H30 and as failed under the others; the other check of the point keeps its value.
TEST_F(TableSummary, ChecksNotMadeShowDashesUnderEveryMethod) {
  on(0);
  PointCheckResults& r = stability_cases[0].checks[0];
  H30Check& h = stability_cases[0].h30[0];
  const int y = 8 * 95 + 475 + 190 + 285 - 5;
  for (const int method : {0, 1, 2}) {
    for (const int code : {kJudgeNoAction, kJudgeNegativeAction}) {
      for (const bool sliding : {true, false}) {
        SCOPED_TRACE(testing::Message() << "method " << method << " code " << code
                                        << (sliding ? " sliding" : " overturning"));
        eng.cond.PartialFactorMethod = method;
        r = PointCheckResults{};
        h = H30Check{};
        r.f_slide[0][0] = r.f_slide[1][0] = h.ratio_slide[0] = 1.25;
        r.f_over[0][0] = r.f_over[2][0] = h.ratio_over[0] = 0.75;
        h.judge_slide[0] = h.judge_over[0] = kJudgeOk;
        if (sliding) {
          r.judge_slide[method == 1 ? 1 : 0][0] = h.judge_slide[0] = code;
          r.f_slide[0][0] = r.f_slide[1][0] = h.ratio_slide[0] = 0.0;
        } else {
          r.judge_over[method == 1 ? 2 : 0][0] = h.judge_over[0] = code;
          r.f_over[0][0] = r.f_over[2][0] = h.ratio_over[0] = 0.0;
        }
        const std::vector<std::string> l = page(method);
        EXPECT_TRUE(has(l, sliding ? "02     ----" : "02    1.250"));
        EXPECT_TRUE(has(l, sliding ? "03    0.750" : "03     ----"));
        ASSERT_EQ(keka_pdt(method), 0);
        const Drawing d = drawing("25KEKA.PZA", CFormat("KEKKA00%d.PZK", method));
        EXPECT_EQ(d.at(X[11] + 10, y), sliding ? "  ----" : " 1.250");
        EXPECT_EQ(d.at(X[12] + 10, y), sliding ? " 0.750" : "  ----");
      }
    }
  }
}

TEST_F(TableSummary, RoadFieldsSectionsAndTheFiniteMound) {
  eng.cond.standard = 3;
  eng.cond.road_overturn_mode = 1;  // by the distance x
  on(0);
  stability_cases[0].checks[0].x[0] = 4.321;
  stability_cases[0].checks[0].ecc_limit[0] = 2.5;
  eng.ground_count = 1;
  eng.ground[0].ground_type = 3;
  bearing_cases[0].variants = 2;
  bearing_cases[0].levels[0][0].finite_flag = 1;
  bearing_cases[0].levels[1][0].finite_flag = 1;
  bearing_cases[0].finite[0][0].b1e = 3.0;
  bearing_cases[0].finite[1][0].b1e = 3.5;
  bearing_cases[0].spread[0][0][0].b_spread = 12.982;
  bearing_cases[0].spread[1][0][0].b_spread = 13.5;
  std::vector<std::string> l = page();
  EXPECT_FALSE(has(l, "82    1.200"));
  EXPECT_TRUE(has(l, "02  B/2=  "));
  EXPECT_TRUE(has(l, "22    2.500"));
  EXPECT_TRUE(has(l, "03    4.321"));
  EXPECT_TRUE(has(l, "$0  VXM_KE63.PFM"));
  EXPECT_TRUE(has(l, "02    L1 =    3.000 (m)"));
  EXPECT_TRUE(has(l, "12    L1 =    3.500 (m)"));
  EXPECT_TRUE(has(l, "11   粘性土面( +0.000m)"));
  for (const std::string& s : l) EXPECT_EQ(s.find("断面"), std::string::npos) << s;  // one section
  // Each variant's rows follow its own flag: a spread where it has no finite mound.
  struct Flags {
    int v0, v1;
    const char *pfm, *row0, *row1;
  } flags[] = {{1, 0, "$0  VXM_KE63.PFM", "02    L1 =    3.000 (m)", "12    b' =   13.500 (m)"},
               {0, 1, "$0  VXM_KE63.PFM", "02    b' =   12.982 (m)", "12    L1 =    3.500 (m)"},
               {0, 0, "$0  VXM_KE62.PFM", "02    b' =   12.982 (m)", "12    b' =   13.500 (m)"}};
  for (const Flags& f : flags) {
    bearing_cases[0].levels[0][0].finite_flag = f.v0;
    bearing_cases[0].levels[1][0].finite_flag = f.v1;
    l = page();
    EXPECT_TRUE(has(l, f.pfm)) << f.v0 << f.v1;
    EXPECT_TRUE(has(l, f.row0)) << f.v0 << f.v1;
    EXPECT_TRUE(has(l, f.row1)) << f.v0 << f.v1;
  }

  eng.ground_count = 3;
  l = page();
  for (char c : {'A', 'B', 'C'}) EXPECT_TRUE(has(l, CFormat("01   %c断面", c)));
}

}  // namespace

namespace {

// A reaction the bearing phase did not form (the resultant before the front toe) prints
// "----" for its P1, P2, b, θ and for every value of its sections in both summary forms,
// not the zeros the phase left; e and x, computed, stand. The formed variant keeps its
// values. Without a vertical force e and x were not computed either.
TEST_F(TableSummary, ReactionNotFormedShowsDashes) {
  on(0);
  eng.ground_count = 1;
  eng.ground[0].ground_type = 2;
  BearingCase& bc = bearing_cases[0];
  bc.variants = 2;
  bc.reaction[0].x = -0.324, bc.reaction[0].e = 5.949, bc.reaction[0].width = 11.25;
  bc.reaction[0].v = 695.611, bc.reaction[0].negative = 1;
  bc.reaction[1].p1 = 300.0, bc.reaction[1].x = 2.0, bc.reaction[1].width = 11.25;
  bc.reaction[1].v = 1687.5, bc.reaction[1].theta = 12.3;
  bc.sand[1][0].qa = 1019.302;
  std::vector<std::string> l = page();
  // Each "----" in its field's width (b's 7, P1's 8), each value clear of its "=" even at
  // its field's full width.
  for (const char* s :
       {"01      ----", "02      ----", "03     ----", "04    5.949", "05   -0.324", "06     ----",
        "16     12.3", "11   300.000", "01   砂質土面(    ----)", "02    b' =     ---- (m)",
        "03    P1'=     ---- (kN/m$U2$Z)", "05    qa =     ---- (kN/m$U2$Z)",
        "01   粘性土面(    ----)", "15    qa = 1019.302 (kN/m$U2$Z)", "11   砂質土面( +0.000m)"})
    EXPECT_TRUE(has(l, s)) << s;
  EXPECT_EQ(std::string("03     ----").size(), CFormat("03  %7.3f", 9.843).size());
  bc.reaction[0].v = 0.0, bc.reaction[0].x = bc.reaction[0].e = 0.0;
  l = page();
  for (const char* s : {"04     ----", "05     ----", "06     ----"}) EXPECT_TRUE(has(l, s)) << s;
}

// A reaction formed on a resultant behind the heel (the uniform reaction of the option
// "偏心量 e<0 の場合の反力" 0) carries the closing box's warning in both summaries, beside
// the reaction of its variant; the variant on the base has none.
TEST_F(TableSummary, ResultantBehindTheHeelCarriesTheBoxWarning) {
  on(0);
  BearingCase& bc = bearing_cases[0];
  bc.variants = 2;
  for (int p = 0; p < 2; ++p) {
    bc.reaction[p].v = 530.122, bc.reaction[p].width = 11.25;
    bc.reaction[p].p1 = bc.reaction[p].p2 = 47.122, bc.reaction[p].b_loaded = 11.25;
  }
  bc.reaction[1].x = 15.426, bc.reaction[1].e = -9.801;  // behind the heel
  bc.reaction[0].x = 5.0, bc.reaction[0].e = 0.625;
  ASSERT_EQ(keka_pdt(0), 0);
  const Drawing d = drawing("25KEKA.PZA", "KEKKA000.PZK");
  std::vector<std::string> texts;
  for (const auto& [xy, at] : d.texts) texts.insert(texts.end(), at.begin(), at.end());
  for (const char* s : {"  ※ 偏心位置が底面幅より後に位置する結果となりました。",
                        "     等分布として底面反力、偏心傾斜の載荷重を",
                        "     計算していますが値を確認して下さい。"})
    EXPECT_EQ(std::count(texts.begin(), texts.end(), s), 1) << s;
  // In the right half, the second variant's.
  for (const auto& [xy, at] : d.texts)
    for (const std::string& t : at)
      if (t.find("偏心位置") != std::string::npos) {
        EXPECT_GE(xy.first, 4235 / 2) << t;  // the table's right half
      }

  const std::vector<std::string> l = page(0);
  const auto at = std::find(
      l.begin(), l.end(),
      "00    ※ "
      "〔壁体上の上載荷重を考慮した場合〕偏心位置が底面幅より後に位置する結果となりました。");
  ASSERT_NE(at, l.end());
  EXPECT_EQ(*(at - 1), "$0  2行.PFM");
  EXPECT_EQ(
      *(at + 1),
      "01       等分布として底面反力、偏心傾斜の載荷重を計算していますが値を確認して下さい。");
  EXPECT_EQ(
      std::count_if(l.begin(), l.end(),
                    [](const std::string& s) { return s.find("偏心位置") != std::string::npos; }),
      1);
}

TEST_F(Summaries, ReactionNotFormedShowsDashesInTheFigure) {
  on(0);
  eng.ground_count = 1;
  eng.ground[0].ground_type = 1;
  BearingCase& bc = bearing_cases[0];
  bc.variants = 1;
  bc.reaction[0].x = -0.324, bc.reaction[0].e = 5.949, bc.reaction[0].width = 11.25;
  bc.reaction[0].v = 695.611, bc.reaction[0].negative = 1;
  ASSERT_EQ(keka_pdt(0), 0);
  const Drawing d = drawing("25KEKA.PZA", "KEKKA000.PZK");
  std::vector<std::string> texts;
  for (const auto& [xy, at] : d.texts) texts.insert(texts.end(), at.begin(), at.end());
  for (const char* s :
       {"    P1 =    ---- (kN/m\\U2)    偏心量 e = 5.949 (m)",
        "    P2 =    ---- (kN/m\\U2)           x =-0.324 (m)",
        "     b =    ---- (m)               θ=  ---- (度)", "   砂質土面(    ----)",
        "     b' =     ---- (m)", "    P1' =     ---- (kN/m\\U2)   P2' =     ---- (kN/m\\U2)",
        "     qa =     ---- (kN/m\\U2)"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), s), texts.end()) << s;
}

}  // namespace
