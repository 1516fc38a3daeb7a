/*
 * Searches for the ballast and stabiliser 1 thicknesses that bring an eccentric caisson level with
 * enough GM. Body, mat and extra load are built once, and their lean picks the ballast column.
 * Each step then rebuilds fills, totals, draught, buoyancy and GM in that order, because each
 * stage uses earlier ones. Phase 0 thickens the ballast until the centres align; phase 1 adds
 * stabiliser 1. The case object carries the thicknesses between steps, while a snapshot of the
 * last complete evaluation feeds the outputs and the report.
 */
#include "checks_floating/eccentric.h"

#include <cmath>

#include "caisson_fields.h"
#include "checks_floating/body.h"
#include "checks_floating/fills.h"
#include "checks_floating/report.h"
#include "checks_floating/report_eccentric.h"

namespace floating {

namespace {

// One complete evaluation: what the outputs and the page show.
struct Evaluation {
  FloatingPartList ballast, stabiliser1, stabiliser2, buoyancy;
  FloatingTotals totals;
  FloatingResult result;
  double ballastThickness = 0, stabiliser1Thickness = 0;
};

// Free-surface deduction of sea water in the rooms holding it (no e²A term here): the
// ballast column alone while only ballast is in, every room once stabiliser 1 is in.
void FreeSurface(const model::DesignModel& m, const Caisson& k, int16_t fillColumn, double tb,
                 double t1, FloatingResult& r) {
  r.roomGroupCount = 0;
  r.freeSurfaceSum = 0;
  SizeGroups across;
  bool groups = false;
  // Here only the ballast column holds water: one width with piece count 1, so the combined piece
  // counts are the rooms along it.
  if (tb > 0 && t1 == 0 && fillColumn >= 1) {
    across.count = 1;
    across.value[0] = k.w(fillColumn - 1);
    across.pieces[0] = 1;
    groups = true;
  } else if (tb > 0 && t1 > 0) {
    across = GroupRoomSizes(k.c.CellWidths.data(), k.nB);
    groups = true;
  }
  if (groups) {
    const SizeCombinations c = CombineRoomSizes(across, GroupRoomSizes(k.c.CellLengths.data(), k.nL));
    const int n = std::min<int>(c.count, kRoomGroups);  // within 21: checked before the run
    for (std::size_t g = 0; g < static_cast<std::size_t>(n); ++g) {
      r.roomX[g] = c.first[g];
      r.roomY[g] = c.second[g];
      r.roomPieces[g] = c.pieces[g];
      const double x = r.roomX[g], y = r.roomY[g];
      // Cubes the room side that runs along the shorter side of the waterplane. With B >= L, x =
      // 4, y = 5 and 3 rooms, 125 * 4 / 12 * 3 = 125 goes to R3.
      r.roomInertia[g] = k.B >= k.L ? R3(m, y * y * y * x / 12 * r.roomPieces[g])
                                    : R3(m, x * x * x * y / 12 * r.roomPieces[g]);
      r.freeSurfaceSum += r.roomInertia[g];
    }
    r.roomGroupCount = static_cast<int16_t>(n);
  }
  r.freeSurfaceApplied = 1;
  r.inertiaGross = r.inertia;
  r.inertia = r.inertia - r.freeSurfaceSum;
}

}  // namespace

// Returns status -1 with a reason when the caisson fails its check, displaces nothing or does not
// float, and then leaves outputs and page untouched. Otherwise status is 2, even for a failed
// search, and the message tells the cases apart.
FloatingRun CalcFloatingEccentric(const model::DesignModel& m, FloatingCase& fc, int slot,
                                  plat::TextWriter& page, const FloatingInputs& in,
                                  const FloatingInputNames& names, FloatingOutputs& outputs,
                                  int16_t matOption, int16_t seaWater) {
  if (std::string why = CheckFloatingCaisson(m, slot, seaWater, false); !why.empty())
    return {-1, why};
  const Caisson k(m, slot);
  const auto f = static_cast<std::size_t>(FootingEntry(m, slot));

  // Preparation.
  ClearFloatingCase(fc);
  std::array<double, 11> centres{};
  BuildCaissonBodyParts(m, slot, fc.body, fc.meanRoomCentreX, centres);
  fc.roomCentreX = centres;
  SumPartList(m, fc.body);
  BuildMatParts(m, slot, fc.mat, in[6], in[7]);
  SumPartList(m, fc.mat);
  BuildExtraLoadPart(fc.extraLoad, names[3], in[13], in[14], in[15]);
  FloatingTotals totals;
  SumFloatingTotals(m, fc.body, fc.ballast, fc.stabiliser1, totals, fc.mat, fc.stabiliser2,
                    fc.extraLoad);
  const double x0 = fc.body.x[0];
  // No fill is built yet, so gx shows the lean of body, mat and load alone. X grows from the sea
  // side: with x0 = 6.0 and four rooms, gx = 5.8 picks column 4 and gx = 6.2 column 1. A single
  // room is split and the ballast takes one half.
  if (std::fabs(totals.gx - x0) < 0.0001) {
    fc.fillColumn = 0;
    fc.halfRoomSide = 0;
  } else if (totals.gx < x0) {  // leans to the sea side: ballast on the land side
    fc.fillColumn = static_cast<int16_t>(k.nB);
    fc.halfRoomSide = k.nB == 1 ? 2 : 0;
  } else {
    fc.fillColumn = 1;
    fc.halfRoomSide = k.nB == 1 ? 1 : 0;
  }
  SetFillInputs(fc, in);
  SetSearchInputs(fc, in);
  FloatingResult base;
  base.freeboardAllowed = in[10];
  base.installMarginAllowed = in[11];
  base.moundDepth = in[12];
  int phase = 0;
  bool success = false;
  // An entered thickness switches the search off: the loop then ends after one evaluation of the
  // given values.
  const bool fixed = in[0] != 0 || in[2] != 0;
  const double tm = fc.mat.c[0];

  // Search: one evaluation per step at most; last holds the last complete one.
  Evaluation last;
  bool evaluated = false;
  FloatingPartList buoyancy;
  for (int i = 0; i < kEccentricEvaluations; ++i) {
    // Copied before the guard below changes the case, so the step's parts and its snapshot share
    // the same values.
    const double tb = fc.ballastThickness, t1 = fc.stabiliser1Thickness;
    BuildBallastParts(m, slot, fc.ballast, fc.fillColumn - 1, tb, fc.ballastUnitWeight, centres,
                      fc.halfRoomSide);
    SumPartList(m, fc.ballast);
    BuildStabiliserParts(m, slot, fc.stabiliser1, t1, fc.stabiliser1UnitWeight, centres,
                         fc.fillColumn - 1, tb, fc.halfRoomSide, 0.0, 0);
    SumPartList(m, fc.stabiliser1);
    BuildStabiliserParts(m, slot, fc.stabiliser2, fc.stabiliser2Thickness,
                         fc.stabiliser2UnitWeight, centres, fc.fillColumn - 1, tb,
                         fc.halfRoomSide, t1, 1);
    SumPartList(m, fc.stabiliser2);
    SumFloatingTotals(m, fc.body, fc.ballast, fc.stabiliser1, totals, fc.mat, fc.stabiliser2,
                      fc.extraLoad);
    FloatingResult r = base;
    const double footing = (fc.body.volume[f] + fc.body.volume[f + 1]) * k.gammaW;
    const double matUnder = fc.body.a[f] * fc.body.b[f] * fc.body.pieces[f] * tm * k.gammaW;
    r.draft = CalcDraft(totals.totalWeight, footing, matUnder, k.B, k.L, k.gammaW, matOption);
    r.freeboard = k.H + tm - r.draft;
    r.installMargin = r.moundDepth - r.draft;
    // Draught guard: the step is 0.01 m whatever the pitch.
    if (r.draft > k.H - 1.0) {
      // The first breach drops the ballast and starts phase 1. Later ones clear stabiliser 1 and
      // trim the ballast, or thicken it in a half room. The current step still finishes with tb
      // and t1. With H = 12 the guard acts above a draught of 11.
      if (phase == 0) {
        fc.ballastThickness = 0;
        fc.stabiliser1Thickness = 0;
        phase = 1;
      } else if (fc.halfRoomSide == 0) {
        fc.ballastThickness -= 0.01;
        fc.stabiliser1Thickness = 0;
        // Leaving here skips the snapshot, so last stays at the step before. The first step cannot
        // leave this way, as its phase is 0.
        if (fc.ballastThickness <= 0) break;
      } else {
        fc.ballastThickness += 0.01;
        fc.stabiliser1Thickness = 0;
        if (fc.ballastThickness >= k.H) break;
      }
    }
    BuildBuoyancyParts(m, slot, buoyancy, r.draft, fc.mat, matOption);
    SumPartList(m, buoyancy);
    r.displacedVolume = buoyancy.totalVolume;
    r.kb = buoyancy.gy;
    r.kg = totals.gy;
    // Protects the division for GM below; the negated test also stops a NaN volume.
    if (!(r.displacedVolume > 0.0001)) return {-1, kNoDisplacement};
    r.inertia = CalcWaterplaneInertia(m, k.B, k.L);
    // The free surfaces of the evaluation's own fills, not of the guard's reset.
    if (seaWater == 1) FreeSurface(m, k, fc.fillColumn, tb, t1, r);
    // Needs the inertia after the free-surface deduction. Inertia 800 over volume 400 gives 2.0;
    // less KG 5.0 - KB 4.2 = 0.8 leaves GM 1.2, against 0.4 required at draught 8.
    r.gm = r.inertia / r.displacedVolume - (r.kg - r.kb);
    r.gmRequired = 0.05 * r.draft;
    last = Evaluation{fc.ballast, fc.stabiliser1, fc.stabiliser2, buoyancy, totals, r, tb, t1};
    evaluated = true;
    const double offset = std::fabs(totals.gx - buoyancy.gx);
    if (offset <= fc.tolerance && r.gm > r.gmRequired) {
      success = true;
      break;
    }
    if (fixed) break;
    // The centres align but GM is short: from now on the pitch goes to stabiliser 1, and phase
    // never returns to 0.
    if (offset <= fc.tolerance) phase = 1;
    if (phase == 0)
      fc.ballastThickness += fc.pitch;
    else
      fc.stabiliser1Thickness += fc.pitch;
  }

  // Completion: the last complete evaluation goes to the outputs and the page.
  FloatingRun run;
  run.status = 2;
  if (!evaluated) return {-1, kNoDisplacement};  // cannot happen: the first step evaluates
  if (std::string why = NotFloating(last.result, k.H + tm); !why.empty()) return {-1, why};
  if (!success) {
    const std::string unmet = UnmetConditions(last.totals.gx, last.buoyancy.gx, fc.tolerance,
                                              true, last.result);
    run.message = fixed ? std::string(kFixedFailed) + "\r\n" + unmet + "\r\n" + kFixedHint
                        : std::string(kSearchFailed) + "\r\n" + unmet;
  }
  // The case may already hold thicknesses stepped past the last evaluation, so lists and
  // thicknesses are put back as one set before the report reads them.
  fc.ballast = last.ballast;
  fc.stabiliser1 = last.stabiliser1;
  fc.stabiliser2 = last.stabiliser2;
  fc.ballastThickness = last.ballastThickness;
  fc.stabiliser1Thickness = last.stabiliser1Thickness;
  FloatingResult& r = last.result;
  r.heelAngle = HeelAngle(last.totals.gx, last.buoyancy.gx, r.gm);
  outputs = {r.gm,
             r.gmRequired,
             r.draft,
             last.totals.gx,
             r.kg,
             last.buoyancy.gx,
             r.kb,
             fc.ballastThickness,
             fc.stabiliser1Thickness,
             fc.stabiliser2Thickness,
             r.freeboard,
             r.installMargin};
  // The report is written even after a failed search; the drawing message is set only if no search
  // message is there already.
  if (!WriteFloatingReportEccentric(m, slot, page, fc.body, fc.ballast, fc.stabiliser1,
                                    last.totals, last.buoyancy, r, fc, names, fc.mat, matOption) &&
      run.message.empty())
    run.message = "図ファイル " + FloatingDrawingName(slot, 1) + " を作成できません。";
  return run;
}

}  // namespace floating
