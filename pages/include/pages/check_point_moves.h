// The check points as a table: deleting and inserting one moves everything that belongs
// to it (its record, toe points, other-force switch cells, anchor-tension flag, entered
// earth pressure, passive resistance and backfill-resistance row) along with it; and the
// earth-pressure action points of one check point.
#pragma once

#include <cstdint>

#include "model/design_model.h"

namespace pages {

inline constexpr int kCheckPointLimit = 15;
inline constexpr int kActionPointLimit = 15;
inline constexpr double kUnsetCoordinate = 9999;
inline constexpr double kNewFriction = 0.6;

// Removes check point c (0-based) from the table: the points after it move down one
// place with their data, the fifteenth slot is freed and the count lowered by 1. An entered
// earth-pressure record lowers its point count only when c lay within it, never below 0.
// An index outside the used points does nothing.
void DeleteCheckPoint(model::DesignModel& m, int c);

// Inserts a new check point at (X, Y) before check point c: c and the points after it move
// up one place with their data. The new point starts without related blocks, action points,
// toe coordinates, other-force switches and anchor-tension flag, and keeps the soil values,
// plane angle, entered earth pressure and passive resistance of the point it displaced. The
// count and every entered earth-pressure record's point count rise by 1. False (nothing
// changed) when the table is full or c lies outside 0 to the count.
bool InsertCheckPoint(model::DesignModel& m, int c, double X, double Y);

// Appends a check point at (X, Y): only its state, position and friction are written, its
// other fields keep what the free slot held. False when the table is full.
bool RegisterCheckPoint(model::DesignModel& m, double X, double Y);

// Removes action point i of a check point: the later ones move down, the freed entry is
// unset. An index outside the points does nothing.
void RemoveActionPoint(model::CheckPoint& p, int i);

}  // namespace pages
