/*
 * Paints laid out sheets with QPainter, on whatever device the caller supplies, and writes them to
 * PDF. Everything is placed in the fixed units of SheetGeometry; ScaleToSheet maps these to the
 * device and must be applied before PaintSheet. WritePdf hands its writer to PaintSheets, which
 * paints each chosen sheet through PaintSheet with the frame from FrameOf. The chosen font family
 * is the one piece of state shared between calls.
 */
#include "viewer/render.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

#include "platform/cp932.h"
#include "platform/process.h"

namespace viewer {

namespace {

using G = SheetGeometry;

// All text is set in one fixed-pitch face.
const char* kSystemMono = "Noto Sans Mono CJK JP";
const char* kReportMono = "Quorvin Mono JP";

// Empty until LoadReportFonts has run; that emptiness is what makes MonoFamily load the fonts on
// first use.
QString& ReportFamily() {
  static QString family;
  return family;
}

QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

const QString& MonoFamily() {
  if (ReportFamily().isEmpty()) LoadReportFonts(plat::ProgramFolder() / "fonts");
  return ReportFamily();
}

QFont MakeFont(double pixels, bool bold = false) {
  QFont f(MonoFamily());
  // Qt rejects pixel sizes below 1, which very small drawing text would otherwise reach. Sizes are
  // in sheet units, so rounding to a whole number hardly shows after scaling down.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  // Kerning would shift characters off the fixed columns.
  f.setKerning(false);
  return f;
}

// Draws text with its left end at x on baseline y, squeezed or stretched to width
// (when width > 0) so that fixed columns stay where the template puts them.
void DrawFitted(QPainter& p, const QFont& font, double x, double y, const QString& text,
                double width) {
  p.setFont(font);
  QFontMetricsF fm(font);
  double natural = fm.horizontalAdvance(text);
  // Differences of up to one percent are left alone, and a width of 0 or less means natural size.
  // Testing natural also prevents a division by zero for empty text.
  if (width > 0 && natural > 0 && std::fabs(natural - width) > 0.01 * width) {
    p.save();
    // Moving the origin to the text start before scaling keeps the left end at x; scaling alone
    // would shift it as well.
    p.translate(x, y);
    p.scale(width / natural, 1.0);
    p.drawText(QPointF(0, 0), text);
    p.restore();
  } else {
    p.drawText(QPointF(x, y), text);
  }
}

// One line of a template in the fixed-pitch font, page markup applied unless the line
// stands as written.
void DrawTemplateLine(QPainter& p, const FilledLine& line, double x, double baseline) {
  auto runs = line.markup ? SplitPageMarkup(line.text) : std::vector<Run>{{line.text}};
  int cols = 0;
  for (const Run& r : runs) cols += plat::Cp932Length(r.text);
  double column = G::kColumn;
  // The comparison can only succeed with cols above 0, so the division is sound.
  if (cols * column > G::kContentWidth) column = G::kContentWidth / cols;  // long line: squeeze
  // The font size is two columns, because a full-width character takes two columns and a
  // half-width one takes one.
  const QFont normal = MakeFont(2 * G::kColumn);
  const QFont small = MakeFont(2 * G::kColumn * 0.65);
  double cx = x;
  for (const Run& r : runs) {
    int c = plat::Cp932Length(r.text);
    QString t = Q(r.text);
    if (r.script == Script::Normal) {
      DrawFitted(p, normal, cx, baseline, t, c * column);
    } else {
      double shift = r.script == Script::Super ? -0.38 * 2 * G::kColumn : 0.12 * 2 * G::kColumn;
      double w = QFontMetricsF(small).horizontalAdvance(t);
      // Small text may be squeezed into its columns but is not stretched to fill them. The
      // position below still advances by the full columns, so what follows stays aligned.
      DrawFitted(p, small, cx, baseline + shift, t, std::min(w, c * column));
    }
    cx += c * column;
  }
}

QPen RecordPen(int pen, int style = 0) {
  static const double widths[] = {18, 18, 25, 35, 50};
  QPen qp(Qt::black);
  // Pen numbers outside 0 to 4 use entry 1, a width of 18. The widths are sheet units and do not
  // follow the scale of a drawing.
  qp.setWidthF(widths[(pen >= 0 && pen <= 4) ? pen : 1]);
  qp.setCapStyle(Qt::FlatCap);
  switch (style) {
    case 1:
      qp.setStyle(Qt::DashLine);
      break;
    case 2:
      qp.setStyle(Qt::DashDotLine);
      break;
    case 3:
      qp.setStyle(Qt::DotLine);
      break;
    default:
      qp.setStyle(Qt::SolidLine);
  }
  return qp;
}

QColor Colour(const Rgb& c) { return QColor(c.r, c.g, c.b); }

void DrawArrowHead(QPainter& p, QPointF tip, QPointF from, double len, double width) {
  QPointF d = tip - from;
  double n = std::hypot(d.x(), d.y());
  // Two equal points give no direction, and the division below would fail.
  if (n <= 0) return;
  QPointF u(d.x() / n, d.y() / n), v(-u.y(), u.x());
  // The base lies len back from the tip towards from. With the tip at (0,0), from at (100,0), len
  // 30 and width 10, the corners are (30,-5) and (30,5).
  QPointF base = tip - u * len;
  QPolygonF tri;
  tri << tip << base + v * (width / 2) << base - v * (width / 2);
  p.drawPolygon(tri);
}

void DrawDrawingText(QPainter& p, const TextRec& t, double unit) {
  // Besides skipping invisible text, this keeps the height out of the division t.w / t.h.
  if (t.h <= 0) return;
  const double em = t.h * unit;
  const QFont normal = MakeFont(em);
  const QFont small = MakeFont(em * 0.6);
  QFontMetricsF fm(normal);
  p.save();
  // The order matters: the origin moves to the anchor, then the axes turn, then the width is
  // scaled along the turned text. The loop below can therefore advance x as if the text were level
  // and unscaled.
  p.translate(t.x * unit, t.y * unit);
  p.rotate(-t.angle);  // 90 reads from bottom to top
  // A full-width character of this font is one em wide; w is its wanted width.
  if (t.w > 0) p.scale(static_cast<double>(t.w) / t.h, 1.0);
  p.setPen(QPen(Qt::black));
  double x = 0;
  // Raises the baseline by the descent, so the anchor is at the lower left of the text and not on
  // its baseline.
  const double baseline = -fm.descent();
  for (const Run& r : SplitDrawingMarkup(t.text)) {
    QString s = Q(r.text);
    if (r.script == Script::Normal) {
      p.setFont(normal);
      p.drawText(QPointF(x, baseline), s);
      x += fm.horizontalAdvance(s);
    } else {
      p.setFont(small);
      double shift = r.script == Script::Super ? -0.45 * em : 0.2 * em;
      p.drawText(QPointF(x, baseline + shift), s);
      x += QFontMetricsF(small).horizontalAdvance(s);
    }
  }
  p.restore();
}

void DrawDrawing(QPainter& p, const Drawing& d, double left, double top, double scale) {
  // Converts drawing units to sheet units, including the scale chosen for this item.
  const double u = G::kUnit * scale;
  p.save();
  p.translate(left, top);
  for (const DrawingRecord& rec : d.records) {
    if (const auto* l = std::get_if<LineRec>(&rec)) {
      p.setPen(RecordPen(l->pen, l->style));
      p.drawLine(QPointF(l->x1 * u, l->y1 * u), QPointF(l->x2 * u, l->y2 * u));
    } else if (const auto* t = std::get_if<TextRec>(&rec)) {
      DrawDrawingText(p, *t, u);
    } else if (const auto* y = std::get_if<DimensionRec>(&rec)) {
      QPointF a(y->x1 * u, y->y1 * u), b(y->x2 * u, y->y2 * u);
      p.setPen(RecordPen(y->pen));
      p.drawLine(a, b);
      // The brush carries over to later records, so each branch that sets a fill puts NoBrush
      // back. Otherwise a following shape could come out filled.
      p.setBrush(Qt::black);
      p.setPen(Qt::NoPen);
      // Each call names its own end as the tip, so both heads point outwards; y->a is their length
      // and y->b their width.
      DrawArrowHead(p, a, b, y->a * u, y->b * u);
      DrawArrowHead(p, b, a, y->a * u, y->b * u);
      p.setBrush(Qt::NoBrush);
    } else if (const auto* c = std::get_if<CircleRec>(&rec)) {
      p.setPen(RecordPen(c->pen));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(c->x * u, c->y * u), c->r * u, c->r * u);
    } else if (const auto* tr = std::get_if<TriangleRec>(&rec)) {
      QPolygonF poly;
      for (int k = 0; k < 3; ++k)
        poly << QPointF(tr->x[static_cast<std::size_t>(k)] * u,
                        tr->y[static_cast<std::size_t>(k)] * u);
      p.setPen(RecordPen(1));
      p.setBrush(Qt::black);
      p.drawPolygon(poly);
      p.setBrush(Qt::NoBrush);
    } else if (const auto* pg = std::get_if<PolygonRec>(&rec)) {
      QPolygonF poly;
      for (auto& pt : pg->points) poly << QPointF(pt.first * u, pt.second * u);
      // The flags switch outline and fill separately; with both at zero the polygon leaves no
      // mark.
      if (pg->flag1) {
        QPen qp(Colour(pg->outline));
        qp.setWidthF(10);
        p.setPen(qp);
      } else {
        p.setPen(Qt::NoPen);
      }
      p.setBrush(pg->flag2 ? QBrush(Colour(pg->fill)) : QBrush(Qt::NoBrush));
      p.drawPolygon(poly);
      p.setBrush(Qt::NoBrush);
    }
  }
  p.restore();
}

void DrawRule(QPainter& p, double y, double width = 15) {
  QPen qp(Qt::black);
  qp.setWidthF(width);
  p.setPen(qp);
  p.drawLine(QPointF(G::kLeft, y), QPointF(G::kLeft + G::kContentWidth, y));
}

QString StampText(const PageHeader& h) {
  // A header that could not be parsed is shown as it was written.
  if (!h.valid) return Q(h.raw).trimmed();
  const auto& s = h.stamp;
  // Only the last two digits of the year appear: 2007, 3, 14, 9, 5, 0 becomes "07/03/14 09:05:00".
  return QString::asprintf("%02d/%02d/%02d %02d:%02d:%02d", s[0] % 100, s[1], s[2], s[3], s[4],
                           s[5]);
}

}  // namespace

QString LoadReportFonts(const std::filesystem::path& folder) {
  bool loaded = true;
  for (const char* style : {"Regular", "Bold"}) {
    const auto file = folder / (std::string("QuorvinMonoJP-") + style + ".otf");
    // The call stands before "&& loaded" so that the second file is tried even when the first has
    // failed.
    loaded = QFontDatabase::addApplicationFont(QString::fromStdString(file.string())) >= 0 && loaded;
  }
  // The report face is used only if both styles loaded. The system face is a fallback for an unset
  // family, so a later failed call does not undo an earlier success.
  if (loaded)
    ReportFamily() = QString::fromLatin1(kReportMono);
  else if (ReportFamily().isEmpty())
    ReportFamily() = QString::fromLatin1(kSystemMono);
  return ReportFamily();
}

LayoutOptions SheetLayoutOptions() {
  LayoutOptions o;
  // Layout and painting must agree on the lines per sheet, so the number comes from the same
  // geometry that PaintSheet uses.
  o.lines_per_sheet = G::kLines;
  return o;
}

void ScaleToSheet(QPainter& painter, double device_width) {
  // One factor serves both directions, so proportions are kept and the width alone decides the
  // size.
  double s = device_width / G::kWidth;
  painter.scale(s, s);
}

// Expects a painter already scaled to sheet units and restores its state at the end. Without a
// page in the frame the header is left out, while items and footer are still painted.
void PaintSheet(QPainter& p, const Sheet& sheet, const SheetFrame& frame) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.fillRect(QRectF(0, 0, G::kWidth, G::kHeight), Qt::white);

  // Header: the page's title on the left, the data name and the run's time on the right.
  if (frame.page) {
    p.setPen(Qt::black);
    p.setFont(MakeFont(380, true));
    p.drawText(QPointF(G::kLeft, 1050), Q(frame.page->title));
    QString right = Q(frame.page->header.data_name).trimmed();
    QString stamp = StampText(frame.page->header);
    // The three blanks are added only between two texts, not in front of a lone stamp.
    if (!stamp.isEmpty()) right += (right.isEmpty() ? "" : "   ") + stamp;
    QFont f = MakeFont(260);
    p.setFont(f);
    double w = QFontMetricsF(f).horizontalAdvance(right);
    p.drawText(QPointF(G::kLeft + G::kContentWidth - w, 1050), right);
    DrawRule(p, 1200);
  }

  // Limits drawings to the content area plus 200 units on each side, so that strokes on its edge
  // are not cut in half.
  const QRectF content(G::kLeft - 200, G::kTop - 200, G::kContentWidth + 400,
                       G::kLines * G::kLinePitch + 400);
  for (const SheetItem& item : sheet.items) {
    // Positions and heights of items are counted in lines and become sheet units here.
    const double top = G::kTop + item.top * G::kLinePitch;
    if (item.kind == SheetItem::Kind::Heading) {
      p.setPen(Qt::black);
      if (item.level == 0) {
        QFont f = MakeFont(500, true);
        p.setFont(f);
        p.drawText(QPointF(G::kLeft, top + 1.5 * G::kLinePitch), Q(item.heading));
        DrawRule(p, top + 1.5 * G::kLinePitch + 120, 20);
      } else {
        QFont f = MakeFont(item.level == 1 ? 380 : 340, true);
        p.setFont(f);
        // Level 1 starts at the left edge and each further level moves in by two columns, so level
        // 3 starts four columns in.
        p.drawText(QPointF(G::kLeft + (item.level - 1) * 2 * G::kColumn, top + 330),
                   Q(item.heading));
      }
      continue;
    }
    // The drawing comes before the lines, so template text lies on top of it.
    if (item.drawing) {
      p.save();
      p.setClipRect(content);
      DrawDrawing(p, *item.drawing, G::kLeft, top, item.drawing_scale);
      p.restore();
    }
    for (std::size_t k = 0; k < item.lines.size(); ++k) {
      const double line_top = top + static_cast<double>(k) * G::kLinePitch;
      // The first line of an item carries the note about a missing template and the last line the
      // one about a missing drawing; both get a red tint. On an item with one line they can
      // coincide.
      const bool note = item.missing_note && k == 0;
      const bool missing_drawing_note = !item.missing_drawing.empty() && k + 1 == item.lines.size();
      if (note || missing_drawing_note) {
        p.fillRect(QRectF(G::kLeft, line_top + 20, G::kContentWidth, G::kLinePitch - 40),
                   QColor(255, 228, 228));
        p.setPen(QColor(180, 0, 0));
      } else {
        p.setPen(Qt::black);
      }
      DrawTemplateLine(p, item.lines[k], G::kLeft, line_top + 320);
      if (item.lines[k].rule_below) DrawRule(p, line_top + G::kLinePitch - 30, 12);
    }
    if (item.rule_after) DrawRule(p, top + item.height * G::kLinePitch - 20, 18);
  }

  // Footer: the sheet number within the printed set.
  const QString footer = FooterText(frame);
  if (!footer.isEmpty()) {
    QFont f = MakeFont(280);
    p.setFont(f);
    // Grey marks a sheet that is left out of printing, for which FooterText gives a remark in
    // place of a number.
    p.setPen(frame.number > 0 ? QColor(Qt::black) : QColor(128, 128, 128));
    double w = QFontMetricsF(f).horizontalAdvance(footer);
    p.drawText(QPointF((G::kWidth - w) / 2, 29000), footer);
  }
  p.restore();
}

SheetFrame FrameOf(const std::vector<Sheet>& sheets, const std::vector<const Page*>& pages,
                   std::size_t i) {
  SheetFrame frame;
  // A negative index turns into a huge value here and so fails the range test, which gives a null
  // page.
  std::size_t pi = static_cast<std::size_t>(sheets[i].page_index);
  frame.page = pi < pages.size() ? pages[pi] : nullptr;
  // The number is the place in the whole set, even if only some sheets are printed: sheet 3 of 5
  // printed alone still reads "- 3 / 5 -".
  frame.number = static_cast<int>(i) + 1;
  frame.count = static_cast<int>(sheets.size());
  return frame;
}

QString FooterText(const SheetFrame& frame) {
  if (frame.count <= 0) return {};
  if (frame.number <= 0) return QString::fromUtf8("- 印刷しない -");
  return QString("- %1 / %2 -").arg(frame.number).arg(frame.count);
}

bool PaintSheets(QPagedPaintDevice& device, const std::vector<Sheet>& sheets,
                 const std::vector<const Page*>& pages, const std::vector<int>& numbers) {
  std::vector<std::size_t> which;
  // An empty list means all sheets. Otherwise the order of numbers is kept, repeats are painted
  // again and numbers outside the set are ignored.
  if (numbers.empty()) {
    for (std::size_t i = 0; i < sheets.size(); ++i) which.push_back(i);
  } else {
    for (int n : numbers)
      if (n >= 1 && static_cast<std::size_t>(n) <= sheets.size())
        which.push_back(static_cast<std::size_t>(n - 1));
  }
  QPainter p;
  if (!p.begin(&device)) return false;
  for (std::size_t k = 0; k < which.size(); ++k) {
    // The device starts out on its first page, so a new one is needed only from the second sheet
    // on.
    if (k > 0 && !device.newPage()) {
      p.end();
      return false;
    }
    // Without save and restore the scale of one sheet would multiply with that of the next.
    p.save();
    ScaleToSheet(p, device.width());
    PaintSheet(p, sheets[which[k]], FrameOf(sheets, pages, which[k]));
    p.restore();
  }
  return p.end();
}

bool WritePdf(const QString& path, const std::vector<Sheet>& sheets,
              const std::vector<const Page*>& pages, const QString& title, QString* error) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
  // export leaves an existing PDF untouched.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = QString::fromUtf8("PDFファイル[%1]を作成できません。").arg(path);
    return false;
  }
  {
    // The inner block destroys the writer before the commit, so nothing is written to the file
    // afterwards.
    QPdfWriter writer(&file);
    // With zero margins the device width is the full A4 width, which ScaleToSheet relies on.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(600);
    writer.setCreator(QString::fromLatin1("ViewQEL2007"));
    writer.setTitle(title);
    if (!PaintSheets(writer, sheets, pages)) {
      file.cancelWriting();
      if (error) *error = QString::fromUtf8("PDFファイル[%1]に書けません。").arg(path);
      return false;
    }
  }
  // Write errors that went unnoticed while painting, such as a full disk, show up here.
  if (!file.commit()) {
    if (error) *error = QString::fromUtf8("PDFファイル[%1]に書けません。").arg(path);
    return false;
  }
  return true;
}

}  // namespace viewer
