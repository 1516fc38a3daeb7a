/*
 * Plane geometry on points passed as bare coordinate pairs, with no state kept between calls. The
 * intersection and foot-point functions turn cross and dot products into a parameter along a line,
 * 0 at its first point and 1 at its second, and blend the two ends with it. A line too short, or a
 * pair too nearly parallel, returns -1 with X and Y untouched, so the result is tested before they
 * are used. Angles are in radians.
 */
#include "geometry/plane.h"

#include <cmath>

#include "model/design_model.h"
#include "platform/message.h"

namespace geometry {

double funCross(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                double Y4) {
  return (X2 - X1) * (Y4 - Y3) - (Y2 - Y1) * (X4 - X3);
}

double funDot(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
              double Y4) {
  return (X2 - X1) * (X4 - X3) + (Y2 - Y1) * (Y4 - Y3);
}

// The result is a bit sum: 1 when the point lies outside segment 1-2, 2 when it lies outside 3-4.
// For (0,0)-(2,0) and (1,1)-(1,3), t = 2/4 = 0.5 and u = 2/-4 = -0.5, so the point is (1,0) and
// the result 2.
int16_t funIntersect(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                     double Y4, double& X, double& Y) {
  const double D = funCross(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
  const double E = funCross(X3, Y3, X4, Y4, X1, Y1, X2, Y2);
  const double F = funCross(X1, Y1, X3, Y3, X3, Y3, X4, Y4);
  const double G = funCross(X3, Y3, X1, Y1, X1, Y1, X2, Y2);
  if (std::fabs(D) < 1e-10) return -1;
  const double t = F / D;
  const double u = G / E;
  // The parameter of smaller magnitude gives the point: the less extrapolated line.
  if (std::fabs(u) < std::fabs(t)) {
    X = (1 - u) * X3 + u * X4;
    Y = (1 - u) * Y3 + u * Y4;
  } else {
    X = (1 - t) * X1 + t * X2;
    Y = (1 - t) * Y1 + t * Y2;
  }
  int16_t result = 0;
  if (t < 0 || t > 1) result += 1;
  if (u < 0 || u > 1) result += 2;
  return result;
}

int16_t funFootPoint(double X1, double Y1, double X2, double Y2, double XP, double YP, double& X,
                     double& Y) {
  const double N = funDot(X1, Y1, X2, Y2, X1, Y1, XP, YP);
  const double L2 = (X1 - X2) * (X1 - X2) + (Y1 - Y2) * (Y1 - Y2);
  if (std::fabs(L2) < 1e-10) return -1;
  const double t = N / L2;
  X = (1 - t) * X1 + t * X2;
  Y = (1 - t) * Y1 + t * Y2;
  return (t > 1 || t < 0) ? 1 : 0;
}

// D is measured beyond point 2, and a negative D falls short of it: (0,0), (4,0) with D = 1 gives
// s = 1.25 and X = 5, with D = -1 X = 3.
int16_t funExtendPoint(double X1, double Y1, double X2, double Y2, double D, double& X, double& Y) {
  const double L = std::sqrt((X1 - X2) * (X1 - X2) + (Y1 - Y2) * (Y1 - Y2));
  if (L < 1e-10) return -1;
  const double s = (L + D) / L;
  X = (1 - s) * X1 + s * X2;
  Y = (1 - s) * Y1 + s * Y2;
  return 0;
}

// Steps D from point 2 at right angles, to the left of the direction 1 to 2 when Y points up:
// (0,0), (4,0) with D = 2 gives s = 0.5 and the point (4,2).
int16_t funPerpPoint(double X1, double Y1, double X2, double Y2, double D, double& X, double& Y) {
  const double L = std::sqrt((X1 - X2) * (X1 - X2) + (Y1 - Y2) * (Y1 - Y2));
  if (L < 1e-10) return -1;
  const double s = D / L;
  X = (1 - s) * X2 + s * (X2 - Y2 + Y1);
  Y = (1 - s) * Y2 + s * (Y2 - X1 + X2);
  return 0;
}

// Dividing by the larger component keeps the quotient within 1 and never by zero. The -100 for
// coinciding points lies outside the range -π to π of a real angle.
double funAtn2(double DX, double DY) {
  if (std::fabs(DX) <= 0.001 && std::fabs(DY) <= 0.001) {
    plat::MsgBox("in Function funAtn2 データが不正か座標が近すぎます", plat::Buttons::OK,
                 plat::Icon::Exclamation, model::kApplicationTitle);
    return -100;
  }
  double a;
  if (std::fabs(DY) > std::fabs(DX)) {
    a = kPi / 2 - std::atan(DX / DY);
    if (DY < 0) a = (a > 0) ? a - kPi : a + kPi;
  } else {
    a = std::atan(DY / DX);
    if (DX < 0) a = (a > 0) ? a - kPi : a + kPi;
  }
  return a;
}

// Counterclockwise turn from the ray through point 1 to the ray through point 2. Directions of
// 350° and 10° differ by -340°, which the last step brings to 20°.
double funAngle2(double XC, double YC, double X1, double Y1, double X2, double Y2) {
  double A1 = funAtn2(X1 - XC, Y1 - YC);
  double A2 = funAtn2(X2 - XC, Y2 - YC);
  if (A1 < 0) A1 += 2 * kPi;
  if (A2 < 0) A2 += 2 * kPi;
  double R = A2 - A1;
  if (R < 0) R += 2 * kPi;
  return R;
}

}  // namespace geometry
