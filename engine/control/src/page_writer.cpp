/*
 * Builds report files one line at a time, putting marks such as $M, $H or $E in front of the text.
 * A page is opened, filled and closed in that order: the marking methods all end in Line, and
 * Close commits the result. Line drops text once the writer has failed, so a caller can write a
 * whole page and test Close alone. The short header overload reads the shared run_stamp and
 * pdt_header_name, which must be set before it runs.
 */
#include "engine_control/page_writer.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "platform/cp932.h"
#include "platform/message.h"

namespace engine {

// take_run_stamp returns its stamp without storing it here; the caller has to assign it.
RunStamp run_stamp;
std::string pdt_header_name;

RunStamp take_run_stamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  RunStamp s;
  // tm_year counts from 1900 and tm_mon from 0: January 2025 arrives as 125 and 0 and is kept as
  // 25 and 1.
  s.year = local.tm_year % 100;
  s.month = local.tm_mon + 1;
  s.day = local.tm_mday;
  s.hour = local.tm_hour;
  s.minute = local.tm_min;
  s.second = local.tm_sec;
  return s;
}

// Chapter 3, stem "abc" and extension ".txt" give "03abc.txt"; the dot has to come with the
// extension.
std::string page_file_name(int chapter, std::string_view stem, std::string_view extension) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", chapter);
  std::string name = number;
  name += stem;
  name += extension;
  return name;
}

bool PageWriter::Open(const std::filesystem::path& path) { return out_.Open(path, kRunFileMode); }

void PageWriter::Line(std::string_view text) {
  if (!out_.IsOpen() || out_.Failed()) return;
  out_.WriteLine(text);
}

void PageWriter::Heading(int level, std::string_view text) {
  Line(plat::CFormat("$M%d ", level) + std::string(text));
}

void PageWriter::Unnumbered(int level, std::string_view text) {
  Line(plat::CFormat("$N%d ", level) + std::string(text));
}

void PageWriter::Template(int digit, std::string_view pfm) {
  Line(plat::CFormat("$%d  ", digit) + std::string(pfm));
}

void PageWriter::Template(int digit, std::string_view pfm, std::string_view pzk) {
  // The name padded to twelve, then four blanks: 11 characters give five blanks,
  // 12 and 13 give four.
  Line(plat::CFormat("$%d  ", digit) + plat::Cp932Pad(pfm, 12, true) + "    " + std::string(pzk));
}

void PageWriter::TemplateLast(int digit, std::string_view pfm) {
  Line(plat::CFormat("$%d  ", digit) + std::string(pfm) + " /F");
}

// With a one-digit number, 2 + 18 characters put pzk at the same column as the two-name Template
// does for names up to twelve wide (4 + 12 + 4).
void PageWriter::Drawing(int digit, std::string_view pzk) {
  Line(plat::CFormat("$%d", digit) + std::string(18, ' ') + std::string(pzk));
}

void PageWriter::TableHead(std::string_view pfm) {
  std::string line = "$H  ";
  line += pfm;
  Line(line);
}

void PageWriter::TableEnd() { Line("$H  "); }

void PageWriter::KeepTogether(int n, bool two_columns) {
  // The two forms differ only below 10: n = 5 is padded to two places for two columns, while 12
  // looks the same in both.
  Line(two_columns ? plat::CFormat("$R  %2d", n) : plat::CFormat("$R  %d", n));
}

void PageWriter::Field(int nn, std::string_view text) {
  Line(plat::CFormat("%02d  ", nn) + std::string(text));
}

void PageWriter::Comment(std::string_view text) {
  std::string line = "#";
  line += text;
  Line(line);
}

void PageWriter::End() { Line("$E"); }

bool PageWriter::Close() {
  if (!out_.IsOpen()) return !out_.Failed();
  return out_.Commit();
}

std::string formula_term(double v, int decimals, int width) {
  return plat::FormulaTerm(plat::CFormat("%.*f", decimals, v), width);
}

std::string formula_format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string text = plat::VCFormat(fmt, ap, true);
  va_end(ap);
  return text;
}

std::string pdt_header_line(const RunStamp& s, std::string_view name) {
  // Six fields of four and eight blanks make 32 characters, so the name starts at a fixed column.
  return plat::CFormat("%4d%4d%4d%4d%4d%4d        ", s.year, s.month, s.day, s.hour, s.minute,
                       s.second) +
         std::string(name);
}

int write_pdt_header(PageWriter& page, const RunStamp& stamp, std::string_view name) {
  page.Line(pdt_header_line(stamp, name));
  return 0;
}

int write_pdt_header(PageWriter& page) {
  return write_pdt_header(page, run_stamp, pdt_header_name);
}

bool open_report_page(PageWriter& page, const std::filesystem::path& path, std::string_view topic) {
  if (page.Open(path)) return true;
  std::string text = "帳票-";
  text += topic;
  text += "  PDTFile OPEN不可";
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::None, "error");
  return false;
}

void report_file_box(const std::string& file) {
  plat::MsgBox(file + " OPEN不可", plat::Buttons::OK, plat::Icon::None, "error");
}

bool open_report_table(plat::TextWriter& out, const std::filesystem::path& file) {
  if (out.Open(file, kRunFileMode)) return true;
  report_file_box(file.string());
  return false;
}

// The second line holds the number of entries in lines, not counting itself or own_name. A failed
// open returns false without a message box, unlike open_report_page.
bool write_pfm(const std::filesystem::path& path, std::string_view own_name,
               const std::vector<std::string>& lines) {
  PageWriter pfm;
  if (!pfm.Open(path)) return false;
  pfm.Line(own_name);
  pfm.Line(plat::CFormat("%d", static_cast<int>(lines.size())));
  for (const std::string& line : lines) pfm.Line(line);
  return pfm.Close();
}

}  // namespace engine
