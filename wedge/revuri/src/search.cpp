// The trial-wedge search: the input reader of REVURI.DAT and the loop over the
// failure-plane angles that fills the trial table and the governing wedge.

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/items.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "revuri/revuri.h"

namespace revuri {
namespace {

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kPi = 3.141592653589793;

void ShowError(const std::string& text) {
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::None, "error");
}

// A value line that is not its number: the run stops, naming the line and the item.
void ShowUnreadable(int line, const std::string& item) {
  ShowError("REVURI.DAT の " + std::to_string(line) + " 行目（" + item + "）が数値として読めません。");
}

// The number of profile points that form the real ground: up to the last point that is
// not a (0, 0, 0) filler (point 1, the wall top, is (0, 0, 0) itself).
int RealProfilePoints(const WedgeInput& in) {
  int last = 1;
  for (int k = kProfileRead - 1; k > 1; --k) {
    if (in.x[k] != 0 || in.y[k] != 0 || in.q[k] != 0) {
      last = k;
      break;
    }
  }
  return last + 1;
}

// Adds the vertex to the polygon; false when the polygon is full.
bool AddVertex(WedgePolygon& p, double x, double y) {
  if (p.count >= kMaxVertices) return false;
  p.x[p.count] = x;
  p.y[p.count] = y;
  ++p.count;
  return true;
}

// The part of the wedge above (above = true) or below the water level y_w: the vertices
// on that side (the level itself within tol) and the rounded crossings of the edges with
// the water line. A crossing next to a vertex is left out only when that vertex is in
// the part itself: a ground vertex just above the level (outside the narrower tolerance
// of the part below) would otherwise take its crossing with it, and the part below would
// lose the whole wedge.
void SplitAtWater(const WedgePolygon& wedge, double y_w, bool above, WedgePolygon& out) {
  out = WedgePolygon{};
  const double tol = above ? 0.0001 : 0.00001;
  const auto inside = [&](double yv) {
    return (above ? yv > y_w : yv < y_w) || std::fabs(y_w - yv) < tol;
  };
  const double wx1 = wedge.x[0] - 100, wx2 = wedge.x[0] + 100;
  const int nv = wedge.count;
  for (int i = 0; i < nv; ++i) {
    const int next = (i + 1) % nv;
    const double xi = wedge.x[i], yi = wedge.y[i];
    if (inside(yi)) AddVertex(out, xi, yi);
    double cx, cy;
    if (seg_cross(xi, yi, wedge.x[next], wedge.y[next], wx1, y_w, wx2, y_w, cx, cy) == 0) {
      const bool at_start = std::fabs(cx - xi) < 0.0001 && std::fabs(cy - yi) < 0.0001;
      const bool at_end =
          std::fabs(cx - wedge.x[next]) < 0.0001 && std::fabs(cy - wedge.y[next]) < 0.0001;
      const bool covered = (at_start && inside(yi)) || (at_end && inside(wedge.y[next]));
      if (!covered) AddVertex(out, wedge_round(cx, 3), wedge_round(cy, 3));
    }
  }
}

}  // namespace

int read_wedge_input(const std::filesystem::path& folder, WedgeInput& in) {
  const std::filesystem::path path = folder / kInputFile;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    ShowError("REVURI.DAT が見つかりません。");
    return 1;
  }
  plat::TextReader reader;
  if (!reader.Open(path)) {
    ShowError("REVURI.DAT が読み込めません。");
    return 1;
  }
  constexpr int kLines = 14 + kProfileRead;
  std::string lines[kLines];
  for (int i = 0; i < kLines; ++i) {
    if (!reader.ReadLine(lines[i])) {
      ShowError("REVURI.DAT のデータが不足しています。");
      return 1;
    }
  }
  // Lines 2 to 14, in file order; the option lines are integers.
  double* reals[] = {&in.H,         &in.B,  &in.alpha, &in.delta,     nullptr, &in.phi,  &in.gamma,
                     &in.gamma_sub, &in.Hw, &in.Kh,    &in.gamma_sat, nullptr, &in.pitch};
  int* ints[] = {nullptr, nullptr, nullptr, nullptr, &in.delta_option, nullptr, nullptr,
                 nullptr, nullptr, nullptr, nullptr, &in.kh_option,    nullptr};
  static const char* const names[] = {
      "土圧作用高 Ｈ", "壁体底面幅 Ｂ", "壁面傾斜角 α", "壁面摩擦角 δ", "δ値の選択",
      "内部摩擦角 φ",  "空中重量 γ",    "水中重量 γ’",  "水位 Ｈｗ",     "設計水平震度 Ｋh",
      "飽和重量 γt",   "地震時水位以下慣性力の選択", "計算ピッチ"};
  // Each value line holds its number whole: "nan", "inf", a number beyond the double range
  // or any other text is damage, never a value of 0.
  // The rule of the data files' number items (plat::LineNumber), an option a whole number.
  for (int i = 0; i < 13; ++i) {
    const std::optional<double> v = plat::LineNumber(lines[1 + i]);
    const bool whole = v && *v == std::floor(*v) && std::fabs(*v) <= 32767;
    if (!v || (ints[i] && !whole)) {
      ShowUnreadable(2 + i, names[i]);
      return 1;
    }
    if (reals[i])
      *reals[i] = *v;
    else
      *ints[i] = static_cast<int>(*v);
  }
  // With the converted ground angle as delta the wall back counts as vertical.
  if (in.delta_option == 1) {
    in.alpha = 0;
    in.delta = 0;
  }
  // A profile line holds x, y and q and nothing else.
  for (int k = 0; k < kProfileRead; ++k) {
    const std::optional<std::vector<double>> p = plat::LineNumbers(lines[14 + k]);
    if (!p || p->size() != 3) {
      ShowUnreadable(15 + k, "地表面形状の点 " + std::to_string(k));
      return 1;
    }
    in.x[k] = (*p)[0];
    in.y[k] = (*p)[1];
    in.q[k] = (*p)[2];
  }
  return 0;
}

int count_trials(const WedgeInput& in, int cap) {
  const double limit = (in.alpha < 0 ? 89 + in.alpha : 89) - in.pitch;
  int n = 0;
  // The same accumulation as the search: omega grows by repeated addition.
  for (double omega = 25; omega < limit && n < cap; omega += in.pitch) ++n;
  return n;
}

int check_wedge_input(const WedgeInput& in) {
  // Beyond any wall and ground there is, the products of the report (weights, moments,
  // ground rows) would leave the double range.
  bool plausible = true;
  for (double v : {in.H, in.B, in.alpha, in.delta, in.phi, in.gamma, in.gamma_sub, in.Hw, in.Kh,
                   in.gamma_sat, in.pitch})
    plausible = plausible && std::fabs(v) <= kMaxInputMagnitude;
  for (int k = 0; k < kProfileRead; ++k)
    plausible = plausible && std::fabs(in.x[k]) <= kMaxInputMagnitude &&
                std::fabs(in.y[k]) <= kMaxInputMagnitude && std::fabs(in.q[k]) <= kMaxInputMagnitude;
  if (!plausible) {
    ShowError("入力データの値が大きすぎます（絶対値が1E+12を超えます）。");
    return 1;
  }
  // Written so that a NaN pitch fails too.
  if (!(in.pitch > 0)) {
    ShowError("計算ピッチが正しくありません（0以下）。");
    return 1;
  }
  if (count_trials(in) > kMaxTrials) {
    ShowError("計算ピッチが小さすぎます（試行数が1800を超えます）。");
    return 1;
  }
  return 0;
}

int search_wedges(WedgeState& s) {
  WedgeInput& in = s.in;
  s.n = 0;
  for (auto& row : s.trials) row = WedgeTrial{};
  s.gov = GoverningWedge{};
  s.profile_points = RealProfilePoints(in);

  const double x0 = in.x[0], y0 = in.y[0];
  const double limit = (in.alpha < 0 ? 89 + in.alpha : 89) - in.pitch;
  WedgePolygon wedge;
  WedgePolygon above, below;

  for (double omega = 25; omega < limit; omega += in.pitch) {
    if (s.n >= kMaxTrials) break;  // check_wedge_input keeps the loop within the table
    // Failure plane: 100 m from the heel at omega above the horizontal.
    double fx, fy;
    rotate_point(x0 + 100, y0, x0, y0, std::sin((90 - omega) * kDegToRad),
                 std::cos((270 - omega) * kDegToRad), 1, x0, y0, fx, fy);

    for (int v = 0; v < 30; ++v) wedge.x[v] = wedge.y[v] = 0;
    double q = 0;
    int j = 0;
    bool crossed = false;
    double cx = 0, cy = 0;
    // Only the real ground: segments up to the point laid 1000 m out.
    for (int i = 0; i + 1 < s.profile_points; ++i) {
      wedge.x[j] = in.x[i];
      wedge.y[j] = in.y[i];
      const bool at_heel_i = in.x[i] == x0 && in.y[i] == y0;
      const bool at_heel_next = in.x[i + 1] == x0 && in.y[i + 1] == y0;
      if (at_heel_i || at_heel_next) continue;
      double px, py;
      const int hit = seg_cross(in.x[i], in.y[i], in.x[i + 1], in.y[i + 1], x0, y0, fx, fy, px, py);
      if (hit != 0) {
        const double dx = std::fabs(in.x[i] - in.x[i + 1]);
        const double dy = std::fabs(in.y[i] - in.y[i + 1]);
        if (dx < 0.0001) {
          // a vertical segment carries no load
        } else if (dy < 0.0001) {
          q += dx * in.q[i + 1];
        } else {
          q += std::sqrt(dx * dx + dy * dy) * in.q[i + 1];  // load on the slope length
        }
        ++j;
        continue;
      }
      if (in.delta_option == 1) {
        // beta': from the wall top to the point at the crossing's height halfway between
        // the second surface vertex and the crossing.
        const double dyb = py - wedge.y[0];
        const double dxb = (px - wedge.x[1]) * 0.5 + wedge.x[1] - wedge.x[0];
        // A plane that meets the ground at the heel itself (a wall of no height) has no
        // direction to take beta' from: that plane gives no trial.
        if (dyb == 0 && dxb == 0) break;
        in.delta = wedge_round(std::atan(dyb / dxb) * 180 / kPi, 3);
      }
      cx = px;
      cy = py;
      wedge.x[j + 1] = wedge_round(cx, 3);
      wedge.y[j + 1] = wedge_round(cy, 3);
      const double dx = std::fabs(wedge.x[j] - wedge.x[j + 1]);
      const double dy = std::fabs(wedge.y[j] - wedge.y[j + 1]);
      if (dy < 0.0001) {
        q += dx * in.q[i + 1];
      } else {
        q += std::sqrt(dx * dx + dy * dy) * in.q[i + 1];
      }
      crossed = true;
      break;
    }
    // A failure plane that meets no ground segment has no wedge: the trial is skipped.
    if (!crossed) continue;

    q = wedge_round(q, 3);
    wedge.x[j + 2] = x0;
    wedge.y[j + 2] = y0;
    wedge.count = j + 3;

    double A1, A2;
    if (in.Hw > 0.001) {
      const double y_w = in.Hw - in.H;
      SplitAtWater(wedge, y_w, true, above);
      SplitAtWater(wedge, y_w, false, below);
      A1 = rounded_area_centroid(above.x, above.y, above.count);
      A2 = rounded_area_centroid(below.x, below.y, below.count);
    } else {
      above = wedge;
      below = WedgePolygon{};
      A1 = rounded_area_centroid(above.x, above.y, above.count);
      A2 = 0;
    }
    A1 = wedge_round(A1, 3);
    A2 = wedge_round(A2, 3);
    const double W = in.gamma * A1 + in.gamma_sub * A2 + q;
    const double W_sat = in.gamma * A1 + in.gamma_sat * A2 + q;
    // The apparent coefficient W'/W * Kh of a wedge of no weight is 0/0: the run cannot
    // go on (trial_wedge says so).
    if (in.kh_option != 0 && W == 0) {
      s.weightless = true;
      continue;
    }
    const double k = in.kh_option == 0 ? in.Kh : wedge_round(W_sat / W * in.Kh, 3);
    const double theta = wedge_round(std::atan(k) * 180 / kPi, 3);
    const double Pa =
        wedge_round(W * std::sin((omega - in.phi + theta) * kDegToRad) /
                        (std::cos(theta * kDegToRad) *
                         std::cos((omega - in.phi - in.delta - in.alpha) * kDegToRad)),
                    3);

    s.trials[s.n] = WedgeTrial{omega, Pa, W, W_sat, A1, A2, q, k};

    // Strictly larger: on equal Pa the earlier, smaller omega stays.
    if (s.gov.Pa < Pa) {
      GoverningWedge& g = s.gov;
      g.row = s.n;
      g.omega = omega;
      g.Pa = Pa;
      const double ad = (in.alpha + in.delta) * kPi / 180;
      g.Pah = wedge_round(std::cos(ad) * Pa, 3);
      g.Pav = wedge_round(std::sin(ad) * Pa, 3);
      g.W = W;
      g.W_sat = W_sat;
      g.k = k;
      g.theta = theta;
      g.cx = cx;
      g.cy = cy;
      g.nv = wedge.count;
      g.above = above;
      g.below = below;
      g.A1 = A1;
      g.A2 = A2;
      g.q = q;
      g.delta = in.delta;
    }
    ++s.n;
  }
  return s.n;
}

bool wedge_results_finite(const WedgeState& s) {
  const auto finite = [](std::initializer_list<double> values) {
    for (double v : values)
      if (!std::isfinite(v)) return false;
    return true;
  };
  for (int i = 0; i < s.n; ++i) {
    const WedgeTrial& t = s.trials[i];
    if (!finite({t.omega, t.Pa, t.W, t.W_sat, t.A1, t.A2, t.q, t.k})) return false;
  }
  const GoverningWedge& g = s.gov;
  if (!finite({g.omega, g.Pa, g.Pah, g.Pav, g.W, g.W_sat, g.k, g.theta, g.cx, g.cy, g.A1, g.A2,
               g.q, g.delta}))
    return false;
  for (const WedgePolygon* p : {&g.above, &g.below})
    for (int v = 0; v < p->count; ++v)
      if (!finite({p->x[v], p->y[v]})) return false;
  return true;
}

int trial_wedge(const std::filesystem::path& folder) {
  // The tables are static, allocated once, as the calculator always had them.
  static WedgeState state;
  state = WedgeState{};
  if (read_wedge_input(folder, state.in) != 0) return 1;
  if (check_wedge_input(state.in) != 0) return 1;
  search_wedges(state);
  if (state.weightless) {
    ShowError("くさびの重量が0のため見かけの震度が求められません。単位体積重量を確認してください。");
    return 1;
  }
  if (!wedge_results_finite(state)) {
    ShowError("計算結果が数値になりません。入力データの値の大きさを確認してください。");
    return 1;
  }
  // Angles were tried but no failure plane reached the ground: no answer. With no angle
  // below the limit at all (a steep negative wall inclination) nothing was tried, and the
  // answer is the governing wedge's zeros, as when no trial gives a positive pressure.
  if (state.n == 0 && count_trials(state.in) > 0) {
    ShowError("すべり面が地表面と交わりません。地表面形状を確認してください。");
    return 1;
  }
  if (write_wedge_answer(folder, state) != 0) return 1;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  if (write_wedge_report(folder, state, local) != 0) return 1;
  return 0;
}

int revuri_main() {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  return trial_wedge(ec ? std::filesystem::path(".") : folder);
}

}  // namespace revuri
