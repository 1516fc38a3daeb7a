// frmAbout, the about box: the program title, the version, the maker's contact lines,
// the maker's notice and the link to the home page.
#pragma once

#include <filesystem>
#include <memory>

#include "platform_qt/controls.h"
#include "platform_qt/form.h"

namespace mainwindow {

// The maker's notice shown in Text1 and the contact lines beside it.
extern const char* const kMakerNotice;
extern const char* const kMakerContact[2];

class frmAbout : public plat::qt::Form {
 public:
  // The program icon is pictures/icon.png of the program folder.
  explicit frmAbout(const std::filesystem::path& program_folder = {});
  void Form_Load();
  void cmdOk_Click();
  void Text5_Click();

  std::unique_ptr<plat::qt::PictureBox> picIcon;
  plat::qt::ControlArray<plat::qt::Label> lblTitle{"lblTitle"};
  std::unique_ptr<plat::qt::Label> lblVersion;
  plat::qt::ControlArray<plat::qt::Label> lblContact{"lblContact"};
  std::unique_ptr<plat::qt::TextBox> Text1;
  std::unique_ptr<plat::qt::Label> Text5;
  std::unique_ptr<plat::qt::CommandButton> cmdOK;

 private:
  // Lays the box out around its texts in the font they are shown in: the box is never
  // narrower or lower than its design size, and grows where a text needs more.
  void FitToText();
};

}  // namespace mainwindow
