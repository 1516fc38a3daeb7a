/*
 * Turns the design model into a line-based plot file and then writes the handover file that names
 * it. GetPltExtents must run first, because every model coordinate passes through PltPoint
 * relative to the origin it finds. The Plot functions read the stored geometry of one block type
 * each and draw through Plotter, which does the conversion and writes the records. The mound is
 * worked out separately from the side file's values and the last check point, and when it cannot
 * be placed the rest of the plot is still written. All records go to one writer, and the handover
 * follows only after that writer has committed.
 */
#include "export_section_plot/section_plot.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <system_error>

#include "geometry/block_points.h"
#include "geometry/fields.h"
#include "geometry/plane.h"
#include "model/fixed_text.h"
#include "platform/vb.h"

namespace section_export {
namespace {

using model::BlockRecord;
using model::DesignModel;

// Blocks draw on their number plus 1, so these layers follow the twenty block layers; the numbers
// must agree with those WritePltHeader declares.
constexpr int kMoundLayer = 21;
constexpr int kSeaBlockLayer = 22;
constexpr int kLandBlockLayer = 23;
constexpr int kLevelLayer = 24;

using geometry::fields::Capacity;
using geometry::fields::Clamp;

std::string Real(double v) { return vb::GeneralNumber(v); }

// Lines of one plot in model metres, each through the transform.
class Plotter {
 public:
  // Holds references only, so the writer and the origin must outlive the plotter.
  Plotter(plat::TextWriter& w, const PltOrigin& o) : w_(w), o_(o) {}
  void Line(int layer, double X1, double Y1, double X2, double Y2) {
    double x1, y1, x2, y2;
    PltPoint(o_, X1, Y1, x1, y1);
    PltPoint(o_, X2, Y2, x2, y2);
    w_.WriteLine(WritePltDL(layer, x1, y1, x2, y2));
  }
  void Closed(int layer, std::span<const double> X, std::span<const double> Y, int first,
              int end) {
    // An empty range has no last point to close from. A single point passes and gives one line of
    // zero length.
    if (end - first < 1) return;
    for (int k = first + 1; k < end; ++k) Line(layer, X[k - 1], Y[k - 1], X[k], Y[k]);
    Line(layer, X[end - 1], Y[end - 1], X[first], Y[first]);
  }
  // The indices are used unchecked; callers must keep both within the arrays.
  void Segment(int layer, std::span<const double> X, std::span<const double> Y, int a, int b) {
    Line(layer, X[a], Y[a], X[b], Y[b]);
  }
  // A text centred on a model point: its corner half a character left and below.
  void Letter(int layer, double X, double Y, const std::string& text) {
    double x, y;
    PltPoint(o_, X, Y, x, y);
    w_.WriteLine(WritePltVJ(layer, x - 1, y - 1, text));
  }
  // A level mark at the left margin: the text a tenth of its height above a 20 mm line.
  void LevelMark(int layer, double level, const std::string& text) {
    double x, y;
    // Only y is used from the conversion: the mark keeps fixed sheet x positions wherever the
    // drawing's left edge lies.
    PltPoint(o_, 0, level, x, y);
    w_.WriteLine(WritePltVJ(layer, 0, y + 0.2, text));
    w_.WriteLine(WritePltDL(layer, -2, y, 18, y));
  }

 private:
  plat::TextWriter& w_;
  const PltOrigin& o_;
};

bool Unset(double x, double y) { return x == 9999 || y == 9999; }

// The catalogue entry of a type-8 block when it and every point its edges name lie in
// their tables; nullptr otherwise (such a block draws nothing, as on the figure).
const model::ShoBlkShape* CatalogueEntry(const DesignModel& m, const BlockRecord& b) {
  const int e = b.ShapeBlock.CatalogueIndex;
  if (e < 0 || e >= Capacity(m.ShoBlkShapes)) return nullptr;
  const model::ShoBlkShape& s = m.ShoBlkShapes[e];
  // Edges are numbered from 1, so entry EdgeCount itself must exist: a table of 10 entries takes
  // at most 9 edges.
  if (s.EdgeCount < 0 || s.EdgeCount >= Capacity(s.EdgeStarts)) return nullptr;
  auto in_table = [&](int k) { return k >= 0 && k < Capacity(s.PointXs); };
  // All edges are checked before any is drawn, so a bad point number leaves out the whole block
  // and not just part of its outline.
  for (int i = 1; i <= s.EdgeCount; ++i)
    if (!in_table(s.EdgeStarts[i]) || !in_table(s.EdgeEnds[i])) return nullptr;
  return &s;
}

// The set points of a polygon (relative to its reference point) or a rectangle (absolute
// corners 10-13) in absolute metres; a vertex at 9999 is no vertex.
void PolygonPoints(const BlockRecord& b, std::vector<double>& X, std::vector<double>& Y) {
  const auto& poly = b.Polygon;
  const bool relative = b.TypeCode == model::kBlockPolygon;
  // The range is half open: a polygon uses entries from 0 up to its point count, a rectangle the
  // four entries 10 to 13.
  const int first = relative ? 0 : 10;
  const int end = relative ? Clamp(poly.PointCount, Capacity(poly.PointXs)) : 14;
  for (int k = first; k < end; ++k) {
    if (Unset(poly.PointXs[k], poly.PointYs[k])) continue;
    X.push_back(relative ? poly.PointXs[k] + poly.ReferenceX : poly.PointXs[k]);
    Y.push_back(relative ? poly.PointYs[k] + poly.ReferenceY : poly.PointYs[k]);
  }
}

// Polygon and rectangle: a closed chain through the set points.
void PlotPolygon(Plotter& p, int layer, const BlockRecord& b) {
  std::vector<double> X, Y;
  PolygonPoints(b, X, Y);
  p.Closed(layer, X, Y, 0, static_cast<int>(X.size()));
}

// Caisson: outline, each room's inner line (open at the head band's top when the band
// lowers the partitions), and the fill boundaries found on the room's faces.
void PlotCaisson(Plotter& p, int layer, const BlockRecord& b) {
  const auto& c = b.Caisson;
  const auto& X = c.OutlineXs;
  const auto& Y = c.OutlineYs;
  // The arrays hold the outline first and then 14 points for each room. The outline count is held
  // to the stored total so that the room points start inside it.
  const int total = Clamp(c.OutlinePointTotal, Capacity(X));
  const int n = std::min(Clamp(c.OutlineCount, Capacity(X)), total);
  p.Closed(layer, X, Y, 0, n);
  // Rooms whose points are not all stored are dropped from the end. With 8 outline points, 40 in
  // total and 3 rooms, 8 + 42 exceeds 40, so 2 rooms are drawn.
  int rooms = Clamp(c.CellsAcross, Capacity(c.CellWidths));
  while (rooms > 0 && n + 14 * rooms > total) --rooms;
  // Index of point k of a room: with 8 outline points, point 3 of room 1 is 8 + 14 + 3 = 25.
  auto at = [&](int room, int k) { return n + 14 * room + k; };
  // With lowered partitions, the segments beside each partition are left out, namely 13 of every
  // room but the last and 1 of every room but the first. The loop below instead joins point 12 of
  // each room to point 1 of the next, across the partition.
  const bool lowered = c.HasHeadBand == 1 && c.PartitionsLowered == 1;
  for (int u = 0; u < rooms; ++u)
    for (int k = 1; k <= 13; ++k) {
      if (lowered && k == 13 && u < rooms - 1) continue;
      if (lowered && k == 1 && u > 0) continue;
      p.Segment(layer, X, Y, at(u, k - 1), at(u, k));
    }
  if (lowered)
    for (int g = 0; g + 1 < rooms; ++g) p.Segment(layer, X, Y, at(g, 12), at(g + 1, 1));

  // There is one boundary fewer than layers, hence the loops to layers - 2: three layers give two
  // lines, and one layer or none gives no line.
  const int layers = Clamp(c.FillLayerCount, Capacity(c.FillLayerThicknesses));
  const double x_sea = c.ReferenceX;
  const double x_land = c.ReferenceX + c.WidthDims[0] + 2 * c.WidthDims[1];
  for (int w = 0; w < rooms; ++w) {
    // Boundaries are measured downwards from the top: a top at 5 with thicknesses 1 and 3 gives
    // levels 4 and 1. The thickness is indexed by layer first, then by room.
    double level = c.ReferenceY + c.HeightDims[0];
    for (int t = 0; t <= layers - 2; ++t) {
      level = level - c.FillLayerThicknesses[t][w];
      // The first of the room's face segments that the level crosses gives each side's x.
      auto side = [&](std::initializer_list<int> ends, double& found) {
        for (int k : ends) {
          const int a = at(w, k - 1), e = at(w, k);
          double x = 0, y = 0;
          const int16_t r =
              geometry::funIntersect(x_sea, level, x_land, level, X[a], Y[a], X[e], Y[e], x, y);
          if (r == 0 || r == 1) {
            found = x;
            return true;
          }
        }
        return false;
      };
      double sea = 0, land = 0;
      // Segments 2, 7 and 12 are not searched. A level that misses either side draws nothing, so
      // no line is made from the 0 that sea and land start with.
      if (side({1, 3, 4, 5, 6}, sea) && side({8, 9, 10, 11, 13}, land))
        p.Line(layer, sea, level, land, level);
    }
  }
}

// Cellular block: outline, each cell's two inner faces, the openings of the partitions
// across and of the two outer walls, and the fill boundaries across each cell.
void PlotCellular(Plotter& p, int layer, const BlockRecord& b) {
  const auto& c = b.Caisson;
  const auto& X = c.OutlineXs;
  const auto& Y = c.OutlineYs;
  const int total = Clamp(c.OutlinePointTotal, Capacity(X));
  const int n = std::min(Clamp(c.OutlineCount, Capacity(X)), total);
  p.Closed(layer, X, Y, 0, n);
  // Each cell has four points after the outline, 0-1 for one inner face and 2-3 for the other;
  // cells that are not completely stored are dropped from the end.
  int rooms = Clamp(c.CellsAcross, Capacity(c.CellWidths));
  while (rooms > 0 && n + 4 * rooms > total) --rooms;
  for (int r = 0; r < rooms; ++r) {
    p.Segment(layer, X, Y, n + 4 * r, n + 4 * r + 1);
    p.Segment(layer, X, Y, n + 4 * r + 2, n + 4 * r + 3);
  }

  const model::SlitShape& across = c.SlitShapes[3];
  if (across.HasSlit == 1) {
    // The slit record holds a width for its first cells only; the others have no opening.
    const int cells = std::min(rooms, Capacity(across.SlitWidths));
    for (int r = 0; r < cells; ++r) {
      const double w = across.SlitWidths[r];
      // The negated test skips NaN as well as widths too small to draw.
      if (!(w > 0.0001)) continue;
      // The opening is centred in the cell: a cell 4 wide with an opening of 1 puts x1 at 1.5 from
      // the cell's first point and x2 at 2.5.
      const double x1 = X[n + 4 * r] + (c.CellWidths[r] - w) / 2;
      const double x2 = x1 + w;
      const double top = Y[n + 4 * r] - across.SlitDepth;
      const double bottom = top - across.SlitHeight;
      p.Line(layer, x1, top, x2, top);
      p.Line(layer, x2, top, x2, bottom);
      p.Line(layer, x2, bottom, x1, bottom);
      p.Line(layer, x1, bottom, x1, top);
    }
  }
  const double wall = c.WidthDims[2];
  // Footing types 1 to 4 set the body in from the reference point by WidthDims[1]; for other types
  // the body starts at the reference point itself.
  const double x_body =
      c.ReferenceX + (c.FootingType >= 1 && c.FootingType <= 4 ? c.WidthDims[1] : 0.0);
  // The opening shows as two level lines through the wall's thickness, at its top and its bottom,
  // both measured down from the top of the block.
  auto outer = [&](const model::SlitShape& slit, double x1) {
    if (slit.HasSlit != 1) return;
    const double top = c.ReferenceY + c.HeightDims[0] - slit.SlitDepth;
    const double bottom = top - slit.SlitHeight;
    p.Line(layer, x1, top, x1 + wall, top);
    p.Line(layer, x1, bottom, x1 + wall, bottom);
  };
  outer(c.SlitShapes[1], x_body + c.WidthDims[0] - wall);
  outer(c.SlitShapes[0], x_body);

  const int layers = Clamp(c.FillLayerCount, Capacity(c.FillLayerThicknesses));
  for (int r = 0; r < rooms; ++r) {
    double level = c.ReferenceY + c.HeightDims[0];
    for (int t = 0; t <= layers - 2; ++t) {
      level = level - c.FillLayerThicknesses[t][r];
      // The line runs between the x of the cell's points 0 and 2, one on each face, so no search
      // for a crossing is needed as it is in the caisson.
      p.Line(layer, X[n + 4 * r], level, X[n + 4 * r + 2], level);
    }
  }
}

// L-shaped block: outline, then the fixed inner lines of the inclined front wall (shape
// 3) or the inner polyline and the backfill cuts stored after the outline.
void PlotLBlock(Plotter& p, int layer, const BlockRecord& b) {
  const auto& l = b.LBlock;
  const auto& X = l.OutlineXs;
  const auto& Y = l.OutlineYs;
  const int cap = Capacity(X);
  const int n = Clamp(l.OutlineCount, cap);
  p.Closed(layer, X, Y, 0, n);
  if (l.ShapeType == 3) {
    // These pairs are fixed point numbers, not offsets from the outline count, so shape 3 relies
    // on its points being stored in this order up to number 16.
    for (auto [a, e] : {std::pair{3, 9}, {9, 10}, {10, 7}, {4, 10}, {6, 9}, {15, 16}})
      p.Segment(layer, X, Y, a, e);
    return;
  }
  // Points n to n + 3 make the inner polyline, and from n + 4 on every three points make one
  // backfill cut of two lines. With n = 8 the polyline is 8 to 11 and the cuts start at 12, 15 and
  // so on; a cut that would pass the end of the table is not drawn.
  if (n + 3 >= cap) return;
  for (int k = n; k < n + 3; ++k) p.Segment(layer, X, Y, k, k + 1);
  int first = n + 4;
  for (int g = 0; g < l.FillLineGroupCount && first + 2 < cap; ++g, first += 3) {
    p.Segment(layer, X, Y, first, first + 1);
    p.Segment(layer, X, Y, first + 1, first + 2);
  }
}

// Catalogue block: its shape's edges, mirrored about the shape's middle when it faces right.
void PlotCatalogueBlock(Plotter& p, int layer, const DesignModel& m, const BlockRecord& b) {
  const model::ShoBlkShape* s = CatalogueEntry(m, b);
  if (s == nullptr) return;
  const auto& sb = b.ShapeBlock;
  auto x = [&](int k) {
    // Mirroring keeps the shape within the same width: in a shape 3 wide, a point at 0.5 moves to
    // 2.5 from the reference point.
    return sb.Facing == 0 ? sb.ReferenceX + s->PointXs[k] : sb.ReferenceX + s->Width - s->PointXs[k];
  };
  auto y = [&](int k) { return sb.ReferenceY + s->PointYs[k]; };
  for (int i = 1; i <= s->EdgeCount; ++i) {
    const int a = s->EdgeStarts[i], e = s->EdgeEnds[i];
    p.Line(layer, x(a), y(a), x(e), y(e));
  }
}

}  // namespace

void PltPoint(const PltOrigin& o, double X, double Y, double& x, double& y) {
  // One metre becomes 10 mm on the sheet: with Xmin = 2, X = 5 lies 30 mm from the drawing's edge
  // and 50 mm from the sheet's.
  x = (X - o.Xmin) * 1000 / 100 + 20;
  y = (Y - o.Ymin) * 1000 / 100 + 20;
}

std::string WritePltDL(int layer, double x1, double y1, double x2, double y2) {
  return "DL0," + std::to_string(layer) + ",-1,-1,-1," + Real(x1) + "," + Real(y1) + "," +
         Real(x2) + "," + Real(y2);
}

std::string WritePltVJ(int layer, double x, double y, const std::string& text) {
  return "VJ0," + std::to_string(layer) + ",-1,-1,-1," + Real(x) + "," + Real(y) + ",2,2,0,0," +
         text;
}

void WritePltHeader(plat::TextWriter& w) {
  for (const char* line : {"Quorvin断面図", "SC100,0,0", "EM0,0,420,297", "SZ420,297",
                           "LT1,1,1,1,DOT10-10", "LT2,2,2,2,HIDDEN20-20",
                           "LT10,1,3,3,CENTER100-10", "LT10,1,4,4,PHANTOM100-10"})
    w.WriteLine(line);
  // Layer n is named after letter n, so layers 1 to 20 run from A to T and match the number plus 1
  // used by WritePltBlocks.
  for (int n = 1; n <= 20; ++n)
    w.WriteLine("LY7,0,25," + std::to_string(n) + ",ブロック" +
                std::string(1, static_cast<char>('A' + n - 1)));
  w.WriteLine("LY7,0,25,21,マウンド");
  w.WriteLine("LY7,0,25,22,根固ブロック港外側");
  w.WriteLine("LY7,0,25,23,根固ブロック港内側");
  w.WriteLine("LY7,0,25,24,潮位");
}

bool GetPltExtents(const DesignModel& m, PltOrigin& o) {
  // The origin is reset first, so nothing from an earlier use can hold the minimum down.
  o = PltOrigin{};
  bool any = false;
  auto take = [&](double x, double y) {
    any = true;
    // x and y are lowered independently, so the corner found need not be a point of any block.
    if (x < o.Xmin) o.Xmin = x;
    if (y < o.Ymin) o.Ymin = y;
  };
  for (int slot = 0; slot < model::kBlockSlots; ++slot) {
    const BlockRecord& b = m.Blocks[slot];
    switch (b.TypeCode) {
      case model::kBlockPolygon:
      case model::kBlockRectangle: {
        std::vector<double> X, Y;
        PolygonPoints(b, X, Y);
        for (std::size_t k = 0; k < X.size(); ++k) take(X[k], Y[k]);
        break;
      }
      case model::kBlockCaisson:
      case model::kBlockCellular: {
        // The outer outline only: the room points stored after it lie inside.
        const auto& c = b.Caisson;
        for (int k = 0; k < Clamp(c.OutlineCount, Capacity(c.OutlineXs)); ++k)
          take(c.OutlineXs[k], c.OutlineYs[k]);
        break;
      }
      case model::kBlockWave:
        for (int k = 0; k < 4; ++k) take(b.WaveBlock.CornerXs[k], b.WaveBlock.CornerYs[k]);
        break;
      case model::kBlockL: {
        const auto& l = b.LBlock;
        for (int k = 0; k < Clamp(l.OutlineCount, Capacity(l.OutlineXs)); ++k)
          take(l.OutlineXs[k], l.OutlineYs[k]);
        break;
      }
      case model::kBlockShape:
        for (int k = 0; k < 4; ++k) take(b.ShapeBlock.CornerXs[k], b.ShapeBlock.CornerYs[k]);
        break;
      default:
        break;
    }
  }
  return any;
}

void WritePltBlocks(plat::TextWriter& w, const DesignModel& m, const PltOrigin& o) {
  Plotter p(w, o);
  for (int slot = 0; slot < model::kBlockSlots; ++slot) {
    const BlockRecord& b = m.Blocks[slot];
    const model::BlockPlacement* place = model::PlacementOf(b);
    if (place == nullptr) continue;
    // The layer and the letter follow the block's number, not the slot it is stored in.
    const int number = m.BlockNos[slot];
    const int layer = number + 1;
    switch (b.TypeCode) {
      case model::kBlockPolygon:
      case model::kBlockRectangle:
        PlotPolygon(p, layer, b);
        break;
      case model::kBlockCaisson:
        PlotCaisson(p, layer, b);
        break;
      case model::kBlockCellular:
        PlotCellular(p, layer, b);
        break;
      case model::kBlockWave:
        p.Closed(layer, b.WaveBlock.CornerXs, b.WaveBlock.CornerYs, 0, 4);
        break;
      case model::kBlockL:
        PlotLBlock(p, layer, b);
        break;
      case model::kBlockShape:
        if (CatalogueEntry(m, b) == nullptr) continue;  // no lines, no letter
        PlotCatalogueBlock(p, layer, m, b);
        break;
    }
    // The second remainder brings negative numbers into 0 to 25 as well: 27 gives B and -1 gives
    // Z. Only the letter wraps round, not the layer.
    const int letter = ((number % 26) + 26) % 26;
    p.Letter(layer, place->LabelX, place->LabelY, std::string(1, static_cast<char>('A' + letter)));
  }
}

void WritePltLevels(plat::TextWriter& w, const DesignModel& m, const PltOrigin& o) {
  Plotter p(w, o);
  auto mark = [&](const char* name, double level) {
    p.LevelMark(kLevelLayer, level, std::string(name) + model::funFmtNum(level, 8, 3, 1, 0));
  };
  mark("H.W.L. ", m.TideLevels[1]);
  mark("L.W.L. ", m.TideLevels[0]);
  mark("R.W.L. ", m.ResidualWaterLevels[0]);
  mark("天端高 ", m.CrownLevel);
}

bool WritePltMoundFrom(plat::TextWriter& w, const DesignModel& m, const PltOrigin& o,
                       const MoundValues& v, std::string* note) {
  // The last check point is read at count - 1, so the count must lie between 1 and the table's
  // size.
  if (m.CheckPointCount < 1 || m.CheckPointCount > Capacity(m.CheckPoints)) {
    if (note) *note = "検討点がないため、マウンドは描いていません。";
    return false;
  }
  const model::CheckPoint& cp = m.CheckPoints[m.CheckPointCount - 1];
  const double x0 = cp.X, y0 = cp.Y;
  // Mode 1 takes the stored width as it is. Otherwise the width is the distance from the check
  // point to the block front found at its level, where -999 means that none was found.
  double B = m.ReactionWidth;
  if (m.ReactionWidthMode != 1) {
    const double front = geometry::GetBlockFrontX(m, y0);
    if (front == -999) {
      if (note) *note = "検討点の高さに壁体の底面がないため、マウンドは描いていません。";
      return false;
    }
    B = front - x0;
  }
  // The positions in v follow the order of the .SBB values; entries 5 to 14 and 23 to 25 are not
  // used here.
  const double bS = v[0], nS = v[1], bL = v[2], nL = v[3], zW = v[4];
  const double tS = v[15], uS = v[16], tL = v[17], uL = v[18];
  const double wS = v[19], hS = v[20], wL = v[21], hL = v[22];
  // A foot-protection block needs both a width and a height. Without it the mound's shoulder
  // starts at the wall instead of at the block's outer edge.
  const bool sea_block = wS > 0.0001 && hS > 0.0001;
  const bool land_block = wL > 0.0001 && hL > 0.0001;

  std::vector<double> X, Y;
  auto add = [&](double x, double y) {
    X.push_back(x);
    Y.push_back(y);
  };
  // The outline is one chain: down the sea side, along the bottom, up the land side, and closed
  // under the wall. The order of the add calls is therefore the shape itself.
  const double xA = sea_block ? x0 - wS : x0;
  if (tS > zW) add(xA, zW);
  add(xA, tS);
  const double xB = X.back() - bS;
  add(xB, tS);
  // A positive slope puts the toe outside the shoulder: with tS = -5, uS = -8 and nS = 2 it lies 6
  // m beyond xB. A zero or negative slope instead extends the top by that distance and brings the
  // toe back to xB.
  if (nS >= 0.0001) {
    add(xB - nS * (tS - uS), uS);
  } else {
    add(xB - (tS - uS) * std::fabs(nS), tS);
    add(xB, uS);
  }
  // The land side mirrors the sea side but is walked from the bottom up. That is why the toe at xC
  // comes first for a zero or negative slope, and the extended top after it.
  const double xC = x0 + B + bL + (land_block ? wL : 0.0);
  if (nL < 0.0001) add(xC, uL);
  add(xC + (tL - uL) * std::fabs(nL), nL >= 0.0001 ? uL : tL);
  add(xC, tL);
  add(xC - bL, tL);
  if (tL > zW) add(xC - bL, zW);

  Plotter p(w, o);
  p.Closed(kMoundLayer, X, Y, 0, static_cast<int>(X.size()));
  if (sea_block) {
    // The sea block stands on the check point's level and extends outwards from x0; the land block
    // below starts at the wall's other edge, x0 + B.
    const std::array<double, 4> bx{x0, x0, x0 - wS, x0 - wS}, by{y0, y0 + hS, y0 + hS, y0};
    p.Closed(kSeaBlockLayer, bx, by, 0, 4);
  }
  if (land_block) {
    const std::array<double, 4> bx{x0 + B, x0 + B + wL, x0 + B + wL, x0 + B},
        by{y0, y0, y0 + hL, y0 + hL};
    p.Closed(kLandBlockLayer, bx, by, 0, 4);
  }
  // The mound's own level marks stand on the mound's layer.
  for (double level : {tS, uS})
    p.LevelMark(kMoundLayer, level, "       " + model::funFmtNum(level, 8, 3, 1, 0));
  return true;
}

void WritePltMound(plat::TextWriter& w, const DesignModel& m, const PltOrigin& o, bool untitled,
                   std::string* note) {
  if (untitled) return;
  const std::filesystem::path file = model::SbbPath(m);
  MoundValues v{};
  switch (model::ReadSbbValues(file, 0.0, v)) {
    case model::SbbStatus::Absent:
      return;
    case model::SbbStatus::Damaged:
      if (note) *note = file.string() + " を読めないため、マウンドは描いていません。";
      return;
    case model::SbbStatus::Read:
      break;
  }
  WritePltMoundFrom(w, m, o, v, note);
}

std::vector<std::string> SectionHandoverText(const std::filesystem::path& program_folder,
                                             const DesignModel& m, bool untitled) {
  return {"0.000000", "0.000000", "ＭＳ ゴシック",
          (program_folder / kSectionPlotFile).string(),
          (untitled ? std::string() : m.DataFileBase) + kSectionDxfSuffix};
}

}  // namespace section_export

namespace section_export {

PlotOutcome WriteSectionPlot(const DesignModel& m, const std::filesystem::path& program_folder,
                             bool untitled, std::vector<std::string>* notes) {
  PltOrigin o;
  // Without a block every record would lie at 9999.9 m, far off the sheet.
  if (!GetPltExtents(m, o)) return PlotOutcome::NoBlocks;
  plat::TextWriter plot;
  if (!plot.Open(program_folder / kSectionPlotFile, plat::TextWriter::Mode::AtomicNoSync))
    return PlotOutcome::PlotFailed;
  WritePltHeader(plot);
  WritePltBlocks(plot, m, o);
  WritePltLevels(plot, m, o);
  std::string note;
  WritePltMound(plot, m, o, untitled, &note);
  // The handover is started only after the plot is in place, so it does not point to a plot that
  // failed. If the handover itself then fails, the new plot file remains.
  if (!plot.Commit()) return PlotOutcome::PlotFailed;
  // A mound that was left out does not change the outcome; its note is passed on only once the
  // plot has been written.
  if (!note.empty() && notes) notes->push_back(note);

  plat::TextWriter handover;
  if (!handover.Open(program_folder / kDxfHandover, plat::TextWriter::Mode::AtomicNoSync))
    return PlotOutcome::HandoverFailed;
  for (const std::string& line : SectionHandoverText(program_folder, m, untitled))
    handover.WriteLine(line);
  return handover.Commit() ? PlotOutcome::Written : PlotOutcome::HandoverFailed;
}

}  // namespace section_export
