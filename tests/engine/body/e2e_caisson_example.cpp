// ZEKCAL on the example data set (a caisson quay wall): the program completes, and the
// engine run in this process weighs the caisson as a hand calculation from the same
// block's dimensions says.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine_body/body_phases.h"
#include "engine_body/wall_pieces.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(CaissonExampleRun, ZekcalWeighsTheCaisson) {
  test_support::ProgramFolderCopy folder("engine_body_caisson");
  auto m = test_support::LoadExampleModel();
  EXPECT_TRUE(test_support::RunZekcal(*m, folder.path()));
  EXPECT_EQ(test_support::ReadBytes(folder.path() / "mode.flg"), "0\r\n");

  engine::EnginePhases phases;
  engine::add_body_phases(phases);
  engine::reset_engine_tables();
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  const int code = engine::engine_main({"SPTRIAL"}, phases);
  fs::current_path(previous);
  ASSERT_EQ(code, 0);
  // Slot 0 is the caisson: footings both sides, slab, cells across and along, haunches,
  // no head band, one fill layer from the top down to the slab top.
  const engine::CaissonPart& c = engine::eng.block[0].caisson;
  ASSERT_EQ(engine::eng.block[0].type, 2);
  ASSERT_EQ(c.footing_kind, 1);
  ASSERT_EQ(c.band_sw, 0);
  ASSERT_EQ(c.fill_count, 1);
  const int nx = c.cells_across, nz = c.cells_along;
  const double H = c.height, ts = c.bottom_slab, W = c.width, L = c.length, hv = c.haunch_width,
               hh = c.haunch_height, hw = H - ts;
  ASSERT_NEAR(c.fill_thickness[0][0], hw, 1e-9);
  // Body by hand, member by member (volume, then weight, each rounded to 0.001):
  //   slab W·L·ts; side walls 2·tw·L·hw and 2·(W − 2tw)·twL·hw; partitions
  //   (nx − 1)·tp·(L − 2twL)·hw and (nz − 1)·(W − 2tw − (nx − 1)·tp)·tpL·hw; vertical
  //   haunches 4·nx·nz·hv²/2·hw; slab haunches 2nx·hh²/2·(L − 2twL − (nz − 1)·tpL − 2nz·hh)
  //   and 2nz·hh²/2·(W − 2tw − (nx − 1)·tp − 2nx·hh); corner haunches 4·nx·nz·hv³/3;
  //   footings 2·Lf·L·hf and their haunches 2·hfh²/2·L; per metre over length_per_m.
  const double inner_w = W - 2 * c.side_wall_across - (nx - 1) * c.partition_across;
  const double inner_l = L - 2 * c.side_wall_along - (nz - 1) * c.partition_along;
  const double body[11] = {
      W * L * ts,
      2 * c.side_wall_across * L * hw,
      2 * (W - 2 * c.side_wall_across) * c.side_wall_along * hw,
      (nx - 1) * c.partition_across * (L - 2 * c.side_wall_along) * hw,
      (nz - 1) * inner_w * c.partition_along * hw,
      4 * nx * nz * hv * hv / 2 * hw,
      2 * nx * hh * hh / 2 * (inner_l - 2 * nz * hh),
      2 * nz * hh * hh / 2 * (inner_w - 2 * nx * hh),
      4 * nx * nz * hv * hv * hv / 3,
      2 * c.footing_width * L * c.footing_height,
      2 * c.footing_haunch * c.footing_haunch / 2 * L,
  };
  auto r3 = [](double v) { return std::round(v * 1000.0) / 1000.0; };
  double body_w = 0.0;
  for (double v : body) body_w += r3(r3(v) * c.gamma[0]);
  // Fill by hand: every cell's box c_j·d_k·hw less, per cell, four vertical haunches
  // hv²/2·hw, the slab wedges 2·(c_j − 2hv)·hh²/2 and 2·(d_k − 2hv)·hh²/2 and four corner
  // cubes hv³/3; at γsat over length_per_m. The members merge by size and height, so the
  // weights are formed per merged member: the sums by cell width and by cell length.
  double fill_w = 0.0;
  for (int j = 0; j < nx; ++j) {
    double box = 0.0;
    for (int k = 0; k < nz; ++k) box += c.cell_across[j] * c.cell_along[k] * hw;
    fill_w += r3(r3(box) * c.fill_saturated[0]);
  }
  double along = 0.0;
  for (int j = 0; j < nx; ++j) along += nz * (c.cell_across[j] - 2 * hv) * hh * hh;
  double across = 0.0;
  for (int k = 0; k < nz; ++k) across += nx * (c.cell_along[k] - 2 * hv) * hh * hh;
  const double deductions[3] = {4 * nx * nz * hv * hv / 2 * hw, along, across};
  for (double v : deductions) fill_w -= r3(r3(v) * c.fill_saturated[0]);
  fill_w -= r3(r3(4 * nx * nz * hv * hv * hv / 3) * c.fill_saturated[0]);
  const double per_m = c.length_per_metre;
  // A caisson and a superstructure whose wet and saturated unit weights are equal weigh the
  // same at every tide: set 0 serves them all and the H.W.L. set stays empty.
  EXPECT_EQ(engine::one_set_for_all_tides, 1);
  EXPECT_EQ(engine::wall_sets[1].count, 0);
  for (int t = 0; t < 1; ++t) {
    SCOPED_TRACE(t);
    const engine::PieceSet& s = engine::wall_sets[t];
    ASSERT_GE(s.count, 2);
    EXPECT_EQ(s.pieces[0].block, 0);
    EXPECT_EQ(s.pieces[0].count, 11);
    EXPECT_NEAR(s.pieces[0].weight_per_m, r3(body_w / per_m), 1e-9);
    EXPECT_EQ(s.pieces[1].block, 0);
    EXPECT_EQ(s.pieces[1].is_fill, 1);
    EXPECT_EQ(s.pieces[1].name, c.fill_name[0]);
    EXPECT_NEAR(s.pieces[1].weight_per_m, r3(fill_w / per_m), 1e-9);
  }
}

}  // namespace
