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
