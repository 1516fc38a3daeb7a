// Every field that the data-file writer puts into VXMJKN.CAL, compared with the engine
// table that holds it after the engine's reader. Each field is bound once to its engine
// field; the test runs on the rich model as it is and again with every number given a
// value of its own (some negative, some in exponent form; sizes not negative and angles of
// friction below 90, which the readers refuse), so that an item read one place early or late
// shows up wherever it is.
#include <gtest/gtest.h>

#ifdef QW_HAVE_MODEL

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine_control/condition_reader.h"
#include "engine_control/tables.h"
#include "engine_test_util.h"
#include "model/design_model.h"
#include "model/testing/rich_model.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;
using model::DesignModel;

// Pairs of a model field and the engine field that must hold its value.
class Bindings {
 public:
  // label() copies this text into each binding as it is made, so changing it later leaves earlier
  // labels alone. It has to be cleared or reset after a loop, or the next fields would be reported
  // under the last index of that loop.
  std::string at;  // where the fields bound next belong, for the failure messages

  // What a salted number may be: any, a size (not negative: the readers refuse a negative
  // one), or an angle of internal friction (0 to below 90).
  enum class Kind { kAny, kSize, kAngle };
  // Only the two addresses are kept. Nothing is compared here, so both objects must stay where
  // they are until expect_all() has run. The engine field must be a real double: a field of
  // another type would bind to a temporary that is gone when the call returns, leaving a dangling
  // pointer.
  void d(const char* what, double& m, const double& e, Kind kind = Kind::kAny) {
    dbl_.push_back({label(what), &m, &e, kind});
  }
  // salt: the value may be replaced by any other (not a count, type or code that
  // decides what the file holds next).
  void i(const char* what, int16_t& m, const int& e, bool salt = true) {
    // The model holds int16_t and the engine int, hence the two pointer types. An engine field
    // that is not an int would reach this line as a temporary, and the stored address would
    // dangle.
    int_.push_back({label(what), &m, &e, salt});
  }
  // bytes is the longest text the engine field is expected to hold, counted in CP932 bytes and not
  // in characters. expect_all() cuts the model's text to it before comparing.
  void s(const char* what, std::string& m, const std::string& e, std::size_t bytes) {
    text_.push_back({label(what), &m, &e, bytes});
  }
  // n is read now, so a count passed here must already have its final value. With n at 0 nothing
  // is bound, and elements from n on are neither salted nor compared. The temporary label text is
  // fine, as d() copies it.
  template <class M, class E>
  void ds(const char* what, M& m, const E& e, int n, Kind kind = Kind::kAny) {
    for (int k = 0; k < n; ++k)
      d((std::string(what) + "[" + std::to_string(k) + "]").c_str(), m[k], e[k], kind);
  }
  // There is no salt argument, so every element may be replaced. An array whose elements decide
  // what follows in the file must be bound one by one with salt false.
  template <class M, class E>
  void is(const char* what, M& m, const E& e, int n) {
    for (int k = 0; k < n; ++k)
      i((std::string(what) + "[" + std::to_string(k) + "]").c_str(), m[k], e[k]);
  }

  // Gives every number a value that no other field holds; a model field bound to two
  // engine fields keeps one value.
  void salt() {
    // Keyed by the address of the model field and shared by all three lists, so a field bound
    // twice is changed once, by its first binding, whose kind then decides the value. mp.X, bound
    // to pos_x_in and pos_x, is such a field: a second change would do no harm to the comparison
    // but would break the first binding's kind.
    std::set<const void*> done;
    double next = 0.5;
    int k = 0;
    for (auto& b : dbl_) {
      if (!done.insert(b.m).second) continue;
      // Traced from the start: k 0 gives 0.5, k 3 gives -4.25, k 7 gives 9.25e-6 and k 9 gives
      // 11.75e16. A size drops the sign. An angle is taken from next and not from v, so it gets
      // neither a sign nor an exponent, and it wraps below 90: 90.5 becomes 0.5.
      const double v = own_value(next, k++);
      *b.m = b.kind == Kind::kSize    ? std::fabs(v)
             : b.kind == Kind::kAngle ? std::fmod(next, 90.0)
                                      : v;
      // The steps are multiples of 0.25, which a double holds exactly and which need two decimals
      // at most, so the "%.2f" in own_value() loses nothing. A skipped duplicate uses up neither
      // next nor k.
      next += 1.25;
    }
    // Integers count up from 101 in binding order. A field bound with salt false keeps the
    // fixture's value, but it is not entered in done, so every binding of such a field must say
    // false.
    int16_t n = 101;
    for (auto& b : int_) {
      if (!b.salt || !done.insert(b.m).second) continue;
      *b.m = n++;
    }
    // These texts are plain ASCII and shorter than the smallest limit bound below, 15 bytes.
    // Truncation can therefore only come into play in the run that leaves the model's own texts in
    // place.
    int t = 0;
    for (auto& b : text_) {
      if (!done.insert(b.m).second) continue;
      *b.m = "text " + std::to_string(t++);
    }
  }

  // Follows the engine pointers, so it means something only after the reader has filled the
  // tables. Doubles are compared exactly, with no tolerance. The checks are not fatal, so one run
  // lists every field that differs, and a shifted item shows as a row of neighbouring failures.
  void expect_all() const {
    for (const auto& b : dbl_) EXPECT_EQ(*b.e, *b.m) << b.what;
    for (const auto& b : int_) EXPECT_EQ(*b.e, *b.m) << b.what;
    for (const auto& b : text_)
      EXPECT_EQ(*b.e, plat::Cp932Truncate(*b.m, static_cast<int>(b.bytes))) << b.what;
  }
  // Counts bindings and not model fields: a field bound to two engine fields counts twice.
  std::size_t size() const { return dbl_.size() + int_.size() + text_.size(); }

 private:
  // Some values negative, some so small or large that the file carries them in
  // exponent form ("1.175E-05", "1.175E+17"); each the double nearest its decimal text.
  static double own_value(double v, int k) {
    // The scaled values go through text and strtod because multiplying by 1e-6 in binary can land
    // on a neighbouring double, and the exact comparison would then fail although the file was
    // read correctly. For v 9.25 the text is "9.25e-6".
    char text[64];
    switch (k % 10) {
      case 3:
        return -v;
      case 7:
        std::snprintf(text, sizeof text, "%.2fe-6", v);
        return std::strtod(text, nullptr);
      case 9:
        std::snprintf(text, sizeof text, "%.2fe16", v);
        return std::strtod(text, nullptr);
      default:
        return v;
    }
  }
  std::string label(const char* what) const { return at.empty() ? what : at + ": " + what; }
  struct D {
    std::string what;
    double* m;
    const double* e;
    Kind kind;
  };
  struct I {
    std::string what;
    int16_t* m;
    const int* e;
    bool salt;
  };
  struct S {
    std::string what;
    std::string* m;
    const std::string* e;
    std::size_t bytes;
  };
  // One list for each value type. The order within a list decides which number a field gets from
  // salt(), so inserting a binding shifts the salted values of those after it without affecting
  // what is checked.
  std::vector<D> dbl_;
  std::vector<I> int_;
  std::vector<S> text_;
};

// These macros expect a Bindings called b in scope. The label is the source text of the model
// field, indices unevaluated, as in "m.TideLevels[t]", which is why the loops put the actual index
// into b.at.
#define D(m, e) b.d(#m, m, e)
#define I(m, e) b.i(#m, m, e)
// For counts, type codes and the like: they are compared as any other integer but keep the
// fixture's value in the salted run.
#define IC(m, e) b.i(#m, m, e, false)
#define S(m, e, n) b.s(#m, m, e, n)
#define DS(m, e, n) b.ds(#m, m, e, n)
// The kind matters to salt() alone. In the run on the unchanged model Z and PHI behave exactly
// like D.
#define Z(m, e) b.d(#m, m, e, Bindings::Kind::kSize)
#define ZS(m, e, n) b.ds(#m, m, e, n, Bindings::Kind::kSize)
#define PHI(m, e) b.d(#m, m, e, Bindings::Kind::kAngle)
#define PHIS(m, e, n) b.ds(#m, m, e, n, Bindings::Kind::kAngle)
#define IS(m, e, n) b.is(#m, m, e, n)

// Builds the text for Bindings::at: at("tide level", 2) gives "tide level 2".
std::string at(const char* what, int k) { return std::string(what) + " " + std::to_string(k); }

// Binds the design conditions, factors, tide levels, surcharges, entered earth pressures, anchor
// and situation names. Loops and branches follow the counts and modes the model holds at the time
// of the call. Binding order need not be the order of the file, since each pair is compared
// through its own pointers.
void bind_head(Bindings& b, DesignModel& m) {
  engine::EngineConditions& c = eng.cond;
  S(m.Title, c.title, 279);
  S(m.JobName, c.job_name, 60);
  I(m.DesignStandard, c.standard);
  I(m.OverturnByEccentricity, c.road_overturn_mode);
  I(m.PartialFactorMethod, c.PartialFactorMethod);
  I(m.H19SafetyFactorReport, c.sf_reports_too);
  auto& h = m.PsfH19;
  auto& f = eng.psf.f;
  // The position in this list is the row index in the engine's table, so the order must not
  // change: 0 to 2 are the first three rows, 3 to 6 Table4, 7 to 10 Table5, and 11 to 17 Row12 to
  // Row18.
  std::array<std::array<double, 18>*, 18> rows = {
      &h.PsfH19Row1,     &h.PsfH19Row2,     &h.PsfH19Row3,     &h.PsfH19Table4[0],
      &h.PsfH19Table4[1], &h.PsfH19Table4[2], &h.PsfH19Table4[3], &h.PsfH19Table5[0],
      &h.PsfH19Table5[1], &h.PsfH19Table5[2], &h.PsfH19Table5[3], &h.PsfH19Row12,
      &h.PsfH19Row13,    &h.PsfH19Row14,    &h.PsfH19Row15,    &h.PsfH19Row16,
      &h.PsfH19Row17,    &h.PsfH19Row18};
  for (int r = 0; r < 18; ++r) {
    b.at = at("H19 partial-factor row", r);
    // Each model row has 18 places, of which the first 17 are bound; the last one is not compared.
    DS((*rows[r]), f[r], 17);
  }
  b.at.clear();
  auto& g = eng.h19;
  DS(h.PsfH19Rows4[0], g.gamma_q, 4);
  DS(h.PsfH19Rows4[1], g.gamma_w, 4);
  DS(h.PsfH19Rows4[2], g.gamma_tan_phi, 4);
  DS(h.PsfH19Rows4[3], g.gamma_c, 4);
  DS(h.PsfH19Rows4[4], g.gamma_a, 4);
  DS(h.PsfH19Rows4[5], g.gamma_r_sandy, 4);
  DS(h.PsfH19Rows4[6], g.gamma_r_clayey, 4);
  for (int t = 0; t < 4; ++t) {
    b.at = at("tide level", t);
    S(m.TideLevelNames[t], eng.tide[t].tide_name, 15);
    D(m.TideLevels[t], eng.tide[t].tide_level);
    D(m.ResidualWaterLevels[t], eng.tide[t].rwl);
    IS(m.CaseSelection[t], eng.cases.case_on[t], 4);
  }
  b.at.clear();
  D(m.WaterUnitWeight, c.water_gamma);
  DS(m.SeismicCoefficients, c.kh, 8);
  I(m.ApparentSeismicMethod, c.apparent_kh_mode);
  // The indices change places: the model has the situation first, the engine the kind of factor.
  // SafetyFactors[1][6] must arrive in sf[6][1].
  for (int k = 0; k < 8; ++k)
    for (int s = 0; s < 4; ++s) D(m.SafetyFactors[s][k], eng.safety.sf[k][s]);
  IS(m.EccentricityLimitChoice, eng.safety.e_limit, 4);
  IS(m.ActionPointLimitChoice, eng.safety.d_limit, 4);
  I(m.SurchargeGrouping, c.surcharge_mode);
  for (int n = 0; n < 5; ++n) {
    b.at = at("surcharge", n);
    D(m.SurchargeXmins[n], eng.surcharge[n].sc_from);
    D(m.SurchargeXmaxs[n], eng.surcharge[n].sc_to);
    // The engine keeps the 16 combinations of tide level and situation in one flat row, tide level
    // first: t 2 and s 3 is element 11. The entered earth pressures and the passive resistance use
    // the same index.
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s)
        D(m.SurchargeIntensities[n][t][s], eng.surcharge[n].sc_value[t * 4 + s]);
  }
  b.at.clear();
  I(m.SurchargeOnWallCalc, c.bearing_with_wall_surcharge);
  I(m.SurchargeOnWallCalc2, c.stability_with_wall_surcharge);
  I(m.GroundSurfaceShape, c.embankment_mode);
  I(m.EmbankmentFailureAngle, c.embankment_angle_mode);
  I(m.EarthForceMethod, c.ep_component_mode);
  I(m.ResidualLevelContinuity, c.ep_rwl_continuous);
  I(m.NegativeVerticalForce, c.ep_negative_vertical);
  I(m.MultiSurchargeOmega, c.multi_surcharge_mode);
  D(m.EarthPressureReduction, c.ep_reduce_ratio);
  IC(m.EarthPressureMode, c.ep_input_mode);
  I(m.LiquefactionOn, c.liquefaction_sw);
  D(m.LiquefactionValue, c.liquefaction_gamma);
  // Mode 1 binds layered intensities, mode 2 finished loads, and any other mode nothing here, as
  // the engine table then has no entered values to compare. The mode is read while binding and is
  // itself bound without salt, so this choice still holds when the file is written.
  if (m.EarthPressureMode == 1 || m.EarthPressureMode == 2) {
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) {
        auto& mc = m.EarthPressureInputCases[t][s];
        // The count of this tide and situation only limits the loop and is not itself compared.
        // The label carries all three indices because the macro text cannot show them.
        for (int p = 0; p < mc.CheckPointCount; ++p) {
          b.at = "entered earth pressure " + std::to_string(t) + "," + std::to_string(s) +
                 " point " + std::to_string(p);
          auto& e = eng.ep_input[t * 4 + s][p];
          if (m.EarthPressureMode == 1) {
            IC(mc.LevelCounts[p], e.epi_count);
            for (int j = 0; j < mc.LevelCounts[p]; ++j) {
              // The first index of the model's table picks the quantity: 2 and 3 are the top and
              // bottom levels of a layer, 0 and 1 the intensities at them. Mixing them up would
              // pair levels with pressures.
              D(mc.IntensityTables[2][p][j], e.epi_level_top[j]);
              D(mc.IntensityTables[3][p][j], e.epi_level_bottom[j]);
              D(mc.IntensityTables[0][p][j], e.epi_top[j]);
              D(mc.IntensityTables[1][p][j], e.epi_bottom[j]);
            }
          } else {
            D(mc.LoadValues[0][p], e.epi_v);
            D(mc.LoadValues[1][p], e.epi_h);
            D(mc.LoadValues[2][p], e.epi_mv);
            D(mc.LoadValues[3][p], e.epi_mh);
          }
        }
      }
    b.at.clear();
  }
  I(m.ResidualPressureBottom, c.rwp_bottom_mode);
  I(m.RwlFactorMode, c.rwl_factor_mode);
  I(m.DynamicWaterPressure, c.seismic_dwp_sw);
  I(m.DynamicPressureGroundMode, c.dwp_ground_mode);
  D(m.DynamicPressureGroundLevel, c.dwp_ground_level);
  I(m.CrownLevelMode, c.crown_mode);
  D(m.CrownLevel, c.crown_level);
  I(m.WaveBottomMode, c.wave_lower_mode);
  D(m.WaveBottomLevel, c.wave_lower_level);
  I(m.NegativeUplift, c.backwash_uplift_mode);
  I(m.NegativeEccentricityReaction, c.reaction_negative_e);
  I(m.NegativeEccentricitySpread, c.spread_negative_e);
  I(m.BackSpreadAngle, c.spread_back);
  I(m.SecondLayerReaction, c.second_layer_reaction);
  I(m.ReactionWidthMode, c.reaction_width_mode);
  D(m.ReactionWidth, c.reaction_width);
  I(m.BishopSmallInclinationReport, c.inclined_report_mode);
  engine::CellularPullOut& cp = eng.cellular;
  I(m.CellularPullOutOn, cp.cp_sw);
  D(m.CellularEarthPressureFactor, cp.cp_k);
  D(m.CellularFrictionFactor, cp.cp_f);
  D(m.CellularSurcharge, cp.cp_surcharge);
  // Decides how many layers the four lists below bind. It keeps its value so that the file written
  // later still holds as many layers as were bound here.
  IC(m.CellularLoadLayerCount, cp.cp_load_count);
  DS(m.CellularLayerTops, cp.cp_from, m.CellularLoadLayerCount);
  DS(m.CellularLayerBottoms, cp.cp_to, m.CellularLoadLayerCount);
  DS(m.CellularLayerWeightsAbove, cp.cp_gamma, m.CellularLoadLayerCount);
  DS(m.CellularLayerWeightsBelow, cp.cp_gamma_sub, m.CellularLoadLayerCount);
  I(m.PolygonSplitDirection, c.poly_cut_dir);
  I(m.CaissonBuoyancyMode, c.caisson_buoyancy_mode);
  engine::AnchorConditions& a = eng.anchor;
  I(m.AnchorCheckOn, a.anchor_sw);
  D(m.AnchorAngle, a.anchor_angle);
  D(m.AnchorX, a.anchor_x);
  D(m.AnchorY, a.anchor_y);
  D(m.AnchorSpacing, a.anchor_spacing);
  // Only the first bond stress is bound here. Elements 1 to 3 and the tsunami-push value are bound
  // near the end of bind_forces_to_end(), together with the other later anchor fields.
  D(m.AnchorBondStresses[0], a.anchor_tau_a[0]);
  D(m.AnchorSkinFriction, a.anchor_tau);
  D(m.AnchorLengthRounding, a.anchor_length_unit);
  D(m.AnchorMinLength, a.anchor_min_length);
  DS(m.AnchorLengthSafetyFactors, a.anchor_fs, 4);
  DS(m.AnchorDesignTensions, a.anchor_tension, 4);
  I(m.AnchorPerCheckPoint, a.anchor_per_point);
  IS(m.AnchorCheckPointSwitches, a.anchor_points, 15);
  DS(m.AnchorTasSafetyFactors, a.anchor_tas_f, 4);
  // The engine keeps the tsunami push as a fifth element, index 4, behind the four situations,
  // whereas the model has a separate field for it. The same split applies to the situation names
  // and to the later anchor factors.
  D(m.AnchorDesignTensionTsunamiPush, a.anchor_tension[4]);
  D(m.AnchorTasSafetyFactorTsunamiPush, a.anchor_tas_f[4]);
  D(m.AnchorLengthSafetyFactorTsunamiPush, a.anchor_fs[4]);
  I(m.CheckPointNotation, c.point_notation);
  I(m.RoundingRule, c.rounding_rule);
  I(m.SummaryFigure, c.summary_figure);
  I(m.SummaryTable, c.summary_table);
  I(m.SeismicDigits, c.kh_digits);
  I(m.HeadingOrder, c.heading_order);
  I(m.HeadingPrint, c.heading1_print);
  I(m.TideTrialOn, c.tide_trial_sw);
  D(m.TideTrialPitch, c.tide_trial_pitch);
  auto& names = eng.situation_names.name;
  for (int s = 0; s < 4; ++s) {
    b.at = at("situation", s);
    // Table 0 of the engine takes the model's first set of names, the one used without partial
    // factors.
    S(m.SituationNames[s][0], names[0][s].sit_heading, 60);
    S(m.SituationShortNames[s][0], names[0][s].sit_short, 60);
    // the partial-factor names serve methods 1 and 2
    for (int method : {1, 2}) {
      // One model text is bound to two engine tables. salt() changes it once, so both must hold
      // the same text after reading; a reader that filled just one of them would fail here.
      S(m.SituationNames[s][1], names[method][s].sit_heading, 60);
      S(m.SituationShortNames[s][1], names[method][s].sit_short, 60);
    }
  }
  b.at.clear();
  S(m.TsunamiPushName, names[0][4].sit_heading, 60);
  S(m.TsunamiPushShortName, names[0][4].sit_short, 60);
  for (int method : {1, 2}) {
    S(m.TsunamiPushName2, names[method][4].sit_heading, 60);
    S(m.TsunamiPushShortName2, names[method][4].sit_short, 60);
  }
  I(m.SoilLayerMode, c.backfill_layers);
  D(m.SurfaceSlopeAngle, c.backfill_beta);
  // Element 0 of each single-layer array is the one compared. The angle and the three unit weights
  // are bound with their kinds so that the salted values stay within what the reader accepts.
  PHI(m.SingleLayerPhis[0], c.backfill_phi);
  D(m.SingleLayerDeltas[0], c.backfill_delta);
  D(m.SingleLayerSeismicDeltas[0], c.backfill_delta_e);
  Z(m.SingleLayerWetWeights[0], c.backfill_wet);
  Z(m.SingleLayerSubmergedWeights[0], c.backfill_sub);
  Z(m.SingleLayerSaturatedWeights[0], c.backfill_sat);
  I(m.SingleLayerLiquefied[0], c.backfill_liquefied);
}

// Walks all 20 slots, free ones included, and then the shape catalogue. The type code selects
// which of the record's variants is bound, so it must be final before this runs and is never
// salted.
void bind_blocks(Bindings& b, DesignModel& m) {
  for (int slot = 0; slot < 20; ++slot) {
    b.at = at("block slot", slot);
    model::BlockRecord& mb = m.Blocks[slot];
    engine::EngineBlock& e = eng.block[slot];
    // Bound before the test for a free slot, so that an empty slot is still checked to be empty in
    // the engine. Nothing else of a free slot is compared, not even its block number.
    IC(mb.TypeCode, e.type);
    if (mb.TypeCode < 0) continue;
    I(m.BlockNos[slot], eng.block_label[slot]);
    switch (mb.TypeCode) {
      case 0:
      case 1: {
        auto& mp = mb.Polygon;
        auto& p = e.polygon;
        S(mp.Name, p.name, 27);
        ZS(mp.UnitWeights, p.gamma, 6);
        D(mp.ReferenceX, p.place_x);
        D(mp.ReferenceY, p.place_y);
        D(mp.LabelX, p.label_x);
        D(mp.LabelY, p.label_y);
        Z(mp.WeightLength, p.weight_length);
        Z(mp.EquivalentLength, p.length_per_metre);
        I(mp.WeightKind, p.psf_class);
        // Bound for the rectangle as well, although the rectangle's two sizes are then taken from
        // element 0 whatever the count is.
        IC(mp.PointCount, p.point_count);
        if (mb.TypeCode == 0) {  // vertices, relative to the reference point
          // Vertices may lie on either side of the reference point, so they are bound without a
          // sign limit. The rectangle's width and height below use the same arrays but are sizes.
          DS(mp.PointXs, p.point_x, mp.PointCount);
          DS(mp.PointYs, p.point_y, mp.PointCount);
        } else {  // the rectangle's width and height
          Z(mp.PointXs[0], p.point_x[0]);
          Z(mp.PointYs[0], p.point_y[0]);
        }
        break;
      }
      case 2:
      case 3: {
        auto& mc = mb.Caisson;
        auto& k = e.caisson;
        // cells 9 and 10 of a caisson come from their own section; a cellular block has 8
        const int cells = mb.TypeCode == 2 ? 10 : 8;
        S(mc.Name, k.name, 27);
        I(mc.FootingType, k.footing_kind);
        ZS(mc.UnitWeights, k.gamma, 6);
        D(mc.ReferenceX, k.place_x);
        D(mc.ReferenceY, k.place_y);
        D(mc.LabelX, k.label_x);
        D(mc.LabelY, k.label_y);
        I(mc.WeightKind, k.psf_class);
        // The model groups the dimensions in small arrays where the engine has a named field for
        // each. In the fixture two of them could happen to be equal and hide an exchange; the
        // salted run gives each its own value.
        Z(mc.HeightDims[0], k.height);
        Z(mc.HeightDims[1], k.bottom_slab);
        Z(mc.HeightDims[2], k.footing_height);
        Z(mc.WidthDims[0], k.width);
        Z(mc.WidthDims[1], k.footing_width);
        Z(mc.WidthDims[2], k.side_wall_across);
        Z(mc.WidthDims[3], k.partition_across);
        Z(mc.LengthDims[0], k.length);
        Z(mc.LengthDims[1], k.side_wall_along);
        Z(mc.LengthDims[2], k.partition_along);
        Z(mc.LengthDims[3], k.length_per_metre);
        Z(mc.HaunchDims[0], k.haunch_width);
        Z(mc.HaunchDims[1], k.haunch_height);
        Z(mc.HaunchDims[2], k.footing_haunch);
        IC(mc.CellsAcross, k.cells_across);
        IC(mc.CellsAlong, k.cells_along);
        ZS(mc.CellWidths, k.cell_across, cells);
        ZS(mc.CellLengths, k.cell_along, cells);
        I(mc.FillThicknessMode, k.fill_mode);
        IC(mc.FillLayerCount, k.fill_count);
        for (int j = 0; j < mc.FillLayerCount; ++j) {
          b.at = at("block slot", slot) + " fill layer " + std::to_string(j);
          S(mc.FillLayerNames[j], k.fill_name[j], 23);
          // One thickness per cell, with the same cell limit as the widths and lengths above, for
          // every layer up to the count.
          ZS(mc.FillLayerThicknesses[j], k.fill_thickness[j], cells);
          Z(mc.FillUnitWeightsSaturated[j], k.fill_saturated[j]);
          Z(mc.FillUnitWeightsWet[j], k.fill_wet[j]);
          Z(mc.FillUnitWeightsSubmerged[j], k.fill_submerged[j]);
          I(mc.FillWeightKinds[j], k.fill_psf_class[j]);
          I(mc.FillPullOutSwitches[j], k.fill_pullout[j]);
        }
        // Puts the slot's own label back, otherwise the fields below would be reported as
        // belonging to the last fill layer. The same is done after the slits.
        b.at = at("block slot", slot);
        I(mc.SideWallMode, k.side_walls);
        for (int s = 0; s < 5; ++s) {
          b.at = at("block slot", slot) + " slit " + std::to_string(s);
          I(mc.SlitShapes[s].HasSlit, k.slit[s].slit_on);
          Z(mc.SlitShapes[s].SlitDepth, k.slit[s].depth);
          Z(mc.SlitShapes[s].SlitHeight, k.slit[s].height);
          ZS(mc.SlitShapes[s].SlitWidths, k.slit[s].slit_width, 8);
        }
        b.at = at("block slot", slot);
        I(mc.HasHeadBand, k.band_sw);
        I(mc.PartitionsLowered, k.band_partition_lowered);
        Z(mc.HeadBandHeight, k.band_height);
        Z(mc.HeadBandDepth, k.band_depth);
        Z(mc.HeadBandHaunchHeight, k.band_haunch);
        Z(mc.HeadBandWallThickness, k.band_side_width);
        Z(mc.HeadBandPartitionThickness, k.band_partition_width);
        IC(mc.PitchCount, k.pitch_count);  // a count: 0-8
        // All eight pitches are bound whatever the count says, unlike the fill layers, so the
        // unused ones must come through the file as well.
        ZS(mc.Pitches, k.pitch, 8);
        break;
      }
      case 4: {
        auto& mw = mb.WaveBlock;
        auto& w = e.wave;
        S(mw.Name, w.name, 27);
        ZS(mw.UnitWeights, w.gamma, 6);
        D(mw.ReferenceX, w.place_x);
        D(mw.ReferenceY, w.place_y);
        D(mw.LabelX, w.label_x);
        D(mw.LabelY, w.label_y);
        D(mw.CentroidX, w.centroid_x);
        D(mw.CentroidY, w.centroid_y);
        Z(mw.Weight, w.wab_piece_weight);
        Z(mw.Volume, w.volume);
        Z(mw.Width, w.size_across);
        Z(mw.Height, w.size_vertical);
        Z(mw.Length, w.size_along);
        D(mw.FaceSlope, w.face_slope);
        I(mw.WeightKind, w.psf_class);
        break;
      }
      case 5: {
        auto& ml = mb.LBlock;
        auto& l = e.lblock;
        S(ml.Name, l.name, 27);
        I(ml.ShapeType, l.lshape);
        ZS(ml.UnitWeights, l.gamma, 6);
        D(ml.ReferenceX, l.place_x);
        D(ml.ReferenceY, l.place_y);
        D(ml.LabelX, l.label_x);
        D(ml.LabelY, l.label_y);
        I(ml.WeightKind, l.psf_class);
        I(ml.CounterfortCount, l.counterforts);
        Z(ml.HeightDims[0], l.total_height);
        Z(ml.HeightDims[1], l.bottom_slab);
        Z(ml.HeightDims[2], l.rib_back_height);
        Z(ml.HeightDims[3], l.footing_height);
        Z(ml.DepthDims[0], l.total_depth);
        Z(ml.DepthDims[1], l.front_wall);
        Z(ml.DepthDims[2], l.rib_top_length);
        Z(ml.DepthDims[3], l.footing_length);
        Z(ml.WidthDims[0], l.total_width);
        Z(ml.WidthDims[1], l.rib_thickness);
        Z(ml.HaunchDims[0], l.haunch_width);
        Z(ml.HaunchDims[1], l.footing_haunch);
        // All eight entries of both lists are bound regardless of CounterfortCount. No loop here
        // depends on that count, and it is bound with I, so it is salted like an ordinary number.
        DS(ml.CounterfortValues, l.rib_list1, 8);
        DS(ml.CounterfortOffsets, l.rib_list2, 8);
        IC(ml.FillLayerCount, l.backfill_count);
        for (int j = 0; j < ml.FillLayerCount; ++j) {
          b.at = at("block slot", slot) + " backfill layer " + std::to_string(j);
          S(ml.FillLayerNames[j], l.backfill_name[j], 23);
          Z(ml.FillLayerThicknesses[j], l.backfill_thickness[j]);
          Z(ml.FillUnitWeightsSaturated[j], l.backfill_saturated[j]);
          Z(ml.FillUnitWeightsWet[j], l.backfill_wet[j]);
          Z(ml.FillUnitWeightsSubmerged[j], l.backfill_submerged[j]);
          I(ml.FillWeightKinds[j], l.backfill_psf_class[j]);
        }
        break;
      }
      case 8: {
        auto& ms = mb.ShapeBlock;
        auto& s = e.shape;
        S(ms.Name, s.name, 27);
        ZS(ms.UnitWeights, s.gamma, 6);
        D(ms.ReferenceX, s.place_x);
        D(ms.ReferenceY, s.place_y);
        D(ms.LabelX, s.label_x);
        D(ms.LabelY, s.label_y);
        D(ms.CentroidX, s.centroid_x);
        D(ms.CentroidY, s.centroid_y);
        Z(ms.Volume, s.volume);
        Z(ms.Width, s.size_across);
        Z(ms.Height, s.size_vertical);
        Z(ms.Length, s.size_along);
        I(ms.WeightKind, s.psf_class);
        I(ms.Facing, s.facing);
        // An index and not a quantity, so it keeps the fixture's value instead of a number from
        // 101 up.
        IC(ms.CatalogueIndex, s.shape_index);
        break;
      }
      default:
        // Codes without a case, such as 6 and 7, fail the test here instead of passing with their
        // fields unbound. The failure is not fatal, so the remaining slots are still bound.
        ADD_FAILURE() << "block type " << mb.TypeCode;
    }
  }
  b.at.clear();
  IC(m.ShoBlkShapeCount, eng.sho_catalogue.count);
  for (int n = 0; n < m.ShoBlkShapeCount; ++n) {
    b.at = at("shape entry", n);
    model::ShoBlkShape& ms = m.ShoBlkShapes[n];
    engine::EngineShoBlkShape& s = eng.sho_catalogue.entry[n];
    S(ms.Name, s.name, 63);
    S(ms.Kind, s.kind, 63);
    Z(ms.Width, s.width);
    Z(ms.Height, s.height);
    Z(ms.Length, s.depth);
    Z(ms.Volume, s.volume);
    D(ms.CentroidX, s.centroid_x);
    D(ms.CentroidY, s.centroid_y);
    I(ms.LayerSwitch, s.centroid_mode);
    IC(ms.LayerCount, s.layer_count);
    for (int r = 0; r < ms.LayerCount; ++r) {
      // Layer rows count from 0, unlike the points and edges that follow. The four columns of a
      // row go to four separate engine arrays.
      D(ms.LayerRows[r][0], s.layer_height[r]);
      D(ms.LayerRows[r][1], s.layer_dv[r]);
      D(ms.LayerRows[r][2], s.layer_v[r]);
      D(ms.LayerRows[r][3], s.layer_gx[r]);
    }
    IC(ms.PointCount, s.point_count);
    // Points and edges are numbered from 1 on both sides: a count of 4 binds elements 1 to 4, and
    // element 0 is left out. Starting at 0 would compare an element outside the list and miss the
    // last one.
    for (int p = 1; p <= ms.PointCount; ++p) {
      D(ms.PointXs[p], s.point_x[p]);
      D(ms.PointYs[p], s.point_y[p]);
    }
    IC(ms.EdgeCount, s.edge_count);
    for (int g = 1; g <= ms.EdgeCount; ++g) {
      // Start and end keep the fixture's values; of the three edge fields only the style is
      // salted.
      IC(ms.EdgeStarts[g], s.edge_start[g]);
      IC(ms.EdgeEnds[g], s.edge_end[g]);
      I(ms.EdgeStyles[g], s.edge_attr[g]);
    }
  }
  b.at.clear();
}

// Binds the check points, the passive resistance and the ground sections. The check points are
// walked over all 15 slots, while the passive resistance goes only up to CheckPointCount.
void bind_points_and_ground(Bindings& b, DesignModel& m) {
  IC(m.CheckPointCount, eng.check_point_count);
  for (int c = 0; c < 15; ++c) {
    b.at = at("check point", c);
    model::CheckPoint& mp = m.CheckPoints[c];
    engine::EngineCheckPoint& p = eng.check_point[c];
    IC(mp.State, p.state);
    if (mp.State < 0) continue;  // a free slot has no further lines
    // The engine keeps each coordinate twice, and after reading both copies must equal the model's
    // value. salt() skips the second binding, so the two checks expect one number.
    D(mp.X, p.pos_x_in);
    D(mp.X, p.pos_x);
    D(mp.Y, p.pos_y_in);
    D(mp.Y, p.pos_y);
    D(mp.Friction, p.friction);
    IS(mp.RelatedBlocks, p.related, 20);
    // Sets the length of the nine lists below, which share one index: element k of each belongs to
    // action point k.
    IC(mp.ActionPointCount, p.ep_count);
    DS(mp.ActionPointXs, p.ep_x, mp.ActionPointCount);
    DS(mp.ActionPointYs, p.ep_y, mp.ActionPointCount);
    D(mp.SpareValue, p.surface_slope);
    // every layer here has a thickness, so each line carries its own layer's values
    PHIS(mp.LayerPhis, p.soil_phi, mp.ActionPointCount);
    DS(mp.LayerDeltas, p.soil_delta, mp.ActionPointCount);
    DS(mp.LayerSeismicDeltas, p.soil_delta_e, mp.ActionPointCount);
    ZS(mp.LayerWetWeights, p.soil_wet, mp.ActionPointCount);
    ZS(mp.LayerSubmergedWeights, p.soil_submerged, mp.ActionPointCount);
    ZS(mp.LayerSaturatedWeights, p.soil_saturated, mp.ActionPointCount);
    IS(mp.LayerLiquefied, p.soil_liquefied, mp.ActionPointCount);
    D(mp.SurfaceInclination, p.plane_angle);
  }
  b.at.clear();
  engine::PassiveResistanceInput& pr = eng.passive;
  I(m.PassiveResistanceOn, pr.pp_mode);
  I(m.PassiveResistanceModeA, pr.pp_in_bearing);
  I(m.PassiveResistanceModeB, pr.pp_no_conversion);
  for (int c = 0; c < m.CheckPointCount; ++c) {
    b.at = at("passive resistance of check point", c);
    // The check point moves from the last index in the model to the first in the engine, and tide
    // level and situation are merged. For check point 0, t 1 and s 2,
    // PassiveResistanceValues[0][1][2][0] must arrive in pp_r[0][6].
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) {
        D(m.PassiveResistanceValues[0][t][s][c], pr.pp_r[c][t * 4 + s]);
        D(m.PassiveResistanceValues[1][t][s][c], pr.pp_mr[c][t * 4 + s]);
      }
    model::PassiveResistanceRow& r = m.PassiveResistanceRows[c];
    // The row's values are expected in the check point's own record and not in eng.passive, which
    // holds the switches and the entered resistances.
    engine::EngineCheckPoint& p = eng.check_point[c];
    I(r.Switch, p.pp_sw);
    D(r.Values[0], p.pp_crown_level);  // 天端標高
    D(r.Values[1], p.pp_base_width);   // 底面幅
    D(r.Values[2], p.pp_crown_width);  // 天端幅
    D(r.SoilValues[0], p.pp_gamma);
    D(r.SoilValues[1], p.pp_gamma_sub);
    D(r.SoilValues[2], p.pp_phi);
    D(r.SoilValues[3], p.pp_delta);
    D(r.ApparentSeismicCoefficient, p.pp_k);
  }
  b.at.clear();
  IC(m.GroundSectionCount, eng.ground_count);
  for (int g = 0; g < m.GroundSectionCount; ++g) {
    b.at = at("ground section", g);
    model::GroundSection& ms = m.GroundSections[g];
    engine::EngineGroundSection& s = eng.ground[g];
    I(ms.GroundType, s.ground_type);
    Z(ms.GammaA, s.gamma_a);
    Z(ms.GammaASub, s.gamma_a_sub);
    Z(ms.GammaB, s.gamma_b);
    Z(ms.GammaBSub, s.gamma_b_sub);
    Z(ms.GammaC, s.gamma_c);
    Z(ms.GammaCSub, s.gamma_c_sub);
    Z(ms.Ds1, s.ds1);
    Z(ms.Ds2, s.ds2);
    Z(ms.Dn1, s.dn1);
    Z(ms.Dn2, s.dn2);
    Z(ms.D3, s.d3);
    D(ms.ShapeFactor, s.shape_beta);
    D(ms.NGamma, s.n_gamma);
    D(ms.Nq, s.n_q);
    I(ms.NFactorSource, s.nq_mode);
    // The one angle of a ground section that is held to the range from 0 to below 90. scp_phi,
    // n_phi and phi_mean are bound as ordinary numbers and may be salted with negative or very
    // large values.
    PHI(ms.Phi, s.phi);
    Z(ms.MeanN, s.n_value);
    I(ms.PhiFormula, s.phi_formula);
    D(ms.ClayCohesionGrowth, s.clay_k);
    D(ms.ClayCohesion, s.clay_c);
    D(ms.ClayReferenceLevel, s.clay_level);
    D(ms.ScpValues[0], s.scp_as);
    D(ms.ScpValues[1], s.scp_phi);
    D(ms.ScpValues[2], s.scp_gamma);
    D(ms.ScpValues[3], s.scp_nr);
    D(ms.ScpValues[4], s.scp_nq);
    D(ms.ScpValues[5], s.scp_k);
    D(ms.ScpValues[6], s.scp_c);
    D(ms.ScpValues[7], s.scp_level);
    Z(ms.FishingPortDistances[0], s.l1);
    Z(ms.FishingPortDistances[1], s.s1);
    Z(ms.FishingPortDistances[2], s.l2);
    Z(ms.FishingPortDistances[3], s.s2);
    Z(ms.FishingPortTs[0], s.tl1);
    Z(ms.FishingPortTs[1], s.ts1);
    Z(ms.FishingPortTs[2], s.tl2);
    Z(ms.FishingPortTs[3], s.ts2);
    I(ms.FishingPortBearingMethod, s.bearing_method);
    I(ms.NqGammaRule, s.nq_gamma_mode);
    DS(ms.RockBearingCapacities, s.rock_qa, 4);
    IC(ms.TableRowCount, s.n_count);
    // Each model row is spread over six engine arrays that share the index r. Only the second
    // column is bound as a size; the levels and the others may become negative.
    for (int r = 0; r < ms.TableRowCount; ++r) {
      D(ms.TableColumns[r][0], s.n_level[r]);
      Z(ms.TableColumns[r][1], s.n_n[r]);
      D(ms.TableColumns[r][2], s.n_thickness[r]);
      D(ms.TableColumns[r][3], s.n_gamma_row[r]);
      D(ms.TableColumns[r][4], s.n_pvo[r]);
      D(ms.TableColumns[r][5], s.n_phi[r]);
    }
    I(ms.TableSwitch, s.n_unit_mode);
    // Both values sit in element 1 of their arrays, not in element 0.
    Z(ms.TableValuesB[1], s.n_mean);
    D(ms.TableValuesC[1], s.phi_mean);
  }
  b.at.clear();
}

// Binds the remaining tables: other forces, waves, toe points, dimension lines, embankment,
// tsunami, force reductions, the H30 factors and the later anchor fields. Some of them, such as
// the anchor, are shared with bind_head(), each function binding different fields of the same
// engine record.
void bind_forces_to_end(Bindings& b, DesignModel& m) {
  for (int c = 0; c < 16; ++c) {
    // Undoes the engine's flat case index: case 6 is tide level 1, situation 2. The model's rows
    // are indexed by row, tide level and situation, the engine's by case and then row.
    const int t = c / 4, s = c % 4;
    b.at = at("other forces of case", c);
    IC(m.OtherForceRowCounts[t][s], eng.other_force.of_count[c]);
    for (int j = 0; j < m.OtherForceRowCounts[t][s]; ++j) {
      model::OtherForceRow& mr = m.OtherForceRows[j][t][s];
      engine::OtherForceRow& r = eng.other_force.row[c][j];
      S(mr.Name, r.of_name, 23);
      D(mr.Values[0], r.of_v);
      D(mr.Values[1], r.of_h);
      D(mr.Values[2], r.of_x);
      D(mr.Values[3], r.of_y);
      I(mr.MomentInput, r.of_m_mode);
      D(mr.MomentV, r.of_mv);
      D(mr.MomentH, r.of_mh);
      DS(mr.Factors, r.of_factor, 5);
      IS(mr.CheckPointSwitches, r.of_points, 15);
    }
  }
  b.at.clear();
  engine::WaveCondition& w = eng.wave;
  I(m.PressureFormula, w.wave_formula);
  for (int t = 0; t < 4; ++t) {
    b.at = at("wave of tide level", t);
    I(m.WaveLengthModes[t], w.tide[t].wave_len_mode);
    I(m.UpliftSwitches[t], w.tide[t].wave_uplift_off);
    I(m.ResidualPressureSwitches[t], w.tide[t].wave_rwp_off);
    D(m.WaveHeights[t], w.tide[t].wave_h);
    D(m.WavePeriods[t], w.tide[t].wave_t);
    D(m.WaveLengths[t], w.tide[t].wave_l);
    D(m.SeaLevelsA[t], w.tide[t].sea_bed_h);
    D(m.SeaBedLevelsB[t], w.tide[t].sea_bed_d);
    D(m.WaveHeightFactors[t], w.tide[t].wave_lambda0);
  }
  for (int c = 0; c < m.CheckPointCount; ++c) {
    b.at = at("toe points of check point", c);
    // Columns 0 and 1 are the x of the front and rear toe, 3 and 4 their y, so the y of a toe is
    // three columns after its x.
    D(m.ToePoints[c][0], eng.uplift_toes[c].front_x);
    D(m.ToePoints[c][3], eng.uplift_toes[c].front_y);
    D(m.ToePoints[c][1], eng.uplift_toes[c].rear_x);
    D(m.ToePoints[c][4], eng.uplift_toes[c].rear_y);
  }
  for (int k = 0; k < 5; ++k) {
    b.at = at("dimension line", k);
    // The two lists below take their length from this count as it stands now. The cap of 50 points
    // must therefore be applied before binding, or the pointers would run past the engine's table.
    IC(m.DimensionLineCounts[k], eng.dimension_lists[k].count);
    DS(m.DimensionLineXs[k], eng.dimension_lists[k].x, m.DimensionLineCounts[k]);
    DS(m.DimensionLineYs[k], eng.dimension_lists[k].y, m.DimensionLineCounts[k]);
  }
  b.at.clear();
  engine::EmbankmentShape& e = eng.embankment;
  IC(m.EmbankmentPointCount, e.emb_count);
  DS(m.EmbankmentXs, e.emb_x, m.EmbankmentPointCount);
  DS(m.EmbankmentYs, e.emb_y, m.EmbankmentPointCount);
  IC(m.EmbankmentLayerCount, e.emb_layer_count);
  DS(m.EmbankmentLayerTops, e.emb_top, m.EmbankmentLayerCount);
  DS(m.EmbankmentLayerWeights, e.emb_gamma, m.EmbankmentLayerCount);
  DS(m.EmbankmentLayerSubmergedWeights, e.emb_gamma_sub, m.EmbankmentLayerCount);
  DS(m.EmbankmentLayerSpares, e.emb_gamma_sat, m.EmbankmentLayerCount);
  engine::TsunamiTide& ts = eng.tsunami;
  I(m.TsunamiOn, ts.tsunami_sw);
  D(m.TsunamiOverturnSafetyFactor, ts.tsunami_overturn_sf);
  I(m.TsunamiBuoyancyMode, ts.tsunami_buoyancy_mode);
  for (int t = 0; t < 4; ++t) {
    b.at = at("tsunami tide level", t);
    model::TsunamiTideLevel& mt = m.TsunamiTideLevels[t];
    engine::TsunamiTideRecord& tt = ts.tide[t];
    S(mt.Name, tt.tt_name, 31);
    // The switches of a tide level are salted like any other number, and all its values are bound
    // whether or not the level is checked.
    I(mt.Checked, tt.tt_on);
    I(mt.Formula, tt.tt_formula);
    I(mt.Switch, tt.tt_overflow);
    D(mt.Level, tt.tt_level);
    D(mt.Values[0], tt.tt_ai);
    D(mt.Values[1], tt.tt_eta);
    D(mt.Values[2], tt.tt_alpha);
    D(mt.OverflowValues[0], tt.tt_u);
    D(mt.OverflowValues[1], tt.tt_cl);
    D(mt.OverflowValues[2], tt.tt_extra1);
    D(mt.OverflowValues[3], tt.tt_extra2);
  }
  b.at.clear();
  IC(m.TsunamiCheckPointCount, eng.tsunami_point_count);
  for (int k = 0; k < m.TsunamiCheckPointCount; ++k) {
    b.at = at("tsunami check point", k);
    model::TsunamiCheckPoint& mp = m.TsunamiCheckPoints[k];
    engine::EngineTsunamiCheckPoint& p = eng.tsunami_point[k];
    // Salted here, unlike the state of an ordinary check point, where a negative value marks a
    // free slot and decides whether further lines follow.
    I(mp.State, p.tp_state);
    D(mp.X, p.x);
    D(mp.Y, p.y);
    D(mp.FrontToeX, p.front_x);
    D(mp.FrontToeY, p.front_y);
    D(mp.RearToeX, p.rear_x);
    D(mp.RearToeY, p.rear_y);
    IS(mp.RelatedBlocks, p.tp_related, 20);
    I(mp.AnchorTension, p.tp_anchor);
  }
  b.at.clear();
  I(m.HatchingOn, eng.cond.hatching_sw);
  for (int r = 0; r < 4; ++r) {
    // row 0 is merged with the reduction of the design conditions unless it is switched
    // on in its own section, as in the rich model
    model::ExternalForceReduction& mr = m.ExternalForceReductions[r];
    // Without the switch, row 0 of the engine need not hold the values of this section, so
    // comparing them would report a difference where there is none. Rows 1 to 3 are bound whatever
    // their flag is.
    if (r == 0 && mr.Flag != 1) continue;
    b.at = at("force reduction", r);
    // Kept from salting because the reader's merging of row 0 hangs on it: a value other than 1
    // would undo the condition tested above.
    IC(mr.Flag, eng.force_reduction[r].fr_on);
    D(mr.Factor, eng.force_reduction[r].fr_factor);
    D(mr.UpperLevel, eng.force_reduction[r].fr_top);
    D(mr.LowerLevel, eng.force_reduction[r].fr_bottom);
  }
  b.at.clear();
  DS(m.CellularPullOutOverturnFactors, eng.cellular.cp_sf, 4);
  model::PsfH30Tables& h = m.PsfH30;
  engine::H30FactorTable& e30 = eng.h30;
  for (int s = 0; s < 4; ++s) {
    b.at = at("H30 situation", s);
    // The second index picks the check, 0 for sliding and 1 for overturning. The pull-out and
    // Bishop factors have arrays of their own with the situation as sole index.
    D(h.PsfH30GammaR[s][0], e30.sliding[s].gamma_r);
    D(h.PsfH30GammaS[s][0], e30.sliding[s].gamma_s);
    D(h.PsfH30M[s][0], e30.sliding[s].m);
    D(h.PsfH30GammaR[s][1], e30.overturning[s].gamma_r);
    D(h.PsfH30GammaS[s][1], e30.overturning[s].gamma_s);
    D(h.PsfH30M[s][1], e30.overturning[s].m);
    D(h.PsfH30InfillGammaR[s], e30.pullout[s].gamma_r);
    D(h.PsfH30InfillGammaS[s], e30.pullout[s].gamma_s);
    D(h.PsfH30InfillM[s], e30.pullout[s].m);
    D(h.PsfH30MbSand[s], e30.mb_sandy[s]);
    D(h.PsfH30MbClay[s], e30.mb_clayey[s]);
    D(h.PsfH30BishopGammaR[s], e30.bishop[s].gamma_r);
    D(h.PsfH30BishopGammaS[s], e30.bishop[s].gamma_s);
    D(h.PsfH30BishopM[s], e30.bishop[s].m);
  }
  b.at.clear();
  engine::AnchorConditions& a = eng.anchor;
  I(m.AnchorHorizontalAsAction, a.anchor_h_mode);
  I(m.AnchorMomentAsResisting, a.anchor_m_mode);
  I(m.AnchorTensionInBearing, a.anchor_in_bearing);
  I(m.AnchorKind, a.anchor_kind);
  I(m.AnchorUplift, a.anchor_uplift);
  D(m.AnchorUpliftValues[0], a.anchor_uplift_value);
  D(m.AnchorUpliftValues[1], a.anchor_base_x);
  D(m.AnchorUpliftValues[2], a.anchor_base_y);
  D(m.AnchorHoleDiameter, a.anchor_drill_dia);
  // Starts at 1 because element 0 is already bound in bind_head(). Index 4 in the next line
  // completes the five engine elements.
  for (int s = 1; s < 4; ++s) D(m.AnchorBondStresses[s], a.anchor_tau_a[s]);
  D(m.AnchorBondStressTsunamiPush, a.anchor_tau_a[4]);
  I(m.WaveBlockBuoyancyFront, eng.cond.buoyancy_line);
  I(m.FrictionDigits, eng.cond.friction_digits);
  DS(m.AnchorTaGammaRs, a.anchor_ta_gr, 4);
  D(m.AnchorTaGammaRTsunamiPush, a.anchor_ta_gr[4]);
  DS(m.AnchorTaGammaSs, a.anchor_ta_gs, 4);
  D(m.AnchorTaGammaSTsunamiPush, a.anchor_ta_gs[4]);
  DS(m.AnchorTaMs, a.anchor_ta_m, 4);
  D(m.AnchorTaMTsunamiPush, a.anchor_ta_m[4]);
  DS(m.AnchorTasPartialFactors, a.anchor_tas_pf, 4);
  D(m.AnchorTasPartialFactorTsunamiPush, a.anchor_tas_pf[4]);
  I(m.EccentricityOverturnCheck, eng.cond.eccentric_overturn);
}

#undef D
#undef I
#undef IC
#undef S
#undef DS
#undef Z
#undef ZS
#undef PHI
#undef PHIS
#undef IS

// Call this once the model has its final counts, types and modes, and before salt(). Changing a
// count afterwards would leave the bindings and the written file with different extents.
void bind_all(Bindings& b, DesignModel& m) {
  bind_head(b, m);
  bind_blocks(b, m);
  bind_points_and_ground(b, m);
  bind_forces_to_end(b, m);
}

// The parameters are the mode handed to the rich model and whether the numbers are salted. The
// engine tables are global to the process, so each case has to start from reset ones, and message
// boxes go to a scripted service so that a refusal by the reader can be reported as text.
class EveryField : public ::testing::TestWithParam<std::tuple<int, bool>> {
 protected:
  void SetUp() override {
    // Without the reset, values left by an earlier case could satisfy a comparison although the
    // reader never stored them.
    engine::reset_engine_tables();
    plat::SetMessageService(&boxes);
  }
  // The service points to a member of this fixture, so it has to be withdrawn before the fixture
  // is destroyed.
  void TearDown() override { plat::SetMessageService(nullptr); }
  test_support::WorkingScratchFolder folder;
  plat::ScriptedMessageService boxes;
};

// Binds, salts if asked, writes the data file, lets the engine read it and compares. The order is
// fixed: salt() needs the bindings, and the file must be written after it to carry the new values.
TEST_P(EveryField, OfTheRichModelReachesItsEngineTable) {
  const auto [mode, salted] = GetParam();
  auto m = model::fixtures::MakeRichModel(static_cast<int16_t>(mode));
  // the pages give a dimension line at most 50 points, the engine's table holds 50
  for (auto& n : m->DimensionLineCounts) n = std::min<int16_t>(n, 50);
  Bindings b;
  bind_all(b, *m);
  // Guards against an empty success: a fixture with most counts at zero or most slots free would
  // bind little and pass. The number is a lower bound on bindings, not an exact total.
  EXPECT_GT(b.size(), 1500u);
  if (salted) b.salt();

  // The writer learns the folder from the model while the reader is called without a path, so both
  // must mean the scratch folder.
  m->ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  if (salted) {
    const std::string file = test_support::ReadBytes(folder.path() / "VXMJKN.CAL");
    // Makes sure the salted file really carries both exponent forms: 9.25e-6 appears as "E-06" and
    // 11.75e16 as "E+17". Otherwise the run could pass without the reader ever meeting such a
    // number.
    EXPECT_NE(file.find("E-0"), std::string::npos);
    EXPECT_NE(file.find("E+1"), std::string::npos);
  }
  auto stop = engine_test::stop_of([] { engine::read_condition_file(); });
  // A reader that stopped leaves its tables partly filled, so the test ends here with the first
  // message shown instead of a long list of differences. The check for an empty list keeps element
  // 0 from being read when no box appeared.
  ASSERT_FALSE(stop) << (boxes.Shown().empty() ? "" : boxes.Shown()[0].text);
  b.expect_all();
}

// Three modes with and without salt give six cases, named like "mode1_own_values". GoogleTest
// accepts only letters, digits and underscores here and needs each name to be unique.
INSTANTIATE_TEST_SUITE_P(EarthPressureForms, EveryField,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Bool()),
                         [](const auto& info) {
                           return "mode" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "_own_values" : "_as_built");
                         });

}  // namespace

#else
// Keeps the test visible as skipped in a build without the model library. It can share the name of
// the fixture above because the preprocessor keeps only one of the two.
TEST(EveryField, NeedsTheModelLibrary) { GTEST_SKIP() << "the model library is not built"; }
#endif
