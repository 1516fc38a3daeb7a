// The force table of a check point: its rows, empty fields, the rows that only some
// situations show, the anchor row and the inclined-plane conversion, from sums set by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_checks/stability.h"
#include "engine_control/page_writer.h"
#include "engine_control/tables.h"
#include "engine_loads/other_forces.h"
#include "engine_reports/force_sum_table.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;
using Lines = std::vector<std::string>;

class ForceTable : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::clear_other_forces();
    // Group 0 and group 2 differ so that the table shows which group each column takes.
    for (int g : {0, 2}) {
      const double k = g == 0 ? 1.0 : 10.0;
      f.pv[g] = 1.5 * k, f.ph[g] = 2.5 * k, f.m_pv[g] = 3.5 * k, f.m_ph[g] = 4.5 * k;
      f.pw[g] = 5.0 * k, f.m_pw[g] = 6.0 * k, f.wv[g] = 100.0 * k, f.m_wv[g] = 200.0 * k;
      f.wf[g] = -20.0 * k, f.m_wf[g] = -40.0 * k, f.wh[g] = 7.0 * k, f.m_wh[g] = 8.0 * k;
      f.pdw[g] = 9.0 * k, f.m_pdw[g] = 11.0 * k, f.jkv[g] = 12.0 * k, f.m_jkv[g] = 13.0 * k;
      f.jkh[g] = 14.0 * k, f.m_jkh[g] = 15.0 * k;
      f.sum_v[g] = {81.5 * k, 93.5 * k};
      f.sum_h[g] = {7.5 * k, 21.5 * k};
      f.sum_mv[g] = {163.5 * k, 176.5 * k};
      f.sum_mh[g] = {10.5 * k, 25.5 * k};
    }
  }
  void TearDown() override { engine::reset_engine_tables(); }

  Lines table(int gf, int gm, int t, int s, int v, bool anchor) {
    test_support::ScratchFolder dir("force_table");
    const auto path = dir.path() / "T.PDT";
    engine::PageWriter page;
    EXPECT_TRUE(page.Open(path));
    engine::force_sum_table(page, gf, gm, t, s, v, 0, anchor, f);
    page.Close();
    return test_support::ReadLines(path);
  }

  engine::PointForceSums f;
};

// The rows of one load kind: template line, name, V, H, M(V), M(H).
Lines row(const std::string& name, const std::string& v, const std::string& h,
          const std::string& mv, const std::string& mh) {
  return {"$0  VXM_AN01.PFM", "01  " + name, "02  " + v, "03  " + h, "04  " + mv, "05  " + mh};
}

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::string kV = "─────", kM = "──────";

TEST_F(ForceTable, PersistentCaseOneGroup) {
  const Lines expected =
      Lines{"$0  VXM_AN00.PFM"} +
      row("土    圧", "     1.500", "     2.500", "       3.500", "       4.500") +
      row("残留水圧", kV, "     5.000", kM, "       6.000") +
      row("壁体重量", "   100.000", kV, "     200.000", kM) +
      row("浮    力", "   -20.000", kV, "     -40.000", kM) +
      Lines{"$0  VXM_AN02.PFM", "01      81.500", "02       7.500", "03       163.500",
            "04        10.500"};
  EXPECT_EQ(table(0, 0, 0, 0, 0, false), expected);
}

// Sliding forces (group 0 here) with overturning moments (group 2): the two-group head,
// the earthquake rows with dynamic water, the surcharge row with its horizontal part.
TEST_F(ForceTable, EarthquakeTwoGroupsWithSurcharge) {
  eng.cond.seismic_dwp_sw = 1;
  const Lines got = table(0, 2, 1, 1, 1, false);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got[0], "$0  VXM_AN10.PFM");
  const Lines quake = row("壁体慣性力", kV, "     7.000", kM, "      80.000") +
                      row("動 水 圧", kV, "     9.000", kM, "     110.000") +
                      row("上載荷重", "    12.000", "    14.000", "     130.000", "     150.000");
  ASSERT_GE(got.size(), 25u + quake.size());
  EXPECT_EQ(Lines(got.begin() + 25, got.begin() + 25 + quake.size()), quake);
  EXPECT_EQ(got[2], "01  土    圧");
  EXPECT_EQ(got[5], "04        35.000");  // M(pv) of group 2
  // Variant 1 sums; moments of group 2.
  const Lines tail(got.end() - 5, got.end());
  EXPECT_EQ(tail, (Lines{"$0  VXM_AN02.PFM", "01      93.500", "02      21.500", "03      1765.000",
                         "04       255.000"}));
  // Without the dynamic water switch no dynamic water row; outside earthquakes the
  // surcharge row has no horizontal part.
  eng.cond.seismic_dwp_sw = 0;
  const Lines plain = table(0, 0, 0, 0, 1, false);
  for (const auto& l : table(0, 0, 0, 1, 0, false)) EXPECT_NE(l, "01  動 水 圧");
  const Lines sur = row("上載荷重", "    12.000", kV, "      13.000", kM);
  EXPECT_EQ(Lines(plain.end() - 11, plain.end() - 5), sur);
}

TEST_F(ForceTable, BackwashRowsOnlyWhenNotNegligible) {
  f.pn[0] = 0.0001, f.m_pn[0] = -0.0001;  // both negligible: no row
  f.pu[0] = 0.0, f.m_pu[0] = -3.25;       // a moment alone keeps the row
  const Lines got = table(0, 0, 0, 2, 0, false);
  int pn = 0, pu = 0;
  for (const auto& l : got) pn += l == "01  引き波波力", pu += l == "01  負の揚圧力";
  EXPECT_EQ(pn, 0);
  ASSERT_EQ(pu, 1);
  const Lines expected = row("負の揚圧力", "     0.000", kV, "      -3.250", kM);
  EXPECT_EQ(Lines(got.begin() + 25, got.begin() + 31), expected);
  f.pn[0] = 0.0002;
  pn = 0;
  for (const auto& l : table(0, 0, 0, 2, 0, false)) pn += l == "01  引き波波力";
  EXPECT_EQ(pn, 1);
}

TEST_F(ForceTable, OtherForcesHorizontalThenVertical) {
  auto& p = engine::other_force_cases[1 * 4 + 0].points[0];
  p.h_count = 1;
  p.h_name[0] = "係船柱牽引力";
  p.h_design[0] = {2.0, 0, 0, 0, 0};
  p.h_design_moment[0] = {0, 0, 30.0, 0, 0};
  p.v_count = 1;
  p.v_name[0] = "クレーン";
  p.v_design[0] = {40.0, 0, 0, 0, 0};
  p.v_design_moment[0] = {0, 0, 50.0, 0, 0};
  EXPECT_EQ(engine::other_force_rows(1, 0, 0), 2);
  const Lines got = table(0, 2, 1, 0, 0, false);
  const Lines expected = row("係船柱牽引力", kV, "     2.000", kM, "      30.000") +
                         row("クレーン", "    40.000", kV, "      50.000", kM);
  ASSERT_GE(got.size(), 37u);
  EXPECT_EQ(Lines(got.begin() + 25, got.begin() + 37), expected);
}

TEST_F(ForceTable, AnchorRowOnlyWhenAskedAndActing) {
  f.tv[0] = 49.5, f.th[0] = 85.737, f.m_tv[0] = 99.0, f.m_th[0] = -171.474;
  const Lines anchor =
      row("アンカー張力", "    49.500", "    85.737", "      99.000", "    -171.474");
  EXPECT_EQ(table(0, 0, 0, 0, 0, true).size(), 30u);  // anchor_on 0: no row
  f.anchor_on[0] = 1;
  const Lines got = table(0, 0, 0, 0, 0, true);
  EXPECT_EQ(Lines(got.end() - 6, got.end()), anchor);
  EXPECT_EQ(table(0, 0, 0, 0, 0, false).size(), 30u);
}

// θ = 10°: Vv = 81.5 cos θ, Vh = 81.5 sin θ, Hh = 7.5 cos θ, Hv = 7.5 sin θ (stored
// rounded by the force sums); N = Vv - Hv, T = Hh + Vh.
TEST_F(ForceTable, InclinedPlaneConversion) {
  f.incline_on = 1;
  f.incline_deg = 10.0;
  f.v_cos[0][0] = 80.262, f.v_sin[0][0] = 14.152, f.h_cos[0][0] = 7.386, f.h_sin[0][0] = 1.302;
  f.normal[0][0] = 78.960, f.tangent[0][0] = 21.538;
  Lines got = table(0, 0, 0, 0, 0, false);
  const Lines expected = {"$0  9行.PFM",
                          "01   [検討面傾斜による荷重換算]",
                          "02     Vv = V・cosθ =     81.500×cos(10.000) =     80.262",
                          "03     Vh = V・sinθ =     81.500×sin(10.000) =     14.152",
                          "04     Hh = H・cosθ =      7.500×cos(10.000) =      7.386",
                          "05     Hv = H・sinθ =      7.500×sin(10.000) =      1.302",
                          "06     V  = Vv - Hv  =     80.262 -     1.302  =     78.960",
                          "07     H  = Hh + Vh  =      7.386 +    14.152  =     21.538"};
  EXPECT_EQ(Lines(got.end() - 8, got.end()), expected);
  // A negative Hv after its minus stands in parentheses, in the ten columns of its field; a
  // zero Vh as it is. N and T are the closed forms' 80.262 - (-1.302) and 7.386 + 0.
  f.h_sin[0][0] = -1.302, f.v_sin[0][0] = 0.0;
  f.normal[0][0] = 80.262 - (-1.302), f.tangent[0][0] = 7.386 + 0.0;
  got = table(0, 0, 0, 0, 0, false);
  EXPECT_EQ(got[got.size() - 2], "06     V  = Vv - Hv  =     80.262 -  (-1.302)  =     81.564");
  EXPECT_EQ(got.back(), "07     H  = Hh + Vh  =      7.386 +     0.000  =      7.386");
}

}  // namespace
