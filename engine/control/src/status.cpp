/*
 * Stops travel as a thrown EngineStop holding a code and a flag for recording it, and
 * finish_process turns that stop into the process result, 0 or 1.
 */
#include "engine_control/status.h"

#include <cstdio>

#include "engine_control/page_writer.h"
#include "platform/message.h"
#include "platform/textfile.h"

namespace engine {

void mode_flg_exit(int code) { throw EngineStop{code, true}; }

void stop_run(const std::string& text, const std::string& title) {
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::None, title);
  mode_flg_exit(-1);
}

void stop_run_without_flag(const std::string& text, const std::string& title) {
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::None, title);
  throw EngineStop{-1, false};
}

int check_division_count(int count) {
  // The limit itself passes: 100 returns 0, 101 throws and leaves no record of the code.
  if (count > 100) stop_run_without_flag("分割数オーバー", "error blk_dv");
  return 0;
}

int check_division_line_count(int count) {
  if (count > 300) stop_run_without_flag("分割線数オーバー", "error blk_dv");
  return 0;
}

int finish_process(const EngineStop& stop) {
  bool written = true;
  // When no record is asked for, written stays true, so a code of 0 still returns 0.
  if (stop.write_mode_flg) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", stop.code);
    plat::TextWriter out;
    written = out.Open(kModeFlgFile, kRunFileMode) && out.WriteLine(text) && out.Commit();
  }
  // Tested before written, so a stop with code -1 returns 1 without a second message even if its
  // record failed.
  if (stop.code != 0) return 1;  // the stop has said why
  // Without its record the run cannot count as finished; said, so that it ends as a stop.
  if (!written) {
    plat::MsgBox("計算の終了を記録するファイル[" + std::string(kModeFlgFile) +
                     "]を書き込めません。\n処理を中止します。",
                 plat::Buttons::OK, plat::Icon::None, "error");
    return 1;
  }
  return 0;
}

}  // namespace engine
