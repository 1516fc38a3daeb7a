// Plane geometry in the coordinates of the cross-section (X landwards, Y upwards, metres).
// Used by the L-shaped block outline, the drawing of caisson infill boundaries, the input
// check, the exports and the dimension trial. No state.
#pragma once

#include <cstdint>

namespace geometry {

// The value of pi the system has always used (slightly below pi at full precision);
// pi/2 and 2pi are derived from it so that angles match the stored results.
inline constexpr double kPi = 3.14159265358979;

// funCross: (X2 - X1)(Y4 - Y3) - (Y2 - Y1)(X4 - X3), cross product of P1->P2 and P3->P4.
double funCross(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                double Y4);

// funDot: dot product of the vectors P1->P2 and P3->P4.
double funDot(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
              double Y4);

// funIntersect: crossing of the lines P1P2 and P3P4 into (X, Y).
// Returns -1 when the lines are parallel (|cross| < 1e-10; X, Y untouched); otherwise 0,
// plus 1 when the point lies outside segment P1P2, plus 2 when outside P3P4 (end points
// count as inside).
int16_t funIntersect(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                     double Y4, double& X, double& Y);

// funFootPoint: foot of the perpendicular from P onto the line P1P2 into (X, Y).
// Returns -1 for a degenerate line (squared length < 1e-10; X, Y untouched), 0 when the
// foot lies within the segment, 1 when on its extension.
int16_t funFootPoint(double X1, double Y1, double X2, double Y2, double XP, double YP, double& X,
                     double& Y);

// funExtendPoint: the point on the line P1P2 at distance |P1P2| + D from P1 (D beyond P2
// for D > 0). Returns -1 for a degenerate line (X, Y untouched), else 0.
int16_t funExtendPoint(double X1, double Y1, double X2, double Y2, double D, double& X, double& Y);

// funPerpPoint: the point at distance D from P2 on the perpendicular to P1P2 through P2,
// left of P1->P2 for D > 0. Returns -1 for a degenerate line (X, Y untouched), else 0.
int16_t funPerpPoint(double X1, double Y1, double X2, double Y2, double D, double& X, double& Y);

// funAtn2 (CalTool): direction angle of (DX, DY) in (-pi, pi]. When both components are
// within 0.001 it shows "in Function funAtn2 データが不正か座標が近すぎます" (exclamation,
// OK) through the message service and returns -100.
double funAtn2(double DX, double DY);

// funAngle2: angle in [0, 2pi) turned anticlockwise from the ray C->P1 to the ray C->P2.
// A ray too short for funAtn2 goes on with its -100 (plus 2pi), as the callers expect.
double funAngle2(double XC, double YC, double X1, double Y1, double X2, double Y2);

}  // namespace geometry
