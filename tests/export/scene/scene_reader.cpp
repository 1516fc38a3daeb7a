/*
 * Reads a scene script back into data and measures its solids, so that tests can check geometry
 * instead of text. ReadScene goes through the lines once, carrying the last comment and the last
 * listed points forward to the solids that use them. A recognised line with the wrong count of
 * numbers goes to errors, and a line of no known form is passed over. The volume, closure and
 * selection functions work on the result; those that return pointers point into the SceneScript,
 * which must outlive them.
 */
#include "scene_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <tuple>

namespace scene_test {

using scene::ScenePoint;

namespace {

// Empty lines are kept, so an index plus one is the line number in the script. A carriage return
// is removed only in front of a line feed, and a last line without an ending still counts.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

bool StartsWith(const std::string& s, const std::string& head) {
  return s.compare(0, head.size(), head) == 0;
}

// An item that is no number becomes 0, so callers can detect a bad call by its count but not by
// its contents.
std::vector<double> Numbers(const std::string& list) {
  std::vector<double> v;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) v.push_back(std::strtod(item.c_str(), nullptr));
  return v;
}

// The text between "name(" and ");  Block", and the group after it.
bool Call(const std::string& line, const std::string& name, std::string& args, std::string& group) {
  const std::string head = name + "(";
  const auto a = line.find(head);
  const auto t = line.find(");  Block");
  if (a == std::string::npos || t == std::string::npos) return false;
  // Both outputs are set only on a match, which lets ReadScene try one name after another with the
  // same strings.
  args = line.substr(a + head.size(), t - a - head.size());
  const auto dot = line.find(".add(", t);
  // 9 is the length of the text searched for above, so BlockA.add( yields A.
  group = line.substr(t + 9, dot - t - 9);
  return true;
}

// Takes five values starting at at; the caller must have checked the count first.
void Look(SceneSolid& s, const std::vector<double>& v, std::size_t at) {
  s.r = static_cast<int>(v[at]);
  s.g = static_cast<int>(v[at + 1]);
  s.b = static_cast<int>(v[at + 2]);
  s.sw = static_cast<int>(v[at + 3]);
  s.opacity = v[at + 4];
}

double Coord(const ScenePoint& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

struct P2 {
  double u, v;
};

// Twice the signed area of the triangle: positive for a left turn, 0 for points in line.
double Cross(const P2& o, const P2& a, const P2& b) {
  return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u);
}

// Area of the convex hull by the monotone chain method, so the points may come in any order, with
// duplicates or inner points. It takes a copy because it sorts.
double HullArea(std::vector<P2> p) {
  std::sort(p.begin(), p.end(),
            [](const P2& a, const P2& b) { return std::tie(a.u, a.v) < std::tie(b.u, b.v); });
  if (p.size() < 3) return 0;
  std::vector<P2> h(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The upper chain runs back over the sorted points; t stops it from removing points of the
  // finished lower chain.
  for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The upper chain ends on the starting point again, so the last entry is dropped.
  h.resize(k - 1);
  double a = 0;
  for (std::size_t i = 0; i < h.size(); ++i) {
    const P2& s = h[i];
    const P2& t = h[(i + 1) % h.size()];
    a += s.u * t.v - t.u * s.v;
  }
  return std::fabs(a) / 2;
}

// Drops the given axis and keeps the other two in cyclic order: axis 0 leaves (y, z), axis 1 (z,
// x), axis 2 (x, y).
P2 Project(const ScenePoint& p, int axis) {
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  return {Coord(p, u), Coord(p, v)};
}

}  // namespace

SceneScript ReadScene(const std::string& text) {
  SceneScript s;
  std::map<int, ScenePoint> listed;
  std::string comment;
  const std::vector<std::string> lines = SplitLines(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& l = lines[n];
    std::string args, group;
    SceneSolid solid;
    solid.line = static_cast<int>(n + 1);
    // A comment holds for every solid after it until the next one replaces it.
    solid.comment = comment;
    if (StartsWith(l, "  //")) {
      comment = l;
      s.comments.push_back(l);
    } else if (StartsWith(l, "  const Block") && l.find("new THREE.Group()") != std::string::npos) {
      // 13 is the length of the matched start of the line; the name runs to the next blank.
      s.groups.push_back(l.substr(13, l.find(' ', 13) - 13));
    } else if (StartsWith(l, "  gui.add(controls, 'Block")) {
      s.switched.push_back(l.substr(26, l.find('\'', 26) - 26));
    } else if (StartsWith(l, "  px[")) {
      int k = 0;
      double x = 0, y = 0, z = 0;
      // The py and pz indices are skipped with %*d and do not count, so a full match gives 4.
      if (std::sscanf(l.c_str(), "  px[%d] = %lf;    py[%*d] = %lf;    pz[%*d] = %lf;", &k, &x, &y,
                      &z) == 4)
        listed[k] = {x, y, z};
      else
        s.errors.push_back(l);
    } else if (Call(l, "Set_Extrude4x", args, group) || Call(l, "Set_Extrude3x", args, group)) {
      const bool four = l.find("Set_Extrude4x") != std::string::npos;
      const std::vector<double> v = Numbers(args);
      const std::size_t np = four ? 4 : 3;
      // Three coordinates per point, then depth, direction and the five values for Look: 19
      // numbers for four points, 16 for three.
      if (v.size() != np * 3 + 7) {
        s.errors.push_back(l);
        continue;
      }
      solid.kind = four ? SceneSolid::Extrude4 : SceneSolid::Extrude3;
      for (std::size_t i = 0; i < np; ++i)
        solid.points.push_back({v[3 * i], v[3 * i + 1], v[3 * i + 2]});
      solid.depth = v[np * 3];
      solid.direction = static_cast<int>(v[np * 3 + 1]);
      Look(solid, v, np * 3 + 2);
      solid.group = group;
      s.solids.push_back(solid);
    } else if (Call(l, "Set_Polygon", args, group)) {
      const std::vector<double> v = Numbers(args);
      // Nine coordinates and the five values for Look; a triangle has no depth.
      if (v.size() != 14) {
        s.errors.push_back(l);
        continue;
      }
      solid.kind = SceneSolid::Triangle;
      for (int i = 0; i < 3; ++i) solid.points.push_back({v[3 * i], v[3 * i + 1], v[3 * i + 2]});
      Look(solid, v, 9);
      solid.group = group;
      s.solids.push_back(solid);
    } else if (Call(l, "Set_ExtrudeXx", args, group) || Call(l, "Set_ConvexGeo", args, group)) {
      const bool xx = l.find("Set_ExtrudeXx") != std::string::npos;
      const auto at = args.find("px,py,pz ,");
      const std::vector<double> v = Numbers(args.substr(at + 10));
      // The point count must stand on the line directly above the call. The test of n keeps the
      // lookup from reaching before the first line.
      if (v.size() != (xx ? 7u : 5u) || n == 0 || !StartsWith(lines[n - 1], "  np = ")) {
        s.errors.push_back(l);
        continue;
      }
      const int np = std::atoi(lines[n - 1].c_str() + 7);
      solid.kind = xx ? SceneSolid::ExtrudeXx : SceneSolid::Convex;
      // Each list overwrites the points from index 0 up; np keeps leftovers of a longer earlier
      // list out.
      for (int i = 0; i < np; ++i) solid.points.push_back(listed[i]);
      if (xx) {
        solid.depth = v[0];
        solid.direction = static_cast<int>(v[1]);
        Look(solid, v, 2);
      } else {
        Look(solid, v, 0);
      }
      solid.group = group;
      s.solids.push_back(solid);
    }
  }
  return s;
}

double SolidVolume(const SceneSolid& s) {
  switch (s.kind) {
    case SceneSolid::Triangle:
      // A single face encloses nothing; TrianglesVolume weighs a whole set.
      return 0;
    case SceneSolid::Convex: {
      // Looks for an axis along which all points lie on just two levels, z first. The solid
      // between them is then a prismatoid and its volume follows exactly from three
      // cross-sections.
      for (int axis : {2, 0, 1}) {
        std::vector<double> levels;
        for (const ScenePoint& p : s.points) {
          const double c = Coord(p, axis);
          // Coordinates within 1e-9 of each other count as one level.
          if (std::none_of(levels.begin(), levels.end(),
                           [&](double l) { return std::fabs(l - c) < 1e-9; }))
            levels.push_back(c);
        }
        if (levels.size() == 1) return 0;
        if (levels.size() != 2) continue;
        std::vector<P2> lo, hi, mid;
        for (const ScenePoint& p : s.points)
          (std::fabs(Coord(p, axis) - levels[0]) < 1e-9 ? lo : hi).push_back(Project(p, axis));
        // The midpoints of all pairs between the two levels span the section at half height, so
        // their hull gives its area.
        for (const P2& a : lo)
          for (const P2& b : hi) mid.push_back({(a.u + b.u) / 2, (a.v + b.v) / 2});
        const double h = std::fabs(levels[1] - levels[0]);
        // For a 2 x 2 base with an apex 3 above it: 3 / 6 x (4 + 4 x 1 + 0) = 4, the pyramid's
        // volume.
        return h / 6 * (HullArea(lo) + 4 * HullArea(mid) + HullArea(hi));
      }
      // With no usable axis the result is NaN, which equals nothing, so a comparison with an
      // expected volume fails.
      return std::nan("");
    }
    default: {
      // The axis of the extrusion: 0 along z, 1 along y, 2 along x.
      const int axis = s.direction == 1 ? 1 : s.direction == 2 ? 0 : 2;
      double a = 0;
      for (std::size_t i = 0; i < s.points.size(); ++i) {
        const P2 p = Project(s.points[i], axis);
        const P2 q = Project(s.points[(i + 1) % s.points.size()], axis);
        a += p.u * q.v - q.u * p.v;
      }
      // Absolute values make the result independent of the winding and of the sign of the depth.
      return std::fabs(a) / 2 * std::fabs(s.depth);
    }
  }
}

// Adds the signed tetrahedra from the origin to each face. For a closed, consistently wound
// surface the parts outside it cancel, wherever it lies; the sign tells the winding, positive when
// the faces turn outwards.
double TrianglesVolume(const std::vector<const SceneSolid*>& triangles) {
  double v = 0;
  for (const SceneSolid* t : triangles) {
    const ScenePoint &a = t->points[0], &b = t->points[1], &c = t->points[2];
    v += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) +
         a.z * (b.x * c.y - b.y * c.x);
  }
  return v / 6;
}

// A surface is closed and evenly wound when every directed edge is matched by as many running the
// other way. Corners are compared exactly, so two faces must write a shared corner with the same
// digits.
bool TrianglesClosed(const std::vector<const SceneSolid*>& triangles) {
  using Key = std::tuple<double, double, double, double, double, double>;
  std::map<Key, int> edges;
  for (const SceneSolid* t : triangles)
    for (int i = 0; i < 3; ++i) {
      const ScenePoint& a = t->points[i];
      const ScenePoint& b = t->points[(i + 1) % 3];
      edges[{a.x, a.y, a.z, b.x, b.y, b.z}] += 1;
    }
  for (const auto& [k, n] : edges) {
    const auto& [ax, ay, az, bx, by, bz] = k;
    // An edge between two equal points is its own reverse and tells nothing.
    if (ax == bx && ay == by && az == bz) continue;
    const auto r = edges.find({bx, by, bz, ax, ay, az});
    if (r == edges.end() || r->second != n) return false;
  }
  return true;
}

// An empty comment or group matches every solid.
std::vector<const SceneSolid*> SolidsUnder(const SceneScript& s, const std::string& comment,
                                           const std::string& group) {
  std::vector<const SceneSolid*> out;
  for (const SceneSolid& x : s.solids)
    if ((comment.empty() || x.comment == comment) && (group.empty() || x.group == group))
      out.push_back(&x);
  return out;
}

double GroupVolume(const SceneScript& s, const std::string& group) {
  // A face writer's triangles follow each other: six for a pyramid or five-point solid,
  // eight for the head band's corner wedges. Each such set is weighed on its own.
  double v = 0;
  std::vector<const SceneSolid*> set;
  auto close = [&] {
    // The absolute value is taken per set, so sets wound in opposite ways do not cancel.
    v += std::fabs(TrianglesVolume(set));
    set.clear();
  };
  for (const SceneSolid& x : s.solids) {
    if (x.group != group) continue;
    if (x.kind != SceneSolid::Triangle) {
      v += SolidVolume(x);
      continue;
    }
    set.push_back(&x);
    // The set's size follows the comment of the current triangle, so all faces of one set must
    // stand under the same comment.
    const std::size_t size = x.comment.find("鉢巻ハンチ-隅角部A") != std::string::npos ? 8 : 6;
    if (set.size() == size) close();
  }
  return v;
}

// Cuts the triangles into sets by the same counting as GroupVolume, but across all groups in
// script order.
std::vector<std::vector<const SceneSolid*>> FaceSets(const SceneScript& s) {
  std::vector<std::vector<const SceneSolid*>> sets;
  std::vector<const SceneSolid*> set;
  for (const SceneSolid& x : s.solids) {
    if (x.kind != SceneSolid::Triangle) continue;
    set.push_back(&x);
    const std::size_t size = x.comment.find("鉢巻ハンチ-隅角部A") != std::string::npos ? 8 : 6;
    if (set.size() == size) {
      sets.push_back(set);
      set.clear();
    }
  }
  // A short remainder is returned as the last set, so a lost face shows up in the result.
  if (!set.empty()) sets.push_back(set);
  return sets;
}

}  // namespace scene_test
