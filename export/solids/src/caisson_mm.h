// A caisson's dimensions in millimetres, read once from its block record, and the room
// grid both caisson writers share.
#pragma once

#include <array>

#include "model/design_model.h"

namespace section_export {

struct CaissonMm {
  int F = 0;       // footing type 1-7
  int nx = 0, ny = 0;
  double H = 0, T = 0, fh = 0;          // height, slab, footing height
  double B = 0, fl = 0, tx = 0, px = 0;  // width, footing length, front/back wall, partition
  double L = 0, ty = 0, py = 0;          // length, end wall, partition along
  double h = 0, fn = 0;                  // room haunch, footing haunch
  std::array<double, 11> a{}, b{};       // room sizes across and along
  bool band = false;                     // head band switched on (exactly 1)
  bool lower = false;                    // partitions lowered to the band's top
  double d = 0, e = 0, g = 0, s = 0, q = 0;  // band: from top, height, haunch, insets
  double x0 = 0;                         // front wall face
  std::array<double, 11> X{}, Y{};       // room corners

  // Lengths times 1000 once; the head-band values 0 unless the band is on.
  explicit CaissonMm(const model::CaissonPart& c) {
    F = c.FootingType;
    nx = c.CellsAcross;
    ny = c.CellsAlong;
    H = c.HeightDims[0] * 1000;
    T = c.HeightDims[1] * 1000;
    fh = c.HeightDims[2] * 1000;
    B = c.WidthDims[0] * 1000;
    fl = c.WidthDims[1] * 1000;
    tx = c.WidthDims[2] * 1000;
    px = c.WidthDims[3] * 1000;
    L = c.LengthDims[0] * 1000;
    ty = c.LengthDims[1] * 1000;
    py = c.LengthDims[2] * 1000;
    h = c.HaunchDims[0] * 1000;
    fn = c.HaunchDims[2] * 1000;
    for (int k = 0; k < 11; ++k) {
      a[k] = c.CellWidths[k] * 1000;
      b[k] = c.CellLengths[k] * 1000;
    }
    band = c.HasHeadBand == 1;
    if (band) {
      d = c.HeadBandDepth * 1000;
      e = c.HeadBandHeight * 1000;
      g = c.HeadBandHaunchHeight * 1000;
      s = c.HeadBandWallThickness * 1000;
      q = c.HeadBandPartitionThickness * 1000;
      lower = c.PartitionsLowered == 1;
    }
    x0 = F >= 1 && F <= 4 ? fl : 0.0;
    double sum = 0;
    for (int i = 0; i < nx && i < 11; ++i) {
      X[i] = x0 + tx + sum;
      sum = sum + (a[i] + px);
    }
    sum = 0;
    for (int j = 0; j < ny && j < 11; ++j) {
      Y[j] = ty + sum;
      sum = sum + (b[j] + py);
    }
  }
  // Room counts the editor offers and footing types the writers know.
  bool Writable() const { return nx >= 1 && nx <= 10 && ny >= 1 && ny <= 10 && F >= 1 && F <= 7; }
  bool SeaFooting() const { return F >= 1 && F <= 4; }
  bool LandFooting() const { return F == 1 || F == 2 || F == 6 || F == 7; }
};

}  // namespace section_export
