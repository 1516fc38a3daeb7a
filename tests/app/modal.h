// Acting on a modal window from inside its own loop, as a user would: the app tests open
// dialogs through the main window's commands and answer them once they show.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace mwtest {

// The top-level window of that name once the next modal loop runs: act on it there. The
// watch ends after ten seconds without it.
inline void WhenShown(const char* name, std::function<void(QWidget&)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, name, act, ticks = 0]() mutable {
    if (++ticks > 500) {
      timer->stop();
      timer->deleteLater();
      return;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name && w->isVisible()) {
        timer->stop();
        timer->deleteLater();
        act(*w);
        return;
      }
  });
  timer->start(20);
}

inline void Press(QWidget& window, const char* button) {
  auto* b = window.findChild<QPushButton*>(button);
  ASSERT_NE(b, nullptr) << button;
  b->click();
}

}  // namespace mwtest
