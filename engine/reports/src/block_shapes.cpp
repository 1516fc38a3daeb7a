// Block shape drawings: the collection, the sheet, and the caisson and cellular views.
#include "engine_reports/block_shapes.h"

#include <algorithm>
#include <cmath>

#include "engine_control/page_writer.h"
#include "engine_control/settings.h"
#include "engine_reports/label_places.h"
#include "platform/cp932.h"

namespace engine {

// Draws a dimensioned sheet for each block of type 2, 3 or 5. skjkns_pza takes one block at a time
// through view points, extents, sheet layout, segments and dimensions, in that order, because each
// step reads what the earlier ones left in the shared block_shape. Segments are produced in block
// coordinates and handed to a ViewSink; SheetSink turns them into sheet units. The point lists are
// flat, with the outer corners first and a fixed number of points per cell after them, so the code
// that fills them and the code that draws them must agree on the offsets.
BlockShapeDrawing block_shape;

void ViewExtents::take(double x, double y) {
  x_min = std::min(x_min, x);
  x_max = std::max(x_max, x);
  y_min = std::min(y_min, y);
  y_max = std::max(y_max, y);
}

// Width and height are set only here, so it must follow the last take; the layout divides by them.
void ViewExtents::close() {
  width = x_max - x_min;
  height = y_max - y_min;
}

// Truncates toward zero to whole sheet units. With x_min = -2, scale 100 and origin 200, x = 3
// lands on 700.
int BlockShapeDrawing::sheet_x(int v, double x) const {
  return origin_x[v] + int(std::trunc((x - view[v].x_min) * scale));
}
// Height is subtracted, so origin_y is the sheet position of the view's lowest point. With y_min =
// 0, scale 100 and origin 1500, y = 5 lands on 1000.
int BlockShapeDrawing::sheet_y(int v, double y) const {
  return origin_y[v] - int(std::trunc((y - view[v].y_min) * scale));
}

namespace {

constexpr int kSection = 0, kSide = 1, kPlan = 2;

// The dimensions a view reads, the head band's zero when there is none.
struct ShapeDims {
  // dims fills this struct by position, so the member order here and the initializer there must
  // change together; two swapped doubles would still compile.
  int type, fk, n, m, so;
  double H, ts, B, lf, ww, wp, L, lw, lp, hh, hv, fh;
  // These point into the block's own cell arrays and are valid only while that block stays in
  // place.
  const double *w, *l;
  bool band, lowered;
  double bh, bd, bq, bs, bp;
};

// Both cell counts are clamped to 0..kCells because they bound the loops over w and l; 0 simply
// gives no cells. Outside type 2 the bottom slab and hv are zero, while hh keeps the haunch width.
ShapeDims dims(int slot) {
  const EngineBlock& b = eng.block[slot];
  const CaissonPart& k = b.caisson;
  const bool caisson = b.type == 2;
  const bool band = k.band_sw == 1;
  ShapeDims d{b.type,
              k.footing_kind,
              std::clamp(k.cells_across, 0, kCells),
              std::clamp(k.cells_along, 0, kCells),
              k.side_walls,
              k.height,
              caisson ? k.bottom_slab : 0.0,
              k.width,
              k.footing_width,
              k.side_wall_across,
              k.partition_across,
              k.length,
              k.side_wall_along,
              k.partition_along,
              k.haunch_width,
              caisson ? k.haunch_width : 0.0,
              k.footing_haunch,
              k.cell_across.data(),
              k.cell_along.data(),
              band,
              band && k.band_partition_lowered == 1,
              band ? k.band_height : 0.0,
              band ? k.band_depth : 0.0,
              band ? k.band_haunch : 0.0,
              band ? k.band_side_width : 0.0,
              band ? k.band_partition_width : 0.0};
  return d;
}

double first_cell_x(const ShapeDims& d) { return d.so == 2 ? 0.0 : d.ww; }

using Sink = ViewSink;

void line(Sink& out, int v, double x1, double y1, double x2, double y2, int kind = 0) {
  out.Segment(v, x1, y1, x2, y2, kind);
}

// The report drawing's sink: L records in sheet units, weight 2.
struct SheetSink : ViewSink {
  DrawingWriter& out;
  explicit SheetSink(DrawingWriter& o) : out(o) {}
  void Comment(const char* text) override { out.Comment(text); }
  void Segment(int v, double x1, double y1, double x2, double y2, int kind) override {
    // Scale and origins are read at each segment, so the sheet layout must be done before anything
    // is sent to this sink.
    const BlockShapeDrawing& g = block_shape;
    out.Line(g.sheet_x(v, x1), g.sheet_y(v, y1), g.sheet_x(v, x2), g.sheet_y(v, y2), kind, 2);
  }
};

// Segments between consecutive points first .. first + count - 1 (closed: back to first).
void chain(Sink& out, int v, const double* x, const double* y, int first, int count,
           bool closed, int kind = 0) {
  // Fewer than two points draw nothing. Four points give three segments, or four when closed.
  for (int i = 0; i + 1 < count; ++i)
    line(out, v, x[first + i], y[first + i], x[first + i + 1], y[first + i + 1], kind);
  if (closed && count > 1)
    line(out, v, x[first + count - 1], y[first + count - 1], x[first], y[first], kind);
}

// The cells of 14 points each; with a lowered band the partition tops are joined at depth bd.
void cells14(Sink& out, int v, const double* x, const double* y, int first, int cells,
             bool joined) {
  // Each cell is an open path from the top of one wall, along the bottom, to the top of the other:
  // 13 segments. Joining drops the top segments on both sides of every partition and links point
  // 12 of a cell to point 1 of the next, so three cells give 39 - 4 + 2 = 37 segments.
  for (int k = 0; k < cells; ++k) {
    const int p = first + 14 * k;
    for (int i = 0; i < 13; ++i) {
      if (joined && i == 12 && k != cells - 1) continue;
      if (joined && i == 0 && k != 0) continue;
      line(out, v, x[p + i], y[p + i], x[p + i + 1], y[p + i + 1]);
    }
  }
  if (joined)
    for (int k = 0; k + 1 < cells; ++k) {
      const int a = first + 14 * k + 12, b = first + 14 * (k + 1) + 1;
      line(out, v, x[a], y[a], x[b], y[b]);
    }
}

}  // namespace

// Fills the side and plan lists only; the section view uses the outline stored in the block. The
// plain assignments to the first four corners also discard points of an earlier block.
void caisson_view_points(int slot) {
  const ShapeDims d = dims(slot);
  BlockShapeDrawing& g = block_shape;
  g.s_x = {0.0, 0.0, d.L, d.L};
  g.s_y = {0.0, d.H, d.H, 0.0};
  double x = d.lw;
  for (int j = 0; j < d.m; ++j) {
    // The first and last cells take the side width bs on their outer edge and bp toward a
    // partition; a single cell takes bs on both.
    const double a = j == 0 ? d.bs : d.bp, b = j == d.m - 1 ? d.bs : d.bp;
    double px[14], py[14];
    // Points 0 to 4 step down through the head band and 9 to 13 climb back. H = 10, bd = 1, bh =
    // 0.5 and bq = 0.3 give heights 10, 9, 9, 8.5 and 8.2. Without a band all of these are zero,
    // and each group collapses onto the wall top.
    px[0] = x, py[0] = d.H;
    px[1] = x, py[1] = d.H - d.bd;
    px[2] = x + a, py[2] = py[1];
    px[3] = px[2], py[3] = py[2] - d.bh;
    px[4] = x, py[4] = py[3] - d.bq;
    px[5] = x, py[5] = d.ts + d.hv;
    px[6] = x + d.hh, py[6] = d.ts;
    px[7] = (x + d.l[j]) - d.hh, py[7] = d.ts;
    px[8] = px[7] + d.hh, py[8] = py[5];
    px[9] = px[8], py[9] = py[4];
    px[10] = px[9] - b, py[10] = py[3];
    px[11] = px[10], py[11] = py[2];
    px[12] = px[9], py[12] = py[2];
    px[13] = px[9], py[13] = d.H;
    g.s_x.insert(g.s_x.end(), px, px + 14);
    g.s_y.insert(g.s_y.end(), py, py + 14);
    x = (x + d.l[j]) + d.lp;
  }
  g.h_x = {0.0, d.B, d.B, 0.0};
  g.h_y = {0.0, 0.0, d.L, d.L};
  double y = d.lw;
  for (int j = 0; j < d.m; ++j) {
    double cx = first_cell_x(d);
    // Each cell is an octagon with corners cut by hh, eight points in a row. The drawing code
    // finds cell i at 4 + 8*i, so nothing may be inserted between the corners and the cells.
    for (int k = 0; k < d.n; ++k) {
      double qx[8], qy[8];
      qx[0] = cx, qy[0] = y + d.hh;
      qx[1] = cx + d.hh, qy[1] = y;
      qx[2] = (qx[1] + d.w[k]) - (d.hh + d.hh), qy[2] = y;
      qx[3] = qx[2] + d.hh, qy[3] = qy[0];
      qx[4] = qx[3], qy[4] = (qy[3] + d.l[j]) - (d.hh + d.hh);
      qx[5] = qx[2], qy[5] = qy[4] + d.hh;
      qx[6] = qx[1], qy[6] = qy[5];
      qx[7] = cx, qy[7] = qy[4];
      g.h_x.insert(g.h_x.end(), qx, qx + 8);
      g.h_y.insert(g.h_y.end(), qy, qy + 8);
      cx = (d.wp + d.w[k]) + cx;
    }
    y = (d.lp + d.l[j]) + y;
  }
  // Footing points go after the cells, where they widen the plan's extents without moving any cell
  // offset. They are not chained; the footing lines are drawn from the dimensions.
  auto add = [&](double px, double py) {
    g.h_x.push_back(px);
    g.h_y.push_back(py);
  };
  // Kinds 1 and 2 have a footing on both sides, 3 and 4 on the sea side, 6 and 7 on the land side.
  // The same tests stand in caisson_view_segments and must match, or lines would fall outside the
  // measured extents.
  const bool sea = d.fk >= 1 && d.fk <= 4, land = d.fk == 1 || d.fk == 2 || d.fk == 6 || d.fk == 7;
  const bool level = d.fk == 1 || d.fk == 3 || d.fk == 6;
  if (sea) add(-d.lf, 0.0), add(-d.lf, d.L);
  if (land) add(d.B + d.lf, 0.0), add(d.B + d.lf, d.L);
  if (level && sea) add(-d.fh, 0.0), add(-d.fh, d.L);
  if (level && land) add(d.B + d.fh, 0.0), add(d.B + d.fh, d.L);
}

void caisson_view_extents(int slot) {
  const CaissonPart& k = eng.block[slot].caisson;
  BlockShapeDrawing& g = block_shape;
  // Starting from fresh extents keeps the previous block's range out of this one.
  for (ViewExtents& v : g.view) v = ViewExtents{};
  for (int i = 0; i < k.outline_count && i < kOutlinePoints; ++i)
    g.view[kSection].take(k.outline_x[i], k.outline_y[i]);
  for (size_t i = 0; i < g.s_x.size(); ++i) g.view[kSide].take(g.s_x[i], g.s_y[i]);
  for (size_t i = 0; i < g.h_x.size(); ++i) g.view[kPlan].take(g.h_x[i], g.h_y[i]);
  for (ViewExtents& v : g.view) v.close();
}

void caisson_sheet_layout() {
  BlockShapeDrawing& g = block_shape;
  const int t = g.text_unit;
  const double W1 = g.view[kSection].width, H1 = g.view[kSection].height;
  const double Ws = g.view[kSide].width, Hh = g.view[kPlan].height;
  // One scale serves all three views, the tighter of the two directions. With t = 50 the room is
  // 3000 by 4200; widths and heights summing to 30 each allow 100 and 140, so 100 is used.
  g.scale = std::min((3600.0 - 12 * t) / (W1 + Ws), (5100.0 - 18 * t) / (H1 + Hh));
  g.origin_x[kSection] = 200;
  // Section and side view share this baseline and the plan hangs below it. At scale 100 with t =
  // 50, H1 = 10 and Hh = 20, the baselines are 1900 and 4500.
  g.origin_y[kSection] = int(std::trunc(H1 * g.scale)) + 6 * t + 600;
  g.origin_x[kSide] = 200 + int(std::trunc(W1 * g.scale)) + 6 * t + 100;
  g.origin_y[kSide] = g.origin_y[kSection];
  g.origin_x[kPlan] = 200;
  g.origin_y[kPlan] = g.origin_y[kSection] + 6 * t + int(std::trunc(Hh * g.scale)) + 300;
}

void caisson_view_segments(int slot, ViewSink& out) {
  const CaissonPart& k = eng.block[slot].caisson;
  const ShapeDims d = dims(slot);
  const BlockShapeDrawing& g = block_shape;
  // The cell points follow the outline in the same arrays, so c is both the outline's length and
  // the offset of the first cell.
  const int c = std::min(k.outline_count, kOutlinePoints);
  const double* ox = k.outline_x.data();
  const double* oy = k.outline_y.data();
  const bool joined = d.band && d.lowered;

  out.Comment("断面図-本体");
  chain(out, kSection, ox, oy, 0, c, true);
  out.Comment("断面図-室構成");
  if (d.type == 2) {
    // Type 2 draws its section cells only if all of them fit in the array; the other types take
    // four points a cell, for two separate lines, and stop at the last cell that fits.
    if (c + 14 * d.n <= kOutlinePoints) cells14(out, kSection, ox, oy, c, d.n, joined);
  } else {
    for (int i = 0; i < d.n && c + 4 * i + 3 < kOutlinePoints; ++i) {
      const int p = c + 4 * i;
      line(out, kSection, ox[p], oy[p], ox[p + 1], oy[p + 1]);
      line(out, kSection, ox[p + 2], oy[p + 2], ox[p + 3], oy[p + 3]);
    }
  }
  out.Comment("側面図-本体");
  chain(out, kSide, g.s_x.data(), g.s_y.data(), 0, 4, true);
  out.Comment("側面図-室構成");
  cells14(out, kSide, g.s_x.data(), g.s_y.data(), 4, d.m, joined);
  out.Comment("平面図-周囲");
  chain(out, kPlan, g.h_x.data(), g.h_y.data(), 0, 4, true);
  out.Comment("平面図-室構成");
  // With a head band the cells use line kind 1, leaving kind 0 to the band openings drawn over
  // them.
  for (int i = 0; i < d.n * d.m; ++i)
    chain(out, kPlan, g.h_x.data(), g.h_y.data(), 4 + 8 * i, 8, true, d.band ? 1 : 0);
  if (d.band) {
    out.Comment("平面図-鉢巻き");
    double x = first_cell_x(d);
    for (int kk = 0; kk < d.n; ++kk) {
      double y = d.lw;
      for (int j = 0; j < d.m; ++j) {
        const double a = (d.n == 1 || kk == 0) ? d.bs : d.bp;
        const double b = (d.n == 1 || kk == d.n - 1) ? d.bs : d.bp;
        const double e = (d.m == 1 || j == 0) ? d.bs : d.bp;
        const double f = (d.m == 1 || j == d.m - 1) ? d.bs : d.bp;
        const double xa = x + a, ya = y + e, xb = (x + d.w[kk]) - b, yb = (y + d.l[j]) - f;
        // The opening is the cell shrunk by the four edge widths, with corners cut by hv; where hv
        // is zero the pairs coincide and the corners are square.
        const double px[8] = {xa + d.hv, xa, xa, xa + d.hv, xb - d.hv, xb, xb, xb - d.hv};
        const double py[8] = {ya, ya + d.hv, yb - d.hv, yb, yb, yb - d.hv, ya + d.hv, ya};
        chain(out, kPlan, px, py, 0, 8, true);
        y = (d.lp + d.l[j]) + y;
      }
      x = (d.wp + d.w[kk]) + x;
    }
  }
  // Footing lines: sea side at negative x, land side beyond B.
  const double B = d.B, L = d.L, lf = d.lf, fh = d.fh;
  const bool sea = d.fk >= 1 && d.fk <= 4, land = d.fk == 1 || d.fk == 2 || d.fk == 6 || d.fk == 7;
  const bool level = d.fk == 1 || d.fk == 3 || d.fk == 6;
  // Three sides only, as the fourth is the body edge already drawn by the plan outline.
  if (sea) {
    line(out, kPlan, 0, 0, -lf, 0);
    line(out, kPlan, -lf, L, -lf, 0);
    line(out, kPlan, -lf, L, 0, L);
  }
  if (land) {
    line(out, kPlan, B, 0, B + lf, 0);
    line(out, kPlan, B + lf, L, B + lf, 0);
    line(out, kPlan, B + lf, L, B, L);
  }
  if (level && sea) line(out, kPlan, -fh, 0, -fh, L);
  if (level && land) line(out, kPlan, B + fh, 0, B + fh, L);
}

// Call it only after the drawing is finished, since the segments read these lists directly.
void release_view_points() {
  BlockShapeDrawing& g = block_shape;
  for (auto* v : {&g.d_x, &g.d_y, &g.s_x, &g.s_y, &g.h_x, &g.h_y}) v->clear();
}

void draw_caisson_views(int slot, DrawingWriter& out) {
  SheetSink sink(out);
  caisson_view_segments(slot, sink);
}

void draw_lblock_views(int slot, DrawingWriter& out) {
  SheetSink sink(out);
  lblock_view_segments(slot, false, sink);
}

void draw_lblock_views_inclined(int slot, DrawingWriter& out) {
  SheetSink sink(out);
  lblock_view_segments_inclined(slot, sink);
}

// Returns -1 when no slot holds a drawable block, 1 when the output cannot be opened, else 0.
// names is cleared first, so it is empty on both failures and otherwise lists the sheets in slot
// order.
int skjkns_pza(std::vector<std::string>& names) {
  names.clear();
  bool any = false;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const int type = eng.block[slot].type;
    any = any || type == 2 || type == 3 || type == 5;
  }
  // Testing before the open avoids starting an output with no sheets in it.
  if (!any) return -1;
  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(engine_settings.page_no[1], "SKJKNS", ".PZA"),
                            "寸法図"))
    return 1;
  // The sheet layout reads this unit for its margins, so it is set before the first block.
  block_shape.text_unit = 50;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const EngineBlock& b = eng.block[slot];
    if (b.type != 2 && b.type != 3 && b.type != 5) continue;
    // The name carries the slot, not a running count: blocks in slots 0 and 3 give BLKSNP00 and
    // BLKSNP03.
    const std::string name = plat::CFormat("BLKSNP%02d.PZK", slot);
    out.Begin(name, 46, 65);
    out.Line(100, 100, 4000, 100, 0, 3);
    out.Line(4000, 100, 4000, 6000, 0, 3);
    out.Line(4000, 6000, 100, 6000, 0, 3);
    out.Line(100, 6000, 100, 100, 0, 3);
    out.Line(100, 300, 4000, 300, 0, 3);
    out.Text(300, 250, 100, 100, 0, 2,
             " 〈 " + (b.type == 5 ? b.lblock.name : b.caisson.name) + " 〉");
    if (b.type != 5) {
      caisson_view_points(slot);
      caisson_view_extents(slot);
      caisson_sheet_layout();
      draw_caisson_views(slot, out);
      dim_caisson_views(slot, out);
    } else if (b.lblock.lshape == 3) {
      lblock_view_points_inclined(slot);
      lblock_view_extents();
      lblock_sheet_layout();
      draw_lblock_views_inclined(slot, out);
      dim_lblock_views_inclined(slot, out);
    } else {
      lblock_view_points(slot);
      lblock_view_extents();
      lblock_sheet_layout();
      draw_lblock_views(slot, out);
      dim_lblock_views(slot, out);
    }
    out.End();
    release_view_points();
    names.push_back(name);
  }
  out.Close();
  return 0;
}

}  // namespace engine
