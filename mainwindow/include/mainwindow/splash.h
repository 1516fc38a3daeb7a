// frmSplash: the borderless window shown during start-up with the product title and the
// version; a key press, the updater's "end" or the main window's load unloads it.
#pragma once

#include <memory>

#include "platform_qt/controls.h"
#include "platform_qt/form.h"

namespace mainwindow {

class frmSplash : public plat::qt::Form {
 public:
  explicit frmSplash(const std::string& picture_path);
  void Form_Load();
  std::unique_ptr<plat::qt::PictureBox> picSplash;
  std::unique_ptr<plat::qt::Label> lblVersion;
  std::unique_ptr<plat::qt::Label> lblProductName;
};

}  // namespace mainwindow
