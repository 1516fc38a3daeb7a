// The input and display grids, the file dialog, settings, the single-instance lock and
// waiting for a child program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <thread>

#include "platform/message.h"
#include "platform/process.h"
#include "platform_qt/form.h"
#include "platform_qt/grids.h"
#include "platform_qt/services.h"
#include "test_support/files.h"
#include "test_support/gate.h"
#include "test_support/scratch.h"

using namespace plat::qt;
namespace fs = std::filesystem;

namespace {

class Grids : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureApplication());
    form = std::make_unique<Form>("frmGrid", true);
    bar = &form->AddStatusBar("stv_gm");
    bar->AddPanel(0);
    grid = std::make_unique<InputGrid>(*form, "Aflg_gm2");
    grid->Move(0, 500, 8000, 3000);
    grid->SetRows(6);
    grid->SetCols(4);
    grid->SetFixedRows(1);
    grid->SetRowText(0, "No\t荷重\t種別\t備考");
    form->Show();
  }
  std::unique_ptr<Form> form;
  StatusBar* bar = nullptr;
  std::unique_ptr<InputGrid> grid;
};

TEST_F(Grids, RowTextFillsFromColumnZeroAndDataRowsCountsToTheLastEntry) {
  EXPECT_EQ(grid->CellText(0, 1), "荷重");
  EXPECT_EQ(grid->DataRows(), 0);
  grid->SetRowText(1, "1\t10.0");
  grid->SetRowText(3, "\t\t\tx");  // a gap: rows up to the last entry count
  EXPECT_EQ(grid->DataRows(), 3);
  EXPECT_EQ(grid->CellText(3, 3), "x");
  EXPECT_EQ(grid->CellText(9, 9), "");  // outside: empty
  grid->Clear();
  EXPECT_EQ(grid->DataRows(), 0);
  EXPECT_EQ(grid->Rows(), 6);
}

TEST_F(Grids, UserEditFormatsNumbersRaisesCellEditedAndRespectsLocks) {
  grid->SetColFormat(1, "0.00");
  grid->SetColCellType(2, 1);
  grid->SetColComboList(2, "集中|分布");
  EXPECT_EQ(grid->ComboEntries(2), (std::vector<std::string>{"集中", "分布"}));
  int edited = 0;
  grid->CellEdited = [&] { ++edited; };
  grid->SetCellText(1, 1, "7");  // code: no event
  // Colours set by code are no edit either: no event, the text not reformatted.
  grid->SetCellBackColor(1, 1, 0xFF0000);
  grid->SetCellForeColor(1, 1, 0x0000FF);
  EXPECT_EQ(edited, 0);
  EXPECT_EQ(grid->CellText(1, 1), "7");
  EXPECT_TRUE(grid->UserEdit(1, 1, "12.345"));
  EXPECT_EQ(grid->CellText(1, 1), "12.35");
  EXPECT_EQ(edited, 1);
  // Text stays text, and so does what only C's strtod reads as a number: a pattern that
  // turned "nan" into "0.00" would hand a window a value nobody typed.
  for (const char* text : {"abc", "nan", "inf", "-infinity", "1e309", "0x10", "1.5.2"}) {
    EXPECT_TRUE(grid->UserEdit(1, 1, text));
    EXPECT_EQ(grid->CellText(1, 1), text);
  }
  EXPECT_TRUE(grid->UserEdit(1, 1, " -.5 "));  // a number with blanks around it
  EXPECT_EQ(grid->CellText(1, 1), "-0.50");
  EXPECT_FALSE(grid->UserEdit(0, 1, "9"));  // fixed row

  grid->LockColumnWhen(3, 2, "集中");
  EXPECT_TRUE(grid->UserEdit(2, 2, "集中"));
  EXPECT_TRUE(grid->CellLocked(2, 3));
  EXPECT_FALSE(grid->UserEdit(2, 3, "1"));
  EXPECT_TRUE(grid->UserEdit(2, 2, "分布"));
  EXPECT_TRUE(grid->UserEdit(2, 3, "1"));

  grid->SetGridEnabled(false);
  EXPECT_FALSE(grid->UserEdit(3, 1, "1"));
}

TEST_F(Grids, EndEditCommitsTheTypedTextOfAnOpenEditor) {
  int edited = 0;
  grid->CellEdited = [&] { ++edited; };
  QApplication::setActiveWindow(form->Widget());
  grid->SetCurrentCell(2, 1);
  grid->Table()->editItem(grid->Table()->item(2, 1));
  auto* editor = grid->Table()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText("3.5");
  EXPECT_EQ(grid->CellText(2, 1), "");  // still in the editor
  grid->EndEdit();
  EXPECT_EQ(grid->CellText(2, 1), "3.5");
  EXPECT_EQ(edited, 1);
  grid->EndEdit();  // nothing open: nothing happens
  EXPECT_EQ(edited, 1);
}

// A lock follows its key cell however the key is set: by code to the left of the lock
// or by clearing the grid, as the pages' show routines do.
TEST_F(Grids, ALockFollowsAKeyCellSetByCode) {
  QApplication::setActiveWindow(form->Widget());
  auto editor_opens = [&](int row, int col) {
    grid->SetCurrentCell(row, col);
    grid->Table()->editItem(grid->Table()->item(row, col));
    bool open = false;
    for (auto* editor : grid->Table()->viewport()->findChildren<QLineEdit*>())
      open = open || editor->isVisible();
    grid->EndEdit();
    return open;
  };
  grid->LockColumnWhen(1, 2, "集中");
  grid->SetRowText(1, "1\t10.0\t集中");  // the locked cell is filled before its key
  EXPECT_TRUE(grid->CellLocked(1, 1));
  EXPECT_FALSE(editor_opens(1, 1));
  grid->Clear();
  EXPECT_TRUE(editor_opens(1, 1));
}

// Keys typed on a cell that takes no typing, a locked cell of the input grid or any cell of
// the display grid, change no cell and move nothing: no search jumps to a cell whose text
// begins with the key, where the following keys would be typed.
TEST_F(Grids, KeysOnALockedCellTakeNothingAndMoveNothing) {
  QApplication::setActiveWindow(form->Widget());
  grid->SetColFormat(3, "0.000");
  grid->SetRowText(1, "1\t\t\t1.200");
  grid->SetRowText(2, "2\t\t\t----");
  grid->SetRowText(3, "3\t\t\t10.000");
  grid->LockColumnWhen(3, 3, "----");
  int edited = 0;
  grid->CellEdited = [&] { ++edited; };
  auto texts = [&] {
    std::vector<std::string> v;
    for (int r = 0; r < grid->Rows(); ++r)
      for (int c = 0; c < grid->Cols(); ++c) v.push_back(grid->CellText(r, c));
    return v;
  };
  // Each key goes where the keyboard's focus is, as typing does.
  auto type = [](const char* keys) {
    for (const char* k = keys; *k; ++k) {
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      QTest::keyClick(QApplication::focusWidget(), *k);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();  // the editor commits by a queued call
  };
  const std::vector<std::string> before = texts();
  grid->Table()->setFocus();
  for (const char* keys : {"1.5", "2", "10", "-"}) {
    grid->SetCurrentCell(2, 3);
    type(keys);
    EXPECT_EQ(grid->Row(), 2) << keys;
    EXPECT_EQ(grid->Col(), 3) << keys;
  }
  EXPECT_EQ(texts(), before);
  EXPECT_EQ(edited, 0);
  // An open cell still takes its keys.
  grid->SetCurrentCell(1, 3);
  type("1.5");
  EXPECT_EQ(grid->CellText(1, 3), "1.500");
  EXPECT_EQ(edited, 1);

  FlexGrid flex(*form, "MSFlexGrid1");
  flex.SetRows(4);
  flex.SetCols(2);
  flex.SetRowText(1, "1\t1.200");
  flex.SetRowText(2, "2\t----");
  flex.SetRowText(3, "3\t10.000");
  flex.Table()->setFocus();
  flex.SetCurrentCell(2, 1);
  QTest::keyClicks(flex.Table(), "1");
  EXPECT_EQ(flex.Row(), 2);
  EXPECT_EQ(flex.Col(), 1);
}

// A cell that wraps breaks its text at its blanks, where the headings are padded to break,
// never between two kanji of a word; a word wider than the cell alone breaks between its
// characters; a cell that does not wrap shows its one line. Each line shown fits the cell.
TEST_F(Grids, AWrappingCellBreaksAtItsBlanks) {
  struct Case {
    const char* text;
    int width;  // twips
    std::vector<std::string> lines;
  } cases[] = {
      {" A位置   標高(m)", 960, {" A位置", "標高(m)"}},
      {"  周期     Ｔ(s)", 960, {"  周期", "Ｔ(s)"}},
      {"設計波高   HD(m)", 960, {"設計波高", "HD(m)"}},
      {"部分係数\r\n滑動用", 900, {"部分係数", "滑動用"}},
      {"外力名称 (20文字まで)", 2490, {"外力名称 (20文字まで)"}},
  };
  grid->SetRowHeight(0, 750);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    grid->SetColWidth(1, c.width);
    grid->SetCellText(0, 1, c.text);
    EXPECT_EQ(grid->ShownLines(0, 1), c.lines);
    const QFontMetricsF fm(grid->Table()->font());
    for (const std::string& line : grid->ShownLines(0, 1))
      EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(line)), grid->Table()->columnWidth(1))
          << line;
  }
  // A word alone wider than its cell: broken between characters, nothing lost.
  grid->SetColWidth(1, 300);
  grid->SetCellText(0, 1, "有効土被り圧");
  const std::vector<std::string> lines = grid->ShownLines(0, 1);
  EXPECT_GT(lines.size(), 1u);
  std::string joined;
  for (const std::string& l : lines) joined += l;
  EXPECT_EQ(joined, "有効土被り圧");
  // A number stays whole, whatever its width: cut at the edge, never read in two lines.
  grid->SetCellText(1, 1, "12345678.900");
  EXPECT_EQ(grid->ShownLines(1, 1), std::vector<std::string>{"12345678.900"});
  grid->SetCellText(0, 1, "1234567890 HD(m)");
  EXPECT_EQ(grid->ShownLines(0, 1), (std::vector<std::string>{"1234567890", "HD(m)"}));
  FlexGrid flex(*form, "MSFlexGrid1");
  flex.SetCols(2);
  flex.SetColWidth(1, 960);
  flex.SetCellText(0, 1, " A位置   標高(m)");
  EXPECT_EQ(flex.ShownLines(0, 1), std::vector<std::string>{" A位置   標高(m)"});
  flex.SetWordWrap(true);
  EXPECT_EQ(flex.ShownLines(0, 1), (std::vector<std::string>{" A位置", "標高(m)"}));
}

// The rows in use get their numbers where column 0 is empty, a row left empty between
// them too (it counts among the rows in use); a number already there stays, the rows
// below the last entry stay empty, and no edit is raised.
TEST_F(Grids, NumberDataRowsNumbersTheRowsInUse) {
  grid->SetRowText(1, "1\t10.0");
  grid->SetRowText(2, "\t20.0");
  grid->SetRowText(4, "\t\t\tx");
  int edited = 0;
  grid->CellEdited = [&] { ++edited; };
  grid->NumberDataRows("#0");
  const std::vector<std::string> numbers = {grid->CellText(1, 0), grid->CellText(2, 0),
                                            grid->CellText(3, 0), grid->CellText(4, 0),
                                            grid->CellText(5, 0)};
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", ""}));
  EXPECT_EQ(grid->CellText(0, 0), "No");
  EXPECT_EQ(edited, 0);
  grid->SetFixedRows(2);  // counted from the first data row
  grid->SetCellText(3, 0, "");
  grid->NumberDataRows("00");
  EXPECT_EQ(grid->CellText(3, 0), "02");
  EXPECT_EQ(grid->CellText(2, 0), "2");
}

// A locked cell's value, not in use, reads in a disabled box's grey; the cell beside it and
// the same cell unlocked read in the grid's text colour. Measured on the grid as drawn: the
// darkest pixel of the text.
TEST_F(Grids, ALockedCellReadsGrey) {
  grid->SetColCellType(1, 1);
  grid->SetColComboList(1, "計算値|入力値");
  grid->LockColumnWhen(2, 1, "計算値");
  grid->SetRowText(1, "1\t計算値\t12.500\t12.500");
  grid->SetRowText(2, "2\t入力値\t12.500\t12.500");
  QTableWidget* table = grid->Table();
  auto darkest = [&](int row, int col) {
    const QImage shot = table->viewport()->grab().toImage();
    const QRect cell = table->visualItemRect(table->item(row, col)).adjusted(2, 2, -2, -2);
    int least = 255;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x)
        least = std::min(least, qGray(shot.pixel(x, y)));
    return least;
  };
  const int text = qGray(table->palette().color(QPalette::Active, QPalette::Text).rgb());
  const int grey = qGray(table->palette().color(QPalette::Disabled, QPalette::Text).rgb());
  ASSERT_GT(grey - text, 60) << "the style's disabled text is hardly lighter";
  struct Cell {
    int row, col;
    bool locked;
  } cells[] = {{1, 2, true}, {1, 3, false}, {2, 2, false}};
  for (const Cell& c : cells) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    EXPECT_EQ(grid->CellLocked(c.row, c.col), c.locked);
    EXPECT_NEAR(darkest(c.row, c.col), c.locked ? grey : text, 30);
  }
  // Unlocked by its key, it reads as the others.
  ASSERT_TRUE(grid->UserEdit(1, 1, "入力値"));
  EXPECT_NEAR(darkest(1, 2), text, 30);
}

// An open drop-down cell shows its entry whole beside its arrow, however narrow the column
// (the 900 twips of 他外力's M計算SW), and the cell takes the entry chosen.
TEST_F(Grids, AnOpenDropDownShowsItsEntryWhole) {
  QApplication::setActiveWindow(form->Widget());
  for (int width : {900, 600, 2400}) {
    SCOPED_TRACE(width);
    grid->SetColWidth(2, width);
    grid->SetColCellType(2, 1);
    grid->SetColComboList(2, "計算値|入力値");
    grid->SetCellText(1, 2, "計算値");
    QTableWidget* table = grid->Table();
    table->setFocus();
    grid->SetCurrentCell(1, 2);
    table->editItem(table->item(1, 2));
    QComboBox* combo = nullptr;  // the editor open now (one closed before goes later)
    for (QComboBox* c : table->viewport()->findChildren<QComboBox*>())
      if (c->isVisible()) combo = c;
    ASSERT_NE(combo, nullptr);
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    for (const char* entry : {"計算値", "入力値"})
      EXPECT_LE(QFontMetricsF(combo->font()).horizontalAdvance(QString::fromUtf8(entry)),
                field.width())
          << entry;
    // It starts at its cell and covers it.
    const QRect cell = table->visualItemRect(table->item(1, 2));
    EXPECT_EQ(combo->x(), cell.x());
    EXPECT_GE(combo->width(), cell.width());
    combo->setCurrentIndex(1);
    grid->EndEdit();
    EXPECT_EQ(grid->CellText(1, 2), "入力値");
  }
}

TEST_F(Grids, HintsColumnsAndScroll) {
  grid->SetHintPanel(bar, 1);
  grid->SetColHint(1, "荷重強度を入力します。");
  grid->SetCurrentCell(2, 1);
  EXPECT_EQ(bar->PanelText(1), "荷重強度を入力します。");

  grid->SetColWidth(3, 0);
  EXPECT_EQ(grid->ColWidth(3), 0);
  EXPECT_TRUE(grid->Table()->isColumnHidden(3));
  grid->SetColWidth(3, 900);
  grid->SetColVisible(3, false);
  EXPECT_TRUE(grid->Table()->isColumnHidden(3));
  EXPECT_EQ(grid->ColWidth(3), 900);
  grid->SetColVisible(3, true);
  EXPECT_FALSE(grid->Table()->isColumnHidden(3));

  grid->SetCols(30);
  for (int c = 0; c < 30; ++c) grid->SetColWidth(c, 1200);
  std::vector<std::pair<int, int>> scrolls;
  grid->Scrolled = [&](int top, int left) { scrolls.emplace_back(top, left); };
  grid->SetLeftCol(5);
  QApplication::processEvents();
  ASSERT_FALSE(scrolls.empty());
  EXPECT_EQ(scrolls.back().second, 5);
  EXPECT_EQ(grid->LeftCol(), 5);
}

TEST_F(Grids, FlexGridIsDisplayOnly) {
  FlexGrid flg(*form, "FLG_Jsk");
  flg.SetRows(3);
  flg.SetCols(3);
  flg.SetTextMatrix(1, 1, "1.000");
  EXPECT_EQ(flg.TextMatrix(1, 1), "1.000");
  EXPECT_FALSE(flg.Table()->item(1, 1)->flags() & Qt::ItemIsEditable);
}

// Equal neighbouring texts join along rows and columns marked for merging, under the
// restriction of the merge mode; the merging follows later text changes.
TEST_F(Grids, FlexGridMergesEqualNeighboursByItsMergeMode) {
  struct Case {
    int mode;
    FlexGrid::Span row0_col1, row1_col1, row1_col0;
  };
  // Texts:  row 0: No | A | A | B      row 1: No | A | A | C     row 2: x | y | y | z
  // Rows 0 and 1 merge along, column 0 and 1 down.
  const Case cases[] = {
      {0, {0, 2, 1, 1}, {1, 1, 1, 1}, {1, 0, 1, 1}},
      {1, {0, 1, 1, 2}, {1, 1, 1, 2}, {0, 0, 2, 1}},
      // Rows restricted: row 1 joins 1-2 only because row 0 joined them above.
      {2, {0, 1, 1, 2}, {1, 1, 1, 2}, {0, 0, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    FlexGrid flg(*form, "FLG_Jsk");
    flg.SetRows(3);
    flg.SetCols(4);
    flg.SetFixedRows(2);
    flg.SetRedraw(false);
    flg.SetRowText(0, "No\tA\tA\tB");
    flg.SetRowText(1, "No\tA\tA\tC");
    flg.SetRowText(2, "x\ty\ty\tz");
    flg.SetMergeCells(c.mode);
    flg.SetMergeRow(0, true);
    flg.SetMergeRow(1, true);
    flg.SetMergeCol(0, true);
    flg.SetMergeCol(1, true);
    flg.SetRedraw(true);
    auto eq = [](FlexGrid::Span a, FlexGrid::Span b) {
      return a.row == b.row && a.col == b.col && a.rows == b.rows && a.cols == b.cols;
    };
    EXPECT_TRUE(eq(flg.MergedSpan(0, 2), c.row0_col1));
    EXPECT_TRUE(eq(flg.MergedSpan(1, 1), c.row1_col1));
    EXPECT_TRUE(eq(flg.MergedSpan(1, 0), c.row1_col0));
    EXPECT_EQ(flg.MergedSpan(2, 1).cols, 1);  // row 2 is not marked
    if (c.mode != 0) {
      EXPECT_EQ(flg.Table()->columnSpan(0, 1), 2);
      EXPECT_EQ(flg.Table()->rowSpan(0, 0), 2);
    }
  }
  // Restricted rows: a run in row 1 under cells that row 0 did not join stays apart.
  FlexGrid flg(*form, "FLG_Jsk");
  flg.SetRows(2);
  flg.SetCols(3);
  flg.SetRowText(0, "A\tB\tC");
  flg.SetRowText(1, "D\tD\tD");
  flg.SetMergeRow(1, true);
  flg.SetMergeCells(2);
  EXPECT_EQ(flg.MergedSpan(1, 1).cols, 1);
  flg.SetMergeCells(1);
  EXPECT_EQ(flg.MergedSpan(1, 1).cols, 3);
  // A changed text ends the run.
  flg.SetTextMatrix(1, 2, "E");
  EXPECT_EQ(flg.MergedSpan(1, 0).cols, 2);
  EXPECT_EQ(flg.MergedSpan(1, 2).cols, 1);
}

TEST_F(Grids, FlexGridFixedAlignmentLeastRowHeightAndWordWrap) {
  FlexGrid flg(*form, "FLG_Jsk");
  flg.SetRows(3);
  flg.SetCols(2);
  flg.SetFixedRows(1);
  flg.SetFixedCols(0);
  flg.SetColAlignment(1, kAlignLeftCenter);
  flg.SetTextMatrix(0, 1, "head");
  flg.SetTextMatrix(1, 1, "cell");
  EXPECT_EQ(flg.FixedAlignment(1), -1);
  flg.SetFixedAlignment(1, kAlignRightCenter);
  EXPECT_EQ(flg.FixedAlignment(1), kAlignRightCenter);
  EXPECT_TRUE(flg.Table()->item(0, 1)->textAlignment() & Qt::AlignRight);
  EXPECT_TRUE(flg.Table()->item(1, 1)->textAlignment() & Qt::AlignLeft);  // not fixed

  flg.SetRowHeight(1, 150);
  flg.SetRowHeightMin(450);
  EXPECT_GE(flg.RowHeight(1), 435);  // a pixel's rounding
  flg.SetRowHeight(2, 150);
  EXPECT_GE(flg.RowHeight(2), 435);
  flg.SetRowHeight(2, 900);
  EXPECT_GE(flg.RowHeight(2), 885);

  EXPECT_FALSE(flg.WordWrap());
  flg.SetWordWrap(true);
  EXPECT_TRUE(flg.WordWrap());
  EXPECT_TRUE(flg.Table()->wordWrap());
}

TEST(FileDialog, CommonDialogPassesTheRequestAndCancelKeepsTheName) {
  ASSERT_TRUE(EnsureApplication());
  ScriptedFileDialogService script;
  ScopedFileDialogService use(script);
  CommonDialog dlg1;
  dlg1.Filter = "Quorvin6 or 5 (*.TJ3)|*.TJ3";
  dlg1.InitDir = "/data";
  dlg1.FileName = "無題";
  script.Expect(std::nullopt);
  EXPECT_FALSE(dlg1.ShowSave());
  EXPECT_EQ(dlg1.FileName, "無題");
  script.Expect("/data/wall01.TJ3");
  EXPECT_TRUE(dlg1.ShowOpen());
  EXPECT_EQ(dlg1.FileName, "/data/wall01.TJ3");
  EXPECT_EQ(dlg1.FileTitle(), "wall01.TJ3");
  ASSERT_EQ(script.Requests().size(), 2u);
  EXPECT_TRUE(script.Requests()[0].save);
  EXPECT_EQ(script.Requests()[0].init_dir, "/data");
  EXPECT_EQ(script.Unexpected(), 0);
}

// The standard dialogs and buttons speak Japanese, through Qt's own translation.
TEST(FileDialog, StandardDialogsAndButtonsAreJapanese) {
  ASSERT_TRUE(EnsureApplication());
  EXPECT_TRUE(InstallJapaneseTranslation());
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "キャンセル");

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const QLabel* look_in = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  const QLabel* file_name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
  ASSERT_TRUE(look_in && file_name);
  EXPECT_EQ(look_in->text().toStdString(), "アドレス:");  // "Look in:"
  EXPECT_EQ(file_name->text().toStdString(), "ファイル名(&N):");
}

// Texts Qt's own translation leaves in English come in Japanese too: the file dialog's
// type of a folder (the print dialog's are read in the viewer's tests, where it is used).
TEST(FileDialog, TheTextsQtLeavesInEnglishAreJapanese) {
  ASSERT_TRUE(EnsureApplication());
  test_support::ScratchFolder dir;
  const QString folder = QFileIconProvider().type(QFileInfo(QString::fromStdString(dir.path().string())));
  EXPECT_EQ(folder.toStdString(), "フォルダー");
  // What the supplement does not hold stays Qt's own.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
  EXPECT_TRUE(SupplementaryJapanese("QPlatformTheme", "Cancel").isEmpty());
}

// A main window asks for a size; it gets that size when the screen's free area holds it
// with its frame, else as much as the area leaves, and stands centred in it.
TEST(Windows, AWindowFitsTheScreenItOpensOn) {
  ASSERT_TRUE(EnsureApplication());
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    int width, height;
    bool fits;  // the size asked for fits
  } cases[] = {{300, 200, true}, {free.width() - 100, 200, true}, {1200, 900, false},
               {free.width() + 500, free.height() + 500, false}, {200, free.height(), false}};
  for (const Case& c : cases) {
    QWidget window;
    FitToScreen(window, c.width, c.height);
    window.show();
    const std::string asked = std::to_string(c.width) + "x" + std::to_string(c.height);
    if (c.fits) {
      EXPECT_EQ(window.size(), QSize(c.width, c.height)) << asked;
    } else {
      EXPECT_LE(window.width(), std::min(c.width, free.width())) << asked;
      EXPECT_LT(window.height(), free.height()) << asked;  // a title bar's room above it
      // Cut no more than a frame needs.
      EXPECT_GE(window.height(), std::min(c.height, free.height()) - 80) << asked;
      EXPECT_GE(window.width(), std::min(c.width, free.width()) - 40) << asked;
    }
    EXPECT_TRUE(free.contains(window.frameGeometry())) << asked;
    const QPoint centre = window.frameGeometry().center() - free.center();
    EXPECT_LE(std::abs(centre.x()), 40) << asked;
    EXPECT_LE(std::abs(centre.y()), 40) << asked;
  }
}

TEST(Settings, SectionsWithBlanksRoundTripInTheTemporaryFolder) {
  ASSERT_TRUE(EnsureApplication());
  const test_support::ScratchFolder scratch("qw_platform_qt_settings");
  const fs::path& dir = scratch.path();
  SetSettingsFolder(dir);
  EXPECT_EQ(GetSetting("ZEK_WIN6", "Settings", "VerCheckFlag", "False"), "False");
  SaveSetting("ZEK_WIN6", "Recent Files2", "RecentFile1", "/work/A.TJ3");
  SaveSetting("ZEK_WIN6", "Recent Files2", "RecentFile2", "/作業/B.TJ3");
  SaveSetting("ZEK_WIN6", "Settings", "VerCheckFlag", "True");
  EXPECT_EQ(GetSetting("ZEK_WIN6", "Recent Files2", "RecentFile2"), "/作業/B.TJ3");
  EXPECT_EQ(GetSetting("ZEK_WIN6", "Settings", "VerCheckFlag", "False"), "True");
  EXPECT_TRUE(fs::exists(dir / "ZEK_WIN6.ini"));
  DeleteSetting("ZEK_WIN6", "Recent Files2");
  EXPECT_EQ(GetSetting("ZEK_WIN6", "Recent Files2", "RecentFile1", "-"), "-");
  EXPECT_EQ(GetSetting("ZEK_WIN6", "Settings", "VerCheckFlag"), "True");
  SetSettingsFolder({});
}

TEST(SingleInstance, ASecondLockIsRefusedUntilTheFirstEnds) {
  const test_support::ScratchFolder scratch("qw_platform_qt_lock");
  const fs::path& dir = scratch.path();
  auto first = std::make_unique<SingleInstanceLock>();
  SingleInstanceLock second;
  EXPECT_TRUE(first->Acquire("PLOX_V6", dir));
  EXPECT_FALSE(second.Acquire("PLOX_V6", dir));
  first.reset();
  EXPECT_TRUE(second.Acquire("PLOX_V6", dir));
}

// What another user of a shared program folder may leave at the lock's name: the start
// goes on without a lock, as where none can be made, and touches nothing else. A lock
// made anew is 0644 whatever the umask, so another user's instance can open it.
TEST(SingleInstance, OnlyARegularFileOfItsOwnNameIsTakenAsTheLock) {
  const test_support::ScratchFolder scratch("qw_platform_qt_lock_odd");
  const fs::path& dir = scratch.path();
  const fs::path lock = dir / "PLOX_V6.lock", target = dir / "private";
  struct Case {
    const char* what;
    void (*plant)(const fs::path& lock, const fs::path& target);
  } cases[] = {
      {"symlink to a private file",
       [](const fs::path& l, const fs::path& t) {
         std::ofstream(t) << "secret";
         fs::permissions(t, fs::perms::owner_read | fs::perms::owner_write);
         fs::create_symlink(t, l);
       }},
      {"dangling symlink", [](const fs::path& l, const fs::path& t) { fs::create_symlink(t, l); }},
      {"FIFO", [](const fs::path& l, const fs::path&) { ASSERT_EQ(::mkfifo(l.c_str(), 0644), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(lock);
    fs::remove(target);
    c.plant(lock, target);
    const bool had_target = fs::exists(target);
    SingleInstanceLock l;
    std::promise<bool> taken;
    std::future<bool> answer = taken.get_future();
    std::thread start([&] { taken.set_value(l.Acquire("PLOX_V6", dir)); });
    // A start that does not wait answers at once; the limit is only for one that does.
    if (answer.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
      ADD_FAILURE() << "the start waits at the lock";
      // Meets a waiting open of either side and never waits itself (a FIFO opened for
      // reading and writing), until the start has answered.
      while (answer.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        const int w = ::open(lock.c_str(), O_RDWR | O_NONBLOCK);
        if (w >= 0) ::close(w);
      }
    }
    start.join();
    EXPECT_TRUE(answer.get());
    EXPECT_FALSE(l.Held());
    EXPECT_EQ(fs::exists(target), had_target);
    if (had_target) {
      EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
      std::ifstream in(target);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "secret");
    }
    EXPECT_TRUE(fs::is_symlink(lock) || fs::is_fifo(lock));
  }
  fs::remove(lock);
  const mode_t old_mask = ::umask(077);
  SingleInstanceLock made;
  EXPECT_TRUE(made.Acquire("PLOX_V6", dir));
  ::umask(old_mask);
  EXPECT_TRUE(made.Held());
  EXPECT_EQ(fs::status(lock).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST(ChildProgram, WindowIsDisabledWhileTheChildRunsAndStillProcessesEvents) {
  ASSERT_TRUE(EnsureApplication());
  const test_support::ScratchFolder scratch("qw_platform_qt_child");
  const fs::path& dir = scratch.path();
  const fs::path prog = dir / "child.sh";
  test_support::Gate gate(dir / "gate");
  {
    std::ofstream f(prog);
    f << "#!/bin/sh\n" << gate.ShellWait() << "exit 3\n";
  }
  fs::permissions(prog, fs::perms::owner_all);
  Form f("frmWait");
  f.Show();
  bool disabled_meanwhile = false;
  int ticks = 0;
  QTimer timer;
  // The child ends once the window has had three ticks of its timer.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (++ticks == 3) gate.Open();
    if (!f.Widget()->isEnabled()) disabled_meanwhile = true;
  });
  timer.start(20);
  EXPECT_EQ(RunAndWaitDisabled(f.Widget(), prog, {}, dir), 3);
  EXPECT_TRUE(disabled_meanwhile);
  EXPECT_GT(ticks, 2);
  EXPECT_TRUE(f.Widget()->isEnabled());
  EXPECT_EQ(RunAndWaitDisabled(f.Widget(), dir / "missing", {}, dir), plat::kStartFailed);
}

TEST(Services, OffscreenUsesTheConsoleBoxAndShellOpenRefusesOddTargets) {
  ASSERT_TRUE(EnsureApplication());
  EXPECT_FALSE(HasDisplay());
  InstallMessageService();
  EXPECT_NE(dynamic_cast<plat::ConsoleMessageService*>(&plat::Messages()), nullptr);
  EXPECT_FALSE(ShellOpen("/no/such/file.csv"));
  EXPECT_FALSE(ShellOpen("javascript:alert(1)"));
}

// A box is as wide as its title needs: the title in bold beside the frame's icon and its
// three buttons, each a square as high as the title bar, with whatever icon the box shows.
// "トライアル終了" is far narrower than its title "寸法トライアルの確認".
TEST(Services, EveryBoxIsAsWideAsItsTitleWhateverItsIcon) {
  ASSERT_TRUE(EnsureApplication());
  struct Seen {
    int width = 0;
    int need = 0;
    bool icon = false;
  };
  std::vector<Seen> seen;
  SetMessageBoxHook([&](QMessageBox& box) {
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int bar = fm.height() + 8;
    seen.push_back({box.width(), fm.horizontalAdvance(box.windowTitle()) + 4 * bar,
                    !box.iconPixmap().isNull()});
    box.accept();
  });
  QtMessageService qt_boxes;
  const plat::Icon icons[] = {plat::Icon::None, plat::Icon::Information, plat::Icon::Exclamation,
                              plat::Icon::Critical, plat::Icon::Question};
  for (plat::Icon icon : icons)
    qt_boxes.Show("トライアル終了", plat::Buttons::OK, icon, 0, "寸法トライアルの確認");
  SetMessageBoxHook(nullptr);
  ASSERT_EQ(seen.size(), std::size(icons));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(static_cast<int>(icons[i]));
    EXPECT_EQ(seen[i].icon, i > 0);
    EXPECT_GE(seen[i].width, seen[i].need);
    // The icon takes room beside the text: never a narrower box than the one without.
    EXPECT_GE(seen[i].width, seen[0].width);
  }
}

// A box without a title of its own shows the program's title, as wide as that title
// needs; one with a title of its own keeps it. Unnamed, the title stays empty for Qt.
TEST(Services, ABoxWithoutATitleOfItsOwnShowsTheProgramsTitle) {
  ASSERT_TRUE(EnsureApplication());
  std::vector<std::string> titles;
  SetMessageBoxHook([&](QMessageBox& box) {
    titles.push_back(box.windowTitle().toStdString());
    box.accept();
  });
  QtMessageService qt_boxes;
  qt_boxes.Show("作成終了", plat::Buttons::OK, plat::Icon::None, 0, "");
  SetApplicationTitle("Quorvin6");
  qt_boxes.Show("作成終了", plat::Buttons::OK, plat::Icon::None, 0, "");
  qt_boxes.Show("作成終了", plat::Buttons::OK, plat::Icon::Critical, 0, "エラー");
  SetApplicationTitle("");
  SetMessageBoxHook(nullptr);
  EXPECT_EQ(titles, (std::vector<std::string>{"", "Quorvin6", "エラー"}));
}

// What the desktop's opener is handed: a local file by its absolute path (a relative one
// is of the current folder), a web page as it is; refused targets never reach it.
TEST(Services, ShellOpenHandsOverAbsolutePaths) {
  test_support::ScratchFolder dir;
  std::filesystem::create_directories(dir / "DATA");
  std::ofstream(dir / "DATA" / "a_KhTrl.CSV") << "x\r\n";
  std::error_code ec;
  const auto before = std::filesystem::current_path(ec);
  std::filesystem::current_path(dir.path());
  const std::string abs = (std::filesystem::current_path() / "DATA" / "a_KhTrl.CSV").string();
  std::vector<std::string> handed;
  bool works = true;
  SetShellOpenHook([&](std::string_view t) {
    handed.emplace_back(t);
    return works;
  });
  struct Case {
    const char* target;
    bool works, result;
    std::string handed;  // empty: the opener is not asked
  } cases[] = {
      {"DATA/a_KhTrl.CSV", true, true, abs},
      {"./DATA/../DATA/a_KhTrl.CSV", true, true, abs},
      {"DATA/a_KhTrl.CSV", false, false, abs},
      {"DATA/missing.CSV", true, false, ""},
      {"https://quorvin.example/faq/", true, true, "https://quorvin.example/faq/"},
      {"javascript:alert(1)", true, false, ""},
      {"", true, false, ""},
  };
  for (const Case& c : cases) {
    handed.clear();
    works = c.works;
    EXPECT_EQ(ShellOpen(c.target), c.result) << c.target;
    EXPECT_EQ(handed,
              c.handed.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.handed})
        << c.target;
  }
  EXPECT_EQ(ShellTarget("DATA/a_KhTrl.CSV"), abs);
  SetShellOpenHook(nullptr);
  std::filesystem::current_path(before, ec);
}

// The desktop's opener as ShellOpen watches it: to its end, however long that takes,
// while the event loop goes on. Each end reports its code: at once, once the window has
// done work of its own after every call returned (as late as a fixed watch would have given
// up), and one held until that slow one has ended. A program that cannot start is refused at once and
// reports nothing. The test waits for the ends themselves.
TEST(Services, TheOpenerIsWatchedUntilItEnds) {
  ASSERT_TRUE(EnsureApplication());
  test_support::ScratchFolder dir;
  test_support::Gate slow(dir / "slow"), after_slow(dir / "after_slow");
  const std::string slow_script = slow.ShellWait() + "exit 3";
  const std::string held = after_slow.ShellWait() + "exit 4";
  struct Case {
    const char* script;
    int code;
  } cases[] = {
      {"exit 0", 0}, {"exit 3", 3}, {"exit 4", 4}, {slow_script.c_str(), 3}, {held.c_str(), 4}};
  constexpr int kSlow = 3;
  std::map<int, int> ended;  // case -> the code its end reported
  QEventLoop loop;
  int ticks = 0;
  QTimer ticking;  // the window's own work meanwhile
  // The slow opener goes on once the window has done some work of its own meanwhile.
  QObject::connect(&ticking, &QTimer::timeout, [&] {
    if (++ticks == 1) slow.Open();
  });
  ticking.start(50);
  for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
    const std::filesystem::path prog = dir / ("opener" + std::to_string(k));
    std::ofstream(prog) << "#!/bin/sh\n" << cases[k].script << "\n";
    std::filesystem::permissions(prog, std::filesystem::perms::owner_all);
    ASSERT_TRUE(StartAndWatch(prog, {"/tmp/x.csv"}, [&, k](int code) {
      ended[k] = code;
      if (k == kSlow) after_slow.Open();
      if (ended.size() == std::size(cases)) loop.quit();
    })) << cases[k].script;
  }
  // Nothing is waited for in the call.
  EXPECT_TRUE(ended.empty());
  bool called = false;
  EXPECT_FALSE(StartAndWatch(dir / "none", {}, [&](int) { called = true; }));
  QTimer::singleShot(std::chrono::minutes(2), &loop, &QEventLoop::quit);  // a guard only
  loop.exec();
  ASSERT_EQ(ended.size(), std::size(cases));
  for (int k = 0; k < static_cast<int>(std::size(cases)); ++k)
    EXPECT_EQ(ended[k], cases[k].code) << cases[k].script;
  EXPECT_FALSE(called);
  EXPECT_GT(ticks, 0);
}

// ShellOpen reports a failure to open: an opener that ends non-zero within its start-up
// grace. A later end is that of the program that opened the document (xdg-open runs it
// itself under a desktop it does not know, and passes on its exit): nothing is said,
// however it ended. The openers stand in for xdg-open; some wait at a gate until the test
// lets them go, and each grace makes its end fall within the start-up or after it, whatever
// the clock says. The test waits for the openers' ends.
TEST(Services, ShellOpenReportsAFailureToOpenNotTheEndOfWhatOpened) {
  ASSERT_TRUE(EnsureApplication());
  test_support::ScratchFolder dir;
  const fs::path document = dir / "manual.pdf";
  std::ofstream(document) << "%PDF-1.4\n";
  using std::chrono::hours;
  using std::chrono::milliseconds;
  struct Case {
    std::string end;
    bool held;  // waits at the gate first
    milliseconds grace;
    bool reported;
  } cases[] = {
      {"exit 1", false, hours(1), true},          // refused at once: a bad call
      {"exit 3", false, hours(1), true},          // nothing to open it with
      {"exit 0", false, hours(1), false},         // opened
      {"exit 1", true, milliseconds(0), false},   // ran, then ended with an error
      {"exit 4", true, milliseconds(0), false},   // a viewer closed with an error or killed
      {"kill -9 $$", true, milliseconds(0), false},
      {"exit 4", true, hours(1), true},           // the same end, within the start-up
      {"exit 0", false, milliseconds(0), false},
  };
  for (const Case& c : cases) {
    const fs::path opener = dir / "opener";
    test_support::Gate gate(dir / "gate");
    const std::string script = (c.held ? gate.ShellWait() : std::string()) + c.end;
    std::ofstream(opener) << "#!/bin/sh\n" << script << "\n";
    fs::permissions(opener, fs::perms::owner_all);
    SetShellOpenerProgram(opener);
    SetShellOpenGrace(c.grace);
    int failed = 0;
    int code = -1;
    QEventLoop loop;
    SetShellOpenEndHook([&](int end) {
      code = end;
      loop.quit();
    });
    ASSERT_TRUE(ShellOpen(document.string(), [&] { ++failed; })) << script;
    gate.Open();
    QTimer::singleShot(std::chrono::minutes(2), &loop, &QEventLoop::quit);  // a guard only
    if (code < 0) loop.exec();
    EXPECT_GE(code, 0) << script;
    EXPECT_EQ(failed, c.reported ? 1 : 0) << script;
  }
  SetShellOpenEndHook(nullptr);
  SetShellOpenGrace(milliseconds(-1));
  SetShellOpenerProgram({});
}

}  // namespace
