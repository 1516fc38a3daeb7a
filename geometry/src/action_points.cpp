/*
 * Lists the earth pressure action points that coincide with no block vertex and asks whether to go
 * on. A private vertex test walks one slot's points and serves both the yes/no check and the list
 * of slots at a point. The text builder runs that check over a range of check points, and the
 * dialogue appears only when the text is not empty. The model is only read.
 */
#include "geometry/action_points.h"

#include <algorithm>
#include <cmath>

#include "geometry/block_points.h"
#include "geometry/overlays.h"
#include "model/fixed_text.h"
#include "platform/message.h"

namespace geometry {

namespace {

constexpr double kUnset = 9999;
constexpr const char* kCrLf = "\r\n";

std::string Coordinate(double v) { return model::funFmtNum(v, 8, 3, 1, 0); }

// A match needs both |dx| and |dy| strictly below 0.0001, so the tolerance is a small square and
// not a circle. A vertex at 2.00005 matches 2, one at 2.0002 does not.
bool HasVertexAt(const model::DesignModel& m, int16_t slot, double x, double y) {
  if (m.Blocks[slot].TypeCode < 0) return false;
  int16_t first = 0, end = 0;
  GetBlockPointRange(m, slot, first, end);
  for (int16_t j = first; j < end; ++j) {
    double vx = 0, vy = 0;
    GetBlockPoint(m, slot, j, vx, vy);
    if (vx == kUnset || vy == kUnset) continue;
    if (std::fabs(vx - x) < 0.0001 && std::fabs(vy - y) < 0.0001) return true;
  }
  return false;
}

}  // namespace

int16_t funOnBlockPoint(const model::DesignModel& m, double x, double y) {
  for (int16_t slot = 0; slot < model::kBlockSlots; ++slot)
    if (HasVertexAt(m, slot, x, y)) return 1;
  return 0;
}

std::vector<int16_t> BlocksAtPoint(const model::DesignModel& m, double x, double y) {
  std::vector<int16_t> slots;
  for (int16_t slot = 0; slot < model::kBlockSlots; ++slot)
    if (HasVertexAt(m, slot, x, y)) slots.push_back(slot);
  return slots;
}

std::string ActionPointsOffBlocks(const model::DesignModel& m, int first, int last,
                                  const std::function<bool(int, int)>& counts) {
  // Stored counts are clamped to the table sizes, so a count beyond its table cannot index past
  // the end.
  const int points = std::clamp<int>(m.CheckPointCount, 0, static_cast<int>(m.CheckPoints.size()));
  std::string items;
  for (int i = std::max(first, 0); i <= last && i < points; ++i) {
    const model::CheckPoint& c = m.CheckPoints[i];
    const int n = std::clamp<int>(c.ActionPointCount, 0, static_cast<int>(c.ActionPointXs.size()));
    std::string label = CheckPointLabel(m, i);
    if (m.CheckPointNotation != 1) label += "点";
    bool listed = false;
    for (int j = 0; j < n; ++j) {
      // An empty filter lets every point through. The number printed is j + 1, so skipped points
      // leave gaps in the numbering.
      if (counts && !counts(i, j)) continue;
      if (funOnBlockPoint(m, c.ActionPointXs[j], c.ActionPointYs[j]) != 0) continue;
      items += std::string(kCrLf) + "   検討 " + label + "   No." + std::to_string(j + 1) + "(" +
               Coordinate(c.ActionPointXs[j]) + "," + Coordinate(c.ActionPointYs[j]) + ")";
      listed = true;
    }
    if (listed) items += kCrLf;
  }
  return items;
}

bool AskActionPointsOffBlocks(const model::DesignModel& m) {
  const std::string items = ActionPointsOffBlocks(m, 0, m.CheckPointCount - 1);
  if (items.empty()) return true;
  return plat::MsgBox(kActionPointsOffBlocks + std::string(kCrLf) + items + kCrLf + kCrLf +
                          "このまま処理を続けますか？",
                      plat::Buttons::YesNo, plat::Icon::None, "検討点：土圧作用点位置",
                      1) == plat::Answer::Yes;
}

}  // namespace geometry
