// ReadDataFile: a file of the .TJ3 layout back into the model. Items are read by count
// and type across line ends; text lines whole. Every count and index read is checked
// against the table it sizes or names.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "datafile_internal.h"
#include "model/array_lines.h"
#include "platform/cp932.h"
#include "platform/items.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace model {
namespace {

using namespace detail;

// What a size is, as the box names it.
constexpr const char* kBlockSize = "ブロックの寸法";
constexpr const char* kBlockWeight = "ブロックの重量";
constexpr const char* kUnitWeight = "単位体積重量";
constexpr const char* kLayerThickness = "層厚";
constexpr const char* kGroundDepth = "地盤条件の根入れ深さ・層厚";
constexpr const char* kMoundWidth = "マウンド・床掘りの肩幅";

// A refusal of the file, said where it was found: the line and item (0 when the fault
// belongs to no one item) and the reason in the words of the box.
struct ReadFault {
  int line = 0;
  int item = 0;
  std::string reason;
};

// Short names over the item reader, plus the checks that turn a bad value into a ReadFault. The
// reading position lives in the referenced ItemReader, so reads made through Items() and through
// this class follow on from each other, and the ItemReader must outlive this object. Two kinds of
// refusal come out of it: plat::ItemError from the reader itself and ReadFault from Fail.
class In {
 public:
  explicit In(plat::ItemReader& items) : items_(items) {}

  int16_t I() { return items_.Int(); }
  double D() { return items_.Dbl(); }
  std::string Text() { return items_.TextLine(); }
  void Tag() { items_.TextLine(); }  // the tag's text is not compared
  bool AtEof() const { return items_.AtEof(); }
  // An n larger than the array throws std::out_of_range from the array reader, which carries no
  // line or item. The callers pass fixed counts or counts already checked.
  void DblArray(std::span<double> a, int n) { ReadDblArray(a, n, items_); }
  void IntArray(std::span<int16_t> a, int n) { ReadIntArray(a, n, items_); }
  plat::ItemReader& Items() { return items_; }

  // A size (a length, a thickness, a width, a weight): a negative one cannot be what the
  // field means, and is refused on its item.
  double Size(const char* what) {
    // Zero passes, since an unused dimension or layer is written as a size too. Fields that may be
    // negative, such as coordinates, are read with D() instead.
    const double v = D();
    if (v < 0) Fail("「" + vb::GeneralNumber(v) + "」: " + what + "に負の値は使えません。");
    return v;
  }
  void SizeArray(std::span<double> a, int n, const char* what) {
    // Reads item by item instead of through ReadDblArray, so that a negative value is refused at
    // its own position and not at the end of the array. The bound is therefore checked here,
    // before anything is read.
    if (n < 0 || static_cast<std::size_t>(n) > a.size()) throw std::out_of_range("size line");
    for (int i = 0; i < n; ++i) a[i] = Size(what);
  }

  // A count read into a table: 0 to its capacity.
  int16_t Count(const CountedTable& table) {
    // The capacity itself is allowed: for a table of 6, counts 0 to 6 pass, 7 and -1 are refused.
    // Checking straight after the read keeps the loop that follows inside its table.
    int16_t n = I();
    if (n < 0 || n > table.capacity) Fail(CountOutsideTable(table, n));
    return n;
  }
  // A count that may be negative (no rows) but not above the table.
  int16_t RowsUpTo(const CountedTable& table) {
    // A negative count is returned and stored as it stands, not turned into 0. The loops that use
    // it run from 0 (or 1) up to the count and so do nothing.
    int16_t n = I();
    if (n > table.capacity) Fail(CountAboveTable(table, n));
    return n;
  }
  // Refuses the file at the item read last.
  [[noreturn]] void Fail(const std::string& reason) const {
    // The position is taken from the reader at the moment of the call, so a check must come
    // directly after the read it judges; one more read in between and the box would name the wrong
    // item.
    throw ReadFault{items_.LineNo(), items_.ItemNo(), reason};
  }

 private:
  plat::ItemReader& items_;
};

// The reason of an item the item reader refused, in the words of the box.
ReadFault FaultOf(const plat::ItemError& e) {
  // An item of any length is quoted by its beginning: a damaged file may hold a million
  // digits in one.
  constexpr int kQuoted = 40;
  const std::string& raw = e.Item();
  // An item of 40 or less in CP932 length is quoted whole; a longer one is cut to 40 and gets "…"
  // to show that it goes on.
  const std::string item =
      "「" + (plat::Cp932Length(raw) > kQuoted ? plat::Cp932Truncate(raw, kQuoted) + "…" : raw) + "」";
  std::string reason;
  // There is no default, so a kind of fault added to plat::ItemFault needs its own case here, or
  // the box would show a position without a reason.
  switch (e.Fault()) {
    case plat::ItemFault::NotANumber:
      reason = item + "は数値ではありません。";
      break;
    case plat::ItemFault::OutOfRange: {
      // For example, 40000 in a 16-bit field parses here and gets the integer message, while 1E999
      // fits no double and gets the other.
      double v = 0;
      // A number that reads but not into its 16-bit field, or one no double holds.
      reason = plat::ParseNumber(e.Item(), v)
                   ? item + "は整数の範囲 (-32768～32767) を超えています。"
                   : item + "は数値の範囲を超えています。";
      break;
    }
    case plat::ItemFault::NotQuoted:
      reason = item + "が引用符 (\") で囲まれていません。";
      break;
    case plat::ItemFault::EndOfFile:
      // No item is quoted here, because the file ended before there was one.
      reason = "ファイルが途中で終わっています。";
      break;
    case plat::ItemFault::Malformed:
      reason = "引用符 (\") で囲まれた文字列が正しくありません。";
      break;
  }
  return ReadFault{e.LineNo(), e.ItemNo(), reason};
}

// "ReadFileError" and, below it, where the file was refused and why.
std::string FaultText(const ReadFault& f) {
  std::string where;
  if (f.line > 0) where = std::to_string(f.line) + " 行目";
  if (f.line > 0 && f.item > 0) where += " " + std::to_string(f.item) + " 番目の項目";
  return "ReadFileError\r\n\r\n" + (where.empty() ? std::string() : where + ": ") + f.reason;
}

// The six position items that the block types with data have in common, x before y in each pair.
// The parts are passed as their BlockPlacement base, so a change of order here changes the layout
// of them all.
void Placement(In& in, BlockPlacement& p) {
  p.ReferenceX = in.D();
  p.ReferenceY = in.D();
  p.LabelX = in.D();
  p.LabelY = in.D();
  p.CentroidX = in.D();
  p.CentroidY = in.D();
}

// ---- header

void ReadHeader(In& in, DesignModel& m) {
  // Must be read before everything else: ReadAll compares it with the version of each later
  // section. The header itself has the same layout for every version.
  m.FileVersion = in.I();
  m.Title = in.Text();
  m.JobName = in.Text();
  m.DesignStandard = in.I();
  m.OverturnByEccentricity = in.I();
  m.PartialFactorMethod = in.I();
  m.H19SafetyFactorReport = in.I();
  PsfH19Tables& h = m.PsfH19;
  in.DblArray(h.PsfH19Row1, 17);
  in.DblArray(h.PsfH19Row2, 17);
  in.DblArray(h.PsfH19Row3, 17);
  // ReadDblArray2 works on the plain item reader, hence Items(); the position moves on in the same
  // reader, so the next DblArray continues behind the table.
  ReadDblArray2(h.PsfH19Table4, 4, 17, in.Items());
  ReadDblArray2(h.PsfH19Table5, 4, 17, in.Items());
  for (auto* row : {&h.PsfH19Row12, &h.PsfH19Row13, &h.PsfH19Row14, &h.PsfH19Row15, &h.PsfH19Row16,
                    &h.PsfH19Row17, &h.PsfH19Row18})
    in.DblArray(*row, 17);
  for (auto& row : h.PsfH19Rows4) in.DblArray(row, 4);
  for (int t = 0; t < 4; ++t) m.TideLevelNames[t] = in.Text();
  // The two levels of one tide stand side by side in the file, so they are read in pairs and not
  // as two arrays of four.
  for (int t = 0; t < 4; ++t) {
    m.TideLevels[t] = in.D();
    m.ResidualWaterLevels[t] = in.D();
  }
  // The tide level is the outer index and the situation the inner one: of the 16 items, the sixth
  // goes to CaseSelection[1][1].
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) m.CaseSelection[t][s] = in.I();
  m.WaterUnitWeight = in.D();
  in.DblArray(m.SeismicCoefficients, 8);
  m.ApparentSeismicMethod = in.I();
  // The file runs through the situations for one factor at a time, while the array has the
  // situation first, so the loops are crossed. Items 5 to 8 go to SafetyFactors[0][1] to [3][1],
  // the values ReadAll takes for the cellular pull-out when the file has no section for it.
  for (int k = 0; k < 8; ++k)
    for (int s = 0; s < 4; ++s) m.SafetyFactors[s][k] = in.D();
  in.IntArray(m.EccentricityLimitChoice, 4);
  in.IntArray(m.ActionPointLimitChoice, 4);
  m.SurchargeGrouping = in.I();
  // Each of the five surcharges has 18 items, its two x limits and then 4 x 4 intensities, 90
  // items in all. There is no count in the file, so unused surcharges have their items too.
  for (int n = 0; n < 5; ++n) {
    m.SurchargeXmins[n] = in.D();
    m.SurchargeXmaxs[n] = in.D();
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) m.SurchargeIntensities[n][t][s] = in.D();
  }
  m.SurchargeOnWallCalc = in.I();
  m.SurchargeOnWallCalc2 = in.I();
  m.GroundSurfaceShape = in.I();
  m.EmbankmentFailureAngle = in.I();
  m.EarthForceMethod = in.I();
  m.ResidualLevelContinuity = in.I();
  m.NegativeVerticalForce = in.I();
  m.MultiSurchargeOmega = in.I();
  m.EarthPressureReduction = in.D();
  m.EarthPressureMode = in.I();
  m.LiquefactionOn = in.I();
  m.LiquefactionValue = in.D();

  // With any other mode the file holds no input records, and the next item is already
  // ResidualPressureBottom. Entering the walk then would shift every later item.
  if (m.EarthPressureMode == 1 || m.EarthPressureMode == 2) {
    // The pair read from the file becomes the walk position (tide level t outer,
    // situation s inner): it names the record the next lines fill, and the walk goes
    // on from there.
    for (int t = 0; t <= 3; ++t) {
      for (int s = 0; s <= 3; ++s) {
        // In a file written in walk order the pairs run (0,0), (0,1) to (3,3), 16 records. A pair
        // with s at 3 or above ends the inner loop, and with t also at 3 or above the whole walk.
        // Each number is checked before the next item is read, so that Fail points at the right
        // one. Index 4 is accepted, so the table needs five entries each way.
        t = in.I();
        if (t < 0 || t > 4)
          in.Fail("土圧入力の潮位番号 " + std::to_string(t) + " が範囲 (0～4) を超えています。");
        s = in.I();
        if (s < 0 || s > 4)
          in.Fail("土圧入力の状態番号 " + std::to_string(s) + " が範囲 (0～4) を超えています。");
        EarthPressureInputCase& e = m.EarthPressureInputCases[t][s];
        e.State = in.I();
        e.CheckPointCount = in.RowsUpTo(kCountEpCheckPoints);
        for (int p = 0; p < e.CheckPointCount; ++p) {
          if (m.EarthPressureMode == 1) {
            e.LevelCounts[p] = in.RowsUpTo(kCountEpLevels);
            for (int j = 0; j < e.LevelCounts[p]; ++j) {
              // The file has columns 2 and 3 before 0 and 1. Reading them in index order would
              // exchange the two pairs without any error, as all four are plain numbers.
              e.IntensityTables[2][p][j] = in.D();
              e.IntensityTables[3][p][j] = in.D();
              e.IntensityTables[0][p][j] = in.D();
              e.IntensityTables[1][p][j] = in.D();
            }
          } else {
            // In mode 2 a check point has no level count, just four values, one for each load
            // table.
            for (int k = 0; k < 4; ++k) e.LoadValues[k][p] = in.D();
          }
        }
      }
    }
  }

  m.ResidualPressureBottom = in.I();
  m.RwlFactorMode = in.I();
  m.DynamicWaterPressure = in.I();
  m.DynamicPressureGroundMode = in.I();
  m.DynamicPressureGroundLevel = in.D();
  m.CrownLevelMode = in.I();
  m.CrownLevel = in.D();
  m.WaveBottomMode = in.I();
  m.WaveBottomLevel = in.D();
  m.NegativeUplift = in.I();
  m.NegativeEccentricityReaction = in.I();
  m.NegativeEccentricitySpread = in.I();
  m.BackSpreadAngle = in.I();
  m.SecondLayerReaction = in.I();
  m.ReactionWidthMode = in.I();
  m.ReactionWidth = in.D();
  m.BishopSmallInclinationReport = in.I();
  m.CellularPullOutOn = in.I();
  m.CellularEarthPressureFactor = in.D();
  m.CellularFrictionFactor = in.D();
  m.CellularSurcharge = in.D();
  // May be negative for no layers. This must be known before the rows, as nothing else marks where
  // the layer rows end and PolygonSplitDirection begins.
  m.CellularLoadLayerCount = in.RowsUpTo(kCountCellularLayers);
  for (int i = 0; i < m.CellularLoadLayerCount; ++i) {
    m.CellularLayerTops[i] = in.D();
    m.CellularLayerBottoms[i] = in.D();
    m.CellularLayerWeightsAbove[i] = in.D();
    m.CellularLayerWeightsBelow[i] = in.D();
  }
  m.PolygonSplitDirection = in.I();
  m.CaissonBuoyancyMode = in.I();
  m.AnchorCheckOn = in.I();
  m.AnchorAngle = in.D();
  m.AnchorX = in.D();
  m.AnchorY = in.D();
  m.AnchorSpacing = in.D();
  m.AnchorMisc = in.I();
  // Only the first bond stress stands in the header. Entries 1 to 3 come from the section read by
  // ReadAnchorConditions3, and stay as the model had them when the file has none.
  m.AnchorBondStresses[0] = in.D();
  m.AnchorSkinFriction = in.D();
  m.AnchorLengthRounding = in.D();
  m.AnchorMinLength = in.D();
  in.DblArray(m.AnchorLengthSafetyFactors, 4);
  in.DblArray(m.AnchorDesignTensions, 4);
  m.AnchorPerCheckPoint = in.I();
  in.IntArray(m.AnchorCheckPointSwitches, 15);
  in.DblArray(m.AnchorTasSafetyFactors, 4);
  m.AnchorDesignTensionTsunamiPush = in.D();
  m.AnchorTasSafetyFactorTsunamiPush = in.D();
  m.AnchorLengthSafetyFactorTsunamiPush = in.D();
  m.CheckPointNotation = in.I();
  m.RoundingRule = in.I();
  m.SummaryFigure = in.I();
  m.SummaryTable = in.I();
  m.SeismicDigits = in.I();
  m.HeadingOrder = in.I();
  m.HeadingPrint = in.I();
  m.TideTrialOn = in.I();
  m.TideTrialPitch = in.D();
  // For each column the four names come first and then the four short names; they do not alternate
  // by situation.
  for (int col = 0; col < 2; ++col) {
    for (int s = 0; s < 4; ++s) m.SituationNames[s][col] = in.Text();
    for (int s = 0; s < 4; ++s) m.SituationShortNames[s][col] = in.Text();
  }
  CopyH30SituationNames(m);  // the file holds columns 0 and 1
  m.TsunamiPushName = in.Text();
  m.TsunamiPushShortName = in.Text();
  m.TsunamiPushName2 = in.Text();
  m.TsunamiPushShortName2 = in.Text();
  m.SoilLayerMode = in.I();
  m.SurfaceSlopeAngle = in.D();
  // The header carries a single layer's soil values, so only entry 0 of these arrays is filled
  // here.
  m.SingleLayerPhis[0] = in.D();
  m.SingleLayerDeltas[0] = in.D();
  m.SingleLayerSeismicDeltas[0] = in.D();
  m.SingleLayerWetWeights[0] = in.D();
  m.SingleLayerSubmergedWeights[0] = in.D();
  m.SingleLayerSaturatedWeights[0] = in.D();
  m.SingleLayerLiquefied[0] = in.I();
}

// ---- 1 wall composition

void ReadShape(In& in, ShoBlkShape& e) {
  e.Name = in.Text();
  e.Kind = in.Text();
  e.Width = in.Size(kBlockSize);
  e.Height = in.Size(kBlockSize);
  e.Length = in.Size(kBlockSize);
  e.Volume = in.Size(kBlockSize);
  e.CentroidX = in.D();
  e.CentroidY = in.D();
  e.LayerSwitch = in.I();
  e.LayerCount = in.RowsUpTo(kCountShapeLayers);
  for (int r = 0; r < e.LayerCount; ++r) in.DblArray(e.LayerRows[r], 4);
  e.PointCount = in.RowsUpTo(kCountShapePoints);
  // Points are numbered from 1, as the edges below name them. With the full 100 points the last
  // one goes to index 100, so the arrays need one entry more than the capacity.
  for (int p = 1; p <= e.PointCount; ++p) {
    e.PointXs[p] = in.D();
    e.PointYs[p] = in.D();
  }
  e.EdgeCount = in.RowsUpTo(kCountShapeEdges);
  // Edges are numbered from 1 as well. The points have to be read before them, because the ends
  // are checked against PointCount.
  for (int g = 1; g <= e.EdgeCount; ++g) {
    // Each end names a point of the shape, said on its own item.
    for (int16_t* end : {&e.EdgeStarts[g], &e.EdgeEnds[g]}) {
      *end = in.I();
      // With 8 points, ends 1 to 8 pass and 0 or 9 is refused. A shape with no points, or a
      // negative count, can therefore have no edges.
      if (*end < 1 || *end > e.PointCount) in.Fail(ShapeEdgeFault(e, g, *end));
    }
    e.EdgeStyles[g] = in.I();
  }
}

// Reads the blocks and the shape catalogue, starting behind the tag line: ReadWallComposition
// takes the tag off first, whereas ReadWallBlocks passes items that begin with the block count.
void ReadWallBody(In& in, DesignModel& m) {
  m.BlockCount = in.Count(kCountBlocks);
  // The file has an entry for every slot, used or not, so the loop goes by kBlockSlots and not by
  // BlockCount.
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    BlockRecord& b = m.Blocks[slot];
    b.TypeCode = in.I();
    // The type decides how many items follow and of what kind. An unknown one cannot be skipped,
    // since nothing tells where the next slot begins, so the file is refused here.
    if (!IsBlockType(b.TypeCode))
      in.Fail("ブロックの種類 " + std::to_string(b.TypeCode) + " は読み込めません。");
    switch (b.TypeCode) {
      case kBlockPolygon:
      case kBlockRectangle: {
        PolygonPart& p = b.Polygon;
        p.Name = in.Text();
        in.SizeArray(p.UnitWeights, 6, kUnitWeight);
        Placement(in, p);
        p.WeightLength = in.Size(kBlockSize);
        p.EquivalentLength = in.Size(kBlockSize);
        p.WeightKind = in.I();
        // The block number is kept in the model by slot, not in the block's part. Its place among
        // the items differs between the types, which is why each case reads it for itself.
        m.BlockNos[slot] = in.I();
        // Read without the sign check, unlike the volumes of the wave and shape blocks, so a
        // negative volume is accepted here.
        p.Volume = in.D();
        p.PolygonSpare = in.I();
        if (b.TypeCode == kBlockPolygon) {
          p.PointCount = in.RowsUpTo(kCountPolygonPoints);
          for (int k = 0; k < p.PointCount; ++k) {
            p.PointXs[k] = in.D();
            p.PointYs[k] = in.D();
          }
        } else {
          // The rectangle's point count is only stored: no point list follows it, so it is not
          // held to the table. What follows are two sizes, kept in the first point's entry and
          // refused when negative, whereas a polygon's coordinates may have either sign.
          p.PointCount = in.I();
          p.PointXs[0] = in.Size(kBlockSize);
          p.PointYs[0] = in.Size(kBlockSize);
        }
        break;
      }
      case kBlockCaisson:
      case kBlockCellular: {
        CaissonPart& c = b.Caisson;
        c.Name = in.Text();
        c.FootingType = in.I();
        in.SizeArray(c.UnitWeights, 6, kUnitWeight);
        Placement(in, c);
        c.WeightKind = in.I();
        m.BlockNos[slot] = in.I();
        in.SizeArray(c.HeightDims, 4, kBlockSize);
        in.SizeArray(c.WidthDims, 4, kBlockSize);
        in.SizeArray(c.LengthDims, 4, kBlockSize);
        in.SizeArray(c.HaunchDims, 4, kBlockSize);
        c.CellsAcross = in.I();
        c.CellsAlong = in.I();
        // Only the first eight cells each way stand here. Entries 8 and 9 come later from
        // ReadCaissonRoomIncrease, and for caissons alone.
        in.SizeArray(c.CellWidths, 8, kBlockSize);
        in.SizeArray(c.CellLengths, 8, kBlockSize);
        c.FillThicknessMode = in.I();
        c.FillLayerCount = in.RowsUpTo(kCountInfillLayers);
        // A layer is read as a whole before the next one begins: its name as a text line, a
        // thickness for each of eight cells, three unit weights and two switches.
        for (int i = 0; i < c.FillLayerCount; ++i) {
          c.FillLayerNames[i] = in.Text();
          in.SizeArray(c.FillLayerThicknesses[i], 8, kLayerThickness);
          c.FillUnitWeightsSaturated[i] = in.Size(kUnitWeight);
          c.FillUnitWeightsWet[i] = in.Size(kUnitWeight);
          c.FillUnitWeightsSubmerged[i] = in.Size(kUnitWeight);
          c.FillWeightKinds[i] = in.I();
          c.FillPullOutSwitches[i] = in.I();
        }
        c.SideWallMode = in.I();
        // Every slit shape has its items even when HasSlit is 0, so the read does not depend on
        // the switch.
        for (SlitShape& s : c.SlitShapes) {
          s.HasSlit = in.I();
          s.SlitDepth = in.Size(kBlockSize);
          s.SlitHeight = in.Size(kBlockSize);
          in.SizeArray(s.SlitWidths, 8, kBlockSize);
        }
        c.HasHeadBand = in.I();
        c.PartitionsLowered = in.I();
        c.HeadBandHeight = in.Size(kBlockSize);
        c.HeadBandDepth = in.Size(kBlockSize);
        c.HeadBandHaunchHeight = in.Size(kBlockSize);
        c.HeadBandWallThickness = in.Size(kBlockSize);
        c.HeadBandPartitionThickness = in.Size(kBlockSize);
        c.PitchCount = in.I();
        in.SizeArray(c.Pitches, 8, kBlockSize);
        break;
      }
      case kBlockWave: {
        WaveBlockPart& w = b.WaveBlock;
        w.Name = in.Text();
        in.SizeArray(w.UnitWeights, 6, kUnitWeight);
        Placement(in, w);
        w.Weight = in.Size(kBlockWeight);
        w.Volume = in.Size(kBlockSize);
        w.Width = in.Size(kBlockSize);
        w.Height = in.Size(kBlockSize);
        w.Length = in.Size(kBlockSize);
        w.FaceSlope = in.D();
        w.WeightKind = in.I();
        m.BlockNos[slot] = in.I();
        break;
      }
      case kBlockL: {
        LBlockPart& l = b.LBlock;
        l.Name = in.Text();
        l.ShapeType = in.I();
        in.SizeArray(l.UnitWeights, 6, kUnitWeight);
        Placement(in, l);
        l.WeightKind = in.I();
        m.BlockNos[slot] = in.I();
        l.CounterfortCount = in.I();
        in.SizeArray(l.HeightDims, 4, kBlockSize);
        in.SizeArray(l.DepthDims, 4, kBlockSize);
        in.SizeArray(l.WidthDims, 4, kBlockSize);
        in.SizeArray(l.HaunchDims, 4, kBlockSize);
        // The counterfort values and offsets may be negative, so they are read as plain numbers
        // and not as sizes.
        in.DblArray(l.CounterfortValues, 8);
        in.DblArray(l.CounterfortOffsets, 8);
        l.FillLayerCount = in.RowsUpTo(kCountBackfillLayers);
        for (int i = 0; i < l.FillLayerCount; ++i) {
          l.FillLayerNames[i] = in.Text();
          // A backfill layer has a single thickness, where a caisson's infill layer has one for
          // each cell.
          l.FillLayerThicknesses[i] = in.Size(kLayerThickness);
          l.FillUnitWeightsSaturated[i] = in.Size(kUnitWeight);
          l.FillUnitWeightsWet[i] = in.Size(kUnitWeight);
          l.FillUnitWeightsSubmerged[i] = in.Size(kUnitWeight);
          l.FillWeightKinds[i] = in.I();
        }
        break;
      }
      case kBlockShape: {
        ShapeBlockPart& s = b.ShapeBlock;
        s.Name = in.Text();
        in.SizeArray(s.UnitWeights, 6, kUnitWeight);
        Placement(in, s);
        s.Weight = in.Size(kBlockWeight);
        s.Volume = in.Size(kBlockSize);
        s.Width = in.Size(kBlockSize);
        s.Height = in.Size(kBlockSize);
        s.Length = in.Size(kBlockSize);
        s.FaceSlope = in.D();
        s.WeightKind = in.I();
        m.BlockNos[slot] = in.I();
        s.Facing = in.I();
        // Cannot be checked yet, as the catalogue follows the blocks in the file.
        // CheckCatalogueIndices does it once everything is read.
        s.CatalogueIndex = in.I();
        break;
      }
      // A type without a case above has no further items; the next item is the type of the next
      // slot.
      default:
        break;
    }
  }
  // From 0 up to the count; the count is refused when negative, unlike the counts inside a shape.
  m.ShoBlkShapeCount = in.Count(kCountShapes);
  for (int e = 0; e < m.ShoBlkShapeCount; ++e) ReadShape(in, m.ShoBlkShapes[e]);
}

void ReadWallComposition(In& in, DesignModel& m) {
  in.Tag();
  ReadWallBody(in, m);
}

// Every catalogue block must name an entry the catalogue holds. Checked after the whole
// file, since "#ケーソン室数増加分" reads the block types once more.
void CheckCatalogueIndices(const DesignModel& m) {
  // Stops at the first slot with a fault. By now the reader is far past the index, so the fault
  // has position 0, 0 and the box gives the reason alone.
  for (int slot = 0; slot < kBlockSlots; ++slot)
    if (std::string fault = CatalogueEntryFault(m, slot); !fault.empty())
      throw ReadFault{0, 0, fault};
}

// ---- 2, 3

void ReadCheckPoints(In& in, DesignModel& m) {
  in.Tag();
  m.CheckPointCount = in.Count(kCountCheckPoints);
  // Fifteen entries are read whatever CheckPointCount says. An entry with a negative State
  // consists of that one item, and reading on within it would take the items of the next.
  for (int c = 0; c < 15; ++c) {
    CheckPoint& p = m.CheckPoints[c];
    p.State = in.I();
    if (p.State < 0) continue;
    p.X = in.D();
    p.Y = in.D();
    p.Friction = in.D();
    // The number of related blocks is stored as read; it sizes no read here, as the list behind it
    // has 20 items in any case.
    p.RelatedBlockCount = in.I();
    in.IntArray(p.RelatedBlocks, 20);
    p.ActionPointCount = in.Count(kCountActionPoints);
    for (int k = 0; k < p.ActionPointCount; ++k) {
      p.ActionPointXs[k] = in.D();
      p.ActionPointYs[k] = in.D();
    }
    p.SpareValue = in.D();
    // A second run over the same action points: the file has all their coordinates, then
    // SpareValue, then all their soil values, so the two loops cannot be joined.
    for (int k = 0; k < p.ActionPointCount; ++k) {
      p.LayerPhis[k] = in.D();
      p.LayerDeltas[k] = in.D();
      p.LayerSeismicDeltas[k] = in.D();
      p.LayerWetWeights[k] = in.D();
      p.LayerSubmergedWeights[k] = in.D();
      p.LayerSaturatedWeights[k] = in.D();
      p.LayerLiquefied[k] = in.I();
    }
    p.SurfaceInclination = in.D();
  }
  // The passive resistance section has its own tag line but is read here, right behind the check
  // points whose count it uses.
  in.Tag();
  m.PassiveResistanceOn = in.I();
  m.PassiveResistanceModeA = in.I();
  m.PassiveResistanceModeB = in.I();
  // The check point is the outer loop though it is the last index of the array. Each point has 4 x
  // 4 pairs, 32 items, so two points take 64 before the rows below begin.
  for (int c = 0; c < m.CheckPointCount; ++c)
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) {
        m.PassiveResistanceValues[0][t][s][c] = in.D();
        m.PassiveResistanceValues[1][t][s][c] = in.D();
      }
  for (int c = 0; c < m.CheckPointCount; ++c) {
    PassiveResistanceRow& r = m.PassiveResistanceRows[c];
    r.Switch = in.I();
    for (double& v : r.Values) v = in.D();
    for (double& v : r.SoilValues) v = in.D();
    r.ApparentSeismicCoefficient = in.D();
    r.MoreValues[0] = in.D();
    r.MoreValues[1] = in.D();
    r.Flag = in.I();
  }
}

void ReadGroundConditions(In& in, DesignModel& m) {
  in.Tag();
  m.GroundSectionCount = in.Count(kCountGroundSections);
  for (int i = 0; i < m.GroundSectionCount; ++i) {
    GroundSection& g = m.GroundSections[i];
    g.GroundType = in.I();
    // The pointers are listed in the order of the file. Reordering them would put values into the
    // wrong fields without an error, as all six pass the same check.
    for (double* v : {&g.GammaA, &g.GammaASub, &g.GammaB, &g.GammaBSub, &g.GammaC, &g.GammaCSub})
      *v = in.Size(kUnitWeight);
    for (double* v : {&g.Ds1, &g.Ds2, &g.Dn1, &g.Dn2, &g.D3}) *v = in.Size(kGroundDepth);
    g.ShapeFactor = in.D();
    g.NGamma = in.D();
    g.Nq = in.D();
    g.NFactorSource = in.I();
    g.Phi = in.D();
    g.MeanN = in.D();
    g.PhiFormula = in.I();
    g.ClayCohesionGrowth = in.D();
    g.ClayCohesion = in.D();
    g.ClayReferenceLevel = in.D();
    in.DblArray(g.ScpValues, 8);
    in.SizeArray(g.FishingPortDistances, 4, kMoundWidth);
    in.SizeArray(g.FishingPortTs, 4, kMoundWidth);
    g.FishingPortBearingMethod = in.I();
    g.NqGammaRule = in.I();
    // The first of four rock values. The other three come from ReadGroundConditions2 or, when the
    // file lacks that section, are set equal to this one by ReadAll.
    g.RockBearingCapacities[0] = in.D();
    // Zero rows are allowed, and TableSwitch then follows at once. Each row has six items.
    g.TableRowCount = in.Count(kCountNTableRows);
    for (int r = 0; r < g.TableRowCount; ++r) in.DblArray(g.TableColumns[r], 6);
    g.TableSwitch = in.I();
    g.TableValueA = in.D();
    g.TableValuesB[0] = in.D();
    g.TableValuesB[1] = in.D();
    in.DblArray(g.TableValuesC, 3);
  }
}

void ReadGroundConditions2(In& in, DesignModel& m) {
  in.Tag();
  // The section repeats the count, and this one replaces the count read by ReadGroundConditions.
  // It is checked again because it sizes the loop below.
  m.GroundSectionCount = in.Count(kCountGroundSections);
  for (int i = 0; i < m.GroundSectionCount; ++i) {
    auto& r = m.GroundSections[i].RockBearingCapacities;
    r[1] = in.D();
    r[2] = in.D();
    r[3] = in.D();
  }
}

// ---- 4-8

void ReadOtherForces(In& in, DesignModel& m) {
  in.Tag();
  for (int c = 0; c < 16; ++c) {
    // The 16 cases are numbered with the situation running fastest: case 6 is tide level 1,
    // situation 2.
    int t = c / 4, s = c % 4;
    // The count of a case stands directly before its rows, so the counts cannot be read ahead as a
    // block of 16.
    m.OtherForceRowCounts[t][s] = in.Count(kCountOtherForces);
    for (int j = 0; j < m.OtherForceRowCounts[t][s]; ++j) {
      OtherForceRow& f = m.OtherForceRows[j][t][s];
      f.Name = in.Text();
      for (double& v : f.Values) v = in.D();
      f.MomentInput = in.I();
      f.MomentV = in.D();
      f.MomentH = in.D();
      in.DblArray(f.Factors, 5);
      in.IntArray(f.CheckPointSwitches, 15);
    }
  }
}

void ReadWaveConditions(In& in, DesignModel& m) {
  in.Tag();
  m.PressureFormula = in.I();
  for (int i = 0; i < 4; ++i) {
    m.WaveLengthModes[i] = in.I();
    m.UpliftSwitches[i] = in.I();
    m.ResidualPressureSwitches[i] = in.I();
    m.WaveHeights[i] = in.D();
    m.WavePeriods[i] = in.D();
    m.WaveLengths[i] = in.D();
    m.SeaLevelsA[i] = in.D();
    m.SeaBedLevelsB[i] = in.D();
  }
  // Uses the count set by ReadCheckPoints, so that section has to be read first. The file gives
  // entries 0 and 3, then 1 and 4; entries 2 and 5 are not in it.
  for (int k = 0; k < m.CheckPointCount; ++k) {
    m.ToePoints[k][0] = in.D();
    m.ToePoints[k][3] = in.D();
    m.ToePoints[k][1] = in.D();
    m.ToePoints[k][4] = in.D();
  }
}

void ReadDimensionLines(In& in, DesignModel& m) {
  in.Tag();
  // Five dimension lines, each with its own count; one without points is a lone 0.
  for (int k = 0; k < 5; ++k) {
    m.DimensionLineCounts[k] = in.Count(kCountDimensionPoints);
    for (int j = 0; j < m.DimensionLineCounts[k]; ++j) {
      m.DimensionLineXs[k][j] = in.D();
      m.DimensionLineYs[k][j] = in.D();
    }
  }
}

void ReadEmbankment(In& in, DesignModel& m) {
  in.Tag();
  m.EmbankmentPointCount = in.Count(kCountEmbankmentPoints);
  for (int i = 0; i < m.EmbankmentPointCount; ++i) {
    m.EmbankmentXs[i] = in.D();
    m.EmbankmentYs[i] = in.D();
    m.EmbankmentValuesA[i] = in.D();
    m.EmbankmentValuesB[i] = in.D();
  }
  m.EmbankmentLayerCount = in.Count(kCountEmbankmentLayers);
  for (int i = 0; i < m.EmbankmentLayerCount; ++i) {
    m.EmbankmentLayerTops[i] = in.D();
    m.EmbankmentLayerWeights[i] = in.D();
    m.EmbankmentLayerSubmergedWeights[i] = in.D();
    m.EmbankmentLayerSpares[i] = in.D();
  }
}

void ReadTsunamiPush(In& in, DesignModel& m) {
  in.Tag();
  m.TsunamiOn = in.I();
  m.TsunamiOverturnSafetyFactor = in.D();
  m.TsunamiBuoyancyMode = in.I();
  // All four levels have their items, whether Checked is set or not. The name is a whole text
  // line, so the numbers start on the line after it.
  for (int i = 0; i < 4; ++i) {
    TsunamiTideLevel& l = m.TsunamiTideLevels[i];
    l.Name = in.Text();
    l.Checked = in.I();
    l.Formula = in.I();
    l.Switch = in.I();
    l.Level = in.D();
    for (double& v : l.Values) v = in.D();
    for (double& v : l.OverflowValues) v = in.D();
  }
  // The tsunami case has a check point list and count of its own, independent of CheckPointCount.
  m.TsunamiCheckPointCount = in.Count(kCountTsunamiCheckPoints);
  for (int k = 0; k < m.TsunamiCheckPointCount; ++k) {
    TsunamiCheckPoint& p = m.TsunamiCheckPoints[k];
    p.State = in.I();
    p.X = in.D();
    p.Y = in.D();
    p.FrontToeX = in.D();
    p.FrontToeY = in.D();
    p.RearToeX = in.D();
    p.RearToeY = in.D();
    p.RelatedBlockCount = in.I();
    in.IntArray(p.RelatedBlocks, 20);
    p.AnchorTension = in.I();
  }
}

// ---- 9-21

void ReadHatchingSw(In& in, DesignModel& m) {
  in.Tag();
  m.HatchingOn = in.I();
}

void ReadForceReduction(In& in, DesignModel& m) {
  in.Tag();
  // The file gives no count here: it holds one record of four items for each entry of the array,
  // so resizing the array would change the layout read.
  for (ExternalForceReduction& r : m.ExternalForceReductions) {
    r.Flag = in.I();
    r.Factor = in.D();
    r.UpperLevel = in.D();
    r.LowerLevel = in.D();
  }
}

void ReadCellularPullOut(In& in, DesignModel& m) {
  in.Tag();
  // When this section is absent, ReadAll fills these four from the safety factors of the header.
  in.DblArray(m.CellularPullOutOverturnFactors, 4);
}

void ReadCaissonRoomIncrease(In& in, DesignModel& m) {
  in.Tag();
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    BlockRecord& b = m.Blocks[slot];
    // The type codes are read a second time and replace those of the wall composition; as there,
    // an unknown one is refused.
    b.TypeCode = in.I();
    if (!IsBlockType(b.TypeCode))
      in.Fail("ブロックの種類 " + std::to_string(b.TypeCode) + " は読み込めません。");
    // Only the caisson has more items here. A cellular block, though it shares the caisson's part
    // and layout in the wall composition, has just its type code.
    if (b.TypeCode != kBlockCaisson) continue;
    CaissonPart& c = b.Caisson;
    c.CellWidths[8] = in.Size(kBlockSize);
    c.CellWidths[9] = in.Size(kBlockSize);
    c.CellLengths[8] = in.Size(kBlockSize);
    c.CellLengths[9] = in.Size(kBlockSize);
    // Read again and stored over the count from the wall composition. It sizes the loop that adds
    // cells 8 and 9 to each layer's thicknesses.
    c.FillLayerCount = in.RowsUpTo(kCountInfillLayers);
    for (int j = 0; j < c.FillLayerCount; ++j) {
      c.FillLayerThicknesses[j][8] = in.Size(kLayerThickness);
      c.FillLayerThicknesses[j][9] = in.Size(kLayerThickness);
    }
  }
}

void ReadH30Factors(In& in, DesignModel& m) {
  in.Tag();
  PsfH30Tables& h = m.PsfH30;
  // The section has 56 items: 24 here for four situations with two checks each, 12 for the infill,
  // 8 for the two mb rows and 12 for Bishop. Each factor group is kept together as gamma R, gamma
  // S and m.
  for (int s = 0; s < 4; ++s)
    for (int c = 0; c < 2; ++c) {
      h.PsfH30GammaR[s][c] = in.D();
      h.PsfH30GammaS[s][c] = in.D();
      h.PsfH30M[s][c] = in.D();
    }
  for (int s = 0; s < 4; ++s) {
    h.PsfH30InfillGammaR[s] = in.D();
    h.PsfH30InfillGammaS[s] = in.D();
    h.PsfH30InfillM[s] = in.D();
  }
  in.DblArray(h.PsfH30MbSand, 4);
  in.DblArray(h.PsfH30MbClay, 4);
  for (int s = 0; s < 4; ++s) {
    h.PsfH30BishopGammaR[s] = in.D();
    h.PsfH30BishopGammaS[s] = in.D();
    h.PsfH30BishopM[s] = in.D();
  }
}

void ReadWaveConditions2(In& in, DesignModel& m) {
  in.Tag();
  in.DblArray(m.WaveHeightFactors, 4);
}

void ReadAnchorConditions2(In& in, DesignModel& m) {
  in.Tag();
  m.AnchorHorizontalAsAction = in.I();
  m.AnchorMomentAsResisting = in.I();
  m.AnchorTensionInBearing = in.I();
}

void ReadAnchorConditions3(In& in, DesignModel& m) {
  in.Tag();
  m.AnchorKind = in.I();
  m.AnchorUplift = in.I();
  // The file puts entry 0 last, after 1 and 2.
  m.AnchorUpliftValues[1] = in.D();
  m.AnchorUpliftValues[2] = in.D();
  m.AnchorUpliftValues[0] = in.D();
  m.AnchorHoleDiameter = in.D();
  // Continues the array from entry 1; entry 0 was read with the header and must not be overwritten
  // here.
  m.AnchorBondStresses[1] = in.D();
  m.AnchorBondStresses[2] = in.D();
  m.AnchorBondStresses[3] = in.D();
  m.AnchorBondStressTsunamiPush = in.D();
}

void ReadBuoyancyLine(In& in, DesignModel& m) {
  in.Tag();
  m.WaveBlockBuoyancyFront = in.I();
}

void ReadFrictionDigits(In& in, DesignModel& m) {
  in.Tag();
  m.FrictionDigits = in.I();
}

void ReadAnchorConditions4(In& in, DesignModel& m) {
  in.Tag();
  // Each group is four values by situation and a fifth for the tsunami push. The fifth goes to a
  // field of its own, so the last entry of the five-element array is left as it was.
  auto five = [&](std::array<double, 5>& a, double& push) {
    in.DblArray(a, 4);
    push = in.D();
  };
  five(m.AnchorTaGammaRs, m.AnchorTaGammaRTsunamiPush);
  five(m.AnchorTaGammaSs, m.AnchorTaGammaSTsunamiPush);
  five(m.AnchorTaMs, m.AnchorTaMTsunamiPush);
  five(m.AnchorTasPartialFactors, m.AnchorTasPartialFactorTsunamiPush);
}

void ReadEccentricOverturn(In& in, DesignModel& m) {
  in.Tag();
  m.EccentricityOverturnCheck = in.I();
}

void ReadAll(In& in, DesignModel& m) {
  // The order is that of the file. As tag texts are not compared, a call moved here would read
  // another section's items as its own. The sections up to the tsunami one are read for every
  // version; CheckPointCount and GroundSectionCount, set on the way, are used by later ones.
  ReadHeader(in, m);
  ReadWallComposition(in, m);
  ReadCheckPoints(in, m);
  ReadGroundConditions(in, m);
  ReadOtherForces(in, m);
  ReadWaveConditions(in, m);
  ReadDimensionLines(in, m);
  ReadEmbankment(in, m);
  ReadTsunamiPush(in, m);

  using Reader = void (*)(In&, DesignModel&);
  struct Gate {
    int version;
    Reader read;
  };
  // Listed in file order, which is also rising version order. A new section goes at the end with a
  // higher version.
  const Gate later[] = {
      {5002, ReadHatchingSw},          {5003, ReadForceReduction},    {5004, ReadCellularPullOut},
      {5005, ReadCaissonRoomIncrease}, {5006, ReadGroundConditions2}, {6001, ReadH30Factors},
      {6002, ReadWaveConditions2},     {6003, ReadAnchorConditions2}, {6004, ReadAnchorConditions3},
      {6005, ReadBuoyancyLine},        {6006, ReadFrictionDigits},    {6007, ReadAnchorConditions4},
      {6008, ReadEccentricOverturn},
  };
  bool at_end = false;
  for (const Gate& g : later) {
    // Once the end is found it stays found, so every later section counts as absent, even if
    // FileVersion promises it.
    at_end = at_end || in.AtEof();
    // Both conditions must hold: a file of version 5004 has its sections up to 5004 read, and
    // anything behind them is left alone. A section not read keeps what the model held before,
    // apart from the two cases below.
    bool read = !at_end && m.FileVersion >= g.version;
    if (read) {
      g.read(in, m);
      continue;
    }
    // Sections whose absence takes values of this file.
    if (g.read == ReadCellularPullOut) {
      // Factor 1 of each situation stands in for the pull-out factor. The header has been read by
      // now, so these are values of this file.
      for (int s = 0; s < 4; ++s) m.CellularPullOutOverturnFactors[s] = m.SafetyFactors[s][1];
    } else if (g.read == ReadGroundConditions2) {
      for (int i = 0; i < m.GroundSectionCount; ++i) {
        auto& r = m.GroundSections[i].RockBearingCapacities;
        // Older files know a single rock value, which then serves for all four entries. It was
        // read by ReadGroundConditions, so that has to come first.
        r[1] = r[2] = r[3] = r[0];
      }
    }
  }
  CheckCatalogueIndices(m);
}

}  // namespace

// Reads just the blocks and the catalogue, without a tag line, for a caller that holds the items
// itself. It fills m directly and not a copy, so after false m may hold part of the new blocks.
// The reason goes to error unless that is null; no box is shown, and the block outlines are not
// rebuilt here.
bool ReadWallBlocks(plat::ItemReader& items, DesignModel& m, std::string* error) {
  In in(items);
  try {
    ReadWallBody(in, m);
    CheckCatalogueIndices(m);
    return true;
  } catch (const plat::ItemError& e) {
    if (error) *error = FaultText(FaultOf(e));
  } catch (const ReadFault& f) {
    if (error) *error = FaultText(f);
  }
  return false;
}

ReadStatus ReadDataFile(DesignModel& m, const std::string& path) {
  auto bytes = plat::ReadFileBytes(path);
  // Returned without a box, so telling the user is left to the caller; Failed, in contrast, comes
  // after the box has been shown.
  if (!bytes) return ReadStatus::CannotOpen;
  // All reading goes into a copy, so a file refused halfway leaves m as it was. The copy starts
  // from the present model, which is why a section the file lacks keeps the model's values.
  auto work = std::make_unique<DesignModel>(m);
  std::optional<ReadFault> fault;
  plat::TextReader text;
  if (!text.OpenBytes(std::move(*bytes))) {
    fault = ReadFault{0, 0, "ファイルが壊れています (" + text.Error() + ")。"};
  } else {
    try {
      plat::ItemReader items(text);
      In in(items);
      ReadAll(in, *work);
    } catch (const plat::ItemError& e) {
      fault = FaultOf(e);
    } catch (const ReadFault& f) {
      fault = f;
    } catch (const std::out_of_range&) {
      // Thrown by the array readers when a count does not fit its array. It has no position, so
      // the box gives only the general reason.
      fault = ReadFault{0, 0, "ファイルを読み込めません。"};
    }
  }
  if (fault) {
    plat::MsgBox(FaultText(*fault), plat::Buttons::OK, plat::Icon::None, kApplicationTitle);
    return ReadStatus::Failed;
  }
  // Reached only when the whole file was read and the catalogue indices hold; m changes here for
  // the first time.
  m = std::move(*work);
  // The outlines and case switches are not read from the file but worked out from what was read,
  // so this has to follow the move into m. All slots are run, since any of them may have changed.
  for (int slot = 0; slot < kBlockSlots; ++slot) RunBlockOutlineBuilder(m, slot);
  DeriveCaseSwitches(m);
  return ReadStatus::Ok;
}

}  // namespace model
