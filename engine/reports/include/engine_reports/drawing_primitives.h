// Drawing primitives of the engine's report drawings: the wall's cross-section with its
// block letters, the hatches by unit weight, the part below a water line, the weight
// pieces' division lines and numbers, the water-level symbol, the columns of level marks,
// the dimension chains and the arrow heads of load arrows. Every drawing writer composes
// its drawing from these, so all drawings show the wall in one way.
//
// The routines append records to an open DrawingWriter and never open, name or close a
// file. They read the engine's tables (eng, block_outlines, fill_regions, shape_contours,
// the driver's levels) and what the caller hands them.
//
// Drawing frame: a model point (x, y) in metres goes to
//   X = ox + trunc(scale * (x - x0)),  Y = oy - trunc(scale * (y - y0))
// (truncation toward zero; Y grows downward). A record one of whose coordinates is not
// finite or does not fit an int is left out; a scale of 0 draws at the origin.
#pragma once

#include <string_view>
#include <vector>

#include "engine_control/drawing_records.h"
#include "engine_reports/label_places.h"

namespace engine {

// The wall's extents in metres; the largest values start at -9999.9, the smallest at
// 9999.9 (so an empty model gives a negative range).
struct DrawingExtents {
  double x_max = -9999.9;
  double x_min = 9999.9;
  double y_max = -9999.9;
  double y_min = 9999.9;
};

// drawing_extents: over the points of every used block; unless mode is 1 the y range also
// takes the design H.W.L. and L.W.L., the level and R.W.L. of every tide level in use and
// the other levels the level columns mark (the crown, the wall bottom, the elevation points
// and the check points), so that every mark stands at its level inside the drawing.
DrawingExtents drawing_extents(int mode);

// drawing_scale: drawing units per metre that fit a width x height range (m) into a box of
// box_w x box_h units: the smaller of box_w / width and box_h / height over the ranges of
// at least 0.0001; 0 when neither range is.
double drawing_scale(double box_w, double box_h, double width, double height);

// The piece set's drawing data: per piece its block slot, its division lines and the points
// at which its sub-pieces are numbered (from 1); the set's water level (m).
struct PieceDivisionLine {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};
struct PieceNumberPoint {
  double x = 0.0, y = 0.0;
};
struct PieceDrawing {
  int slot = -1;
  std::vector<PieceDivisionLine> lines;
  std::vector<PieceNumberPoint> numbers;
};
struct PieceSetDrawing {
  std::vector<PieceDrawing> pieces;
  double water_level = 0.0;
};

// Modes of draw_piece_lines.
inline constexpr int kPieceLinesOnly = 0;
inline constexpr int kPieceLinesWithWater = 2;

// A block is related when a check point in use (with tsunami 1: a tsunami check point in
// use) has its related-block flag for the slot set.
bool block_related(int slot, int tsunami);

// draw_section: the outline of every used block in slot order (lines 0 1; slit openings and
// catalogue edges of another line kind 1 1), the letter of every related block; with
// embankment 1 and the condition file's embankment switch on, the embankment line.
int draw_section(DrawingWriter& out, int ox, int oy, double scale, double x0, double y0,
                 int embankment, int tsunami);

// draw_hatch: the related blocks filled in ascending block number, each outline and inner
// region coloured by its unit weight.
int draw_hatch(DrawingWriter& out, int ox, int oy, double scale, double x0, double y0, int tsunami);

// draw_hatch_below: the parts of the related blocks on and below the water line through
// (x1, y1) and (x2, y2), in hatch colour 10. With tsunami 0 and the buoyancy-line switch on,
// wave-absorbing blocks (types 4 and 8) are cut at the level of the given tide instead.
int draw_hatch_below(DrawingWriter& out, int ox, int oy, double scale, double x0, double y0,
                     int tsunami, double x1, double y1, double x2, double y2, int tide);

// draw_piece_lines: every division line of the set (lines 1 2); with kPieceLinesWithWater a
// dashed line (3 2) at the set's water level, 50 units beyond both ends of the wall.
int draw_piece_lines(const PieceSetDrawing& pieces, DrawingWriter& out, int ox, int oy,
                     double scale, double x0, double y0, double right_x, int mode);

// draw_water_lines: two dashed lines (3 2): the tide's level up to its front water-line
// end, and the set's water level from the tide's residual-water line start onward; a line
// whose end no related block gave is not drawn.
int draw_water_lines(const PieceSetDrawing& pieces, DrawingWriter& out, int ox, int oy,
                     double scale, double x0, double y0, double right_x, int tide);

// draw_piece_numbers: the sub-piece numbers of the pieces of polygon and rectangle blocks.
int draw_piece_numbers(const PieceSetDrawing& pieces, DrawingWriter& out, int ox, int oy,
                       double scale, double x0, double y0);

// rotate_point: (x, y) turned about (cx, cy) by the angle of cosine c and sine s, scaled by
// k and moved to (tx, ty).
int rotate_point(double x, double y, double cx, double cy, double c, double s, double k, double tx,
                 double ty, double& rx, double& ry);

// draw_water_mark: the water-level symbol with its tip at (x, y), turned by angle (radians):
// a triangle 40 wide and 40 high above three bars 120, 80 and 40 wide.
int draw_water_mark(DrawingWriter& out, int x, int y, double angle);

// draw_level_scale: the column of level marks (size 40) to the right of ox: the tide
// levels in use, the R.W.L. when with_rwl is 1, the check point given (negative: all), then
// the crown, the wall bottom and the elevation points unless already marked. point_choice
// 0 takes a check point's working y, 1 its entered y.
int draw_level_scale(DrawingWriter& out, int ox, int oy, double scale, double y0, int check_point,
                     int point_choice, int with_rwl, double rwl);

// draw_level_mark: the column of level marks (size 50) to the left of ox: the R.W.L. of the
// given tide (negative: none), the tide levels, the check point given (-1 all, below -1
// none), by code the wave action height (1) or a calculation level (2-17), then the crown,
// the wall bottom and the elevation points unless already marked.
int draw_level_mark(DrawingWriter& out, int ox, int oy, double scale, double y0, int check_point,
                    int code, double level, int point_choice, int tide);

// level_scale_bottom, level_mark_bottom: the lowest drawing y that the column of
// draw_level_scale or draw_level_mark with the same arguments reaches (its last row, or
// the bars of a water-level symbol below it), crowded rows moved down included; 0 when it
// marks nothing. A drawing takes at least lines_holding(that y) page lines, so that no mark
// runs past its lower edge.
int level_scale_bottom(int oy, double scale, double y0, int check_point, int point_choice,
                       int with_rwl, double rwl);
int level_mark_bottom(int oy, double scale, double y0, int check_point, int code, double level,
                      int point_choice, int tide);
// lines_holding: the page lines of a drawing whose lower edge lies 50 units or more below y.
int lines_holding(int y);

// draw_dimension: the horizontal dimension chain of list 0 (above the wall, top its largest
// y) or 1 (below the origin level), with the overall dimension when two pieces or more
// were drawn. Sorts the list by x in place. -1 (nothing written) with fewer than 2 points.
int draw_dimension(DrawingWriter& out, int list, int ox, int oy, double scale, double x0, double y0,
                   double top);

// draw_dimension_v: the vertical dimension chain of list 2 (right inner) or 3 (right outer)
// right of the wall (right its largest x), upright texts. Sorts the list by y in place.
int draw_dimension_v(DrawingWriter& out, int list, int ox, int oy, double scale, double x0,
                     double y0, double right);

// draw_arrow_head: the two strokes (lines 0 code) of the head at (x2, y2) of a horizontal
// or vertical arrow from (x1, y1). 1 (nothing drawn) when the points coincide; an oblique
// arrow draws nothing and gives 0.
int draw_arrow_head(DrawingWriter& out, int x1, int y1, int x2, int y2, int code, int length,
                    int half_width);

// The previous layer-height text of a pressure diagram: its x and upper end.
struct LayerTextPlace {
  int x = 0, top = 0;
};

// draw_layer_height: the height of one pressure layer from yt to yb beside the diagram's
// axis x0: a dimension at x0 - 50 (a plain line when under 61 units), the height in the
// "%1.3lf" form turned upright beside it, 60 units further out when it would run into
// the text of the layer above.
void draw_layer_height(DrawingWriter& out, int x0, int yt, int yb, double height,
                       LayerTextPlace& previous);

// draw_unreduced_layer: the outline (line kind 1) of a layer's pressure before the
// reduction: from the axis at yt to ut, down to ub at yb and back to the axis.
void draw_unreduced_layer(DrawingWriter& out, int x0, int yt, int yb, int ut, int ub);

}  // namespace engine
