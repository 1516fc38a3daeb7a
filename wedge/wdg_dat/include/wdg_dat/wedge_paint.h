// The drawing of the governing wedge in the result view: the ground profile with its
// loads, the base, the water level and the failure plane, in metres with y upward on a
// surface in twips with y downward.
#pragma once

#include "platform/canvas.h"
#include "wdg_dat/wedge_file.h"

namespace wdg {

// The picture's user scale: (left, top) is the upper-left corner, (right, bottom) the
// lower-right one, in metres; top > bottom as y grows upward.
struct UserScale {
  double left = 0, top = 0, right = 1, bottom = 0;
  double width_twips = 1, height_twips = 1;

  double ToTwipsX(double x) const { return (x - left) / (right - left) * width_twips; }
  double ToTwipsY(double y) const { return (y - top) / (bottom - top) * height_twips; }
  double FromTwipsX(double tx) const { return left + tx / width_twips * (right - left); }
  double FromTwipsY(double ty) const { return top + ty / height_twips * (bottom - top); }
};

// The frame for wall height H and the answer's crossing height cy (a crossing at or
// below the wall top gives the frame of cy = 0).
UserScale WedgeScale(double H, double cy, double width_twips, double height_twips);

// Paints the picture: the profile's segments 0 to n with their load marks, the ground
// beyond, base line and crown stub, the water level when Hw > 0.0001 and the failure
// plane with its angle.
void PaintWedge(plat::Canvas& canvas, const UserScale& scale, const GroundProfile& profile,
                const WedgeAnswer& answer, double H, double Hw);

}  // namespace wdg
