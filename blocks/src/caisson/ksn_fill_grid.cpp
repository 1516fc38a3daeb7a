// The fill-material grid and its sum grid.
#include "blocks/caisson/ksn_fill_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "blocks/caisson/ksn_logic.h"
#include "blocks/lblock/lbk_logic.h"
#include "platform/vb.h"

namespace blocks {

namespace {

// Shows the fill layers in an editable grid with a second grid of column sums below, and reads the
// edits back. KsnSetupFillGrid builds both grids from the work table, KsnLayoutFillColumns then
// shows as many thickness columns as the cell settings call for, and KsnRefreshFillSums recomputes
// the sums from the cell texts. KsnReadFillGrid carries the cells back to the work table. Both
// grids share the same column numbers: 2 to 11 are the ten thicknesses.
constexpr int kCols = 17;
// Used for both grids so that each sum stands under its own column; there must be kCols entries.
constexpr std::array<int, kCols> kWidths = {400, 1800, 800, 800, 800, 800, 800, 800, 800,
                                            800, 800,  800, 720, 720, 720, 840, 720};
const char* kCellNames = "ABCDEFGHIJ";

// The colour is chosen from the formatted difference, so it agrees with what the user reads: a
// total of 5.0004 against 5 shows "0.000" and gets colour 9, while 5.001 shows "0.001" and gets
// 12.
void SetSums(plat::qt::FlexGrid& sums, const std::array<double, 10>& total, double eff_thk) {
  sums.SetCellText(0, 1, "  設定層厚－合計");
  sums.SetCellText(1, 1, "  層厚差");
  for (int k = 0; k < 10; ++k) {
    sums.SetCellText(0, k + 2, vb::Format(total[k], "0.000"));
    const std::string diff = vb::Format(total[k] - eff_thk, "0.000");
    sums.SetCellText(1, k + 2, diff);
    sums.SetCellForeColor(1, k + 2, plat::QBColor(diff == "0.000" ? 9 : 12));
  }
}

}  // namespace

void KsnSetupFillGrid(KsnFillGrids g, const geometry::FillWorkTable& work, double eff_thk) {
  plat::qt::InputGrid& a = g.layers;
  a.SetRedraw(false);
  a.SetRows(1 + kKsnFillRows);
  a.SetCols(kCols);
  a.SetFixedRows(1);
  a.SetFixedCols(1);
  a.Clear();
  a.SetCellText(0, 0, "No.");
  a.SetCellText(0, 1, "名 称  (半角16文字)");
  for (int k = 0; k < 10; ++k) {
    std::string header = "層厚\r\n";
    header += kCellNames[k];
    header += "室";
    a.SetCellText(0, k + 2, header);
  }
  a.SetCellText(0, 12, "飽和");
  a.SetCellText(0, 13, "湿潤");
  a.SetCellText(0, 14, "水中");
  a.SetCellText(0, 15, "部分係数\r\n(H19)");
  a.SetCellText(0, 16, "抜出しSW");
  a.SetColAlignment(0, plat::qt::kAlignCenterCenter);
  for (int c = 0; c < kCols; ++c) a.SetColWidth(c, kWidths[c]);
  a.SetRowHeight(0, 420);
  for (int r = 1; r <= kKsnFillRows; ++r) a.SetRowHeight(r, 270);
  for (int c = 2; c <= 14; ++c) a.SetColFormat(c, "0.000");
  a.SetColCellType(15, 1);
  a.SetColComboList(15, "ＷRC|ＷNC|Ｗsand|Ｗ");
  a.SetColFormat(16, "0");
  a.SetColVisible(16, g.cellular);
  for (int r = 1; r <= kKsnFillRows; ++r) a.SetCellText(r, 0, std::to_string(r));
  for (int i = 0; i < work.FillLayerCount && i < kKsnFillRows; ++i) {
    const geometry::FillLayerRow& f = work.FillLayers[i];
    std::string row = std::to_string(i + 1);
    // SetRowText takes the row as one tab-separated string, so the order of the add calls must
    // follow the columns: name, ten thicknesses, three unit weights, weight kind, switch.
    const auto add = [&row](const std::string& field) {
      row += '\t';
      row += field;
    };
    add(f.Name);
    for (int k = 0; k < 10; ++k) add(vb::Format(f.Thicknesses[k], "0.000"));
    add(vb::Format(f.UnitWeightSaturated, "0.000"));
    add(vb::Format(f.UnitWeightWet, "0.000"));
    add(vb::Format(f.UnitWeightSubmerged, "0.000"));
    // A stored kind outside 0 to 3 falls back to entry 3 instead of indexing past the texts.
    add(kWeightKindTexts[f.WeightKind >= 0 && f.WeightKind <= 3 ? f.WeightKind : 3]);
    add(std::to_string(f.PullOutSwitch));
    a.SetRowText(i + 1, row);
  }
  a.SetRedraw(true);

  plat::qt::FlexGrid& s = g.sums;
  s.SetRedraw(false);
  s.SetRows(2);
  s.SetCols(kCols);
  s.SetFixedRows(0);
  s.SetFixedCols(1);
  for (int c = 0; c < kCols; ++c) s.SetColWidth(c, kWidths[c]);
  s.SetRowHeight(0, 270);
  s.SetRowHeight(1, 270);
  if (!g.cellular) s.SetColWidth(16, 0);
  std::array<double, 10> total{};
  for (int k = 0; k < 10; ++k)
    for (int i = 0; i < work.FillLayerCount && i < kKsnFillRows; ++i)
      total[k] += work.FillLayers[i].Thicknesses[k];
  SetSums(s, total, eff_thk);
  s.SetRedraw(true);
  // Must be set before the call below, because KsnLayoutFillColumns returns at once while grd_sw
  // is 0.
  g.grd_sw = -1;
  KsnLayoutFillColumns(g);
}

void KsnLayoutFillColumns(KsnFillGrids g) {
  if (g.grd_sw == 0) return;
  g.layers.SetRedraw(false);
  g.sums.SetRedraw(false);
  // The number of thickness columns to show: one when a single thickness serves every cell,
  // otherwise acr_no + 1. With acr_no 3 that is four, grid columns 2 to 5. The layer grid hides
  // the rest by visibility, the sum grid by zero width.
  const int c = g.thk_sw == 0 ? 1 : g.acr_no + 1;
  g.layers.SetCellText(0, 2, g.thk_sw == 0 ? "層厚" : "層厚\r\nA室");
  for (int k = 0; k < 10; ++k) {
    g.layers.SetColVisible(k + 2, k < c);
    g.sums.SetColWidth(k + 2, k < c ? 800 : 0);
  }
  g.layers.SetRedraw(true);
  g.sums.SetRedraw(true);
}

// The table is only ever grown, and rows past the new FillLayerCount keep their old contents, so
// readers must stop at the count.
void KsnReadFillGrid(const plat::qt::InputGrid& layers, geometry::FillWorkTable& work) {
  if (work.FillLayers.size() < 6) work.FillLayers.resize(6);
  const int rows = std::min(layers.DataRows(), kKsnFillRows);
  work.FillLayerCount = static_cast<int16_t>(rows);
  for (int i = 0; i < rows; ++i) {
    const int r = 1 + i;
    geometry::FillLayerRow& f = work.FillLayers[i];
    f.Name = layers.CellText(r, 1);
    for (int k = 0; k < 10; ++k) f.Thicknesses[k] = vb::Val(layers.CellText(r, k + 2));
    f.UnitWeightSaturated = vb::Val(layers.CellText(r, 12));
    f.UnitWeightWet = vb::Val(layers.CellText(r, 13));
    f.UnitWeightSubmerged = vb::Val(layers.CellText(r, 14));
    // Half to even; a value beyond 16 bits is kept at the limit, which the check refuses.
    const double sw =
        std::clamp(std::nearbyint(vb::Val(layers.CellText(r, 16))), -32768.0, 32767.0);
    // The clamp has to come before this cast, since converting a double outside the 16-bit range
    // is undefined. An entry of 2.5 becomes 2, and 40000 becomes 32767.
    f.PullOutSwitch = static_cast<int16_t>(sw);
    f.WeightKind = WeightKindOfText(layers.CellText(r, 15));
  }
}

// Adds up the cell texts rather than the work table, so edits not yet read back by KsnReadFillGrid
// already count.
void KsnRefreshFillSums(const plat::qt::InputGrid& layers, plat::qt::FlexGrid& sums,
                        double eff_thk) {
  std::array<double, 10> total{};
  const int rows = std::min(layers.DataRows(), kKsnFillRows);
  for (int k = 0; k < 10; ++k)
    for (int i = 0; i < rows; ++i) total[k] += vb::Val(layers.CellText(1 + i, k + 2));
  SetSums(sums, total, eff_thk);
}

}  // namespace blocks
