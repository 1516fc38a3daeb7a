// The CSV tables of the weights and buoyancy for the engineer's own checks: every piece
// with its elements and division lines, and the rows of the sums per check point.
#include <string>

#include "body_report_text.h"
#include "engine_control/page_writer.h"
#include "engine_reports/body_reports.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using body_text::point_count;
using body_text::point_name;
using body_text::set_label;
using body_text::tide_label;
using plat::CFormat;

// Opens a table; a file that cannot be created gets the box and is left out.
bool open_csv(plat::TextWriter& out, const char* file) { return open_report_table(out, file); }

// Clamps the stored count to 0..kSumRows, so a negative count gives no rows and one that is too
// large stops at the last row that is kept.
int rows(const PointSum& p) { return std::min(std::max(p.count, 0), kSumRows); }

// Picks the layout: with related_block_ok 0 each check point gets a table of its own with
// headings; otherwise one table runs through all points and adds the carried values.
void sum_rows(const WeightSum& sums, plat::TextWriter& out) {
  if (related_block_ok == 0)
    point_weight_rows_csv(sums, out);
  else
    point_weight_rows_carried_csv(sums, out);
}

// 検討点毎の自重: per set, the tides' rows (once for all tides when one set serves them).
void weight_sums_file(const char* file, std::array<WeightSum, kFactorSets> TideWeights::*group,
                      bool deducted_sets_only) {
  // The member pointer group says which table of TideWeights is written, so the same loop serves
  // the sums with and without infill.
  plat::TextWriter out;
  if (!open_csv(out, file)) return;
  for (int j = 0; j < kFactorSets; ++j) {
    // Skipped ahead of the heading, so a set that is left out leaves no empty section behind.
    if (deducted_sets_only && j != 0 && j != 2 && j != 5) continue;
    out.WriteLine(CFormat("【%s】", set_label(j)));
    for (int t = 0; t < kTides; ++t) {
      if (!body_text::tide_written(t)) continue;
      if (one_set_for_all_tides == 1)
        out.WriteLine("潮位に関係なく自重は一定");
      else
        out.WriteLine(CFormat("%s %+7.3fm ", tide_label(t), eng.tide[t].rwl));
      // group picks the array within this tide's weights, and j the factor set within that array.
      sum_rows((tide_weights[t].*group)[j], out);
      out.WriteLine("");
    }
    out.WriteLine("");
  }
  out.Commit();
}

void buoyancy_sums_file(const char* file, std::array<WeightSum, kFactorSets> TideWeights::*group,
                        bool deducted_sets_only) {
  plat::TextWriter out;
  if (!open_csv(out, file)) return;
  for (int j = 0; j < kFactorSets; ++j) {
    if (deducted_sets_only && j != 0 && j != 2 && j != 5) continue;
    for (int t = 0; t < kTides; ++t) {
      // Every tide in use is written, with its level in the heading; the shortcut for a weight
      // that is the same at all tides has no counterpart here.
      if (tide_any[t] != 1) continue;
      out.WriteLine(CFormat("【%s】 %s%+7.3fm ", set_label(j), tide_label(t), eng.tide[t].rwl));
      sum_rows((tide_weights[t].*group)[j], out);
      out.WriteLine("");
    }
  }
  out.Commit();
}

}  // namespace

// Writes two blocks for one set: the element table of each piece, then the division lines of all
// pieces. variant changes only the heading, 0 for weight and any other value for buoyancy; the
// columns are the same.
int piece_csv(const PieceSet& set, plat::TextWriter& out, int variant) {
  const int pieces = std::min(std::max(set.count, 0), kSetPieces);
  out.WriteLine(variant == 0 ? ",【壁体重量】" : ",【壁体浮力】");
  for (int k = 0; k < pieces; ++k) {
    const WallPiece& p = set.pieces[k];
    out.WriteLine(CFormat(",,〈%s〉 caltype=%d  部分係数No=%d ", p.name, p.mode, p.weight_kind));
    out.WriteLine(",,,名称,B,H,L,係数,個数,V,γ,W,x,y,Wx,Wy");
    for (int i = 0; i < std::min(std::max(p.count, 0), kPieceElements); ++i) {
      const WallElement& e = p.element[i];
      // The order follows the heading above: e.divisor stands under 係数 and e.multiplier under 個数.
      // A new column has to be added to the heading, this row and the two total rows below.
      out.WriteLine(CFormat(",,,%s,%f,%f,%f,%d,%d,%f,%f,%f,%f,%f,%f,%f", e.name, e.base, e.height,
                            e.extent, e.divisor, e.multiplier, e.volume, e.gamma, e.weight, e.x,
                            e.y, e.moment_x, e.moment_y));
    }
    // The totals are the piece's stored sums, not added up from the rows above. The six commas
    // after 計 skip B, H, L, 係数 and 個数, so the volume lands under V; γ stays empty.
    out.WriteLine(CFormat(",,,計,,,,,,%f,,%f,%f,%f,%f,%f", p.sum_volume, p.sum_weight, p.xg, p.yg,
                          p.sum_moment_x, p.sum_moment_y));
    // Eight commas after the label put the weight per metre under W.
    out.WriteLine(CFormat(",,,m換算(L=%1.3f),,,,,,,,%1.3f,,,,", p.length, p.weight_per_m));
    out.WriteLine("");
  }
  out.WriteLine(",【分割線】");
  for (int k = 0; k < pieces; ++k) {
    const WallPiece& p = set.pieces[k];
    out.WriteLine(CFormat(",,%s,,xs,ys,xe,ye", p.name));
    // The four leading commas put the start and end points under xs, ys, xe and ye of the piece's
    // heading.
    for (int l = 0; l < std::min(std::max(p.line_count, 0), kPieceLines); ++l)
      out.WriteLine(CFormat(",,,,%f,%f,%f,%f", p.line_x1[l], p.line_y1[l], p.line_x2[l],
                            p.line_y2[l]));
  }
  return 0;
}

// Writes the weight file and then the buoyancy file. The inner block ends the first writer's life
// before the second opens, and a weight file that fails to open does not stop the buoyancy file.
// The result is 0 in either case.
int weight_csv() {
  {
    plat::TextWriter out;
    if (open_csv(out, kWeightCsv)) {
      out.WriteLine("");
      for (int t = 0; t < kTides; ++t) {
        if (!body_text::tide_written(t)) continue;
        out.WriteLine(CFormat("%s %+7.3fm ", tide_label(t), eng.tide[t].rwl));
        piece_csv(wall_sets[t], out, 0);
        out.WriteLine("");
        out.WriteLine("");
      }
      out.Commit();
    }
  }
  plat::TextWriter out;
  if (!open_csv(out, kBuoyancyCsv)) return 0;
  out.WriteLine("");
  for (int j = 0; j < kFactorSets; ++j) {
    for (int t = 0; t < kTides; ++t) {
      if (tide_any[t] != 1) continue;
      // Buoyancy is kept per factor set and tide, since the set's factor changes the design level.
      // The equation only prints stored values: with factor 1.10, level 2.000 and tide 1.000 the
      // head form reads 1.10×(2.000-1.000)+1.000=2.100, the plain form 1.10×2.000=2.200.
      const PieceSet& set = buoyancy_sets[j][t];
      // The head-difference form of the design level gets its own equation.
      const std::string equation =
          eng.cond.rwl_factor_mode != 0
              ? formula_format("kntwtl=%1.2f×(%1.3f-%1.3f)+%1.3f=%+7.3fm", set.level_factor,
                               set.rwl, eng.tide[t].tide_level, eng.tide[t].tide_level,
                               set.design_level)
              : formula_format("kntwtl=%1.2f×%1.3f=%+7.3fm", set.level_factor, set.rwl,
                               set.design_level);
      out.WriteLine(CFormat("【%s】 %s%+7.3fm  ", set_label(j), tide_label(t), eng.tide[t].rwl) +
                    equation);
      piece_csv(set, out, 1);
      out.WriteLine("");
      out.WriteLine("");
    }
  }
  out.Commit();
  return 0;
}

// One element row for both layouts; lead shifts it to fit the heading, ",," for the separate
// tables and "," for the carried one. The length column is a fixed 1.000, and the empty field
// before h_design divides the vertical from the horizontal part. r must lie below rows(p).
std::string point_sum_row_csv(const char* lead, const PointSum& p, int r) {
  return CFormat("%s%d,%s,%s,", lead, p.block[r], p.letter[r], p.name[r]) + CFormat("%1.3f,%1.3f,", p.w_char[r], 1.0) +
         CFormat("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f", p.w_base[r],
                 p.factor[r], p.w_design[r], p.arm_x1[r], p.mom_x1[r], p.arm_x2[r], p.mom_x2[r],
                 p.h_design[r], p.arm_y1[r], p.mom_y1[r], p.arm_y2[r], p.mom_y2[r]);
}

// Each of the four files is opened on its own, so one that fails does not hold back the others.
int point_weight_csv() {
  weight_sums_file(kPointWeightCsv, &TideWeights::weight, false);
  buoyancy_sums_file(kPointBuoyancyCsv, &TideWeights::buoyancy, false);
  weight_sums_file(kPointWeightNoInfillCsv, &TideWeights::weight_no_infill, true);
  buoyancy_sums_file(kPointBuoyancyNoInfillCsv, &TideWeights::buoyancy_no_infill, true);
  return 0;
}

int point_weight_rows_csv(const WeightSum& sums, plat::TextWriter& out) {
  for (int i = 0; i < point_count(); ++i) {
    const PointSum& p = sums.point[i];
    out.WriteLine(CFormat(",%s < %+7.3fm 面 >", point_name(i).c_str(), eng.check_point[i].pos_y));
    out.WriteLine(",,,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,");
    out.WriteLine(",,要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y");
    for (int r = 0; r < rows(p); ++r) out.WriteLine(point_sum_row_csv(",,", p, r));
    // Nine commas bring sum_w under Wd; after that only the moment columns and the inertia force
    // are filled, as arms have no total.
    out.WriteLine(CFormat(",,,,,,,,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f", p.sum_w,
                          p.sum_mom_x1, p.sum_mom_x2, p.sum_h, p.sum_mom_y1, p.sum_mom_y2));
  }
  return 0;
}

int point_weight_rows_carried_csv(const WeightSum& sums, plat::TextWriter& out) {
  // The single heading serves all points, so its Kh is taken from point 0.
  out.WriteLine(CFormat(",,,,,,,,,山と港外,,谷と港内,,,Kh=%1.3f,山と港外,,谷と港内,",
                        sums.point[0].kh_design));
  out.WriteLine(",要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y");
  for (int i = 0; i < point_count(); ++i) {
    const PointSum& p = sums.point[i];
    for (int r = 0; r < rows(p); ++r) out.WriteLine(point_sum_row_csv(",", p, r));
    out.WriteLine(CFormat(",%s < %+7.3fm 面 >,", point_name(i).c_str(), eng.check_point[i].pos_y));
    out.WriteLine(CFormat(",,,,,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f,,%1.3f", p.sum_w, p.sum_mom_x1,
                          p.sum_mom_x2, p.sum_h, p.sum_mom_y1, p.sum_mom_y2));
    // The carried row sets each shift under an X or Y column and its moment under the W･X or W･Y
    // beside it.
    out.WriteLine(CFormat(",,,,,,,,,%1.3f,%1.3f,%1.3f,%1.3f,,,%1.3f,%1.3f,%1.3f,%1.3f", p.dx1,
                          p.carry_x1, p.dx2, p.carry_x2, p.dy1, p.carry_y1, p.dy2, p.carry_y2));
  }
  return 0;
}

}  // namespace engine
