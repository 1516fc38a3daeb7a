// The polygon block dialog's rules.
#include "blocks/polygon/nin_logic.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/block_points.h"
#include "geometry/plane.h"
#include "platform/vb.h"

namespace blocks {

namespace {

constexpr double kTol = 0.0001;
double V(const std::string& s) { return vb::Val(s); }
std::string F3(double v) { return vb::Format(v, "###0.000"); }

}  // namespace

// Makes a square view centred on the points, which fill at most 80 percent of it unless the scale
// is held at 1. Points spanning 0 to 6 by 0 to 4 give 0.8 * 1080 = 864, a half width of 3.75, and
// X from -0.75 to 6.75.
NinExtent NinComputeExtent(const geometry::FillWorkTable& work) {
  NinExtent x;
  const auto& p = work.PolygonPoints;
  double min_x = p.empty() ? 0 : p[0].X, max_x = min_x;
  double min_y = p.empty() ? 0 : p[0].Y, max_y = min_y;
  for (int i = 1; i < work.PolygonPointCount && i < static_cast<int>(p.size()); ++i) {
    min_x = std::min(min_x, p[i].X);
    max_x = std::max(max_x, p[i].X);
    min_y = std::min(min_y, p[i].Y);
    max_y = std::max(max_y, p[i].Y);
  }
  double dx = max_x - min_x, dy = max_y - min_y;
  const double cx = min_x + dx / 2, cy = min_y + dy / 2;
  // A single point or a straight row has no size in some direction; 1 stands in to avoid dividing
  // by zero. The centre was taken before this, so it stays on the points.
  if (!(dx > 0)) dx = 1;
  if (!(dy > 0)) dy = 1;
  x.scale = 0.8 * std::min(6480 / dx, 6480 / dy);
  if (x.scale < 1) x.scale = 1;
  const double h = 3240 / x.scale;
  x.min_x = cx - h;
  x.max_x = cx + h;
  x.min_y = cy - h;
  x.max_y = cy + h;
  return x;
}

// The larger the scale, the closer the lines: 864 gives 1, 450 exactly gives 2 and 75 exactly
// gives 5.
double NinGridStep(double scale) { return scale > 450 ? 1 : (scale > 75 ? 2 : 5); }

void NinResetWork(geometry::FillWorkTable& work) {
  work.PolygonPoints.assign(kNinMaxPoints + 1, geometry::FillWorkPoint{});
  work.PolygonPointCount = 0;
}

NinEntries NinEntriesNew(const model::DesignModel& m) {
  NinEntries e;
  e.nb = {"", "0.000", "0.000", "0.000", "0.000", "0.000", "1.000", "1.000"};
  // The block count serves as the list position for the new block, held within 0 to 19.
  e.no_index = m.BlockCount < 0 ? 0 : (m.BlockCount > 19 ? 19 : m.BlockCount);
  return e;
}

// Gives -1 when the stored label lies where SetBlockLabelPoint would put it, and 0 when it was
// placed elsewhere or the block has no points. NinStoreBlock recomputes the label just for -1, so
// a label placed elsewhere is kept.
int16_t NinLabelSwitch(const model::DesignModel& m, int slot) {
  const model::PolygonPart& p = m.Blocks[slot].Polygon;
  if (p.PointCount <= 0) return 0;
  // SetBlockLabelPoint writes its result into the model it is given, so it works on a copy and the
  // real label stays as it was.
  auto copy = std::make_unique<model::DesignModel>(m);
  geometry::SetBlockLabelPoint(*copy, static_cast<int16_t>(slot));
  const model::PolygonPart& d = copy->Blocks[slot].Polygon;
  return std::fabs(d.LabelX - p.LabelX) < kTol && std::fabs(d.LabelY - p.LabelY) < kTol ? -1 : 0;
}

NinEntries NinEntriesOf(const model::DesignModel& m, int slot, geometry::FillWorkTable& work) {
  const model::PolygonPart& p = m.Blocks[slot].Polygon;
  NinEntries e;
  e.blk_sw = 1;
  // Box order and storage order differ: saturated, wet and submerged come from UnitWeights 2, 0
  // and 1. NinStoreBlock uses the same pairs the other way, so the two must be changed together.
  e.nb = {p.Name,
          F3(p.UnitWeights[2]),
          F3(p.UnitWeights[0]),
          F3(p.UnitWeights[1]),
          F3(p.ReferenceX),
          F3(p.ReferenceY),
          vb::Format(p.WeightLength, "0.000"),
          vb::Format(p.EquivalentLength, "0.000")};
  e.no_index = m.BlockNos[slot];
  e.weight_kind_index = p.WeightKind;
  NinResetWork(work);
  const int n = std::clamp<int>(p.PointCount, 0, kNinMaxPoints);
  work.PolygonPointCount = static_cast<int16_t>(n);
  for (int i = 0; i < n; ++i) work.PolygonPoints[i] = {p.PointXs[i], p.PointYs[i]};
  e.label_sw = NinLabelSwitch(m, slot);
  return e;
}

void NinShiftPoints(geometry::FillWorkTable& work, double dx, double dy) {
  for (int i = 0; i < work.PolygonPointCount; ++i) {
    work.PolygonPoints[i].X += dx;
    work.PolygonPoints[i].Y += dy;
  }
}

// Looks at the outline's lowest point, the first one on a tie, and compares the directions to its
// two neighbours. No point lies below it, so an inward corner elsewhere cannot mislead the test.
// It needs points to work on; cmd_NB_Click runs NinCheck first, which asks for three.
bool NinIsClockwise(const geometry::FillWorkTable& work) {
  const int n = work.PolygonPointCount;
  const auto& p = work.PolygonPoints;
  double low = 999999.9;
  int N = 0;
  for (int i = 0; i < n; ++i)
    if (p[i].Y < low) {
      low = p[i].Y;
      N = i;
    }
  // The neighbours wrap round the ends: with four points, the one after 3 is 0 and the one before
  // 0 is 3.
  const int next = N == n - 1 ? 0 : N + 1;
  const int prev = N == 0 ? n - 1 : N - 1;
  const double a1 = geometry::funAtn2(p[next].Y - p[N].Y, p[next].X - p[N].X);
  const double a2 = geometry::funAtn2(p[prev].Y - p[N].Y, p[prev].X - p[N].X);
  return a1 < a2;
}

bool NinNeedsConfirm(const NinEntries& e) {
  return std::fabs(V(e.nb[6]) - 1) > kTol && std::fabs(V(e.nb[7]) - 1) < kTol;
}

std::string NinCheck(const geometry::FillWorkTable& work) {
  return work.PolygonPointCount < 3 ? kNinMsgTooFew : std::string();
}

void NinStoreBlock(model::DesignModel& m, int slot, const NinEntries& e,
                   const geometry::FillWorkTable& work, bool clockwise) {
  model::BlockRecord& r = m.Blocks[slot];
  model::PolygonPart& p = r.Polygon;
  const int n = work.PolygonPointCount;
  p.PointCount = static_cast<int16_t>(n);
  p.Name = e.nb[0];
  p.UnitWeights[2] = V(e.nb[1]);
  p.UnitWeights[0] = V(e.nb[2]);
  p.UnitWeights[1] = V(e.nb[3]);
  p.ReferenceX = V(e.nb[4]);
  p.ReferenceY = V(e.nb[5]);
  // An empty, zero or negative length is stored as 1.
  p.WeightLength = V(e.nb[6]) < kTol ? 1 : V(e.nb[6]);
  p.EquivalentLength = V(e.nb[7]) < kTol ? 1 : V(e.nb[7]);
  m.BlockNos[slot] = static_cast<int16_t>(e.no_index);
  p.WeightKind = static_cast<int16_t>(e.weight_kind_index);
  for (int i = 0; i < n; ++i) {
    // An anticlockwise outline is stored backwards with its first point kept first: four points
    // are read in the order 0, 3, 2, 1.
    const int from = clockwise || i == 0 ? i : n - i;
    p.PointXs[i] = work.PolygonPoints[from].X;
    p.PointYs[i] = work.PolygonPoints[from].Y;
  }
  // The entries after the last point are set to 9999, so no points of a longer earlier outline
  // remain there.
  for (int i = n; i <= 117; ++i) p.PointXs[i] = p.PointYs[i] = 9999;
  r.TypeCode = model::kBlockPolygon;
  // The count grows for a new block alone; storing an edited one leaves it.
  if (e.blk_sw == 0) ++m.BlockCount;
  // This comes last so that the label is worked out with the new points, reference and type
  // already in the model.
  if (e.label_sw == -1) geometry::SetBlockLabelPoint(m, static_cast<int16_t>(slot));
}

}  // namespace blocks
