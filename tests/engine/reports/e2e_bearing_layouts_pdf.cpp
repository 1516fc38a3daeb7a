// The bearing page under the fishing-port standard with a section of every layout and
// ground kind (finite mound, mound with excavation, N-value chart, sandy over clay, SCP,
// rock), printed by the viewer: every template and drawing the page names is found.
#include <gmock/gmock.h>

#include <cstdlib>

#include "bearing_page_fixture.h"
#include "test_support/program_folder.h"

namespace {

using bearing_test::BearingPageTest;
using bearing_test::hand_reaction;
using engine::eng;

// Sets up five ground sections by hand in the engine's global state, lets shiji_pdt write the
// bearing page from them, then prints the folder through the viewer and searches the PDF text. The
// test itself calls no bearing calculation; the results are typed in, and index i ties
// eng.ground[i] to the levels, spread, sand, clay and SCP records of the same section. Those
// records must be complete before shiji_pdt runs, and the page must exist before the viewer does.
class BearingLayoutsPdf : public BearingPageTest {};

TEST_F(BearingLayoutsPdf, ViewerPrintsEveryLayoutAndGroundKind) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::WorkingScratchFolder dir("bearing_layouts");
  eng.cond.standard = 2;
  eng.cases.case_on[0][0] = 1;
  eng.check_point[0].pos_y_in = -5.0;
  engine::crown_level_used = 2.0;
  // Types 1 and 3 with bearing_method 1 are the mound sections; type 1 comes again at index 2 with
  // method 0 to carry the N-value chart. The array, ground_count and both loops share the length 5
  // and have to change together.
  const int types[5] = {1, 3, 1, 2, 4};
  eng.ground_count = 5;
  for (int i = 0; i < 5; ++i) {
    auto& g = eng.ground[i];
    g.ground_type = types[i];
    g.bearing_method = i < 2 ? 1 : 0;
    g.l1 = 2.0, g.s1 = 3.0, g.l2 = 2.5, g.s2 = 3.5, g.tl1 = 4.0, g.ts1 = 2.0, g.tl2 = 4.5;
    g.ts2 = 2.5;
  }
  auto& bc = engine::bearing_cases[0];
  bc.reaction[0] = hand_reaction();
  for (int i = 0; i < 5; ++i) {
    auto& lv = bc.levels[0][i];
    // The depths agree with each other: from -5.0 down to -8.0 is ds1 = 3.0, and 3.0 less ds2 1.0
    // leaves 2.0. The base repeats pos_y_in of check point 0.
    lv.base_level = -5.0, lv.first_plane = -8.0, lv.second_plane = -10.0;
    lv.ds1 = 3.0, lv.ds2 = 1.0, lv.ds1_minus_ds2 = 2.0;
    auto& ls = bc.spread[0][i];
    ls[0].b_spread = 14.2, ls[0].p1s = 250.0, ls[0].p2s = 90.0, ls[0].b0 = 10.0;
    ls[0].p1 = 320.0, ls[0].p2 = 80.0, ls[0].h = 3.0, ls[0].slices = 2;
    // The slice heights add up to h, 1.0 + 2.0 = 3.0; the third entry stays zero because slices is
    // 2.
    ls[0].hi = {1.0, 2.0, 0.0}, ls[0].gi = {18.0, 10.0, 0.0};
    ls[0].base_level = -5.0, ls[0].first_bottom = -8.0, ls[0].second_bottom = -8.0;
    // The copy comes before the overrides, so entry 1 keeps the slices of entry 0 but spreads
    // wider and reaches -10.0. The sand record below repeats p1s 250.0 of entry 0, the clay record
    // p1s 200.0 and width 16.0 of entry 1.
    ls[1] = ls[0];
    ls[1].b_spread = 16.0, ls[1].p1s = 200.0, ls[1].p2s = 100.0;
    ls[1].first_bottom = -8.0, ls[1].second_bottom = -10.0;
    bc.sand[0][i].qa = 600.0, bc.sand[0][i].p1s = 250.0, bc.sand[0][i].f = 2.5;
    bc.sand[0][i].phi_formula = 1, bc.sand[0][i].n = 20.0, bc.sand[0][i].phi = 30.5;
    bc.clay[0][i].qa = 300.0, bc.clay[0][i].p1s = 200.0, bc.clay[0][i].formula = 1;
    bc.clay[0][i].k = 2.0, bc.clay[0][i].c = 30.0, bc.clay[0][i].b_spread = 16.0;
    bc.scp[0][i].qa = 400.0, bc.scp[0][i].p1s = 200.0, bc.scp[0][i].slice_case = 2;
  }
  bc.levels[0][0].mound_mode = 1, bc.levels[0][0].finite_flag = 1;
  bc.finite[0][0] = {};
  auto& fm = bc.finite[0][0];
  fm.q2 = 200.0, fm.b1 = 5.0, fm.b2 = 6.0, fm.gamma_d = 30.0, fm.a1 = 7.0, fm.a2 = 8.0;
  fm.q_e = 180.0, fm.b1e = 6.5, fm.b2e = 7.0, fm.water = 1;
  bc.levels[0][1].mound_mode = 2;
  auto& spt = bc.sand[0][2].spt;
  // Replaces the formula 1 that the loop gave every section, so it has to stay after the loop.
  bc.sand[0][2].phi_formula = 7;
  spt.n_count = 4;
  // Entry 0 is only the top boundary, hence the zeros in the arrays below; each later thickness is
  // the drop from the level before, as -10.0 to -13.0 gives 3.0.
  spt.n_level = {-8.0, -10.0, -13.0, -16.5};
  spt.n_n = {0.0, 10.0, 18.0, 25.0};
  spt.n_thickness = {0.0, 2.0, 3.0, 3.5};
  spt.n_gamma_row = {0.0, 18.0, 18.0, 19.0};
  spt.n_pvo = {0.0, 16.0, 40.0, 72.0};
  spt.n_phi = {0.0, 29.0, 33.5, 36.0};
  // Plain means of the three layers, not weighted by thickness: (10 + 18 + 25) / 3 = 17.7 and
  // (29.0 + 33.5 + 36.0) / 3 = 32.8. The adopted 32.5 is searched for in the printed text.
  spt.n_mean = 17.7, spt.phi_mean = 32.8, spt.phi_adopted = 32.5;

  ASSERT_EQ(engine::shiji_pdt(), 0);
  const auto folder = dir.path();
  const std::string text = test_support::PrintFolderText(folder);
  for (const char* want : {"限界法肩幅", "捨石マウンド底面", "採用φ=32.5", "N値表", "改良地盤",
                           "粘性土地盤", "ｑ'=200.000"})
    EXPECT_NE(text.find(want), std::string::npos) << want;
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("BEARING_LAYOUTS_KEEP"))
    std::filesystem::copy_file(folder / "out.pdf", keep,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
