// The operations manual held to the windows themselves. The main window is walked on the
// example, every page and sub-tab, once without option files and once with each: what an
// option file adds is named with that file in every section that quotes it, and what is
// there without them is quoted at least once without a condition. The dialogs' captions and
// buttons that the manual quotes, 「」 by 「」, are the dialogs' own, and a dialog's part that
// needs an option file is shown only with it and named with it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/composition.h"
#include "blocks/caisson/frm_blk_ksn.h"
#include "blocks/lblock/frm_blk_lbk.h"
#include "blocks/moves/frm_mov.h"
#include "blocks/polygon/frm_blk_nin.h"
#include "blocks/rect/frm_blk_kuk.h"
#include "blocks/wave/frm_blk_sho.h"
#include "checks_eccentric/fishing_port.h"
#include "checks_eccentric/hsk_rows.h"
#include "checks_eccentric_forms/hsk_forms.h"
#include "checks_floating/dialog_logic.h"
#include "checks_floating_forms/frm_fu.h"
#include "checks_sliding/sliding_files.h"
#include "checks_sliding/straight_sliding.h"
#include "checks_sliding_forms/frm_suberi.h"
#include "checks_trials_forms/frm_trial_kh.h"
#include "checks_trials_forms/frm_trial_sp.h"
#include "dialogs/forms.h"
#include "fixture.h"
#include "geometry/figure_view.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/options.h"
#include "mainwindow/runs.h"
#include "pages/main_input_pages.h"
#include "results/result_window.h"
#include "results/summary_window.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"
#include "wdg_dat/form1.h"
#include "wdg_dat/wedge_file.h"

namespace mwtest {
namespace {

// The option files whose presence changes what the main window shows.
const char* const kWindowOptionFiles[] = {"KNTLVROT.DAT", "KH_TRIAL.DAT", "SP_TRIAL.DAT",
                                          "SETDTTEI.DAT", "SETEKIDO.DAT"};
// Every option file that works by its presence alone.
const char* const kPresenceFiles[] = {"KNTLVROT.DAT", "KH_TRIAL.DAT", "SP_TRIAL.DAT",
                                      "SETDTTEI.DAT", "SETEKIDO.DAT", "SETKSNZR.DAT",
                                      "SETKSNMX.DAT", "ECOHSLIT.DAT", "KSNHACHI.DAT"};

// A caption as the manual and the window both read it: no access key ("(&F)"), no trailing
// "..." and no blanks (a caption breaks into lines on narrow controls; "取  消" is 「取 消」).
QString Bare(QString s) {
  s.remove(QRegularExpression("\\(&.\\)"));
  s.remove('&');
  s.remove(QRegularExpression("(\\.\\.\\.|…)$"));
  s.remove(QRegularExpression("[\\s\\x{3000}]"));
  return s;
}
QString Bare(const char* s) { return Bare(QString::fromUtf8(s)); }

// The manual's source: each line (a paragraph, a table row, a heading) with the captions it
// quotes, and the sections from one heading to the next.
struct Line {
  QString text;
  std::set<QString> quoted;
};
struct Section {
  QString text;
  std::set<QString> quoted;
};
struct Manual {
  std::vector<Line> lines;
  std::vector<Section> sections;
};

Manual ReadManual() {
  Manual m;
  const QString source = QString::fromStdString(
      test_support::ReadBytes(fs::path(QW_SOURCE_DIR) / "manual" / "operations.md"));
  const QRegularExpression quote("「([^」]+)」");
  for (const QString& text : source.split('\n')) {
    Line line{text, {}};
    for (auto it = quote.globalMatch(text); it.hasNext();)
      line.quoted.insert(Bare(it.next().captured(1)));
    if (text.startsWith('#') || m.sections.empty()) m.sections.push_back({});
    m.sections.back().text += text + '\n';
    m.sections.back().quoted.insert(line.quoted.begin(), line.quoted.end());
    m.lines.push_back(std::move(line));
  }
  return m;
}

bool NamesAnOptionFile(const QString& text) {
  for (const char* f : kPresenceFiles)
    if (text.contains(f)) return true;
  return false;
}

// What a window shows, by caption, and as what: a menu item, a button, a frame's title, a
// tab or any other text (labels, options, check boxes).
enum class Kind { Menu, Command, Frame, Tab, Other };
using Survey = std::map<QString, Kind>;

void Add(Survey& s, const QString& caption, Kind kind) {
  const QString b = Bare(caption);
  if (b.isEmpty()) return;
  auto [it, added] = s.emplace(b, kind);
  if (!added && kind < it->second) it->second = kind;
}

// The texts of the controls of `window` that are shown (or would be, once it is).
void AddControls(Survey& s, QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    if (auto* t = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i)) Add(s, t->tabText(i), Kind::Tab);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      Add(s, g->title(), Kind::Frame);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      Add(s, l->text(), Kind::Other);
    } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
      Add(s, static_cast<QAbstractButton*>(w)->text(),
          w->objectName().startsWith("tab") ? Kind::Tab : Kind::Command);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      Add(s, b->text(), Kind::Other);
    }
  }
}

// The main window: its shown menu items (the menus walked as far as they are shown), its
// toolbar, page buttons and, page by page and sub-tab by sub-tab, what each shows.
Survey WalkMainWindow(mainwindow::Form1& f) {
  Survey s;
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      const QString name = a->objectName();
      if (name.startsWith("mnuRecentFile(") || name.startsWith("mnuRecentDir(")) continue;
      Add(s, a->text(), Kind::Menu);
      if (a->menu()) walk(a->menu());
    }
  };
  QWidget* w = f.Widget();
  if (QMenuBar* bar = w->findChild<QMenuBar*>())
    for (QAction* a : bar->actions())
      if (a->isVisible()) {
        Add(s, a->text(), Kind::Menu);
        if (a->menu()) walk(a->menu());
      }
  for (QToolBar* t : w->findChildren<QToolBar*>())
    for (QAction* a : t->actions())
      if (!a->isSeparator() && a->isVisible()) Add(s, a->toolTip(), Kind::Command);
  for (int i = 0; i < mainwindow::kPageCount; ++i) {
    f.inp_menu_Click(i);
    for (int t = 0; t < f.tab_gm(i).Tabs(); ++t) {
      f.tab_gm(i).PressTab(t);
      QApplication::processEvents();
      AddControls(s, w);
    }
  }
  return s;
}

class ManualAndWindows : public ProgramFolder {
 protected:
  // The main window of the program folder as PLOX_V6 builds it, on the example.
  Survey SurveyMainWindow() {
    pages::MainInputPages pages;
    app::RegisterWindows(pages);
    mainwindow::Program().version_text = "6.10";
    auto f = std::make_unique<mainwindow::Form1>(folder);
    mainwindow::ConnectRunAndHelpCommands(*f);
    f->SetInputPages(&pages);
    f->Show();
    QApplication::processEvents();
    f->OpenNamedFile((fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3").string());
    QApplication::processEvents();
    const Survey s = WalkMainWindow(*f);
    f->close_sw = 0;
    f.reset();  // before the pages it refers to
    EXPECT_TRUE(boxes.Shown().empty());
    return s;
  }
  // The same with one option file in the program folder.
  Survey SurveyMainWindowWith(const char* option) {
    const fs::path file = folder / option;
    WriteText(file, "");
    const Survey s = SurveyMainWindow();
    fs::remove(file);
    return s;
  }
  const Manual manual = ReadManual();
};

TEST_F(ManualAndWindows, WhatAnOptionFileAddsIsNamedWithThatFileWhereverItIsDescribed) {
  const Survey plain = SurveyMainWindow();
  ASSERT_GT(plain.size(), 200u);
  for (const char* option : kWindowOptionFiles) {
    SCOPED_TRACE(option);
    int added = 0;
    for (const auto& [caption, kind] : SurveyMainWindowWith(option)) {
      if (plain.count(caption)) continue;
      ++added;
      bool described = false;
      for (const Section& section : manual.sections) {
        if (!section.quoted.count(caption)) continue;
        described = true;
        EXPECT_TRUE(section.text.contains(option))
            << "「" << caption.toStdString() << "」 comes only with " << option
            << ", but this section does not say so:\n"
            << section.text.toStdString();
      }
      // Menu items, buttons and frames are what the user looks for: each is described.
      if (kind != Kind::Other) {
        EXPECT_TRUE(described) << "the manual does not quote 「" << caption.toStdString()
                               << "」, which " << option << " adds";
      }
    }
    EXPECT_GT(added, 0) << option << " adds nothing the window shows";
  }
}

TEST_F(ManualAndWindows, WhatIsThereWithoutOptionFilesIsDescribedOnceWithoutACondition) {
  for (const auto& [caption, kind] : SurveyMainWindow()) {
    if (kind == Kind::Other) continue;
    bool quoted = false, plainly = false;
    for (const Line& line : manual.lines)
      if (line.quoted.count(caption)) {
        quoted = true;
        plainly = plainly || !NamesAnOptionFile(line.text);
      }
    EXPECT_TRUE(!quoted || plainly) << "「" << caption.toStdString()
                                    << "」 is there without option files, but the manual "
                                       "quotes it only beside an option file";
  }
}

// A dialog as the manual quotes it: its caption and the buttons quoted with it; the dialog
// made as its command makes it (and loaded as it is shown, unless `load` is false).
struct Dialog {
  const char* caption;
  std::vector<const char*> buttons;
  std::function<std::shared_ptr<plat::qt::Form>()> make;
  bool load = true;
};

// What a dialog shows, page by page where it has pages ("次画面").
Survey WalkDialog(plat::qt::Form& w, bool load = true) {
  if (load) w.Load();
  Survey s;
  AddControls(s, w.Widget());
  for (QPushButton* next : w.Widget()->findChildren<QPushButton*>())
    if (Bare(next->text()) == "次画面")
      for (int page = 0; page < 3; ++page) {
        next->click();
        QApplication::processEvents();
        AddControls(s, w.Widget());
      }
  return s;
}

TEST_F(ManualAndWindows, TheDialogsCaptionsAndButtonsTheManualQuotesAreTheDialogs) {
  auto owned = test_support::LoadExampleModel();
  ASSERT_TRUE(owned);
  model::DesignModel& m = *owned;
  test_support::ProgramFolderCopy run{"qw_manual_dialogs"};
  ASSERT_TRUE(test_support::RunZekcal(m, run.path(), "caisson"));
  m.ProgramFolder = run.path().string();
  mainwindow::SetDataFileName(m, (run / "example.TJ3").string());
  // The snapshots of a data set just opened (the Bishop dialog compares them) and the
  // dimension trial's.
  for (const char* snapshot : {"ORG", "EDT", "STR"})
    ASSERT_TRUE(model::WriteDataFile(m, snapshot, 1));
  geometry::FigureView view;
  view.PictureWidth = geometry::kInitialPictureWidth;
  view.PictureHeight = geometry::kInitialPictureHeight;
  geometry::SetFigureExtents(view, m);
  view.CurrentBlock = 5;  // an empty slot: the block editors open as for a new block
  geometry::FillWorkTable work;
  floating::FloatingCase floating_case;
  m.PhiEstimationWork = m.GroundSections[0];
  using Form = std::shared_ptr<plat::qt::Form>;
  // WDG_DAT's window, its input view and its result view (shown as a run shows it), not
  // loaded: that would take the program's lock and make its folder the current one.
  auto wedge_window = [&](bool result) {
    return [&, result]() -> Form {
      auto w = std::make_shared<wdg::Form1>(wdg::Form1::Options{run.path(), run.path()});
      w->fra_ans.SetVisible(result);
      return Form(w, &w->form);
    };
  };
  const Dialog dialogs[] = {
      {"部分係数設定（H19港湾基準）",
       {"インポート", "エクスポート", "取 消", "終 了"},
       [&]() -> Form { return std::make_unique<dialogs::FrmPSafetyFactor>(m); }},
      {"部分係数設定（H30港湾基準）",
       {"終 了", "取 消"},
       [&]() -> Form { return std::make_unique<dialogs::FrmPsfH30>(m); }},
      {"土圧強度設定",
       {"土圧変化点初期化", "終了", "取消"},
       [&]() -> Form { return std::make_unique<dialogs::FrmInpDat>(m); }},
      {"受働抵抗",
       {"取 消", "終 了"},
       [&]() -> Form { return std::make_unique<dialogs::FrmInpPp>(m); }},
      {"外力の低減",
       {"終了"},
       [&]() -> Form { return std::make_unique<dialogs::FrmDtTei>(m, view); }},
      {"内部摩擦角の設定",
       {"計 算", "終 了", "取 消"},
       [&]() -> Form { return std::make_unique<dialogs::frmFai>(m); }},
      {"沈下によるデータ移動",
       {"OK", "Cancel"},
       [&]() -> Form { return std::make_unique<blocks::FrmMovXY>(m); }},
      {"データの移動・回転",
       {"壁体回転", "Cancel"},
       [&]() -> Form { return std::make_unique<blocks::FrmMovRot>(m); }},
      {"任意形状ブロックの詳細設定",
       {"絶対座標に変換", "終了", "取消"},
       [&]() -> Form { return std::make_unique<blocks::FrmBlkNin>(m, view, work, true); }},
      {"矩形形状ブロックの詳細設定",
       {"終了", "取消"},
       [&]() -> Form { return std::make_unique<blocks::FrmBlkKuk>(m, view, true, 1); }},
      {"直立消波ブロックの詳細設定",
       {"終了", "取消"},
       [&]() -> Form { return std::make_unique<blocks::FrmBlkKuk>(m, view, true, 5); }},
      {"ケーソン詳細設定",
       {"前画面", "次画面", "終了", "取消"},
       [&]() -> Form { return std::make_unique<blocks::FrmBlkKsn>(m, view, work, true, 2); }},
      {"セルラー詳細設定",
       {"前画面", "次画面", "終了", "取消"},
       [&]() -> Form { return std::make_unique<blocks::FrmBlkKsn>(m, view, work, true, 3); }},
      {"Ｌ型ブロックの詳細設定",
       {"前画面", "次画面", "終了", "取消"},
       [&]() -> Form { return std::make_unique<blocks::FrmBlkLbk>(m, view, work, true); }},
      {"直立消波ブロック",
       {"形状選択", "登録", "取消"},
       [&]() -> Form { return std::make_unique<blocks::FrmBlkSho>(m, view, true); }},
      {"直立消波ブロック - 形状選択",
       {},
       [&]() -> Form { return std::make_unique<blocks::FrmBlkShoSel>(m); }},
      {"計算結果",
       {"終 了"},
       [&]() -> Form { return std::make_unique<results::frmDispResult>(m, run.path()); }},
      {"検討結果のまとめ",
       {"帳票作成", "キャンセル"},
       [&]() -> Form { return std::make_unique<results::frmMatom>(m, run.path()); }},
      {"小数点以下桁数",
       {"終了"},
       [&]() -> Form { return std::make_unique<results::FrmFiguresDialog>(); }},
      {"震度トライアル",
       {"実 行", "キャンセル"},
       [&]() -> Form { return std::make_unique<trials::FrmTrialKh>(m, run.path()); }},
      {"寸法トライアル",
       {"ブロック変形", "ブロック移動", "土圧作用点", "リセット", "トライアル", "結果表示", "適用",
        "キャンセル"},
       [&]() -> Form { return std::make_unique<trials::FrmTrialSp>(m, run.path()); }},
      {"ケーソン浮遊時安定計算",
       {"計 算", "戻 る"},
       [&]() -> Form { return std::make_unique<floating::FrmFU>(m, floating_case); }},
      {"直線すべりの検討",
       {"計 算", "終 了"},
       [&]() -> Form { return std::make_unique<sliding::frmSuberi>(m, view, run.path()); }},
      {"偏心傾斜荷重の検討 - ビショップ法結果入力",
       {"クリップボードへ H，q，2b' をコピー", "Belmoss2007用Bishopデータ(VRN)作成",
        "Belmoss６用 Bishopデータ(VRN)作成", "終了", "取消"},
       [&]() -> Form {
         return std::make_unique<checks_eccentric::frmHarbors>(m, view, run.path());
       }},
      {"偏心傾斜荷重の検討 - 漁港基準1999年版",
       {"グラフチェック", "終了", "取消"},
       [&]() -> Form { return std::make_unique<checks_eccentric::frmFishingPort>(m, run.path()); }},
      {"試行くさび", {"計算"}, wedge_window(false), false},
      {"試行くさび", {"帳票印刷", "条件設定"}, wedge_window(true), false},
      {"試行くさび", {"開く", "保存", "終了"}, wedge_window(false), false},
  };
  for (const Dialog& d : dialogs) {
    SCOPED_TRACE(d.caption);
    const QString caption = Bare(d.caption);
    // The manual quotes the dialog and its buttons in one paragraph (or table row).
    bool described = false;
    for (const Line& line : manual.lines)
      if (line.quoted.count(caption)) {
        bool all = true;
        for (const char* b : d.buttons) all = all && line.quoted.count(Bare(b));
        described = described || all;
      }
    EXPECT_TRUE(described) << "no paragraph quotes 「" << d.caption << "」 with its buttons";
    // The dialog has them.
    const std::shared_ptr<plat::qt::Form> w = d.make();
    const Survey shown = WalkDialog(*w, d.load);
    EXPECT_EQ(Bare(QString::fromStdString(w->Caption())), caption);
    for (const char* b : d.buttons) {
      const auto it = shown.find(Bare(b));
      EXPECT_TRUE(it != shown.end() && it->second == Kind::Command) << "no button 「" << b << "」";
    }
  }
  for (const auto& b : boxes.Shown()) ADD_FAILURE() << b.title << ": " << b.text;
}

// The messages the manual quotes as examples of a refusal are the checks' own, word for
// word, each made here from the input the manual describes: a V that is no number in the
// straight sliding's grid, a ballast unit weight of 150, φ of 95 in the trial wedge, a point
// of the fishing-port charts that no curve reaches.
TEST_F(ManualAndWindows, TheRefusalsTheManualQuotesAreTheChecksOwn) {
  auto owned = test_support::LoadExampleModel();
  ASSERT_TRUE(owned);
  const model::DesignModel& m = *owned;
  std::vector<std::string> said;

  sliding::SlidingRecords r;
  r.labels = sliding::BuildSlidingCaseLabels(m, 0);
  r.count = 1;  // L.W.L. 常時, no surcharge
  const auto slide = sliding::CheckSlidingTexts({}, {{"abc", "0"}}, r);
  ASSERT_TRUE(slide);
  said.push_back(slide->message);

  int caisson = 0;
  while (caisson < model::kBlockSlots && m.Blocks[caisson].TypeCode != model::kBlockCaisson) ++caisson;
  ASSERT_LT(caisson, model::kBlockSlots);
  floating::FloatingBoxTexts texts = floating::FloatingBoxTextsOf({});
  texts[1] = "150";  // バラスト材単重
  const auto box = floating::CheckFloatingBoxes(texts, floating::FloatingLimitsOf(m, caisson), 0);
  ASSERT_TRUE(box);
  said.push_back(box->message);

  wdg::WedgeFields wedge = wdg::DefaultFields();
  wedge.jk[wdg::kPhi] = "95";
  const auto field = wdg::CheckWedgeFields(wedge);
  ASSERT_TRUE(field);
  said.push_back(field->message);

  checks_eccentric::HensinEvalRow point;
  point.Phi = 35;
  point.AbsEps = 0.530;
  point.TanTheta = 0.563;
  said.push_back(checks_eccentric::FishingOutsideChartsMessage(point));

  QString source = QString::fromStdString(
      test_support::ReadBytes(fs::path(QW_SOURCE_DIR) / "manual" / "operations.md"));
  source.replace("\\|", "|");
  for (const std::string& message : said)
    EXPECT_TRUE(source.contains(QString::fromStdString("「" + message + "」")))
        << "the manual does not quote 「" << message << "」";
}

// Parts of the block editors that an option file adds: hidden without it, shown with it,
// and named with it wherever the manual describes them.
TEST_F(ManualAndWindows, TheBlockEditorsPartsOfAnOptionFileComeOnlyWithItAndAreNamedWithIt) {
  struct Part {
    const char* option;
    int kind;  // 2 caisson, 3 cellular block
    std::vector<const char*> captions;
  };
  const Part parts[] = {
      {"KSNHACHI.DAT", 2, {"鉢巻き部(m)", "施工ピッチ(m)"}},
      {"ECOHSLIT.DAT", 3, {"側壁（港外・港内側）", "スリット形状"}},
  };
  for (const Part& p : parts) {
    SCOPED_TRACE(p.option);
    auto with_option = [&](bool on) {
      auto m = test_support::LoadExampleModel();
      const fs::path file = folder / p.option;
      if (on) WriteText(file, "");
      mainwindow::ApplyOptionsToModel(mainwindow::ReadProgramOptions(folder), *m);
      fs::remove(file);
      geometry::FigureView view;
      view.CurrentBlock = 5;
      geometry::FillWorkTable work;
      blocks::FrmBlkKsn d(*m, view, work, true, p.kind);
      return WalkDialog(d);
    };
    const Survey without = with_option(false), with = with_option(true);
    for (const char* c : p.captions) {
      const QString caption = Bare(c);
      EXPECT_FALSE(without.count(caption)) << c;
      EXPECT_TRUE(with.count(caption)) << c;
      bool described = false;
      for (const Section& section : manual.sections)
        if (section.quoted.count(caption)) {
          described = true;
          EXPECT_TRUE(section.text.contains(p.option)) << c << " in\n"
                                                       << section.text.toStdString();
        }
      EXPECT_TRUE(described) << "the manual does not quote 「" << c << "」";
    }
  }
  EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace mwtest
