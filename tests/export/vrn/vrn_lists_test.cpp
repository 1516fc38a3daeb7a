// The point and segment lists, their merge and the trial-centre construction.
#include "export_vrn/vrn_lists.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using vrn::VrnPointList;
using vrn::VrnSegmentList;

struct Pt {
  double x, y;
  // When set, the test overwrites the number Add gave the entry with -1 before merging, so the
  // entry can neither absorb another one nor be absorbed.
  bool left_out = false;
};
struct Seg {
  int16_t kind, start, end;
  // Lets EXPECT_EQ compare whole segment vectors, so kind, start, end and order must all match.
  bool operator==(const Seg&) const = default;
};

struct MergeCase {
  const char* name;
  std::vector<Pt> points;
  std::vector<Seg> segments;
  // An entry that survives keeps its own index; one that was merged away or left out reads -1.
  std::vector<int16_t> numbers;  // after the merge
  // Same length and order as segments: an end on a merged point is redirected to the surviving
  // index, and a segment whose two ends meet gets kind -1 whatever it was before. With 5 and 9
  // merged into 2, {2, 9, 5} becomes {-1, 2, 2}.
  std::vector<Seg> merged;
};

TEST(VrnMerge, Cases) {
  const MergeCase cases[] = {
      {"0.00009 apart in x is one spot",
       {{0, 0}, {0, 1}, {0.00009, 1}},
       {{1, 0, 2}},
       {0, 1, -1},
       {{1, 0, 1}}},
      {"exactly 0.0001 apart stays two points",
       {{0, 0}, {0, 1}, {0.0001, 1}},
       {{1, 0, 2}},
       {0, 1, 2},
       {{1, 0, 2}}},
      {"2, 5 and 9 on one spot: 5 and 9 become 2",
       {{0, 0}, {1, 0}, {3, 3}, {2, 0}, {4, 0}, {3, 3}, {5, 0}, {6, 0}, {7, 0}, {3, 3}},
       {{1, 5, 1}, {1, 0, 9}, {2, 9, 5}},
       {0, 1, 2, 3, 4, -1, 6, 7, 8, -1},
       {{1, 2, 1}, {1, 0, 2}, {-1, 2, 2}}},
      {"a zero-height block: (1, 11) becomes (1, 1) of kind -1 and stays",
       {{0, 0},
        {5, -8},
        {2, 2},
        {3, 3},
        {4, 4},
        {6, 6},
        {7, 7},
        {8, 8},
        {9, 9},
        {10, 10},
        {11, 11},
        {5, -8}},
       {{1, 1, 11}, {1, 11, 2}},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1},
       {{-1, 1, 1}, {1, 1, 2}}},
      {"no coinciding entries: unchanged",
       {{0, 0}, {1, 0}, {1, 1}},
       {{1, 0, 1}, {1, 1, 2}, {2, 2, 0}},
       {0, 1, 2},
       {{1, 0, 1}, {1, 1, 2}, {2, 2, 0}}},
      // A left-out corner on the spot of a used later one must not take its place: the
      // used entry keeps its number and its segments.
      {"a left-out entry takes no part",
       {{0, 0}, {22, -7, true}, {22, -7}},
       {{1, 0, 2}},
       {0, -1, 2},
       {{1, 0, 2}}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    VrnPointList p;
    for (const Pt& q : c.points) {
      const int k = p.Add(q.x, q.y);
      if (q.left_out) p.numbers[k] = -1;
    }
    VrnSegmentList s;
    for (const Seg& g : c.segments) s.Add(g.kind, g.start, g.end);
    // A copy taken before the merge, because the coordinates must come through unchanged even for
    // entries whose number turns to -1.
    const VrnPointList before = p;
    vrn::MergeVrnPoints(p, s);
    // Merging only marks entries and never compacts the lists, so indices held elsewhere stay
    // valid and both counts equal what was added.
    EXPECT_EQ(p.count, static_cast<int16_t>(c.points.size()));
    EXPECT_EQ(s.count, static_cast<int16_t>(c.segments.size()));
    // The list has a fixed number of slots, so only the first count of them are compared.
    EXPECT_EQ(std::vector<int16_t>(p.numbers.begin(), p.numbers.begin() + p.count), c.numbers);
    std::vector<Seg> got;
    for (int k = 0; k < s.count; ++k) got.push_back({s.kinds[k], s.starts[k], s.ends[k]});
    EXPECT_EQ(got, c.merged);
    EXPECT_EQ(p.xs, before.xs);
    EXPECT_EQ(p.ys, before.ys);
  }
}

TEST(VrnLists, FixedSlotsAreCheckedLimits) {
  VrnPointList p;
  for (int k = 0; k < VrnPointList::kSlots; ++k) EXPECT_EQ(p.Add(k, 0), k);
  EXPECT_THROW(p.Add(0, 0), std::length_error);
  // The refused Add must leave the count at the 21 filled slots.
  EXPECT_EQ(p.count, 21);
  VrnSegmentList s;
  for (int k = 0; k < VrnSegmentList::kSlots; ++k) EXPECT_EQ(s.Add(1, 0, 1), k);
  EXPECT_THROW(s.Add(1, 0, 1), std::length_error);
  EXPECT_EQ(s.count, 51);
}

// M has the mean x of the two given points and the y of the second, so (0, 0) and (4, 2) give (2,
// 2).
TEST(SlopeOffsetCorner, CentreOfTheCircleAndItsDegenerateCases) {
  // (0, 0), M = (2, 2), (4, 2): the centre (3, -1) lies √10 from all three.
  double cx = 99, cy = 99;
  vrn::SlopeOffsetCorner(0, 0, 4, 2, cx, cy);
  EXPECT_NEAR(cx, 3, 1e-12);
  EXPECT_NEAR(cy, -1, 1e-12);
  // y1 = y2: the three points lie on one line; x1 = x2: M coincides with P2.
  const double same[][4] = {{0, 2, 4, 2}, {3, 0, 3, 5}};
  for (const auto& a : same) {
    // Set again for each case: with no circle to find, the call must leave both outputs as the
    // caller had them.
    cx = 7, cy = -7;
    vrn::SlopeOffsetCorner(a[0], a[1], a[2], a[3], cx, cy);
    EXPECT_EQ(cx, 7);
    EXPECT_EQ(cy, -7);
  }
}

}  // namespace
