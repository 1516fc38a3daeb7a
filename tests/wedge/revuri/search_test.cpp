// The trial-wedge search: rounding, geometry, the angle loop, water and load terms, and
// the governing earth pressure against textbook closed forms.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/message.h"
#include "revuri/revuri.h"
#include "wedge_fixture.h"

using namespace revuri;
using wedge_test::FlatGround;

namespace {

constexpr double kRad = 3.141592653589793 / 180;

TEST(WedgeRound, StatedExamplesAndWideTies) {
  struct Case {
    double value, digits, expected;
  } cases[] = {
      {2.5, 0, 2},
      {3.5, 0, 4},
      {-2.5, 0, -2},
      {1.2345, 3, 1.234},
      {1.2346, 3, 1.235},
      {0, 3, 0},
      {-1.2346, 3, -1.235},
      {2.6, 0, 3},
      {0.0004, 3, 0},
      {12.0004999, 3, 12.0},
      // Area terms times 10^6 pass 2^31: the tie must look at the parity of 2147483649
      // (odd), not at a 32-bit overflow of it.
      {2147.4836495, 6, 2147.48365},
      {4294.9672985, 6, 4294.967298},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(wedge_round(c.value, c.digits), c.expected)
        << c.value << " to " << c.digits << " decimals";
  }
}

TEST(WedgeGeometry, SegCrossCodesAndPoint) {
  double x, y;
  EXPECT_EQ(seg_cross(0, 0, 2, 2, 0, 2, 2, 0, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 1);
  // The lines cross at (3, 3): beyond the first segment only, then beyond both.
  EXPECT_EQ(seg_cross(0, 0, 2, 2, 3, 0, 3, 5, x, y), 1);
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 3);
  EXPECT_EQ(seg_cross(0, 0, 5, 5, 3, 0, 3, 1, x, y), 2);
  EXPECT_EQ(seg_cross(0, 0, 1, 1, 3, 0, 3, 1, x, y), 3);
  x = y = 7;
  EXPECT_EQ(seg_cross(0, 0, 1, 1, 0, 1, 1, 2, x, y), -1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(WedgeGeometry, RotationAndArea) {
  double x, y;
  // The failure plane's far point: 100 m from the heel at 30 degrees.
  rotate_point(101, -5, 1, -5, std::sin(60 * kRad), std::cos(240 * kRad), 1, 1, -5, x, y);
  EXPECT_NEAR(x, 1 + 100 * std::cos(30 * kRad), 1e-9);
  EXPECT_NEAR(y, -5 + 50, 1e-9);
  // Triangle (0,0) (4,0) (0,-3): area 6 in either orientation.
  const double tx[] = {0, 4, 0}, ty[] = {0, 0, -3};
  EXPECT_DOUBLE_EQ(rounded_area_centroid(tx, ty, 3), 6);
  const double rx[] = {0, 0, 4}, ry[] = {0, -3, 0};
  EXPECT_DOUBLE_EQ(rounded_area_centroid(rx, ry, 3), 6);
  EXPECT_EQ(rounded_area_centroid(tx, ty, 2), 0);
  // Terms: (x[i-1] - x[i+1]) * y[i] with the indices wrapping.
  EXPECT_DOUBLE_EQ(shoelace_term(tx, ty, 3, 2), (4 - 0) * -3.0);
}

TEST(WedgeSearch, TrialCountFollowsPitchAndAlpha) {
  struct Case {
    double pitch, alpha;
    int trials;
    double last_omega;
  } cases[] = {
      {0.1, 0, 640, 88.9},  {1.0, 0, 63, 87},   {10.0, 0, 6, 75},
      {0.1, 10, 640, 88.9}, {1.0, -10, 53, 77},  // the limit drops to 79 - pitch
  };
  for (const Case& c : cases) {
    auto s = FlatGround(c.alpha);
    s->in.pitch = c.pitch;
    EXPECT_EQ(search_wedges(*s), c.trials) << "pitch " << c.pitch << " alpha " << c.alpha;
    EXPECT_EQ(count_trials(s->in), c.trials);
    EXPECT_DOUBLE_EQ(s->trials[0].omega, 25);
    EXPECT_NEAR(s->trials[c.trials - 1].omega, c.last_omega, 1e-9) << "pitch " << c.pitch;
    EXPECT_LT(s->trials[c.trials - 1].omega, c.last_omega + 1e-12);
  }
}

TEST(WedgeSearch, PitchOutsideTheTablesIsRefused) {
  struct Case {
    double pitch;
    bool accepted;
  } cases[] = {
      {0, false},      {-1, false}, {std::numeric_limits<double>::quiet_NaN(), false},
      {0.036, true},   // 1777 trials
      {0.035, false},  // 1828 trials: more than the table holds
      {1e-300, false},
  };
  for (const Case& c : cases) {
    plat::ScriptedMessageService msgs;
    plat::ScopedMessageService guard(msgs);
    auto s = FlatGround();
    s->in.pitch = c.pitch;
    if (!c.accepted) msgs.Expect(plat::Answer::OK);
    EXPECT_EQ(check_wedge_input(s->in), c.accepted ? 0 : 1) << "pitch " << c.pitch;
    EXPECT_EQ(msgs.Shown().size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
      EXPECT_EQ(msgs.Shown()[0].title, "error");
    }
    EXPECT_EQ(msgs.Unexpected(), 0);
  }
}

// Textbook active earth pressure coefficient (Coulomb; Mononobe-Okabe with the seismic
// angle theta): wall back at psi from the vertical, level ground.
double Ka(double phi, double delta, double psi, double theta) {
  phi *= kRad, delta *= kRad, psi *= kRad, theta *= kRad;
  const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi - theta) /
                                (std::cos(delta + psi + theta) * std::cos(psi)));
  return std::pow(std::cos(phi - psi - theta), 2) /
         (std::cos(theta) * std::pow(std::cos(psi), 2) * std::cos(delta + psi + theta) *
          std::pow(1 + root, 2));
}

TEST(WedgeSearch, GoverningPressureApproachesClosedForms) {
  const double H = 5, g = 18, g_sub = 10, theta01 = std::atan(0.1) / kRad;
  struct Case {
    const char* name;
    double alpha, Kh, Hw, q, expected;
  } cases[] = {
      {"Coulomb", 0, 0, 0, 0, 0.5 * g * H * H * Ka(35, 15, 0, 0)},
      {"Mononobe-Okabe Kh=0.1", 0, 0.1, 0, 0, 0.5 * g * H * H * Ka(35, 15, 0, theta01)},
      {"fully submerged", 0, 0, 5, 0, 0.5 * g_sub * H * H * Ka(35, 15, 0, 0)},
      {"uniform surcharge 10", 0, 0, 0, 10, (0.5 * g * H * H + 10 * H) * Ka(35, 15, 0, 0)},
      {"sloping wall alpha=+10", 10, 0, 0, 0, 0.5 * g * H * H * Ka(35, 15, 10, 0)},
  };
  for (const Case& c : cases) {
    auto s = FlatGround(c.alpha, c.q);
    s->in.Kh = c.Kh;
    s->in.Hw = c.Hw;
    ASSERT_GT(search_wedges(*s), 0) << c.name;
    const GoverningWedge& gov = s->gov;
    EXPECT_NEAR(gov.Pa, c.expected, c.expected * 0.001) << c.name;
    const double ad = (c.alpha + 15) * kRad;
    EXPECT_NEAR(gov.Pah, gov.Pa * std::cos(ad), 0.0006) << c.name;
    EXPECT_NEAR(gov.Pav, gov.Pa * std::sin(ad), 0.0006) << c.name;
    EXPECT_NEAR(gov.theta, c.Kh > 0 ? theta01 : 0, 0.0006) << c.name;
    // The crossing lies on the level ground.
    EXPECT_NEAR(gov.cy, 0, 1e-9) << c.name;
  }
}

TEST(WedgeSearch, WithoutSeismicEveryTrialIsThePlainWedgeFormula) {
  auto s = FlatGround(10, 5);
  s->in.pitch = 1;
  const int n = search_wedges(*s);
  ASSERT_EQ(n, 63);
  for (int i = 0; i < n; ++i) {
    const WedgeTrial& t = s->trials[i];
    EXPECT_EQ(t.k, 0);
    const double pa =
        t.W * std::sin((t.omega - 35) * kRad) / std::cos((t.omega - 35 - 15 - 10) * kRad);
    EXPECT_NEAR(t.Pa, pa, 0.0005 + 1e-12) << "omega " << t.omega;
    // Weight of the triangle top-crossing-heel plus the load on the loaded ground width.
    const double width = 5 * std::tan(10 * kRad) + 5 / std::tan(t.omega * kRad);
    EXPECT_NEAR(t.A1, 0.5 * 5 * width, 0.01) << "omega " << t.omega;
    EXPECT_NEAR(t.q, 5 * width, 0.01) << "omega " << t.omega;
  }
}

// Also a regression: with the ground 0.00005 above the water, the part below lost the
// crossings next to the ground vertices and with them the whole wedge.
TEST(WedgeSearch, WaterLevelTolerances) {
  struct Case {
    const char* name;
    double Hw;
  } cases[] = {
      // The ground vertices stand 0.00005 above / below the water level.
      {"0.00005 above the water", 5 - 0.00005},
      {"0.00005 below the water", 5 + 0.00005},
  };
  for (const Case& c : cases) {
    auto s = FlatGround();
    s->in.Hw = c.Hw;
    s->in.pitch = 1;
    ASSERT_GT(search_wedges(*s), 0);
    const GoverningWedge& g = s->gov;
    auto ground_vertices = [](const WedgePolygon& p) {
      int n = 0;
      for (int i = 0; i < p.count; ++i) n += p.y[i] == 0 ? 1 : 0;
      return n;
    };
    EXPECT_EQ(ground_vertices(g.above), 2) << c.name;  // the wall top and the crossing
    // Below: the ground vertices themselves, or the crossings next to them (which round
    // to the same level).
    EXPECT_EQ(g.below.count, 3) << c.name;
    // Practically all of the wedge is under water either way.
    const double full = 0.5 * 5 * 5 / std::tan(g.omega * kRad);
    EXPECT_EQ(g.A1, 0) << c.name;
    EXPECT_NEAR(g.A2, full, 0.002) << c.name;
    EXPECT_NEAR(g.Pa, 0.5 * 10 * 25 * Ka(35, 15, 0, 0), 0.01 * g.Pa) << c.name;
  }
}

TEST(WedgeSearch, WaterAtOrBelowAMillimetreCountsAsNone) {
  auto dry = FlatGround();
  dry->in.pitch = 1;
  search_wedges(*dry);
  auto wet = FlatGround();
  wet->in.pitch = 1;
  wet->in.Hw = 0.001;
  search_wedges(*wet);
  EXPECT_EQ(wet->gov.below.count, 0);
  EXPECT_EQ(wet->gov.A2, 0);
  EXPECT_EQ(wet->gov.Pa, dry->gov.Pa);
  EXPECT_EQ(wet->gov.A1, dry->gov.A1);
}

TEST(WedgeSearch, HalfSubmergedWedgeSplitsIntoTwoAreas) {
  auto s = FlatGround();
  s->in.pitch = 1;
  s->in.Hw = 2.5;  // water level halfway up the wall
  search_wedges(*s);
  const GoverningWedge& g = s->gov;
  const double c = 1 / std::tan(g.omega * kRad);  // crossing x per metre of height
  // Above: trapezoid between the ground and y = -2.5; below: triangle at the heel.
  EXPECT_NEAR(g.A2, 0.5 * 2.5 * 2.5 * c, 0.002);
  EXPECT_NEAR(g.A1 + g.A2, 0.5 * 5 * 5 * c, 0.003);
  EXPECT_NEAR(g.W, 18 * g.A1 + 10 * g.A2, 1e-9);
  EXPECT_NEAR(g.W_sat, 18 * g.A1 + 20 * g.A2, 1e-9);
}

TEST(WedgeSearch, ApparentSeismicCoefficient) {
  auto s = FlatGround();
  s->in.pitch = 1;
  s->in.Hw = 2.5;
  s->in.Kh = 0.1;
  s->in.kh_option = 1;
  search_wedges(*s);
  for (int i = 0; i < s->n; ++i) {
    const WedgeTrial& t = s->trials[i];
    EXPECT_NEAR(t.k, t.W_sat / t.W * 0.1, 0.0005 + 1e-12);
    EXPECT_GT(t.k, 0.1);
  }
}

TEST(WedgeSearch, ConvertedGroundAngleBecomesDelta) {
  // Default ground of the front end: slope 3 : 2.5, then level at 2.5.
  auto s = std::make_unique<WedgeState>();
  WedgeInput& in = s->in;
  in.H = 5, in.phi = 35, in.gamma = 18, in.gamma_sub = 10, in.gamma_sat = 20, in.pitch = 1;
  in.delta_option = 1;
  in.y[0] = -5;
  in.x[2] = 3, in.y[2] = 2.5;
  in.x[3] = 23, in.y[3] = 2.5, in.q[3] = 10;
  in.x[4] = 1023, in.y[4] = 2.5;
  ASSERT_GT(search_wedges(*s), 0);
  const GoverningWedge& g = s->gov;
  ASSERT_GT(g.cx, 3);
  // beta': wall top to the point at the crossing's height halfway between x = 3 and the
  // crossing.
  const double beta = std::atan(2.5 / ((g.cx - 3) * 0.5 + 3)) / kRad;
  EXPECT_NEAR(g.delta, beta, 0.002);
  EXPECT_NEAR(g.Pah, g.Pa * std::cos(g.delta * kRad), 0.0006);
}

// Regression: the (0, 0, 0) fillers after the point 1000 m out formed a segment back to
// the wall top, which a failure plane below a high ground line crossed: a wedge of tens
// of thousands of square metres.
TEST(WedgeSearch, FillerPointsFormNoGroundAndMissedPlanesAreSkipped) {
  auto s = std::make_unique<WedgeState>();
  WedgeInput& in = s->in;
  in.H = 5, in.delta = 15, in.phi = 35, in.gamma = 18, in.gamma_sub = 10, in.gamma_sat = 20;
  in.pitch = 1;
  in.y[0] = -5;
  in.x[2] = 10, in.y[2] = 60;  // a steep rise to a level 60 m above the wall top
  in.x[3] = 1010, in.y[3] = 60;
  const int n = search_wedges(*s);
  // Only planes steeper than asin(65/100) reach the level within their 100 m.
  const double first = std::ceil(std::asin(0.65) / kRad);
  EXPECT_EQ(n, static_cast<int>(88 - first));
  EXPECT_DOUBLE_EQ(s->trials[0].omega, first);
  for (int i = 0; i < n; ++i) {
    EXPECT_LT(s->trials[i].A1, 65.0 * 100) << "omega " << s->trials[i].omega;
  }
  EXPECT_NEAR(s->gov.cy, 60, 1e-9);
}

TEST(WedgeSearch, NoPositivePressureKeepsTheGoverningWedgeZero) {
  auto s = FlatGround();
  s->in.phi = 89;  // every plane lies below the friction angle
  s->in.pitch = 1;
  EXPECT_EQ(search_wedges(*s), 63);
  EXPECT_EQ(s->gov.Pa, 0);
  EXPECT_EQ(s->gov.omega, 0);
  EXPECT_EQ(s->gov.row, 0);
  EXPECT_EQ(s->gov.cx, 0);
  EXPECT_LT(s->trials[0].Pa, 0);
}

}  // namespace
