// Builds one manual: its Markdown source set on A4 pages as a PDF. The first "#" heading is
// the title of the cover, which lists the chapters ("##" headings) with their pages; each
// chapter begins a page, and every page after the cover carries the title and the chapter
// in its header and "- n / N -" in its footer. Images are the figures' PNG files, by name.
//
// usage: manual_pdf SOURCE.md FIGURE_FOLDER OUTPUT.pdf
//
// The text is set in the faces the windows use ("IPAPGothic", "IPAGothic" for fixed pitch):
// their character maps reach each glyph of the text from one character, so the PDF's text
// layer gives back the characters written.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kDpi = 300;
constexpr double kMm = kDpi / 25.4;  // device pixels, for the painter
// The document's lengths (margins, paddings, image sizes) are in pixels of 96 dpi, which
// its layout scales to the writer's resolution.
constexpr double kDocMm = 96 / 25.4;
const QStringList kFace{"IPAPGothic", "Noto Sans CJK JP"};
const QStringList kFixedFace{"IPAGothic", "Noto Sans Mono CJK JP"};

struct Heading {
  int level;
  QString text;
  int position;  // of its block in the document
  int page = 0;  // 1 is the cover
};

int Fail(const QString& what) {
  std::fprintf(stderr, "manual_pdf: %s\n", qUtf8Printable(what));
  return 1;
}

// Every fragment in the manual's faces; the fixed-pitch ones (file names, file content) in
// the fixed-pitch face.
void SetFaces(QTextDocument& doc) {
  // The fragments first: a format merged into one may join it with its neighbours.
  struct Run {
    int from, to;
    bool fixed;
  };
  std::vector<Run> runs;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid() || frag.charFormat().isImageFormat()) continue;
      const QTextCharFormat f = frag.charFormat();
      runs.push_back({frag.position(), frag.position() + frag.length(),
                      f.fontFixedPitch() || f.fontFamilies().toStringList().contains("monospace")});
    }
  }
  for (const Run& r : runs) {
    QTextCharFormat g;
    g.setFontFamilies(r.fixed ? kFixedFace : kFace);
    g.setFontFixedPitch(r.fixed);
    QTextCursor c(&doc);
    c.setPosition(r.from);
    c.setPosition(r.to, QTextCursor::KeepAnchor);
    c.mergeCharFormat(g);
  }
}

// Figures scaled to the text width at most (a window pixel is 0.2 mm, so a window of 808
// pixels is 160 mm wide), each in a paragraph of its own, centred.
bool PlaceFigures(QTextDocument& doc, const QString& figures, double text_width,
                  std::vector<std::pair<QString, QImage>>& images) {
  bool ok = true;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid() || !frag.charFormat().isImageFormat()) continue;
      QTextImageFormat f = frag.charFormat().toImageFormat();
      const QString name = f.name();
      QImage image(figures + "/" + name);
      if (image.isNull()) {
        std::fprintf(stderr, "manual_pdf: no figure %s in %s\n", qUtf8Printable(name),
                     qUtf8Printable(figures));
        ok = false;
        continue;
      }
      doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
      images.emplace_back(name, image);
      const double width = std::min(text_width, image.width() * 0.2 * kDocMm);
      f.setWidth(width);
      f.setHeight(width * image.height() / image.width());
      QTextCursor c(&doc);
      c.setPosition(frag.position());
      c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
      c.setCharFormat(f);
      QTextBlockFormat bf = b.blockFormat();
      bf.setAlignment(Qt::AlignHCenter);
      bf.setNonBreakableLines(true);
      c.setBlockFormat(bf);
    }
  }
  return ok;
}

// Tables across the text width, ruled, their header row shaded.
void FormatTables(QTextDocument& doc) {
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* t = qobject_cast<QTextTable*>(frame);
    if (!t) continue;
    QTextTableFormat f = t->format();
    f.setBorder(1);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderBrush(QColor(0x80, 0x80, 0x80));
    f.setBorderCollapse(true);
    f.setCellPadding(1.2 * kDocMm);
    f.setCellSpacing(0);
    f.setMargin(1.5 * kDocMm);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    t->setFormat(f);
    for (int col = 0; col < t->columns(); ++col) {
      QTextTableCellFormat cf = t->cellAt(0, col).format().toTableCellFormat();
      cf.setBackground(QColor(0xE8, 0xE8, 0xE8));
      t->cellAt(0, col).setFormat(cf);
    }
  }
}

// Headings sized for print, spaced, kept with what follows; each chapter begins a page.
std::vector<Heading> FormatHeadings(QTextDocument& doc) {
  std::vector<Heading> headings;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat bf = b.blockFormat();
    const int level = bf.headingLevel();
    if (level == 0) {
      if (!b.textList()) {
        bf.setTopMargin(0.8 * kDocMm);
        bf.setBottomMargin(0.8 * kDocMm);
      }
      bf.setLineHeight(140, QTextBlockFormat::ProportionalHeight);
      QTextCursor(b).setBlockFormat(bf);
      continue;
    }
    headings.push_back({level, b.text().trimmed(), b.position()});
    bf.setTopMargin((level <= 2 ? 2 : 5) * kDocMm);
    bf.setBottomMargin(2 * kDocMm);
    if (level == 2 && b.position() > 0) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor c(b);
    c.setBlockFormat(bf);
    c.select(QTextCursor::BlockUnderCursor);
    QTextCharFormat cf;
    cf.setFontPointSize(level <= 2 ? 16 : level == 3 ? 13 : 11);
    cf.setFontWeight(QFont::Bold);
    cf.setProperty(QTextFormat::FontSizeAdjustment, 0);
    c.mergeCharFormat(cf);
  }
  return headings;
}

// Where a block's first line stands (a page break moves the line, not the block's top).
double FirstLineMiddle(const QTextDocument& doc, const QTextBlock& b) {
  const QRectF r = doc.documentLayout()->blockBoundingRect(b);
  if (!b.layout() || b.layout()->lineCount() == 0) return r.top();
  const QTextLine line = b.layout()->lineAt(0);
  return r.top() + line.y() + line.height() / 2;
}

// The document laid out afresh on pages of the body's size: a copy, whose layout is whole
// (the layout of a document changed after it was laid out is redone only in part).
std::unique_ptr<QTextDocument> LaidOut(const QTextDocument& doc, QPaintDevice* device,
                                       const QSizeF& body,
                                       const std::vector<std::pair<QString, QImage>>& images) {
  std::unique_ptr<QTextDocument> copy(doc.clone());
  for (const auto& [name, image] : images)
    copy->addResource(QTextDocument::ImageResource, QUrl(name), image);
  copy->documentLayout()->setPaintDevice(device);
  copy->setDocumentMargin(0);
  copy->setPageSize(body);
  return copy;
}

// A heading that would end a page begins the next one instead, with what it heads.
// One heading at a time, from the top: each move shifts what follows.
std::unique_ptr<QTextDocument> KeepHeadingsWithNext(
    QTextDocument& doc, QPaintDevice* device, const QSizeF& body,
    const std::vector<std::pair<QString, QImage>>& images) {
  auto page_of = [&](double y) { return static_cast<int>(y / body.height()); };
  for (;;) {
    std::unique_ptr<QTextDocument> laid = LaidOut(doc, device, body, images);
    int move = -1;
    for (QTextBlock b = laid->begin(); b.isValid() && move < 0; b = b.next()) {
      const QTextBlock next = b.next();
      if (b.blockFormat().headingLevel() == 0 || !next.isValid()) continue;
      if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
      // The first line of what follows (a figure is one line) on another page.
      if (page_of(FirstLineMiddle(*laid, b)) != page_of(FirstLineMiddle(*laid, next)))
        move = b.position();
    }
    if (move < 0) return laid;
    QTextBlock b = doc.findBlock(move);
    QTextBlockFormat f = b.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(b).setBlockFormat(f);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The build runs without a display; Qt warns without a private runtime folder.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  QGuiApplication app(argc, argv);
  if (argc != 4) return Fail("usage: manual_pdf SOURCE.md FIGURE_FOLDER OUTPUT.pdf");
  const QString source = QString::fromLocal8Bit(argv[1]);
  const QString figures = QString::fromLocal8Bit(argv[2]);
  const QString output = QString::fromLocal8Bit(argv[3]);
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return Fail("cannot read " + source);
  QString text = QString::fromUtf8(in.readAll());

  // The title: the first "#" heading, set on the cover instead of the first page.
  QString title = QFileInfo(source).completeBaseName();
  const QRegularExpression title_line("^# +(.+?)\\s*$", QRegularExpression::MultilineOption);
  if (const auto m = title_line.match(text); m.hasMatch()) {
    title = m.captured(1);
    text.remove(m.capturedStart(), m.capturedLength());
  }

  QSaveFile out(output);
  if (!out.open(QIODevice::WriteOnly)) return Fail("cannot write " + output);
  QPdfWriter pdf(&out);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setResolution(kDpi);
  pdf.setTitle(title);
  pdf.setCreator("Quorvin6");
  const QSizeF page(pdf.width(), pdf.height());
  const double left = 25 * kMm, right = 20 * kMm, top = 25 * kMm, bottom = 22 * kMm;
  const QSizeF body(page.width() - left - right, page.height() - top - bottom);

  QTextDocument doc;
  doc.documentLayout()->setPaintDevice(&pdf);
  QFont face(kFace.front());
  face.setFamilies(kFace);
  face.setPointSizeF(10.5);
  doc.setDefaultFont(face);
  doc.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
  doc.setDocumentMargin(0);
  SetFaces(doc);
  FormatTables(doc);
  std::vector<Heading> headings = FormatHeadings(doc);
  std::vector<std::pair<QString, QImage>> images;
  if (!PlaceFigures(doc, figures, body.width() * kDocMm / kMm, images)) return 1;
  doc.setPageSize(body);
  const std::unique_ptr<QTextDocument> laid = KeepHeadingsWithNext(doc, &pdf, body, images);
  const int body_pages = laid->pageCount();
  const int pages = body_pages + 1;
  for (Heading& h : headings) {
    h.page =
        2 + static_cast<int>(FirstLineMiddle(*laid, laid->findBlock(h.position)) / body.height());
  }

  QPainter p(&pdf);
  QFont small(face);
  small.setPointSizeF(8.5);
  auto footer = [&](int n) {
    p.setFont(small);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, page.height() - bottom + 8 * kMm, page.width(), 6 * kMm),
               Qt::AlignHCenter | Qt::AlignTop, QString("- %1 / %2 -").arg(n).arg(pages));
  };

  // The cover: the title and the chapters with their pages.
  QFont big(face);
  big.setPointSizeF(24);
  big.setBold(true);
  p.setFont(big);
  p.drawText(QRectF(left, 60 * kMm, body.width(), 20 * kMm), Qt::AlignHCenter, title);
  QFont toc(face);
  toc.setPointSizeF(12);
  p.setFont(toc);
  double y = 110 * kMm;
  p.drawText(QRectF(left + 15 * kMm, y, body.width(), 8 * kMm), Qt::AlignLeft, "目次");
  y += 12 * kMm;
  // The chapters' lines close up when there are many, so that the list stays on the cover.
  const auto chapters = std::count_if(headings.begin(), headings.end(),
                                      [](const Heading& h) { return h.level == 2; });
  const double step =
      std::min(8 * kMm, (page.height() - bottom - y) / std::max<double>(1, chapters));
  for (const Heading& h : headings) {
    if (h.level != 2) continue;
    const QRectF line(left + 20 * kMm, y, body.width() - 40 * kMm, step);
    p.drawText(line, Qt::AlignLeft, h.text);
    p.drawText(line, Qt::AlignRight, QString::number(h.page));
    y += step;
  }
  footer(1);

  for (int i = 0; i < body_pages; ++i) {
    pdf.newPage();
    const int n = i + 2;
    QString chapter;
    for (const Heading& h : headings)
      if (h.level == 2 && h.page <= n) chapter = h.text;
    p.setFont(small);
    p.setPen(QColor(0x40, 0x40, 0x40));
    const QRectF head(left, top - 12 * kMm, body.width(), 6 * kMm);
    p.drawText(head, Qt::AlignLeft | Qt::AlignBottom, title);
    p.drawText(head, Qt::AlignRight | Qt::AlignBottom, chapter);
    p.drawLine(QPointF(left, top - 5 * kMm), QPointF(left + body.width(), top - 5 * kMm));
    footer(n);
    p.save();
    p.translate(left, top - i * body.height());
    const QRectF clip(0, i * body.height(), body.width(), body.height());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = clip;
    p.setClipRect(clip);
    laid->documentLayout()->draw(&p, ctx);
    p.restore();
  }
  p.end();
  if (!out.commit()) return Fail("cannot write " + output);
  return 0;
}
