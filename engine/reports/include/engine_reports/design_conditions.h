// The design-conditions page 入力条件 (nnSKJKN.PDT): the wall's levels, tide and residual
// water levels, surcharge loads, seismic coefficients, friction coefficients, required
// safety factors (or the partial-factor tables) and the allowable toe pressure, with one
// check-condition drawing KENTOcc.PZK per calculated case in nnSKJKN.PZA and the block
// shape drawings of nnSKJKNS.PZA.
#pragma once

#include <string>

#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"

namespace engine {

// Registers "skjkn_pdt" with the report set.
void add_design_condition_reports(EnginePhases& phases);

// skjkn_pdt: nnSKJKN.PZA, then the block shape drawings and their DXF, then the page.
// Returns 0.
int skjkn_pdt();
// skjkn_pza: the check-condition drawings. Returns 0 (also when the collection cannot be
// created: its box was shown).
int skjkn_pza();

// The sections of the page; 1 when the section has nothing to show and wrote nothing.
int skjkn_surcharge(PageWriter& page);
int skjkn_safety_factors(PageWriter& page);
int skjkn_toe_pressure(PageWriter& page);

// The parts of one check-condition drawing.
// kento_frame: the border down to y = bottom (2990 on the drawing of 30 lines), the title rule
// and the title.
int kento_frame(DrawingWriter& out, int tide, int situation, int bottom);
int kento_point_list(DrawingWriter& out, int x0, int y0, double scale, double x_min, double y_min);
int kento_ground_lines(int last, DrawingWriter& out, int x0, int y0, double x_min, double y_min,
                       double x_max, double scale, int tide);
int kento_anchor(DrawingWriter& out, int x0, int y0, double scale, double x_min, double y_min);

// The anchor the drawings show: needed when the anchor selection asked for one, and the
// name of the selected catalogue anchor.
struct DrawnAnchor {
  bool needed = false;
  std::string name;
};
DrawnAnchor drawn_anchor();

}  // namespace engine
