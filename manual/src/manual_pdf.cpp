// Builds one manual: its Markdown source set on A4 pages as a PDF. The first "#" heading is
// the title of the cover, which lists the chapters ("##" headings) with their pages; each
// chapter begins a page, and every page after the cover carries the title and the chapter
// in its header and "- n / N -" in its footer. Images are the figures' PNG files, by name.
//
// Each image is numbered and captioned below with its alt text. A page ends only between
// lines and between table rows; a table going on heads the next page with its header row,
// a heading is kept with two lines of what follows it (a table's header row and first row),
// a figure with its caption, and no word is broken inside, in a table cell either.
//
// usage: manual_pdf SOURCE.md FIGURE_FOLDER OUTPUT.pdf
//
// The text is set in the faces the windows use ("IPAPGothic", "IPAGothic" for fixed pitch):
// their character maps reach each glyph of the text from one character, so the PDF's text
// layer gives back the characters written. A face not installed stops the tool: fontconfig
// would set another in its place.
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
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "manual/faces.h"

namespace {

constexpr int kDpi = 300;
constexpr double kMm = kDpi / 25.4;  // device pixels, for the painter
// The document's lengths (margins, paddings, image sizes) are in pixels of 96 dpi, which
// its layout scales to the writer's resolution.
constexpr double kDocMm = 96 / 25.4;
const QString kFace = "IPAPGothic";
const QString kFixedFace = "IPAGothic";
// The IPA faces draw U+005C as the yen sign (the JIS Roman letter of that code): a backslash
// is set in a face that draws it as one.
const QString kBackslashFace = "DejaVu Sans";
const QString kBackslashFixedFace = "DejaVu Sans Mono";

// A block's part in a figure, kept in its format: the image's paragraph or its caption.
constexpr int kFigureRole = QTextFormat::UserProperty + 1;
enum FigureRole { kNotFigure, kFigureImage, kFigureCaption };
// A paragraph's part that the page making split off to begin the next page: it goes on
// the paragraph before it.
constexpr int kContinues = QTextFormat::UserProperty + 2;

using Images = std::vector<std::pair<QString, QImage>>;

struct Heading {
  int level;
  QString text;
  int page;  // 1 is the cover
};

int Fail(const QString& what) {
  std::fprintf(stderr, "manual_pdf: %s\n", qUtf8Printable(what));
  return 1;
}

int RoleOf(const QTextBlock& b) { return b.blockFormat().intProperty(kFigureRole); }

// Every fragment in the manual's faces; the fixed-pitch ones (file names, file content) in
// the fixed-pitch face, and each backslash in the backslash face of the same pitch.
void SetFaces(QTextDocument& doc) {
  // The runs first: a format merged into one fragment may join it with its neighbours.
  struct Run {
    int from, to;
    bool fixed, backslash;
  };
  std::vector<Run> runs;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid() || frag.charFormat().isImageFormat()) continue;
      const QTextCharFormat f = frag.charFormat();
      const bool fixed =
          f.fontFixedPitch() || f.fontFamilies().toStringList().contains("monospace");
      const QString text = frag.text();
      for (int from = 0, i = 1; i <= text.size(); ++i) {
        if (i < text.size() && (text[i] == '\\') == (text[from] == '\\')) continue;
        runs.push_back({frag.position() + from, frag.position() + i, fixed, text[from] == '\\'});
        from = i;
      }
    }
  }
  for (const Run& r : runs) {
    QTextCharFormat g;
    g.setFontFamilies(QStringList{r.backslash ? (r.fixed ? kBackslashFixedFace : kBackslashFace)
                                              : (r.fixed ? kFixedFace : kFace)});
    g.setFontFixedPitch(r.fixed);
    QTextCursor c(&doc);
    c.setPosition(r.from);
    c.setPosition(r.to, QTextCursor::KeepAnchor);
    c.mergeCharFormat(g);
  }
}

// Figures scaled to the text width at most (a window pixel is 0.2 mm, so a window of 808
// pixels is 160 mm wide), each in a paragraph of its own, centred, as high as the figure
// (the text's line height would add two fifths of the figure below it), and numbered below
// with its caption, the image's alt text: "図 n　<caption>". A figure missing from the
// folder, or without a caption, is a failure.
bool PlaceFigures(QTextDocument& doc, const QString& figures, double text_width, Images& images) {
  bool ok = true;
  struct Caption {
    int block;  // the position of the figure's block
    QString text;
  };
  std::vector<Caption> captions;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid() || !frag.charFormat().isImageFormat()) continue;
      QTextImageFormat f = frag.charFormat().toImageFormat();
      const QString name = f.name();
      const QString alt = f.property(QTextFormat::ImageAltText).toString().simplified();
      QImage image(figures + "/" + name);
      if (image.isNull()) {
        std::fprintf(stderr, "manual_pdf: no figure %s in %s\n", qUtf8Printable(name),
                     qUtf8Printable(figures));
        ok = false;
        continue;
      }
      if (alt.isEmpty()) {
        std::fprintf(stderr, "manual_pdf: the figure %s has no caption (its alt text)\n",
                     qUtf8Printable(name));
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
      bf.setLineHeight(0, QTextBlockFormat::SingleHeight);
      bf.setTopMargin(2 * kDocMm);
      bf.setBottomMargin(0);
      bf.setProperty(kFigureRole, kFigureImage);
      c.setBlockFormat(bf);
      captions.push_back(
          {b.position(), QString("図 %1\u3000%2").arg(captions.size() + 1).arg(alt)});
    }
  }
  // From the last: a caption inserted moves only what follows it. Two figures of one
  // paragraph get their captions in their order.
  QTextBlockFormat bf;
  bf.setAlignment(Qt::AlignHCenter);
  bf.setTopMargin(1.5 * kDocMm);
  bf.setBottomMargin(3 * kDocMm);
  bf.setProperty(kFigureRole, kFigureCaption);
  QTextCharFormat cf;
  cf.setFontPointSize(9.5);
  for (auto it = captions.rbegin(); it != captions.rend(); ++it) {
    QTextCursor c(doc.findBlock(it->block));
    c.movePosition(QTextCursor::EndOfBlock);
    c.insertBlock(bf, cf);
    c.insertText(it->text, cf);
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

// Paragraphs spaced at 140 % line height (figures keep their own); headings sized for
// print, spaced; each chapter begins a page.
void FormatBlocks(QTextDocument& doc) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat bf = b.blockFormat();
    if (RoleOf(b) != kNotFigure) continue;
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
}

// The document laid out afresh on pages of the body's size: a copy, whose layout is whole
// (the layout of a document changed after it was laid out is redone only in part).
std::unique_ptr<QTextDocument> LaidOut(const QTextDocument& doc, QPaintDevice* device,
                                       const QSizeF& body, const Images& images) {
  std::unique_ptr<QTextDocument> copy(doc.clone());
  for (const auto& [name, image] : images)
    copy->addResource(QTextDocument::ImageResource, QUrl(name), image);
  copy->documentLayout()->setPaintDevice(device);
  copy->setDocumentMargin(0);
  copy->setPageSize(body);
  // Laid out whole now: the layout is otherwise made as far as asked for, and a block past
  // that has no lines yet.
  copy->documentLayout()->documentSize();
  return copy;
}

// The pages of a laid-out document's lines. The layout moves a line that does not fit to
// the next page whole, so a line's middle names its page.
class Pages {
 public:
  Pages(const QTextDocument& doc, double height) : doc_(doc), height_(height) {}
  int Of(const QTextBlock& b, int line) const {
    const QRectF r = doc_.documentLayout()->blockBoundingRect(b);
    const QTextLine l = b.layout()->lineAt(line);
    return static_cast<int>((r.top() + l.y() + l.height() / 2) / height_);
  }
  int First(const QTextBlock& b) const { return Of(b, 0); }
  int Last(const QTextBlock& b) const { return Of(b, b.layout()->lineCount() - 1); }
  // The first and last page of a table cell's lines; {-1, -1} for a cell without a line.
  std::pair<int, int> Of(const QTextTableCell& cell) const {
    std::pair<int, int> pages{-1, -1};
    const QTextBlock end = cell.lastCursorPosition().block().next();
    for (QTextBlock b = cell.firstCursorPosition().block(); b.isValid() && b != end; b = b.next()) {
      if (!Lines(b)) continue;
      if (pages.first < 0) pages.first = First(b);
      pages.second = Last(b);
    }
    return pages;
  }
  static bool Lines(const QTextBlock& b) { return b.layout() && b.layout()->lineCount() > 0; }

 private:
  const QTextDocument& doc_;
  double height_;
};

// What the page making changes next: a block or a table that is to begin a page, a
// paragraph split where its line on the next page begins, a table split before a row.
struct Change {
  enum Kind {
    kNone,
    kBlockOnNewPage,
    kTableOnNewPage,
    kBlockFlows,
    kTableFlows,
    kSplitParagraph,
    kSplitTable
  } kind = kNone;
  int position = 0;  // of the block, of the line's first character, of the table
  int row = 0;       // the first row of the table's continuation
};

// The first page of what stands at `it` in the root frame; -1 for nothing with a line.
int FirstPage(const Pages& pages, QTextFrame::iterator it) {
  for (; !it.atEnd(); ++it) {
    if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
      for (int col = 0; col < t->columns(); ++col)
        if (const int p = pages.Of(t->cellAt(0, col)).first; p >= 0) return p;
    } else if (Pages::Lines(it.currentBlock())) {
      return pages.First(it.currentBlock());
    }
  }
  return -1;
}

// The page a heading is kept with when `it` follows it: that of the second line of what
// follows (a paragraph split by the page making goes on in the block after it), of a
// table's first row under its header row; of its one line when it has no second. -1 for
// nothing with a line.
int KeptWithPage(const Pages& pages, QTextFrame::iterator it) {
  for (; !it.atEnd(); ++it) {
    if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
      int page = -1;
      for (int row = 0; row < std::min(2, t->rows()); ++row)
        for (int col = 0; col < t->columns(); ++col)
          if (const int p = pages.Of(t->cellAt(row, col)).first; p >= 0) {
            page = std::max(page, p);
            break;
          }
      if (page >= 0) return page;
      continue;
    }
    const QTextBlock b = it.currentBlock();
    if (!Pages::Lines(b)) continue;
    if (b.layout()->lineCount() > 1 || b.blockFormat().headingLevel() > 0 ||
        RoleOf(b) != kNotFigure)
      return pages.Of(b, b.blockFormat().headingLevel() > 0 ? 0 : std::min(1, b.layout()->lineCount() - 1));
    const QTextBlock rest = b.next();
    if (rest.isValid() && rest.blockFormat().boolProperty(kContinues) && Pages::Lines(rest))
      return pages.First(rest);
    return pages.First(b);
  }
  return -1;
}

// A table's rows each on one page, and a table that goes on to the next page continued
// there by its own table. A table with its header row alone at a page's foot begins the next
// page; a row higher than a page is left across pages.
Change TableChange(const Pages& pages, QTextTable* t) {
  int previous = -1;
  for (int row = 0; row < t->rows(); ++row) {
    int first = -1, last = -1;
    for (int col = 0; col < t->columns(); ++col) {
      const auto [a, b] = pages.Of(t->cellAt(row, col));
      if (a < 0) continue;
      first = first < 0 ? a : std::min(first, a);
      last = std::max(last, b);
    }
    if (first < 0) continue;
    if (last != first || (previous >= 0 && first != previous)) {
      const bool moved = t->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
      if (row > 1) return {Change::kSplitTable, t->firstPosition(), row};
      if (!moved) return {Change::kTableOnNewPage, t->firstPosition()};
    }
    previous = last;
  }
  return {};
}

// The first thing from the top that would be cut by a page's end: a heading or a figure
// whose own lines, or what it is kept with (a heading the first line after it, a figure its
// whole caption), begin another page; a paragraph on two pages; a table row on two pages or
// a table on two. And a page left blank before what begins a page: the layout begins the
// next page from where the previous table's border ends, which may be a hair inside the
// page after its last row's.
Change NextChange(const QTextDocument& laid, double page_height) {
  const Pages pages(laid, page_height);
  std::set<int> used;  // the pages that have a line with something on it
  for (QTextBlock b = laid.begin(); b.isValid(); b = b.next())
    if (Pages::Lines(b))
      for (int i = 0; i < b.layout()->lineCount(); ++i)
        if (b.layout()->lineAt(i).textLength() > 0) used.insert(pages.Of(b, i));
  auto after_blank = [&](int page) { return page > 0 && !used.count(page - 1); };
  for (auto it = laid.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
      if ((t->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) &&
          after_blank(FirstPage(pages, it)))
        return {Change::kTableFlows, t->firstPosition()};
      if (const Change c = TableChange(pages, t); c.kind != Change::kNone) return c;
      continue;
    }
    const QTextBlock b = it.currentBlock();
    if (!Pages::Lines(b)) continue;
    const int first = pages.First(b), last = pages.Last(b);
    const bool moved = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    if (moved && after_blank(first)) return {Change::kBlockFlows, b.position()};
    const int role = RoleOf(b);
    if (b.blockFormat().headingLevel() > 0 || role == kFigureImage) {
      auto next = it;
      ++next;
      int with = first;
      if (role == kFigureImage) {
        if (!next.atEnd() && Pages::Lines(next.currentBlock()))
          with = pages.Last(next.currentBlock());
      } else if (const int p = KeptWithPage(pages, next); p >= 0) {
        with = p;
      }
      if ((last != first || with != first) && !moved)
        return {Change::kBlockOnNewPage, b.position()};
    } else if (role == kNotFigure && last != first) {
      for (int i = 1; i < b.layout()->lineCount(); ++i)
        if (pages.Of(b, i) != first)
          return {Change::kSplitParagraph, b.position() + b.layout()->lineAt(i).textStart()};
    }
  }
  return {};
}

QTextTable* TableAt(const QTextDocument& doc, int position) {
  for (QTextFrame* f : doc.rootFrame()->childFrames())
    if (f->firstPosition() == position) return qobject_cast<QTextTable*>(f);
  return nullptr;
}

// The paragraph goes on in a paragraph of its own at the line's first character, as wide
// as its lines were (an item of a list goes on without a mark, at the item's indent).
void SplitParagraph(QTextDocument& doc, int position) {
  const QTextBlock b = doc.findBlock(position);
  QTextBlockFormat rest = b.blockFormat();
  rest.setTopMargin(0);
  rest.setTextIndent(0);
  rest.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
  rest.setProperty(kContinues, true);
  if (QTextList* list = b.textList()) {
    rest.setObjectIndex(-1);
    rest.setIndent(rest.indent() + list->format().indent());
  }
  QTextCursor c(&doc);
  c.setPosition(position);
  c.insertBlock(rest, c.charFormat());
}

// The table's rows from `row` on move to a table of their own that begins the next page
// under a copy of the header row. Both keep the columns as the whole table had them.
void SplitTable(QTextDocument& doc, const QTextDocument& laid, int position, int row) {
  QTextTable* t = TableAt(doc, position);
  QTextTable* l = TableAt(laid, position);
  if (!t || !l) return;
  const int cols = t->columns();
  QTextTableFormat f = t->format();
  if (f.columnWidthConstraints().size() != cols) {
    // The columns' shares of the width as laid out, measured once: a continuation split
    // again keeps them.
    std::vector<double> x(cols + 1);
    for (int col = 0; col < cols; ++col)
      x[col] = laid.documentLayout()
                   ->blockBoundingRect(l->cellAt(0, col).firstCursorPosition().block())
                   .left();
    x[cols] = laid.documentLayout()->frameBoundingRect(l).right();
    QList<QTextLength> widths;
    for (int col = 0; col < cols; ++col)
      widths.append(QTextLength(QTextLength::PercentageLength,
                                100 * (x[col + 1] - x[col]) / (x[cols] - x[0])));
    f.setColumnWidthConstraints(widths);
  }
  t->setFormat(f);
  f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  QTextCursor c(&doc);
  c.setPosition(t->lastPosition() + 1);
  QTextTable* n = c.insertTable(1 + t->rows() - row, cols, f);
  auto copy = [&](int from, int to) {
    for (int col = 0; col < cols; ++col) {
      const QTextTableCell src = t->cellAt(from, col);
      QTextTableCell dst = n->cellAt(to, col);
      dst.setFormat(src.format());
      QTextCursor s = src.firstCursorPosition();
      s.setPosition(src.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      QTextCursor d = dst.firstCursorPosition();
      d.setBlockFormat(src.firstCursorPosition().blockFormat());
      d.insertFragment(s.selection());
    }
  };
  copy(0, 0);
  for (int r = row; r < t->rows(); ++r) copy(r, 1 + r - row);
  t->removeRows(row, t->rows() - row);
}

// A heading moved to begin a page takes what it is kept with along: what follows it, moved
// to begin a page before (a table with its header row alone at a page's foot), flows again
// under it. A chapter's heading begins its page whatever stands before it.
void FollowHeading(QTextDocument& doc, const QTextBlock& heading) {
  auto it = doc.rootFrame()->begin();
  while (!it.atEnd() && it.currentBlock() != heading) ++it;
  if (it.atEnd()) return;
  for (++it; !it.atEnd(); ++it) {
    if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
      QTextTableFormat f = t->format();
      f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
      t->setFormat(f);
      return;
    }
    const QTextBlock b = it.currentBlock();
    if (!b.isValid() || b.length() <= 1) continue;
    QTextBlockFormat f = b.blockFormat();
    if (f.headingLevel() == 2) return;
    f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    QTextCursor(b).setBlockFormat(f);
    return;
  }
}

// The pages made: the changes applied one at a time from the top (each moves what
// follows), until no line, table row, heading or figure is cut by a page's end. Null when
// they do not settle: a change asked for a second time undoes what another did.
std::unique_ptr<QTextDocument> MakePages(QTextDocument& doc, QPaintDevice* device,
                                         const QSizeF& body, const Images& images) {
  std::set<std::tuple<int, int, int>> made;
  for (;;) {
    std::unique_ptr<QTextDocument> laid = LaidOut(doc, device, body, images);
    const Change c = NextChange(*laid, body.height());
    if (c.kind != Change::kNone && !made.insert({c.kind, c.position, c.row}).second) return nullptr;
    switch (c.kind) {
      case Change::kNone:
        return laid;
      case Change::kBlockOnNewPage:
      case Change::kBlockFlows: {
        const QTextBlock b = doc.findBlock(c.position);
        QTextBlockFormat f = b.blockFormat();
        f.setPageBreakPolicy(c.kind == Change::kBlockFlows ? QTextFormat::PageBreak_Auto
                                                           : QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(b).setBlockFormat(f);
        if (c.kind == Change::kBlockOnNewPage && f.headingLevel() > 0) FollowHeading(doc, b);
        break;
      }
      case Change::kTableOnNewPage:
      case Change::kTableFlows:
        if (QTextTable* t = TableAt(doc, c.position)) {
          QTextTableFormat f = t->format();
          f.setPageBreakPolicy(c.kind == Change::kTableFlows ? QTextFormat::PageBreak_Auto
                                                             : QTextFormat::PageBreak_AlwaysBefore);
          t->setFormat(f);
        }
        break;
      case Change::kSplitParagraph:
        SplitParagraph(doc, c.position);
        break;
      case Change::kSplitTable:
        SplitTable(doc, *laid, c.position, c.row);
        break;
    }
  }
}

// The headings of the pages made, with the page each begins on.
std::vector<Heading> Headings(const QTextDocument& laid, double page_height) {
  const Pages pages(laid, page_height);
  std::vector<Heading> headings;
  for (QTextBlock b = laid.begin(); b.isValid(); b = b.next())
    if (const int level = b.blockFormat().headingLevel(); level > 0 && Pages::Lines(b))
      headings.push_back({level, b.text().trimmed(), 2 + pages.First(b)});
  return headings;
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
  // Another face in place of one asked for would damage the manual, not only change its look.
  if (const QString missing =
          manual::MissingFace({kFace, kFixedFace, kBackslashFace, kBackslashFixedFace});
      !missing.isEmpty())
    return Fail(missing + ": no manual is made (tools/setup.sh installs the faces)");
  const QString source = QString::fromLocal8Bit(argv[1]);
  const QString figures = QString::fromLocal8Bit(argv[2]);
  const QString output = QString::fromLocal8Bit(argv[3]);
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return Fail("cannot read " + source);
  QString text = QString::fromUtf8(in.readAll());

  // A figure without alt text is dropped by the Markdown reader without a word.
  static const QRegularExpression figure("!\\[\\s*\\]\\(([^)]*)\\)");
  if (const auto m = figure.match(text); m.hasMatch())
    return Fail("the figure " + m.captured(1).trimmed() + " has no caption (its alt text)");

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
  QFont face(kFace);
  face.setFamilies({kFace});
  face.setPointSizeF(10.5);
  doc.setDefaultFont(face);
  doc.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
  doc.setDocumentMargin(0);
  // Lines break where words may (between ideographs, at blanks, after 、), never inside a
  // word: the document's own mode breaks a word anywhere where it is wider than its room,
  // and a table gives a column only that room (".PZA" broke as ".PZ" and "A").
  QTextOption wrap = doc.defaultTextOption();
  wrap.setWrapMode(QTextOption::WordWrap);
  doc.setDefaultTextOption(wrap);
  Images images;
  if (!PlaceFigures(doc, figures, body.width() * kDocMm / kMm, images)) return 1;
  SetFaces(doc);
  FormatTables(doc);
  FormatBlocks(doc);
  doc.setPageSize(body);
  const std::unique_ptr<QTextDocument> laid = MakePages(doc, &pdf, body, images);
  if (!laid) return Fail("the pages of " + source + " do not settle");
  const std::vector<Heading> headings = Headings(*laid, body.height());
  const int body_pages = laid->pageCount();
  const int pages = body_pages + 1;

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
    // The layout draws every line of a block that reaches into its clip and one more line
    // above it: those of the neighbouring pages, hidden by the painter's clip, would still
    // stand in this page's text layer. Every block lies on one page, touching the next at
    // most, so a clip a pixel inside the page draws this page's lines and no other's.
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = clip.adjusted(0, 1, 0, -1);
    p.setClipRect(clip);
    laid->documentLayout()->draw(&p, ctx);
    p.restore();
  }
  p.end();
  if (!out.commit()) return Fail("cannot write " + output);
  return 0;
}
