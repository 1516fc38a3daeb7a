// Wave-absorbing shape contour: the outer contour of a catalogue shape, whose outline is
// given as a network of edges, traced once per entry as a closed polygon for the
// hatching. It doubles as the check of the shape's edge data.
#include <algorithm>
#include <vector>

#include "engine_control/outlines.h"
#include "engine_control/plane_geometry.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "platform/message.h"

namespace engine {
namespace {

[[noreturn]] void shape_fault() {
  plat::MsgBox(kShapeDataFault, plat::Buttons::OK, plat::Icon::Critical, "Warning");
  mode_flg_exit(-1);
}

struct Edge {
  int from, to, attr;
};

// Every edge is split where the end of an edge that shares no point with it lies on it;
// the pieces keep the edge's attribute and replace it in the entry's own edge list.
void split_at_junctions(EngineShoBlkShape& s) {
  const int n = s.edge_count;
  std::vector<Edge> pieces;
  for (int i = 1; i <= n; ++i) {
    const int a = s.edge_start[i], b = s.edge_end[i];
    const double ax = s.point_x[a], ay = s.point_y[a];
    const double bx = s.point_x[b], by = s.point_y[b];
    std::vector<int> on;
    for (int j = 1; j <= n; ++j) {
      if (j == i) continue;
      const int c = s.edge_start[j], e = s.edge_end[j];
      if (c == a || c == b || e == a || e == b) continue;
      for (int p : {c, e}) {
        if (std::find(on.begin(), on.end(), p) != on.end()) continue;
        if (point_on_segment(ax, ay, bx, by, s.point_x[p], s.point_y[p]) == 1) on.push_back(p);
      }
    }
    auto dist2 = [&](int p) {
      const double dx = s.point_x[p] - ax, dy = s.point_y[p] - ay;
      return dx * dx + dy * dy;
    };
    std::stable_sort(on.begin(), on.end(), [&](int p, int q) { return dist2(p) < dist2(q); });
    int prev = a;
    for (int p : on) {
      pieces.push_back({prev, p, s.edge_attr[i]});
      prev = p;
    }
    pieces.push_back({prev, b, s.edge_attr[i]});
  }
  if (static_cast<int>(pieces.size()) > kShapeEdges) shape_fault();
  for (int k = 0; k < static_cast<int>(pieces.size()); ++k) {
    s.edge_start[k + 1] = pieces[k].from;
    s.edge_end[k + 1] = pieces[k].to;
    s.edge_attr[k + 1] = pieces[k].attr;
  }
  s.edge_count = static_cast<int>(pieces.size());
}

}  // namespace

int make_shape_contour(int entry) {
  EngineShoBlkShape& s = eng.sho_catalogue.entry[entry];
  BlockOutline& out = shape_contours[entry];
  out.count = 0;

  // An edge must join two points of the shape.
  if (s.edge_count < 0 || s.edge_count > kShapeEdges || s.point_count > kShapePoints) shape_fault();
  for (int i = 1; i <= s.edge_count; ++i)
    for (int p : {s.edge_start[i], s.edge_end[i]})
      if (p < 1 || p > s.point_count) shape_fault();

  split_at_junctions(s);

  // Start edge: the leftmost crossing of the mid-height line; the earlier edge on a tie.
  const double h2 = s.height / 2.0;
  int start = 0;
  double start_x = 0.0;
  for (int i = 1; i <= s.edge_count; ++i) {
    double cx = 0.0, cy = 0.0;
    const int a = s.edge_start[i], b = s.edge_end[i];
    if (seg_cross(s.point_x[a], s.point_y[a], s.point_x[b], s.point_y[b], -100.0, h2, 100.0, h2, cx,
                  cy) != 0)
      continue;
    if (!(cx < 999.0)) continue;
    if (start == 0 || cx < start_x) {
      start = i;
      start_x = cx;
    }
  }
  if (start == 0) return 1;

  // Direction: from the end whose turn towards the centroid is the smaller.
  const int S = s.edge_start[start], E = s.edge_end[start];
  const double gx = s.centroid_x, gy = s.centroid_y;
  const double a1 = angle_between(s.point_x[S], s.point_y[S], gx, gy, s.point_x[E], s.point_y[E]);
  const double a2 = angle_between(s.point_x[E], s.point_y[E], gx, gy, s.point_x[S], s.point_y[S]);
  int current = a1 < a2 ? E : S;
  int previous = a1 < a2 ? S : E;
  const int goal = previous;
  int walked = start;

  out.x[0] = s.point_x[current];
  out.y[0] = s.point_y[current];
  out.count = 1;
  // Keeping to the widest turn at every point follows the outside of the network
  // clockwise; a dead end, a loop that never comes back or an oversize contour stops.
  for (int step = 0; step < kContourWalkSteps; ++step) {
    int best = 0, next_point = 0;
    double best_angle = 0.0;
    for (int i = 1; i <= s.edge_count; ++i) {
      if (i == walked) continue;
      int other = 0;
      if (s.edge_start[i] == current)
        other = s.edge_end[i];
      else if (s.edge_end[i] == current)
        other = s.edge_start[i];
      else
        continue;
      const double a = angle_between(s.point_x[current], s.point_y[current], s.point_x[previous],
                                     s.point_y[previous], s.point_x[other], s.point_y[other]);
      if (a > best_angle) {
        best_angle = a;
        best = i;
        next_point = other;
      }
    }
    if (best == 0 || out.count >= kOutlineMax) shape_fault();
    out.x[out.count] = s.point_x[next_point];
    out.y[out.count] = s.point_y[next_point];
    ++out.count;
    if (next_point == goal) return 0;
    previous = current;
    current = next_point;
    walked = best;
  }
  shape_fault();
}

}  // namespace engine
