// The settlement move of the whole model.
#include "blocks/moves/mov_xy.h"

#include <cmath>

#include "geometry/outline.h"

namespace blocks {

namespace {

// Numbers whose size is at or below this count as zero in the tests below.
constexpr double kTol = 0.0001;
constexpr double kUnset = 9999;

// Adds one fixed offset to whatever it is given: a single pair, or the reference, centroid and
// label of a block placement. IfSet leaves a pair alone when either half is 9999, as adding to
// that value would spoil the mark.
struct Shift {
  double dx, dy;
  void operator()(double& x, double& y) const {
    x += dx;
    y += dy;
  }
  void operator()(model::BlockPlacement& p) const {
    (*this)(p.ReferenceX, p.ReferenceY);
    (*this)(p.CentroidX, p.CentroidY);
    (*this)(p.LabelX, p.LabelY);
  }
  void IfSet(double& x, double& y) const {
    if (x != kUnset && y != kUnset) (*this)(x, y);
  }
};

void ShiftBlock(model::BlockRecord& r, const Shift& d) {
  switch (r.TypeCode) {
    case model::kBlockPolygon: {
      model::PolygonPart& p = r.Polygon;
      // With the reference at zero the points hold full coordinates and must move themselves.
      // Otherwise they are relative and follow the reference, and moving both would shift the
      // block twice. For an offset of (0.5, -0.2), a point (2, 3) becomes (2.5, 2.8) in the first
      // case; in the second a reference (10, 5) becomes (10.5, 4.8) and the point stays (2, 3).
      if (std::fabs(p.ReferenceX) <= kTol && std::fabs(p.ReferenceY) <= kTol) {
        for (int j = 0; j < p.PointCount && j < 119; ++j) d(p.PointXs[j], p.PointYs[j]);
      } else {
        d(p.ReferenceX, p.ReferenceY);
      }
      d(p.CentroidX, p.CentroidY);
      d(p.LabelX, p.LabelY);
      break;
    }
    case model::kBlockRectangle:
      d(r.Polygon);
      break;
    case model::kBlockCaisson:
    case model::kBlockCellular:
      d(r.Caisson);
      break;
    case model::kBlockWave:
      d(r.WaveBlock);
      break;
    case model::kBlockL:
      d(r.LBlock);
      break;
    case model::kBlockShape:
      d(r.ShapeBlock);
      break;
    // A slot with any other type code is left as it is.
    default:
      break;
  }
}

}  // namespace

// A positive s is a settlement and lowers the model: s = 0.2 and h = 0 give an offset of (0,
// -0.2). Points take both parts of the offset, levels take the vertical part alone.
void MovXYApply(model::DesignModel& m, double s, double h) {
  const Shift d{h, -s};
  for (int slot = 0; slot < model::kBlockSlots; ++slot) {
    ShiftBlock(m.Blocks[slot], d);
    // The outline is built after the shift so that it is worked out from the new placement.
    geometry::BuildBlockOutline(m, slot);
  }
  for (int i = 0; i < m.CheckPointCount && i < 16; ++i) {
    model::CheckPoint& cp = m.CheckPoints[i];
    d(cp.X, cp.Y);
    for (int j = 0; j < cp.ActionPointCount && j < 17; ++j)
      d(cp.ActionPointXs[j], cp.ActionPointYs[j]);
  }
  for (int i = 0; i < m.CheckPointCount && i < 16; ++i) {
    auto& toe = m.ToePoints[i];
    d.IfSet(toe[0], toe[3]);  // 前趾点
    d.IfSet(toe[1], toe[4]);  // 後趾点
  }
  // A level of zero counts as not given unless CaseSelection[t][2] is 1. One test on level A
  // decides for both levels, so they keep their distance: 1.5 and -8 settle by 0.2 to 1.3 and
  // -8.2.
  for (int t = 0; t < 4; ++t)
    if (std::fabs(m.SeaLevelsA[t]) > kTol || m.CaseSelection[t][2] == 1) {
      m.SeaLevelsA[t] += d.dy;
      m.SeaBedLevelsB[t] += d.dy;
    }
  for (int k = 0; k < 5; ++k)
    for (int j = 0; j < m.DimensionLineCounts[k] && j < 51; ++j)
      d(m.DimensionLineXs[k][j], m.DimensionLineYs[k][j]);
  for (int t = 0; t < 4; ++t)
    for (int sit = 0; sit < 4; ++sit)
      for (int row = 0; row < m.OtherForceRowCounts[t][sit] && row < 11; ++row) {
        auto& v = m.OtherForceRows[row][t][sit].Values;
        d(v[2], v[3]);
      }
  for (int j = 0; j < m.EmbankmentPointCount && j < 17; ++j)
    d(m.EmbankmentXs[j], m.EmbankmentYs[j]);
  for (int j = 0; j < m.EmbankmentLayerCount && j < 3; ++j) m.EmbankmentLayerTops[j] += d.dy;
  // This level and the next two are moved just when their mode is 1; in other modes the stored
  // number is left alone.
  if (m.CrownLevelMode == 1) m.CrownLevel += d.dy;
  if (m.WaveBottomMode == 1) m.WaveBottomLevel += d.dy;
  if (m.DynamicPressureGroundMode == 1) m.DynamicPressureGroundLevel += d.dy;
  if (m.AnchorCheckOn == 1) d(m.AnchorX, m.AnchorY);
  if (m.CellularPullOutOn == 1)
    for (int j = 0; j < m.CellularLoadLayerCount && j < 4; ++j) {
      m.CellularLayerTops[j] += d.dy;
      m.CellularLayerBottoms[j] += d.dy;
    }
  for (int i = 0; i < 5; ++i) {
    double& lo = m.SurchargeXmins[i];
    double& hi = m.SurchargeXmaxs[i];
    // Equal ends mean a strip without width, which is skipped. A strip from 2 to 5 with a lateral
    // movement of 0.5 becomes 2.5 to 5.5; a settlement alone changes neither end.
    if (std::fabs(hi - lo) <= kTol) continue;
    // An end of 999 (a strip without end) moves like any other.
    lo += d.dx;
    hi += d.dx;
  }
  for (int i = 0; i < 5; ++i) {
    model::GroundSection& g = m.GroundSections[i];
    // The reference level is moved for ground types 2 and 3 if the growth is not zero. Types 4 and
    // 5 follow the same pattern, with ScpValues[5] as the test and ScpValues[7] as the level.
    if ((g.GroundType == 2 || g.GroundType == 3) && std::fabs(g.ClayCohesionGrowth) > kTol)
      g.ClayReferenceLevel += d.dy;
    if ((g.GroundType == 4 || g.GroundType == 5) && std::fabs(g.ScpValues[5]) > kTol)
      g.ScpValues[7] += d.dy;
  }
  // Values[0] is moved as a level in rows whose Switch is above 1; the rows with 0 or 1 keep
  // theirs.
  for (int i = 0; i < 15; ++i)
    if (m.PassiveResistanceRows[i].Switch > 1) m.PassiveResistanceRows[i].Values[0] += d.dy;
  for (int i = 0; i < m.TsunamiCheckPointCount && i < 16; ++i) {
    model::TsunamiCheckPoint& tp = m.TsunamiCheckPoints[i];
    d.IfSet(tp.X, tp.Y);
    d.IfSet(tp.FrontToeX, tp.FrontToeY);
    d.IfSet(tp.RearToeX, tp.RearToeY);
  }
}

}  // namespace blocks
