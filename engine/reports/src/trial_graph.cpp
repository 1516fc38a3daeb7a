// The trial result graph: per check point and variant the sliding and overturning safety
// factors of both situations against the trial tide level, with the minima marked.
// Page nnTRIALG.PDT, drawings M_GRPjjv.PZK in nnTRIALG.PZA (page-number entry 24).
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine_control/settings.h"
#include "engine_reports/drawing_primitives.h"
#include "engine_reports/trials.h"
#include "platform/cp932.h"

namespace engine {

std::array<TrialGraphAxis, 3> trial_graph_axes;

namespace {

using plat::CFormat;

constexpr int kLeft = 450, kRight = 3250, kBottom = 2520, kTop = 520;
constexpr double kWidth = 2800.0, kHeight = 2000.0;
constexpr int kGraphEntry = 24;

int points() { return eng.check_points_in_use(); }

const TideTrialStep& step_at(int r) { return tide_trial_table.steps[r]; }
int steps() {
  return std::min(tide_trial_table.k, static_cast<int>(tide_trial_table.steps.size()));
}

// A factor that was not computed is no value: it is neither plotted nor a minimum.
double factor(int a, int s, int j, int v, int r) {
  const TideTrialStep& t = step_at(r);
  if (a == 0 ? t.sliding_omitted[s][j][v] : t.overturning_omitted[s][j][v])
    return std::numeric_limits<double>::quiet_NaN();
  return a == 0 ? t.sliding[s][j][v] : t.overturning[s][j][v];
}

// K record with the graph's field widths, then its text.
void text(DrawingWriter& d, int x, int y, int size, int angle, const std::string& t) {
  d.WideCodes(true);
  d.Text(x, y, size, size, angle, 2, t);
  d.WideCodes(false);
}

int label_bytes(const std::string& s) {
  const auto cp = plat::ToCp932(s);
  return static_cast<int>(cp ? cp->size() : s.size());
}

// The whole-unit offset of a value on an axis; false when it does not fit a drawing.
bool offset(const TrialGraphAxis& axis, double value, int& out) {
  const double d = std::trunc((value - axis.bottom) * axis.scale);
  if (!std::isfinite(d) || std::fabs(d) > 1.0e6) return false;
  out = static_cast<int>(d);
  return true;
}

bool plot_point(int a, double value, double level, int& x, int& y) {
  int dx = 0, dy = 0;
  if (!offset(trial_graph_axes[a], value, dx) || !offset(trial_graph_axes[2], level, dy))
    return false;
  x = kLeft + dx;
  y = kBottom - dy;
  return true;
}

void square(DrawingWriter& d, int x, int y) {
  d.Line(x - 10, y - 10, x + 10, y - 10, 0, 2);
  d.Line(x + 10, y - 10, x + 10, y + 10, 0, 2);
  d.Line(x + 10, y + 10, x - 10, y + 10, 0, 2);
  d.Line(x - 10, y + 10, x - 10, y - 10, 0, 2);
}

void marker(DrawingWriter& d, int a, int x, int y) {
  if (a == 0) {
    d.WideCodes(true);
    d.Circle(x, y, 10, 2);
    d.WideCodes(false);
  } else {
    square(d, x, y);
  }
}

void styled_line(DrawingWriter& d, int x1, int y1, int x2, int y2, int style) {
  d.WideCodes(true);
  d.Line(x1, y1, x2, y2, style, 2);
  d.WideCodes(false);
}

// The data frame: the curves and markers stay inside it.
constexpr TextBox kDataFrame{kLeft, kTop, kRight, kBottom};

bool in_frame(int x, int y) { return x >= kLeft && x <= kRight && y >= kTop && y <= kBottom; }

// What the curves drew: their lines and the boxes of their markers, in the way of the
// minimum labels.
struct CurveMarks {
  std::vector<std::array<int, 4>> lines;
  std::vector<TextBox> markers;
};

// The least factor of a curve: the first drawn point's, then any smaller (a curve whose
// factors are all large still has its minimum).
struct Minimum {
  double value = 0.0, level = 0.0;
  bool found = false;
};

// A minimum's label: its text (size 60) underlined up to the curve's point (x, y). It stands
// left of the point above its underline; when that runs into a label drawn before (two
// curves at their minimum at one level), a tick label, the frame or a curve, below the
// underline, then right of the point above and below it, then the same again 60 farther
// out at a time (five times), its underline reaching to it. Where every place is taken it
// keeps the first.
void minimum_label(DrawingWriter& d, int x, int y, const std::string& t,
                   std::vector<TextBox>& drawn, const CurveMarks& marks) {
  const int w = ((label_bytes(t) + 1) * 60) / 2, len = label_bytes(t) * 60 / 2;
  struct Place {
    int text_x, text_y, line_end;
  };
  // The four places beside the point, then the same farther out along a longer underline.
  std::vector<Place> places;
  for (int k = 0; k <= 5; ++k) {
    const int out = 60 * k;
    places.push_back({x - w - out, y, x - w - out});
    places.push_back({x - w - out, y + 70, x - w - out});
    places.push_back({x + 30 + out, y, x + w + out});
    places.push_back({x + 30 + out, y + 70, x + w + out});
  }
  Place chosen = places[0];
  for (const Place& p : places) {
    const TextBox b{p.text_x, p.text_y - 60, p.text_x + len, p.text_y};
    const TextBox near{b.left - 1, b.top - 1, b.right + 1, b.bottom + 1};
    const bool clear = b.left >= 0 && b.right <= plat::kSheetWidth &&
                       std::none_of(drawn.begin(), drawn.end(),
                                    [&](const TextBox& o) { return plat::BoxesMeet(b, o); }) &&
                       std::none_of(marks.lines.begin(), marks.lines.end(),
                                    [&](const std::array<int, 4>& l) {
                                      return plat::SegmentMeets(near, l[0], l[1], l[2], l[3]);
                                    }) &&
                       std::none_of(marks.markers.begin(), marks.markers.end(),
                                    [&](const TextBox& m) { return plat::BoxesMeet(near, m); });
    if (clear) {
      chosen = p;
      break;
    }
  }
  text(d, chosen.text_x, chosen.text_y, 60, 0, t);
  d.Line(x, y, chosen.line_end, y, 0, 2);
  drawn.push_back({chosen.text_x, chosen.text_y - 60, chosen.text_x + len, chosen.text_y});
}

}  // namespace

bool trial_axis_step(double largest, double smallest, bool level_axis, double length,
                     TrialGraphAxis& axis) {
  if (!std::isfinite(largest) || !std::isfinite(smallest)) return false;
  double c = 0.01;
  const double kMultipliers[4] = {10.0, 20.0, 25.0, 50.0};
  for (int i = 0;; ++i) {
    const double step = c * kMultipliers[i % 4];
    if (step > 1.0e12) return false;
    double top, low;
    if (level_axis) {
      top = (std::floor(largest / step) + 1.0) * step;
      low = (std::ceil(smallest / step) - 1.0) * step;
    } else {
      top = (std::trunc(largest / step) + 1.0) * step;
      low = (std::trunc(smallest / step) + 0.001) * step;
    }
    int divisions = 0;
    const double span = top - low;
    if (span <= 3.0 * step)
      divisions = 3;
    else if (span <= 4.0 * step)
      divisions = 4;
    else if (span <= 5.0 * step)
      divisions = 5;
    if (divisions != 0) {
      axis.step = step;
      axis.top = top;
      axis.divisions = divisions;
      axis.bottom = top - step * divisions;
      axis.scale = length / (top - axis.bottom);
      return true;
    }
    if (i % 4 == 3) c *= 10.0;
  }
}

bool trial_graph_scale(int j, int v) {
  const int k = steps();
  bool ok = true;
  for (int a = 0; a < 2; ++a) {
    double largest = 0.0, smallest = 0.0;
    bool any = false;
    for (int r = 0; r < k; ++r)
      for (int s = 0; s < 2; ++s) {
        const double f = factor(a, s, j, v, r);
        if (!std::isfinite(f)) continue;
        largest = any ? std::max(largest, f) : f;
        smallest = any ? std::min(smallest, f) : f;
        any = true;
      }
    trial_graph_axes[a] = TrialGraphAxis{};
    // An axis without a value has no scale and no ticks; the other curves still draw.
    if (any) ok = trial_axis_step(largest, smallest, false, kWidth, trial_graph_axes[a]) && ok;
  }
  trial_graph_axes[2] = TrialGraphAxis{};
  if (k < 1) return false;
  ok = trial_axis_step(step_at(k - 1).level, step_at(0).level, true, kHeight, trial_graph_axes[2]) &&
       ok;
  return ok;
}

void trial_graph_frame(int j, DrawingWriter& d, int v) {
  const char* ending = v == 0 ? "壁体上の上載荷重を考慮しない場合" : "壁体上の上載荷重を考慮した場合";
  const double level = eng.check_point[j].pos_y_in;
  const std::string name = eng.cond.point_notation == 1
                               ? CFormat("%s%d", point_label.c_str(), j + 1)
                               : CFormat("検討点 %c", 'a' + j);
  d.Comment("タイトル");
  text(d, 150, 130, 80, 0, CFormat("%s (%+7.3fm)   %s", name.c_str(), level, ending));
  d.Comment("枠線");
  d.Line(10, 2850, 10, 10, 0, 2);
  d.Line(10, 10, 4240, 10, 0, 2);
  d.Line(4240, 10, 4240, 2850, 0, 2);
  d.Line(4240, 2850, 10, 2850, 0, 2);
  d.Line(10, 180, 4240, 180, 0, 2);
  d.Comment("データ枠");
  d.Line(kLeft, kBottom, kLeft, kTop, 0, 2);
  d.Line(kLeft, kTop, kRight, kTop, 0, 2);
  d.Line(kRight, kTop, kRight, kBottom, 0, 2);
  d.Line(kRight, kBottom, kLeft, kBottom, 0, 2);
  d.Comment("X軸タイトル下側");
  text(d, 1660, 2790, 80, 0, "滑動安全率");
  d.Comment("X軸タイトル上側");
  text(d, 1660, 330, 80, 0, "転倒安全率");
  d.Comment("Y軸タイトル");
  text(d, 140, 1680, 80, 90, "検討潮位");
}

namespace {

// Each tick of the three axes: its axis, its place along it (x or y) and its label with
// the label's point.
template <class F>
void each_tick(F&& f) {
  for (int a = 0; a < 3; ++a) {
    const TrialGraphAxis& axis = trial_graph_axes[a];
    if (axis.divisions == 0) continue;
    for (int i = 0; i <= axis.divisions; ++i) {
      const double value = axis.bottom + i * axis.step;
      int off = 0;
      if (!offset(axis, value, off)) continue;
      const std::string label = CFormat("%1.2f", value);
      const int len = label_bytes(label);
      if (a < 2) {
        const int x = kLeft + off;
        f(a, x, label, x - (len * 80) / 4, a == 0 ? 2650 : 470);
      } else {
        const int y = kBottom - off;
        f(a, y, label, kLeft - 50 - (len * 80) / 2, y + 40);
      }
    }
  }
}

}  // namespace

void trial_graph_ticks(DrawingWriter& d) {
  each_tick([&](int a, int at, const std::string& label, int tx, int ty) {
    if (a == 0)
      d.Line(at, kBottom, at, kBottom - 20, 0, 2);
    else if (a == 1)
      d.Line(at, kTop, at, kTop + 20, 0, 2);
    else
      d.Line(kLeft, at, kLeft + 20, at, 0, 2);
    text(d, tx, ty, 80, 0, label);
  });
}

void trial_graph_curves(int j, DrawingWriter& d, int v) {
  const int k = steps();
  Minimum minima[2][2];
  CurveMarks marks;
  for (int a = 0; a < 2; ++a)
    for (int s = 0; s < 2; ++s) {
      bool have_previous = false;
      int px = 0, py = 0;
      for (int r = 0; r < k; ++r) {
        const double value = factor(a, s, j, v, r), level = step_at(r).level;
        int x = 0, y = 0;
        if (!std::isfinite(value) || !plot_point(a, value, level, x, y)) {
          have_previous = false;
          continue;
        }
        // A point off the axes' range is not marked, and its lines stop at the frame.
        if (in_frame(x, y)) {
          marker(d, a, x, y);
          marks.markers.push_back({x - 10, y - 10, x + 10, y + 10});
        }
        int x1 = px, y1 = py, x2 = x, y2 = y;
        if (have_previous && plat::ClipLine(kDataFrame, x1, y1, x2, y2)) {
          styled_line(d, x1, y1, x2, y2, s);
          marks.lines.push_back({x1, y1, x2, y2});
        }
        have_previous = true;
        px = x;
        py = y;
        Minimum& m = minima[a][s];
        if (!m.found || value < m.value) {
          m.value = value;
          m.level = level;
          m.found = true;
        }
      }
    }
  // The minimum labels keep off the data frame and the tick labels too.
  for (const std::array<int, 4>& edge : {std::array<int, 4>{kLeft, kTop, kRight, kTop},
                                         {kRight, kTop, kRight, kBottom},
                                         {kRight, kBottom, kLeft, kBottom},
                                         {kLeft, kBottom, kLeft, kTop}})
    marks.lines.push_back(edge);
  std::vector<TextBox> labels;
  each_tick([&](int, int, const std::string& label, int tx, int ty) {
    labels.push_back(plat::TextBoxOf(tx, ty, 80, 80, 0, label_bytes(label)));
  });
  for (int a = 0; a < 2; ++a)
    for (int s = 0; s < 2; ++s) {
      const Minimum& m = minima[a][s];
      int x = 0, y = 0;
      if (!m.found || !plot_point(a, m.value, m.level, x, y)) continue;
      // A minimum off the axes' range is labelled at the frame's edge beside it.
      x = std::clamp(x, kLeft, kRight);
      y = std::clamp(y, kTop, kBottom);
      minimum_label(d, x, y, CFormat("%1.3f", m.value), labels, marks);
    }
  const int x0 = 3400;
  const char* const kLegend[4] = {"滑動/常  時", "滑動/地震時", "転倒/常  時", "転倒/地震時"};
  for (int i = 0; i < 4; ++i) {
    const int yi = 520 + 320 * i + 50;
    const Minimum& m = minima[i / 2][i % 2];
    text(d, x0 + 250, yi + 80, 80, 0, kLegend[i]);
    marker(d, i / 2, x0 + 100, yi + 40);
    styled_line(d, x0, yi + 40, x0 + 200, yi + 40, i % 2);
    if (m.found) {
      text(d, x0, yi + 170, 80, 0, CFormat("   Min =%7.3f", m.value));
      text(d, x0, yi + 260, 80, 0, CFormat("   W.L.=%+7.3f", m.level));
    } else {
      text(d, x0, yi + 170, 80, 0, "   Min =   ----");
      text(d, x0, yi + 260, 80, 0, "   (算定値なし)");
    }
  }
  d.Line(3350, 520, 4140, 520, 0, 2);
  d.Line(4140, 520, 4140, 1840, 0, 2);
  d.Line(4140, 1840, 3350, 1840, 0, 2);
  d.Line(3350, 1840, 3350, 520, 0, 2);
}

void write_trial_drawing(int j, PageWriter& page, int v, DrawingWriter& d) {
  const std::string name = CFormat("M_GRP%02d%1d.PZK", j, v);
  page.Drawing(j == 0 ? 1 : 0, name);
  d.Begin(name, 45, 31);
  trial_graph_frame(j, d, v);
  const bool scaled = trial_graph_scale(j, v);
  trial_graph_ticks(d);
  if (scaled) trial_graph_curves(j, d, v);
  d.End();
}

int write_trial_graph() {
  if (steps() < 1) return 0;
  const int chapter = engine_settings.page_no[kGraphEntry];
  const std::string page_name = page_file_name(chapter, "TRIALG", ".PDT");
  PageWriter page;
  if (!open_report_page(page, page_name, "連続計算結果グラフ")) return 0;
  DrawingWriter d;
  if (!open_report_drawings(d, page_file_name(chapter, "TRIALG", ".PZA"), "連続計算結果グラフ")) {
    // No drawings: the page that would name them is not left behind.
    page.Close();
    std::error_code ec;
    std::filesystem::remove(page_name, ec);
    return 0;
  }
  page.Line("連続計算結果グラフ");
  write_pdt_header(page);
  page.Unnumbered(0, "連続計算結果グラフ");
  for (int v = 0; v < 2; ++v) {
    if (v == 1 && eng.cond.stability_with_wall_surcharge != 1) continue;
    for (int j = 0; j < points(); ++j) write_trial_drawing(j, page, v, d);
  }
  page.End();
  page.Close();
  d.EndCollection();
  d.Close();
  return 0;
}

}  // namespace engine
