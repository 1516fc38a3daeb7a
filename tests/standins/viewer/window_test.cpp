// The viewer's window on the offscreen platform: the page list beside the sheets of the
// whole report, the keys its toolbar and a reader's habits name, the numbers the sheets
// print with, printing a page range, and export of the chosen pages only.
#include "viewer/window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <regex>

#include "platform/message.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "platform_qt/services.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "viewer_window_test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: the print dialog's clean-up routines run at the application's end
  // and would find the print support already gone at exit.
  static QApplication* app = [] {
    plat::qt::UseJapaneseSystemLocale();
    auto* a = new QApplication(argc, argv);
    plat::qt::InstallJapaneseTranslation();
    return a;
  }();
  return *app;
}

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

// The footers "- n / N -" of a PDF, in page order, as pdftotext reads them.
std::vector<std::string> Footers(const fs::path& pdf) {
  const std::string text = test_support::Capture("pdftotext -layout '" + pdf.string() + "' -");
  std::vector<std::string> out;
  const std::regex footer(R"(- \d+ / \d+ -)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), footer); it != std::sregex_iterator();
       ++it)
    out.push_back(it->str());
  return out;
}

std::string PdfTitle(const fs::path& pdf) {
  const std::string info = test_support::Capture("pdfinfo '" + pdf.string() + "'");
  const auto at = info.find("Title:");
  if (at == std::string::npos) return {};
  const auto begin = info.find_first_not_of(' ', at + 6);
  return info.substr(begin, info.find('\n', begin) - begin);
}

// Runs `with` on the first modal dialog once it is up (inside the call that opens it);
// nothing once `context` is gone.
void WhenModal(QObject* context, std::function<void(QWidget&)> with) {
  QTimer::singleShot(0, context, [with = std::move(with)] {
    if (QWidget* w = QApplication::activeModalWidget()) with(*w);
  });
}

// Three pages as the writers write them: 3, 2 and 1 sheets ("$1" begins a sheet).
class ViewerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    const std::string stamp = "  26   3   5   9   7   2        岸壁A";
    // Written out of order: the list shows file-name order.
    Write("08JIJYU.PDT", {"自重の算定", stamp, "$M0 自重の算定", "$1  1行.PFM", "00  a",
                          "$1  1行.PFM", "00  b", "$E"});
    Write("00CHKLST.PDT", {"入力データチェックリスト", stamp, "$N0 入力チェックリスト",
                           "$0  1行.PFM", "00  c", "$1  1行.PFM", "00  d", "$1  1行.PFM",
                           "00  e"});
    Write("11SHIJI.PDT", {"支持力の検討", stamp, "$M0 支持力の検討", "$0  1行.PFM", "00  f"});
    Write("1行.PFM", {"1行.PFM", "1", "{00}"});
    folder = std::make_unique<viewer::ReportFolder>(dir_);
    plat::qt::SetFileDialogService(&dialogs);
  }
  void TearDown() override { plat::qt::SetFileDialogService(nullptr); }
  void Write(const std::string& name, const std::vector<std::string>& lines) {
    ASSERT_TRUE(plat::WriteAllLines(dir_ / name, lines));
  }
  // The window shown and active, smaller than a sheet so that the view scrolls.
  std::unique_ptr<viewer::ViewerWindow> Open() {
    auto w = std::make_unique<viewer::ViewerWindow>(*folder);
    w->resize(700, 500);
    w->show();
    QApplication::setActiveWindow(w.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
  }
  static QScrollBar& Bar(viewer::ViewerWindow& w) { return *w.ScrollArea()->verticalScrollBar(); }
  test_support::ScratchFolder scratch_{"viewer_window"};
  fs::path dir_ = scratch_.path();
  plat::qt::ScriptedFileDialogService dialogs;
  std::unique_ptr<viewer::ReportFolder> folder;
};

}  // namespace

TEST_F(ViewerWindowTest, ListsPagesInFileOrderBesideTheWholeReport) {
  auto w = Open();
  ASSERT_EQ(w->PageList()->count(), 3);
  EXPECT_TRUE(w->PageList()->item(0)->text().startsWith("00CHKLST.PDT"));
  EXPECT_TRUE(w->PageList()->item(1)->text().contains(QString::fromUtf8("自重の算定")));
  EXPECT_EQ(w->Chosen(), (std::vector<bool>{true, true, true}));
  ASSERT_EQ(w->Sheets().size(), 6u);
  EXPECT_EQ(w->FirstSheetOf(0), 0);
  EXPECT_EQ(w->FirstSheetOf(1), 3);
  EXPECT_EQ(w->FirstSheetOf(2), 5);
  EXPECT_EQ(w->SheetInView(), 0);
  EXPECT_EQ(w->PageIndicator().toStdString(),
            "ページ 1 / 6   00CHKLST.PDT  入力データチェックリスト");
}

// A chapter chosen from the list opens at its first sheet, whichever sheet was in view
// before (the end of another chapter, the end of the report); the list follows the view.
TEST_F(ViewerWindowTest, AChapterOpensAtItsFirstSheet) {
  auto w = Open();
  QScrollBar& bar = Bar(*w);
  ASSERT_GT(bar.maximum(), 0);
  struct Step {
    std::function<void()> before;
    int row;
    int sheet;  // in view afterwards
  };
  const Step steps[] = {
      {[&] { bar.setValue(bar.maximum()); }, 1, 3},  // from the report's end
      {[&] { w->ShowPage(0); QTest::keyClick(w->ScrollArea(), Qt::Key_PageDown); }, 1, 3},
      {[&] { bar.setValue(static_cast<int>(w->ScrollArea()->widget()->height() * 4 / 6)); }, 0, 0},
      // Two sheets and more in view (a tall window, zoomed out): the last chapter's sheet
      // cannot reach the top, and still is the one in view.
      {[&] {
         w->resize(700, 1400);
         QApplication::processEvents();
         for (int k = 0; k < 4; ++k) QTest::keyClick(w->ScrollArea(), Qt::Key_Minus, Qt::ControlModifier);
         ASSERT_GT(bar.pageStep(), 2 * w->SheetHeight());
       },
       2, 5},
  };
  for (const Step& s : steps) {
    s.before();
    w->PageList()->setCurrentRow(s.row);
    EXPECT_EQ(w->SheetInView(), s.sheet) << s.row;
    EXPECT_EQ(w->PageList()->currentRow(), s.row);
  }
  // Scrolled on from chapter 1's first sheet into chapter 2: the list follows.
  for (int k = 0; k < 4; ++k) QTest::keyClick(w->ScrollArea(), Qt::Key_Plus, Qt::ControlModifier);
  w->resize(700, 500);
  QApplication::processEvents();
  w->ShowPage(0);
  bar.setValue(static_cast<int>(std::lround(3.5 * (bar.maximum() + bar.pageStep()) / 6.0)));
  EXPECT_EQ(w->SheetInView(), 3);
  EXPECT_EQ(w->PageList()->currentRow(), 1);
  EXPECT_EQ(w->PageIndicator().toStdString(), "ページ 4 / 6   08JIJYU.PDT  自重の算定");
}

// Clicked with the mouse, a page's name brings its first sheet to the top also when the
// list already stands at that page because the view was scrolled into it (the list follows
// the view, so the page is the current one); a click on its check box only ticks it.
TEST_F(ViewerWindowTest, AClickOnThePageInViewBringsItsFirstSheet) {
  auto w = Open();
  QScrollBar& bar = Bar(*w);
  QListWidget* list = w->PageList();
  // Where a click lands on row r: its name, or its check box as the style places it.
  auto name = [&](int r) {
    const QRect rect = list->visualItemRect(list->item(r));
    return QPoint(rect.right() - 10, rect.center().y());
  };
  auto check_box = [&](int r) {
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(list->item(r));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
  };
  struct Case {
    int row;
    bool on_name;  // else on the check box
    int sheet;     // in view afterwards
    std::vector<bool> chosen;
  } cases[] = {
      {1, true, 3, {true, true, true}},    // the page scrolled into, by its name
      {1, false, 4, {true, false, true}},  // its check box: ticked off, the view stays
      {1, false, 4, {true, true, true}},   // and on again
      {0, true, 0, {true, true, true}},    // another page by its name
  };
  for (const Case& c : cases) {
    // Scrolled into chapter 2, to its second sheet: the list stands at page 1.
    w->ShowPage(0);
    bar.setValue(static_cast<int>(std::lround(4.2 * (bar.maximum() + bar.pageStep()) / 6.0)));
    ASSERT_EQ(w->SheetInView(), 4);
    ASSERT_EQ(list->currentRow(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, c.on_name ? name(c.row) : check_box(c.row));
    EXPECT_EQ(w->SheetInView(), c.sheet) << c.row << (c.on_name ? " name" : " check box");
    EXPECT_EQ(w->Chosen(), c.chosen) << c.row << (c.on_name ? " name" : " check box");
  }
}

// PageDown and Space page on through every chapter to the report's end, PageUp and
// Shift+Space back; Home and End go to its first and last sheet, wherever the focus is
// (Space only in the sheets: in the list it ticks the page).
TEST_F(ViewerWindowTest, PagingKeysGoThroughTheWholeReport) {
  auto w = Open();
  QScrollBar& bar = Bar(*w);
  QListWidget* list = w->PageList();
  QWidget* view = w->ScrollArea();
  struct Case {
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int direction;  // +1 down, -1 up
  } cases[] = {
      {view, Qt::Key_PageDown, {}, +1},          {list, Qt::Key_PageDown, {}, +1},
      {view, Qt::Key_Space, {}, +1},             {view, Qt::Key_PageUp, {}, -1},
      {list, Qt::Key_PageUp, {}, -1},            {view, Qt::Key_Space, Qt::ShiftModifier, -1},
  };
  for (const Case& c : cases) {
    c.focus->setFocus();
    if (c.direction > 0)
      w->ShowPage(0);
    else
      bar.setValue(bar.maximum());
    std::vector<int> seen{w->SheetInView()};
    for (int k = 0; k < 100 && bar.value() != (c.direction > 0 ? bar.maximum() : 0); ++k) {
      const int before = bar.value();
      QTest::keyClick(c.focus, c.key, c.mods);
      ASSERT_EQ(bar.value() - before, c.direction * std::min(bar.pageStep(), c.direction > 0
                                                                                ? bar.maximum() - before
                                                                                : before))
          << c.key;
      if (seen.back() != w->SheetInView()) seen.push_back(w->SheetInView());
    }
    // Every sheet came into view in turn, across the chapters' ends.
    std::vector<int> all{0, 1, 2, 3, 4, 5};
    if (c.direction < 0) std::reverse(all.begin(), all.end());
    EXPECT_EQ(seen, all) << c.key << " from " << c.focus->metaObject()->className();
    EXPECT_EQ(w->Chosen(), (std::vector<bool>{true, true, true}));
  }
  for (QWidget* focus : {view, static_cast<QWidget*>(list)}) {
    focus->setFocus();
    w->ShowPage(1);
    QTest::keyClick(focus, Qt::Key_End);
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(w->SheetInView(), 5);
    QTest::keyClick(focus, Qt::Key_Home);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(w->SheetInView(), 0);
  }
  // Space in the list ticks its current page, and pages nothing.
  list->setFocus();
  w->ShowPage(1);
  const int at = bar.value();
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(w->Chosen(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(bar.value(), at);
}

// The toolbar's 印刷(P), PDF出力(D) and 閉じる(X) answer their Alt keys, and the keys a
// reader reaches for: Ctrl+P prints, Esc and Ctrl+W close.
TEST_F(ViewerWindowTest, TheToolbarsKeysWork) {
  struct Case {
    QKeySequence key;
    const char* does;  // "print", "export" or "close"
  } cases[] = {
      {QKeySequence(Qt::ALT | Qt::Key_P), "print"},  {QKeySequence(Qt::CTRL | Qt::Key_P), "print"},
      {QKeySequence(Qt::ALT | Qt::Key_D), "export"}, {QKeySequence(Qt::ALT | Qt::Key_X), "close"},
      {QKeySequence(Qt::Key_Escape), "close"},       {QKeySequence(Qt::CTRL | Qt::Key_W), "close"},
  };
  for (const Case& c : cases) {
    for (bool in_list : {false, true}) {
      auto w = Open();
      QWidget* focus = in_list ? static_cast<QWidget*>(w->PageList()) : w->ScrollArea();
      focus->setFocus();
      std::string dialog;
      WhenModal(w.get(), [&](QWidget& d) {
        dialog = d.metaObject()->className();
        static_cast<QDialog&>(d).reject();
      });
      const std::string does = c.does;
      if (does == "export") dialogs.Expect(std::nullopt);
      const std::size_t asked = dialogs.Requests().size();
      QTest::keySequence(focus, c.key);
      const std::string key = c.key.toString().toStdString();
      EXPECT_EQ(dialog, does == "print" ? "QPrintDialog" : "") << key;
      EXPECT_EQ(dialogs.Requests().size(), asked + (does == "export" ? 1 : 0)) << key;
      EXPECT_EQ(dialogs.Pending(), 0u) << key;
      EXPECT_EQ(w->isVisible(), does != "close") << key;
    }
  }
}

// The screen's numbers are those that print: counted over the chosen pages, a page not
// chosen marked as not printing, and the numbers follow the ticks.
TEST_F(ViewerWindowTest, TheScreenShowsTheNumbersThatPrint) {
  auto w = Open();
  struct Case {
    std::vector<bool> chosen;
    int row;                // the page brought into view
    std::string indicator;  // what the status bar says of it
    std::size_t printed;    // sheets of the printed set
  } cases[] = {
      {{true, true, true}, 1, "ページ 4 / 6   08JIJYU.PDT  自重の算定", 6},
      {{false, true, true}, 1, "ページ 1 / 3   08JIJYU.PDT  自重の算定", 3},
      {{false, true, true}, 0, "ページ ---- / 3 (印刷しない帳票)   00CHKLST.PDT  入力データチェックリスト", 3},
      {{true, false, true}, 2, "ページ 4 / 4   11SHIJI.PDT  支持力の検討", 4},
      {{false, false, false}, 2, "ページ ---- / 0 (印刷しない帳票)   11SHIJI.PDT  支持力の検討", 0},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i)
      w->PageList()->item(i)->setCheckState(c.chosen[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                                  : Qt::Unchecked);
    w->PageList()->setCurrentRow(c.row);
    EXPECT_EQ(w->PageIndicator().toStdString(), c.indicator);
    EXPECT_EQ(w->ChosenSheets().size(), c.printed);
  }
  // The footers as painted: the set's numbers, or the mark of a sheet that does not print.
  EXPECT_EQ(viewer::FooterText({nullptr, 16, 203}).toStdString(), "- 16 / 203 -");
  EXPECT_EQ(viewer::FooterText({nullptr, 0, 203}).toStdString(), "- 印刷しない -");
  EXPECT_TRUE(viewer::FooterText({nullptr, 0, 0}).isEmpty());
}

// 印刷 prints the range asked, numbered as in the whole printed set; the print dialog
// speaks Japanese throughout ("Pages" and the double-sided choices included).
TEST_F(ViewerWindowTest, PrintingPrintsThePageRangeAsked) {
  if (!test_support::HaveTool("pdftotext") || !test_support::HaveTool("pdfinfo"))
    GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  auto w = Open();
  struct Case {
    int from, to;  // 0: all
    std::vector<std::string> footers;
  } cases[] = {
      {2, 3, {"- 2 / 6 -", "- 3 / 6 -"}},
      {1, 1, {"- 1 / 6 -"}},
      {5, 6, {"- 5 / 6 -", "- 6 / 6 -"}},
      {0, 0, {"- 1 / 6 -", "- 2 / 6 -", "- 3 / 6 -", "- 4 / 6 -", "- 5 / 6 -", "- 6 / 6 -"}},
  };
  int k = 0;
  for (const Case& c : cases) {
    const fs::path out = dir_ / ("printed" + std::to_string(k++) + ".pdf");
    std::vector<std::string> english;
    int max = 0;
    WhenModal(w.get(), [&](QWidget& d) {
      auto* dialog = qobject_cast<QPrintDialog*>(&d);
      ASSERT_NE(dialog, nullptr);
      auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      ASSERT_NE(printers, nullptr);
      printers->setCurrentIndex(printers->count() - 1);  // print to a PDF file
      dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(Q(out));
      auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
      auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
      max = to->maximum();
      if (c.from > 0) {
        dialog->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
        from->setValue(c.from);
        to->setValue(c.to);
      }
      // Every text shown: none in English only.
      for (QWidget* child : dialog->findChildren<QWidget*>()) {
        QStringList texts;
        if (auto* b = qobject_cast<QAbstractButton*>(child)) texts << b->text();
        if (auto* l = qobject_cast<QLabel*>(child)) texts << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(child)) texts << g->title();
        if (auto* t = qobject_cast<QTabWidget*>(child))
          for (int i = 0; i < t->count(); ++i) texts << t->tabText(i);
        texts << child->toolTip();
        for (const QString& t : texts) {
          bool letters = false, japanese = false;
          for (QChar ch : t) {
            letters = letters || (ch.toLatin1() >= 'A' && ch.toLatin1() <= 'z' && ch.isLetter());
            japanese = japanese || ch.unicode() > 0x2000;
          }
          if (letters && !japanese) english.push_back(t.toStdString());
        }
      }
      dialog->accept();
    });
    w->PrintChosen();
    EXPECT_EQ(max, 6);
    EXPECT_EQ(Footers(out), c.footers) << c.from << "-" << c.to;
    EXPECT_EQ(english, std::vector<std::string>{}) << c.from << "-" << c.to;
  }
}

// A PDF export holds the chosen pages, is titled by what it holds, and says where it was
// written; with nothing chosen the message comes before any file dialog.
TEST_F(ViewerWindowTest, ExportHoldsTheChosenPagesTitledByThem) {
  auto w = Open();
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  const bool poppler = test_support::HaveTool("pdfinfo") && test_support::HaveTool("pdftotext");
  struct Case {
    std::vector<bool> chosen;
    std::string title;
    std::vector<std::string> footers;
  } cases[] = {
      {{true, true, true}, "岸壁A - 入力データチェックリスト ほか 2 帳票",
       {"- 1 / 6 -", "- 2 / 6 -", "- 3 / 6 -", "- 4 / 6 -", "- 5 / 6 -", "- 6 / 6 -"}},
      {{false, true, false}, "岸壁A - 自重の算定", {"- 1 / 2 -", "- 2 / 2 -"}},
      {{false, true, true}, "岸壁A - 自重の算定 ほか 1 帳票", {"- 1 / 3 -", "- 2 / 3 -", "- 3 / 3 -"}},
  };
  int k = 0;
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i)
      w->PageList()->item(i)->setCheckState(c.chosen[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                                  : Qt::Unchecked);
    const fs::path out = dir_ / ("export" + std::to_string(k++) + ".pdf");
    boxes.Reset();
    boxes.Expect(plat::Answer::OK);
    dialogs.Expect(out.string());
    w->ExportChosen();
    ASSERT_EQ(dialogs.Requests().size(), static_cast<std::size_t>(k));
    EXPECT_TRUE(dialogs.Requests().back().save);
    EXPECT_TRUE(dialogs.Requests().back().overwrite_prompt);
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.title;
    EXPECT_EQ(boxes.Shown()[0].text, "PDFファイル[" + out.string() + "]に " +
                                         std::to_string(c.footers.size()) + " ページを出力しました。");
    EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Information);
    if (poppler) {
      EXPECT_EQ(PdfTitle(out), c.title);
      EXPECT_EQ(Footers(out), c.footers) << c.title;
    }
  }
  // A cancelled dialog writes nothing and says nothing.
  boxes.Reset();
  dialogs.Expect(std::nullopt);
  w->ExportChosen();
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_FALSE(fs::exists(dir_ / "export3.pdf"));

  // Nothing chosen: the message, and no file dialog before it or after.
  for (int i = 0; i < 3; ++i) w->PageList()->item(i)->setCheckState(Qt::Unchecked);
  const std::size_t asked = dialogs.Requests().size();
  for (auto run : {&viewer::ViewerWindow::ExportChosen, &viewer::ViewerWindow::PrintChosen}) {
    boxes.Reset();
    boxes.Expect(plat::Answer::OK);
    std::string dialog;
    WhenModal(w.get(), [&](QWidget& d) {
      dialog = d.metaObject()->className();
      static_cast<QDialog&>(d).reject();
    });
    ((*w).*run)();
    QApplication::processEvents();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, run == &viewer::ViewerWindow::ExportChosen
                                         ? "出力する帳票が選ばれていません。"
                                         : "印刷する帳票が選ばれていません。");
    EXPECT_EQ(dialog, "");
  }
  EXPECT_EQ(dialogs.Requests().size(), asked);
  boxes.Expect(plat::Answer::OK);
  EXPECT_FALSE(w->ExportTo(Q(dir_ / "none.pdf")));
  EXPECT_FALSE(fs::exists(dir_ / "none.pdf"));
}

// The window fits the screen it opens on, its status bar within it.
TEST_F(ViewerWindowTest, TheWindowFitsItsScreen) {
  viewer::ViewerWindow w(*folder);
  w.show();
  const QRect free = w.screen()->availableGeometry();
  ASSERT_LT(free.height(), 900);  // the size the window asks for does not fit
  EXPECT_TRUE(free.contains(w.frameGeometry())) << w.frameGeometry().width() << "x"
                                                << w.frameGeometry().height();
  EXPECT_LT(w.height(), free.height());  // room for the frame's title bar
  EXPECT_TRUE(free.contains(w.mapToGlobal(w.statusBar()->geometry().bottomRight())));
}

// Export and printing to a file start beside the data file, under its name.
TEST_F(ViewerWindowTest, PdfStartsBesideTheDataFile) {
  auto q = [](const fs::path& p) { return QString::fromStdString(p.string()); };
  EXPECT_EQ(viewer::DefaultPdfPath(dir_), q(dir_ / "帳票.pdf"));  // no DT_PATH
  fs::create_directories(dir_ / "案件");
  struct Case {
    std::string dt_path;
    fs::path pdf;
  } cases[] = {
      {(dir_ / "案件" / "岸壁A").string(), dir_ / "案件" / "岸壁A.pdf"},
      {(dir_ / "untitled").string(), dir_ / "untitled.pdf"},  // an untitled set
      {(dir_ / "消えた" / "岸壁A").string(), dir_ / "帳票.pdf"},  // its folder is gone
      {"", dir_ / "帳票.pdf"},
  };
  for (const Case& c : cases) {
    Write("DT_PATH", {c.dt_path});
    EXPECT_EQ(viewer::DefaultPdfPath(dir_), q(c.pdf)) << c.dt_path;
  }

  App();
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer);
  const QPrinter::OutputFormat format = printer.outputFormat();
  viewer::PresetPrintToFile(dialog, q(dir_ / "案件" / "岸壁A.pdf"));
  const auto boxes = dialog.findChildren<QLineEdit*>(QStringLiteral("filename"));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0]->text(), q(dir_ / "案件" / "岸壁A.pdf"));
  EXPECT_EQ(printer.outputFormat(), format);  // the printer choice stays
  EXPECT_TRUE(printer.outputFileName().isEmpty());
}

// Started for a window where no screen can show one, the viewer ends at once instead of
// leaving its caller waiting.
TEST_F(ViewerWindowTest, WindowWithoutAScreenEndsAtOnce) {
  const int code = test_support::RunProgram("ViewQEL2007", {"/PDTOPEN"}, dir_);
  EXPECT_EQ(code, 1);
}
