// WriteDataFile: the model as a .TJ3 data file, the hand-over files VXMJKN.* and the
// initial-values file. The grouping of items into lines is binding: the engine reads
// VXMJKN.CAL line by line and takes each line's items by position.
#include <cmath>
#include <span>
#include <string>

#include "datafile_internal.h"
#include "model/array_lines.h"
#include "platform/cp932.h"
#include "platform/items.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace model {

namespace detail {

// A folder set in the model wins over the one the process reports. WriteDataFile resolves the
// hand-over files against the result, so setting m.ProgramFolder redirects them.
std::filesystem::path ProgramFolderOf(const DesignModel& m) {
  if (!m.ProgramFolder.empty()) return std::filesystem::path(m.ProgramFolder);
  return plat::ProgramFolder();
}

// The empty code counts as a block type here, so that unused slots pass the check in
// WriteWallComposition. A new block kind needs an entry here as well as its own case in that
// switch, because the default branch there writes nothing beyond the type code.
bool IsBlockType(int16_t type) {
  switch (type) {
    case kBlockEmpty:
    case kBlockPolygon:
    case kBlockRectangle:
    case kBlockCaisson:
    case kBlockCellular:
    case kBlockWave:
    case kBlockL:
    case kBlockShape:
      return true;
    default:
      return false;
  }
}

// Wording for Count, which refuses negative numbers too, so the message gives the whole range from
// 0 to the capacity.
std::string CountOutsideTable(const CountedTable& table, int n) {
  return std::string(table.name) + "の数 " + std::to_string(n) + " が範囲 (0～" +
         std::to_string(table.capacity) + ") を超えています。";
}

// Wording for RowsUpTo, which accepts negative numbers, so only the upper limit is named.
std::string CountAboveTable(const CountedTable& table, int n) {
  return std::string(table.name) + "の数 " + std::to_string(n) + " が上限 (" +
         std::to_string(table.capacity) + ") を超えています。";
}

// The letter comes from the block's number, 0 to 25 giving A to Z. Outside that range the slot
// stands in: number 2 gives ブロックC wherever the block sits, while number -1 in slot 3 gives ブロックD.
std::string BlockName(const DesignModel& m, int slot) {
  const int no = m.BlockNos[slot];
  return "ブロック" + std::string(1, static_cast<char>('A' + (no >= 0 && no < 26 ? no : slot)));
}

// Returns an empty string when there is nothing to refuse, which is the result for every type but
// kBlockShape. Valid entries run from 0 to ShoBlkShapeCount - 1, so with an empty catalogue any
// index is a fault.
std::string CatalogueEntryFault(const DesignModel& m, int slot) {
  const BlockRecord& b = m.Blocks[slot];
  const int entry = b.ShapeBlock.CatalogueIndex;
  if (b.TypeCode != kBlockShape || (entry >= 0 && entry < m.ShoBlkShapeCount)) return {};
  return BlockName(m, slot) + " の消波ブロック形状 " + std::to_string(entry) +
         " がありません (形状の数 " + std::to_string(m.ShoBlkShapeCount) + ")。";
}

// Edge and point are the 1-based numbers that WriteShape uses, so the message can quote them
// unchanged.
std::string ShapeEdgeFault(const ShoBlkShape& shape, int edge, int point) {
  return "消波ブロック形状「" + shape.Name + "」の辺 " + std::to_string(edge) + " の点 " +
         std::to_string(point) + " がありません (点の数 " + std::to_string(shape.PointCount) + ")。";
}

}  // namespace detail

namespace {

using namespace detail;

// Line-oriented output with the data file's checks.
class Out {
 public:
  explicit Out(plat::TextWriter& file) : items_(file) {}

  // The part of the data set being written, for the reason a refusal gives ("ブロックA").
  void Where(std::string where) { where_ = std::move(where); }

  // Adds an item to the line being built and returns the object for chaining. The line is not
  // closed until End is called, so calls spread over several loops can fill one line.
  Out& I(int v) {
    items_.Int(v);
    return *this;
  }
  // The check comes before the item is added, so a refused number never reaches the line.
  Out& D(double v) {
    Finite(v);
    items_.Dbl(v);
    return *this;
  }
  // The length is tested while the items are still pending, before the line is closed. The
  // exception ends the whole write, as WriteDataFileTo then abandons the file.
  void End() {
    if (items_.PendingBytes() > kMaxLineBytes)
      throw DataFileFault(where_ + " の1行が1022バイトを超えます。");
    items_.EndLine();
  }
  // A text line, written unchanged except that CR and LF become blanks (a line end
  // inside would shift every later line).
  void Text(std::string text) {
    for (char& c : text)
      if (c == '\r' || c == '\n') c = ' ';
    // The limit is measured in CP932 bytes, where a kanji takes two, and not in characters. The
    // message quotes a shortened text so that it stays readable.
    if (plat::Cp932Length(text) > kMaxLineBytes)
      throw DataFileFault(where_ + " の文字列「" + plat::Cp932Truncate(text, 40) +
                          "」が1022バイトを超えます。");
    items_.TextLine(text);
  }
  // For a value that stands alone on its line, such as a count or a section's switch.
  void Line(int v) { I(v).End(); }
  // The check loop stops at the shorter of n and the array's own size, so it does not read past
  // the end. n itself is passed on unchanged, and a count too large for the array is left to
  // WriteDblArray. Callers add no End afterwards.
  void DblArray(std::span<const double> a, int n) {
    for (int i = 0; i < n && i < static_cast<int>(a.size()); ++i) Finite(a[i]);
    WriteDblArray(a, n, items_);
  }
  // A size (a length, a thickness, a width, a weight), which the reader refuses negative.
  Out& S(double v) {
    // NaN passes this test, because NaN < 0 is false, and is then caught by the finite check in D.
    // Zero is accepted. Use D instead for coordinates, slopes and levels, which may be negative.
    NotNegative(v);
    return D(v);
  }
  // The signs of the whole array are checked before DblArray runs its own check and writes, so a
  // negative element is reported before any of the array goes out.
  void SizeArray(std::span<const double> a, int n) {
    for (int i = 0; i < n && i < static_cast<int>(a.size()); ++i) NotNegative(a[i]);
    DblArray(a, n);
  }
  // No check is needed, since a 16-bit integer is always finite.
  void IntArray(std::span<const int16_t> a, int n) { WriteIntArray(a, n, items_); }
  plat::ItemWriter& Items() { return items_; }

 private:
  // Neither reader takes an infinite or undefined number: such a value is refused, not
  // written as a file that no longer opens.
  void Finite(double v) const {
    if (!std::isfinite(v)) throw DataFileFault(where_ + " に数値として表せない値があります。");
  }
  void NotNegative(double v) const {
    if (v < 0)
      throw DataFileFault(where_ + " の寸法・単位体積重量に負の値 (" + vb::GeneralNumber(v) +
                          ") があります。");
  }

  plat::ItemWriter items_;
  // WriteHeader never calls Where, so this initial text is what names a fault found in the header.
  std::string where_ = "設計条件";
};

// For counts where a negative number is itself a fault. Zero passes and simply yields no rows.
int Count(int n, const CountedTable& table) {
  if (n < 0 || n > table.capacity) throw DataFileFault(CountOutsideTable(table, n));
  return n;
}

// Counts that the model may hold as negative (no rows) but never above the table.
int RowsUpTo(int n, const CountedTable& table) {
  // Only the loop bound is clamped. Callers generally write the raw count beforehand, so a
  // PointCount of -1 goes into the file as -1 with no point lines after it, and the stored value
  // is kept.
  if (n > table.capacity) throw DataFileFault(CountAboveTable(table, n));
  return n < 0 ? 0 : n;
}

// Shared by the block kinds, which each pass their own part as a BlockPlacement. The six values go
// out through D, as positions may be negative.
void Placement(Out& o, const BlockPlacement& p) {
  o.D(p.ReferenceX).D(p.ReferenceY).D(p.LabelX).D(p.LabelY).D(p.CentroidX).D(p.CentroidY).End();
}

// ---- header

void WriteHeader(Out& o, DesignModel& m, int16_t mode) {
  // Mode 2 replaces items of the single job (titles, levels, case selection, anchor position) with
  // fixed values, while general settings such as the factor tables still come from the model. Both
  // branches of each choice must put the same number of items on a line, because items are read by
  // position.
  const bool init = mode == 2;
  o.Line(kDataFileVersion);
  if (init) {
    o.Text(kInitialValuesName);
  } else {
    o.Text(m.Title.empty() ? "untitled" : m.Title);
  }
  if (init) {
    o.Text(std::string(64, ' '));
  } else {
    // The trimmed name is stored back into the model, which is why m is not const here. The change
    // stays even if a later section refuses a value and no file results.
    m.JobName = vb::TrimBlanks(m.JobName);
    o.Text(m.JobName.empty() ? std::string(64, ' ') : m.JobName);
  }
  o.I(m.DesignStandard).I(m.OverturnByEccentricity).End();
  o.I(m.PartialFactorMethod).I(m.H19SafetyFactorReport).End();
  const PsfH19Tables& h = m.PsfH19;
  o.DblArray(h.PsfH19Row1, 17);
  o.DblArray(h.PsfH19Row2, 17);
  o.DblArray(h.PsfH19Row3, 17);
  for (int r = 0; r < 4; ++r) o.DblArray(h.PsfH19Table4[r], 17);
  for (int r = 0; r < 4; ++r) o.DblArray(h.PsfH19Table5[r], 17);
  for (auto* row : {&h.PsfH19Row12, &h.PsfH19Row13, &h.PsfH19Row14, &h.PsfH19Row15, &h.PsfH19Row16,
                    &h.PsfH19Row17, &h.PsfH19Row18})
    o.DblArray(*row, 17);
  for (const auto& row : h.PsfH19Rows4) o.DblArray(row, 4);
  // 31-34 tide-level names.
  for (int t = 0; t < 4; ++t) {
    // The last two names are empty in the initial values, but their lines are still written so
    // that the four-line group keeps its length.
    if (init)
      o.Text(t == 0 ? "L.W.L." : t == 1 ? "H.W.L." : "");
    else
      o.Text(m.TideLevelNames[t]);
  }
  // 35-38
  for (int t = 0; t < 4; ++t) {
    if (init)
      o.I(0).I(0).End();
    else
      o.D(m.TideLevels[t]).D(m.ResidualWaterLevels[t]).End();
  }
  // 39-42
  for (int t = 0; t < 4; ++t) {
    // In the initial values just the first two cases of the first tide level are selected: the
    // first line holds 1 1 0 0 and the other three hold zeros.
    for (int s = 0; s < 4; ++s) o.I(init ? (t == 0 && s < 2 ? 1 : 0) : m.CaseSelection[t][s]);
    o.End();
  }
  o.D(m.WaterUnitWeight).End();
  // Eight items, matching the eight coefficients of the other branch.
  if (init)
    o.D(0.1).I(0).D(0.1).D(0.1).I(0).I(0).I(0).I(0).End();
  else
    o.DblArray(m.SeismicCoefficients, 8);
  o.Line(m.ApparentSeismicMethod);
  for (int k = 0; k < 8; ++k) {
    // The indexes are swapped against the array: a line holds one k for the four s, so the table
    // goes out as eight lines of four.
    for (int s = 0; s < 4; ++s) o.D(m.SafetyFactors[s][k]);
    o.End();
  }
  o.IntArray(m.EccentricityLimitChoice, 4);
  o.IntArray(m.ActionPointLimitChoice, 4);
  o.Line(m.SurchargeGrouping);
  // A line holds the two limits and then sixteen intensities with t outer and s inner, 18 items in
  // all.
  for (int n = 0; n < 5; ++n) {
    o.D(m.SurchargeXmins[n]).D(m.SurchargeXmaxs[n]);
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) o.D(m.SurchargeIntensities[n][t][s]);
    o.End();
  }
  o.I(m.SurchargeOnWallCalc).I(m.SurchargeOnWallCalc2).End();
  o.I(m.GroundSurfaceShape).I(m.EmbankmentFailureAngle).End();
  o.I(m.EarthForceMethod)
      .I(m.ResidualLevelContinuity)
      .I(m.NegativeVerticalForce)
      .I(m.MultiSurchargeOmega)
      .D(m.EarthPressureReduction)
      .I(init ? 0 : m.EarthPressureMode)
      .I(m.LiquefactionOn)
      .D(m.LiquefactionValue)
      .End();

  // E: entered earth pressure, cases in order t outer, s inner.
  if (!init && (m.EarthPressureMode == 1 || m.EarthPressureMode == 2)) {
    // All sixteen cases are written, even those without points, and each starts with its own t and
    // s. This block appears only for modes 1 and 2; the initial values skip it, in step with the 0
    // they write for EarthPressureMode.
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) {
        const EarthPressureInputCase& e = m.EarthPressureInputCases[t][s];
        o.I(t).I(s).End();
        o.I(e.State).I(e.CheckPointCount).End();
        int points =
            RowsUpTo(e.CheckPointCount, kCountEpCheckPoints);
        for (int p = 0; p < points; ++p) {
          if (m.EarthPressureMode == 1) {
            // The number of levels can differ from point to point, so each point gets its own
            // count line ahead of its level lines. Within a level line tables 2 and 3 come before
            // 0 and 1, and that order is part of the format.
            o.Line(e.LevelCounts[p]);
            int levels = RowsUpTo(e.LevelCounts[p], kCountEpLevels);
            for (int j = 0; j < levels; ++j)
              o.D(e.IntensityTables[2][p][j])
                  .D(e.IntensityTables[3][p][j])
                  .D(e.IntensityTables[0][p][j])
                  .D(e.IntensityTables[1][p][j])
                  .End();
          } else {
            // In mode 2 a point has no levels, just one line with its four load values.
            for (int k = 0; k < 4; ++k) o.D(e.LoadValues[k][p]);
            o.End();
          }
        }
      }
  }

  o.I(m.ResidualPressureBottom).I(m.RwlFactorMode).End();
  o.I(m.DynamicWaterPressure).I(m.DynamicPressureGroundMode).D(m.DynamicPressureGroundLevel).End();
  o.I(m.CrownLevelMode)
      .D(m.CrownLevel)
      .I(m.WaveBottomMode)
      .D(m.WaveBottomLevel)
      .I(m.NegativeUplift)
      .End();
  o.I(m.NegativeEccentricityReaction)
      .I(m.NegativeEccentricitySpread)
      .I(m.BackSpreadAngle)
      .I(m.SecondLayerReaction)
      .I(m.ReactionWidthMode)
      .D(m.ReactionWidth)
      .I(m.BishopSmallInclinationReport)
      .End();
  o.I(init ? 0 : m.CellularPullOutOn)
      .D(m.CellularEarthPressureFactor)
      .D(m.CellularFrictionFactor)
      .D(m.CellularSurcharge)
      .I(init ? 0 : m.CellularLoadLayerCount)
      .End();
  // The initial values wrote 0 as the layer count just above, so no layer lines may follow there.
  if (!init) {
    int layers = RowsUpTo(m.CellularLoadLayerCount, kCountCellularLayers);
    for (int i = 0; i < layers; ++i)
      o.D(m.CellularLayerTops[i])
          .D(m.CellularLayerBottoms[i])
          .D(m.CellularLayerWeightsAbove[i])
          .D(m.CellularLayerWeightsBelow[i])
          .End();
  }
  o.I(m.PolygonSplitDirection).I(m.CaissonBuoyancyMode).End();
  // A1-A9 anchor.
  o.Line(init ? 0 : m.AnchorCheckOn);
  if (init)
    o.I(45).I(0).I(0).I(0).I(0).End();
  else
    o.D(m.AnchorAngle).D(m.AnchorX).D(m.AnchorY).D(m.AnchorSpacing).I(m.AnchorMisc).End();
  // Only the first bond stress has its place here. Elements 1 to 3 and the tsunami value are
  // written by WriteLaterSections under kTagAnchor3, so a change to these stresses touches both
  // places.
  o.D(m.AnchorBondStresses[0])
      .D(m.AnchorSkinFriction)
      .D(m.AnchorLengthRounding)
      .D(m.AnchorMinLength)
      .End();
  o.DblArray(m.AnchorLengthSafetyFactors, 4);
  if (init)
    o.I(0).I(0).I(0).I(0).End();
  else
    o.DblArray(m.AnchorDesignTensions, 4);
  o.Line(init ? 0 : m.AnchorPerCheckPoint);
  if (init) {
    // Fifteen zeros on one line, the same number of items as the switches in the other branch.
    for (int i = 0; i < 15; ++i) o.I(0);
    o.End();
  } else {
    o.IntArray(m.AnchorCheckPointSwitches, 15);
  }
  o.DblArray(m.AnchorTasSafetyFactors, 4);
  // This item shares its line with the two factors that follow the branch, so End must not be
  // called here.
  if (init)
    o.I(0);
  else
    o.D(m.AnchorDesignTensionTsunamiPush);
  o.D(m.AnchorTasSafetyFactorTsunamiPush).D(m.AnchorLengthSafetyFactorTsunamiPush).End();
  // R1-R7 report settings and names.
  o.I(m.CheckPointNotation)
      .I(m.RoundingRule)
      .I(m.SummaryFigure)
      .I(m.SummaryTable)
      .I(m.SeismicDigits)
      .I(m.HeadingOrder)
      .I(m.HeadingPrint)
      .End();
  o.I(m.TideTrialOn).D(m.TideTrialPitch).End();
  // Four full names and then four short names for column 0, then the same for column 1: sixteen
  // text lines.
  for (int col = 0; col < 2; ++col) {
    for (int s = 0; s < 4; ++s) o.Text(m.SituationNames[s][col]);
    for (int s = 0; s < 4; ++s) o.Text(m.SituationShortNames[s][col]);
  }
  o.Text(m.TsunamiPushName);
  o.Text(m.TsunamiPushShortName);
  o.Text(m.TsunamiPushName2);
  o.Text(m.TsunamiPushShortName2);
  // S1-S2 single-layer soil (element 0 only).
  o.Line(init ? 1 : m.SoilLayerMode);
  // The fixed values stand in the same eight positions as the model's: 40 in the place of
  // SingleLayerPhis, 15 in both delta places, then 18, 10 and 20 as wet, submerged and saturated
  // weight.
  if (init)
    o.I(0).I(40).I(15).I(15).I(18).I(10).I(20).I(0).End();
  else
    o.D(m.SurfaceSlopeAngle)
        .D(m.SingleLayerPhis[0])
        .D(m.SingleLayerDeltas[0])
        .D(m.SingleLayerSeismicDeltas[0])
        .D(m.SingleLayerWetWeights[0])
        .D(m.SingleLayerSubmergedWeights[0])
        .D(m.SingleLayerSaturatedWeights[0])
        .I(m.SingleLayerLiquefied[0])
        .End();
}

// ---- 1 wall composition

void WriteShape(Out& o, const ShoBlkShape& e) {
  // Sizes go through S and the centroid through D, because the centroid is a position that may be
  // negative.
  o.Text(e.Name);
  o.Text(e.Kind);
  o.S(e.Width)
      .S(e.Height)
      .S(e.Length)
      .S(e.Volume)
      .D(e.CentroidX)
      .D(e.CentroidY)
      .I(e.LayerSwitch)
      .End();
  o.Line(e.LayerCount);
  int rows = RowsUpTo(e.LayerCount, kCountShapeLayers);
  for (int r = 0; r < rows; ++r) o.DblArray(e.LayerRows[r], 4);
  o.Line(e.PointCount);
  int points = RowsUpTo(e.PointCount, kCountShapePoints);
  // Points are numbered from 1 and element 0 is not written. The edges below refer to these same
  // numbers.
  for (int p = 1; p <= points; ++p) o.D(e.PointXs[p]).D(e.PointYs[p]).End();
  o.Line(e.EdgeCount);
  int edges = RowsUpTo(e.EdgeCount, kCountShapeEdges);
  for (int g = 1; g <= edges; ++g) {
    // Both ends are checked before the edge line is written. With a PointCount of 4, an edge to
    // point 5 or to point 0 is refused, since no point line carries that number.
    for (int16_t point : {e.EdgeStarts[g], e.EdgeEnds[g]})
      if (point < 1 || point > e.PointCount) throw DataFileFault(ShapeEdgeFault(e, g, point));
    o.I(e.EdgeStarts[g]).I(e.EdgeEnds[g]).I(e.EdgeStyles[g]).End();
  }
}

void WriteWallComposition(Out& o, const DesignModel& m, int16_t mode) {
  o.Where("壁体構成");
  o.Text(kTagWall);
  if (mode == 2) {
    // The skeleton of an empty section: no blocks, one -1 line for each slot, and no catalogue
    // entries.
    o.Line(0);
    for (int i = 0; i < kBlockSlots; ++i) o.Line(-1);
    o.Line(0);
    return;
  }
  // What the reader refuses is not written: a saved file must open again.
  o.Line(Count(m.BlockCount, kCountBlocks));
  // Every slot gets at least its type line, whatever BlockCount says, so the position of a slot in
  // the file does not depend on how many blocks are in use.
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const BlockRecord& b = m.Blocks[slot];
    if (b.TypeCode != kBlockEmpty) o.Where(BlockName(m, slot));
    // The check comes before anything of the slot is written, so the switch's default branch is
    // reached by empty slots alone.
    if (!IsBlockType(b.TypeCode))
      throw DataFileFault("ブロックの種類 " + std::to_string(b.TypeCode) + " は保存できません。");
    // The catalogue itself is written after all the slots, but the index into it is checked here,
    // where the message can name the block.
    if (std::string fault = CatalogueEntryFault(m, slot); !fault.empty()) throw DataFileFault(fault);
    o.Line(b.TypeCode);
    // The stored number is written as it is. The fallback to the slot in BlockName serves messages
    // only.
    const int16_t no = m.BlockNos[slot];
    switch (b.TypeCode) {
      case kBlockPolygon:
      case kBlockRectangle: {
        const PolygonPart& p = b.Polygon;
        o.Text(p.Name);
        o.SizeArray(p.UnitWeights, 6);
        Placement(o, p);
        o.S(p.WeightLength).S(p.EquivalentLength).End();
        o.I(p.WeightKind).I(no).End();
        o.D(p.Volume).I(p.PolygonSpare).End();
        o.Line(p.PointCount);
        // A polygon has one line per point, as coordinates that may be negative. A rectangle has
        // exactly one line whatever PointCount holds, and element 0 of each array is then a size,
        // which is why it goes through S.
        if (b.TypeCode == kBlockPolygon) {
          int n = RowsUpTo(p.PointCount, kCountPolygonPoints);
          for (int k = 0; k < n; ++k) o.D(p.PointXs[k]).D(p.PointYs[k]).End();
        } else {
          o.S(p.PointXs[0]).S(p.PointYs[0]).End();
        }
        break;
      }
      case kBlockCaisson:
      case kBlockCellular: {
        const CaissonPart& c = b.Caisson;
        o.Text(c.Name);
        o.Line(c.FootingType);
        o.SizeArray(c.UnitWeights, 6);
        Placement(o, c);
        o.I(c.WeightKind).I(no).End();
        o.SizeArray(c.HeightDims, 4);
        o.SizeArray(c.WidthDims, 4);
        o.SizeArray(c.LengthDims, 4);
        o.SizeArray(c.HaunchDims, 4);
        o.I(c.CellsAcross).I(c.CellsAlong).End();
        // Only the first eight cells fit this section's layout. Elements 8 and 9 of the widths,
        // the lengths and the layer thicknesses of a kBlockCaisson slot are written by
        // WriteLaterSections under kTagRoomIncrease.
        o.SizeArray(c.CellWidths, 8);
        o.SizeArray(c.CellLengths, 8);
        o.Line(c.FillThicknessMode);
        o.Line(c.FillLayerCount);
        int layers = RowsUpTo(c.FillLayerCount, kCountInfillLayers);
        // Each layer takes three lines: its name, eight thicknesses, and its weights with two
        // switches.
        for (int i = 0; i < layers; ++i) {
          o.Text(c.FillLayerNames[i]);
          o.SizeArray(c.FillLayerThicknesses[i], 8);
          o.S(c.FillUnitWeightsSaturated[i])
              .S(c.FillUnitWeightsWet[i])
              .S(c.FillUnitWeightsSubmerged[i])
              .I(c.FillWeightKinds[i])
              .I(c.FillPullOutSwitches[i])
              .End();
        }
        o.Line(c.SideWallMode);
        // Both lines are written for every slit shape, also where HasSlit is off, so the lines
        // after them keep their place.
        for (const SlitShape& s : c.SlitShapes) {
          o.I(s.HasSlit).S(s.SlitDepth).S(s.SlitHeight).End();
          o.SizeArray(s.SlitWidths, 8);
        }
        o.I(c.HasHeadBand).I(c.PartitionsLowered).End();
        o.S(c.HeadBandHeight)
            .S(c.HeadBandDepth)
            .S(c.HeadBandHaunchHeight)
            .S(c.HeadBandWallThickness)
            .S(c.HeadBandPartitionThickness)
            .End();
        o.Line(c.PitchCount);
        // Eight pitches are written regardless of PitchCount, which only tells how many are in
        // use.
        o.SizeArray(c.Pitches, 8);
        break;
      }
      case kBlockWave: {
        const WaveBlockPart& w = b.WaveBlock;
        o.Text(w.Name);
        o.SizeArray(w.UnitWeights, 6);
        Placement(o, w);
        o.S(w.Weight).S(w.Volume).End();
        // The face slope is not a size and may be negative, hence D.
        o.S(w.Width).S(w.Height).S(w.Length).D(w.FaceSlope).End();
        o.I(w.WeightKind).I(no).End();
        break;
      }
      case kBlockL: {
        const LBlockPart& l = b.LBlock;
        o.Text(l.Name);
        o.Line(l.ShapeType);
        o.SizeArray(l.UnitWeights, 6);
        Placement(o, l);
        o.I(l.WeightKind).I(no).End();
        o.Line(l.CounterfortCount);
        o.SizeArray(l.HeightDims, 4);
        o.SizeArray(l.DepthDims, 4);
        o.SizeArray(l.WidthDims, 4);
        o.SizeArray(l.HaunchDims, 4);
        // Counterfort values and offsets are not treated as sizes, so negative numbers are
        // accepted here, unlike in the dimension arrays above.
        o.DblArray(l.CounterfortValues, 8);
        o.DblArray(l.CounterfortOffsets, 8);
        o.Line(l.FillLayerCount);
        // An L block has its own layer limit and a single thickness per layer, where a caisson
        // layer has one per cell, so the two layouts cannot share code as they stand.
        int layers = RowsUpTo(l.FillLayerCount, kCountBackfillLayers);
        for (int i = 0; i < layers; ++i) {
          o.Text(l.FillLayerNames[i]);
          o.S(l.FillLayerThicknesses[i])
              .S(l.FillUnitWeightsSaturated[i])
              .S(l.FillUnitWeightsWet[i])
              .S(l.FillUnitWeightsSubmerged[i])
              .I(l.FillWeightKinds[i])
              .End();
        }
        break;
      }
      case kBlockShape: {
        const ShapeBlockPart& s = b.ShapeBlock;
        o.Text(s.Name);
        o.SizeArray(s.UnitWeights, 6);
        Placement(o, s);
        o.S(s.Weight).S(s.Volume).End();
        o.S(s.Width).S(s.Height).S(s.Length).D(s.FaceSlope).End();
        o.I(s.WeightKind).I(no).End();
        o.I(s.Facing).I(s.CatalogueIndex).End();
        break;
      }
      default:
        break;  // an empty slot has no further lines
    }
  }
  // The count is verified before it is written, and it is the same limit the blocks' catalogue
  // indexes were compared with.
  int entries = Count(m.ShoBlkShapeCount, kCountShapes);
  o.Line(m.ShoBlkShapeCount);
  o.Where("形状カタログ");
  for (int e = 0; e < entries; ++e) WriteShape(o, m.ShoBlkShapes[e]);
}

// ---- 2, 3 check points, passive resistance, ground

// The layer whose values a check point's layer k carries: a layer of zero thickness
// (two action points at the same level) repeats its neighbour. The level after the
// 17th point, which the arrays do not hold, counts as different.
void WriteCheckPoints(Out& o, const DesignModel& m, int16_t mode) {
  o.Where("検討点");
  o.Text(kTagCheckPoints);
  if (mode == 2) {
    // All fifteen points are marked as unused with -1, and the passive resistance is switched off,
    // though its two modes still come from the model.
    o.Line(0);
    for (int c = 0; c < 15; ++c) o.Line(-1);
    o.Text(kTagPassive);
    o.Line(0);
    o.Line(m.PassiveResistanceModeA);
    o.Line(m.PassiveResistanceModeB);
    return;
  }
  // Checked before the loop, although the loop runs over all fifteen points. The count governs the
  // passive resistance rows further down and the toe points in WriteWaveConditions.
  int count = Count(m.CheckPointCount, kCountCheckPoints);
  o.Line(m.CheckPointCount);
  for (int c = 0; c < 15; ++c) {
    const CheckPoint& p = m.CheckPoints[c];
    o.Line(p.State);
    // A negative state marks an unused point, whose state line is all that is written. The passive
    // resistance rows below do not look at the state.
    if (p.State < 0) continue;
    o.D(p.X).D(p.Y).D(p.Friction).End();
    o.Line(p.RelatedBlockCount);
    o.IntArray(p.RelatedBlocks, 20);
    // Count is used rather than RowsUpTo, so a negative number is refused. The checked n sets the
    // number of both the point lines and the soil lines.
    int n = Count(p.ActionPointCount, kCountActionPoints);
    o.Line(n);
    for (int k = 0; k < n; ++k) o.D(p.ActionPointXs[k]).D(p.ActionPointYs[k]).End();
    o.D(p.SpareValue).End();
    for (int k = 0; k < n; ++k) {
      // There is one soil line per action point, but for a layer of zero thickness the values come
      // from a neighbouring layer: with levels 5, 3, 3, 0 the second line repeats the first.
      int s = CheckPointSoilLayer(p, k);
      o.D(p.LayerPhis[s])
          .D(p.LayerDeltas[s])
          .D(p.LayerSeismicDeltas[s])
          .D(p.LayerWetWeights[s])
          .D(p.LayerSubmergedWeights[s])
          .D(p.LayerSaturatedWeights[s])
          .I(p.LayerLiquefied[s])
          .End();
    }
    o.D(p.SurfaceInclination).End();
  }
  o.Text(kTagPassive);
  o.Line(m.PassiveResistanceOn);
  o.Line(m.PassiveResistanceModeA);
  o.Line(m.PassiveResistanceModeB);
  for (int c = 0; c < count; ++c) {
    // One line per check point holds 4 x 4 pairs, 32 items, with t outer and s inner.
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s)
        o.D(m.PassiveResistanceValues[0][t][s][c]).D(m.PassiveResistanceValues[1][t][s][c]);
    o.End();
  }
  // A second pass over the same points, so all the value lines come before the first row line. The
  // two loops must not be merged.
  for (int c = 0; c < count; ++c) {
    const PassiveResistanceRow& r = m.PassiveResistanceRows[c];
    o.I(r.Switch).D(r.Values[0]).D(r.Values[1]).D(r.Values[2]);
    for (double v : r.SoilValues) o.D(v);
    o.D(r.ApparentSeismicCoefficient).D(r.MoreValues[0]).D(r.MoreValues[1]).I(r.Flag).End();
  }
}

void WriteGroundConditions(Out& o, const DesignModel& m, int16_t mode) {
  o.Where("地盤条件");
  o.Text(kTagGround);
  if (mode == 2) {
    o.Line(0);
    return;
  }
  int count = Count(m.GroundSectionCount, kCountGroundSections);
  o.Line(count);
  for (int i = 0; i < count; ++i) {
    const GroundSection& g = m.GroundSections[i];
    o.Line(g.GroundType);
    o.S(g.GammaA)
        .S(g.GammaASub)
        .S(g.GammaB)
        .S(g.GammaBSub)
        .S(g.GammaC)
        .S(g.GammaCSub)
        .S(g.Ds1)
        .S(g.Ds2)
        .S(g.Dn1)
        .S(g.Dn2)
        .S(g.D3)
        .End();
    o.D(g.ShapeFactor)
        .D(g.NGamma)
        .D(g.Nq)
        .I(g.NFactorSource)
        .D(g.Phi)
        .D(g.MeanN)
        .I(g.PhiFormula)
        .End();
    o.D(g.ClayCohesionGrowth).D(g.ClayCohesion).D(g.ClayReferenceLevel).End();
    o.DblArray(g.ScpValues, 8);
    // Distances and Ts share one line, closed only after both loops.
    for (double v : g.FishingPortDistances) o.S(v);
    for (double v : g.FishingPortTs) o.S(v);
    o.End();
    o.I(g.FishingPortBearingMethod).I(g.NqGammaRule).End();
    // Only the first of the four rock capacities is written here. The other three follow much
    // later, in WriteGroundConditions2, with one line for each ground section in the same order.
    o.D(g.RockBearingCapacities[0]).End();
    int rows = Count(g.TableRowCount, kCountNTableRows);
    o.Line(rows);
    for (int r = 0; r < rows; ++r) o.DblArray(g.TableColumns[r], 6);
    o.I(g.TableSwitch).D(g.TableValueA).D(g.TableValuesB[0]).D(g.TableValuesB[1]).End();
    o.DblArray(g.TableValuesC, 3);
  }
}

void WriteGroundConditions2(Out& o, const DesignModel& m, int16_t mode) {
  o.Where("地盤条件");
  o.Text(kTagGround2);
  if (mode == 2) {
    o.Line(0);
    return;
  }
  // The count is repeated from WriteGroundConditions. Both take it from GroundSectionCount, so the
  // lines pair up by position.
  int count = Count(m.GroundSectionCount, kCountGroundSections);
  o.Line(count);
  for (int i = 0; i < count; ++i) {
    const auto& r = m.GroundSections[i].RockBearingCapacities;
    o.D(r[1]).D(r[2]).D(r[3]).End();
  }
}

// ---- 4-8

void WriteOtherForces(Out& o, const DesignModel& m, int16_t mode) {
  o.Where("他外力");
  o.Text(kTagOtherForces);
  for (int c = 0; c < 16; ++c) {
    // The sixteen cases run with s fastest: c = 6 gives t = 1 and s = 2. Each has its own row
    // count, which is 0 in the initial values.
    int t = c / 4, s = c % 4;
    if (mode == 2) {
      o.Line(0);
      continue;
    }
    int rows = Count(m.OtherForceRowCounts[t][s], kCountOtherForces);
    o.Line(rows);
    for (int j = 0; j < rows; ++j) {
      const OtherForceRow& f = m.OtherForceRows[j][t][s];
      o.Text(f.Name);
      for (double v : f.Values) o.D(v);
      // These items continue the line begun with the force's values. The fifteen switches then get
      // a line of their own.
      o.I(f.MomentInput).D(f.MomentV).D(f.MomentH);
      for (int k = 0; k < 5; ++k) o.D(f.Factors[k]);
      o.End();
      o.IntArray(f.CheckPointSwitches, 15);
    }
  }
}

void WriteWaveConditions(Out& o, const DesignModel& m, int16_t mode) {
  o.Where("波浪条件");
  o.Text(kTagWave);
  if (mode == 2) {
    o.Line(0);
    // Four lines of eight zeros, the same shape as the model's lines below. No toe points follow,
    // in agreement with the count of 0 that WriteCheckPoints writes in this mode.
    for (int i = 0; i < 4; ++i) {
      for (int k = 0; k < 8; ++k) o.I(0);
      o.End();
    }
    return;
  }
  o.Line(m.PressureFormula);
  for (int i = 0; i < 4; ++i)
    o.I(m.WaveLengthModes[i])
        .I(m.UpliftSwitches[i])
        .I(m.ResidualPressureSwitches[i])
        .D(m.WaveHeights[i])
        .D(m.WavePeriods[i])
        .D(m.WaveLengths[i])
        .D(m.SeaLevelsA[i])
        .D(m.SeaBedLevelsB[i])
        .End();
  // The toe points of the negative uplift are entered with the check points.
  o.Where("検討点");
  int count = Count(m.CheckPointCount, kCountCheckPoints);
  // No count stands before these lines: their number is the check point count written under
  // kTagCheckPoints. The elements go out in the order 0, 3, 1, 4.
  for (int k = 0; k < count; ++k)
    o.D(m.ToePoints[k][0]).D(m.ToePoints[k][3]).D(m.ToePoints[k][1]).D(m.ToePoints[k][4]).End();
}

void WriteDimensionLines(Out& o, const DesignModel& m, int16_t mode) {
  o.Where("寸法線");
  o.Text(kTagDimensions);
  // Five independent groups, each led by its own count, so an empty group still takes one line.
  for (int k = 0; k < 5; ++k) {
    if (mode == 2) {
      o.Line(0);
      continue;
    }
    int n = Count(m.DimensionLineCounts[k], kCountDimensionPoints);
    o.Line(n);
    for (int j = 0; j < n; ++j) o.D(m.DimensionLineXs[k][j]).D(m.DimensionLineYs[k][j]).End();
  }
}

void WriteEmbankment(Out& o, const DesignModel& m, int16_t mode) {
  o.Where("盛土形状");
  o.Text(kTagEmbankment);
  if (mode == 2) {
    // One zero for the points and one for the layers.
    o.Line(0);
    o.Line(0);
    return;
  }
  int n = Count(m.EmbankmentPointCount, kCountEmbankmentPoints);
  o.Line(n);
  for (int i = 0; i < n; ++i)
    o.D(m.EmbankmentXs[i])
        .D(m.EmbankmentYs[i])
        .D(m.EmbankmentValuesA[i])
        .D(m.EmbankmentValuesB[i])
        .End();
  int layers = Count(m.EmbankmentLayerCount, kCountEmbankmentLayers);
  o.Line(layers);
  for (int i = 0; i < layers; ++i)
    o.D(m.EmbankmentLayerTops[i])
        .D(m.EmbankmentLayerWeights[i])
        .D(m.EmbankmentLayerSubmergedWeights[i])
        .D(m.EmbankmentLayerSpares[i])
        .End();
}

void WriteTsunamiPush(Out& o, const DesignModel& m, int16_t mode) {
  o.Where("津波条件");
  const bool init = mode == 2;
  o.Text(kTagTsunami);
  // In the initial values the tsunami check and each tide level are switched off, but the factor,
  // names and levels are kept from the model.
  o.I(init ? 0 : m.TsunamiOn).D(m.TsunamiOverturnSafetyFactor).I(m.TsunamiBuoyancyMode).End();
  for (int i = 0; i < 4; ++i) {
    const TsunamiTideLevel& l = m.TsunamiTideLevels[i];
    o.Text(l.Name);
    o.I(init ? 0 : l.Checked).I(l.Formula).I(l.Switch).End();
    // The level, its values and the overflow values all go on one line.
    o.D(l.Level);
    for (double v : l.Values) o.D(v);
    for (double v : l.OverflowValues) o.D(v);
    o.End();
  }
  if (init) {
    // The check points belong to the single job, so the initial values end the section with a
    // count of 0.
    o.Line(0);
    return;
  }
  o.Where("津波検討点");
  int count = Count(m.TsunamiCheckPointCount, kCountTsunamiCheckPoints);
  o.Line(count);
  for (int k = 0; k < count; ++k) {
    const TsunamiCheckPoint& p = m.TsunamiCheckPoints[k];
    o.Line(p.State);
    o.D(p.X).D(p.Y).D(p.FrontToeX).D(p.FrontToeY).D(p.RearToeX).D(p.RearToeY).End();
    o.Line(p.RelatedBlockCount);
    o.IntArray(p.RelatedBlocks, 20);
    o.Line(p.AnchorTension);
  }
}

// ---- 9-21

void WriteLaterSections(Out& o, const DesignModel& m, int16_t mode) {
  o.Where("設計条件");
  o.Text(kTagHatching);
  o.Line(m.HatchingOn);

  o.Text(kTagReduction);
  for (const ExternalForceReduction& r : m.ExternalForceReductions) {
    // The neutral row: switched off, with a factor of 1 and both levels 0.
    if (mode == 2)
      o.I(0).I(1).I(0).I(0).End();
    else
      o.I(r.Flag).D(r.Factor).D(r.UpperLevel).D(r.LowerLevel).End();
  }

  o.Text(kTagCellular);
  o.DblArray(m.CellularPullOutOverturnFactors, 4);

  o.Text(kTagRoomIncrease);
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const BlockRecord& b = m.Blocks[slot];
    if (mode == 2) {
      o.Line(-1);
      continue;
    }
    // The type code is repeated for each slot, so this section has its own slot list. Only
    // kBlockCaisson slots have more lines.
    o.Line(b.TypeCode);
    if (b.TypeCode != kBlockCaisson) continue;
    const CaissonPart& c = b.Caisson;
    o.Where(BlockName(m, slot));
    // The ninth and tenth cells, continuing the eight written in WriteWallComposition. The fill
    // layer count is repeated below because each layer has its last two thicknesses here.
    o.S(c.CellWidths[8]).S(c.CellWidths[9]).End();
    o.S(c.CellLengths[8]).S(c.CellLengths[9]).End();
    o.Line(c.FillLayerCount);
    int layers = RowsUpTo(c.FillLayerCount, kCountInfillLayers);
    for (int j = 0; j < layers; ++j)
      o.S(c.FillLayerThicknesses[j][8]).S(c.FillLayerThicknesses[j][9]).End();
  }

  WriteGroundConditions2(o, m, mode);

  o.Where("設計条件");
  o.Text(kTagH30);
  const PsfH30Tables& h = m.PsfH30;
  // Eight lines of three factors, with s outer and c inner.
  for (int s = 0; s < 4; ++s)
    for (int c = 0; c < 2; ++c)
      o.D(h.PsfH30GammaR[s][c]).D(h.PsfH30GammaS[s][c]).D(h.PsfH30M[s][c]).End();
  for (int s = 0; s < 4; ++s)
    o.D(h.PsfH30InfillGammaR[s]).D(h.PsfH30InfillGammaS[s]).D(h.PsfH30InfillM[s]).End();
  o.DblArray(h.PsfH30MbSand, 4);
  o.DblArray(h.PsfH30MbClay, 4);
  for (int s = 0; s < 4; ++s)
    o.D(h.PsfH30BishopGammaR[s]).D(h.PsfH30BishopGammaS[s]).D(h.PsfH30BishopM[s]).End();

  o.Where("波浪条件");
  o.Text(kTagWave2);
  o.DblArray(m.WaveHeightFactors, 4);

  o.Where("設計条件");
  o.Text(kTagAnchor2);
  o.I(m.AnchorHorizontalAsAction).I(m.AnchorMomentAsResisting).I(m.AnchorTensionInBearing).End();

  o.Text(kTagAnchor3);
  // The uplift values go out in the order 1, 2, 0, not in array order.
  o.I(m.AnchorKind)
      .I(m.AnchorUplift)
      .D(m.AnchorUpliftValues[1])
      .D(m.AnchorUpliftValues[2])
      .D(m.AnchorUpliftValues[0])
      .D(m.AnchorHoleDiameter)
      .End();
  // Completes the bond stresses begun in WriteHeader, which wrote element 0.
  o.D(m.AnchorBondStresses[1])
      .D(m.AnchorBondStresses[2])
      .D(m.AnchorBondStresses[3])
      .D(m.AnchorBondStressTsunamiPush)
      .End();

  o.Text(kTagBuoyancy);
  o.Line(m.WaveBlockBuoyancyFront);

  o.Text(kTagFriction);
  o.Line(m.FrictionDigits);

  o.Text(kTagAnchor4);
  // Writes the first four elements followed by the separate tsunami push value as the fifth item.
  // Element 4 of the array is not used here.
  auto five = [&](const std::array<double, 5>& a, double push) {
    for (int s = 0; s < 4; ++s) o.D(a[s]);
    o.D(push).End();
  };
  five(m.AnchorTaGammaRs, m.AnchorTaGammaRTsunamiPush);
  five(m.AnchorTaGammaSs, m.AnchorTaGammaSTsunamiPush);
  five(m.AnchorTaMs, m.AnchorTaMTsunamiPush);
  five(m.AnchorTasPartialFactors, m.AnchorTasPartialFactorTsunamiPush);

  o.Text(kTagEccentric);
  o.Line(m.EccentricityOverturnCheck);
}

}  // namespace

// Layer k lies between action points k and k + 1. When the two levels differ the layer has its own
// values and k is returned. When they are equal the result is the layer before, or layer 1 if k is
// 0: levels 5, 3, 3, 0 give 0 for k = 1 and 2 for k = 2, while 5, 5 give 1 for k = 0. The bound is
// tested first, so point k + 1 is not read past the array.
int CheckPointSoilLayer(const CheckPoint& p, int k) {
  bool differs = k + 1 >= kMaxActionPoints || p.ActionPointYs[k] != p.ActionPointYs[k + 1];
  if (differs) return k;
  return k > 0 ? k - 1 : 1;
}

// In modes 0 and 2 the name is a path to which .TJ3 is added. In other modes it is only the tail
// appended to kHandOverBase, so it has to bring its own dot and extension, and the file goes to
// the program folder.
bool WriteDataFile(DesignModel& m, const std::string& name, int16_t mode, std::string* refusal) {
  return WriteDataFileTo(m,
                         (mode == 0 || mode == 2)
                             ? std::filesystem::path(name + ".TJ3")
                             : ProgramFolderOf(m) / (std::string(kHandOverBase) + name),
                         mode, refusal);
}

bool WriteDataFileTo(DesignModel& m, const std::filesystem::path& path, int16_t mode,
                     std::string* refusal) {
  // Cleared first so that text from an earlier call cannot be taken for this one. After a false
  // result, a filled refusal means a value was refused; an empty one means that opening or
  // committing failed or another exception was thrown.
  if (refusal) refusal->clear();
  // The data file and the initial values are the user's own and are synced to the disk;
  // the hand-over copies (mode 1) are made anew from the model at every hand-over.
  plat::TextWriter file;
  using Mode = plat::TextWriter::Mode;
  if (!file.Open(path, mode == 1 ? Mode::AtomicNoSync : Mode::Atomic)) return false;
  try {
    // One Out serves all sections, so the place set by Where lasts until the next call. A new
    // section should set its own, or its faults will name the previous one.
    Out o(file);
    // The sections follow in file order, and later ones continue data begun in earlier ones, so
    // the calls must not be rearranged.
    WriteHeader(o, m, mode);
    WriteWallComposition(o, m, mode);
    WriteCheckPoints(o, m, mode);
    WriteGroundConditions(o, m, mode);
    WriteOtherForces(o, m, mode);
    WriteWaveConditions(o, m, mode);
    WriteDimensionLines(o, m, mode);
    WriteEmbankment(o, m, mode);
    WriteTsunamiPush(o, m, mode);
    WriteLaterSections(o, m, mode);
  } catch (const DataFileFault& fault) {
    // A value the reader would refuse: nothing replaces the target.
    if (refusal) *refusal = fault.what();
    // This handler stands ahead of the general one, which gives no reason to the caller.
    file.Abandon();
    return false;
  } catch (const std::exception&) {
    // A count beyond an array line: nothing replaces the target.
    file.Abandon();
    return false;
  }
  // The target is replaced only here, once every section has been written without a fault, and a
  // failure at this step is returned as false too.
  return file.Commit();
}

}  // namespace model
