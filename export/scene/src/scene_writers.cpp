// The statements of the scene script and the script file itself.
#include "export_scene/scene_writers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/cp932.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace scene {

namespace {

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

bool Finite(const ScenePoint& p) { return AllFinite({p.x, p.y, p.z}); }

// The trailing comma lets points be chained and followed directly by the next argument.
std::string Xyz(const ScenePoint& p) {
  return SceneNumber(p.x) + "," + SceneNumber(p.y) + "," + SceneNumber(p.z) + ",";
}

std::string Look(int16_t r, int16_t g, int16_t b, int16_t sw, double opacity) {
  return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + "," +
         std::to_string(sw) + "," + SceneNumber(opacity);
}

// Closes the call opened by the caller and adds its result to the group, whose constant
// WriteBlockGroup must already have put in the script.
std::string Tail(const std::string& group) { return ");  Block" + group + ".add(exrudegeo);"; }

// Each call redeclares the same script variable, which JavaScript permits for var but not for let
// or const.
void Triangle(SceneFile& f, const ScenePoint& a, const ScenePoint& b, const ScenePoint& c,
              int16_t r, int16_t g, int16_t bl, int16_t sw, double opacity,
              const std::string& group) {
  f.Line("  var exrudegeo = Set_Polygon(" + Xyz(a) + Xyz(b) + Xyz(c) + Look(r, g, bl, sw, opacity) +
         Tail(group));
}

// A face writer's statements go out whole or not at all.
bool FacesFinite(SceneFile& f, std::initializer_list<const ScenePoint*> points, double opacity) {
  // Every point is checked before the first triangle goes out, so one bad coordinate drops the
  // whole solid and not just the faces that touch it.
  bool ok = std::isfinite(opacity);
  for (const ScenePoint* p : points) ok = ok && Finite(*p);
  if (!ok) f.LoseStatement();
  return ok;
}

std::string PointLine(int k, const ScenePoint& p) {
  const std::string i = std::to_string(k);
  return "  px[" + i + "] = " + SceneNumber(p.x) + ";    py[" + i + "] = " + SceneNumber(p.y) +
         ";    pz[" + i + "] = " + SceneNumber(p.z) + ";";
}

}  // namespace

// Each line is kept twice, alone for SaveAs and joined with CR LF in text_, so the two must grow
// together.
void SceneFile::Line(std::string_view utf8) {
  lines_.emplace_back(utf8);
  text_.append(utf8);
  text_.append("\r\n");
}

// A line break inside the name would end the script comment and leave the rest of the name to be
// read as a statement, so breaks become spaces.
void SceneFile::NameComment(std::string_view name) {
  std::string clean(name);
  for (char& c : clean)
    if (c == '\r' || c == '\n') c = ' ';
  Line("  //  " + plat::Cp932Replaced(clean));
}

// Notes the current block as having lost output; a negative block_ means there is no block to
// note. Several losses in block 3 leave a single 3 in the list.
void SceneFile::LoseStatement() {
  if (block_ < 0) return;
  // The binary search needs lost_ in ascending order, and inserting at the position found keeps it
  // so.
  const auto at = std::lower_bound(lost_.begin(), lost_.end(), block_);
  if (at == lost_.end() || *at != block_) lost_.insert(at, block_);
}

bool SceneFile::SaveAs(const std::filesystem::path& path) {
  plat::TextWriter w;
  if (!w.Open(path, plat::TextWriter::Mode::AtomicNoSync)) {
    error_ = w.Error();
    return false;
  }
  // A failed write only ends the loop; Commit then decides the result, and the error text is taken
  // from the writer.
  for (const std::string& line : lines_)
    if (!w.WriteLine(line)) break;
  if (!w.Commit()) {
    error_ = w.Error();
    return false;
  }
  return true;
}

// A full list is left unchanged and answers false; repeated names are not looked for.
bool SceneGroupList::Add(const std::string& name) {
  if (Count() >= kCapacity) return false;
  names_.push_back(name);
  return true;
}

std::string SceneNumber(double value) { return vb::GeneralNumber(value); }

// Number 0 with fill 0 gives "A", and number 2 with any other fill gives "C2".
std::string BlockGroupLetter(int16_t block_number, int16_t fill) {
  std::string name(1, static_cast<char>('A' + block_number));
  if (fill != 0) name += '2';
  return name;
}

void WriteBlockGroup(SceneFile& f, const std::string& name) {
  f.Line();
  f.Line();
  f.Line("  // グループ作成");
  // The group is a script constant, so one name can be declared only once in the same scope.
  f.Line("  const Block" + name + " = new THREE.Group();");
  f.Line("  scene.add(Block" + name + ");");
  f.Line();
}

void WriteExtrude4x(SceneFile& f, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                    const ScenePoint& p4, double depth, int16_t direction, int16_t r, int16_t g,
                    int16_t b, int16_t sw, double opacity, const std::string& group) {
  // A NaN or infinity has no usable form as a script number, so the statement is left out and the
  // block noted as having lost one.
  if (!Finite(p1) || !Finite(p2) || !Finite(p3) || !Finite(p4) || !AllFinite({depth, opacity})) {
    f.LoseStatement();
    return;
  }
  f.Line("  var exrudegeo = Set_Extrude4x(" + Xyz(p1) + Xyz(p2) + Xyz(p3) + Xyz(p4) +
         SceneNumber(depth) + "," + std::to_string(direction) + "," + Look(r, g, b, sw, opacity) +
         Tail(group));
}

void WriteExtrude3x(SceneFile& f, const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
                    double depth, int16_t direction, int16_t r, int16_t g, int16_t b, int16_t sw,
                    double opacity, const std::string& group) {
  if (!Finite(p1) || !Finite(p2) || !Finite(p3) || !AllFinite({depth, opacity})) {
    f.LoseStatement();
    return;
  }
  f.Line("  var exrudegeo = Set_Extrude3x(" + Xyz(p1) + Xyz(p2) + Xyz(p3) + SceneNumber(depth) +
         "," + std::to_string(direction) + "," + Look(r, g, b, sw, opacity) + Tail(group));
}

void WritePyramidFaces(SceneFile& f, const ScenePoint& p1, const ScenePoint& p2,
                       const ScenePoint& p3, const ScenePoint& p4, const ScenePoint& p5, int16_t r,
                       int16_t g, int16_t b, int16_t sw, double opacity, const std::string& group) {
  if (!FacesFinite(f, {&p1, &p2, &p3, &p4, &p5}, opacity)) return;
  auto t = [&](const ScenePoint& a, const ScenePoint& c, const ScenePoint& d) {
    Triangle(f, a, c, d, r, g, b, sw, opacity, group);
  };
  // p1 to p4 form the base, split along p1-p3, and p5 is the apex. Each side runs its base edge
  // against the base's direction, which keeps the winding consistent over the solid; swapping two
  // points would turn a face over.
  t(p1, p2, p3);
  t(p3, p4, p1);
  t(p2, p1, p5);
  t(p4, p3, p5);
  t(p1, p4, p5);
  t(p2, p5, p3);
}

void WriteFivePointFaces(SceneFile& f, const ScenePoint& p1, const ScenePoint& p2,
                         const ScenePoint& p3, const ScenePoint& p4, const ScenePoint& p5,
                         int16_t r, int16_t g, int16_t b, int16_t sw, double opacity,
                         const std::string& group) {
  if (!FacesFinite(f, {&p1, &p2, &p3, &p4, &p5}, opacity)) return;
  auto t = [&](const ScenePoint& a, const ScenePoint& c, const ScenePoint& d) {
    Triangle(f, a, c, d, r, g, b, sw, opacity, group);
  };
  // These are the same six triangles, with the same winding, as in WritePyramidFaces; only the
  // order of the statements and the starting corners differ.
  t(p1, p2, p3);
  t(p3, p4, p1);
  t(p1, p4, p5);
  t(p4, p3, p5);
  t(p2, p1, p5);
  t(p3, p2, p5);
}

void WriteSixPointFaces(SceneFile& f, const ScenePoint& p1, const ScenePoint& p2,
                        const ScenePoint& p3, const ScenePoint& p4, const ScenePoint& p5,
                        const ScenePoint& p6, int16_t r, int16_t g, int16_t b, int16_t sw,
                        double opacity, const std::string& group) {
  if (!FacesFinite(f, {&p1, &p2, &p3, &p4, &p5, &p6}, opacity)) return;
  auto t = [&](const ScenePoint& a, const ScenePoint& c, const ScenePoint& d) {
    Triangle(f, a, c, d, r, g, b, sw, opacity, group);
  };
  // A wedge of eight triangles: the quadrilaterals 1-2-3-4, 1-5-6-2 and 3-6-5-4 take two each, and
  // the ends 3-2-6 and 1-4-5 one each. Shared edges run in opposite directions in neighbouring
  // faces.
  t(p1, p2, p3);
  t(p3, p4, p1);
  t(p1, p5, p6);
  t(p6, p2, p1);
  t(p3, p6, p5);
  t(p5, p4, p3);
  t(p3, p2, p6);
  t(p1, p4, p5);
}

void WriteExtrudeXx(SceneFile& f, const std::vector<ScenePoint>& points, double depth,
                    int16_t direction, int16_t r, int16_t g, int16_t b, int16_t sw, double opacity,
                    const std::string& group) {
  // No points means nothing to draw, which does not count as a lost statement.
  if (points.empty()) return;
  bool ok = AllFinite({depth, opacity});
  for (const ScenePoint& p : points) ok = ok && Finite(p);
  if (!ok) {
    f.LoseStatement();
    return;
  }
  // m numbers only the points written, so the script's indices have no gaps. The input A, A, B
  // fills entries 0 and 1 and gives np = 2, while A, B, A keeps all three because only neighbours
  // are compared.
  int m = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ScenePoint& p = points[i];
    // Exact comparison with the input point before, kept or not: no tolerance.
    if (i > 0 && p.x == points[i - 1].x && p.y == points[i - 1].y && p.z == points[i - 1].z)
      continue;
    f.Line(PointLine(m, p));
    ++m;
  }
  // Each solid refills the script's arrays from index 0, so entries of a longer earlier solid can
  // remain; np tells the call how many belong to this one.
  f.Line("  np = " + std::to_string(m) + ";");
  f.Line("  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ," + SceneNumber(depth) + "," +
         std::to_string(direction) + "," + Look(r, g, b, sw, opacity) + Tail(group));
  f.Line();
}

void WriteConvexGeo(SceneFile& f, const std::vector<ScenePoint>& points, int16_t r, int16_t g,
                    int16_t b, int16_t sw, double opacity, const std::string& group) {
  if (points.empty()) return;
  bool ok = std::isfinite(opacity);
  for (const ScenePoint& p : points) ok = ok && Finite(p);
  if (!ok) {
    f.LoseStatement();
    return;
  }
  // Repeated points are kept here, unlike in WriteExtrudeXx, so np is simply the input size.
  for (std::size_t i = 0; i < points.size(); ++i) f.Line(PointLine(static_cast<int>(i), points[i]));
  f.Line("  np = " + std::to_string(points.size()) + ";");
  f.Line("  var convexgeo = Set_ConvexGeo( np , px,py,pz ," + Look(r, g, b, sw, opacity) +
         ");  Block" + group + ".add(convexgeo);");
  f.Line();
}

}  // namespace scene
