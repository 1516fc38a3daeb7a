// The 3-D scene export: the wall body of the design model as the scene script
// ThreeJs/PLOX6.js beside the program, block by block in block-number order, and the
// page ThreeJs/index.html handed to the shell, which draws it in the browser.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "export_scene/scene_writers.h"
#include "model/design_model.h"

namespace scene {

inline constexpr const char* kSceneFolder = "ThreeJs";
inline constexpr const char* kSceneScript = "PLOX6.js";
inline constexpr const char* kScenePage = "index.html";
inline constexpr const char* kSceneCaption = "壁体構成";

// Metres in the axes of ScenePoint; yMin is always 0 and yMax is the scene length.
struct SceneBounds {
  double xMin = 9999.9, xMax = -9999.9;
  double yMin = 0, yMax = -9999.9;
  double zMin = 9999.9, zMax = -9999.9;
};

// ComputeSceneBounds: every block's section points and its length along the wall; a model
// of polygon and rectangular blocks only whose length stays at 1 or less is drawn 10 m
// long. Counts are read as stored but never beyond their tables.
SceneBounds ComputeSceneBounds(const model::DesignModel& m);

// WriteSceneHeader: the script's first 63 lines (page scripts, renderer, camera).
void WriteSceneHeader(SceneFile& f, const SceneBounds& b);
// WriteGroupToggles: the panel's switch for every group of the list.
void WriteGroupToggles(SceneFile& f, const SceneGroupList& groups);
// WriteLightsAndLoop: lights aimed at the centre (scene order along, up, across), the
// render loop, the resize handler and the closing line.
void WriteLightsAndLoop(SceneFile& f, double along, double across, double up);

// The whole script of the model; LostBlocks() of the file names the blocks that lost
// statements. The block numbers must have been checked (CheckSceneBlockNumbers).
void WriteSceneScript(SceneFile& f, const model::DesignModel& m);

// The first two used slots with the same block number, or a used slot whose number lies
// outside 0-19: the message of the box refusing the export; empty when the numbers serve.
std::string CheckSceneBlockNumbers(const model::DesignModel& m);

enum class SceneOutcome {
  Opened,       // script written and the page handed to the shell
  Refused,      // block numbers: nothing written
  NotWritten,   // the script could not be written; the old one stays
  PageMissing,  // script written, index.html not installed
  OpenFailed,   // script written, the shell could not open the page
};

// The shell's "open"; false when it failed at once. An opener that fails later calls the
// given action then (it shows the failure's box).
using SceneOpener = std::function<bool(std::string_view, std::function<void()>)>;

// WriteThreeJsScene: the export of button 14. Refuses duplicate or out-of-range block
// numbers (box "ブロック番号が重複しています。"…, caption 壁体構成), writes the script
// atomically into program_folder/ThreeJs, names the blocks that lost solids in one box,
// and hands the page to open. Every failure shows its box and returns its outcome; an
// opener's later failure shows the box of OpenFailed when it comes.
SceneOutcome WriteThreeJsScene(const model::DesignModel& m,
                               const std::filesystem::path& program_folder,
                               const SceneOpener& open);

}  // namespace scene
