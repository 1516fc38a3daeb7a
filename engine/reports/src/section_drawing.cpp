// Cross-section, hatches and weight pieces of the report drawings.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "drawing_frame.h"
#include "engine_control/anchor_catalogue.h"
#include "engine_control/block_points.h"
#include "engine_control/outlines.h"
#include "engine_control/plane_geometry.h"
#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "engine_reports/drawing_primitives.h"

namespace engine {

namespace drawing {

// Turns n section points into drawing units and writes one filled polygon, or nothing at all: a
// single point that does not fit drops the whole polygon, since leaving out one corner would fill
// a different shape. Both arrays must hold at least n values.
void hatch_polygon(DrawingWriter& out, const Frame& f, int n, const double* x, const double* y,
                   int red, int green, int blue) {
  if (n <= 0) return;
  std::vector<DrawPoint> points;
  points.reserve(n);
  for (int i = 0; i < n; ++i) {
    // The coordinates stay in long long until fits() has passed them; narrowing to int before the
    // test could hide an overflow.
    const long long px = f.X(x[i]), py = f.Y(y[i]);
    if (!fits(px) || !fits(py)) return;
    points.push_back({int(px), int(py)});
  }
  out.Polygon(1, 1, kColourWhite, 1, colour_field(red, green, blue), 1, points);
}

}  // namespace drawing

namespace {

using drawing::Frame;

constexpr int kOutlineStyle = 0, kOutlinePen = 1;  // block outlines, embankment line
constexpr int kInnerStyle = 1;                     // slit openings, other catalogue edges
constexpr int kLetterSize = 40;
// A block letter or piece number whose place is taken (a cell wall through it, another
// block's letter at its point) moves to the nearest clear place about it.
constexpr LabelSearch kLetterSearch{160, 160, 20, 1, 1};

// Limits a stored count to the array behind it, so that -1 becomes 0 and a count above the
// capacity becomes the capacity. The loops below rely on it for their bounds.
int clamp_count(int n, int capacity) { return std::clamp(n, 0, capacity); }

void segment(DrawingWriter& out, const Frame& f, double xa, double ya, double xb, double yb,
             int style = kOutlineStyle, int pen = kOutlinePen) {
  drawing::line(out, f.X(xa), f.Y(ya), f.X(xb), f.Y(yb), style, pen);
}

// Lines from point i to i + 1 over n points, closed back to point 0 when asked.
void chain(DrawingWriter& out, const Frame& f, int n, const double* x, const double* y,
           bool closed) {
  // A single point gives no line. The closing line is drawn separately because the loop stops at
  // the pair n - 2, n - 1.
  if (n < 2) return;
  for (int i = 0; i + 1 < n; ++i) segment(out, f, x[i], y[i], x[i + 1], y[i + 1]);
  if (closed) segment(out, f, x[n - 1], y[n - 1], x[0], y[0]);
}

double rounded(double v) { return round_unit(v, 0.001, kRoundUser); }

void polygon_lines(DrawingWriter& out, const Frame& f, const EngineBlock& b) {
  // Type 0 stores its points relative to the block's place, so the place is added. The other type
  // handled here uses points 10 to 13, which are already section positions; adding the place to
  // them would shift the block.
  const PolygonPart& p = b.polygon;
  std::vector<double> x, y;
  if (b.type == 0) {
    const int n = clamp_count(p.point_count, kPolygonPoints);
    for (int i = 0; i < n; ++i) {
      x.push_back(rounded(p.place_x + p.point_x[i]));
      y.push_back(rounded(p.place_y + p.point_y[i]));
    }
  } else {
    for (int i = 10; i < 14; ++i) {
      x.push_back(rounded(p.point_x[i]));
      y.push_back(rounded(p.point_y[i]));
    }
  }
  chain(out, f, int(x.size()), x.data(), y.data(), true);
}

// The fill levels between the layers of cell c, from the top: the level after each layer
// but the last.
std::vector<double> layer_boundaries(const CaissonPart& c, int cell) {
  // With the bottom at -5, a height of 8 and layers of 2, 3 and 3, the top is 3 and the levels are
  // 1 and -2. The last thickness is not used, and a count of 0 or 1 gives an empty list.
  std::vector<double> levels;
  double level = c.place_y + c.height;
  const int layers = clamp_count(c.fill_count, kFillLayers);
  for (int k = 0; k + 1 < layers; ++k) {
    level -= c.fill_thickness[k][cell];
    levels.push_back(level);
  }
  return levels;
}

// The x at which the level crosses the first of the cell's lines (point pairs) that it
// crosses within the line.
bool cell_crossing(const CaissonPart& c, int first, double level,
                   std::initializer_list<std::pair<int, int>> lines, double& x) {
  // The pairs are point numbers within the cell, counted from first. They are tried in the order
  // given and the first hit wins, so the order of the list matters. When no line is hit, x keeps
  // its old value.
  for (const auto& [a, b] : lines) {
    double xo = 0.0, yo = 0.0;
    const int r = seg_cross(0.0, level, 1.0, level, c.outline_x[first + a], c.outline_y[first + a],
                            c.outline_x[first + b], c.outline_y[first + b], xo, yo);
    if (r == 0 || r == 1) {
      x = xo;
      return true;
    }
  }
  return false;
}

// The outline arrays hold two things in a row: the outer contour in the first n points, then 14
// points for each cell. The contour is closed, while a cell is an open chain from its point 0 to
// its point 13.
void caisson_lines(DrawingWriter& out, const Frame& f, const CaissonPart& c) {
  const int n = clamp_count(c.outline_count, kOutlinePoints);
  const double* x = c.outline_x.data();
  const double* y = c.outline_y.data();
  chain(out, f, n, x, y, true);
  // The division rounds down, so a cell whose 14 points would not all fit in the arrays is left
  // out.
  const int cells = std::min(clamp_count(c.cells_across, kCells), (kOutlinePoints - n) / 14);
  // With joined cells, the last line of each cell and the first line of the next are replaced by
  // one line between the two. Two cells then give 12 + 12 lines of their own and one joining line,
  // in place of 26.
  const bool joined = c.band_sw == 1 && c.band_partition_lowered == 1;
  for (int cell = 0; cell < cells; ++cell) {
    const int p = n + 14 * cell;
    for (int k = 1; k <= 13; ++k) {
      if (joined && k == 13 && cell + 1 < cells) continue;
      if (joined && k == 1 && cell > 0) continue;
      segment(out, f, x[p + k - 1], y[p + k - 1], x[p + k], y[p + k]);
    }
  }
  if (joined) {
    for (int cell = 0; cell + 1 < cells; ++cell) {
      const int p = n + 14 * cell, q = p + 14;
      // Runs from point 12 of this cell to point 1 of the next, the ends left open by the two
      // skipped lines. With n = 8 the first joint goes from point 20 to point 23.
      segment(out, f, x[p + 12], y[p + 12], x[q + 1], y[q + 1]);
    }
  }
  for (int cell = 0; cell < cells; ++cell) {
    const int p = n + 14 * cell;
    for (double level : layer_boundaries(c, cell)) {
      double xa = 0.0, xb = 0.0;
      // The two lists mirror each other, point k against point 13 - k, and give one end of the
      // level line each. Edges 1-2, 6-7 and 11-12 are not tried. A level that misses either side
      // draws nothing.
      if (cell_crossing(c, p, level, {{0, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}, xa) &&
          cell_crossing(c, p, level, {{7, 8}, {8, 9}, {9, 10}, {10, 11}, {12, 13}}, xb))
        segment(out, f, xa, level, xb, level);
    }
  }
}

void cellular_lines(DrawingWriter& out, const Frame& f, const CaissonPart& c) {
  // Here a cell takes 4 points after the contour instead of 14, and is drawn as two separate
  // lines, 0-1 and 2-3, with nothing between them.
  const int n = clamp_count(c.outline_count, kOutlinePoints);
  const double* x = c.outline_x.data();
  const double* y = c.outline_y.data();
  chain(out, f, n, x, y, true);
  const int cells = std::min(clamp_count(c.cells_across, kCells), (kOutlinePoints - n) / 4);
  for (int cell = 0; cell < cells; ++cell) {
    const int p = n + 4 * cell;
    segment(out, f, x[p], y[p], x[p + 1], y[p + 1]);
    segment(out, f, x[p + 2], y[p + 2], x[p + 3], y[p + 3]);
  }
  // Slit openings: per chamber in the fourth record, through the outer walls in the first
  // (front) and second (rear).
  const SlitGroup& chambers = c.slit[3];
  if (chambers.slit_on == 1) {
    for (int cell = 0; cell < cells; ++cell) {
      const double w = chambers.slit_width[cell];
      // Written as a negated comparison so that a width that is not a number is skipped along with
      // zero and negative ones.
      if (!(w > 0.0001)) continue;
      const int p = n + 4 * cell;
      // The opening is centred in the cell: a cell starting at 2.0 and 4.0 wide with a 1.0 opening
      // gives 3.5 to 4.5. Its depth is measured down from the cell's first point.
      const double left = x[p] + (c.cell_across[cell] - w) / 2.0, right = left + w;
      const double top = y[p] - chambers.depth, bottom = top - chambers.height;
      segment(out, f, left, top, right, top, kInnerStyle);
      segment(out, f, right, top, right, bottom, kInnerStyle);
      segment(out, f, right, bottom, left, bottom, kInnerStyle);
      segment(out, f, left, bottom, left, top, kInnerStyle);
    }
  }
  // The wall face lies inside the footing for footing kinds below 5. With place 0, footing 1,
  // width 10 and a wall of 0.5, the walls start at 1.0 and 10.5.
  const double face = c.place_x + (c.footing_kind < 5 ? c.footing_width : 0.0);
  const double wall_left[2] = {face, face + c.width - c.side_wall_across};
  for (int s = 0; s < 2; ++s) {
    const SlitGroup& g = c.slit[s];
    if (g.slit_on != 1) continue;
    // Unlike the chamber openings, these are measured down from the top of the caisson. Their top
    // and bottom edges are drawn, without the upright sides.
    const double top = c.place_y + c.height - g.depth, bottom = top - g.height;
    const double xa = wall_left[s], xb = xa + c.side_wall_across;
    segment(out, f, xa, top, xb, top, kInnerStyle);
    segment(out, f, xa, bottom, xb, bottom, kInnerStyle);
  }
  for (int cell = 0; cell < cells; ++cell) {
    const int p = n + 4 * cell;
    // The ends come straight from points 0 and 2 of the cell, so no search for a crossing is
    // needed as in caisson_lines.
    for (double level : layer_boundaries(c, cell)) segment(out, f, x[p], level, x[p + 2], level);
  }
}

void lblock_lines(DrawingWriter& out, const Frame& f, const LBlockPart& l) {
  const int n = clamp_count(l.lblock_count, kLBlockPoints);
  const double* x = l.lblock_x.data();
  const double* y = l.lblock_y.data();
  chain(out, f, n, x, y, true);
  // The indices below are computed from n or fixed, and may fall outside the arrays. With n = 5,
  // for example, n - 6 is -1; join then draws nothing.
  auto join = [&](int a, int b) {
    if (a >= 0 && b >= 0 && a < kLBlockPoints && b < kLBlockPoints)
      segment(out, f, x[a], y[a], x[b], y[b]);
  };
  // This shape has its own fixed list of inner lines and returns before the general ones, so it
  // gets no layer lines.
  if (l.lshape == 3) {
    for (const auto& [a, b] : {std::pair{3, 9}, {9, 10}, {10, 7}, {4, 10}, {6, 9}, {15, 16}})
      join(a, b);
    return;
  }
  join(n - 4, n - 6);
  // Points n to n + 3 are stored behind the closed outline and form an open chain of three lines.
  for (int k = 0; k < 3; ++k) join(n + k, n + k + 1);
  const int lines = clamp_count(l.lblock_layer_lines, kFillLayers);
  // Each layer line is bent and uses three consecutive points, starting where layer_line_point()
  // says.
  for (int k = 0; k < lines; ++k) {
    const int p = l.layer_line_point(k);
    join(p, p + 1);
    join(p + 1, p + 2);
  }
}

// The result points into the shared catalogue and must not be freed. It is null for an index
// outside the table, which both callers test before using it.
const EngineShoBlkShape* catalogue_shape(const ShapeBlockPart& s) {
  if (s.shape_index < 0 || s.shape_index >= kShapeEntries) return nullptr;
  return &eng.sho_catalogue.entry[s.shape_index];
}

// A catalogue shape's point placed on the section, mirrored when the block faces right.
std::pair<double, double> placed(const ShapeBlockPart& s, double width, double px, double py) {
  // The mirror is taken about the block's own width, so the block keeps its place: with width 2.0,
  // a point at 0.5 moves to 1.5 before place_x is added.
  return {(s.facing != 0 ? width - px : px) + s.place_x, py + s.place_y};
}

void shape_lines(DrawingWriter& out, const Frame& f, const ShapeBlockPart& s) {
  const EngineShoBlkShape* shape = catalogue_shape(s);
  if (shape == nullptr) return;
  const int edges = clamp_count(shape->edge_count, kShapeEdges);
  // Edges and points are numbered from 1 in the catalogue, which is why the loop includes the
  // count. An edge that names point 0 or one past the table is skipped.
  for (int e = 1; e <= edges; ++e) {
    const int a = shape->edge_start[e], b = shape->edge_end[e];
    if (a < 1 || a > kShapePoints || b < 1 || b > kShapePoints) continue;
    const auto [xa, ya] = placed(s, shape->width, shape->point_x[a], shape->point_y[a]);
    const auto [xb, yb] = placed(s, shape->width, shape->point_x[b], shape->point_y[b]);
    segment(out, f, xa, ya, xb, yb, shape->edge_attr[e] == 0 ? kOutlineStyle : kInnerStyle);
  }
}

// The catalogue contour of a type-8 block as placed on the section.
BlockOutline placed_contour(const ShapeBlockPart& s) {
  BlockOutline placed_outline;
  const EngineShoBlkShape* shape = catalogue_shape(s);
  if (shape == nullptr) return placed_outline;
  // The contours are a separate table with the same index as the catalogue, and their points count
  // from 0, unlike the edge points. Without a catalogue entry the caller gets an outline as
  // default-built.
  const BlockOutline& c = shape_contours[s.shape_index];
  placed_outline.count = clamp_count(c.count, kOutlineMax);
  for (int i = 0; i < placed_outline.count; ++i)
    std::tie(placed_outline.x[i], placed_outline.y[i]) = placed(s, shape->width, c.x[i], c.y[i]);
  return placed_outline;
}

// Each block type keeps its label in its own part, so the type has to be tested before any label
// field is read. Types not listed fall to the shape part.
std::pair<double, double> label_point(const EngineBlock& b) {
  switch (b.type) {
    case 0:
    case 1:
      return {b.polygon.label_x, b.polygon.label_y};
    case 2:
    case 3:
      return {b.caisson.label_x, b.caisson.label_y};
    case 4:
      return {b.wave.label_x, b.wave.label_y};
    case 5:
      return {b.lblock.label_x, b.lblock.label_y};
    default:
      return {b.shape.label_x, b.shape.label_y};
  }
}

// The used, related slots in ascending block number (numbers outside 0-19 are not filled).
std::vector<int> hatch_order(int tsunami) {
  // The order follows the block number and not the slot: slots 0, 1 and 2 with numbers 2, 0 and 1
  // come out as 1, 2, 0. Slots that share a number are all kept, in slot order.
  std::vector<int> slots;
  for (int number = 0; number < kBlockSlots; ++number)
    for (int slot = 0; slot < kBlockSlots; ++slot)
      if (eng.block[slot].used() && eng.block_label[slot] == number && block_related(slot, tsunami))
        slots.push_back(slot);
  return slots;
}

// These types have inner areas in fill_regions besides their outer outline; both hatch functions
// ask here before searching that table.
bool has_regions(int type) { return type == 2 || type == 3 || type == 5; }

void widen(DrawingExtents& e, double x, double y) {
  // Four separate tests and no else, because one point may set both ends of an axis.
  if (x < e.x_min) e.x_min = x;
  if (x > e.x_max) e.x_max = x;
  if (y < e.y_min) e.y_min = y;
  if (y > e.y_max) e.y_max = y;
}

// For levels that have a height but no x position, so the width of the drawing stays as the blocks
// set it.
void widen_level(DrawingExtents& e, double y) {
  if (y < e.y_min) e.y_min = y;
  if (y > e.y_max) e.y_max = y;
}

}  // namespace

// One point that names the block is enough. With no points in use the answer is false for every
// slot, so nothing is lettered or hatched, though draw_section still draws the block lines. A slot
// outside the table is also false.
bool block_related(int slot, int tsunami) {
  if (slot < 0 || slot >= kBlockSlots) return false;
  if (tsunami == 1) {
    const int n = eng.tsunami_points_in_use();
    for (int i = 0; i < n; ++i)
      if (eng.tsunami_point[i].tp_related[slot] == 1) return true;
    return false;
  }
  const int n = eng.check_points_in_use();
  for (int i = 0; i < n; ++i)
    if (eng.check_point[i].related[slot] == 1) return true;
  return false;
}

// Takes in every block of a known type, related to a check point or not, because draw_section
// draws the lines of unrelated blocks too. Mode 1 stops at the blocks; any other mode adds the
// levels marked on the drawing.
DrawingExtents drawing_extents(int mode) {
  DrawingExtents e;
  for (const EngineBlock& b : eng.block) {
    switch (b.type) {
      // The same choice of points as in polygon_lines: type 0 needs the place added and type 1
      // does not. A change to one must be made in the other.
      case 0: {
        const int n = clamp_count(b.polygon.point_count, kPolygonPoints);
        for (int i = 0; i < n; ++i)
          widen(e, b.polygon.place_x + b.polygon.point_x[i],
                b.polygon.place_y + b.polygon.point_y[i]);
        break;
      }
      case 1:
        for (int i = 10; i < 14; ++i) widen(e, b.polygon.point_x[i], b.polygon.point_y[i]);
        break;
      case 2:
      case 3: {
        const int n = clamp_count(b.caisson.outline_count, kOutlinePoints);
        for (int i = 0; i < n; ++i) widen(e, b.caisson.outline_x[i], b.caisson.outline_y[i]);
        break;
      }
      case 4:
        for (int i = 0; i < 4; ++i) widen(e, b.wave.wab_x[i], b.wave.wab_y[i]);
        break;
      case 5: {
        const int n = clamp_count(b.lblock.lblock_count, kLBlockPoints);
        for (int i = 0; i < n; ++i) widen(e, b.lblock.lblock_x[i], b.lblock.lblock_y[i]);
        break;
      }
      case 8:
        for (int i = 0; i < 4; ++i) widen(e, b.shape.shape_x[i], b.shape.shape_y[i]);
        break;
      default:
        break;
    }
  }
  if (mode != 1) {
    widen_level(e, tide_trial_to);    // design H.W.L.
    widen_level(e, tide_trial_from);  // design L.W.L.
    for (int t = 0; t < 4; ++t) {
      // A tide without the flag is passed over, so that its levels cannot stretch the drawing.
      if (tide_any[t] != 1) continue;
      widen_level(e, eng.tide[t].rwl);
      widen_level(e, eng.tide[t].tide_level);
    }
    // The levels the columns of level marks mark besides the tides.
    for (const double y : {crown_level_used, wall_bottom_level})
      if (std::fabs(y) < 999.0) widen_level(e, y);
    // The fifth dimension list supplies heights alone; its count is clamped before it is used as a
    // loop bound.
    const DimensionPointList& elevations = eng.dimension_lists[4];
    for (int i = 0; i < std::clamp(elevations.count, 0, kDimensionPoints); ++i)
      widen_level(e, elevations.y[i]);
    for (int i = 0; i < eng.check_points_in_use(); ++i) {
      widen_level(e, eng.check_point[i].pos_y);
      widen_level(e, eng.check_point[i].pos_y_in);
    }
  }
  return e;
}

// The smaller ratio lets both directions fit: a 200 by 100 box and a 20 by 20 section give min(10,
// 5) = 5. A direction below 0.0001 is left out to avoid dividing by almost nothing, and if both
// are, the result is 0.
double drawing_scale(double box_w, double box_h, double width, double height) {
  const bool across = width >= 0.0001, up = height >= 0.0001;
  if (across && up) return std::min(box_w / width, box_h / height);
  if (across) return box_w / width;
  if (up) return box_h / height;
  return 0.0;
}

// Draws the lines of all used blocks, but letters just those related to a check point or, with
// tsunami 1, to a tsunami point. The embankment line comes last and needs both the argument and
// the stored mode to be 1.
int draw_section(DrawingWriter& out, int ox, int oy, double scale, double x0, double y0,
                 int embankment, int tsunami) {
  const Frame f{ox, oy, scale, x0, y0};
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const EngineBlock& b = eng.block[slot];
    if (!b.used()) continue;
    switch (b.type) {
      case 0:
      case 1:
        polygon_lines(out, f, b);
        break;
      case 2:
        caisson_lines(out, f, b.caisson);
        break;
      case 3:
        cellular_lines(out, f, b.caisson);
        break;
      case 4:
        chain(out, f, 4, b.wave.wab_x.data(), b.wave.wab_y.data(), true);
        break;
      case 5:
        lblock_lines(out, f, b.lblock);
        break;
      case 8:
        shape_lines(out, f, b.shape);
        break;
      default:
        break;
    }
    if (!block_related(slot, tsunami)) continue;
    // The second remainder brings negative numbers into range as well: 27 gives B and -1 gives Z.
    const std::string letter(1, char('A' + ((eng.block_label[slot] % 26) + 26) % 26));
    const auto [lx, ly] = label_point(b);
    // The text must lie between BeginLabel and EndLabel for the search for a clear place to apply
    // to it.
    out.BeginLabel(kLetterSearch);
    // Shifts the text from its point by a quarter of the letter size per character, here 10 units
    // to the left, and by half the letter size in y.
    drawing::text(out, f.X(lx) - (int(letter.size()) * kLetterSize) / 4, f.Y(ly) + 20, kLetterSize,
                  0, letter);
    out.EndLabel();
  }
  if (embankment == 1 && eng.cond.embankment_mode == 1) {
    // The embankment is a line and not a closed figure, hence the false.
    const EmbankmentShape& s = eng.embankment;
    chain(out, f, clamp_count(s.emb_count, kEmbankmentPoints), s.emb_x.data(), s.emb_y.data(),
          false);
  }
  return 0;
}

// Fills the related blocks in block number order, each with a colour looked up from its weight.
// draw_hatch_below uses the same order and the same outlines, so a block chosen here is also the
// one clipped there.
int draw_hatch(DrawingWriter& out, int ox, int oy, double scale, double x0, double y0,
               int tsunami) {
  const Frame f{ox, oy, scale, x0, y0};
  auto fill = [&](const BlockOutline& o, double weight) {
    const HatchColour c = hatch_color_by_weight(weight);
    drawing::hatch_polygon(out, f, clamp_count(o.count, kOutlineMax), o.x.data(), o.y.data(), c.r,
                           c.g, c.b);
  };
  for (int slot : hatch_order(tsunami)) {
    const EngineBlock& b = eng.block[slot];
    // Type 8 has its contour in the catalogue and its weight in the block itself, so neither
    // block_outlines nor the regions are consulted for it.
    if (b.type == 8) {
      fill(placed_contour(b.shape), b.shape.gamma[0]);
      continue;
    }
    // The whole outline is written before its inner regions, so that the regions with their own
    // weights follow it.
    fill(block_outlines[slot], block_outlines[slot].fill_weight);
    if (!has_regions(b.type)) continue;
    for (const BlockOutline& r : fill_regions)
      if (r.owner == slot && r.count != 0) fill(r, r.fill_weight);
  }
  return 0;
}

// Fills the parts on and below the line from (x1, y1) to (x2, y2), all in one colour, the last
// entry of the colour table.
int draw_hatch_below(DrawingWriter& out, int ox, int oy, double scale, double x0, double y0,
                     int tsunami, double x1, double y1, double x2, double y2, int tide) {
  const Frame f{ox, oy, scale, x0, y0};
  const HatchColour& below = hatch_colours[kHatchColours - 1];
  // Clipping can add points, so the buffers are larger than an outline. Every call of fill_below
  // reuses them, and just the first m values belong to the current polygon.
  std::vector<double> cx(2 * kOutlineMax + 2), cy(2 * kOutlineMax + 2);
  // Writes the part of the polygon on and below the line; false when nothing remains.
  auto fill_below = [&](const BlockOutline& o, double ly1, double ly2) {
    const int n = clamp_count(o.count, kOutlineMax);
    if (n == 0) return false;
    int m = 0;
    clip_polygon_by_line(n, o.x.data(), o.y.data(), x1, ly1, x2, ly2, m, cx.data(), cy.data(), 0);
    if (m <= 0) return false;
    drawing::hatch_polygon(out, f, m, cx.data(), cy.data(), below.r, below.g, below.b);
    return true;
  };
  for (int slot : hatch_order(tsunami)) {
    const EngineBlock& b = eng.block[slot];
    // Set again for each block, so that a level put in for one block does not carry over to the
    // next.
    double ly1 = y1, ly2 = y2;
    // For types 4 and 8 the sloping line may be replaced by a level one at the tide: with a tide
    // of 1.5 both ends become 1.5 while x1 and x2 stay. The range test on tide must hold before
    // the table is read, as the caller may pass an index outside 0-3.
    if (tsunami == 0 && eng.cond.buoyancy_line == 1 && (b.type == 4 || b.type == 8) && tide >= 0 &&
        tide < 4)
      ly1 = ly2 = eng.tide[tide].tide_level;
    if (b.type == 8) {
      fill_below(placed_contour(b.shape), ly1, ly2);
      continue;
    }
    // When nothing of the outer outline is left below the line, its inner regions are not tried.
    if (!fill_below(block_outlines[slot], ly1, ly2) || !has_regions(b.type)) continue;
    for (const BlockOutline& r : fill_regions)
      if (r.owner == slot && r.count != 0) fill_below(r, ly1, ly2);
  }
  return 0;
}

// Draws the division lines of every piece, with no test of block type or relation. The water line
// is added in one mode and runs from 50 units left of the origin to 50 units past right_x.
int draw_piece_lines(const PieceSetDrawing& pieces, DrawingWriter& out, int ox, int oy,
                     double scale, double x0, double y0, double right_x, int mode) {
  const Frame f{ox, oy, scale, x0, y0};
  for (const PieceDrawing& p : pieces.pieces)
    for (const PieceDivisionLine& l : p.lines)
      drawing::line(out, f.X(l.x1), f.Y(l.y1), f.X(l.x2), f.Y(l.y2), 1, 2);
  if (mode == kPieceLinesWithWater) {
    const long long y = f.Y(pieces.water_level);
    drawing::line(out, ox - 50LL, y, f.X(right_x) + 50, y, 3, 2);
  }
  return 0;
}

// The front line comes in from the left at the tide level and the back line leaves to the right at
// the water level of the pieces. They are separate lines since the two levels can differ. A tide
// outside 0-3 draws neither.
int draw_water_lines(const PieceSetDrawing& pieces, DrawingWriter& out, int ox, int oy,
                     double scale, double x0, double y0, double right_x, int tide) {
  if (tide < 0 || tide >= 4) return 0;
  const Frame f{ox, oy, scale, x0, y0};
  const TideLevel& t = eng.tide[tide];
  const long long front = f.Y(t.tide_level), back = f.Y(pieces.water_level);
  // An end that no block gave (no block related) draws no line.
  if (t.front_line_end > -999.0)
    drawing::line(out, ox - 50LL, front, f.X(t.front_line_end), front, 3, 2);
  if (t.back_line_start < 999.0)
    drawing::line(out, f.X(t.back_line_start), back, f.X(right_x) + 50, back, 3, 2);
  return 0;
}

int draw_piece_numbers(const PieceSetDrawing& pieces, DrawingWriter& out, int ox, int oy,
                       double scale, double x0, double y0) {
  const Frame f{ox, oy, scale, x0, y0};
  for (const PieceDrawing& p : pieces.pieces) {
    // The slot is tested before it indexes the block table; pieces without a valid slot get no
    // numbers.
    if (p.slot < 0 || p.slot >= kBlockSlots) continue;
    const int type = eng.block[p.slot].type;
    // Numbers are written for polygon blocks alone, although draw_piece_lines draws the lines of
    // every piece.
    if (type != 0 && type != 1) continue;
    for (size_t q = 0; q < p.numbers.size(); ++q) {
      // Numbering starts again at 1 for each entry of pieces.
      const std::string number = std::to_string(q + 1);
      out.BeginLabel(kLetterSearch);
      // The same placing as the block letters, where the length now matters: 7 moves 10 units to
      // the left and 12 moves 20.
      drawing::text(out, f.X(p.numbers[q].x) - (int(number.size()) * kLetterSize) / 4,
                    f.Y(p.numbers[q].y) + 20, kLetterSize, 0, number);
      out.EndLabel();
    }
  }
  return 0;
}

}  // namespace engine
