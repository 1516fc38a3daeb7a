/*
 * Turns the rows of a Bishop calculation into slope-stability files, one per row, and serves the
 * two export buttons. The flat mound values become a MoundSection; BishopRowContent lays out
 * points and segments from it and fills a VrnContent, which WriteRowVrn names and writes. The
 * check point, the rubble levels and the shoulder widths are tested before the first row, so a
 * refusal there writes no file. The button handler chooses the edition and, after a finished
 * edition 1 export, may add the seismic trial files.
 */
#include "export_vrn/vrn_bishop.h"

#include "export_vrn/vrn_section.h"
#include "export_vrn/vrn_trial.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "platform/message.h"

namespace vrn {

// Entries 0-3 alternate shoulder and slope, sea side first, whereas levels (15-18) and blocks
// (19-22) come in pairs per side. The soil values are not carried over: BishopRowContent reads
// them from v by index, so a change of the array's layout has to be made in both places.
MoundSection MoundOfValues(const MoundValues& v) {
  MoundSection s;
  s.zw = v[4];
  s.top_sea = v[15], s.bottom_sea = v[16], s.top_land = v[17], s.bottom_land = v[18];
  s.shoulder_sea = v[0], s.shoulder_land = v[2];
  s.slope_sea = v[1], s.slope_land = v[3];
  s.block_sea_w = v[19], s.block_sea_h = v[20];
  s.block_land_w = v[21], s.block_land_h = v[22];
  return s;
}

VrnContent BishopRowContent(const model::DesignModel& m, const std::array<int16_t, 3>& date,
                            const std::array<int16_t, 3>& time, const BishopVrnRow& row,
                            const std::string& title, const MoundValues& v, double xT, double yT) {
  const MoundSection sec = MoundOfValues(v);
  // The loaded strip starts at the sea-side end of the base, or with reverse 1 is measured back
  // from the land-side end. With xT = 0, b = 10 and two_b = 6 it runs from 0 to 6, reversed from 4
  // to 10.
  double xa = xT, xb = xT + row.two_b;
  if (row.reverse == 1) {
    xb = xT + row.b;
    xa = xb - row.two_b;
  }
  SectionPoints p;
  // Sets all but the outer boundary (5, 6, 9, 10), which depends on the search window and so has
  // to wait for SetOuterBoundary below.
  SetMoundPoints(p, m, sec, xT, yT, row.b, xb);
  // References, not copies: the boundary points filled in later are seen through x and y as well.
  const auto& x = p.x;
  const auto& y = p.y;
  // Trial centre; on one line (yT = Bs) the midpoint stands in, so no row depends on
  // the row before it.
  double cx = (x[2] + x[4]) / 2, cy = yT;
  SlopeOffsetCorner(x[2], y[2], x[4], y[4], cx, cy);
  // CentreWindow rounds cx and cy in place, so it needs the finished centre; its lower corner then
  // sizes the outer boundary. The strip's sea end xa is the limit the window is moved back to.
  const SearchWindow box = CentreWindow(m, cx, cy, xa);
  SetOuterBoundary(p, m, sec, box.xmin, box.ymin);

  const double Zw = v[4], Ts = v[15], Bs = v[16], Tl = v[17];
  const double bs = v[19], hs = v[20], bl = v[21], hl = v[22], gf = v[23];
  const bool sea_vertical = VerticalSlope(sec.slope_sea);
  const bool land_vertical = VerticalSlope(sec.slope_land);
  const int16_t land = LandSideCase(Zw, Tl, bl, hl);
  const int16_t sea = SeaSideCase(Zw, Ts, bs, hs);
  const int s = Situation(row.case_no);

  VrnContent c;
  // The order matters: left-out points get -1 before the merge so that they cannot replace a used
  // one, and the segments must exist by then for their ends to be renumbered. Merging keeps the
  // coordinates.
  for (int k = 0; k < 19; ++k) c.points.Add(x[k], y[k]);
  DropUnusedPoints(c.points, land, sea);
  AddSectionSegments(c.segments, sea_vertical, land_vertical, land, sea);
  MergeVrnPoints(c.points, c.segments);

  c.date = date;
  c.time = time;
  c.title = title;
  c.surcharge_xmin = xa;
  c.surcharge_xmax = xb;
  c.surcharge_q1 = c.surcharge_q2 = row.q;
  c.horizontal_x = xb;
  c.horizontal_y = Zw;
  c.horizontal_h = row.design_h;
  // Only method 0 sets a required factor here; for an empty one BuildVrnLines writes the fixed
  // pair 1.000000,0.100000.
  if (m.PartialFactorMethod == 0) c.required_factor = row.allowable_f;
  c.rounding_rule = m.RoundingRule;
  c.water_weight = m.WaterUnitWeight;
  c.bishop_given = 1;
  // By the caption in the file, 3 is right to left, which is seaward because x grows landwards.
  c.direction = 3;
  c.pass_switch = 1;
  c.pass_x = xb;
  c.pass_y = yT;
  // Situations 2 and 3 take the general formula (1), 0 and 1 the individual one (2): case 6 gives
  // 6 mod 4 = 2 and so 1, case 5 gives 2.
  c.formula = (s == 2 || s == 3) ? 1 : 2;
  c.factor_method = m.PartialFactorMethod;
  if (m.PartialFactorMethod == 1) {
    const auto& f = m.PsfH19.PsfH19Rows4;  // [1] w', [2] tanφ', [3] c', [4] a
    c.factors[7] = f[2][s];
    c.factors[8] = f[3][s];
    c.factors[9] = f[4][s];
    for (int k = 12; k <= 15; ++k) c.factors[k] = f[1][s];
    c.factors[17] = f[3][s];
    c.factors[18] = f[1][s];
  } else if (m.PartialFactorMethod == 2) {
    c.factors[19] = m.PsfH30.PsfH30BishopGammaR[s];
    c.factors[20] = m.PsfH30.PsfH30BishopGammaS[s];
    c.factors[21] = m.PsfH30.PsfH30BishopM[s];
  }

  // The six values follow the file's order, not the array's: v[9] precedes v[8] and v[5] comes
  // last. The bearing block below uses the same pattern.
  c.blocks.push_back({0,
                      0,
                      kRubbleColour,
                      (x[4] + x[8]) / 2,
                      (yT + Bs) / 2,
                      {v[6], v[7], v[24], v[9], v[8], v[5]},
                      {},
                      {},
                      {0, 4, 0, 1}});
  // The anchor lies 2 m under the sea-side rubble bottom, for example at -12 for Bs = -10, well
  // above the lower boundary.
  c.blocks.push_back({1,
                      1,
                      kBearingColour,
                      (x[5] + x[9]) / 2,
                      Bs - 2,
                      {v[11], v[12], v[25], v[14], v[13], v[10]},
                      {},
                      {},
                      {0, 3, 0, 1}});
  const double gw = m.WaterUnitWeight;
  // Cases 4-8 have a block and keep points 11-13, which place the anchor. Without a unit weight
  // the fill is left out but the outline stays. The third value is the weight less that of water;
  // the empty ones print as 0.000000.
  if (land >= 4 && gf > 0.0001)
    c.blocks.push_back({2,
                        2,
                        kBlockColour,
                        (x[11] + x[12]) / 2,
                        (y[12] + y[13]) / 2,
                        {gf, gf, gf - gw, std::nullopt, std::nullopt, std::nullopt},
                        {},
                        {},
                        {3, 4, 0, 0}});
  if (sea >= 4 && gf > 0.0001)
    c.blocks.push_back({3,
                        3,
                        kBlockColour,
                        (x[15] + x[16]) / 2,
                        (y[16] + y[17]) / 2,
                        {gf, gf, gf - gw, std::nullopt, std::nullopt, std::nullopt},
                        {},
                        {},
                        {3, 4, 0, 0}});
  return c;
}

VrnExportEnd WriteBishopVrn(const model::DesignModel& m, const std::array<int16_t, 3>& date,
                            const std::array<int16_t, 3>& time,
                            const std::vector<BishopVrnRow>& rows,
                            const std::array<std::string, 16>& case_names, const MoundValues& mound,
                            int16_t edition) {
  double xT = 0, yT = 0;
  if (!LastCheckPoint(m, xT, yT)) return VrnExportEnd::Stopped;
  if (!MoundLevelsInOrder(mound[15], mound[16], mound[17], mound[18])) return VrnExportEnd::Stopped;
  if (!ConfirmShoulderWidths(mound[0], mound[2])) return VrnExportEnd::Stopped;

  const VrnForm form = edition == 1 ? VrnForm::V3300 : VrnForm::V3400;
  std::string list;
  for (const BishopVrnRow& row : rows) {
    // WriteRowVrn composes the title, so the content is handed over as a function that receives
    // it.
    const auto content = [&](const std::string& title) {
      return BishopRowContent(m, date, time, row, title, mound, xT, yT);
    };
    if (!WriteRowVrn(m, row.case_no, row.surcharge, case_names, "Bishop", "ビショップ", form,
                     VrnWriterKind::Bishop, content, list))
      return VrnExportEnd::Stopped;
  }
  std::string text = edition == 1 ? "Bishopデータ(VRN Ver2.0) 作成終了"
                                  : "Bishopデータ(VRN：Belmoss６Ver1.0) 作成終了";
  text += "\r\nデータフォルダを確認して下さい。";
  // Without rows the list is empty, yet the closing box still appears and the result is Done.
  if (!list.empty()) text += "\r\n" + list;
  plat::MsgBox(text, plat::Buttons::OK);
  return VrnExportEnd::Done;
}

VrnExportEnd RunBelmossButton(int index, const model::DesignModel& m,
                              const std::array<int16_t, 3>& date,
                              const std::array<int16_t, 3>& time,
                              const std::vector<BishopVrnRow>& rows,
                              const std::array<std::string, 16>& case_names,
                              const MoundValues& mound) {
  // Button 1 writes edition 2 under any factor method; every other index means edition 1, which
  // refuses method 2 before anything is written.
  if (index == 1) return WriteBishopVrn(m, date, time, rows, case_names, mound, 2);
  // The refusal goes by the model's current method, not the table's.
  if (m.PartialFactorMethod == 2) {
    plat::MsgBox(
        "「Belmoss2007」では安全率法またはH19港湾基準が対象となります。\r\n"
        "H30港湾基準は「Belmoss６」用のデータ作成を行って下さい。",
        plat::Buttons::OK);
    return VrnExportEnd::Stopped;
  }
  const VrnExportEnd end = WriteBishopVrn(m, date, time, rows, case_names, mound, 1);
  // After a refusal, a No or a stop nothing of the trial is written.
  if (end == VrnExportEnd::Done && m.SeismicTrialRange.Switch == 1 &&
      WriteTrialVrn(m, date, time, mound) == VrnExportEnd::Done)
    plat::MsgBox("震度トライアルデータ作成終了", plat::Buttons::OK);
  // The trial's outcome does not change the result, which speaks for the Bishop files alone.
  return end;
}

}  // namespace vrn
