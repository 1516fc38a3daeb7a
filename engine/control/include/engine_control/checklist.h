// Input check list: before anything is calculated the engine lists its input, as read from
// VXMJKN.CAL, twice: as the plain text CHECKLIST.TXT and as the first chapter of the report,
// the page nnCHKLST.PDT with its generated templates CHKLST0.PFM, CHKLST1.PFM ...
//
// Files of the working folder: CHKLIST.TMP (the list in sections, each opened by a line
// beginning with "@"), CHKCNT.TMP (the line count of each section), CHKLSTn.PFM, the page
// and CHECKLIST.TXT. Reads the engine's design and condition tables, changes none of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine_control/page_writer.h"

namespace engine {

inline constexpr const char* kChecklistTmp = "CHKLIST.TMP";
inline constexpr const char* kChecklistCount = "CHKCNT.TMP";
inline constexpr const char* kChecklistText = "CHECKLIST.TXT";

// Text of the check list in the making: UTF-8 with "\n" line ends, written out as CP932
// lines with CR LF. A literal without "\n" is continued by the next one on the same line.
class ChecklistOut {
 public:
  ChecklistOut& operator<<(std::string_view text) {
    text_ += text;
    return *this;
  }
  const std::string& Text() const { return text_; }
  // Writes the text to the file, created anew (append adds to its end). False when the file
  // cannot be opened or written.
  bool Save(const std::string& path, bool append = false) const;

 private:
  std::string text_;
};

// checklist_make: write_checklist_tmp, count_checklist_sections, write_checklist_pdt,
// write_checklist_txt, in this order. A file that cannot be created is reported and the
// run goes on without what depends on it. Returns 0.
int checklist_make();

// CHKLIST.TMP: the design-condition, ground, check-point, force, dimension-point and the
// optional sections. False (after its message) when the file cannot be created.
bool write_checklist_tmp();
// Reads CHKLIST.TMP, writes CHKCNT.TMP.
bool count_checklist_sections();
// Reads CHKCNT.TMP and CHKLIST.TMP, writes the templates and the page.
bool write_checklist_pdt();
// Copies CHKLIST.TMP without its markers into CHECKLIST.TXT and appends the block list, the
// partial-factor list of the method in force and the anchor table.
bool write_checklist_txt();

// The layers a run with 「液状化土圧、動水圧」 on takes as liquefied (in the earthquake,
// below the residual water level), as the design-conditions page and the check list name
// them: "背面土(単層)" for the single backfill layer, else "a点 第2層 ( +0.300m～ -5.000m)",
// one a layer; none when no layer is flagged.
std::vector<std::string> liquefied_layers();

// A line of CHKLIST.TMP as its readers take it: pieces of at most 255 CP932 bytes, cut at a
// character boundary (an empty line is one empty piece).
std::vector<std::string> checklist_line_pieces(std::string_view line);
// Line counts of the sections of the check-list lines (pieces), marker lines excluded.
std::vector<int> checklist_section_counts(const std::vector<std::string>& pieces);

// Sections of CHKLIST.TMP.
void checklist_conditions(ChecklistOut& out);
void checklist_ground(ChecklistOut& out);
void checklist_check_points(ChecklistOut& out);
void checklist_other_forces(ChecklistOut& out);
void checklist_dimension_points(ChecklistOut& out);
void checklist_backwash(ChecklistOut& out);
void checklist_fill_shape(ChecklistOut& out);
void checklist_earth_input(ChecklistOut& out);
void checklist_tsunami(ChecklistOut& out);

// Lists appended to CHECKLIST.TXT.
void checklist_block_text(ChecklistOut& out);
void checklist_psf_h19_text(ChecklistOut& out);
void checklist_psf_h30_text(ChecklistOut& out);
void checklist_anchor_text(ChecklistOut& out);

// Tables of the page. mode 0: the check-list page (all four situations); mode 1: the
// design-conditions page (only the situations examined).
void checklist_block_table(PageWriter& page);
void checklist_psf_h19(PageWriter& page, int mode);
void checklist_psf_h30(PageWriter& page, int mode);
void checklist_anchor_table(PageWriter& page);

}  // namespace engine
