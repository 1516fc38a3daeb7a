// The turn and move of the whole model.
#include "blocks/moves/mov_rot.h"

#include <cmath>

#include "model/rounding.h"

namespace blocks {

namespace {

// Marks a coordinate that has not been set. IfSet skips the pair if either half has this value,
// since turning it would make a real-looking point out of the mark.
constexpr double kUnset = 9999;

// Turns a point about (cx, cy), anticlockwise for a positive angle, and then adds (dx, dy). With
// 90 degrees, centre (1, 0) and no movement, the point (2, 0) goes to (1, 1).
struct Transform {
  const model::DesignModel& m;
  double c, s, cx, cy, dx, dy;
  // Both results from the old coordinates; the unit is passed afresh every call, as
  // funRound may widen it.
  void operator()(double& x, double& y) const {
    const double nx = (x - cx) * c - (y - cy) * s + cx + dx;
    const double ny = (x - cx) * s + (y - cy) * c + cy + dy;
    x = model::funRound(m, nx, 0.001, 0);
    y = model::funRound(m, ny, 0.001, 0);
  }
  void IfSet(double& x, double& y) const {
    if (x != kUnset && y != kUnset) (*this)(x, y);
  }
};

}  // namespace

// Points are changed in place, so a second call turns the model a second time from where the first
// one left it.
void MovRotApply(model::DesignModel& m, const MovRotEntries& e) {
  const double theta = e.a * 3.14159265358979 / 180;
  const Transform T{m, std::cos(theta), std::sin(theta), e.cx, e.cy, e.dx, e.dy};

  for (int slot = 0; slot < model::kBlockSlots; ++slot) {
    model::BlockRecord& r = m.Blocks[slot];
    model::PolygonPart& p = r.Polygon;
    if (r.TypeCode == model::kBlockPolygon) {
      for (int j = 0; j < p.PointCount && j < 119; ++j) {
        // The points are relative to the block's reference, so it is added before turning. With
        // reference (10, 5), the point (1, 2) is turned as (11, 7).
        double x = p.ReferenceX + p.PointXs[j], y = p.ReferenceY + p.PointYs[j];
        T(x, y);
        p.PointXs[j] = x;
        p.PointYs[j] = y;
      }
    } else if (r.TypeCode == model::kBlockRectangle) {
      // The rectangle becomes a polygon even at an angle of 0. Its corners are taken from entries
      // 10 to 13 without adding the reference, and written to 0 to 3, so no corner is overwritten
      // before it is read.
      r.TypeCode = model::kBlockPolygon;
      p.PointCount = 4;
      for (int j = 0; j < 4; ++j) {
        double x = p.PointXs[10 + j], y = p.PointYs[10 + j];
        T(x, y);
        p.PointXs[j] = x;
        p.PointYs[j] = y;
      }
    } else {
      // Other block types keep their place; this also skips the reference, label and auxiliary
      // point below.
      continue;
    }
    // The points now hold full coordinates. A reference left in place would be added to them a
    // second time.
    p.ReferenceX = p.ReferenceY = 0;
    T(p.LabelX, p.LabelY);
    // The auxiliary point goes with the block, as every other move carries it.
    T(p.CentroidX, p.CentroidY);
  }

  for (int i = 0; i < m.CheckPointCount && i < 16; ++i) {
    model::CheckPoint& cp = m.CheckPoints[i];
    T(cp.X, cp.Y);
    for (int j = 0; j < cp.ActionPointCount && j < 17; ++j)
      T(cp.ActionPointXs[j], cp.ActionPointYs[j]);
    auto& toe = m.ToePoints[i];
    // The toe array keeps X in entries 0 and 1 and the matching Y in 3 and 4, hence the pairs 0
    // with 3 and 1 with 4.
    T.IfSet(toe[0], toe[3]);  // 前趾点
    T.IfSet(toe[1], toe[4]);  // 後趾点
  }
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s)
      for (int row = 0; row < m.OtherForceRowCounts[t][s] && row < 11; ++row) {
        // Entries 2 and 3 are handled as the X and Y of a point; the row's other values are left
        // as they are.
        auto& v = m.OtherForceRows[row][t][s].Values;
        T(v[2], v[3]);
      }
  for (int k = 0; k < 5; ++k)
    for (int j = 0; j < m.DimensionLineCounts[k] && j < 51; ++j)
      T(m.DimensionLineXs[k][j], m.DimensionLineYs[k][j]);
  for (int j = 0; j < m.EmbankmentPointCount && j < 17; ++j)
    T(m.EmbankmentXs[j], m.EmbankmentYs[j]);
  if (m.AnchorCheckOn == 1) T(m.AnchorX, m.AnchorY);
  for (int i = 0; i < m.TsunamiCheckPointCount && i < 16; ++i) {
    model::TsunamiCheckPoint& tp = m.TsunamiCheckPoints[i];
    // The three pairs are tested one by one, so an unset toe does not hold back the check point
    // itself.
    T.IfSet(tp.X, tp.Y);
    T.IfSet(tp.FrontToeX, tp.FrontToeY);
    T.IfSet(tp.RearToeX, tp.RearToeY);
  }
}

}  // namespace blocks
