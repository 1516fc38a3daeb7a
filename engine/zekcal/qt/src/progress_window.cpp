/*
 * Shows the engine's progress texts in a fixed-size Qt window that works without a running event
 * loop. DrawText stores a text under its position, and the canvas paints from that store, so every
 * repaint restores all lines and not just the newest. Events are processed after showing and after
 * each text, which keeps the window responding between calculation steps. A QApplication must
 * exist before a window is made.
 */
#include "zekcal_qt/progress_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <map>
#include <utility>

#include "engine_control/settings.h"

namespace zekcal {
namespace {

class Canvas : public QWidget {
 public:
  Canvas() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle("Quorvin6");
    setFixedSize(engine::kEngineWindowWidth, engine::kEngineWindowHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
  }
  // A text drawn at a position replaces what was drawn there before (line 0 blanks
  // the phase lines this way).
  std::map<std::pair<int, int>, QString> lines;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(Qt::black);
    for (const auto& [pos, text] : lines)
      p.drawText(QRect(pos.first, pos.second, width() - pos.first, 25),
                 Qt::AlignLeft | Qt::AlignTop, text);
  }
};

}  // namespace

struct ProgressWindow::Impl {
  Canvas window;
};

ProgressWindow::ProgressWindow(bool show, engine::WindowPlace place)
    : impl_(std::make_unique<Impl>()) {
  impl_->window.move(place.x, place.y);
  if (show) {
    impl_->window.show();
    QApplication::processEvents();
  }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::DrawText(int x, int y, const std::string& text) {
  impl_->window.lines[{x, y}] = QString::fromStdString(text);
  // repaint paints at once; update would only queue the painting.
  impl_->window.repaint();
  QApplication::processEvents();
}

QWidget* ProgressWindow::widget() const { return &impl_->window; }

std::string ProgressWindow::text_at(int x, int y) const {
  // find is used because operator[] would add an empty line.
  auto it = impl_->window.lines.find({x, y});
  return it == impl_->window.lines.end() ? std::string() : it->second.toStdString();
}

void screen_size(int* width, int* height) {
  QRect screen(0, 0, 1024, 768);
  if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry();
  *width = screen.width();
  *height = screen.height();
}

}  // namespace zekcal
