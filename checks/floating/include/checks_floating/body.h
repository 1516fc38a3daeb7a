// Floating check: the concrete body of one caisson as its body part list (base slab,
// walls, partitions, haunches, footings and, with a head band, its strips and corner
// pieces), with the room centres the fill builders use as lever arms.
#pragma once

#include <array>

#include "checks_floating/parts.h"

namespace floating {

// BuildCaissonBodyParts: fills list from entry 0 (the caller clears it before and sums
// it after) and returns the plain mean of the room centres in meanRoomCentreX and the
// centres of rooms 0-9 in roomCentreX (0 at and beyond the room count). Standard entries
// 0-10 (the footing at 9, its haunch at 10; one later with lowered partitions), then the
// head-band strips and corner pieces. Every entry takes the caisson's unit weight above
// water. The caisson must have passed CheckFloatingCaisson (no zero divisor).
void BuildCaissonBodyParts(const model::DesignModel& m, int slot, FloatingPartList& list,
                           double& meanRoomCentreX, std::array<double, 11>& roomCentreX);

// Positions of the footing and footing-haunch entries in a body list of this caisson.
int FootingEntry(const model::DesignModel& m, int slot);

}  // namespace floating
