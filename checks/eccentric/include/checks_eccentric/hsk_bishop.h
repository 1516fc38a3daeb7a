// The rules of the Bishop-result dialog without its form: which rows need no check, the
// grid's headers and row texts, the typed F, the clipboard text for the slope-stability
// program and the .SBF side file of typed F values.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "model/hsk_table.h"
#include "checks_eccentric/hsk_rows.h"

namespace checks_eccentric {

inline constexpr const char* kNoCheck = "検討不要";
// The F cell of a row whose load the engine did not form (model::HskLoadFormed): nothing
// to check an F against, so it takes none.
inline constexpr const char* kNoLoad = "----";

// BishopNoCheck: true when the row reads "検討不要": i is 0.0001 or more below 0.1 and the
// design condition for i < 0.1 (BishopSmallInclinationReport) is 0, omit. An i within
// 0.0001 of 0.1 counts as 0.1, as on the engine's page.
bool BishopNoCheck(double i, int16_t small_inclination_report);

// The seven header texts of the grid by the table's method; term is the report term of H30.
std::array<std::string, 7> BishopGridHeaders(int method, const std::string& term);

// A grid row: case name, surcharge label, design H, q, 2b', i ("0.000") and F ("0.000"),
// "検討不要" or, where no load was formed, "----", as H, q and 2b' then; tab-separated.
std::string BishopGridRowText(const model::HskRow& row, const std::string& case_name,
                              bool no_check);

// The F of a cell: 0 for "検討不要" and "----", else the leading number of the text (0 when
// none).
double BishopCellValue(const std::string& text);

// A text typed into the F column: empty (no result, F 0) or one number that fits the field
// (model::HskBishopFFits). False otherwise, with the box naming the column's header in
// *message.
bool BishopTypedFOk(const std::string& text, const std::string& header, std::string* message);

// The caption of the clipboard button by the table's method.
std::string ClipboardButtonCaption(int method);

// The load table for the slope-stability program: a header line and one line per row, cells
// separated by tabs, CR LF after every line, numbers in the shortest decimal form; the
// analysis's load (q, 2b', and Hd under H19) "----" where the engine formed none.
std::string BishopClipboardText(const model::HskTable& table,
                                const std::array<std::string, 16>& case_names);

// <side-file base>.SBF.
std::filesystem::path SbfPath(const model::DesignModel& m);

// What ReadSbfFile found.
struct SbfRead {
  int BadLine = 0;      // the first line refused (from 1), 0 when none was
  std::string Message;  // the box naming it, empty when none was refused
};

// ReadSbfFile: every line "case,surcharge,F" gives F to the rows of that case and surcharge
// state (a later line wins); a line matching no row changes nothing, a missing file nothing.
// A line is refused, and gives nothing, unless it holds three items: a case 0-15, a flag 0
// or 1 and an F that fits its field (model::HskBishopFFits); the first refused names its
// line and item in Message.
SbfRead ReadSbfFile(const std::filesystem::path& file, std::vector<model::HskRow>& rows);

// WriteSbfFile: one line per row, F = 0 too, written atomically. False when it cannot be
// written (the old file kept).
bool WriteSbfFile(const std::filesystem::path& file, const std::vector<model::HskRow>& rows);

}  // namespace checks_eccentric

#include "geometry/figure_view.h"

namespace checks_eccentric {

// The wall's base level (m) as the figure's extents give it, computed on copies of the view
// and the model; 0 when no block or embankment point sets it.
double WallBaseLevel(const model::DesignModel& m, const geometry::FigureView& view);

}  // namespace checks_eccentric
