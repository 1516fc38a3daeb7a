// write_wedge_drawing: REVURI1.PZK, the figure of the governing wedge on the report page,
// in drawing records (L lines, K texts) of integer units, y growing downward.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "revuri/revuri.h"

namespace revuri {
namespace {

// Drawing units are whole numbers computed in doubles: a record with a coordinate that
// does not fit the record's integer fields (or is no number) is left out of the drawing.
bool Fits(double v) { return v >= INT32_MIN && v <= INT32_MAX; }

class DrawingWriter {
 public:
  explicit DrawingWriter(plat::TextWriter& out) : out_(out) {}

  void Line(double x1, double y1, double x2, double y2, int style, int pen) {
    if (!Fits(x1) || !Fits(y1) || !Fits(x2) || !Fits(y2)) return;
    out_.WriteLine(plat::CFormat("L %4d %4d %4d %4d %d %d", static_cast<int>(x1),
                                 static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2),
                                 style, pen));
  }
  void L4(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, 0, 4); }
  void L2(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, 0, 2); }
  void L1(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, 0, 1); }
  void L13(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, 1, 3); }

  void Text(const char* head, double x, double y, const std::string& text) {
    if (!Fits(x) || !Fits(y)) return;
    out_.WriteLine(plat::CFormat(head, static_cast<int>(x), static_cast<int>(y)));
    out_.WriteLine(text);
  }
  void K50(double x, double y, const std::string& t) { Text("K %4d %4d   50   50    0 2", x, y, t); }
  void K50v(double x, double y, const std::string& t) { Text("K %4d %4d   50   50   90 2", x, y, t); }
  void K60(double x, double y, const std::string& t) { Text("K %4d %4d   60   60    0 2", x, y, t); }
  void K80(double x, double y, const std::string& t) { Text("K %4d %4d   80   80    0 2", x, y, t); }

 private:
  plat::TextWriter& out_;
};

double Trunc(double v) { return std::trunc(v); }

// Load marks along one loaded row: every 50 units, or at most this many spread over the
// row's length, so that no row makes the drawing large.
constexpr int kMaxLoadMarks = 100;

}  // namespace

int write_wedge_drawing(const std::filesystem::path& folder, const WedgeState& st) {
  const WedgeInput& in = st.in;
  const GoverningWedge& g = st.gov;
  // The figure clips the ground at xc on its own copy: the profile stays as computed.
  double x[kProfileCapacity], y[kProfileCapacity], q[kProfileCapacity];
  std::copy(std::begin(in.x), std::end(in.x), x);
  std::copy(std::begin(in.y), std::end(in.y), y);
  std::copy(std::begin(in.q), std::end(in.q), q);

  const double span = g.cy > 0 ? g.cy - y[0] + 5 : in.H + 5;
  const double s = 2000 / span;
  const double ox = x[0] > x[1] ? 500 : std::fabs(s * x[0]) + 500;
  const auto X = [&](double v) { return Trunc(s * v + ox); };
  const auto Y = [&](double v) { return 2000 - Trunc(s * (v - y[0])); };
  const double xc = g.cx + 5;

  plat::TextWriter out;
  if (!out.Open(folder / kDrawingFile, plat::TextWriter::Mode::AtomicNoSync)) {
    plat::MsgBox("[REVURI1.PZK]がオープンできません。", plat::Buttons::OK, plat::Icon::None,
                 "error");
    return 1;
  }
  DrawingWriter d(out);
  out.WriteLine(kDrawingFile);
  out.WriteLine("45 30");
  out.WriteLine("# レイアウト枠");
  out.WriteLine("# 形状");
  if (Fits(X(xc))) out.WriteLine(plat::CFormat("L  250 2000 %4d 2000 0 4", static_cast<int>(X(xc))));

  double ymin = 9999;        // highest load line drawn
  double ground_top = 9999;  // highest ground point drawn
  const int segments = std::min(20, st.profile_points - 1);
  for (int i = 0; i < segments; ++i) {
    if (std::fabs(x[i] - xc) < 0.0001) break;
    if (xc < x[i + 1] && x[i + 1] != x[i]) {
      y[i + 1] = y[i] + (y[i + 1] - y[i]) * (xc - x[i]) / (x[i + 1] - x[i]);
      x[i + 1] = xc;
    }
    const double X1 = X(x[i]), Y1 = Y(y[i]), X2 = X(x[i + 1]), Y2 = Y(y[i + 1]);
    d.L4(X1, Y1, X2, Y2);
    if (i > 0) ground_top = std::min({ground_top, Y1, Y2});
    if (q[i + 1] > 0.0001) {
      const double h = 0.1 * q[i + 1];  // the load line stands 0.1 m per kN/m2 above
      const double Ya = 2000 - Trunc(s * (h + y[i] - y[0]));
      const double Yb = 2000 - Trunc(s * (h + y[i + 1] - y[0]));
      ymin = std::min({ymin, Ya, Yb});
      d.L2(X1, Ya, X2, Yb);
      d.K50(Trunc((X1 + X2) * 0.5 - 112), std::min(Ya, Yb),
            plat::CFormat("q=%1.3lfkN/m\\U2", q[i + 1]));
      const double hq = Trunc(0.1 * q[i + 1] * s);
      const double pitch = std::max(50.0, std::ceil((X2 - X1) / kMaxLoadMarks));
      for (int m = 0; m < kMaxLoadMarks && X1 + m * pitch < X2; ++m) {
        const double xa = X1 + m * pitch;
        if (X2 - xa < 25) continue;
        const double yl = Y1 - Trunc((Y1 - Y2) / (X2 - X1) * (xa - X1));
        d.L2(xa, yl, xa, yl - hq);
        d.L2(xa, yl, xa - 10, yl - 30);
        d.L2(xa, yl, xa + 10, yl - 30);
      }
      d.L2(X2, Y2, X2, Yb);
      d.L2(X2, Y2, X2 - 10, Y2 - 30);
      d.L2(X2, Y2, X2 + 10, Y2 - 30);
    }
  }
  // Without any load line the dimensions stand above the highest ground point.
  if (ymin == 9999 && ground_top != 9999) ymin = ground_top;

  d.L2(X(in.x[0]), Y(in.y[0]), X(g.cx), Y(g.cy));

  // Width b of the wedge's ground surface; with the converted ground angle it starts at
  // the end of the first row when the crossing lies beyond it, as b/2 does.
  const bool beta = in.delta_option == 1;
  const double x_from = beta && in.x[2] <= g.cx ? in.x[2] : in.x[1];
  {
    const double Xs = X(x_from), Xe = X(g.cx);
    const double Yd = beta ? ymin - 300 : ymin - 200;
    d.L1(Xs, Yd, Xe, Yd);
    const double a = Xs > Xe ? -20 : 20;
    d.L1(Xs, Yd, Xs + a, Yd + 10);
    d.L1(Xs, Yd, Xs + a, Yd - 10);
    d.L1(Xe, Yd, Xe - a, Yd + 10);
    d.L1(Xe, Yd, Xe - a, Yd - 10);
    d.L1(Xs, Yd - 50, Xs, Yd + 50);
    d.L1(Xe, Yd - 50, Xe, Yd + 50);
    d.K50(Trunc((Xs + Xe) * 0.5 - 80), Yd - 10,
          plat::CFormat("b=%1.3lf", std::fabs(g.cx - x_from)));
  }
  if (beta) {
    const double xh = x_from;
    const double Xh = X(xh);
    const double Xm = Trunc(0.5 * ((s * g.cx + ox) + (s * xh + ox)));
    const double Yh = ymin - 200;
    d.L1(Xh, Yh, Xm, Yh);
    d.L1(Xh, Yh, Xh + 20, Yh + 10);
    d.L1(Xh, Yh, Xh + 20, Yh - 10);
    d.L1(Xm, Yh, Xm - 20, Yh + 10);
    d.L1(Xm, Yh, Xm - 20, Yh - 10);
    d.L1(Xh, Yh - 50, Xh, Yh + 50);
    d.L1(Xm, Yh - 50, Xm, Yh + 50);
    d.K50(Trunc((Xh + Xm) * 0.5) - 37, Yh, "b/2");
    d.L13(X(in.x[1]), Y(in.y[1]), Xm, Y(g.cy));
    d.K60(X(in.x[1]) + 100, Y(in.y[1]), plat::CFormat("β'=%1.3lf°", g.delta));
    d.L1(X(in.x[1]), Y(in.y[1]), X(in.x[1]) + 500, Y(in.y[1]));
  }

  const double xl = in.x[0] < in.x[1] ? in.x[0] : in.x[1];
  {
    const double Xl = X(xl) - 200, Yt = Y(in.y[1]), Yb = Y(in.y[0]);
    d.L1(Xl, Yt, Xl, Yb);
    d.L1(Xl, Yt, Xl + 10, Yt + 20);
    d.L1(Xl, Yt, Xl - 10, Yt + 20);
    d.L1(Xl, Yb, Xl + 10, Yb - 20);
    d.L1(Xl, Yb, Xl - 10, Yb - 20);
    d.L1(Xl - 30, Yt, Xl + 30, Yt);
    d.K50v(Xl, Trunc((Yt + Yb) * 0.5) + 87, plat::CFormat("H=%1.3lf", in.H));
    d.L4(X(in.x[1]), Y(in.y[1]), X(in.x[1]) - 130, Y(in.y[1]));
  }
  if (in.Hw > 0.0001) {
    const double Xw = X(xl) - 100, Yw = Y(in.y[0] + in.Hw), Yb = Y(in.y[0]);
    d.L1(Xw, Yw, Xw, Yb);
    d.L1(Xw, Yw, Xw + 10, Yw + 20);
    d.L1(Xw, Yw, Xw - 10, Yw + 20);
    d.L1(Xw, Yb, Xw + 10, Yb - 20);
    d.L1(Xw, Yb, Xw - 10, Yb - 20);
    d.L1(Xw - 30, Yw, Xw + 30, Yw);
    d.K50v(Xw, Trunc((Yw + Yb) * 0.5) + 100, plat::CFormat("Hw=%1.3lf", in.Hw));
  }
  d.K80(X(in.x[0]) + 75, Y(in.y[0]) - 25, plat::CFormat("ω=%4.1f°", g.omega));

  // The governing trial with two neighbours on each side; rows outside the table read as
  // zeros.
  d.K80(1000, 2200, "          ω       Pa");
  for (int r = -2; r <= 2; ++r) {
    const int row = g.row + r;
    const WedgeTrial t = row >= 0 && row < kMaxTrials ? st.trials[row] : WedgeTrial{};
    const char* fmt = r == 0 ? "※採用値 %4.1f°%8.3lf (kN/m)" : "         %4.1f°%8.3lf (kN/m)";
    d.K80(1000, 2440 + 80 * r, plat::CFormat(fmt, t.omega, t.Pa));
  }

  if (in.Hw > 0.0001) {
    const double xw = in.x[0] + (in.x[1] - in.x[0]) / in.H * in.Hw;  // wall back at the level
    const double Yw = Y(in.y[0] + in.Hw);
    d.L2(X(xw), Yw, X(xc), Yw);
    const double Xs = X(g.cx + 2);
    d.L1(Xs - 24, Yw - 40, Xs + 24, Yw - 40);
    d.L1(Xs - 24, Yw - 40, Xs, Yw);
    d.L1(Xs, Yw, Xs + 24, Yw - 40);
    d.L1(Xs - 40, Yw + 15, Xs + 40, Yw + 15);
    d.L1(Xs - 20, Yw + 30, Xs + 20, Yw + 30);
    d.L1(Xs - 5, Yw + 45, Xs + 5, Yw + 45);
    d.K60(Xs + 100, Yw, "W.L.");
  }
  if (!out.Commit()) {
    plat::MsgBox("[REVURI1.PZK]がオープンできません。", plat::Buttons::OK, plat::Icon::None,
                 "error");
    return 1;
  }
  return 0;
}

}  // namespace revuri
