/*
 * Loads the anchor catalogue and the hatch colours from CP932 text files into two globals.
 * anchor_cat_read picks the file by the anchor kind in eng.anchor and turns each entry's values
 * into five allowable loads with factors held in eng, so the conditions must be set before it
 * runs, and a later change to them needs another read. A catalogue that cannot be used ends the
 * run, whereas a missing or empty colour file falls back to built-in colours.
 * hatch_color_by_weight then chooses from whichever colours are in force.
 */
#include "engine_control/anchor_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine_control/condition_reader.h"
#include "engine_control/rounding.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "file_lines.h"
#include "platform/cp932.h"

namespace engine {

AnchorCatalogue anchor_catalogue;
std::array<HatchColour, kHatchColours> hatch_colours = default_hatch_colours();

namespace {

// The lines of a CP932 text file (line ends dropped); nullopt when it does not open.
std::optional<std::vector<std::string>> read_lines(const std::filesystem::path& path) {
  auto lines = file_byte_lines(path);
  if (lines)
    for (std::string& l : *lines) l = plat::FromCp932Lossy(l);
  return lines;
}

// Does not return, so callers may index the lines right after a size test without an else branch.
// line_no counts from 1, as a text editor does.
[[noreturn]] void catalogue_error(const char* file, int line_no, const char* what) {
  char text[384];
  std::snprintf(text, sizeof text, "アンカーファイル (%s) の %d 行目: %s\nデータを確認して下さい。",
                file, line_no, what);
  stop_run(text, "error");
}

}  // namespace

int anchor_cat_read(const std::filesystem::path& folder) {
  const AnchorConditions& a = eng.anchor;
  const bool tie_rod = a.anchor_kind == 0;
  const char* name = tie_rod ? kTieRodCatalogue : kGroundAnchorCatalogue;
  auto lines = read_lines(folder / name);
  if (!lines) {
    stop_run(tie_rod ? "タイブルアンカーファイル (TIBULANK.DAT) "
                       "が見つかりません。\nインストールが正常に行われていない可能性があります。"
                     : "EHDアンカーファイル (EHDANK.DAT) "
                       "が見つかりません。\nインストールが正常に行われていない可能性があります。",
             "error");
  }
  const auto& l = *lines;
  if (l.size() < 3)
    catalogue_error(name, static_cast<int>(l.size()) + 1, "アンカー数がありません。");
  int count = 0;
  if (scan_line(l[2], {&count}) != 1 || count < 0)
    catalogue_error(name, 3, "アンカー数が読み込めません。");
  // Two lines per entry follow the count.
  if (l.size() < 3 + 2 * static_cast<std::size_t>(count))
    catalogue_error(name, static_cast<int>(l.size()) + 1,
                    "アンカー数に対して諸元の行が足りません。");

  // Filled apart from the global, which is replaced only once every entry has passed; an error
  // part-way never leaves a half-read catalogue behind.
  AnchorCatalogue cat;
  cat.anchor_count = count;
  cat.entry.resize(count);
  for (int i = 0; i < count; ++i) {
    AnchorEntry& e = cat.entry[i];
    e.ac_name = cut_text(l[3 + 2 * i], 23);
    const std::string& values = l[4 + 2 * i];
    if (scan_line(values, {&e.ac_tus, &e.ac_tys, &e.ac_allow[0], &e.ac_allow[1], &e.ac_tendon,
                           &e.ac_unused, &e.ac_drill_dia}) != 7)
      catalogue_error(name, 5 + 2 * i, "アンカー諸元が7個の数値ではありません。");
    // The third and fourth values are left out of this test because the derived loads overwrite
    // them.
    for (double v : {e.ac_tus, e.ac_tys, e.ac_tendon, e.ac_unused, e.ac_drill_dia})
      if (!std::isfinite(v)) catalogue_error(name, 5 + 2 * i, "アンカー諸元に数値でない値があります。");
    // Derived loads replace the third and fourth values of the line.
    for (int s = 0; s < 5; ++s) {
      double load;
      double per_unit;  // the load of a unit catalogue value: the condition file's part
      int rule;
      if (eng.cond.PartialFactorMethod == 2 && tie_rod) {
        // With gr 1.0, m 1.25, gs 1.0 and ac_tys 300, load is 240 and per_unit 0.8.
        load = a.anchor_ta_gr[s] * e.ac_tys / (a.anchor_ta_m[s] * a.anchor_ta_gs[s]);
        per_unit = a.anchor_ta_gr[s] / (a.anchor_ta_m[s] * a.anchor_ta_gs[s]);
        rule = kRoundUser;
      } else if (eng.cond.PartialFactorMethod == 2) {
        load = a.anchor_tas_pf[s] * e.ac_tys;
        per_unit = a.anchor_tas_pf[s];
        rule = kRoundDown;
      } else {
        // With ac_tus 500 and a factor of 2.5, load is 200 and per_unit 0.4; a factor of 0 makes
        // per_unit infinite, and the load is stored as 0.0.
        load = e.ac_tus / a.anchor_tas_f[s];
        per_unit = 1.0 / a.anchor_tas_f[s];
        rule = tie_rod ? kRoundUser : kRoundDown;
      }
      // A factor of 0 leaves the situation without an allowable load, as before; a load
      // that is not finite from finite factors comes from the catalogue's own values.
      if (!std::isfinite(per_unit)) {
        e.ac_allow[s] = 0.0;
        continue;
      }
      // A load that is not finite skips the rounding and reaches the test below unchanged, so it
      // is reported against its line.
      const double allow = std::isfinite(load) ? round_unit(load, 0.1, rule) : load;
      if (!std::isfinite(allow))
        catalogue_error(name, 5 + 2 * i, "アンカー諸元から求めた許容荷重が数値になりません。");
      e.ac_allow[s] = allow;
    }
  }
  anchor_catalogue = std::move(cat);
  return 0;
}

std::array<HatchColour, kHatchColours> default_hatch_colours() {
  return {{{226, 226, 226},
           {242, 242, 242},
           {252, 213, 180},
           {192, 255, 255},
           {250, 192, 144},
           {221, 255, 255},
           {221, 255, 255},
           {221, 255, 255},
           {221, 255, 255},
           {221, 255, 255}}};
}

// Returns 1 when the defaults were put in force, 0 when the file supplied the colours.
int hatch_color_read(const std::filesystem::path& folder) {
  auto lines = read_lines(folder / kHatchColourFile);
  if (!lines || lines->empty()) {
    hatch_colours = default_hatch_colours();
    return 1;
  }
  // Declared outside the loop so that a short file repeats its last line: with four lines, colours
  // 4 to 9 all take the fourth.
  std::string buffer;
  for (int i = 0; i < kHatchColours; ++i) {
    // A line that is not there leaves the line buffer as it was.
    if (i < static_cast<int>(lines->size())) buffer = (*lines)[i];
    HatchColour c;
    scan_line(buffer, {&c.r, &c.g, &c.b});
    c.r = std::clamp(c.r, 0, 255);
    c.g = std::clamp(c.g, 0, 255);
    c.b = std::clamp(c.b, 0, 255);
    hatch_colours[i] = c;
  }
  return 0;
}

HatchColour hatch_color_by_weight(double gamma) {
  const double tol = 0.0001;
  if (gamma > 24.0 - tol) return hatch_colours[0];
  if (gamma > 22.6 - tol) return hatch_colours[1];
  if (gamma > 11.0 - tol) return hatch_colours[2];
  if (std::fabs(gamma - 10.0) < tol || std::fabs(gamma - 10.1) < tol) return hatch_colours[3];
  return {255, 255, 255};
}

}  // namespace engine
