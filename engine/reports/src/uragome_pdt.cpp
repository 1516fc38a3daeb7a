// The page of the check with the passive resistance of the backfill berm (受働土圧を考慮
// した照査, nnURAGOME.PDT) and its berm drawings (nnURAGOME.PZA).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine_checks/stability.h"
#include "engine_control/rounding.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/check_reports.h"
#include "engine_reports/drawing_primitives.h"
#include "platform/cp932.h"

namespace engine {

using plat::CFormat;

namespace {

// Puts out the berm resistance page and the drawings it refers to, from results already held in
// stability_cases. The page writer walks situation, tide, surcharge variant and check point, hands
// each point to uragome_point, and factor_lines closes it with the sliding and overturning
// factors. Once the page is closed, uragome_pza walks the same cases and points and draws each
// formula point. Page and drawings meet only through the name built by drawing_name and the shared
// filter in shown, so a change to either must hold for both walks.
constexpr double kPi = 3.141592653589793;
constexpr int kUragomeEntry = 16;

// Cases are numbered tide first: c = 4 * tide + situation, so c = 6 is tide 1, situation 2.
bool case_active(int c) { return eng.cases.case_on[c / 4][c % 4] == 1; }

int point_count() { return eng.check_points_in_use(); }

const PassiveBlock& block(int c) { return stability_cases[c].passive; }

// Any non-zero passive_on lets a case through, while uragome_pdt starts the page only if at least
// one active case holds exactly 1.
bool shown(int c) { return case_active(c) && block(c).passive_on != 0; }

std::string point_heading(const char* number, int p) {
  return CFormat("%s   %s < %+7.3fm 面 >", number, check_point_name(p).c_str(), eng.check_point[p].pos_y);
}

// Case 6, point 2 gives ZAN062.PZK. The surcharge variant is not part of the name, so both
// variants of a case refer to one drawing.
std::string drawing_name(int c, int p) { return CFormat("ZAN%02d%d.PZK", c, p); }

constexpr const char* kSlideOmitted = "----  水平力が0.0以下のため省略";
constexpr const char* kOverturnOmitted = "----  転倒モーメントが0.0以下のため省略";

// The factors of variant m with the resistance. Where a ΣH or ΣMH below zero formed no
// factor, that check stands in a block of its own with "----" and the reason, no verdict.
void factor_lines(PageWriter& page, int m, const PassiveResult& r) {
  // One check without action is enough to drop both: the note replaces the whole factor block.
  if (r.fs_judge[m] == kJudgeNoAction || r.fo_judge[m] == kJudgeNoAction) {
    page.Line("$0  2行.PFM");
    page.Line("01     水平力が作用しないので検討を省略する");
    return;
  }
  // The two flags choose the templates. Both set: VXB_ZN02 alone carries all rows. Sliding only:
  // ZN03, then ZN09. Overturning only: ZN08, then ZN05. Neither: ZN08, then ZN09. The second
  // choice is made further down, after the sliding rows, so the two selections must be changed
  // together.
  const bool slide = !judge_not_made(r.fs_judge[m]), over = !judge_not_made(r.fo_judge[m]);
  page.Line(slide && over ? "$0  VXB_ZN02.PFM" : slide ? "$0  VXB_ZN03.PFM" : "$0  VXB_ZN08.PFM");
  page.Line(CFormat("00  %10.3f", r.wall_v[m]));
  page.Line(CFormat("01  %10.3f", r.wall_h[m]));
  // The number of decimals comes from the settings: 0.6 with friction_digits 2 prints as 0.60.
  page.Line(CFormat("02  %5.*f", eng.cond.friction_digits, r.friction));
  if (slide) {
    page.Line(CFormat("03  %7.3f", r.fs[m]));
    page.Line(CFormat("04  %5.3f", r.fs_required[m]));
  } else {
    page.Line(std::string("03  ") + kSlideOmitted);
  }
  page.Line(CFormat("13  %8.3f", r.resistance));
  if (slide) {
    // Each judgement other than kJudgeOk that gets this far prints as OUT; those that were not
    // made are already kept out by slide.
    page.Line(r.fs_judge[m] == kJudgeOk ? "05  OK " : "05  OUT");
    page.Line(r.fs_judge[m] == kJudgeOk ? "06  ≧ " : "06  ＜ ");
  }
  if (!(slide && over)) page.Line(over ? "$0  VXB_ZN05.PFM" : "$0  VXB_ZN09.PFM");
  page.Line(CFormat("07  %12.3f", r.wall_mv[m]));
  page.Line(CFormat("08  %12.3f", r.wall_mh[m]));
  if (over) {
    page.Line(CFormat("09  %7.3f", r.fo[m]));
    page.Line(CFormat("10  %5.3f", r.fo_required[m]));
  } else {
    page.Line(std::string("09  ") + kOverturnOmitted);
  }
  page.Line(CFormat("14  %8.3f", r.moment));
  if (over) {
    page.Line(r.fo_judge[m] == kJudgeOk ? "11  OK " : "11  OUT");
    page.Line(r.fo_judge[m] == kJudgeOk ? "12  ≧ " : "12  ＜ ");
  }
}

// The cast cuts the fraction off: x0 = 1400, s = 100 and x = 2.567 give 1400 + 256 = 1656.
int map_x(int x0, double s, double x) { return x0 + static_cast<int>(x * s); }
// Rows grow downwards, so yb is the row of y_min and higher levels get smaller rows: yb = 800, s =
// 100, y_min = -2 and y = 1.5 give 800 - 350 = 450.
int map_y(int yb, double s, double y_min, double y) {
  return yb - static_cast<int>((y - y_min) * s);
}

}  // namespace

void uragome_figures(PageWriter& page, int kind) {
  if (kind != kPassiveFormula) return;
  page.Line("$0  VXB_ZN00.PFM");
  page.Drawing(0, "VXB_ZN00.PZK");
  page.Template(0, "VXB_ZN04.PFM", "VXB_ZN04.PZK");
}

// Only factor_lines depends on m; the berm rows come out the same for both variants of a case.
void uragome_point(PageWriter& page, int p, int /*t*/, int m, const PassiveResult& r) {
  if (r.kind == kPassiveFormula) {
    page.Line("$0  2行.PFM");
    page.Line(point_heading("00", p));
    // The part above water is turned into an equivalent submerged height: 1.0 m below and 0.5 m
    // above with weights 18 and 10 give 1.0 + 0.5 × 18 / 10 = 1.9 m. The result is the stored
    // r.height, not a sum formed here.
    if (r.converted == 1) {
      page.Line("$2  2行.PFM");
      page.Line(formula_format(
          "00    水上部の高さはγ/γ'で換算する h = %1.3f + %1.3f×%1.3f/%1.3f = %1.3f (m)", r.h_below,
          r.h_above, r.wet_weight, r.submerged_weight, r.height));
    }
    // The angle is held in radians and printed in degrees: a coefficient of 0.2 gives atan(0.2) =
    // 11.310. At zero this derivation is left out, though row 02 below still shows the angle.
    if (r.seismic_angle > 0.00001) {
      page.Line("$2  2行.PFM");
      page.Line(CFormat("00    θ' = tan$U-1$Zk' = tan$U-1$Z(%5.3f) = %6.3f (度)",
                        eng.check_point[p].pp_k, r.seismic_angle * 180.0 / kPi));
    }
    page.Template(2, r.full_wedge == 0 ? "VXB_ZN06.PFM" : "VXB_ZN07.PFM", "VXB_ZN06.PZK");
    page.Line(CFormat("00  %5.2f", r.friction_angle));
    page.Line(CFormat("01  %5.2f", r.wall_friction));
    page.Line(CFormat("02  %6.3f", r.seismic_angle * 180.0 / kPi));
    page.Line(CFormat("03  %7.3f", r.cot_zeta));
    page.Line(CFormat("04  %6.3f", r.bottom_width));
    page.Line(CFormat("05  %6.3f", r.crown_width));
    page.Line(CFormat("06  %6.3f", r.height));
    page.Line(CFormat("07  %5.3f", r.tan_zeta));
    page.Line(CFormat("08  %6.3f", r.reach));
    page.Line(CFormat("09  %7.3f", r.kp));
    page.Line(CFormat("10  %6.3f", r.used_weight));
    page.Line(CFormat("11  %8.3f", r.pp));
    page.Line(CFormat("12  %8.3f", r.pp_reduced));
    page.Line(CFormat("13  %8.3f", r.resistance));
    page.Line(CFormat("14  %6.3f", r.lever));
    page.Line(CFormat("15  %8.3f", r.moment));
    // A negative angle goes in brackets with one decimal, -15 as (-15.0), and others with two. Row
    // 01 has already given the same value without brackets.
    page.Line(r.wall_friction < 0.0 ? CFormat("17  (%5.1f)", r.wall_friction)
                                    : CFormat("17   %5.2f ", r.wall_friction));
  } else {
    // With a resistance of the other kind there is no wedge to show, so only the force and its
    // moment precede the factors.
    page.Line("$R  15");
    page.Line("$0  5行.PFM");
    page.Line(point_heading("01", p));
    page.Line(CFormat("03     R  = %8.3f (kN/m)", r.resistance));
    page.Line(CFormat("04     Rm = %8.3f (kN・m/m)", r.moment));
  }
  factor_lines(page, m, r);
  if (r.kind != kPassiveFormula) page.Line("$0  1行.PFM");
}

// Returns 0 also when there is nothing to write, and 1 only when the page cannot be opened.
int uragome_pdt() {
  bool any = false;
  for (int c = 0; c < kCases; ++c) any = any || (case_active(c) && block(c).passive_on == 1);
  if (!any) return 0;
  const int n = point_count();
  // Keeps the last positive kind met in the shown cases. It steers only the figures and the
  // spacing of the first block; each point is printed by its own kind. With none found it stays 0
  // and no figures appear.
  int kind = 0;
  for (int c = 0; c < kCases; ++c) {
    if (!shown(c)) continue;
    for (int p = 0; p < n; ++p)
      if (block(c).point[p].kind > 0) kind = block(c).point[p].kind;
  }

  PageWriter page;
  if (!open_report_page(page, chapter_file(kUragomeEntry, "URAGOME") + ".PDT", "裏込抵抗の検討"))
    return 1;
  page.Line("裏込抵抗の検討");
  write_pdt_header(page);
  page.Line("$M0 受働土圧を考慮した照査");
  page.Line("$1  1行.PFM");
  uragome_figures(page, kind);

  const bool both = eng.cond.stability_with_wall_surcharge == 1;
  // The method indexes the table of situation names, so a setting outside 0..2 is pulled to the
  // nearest end: 5 reads row 2.
  const int method = std::clamp(eng.cond.PartialFactorMethod, 0, 2);
  bool any_block = false;
  // Situations form the outer loop although cases are numbered tide first, so that all tides of
  // one situation stand under one heading. That heading needs only one tide switched on; the
  // passive results are not looked at yet.
  for (int s = 0; s < 4; ++s) {
    bool on = false;
    for (int t = 0; t < 4; ++t) on = on || eng.cases.case_on[t][s] == 1;
    if (!on) continue;
    page.Line("$M1 " + eng.situation_names.name[method][s].sit_heading);
    // any_block stays set across situations once a block has been written, while first starts
    // again with each situation.
    page.Line(kind == kPassiveUser && !any_block ? "$0  1行.PFM" : "$1  1行.PFM");
    bool first = true;
    for (int t = 0; t < 4; ++t) {
      const int c = 4 * t + s;
      if (!shown(c)) continue;
      // m is the index into the paired arrays of PassiveResult: 0 leaves the surcharge on the wall
      // out of the vertical force, 1 takes it in.
      for (int m = 0; m < (both ? 2 : 1); ++m) {
        std::string heading =
            CFormat("$M2 %s時%+7.3fm", eng.tide[t].tide_name.c_str(), eng.tide[t].tide_level);
        if (both)
          heading += m == 0 ? "  壁体上の上載荷重を鉛直力として考慮しない場合"
                            : "  壁体上の上載荷重を鉛直力として考慮する場合";
        page.Line(heading);
        page.Line(first ? "$0  1行.PFM" : "$1  1行.PFM");
        first = false;
        any_block = true;
        for (int p = 0; p < n; ++p) {
          const PassiveResult& r = block(c).point[p];
          if (r.kind == kPassiveFormula) {
            uragome_point(page, p, t, m, r);
            // The drawing named here is written only later, by uragome_pza.
            page.Drawing(0, drawing_name(c, p));
          } else if (r.kind == kPassiveUser) {
            uragome_point(page, p, t, m, r);
          }
        }
      }
    }
  }
  // The page is ended and closed before the drawings are opened. uragome_pza runs even if no point
  // is of the formula kind; it then opens its output and draws nothing.
  page.End();
  page.Close();
  uragome_pza();
  return 0;
}

// Gives the widest berm over all formula points, so that every drawing can share one scale.
// x_start and spare are fixed at 0. With no formula point, width stays at -999.0 and lowest at
// 9999.9. uragome_pza uses x_start and width and takes the height from drawing_extents.
void passive_extents(double& x_start, double& width, double& lowest, double& spare) {
  x_start = 0.0;
  width = -999.0;
  lowest = 9999.9;
  spare = 0.0;
  const int n = point_count();
  for (int c = 0; c < kCases; ++c) {
    if (!shown(c)) continue;
    for (int p = 0; p < n; ++p) {
      const PassiveResult& r = block(c).point[p];
      if (r.kind != kPassiveFormula) continue;
      width = std::max({width, r.bottom_width, r.crown_width});
      lowest = std::min(lowest, eng.check_point[p].pos_y);
    }
  }
}

int uragome_pza() {
  DrawingWriter out;
  if (!open_report_drawings(out, chapter_file(kUragomeEntry, "URAGOME") + ".PZA", "裏込抵抗の検討"))
    return 1;
  const DrawingExtents blocks = drawing_extents(1);
  DrawingExtents e = drawing_extents(0);
  const double top = blocks.y_max, bottom = blocks.y_min;
  // The wall face is drawn from bottom to top of the blocks, so both ends must lie inside the
  // height that sets the scale.
  e.y_max = std::max(e.y_max, top);
  e.y_min = std::min(e.y_min, bottom);
  double x_start, w, lowest, spare;
  passive_extents(x_start, w, lowest, spare);
  // No width or no height: the scale of the other range, or 0 (all at the origin).
  const double s = drawing_scale(2500, 1400, w - x_start, e.y_max - e.y_min);
  // The 200 units leave room above the highest level: a range of 6 m at s = 200 is 1200 units, yb
  // becomes 1400 and y_max falls on row 200.
  const int yb =
      static_cast<int>(round_unit((e.y_max - e.y_min) * s, 100.0, kRoundUser)) + 200;
  // Drawing height in lines of 100 units: yb = 1400 gives 15. A level mark reaching lower makes
  // out.Begin take more.
  const int head = (yb + 100) / 100;
  const int n = point_count();
  for (int c = 0; c < kCases; ++c) {
    if (!shown(c)) continue;
    for (int p = 0; p < n; ++p) {
      const PassiveResult& r = block(c).point[p];
      if (r.kind != kPassiveFormula) continue;
      out.Begin(drawing_name(c, p), 46,
                std::max(head, lines_holding(level_mark_bottom(yb, s, e.y_min, p, 0, 0.0, 0, 0))));
      draw_level_mark(out, 1000, yb, s, e.y_min, p, 0, 0.0, 0, 0);
      draw_passive_berm(out, 1400, yb, s, x_start, e.y_min, top, bottom, p, 0, r);
      out.End();
    }
  }
  out.Close();
  return 0;
}

// x0 is the wall face: the berm extends to its right, the wall stubs and height dimensions to its
// left. s, yb and y_min must be those used for the level mark, or the two will not line up.
void draw_passive_berm(DrawingWriter& out, int x0, int yb, double s, double x_origin,
                       double y_min, double top, double bottom, int p, int /*unused*/,
                       const PassiveResult& r) {
  auto X = [&](double x) { return map_x(x0, s, x - x_origin); };
  auto Y = [&](double y) { return map_y(yb, s, y_min, y); };
  auto line = [&](int x1, int y1, int x2, int y2, int style = 0) {
    out.Line(x1, y1, x2, y2, style, 3);
  };
  // The wall face.
  const int ybot = Y(bottom), ytop = Y(top);
  line(x0, ybot, x0 - 300, ybot);
  line(x0, ybot, x0, ytop);
  line(x0, ytop, x0 - 200, ytop);
  // The berm.
  const double y1 = eng.check_point[p].pos_y;
  // The base lies at the check point's level and the crown r.height above it.
  const int yc = Y(y1), yh = Y(y1 + r.height);
  const int xB = X(r.bottom_width), xb = X(r.crown_width);
  line(x0, yc, xB, yc);
  line(xB, yc, xb, yh);
  line(xb, yh, x0, yh);
  berm_dimension(x0, yc + 40, xB, yc + 40, CFormat("d1 = %1.3f", r.bottom_width), out, true);
  berm_dimension(x0, yh - 50, xb, yh - 50, CFormat("d2 = %1.3f", r.crown_width), out, false);
  berm_dimension_v(x0 - 160, yc, x0 - 160, yh, CFormat("h1 = %1.3f", r.height), out);

  // A plane that is practically level is not drawn, nor is its angle. This also keeps the division
  // by tan_zeta below from meeting zero.
  if (std::fabs(r.tan_zeta) > 0.00001) {
    // The failure plane: to the back slope with a level line back to the wall, or to
    // the crown.
    if (r.full_wedge == 0) {
      // The plane rises reach × tan ζ: a reach of 3 m at 0.5 ends 1.5 m above the base, 150 units
      // at s = 100.
      const int xe = X(r.reach), ye = yc - static_cast<int>(r.reach * r.tan_zeta * s);
      line(x0, yc, xe, ye, 1);
      line(xe, ye, x0, ye, 1);
      const std::string d3 = CFormat("d3 = %1.3f", r.reach);
      // The d2 dimension sits 50 units above the crown. If the level line is within 100 units of
      // the crown, d3 moves below that line to keep the two apart.
      if (std::abs(yh - ye) < 100)
        berm_dimension(x0, ye + 100, xe, ye + 100, d3, out, false);
      else if (std::fabs(r.reach) > 0.0001)
        berm_dimension(x0, ye - 50, xe, ye - 50, d3, out, false);
    } else {
      // Here the plane is carried to crown height: a height of 2 m at tan ζ = 0.5 needs 4 m. The
      // label gives this length first and the stored reach in brackets, and stands 125 units above
      // the crown to clear d2.
      const double reach = r.height / r.tan_zeta;
      const int xe = X(reach);
      line(x0, yc, xe, yh, 1);
      berm_dimension(x0, yh - 125, xe, yh - 125, CFormat("%1.3f(d3=%1.3f)", reach, r.reach), out,
                     false);
    }
    // The angle mark and its value.
    const double zeta = std::atan(r.tan_zeta);
    const int ex = x0 + static_cast<int>(100.0 * std::cos(zeta));
    const int ey = yc - static_cast<int>(100.0 * std::sin(zeta));
    // The end points change places with the sign of the angle, which keeps the same turning sense
    // from first to last point.
    if (zeta < 0.0)
      out.Triangle(ex, ey, x0, yc, x0 + 100, yc, 2);
    else
      out.Triangle(x0 + 100, yc, x0, yc, ex, ey, 2);
    out.Text(x0 + 125, (yc + ey) / 2 + 20, 50, 50, 0, 2, CFormat("θ=%7.3fﾟ", zeta * 180.0 / kPi));
  }
  // The resistance at its lever.
  const int ya = yc - static_cast<int>(r.lever * s);
  out.Dimension(x0 + 150, ya - 50, x0, ya, 50, 30, 1);
  // Where the plane ends on the back slope, the reduced force is followed by the unreduced one in
  // brackets; otherwise pp_reduced stands alone.
  out.Text(x0 + 175, ya - 25, 50, 50, 0, 2,
           r.full_wedge == 0 ? CFormat("Pp'= %1.3f(%1.3f)", r.pp_reduced, r.pp)
                             : CFormat("Pp = %1.3f", r.pp_reduced));
  berm_dimension_v(x0 - 40, yc, x0 - 40, ya, CFormat("y = %1.3f", r.lever), out);
}

// x1 must be the left end, because the text is placed from there. Spans up to 150 units get a
// plain line between the ticks.
void berm_dimension(int x1, int y1, int x2, int y2, const std::string& text, DrawingWriter& out,
                    bool below) {
  out.Line(x1, y1 - 15, x1, y1 + 15, 0, 3);
  out.Line(x2, y2 - 15, x2, y2 + 15, 0, 3);
  if (std::abs(x1 - x2) > 150)
    out.Dimension(x1, y1, x2, y2, 50, 30, 2);
  else
    out.Line(x1, y1, x2, y2, 0, 3);
  const int n = plat::Cp932Length(text);
  // Centres the text at 25 units per counted character, but never less than 50 from x1. From 1400
  // to 1900, 10 characters start at 1400 + (500 - 250) / 2 = 1525; from 1400 to 1500 the centring
  // gives 1325, and the limit makes it 1450.
  const int x = std::max(x1 + (std::abs(x1 - x2) - 25 * n) / 2, x1 + 50);
  out.Text(x, below ? y1 + 60 : y1 - 10, 50, 50, 0, 2, text);
}

// y1 must be the lower end, the larger row, as the turned text runs upwards from it.
void berm_dimension_v(int x1, int y1, int x2, int y2, const std::string& text, DrawingWriter& out) {
  out.Line(x1 - 15, y1, x1 + 15, y1, 0, 3);
  out.Line(x2 - 15, y2, x2 + 15, y2, 0, 3);
  if (std::abs(y1 - y2) > 150)
    out.Dimension(x1, y1, x2, y2, 50, 30, 2);
  else
    out.Line(x1, y1, x2, y2, 0, 3);
  const int n = plat::Cp932Length(text);
  // From row 1000 to 600, 10 characters start at 1000 - (400 - 250) / 2 = 925. There is no limit
  // as in berm_dimension: on a span shorter than the text, the start falls below y1.
  out.Text(x1 - 10, y1 - (std::abs(y1 - y2) - 25 * n) / 2, 50, 50, 90, 2, text);
}

// The names are the keys by which these reports are looked up; the int handed to a report is
// ignored by both.
void add_check_reports(EnginePhases& phases) {
  phases.reports["uragome_pdt"] = [](int) { return uragome_pdt(); };
  phases.reports["bearing_csv"] = [](int) { return bearing_csv(); };
}

}  // namespace engine
