/*
 * Reads items and lines from an older text file for the readers of the data set, and turns every
 * failure into a ReadFault with a line number and a reason. Numbers and quoted texts pass through
 * Guard, which converts the item reader's own errors; whole lines test for the end themselves. The
 * readers can therefore be written as plain sequences of reads, with the error caught once,
 * outside.
 */
#include "old_items.h"

#include <cmath>
#include <system_error>

namespace importer::detail {

std::string FaultLine(const ReadFault& fault) {
  if (fault.Line() <= 0) return fault.what();
  return std::to_string(fault.Line()) + "行目: " + fault.what();
}

OldItems::OldItems(const std::filesystem::path& path) {
  // With the error code a failed lookup counts as a missing file. The throwing form would raise a
  // filesystem error, which the callers' handling of ReadFault does not catch.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw ReadFault(0, "ファイルがありません");
  if (!text_.Open(path)) throw ReadFault(0, "ファイルを読めません");
  items_ = std::make_unique<plat::ItemReader>(text_);
}

// An item error at the end of the file means a file cut short, elsewhere an item that is no
// number; the two get different reasons and different line sources.
template <class F>
auto OldItems::Guard(F f) -> decltype(f()) {
  try {
    return f();
  } catch (const plat::ItemError& e) {
    // At the end the file's last line is named: the record it cuts off.
    if (items_->AtEof()) throw ReadFault(items_->LineNo(), "ファイルが途中で終わっています");
    throw ReadFault(e.LineNo(), "数値として読めない項目があります");
  }
}

int16_t OldItems::I() {
  return Guard([&] { return items_->Int(); });
}

double OldItems::D() {
  double v = Guard([&] { return items_->Dbl(); });
  // A number too large for a double would otherwise enter the model as infinity.
  if (!std::isfinite(v)) Fail("数値が大きすぎます");
  return v;
}

std::string OldItems::Line() {
  if (items_->AtEof()) throw ReadFault(items_->LineNo(), "ファイルが途中で終わっています");
  return items_->TextLine();
}

std::string OldItems::Trimmed() {
  std::string s = Line();
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string OldItems::Str() {
  return Guard([&] { return items_->Str(); });
}

int16_t OldItems::Count(int lo, int hi, const char* what) {
  int16_t n = I();
  if (n < lo || n > hi)
    Fail(std::string(what) + " " + std::to_string(n) + " が " + std::to_string(lo) + "～" +
         std::to_string(hi) + " の範囲外です");
  return n;
}

void OldItems::Fail(const std::string& reason) const { throw ReadFault(items_->LineNo(), reason); }

std::filesystem::path Companion(const std::string& base, const std::string& ext) {
  std::filesystem::path named(base + ext);
  std::filesystem::path folder = named.parent_path();
  // A bare file name has no folder, so the current one is searched, but the name found is returned
  // without "." to keep the path in the caller's form.
  if (folder.empty()) folder = ".";
  if (auto found = plat::FindFileNoCase(folder, named.filename().string())) {
    return named.parent_path().empty() ? found->filename() : *found;
  }
  return named;
}

}  // namespace importer::detail
