// The 3-D drawing files as solids a 3-D program can read: the surface file closed (every
// edge segment used by exactly two faces, once each way), its enclosed volume the same on
// all three axes and equal to the solid file's, every face set of the solid files closed
// and turned outward, every prism of some volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "export_solids/csv3d.h"
#include "export_solids/solid_files.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace se = section_export;

struct V {
  double x, y, z;
};
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
using Tri = std::array<V, 3>;

// Enclosed volume in m³ by the divergence theorem along each axis in turn.
std::array<double, 3> Volumes(const std::vector<Tri>& tris) {
  std::array<double, 3> v{};
  for (const Tri& t : tris) {
    const V n = Cross(t[1] - t[0], t[2] - t[0]);
    v[0] += (t[0].x + t[1].x + t[2].x) / 3 * n.x / 2;
    v[1] += (t[0].y + t[1].y + t[2].y) / 3 * n.y / 2;
    v[2] += (t[0].z + t[1].z + t[2].z) / 3 * n.z / 2;
  }
  for (double& a : v) a /= 1e9;
  return v;
}

// Edge segments (an edge split at every vertex lying on it) that are not used exactly once
// in each direction; points keyed to 0.001 mm.
using Key = std::tuple<int64_t, int64_t, int64_t>;
Key KeyOf(V p) {
  return {std::llround(p.x * 1000), std::llround(p.y * 1000), std::llround(p.z * 1000)};
}

std::vector<std::string> OpenSegments(const std::vector<Tri>& tris) {
  std::map<Key, V> vertices;
  for (const Tri& t : tris)
    for (const V& p : t) vertices.emplace(KeyOf(p), p);
  std::map<std::pair<Key, Key>, int> used;
  for (const Tri& t : tris)
    for (int k = 0; k < 3; ++k) {
      const V p = t[k], q = t[(k + 1) % 3], d = q - p;
      const double len2 = Dot(d, d);
      std::vector<std::pair<double, Key>> on{{0.0, KeyOf(p)}, {1.0, KeyOf(q)}};
      for (const auto& [key, v] : vertices) {
        const double s = Dot(v - p, d) / len2;
        if (s <= 1e-9 || s >= 1 - 1e-9) continue;
        const V off = v - V{p.x + s * d.x, p.y + s * d.y, p.z + s * d.z};
        if (Dot(off, off) < 1e-6) on.emplace_back(s, key);
      }
      std::sort(on.begin(), on.end());
      for (size_t i = 0; i + 1 < on.size(); ++i) ++used[{on[i].second, on[i + 1].second}];
    }
  std::vector<std::string> open;
  auto name = [&](const Key& k) {
    const V p = vertices.at(k);
    std::ostringstream s;
    s << "(" << p.x << "," << p.y << "," << p.z << ")";
    return s.str();
  };
  for (const auto& [edge, n] : used) {
    const auto back = used.find({edge.second, edge.first});
    const int m = back == used.end() ? 0 : back->second;
    if (n != 1 || m != 1) open.push_back(name(edge.first) + "-" + name(edge.second));
  }
  return open;
}

std::vector<std::string> Items(const std::string& line) {
  std::vector<std::string> items;
  std::string item;
  std::istringstream s(line);
  while (std::getline(s, item, ',')) {
    if (item.size() >= 2 && item.front() == '"') item = item.substr(1, item.size() - 2);
    items.push_back(item);
  }
  if (!line.empty() && line.back() == ',') items.emplace_back();
  return items;
}

// A point written in the order of its record's orientation code, back to (x, y, z).
V Written(const std::vector<std::string>& it, size_t at, const std::string& code) {
  const double a = std::stod(it[at]), b = std::stod(it[at + 1]), c = std::stod(it[at + 2]);
  if (code == "1") return {a, c, b};
  if (code == "2") return {c, a, b};
  return {a, b, c};
}

// The triangles of a type-B polygon file.
std::vector<Tri> SurfaceOf(const std::vector<std::string>& lines) {
  std::vector<Tri> tris;
  for (const auto& l : lines) {
    if (l.rfind("\"DRAW-POLYGON\",,", 0) != 0) continue;
    const auto it = Items(l);
    tris.push_back({Written(it, 2, "0"), Written(it, 5, "0"), Written(it, 8, "0")});
  }
  return tris;
}

// One solid of a type-C file: its layer item and volume in m³, and for a face set whether
// it is closed.
struct Solid {
  std::string layer;
  double volume = 0;
  bool faces = false;
  std::vector<std::string> open;
};

// Prisms by base area times depth; face sets by their triangles, 8 for the two writers
// that write wedges and triangular prisms, 6 for the pyramids.
std::vector<Solid> SolidsOf(const std::vector<std::string>& lines) {
  std::vector<Solid> solids;
  std::vector<Tri> set;
  std::string set_layer;
  for (const auto& l : lines) {
    const auto it = Items(l);
    if (it.empty()) continue;
    if (it[0] == "DRAW-PRISM" || it[0] == "DRAW-TRIANGLEPRISM") {
      const size_t n = it[0] == "DRAW-PRISM" ? 4 : 3;
      const std::string code = it[2 + 3 * n + 3];
      std::vector<V> base;
      for (size_t k = 0; k < n; ++k) base.push_back(Written(it, 2 + 3 * k, code));
      V area{0, 0, 0};
      for (size_t k = 0; k < n; ++k) {
        const V c = Cross(base[k], base[(k + 1) % n]);
        area = {area.x + c.x / 2, area.y + c.y / 2, area.z + c.z / 2};
      }
      const double along = code == "1" ? area.y : code == "2" ? area.x : area.z;
      solids.push_back(
          {it[1], std::fabs(along) * std::fabs(std::stod(it[2 + 3 * n])) / 1e9, false, {}});
    } else if (it[0] == "DRAW-POLYGON" && !it[1].empty()) {
      set.push_back({Written(it, 2, "0"), Written(it, 5, "0"), Written(it, 8, "0")});
      set_layer = it[1];
      const size_t size = set_layer == "鉢巻ハンチ隅角部A" || set_layer == "ハンチ" ? 8 : 6;
      if (set.size() == size) {
        solids.push_back({set_layer, Volumes(set)[2], true, OpenSegments(set)});
        set.clear();
      }
    }
  }
  EXPECT_TRUE(set.empty()) << "a face set left unfinished: " << set_layer;
  return solids;
}

// Every solid of a type-C file has some volume; face sets are closed and turned outward.
double CheckSolids(const std::vector<std::string>& lines, const std::string& what) {
  double total = 0;
  for (const Solid& s : SolidsOf(lines)) {
    EXPECT_GT(s.volume, 1e-9) << what << ": " << s.layer << (s.faces ? " (faces)" : "");
    if (s.faces) {
      EXPECT_TRUE(s.open.empty()) << what << ": " << s.layer << " " << s.open.front();
    }
    total += s.volume;
  }
  return total;
}

void WithBand(model::CaissonPart& c, bool lowered, double from_top = 0.2) {
  c.HasHeadBand = 1;
  c.HeadBandDepth = from_top;
  c.HeadBandHeight = 0.4;
  c.HeadBandHaunchHeight = 0.3;
  c.HeadBandWallThickness = 0.25;
  c.HeadBandPartitionThickness = 0.2;
  c.PartitionsLowered = lowered ? 1 : 0;
}

struct CaissonCase {
  const char* name;
  bool band, lowered;
  double from_top;
  int footing;  // 0: the example's own (level footings both sides)
};

class CaissonClosure : public ::testing::TestWithParam<CaissonCase> {};

TEST_P(CaissonClosure, SurfaceFileClosedOutwardAndOfTheSolidsVolume) {
  const CaissonCase& k = GetParam();
  auto m = test_support::LoadExampleModel();
  ASSERT_EQ(m->Blocks[0].TypeCode, model::kBlockCaisson);
  auto& c = m->Blocks[0].Caisson;
  if (k.band) WithBand(c, k.lowered, k.from_top);
  if (k.footing != 0) c.FootingType = k.footing;
  test_support::ScratchFolder dir("qw_solid_closure");
  ASSERT_TRUE(se::WriteCaissonCsvs(*m, dir.path()).empty());

  const std::vector<Tri> surface =
      SurfaceOf(test_support::ReadLines(dir.path() / se::kKsnPolygonTypeB));
  const std::vector<std::string> open = OpenSegments(surface);
  EXPECT_TRUE(open.empty()) << open.size() << " open segments, the first " << open.front();
  const auto v = Volumes(surface);
  EXPECT_NEAR(v[0], v[2], 1e-6);
  EXPECT_NEAR(v[1], v[2], 1e-6);
  const double solids =
      CheckSolids(test_support::ReadLines(dir.path() / se::kKsnPolygonTypeC), k.name);
  EXPECT_NEAR(v[2], solids, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Example, CaissonClosure,
                         ::testing::Values(CaissonCase{"NoBand", false, false, 0, 0},
                                           CaissonCase{"Band", true, false, 0.2, 0},
                                           CaissonCase{"BandLowered", true, true, 0.2, 0},
                                           CaissonCase{"BandAtTopLowered", true, true, 0, 0},
                                           CaissonCase{"TrapezoidalLowered", true, true, 0.2, 2},
                                           CaissonCase{"NoFootingLowered", true, true, 0.2, 5},
                                           CaissonCase{"SeaFootingOnlyLowered", true, true, 0.2,
                                                       4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The example without head band by hand: the section (level footings 1.0 long, 0.8 high,
// 0.3 haunch) times the length, less every room's void: the octagon (corners cut by h)
// from the bottom haunch up, and the haunch zone as a prismatoid between the floor
// rectangle and the octagon (mid-section: (a - h)(b - h) less four corners of h/2).
TEST(CaissonClosureByHand, ExampleVolume) {
  auto m = test_support::LoadExampleModel();
  const double H = 10.5, T = 0.6, h = 0.3, B = 10.0, L = 15.0, fl = 1.0, fh = 0.8, fn = 0.3;
  double volume = (B * H + 2 * (fl * fh + fn * fn / 2)) * L;
  for (double a : {2.9, 2.8, 2.8})
    for (int j = 0; j < 4; ++j) {
      const double b = 3.4;
      const double top = a * b - 2 * h * h, floor = (a - 2 * h) * (b - 2 * h);
      const double mid = (a - h) * (b - h) - h * h / 2;
      volume -= top * (H - T - h) + h / 6 * (floor + 4 * mid + top);
    }
  test_support::ScratchFolder dir("qw_solid_closure");
  ASSERT_TRUE(se::WriteCaissonCsvs(*m, dir.path()).empty());
  const auto v = Volumes(SurfaceOf(test_support::ReadLines(dir.path() / se::kKsnPolygonTypeB)));
  EXPECT_NEAR(v[2], volume, 1e-6);
}

// The L-shaped blocks: every solid of every shape, with and without the counterfort's
// back face, two counterforts for the haunch between them.
struct LBlockCase {
  const char* name;
  int shape;
  double Hf;  // the back face; for shape 3 the vertical part of the front face
  int counterforts;
};

class LBlockClosure : public ::testing::TestWithParam<LBlockCase> {};

TEST_P(LBlockClosure, EverySolidClosedAndOutward) {
  const LBlockCase& k = GetParam();
  model::DesignModel m;
  for (auto& b : m.Blocks) b.TypeCode = -1;
  m.Blocks[0].TypeCode = model::kBlockL;
  auto& l = m.Blocks[0].LBlock;
  l.ShapeType = static_cast<int16_t>(k.shape);
  l.CounterfortCount = static_cast<int16_t>(k.counterforts);
  if (k.shape == 3) {
    // H 10, Tt 1, Hv, cut Fb 0.5; L 6, Tz 1, Lz 2, cut Fa 0.8; B 4, Tf 0.6; Sh 0.3.
    l.HeightDims = {10, 1, k.Hf, 0.5};
    l.DepthDims = {6, 1, 2, 0.8};
    l.WidthDims = {4, 0.6, 0, 0};
    l.HaunchDims = {0.3, 0, 0, 0};
  } else {
    const bool footing = k.shape != 4;
    l.HeightDims = {6, 0.8, k.Hf, footing ? 0.5 : 0.0};
    l.DepthDims = {5, 0.6, 1, footing ? 2.0 : 0.0};
    l.WidthDims = {6, 0.5, 0, 0};
    l.HaunchDims = {0.3, footing ? 0.2 : 0.0, 0, 0};
    // One counterfort centred; two at a spacing of 3 m, centred.
    l.CounterfortOffsets[0] = k.counterforts == 2 ? (6 - 3 - 0.5) / 2 : (6 - 0.5) / 2;
    l.CounterfortOffsets[1] = 3 - 0.5;
  }
  test_support::ScratchFolder dir("qw_solid_closure");
  ASSERT_TRUE(se::WriteLblkCsvs(m, dir.path()).empty());
  const std::vector<Solid> solids =
      SolidsOf(test_support::ReadLines(dir.path() / se::kLblkPolygonTypeC));
  int faces = 0;
  for (const Solid& s : solids) {
    EXPECT_GT(s.volume, 1e-9) << s.layer << (s.faces ? " (faces)" : "");
    if (s.faces) {
      ++faces;
      EXPECT_TRUE(s.open.empty()) << s.layer << " " << s.open.front();
    }
  }
  EXPECT_GT(faces, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LBlockClosure,
                         ::testing::Values(LBlockCase{"LevelFooting", 1, 2, 1},
                                           LBlockCase{"LevelFootingNoBackFace", 1, 0, 1},
                                           LBlockCase{"SlopedFootingNoBackFace", 2, 0, 2},
                                           LBlockCase{"NoFootingNoBackFace", 4, 0, 1},
                                           LBlockCase{"NoFootingTwo", 4, 1.5, 2},
                                           LBlockCase{"InclinedFrontWall", 3, 2, 1},
                                           LBlockCase{"InclinedFrontWallFromSlab", 3, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
