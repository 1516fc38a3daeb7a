/*
 * Turns a row's eccentricity and inclination into the bearing factor N, then into q and F.
 * ReadFaiCharts must fill the module's charts first; PrepareFishingRows then derives each row's
 * point, has EvalFishingRow pick one or two charts by φ, and passes the resulting N to FishingQF.
 * ReadChartN stores its cuts in those shared charts, so a reading changes the module. A point
 * without a reading is flagged OutsideCharts, which the text helpers show as dashes.
 */
#include "checks_eccentric/fishing_port.h"

#include <cmath>
#include <memory>

#include "geometry/plane.h"
#include "model/rounding.h"
#include "platform/items.h"
#include "platform/number_box.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace checks_eccentric {

namespace fs = std::filesystem;

namespace {

// One chart file, free-format items; false on anything the tables cannot hold.
bool ReadChart(const fs::path& file, FaiChart& chart) {
  plat::TextReader text;
  if (!text.Open(file)) return false;
  plat::ItemReader in(text);
  try {
    const int m = in.Int();
    // ReadChartN works on a pair of neighbouring curves, so a chart needs at least two.
    if (m < 2 || m > kFaiCurves) return false;
    chart.CurveCount = static_cast<int16_t>(m);
    for (int j = 0; j < m; ++j) {
      FaiCurve& c = chart.Curves[j];
      c = FaiCurve{};
      c.Value = in.Dbl();
      const int n = in.Int();
      if (n < 1 || n > kFaiPoints) return false;
      c.PointCount = static_cast<int16_t>(n);
      c.LabelX = in.Dbl();
      c.LabelY = in.Dbl();
      for (int k = 0; k < n; ++k) {
        c.X[k] = in.Dbl();
        c.Y[k] = in.Dbl();
      }
    }
    chart.StandIn = false;
    while (!in.AtEof()) {
      std::string line = in.TextLine();
      // A line of blanks only is erased whole, since the search then returns npos.
      line.erase(0, line.find_first_not_of(" \t"));
      if (line.rfind(kFaiStandInMark, 0) == 0) chart.StandIn = true;
    }
  } catch (const plat::ItemError&) {
    return false;
  }
  return true;
}

double Distance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// The smallest distance from (X, Y) to the curve's segments.
double CurveDistance(const FaiCurve& c, double X, double Y) {
  // A curve of one point has no segments and keeps this 999.
  double d = 999;
  for (int m = 0; m + 1 < c.PointCount; ++m) {
    double fx = 0, fy = 0;
    if (geometry::funFootPoint(c.X[m], c.Y[m], c.X[m + 1], c.Y[m + 1], X, Y, fx, fy) == 0) {
      d = std::min(d, Distance(X, Y, fx, fy));
    } else {
      d = std::min(d, Distance(X, Y, c.X[m], c.Y[m]));
      // Every other segment's end is the next one's start and is covered there; only the last end
      // needs its own test.
      if (m == c.PointCount - 2) d = std::min(d, Distance(X, Y, c.X[m + 1], c.Y[m + 1]));
    }
  }
  return d;
}

}  // namespace

FaiReadResult ReadFaiCharts(const fs::path& folder, HensinModule& h) {
  // The charts are read into a separate set, so a missing or damaged file leaves those in the
  // module untouched. The set lives on the heap because four charts of 25 curves with 125 points
  // take about 200 KB.
  auto charts = std::make_unique<std::array<FaiChart, kFaiCharts>>();
  for (int g = 0; g < kFaiCharts; ++g) {
    const fs::path file = folder / kFaiFiles[g];
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return {FaiReadStatus::Missing, kFaiFiles[g]};
    if (!ReadChart(file, (*charts)[g])) return {FaiReadStatus::Damaged, kFaiFiles[g]};
  }
  h.Charts = *charts;
  h.FaiChartsLoaded = true;
  return {};
}

std::string FaiMissingMessage(const std::string& file) {
  // The line breaks of this message are LF CR, as the system writes them.
  return "--- ERROR ---\n\r\n\rデータファイル" + file + "が開けません!\n\r";
}

std::string FaiDamagedMessage(const std::string& file) {
  return "データファイル" + file + "が読めません。";
}

std::string FishingOutsideChartsMessage(const HensinEvalRow& e) {
  // Where the charts were read at the point but give no N, below 30 degrees it is φ that
  // lies outside them; otherwise it is the point (|ε|, tanθ).
  const bool read = e.ChartRead[0] && (e.ChartCount != 2 || e.ChartRead[1]);
  if (e.Phi < 30 && read)
    return "φ = " + vb::Format(e.Phi, "0.0") +
           " は図表の範囲外のため、Ｎ値を求められません。\r\nφを確認して下さい。";
  return "|ε| = " + vb::Format(e.AbsEps, "0.000") + ", tanθ = " + vb::Format(e.TanTheta, "0.000") +
         " の点は図表の曲線の範囲外のため、Ｎ値を求められません。";
}

std::optional<double> FishingTypedValue(const std::string& box, const std::string& text,
                                        std::string* message) {
  // An emptied cell is no φ and no N: WholeNumber, not a box's empty 0.
  const std::string name = "「" + box + "」";
  const std::optional<double> v = vb::WholeNumber(text);
  const plat::NumberRange range = box == "φ" ? plat::NumberRange{0, 90, false, true}
                                             : plat::NumberRange{0, 999.99};
  const std::optional<std::string> why = v ? plat::RangeRefusal(name, *v, range)
                                           : plat::NotANumberMessage(name);
  if (!why) return v;
  if (message) *message = *why;
  return std::nullopt;
}

std::string FishingShown(const HensinEvalRow& e, double value, const char* pattern) {
  return e.OutsideCharts ? "----" : vb::Format(value, pattern);
}

std::string FishingChartShown(const HensinEvalRow& e, int k, const char* pattern) {
  return k >= 0 && k < 2 && e.ChartRead[k] ? vb::Format(e.ChartN[k], pattern) : "----";
}

std::optional<double> ReadChartN(const model::DesignModel& m, HensinModule& h, int chart,
                                 double eps, double tan) {
  // Finds the curves on either side of the point along the horizontal line through it, then
  // weights their values by the point's distance to each. Cuts left by an earlier reading are
  // cleared first.
  FaiChart& ch = h.Charts[chart];
  const int M = ch.CurveCount;
  const double X = 100 * eps, Y = 100 * tan;
  for (int j = 0; j < M; ++j) {
    FaiCurve& c = ch.Curves[j];
    c.Cut = 0;
    c.CutX = c.CutY = 0;
    // A curve whose first point lies below the line counts as uncut, even if it rises later.
    if (c.PointCount < 1 || c.Y[0] < Y) continue;
    for (int k = 0; k + 1 < c.PointCount; ++k) {
      double x = 0, y = 0;
      // The line runs from -10 to 110, past both chart edges, so a cut at 0 or 100 is still inside
      // it. The first cut along the curve is kept.
      if (geometry::funIntersect(-10, Y, 110, Y, c.X[k], c.Y[k], c.X[k + 1], c.Y[k + 1], x, y) == 0) {
        c.Cut = 1;
        c.CutX = x;
        c.CutY = y;
        break;
      }
    }
  }
  int first = -1, mode = -1, last_cut = -1;
  // Starts just below 0 so that a point with X = 0 can still be bracketed.
  double d = -0.001;
  for (int j = 0; j < M; ++j) {
    const FaiCurve& c = ch.Curves[j];
    if (c.Cut != 1) continue;
    last_cut = j;
    // Passes on until X lies above the previous cut and not above this one. With cuts at 20, 35
    // and 50, X = 40 stops at the third curve and takes the pair 1, 2.
    if (d >= X || X > c.CutX) {
      d = c.CutX;
      continue;
    }
    first = j == 0 ? 0 : j - 1;
    // Mode 0 extrapolates before the first curve, 1 interpolates within the pair, 2 extrapolates
    // past the last curve.
    mode = j == 0 ? 0 : 1;
    break;
  }
  // A line above every curve brackets nothing: the pair of the first two curves (N 10
  // and 7 on the 30° chart for a point where the chart reads below 0.1) is no reading.
  if (last_cut < 0) return std::nullopt;
  if (mode < 0) {
    // No cut bounds the point on the right. The uncut curve after the last cut one serves as the
    // other side; if there is none, the last two curves are extrapolated. As M is at least 2, the
    // index stays valid.
    if (last_cut < M - 1) {
      first = last_cut;
      mode = 1;
    } else {
      first = last_cut - 1;
      mode = 2;
    }
  }
  const FaiCurve& c0 = ch.Curves[first];
  const FaiCurve& c1 = ch.Curves[first + 1];
  const double D0 = CurveDistance(c0, X, Y), D1 = CurveDistance(c1, X, Y);
  const double A = c0.Value, B = c1.Value;
  // With A = 10 and B = 7: mode 1 at distances 1 and 2 gives 9, mode 0 at 1 and 3 gives 11.5, mode
  // 2 at 3 and 1 gives 5.5. Equal distances in modes 0 and 2 would divide by zero, so the nearer
  // end's curve value is used.
  double n;
  // A point on both curves at once has no weight: it takes the nearer curve's value.
  if (mode == 1)
    n = D0 + D1 == 0 ? A : A - (A - B) * D0 / (D0 + D1);
  else if (mode == 0)
    n = D1 == D0 ? A : A + (A - B) * D0 / (D1 - D0);
  else
    n = D0 == D1 ? B : B - (A - B) * D1 / (D0 - D1);
  // The step follows the second curve of the pair: 0.01 when its value is below 1, otherwise 0.1.
  return model::funRound(m, n, B < 1 ? 0.01 : 0.1, 0);
}

void EvalFishingRow(const model::DesignModel& m, HensinModule& h, int slot, int recompute) {
  HensinEvalRow& e = h.Eval[slot];
  const double phi = e.Phi;
  struct Pick {
    int count, a, b;
  } pick;
  // A φ equal to a chart's angle uses that chart alone; others use the two around it. Below 30 and
  // above 45 the nearest pair is extrapolated.
  if (phi < 30) pick = {2, 0, 1};
  else if (phi == 30) pick = {1, 0, 0};
  else if (phi < 35) pick = {2, 0, 1};
  else if (phi == 35) pick = {1, 1, 1};
  else if (phi < 40) pick = {2, 1, 2};
  else if (phi == 40) pick = {1, 2, 2};
  else if (phi < 45) pick = {2, 2, 3};
  else if (phi == 45) pick = {1, 3, 3};
  else pick = {2, 2, 3};
  static const double kChartPhi[kFaiCharts] = {30, 35, 40, 45};
  e.ChartCount = static_cast<int16_t>(pick.count);
  e.ChartIndex = {static_cast<int16_t>(pick.a), static_cast<int16_t>(pick.count == 2 ? pick.b : 0)};
  // With a single chart ChartPhi keeps its earlier content, so it may be read only when ChartCount
  // is 2.
  if (pick.count == 2) e.ChartPhi = {kChartPhi[pick.a], kChartPhi[pick.b]};
  e.OutsideCharts = false;
  e.ChartN = {0, 0};  // no chart value may stand for another point
  e.ChartRead = {false, false};
  // The tanθ limit for a pair follows its upper chart: φ = 32 allows 0.7. Past the limit N is
  // cleared, whatever recompute says.
  const double limit = phi <= 30 ? 0.6 : phi <= 35 ? 0.7 : 0.8;
  if (e.AbsEps > 1 || e.TanTheta < 0 || e.TanTheta > limit) {
    e.N = 0;
    e.OutsideCharts = true;
    return;
  }
  bool read = true;
  for (int k = 0; k < pick.count; ++k) {
    const std::optional<double> n = ReadChartN(m, h, e.ChartIndex[k], e.AbsEps, e.TanTheta);
    e.ChartRead[k] = n.has_value();
    e.ChartN[k] = n.value_or(0);
    read = read && n.has_value();
  }
  // With recompute 0 an N already held is kept, even if a chart gave no reading; the chart values
  // above are refreshed all the same.
  if (recompute == 0 && e.N != 0) return;
  if (!read) {
    e.N = 0;
    e.OutsideCharts = true;
    return;
  }
  // The charts are 5 degrees apart: readings of 10 and 20 at 30 and 35 give 14 for φ = 32, and 6
  // for φ = 28.
  if (pick.count == 1)
    e.N = e.ChartN[0];
  else
    e.N = e.ChartN[0] + (phi - e.ChartPhi[0]) / 5 * (e.ChartN[1] - e.ChartN[0]);
  // Extrapolated past the charts: no bearing factor at all, not a negative one.
  if (e.N <= 0) {
    e.N = 0;
    e.OutsideCharts = true;
  }
}

double FishingGamma(const model::DesignModel& m) { return m.GroundSections[0].GammaASub; }

void FishingQF(const model::DesignModel& m, HensinModule& h, int slot, const model::HskRow& row) {
  HensinEvalRow& e = h.Eval[slot];
  // F is worked from the rounded q. With γ = 10, B = 4, N = 5 and V = 200, q is 100 and F is 2.
  // Call this after every change of N, as q and F do not follow by themselves.
  e.Q = model::funRound(m, FishingGamma(m) * row.B * e.N / 2, 0.001, 0);
  e.F = row.V == 0 ? 0 : model::funRound(m, e.Q * row.B / row.V, 0.001, 1);
}

// The slots must already hold each row's φ and N. A row with V or B of 0 stops the run before its
// divisions, but the rows before it have been updated by then.
bool PrepareFishingRows(const model::DesignModel& m, HensinModule& h, const model::HskTable& t,
                        std::string* message) {
  for (std::size_t i = 0; i < t.Rows.size() && i < h.Eval.size(); ++i) {
    const model::HskRow& r = t.Rows[i];
    if (r.V == 0) {
      if (message) *message = "鉛直力(t)が不正です！";
      return false;
    }
    if (r.B == 0) {
      if (message) *message = "壁体底面幅(m)が不正です！";
      return false;
    }
    HensinEvalRow& e = h.Eval[i];
    e.TanTheta = model::funRound(m, r.H / r.V, 0.001, 0);
    // The sign of e is dropped: e = -0.5 with B = 4 gives 0.25. H/V keeps its sign, and a negative
    // one falls outside the charts.
    e.AbsEps = model::funRound(m, std::fabs(2 * r.E / r.B), 0.001, 0);
    e.Phi = model::funRound(m, e.Phi, 0.01, 0);
    EvalFishingRow(m, h, static_cast<int>(i), 0);
    FishingQF(m, h, static_cast<int>(i), r);
  }
  return true;
}

}  // namespace checks_eccentric
