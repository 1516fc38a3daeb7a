/*
 * Checks a caisson's afloat stability when its weights lie symmetrically, and searches for the
 * stabiliser thickness that makes it stable. CheckFloatingCaisson refuses unusable dimensions
 * first, since the later steps index and divide without asking again. Stage 0 then evaluates the
 * caisson before the fill inputs are set; if its GM exceeds the required value the run ends there.
 * Otherwise stage 1 sets the fills, deducts the free surface of sea water in the rooms if asked,
 * and thickens stabiliser 1 step by step until GM suffices or the rooms are full. Both stages
 * share the case fc, so stage 0 is kept as a copy for its report.
 */
#include "checks_floating/symmetric.h"

#include <algorithm>
#include <cmath>

#include "caisson_fields.h"
#include "checks_floating/body.h"
#include "checks_floating/fills.h"
#include "checks_floating/report.h"
#include "platform/vb.h"

namespace floating {

namespace {

// Slot 0 gives "A", slot 2 gives "C"; a negative slot has to be raised to 0 by the caller.
std::string Letter(int slot) { return std::string(1, static_cast<char>('A' + slot)); }

// Groups the rooms by size and by distance of their centre from the caisson's centre line. The
// distance is absolute, so mirrored rooms match: with B = 10, tB = 0.4, pB = 0.2 and two rooms of
// 4.5 the centres lie at 2.65 and 7.35, both 2.35 from the middle. False means that the groups do
// not fit into r.
bool SymmetricRoomGroups(const model::DesignModel& m, int slot, FloatingResult& r) {
  const Caisson k(m, slot);
  std::array<double, 11> offX{}, offY{};
  double x = k.tB;
  for (int i = 0; i < k.nB; ++i) {
    offX[static_cast<std::size_t>(i)] = std::fabs(k.B / 2 - (x + k.w(i) / 2));
    x += k.w(i) + k.pB;
  }
  double y = k.tL;
  for (int j = 0; j < k.nL; ++j) {
    offY[static_cast<std::size_t>(j)] = std::fabs(k.L / 2 - (y + k.l(j) / 2));
    y += k.l(j) + k.pL;
  }
  // Only offsets across the longer side enter the inertia. The others are set to zero so that
  // rooms differing in nothing else fall into one group.
  const bool wide = k.B >= k.L;
  if (wide)
    offX.fill(0);
  else
    offY.fill(0);
  const PairGroups across = GroupRoomSizePairs(k.c.CellWidths.data(), offX.data(), k.nB);
  const PairGroups along = GroupRoomSizePairs(k.c.CellLengths.data(), offY.data(), k.nL);
  return CombineRoomSizePairs(across, along, wide, r);
}

// Sums own inertia plus area times offset squared over the room groups and takes the sum off the
// water plane's inertia. For a wide caisson with rooms X = 4, Y = 3, offset 2 and 2 pieces: own
// 27×4/12 = 9, transfer 4×12 = 48, group (9 + 48)×2 = 114. r.inertia must hold the gross value on
// entry; a second call on the same r would deduct twice.
void SymmetricFreeSurface(const model::DesignModel& m, int slot, FloatingResult& r) {
  const Caisson k(m, slot);
  const bool wide = k.B >= k.L;
  // The answer may be dropped because CheckFloatingCaisson has already made this same grouping and
  // refused the caisson if it did not fit.
  SymmetricRoomGroups(m, slot, r);
  r.freeSurfaceSum = 0;
  for (std::size_t g = 0; g < static_cast<std::size_t>(r.roomGroupCount); ++g) {
    if (wide) {
      r.roomOwnInertia[g] = R3(m, r.roomY[g] * r.roomY[g] * r.roomY[g] * r.roomX[g] / 12);
      r.roomOffset[g] = r.roomOffsetY[g];
    } else {
      r.roomOwnInertia[g] = R3(m, r.roomX[g] * r.roomX[g] * r.roomX[g] * r.roomY[g] / 12);
      r.roomOffset[g] = r.roomOffsetX[g];
    }
    r.roomTransfer[g] = R3(m, r.roomOffset[g] * r.roomOffset[g] * (r.roomX[g] * r.roomY[g]));
    r.roomInertia[g] = R3(m, (r.roomOwnInertia[g] + r.roomTransfer[g]) * r.roomPieces[g]);
    r.freeSurfaceSum += r.roomInertia[g];
  }
  r.freeSurfaceApplied = 1;
  r.inertiaGross = r.inertia;
  r.inertia = r.inertia - r.freeSurfaceSum;
}

}  // namespace

// Angle in radians from the horizontal distance between the centres of gravity and buoyancy: a
// distance of 0.1 with GM = 2 gives atan(0.05), about 0.05.
double HeelAngle(double gx, double cx, double gm) {
  const double e = std::fabs(gx - cx);
  // Avoids the division by zero: no offset means no heel, any offset means a right angle
  // (acos(0)).
  if (gm == 0) return e == 0 ? 0.0 : std::acos(0.0);
  return std::atan(e / gm);
}


// An empty string means that it floats. A freeboard of exactly 0 counts as not floating, and
// height must include the mat thickness, as the freeboard does.
std::string NotFloating(const FloatingResult& r, double height) {
  if (r.freeboard > 0) return {};
  return "きっ水 d = " + vb::Format(r.draft, "0.000") + "m がケーソンの高さ " +
         vb::Format(height, "0.000") +
         "m（マット厚を含む）以上となり、ケーソンが浮きません。\r\n"
         "バラスト材・安定材の厚さと単重、摩擦増大マット、任意荷重を見直して下さい。";
}

// Names each condition that fails, one per line, or returns an empty string. The offset test is
// optional; the symmetric search switches it off and passes zeros for its three values.
std::string UnmetConditions(double gx, double cx, double tolerance, bool checkOffset,
                            const FloatingResult& r) {
  std::string why;
  const double offset = std::fabs(gx - cx);
  if (checkOffset && offset > tolerance)
    why += "|Gx－Cx| = " + vb::Format(offset, "0.0000") + "m が Gx，Cx 許容幅 " +
           vb::Format(tolerance, "0.0000") + "m を超えています。";
  // Equality fails too: GM has to be strictly greater than the required value, the same test that
  // ends the search.
  if (!(r.gm > r.gmRequired)) {
    if (!why.empty()) why += "\r\n";
    why += "GM = " + vb::Format(r.gm, "0.000") + "m が 0.05d = " + vb::Format(r.gmRequired, "0.000") +
           "m 以下です。";
  }
  return why;
}

// Returns the first reason for refusal, or an empty string. The order matters: the slot is checked
// before it indexes Blocks, and the room counts before the loops that read each room.
std::string CheckFloatingCaisson(const model::DesignModel& m, int slot, int16_t seaWater,
                                 bool symmetric) {
  if (slot < 0 || slot >= model::kBlockSlots ||
      m.Blocks[static_cast<std::size_t>(slot)].TypeCode != model::kBlockCaisson)
    return "ブロック" + Letter(std::max(slot, 0)) + " はケーソンではありません。";
  const Caisson k(m, slot);
  const std::string who = "ケーソン" + Letter(slot) + " の";
  if (k.c.FootingType < 1 || k.c.FootingType > 7)
    return who + "フーチング形状が 1～7 の範囲にありません。";
  if (k.nB < 1 || k.nB > 10 || k.nL < 1 || k.nL > 10)
    return who + "隔室数が 1～10 の範囲にありません。";
  for (int i = 0; i < k.nB; ++i)
    if (!(k.w(i) > 0)) return who + "隔室幅（法線直角方向）が 0 以下です。";
  for (int j = 0; j < k.nL; ++j)
    if (!(k.l(j) > 0)) return who + "隔室長（法線方向）が 0 以下です。";
  if (!(k.B > 0) || !(k.L > 0) || !(k.H > 0)) return who + "幅 B・長さ L・高さ H が 0 以下です。";
  if (!(k.gammaW > 0)) return "水の単位体積重量が 0 以下のため浮遊時の計算ができません。";
  // Room widths less two haunches each; a total of zero would leave the centre of gravity without
  // a divisor.
  double reduced = 0;
  for (int i = 0; i < k.nB; ++i) reduced += k.w(i) - 2 * k.h;
  if (reduced == 0) return who + "隔室幅の合計がハンチ幅の 2 倍の合計と等しく、重心位置が求められません。";
  if (k.c.HasHeadBand == 1) {
    // Each room loses two haunches and the band on both sides, hS at an outer wall and hP at a
    // partition. A single room has hS twice: w = 4, h2 = 0.2 and hS = 0.5 leave 4 - 0.4 - 1.0 =
    // 2.6.
    const double hS = k.c.HeadBandWallThickness, hP = k.c.HeadBandPartitionThickness;
    double open = 0;
    for (int i = 0; i < k.nB; ++i)
      open += k.w(i) - 2 * k.h2 - (i == 0 ? hS : hP) - (i == k.nB - 1 ? hS : hP);
    if (!(open > 0)) return who + "鉢巻き部の開口幅の合計が 0 以下です。";
  }
  const bool groups = symmetric || seaWater == 1;
  if (groups) {
    const SizeGroups widths = GroupRoomSizes(k.c.CellWidths.data(), k.nB);
    const SizeGroups lengths = GroupRoomSizes(k.c.CellLengths.data(), k.nL);
    if (widths.count > 9 || lengths.count > 9) return who + "隔室寸法の種類が 9 を超えます。";
    // Each direction can pass alone and the pairs still be too many: 5 widths and 5 lengths make
    // 25.
    if (widths.count * lengths.count > kRoomGroups) return who + "隔室寸法の組合せが 21 を超えます。";
  }
  if (symmetric && seaWater == 1) {
    // A trial grouping into a scratch result. Offsets split the sizes further, so the count of
    // size pairs above does not settle it.
    FloatingResult r;
    if (!SymmetricRoomGroups(m, slot, r)) return who + "海水注入隔室の組合せが 21 を超えます。";
  }
  return {};
}

// Status -1 means refused or not afloat, with the reason in the message and nothing written to the
// page; 0 means that stage 0 was enough, 1 that stage 1 was run. A message may also accompany 0 or
// 1. before is filled once stage 0 floats, after only with status 1.
FloatingRun CalcFloatingSymmetric(const model::DesignModel& m, FloatingCase& fc, int slot,
                                  plat::TextWriter& page, const FloatingInputs& in,
                                  const FloatingInputNames& names, FloatingOutputs& after,
                                  FloatingOutputs& before, int16_t matOption, int16_t seaWater) {
  FloatingRun run;
  if (std::string why = CheckFloatingCaisson(m, slot, seaWater, true); !why.empty())
    return {-1, why};
  const Caisson k(m, slot);
  const auto f = static_cast<std::size_t>(FootingEntry(m, slot));

  // Stage 0.
  ClearFloatingCase(fc);
  SetSearchInputs(fc, in);
  FloatingResult r0;
  r0.freeboardAllowed = in[10];
  r0.installMarginAllowed = in[11];
  r0.moundDepth = in[12];
  BuildCaissonBodyParts(m, slot, fc.body, fc.meanRoomCentreX, fc.roomCentreX);
  SumPartList(m, fc.body);
  r0.inertia = CalcWaterplaneInertia(m, k.B, k.L);
  BuildMatParts(m, slot, fc.mat, in[6], in[7]);
  SumPartList(m, fc.mat);
  BuildExtraLoadPart(fc.extraLoad, names[3], in[13], in[14], in[15]);

  // One evaluation of the current fills into totals, buoyancy and result (without GM).
  const double tm = fc.mat.c[0];
  // The order is fixed: the weights give the draught, the draught the buoyancy parts, and these
  // the volume and centre that GM needs. With inertia 500, volume 200, kg = 4 and kb = 2.5, GM is
  // 2.5 - 1.5 = 1.0; a draught of 5 requires 0.25. False comes back before the division when
  // almost nothing is displaced.
  auto evaluate = [&](FloatingTotals& t, FloatingPartList& buoy, FloatingResult& r) -> bool {
    SumFloatingTotals(m, fc.body, fc.ballast, fc.stabiliser1, t, fc.mat, fc.stabiliser2,
                      fc.extraLoad);
    const double footing = (fc.body.volume[f] + fc.body.volume[f + 1]) * k.gammaW;
    const double matUnder = fc.body.a[f] * fc.body.b[f] * fc.body.pieces[f] * tm * k.gammaW;
    r.draft = R3(m, CalcDraft(t.totalWeight, footing, matUnder, k.B, k.L, k.gammaW, matOption));
    r.freeboard = k.H + tm - r.draft;
    r.installMargin = r.moundDepth - r.draft;
    BuildBuoyancyParts(m, slot, buoy, r.draft, fc.mat, matOption);
    SumPartList(m, buoy);
    r.displacedVolume = buoy.totalVolume;
    r.kb = buoy.gy;
    r.kg = t.gy;
    if (!(r.displacedVolume > 0.0001)) return false;
    r.gm = R3(m, r.inertia / r.displacedVolume - (r.kg - r.kb));
    r.gmRequired = R3(m, 0.05 * r.draft);
    return true;
  };
  // Reads the layer thicknesses from fc at the moment of the call, so the stage 0 values must be
  // taken before SetFillInputs changes them.
  auto outputs = [&](const FloatingTotals& t, const FloatingPartList& buoy,
                     const FloatingResult& r) -> FloatingOutputs {
    return {r.gm,
            r.gmRequired,
            r.draft,
            t.gx,
            r.kg,
            buoy.gx,
            r.kb,
            fc.ballastThickness,
            fc.stabiliser1Thickness,
            fc.stabiliser2Thickness,
            r.freeboard,
            r.installMargin};
  };

  FloatingTotals t0;
  FloatingPartList b0;
  if (!evaluate(t0, b0, r0)) return {-1, kNoDisplacement};
  if (std::string why = NotFloating(r0, k.H + tm); !why.empty()) return {-1, why};
  r0.heelAngle = R3(m, HeelAngle(t0.gx, b0.gx, r0.gm));
  before = outputs(t0, b0, r0);
  // Takes the case as an argument because fc may hold the stage 1 fills by the time this runs; t0,
  // b0 and r0 are captured by reference and must stay as stage 0 left them.
  auto writeStage0 = [&](const FloatingCase& c0) {
    if (!WriteFloatingReport(m, slot, page, c0.body, c0.ballast, c0.stabiliser1, t0, b0, r0, c0,
                             names, c0.mat, matOption, 0))
      run.message = "図ファイル " + FloatingDrawingName(slot, 0) + " を作成できません。";
  };
  if (r0.gm > r0.gmRequired) {
    writeStage0(fc);
    run.status = 0;
    return run;
  }

  // Stage 1, on the case as stage 0 left it; stage 0 is written once stage 1 floats.
  const FloatingCase stage0 = fc;
  // Stage 1 works on copies, as the stage 0 report is still to be written from the originals.
  FloatingResult r1 = r0;
  FloatingTotals t1 = t0;
  FloatingPartList b1 = b0;
  // A non-zero in[2] ends the loop after its first pass: the given thickness is used as it is,
  // with no search and no message about GM.
  const bool fixed = in[2] != 0;
  r1.inertia = CalcWaterplaneInertia(m, k.B, k.L);
  r1.freeSurfaceApplied = 0;
  if (seaWater == 1) SymmetricFreeSurface(m, slot, r1);
  SetFillInputs(fc, in);
  const double room = k.H - k.ts;  // the fills stay inside the rooms
  std::string unmet;
  for (int step = 0;; ++step) {
    BuildFillLayerParts(m, slot, fc.stabiliser1, fc.stabiliser1Thickness, names[1],
                        fc.stabiliser1UnitWeight, 0.0, fc.roomCentreX, fc.meanRoomCentreX);
    SumPartList(m, fc.stabiliser1);
    // Stabiliser 2 rests on stabiliser 1, whose thickness is its base level, so both layers are
    // rebuilt at every step.
    BuildFillLayerParts(m, slot, fc.stabiliser2, fc.stabiliser2Thickness, names[2],
                        fc.stabiliser2UnitWeight, fc.stabiliser1Thickness, fc.roomCentreX,
                        fc.meanRoomCentreX);
    SumPartList(m, fc.stabiliser2);
    if (!evaluate(t1, b1, r1)) return {-1, kNoDisplacement};
    if (fixed || r1.gm > r1.gmRequired) break;
    // Tested before it is stored, so the thickness never passes the room height: with room = 12,
    // stabiliser 2 = 0.5, stabiliser 1 = 11.4 and pitch = 0.2 the next step needs 12.1, and 11.4
    // stays. The step limit ends a search whose pitch is too small to get there.
    const double next = fc.stabiliser1Thickness + fc.pitch;
    if (next + fc.stabiliser2Thickness > room || step >= 10000) {
      unmet = UnmetConditions(0, 0, 0, false, r1) + "\r\n";
      unmet += step >= 10000 ? "安定材１を 10000 回増やしても条件を満たしません。"
                             : "安定材１・２の厚さ（" +
                                   vb::Format(fc.stabiliser1Thickness, "0.000") + "m、" +
                                   vb::Format(fc.stabiliser2Thickness, "0.000") +
                                   "m）が隔室高さ H－ts = " + vb::Format(room, "0.000") +
                                   "m に達しました。";
      break;
    }
    fc.stabiliser1Thickness = next;
  }
  // Asked only for the final fills, and before the first line is written, so a caisson that sinks
  // leaves the page untouched.
  if (std::string why = NotFloating(r1, k.H + tm); !why.empty()) return {-1, why};
  writeStage0(stage0);
  // A failed search still goes on to the report with the last thickness reached; the message alone
  // tells it from a success.
  if (!unmet.empty()) run.message = std::string(kSearchFailed) + "\r\n" + unmet;
  after = outputs(t1, b1, r1);
  r1.heelAngle = HeelAngle(t1.gx, b1.gx, r1.gm);
  // The drawing's failure is reported only when no message stands yet, so it does not hide why the
  // search failed.
  if (!WriteFloatingReport(m, slot, page, fc.body, fc.ballast, fc.stabiliser1, t1, b1, r1, fc,
                           names, fc.mat, matOption, 1) &&
      run.message.empty())
    run.message = "図ファイル " + FloatingDrawingName(slot, 1) + " を作成できません。";
  run.status = 1;
  return run;
}

}  // namespace floating
