/*
 * Finds by geometry what a reader could not make out on a drawing. UnreadableParts turns each text
 * that has ink into two rectangles in the text's own turned frame, one narrowed and one whole. The
 * whole ones are held against the sheet's edges, the narrowed ones against each other and then
 * against the drawing's other records in drawing order. Segment and circle tests move the sheet's
 * coordinates into the text's frame, while overlap tests bring the ink's corners out to the sheet.
 * Nothing is kept between calls.
 */
#include "test_support/drawing_reading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <variant>

#include "platform/cp932.h"
#include "test_support/text_frame.h"

namespace test_support {

namespace {

constexpr double kSheetWidth = 4300;

// Holds sheet coordinates or, from Ink::local, frame coordinates with u in x and v in y.
struct Point {
  double x = 0, y = 0;
};

// A text's ink as a rectangle in its own frame (TextFrame).
struct Ink {
  // Points into the drawing's records, so an Ink must not outlive the drawing.
  const viewer::TextRec* rec = nullptr;
  // The text's place in d.records, which is the drawing order a fill is compared with.
  std::size_t index = 0;
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;  // v0 < v1 <= 0
  TextFrame frame;
  Point at(double u, double v) const {
    const auto [x, y] = frame.Sheet(u, v);
    return {x, y};
  }
  Point local(double x, double y) const {
    const auto [u, v] = frame.Local(x, y);
    return {u, v};
  }
  // Goes round the rectangle, since ConvexOverlap takes neighbouring points as edges.
  std::array<Point, 4> corners() const { return {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}; }
};

// Joins the runs' text, so that columns and blanks are counted on it and not on the raw record
// with its markup.
std::string Plain(const std::string& text) {
  std::string plain;
  for (const viewer::Run& r : viewer::SplitDrawingMarkup(text)) plain += r.text;
  return plain;
}

// The blank columns at the head and the foot of a text (full-width blanks count two).
void BlankEnds(const std::string& plain, int& head, int& tail) {
  static const std::string kWide = "\u3000";
  std::string_view s = plain;
  head = tail = 0;
  for (;;) {
    if (!s.empty() && s.front() == ' ') {
      ++head;
      s.remove_prefix(1);
    } else if (s.substr(0, kWide.size()) == kWide) {
      head += 2;
      s.remove_prefix(kWide.size());
    } else {
      break;
    }
  }
  // Works on what the first loop left, so an all-blank text counts once, as head. The size check
  // keeps the subtraction from wrapping below zero on a short rest.
  for (;;) {
    if (!s.empty() && s.back() == ' ') {
      ++tail;
      s.remove_suffix(1);
    } else if (s.size() >= kWide.size() && s.substr(s.size() - kWide.size()) == kWide) {
      tail += 2;
      s.remove_suffix(kWide.size());
    } else {
      break;
    }
  }
}

// The text's ink: narrowed by a tenth of its height at foot and head and a tenth of a
// column at each end (margin 0), or the whole of the inked columns (margin < 0, for the
// sheet's edges). nullopt for a text without ink.
bool MakeInk(const viewer::TextRec& t, std::size_t index, bool narrowed, Ink& ink) {
  if (t.h <= 0 || t.w <= 0) return false;
  const std::string plain = Plain(t.text);
  const int columns = viewer::DisplayColumns(plain);
  int head = 0, tail = 0;
  BlankEnds(plain, head, tail);
  if (head + tail >= columns) return false;
  const double column = t.w / 2.0;
  ink.rec = &t;
  ink.index = index;
  ink.u0 = head * column;
  ink.u1 = (columns - tail) * column;
  ink.v0 = -double(t.h);
  ink.v1 = 0;
  // For " 12 " with w and h of 100 a column is 50 wide: the inked columns span u 50 to 150 and v
  // -100 to 0, and narrowing leaves 55 to 145 and -90 to -10. At least one column is inked here,
  // so the rectangle cannot turn inside out.
  if (narrowed) {
    ink.u0 += column / 10;
    ink.u1 -= column / 10;
    ink.v0 += t.h / 10.0;
    ink.v1 -= t.h / 10.0;
  }
  ink.frame = TextFrame(t.x, t.y, t.angle);
  return true;
}

// Whether a segment has any point inside the ink (closed).
bool SegmentEnters(const Ink& k, Point p, Point q) {
  // An underline on the baseline of a text 100 high runs at v = 0, while its narrowed ink ends at
  // v = -10, so it does not enter.
  return k.frame.SegmentIn(k.u0, k.v0, k.u1, k.v1, p.x, p.y, q.x, q.y);
}

bool InsideInk(const Ink& k, Point p) {
  const Point l = k.local(p.x, p.y);
  return l.x >= k.u0 && l.x <= k.u1 && l.y >= k.v0 && l.y <= k.v1;
}

// Whether two convex polygons overlap with some area (separating axes).
template <std::size_t N, std::size_t M>
bool ConvexOverlap(const std::array<Point, N>& a, const std::array<Point, M>& b) {
  // Projects both shapes on the normal of each edge of p; a gap on one of them proves them apart.
  // Both calls below are needed, as the gap may show only on an edge of the other shape. The
  // normal is not of unit length, so the tolerance grows with len, and shapes that merely touch
  // count as apart.
  auto separated = [](const auto& p, const auto& q) {
    for (std::size_t i = 0; i < p.size(); ++i) {
      const Point e0 = p[i], e1 = p[(i + 1) % p.size()];
      const double nx = e1.y - e0.y, ny = e0.x - e1.x;
      double pmin = 1e300, pmax = -1e300, qmin = 1e300, qmax = -1e300;
      for (const Point& v : p)
        pmin = std::min(pmin, nx * v.x + ny * v.y), pmax = std::max(pmax, nx * v.x + ny * v.y);
      for (const Point& v : q)
        qmin = std::min(qmin, nx * v.x + ny * v.y), qmax = std::max(qmax, nx * v.x + ny * v.y);
      const double len = std::hypot(nx, ny);
      if (len == 0) continue;
      if (pmax <= qmin + 1e-9 * len || qmax <= pmin + 1e-9 * len) return true;
    }
    return false;
  };
  return !separated(a, b) && !separated(b, a);
}

// Whether a point lies inside a polygon (even-odd rule).
bool InsidePolygon(const std::vector<std::pair<int, int>>& poly, Point p) {
  // Counts the edges crossed going right from p: from the middle of a square only the right side
  // is met, so the count is odd and p is inside. Comparing with > at both ends counts a shared
  // corner once and skips level edges, which would divide by zero.
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const double xi = poly[i].first, yi = poly[i].second, xj = poly[j].first, yj = poly[j].second;
    if ((yi > p.y) != (yj > p.y) && p.x < (xj - xi) * (p.y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

// If no edge enters the ink, the ink lies wholly inside or wholly outside, so its centre alone
// decides. A partial cover counts too.
bool PolygonCovers(const Ink& k, const std::vector<std::pair<int, int>>& poly) {
  if (poly.size() < 3) return false;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const auto& p = poly[i];
    const auto& q = poly[(i + 1) % poly.size()];
    if (SegmentEnters(k, {double(p.first), double(p.second)}, {double(q.first), double(q.second)}))
      return true;
  }
  // wholly inside the polygon
  const auto c = k.at((k.u0 + k.u1) / 2, (k.v0 + k.v1) / 2);
  return InsidePolygon(poly, c);
}

// Only the outline strikes, so a circle drawn round a text leaves it readable. Centred on ink 90
// by 80, the nearest distance is 0 and the farthest about 60.2: r 50 cuts the ink, r 61 rings it.
bool CircleCrosses(const Ink& k, const viewer::CircleRec& c) {
  const Point l = k.local(c.x, c.y);
  const double nx = std::clamp(l.x, k.u0, k.u1), ny = std::clamp(l.y, k.v0, k.v1);
  const double nearest = std::hypot(l.x - nx, l.y - ny);
  double farthest = 0;
  for (double u : {k.u0, k.u1})
    for (double v : {k.v0, k.v1}) farthest = std::max(farthest, std::hypot(l.x - u, l.y - v));
  return nearest <= c.r && c.r <= farthest;
}

bool SameRecord(const viewer::TextRec& a, const viewer::TextRec& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.angle == b.angle &&
         a.text == b.text;
}

// The centre-line mark: "C" with "L" set a little right of and below it, of one size.
bool CentreMark(const viewer::TextRec& a, const viewer::TextRec& b) {
  auto mark = [](const viewer::TextRec& c, const viewer::TextRec& l) {
    return c.text == "C" && l.text == "L" && c.h == l.h && c.angle == 0 && l.angle == 0 &&
           l.x - c.x > 0 && l.x - c.x <= c.w / 2 && l.y - c.y > 0 && l.y - c.y <= c.h / 2;
  };
  // Either letter may come first in the drawing, so both orders are tried.
  return mark(a, b) || mark(b, a);
}

std::string Show(const viewer::TextRec& t) {
  std::ostringstream s;
  s << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ")";
  if (t.angle != 0) s << " turned " << t.angle;
  return s.str();
}

std::string ShowLine(const char* kind, int x1, int y1, int x2, int y2) {
  std::ostringstream s;
  s << kind << " (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
  return s.str();
}

}  // namespace

// Without a default case a compiler can warn of a kind added without a name; the last return
// serves values outside the enum.
const char* UnreadableName(Unreadable kind) {
  switch (kind) {
    case Unreadable::TextsMeet:
      return "texts over each other";
    case Unreadable::StruckText:
      return "text struck by a line";
    case Unreadable::HiddenText:
      return "text under a fill";
    case Unreadable::TextOffSheet:
      return "text off the sheet";
    case Unreadable::LineOffSheet:
      return "line off the sheet";
  }
  return "";
}

// Findings come grouped: texts off the sheet, lines off it, texts that meet, then strikes and
// fills text by text.
std::vector<UnreadablePart> UnreadableParts(const viewer::Drawing& d) {
  std::vector<UnreadablePart> found;
  // One head line is 100 units high, so 20 lines make a sheet of 2000.
  const double height = 100.0 * d.height_lines;
  auto on_sheet = [&](double x, double y) {
    return x >= 0 && x <= kSheetWidth && y >= 0 && y <= height;
  };

  std::vector<Ink> inks, wholes;
  for (std::size_t i = 0; i < d.records.size(); ++i) {
    const auto* t = std::get_if<viewer::TextRec>(&d.records[i]);
    if (!t) continue;
    Ink ink, whole;
    // Both calls refuse the same texts, since narrowing comes after the checks.
    if (!MakeInk(*t, i, true, ink) || !MakeInk(*t, i, false, whole)) continue;
    inks.push_back(ink);
    wholes.push_back(whole);
  }

  for (const Ink& w : wholes) {
    bool inside = true;
    // The sheet is a rectangle, so four corners on it put the whole turned box on it; the edges
    // themselves count as on.
    for (const Point& p : w.corners()) inside = inside && on_sheet(p.x, p.y);
    if (!inside) found.push_back({Unreadable::TextOffSheet, Show(*w.rec)});
  }
  for (const viewer::DrawingRecord& r : d.records) {
    const char* kind = nullptr;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (const auto* l = std::get_if<viewer::LineRec>(&r)) {
      kind = "line";
      x1 = l->x1, y1 = l->y1, x2 = l->x2, y2 = l->y2;
    } else if (const auto* y = std::get_if<viewer::DimensionRec>(&r)) {
      kind = "dimension";
      x1 = y->x1, y1 = y->y1, x2 = y->x2, y2 = y->y2;
    } else {
      continue;
    }
    if (!on_sheet(x1, y1) || !on_sheet(x2, y2))
      found.push_back({Unreadable::LineOffSheet, ShowLine(kind, x1, y1, x2, y2)});
  }

  // Texts against texts: the ink along the line widened by a tenth of the height each way.
  for (std::size_t i = 0; i < inks.size(); ++i) {
    // A copy is widened, because the strike tests below need the ink as it was. With w and h of
    // 100, narrowing took 5 off each end and this adds 10, so two texts on one line meet when
    // their inked columns are less than 10 apart. Across the line nothing is added, which lets
    // rows stand close.
    Ink a = inks[i];
    a.u0 -= a.rec->h / 10.0;
    a.u1 += a.rec->h / 10.0;
    const auto ca = a.corners();
    for (std::size_t j = i + 1; j < inks.size(); ++j) {
      Ink b = inks[j];
      if (SameRecord(*a.rec, *b.rec) || CentreMark(*a.rec, *b.rec)) continue;
      b.u0 -= b.rec->h / 10.0;
      b.u1 += b.rec->h / 10.0;
      if (ConvexOverlap(ca, b.corners()))
        found.push_back({Unreadable::TextsMeet, Show(*a.rec) + " and " + Show(*b.rec)});
    }
  }

  for (const Ink& k : inks) {
    std::string struck, hidden;
    // Ends at the first record that strikes, so a text gives at most one strike.
    for (std::size_t i = 0; i < d.records.size() && struck.empty(); ++i) {
      const viewer::DrawingRecord& r = d.records[i];
      if (const auto* l = std::get_if<viewer::LineRec>(&r)) {
        if (SegmentEnters(k, {double(l->x1), double(l->y1)}, {double(l->x2), double(l->y2)}))
          struck = ShowLine("line", l->x1, l->y1, l->x2, l->y2);
      } else if (const auto* y = std::get_if<viewer::DimensionRec>(&r)) {
        if (SegmentEnters(k, {double(y->x1), double(y->y1)}, {double(y->x2), double(y->y2)}))
          struck = ShowLine("dimension", y->x1, y->y1, y->x2, y->y2);
      } else if (const auto* p = std::get_if<viewer::TriangleRec>(&r)) {
        const std::array<Point, 3> tri = {Point{double(p->x[0]), double(p->y[0])},
                                          Point{double(p->x[1]), double(p->y[1])},
                                          Point{double(p->x[2]), double(p->y[2])}};
        // The vertex test adds the tip that just touches the ink's edge, which ConvexOverlap takes
        // as apart.
        if (ConvexOverlap(tri, k.corners()) ||
            std::any_of(tri.begin(), tri.end(), [&](const Point& v) { return InsideInk(k, v); }))
          struck = ShowLine("arrowhead", p->x[0], p->y[0], p->x[1], p->y[1]);
      } else if (const auto* c = std::get_if<viewer::CircleRec>(&r)) {
        if (CircleCrosses(k, *c)) {
          std::ostringstream s;
          s << "circle (" << c->x << ", " << c->y << ") r " << c->r;
          struck = s.str();
        }
      } else if (const auto* f = std::get_if<viewer::PolygonRec>(&r)) {
        // Records paint in order, so only a polygon after the text can cover it; one before it is
        // background. Polygons whose flag2 is 0 do not count as fills.
        if (i > k.index && f->flag2 != 0 && hidden.empty() && PolygonCovers(k, f->points)) {
          std::ostringstream s;
          // PolygonCovers is true only from three points up, so points[0] exists.
          s << "fill of " << f->points.size() << " points from (" << f->points[0].first << ", "
            << f->points[0].second << ")";
          hidden = s.str();
        }
      }
    }
    if (!struck.empty()) found.push_back({Unreadable::StruckText, Show(*k.rec) + " by " + struck});
    if (!hidden.empty()) found.push_back({Unreadable::HiddenText, Show(*k.rec) + " by " + hidden});
  }
  return found;
}

}  // namespace test_support
