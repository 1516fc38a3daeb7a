// The engine's progress window: 640 x 480, caption "Quorvin6" only, white, placed over
// PLOX_V6's window from FORMPOS.DAT. It shows the progress lines at their positions.
// The engine has no message loop: each line is painted as it is drawn.
#pragma once

#include <memory>
#include <string>

#include "engine_control/run_driver.h"

class QWidget;

namespace zekcal {

class ProgressWindow : public engine::ProgressSink {
 public:
  // Creates the window (hidden with show false, as in SPTRIAL runs).
  ProgressWindow(bool show);
  ~ProgressWindow() override;
  void DrawText(int x, int y, const std::string& text) override;

  // The window, and the text drawn last at a position (empty when none).
  QWidget* widget() const;
  std::string text_at(int x, int y) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Sets up Qt (application, message boxes) for a run with a display. False when Qt
// cannot start; the engine then runs on the console.
bool start_qt(int& argc, char** argv);

}  // namespace zekcal
