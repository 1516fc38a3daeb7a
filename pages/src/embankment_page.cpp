/*
 * Shows the embankment outline points and soil layers of the design model in two editable grids
 * and writes them back. Build creates the grids and must run before the rest, since the other
 * methods use form_ and both grids. The show fills the grids from the model; an edit in the point
 * grid goes straight into the model and repaints the figure, while layer edits wait in their grid
 * until the store. Counts are cut to the rows shown when a grid is read back.
 */
#include "pages/embankment_page.h"

#include <algorithm>
#include <array>
#include <string>

#include "geometry/figure_view.h"
#include "mainwindow/form1.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace pages {
namespace {

constexpr const char* kPointHint = "開始点は、最上検討点の最上土圧作用点から設定して下さい。";
constexpr const char* kLayerHint = "盛土部分の上側の層から設定して下さい。（最大３層）";
constexpr const char* kValue = "##0.000";

struct Column {
  const char* header;
  int width;
};
constexpr std::array<Column, 3> kPointColumns{{{"No.", 500}, {"X", 1200}, {"Y", 1200}}};
constexpr std::array<Column, 4> kLayerColumns{
    {{"No.", 300}, {"層上限", 1000}, {"γ", 800}, {"γ'", 800}}};

// Resets a grid completely and leaves redraw off, so the caller fills the data rows and then turns
// redraw on. The column count comes from the array, and the extra row holds the headers.
template <std::size_t N>
void SetUpGrid(plat::qt::InputGrid& g, const std::array<Column, N>& cols, int rows,
               const char* name, const char* hint, plat::qt::StatusBar* bar) {
  g.SetRedraw(false);
  g.Clear();
  g.SetRows(rows + 1);
  g.SetCols(static_cast<int>(N));
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  for (std::size_t c = 0; c < N; ++c) g.SetColWidth(static_cast<int>(c), cols[c].width);
  // A typed number reads as the show writes it once its edit ends.
  for (std::size_t c = 1; c < N; ++c) g.SetColFormat(static_cast<int>(c), kValue);
  g.SetDefaultRowHeight(270);
  for (std::size_t c = 0; c < N; ++c) g.SetCellText(0, static_cast<int>(c), cols[c].header);
  g.SetWidth(3030);
  g.SetHeaderAlignment(plat::qt::kAlignCenterCenter);
  g.SetGridName(name);
  g.InitEditing(true, 0);
  g.SetFixedColsAsCells(false);
  for (std::size_t c = 1; c < N; ++c) g.SetColHint(static_cast<int>(c), hint);
  g.SetHintPanel(bar, 1);
  g.SetShowHints(true);
}

// Builds one tab-separated grid row from a zero-based index: k = 0 with 1.5 and 2 gives "1",
// "1.500" and "2.000". The values must follow the column order of the grid.
std::string Row(int k, std::initializer_list<double> values) {
  std::string t = vb::Format(k + 1, "#0");
  for (double v : values) {
    t += '\t';
    t += vb::Format(v, kValue);
  }
  return t;
}

}  // namespace

void EmbankmentPage::Build(mainwindow::Form1& form) {
  form_ = &form;
  plat::qt::Frame& host = *form.fra_tb7;
  host.Move(60, 330, 4215, 6435);
  host.SetBorder(true);
  plat::qt::Label& points = Lbl_Mkj.Load(0, host);
  points.SetCaption("構成点");
  points.Move(180, 240, 555, 195);
  Aflg_mkj = std::make_unique<plat::qt::InputGrid>(host, "Aflg_mkj");
  Aflg_mkj->Move(840, 180, 3030, 4725);
  Aflg_mkj->CellEdited = [this] { Aflg_mkj_CellEdited(); };
  plat::qt::Label& layers = Lbl_Mkj.Load(1, host);
  layers.SetCaption("土質条件");
  layers.Move(60, 5160, 735, 195);
  Aflg_mrd = std::make_unique<plat::qt::InputGrid>(host, "Aflg_mrd");
  Aflg_mrd->Move(840, 5100, 3030, 1215);
  // A row typed below the last one is numbered as the rows the show filled in.
  Aflg_mrd->CellEdited = [this] { Aflg_mrd->NumberDataRows("#0"); };
}

void EmbankmentPage::ShowEmbankment() {
  const model::DesignModel& m = form_->Model();
  plat::qt::InputGrid& p = *Aflg_mkj;
  SetUpGrid(p, kPointColumns, kEmbankmentPointsShown, "ZAHYO", kPointHint, form_->stv_gm);
  // A negative count is taken as 0, and the number before the cut to the screen is kept for the
  // over-limit message below.
  const int points = std::max<int>(m.EmbankmentPointCount, 0);
  for (int k = 0; k < std::min(points, kEmbankmentPointsShown); ++k)
    p.SetRowText(k + 1, Row(k, {m.EmbankmentXs[k], m.EmbankmentYs[k]}));
  p.SetRedraw(true);
  plat::qt::InputGrid& l = *Aflg_mrd;
  SetUpGrid(l, kLayerColumns, kEmbankmentLayersShown, "MDOSOU", kLayerHint, form_->stv_gm);
  const int layers = std::max<int>(m.EmbankmentLayerCount, 0);
  for (int k = 0; k < std::min(layers, kEmbankmentLayersShown); ++k)
    l.SetRowText(k + 1, Row(k, {m.EmbankmentLayerTops[k], m.EmbankmentLayerWeights[k],
                                m.EmbankmentLayerSubmergedWeights[k]}));
  l.SetRedraw(true);
  std::string over;
  if (points > kEmbankmentPointsShown)
    over += "盛土形状の構成点が画面の最大数(16)を超えています。\r\n";
  if (layers > kEmbankmentLayersShown)
    over += "盛土形状の土質条件が画面の最大数(3)を超えています。\r\n";
  if (!over.empty())
    plat::MsgBox(over + "超えた分は表示されず、次の保存で削除されます。", plat::Buttons::OK,
                 plat::Icon::None, "確認");
}

void EmbankmentPage::ReadPoints() {
  model::DesignModel& m = form_->Model();
  plat::qt::InputGrid& g = *Aflg_mkj;
  const int rows = std::min(g.DataRows(), kEmbankmentPointsShown);
  m.EmbankmentPointCount = static_cast<int16_t>(rows);
  for (int r = g.FixedRows(); r < g.FixedRows() + rows; ++r) {
    // Row 1 is the first data row, so subtracting the fixed rows gives array index 0.
    m.EmbankmentXs[r - g.FixedRows()] = vb::Val(g.CellText(r, 1));
    m.EmbankmentYs[r - g.FixedRows()] = vb::Val(g.CellText(r, 2));
  }
}

void EmbankmentPage::Aflg_mkj_CellEdited() {
  // The model must hold the new points before the extents are set from it, and the extents must be
  // current before the repaint.
  ReadPoints();
  Aflg_mkj->NumberDataRows("#0");
  geometry::SetFigureExtents(form_->View(), form_->Model());
  form_->pic_gm_Paint();
}

void EmbankmentPage::StoreEmbankment() {
  model::DesignModel& m = form_->Model();
  // Ends a cell edit still open before the cells are read, so the last typing is not left out.
  Aflg_mkj->EndEdit();
  ReadPoints();
  plat::qt::InputGrid& g = *Aflg_mrd;
  g.EndEdit();
  const int rows = std::min(g.DataRows(), kEmbankmentLayersShown);
  m.EmbankmentLayerCount = static_cast<int16_t>(rows);
  for (int r = g.FixedRows(); r < g.FixedRows() + rows; ++r) {
    const int k = r - g.FixedRows();
    m.EmbankmentLayerTops[k] = vb::Val(g.CellText(r, 1));
    m.EmbankmentLayerWeights[k] = vb::Val(g.CellText(r, 2));
    m.EmbankmentLayerSubmergedWeights[k] = vb::Val(g.CellText(r, 3));
  }
}

}  // namespace pages
