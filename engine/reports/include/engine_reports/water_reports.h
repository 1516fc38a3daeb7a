// Residual water, dynamic water and wave pressure in the report set: the tables
// 検討点毎の残留水圧.CSV, 検討点毎の動水圧.CSV and 検討点毎の波圧・揚圧力.CSV, the pages
// nnZANSUI.PDT, nnDOSUI.PDT and nnHAATSU.PDT with their drawings, written in the working folder from the records of the
// water-loads phases.
#pragma once

#include <array>
#include <string>

#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"

namespace engine {

// Declared only: main.cpp sees this header beside the weight pages', whose piece header
// names the factor-set count again.
struct ResidualPointLoad;
using ResidualPointLoads = EntriesOnFirstUse<ResidualPointLoad, kCheckPoints>;
struct ResidualPressureProfile;
struct DynamicWaterSet;
struct WaveProfile;
struct WaveUplift;
struct WavePointLoad;
struct BackwashConditions;

// The CSV tables. Each returns 0; a file that cannot be created gets the box
// "<file> OPEN不可" and the run goes on.
int residual_water_csv();
int dynamic_water_csv();
int wave_csv();

// The names of the checks whose flag is 0 ("滑動、転倒、支持力、平均値" order), the last
// "、" dropped; empty when every flag is set.
std::string factor_one_checks(int sliding, int overturning, int mean, int bearing);

// zansui_pdt: the residual water page (its drawings first). -1 when residual water pressure
// is switched off, else 0.
int zansui_pdt();
// The design-level heading of factor set j (j >= 1).
void design_rwl_line(PageWriter& page, double design, double rwl, double front, double factor,
                     int situation, int kind, int first);
// The table of pieces per check point of one factor set.
void residual_load_table(PageWriter& page, const ResidualPointLoads& loads, int set);

// zansui_pza: the drawings of the page (nnZANSUI.PZA). Returns 0.
int zansui_pza();
// The pressure and level ranges over every tide that is on and every set.
void residual_extents(double& p_min, double& p_max, double& level_min, double& level_max);
// One set's pressure diagram, x0 its pressure axis, y0 the y of the bottom level.
void residual_diagram(DrawingWriter& out, const ResidualPressureProfile& pr, int x0, int y0,
                      double p_scale, double scale, double p_min, double p_max, double bottom,
                      double top);

// dosui_pdt: the dynamic water page, then its drawings. 1 (nothing written) when no
// earthquake case is on or the dynamic water pressure is switched off, else 0.
int dosui_pdt();
// The names of the checks whose seismic factor is 1.0 (flag 0), the last "、" dropped.
std::string dosui_unit_factor_names(int sliding, int overturning, int bearing);
// The design-coefficient heading of set k + 1.
void dosui_design_kh(PageWriter& page, const DynamicWaterSet& s, int k);
// The table of one set: ground, depth, the crown part and the pressure per check point.
void dosui_set_table(PageWriter& page, const DynamicWaterSet& s);
// dosui_pza: the drawings nnDOSUI.PZA. Returns 0.
int dosui_pza();
// The largest intensity of sets 0-3 of the computed tide levels.
double max_dynamic_intensity();
// One set's Westergaard diagram left of x0.
void draw_dynamic_water(DrawingWriter& out, const DynamicWaterSet& s, int x0, int height,
                        double y_min, double p_scale, double scale);

// Extents over the backwash profiles [t][1] of the cases on (p_min 0, p_max -999.0,
// z_min 999.0, z_max -999.0 to start), and their largest uplift intensity (0 to start).
void wave_profile_extents(double& p_min, double& p_max, double& z_min, double& z_max);
double max_uplift_intensity();
// One wave-pressure profile beside the wall line x0: direction 1 points the arrows away
// from the wall (backwash), 0 toward it (tsunami push).
void draw_wave_pressure(DrawingWriter& out, const WaveProfile& pr, double p_min, double p_max,
                        double z_bottom, double z_top, double p_scale, double scale, int x0,
                        int height, int t, int direction);
// haatsu_pza: the backwash drawings nnHAATSU.PZA, one HZUnn.PZK per backwash case (record
// number 2t + 1). Returns 0.
int haatsu_pza();
// The uplift triangles under the check points' toes (pu and width above 0.0001), the
// triangle's depth u_scale·pu below the front toe.
void draw_uplift(DrawingWriter& out, const std::array<WaveUplift, kCheckPoints>& uplift, int x0,
                 int height, double x_min, double z_bottom, double scale, double u_scale);

// haatsu_pdt: the wave page, then its drawings. Nothing is written unless a backwash case
// has a wave. 0, or 1 when the page cannot be created.
int haatsu_pdt();
// The sections of one tide level: wave length and design height, the intensities (first:
// 1 for the first backwash case, which also explains the formula), the resultants per
// check point, the uplift intensity and its forces, and the H19 design values of
// calculation case c from the stability records.
void haatsu_wave_length(const BackwashConditions& c, PageWriter& page);
void haatsu_intensity(const BackwashConditions& c, int first, PageWriter& page);
void haatsu_resultants(const std::array<WavePointLoad, kCheckPoints>& loads, PageWriter& page,
                       int pair);
void haatsu_uplift_intensity(const BackwashConditions& c, int first, PageWriter& page, int t);
void haatsu_uplift_moment(const std::array<WaveUplift, kCheckPoints>& uplift, PageWriter& page,
                          int pair);
void haatsu_design_values(PageWriter& page, int c, int situation, int uplift_on);

// The seven writers under their report-set names.
void add_water_reports(EnginePhases& phases);

}  // namespace engine
