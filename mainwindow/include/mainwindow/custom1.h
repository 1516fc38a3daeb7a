// Custom1, the options dialog "カスタマイズ": the orientation of landscape figure
// reports, kept in ZUMEN.DAT of the program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform_qt/controls.h"
#include "platform_qt/form.h"

namespace mainwindow {

inline constexpr const char* kZumenFile = "ZUMEN.DAT";

// The one line of ZUMEN.DAT: the digit of the choice (0 title left, 1 title right) and
// its comment.
std::string ZumenLine(int16_t choice);
// ReadZumenSettings: the numeric value of the first four characters of the first line;
// 1 selects "タイトル右", anything else (a missing, empty or unreadable file, another
// number) "タイトル左". Reports nothing.
int16_t ReadZumenSettings(const std::filesystem::path& folder);
// WriteZumenSettings: writes the line (the old file stays when the write fails). On
// failure shows "図形式帳票設定ﾌｧｲﾙ［ZUMEN.DAT］を開けません。" and returns false.
bool WriteZumenSettings(const std::filesystem::path& folder, int16_t choice);

class Custom1 : public plat::qt::Form {
 public:
  explicit Custom1(std::filesystem::path program_folder);
  void Form_Load();
  void cmd_Click(int index);

  plat::qt::ControlArray<plat::qt::Frame> fra_f{"fra_f"};
  plat::qt::ControlArray<plat::qt::OptionButton> opt_f{"opt_f"};
  plat::qt::ControlArray<plat::qt::CommandButton> cmd{"cmd"};

 private:
  std::filesystem::path folder_;
  int16_t choice_ = 0;
};

}  // namespace mainwindow
