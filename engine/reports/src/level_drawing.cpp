// Level marks, the water-level symbol, dimension chains and arrow heads of the report
// drawings.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing_frame.h"
#include "engine_control/block_points.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "engine_reports/drawing_primitives.h"
#include "platform/cp932.h"

namespace engine {
namespace {

using drawing::comb_sort;
using drawing::Frame;

constexpr int kMarkStyle = 0, kMarkPen = 2;
// Entries past this count are dropped without a message.
constexpr int kLevelEntryMax = 128;
constexpr double kSameLevel = 0.0001;

// Only water changes the drawing: it gets the symbol, and the row after it gets more clearance.
enum class LevelKind { water, check_point, wave_height, other };

struct LevelEntry {
  double level = 0.0;
  LevelKind kind = LevelKind::other;
  std::string name;
};

class LevelEntries {
 public:
  void add(double level, LevelKind kind, std::string name) {
    if (int(list_.size()) < kLevelEntryMax) list_.push_back({level, kind, std::move(name)});
  }
  // Added only when no entry so far lies within 0.0001 of the level.
  void add_unmarked(double level) {
    // The test sees just the entries added before it, so named levels must go in first; otherwise
    // an unnamed duplicate would take a row of its own.
    for (const LevelEntry& e : list_)
      if (std::fabs(e.level - level) < kSameLevel) return;
    add(level, LevelKind::other, "");
  }
  // The crown, the wall bottom and the elevation points, each unless already marked.
  void add_wall_levels() {
    add_unmarked(crown_level_used);
    add_unmarked(wall_bottom_level);
    const DimensionPointList& elevations = eng.dimension_lists[4];
    // The stored count is clamped because it indexes a fixed-size array.
    const int n = std::clamp(elevations.count, 0, kDimensionPoints);
    for (int i = 0; i < n; ++i) add_unmarked(elevations.y[i]);
  }
  // The check point given (0 or more), or every check point in use (all).
  void add_check_points(int check_point, bool all, int point_choice, const char* tail) {
    // An index that matches no check point in use simply adds nothing.
    const int n = eng.check_points_in_use();
    for (int i = 0; i < n; ++i) {
      if (!all && i != check_point) continue;
      const EngineCheckPoint& p = eng.check_point[i];
      add(point_choice == 1 ? p.pos_y_in : p.pos_y, LevelKind::check_point,
          check_point_name(i, tail));
    }
  }
  void add_tide(int t) { add(eng.tide[t].tide_level, LevelKind::water, eng.tide[t].tide_name); }
  std::vector<LevelEntry>& list() { return list_; }

 private:
  static std::string check_point_name(int i, const char* tail) {
    // Index 2 becomes the letter c in the first notation and the label followed by 3 in the other.
    if (eng.cond.point_notation == 0) return plat::CFormat(" %c点%s", 'a' + i, tail);
    return plat::CFormat(" %s%d%s", point_label.c_str(), i + 1, tail);
  }
  std::vector<LevelEntry> list_;
};

void mark_line(DrawingWriter& out, long long x1, long long y1, long long x2, long long y2) {
  drawing::line(out, x1, y1, x2, y2, kMarkStyle, kMarkPen);
}

// The leader of a level mark: straight when the row stays at the level, else the jog of
// three lines via (xa, y) and (xb, row).
void leader(DrawingWriter& out, long long x0, long long xa, long long xb, long long xe, long long y,
            long long row) {
  // A jog is needed only when next_row has moved the text off its true level; the leader still
  // starts at the true y.
  if (y == row) {
    mark_line(out, x0, y, xe, row);
    return;
  }
  mark_line(out, x0, y, xa, y);
  mark_line(out, xa, y, xb, row);
  mark_line(out, xb, row, xe, row);
}

// The row of a mark: at its level, or pushed down to `spacing` below the previous row.
long long next_row(long long y, long long& previous, int spacing) {
  // Sheet y grows downward. A mark at 100 after a row at 90 with spacing 64 moves to 154. Rows are
  // only ever pushed down, so entries must arrive highest level first.
  const long long row = y - previous < spacing ? previous + spacing : y;
  previous = row;
  return row;
}

// The rows of a column: `spacing` apart at the least, and below a water-level symbol, whose
// bars reach 30 under its row, far enough that the next text keeps the labels' clearance
// from them (its text stands `text_top` above its row).
class ColumnRows {
 public:
  // Holds the state of one column, so each pass over the entries needs a fresh object; that is why
  // scale_rows and mark_rows return new ones.
  ColumnRows(int spacing, int text_top) : spacing_(spacing), text_top_(text_top) {}
  long long next(long long y, LevelKind kind) {
    // after_water_ still describes the previous entry at this point, and it may be overwritten
    // only after the spacing is chosen.
    const int spacing =
        after_water_ ? std::max(spacing_, 30 + plat::kLabelClearance + text_top_) : spacing_;
    after_water_ = kind == LevelKind::water;
    return next_row(y, previous_, spacing);
  }

 private:
  int spacing_, text_top_;
  // Starting at 0 also keeps the first row at least one spacing below the sheet's top.
  long long previous_ = 0;
  bool after_water_ = false;
};

// draw_level_scale: rows 64 apart, texts (40 high) 8 above their row; draw_level_mark: 80
// apart, texts (50 high) 10 above.
ColumnRows scale_rows() { return ColumnRows(64, 48); }
ColumnRows mark_rows() { return ColumnRows(80, 60); }

void water_mark(DrawingWriter& out, long long x, long long y) {
  // The range is checked before the narrowing to int, so a level far off the sheet draws no
  // symbol.
  if (drawing::fits(x) && drawing::fits(y)) draw_water_mark(out, int(x), int(y), 0.0);
}

// Indexed by code - 2 in level_mark_entries, so code 6 takes the fifth name; the order and the
// count of 16 are tied to the code range 2 to 17.
const char* const kCalculationLevelNames[16] = {
    "滑動(永続)用",  "転倒(永続)用 ", "平均値(永続)用", "支持力(永続)用",
    "滑動(変動)用 ", "転倒(変動)用 ", "平均値(変動)用", "支持力(変動)用",
    "滑動(波圧)用 ", "転倒(波圧)用 ", "平均値(波圧)用", "支持力(波圧)用",
    "滑動(津波)用 ", "転倒(津波)用 ", "平均値(津波)用", "支持力(津波)用",
};

struct DimensionPoint {
  double x = 0.0, y = 0.0;
};

// The list's points sorted in place by the key, the sorted order kept for later calls.
std::vector<DimensionPoint> sorted_list(DimensionPointList& list, bool by_y) {
  // Only the clamped count of points is read, sorted and written back. The write changes the
  // engine's shared list, so other readers see the new order too.
  const int n = std::clamp(list.count, 0, kDimensionPoints);
  std::vector<DimensionPoint> points(n);
  for (int i = 0; i < n; ++i) points[i] = {list.x[i], list.y[i]};
  comb_sort(points, [by_y](const DimensionPoint& a, const DimensionPoint& b) {
    return by_y ? a.y < b.y : a.x < b.x;
  });
  for (int i = 0; i < n; ++i) {
    list.x[i] = points[i].x;
    list.y[i] = points[i].y;
  }
  return points;
}

// A dimension with end marks when longer than 120 units, else a plain line.
void dimension_piece(DrawingWriter& out, long long x1, long long y1, long long x2, long long y2) {
  // Both directions are tested, so the same helper serves level and upright chains; a length of
  // exactly 120 still gives the plain line.
  if (std::llabs(x2 - x1) > 120 || std::llabs(y2 - y1) > 120)
    drawing::dimension(out, x1, y1, x2, y2);
  else
    mark_line(out, x1, y1, x2, y2);
}

constexpr int kDimensionSize = 50;

// A half-width column is half the text size wide, so a quarter of the size per column gives half
// the text: "1.250" has 5 columns and yields 62 after integer division.
long long half_text(const std::string& t) { return (plat::Cp932Length(t) * kDimensionSize) / 4; }

}  // namespace

int rotate_point(double x, double y, double cx, double cy, double c, double s, double k, double tx,
                 double ty, double& rx, double& ry) {
  // The offset from (cx, cy) is rotated, scaled by k and then set down at (tx, ty). With c = 0 and
  // s = 1 an offset of (1, 0) becomes (0, -k). The point is passed by value, so the results may be
  // written over the caller's own x and y.
  const double dx = x - cx, dy = y - cy;
  rx = tx + k * (dx * c + dy * s);
  ry = ty + k * (dy * c - dx * s);
  return 0;
}

int draw_water_mark(DrawingWriter& out, int x, int y, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  // Offsets from the triangle's tip, which rests on the level: three sides, then three bars that
  // shorten as they go down. The lowest, at 30, is the reach that ColumnRows and column_bottom
  // allow for, so the three must change together.
  static constexpr int kStrokes[6][4] = {{0, 0, -20, -40},  {-20, -40, 20, -40}, {20, -40, 0, 0},
                                         {-60, 10, 60, 10}, {-40, 20, 40, 20},   {-20, 30, 20, 30}};
  // Turns a stroke end about the tip; the angle leaves the tip itself in place. The coordinates
  // are already sheet units, hence the origin of 0 and scale of 1.
  auto turned = [&](int dx, int dy, long long& px, long long& py) {
    double rx = 0.0, ry = 0.0;
    rotate_point(double(x) + dx, double(y) + dy, x, y, c, s, 1.0, x, y, rx, ry);
    px = drawing::map_offset(0, 1.0, rx, 0.0);
    py = drawing::map_offset(0, 1.0, ry, 0.0);
  };
  for (const auto& k : kStrokes) {
    long long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    turned(k[0], k[1], x1, y1);
    turned(k[2], k[3], x2, y2);
    mark_line(out, x1, y1, x2, y2);
  }
  return 0;
}

namespace {

// The entries of draw_level_scale: collected, names right-aligned, sorted by the comb sort.
std::vector<LevelEntry> level_scale_entries(int check_point, int point_choice, int with_rwl,
                                            double rwl, int& longest) {
  LevelEntries entries;
  for (int t = 0; t < 4; ++t)
    if (tide_any[t] == 1) entries.add_tide(t);
  if (with_rwl == 1) entries.add(rwl, LevelKind::water, "R.W.L.");
  // A negative check point selects all of them here.
  entries.add_check_points(check_point, check_point < 0, point_choice, " ");
  // Comes last so that a crown or elevation that equals a tide or check point is not listed twice.
  entries.add_wall_levels();
  std::vector<LevelEntry> list = std::move(entries.list());

  longest = 0;
  // The longest name is measured before padding and handed back, because draw_level_scale sizes
  // the lines from it.
  for (const LevelEntry& e : list) longest = std::max(longest, plat::Cp932Length(e.name));
  for (LevelEntry& e : list) e.name = plat::Cp932Pad(e.name, longest, false);
  // Highest first, the order next_row depends on.
  comb_sort(list, [](const LevelEntry& a, const LevelEntry& b) { return a.level > b.level; });
  return list;
}

// The entries of draw_level_mark, sorted highest first by an exchange sort that exchanges
// equal levels as well.
std::vector<LevelEntry> level_mark_entries(int check_point, int code, double level,
                                           int point_choice, int tide) {
  LevelEntries entries;
  // A tide index outside 0 to 3 leaves the residual level out and also protects the array access.
  if (tide >= 0 && tide < 4) entries.add(eng.tide[tide].rwl, LevelKind::water, "R.W.L.");
  // Tides 0 and 1 are shown as a pair as soon as one of them is in use, tide 1 ahead of tide 0;
  // tides 2 and 3 are tested one by one.
  if (tide_any[0] == 1 || tide_any[1] == 1) {
    entries.add_tide(1);
    entries.add_tide(0);
  }
  for (int t = 2; t < 4; ++t)
    if (tide_any[t] == 1) entries.add_tide(t);
  // -1 stands for all check points and anything lower for none, which differs from
  // level_scale_entries, where any negative value means all.
  if (check_point >= -1)
    entries.add_check_points(check_point, check_point == -1, point_choice, "  ");
  // Code 1 adds the given level as a wave height, 2 to 17 as a named water level; for other codes
  // the level is ignored.
  if (code == 1) entries.add(level, LevelKind::wave_height, "波圧作用高");
  if (code >= 2 && code <= 17)
    entries.add(level, LevelKind::water, kCalculationLevelNames[code - 2]);
  entries.add_wall_levels();
  std::vector<LevelEntry> list = std::move(entries.list());
  const int n = int(list.size());
  // Two equal levels A, B leave the loop as B, A. Replacing this by a stable sort would change
  // which name gets the upper row at a shared level.
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (!(list[i].level > list[j].level)) std::swap(list[i], list[j]);
  return list;
}

// The lowest y a column reaches: its last row drawn, or the bars of a water symbol 30
// below it.
int column_bottom(const std::vector<LevelEntry>& list, const Frame& f, ColumnRows rows) {
  // Repeats the row placement of the drawing functions without drawing. An empty list gives 0.
  long long bottom = 0;
  for (const LevelEntry& e : list) {
    const long long row = rows.next(f.Y(e.level), e.kind);
    // The maximum is taken over all rows because a water symbol's bars can reach below its own
    // row.
    if (drawing::fits(row)) bottom = std::max(bottom, row + (e.kind == LevelKind::water ? 30 : 0));
  }
  // Held below INT_MAX so the result fits an int and a caller can still add a small margin.
  return int(std::min<long long>(bottom, INT_MAX - 100));
}

}  // namespace

// Draws the scale to the right of ox. Texts are 40 high, thus 20 per half-width column, and start
// 140 past x2 to leave room for the water symbol.
int draw_level_scale(DrawingWriter& out, int ox, int oy, double scale, double y0, int check_point,
                     int point_choice, int with_rwl, double rwl) {
  int longest = 0;
  const std::vector<LevelEntry> list =
      level_scale_entries(check_point, point_choice, with_rwl, rwl, longest);
  const Frame f{ox, oy, scale, 0.0, y0};
  ColumnRows rows = scale_rows();
  // With a longest name of 6 columns the line ends 440 past x2, while the name and an 8-column
  // number starting at 140 end at 420, so it underlines the whole text.
  const long long x1 = ox + 20LL, x2 = ox + 40LL, x3 = x2 + 20LL * (longest + 10) + 120;
  for (const LevelEntry& e : list) {
    const long long y = f.Y(e.level), row = rows.next(y, e.kind);
    leader(out, ox, x1, x2, x3, y, row);
    drawing::text(out, x2 + 140, row - 8, 40, 0,
                  plat::CFormat("%s%+8.3f", e.name.c_str(), e.level));
    // The bars reach 60 to each side, so the symbol fills x2 to x2 + 120 and stays clear of the
    // text at 140.
    if (e.kind == LevelKind::water) water_mark(out, x2 + 60, row);
  }
  return 0;
}

// Draws the marks to the left of ox, so text starts are found by subtracting the text's width, 25
// per column at a height of 50.
int draw_level_mark(DrawingWriter& out, int ox, int oy, double scale, double y0, int check_point,
                    int code, double level, int point_choice, int tide) {
  const std::vector<LevelEntry> list =
      level_mark_entries(check_point, code, level, point_choice, tide);
  const Frame f{ox, oy, scale, 0.0, y0};
  ColumnRows rows = mark_rows();
  const long long x1 = ox - 25LL, x2 = ox - 50LL;
  for (const LevelEntry& e : list) {
    const std::string t = plat::CFormat(" %s%+8.3f", e.name.c_str(), e.level);
    const long long m = plat::Cp932Length(t);
    const long long y = f.Y(e.level), row = rows.next(y, e.kind);
    // A water level's line runs 120 farther out; the symbol's triangle, centred 85 from its end,
    // then stands in front of the text.
    const long long x3 = x2 - 25 * m - (e.kind == LevelKind::water ? 120 : 0);
    leader(out, ox, x1, x2, x3, y, row);
    drawing::text(out, x2 - 25 * m, row - 10, 50, 0, t);
    if (e.kind == LevelKind::water) water_mark(out, x3 + 85, row);
  }
  return 0;
}

// Uses the same entries and row rules as draw_level_scale, so its answer holds only for the same
// arguments. ox plays no part in the height and is passed as 0.
int level_scale_bottom(int oy, double scale, double y0, int check_point, int point_choice,
                       int with_rwl, double rwl) {
  int longest = 0;
  return column_bottom(level_scale_entries(check_point, point_choice, with_rwl, rwl, longest),
                       Frame{0, oy, scale, 0.0, y0}, scale_rows());
}

// The same pairing with draw_level_mark.
int level_mark_bottom(int oy, double scale, double y0, int check_point, int code, double level,
                      int point_choice, int tide) {
  return column_bottom(level_mark_entries(check_point, code, level, point_choice, tide),
                       Frame{0, oy, scale, 0.0, y0}, mark_rows());
}

// Counts lines of 100 units with a margin of 50: y = 49 needs 1, y = 50 needs 2 and y = 250 needs
// 4. A strongly negative y still gives 1.
int lines_holding(int y) { return int((std::max(0LL, y + 50LL)) / 100 + 1); }

// Draws a horizontal chain, with list 0 above the figure and list 1 below. Other lists, or fewer
// than two points, return -1 with nothing drawn. The list is left sorted by x.
int draw_dimension(DrawingWriter& out, int list, int ox, int oy, double scale, double x0, double y0,
                   double top) {
  if (list != 0 && list != 1) return -1;
  DimensionPointList& dl = eng.dimension_lists[list];
  if (dl.count < 2) return -1;
  const std::vector<DimensionPoint> p = sorted_list(dl, false);
  const Frame f{ox, oy, scale, x0, y0};
  // List 0 is placed from top, while list 1 hangs from the frame's origin and ignores top.
  const long long yd = list == 0 ? f.Y(top) - 150 : oy + 150LL;
  const long long row1 = yd - 15, row2 = yd + 65;
  const long long first = f.X(p[0].x);
  // r1 and r2 hold the right end of the last text in each of the two rows. Starting 150 before the
  // chain lets the first text overhang a short first piece.
  long long r1 = first - 150, r2 = r1;
  auto tick = [&](long long x, long long y) { mark_line(out, x, y - 10, x, y + 10); };

  tick(first, yd);
  long long previous = first, last = first;
  int pieces = 0, last_point = 0;
  for (size_t i = 1; i < p.size(); ++i) {
    // Neighbours closer than 0.0001 count as one point and get neither tick nor text.
    if (!(std::fabs(p[i].x - p[i - 1].x) >= 0.0001)) continue;
    const long long x = f.X(p[i].x);
    tick(x, yd);
    dimension_piece(out, previous, yd, x, yd);
    const std::string t = plat::CFormat("%1.3f", p[i].x - p[i - 1].x);
    const long long h = half_text(t), mid = (previous + x) / 2 - h;
    long long xt = mid, row = row1;
    // A text stays centred in the first row if 25 is free before it, else it goes to the second
    // row. With r1 at 500, a text starting at 520 is moved because 525 is not below it. If both
    // rows are taken, it slides right along the first.
    if (r1 + 25 < mid) {
      r1 = xt + 2 * h;
    } else if (r2 + 25 < mid) {
      row = row2;
      r2 = xt + 2 * h;
    } else {
      xt = r1 + 25;
      r1 = xt + 2 * h;
    }
    drawing::text(out, xt, row, kDimensionSize, 0, t);
    previous = last = x;
    last_point = int(i);
    ++pieces;
  }
  // With a single piece the total would only repeat it.
  if (pieces >= 2) {
    const long long row = list == 0 ? yd - 125 : yd + 125;
    tick(first, row);
    tick(last, row);
    dimension_piece(out, first, row, last, row);
    const std::string t = plat::CFormat("%1.3f", p[last_point].x - p[0].x);
    drawing::text(out, (first + last) / 2 - half_text(t), row - 20, kDimensionSize, 0, t);
  }
  return 0;
}

// The upright counterpart of draw_dimension for lists 2 and 3, with the same return values and the
// same lasting sort, here by y. It draws no total.
int draw_dimension_v(DrawingWriter& out, int list, int ox, int oy, double scale, double x0,
                     double y0, double right) {
  if (list != 2 && list != 3) return -1;
  DimensionPointList& dl = eng.dimension_lists[list];
  if (dl.count < 2) return -1;
  const std::vector<DimensionPoint> p = sorted_list(dl, true);
  const Frame f{ox, oy, scale, x0, y0};
  // Different distances from the right edge keep the two chains from falling on each other.
  const long long xd = f.X(right) + (list == 2 ? 250 : 400);
  const long long column1 = xd - 20, column2 = xd + 70;
  const long long first = f.Y(p[0].y);
  // b1 and b2 are the upper ends of the last texts in the two columns. The points are sorted by
  // rising y, so the chain climbs the sheet and free space is tested upward.
  long long b1 = first + 150, b2 = b1;

  mark_line(out, xd - 10, first, xd + 10, first);
  long long previous = first;
  for (size_t i = 1; i < p.size(); ++i) {
    if (!(std::fabs(p[i].y - p[i - 1].y) >= 0.0001)) continue;
    const long long y = f.Y(p[i].y);
    mark_line(out, xd - 10, y, xd + 10, y);
    dimension_piece(out, xd, previous, xd, y);
    const std::string t = plat::CFormat("%1.3f", std::fabs(p[i].y - p[i - 1].y));
    // Text turned by 90 degrees starts at its lower end, so half its length is added to the
    // middle, where the horizontal chain subtracts it.
    const long long h = half_text(t), mid = (previous + y) / 2 + h;
    long long yt = mid, column = column1;
    if (b1 - 25 > mid) {
      b1 = yt - 2 * h;
    } else if (b2 - 25 > mid) {
      column = column2;
      b2 = yt - 2 * h;
    } else {
      yt = b1 - 25;
      b1 = yt - 2 * h;
    }
    drawing::text(out, column, yt, kDimensionSize, 90, t);
    previous = y;
  }
  return 0;
}

int draw_arrow_head(DrawingWriter& out, int x1, int y1, int x2, int y2, int code, int length,
                    int half_width) {
  // Without a length there is no direction, so coinciding ends return 1 and draw nothing.
  if (x1 == x2 && y1 == y2) return 1;
  // Widened before the arithmetic so that adding the head's size cannot overflow an int.
  const long long x = x2, y = y2, a = length, b = half_width;
  if (y1 == y2) {
    // The strokes run back from the tip at (x2, y2): for a shaft from (0, 0) to (100, 0), length
    // 20 and half width 5, they end at (80, -5) and (80, 5). A slanting shaft matches neither
    // branch and gets no head.
    const long long back = x1 < x2 ? x - a : x + a;
    drawing::line(out, x, y, back, y - b, 0, code);
    drawing::line(out, x, y, back, y + b, 0, code);
  } else if (x1 == x2) {
    const long long back = y1 < y2 ? y - a : y + a;
    drawing::line(out, x, y, x - b, back, 0, code);
    drawing::line(out, x, y, x + b, back, 0, code);
  }
  return 0;
}

void draw_layer_height(DrawingWriter& out, int x0, int yt, int yb, double height,
                       LayerTextPlace& previous) {
  const std::string t = plat::CFormat("%1.3lf", height);
  const int len = 25 * plat::Cp932Length(t);
  // A text that meets its layer's boundary lines (a layer thinner than it) slides along
  // its dimension, then into the columns farther out.
  out.BeginLabel(plat::ChainAlong(true, len / 2 + (yb - yt) / 2 + 30, 5, {0, -60, -120, -180}));
  // A layer of 60 units or less gets a plain line instead of a dimension with end marks.
  if (yb - yt > 60)
    out.Dimension(x0 - 50, yt, x0 - 50, yb, 30, 20, 2);
  else
    out.Line(x0 - 50, yt, x0 - 50, yb, 0, 1);
  // Centres the upright text from its lower end: for a layer from 100 to 300 and a text 125 long,
  // ty is 263 and the text's top 138.
  const int ty = yb - ((yb - yt) - len) / 2;
  int tx = x0 - 75;
  // Tested only against the text placed just before, and only in the same column. If that text's
  // top is at 138, one starting at 150 would overlap it and moves 60 outward.
  if (previous.x == tx && ty > previous.top) tx -= 60;  // would run into the text above
  out.Text(tx, ty, 50, 50, 90, 2, t);
  // Closes the label opened by BeginLabel above, which takes in the dimension line as well as the
  // text, so no return may be placed between them.
  out.EndLabel();
  // Stores the column really used, so after a shifted text the next one goes back to the near
  // column.
  previous.x = tx;
  previous.top = ty - len;
}

void draw_unreduced_layer(DrawingWriter& out, int x0, int yt, int yb, int ut, int ub) {
  // Top edge, slanting outer edge and bottom edge; the side at x0 is left open.
  out.Line(x0, yt, ut, yt, 1, 1);
  out.Line(ut, yt, ub, yb, 1, 1);
  out.Line(ub, yb, x0, yb, 1, 1);
}

}  // namespace engine
