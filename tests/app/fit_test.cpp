// Every page, sub-tab, block editor, dialog and result window of PLOX_V6 at its own size
// on the example data set: each text fits its control in the control's font, as shown and
// again with each number box and value label holding the widest text it can show; each
// tab caption shows whole; each grid cell shows a number wider than its cell from its first
// digit. The pages of a new data set hold every box's own text to its box, and the
// dimension trial's end box shows its title. The forms' pictures are saved under tests/
// beside the test programs for a look.
#include "fit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTableWidget>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "blocks/caisson/frm_blk_ksn.h"
#include "blocks/caisson/frm_blk_ksn_sl.h"
#include "blocks/lblock/frm_blk_lbk.h"
#include "blocks/moves/frm_mov.h"
#include "blocks/polygon/frm_blk_nin.h"
#include "blocks/rect/frm_blk_kuk.h"
#include "blocks/wave/frm_blk_sho.h"
#include "checks_eccentric_forms/hsk_forms.h"
#include "checks_floating_forms/frm_fu.h"
#include "checks_sliding_forms/frm_suberi.h"
#include "checks_trials/trial_loop.h"
#include "checks_trials_forms/frm_trial_kh.h"
#include "checks_trials_forms/frm_trial_sp.h"
#include "dialogs/forms.h"
#include "mainwindow/about.h"
#include "mainwindow/custom1.h"
#include "mainwindow/life_cycle.h"
#include "model/testing/data_sets.h"
#include "page_window.h"
#include "platform/vb.h"
#include "platform_qt/grids.h"
#include "platform_qt/services.h"
#include "results/result_window.h"
#include "results/summary_window.h"
#include "results/trial_window.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace mwtest {
namespace {

// Controls whose own box, as the form lays it out, is too small for its text: a name holds
// for the control and its array, a name after its window's ("frmGraph1: lblY(0)") for that
// one control of that window.
const std::map<std::string, std::string> kLaidOutTooSmall = [] {
  std::map<std::string, std::string> m = {
      {"Aflg_mrd heading(0,0)",
       "the fill-layer grid's number column is 300 twips wide, \"No.\" itself with no margin"},
  };
  // The straight-line sliding grid's V and H columns are 900 twips: a force of four digits
  // ("2145.745") runs two pixels into the cell's margin (it reads whole).
  for (int r = 1; r <= 32; ++r)
    for (int c : {2, 3})
      m["frmSuberi: QELGrd cell(" + std::to_string(r) + "," + std::to_string(c) + ")"] =
          "the V and H columns are 900 twips wide, a four-digit force two pixels wider";
  // The charts' vertical-axis numbers are 156 twips high, less than a line of the form's
  // face; the digits, which have no descender, read whole.
  for (const char* w : {"frmGraph1", "frmGraph2"})
    for (int k = 0; k <= 18; ++k)
      if (k != 9 && (k < 9 || std::string(w) == "frmGraph2"))
        m[std::string(w) + ": lblY(" + std::to_string(k) + ")"] =
            "the vertical-axis numbers are 156 twips high";
  return m;
}();

// The widest text each number box and value label may have to show, by its format and
// the limits of what it holds: a name holds for the control and its array, a name with its
// index ("LblLSL(7)") for that one control. A combo box named here must show each entry of
// its list. A box is filled only where it holds a number (a name box of an array is not).
struct Widest {
  const char* control;
  const char* text;  // nullptr: each entry of the combo box's list
  const char* why;
};
const Widest kWidest[] = {
    // 設計条件, the safety-factor frame ("###0.000", "0.000").
    {"txt_gm2", "999.999", "safety factors and the allowable toe pressure in kN/m2: three digits"},
    {"Cbo_gm1", nullptr, "the overturning limits B/6, B/3 and B/2"},
    // 検討結果のまとめ: every number "0.000"; the summary page's fields are 8 characters
    // for factors and bearing values, 6 for e, F and the typed slip factors.
    {"LblKK", "Sec.15(-99.999m)", "the 15th check point, its level in the page's 7 bytes"},
    {"LblKT", "Sec.15(-99.999m)", "the same"},
    {"LblKTe", "Sec.15(-99.999m)", "the same"},
    {"LblLKL", "9999.999", "a sliding factor in 8 characters"},
    {"LblRKL", "9999.999", "the same"},
    {"LblLKR", "9999.999", "its limit"},
    {"LblRKR", "9999.999", "the same"},
    {"LblLTL", "|e|=99.999", "an overturning factor, or e or d of the road standard"},
    {"LblRTL", "|e|=99.999", "the same"},
    {"LblLTR", "B/6=99.999", "its limit"},
    {"LblRTR", "B/6=99.999", "the same"},
    {"LblLTeL", "|e|=99.999", "e in 6 characters"},
    {"LblRTeL", "|e|=99.999", "the same"},
    {"LblLTeR", "B/6=99.999", "its limit"},
    {"LblRTeR", "B/6=99.999", "the same"},
    {"LblLSL", "9999.999", "a reaction in 8 characters"},
    {"LblRSL", "9999.999", "the same"},
    {"LblLSR", "9999.999", "an allowable reaction in 8 characters"},
    {"LblRSR", "9999.999", "the same"},
    {"LblLSL(3)", "99.999", "F of the eccentric inclined load, 6 characters"},
    {"LblRSL(3)", "99.999", "the same"},
    {"LblLSR(3)", "99.999", "its Fa"},
    {"LblRSR(3)", "99.999", "the same"},
    {"TxtLLL", "99.999", "a typed slip factor: 6 bytes"},
    {"TxtLLR", "99.999", "the same"},
    {"TxtRLL", "99.999", "the same"},
    {"TxtRLR", "99.999", "the same"},
    // 浮遊時検討: lengths in metres and GM, "0.000".
    {"Lbl_KekOrg", "-999.999", "a length in metres, three digits and a sign"},
    {"Lbl_Kek", "-999.999", "the same"},
    {"Lbl_HanOrg", "OUT", "the wider judgement"},
    {"Lbl_Han", "OUT", "the same"},
    {"Txt_Inp", "-999.999", "an input in metres or kN, \"0.000\""},
    // 直線すべり and the Bishop dialog's mound and soil boxes: levels, lengths, unit
    // weights and strengths, "0.000".
    {"Txt_Sbr", "-999.999",
     "a level or length in metres, a unit weight or a strength: three digits"},
    {"frmHarbors: Txt_Sbr", "999.999",
     "a strength in kN/m2, a unit weight, a length or a level: three digits (levels above -100 m)"},
    {"frmSuberi: Txt_Sbr(13)", "99.99", "a safety factor or friction coefficient, \"0.00\""},
    // 震度トライアル: "0.000".
    {"FrmTrialKh: Text1", "99.999", "a seismic coefficient"},
};
// The widest value each column of an input grid may have to show: the grid's name (or
// "<window>: <grid>"), its first and last column, the text put into every data cell of them.
struct WidestCells {
  const char* grid;
  int first, last;
  const char* text;
  const char* why;
};
const WidestCells kWidestCells[] = {
    {"Aflg_gm2", 1, 18, "999.000",
     "a strip's ends and intensities, \"0.000\": Xmax 999 for a load without end, as the note "
     "asks"},
};

// Wider than any grid column: what a cell shows of it is tried, not whether it fits.
const char* const kLongNumber = "12345678.900";

// The widths of the bearing rows' width texts ("b=" and the base width).
const char* const kWidthTexts[] = {"LblLSL(7)", "LblLSL(8)", "LblLSL(9)",
                                   "LblRSL(7)", "LblRSL(8)", "LblRSL(9)"};

const Widest* WidestFor(const std::string& window, std::string name) {
  // The sliding dialog's factor boxes ("0.00") beside its levels ("0.000").
  if (window == "frmSuberi" && name.rfind("Txt_Sbr(", 0) == 0) {
    const int k = std::atoi(name.c_str() + 8);
    if (k == 13 || k == 14 || k >= 21) name = "Txt_Sbr(13)";
  }
  for (const char* w : kWidthTexts) {
    static const Widest width{"", "b=99.999", "a base width below 100 m"};
    if (name == w) return &width;
  }
  const std::string base = name.substr(0, name.find('('));
  const Widest* found = nullptr;
  for (const Widest& w : kWidest) {
    const std::string c = w.control;
    if (c == name || c == window + ": " + name) return &w;
    if (c == window + ": " + base) found = &w;
    if (c == base && !found) found = &w;
  }
  return found;
}

bool Excepted(const std::string& misfit) {
  for (const auto& [control, reason] : kLaidOutTooSmall)
    if (control.find(": ") != std::string::npos ? misfit.rfind(control + ":", 0) == 0
                                                : misfit.find(": " + control) != std::string::npos)
      return true;
  return false;
}

class FormsFit : public PageWindow<> {
 protected:
  // The texts of the window as it stands, and its picture as tests/<shot>.png; then the
  // same with the widest texts, the window given back as it was.
  void Look(plat::qt::Form& f, const std::string& shot) {
    QApplication::processEvents();
    Collect(f);
    const fs::path path = fs::path(QW_BIN_DIR).parent_path() / "tests" / (shot + ".png");
    EXPECT_TRUE(f.Widget()->grab().save(QString::fromStdString(path.string()), "PNG"));
    LookWidest(f, shot);
    LookLongNumbers(f);
  }
  void Collect(plat::qt::Form& f) {
    for (const std::string& m : apptest::Misfits(f.Widget(), texts))
      if (!Excepted(m)) misfits.insert(m);
  }
  void LookWidest(plat::qt::Form& f, const std::string& shot) {
    const std::string window = f.Widget()->objectName().toStdString();
    std::vector<std::function<void()>> restore;
    std::vector<QComboBox*> lists;
    for (QWidget* w : f.Widget()->findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->property("plat_control").isValid()) continue;
      const Widest* widest = WidestFor(window, w->objectName().toStdString());
      if (!widest) continue;
      const QString text = widest->text ? QString::fromUtf8(widest->text) : QString();
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        bool number = false;
        e->text().trimmed().toDouble(&number);
        if (!number || !widest->text) continue;
        const QSignalBlocker quiet(e);
        restore.push_back([e, was = e->text()] {
          const QSignalBlocker quiet(e);
          e->setText(was);
        });
        e->setText(text);
      } else if (auto* l = qobject_cast<QLabel*>(w)) {
        if (!widest->text) continue;
        restore.push_back([l, was = l->text()] { l->setText(was); });
        l->setText(text);
      } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (!widest->text) lists.push_back(c);
      }
    }
    for (QTableWidget* t : f.Widget()->findChildren<QTableWidget*>()) {
      if (!t->isVisible()) continue;
      auto* grid = dynamic_cast<plat::qt::InputGrid*>(
          static_cast<plat::qt::Control*>(t->property("plat_control").value<void*>()));
      if (!grid) continue;
      const std::string name = t->objectName().toStdString();
      for (const WidestCells& wc : kWidestCells) {
        if (wc.grid != name && wc.grid != window + ": " + name) continue;
        // Without the grid's signals: the page's cell handlers see nothing of it.
        const QSignalBlocker quiet(t);
        for (int r = grid->FixedRows(); r < t->rowCount(); ++r)
          for (int c = wc.first; c <= std::min(wc.last, t->columnCount() - 1); ++c) {
            QTableWidgetItem* it = t->item(r, c);
            if (!it) continue;
            restore.push_back([t, it, was = it->text()] {
              const QSignalBlocker quiet(t);
              it->setText(was);
            });
            it->setText(QString::fromUtf8(wc.text));
          }
      }
    }
    if (restore.empty() && lists.empty()) return;
    QApplication::processEvents();
    Collect(f);
    // Each entry of a list, the lists side by side.
    int entries = 0;
    for (QComboBox* c : lists) entries = std::max(entries, c->count());
    for (int i = 0; i < entries; ++i) {
      for (QComboBox* c : lists) {
        const QSignalBlocker quiet(c);
        if (i == 0)
          restore.push_back([c, was = c->currentIndex()] {
            const QSignalBlocker quiet(c);
            c->setCurrentIndex(was);
          });
        c->setCurrentIndex(std::min(i, c->count() - 1));
      }
      QApplication::processEvents();
      Collect(f);
    }
    const fs::path path = fs::path(QW_BIN_DIR).parent_path() / "tests" / (shot + "_widest.png");
    EXPECT_TRUE(f.Widget()->grab().save(QString::fromStdString(path.string()), "PNG"));
    for (auto& r : restore) r();
    QApplication::processEvents();
  }
  // Every cell of every grid that holds or takes a number, with a number wider than any
  // column (a four-digit Xmax, a seven-digit load and more): each cell must show it from
  // its first digit.
  void LookLongNumbers(plat::qt::Form& f) {
    const QString text = QString::fromUtf8(kLongNumber);
    std::vector<std::function<void()>> restore;
    for (QTableWidget* t : f.Widget()->findChildren<QTableWidget*>()) {
      if (!t->isVisible()) continue;
      auto* grid = dynamic_cast<plat::qt::GridBase*>(
          static_cast<plat::qt::Control*>(t->property("plat_control").value<void*>()));
      if (!grid) continue;
      auto* input = dynamic_cast<plat::qt::InputGrid*>(grid);
      const QSignalBlocker quiet(t);
      for (int r = grid->FixedRows(); r < t->rowCount(); ++r)
        for (int c = grid->FixedCols(); c < t->columnCount(); ++c) {
          QTableWidgetItem* it = t->item(r, c);
          if (!it) continue;
          bool number = false;
          it->text().trimmed().toDouble(&number);
          // A cell the user may type into, other than a list's.
          const bool typed =
              input && (it->flags() & Qt::ItemIsEditable) && input->ColCellType(c) != 1;
          if (!number && !typed) continue;
          restore.push_back([t, it, was = it->text()] {
            const QSignalBlocker quiet(t);
            it->setText(was);
          });
          it->setText(text);
        }
    }
    if (restore.empty()) return;
    QApplication::processEvents();
    for (const std::string& m : apptest::Misfits(f.Widget()))
      if (m.find("does not show its first character") != std::string::npos && !Excepted(m))
        misfits.insert(m);
    for (auto& r : restore) r();
    QApplication::processEvents();
  }
  // Every tab of the window's tab strips, and every page behind a "次画面" button.
  void Walk(plat::qt::Form& f, const std::string& shot) {
    Look(f, shot);
    for (QWidget* w : f.Widget()->findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->property("plat_control").isValid()) continue;
      auto* strip = dynamic_cast<plat::qt::TabStrip*>(
          static_cast<plat::qt::Control*>(w->property("plat_control").value<void*>()));
      if (!strip) continue;
      for (int t = 1; t < strip->Tabs(); ++t) {
        if (!strip->TabEnabled(t)) continue;
        strip->SetTab(t);
        Look(f, shot + "_tab" + std::to_string(t));
      }
      strip->SetTab(0);
    }
    for (int page = 1; page < 4; ++page) {
      QAbstractButton* next = nullptr;
      for (QAbstractButton* b : f.Widget()->findChildren<QAbstractButton*>())
        if (b->text() == QStringLiteral("次画面") && b->isVisible() && b->isEnabled()) next = b;
      if (!next) break;
      next->click();
      Look(f, shot + "_page" + std::to_string(page));
    }
  }
  void Open(plat::qt::Form& f, const std::string& shot) {
    f.Load();
    if (!f.Loaded()) {
      ADD_FAILURE() << shot << " did not load";
      return;
    }
    f.Show();
    Walk(f, shot);
    f.Hide();
  }
  // Every page of the main window and each of its enabled sub-tabs.
  void EveryPage(mainwindow::Form1& f, const std::string& shot) {
    for (int i = 0; i < mainwindow::kPageCount; ++i) {
      f.SelectPage(i);
      plat::qt::TabStrip& page = f.Page(i);
      for (int t = 0; t < page.Tabs(); ++t) {
        if (!page.TabEnabled(t)) continue;
        page.SetTab(t);
        Look(f, shot + std::to_string(i) + "_" + std::to_string(t));
      }
      page.SetTab(0);
    }
  }
  std::string Report() const {
    std::string s;
    for (const std::string& m : misfits) s += m + "\n";
    return s;
  }
  std::set<std::string> misfits;
  apptest::Texts texts = apptest::Texts::Numbers;
};

TEST_F(FormsFit, EveryPageAndSubTabOfTheMainWindow) {
  mainwindow::Form1& f = OpenExample();
  ASSERT_EQ(f.Width(), 808 * 15);
  EveryPage(f, "PLOX_V6_page");
  // The surcharge grids laid out per case too.
  f.SelectPage(0);
  f.Page(0).SetTab(1);
  pages.conditions.opt_gm2(9).Press();
  Look(f, "PLOX_V6_page0_1_per_case");
  pages.conditions.opt_gm2(8).Press();
  EXPECT_TRUE(misfits.empty()) << Report();
}

// Under each method of the anchors' allowable load (安全率法, H19, H30) and each anchor
// kind (the H30 tie-back's frame has its own formula), every label and caption of the ten
// pages and their sub-tabs shows whole: the captions and frames the methods switch.
TEST_F(FormsFit, EveryPageAndSubTabUnderEachMethod) {
  mainwindow::Form1& f = OpenExample();
  pages::DesignConditionsPage& p = pages.conditions;
  const char* const methods[3] = {"safety_factors", "h19", "h30"};
  for (int method = 0; method < 3; ++method)
    for (int kind : {13, 14}) {
      f.SelectPage(0);
      p.opt_gm1(0).Press();  // the port standard, where the three methods apply
      p.Opt_AGm(method).Press();
      p.Opt_Anka(0).Press();  // anchors considered, so that their frames are in use
      p.Opt_Anka(kind).Press();
      ASSERT_TRUE(p.Opt_AGm(method).Value()) << methods[method];
      EveryPage(f,
                std::string("PLOX_V6_") + methods[method] + "_" + std::to_string(kind) + "_page");
    }
  EXPECT_TRUE(misfits.empty()) << Report();
}

// A new data set: every box's text is the program's own (the state names of the reports,
// the tide levels' names), so each must show whole, names too.
TEST_F(FormsFit, EveryPageAndSubTabOfANewDataSet) {
  mainwindow::Form1& f = OpenExample();
  f.NewData(1);
  texts = apptest::Texts::All;
  EveryPage(f, "PLOX_V6_new_page");
  EXPECT_TRUE(misfits.empty()) << Report();
}

TEST_F(FormsFit, EveryBlockEditor) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = f.Model();
  geometry::FigureView& view = f.View();
  geometry::FillWorkTable work;
  // The example's own blocks, each in its editor.
  for (int s = 0; s < model::kBlockSlots; ++s) {
    const int type = m.Blocks[s].TypeCode;
    if (type < 0) continue;
    view.CurrentBlock = static_cast<int16_t>(s);
    const std::string shot = "PLOX_V6_block" + std::to_string(s);
    if (type == model::kBlockCaisson || type == model::kBlockCellular) {
      blocks::FrmBlkKsn d(m, view, work, false, type == model::kBlockCaisson ? 2 : 3);
      Open(d, shot);
    } else if (type == model::kBlockRectangle || type == model::kBlockWave) {
      blocks::FrmBlkKuk d(m, view, false, type == model::kBlockRectangle ? 1 : 5);
      Open(d, shot);
    } else if (type == model::kBlockL) {
      blocks::FrmBlkLbk d(m, view, work, false);
      Open(d, shot);
    } else if (type == model::kBlockShape) {
      blocks::FrmBlkSho d(m, view, false);
      Open(d, shot);
    } else {
      blocks::FrmBlkNin d(m, view, work, false);
      Open(d, shot);
    }
  }
  // A new block of every kind in the last slot.
  view.CurrentBlock = model::kBlockSlots - 1;
  ASSERT_LT(m.Blocks[view.CurrentBlock].TypeCode, 0);
  {
    blocks::FrmBlkNin d(m, view, work, true);
    Open(d, "PLOX_V6_FrmBlkNin");
  }
  for (int kind : {1, 5}) {
    blocks::FrmBlkKuk d(m, view, true, kind);
    Open(d, "PLOX_V6_FrmBlkKuk_" + std::to_string(kind));
  }
  for (int kind : {2, 3}) {
    blocks::FrmBlkKsn d(m, view, work, true, kind);
    Open(d, "PLOX_V6_FrmBlkKsn_" + std::to_string(kind));
  }
  {
    blocks::FrmBlkLbk d(m, view, work, true);
    Open(d, "PLOX_V6_FrmBlkLbk");
  }
  {
    blocks::FrmBlkSho d(m, view, true);
    Open(d, "PLOX_V6_FrmBlkSho");
  }
  {
    blocks::FrmBlkShoSel d(m);
    Open(d, "PLOX_V6_FrmBlkShoSel");
  }
  {
    blocks::FrmBlkKsnSL d(m);
    Open(d, "PLOX_V6_FrmBlkKsnSL");
  }
  EXPECT_TRUE(misfits.empty()) << Report();
}

TEST_F(FormsFit, EveryDialog) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = f.Model();
  m.PhiEstimationWork = m.GroundSections[0];
  {
    dialogs::FrmInpDat d(m);
    Open(d, "PLOX_V6_FrmInpDat");
  }
  {
    dialogs::FrmInpPp d(m);
    Open(d, "PLOX_V6_FrmInpPp");
  }
  {
    dialogs::FrmPSafetyFactor d(m);
    Open(d, "PLOX_V6_FrmPSafetyFactor");
  }
  {
    dialogs::FrmPsfH30 d(m);
    Open(d, "PLOX_V6_FrmPsfH30");
  }
  {
    dialogs::frmFai d(m);
    Open(d, "PLOX_V6_frmFai");
  }
  {
    dialogs::FrmDtTei d(m, f.View());
    Open(d, "PLOX_V6_FrmDtTei");
  }
  {
    blocks::FrmMovXY d(m);
    Open(d, "PLOX_V6_FrmMovXY");
  }
  {
    blocks::FrmMovRot d(m);
    Open(d, "PLOX_V6_FrmMovRot");
  }
  {
    mainwindow::frmAbout d(f.ProgramFolder());
    Open(d, "PLOX_V6_frmAbout");
  }
  {
    mainwindow::Custom1 d(f.ProgramFolder());
    Open(d, "PLOX_V6_Custom1");
  }
  EXPECT_TRUE(misfits.empty()) << Report();
}

TEST_F(FormsFit, TheResultWindowsOnARunOfTheExample) {
  auto m = test_support::LoadExampleModel();
  m->TideTrialOn = 1;
  m->TideTrialPitch = 0.5;
  test_support::ProgramFolderCopy run{"qw_fit_run"};
  ASSERT_TRUE(test_support::RunZekcal(*m, run.path(), "caisson"));
  {
    results::frmDispResult w(*m, run.path());
    Open(w, "PLOX_V6_frmDispResult");
  }
  {
    results::FrmTrial w(*m, run.path());
    Open(w, "PLOX_V6_FrmTrial");
  }
  EXPECT_TRUE(misfits.empty()) << Report();
}

// The tsunami tab's factors with the anchor, and without it in brackets, fit their column:
// the rich model's negative factors are the widest the tab shows.
TEST_F(FormsFit, TheTsunamiTabOnRunsWithTheAnchor) {
  for (const char* set : {"rich", "caisson_tsunami_sf"}) {
    auto m = model::fixtures::MakeDataSet(set, QW_SOURCE_DIR);
    ASSERT_NE(m, nullptr) << set;
    test_support::ProgramFolderCopy run{"qw_fit_tsunami"};
    ASSERT_TRUE(test_support::RunZekcal(*m, run.path(), set));
    results::frmDispResult w(*m, run.path());
    Open(w, std::string("PLOX_V6_frmDispResult_") + set);
  }
  EXPECT_TRUE(misfits.empty()) << Report();
}

// The summary window on a real run and the sliding dialog's 計算, and its decimals dialog.
TEST_F(FormsFit, TheSummaryWindowOnARunOfTheExample) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = f.Model();
  test_support::ProgramFolderCopy run{"qw_fit_summary"};
  ASSERT_TRUE(test_support::RunZekcal(m, run.path(), "caisson"));
  m.ProgramFolder = run.path().string();
  mainwindow::SetDataFileName(m, (run / "example.TJ3").string());
  {
    sliding::frmSuberi d(m, f.View(), run.path());
    d.Load();
    ASSERT_TRUE(d.Usable());
    const double base = -10.0;
    for (auto [k, v] :
         {std::pair{0, base}, {1, base}, {2, base - 3.0}, {9, base}, {10, base - 3.0}, {11, 2.0}}) {
      d.Txt_Sbr(k).SetText(vb::Format(v, "0.000"));
      d.Txt_Sbr(k).LostFocus();
    }
    d.Command2->Press();
    ASSERT_TRUE(fs::exists(run / "VXMSBL.DAT"));
  }
  {
    results::frmMatom w(m, run.path());
    w.Load();
    ASSERT_TRUE(w.Readable());
    ASSERT_GT(w.State().At(w.State().CurCase, 0).SlipFmin[0][0], 0.0);
    w.Show();
    Walk(w, "PLOX_V6_frmMatom");
    w.Hide();
  }
  {
    results::FrmFiguresDialog d;
    Open(d, "PLOX_V6_FrmFiguresDialog");
  }
  for (const auto& b : boxes.Shown()) ADD_FAILURE() << b.title << ": " << b.text;
  EXPECT_TRUE(misfits.empty()) << Report();
}

TEST_F(FormsFit, TheTrialDialogs) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = f.Model();
  {
    trials::FrmTrialKh d(m, f.ProgramFolder());
    Open(d, "PLOX_V6_FrmTrialKh");
  }
  {
    ASSERT_TRUE(model::WriteDataFile(m, "STR", 1));
    trials::FrmTrialSp d(m, f.ProgramFolder());
    Open(d, "PLOX_V6_FrmTrialSp");
  }
  EXPECT_TRUE(misfits.empty()) << Report();
}

// The box at the end of a dimension trial, as the Qt boxes show it: its title whole beside
// the frame's buttons. The run's one engine step hands back a passing result.
TEST_F(FormsFit, TheDimensionTrialsEndBoxShowsItsTitle) {
  struct OneStep : trials::TrialHost {
    std::string CountText() override { return "0"; }
    std::string PitchText() override { return "0.5"; }
    bool JudgeTicked() override { return false; }
    void ShowStudyPoint(int16_t) override {}
    void Repaint() override {}
    void Widen(bool) override {}
    void ShowGrid(const trials::TrialGrid&) override {}
    int RunEngine(model::DesignModel& m) override {
      table = trials::TrialResultTable{};
      table.PointCount = m.CheckPointCount;
      table.Cases[0].CaseNumber = 0;
      table.Cases[0].VariantCount = 1;
      for (int i = 0; i < m.CheckPointCount; ++i)
        table.Cases[0].Points[i][0] = {1.0, 1.2, 0, 1.5, 1.1, 0};
      return 0;
    }
    trials::TrialReadStatus ReadResults(trials::TrialResultTable& t) override {
      t = table;
      return trials::kTrialRead;
    }
    trials::TrialResultTable table;
  } host;
  OpenExample();
  auto m = test_support::LoadExampleModel();
  test_support::ScratchFolder folder{"qw_fit_trial_box"};
  m->DataFileBase = (folder.path() / "wall").string();
  trials::TrialSession s;
  s.Elements.Records[m->CheckPointCount - 1].Kinds[0] = trials::kMemberDeform;
  std::vector<std::string> titles;
  plat::qt::SetMessageBoxHook([&](QMessageBox& box) {
    titles.push_back(box.windowTitle().toStdString());
    box.setObjectName("box \"" + box.text() + "\"");
    for (const std::string& t : apptest::TitleMisfits(&box)) misfits.insert(t);
    box.accept();
  });
  plat::qt::QtMessageService qt_boxes;
  {
    plat::ScopedMessageService scope{qt_boxes};
    EXPECT_EQ(trials::RunDimensionTrial(*m, s, host), trials::TrialRunEnd::Finished);
  }
  plat::qt::SetMessageBoxHook(nullptr);
  EXPECT_EQ(titles, std::vector<std::string>{"寸法トライアル"});
  EXPECT_TRUE(misfits.empty()) << Report();
}

TEST_F(FormsFit, TheChecksWindowsOnARunOfTheExample) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = f.Model();
  test_support::ProgramFolderCopy run{"qw_fit_checks"};
  ASSERT_TRUE(test_support::RunZekcal(m, run.path(), "caisson"));
  // The data as last opened equals the data shown: frmHarbors has no stale-data note.
  ASSERT_TRUE(model::WriteDataFile(m, "ORG", 1));
  ASSERT_TRUE(model::WriteDataFile(m, "EDT", 1));
  {
    sliding::frmSuberi w(m, f.View(), run.path());
    Open(w, "PLOX_V6_frmSuberi");
  }
  {
    checks_eccentric::frmHarbors w(m, f.View(), run.path());
    Open(w, "PLOX_V6_frmHarbors");
  }
  {
    // The chart windows over the fishing-port window: the engine's rows have φ 45, one
    // chart; φ 37.5 typed in the first row brackets it by two.
    checks_eccentric::frmFishingPort w(m, run.path());
    w.Load();
    ASSERT_TRUE(w.Readable());
    w.Show();
    Look(w, "PLOX_V6_frmFishingPort");
    std::vector<std::string> charts;
    checks_eccentric::SetEccentricDialogShownHook([&](plat::qt::Form& chart) {
      charts.push_back(chart.Name());
      Look(chart, "PLOX_V6_" + chart.Name());
    });
    w.AGridG->SetCurrentCell(1, 0);
    w.cmdG->Press();
    ASSERT_TRUE(w.AGridG->UserEdit(1, 4, "37.5"));
    w.AGridG->SetCurrentCell(1, 0);
    w.cmdG->Press();
    checks_eccentric::SetEccentricDialogShownHook({});
    EXPECT_EQ(charts, (std::vector<std::string>{"frmGraph1", "frmGraph2"}));
    w.Hide();
  }
  {
    floating::FloatingCase fc;
    floating::FrmFU w(m, fc);
    Open(w, "PLOX_V6_FrmFU");
    // And with the example caisson's results, both rows.
    floating::FrmFU r(m, fc);
    r.Load();
    r.Show();
    r.Command1->Press();
    ASSERT_FALSE(r.Lbl_Kek(0).Caption().empty());
    Walk(r, "PLOX_V6_FrmFU_results");
    r.Hide();
  }
  for (const auto& b : boxes.Shown()) ADD_FAILURE() << b.title << ": " << b.text;
  EXPECT_TRUE(misfits.empty()) << Report();
}

}  // namespace
}  // namespace mwtest
