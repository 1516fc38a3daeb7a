// The outputs of the infill pull-out check and of the tsunami push-wave check: the check
// file 中詰め抜け出し.TXT, the page nnSNAKA.PDT with its drawings nnSNAKA.PZA, the result
// file VXMRES_T.DAT, the tsunami CSV, the tsunami pages (nnTSU_*.PDT) and their drawing
// collections. The writers only read infill_cases and the tsunami records.
#pragma once

#include <string>

#include "engine_checks/infill.h"
#include "engine_checks/tsunami.h"
#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"

namespace engine {

// Registers infill_check_txt, snaka_pdt, write_tsunami_result_file, tsunami_csv and
// tsunami_pdts with the report set.
void add_infill_tsunami_reports(EnginePhases& phases);

// ---- Infill ----------------------------------------------------------------------------

inline constexpr const char* kInfillCheckFile = "中詰め抜け出し.TXT";

// 0, or 1 when the file cannot be created (box "中詰め抜け出し チェックファイル OPEN不可").
int infill_check_txt();
// The block of one case and point, lines ending "\n".
std::string infill_check_block(int tide, int situation, int j, const InfillPoint& pt);
// 0; 1 when no case is computed or the page cannot be created. Writes the drawings after.
int snaka_pdt();
void snaka_point_body(PageWriter& page, int tide, int situation, int j, const InfillPoint& pt);
int snaka_pza();

// ---- Tsunami ---------------------------------------------------------------------------

inline constexpr const char* kTsunamiResultFile = "VXMRES_T.DAT";
inline constexpr const char* kTsunamiCsv = "(津波押波時)各外力算定および転倒照査.CSV";

// The formula label line of the result file and the CSV (without the line end).
std::string tsunami_formula_label(int formula, int lift);

int write_tsunami_result_file();
int tsunami_csv();
// flag 1: the chapter cover too (some ordinary tide level is on).
int tsunami_pdts(int flag);
int tsu_matome_pdt();
int tsu_haatsu_pdt();
int tsu_jijyuu_pdt();
int tsu_furyok_pdt();
int tsu_anchor_pdt();
int tsu_tentou_pdt();
void tsunami_weight_table(const WeightSum& sums, int kind, int buoyancy, PageWriter& page);

int tsu_haatsu_pza();
// The head-line count of a wave drawing: (H + 400)/100, more when an uplift figure reaches
// past it.
int haatsu_lines(const std::array<TsunamiUplift, kTsunamiPoints>& up, int height, double s,
                 double y_base, double sp);
int tsu_jijyuu_pza();
int tsu_furyok_pza();
void tsunami_profile_extents(double& p_min, double& p_max, double& z_min, double& z_max);
double tsunami_uplift_max();
void tsu_uplift_diagram(DrawingWriter& out, const std::array<TsunamiUplift, kTsunamiPoints>& up,
                        int x0, int height, double x_min, double y_base, double s, double sp);
void tsu_level_column_right(DrawingWriter& out, int x0, int height, double s, double y_base,
                            int k, int point);
void tsu_level_column_left(DrawingWriter& out, int x0, int height, double s, double y_base, int k,
                           int point);

}  // namespace engine
