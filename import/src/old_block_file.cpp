// The block files of the older editions (.TB2, .TBK) and of Morvane (.CB2, .CBK): one
// reader; the two editions differ only in the versions from which the trailing
// sections are read (the gate tables below) and in the L-shaped block.
#include <span>
#include <string>

#include "import/old_data_set.h"
#include "old_items.h"

namespace importer::detail {

// clang-format off
const BlockFileGates kOldBlockFileGates{
    .lBlockLayout = true, .lBlockWeightKinds = true, .fillPerRoom = 3010, .extents = 3012,
    .catalogueAdditions = 3014, .slits = 3020, .headBand = 3025, .headBandFromTop = 3027,
    .partitionsLowered = 3027, .slit4 = 3037, .edgeStyles = 3042, .submergedFromAbove = 3031,
    .rebuildCaissons = 3027};
// The two editions number their versions separately, so one number means different things: a file
// of 3027 read with these gates has the head band but no HeadBandDepth (from 3028), while the
// table above reads both at 3027. With lBlockLayout false a block of type 5 ends the reading with
// a fault.
const BlockFileGates kMorvaneGates{
    .lBlockLayout = false, .lBlockWeightKinds = false, .fillPerRoom = 3009, .extents = 3011,
    .catalogueAdditions = 3013, .slits = 3015, .headBand = 3027, .headBandFromTop = 3028,
    .partitionsLowered = 3029, .slit4 = 0, .edgeStyles = 4003, .submergedFromAbove = 3032,
    .rebuildCaissons = 3028};
// clang-format on

namespace {

using model::BlockRecord;
using model::DesignModel;

constexpr int kRooms = 8;
constexpr int kFillLayers = 9;

// Names a slot as the engineer sees it in messages: slot 0 is ブロックA, slot 2 ブロックC.
std::string BlockName(int slot) { return std::string("ブロック") + static_cast<char>('A' + slot); }

// Name, reference, volume, six unit weights, label and centroid.
void Head(OldItems& in, std::string& name, model::BlockPlacement& p) {
  // The stretch that every block record shares; each reader takes its own leading integers first
  // and its own dimensions after. Items carry no names in the file, so one read too many or too
  // few here shifts everything that follows.
  name = in.Trimmed();
  p.ReferenceX = in.D();
  p.ReferenceY = in.D();
  p.Volume = in.D();
  in.D(p.UnitWeights, 6);
  p.LabelX = in.D();
  p.LabelY = in.D();
  p.CentroidX = in.D();
  p.CentroidY = in.D();
}

// The arrays are stored at full length whatever the counts say, so the counts limit what is used
// and not what is read. Reading only the counted entries would lose the place in the file.
void Caisson(OldItems& in, model::CaissonPart& c, int version) {
  c.FootingType = in.I();
  c.WeightKind = in.I();
  Head(in, c.Name, c);
  c.CellsAcross = in.Count(0, kRooms, "隔室数");
  c.CellsAlong = in.Count(0, kRooms, "隔室数");
  in.D(c.HeightDims, 4);
  in.D(c.WidthDims, 4);
  in.D(c.LengthDims, 4);
  in.D(c.HaunchDims, 4);
  in.D(c.CellWidths, 8);
  in.D(c.CellLengths, 8);
  c.FillLayerCount = in.Count(0, kFillLayers, "中詰め層数");
  for (int j = 0; j < 8; ++j) c.FillLayerNames[j] = in.Trimmed();
  // At this point the file holds one thickness per layer. It goes to room 0; ReadOldBlockFile
  // later copies it to the other rooms or overwrites it with thicknesses per room.
  for (int j = 0; j < 8; ++j) c.FillLayerThicknesses[j][0] = in.D();
  in.D(c.FillUnitWeightsSaturated, 8);
  in.D(c.FillUnitWeightsWet, 8);
  in.D(c.FillUnitWeightsSubmerged, 8);
  // From version 2130 the outline arrays are twice as long. The same number limits the point count
  // and sets how many items are read, so the two cannot drift apart.
  const int points = version >= 2130 ? 148 : 74;
  c.OutlineCount = in.Count(0, points, "外形点数");
  in.D(c.OutlineXs, points);
  in.D(c.OutlineYs, points);
  c.OutlinePointTotal = in.Count(0, 200, "外形点数");
}

void Wave(OldItems& in, model::WaveBlockPart& w) {
  in.I();
  w.WeightKind = in.I();
  Head(in, w.Name, w);
  w.Weight = in.D();
  w.Width = in.D();
  w.Height = in.D();
  w.Length = in.D();
  in.D(w.CornerXs, 4);
  in.D(w.CornerYs, 4);
  w.FaceSlope = in.D();
  // Wave, shape and polygon records take equal room after the head: 236 reals and 5 integers. Here
  // 13 reals are kept and 223 skipped; the polygon reader uses all 236 as 118 X and 118 Y. A field
  // read in addition must be taken off the skip.
  in.SkipD(223);
  in.SkipI(5);
}

void LBlock(OldItems& in, model::LBlockPart& l) {
  l.ShapeType = in.I();
  l.WeightKind = in.I();
  Head(in, l.Name, l);
  l.CounterfortCount = in.I();
  l.LBlockSpare = in.I();
  in.D(l.HeightDims, 4);
  in.D(l.DepthDims, 4);
  in.D(l.WidthDims, 4);
  in.D(l.HaunchDims, 4);
  in.D(l.CounterfortValues, 8);
  in.D(l.CounterfortOffsets, 8);
  l.FillLayerCount = in.Count(0, kFillLayers, "裏込め層数");
  for (int j = 0; j < 8; ++j) l.FillLayerNames[j] = in.Trimmed();
  in.D(l.FillLayerThicknesses, 8);
  in.D(l.FillUnitWeightsSaturated, 8);
  in.D(l.FillUnitWeightsWet, 8);
  in.D(l.FillUnitWeightsSubmerged, 8);
  l.OutlineCount = in.Count(0, 74, "外形点数");
  in.D(l.OutlineXs, 74);
  in.D(l.OutlineYs, 74);
  l.FillLineGroupCount = in.I();
  if (l.ShapeType == 3) {
    // Shape 3 needs the counterfort's corner points; older files may lack them.
    auto& x = l.OutlineXs;
    auto& y = l.OutlineYs;
    // 9999 stands for a coordinate that was not given, and each one is tested on its own. With
    // point 5 at X = 3.0 and DepthDims[3] = 0.5, point 15 gets X = 2.5 at the height of point 5;
    // point 16 goes straight below point 5 by HeightDims[3].
    if (x[15] == 9999) x[15] = x[5] - l.DepthDims[3];
    if (y[15] == 9999) y[15] = y[5];
    if (x[16] == 9999) x[16] = x[5];
    if (y[16] == 9999) y[16] = y[5] - l.HeightDims[3];
  }
}

void Shape(OldItems& in, model::ShapeBlockPart& s) {
  in.I();
  s.WeightKind = in.I();
  Head(in, s.Name, s);
  s.Weight = in.D();
  s.Width = in.D();
  s.Height = in.D();
  s.Length = in.D();
  in.D(s.CornerXs, 4);
  in.D(s.CornerYs, 4);
  s.FaceSlope = in.D();
  // Cannot be checked yet, because the catalogue comes after the blocks in the file;
  // ReadOldBlockFile checks it at its end.
  s.CatalogueIndex = in.I();
  s.Facing = in.I();
  in.SkipD(223);
  in.SkipI(3);
}

void Polygon(OldItems& in, model::PolygonPart& p) {
  in.I();
  p.WeightKind = in.I();
  Head(in, p.Name, p);
  p.PointCount = in.I();
  if (p.PointCount > 118) in.Fail("多角形の点数 " + std::to_string(p.PointCount) + " が 118 を超えています");
  p.PolygonSpare = in.I();
  in.D(p.PointXs, 118);
  in.D(p.PointYs, 118);
  in.SkipI(3);
}

// Points and edges are stored from index 1, because the edges name their points by numbers
// starting at 1; layer rows start at 0. Only three columns of a layer row are here, the fourth
// comes in a later section. An edge naming point 0 or one past the count is refused, as it would
// lead outside the points read.
void CatalogueEntry(OldItems& in, model::ShoBlkShape& e) {
  e.Name = in.Line();
  e.Kind = in.Line();
  e.Width = in.D();
  e.Height = in.D();
  e.Length = in.D();
  e.Volume = in.D();
  e.CentroidX = in.D();
  e.CentroidY = in.D();
  e.LayerCount = in.Count(0, 51, "形状の層数");
  for (int r = 0; r < e.LayerCount; ++r) in.D(e.LayerRows[r], 3);
  e.PointCount = in.Count(0, 100, "形状の点数");
  for (int p = 1; p <= e.PointCount; ++p) {
    e.PointXs[p] = in.D();
    e.PointYs[p] = in.D();
  }
  e.EdgeCount = in.Count(0, 200, "形状の辺数");
  for (int g = 1; g <= e.EdgeCount; ++g) {
    e.EdgeStarts[g] = in.I();
    e.EdgeEnds[g] = in.I();
    for (int16_t point : {e.EdgeStarts[g], e.EdgeEnds[g]})
      if (point < 1 || point > e.PointCount)
        in.Fail("形状の辺 " + std::to_string(g) + " が点 " + std::to_string(point) + " を指しています");
  }
}

void Slit(OldItems& in, model::SlitShape& s) {
  s.HasSlit = in.I();
  s.SlitDepth = in.D();
  s.SlitHeight = in.D();
  in.D(s.SlitWidths, 8);
}

bool IsCaissonLike(int16_t type) { return type == model::kBlockCaisson || type == model::kBlockCellular; }

}  // namespace

// Walks the file strictly front to back: the block records, then sections added by later versions,
// each passing over the slots or catalogue entries again. The sections depend on the types and
// counts read before them, so neither their order nor their gates can be changed alone.
void ReadOldBlockFile(OldItems& in, DesignModel& m, int v, const BlockFileGates& g) {
  auto& blocks = m.Blocks;
  const std::span<BlockRecord> slots(blocks.data(), model::kBlockSlots);
  in.I();
  m.BlockSetCode = in.I();
  // Counted afresh from the types found, replacing the number that the main file gave.
  m.BlockCount = 0;
  for (int slot = 0; slot < model::kBlockSlots; ++slot) {
    BlockRecord& b = blocks[slot];
    b.TypeCode = in.I();
    switch (b.TypeCode) {
      case model::kBlockCaisson:
      case model::kBlockCellular: Caisson(in, b.Caisson, v); break;
      case model::kBlockWave: Wave(in, b.WaveBlock); break;
      case model::kBlockShape: Shape(in, b.ShapeBlock); break;
      case model::kBlockL:
        if (!g.lBlockLayout) in.Fail(BlockName(slot) + " の種類 5 (L型ブロック) は読み込めません");
        LBlock(in, b.LBlock);
        // Below 3000 the outline just read is replaced by one made from the dimensions, which is
        // why the builder runs only after the whole record is in.
        if (v < 3000) model::RunBlockOutlineBuilder(m, slot);
        break;
      // An empty slot still carries a full polygon record, which has to be consumed to reach the
      // next slot.
      case model::kBlockEmpty:
      case model::kBlockPolygon:
      case model::kBlockRectangle: Polygon(in, b.Polygon); break;
      default: in.Fail(BlockName(slot) + " の種類 " + std::to_string(b.TypeCode) + " は不明です");
    }
    if (b.TypeCode >= 0) ++m.BlockCount;
  }
  if (v >= 2200) {
    in.I(m.BlockNos, 20);
    for (int slot = 0; slot < model::kBlockSlots; ++slot)
      if (m.BlockNos[slot] < 0 || m.BlockNos[slot] > 19)
        in.Fail(BlockName(slot) + " のブロック番号 " + std::to_string(m.BlockNos[slot]) + " が 0～19 の範囲外です");
  } else {
    // Files below 2200 hold no block numbers, so the occupied slots are numbered in order: with A
    // and C in use and B empty, A gets 0 and C gets 1.
    int16_t next = 0;
    for (int slot = 0; slot < model::kBlockSlots; ++slot)
      if (blocks[slot].TypeCode >= 0) m.BlockNos[slot] = next++;
  }
  if (v >= 2200) {
    m.ShoBlkShapeCount = in.Count(0, model::kShoBlkShapeSlots, "形状カタログの数");
    for (int e = 0; e < m.ShoBlkShapeCount; ++e) CatalogueEntry(in, m.ShoBlkShapes[e]);
  }
  if (v >= 3000)
    for (BlockRecord& b : slots) {
      // This section has eight integers for each slot whatever its type. Slots that cannot use
      // them skip them to stay in step; the sections from the fill thicknesses on hold nothing for
      // slots of other types.
      if (IsCaissonLike(b.TypeCode))
        in.I(b.Caisson.FillWeightKinds, 8);
      else if (b.TypeCode == model::kBlockL && g.lBlockWeightKinds)
        in.I(b.LBlock.FillWeightKinds, 8);
      else
        in.SkipI(8);
    }
  if (v >= 3007)
    for (BlockRecord& b : slots) {
      if (b.TypeCode == model::kBlockCellular)
        in.I(b.Caisson.FillPullOutSwitches, 8);
      else
        in.SkipI(8);
    }
  for (BlockRecord& b : slots) {
    if (!IsCaissonLike(b.TypeCode)) continue;
    model::CaissonPart& c = b.Caisson;
    if (v >= g.fillPerRoom) {
      for (int t = 0; t < c.FillLayerCount; ++t) in.D(c.FillLayerThicknesses[t], 8);
      c.FillThicknessMode = in.I();
    } else {
      // The single thickness applies to every room: with three rooms across and 2.5 in room 0,
      // rooms 1 and 2 get 2.5 as well.
      for (int t = 0; t < c.FillLayerCount; ++t)
        for (int r = 1; r < c.CellsAcross; ++r) c.FillLayerThicknesses[t][r] = c.FillLayerThicknesses[t][0];
      c.FillThicknessMode = 0;
    }
  }
  for (BlockRecord& b : slots) {
    if (b.TypeCode != model::kBlockPolygon && b.TypeCode != model::kBlockRectangle) continue;
    if (v >= g.extents) {
      b.Polygon.WeightLength = in.D();
      b.Polygon.EquivalentLength = in.D();
    } else {
      b.Polygon.WeightLength = 1.0;
      b.Polygon.EquivalentLength = 1.0;
    }
  }
  if (v >= g.catalogueAdditions)
    for (int e = 0; e < m.ShoBlkShapeCount; ++e) {
      model::ShoBlkShape& s = m.ShoBlkShapes[e];
      s.LayerSwitch = in.I();
      for (int r = 0; r < s.LayerCount; ++r) s.LayerRows[r][3] = in.D();
    }
  if (v >= g.slits)
    for (BlockRecord& b : slots) {
      if (b.TypeCode != model::kBlockCellular) continue;
      b.Caisson.SideWallMode = in.I();
      for (int k = 0; k < 4; ++k) Slit(in, b.Caisson.SlitShapes[k]);
    }
  if (v >= g.headBand)
    for (BlockRecord& b : slots) {
      if (b.TypeCode != model::kBlockCaisson) continue;
      model::CaissonPart& c = b.Caisson;
      c.HasHeadBand = in.I();
      c.HeadBandHeight = in.D();
      c.HeadBandHaunchHeight = in.D();
      c.HeadBandWallThickness = in.D();
      c.HeadBandPartitionThickness = in.D();
      c.PitchCount = in.Count(0, 8, "施工ピッチ数");
      in.D(c.Pitches, 8);
    }
  // The depths of all caissons follow after all head bands, and the partition switches after all
  // depths. Merging these loops with the one above would read the items in the wrong order.
  if (v >= g.headBandFromTop)
    for (BlockRecord& b : slots)
      if (b.TypeCode == model::kBlockCaisson) b.Caisson.HeadBandDepth = in.D();
  if (v >= g.partitionsLowered)
    for (BlockRecord& b : slots)
      if (b.TypeCode == model::kBlockCaisson) b.Caisson.PartitionsLowered = in.I();
  // Zero has to be tested first: v >= 0 would hold for every file, and a section that is not there
  // would be read.
  if (g.slit4 != 0 && v >= g.slit4)
    for (BlockRecord& b : slots)
      if (b.TypeCode == model::kBlockCellular) Slit(in, b.Caisson.SlitShapes[4]);
  if (v >= g.edgeStyles)
    for (int e = 0; e < m.ShoBlkShapeCount; ++e) {
      model::ShoBlkShape& s = m.ShoBlkShapes[e];
      for (int k = 1; k <= s.EdgeCount; ++k) s.EdgeStyles[k] = in.I();
    }
  // A catalogue block must name an entry, or the data set could not be saved.
  for (int slot = 0; slot < model::kBlockSlots; ++slot) {
    const BlockRecord& b = blocks[slot];
    if (b.TypeCode == model::kBlockShape &&
        (b.ShapeBlock.CatalogueIndex < 0 || b.ShapeBlock.CatalogueIndex >= m.ShoBlkShapeCount))
      in.Fail(BlockName(slot) + " の形状番号 " + std::to_string(b.ShapeBlock.CatalogueIndex) +
              " が形状カタログにありません");
  }
}

void FinishOldBlockFile(DesignModel& m, int v, const BlockFileGates& g) {
  // The limit is included here, unlike in the other gates: with 3031, a file of 3031 is still
  // derived and one of 3032 keeps its own value. For example 22.6 less water at 10.1 gives 12.5.
  // The water weight comes from the model, so it must be set before this runs.
  if (v <= g.submergedFromAbove)
    for (int slot = 0; slot < model::kBlockSlots; ++slot) {
      model::BlockRecord& b = m.Blocks[slot];
      if (b.TypeCode == model::kBlockShape)
        b.ShapeBlock.UnitWeights[1] = b.ShapeBlock.UnitWeights[0] - m.WaterUnitWeight;
    }
  if (v < g.rebuildCaissons)
    for (int slot = 0; slot < model::kBlockSlots; ++slot)
      if (m.Blocks[slot].TypeCode == model::kBlockCaisson) model::RunBlockOutlineBuilder(m, slot);
}

}  // namespace importer::detail
