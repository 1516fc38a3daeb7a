/*
 * Writes 3-D drawing data as comma-separated text, one record to a line. Open puts down the fixed
 * header, Layer and the record functions add lines in the order they are called, and Close adds
 * the END line and commits, so calls must come in that order. The free functions turn points into
 * a record's text and hand it to Record. The faces functions break a solid into triangles, and the
 * order of their points decides which way the faces turn.
 */
#include "export_solids/csv3d.h"

#include <cmath>
#include <initializer_list>

#include "platform/vb.h"

namespace section_export {
namespace {

constexpr const char* kHeader[26] = {
    "$$Velto,作図,1,,,,,",
    "*,,,,,,,",
    "*,,,,,,,",
    nullptr,  // line 4: the file's line type
    "LINETYPE,2,1,実線,0.13,,,",
    "LINETYPE,3,2,実線,0.13,,,",
    "LINETYPE,4,3,実線,0.13,,,",
    "LINETYPE,5,4,実線,0.13,,,",
    "LINETYPE,6,5,実線,0.13,,,",
    "LINETYPE,7,6,実線,0.13,,,",
    "TEXTTYPE,1,ＭＳ ゴシック,3.5mm,14,0,0,0",
    "PLANETYPE,1,1,,,,,",
    "PLANETYPE,2,2,,,,,",
    "PLANETYPE,3,3,,,,,",
    "PLANETYPE,4,4,,,,,",
    "PLANETYPE,5,5,,,,,",
    "PLANETYPE,6,6,,,,,,,,,,,,,,,,,,",
    "*,,,,,,,,,,,,,,,,,,,,",
    "*,,,,,,,,,,,,,,,,,,,,",
    "HEADER,一般図,3D,1,,,,,,,,,,,,,,,,,",
    "*,,,,,,,,,,,,,,,,,,,,",
    "SCALE,1/100,100,100,100,,,,,,,,,,,,,,,,",
    "LAYER,構造図,0,,,,,,,,,,,,,,,,,,",
    "BASEPOINT , 0, 0, 0",
    "Page , 0",
    "*,,,,,,,,,,,,,,,,,,,,",
};

// Built by appending: g++ 12 warns falsely on a literal added to a temporary string.
std::string Quoted(std::string_view s) {
  std::string q(1, '"');
  q.append(s);
  q.push_back('"');
  return q;
}

// A point's three coordinates in the order of the orientation.
std::string Coordinates(const Point3& p, Orient o) {
  auto n = [](double v) { return vb::GeneralNumber(v); };
  // The orientation's axis goes last, after the two that span the drawn face: the point (1, 2, 3)
  // becomes 1,3,2 for Y, 2,3,1 for X and stays 1,2,3 otherwise.
  switch (o) {
    case Orient::Y:
      return n(p.x) + "," + n(p.z) + "," + n(p.y);
    case Orient::X:
      return n(p.y) + "," + n(p.z) + "," + n(p.x);
    default:
      return n(p.x) + "," + n(p.y) + "," + n(p.z);
  }
}

// Each point brings its own leading comma, so the result can directly follow a quoted layer name.
std::string Points(std::initializer_list<const Point3*> ps, Orient o = Orient::Z) {
  std::string s;
  for (const Point3* p : ps) {
    s.push_back(',');
    s += Coordinates(*p, o);
  }
  return s;
}

// The orientation goes out as its enumerator's number, so renumbering Orient would change the
// files. It must be the same o that ordered the points.
std::string Trailer(double depth, Orient o) {
  std::string t(1, ',');
  t += vb::GeneralNumber(depth);
  t += ",\"0\",\"1\",\"";
  t += std::to_string(static_cast<int>(o));
  t += "\",\"1\",\"0\"";
  return t;
}

}  // namespace

bool Csv3dFile::Open(const std::filesystem::path& path, const char* line4) {
  path_ = path;
  if (!w_.Open(path, plat::TextWriter::Mode::AtomicNoSync)) return false;
  // The null entry is a slot for the caller's line, not an end mark.
  for (const char* line : kHeader) w_.WriteLine(line != nullptr ? line : line4);
  return true;
}

void Csv3dFile::Line(std::string_view text) { w_.WriteLine(text); }

void Csv3dFile::Layer(std::string_view name) {
  w_.WriteLine("LAYER," + std::string(name) + std::string(19, ','));
}

void Csv3dFile::Record(std::string_view items) { w_.WriteLine(items); }

bool Csv3dFile::Close() {
  w_.WriteLine("END");
  // After Open, this result is the caller's one report of a failed write, since the line functions
  // return nothing.
  return w_.Commit();
}

void WriteCsvLine(Csv3dFile& f, const Point3& p, const Point3& q) {
  const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
  if (std::sqrt(dx * dx + dy * dy + dz * dz) < 0.00001) return;
  // This comma and the one Points begins with leave an empty field where a face record has its
  // layer name.
  f.Record("\"DRAW-LINE\"," + Points({&p, &q}) + ",\"1\",\"0\"");
}

void WriteCsvTriangle(Csv3dFile& f, const Point3& p, const Point3& q, const Point3& r) {
  const Point3 u{q.x - p.x, q.y - p.y, q.z - p.z}, v{r.x - p.x, r.y - p.y, r.z - p.z};
  const double cx = u.y * v.z - u.z * v.y, cy = u.z * v.x - u.x * v.z, cz = u.x * v.y - u.y * v.x;
  // The negated comparison also drops a triangle whose area is NaN, which a plain less-or-equal
  // would let through.
  if (!(std::sqrt(cx * cx + cy * cy + cz * cz) / 2 > 0.00001)) return;
  f.Record("\"DRAW-POLYGON\"," + Points({&p, &q, &r}) + ",\"1\",\"4\"");
}

void WriteCsvFace(Csv3dFile& f, std::string_view layer, const Point3& p, const Point3& q,
                  const Point3& r) {
  f.Record("\"DRAW-POLYGON\"," + Quoted(layer) + Points({&p, &q, &r}) + ",\"1\",\"0\"");
}

void WritePrismRecord(Csv3dFile& f, std::string_view layer, const Point3& p1, const Point3& p2,
                      const Point3& p3, const Point3& p4, double depth, Orient o) {
  f.Record("\"DRAW-PRISM\"," + Quoted(layer) + Points({&p1, &p2, &p3, &p4}, o) + Trailer(depth, o));
}

void WriteTrianglePrismRecord(Csv3dFile& f, std::string_view layer, const Point3& p1,
                              const Point3& p2, const Point3& p3, double depth, Orient o) {
  f.Record("\"DRAW-TRIANGLEPRISM\"," + Quoted(layer) + Points({&p1, &p2, &p3}, o) +
           Trailer(depth, o));
}

void WriteCsvPoint(Csv3dFile& f, const Point3& p) {
  f.Record("\"DRAW-POINT\",\"点\"" + Points({&p}) + ",\"1\",\"1\",\"0\",\"0\"");
}

// A pyramid on the base p1-p2-p3-p4, split along p1-p3, with its tip at p5. Two triangles that
// share an edge run along it in opposite directions, so the faces all turn the same way. Giving
// the base in reverse order turns the whole solid inside out.
void WriteCornerHaunchFaces(Csv3dFile& f, const Point3& p1, const Point3& p2, const Point3& p3,
                            const Point3& p4, const Point3& p5) {
  const char* l = "隅角部ハンチ";
  WriteCsvFace(f, l, p1, p2, p3);
  WriteCsvFace(f, l, p3, p4, p1);
  WriteCsvFace(f, l, p2, p1, p5);
  WriteCsvFace(f, l, p4, p3, p5);
  WriteCsvFace(f, l, p1, p4, p5);
  WriteCsvFace(f, l, p2, p5, p3);
}

void WriteFivePointCsvFaces(Csv3dFile& f, std::string_view l, const Point3& p1, const Point3& p2,
                            const Point3& p3, const Point3& p4, const Point3& p5) {
  WriteCsvFace(f, l, p1, p2, p3);
  WriteCsvFace(f, l, p3, p4, p1);
  WriteCsvFace(f, l, p1, p4, p5);
  WriteCsvFace(f, l, p4, p3, p5);
  WriteCsvFace(f, l, p2, p1, p5);
  WriteCsvFace(f, l, p3, p2, p5);
}

// A closed wedge on the base p1-p2-p3-p4 with the ridge p5-p6 opposite: p5 closes the end at
// p1-p4, p6 the end at p2-p3.
void WriteHeadbandCornerFaces(Csv3dFile& f, const Point3& p1, const Point3& p2, const Point3& p3,
                              const Point3& p4, const Point3& p5, const Point3& p6) {
  const char* l = "鉢巻ハンチ隅角部A";
  WriteCsvFace(f, l, p1, p2, p3);
  WriteCsvFace(f, l, p3, p4, p1);
  WriteCsvFace(f, l, p1, p5, p6);
  WriteCsvFace(f, l, p6, p2, p1);
  WriteCsvFace(f, l, p3, p6, p5);
  WriteCsvFace(f, l, p5, p4, p3);
  WriteCsvFace(f, l, p3, p2, p6);
  WriteCsvFace(f, l, p1, p4, p5);
}

// Two end triangles joined by three four-cornered sides. p4, p5 and p6 must correspond to p1, p2
// and p3 in that order, or the sides cross.
void WriteHaunchFaces(Csv3dFile& f, const Point3& p1, const Point3& p2, const Point3& p3,
                      const Point3& p4, const Point3& p5, const Point3& p6) {
  const char* l = "ハンチ";
  WriteCsvFace(f, l, p1, p3, p2);
  WriteCsvFace(f, l, p4, p5, p6);
  WriteCsvFace(f, l, p1, p2, p5);
  WriteCsvFace(f, l, p1, p5, p4);
  WriteCsvFace(f, l, p2, p3, p6);
  WriteCsvFace(f, l, p2, p6, p5);
  WriteCsvFace(f, l, p3, p1, p4);
  WriteCsvFace(f, l, p3, p4, p6);
}

}  // namespace section_export
