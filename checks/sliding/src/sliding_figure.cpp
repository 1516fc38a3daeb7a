// The figure of one row of the straight-line sliding page.
#include <algorithm>
#include <cmath>
#include <limits>

#include "checks_sliding/sliding_report.h"
#include "model/fixed_text.h"
#include "model/pzk_writer.h"
#include "platform/vb.h"

namespace sliding {
namespace {

using I = int16_t;

// A label: prefix and number in the narrowest form; 30 units a character.
std::string Label(const char* prefix, double v, int decimals, const char* suffix = "") {
  return prefix + model::funFmtNum(v, 1, static_cast<int16_t>(decimals), 0, 0) + suffix;
}

// Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte
// Greek letter counts once.
int Chars(const std::string& text) {
  int n = 0;
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

// Fractions go to the nearest integer, halves to even.
I Round(double v) { return vb::CInt(v); }

// Start position that centres a text between a and b: 15 is half of the 30 units per character.
// Between 1000 and 1600, eight characters start at 1300 - 120 = 1180.
I Centred(int a, int b, const std::string& text) { return Round((a + b) / 2.0 - Chars(text) * 15); }

}  // namespace

// Lays the section out in metres from the toe, maps it to page units with one scale, then places
// dimensions and texts at fixed unit distances from the mapped points. Row i must already be
// calculated, since the geometry is read from its result.
void DrawSlidingFigure(plat::TextWriter& out, const SlidingRecords& src, int i,
                       const std::string& name) {
  const SlidingResult& r = src.results[i];
  const double B = src.rows[i].B;

  enum { P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, kPoints };
  double X[kPoints], Y[kPoints];
  X[P0] = 0, Y[P0] = r.SeaBottom;
  X[P1] = (r.SeaTop - r.SeaBottom) * r.SeaSlope, Y[P1] = r.SeaTop;
  X[P2] = X[P1] + r.b1, Y[P2] = r.SeaTop;
  X[P3] = X[P2], Y[P3] = r.WallBase;
  X[P11] = X[P2], Y[P11] = r.WallBase + r.BlockHeight;
  X[P12] = X[P11] + r.BlockWidth, Y[P12] = Y[P11];
  X[P13] = X[P12], Y[P13] = r.WallBase;
  // The wall's width is the load row's B; the base line then runs 2 m further.
  X[P4] = X[P13] + B, Y[P4] = r.WallBase;
  X[P5] = X[P4] + 2.0, Y[P5] = r.WallBase;
  X[P6] = X[P5], Y[P6] = r.SeaBottom;
  // P7 and P8 stay at base level for now, so they do not influence the extents; their drawn height
  // is set after scaling.
  X[P7] = X[P13], Y[P7] = r.WallBase;
  X[P8] = X[P4], Y[P8] = r.WallBase;
  X[P9] = X[P0] + r.L3, Y[P9] = r.WallBase;
  X[P10] = X[P3] - r.L1, Y[P10] = r.WallBase;

  double min_x = X[P0], max_x = X[P0], min_y = Y[P0], max_y = Y[P0];
  for (int k = 1; k < kPoints; ++k) {
    min_x = std::min(min_x, X[k]), max_x = std::max(max_x, X[k]);
    min_y = std::min(min_y, Y[k]), max_y = std::max(max_y, Y[k]);
  }
  constexpr double kNone = std::numeric_limits<double>::max();
  const double sx = max_x > min_x ? 2500 / (max_x - min_x) : kNone;
  const double sy = max_y > min_y ? 2000 / (max_y - min_y) : kNone;
  // The smaller scale fits both directions without distortion: 25 m by 10 m gives min(100, 200) =
  // 100 units per metre. A direction without extent sets no limit, and with neither the scale is
  // 0.
  const double s = std::min(sx, sy) == kNone ? 0 : std::min(sx, sy);
  int x[kPoints], y[kPoints];
  for (int k = 0; k < kPoints; ++k) {
    x[k] = static_cast<int>(std::trunc((X[k] - min_x) * s)) + 1000;
    // Page y grows downwards, hence max_y - Y. Mapped points stay within 1000-3500 by 800-2800,
    // which fits the 16-bit drawing records.
    y[k] = static_cast<int>(std::trunc((max_y - Y[k]) * s)) + 800;
  }
  // The wall's height is not in the records, so its sides end a fixed 500 units above the block's
  // top.
  y[P7] = y[P11] - 500;
  y[P8] = y[P7];

  out.WriteLine(name);
  // The second number follows the toe's y: 1800 gives trunc(20.0) + 1 = 21.
  out.WriteLine("45  " + model::funFmtNum(std::trunc((y[P0] + 200) / 100.0) + 1, 2, 0, 0, 0));

  auto L = [&](int x1, int y1, int x2, int y2, int c1 = 0) {
    model::WritePzkL(out, I(x1), I(y1), I(x2), I(y2), I(c1), 2);
  };
  auto Y18 = [&](int x1, int y1, int x2, int y2, int code) {
    model::WritePzkY(out, I(x1), I(y1), I(x2), I(y2), 30, 18, I(code));
  };
  auto K = [&](int kx, int ky, int angle, const std::string& text) {
    model::WritePzkK(out, I(kx), I(ky), 60, 60, I(angle), 2, text);
  };
  auto Seg = [&](int a, int b, int c1 = 0) { L(x[a], y[a], x[b], y[b], c1); };

  Seg(P0, P1), Seg(P1, P2), Seg(P2, P3), Seg(P3, P4), Seg(P4, P5), Seg(P0, P6);
  Seg(P13, P7), Seg(P4, P8);
  Seg(P2, P11), Seg(P11, P12);
  Seg(P0, P9, 1);
  Seg(P10, P3, 1);
  Seg(P11, P13), Seg(P3, P12);

  // The plane's horizontal length under the section.
  L(x[P0], y[P0] + 20, x[P0], y[P0] + 150);
  L(x[P9], y[P0] + 20, x[P9], y[P0] + 150);
  Y18(x[P0], y[P0] + 100, x[P9], y[P0] + 100, 2);
  // Without a step the L1 dimension is left out and the remaining names move down by one: L3 is
  // printed as L2, and L2 as L1.
  const std::string l3 = Label(r.StepFlag == 0 ? "L2=" : "L3=", r.L3, 3);
  K(Centred(x[P0], x[P9], l3), y[P0] + 90, 0, l3);

  // First row above: b1, the block and b2.
  const int d1 = std::min(y[P2], y[P11]) - 70;
  L(x[P1], y[P1] - 20, x[P1], d1 - 30);
  Y18(x[P1], d1, x[P2], d1, 2);
  const std::string b1 = Label("b1=", r.b1, 3);
  const int b1_width = Chars(b1) * 30;
  // A text wider than its dimension is moved left to end 30 units before P2: eight characters need
  // 240 units, so over a 150-unit b1 they start at x[P2] - 270.
  K(b1_width > std::abs(x[P2] - x[P1]) ? x[P2] - b1_width - 30 : Centred(x[P1], x[P2], b1), d1 - 10,
    0, b1);
  if (r.BlockWidth > 0.0001) {
    L(x[P11], d1 + 50, x[P11], d1 - 30);
    Y18(x[P11], d1, x[P12], d1, 2);
    const std::string bw = Label("Bf=", r.BlockWidth, 2);
    K(Chars(bw) * 30 > std::abs(x[P11] - x[P12]) ? x[P11] + 30 : Centred(x[P11], x[P12], bw),
      d1 - 10, 0, bw);
    L(x[P12] + 20, y[P12], x[P12] + 100, y[P12]);
    Y18(x[P12] + 80, y[P13], x[P12] + 80, y[P12], 2);
    const std::string bh = Label("Hf=", r.BlockHeight, 2);
    K(x[P12] + 70, Round((y[P12] + y[P13]) / 2.0 + Chars(bh) * 15), 90, bh);
  }
  Y18(x[P13], d1, x[P9], d1, 2);
  const std::string b2 = Label("b2=", r.b2, 3);
  K(Centred(x[P13], x[P9], b2), d1 - 10, 0, b2);

  // Further rows: L1 (with a step), then the wedge's length along the base.
  int d = d1 - 110;
  if (r.StepFlag == 1) {
    L(x[P10], y[P10] - 20, x[P10], d - 30);
    L(x[P2], d + 110, x[P2], d - 30);
    Y18(x[P10], d, x[P2], d, 2);
    const std::string l1 = Label("L1=", r.L1, 3);
    K(Centred(x[P10], x[P2], l1), d - 10, 0, l1);
    // Moves up a row only when L1 was drawn, so the next dimension leaves no gap.
    d -= 110;
  }
  L(x[P10], y[P10] - 20, x[P10], d - 30);
  L(x[P9], y[P9] - 20, x[P9], d - 30, 1);
  Y18(x[P10], d, x[P9], d, 2);
  const std::string l2 = Label(r.StepFlag == 0 ? "L1=" : "L2=", r.L2, 3);
  K(Centred(x[P10], x[P9], l2), d - 10, 0, l2);

  // Level marks.
  const struct {
    int k;
    double level;
  } marks[] = {{P0, r.SeaBottom}, {P1, r.SeaTop}, {P3, r.WallBase}};
  for (const auto& mk : marks) {
    L(x[P0] - 700, y[mk.k], x[P0] - 20, y[mk.k]);
    K(x[P0] - 650, y[mk.k] - 6, 0, model::funFmtNum(mk.level, 6, 3, 0, 0));
  }

  // Heights h and h2 at the toe.
  const int xv = x[P0] - 200;
  Y18(xv, y[P0], xv, y[P3], 2);
  const std::string h = Label("h=", r.h, 3);
  // Text at 90 degrees runs upwards, so its start lies half its length below the middle.
  K(xv - 10, Round((y[P0] + y[P3]) / 2.0 + Chars(h) * 15), 90, h);
  if (r.h2 > 0) {
    // Under 90 units the dimension does not fit between the levels, so two 60-unit strokes run in
    // from outside instead.
    if (std::abs(y[P3] - y[P1]) < 90) {
      L(xv, y[P3], xv, y[P1]);
      Y18(xv, y[P1] - 60, xv, y[P1], 1);
      Y18(xv, y[P3] + 60, xv, y[P3], 1);
    } else {
      Y18(xv, y[P3], xv, y[P1], 2);
    }
    const std::string h2 = Label("h2=", r.h2, 3);
    K(xv + 80, Round((y[P3] + y[P1]) / 2.0 + Chars(h2) * 15), 90, h2);
  }

  // Slope ratio along the face; a vertical face (n = 0) stands at 90 degrees.
  const std::string slope = Label("1:", r.SeaSlope, 1);
  const double theta = std::atan2(1.0, r.SeaSlope);
  const I xm = Round((x[P0] + x[P10]) / 2.0), ym = Round((y[P0] + y[P10]) / 2.0);
  // Steps back half the text's length along the slope, so the text is centred on the face. For n =
  // 2, theta is 26.57 degrees and is written as 27.
  K(Round(xm - Chars(slope) * 15 * std::cos(theta)),
    Round(ym + Chars(slope) * 15 * std::sin(theta)), Round(theta * 180 / kPi), slope);

  // Angle of the plane.
  const I xe = Round(400 * std::cos(r.AlphaRad) + x[P0]);
  const I ye = Round(y[P0] - 400 * std::sin(r.AlphaRad));
  model::WritePzkP(out, I(x[P0] + 400), I(y[P0]), I(x[P0]), I(y[P0]), xe, ye, 2);
  K(x[P0] + 420, Round((y[P0] + ye) / 2.0) + 30, 0, Label("α=", r.AlphaDeg, 3, "(度)"));

  // The wall's loads.
  const I xw = Round((x[P7] + x[P8]) / 2.0);
  Y18(xw, y[P7] - 50, xw, y[P7] + 50, 1);
  const std::string w1 = Label("W1=", r.V, 3, " (kN/m)");
  K(xw - Chars(w1) * 15, y[P7] - 70, 0, w1);
  const I yh = Round((y[P4] + y[P8]) / 2.0);
  // Drawn from right to left at half the wall's drawn height, so the horizontal load points
  // towards the sea side.
  Y18(x[P4] + 220, yh, x[P4] + 20, yh, 1);
  K(x[P4] + 100, yh - 10, 0, Label("H1=", r.H, 3, " (kN/m)"));

  out.WriteLine("$E");
}

}  // namespace sliding
