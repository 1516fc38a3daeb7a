// Shared pieces of the data-file writer and reader.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "model/design_model.h"

namespace model::detail {

// The engine reads every line of VXMJKN.CAL into a 1024-byte buffer.
inline constexpr int kMaxLineBytes = 1022;

// A value the data file cannot carry (a count beyond its table, a line too long).
class DataFileFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The program folder of the model, or the running program's folder when unset.
std::filesystem::path ProgramFolderOf(const DesignModel& m);

// Section tag lines, in file order.
inline constexpr const char* kTagWall = "#壁体構成";
inline constexpr const char* kTagCheckPoints = "#検討点";
inline constexpr const char* kTagPassive = "#受働抵抗";
inline constexpr const char* kTagGround = "#地盤条件";
inline constexpr const char* kTagOtherForces = "#他外力";
inline constexpr const char* kTagWave = "#波条件";
inline constexpr const char* kTagDimensions = "#寸法";
inline constexpr const char* kTagEmbankment = "#盛土形状";
inline constexpr const char* kTagTsunami = "#津波押し波時";
inline constexpr const char* kTagHatching = "#ハッチングSW";
inline constexpr const char* kTagReduction = "#外力の低減";
inline constexpr const char* kTagCellular = "#セルラー抜出し安全率";
inline constexpr const char* kTagRoomIncrease = "#ケーソン室数増加分";
inline constexpr const char* kTagGround2 = "#地盤条件その２";
inline constexpr const char* kTagH30 = "#H30港湾基準";
inline constexpr const char* kTagWave2 = "#波条件その２";
inline constexpr const char* kTagAnchor2 = "#アンカー条件その２";
inline constexpr const char* kTagAnchor3 = "#アンカー条件その３";
inline constexpr const char* kTagBuoyancy = "#浮力ライン";
inline constexpr const char* kTagFriction = "#摩擦係数 桁数";
inline constexpr const char* kTagAnchor4 = "#アンカー条件その４";
inline constexpr const char* kTagEccentric = "#偏心量eによる転倒照査";

// Capacities of the tables that counts in the file size.
inline constexpr int kMaxCheckPoints = 16;
inline constexpr int kMaxActionPoints = 17;
inline constexpr int kMaxGroundSections = 6;
inline constexpr int kMaxTableRows = 52;
inline constexpr int kMaxOtherForceRows = 11;
inline constexpr int kMaxDimensionPoints = 51;
inline constexpr int kMaxEmbankmentPoints = 17;
inline constexpr int kMaxEmbankmentLayers = 4;
inline constexpr int kMaxTsunamiCheckPoints = 16;
inline constexpr int kMaxCellularLayers = 4;
inline constexpr int kMaxEpCheckPoints = 17;
inline constexpr int kMaxEpLevels = 17;
inline constexpr int kMaxFillLayers = 9;
inline constexpr int kMaxPolygonPoints = 119;
inline constexpr int kMaxShapeLayers = 51;
inline constexpr int kMaxShapePoints = 100;
inline constexpr int kMaxShapeEdges = 200;

// A table whose row count the file holds: its capacity and the name the reader's and the
// writer's boxes give it ("ブロックの数 21 が範囲 (0～20) を超えています。").
struct CountedTable {
  int capacity;
  const char* name;
};
inline constexpr CountedTable kCountBlocks{kBlockSlots, "ブロック"};
inline constexpr CountedTable kCountShapes{kShoBlkShapeSlots, "消波ブロック形状"};
inline constexpr CountedTable kCountShapeLayers{kMaxShapeLayers, "消波ブロック形状の層"};
inline constexpr CountedTable kCountShapePoints{kMaxShapePoints, "消波ブロック形状の点"};
inline constexpr CountedTable kCountShapeEdges{kMaxShapeEdges, "消波ブロック形状の辺"};
inline constexpr CountedTable kCountPolygonPoints{kMaxPolygonPoints, "任意形状ブロックの頂点"};
inline constexpr CountedTable kCountInfillLayers{kMaxFillLayers, "中詰め材の層"};
inline constexpr CountedTable kCountBackfillLayers{kMaxFillLayers, "裏込め材の層"};
inline constexpr CountedTable kCountCheckPoints{kMaxCheckPoints, "検討点"};
inline constexpr CountedTable kCountActionPoints{kMaxActionPoints, "土圧作用点"};
inline constexpr CountedTable kCountEpCheckPoints{kMaxEpCheckPoints, "土圧入力の検討点"};
inline constexpr CountedTable kCountEpLevels{kMaxEpLevels, "土圧強度の入力行"};
inline constexpr CountedTable kCountCellularLayers{kMaxCellularLayers, "セルラー抜出しの荷重層"};
inline constexpr CountedTable kCountGroundSections{kMaxGroundSections, "地盤条件の断面"};
inline constexpr CountedTable kCountNTableRows{kMaxTableRows, "N値表の行"};
inline constexpr CountedTable kCountOtherForces{kMaxOtherForceRows, "他外力"};
inline constexpr CountedTable kCountDimensionPoints{kMaxDimensionPoints, "寸法線の構成点"};
inline constexpr CountedTable kCountEmbankmentPoints{kMaxEmbankmentPoints, "盛土形状の点"};
inline constexpr CountedTable kCountEmbankmentLayers{kMaxEmbankmentLayers, "盛土の層"};
inline constexpr CountedTable kCountTsunamiCheckPoints{kMaxTsunamiCheckPoints, "津波押し波時の検討点"};

// The reason a count is refused: outside 0 to the table's capacity, or, for a count whose
// negative value means no rows, above it.
std::string CountOutsideTable(const CountedTable& table, int n);
std::string CountAboveTable(const CountedTable& table, int n);

bool IsBlockType(int16_t type);

// A block as the figure letters it ("ブロックA"): by its number, by its slot where the
// number names no letter.
std::string BlockName(const DesignModel& m, int slot);
// Why a catalogue block (type 8) cannot be carried: its index names no entry of the
// catalogue. Empty for any other block.
std::string CatalogueEntryFault(const DesignModel& m, int slot);
// Why edge g of a catalogue shape cannot be carried: its end `point` is no point of it.
std::string ShapeEdgeFault(const ShoBlkShape& shape, int edge, int point);

}  // namespace model::detail
