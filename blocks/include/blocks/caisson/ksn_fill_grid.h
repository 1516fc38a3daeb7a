// The fill-material grid of the caisson and cellular block dialog's third page: the layer
// grid Aflg_Ks and the sum grid MSFlexGrid1 below it, and their copies to and from the
// fill-layer part of the work table.
#pragma once

#include <cstdint>

#include "geometry/figure_view.h"
#include "platform_qt/grids.h"

namespace blocks {

struct KsnFillGrids {
  plat::qt::InputGrid& layers;  // Aflg_Ks
  plat::qt::FlexGrid& sums;     // MSFlexGrid1
  bool cellular = false;
  int16_t& grd_sw;
  int16_t thk_sw = 0;
  int16_t acr_no = 0;
};

// KsnSetupFillGrid: builds both grids from the work table's layers and eff_thk, sets
// grd_sw to -1 and lays out the thickness columns.
void KsnSetupFillGrid(KsnFillGrids g, const geometry::FillWorkTable& work, double eff_thk);
// KsnLayoutFillColumns: one thickness column in mode 0, one per cell across in mode 1;
// nothing while grd_sw is 0.
void KsnLayoutFillColumns(KsnFillGrids g);
// KsnReadFillGrid: the rows that hold entries into the work table and its layer count.
void KsnReadFillGrid(const plat::qt::InputGrid& layers, geometry::FillWorkTable& work);
// The sum rows from the layer grid's texts (after a cell was edited).
void KsnRefreshFillSums(const plat::qt::InputGrid& layers, plat::qt::FlexGrid& sums,
                        double eff_thk);

}  // namespace blocks
