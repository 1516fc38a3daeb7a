// The L-shaped block of the scene (shapes 1, 2 and 4; shape 3 in scene_lblock3.cpp).
#include "export_scene/scene_blocks.h"

namespace scene {

bool EmitLBlockSolid(SceneFile& f, const model::BlockRecord&, int16_t block_number,
                     SceneGroupList& groups) {
  OpenSceneGroup(f, groups, block_number, 0);
  return true;
}

bool EmitLBlockVariant3(SceneFile& f, const model::BlockRecord&, int16_t block_number,
                        SceneGroupList& groups) {
  OpenSceneGroup(f, groups, block_number, 0);
  return true;
}

}  // namespace scene
