#include "engine_control/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine_control/condition_reader.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_files.h"
#include "engine_control/status.h"
#include "file_lines.h"
#include "platform/cp932.h"

namespace engine {

EngineSettings engine_settings;

int strip_newline(char* buf, int length) {
  if (length <= 0) return 0;
  for (int i = 0; i < length; ++i)
    if (buf[i] == '\n') buf[i] = '\0';
  buf[length - 1] = '\0';
  return 0;
}

int leading_int(std::string_view text, std::size_t n) {
  text = text.substr(0, n);
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
  if (i < text.size() && text[i] == '+') ++i;
  long long v = 0;
  auto r = std::from_chars(text.data() + i, text.data() + text.size(), v);
  if (r.ec == std::errc::result_out_of_range)
    return (text.size() > i && text[i] == '-') ? INT32_MIN : INT32_MAX;
  if (r.ec != std::errc{}) return 0;
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int>(v);
}

double leading_double(std::string_view text) {
  double v = 0.0;
  return leading_finite(text, v) ? v : 0.0;
}

bool leading_finite(std::string_view text, double& value) {
  value = 0.0;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
  if (i < text.size() && text[i] == '+') ++i;
  double v = 0.0;
  auto r = std::from_chars(text.data() + i, text.data() + text.size(), v);
  if (r.ec == std::errc::invalid_argument) return true;  // no number: 0, as atof gives
  // "nan" and "inf" are no numbers, and 1E309 none a double holds.
  if (r.ec != std::errc{} || !std::isfinite(v)) return false;
  value = v;
  return true;
}

namespace {

// The integer in the first n bytes of line `index`, 0 when the line is missing.
int line_int(const std::vector<std::string>& lines, std::size_t index, std::size_t n) {
  return index < lines.size() ? leading_int(lines[index], n) : 0;
}

}  // namespace

void read_setting_files(const std::filesystem::path& folder) {
  EngineSettings& s = engine_settings;
  s = EngineSettings{};  // a missing file leaves its default
  if (auto l = file_byte_lines(folder / "KESON")) s.keson = line_int(*l, 0, 4);
  if (auto l = file_byte_lines(folder / "ARAYOKO.DAT")) s.arayoko = line_int(*l, 0, 4);
  if (auto l = file_byte_lines(folder / "SETZANSU.DAT")) s.no_residual_water = line_int(*l, 0, 8);
  if (auto l = file_byte_lines(folder / "MARUME.DAT")) s.marume_widen = line_int(*l, 1, 8);
  if (auto l = file_byte_lines(folder / "SETSHOSANM.DAT"); l && !l->empty()) {
    // The term field holds 31 bytes: a longer first line is cut there.
    std::string term = (*l)[0];
    sjis_truncate(term, term.size() + 1, 31);
    s.ratio_term = plat::FromCp932Lossy(term);
    allow_user_text(s.ratio_term);
  }
  if (auto l = file_byte_lines(folder / "KH_TRIAL.CAL")) {
    s.kh_trial_switch = line_int(*l, 0, std::string::npos);
    double* values[3] = {&s.kh_trial_from, &s.kh_trial_to, &s.kh_trial_step};
    for (std::size_t k = 0; k < 3; ++k) {
      const std::size_t line = k + 1;
      if (line >= l->size()) continue;
      // A coefficient the trial would run with must be a number; the values of a trial
      // that is switched off are not looked at.
      if (!leading_finite((*l)[line], *values[k]) && s.kh_trial_switch == 1)
        stop_run("設計震度トライアルの設定ファイル (KH_TRIAL.CAL) の " + std::to_string(line + 1) +
                 " 行目「" + quoted_excerpt(plat::FromCp932Lossy((*l)[line])) +
                 "」が数値ではありません。\nデータを確認して下さい。");
    }
  }
  if (auto l = file_byte_lines(folder / "PDT_NO.DAT")) {
    s.page_no.fill(0);
    // The table holds 64 entries; further lines are not read.
    for (std::size_t i = 0; i < l->size() && i < kPageNoEntries; ++i)
      s.page_no[i] = leading_int((*l)[i], 8);
  }
}

std::optional<FormPos> read_formpos(const std::filesystem::path& file) {
  auto l = file_byte_lines(file);
  if (!l) return std::nullopt;
  FormPos p;
  p.top = line_int(*l, 0, std::string::npos);
  p.left = line_int(*l, 1, std::string::npos);
  p.height = line_int(*l, 2, std::string::npos);
  p.width = line_int(*l, 3, std::string::npos);
  return p;
}

namespace {

// start + (extent - size) / 2 in 64 bits, clamped to int: FORMPOS.DAT is edited by hand,
// and its numbers may be as large as an int holds.
int centred(int start, int extent, int size) {
  const std::int64_t v = std::int64_t{start} + (std::int64_t{extent} - size) / 2;
  return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

WindowPlace engine_window_place(const std::optional<FormPos>& form, int screen_width,
                                int screen_height) {
  if (form)
    return {centred(form->left, form->width, kEngineWindowWidth),
            centred(form->top, form->height, kEngineWindowHeight)};
  return {centred(0, screen_width, kEngineWindowWidth),
          centred(0, screen_height, kEngineWindowHeight)};
}

std::optional<std::string> read_dt_path(const std::filesystem::path& file) {
  auto l = file_byte_lines(file);
  if (!l) return std::nullopt;
  const std::string first = l->empty() ? std::string() : (*l)[0];
  // The line is read into 512 bytes: a longer path would be cut, and the files named after
  // it would go to another folder.
  if (first.size() > kDtPathBytes)
    stop_run(
        "データパスファイル (DT_PATH) のパスが長すぎます (" + std::to_string(first.size()) +
        " バイト、" + std::to_string(kDtPathBytes) +
        " バイトまで)。\nデータファイルをパスの短いフォルダに保存して下さい。\n処理を中止します。");
  std::string path = plat::FromCp932Lossy(first);
  allow_user_text(path);
  return path;
}

std::string chapter_file(int entry, std::string_view stem) {
  int chapter = entry >= 0 && entry < kPageNoEntries ? engine_settings.page_no[entry] : entry;
  return page_file_name(chapter, stem, "");
}

}  // namespace engine
