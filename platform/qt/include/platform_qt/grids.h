// The two grids of the forms. Rows and columns count from 0, fixed (header) ones
// included; sizes in twips. Fixed rows and columns are shown shaded and cannot be
// edited.
//
// FlexGrid: the flexible display grid (result tables, summaries): cells set by code,
// the user selects cells.
// InputGrid: the editable grid of the input pages and the block dialogs: typed entries
// stay in the grid until the form reads them back; CellEdited tells a form that the
// user has changed a cell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform_qt/controls.h"

class QTableWidget;

namespace plat::qt {

class StatusBar;

// Cell alignments as the forms number them: 0-2 left (top, centre, bottom), 3-5 centre,
// 6-8 right, 9 general (text left, numbers right).
enum CellAlign {
  kAlignLeftTop = 0,
  kAlignLeftCenter = 1,
  kAlignLeftBottom = 2,
  kAlignCenterTop = 3,
  kAlignCenterCenter = 4,
  kAlignCenterBottom = 5,
  kAlignRightTop = 6,
  kAlignRightCenter = 7,
  kAlignRightBottom = 8,
  kAlignGeneral = 9
};

// What both grids share.
class GridBase : public Control {
 public:
  int Rows() const;
  int Cols() const;
  void SetRows(int rows);
  void SetCols(int cols);
  int FixedRows() const { return fixed_rows_; }
  int FixedCols() const { return fixed_cols_; }
  void SetFixedRows(int n);
  void SetFixedCols(int n);

  // A cell's text (empty outside the grid; setting outside the grid does nothing).
  std::string CellText(int row, int col) const;
  // The lines the cell shows as it is drawn: its text broken at its line breaks and, in a
  // cell that wraps, where it wraps.
  std::vector<std::string> ShownLines(int row, int col) const;
  void SetCellText(int row, int col, std::string_view text);
  std::string TextMatrix(int row, int col) const { return CellText(row, col); }
  void SetTextMatrix(int row, int col, std::string_view text) { SetCellText(row, col, text); }
  // Fills the row from column 0 on, one cell per tab-separated field.
  void SetRowText(int row, std::string_view tab_separated);
  void Clear();  // empties every cell, the size stays

  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);  // 0 hides the column
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);  // 0 hides the row
  int DefaultRowHeight() const { return default_row_height_; }
  // The height of every row not given one by SetRowHeight, present and later.
  void SetDefaultRowHeight(int twips);
  int ColAlignment(int col) const;
  void SetColAlignment(int col, int align);
  void SetHeaderAlignment(int align);
  bool ColVisible(int col) const;
  void SetColVisible(int col, bool on);

  // The current cell.
  int Row() const;
  int Col() const;
  void SetCurrentCell(int row, int col);
  int TopRow() const;
  int LeftCol() const;
  void SetTopRow(int row);
  void SetLeftCol(int col);

  // False stops repainting around a batch of changes; True repaints once.
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool on);

  void SetCellBackColor(int row, int col, plat::Rgb color);
  void SetCellForeColor(int row, int col, plat::Rgb color);
  plat::Rgb CellForeColor(int row, int col) const;  // black when never set
  void SetCellBold(int row, int col, bool on);
  bool CellBold(int row, int col) const;

  // (top row, left column) after the visible top-left cell changed.
  Event<int, int> Scrolled;
  Event<> Click;
  Event<> DblClick;
  Event<> EnterCell;

  QTableWidget* Table() const { return table_; }
  void OnScroll();                          // internal
  void OnCurrentChanged(int row, int col);  // internal

 protected:
  GridBase(Parent parent, std::string name, int index, bool editable);
  void Restyle(int row, int col);
  void RestyleAll();
  virtual bool CellEditable(int row, int col) const;
  // Called after texts changed (a cell, a row text, Clear) and when Redraw comes on.
  virtual void TextsChanged() {}
  // The alignment a cell is shown with.
  virtual int AlignmentOf(int row, int col) const;
  // The least row height in twips (0: none).
  virtual int MinRowHeight() const { return 0; }
  int RowPixels(int twips) const;

  QTableWidget* table_;
  int fixed_rows_ = 1;
  int fixed_cols_ = 0;
  int default_row_height_ = 300;
  int header_align_ = kAlignCenterCenter;
  std::vector<int> col_align_;
  std::vector<int> col_width_;
  std::vector<bool> col_visible_;
  std::vector<bool> own_height_;  // rows given a height of their own
  bool redraw_ = true;
  bool filling_ = false;
  int top_row_ = -1, left_col_ = -1;
};

// Merging joins neighbouring cells of equal text into one cell: along a row where
// MergeRow(row) is set, down a column where MergeCol(col) is set. MergeCells 0 merges
// nothing; 1 merges freely; 2 joins cells of a row only where the cells above them are
// joined too (the first row is free); 3 joins cells of a column only where the cells to
// their left are joined too; 4 both. Runs along rows are taken first; a cell already in
// one is not joined down its column. The merging follows every change of a text while
// Redraw is on, and is redone when Redraw is switched on.
class FlexGrid : public GridBase {
 public:
  FlexGrid(Parent parent, std::string name, int index = -1);

  int MergeCells() const { return merge_cells_; }
  void SetMergeCells(int mode);
  bool MergeRow(int row) const;
  void SetMergeRow(int row, bool on);
  bool MergeCol(int col) const;
  void SetMergeCol(int col, bool on);
  // The merged cell (top-left corner and extent) that holds (row, col); 1 x 1 when the
  // cell stands alone.
  struct Span {
    int row, col, rows, cols;
  };
  Span MergedSpan(int row, int col) const;

  // Alignment of the fixed cells of a column (kAlignCenterCenter ...); -1 for the
  // header alignment.
  int FixedAlignment(int col) const;
  void SetFixedAlignment(int col, int align);

  // The least height of every row; a shorter RowHeight is raised to it.
  int RowHeightMin() const { return row_height_min_; }
  void SetRowHeightMin(int twips);
  // Texts wider than their cell wrap onto further lines.
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool on);
  // Scroll bars: 0 none, 1 horizontal, 2 vertical, 3 both. Scrolling by code still works.
  void SetScrollBars(int bars);

 protected:
  void TextsChanged() override;
  int AlignmentOf(int row, int col) const override;
  int MinRowHeight() const override { return row_height_min_; }

 private:
  void ApplyMerges();
  int merge_cells_ = 0;
  std::vector<bool> merge_row_, merge_col_;
  std::vector<int> fixed_align_;
  std::vector<Span> spans_;
  int row_height_min_ = 0;
  bool word_wrap_ = false;
};

class InputGrid : public GridBase {
 public:
  InputGrid(Parent parent, std::string name, int index = -1);

  // The rows in use: the last row below the fixed rows that holds an entry in any
  // column, counted from the first data row (0 when none holds one).
  int DataRows() const;
  // The first column of the rows up to DataRows() that is empty gets the row's number in
  // the pattern ("#0"), 1 for the first data row: a row typed below the last one reads
  // as the rows a show filled in. A form whose column 0 numbers its rows calls it after
  // each edit.
  void NumberDataRows(std::string_view pattern);

  // Display pattern of the column's numbers ("0", "0.00"; empty for none): a number
  // entered in the column is kept as formatted by the pattern.
  std::string ColFormat(int col) const;
  void SetColFormat(int col, std::string_view pattern);
  // Type 1: the column's cells are drop-down lists of the entries of list ("a|b|c");
  // a cell holds the chosen entry's text.
  int ColCellType(int col) const;
  void SetColCellType(int col, int type);
  std::string ColComboList(int col) const;
  void SetColComboList(int col, std::string_view list);
  std::vector<std::string> ComboEntries(int col) const;
  // In every row whose cell in key_col reads exactly text, the cell in col is locked.
  void LockColumnWhen(int col, int key_col, std::string_view text);
  void ClearColumnLocks();
  bool CellLocked(int row, int col) const;

  bool GridEnabled() const { return grid_enabled_; }
  void SetGridEnabled(bool on);

  // Hints: while the current cell is in a column with a hint, the hint is written to
  // panel `panel` of the status bar.
  void SetColHint(int col, std::string_view hint);
  void SetHintPanel(StatusBar* bar, int panel = 1);
  void SetShowHints(bool on) { show_hints_ = on; }

  const std::string& GridName() const { return grid_name_; }
  void SetGridName(std::string name) { grid_name_ = std::move(name); }
  // Set-up calls of the forms whose effect lies inside the grid; kept, no effect here.
  void InitEditing(bool flag, int n);
  void SetFixedColsAsCells(bool on);

  // Commits a cell being edited, so its typed text is in the grid.
  void EndEdit();
  // What a user's typing into a cell does: the text is entered (formatted by the
  // column's pattern) and CellEdited raised. A locked cell, a fixed cell or a disabled
  // grid refuses it (returns false).
  bool UserEdit(int row, int col, std::string_view text);

  Event<> CellEdited;

  void OnItemEdited(int row, int col);  // internal

 protected:
  bool CellEditable(int row, int col) const override;

 private:
  std::string Normalise(int col, std::string_view text) const;
  struct Lock {
    int col, key_col;
    std::string text;
  };
  std::vector<std::string> col_format_;
  std::vector<int> col_type_;
  std::vector<std::string> col_list_;
  std::vector<std::string> col_hint_;
  std::vector<Lock> locks_;
  bool grid_enabled_ = true;
  bool show_hints_ = true;
  StatusBar* hint_bar_ = nullptr;
  int hint_panel_ = 1;
  std::string grid_name_;
};

}  // namespace plat::qt
