// Earth-pressure action points that lie on no block vertex: the main run's input check
// asks about them before a run, and the dimension trial refuses a step whose points its
// earlier steps have left behind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/design_model.h"

namespace geometry {

// funOnBlockPoint: 1 when (x, y) lies within 0.0001 in X and Y of a vertex of a used
// block slot 0-19 (vertices holding 9999 never match), else 0.
int16_t funOnBlockPoint(const model::DesignModel& m, double x, double y);
// BlocksAtPoint: the used slots 0-19, in order, that have a vertex there by the same rule.
std::vector<int16_t> BlocksAtPoint(const model::DesignModel& m, double x, double y);

// The heading of the list of such points.
inline constexpr const char* kActionPointsOffBlocks =
    "以下の土圧作用点がブロック構成点からずれています。";

// ActionPointsOffBlocks: one item "   検討 b点   No.2(  +1.000,  -7.000)" (the check
// point's label, the point's number from 1, X and Y by funFmtNum in 8 bytes with 3
// decimals and the plus sign) after a line break for every action point j of the check
// points first to last (within the model's count) that lies on no block vertex and that
// `counts(i, j)` (every one without it); a check point that lists any adds one more line
// break. Empty when none is listed.
std::string ActionPointsOffBlocks(const model::DesignModel& m, int first, int last,
                                  const std::function<bool(int, int)>& counts = {});

// AskActionPointsOffBlocks: the question before a calculation when action points of some
// check point lie on no block vertex: the heading, the items of every check point and
// "このまま処理を続けますか？" (はい/いいえ, いいえ the default, title "検討点：土圧作用点位置").
// True when the user goes on or no point is off the blocks (then no box).
bool AskActionPointsOffBlocks(const model::DesignModel& m);

}  // namespace geometry
