// The 16-colour palette and the recording canvas of the tests.
#include "platform/canvas.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/cp932.h"

namespace plat {

Rgb QBColor(int index) {
  // Indexes 1 to 6 add up bits, 1 for blue, 2 for green and 4 for red, at half strength; 9 to 15
  // do the same at full strength, so 12 (8 + 4) is pure red. The greys at 7 and 8 break the
  // pattern.
  static constexpr Rgb kPalette[16] = {
      MakeRgb(0, 0, 0),       MakeRgb(0, 0, 128),   MakeRgb(0, 128, 0),   MakeRgb(0, 128, 128),
      MakeRgb(128, 0, 0),     MakeRgb(128, 0, 128), MakeRgb(128, 128, 0), MakeRgb(192, 192, 192),
      MakeRgb(128, 128, 128), MakeRgb(0, 0, 255),   MakeRgb(0, 255, 0),   MakeRgb(0, 255, 255),
      MakeRgb(255, 0, 0),     MakeRgb(255, 0, 255), MakeRgb(255, 255, 0), MakeRgb(255, 255, 255)};
  if (index < 0 || index > 15) return 0;
  return kPalette[index];
}

namespace {

// Drops the fraction toward zero, 12.9 to 12 and -12.9 to -12. Converting nan or a value outside
// long is undefined in C++, so those cases are settled before the cast.
long Trunc(double v) {
  if (std::isnan(v)) return 0;
  constexpr double lo = static_cast<double>(std::numeric_limits<long>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<long>::max());
  if (v <= lo) return std::numeric_limits<long>::min();
  // With a 64-bit long, hi rounds up to 2^63, one more than long holds, so the test has to include
  // equality.
  if (v >= hi) return std::numeric_limits<long>::max();
  return static_cast<long>(std::trunc(v));
}

// Counts line feeds plus one: an empty text is 1 line, "a\nb\n" is 3.
int LineCount(std::string_view text) {
  int n = 1;
  for (char c : text)
    if (c == '\n') ++n;
  return n;
}

}  // namespace

RecordingCanvas::RecordingCanvas(double scale_width, double scale_height)
    : scale_w_(scale_width), scale_h_(scale_height) {}

// Copies the pen state into the entry, so a later change of colour or style leaves earlier calls
// as they were drawn.
void RecordingCanvas::Record(std::string op, std::vector<long> coords, std::string text) {
  Call c;
  c.op = std::move(op);
  c.coords = std::move(coords);
  c.text = std::move(text);
  c.color = color_;
  c.fill = fill_;
  c.width = width_;
  c.style = style_;
  c.mode = mode_;
  calls_.push_back(std::move(c));
}

// "<op> <coords...> [\"text\"] color=RRGGBB width=W style=S", then " fill=RRGGBB" for
// the filled shapes and " mode=M" when the draw mode is not CopyPen.
std::vector<std::string> RecordingCanvas::Lines() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const Call& c : calls_) {
    std::string line = c.op;
    for (long v : c.coords) {
      line += ' ';
      line += std::to_string(v);
    }
    if (c.op == "Print") {
      line += " \"";
      line += c.text;
      line += '"';
    }
    char pen[64];
    std::snprintf(pen, sizeof pen, " color=%06X width=%d style=%d", static_cast<unsigned>(c.color),
                  c.width, static_cast<int>(c.style));
    line += pen;
    // Filled shapes are known by their op name alone, as Box and Polygon set it.
    if (c.op == "BoxF" || c.op == "PolygonF") {
      std::snprintf(pen, sizeof pen, " fill=%06X", static_cast<unsigned>(c.fill));
      line += pen;
    }
    if (c.mode != DrawMode::CopyPen) {
      line += " mode=";
      line += std::to_string(static_cast<int>(c.mode));
    }
    out.push_back(std::move(line));
  }
  return out;
}

void RecordingCanvas::Cls() {
  cur_x_ = 0;
  cur_y_ = 0;
  Record("Cls", {});
}

void RecordingCanvas::Line(double x1, double y1, double x2, double y2) {
  // Only the recorded coordinates are truncated; the current point keeps its fraction for the next
  // Print.
  Record("Line", {Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2)});
  cur_x_ = x2;
  cur_y_ = y2;
}

void RecordingCanvas::LineTo(double x, double y) {
  // The start is not recorded; it is the current point left by the calls before.
  Record("LineTo", {Trunc(x), Trunc(y)});
  cur_x_ = x;
  cur_y_ = y;
}

void RecordingCanvas::Box(double x1, double y1, double x2, double y2, bool filled) {
  Record(filled ? "BoxF" : "Box", {Trunc(x1), Trunc(y1), Trunc(x2), Trunc(y2)});
  cur_x_ = x2;
  cur_y_ = y2;
}

void RecordingCanvas::Circle(double x, double y, double r) {
  Record("Circle", {Trunc(x), Trunc(y), Trunc(r)});
  cur_x_ = x;
  cur_y_ = y;
}

void RecordingCanvas::PSet(double x, double y) {
  Record("PSet", {Trunc(x), Trunc(y)});
  cur_x_ = x;
  cur_y_ = y;
}

// Flattens the points to x, y pairs, 3 points giving 6 numbers, and leaves the current point where
// it was.
void RecordingCanvas::Polygon(const std::vector<PointD>& points, bool filled) {
  std::vector<long> coords;
  coords.reserve(points.size() * 2);
  for (const PointD& p : points) {
    coords.push_back(Trunc(p.x));
    coords.push_back(Trunc(p.y));
  }
  Record(filled ? "PolygonF" : "Polygon", std::move(coords));
}

void RecordingCanvas::Print(std::string_view utf8) {
  Record("Print", {Trunc(cur_x_), Trunc(cur_y_)}, std::string(utf8));
  // Moves down after recording and keeps x: a two-line text printed at y 0 puts the next Print at
  // 480.
  cur_y_ += TextHeight(utf8);
}

// The widest line counts, at 120 per CP932 byte: "漢字\r\nabc" has lines of 4 and 3 bytes and gives
// 480.
double RecordingCanvas::TextWidth(std::string_view utf8) const {
  int widest = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t lf = utf8.find('\n', start);
    std::string_view part =
        utf8.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
    if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
    widest = std::max(widest, Cp932Length(part));
    // Leaves before npos + 1 could wrap to 0 and restart the scan.
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return 120.0 * widest;
}

double RecordingCanvas::TextHeight(std::string_view utf8) const { return 240.0 * LineCount(utf8); }

}  // namespace plat
