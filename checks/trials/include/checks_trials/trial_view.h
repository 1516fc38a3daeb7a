// The dimension trial's picture: the wall drawn on the trial view (a geometry::FigureView,
// the same mapping and fit as the main figure's), the current study point's elements in the
// colours of their kinds with their arrows and vertex numbers, the moving action points,
// the side texts and the legend; and the pickers of the mouse editing. Drawing reads the
// model and the session and changes neither.
#pragma once

#include <cstdint>

#include "checks_trials/trial_data.h"
#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform/canvas.h"

namespace trials {

// SetTrialPenColor: the pen colour of a colour mode: 0 light magenta (every block), 1 light
// yellow (the block whose vertices are chosen), 2 light green (vertex moves), 3 light cyan
// (block moves), 4 light magenta (member deformations); any other mode leaves it.
void SetTrialPenColor(plat::Canvas& canvas, int16_t mode);

// SPT_blk_dsp: the block in `slot` in highlight state 0-4 (state 0: letter and cross light
// magenta, outline white; states 1-4 all in the mode's colour); vertex dots light red.
void SPT_blk_dsp(plat::Canvas& canvas, const model::DesignModel& m,
                 const geometry::FigureView& view, int16_t slot, int16_t state);
// SPT_blkno_dsp: the block's letter in the mode's colour.
void SPT_blkno_dsp(plat::Canvas& canvas, const model::DesignModel& m,
                   const geometry::FigureView& view, int16_t slot, int16_t mode);
// SPT_knt_dtpnt_disp: the placed earth-pressure action points of check point k as 60-twip
// squares in light cyan (X 9999: not placed).
void SPT_knt_dtpnt_disp(plat::Canvas& canvas, const model::DesignModel& m,
                        const geometry::FigureView& view, int16_t k);
// SPT_Arrow_disp: the arrow pointing at an element: at vertex v of a polygon (a circle and
// the vertex number there too), or at the block's label point for v < 0 and other types.
void SPT_Arrow_disp(plat::Canvas& canvas, const model::DesignModel& m,
                    const geometry::FigureView& view, int16_t slot, int16_t v, int16_t mode);
// SPT_PntNo_dsp: the number of polygon vertex v, set off inside the corner; at the vertex
// itself when a neighbour lies within 0.001 m or the corner has no angle.
void SPT_PntNo_dsp(plat::Canvas& canvas, const model::DesignModel& m,
                   const geometry::FigureView& view, int16_t slot, int16_t v, int16_t mode);

// RepaintTrialPicture: the whole picture in its order: grid, levels (with the surcharge
// strips), every block, then with a study point the check points, the element blocks with
// their arrows, the moving action points, the edit block, the side texts and the legend.
// width and height: the picture's outer size in twips.
void RepaintTrialPicture(plat::Canvas& canvas, const model::DesignModel& m,
                         const geometry::FigureView& view, const TrialSession& s, double width,
                         double height);

// SPT_Sel_BlkPnt: the vertex of polygon `slot` nearest to (X, Y) within tol m, the later of
// equally near ones; unset vertices are never picked; -1 when none.
int16_t SPT_Sel_BlkPnt(const model::DesignModel& m, double X, double Y, double tol, int16_t slot);
// SPT_Sel_Knt: the check point (0-14, in use, placed) nearest to (X, Y) within tol m.
int16_t SPT_Sel_Knt(const model::DesignModel& m, double X, double Y, double tol);

// The text of the mode line for a mouse mode (empty for none).
const char* TrialModeMessage(int16_t mode);

}  // namespace trials
