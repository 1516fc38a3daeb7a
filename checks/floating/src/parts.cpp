/*
 * Builds and sums the tables of rectangular and triangular parts that give the weight, buoyancy
 * and centres of a floating caisson. Rows are filled first; SumPartList then turns them into
 * volumes, weights, moments and a centre, and SumFloatingTotals joins six summed lists into one.
 * Products are rounded before they are added, so a total is the sum of its stored rows. A
 * FloatingCase keeps its lists beside the fill settings, which are reset here and then overwritten
 * from the inputs.
 */
#include "checks_floating/parts.h"

#include <cmath>

#include "caisson_fields.h"
#include "model/design_model.h"
#include "model/rounding.h"

namespace floating {

double R3(const model::DesignModel& m, double v) { return model::funRound(m, v, 0.001, 0); }

// A divisor of 1 leaves a plain block unchanged and keeps SumPartList from dividing by zero on a
// row where nobody sets it.
FloatingPartList::FloatingPartList() { divisor.fill(1); }

void ClearPartList(FloatingPartList& list) {
  // Assigning a new list runs the constructor, so the divisors return to 1, not 0.
  list = FloatingPartList{};
}

// Returns false only when a new row is needed and the buffer is full; a matching entry still
// merges then. x is not part of the match but is gathered in sumX: entries at x = 2 and x = 6
// leave sumX = 8 and merged = 2, a mean of 4.
bool AddOrMergePart(FloatingPartBuffer& buffer, const FloatingPartEntry& entry) {
  // A part without height has no volume, so leaving it out counts as success.
  if (entry.c < 0.0001) return true;
  for (int i = 0; i < buffer.count; ++i) {
    FloatingPartEntry& e = buffer.entry[static_cast<std::size_t>(i)];
    if (e.kind == entry.kind && std::fabs(e.a - entry.a) < 0.0001 &&
        std::fabs(e.b - entry.b) < 0.0001 && std::fabs(e.c - entry.c) < 0.0001 &&
        std::fabs(e.y - entry.y) < 0.0001) {
      e.pieces = static_cast<int16_t>(e.pieces + entry.pieces);
      e.sumX += entry.x;
      e.merged = static_cast<int16_t>(e.merged + 1);
      return true;
    }
  }
  if (buffer.count >= kBufferEntries) return false;
  FloatingPartEntry& e = buffer.entry[static_cast<std::size_t>(buffer.count)];
  e = entry;
  e.sumX = entry.x;
  e.merged = 1;
  buffer.count = static_cast<int16_t>(buffer.count + 1);
  return true;
}

void SumPartList(const model::DesignModel& m, FloatingPartList& list) {
  list.totalVolume = list.totalWeight = list.totalMomentY = list.totalMomentX = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(list.count); ++i) {
    // The weight uses the rounded volume, and the moments use the rounded weight and arm, so each
    // row can be recomputed by hand from its stored figures.
    list.volume[i] = R3(m, list.a[i] * list.b[i] * list.c[i] / list.divisor[i] * list.pieces[i]);
    list.totalVolume += list.volume[i];
    list.weight[i] = R3(m, list.volume[i] * list.unitWeight[i]);
    list.totalWeight += list.weight[i];
    list.y[i] = R3(m, list.y[i]);
    list.momentY[i] = R3(m, list.weight[i] * list.y[i]);
    list.totalMomentY += list.momentY[i];
    list.x[i] = R3(m, list.x[i]);
    list.momentX[i] = R3(m, list.weight[i] * list.x[i]);
    list.totalMomentX += list.momentX[i];
  }
  // An empty or weightless list gets its centre at 0 instead of a division by zero.
  if (list.totalWeight != 0) {
    list.gx = R3(m, list.totalMomentX / list.totalWeight);
    list.gy = R3(m, list.totalMomentY / list.totalWeight);
  } else {
    list.gx = list.gy = 0;
  }
}

// All six lists have the same type and mat stands between totals and stabiliser2, so swapped
// arguments would still compile.
void SumFloatingTotals(const model::DesignModel& m, const FloatingPartList& body,
                       const FloatingPartList& ballast, const FloatingPartList& stabiliser1,
                       FloatingTotals& totals, const FloatingPartList& mat,
                       const FloatingPartList& stabiliser2, const FloatingPartList& extraLoad) {
  totals.name = {"ケーソン      ", "バラスト材    ", "安定材        ", "安定材２      ",
                 "摩擦増大マット", extraLoad.name1[0]};
  // The order must match totals.name, and index 4 must stay the mat because the loop below and the
  // report pick it by that number.
  const std::array<const FloatingPartList*, 6> lists = {&body,         &ballast, &stabiliser1,
                                                        &stabiliser2, &mat,     &extraLoad};
  const bool raised = mat.totalWeight != 0;
  totals.totalWeight = totals.totalMomentX = totals.totalMomentY = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    const FloatingPartList& l = *lists[k];
    totals.weight[k] = l.totalWeight;
    totals.x[k] = l.gx;
    totals.momentX[k] = l.totalMomentX;
    // The other lists measure y from the caisson's underside, so a mat lifts them by its
    // thickness. With weight 1000, gy 4.5 and a 0.05 mat, y becomes 4.55 and the moment 4550.
    if (raised && k != 4) {
      totals.y[k] = l.gy + mat.c[0];
      totals.momentY[k] = R3(m, totals.weight[k] * totals.y[k]);
    } else {
      totals.y[k] = l.gy;
      totals.momentY[k] = l.totalMomentY;
    }
    totals.totalWeight += totals.weight[k];
    totals.totalMomentX += totals.momentX[k];
    totals.totalMomentY += totals.momentY[k];
  }
  if (totals.totalWeight != 0) {
    totals.gx = R3(m, totals.totalMomentX / totals.totalWeight);
    totals.gy = R3(m, totals.totalMomentY / totals.totalWeight);
  } else {
    totals.gx = totals.gy = 0;
  }
}

double CalcDraft(double W, double deduction, double matDeduction, double B, double L,
                 double gammaW, int16_t matOption) {
  const double A = B * L * gammaW;
  if (A == 0) return 0;
  return matOption != 0 ? (W - deduction - matDeduction) / A : (W - deduction) / A;
}

// Cubes the shorter side, which gives the smaller of the two moments: B = 10 and L = 8 give 10 *
// 512 / 12 = 426.667.
double CalcWaterplaneInertia(const model::DesignModel& m, double B, double L) {
  const double I = B >= L ? B * L * L * L / 12 : L * B * B * B / 12;
  return R3(m, I);
}

// Fills rows only; SumPartList must run afterwards to give volumes and the centre. Row 0 is the
// box up to the draught, row 1 the footing slab, row 2 its haunch.
void BuildBuoyancyParts(const model::DesignModel& m, int slot, FloatingPartList& list, double d,
                        const FloatingPartList& mat, int16_t matOption) {
  const Caisson k(m, slot);
  const int F = k.c.FootingType;
  // Types 1 to 4 have a footing on the left, which moves the box centre by bf: B = 10 and bf = 1.5
  // give 6.5.
  const double x0 = F >= 1 && F <= 4 ? k.B / 2 + k.bf : k.B / 2;
  list.name1[0] = "ケーソン    ";
  list.name2[0] = "            ";
  list.a[0] = k.B;
  list.b[0] = k.L;
  list.c[0] = d;
  list.x[0] = x0;
  list.y[0] = d / 2;
  list.pieces[0] = 1;
  list.divisor[0] = 1;
  list.name1[1] = "フーチング  ";
  list.name2[1] = "            ";
  list.name1[2] = "フーチング  ";
  list.name2[2] = "     ハンチ ";
  list.a[1] = k.bf;
  list.b[1] = list.b[2] = k.L;
  list.c[1] = k.tf;
  list.c[2] = k.hc;
  list.y[1] = k.tf / 2;
  list.y[2] = k.tf + k.hc / 3;
  list.divisor[1] = 1;
  // The haunch is a triangle, half of its enclosing block, with its centroid a third of its height
  // above the slab.
  list.divisor[2] = 2;
  if (F >= 1 && F <= 7) {
    const bool flat = F == 1 || F == 3 || F == 6;
    list.a[2] = flat ? k.hc : k.bf;
    const int16_t n = F <= 2 ? 2 : F == 5 ? 0 : 1;
    list.pieces[1] = list.pieces[2] = n;
    switch (F) {
      case 1:
      // Two equal footings balance about the box centre, so one x serves both pieces.
      case 2: list.x[1] = list.x[2] = x0; break;
      case 3: list.x[1] = k.bf / 2; list.x[2] = k.bf - k.hc / 3; break;
      case 4: list.x[1] = k.bf / 2; list.x[2] = 2 * k.bf / 3; break;
      case 6: list.x[1] = k.B + k.bf / 2; list.x[2] = k.B + k.hc / 3; break;
      case 7: list.x[1] = k.B + k.bf / 2; list.x[2] = k.B + k.bf / 3; break;
      default: break;
    }
  }
  for (int i = 0; i < 3; ++i) list.unitWeight[static_cast<std::size_t>(i)] = k.gammaW;
  list.count = F == 5 ? 1 : 3;
  // The box already reaches down to the mat's underside, so only the mat below the footings needs
  // a row. It takes its plan size from the slab, and slab and haunch then move up by its
  // thickness.
  if (mat.totalWeight > 0 && matOption == 1 && F != 5) {
    const auto n = static_cast<std::size_t>(list.count);
    list.name1[n] = "摩擦増大    ";
    list.name2[n] = "     マット ";
    list.a[n] = list.a[1];
    list.b[n] = list.b[1];
    list.x[n] = list.x[1];
    list.pieces[n] = list.pieces[1];
    list.divisor[n] = list.divisor[1];
    list.unitWeight[n] = list.unitWeight[1];
    list.c[n] = mat.c[0];
    list.y[n] = mat.y[0];
    list.y[1] += mat.c[0];
    list.y[2] += mat.c[0];
    list.count = static_cast<int16_t>(list.count + 1);
  }
}

void ResetFillSettings(FloatingCase& fc) {
  fc.fillColumn = 0;
  fc.ballastThickness = fc.ballastUnitWeight = 0;
  fc.halfRoomSide = 0;
  fc.stabiliser1Thickness = fc.stabiliser1UnitWeight = 0;
  fc.stabiliser2Thickness = fc.stabiliser2UnitWeight = 0;
  fc.tolerance = 0;
  fc.pitch = 0.01;
}

void ClearFloatingCase(FloatingCase& fc) {
  ClearPartList(fc.body);
  ClearPartList(fc.stabiliser1);
  ClearPartList(fc.stabiliser2);
  ClearPartList(fc.ballast);
  ClearPartList(fc.mat);
  ResetFillSettings(fc);
}

namespace {
// A value near zero counts as not entered, so a true zero cannot be passed this way.
double OrDefault(double v, double d) { return std::fabs(v) < 0.0001 ? d : v; }
}  // namespace

void SetFillInputs(FloatingCase& fc, const FloatingInputs& in) {
  // Thicknesses take no default: zero means that the layer is absent.
  fc.ballastThickness = in[0];
  fc.ballastUnitWeight = OrDefault(in[1], 22.6);
  fc.stabiliser1Thickness = in[2];
  fc.stabiliser1UnitWeight = OrDefault(in[3], 18.0);
  fc.stabiliser2Thickness = in[8];
  fc.stabiliser2UnitWeight = OrDefault(in[9], 22.6);
}

void SetSearchInputs(FloatingCase& fc, const FloatingInputs& in) {
  fc.tolerance = OrDefault(in[4], 0.005);
  fc.pitch = OrDefault(in[5], 0.01);
}

}  // namespace floating
