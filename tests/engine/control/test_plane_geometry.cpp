// The plane geometry routines on the stated edge cases.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_control/plane_geometry.h"

namespace {

using namespace engine;
constexpr double kPi = 3.141592653589793;

TEST(PlaneGeometry, SegCross) {
  double x = -7, y = -7;
  EXPECT_EQ(seg_cross(0, 0, 2, 0, 1, -1, 1, 1, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 0);
  EXPECT_EQ(seg_cross(0, 0, 2, 0, 3, -1, 3, 1, x, y), 1);
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 0);
  x = y = -7;
  EXPECT_EQ(seg_cross(0, 0, 2, 0, 0, 1, 2, 1, x, y), -1);  // parallel: X untouched
  EXPECT_EQ(x, -7);
  EXPECT_EQ(seg_cross(0, 0, 2, 0, 1, 1, 1, 2, x, y), 2);  // outside the second only
  EXPECT_EQ(seg_cross(0, 0, 2, 0, 3, 1, 3, 2, x, y), 3);
}

TEST(PlaneGeometry, ProjectionAndItsDegenerateSegment) {
  double fx = 0, fy = 0;
  EXPECT_EQ(project_point_segment(0, 0, 2, 0, 3, 1, fx, fy), 1);
  EXPECT_DOUBLE_EQ(fx, 3);
  EXPECT_DOUBLE_EQ(fy, 0);
  // length 0.000005: the projection tests the squared length, extend and offset the length
  EXPECT_EQ(project_point_segment(0, 0, 0.000005, 0, 1, 1, fx, fy), -1);
  double rx = 0, ry = 0;
  EXPECT_EQ(extend_point(0, 0, 0.000005, 0, 1, rx, ry), 0);
  EXPECT_EQ(offset_point(0, 0, 0.000005, 0, 1, rx, ry), 0);
}

TEST(PlaneGeometry, OffsetAndExtend) {
  double rx = 0, ry = 0;
  offset_point(0, 0, 1, 0, 2, rx, ry);
  EXPECT_DOUBLE_EQ(rx, 1);
  EXPECT_DOUBLE_EQ(ry, 2);
  offset_point(0, 0, 1, 0, -2, rx, ry);
  EXPECT_DOUBLE_EQ(ry, -2);
  extend_point(0, 0, 3, 4, 5, rx, ry);
  EXPECT_DOUBLE_EQ(rx, 6);
  EXPECT_DOUBLE_EQ(ry, 8);
}

TEST(PlaneGeometry, AnglesDistancesAndOnSegment) {
  EXPECT_NEAR(angle_between(0, 0, 1, 0, 0, 1), kPi / 2, 1e-15);
  EXPECT_NEAR(angle_between(0, 0, 0, 1, 1, 0), 3 * kPi / 2, 1e-15);
  EXPECT_EQ(angle_between(0, 0, 0, 0, 1, 0), 0.0);
  EXPECT_DOUBLE_EQ(pt_line_dist(0, 0, 2, 0, 1, 3), 3);  // left of P1->P2 is positive
  EXPECT_DOUBLE_EQ(pt_line_dist(0, 0, 2, 0, 1, -3), -3);
  EXPECT_DOUBLE_EQ(pt_line_dist(1, 1, 1, 1, 4, 5), 5);  // degenerate line: |P1Q|
  EXPECT_EQ(point_on_segment(0, 0, 2, 0, 1, 0.00001), 1);
  EXPECT_EQ(point_on_segment(0, 0, 2, 0, 3, 0), 0);
}

TEST(PlaneGeometry, AreasAndMeans) {
  struct Poly {
    std::vector<double> x, y;
    double area, mx, my;
  } polys[] = {
      {{0, 2, 2, 0}, {0, 0, 2, 2}, 4, 1, 1},
      {{0, 3, 0}, {0, 0, 3}, 4.5, 1, 1},
      {{0, 4, 4, 0}, {0, 0, 1, 3}, 8, 2, 1},  // the vertex mean, not the centre of area
  };
  for (const auto& p : polys) {
    double mx, my, twice, strip[8];
    double a = polygon_area_centroid(p.x.data(), p.y.data(), static_cast<int>(p.x.size()), mx, my,
                                     strip, twice);
    EXPECT_DOUBLE_EQ(a, p.area);
    EXPECT_DOUBLE_EQ(twice, 2 * p.area);
    EXPECT_DOUBLE_EQ(mx, p.mx);
    EXPECT_DOUBLE_EQ(my, p.my);
  }
  double x[] = {0, 1, 2, 2}, y[] = {0, 0, 0, 2}, mx, my;
  EXPECT_EQ(polygon_corner_mean(x, y, 4, mx, my), 0);  // (1,0) is a middle point
  EXPECT_DOUBLE_EQ(mx, 4.0 / 3);
  EXPECT_DOUBLE_EQ(my, 2.0 / 3);
}

TEST(PlaneGeometry, ClipSquareByGroundLine) {
  double x[] = {0, 4, 4, 0}, y[] = {0, 0, 4, 4}, xo[8], yo[8];
  int m = 0;
  clip_polygon_by_line(4, x, y, 0, 2, 4, 2, m, xo, yo, 0);
  ASSERT_EQ(m, 4);
  const double ex[] = {0, 4, 4, 0}, ey[] = {0, 0, 2, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(xo[i], ex[i]) << i;
    EXPECT_DOUBLE_EQ(yo[i], ey[i]) << i;
  }
}

TEST(PlaneGeometry, RangePosition) {
  EXPECT_EQ(range_position(1, 3, 1.00005), 1);
  EXPECT_EQ(range_position(1, 3, 2), 2);
  EXPECT_EQ(range_position(1, 3, 3.2), 4);
  EXPECT_EQ(range_position(1, 3, 0.5), 0);
  EXPECT_EQ(range_position(1, 3, 3), 3);
  EXPECT_EQ(range_position(1, 1.00005, 1.00005), 1);  // the test for a comes first
}

}  // namespace
