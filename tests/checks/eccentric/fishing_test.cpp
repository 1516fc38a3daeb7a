// The fishing-port chart evaluation on small fixture charts of vertical curves, whose
// distances and cuts are worked by hand beside each case; q and F; the chart files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>

#include "checks_eccentric/fishing_port.h"
#include "model/design_model.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace checks_eccentric;

// A chart file: curves (x, N) as vertical lines from (x, 100) down to (x, 0); a curve
// given with a top below 100 starts there.
struct Curve {
  double x, n, top = 100;
};
std::string ChartText(const std::vector<Curve>& curves) {
  std::string s = std::to_string(curves.size()) + "\r\n";
  for (const Curve& c : curves) {
    char line[200];
    std::snprintf(line, sizeof line, "%g,2,%g,%g\r\n%g,%g,%g,0\r\n", c.n, c.x, c.top - 5, c.x,
                  c.top, c.x);
    s += line;
  }
  return s;
}

// 30°: curves at 20, 50, 60, 80; 35°: 20, 40, 60, 90 with N below 1 at the end; 40°: curve 1
// reaches only up to y = 20; 45°: as 30° with N doubled.
const std::vector<Curve> kCharts[4] = {
    {{20, 40}, {50, 23}, {60, 10}, {80, 5}},
    {{20, 4}, {40, 2}, {60, 1}, {90, 0.5}},
    {{20, 40}, {40, 20, 20}, {60, 10}},
    {{20, 80}, {50, 46}, {60, 20}, {80, 10}},
};

class Fishing : public ::testing::Test {
 protected:
  void SetUp() override {
    m.RoundingRule = 1;
    m.GroundSections[0].GammaASub = 10;
    for (int g = 0; g < 4; ++g) test_support::WriteBytes(dir / kFaiFiles[g], ChartText(kCharts[g]));
    ASSERT_EQ(ReadFaiCharts(dir.path(), *h).Status, FaiReadStatus::Ok);
    ASSERT_TRUE(h->FaiChartsLoaded);
  }
  // One row evaluated as the dialog's opening does.
  HensinEvalRow Eval(double phi, double eps, double tan, double n_read = 0) {
    HensinEvalRow& e = h->Eval[0];
    e = HensinEvalRow{};
    e.Phi = phi;
    e.AbsEps = eps;
    e.TanTheta = tan;
    e.N = n_read;
    EvalFishingRow(m, *h, 0, 0);
    return e;
  }
  model::DesignModel m;
  std::unique_ptr<HensinModule> h = std::make_unique<HensinModule>();
  test_support::ScratchFolder dir{"qw_fai"};
};

TEST_F(Fishing, ChartReadingByBracketAndMode) {
  struct Case {
    int chart;
    double eps, tan, n;
    const char* why;
  } cases[] = {
      // X = 27 between the cuts 20 and 50: D0 = 7, D1 = 23; 40 - 17·7/30 = 36.033 → 36.0.
      {0, 0.27, 0.3, 36.0, "mode 1, first pair"},
      // X = 10 left of the first cut: D0 = 10, D1 = 40; 40 + 17·10/30 = 45.667 → 45.7.
      {0, 0.10, 0.3, 45.7, "mode 0"},
      // X = 90 right of the last cut: pair (2, 3), D0 = 30, D1 = 10; 5 - 5·10/20 = 2.5.
      {0, 0.90, 0.3, 2.5, "mode 2"},
      // X = 55 between 50 and 60: D0 = D1 = 5; 23 - 13/2 = 16.5.
      {0, 0.55, 0.3, 16.5, "mode 1, later pair"},
      // X = 65 between 60 and 90, second N 0.5 < 1: 1 - 0.5·5/30 = 0.91667 → 0.92 (0.01).
      {1, 0.65, 0.3, 0.92, "rounded to 0.01"},
      // Y = 30 above curve 1's top (20): not cut; pair (1, 2) all the same; D0 to (40, 20)
      // = √(25 + 100) = 11.1803, D1 = 15; 20 - 10·11.1803/26.1803 = 15.7295 → 15.7.
      {2, 0.45, 0.3, 15.7, "uncut curve"},
      // Y = 10: curve 1 cut at 40; D0 = 5, D1 = 15; 20 - 10·5/20 = 17.5.
      {2, 0.45, 0.1, 17.5, "cut curve"},
  };
  for (const Case& c : cases) {
    const std::optional<double> n = ReadChartN(m, *h, c.chart, c.eps, c.tan);
    ASSERT_TRUE(n) << c.why;
    EXPECT_NEAR(*n, c.n, 1e-9) << c.why;
  }
}

TEST_F(Fishing, ChartsByPhiAndTheRange) {
  // At X = 27, Y = 30: 30° 36.0 (above); 35° pair (0, 1) D0 = 7, D1 = 13: 4 - 2·7/20 = 3.3;
  // 40°: pair (1, 2), D0 = √(13² + 10²) = 16.4012, D1 = 33: 20 - 10·16.4012/49.4012 = 16.68
  // → 16.7; 45°: 80 - 34·7/30 = 72.067 → 72.1.
  const double n30 = 36.0, n35 = 3.3, n40 = 16.7, n45 = 72.1;
  struct Case {
    double phi, n;
    int charts;
  } cases[] = {
      {30, n30, 1}, {35, n35, 1}, {40, n40, 1}, {45, n45, 1},
      {32.5, n30 + 0.5 * (n35 - n30), 2}, {47, n40 + 1.4 * (n45 - n40), 2},
      {27, n30 - 0.6 * (n35 - n30), 2},
  };
  for (const Case& c : cases) {
    const HensinEvalRow e = Eval(c.phi, 0.27, 0.3);
    EXPECT_NEAR(e.N, c.n, 1e-9) << c.phi;
    EXPECT_EQ(e.ChartCount, c.charts) << c.phi;
  }
  EXPECT_EQ(Eval(47, 0.27, 0.3).ChartIndex, (std::array<int16_t, 2>{2, 3}));
  EXPECT_EQ(Eval(27, 0.27, 0.3).ChartPhi, (std::array<double, 2>{30, 35}));
  // The range: tanθ 0.6 at 30° in, 0.601 out, 0.7 in at 30.01°; |ε| 1 in, 1.001 out; a
  // negative tanθ out. Outside: N 0 and no chart value left behind.
  struct Range {
    double phi, eps, tan;
    bool inside;
  } ranges[] = {{30, 0.27, 0.6, true},  {30, 0.27, 0.601, false}, {30.01, 0.27, 0.7, true},
                {35, 1.0, 0.3, true},   {35, 1.001, 0.3, false},  {35, 0.27, -0.001, false},
                {40, 0.27, 0.8, true},  {40, 0.27, 0.801, false}};
  for (const Range& r : ranges) {
    h->Eval[0].ChartN = {9, 9};
    h->Eval[0].ChartRead = {true, true};
    const HensinEvalRow e = Eval(r.phi, r.eps, r.tan, 3.25);
    EXPECT_EQ(e.N == 3.25, r.inside) << r.phi << " " << r.eps << " " << r.tan;
    EXPECT_EQ(e.OutsideCharts, !r.inside) << r.phi << " " << r.eps << " " << r.tan;
    if (!r.inside) {
      EXPECT_EQ(e.ChartN, (std::array<double, 2>{0, 0}));
      EXPECT_EQ(e.ChartRead, (std::array<bool, 2>{false, false}));
    }
  }
  // Opening keeps an N read from the file; a typed φ recomputes it.
  EXPECT_DOUBLE_EQ(Eval(30, 0.27, 0.3, 3.25).N, 3.25);
  EvalFishingRow(m, *h, 0, 1);
  EXPECT_DOUBLE_EQ(h->Eval[0].N, n30);
}

TEST_F(Fishing, QAndFAndTheOpening) {
  model::HskRow r;
  r.V = 300;
  r.B = 5;
  h->Eval[0].N = 20;
  FishingQF(m, *h, 0, r);  // γ 10: q = 10·5·20/2 = 500; F = 500·5/300 = 8.333
  EXPECT_DOUBLE_EQ(h->Eval[0].Q, 500);
  EXPECT_DOUBLE_EQ(h->Eval[0].F, 8.333);
  m.GroundSections[0].GammaASub = 1;
  r.B = 2;
  r.V = 20;
  h->Eval[0].N = 12.349;  // q = 12.349; F = 1.2349, cut to 1.234
  FishingQF(m, *h, 0, r);
  EXPECT_DOUBLE_EQ(h->Eval[0].F, 1.234);

  // Opening: tanθ = H/V and |ε| = |2e/B| rounded to 0.001, φ to 0.01; V or B 0 refused.
  model::HskTable t;
  t.Rows.resize(2);
  t.Rows[0].V = 300;
  t.Rows[0].H = 90.3;   // 0.301
  t.Rows[0].B = 10;
  t.Rows[0].E = -1.35;  // |2e/B| = 0.27
  t.Rows[1] = t.Rows[0];
  h->Eval[0].Phi = 30.004;
  h->Eval[0].N = 0;
  h->Eval[1].Phi = 45;
  h->Eval[1].N = 3.25;
  std::string message;
  ASSERT_TRUE(PrepareFishingRows(m, *h, t, &message));
  EXPECT_DOUBLE_EQ(h->Eval[0].TanTheta, 0.301);
  EXPECT_DOUBLE_EQ(h->Eval[0].AbsEps, 0.27);
  EXPECT_DOUBLE_EQ(h->Eval[0].Phi, 30);
  EXPECT_DOUBLE_EQ(h->Eval[1].N, 3.25);
  EXPECT_DOUBLE_EQ(h->Eval[1].Q, 1 * 10 * 3.25 / 2);
  t.Rows[1].B = 0;
  EXPECT_FALSE(PrepareFishingRows(m, *h, t, &message));
  EXPECT_EQ(message, "壁体底面幅(m)が不正です！");
  t.Rows[0].V = 0;
  EXPECT_FALSE(PrepareFishingRows(m, *h, t, &message));
  EXPECT_EQ(message, "鉛直力(t)が不正です！");
}

TEST_F(Fishing, ChartFileFaults) {
  const std::string good = ChartText(kCharts[0]);
  std::string many = "26\r\n";
  for (int j = 0; j < 26; ++j) many += "1,1,0,0,1,1\r\n";
  std::string points = "2\r\n1,126,0,0";
  for (int k = 0; k < 126; ++k) points += ",1,1";
  points += "\r\n1,1,0,0,1,1\r\n";
  struct Case {
    std::string text;
    const char* why;
  } cases[] = {{"1\r\n1,1,0,0,1,1\r\n", "one curve"},
               {many, "26 curves"},
               {points, "126 points"},
               {"2\r\n1,0,0,0\r\n1,1,0,0,1,1\r\n", "a curve without points"},
               {"2\r\n1,1,0,0,abc,1\r\n1,1,0,0,1,1\r\n", "a word"},
               {good.substr(0, good.size() - 8), "cut short"}};
  for (const Case& c : cases) {
    auto fresh = std::make_unique<HensinModule>();
    test_support::WriteBytes(dir / "FAI40.CSV", c.text);
    const FaiReadResult r = ReadFaiCharts(dir.path(), *fresh);
    EXPECT_EQ(r.Status, FaiReadStatus::Damaged) << c.why;
    EXPECT_EQ(r.File, "FAI40.CSV") << c.why;
    EXPECT_FALSE(fresh->FaiChartsLoaded) << c.why;
    EXPECT_EQ(fresh->Charts[0].CurveCount, 0) << c.why;
  }
  fs::remove(dir / "FAI40.CSV");
  auto fresh = std::make_unique<HensinModule>();
  EXPECT_EQ(ReadFaiCharts(dir.path(), *fresh).Status, FaiReadStatus::Missing);
  EXPECT_EQ(FaiMissingMessage("FAI40.CSV"), "--- ERROR ---\n\r\n\rデータファイルFAI40.CSVが開けません!\n\r");
}

// The installed charts read whole and keep the layout the evaluation expects: at least two
// curves, each starting at its upper end, met in file order from x = 0 (at tanθ = 0).
TEST(FishingInstalled, InstalledChartsRead) {
  auto h = std::make_unique<HensinModule>();
  ASSERT_EQ(ReadFaiCharts(fs::path(QW_BIN_DIR), *h).Status, FaiReadStatus::Ok);
  for (int g = 0; g < 4; ++g) {
    const FaiChart& ch = h->Charts[g];
    ASSERT_GE(ch.CurveCount, 2) << g;
    for (int j = 0; j < ch.CurveCount; ++j) {
      const FaiCurve& c = ch.Curves[j];
      for (int k = 1; k < c.PointCount; ++k) EXPECT_LE(c.Y[k], c.Y[k - 1]) << g << " " << j;
      const FaiCurve& before = ch.Curves[j > 0 ? j - 1 : 0];
      if (j > 0) {
        EXPECT_LT(before.X[before.PointCount - 1], c.X[c.PointCount - 1]) << g << " " << j;
        EXPECT_GT(before.Value, c.Value) << g << " " << j;
      }
    }
  }
}

// The installed charts' own curves, read from their files here: items separated by commas
// and line ends, up to the stand-in line.
struct ChartCurve {
  double n;
  std::vector<std::pair<double, double>> points;  // from the upper end down
};
std::vector<ChartCurve> InstalledCurves(const char* file) {
  std::string text = test_support::ReadBytes(fs::path(QW_BIN_DIR) / file);
  text = text.substr(0, text.find("STAND-IN"));
  for (char& c : text)
    if (c == ',' || c == '\r' || c == '\n') c = ' ';
  std::istringstream in(text);
  int curves = 0;
  in >> curves;
  std::vector<ChartCurve> out(static_cast<std::size_t>(curves));
  for (ChartCurve& c : out) {
    int n = 0;
    double label_x = 0, label_y = 0;
    in >> c.n >> n >> label_x >> label_y;
    c.points.resize(static_cast<std::size_t>(n));
    for (auto& [x, y] : c.points) in >> x >> y;
  }
  return out;
}

// Where the horizontal line at y crosses the curve (nullopt above its upper end).
std::optional<double> CutX(const ChartCurve& c, double y) {
  if (c.points.empty() || c.points[0].second < y) return std::nullopt;
  for (std::size_t k = 0; k + 1 < c.points.size(); ++k) {
    const auto [x1, y1] = c.points[k];
    const auto [x2, y2] = c.points[k + 1];
    if (y1 >= y && y >= y2 && y1 != y2) return x1 + (y - y1) * (x2 - x1) / (y2 - y1);
  }
  return std::nullopt;
}

// The shortest distance from (x, y) to the curve's polyline.
double PolylineDistance(const ChartCurve& c, double x, double y) {
  double d = 1e9;
  for (std::size_t k = 0; k + 1 < c.points.size(); ++k) {
    const auto [x1, y1] = c.points[k];
    const auto [x2, y2] = c.points[k + 1];
    const double dx = x2 - x1, dy = y2 - y1;
    const double t = std::clamp(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    d = std::min(d, std::hypot(x - (x1 + t * dx), y - (y1 + t * dy)));
  }
  return d;
}

// On the installed charts a point whose search line passes above every curve's upper end
// reads nothing: the 30° chart's highest curve (N 0.1) starts at tanθ 0.523, the 35°
// chart's at 0.654, below their range limits 0.6 and 0.7. A line just under the highest
// upper end cuts that curve alone; the point before it reads between the last two curves
// (mode 1), beyond it past them (mode 2), distance-weighted as before.
TEST(FishingInstalled, APointAboveEveryCurveReadsNothing) {
  auto h = std::make_unique<HensinModule>();
  ASSERT_EQ(ReadFaiCharts(fs::path(QW_BIN_DIR), *h).Status, FaiReadStatus::Ok);
  model::DesignModel m;
  for (int g = 0; g < 4; ++g) {
    SCOPED_TRACE(kFaiFiles[g]);
    const std::vector<ChartCurve> curves = InstalledCurves(kFaiFiles[g]);
    ASSERT_GE(curves.size(), 2u);
    double top = 0;
    for (const ChartCurve& c : curves) top = std::max(top, c.points[0].second);
    const double limit = g == 0 ? 60 : g == 1 ? 70 : 80;
    // Above every curve, up to the range limit: nothing, for every |ε|.
    for (double y = std::floor(top) + 1; y <= limit; y += 1.5)
      for (double eps : {0.0, 0.413, 1.0})
        EXPECT_FALSE(ReadChartN(m, *h, g, eps, y / 100)) << y << " " << eps;
    // The 40° and 45° charts' curves reach up to the range limit: no point lies above them.
    if (g >= 2) {
      EXPECT_EQ(top, limit);
      continue;
    }
    // Just under the highest upper end only the last curve is cut.
    const double y = top - 0.3;
    const ChartCurve &a = curves[curves.size() - 2], &b = curves.back();
    ASSERT_LT(a.points[0].second, y);
    const std::optional<double> cut = CutX(b, y);
    ASSERT_TRUE(cut);
    for (double x : {*cut - 2, *cut + 2}) {
      const double d0 = PolylineDistance(a, x, y), d1 = PolylineDistance(b, x, y);
      const double n = x <= *cut ? a.n - (a.n - b.n) * d0 / (d0 + d1)
                                 : b.n - (a.n - b.n) * d1 / (d0 - d1);
      const double unit = b.n < 1 ? 0.01 : 0.1;
      const std::optional<double> read = ReadChartN(m, *h, g, x / 100, y / 100);
      ASSERT_TRUE(read) << x;
      EXPECT_NEAR(*read, std::round(n / unit) * unit, 1e-9) << x << ": " << n;
    }
  }
  // A row on such a point: no N, no chart value, whatever φ takes it there; a stored N (one
  // the user typed) stays at the opening.
  struct Row {
    double phi, eps, tan, stored;
    int recompute;
    std::array<bool, 2> read;
    double n;
    bool outside;
  } rows[] = {
      {30, 0.413, 0.547, 0, 1, {false, false}, 0, true},     // above FAI30's N 0.1 curve
      {35, 0.413, 0.66, 0, 1, {false, false}, 0, true},      // FAI35's gap to 0.70
      {32.5, 0.413, 0.547, 0, 1, {false, true}, 0, true},    // the 30° chart of the pair
      {30, 0.413, 0.547, 8.4, 0, {false, false}, 8.4, false},  // stored N kept
      {30, 0.413, 0.547, 8.4, 1, {false, false}, 0, true},   // a typed φ reads again
  };
  for (const Row& r : rows) {
    HensinEvalRow& e = h->Eval[0];
    e = HensinEvalRow{};
    e.Phi = r.phi;
    e.AbsEps = r.eps;
    e.TanTheta = r.tan;
    e.N = r.stored;
    EvalFishingRow(m, *h, 0, r.recompute);
    SCOPED_TRACE(testing::Message() << r.phi << " " << r.tan << " " << r.stored);
    EXPECT_EQ(e.ChartRead, r.read);
    EXPECT_EQ(e.N, r.n);
    EXPECT_EQ(e.OutsideCharts, r.outside);
    if (!r.read[0]) {
      EXPECT_EQ(e.ChartN[0], 0);
    }
    EXPECT_EQ(FishingShown(e, e.N, "0.00"), r.outside ? "----" : "8.40");
    EXPECT_EQ(FishingChartShown(e, 0, "0.00"), "----");
  }
}

// The installed charts are recognised as the stand-ins by their last line; charts without
// it (an office's own, the fixture's) are not, and read the same either way.
TEST_F(Fishing, TheInstalledChartsAreStandIns) {
  EXPECT_FALSE(h->FaiStandIn());
  auto installed = std::make_unique<HensinModule>();
  ASSERT_EQ(ReadFaiCharts(fs::path(QW_BIN_DIR), *installed).Status, FaiReadStatus::Ok);
  for (int g = 0; g < 4; ++g) EXPECT_TRUE(installed->Charts[g].StandIn) << g;
  EXPECT_TRUE(installed->FaiStandIn());
  // The same curves without the line: the same chart, not a stand-in.
  test_support::ScratchFolder office{"qw_fai_office"};
  for (int g = 0; g < 4; ++g) {
    std::string text = test_support::ReadBytes(fs::path(QW_BIN_DIR) / kFaiFiles[g]);
    text.erase(text.find("STAND-IN"));
    test_support::WriteBytes(office / kFaiFiles[g], text);
  }
  auto own = std::make_unique<HensinModule>();
  ASSERT_EQ(ReadFaiCharts(office.path(), *own).Status, FaiReadStatus::Ok);
  EXPECT_FALSE(own->FaiStandIn());
  for (int g = 0; g < 4; ++g) {
    EXPECT_EQ(own->Charts[g].CurveCount, installed->Charts[g].CurveCount);
    for (int j = 0; j < own->Charts[g].CurveCount; ++j) {
      EXPECT_EQ(own->Charts[g].Curves[j].Value, installed->Charts[g].Curves[j].Value);
      EXPECT_EQ(own->Charts[g].Curves[j].X, installed->Charts[g].Curves[j].X);
    }
  }
  // One stand-in among an office's charts is enough for the note.
  test_support::WriteBytes(office / kFaiFiles[2],
                           test_support::ReadBytes(fs::path(QW_BIN_DIR) / kFaiFiles[2]));
  ASSERT_EQ(ReadFaiCharts(office.path(), *own).Status, FaiReadStatus::Ok);
  EXPECT_TRUE(own->FaiStandIn());
}

}  // namespace

namespace {

// A reading below the charts names what lies outside them: φ below 30 degrees, or else the
// point beyond the lowest curve, never a φ that is within the charts.
// A point the charts give no N for names what lies outside them: φ below 30 degrees where
// both charts were read at the point (their N extrapolated to 0 or less), else the point.
TEST(FishingMessages, OutsideTheChartsNamesWhatLiesOutside) {
  const std::string phi20 =
      "φ = 20.0 は図表の範囲外のため、Ｎ値を求められません。\r\nφを確認して下さい。";
  const std::string point =
      "|ε| = 0.530, tanθ = 0.563 の点は図表の曲線の範囲外のため、Ｎ値を求められません。";
  struct Case {
    double phi;
    std::array<bool, 2> read;
    const std::string& message;
  } cases[] = {{20, {true, true}, phi20},
               {20, {false, true}, point},
               {20, {true, false}, point},
               {30, {true, false}, point},
               {30, {false, false}, point}};
  for (const Case& c : cases) {
    HensinEvalRow e;
    e.AbsEps = 0.53;
    e.TanTheta = 0.563;
    e.Phi = c.phi;
    e.ChartCount = static_cast<int16_t>(c.phi == 30 ? 1 : 2);
    e.ChartRead = c.read;
    EXPECT_EQ(FishingOutsideChartsMessage(e), c.message) << c.phi << " " << c.read[0] << c.read[1];
  }
}

}  // namespace

namespace {

// What the grid's φ and N boxes take: one finite number within the field's meaning; the
// box named in the refusal.
TEST(FishingMessages, TypedPhiAndNWithinTheirFields) {
  struct Case {
    const char* box;
    const char* text;
    std::optional<double> value;
    const char* message;
  } cases[] = {
      {"φ", "37.5", 37.5, ""},
      {"φ", "0", 0.0, ""},  // no chart: the page's φ 0 form
      {"φ", "89.99", 89.99, ""},
      {"φ", "90", std::nullopt, "「φ」は 0 以上 90 未満の値を入力して下さい。"},
      {"φ", "-0.1", std::nullopt, "「φ」に負の値は入力できません。"},
      {"φ", "1e308", std::nullopt, "「φ」は 0 以上 90 未満の値を入力して下さい。"},
      {"φ", "1e309", std::nullopt, "「φ」には数値を入力して下さい。"},
      {"φ", "nan", std::nullopt, "「φ」には数値を入力して下さい。"},
      {"N", "999.99", 999.99, ""},
      {"N", "1000", std::nullopt, "「N」は 0～999.99 の範囲で入力して下さい。"},
      {"N", "-2", std::nullopt, "「N」に負の値は入力できません。"},
      {"N", "5 kN", std::nullopt, "「N」には数値を入力して下さい。"},
      {"N", "", std::nullopt, "「N」には数値を入力して下さい。"},  // an emptied cell is no N
  };
  for (const Case& c : cases) {
    std::string message;
    EXPECT_EQ(FishingTypedValue(c.box, c.text, &message), c.value) << c.box << " " << c.text;
    EXPECT_EQ(message, c.message) << c.box << " " << c.text;
  }
}

}  // namespace
