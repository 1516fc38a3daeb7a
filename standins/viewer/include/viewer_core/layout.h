// Lays report pages out on sheets counted in page lines: which template lines,
// headings and drawings stand on which sheet, at which line. Font-free: a sheet has a
// fixed number of lines and a drawing takes its height in lines (100 units a line).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "viewer_core/report.h"

namespace viewer {

// Where templates and drawings come from.
class ReportLibrary {
 public:
  virtual ~ReportLibrary() = default;
  // nullptr when not installed (or unreadable; problem then says why).
  virtual const Template* FindTemplate(const std::string& name, std::string* problem) = 0;
  virtual const Drawing* FindDrawing(const std::string& name) = 0;
};

// The report pages of a folder with the templates and drawings they name. Pages are the
// .PDT files of the folder in file-name order (an entry of that name that is no file, a
// folder or a FIFO, is not read: it stands as a page that says so); templates and drawings
// are looked up in
// the folder first, then in each extra folder (the installed templates), names matched
// without regard to letter case. A name is a plain file name: one with a folder part or
// ".." is not looked up (not installed). A template or drawing file that is no regular
// file or exceeds kMaxLibraryFileBytes is not read (a template then has its problem).
inline constexpr std::uintmax_t kMaxLibraryFileBytes = 16u << 20;
class ReportFolder : public ReportLibrary {
 public:
  struct PageFile {
    std::string file_name;
    Page page;
    std::string problem;  // why the file could not be read ("フォルダです"), else empty
  };

  ReportFolder(std::filesystem::path folder, std::vector<std::filesystem::path> extra = {});

  const std::vector<PageFile>& Pages() const { return pages_; }
  const Template* FindTemplate(const std::string& name, std::string* problem) override;
  const Drawing* FindDrawing(const std::string& name) override;
  // Problems met while reading drawing files ("FILE n行目: ...").
  const std::vector<std::string>& DrawingProblems() const { return drawing_problems_; }

 private:
  void IndexCollections();
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> extra_;
  std::vector<PageFile> pages_;
  std::map<std::string, std::unique_ptr<Template>> templates_;
  std::map<std::string, std::string> template_problems_;
  std::map<std::string, std::unique_ptr<Drawing>> drawings_;  // upper-case name
  std::map<std::string, bool> single_tried_;
  bool indexed_ = false;
  std::vector<std::string> drawing_problems_;
};

// One thing placed on a sheet.
struct SheetItem {
  enum class Kind { Heading, Lines, Drawing };
  Kind kind = Kind::Lines;
  int top = 0;     // first page line
  int height = 0;  // page lines taken
  // Heading: text with its number in front; level 0..3.
  std::string heading;
  int level = 0;
  bool numbered = false;
  // Lines: the filled template lines shown here (a slice when a long template is split).
  std::vector<FilledLine> lines;
  bool missing_note = false;  // first line is the note that the template is missing
  bool repeated_head = false;
  bool rule_after = false;  // "/F" closing rule under the last line
  // Drawing (alone, or under the lines of its template).
  const Drawing* drawing = nullptr;
  double drawing_scale = 1.0;   // < 1 when a drawing taller than a sheet is shrunk
  std::string missing_drawing;  // name of a drawing that was not found
};

struct Sheet {
  int page_index = 0;  // index into the page list
  std::vector<SheetItem> items;
};

struct LayoutOptions {
  int lines_per_sheet = 64;
};

// Numbered-heading texts for a whole page set: level 0 counts chapters across the set,
// levels 1 to 3 count within their parent ("1", "1.1", "1.1.1"). Result per page, per
// heading item in order.
std::vector<std::vector<std::string>> NumberHeadings(const std::vector<const Page*>& pages);

// Lays out the selected pages (selected[i] for pages[i]; empty = all). Every page begins a
// new sheet. Headings keep with what follows, up to its first printed block (blank lines
// under a heading go with both); "$1" begins a sheet; "$2" keeps with the
// block before; "$R n" keeps the next n template lines together (a heading among them
// keeps with them and counts one); a "$H" head is repeated at the top of a continued table;
// "/F" draws a closing rule. A template that is not installed shows a note and then its
// field texts in field order.
std::vector<Sheet> LayoutPages(const std::vector<const Page*>& pages, ReportLibrary& library,
                               const std::vector<bool>& selected = {},
                               const LayoutOptions& options = {});

// The title of a printed or exported set, by what it holds: the one page's title, or the
// first page's with how many more ("入力データチェックリスト ほか 27 帳票"), after the first
// page's data name when it has one ("岸壁A - 支持力の検討"). Empty for no pages.
std::string DocumentTitle(const std::vector<const Page*>& pages);

// Text of the note shown in place of a missing template.
std::string MissingTemplateNote(const std::string& name, const std::string& problem);
std::string MissingDrawingNote(const std::string& name);

}  // namespace viewer
