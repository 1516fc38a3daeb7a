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

// Registers "earth_csv" with the report set.
void add_earth_reports(EnginePhases& phases);

// earth_csv: both CSV tables into the working folder. Result 0; a table that cannot be
// created gets the box "<file> OPEN不可" and is left out.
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

#include <array>

#include "engine_control/page_writer.h"

namespace engine {

using CasePoints = std::array<EarthPressurePoint, kCheckPoints>;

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
// of a used block related to a check point: returns 0 and writes X; returns 1 and writes 0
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
