// The caisson and cellular block of the scene: the frame every member and the fill read
// (front face, cell floor, partition height, cell grid, head-band thicknesses), computed
// once per block, and the member steps of EmitCaissonSolid.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "export_scene/scene_writers.h"
#include "model/design_model.h"

namespace scene {

struct CaissonFrame {
  // The record's dimensions (metres) under the export's names.
  double refX = 0, refY = 0;
  double width = 0, length = 0, height = 0, slab = 0;
  double wallAcross = 0, wallAlong = 0, partitionAcross = 0, partitionAlong = 0;
  double haunch = 0;
  double footingHeight = 0, footingLength = 0, footingHaunch = 0;
  int16_t footingType = 0;
  int16_t sideWallOption = 0;
  // Head band: every value 0 unless the band is on (its switch is 1).
  bool band = false;
  bool lowersPartitions = false;
  double bandHeight = 0, bandFromTop = 0, bandHaunchHeight = 0;
  double bandWall = 0, bandPartition = 0;
  // Cells across (i) and along (j), never beyond the tables (11).
  int nx = 0, ny = 0;
  std::array<double, 11> cellWidth{}, cellLength{};

  double x0 = 0;  // front face of the body
  double zf = 0;  // cell floor
  double hp = 0;  // partition height
  // Low faces of cell column i and cell row j (running sums in loop order).
  std::array<double, 11> xa{}, ya{};
  // Head-band thickness on the low-x and high-x face of column i, the low-y and high-y
  // face of row j: the wall's on an outer wall, else the partition's.
  std::array<double, 11> tx0{}, tx1{}, ty0{}, ty1{};
};

CaissonFrame MakeCaissonFrame(const model::CaissonPart& c);

// The body's look: grey 192, switch 0, opacity 0.8.
inline constexpr int16_t kBodyGrey = 192;
inline constexpr double kBodyOpacity = 0.8;

// Members 1-7: slab, front, rear, right and left walls, partitions both ways.
void EmitCaissonFrameMembers(SceneFile& f, const CaissonFrame& k, const std::string& group);
// Members 8-12: vertical, horizontal and corner haunches per cell, footings.
void EmitCaissonHaunches(SceneFile& f, const CaissonFrame& k, const std::string& group);
// The head band's widening and its haunches (only with the band on).
void EmitCaissonHeadband(SceneFile& f, const CaissonFrame& k, const std::string& group);
// The fill group and the fill layers of every cell.
void EmitCaissonFill(SceneFile& f, const model::CaissonPart& c, const CaissonFrame& k,
                     int16_t block_number, SceneGroupList& groups);

}  // namespace scene
