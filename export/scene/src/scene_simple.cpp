// The simple blocks of the scene: polygon, rectangular and the two wave-absorbing blocks,
// each a prism of its section along the wall in the colour of its unit weight.
#include <cmath>

#include "export_scene/scene_blocks.h"
#include "geometry/fields.h"

namespace scene {

using geometry::fields::Capacity;
using geometry::fields::Clamp;

namespace {

// The test is exact, and one coordinate at this value is enough to drop the vertex.
constexpr double kEmpty = 9999;  // an empty vertex entry

void Prism(SceneFile& f, const std::string& name, const std::vector<ScenePoint>& section,
           double depth, SceneColour c, const std::string& group) {
  f.Line();
  f.NameComment(name);
  WriteExtrudeXx(f, section, depth, 1, c.r, c.g, c.b, 1, 0.8, group);
}

// Reads only the first four of the five stored entries; y stays 0 until a caller moves the section
// along the wall.
std::vector<ScenePoint> Corners(const std::array<double, 5>& xs, const std::array<double, 5>& ys) {
  std::vector<ScenePoint> s;
  for (int k = 0; k < 4; ++k) s.push_back({xs[k], 0, ys[k]});
  return s;
}

}  // namespace

// The tests run from heavy to light, so their order matters: 24 gets its own grey, 23.9 falls to
// the 22.6 band, 18 is still orange and 17.9 gets the last colour. A NaN fails every test and also
// gets the last colour.
SceneColour ColourByUnitWeight(double w) {
  if (w > 24) return {166, 166, 166};
  if (w == 24) return {192, 192, 192};
  if (w >= 22.6) return {217, 217, 217};
  if (w >= 18) return {237, 125, 29};
  return {244, 176, 132};
}

// Declares the group in the script before returning its name, because the statements written
// afterwards add their solids to it.
std::string OpenSceneGroup(SceneFile& f, SceneGroupList& groups, int16_t block_number,
                           int16_t fill) {
  const std::string name = BlockGroupLetter(block_number, fill);
  WriteBlockGroup(f, name);
  groups.Add(name);
  return name;
}

void EmitPolygonBlock(SceneFile& f, const model::BlockRecord& b, double scene_length,
                      int16_t block_number, SceneGroupList& groups) {
  const std::string group = OpenSceneGroup(f, groups, block_number, 0);
  const auto& p = b.Polygon;
  std::vector<ScenePoint> section;
  const int n = Clamp(p.PointCount, Capacity(p.PointXs));
  // An empty entry is no vertex: the figure skips it, and so does the solid.
  for (int k = 0; k < n; ++k)
    if (p.PointXs[k] != kEmpty && p.PointYs[k] != kEmpty)
      section.push_back({p.PointXs[k] + p.ReferenceX, 0, p.PointYs[k] + p.ReferenceY});
  Prism(f, p.Name, section, scene_length, ColourByUnitWeight(p.UnitWeights[0]), group);
}

void EmitRectBlock(SceneFile& f, const model::BlockRecord& b, double scene_length,
                   int16_t block_number, SceneGroupList& groups) {
  const std::string group = OpenSceneGroup(f, groups, block_number, 0);
  const auto& p = b.Polygon;
  std::vector<ScenePoint> section;
  // A rectangle keeps its corners in entries 10 to 13 as absolute positions, so no reference point
  // is added as it is for a polygon.
  for (int k = 10; k <= 13; ++k)
    if (p.PointXs[k] != kEmpty && p.PointYs[k] != kEmpty)
      section.push_back({p.PointXs[k], 0, p.PointYs[k]});
  Prism(f, p.Name, section, scene_length, ColourByUnitWeight(p.UnitWeights[0]), group);
}

void EmitWaveBlockSimple(SceneFile& f, const model::BlockRecord& b, int16_t block_number,
                         SceneGroupList& groups) {
  const std::string group = OpenSceneGroup(f, groups, block_number, 0);
  const auto& w = b.WaveBlock;
  // The solid runs for the block's own length, not the scene's, and the fixed 22.6 selects the 217
  // grey.
  Prism(f, w.Name, Corners(w.CornerXs, w.CornerYs), w.Length, ColourByUnitWeight(22.6), group);
}

// Spreads whole copies evenly from 0 to L. With l = 3 and L = 10, three copies fit, the gap is (10
// - 9) / 2 = 0.5 and the starts are 0, 3.5 and 7, so the last copy ends at 10. A length greater
// than L still gives one copy at 0.
std::vector<double> CatalogueCopyStarts(double l, double L) {
  if (!(l >= 0.0001)) return {0};
  const double whole = std::floor(L / l);
  // The count is limited while it is still a double, since converting an out-of-range double to
  // int is undefined; the negated test also turns NaN into one copy.
  const int n = !(whole >= 1) ? 1 : whole >= 32767 ? 32767 : static_cast<int>(whole);
  const double gap = n >= 2 ? (L - n * l) / (n - 1) : 0;
  std::vector<double> starts;
  double y = 0;
  for (int c = 0; c < n; ++c) {
    starts.push_back(y);
    y = y + (l + gap);
  }
  return starts;
}

void EmitWaveBlockCatalogue(SceneFile& f, const model::BlockRecord& b, double scene_length,
                            int16_t block_number, SceneGroupList& groups) {
  const std::string group = OpenSceneGroup(f, groups, block_number, 0);
  const auto& s = b.ShapeBlock;
  std::vector<ScenePoint> section = Corners(s.CornerXs, s.CornerYs);
  const SceneColour colour = ColourByUnitWeight(s.UnitWeights[0]);
  for (double start : CatalogueCopyStarts(s.Length, scene_length)) {
    for (ScenePoint& p : section) p.y = start;
    Prism(f, s.Name, section, s.Length, colour, group);
  }
}

}  // namespace scene
