// The tsunami drawing collections: wave pressure and uplift per case on the cross-section
// (nnTSU_HAATSU.PZA), the weight pieces (nnTSU_JIJYUU.PZA) and the buoyancy pieces per case
// (nnTSU_FURYOK.PZA), with their level columns.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing_frame.h"
#include "engine_checks/stability.h"
#include "engine_control/anchor_catalogue.h"
#include "engine_control/block_points.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/body_reports.h"
#include "engine_reports/drawing_primitives.h"
#include "engine_reports/infill_tsunami_reports.h"
#include "engine_reports/water_reports.h"
#include "platform/cp932.h"

namespace engine {

using plat::CFormat;

namespace {

// Levels closer than this count as one level, and an uplift, figure width or pressure range no
// larger than this counts as zero.
constexpr double kTol = 0.0001;

int len(const std::string& s) { return plat::Cp932Length(s); }

struct LevelEntry {
  double level;
  int kind;  // 1 still water level, 2 plane, 3 other
  std::string label;
};

// The entries of a level column, sorted from high to low by the comb sort of the system.
std::vector<LevelEntry> level_entries(int k, int point, bool left) {
  std::vector<LevelEntry> e;
  // The water level goes in first, so a crown, bottom or dimension level that coincides with it is
  // dropped later and the row keeps its kind 1, which draws the water mark. Planes are pushed
  // without that test, so two points on the same plane each keep a labelled row.
  e.push_back({eng.tsunami.tide[k].tt_level, 1, eng.tsunami.tide[k].tt_name});
  for (int i = 0; i < tsunami_points(); ++i)
    if (point < 0 || point == i) {
      // A negative point takes the planes of all check points, otherwise only the one asked for.
      std::string label = " ";
      label += check_point_name(i);
      label += left ? "  " : " ";
      e.push_back({eng.tsunami_point[i].front_y, 2, label});
    }
  // Adds an unlabelled level unless an entry within kTol is already there, so the labelled entries
  // must be pushed before the first call.
  auto add = [&](double level) {
    for (const LevelEntry& x : e)
      if (std::fabs(x.level - level) < kTol) return;
    e.push_back({level, 3, ""});
  };
  add(crown_level_used);
  add(wall_bottom_level);
  const DimensionPointList& d = eng.dimension_lists[4];
  for (int i = 0; i < d.count && i < kDimensionPoints; ++i) add(d.y[i]);
  // The columns only ever push a row downwards, so their placement works only on entries running
  // from high to low.
  drawing::comb_sort(e, [](const auto& a, const auto& b) { return a.level > b.level; });
  return e;
}

// Drawing y grows downwards: y_base lands on height and higher levels get smaller values. With
// height 1700, s 200 and y_base -1.0, level 3.0 gives 1700 - 800 = 900.
int level_y(double level, int height, double s, double y_base) {
  return height - static_cast<int>((level - y_base) * s);
}

// The lines a drawing takes so that its level column (rows 80 apart at the least, water
// symbols' bars 30 below their row) ends above its lower edge.
int column_lines(int lines, int height, double s, double y_base, int k, int point, bool left) {
  // The loop repeats the row placement of both column functions. A change of the spacing there has
  // to be made here too, or the drawing takes too few lines for its column.
  int prev = 0, bottom = 0;
  for (const LevelEntry& x : level_entries(k, point, left)) {
    const int y = level_y(x.level, height, s, y_base);
    // Levels at y 300, 320 and 500 get rows at 300, 380 and 500. As prev starts at 0, the top row
    // lies at 80 or lower.
    prev = y < prev + 80 ? prev + 80 : y;
    bottom = std::max(bottom, prev + (x.kind == 1 ? 30 : 0));
  }
  return std::max(lines, lines_holding(bottom));
}

}  // namespace

void tsu_level_column_right(DrawingWriter& out, int x0, int height, double s, double y_base, int k,
                            int point) {
  std::vector<LevelEntry> e = level_entries(k, point, false);
  // Labels are padded to the longest one so that the level figures stand under each other.
  int longest = 0;
  for (const LevelEntry& x : e) longest = std::max(longest, len(x.label));
  int prev = 0;
  for (const LevelEntry& x : e) {
    const int y = level_y(x.level, height, s, y_base);
    const int yp = y < prev + 80 ? prev + 80 : y;
    // The row line ends just past its text at 25 units a character: with a longest label of 6, the
    // text takes 14 characters from x0 + 195 to x0 + 545 and the line ends at x0 + 570.
    const int end = x0 + 25 * (longest + 12) + 120;
    if (yp == y) {
      out.Line(x0, y, end, yp, 0, 2);
    } else {
      // A row pushed off its level is joined to it by a short stub at the true height and a
      // slanted piece, so the drawing still shows where the level is.
      out.Line(x0, y, x0 + 25, y, 0, 2);
      out.Line(x0 + 25, y, x0 + 50, yp, 0, 2);
      out.Line(x0 + 50, yp, end, yp, 0, 2);
    }
    out.Text(x0 + 195, yp - 10, 50, 50, 0, 2, plat::Cp932Pad(x.label, longest, false) + CFormat("%+8.3f", x.level));
    if (x.kind == 1) draw_water_mark(out, x0 + 110, yp, 0.0);
    prev = yp;
  }
}

void tsu_level_column_left(DrawingWriter& out, int x0, int height, double s, double y_base, int k,
                           int point) {
  int prev = 0;
  for (const LevelEntry& x : level_entries(k, point, true)) {
    const int y = level_y(x.level, height, s, y_base);
    const int yp = y < prev + 80 ? prev + 80 : y;
    const std::string t = " " + x.label + CFormat("%+8.3f", x.level);
    // The text ends at x0 - 50 whatever its length, so the figures line up without padding: 12
    // characters start at x0 - 350.
    const int text_x = x0 - 50 - 25 * len(t);
    // A water level row runs 120 further out to make room for its mark beside the text.
    const int xe = x.kind == 1 ? text_x - 120 : text_x;
    out.Line(x0, y, x0 - 25, y, 0, 2);
    out.Line(x0 - 25, y, x0 - 50, yp, 0, 2);
    out.Line(x0 - 50, yp, xe, yp, 0, 2);
    out.Text(text_x, yp - 10, 50, 50, 0, 2, t);
    if (x.kind == 1) draw_water_mark(out, xe + 85, yp, 0.0);
    prev = yp;
  }
}

void tsunami_profile_extents(double& p_min, double& p_max, double& z_min, double& z_max) {
  // p_min stays at 0, so the pressure scale starts from zero. With no case switched on, the other
  // three keep their start values: the caller's p_max - p_min is then negative, which gives scale
  // 0, and its min and max with the section extents ignore z_min and z_max.
  p_min = 0.0;
  p_max = -999.0;
  z_min = 999.0;
  z_max = -999.0;
  for (int k = 0; k < kTsunamiCases; ++k) {
    if (!tsunami_case_on(k)) continue;
    const WavePressureProfile& pr = tsunami_profiles[k];
    for (int s = 0; s < pr.count; ++s) {
      p_max = std::max({p_max, pr.p_top[s], pr.p_bottom[s]});
      z_max = std::max({z_max, pr.level_top[s], pr.level_bottom[s]});
      z_min = std::min({z_min, pr.level_top[s], pr.level_bottom[s]});
    }
  }
}

double tsunami_uplift_max() {
  // The result is 0 when no case is on, as the search starts there.
  double q = 0.0;
  for (int k = 0; k < kTsunamiCases; ++k)
    if (tsunami_case_on(k))
      for (int i = 0; i < tsunami_points(); ++i) q = std::max(q, tsunami_uplifts[k][i].q);
  return q;
}

void tsu_uplift_diagram(DrawingWriter& out, const std::array<TsunamiUplift, kTsunamiPoints>& up,
                        int x0, int height, double x_min, double y_base, double s, double sp) {
  // Maps a section x to the drawing, with x_min falling on x0.
  auto X = [&](double x) { return x0 + static_cast<int>((x - x_min) * s); };
  int prev_y = 0;
  for (int i = 0; i < tsunami_points(); ++i) {
    const TsunamiUplift& u = up[i];
    if (u.q <= kTol || u.width <= kTol) continue;
    const EngineTsunamiCheckPoint& tp = eng.tsunami_point[i];
    const DrawPoint p1{X(tp.front_x), level_y(tp.front_y, height, s, y_base)};
    // The pressure is set off downwards from the base at the front: q 25.5 with sp 10 reaches 255
    // units below it. The rear corner p3 takes the same y, so the lower edge is level even where
    // the front and rear of the base differ in height.
    const DrawPoint p2{p1.x, p1.y + static_cast<int>(sp * u.q)};
    const DrawPoint p4{X(tp.rear_x), level_y(tp.rear_y, height, s, y_base)};
    const DrawPoint p3{p4.x, p2.y};
    if (eng.cond.hatching_sw == 1) {
      const HatchColour& c = hatch_colours[8];
      out.Polygon(1, 3, kColourBlack, 1, colour_field(c.r, c.g, c.b), 1, {p1, p2, p3, p4});
    } else {
      out.Line(p1.x, p1.y, p2.x, p2.y, 0, 3);
      out.Line(p2.x, p2.y, p3.x, p3.y, 0, 3);
      out.Line(p3.x, p3.y, p4.x, p4.y, 0, 3);
      out.Line(p4.x, p4.y, p1.x, p1.y, 0, 3);
    }
    draw_arrow_head(out, p2.x, p2.y, p1.x, p1.y, 2, 35, 12);
    draw_arrow_head(out, p3.x, p3.y, p4.x, p4.y, 2, 35, 12);
    const std::string text = CFormat("%1.3f kN/m\\U2", u.q);
    // The text is turned by 90 degrees, so its width counts as height. The three characters of \U2
    // are left out: "25.500 kN/m\U2" has 14 characters, which gives 11 * 25 = 275.
    const int w = (len(text) - 3) * 50 / 2;
    int x = p1.x - 10;
    const int y = p2.y - 10;
    // The label runs upwards from y. If its upper end would pass the start of the previous point's
    // label, it moves 55 outwards.
    if (y - w < prev_y) x -= 55;
    // A value longer than its figure is high slides along the figure's front, then outward.
    out.BeginLabel(plat::ChainAlong(true, w, 5, {0, -55, -110}));
    out.Text(x, y, 50, 50, 90, 2, text);
    out.EndLabel();
    prev_y = y;
  }
}

// An uplift figure reaches up to 500 units under the base at the largest pressure: past
// the (H + 400)/100 lines it would run into what follows the drawing.
int haatsu_lines(const std::array<TsunamiUplift, kTsunamiPoints>& up, int height, double s,
                 double y_base, double sp) {
  int bottom = height + 400;
  for (int i = 0; i < tsunami_points(); ++i) {
    const TsunamiUplift& u = up[i];
    if (u.q <= kTol || u.width <= kTol) continue;
    // This must stay the same sum as p2.y in tsu_uplift_diagram, since it foretells where that
    // figure ends.
    const int y = level_y(eng.tsunami_point[i].front_y, height, s, y_base) + static_cast<int>(sp * u.q);
    bottom = std::max(bottom, y + 50);
  }
  // A bottom raised by a figure is rounded up to whole lines, the plain one is cut off. Height
  // 1750 gives 2150 and 21 lines; a figure reaching 2210 gives 2260 and 23 lines.
  return bottom == height + 400 ? bottom / 100 : (bottom + 99) / 100;
}

int tsu_haatsu_pza() {
  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(engine_settings.page_no[31], "TSU_HAATSU", ".PZA"),
                            "津波波力の算定"))
    return 1;
  const DrawingExtents ext = drawing_extents(0);
  double p_min, p_max, z_min, z_max;
  tsunami_profile_extents(p_min, p_max, z_min, z_max);
  // No pressure at all: the diagram stays on its axis.
  const double sp = p_max - p_min > kTol ? 500.0 / (p_max - p_min) : 0.0;
  // The range covers the section and the pressure profiles of all active cases, so all case
  // drawings share one scale and a profile rising above the crown stays inside.
  const double top = std::max(ext.y_max, z_max);
  const double y_base = std::min(ext.y_min, z_min);
  const double s = drawing_scale(1600.0, 2000.0, ext.x_max - ext.x_min, top - y_base);
  // The 100 added leaves a margin: a range of 1600 units gives height 1700 and puts the top at y
  // 100.
  const int height = static_cast<int>((top - y_base) * s) + 100;
  for (int k = 0; k < kTsunamiCases; ++k) {
    if (!tsunami_case_on(k)) continue;
    // tsu_haatsu_pdt refers to the drawing by this same name, so both formats must change
    // together.
    out.Begin(CFormat("TSUHZU%02d.PZK", k), 46,
              column_lines(haatsu_lines(tsunami_uplifts[k], height, s, y_base, sp), height, s, y_base,
                           k, -1, false));
    if (eng.cond.hatching_sw == 1) draw_hatch(out, 1400, height, s, ext.x_min, y_base, 1);
    draw_section(out, 1400, height, s, ext.x_min, y_base, 0, 1);
    draw_wave_pressure(out, tsunami_profiles[k], p_min, p_max, y_base, top, sp, s, 1000, height, k, 0);
    tsu_uplift_diagram(out, tsunami_uplifts[k], 1400, height, ext.x_min, y_base, s, sp);
    // The column begins 150 to the right of the section, which itself starts at 1400.
    tsu_level_column_right(out, static_cast<int>((ext.x_max - ext.x_min) * s) + 1550, height, s, y_base, k, -1);
    out.End();
  }
  out.Close();
  return 0;
}

namespace {

// Draws the section with its pieces, numbers and dimensions for both weight and buoyancy. k only
// selects the water level shown in the left column.
void piece_drawing(DrawingWriter& out, const PieceDrawingFrame& f, const PieceSet& set, int k, int line_mode,
                   bool buoyancy) {
  const DrawingExtents& e = f.e;
  tsu_level_column_left(out, 800, f.y0, f.s, e.y_min, k, -1);
  if (eng.cond.hatching_sw == 1) {
    // Buoyancy hatches only what lies below a level line at the design level, given by two points
    // far out at x -1000 and 1000.
    if (buoyancy)
      draw_hatch_below(out, 1000, f.y0, f.s, e.x_min, e.y_min, 1, -1000.0, set.design_level, 1000.0,
                       set.design_level, -1);
    else
      draw_hatch(out, 1000, f.y0, f.s, e.x_min, e.y_min, 1);
  }
  draw_section(out, 1000, f.y0, f.s, e.x_min, e.y_min, 0, 1);
  const PieceSetDrawing d = piece_set_drawing(set);
  draw_piece_lines(d, out, 1000, f.y0, f.s, e.x_min, e.y_min, e.x_max, line_mode);
  draw_piece_numbers(d, out, 1000, f.y0, f.s, e.x_min, e.y_min);
  draw_frame_dimensions(out, f);
}

}  // namespace

int tsu_jijyuu_pza() {
  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(engine_settings.page_no[32], "TSU_JIJYUU", ".PZA"),
                            "自重の算定"))
    return 1;
  const PieceDrawingFrame f = piece_drawing_frame();
  // The weights do not depend on the case, so there is one drawing, numbered 0, and its column
  // shows the water level of case 0.
  out.Begin(CFormat("TSUBDV%02d.PZK", 0), 46,
            column_lines(f.height, f.y0, f.s, f.e.y_min, 0, -1, true));
  piece_drawing(out, f, tsunami_weights_rec.set, 0, kPieceLinesOnly, false);
  out.End();
  out.Close();
  return 0;
}

int tsu_furyok_pza() {
  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(engine_settings.page_no[33], "TSU_FURYOK", ".PZA"),
                            "浮力の算定"))
    return 1;
  const PieceDrawingFrame f = piece_drawing_frame();
  for (int k = 0; k < kTsunamiCases; ++k) {
    const TsunamiBuoyancySums& b = tsunami_buoyancy_rec[k];
    // The same test as in tsu_furyok_pdt, so that each drawing named on the page is written here.
    if (b.flag != 1) continue;
    out.Begin(CFormat("TSUFDVA%1d.PZK", k), 46,
              column_lines(f.height, f.y0, f.s, f.e.y_min, k, -1, true));
    // The water line only where the buoyancy level is the still water level.
    const int mode = b.set.design_level < 999.0 ? kPieceLinesWithWater : kPieceLinesOnly;
    piece_drawing(out, f, b.set, k, mode, true);
    out.End();
  }
  out.Close();
  return 0;
}

}  // namespace engine
