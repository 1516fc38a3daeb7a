/*
 * Edits the other external forces of a design in sixteen grids, one for each pair of water level
 * and load state, and converts between grid rows and model rows. Build creates the frames and
 * grids and has to run first. The show fills the grids from the model and remembers the check
 * points they were built for. The store compares that list with the current one, rebuilds the
 * grids if it differs, and reads them into copies that replace the model's data only when no row
 * is rejected. Case i means water level i / 4 and state i % 4.
 */
#include "pages/external_forces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "mainwindow/form1.h"
#include "pages/design_conditions.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace pages {
namespace {

using plat::qt::InputGrid;

constexpr int kFirstSwitchCol = 13;
constexpr double kUnusedLimit = 0.0001;  // |value| at or below counts as nothing

constexpr std::array<const char*, kForceCases> kCaseCaptions{
    "L.W.L. 常  時",    "L.W.L. 地震時",    "L.W.L. 波圧時",    "L.W.L. 津波時",
    "H.W.L. 常  時",    "H.W.L. 地震時",    "H.W.L. 波圧時",    "H.W.L. 津波時",
    "任意潮位A 常  時", "任意潮位A 地震時", "任意潮位A 波圧時", "任意潮位A 津波時",
    "任意潮位B 常  時", "任意潮位B 地震時", "任意潮位B 波圧時", "任意潮位B 津波時"};

struct Column {
  const char* header;
  int width;
  const char* hint;
};
constexpr std::array<Column, kFirstSwitchCol> kColumns{{
    {"No.", 390, nullptr},
    {"外力名称 (20文字まで)", 2490, "全角文字を入力する場合、セルをダブルクリックして下さい。"},
    {"鉛直力(kN/m)", 990, "鉛直下向きに作用する場合(＋)で入力して下さい"},
    {"水平力(kN/m)", 990, "主働方向（海側←陸側）に作用する場合(＋)で入力して下さい"},
    {" Ｘ座標    (m)", 840,
     "荷重の作用位置を入力して下さい。各検討点からのアーム長は自動計算します。"},
    {" Ｙ座標    (m)", 840,
     "荷重の作用位置を標高で入力して下さい。各検討点からのアーム長は自動計算します。"},
    {"M計算\r\nSW", 900, nullptr},
    {"MV\r\n(kN・m/m)", 1020, nullptr},
    {"MH\r\n(kN・m/m)", 1020, nullptr},
    {"部分係数\r\n滑動用", 900, "(H19港湾基準) 滑動照査用の部分係数を入力して下さい"},
    {"部分係数\r\n転倒用", 900, "(H19港湾基準) 転倒照査用の部分係数を入力して下さい"},
    {"平均値の\r\n偏り", 900,
     "(H19港湾基準) 支持力(ビショップ)用の載荷重を計算する際の平均値の偏りを入力して下さい"},
    {"部分係数\r\n支持力用", 900,
     "(H19港湾基準) 支持力(ビショップ)用の水平力を計算する際の部分係数を入力して下さい"},
}};
constexpr const char* kValueFormat = "###0.000";
constexpr std::array<const char*, 4> kFactorFormats{"0.00", "0.00", "0.000", "0.00"};
constexpr std::array<const char*, 4> kFactorShown{"###0.00", "###0.00", "###0.000", "###0.00"};
constexpr const char* kSwitchHint =
    "登録済の各検討点で、1:考慮する or 0:考慮しない を設定して下さい。";
constexpr const char* kComputed = "計算値";
constexpr const char* kEntered = "入力値";
constexpr const char* kNote =
    "※ 入力した外力毎に、検討点で「考慮する or しない」の設定を行って下さい。（グリッドの最終"
    "列で設定）";
constexpr const char* kMissingColumns =
    "検討点追加後、その他外力の設定が行われていません。\r\n"
    "その他外力の検討点考慮SWを確認して下さい。\r\n"
    "現時点では｢考慮しない｣となります。";
constexpr const char* kBadName = "外力名称に使用できない文字が含まれています。";
constexpr const char* kOverLimit =
    "その他外力のデータ数が画面の最大数(10)を超えるケースがあります。\r\n"
    "11番目以降の外力は表示されず、次の保存で削除されます。";

// Heads a switch column with a letter when the notation is 0 and with a number otherwise: k = 2
// gives "c" or "3".
std::string SwitchHeader(const model::DesignModel& m, int k) {
  if (m.CheckPointNotation == 0) return std::string(1, static_cast<char>('a' + k));
  return std::to_string(k + 1);
}

// Works on its own copy, and whatever it does not reset passes through to the returned row.
// Factors go to 1.0 and not 0, the neutral value for a multiplier.
model::OtherForceRow ClearedRow(model::OtherForceRow row) {
  row.Name.clear();
  row.Values = {};
  row.MomentInput = 0;
  row.MomentV = 0;
  row.MomentH = 0;
  for (int j = 0; j <= 4; ++j) row.Factors[j] = 1.0;
  for (int k = 0; k <= 14; ++k) row.CheckPointSwitches[k] = 0;
  return row;
}

// Lays out the cells in column order: number, name, four values, moment switch, two moments, four
// factors, switches. Factors[0] has no column, so column 9 shows Factors[1]. A change of order
// here has to be matched in kColumns and in the store.
std::string RowText(const model::DesignModel& m, const model::OtherForceRow& r, int j) {
  std::string t = std::to_string(j + 1);
  auto add = [&t](const std::string& s) {
    t += '\t';
    t += s;
  };
  add(vb::TrimBlanks(r.Name));
  for (double v : r.Values) add(vb::Format(v, kValueFormat));
  add(r.MomentInput == 0 ? kComputed : kEntered);
  add(vb::Format(r.MomentV, kValueFormat));
  add(vb::Format(r.MomentH, kValueFormat));
  for (int f = 0; f < 4; ++f) add(vb::Format(r.Factors[f + 1], kFactorShown[f]));
  for (int k = 0; k < m.CheckPointCount; ++k) add(vb::Format(r.CheckPointSwitches[k], "0"));
  return t;
}

}  // namespace

// Splits the case index into water level and state: case 6 reads CaseSelection[1][2], captioned
// H.W.L. 波圧時.
bool CaseTicked(const model::DesignModel& m, int case_index) {
  return m.CaseSelection[case_index / 4][case_index % 4] != 0;
}

// Prefers the tick on the conditions page, which can be newer than the model, and falls back to
// the model when that page is not connected.
bool ExternalForcesPage::CaseOn(int case_index) const {
  if (conditions_) return conditions_->Chk_KntPtn(case_index).Value() != 0;
  return CaseTicked(form_->Model(), case_index);
}

// The method as page 0 shows it: its rules settle a stored method that does not fit the
// standard (an H19 method under the fishing-port standard reads 安全率法) before any page
// shows, and the next store of page 0 writes that.
bool ExternalForcesPage::FactorsUsed() const {
  if (conditions_) return conditions_->Opt_AGm(1).Value();
  return form_->Model().PartialFactorMethod == 1;
}

void ExternalForcesPage::Build(mainwindow::Form1& form) {
  form_ = &form;
  for (int t = 0; t < 8; ++t) {
    plat::qt::Frame& host = form.fra_tb3(t);
    host.SetBorder(false);
    for (int half = 0; half < 2; ++half) {
      const int i = 2 * t + half;
      plat::qt::Frame& frame = fra_gm9.Load(i, host);
      frame.SetCaption(kCaseCaptions[i]);
      frame.Move(60, 60, 11000, 2800);
      InputGrid& grid = Aflg_gm9.Load(i, frame);
      grid.Move(120, 240, 10700, 2400);
      grid.CellEdited = [this, i] { CellEdited(i); };
    }
    plat::qt::Label& note = Lbl_tgai.Load(t, host);
    note.SetCaption(kNote);
    note.Move(120, 5900, 8655, 195);
  }
}

// The coordinates and not just the count are listed, so a point deleted and another inserted still
// shows as a change.
ExternalForcesPage::PointList ExternalForcesPage::CurrentPoints() const {
  const model::DesignModel& m = form_->Model();
  PointList points;
  const int n = std::clamp<int>(m.CheckPointCount, 0, 15);
  for (int k = 0; k < n; ++k) points.emplace_back(m.CheckPoints[k].X, m.CheckPoints[k].Y);
  return points;
}

// Rebuilds grid i from the model and discards what the grid held. It only ever sets over_limit to
// true, so one flag started at false can gather the result over all cases.
void ExternalForcesPage::BuildGrid(int i, bool& over_limit) {
  const model::DesignModel& m = form_->Model();
  const int t = i / 4, s = i % 4;
  const int points = std::clamp<int>(m.CheckPointCount, 0, 15);
  InputGrid& g = Aflg_gm9(i);
  g.SetRedraw(false);
  g.Clear();
  g.ClearColumnLocks();
  g.SetRows(kForceRowsShown + 1);
  g.SetCols(kFirstSwitchCol + points);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  for (int c = 0; c < kFirstSwitchCol; ++c) g.SetCellText(0, c, kColumns[c].header);
  g.SetColCellType(6, 1);
  g.SetColComboList(6, std::string(kComputed) + "|" + kEntered);
  for (int k = 0; k < points; ++k) {
    g.SetCellText(0, kFirstSwitchCol + k, SwitchHeader(m, k));
    g.SetColWidth(kFirstSwitchCol + k, 270);
    g.SetColFormat(kFirstSwitchCol + k, "0");
    g.SetColHint(kFirstSwitchCol + k, kSwitchHint);
  }
  g.SetColFormat(1, "");
  g.SetColAlignment(0, plat::qt::kAlignCenterCenter);
  g.SetHeaderAlignment(plat::qt::kAlignCenterCenter);
  // The default height applies to every row: set it before the header height.
  g.SetDefaultRowHeight(250);
  g.SetRowHeight(0, 435);
  for (int c = 0; c < kFirstSwitchCol; ++c) {
    g.SetColWidth(c, kColumns[c].width);
    if (kColumns[c].hint) g.SetColHint(c, kColumns[c].hint);
  }
  for (int f = 0; f < 4; ++f) g.SetColFormat(9 + f, kFactorFormats[f]);
  // The forces, the place and the moments: a typed number reads as the show writes it.
  for (int c : {2, 3, 4, 5, 7, 8}) g.SetColFormat(c, kValueFormat);
  // Ties both moment columns to the text in column 6: they are locked in rows that read 計算値.
  g.LockColumnWhen(7, 6, kComputed);
  g.LockColumnWhen(8, 6, kComputed);
  g.SetHintPanel(form_->stv_gm, 1);
  g.SetShowHints(true);
  g.InitEditing(true, 0);
  g.SetGridName("GAIRYOKU");
  g.SetFixedColsAsCells(false);
  for (int c = 9; c <= 12; ++c) g.SetColVisible(c, FactorsUsed());
  const int count = std::max<int>(m.OtherForceRowCounts[t][s], 0);
  if (count > kForceRowsShown) over_limit = true;
  for (int j = 0; j < std::min(count, kForceRowsShown); ++j)
    g.SetRowText(j + 1, RowText(m, m.OtherForceRows[j][t][s], j));
  // A new row takes its moments from the point of action until 入力値 is chosen: a force
  // typed into a row whose switch were blank would otherwise act without a moment.
  for (int r = std::min(count, kForceRowsShown) + 1; r <= kForceRowsShown; ++r)
    g.SetCellText(r, 6, kComputed);
  // Keeps the accepted names, so that CellEdited can put back the last one after a rejected edit.
  for (int r = 1; r <= kForceRowsShown; ++r) names_[i][r] = g.CellText(r, 1);
  g.SetRedraw(true);
}

// Checks only the name column. A name that CP932 cannot encode is replaced by the last accepted
// text, and the message quotes the rejected one.
void ExternalForcesPage::CellEdited(int i) {
  InputGrid& g = Aflg_gm9(i);
  const int r = g.Row();
  if (g.Col() != 1 || r < 1 || r > kForceRowsShown) return;
  const std::string text = g.CellText(r, 1);
  if (plat::IsCp932Encodable(text)) {
    names_[i][r] = text;
    return;
  }
  g.SetCellText(r, 1, names_[i][r]);
  plat::MsgBox(std::string(kBadName) + "\r\n[" + text + "]");
}

void ExternalForcesPage::ShowExternalForces() {
  bool over_limit = false;
  for (int i = 0; i < kForceCases; ++i) BuildGrid(i, over_limit);
  built_for_ = CurrentPoints();
  for (int i = 0; i < kForceCases; ++i) {
    const bool on = CaseOn(i);
    fra_gm9(i).SetEnabled(on);
    Aflg_gm9(i).SetGridEnabled(on);
  }
  if (over_limit) plat::MsgBox(kOverLimit, plat::Buttons::OK, plat::Icon::None, "確認");
}

void ExternalForcesPage::StoreExternalForces() {
  model::DesignModel& m = form_->Model();
  // The model's switches follow check points inserted or deleted on page 5; columns read
  // by position would shift them. The page was stored when it was left, so rebuilding
  // the grids from the model loses nothing.
  bool added = false;
  if (CurrentPoints() != built_for_) {
    added = CurrentPoints().size() > built_for_.size();
    bool over_limit = false;
    for (int i = 0; i < kForceCases; ++i) BuildGrid(i, over_limit);
    built_for_ = CurrentPoints();
  }
  const int points = std::clamp<int>(m.CheckPointCount, 0, 15);
  // Reading goes into copies, so either early return below leaves the model's rows and counts as
  // they were.
  auto rows = m.OtherForceRows;
  auto counts = m.OtherForceRowCounts;
  // The shown rows are reset first, so rows left over from a longer earlier list hold no old data.
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s)
      for (int j = 0; j < kForceRowsShown; ++j) rows[j][t][s] = ClearedRow(rows[j][t][s]);
  bool missing = false;
  for (int i = 0; i < kForceCases; ++i) {
    const int t = i / 4, s = i % 4;
    InputGrid& g = Aflg_gm9(i);
    int n = 0;
    g.EndEdit();
    for (int r = 1; r <= kForceRowsShown; ++r) {
      auto num = [&g, r](int c) { return vb::Val(g.CellText(r, c)); };
      const double V = num(2), H = num(3), MV = num(7), MH = num(8);
      const std::string sw = g.CellText(r, 6);
      const bool computed = sw == kComputed;
      // A row counts when a force exceeds the limit or, unless its moments are computed, a moment
      // does. With V = H = 0 and MV = 5 the row is dropped under 計算値 and kept under 入力値; a row
      // with only a name is dropped.
      const bool used = std::abs(V) > kUnusedLimit || std::abs(H) > kUnusedLimit ||
                        (!computed && (std::abs(MV) > kUnusedLimit || std::abs(MH) > kUnusedLimit));
      if (!used) continue;
      // A used row with a blank or unknown switch text cannot be stored, as the source of its
      // moments is undecided.
      if (!computed && sw != kEntered) {
        plat::MsgBox(std::string(kCaseCaptions[i]) + " の " + std::to_string(r) +
                         " 行目の「M計算SW」が設定されていません。\r\n" + kComputed + " or " +
                         kEntered + " を設定して下さい。（その他外力は保存されていません）",
                     plat::Buttons::OK, plat::Icon::None, "確認");
        return;
      }
      // n advances only for used rows, which closes gaps: grid rows 1 and 3 are stored at 0 and 1.
      model::OtherForceRow& row = rows[n][t][s];
      row.Name = vb::TrimBlanks(g.CellText(r, 1));
      row.Values = {V, H, num(4), num(5)};
      row.MomentInput = computed ? 0 : 1;
      row.MomentV = MV;
      row.MomentH = MH;
      row.Factors[0] = 1.0;
      // Factor f sits in column 8 + f, so Factors[1] to Factors[4] come from columns 9 to 12.
      for (int f = 1; f <= 4; ++f) row.Factors[f] = num(8 + f);
      for (int k = 0; k < points; ++k) {
        const int col = kFirstSwitchCol + k;
        if (col >= g.Cols()) {
          row.CheckPointSwitches[k] = 0;
          missing = true;
          continue;
        }
        // An overflow in the conversion is reported with case, row and point, and the store ends
        // before anything reaches the model.
        try {
          row.CheckPointSwitches[k] = vb::CInt(num(col));
        } catch (const std::overflow_error&) {
          plat::MsgBox(std::string(kCaseCaptions[i]) + " の " + std::to_string(r) +
                           " 行目、検討点 " + SwitchHeader(m, k) +
                           " の考慮SWが範囲外です。\r\n1:考慮する or 0:考慮しない を設定して"
                           "下さい。（その他外力は保存されていません）",
                       plat::Buttons::OK, plat::Icon::None, "確認");
          return;
        }
      }
      ++n;
    }
    counts[t][s] = static_cast<int16_t>(n);
    // After points were added, any case with a stored force calls for the reminder to check the
    // switches.
    if (n > 0 && added) missing = true;
  }
  m.OtherForceRows = rows;
  m.OtherForceRowCounts = counts;
  if (missing) plat::MsgBox(kMissingColumns, plat::Buttons::OK, plat::Icon::None, "確認");
}

void ExternalForcesPage::Layout() {
  mainwindow::Form1& f = *form_;
  if (f.Height() <= 2800 || f.Width() <= 5200) return;
  for (int t = 0; t < 8; ++t) {
    plat::qt::Frame& host = f.fra_tb3(t);
    const int fw = host.Width() - 180;
    // Two frames share the height: a host 6435 high gives (6435 - 435) / 2 = 3000 each, at 60 and
    // 3150, ending at 6150 above the note at 6200. The minimum of 600 keeps the size positive in a
    // small host.
    const int fh = std::max((host.Height() - 435) / 2, 600);
    for (int half = 0; half < 2; ++half) {
      plat::qt::Frame& frame = fra_gm9(2 * t + half);
      frame.Move(60, half == 0 ? 60 : fh + 150, fw, fh);
      Aflg_gm9(2 * t + half).Move(120, 240, std::max(fw - 270, 600), std::max(fh - 360, 300));
    }
    Lbl_tgai(t).SetTop(host.Height() - 235);
  }
}

}  // namespace pages
