// The drawings' label rule: labels placed clear of what their drawing has, breakable
// lines broken about the texts, lines clipped to the sheet.
#include "platform/drawing_labels.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/cp932.h"

namespace plat {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Liang-Barsky: the part [t0, t1] of the segment inside the box (closed); false when none.
bool clip_segment(double left, double top, double right, double bottom, double x1, double y1,
                  double x2, double y2, double& t0, double& t1) {
  t0 = 0.0;
  t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const std::pair<double, double> sides[4] = {
      {-dx, x1 - left}, {dx, right - x1}, {-dy, y1 - top}, {dy, bottom - y1}};
  for (const auto& [p, q] : sides) {
    if (p == 0.0) {
      if (q < 0.0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

SheetBox widened(const SheetBox& b, int by) {
  return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

bool inside(const SheetBox& b, const SheetBox& frame) {
  return b.left >= frame.left && b.right <= frame.right && b.top >= frame.top &&
         b.bottom <= frame.bottom;
}

using Mark = SheetMark::Kind;

bool is_line(const SheetMark& m) { return m.kind == Mark::line || m.kind == Mark::dimension; }

// A text's rectangle: along its baseline from (x, y) for len and up from it for h, turned
// by its angle; a text at 0 or 90 degrees is its box.
struct TextShape {
  double x = 0.0, y = 0.0, len = 0.0, h = 0.0, c = 1.0, s = 0.0;
  bool straight = true;
  SheetBox box;
  // A sheet point in the text's frame: along its baseline, and up (negative) from it.
  std::pair<double, double> local(double px, double py) const {
    const double dx = px - x, dy = py - y;
    return {dx * c - dy * s, dx * s + dy * c};
  }
  std::array<std::pair<double, double>, 4> corners(double grow) const {
    auto at = [&](double u, double v) { return std::pair{x + u * c + v * s, y - u * s + v * c}; };
    return {at(-grow, grow), at(len + grow, grow), at(len + grow, -h - grow), at(-grow, -h - grow)};
  }
};

TextShape text_shape(int x, int y, int w, int h, int angle, int bytes) {
  TextShape t;
  t.box = TurnedTextBox(x, y, w, h, angle, bytes);
  t.h = h;
  t.straight = angle == 0 || angle == 90 || angle == 360;
  if (t.straight) return t;
  const double a = angle * kPi / 180.0;
  t.x = x, t.y = y, t.len = bytes * w / 2.0;
  t.c = std::cos(a), t.s = std::sin(a);
  return t;
}

// Whether a segment passes within `grow` of a text.
bool segment_meets_shape(const TextShape& t, int grow, int x1, int y1, int x2, int y2) {
  if (t.straight) return SegmentMeets(widened(t.box, grow), x1, y1, x2, y2);
  const auto [u1, v1] = t.local(x1, y1);
  const auto [u2, v2] = t.local(x2, y2);
  double t0 = 0.0, t1 = 0.0;
  return clip_segment(-grow, -t.h - grow, t.len + grow, grow, u1, v1, u2, v2, t0, t1);
}

// Whether two texts come within the clearance of each other (separating axes for turned
// ones).
bool shapes_meet(const TextShape& a, const TextShape& b, int clearance) {
  if (a.straight && b.straight) return BoxesMeet(a.box, b.box, clearance);
  if (!BoxesMeet(a.box, b.box, clearance)) return false;
  auto rect = [](const TextShape& t, int grow) {
    if (!t.straight) return t.corners(grow);
    const SheetBox g = widened(t.box, grow);
    return std::array<std::pair<double, double>, 4>{std::pair<double, double>{g.left, g.top},
                                                    {g.right, g.top},
                                                    {g.right, g.bottom},
                                                    {g.left, g.bottom}};
  };
  const auto pa = rect(a, clearance), pb = rect(b, 0);
  auto separated = [](const auto& p, const auto& q) {
    for (std::size_t i = 0; i < 4; ++i) {
      const auto& e0 = p[i];
      const auto& e1 = p[(i + 1) % 4];
      const double nx = e1.second - e0.second, ny = e0.first - e1.first;
      double pmin = 1e300, pmax = -1e300, qmin = 1e300, qmax = -1e300;
      for (const auto& v : p)
        pmin = std::min(pmin, nx * v.first + ny * v.second),
        pmax = std::max(pmax, nx * v.first + ny * v.second);
      for (const auto& v : q)
        qmin = std::min(qmin, nx * v.first + ny * v.second),
        qmax = std::max(qmax, nx * v.first + ny * v.second);
      if (pmax <= qmin || qmax <= pmin) return true;
    }
    return false;
  };
  return !separated(pa, pb) && !separated(pb, pa);
}

// Whether a blocker's box comes within a unit of a text.
bool box_meets_shape(const TextShape& t, const SheetBox& b) {
  if (t.straight) return BoxesMeet(widened(t.box, 1), b);
  TextShape box;
  box.box = b;
  return shapes_meet(t, box, 1);
}

// Whether a filled polygon comes within a unit of a text: an edge through it, or the text
// inside it.
bool fill_meets_shape(const TextShape& t, const SheetPoint* poly, std::size_t n,
                      const SheetBox& box) {
  if (!box_meets_shape(t, box)) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const SheetPoint& a = poly[i];
    const SheetPoint& b = poly[(i + 1) % n];
    if (segment_meets_shape(t, 1, a.x, a.y, b.x, b.y)) return true;
  }
  const double cx =
      t.straight ? (t.box.left + t.box.right) / 2.0 : t.x + t.len / 2 * t.c - t.h / 2 * t.s;
  const double cy =
      t.straight ? (t.box.top + t.box.bottom) / 2.0 : t.y - t.len / 2 * t.s - t.h / 2 * t.c;
  bool in = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const double xi = poly[i].x, yi = poly[i].y, xj = poly[j].x, yj = poly[j].y;
    if ((yi > cy) != (yj > cy) && cx < (xj - xi) * (cy - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

// What stands on the sheet, indexed by place: a grid of cells over the sheet (and a margin
// about it), each listing the items that reach into it.
class PlaceIndex {
 public:
  enum class Kind : std::uint8_t { text, segment, blocker };
  struct Item {
    Kind kind = Kind::text;
    bool breakable = false;
    int label = -1;
    SheetBox box;  // a text's or blocker's box, a segment's extent
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    TextShape shape;                   // a text's
    int mark = -1;                     // a fill's place in the drawing
    const SheetPoint* fill = nullptr;  // a fill's outline
    std::size_t fill_points = 0;
    bool placed = false;   // a label's mark where the label was settled
    bool dropped = false;  // taken back: the label is settled again
  };

  void Reset(const SheetBox& sheet) {
    area_ = widened(sheet, kMargin);
    cols_ = std::max(1, (area_.right - area_.left) / kCell + 1);
    rows_ = std::max(1, (area_.bottom - area_.top) / kCell + 1);
    const std::size_t n = static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_);
    if (cells_.size() < n) cells_.resize(n);
    for (std::size_t i = 0; i < n; ++i) cells_[i].clear();
    items_.clear();
    seen_.clear();
    stamp_ = 0;
  }

  int AddFill(int label, const SheetBox& box, int mark, const SheetPoint* points,
              std::size_t count) {
    const int id = AddBox(Kind::blocker, label, box);
    items_.back().mark = mark;
    items_.back().fill = points;
    items_.back().fill_points = count;
    return id;
  }

  int AddText(int label, const TextShape& shape) {
    const int id = AddBox(Kind::text, label, shape.box);
    items_.back().shape = shape;
    return id;
  }

  int AddBox(Kind kind, int label, const SheetBox& box) {
    const int id = Push(kind, label, box);
    if (box.right < area_.left || box.left > area_.right || box.bottom < area_.top ||
        box.top > area_.bottom)
      return id;
    for (int r = Row(box.top); r <= Row(box.bottom); ++r)
      for (int c = Col(box.left); c <= Col(box.right); ++c) Cell(c, r).push_back(id);
    return id;
  }

  int AddSegment(int label, bool breakable, int x1, int y1, int x2, int y2) {
    const int id = Push(Kind::segment, label,
                        {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    Item& it = items_.back();
    it.breakable = breakable;
    it.x1 = x1, it.y1 = y1, it.x2 = x2, it.y2 = y2;
    Along(x1, y1, x2, y2, [&](std::vector<int>& cell) { cell.push_back(id); });
    return id;
  }

  const Item& item(int id) const { return items_[static_cast<std::size_t>(id)]; }
  // Marks the items added from now on as where a label was settled.
  void Placing(bool on) { placing_ = on; }
  // Takes a settled label's items back out of the way.
  void Drop(int label) {
    for (Item& it : items_)
      if (it.label == label && it.placed) it.dropped = true;
  }

  // Calls hit for every item listed in the cells the box reaches (each once) until it
  // returns true; whether one did.
  template <class F>
  bool Any(const SheetBox& b, F&& hit) {
    NextStamp();
    if (b.right < area_.left || b.left > area_.right || b.bottom < area_.top ||
        b.top > area_.bottom)
      return false;
    for (int r = Row(b.top); r <= Row(b.bottom); ++r)
      for (int c = Col(b.left); c <= Col(b.right); ++c)
        for (int id : Cell(c, r))
          if (Fresh(id) && hit(items_[static_cast<std::size_t>(id)])) return true;
    return false;
  }

  // The same for the cells a segment passes through.
  template <class F>
  void EachAlong(int x1, int y1, int x2, int y2, F&& f) {
    NextStamp();
    Along(x1, y1, x2, y2, [&](std::vector<int>& cell) {
      for (int id : cell)
        if (Fresh(id)) f(items_[static_cast<std::size_t>(id)]);
    });
  }

 private:
  static constexpr int kCell = 100, kMargin = 200;

  int Push(Kind kind, int label, const SheetBox& box) {
    Item it;
    it.kind = kind;
    it.label = label;
    it.box = box;
    it.placed = placing_;
    items_.push_back(it);
    seen_.push_back(0);
    return static_cast<int>(items_.size()) - 1;
  }
  int Col(int x) const { return std::clamp((x - area_.left) / kCell, 0, cols_ - 1); }
  int Row(int y) const { return std::clamp((y - area_.top) / kCell, 0, rows_ - 1); }
  std::vector<int>& Cell(int c, int r) {
    return cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) +
                  static_cast<std::size_t>(c)];
  }
  void NextStamp() {
    if (++stamp_ == 0) {
      std::fill(seen_.begin(), seen_.end(), 0u);
      stamp_ = 1;
    }
  }
  bool Fresh(int id) {
    unsigned& s = seen_[static_cast<std::size_t>(id)];
    if (s == stamp_) return false;
    s = stamp_;
    return !items_[static_cast<std::size_t>(id)].dropped;
  }
  // The cells of the grid the segment (its part over the grid) passes through, column by
  // column.
  template <class F>
  void Along(int x1, int y1, int x2, int y2, F&& f) {
    // Upright and level segments over the grid, the most of a drawing's, row or column.
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if ((x1 == x2 || y1 == y2) && left >= area_.left && right <= area_.right && top >= area_.top &&
        bottom <= area_.bottom) {
      for (int r = Row(top); r <= Row(bottom); ++r)
        for (int c = Col(left); c <= Col(right); ++c) f(Cell(c, r));
      return;
    }
    double t0 = 0.0, t1 = 1.0;
    if (!clip_segment(area_.left, area_.top, area_.right, area_.bottom, x1, y1, x2, y2, t0, t1))
      return;
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy, bx = x1 + t1 * dx, by = y1 + t1 * dy;
    const double lx = std::min(ax, bx), rx = std::max(ax, bx);
    const int c0 = Col(int(std::floor(lx))), c1 = Col(int(std::floor(rx)));
    for (int c = c0; c <= c1; ++c) {
      const double cx0 = std::max(lx, double(area_.left + c * kCell));
      const double cx1 = std::min(rx, double(area_.left + (c + 1) * kCell));
      double ya = ay, yb = by;
      if (bx != ax) {
        ya = ay + (cx0 - ax) * (by - ay) / (bx - ax);
        yb = ay + (cx1 - ax) * (by - ay) / (bx - ax);
      }
      const int r0 = Row(int(std::floor(std::min(ya, yb)))),
                r1 = Row(int(std::floor(std::max(ya, yb))));
      for (int r = r0; r <= r1; ++r) f(Cell(c, r));
    }
  }

  SheetBox area_;
  int cols_ = 1, rows_ = 1;
  std::vector<std::vector<int>> cells_;
  std::vector<Item> items_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
  bool placing_ = false;
};

// A text mark's shape where it stands.
TextShape shape_of(const SheetMark& m) { return text_shape(m.x, m.y, m.w, m.h, m.angle, m.bytes); }

void index_mark(PlaceIndex& index, const LabelSheet& sheet, const SheetMark& m, int label,
                int mark) {
  switch (m.kind) {
    case Mark::fill:
      index.AddFill(label, m.box, mark, sheet.points.data() + m.first_point,
                    static_cast<std::size_t>(m.point_count));
      break;
    case Mark::text:
      index.AddText(label, shape_of(m));
      break;
    case Mark::line:
    case Mark::dimension:
      index.AddSegment(label, m.breakable && label < 0, m.x1, m.y1, m.x2, m.y2);
      break;
    case Mark::mark:
      index.AddBox(PlaceIndex::Kind::blocker, label, m.box);
      break;
    case Mark::other:
      break;
  }
}

// A mark's extent on the sheet (a text's is its box).
SheetBox extent_of(const SheetMark& m) {
  switch (m.kind) {
    case Mark::line:
    case Mark::dimension:
      return {std::min(m.x1, m.x2), std::min(m.y1, m.y2), std::max(m.x1, m.x2),
              std::max(m.y1, m.y2)};
    case Mark::text:
      return TurnedTextBox(m.x, m.y, m.w, m.h, m.angle, m.bytes);
    case Mark::mark:
    case Mark::fill:
      return m.box;
    case Mark::other:
      break;
  }
  return {};
}

// What a label may reach: its marks where written, widened by the farthest of its places
// (and by its length where a place turns it), its clearance and a unit.
SheetBox label_reach(const LabelSheet& sheet, const SheetLabel& l) {
  SheetBox b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  int longest = 0;
  for (int i = l.first; i < l.end; ++i) {
    const SheetMark& m = sheet.marks[static_cast<std::size_t>(i)];
    if (m.kind != Mark::text && !(l.lines_move && is_line(m))) continue;
    const SheetBox e = extent_of(m);
    b = {std::min(b.left, e.left), std::min(b.top, e.top), std::max(b.right, e.right),
         std::max(b.bottom, e.bottom)};
    longest = std::max({longest, e.right - e.left, e.bottom - e.top});
  }
  if (b.left > b.right) return {};
  int rx = 0, ry = 0;
  bool turns = false;
  if (l.chained) {
    int across = 0;
    for (int k = 0; k < l.chain.row_count; ++k)
      across = std::max(across, std::abs(l.chain.rows[static_cast<std::size_t>(k)]));
    rx = l.chain.upright ? across : l.chain.reach;
    ry = l.chain.upright ? l.chain.reach : across;
  } else if (l.places > 0) {
    for (int k = 0; k < l.places; ++k) {
      const LabelPlace& p = sheet.places[static_cast<std::size_t>(l.first_place + k)];
      rx = std::max(rx, std::abs(p.dx));
      ry = std::max(ry, std::abs(p.dy));
      turns = turns || p.angle != kKeepAngle;
    }
  } else {
    rx = l.search.reach_x;
    ry = l.search.reach_y;
  }
  const int grow = (l.clearance < 0 ? kLabelClearance : l.clearance) + 2 + (turns ? longest : 0);
  return {b.left - rx - grow, b.top - ry - grow, b.right + rx + grow, b.bottom + ry + grow};
}

// Whether a label's text at a place stands clear of what the index holds; at a grazing
// place lines may touch the margin of its box (a tenth of its height), not its ink.
bool text_clear(PlaceIndex& index, int label, int first_mark, bool clear_of_hatches, bool grazing,
                int clearance, const TextShape& t) {
  const int grow = grazing ? -std::max(1, int(t.h) / 10) : 1;
  return !index.Any(widened(t.box, clearance), [&](const PlaceIndex::Item& it) {
    // Its own lines may run along it (an underline, a dimension line beside it), never
    // through it.
    if (it.label == label)
      return it.kind == PlaceIndex::Kind::segment &&
             segment_meets_shape(t, -2, it.x1, it.y1, it.x2, it.y2);
    switch (it.kind) {
      case PlaceIndex::Kind::text:
        return shapes_meet(t, it.shape, clearance);
      case PlaceIndex::Kind::blocker:
        // a fill drawn before the label lies under it; one drawn after would hide it
        if (it.fill)
          return it.mark > first_mark && fill_meets_shape(t, it.fill, it.fill_points, it.box);
        return box_meets_shape(t, it.box);
      case PlaceIndex::Kind::segment:
        return (!it.breakable || clear_of_hatches) &&
               segment_meets_shape(t, grow, it.x1, it.y1, it.x2, it.y2);
    }
    return false;
  });
}

// Whether a line moved with its label keeps off every other text (it may run along a
// text's edge, as a frame's line along the texts beside it).
bool line_clear(PlaceIndex& index, int label, int x1, int y1, int x2, int y2) {
  const SheetBox extent{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  return !index.Any(extent, [&](const PlaceIndex::Item& it) {
    return it.label != label && it.kind == PlaceIndex::Kind::text &&
           segment_meets_shape(it.shape, -1, x1, y1, x2, y2);
  });
}

// The texts of the label being placed where they are written, made once for all its places
// (the drawing's count of settles tells one drawing from the next).
struct WrittenTexts {
  unsigned settle = 0;
  int label = -1;
  std::vector<std::pair<int, TextShape>> texts;  // mark, shape
};
unsigned settles = 0;

const std::vector<std::pair<int, TextShape>>& written_texts(const LabelSheet& sheet, int id) {
  static WrittenTexts w;
  if (w.settle == settles && w.label == id) return w.texts;
  w.settle = settles;
  w.label = id;
  w.texts.clear();
  const SheetLabel& l = sheet.labels[static_cast<std::size_t>(id)];
  for (int i = l.first; i < l.end; ++i) {
    const SheetMark& m = sheet.marks[static_cast<std::size_t>(i)];
    if (m.kind == Mark::text) w.texts.push_back({i, shape_of(m)});
  }
  return w.texts;
}

// Whether the label's texts (and moving lines) stand clear at the place.
bool label_fits(LabelSheet& sheet, PlaceIndex& index, int id, const SheetBox& sheet_box,
                const LabelPlace& p, bool grazing, bool off_hatches) {
  const SheetLabel& l = sheet.labels[static_cast<std::size_t>(id)];
  const SheetBox& frame = l.framed ? l.frame : sheet_box;
  for (const auto& [i, written] : written_texts(sheet, id)) {
    const SheetMark& m = sheet.marks[static_cast<std::size_t>(i)];
    TextShape t = written;
    if (p.angle == kKeepAngle || p.angle == m.angle) {
      t.x += p.dx, t.y += p.dy;
      t.box = {t.box.left + p.dx, t.box.top + p.dy, t.box.right + p.dx, t.box.bottom + p.dy};
    } else {
      t = text_shape(m.x + p.dx, m.y + p.dy, m.w, m.h, p.angle, m.bytes);
    }
    if (!inside(t.box, sheet_box) || !inside(t.box, frame) ||
        !text_clear(index, id, l.first, off_hatches, grazing,
                    l.clearance < 0 ? kLabelClearance : l.clearance, t))
      return false;
  }
  if (!l.lines_move) return true;
  for (int i = l.first; i < l.end; ++i) {
    const SheetMark& m = sheet.marks[static_cast<std::size_t>(i)];
    if (!is_line(m)) continue;
    const int x1 = m.x1 + p.dx, y1 = m.y1 + p.dy, x2 = m.x2 + p.dx, y2 = m.y2 + p.dy;
    if (!inside({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)},
                sheet_box) ||
        !line_clear(index, id, x1, y1, x2, y2))
      return false;
  }
  return true;
}

// The label moved to the place and put in the way of the labels after it.
void commit_label(LabelSheet& sheet, PlaceIndex& index, int id, const LabelPlace& p) {
  const SheetLabel& l = sheet.labels[static_cast<std::size_t>(id)];
  index.Placing(true);
  for (int i = l.first; i < l.end; ++i) {
    SheetMark& m = sheet.marks[static_cast<std::size_t>(i)];
    if (m.kind == Mark::text) {
      m.x += p.dx;
      m.y += p.dy;
      if (p.angle != kKeepAngle) m.angle = p.angle;
    } else if (l.lines_move && is_line(m)) {
      m.x1 += p.dx, m.y1 += p.dy, m.x2 += p.dx, m.y2 += p.dy;
    } else {
      continue;  // it stays: in the way from the start
    }
    index_mark(index, sheet, m, id, i);
  }
  index.Placing(false);
}

// A label whose place is taken: the first of its places that stands clear, else where it
// was written.
bool move_label(LabelSheet& sheet, PlaceIndex& index, int id, const SheetBox& sheet_box) {
  const SheetLabel& l = sheet.labels[static_cast<std::size_t>(id)];
  const LabelPlace* first = nullptr;
  const LabelPlace* last = nullptr;
  static std::vector<LabelPlace> along;
  if (l.chained) {
    along = ChainPlaces(l.chain);
    first = along.data();
    last = first + along.size();
  } else if (l.places > 0) {
    first = sheet.places.data() + l.first_place;
    last = first + l.places;
  } else {
    const std::vector<LabelPlace>& about = SearchPlaces(l.search);
    first = about.data();
    last = first + about.size();
  }
  // Where written, if it is clear now, else the first clear place; where none is, the first
  // where the lines only graze it.
  LabelPlace chosen;
  // A label that keeps off hatch strokes looks for such a place first; where there is
  // none it takes one over them, and they break.
  const bool found = [&] {
    for (const bool off_hatches : {true, false}) {
      if (off_hatches && !l.clear_of_hatches) continue;
      for (const bool grazing : {false, true}) {
        if (label_fits(sheet, index, id, sheet_box, chosen, grazing, off_hatches)) return true;
        for (const LabelPlace* p = first; p != last; ++p)
          if (label_fits(sheet, index, id, sheet_box, *p, grazing, off_hatches)) {
            chosen = *p;
            return true;
          }
      }
    }
    return false;
  }();
  commit_label(sheet, index, id, chosen);
  return found;
}

// The texts of a label where written.
void label_shapes(const LabelSheet& sheet, int id, std::vector<TextShape>& shapes) {
  const SheetLabel& l = sheet.labels[static_cast<std::size_t>(id)];
  for (int i = l.first; i < l.end; ++i) {
    const SheetMark& m = sheet.marks[static_cast<std::size_t>(i)];
    if (m.kind == Mark::text) shapes.push_back(shape_of(m));
  }
}

// The part [t0, t1] of a line within the gap about each text it meets (comes within a unit
// of), merged.
std::vector<std::pair<double, double>> gaps_of(PlaceIndex& index, const SheetMark& m) {
  std::vector<std::pair<double, double>> gaps;
  const int v[4] = {m.x1, m.y1, m.x2, m.y2};
  index.EachAlong(v[0], v[1], v[2], v[3], [&](const PlaceIndex::Item& it) {
    if (it.kind != PlaceIndex::Kind::text) return;
    double t0 = 0.0, t1 = 0.0;
    const TextShape& t = it.shape;
    if (!segment_meets_shape(t, 1, v[0], v[1], v[2], v[3])) return;
    if (t.straight) {
      const SheetBox g = widened(it.box, kBreakGap);
      if (clip_segment(g.left, g.top, g.right, g.bottom, v[0], v[1], v[2], v[3], t0, t1))
        gaps.push_back({t0, t1});
      return;
    }
    const auto [u1, w1] = t.local(v[0], v[1]);
    const auto [u2, w2] = t.local(v[2], v[3]);
    if (clip_segment(-kBreakGap, -t.h - kBreakGap, t.len + kBreakGap, kBreakGap, u1, w1, u2, w2, t0,
                     t1))
      gaps.push_back({t0, t1});
  });
  std::sort(gaps.begin(), gaps.end());
  return gaps;
}

// The line's pieces outside its gaps and inside the sheet.
void break_and_clip(LabelSheet& sheet, SheetMark& r, const SheetBox& sheet_box,
                    const std::vector<std::pair<double, double>>& gaps) {
  const double x1 = r.x1, y1 = r.y1, dx = double(r.x2) - x1, dy = double(r.y2) - y1;
  double s0 = 0.0, s1 = 1.0;
  if (!clip_segment(sheet_box.left, sheet_box.top, sheet_box.right, sheet_box.bottom, r.x1, r.y1,
                    r.x2, r.y2, s0, s1)) {
    r.dropped = true;
    return;
  }
  if (gaps.empty() && s0 == 0.0 && s1 == 1.0) return;  // as written
  std::vector<std::array<int, 4>> pieces;
  auto piece = [&](double a, double b) {
    a = std::max(a, s0);
    b = std::min(b, s1);
    if (!(a < b)) return;
    const std::array<int, 4> p = {int(std::lround(x1 + a * dx)), int(std::lround(y1 + a * dy)),
                                  int(std::lround(x1 + b * dx)), int(std::lround(y1 + b * dy))};
    if (p[0] != p[2] || p[1] != p[3]) pieces.push_back(p);
  };
  double from = 0.0;
  for (const auto& [a, b] : gaps) {
    piece(from, a);
    from = std::max(from, b);
  }
  piece(from, 1.0);
  if (pieces.empty()) {
    r.dropped = true;
    return;
  }
  if (pieces.size() == 1 && gaps.empty()) {  // clipped only
    r.x1 = pieces[0][0], r.y1 = pieces[0][1], r.x2 = pieces[0][2], r.y2 = pieces[0][3];
    return;
  }
  r.first_piece = static_cast<int>(sheet.pieces.size());
  r.pieces = static_cast<int>(pieces.size());
  sheet.pieces.insert(sheet.pieces.end(), pieces.begin(), pieces.end());
}

}  // namespace

int DrawingTextBytes(std::string_view text) {
  int markup = 0;
  bool ascii = true;  // the most of a drawing's texts: a byte each
  for (std::size_t i = 0; i < text.size(); ++i) {
    ascii = ascii && static_cast<unsigned char>(text[i]) < 0x80;
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'U' || text[i + 1] == 'D'))
      markup += 2, ++i;
  }
  return (ascii ? static_cast<int>(text.size()) : Cp932Length(text)) - markup;
}

bool SegmentMeets(const SheetBox& b, int x1, int y1, int x2, int y2) {
  double t0 = 0.0, t1 = 0.0;
  return clip_segment(b.left, b.top, b.right, b.bottom, x1, y1, x2, y2, t0, t1);
}

bool ClipLine(const SheetBox& frame, int& x1, int& y1, int& x2, int& y2) {
  double t0 = 0.0, t1 = 0.0;
  if (!clip_segment(frame.left, frame.top, frame.right, frame.bottom, x1, y1, x2, y2, t0, t1))
    return false;
  const double ax = x1, ay = y1, dx = double(x2) - x1, dy = double(y2) - y1;
  x1 = int(std::lround(ax + t0 * dx)), y1 = int(std::lround(ay + t0 * dy));
  x2 = int(std::lround(ax + t1 * dx)), y2 = int(std::lround(ay + t1 * dy));
  return true;
}

SheetBox TurnedTextBox(int x, int y, int w, int h, int angle, int bytes) {
  if (angle == 0 || angle == 90 || angle == 360) return TextBoxOf(x, y, w, h, angle % 360, bytes);
  const double len = bytes * w / 2.0, a = angle * kPi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  double l = 1e300, tp = 1e300, r = -1e300, bt = -1e300;
  for (const auto& [u, v] :
       {std::pair{0.0, 0.0}, {len, 0.0}, {0.0, -double(h)}, {len, -double(h)}}) {
    const double px = x + u * c + v * s, py = y - u * s + v * c;
    l = std::min(l, px), r = std::max(r, px), tp = std::min(tp, py), bt = std::max(bt, py);
  }
  return {int(std::lround(l)), int(std::lround(tp)), int(std::lround(r)), int(std::lround(bt))};
}

const std::vector<LabelPlace>& SearchPlaces(const LabelSearch& s) {
  static std::map<std::tuple<int, int, int, int, int>, std::vector<LabelPlace>> made;
  std::vector<LabelPlace>& places = made[{s.reach_x, s.reach_y, s.step, s.wx, s.wy}];
  if (!places.empty() || s.step <= 0) return places;
  struct Move {
    int cost, dx, dy;
  };
  std::vector<Move> moves;
  for (int dx = -(s.reach_x / s.step) * s.step; dx <= s.reach_x; dx += s.step)
    for (int dy = -(s.reach_y / s.step) * s.step; dy <= s.reach_y; dy += s.step)
      if (dx != 0 || dy != 0) moves.push_back({s.wx * std::abs(dx) + s.wy * std::abs(dy), dx, dy});
  std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
    if (a.cost != b.cost) return a.cost < b.cost;
    return std::abs(a.dx) < std::abs(b.dx);
  });
  places.reserve(moves.size());
  for (const Move& m : moves) places.push_back({m.dx, m.dy, kKeepAngle});
  return places;
}

void SettleLabels(LabelSheet& sheet) {
  static PlaceIndex index;
  ++settles;
  const SheetBox sheet_box{0, 0, kSheetWidth, 100 * std::max(sheet.height, 0)};
  static const std::vector<std::pair<double, double>> kNoGaps;
  // A drawing without labels or hatch strokes has only its lines to clip.
  if (sheet.labels.empty() && std::none_of(sheet.marks.begin(), sheet.marks.end(),
                                           [](const SheetMark& m) { return m.breakable; })) {
    for (SheetMark& r : sheet.marks)
      if (is_line(r)) break_and_clip(sheet, r, sheet_box, kNoGaps);
    return;
  }
  index.Reset(sheet_box);
  // Only what stands within a label's reach can be in its way: the other marks are left
  // out of the index, but for the texts, which the hatch strokes are broken about.
  std::vector<SheetBox> reaches;
  reaches.reserve(sheet.labels.size());
  for (const SheetLabel& l : sheet.labels) reaches.push_back(label_reach(sheet, l));
  for (int i = 0; i < static_cast<int>(sheet.marks.size()); ++i) {
    const SheetMark& m = sheet.marks[static_cast<std::size_t>(i)];
    // what stays where it is written: every mark outside a label, and a label's own
    // lines unless they move with it
    if (m.label >= 0 &&
        (m.kind == Mark::text ||
         (sheet.labels[static_cast<std::size_t>(m.label)].lines_move && is_line(m))))
      continue;
    if (m.kind != Mark::text) {
      const SheetBox b = extent_of(m);
      if (std::none_of(reaches.begin(), reaches.end(),
                       [&](const SheetBox& reach) { return BoxesMeet(b, reach, 1); }))
        continue;
    }
    index_mark(index, sheet, m, m.label, i);
  }
  // The labels that stand clear where they are written stay there; then the others move,
  // in the order written, clear of those and of each other.
  // The leading labels first, each at its best place; the others keep clear of them.
  for (int id = 0; id < static_cast<int>(sheet.labels.size()); ++id) {
    if (!sheet.labels[static_cast<std::size_t>(id)].leading) continue;
    if (label_fits(sheet, index, id, sheet_box, LabelPlace{}, false,
                   sheet.labels[static_cast<std::size_t>(id)].clear_of_hatches))
      commit_label(sheet, index, id, LabelPlace{});
    else
      move_label(sheet, index, id, sheet_box);
  }
  std::vector<int> crowded, kept;
  for (int id = 0; id < static_cast<int>(sheet.labels.size()); ++id) {
    if (sheet.labels[static_cast<std::size_t>(id)].leading) continue;
    if (label_fits(sheet, index, id, sheet_box, LabelPlace{}, false,
                   sheet.labels[static_cast<std::size_t>(id)].clear_of_hatches)) {
      commit_label(sheet, index, id, LabelPlace{});
      kept.push_back(id);
    } else {
      crowded.push_back(id);
    }
  }
  // A crowded label that finds no place stays where it is written: the labels that kept
  // their place over it move instead.
  std::vector<int> stuck;
  for (const int id : crowded)
    if (!move_label(sheet, index, id, sheet_box)) stuck.push_back(id);
  std::vector<TextShape> mine, theirs;
  for (const int s : stuck) {
    mine.clear();
    label_shapes(sheet, s, mine);
    for (const int k : kept) {
      theirs.clear();
      label_shapes(sheet, k, theirs);
      const bool meets = std::any_of(mine.begin(), mine.end(), [&](const TextShape& a) {
        return std::any_of(theirs.begin(), theirs.end(),
                           [&](const TextShape& b) { return shapes_meet(a, b, kLabelClearance); });
      });
      if (!meets) continue;
      index.Drop(k);
      move_label(sheet, index, k, sheet_box);
    }
  }
  for (SheetMark& m : sheet.marks) {
    if (!is_line(m)) continue;
    if (m.kind == Mark::line && m.breakable && m.label < 0)
      break_and_clip(sheet, m, sheet_box, gaps_of(index, m));
    else
      break_and_clip(sheet, m, sheet_box, kNoGaps);
  }
}

LabelChain ChainAlong(bool upright, int reach, int step, std::initializer_list<int> across) {
  LabelChain c;
  c.upright = upright;
  c.reach = reach;
  c.step = step;
  for (const int a : across)
    if (c.row_count < static_cast<int>(c.rows.size()))
      c.rows[static_cast<std::size_t>(c.row_count++)] = a;
  return c;
}

std::vector<LabelPlace> ChainPlaces(const LabelChain& c) {
  return ChainPlaces(c.upright, c.reach, c.step,
                     std::vector<int>(c.rows.begin(), c.rows.begin() + c.row_count));
}

std::vector<LabelPlace> ChainPlaces(bool upright, int reach, int step,
                                    const std::vector<int>& rows) {
  std::vector<LabelPlace> places;
  auto add = [&](int along, int across) {
    places.push_back(upright ? LabelPlace{across, along} : LabelPlace{along, across});
  };
  for (const int across : rows) {
    if (across != 0) add(0, across);  // the row's own place (on its own row, the written one)
    for (int d = std::max(step, 1); d <= reach; d += std::max(step, 1)) {
      add(d, across);
      add(-d, across);
    }
  }
  return places;
}

void LabelSheet::Clear(int height_lines) {
  height = height_lines;
  marks.clear();
  labels.clear();
  places.clear();
  points.clear();
  pieces.clear();
  label_ = -1;
}

void LabelSheet::AddFill(const std::vector<SheetPoint>& outline) {
  if (outline.size() < 3) {
    AddOther();
    return;
  }
  SheetMark& m = Add(Mark::fill);
  m.first_point = static_cast<int>(points.size());
  m.point_count = static_cast<int>(outline.size());
  m.box = {outline[0].x, outline[0].y, outline[0].x, outline[0].y};
  for (const SheetPoint& p : outline)
    m.box = {std::min(m.box.left, p.x), std::min(m.box.top, p.y), std::max(m.box.right, p.x),
             std::max(m.box.bottom, p.y)};
  points.insert(points.end(), outline.begin(), outline.end());
}

void LabelSheet::BeginLabel(const LabelSearch& search, bool lines_move, bool clear_of_hatches) {
  EndLabel();
  SheetLabel& l = labels.emplace_back();
  l.first = l.end = static_cast<int>(marks.size());
  l.search = search;
  l.lines_move = lines_move;
  l.clear_of_hatches = clear_of_hatches;
  label_ = static_cast<int>(labels.size()) - 1;
}

void LabelSheet::BeginLabel(const std::vector<LabelPlace>& label_places, bool lines_move,
                            bool clear_of_hatches) {
  BeginLabel(LabelSearch{}, lines_move, clear_of_hatches);
  SheetLabel& l = labels.back();
  l.first_place = static_cast<int>(places.size());
  l.places = static_cast<int>(label_places.size());
  places.insert(places.end(), label_places.begin(), label_places.end());
}

void LabelSheet::BeginLabel(const LabelChain& chain, bool lines_move, bool clear_of_hatches) {
  BeginLabel(LabelSearch{}, lines_move, clear_of_hatches);
  SheetLabel& l = labels.back();
  l.chained = true;
  l.chain = chain;
}

void LabelSheet::LabelFrame(const SheetBox& frame) {
  if (label_ < 0) return;
  SheetLabel& l = labels[static_cast<std::size_t>(label_)];
  l.framed = true;
  l.frame = frame;
}

void LabelSheet::LabelClearance(int clearance) {
  if (label_ >= 0) labels[static_cast<std::size_t>(label_)].clearance = clearance;
}

void LabelSheet::LabelLeads() {
  if (label_ >= 0) labels[static_cast<std::size_t>(label_)].leading = true;
}

void LabelSheet::EndLabel() {
  if (label_ < 0) return;
  labels[static_cast<std::size_t>(label_)].end = static_cast<int>(marks.size());
  label_ = -1;
}

}  // namespace plat
