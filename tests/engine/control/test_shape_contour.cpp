// Wave-absorbing shape contour: the outer contour walked round a catalogue shape's edge
// network, the split of edges at T-junctions, and the stop on edge data that cannot be
// traced.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine_control/outlines.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "platform/message.h"

namespace {

using engine::eng;
using Points = std::vector<std::pair<double, double>>;
using Edges = std::vector<std::pair<int, int>>;

class ShapeContour : public ::testing::Test {
 protected:
  void SetUp() override { engine::reset_engine_tables(); }
  void TearDown() override { engine::reset_engine_tables(); }

  // Runs the contour of entry 0; true when the run stopped, and then checks the stop.
  bool stops() {
    try {
      engine::make_shape_contour(0);
    } catch (const engine::EngineStop& s) {
      EXPECT_EQ(s.code, -1);
      EXPECT_TRUE(s.write_mode_flg);  // mode.flg -1, exit code 1
      EXPECT_EQ(engine::finish_process(engine::EngineStop{s.code, false}), 1);
      EXPECT_EQ(boxes_.Shown().size(), 1u);
      if (!boxes_.Shown().empty()) {
        const auto& box = boxes_.Shown()[0];
        EXPECT_EQ(box.text,
                  "直立消波ブロックのデータに不具合があります。\n結線情報などを確認して下さい。");
        EXPECT_EQ(box.title, "Warning");
        EXPECT_EQ(box.icon, plat::Icon::Critical);
        EXPECT_EQ(box.buttons, plat::Buttons::OK);
      }
      return true;
    }
    return false;
  }
  plat::ScriptedMessageService boxes_;
  plat::ScopedMessageService guard_{boxes_};
};

// Points numbered from 1 in the given order; each edge with attribute 10 + its number.
engine::EngineShoBlkShape& set_shape(const Points& pts, const Edges& edges, double height,
                                     double gx, double gy) {
  eng.sho_catalogue.count = 1;
  auto& s = eng.sho_catalogue.entry[0];
  s.height = height;
  s.centroid_x = gx;
  s.centroid_y = gy;
  s.point_count = static_cast<int>(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) {
    s.point_x[i + 1] = pts[i].first;
    s.point_y[i + 1] = pts[i].second;
  }
  s.edge_count = static_cast<int>(edges.size());
  for (std::size_t i = 0; i < edges.size(); ++i) {
    s.edge_start[i + 1] = edges[i].first;
    s.edge_end[i + 1] = edges[i].second;
    s.edge_attr[i + 1] = static_cast<int>(10 + i + 1);
  }
  return s;
}

Points contour() {
  const auto& c = engine::shape_contours[0];
  Points p;
  for (int i = 0; i < c.count; ++i) p.emplace_back(c.x[i], c.y[i]);
  return p;
}

const Points kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The left side runs from 1 to 4 and crosses mid-height at x = 0; the diagonal 1-3 is
// never taken: the contour is 4, 3, 2, 1.
TEST_F(ShapeContour, SquareWithDiagonalGivesTheOuterContourClockwise) {
  set_shape(kSquare, {{1, 2}, {2, 3}, {3, 4}, {1, 4}, {1, 3}}, 1.0, 0.5, 0.5);
  EXPECT_EQ(engine::make_shape_contour(0), 0);
  EXPECT_EQ(contour(), (Points{{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
  EXPECT_EQ(engine::shape_contours[0].fill_weight, 0.0);
  EXPECT_EQ(engine::shape_contours[0].owner, -1);
  EXPECT_EQ(eng.sho_catalogue.entry[0].edge_count, 5);  // nothing to split
  EXPECT_TRUE(boxes_.Shown().empty());
}

// Points 5 and 6 end the middle edge on the bottom and the top: both are split, the
// pieces keep their edge's attribute and replace the edge list of the entry.
TEST_F(ShapeContour, EdgesAreSplitAtTJunctions) {
  const Points pts = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {1, 2}};
  auto& s = set_shape(pts, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}}, 2.0, 1.0, 1.0);
  EXPECT_EQ(engine::make_shape_contour(0), 0);
  const Edges want = {{1, 5}, {5, 2}, {2, 3}, {3, 6}, {6, 4}, {4, 1}, {5, 6}};
  const int attr[] = {11, 11, 12, 13, 13, 14, 15};
  ASSERT_EQ(s.edge_count, 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(s.edge_start[i + 1], want[i].first) << "edge " << i + 1;
    EXPECT_EQ(s.edge_end[i + 1], want[i].second) << "edge " << i + 1;
    EXPECT_EQ(s.edge_attr[i + 1], attr[i]) << "edge " << i + 1;
  }
  // Start on the left side, 4 to 1: round the top over point 6 and the bottom over 5.
  EXPECT_EQ(contour(), (Points{{0, 2}, {1, 2}, {2, 2}, {2, 0}, {1, 0}, {0, 0}}));
}

// Several points on one edge are taken in the order of their distance from its start.
TEST_F(ShapeContour, SplitPointsInOrderAlongTheEdge) {
  const Points pts = {{0, 0}, {3, 0}, {3, 1}, {0, 1}, {2, 0}, {2, 0.5}, {1, 0}, {1, 0.5}};
  auto& s = set_shape(pts, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {7, 8}}, 1.0, 1.5, 0.5);
  engine::make_shape_contour(0);
  EXPECT_EQ(s.edge_start[1], 1);
  EXPECT_EQ(s.edge_end[1], 7);
  EXPECT_EQ(s.edge_start[2], 7);
  EXPECT_EQ(s.edge_end[2], 5);
  EXPECT_EQ(s.edge_start[3], 5);
  EXPECT_EQ(s.edge_end[3], 2);
}

TEST_F(ShapeContour, NoEdgeAtMidHeightGivesNoContourAndNoMessage) {
  set_shape(kSquare, {{1, 2}, {3, 4}}, 1.0, 0.5, 0.5);  // bottom and top only
  EXPECT_EQ(engine::make_shape_contour(0), 1);
  EXPECT_EQ(engine::shape_contours[0].count, 0);
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(ShapeContour, OpenChainStopsTheRun) {
  set_shape(kSquare, {{1, 2}, {2, 3}, {3, 4}}, 1.0, 0.5, 0.5);  // the left side missing
  EXPECT_TRUE(stops());
}

TEST_F(ShapeContour, EdgeToAPointThatDoesNotExistStops) {
  set_shape(kSquare, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, 1.0, 0.5, 0.5);
  EXPECT_TRUE(stops());
}

// The split edge list holds 199 edges: the square with a T-junction on its bottom and
// the diagonal repeated, 198 edges entered, splits to 199; one more edge stops.
TEST_F(ShapeContour, SplitEdgeListIsACheckedLimit) {
  const Points pts = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0}, {0.5, 0.3}};
  Edges edges = {{1, 2}, {2, 3}, {3, 4}, {1, 4}, {5, 6}};
  while (edges.size() < 198) edges.push_back({1, 3});
  set_shape(pts, edges, 1.0, 0.5, 0.5);
  EXPECT_EQ(engine::make_shape_contour(0), 0);
  EXPECT_EQ(eng.sho_catalogue.entry[0].edge_count, 199);
  EXPECT_EQ(contour(), (Points{{0, 1}, {1, 1}, {1, 0}, {0.5, 0}, {0, 0}}));

  engine::reset_engine_tables();
  edges.push_back({1, 3});
  set_shape(pts, edges, 1.0, 0.5, 0.5);
  EXPECT_TRUE(stops());
}

// The driver traces every catalogue entry, used or not, and a broken one stops the run.
TEST_F(ShapeContour, BlockOutlinesTraceEveryCatalogueEntry) {
  set_shape(kSquare, {{1, 2}, {2, 3}, {3, 4}, {1, 4}}, 1.0, 0.5, 0.5);
  eng.sho_catalogue.count = 2;
  eng.sho_catalogue.entry[1] = eng.sho_catalogue.entry[0];
  engine::make_block_outlines();
  EXPECT_EQ(engine::shape_contours[1].count, 4);

  eng.sho_catalogue.entry[1].edge_count = 3;
  bool stopped = false;
  try {
    engine::make_block_outlines();
  } catch (const engine::EngineStop&) {
    stopped = true;
  }
  EXPECT_TRUE(stopped);
}

}  // namespace
