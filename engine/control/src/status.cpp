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
  if (count > 100) stop_run_without_flag("分割数オーバー", "error blk_dv");
  return 0;
}

int check_division_line_count(int count) {
  if (count > 300) stop_run_without_flag("分割線数オーバー", "error blk_dv");
  return 0;
}

int finish_process(const EngineStop& stop) {
  if (stop.write_mode_flg) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", stop.code);
    plat::TextWriter out;
    if (out.Open(kModeFlgFile, kRunFileMode)) {
      out.WriteLine(text);
      out.Commit();
    }
  }
  return stop.code == 0 ? 0 : 1;
}

}  // namespace engine
