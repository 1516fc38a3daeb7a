// Custom1: the options dialog and ZUMEN.DAT.
#include "mainwindow/custom1.h"

#include <QGuiApplication>
#include <QScreen>

#include "mainwindow/options.h"
#include "mainwindow/startup.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace fs = std::filesystem;

namespace mainwindow {

// One choice, the title at the left (0) or right (1) of figure-type reports, is kept in the first
// line of a settings file and changed through a small dialog. Loading the dialog reads the file
// and selects the matching option button; OK writes the selection back, and both buttons close the
// window. A value other than 1 counts as 0 in reading and in writing, so the choice can serve
// directly as the index of the option button.
std::string ZumenLine(int16_t choice) {
  return std::to_string(choice == 1 ? 1 : 0) + "       0：タイトル左   1：タイトル右";
}

int16_t ReadZumenSettings(const fs::path& folder) {
  plat::TextReader in;
  std::string line;
  if (!in.Open(folder / kZumenFile) || !in.ReadLine(line)) return 0;
  // Four characters keep the number apart from the explanation ZumenLine writes after it: "1
  // 0：" is cut to "1   " and gives 1.
  return vb::Val(LeftChars(line, 4)) == 1 ? 1 : 0;
}

bool WriteZumenSettings(const fs::path& folder, int16_t choice) {
  if (plat::WriteAllLines(folder / kZumenFile, {ZumenLine(choice)}, plat::TextWriter::Mode::Atomic))
    return true;
  plat::MsgBox("図形式帳票設定ﾌｧｲﾙ［ZUMEN.DAT］を開けません。", plat::Buttons::OK, plat::Icon::None,
               kProgramTitle);
  return false;
}

Custom1::Custom1(fs::path program_folder) : Form("Custom1"), folder_(std::move(program_folder)) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("カスタマイズ");
  Resize(9360, 6345);
  plat::qt::Frame& frame = fra_f.Load(0, *this);
  frame.Move(360, 360, 8535, 1335);
  frame.SetCaption("図形式帳票（横方向）の向き");
  const char* captions[2] = {"タイトル左", "タイトル右"};
  for (int i = 0; i < 2; ++i) {
    plat::qt::OptionButton& o = opt_f.Load(i, frame);
    o.Move(480 + i * 2400, 480, 2160, 375);
    o.SetCaption(captions[i]);
  }
  const char* buttons[2] = {"O K", "ｷｬﾝｾﾙ"};
  for (int i = 0; i < 2; ++i) {
    plat::qt::CommandButton& b = cmd.Load(i, *this);
    b.Move(5520 + i * 1680, 5400, 1455, 435);
    b.SetCaption(buttons[i]);
    b.Click = [this, i] { cmd_Click(i); };
  }
  LoadEvent = [this] { Form_Load(); };
}

void Custom1::Form_Load() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    // Pixels become twips at 15 each: a screen 1920 wide is 28800, so the 9360 wide dialog starts
    // at 9720.
    const int sw = r.width() * 15, sh = r.height() * 15;
    Move((sw - Width()) / 2, (sh - Height()) / 2, Width(), Height());
  }
  choice_ = ReadZumenSettings(folder_);
  opt_f(choice_).SetValue(true);
}

void Custom1::cmd_Click(int index) {
  if (index == 0) {
    choice_ = opt_f(0).Value() ? 0 : 1;
    WriteZumenSettings(folder_, choice_);
  }
  Unload();
}

}  // namespace mainwindow
