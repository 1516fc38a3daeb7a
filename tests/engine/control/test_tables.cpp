// find_water_line_ends on given outlines: the front water line ends at the back of the
// wave-absorbing blocks at the tide level, the residual water line starts at the front
// of the other blocks at the R.W.L.; a level no outline crosses meets the wall's front
// face; only blocks related to a check point count. A row of
// entries made at their first write reads as its defaults where never written.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine_control/tables.h"

namespace {

using namespace engine;

TEST(WaterLineEnds, FromRelatedBlocks) {
  // slot 0: a wave-absorbing block from x -4 to -1 (its top at 2); slot 1: a caisson from 0
  // to 10 (top 3); slot 2: a caisson from -20 to -15 that no check point relates to.
  std::map<int, std::vector<std::pair<double, double>>> outline = {
      {0, {{-4, -10}, {-4, 2}, {-1, 2}, {-1, -10}}},
      {1, {{0, -10}, {0, 3}, {10, 3}, {10, -10}}},
      {2, {{-20, -10}, {-20, 3}, {-15, 3}, {-15, -10}}}};
  struct Case {
    const char* what;
    bool wave_related, wall_related;
    double tide, rwl;
    double front_end, back_start;
  };
  const Case cases[] = {
      {"both levels cross their blocks", true, true, 0.5, 1.0, -1, 0},
      // The blocks wholly under the levels: the lines meet at the caisson's front (x 0),
      // not at a sentinel far off the drawing.
      {"both blocks under the levels", true, true, 5.0, 5.0, 0, 0},
      {"the wave block under the tide", true, true, 2.5, 1.0, 0, 0},
      // Without another block the wave-absorbing block's back is where the lines meet.
      {"only a wave block, under the tide", true, false, 5.0, 5.0, -1, -1},
      {"only a wave block, crossed", true, false, 0.5, 1.0, -1, -1},
      {"nothing related", false, false, 0.5, 1.0, -999.0, 999.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_engine_tables();
    eng.block[0].type = 4;
    eng.block[1].type = 2;
    eng.block[2].type = 2;
    eng.check_point_count = 1;
    eng.check_point[0].state = 0;
    eng.check_point[0].related[0] = c.wave_related ? 1 : 0;
    eng.check_point[0].related[1] = c.wall_related ? 1 : 0;
    eng.tide[0].tide_level = c.tide;
    eng.tide[0].rwl = c.rwl;
    BlockPointAccess access;
    access.range = [&](int slot) { return std::pair<int, int>(0, outline[slot].size()); };
    access.point = [&](int slot, int j) { return outline[slot][j]; };
    find_water_line_ends(access);
    EXPECT_DOUBLE_EQ(eng.tide[0].front_line_end, c.front_end);
    EXPECT_DOUBLE_EQ(eng.tide[0].back_line_start, c.back_start);
  }
  reset_engine_tables();
}

// An entry whose defaults are not all zero, as the infill points' coefficients.
struct Entry {
  double k = 0.6;
  int count = 0;
};

TEST(EntriesOnFirstUse, UnwrittenEntriesReadAsDefaultsAndClearRestoresThem) {
  EntriesOnFirstUse<Entry, 15> row;
  const auto& view = std::as_const(row);
  // a const read makes nothing: every unwritten entry is the one set of defaults
  EXPECT_EQ(&view[3], &view[14]);
  EXPECT_DOUBLE_EQ(view[3].k, 0.6);
  row[2].k = 1.5;
  row[2].count = 4;
  EXPECT_NE(&view[2], &view[3]);
  EXPECT_DOUBLE_EQ(view[2].k, 1.5);
  EXPECT_DOUBLE_EQ(view[3].k, 0.6);

  // a copy is its own: writing it leaves the row as it was
  EntriesOnFirstUse<Entry, 15> copy = row;
  copy[2].count = 9;
  copy[5].count = 1;
  EXPECT_EQ(view[2].count, 4);
  EXPECT_EQ(view[5].count, 0);

  int entries = 0, counted = 0;
  for (const Entry& e : view) {
    ++entries;
    counted += e.count;
  }
  EXPECT_EQ(entries, 15);
  EXPECT_EQ(counted, 4);

  // cleared, a written entry is back to its defaults (a later run with fewer points must
  // not see it)
  row.clear();
  EXPECT_DOUBLE_EQ(view[2].k, 0.6);
  EXPECT_EQ(view[2].count, 0);
  EXPECT_EQ(copy[2].count, 9);
}

}  // namespace
