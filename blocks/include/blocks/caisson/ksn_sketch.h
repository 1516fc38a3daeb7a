// The dimension sketch of the caisson and cellular block dialog's second page, its
// dimension marks, and the dialog's explanatory pictures (footing types, fill layers,
// head band, slit openings), all drawn on a plat::Canvas in twips.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

namespace blocks {

// Layout of one view of the sketch (twips of pic_KS2, y down).
struct KsnSketchView {
  int16_t Left = 0;
  int16_t Top = 0;
  int16_t Right = 0;
  int16_t Bottom = 0;
  int16_t Pitch = 0;
  int a(int i) const { return Left + i * Pitch + 120; }       // cell i's left inner face
  int b(int i) const { return Left + (i + 1) * Pitch + 60; }  // its right inner face
};

// What the sketch is drawn from: the controls of page 1 and the block kind.
struct KsnSketchInput {
  int footing_index = 0;       // cbo_KS1(0) list position 0-6
  int n_across = 1;            // the number cbo_KS1(1) shows
  int n_along = 1;             // the number cbo_KS1(2) shows
  int blk_no = 0;              // 0 caisson, 1 cellular
  double inner_height = 5460;  // pic_KS2's inner height
};

// The layout of a view with n cells; `long_view` places it below the separator.
KsnSketchView KsnLayoutView(int n, bool long_view, double inner_height);

// set_blk_kayson2_pic / set_blk_cellular2_pic: both views of the caisson (cellular
// block) sketch with the layouts given.
void set_blk_kayson2_pic(plat::Canvas& c, const KsnSketchInput& in, const KsnSketchView& cross,
                         const KsnSketchView& lng);
void set_blk_cellular2_pic(plat::Canvas& c, const KsnSketchInput& in, const KsnSketchView& cross,
                           const KsnSketchView& lng);
// set_blk_lin: the mark of box lin_no (0-31) in the canvas's current colour; nothing for
// another number or a case whose condition is not met.
void set_blk_lin(plat::Canvas& c, const KsnSketchInput& in, const KsnSketchView& cross,
                 const KsnSketchView& lng, int lin_no);
// The paint sequence of pic_KS2 (without clearing): separator, sketch and, when lin_no is
// not -1, its mark in yellow. Nothing while the head-band picture is shown (pic_sw -1).
void KsnPaintSketch(plat::Canvas& c, const KsnSketchInput& in, int lin_no, int pic_sw);

// The explanatory pictures (black background, white lines): the footing types (picture
// 1, cellular: 2), the fill layers (3, cellular: 4), the head band (5) and the slit
// openings of the slit dialog.
void KsnDrawFootingKey(plat::Canvas& c, bool cellular);
void KsnDrawFillKey(plat::Canvas& c, bool cellular);
void KsnDrawHeadBandPicture(plat::Canvas& c);
void KsnDrawSlitPicture(plat::Canvas& c);

}  // namespace blocks
