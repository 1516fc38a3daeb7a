// The engine's plane geometry on the cross-section (x horizontal, y the level, upward):
// pure functions on doubles that read only their arguments and write only their
// out-arguments. Used by the block division, the block outlines, the wall pieces, the
// earth-pressure wedges and the drawings.
#pragma once

namespace engine {

inline constexpr double tol_len = 1e-10;   // degenerate length
inline constexpr double tol_pos = 0.0001;  // same position or level
inline constexpr double tol_dist = 1e-9;   // side of a line
inline constexpr double tol_end = 0.001;   // distance beyond a segment's end

// seg_cross: crossing X of line P1P2 with line P3P4. -1 when parallel (X untouched);
// else 0 on both segments, 1 outside the first only, 2 outside the second only, 3 both.
int seg_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
              double y4, double& xo, double& yo);

// project_point_segment: foot F of the perpendicular from Q on line P1P2. -1 degenerate
// (squared length below tol_len); 0 F on the segment, 1 outside.
int project_point_segment(double x1, double y1, double x2, double y2, double qx, double qy,
                          double& fx, double& fy);

// extend_point: the point on line P1P2 at distance |P1P2| + e from P1. -1 degenerate.
int extend_point(double x1, double y1, double x2, double y2, double e, double& rx, double& ry);

// offset_point: P2 moved by e at right angles to P1->P2, to its left (right for e < 0).
int offset_point(double x1, double y1, double x2, double y2, double e, double& rx, double& ry);

// vec_dot: (B - A) . (D - C); vec_cross: (Bx-Ax)(Dy-Cy) - (By-Ay)(Dx-Cx).
double vec_dot(double ax, double ay, double bx, double by, double cx, double cy, double dx,
               double dy);
double vec_cross(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                 double dy);

// pt_line_dist: signed distance of Q from line P1P2, positive to the left; |P1Q| for a
// degenerate line.
double pt_line_dist(double x1, double y1, double x2, double y2, double qx, double qy);

// angle_between: radians from O->P to O->Q counter-clockwise, in [0, 2 pi); 0 when a
// direction is degenerate.
double angle_between(double ox, double oy, double px, double py, double qx, double qy);

// point_on_segment: 1 when Q lies on segment P1P2 (distance sum within tol_pos).
int point_on_segment(double x1, double y1, double x2, double y2, double qx, double qy);

// polygon_area_centroid: area (0 for n < 3); mx, my the plain mean of the vertices when
// the area is positive; strip[i] = (x[i-1] - x[i+1]) y[i] and twice_area = |sum|.
double polygon_area_centroid(const double* x, const double* y, int n, double& mx, double& my,
                             double* strip, double& twice_area);

inline constexpr int kCornerMeanMax = 126;
// polygon_corner_mean: mean of the corners without the middle points of level runs.
// Returns 0; -1 (mx, my = 0) for more than 126 points or when every point is a middle
// point of one level run.
int polygon_corner_mean(const double* x, const double* y, int n, double& mx, double& my);

// clip_polygon_by_line: the polygon's points on or below (side 0) or on or above
// (side 1) the ground line A-B with its horizontal continuations, with the crossings
// on A-B added. xo, yo need room for 2n points. Returns 0.
int clip_polygon_by_line(int n, const double* x, const double* y, double ax, double ay, double bx,
                         double by, int& m, double* xo, double* yo, int side);

// range_position: 1 c at a, 3 c at b (within tol_pos; a first), 0 below a, 4 above b,
// 2 strictly inside.
int range_position(double a, double b, double c);

}  // namespace engine
