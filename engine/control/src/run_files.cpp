// The figure check of every line a run writes and the stop at its first failed write.
#include "engine_control/run_files.h"

#include <algorithm>
#include <vector>

#include "engine_control/status.h"
#include "platform/screen_module.h"
#include "platform/write_watch.h"

namespace engine {

namespace {

// The state of the run's files: the user's texts that hold a figure's word, the figure the
// check refused last (taken by the failure it causes) and the first failure.
struct RunFiles {
  std::vector<std::string> user_texts;
  std::optional<std::string> refused_figure;  // the figure and the line it stood on
  std::optional<FailedWrite> failed;
  bool said = false;
};
RunFiles run_files;

bool word_byte(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Where the first figure that is no number starts in text (its sign included) and how long
// it is: printf writes them "inf" and "nan" with an optional sign, set off from the words
// around them.
struct Figure {
  std::size_t at = std::string_view::npos;
  std::size_t size = 0;
};
Figure find_figure(std::string_view text) {
  Figure first;
  for (std::string_view word : {std::string_view("inf"), std::string_view("nan")}) {
    for (std::size_t p = text.find(word); p != std::string_view::npos && p < first.at;
         p = text.find(word, p + 1)) {
      const std::size_t end = p + word.size();
      if ((p > 0 && word_byte(text[p - 1])) || (end < text.size() && word_byte(text[end])))
        continue;
      const bool sign = p > 0 && (text[p - 1] == '-' || text[p - 1] == '+');
      first = {sign ? p - 1 : p, word.size() + (sign ? 1 : 0)};
      break;
    }
  }
  return first;
}

// A UTF-8 position moved back to the start of its character.
std::size_t char_start(std::string_view text, std::size_t p) {
  while (p > 0 && p < text.size() && (static_cast<unsigned char>(text[p]) & 0xC0) == 0x80) --p;
  return p;
}

// The part of the line around the figure, at most some 60 bytes, for the message.
std::string excerpt(std::string_view line, const Figure& f) {
  constexpr std::size_t kBefore = 40, kAfter = 20;
  const std::size_t from = f.at > kBefore ? char_start(line, f.at - kBefore) : 0;
  const std::size_t to = std::min(line.size(), char_start(line, f.at + f.size + kAfter));
  std::string part(line.substr(from, (to < line.size() ? to : line.size()) - from));
  const std::size_t a = part.find_first_not_of(' ');
  const std::size_t b = part.find_last_not_of(' ');
  part = a == std::string::npos ? std::string() : part.substr(a, b - a + 1);
  return (from > 0 ? "…" : "") + part + (to < line.size() ? "…" : "");
}

// The screen module's report beside the run is no file of the run: it says what the boxes
// said (a figure among them) and has its own exit code when it cannot be written.
bool run_file(const std::filesystem::path& file) {
  return file.filename() != plat::kScreenModuleReportFile;
}

std::optional<std::string> check_line(const std::filesystem::path& file, std::string_view utf8) {
  return run_file(file) ? non_finite_figure(utf8) : std::nullopt;
}

void watch_failure(const std::filesystem::path& file, const std::string& reason) {
  if (run_file(file)) note_failed_write(file, reason);
}

}  // namespace

void watch_run_files() {
  run_files = RunFiles{};
  plat::SetLineCheck(check_line);
  plat::SetWriteFailureWatcher(watch_failure);
}

void unwatch_run_files() {
  plat::SetLineCheck(nullptr);
  plat::SetWriteFailureWatcher(nullptr);
}

void allow_user_text(std::string_view utf8) {
  if (find_figure(utf8).at == std::string_view::npos) return;
  if (std::find(run_files.user_texts.begin(), run_files.user_texts.end(), utf8) ==
      run_files.user_texts.end())
    run_files.user_texts.emplace_back(utf8);
}

std::optional<std::string> non_finite_figure(std::string_view utf8) {
  Figure f = find_figure(utf8);
  if (f.at == std::string_view::npos) return std::nullopt;
  if (!run_files.user_texts.empty()) {
    // The user's texts are blanked out where they stand; what is left is the program's.
    std::string masked(utf8);
    for (const std::string& t : run_files.user_texts)
      for (std::size_t p = masked.find(t); p != std::string::npos; p = masked.find(t, p + t.size()))
        std::fill_n(masked.begin() + static_cast<std::ptrdiff_t>(p), t.size(), ' ');
    f = find_figure(masked);
    if (f.at == std::string_view::npos) return std::nullopt;
  }
  const std::string figure(utf8.substr(f.at, f.size));
  run_files.refused_figure = "「" + figure + "」\n  " + excerpt(utf8, f);
  return "a figure that is no number: " + figure;
}

void note_failed_write(const std::filesystem::path& file, const std::string& /*reason*/) {
  std::optional<std::string> figure = std::move(run_files.refused_figure);
  run_files.refused_figure.reset();
  if (run_files.failed) return;
  const std::string name = file.string();
  if (figure) {
    run_files.failed =
        FailedWrite{file, "計算結果に数値として表せない値" + figure->substr(0, figure->find('\n')) +
                              "が現れたため、ファイル[" + name + "]を作成できません。" +
                              figure->substr(figure->find('\n')) +
                              "\n入力データを確認して下さい。\n処理を中止します。"};
  } else {
    run_files.failed = FailedWrite{file, "ファイル[" + name +
                                             "]を書き込めません。\nディスクの空き容量と書き込みの権"
                                             "限を確認して下さい。\n処理を中止します。"};
  }
}

std::optional<FailedWrite> first_failed_write() { return run_files.failed; }

void stop_at_failed_write() {
  if (!run_files.failed || run_files.said) return;
  run_files.said = true;
  stop_run(run_files.failed->message, "error");
}

plat::Answer RunMessageService::Show(const std::string& text, plat::Buttons buttons,
                                     plat::Icon icon, int default_button,
                                     const std::string& title) {
  if (run_files.failed && !run_files.said) {
    // What would speak now speaks after the failure: the failure is said in its place.
    run_files.said = true;
    inner_.Show(run_files.failed->message, plat::Buttons::OK, plat::Icon::None, 0, "error");
    mode_flg_exit(-1);
  }
  return inner_.Show(text, buttons, icon, default_button, title);
}

}  // namespace engine
