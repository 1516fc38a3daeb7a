// The eccentric inclined load page: its blocks and end markers, the omission of small
// inclinations, the H19 forms with the design horizontal force, and the page's copy.
#include "bearing_page_fixture.h"
#include "platform/message.h"

#include <cmath>

namespace {

using bearing_test::BearingPageTest;
using bearing_test::count;
using bearing_test::find;
using bearing_test::hand_reaction;
using bearing_test::Lines;
using bearing_test::slice;
using engine::eng;

class HensinTest : public BearingPageTest {
 protected:
  // Case c with the hand case's reaction in both records.
  static void hand_case(int c, double i = 0.15) {
    eng.cases.case_on[c / 4][c % 4] = 1;
    for (auto& p : engine::stability_cases[c].eccentric_params) {
      p.reaction = hand_reaction();
      p.h_over_v = i, p.q = 250.0, p.two_x = 8.0, p.h = 300.0;
    }
    for (auto& e : engine::stability_cases[c].eccentric_h19) {
      e.sum_mv = 8000.0, e.sum_mh = 0.0, e.v = 2000.0, e.h = 300.0, e.h_over_v = i;
      e.two_b = 8.0, e.two_b_used = 8.0, e.q = 250.0, e.gamma_q = 1.1, e.qd = 275.0;
      e.ph = 100.0, e.pw = 20.0, e.wh = 30.0, e.pdw = 10.0, e.pn = 0.0, e.jkh = 5.0;
      e.hd = 165.0;
    }
  }
  Lines page() {
    test_support::WorkingScratchFolder dir("bearing_hensin");
    EXPECT_EQ(engine::hensin_pdt(), 0);
    ppp_equal = test_support::ReadBytes("09HENSIN.PPP") == test_support::ReadBytes("09HENSIN.PDT");
    return test_support::ReadLines("09HENSIN.PDT");
  }
  bool ppp_equal = false;
};

TEST_F(HensinTest, BlockOfCase5EndsWithItsMarker) {
  hand_case(5);
  const Lines lines = page();
  EXPECT_EQ(slice(lines, 0, 1), Lines{"安定性の照査(偏心傾斜荷重)"});
  EXPECT_EQ(slice(lines, 2, 6),
            (Lines{"$M0 偏心傾斜荷重に対する検討", "$1  1行.PFM", "$M1 H.W.L. +0.500m 地震時",
                   "$0  1行.PFM", "$M2 外力一覧", "$0  1行.PFM"}));
  EXPECT_EQ(lines[8], "$0  VXM_AN00.PFM");  // the force table of group 0
  const auto at = find(lines, "$0  4行.PFM");
  ASSERT_GE(at, 0);
  EXPECT_EQ(slice(lines, at, 3), (Lines{"$0  4行.PFM", "00    荷重傾斜率 i",
                                        "01      i = H/V = 300.000 / 2000.000 =  0.150"}));
  EXPECT_EQ(lines[at + 3], "$M2 壁体底面における地盤反力");
  const auto b = find(lines, "$M2 ビショップ法に用いる荷重");
  ASSERT_GE(b, 0);
  EXPECT_EQ(slice(lines, b + 1, 10),
            (Lines{"$0  VQZ_HK02.PFM", "00   320.000", "01    80.000", "02   4.000", "03  10.000",
                   "04   250.000", "05   8.000", "06   300.000", "## HSK END    50", "$E"}));
  EXPECT_TRUE(ppp_equal);
}

// Where the base reaction takes the anchor in, its H and V are H - TH and V + TV: the
// inclination line names them. H19's H and V are the table's own, anchor or not.
TEST_F(HensinTest, InclinationNamesTheAnchorItDividesWith) {
  hand_case(0);
  eng.anchor.anchor_in_bearing = 1;
  engine::stability_cases[0].sums[0].th[0] = 43.301;
  engine::stability_cases[0].sums[0].tv[0] = 25.0;
  struct Case {
    int method, in_bearing;
    const char* line;
  };
  for (const Case& c :
       {Case{0, 1, "01      i = (H - T$SH$Z)/(V + T$SV$Z) = 300.000 / 2000.000 =  0.150"},
        Case{2, 1, "01      i = (H - T$SH$Z)/(V + T$SV$Z) = 300.000 / 2000.000 =  0.150"},
        Case{0, 0, "01      i = H/V = 300.000 / 2000.000 =  0.150"},
        Case{1, 1, "01      i = H/V = 300.000 / 2000.000 =  0.150"}}) {
    eng.cond.PartialFactorMethod = c.method;
    eng.anchor.anchor_in_bearing = c.in_bearing;
    EXPECT_GE(find(page(), c.line), 0) << c.method << c.in_bearing;
  }
}

TEST_F(HensinTest, SmallInclinationsAreOmittedUnlessAsked) {
  struct Case {
    double i;
    int option;
    bool omitted;
  };
  for (const Case& c : {Case{0.0995, 0, true}, Case{0.09995, 0, false}, Case{0.0995, 1, false},
                        Case{0.1, 0, false}}) {
    hand_case(0, c.i);
    eng.cond.inclined_report_mode = c.option;
    const Lines lines = page();
    const auto at = find(lines, "$0  4行.PFM");
    ASSERT_GE(at, 0);
    if (c.omitted)
      EXPECT_EQ(slice(lines, at + 3, 3),
                (Lines{"03     i<0.1のため偏心傾斜荷重に対する検討を省略する。", "## HSK END    00",
                       "$E"}));
    else
      EXPECT_EQ(lines[at + 3], "$M2 壁体底面における地盤反力") << c.i << " " << c.option;
    EXPECT_EQ(count(lines, "## HSK END    00"), 1);
  }
}

TEST_F(HensinTest, EveryBlockEndsWithOneMarkerAndGroupsHead) {
  hand_case(0, 0.05);  // omitted
  hand_case(1);
  engine::bearing_cases[1].variants = 2;
  eng.cond.heading1_print = 1;
  const Lines lines = page();
  EXPECT_EQ(count(lines, "## HSK END    00"), 1);
  EXPECT_EQ(count(lines, "## HSK END    10"), 1);
  EXPECT_EQ(count(lines, "## HSK END    11"), 1);
  // One group (tide 0): the omitted block keeps the group flag, so case 1 continues ($0).
  EXPECT_EQ(count(lines, "$M1 L.W.L. +0.000m"), 1);
  const auto v0 = find(lines, "$M2 L.W.L. +0.000m 地震時  壁体上の上載荷重を考慮しない場合");
  ASSERT_GE(v0, 0);
  EXPECT_EQ(lines[v0 + 1], "$0  1行.PFM");
  const auto v1 = find(lines, "$M2 L.W.L. +0.000m 地震時  壁体上の上載荷重を考慮する場合");
  ASSERT_GE(v1, 0);
  EXPECT_EQ(lines[v1 + 1], "$1  1行.PFM");
  EXPECT_EQ(lines[v1 + 2], "$M3 外力一覧");
}

TEST_F(HensinTest, TriangularAndReversedReactions) {
  hand_case(0);
  auto& r = engine::stability_cases[0].eccentric_params[0].reaction;
  r.p2 = 0.00009;
  r.raw_shape = 4;
  const Lines lines = page();
  const auto b = find(lines, "$M2 ビショップ法に用いる荷重");
  ASSERT_GE(b, 0);
  EXPECT_EQ(slice(lines, b + 1, 3),
            (Lines{"$0  2行.PFM", "01     逆偏心(e<0)するため壁体後趾からの距離(b'=b-x)を用いる。",
                   "$0  VQZ_HK03.PFM"}));
}

TEST_F(HensinTest, H19FormsAndTheDesignHorizontalForce) {
  eng.cond.PartialFactorMethod = 1;
  hand_case(1);  // level-1 earthquake: no figures, characteristic heading
  hand_case(0);
  // Group 3 sums, which the table prints under H19.
  for (int c : {0, 1}) engine::stability_cases[c].sums[0].sum_v[3][0] = 1234.5;
  const Lines lines = page();
  EXPECT_EQ(count(lines, "$M2 平均値の偏りを考慮した各外力の平均値"), 1);
  EXPECT_EQ(count(lines, "$M2 外力一覧(特性値)"), 1);
  EXPECT_EQ(count(lines, "01    1234.500"), 2);  // ΣV of the sum row from group 3
  EXPECT_EQ(count(lines, "$0  VQZ_HK00.PFM    VQZ_HK00.PZK"), 1);
  EXPECT_EQ(count(lines, "$0  VQZ_HK00.PFM"), 1);  // the earthquake's, without its figure
  EXPECT_EQ(count(lines, "$0  VQZ_HK01.PFM    VQZ_HK01.PZK"), 1);
  EXPECT_EQ(count(lines, "$0  VQZ_HK01.PFM"), 1);
  EXPECT_EQ(count(lines, "$M2 載荷幅および載荷重"), 1);
  // Hd of the persistent situation, then of the earthquake (variant 0, no other force).
  EXPECT_GE(find(lines, "00     H$Sd$Z  = P$SHd$Z + P$Swd$Z = 100.000 + 20.000 = 165.000 (kN/m)"), 0);
  EXPECT_GE(find(lines, "00     H$Sd$Z  = P$SHd$Z + P$Swd$Z + P$SFd$Z + P$Sdwd$Z"), 0);
  EXPECT_GE(find(lines, "01         = 100.000 + 20.000 + 30.000 + 10.000 = 165.000 (kN/m)"), 0);
}

TEST_F(HensinTest, DesignHorizontalForceForms) {
  struct Case {
    int s, v;
    double tgh, th;
    Lines hd;
  };
  const Case cases[] = {
      {0, 0, 3.0, 0.0,
       {"$0  1行.PFM",
        "00     H$Sd$Z  = P$SHd$Z + P$Swd$Z + T$Sgh$Z = 100.000 + 20.000 +3.000 = 165.000 (kN/m)"}},
      {1, 1, 0.0, 0.0,
       {"$0  2行.PFM", "00     H$Sd$Z  = P$SHd$Z + P$Swd$Z + P$SFd$Z + P$Sdwd$Z + H$SJ$Z",
        "01         = 100.000 + 20.000 + 30.000 + 10.000 + 5.000 = 165.000 (kN/m)"}},
      {1, 1, -3.0, 0.0,
       {"$0  3行.PFM",
        "00     H$Sd$Z  = P$SHd$Z + P$Swd$Z + P$SFd$Z + P$Sdwd$Z + H$SJ$Z + T$Sgh$Z",
        "01         = 100.000 + 20.000 + 30.000 + 10.000 + 5.000 -3.000",
        "02         = 165.000  (kN/m)"}},
      {2, 0, 3.0, 0.0,
       {"$0  2行.PFM", "00     H$Sd$Z  = P$SHd$Z + P$Swd$Z + P$Snd$Z + T$Sgh$Z",
        "01         = 100.000 + 20.000 + 0.000 +3.000  = 165.000 (kN/m)"}},
      // The horizontal anchor component that the total takes off is named.
      {0, 0, 0.0, 5.0,
       {"$0  1行.PFM",
        "00     H$Sd$Z  = P$SHd$Z + P$Swd$Z - T$SH$Z = 100.000 + 20.000 - 5.000 = 165.000 (kN/m)"}},
      {2, 0, 3.0, 5.0,
       {"$0  2行.PFM", "00     H$Sd$Z  = P$SHd$Z + P$Swd$Z + P$Snd$Z + T$Sgh$Z - T$SH$Z",
        "01         = 100.000 + 20.000 + 0.000 +3.000 - 5.000  = 165.000 (kN/m)"}},
  };
  eng.cond.PartialFactorMethod = 1;
  for (const Case& c : cases) {
    for (auto& row : eng.cases.case_on) row.fill(0);
    const int cn = c.s;  // tide 0
    hand_case(cn);
    engine::bearing_cases[cn].variants = 2;
    for (auto& e : engine::stability_cases[cn].eccentric_h19) e.tgh = c.tgh, e.th = c.th;
    const Lines lines = page();
    // Hd follows the Bishop template and its four fields; variant 1's block comes second.
    const std::string hk01 = c.s == 1 ? "$0  VQZ_HK01.PFM" : "$0  VQZ_HK01.PFM    VQZ_HK01.PZK";
    auto at = find(lines, hk01);
    if (c.v == 1) at = find(lines, hk01, at + 1);
    ASSERT_GE(at, 0);
    EXPECT_EQ(slice(lines, at + 5, c.hd.size()), c.hd) << c.s << c.v << c.tgh << c.th;
  }
}

TEST_F(HensinTest, CopyThatCannotBeWrittenGetsItsBox) {
  hand_case(0);
  test_support::WorkingScratchFolder dir("bearing_hensin_copy");
  std::filesystem::create_directory("09HENSIN.PPP");
  std::filesystem::create_directory("09HENSIN.PPP/x");  // a folder that cannot be replaced
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  EXPECT_EQ(engine::hensin_pdt(), 0);
  EXPECT_TRUE(std::filesystem::exists("09HENSIN.PDT"));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "09HENSIN.PPP OPEN不可");
  EXPECT_EQ(boxes.Shown()[0].title, "error");
}

}  // namespace

namespace {

// A loaded width of zero or less (the rich model's overturning case: 2x = 2(1570.433 -
// 2490.671) / 670.611 = -2.744) is said, not divided by: no q, no qd, Hd kept.
TEST_F(HensinTest, H19WidthOfZeroOrLessIsSaid) {
  eng.cond.PartialFactorMethod = 1;
  hand_case(1);
  auto& e = engine::stability_cases[1].eccentric_h19[0];
  e.sum_mv = 1570.433, e.sum_mh = 2490.671, e.v = 670.611;
  e.two_b = e.two_b_used = std::round(2.0 * (e.sum_mv - e.sum_mh) / e.v * 1000.0) / 1000.0;
  e.q = e.qd = 0.0;
  const Lines lines = page();
  const auto at = find(lines, "$M2 載荷幅および載荷重");
  ASSERT_GE(at, 0);
  EXPECT_EQ(slice(lines, at + 1, 8),
            (Lines{"$0  4行.PFM", "00    載荷幅  2x = 2(ΣMv - ΣMh) / V",
                   "01      ΣMv =   1570.433 (kN・m/m)   ΣMh =   2490.671 (kN・m/m)",
                   "02      V =   670.611 (kN/m)   2x = -2.744 (m)",
                   "03      採用載荷幅 = -2.744 (m)  載荷幅が0以下のため、載荷重を算定できません。",
                   "$M2 ビショップ法に用いる設計用値", "$0  1行.PFM",
                   "00    載荷幅が0以下のため、載荷重を算定できません。"}));
  EXPECT_EQ(count(lines, "$0  VQZ_HK00.PFM"), 0);
  EXPECT_EQ(count(lines, "$0  VQZ_HK01.PFM"), 0);
  EXPECT_GE(find(lines, "01         = 100.000 + 20.000 + 30.000 + 10.000 = 165.000 (kN/m)"), 0);
}

// Under the other methods a reaction that was not formed gives its reason, and the loads
// of the Bishop check are not computed from it.
TEST_F(HensinTest, ReactionNotFormedGivesNoBishopLoads) {
  hand_case(0);
  auto& r = engine::stability_cases[0].eccentric_params[0].reaction;
  r.x = -0.324, r.e = 5.324, r.p1 = r.p2 = r.b_loaded = r.x2 = 0.0, r.negative = 1;
  const Lines lines = page();
  EXPECT_GE(find(lines, "00    合力作用位置が底面の外にあるため、地盤反力を算定できません。"), 0);
  const auto b = find(lines, "$M2 ビショップ法に用いる荷重");
  ASSERT_GE(b, 0);
  EXPECT_EQ(slice(lines, b + 1, 3),
            (Lines{"$0  1行.PFM", "00    地盤反力を算定できないため、載荷重を算定できません。",
                   "## HSK END    00"}));
}

}  // namespace
