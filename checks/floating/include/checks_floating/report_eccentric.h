// Floating check: the page section of an eccentric caisson (tables, draught, freeboard,
// installation, displaced volume, the balance of moments that sets the ballast, water
// plane, GM and the drawing of stage 1).
#pragma once

#include "checks_floating/parts.h"
#include "platform/textfile.h"

namespace floating {

// WriteFloatingReportEccentric: appends the section to the open page; stabiliser 2 and
// the arbitrary load are fc's. The balance lines carry the mat's and the load's W×x when
// they weigh, so the printed equation holds. False when the drawing could not be written.
bool WriteFloatingReportEccentric(const model::DesignModel& m, int slot, plat::TextWriter& page,
                                  const FloatingPartList& body, const FloatingPartList& ballast,
                                  const FloatingPartList& stabiliser1, const FloatingTotals& totals,
                                  const FloatingPartList& buoyancy, const FloatingResult& result,
                                  const FloatingCase& fc, const FloatingInputNames& names,
                                  const FloatingPartList& mat, int16_t matOption);

}  // namespace floating
