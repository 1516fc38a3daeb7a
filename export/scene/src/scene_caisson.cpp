// The caisson and cellular block: the frame, then the body's members in their fixed order
// (slab, walls, partitions), each under its own comment line.
#include "export_scene/scene_caisson.h"

#include "export_scene/scene_blocks.h"
#include "geometry/fields.h"

namespace scene {

using namespace geometry::fields;

// Turns a caisson record into positions once and draws the box of slab, walls and partitions from
// them. EmitCaissonSolid makes the frame first, opens the body's group, then passes the same frame
// and group name to the member, haunch, head-band and fill steps, so they agree on every face. The
// fill comes last because it opens a second group of its own. Solids here are horizontal
// rectangles extruded upwards, the slab from refY and the rest from the cell floor zf.
CaissonFrame MakeCaissonFrame(const model::CaissonPart& c) {
  CaissonFrame k;
  k.refX = c.ReferenceX;
  k.refY = c.ReferenceY;
  k.width = Width(c);
  k.length = Length(c);
  k.height = Height(c);
  k.slab = BottomSlabThickness(c);
  k.wallAcross = SideWallThickness(c);
  k.wallAlong = SideWallThicknessAlong(c);
  k.partitionAcross = PartitionThickness(c);
  k.partitionAlong = PartitionThicknessAlong(c);
  k.haunch = HaunchWidth(c);
  k.footingHeight = FootingHeight(c);
  k.footingLength = FootingLength(c);
  k.footingHaunch = FootingHaunch(c);
  k.footingType = c.FootingType;
  k.sideWallOption = c.SideWallMode;
  k.band = c.HasHeadBand == 1;
  // With the band off these fields keep their zeros, whatever the record holds, so later steps can
  // subtract or add them without testing the switch.
  if (k.band) {
    k.lowersPartitions = c.PartitionsLowered == 1;
    k.bandHeight = c.HeadBandHeight;
    k.bandFromTop = c.HeadBandDepth;
    k.bandHaunchHeight = c.HeadBandHaunchHeight;
    k.bandWall = c.HeadBandWallThickness;
    k.bandPartition = c.HeadBandPartitionThickness;
  }
  // Later loops index the frame's 11-entry arrays by nx and ny alone, so the limit has to be set
  // here.
  k.nx = Clamp(c.CellsAcross, Capacity(c.CellWidths));
  k.ny = Clamp(c.CellsAlong, Capacity(c.CellLengths));
  k.cellWidth = c.CellWidths;
  k.cellLength = c.CellLengths;

  // Below type 5 refX is the toe of the left footing, so the body starts one footing length
  // further on: refX 2 and length 1.5 give 3.5 for type 1, but 2 for type 6.
  k.x0 = k.footingType < 5 ? k.refX + k.footingLength : k.refX;
  k.zf = k.refY + k.slab;
  k.hp = k.lowersPartitions ? k.height - k.slab - k.bandFromTop : k.height - k.slab;
  // Each column starts after the previous cell and one partition: x0 0, wall 0.4, cells of 3 and
  // partitions of 0.2 give 0.4, 3.6, 6.8.
  double x = k.x0 + k.wallAcross;
  for (int i = 0; i < k.nx; ++i) {
    k.xa[i] = x;
    x = x + k.cellWidth[i] + k.partitionAcross;
    // A single column is first and last at once, so both its faces take the wall's thickness.
    k.tx0[i] = i == 0 ? k.bandWall : k.bandPartition;
    k.tx1[i] = i == k.nx - 1 ? k.bandWall : k.bandPartition;
  }
  double y = k.wallAlong;
  for (int j = 0; j < k.ny; ++j) {
    k.ya[j] = y;
    y = y + k.cellLength[j] + k.partitionAlong;
    k.ty0[j] = j == 0 ? k.bandWall : k.bandPartition;
    k.ty1[j] = j == k.ny - 1 ? k.bandWall : k.bandPartition;
  }
  return k;
}

void EmitCaissonFrameMembers(SceneFile& f, const CaissonFrame& k, const std::string& group) {
  const int16_t g = kBodyGrey;
  auto box = [&](ScenePoint p1, ScenePoint p2, ScenePoint p3, ScenePoint p4, double depth) {
    WriteExtrude4x(f, p1, p2, p3, p4, depth, 0, g, g, g, 0, kBodyOpacity, group);
  };
  const double x0 = k.x0, zf = k.zf, W = k.width, L = k.length, Tw = k.wallAcross,
               TwL = k.wallAlong, wall = k.height - k.slab;
  if (k.slab > 0.01) {
    f.Line("  //  底版");
    box({x0, 0, k.refY}, {x0 + W, 0, k.refY}, {x0 + W, L, k.refY}, {x0, L, k.refY}, k.slab);
  }
  const int16_t option = k.sideWallOption;
  if (option == 0 || option == 1) {
    f.Line("  //  前壁");
    if (Tw > 0.001) box({x0, 0, zf}, {x0 + Tw, 0, zf}, {x0 + Tw, L, zf}, {x0, L, zf}, wall);
  }
  if (option == 0 || option == 2) {
    f.Line("  //  後壁");
    const double xr = x0 + W - Tw;
    if (Tw > 0.001) box({xr, 0, zf}, {xr + Tw, 0, zf}, {xr + Tw, L, zf}, {xr, L, zf}, wall);
  }
  // Side walls fit between the front and rear walls, and run out to the body's face where option 1
  // or 2 leaves one of those out.
  const double xs = option == 2 ? 0 : Tw;
  const double xe = option == 1 ? 0 : Tw;
  f.Line("  //  右側壁");
  box({x0 + xs, 0, zf}, {x0 + W - xe, 0, zf}, {x0 + W - xe, TwL, zf}, {x0 + xs, TwL, zf}, wall);
  f.Line("  //  左側壁");
  box({x0 + xs, L - TwL, zf}, {x0 + W - xe, L - TwL, zf}, {x0 + W - xe, L, zf}, {x0 + xs, L, zf},
      wall);

  f.Line("  //  隔壁(法平)");
  const double Tp = k.partitionAcross, TpL = k.partitionAlong;
  for (int i = 1; i < k.nx; ++i) {
    const double xp = k.xa[i - 1] + k.cellWidth[i - 1];
    box({xp, TwL, zf}, {xp + Tp, TwL, zf}, {xp + Tp, L - TwL, zf}, {xp, L - TwL, zf}, k.hp);
  }
  f.Line("  //  隔壁(法直)");
  for (int j = 1; j < k.ny; ++j) {
    const double yp = k.ya[j - 1] + k.cellLength[j - 1];
    // These partitions are cut cell by cell, because the ones above already run the whole way
    // between the side walls and would overlap a continuous one.
    for (int i = 0; i < k.nx; ++i) {
      const double xa = k.xa[i], w = k.cellWidth[i];
      box({xa, yp, zf}, {xa + w, yp, zf}, {xa + w, yp + TpL, zf}, {xa, yp + TpL, zf}, k.hp);
    }
  }
}

void EmitCaissonSolid(SceneFile& f, const model::BlockRecord& b, int16_t block_number,
                      SceneGroupList& groups) {
  const CaissonFrame k = MakeCaissonFrame(b.Caisson);
  const std::string group = OpenSceneGroup(f, groups, block_number, 0);
  EmitCaissonFrameMembers(f, k, group);
  EmitCaissonHaunches(f, k, group);
  EmitCaissonHeadband(f, k, group);
  EmitCaissonFill(f, b.Caisson, k, block_number, groups);
}

}  // namespace scene
