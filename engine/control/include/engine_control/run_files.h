// The files of a run as a whole. Every line ZEKCAL writes passes the figure check: a figure
// that is no number ("inf", "-inf", "nan", "-nan", as printf writes them) is refused, so
// that its file fails and is never committed. The first write of the run that fails, for
// that or any other reason (a full disk, a folder without write permission), stops the run
// with one message naming the file: after the phase or writer it happened in, or at the
// run's next box, whichever comes first.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/message.h"

namespace engine {

// Installs the figure check and the failure watcher for the run (engine_main), with no
// failure and no user text known; unwatch_run_files removes them.
void watch_run_files();
void unwatch_run_files();

// A text of the user's that the run writes as it stands (a title, a name, the data path):
// a word in it that reads like a figure that is no number ("nan" as a block's name) is no
// figure. Texts without such a word are not kept.
void allow_user_text(std::string_view utf8);

// The figure check: the reason the line must not be written when it holds a figure that
// is no number outside the user's texts; nullopt otherwise.
std::optional<std::string> non_finite_figure(std::string_view utf8);

// The first failed write of the run: its file and the message that names it; nullopt when
// every write so far succeeded.
struct FailedWrite {
  std::filesystem::path file;
  std::string message;  // the stop's text
};
std::optional<FailedWrite> first_failed_write();
// The watcher's half, also for tests: records the failure when it is the run's first.
void note_failed_write(const std::filesystem::path& file, const std::string& reason);

// After a phase or a report writer: a write of the run has failed, so the run stops
// (mode.flg -1) with its message; once said, it is not said again. Returns otherwise.
void stop_at_failed_write();

// The message service of a run: once a write has failed, the run's next box is the stop
// that names it (shown by the service it wraps), never a box of what failed after it.
class RunMessageService : public plat::MessageService {
 public:
  explicit RunMessageService(plat::MessageService& inner) : inner_(inner) {}
  plat::Answer Show(const std::string& text, plat::Buttons buttons, plat::Icon icon,
                    int default_button, const std::string& title) override;

 private:
  plat::MessageService& inner_;
};

}  // namespace engine
