// The fishing-port page and its figures, line for line as the page language and the record
// forms state them; positions worked by hand beside the cases.
#include "checks_eccentric/fishing_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

#include "checks_eccentric/fishing_port.h"
#include "model/design_model.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace checks_eccentric;
using ::testing::Contains;
using ::testing::Not;

FaiCurve Vertical(double x, double n, int points) {
  FaiCurve c;
  c.Value = n;
  c.PointCount = static_cast<int16_t>(points);
  c.LabelX = x + 1;
  c.LabelY = 50;
  for (int k = 0; k < points; ++k) {
    c.X[k] = x;
    c.Y[k] = 60 - 60.0 * k / (points - 1);
  }
  return c;
}

class HskkjReport : public ::testing::Test {
 protected:
  void SetUp() override {
    m.TideLevelNames = {"L.W.L.", "H.W.L.", "", "", ""};
    m.TideLevels = {0, 1.5, 0, 0, 0};
    m.SituationNames[0][0] = "常　時";
    m.SituationNames[1][0] = "地震時";
    m.CaseSelection[0][0] = m.CaseSelection[0][1] = m.CaseSelection[1][0] = 1;
    m.GroundSections[0].GammaASub = 10;
    m.ChapterNumbers[20] = 9;
    t.Head.Date = {26, 12, 19};
    t.Head.Time = {10, 30, 15};
    t.Head.DataName = "例題";
    // Case 0 with two rows (φ 35 and φ 0), case 1 with one (φ 37.5), case 4 with one (45).
    const int cases[4] = {0, 0, 1, 4};
    const double phis[4] = {35, 0, 37.5, 45};
    for (int k = 0; k < 4; ++k) {
      model::HskRow r;
      r.CaseNo = static_cast<int16_t>(cases[k]);
      r.Surcharge = static_cast<int16_t>(k == 1 ? 1 : 0);
      r.V = 300;
      r.H = 45.6;
      r.B = 10;
      r.E = -1.35;
      r.AllowableF = 1.2;
      t.Rows.push_back(r);
      HensinEvalRow& e = h->Eval[k];
      e.Phi = phis[k];
      e.TanTheta = 0.3;
      e.AbsEps = 0.27;
      e.N = 20;
      e.Q = 500;
      e.F = k == 0 ? 1.2 : 1.1;
      e.ChartCount = static_cast<int16_t>(k == 2 ? 2 : 1);
      e.ChartIndex = {static_cast<int16_t>(k == 2   ? 1
                                           : k == 3 ? 3
                                                    : 1),
                      static_cast<int16_t>(k == 2 ? 2 : 0)};
      e.ChartN = {12.5, 27.25};
      e.ChartRead = {true, true};
    }
    // Chart 1 (35°): a curve of 3 points and one of 7.
    h->Charts[1].CurveCount = 2;
    h->Charts[1].Curves[0] = Vertical(20, 4, 3);
    h->Charts[1].Curves[1] = Vertical(40, 2, 7);
    // Charts 2 and 3: nine curves each, N 200 + j and 300 + j.
    for (int g = 2; g < 4; ++g) {
      h->Charts[g].CurveCount = 9;
      for (int j = 0; j < 9; ++j) h->Charts[g].Curves[j] = Vertical(10 + 10 * j, 100 * g + j, 2);
    }
  }
  model::DesignModel m;
  model::HskTable t;
  std::unique_ptr<HensinModule> h = std::make_unique<HensinModule>();
};

// The fields of a row as funFmtNum writes them (H 45.6, V 300, tanθ 0.3, e -1.35, B 10,
// |ε| 0.27, N 20, allowable 1.2, q 500, F, γ 10).
std::vector<std::string> Fields(const char* f, bool ok) {
  return {"00    45.600",
          "01   300.000",
          "02   0.300",
          "03  -1.350",
          "04  10.000",
          "05   0.270",
          "06   20.00",
          "07  1.200",
          "08   500.000",
          std::string("09   ") + f,
          "13  10.000",
          ok ? "10  ≧" : "10  ＜",
          ok ? "11  OK" : "11  OUT"};
}

TEST_F(HskkjReport, PageLinesByRow) {
  const std::vector<std::string> p = BuildHskkjReport(m, t, *h).Page;
  std::vector<std::string> want = {"偏心荷重荷重の検討(漁港旧基準)",
                                   "  26  12  19  10  30  15        例題",
                                   "$M0 偏心傾斜荷重の検討",
                                   "$0  1行.PFM",
                                   "$M1 L.W.L.  0.000m 常　時  壁体上の上載荷重を考慮しない場合",
                                   "$0  1行.PFM",
                                   "$0  VXM_HKG1.PFM    M_HSK00.PZK"};
  for (const std::string& f : Fields("1.200", true)) want.push_back(f);  // F = allowable: ≧ OK
  want.push_back("$M1 L.W.L.  0.000m 常　時  壁体上の上載荷重を考慮した場合");
  want.push_back("$1  1行.PFM");
  want.push_back("$0  VXM_HKG0.PFM");  // φ 0: no figure
  for (const std::string& f : Fields("1.100", false)) want.push_back(f);
  want.push_back("$M1 L.W.L.  0.000m 地震時 ");  // one row: no surcharge text
  want.push_back("$1  1行.PFM");
  want.push_back("$0  VXM_HKG2.PFM");
  for (const std::string& f : Fields("1.100", false)) want.push_back(f);
  for (const char* l :
       {"$0                  M_HSK10.PZK", "$0  VXM_HKG3.PFM", "00   12.50", "01   27.25"})
    want.push_back(l);
  want.push_back("$M1 H.W.L. +1.500m 常　時 ");
  want.push_back("$1  1行.PFM");
  want.push_back("$0  VXM_HKG1.PFM    M_HSK40.PZK");
  for (const std::string& f : Fields("1.100", false)) want.push_back(f);
  want.push_back("$E");
  EXPECT_EQ(p, want);
}

// A row without N from the charts (its point outside them, or N <= 0 from a φ below them):
// N, q and F "----" in their fields' widths, the reason in the verdict's place, no sign; a
// chart not read at the point "----" among the two charts' N, the one read as read.
TEST_F(HskkjReport, RowsOutsideTheChartsHaveNoVerdict) {
  for (int k : {0, 2}) h->Eval[k].OutsideCharts = true;
  h->Eval[2].ChartRead = {false, true};
  const std::vector<std::string> p = BuildHskkjReport(m, t, *h).Page;
  auto block = [&](const std::string& tpl) {
    auto it = std::find(p.begin(), p.end(), tpl);
    EXPECT_NE(it, p.end()) << tpl;
    std::vector<std::string> v;
    for (++it; it != p.end() && it->rfind("$", 0) != 0; ++it) v.push_back(*it);
    return v;
  };
  const std::vector<std::string> outside = {
      "00    45.600", "01   300.000", "02   0.300", "03  -1.350",  "04  10.000", "05   0.270",
      "06    ----",   "07  1.200",    "08      ----", "09    ----", "13  10.000", "11  図表の範囲外"};
  EXPECT_EQ(block("$0  VXM_HKG1.PFM    M_HSK00.PZK"), outside);
  EXPECT_EQ(block("$0  VXM_HKG2.PFM"), outside);
  EXPECT_EQ(block("$0  VXM_HKG3.PFM"), (std::vector<std::string>{"00    ----", "01   27.25"}));
  // The rows read from the charts keep their verdicts.
  EXPECT_EQ(block("$0  VXM_HKG0.PFM"), Fields("1.100", false));
  EXPECT_EQ(std::count(p.begin(), p.end(), "11  OUT"), 2);
  EXPECT_THAT(p, Not(Contains("11  OK")));
}

TEST_F(HskkjReport, HeadingsWithHeading1AndBySituation) {
  m.HeadingPrint = 1;
  std::vector<std::string> p = BuildHskkjReport(m, t, *h).Page;
  auto heads = [](const std::vector<std::string>& lines) {
    std::vector<std::string> v;
    for (const std::string& l : lines)
      if (l.rfind("$M", 0) == 0 || l.find("1行.PFM") != std::string::npos) v.push_back(l);
    return v;
  };
  EXPECT_EQ(heads(p),
            (std::vector<std::string>{
                "$M0 偏心傾斜荷重の検討", "$0  1行.PFM", "$M1 L.W.L.  0.000m ", "$0  1行.PFM",
                "$M2 L.W.L.  0.000m 常　時  壁体上の上載荷重を考慮しない場合", "$0  1行.PFM",
                "$M2 L.W.L.  0.000m 常　時  壁体上の上載荷重を考慮した場合", "$1  1行.PFM",
                "$M2 L.W.L.  0.000m 地震時 ", "$1  1行.PFM", "$M1 H.W.L. +1.500m ", "$1  1行.PFM",
                "$M2 H.W.L. +1.500m 常　時 ", "$0  1行.PFM"}));
  // Situation first: 常　時 groups cases 0 and 4, then 地震時 case 1.
  m.HeadingOrder = 1;
  p = BuildHskkjReport(m, t, *h).Page;
  const std::vector<std::string> hs = heads(p);
  EXPECT_EQ(hs[2], "$M1 常　時");
  EXPECT_EQ(hs[4], "$M2 常　時 L.W.L.  0.000m  壁体上の上載荷重を考慮しない場合");
  EXPECT_EQ(hs[8], "$M2 常　時 H.W.L. +1.500m ");
  EXPECT_EQ(hs[10], "$M1 地震時");
}

TEST_F(HskkjReport, FigureRecordsOfOneChart) {
  std::vector<std::string> d;
  DrawHskkjFigure(d, "M_HSK00.PZK", 0, *h);
  ASSERT_GE(d.size(), 3u);
  EXPECT_EQ(d[0], "M_HSK00.PZK");
  EXPECT_EQ(d[1], "46  35");
  EXPECT_EQ(d.back(), "$E");
  // s 18.91, origin (1800, 2700). 3 points: one line 0-2: x 1800 + Fix(378.2), y 2700 -
  // Fix(1134.6) and 2700. 7 points: 0-1 and 1-6, x 1800 + Fix(756.4), y1 2700 - Fix(945.5).
  EXPECT_EQ(d[2], "L 2178 1566 2178 2700 0 3");
  EXPECT_EQ(d[3], "L 2556 1566 2556 1755 0 3");
  EXPECT_EQ(d[4], "L 2556 1755 2556 2700 0 3");
  // Grid of chart 1: 8 lines, top 2700 - Fix(18.91·70) = 1377; "0.0" at 1800 - 37.5 → 1762.
  EXPECT_EQ(d[5], "L 1800 2700 1800 1377 0 2");
  EXPECT_EQ(d[6], "K 1762 2775   50   50    0 2");
  EXPECT_EQ(d[7], "0.0");
  // Values: "4" at 1800 + Fix(397.11) - 14, 1755 + 27.5 → 1782; "N=" at 2575 + 27.5 → 2602,
  // 1755 - 55. The grid line at 1755 runs through "4" (2183..2210 by 1727..1782): it is
  // broken 5 clear of the text, from 2178 to 2215.
  auto at = [&](const std::string& rec, const std::string& text) {
    auto it = std::find(d.begin(), d.end(), rec);
    return it != d.end() && it + 1 != d.end() && *(it + 1) == text;
  };
  EXPECT_TRUE(at("K 2183 1782   55   55    0 2", "4"));
  EXPECT_THAT(d, Contains("L 1800 1755 2178 1755 0 2"));
  EXPECT_TRUE(std::any_of(d.begin(), d.end(),
                          [](const std::string& l) { return l.rfind("L 2215 1755 ", 0) == 0; }));
  EXPECT_TRUE(at("K 2602 1700   55   55    0 2", "N="));
  // The point: 1800 + Fix(510.57), 2700 - Fix(567.3); guide lines to both axes.
  EXPECT_THAT(d, Contains("L 2310 2133 1800 2133 0 2"));
  EXPECT_THAT(d, Contains("L 2310 2133 2310 2700 0 2"));
  // |ε| "0.270" at 2310 - 62.5 = 2247.5 → 2248, 2700 + 130, framed by (2235, 2835) and
  // (2385, 2775).
  EXPECT_TRUE(at("K 2248 2830   50   50    0 2", "0.270"));
  for (const char* l : {"L 2235 2835 2235 2775 0 2", "L 2235 2775 2385 2775 0 2",
                        "L 2385 2775 2385 2835 0 2", "L 2385 2835 2235 2835 0 2"})
    EXPECT_THAT(d, Contains(l));
  // tanθ "0.300" at 1800 - 125 - 125 = 1550, 2133 + 25.
  EXPECT_TRUE(at("K 1550 2158   50   50    0 2", "0.300"));
  // Title: 1800 + Fix(945.5) - 7·60/4 = 2640, 1377 - 30.
  EXPECT_TRUE(at("K 2640 1347   60   60    0 2", "φ＝35ﾟ"));
}

TEST_F(HskkjReport, TwoChartsAndSkippedValues) {
  std::vector<std::string> d;
  h->Eval[2].ChartIndex = {2, 3};
  DrawHskkjFigure(d, "M_HSK10.PZK", 2, *h);
  EXPECT_EQ(d[1], "46  16");
  // s 11.82, origins 500 and 2500 at 1300; G 9: top 1300 - Fix(945.6) = 355.
  EXPECT_THAT(d, Contains("L  500 1300  500  355 0 2"));
  EXPECT_THAT(d, Contains("L 2500 1300 2500  355 0 2"));
  for (int j = 0; j < 9; ++j) {
    const bool skip2 = j == 2 || j == 6, skip3 = j == 2 || j == 4 || j == 6 || j == 8;
    EXPECT_EQ(std::count(d.begin(), d.end(), std::to_string(200 + j)), skip2 ? 0 : 1) << j;
    EXPECT_EQ(std::count(d.begin(), d.end(), std::to_string(300 + j)), skip3 ? 0 : 1) << j;
  }
  // The collection: a figure per row with φ not 0, then one more "$E"; none gives "$E" alone.
  const std::vector<std::string> all = BuildHskkjReport(m, t, *h).Drawings;
  EXPECT_EQ(std::count(all.begin(), all.end(), "$E"), 4);
  EXPECT_EQ(all[all.size() - 2], "$E");
  EXPECT_EQ(all.back(), "$E");
  EXPECT_THAT(all, Not(Contains("M_HSK01.PZK")));
  for (auto& e : h->Eval) e.Phi = 0;
  EXPECT_EQ(BuildHskkjReport(m, t, *h).Drawings, std::vector<std::string>{"$E"});
}

// The curve values and "N=" of the installed charts on the page's figures, one chart (s
// 18.91, origin 1800, 2700) and two (s 11.82, origins 500 and 2500, 1300): each text (a
// byte half its height wide, its line at its y) lies inside its chart's frame and clear of
// every other, and "N=" clear of the grid lines. Near |ε| 0.95 the small values' curves
// run close together.
TEST(HskkjInstalledCharts, CurveValuesStandApartInsideTheFrame) {
  auto h = std::make_unique<HensinModule>();
  ASSERT_EQ(ReadFaiCharts(fs::path(QW_BIN_DIR), *h).Status, FaiReadStatus::Ok);
  struct Box {
    double x1, y1, x2, y2;
    std::string text;
  };
  const char* const titles[4] = {"φ＝30ﾟ", "φ＝35ﾟ", "φ＝40ﾟ", "φ＝45ﾟ"};
  for (int g = 0; g < 4; ++g)
    for (int pair = 0; pair < 2; ++pair) {
      SCOPED_TRACE(testing::Message() << "chart " << g << (pair ? " of two" : " alone"));
      HensinEvalRow& e = h->Eval[0];
      e.ChartCount = static_cast<int16_t>(pair ? 2 : 1);
      e.ChartIndex = {static_cast<int16_t>(g), static_cast<int16_t>(g)};
      e.AbsEps = 0.95;
      e.TanTheta = 0.1;
      std::vector<std::string> d;
      DrawHskkjFigure(d, "M_HSK00.PZK", 0, *h);
      const double s = pair ? 11.82 : 18.91, y0 = pair ? 1300 : 2700;
      const int G = g == 0 ? 7 : g == 1 ? 8 : 9;
      // The values follow the chart's title, "N=" ends them.
      std::size_t at = 0;
      for (int chart = 0; chart < e.ChartCount; ++chart) {
        const double x0 = pair ? (chart == 0 ? 500 : 2500) : 1800;
        const double right = x0 + std::trunc(100 * s), top = y0 - std::trunc(10 * (G - 1) * s);
        at = std::find(d.begin() + static_cast<std::ptrdiff_t>(at), d.end(), titles[g]) - d.begin();
        ASSERT_LT(at, d.size());
        std::vector<Box> boxes;
        for (at += 1; at + 1 < d.size() && d[at][0] == 'K'; at += 2) {
          int x = 0, y = 0, hc = 0;
          ASSERT_EQ(std::sscanf(d[at].c_str(), "K%d%d%d", &x, &y, &hc), 3) << d[at];
          const std::string& t = d[at + 1];
          boxes.push_back({double(x), double(y - hc), x + t.size() * hc / 2.0, double(y), t});
          if (t == "N=") break;
        }
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, "N=");
        for (std::size_t i = 0; i < boxes.size(); ++i) {
          const Box& a = boxes[i];
          EXPECT_TRUE(a.x1 > x0 && a.x2 < right && a.y1 > top && a.y2 < y0)
              << "\"" << a.text << "\" (" << a.x1 << ", " << a.y1 << ") - (" << a.x2 << ", " << a.y2
              << ") touches the frame " << x0 << " to " << right << ", " << top << " to " << y0;
          for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            EXPECT_FALSE(a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2)
                << "\"" << a.text << "\" and \"" << b.text << "\" run into each other";
          }
        }
        // "N=" misses the chart's grid lines, the lines of the figure that run from one
        // side of the frame to the other (broken about the texts over them, so in pieces):
        // crossed by |ε| = 0.9 it read "N≠".
        const Box& n = boxes.back();
        std::set<int> verticals, horizontals;
        for (const std::string& r : d) {
          int x1 = 0, y1 = 0, x2 = 0, y2 = 0, style = 0;
          if (std::sscanf(r.c_str(), "L%5d%5d%5d%5d 0 %d", &x1, &y1, &x2, &y2, &style) != 5 ||
              style != 2)
            continue;
          if (x1 == x2 && x1 >= x0 && x1 <= right && std::max(y1, y2) <= y0 &&
              std::min(y1, y2) >= top && (y1 == y0 || y2 == top)) {
            verticals.insert(x1);
            EXPECT_FALSE(n.x1 <= x1 && x1 <= n.x2 && std::min(y1, y2) < n.y2 &&
                         n.y1 < std::max(y1, y2))
                << "\"N=\" (" << n.x1 << " to " << n.x2 << ") crossed at x " << x1;
          } else if (y1 == y2 && y1 <= y0 && y1 >= top && std::min(x1, x2) >= x0 &&
                     std::max(x1, x2) <= right && (x1 == x0 || x2 == right)) {
            horizontals.insert(y1);
            EXPECT_FALSE(n.y1 <= y1 && y1 <= n.y2 && std::min(x1, x2) < n.x2 &&
                         n.x1 < std::max(x1, x2))
                << "\"N=\" (" << n.y1 << " to " << n.y2 << ") crossed at y " << y1;
          }
        }
        EXPECT_EQ(verticals.size(), 11u);
        EXPECT_EQ(horizontals.size(), std::size_t(G));
      }
    }
}

TEST_F(HskkjReport, FilesAndPadNum5) {
  test_support::ScratchFolder dir("qw_hskkj");
  std::string failed;
  ASSERT_TRUE(WriteHskkjReport(dir.path(), m, t, *h, &failed));
  EXPECT_EQ(test_support::ReadLines(dir / "09HSKKJ.PDT"), BuildHskkjReport(m, t, *h).Page);
  EXPECT_EQ(test_support::ReadLines(dir / "09HSKKJ.PZA"), BuildHskkjReport(m, t, *h).Drawings);
  EXPECT_FALSE(WriteHskkjReport(dir / "none", m, t, *h, &failed));
  EXPECT_EQ(failed, "09HSKKJ.PZA");
  EXPECT_EQ(PadNum5(12), "   12");
  EXPECT_EQ(PadNum5(-345), " -345");
  EXPECT_EQ(PadNum5(1234567), "34567");
}

}  // namespace
