// The item stream of an older file with the checks every reader here applies: numbers
// finite, counts within the tables they size, and a fault that names the line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "model/design_model.h"
#include "platform/items.h"
#include "platform/textfile.h"

namespace importer::detail {

// A read that cannot go on: the line (0 when the file could not be opened) and the reason.
class ReadFault : public std::runtime_error {
 public:
  ReadFault(int line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// "<n>行目: <reason>" (only the reason for a file that could not be opened).
std::string FaultLine(const ReadFault& fault);

class OldItems {
 public:
  // Throws ReadFault (line 0) when the file is missing or is no CP932 text.
  explicit OldItems(const std::filesystem::path& path);

  int16_t I();
  double D();
  // A whole line, unchanged; trimmed of leading and trailing half-width blanks.
  std::string Line();
  std::string Trimmed();
  // A text item, quoted or not.
  std::string Str();
  bool AtEof() const { return items_->AtEof(); }
  int LineNo() const { return items_->LineNo(); }

  void D(std::span<double> a, int n) {
    for (int k = 0; k < n; ++k) a[k] = D();
  }
  void I(std::span<int16_t> a, int n) {
    for (int k = 0; k < n; ++k) a[k] = I();
  }
  void SkipD(int n) {
    for (int k = 0; k < n; ++k) D();
  }
  void SkipI(int n) {
    for (int k = 0; k < n; ++k) I();
  }
  // A count read into a table: lo to hi, else a fault naming `what`.
  int16_t Count(int lo, int hi, const char* what);

  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  template <class F>
  auto Guard(F f) -> decltype(f());

  plat::TextReader text_;
  std::unique_ptr<plat::ItemReader> items_;
};

// The companion `base` + `ext` beside the main file, found whatever the letter case of
// its name; the path as named when there is none.
std::filesystem::path Companion(const std::string& base, const std::string& ext);

// Steps of the older data set after the main file; each throws ReadFault.
void ReadOldTd2(OldItems& in, model::DesignModel& m);
void ReadOldCheckPoints(OldItems& in, model::DesignModel& m);

// Which trailing section of a block file each edition reads from which version.
struct BlockFileGates {
  bool lBlockLayout;        // type 5 has its own record (else it is refused)
  bool lBlockWeightKinds;   // the weight-kind section fills the backfill layers
  int fillPerRoom;          // fill thickness per room read from
  int extents;              // polygon extents read from
  int catalogueAdditions;   // layer-row additions of catalogue entries
  int slits;                // slit sides and slits 0-3 of cellular blocks
  int headBand;             // head band and construction pitches of caissons
  int headBandFromTop;
  int partitionsLowered;
  int slit4;                // slit 4 of cellular blocks (0: never)
  int edgeStyles;           // third item of each catalogue edge row
  int submergedFromAbove;   // catalogue blocks' submerged weight derived up to this version
  int rebuildCaissons;      // caisson outlines rebuilt below this version
};
extern const BlockFileGates kOldBlockFileGates;  // .TB2 / .TBK
extern const BlockFileGates kMorvaneGates;       // .CB2 / .CBK

// Reads a block file of `version` in place, with its fix-ups before and after closing,
// except the weight kinds (the callers place SetBlockWeightKinds).
void ReadOldBlockFile(OldItems& in, model::DesignModel& m, int version, const BlockFileGates& g);
// The fix-ups after the block file is closed (catalogue weights, caisson rebuilds).
void FinishOldBlockFile(model::DesignModel& m, int version, const BlockFileGates& g);

}  // namespace importer::detail
