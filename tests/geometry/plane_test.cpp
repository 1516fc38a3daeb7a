// Plane geometry: result codes, untouched outputs on degenerate input, and the angle
// conventions the exports and the dimension trial rely on.
#include "geometry/plane.h"

#include <gtest/gtest.h>

#include "model/design_model.h"
#include "platform/message.h"

namespace geometry {
namespace {

// One row holds the lines P1P2 and P3P4, the result code and the crossing point of the infinite
// lines through them.
struct IntersectCase {
  const char* what;
  double x1, y1, x2, y2, x3, y3, x4, y4;
  int16_t code;
  double x, y;  // expected point (ignored for -1)
};

TEST(PlaneGeometry, IntersectResultCodes) {
  // Code 0 means the crossing lies within both segments, end points included; 1 means beyond P1P2
  // only, 2 beyond P3P4 only, 3 beyond both. Parallel lines give -1, and so do collinear ones even
  // where they overlap, since no single point exists.
  const IntersectCase cases[] = {
      {"meet at a common end point", 0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0},
      {"cross inside both", 0, 0, 2, 2, 0, 2, 2, 0, 0, 1, 1},
      {"beyond P1P2, within P3P4", 0, 0, 1, 0, 2, -1, 2, 1, 1, 2, 0},
      {"within P1P2, beyond P3P4", 2, -1, 2, 1, 0, 0, 1, 0, 2, 2, 0},
      {"beyond both", 0, 0, 1, 0, 2, 1, 2, 2, 3, 2, 0},
      {"parallel", 0, 0, 1, 0, 0, 1, 1, 1, -1, 0, 0},
      {"collinear, overlapping", 0, 0, 2, 0, 1, 0, 3, 0, -1, 0, 0},
      {"collinear, apart", 0, 0, 1, 0, 5, 0, 6, 0, -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Marker values that no row expects as a result, so a write to the outputs on code -1 shows
    // up.
    double x = 77, y = 88;
    EXPECT_EQ(funIntersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y), c.code);
    if (c.code < 0) {
      EXPECT_EQ(x, 77);
      EXPECT_EQ(y, 88);
    } else {
      EXPECT_NEAR(x, c.x, 1e-12);
      EXPECT_NEAR(y, c.y, 1e-12);
    }
  }
}

TEST(PlaneGeometry, IntersectDegenerateThresholdIsStrict) {
  double x = 77, y = 88;
  // |cross| exactly 1e-10 still counts as crossing.
  EXPECT_GE(funIntersect(0, 0, 1, 0, 0, 0, 0, 1e-10, x, y), 0);
  // The call above may have stored a crossing in x, so the marker is set again before the
  // degenerate call.
  x = 77;
  EXPECT_EQ(funIntersect(0, 0, 1, 0, 0, 0, 0, 0.5e-10, x, y), -1);
  EXPECT_EQ(x, 77);
}

TEST(PlaneGeometry, FootPoint) {
  double x = 0, y = 0;
  EXPECT_EQ(funFootPoint(0, 0, 1, 0, 0.5, 3, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 0.5);
  EXPECT_DOUBLE_EQ(y, 0);
  // On the extension: code 1, the foot is still delivered.
  EXPECT_EQ(funFootPoint(0, 0, 1, 0, 2, 1, x, y), 1);
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 0);
  // A segment shorter than 0.00001 m is degenerate.
  x = 5, y = 6;
  EXPECT_EQ(funFootPoint(0, 0, 0.000001, 0, 1, 1, x, y), -1);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
}

// D is measured from P2 along the direction P1 to P2. Here L = 5, so D = 5 gives (3, 4) + 5 x
// (0.6, 0.8) = (6, 8).
TEST(PlaneGeometry, ExtendPoint) {
  double x = 0, y = 0;
  EXPECT_EQ(funExtendPoint(0, 0, 3, 4, 0, x, y), 0);  // D = 0 gives P2
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 4);
  EXPECT_EQ(funExtendPoint(0, 0, 3, 4, -5, x, y), 0);  // D = -L gives P1
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 0);
  EXPECT_EQ(funExtendPoint(0, 0, 3, 4, 5, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 6);
  EXPECT_DOUBLE_EQ(y, 8);
  x = 5, y = 6;
  EXPECT_EQ(funExtendPoint(1, 1, 1, 1, 2, x, y), -1);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
}

// The point is set off from P2, not P1: for the direction (1, 0) left is (0, 1), so distance 1
// gives (1, 1).
TEST(PlaneGeometry, PerpPointLiesLeftForPositiveDistance) {
  double x = 0, y = 0;
  EXPECT_EQ(funPerpPoint(0, 0, 1, 0, 1, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 1);
  EXPECT_EQ(funPerpPoint(0, 0, 1, 0, -1, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, -1);
  x = 5, y = 6;
  EXPECT_EQ(funPerpPoint(2, 2, 2, 2, 1, x, y), -1);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
}

TEST(PlaneGeometry, Atn2Directions) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  EXPECT_EQ(funAtn2(1, 0), 0);
  // The arguments are x, then y, the reverse of std::atan2. Pi has 15 digits here; a
  // full-precision pi differs by about 7 ulps and would fail these comparisons, which allow 4.
  EXPECT_DOUBLE_EQ(funAtn2(0, 1), 3.14159265358979 / 2);
  EXPECT_DOUBLE_EQ(funAtn2(0, -1), -3.14159265358979 / 2);
  // The negative X axis is +pi, never -pi.
  EXPECT_EQ(funAtn2(-1, 0), 3.14159265358979);
  EXPECT_NEAR(funAtn2(1, 1), 3.14159265358979 / 4, 1e-14);
  EXPECT_NEAR(funAtn2(-1, -1), -3 * 3.14159265358979 / 4, 1e-14);
  EXPECT_EQ(funAtn2(0.0011, 0), 0);  // just long enough: no message
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST(PlaneGeometry, Atn2TooCloseShowsMessage) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  boxes.Expect(plat::Answer::OK);
  // -100 lies outside -pi to pi, so callers can tell it from an angle. This point is 0.0014 from
  // the origin, farther than the accepted (0.0011, 0), so the limit is not on the distance.
  EXPECT_EQ(funAtn2(0.001, 0.001), -100);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "in Function funAtn2 データが不正か座標が近すぎます");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);
  EXPECT_EQ(boxes.Shown()[0].buttons, plat::Buttons::OK);
  EXPECT_EQ(boxes.Shown()[0].title, model::kApplicationTitle);
  EXPECT_EQ(boxes.Unexpected(), 0);
}

TEST(PlaneGeometry, Angle2) {
  EXPECT_EQ(funAngle2(1, 1, 2, 2, 3, 3), 0);                                // same ray
  // The first point is the vertex; the angle runs counterclockwise from the second point's ray to
  // the third's. From +Y to +X is -pi/2, returned as 3 pi/2 because results are not negative.
  EXPECT_DOUBLE_EQ(funAngle2(0, 0, 0, 1, 1, 0), 3 * 3.14159265358979 / 2);  // quarter clockwise
  EXPECT_DOUBLE_EQ(funAngle2(0, 0, 1, 0, 0, 1), 3.14159265358979 / 2);
  EXPECT_DOUBLE_EQ(funAngle2(0, 0, 1, 0, -1, 0), 3.14159265358979);
}

}  // namespace
}  // namespace geometry
