// The engine's design tables: one design case held for the whole run, filled once by
// read_condition_file from VXMJKN.CAL and read in place, by slot index, by every phase.
//
// Conventions: lengths and levels in m, forces in kN or kN/m per metre of wall, unit
// weights in kN/m3, angles in degrees. Block slots 0-19 (shown as "A" + block_label),
// check points 0-14 ("a" + index), tide levels 0-3 (0 L.W.L., 1 H.W.L., 2 and 3 the
// arbitrary levels), situations 0-3 (0 常時, 1 地震時, 2 波圧時, 3 津波時; 4 the tsunami
// push wave where a table has it), case c = tide level * 4 + situation. Material class
// psf_class: 0 reinforced concrete, 1 plain concrete, 2 fill sand, 3 other (rows 7-10 of
// the partial-factor table). Texts are UTF-8 in memory, cut to their field width counted
// in CP932 bytes (a field of n bytes holds n - 1). Every table starts zeroed.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// A table made at its first use instead of at the program's start: for the large tables
// whose members start at values other than zero, which the start would otherwise write
// (megabytes) also in a run that never reaches them. Used as the std::array it holds.
template <class T, std::size_t N>
class TableOnFirstUse {
 public:
  using Table = std::array<T, N>;
  constexpr TableOnFirstUse() = default;
  TableOnFirstUse(const TableOnFirstUse& other) : table_(std::make_unique<Table>(other.Get())) {}
  TableOnFirstUse& operator=(const TableOnFirstUse& other) {
    if (this != &other) Get() = other.Get();
    return *this;
  }

  T& operator[](std::size_t i) { return Get()[i]; }
  const T& operator[](std::size_t i) const { return Get()[i]; }
  auto begin() { return Get().begin(); }
  auto end() { return Get().end(); }
  auto begin() const { return Get().begin(); }
  auto end() const { return Get().end(); }
  static constexpr std::size_t size() { return N; }
  // Makes the table when it is not made yet; true when it did (the table then holds its
  // members' defaults: clearing it as well would write it twice).
  bool Make() {
    if (table_) return false;
    table_ = std::make_unique<Table>();
    return true;
  }

 private:
  Table& Get() const {
    if (!table_) table_ = std::make_unique<Table>();
    return *table_;
  }
  mutable std::unique_ptr<Table> table_;
};

// A fixed row of large entries, each made at its first write: for the tables whose rows
// hold an entry per check point of which a run uses only the few it has. A read of an entry
// never written (through a const row) sees the entry's defaults and makes nothing.
template <class T, std::size_t N>
class EntriesOnFirstUse {
 public:
  EntriesOnFirstUse() = default;
  EntriesOnFirstUse(const EntriesOnFirstUse& other) { *this = other; }
  EntriesOnFirstUse& operator=(const EntriesOnFirstUse& other) {
    if (this != &other)
      for (std::size_t i = 0; i < N; ++i)
        entry_[i] = other.entry_[i] ? std::make_unique<T>(*other.entry_[i]) : nullptr;
    return *this;
  }
  EntriesOnFirstUse(EntriesOnFirstUse&&) noexcept = default;
  EntriesOnFirstUse& operator=(EntriesOnFirstUse&&) noexcept = default;

  T& operator[](std::size_t i) {
    auto& e = entry_[i];
    if (!e) e = std::make_unique<T>();
    return *e;
  }
  const T& operator[](std::size_t i) const { return entry_[i] ? *entry_[i] : Defaults(); }
  static constexpr std::size_t size() { return N; }
  bool made(std::size_t i) const { return entry_[i] != nullptr; }
  // Every entry made back to its defaults (they stay made for the next run).
  void clear() {
    for (auto& e : entry_)
      if (e) *e = T{};
  }

  template <class Row, class Ref>
  struct Iterator {
    Row* row;
    std::size_t i;
    Ref operator*() const { return (*row)[i]; }
    Iterator& operator++() {
      ++i;
      return *this;
    }
    bool operator==(const Iterator& o) const { return i == o.i; }
    bool operator!=(const Iterator& o) const { return i != o.i; }
  };
  auto begin() { return Iterator<EntriesOnFirstUse, T&>{this, 0}; }
  auto end() { return Iterator<EntriesOnFirstUse, T&>{this, N}; }
  auto begin() const { return Iterator<const EntriesOnFirstUse, const T&>{this, 0}; }
  auto end() const { return Iterator<const EntriesOnFirstUse, const T&>{this, N}; }

 private:
  static const T& Defaults() {
    static const T defaults{};
    return defaults;
  }
  std::array<std::unique_ptr<T>, N> entry_;
};

// Capacities of the tables; a count in the condition file above one is a stop.
inline constexpr int kBlockSlots = 20;
inline constexpr int kCheckPoints = 15;
inline constexpr int kPolygonPoints = 118;  // vertices of a type-0 block
inline constexpr int kPolygonArray = 118;   // the point arrays (type 1 corners at 10-13)
inline constexpr int kCells = 10;           // cells across and along
inline constexpr int kFillLayers = 8;       // fill and backfill layers
inline constexpr int kActionPoints = 16;    // earth-pressure action points per point
inline constexpr int kShapeEntries = 20;    // wave-absorbing shape catalogue
inline constexpr int kShapeLayers = 50;
inline constexpr int kShapePoints = 99;  // numbered from 1
inline constexpr int kShapeEdges = 199;  // numbered from 1
inline constexpr int kGroundSections = 5;
inline constexpr int kNRows = 52;        // N-value table rows
inline constexpr int kOtherForces = 10;  // per case
inline constexpr int kDimensionPoints = 50;
inline constexpr int kEmbankmentPoints = 16;
inline constexpr int kEmbankmentLayers = 5;
inline constexpr int kTsunamiPoints = 15;
inline constexpr int kCellularLoads = 3;
inline constexpr int kEpBands = 16;  // bands of the user's earth-pressure intensity
inline constexpr int kCases = 16;
inline constexpr int kOutlinePoints = 200;  // caisson working outline with cell lines
inline constexpr int kLBlockPoints = 74;    // L-shaped envelope, inner points, layer lines

// ---- Wall body --------------------------------------------------------------------

struct SlitGroup {
  int slit_on = 0;                   // 1 = openings present
  double depth = 0.0, height = 0.0;  // the two values that bound the openings in height
  std::array<double, 8> slit_width{};
};

// Caisson and cellular block (types 2 and 3).
struct CaissonPart {
  int footing_kind = 0;  // 1..7 (1 horizontal both sides ... 5 none ... 7 trapezoid land)
  int psf_class = 0;
  std::string name;  // 28 bytes
  double place_x = 0.0, place_y = 0.0;
  std::array<double, 6> gamma{};  // [0] above water, [1] under water
  double label_x = 0.0, label_y = 0.0;
  int cells_across = 0, cells_along = 0;
  double height = 0.0, bottom_slab = 0.0, footing_height = 0.0;
  double width = 0.0, footing_width = 0.0, side_wall_across = 0.0, partition_across = 0.0;
  double length = 0.0, side_wall_along = 0.0, partition_along = 0.0, length_per_metre = 0.0;
  double haunch_width = 0.0, haunch_height = 0.0, footing_haunch = 0.0;
  std::array<double, kCells> cell_across{}, cell_along{};
  int fill_count = 0;                              // top layer first
  std::array<std::string, kFillLayers> fill_name;  // 24 bytes each
  std::array<std::array<double, kCells>, kFillLayers> fill_thickness{};
  std::array<double, kFillLayers> fill_saturated{}, fill_wet{}, fill_submerged{};
  int outline_count = 0;  // working outline (block outlines)
  std::array<double, kOutlinePoints> outline_x{}, outline_y{};
  std::array<int, kFillLayers> fill_psf_class{};
  std::array<int, kFillLayers> fill_pullout{};  // 0..3, role in the infill pull-out check
  int fill_mode = 0;                            // 0 one thickness per layer, 1 per layer and cell
  int side_walls = 0;                           // 0 both faces, 1 front only, 2 back only
  std::array<SlitGroup, 5> slit{};
  int band_sw = 0, band_partition_lowered = 0;
  double band_height = 0.0, band_depth = 0.0, band_haunch = 0.0, band_side_width = 0.0,
         band_partition_width = 0.0;
  int pitch_count = 0;  // lifts (断面) of the quantity page, 0-8; 0 or 1: one lift of the height
  std::array<double, 8> pitch{};
};

// Polygon of free shape and rectangle (types 0 and 1).
struct PolygonPart {
  int psf_class = 0;
  std::string name;
  double place_x = 0.0, place_y = 0.0;
  std::array<double, 6> gamma{};  // [0] wet, [1] submerged, [2] saturated
  double label_x = 0.0, label_y = 0.0;
  int point_count = 0;
  // type 0: vertices relative to (place_x, place_y), clockwise with y up;
  // type 1: entry 0 = (B, H); the outlines write the absolute corners into 10-13.
  std::array<double, kPolygonArray> point_x{}, point_y{};
  double weight_length = 0.0;
  double length_per_metre = 0.0;
};

// Vertical wave-absorbing block given by its piece weight (type 4).
struct WaveBlockPart {
  int psf_class = 0;
  std::string name;
  double place_x = 0.0, place_y = 0.0;
  double volume = 0.0;
  std::array<double, 6> gamma{};
  double label_x = 0.0, label_y = 0.0;
  double centroid_x = 0.0, centroid_y = 0.0;  // absolute
  double wab_piece_weight = 0.0;              // kN per piece
  double size_across = 0.0, size_vertical = 0.0, size_along = 0.0;
  std::array<double, 4> wab_x{}, wab_y{};  // working corners (block outlines)
  double face_slope = 0.0;
};

// L-shaped block with counterforts (type 5).
struct LBlockPart {
  int lshape = 0;  // 1 horizontal footing, 2 trapezoidal, 3 inclined front wall, other none
  int psf_class = 0;
  std::string name;
  double place_x = 0.0, place_y = 0.0;
  std::array<double, 6> gamma{};
  double label_x = 0.0, label_y = 0.0;
  int counterforts = 0;
  double total_height = 0.0, bottom_slab = 0.0, rib_back_height = 0.0, footing_height = 0.0;
  double total_depth = 0.0, front_wall = 0.0, rib_top_length = 0.0, footing_length = 0.0;
  double total_width = 0.0, rib_thickness = 0.0;
  double haunch_width = 0.0, footing_haunch = 0.0;
  std::array<double, 8> rib_list1{}, rib_list2{};
  int backfill_count = 0;  // top layer first
  std::array<std::string, kFillLayers> backfill_name;
  std::array<double, kFillLayers> backfill_thickness{};
  std::array<double, kFillLayers> backfill_saturated{}, backfill_wet{}, backfill_submerged{};
  int lblock_count = 0;  // working outline (block outlines)
  std::array<double, kLBlockPoints> lblock_x{}, lblock_y{};
  int lblock_layer_lines = 0;
  std::array<int, kFillLayers> backfill_psf_class{};

  // The first of the three points of backfill layer line k in the working outline (shapes
  // other than the inclined front wall): they follow the envelope and its four inner points.
  int layer_line_point(int k) const { return (lblock_count > 0 ? lblock_count : 0) + 4 + 3 * k; }
};

// Wave-absorbing block of a catalogue shape (type 8).
struct ShapeBlockPart {
  int psf_class = 0;
  std::string name;
  double place_x = 0.0, place_y = 0.0;
  double volume = 0.0;
  std::array<double, 6> gamma{};
  double label_x = 0.0, label_y = 0.0;
  double centroid_x = 0.0, centroid_y = 0.0;
  double size_across = 0.0, size_vertical = 0.0, size_along = 0.0;
  std::array<double, 4> shape_x{}, shape_y{};  // working corners (block outlines)
  int shape_index = 0;                         // entry of the shape catalogue
  int facing = 0;                              // 0 facing left, other facing right
};

// EngineBlock: one block slot; only the part of the block's own family is filled.
struct EngineBlock {
  int type = -1;  // -1 empty, 0 polygon, 1 rectangle, 2 caisson, 3 cellular,
                  // 4 wave-absorbing (weight), 5 L-shaped, 8 wave-absorbing (catalogue)
  CaissonPart caisson;
  PolygonPart polygon;
  WaveBlockPart wave;
  LBlockPart lblock;
  ShapeBlockPart shape;
  bool used() const { return type >= 0; }
};

struct EngineShoBlkShape {
  std::string name;  // 64 bytes
  std::string kind;  // 64 bytes
  double width = 0.0, depth = 0.0, height = 0.0;
  double centroid_x = 0.0, centroid_y = 0.0;
  double volume = 0.0;
  int centroid_mode = 0;  // 0 one centroid x for all layers, 1 per layer
  int layer_count = 0;
  std::array<double, kShapeLayers> layer_height{}, layer_dv{}, layer_v{}, layer_gx{};
  int point_count = 0;  // points 1..point_count
  std::array<double, kShapePoints + 1> point_x{}, point_y{};
  int edge_count = 0;  // edges 1..edge_count
  std::array<int, kShapeEdges + 1> edge_start{}, edge_end{}, edge_attr{};
};

struct EngineShoBlkCatalogue {
  int count = 0;
  std::array<EngineShoBlkShape, kShapeEntries> entry;
};

// ---- Check points, cases, tide levels ---------------------------------------------

struct EngineCheckPoint {
  int state = -1;  // 0 or more: set; -1 empty slot
  double pos_x = 0.0, pos_x_in = 0.0, pos_y = 0.0, pos_y_in = 0.0;
  double friction = 0.0;                   // μ at the check surface
  std::array<int, kBlockSlots> related{};  // 1 = the block stands above this point
  int ep_count = 0;                        // earth-pressure action points, from the top down
  std::array<double, kActionPoints> ep_x{}, ep_y{};
  double surface_slope = 0.0;  // β (the earth-pressure phase works on a copy per case)
  // soil layer j lies between action points j and j + 1
  std::array<double, kActionPoints> soil_phi{}, soil_delta{}, soil_delta_e{};
  std::array<double, kActionPoints> soil_wet{}, soil_submerged{}, soil_saturated{};
  std::array<int, kActionPoints> soil_liquefied{};
  double plane_angle = 0.0;  // inclination of the check surface, counter-clockwise
  // Passive resistance at this point, in the model's codes: 1 not computed,
  // 2 computed (kPassiveComputed); the engine computes it only for 2.
  int pp_sw = 0;
  double pp_crown_level = 0.0, pp_crown_width = 0.0, pp_base_width = 0.0;
  double pp_gamma = 0.0, pp_gamma_sub = 0.0, pp_phi = 0.0, pp_delta = 0.0;
  double pp_k = 0.0;  // k' of the passive-resistance backfill
};
inline constexpr int kPassiveComputed = 2;

struct CaseGrid {
  std::array<std::array<int, 4>, 4> case_on{};  // [tide level][situation], 1 = calculated
};

struct TideLevel {
  std::string tide_name;  // 16 bytes
  double tide_level = 0.0;
  double rwl = 0.0;
  // derived: where the front water line (at the tide level) ends and the residual one (at
  // the R.W.L.) starts; at a level that no outline crosses, the wall's front face (the
  // wave-absorbing blocks' back when there is no other block); -999.0 and 999.0 when no
  // block is related at all
  double front_line_end = 0.0;
  double back_line_start = 0.0;
};

// ---- Design conditions ------------------------------------------------------------

struct EngineConditions {
  int file_version = 0;
  std::string title;     // 280 bytes: the processing-file name
  std::string job_name;  // cut to 60 bytes
  int standard = 0;      // 1 port, 2 fishing port, 3 road and river
  int road_overturn_mode = 0;
  int PartialFactorMethod = 0;  // 0 safety factors, 1 H19, 2 H30
  int sf_reports_too = 0;
  int eccentric_overturn = 0;
  double water_gamma = 0.0;
  std::array<double, 8> kh{};  // [0] earth pressure, [1] k' input, [2] inertia, [3] dyn. water
  int apparent_kh_mode = 0;
  int kh_digits = 0;
  int surcharge_mode = 0;
  int bearing_with_wall_surcharge = 0, stability_with_wall_surcharge = 0;
  int embankment_mode = 0, embankment_angle_mode = 0;
  int ep_component_mode = 0, ep_rwl_continuous = 0, ep_negative_vertical = 0;
  int multi_surcharge_mode = 0;
  double ep_reduce_ratio = 0.0;
  int ep_reduce_flag = 0;  // derived: |ep_reduce_ratio - 1| >= 0.0001
  int ep_input_mode = 0;   // 0 computed, 1 user's intensities, 2 user's forces
  int liquefaction_sw = 0;
  double liquefaction_gamma = 0.0;
  int rwp_bottom_mode = 0, rwl_factor_mode = 0;
  int seismic_dwp_sw = 0, dwp_ground_mode = 0;
  double dwp_ground_level = 0.0;
  int crown_mode = 0;
  double crown_level = 0.0;
  int wave_lower_mode = 0;
  double wave_lower_level = 0.0;
  int backwash_uplift_mode = 0;
  int reaction_negative_e = 0, spread_negative_e = 0, spread_back = 0;
  int second_layer_reaction = 0, reaction_width_mode = 0;
  double reaction_width = 0.0;
  int inclined_report_mode = 0;
  int poly_cut_dir = 0;  // 0 vertical cuts, 1 horizontal cuts
  int caisson_buoyancy_mode = 0;
  int point_notation = 0;
  int rounding_rule = 0;  // 0 rule A (half to even), other rule B (half up)
  int summary_figure = 0, summary_table = 0;
  int heading_order = 0, heading1_print = 0;
  int tide_trial_sw = 0;
  double tide_trial_pitch = 0.0;
  int backfill_layers = 0;  // 1 single layer, 2 layers per check point
  double backfill_beta = 0.0, backfill_phi = 0.0, backfill_delta = 0.0, backfill_delta_e = 0.0;
  double backfill_wet = 0.0, backfill_sub = 0.0, backfill_sat = 0.0;
  int backfill_liquefied = 0;
  int hatching_sw = 0;
  int buoyancy_line = 0;
  int friction_digits = 0;
  int ep_reduce_by_section = 0;  // derived: row 0 of ForceReduction on in its own section
};

struct SafetyFactorTable {
  std::array<std::array<double, 4>, 8> sf{};  // [row][situation]
  std::array<int, 4> e_limit{}, d_limit{};
};

inline constexpr int kPsfRows = 18;
inline constexpr int kPsfColumns = 17;
// The partial-factor sets of the weight and load phases: 0 characteristic, s * 4 + g.
inline constexpr int kFactorSets = kPsfColumns;
struct PartialFactorTable {
  // column 0 characteristic value; situation s: 1+4s sliding, 2+4s overturning,
  // 3+4s mean value, 4+4s bearing
  std::array<std::array<double, kPsfColumns>, kPsfRows> f{};
};

struct H19BearingFactors {
  // per situation 0-3
  std::array<double, 4> gamma_q{}, gamma_w{}, gamma_tan_phi{}, gamma_c{}, gamma_a{};
  std::array<double, 4> gamma_r_sandy{}, gamma_r_clayey{};
};

struct H30FactorGroup {
  double gamma_r = 0.0, gamma_s = 0.0, m = 0.0;
};
struct H30FactorTable {
  std::array<H30FactorGroup, 4> sliding{}, overturning{}, pullout{}, bishop{};
  std::array<double, 4> mb_sandy{}, mb_clayey{};
};

struct SurchargeRow {
  double sc_from = 0.0, sc_to = 0.0;
  std::array<double, kCases> sc_value{};
  int sc_used = 0;
};

struct EarthPressureInput {
  std::array<double, kEpBands> epi_level_top{}, epi_level_bottom{}, epi_top{}, epi_bottom{};
  int epi_count = 0;
  double epi_h = 0.0, epi_v = 0.0, epi_mh = 0.0, epi_mv = 0.0;
};

struct EngineGroundSection {
  int ground_type = 0;
  double gamma_a = 0.0, gamma_a_sub = 0.0, gamma_b = 0.0, gamma_b_sub = 0.0;
  double gamma_c = 0.0, gamma_c_sub = 0.0;
  double ds1 = 0.0, ds2 = 0.0, dn1 = 0.0, dn2 = 0.0, d3 = 0.0;
  double shape_beta = 0.0, n_gamma = 0.0, n_q = 0.0;
  int nq_mode = 0;
  double phi = 0.0, n_value = 0.0;
  int phi_formula = 0;
  double clay_k = 0.0, clay_c = 0.0, clay_level = 0.0;
  double scp_as = 0.0, scp_phi = 0.0, scp_gamma = 0.0, scp_nr = 0.0, scp_nq = 0.0, scp_k = 0.0,
         scp_c = 0.0, scp_level = 0.0;
  double l1 = 0.0, s1 = 0.0, l2 = 0.0, s2 = 0.0;
  int bearing_method = 0;
  double tl1 = 0.0, ts1 = 0.0, tl2 = 0.0, ts2 = 0.0;
  int nq_gamma_mode = 0;
  int n_count = 0;
  std::array<double, kNRows> n_level{}, n_n{}, n_thickness{}, n_gamma_row{}, n_pvo{}, n_phi{};
  int n_unit_mode = 0;  // unit weights of the N-value table: 0 one for all layers, 1 per layer
  double n_mean = 0.0, phi_mean = 0.0;
  std::array<double, 4> rock_qa{};
};

struct OtherForceRow {
  std::string of_name;  // 24 bytes
  double of_v = 0.0, of_h = 0.0, of_x = 0.0, of_y = 0.0;
  int of_m_mode = 0;
  double of_mv = 0.0, of_mh = 0.0;
  std::array<double, 5> of_factor{};
  std::array<int, kCheckPoints> of_points{};
};
struct OtherForceInput {
  std::array<int, kCases> of_count{};
  std::array<std::array<OtherForceRow, kOtherForces>, kCases> row;
};

struct WaveTide {
  int wave_len_mode = 0, wave_uplift_off = 0, wave_rwp_off = 0;
  double wave_h = 0.0, wave_t = 0.0, wave_l = 0.0, sea_bed_h = 0.0, sea_bed_d = 0.0;
  double wave_lambda0 = 0.0;
};
struct WaveCondition {
  int wave_formula = 0;
  std::array<WaveTide, 4> tide{};
};

struct UpliftToe {
  double front_x = 0.0, front_y = 0.0, rear_x = 0.0, rear_y = 0.0;
};

struct DimensionPointList {
  int count = 0;
  std::array<double, kDimensionPoints> x{}, y{};
};

struct EmbankmentShape {
  int emb_count = 0;
  std::array<double, kEmbankmentPoints> emb_x{}, emb_y{};
  int emb_layer_count = 0;
  std::array<double, kEmbankmentLayers> emb_top{}, emb_gamma{}, emb_gamma_sub{}, emb_gamma_sat{};
};

struct TsunamiTideRecord {
  int tt_on = 0;
  double tt_level = 0.0;
  std::string tt_name;  // 32 bytes
  int tt_formula = 0;
  double tt_ai = 0.0, tt_eta = 0.0, tt_alpha = 0.0;
  int tt_overflow = 0;
  double tt_u = 0.0, tt_cl = 0.0;
  double tt_extra1 = 0.0, tt_extra2 = 0.0;  // read by the tsunami phase
};
struct TsunamiTide {
  int tsunami_sw = 0;
  double tsunami_overturn_sf = 0.0;
  int tsunami_buoyancy_mode = 0;
  std::array<TsunamiTideRecord, 4> tide;
};

struct EngineTsunamiCheckPoint {
  int tp_state = -1;
  double x = 0.0, y = 0.0, front_x = 0.0, front_y = 0.0, rear_x = 0.0, rear_y = 0.0;
  std::array<int, kBlockSlots> tp_related{};
  int tp_anchor = 0;
};

struct ForceReductionRow {
  int fr_on = 0;
  double fr_factor = 0.0, fr_top = 0.0, fr_bottom = 0.0;
};

struct CellularPullOut {
  int cp_sw = 0;
  double cp_k = 0.0, cp_f = 0.0, cp_surcharge = 0.0;
  int cp_load_count = 0;
  std::array<double, kCellularLoads> cp_from{}, cp_to{}, cp_gamma{}, cp_gamma_sub{};
  std::array<double, 4> cp_sf{};
};

struct AnchorConditions {
  int anchor_sw = 0;
  int anchor_kind = 0;  // 0 tie-rod (TIBULANK.DAT), 1 EHD (EHDANK.DAT)
  double anchor_angle = 0.0, anchor_x = 0.0, anchor_y = 0.0, anchor_spacing = 0.0;
  std::array<double, 5> anchor_tension{}, anchor_tau_a{};
  double anchor_tau = 0.0;
  std::array<double, 5> anchor_fs{};
  double anchor_min_length = 0.0, anchor_length_unit = 0.0;
  double anchor_drill_dia = 0.0;
  int anchor_per_point = 0;
  std::array<int, kCheckPoints> anchor_points{};
  std::array<double, 5> anchor_tas_f{}, anchor_tas_pf{};
  std::array<double, 5> anchor_ta_gr{}, anchor_ta_gs{}, anchor_ta_m{};
  int anchor_h_mode = 0, anchor_m_mode = 0, anchor_in_bearing = 0;
  int anchor_uplift = 0;
  double anchor_uplift_value = 0.0;
  double anchor_base_x = 0.0, anchor_base_y = 0.0;
};

struct PassiveResistanceInput {
  int pp_mode = 0;  // 0 not considered, 1 backfill-resistance formula, 2 input values
  int pp_in_bearing = 0;
  int pp_no_conversion = 0;
  // [check point][case]
  std::array<std::array<double, kCases>, kCheckPoints> pp_r{}, pp_mr{};
};

struct SituationName {
  std::string sit_heading;  // cut to 60 bytes
  std::string sit_short;
};
struct SituationNames {
  // [method 0..2][situation 0..4]; method 2 is a copy of method 1
  std::array<std::array<SituationName, 5>, 3> name;
};

// All tables of one run. One static instance, eng.
struct EngineTables {
  std::array<EngineBlock, kBlockSlots> block;
  std::array<int, kBlockSlots> block_label{};
  EngineShoBlkCatalogue sho_catalogue;
  int check_point_count = 0;
  std::array<EngineCheckPoint, kCheckPoints> check_point;
  CaseGrid cases;
  std::array<TideLevel, 4> tide;
  EngineConditions cond;
  SafetyFactorTable safety;
  PartialFactorTable psf;
  H19BearingFactors h19;
  H30FactorTable h30;
  std::array<SurchargeRow, 5> surcharge;
  std::array<std::array<EarthPressureInput, kCheckPoints>, kCases> ep_input;
  int ground_count = 0;
  std::array<EngineGroundSection, kGroundSections> ground;
  OtherForceInput other_force;
  WaveCondition wave;
  std::array<UpliftToe, kCheckPoints> uplift_toes{};
  std::array<DimensionPointList, 5> dimension_lists{};
  EmbankmentShape embankment;
  TsunamiTide tsunami;
  int tsunami_point_count = 0;
  std::array<EngineTsunamiCheckPoint, kTsunamiPoints> tsunami_point;
  std::array<ForceReductionRow, 4> force_reduction{};
  CellularPullOut cellular;
  AnchorConditions anchor;
  PassiveResistanceInput passive;
  SituationNames situation_names;

  // The check points in use: the count read, kept within the table.
  int check_points_in_use() const { return std::clamp(check_point_count, 0, kCheckPoints); }
  // The tsunami check's points in use, likewise.
  int tsunami_points_in_use() const { return std::clamp(tsunami_point_count, 0, kTsunamiPoints); }
};

extern EngineTables eng;

// Empties every table (tests and a fresh run); the process starts with them empty.
void reset_engine_tables();

// clear_block_tables: empties the shape catalogue entries 0-19. Returns 0.
int clear_block_tables();

// The outline points of a block as the phases see them (block point access).
struct BlockPointAccess {
  std::function<std::pair<int, int>(int slot)> range;  // (first, end)
  std::function<std::pair<double, double>(int slot, int index)> point;
};

// find_water_line_ends: front_line_end and back_line_start of the four tide levels,
// from the outlines of the blocks related to some check point. Returns 0.
int find_water_line_ends(const BlockPointAccess& points);

}  // namespace engine
