/*
 * Builds the page for the tsunami conditions and moves its data between the design model and a
 * grid with one row for each of three tide levels. ShowTsunamiConditions fills the grid from the
 * model, AFLG_Tsunami_CellEdited works out the small side grid from the cells as they stand, and
 * StoreTsunamiConditions writes the cells back. What the user changes on the page is written to
 * the model only in that last step, so it has to run before the model is used. The formula in
 * column 2 is recognised by its name and decides which numbers count.
 */
#include "pages/tsunami_conditions.h"

#include <array>
#include <string>

#include "geometry/figure_view.h"
#include "mainwindow/form1.h"
#include "model/fixed_text.h"
#include "pages/wave_pictures.h"
#include "platform/vb.h"

namespace pages {
namespace {

// The position in this table is the formula code kept in the model, so the order must not change.
constexpr std::array<const char*, 5> kFormulaNames{"谷本式", "修正谷本式", "静水圧差式", "水工研式",
                                                   ""};
// The index behind the four named formulas, stored when the text of a cell matches none of them.
constexpr int kNoFormula = 4;
constexpr int kOverflowFormula = 3;
constexpr double kTanimotoAlpha = 1.1;

// Header, width and hint of one grid column. The first two columns have a null hint, and the loop
// that sets the hints starts at column 2 to leave them out.
struct Column {
  const char* header;
  int width;
  const char* hint;
};
constexpr std::array<Column, 8> kColumns{{
    {"", 1080, nullptr},
    {"静水位", 840, nullptr},
    {"津波式", 1380, "津波式を選択して下さい。  非越流時:[谷本式]   越流時:[水工研式]"},
    {"振幅\r\nai(m)", 960, "[非越流時:谷本式] 津波振幅aiを入力して下さい。"},
    {"津波高\r\nη(m)", 960, "[越流時:水工研式] 津波高ηを入力して下さい。"},
    {"補正係数\r\nαI", 960, "[越流時:水工研式] 補正係数αIを入力して下さい。(αI = 1.10)"},
    {"越流\r\n流速\r\nU(m/s)", 960, "上部工上の流速Uを入力して下さい。 揚圧力 pu = CL･1/2･ρo･U^2"},
    {"揚力\r\n係数\r\nCL", 960, "揚力係数CLを入力して下さい。 揚圧力 pu = CL･1/2･ρo･U^2"},
}};

struct Place {
  int left, top, width, height;
};

}  // namespace

const char* TsunamiFormulaName(int16_t code) {
  return code >= 0 && code <= kNoFormula ? kFormulaNames[code] : "";
}

void TsunamiConditionsPage::Build(mainwindow::Form1& form) {
  form_ = &form;
  plat::qt::Frame& host = *form.fra_tb8;
  host.Move(60, 360, 11655, 6495);
  auto label = [&](int i, const char* caption, Place p) {
    plat::qt::Label& l = Lbl_gm8.Load(i, host);
    l.SetFont("ＭＳ ゴシック", 9);
    l.SetCaption(caption);
    l.Move(p.left, p.top, p.width, p.height);
  };
  label(2, "【津波押波時】  ※段波津波は対象外", {240, 120, 3075, 195});
  // Two lines of the mapped fixed-pitch font need 510 twips.
  label(0, "壁体天端高 +99.999m", {10440, 480, 1035, 510});
  label(1, "壁体底面高 -99.999m", {10440, 1080, 1035, 510});
  label(3, "【非越流時：谷本式】", {180, 1980, 1875, 195});
  label(4, "【越流時：水工研式】", {6420, 1980, 1875, 195});
  AFLG_Tsunami = std::make_unique<plat::qt::InputGrid>(host, "AFLG_Tsunami");
  AFLG_Tsunami->Move(120, 360, 8235, 1515);
  AFLG_Tsunami->CellEdited = [this] { AFLG_Tsunami_CellEdited(); };
  FLG_TsuWtl = std::make_unique<plat::qt::FlexGrid>(host, "FLG_TsuWtl");
  FLG_TsuWtl->Move(8400, 360, 1935, 1515);
  FLG_TsuWtl->SetFont("ＭＳ Ｐゴシック", 9);
  constexpr std::array<Place, 2> kImages{{{120, 2220, 4425, 3165}, {6360, 2220, 4635, 3165}}};
  for (int i = 0; i < 2; ++i) {
    plat::qt::PictureBox& p = Image1.Load(i, host);
    p.Move(kImages[i].left, kImages[i].top, kImages[i].width, kImages[i].height);
    p.SetBackColor(0x000000);
    // The left picture follows the buoyancy option through picture_, while the right one is drawn
    // with 3 throughout.
    p.Paint = [this, i] {
      plat::qt::PictureBox& box = Image1(i);
      DrawTsunamiDiagram(box.Canvas(), i == 0 ? picture_ : 3, box.ScaleWidth(), box.ScaleHeight());
    };
  }
  Frame2 = std::make_unique<plat::qt::Frame>(host, "Frame2");
  Frame2->SetCaption("非越流時浮力の取扱い");
  Frame2->Move(120, 5460, 3855, 975);
  constexpr std::array<const char*, 2> kBuoyancy{"静水圧で考慮し、浮力は考慮しない",
                                                 "静水圧で考慮せず、浮力で考慮する"};
  for (int i = 0; i < 2; ++i) {
    plat::qt::OptionButton& o = Opt_gm8.Load(i, *Frame2);
    o.SetCaption(kBuoyancy[i]);
    o.Move(240, 300 + 300 * i, 3435, 195);
    o.Click = [this, i] { Opt_gm8_Click(i); };
  }
}

// Changes the drawing only; StoreTsunamiConditions later reads the option itself. The right
// picture does not depend on it and is not refreshed.
void TsunamiConditionsPage::Opt_gm8_Click(int index) {
  picture_ = index == 0 ? 1 : 2;
  Image1(0).Refresh();
}

void TsunamiConditionsPage::ShowTsunamiConditions() {
  const model::DesignModel& m = form_->Model();
  plat::qt::InputGrid& g = *AFLG_Tsunami;
  g.SetRedraw(false);
  g.Clear();
  // The grid is set up again at each show and the lock rules are added again below, so the earlier
  // ones are cleared first.
  g.ClearColumnLocks();
  g.SetRows(4);
  g.SetCols(8);
  g.SetFixedRows(1);
  g.SetFixedCols(2);
  for (int c = 0; c < 8; ++c) g.SetCellText(0, c, kColumns[c].header);
  g.SetColCellType(2, 1);
  g.SetColComboList(2, "谷本式|水工研式");
  g.SetColFormat(5, "0.00");
  // The other number columns: a typed value reads as the show writes it once its edit ends.
  for (int c : {3, 4, 6, 7}) g.SetColFormat(c, "0.000");
  g.SetColAlignment(0, plat::qt::kAlignCenterCenter);
  g.SetHeaderAlignment(plat::qt::kAlignCenterCenter);
  g.SetDefaultRowHeight(270);  // every row: before the header height
  g.SetRowHeight(0, 600);
  for (int c = 0; c < 8; ++c) g.SetColWidth(c, kColumns[c].width);
  // The formula name in column 2 decides which inputs are closed: the overflow formula locks
  // column 3, the other one locks 4 to 7.
  g.LockColumnWhen(3, 2, "水工研式");
  for (int c = 4; c <= 7; ++c) g.LockColumnWhen(c, 2, "谷本式");
  for (int c = 2; c < 8; ++c) g.SetColHint(c, kColumns[c].hint);
  g.SetHintPanel(form_->stv_gm, 1);
  g.SetShowHints(true);
  g.InitEditing(false, 0);
  g.SetGridName("TSUNAMI");
  g.SetFixedColsAsCells(true);
  for (int i = 0; i < 3; ++i) {
    const model::TsunamiTideLevel& t = m.TsunamiTideLevels[i];
    // A row is written as one text with tabs between the cells: name, level, formula, then the
    // five numbers for columns 3 to 7. The order has to match kColumns.
    std::string row = t.Name;
    auto add = [&row](const std::string& text) {
      row += '\t';
      row += text;
    };
    add(vb::Format(t.Level, "0.000"));
    add(TsunamiFormulaName(t.Formula));
    // Values fill columns 3 to 5 and OverflowValues 6 and 7, the same split that
    // StoreTsunamiConditions uses on the way back.
    for (double v :
         {t.Values[0], t.Values[1], t.Values[2], t.OverflowValues[0], t.OverflowValues[1]})
      add(vb::Format(v, "0.000"));
    g.SetRowText(i + 1, row);
  }
  g.SetRedraw(true);

  plat::qt::FlexGrid& w = *FLG_TsuWtl;
  w.SetRedraw(false);
  w.SetRows(4);
  w.SetCols(2);
  w.SetFixedRows(1);
  w.SetFixedCols(0);
  w.SetColWidth(0, 900);
  w.SetColWidth(1, 900);
  w.SetCellText(0, 0, "作用高\r\nη*(m)");
  w.SetCellText(0, 1, "津波\r\n水位\r\n(m)");
  w.SetDefaultRowHeight(270);
  w.SetRowHeight(0, 600);
  w.SetHeaderAlignment(plat::qt::kAlignCenterCenter);
  w.SetRedraw(true);

  // Comes after both grids are set up, because it reads the cells of the first and writes into the
  // rows of the second.
  AFLG_Tsunami_CellEdited();
  const geometry::FigureView& v = form_->View();
  Lbl_gm8(0).SetCaption("壁体天端高 \r\n" + model::funFmtNum(v.WallTopY, 8, 3, 1, 0) + "m");
  Lbl_gm8(1).SetCaption("壁体底面高 \r\n" + model::funFmtNum(v.WallBaseY, 8, 3, 1, 0) + "m");
  Opt_gm8(m.TsunamiBuoyancyMode != 0 ? 1 : 0).SetValue(true);
}

// Reads the cells, not the model, so the side grid follows an edit that is not stored yet. With
// either of the first two formulas, a level of 1.0 and an amplitude of 2.0 give 1.0 + 3 * 2.0 =
// 7.000 and 1.0 + 2 * 2.0 = 5.000. With other text in column 2 the first cell is dashed and column
// 4 is added to the level: 1.0 + 2.0 = 3.000.
void TsunamiConditionsPage::AFLG_Tsunami_CellEdited() {
  plat::qt::InputGrid& g = *AFLG_Tsunami;
  plat::qt::FlexGrid& w = *FLG_TsuWtl;
  for (int r = 1; r <= 3; ++r) {
    const double swl = vb::Val(g.CellText(r, 1));
    const std::string formula = g.CellText(r, 2);
    if (formula == kFormulaNames[0] || formula == kFormulaNames[1]) {
      const double ai = vb::Val(g.CellText(r, 3));
      w.SetTextMatrix(r, 0, vb::Format(swl + 3 * ai, "0.000"));
      w.SetTextMatrix(r, 1, vb::Format(swl + 2 * ai, "0.000"));
    } else {
      w.SetTextMatrix(r, 0, "----");
      w.SetTextMatrix(r, 1, vb::Format(swl + vb::Val(g.CellText(r, 4)), "0.000"));
    }
  }
}

void TsunamiConditionsPage::StoreTsunamiConditions() {
  model::DesignModel& m = form_->Model();
  plat::qt::InputGrid& g = *AFLG_Tsunami;
  // Ends a cell edit that is still open before the cells are read.
  g.EndEdit();
  for (int i = 0; i < 3; ++i) {
    const int r = i + 1;
    model::TsunamiTideLevel& t = m.TsunamiTideLevels[i];
    const std::string name = g.CellText(r, 2);
    int16_t code = kNoFormula;
    for (int k = 0; k < kNoFormula; ++k)
      if (name == kFormulaNames[k]) code = static_cast<int16_t>(k);
    t.Formula = code;
    auto num = [&g, r](int c) { return vb::Val(g.CellText(r, c)); };
    // Only the inputs of the chosen formula are kept and those of the other become 0, so they show
    // as zero the next time. Here the factor is the fixed 1.1, whatever column 5 says. With a code
    // that neither branch covers, Values and the first two OverflowValues stay as they were.
    if (code == 0 || code == 1) {
      t.Values = {num(3), 0, kTanimotoAlpha};
      t.OverflowValues[0] = 0;
      t.OverflowValues[1] = 0;
    } else if (code == kOverflowFormula) {
      t.Values = {0, num(4), num(5)};
      t.OverflowValues[0] = num(6);
      t.OverflowValues[1] = num(7);
    }
    t.Switch = 0;
    t.OverflowValues[2] = 0;
    t.OverflowValues[3] = 0;
  }
  m.TsunamiBuoyancyMode = Opt_gm8(0).Value() ? 0 : 1;
}

}  // namespace pages
