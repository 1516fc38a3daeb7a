// The report page language: the one set of line forms that every report page (.PDT) and
// generated line template (.PFM) of the engine is written in, and the header line with the
// run's date and time that every page carries. The viewer reads exactly these lines.
//
// A page is: title line, header line (write_pdt_header), body (directives, field lines,
// comment lines), end line "$E" (the input check list page ends with the file instead).
// Every line is CP932 with CR LF; texts are given in UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/textfile.h"

namespace engine {

// Every file of a run (pages, drawings, tables, result and hand-over files) is made anew by
// the next run: it is written atomically, without waiting for the disk (docs/platform.md has
// the table of the system's files).
inline constexpr plat::TextWriter::Mode kRunFileMode = plat::TextWriter::Mode::AtomicNoSync;

// The run's date and time, taken once per run; every page of one run carries the same.
struct RunStamp {
  int year = 0;  // two digits, 0-99
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The stamp of the present run and the name that page headers show (the data title,
// line 2 of VXMJKN.CAL); run_engine sets both before the first page is written.
extern RunStamp run_stamp;
extern std::string pdt_header_name;

// The system clock as a RunStamp (local time, two-digit year).
RunStamp take_run_stamp();

// "%02d<stem>.PDT" / ".PZA": the file name of a page or drawing collection whose chapter
// number is chapter ("%02dJIJYU.PDT").
std::string page_file_name(int chapter, std::string_view stem, std::string_view extension);

// Writes one report page or line template. Every call writes one line; a failed write is
// remembered (Failed) and later calls write nothing.
class PageWriter {
 public:
  // Creates the file anew (an older file of the same name is replaced). False when it
  // cannot be created.
  bool Open(const std::filesystem::path& path);
  bool IsOpen() const { return out_.IsOpen(); }

  // Any line as given (title line, template lines, a line built by the caller).
  void Line(std::string_view text);

  // "$M%d %s": numbered heading, level 0 to 3.
  void Heading(int level, std::string_view text);
  // "$N%d %s": unnumbered heading, level 0 or 1.
  void Unnumbered(int level, std::string_view text);

  // "$%d  %s": place a template; digit 0 continues the page, 1 begins a new page, 2 stays
  // on the page of the template before it.
  void Template(int digit, std::string_view pfm);
  // The template with the installed drawing that belongs to it: the name padded to 12
  // characters, four blanks, the drawing ("$0  VXM_DKK.PFM     VXM_DKK.PZK").
  void Template(int digit, std::string_view pfm, std::string_view pzk);
  // "$%d  %s /F": the row that closes a group of table rows.
  void TemplateLast(int digit, std::string_view pfm);
  // "$%d" + eighteen blanks + the name of a drawing written by the program.
  void Drawing(int digit, std::string_view pzk);

  // "$H  %s": the named template heads the table whose rows follow.
  void TableHead(std::string_view pfm);
  // "$H  ": ends the table head.
  void TableEnd();

  // "$R  %d" (or "$R  %2d" with two_columns): keep the next n template lines on one page.
  void KeepTogether(int n, bool two_columns = false);

  // "%02d  %s": field nn of the last placed template.
  void Field(int nn, std::string_view text);

  // "#..." comment line; the text is written after the "#".
  void Comment(std::string_view text);

  // "$E".
  void End();

  // Closes the file; false when any write failed.
  bool Close();
  bool Failed() const { return out_.Failed(); }

 private:
  plat::TextWriter out_;
};

// A number as a term after an operator of a printed formula, for a template field that
// stands after the template's operator: "%.<decimals>f" (rounded as printf rounds) given to
// plat::FormulaTerm, the one rule of a negative term: in parentheses ("0.700 - (-1.000)",
// never "0.700 - -1.000"), right-aligned in width columns; a value that rounds to zero has
// no sign.
std::string formula_term(double v, int decimals = 3, int width = 0);

// A formula's text, as CFormat writes the format and its values, except that a number
// of a "%f" conversion that stands right after an operator (-, +, ×, *, /, ＋, －; blanks
// between count not) is a term: plat::VCFormat's formula mode gives it to
// plat::FormulaTerm in the conversion's width and decimals (the rule formula_term follows):
// formula_format("e = %1.3f / 2 - %1.3f", 11.25, -0.206) gives "e = 11.250 / 2 - (-0.206)".
std::string formula_format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// write_pdt_header: the header line, "%4d%4d%4d%4d%4d%4d        %s" with year, month,
// day, hour, minute, second and the data name. The one-argument form uses run_stamp and
// pdt_header_name. Returns 0.
std::string pdt_header_line(const RunStamp& stamp, std::string_view name);
int write_pdt_header(PageWriter& page, const RunStamp& stamp, std::string_view name);
int write_pdt_header(PageWriter& page);

// Opens a report page; when it cannot be created shows the box "帳票-<topic>  PDTFile
// OPEN不可" (title "error") and returns false: the caller writes nothing and returns 1,
// and the report set goes on with the next page.
bool open_report_page(PageWriter& page, const std::filesystem::path& path, std::string_view topic);

// The box of a report table or copy that cannot be created or written: "<file> OPEN不可"
// (title "error"); the run goes on.
void report_file_box(const std::string& file);
// Opens a report table for writing; one that cannot be created gets report_file_box.
bool open_report_table(plat::TextWriter& out, const std::filesystem::path& file);

// Writes a line template: its own name, the line count, the lines. False when the file
// cannot be created or written.
bool write_pfm(const std::filesystem::path& path, std::string_view own_name,
               const std::vector<std::string>& lines);

}  // namespace engine
