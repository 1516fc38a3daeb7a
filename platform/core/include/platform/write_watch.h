// What a program may ask of every TextWriter it makes: a check that refuses a line before
// it is written (the writer then fails, so the file is never committed holding it), and a
// watcher told of every writer that failed. ZEKCAL sets both (a figure that is no number is
// refused, and the run stops at its first failed write); the other programs set neither,
// and their writers behave as they always did.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The reason a line must not be written to the file, or nullopt. Called with the UTF-8
// text of every line and every partial line a TextWriter writes; must not throw.
using LineCheck = std::optional<std::string> (*)(const std::filesystem::path& file,
                                                 std::string_view utf8);
// Installs the check (nullptr: none).
void SetLineCheck(LineCheck check);
// The installed check on the text; nullopt when none is installed.
std::optional<std::string> CheckLine(const std::filesystem::path& file, std::string_view utf8);

// Told once per writer, at its first failure: the file it writes and the reason (the
// writer's Error()). Must not throw: the writer is in the middle of its work.
using WriteFailureWatcher = void (*)(const std::filesystem::path& file, const std::string& reason);
// Installs the watcher (nullptr: none).
void SetWriteFailureWatcher(WriteFailureWatcher watcher);
// Tells the installed watcher, if any.
void NotifyWriteFailure(const std::filesystem::path& file, const std::string& reason);

}  // namespace plat
