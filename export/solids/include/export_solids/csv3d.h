// The 3-D drawing CSV layout the section export writes for an outside 3-D drawing
// program: the 26-line header, LAYER and comment lines, the record kinds with their text
// form, the drop rules of vanishing lines and triangles, and the small closed solids
// written as triangle faces. Coordinates are millimetres in the block's own frame.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/textfile.h"

namespace section_export {

inline constexpr const char* kKsnLineTypeB = "KSN_XYZ_LINE_TYPEB.CSV";
inline constexpr const char* kKsnPolygonTypeB = "KSN_XYZ_POLYGON_TYPEB.CSV";
inline constexpr const char* kKsnPolygonTypeC = "KSN_XYZ_POLYGON_TYPEC.CSV";
inline constexpr const char* kKsnPoint = "KSN_XYZ_POINT.CSV";
inline constexpr const char* kLblkPolygonTypeC = "LBLK_XYZ_POLYGON_TYPEC.CSV";

// Header line 4 of the files: thin lines (type B, point file) or solids (type C).
inline constexpr const char* kLineType14 = "LINETYPE,1,14,実線,0.13,,,";
inline constexpr const char* kLineType254 = "LINETYPE,1,254,実線,0.13,,,";

struct Point3 {
  double x = 0, y = 0, z = 0;  // mm: across the wall, along it, upward
};

// How a prism record writes its points and along which axis its depth runs:
// "0" (x, y, z) swept along z, "1" (x, z, y) along y, "2" (y, z, x) along x.
enum class Orient { Z = 0, Y = 1, X = 2 };

// One file of the layout, written atomically: the header on Open, records, "END" and the
// rename on Close. A file that cannot be written leaves the old one and says so.
class Csv3dFile {
 public:
  bool Open(const std::filesystem::path& path, const char* line4);
  void Line(std::string_view text);          // a comment line or any plain line
  void Layer(std::string_view name);         // "LAYER," name and 19 commas
  void Record(std::string_view items);       // one composed record line
  bool Close();                              // "END", then commit
  const std::filesystem::path& Path() const { return path_; }

 private:
  plat::TextWriter w_;
  std::filesystem::path path_;
};

// The record writers. Points are block-frame (x, y, z) in mm; the prism writers put each
// point's coordinates in the order of the orientation.
void WriteCsvLine(Csv3dFile& f, const Point3& p, const Point3& q);  // dropped below 0.00001
void WriteCsvTriangle(Csv3dFile& f, const Point3& p, const Point3& q,
                      const Point3& r);  // dropped unless the area is above 0.00001
void WriteCsvFace(Csv3dFile& f, std::string_view layer, const Point3& p, const Point3& q,
                  const Point3& r);  // a triangle with layer, never dropped
void WritePrismRecord(Csv3dFile& f, std::string_view layer, const Point3& p1, const Point3& p2,
                      const Point3& p3, const Point3& p4, double depth, Orient o);
void WriteTrianglePrismRecord(Csv3dFile& f, std::string_view layer, const Point3& p1,
                              const Point3& p2, const Point3& p3, double depth, Orient o);
inline void WriteCsvPrism(Csv3dFile& f, std::string_view layer, const Point3& p1,
                          const Point3& p2, const Point3& p3, const Point3& p4, double depth) {
  WritePrismRecord(f, layer, p1, p2, p3, p4, depth, Orient::Z);
}
inline void WriteCsvTrianglePrism(Csv3dFile& f, std::string_view layer, const Point3& p1,
                                  const Point3& p2, const Point3& p3, double depth) {
  WriteTrianglePrismRecord(f, layer, p1, p2, p3, depth, Orient::Z);
}
void WriteCsvPoint(Csv3dFile& f, const Point3& p);

// The small closed solids, each as its triangles in a fixed order.
void WriteCornerHaunchFaces(Csv3dFile& f, const Point3& p1, const Point3& p2, const Point3& p3,
                            const Point3& p4, const Point3& p5);
void WriteFivePointCsvFaces(Csv3dFile& f, std::string_view layer, const Point3& p1,
                            const Point3& p2, const Point3& p3, const Point3& p4,
                            const Point3& p5);
void WriteHeadbandCornerFaces(Csv3dFile& f, const Point3& p1, const Point3& p2, const Point3& p3,
                              const Point3& p4, const Point3& p5, const Point3& p6);
void WriteHaunchFaces(Csv3dFile& f, const Point3& p1, const Point3& p2, const Point3& p3,
                      const Point3& p4, const Point3& p5, const Point3& p6);

}  // namespace section_export
