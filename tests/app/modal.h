// Acting on a modal window from inside its own loop, as a user would: the app tests open
// dialogs through the main window's commands and answer them once they show.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace mwtest {

// The top-level window of that name, once it is shown, acted on when its modal loop runs:
// the watch sees the window's show event itself (nothing polls) and ends with the object
// it returns, so that a window that never came leaves no watch behind for a later test.
[[nodiscard]] inline std::unique_ptr<QObject> WhenShown(const char* name,
                                                        std::function<void(QWidget&)> act) {
  class Watch : public QObject {
   public:
    Watch(QString name, std::function<void(QWidget&)> act)
        : name_(std::move(name)), act_(std::move(act)) {
      QApplication::instance()->installEventFilter(this);
    }
    ~Watch() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() != QEvent::Show || !act_ || !o->isWidgetType()) return false;
      auto* w = static_cast<QWidget*>(o);
      if (!w->isWindow() || w->objectName() != name_) return false;
      // Queued: it runs in the window's own loop, which starts after the show.
      QTimer::singleShot(0, w, [w, act = std::move(act_)] { act(*w); });
      act_ = nullptr;
      return false;
    }

   private:
    QString name_;
    std::function<void(QWidget&)> act_;
  };
  return std::make_unique<Watch>(QString::fromUtf8(name), std::move(act));
}

inline void Press(QWidget& window, const char* button) {
  auto* b = window.findChild<QPushButton*>(button);
  ASSERT_NE(b, nullptr) << button;
  b->click();
}

}  // namespace mwtest
