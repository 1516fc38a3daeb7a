// The earth-pressure chapter's files beside its page: the two CSV tables of the computed
// earth pressure and the drawing collection nnDOATSU.PZA (per case and check point the
// cross-section beside the intensity diagram). The writers only read the EarthPressureCase
// records and the engine's tables.
#pragma once

#include "engine_control/drawing_records.h"
#include "engine_control/run_driver.h"
#include "engine_loads/earth_pressure.h"

namespace engine {

inline constexpr const char* kEarthPointCsv = "検討点毎の土圧.CSV";
inline constexpr const char* kGroundLineCsv = "地表面形状の座標.CSV";

// Registers "earth_csv" and "doatsu_pdt" with the report set.
void add_earth_reports(EnginePhases& phases);

// earth_csv: both CSV tables into the working folder. Result 0; a table that cannot be
// created or written gets the box "<file> OPEN不可" and leaves an older file as it was.
int earth_csv();

// doatsu_pza: "%02dDOATSU.PZA" (page-number entry 3). Result 0.
int doatsu_pza();

// doatsu_extents: over the cases that are on, their check points and present layers, the
// largest intensity (start -999) and the lowest and highest layer level (999 / -999).
void doatsu_extents(double& zero, double& p_max, double& level_min, double& level_max);

// draw_earth_diagram: the intensity diagram of one check point of one case.
void draw_earth_diagram(DrawingWriter& drawing, int point, int x0, int base_y, double sp, double s,
                        double zero, double p_max, double level_min, double level_max,
                        const EarthPressureCase& rec);

}  // namespace engine

#include <algorithm>
#include <array>
#include <cmath>

#include "engine_control/page_writer.h"

namespace engine {

using CasePoints = std::array<EarthPressurePoint, kCheckPoints>;

// The layers of a check point (its action points less one, at most kLayers), and whether
// layer j is there: its two action points 0.0001 or more apart.
inline int layer_count(const EarthPressurePoint& e) {
  return std::min(std::max(e.n_points - 1, 0), kLayers);
}
inline bool layer_present(const EarthPressurePoint& e, int j) {
  return std::fabs(e.y[j] - e.y[j + 1]) >= 0.0001;
}

// ---- The earth-pressure page 土圧の算定 (nnDOATSU.PDT) ---------------------------------

// doatsu_pdt: the page and nnJSKAJY.PZA (page-number entry 3), then doatsu_pza. Result 0;
// 1 when the page cannot be created (box "帳票-土圧  PDTFile OPEN不可", nothing written).
int doatsu_pdt();

// same_as_persistent: 0 when case 4t + s has the earth pressure of the persistent case 4t
// (surcharges and the four resultants of every check point), 1 otherwise. factors_differ
// is 1 under H19 when the situation's earth-pressure factors are not the persistent ones.
int same_as_persistent(int tide, int situation, int& factors_differ);

// The sections of one case, each written into the open page. first_case: the case opens
// its group (the explanations of the group are written once).
int doatsu_coefficients(int tide, int situation, const EarthPressureCase& rec, PageWriter& page);
int doatsu_apparent_kh(int tide, int situation, const EarthPressureCase& rec, PageWriter& page);
int doatsu_intensities(int tide, int situation, const EarthPressureCase& rec, PageWriter& page,
                       bool first_case);
int doatsu_resultants(int tide, int situation, const EarthPressureCase& rec, PageWriter& page,
                      bool first_case);
int doatsu_horizontal(int tide, int situation, const EarthPressureCase& rec, PageWriter& page);
int doatsu_vertical(int tide, int situation, const EarthPressureCase& rec, PageWriter& page);
int doatsu_user_resultants(int tide, int situation, const EarthPressureCase& rec,
                           PageWriter& page);
// The H19 design values of case c (situation s) as the stability record holds them.
int doatsu_design_values(PageWriter& page, int c, int situation);
int doatsu_design_sliding(PageWriter& page, int c, int situation);
int doatsu_design_mean(PageWriter& page, int c, int situation);
int doatsu_design_bearing(PageWriter& page, int c, int situation);

// ---- Surcharge conversion sections (上載荷重の算定) --------------------------------------

// jsk_table: the sections of one case under a straight ground line, into an open page.
int jsk_table(int tide, int situation, const CasePoints& points, const GroundLineSet& ground,
              PageWriter& page);
// mrd_table: the sections of one case under the embankment shape.
int mrd_table(int tide, int situation, const CasePoints& points, const GroundLineSet& ground,
              const std::array<PointWedges, kCheckPoints>& wedges, PageWriter& page);

// The helpers the design-conditions drawings share.
// surcharge_draw_scale: 150 / the largest surcharge intensity of all loads and cases; 0
// when none is positive (then no load bands are drawn).
void surcharge_draw_scale(double& scale);
// draw_load_arrows: arrows of the given length every step under a band's top edge from
// (xa, ya) to (xb, yb); nothing when xb <= xa.
void draw_load_arrows(int xa, int xb, int ya, int yb, int length, int step, DrawingWriter& out);
// wall_back_at_level: the largest X where a horizontal line at the level crosses the outline
// of a used block related to a check point (for an L-shaped block other than the inclined
// front wall also its backfill layer lines): returns 0 and writes X; returns 1 and writes 0
// when no such block reaches the level.
int wall_back_at_level(double level, double& x);
// back_line_x_at_level: the first crossing of check point p's action-point polyline with
// the level; 0 when none.
void back_line_x_at_level(int p, double level, double& x, const CasePoints& points);

// The failure angle in degrees, minutes and seconds as the sections print it.
struct AngleDms {
  int deg = 0, min = 0;
  double sec = 0.0;
};
AngleDms angle_dms(double degrees);

}  // namespace engine

namespace engine {

// The ground-line end point (metres) the last ground drawing left: an unbounded load band
// ends there.
struct GroundEnd {
  double x = 0.0, y = 0.0;
};
extern GroundEnd ground_end;

// The drawing frame of a surcharge drawing: X = x0 + trunc((x - xmin) k),
// Y = y0 - trunc((y - ymin) k).
struct SurchargeFrame {
  int x0 = 900, y0 = 0;
  double xmin = 0.0, ymin = 0.0, k = 0.0;
  int sx(double x) const { return x0 + int((x - xmin) * k); }
  int sy(double y) const { return y0 - int((y - ymin) * k); }
};

// draw_surcharge_loads: the load bands of the ground-line segments with their arrows and
// one "ω =" label per run of equal intensities; an unbounded segment ends at ground_end.
void draw_surcharge_loads(int p, DrawingWriter& out, const GroundLineSet& ground, int x0, int y0,
                          double xmin, double ymin, double scale, double load_scale,
                          int situation);
// surcharge_extents: widens extents in metres by every surcharge load in use and, under the
// embankment shape, by the embankment points.
void surcharge_extents(double& xmin, double& xmax, double& ymin, double& ymax);
// draw_ground_symbol: the ground hatch symbol at the drawing point (x, y) turned by angle.
void draw_ground_symbol(DrawingWriter& out, int x, int y, double angle);

void draw_jsk_ground(DrawingWriter& out, int p, int last, double xmax, int tide,
                     const CasePoints& points, const SurchargeFrame& f);
void draw_mrd_ground(DrawingWriter& out, int p, int last, double xmax, int tide,
                     const CasePoints& points, const SurchargeFrame& f);
void draw_jsk_failure_lines(DrawingWriter& out, int p, int q, int situation,
                            const CasePoints& points, const SurchargeFrame& f);
void draw_mrd_failure_lines(DrawingWriter& out, int p, int q, int situation,
                            const CasePoints& points,
                            const std::array<PointWedges, kCheckPoints>& wedges,
                            const SurchargeFrame& f);
void draw_jsk_dimensions(DrawingWriter& out, int p, int q, const CasePoints& points,
                         const GroundLineSet& ground, double ymax, const SurchargeFrame& f);
void draw_mrd_dimensions(DrawingWriter& out, int p, int q,
                         const std::array<PointWedges, kCheckPoints>& wedges, double ymax,
                         const SurchargeFrame& f);

// jsk_pzk / mrd_pzk: the drawings of one case's sections into the open nnJSKAJY.PZA.
int jsk_pzk(DrawingWriter& out, int tide, int situation, const CasePoints& points,
            const GroundLineSet& ground);
int mrd_pzk(DrawingWriter& out, int tide, int situation, const CasePoints& points,
            const GroundLineSet& ground, const std::array<PointWedges, kCheckPoints>& wedges);

}  // namespace engine
