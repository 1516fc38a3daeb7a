// The drawings of the self-weight and buoyancy pages: the wall section with its pieces per
// tide level (BDVnn.PZK), and the submerged pieces per tide level and factor set
// (FDVAtnn.PZK).
#include <cmath>

#include "body_report_text.h"
#include "engine_control/settings.h"
#include "engine_reports/body_reports.h"
#include "engine_reports/label_places.h"
#include "platform/cp932.h"

namespace engine {

using plat::CFormat;

// Writes two drawing files: the wall section with its pieces per tide, and the pieces under
// buoyancy per tide and factor set. One frame fixes scale, baseline and height for a whole file,
// and each piece set is turned into the lines and numbers the drawing routines take. Both writers
// open the output first, returning 1 if that fails, then run Begin, the drawing calls and End for
// each selected case, and Close once after the loops.
PieceDrawingFrame piece_drawing_frame() {
  PieceDrawingFrame f;
  f.e = drawing_extents(0);
  const double range = f.e.y_max - f.e.y_min;
  f.s = drawing_scale(1800, 1800, f.e.x_max - f.e.x_min, range);
  // Cut to whole units, this value feeds both results: 1234 puts the baseline at 1684 and, by
  // integer division of 2184, the height at 21.
  const int drawn = static_cast<int>(std::trunc(range * f.s));
  f.y0 = drawn + 450;
  f.height = (drawn + 950) / 100;
  return f;
}

// Origin 1000, baseline and scale must match those given to draw_section, or the dimensions no
// longer line up with the wall.
void draw_frame_dimensions(DrawingWriter& out, const PieceDrawingFrame& f) {
  draw_dimension(out, 0, 1000, f.y0, f.s, f.e.x_min, f.e.y_min, f.e.y_max);
  draw_dimension(out, 1, 1000, f.y0, f.s, f.e.x_min, f.e.y_min, f.e.y_max);
  draw_dimension_v(out, 2, 1000, f.y0, f.s, f.e.x_min, f.e.y_min, f.e.x_max);
  draw_dimension_v(out, 3, 1000, f.y0, f.s, f.e.x_min, f.e.y_min, f.e.x_max);
}

PieceSetDrawing piece_set_drawing(const PieceSet& set) {
  PieceSetDrawing d;
  d.water_level = set.design_level;
  // Counts are clamped here and in both inner loops: a negative one gives no entries, and one too
  // large stops at the array's limit.
  const int pieces = std::min(std::max(set.count, 0), kSetPieces);
  for (int k = 0; k < pieces; ++k) {
    const WallPiece& p = set.pieces[k];
    PieceDrawing pd;
    pd.slot = p.block;
    for (int l = 0; l < std::min(std::max(p.line_count, 0), kPieceLines); ++l)
      pd.lines.push_back({p.line_x1[l], p.line_y1[l], p.line_x2[l], p.line_y2[l]});
    for (int i = 0; i < std::min(std::max(p.count, 0), kPieceElements); ++i)
      pd.numbers.push_back({p.element[i].x, p.element[i].y});
    d.pieces.push_back(std::move(pd));
  }
  return d;
}

int jijyu_pza() {
  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(engine_settings.page_no[8], "JIJYU", ".PZA"),
                            "自重算定"))
    return 1;
  const PieceDrawingFrame f = piece_drawing_frame();
  for (int t = 0; t < kTides; ++t) {
    if (!body_text::tide_written(t)) continue;
    const PieceSetDrawing pieces = piece_set_drawing(wall_sets[t]);
    const int tide = one_set_for_all_tides == 1 ? -1 : t;
    // Begin takes the height up front, so the bottom of the level mark is worked out before it is
    // drawn. The arguments must stay the same as in the draw_level_mark call, or the sheet may be
    // too short for the mark.
    out.Begin(CFormat("BDV%02d.PZK", t), 46,
              std::max(f.height, lines_holding(level_mark_bottom(f.y0, f.s, f.e.y_min, -1, 0, 0.0,
                                                                  0, tide))));
    draw_level_mark(out, 800, f.y0, f.s, f.e.y_min, -1, 0, 0.0, 0, tide);
    if (eng.cond.hatching_sw == 1) draw_hatch(out, 1000, f.y0, f.s, f.e.x_min, f.e.y_min, 0);
    draw_section(out, 1000, f.y0, f.s, f.e.x_min, f.e.y_min, 1, 0);
    draw_piece_lines(pieces, out, 1000, f.y0, f.s, f.e.x_min, f.e.y_min, f.e.x_max,
                     kPieceLinesOnly);
    draw_piece_numbers(pieces, out, 1000, f.y0, f.s, f.e.x_min, f.e.y_min);
    draw_frame_dimensions(out, f);
    out.End();
  }
  out.Close();
  return 0;
}

int furyoku_pza() {
  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(engine_settings.page_no[9], "FURYOKUA", ".PZA"),
                            "浮力算定"))
    return 1;
  const PieceDrawingFrame f = piece_drawing_frame();
  for (int t = 0; t < kTides; ++t) {
    // The tides are tested directly and not through tide_written, so one piece set shared by all
    // tides still gives buoyancy drawings for each active tide.
    if (tide_any[t] != 1 || tide_weights[t].buoyancy_acts == 0) continue;
    for (int j = 0; j < kFactorSets; ++j) {
      // Set 0 is drawn for every tide that gets this far, a later set only when its level is
      // flagged as different.
      if (j != 0 && tide_weights[t].level_differs[j] != 1) continue;
      const PieceSet& set = buoyancy_sets[j][t];
      const PieceSetDrawing pieces = piece_set_drawing(set);
      // Set 1 passes code 2 and set 2 code 3; code 1 does not occur here.
      const int code = j == 0 ? 0 : j + 1;
      out.Begin(CFormat("FDVA%1d%02d.PZK", t, j), 46,
                std::max(f.height, lines_holding(level_mark_bottom(f.y0, f.s, f.e.y_min, -1, code,
                                                                    set.design_level, 0, t))));
      draw_level_mark(out, 800, f.y0, f.s, f.e.y_min, -1, code, set.design_level, 0, t);
      if (eng.cond.hatching_sw == 1)
        draw_hatch_below(out, 1000, f.y0, f.s, f.e.x_min, f.e.y_min, 0, f.e.x_min,
                         set.design_level, f.e.x_max, set.design_level, t);
      draw_section(out, 1000, f.y0, f.s, f.e.x_min, f.e.y_min, 1, 0);
      draw_piece_lines(pieces, out, 1000, f.y0, f.s, f.e.x_min, f.e.y_min, f.e.x_max,
                       kPieceLinesOnly);
      // Water lines need the switch on and a gap of at least 0.0001 between tide level and design
      // level.
      if (eng.cond.buoyancy_line == 1 && body_text::differs(eng.tide[t].tide_level, set.design_level))
        draw_water_lines(pieces, out, 1000, f.y0, f.s, f.e.x_min, f.e.y_min, f.e.x_max, t);
      draw_piece_numbers(pieces, out, 1000, f.y0, f.s, f.e.x_min, f.e.y_min);
      draw_frame_dimensions(out, f);
      out.End();
    }
  }
  out.Close();
  return 0;
}

}  // namespace engine
