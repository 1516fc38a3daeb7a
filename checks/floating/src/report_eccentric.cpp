/*
 * Writes the stage 1 pages of the floating check: weight tables, draught, freeboard, buoyancy,
 * balance of moments, water plane, metacentric height and drawing. Nothing is decided here; the
 * lists, totals and result arrive already calculated and are only formatted, so they must all come
 * from the same evaluation. Each block names its form with a "$0" line and then fills the numbered
 * fields of that form, so the order of the calls is the order on the page. The answer is that of
 * the closing drawing call.
 */
#include "checks_floating/report_eccentric.h"

#include "caisson_fields.h"
#include "checks_floating/report.h"
#include "report_blocks.h"

namespace floating {

using detail::Field;
using detail::Num;

namespace {

// W×x of a list or a group, every number by funFmtNum(1, 3); a negative one (a load
// placed left of the origin, an upward load) in parentheses, as it follows an operator.
std::string Wx(double W, double x) {
  return model::FormulaTerm(W, 1, 3) + "×" + model::FormulaTerm(x, 1, 3);
}

}  // namespace

bool WriteFloatingReportEccentric(const model::DesignModel& m, int slot, plat::TextWriter& page,
                                  const FloatingPartList& body, const FloatingPartList& ballast,
                                  const FloatingPartList& stabiliser1, const FloatingTotals& totals,
                                  const FloatingPartList& buoyancy, const FloatingResult& result,
                                  const FloatingCase& fc, const FloatingInputNames& names,
                                  const FloatingPartList& mat, int16_t matOption) {
  const Caisson k(m, slot);
  // 1-2. Title and weight tables.
  page.WriteLine("$M0 ケーソン浮遊時の安定計算");
  page.WriteLine("$0  1行.PFM");
  WriteFloatingPartTable(page, body, kTableBody, fc, names);
  WriteFloatingPartTable(page, ballast, kTableBallast, fc, names);
  WriteFloatingPartTable(page, stabiliser1, kTableStabiliser1, fc, names);
  WriteFloatingPartTable(page, fc.stabiliser2, kTableStabiliser2, fc, names);
  WriteFloatingMatTable(page, mat);
  WriteFloatingTotalsTable(page, totals);
  // 3-6. Draught, freeboard, installation, displaced volume.
  detail::WriteDraftBlock(m, slot, page, body, totals, result, mat, matOption);
  detail::WriteFreeboardBlocks(m, slot, page, result, mat);
  // The buoyancy table comes after the draught block because its parts are built from the draught
  // printed there.
  WriteFloatingPartTable(page, buoyancy, kTableBuoyancy, fc, names);
  // 7. Balance of moments; the mat and the load stand before " = " when they weigh.
  if (fc.fillColumn != 0) {
    // Collects the optional terms, each with its own leading " + ", so an absent mat or load
    // leaves no stray operator in the formula.
    std::string others;
    if (mat.totalWeight != 0) others += " + " + Wx(mat.totalWeight, mat.gx);
    if (fc.extraLoad.totalWeight != 0)
      others += " + " + Wx(fc.extraLoad.totalWeight, fc.extraLoad.gx);
    const std::string rhs = " = " + Wx(buoyancy.totalWeight, buoyancy.gx);
    // The closing line sets W×x of all weights against W×x of the buoyancy; "≒" is used as the two
    // agree only approximately.
    const std::string sum = Wx(totals.totalWeight, totals.gx) + " ≒ " +
                            Wx(buoyancy.totalWeight, buoyancy.gx);
    const std::string fills = Wx(body.totalWeight, body.gx) + " + " +
                              Wx(ballast.totalWeight, ballast.gx);
    // A second stabiliser layer of 0.0001 or more takes the form with three fields, its terms on a
    // line of their own; below that the same sum fits the form with two.
    if (fc.stabiliser2Thickness >= 0.0001) {
      page.WriteLine("$0  VXM_FU15.PFM");
      Field(page, 1, fills);
      Field(page, 2, "   + " + Wx(stabiliser1.totalWeight, stabiliser1.gx) + " + " +
                         Wx(fc.stabiliser2.totalWeight, fc.stabiliser2.gx) + others + rhs);
      Field(page, 3, sum);
    } else {
      page.WriteLine("$0  VXM_FU06.PFM");
      Field(page, 1, fills + " + " + Wx(stabiliser1.totalWeight, stabiliser1.gx) + others + rhs);
      Field(page, 2, sum);
    }
  }
  // 8-9. Water plane and the sea-water rooms.
  const bool fs = result.freeSurfaceApplied != 0;
  detail::WriteWaterplaneBlock(m, slot, page, result, fs);
  // Only the value 1 lists the rooms; the water-plane head above takes its free-surface form for
  // every non-zero value.
  if (result.freeSurfaceApplied == 1) {
    // The caisson's longer side picks the size printed first: B = 12 and L = 10 put X first, B =
    // 10 and L = 12 put Y first, and equal sides count as wide. The heads and the rows must use
    // the same flag.
    const bool wide = k.B >= k.L;
    page.WriteLine("$0  2行.PFM");
    page.WriteLine("01       海水注入隔室断面2次モーメント");
    page.WriteLine("$0  VXM_FU21.PFM");
    detail::WriteRoomHeads(page, wide);
    for (std::size_t g = 0; g < static_cast<std::size_t>(result.roomGroupCount); ++g) {
      page.WriteLine("$0  VXM_FU21.PFM");
      Field(page, 1, Num(wide ? result.roomX[g] : result.roomY[g], 6, 3));
      Field(page, 2, Num(wide ? result.roomY[g] : result.roomX[g], 6, 3));
      Field(page, 3, Num(result.roomPieces[g], 3, 0));
      Field(page, 4, Num(result.roomInertia[g], 8, 3));
    }
    page.WriteLine("$0  VXM_FU21.PFM");
    Field(page, 3, "Σi");
    Field(page, 4, Num(result.freeSurfaceSum, 8, 3));
  }
  // 10-11. GM and the drawing.
  detail::WriteStabilityBlock(page, result);
  // Only the drawing can make the result false; the text above is already on the page by then.
  return DrawFloatingCaisson(m, slot, page, totals, buoyancy, fc, result, mat, 1);
}

}  // namespace floating
