// Models and a program folder for the scene tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export_scene/scene_export.h"
#include "model/design_model.h"
#include "test_support/scratch.h"

namespace scene_test {

// A new, empty data set.
std::unique_ptr<model::DesignModel> EmptyModel();

// A rectangular block B x H at (x, y), wet unit weight w, in slot with block number.
void AddRectangle(model::DesignModel& m, int slot, int number, double x, double y, double B,
                  double H, double w = 24.0, const std::string& name = "矩形");
// A polygon block of the relative vertices at (x, y), per-metre length len.
void AddPolygon(model::DesignModel& m, int slot, int number, double x, double y,
                const std::vector<std::pair<double, double>>& vertices, double len = 1.0,
                double w = 24.0);

// The script of the model, written in memory.
std::string SceneText(const model::DesignModel& m);

// A scratch program folder holding ThreeJs/index.html.
class SceneFolder : public test_support::ScratchFolder {
 public:
  SceneFolder();
  std::filesystem::path Script() const { return path() / "ThreeJs" / "PLOX6.js"; }
  std::filesystem::path Page() const { return path() / "ThreeJs" / "index.html"; }
};

}  // namespace scene_test

namespace scene_test {

// A caisson (type 2) by its dimensions; the defaults are a 3 x 2 caisson without footing,
// 8.2 x 10 x 10 with a 0.5 slab.
struct CaissonDims {
  int16_t type = model::kBlockCaisson;
  int16_t footing = 5;
  double refX = 0, refY = -10;
  double W = 8.2, L = 10, H = 10, T = 0.5;
  double Tw = 0.4, TwL = 0.5, Tp = 0.2, TpL = 0.3;
  std::vector<double> widths{2.3, 2.4, 2.3}, lengths{4.35, 4.35};
  double haunch = 0.3;
  double fh = 0, fl = 0, fa = 0;
  int16_t sideWall = 0;
  int16_t band = 0, lowered = 0;
  double bandH = 0, bandTop = 0, bandHaunch = 0, bandWall = 0, bandPart = 0;
  // Fill layers from the top: thickness (every column the same) and moist unit weight.
  std::vector<std::pair<double, double>> fill;
};
void AddCaisson(model::DesignModel& m, int slot, int number, const CaissonDims& c);

}  // namespace scene_test

namespace scene_test {

// An L-shaped block by the dialog's symbols (shape 3 reads Hf as Ha, Lf as Lz, La as Fa and
// Ha as Fb). The defaults: shape 4, one counterfort.
struct LBlockDims {
  int16_t shape = 4;
  int16_t count = 1;
  double Xr = 0, z0 = 0;
  double H = 3, Tt = 0.6, Hf = 0, Ha = 0, L = 5, Tz = 0.5, Lf = 1, La = 0, B = 4.4, Tf = 0.4;
  double Sh = 0.3, Sa = 0, e = 2, g = 0;
  std::vector<std::pair<double, double>> fill;  // thickness, wet unit weight, top first
};
void AddLBlock(model::DesignModel& m, int slot, int number, const LBlockDims& s);

}  // namespace scene_test
