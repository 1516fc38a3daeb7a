// The engine's one way out: every stop shows its box and ends the run through
// mode_flg_exit (or, for the block-division guards, with exit code 1 and no mode.flg).
// The stop unwinds to main as an EngineStop, so every file still open on the way is
// closed before the process ends and what was written stays whole.
#pragma once

#include <string>

namespace engine {

// Thrown by mode_flg_exit and the few stops that write no mode.flg; caught only by
// engine_main, which writes mode.flg (when asked) and ends with the exit code.
struct EngineStop {
  int code = 0;                // 0 normal end, -1 a stop
  bool write_mode_flg = true;  // false for the stops that leave mode.flg alone
};

// mode_flg_exit: ends the run with code 0 (complete) or -1 (stop). Never returns.
[[noreturn]] void mode_flg_exit(int code);

// Shows the box (no owner, OK) with the text and title, then mode_flg_exit(-1).
[[noreturn]] void stop_run(const std::string& text, const std::string& title = "error");

// The same box, then exit code 1 without writing mode.flg.
[[noreturn]] void stop_run_without_flag(const std::string& text, const std::string& title);

// check_division_count: "分割数オーバー" (title "error blk_dv") and exit code 1 without
// mode.flg when count exceeds 100 pieces; else 0.
int check_division_count(int count);
// check_division_line_count: the same for 300 division lines ("分割線数オーバー").
int check_division_line_count(int count);

// Writes mode.flg in the working folder ("0" or "-1" and a line end) when the stop asks
// for it, and returns the process exit code: 0 for code 0, 1 for any other. A complete
// run whose mode.flg cannot be written ends as a stop: its box, then 1.
int finish_process(const EngineStop& stop);

inline constexpr const char* kModeFlgFile = "mode.flg";

}  // namespace engine
