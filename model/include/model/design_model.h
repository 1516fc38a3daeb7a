// The design model of one quay-wall cross-section: every value the main program knows
// of the open design case, its reset to a new data set, the .TJ3 data file that stores
// it (also the engine's input VXMJKN.CAL and the snapshots .EDT, .ORG, .STR and
// 初期値.TJ3) and the small data-set services around it.
//
// Conventions: 16-bit integers are int16_t, reals double, texts UTF-8 std::string.
// An array "(0 To n)" has n + 1 elements. 9999 in a coordinate means not set; -1 in the
// first field of a slot means free. Situation s: 0 常時, 1 地震時, 2 波浪・引波時,
// 3 津波時; tide level t: 0 L.W.L., 1 H.W.L., 2 and 3 the arbitrary levels A and B.
// Tables indexed (t, s) are written [t][s].
//
// The model is a plain aggregate (about 600 kB: keep it on the heap). Every service
// takes it explicitly; there is no hidden global model.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace plat {
class ItemReader;
}

namespace model {

template <class T, std::size_t A, std::size_t B>
using Arr2 = std::array<std::array<T, B>, A>;
template <class T, std::size_t A, std::size_t B, std::size_t C>
using Arr3 = std::array<std::array<std::array<T, C>, B>, A>;

// ---------------------------------------------------------------------------------
// Block record (20 slots A-T, slot 20 spare)

// The eight placement fields every block part carries.
struct BlockPlacement {
  double ReferenceX = 0;  // 配置基準 (m)
  double ReferenceY = 0;
  double Volume = 0;                    // m3; set for types 4 and 8
  std::array<double, 6> UnitWeights{};  // kN/m3; meaning per part, 3-5 only stored
  double LabelX = 0;                    // where the block letter is drawn
  double LabelY = 0;
  double CentroidX = 0;  // absolute centroid; set for types 4 and 8
  double CentroidY = 0;

  friend bool operator==(const BlockPlacement&, const BlockPlacement&) = default;
};

// One slit line of a caisson wall.
struct SlitShape {
  int16_t HasSlit = 0;
  double SlitDepth = 0;
  double SlitHeight = 0;
  std::array<double, 8> SlitWidths{};

  friend bool operator==(const SlitShape&, const SlitShape&) = default;
};

// Types 2 (caisson) and 3 (cellular block).
struct CaissonPart : BlockPlacement {
  int16_t FootingType = 0;  // 1-7; cleared 1
  int16_t WeightKind = 0;   // 0 ＷRC, 1 ＷNC, 2 Ｗsand, 3 Ｗ
  std::string Name;
  // UnitWeights [0] 水上 (cleared 24.0), [1] 水中 (cleared 13.9).
  int16_t CellsAcross = 0;
  int16_t CellsAlong = 0;
  std::array<double, 4> HeightDims{};  // Height, BottomSlabThickness, FootingHeight, InnerHeight
  std::array<double, 4> WidthDims{};  // Width, FootingLength, SideWallThickness, PartitionThickness
  std::array<double, 4>
      LengthDims{};  // Length, SideWallThicknessAlong, PartitionThicknessAlong, EquivalentLength
  std::array<double, 4> HaunchDims{};   // HaunchWidth, HaunchHeight, FootingHaunch, spare
  std::array<double, 11> CellWidths{};  // cells 1..CellsAcross at 0..
  std::array<double, 11> CellLengths{};
  int16_t FillLayerCount = 0;  // at most 9
  std::array<std::string, 9> FillLayerNames;
  Arr2<double, 9, 11> FillLayerThicknesses{};  // [layer][cell]
  std::array<double, 9> FillUnitWeightsSaturated{};
  std::array<double, 9> FillUnitWeightsWet{};
  std::array<double, 9> FillUnitWeightsSubmerged{};
  std::array<int16_t, 9> FillWeightKinds{};
  int16_t OutlineCount = 0;  // derived (BuildBlockOutline)
  std::array<double, 201> OutlineXs{};
  std::array<double, 201> OutlineYs{};
  int16_t OutlinePointTotal = 0;  // derived
  std::array<int16_t, 9> FillPullOutSwitches{};
  int16_t FillThicknessMode = 0;  // 0 隔室共通, 1 隔室毎に設定
  int16_t SideWallMode = 0;       // 0 港外・内両方, 1 港外のみ, 2 港内のみ
  std::array<SlitShape, 5> SlitShapes{};
  int16_t HasHeadBand = 0;
  int16_t PartitionsLowered = 0;
  double HeadBandHeight = 0;
  double HeadBandDepth = 0;
  double HeadBandHaunchHeight = 0;
  double HeadBandWallThickness = 0;
  double HeadBandPartitionThickness = 0;
  int16_t PitchCount = 0;  // 0-8
  std::array<double, 8> Pitches{};

  friend bool operator==(const CaissonPart&, const CaissonPart&) = default;
};

// Types 0 (polygon of free shape) and 1 (rectangular block).
struct PolygonPart : BlockPlacement {
  std::string Name;
  int16_t WeightKind = 0;  // cleared -1
  // UnitWeights [0] 湿潤, [1] 水中, [2] 飽和.
  int16_t PointCount = 0;
  int16_t PolygonSpare = 0;
  // Type 0: vertices relative to the reference point (9999 = no vertex).
  // Type 1: [0] = width (X) and height (Y); [10]..[13] the absolute corners (derived).
  std::array<double, 119> PointXs{};
  std::array<double, 119> PointYs{};
  double WeightLength = 0;      // cleared 1.0
  double EquivalentLength = 0;  // cleared 1.0

  friend bool operator==(const PolygonPart&, const PolygonPart&) = default;
};

// Type 4 (vertical wave-absorbing block by its dimensions).
struct WaveBlockPart : BlockPlacement {
  std::string Name;
  int16_t WeightKind = 0;  // cleared 1
  double Weight = 0;       // kN per piece
  double Width = 0;
  double Height = 0;
  double Length = 0;
  std::array<double, 5> CornerXs{};  // derived
  std::array<double, 5> CornerYs{};
  double FaceSlope = 0;

  friend bool operator==(const WaveBlockPart&, const WaveBlockPart&) = default;
};

// Type 5 (L-shaped block).
struct LBlockPart : BlockPlacement {
  int16_t ShapeType = 0;  // 1-4; cleared 1
  int16_t WeightKind = 0;
  std::string Name;
  // UnitWeights [0] 水上 (cleared 24.0), [1] 水中 (cleared 13.9).
  int16_t CounterfortCount = 0;  // cleared 1
  int16_t LBlockSpare = 0;
  std::array<double, 4>
      HeightDims{};  // TotalHeight, BaseSlabThickness, CounterfortBackHeight, FootingHeight
  std::array<double, 4>
      DepthDims{};  // TotalDepth, FrontWallThickness, CounterfortTopLength, FootingLength
  std::array<double, 4> WidthDims{};   // TotalWidth, CounterfortThickness, spare, spare
  std::array<double, 4> HaunchDims{};  // HaunchWidth, FootingHaunch, spare, spare
  std::array<double, 8> CounterfortValues{};
  std::array<double, 8> CounterfortOffsets{};
  int16_t FillLayerCount = 0;  // 0-9
  std::array<std::string, 9> FillLayerNames;
  std::array<double, 9> FillLayerThicknesses{};
  std::array<double, 9> FillUnitWeightsSaturated{};
  std::array<double, 9> FillUnitWeightsWet{};
  std::array<double, 9> FillUnitWeightsSubmerged{};
  std::array<int16_t, 9> FillWeightKinds{};
  int16_t OutlineCount = 0;  // derived
  std::array<double, 75> OutlineXs{};
  std::array<double, 75> OutlineYs{};
  int16_t FillLineGroupCount = 0;  // derived

  friend bool operator==(const LBlockPart&, const LBlockPart&) = default;
};

// Type 8 (wave-absorbing block from the shape catalogue).
struct ShapeBlockPart : BlockPlacement {
  std::string Name;
  int16_t WeightKind = 0;  // cleared 1
  // UnitWeights [0] γ (cleared 22.6), [1] γ' (cleared 12.5).
  double Weight = 0;
  double Width = 0;
  double Height = 0;
  double Length = 0;
  std::array<double, 5> CornerXs{};  // derived
  std::array<double, 5> CornerYs{};
  double FaceSlope = 0;
  int16_t CatalogueIndex = 0;  // entry of ShoBlkShapes; cleared -1
  int16_t Facing = 0;          // 0 左向き, 1 右向き

  friend bool operator==(const ShapeBlockPart&, const ShapeBlockPart&) = default;
};

// Block type codes.
enum : int16_t {
  kBlockEmpty = -1,
  kBlockPolygon = 0,
  kBlockRectangle = 1,
  kBlockCaisson = 2,
  kBlockCellular = 3,
  kBlockWave = 4,
  kBlockL = 5,
  kBlockShape = 8,
};

struct BlockRecord {
  int16_t TypeCode = 0;  // kBlock...; cleared -1
  CaissonPart Caisson;
  PolygonPart Polygon;
  WaveBlockPart WaveBlock;
  LBlockPart LBlock;
  ShapeBlockPart ShapeBlock;

  friend bool operator==(const BlockRecord&, const BlockRecord&) = default;
};

// PlacementOf: the placement fields of the part the type code selects; nullptr for an
// empty slot or another code.
inline const BlockPlacement* PlacementOf(const BlockRecord& b) {
  switch (b.TypeCode) {
    case kBlockPolygon:
    case kBlockRectangle:
      return &b.Polygon;
    case kBlockCaisson:
    case kBlockCellular:
      return &b.Caisson;
    case kBlockWave:
      return &b.WaveBlock;
    case kBlockL:
      return &b.LBlock;
    case kBlockShape:
      return &b.ShapeBlock;
    default:
      return nullptr;
  }
}
inline BlockPlacement* PlacementOf(BlockRecord& b) {
  return const_cast<BlockPlacement*>(PlacementOf(static_cast<const BlockRecord&>(b)));
}

inline constexpr int kBlockSlots = 20;  // slots 0-19 used; Blocks has 21

// ---------------------------------------------------------------------------------
// Wave-absorbing block shape (shape file and catalogue entry)

struct ShoBlkShape {
  std::string Name;
  std::string Kind;
  double Width = 0;      // B (m)
  double Length = 0;     // L
  double Height = 0;     // H
  double CentroidX = 0;  // Gx, from the bottom-left corner facing left
  double CentroidY = 0;  // Gy
  double Volume = 0;     // V (m3)
  int16_t LayerSwitch = 0;
  int16_t LayerCount = 0;  // 0-51
  // LayerRows[r]: level, second value, volume below the level, centroid x below it.
  Arr2<double, 51, 4> LayerRows{};
  int16_t PointCount = 0;  // at most 100; points at 1..PointCount
  std::array<double, 101> PointXs{};
  std::array<double, 101> PointYs{};
  int16_t EdgeCount = 0;  // at most 200; edges at 1..EdgeCount
  std::array<int16_t, 201> EdgeStarts{};
  std::array<int16_t, 201> EdgeEnds{};
  std::array<int16_t, 201> EdgeStyles{};  // 0 solid, other dotted

  friend bool operator==(const ShoBlkShape&, const ShoBlkShape&) = default;
};

inline constexpr int kShoBlkShapeSlots = 21;

// ---------------------------------------------------------------------------------
// Repeated records

struct CheckPoint {
  int16_t State = 0;  // -1 free
  double X = 0;
  double Y = 0;
  double Friction = 0;
  int16_t RelatedBlockCount = 0;
  std::array<int16_t, 20> RelatedBlocks{};
  int16_t ActionPointCount = 0;  // 0-17
  std::array<double, 17> ActionPointXs{};
  std::array<double, 17> ActionPointYs{};
  double SpareValue = 0;
  std::array<double, 17> LayerPhis{};
  std::array<double, 17> LayerDeltas{};
  std::array<double, 17> LayerSeismicDeltas{};
  std::array<double, 17> LayerWetWeights{};
  std::array<double, 17> LayerSubmergedWeights{};
  std::array<double, 17> LayerSaturatedWeights{};
  std::array<int16_t, 17> LayerLiquefied{};
  double SurfaceInclination = 0;

  friend bool operator==(const CheckPoint&, const CheckPoint&) = default;
};

// The φ-estimation block of a ground section, exchanged whole with the
// internal-friction-angle dialog (PhiEstimationWork).
struct PhiEstimation {
  int16_t TableRowCount = 0;           // at most 52
  Arr2<double, 52, 6> TableColumns{};  // [row][column]: 標高, Ｎ値, 層厚, 単重, σv', φ
  double TableValueA = 0;
  int16_t TableSwitch = 0;
  std::array<double, 2> TableValuesB{};
  std::array<double, 3> TableValuesC{};

  friend bool operator==(const PhiEstimation&, const PhiEstimation&) = default;
};

struct GroundSection : PhiEstimation {
  int16_t GroundType = 0;
  double GammaA = 0, GammaASub = 0;
  double GammaB = 0, GammaBSub = 0;
  double GammaC = 0, GammaCSub = 0;
  double Ds1 = 0, Ds2 = 0;
  double Dn1 = 0, Dn2 = 0;
  double D3 = 0;
  double ShapeFactor = 0;
  double NGamma = 0, Nq = 0;
  int16_t NFactorSource = 0;  // 0 table (GetSjKeisu), 1 formula (CalcSjKeisu)
  double Phi = 0;
  double MeanN = 0;
  int16_t PhiFormula = 0;
  double ClayCohesionGrowth = 0;
  double ClayCohesion = 0;
  double ClayReferenceLevel = 0;
  std::array<double, 8> ScpValues{};
  std::array<double, 4> FishingPortDistances{};
  int16_t FishingPortBearingMethod = 0;
  std::array<double, 4> FishingPortTs{};
  int16_t NqGammaRule = 0;
  // TableRowCount .. TableValuesC: the PhiEstimation base.
  std::array<double, 4> RockBearingCapacities{};  // 常時, 地震時, 波圧時, 津波時

  friend bool operator==(const GroundSection&, const GroundSection&) = default;
};

struct OtherForceRow {
  std::string Name;
  std::array<double, 4> Values{};  // V, H, X, Y
  int16_t MomentInput = 0;         // 0 計算値, 1 入力値
  double MomentV = 0;
  double MomentH = 0;
  std::array<double, 6> Factors{};  // [0] 1.0, [1..4] H19 factors, [5] spare
  std::array<int16_t, 16> CheckPointSwitches{};

  friend bool operator==(const OtherForceRow&, const OtherForceRow&) = default;
};

struct TsunamiTideLevel {
  int16_t Checked = 0;
  double Level = 0;
  std::string Name;
  int16_t Formula = 0;
  std::array<double, 3> Values{};  // ai, η, αI
  int16_t Switch = 0;
  std::array<double, 4> OverflowValues{};  // U, CL, spare, spare

  friend bool operator==(const TsunamiTideLevel&, const TsunamiTideLevel&) = default;
};

struct TsunamiCheckPoint {
  int16_t State = 0;  // -1 free
  double X = 0, Y = 0;
  double FrontToeX = 0, RearToeX = 0;
  double FrontToeY = 0, RearToeY = 0;
  int16_t RelatedBlockCount = 0;
  std::array<int16_t, 20> RelatedBlocks{};
  int16_t AnchorTension = 0;

  friend bool operator==(const TsunamiCheckPoint&, const TsunamiCheckPoint&) = default;
};

struct EarthPressureInputCase {
  int16_t State = 0;                      // -1 nothing entered
  int16_t CheckPointCount = 0;            // at most 17
  std::array<int16_t, 17> LevelCounts{};  // at most 17 each
  // [table][p][j]: 0 upper intensity, 1 lower intensity, 2 upper level, 3 lower level.
  Arr3<double, 4, 17, 17> IntensityTables{};
  // [k][p]: 0 vertical force, 1 horizontal force, 2 moment of the vertical force,
  // 3 moment of the horizontal force (the order the dialog stores and the engine reads).
  Arr2<double, 4, 17> LoadValues{};

  friend bool operator==(const EarthPressureInputCase&, const EarthPressureInputCase&) = default;
};

struct PassiveResistanceRow {
  int16_t Switch = 0;                  // 1 計算しない, 2 計算する
  std::array<double, 3> Values{};      // 天端標高, 底面幅, 天端幅
  std::array<double, 4> SoilValues{};  // γ, γ', φ, δ
  std::array<double, 2> MoreValues{};
  int16_t Flag = 0;
  double ApparentSeismicCoefficient = 0;

  friend bool operator==(const PassiveResistanceRow&, const PassiveResistanceRow&) = default;
};

struct ExternalForceReduction {
  int16_t Flag = 0;  // 0 低減しない, 1 低減する
  double Factor = 0;
  double UpperLevel = 0;
  double LowerLevel = 0;

  friend bool operator==(const ExternalForceReduction&, const ExternalForceReduction&) = default;
};

struct SeismicTrialRangeRec {
  int16_t Switch = 0;
  double Start = 0;
  double End = 0;
  double Pitch = 0;

  friend bool operator==(const SeismicTrialRangeRec&, const SeismicTrialRangeRec&) = default;
};

// H19 partial factors. Element 1 + 4 × s + c: situation s, check c (0 滑動, 1 転倒,
// 2 平均値の偏り, 3 支持力); element 0 is 1.0, element 17 spare.
struct PsfH19Tables {
  std::array<double, 18> PsfH19Row1{};   // 摩擦係数 f
  std::array<double, 18> PsfH19Row2{};   // 土圧水平 PH
  std::array<double, 18> PsfH19Row3{};   // 土圧鉛直 PV
  Arr2<double, 5, 18> PsfH19Table4{};    // 残留水位 RWL (lines 0-3)
  Arr2<double, 5, 18> PsfH19Table5{};    // 単重: RC, NC, Sand, fourth kind
  std::array<double, 18> PsfH19Row12{};  // 構造解析係数
  std::array<double, 18> PsfH19Row13{};  // 照査用震度
  std::array<double, 18> PsfH19Row14{};
  std::array<double, 18> PsfH19Row15{};
  std::array<double, 18> PsfH19Row16{};
  std::array<double, 18> PsfH19Row17{};  // 引き波波力
  std::array<double, 18> PsfH19Row18{};  // 負の揚圧力
  // [a][s]: 0 q, 1 w', 2 tanφ', 3 c', 4 a (Bishop), 5 砂質土 γR, 6 粘性土 γR.
  Arr2<double, 7, 5> PsfH19Rows4{};

  friend bool operator==(const PsfH19Tables&, const PsfH19Tables&) = default;
};

// H30 partial factors; [s][c] with c 0 sliding, 1 overturning, 2 spare.
struct PsfH30Tables {
  Arr2<double, 5, 3> PsfH30GammaR{};
  Arr2<double, 5, 3> PsfH30GammaS{};
  Arr2<double, 5, 3> PsfH30M{};
  std::array<double, 5> PsfH30InfillGammaR{};
  std::array<double, 5> PsfH30InfillGammaS{};
  std::array<double, 5> PsfH30InfillM{};
  std::array<double, 5> PsfH30MbSand{};
  std::array<double, 5> PsfH30MbClay{};
  std::array<double, 5> PsfH30BishopGammaR{};
  std::array<double, 5> PsfH30BishopGammaS{};
  std::array<double, 5> PsfH30BishopM{};

  friend bool operator==(const PsfH30Tables&, const PsfH30Tables&) = default;
};

// The older wave record; only the older-format import uses it (PressureFormula is a
// field of the model itself).
struct LegacyWaveRecordRec {
  int16_t Kind = 0;
  std::array<double, 2> Reals{};
  std::array<std::string, 2> TideNames;  // "H.W.L", "L.W.L"
  double Value = 0;                      // 0.1
  int16_t Switch = 0;                    // 1
  std::array<int16_t, 3> Switches{};
  std::array<double, 4> Levels{};
  std::array<std::string, 4> Names;  // "H.W.L", "L.W.L", "", ""

  friend bool operator==(const LegacyWaveRecordRec&, const LegacyWaveRecordRec&) = default;
};

// Copy of the eight per-tide-level backwash arrays (older-format import only).
struct BackwashRows {
  std::array<int16_t, 5> WaveLengthModes{};
  std::array<int16_t, 5> UpliftSwitches{};
  std::array<int16_t, 5> ResidualPressureSwitches{};
  std::array<double, 5> WaveHeights{};
  std::array<double, 5> WavePeriods{};
  std::array<double, 5> WaveLengths{};
  std::array<double, 5> SeaLevelsA{};
  std::array<double, 5> SeaBedLevelsB{};

  friend bool operator==(const BackwashRows&, const BackwashRows&) = default;
};

// ---------------------------------------------------------------------------------
// The model

struct DesignModel {
  // Data file
  std::string ProgramFolder;
  std::string DataFilePath;
  std::string DataFileBase;
  std::string DataFolder;
  std::string DataFileTitle;
  int16_t FileVersion = 0;
  std::string MainCaption;
  std::string ExportBase;
  std::string ExportTitle;
  int16_t CrownLevelFromFigure = 0;
  // Options
  int16_t OptionEcoSlit = 0;
  std::array<int16_t, 64> ChapterNumbers{};
  int16_t OptionKsnHachi = 0;
  int16_t OptionKntLvRot = 0;
  int16_t OptionKsnZr = 0;
  int16_t OptionKsnMx = 0;
  std::string ResistanceRatioTerm;
  int16_t FrictionDigits = 0;
  std::string StartFolder;
  std::string Title;
  // Legacy
  std::array<int16_t, 4> LegacyCaseCodesA{};
  std::array<int16_t, 4> LegacyCaseCodesB{};
  std::array<double, 9> LegacyTideLevels{};
  int16_t LegacyCaseSwitch1 = 0;
  int16_t LegacyCaseSwitch2 = 0;
  int16_t LegacyCaseSwitch3 = 0;
  std::array<int16_t, 5> LegacyCaseFlags{};
  // Conditions
  int16_t SeismicCaseOn = 0;
  int16_t BackwashCaseOn = 0;
  std::string JobName;
  int16_t DesignStandard = 0;
  int16_t OverturnByEccentricity = 0;
  int16_t EccentricityOverturnCheck = 0;
  int16_t ApparentSeismicMethod = 0;
  std::array<double, 9> SeismicCoefficients{};
  double WaterUnitWeight = 0;
  int16_t SoilLayerMode = 0;
  double EarthPressureReduction = 0;
  int16_t DynamicWaterPressure = 0;
  int16_t DynamicPressureGroundMode = 0;
  double DynamicPressureGroundLevel = 0;
  int16_t CrownLevelMode = 0;
  double CrownLevel = 0;
  int16_t WaveBottomMode = 0;
  double WaveBottomLevel = 0;
  int16_t SurchargeGrouping = 0;
  int16_t SurchargeOnWallCalc = 0;
  int16_t SurchargeOnWallCalc2 = 0;
  int16_t GroundSurfaceShape = 0;
  int16_t EmbankmentFailureAngle = 0;
  int16_t EarthPressureMode = 0;  // 0 computed, 1 entered intensities, 2 entered loads
  int16_t TideTrialOn = 0;
  double TideTrialPitch = 0;
  int16_t ReactionWidthMode = 0;
  double ReactionWidth = 0;
  int16_t PolygonSplitDirection = 0;
  int16_t SeismicDigits = 0;
  int16_t LiquefactionOn = 0;
  double LiquefactionValue = 0;
  int16_t RwlFactorMode = 0;
  int16_t CaissonBuoyancyMode = 0;
  int16_t WaveBlockBuoyancyFront = 0;
  int16_t BishopSmallInclinationReport = 0;
  int16_t SummaryFigure = 0;
  int16_t SummaryTable = 0;
  int16_t HeadingOrder = 0;
  int16_t HeadingPrint = 0;
  // Counts
  int16_t GroundSectionCount = 0;             // 0-5
  int16_t BlockCount = 0;                     // 0-20
  int16_t CheckPointCount = 0;                // 0-15
  Arr2<int16_t, 5, 5> OtherForceRowCounts{};  // [t][s]
  // Safety factors
  Arr2<double, 5, 8> SafetyFactors{};  // [s][k]
  std::array<int16_t, 5> EccentricityLimitChoice{};
  std::array<int16_t, 5> ActionPointLimitChoice{};
  std::array<double, 5> CellularPullOutOverturnFactors{};
  // Surcharges
  std::array<double, 5> SurchargeXmins{};
  std::array<double, 5> SurchargeXmaxs{};
  Arr3<double, 5, 5, 5> SurchargeIntensities{};  // [i][t][s]
  // Soil (single-layer mode)
  double SurfaceSlopeAngle = 0;
  std::array<double, 17> SingleLayerPhis{};
  std::array<double, 17> SingleLayerDeltas{};
  std::array<double, 17> SingleLayerSeismicDeltas{};
  std::array<double, 17> SingleLayerWetWeights{};
  std::array<double, 17> SingleLayerSubmergedWeights{};
  std::array<double, 17> SingleLayerSaturatedWeights{};
  std::array<int16_t, 17> SingleLayerLiquefied{};
  // Check points and ground
  std::array<CheckPoint, 16> CheckPoints{};
  PhiEstimation PhiEstimationWork{};
  std::array<GroundSection, 6> GroundSections{};
  std::array<GroundSection, 6> GroundSectionsWork{};
  // Other forces
  Arr3<OtherForceRow, 11, 5, 5> OtherForceRows{};  // [row][t][s]
  // Caisson dialog work copy
  std::array<SlitShape, 5> SlitShapeWork{};
  // Blocks
  int16_t BlockSetCode = 0;
  std::array<BlockRecord, 21> Blocks{};
  // Dimension lines k: 0 上部, 1 下部, 2 右側内, 3 右側外, 4 標高; 51 points each.
  std::array<int16_t, 6> DimensionLineCounts{};
  Arr2<double, 6, 51> DimensionLineXs{};  // [k][j]
  Arr2<double, 6, 51> DimensionLineYs{};
  // Wave
  LegacyWaveRecordRec LegacyWaveRecord{};
  int16_t PressureFormula = 0;
  LegacyWaveRecordRec LegacyWaveRecordWork{};
  std::array<int16_t, 5> WaveLengthModes{};
  std::array<int16_t, 5> UpliftSwitches{};
  std::array<int16_t, 5> ResidualPressureSwitches{};
  std::array<double, 5> WaveHeights{};
  std::array<double, 5> WavePeriods{};
  std::array<double, 5> WaveLengths{};
  std::array<double, 5> SeaLevelsA{};
  std::array<double, 5> SeaBedLevelsB{};
  std::array<double, 5> WaveHeightFactors{};
  BackwashRows LegacyBackwashRows{};
  // Toe points [c][e]: front X 0, rear X 1, front Y 3, rear Y 4; 2 and 5 spare.
  Arr2<double, 16, 6> ToePoints{};
  // Embankment
  int16_t EmbankmentPointCount = 0;  // 0-17
  std::array<double, 17> EmbankmentXs{};
  std::array<double, 17> EmbankmentYs{};
  std::array<double, 17> EmbankmentValuesA{};
  std::array<double, 17> EmbankmentValuesB{};
  int16_t EmbankmentLayerCount = 0;  // 0-4
  std::array<double, 4> EmbankmentLayerTops{};
  std::array<double, 4> EmbankmentLayerWeights{};
  std::array<double, 4> EmbankmentLayerSubmergedWeights{};
  std::array<double, 4> EmbankmentLayerSpares{};
  // Earth pressure and bearing options
  int16_t EarthForceMethod = 0;
  int16_t ResidualLevelContinuity = 0;
  int16_t NegativeVerticalForce = 0;
  int16_t MultiSurchargeOmega = 0;
  int16_t ResidualPressureBottom = 0;
  int16_t NegativeEccentricityReaction = 0;
  int16_t NegativeEccentricitySpread = 0;
  int16_t BackSpreadAngle = 0;
  int16_t SecondLayerReaction = 0;
  int16_t NegativeUplift = 0;
  int16_t LegacyArbitraryTideRule = 0;
  int16_t LegacyTideDigits = 0;
  int16_t FloatingReportMade = 0;  // -1 after the floating-stability pages were written
  Arr2<EarthPressureInputCase, 5, 5> EarthPressureInputCases{};  // [t][s]
  int16_t EarthPressureLoadInput = 0;
  // Shape catalogue
  std::array<ShoBlkShape, kShoBlkShapeSlots> ShoBlkShapes{};
  int16_t ShoBlkShapeCount = 0;
  std::array<int16_t, 21> BlockNos{};  // per slot: 0-19 shown as A-T
  int16_t CheckPointNotation = 0;
  int16_t PartialFactorMethod = 0;  // 0 safety factors, 1 H19, 2 H30
  PsfH19Tables PsfH19{};
  int16_t H19SafetyFactorReport = 0;
  PsfH30Tables PsfH30{};
  int16_t RoundingRule = 0;   // 0 rule A (half to even), 1 rule B (half up)
  int16_t MarumeSetting = 0;  // 1 widens the unit 0.001 to 0.01
  // Cases
  Arr2<int16_t, 5, 5> CaseSelection{};  // [t][s]
  std::array<double, 5> TideLevels{};
  std::array<double, 5> ResidualWaterLevels{};
  std::array<std::string, 5> TideLevelNames;
  // Cellular
  int16_t CellularPullOutOn = 0;
  double CellularEarthPressureFactor = 0;
  double CellularFrictionFactor = 0;
  int16_t CellularLoadLayerCount = 0;  // 0-4
  std::array<double, 4> CellularLayerTops{};
  std::array<double, 4> CellularLayerBottoms{};
  std::array<double, 4> CellularLayerWeightsAbove{};
  std::array<double, 4> CellularLayerWeightsBelow{};
  double CellularSurcharge = 0;
  // Anchor
  int16_t AnchorCheckOn = 0;
  double AnchorAngle = 0;
  double AnchorX = 0;
  double AnchorY = 0;
  double AnchorSpacing = 0;
  int16_t AnchorMisc = 0;
  std::array<double, 5> AnchorDesignTensions{};
  std::array<double, 5> AnchorBondStresses{};
  double AnchorSkinFriction = 0;
  std::array<double, 5> AnchorLengthSafetyFactors{};
  double AnchorHoleDiameter = 0;
  double AnchorLengthRounding = 0;
  double AnchorMinLength = 0;
  int16_t AnchorPerCheckPoint = 0;
  std::array<int16_t, 16> AnchorCheckPointSwitches{};
  std::array<double, 5> AnchorTasSafetyFactors{};
  std::array<double, 5> AnchorTasPartialFactors{};
  std::array<double, 5> AnchorTaGammaRs{};
  std::array<double, 5> AnchorTaGammaSs{};
  std::array<double, 5> AnchorTaMs{};
  double AnchorDesignTensionTsunamiPush = 0;
  double AnchorTasSafetyFactorTsunamiPush = 0;
  double AnchorTasPartialFactorTsunamiPush = 0;
  double AnchorLengthSafetyFactorTsunamiPush = 0;
  double AnchorBondStressTsunamiPush = 0;
  double AnchorTaGammaRTsunamiPush = 0;
  double AnchorTaGammaSTsunamiPush = 0;
  double AnchorTaMTsunamiPush = 0;
  int16_t AnchorHorizontalAsAction = 0;
  int16_t AnchorMomentAsResisting = 0;
  int16_t AnchorTensionInBearing = 0;
  int16_t AnchorKind = 0;
  int16_t AnchorUplift = 0;
  std::array<double, 3> AnchorUpliftValues{};
  // Passive resistance
  int16_t PassiveResistanceOn = 0;
  // [0] R, [1] MR; each [t][s][c].
  std::array<Arr3<double, 5, 5, 16>, 2> PassiveResistanceValues{};
  std::array<PassiveResistanceRow, 16> PassiveResistanceRows{};
  int16_t PassiveResistanceModeA = 0;
  int16_t PassiveResistanceModeB = 0;
  // Trial
  int16_t OptionKhTrial = 0;
  int16_t SeismicTrialRequested = 0;
  SeismicTrialRangeRec SeismicTrialRange{};
  // Names [s][column]: 0 safety-factor method, 1 partial factors, 2 copy of 1 (H30).
  // Read them through SituationName / SituationShortName.
  Arr2<std::string, 5, 3> SituationNames;
  Arr2<std::string, 5, 3> SituationShortNames;
  std::string TsunamiPushName;
  std::string TsunamiPushName2;
  std::string TsunamiPushShortName;
  std::string TsunamiPushShortName2;
  // Tsunami
  int16_t TsunamiOn = 0;
  double TsunamiOverturnSafetyFactor = 0;
  int16_t TsunamiBuoyancyMode = 0;
  int16_t TsunamiCheckPointCount = 0;  // 0-15
  std::array<TsunamiTideLevel, 5> TsunamiTideLevels{};
  std::array<TsunamiCheckPoint, 16> TsunamiCheckPoints{};
  // Report
  int16_t HatchingOn = 0;
  // 0 土圧強度, 1 残留水圧強度, 2 動水圧, 3 引波波圧
  std::array<ExternalForceReduction, 4> ExternalForceReductions{};

  // Module data of the wave-absorbing block editor (not reset by InitAllData except
  // the current shape): the shape folder from SHDTPATH, joined to a shape name by
  // plain concatenation, and the current shape.
  std::string ShapeFolder;
  ShoBlkShape CurrentShoBlkShape{};

  friend bool operator==(const DesignModel&, const DesignModel&) = default;
};

// ---------------------------------------------------------------------------------
// Services

// InitAllData: the state of a new, empty data set. Data-file and option fields and
// the other fields the reset does not name keep their values. Cannot fail.
void InitAllData(DesignModel& m);

// InitBlock: empties block slot 0-19 (every field its cleared value); BlockCount,
// BlockNos and the catalogue are not touched. A slot outside 0-20 is ignored.
void InitBlock(DesignModel& m, int slot);

// The block outline builder lives in geometry, which depends on this library; it
// registers itself here. The reader calls it for slots 0-19 after a complete read.
// Until one is registered the call does nothing.
using BlockOutlineBuilder = void (*)(DesignModel&, int slot);
void SetBlockOutlineBuilder(BlockOutlineBuilder builder);
void RunBlockOutlineBuilder(DesignModel& m, int slot);

enum class ReadStatus { Ok, CannotOpen, Failed };

// Readers of older data sets (.TJ2, .TJK) live in the import library and register
// here; LoadDataFile uses it for a path not ending in "3". The reader reports like
// ReadDataFile: the model changes only with Ok.
using OldDataSetReader = ReadStatus (*)(DesignModel&, const std::string& path);
void SetOldDataSetReader(OldDataSetReader reader);

// File names of the program folder, one spelling each.
inline constexpr const char* kInitialValuesName = "初期値";  // + ".TJ3"
inline constexpr const char* kHandOverBase = "VXMJKN.";      // + CAL, EDT, ORG, STR
inline constexpr const char* kSjKeisuFile = "sj_keisu";
inline constexpr const char* kShapeFolderFile = "SHDTPATH";
// The program title: the caption of message boxes that have no title of their own.
inline constexpr const char* kApplicationTitle = "Quorvin6";
inline constexpr int16_t kDataFileVersion = 6008;

// CheckPointSoilLayer: the layer of check point `p` whose soil the data file hands over for
// its earth-pressure layer k: k itself, or a neighbour where two action points stand at one
// level (the layer between them has no height of its own).
int CheckPointSoilLayer(const CheckPoint& p, int k);

// WriteDataFile: mode 0 (data file) and 2 (initial values) write name & ".TJ3", name a
// full path without extension; mode 1 writes ProgramFolder & "/VXMJKN." & name (name
// the extension: CAL, EDT, ORG, STR). Mode 2 writes the initial-values form and
// changes nothing in the model; modes 0 and 1 store JobName trimmed. The file is
// written to a temporary beside the target and renamed over it only when complete.
// Returns false (the target untouched) when it cannot be written: the folder or file
// cannot be opened, a text has no CP932 form, an item line would exceed 1022 bytes, or
// a count exceeds its table, or a value the reader refuses (a negative size, a number
// without a finite value). Never shows a message: `refusal`, when given, receives the
// reason of a value the file cannot carry, in the words of a box ("ブロックA の寸法・単位
// 体積重量に負の値 (-10.5) があります。"), and is empty after any other outcome.
bool WriteDataFile(DesignModel& m, const std::string& name, int16_t mode,
                   std::string* refusal = nullptr);
// WriteDataFileTo: WriteDataFile's form of mode to the file path as given (a data file
// chosen as "x.tj3" where letter case tells files apart).
bool WriteDataFileTo(DesignModel& m, const std::filesystem::path& path, int16_t mode,
                     std::string* refusal = nullptr);

// ReadDataFile: reads a file of the .TJ3 layout into the model. The read goes into a
// working copy of the model as it is (fields the file does not hold keep their
// values) and the copy replaces the model only when the whole file was read; the
// outline builder then runs for slots 0-19 and the case switches are derived from the
// cases read (DeriveCaseSwitches). A file that cannot be opened changes
// nothing and shows nothing (CannotOpen). A read that fails part-way shows
// "ReadFileError" (OK, no icon, kApplicationTitle) and leaves the model exactly as it
// was (Failed).
ReadStatus ReadDataFile(DesignModel& m, const std::string& path);

// LoadDataFile: the caller has reset the model with InitAllData. A path whose last
// character is "3" is read with ReadDataFile, any other with the registered older
// data-set reader (Failed when none is registered); the version fix-ups run only
// after Ok, and the case switches are then those of the cases read, in either form.
ReadStatus LoadDataFile(DesignModel& m, const std::string& path);

// DeriveCaseSwitches: the switches that follow the case selection, which the data file
// does not carry or carries only as the store of page 0 last left it: SeismicCaseOn and
// BackwashCaseOn 1 when some tide level is checked in situation 1 and 2 (else 2),
// TsunamiOn 1 when one of the three push-wave tide levels is checked (else 0). Every
// reader of a data set and the store of page 0 derive them here, so that the pages
// follow the data set that is open.
void DeriveCaseSwitches(DesignModel& m);

// ReadWallBlocks: the wall-composition section of a data file from the block count on
// (its tag line already consumed), into the model: the checks of ReadDataFile, the
// catalogue index of every type-8 block included. False with a reason naming the line
// when the section is damaged; the model then holds what was read.
bool ReadWallBlocks(plat::ItemReader& items, DesignModel& m, std::string* error);

// The version fix-ups of LoadDataFile, on FileVersion.
void ApplyVersionFixUps(DesignModel& m);

// CompareJknFiles: true when ProgramFolder/VXMJKN.ext1 and VXMJKN.ext2 differ line by
// line (either longer counts as different). A file that cannot be read counts as
// different.
bool CompareJknFiles(const DesignModel& m, const std::string& ext1, const std::string& ext2);

// GetSjKeisu: Nγ and Nq of sandy ground from the table file sj_keisu of the program
// folder (fishing-port values); 114 and 80 from 40 degrees on; 0 and 0 when the angle
// has no record or the file cannot be read.
void GetSjKeisu(const DesignModel& m, double phi, double& NGamma, double& Nq);

// CalcSjKeisu: Nγ and Nq by Prandtl's and Meyerhof's formulas, φ capped at 40,
// rounded to 0.01 with funRound mode 0.
void CalcSjKeisu(const DesignModel& m, double phi, double& NGamma, double& Nq);

// ShoBlkShapeClear: empty strings, every number and count 0.
void ShoBlkShapeClear(ShoBlkShape& shape);

// ShoBlkShapeRead: clears the shape, then reads ShapeFolder & name & ".CSV" (the file
// is found whatever the letter case of its name). False when the file is missing,
// unreadable, not a shape file or breaks a bound; the shape then holds what was read.
bool ShoBlkShapeRead(const DesignModel& m, ShoBlkShape& shape, const std::string& name);

// ShapeFolderLoad: ShapeFolder = the first line of SHDTPATH in the program folder, or
// ProgramFolder & "/" when the file cannot be read or is empty.
void ShapeFolderLoad(DesignModel& m);

// AddShoBlkShape: reads the shape file into CurrentShoBlkShape and returns the index
// of an equal catalogue entry, or appends it. -1 when the file cannot be read or the
// catalogue is full.
int16_t AddShoBlkShape(DesignModel& m, const std::string& name);

// DeleteShoBlkShape: removes entry k unless a type-8 block uses it; later entries
// shift down and the blocks' indices follow. k outside the catalogue is ignored.
void DeleteShoBlkShape(DesignModel& m, int16_t k);

// The situation names by design method (PartialFactorMethod): column 0 for the
// safety-factor method, 1 for H19, 2 for H30 and any other method. Column 2 of situations
// 0-3 is column 1's copy: the reset, the data-file reader and the design-conditions page
// make it with CopyH30SituationNames, so that a model read from a file gives the same
// names as one stored from the page. Every reader of the names goes through these.
int SituationNameColumn(int method);
const std::string& SituationName(const DesignModel& m, int situation, int method);
const std::string& SituationShortName(const DesignModel& m, int situation, int method);
// CopyH30SituationNames: the long and short names of situations 0-3, column 1 into 2.
void CopyH30SituationNames(DesignModel& m);

// CheckFileName: true when name holds one of \ / : * ? " < > |.
bool CheckFileName(const std::string& name);

}  // namespace model
