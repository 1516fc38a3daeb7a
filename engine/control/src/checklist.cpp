// Input check list: the steps of checklist_make and the cutting of CHKLIST.TMP into the
// generated templates of the page.
#include "engine_control/checklist.h"

#include <cstdlib>
#include <optional>

#include "checklist_tables.h"
#include "engine_control/settings.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/textfile.h"

namespace engine {

namespace {

// The readers of the list take at most 255 bytes of a line at a time.
constexpr int kPieceBytes = 255;

void report_unopened(const std::string& file) {
  plat::MsgBox(file + " OPEN不可", plat::Buttons::OK, plat::Icon::None, "error");
}

// CHKLIST.TMP as pieces, nullopt when it cannot be read.
std::optional<std::vector<std::string>> read_pieces(const std::string& path) {
  auto lines = plat::ReadAllLines(path);
  if (!lines) return std::nullopt;
  std::vector<std::string> pieces;
  for (const std::string& line : *lines) {
    for (std::string& p : checklist_line_pieces(line)) pieces.push_back(std::move(p));
  }
  return pieces;
}

bool is_marker(const std::string& piece) { return !piece.empty() && piece[0] == '@'; }

}  // namespace

bool ChecklistOut::Save(const std::string& path, bool append) const {
  plat::TextWriter w;
  if (!w.Open(path, append ? plat::TextWriter::Mode::Append : plat::TextWriter::Mode::Replace)) {
    return false;
  }
  std::size_t start = 0;
  while (start < text_.size()) {
    std::size_t end = text_.find('\n', start);
    if (end == std::string::npos) {
      w.Write(std::string_view(text_).substr(start));
      break;
    }
    w.WriteLine(std::string_view(text_).substr(start, end - start));
    start = end + 1;
  }
  return w.Commit();
}

std::vector<std::string> checklist_line_pieces(std::string_view line) {
  std::vector<std::string> pieces;
  do {
    std::string piece = plat::Cp932Truncate(line, kPieceBytes);
    if (piece.empty() && !line.empty()) {  // a character that cannot be cut: take it whole
      piece = std::string(line.substr(0, 1));
    }
    line.remove_prefix(piece.size());
    pieces.push_back(std::move(piece));
  } while (!line.empty());
  return pieces;
}

std::vector<int> checklist_section_counts(const std::vector<std::string>& pieces) {
  std::vector<int> counts;
  bool started = false;
  int count = 0;
  for (const std::string& piece : pieces) {
    if (is_marker(piece)) {
      if (started) counts.push_back(count);
      started = true;
      count = 0;
    } else {
      ++count;
    }
  }
  if (started) counts.push_back(count);
  return counts;
}

bool write_checklist_tmp() {
  ChecklistOut out;
  checklist_conditions(out);
  checklist_ground(out);
  checklist_check_points(out);
  checklist_other_forces(out);
  checklist_dimension_points(out);
  if (cl::checklist_backwash_on()) checklist_backwash(out);
  if (cl::checklist_fill_shape_on()) checklist_fill_shape(out);
  if (cl::checklist_earth_input_on()) checklist_earth_input(out);
  if (cl::checklist_tsunami_on()) checklist_tsunami(out);
  if (!out.Save(kChecklistTmp)) {
    report_unopened(kChecklistTmp);
    return false;
  }
  return true;
}

namespace {

using Pieces = std::optional<std::vector<std::string>>;

bool count_sections(const Pieces& pieces) {
  if (!pieces) return false;
  ChecklistOut out;
  for (int count : checklist_section_counts(*pieces)) out << plat::CFormat("%d\n", count);
  if (!out.Save(kChecklistCount)) {
    report_unopened(kChecklistCount);
    return false;
  }
  return true;
}

bool write_pdt(const Pieces& pieces) {
  auto count_lines = plat::ReadAllLines(kChecklistCount);

  // One template per section: the marker is skipped, the section's lines copied.
  int templates = 0;
  if (pieces && count_lines) {
    std::size_t next = 0;
    for (const std::string& count_text : *count_lines) {
      int k = std::atoi(count_text.c_str());
      if (k < 0 || next >= pieces->size()) break;
      ++next;  // the section's marker
      std::vector<std::string> lines;
      for (int i = 0; i < k && next < pieces->size(); ++i) lines.push_back((*pieces)[next++]);
      std::string name = plat::CFormat("CHKLST%d.PFM", templates);
      if (!write_pfm(name, name, lines)) {
        report_unopened(name);
        break;
      }
      ++templates;
    }
  }

  PageWriter page;
  const std::string page_name = page_file_name(engine_settings.page_no[0], "CHKLST", ".PDT");
  if (!open_report_page(page, page_name, "入力データチェックリスト")) return false;
  page.Line("入力データチェックリスト");
  write_pdt_header(page);
  page.Unnumbered(0, "入力チェックリスト");
  for (int n = 0; n < templates; ++n) page.Template(0, plat::CFormat("CHKLST%d.PFM", n));
  checklist_block_table(page);
  if (cl::checklist_method() == 1) checklist_psf_h19(page, 0);
  if (cl::checklist_method() == 2) checklist_psf_h30(page, 0);
  if (cl::checklist_anchor_on()) checklist_anchor_table(page);
  // The check-list page ends with the file, without "$E".
  return page.Close();
}

bool write_txt(const Pieces& pieces) {
  ChecklistOut out;
  if (pieces) {
    for (const std::string& piece : *pieces) {
      if (!is_marker(piece)) out << piece << "\n";
    }
  }
  checklist_block_text(out);
  if (cl::checklist_method() == 1) checklist_psf_h19_text(out);
  if (cl::checklist_method() == 2) checklist_psf_h30_text(out);
  if (cl::checklist_anchor_on()) checklist_anchor_text(out);
  if (!out.Save(kChecklistText)) {
    report_unopened(kChecklistText);
    return false;
  }
  return true;
}

}  // namespace

bool count_checklist_sections() { return count_sections(read_pieces(kChecklistTmp)); }
bool write_checklist_pdt() { return write_pdt(read_pieces(kChecklistTmp)); }
bool write_checklist_txt() { return write_txt(read_pieces(kChecklistTmp)); }

int checklist_make() {
  // Without CHKLIST.TMP there is no list to cut or copy; the run goes on without it.
  if (!write_checklist_tmp()) return 0;
  // The three steps read the one file the run has just written: read and cut once.
  const Pieces pieces = read_pieces(kChecklistTmp);
  count_sections(pieces);
  write_pdt(pieces);
  write_txt(pieces);
  return 0;
}

}  // namespace engine
