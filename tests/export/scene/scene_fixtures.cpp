/*
 * Builds small models for the scene tests and turns them into scripts. A test starts from
 * EmptyModel, fills slots with the Add functions, then takes the script from SceneText or exports
 * into a SceneFolder. Each Add function writes straight into the record at its slot and sets the
 * block number separately in BlockNos, without checking either. All but AddPolygon finish by
 * building the block's outline, which has to come after the fields are set.
 */
#include "scene_fixtures.h"

#include "geometry/outline.h"
#include "test_support/files.h"

namespace scene_test {

std::unique_ptr<model::DesignModel> EmptyModel() {
  auto m = std::make_unique<model::DesignModel>();
  // The Add functions set only the fields they need; the rest keep the values given here.
  model::InitAllData(*m);
  return m;
}

void AddRectangle(model::DesignModel& m, int slot, int number, double x, double y, double B,
                  double H, double w, const std::string& name) {
  model::BlockRecord& b = m.Blocks[slot];
  b.TypeCode = model::kBlockRectangle;
  b.Polygon.Name = name;
  b.Polygon.ReferenceX = x;
  b.Polygon.ReferenceY = y;
  b.Polygon.PointXs[0] = B;
  b.Polygon.PointYs[0] = H;
  b.Polygon.UnitWeights[0] = w;
  b.Polygon.EquivalentLength = 1.0;
  // Stored unchecked, so that tests can pass numbers such as -1 or 25.
  m.BlockNos[slot] = static_cast<int16_t>(number);
  geometry::BuildBlockOutline(m, slot);
}

// Vertices are stored as given, including 9999 and NaN entries, and no outline is built from them.
// The caller must keep their count within the record's arrays.
void AddPolygon(model::DesignModel& m, int slot, int number, double x, double y,
                const std::vector<std::pair<double, double>>& vertices, double len, double w) {
  model::BlockRecord& b = m.Blocks[slot];
  b.TypeCode = model::kBlockPolygon;
  b.Polygon.Name = "多角形";
  b.Polygon.ReferenceX = x;
  b.Polygon.ReferenceY = y;
  b.Polygon.PointCount = static_cast<int16_t>(vertices.size());
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    b.Polygon.PointXs[k] = vertices[k].first;
    b.Polygon.PointYs[k] = vertices[k].second;
  }
  b.Polygon.UnitWeights[0] = w;
  b.Polygon.EquivalentLength = len;
  m.BlockNos[slot] = static_cast<int16_t>(number);
}

std::string SceneText(const model::DesignModel& m) {
  scene::SceneFile f;
  scene::WriteSceneScript(f, m);
  return f.Text();
}

// Only the page is created. Script() names a file that does not exist until an export or a test
// writes it.
SceneFolder::SceneFolder() : ScratchFolder("qw_scene") {
  std::filesystem::create_directories(path() / "ThreeJs");
  test_support::WriteBytes(Page(), "<html></html>\r\n");
}

}  // namespace scene_test

namespace scene_test {

// The overall sizes and the cells are stored independently, and nothing here reconciles them. With
// the defaults they agree: across, 2 x 0.4 + 2.3 + 2.4 + 2.3 + 2 x 0.2 = 8.2; along, 2 x 0.5 + 2 x
// 4.35 + 0.3 = 10. A test that changes widths or lengths should change W or L to match.
void AddCaisson(model::DesignModel& m, int slot, int number, const CaissonDims& s) {
  model::BlockRecord& b = m.Blocks[slot];
  b.TypeCode = s.type;
  model::CaissonPart& c = b.Caisson;
  c.Name = "ケーソン";
  c.FootingType = s.footing;
  c.ReferenceX = s.refX;
  c.ReferenceY = s.refY;
  // The last entry is derived: 10 - 0.5 = 9.5 with the defaults.
  c.HeightDims = {s.H, s.T, s.fh, s.H - s.T};
  c.WidthDims = {s.W, s.fl, s.Tw, s.Tp};
  c.LengthDims = {s.L, s.TwL, s.TpL, 0};
  c.HaunchDims = {s.haunch, s.haunch, s.fa, 0};
  c.CellsAcross = static_cast<int16_t>(s.widths.size());
  c.CellsAlong = static_cast<int16_t>(s.lengths.size());
  for (std::size_t i = 0; i < s.widths.size(); ++i) c.CellWidths[i] = s.widths[i];
  for (std::size_t j = 0; j < s.lengths.size(); ++j) c.CellLengths[j] = s.lengths[j];
  c.SideWallMode = s.sideWall;
  c.HasHeadBand = s.band;
  c.PartitionsLowered = s.lowered;
  c.HeadBandHeight = s.bandH;
  c.HeadBandDepth = s.bandTop;
  c.HeadBandHaunchHeight = s.bandHaunch;
  c.HeadBandWallThickness = s.bandWall;
  c.HeadBandPartitionThickness = s.bandPart;
  c.FillLayerCount = static_cast<int16_t>(s.fill.size());
  for (std::size_t k = 0; k < s.fill.size(); ++k) {
    // The thickness is repeated for every cell across, so each layer is level.
    for (std::size_t i = 0; i < s.widths.size(); ++i)
      c.FillLayerThicknesses[k][i] = s.fill[k].first;
    c.FillUnitWeightsWet[k] = s.fill[k].second;
  }
  m.BlockNos[slot] = static_cast<int16_t>(number);
  geometry::BuildBlockOutline(m, slot);
}

}  // namespace scene_test

namespace scene_test {

void AddLBlock(model::DesignModel& m, int slot, int number, const LBlockDims& s) {
  model::BlockRecord& b = m.Blocks[slot];
  b.TypeCode = model::kBlockL;
  model::LBlockPart& l = b.LBlock;
  l.Name = "Ｌ型";
  l.ShapeType = s.shape;
  l.ReferenceX = s.Xr;
  l.ReferenceY = s.z0;
  l.CounterfortCount = s.count;
  l.HeightDims = {s.H, s.Tt, s.Hf, s.Ha};
  l.DepthDims = {s.L, s.Tz, s.Lf, s.La};
  l.WidthDims = {s.B, s.Tf, 0, 0};
  l.HaunchDims = {s.Sh, s.Sa, 0, 0};
  l.CounterfortOffsets[0] = s.e;
  l.CounterfortOffsets[1] = s.g;
  l.FillLayerCount = static_cast<int16_t>(s.fill.size());
  for (std::size_t k = 0; k < s.fill.size(); ++k) {
    l.FillLayerThicknesses[k] = s.fill[k].first;
    l.FillUnitWeightsWet[k] = s.fill[k].second;
    // Only the wet weight varies between tests; the other two are fixed.
    l.FillUnitWeightsSaturated[k] = 20;
    l.FillUnitWeightsSubmerged[k] = 10;
  }
  m.BlockNos[slot] = static_cast<int16_t>(number);
  geometry::BuildBlockOutline(m, slot);
}

}  // namespace scene_test
