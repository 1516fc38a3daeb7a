// The picture box: a kept image drawn through QtCanvas, shown on every repaint, with
// Paint raised when the image must be drawn anew and mouse events in twips.
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "internal.h"
#include "platform_qt/controls.h"
#include "platform_qt/services.h"

namespace plat::qt {

// The widget side of the picture box: it copies the kept image to the screen and turns Qt's mouse
// events into the owner's events. On a paint event Ensure() first fits the image to the widget,
// then RaisePaint() runs if the image is dirty, and only then is the image shown. impl_ is null
// until the PictureBox constructor sets it and again after its destructor, so each handler tests
// it.
class PicWidget : public QWidget {
 public:
  explicit PicWidget(PictureBox::Impl* impl) : impl_(impl) {
    setFocusPolicy(Qt::ClickFocus);
    // paintEvent covers the whole widget with the image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }
  void SetImpl(PictureBox::Impl* impl) { impl_ = impl; }
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  PictureBox::Impl* impl_;
};

struct PictureBox::Impl {
  PictureBox* owner = nullptr;
  QImage image;
  QImage picture;  // a loaded picture drawn under the drawing after Cls
  plat::Rgb back = 0xFFFFFF;
  bool dirty = true;  // Paint has not drawn the present image yet
  bool painting = false;
  QtCanvas canvas{nullptr};

  // Keeps the image at the widget's size. A resize drops the old drawing and sets dirty, so the
  // next paint event raises Paint. The size is at least 1x1 because an empty QImage cannot be
  // painted on.
  void Ensure() {
    QWidget* w = owner->Widget();
    if (!w) return;
    QSize s = w->size().expandedTo(QSize(1, 1));
    if (image.size() == s) return;
    image = QImage(s, QImage::Format_RGB32);
    image.fill(ToQColor(back));
    canvas.SetDevice(&image);
    dirty = true;
  }
  // The background (colour and picture) as the window system would restore it.
  void Background() {
    image.fill(ToQColor(back));
    if (!picture.isNull()) {
      QPainter p(&image);
      p.drawImage(0, 0, picture);
    }
  }
  void RaisePaint() {
    // A Paint handler that calls Refresh() or Snapshot() would otherwise come back here without
    // end.
    if (painting) return;
    painting = true;
    Background();
    // Cleared before Paint runs, so a SetPicture() inside the handler still leaves the image
    // marked for another round.
    dirty = false;
    owner->Paint();
    painting = false;
  }
};

static int Buttons(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= kLeftButton;
  if (b & Qt::RightButton) r |= kRightButton;
  if (b & Qt::MiddleButton) r |= kMiddleButton;
  return r;
}
static int Shift(Qt::KeyboardModifiers m) {
  int r = 0;
  if (m & Qt::ShiftModifier) r |= kShiftMask;
  if (m & Qt::ControlModifier) r |= kCtrlMask;
  if (m & Qt::AltModifier) r |= kAltMask;
  return r;
}

void PicWidget::paintEvent(QPaintEvent*) {
  if (!impl_) return;
  impl_->Ensure();
  if (impl_->dirty) impl_->RaisePaint();
  QPainter p(this);
  p.drawImage(0, 0, impl_->image);
}
void PicWidget::mousePressEvent(QMouseEvent* e) {
  if (!impl_) return;
  // button() is the one button that changed; a move has none, so mouseMoveEvent passes buttons(),
  // those held down. At 15 twips per pixel, x = 10 is reported as 150.
  impl_->owner->MouseDown(Buttons(e->button()), Shift(e->modifiers()),
                          e->position().x() * kTwipsPerPixel, e->position().y() * kTwipsPerPixel);
}
void PicWidget::mouseMoveEvent(QMouseEvent* e) {
  if (!impl_) return;
  impl_->owner->MouseMove(Buttons(e->buttons()), Shift(e->modifiers()),
                          e->position().x() * kTwipsPerPixel, e->position().y() * kTwipsPerPixel);
}
void PicWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (!impl_) return;
  impl_->owner->MouseUp(Buttons(e->button()), Shift(e->modifiers()),
                        e->position().x() * kTwipsPerPixel, e->position().y() * kTwipsPerPixel);
  // Click follows MouseUp, and only if the button is let go inside the widget.
  if (rect().contains(e->position().toPoint())) impl_->owner->Click();
}
// Qt sends this in place of the second press, so that press raises DblClick without MouseDown; its
// release still raises MouseUp and Click.
void PicWidget::mouseDoubleClickEvent(QMouseEvent*) {
  if (impl_) impl_->owner->DblClick();
}

// The base class needs the widget before impl_ exists, hence the null pointer here and SetImpl()
// in the body.
PictureBox::PictureBox(Parent parent, std::string name, int index)
    : Control(parent, std::move(name), index, new PicWidget(nullptr)),
      impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
  auto* w = static_cast<PicWidget*>(Widget());
  w->SetImpl(impl_.get());
  Impl* impl = impl_.get();
  impl_->canvas = QtCanvas(nullptr, [w] { w->update(); });
  // After a clear the image counts as drawn: the next paint event shows it without raising Paint.
  impl_->canvas.SetOnClear([impl] {
    impl->dirty = false;
    if (!impl->picture.isNull()) {
      QPainter p(&impl->image);
      p.drawImage(0, 0, impl->picture);
    }
  });
  impl_->canvas.SetBackColor(impl_->back);
  impl_->canvas.SetFont("ＭＳ ゴシック", 9);
}

PictureBox::~PictureBox() {
  if (auto* w = static_cast<PicWidget*>(Widget())) w->SetImpl(nullptr);
}

// Anything drawn while dirty is still set is lost when the next RaisePaint() restores the
// background.
plat::Canvas& PictureBox::Canvas() {
  impl_->Ensure();
  return impl_->canvas;
}
double PictureBox::ScaleWidth() const {
  return Widget() ? Widget()->width() * static_cast<double>(kTwipsPerPixel) : 0;
}
double PictureBox::ScaleHeight() const {
  return Widget() ? Widget()->height() * static_cast<double>(kTwipsPerPixel) : 0;
}
void PictureBox::SetBackColor(plat::Rgb c) {
  impl_->back = c;
  impl_->canvas.SetBackColor(c);
}
// A file that cannot be loaded gives a null image, which leaves the plain back colour. Paint is
// raised later, from the queued paint event.
void PictureBox::SetPicture(const std::string& path) {
  impl_->picture = QImage(Q(path));
  impl_->dirty = true;
  if (Widget()) Widget()->update();
}
// Raises Paint before returning, even when the image is not dirty; only the copy to the screen is
// queued.
void PictureBox::Refresh() {
  impl_->Ensure();
  impl_->RaisePaint();
  if (Widget()) Widget()->update();
}
// Draws a pending image first, so a box that has not been shown yet can be captured too.
QImage PictureBox::Snapshot() const {
  impl_->Ensure();
  if (impl_->dirty) impl_->RaisePaint();
  return impl_->image;
}
bool PictureBox::SavePng(const std::string& path) const { return Snapshot().save(Q(path), "PNG"); }
void PictureBox::SetMousePointer(int pointer) {
  if (!Widget()) return;
  switch (pointer) {
    case 2:
      Widget()->setCursor(Qt::CrossCursor);
      break;
    case 11:
      Widget()->setCursor(Qt::WaitCursor);
      break;
    case 99:
      Widget()->setCursor(Qt::CrossCursor);
      break;
    default:
      // Without a cursor of its own the widget shows its parent's.
      Widget()->unsetCursor();
      break;
  }
}

}  // namespace plat::qt
