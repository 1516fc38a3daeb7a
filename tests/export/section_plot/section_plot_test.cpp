// The section plot: header, level marks, block outlines and the mound, against the
// records typed from the plot file's stated layout and sheet transform.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../geometry/fixtures.h"
#include "carvex/carvex.h"
#include "export_section_plot/section_plot.h"
#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace se = section_export;
namespace fx = geometry::fixture;
using Lines = std::vector<std::string>;

// Runs a writer into a scratch file and gives its lines back.
template <typename Writer>
Lines Written(Writer write) {
  test_support::ScratchFolder dir("qw_plot");
  plat::TextWriter w;
  EXPECT_TRUE(w.Open(dir.path() / "p.PLT"));
  write(w);
  EXPECT_TRUE(w.Commit());
  return test_support::ReadLines(dir.path() / "p.PLT");
}

Lines OnLayer(const Lines& lines, int layer, const char* code = "DL") {
  const std::string head = std::string(code) + "0," + std::to_string(layer) + ",";
  Lines out;
  for (const auto& l : lines)
    if (l.rfind(head, 0) == 0) out.push_back(l);
  return out;
}

TEST(SectionPlot, HeaderAsStated) {
  Lines expected = {"Quorvin断面図", "SC100,0,0", "EM0,0,420,297", "SZ420,297",
                    "LT1,1,1,1,DOT10-10", "LT2,2,2,2,HIDDEN20-20", "LT10,1,3,3,CENTER100-10",
                    "LT10,1,4,4,PHANTOM100-10"};
  const char* letters = "ABCDEFGHIJKLMNOPQRST";
  for (int n = 1; n <= 20; ++n)
    expected.push_back("LY7,0,25," + std::to_string(n) + ",ブロック" + std::string(1, letters[n - 1]));
  for (const char* l : {"LY7,0,25,21,マウンド", "LY7,0,25,22,根固ブロック港外側",
                        "LY7,0,25,23,根固ブロック港内側", "LY7,0,25,24,潮位"})
    expected.push_back(l);
  EXPECT_EQ(Written([](plat::TextWriter& w) { se::WritePltHeader(w); }), expected);
}

// Smallest block point at (-3, -12): that point lies at sheet (20, 20); a level of +2.0
// lies at (2 + 12) * 10 + 20 = 160.
TEST(SectionPlot, LevelMarksAtTheLeftMargin) {
  auto m = fx::EmptyModel();
  fx::SetRectangle(*m, 0, -3, -12, 5, 4);
  geometry::BuildBlockOutline(*m, 0);
  m->TideLevels[1] = 2.0;
  m->TideLevels[0] = 0;
  m->ResidualWaterLevels[0] = -1.2;
  m->CrownLevel = 2.5;
  se::PltOrigin o;
  ASSERT_TRUE(se::GetPltExtents(*m, o));
  EXPECT_EQ(o.Xmin, -3);
  EXPECT_EQ(o.Ymin, -12);
  double x, y;
  se::PltPoint(o, -3, -12, x, y);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 20);
  const Lines expected = {
      "VJ0,24,-1,-1,-1,0,160.2,2,2,0,0,H.W.L.   +2.000", "DL0,24,-1,-1,-1,-2,160,18,160",
      "VJ0,24,-1,-1,-1,0,140.2,2,2,0,0,L.W.L.    0.000", "DL0,24,-1,-1,-1,-2,140,18,140",
      "VJ0,24,-1,-1,-1,0,128.2,2,2,0,0,R.W.L.   -1.200", "DL0,24,-1,-1,-1,-2,128,18,128",
      "VJ0,24,-1,-1,-1,0,165.2,2,2,0,0,天端高   +2.500", "DL0,24,-1,-1,-1,-2,165,18,165"};
  EXPECT_EQ(Written([&](plat::TextWriter& w) { se::WritePltLevels(w, *m, o); }), expected);
}

TEST(SectionPlot, HandoverNamesThePlotAndTheDxf) {
  auto m = fx::EmptyModel();
  m->DataFileBase = "/data/WALL1";
  const Lines titled = {"0.000000", "0.000000", "ＭＳ ゴシック", "/prog/Quorvin断面図.PLT",
                        "/data/WALL1-断面図.DXF"};
  EXPECT_EQ(se::SectionHandoverText("/prog", *m, false), titled);
  EXPECT_EQ(se::SectionHandoverText("/prog", *m, true)[4], "-断面図.DXF");
}

// A rectangle in slot 5 with block number 2 (origin at its own corner): four lines
// closed back to the first corner and the letter C, all on layer 3.
TEST(SectionPlot, RectangleOnTheLayerOfItsLetter) {
  auto m = fx::EmptyModel();
  fx::SetRectangle(*m, 5, 0, 0, 4, 2);
  geometry::BuildBlockOutline(*m, 5);
  m->BlockNos[5] = 2;
  m->Blocks[5].Polygon.LabelX = 2;
  m->Blocks[5].Polygon.LabelY = 1;
  se::PltOrigin o{0, 0};
  const Lines lines = Written([&](plat::TextWriter& w) { se::WritePltBlocks(w, *m, o); });
  ASSERT_EQ(lines.size(), 5u);
  const Lines dl = OnLayer(lines, 3);
  ASSERT_EQ(dl.size(), 4u);
  // Sheet corners (20, 20), (60, 20), (60, 40), (20, 40), in the stored corner order.
  std::vector<std::string> corners;
  for (const auto& l : dl) corners.push_back(l.substr(std::string("DL0,3,-1,-1,-1,").size()));
  for (const auto& c : corners) {
    const bool known = c.find("20,20") != std::string::npos || c.find("60,20") != std::string::npos ||
                       c.find("60,40") != std::string::npos || c.find("20,40") != std::string::npos;
    EXPECT_TRUE(known) << c;
  }
  // Each line starts where the one before ended, the last ends at the first one's start.
  auto parse = [](const std::string& l) {
    std::vector<double> v;
    size_t p = 0;
    for (int k = 0; k < 5; ++k) p = l.find(',', p) + 1;
    while (true) {
      size_t q = l.find(',', p);
      v.push_back(std::stod(l.substr(p, q - p)));
      if (q == std::string::npos) break;
      p = q + 1;
    }
    return v;
  };
  for (size_t i = 0; i < dl.size(); ++i) {
    const auto a = parse(dl[i]), b = parse(dl[(i + 1) % dl.size()]);
    EXPECT_EQ(a[2], b[0]);
    EXPECT_EQ(a[3], b[1]);
  }
  EXPECT_EQ(lines.back(), "VJ0,3,-1,-1,-1,39,29,2,2,0,0,C");
}

int Count(const Lines& l, int layer) { return static_cast<int>(OnLayer(l, layer).size()); }

// Caisson rooms: 13 segments a room, fewer with the head band lowering the partitions
// (12, 11, 12 for three rooms) and one joining line between neighbours.
TEST(SectionPlot, CaissonRoomsAndFillBoundaries) {
  struct Row {
    bool band, lowered;
    int layers;
    int room_lines;  // room segments + joins + fill boundaries
  };
  const Row rows[] = {
      {true, true, 1, 12 + 11 + 12 + 2},
      {false, false, 1, 13 * 3},
      {false, false, 4, 13 * 3 + 3 * 3},
  };
  for (const Row& r : rows) {
    auto m = fx::EmptyModel();
    fx::Caisson c;
    c.n = 3;
    c.W = 9.0;
    c.cells[0] = 2.5;
    c.cells[1] = 2.5;
    c.cells[2] = 2.5;
    if (!r.band) c.Eh = 0;
    fx::SetCaisson(*m, 0, c);
    auto& p = m->Blocks[0].Caisson;
    p.PartitionsLowered = r.lowered ? 1 : 0;
    p.FillLayerCount = static_cast<int16_t>(r.layers);
    for (int t = 0; t < r.layers; ++t)
      for (int w = 0; w < 3; ++w) p.FillLayerThicknesses[t][w] = 2.0;
    geometry::BuildBlockOutline(*m, 0);
    se::PltOrigin o;
    ASSERT_TRUE(se::GetPltExtents(*m, o));
    const Lines lines = Written([&](plat::TextWriter& w) { se::WritePltBlocks(w, *m, o); });
    EXPECT_EQ(Count(lines, 1), p.OutlineCount + r.room_lines) << r.band << r.layers;
    if (r.lowered) {
      // The join from room 0's point 12 to room 1's point 1.
      const int n = p.OutlineCount;
      double x1, y1, x2, y2;
      se::PltPoint(o, p.OutlineXs[n + 12], p.OutlineYs[n + 12], x1, y1);
      se::PltPoint(o, p.OutlineXs[n + 14 + 1], p.OutlineYs[n + 14 + 1], x2, y2);
      const std::string join = se::WritePltDL(1, x1, y1, x2, y2);
      EXPECT_NE(std::find(lines.begin(), lines.end(), join), lines.end());
    }
  }
}

// A fill boundary above the rooms' inner faces finds no face and is not drawn.
TEST(SectionPlot, FillBoundaryOutsideTheRoomIsLeftOut) {
  auto m = fx::EmptyModel();
  fx::Caisson c;
  c.Eh = 0;
  fx::SetCaisson(*m, 0, c);
  auto& p = m->Blocks[0].Caisson;
  p.FillLayerCount = 2;
  p.FillLayerThicknesses[0][0] = -1.0;  // boundary 1 m above the top in room 0
  p.FillLayerThicknesses[0][1] = 3.0;
  geometry::BuildBlockOutline(*m, 0);
  se::PltOrigin o;
  ASSERT_TRUE(se::GetPltExtents(*m, o));
  const Lines lines = Written([&](plat::TextWriter& w) { se::WritePltBlocks(w, *m, o); });
  EXPECT_EQ(Count(lines, 1), p.OutlineCount + 13 * 2 + 1);
}

// Cellular partitions: only widths above 0.0001 get an opening, centred in its cell.
TEST(SectionPlot, CellularOpeningsByWidth) {
  auto m = fx::EmptyModel();
  fx::Caisson c;
  c.type = 3;
  c.n = 3;
  c.cells[0] = 2.5;
  c.cells[1] = 2.5;
  c.cells[2] = 2.5;
  c.Eh = 0;
  fx::SetCaisson(*m, 0, c);
  auto& p = m->Blocks[0].Caisson;
  p.FillLayerCount = 1;
  geometry::BuildBlockOutline(*m, 0);
  se::PltOrigin o;
  ASSERT_TRUE(se::GetPltExtents(*m, o));
  const int plain =
      Count(Written([&](plat::TextWriter& w) { se::WritePltBlocks(w, *m, o); }), 1);
  EXPECT_EQ(plain, p.OutlineCount + 2 * 3);
  p.SlitShapes[3].HasSlit = 1;
  p.SlitShapes[3].SlitDepth = 0.5;
  p.SlitShapes[3].SlitHeight = 1.0;
  p.SlitShapes[3].SlitWidths = {1.2, 0, 0.00005};
  const Lines lines = Written([&](plat::TextWriter& w) { se::WritePltBlocks(w, *m, o); });
  EXPECT_EQ(Count(lines, 1), plain + 4);
  // Its top edge: x from the cell's point 0 plus (2.5 - 1.2) / 2, 0.5 below that point.
  const int n = p.OutlineCount;
  const double X1 = p.OutlineXs[n] + (2.5 - 1.2) / 2, top = p.OutlineYs[n] - 0.5;
  double x1, y1, x2, y2;
  se::PltPoint(o, X1, top, x1, y1);
  se::PltPoint(o, X1 + 1.2, top, x2, y2);
  EXPECT_NE(std::find(lines.begin(), lines.end(), se::WritePltDL(1, x1, y1, x2, y2)), lines.end());
}

// An L-shaped block with the inclined front wall: its outline and the six fixed inner
// lines whatever the backfill cut count holds.
TEST(SectionPlot, InclinedLBlockSixInnerLines) {
  auto m = fx::EmptyModel();
  fx::LBlock l;
  l.kind = 3;
  fx::SetLBlock(*m, 0, l);
  geometry::BuildBlockOutline(*m, 0);
  m->Blocks[0].LBlock.FillLineGroupCount = 2;
  se::PltOrigin o;
  ASSERT_TRUE(se::GetPltExtents(*m, o));
  const Lines lines = Written([&](plat::TextWriter& w) { se::WritePltBlocks(w, *m, o); });
  EXPECT_EQ(Count(lines, 1), m->Blocks[0].LBlock.OutlineCount + 6);
}

// A catalogue block facing right is mirrored about its shape's middle.
TEST(SectionPlot, MirroredCatalogueBlock) {
  auto m = fx::EmptyModel();
  auto& s = m->ShoBlkShapes[0];
  s.Width = 2.0;
  s.PointCount = 2;
  s.PointXs[1] = 0.5;
  s.PointYs[1] = 0;
  s.PointXs[2] = 0.5;
  s.PointYs[2] = 1.0;
  s.EdgeCount = 1;
  s.EdgeStarts[1] = 1;
  s.EdgeEnds[1] = 2;
  auto& b = m->Blocks[0];
  b.TypeCode = 8;
  b.ShapeBlock.CatalogueIndex = 0;
  b.ShapeBlock.ReferenceX = 10;
  b.ShapeBlock.ReferenceY = 0;
  b.ShapeBlock.LabelX = 11;
  b.ShapeBlock.LabelY = 0.5;
  se::PltOrigin o{10, 0};
  for (int facing : {0, 1}) {
    b.ShapeBlock.Facing = static_cast<int16_t>(facing);
    const Lines lines = Written([&](plat::TextWriter& w) { se::WritePltBlocks(w, *m, o); });
    // Facing left x = 10.5 (sheet 25); mirrored x = 10 + 2 - 0.5 = 11.5 (sheet 35).
    const Lines expected = {facing == 0 ? "DL0,1,-1,-1,-1,25,20,25,30" : "DL0,1,-1,-1,-1,35,20,35,30",
                            "VJ0,1,-1,-1,-1,29,24,2,2,0,0,A"};
    EXPECT_EQ(lines, expected) << facing;
  }
}

// The mound of the stated case: tS = tL = zW = -10, uS = uL = -13, bS = bL = 2, nS = 2,
// nL = 1.5, x0 = 0, y0 = -10, B = 12.
struct MoundCase {
  const char* name;
  double tS = -10, wS = 0, hS = 0, wL = 0, hL = 0, nS = 2;
  std::vector<std::pair<double, double>> outline;
};

se::MoundValues Sbb(const MoundCase& c) {
  se::MoundValues v{};
  v[0] = 2;
  v[1] = c.nS;
  v[2] = 2;
  v[3] = 1.5;
  v[4] = -10;
  v[15] = c.tS;
  v[16] = -13;
  v[17] = -10;
  v[18] = -13;
  v[19] = c.wS;
  v[20] = c.hS;
  v[21] = c.wL;
  v[22] = c.hL;
  return v;
}

TEST(SectionPlot, MoundOutlines) {
  const MoundCase cases[] = {
      {"stated", -10, 0, 0, 0, 0, 2, {{0, -10}, {-2, -10}, {-8, -13}, {18.5, -13}, {14, -10}, {12, -10}}},
      {"sea top above the wall bottom", -9.5, 0, 0, 0, 0, 2,
       {{0, -10}, {0, -9.5}, {-2, -9.5}, {-9, -13}, {18.5, -13}, {14, -10}, {12, -10}}},
      {"sea block 3 x 2", -10, 3, 2, 0, 0, 2,
       {{-3, -10}, {-5, -10}, {-11, -13}, {18.5, -13}, {14, -10}, {12, -10}}},
      {"land block 4 x 2", -10, 0, 0, 4, 2, 2,
       {{0, -10}, {-2, -10}, {-8, -13}, {22.5, -13}, {18, -10}, {16, -10}}},
      {"vertical sea face", -10, 0, 0, 0, 0, 0,
       {{0, -10}, {-2, -10}, {-2, -10}, {-2, -13}, {18.5, -13}, {14, -10}, {12, -10}}},
  };
  for (const MoundCase& c : cases) {
    auto m = fx::EmptyModel();
    m->CheckPointCount = 1;
    m->CheckPoints[0].X = 0;
    m->CheckPoints[0].Y = -10;
    m->ReactionWidthMode = 1;
    m->ReactionWidth = 12;
    const se::PltOrigin o{0, -13};
    std::string note;
    const Lines lines =
        Written([&](plat::TextWriter& w) { EXPECT_TRUE(se::WritePltMoundFrom(w, *m, o, Sbb(c), &note)); });
    Lines expected;
    auto sheet = [&](std::pair<double, double> p) {
      double x, y;
      se::PltPoint(o, p.first, p.second, x, y);
      return std::pair{x, y};
    };
    for (size_t i = 0; i < c.outline.size(); ++i) {
      const auto a = sheet(c.outline[i]), b = sheet(c.outline[(i + 1) % c.outline.size()]);
      expected.push_back(se::WritePltDL(21, a.first, a.second, b.first, b.second));
    }
    // The outline, then the two level marks' lines on the same layer.
    const Lines mound = OnLayer(lines, 21);
    ASSERT_EQ(mound.size(), expected.size() + 2) << c.name;
    EXPECT_EQ(Lines(mound.begin(), mound.begin() + expected.size()), expected) << c.name;
    EXPECT_EQ(Count(lines, 22), c.wS > 0 ? 4 : 0) << c.name;
    EXPECT_EQ(Count(lines, 23), c.wL > 0 ? 4 : 0) << c.name;
  }
}

// The stated outline in sheet millimetres, then the two mound level marks on the mound's
// layer: y = (-10 + 13) * 10 + 20 = 50 and 20.
TEST(SectionPlot, MoundRecordsAsTyped) {
  auto m = fx::EmptyModel();
  m->CheckPointCount = 1;
  m->CheckPoints[0].X = 0;
  m->CheckPoints[0].Y = -10;
  m->ReactionWidthMode = 1;
  m->ReactionWidth = 12;
  MoundCase c{"stated", -10, 0, 0, 0, 0, 2, {}};
  c.wS = 3;
  c.hS = 2;
  const Lines expected = {
      "DL0,21,-1,-1,-1,-10,50,-30,50",  "DL0,21,-1,-1,-1,-30,50,-90,20",
      "DL0,21,-1,-1,-1,-90,20,205,20",  "DL0,21,-1,-1,-1,205,20,160,50",
      "DL0,21,-1,-1,-1,160,50,140,50",  "DL0,21,-1,-1,-1,140,50,-10,50",
      "DL0,22,-1,-1,-1,20,50,20,70",    "DL0,22,-1,-1,-1,20,70,-10,70",
      "DL0,22,-1,-1,-1,-10,70,-10,50",  "DL0,22,-1,-1,-1,-10,50,20,50",
      "VJ0,21,-1,-1,-1,0,50.2,2,2,0,0,        -10.000", "DL0,21,-1,-1,-1,-2,50,18,50",
      "VJ0,21,-1,-1,-1,0,20.2,2,2,0,0,        -13.000", "DL0,21,-1,-1,-1,-2,20,18,20"};
  EXPECT_EQ(Written([&](plat::TextWriter& w) {
              se::WritePltMoundFrom(w, *m, se::PltOrigin{0, -13}, Sbb(c), nullptr);
            }),
            expected);
}

// B from the blocks (largest vertex x at the check point's level less x0), or the
// entered width whatever the blocks are; no check point or no block at its level: nothing.
TEST(SectionPlot, MoundPlacementAndRefusals) {
  auto m = fx::EmptyModel();
  fx::SetRectangle(*m, 0, 0, -10, 12, 5);
  geometry::BuildBlockOutline(*m, 0);
  m->CheckPointCount = 1;
  m->CheckPoints[0].X = 0;
  m->CheckPoints[0].Y = -10;
  MoundCase c{"stated", -10, 0, 0, 0, 0, 2, {}};
  const se::PltOrigin o{0, -13};
  auto land_toe = [&]() {
    const Lines l = Written([&](plat::TextWriter& w) { se::WritePltMoundFrom(w, *m, o, Sbb(c), nullptr); });
    return OnLayer(l, 21).at(2);  // shoulder toe to land toe
  };
  EXPECT_EQ(land_toe(), "DL0,21,-1,-1,-1,-60,20,205,20");
  m->ReactionWidthMode = 1;
  m->ReactionWidth = 15;
  EXPECT_EQ(land_toe(), "DL0,21,-1,-1,-1,-60,20,235,20");

  m->ReactionWidthMode = 0;
  m->CheckPoints[0].Y = -11;  // no block vertex at that level
  std::string note;
  EXPECT_TRUE(Written([&](plat::TextWriter& w) {
                EXPECT_FALSE(se::WritePltMoundFrom(w, *m, o, Sbb(c), &note));
              }).empty());
  EXPECT_FALSE(note.empty());
  m->CheckPointCount = 0;
  note.clear();
  EXPECT_TRUE(Written([&](plat::TextWriter& w) {
                EXPECT_FALSE(se::WritePltMoundFrom(w, *m, o, Sbb(c), &note));
              }).empty());
  EXPECT_FALSE(note.empty());
}

// The whole plot of the example parses with the converter's reader, and a model without
// blocks writes nothing.
TEST(SectionPlot, ExamplePlotReadsBackAndNoBlocksWritesNothing) {
  test_support::ScratchFolder dir("qw_plot_example");
  auto m = fx::EmptyModel();
  std::vector<std::string> notes;
  EXPECT_EQ(se::WriteSectionPlot(*m, dir.path(), true, &notes), se::PlotOutcome::NoBlocks);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / se::kSectionPlotFile));

  fx::Caisson c;
  fx::SetCaisson(*m, 3, c);
  m->Blocks[3].Caisson.FillLayerCount = 2;
  m->Blocks[3].Caisson.FillLayerThicknesses[0] = {3, 3};
  geometry::BuildBlockOutline(*m, 3);
  fx::SetLBlock(*m, 4, fx::LBlock{});
  geometry::BuildBlockOutline(*m, 4);
  ASSERT_EQ(se::WriteSectionPlot(*m, dir.path(), true, &notes), se::PlotOutcome::Written);
  const Lines plot = test_support::ReadLines(dir.path() / se::kSectionPlotFile);
  std::string error;
  const auto parsed = carvex::ParsePlot(plot, &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->layers.size(), 24u);
  const Lines handover = test_support::ReadLines(dir.path() / se::kDxfHandover);
  ASSERT_EQ(handover.size(), 5u);
  EXPECT_EQ(handover[4], "-断面図.DXF");
  // A second export writes the same bytes anew.
  const std::string first = test_support::ReadBytes(dir.path() / se::kSectionPlotFile);
  ASSERT_EQ(se::WriteSectionPlot(*m, dir.path(), true, &notes), se::PlotOutcome::Written);
  EXPECT_EQ(test_support::ReadBytes(dir.path() / se::kSectionPlotFile), first);
}

}  // namespace
