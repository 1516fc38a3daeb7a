/*
 * Runs the backwash-wave page: a formula choice with its diagram, above a grid with one row for
 * each of four tide levels. The chosen option steers both the diagram and the grid, where it
 * decides whether the λ0 column is seen. Data goes from the model to the grid when the page is
 * shown and comes back when it is stored; between the two the grid text holds the user's edits.
 * The switch columns hold words, not codes, so the store compares cell text with the same
 * constants that the show wrote. Build must run first, as the other methods use the controls and
 * the form pointer it sets.
 */
#include "pages/backwash_wave.h"

#include <QTableWidget>
#include <array>
#include <string>

#include "mainwindow/form1.h"
#include "pages/wave_pictures.h"
#include "platform/vb.h"

namespace pages {
namespace {

constexpr std::array<const char*, 3> kFormulaCaptions{"p' = 0.5･w･H  (港湾基準)",
                                                      "重複波／砕波  (漁港基準2003年版以前)",
                                                      "p' = 0.5･w･λ0･H  (漁港基準2015)"};
// Indexed by option like kFormulaCaptions, so both arrays must keep the same order: option 2 is
// the λ0 formula and draws image 11.
constexpr std::array<int, 3> kImages{6, 7, 11};
constexpr std::array<const char*, 11> kHeaders{"",
                                               "潮位(m)",
                                               "設計波高   HD(m)",
                                               "波高の補正係数λ0",
                                               "波長SW",
                                               "  周期     Ｔ(s)",
                                               "  波長     Ｌ(m)",
                                               " A位置   標高(m)",
                                               " B位置   標高(m)",
                                               "揚圧力SW",
                                               "残留水圧SW"};
constexpr const char* kHeightHeader2015 = "波高   H(m)";
// The entries between the bars must stay identical to kFromPeriod and kDirect below. The show
// writes those constants into the cells, and the locks and the store look for them.
constexpr const char* kWavelengthList = "Tより計算|L直接入力";
constexpr const char* kConsiderList = "考慮する|考慮しない";
constexpr const char* kFromPeriod = "Tより計算";
constexpr const char* kDirect = "L直接入力";
constexpr const char* kConsider = "考慮する";
constexpr const char* kNotConsider = "考慮しない";
constexpr int kRightCol = 1100;
constexpr const char* kValueFormat = "###0.000";  // levels, heights, period, wavelength
constexpr const char* kFactorFormat = "0.000";    // λ0

// Turns a stored switch into its list entry. A code other than 0 or 1 gives a blank cell, which
// StoreBackwashWave writes back as 1.
std::string Choice(int16_t v, const char* entry0, const char* entry1) {
  return v == 0 ? entry0 : v == 1 ? entry1 : "";
}

}  // namespace

void BackwashWavePage::Build(mainwindow::Form1& form) {
  form_ = &form;
  plat::qt::Frame& host = form.fra_tb4(0);
  host.SetBorder(false);
  pic_gm10 = std::make_unique<plat::qt::PictureBox>(host, "pic_gm10");
  pic_gm10->Move(840, 60, 4875, 4335);
  pic_gm10->SetBackColor(0x000000);
  // The callback reads picture_ at paint time, so changing the formula takes no more than setting
  // picture_ and refreshing.
  pic_gm10->Paint = [this] {
    DrawBackwashDiagram(pic_gm10->Canvas(), picture_, pic_gm10->ScaleWidth(),
                        pic_gm10->ScaleHeight());
  };
  plat::qt::Frame& frame = fra_gm10.Load(0, host);
  frame.SetCaption("波圧式");
  frame.Move(6420, 660, 4335, 1335);
  for (int i = 0; i < 3; ++i) {
    plat::qt::OptionButton& o = opt_gm10.Load(i, frame);
    o.SetCaption(kFormulaCaptions[i]);
    o.SetFont("ＭＳ ゴシック", 9);
    o.Move(240, 360 + 300 * i, 3975, 195);
    o.Click = [this, i] { opt_gm10_Click(i); };
  }
  Aflg_Fnami = std::make_unique<plat::qt::InputGrid>(host, "Aflg_Fnami");
  Aflg_Fnami->Move(480, 4440, 9000, 1890);
  // The grid is sized to its columns and rows; scroll bars would only eat into them.
  Aflg_Fnami->Table()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Aflg_Fnami->Table()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void BackwashWavePage::opt_gm10_Click(int index) {
  if (index >= 0 && index < 3) {
    picture_ = kImages[index];
    pic_gm10->Refresh();
  }
  // The layout depends on the option, but the cells may hold edits that are not stored yet.
  // Passing false rebuilds the columns without writing the model's values over them.
  LayoutBackwashGrid(false);
}

void BackwashWavePage::ShowBackwashWave() {
  const int16_t code = form_->Model().PressureFormula;
  // Codes other than 0 and 1 select the third option, which the store then writes as 2.
  opt_gm10(code == 0 ? 0 : code == 1 ? 1 : 2).SetValue(true);
  LayoutBackwashGrid(true);
}

void BackwashWavePage::LayoutBackwashGrid(bool fill) {
  const model::DesignModel& m = form_->Model();
  plat::qt::InputGrid& g = *Aflg_Fnami;
  // Painting is held back until the matching call at the end, so the half-built grid is not drawn.
  // An early return added in between would have to switch it on again.
  g.SetRedraw(false);
  g.SetRows(5);
  g.SetCols(11);
  g.SetFixedRows(1);
  g.SetFixedCols(2);
  for (int c = 0; c < 11; ++c) g.SetCellText(0, c, kHeaders[c]);
  for (int c : {0, 4, 9, 10}) g.SetColAlignment(c, plat::qt::kAlignCenterCenter);
  g.SetHeaderAlignment(plat::qt::kAlignCenterCenter);
  g.SetDefaultRowHeight(250);  // every row: before the header height
  g.SetRowHeight(0, 750);
  g.SetColWidth(0, kRightCol);
  // The columns of the control's default width, put on screen at the width read back.
  for (int c : {1, 2, 5, 6, 7, 8}) g.SetColWidth(c, g.ColWidth(c));
  // Without the λ0 formula, column 3 is hidden by a width of 0 and not removed. Its column index
  // and its values stay, and the store still reads them.
  if (opt_gm10(2).Value()) {
    g.SetColWidth(3, 800);
    g.SetCellText(0, 2, kHeightHeader2015);
  } else {
    g.SetColWidth(3, 0);
    g.SetCellText(0, 2, kHeaders[2]);
  }
  for (int c : {4, 9, 10}) {
    g.SetColWidth(c, kRightCol);
    g.SetColCellType(c, 1);
  }
  // A typed number reads as the show writes the column once its edit ends.
  for (int c : {1, 2, 5, 6, 7, 8}) g.SetColFormat(c, kValueFormat);
  g.SetColFormat(3, kFactorFormat);
  g.SetColComboList(4, kWavelengthList);
  g.SetColComboList(9, kConsiderList);
  g.SetColComboList(10, kConsiderList);
  // This method runs again at each option click and each show, so the old locks are dropped before
  // the two rules are set. Column 4 decides which of period (5) and wavelength (6) is locked: the
  // one that its entry does not call for.
  g.ClearColumnLocks();
  g.LockColumnWhen(5, 4, kDirect);
  g.LockColumnWhen(6, 4, kFromPeriod);
  g.InitEditing(false, 0);
  g.SetGridName("NAMI_A");
  g.SetFixedColsAsCells(true);
  // Summed once the widths are final: columns 0, 4, 9 and 10 give 4 x 1100 = 4400, λ0 adds 800 or
  // 0, and the six default-width columns add their own. The 120 is extra room beyond the columns.
  int width = 0;
  for (int c = 0; c < 11; ++c) width += g.ColWidth(c);
  g.SetWidth(width + 120);
  g.SetColHint(3, "λ0：波高の補正係数  漁港基準2015を選択した場合に使用します。");
  g.SetColHint(7, "「直立壁前面における海面高さ」を入力します。");
  g.SetColHint(8, "「根固め工、又はマウンド被覆工天端のいずれか高い方の海底高さ」を入力します。");
  g.SetHintPanel(form_->stv_gm, 1);
  g.SetShowHints(true);
  if (fill) {
    // Each row is one tab-separated string that starts with the name for column 0. Every add moves
    // one column to the right, so the calls must stay in column order 1 to 10; row 0 is the
    // header, hence i + 1.
    for (int i = 0; i < 4; ++i) {
      std::string t = m.TideLevelNames[i];
      auto add = [&t](const std::string& s) {
        t += '\t';
        t += s;
      };
      add(vb::Format(m.TideLevels[i], kValueFormat));
      add(vb::Format(m.WaveHeights[i], kValueFormat));
      add(vb::Format(m.WaveHeightFactors[i], kFactorFormat));
      add(Choice(m.WaveLengthModes[i], kFromPeriod, kDirect));
      add(vb::Format(m.WavePeriods[i], kValueFormat));
      add(vb::Format(m.WaveLengths[i], kValueFormat));
      add(vb::Format(m.SeaLevelsA[i], kValueFormat));
      add(vb::Format(m.SeaBedLevelsB[i], kValueFormat));
      add(Choice(m.UpliftSwitches[i], kConsider, kNotConsider));
      add(Choice(m.ResidualPressureSwitches[i], kConsider, kNotConsider));
      g.SetRowText(i + 1, t);
    }
  }
  g.SetRedraw(true);
}

void BackwashWavePage::StoreBackwashWave() {
  model::DesignModel& m = form_->Model();
  m.PressureFormula = opt_gm10(0).Value() ? 0 : opt_gm10(1).Value() ? 1 : 2;
  plat::qt::InputGrid& g = *Aflg_Fnami;
  // Ends an open cell edit before the cells are read, so that a number still being typed is part
  // of what is stored.
  g.EndEdit();
  for (int i = 0; i < 4; ++i) {
    const int r = i + 1;
    auto num = [&g, r](int c) { return vb::Val(g.CellText(r, c)); };
    // Starts at column 2 because the name and the tide level are fixed columns that this page
    // shows but does not store. Numbers are read from the text, so the model receives the three
    // decimals on screen: 1.23456 comes back as 1.235.
    m.WaveHeights[i] = num(2);
    m.WaveHeightFactors[i] = num(3);
    m.WaveLengthModes[i] = g.CellText(r, 4) == kFromPeriod ? 0 : 1;
    m.WavePeriods[i] = num(5);
    m.WaveLengths[i] = num(6);
    m.SeaLevelsA[i] = num(7);
    m.SeaBedLevelsB[i] = num(8);
    m.UpliftSwitches[i] = g.CellText(r, 9) == kConsider ? 0 : 1;
    m.ResidualPressureSwitches[i] = g.CellText(r, 10) == kConsider ? 0 : 1;
  }
}

}  // namespace pages
