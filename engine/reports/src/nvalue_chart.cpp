// The chart of a sandy section's N-value profile on the bearing page: φ of each layer
// against its elevation, on a 5-unit grid, with the adopted φ.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine_control/rounding.h"
#include "engine_reports/bearing_pages.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using plat::CFormat;

// A range bound moved outwards to a multiple of 5.
double lower_bound5(double v) { return round_unit(v, 5.0, v > 0.0001 ? kRoundDown : kRoundUp); }
// The rounding mode swaps near zero, so the two functions mirror each other: a positive upper
// bound takes kRoundUp and a negative one kRoundDown.
double upper_bound5(double v) { return round_unit(v, 5.0, v > 0.0001 ? kRoundUp : kRoundDown); }

// CP932 stores a half-width character in one byte and a full-width one in two, and the text
// placement below works from that count.
int bytes(const std::string& s) { return plat::Cp932Length(s); }

}  // namespace

int nvalue_chart_pzk(PageWriter& page, const SptCopy& spt, int case_no, int section,
                     DrawingWriter& pza) {
  const int n = std::min(spt.n_count, kNRows);
  if (n < 2) return 0;  // no layer to chart
  const std::string name = CFormat("JIBF%02d%c.PZK", case_no, 'A' + section);
  pza.Begin(name, 46, 20, true);
  page.Drawing(0, name);

  // Row 0 gives only its level. φ is read from row 1 on, here and when the curve is drawn.
  double phi_min = spt.n_phi[1], phi_max = spt.n_phi[1];
  double z_min = spt.n_level[0], z_max = spt.n_level[0];
  for (int r = 1; r < n; ++r) {
    phi_min = std::min(phi_min, spt.n_phi[r]);
    phi_max = std::max(phi_max, spt.n_phi[r]);
    z_min = std::min(z_min, spt.n_level[r]);
    z_max = std::max(z_max, spt.n_level[r]);
  }
  // The 2.5 margin comes before the move to a multiple of 5, so the range cannot be empty. With φ
  // = 30 in each layer, 27.5 becomes 25 and 32.5 becomes 35, and the divisors of sx and sz stay
  // above zero.
  phi_min = lower_bound5(phi_min - 2.5);
  phi_max = upper_bound5(phi_max + 2.5);
  z_min = lower_bound5(z_min - 2.5);
  z_max = upper_bound5(z_max + 2.5);
  const double sx = 1100.0 / (phi_max - phi_min), sz = 1500.0 / (z_max - z_min);
  auto X = [&](double phi) { return 700 + static_cast<int>(std::trunc((phi - phi_min) * sx)); };
  // y falls as the elevation rises: z_min lands on 1800 and z_max at the top of the frame, near
  // 300.
  auto Y = [&](double z) { return 1800 - static_cast<int>(std::trunc((z - z_min) * sz)); };
  const int y_top = Y(z_max), x_right = X(phi_max);
  constexpr double kStep = 5.0, kEps = 1e-9;

  pza.Line(700, 1800, 700, 300, 0, 2);
  pza.Line(700, 300, 1800, 300, 0, 2);
  pza.Line(1800, 300, 1800, 1800, 0, 2);
  pza.Line(1800, 1800, 700, 1800, 0, 2);
  for (double phi = phi_min + kStep; phi <= phi_max - kStep + kEps; phi += kStep)
    pza.Line(X(phi), 1800, X(phi), y_top, 0, 1);
  for (double phi = phi_min; phi <= phi_max + kEps; phi += kStep) {
    const std::string t = CFormat("%1.0f", phi);
    // Two bytes fill one 50-unit cell, so "30" is 50 wide and starts 25 to the left of its grid
    // line.
    pza.Text(X(phi) - ((bytes(t) / 2) * 50) / 2, y_top - 25, 50, 50, 0, 2, t);
  }
  for (double z = z_min + kStep; z <= z_max - kStep + kEps; z += kStep)
    pza.Line(700, Y(z), x_right, Y(z), 0, 1);
  for (double z = z_min; z <= z_max + kEps; z += kStep) {
    const std::string t = CFormat("%1.0f", z);
    // Right-aligned at 25 units a byte: "-10" takes 75 and starts at 600, ending 25 short of the
    // frame.
    pza.Text(700 - 25 - (bytes(t) * 50) / 2, Y(z) + 25, 50, 50, 0, 2, t);
  }
  for (int r = 2; r < n; ++r)
    pza.Line(X(spt.n_phi[r - 1]), Y(spt.n_level[r - 1]), X(spt.n_phi[r]), Y(spt.n_level[r]), 0,
             2);
  for (int r = 1; r < n; ++r) pza.Circle(X(spt.n_phi[r]), Y(spt.n_level[r]), 10, 1);
  const int xa = X(spt.phi_adopted);
  pza.Line(xa, 1800, xa, y_top, 1, 2);
  const std::string adopted = CFormat("採用φ=%1.1f", spt.phi_adopted);
  pza.Text(xa - ((bytes(adopted) / 2) * 50) / 2, 1875, 50, 50, 0, 2, adopted);
  const std::string phi_title = "φ", z_title = "標高";
  pza.Text(1250 - ((bytes(phi_title) / 2) * 80) / 2, y_top - 100, 80, 80, 0, 2, phi_title);
  // The title is 4 bytes, so 160 long. Starting at 1130 centres it on 1050, the middle of the
  // frame's height.
  pza.Text(550, 1800 + ((bytes(z_title) / 2) * 80) / 2 - 750, 80, 80, 90, 2, z_title);
  pza.End();
  return 0;
}

}  // namespace engine
