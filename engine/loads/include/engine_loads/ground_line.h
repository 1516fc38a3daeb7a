// The loaded ground line of a case: from the start of the first surcharge on the wall
// top, along the upper outline of the related blocks, to the top action point of the
// lowest check point, and on behind the wall at β or along the embankment; the loaded
// parts become the case's GroundLineSet. The line over the wall body is also written
// to 地表面形状.CSV.
#pragma once

#include <vector>

namespace engine {

// Capacity of the work lists of one trace.
inline constexpr int kGroundPoints = 128;
inline constexpr const char* kGroundLineFile = "地表面形状.CSV";

// A work list of the trace: points with the value of the segment from each.
struct GroundPolyline {
  std::vector<double> x, y, value;
  int count() const { return static_cast<int>(x.size()); }
};

// trace_ground_line: builds the case's GroundLineSet. Returns 0.
int trace_ground_line(int tide, int situation);

// ground_line_csv: the line over the wall body ending at the top action point of check
// point `point`, simplified and written to 地表面形状.CSV. Returns 0, or -1 with an
// empty line when there is none.
int ground_line_csv(int point, GroundPolyline& line);

// find_ground_start: where the first used surcharge meets the top of the related
// blocks: the block slot, the index of its next outline corner and the point. Returns
// 0, or -1 when there is none.
int find_ground_start(int& block, int& next, double& x, double& y);

// extend_ground_line: the line continued behind the wall and the surcharges of case
// (tide, situation) placed on it. Returns 0.
int extend_ground_line(int point, GroundPolyline& line, int tide, int situation);

}  // namespace engine
