/*
 * Writes one straight-line sliding file for each input row. The input texts are turned into
 * numbers once per use and read by fixed position, and the section is built with the shared
 * helpers around the last check point. WriteSuberiVrn checks levels and shoulder widths before the
 * first file, then hands WriteRowVrn a callback that fills the content for each title. The first
 * row that fails ends the run.
 */
#include "export_vrn/vrn_sliding.h"

#include "export_vrn/vrn_section.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace vrn {

namespace {

struct SlidingValues {
  explicit SlidingValues(const SlidingVrnInputs& in) {
    // The position in the input texts is the index used everywhere below, so reordering the texts
    // changes the meaning of each value; there may be at most 31 of them.
    for (std::size_t k = 0; k < in.texts.size(); ++k) v[k] = vb::Val(in.texts[k]);
  }
  // The four values sit in two pairs: situations 0 and 1 read v[13] and v[14], 2 and 3 read v[21]
  // and v[22]. The last table starts at v[27], so s must stay within 0 to 3.
  double First(int s) const { return v[s < 2 ? 13 + s : 19 + s]; }
  double GammaR(int s) const { return v[23 + s]; }
  double GammaS(int s) const { return v[27 + s]; }
  MoundSection Mound() const {
    MoundSection s;
    s.zw = v[0];
    s.top_land = v[1], s.bottom_land = v[2], s.shoulder_land = v[3], s.slope_land = v[4];
    s.top_sea = v[9], s.bottom_sea = v[10], s.shoulder_sea = v[11], s.slope_sea = v[12];
    s.block_land_w = v[15], s.block_land_h = v[16];
    s.block_sea_w = v[17], s.block_sea_h = v[18];
    return s;
  }
  std::array<double, 31> v{};
};

}  // namespace

VrnContent SuberiRowContent(const model::DesignModel& m, const SlidingVrnInputs& in,
                            const SlidingVrnRow& row, const std::string& title, double X0,
                            double Y0) {
  const SlidingValues val(in);
  const MoundSection sec = val.Mound();
  // S becomes point 2, where the sliding line starts; point 1 stays at the full width b whatever
  // the start option.
  const double S = X0 + (in.start_option == 1 ? row.b_prime : row.b);
  SectionPoints p;
  SetMoundPoints(p, m, sec, X0, Y0, row.b, S);
  // No circle centre is searched here, so a fixed position near the check point stands in for the
  // window corner that sizes the outer boundary.
  const double Xl = model::funRound(m, X0, 1, 0) - 10;
  const double Yr = model::funRound(m, Y0 + 1, 1, 0);
  SetOuterBoundary(p, m, sec, Xl, Yr);
  const auto& x = p.x;
  const auto& y = p.y;
  const int16_t land = LandSideCase(sec.zw, sec.top_land, sec.block_land_w, sec.block_land_h);
  const int16_t sea = SeaSideCase(sec.zw, sec.top_sea, sec.block_sea_w, sec.block_sea_h);
  const int s = Situation(row.case_no);

  VrnContent c;
  // All 19 points are added before any is dropped, so list index and point number agree. The merge
  // comes last because it redirects segment ends that must already exist; p keeps its coordinates
  // for the blocks below.
  for (int k = 0; k < 19; ++k) c.points.Add(x[k], y[k]);
  DropUnusedPoints(c.points, land, sea);
  AddSectionSegments(c.segments, VerticalSlope(sec.slope_sea), VerticalSlope(sec.slope_land), land,
                     sea);
  MergeVrnPoints(c.points, c.segments);

  c.date = in.date;
  c.time = in.time;
  c.title = title;
  if (s == 1) c.seismic_kh = val.v[8];
  c.surcharge_xmin = c.surcharge_xmax = (X0 + S) / 2;
  c.surcharge_q1 = c.surcharge_q2 = row.v;
  c.horizontal_x = S;
  c.horizontal_y = sec.zw;
  c.horizontal_h = row.h;
  // The same value from First goes to a different place for each method: the required factor for
  // 0, factor 9 for 1 and factor 21 for 2.
  if (m.PartialFactorMethod == 0) c.required_factor = val.First(s);
  c.rounding_rule = m.RoundingRule;
  c.water_weight = m.WaterUnitWeight;
  c.bishop_given = 2;
  c.direction = 3;
  c.pass_switch = 1;
  c.pass_x = S;
  c.pass_y = Y0;
  c.formula = (s == 2 || s == 3) ? 1 : 2;
  c.line_given = {1, 0};
  c.line_fixed = {1, 1};
  // The line runs from S at check point level to the sea toe, point 4, at the mound bottom.
  c.line_x = {S, 0, x[4], 0};
  c.line_y = {Y0, 0, sec.bottom_sea, 0};
  c.line_formula = 1;
  c.factor_method = m.PartialFactorMethod;
  if (m.PartialFactorMethod == 1) {
    c.factors[9] = val.First(s);
  } else if (m.PartialFactorMethod == 2) {
    c.factors[19] = val.GammaR(s);
    c.factors[20] = val.GammaS(s);
    c.factors[21] = val.First(s);
  }

  const double gb = val.v[19];
  c.blocks.push_back({0,
                      0,
                      kRubbleColour,
                      (x[4] + x[8]) / 2,
                      (Y0 + sec.bottom_sea) / 2,
                      {val.v[6], 0.0, val.v[7], 0.0, 0.0, val.v[5]},
                      {},
                      {},
                      {0, 4, 0, 1}});
  const double gw = m.WaterUnitWeight;
  // Cases 4 and up are those with a block. The third weight has the water weight taken off: 22
  // with water at 10 gives 12. The block keeps its own numbers even when the other side has none.
  if (land >= 4 && gb > 0.0001)
    c.blocks.push_back({1,
                        2,
                        kBlockColour,
                        (x[11] + x[12]) / 2,
                        (y[12] + y[13]) / 2,
                        {gb, gb, gb - gw, std::nullopt, std::nullopt, std::nullopt},
                        {},
                        {},
                        {3, 4, 0, 0}});
  if (sea >= 4 && gb > 0.0001)
    c.blocks.push_back({2,
                        3,
                        kBlockColour,
                        (x[15] + x[16]) / 2,
                        (y[16] + y[17]) / 2,
                        {gb, gb, gb - gw, std::nullopt, std::nullopt, std::nullopt},
                        {},
                        {},
                        {3, 4, 0, 0}});
  return c;
}

VrnExportEnd WriteSuberiVrn(const model::DesignModel& m, const SlidingVrnInputs& in,
                            int16_t /*edition: only the 3400 form is defined*/) {
  double X0 = 0, Y0 = 0;
  if (!LastCheckPoint(m, X0, Y0)) return VrnExportEnd::Stopped;
  const SlidingValues val(in);
  const MoundSection sec = val.Mound();
  if (!MoundLevelsInOrder(sec.top_sea, sec.bottom_sea, sec.top_land, sec.bottom_land))
    return VrnExportEnd::Stopped;
  if (!ConfirmShoulderWidths(sec.shoulder_sea, sec.shoulder_land)) return VrnExportEnd::Stopped;

  std::string list;
  // Files written before a failing row stay on disk, but the closing message with their names is
  // not shown then.
  for (const SlidingVrnRow& row : in.rows) {
    const auto content = [&](const std::string& title) {
      return SuberiRowContent(m, in, row, title, X0, Y0);
    };
    if (!WriteRowVrn(m, row.case_no, row.surcharge, in.case_names, "直線すべり", "直線すべり",
                     VrnForm::V3400, VrnWriterKind::Sliding, content, list))
      return VrnExportEnd::Stopped;
  }
  plat::MsgBox(
      "直線すべりデータ(VRN：Belmoss６Ver1.0) 作成終了\r\nデータフォルダを確認して下さい。\r\n" +
          list,
      plat::Buttons::OK);
  return VrnExportEnd::Done;
}

}  // namespace vrn
