// REVURI's reasons for stopping as real message boxes: caption "error", one OK button,
// then exit code 1. The boxes come as the screen module gives them (its box call behind the
// program's service); offscreen, the Qt service's hook reads each box and presses OK.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <string>
#include <vector>

#include "platform/message.h"
#include "platform/textfile.h"
#include "platform_qt/services.h"
#include "revuri/revuri.h"
#include "test_support/scratch.h"

namespace {

// The program's boxes through the module's box call.
class ModuleBoxes : public plat::MessageService {
 public:
  plat::Answer Show(const std::string& text, plat::Buttons buttons, plat::Icon icon,
                    int default_button, const std::string& title) override {
    return static_cast<plat::Answer>(
        plat::qt::ShowScreenBox(text.c_str(), static_cast<int>(buttons), static_cast<int>(icon),
                                default_button, title.c_str()));
  }
};

int RunWithModuleBoxes() {
  ModuleBoxes boxes;
  plat::ScopedMessageService scoped(boxes);
  return revuri::revuri_main();
}

struct Shown {
  std::string title, text;
  std::vector<std::string> buttons;
};

TEST(RevuriBoxes, AnInputItCannotReadIsSaidInABoxCaptionedError) {
  ASSERT_TRUE(plat::qt::EnsureApplication());
  std::vector<Shown> shown;
  plat::qt::SetMessageBoxHook([&](QMessageBox& box) {
    Shown s{box.windowTitle().toStdString(), box.text().toStdString(), {}};
    for (QAbstractButton* b : box.buttons())
      s.buttons.push_back(box.standardButton(b) == QMessageBox::Ok ? "OK"
                                                                   : b->text().toStdString());
    shown.push_back(s);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->click();
  });
  struct Case {
    const char* what;
    bool short_file;  // else no REVURI.DAT at all
    const char* text;
  } cases[] = {
      {"no input file", false, "REVURI.DAT が見つかりません。"},
      {"a short input file", true, "REVURI.DAT のデータが不足しています。"},
  };
  for (const Case& c : cases) {
    test_support::ScratchFolder dir;
    if (c.short_file) {
      ASSERT_TRUE(plat::WriteAllLines(dir / revuri::kInputFile, {"5.0", "2.0"}));
    }
    std::error_code ec;
    std::filesystem::current_path(dir.path(), ec);
    shown.clear();
    EXPECT_EQ(RunWithModuleBoxes(), 1) << c.what;
    ASSERT_EQ(shown.size(), 1u) << c.what;
    EXPECT_EQ(shown[0].title, "error");
    EXPECT_EQ(shown[0].text, c.text);
    EXPECT_EQ(shown[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(std::filesystem::exists(dir / revuri::kAnswerFile));
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
  }
  plat::qt::SetMessageBoxHook(nullptr);
  // Offscreen the module's start says no display is in use: the program keeps the console.
  int argc = 1;
  char name[] = "REVURI";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(plat::qt::StartScreen(&argc, argv), 0);
}

}  // namespace
