// The blocks both floating page writers share: draught, freeboard, installation margin,
// water plane and metacentric height, and the small line helpers.
#pragma once

#include <string>
#include <string_view>

#include "checks_floating/parts.h"
#include "model/fixed_text.h"
#include "platform/textfile.h"

namespace floating::detail {

// The report pages' field line and number field (model/fixed_text.h).
using model::Field;
using model::Num;
// "$R  " and n in the signed-number form (a blank for the sign, the digits, a blank).
void KeepTogether(plat::TextWriter& page, int n);

void WriteDraftBlock(const model::DesignModel& m, int slot, plat::TextWriter& page,
                     const FloatingPartList& body, const FloatingTotals& totals,
                     const FloatingResult& result, const FloatingPartList& mat, int16_t matOption);
void WriteFreeboardBlocks(const model::DesignModel& m, int slot, plat::TextWriter& page,
                          const FloatingResult& result, const FloatingPartList& mat);
// The water-plane head (FU07, or FU20 with the free surfaces) with B・L or L・B first.
void WriteWaterplaneBlock(const model::DesignModel& m, int slot, plat::TextWriter& page,
                          const FloatingResult& result, bool freeSurface);
// The column heads of the sea-water room rows (FU21): the two sizes, 数 and i.
void WriteRoomHeads(plat::TextWriter& page, bool wide);
void WriteStabilityBlock(plat::TextWriter& page, const FloatingResult& result);

}  // namespace floating::detail
