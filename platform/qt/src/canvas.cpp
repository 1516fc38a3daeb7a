// The Qt painter behind Canvas: twips to pixels at 15 twips per pixel.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include "internal.h"
#include "platform_qt/controls.h"
#include "platform_qt/services.h"

namespace plat::qt {

namespace {
constexpr double kT = kTwipsPerPixel;
// Keeps the fraction: 20 twips become 1.33 pixels, not 1.
QPointF Px(double x, double y) { return QPointF(x / kT, y / kT); }
}  // namespace

QtCanvas::QtCanvas(QPaintDevice* device, std::function<void()> on_change)
    : device_(device), on_change_(std::move(on_change)) {}

void QtCanvas::SetFont(std::string_view name, double size_points, bool bold) {
  font_family_ = std::string(name);
  font_size_ = size_points > 0 ? size_points : 9;
  font_bold_ = bold;
}

// Runs before each draw, even within a batch, so a colour, width, style or mode changed between
// two shapes holds for the next one. It also takes back a brush that Polygon left set.
void QtCanvas::Setup(QPainter& p) const {
  QPen pen(ToQColor(fore_));
  pen.setWidth(width_);
  // Wider pens draw solid, as the forms' pens do.
  Qt::PenStyle s = Qt::SolidLine;
  if (width_ == 1) {
    switch (style_) {
      case plat::DrawStyle::Dash:
        s = Qt::DashLine;
        break;
      case plat::DrawStyle::Dot:
        s = Qt::DotLine;
        break;
      case plat::DrawStyle::DashDot:
        s = Qt::DashDotLine;
        break;
      case plat::DrawStyle::DashDotDot:
        s = Qt::DashDotDotLine;
        break;
      default:
        break;
    }
  }
  pen.setStyle(s);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // With XorPen, drawing the same shape a second time restores the pixels beneath it.
  if (mode_ == plat::DrawMode::XorPen)
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  else if (mode_ == plat::DrawMode::Invert)
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
  else
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Draws with the batch's painter while one is open, otherwise with a painter that lives for this
// call alone. Without a device nothing is drawn, but the callers still move the current point and
// report the change.
template <class Draw>
void QtCanvas::Paint(Draw&& draw) {
  if (!device_) return;
  if (painter_) {
    Setup(*painter_);
    draw(*painter_);
    return;
  }
  QPainter p(device_);
  Setup(p);
  draw(p);
}

QtCanvas::Batch::Batch(plat::Canvas& canvas) {
  auto* c = dynamic_cast<QtCanvas*>(&canvas);
  // A batch inside another one leaves here with canvas_ unset, so its end does not close the outer
  // batch's painter.
  if (!c || c->painter_ || !c->device_) return;
  c->painter_ = std::make_shared<QPainter>(c->device_);
  canvas_ = c;
}

QtCanvas::Batch::~Batch() {
  if (canvas_) canvas_->painter_.reset();
}

void QtCanvas::Changed() {
  if (on_change_) on_change_();
}

void QtCanvas::Cls() {
  // The clear's callback may paint on the device itself: the batch's painter is closed
  // meanwhile (a device takes one painter at a time).
  if (painter_) painter_->end();
  if (device_) {
    // The inner block ends this painter before on_clear_ runs.
    QPainter p(device_);
    p.fillRect(QRect(0, 0, device_->width(), device_->height()), ToQColor(back_));
  }
  cur_x_ = cur_y_ = 0;
  if (on_clear_) on_clear_();
  if (painter_) painter_->begin(device_);
  Changed();
}

void QtCanvas::Line(double x1, double y1, double x2, double y2) {
  Paint([&](QPainter& p) { p.drawLine(Px(x1, y1), Px(x2, y2)); });
  // LineTo starts from this point, so it moves even when there is no device.
  cur_x_ = x2;
  cur_y_ = y2;
  Changed();
}

void QtCanvas::LineTo(double x, double y) { Line(cur_x_, cur_y_, x, y); }

void QtCanvas::Box(double x1, double y1, double x2, double y2, bool filled) {
  Paint([&](QPainter& p) {
    // The corners may come in any order: (300, 150) to (0, 0) gives the rectangle from 0, 0 to 20,
    // 10 in pixels. The current point still becomes the second corner as passed.
    QRectF r(Px(std::min(x1, x2), std::min(y1, y2)), Px(std::max(x1, x2), std::max(y1, y2)));
    if (filled)
      p.fillRect(r, ToQColor(fore_));
    else
      p.drawRect(r);
  });
  cur_x_ = x2;
  cur_y_ = y2;
  Changed();
}

void QtCanvas::Circle(double x, double y, double r) {
  Paint([&](QPainter& p) { p.drawEllipse(Px(x, y), r / kT, r / kT); });
  cur_x_ = x;
  cur_y_ = y;
  Changed();
}

void QtCanvas::PSet(double x, double y) {
  Paint([&](QPainter& p) {
    const double w = width_;
    const QPointF c = Px(x, y);
    // A square centred on the point's pixel: at pixel 10 a width of 3 covers 9 to 11, a width of 1
    // just 10.
    p.fillRect(QRectF(c.x() - (w - 1) / 2.0, c.y() - (w - 1) / 2.0, w, w), ToQColor(fore_));
  });
  cur_x_ = x;
  cur_y_ = y;
  Changed();
}

void QtCanvas::Polygon(const std::vector<plat::PointD>& points, bool filled) {
  if (!points.empty())
    Paint([&](QPainter& p) {
      QPolygonF poly;
      for (const auto& pt : points) poly << Px(pt.x, pt.y);
      // Replaces the NoBrush from Setup; the outline keeps the pen's fore_ colour.
      if (filled) p.setBrush(ToQColor(fill_));
      p.drawPolygon(poly);
    });
  Changed();
}

void QtCanvas::Print(std::string_view utf8) {
  const double h = TextHeight(utf8);
  // Only text needs the font; looking it up for every line and dot costs a repaint of
  // the figure a good part of its time.
  Paint([&](QPainter& p) {
    p.setFont(FormFont(font_family_, font_size_, font_bold_));
    QFontMetricsF fm(p.font(), device_);
    // drawText takes the baseline, so the ascent is added to make cur_y_ the top of the text.
    p.drawText(QPointF(cur_x_ / kT, cur_y_ / kT + fm.ascent()), Q(utf8));
  });
  // cur_x_ stays, so the next Print starts one line lower at the same left edge.
  cur_y_ += h;
  Changed();
}

double QtCanvas::TextWidth(std::string_view utf8) const {
  const QFont f = FormFont(font_family_, font_size_, font_bold_);
  QFontMetricsF fm = device_ ? QFontMetricsF(f, device_) : QFontMetricsF(f);
  return fm.horizontalAdvance(Q(utf8)) * kT;
}

// The height of one line of the font, whatever the text, even when it is empty.
double QtCanvas::TextHeight(std::string_view) const {
  const QFont f = FormFont(font_family_, font_size_, font_bold_);
  QFontMetricsF fm = device_ ? QFontMetricsF(f, device_) : QFontMetricsF(f);
  return fm.height() * kT;
}

// In twips: a device 200 pixels wide gives 3000.
double QtCanvas::ScaleWidth() const { return device_ ? device_->width() * kT : 0; }
double QtCanvas::ScaleHeight() const { return device_ ? device_->height() * kT : 0; }

}  // namespace plat::qt
