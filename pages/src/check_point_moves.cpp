/*
 * Keeps the check-point list and the tables that run parallel to it in step when a point is added,
 * inserted or removed. A point's data is spread over several model arrays that share its index,
 * some of them repeated for the 4 x 4 case matrix, so a move of one slot has to be made in each of
 * them. Indexes outside the used points and additions to a full list are refused before anything
 * changes. A new per-point array must be added both to CopyPointData and to the shifts in
 * DeleteCheckPoint.
 */
#include "pages/check_point_moves.h"

#include <algorithm>

namespace pages {
namespace {

constexpr int kCases = 4;  // tide levels and situations of the case matrix
constexpr int kLast = kCheckPointLimit - 1;

// Copies the entered earth pressure of point `from` into point `to` of one record: the
// row count, the rows it counts and the four loads.
void CopyEarthPressure(model::EarthPressureInputCase& e, int from, int to) {
  e.LevelCounts[to] = e.LevelCounts[from];
  // The clamp keeps a stored count from running past the 17 rows copied here. With a count of 3,
  // rows 0 to 2 are copied and the later rows of `to` keep their old values.
  const int rows = std::clamp<int>(e.LevelCounts[to], 0, 17);
  for (auto& table : e.IntensityTables)
    for (int j = 0; j < rows; ++j) table[to][j] = table[from][j];
  for (auto& load : e.LoadValues) load[to] = load[from];
}

// Copies every per-point value of slot `from` into slot `to`.
void CopyPointData(model::DesignModel& m, int from, int to) {
  m.CheckPoints[to] = m.CheckPoints[from];
  m.ToePoints[to] = m.ToePoints[from];
  m.AnchorCheckPointSwitches[to] = m.AnchorCheckPointSwitches[from];
  for (int t = 0; t < kCases; ++t)
    for (int s = 0; s < kCases; ++s) {
      for (auto& row : m.OtherForceRows)
        row[t][s].CheckPointSwitches[to] = row[t][s].CheckPointSwitches[from];
      CopyEarthPressure(m.EarthPressureInputCases[t][s], from, to);
      for (auto& values : m.PassiveResistanceValues) values[t][s][to] = values[t][s][from];
    }
  m.PassiveResistanceRows[to] = m.PassiveResistanceRows[from];
}

// What a point that leaves or enters the table loses: position, related blocks, action
// points and toe coordinates.
void ClearPlacement(model::DesignModel& m, int c) {
  model::CheckPoint& p = m.CheckPoints[c];
  p.RelatedBlockCount = 0;
  p.RelatedBlocks.fill(0);
  p.ActionPointCount = 0;
  std::fill_n(p.ActionPointXs.begin(), kActionPointLimit, kUnsetCoordinate);
  std::fill_n(p.ActionPointYs.begin(), kActionPointLimit, kUnsetCoordinate);
  for (int e : {0, 1, 3, 4}) m.ToePoints[c][e] = kUnsetCoordinate;
}

void SetSwitchCells(model::DesignModel& m, int c, int16_t value) {
  for (auto& row : m.OtherForceRows)
    for (int t = 0; t < kCases; ++t)
      for (int s = 0; s < kCases; ++s) row[t][s].CheckPointSwitches[c] = value;
}

}  // namespace

void DeleteCheckPoint(model::DesignModel& m, int c) {
  const int count = m.CheckPointCount;
  if (c < 0 || c >= count || c > kLast) return;
  // Runs upwards so that each slot is read before it is overwritten. Deleting point 1 of 4 moves 2
  // to 1 and 3 to 2; the last slot has no successor and is reset below.
  for (int i = c; i < kLast; ++i) {
    m.CheckPoints[i] = m.CheckPoints[i + 1];
    m.ToePoints[i] = m.ToePoints[i + 1];
    m.AnchorCheckPointSwitches[i] = m.AnchorCheckPointSwitches[i + 1];
    m.PassiveResistanceRows[i] = m.PassiveResistanceRows[i + 1];
  }
  model::CheckPoint& last = m.CheckPoints[kLast];
  last.State = -1;
  last.X = last.Y = last.Friction = kUnsetCoordinate;
  ClearPlacement(m, kLast);

  for (int t = 0; t < kCases; ++t)
    for (int s = 0; s < kCases; ++s) {
      model::EarthPressureInputCase& e = m.EarthPressureInputCases[t][s];
      for (int i = c; i < kLast; ++i) CopyEarthPressure(e, i + 1, i);
      // Each case record has its own count, which may be lower than the list's. A record that
      // counts 2 points stays at 2 when point 3 is deleted.
      if (c < e.CheckPointCount) --e.CheckPointCount;
      for (auto& values : m.PassiveResistanceValues) {
        for (int i = c; i < kLast; ++i) values[t][s][i] = values[t][s][i + 1];
        // Clears the slot that was the last used one before the deletion: with 5 points that is
        // slot 4, whose value has already moved down to 3.
        values[t][s][count - 1] = 0;
      }
      for (auto& row : m.OtherForceRows) {
        auto& cells = row[t][s].CheckPointSwitches;
        for (int i = c; i < kLast; ++i) cells[i] = cells[i + 1];
        cells[kLast] = 0;
      }
    }
  m.CheckPointCount = static_cast<int16_t>(count - 1);
}

bool InsertCheckPoint(model::DesignModel& m, int c, double X, double Y) {
  const int count = m.CheckPointCount;
  // An index equal to the count is allowed and places the point at the end.
  if (count >= kCheckPointLimit || c < 0 || c > count) return false;
  // Runs downwards from the last slot, since copying upwards from c would repeat point c in all
  // later slots. Inserting at 1 among 3 points moves 2 to 3, then 1 to 2. Slot c still holds the
  // old point's data after that, so the new values are written over it.
  for (int j = kLast; j > c; --j) CopyPointData(m, j - 1, j);

  model::CheckPoint& p = m.CheckPoints[c];
  p.State = static_cast<int16_t>(c);
  p.X = X;
  p.Y = Y;
  p.Friction = kNewFriction;
  ClearPlacement(m, c);
  SetSwitchCells(m, c, 0);
  m.AnchorCheckPointSwitches[c] = 0;

  m.CheckPointCount = static_cast<int16_t>(count + 1);
  for (int t = 0; t < kCases; ++t)
    for (int s = 0; s < kCases; ++s) ++m.EarthPressureInputCases[t][s].CheckPointCount;
  return true;
}

bool RegisterCheckPoint(model::DesignModel& m, double X, double Y) {
  const int count = m.CheckPointCount;
  if (count >= kCheckPointLimit || count < 0) return false;
  // The count is also the index of the first free slot, so nothing has to move. Position, state
  // and friction are set; the slot's other values are left as they are.
  model::CheckPoint& p = m.CheckPoints[count];
  p.State = static_cast<int16_t>(count);
  p.X = X;
  p.Y = Y;
  p.Friction = kNewFriction;
  m.CheckPointCount = static_cast<int16_t>(count + 1);
  return true;
}

void RemoveActionPoint(model::CheckPoint& p, int i) {
  // Limits a stored count to the array size before it is used as an index. Removing point 0 of 3
  // moves 1 and 2 down, unsets slot 2 and leaves a count of 2.
  const int count = std::min<int>(p.ActionPointCount, kActionPointLimit);
  if (i < 0 || i >= count) return;
  for (int j = i; j < count - 1; ++j) {
    p.ActionPointXs[j] = p.ActionPointXs[j + 1];
    p.ActionPointYs[j] = p.ActionPointYs[j + 1];
  }
  p.ActionPointXs[count - 1] = kUnsetCoordinate;
  p.ActionPointYs[count - 1] = kUnsetCoordinate;
  p.ActionPointCount = static_cast<int16_t>(count - 1);
}

}  // namespace pages
