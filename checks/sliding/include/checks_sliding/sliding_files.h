// The files of the straight-line sliding dialog and the plain rules behind it: the load
// rows from the eccentric-load table, the user's inputs beside the data set (.SBL), the
// results for the results summary (VXMSBL.DAT), the defaults, the grid's texts and
// colours and the factor frame by design method.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "checks_sliding/straight_sliding.h"
#include "platform/canvas.h"

namespace sliding {

// The results for the summary, in the program folder: per load row two lines, the case
// number and surcharge flag (integers), then the value and its allowable (F and Fa, or
// the method's ratio and 1). The summary reads four items per row across line ends.
inline constexpr const char* kSlidingResultsFile = "VXMSBL.DAT";
// The inputs beside the data set: <data path> + this.
inline constexpr const char* kSlidingInputsExt = ".SBL";
inline constexpr const char* kSlidingTitle = "直線すべり";

// ResetSlidingCases: no load rows; every row and result slot zero.
void ResetSlidingCases(SlidingRecords& r);

enum class SlidingLoadStatus { Read, Missing, Damaged };
struct SlidingLoadResult {
  SlidingLoadStatus status = SlidingLoadStatus::Read;
  std::string message;  // the box's text when not Read
};

// ReadSlidingLoads: the run header and items 1-7 of every row of VXMHSK.DAT in folder,
// in file order. Missing: no rows, the message "計算結果ファイル[VXMHSK.DAT]が開けません".
// Damaged (the table's reader refuses a line, or the method is outside 0-2): nothing
// changed, the message names the line.
SlidingLoadResult ReadSlidingLoads(const std::filesystem::path& folder, SlidingRunHeader& header,
                                   SlidingCases& rows, int16_t& count);

// The 31 input boxes in box order, and back (StartPoint aside).
std::array<double, 31> BoxValues(const SlidingInputs& in);
void SetBoxValues(SlidingInputs& in, const std::array<double, 31>& boxes);

// SlidingDefaults: the inputs of a data set without .SBL; base is the wall base level
// of the figure view (wall base, both mound tops).
SlidingInputs SlidingDefaults(double base);

enum class SlidingInputsStatus { Read, Missing, Damaged };
// ReadSlidingInputs: the .SBL file into in. Values 1-16 are needed (16 selects the start
// at b' when not 0); later values that the file does not hold take their fallbacks
// (blocks 0, block unit weights 22.6 and 12.5, factors of waves and tsunami 1.2, γR and
// γS 1.0); values after the 32nd are ignored. Missing or Damaged (ends before value 16,
// or an item is no number): in is left as it was.
SlidingInputsStatus ReadSlidingInputs(const std::filesystem::path& file, SlidingInputs& in);
// WriteSlidingInputs: the 32 values one a line, written whole or not at all.
bool WriteSlidingInputs(const std::filesystem::path& file, const SlidingInputs& in);
// WriteSlidingResults: VXMSBL.DAT of the rows in use, written whole or not at all.
bool WriteSlidingResults(const std::filesystem::path& file, const SlidingRecords& r);

// The caption a message names box k by (its label without the padding blanks; a factor
// box by its frame, column and situation under the method).
std::string SlidingBoxLabel(int k, int method);

// CheckSlidingTexts: the calculate button's first check, on the texts: the first box
// (in box order; boxes 23-30 only under H30) that is no number (an empty box counts 0),
// negative where it cannot be (every box but the levels 0-2, 9, 10) or beyond its range
// (levels -100 to 100 m, widths, heights and the block sizes 0 to 100 m, slopes n 0 to
// 20, unit weights 0 to 100 kN/m3, kh 0 to 1, factors 0 to 10); then the V and H typed
// into the grid row by row (no number, or beyond ±100000 kN/m). φ between 0 and 90 and
// factors above 0 are CheckSlidingInputs'. box is the box refused, or -1 with row and col
// (grid row 1.., column 2 or 3) for a grid cell.
struct SlidingTextProblem {
  int box = -1;
  int row = 0, col = 0;
  std::string message;
};
std::optional<SlidingTextProblem> CheckSlidingTexts(
    const std::array<std::string, 31>& boxes,
    const std::vector<std::array<std::string, 2>>& loads, const SlidingRecords& r);

// The calculate button's mound check, on the numbers of the boxes: both rubble layers
// (boxes 1-2 land side, 9-10 sea side) at least 0.0001 thick.
bool MoundLayersThick(const std::array<double, 31>& boxes);
inline constexpr const char* kMoundWarning =
    "マウンド厚が0.0以下となります。\r\n捨石天端、下端高を確認して下さい。";
inline constexpr const char* kInputCheckTitle = "入力確認";

// The "<file> が読めません。初期値を表示します。" box of a damaged .SBL, and the box of a
// file that cannot be written.
std::string SlidingInputsDamagedMessage(const std::string& file);
std::string CannotWriteMessage(const std::string& file);

// The grid: 10 columns, the header texts by method (column 9 "Ｆ", "耐力作用比" or the
// report's name of the ratio), one text of tab-separated cells per row, and the value
// cell's colour (blue satisfied, red failed; black when the cell is empty).
inline constexpr int kGridCols = 10;
inline constexpr plat::Rgb kSatisfied = plat::MakeRgb(0, 0, 255);
inline constexpr plat::Rgb kFailed = plat::MakeRgb(255, 0, 0);
inline constexpr plat::Rgb kPlain = plat::MakeRgb(0, 0, 0);
std::array<std::string, kGridCols> SlidingGridHeader(int method, const std::string& ratio_term);
struct SlidingGridRow {
  std::string text;
  plat::Rgb value_colour = kPlain;
};
std::vector<SlidingGridRow> SlidingGridRows(const SlidingRecords& r);

// The factor frame by method: caption, width (twips), the three column captions ("" for a
// hidden column) and whether boxes 23-30 are in use.
struct SlidingFrameLayout {
  std::string caption;
  int width = 0;
  std::array<std::string, 3> columns;
  bool h30_boxes = false;
};
SlidingFrameLayout FrameLayout(int method);

}  // namespace sliding
