// The engine's progress window: 640 x 480, caption "Quorvin6" only, white, at the place the
// program gives (over PLOX_V6's window from FORMPOS.DAT). It shows the progress lines at
// their positions. The engine has no message loop: each line is painted as it is drawn.
#pragma once

#include <memory>
#include <string>

#include "engine_control/run_driver.h"
#include "engine_control/settings.h"

class QWidget;

namespace zekcal {

class ProgressWindow : public engine::ProgressSink {
 public:
  // Creates the window at place (hidden with show false).
  ProgressWindow(bool show, engine::WindowPlace place);
  ~ProgressWindow() override;
  void DrawText(int x, int y, const std::string& text) override;

  // The window, and the text drawn last at a position (empty when none).
  QWidget* widget() const;
  std::string text_at(int x, int y) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The primary screen's size in pixels (1024 x 768 when Qt knows no screen).
void screen_size(int* width, int* height);

}  // namespace zekcal
