// The loaded ground line of a case: the walk over the related blocks' top, the line
// behind the wall and the surcharge segments on it.
#include "engine_loads/ground_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine_control/block_points.h"
#include "engine_control/page_writer.h"
#include "engine_control/plane_geometry.h"
#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"
#include "engine_control/status.h"
#include "engine_loads/earth_case_prep.h"
#include "engine_loads/earth_pressure.h"
#include "platform/cp932.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// Tolerance below which coordinates, levels and directions count as equal here.
constexpr double kEq = 0.0001;
constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
constexpr double kDegree = 3.14159265358979323846 / 180.0;

struct Pt {
  double x = 0.0, y = 0.0;
};

// Compares each axis on its own, so two points 0.00009 apart in both x and y are still one point.
bool same(const Pt& a, const Pt& b) {
  return std::fabs(a.x - b.x) < kEq && std::fabs(a.y - b.y) < kEq;
}
double dist(const Pt& a, const Pt& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The outline of one used block related to some check point, corner by corner.
struct Outline {
  // Slot in eng.block. It differs from the outline's index in the vector once an unused or
  // unrelated block has been skipped.
  int slot = 0;
  int first = 0;  // block_point index of corner 0
  std::vector<Pt> corner;
  // Wraps round, so the edge after the last corner leads back to corner 0.
  int next(int i) const { return (i + 1) % static_cast<int>(corner.size()); }
  int prev(int i) const {
    const int n = static_cast<int>(corner.size());
    return (i + n - 1) % n;
  }
};

// A block comes in as soon as one check point in use flags it. Ranges with fewer than two corners
// are dropped because they have no edge to walk, and the others keep slot order.
std::vector<Outline> related_outlines() {
  std::vector<Outline> out;
  const int points = eng.check_points_in_use();
  for (int b = 0; b < kBlockSlots; ++b) {
    if (!eng.block[b].used()) continue;
    bool related = false;
    for (int i = 0; i < points; ++i) related = related || eng.check_point[i].related[b] == 1;
    if (!related) continue;
    int first = 0, end = 0;
    block_point_range(b, first, end);
    if (end - first < 2) continue;
    Outline o;
    o.slot = b;
    o.first = first;
    for (int j = first; j < end; ++j) {
      Pt p;
      block_point(b, j, p.x, p.y);
      o.corner.push_back(p);
    }
    out.push_back(std::move(o));
  }
  return out;
}

const char* const kSituationNames[4] = {"常時", "地震時", "波圧時", "津波時"};

std::string case_name(int tide, int situation) {
  return eng.tide[tide].tide_name + " " + kSituationNames[situation];
}

// Set by trace_ground_line and read only for the case name in stop messages. A caller that reaches
// the walk by another way gets the case traced last, or the first one.
int trace_tide = 0, trace_situation = 0;

// The work lists hold 128 points; a trace that would pass them stops the run.
void guard_capacity(const GroundPolyline& line) {
  // Tested before a point is added, so a line that already holds kGroundPoints points cannot take
  // another.
  if (line.count() >= kGroundPoints)
    stop_run("地表面形状の点数が " + std::to_string(kGroundPoints) +
             " を超えました。(ケース: " + case_name(trace_tide, trace_situation) + ")");
}

// Adds to the three lists together, since an index must mean the same point in x, y and value. The
// surcharge value is filled in later by extend_ground_line.
void push(GroundPolyline& line, const Pt& p) {
  guard_capacity(line);
  line.x.push_back(p.x);
  line.y.push_back(p.y);
  line.value.push_back(0.0);
}

Pt top_point(int point) {
  const CasePoint& cp = case_points[point];
  return {cp.x[0], cp.y[0]};
}

// Where the walk begins: an index into the outline vector, the corner it heads for first, and the
// point itself.
struct Start {
  int outline = -1, next = 0;
  Pt at;
};

// Finds where the vertical through a surcharge start meets the block tops. Returns -1, with start
// untouched, when no corner lies right of row 0's start or when no edge is met.
int ground_start(const std::vector<Outline>& outlines, Start& start) {
  const double x1 = eng.surcharge[0].sc_from;
  bool right = false;
  for (const auto& o : outlines)
    for (const auto& c : o.corner) right = right || c.x > x1;
  if (!right) return -1;
  struct Candidate {
    int outline, next;
    Pt at;
    double angle;
  };
  std::vector<Candidate> found;
  // The first active row that meets an edge decides. That row is still searched through every
  // block, because the choice below needs its whole set of candidates.
  for (int j = 0; j < 5 && found.empty(); ++j) {
    if (surcharge_on[j] != 1) continue;
    const double px = eng.surcharge[j].sc_from;
    for (int k = 0; k < static_cast<int>(outlines.size()); ++k) {
      const Outline& o = outlines[k];
      for (int u = 0; u < static_cast<int>(o.corner.size()); ++u) {
        const Pt& a = o.corner[u];
        const Pt& b = o.corner[o.next(u)];
        // Only edges running towards greater x qualify, which in a clockwise outline are those
        // along the top. Vertical and leftward edges drop out here.
        if (!(a.x < b.x)) continue;
        Pt c;
        // A corner on the vertical is taken as it stands, so the start has the corner's exact
        // coordinates and not computed ones.
        if (std::fabs(a.x - px) < kEq) {
          c = a;
        } else if (seg_cross(px, 100.0, px, -100.0, a.x, a.y, b.x, b.y, c.x, c.y) != 0) {
          continue;
        }
        // Angle at the start point between straight up and the edge's far end, kept to choose
        // between edges that start at the same height.
        const double angle = angle_between(c.x, c.y, c.x, c.y + 1.0, b.x, b.y);
        found.push_back({k, o.next(u), c, angle});
      }
    }
  }
  if (found.empty()) return -1;
  // The highest crossing wins, so a block covered by another is not chosen. Among candidates
  // within kEq of that height the larger angle wins, and on equal angles the first one found
  // stays.
  double top = found[0].at.y;
  for (const auto& f : found) top = std::max(top, f.at.y);
  const Candidate* best = nullptr;
  for (const auto& f : found) {
    if (f.at.y < top - kEq) continue;
    if (best == nullptr || f.angle > best->angle) best = &f;
  }
  start = {best->outline, best->next, best->at};
  return 0;
}

double direction(const Pt& from, const Pt& to) { return std::atan2(to.y - from.y, to.x - from.x); }

// The walk from the start along the block tops to the lowest point's wall back. Each turn
// follows from the block, its next corner and the point alone: a turn that comes round
// again means the walk circles the blocks and never reaches the wall back, which is said
// as that. A walk that does end may still be longer than the work lists.
void walk_blocks(const std::vector<Outline>& outlines, const Start& start, int point,
                 GroundPolyline& line) {
  const CasePoint& cp = case_points[point];
  const Pt t = top_point(point);
  int b = start.outline;
  int next = start.next;
  Pt p = start.at;
  // Adds without the capacity check, so a circling walk is reported as circling and not as too
  // long. The length is checked by ground_line_csv once the walk has ended.
  auto add = [&](const Pt& a) {
    line.x.push_back(a.x);
    line.y.push_back(a.y);
    line.value.push_back(0.0);
  };
  add(p);
  // After a point is added: the walk ends on the wall back.
  auto ends_at = [&](const Pt& added) {
    // Reaching one of the case's points ends the walk, and the points before it are added in
    // falling order so that the line finishes at point 0. A match at index 2, for example, adds
    // points 1 and 0.
    for (int i = 0; i < cp.count; ++i) {
      if (!same(added, {cp.x[i], cp.y[i]})) continue;
      for (int k = i - 1; k >= 0; --k) add({cp.x[k], cp.y[k]});
      return true;
    }
    // A point straight below the top point also ends the walk, with one vertical step up to it.
    if (std::fabs(added.x - t.x) < kEq && added.y <= t.y) {
      add(t);
      return true;
    }
    return false;
  };
  struct Turn {
    int outline, next;
    Pt at;
  };
  std::vector<Turn> turns;
  for (;;) {
    for (const Turn& u : turns)
      if (u.outline == b && u.next == next && same(u.at, p))
        stop_run("ブロック上面をたどって" + check_point_phrase(point) + " の土圧作用点 No.1 " +
                 plat::CFormat("(%.3f, %.3f)", t.x, t.y) + " に達しません。(ケース: " +
                 case_name(trace_tide, trace_situation) + ")\n土圧作用点の位置を確認して下さい。");
    // Recorded before p may be moved back below, so the comparison above sees the state in which
    // each turn began.
    turns.push_back({b, next, p});
    const Outline& ob = outlines[b];
    Pt q = ob.corner[next];
    // A start can lie on the far corner of its edge, which would leave an edge of zero length.
    // Stepping back to the previous corner gives the tests below the whole edge that leads into q.
    if (same(p, q)) p = ob.corner[ob.prev(next)];
    struct Candidate {
      int outline, next;
      Pt at;
    };
    std::vector<Candidate> found;
    for (int k = 0; k < static_cast<int>(outlines.size()); ++k) {
      if (k == b) continue;
      const Outline& o = outlines[k];
      for (int u = 0; u < static_cast<int>(o.corner.size()); ++u) {
        const Pt& e1 = o.corner[u];
        const Pt& e2 = o.corner[o.next(u)];
        // Edges touching p would offer the place the walk is just leaving, and an edge ending at q
        // has nothing left to follow. The edge that starts at q is taken in the next test.
        if (same(e1, p) || same(e2, p) || same(e2, q)) continue;
        if (same(e1, q)) {
          found.push_back({k, o.next(u), q});
          continue;
        }
        Pt c;
        if (seg_cross(p.x, p.y, q.x, q.y, e1.x, e1.y, e2.x, e2.y, c.x, c.y) < 0) continue;
        // A change of block needs a corner in the contact: either the other edge starts on p-q, or
        // q lies on the other edge. Edges that merely cross between their corners are no
        // candidates.
        const bool at_e1 = same(c, e1) && point_on_segment(p.x, p.y, q.x, q.y, c.x, c.y) == 1;
        const bool at_q = same(c, q) && point_on_segment(e1.x, e1.y, e2.x, e2.y, c.x, c.y) == 1;
        if (at_e1 || at_q) found.push_back({k, o.next(u), c});
      }
    }
    // The distances add up only when the top point lies on p-q, for example 5 = 2 + 3. This is
    // tested before any change of block, so the walk cannot turn off past its goal.
    if (std::fabs(dist(p, q) - dist(p, t) - dist(q, t)) < 1e-5) {
      add(t);
      return;
    }
    // With no other block touching this edge, the walk goes on to the corner and round the same
    // outline.
    if (found.empty()) {
      add(q);
      if (ends_at(q)) return;
      p = q;
      next = ob.next(next);
      continue;
    }
    // The first contact along the edge counts. Contacts within kEq of it are the same place and
    // are told apart by their turn.
    double nearest = dist(p, found[0].at);
    for (const auto& f : found) nearest = std::min(nearest, dist(p, f.at));
    const Candidate* best = nullptr;
    double best_turn = 0.0;
    for (const auto& f : found) {
      if (dist(p, f.at) > nearest + kEq) continue;
      const Pt& n = outlines[f.outline].corner[f.next];
      // Counter-clockwise angle from the way back to p round to the candidate's edge, brought into
      // 0 to 2π. Walking towards greater x, an edge going up gives 270 degrees, straight on 180
      // and down 90, so the largest value keeps to the upper surface. On equal turns the later
      // candidate wins.
      double turn = kTwoPi - (direction(f.at, p) - direction(f.at, n));
      turn = std::fmod(turn, kTwoPi);
      if (turn < 0.0) turn += kTwoPi;
      if (best == nullptr || turn >= best_turn) {
        best = &f;
        best_turn = turn;
      }
    }
    const Candidate chosen = *best;
    add(chosen.at);
    if (ends_at(chosen.at)) return;
    b = chosen.outline;
    next = chosen.next;
    p = chosen.at;
  }
}

// Keeps the ends and every point where the line is not level on one side.
void simplify(GroundPolyline& line) {
  const int n = line.count();
  if (n < 3) return;
  GroundPolyline out;
  for (int i = 0; i < n; ++i) {
    // The tests for the two ends come first and keep the neighbour indices inside the list. With
    // heights 4, 4, 4, 2 the second point goes and the third stays, because the step begins there.
    // Points along a straight slope are kept.
    const bool keep = i == 0 || i == n - 1 || std::fabs(line.y[i] - line.y[i - 1]) > kEq ||
                      std::fabs(line.y[i + 1] - line.y[i]) > kEq;
    if (!keep) continue;
    out.x.push_back(line.x[i]);
    out.y.push_back(line.y[i]);
    out.value.push_back(line.value[i]);
  }
  line = out;
}

// The first line holds the number of points, then one numbered row follows for each. A failed
// write stops the run.
void write_csv(const GroundPolyline& line) {
  std::vector<std::string> lines;
  lines.push_back(std::to_string(line.count()));
  char buf[96];
  for (int i = 0; i < line.count(); ++i) {
    std::snprintf(buf, sizeof buf, "%d,%1.10f,%1.10f", i + 1, line.x[i], line.y[i]);
    lines.push_back(buf);
  }
  if (!plat::WriteAllLines(kGroundLineFile, lines, kRunFileMode))
    stop_run(std::string(kGroundLineFile) + " が作成できません。");
}

// Inserts behind index after in all three lists, so the point that was next moves up by one.
void insert_point(GroundPolyline& line, int after, double x, double y, double value) {
  guard_capacity(line);
  line.x.insert(line.x.begin() + after + 1, x);
  line.y.insert(line.y.begin() + after + 1, y);
  line.value.insert(line.value.begin() + after + 1, value);
}

}  // namespace

// Gives the start in the caller's terms: a block slot and a block_point index instead of positions
// in the outline vector. On -1 the four outputs keep their old values.
int find_ground_start(int& block, int& next, double& x, double& y) {
  const auto outlines = related_outlines();
  Start s;
  if (ground_start(outlines, s) != 0) return -1;
  block = outlines[s.outline].slot;
  next = outlines[s.outline].first + s.next;
  x = s.at.x;
  y = s.at.y;
  return 0;
}

// Clears the line first, so each -1 return leaves it empty. extend_ground_line reads an empty line
// as a ground that begins at the wall's top point.
int ground_line_csv(int point, GroundPolyline& line) {
  line = GroundPolyline{};
  const Pt t = top_point(point);
  // A surcharge that starts at the top point itself leaves nothing to walk.
  if (std::fabs(eng.surcharge[0].sc_from - t.x) < kEq) return -1;
  const auto outlines = related_outlines();
  Start s;
  if (ground_start(outlines, s) != 0) return -1;
  walk_blocks(outlines, s, point, line);
  // Exactly kGroundPoints points are still accepted. The check comes before simplify, so level
  // points that would be dropped count towards the limit.
  if (line.count() > kGroundPoints) guard_capacity(line);
  simplify(line);
  write_csv(line);
  return 0;
}

// Carries the line on behind the wall, gives its points their surcharge values and then splits it
// at the surcharge ends. The values must come before the split, since an inserted point brings its
// own.
int extend_ground_line(int point, GroundPolyline& line, int tide, int situation) {
  const int c = 4 * tide + situation;
  const Pt t = top_point(point);
  const EmbankmentShape& e = eng.embankment;
  const int emb = std::min(e.emb_count, kEmbankmentPoints);
  if (eng.cond.embankment_mode == 1 && emb >= 1) {
    if (line.count() == 0) {
      // Without a walked line the top point takes the place of embankment point 0.
      push(line, t);
      for (int k = 1; k < emb; ++k) push(line, {e.emb_x[k], e.emb_y[k]});
    } else {
      // The embankment joins on at the point that coincides with the line's last one, and the
      // points after it follow. If none coincides, the line stays as it is.
      const Pt last{line.x.back(), line.y.back()};
      for (int k = 0; k < emb; ++k) {
        if (!same(last, {e.emb_x[k], e.emb_y[k]})) continue;
        for (int m = k + 1; m < emb; ++m) push(line, {e.emb_x[m], e.emb_y[m]});
        break;
      }
    }
  } else {
    const double slope = std::tan(eng.cond.backfill_beta * kDegree);
    // A walked line that begins at greater x than the top point is discarded, and the ground
    // starts again from the top point.
    if (line.count() == 0 || t.x < line.x[0]) {
      line = GroundPolyline{};
      push(line, t);
      // kUnsetPoint serves as the x of the far end, with y on the backfill slope at that x.
      push(line, {kUnsetPoint, t.y + slope * (kUnsetPoint - t.x)});
    } else {
      push(line, {kUnsetPoint, line.y.back() + slope * (kUnsetPoint - line.x.back())});
    }
  }
  for (int i = 0; i < line.count(); ++i) {
    // -1.0 marks a point without surcharge. Where rows overlap the later row wins. A row from 2 to
    // 5 covers a point at 2 but not one at 5, where its load has ended.
    line.value[i] = -1.0;
    for (int j = 0; j < 5; ++j) {
      const SurchargeRow& r = eng.surcharge[j];
      if (surcharge_on[j] == 1 && r.sc_from - kEq <= line.x[i] && line.x[i] < r.sc_to)
        line.value[i] = r.sc_value[c];
    }
  }
  // The surcharge ends become points of the line: first the starts, then the ends.
  for (int pass = 0; pass < 2; ++pass) {
    // Starts go first so that adjoining rows stay joined. If one row ends at 5 where another
    // starts, the start has already made the point at 5, and the end then finds no segment
    // strictly around it and cannot overwrite the value with -1.0.
    for (int j = 0; j < 5; ++j) {
      if (surcharge_on[j] != 1) continue;
      const SurchargeRow& r = eng.surcharge[j];
      const double at = pass == 0 ? r.sc_from : r.sc_to;
      for (int i = 0; i + 1 < line.count(); ++i) {
        if (!(line.x[i] < at && at < line.x[i + 1])) continue;
        // Linear between the neighbours: between (0, 2) and (10, 4), an end at x = 5 gets y = 3.
        const double y =
            line.y[i] + (line.y[i + 1] - line.y[i]) * (at - line.x[i]) / (line.x[i + 1] - line.x[i]);
        insert_point(line, i, at, y, pass == 0 ? r.sc_value[c] : -1.0);
        break;
      }
    }
  }
  // A vertical step has no width to carry a surcharge, so the segment leaving its first point is
  // marked empty.
  for (int i = 0; i + 1 < line.count(); ++i)
    if (std::fabs(line.x[i + 1] - line.x[i]) < kEq) line.value[i] = -1.0;
  return 0;
}

// Builds the case's surcharge segments from the ground line of the last check point in use. The
// set is cleared first and stays empty without check points. The result of ground_line_csv is not
// needed, because an empty line is a valid start for the extension.
int trace_ground_line(int tide, int situation) {
  trace_tide = tide;
  trace_situation = situation;
  const int c = 4 * tide + situation;
  GroundLineSet& set = earth_cases[c].ground_line;
  set = GroundLineSet{};
  const int n = eng.check_points_in_use();
  if (n == 0) return 0;
  GroundPolyline line;
  ground_line_csv(n - 1, line);
  extend_ground_line(n - 1, line, tide, situation);

  // Rounds the coordinates as they are stored, so the comparisons below still work on unrounded
  // ones. The surcharge value is stored as it is.
  auto add = [&](double x1, double y1, double x2, double y2, double v) {
    auto r = [](double v) { return round_unit(v, 0.001, kRoundUser); };
    set.x1.push_back(r(x1));
    set.y1.push_back(r(y1));
    set.x2.push_back(r(x2));
    set.y2.push_back(r(y2));
    set.value.push_back(v);
    ++set.count;
  };
  const int count = line.count();
  // Neighbouring segments with the same surcharge and direction are merged: an open run keeps its
  // first point, value and direction until one of them changes.
  bool open = false;
  double sx = 0.0, sy = 0.0, sv = 0.0, sdir = 0.0;
  for (int i = 0; i + 1 < count; ++i) {
    const bool kept = std::fabs(line.x[i] - line.x[i + 1]) >= kEq && line.value[i] != -1.0;
    if (!kept) continue;
    const double dir = std::atan2(line.y[i + 1] - line.y[i], line.x[i + 1] - line.x[i]);
    if (!open) {
      open = true;
      sx = line.x[i];
      sy = line.y[i];
      sv = line.value[i];
      sdir = dir;
    }
    // 999.0 lies outside the range of atan2, so the last segment always closes its run.
    const double next_dir =
        i + 2 < count ? std::atan2(line.y[i + 2] - line.y[i + 1], line.x[i + 2] - line.x[i + 1])
                      : 999.0;
    // The next direction is compared with the run's first one, so a gentle bend cannot creep in
    // unnoticed. A vertical or unloaded segment carries -1.0, which differs from sv and closes the
    // run before that segment is skipped.
    if (line.value[i + 1] != sv || std::fabs(next_dir - sdir) >= kEq) {
      add(sx, sy, line.x[i + 1], line.y[i + 1], sv);
      open = false;
    }
  }
  return 0;
}

}  // namespace engine
