/*
 * Writes the floating stability report as form lines with numbered fields, and draws the caisson
 * with its fills and its points G, M and C in a separate drawing file. WriteFloatingReport sets
 * the order: part tables, totals, draught, freeboard, buoyancy, water plane, GM and finally the
 * drawing. The figures arrive already computed and are only formatted here, so the part lists must
 * have been summed beforehand. Fields follow the form line they belong to, which makes the order
 * of the writes part of the output. The drawing maps metres to sheet units through Sheet, and its
 * success is the result of the whole report.
 */
#include "checks_floating/report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "caisson_fields.h"
#include "checks_floating/body.h"
#include "model/fixed_text.h"
#include "model/pzk_writer.h"
#include "platform/vb.h"
#include "report_blocks.h"

namespace floating {

namespace detail {

// The sign has a column of its own: 12 is written as a blank and 12, and -3 as a minus and 3.
void KeepTogether(plat::TextWriter& page, int n) {
  page.WriteLine("$R  " + std::string(n < 0 ? "-" : " ") + std::to_string(std::abs(n)) + " ");
}

void WriteDraftBlock(const model::DesignModel& m, int slot, plat::TextWriter& page,
                     const FloatingPartList& body, const FloatingTotals& totals,
                     const FloatingResult& result, const FloatingPartList& mat, int16_t matOption) {
  const Caisson k(m, slot);
  // The haunch row must directly follow the slab row in the body list, because the footing volume
  // is read as rows f and f + 1.
  const auto f = static_cast<std::size_t>(FootingEntry(m, slot));
  const double footingVolume = body.volume[f] + body.volume[f + 1];
  const bool none = k.c.FootingType == 5;
  const bool withMat = !none && mat.totalWeight > 0 && matOption == 1;
  // The form depends on the same two flags as the optional fields below, so fields 4 and 9 are
  // written only with the forms chosen for them.
  page.WriteLine(none ? "$0  VXM_FU13.PFM" : withMat ? "$0  VXM_FU12.PFM" : "$0  VXM_FU05.PFM");
  Field(page, 1, Num(totals.totalWeight, 10, 3));
  if (!none) Field(page, 4, Num(footingVolume, 8, 3));
  Field(page, 5, Num(k.gammaW, 4, 1));
  Field(page, 6, Num(k.B, 6, 3));
  Field(page, 7, Num(k.L, 6, 3));
  Field(page, 8, Num(result.draft, 6, 3));
  // Volume of the mat below the footings: width 1.5, 2 pieces, length 10 and thickness 0.05 give
  // 1.5.
  if (withMat) Field(page, 9, Num(body.a[f] * body.pieces[f] * body.b[f] * mat.c[0], 8, 3));
}

namespace {

// Lines 04 and 05 of an allowance: "≧ a" and the verdict.
void Allowance(plat::TextWriter& page, double value, double allowed) {
  Field(page, 4, "≧ " + Num(allowed, 6, 3));
  // Compares the unrounded values, and equality passes. A value just under the limit can therefore
  // print the same three decimals and still be OUT.
  if (value >= allowed)
    Field(page, 5, "≧ " + Num(allowed, 6, 3) + " (m) ･････ OK");
  else
    Field(page, 5, "＜ " + Num(allowed, 6, 3) + " (m) ･････ OUT");
}

}  // namespace

void WriteFreeboardBlocks(const model::DesignModel& m, int slot, plat::TextWriter& page,
                          const FloatingResult& result, const FloatingPartList& mat) {
  const Caisson k(m, slot);
  page.WriteLine(mat.totalWeight > 0.0001 ? "$0  VXM_FU19.PFM" : "$0  VXM_FU14.PFM");
  Field(page, 1, Num(k.H, 7, 3));
  Field(page, 2, Num(result.draft, 6, 3));
  Field(page, 3, Num(result.freeboard, 6, 3));
  // An allowance of practically zero means that none is set, so no verdict is written.
  if (result.freeboardAllowed > 0.0001) Allowance(page, result.freeboard, result.freeboardAllowed);
  Field(page, 6, Num(mat.totalWeight > 0 ? mat.c[0] : 0.0, 6, 3));
  // Without a mound depth there is no installation check and its whole block is left out.
  if (result.moundDepth > 0.0001) {
    page.WriteLine("$0  VXM_FU16.PFM");
    Field(page, 1, Num(result.moundDepth, 6, 3));
    Field(page, 2, Num(result.draft, 6, 3));
    Field(page, 3, Num(result.installMargin, 6, 3));
    if (result.installMarginAllowed > 0.0001)
      Allowance(page, result.installMargin, result.installMarginAllowed);
  }
}

void WriteWaterplaneBlock(const model::DesignModel& m, int slot, plat::TextWriter& page,
                          const FloatingResult& result, bool freeSurface) {
  const Caisson k(m, slot);
  page.WriteLine(freeSurface ? "$0  VXM_FU20.PFM" : "$0  VXM_FU07.PFM");
  // Puts the longer side first, by the same B >= L test as CalcWaterplaneInertia, so the side
  // printed second is the one that was cubed.
  if (k.B >= k.L) {
    Field(page, 1, "B・L");
    Field(page, 2, Num(k.B, 6, 3));
    Field(page, 3, Num(k.L, 6, 3));
  } else {
    Field(page, 1, "L・B");
    Field(page, 2, Num(k.L, 6, 3));
    Field(page, 3, Num(k.B, 6, 3));
  }
  Field(page, 4, Num(result.inertia, 10, 3));
  Field(page, 5, Num(result.freeSurfaceSum, 10, 3));
}

// The flag must come from the same B >= L test that orders the room rows, or the headings would
// name the wrong sides.
void WriteRoomHeads(plat::TextWriter& page, bool wide) {
  Field(page, 1, wide ? "  B  " : "  L  ");
  Field(page, 2, wide ? "  L  " : "  B  ");
  Field(page, 3, " 数");
  Field(page, 4, "  i   ");
}

void WriteStabilityBlock(plat::TextWriter& page, const FloatingResult& result) {
  page.WriteLine("$0  VXM_FU08.PFM");
  Field(page, 0, Num(result.inertia, 10, 3));
  Field(page, 1, Num(result.displacedVolume, 10, 3));
  Field(page, 2, Num(result.kg, 6, 3));
  Field(page, 3, Num(result.kb, 6, 3));
  Field(page, 4, Num(result.gm, 6, 3));
  Field(page, 6, Num(result.gmRequired, 6, 3));
  // This sign compares GM with zero only; the verdict in fields 7 and 8 compares it with the
  // required value. GM = 0.30 against 0.31 gives ＞ here but ＜ and OUT there.
  Field(page, 5, result.gm >= 0 ? "＞" : "＜");
  if (result.gm >= result.gmRequired) {
    Field(page, 7, "≧");
    Field(page, 8, "OK");
  } else {
    Field(page, 7, "＜");
    Field(page, 8, "OUT");
  }
}

}  // namespace detail

using detail::Field;
using detail::Num;

namespace {

const char* kUnit = " (kN/m$U3$Z)";

// Lines 03 to 10 of a part row.
void PartRow(plat::TextWriter& page, const FloatingPartList& l, std::size_t i) {
  // A negative divisor makes the volume negative in SumPartList. The size text shows only its
  // magnitude, so a deduction is seen by the sign of its volume and weight.
  const int d = std::abs(static_cast<int>(l.divisor[i]));
  const std::string suffix = d == 1 ? "     " : "×1/" + Num(d, 1, 0);
  Field(page, 3, Num(l.a[i], 6, 3) + "×" + Num(l.b[i], 6, 3) + "×" + Num(l.c[i], 6, 3) + suffix);
  Field(page, 4, Num(l.pieces[i], 4, 0));
  Field(page, 5, Num(l.volume[i], 10, 3));
  Field(page, 6, Num(l.weight[i], 10, 3));
  Field(page, 7, Num(l.x[i], 8, 3));
  Field(page, 8, Num(l.momentX[i], 12, 3));
  Field(page, 9, Num(l.y[i], 8, 3));
  Field(page, 10, Num(l.momentY[i], 12, 3));
}

}  // namespace

void WriteFloatingPartTable(plat::TextWriter& page, const FloatingPartList& list, int16_t kind,
                            const FloatingCase& fc, const FloatingInputNames& names) {
  if (list.count == 0) return;
  // Each row is counted as two lines plus six for title, heading and totals. Up to 21 rows (48
  // lines) are kept together; from 22 rows (50 lines) the table may break.
  if (2 * list.count + 6 < 50) detail::KeepTogether(page, 2 * list.count + 6);
  page.WriteLine("$0  2行.PFM");
  std::string title;
  switch (kind) {
    case kTableBody:
      title = "01   ケーソン 重量・重心   γ=" + vb::Format(list.unitWeight[0], "0.000") + kUnit;
      break;
    case kTableBallast:
      title = "01   バラスト材 重量・重心    ";
      // Room letters start at A for fillColumn 1, as in the drawing, so the column must be set
      // before a ballast table is written.
      title += static_cast<char>(64 + fc.fillColumn);
      title += "室";
      if (fc.halfRoomSide == 1) title += "港外側";
      if (fc.halfRoomSide == 2) title += "港内側";
      title += "に " + names[0] + " を " + vb::Format(fc.ballastThickness, "0.000") +
               "m 投入する  γ=" + vb::Format(fc.ballastUnitWeight, "0.00") + kUnit;
      break;
    case kTableStabiliser1:
      title = "01   安定材 重量・重心    全室に " + names[1] + " を " +
              vb::Format(fc.stabiliser1Thickness, "0.000") + "m 投入する  γ=" +
              vb::Format(fc.stabiliser1UnitWeight, "0.00") + kUnit;
      break;
    case kTableBuoyancy: title = "01   浮力・浮心"; break;
    default:
      title = "01   安定材2 重量・重心    全室に " + names[2] + " を " +
              vb::Format(fc.stabiliser2Thickness, "0.000") + "m 投入する  γ=" +
              vb::Format(fc.stabiliser2UnitWeight, "0.00") + kUnit;
      break;
  }
  page.WriteLine(title);
  page.WriteLine("$0  VXM_FU00.PFM");
  // This heading line is paired with the empty $H after the totals; a way out of the table between
  // the two would leave it unpaired.
  page.WriteLine("$H  VXM_FU00.PFM");
  for (std::size_t i = 0; i < static_cast<std::size_t>(list.count); ++i) {
    // The absolute value keeps deductions with a negative volume in the table while parts without
    // volume are dropped.
    if (!(std::fabs(list.volume[i]) > 0.0001)) continue;
    // A name is printed only where it differs from the row before in the list; further rows of the
    // same part use the form without a name.
    if (i == 0 || list.name1[i] != list.name1[i - 1] || list.name2[i] != list.name2[i - 1]) {
      page.WriteLine("$0  VXM_FU01.PFM");
      Field(page, 1, list.name1[i]);
      Field(page, 2, list.name2[i]);
    } else {
      page.WriteLine("$0  VXM_FU03.PFM");
    }
    PartRow(page, list, i);
  }
  page.WriteLine("$0  VXM_FU02.PFM");
  Field(page, 1, Num(list.totalVolume, 10, 3));
  Field(page, 2, Num(list.totalWeight, 10, 3));
  Field(page, 3, Num(list.gx, 8, 3));
  Field(page, 4, Num(list.totalMomentX, 12, 3));
  Field(page, 5, Num(list.gy, 8, 3));
  Field(page, 6, Num(list.totalMomentY, 12, 3));
  page.WriteLine("$H  ");
  // The caisson box in the buoyancy list is as high as the whole draught and so takes in the mat
  // beneath it, which the note tells the reader.
  if (kind == kTableBuoyancy && fc.mat.totalWeight > 0.00001) {
    page.WriteLine("$0  2行.PFM");
    page.WriteLine("00    ※ケーソンの項目は、ケーソン部の摩擦増大マットを含む");
  }
}

// Prints the rows without a totals line, so the space asked for is two lines less than in the
// other part tables.
void WriteFloatingMatTable(plat::TextWriter& page, const FloatingPartList& mat) {
  if (mat.count == 0) return;
  detail::KeepTogether(page, 2 * mat.count + 4);
  page.WriteLine("$0  2行.PFM");
  page.WriteLine("01   摩擦増大マット 重量・重心  γ=" + vb::Format(mat.unitWeight[0], "0.00") + kUnit);
  page.WriteLine("$0  VXM_FU00.PFM");
  for (std::size_t i = 0; i < static_cast<std::size_t>(mat.count); ++i) {
    page.WriteLine("$0  VXM_FU01.PFM");
    Field(page, 1, mat.name1[i]);
    Field(page, 2, mat.name2[i]);
    PartRow(page, mat, i);
  }
}

void WriteFloatingTotalsTable(plat::TextWriter& page, const FloatingTotals& totals) {
  int n = 5;
  // Row 0 is already within the base of 5, so only the other groups add a line: caisson and
  // ballast alone give 6.
  for (std::size_t r = 1; r < 6; ++r)
    if (totals.weight[r] > 0) ++n;
  detail::KeepTogether(page, n);
  page.WriteLine("$0  2行.PFM");
  // Row 4 is the mat in the order set by SumFloatingTotals; when it has weight, the heights of the
  // other rows already include its thickness.
  page.WriteLine(totals.weight[4] > 0 ? "01   全体の重量・重心(摩擦増大マット厚分補正)"
                                      : "01   全体の重量・重心");
  page.WriteLine("$0  VXM_FU09.PFM");
  for (std::size_t r = 0; r < 6; ++r) {
    if (!(std::fabs(totals.weight[r]) > 0.00001)) continue;
    page.WriteLine("$2  VXM_FU10.PFM");
    Field(page, 1, totals.name[r]);
    Field(page, 2, Num(totals.weight[r], 10, 3));
    Field(page, 3, Num(totals.x[r], 8, 3));
    Field(page, 4, Num(totals.y[r], 8, 3));
    Field(page, 5, Num(totals.momentX[r], 12, 3));
    Field(page, 6, Num(totals.momentY[r], 12, 3));
  }
  page.WriteLine("$2  VXM_FU11.PFM");
  Field(page, 1, Num(totals.totalWeight, 10, 3));
  Field(page, 2, Num(totals.gx, 8, 3));
  Field(page, 3, Num(totals.gy, 8, 3));
  Field(page, 4, Num(totals.totalMomentX, 12, 3));
  Field(page, 5, Num(totals.totalMomentY, 12, 3));
}

// The stage is part of the name, so the drawings of two stages do not overwrite each other: slot 3
// at stage 0 gives M_FU030.PZK.
std::string FloatingDrawingName(int slot, int16_t stage) {
  return "M_FU" + vb::Format(slot, "00") + vb::Format(stage, "0") + ".PZK";
}

namespace {

// The drawing of the floating caisson on its sheet: x = Fix((X - xmin) S) + 500,
// y = Fix((ymax - Y) S) + 200; coordinates computed as reals are rounded half to even.
class Sheet {
 public:
  Sheet(plat::TextWriter& out, double xmin, double ymax, double S)
      : out_(out), xmin_(xmin), ymax_(ymax), S_(S) {}
  int x(double X) const { return static_cast<int>(vb::Fix((X - xmin_) * S_)) + 500; }
  int y(double Y) const { return static_cast<int>(vb::Fix((ymax_ - Y) * S_)) + 200; }
  static int Half(double v) { return vb::CLng(v); }
  void Line(int x1, int y1, int x2, int y2) { model::WritePzkL(out_, I(x1), I(y1), I(x2), I(y2), 0, 2); }
  // As used here, c is 2 for a dimension between its two ends and 1 for a single arrow pointing in
  // from outside.
  void Arrow(int x1, int y1, int x2, int y2, int a, int b, int c) {
    model::WritePzkY(out_, I(x1), I(y1), I(x2), I(y2), I(a), I(b), I(c));
  }
  void Large(int x1, int y1, int x2, int y2) { Arrow(x1, y1, x2, y2, 30, 18, 2); }
  void Circle(int cx, int cy) { model::WritePzkA(out_, I(cx), I(cy), 10, 2); }
  void Text(int tx, int ty, int angle, const std::string& text) {
    model::WritePzkK(out_, I(tx), I(ty), 60, 60, I(angle), 2, text);
  }
  // The baseline of a fill thickness between its level t and the floor b: in the middle
  // of the layer, or just above the level line when the layer is too thin to hold the
  // text between its two lines (stabiliser 2, on top, always stands above its line).
  static int LabelY(int t, int b, bool above) {
    if (above || std::abs(t - b) <= 50) return t - 6;
    // The text is 60 units high, so a baseline 30 below the middle centres it: levels 300 and 400
    // give 350 + 30 = 380.
    return Half((t + b) / 2.0) + 30;
  }
  // An upright text centred on the span y1..y2 at x (its middle by its length).
  void UprightText(int tx, int y1, int y2, const std::string& text) {
    // Half the text length is 15 units a byte. The text runs upwards, so it starts that far below
    // the middle: 8 bytes start 120 units lower.
    Text(tx, Half((y1 + y2) / 2.0) + model::funLenB(text) * 15, 90, text);
  }

 private:
  // The drawing records take 16-bit numbers; clamping holds a far-off point at the edge, where a
  // plain cast would wrap it to the other side.
  static int16_t I(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }
  plat::TextWriter& out_;
  double xmin_, ymax_, S_;
};

// The boxes the marks of G, M and C and their lines take on the sheet (x1, y1, x2, y2,
// y down): a room label that would stand over one of them moves up the room.
struct Box {
  int x1, y1, x2, y2;
};
struct Marks {
  std::vector<Box> boxes;
};

// Repeats the positions used in steps 10 to 13 of DrawFloatingCaisson. xL, the 120 unit steps and
// the text offsets must be changed in both places, or labels will avoid spots where nothing is
// drawn.
Marks MarksOf(const Sheet& s, double Gx, double Gy, double GM, double Cx, double Cy, int xR) {
  constexpr int xL = 440;
  const int xG = s.x(Gx), yG = s.y(Gy), yM = s.y(Gy + GM), xC = s.x(Cx), yC = s.y(Cy);
  Marks k;
  k.boxes = {
      {xG - 10, yG - 30, xG + 50, yG + 30},          // G and its text
      {std::min(xL - 25, xG), yG - 1, xG, yG + 1},   // its height line
      {xG - 10, yM - 66, xG + 50, yM + 10},          // M and its text
      {std::min(xL - 25, xG), yM - 1, xG, yM + 1},   // its line
      {xC - 10, yC - 66, xC + 50, yC + 10},          // C and its text
      {xC, yC - 1, std::max(xC, xR + 25), yC + 1},   // its height line
  };
  // The Gx and Cx dimensions below them: the line down from each point, the arrow and its
  // text over it (step 13).
  const int t1 = s.y(std::min(Gy, Cy)) + 120;
  // Two dimension lines are needed only when Gx and Cx differ. The point nearer the left end takes
  // the upper line: Gx = 6.6 and Cx = 6.5 put C at t1 and G at t1 + 120.
  const bool two = std::fabs(Gx - Cx) > 0.0001;
  const int tG = two && Gx >= Cx ? t1 + 120 : t1, tC = two && Gx < Cx ? t1 + 120 : t1;
  for (const auto& [x, y, t] : {std::array<int, 3>{xG, yG, tG}, std::array<int, 3>{xC, yC, tC}}) {
    k.boxes.push_back({x - 1, std::min(y, t + 30), x + 1, std::max(y, t + 30)});
    k.boxes.push_back({std::min(500, x), t - 66, std::max(500, x), t + 1});
  }
  return k;
}

// The baseline of a room label (three bytes, 90 x 60 units from lx): the middle of the room
// (mid) unless that covers a mark, else the nearest free baseline higher up the room (top:
// its upper end), then lower down (floor: its floor); the middle when none is free.
int RoomLabelY(const Marks& k, int lx, int mid, int top, int floor) {
  constexpr int kMargin = 15, kStep = 30;
  auto free = [&](int yb) {
    // Two boxes overlap when they do so in both directions. The label covers yb - 60 to yb in
    // height, and the margin widens it on each side.
    for (const Box& b : k.boxes)
      if (lx - kMargin < b.x2 && b.x1 < lx + 90 + kMargin && yb - 60 - kMargin < b.y2 &&
          b.y1 < yb + kMargin)
        return false;
    return true;
  };
  // With mid 600, top 300 and floor 900 this tries 600, 570 and so on up to 390, and then 630 down
  // to 870.
  for (int yb = mid; yb - 60 >= top + kMargin; yb -= kStep)
    if (free(yb)) return yb;
  for (int yb = mid + kStep; yb <= floor - kMargin; yb += kStep)
    if (free(yb)) return yb;
  return mid;
}

}  // namespace

// Returns false when the drawing cannot be opened or committed. The page line naming it is written
// before the file is opened, so it stands in the report even then.
bool DrawFloatingCaisson(const model::DesignModel& m, int slot, plat::TextWriter& page,
                         const FloatingTotals& totals, const FloatingPartList& buoyancy,
                         const FloatingCase& fc, const FloatingResult& result,
                         const FloatingPartList& mat, int16_t stage) {
  const Caisson k(m, slot);
  const auto& c = k.c;
  // 1-2. Mat thickness and the points relative to the placement point (Y from the mat's
  // underside).
  const bool withMat = mat.totalWeight > 0;
  const double tm = withMat ? mat.c[0] : 0.0;
  // The first n points are the outline, followed by 14 points for each room, all in the same
  // coordinates.
  std::array<double, 201> X{}, Y{};
  for (std::size_t i = 0; i < 201; ++i) {
    X[i] = c.OutlineXs[i] - c.ReferenceX;
    Y[i] = c.OutlineYs[i] - c.ReferenceY + tm;
  }
  const int n = std::clamp(static_cast<int>(c.OutlineCount), 0, 201);
  // Starting from 0 keeps the placement point inside the extents even if the outline lies to one
  // side of it.
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    xmin = std::min(xmin, X[u]);
    xmax = std::max(xmax, X[u]);
    ymin = std::min(ymin, Y[u]);
    ymax = std::max(ymax, Y[u]);
  }
  const double Gx = totals.gx, Gy = totals.gy, Cx = buoyancy.gx, Cy = buoyancy.gy;
  const double GM = result.gm, d = result.draft;
  // M can lie above the caisson, so the height must include it before the scale is taken.
  if (Gy + GM > ymax) ymax = Gy + GM;
  // 3. Scale.
  const double S = std::min(3000 / (xmax - xmin), 2000 / (ymax - ymin));
  // 4-5. Name, page line, head.
  const std::string name = FloatingDrawingName(slot, stage);
  page.WriteLine("$0                  " + name);
  plat::TextWriter out;
  if (!out.Open(std::filesystem::path(m.ProgramFolder) / name,
                plat::TextWriter::Mode::AtomicNoSync))
    return false;
  out.WriteLine(name);
  out.WriteLine("46  26");
  Sheet s(out, xmin, ymax, S);
  auto px = [&](int i) { return s.x(X[static_cast<std::size_t>(i)]); };
  auto py = [&](int i) { return s.y(Y[static_cast<std::size_t>(i)]); };
  // 6. Outline.
  for (int i = 1; i < n; ++i) s.Line(px(i - 1), py(i - 1), px(i), py(i));
  // Joins the last point to the first, as the outline is stored without repeating its start.
  if (n > 0) s.Line(px(n - 1), py(n - 1), px(0), py(0));
  // 7. Mat.
  if (withMat) {
    const int F = c.FootingType;
    // The mat is as wide as the base: footings on both sides, none, or one. It is drawn from
    // outline point 0, which has to be the left end of the underside; its upper edge is the
    // outline itself.
    const double w = F == 1 || F == 2 ? k.B + 2 * k.bf : F == 5 ? k.B : k.B + k.bf;
    s.Line(s.x(X[0]), s.y(Y[0]), s.x(X[0]), s.y(Y[0] - tm));
    s.Line(s.x(X[0]), s.y(Y[0] - tm), s.x(X[0] + w), s.y(Y[0] - tm));
    s.Line(s.x(X[0] + w), s.y(Y[0] - tm), s.x(X[0] + w), s.y(Y[0]));
  }
  // Where G, M and C go (steps 10-13), so that no room label is written over them.
  const Marks marks = MarksOf(s, Gx, Gy, GM, Cx, Cy, s.x(xmax) + 108);
  // 8-9. Rooms with their fill levels.
  const bool joined = c.HasHeadBand == 1 && c.PartitionsLowered == 1;
  const int rooms = k.nB;
  // Stops before a room whose 14 points would pass the end of the arrays. With n = 20, room index
  // 11 ends at point 187 and is drawn; index 12 would need point 201.
  for (int r = 0; r < rooms && n + 14 * r + 13 < 201; ++r) {
    const int p0 = n + 14 * r;
    auto P = [&](int j) { return p0 + j; };
    for (int j = 1; j <= 13; ++j) {
      // With joined rooms, the end segments facing a neighbour are left out, and the loop after
      // the rooms links point 12 of each room to point 1 of the next.
      if (joined && j == 13 && r < rooms - 1) continue;
      if (joined && j == 1 && r > 0) continue;
      s.Line(px(P(j - 1)), py(P(j - 1)), px(P(j)), py(P(j)));
    }
    // Points 5 and 8 give the two walls, point 6 the floor and point 0 the top of the room.
    const auto X5 = X[static_cast<std::size_t>(P(5))], X8 = X[static_cast<std::size_t>(P(8))];
    const auto X6 = X[static_cast<std::size_t>(P(6))], Y6 = Y[static_cast<std::size_t>(P(6))];
    const auto Y0 = Y[static_cast<std::size_t>(P(0))];
    std::string label(1, static_cast<char>('A' + r));
    label += "室";
    // 45 is half the 90 unit width of the three-byte label.
    const int lx = s.x((X5 + X8) / 2) - 45;
    s.Text(lx, RoomLabelY(marks, lx, s.y((Y0 + Y6) / 2) + 30, s.y(Y0), s.y(Y6)), 0, label);
    const bool ballastRoom = r + 1 == fc.fillColumn;
    if (fc.halfRoomSide == 0) {
      const int xD = s.x(X6) + 25;
      double level = 0;
      // Draws one layer on top of those before it through the shared level, so the calls must go
      // from the floor upwards.
      auto layer = [&](double th, bool second) {
        const int b = s.y(Y6 + level);
        level += th;
        const int t = s.y(Y6 + level);
        s.Line(s.x(X5), t, s.x(X8), t);
        // A thin layer has no space for arrows between its lines, so they point in from outside.
        // The limit is higher for the second kind because its arrowheads are larger. At 160 units
        // per metre, 0.3 m is 48 units and gets outside arrows.
        if (std::abs(t - b) <= (second ? 80 : 50)) {
          s.Line(xD, t, xD, b);
          s.Arrow(xD, t - 50, xD, t, 20, 15, 1);
          s.Arrow(xD, b + 50, xD, b, 20, 15, 1);
        } else if (second) {
          s.Arrow(xD, t, xD, b, 30, 18, 2);
        } else {
          s.Arrow(xD, t, xD, b, 20, 15, 2);
        }
        s.Text(xD + 30, s.LabelY(t, b, second), 0, vb::Format(th, "0.000") + "m");
      };
      if (ballastRoom && fc.ballastThickness > 0.0001) layer(fc.ballastThickness, false);
      if (fc.stabiliser1Thickness > 0.0001) layer(fc.stabiliser1Thickness, false);
      if (fc.stabiliser2Thickness > 0.0001) layer(fc.stabiliser2Thickness, true);
    } else {
      // The two halves are filled side by side, so both heights start at the floor. The ballast
      // room has ballast in one half; the other half holds both stabilisers, for example 0.4 + 0.3
      // = 0.7.
      const double G = ballastRoom ? fc.ballastThickness : fc.stabiliser1Thickness;
      const double Hh = fc.stabiliser1Thickness + fc.stabiliser2Thickness;
      const int xc = s.x((X5 + X8) / 2);
      const int b = s.y(Y6), t = s.y(Y6 + G), u = s.y(Y6 + Hh);
      const int gWall = fc.halfRoomSide == 1 ? s.x(X5) : s.x(X8);
      const int oWall = fc.halfRoomSide == 1 ? s.x(X8) : s.x(X5);
      s.Line(xc, t, gWall, t);
      // The upright line at mid-room is the face of the fill in the chosen half.
      s.Line(xc, t, xc, b);
      if (Hh > 0.001) s.Line(xc, u, oWall, u);
      auto dim = [&](int ax, int level, double value) {
        s.Large(ax, level, ax, b);
        s.Text(ax + 30, s.LabelY(level, b, false), 0, vb::Format(value, "0.000") + "m");
      };
      // Each dimension stands 60 units inside its own half, so the two change places with the
      // side.
      const int gx = fc.halfRoomSide == 1 ? s.x(X6) + 60 : xc + 60;
      const int hx = fc.halfRoomSide == 1 ? xc + 60 : s.x(X6) + 60;
      dim(gx, t, G);
      if (Hh > 0.001) dim(hx, u, Hh);
    }
  }
  if (joined)
    for (int r = 0; r + 1 < rooms && n + 14 * (r + 1) + 1 < 201; ++r)
      s.Line(px(n + 14 * r + 12), py(n + 14 * r + 12), px(n + 14 * (r + 1) + 1),
             py(n + 14 * (r + 1) + 1));
  // 10. G and its height.
  const int xL = 440, y0 = s.y(0);
  const int xG = s.x(Gx), yG = s.y(Gy);
  s.Circle(xG, yG);
  s.Text(xG + 20, yG + 30, 0, "G");
  s.Large(xL, yG, xL, y0);
  s.Line(xG, yG, xL - 25, yG);
  s.Line(xL - 25, y0, xL + 25, y0);
  s.UprightText(xL - 12, yG, y0, "Gy=" + Num(Gy, 5, 3));
  // 11. M and GM.
  const int yM = s.y(Gy + GM);
  s.Circle(xG, yM);
  s.Text(xG + 20, yM - 6, 0, "M");
  // A GM of 80 units or less leaves no room for arrows between the lines. Sorting the two levels
  // lets the outside arrows point the right way also when GM is negative and M lies below G.
  if (std::abs(yM - yG) <= 80) {
    const int upper = std::min(yM, yG), lower = std::max(yM, yG);
    s.Line(xL, yM, xL, yG);
    s.Arrow(xL, upper - 60, xL, upper, 30, 18, 1);
    s.Arrow(xL, lower + 60, xL, lower, 30, 18, 1);
  } else {
    s.Large(xL, yM, xL, yG);
  }
  s.Line(xG, yM, xL - 25, yM);
  s.Line(xL - 25, yG, xL + 25, yG);
  s.UprightText(xL - 12, yM, yG, Num(GM, 5, 3));
  // 12. C and its height.
  const int xC = s.x(Cx), yC = s.y(Cy);
  const int xR = s.x(xmax) + 108;
  s.Circle(xC, yC);
  s.Text(xC + 20, yC - 6, 0, "C");
  s.Large(xR, yC, xR, y0);
  s.Line(xC, yC, xR + 25, yC);
  s.Line(xR - 25, y0, xR + 25, y0);
  s.UprightText(xR - 12, yC, y0, "Cy=" + Num(Cy, 5, 3));
  // 13. Gx and Cx from the sea-side end.
  struct Pos {
    double v, h;
    const char* name;
  };
  // The smaller distance comes first and gets the upper line, so the extension line of the farther
  // point does not cross that dimension.
  const Pos first = Gx >= Cx ? Pos{Cx, Cy, "Cx"} : Pos{Gx, Gy, "Gx"};
  const Pos second = Gx >= Cx ? Pos{Gx, Gy, "Gx"} : Pos{Cx, Cy, "Cx"};
  const double Ylow = std::min(Gy, Cy);
  const bool same = std::fabs(first.v - second.v) < 0.0001;
  auto across = [&](const Pos& p, int t, bool both) {
    // Sheet x 500 is where xmin falls, so the distances are drawn from the left end of the
    // extents.
    s.Large(s.x(p.v), t, 500, t);
    s.Line(500, t - 30, 500, t + 30);
    s.Line(s.x(p.v), s.y(p.h), s.x(p.v), t + 30);
    const std::string text =
        (both ? std::string("Gx=Cx=") : std::string(p.name) + "=") + Num(p.v, 5, 3);
    s.Text(Sheet::Half((500 + s.x(p.v)) / 2.0) - 15 * model::funLenB(text), t - 6, 0, text);
  };
  // When both distances agree within 0.0001, one dimension marked Gx=Cx= serves for both and the
  // second is not drawn.
  across(first, s.y(Ylow) + 120, same);
  if (std::fabs(first.v - second.v) > 0.0001) across(second, s.y(Ylow) + 240, false);
  // 14. Draught.
  const int xd = s.x(xmax) + 240, yd = s.y(d);
  s.Large(xd, y0, xd, yd);
  s.Line(xd - 25, y0, xd + 25, y0);
  s.Line(xd - 25, yd, xd + 25, yd);
  s.UprightText(xd - 12, y0, yd, "d = " + Num(d, 5, 3));
  // 15. Mat thickness.
  if (withMat) {
    const int xm = s.x(xmax) + 360, ym = s.y(tm);
    // A mat is only a few units thick on the sheet, 0.05 m at 160 units per metre being 8, so its
    // arrows point in from outside.
    s.Arrow(xm, y0 + 60, xm, y0, 30, 18, 1);
    s.Arrow(xm, ym - 60, xm, ym, 30, 18, 1);
    s.Line(xm, y0, xm, ym);
    s.Line(xm - 25, y0, xm + 25, y0);
    s.Line(xm - 25, ym, xm + 25, ym);
    s.Text(xm + 90, y0, 90, "マット厚 = " + Num(tm, 1, 3));
  }
  // 16. Base widths.
  std::vector<double> at;
  // F is the footing width here, unlike in step 7 where it is the footing type.
  const double F = k.bf, B = k.B;
  switch (c.FootingType) {
    case 1:
    case 2: at = {0, F, F + B, F + B + F}; break;
    case 3:
    case 4: at = {0, F, F + B}; break;
    case 6:
    case 7: at = {0, B, B + F}; break;
    default: at = {0, B}; break;
  }
  const int yb = y0 + 180;
  s.Line(s.x(at[0]), y0 + 30, s.x(at[0]), y0 + 210);
  // Each width is the difference of neighbouring positions: type 1 with F = 1.5 and B = 10 gives
  // 0, 1.5, 11.5, 13 and the texts 1.500, 10.000 and 1.500.
  for (std::size_t i = 1; i < at.size(); ++i) {
    const int x1 = s.x(at[i - 1]), x2 = s.x(at[i]);
    s.Large(x1, yb, x2, yb);
    s.Line(x2, y0 + 30, x2, y0 + 210);
    const std::string text = Num(at[i] - at[i - 1], 1, 3);
    s.Text(Sheet::Half((x1 + x2) / 2.0) - 15 * model::funLenB(text), yb - 6, 0, text);
  }
  if (at.size() > 2) {
    const int yo = yb + 90, x1 = s.x(at.front()), x2 = s.x(at.back());
    s.Line(x1, y0 + 30, x1, y0 + 300);
    s.Line(x2, y0 + 30, x2, y0 + 300);
    s.Large(x1, yo, x2, yo);
    const std::string text = Num(at.back() - at.front(), 1, 3);
    s.Text(Sheet::Half((x1 + x2) / 2.0) - 15 * model::funLenB(text), yo - 6, 0, text);
  }
  return out.Commit();
}

// Stage 0 writes the full report. Any other stage opens with the remark that stabiliser is added,
// leaves out the caisson and mat tables, and repeats the rest with the new figures. The second
// stabiliser list is taken from fc, not from an argument.
bool WriteFloatingReport(const model::DesignModel& m, int slot, plat::TextWriter& page,
                         const FloatingPartList& body, const FloatingPartList& ballast,
                         const FloatingPartList& stabiliser1, const FloatingTotals& totals,
                         const FloatingPartList& buoyancy, const FloatingResult& result,
                         const FloatingCase& fc, const FloatingInputNames& names,
                         const FloatingPartList& mat, int16_t matOption, int16_t stage) {
  // 1. Heading.
  if (stage == 0) {
    page.WriteLine("$M0 ケーソン浮遊時の安定計算");
    page.WriteLine("$0  1行.PFM");
  } else {
    page.WriteLine("$1  2行.PFM");
    page.WriteLine("00  不安定であるため、安定材を投入する。");
  }
  // 2-3. Part tables and totals.
  if (stage == 0) {
    WriteFloatingPartTable(page, body, kTableBody, fc, names);
    WriteFloatingMatTable(page, mat);
  }
  WriteFloatingPartTable(page, ballast, kTableBallast, fc, names);
  WriteFloatingPartTable(page, stabiliser1, kTableStabiliser1, fc, names);
  WriteFloatingPartTable(page, fc.stabiliser2, kTableStabiliser2, fc, names);
  WriteFloatingTotalsTable(page, totals);
  // 4-6. Draught, freeboard, installation.
  detail::WriteDraftBlock(m, slot, page, body, totals, result, mat, matOption);
  detail::WriteFreeboardBlocks(m, slot, page, result, mat);
  // 7. Displaced volume.
  WriteFloatingPartTable(page, buoyancy, kTableBuoyancy, fc, names);
  // 8-9. Water plane and the rooms' free surfaces.
  const bool fs = result.freeSurfaceApplied != 0;
  // Asks for space for the water plane and room tables in one piece: one line for each room group
  // and ten for headings, sum and note.
  if (fs) page.WriteLine("$R  " + std::to_string(result.roomGroupCount + 10));
  detail::WriteWaterplaneBlock(m, slot, page, result, fs);
  if (fs) {
    const Caisson k(m, slot);
    const bool wide = k.B >= k.L;
    page.WriteLine("$0  2行.PFM");
    page.WriteLine("01       海水注入隔室断面2次モーメント");
    page.WriteLine("$0  VXM_FU21.PFM");
    detail::WriteRoomHeads(page, wide);
    Field(page, 5, "  io  ");
    Field(page, 6, "  e  ");
    Field(page, 7, "  e$U2$ZA  ");
    for (std::size_t g = 0; g < static_cast<std::size_t>(result.roomGroupCount); ++g) {
      page.WriteLine("$0  VXM_FU21.PFM");
      // Sides are swapped by the same flag as the headings, so the first column always holds the
      // side along the caisson's longer one.
      Field(page, 1, Num(wide ? result.roomX[g] : result.roomY[g], 6, 3));
      Field(page, 2, Num(wide ? result.roomY[g] : result.roomX[g], 6, 3));
      Field(page, 3, Num(result.roomPieces[g], 3, 0));
      Field(page, 4, Num(result.roomInertia[g], 8, 3));
      Field(page, 5, Num(result.roomOwnInertia[g], 8, 3));
      Field(page, 6, Num(result.roomOffset[g], 8, 3));
      Field(page, 7, Num(result.roomTransfer[g], 8, 3));
    }
    // The sum row reuses the room form and fills only the label and the inertia column.
    page.WriteLine("$0  VXM_FU21.PFM");
    Field(page, 3, "Σi");
    Field(page, 4, Num(result.freeSurfaceSum, 8, 3));
    page.WriteLine("$0  1行.PFM");
    page.WriteLine("00         ※ i = io + e$U2$ZA");
  }
  // 10-11. GM and the drawing.
  detail::WriteStabilityBlock(page, result);
  return DrawFloatingCaisson(m, slot, page, totals, buoyancy, fc, result, mat, stage);
}

}  // namespace floating
