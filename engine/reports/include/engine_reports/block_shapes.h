// Block shape drawings: nnSKJKNS.PZA with one drawing BLKSNP%02d.PZK per caisson,
// cellular block and L-shaped block, each on one framed sheet with its name; a caisson or
// cellular block in three views (section, side view along its length, plan).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine_control/drawing_records.h"
#include "engine_control/tables.h"

namespace engine {

// The extents of one view in metres.
struct ViewExtents {
  double x_min = 9999.9, x_max = -9999.9, y_min = 9999.9, y_max = -9999.9;
  double width = 0.0, height = 0.0;
  void take(double x, double y);
  void close();  // width and height
};

// The state the shape drawings and the dimension plot share: the text unit, the scale,
// per view (0 section, 1 side, 2 plan) its extents and origin, and the point lists.
struct BlockShapeDrawing {
  int text_unit = 50;
  double scale = 0.0;
  std::array<ViewExtents, 3> view;
  std::array<int, 3> origin_x{}, origin_y{};
  std::vector<double> d_x, d_y;  // section of an L-shaped block
  std::vector<double> s_x, s_y;  // side view
  std::vector<double> h_x, h_y;  // plan
  // The sheet position of a model point of view v: X + trunc((x - x min) s),
  // Y - trunc((y - y min) s).
  int sheet_x(int v, double x) const;
  int sheet_y(int v, double y) const;
};

extern BlockShapeDrawing block_shape;

// The side-view and plan points of the caisson or cellular block in the slot.
void caisson_view_points(int slot);
// The three views' extents: the section's outline points, the side and plan lists.
void caisson_view_extents(int slot);
// The scale and the three origins of the sheet.
void caisson_sheet_layout();
// Where the views' segments go: a group comment, then segments of view v (0 section,
// 1 side, 2 plan) in model metres with their line kind (0 solid, 1 hidden).
struct ViewSink {
  virtual ~ViewSink() = default;
  virtual void Comment(const char* text) = 0;
  virtual void Segment(int v, double x1, double y1, double x2, double y2, int kind) = 0;
};
// The segments of the three views of a caisson or cellular block, in drawing order.
void caisson_view_segments(int slot, ViewSink& out);
// The view records of the three views.
void draw_caisson_views(int slot, DrawingWriter& out);
// The view titles and dimension chains of a caisson or cellular block.
void dim_caisson_views(int slot, DrawingWriter& out);
// One chain of values (m) from (x0, y) to the right or from (x, y0) upwards: inner ticks
// and texts; alternate -1 switches the texts' side from one text to the next, 1 keeps it.
// Inside a drawing's DimensionTexts a text that would stand over a text written before
// moves clear of it, into offset rows on the side `away` from the view (1 down or right,
// -1 up or left) when sliding along its row is not enough.
void caisson_dim_chain_across(int x0, int y, const std::vector<double>& values, int alternate,
                              DrawingWriter& out, int away = 1);
void caisson_dim_chain_up(int x, int y0, const std::vector<double>& values, int alternate,
                          DrawingWriter& out, int away = 1);
// While one lives, the titles and chain texts of one drawing are kept (titles through
// note_drawing_text), so that the chain texts written after them stand clear of them.
class DimensionTexts {
 public:
  DimensionTexts();
  ~DimensionTexts();
  DimensionTexts(const DimensionTexts&) = delete;
  DimensionTexts& operator=(const DimensionTexts&) = delete;
};
void note_drawing_text(int x, int y, int size, int angle, std::string_view text);
// The point lists of the present block released.
void release_view_points();

// The dimensions of an L-shaped block as its views read them (metres). Shape 3 holds
// Hv, Fb, Lz and Fa in the places of Hf, Ha, Lf and La, and its counterfort stands in
// the middle of the width.
struct LBlockDims {
  int shape = 0, n = 1;
  double H = 0, Tt = 0, Hf = 0, Ha = 0, L = 0, Tz = 0, Lf = 0, La = 0, B = 0, Tf = 0, Sh = 0,
         Sa = 0, g0 = 0, g1 = 0;
  double face(int k) const;  // the left face of counterfort k across the width
};
LBlockDims lblock_dims(int slot);
// The three point lists of an L-shaped block: the general builder (shapes 1, 2, 4) and
// the inclined front wall (shape 3, its section from the block's outline points).
void lblock_view_points(int slot);
void lblock_view_points_inclined(int slot);
void lblock_view_extents();
void lblock_sheet_layout();
// The outline segments of the three views; the plot writes the counterforts' back ends
// and leaves out the diagonals of a counterfort without back face.
void lblock_view_segments(int slot, bool plot, ViewSink& out);
void lblock_view_segments_inclined(int slot, ViewSink& out);
void draw_lblock_views(int slot, DrawingWriter& out);
void draw_lblock_views_inclined(int slot, DrawingWriter& out);
// Titles and dimension chains of the three views.
void dim_lblock_views(int slot, DrawingWriter& out);
void dim_lblock_views_inclined(int slot, DrawingWriter& out);
// One chain of lengths (m) with ticks, arrows on entries of 100 units or more and
// numbers; flip -1 alternates the numbers above and below, 1 keeps them above.
void dim_chain_across(int x0, int y, const std::vector<double>& lengths, int flip,
                      DrawingWriter& out, int away = 1);
void dim_chain_up(int x, int y0, const std::vector<double>& lengths, int flip,
                  DrawingWriter& out, int away = 1);

// skjkns_pza: the collection "%02dSKJKNS.PZA" (the design-conditions page's number).
// names receives the drawings' names in slot order. -1 without any file when no block
// is of type 2, 3 or 5; 1 when the file cannot be created (its box shown); else 0.
int skjkns_pza(std::vector<std::string>& names);

}  // namespace engine
