// The report set of the wall body (self-weight and buoyancy): the two pages 自重の算定 and
// 浮力の算定 with their block weight tables and per-check-point tables, their drawing
// collections, and the six CSV tables of the weights and buoyancy. The writers only read
// the records of engine_body and the engine's tables.
#pragma once

#include <string>

#include "engine_body/wall_pieces.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_reports/drawing_primitives.h"
#include "platform/textfile.h"

namespace engine {

// Registers weight_csv, point_weight_csv, jijyu_pdt and furyoku_pdt with the report set.
void add_body_reports(EnginePhases& phases);

// ---- Block weight tables ---------------------------------------------------------------

// block_weight_table: one table per piece of the set that weighs 0.0001 or more, into an
// open page. Variant 0 self-weight, 1 buoyancy (templates and unit-weight labels). Returns 0.
int block_weight_table(PageWriter& page, const PieceSet& set, int variant);

// ---- Self-weight page ------------------------------------------------------------------

inline constexpr int kOneSide = 2;
inline constexpr int kBothSides = 3;

int jijyu_pdt();
int point_weight_table(const WeightSum& sums, int sides, int variant, int heading_code,
                       PageWriter& page);
int sliding_design_table(const WeightSum& sums, int heading_level, int situation, PageWriter& page);
// kind 1 overturning, 0 mean value.
int moment_design_table(const WeightSum& sums, int sides, int kind, PageWriter& page);
int inertia_table(const WeightSum& sums, int sides, int heading_level, int set_code,
                  PageWriter& page);
// The names of the checks whose flag is 0 (factors of 1.0), joined by "、".
std::string checks_with_unit_factors(int sliding, int overturning, int bearing);

// ---- Buoyancy page ---------------------------------------------------------------------

// 1 without writing anything when the buoyancy line option is 2, else 0.
int furyoku_pdt();
int buoyancy_level_line(PageWriter& page, double design_level, double char_level,
                        double tide_level, double factor, int situation, int kind, int first);
// The names of the checks whose design water level equals the characteristic one (flag 0).
std::string buoyancy_unit_checks(int sliding, int overturning, int mean);
std::string buoyancy_unit_checks_eq(int sliding, int overturning);

// ---- CSV tables ------------------------------------------------------------------------

inline constexpr const char* kWeightCsv = "壁体重量.CSV";
inline constexpr const char* kBuoyancyCsv = "壁体浮力.CSV";
inline constexpr const char* kPointWeightCsv = "検討点毎の自重.CSV";
inline constexpr const char* kPointBuoyancyCsv = "検討点毎の浮力(通常).CSV";
inline constexpr const char* kPointWeightNoInfillCsv = "検討点毎の自重(中詰め控除).CSV";
inline constexpr const char* kPointBuoyancyNoInfillCsv = "検討点毎の浮力(中詰め控除).CSV";

int weight_csv();
int piece_csv(const PieceSet& set, plat::TextWriter& file, int variant);
int point_weight_csv();
int point_weight_rows_csv(const WeightSum& sums, plat::TextWriter& file);
int point_weight_rows_carried_csv(const WeightSum& sums, plat::TextWriter& file);
// Row r of a point sum in the tables after the lead: block slot, letter, name and the values
// from the characteristic weight to the second inertia moment, comma-separated, no line end.
std::string point_sum_row_csv(const char* lead, const PointSum& p, int r);

// ---- Drawings --------------------------------------------------------------------------

// The piece set as the drawing primitives take it: the division lines of every piece and
// its elements' centroids as number points; water_level the set's design level.
PieceSetDrawing piece_set_drawing(const PieceSet& set);

// The frame of the piece drawings (self-weight, buoyancy and the tsunami's): the extents of
// the section, the scale that fits it into 1800 × 1800, the base line y0 450 units below
// it and the head-line count (y0 + 500) / 100.
struct PieceDrawingFrame {
  DrawingExtents e;
  double s = 0.0;
  int y0 = 0;
  int height = 0;  // in 100 drawing units
};
PieceDrawingFrame piece_drawing_frame();
// The four dimension lines of the section, the section at x 1000 of the frame.
void draw_frame_dimensions(DrawingWriter& out, const PieceDrawingFrame& f);

// nnJIJYU.PZA (BDVnn.PZK per tide) and nnFURYOKUA.PZA (FDVAtnn.PZK per tide and set).
// 0, or 1 when the collection cannot be created.
int jijyu_pza();
int furyoku_pza();

}  // namespace engine
