#include "checks_eccentric/fishing_report.h"

#include <array>
#include <cmath>

#include "checks_eccentric/fishing_port.h"
#include "model/fixed_text.h"
#include "model/pzk_sheet.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace checks_eccentric {

namespace fs = std::filesystem;

std::string PadNum5(int value) {
  std::string s = std::to_string(value);
  if (s.size() > 5) return s.substr(s.size() - 5);
  return std::string(5 - s.size(), ' ') + s;
}

std::string HskkjFigureName(const model::HskRow& row) {
  return "M_HSK" + std::to_string(row.CaseNo) + std::to_string(row.Surcharge) + ".PZK";
}

namespace {

// Drawing positions are worked in doubles and become integers only in the record, to the
// nearest, halves to even.
int Unit(double v) { return static_cast<int>(std::nearbyint(v)); }

// The records of a figure, held and laid out by the drawings' label rule (platform
// drawing_labels.h): the curve values, "N=" and the point's value boxes are labels, the
// grid lines are broken about the texts over them.
struct Records {
  model::PzkDrawing& d;
  plat::SheetBox chart;  // the chart's frame: its curve values stay inside it
  void Line(double x1, double y1, double x2, double y2, bool curve = false) {
    d.Line(Unit(x1), Unit(y1), Unit(x2), Unit(y2), 0, curve ? 3 : 2);
  }
  void Grid(double x1, double y1, double x2, double y2) {
    d.Breakable(true);
    Line(x1, y1, x2, y2);
    d.Breakable(false);
  }
  void Text(double x, double y, int h, const std::string& text) {
    d.Text(Unit(x), Unit(y), h, h, 0, 2, text);
  }
  // A text where it stands clear of the curves and texts, else the nearest place that is,
  // inside its chart: near its curve rather than in another cell, the grid lines broken
  // about it.
  void Label(double x, double y, int h, const std::string& text) {
    d.BeginLabel(kCurveValueSearch);
    d.LabelFrame({chart.left + 1, chart.top + 1, chart.right - 1, chart.bottom - 1});
    Text(x, y, h, text);
    d.EndLabel();
  }
  // A text framed by four lines through (tx - h/4, ty + h/10) and (tx + len·h/2 + h/4,
  // ty - h - h/10), moved with its frame along the axis (places) where that is taken.
  void Framed(double tx, double ty, int h, const std::string& text,
              const std::vector<plat::LabelPlace>& places) {
    d.BeginLabel(places, true);
    Text(tx, ty, h, text);
    const double len = static_cast<double>(text.size());
    const double x1 = tx - h / 4.0, y1 = ty + h / 10.0;
    const double x2 = tx + len * h / 2.0 + h / 4.0, y2 = ty - h - h / 10.0;
    Line(x1, y1, x1, y2);
    Line(x1, y2, x2, y2);
    Line(x2, y2, x2, y1);
    Line(x2, y1, x1, y1);
    d.EndLabel();
  }
  static constexpr plat::LabelSearch kCurveValueSearch{300, 300, 5, 1, 1};
};

// The figure's records as its form writes them: the letter, then fields of five (a text's
// angle too) and its codes " %d %d" (a line) or " %d" (a text's pen); a broken line its
// pieces in its place.
void Emit(const std::vector<model::PzkRecord>& records, const plat::LabelSheet& s,
          std::vector<std::string>& out) {
  // Appended field by field: a literal before a chain of temporaries makes g++ 12 report
  // a false -Wrestrict.
  auto line = [&](int x1, int y1, int x2, int y2, int style, int pen) {
    std::string r = "L";
    for (int v : {x1, y1, x2, y2}) r += PadNum5(v);
    r += ' ';
    r += std::to_string(style);
    r += ' ';
    r += std::to_string(pen);
    out.push_back(std::move(r));
  };
  for (std::size_t i = 0; i < records.size(); ++i) {
    const model::PzkRecord& r = records[i];
    const plat::SheetMark& m = s.marks[i];
    if (r.letter == 'L') {
      if (m.dropped) continue;
      if (m.pieces == 0) {
        line(m.x1, m.y1, m.x2, m.y2, r.style, r.pen);
        continue;
      }
      for (int k = 0; k < m.pieces; ++k) {
        const std::array<int, 4>& p = s.pieces[static_cast<std::size_t>(m.first_piece + k)];
        line(p[0], p[1], p[2], p[3], r.style, r.pen);
      }
    } else if (r.letter == 'K') {
      std::string k = "K";
      for (int v : {m.x, m.y, m.w, m.h, m.angle}) k += PadNum5(v);
      k += ' ';
      k += std::to_string(r.pen);
      out.push_back(std::move(k));
      out.push_back(r.text);
    }
  }
}

double Fix(double v) { return vb::Fix(v); }

void DrawChart(Records& r, const FaiChart& chart, int g, double s, double X0, double Y0, int hc,
               const HensinEvalRow& e) {
  const int G = g == 0 ? 7 : g == 1 ? 8 : 9;
  auto px = [&](double x) { return X0 + Fix(s * x); };
  auto py = [&](double y) { return Y0 - Fix(s * y); };
  // Curves: every fifth point and the last.
  for (int j = 0; j < chart.CurveCount; ++j) {
    const FaiCurve& c = chart.Curves[j];
    const int n = c.PointCount;
    if (n < 2) continue;
    int prev = 0;
    for (int l = 1; l <= n - 3; l += 5) {
      r.Line(px(c.X[prev]), py(c.Y[prev]), px(c.X[l]), py(c.Y[l]), true);
      prev = l;
    }
    r.Line(px(c.X[prev]), py(c.Y[prev]), px(c.X[n - 1]), py(c.Y[n - 1]), true);
  }
  const double top = Y0 - Fix(s * 10 * (G - 1));
  r.chart = {Unit(X0), Unit(top), Unit(X0 + Fix(100 * s)), Unit(Y0)};
  for (int k = 0; k <= 10; ++k) {
    const double x = X0 + Fix(s * 10 * k);
    r.Grid(x, Y0, x, top);
    if (k % 2 == 0) {
      const std::string t = vb::Format(0.1 * k, "0.0");
      r.Text(x - t.size() * 50 / 4.0, Y0 + Fix(1.5 * 50), 50, t);
    }
  }
  {
    const int h = 60;
    const double x = X0 + Fix(90 * s) - h / 2.0, y = Y0 + Fix(2.6 * h);
    r.Text(x, y, h, "ε");
    r.Line(x, y - 60, x, y);
    r.Line(x + 60, y - 60, x + 60, y);
  }
  for (int j = 0; j < G; ++j) {
    const double y = Y0 - Fix(s * 10 * j);
    r.Grid(X0, y, X0 + Fix(100 * s), y);
    const std::string t = vb::Format(0.1 * j, "0.0");
    r.Text(X0 - 50 / 2.0 - t.size() * 50 / 2.0, y + 50 / 2.0, 50, t);
  }
  r.Text(X0 - 5 * 60, Y0 - Fix((10.0 * (G - 1) - 5) * s) + 60 / 2.0, 60, "tanθ");
  static const char* const titles[kFaiCharts] = {"φ＝30ﾟ", "φ＝35ﾟ", "φ＝40ﾟ", "φ＝45ﾟ"};
  r.Text(X0 + Fix(50 * s) - 7 * 60 / 4.0, top - 60 / 2.0, 60, titles[g]);
  for (int j = 0; j < chart.CurveCount; ++j) {
    if (!FaiCurveLabelled(g, j)) continue;
    const FaiCurve& c = chart.Curves[j];
    const std::string t = vb::GeneralNumber(c.Value);
    r.Label(px(c.LabelX) - std::nearbyint(t.size() * hc / 4.0), py(c.LabelY) + hc / 2.0, hc, t);
  }
  if (chart.CurveCount > 0) {
    const FaiCurve& last = chart.Curves[chart.CurveCount - 1];
    r.Label(px(last.LabelX) + hc / 2.0, py(last.LabelY) - hc, hc, "N=");
  }
  const double pX = X0 + Fix(s * 100 * e.AbsEps), pY = Y0 - Fix(s * 100 * e.TanTheta);
  // The point's lines to the axes, inside the chart's frame (a point above the chart's
  // top would run its line through the chart's title).
  const plat::SheetBox frame{Unit(X0), Unit(top), Unit(X0 + Fix(100 * s)), Unit(Y0)};
  for (const std::array<double, 4>& l : {std::array<double, 4>{pX, pY, X0, pY}, {pX, pY, pX, Y0}}) {
    int x1 = Unit(l[0]), y1 = Unit(l[1]), x2 = Unit(l[2]), y2 = Unit(l[3]);
    if (plat::ClipLine(frame, x1, y1, x2, y2)) r.d.Line(x1, y1, x2, y2, 0, 2);
  }
  // The point's values under the ε axis and beside the tanθ axis, slid along their axis
  // where they would stand over its title or a tick's value.
  const std::string te = vb::Format(e.AbsEps, "0.000");
  r.Framed(pX - te.size() * 50 / 4.0, Y0 + Fix(2.6 * 50), 50, te,
           plat::ChainPlaces(false, 400, 5, {0}));
  const std::string tt = vb::Format(e.TanTheta, "0.000");
  r.Framed(X0 - tt.size() * 50 / 2.0 - 5 * 50 / 2.0, pY + 50 / 2.0, 50, tt,
           plat::ChainPlaces(true, 400, 5, {0}));
}

using model::Num;

}  // namespace

void DrawHskkjFigure(std::vector<std::string>& out, const std::string& name, int slot,
                     const HensinModule& h) {
  const HensinEvalRow& e = h.Eval[slot];
  const bool pair = e.ChartCount == 2;
  out.push_back(name);
  out.push_back(pair ? "46  16" : "46  35");
  model::PzkDrawing d(pair ? 16 : 35);
  Records r{d, {}};
  for (int k = 0; k < (pair ? 2 : 1); ++k) {
    const int g = e.ChartIndex[k];
    if (g < 0 || g >= kFaiCharts) continue;
    if (pair)
      DrawChart(r, h.Charts[g], g, 11.82, k == 0 ? 500 : 2500, 1300, 50, e);
    else
      DrawChart(r, h.Charts[g], g, 18.91, 1800, 2700, 55, e);
  }
  const plat::LabelSheet& laid = d.Settled();
  Emit(d.Records(), laid, out);
  out.push_back("$E");
}

HskkjFiles BuildHskkjReport(const model::DesignModel& m, const model::HskTable& t,
                            const HensinModule& h) {
  HskkjFiles f;
  std::vector<std::string>& p = f.Page;
  p.push_back("偏心荷重荷重の検討(漁港旧基準)");
  std::string head;
  for (int16_t v : t.Head.Date) head += Num(v, 4, 0);
  for (int16_t v : t.Head.Time) head += Num(v, 4, 0);
  p.push_back(head + "        " + t.Head.DataName);
  p.push_back("$M0 偏心傾斜荷重の検討");
  p.push_back("$0  1行.PFM");
  const bool tide_first = m.HeadingOrder != 1;
  const bool heading1 = m.HeadingPrint == 1;
  const double gamma = m.GroundSections[0].GammaASub;
  bool page_has_row = false;
  int prev_group = -1;
  for (int i = 0; i < 16; ++i) {
    const int tl = tide_first ? i / 4 : i % 4;
    const int s = tide_first ? i % 4 : i / 4;
    const int c = 4 * tl + s;
    if (m.CaseSelection[tl][s] != 1) continue;
    const int group = tide_first ? tl : s;
    bool starts_group = group != prev_group;
    prev_group = group;
    const std::string tide = m.TideLevelNames[tl] + model::funFmtNum(m.TideLevels[tl], 7, 3, 1, 0) + "m ";
    const std::string& situation = model::SituationName(m, s, 0);
    int rows_of_case = 0;
    for (const model::HskRow& r : t.Rows) rows_of_case += r.CaseNo == c ? 1 : 0;
    bool first_of_case = true;
    for (std::size_t k = 0; k < t.Rows.size() && k < h.Eval.size(); ++k) {
      const model::HskRow& r = t.Rows[k];
      if (r.CaseNo != c) continue;
      const HensinEvalRow& e = h.Eval[k];
      const bool group_head = first_of_case && starts_group;
      if (group_head && heading1) {
        p.push_back("$M1 " + (tide_first ? tide : situation));
        p.push_back(page_has_row ? "$1  1行.PFM" : "$0  1行.PFM");
      }
      std::string heading = heading1 ? "$M2 " : "$M1 ";
      heading += tide_first ? tide + situation + " " : situation + " " + tide;
      if (rows_of_case == 2)
        heading += r.Surcharge == 0 ? " 壁体上の上載荷重を考慮しない場合" : " 壁体上の上載荷重を考慮した場合";
      p.push_back(heading);
      const bool first_spacing = heading1 ? group_head : !page_has_row;
      p.push_back(first_spacing ? "$0  1行.PFM" : "$1  1行.PFM");
      const std::string fig = HskkjFigureName(r);
      if (e.Phi == 0)
        p.push_back("$0  VXM_HKG0.PFM");
      else if (e.ChartCount == 1)
        p.push_back("$0  VXM_HKG1.PFM    " + fig);
      else
        p.push_back("$0  VXM_HKG2.PFM");
      p.push_back("00  " + Num(r.H, 8, 3));
      p.push_back("01  " + Num(r.V, 8, 3));
      p.push_back("02  " + Num(e.TanTheta, 6, 3));
      p.push_back("03  " + Num(r.E, 6, 3));
      p.push_back("04  " + Num(r.B, 6, 3));
      p.push_back("05  " + Num(e.AbsEps, 6, 3));
      // Outside the charts there is no N to show, nor q and F from it, nor a verdict.
      auto dash = [](int width) { return model::funPadStr("----", static_cast<int16_t>(width), 0); };
      auto shown = [&](double v, int width, int decimals) {
        return e.OutsideCharts ? dash(width) : Num(v, width, decimals);
      };
      p.push_back("06  " + shown(e.N, 6, 2));
      p.push_back("07  " + Num(r.AllowableF, 5, 3));
      p.push_back("08  " + shown(e.Q, 8, 3));
      p.push_back("09  " + shown(e.F, 6, 3));
      p.push_back("13  " + Num(gamma, 6, 3));
      if (e.OutsideCharts) {
        p.push_back(std::string("11  ") + kFishingOutsideVerdict);
      } else {
        const bool ok = e.F >= r.AllowableF;
        p.push_back(ok ? "10  ≧" : "10  ＜");
        p.push_back(ok ? "11  OK" : "11  OUT");
      }
      if (e.Phi != 0 && e.ChartCount == 2) {
        p.push_back("$0" + std::string(18, ' ') + fig);
        p.push_back("$0  VXM_HKG3.PFM");
        for (int k = 0; k < 2; ++k)
          p.push_back((k == 0 ? "00  " : "01  ") +
                      (e.ChartRead[k] ? Num(e.ChartN[k], 6, 2) : dash(6)));
      }
      if (e.Phi != 0) DrawHskkjFigure(f.Drawings, fig, static_cast<int>(k), h);
      page_has_row = true;
      first_of_case = false;
    }
  }
  if (h.FaiStandIn()) {
    p.push_back("$0  1行.PFM");
    p.push_back(std::string("00  ") + kFaiStandInNote);
  }
  p.push_back("$E");
  f.Drawings.push_back("$E");
  return f;
}

bool WriteHskkjReport(const fs::path& folder, const model::DesignModel& m, const model::HskTable& t,
                      const HensinModule& h, std::string* failed) {
  const HskkjFiles f = BuildHskkjReport(m, t, h);
  const std::string base = vb::Format(m.ChapterNumbers[20], "00") + "HSKKJ";
  plat::TextWriter pza, pdt;
  auto fail = [&](const std::string& name) {
    if (failed) *failed = name;
    pza.Abandon();
    pdt.Abandon();
    return false;
  };
  if (!pza.Open(folder / (base + ".PZA"), plat::TextWriter::Mode::AtomicNoSync))
    return fail(base + ".PZA");
  for (const std::string& l : f.Drawings) pza.WriteLine(l);
  if (pza.Failed()) return fail(base + ".PZA");
  if (!pdt.Open(folder / (base + ".PDT"), plat::TextWriter::Mode::AtomicNoSync))
    return fail(base + ".PDT");
  for (const std::string& l : f.Page) pdt.WriteLine(l);
  if (pdt.Failed()) return fail(base + ".PDT");
  if (!pza.Commit()) return fail(base + ".PZA");
  if (!pdt.Commit()) return fail(base + ".PDT");
  return true;
}

}  // namespace checks_eccentric
