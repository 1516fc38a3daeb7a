// The report writers of the wall checks that read StabilityCase and BearingCase: the page
// of the check with the passive resistance of the backfill berm (nnURAGOME.PDT) with its
// berm drawings (nnURAGOME.PZA), and the bearing table 各ケースの支持力.CSV.
#pragma once

#include <string>

#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_loads/passive.h"

namespace engine {

// uragome_pdt: the page 受働土圧を考慮した照査 and then uragome_pza; nothing when no case
// has passive_on. A page that cannot be created: its box, nothing written. Returns 0.
int uragome_pdt();
// uragome_point: the lines of check point p of tide t, variant m.
void uragome_point(PageWriter& page, int p, int t, int m, const PassiveResult& r);
// uragome_figures: the explanatory figures at the head of the page (page kind 1 only).
void uragome_figures(PageWriter& page, int kind);
// uragome_pza: one berm drawing ZANccp.PZK per computed case and check point. Returns 0.
int uragome_pza();
// passive_extents: x start (0), the widest berm (bottom or crown width, from −999.0), the
// lowest check plane of the berms drawn and a spare 0, over the computed entries.
void passive_extents(double& x_start, double& width, double& lowest, double& spare);
// draw_passive_berm: the wall face at x0, the berm, its dimensions, the failure plane with
// its angle, and the resistance with its lever; base line yb, scale s, the x origin, the
// lowest level, the blocks' top and bottom levels.
void draw_passive_berm(DrawingWriter& out, int x0, int yb, double s, double x_origin,
                       double y_min, double top, double bottom, int p, int unused,
                       const PassiveResult& r);
// berm_dimension: a horizontal dimension with its text below or above the line.
void berm_dimension(int x1, int y1, int x2, int y2, const std::string& text, DrawingWriter& out,
                    bool below);
// berm_dimension_v: a vertical dimension with its upright text.
void berm_dimension_v(int x1, int y1, int x2, int y2, const std::string& text, DrawingWriter& out);

// bearing_csv: 各ケースの支持力.CSV from the bearing records of every case that is on, both
// variants; a file that cannot be created shows "<file> OPEN不可". Returns 0.
int bearing_csv();
inline constexpr const char* kBearingCsv = "各ケースの支持力.CSV";

// add_check_reports: registers "uragome_pdt" and "bearing_csv".
void add_check_reports(EnginePhases& phases);

}  // namespace engine
