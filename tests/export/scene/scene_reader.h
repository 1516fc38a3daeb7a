// Reads a scene script back into its solids, for tests: each drawing statement with its
// points, depth, direction, look, group and the comment line that heads it, and the
// volumes and closure checks that let a test weigh the solids against hand sums.
#pragma once

#include <string>
#include <vector>

#include "export_scene/scene_writers.h"

namespace scene_test {

struct SceneSolid {
  enum Kind { Extrude4, Extrude3, Triangle, ExtrudeXx, Convex } kind = Extrude4;
  std::vector<scene::ScenePoint> points;
  double depth = 0;
  int direction = 0;
  int r = 0, g = 0, b = 0, sw = 0;
  double opacity = 0;
  std::string group;
  std::string comment;  // the last comment line before the statement
  int line = 0;         // 1-based
};

struct SceneScript {
  std::vector<SceneSolid> solids;
  std::vector<std::string> comments;  // every "  //" line of the blocks, in order
  std::vector<std::string> groups;    // groups declared, in order
  std::vector<std::string> switched;  // groups given a switch, in order
  std::vector<std::string> errors;    // statements that could not be read
};

// The script's text (UTF-8, CR LF or LF).
SceneScript ReadScene(const std::string& text);

// Extrusions: the polygon's area in its plane times |depth|. Convex solids whose points lie
// on two levels of one axis: Simpson's rule over the 2-D hulls of the two rings and of the
// midpoints of every pair (exact for such a hull); one level gives 0; otherwise NaN.
// Triangles: 0.
double SolidVolume(const SceneSolid& s);
// The volume enclosed by triangles (divergence theorem; outward turning gives it positive).
double TrianglesVolume(const std::vector<const SceneSolid*>& triangles);
// Every directed edge of the triangles meets its reverse, as often.
bool TrianglesClosed(const std::vector<const SceneSolid*>& triangles);

// Solids under comment lines equal to comment (all when empty), of the group.
std::vector<const SceneSolid*> SolidsUnder(const SceneScript& s, const std::string& comment,
                                           const std::string& group = "");
// Sum of SolidVolume over the group's solids, each face writer's set of triangles weighed
// by TrianglesVolume.
double GroupVolume(const SceneScript& s, const std::string& group);
// The triangles of each face writer's call, in order.
std::vector<std::vector<const SceneSolid*>> FaceSets(const SceneScript& s);

}  // namespace scene_test
