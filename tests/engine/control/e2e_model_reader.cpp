// Condition files written by PLOX_V6's data-file writer (WriteDataFile, mode 1) and read
// by the engine's reader: for each form of earth pressure, and for a model of each block
// type, the tables hold the model's values.
#include <gtest/gtest.h>

#ifdef QW_HAVE_MODEL

#include "engine_control/condition_reader.h"
#include "engine_control/tables.h"
#include "engine_test_util.h"
#include "model/design_model.h"
#include "model/testing/rich_model.h"
#include "platform/cp932.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;
using model::DesignModel;

// Each test gets its own scratch folder and its own recorder for message boxes. The engine's
// tables are global (eng), so a test writes a model, lets the engine read the file, and then
// compares eng with the model field by field.
class ModelWrittenFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // eng outlives a test, so it is cleared first; otherwise values left by an earlier test could
    // satisfy the comparisons.
    engine::reset_engine_tables();
    // The service is held by address and boxes dies with the fixture, so TearDown has to clear the
    // pointer again.
    plat::SetMessageService(&boxes);
  }
  void TearDown() override { plat::SetMessageService(nullptr); }

  // The model as the pages leave it: a dimension line holds at most 50 points there (the
  // model's arrays have room for 51, the engine's table for 50).
  static std::unique_ptr<DesignModel> rich(int16_t earth_pressure_mode) {
    auto m = model::fixtures::MakeRichModel(earth_pressure_mode);
    // A count of 51 becomes 50 and smaller counts stay as they are. The explicit int16_t lets the
    // literal 50, an int, be compared with the count as one type.
    for (auto& n : m->DimensionLineCounts) n = std::min<int16_t>(n, 50);
    return m;
  }
  // Writes the model as VXMJKN.CAL into the working folder and reads it.
  void write_and_read(DesignModel& m) {
    // read_condition_file takes no path, so the writer must be pointed at the same folder that the
    // reader works in.
    m.ProgramFolder = folder.path().string();
    ASSERT_TRUE(model::WriteDataFile(m, "CAL", 1));
    // stop_of runs the reader and hands back the stop if there was one; an empty result means the
    // reader ran to its end.
    auto stop = engine_test::stop_of([] { engine::read_condition_file(); });
    // On a stop, the text of the first message box is added to the failure. The empty check comes
    // first because a stop without a box would leave no element 0 to read.
    ASSERT_FALSE(stop) << (boxes.Shown().empty() ? "" : boxes.Shown()[0].text);
    EXPECT_TRUE(boxes.Shown().empty());
  }
  // Declared as a member so that the folder exists before SetUp runs and lasts until the test is
  // over.
  test_support::WorkingScratchFolder folder;
  plat::ScriptedMessageService boxes;
};

// Compares the general conditions with the tables filled by the last read. EXPECT_EQ compares
// exactly, with no tolerance, so values have to come through the file unchanged. Larger tables are
// sampled at chosen rows or entries, not compared in full.
void expect_head(const DesignModel& m) {
  const engine::EngineConditions& c = eng.cond;
  // The version is a fixed number here, not a model field, so a change of the version written to
  // the file has to be made here too.
  EXPECT_EQ(c.file_version, 6008);
  EXPECT_EQ(c.title, m.Title);
  EXPECT_EQ(c.job_name, m.JobName);
  EXPECT_EQ(c.standard, m.DesignStandard);
  EXPECT_EQ(c.road_overturn_mode, m.OverturnByEccentricity);
  EXPECT_EQ(c.PartialFactorMethod, m.PartialFactorMethod);
  EXPECT_EQ(c.sf_reports_too, m.H19SafetyFactorReport);
  const auto& p = m.PsfH19;
  // The engine keeps one table by row and the model several members. The row numbers in the
  // model's names count from 1 and the engine's from 0: PsfH19Row12 is f[11] and PsfH19Row17 is
  // f[16].
  for (int k = 0; k < 17; ++k) {
    EXPECT_EQ(eng.psf.f[0][k], p.PsfH19Row1[k]);
    EXPECT_EQ(eng.psf.f[3][k], p.PsfH19Table4[0][k]);
    EXPECT_EQ(eng.psf.f[10][k], p.PsfH19Table5[3][k]);
    EXPECT_EQ(eng.psf.f[11][k], p.PsfH19Row12[k]);  // structural analysis factor
    EXPECT_EQ(eng.psf.f[16][k], p.PsfH19Row17[k]);
  }
  // Rows 0 and 6 of the model's four-column table go to separate named arrays in the engine, one
  // value for each design situation.
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(eng.h19.gamma_q[s], p.PsfH19Rows4[0][s]);
    EXPECT_EQ(eng.h19.gamma_r_clayey[s], p.PsfH19Rows4[6][s]);
  }
  // Throughout, t is the tide level and s the design situation, four of each. Where the engine has
  // a flat case number it is t * 4 + s.
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(eng.tide[t].tide_name, m.TideLevelNames[t]);
    EXPECT_EQ(eng.tide[t].tide_level, m.TideLevels[t]);
    EXPECT_EQ(eng.tide[t].rwl, m.ResidualWaterLevels[t]);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(eng.cases.case_on[t][s], m.CaseSelection[t][s]);
  }
  EXPECT_EQ(c.water_gamma, m.WaterUnitWeight);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c.kh[i], m.SeismicCoefficients[i]);
  EXPECT_EQ(c.apparent_kh_mode, m.ApparentSeismicMethod);
  // The indices are swapped between the two sides: the engine has the kind of factor first, the
  // model the situation first.
  for (int k = 0; k < 8; ++k)
    for (int s = 0; s < 4; ++s) EXPECT_EQ(eng.safety.sf[k][s], m.SafetyFactors[s][k]);
  EXPECT_EQ(eng.safety.e_limit[2], m.EccentricityLimitChoice[2]);
  EXPECT_EQ(eng.safety.d_limit[3], m.ActionPointLimitChoice[3]);
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(eng.surcharge[n].sc_from, m.SurchargeXmins[n]);
    EXPECT_EQ(eng.surcharge[n].sc_to, m.SurchargeXmaxs[n]);
    // The engine stores the 16 intensities of a surcharge in one row. For t = 2 and s = 1 the
    // value is sc_value[9], taken from SurchargeIntensities[n][2][1].
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s)
        EXPECT_EQ(eng.surcharge[n].sc_value[t * 4 + s], m.SurchargeIntensities[n][t][s]);
  }
  EXPECT_EQ(c.bearing_with_wall_surcharge, m.SurchargeOnWallCalc);
  EXPECT_EQ(c.embankment_angle_mode, m.EmbankmentFailureAngle);
  EXPECT_EQ(c.ep_reduce_ratio, m.EarthPressureReduction);
  EXPECT_EQ(c.ep_input_mode, m.EarthPressureMode);
  EXPECT_EQ(c.liquefaction_gamma, m.LiquefactionValue);
  EXPECT_EQ(c.rwp_bottom_mode, m.ResidualPressureBottom);
  EXPECT_EQ(c.dwp_ground_level, m.DynamicPressureGroundLevel);
  EXPECT_EQ(c.crown_level, m.CrownLevel);
  EXPECT_EQ(c.wave_lower_level, m.WaveBottomLevel);
  EXPECT_EQ(c.backwash_uplift_mode, m.NegativeUplift);
  EXPECT_EQ(c.reaction_width, m.ReactionWidth);
  EXPECT_EQ(c.inclined_report_mode, m.BishopSmallInclinationReport);
  EXPECT_EQ(eng.cellular.cp_sw, m.CellularPullOutOn);
  EXPECT_EQ(eng.cellular.cp_surcharge, m.CellularSurcharge);
  EXPECT_EQ(eng.cellular.cp_load_count, m.CellularLoadLayerCount);
  // Only the layers in use are compared; entries past the count are left unchecked.
  for (int i = 0; i < m.CellularLoadLayerCount; ++i) {
    EXPECT_EQ(eng.cellular.cp_from[i], m.CellularLayerTops[i]);
    EXPECT_EQ(eng.cellular.cp_gamma_sub[i], m.CellularLayerWeightsBelow[i]);
  }
  EXPECT_EQ(c.poly_cut_dir, m.PolygonSplitDirection);
  const engine::AnchorConditions& a = eng.anchor;
  EXPECT_EQ(a.anchor_sw, m.AnchorCheckOn);
  EXPECT_EQ(a.anchor_angle, m.AnchorAngle);
  EXPECT_EQ(a.anchor_spacing, m.AnchorSpacing);
  EXPECT_EQ(a.anchor_tau, m.AnchorSkinFriction);
  EXPECT_EQ(a.anchor_length_unit, m.AnchorLengthRounding);
  // The four design situations come from arrays in the model. The engine's bond stress, tension
  // and Ta arrays also have a fifth entry, which is checked after the loop.
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(a.anchor_tau_a[s], m.AnchorBondStresses[s]);
    EXPECT_EQ(a.anchor_tension[s], m.AnchorDesignTensions[s]);
    EXPECT_EQ(a.anchor_fs[s], m.AnchorLengthSafetyFactors[s]);
    EXPECT_EQ(a.anchor_tas_f[s], m.AnchorTasSafetyFactors[s]);
    EXPECT_EQ(a.anchor_ta_m[s], m.AnchorTaMs[s]);
    EXPECT_EQ(a.anchor_tas_pf[s], m.AnchorTasPartialFactors[s]);
  }
  // Index 4 is the tsunami push, which the model keeps in separate fields instead of a fifth array
  // entry.
  EXPECT_EQ(a.anchor_tau_a[4], m.AnchorBondStressTsunamiPush);
  EXPECT_EQ(a.anchor_tension[4], m.AnchorDesignTensionTsunamiPush);
  EXPECT_EQ(a.anchor_ta_m[4], m.AnchorTaMTsunamiPush);
  EXPECT_EQ(a.anchor_per_point, m.AnchorPerCheckPoint);
  for (int p = 0; p < 15; ++p) EXPECT_EQ(a.anchor_points[p], m.AnchorCheckPointSwitches[p]);
  EXPECT_EQ(a.anchor_h_mode, m.AnchorHorizontalAsAction);
  EXPECT_EQ(a.anchor_kind, m.AnchorKind);
  EXPECT_EQ(a.anchor_uplift, m.AnchorUplift);
  // One model array carries three different things: entry 0 is the uplift value, entries 1 and 2
  // are the x and y that go with it.
  EXPECT_EQ(a.anchor_uplift_value, m.AnchorUpliftValues[0]);
  EXPECT_EQ(a.anchor_base_x, m.AnchorUpliftValues[1]);
  EXPECT_EQ(a.anchor_base_y, m.AnchorUpliftValues[2]);
  EXPECT_EQ(a.anchor_drill_dia, m.AnchorHoleDiameter);
  EXPECT_EQ(c.point_notation, m.CheckPointNotation);
  EXPECT_EQ(c.rounding_rule, m.RoundingRule);
  EXPECT_EQ(c.kh_digits, m.SeismicDigits);
  EXPECT_EQ(c.heading_order, m.HeadingOrder);
  EXPECT_EQ(c.tide_trial_sw, m.TideTrialOn);
  EXPECT_EQ(c.tide_trial_pitch, m.TideTrialPitch);
  const auto& names = eng.situation_names.name;
  // The engine has the design method first and the situation second; the model has them the other
  // way round.
  for (int method = 0; method < 2; ++method)
    for (int s = 0; s < 4; ++s) {
      // The expected name is cut by the same CP932 helper at the limit of 60, so a model name
      // longer than that is compared in its shortened form.
      EXPECT_EQ(names[method][s].sit_heading, plat::Cp932Truncate(m.SituationNames[s][method], 60));
      EXPECT_EQ(names[method][s].sit_short,
                plat::Cp932Truncate(m.SituationShortNames[s][method], 60));
    }
  // The tsunami push names sit in column 4, after the four situations, and their first index goes
  // on to 2, beyond the two methods of the loop above.
  EXPECT_EQ(names[0][4].sit_heading, m.TsunamiPushName);
  EXPECT_EQ(names[1][4].sit_heading, m.TsunamiPushName2);
  EXPECT_EQ(names[2][4].sit_short, m.TsunamiPushShortName2);
  EXPECT_EQ(c.backfill_layers, m.SoilLayerMode);
  EXPECT_EQ(c.backfill_beta, m.SurfaceSlopeAngle);
  // For a single backfill layer the model still uses arrays; entry 0 is the one compared.
  EXPECT_EQ(c.backfill_phi, m.SingleLayerPhis[0]);
  EXPECT_EQ(c.backfill_liquefied, m.SingleLayerLiquefied[0]);
}

// Compares the sections that follow the general conditions. Counts that bound a loop are mostly
// asserted first, since a wrong count would make the row comparisons meaningless; a failed ASSERT
// leaves this function and skips the rest of it.
void expect_sections(const DesignModel& m) {
  ASSERT_EQ(eng.check_point_count, m.CheckPointCount);
  // All 15 slots are visited, not just the first CheckPointCount, so that a slot which is unused
  // in the model is also seen to be unused in the engine.
  for (int c = 0; c < 15; ++c) {
    const model::CheckPoint& mp = m.CheckPoints[c];
    const engine::EngineCheckPoint& p = eng.check_point[c];
    // A negative state marks an unused slot. Only the sign has to agree, not the number, and the
    // other fields of an unused slot are not compared.
    EXPECT_EQ(p.state < 0, mp.State < 0) << c;
    if (mp.State < 0) continue;
    EXPECT_EQ(p.pos_x_in, mp.X);
    EXPECT_EQ(p.pos_y, mp.Y);
    EXPECT_EQ(p.friction, mp.Friction);
    for (int b = 0; b < 20; ++b) EXPECT_EQ(p.related[b], mp.RelatedBlocks[b]);
    EXPECT_EQ(p.ep_count, mp.ActionPointCount);
    for (int k = 0; k < mp.ActionPointCount; ++k) {
      EXPECT_EQ(p.ep_x[k], mp.ActionPointXs[k]);
      EXPECT_EQ(p.ep_y[k], mp.ActionPointYs[k]);
      EXPECT_EQ(p.soil_delta_e[k], mp.LayerSeismicDeltas[k]);
      EXPECT_EQ(p.soil_saturated[k], mp.LayerSaturatedWeights[k]);
      EXPECT_EQ(p.soil_liquefied[k], mp.LayerLiquefied[k]);
    }
    // The field names do not pair up here: the surface slope travels in the model's SpareValue,
    // while SurfaceInclination becomes plane_angle.
    EXPECT_EQ(p.surface_slope, mp.SpareValue);
    EXPECT_EQ(p.plane_angle, mp.SurfaceInclination);
  }
  EXPECT_EQ(eng.passive.pp_mode, m.PassiveResistanceOn);
  EXPECT_EQ(eng.passive.pp_in_bearing, m.PassiveResistanceModeA);
  EXPECT_EQ(eng.passive.pp_no_conversion, m.PassiveResistanceModeB);
  for (int c = 0; c < m.CheckPointCount; ++c) {
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) {
        // The model's first index selects the resistance (0) or its moment (1) and the check point
        // comes last. The engine has the check point first and then the flat case number.
        EXPECT_EQ(eng.passive.pp_r[c][t * 4 + s], m.PassiveResistanceValues[0][t][s][c]);
        EXPECT_EQ(eng.passive.pp_mr[c][t * 4 + s], m.PassiveResistanceValues[1][t][s][c]);
      }
    const model::PassiveResistanceRow& r = m.PassiveResistanceRows[c];
    const engine::EngineCheckPoint& p = eng.check_point[c];
    EXPECT_EQ(p.pp_sw, r.Switch);
    EXPECT_EQ(p.pp_crown_level, r.Values[0]);  // 天端標高
    EXPECT_EQ(p.pp_base_width, r.Values[1]);   // 底面幅
    EXPECT_EQ(p.pp_crown_width, r.Values[2]);  // 天端幅
    EXPECT_EQ(p.pp_delta, r.SoilValues[3]);
    EXPECT_EQ(p.pp_k, r.ApparentSeismicCoefficient);
    // A row of ToePoints holds the x values first and the y values three places on: front is 0 and
    // 3, rear is 1 and 4.
    EXPECT_EQ(eng.uplift_toes[c].front_x, m.ToePoints[c][0]);
    EXPECT_EQ(eng.uplift_toes[c].front_y, m.ToePoints[c][3]);
    EXPECT_EQ(eng.uplift_toes[c].rear_x, m.ToePoints[c][1]);
    EXPECT_EQ(eng.uplift_toes[c].rear_y, m.ToePoints[c][4]);
  }

  ASSERT_EQ(eng.ground_count, m.GroundSectionCount);
  for (int g = 0; g < m.GroundSectionCount; ++g) {
    const model::GroundSection& ms = m.GroundSections[g];
    const engine::EngineGroundSection& s = eng.ground[g];
    EXPECT_EQ(s.ground_type, ms.GroundType);
    EXPECT_EQ(s.gamma_a, ms.GammaA);
    EXPECT_EQ(s.d3, ms.D3);
    EXPECT_EQ(s.shape_beta, ms.ShapeFactor);
    EXPECT_EQ(s.n_q, ms.Nq);
    EXPECT_EQ(s.nq_mode, ms.NFactorSource);
    EXPECT_EQ(s.phi_formula, ms.PhiFormula);
    EXPECT_EQ(s.clay_level, ms.ClayReferenceLevel);
    EXPECT_EQ(s.scp_level, ms.ScpValues[7]);
    // Distances and T values are each checked at entries 0 and 3 of the model's arrays, which have
    // single named fields in the engine.
    EXPECT_EQ(s.l1, ms.FishingPortDistances[0]);
    EXPECT_EQ(s.s2, ms.FishingPortDistances[3]);
    EXPECT_EQ(s.tl1, ms.FishingPortTs[0]);
    EXPECT_EQ(s.ts2, ms.FishingPortTs[3]);
    EXPECT_EQ(s.bearing_method, ms.FishingPortBearingMethod);
    EXPECT_EQ(s.nq_gamma_mode, ms.NqGammaRule);
    EXPECT_EQ(s.n_count, ms.TableRowCount);
    // In spite of its name, TableColumns is indexed by row first and column second: column 0 is
    // the level and column 5 the phi.
    for (int r = 0; r < ms.TableRowCount; ++r) {
      EXPECT_EQ(s.n_level[r], ms.TableColumns[r][0]);
      EXPECT_EQ(s.n_phi[r], ms.TableColumns[r][5]);
    }
    EXPECT_EQ(s.n_unit_mode, ms.TableSwitch);
    EXPECT_EQ(s.n_mean, ms.TableValuesB[1]);
    EXPECT_EQ(s.phi_mean, ms.TableValuesC[1]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.rock_qa[i], ms.RockBearingCapacities[i]);
  }

  for (int c = 0; c < 16; ++c) {
    // This undoes t * 4 + s: case 9 gives t = 2 and s = 1.
    const int t = c / 4, s = c % 4;
    ASSERT_EQ(eng.other_force.of_count[c], m.OtherForceRowCounts[t][s]);
    for (int j = 0; j < m.OtherForceRowCounts[t][s]; ++j) {
      // The model has the row number first and then tide and situation; the engine has the case
      // first and then the row.
      const model::OtherForceRow& mr = m.OtherForceRows[j][t][s];
      const engine::OtherForceRow& r = eng.other_force.row[c][j];
      EXPECT_EQ(r.of_name, mr.Name);
      EXPECT_EQ(r.of_v, mr.Values[0]);
      EXPECT_EQ(r.of_y, mr.Values[3]);
      EXPECT_EQ(r.of_m_mode, mr.MomentInput);
      EXPECT_EQ(r.of_mh, mr.MomentH);
      for (int f = 0; f < 5; ++f) EXPECT_EQ(r.of_factor[f], mr.Factors[f]);
      for (int p = 0; p < 15; ++p) EXPECT_EQ(r.of_points[p], mr.CheckPointSwitches[p]);
    }
  }
  EXPECT_EQ(eng.wave.wave_formula, m.PressureFormula);
  for (int t = 0; t < 4; ++t) {
    const engine::WaveTide& w = eng.wave.tide[t];
    EXPECT_EQ(w.wave_len_mode, m.WaveLengthModes[t]);
    EXPECT_EQ(w.wave_rwp_off, m.ResidualPressureSwitches[t]);
    EXPECT_EQ(w.wave_h, m.WaveHeights[t]);
    EXPECT_EQ(w.wave_l, m.WaveLengths[t]);
    // The two levels are easy to swap: sea_bed_h comes from SeaLevelsA and sea_bed_d from
    // SeaBedLevelsB.
    EXPECT_EQ(w.sea_bed_h, m.SeaLevelsA[t]);
    EXPECT_EQ(w.sea_bed_d, m.SeaBedLevelsB[t]);
    EXPECT_EQ(w.wave_lambda0, m.WaveHeightFactors[t]);
  }
  for (int k = 0; k < 5; ++k) {
    // The counts match only because rich() has cut them to 50; the reader stops at 51.
    ASSERT_EQ(eng.dimension_lists[k].count, m.DimensionLineCounts[k]);
    for (int j = 0; j < m.DimensionLineCounts[k]; ++j)
      EXPECT_EQ(eng.dimension_lists[k].y[j], m.DimensionLineYs[k][j]);
  }
  const engine::EmbankmentShape& e = eng.embankment;
  ASSERT_EQ(e.emb_count, m.EmbankmentPointCount);
  // This loop and the layer loop below run to the engine's count, so each depends on the ASSERT
  // before it.
  for (int i = 0; i < e.emb_count; ++i) EXPECT_EQ(e.emb_y[i], m.EmbankmentYs[i]);
  ASSERT_EQ(e.emb_layer_count, m.EmbankmentLayerCount);
  for (int i = 0; i < e.emb_layer_count; ++i) {
    EXPECT_EQ(e.emb_top[i], m.EmbankmentLayerTops[i]);
    // The saturated weight of an embankment layer is held in the model's EmbankmentLayerSpares.
    EXPECT_EQ(e.emb_gamma_sat[i], m.EmbankmentLayerSpares[i]);
  }
  EXPECT_EQ(eng.tsunami.tsunami_sw, m.TsunamiOn);
  EXPECT_EQ(eng.tsunami.tsunami_overturn_sf, m.TsunamiOverturnSafetyFactor);
  EXPECT_EQ(eng.tsunami.tsunami_buoyancy_mode, m.TsunamiBuoyancyMode);
  for (int t = 0; t < 4; ++t) {
    const model::TsunamiTideLevel& mt = m.TsunamiTideLevels[t];
    const engine::TsunamiTideRecord& tt = eng.tsunami.tide[t];
    EXPECT_EQ(tt.tt_name, mt.Name);
    EXPECT_EQ(tt.tt_on, mt.Checked);
    EXPECT_EQ(tt.tt_formula, mt.Formula);
    EXPECT_EQ(tt.tt_overflow, mt.Switch);
    EXPECT_EQ(tt.tt_level, mt.Level);
    EXPECT_EQ(tt.tt_alpha, mt.Values[2]);
    // Of the overflow values, entries 1 and 3 are sampled here.
    EXPECT_EQ(tt.tt_cl, mt.OverflowValues[1]);
    EXPECT_EQ(tt.tt_extra2, mt.OverflowValues[3]);
  }
  ASSERT_EQ(eng.tsunami_point_count, m.TsunamiCheckPointCount);
  for (int k = 0; k < m.TsunamiCheckPointCount; ++k) {
    const model::TsunamiCheckPoint& mp = m.TsunamiCheckPoints[k];
    const engine::EngineTsunamiCheckPoint& p = eng.tsunami_point[k];
    EXPECT_EQ(p.tp_state, mp.State);
    EXPECT_EQ(p.front_y, mp.FrontToeY);
    EXPECT_EQ(p.rear_x, mp.RearToeX);
    for (int b = 0; b < 20; ++b) EXPECT_EQ(p.tp_related[b], mp.RelatedBlocks[b]);
    EXPECT_EQ(p.tp_anchor, mp.AnchorTension);
  }
  EXPECT_EQ(eng.cond.hatching_sw, m.HatchingOn);
  for (int r = 1; r < 4; ++r) {  // row 0 is merged with the reduction of page 0
    EXPECT_EQ(eng.force_reduction[r].fr_on, m.ExternalForceReductions[r].Flag);
    EXPECT_EQ(eng.force_reduction[r].fr_factor, m.ExternalForceReductions[r].Factor);
    EXPECT_EQ(eng.force_reduction[r].fr_bottom, m.ExternalForceReductions[r].LowerLevel);
  }
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(eng.cellular.cp_sf[s], m.CellularPullOutOverturnFactors[s]);
    const auto& h = m.PsfH30;
    // The model groups these factors by symbol with the situation first, the engine by the kind of
    // check. The second model index picks the check: 0 is sliding and 1 is overturning.
    EXPECT_EQ(eng.h30.sliding[s].gamma_r, h.PsfH30GammaR[s][0]);
    EXPECT_EQ(eng.h30.overturning[s].m, h.PsfH30M[s][1]);
    EXPECT_EQ(eng.h30.pullout[s].gamma_s, h.PsfH30InfillGammaS[s]);
    EXPECT_EQ(eng.h30.mb_clayey[s], h.PsfH30MbClay[s]);
    EXPECT_EQ(eng.h30.bishop[s].m, h.PsfH30BishopM[s]);
  }
  EXPECT_EQ(eng.anchor.anchor_m_mode, m.AnchorMomentAsResisting);
  EXPECT_EQ(eng.anchor.anchor_in_bearing, m.AnchorTensionInBearing);
  EXPECT_EQ(eng.cond.buoyancy_line, m.WaveBlockBuoyancyFront);
  EXPECT_EQ(eng.cond.friction_digits, m.FrictionDigits);
  EXPECT_EQ(eng.cond.eccentric_overturn, m.EccentricityOverturnCheck);
}

// Mode 0 has no earth pressure typed in, so there is nothing to compare. Mode 1 has intensities by
// level for each check point, and mode 2 has the resulting forces and moments.
void expect_earth_pressure_input(const DesignModel& m) {
  if (m.EarthPressureMode == 0) return;
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) {
      const model::EarthPressureInputCase& mc = m.EarthPressureInputCases[t][s];
      // Each combination of tide and situation has its own number of check points, so the bound
      // comes from the case and not from the model's CheckPointCount.
      for (int p = 0; p < mc.CheckPointCount; ++p) {
        const engine::EarthPressureInput& e = eng.ep_input[t * 4 + s][p];
        if (m.EarthPressureMode == 1) {
          ASSERT_EQ(e.epi_count, mc.LevelCounts[p]);
          for (int j = 0; j < e.epi_count; ++j) {
            // The order inside IntensityTables is intensities first, levels second: 0 and 1 are
            // the top and bottom intensity, 2 and 3 the top and bottom level.
            EXPECT_EQ(e.epi_level_top[j], mc.IntensityTables[2][p][j]);
            EXPECT_EQ(e.epi_level_bottom[j], mc.IntensityTables[3][p][j]);
            EXPECT_EQ(e.epi_top[j], mc.IntensityTables[0][p][j]);
            EXPECT_EQ(e.epi_bottom[j], mc.IntensityTables[1][p][j]);
          }
        } else {
          // LoadValues holds, in this order, the vertical force, the horizontal force and their
          // two moments.
          EXPECT_EQ(e.epi_v, mc.LoadValues[0][p]);
          EXPECT_EQ(e.epi_h, mc.LoadValues[1][p]);
          EXPECT_EQ(e.epi_mv, mc.LoadValues[2][p]);
          EXPECT_EQ(e.epi_mh, mc.LoadValues[3][p]);
        }
      }
    }
}

TEST_F(ModelWrittenFile, EveryFormOfEarthPressure) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    // SetUp runs once for the whole test, so the tables are cleared again for each mode; values
    // read for mode 1 could otherwise still be there in mode 2.
    engine::reset_engine_tables();
    auto m = rich(static_cast<int16_t>(mode));
    write_and_read(*m);
    expect_head(*m);
    expect_earth_pressure_input(*m);
    expect_sections(*m);
  }
}

// Compares the block in one slot. The type code is asserted first because it decides which member
// of the two block records is meaningful.
void expect_block(const DesignModel& m, int slot) {
  const model::BlockRecord& mb = m.Blocks[slot];
  const engine::EngineBlock& b = eng.block[slot];
  ASSERT_EQ(b.type, mb.TypeCode);
  EXPECT_EQ(eng.block_label[slot], m.BlockNos[slot]);
  switch (mb.TypeCode) {
    // Types 0 and 1 share the polygon record on both sides and differ below only in how their
    // points are compared.
    case 0:
    case 1: {
      const auto& mp = mb.Polygon;
      const auto& p = b.polygon;
      EXPECT_EQ(p.name, mp.Name);
      EXPECT_EQ(p.psf_class, mp.WeightKind);
      EXPECT_EQ(p.place_x, mp.ReferenceX);
      EXPECT_EQ(p.gamma[2], mp.UnitWeights[2]);
      EXPECT_EQ(p.label_y, mp.LabelY);
      EXPECT_EQ(p.weight_length, mp.WeightLength);
      EXPECT_EQ(p.length_per_metre, mp.EquivalentLength);
      // A type 1 block is checked at its first point only and its point count is not compared;
      // type 0 is checked at every point up to the count.
      const int points = mb.TypeCode == 0 ? mp.PointCount : 1;
      if (mb.TypeCode == 0) {
        EXPECT_EQ(p.point_count, mp.PointCount);
      }
      for (int k = 0; k < points; ++k) {
        EXPECT_EQ(p.point_x[k], mp.PointXs[k]);
        EXPECT_EQ(p.point_y[k], mp.PointYs[k]);
      }
      break;
    }
    case 2:
    case 3: {
      const auto& mc = mb.Caisson;
      const auto& c = b.caisson;
      EXPECT_EQ(c.name, mc.Name);
      EXPECT_EQ(c.footing_kind, mc.FootingType);
      EXPECT_EQ(c.psf_class, mc.WeightKind);
      EXPECT_EQ(c.gamma[1], mc.UnitWeights[1]);
      EXPECT_EQ(c.place_y, mc.ReferenceY);
      // The dimensions are arrays in the model and named fields in the engine. An index holds for
      // one block type only: footing_height is HeightDims[2] here but HeightDims[3] for the
      // L-shaped block.
      EXPECT_EQ(c.height, mc.HeightDims[0]);
      EXPECT_EQ(c.footing_height, mc.HeightDims[2]);
      EXPECT_EQ(c.footing_width, mc.WidthDims[1]);
      EXPECT_EQ(c.partition_across, mc.WidthDims[3]);
      EXPECT_EQ(c.length_per_metre, mc.LengthDims[3]);
      EXPECT_EQ(c.footing_haunch, mc.HaunchDims[2]);
      EXPECT_EQ(c.cells_across, mc.CellsAcross);
      EXPECT_EQ(c.cells_along, mc.CellsAlong);
      // a caisson carries cells 9 and 10 in their own section, a cellular block does not
      const int cells = mb.TypeCode == 2 ? 10 : 8;
      for (int k = 0; k < cells; ++k) {
        EXPECT_EQ(c.cell_across[k], mc.CellWidths[k]) << k;
        EXPECT_EQ(c.cell_along[k], mc.CellLengths[k]) << k;
      }
      EXPECT_EQ(c.fill_mode, mc.FillThicknessMode);
      ASSERT_EQ(c.fill_count, mc.FillLayerCount);
      for (int i = 0; i < c.fill_count; ++i) {
        EXPECT_EQ(c.fill_name[i], mc.FillLayerNames[i]);
        // The thickness of a fill layer is kept for each cell, so the same limit of 10 or 8 cells
        // applies here.
        for (int k = 0; k < cells; ++k)
          EXPECT_EQ(c.fill_thickness[i][k], mc.FillLayerThicknesses[i][k]);
        EXPECT_EQ(c.fill_wet[i], mc.FillUnitWeightsWet[i]);
        EXPECT_EQ(c.fill_psf_class[i], mc.FillWeightKinds[i]);
        EXPECT_EQ(c.fill_pullout[i], mc.FillPullOutSwitches[i]);
      }
      EXPECT_EQ(c.side_walls, mc.SideWallMode);
      for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(c.slit[s].slit_on, mc.SlitShapes[s].HasSlit);
        EXPECT_EQ(c.slit[s].height, mc.SlitShapes[s].SlitHeight);
        // Of the slit widths only the one at index 7 is compared.
        EXPECT_EQ(c.slit[s].slit_width[7], mc.SlitShapes[s].SlitWidths[7]);
      }
      EXPECT_EQ(c.band_sw, mc.HasHeadBand);
      EXPECT_EQ(c.band_partition_lowered, mc.PartitionsLowered);
      EXPECT_EQ(c.band_depth, mc.HeadBandDepth);
      EXPECT_EQ(c.band_partition_width, mc.HeadBandPartitionThickness);
      for (int k = 0; k < 8; ++k) EXPECT_EQ(c.pitch[k], mc.Pitches[k]);
      break;
    }
    case 4: {
      const auto& mw = mb.WaveBlock;
      const auto& w = b.wave;
      EXPECT_EQ(w.name, mw.Name);
      EXPECT_EQ(w.gamma[1], mw.UnitWeights[1]);
      EXPECT_EQ(w.centroid_y, mw.CentroidY);
      EXPECT_EQ(w.wab_piece_weight, mw.Weight);
      EXPECT_EQ(w.volume, mw.Volume);
      EXPECT_EQ(w.size_across, mw.Width);
      EXPECT_EQ(w.size_vertical, mw.Height);
      EXPECT_EQ(w.size_along, mw.Length);
      EXPECT_EQ(w.face_slope, mw.FaceSlope);
      EXPECT_EQ(w.psf_class, mw.WeightKind);
      break;
    }
    case 5: {
      const auto& ml = mb.LBlock;
      const auto& l = b.lblock;
      EXPECT_EQ(l.name, ml.Name);
      EXPECT_EQ(l.lshape, ml.ShapeType);
      EXPECT_EQ(l.psf_class, ml.WeightKind);
      EXPECT_EQ(l.counterforts, ml.CounterfortCount);
      EXPECT_EQ(l.rib_back_height, ml.HeightDims[2]);
      EXPECT_EQ(l.footing_height, ml.HeightDims[3]);
      EXPECT_EQ(l.front_wall, ml.DepthDims[1]);
      EXPECT_EQ(l.footing_length, ml.DepthDims[3]);
      EXPECT_EQ(l.rib_thickness, ml.WidthDims[1]);
      EXPECT_EQ(l.footing_haunch, ml.HaunchDims[1]);
      for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(l.rib_list1[k], ml.CounterfortValues[k]);
        EXPECT_EQ(l.rib_list2[k], ml.CounterfortOffsets[k]);
      }
      // The backfill layers of this block have one thickness each, unlike the caisson's fill,
      // which has one for each cell.
      ASSERT_EQ(l.backfill_count, ml.FillLayerCount);
      for (int i = 0; i < l.backfill_count; ++i) {
        EXPECT_EQ(l.backfill_name[i], ml.FillLayerNames[i]);
        EXPECT_EQ(l.backfill_thickness[i], ml.FillLayerThicknesses[i]);
        EXPECT_EQ(l.backfill_submerged[i], ml.FillUnitWeightsSubmerged[i]);
        EXPECT_EQ(l.backfill_psf_class[i], ml.FillWeightKinds[i]);
      }
      break;
    }
    // The type codes used here go from 5 straight to 8. This case also compares the shape
    // catalogue, which belongs to the model as a whole and not to the block.
    case 8: {
      const auto& ms = mb.ShapeBlock;
      const auto& s = b.shape;
      EXPECT_EQ(s.name, ms.Name);
      EXPECT_EQ(s.centroid_x, ms.CentroidX);
      EXPECT_EQ(s.volume, ms.Volume);
      EXPECT_EQ(s.size_across, ms.Width);
      EXPECT_EQ(s.size_vertical, ms.Height);
      EXPECT_EQ(s.size_along, ms.Length);
      EXPECT_EQ(s.facing, ms.Facing);
      // The block refers to its catalogue shape by index, so the entries have to keep their order
      // through the file.
      EXPECT_EQ(s.shape_index, ms.CatalogueIndex);
      ASSERT_EQ(eng.sho_catalogue.count, m.ShoBlkShapeCount);
      for (int e = 0; e < m.ShoBlkShapeCount; ++e) {
        const model::ShoBlkShape& mh = m.ShoBlkShapes[e];
        const engine::EngineShoBlkShape& h = eng.sho_catalogue.entry[e];
        EXPECT_EQ(h.name, mh.Name);
        EXPECT_EQ(h.kind, mh.Kind);
        EXPECT_EQ(h.width, mh.Width);
        EXPECT_EQ(h.height, mh.Height);
        EXPECT_EQ(h.depth, mh.Length);
        EXPECT_EQ(h.centroid_mode, mh.LayerSwitch);
        ASSERT_EQ(h.layer_count, mh.LayerCount);
        // Layers are counted from 0, and column 3 of a layer row is the gx value.
        for (int r = 0; r < h.layer_count; ++r) EXPECT_EQ(h.layer_gx[r], mh.LayerRows[r][3]);
        ASSERT_EQ(h.point_count, mh.PointCount);
        // Points and edges are counted from 1, unlike the layers: with a count of 4 the entries in
        // use are 1 to 4, so the loop includes the count itself.
        for (int p = 1; p <= h.point_count; ++p) EXPECT_EQ(h.point_y[p], mh.PointYs[p]);
        ASSERT_EQ(h.edge_count, mh.EdgeCount);
        for (int g = 1; g <= h.edge_count; ++g) EXPECT_EQ(h.edge_attr[g], mh.EdgeStyles[g]);
      }
      break;
    }
    // A type without a case here has to fail, as it would otherwise pass with nothing compared.
    default:
      FAIL() << "type " << mb.TypeCode;
  }
}

// The writer accepts a line of 51 points and the reader refuses it. The fixture model is taken
// directly, since rich() would cut the count to 50, and write_and_read is not used because it
// expects no stop.
TEST_F(ModelWrittenFile, FiftyFirstDimensionPointStops) {
  auto m = model::fixtures::MakeRichModel(0);
  // Makes sure that the fixture still has the 51 points this test depends on; with fewer, the
  // reader would have no reason to stop.
  ASSERT_EQ(m->DimensionLineCounts[4], 51);
  m->ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  auto stop = engine_test::stop_of([] { engine::read_condition_file(); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->code, -1);
  // Exactly one box is expected, and this has to be known before element 0 is read below.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  // Searched for as part of the text, so the box may say more around it. The sentence names both
  // the count found, 51, and the permitted range, 0 to 50.
  EXPECT_NE(boxes.Shown()[0].text.find("寸法線の構成点の数 51 が範囲 (0～50) を超えています。"),
            std::string::npos);
}

TEST_F(ModelWrittenFile, OneModelPerBlockType) {
  // The class name is needed because the variable being declared is also called rich and hides the
  // function from here on.
  const auto rich = ModelWrittenFile::rich(0);
  // These are the types that expect_block has a case for; a new type has to be added in both
  // places.
  for (int type : {0, 1, 2, 3, 4, 5, 8}) {
    SCOPED_TRACE(type);
    int slot = -1;
    // Finds the first slot with the wanted type. The loop ends once slot is no longer -1, and the
    // ASSERT below fails if the fixture has no block of that type.
    for (int s = 0; s < 20 && slot < 0; ++s) {
      if (rich->Blocks[s].TypeCode == type) slot = s;
    }
    ASSERT_GE(slot, 0);
    // Each type starts from a fresh copy, because the blocks in the other slots are cleared next.
    auto m = std::make_unique<DesignModel>(*rich);
    for (int s = 0; s < 20; ++s)
      if (s != slot) model::InitBlock(*m, s);
    // The block stays in its own slot and is not moved to slot 0, so this is the number of blocks,
    // not the highest slot in use.
    m->BlockCount = 1;
    engine::reset_engine_tables();
    write_and_read(*m);
    expect_block(*m, slot);
    // An engine slot without a block has type -1. This catches a block that was read into the
    // wrong slot or into more than one.
    for (int s = 0; s < 20; ++s) {
      if (s != slot) {
        EXPECT_EQ(eng.block[s].type, -1) << s;
      }
    }
  }
}

}  // namespace

#else
// Built only without QW_HAVE_MODEL, so that the report shows a skipped test instead of nothing. It
// can share the suite name with the fixture tests because the two are never compiled together.
TEST(ModelWrittenFile, NeedsTheModelLibrary) { GTEST_SKIP() << "the model library is not built"; }
#endif
