// Small models for the geometry tests: every slot empty, then one block at a time set
// from the dimensions of a case.
#pragma once

#include <memory>

#include "model/design_model.h"

namespace geometry::fixture {

// A model whose 20 block slots are empty (the model is large: keep it on the heap).
inline std::unique_ptr<model::DesignModel> EmptyModel() {
  auto m = std::make_unique<model::DesignModel>();
  for (auto& b : m->Blocks) {
    b.TypeCode = -1;
    b.ShapeBlock.CatalogueIndex = -1;
  }
  return m;
}

// A rectangular block of width w and height h at (x0, y0) in `slot`.
inline void SetRectangle(model::DesignModel& m, int slot, double x0, double y0, double w,
                         double h) {
  auto& b = m.Blocks[slot];
  b.TypeCode = 1;
  b.Polygon.ReferenceX = x0;
  b.Polygon.ReferenceY = y0;
  b.Polygon.PointXs[0] = w;
  b.Polygon.PointYs[0] = h;
}

struct Caisson {
  int16_t type = 2;
  int16_t footing = 1;
  double x0 = 10.0, y0 = -12.0;
  double H = 11.5, T = 0.6, Hf = 0.8, Lf = 1.0, Hh = 0.3, W = 9.0, Tw = 0.5, Tp = 0.25;
  double Ch = 0.3, Cv = 0.3;
  int16_t n = 2;
  double cells[3] = {4.0, 3.75, 0};
  double Eh = 0.4, Ed = 0.5, Eq = 0.2, Ew = 0.25, Ep = 0.15;
  int16_t sideWallMode = 0;
};

// The caisson of the worked example unless changed: footing type 1 at (10, -12), two
// cells of 4.0 and 3.75, a head band.
inline void SetCaisson(model::DesignModel& m, int slot, const Caisson& c) {
  auto& p = m.Blocks[slot].Caisson;
  m.Blocks[slot].TypeCode = c.type;
  p.FootingType = c.footing;
  p.ReferenceX = c.x0;
  p.ReferenceY = c.y0;
  p.HeightDims = {c.H, c.T, c.Hf, c.H - c.T};
  p.WidthDims = {c.W, c.Lf, c.Tw, c.Tp};
  p.HaunchDims = {c.Ch, c.Cv, c.Hh, 0};
  p.CellsAcross = c.n;
  for (int k = 0; k < 3; ++k) p.CellWidths[k] = c.cells[k];
  p.HeadBandHeight = c.Eh;
  p.HeadBandDepth = c.Ed;
  p.HeadBandHaunchHeight = c.Eq;
  p.HeadBandWallThickness = c.Ew;
  p.HeadBandPartitionThickness = c.Ep;
  p.HasHeadBand = c.Eh != 0 ? 1 : 0;
  p.SideWallMode = c.sideWallMode;
}

struct LBlock {
  int16_t kind = 1;
  double x0 = 0, y0 = 0;
  double H = 6.0, Tt = 0.8, Hf = 2.0, Ha = 0.5, L = 5.0, Tz = 0.6, Lf = 1.0, La = 1.2;
  double Sh = 0.3, Sa = 0.2;
};

// An L-shaped block; the backfill layers are set by the test.
inline void SetLBlock(model::DesignModel& m, int slot, const LBlock& c) {
  auto& l = m.Blocks[slot].LBlock;
  m.Blocks[slot].TypeCode = 5;
  l.ShapeType = c.kind;
  l.ReferenceX = c.x0;
  l.ReferenceY = c.y0;
  l.HeightDims = {c.H, c.Tt, c.Hf, c.Ha};
  l.DepthDims = {c.L, c.Tz, c.Lf, c.La};
  l.HaunchDims = {c.Sh, c.Sa, 0, 0};
}

inline void SetFillLayer(model::LBlockPart& l, int k, double t, double weight = 18.0) {
  l.FillLayerThicknesses[k] = t;
  l.FillUnitWeightsSaturated[k] = weight;
  l.FillUnitWeightsWet[k] = weight;
  l.FillUnitWeightsSubmerged[k] = weight;
}

}  // namespace geometry::fixture
