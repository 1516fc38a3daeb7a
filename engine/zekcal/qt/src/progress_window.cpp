#include "zekcal_qt/progress_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <map>
#include <utility>

#include "engine_control/settings.h"
#include "platform_qt/services.h"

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

ProgressWindow::ProgressWindow(bool show) : impl_(std::make_unique<Impl>()) {
  QRect screen(0, 0, 1024, 768);
  if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry();
  auto place = engine::engine_window_place(engine::read_formpos(), screen.width(), screen.height());
  impl_->window.move(place.x, place.y);
  if (show) {
    impl_->window.show();
    QApplication::processEvents();
  }
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::DrawText(int x, int y, const std::string& text) {
  impl_->window.lines[{x, y}] = QString::fromStdString(text);
  impl_->window.repaint();
  QApplication::processEvents();
}

QWidget* ProgressWindow::widget() const { return &impl_->window; }

std::string ProgressWindow::text_at(int x, int y) const {
  auto it = impl_->window.lines.find({x, y});
  return it == impl_->window.lines.end() ? std::string() : it->second.toStdString();
}

bool start_qt(int& argc, char** argv) {
  // A display that cannot be reached must not end the run: Qt falls back to its
  // offscreen platform, and the run then goes on the console.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", wayland && *wayland ? "wayland;xcb;offscreen" : "xcb;offscreen", 1);
  }
  static QApplication* app = nullptr;
  if (!app) {
    plat::qt::UseJapaneseSystemLocale();
    app = new QApplication(argc, argv);
    plat::qt::InstallJapaneseTranslation();
  }
  if (!plat::qt::HasDisplay()) return false;
  static plat::qt::QtMessageService boxes;
  plat::SetMessageService(&boxes);
  return true;
}

}  // namespace zekcal
