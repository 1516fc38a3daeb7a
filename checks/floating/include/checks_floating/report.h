// Floating check: the weight tables, the drawing of the floating caisson and the section
// of a symmetric calculation on the floating-stability page <NN>FYJ<kk>.PDT. The writers
// only append lines to the page the caller opened; numbers come computed and rounded.
#pragma once

#include <string>

#include "checks_floating/parts.h"
#include "platform/textfile.h"

namespace floating {

// Table kinds of WriteFloatingPartTable.
enum FloatingTableKind : int16_t {
  kTableBody = 0,
  kTableBallast = 1,
  kTableStabiliser1 = 2,
  kTableBuoyancy = 3,
  kTableStabiliser2 = 4,
};

// WriteFloatingPartTable: the weight-and-centroid table of one list (templates VXM_FU00
// to FU03), titled by kind from the fill settings and names; nothing for an empty list.
// The displaced-volume table (kind 3) notes the mat when mat has weight.
void WriteFloatingPartTable(plat::TextWriter& page, const FloatingPartList& list, int16_t kind,
                            const FloatingCase& fc, const FloatingInputNames& names);
// WriteFloatingMatTable: the table of the friction-increasing mat; nothing when empty.
void WriteFloatingMatTable(plat::TextWriter& page, const FloatingPartList& mat);
// WriteFloatingTotalsTable: the overall weight and centroid (VXM_FU09 to FU11), always.
void WriteFloatingTotalsTable(plat::TextWriter& page, const FloatingTotals& totals);

// DrawFloatingCaisson: writes the drawing M_FU<slot "00"><stage>.PZK into the model's
// program folder (replacing it) and its reference line into the page. False when the
// drawing file cannot be written (the reference line is written all the same). A room's
// label stands in the middle of the room unless G, M or C, their lines or the Gx/Cx
// dimensions would cover it: then at the nearest clear height up the room (down when
// none is clear above).
bool DrawFloatingCaisson(const model::DesignModel& m, int slot, plat::TextWriter& page,
                         const FloatingTotals& totals, const FloatingPartList& buoyancy,
                         const FloatingCase& fc, const FloatingResult& result,
                         const FloatingPartList& mat, int16_t stage);

// The page line of a drawing and the drawing's file name.
std::string FloatingDrawingName(int slot, int16_t stage);

// WriteFloatingReport: one stage of the symmetric calculation (0 before filling, opening
// the chapter; 1 after stabiliser was added): tables, draught, freeboard, installation,
// displaced volume, water plane, free surfaces, GM and the drawing. The stabiliser-2
// list is fc's. False when the drawing could not be written.
bool WriteFloatingReport(const model::DesignModel& m, int slot, plat::TextWriter& page,
                         const FloatingPartList& body, const FloatingPartList& ballast,
                         const FloatingPartList& stabiliser1, const FloatingTotals& totals,
                         const FloatingPartList& buoyancy, const FloatingResult& result,
                         const FloatingCase& fc, const FloatingInputNames& names,
                         const FloatingPartList& mat, int16_t matOption, int16_t stage);

}  // namespace floating
