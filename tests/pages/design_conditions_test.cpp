// The design-conditions page in the main window on the offscreen platform: the bindings of
// its eight sub-tabs on models built in code (show, edit, store, compare), the surcharge
// grid, and the page through the window with the example data set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "page_window.h"
#include "pages/main_input_pages.h"
#include "pages/page_dialogs.h"

namespace mwtest {
namespace {

using pages::DesignConditionsPage;
using pages::MainInputPages;

// Fixture for the page tests. Each test gets a fresh program folder and main window, and works on
// the page object that window uses, so a direct call on the page and a click in the window act on
// the same controls.
class ConditionsPage : public PageWindow<> {
 protected:
  void SetUp() override {
    // The program folder is set up before the window is opened, so the window already finds it in
    // place. The window then gets this fixture's own pages object, which the tests reach through
    // P().
    ProgramFolder::SetUp();
    f = &OpenMainWindow(&pages);
    // Tests start from the new data set, not from a blank window. Several expectations depend on
    // it, such as opt_gm1(0) being selected and the L.W.L. normal and seismic cases being ticked.
    f->new_->Press();
  }
  DesignConditionsPage& P() { return pages.conditions; }
  // Only the sub-tab in view takes clicks.
  void Tab(int t) { f->tab_gm(0).SetTab(t); }
  // Hands out the window's live model by reference. Tests write prepared values straight into it
  // and read back what a store put there, with no copy in between.
  model::DesignModel& M() { return f->Model(); }
  // Set in SetUp from the reference OpenMainWindow returns. The fixture neither creates nor
  // deletes the window through it.
  mainwindow::Form1* f = nullptr;
};

// ---- the stated edge cases of the bindings ----

struct BindingCase {
  // Goes into SCOPED_TRACE, so a failed expectation inside one of the shared lambdas still tells
  // which case it belongs to.
  const char* name;
  // May be nullptr, as may the two below; the loop skips an empty one. Values set here bypass the
  // controls, so they can be ones the page itself would not store.
  std::function<void(model::DesignModel&)> prepare;  // before the show
  // Runs with the page filled and the model not yet written, so expectations placed here test the
  // show alone.
  std::function<void(DesignConditionsPage&)> edit;   // between show and store
  // The model passed in is the live one. A check may therefore edit the page, store again and see
  // the result through the same const reference.
  std::function<void(const model::DesignModel&, DesignConditionsPage&)> check;  // after the store
};

// Runs a table of cases through one fixed cycle: new data set, prepare the model, show, edit the
// controls, store, check. A value that changes on its way through the page shows up as a
// difference between what prepare or edit put in and what check finds.
TEST_F(ConditionsPage, TheBindingsFollowTheirRulesOnTheStatedEdgeCases) {
  const std::vector<BindingCase> cases = {
      {"a two-line job name loses the line break, blanks inside stay",
       nullptr,
       [](DesignConditionsPage& p) { p.txt_gm1(0).SetText("  港湾 \r\n岸壁\n "); },
       [](const model::DesignModel& m, DesignConditionsPage&) {
         // Both line breaks and the outer blanks go, while the blank that stood before the first
         // break stays and now separates the two words.
         EXPECT_EQ(m.JobName, "港湾 岸壁");
       }},
      {"standard 0 leaves the options as they were; none selected stores 3",
       [](model::DesignModel& m) { m.DesignStandard = 0; },
       [](DesignConditionsPage& p) {
         EXPECT_TRUE(p.opt_gm1(0).Value());  // from the new data set's show
         // Value 0 selects no option, so the show left the earlier one selected. It has to be
         // cleared by hand to reach a page with nothing selected.
         p.opt_gm1(0).SetValue(false);
       },
       [](const model::DesignModel& m, DesignConditionsPage&) { EXPECT_EQ(m.DesignStandard, 3); }},
      {"method 5 is shown as H30 and stored as 2; the report box counts only with H19",
       [](model::DesignModel& m) {
         // A method outside 0 to 2 is expected to fall to the third option, so a show followed by
         // a store turns 5 into 2 without any edit.
         m.PartialFactorMethod = 5;
         m.H19SafetyFactorReport = 1;
       },
       [](DesignConditionsPage& p) {
         EXPECT_TRUE(p.Opt_AGm(2).Value());
         // The box is shown ticked although the method is not H19. The flag is dropped at the
         // store, not at the show.
         EXPECT_EQ(p.Chk_AGm->Value(), 1);
       },
       [](const model::DesignModel& m, DesignConditionsPage&) {
         EXPECT_EQ(m.PartialFactorMethod, 2);
         EXPECT_EQ(m.H19SafetyFactorReport, 0);
       }},
      {"with H19 the report box is stored as ticked",
       [](model::DesignModel& m) {
         // Counterpart of the case before: the same flag of 1, but with method 1, comes through
         // the store unchanged.
         m.PartialFactorMethod = 1;
         m.H19SafetyFactorReport = 1;
       },
       nullptr,
       [](const model::DesignModel& m, DesignConditionsPage&) {
         EXPECT_EQ(m.H19SafetyFactorReport, 1);
       }},
      {"Chk_TNT shows 2 as checked and stores 1 (port, H30: the method keeps it open)",
       [](model::DesignModel& m) {
         // Standard and method are set so that the enabling rules leave Chk_TNT alone. Under the
         // fishing-port standard, for example, the check would be cleared and the store would give
         // 0.
         m.DesignStandard = 1;
         m.PartialFactorMethod = 2;
         m.EccentricityOverturnCheck = 2;
       },
       [](DesignConditionsPage& p) { EXPECT_EQ(p.Chk_TNT->Value(), 1); },
       [](const model::DesignModel& m, DesignConditionsPage&) {
         EXPECT_EQ(m.EccentricityOverturnCheck, 1);
       }},
      {"tide-level boxes read 1.5m as 1.5, letters and empty as 0",
       nullptr,
       [](DesignConditionsPage& p) {
         // The boxes run in two groups by tide level: 11 and 12 are levels 0 and 1, and 14 and 15
         // are the residual levels 0 and 1. The leading number counts and the trailing letter is
         // ignored.
         p.txt_gm1(11).SetText("1.5m");
         p.txt_gm1(14).SetText("abc");
         p.txt_gm1(12).SetText("");
         // Too large for a double. It is expected to read as 0, so no infinity gets into the
         // model.
         p.txt_gm1(15).SetText("1E400");
       },
       [](const model::DesignModel& m, DesignConditionsPage&) {
         EXPECT_EQ(m.TideLevels[0], 1.5);
         EXPECT_EQ(m.ResidualWaterLevels[0], 0.0);
         EXPECT_EQ(m.TideLevels[1], 0.0);
         EXPECT_EQ(m.ResidualWaterLevels[1], 0.0);
       }},
      {"1.23456 is stored as typed and shown with three decimals",
       nullptr,
       [](DesignConditionsPage& p) { p.txt_gm2(9).SetText("1.23456"); },
       [](const model::DesignModel& m, DesignConditionsPage& p) {
         // Box 9 is 8 * 1 + 1, state 1 and factor 1, as there are eight boxes to a state. The
         // store reads the text itself, so the digits beyond the third are kept.
         EXPECT_EQ(m.SafetyFactors[1][1], 1.23456);
         p.ShowDesignConditions();
         // The show rounds to three decimals, 1.23456 to 1.235. A second store from this text
         // would put the rounded number in the model.
         EXPECT_EQ(p.txt_gm2(9).Text(), "1.235");
       }},
      {"slot 4 and seismic coefficients 4-8 survive",
       [](model::DesignModel& m) {
         // The page has boxes for slots 0 to 3. Slot 4 gets recognisable values here, so a store
         // that cleared or rewrote the whole array would be noticed.
         for (int k = 0; k < 8; ++k) m.SafetyFactors[4][k] = 40 + k;
         m.EccentricityLimitChoice[4] = 7;
         m.CellularPullOutOverturnFactors[4] = 4.5;
         m.TideLevels[4] = 9.5;
         // The check divides the same integers by 10.0 again, so the doubles can be compared for
         // exact equality.
         for (int i = 4; i < 9; ++i) m.SeismicCoefficients[i] = i / 10.0;
       },
       nullptr,
       [](const model::DesignModel& m, DesignConditionsPage&) {
         for (int k = 0; k < 8; ++k) EXPECT_EQ(m.SafetyFactors[4][k], 40 + k);
         EXPECT_EQ(m.EccentricityLimitChoice[4], 7);
         EXPECT_EQ(m.CellularPullOutOverturnFactors[4], 4.5);
         EXPECT_EQ(m.TideLevels[4], 9.5);
         for (int i = 4; i < 9; ++i) EXPECT_EQ(m.SeismicCoefficients[i], i / 10.0);
       }},
      {"only 常時 cases: no seismic and no backwash case; one 地震時 box sets the first",
       nullptr,
       [](DesignConditionsPage& p) {
         // The index is 4 * tide level + state. Boxes 0 and 4 are therefore the normal state at
         // the first two tide levels, and the other fourteen are cleared.
         for (int k = 0; k < 16; ++k) p.Chk_KntPtn(k).SetValue(k == 0 || k == 4 ? 1 : 0);
       },
       [](const model::DesignModel& m, DesignConditionsPage& p) {
         // These two switches use 1 for on and 2 for off, unlike the push-wave flag TsunamiOn,
         // which uses 1 and 0.
         EXPECT_EQ(m.SeismicCaseOn, 2);
         EXPECT_EQ(m.BackwashCaseOn, 2);
         p.Chk_KntPtn(13).SetValue(1);  // 任意潮位B, 地震時
         // The derived switches are worked out at the store, so ticking the box does not show in
         // the model until this call.
         p.StoreDesignConditions();
         EXPECT_EQ(m.SeismicCaseOn, 1);
         EXPECT_EQ(m.BackwashCaseOn, 2);
       }},
      {"push-wave flag: none checked 0, only Chk_KntPtn(18) 1",
       nullptr,
       [](DesignConditionsPage& p) {
         // Boxes 16 to 18 belong to the push wave and map to TsunamiTideLevels 0 to 2. They stand
         // outside the 4 * tide level + state scheme of the first sixteen.
         for (int r = 16; r <= 18; ++r) p.Chk_KntPtn(r).SetValue(0);
       },
       [](const model::DesignModel& m, DesignConditionsPage& p) {
         EXPECT_EQ(m.TsunamiOn, 0);
         p.Chk_KntPtn(18).SetValue(1);
         p.StoreDesignConditions();
         EXPECT_EQ(m.TsunamiOn, 1);
         EXPECT_EQ(m.TsunamiTideLevels[2].Checked, 1);
       }},
      {"cellular rows (5,3,18,10) (2,2,18,10) (1,0,18,0) keep two, compacted on the next show",
       nullptr,
       [](DesignConditionsPage& p) {
         // The columns are top, bottom, weight above and weight below. The middle row has equal
         // top and bottom, so it has no thickness and is dropped, while the last row keeps its
         // place although its second weight is 0.
         const char* rows[3][4] = {{"5", "3", "18", "10"}, {"2", "2", "18", "10"},
                                   {"1", "0", "18", "0"}};
         // The row for r starts at box 4 * r + 2, so the three rows start at boxes 2, 6 and 10.
         for (int r = 0; r < 3; ++r)
           for (int c = 0; c < 4; ++c) p.Txt_seru(4 * r + 2 + c).SetText(rows[r][c]);
       },
       [](const model::DesignModel& m, DesignConditionsPage& p) {
         EXPECT_EQ(m.CellularLoadLayerCount, 2);
         // The third typed row has moved up to index 1, because the stored layers are packed
         // without a gap.
         EXPECT_EQ(m.CellularLayerTops[1], 1);
         EXPECT_EQ(m.CellularLayerBottoms[1], 0);
         EXPECT_EQ(m.CellularLayerWeightsAbove[1], 18);
         EXPECT_EQ(m.CellularLayerWeightsBelow[1], 0);
         EXPECT_EQ(p.Txt_seru(6).Text(), "2");  // the page keeps the dropped row
         p.ShowDesignConditions();
         // The show writes the packed layers back: the second row now reads as the former third,
         // and the third row is emptied to 0.000.
         EXPECT_EQ(p.Txt_seru(6).Text(), "1.000");
         EXPECT_EQ(p.Txt_seru(10).Text(), "0.000");
       }},
      {"a layer 3 .. 2.99995 is too thin, a reversed one and one without weight are dropped",
       nullptr,
       [](DesignConditionsPage& p) {
         // One reason for refusal per row: a thickness of 0.00005, a top of 1 below a bottom of 2,
         // and both weights 0. None is left, so the count must be 0.
         const char* rows[3][4] = {{"3", "2.99995", "18", "10"}, {"1", "2", "18", "10"},
                                   {"4", "3", "0", "0"}};
         for (int r = 0; r < 3; ++r)
           for (int c = 0; c < 4; ++c) p.Txt_seru(4 * r + 2 + c).SetText(rows[r][c]);
       },
       [](const model::DesignModel& m, DesignConditionsPage&) {
         EXPECT_EQ(m.CellularLoadLayerCount, 0);
       }},
      {"pull-out check 2 is shown as 検討しない and stored as 0",
       [](model::DesignModel& m) { m.CellularPullOutOn = 2; },
       [](DesignConditionsPage& p) { EXPECT_TRUE(p.Opt_Seru(1).Value()); },
       [](const model::DesignModel& m, DesignConditionsPage&) { EXPECT_EQ(m.CellularPullOutOn, 0); }},
      {"強度入力値 sets input mode 0, 計算値 keeps it",
       [](model::DesignModel& m) { m.EarthPressureLoadInput = 1; },
       [](DesignConditionsPage& p) { p.opt_gm1(15).SetValue(true); },
       [](const model::DesignModel& m, DesignConditionsPage& p) {
         // Options 14, 15 and 16 stand for modes 0, 1 and 2. Mode 1 resets the input mode that was
         // prepared as 1.
         EXPECT_EQ(m.EarthPressureMode, 1);
         EXPECT_EQ(m.EarthPressureLoadInput, 0);
         // Mode 2 sets the input mode back to 1. That gives the next step a value that differs
         // from 0, so keeping it can be told from resetting it.
         p.opt_gm1(16).SetValue(true);
         p.StoreDesignConditions();
         EXPECT_EQ(m.EarthPressureLoadInput, 1);
         // Mode 0 must not touch the input mode, so the 1 from the store just before is still
         // there.
         p.opt_gm1(14).SetValue(true);
         p.StoreDesignConditions();
         EXPECT_EQ(m.EarthPressureMode, 0);
         EXPECT_EQ(m.EarthPressureLoadInput, 1);
       }},
      {"anchor angle 0 is stored as 1.0 and shown as 1.000",
       nullptr,
       [](DesignConditionsPage& p) { p.Txt_Anka(0).SetText("0"); },
       [](const model::DesignModel& m, DesignConditionsPage& p) {
         // The angle is replaced at the store. The box keeps the typed 0 until the next show
         // writes the stored value into it.
         EXPECT_EQ(m.AnchorAngle, 1.0);
         p.ShowDesignConditions();
         EXPECT_EQ(p.Txt_Anka(0).Text(), "1.000");
       }},
      {"anchor angle -0.00005 becomes 1.0",
       nullptr,
       [](DesignConditionsPage& p) { p.Txt_Anka(0).SetText("-0.00005"); },
       [](const model::DesignModel& m, DesignConditionsPage&) { EXPECT_EQ(m.AnchorAngle, 1.0); }},
      {"anchor angle 0.0001 is kept; the tension flag is always 1",
       [](model::DesignModel& m) { m.AnchorTensionInBearing = 0; },
       [](DesignConditionsPage& p) { p.Txt_Anka(0).SetText("0.0001"); },
       [](const model::DesignModel& m, DesignConditionsPage&) {
         // The lower edge of what is kept: 0.0001 stays as it is, while 0 and -0.00005 in the
         // cases above become 1.0.
         EXPECT_EQ(m.AnchorAngle, 0.0001);
         // Prepared as 0 and not edited on the page, so the 1 can only come from the store itself.
         EXPECT_EQ(m.AnchorTensionInBearing, 1);
       }},
      {"anchor kind 3 is shown as EHD and stored as 1",
       [](model::DesignModel& m) { m.AnchorKind = 3; },
       [](DesignConditionsPage& p) { EXPECT_TRUE(p.Opt_Anka(14).Value()); },
       [](const model::DesignModel& m, DesignConditionsPage&) { EXPECT_EQ(m.AnchorKind, 1); }},
      {"digits 0 are shown as 3桁 and stored as 3",
       [](model::DesignModel& m) {
         // 0 matches neither the two-digit nor the three-digit option. Both settings are expected
         // to fall to three digits, and the next store makes that value permanent.
         m.SeismicDigits = 0;
         m.FrictionDigits = 0;
       },
       [](DesignConditionsPage& p) {
         EXPECT_TRUE(p.opt_gm1(26).Value());
         EXPECT_TRUE(p.opt_gm1(10).Value());
       },
       [](const model::DesignModel& m, DesignConditionsPage&) {
         EXPECT_EQ(m.SeismicDigits, 3);
         EXPECT_EQ(m.FrictionDigits, 3);
       }},
      {"H30 names are those of H19 after a store; leading blanks stay",
       [](model::DesignModel& m) {
         // The last index selects the name set: 1 is H19 and 2 is H30. A different H30 name is
         // planted so that the copy made at the store can be seen.
         for (int s = 0; s < 4; ++s) m.SituationNames[s][2] = "別名";
       },
       [](DesignConditionsPage& p) { p.txt_gm1B(1).SetText("  地震"); },
       [](const model::DesignModel& m, DesignConditionsPage&) {
         for (int s = 0; s < 4; ++s) {
           EXPECT_EQ(m.SituationNames[s][2], m.SituationNames[s][1]);
           EXPECT_EQ(m.SituationShortNames[s][2], m.SituationShortNames[s][1]);
         }
         // Unlike the job name, a situation name is not trimmed at the front.
         EXPECT_EQ(m.SituationNames[1][1], "  地震");
       }},
      {"seismic hydrodynamic pressure 0 leaves the options; Chk_gm1 5 is stored as 1",
       [](model::DesignModel& m) {
         m.DynamicWaterPressure = 0;
         // A flag other than 0 counts as ticked, and a store writes the plain 1 back.
         m.WaveBlockBuoyancyFront = 5;
       },
       [](DesignConditionsPage& p) {
         EXPECT_TRUE(p.opt_gm1(8).Value());  // as the new data set left it
         EXPECT_EQ(p.Chk_gm1->Value(), 1);
       },
       [](const model::DesignModel& m, DesignConditionsPage&) {
         // The 2 comes from opt_gm1(8), which the show left selected because 0 matches no option.
         // The 0 in the model does not survive the store.
         EXPECT_EQ(m.DynamicWaterPressure, 2);
         EXPECT_EQ(m.WaveBlockBuoyancyFront, 1);
       }},
      {"a combo index outside its list selects nothing",
       [](model::DesignModel& m) { m.EccentricityLimitChoice[0] = 5; },
       [](DesignConditionsPage& p) { EXPECT_EQ(p.Cbo_gm1(0).ListIndex(), -1); },
       nullptr},
  };
  for (const BindingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new data set before each case resets model and controls. Without it, options that a show
    // leaves untouched would still carry the previous case's selection.
    f->new_->Press();
    if (c.prepare) c.prepare(M());
    P().ShowDesignConditions();
    // The edit comes after the show, because the show would overwrite typed values, and before the
    // store, which reads them.
    if (c.edit) c.edit(P());
    P().StoreDesignConditions();
    if (c.check) c.check(M(), P());
  }
}

// Every bound field a distinct value at its box's decimals: a binding crossed between two
// fields changes the model, and the data-file lines name where.
TEST_F(ConditionsPage, DistinctValuesInEveryBoundFieldSurviveShowAndStore) {
  model::DesignModel& m = M();
  // Counts up with each call of v, so two fields filled through v cannot hold the same number.
  int n = 1;
  auto v = [&n](int decimals) {
    // Each fraction needs exactly as many decimals as its index says and is exact in binary. A
    // value therefore passes through its box's text without rounding: v(3) gives 1.125 first, then
    // 2.125.
    const double fr[5] = {0, 0.5, 0.25, 0.125, 0.0625};
    // The argument indexes the table above and has to stay within 0 to 4.
    return (n++) + fr[decimals];
  };
  m.JobName = "業務";
  // A data set the enabling rules leave as it is: port with the safety-factor method (the
  // H19 report box and Chk_TNT are covered by the edge cases), the pitch check without the
  // anchor check.
  m.DesignStandard = 1;
  m.PartialFactorMethod = 0;
  m.H19SafetyFactorReport = 0;
  m.EccentricityOverturnCheck = 0;
  m.OverturnByEccentricity = 1;
  // A chequered pattern: each state is ticked at two of the four tide levels, for example state 1
  // at levels 0 and 2. No state is without a case, so no row of inputs closes for lack of one.
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) m.CaseSelection[t][s] = (t + s) % 2;
  for (int t = 0; t < 4; ++t) {
    m.TideLevels[t] = v(3);
    m.ResidualWaterLevels[t] = v(3);
  }
  m.TideLevelNames[2] = "任意A";
  m.TideLevelNames[3] = "任意B";
  for (int i = 0; i < 4; ++i) m.SeismicCoefficients[i] = v(3);
  m.ApparentSeismicMethod = 2;
  m.WaterUnitWeight = v(3);
  m.DynamicWaterPressure = 1;
  m.DynamicPressureGroundMode = 1;
  m.DynamicPressureGroundLevel = v(3);
  m.CrownLevelMode = 1;
  m.CrownLevel = v(3);
  m.EarthPressureMode = 2;
  m.EarthPressureLoadInput = 1;
  m.TideTrialOn = 1;
  m.TideTrialPitch = v(3);
  m.GroundSurfaceShape = 1;
  m.EmbankmentFailureAngle = 1;
  for (int s = 0; s < 4; ++s) {
    for (int k = 0; k < 8; ++k) m.SafetyFactors[s][k] = v(3);
    m.EccentricityLimitChoice[s] = static_cast<int16_t>(s % 2);
    m.ActionPointLimitChoice[s] = static_cast<int16_t>((s + 1) % 2);
    m.CellularPullOutOverturnFactors[s] = v(3);
  }
  m.SurchargeOnWallCalc = 1;
  m.SurchargeOnWallCalc2 = 0;
  m.EarthForceMethod = 1;
  m.ResidualLevelContinuity = 1;
  m.NegativeVerticalForce = 1;
  m.MultiSurchargeOmega = 1;
  m.NegativeEccentricitySpread = 0;
  m.BackSpreadAngle = 1;
  m.NegativeEccentricityReaction = 1;
  m.SecondLayerReaction = 0;
  m.NegativeUplift = 1;
  m.ResidualPressureBottom = 1;
  m.RwlFactorMode = 0;
  // Per-case layout. The grouped layout would store one value per state in all four tide levels
  // and so destroy the sixteen distinct intensities below.
  m.SurchargeGrouping = 1;
  // The two ends come from successive calls of v and so lie exactly 1 apart. The strips are long
  // enough to be kept at the store.
  for (int i = 0; i < 3; ++i) {
    m.SurchargeXmins[i] = v(3);
    m.SurchargeXmaxs[i] = v(3);
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) m.SurchargeIntensities[i][t][s] = v(3);
  }
  m.ReactionWidthMode = 1;
  m.ReactionWidth = v(3);
  m.CellularEarthPressureFactor = v(2);
  m.CellularFrictionFactor = v(2);
  m.CellularLoadLayerCount = 3;
  for (int r = 0; r < 3; ++r) {
    m.CellularLayerBottoms[r] = v(3);
    // Half a metre above its own bottom, so the layer has a positive thickness and is kept. The
    // sum still fits three decimals: 0.125 + 0.5 = 0.625.
    m.CellularLayerTops[r] = m.CellularLayerBottoms[r] + 0.5;
    m.CellularLayerWeightsAbove[r] = v(3);
    m.CellularLayerWeightsBelow[r] = v(3);
  }
  m.CellularSurcharge = v(3);
  m.CellularPullOutOn = 1;
  m.WaveBottomMode = 1;
  m.WaveBottomLevel = v(3);
  m.AnchorCheckOn = 0;
  m.AnchorAngle = v(3);
  m.AnchorX = v(3);
  m.AnchorY = v(3);
  m.AnchorSpacing = v(3);
  for (int s = 0; s < 4; ++s) {
    m.AnchorDesignTensions[s] = v(3);
    m.AnchorTasSafetyFactors[s] = v(1);
    m.AnchorTasPartialFactors[s] = v(1);
    m.AnchorBondStresses[s] = v(3);
    m.AnchorLengthSafetyFactors[s] = v(1);
    m.AnchorTaGammaRs[s] = v(2);
    m.AnchorTaGammaSs[s] = v(2);
    m.AnchorTaMs[s] = v(2);
  }
  m.AnchorDesignTensionTsunamiPush = v(3);
  m.AnchorTasSafetyFactorTsunamiPush = v(1);
  m.AnchorTasPartialFactorTsunamiPush = v(1);
  m.AnchorBondStressTsunamiPush = v(3);
  m.AnchorLengthSafetyFactorTsunamiPush = v(1);
  m.AnchorTaGammaRTsunamiPush = v(2);
  m.AnchorTaGammaSTsunamiPush = v(2);
  m.AnchorTaMTsunamiPush = v(2);
  m.AnchorSkinFriction = v(3);
  m.AnchorHoleDiameter = v(1);
  m.AnchorLengthRounding = v(3);
  m.AnchorMinLength = v(3);
  m.AnchorPerCheckPoint = 1;
  m.AnchorHorizontalAsAction = 0;
  m.AnchorMomentAsResisting = 1;
  m.AnchorUplift = 1;
  // Kind 1 goes with the uplift switched on just above. Kind 0, the tie-bar, would raise a message
  // at the show and switch the uplift off, and the comparison would fail.
  m.AnchorKind = 1;
  m.AnchorUpliftValues[0] = v(2);
  m.EarthPressureReduction = v(4);
  m.SeismicDigits = 3;
  m.LiquefactionOn = 1;
  m.LiquefactionValue = v(3);
  m.CheckPointNotation = 1;
  m.RoundingRule = 1;
  m.PolygonSplitDirection = 1;
  m.CaissonBuoyancyMode = 1;
  m.WaveBlockBuoyancyFront = 1;
  for (int s = 0; s < 4; ++s) {
    m.SituationNames[s][0] = "安" + std::to_string(s);
    m.SituationShortNames[s][0] = std::string("a").append(std::to_string(s));
    // The H30 names must already equal the H19 names, because the store copies them over and a
    // difference would be reported as a changed field.
    m.SituationNames[s][1] = m.SituationNames[s][2] = "部" + std::to_string(s);
    m.SituationShortNames[s][1] = m.SituationShortNames[s][2] =
        std::string("b").append(std::to_string(s));
  }
  m.TsunamiPushName = "押波";
  m.TsunamiPushShortName = "押";
  m.SummaryFigure = 1;
  m.SummaryTable = 0;
  m.BishopSmallInclinationReport = 1;
  m.HeadingOrder = 1;
  m.HeadingPrint = 0;
  m.HatchingOn = 1;
  for (int r = 0; r < 3; ++r) {
    m.TsunamiTideLevels[r].Name = "津" + std::to_string(r);
    m.TsunamiTideLevels[r].Level = v(3);
    m.TsunamiTideLevels[r].Checked = static_cast<int16_t>(r == 1);
  }
  m.TsunamiOverturnSafetyFactor = v(3);
  m.FrictionDigits = 2;
  // What the store derives.
  model::DeriveCaseSwitches(m);
  m.AnchorTensionInBearing = 1;

  // Taken after the derived values have been filled in, so that whatever differs after the store
  // was changed by the page.
  const model::DesignModel before = m;
  P().ShowDesignConditions();
  P().StoreDesignConditions();
  const fs::path a = root / "before.TJ3", b = root / "after.TJ3";
  // The snapshot stays const for the final comparison, so the writer gets a copy of its own.
  model::DesignModel copy = before;
  ASSERT_TRUE(model::WriteDataFileTo(copy, a, 0));
  ASSERT_TRUE(model::WriteDataFileTo(m, b, 0));
  // The files are compared first because a differing line points to the field. The model
  // comparison after it does not go through the file format.
  EXPECT_EQ(ReadBytes(b), ReadBytes(a));
  EXPECT_TRUE(m == before);
}

// ---- the surcharge grid ----

TEST_F(ConditionsPage, TheSurchargeGridFollowsItsRules) {
  // Two grids work together: g holds the typed cells, and h shows the two header rows above it and
  // has to follow its columns and scrolling.
  plat::qt::InputGrid& g = *P().Aflg_gm2;
  plat::qt::FlexGrid& h = *P().FLG_Jsk;
  // Defaults: grouped, five rows of zeros, a store leaves all strips zero.
  f->opt_menu(0).Press();
  f->tab_gm(0).SetTab(1);
  EXPECT_TRUE(P().opt_gm2(8).Value());
  // The row number, the two ends of the strip and one load for each of the four states.
  EXPECT_EQ(g.Cols(), 7);
  EXPECT_EQ(g.Rows(), 5);
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(g.CellText(r, 0), std::to_string(r + 1));
    for (int c = 1; c < 7; ++c) EXPECT_EQ(g.CellText(r, c), "0.000");
  }
  // 390 for the number column, six columns of 840 and 120 more, 5550 in total. The width follows
  // from the columns, not from the frame around the grid.
  EXPECT_EQ(g.Width(), 390 + 6 * 840 + 120);
  EXPECT_EQ(h.TextMatrix(0, 3), "上載荷重 (kN/m2)");
  EXPECT_EQ(h.TextMatrix(1, 6), "津波時");
  EXPECT_EQ(h.MergeCells(), 2);
  EXPECT_EQ(h.MergedSpan(0, 4).cols, 4);  // "上載荷重 (kN/m2)" over columns 3-6
  EXPECT_EQ(h.MergedSpan(1, 0).rows, 2);  // the two "No" cells
  // Rows of zeros have equal ends and so are not strips; storing them must leave the model empty.
  P().StoreDesignConditions();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(M().SurchargeXmaxs[i], 0.0);

  // Rows 1 and 3 filled, row 2 equal ends: two strips, listed in rows 1 and 2 next time.
  struct Row {
    const char *xmin, *xmax, *q;
  };
  // Beyond the two good rows: the fourth is 0.00005 long, too short to count, and the fifth holds
  // letters and an empty cell, which read as 0. The load of 99 in the second row is lost with its
  // row.
  const Row rows[5] = {{"0", "5", "10"}, {"5", "5", "99"}, {"6", "999", "20m"},
                       {"0", "0.00005", "7"}, {"abc", "", "x"}};
  for (int r = 0; r < 5; ++r) {
    // UserEdit acts as typing does, including the reformatting when the edit ends. SetCellText,
    // used further down, puts the text in as given.
    g.UserEdit(r, 1, rows[r].xmin);
    g.UserEdit(r, 2, rows[r].xmax);
    g.UserEdit(r, 3, rows[r].q);
  }
  P().StoreDesignConditions();
  EXPECT_EQ(M().SurchargeXmins[1], 6.0);
  EXPECT_EQ(M().SurchargeXmaxs[1], 999.0);
  // In the grouped layout one typed load stands for its state at all four tide levels. The text
  // 20m reads as 20, as in the tide-level boxes.
  for (int t = 0; t < 4; ++t) EXPECT_EQ(M().SurchargeIntensities[1][t][0], 20.0);
  // Two strips were found among five rows, so the slot after them holds zeros.
  EXPECT_EQ(M().SurchargeXmaxs[2], 0.0);
  // A typed number reads as its neighbours once the edit ends; text stays as typed.
  EXPECT_EQ(g.CellText(0, 1), "0.000");
  EXPECT_EQ(g.CellText(2, 2), "999.000");
  EXPECT_EQ(g.CellText(2, 3), "20m");
  EXPECT_EQ(g.CellText(3, 2), "0.000");
  // The show lists the packed strips without gaps. The one typed in the third row moves to the
  // second, and the third goes back to 0.000.
  P().ShowDesignConditions();
  EXPECT_EQ(g.CellText(1, 2), "999.000");
  EXPECT_EQ(g.CellText(2, 2), "0.000");

  // 0.0001 apart is a strip (cells as code fills them: typed, 0.0001 reads 0.000).
  g.SetCellText(2, 1, "0");
  g.SetCellText(2, 2, "0.0001");
  P().StoreDesignConditions();
  EXPECT_EQ(M().SurchargeXmaxs[2], 0.0001);

  // Per case: a grouped store shows each state's value in all four tide levels.
  P().opt_gm2(9).Press();
  // Three leading columns and four states at each of four tide levels, 3 + 4 * 4 = 19. The load
  // for tide level t and state s is in column 3 + 4 * t + s.
  EXPECT_EQ(g.Cols(), 19);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(g.CellText(0, 3 + 4 * t), "10.000");
  EXPECT_EQ(h.TextMatrix(0, 7), "H.W.L.時 上載荷重");
  EXPECT_EQ(h.TextMatrix(1, 7), "常時");
  EXPECT_EQ(h.MergedSpan(0, 8).cols, 4);
  // The merge mode of the header depends on the layout: 1 here, 2 when grouped.
  EXPECT_EQ(h.MergeCells(), 1);
  Shot("PLOX_V6_conditions_1_per_case.png");

  // Typing survives a layout switch, converted as a store and a show would; the model is
  // not written.
  g.UserEdit(0, 7, "33");  // H.W.L. 常時
  g.UserEdit(0, 3, "11");  // L.W.L. 常時
  // Grouping keeps the first tide level's value for each state. The 11 typed for L.W.L. stays, and
  // the 33 typed for H.W.L. has no column of its own any more.
  P().opt_gm2(8).Press();
  EXPECT_EQ(g.CellText(0, 3), "11.000");
  // Still the 10 of the last store, as switching the layout converts the cells without writing the
  // model.
  EXPECT_EQ(M().SurchargeIntensities[0][0][0], 10.0);
  // Going back spreads the one remaining value over the four tide levels. The 33 does not return.
  P().opt_gm2(9).Press();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(g.CellText(0, 3 + 4 * t), "11.000");
  P().StoreDesignConditions();
  EXPECT_EQ(M().SurchargeGrouping, 1);
  // Index 1 is H.W.L.: the store writes the spread value 11, which had replaced the 33 typed
  // there.
  EXPECT_EQ(M().SurchargeIntensities[0][1][0], 11.0);

  // The header follows a sideways scroll.
  g.SetLeftCol(5);
  // Lets pending events run before the header is read, so that its scrolling has taken place.
  QApplication::processEvents();
  EXPECT_EQ(h.LeftCol(), g.LeftCol());
  // Without this the comparison above would also hold if neither grid had scrolled at all.
  EXPECT_GT(h.LeftCol(), 0);

  // The embankment page's selector follows the ground-surface options.
  P().opt_gm2(1).Press();
  // The page can be selected in two places, opt_menu and inp_menu, and both have to open and close
  // together.
  EXPECT_TRUE(f->opt_menu(7).Enabled());
  EXPECT_TRUE(f->inp_menu[7]->Enabled());
  P().opt_gm2(0).Press();
  EXPECT_FALSE(f->opt_menu(7).Enabled());
  EXPECT_FALSE(f->inp_menu[7]->Enabled());
}

// Checks that option settings reach the controls that depend on them, and then how the width of
// the two surcharge grids reacts to a resize in each layout.
TEST_F(ConditionsPage, OptionFilesShowTheirControlsAndTheGridFollowsTheFrame) {
  // Both directions are run on the same page, so the second round proves that controls already
  // shown are hidden again.
  for (bool on : {true, false}) {
    mainwindow::ProgramOptions o;
    o.liquefaction = on;
    // Set opposite to the other two options. A control wired to the wrong option would then be in
    // the wrong state in both rounds.
    o.force_reduction = !on;
    o.kh_trial = on;  // KH_TRIAL.DAT offers the seismic coefficient's digits
    P().ApplyOptions(o);
    EXPECT_EQ(P().fra_gm1(15).Visible(), on);
    EXPECT_EQ(P().opt_gm1(25).Enabled(), on);
    EXPECT_EQ(P().opt_gm1(26).Visible(), on);
    EXPECT_EQ(P().fra_gm1(17).Visible(), on);
    EXPECT_EQ(P().txt_gm1(20).Enabled(), on);
    EXPECT_EQ(P().lbl_gm1(24).Visible(), on);
    EXPECT_EQ(P().Cmd_DtTei->Visible(), !on);
    EXPECT_EQ(P().Cmd_DtTei->Enabled(), !on);
  }
  // Per case the two grids take the surcharge frame's width less 240 on a resize; grouped
  // they keep the width of their columns.
  f->opt_menu(0).Press();
  f->tab_gm(0).SetTab(1);
  P().opt_gm2(9).Press();
  // The size changes while the per-case layout is on, so the new frame width has to pass from the
  // tab's frame to the surcharge frame and on to both grids.
  f->Resize(16000, 11000);
  QApplication::processEvents();
  EXPECT_EQ(P().fra_gm2(1).Width(), f->fra_tb1(1).Width() - 300);
  EXPECT_EQ(P().Aflg_gm2->Width(), P().fra_gm2(1).Width() - 240);
  EXPECT_EQ(P().FLG_Jsk->Width(), P().fra_gm2(1).Width() - 240);
  P().opt_gm2(8).Press();
  f->Resize(15000, 10000);
  QApplication::processEvents();
  // Back in the grouped layout the width is again the sum of the columns, 5550, although the
  // window has just been resized once more.
  EXPECT_EQ(P().Aflg_gm2->Width(), 390 + 6 * 840 + 120);
}

TEST_F(ConditionsPage, TheCrownLevelTakenByMouseLandsInItsBox) {
  // The level goes into the box rounded to three decimals, 12.3456 to 12.346.
  P().ShowCrownLevel(12.3456);
  EXPECT_EQ(P().txt_gm1(9).Text(), "12.346");
}

// ---- through the window ----

TEST_F(ConditionsPage, TypedValuesReachTheModelAndTravelThroughTheDataFile) {
  f->OpenNamedFile(ExampleFile());
  ASSERT_EQ(boxes.Shown().size(), 0u);
  // The example committed through the page is what was read.
  f->opt_menu(0).Press();
  // Selecting another page is what makes the window store this one. The test makes no direct store
  // call here, so it also covers the window's own page change.
  f->opt_menu(4).Press();
  ASSERT_TRUE(model::WriteDataFile(M(), "EDT", 1));
  EXPECT_EQ(ReadBytes(folder / "VXMJKN.EDT"), ReadBytes(folder / "VXMJKN.ORG"));
  // Storing a page that nobody edited must not mark the data set as changed.
  EXPECT_FALSE(f->DataModified());

  f->opt_menu(0).Press();
  // Counts down so that sub-tab 0 is in view at the end. The typing and the press of Chk_KntPtn
  // below need it.
  for (int tab = 7; tab >= 0; --tab) {
    f->tab_gm(0).SetTab(tab);
    Shot(("PLOX_V6_conditions_" + std::to_string(tab) + ".png").c_str());
  }

  plat::qt::TextBox& job = P().txt_gm1(0);
  job.SetText("");
  // Goes through the widget as key strokes, not through SetText, so the path a user takes is
  // tested.
  QTest::keyClicks(job.Widget(), "TEST QUAY");
  plat::qt::TextBox& k = P().txt_gm1(4);
  k.SetText("");
  QTest::keyClicks(k.Widget(), "0.25");
  P().Chk_KntPtn(9).Press();
  // Read back after the press instead of assuming 1, because the press toggles whatever the
  // example holds for this case.
  const int16_t ticked = P().Chk_KntPtn(9).Value();
  f->opt_menu(4).Press();
  EXPECT_EQ(M().JobName, "TEST QUAY");
  EXPECT_EQ(M().SeismicCoefficients[0], 0.25);
  // Box 9 is 4 * 2 + 1: tide level 2, state 1.
  EXPECT_EQ(M().CaseSelection[2][1], ticked);

  const fs::path saved = root / "data" / "edited.TJ3";
  ASSERT_TRUE(model::WriteDataFileTo(M(), saved, 0));
  f->OpenNamedFile(saved.string());
  f->opt_menu(0).Press();
  EXPECT_EQ(P().txt_gm1(0).Text(), "TEST QUAY");
  // The typed 0.25 was stored as a number, and the show after reopening gives it three decimals.
  EXPECT_EQ(P().txt_gm1(4).Text(), "0.250");
  f->opt_menu(4).Press();
  const fs::path again = root / "data" / "again.TJ3";
  ASSERT_TRUE(model::WriteDataFileTo(M(), again, 0));
  // Reading the file, passing it through the page and writing it again must give the same bytes. A
  // field lost or rounded on the way would show here.
  EXPECT_EQ(ReadBytes(again), ReadBytes(saved));
}

}  // namespace
}  // namespace mwtest

namespace mwtest {
namespace {

// ---- the enabling rules, driven through the controls ----

constexpr const char* kM1 =
    "アンカー工法による検討を行うように設定している場合、\r\n本検討 [L.W.L.からH.W.L.までの検討] は行えません。";
// Counterpart of kM1. Anchor check and pitch check exclude each other, and the one chosen last is
// taken back: kM1 refuses the pitch, kM2 the anchors.
constexpr const char* kM2 =
    "L.W.L.からH.W.L.までの検討を行うように設定している場合、\r\n本検討 [アンカー工法による検討] は行えません。";
// Shown when a tie-bar meets an uplift that is taken into account. Its title is the application's,
// while kM1 and kM2 carry the confirmation title.
constexpr const char* kM3 = "タイブルアンカーでは「浮き上がりの考慮」は不要です。\r\n「考慮しない」に変更します。";

// One row of the table of enabling rules: a series of clicks, the state it has to lead to, and the
// message boxes it has to raise.
struct RuleCase {
  const char* name;
  // Mostly real presses on the sub-tab in view, so that the rules run through the controls' own
  // events.
  std::function<void(DesignConditionsPage&)> act;
  // May press further controls. Boxes raised here count too, because the messages are compared
  // after it has run.
  std::function<void(DesignConditionsPage&, mainwindow::Form1&)> check;
  // The exact boxes in the order in which they appear. An empty list means that no box may be
  // shown.
  std::vector<std::pair<std::string, std::string>> messages;  // text, title
};

// Drives the enabling rules from the new data set. Where a standard or method rules a setting out,
// the setting is switched off and one box lists what was changed; choosing the old standard or
// method again opens the controls but does not bring the choice back.
TEST_F(ConditionsPage, TheEnablingRulesFollowTheStatedEdgeCases) {
  const std::vector<RuleCase> cases = {
      {"fishing port while H30 is selected: back to the safety-factor method",
       [this](DesignConditionsPage& p) {
         Tab(0);
         p.Opt_AGm(2).Press();
         Tab(0);
         // Ticked under H30, where it is open, so that the fishing port has something to clear and
         // to report.
         p.Chk_TNT->Press();
         Tab(0);
         p.opt_gm1(1).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1& f) {
         // The method falls back as well, but the message expected below lists just the cleared
         // check.
         EXPECT_TRUE(p.Opt_AGm(0).Value());
         EXPECT_FALSE(p.Cmd_AGm->Enabled());
         EXPECT_EQ(p.Chk_TNT->Value(), 0);
         EXPECT_FALSE(p.Chk_TNT->Enabled());
         EXPECT_EQ(f.stv_gm->PanelText(1), "安全率法による安定計算を行います。");
         for (int i = 0; i < 3; ++i) EXPECT_FALSE(p.Opt_AGm(i).Enabled()) << i;
         EXPECT_FALSE(p.Fra_AGm->Enabled());
         // The push-wave cases stay open for the fishing port, in contrast to road and river and
         // to the H19 method.
         for (int i = 16; i <= 18; ++i) EXPECT_TRUE(p.Chk_KntPtn(i).Enabled()) << i;
         EXPECT_TRUE(p.Opt_Anka(0).Enabled());
         // Which anchor frame is seen depends on the method: 5 for the safety factors, 12 and 13
         // for the tie-bar and the EHD under H30.
         EXPECT_TRUE(p.Fra_Anka(5).Visible());
         EXPECT_FALSE(p.Fra_Anka(12).Visible());
         EXPECT_FALSE(p.Fra_Anka(13).Visible());
         EXPECT_FALSE(p.fra_gm1(16).Enabled());
       },
       {{"「漁港基準」では次の設定は使えないため、変更しました。\r\n"
         "・[基本] 偏心量ｅによる転倒照査：チェックを外しました。\r\n"
         "元に戻しても、これらの設定は戻りません。",
         "設定確認"}}},
      {"port after fishing port: the methods open again, the method stays",
       [this](DesignConditionsPage& p) {
         Tab(0);
         p.opt_gm1(1).Press();
         Tab(0);
         p.opt_gm1(0).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1&) {
         for (int i = 0; i < 3; ++i) EXPECT_TRUE(p.Opt_AGm(i).Enabled()) << i;
         // Choosing the port opens the three methods but does not return to the one used before.
         EXPECT_TRUE(p.Opt_AGm(0).Value());
       },
       {}},
      {"road and river: no anchors, no push-wave cases, |e| combos of the ticked states",
       [this](DesignConditionsPage& p) {
         Tab(0);
         // Push wave and anchors are switched on first, so that the change of standard drops two
         // settings and must list both in a single box.
         p.Chk_KntPtn(16).Press();
         Tab(6);
         p.Opt_Anka(0).Press();
         Tab(0);
         p.opt_gm1(2).Press();
         Tab(0);
         p.opt_gm1(27).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1& f) {
         EXPECT_TRUE(p.Opt_Anka(1).Value());
         EXPECT_FALSE(p.Opt_Anka(0).Enabled());
         EXPECT_FALSE(p.Fra_Anka(0).Enabled());
         EXPECT_FALSE(p.Txt_Anka(0).Enabled());
         EXPECT_EQ(p.Chk_KntPtn(16).Value(), 0);
         EXPECT_FALSE(p.Chk_KntPtn(16).Enabled());
         EXPECT_FALSE(f.opt_menu(8).Enabled());
         EXPECT_FALSE(f.opt_menu(9).Enabled());
         EXPECT_TRUE(p.fra_gm1(16).Enabled());
         EXPECT_TRUE(p.lbl_gm2(10).Enabled());
         // The new data set ticks L.W.L. normal and seismic.
         EXPECT_TRUE(p.Cbo_gm1(0).Enabled());
         EXPECT_TRUE(p.Cbo_gm1(1).Enabled());
         EXPECT_FALSE(p.Cbo_gm1(2).Enabled());
         EXPECT_FALSE(p.Cbo_gm1(3).Enabled());
         // Combos 0 to 3 are the |e| limits of the four states and 4 to 7 those of the distance d.
         // With |e| chosen, the second group stays closed.
         for (int s = 4; s < 8; ++s) EXPECT_FALSE(p.Cbo_gm1(s).Enabled()) << s;
       },
       {{"「道路、河川基準」では次の設定は使えないため、変更しました。\r\n"
         "・[基本] 津波押し波時の検討ケース：チェックを外しました。\r\n"
         "・[アンカー] アンカー工法による検討：「検討しない」にしました。\r\n"
         "元に戻しても、これらの設定は戻りません。",
         "設定確認"}}},
      {"H30 to H19 clears the anchor check with a word; back at H30 each anchor control "
       "follows its own option again",
       [this](DesignConditionsPage& p) {
         Tab(0);
         p.Opt_AGm(2).Press();
         Tab(6);
         p.Opt_Anka(0).Press();
         Tab(6);
         p.Opt_Anka(14).Press();  // a kind with uplift
         Tab(6);
         p.Opt_Anka(11).Press();  // uplift not considered: its value box stays closed
         Tab(0);
         // H19 allows no anchors, so the check goes off with a message. The press of H30 after it
         // opens the controls without a second box.
         p.Opt_AGm(1).Press();
         Tab(0);
         p.Opt_AGm(2).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1&) {
         EXPECT_TRUE(p.Opt_Anka(1).Value());
         EXPECT_TRUE(p.Opt_Anka(0).Enabled());
         // The uplift option was not part of the reset, so it still stands as chosen before the
         // detour through H19.
         EXPECT_TRUE(p.Opt_Anka(11).Value());
         EXPECT_TRUE(p.Opt_Anka(12).Enabled());
         // Opening the anchor controls again must not open the whole group: the value box depends
         // on the uplift option, which is off.
         EXPECT_FALSE(p.Txt_Anka(23).Enabled());
         EXPECT_FALSE(p.Fra_Anka(9).Enabled());
       },
       {{"「検討する(材料係数：H19)」では次の設定は使えないため、変更しました。\r\n"
         "・[アンカー] アンカー工法による検討：「検討しない」にしました。\r\n"
         "元に戻しても、これらの設定は戻りません。",
         "設定確認"}}},
      {"a tie-rod anchor keeps the uplift frame closed when H30 opens the anchors again",
       [this](DesignConditionsPage& p) {
         Tab(0);
         p.Opt_AGm(2).Press();
         Tab(6);
         // The anchor check itself is left off, so H19 has nothing to reset and no message is
         // expected.
         p.Opt_Anka(13).Press();
         Tab(0);
         p.Opt_AGm(1).Press();
         Tab(0);
         p.Opt_AGm(2).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1&) {
         EXPECT_TRUE(p.Opt_Anka(0).Enabled());
         // The kind of anchor decides over this frame, even though the method has just opened the
         // anchors in general.
         EXPECT_FALSE(p.Fra_Anka(10).Enabled());
         EXPECT_FALSE(p.Opt_Anka(12).Enabled());
         EXPECT_FALSE(p.Txt_Anka(23).Enabled());
       },
       {}},
      {"road and river with the resultant distance: the d combos of the ticked states",
       [this](DesignConditionsPage& p) {
         Tab(0);
         p.opt_gm1(2).Press();
         Tab(0);
         p.opt_gm1(28).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1&) {
         EXPECT_FALSE(p.lbl_gm2(10).Enabled());
         EXPECT_TRUE(p.lbl_gm2(11).Enabled());
         for (int s = 0; s < 4; ++s) EXPECT_FALSE(p.Cbo_gm1(s).Enabled()) << s;
         // The same two ticked states as in the |e| case, now in the second group: 4 + 0 and 4 + 1
         // open, the other two stay closed.
         EXPECT_TRUE(p.Cbo_gm1(4).Enabled());
         EXPECT_TRUE(p.Cbo_gm1(5).Enabled());
         EXPECT_FALSE(p.Cbo_gm1(6).Enabled());
       },
       {}},
      {"port with H19: RWL factors open, pitch frame closed with its option kept, no anchors",
       [this](DesignConditionsPage& p) {
         Tab(7);
         p.opt_gm1(20).Press();
         Tab(0);
         p.Chk_KntPtn(17).Press();
         Tab(0);
         p.Opt_AGm(1).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1& f) {
         EXPECT_TRUE(p.Cmd_AGm->Enabled());
         EXPECT_FALSE(f.henshin_OLD->Enabled());
         EXPECT_TRUE(p.fra_e(1).Enabled());
         EXPECT_TRUE(p.opt_e(2).Enabled());
         EXPECT_FALSE(p.fra_gm1(12).Enabled());
         // The pitch choice is kept inside its closed frame. Nothing was changed there, so the
         // message does not mention it.
         EXPECT_TRUE(p.opt_gm1(20).Value());
         EXPECT_FALSE(p.txt_gm1(10).Enabled());
         EXPECT_TRUE(p.Opt_Anka(1).Value());
         EXPECT_FALSE(p.Opt_Anka(0).Enabled());
         EXPECT_EQ(p.Chk_KntPtn(17).Value(), 0);
         EXPECT_FALSE(p.Chk_KntPtn(17).Enabled());
         EXPECT_TRUE(p.Fra_Anka(5).Visible());
         // Visible but closed: H19 shows the same frame as the safety-factor method without
         // letting it be edited.
         EXPECT_FALSE(p.Fra_Anka(5).Enabled());
         EXPECT_EQ(f.stv_gm->PanelText(1),
                   "H19港湾基準 各外力に部分係数を考慮する材料係数アプローチによる安定計算を行います。");
       },
       {{"「検討する(材料係数：H19)」では次の設定は使えないため、変更しました。\r\n"
         "・[基本] 津波押し波時の検討ケース：チェックを外しました。\r\n"
         "元に戻しても、これらの設定は戻りません。",
         "設定確認"}}},
      {"port with H30 and Chk_TNT: anchors forced off; clearing it opens them again",
       [this](DesignConditionsPage& p) {
         Tab(6);
         // Switched on before H30 is chosen. H30 alone allows anchors, so it is Chk_TNT that
         // forces them off and raises the message.
         p.Opt_Anka(0).Press();
         Tab(0);
         p.Opt_AGm(2).Press();
         Tab(0);
         p.Chk_TNT->Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1& f) {
         EXPECT_TRUE(p.Opt_Anka(1).Value());
         EXPECT_FALSE(p.Opt_Anka(0).Enabled());
         EXPECT_TRUE(p.Fra_Anka(12).Visible());  // tie-bar
         EXPECT_FALSE(p.Fra_Anka(12).Enabled());
         EXPECT_FALSE(p.Fra_Anka(5).Visible());
         EXPECT_TRUE(p.lbl_gm2(10).Enabled());
         // With Chk_TNT the four |e| combos open whatever is ticked. Under the road and river
         // standard they follow the ticked states.
         for (int s = 0; s < 4; ++s) EXPECT_TRUE(p.Cbo_gm1(s).Enabled()) << s;
         EXPECT_EQ(f.stv_gm->PanelText(1),
                   "H30港湾基準 照査時の荷重項、抵抗項に部分係数を考慮する荷重抵抗係数アプローチによる安定計算を行います。");
         Tab(0);
         p.Chk_TNT->Press();
         EXPECT_TRUE(p.Opt_Anka(0).Enabled());
         // Clearing Chk_TNT makes the anchor check available again, but the user has to choose it
         // anew.
         EXPECT_TRUE(p.Opt_Anka(1).Value());
         EXPECT_FALSE(p.lbl_gm2(10).Enabled());
         Tab(6);
         p.Opt_Anka(14).Press();  // EHD
         EXPECT_TRUE(p.Fra_Anka(13).Visible());
         EXPECT_FALSE(p.Fra_Anka(12).Visible());
       },
       {{"「偏心量ｅによる転倒照査」では次の設定は使えないため、変更しました。\r\n"
         "・[アンカー] アンカー工法による検討：「検討しない」にしました。\r\n"
         "元に戻しても、これらの設定は戻りません。",
         "設定確認"}}},
      {"the last case of a state cleared closes its inputs, pages and row",
       [this](DesignConditionsPage& p) {
         Tab(0);
         // Wave and push wave are ticked first and cleared again below, so the test sees their
         // pages and inputs close and not just a closed starting state.
         p.Chk_KntPtn(6).Press();   // H.W.L. wave
         Tab(0);
         p.Chk_KntPtn(16).Press();  // push wave
         Tab(0);
         p.Chk_KntPtn(1).Press();   // the only seismic case off
         Tab(0);
         p.Chk_KntPtn(6).Press();
         Tab(0);
         p.Chk_KntPtn(16).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1& f) {
         EXPECT_FALSE(p.fra_gm1(6).Enabled());
         EXPECT_FALSE(p.txt_gm1(4).Enabled());
         EXPECT_FALSE(p.txt_gm1(5).Enabled());
         EXPECT_FALSE(p.opt_gm1(11).Enabled());
         EXPECT_FALSE(p.fra_gm1(3).Enabled());
         EXPECT_FALSE(p.opt_gm1(7).Enabled());
         EXPECT_FALSE(f.opt_menu(3).Enabled());
         EXPECT_FALSE(f.inp_menu[3]->Enabled());
         EXPECT_FALSE(f.opt_menu(8).Enabled());
         EXPECT_FALSE(f.inp_menu[9]->Enabled());
         EXPECT_FALSE(p.fra_c(1).Enabled());
         EXPECT_TRUE(p.txt_gm2(0).Enabled());    // normal still ticked
         EXPECT_FALSE(p.txt_gm2(8).Enabled());   // seismic row
         EXPECT_FALSE(p.lbl_gm2(15).Enabled());
         // One of the boxes after the four rows of eight; it closes with the seismic state like
         // the row itself.
         EXPECT_FALSE(p.txt_gm2(33).Enabled());
       },
       {}},
      {"ticking a wave case opens its row, page 3 and the wave inputs",
       [this](DesignConditionsPage& p) { p.Chk_KntPtn(10).Press(); },
       [this](DesignConditionsPage& p, mainwindow::Form1& f) {
         // Box 16 is 8 * 2, the first factor of state 2, which is the state of the case ticked at
         // index 10 = 4 * 2 + 2.
         EXPECT_TRUE(p.txt_gm2(16).Enabled());
         EXPECT_TRUE(p.lbl_gm2(8).Enabled());
         // The row of state 3 starts at 24 and stays closed, since no case of that state is
         // ticked.
         EXPECT_FALSE(p.txt_gm2(24).Enabled());
         EXPECT_TRUE(f.opt_menu(3).Enabled());
         EXPECT_TRUE(p.fra_gm1(14).Enabled());
         EXPECT_TRUE(p.opt_Fuyo(0).Enabled());
       },
       {}},
      {"anchor on, then the pitch check: M1, the pitch falls back",
       [this](DesignConditionsPage& p) {
         Tab(6);
         p.Opt_Anka(0).Press();
         Tab(7);
         p.opt_gm1(20).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1&) {
         // The later choice gives way and the anchors remain. The pitch box closes again because
         // it follows the option that has fallen back.
         EXPECT_TRUE(p.opt_gm1(19).Value());
         EXPECT_TRUE(p.Opt_Anka(0).Value());
         EXPECT_FALSE(p.txt_gm1(10).Enabled());
       },
       {{kM1, "設定確認"}}},
      {"pitch on, then the anchor check: M2, the anchor falls back",
       [this](DesignConditionsPage& p) {
         Tab(7);
         p.opt_gm1(20).Press();
         Tab(6);
         p.Opt_Anka(0).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1&) {
         // The mirror image of the case before: now the anchors were chosen last and fall back,
         // and the pitch with its box stays.
         EXPECT_TRUE(p.Opt_Anka(1).Value());
         EXPECT_TRUE(p.opt_gm1(20).Value());
         EXPECT_TRUE(p.txt_gm1(10).Enabled());
       },
       {{kM2, "設定確認"}}},
      {"EHD to tie-bar with uplift: M3, uplift off and closed; back to EHD it opens",
       [this](DesignConditionsPage& p) {
         Tab(6);
         p.Opt_Anka(14).Press();
         Tab(6);
         p.Opt_Anka(12).Press();
         Tab(6);
         p.Opt_Anka(13).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1&) {
         // Switched off by the change of kind, not by the user, which is why a message has to say
         // so.
         EXPECT_TRUE(p.Opt_Anka(11).Value());
         EXPECT_FALSE(p.Fra_Anka(10).Enabled());
         EXPECT_FALSE(p.Opt_Anka(12).Enabled());
         EXPECT_FALSE(p.Txt_Anka(23).Enabled());
         Tab(6);
         p.Opt_Anka(14).Press();
         EXPECT_TRUE(p.Opt_Anka(12).Enabled());
         EXPECT_TRUE(p.lbl_Anka(27).Enabled());
         // Back at the EHD the options are open, but uplift is still off. Its value box waits
         // until option 12 is pressed again.
         EXPECT_FALSE(p.Txt_Anka(23).Enabled());
         Tab(6);
         p.Opt_Anka(12).Press();
         EXPECT_TRUE(p.Txt_Anka(23).Enabled());
       },
       {{kM3, model::kApplicationTitle}}},
      {"anchor on with per-point tension: the switches open; anchor off closes them",
       [this](DesignConditionsPage& p) {
         Tab(6);
         p.Opt_Anka(0).Press();
         Tab(6);
         // Per-point tension affects two other pages: the switches on the check-point and
         // tsunami-point pages open once the anchor check is on as well.
         p.Opt_Anka(3).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1&) {
         EXPECT_TRUE(p.AnchorTensionChoice());
         EXPECT_TRUE(pages.check_points.Fra_TblKnt->Enabled());
         EXPECT_TRUE(pages.check_points.Opt_TblKnt(1).Enabled());
         EXPECT_TRUE(pages.tsunami_points.Fra_TblTuKnt->Enabled());
         EXPECT_TRUE(pages.tsunami_points.Opt_TblTuKnt(1).Enabled());
         Tab(6);
         p.Opt_Anka(1).Press();
         // The answer depends on both choices. Switching the anchor check off is enough to close
         // the other pages' switches, with the tension option untouched.
         EXPECT_FALSE(p.AnchorTensionChoice());
         EXPECT_FALSE(pages.check_points.Fra_TblKnt->Enabled());
         EXPECT_FALSE(pages.tsunami_points.Fra_TblTuKnt->Enabled());
       },
       {}},
      {"earth-pressure source: calculated closes Cmd_Dat and keeps the mode",
       [this](DesignConditionsPage& p) {
         Tab(2);
         p.opt_gm1(16).Press();
         // No store has run here: pressing the option writes the input mode to the model at once.
         EXPECT_EQ(M().EarthPressureLoadInput, 1);
         EXPECT_TRUE(p.Cmd_Dat->Enabled());
         Tab(2);
         p.opt_gm1(14).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1&) {
         EXPECT_FALSE(p.Cmd_Dat->Enabled());
         EXPECT_EQ(M().EarthPressureLoadInput, 1);
         Tab(2);
         p.opt_gm1(15).Press();
         EXPECT_EQ(M().EarthPressureLoadInput, 0);
       },
       {}},
      {"two friction digits round every check point in use; three restores nothing",
       [this](DesignConditionsPage& p) {
         // Three points get a value but just two are in use, so the third shows whether rounding
         // stops at the count.
         M().CheckPointCount = 2;
         M().CheckPoints[0].Friction = 0.606;
         M().CheckPoints[1].Friction = 0.544;
         M().CheckPoints[2].Friction = 0.606;
         Tab(7);
         // Selects three digits first, so that the press after it is a change to two digits.
         p.opt_gm1(10).Press();
         Tab(7);
         p.opt_gm1(9).Press();
       },
       [this](DesignConditionsPage& p, mainwindow::Form1&) {
         EXPECT_DOUBLE_EQ(M().CheckPoints[0].Friction, 0.61);  // 0.606 to 0.01, half up
         EXPECT_DOUBLE_EQ(M().CheckPoints[1].Friction, 0.54);
         EXPECT_DOUBLE_EQ(M().CheckPoints[2].Friction, 0.606);  // not in use
         Tab(7);
         p.opt_gm1(10).Press();
         // The rounding has replaced the value in the model, and nothing keeps the old 0.606 to go
         // back to.
         EXPECT_DOUBLE_EQ(M().CheckPoints[0].Friction, 0.61);
       },
       {}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    f->new_->Press();
    f->SelectPage(0);
    // Reset after the new data set and the page change, so that boxes raised by these do not count
    // for the case.
    boxes.Reset();
    c.act(P());
    c.check(P(), *f);
    // An ASSERT, because the loop below indexes the shown boxes by the expected count and would
    // run past their end if fewer had appeared.
    ASSERT_EQ(boxes.Shown().size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(boxes.Shown()[i].text, c.messages[i].first);
      EXPECT_EQ(boxes.Shown()[i].title, c.messages[i].second);
      EXPECT_EQ(boxes.Shown()[i].buttons, plat::Buttons::OK);
    }
  }
}

}  // namespace
}  // namespace mwtest

namespace mwtest {
namespace {

// A show fills the controls one after another, so the page passes through mixtures of the old and
// the new set. Conflicts are to be judged on the filled page: a passing mixture raises nothing,
// and a set that really holds a conflict raises its box once.
TEST_F(ConditionsPage, TheShowHoldsTheConflictChecksBackUntilThePageIsFilled) {
  // The previous set checks anchors, the shown one the pitch: no box, the pitch stays on.
  M().AnchorCheckOn = 1;
  // Brings the anchor check onto the page. The next show then has to switch the anchors off and
  // the pitch on in the same pass.
  P().ShowDesignConditions();
  M().AnchorCheckOn = 0;
  M().TideTrialOn = 1;
  boxes.Reset();
  P().ShowDesignConditions();
  EXPECT_EQ(boxes.Shown().size(), 0u);
  EXPECT_TRUE(P().opt_gm1(20).Value());
  EXPECT_TRUE(P().Opt_Anka(1).Value());

  // A set holding both: M1 once, the pitch is off in the model after the next store.
  M().AnchorCheckOn = 1;
  // Written into the model directly, as the controls would not let both be chosen.
  M().TideTrialOn = 1;
  boxes.Reset();
  P().ShowDesignConditions();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, kM1);
  EXPECT_TRUE(P().Opt_Anka(0).Value());
  // The show has corrected the controls. The model is expected to hold the pitch as off once the
  // page is stored.
  P().StoreDesignConditions();
  EXPECT_EQ(M().TideTrialOn, 0);
  EXPECT_EQ(M().AnchorCheckOn, 1);

  // Tie-bar with uplift in the set: M3 once, uplift off.
  M().TideTrialOn = 0;
  // Kind 0 is the tie-bar, which takes no uplift. The pitch was switched off just before, so the
  // other conflict cannot add a box.
  M().AnchorKind = 0;
  M().AnchorUplift = 1;
  boxes.Reset();
  P().ShowDesignConditions();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, kM3);
  EXPECT_TRUE(P().Opt_Anka(11).Value());
}

// The dialog table entries, swapped for recording fakes while a test runs.
class FakeDialogs {
 public:
  // Copies the whole table, so a test may empty it or replace entries freely.
  FakeDialogs() : saved_(pages::PageDialogs()) {}
  // Puts the old table back however the test ends, also after an ASSERT that returns early. The
  // entries the test sets refer to this object, so they must not outlive it.
  ~FakeDialogs() { pages::PageDialogs() = saved_; }
  // Filled by the test's own entries, in the order in which the dialogs are asked for.
  std::vector<std::string> opened;

 private:
  pages::PageDialogTable saved_;
};

TEST_F(ConditionsPage, TheButtonsOpenTheirDialogs) {
  FakeDialogs fake;
  pages::PageDialogTable& t = pages::PageDialogs();
  // Empties the whole table first. A button without an entry must do nothing, and no real dialog
  // can open during the test.
  t = {};
  P().Cmd_AGm->SetEnabled(true);
  // Called as a function, so the handler runs even if the sub-tab is not in view. The enabling
  // just before keeps the button's own state from playing a part.
  P().Cmd_AGm_Click();  // nothing set: nothing happens
  t.h19_factors = [&](model::DesignModel&, plat::qt::Form&) { fake.opened.push_back("h19"); };
  t.h30_factors = [&](model::DesignModel&, plat::qt::Form&) { fake.opened.push_back("h30"); };
  t.force_reduction = [&](model::DesignModel&, const geometry::FigureView&, plat::qt::Form&) {
    fake.opened.push_back("reduction");
  };
  t.earth_pressure = [&](model::DesignModel& m, plat::qt::Form&) {
    // The page was stored first: the case ticked just before and the input mode.
    EXPECT_EQ(m.CaseSelection[2][2], 1);
    // Tested inside the entry because the point is the state of the model at the moment the dialog
    // opens, not afterwards.
    EXPECT_EQ(m.EarthPressureMode, 2);
    EXPECT_EQ(m.EarthPressureLoadInput, 1);
    fake.opened.push_back("earth");
  };

  f->SelectPage(0);
  Tab(0);
  P().Opt_AGm(1).Press();
  P().Chk_KntPtn(10).Press();  // not stored by 部分係数設定
  P().Cmd_AGm->Press();
  P().Opt_AGm(2).Press();
  P().Cmd_AGm->Press();
  EXPECT_EQ(M().CaseSelection[2][2], 0);
  // The model still says 0 although the page has been through H19 and H30. The button therefore
  // picks its dialog from the option on the page, not from the stored method.
  EXPECT_EQ(M().PartialFactorMethod, 0);
  Tab(2);
  P().opt_gm1(16).Press();
  P().Cmd_Dat->Press();
  // The button is hidden unless the force-reduction option is set, so the test shows and enables
  // it by hand before pressing it.
  P().Cmd_DtTei->SetVisible(true);
  P().Cmd_DtTei->SetEnabled(true);
  P().Cmd_DtTei->Press();
  // Checks the order too, and that no button opened its dialog twice.
  EXPECT_EQ(fake.opened, (std::vector<std::string>{"h19", "h30", "earth", "reduction"}));
}

}  // namespace
}  // namespace mwtest

namespace mwtest {
namespace {

// ---- hints, reformatting and input checks ----

TEST(ConditionsHints, TheReferenceTextOfAnRwlBox) {
  struct Case {
    // The level of the box's own tide row and the H.W.L. The difference is hwl - level, so a row
    // above the H.W.L. gives a negative one, 2.0 - 2.5 = -0.5, and takes the same text as a
    // difference of zero.
    double level, hwl;
    const char* text;
  };
  const Case cases[] = {
      // diff 2, thirds 0 + 2/3 = 0.667 and 0 + 4/3 = 1.333
      {0.0, 2.0, "参考値  潮位差 2.000   潮位差 1/3 = 0.667    (潮位差2/3 = 1.333)"},
      {2.0, 2.0, "参考値  潮位差 0.000  R.W.L. = 検討潮位 = 2.000"},  // the H.W.L. row
      {2.5, 2.0, "参考値  潮位差 -0.500  R.W.L. = 検討潮位 = 2.500"},
      {0.0, 0.00005, "参考値  潮位差 0.000  R.W.L. = 検討潮位 = 0.000"},  // below 0.0001
  };
  for (const Case& c : cases) EXPECT_EQ(pages::RwlReferenceText(c.level, c.hwl), c.text) << c.level;
}

TEST(ConditionsHints, TideLevelNamesAndAnchorAnglesAreChecked) {
  // Ends with the open bracket; the cases add the refused name, the closing bracket and, for this
  // message, the counted width.
  const std::string too_long = "潮位名称は半角15文字までとして下さい。\r\n[";
  const std::string file = "ファイル名に使用できない文字 \\/\"<>?:|* は入力しないで下さい。\r\n[";
  struct Case {
    // The box number decides which checks apply: A/B is refused in box 17 but accepted in box 21.
    int box;
    std::string name;
    // In the order shown: length first, then the file-name characters. An empty list means that
    // the name is accepted.
    std::vector<std::string> messages;
  };
  // Width is counted in half-width characters, a full-width one as two. Eight of them make 16 and
  // are refused; seven and one Latin letter make 7 * 2 + 1 = 15 and pass.
  const std::vector<Case> cases = {
      {17, "ABCDEFGHIJKLMNO", {}},
      {17, "ABCDEFGHIJKLMNOP", {too_long + "ABCDEFGHIJKLMNOP] = 16文字"}},
      {21, "潮位潮位潮位潮位", {too_long + "潮位潮位潮位潮位] = 16文字"}},
      {22, "潮位潮位潮位潮A", {}},
      {17, "A/B", {file + "A/B]"}},
      {21, "A/B", {}},
      {3, "ABCDEFGHIJKLMNO*", {too_long + "ABCDEFGHIJKLMNO*] = 16文字", file + "ABCDEFGHIJKLMNO*]"}},
      {23, "A\xF0\x9F\x98\x80", {"保存できない文字「\xF0\x9F\x98\x80」が含まれています。"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pages::TideNameMessages(c.box, c.name), c.messages) << c.box << " " << c.name;

  const std::string angle = "傾斜角 0度＜α＜180度 の範囲で設定して下さい。";
  // The empty text is refused like 0. At the upper end 179.9995 is already refused, while 179.999
  // below still passes.
  for (const char* refused : {"0", "-10", "", "179.9995", "180"})
    EXPECT_EQ(pages::AnchorAngleMessage(refused), angle) << refused;
  for (const char* passed : {"0.0001", "90", "179.999"})
    EXPECT_EQ(pages::AnchorAngleMessage(passed), "") << passed;
}

TEST_F(ConditionsPage, BoxesAreRewrittenInTheirPatternOnLeaving) {
  struct Case {
    plat::qt::TextBox* box;
    // Calls the handler directly, so the test does not depend on which sub-tab is in view or where
    // the focus is.
    std::function<void()> leave;
    const char* typed;
    const char* shown;
  };
  DesignConditionsPage& p = P();
  // The pattern belongs to the box: 12.345 becomes 12.3 in Txt_Anka(20) and stays in Txt_Anka(12).
  // Text that is no number is treated differently too: txt_gm2(3) turns abc into 0.000, while
  // txt_gm1(4) leaves it and the empty text alone.
  const std::vector<Case> cases = {
      {&p.Txt_Anka(20), [&] { p.Txt_Anka_LostFocus(20); }, "12.345", "12.3"},
      {&p.Txt_Anka(12), [&] { p.Txt_Anka_LostFocus(12); }, "12.345", "12.345"},
      {&p.Txt_Anka(23), [&] { p.Txt_Anka_LostFocus(23); }, "1", "1.00"},
      {&p.txt_gm1(20), [&] { p.txt_gm1_LostFocus(20); }, "12.345", "12.345"},
      {&p.txt_gm2(12), [&] { p.txt_gm2_LostFocus(12); }, "12.345", "12.345"},
      {&p.txt_gm2(3), [&] { p.txt_gm2_LostFocus(3); }, "abc", "0.000"},
      {&p.txt_gm1(4), [&] { p.txt_gm1_LostFocus(4); }, "abc", "abc"},
      {&p.txt_gm1(4), [&] { p.txt_gm1_LostFocus(4); }, "", ""},
      {&p.txt_gm1(4), [&] { p.txt_gm1_LostFocus(4); }, "0.2", "0.200"},
      {&p.txt_gm1(17), [&] { p.txt_gm1_LostFocus(17); }, "1.5", "1.5"},  // a name
      {&p.Txt_seru(1), [&] { p.Txt_seru_LostFocus(1); }, "0.5", "0.50"},
      {&p.Txt_seru(2), [&] { p.Txt_seru_LostFocus(2); }, "0.5", "0.500"},
      {p.Txt_a.get(), [&] { p.Txt_a_LostFocus(); }, "0.5", "0.5000"},
  };
  for (const Case& c : cases) {
    c.box->SetText(c.typed);
    c.leave();
    EXPECT_EQ(c.box->Text(), c.shown) << c.box->FullName() << " " << c.typed;
  }
}

TEST_F(ConditionsPage, HoverAndFocusWriteTheirHints) {
  DesignConditionsPage& p = P();
  const std::string wave = "波浪－引き波時の検討を行います。";
  const std::string tsunami = "津波－引き波時の検討を行います。";
  // A marker put into the panel before each case. It tells a control that writes no hint from one
  // that clears the panel with an empty text.
  const std::string kept = "(kept)";
  struct Case {
    const char* name;
    std::function<void()> act;
    std::string hint;
  };
  // For the case boxes the hints fit the index modulo 4: 2 and 18 give 2 and the wave text, 7
  // gives 3 and the tsunami text, 16 gives 0 and writes nothing. The cases share one page, so a
  // method selected in one stays selected for those after it.
  const std::vector<Case> cases = {
      {"Chk_KntPtn(2)", [&] { p.Chk_KntPtn(2).MouseOver(); }, wave},
      {"Chk_KntPtn(7)", [&] { p.Chk_KntPtn(7).MouseOver(); }, tsunami},
      {"Chk_KntPtn(18) by its index", [&] { p.Chk_KntPtn(18).MouseOver(); }, wave},
      {"Chk_KntPtn(16)", [&] { p.Chk_KntPtn(16).MouseOver(); }, kept},
      {"fra_gm1(6)", [&] { p.fra_gm1(6).MouseOver(); },
       "通常、各項目同じ値を入力します。深層混合処理地盤の本体工を検討する際にそれぞれ設定する場合があります。"},
      {"Fra_Anka(5) safety factors", [&] { p.Fra_Anka(5).MouseOver(); },
       "安全率法 Tas=1/F･Tus → F={3.8 or 2.5}"},
      {"Fra_Anka(5) H30",
       [&] {
         // Selected before the hover, because the hint for this frame is chosen by the method.
         p.Opt_AGm(2).SetValue(true);
         p.Fra_Anka(5).MouseOver();
       },
       "部分係数法(H30) Tas=fs･Tys → fs={0.5 or 0.6}"},
      {"Fra_Anka(5) H19 clears",
       [&] {
         p.Opt_AGm(1).SetValue(true);
         p.Fra_Anka(5).MouseOver();
       },
       ""},
      {"Fra_Anka(0) clears", [&] { p.Fra_Anka(0).MouseOver(); }, ""},
      {"opt_gm1(0) focus clears", [&] { p.opt_gm1_GotFocus(0); }, ""},
      {"opt_e(0) focus leaves", [&] { p.opt_e_GotFocus(0); }, kept},
      {"opt_e(3) focus", [&] { p.opt_e_GotFocus(3); },
       "水位 RWLd = RWL･γRWL      水位差 RWLd = WL + (RWL-WL)･γRWL"},
      {"txt_gm2(14) focus", [&] { p.txt_gm2_GotFocus(14); },
       "許容端趾圧の値を0.0とした場合、壁体底面反力の判定をキャンセルします。"},
      {"txt_gm2(13) focus clears", [&] { p.txt_gm2_GotFocus(13); }, ""},
      {"Txt_Anka(24) focus", [&] { p.Txt_Anka_GotFocus(24); },
       "0.0の場合、標準(カタログ値)の削孔径を使用します。"},
      {"Txt_Anka(23) focus leaves", [&] { p.Txt_Anka_GotFocus(23); }, kept},
      {"txt_gm1(3) focus: the file-name characters once each", [&] { p.txt_gm1_GotFocus(3); },
       "※ ファイル名で使用する場合がありますので、使用出来ない文字 \\/\"<>?:|* は入力しないで下さい。"},
      {"txt_gm1(14) focus: the R.W.L. reference read from the boxes",
       [&] {
         // Fills the level of the first tide row and the H.W.L. on the page. The model is not
         // stored, so the hint can only come from the boxes.
         p.txt_gm1(11).SetText("0.000");
         p.txt_gm1(12).SetText("2.000");
         p.txt_gm1_GotFocus(14);
       },
       "参考値  潮位差 2.000   潮位差 1/3 = 0.667    (潮位差2/3 = 1.333)"},
      {"txt_gm1(0) focus leaves", [&] { p.txt_gm1_GotFocus(0); }, kept},
  };
  for (const Case& c : cases) {
    // Has to be renewed for each case, since the one before may have written its own hint.
    f->stv_gm->SetPanelText(1, kept);
    c.act();
    EXPECT_EQ(f->stv_gm->PanelText(1), c.hint) << c.name;
  }
  p.txt_gm1(13).SetText("12.5");
  p.txt_gm1_GotFocus(13);
  // The selection can be read from Qt's line edit only, so the box's widget is cast. Taking the
  // focus must select the whole text, ready to be typed over.
  auto* line = qobject_cast<QLineEdit*>(p.txt_gm1(13).Widget());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->selectedText().toStdString(), "12.5");
}

TEST_F(ConditionsPage, FiguresFollowTheMouse) {
  DesignConditionsPage& p = P();
  struct Case {
    std::function<void()> hover;
    // Which of the three picture boxes shows the figure, and the figure's number.
    int box, figure;
  };
  const std::vector<Case> cases = {
      {[&] { p.fra_a(1).MouseOver(); }, 0, 1},   {[&] { p.opt_a(7).MouseOver(); }, 0, 3},
      {[&] { p.fra_e(0).MouseOver(); }, 0, 12},  {[&] { p.fra_b(1).MouseOver(); }, 1, 10},
      {[&] { p.fra_b(2).MouseOver(); }, 1, 11},  {[&] { p.opt_Fuyo(1).MouseOver(); }, 2, 8},
  };
  // The order matters for the check after the loop: the last hover that draws in box 0 is the one
  // on fra_e(0), which leaves figure 12 there.
  for (const Case& c : cases) {
    c.hover();
    EXPECT_EQ(p.FigureShown(c.box), c.figure);
  }
  p.fra_a(0).MouseOver();  // no figure of its own: the box keeps the last one
  EXPECT_EQ(p.FigureShown(0), 12);

  // Sub-tab 2 of the example with a figure shown, and every figure on its own.
  f->OpenNamedFile(ExampleFile());
  f->Resize(17000, 11000);  // the figures stand beside the option frames
  f->SelectPage(0);
  Tab(2);
  p.opt_a(6).MouseOver();
  Shot("PLOX_V6_conditions_figure.png");
  const fs::path dir = fs::path(QW_BIN_DIR).parent_path() / "tests";
  // There is no figure 6 in this list. The numbers run across the three picture boxes, so the box
  // has to be worked out for each figure.
  for (int fig : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}) {
    p.fra_a(1).MouseOver();  // any hover: then the figure itself
    // Figures 5, 10 and 11 belong to box 1, 7 to 9 to box 2, and the rest to box 0.
    const int box = (fig == 5 || fig == 10 || fig == 11) ? 1 : (fig >= 7 && fig <= 9) ? 2 : 0;
    if (box == 0 && fig == 1) p.fra_a(1).MouseOver();
    // Figure 2 comes from opt_a(6), 3 from opt_a(7) and 4 from opt_a(8).
    if (box == 0 && fig >= 2 && fig <= 4) p.opt_a(fig + 4).MouseOver();
    if (fig == 12) p.fra_e(0).MouseOver();
    if (fig == 5) p.fra_b(0).MouseOver();
    if (fig == 10) p.fra_b(1).MouseOver();
    if (fig == 11) p.fra_b(2).MouseOver();
    // Figures 7, 8 and 9 come from opt_Fuyo 0, 1 and 2.
    if (box == 2) p.opt_Fuyo(fig - 7).MouseOver();
    // Stops before the image is saved, so a wrong figure cannot be written under this figure's
    // name.
    ASSERT_EQ(p.FigureShown(box), fig);
    const fs::path png = dir / ("PLOX_V6_conditions_fig" + std::to_string(fig) + ".png");
    EXPECT_TRUE(p.pic_a[box]->Widget()->grab().save(QString::fromStdString(png.string()), "PNG"));
  }
}

// At the main window's own size each explanation figure lies whole inside its page and
// covers no control of it, with every optional control shown.
TEST_F(ConditionsPage, TheExplanationFiguresAreSeenWholeAtTheWindowsOwnSize) {
  // The window measures in units of 15 to a pixel, so this is 808 pixels. The test makes sense
  // only at the untouched start size, hence the ASSERT.
  ASSERT_EQ(f->Width(), 808 * 15);
  ASSERT_EQ(f->Height(), 615 * 15);
  mainwindow::ProgramOptions o;
  // Shows the optional controls too, which gives the most crowded page a figure has to share.
  o.liquefaction = o.force_reduction = true;
  P().ApplyOptions(o);
  f->SelectPage(0);
  // The sub-tab that holds each picture box: box 0 on tab 2, box 1 on tab 4 and box 2 on tab 3.
  constexpr int kTabs[3] = {2, 4, 3};
  for (int b = 0; b < 3; ++b) {
    Tab(kTabs[b]);
    // Lets the page finish showing and laying out before visibility and positions are read.
    QApplication::processEvents();
    QWidget* pic = P().pic_a[b]->Widget();
    QWidget* page = pic->parentWidget();
    ASSERT_TRUE(pic->isVisible()) << b;
    EXPECT_EQ(pic->size(), QSize(285, 327)) << b;
    EXPECT_TRUE(page->rect().contains(pic->geometry()))
        << "pic_a(" << b << ") at " << pic->x() << "," << pic->y() << " in a page of "
        << page->width() << "x" << page->height();
    // Searches at every depth, so controls inside frames are compared as well as the frames
    // themselves.
    for (QWidget* w : page->findChildren<QWidget*>()) {
      // Leaves out the picture itself, hidden controls, and widgets without the plat_control
      // property, which do not count as controls of the page.
      if (w == pic || !w->isVisible() || !w->property("plat_control").isValid()) continue;
      // The position of a nested control is relative to its own parent. It is mapped to the page,
      // the system in which the picture's geometry is given.
      const QRect there(w->mapTo(page, QPoint(0, 0)), w->size());
      EXPECT_FALSE(there.intersects(pic->geometry()))
          << "pic_a(" << b << ") covers " << w->objectName().toStdString();
    }
  }
}

// Covers both ways a bad name can be caught: on leaving the box, where the handler asks to keep
// the focus, and at a store from the toolbar, where the box is never left.
TEST_F(ConditionsPage, RefusedBoxesKeepTheFocusAndAreNotStored) {
  DesignConditionsPage& p = P();
  bool cancel = false;
  p.txt_gm1(3).SetText("ABCDEFGHIJKLMNO*");
  p.txt_gm1_Validate(3, cancel);
  EXPECT_TRUE(cancel);
  // The name breaks two rules, 16 characters instead of 15 and a character barred from file names,
  // and each rule raises its own box.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].title, model::kApplicationTitle);
  EXPECT_EQ(boxes.Shown()[1].icon, plat::Icon::None);
  // Puts a valid name back, so that the store further down finds just the one bad name planted for
  // it.
  p.txt_gm1(3).SetText("B");
  cancel = false;
  p.Txt_Anka(0).SetText("90");
  p.Txt_Anka_Validate(cancel);
  EXPECT_FALSE(cancel);

  // The toolbar's save takes no focus: the store repeats the check.
  boxes.Reset();
  f->SelectPage(0);
  // The name the model holds now. The refused text must not replace it, neither in the model nor
  // in the saved file.
  const std::string before = M().TideLevelNames[2];
  p.txt_gm1(17).SetText("ABCDEFGHIJKLMNOP");
  p.Txt_Anka(0).SetText("0");  // below 0.0001: stored as 1.0, not refused
  const fs::path saved = root / "data" / "names.TJ3";
  // Prepares the answer to the file dialog, which the press of the save button will ask for.
  dialogs.Expect(saved.string());
  f->add_save->Press();
  // One box, for the name. The angle of 0 is corrected without a word, and the save goes through
  // in spite of the refused name.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "潮位名称は半角15文字までとして下さい。\r\n[ABCDEFGHIJKLMNOP] = 16文字");
  // The refused text stays in the box, so the user can correct it.
  EXPECT_EQ(p.txt_gm1(17).Text(), "ABCDEFGHIJKLMNOP");
  // Clears the model before the file is opened, so the values checked below come from the file and
  // not from memory.
  f->new_->Press();
  f->OpenNamedFile(saved.string());
  EXPECT_EQ(M().TideLevelNames[2], before);
  EXPECT_EQ(M().AnchorAngle, 1.0);
}

}  // namespace
}  // namespace mwtest
