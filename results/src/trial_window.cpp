/*
 * Shows the tide trial results in a grid inside a fixed-size window. The constructor only builds
 * the controls and hooks the events; the results are read when the load event fires, and the grid
 * is filled only after a successful read. The two surcharge switches and the point count decide
 * the grid's shape, and headings, values and red marks work out their columns from the same
 * numbers, so a change to one needs the others changed too.
 */
#include "results/trial_window.h"

#include <cmath>
#include <string>

#include "platform/canvas.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace results {

FrmTrial::FrmTrial(const model::DesignModel& m, std::filesystem::path program_folder)
    : Form("FrmTrial"), m_(m), folder_(std::move(program_folder)) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("潮位トライアル計算結果");
  Resize(11910, 7725);
  MFG1 = std::make_unique<plat::qt::FlexGrid>(*this, "MFG1");
  MFG1->Move(60, 60, 11775, 7035);
  MFG1->SetFont("ＭＳ Ｐゴシック", 9);
  Command1 = std::make_unique<plat::qt::CommandButton>(*this, "Command1");
  Command1->Move(10680, 7200, 1035, 435);
  Command1->SetCaption("終  了");
  Command1->Click = [this] { Unload(); };
  Label1 = std::make_unique<plat::qt::Label>(*this, "Label1");
  Label1->Move(900, 7320, 1215, 240);
  Label1->SetCaption("赤：最小安全率");
  Label1->SetForeColor(plat::MakeRgb(255, 0, 0));
  LoadEvent = [this] { Form_Load(); };
}

FrmTrial::~FrmTrial() = default;

void FrmTrial::Form_Load() {
  const ReadOutcome o = ReadTideTrialResults(folder_, t_);
  readable_ = o.status == ReadStatus::Read;
  // Only a damaged file brings up a message; with any other status but Read the grid just stays
  // unfilled.
  if (o.status == ReadStatus::Damaged)
    plat::MsgBox(DamagedFileMessage(o), plat::Buttons::OK, plat::Icon::Exclamation,
                 "潮位トライアル結果表示");
  if (readable_) FillTideTrialGrid();
}

void FrmTrial::FillTideTrialGrid() {
  plat::qt::FlexGrid& g = *MFG1;
  const int t = t_.StepCount, n = t_.PointCount;
  // b adds the reaction columns with the surcharge, s the factor pairs; either one needs the extra
  // heading row h.
  const int b = t_.Surcharge[0], s = t_.Surcharge[1];
  const int h = b + s >= 1 ? 1 : 0;
  // Three fixed columns, 2n factors and three reaction values come first: n = 2 puts the second
  // block at column 10, and with b = s = 1 the grid has 17 columns.
  const int second = 2 * n + 6;  // first column of the block with the surcharge
  g.SetRedraw(false);
  g.SetRows(2 * t + 2 + h);
  g.SetCols(6 + 2 * n * (1 + s) + 3 * b);
  g.SetFixedRows(2 + h);
  g.SetFixedCols(3);
  const int cols = g.Cols();
  auto name = [&](int i) {
    std::string text = m_.CheckPointNotation == 0 ? "検討点" : "Sec.";
    if (m_.CheckPointNotation == 0)
      text += static_cast<char>('a' + i);
    else
      text += std::to_string(i + 1);
    return text;
  };
  if (h == 1)
    for (int c = 3; c < cols; ++c)
      g.SetCellText(0, c, c < second ? "壁体上の上載荷重を考慮しない" : "壁体上の上載荷重を考慮する");
  g.SetCellText(h + 1, 1, "検討潮位");
  g.SetCellText(h + 1, 2, "R.W.L.");
  // One block without the surcharge; a second with the pairs (S) and the reaction (B).
  auto block_heads = [&](int first, bool pairs, bool reaction) {
    int c = first;
    if (pairs)
      for (int i = 0; i < n; ++i, c += 2) {
        // Both cells of a pair get the same name so that row merging can join them into one
        // heading.
        g.SetCellText(h, c, name(i));
        g.SetCellText(h, c + 1, name(i));
        g.SetCellText(h + 1, c, "滑動");
        g.SetCellText(h + 1, c + 1, "転倒");
      }
    if (reaction) {
      const char* const heads[3] = {"P1", "P2", "b"};
      for (int k = 0; k < 3; ++k, ++c) {
        g.SetCellText(h, c, "壁体底面反力");
        g.SetCellText(h + 1, c, heads[k]);
      }
    }
  };
  block_heads(3, true, true);
  // With both switches off this writes nothing, so columns past the grid's end are not touched.
  block_heads(second, s == 1, b == 1);
  g.SetMergeCells(1);
  for (int r = 0; r <= h; ++r) g.SetMergeRow(r, true);
  g.SetMergeCol(0, true);
  for (int c = 0; c < cols; ++c) g.SetFixedAlignment(c, 4);
  for (int sit = 0; sit < 2; ++sit)
    for (int k = 0; k < t; ++k) {
      const TideTrialStep& step = t_.Steps[k];
      // The second situation's rows follow the first's: with t = 5 and h = 1 they start at row 8.
      const int row = 2 + h + sit * t + k;
      g.SetCellText(row, 0, sit == 0 ? "常  時" : "地震時");
      g.SetCellText(row, 1, vb::Format(step.TideLevel, "0.000"));
      g.SetCellText(row, 2, vb::Format(step.ResidualWaterLevel, "0.000"));
      for (int v = 0; v < 2; ++v) {
        if (v == 1 && s == 0 && b == 0) break;
        // When only b is set, no pairs are written, c stays at second and the reaction values
        // start there, as in the headings.
        int c = v == 0 ? 3 : second;
        if (v == 0 || s == 1)
          for (int i = 0; i < n; ++i, c += 2) {
            g.SetCellText(row, c, vb::Format(step.Sliding[sit][i][v], "0.000"));
            g.SetCellText(row, c + 1, vb::Format(step.Overturning[sit][i][v], "0.000"));
          }
        if (v == 0 || b == 1) {
          g.SetCellText(row, c, vb::Format(step.P1[sit][v], "0.000"));
          g.SetCellText(row, c + 1, vb::Format(step.P2[sit][v], "0.000"));
          g.SetCellText(row, c + 2, vb::Format(step.B[sit][v], "0.000"));
        }
      }
      if (sit == 1)
        for (int c = 3; c < cols; ++c) g.SetCellBackColor(row, c, plat::MakeRgb(255, 255, 224));
    }
  g.SetColWidth(0, 650);
  for (int c = 3; c < 2 * n + 3; ++c) g.SetColWidth(c, 700);
  // The smallest factor of each check, and every factor within 0.0001 of it, in red.
  for (int v = 0; v <= s; ++v)
    for (int sit = 0; sit < 2; ++sit)
      for (int i = 0; i < n; ++i)
        for (int check = 0; check < 2; ++check) {
          auto factor = [&](int k) {
            return check == 0 ? t_.Steps[k].Sliding[sit][i][v] : t_.Steps[k].Overturning[sit][i][v];
          };
          // The minimum starts at 999, so a check whose factors all lie well above that gets no
          // red cell.
          double m = 999.0;
          for (int k = 0; k < t; ++k) m = std::min(m, factor(k));
          for (int k = 0; k < t; ++k)
            if (std::fabs(factor(k) - m) < 0.0001)
              g.SetCellForeColor(2 + h + sit * t + k, 3 + 2 * i + v * (2 * n + 3) + check,
                                 plat::MakeRgb(255, 0, 0));
        }
  g.SetRedraw(true);
}

}  // namespace results
