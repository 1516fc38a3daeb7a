// The page of the fishing-port check, nnHSKKJ.PDT, with one block per row, and its drawing
// collection nnHSKKJ.PZA with one figure per row (φ not 0): the chart(s) used, their N
// curves and the row's point.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "checks_eccentric/hsk_rows.h"
#include "model/design_model.h"
#include "model/hsk_table.h"

namespace checks_eccentric {

// PadNum5: the integer right-aligned in 5 characters; a longer text keeps its last 5.
std::string PadNum5(int value);

// "M_HSK" + case number + surcharge flag + ".PZK".
std::string HskkjFigureName(const model::HskRow& row);

// The page's lines (UTF-8, without line ends) and the collection's.
struct HskkjFiles {
  std::vector<std::string> Page;
  std::vector<std::string> Drawings;
};
HskkjFiles BuildHskkjReport(const model::DesignModel& m, const model::HskTable& t,
                            const HensinModule& h);

// DrawHskkjFigure: one figure for the row of slot, appended to the collection's lines.
void DrawHskkjFigure(std::vector<std::string>& out, const std::string& name, int slot,
                     const HensinModule& h);

// WriteHskkjReport: nnHSKKJ.PZA then nnHSKKJ.PDT in the folder (nn entry 20 of the page
// numbers), both written atomically. False, with the file that failed in *failed, when one
// cannot be written; then neither replaces what was there.
bool WriteHskkjReport(const std::filesystem::path& folder, const model::DesignModel& m,
                      const model::HskTable& t, const HensinModule& h, std::string* failed);

}  // namespace checks_eccentric
