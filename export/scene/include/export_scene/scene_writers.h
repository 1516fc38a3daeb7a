// The statements of the 3-D scene script: the only routines that spell its drawing calls
// (Set_Extrude4x, Set_Extrude3x, Set_Polygon, Set_ExtrudeXx, Set_ConvexGeo) and its group
// lines. Every writer appends whole lines to the script held by a SceneFile and keeps no
// state of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace scene {

// A point of the export in metres: x across the wall (the section's horizontal axis), y
// along the wall, z elevation. The page places (x, y, z) at the scene position (y, z, x).
struct ScenePoint {
  double x = 0;
  double y = 0;
  double z = 0;
};

// The script being written: its lines in memory until SaveAs hands them to the file in
// one atomic write, so that a failed export never leaves half a script where a good one
// was. A statement holding a number that is not finite is left out (the page would stop
// at it) and the block being written is remembered.
class SceneFile {
 public:
  void Line(std::string_view utf8 = {});
  // "  //  " and the name, CR and LF made blanks and a character without a CP932 form "?".
  void NameComment(std::string_view name);

  // The block (0-19) whose solids follow; -1 outside the blocks.
  void SetBlock(int block_number) { block_ = block_number; }
  void LoseStatement();
  // Block numbers, ascending, of the blocks that lost at least one statement.
  const std::vector<int>& LostBlocks() const { return lost_; }

  // The lines so far, each ended by CR LF (UTF-8).
  const std::string& Text() const { return text_; }
  // Writes the lines as CP932 text through an atomic write; false with Error() when the
  // file cannot be written (the old file is then left as it was).
  bool SaveAs(const std::filesystem::path& path);
  const std::string& Error() const { return error_; }

 private:
  std::vector<std::string> lines_;
  std::string text_;
  std::vector<int> lost_;
  int block_ = -1;
  std::string error_;
};

// The names of the scene groups in the order the emitters opened them; room for 41.
class SceneGroupList {
 public:
  static constexpr int kCapacity = 41;
  // False, and nothing added, when the list is full.
  bool Add(const std::string& name);
  const std::vector<std::string>& Names() const { return names_; }
  int Count() const { return static_cast<int>(names_.size()); }

 private:
  std::vector<std::string> names_;
};

// Number text of the script: a real in the general form of at most 15 significant digits
// (point always, "1E-05", "1.23456789012346E+15"), a 16-bit integer in plain decimal.
std::string SceneNumber(double value);

// BlockGroupLetter: "A" plus the block number (0-19 give "A" to "T"), with "2" appended
// when fill is not 0.
std::string BlockGroupLetter(int16_t block_number, int16_t fill);

// WriteBlockGroup: the six lines declaring the group variable "Block" + name and adding it
// to the scene.
void WriteBlockGroup(SceneFile& f, const std::string& name);

// WriteExtrude4x / WriteExtrude3x: one extrusion of four or three points; direction 0
// along z, 1 along y, 2 along x; a negative depth extrudes the other way.
void WriteExtrude4x(SceneFile& f, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                    const ScenePoint& p4, double depth, int16_t direction, int16_t r, int16_t g,
                    int16_t b, int16_t sw, double opacity, const std::string& group);
void WriteExtrude3x(SceneFile& f, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                    double depth, int16_t direction, int16_t r, int16_t g, int16_t b, int16_t sw,
                    double opacity, const std::string& group);

// The face writers: six (pyramid, five-point) or eight (six-point wedge) triangle
// statements, each face's corners in the order that keeps the solid closed.
void WritePyramidFaces(SceneFile& f, const ScenePoint& p1, const ScenePoint& p2,
                       const ScenePoint& p3, const ScenePoint& p4, const ScenePoint& p5, int16_t r,
                       int16_t g, int16_t b, int16_t sw, double opacity, const std::string& group);
void WriteFivePointFaces(SceneFile& f, const ScenePoint& p1, const ScenePoint& p2,
                         const ScenePoint& p3, const ScenePoint& p4, const ScenePoint& p5,
                         int16_t r, int16_t g, int16_t b, int16_t sw, double opacity,
                         const std::string& group);
void WriteSixPointFaces(SceneFile& f, const ScenePoint& p1, const ScenePoint& p2,
                        const ScenePoint& p3, const ScenePoint& p4, const ScenePoint& p5,
                        const ScenePoint& p6, int16_t r, int16_t g, int16_t b, int16_t sw,
                        double opacity, const std::string& group);

// WriteExtrudeXx: a polygon extrusion; a point equal in x, y and z to the point before it
// in the input is dropped. No point writes nothing.
void WriteExtrudeXx(SceneFile& f, const std::vector<ScenePoint>& points, double depth,
                    int16_t direction, int16_t r, int16_t g, int16_t b, int16_t sw, double opacity,
                    const std::string& group);
// WriteConvexGeo: the convex hull of every point given (none dropped). No point writes
// nothing.
void WriteConvexGeo(SceneFile& f, const std::vector<ScenePoint>& points, int16_t r, int16_t g,
                    int16_t b, int16_t sw, double opacity, const std::string& group);

}  // namespace scene
