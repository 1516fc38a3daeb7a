// The block emitters of the scene script: one per block kind, each opening its block's
// group (and fill group) and writing the block's solids through the statement writers.
#pragma once

#include <cstdint>
#include <string>

#include "export_scene/scene_writers.h"
#include "model/design_model.h"

namespace scene {

struct SceneColour {
  int16_t r = 0;
  int16_t g = 0;
  int16_t b = 0;
  friend bool operator==(const SceneColour&, const SceneColour&) = default;
};

// ColourByUnitWeight: the colour of a simple block from its unit weight (kN/m3), exact
// comparisons: above 24 dark grey, 24 mid grey, from 22.6 light grey, from 18 orange,
// below light orange.
SceneColour ColourByUnitWeight(double unit_weight);

// Opens a group: WriteBlockGroup and the name appended to the list (a full list keeps the
// group out of the switches; the driver's count of blocks never fills it).
std::string OpenSceneGroup(SceneFile& f, SceneGroupList& groups, int16_t block_number,
                           int16_t fill);

// The simple blocks, prisms of their section along the wall, coloured by unit weight.
// Polygon (type 0) and rectangular (1) blocks run over the scene length, the vertical
// wave-absorbing block (4) over its own length, the catalogue block (8) in copies of its
// length spread over the scene length. Vertices stored as 9999 are left out.
void EmitPolygonBlock(SceneFile& f, const model::BlockRecord& b, double scene_length,
                      int16_t block_number, SceneGroupList& groups);
void EmitRectBlock(SceneFile& f, const model::BlockRecord& b, double scene_length,
                   int16_t block_number, SceneGroupList& groups);
void EmitWaveBlockSimple(SceneFile& f, const model::BlockRecord& b, int16_t block_number,
                         SceneGroupList& groups);
void EmitWaveBlockCatalogue(SceneFile& f, const model::BlockRecord& b, double scene_length,
                            int16_t block_number, SceneGroupList& groups);

// The catalogue block's copies: the start of each along the wall for block length l in a
// scene of length L; one copy for l below 0.0001, at most 32767.
std::vector<double> CatalogueCopyStarts(double l, double L);

// Caisson (type 2) and cellular block (3): body members, then the fill group and fill.
void EmitCaissonSolid(SceneFile& f, const model::BlockRecord& b, int16_t block_number,
                      SceneGroupList& groups);

// L-shaped block (type 5): shapes 1, 2 and 4, and shape 3 (inclined front wall); members,
// then the fill group and the backfill. They return false when the block's section cannot
// be built and it got its groups but no solid.
bool EmitLBlockSolid(SceneFile& f, const model::BlockRecord& b, int16_t block_number,
                     SceneGroupList& groups);
bool EmitLBlockVariant3(SceneFile& f, const model::BlockRecord& b, int16_t block_number,
                        SceneGroupList& groups);

}  // namespace scene
