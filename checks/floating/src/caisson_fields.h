// The caisson's dimensions under the symbols of the floating check, read once from its
// block record (docs/geometry.md names the array places).
#pragma once

#include "model/design_model.h"

namespace floating {

struct Caisson {
  Caisson(const model::DesignModel& m, int slot)
      : c(m.Blocks[static_cast<std::size_t>(slot)].Caisson),
        H(c.HeightDims[0]),
        ts(c.HeightDims[1]),
        tf(c.HeightDims[2]),
        B(c.WidthDims[0]),
        bf(c.WidthDims[1]),
        tB(c.WidthDims[2]),
        pB(c.WidthDims[3]),
        L(c.LengthDims[0]),
        tL(c.LengthDims[1]),
        pL(c.LengthDims[2]),
        h(c.HaunchDims[0]),
        h2(c.HaunchDims[1]),
        hc(c.HaunchDims[2]),
        gamma(c.UnitWeights[0]),
        gammaW(m.WaterUnitWeight),
        nB(c.CellsAcross),
        nL(c.CellsAlong) {}
  const model::CaissonPart& c;
  double H, ts, tf;   // height, base slab, footing height
  double B, bf, tB, pB;  // width, footing length, side wall and partition across
  double L, tL, pL;   // length, side wall and partition along
  double h, h2, hc;   // haunch, horizontal haunch, footing haunch
  double gamma, gammaW;
  int nB, nL;         // rooms across and along
  double w(int i) const { return c.CellWidths[static_cast<std::size_t>(i)]; }
  double l(int j) const { return c.CellLengths[static_cast<std::size_t>(j)]; }
  // X0: the outer face of the sea-side wall.
  double X0() const { return c.FootingType <= 4 ? bf : 0.0; }
  // xs: the inner face of the sea-side wall.
  double xs() const { return c.FootingType >= 1 && c.FootingType <= 4 ? tB + bf : tB; }
};

}  // namespace floating
