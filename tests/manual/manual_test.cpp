// The two manuals of the program folder read back as text (pdftotext): each opens and has
// its chapters, its text layer gives back the characters of its source and holds each page's
// own lines only, the operations manual names every caption of PLOX_V6's menus, page
// buttons, toolbar and tab strips as the windows themselves give them, its figures are the
// windows the present build draws, each numbered with its caption right below it, and the
// help commands open the two files. The manual tool on small sources of its own: lines,
// paragraphs and table rows whole on their pages, backslashes in a face that draws them,
// and no manual at all from a source or a machine it cannot set right.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/composition.h"
#include "fixture.h"
#include "mainwindow/help.h"
#include "mainwindow/runs.h"
#include "manual/figures.h"
#include "pages/main_input_pages.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace mwtest {
namespace {

struct Manual {
  const char* source;  // under manual/
  const char* pdf;     // in the program folder
};
const Manual kManuals[] = {{"operations.md", "Quor6操作説明.pdf"},
                           {"overview.md", "Quor6商品概説.pdf"}};

fs::path Pdf(const char* name) { return test_support::ProgramFolder() / name; }

std::string Text(const fs::path& pdf, const std::string& pages = "") {
  return test_support::Capture("pdftotext -enc UTF-8 " + pages + " '" + pdf.string() + "' -");
}

// Captions and text compared without blanks and line ends (a caption may break across
// lines), without access keys ("ファイル(&F)" is "ファイル") and a trailing "...". The faces
// reach ～ (U+FF5E) and 〜 (U+301C) through one glyph, which the text layer names 〜.
QString Bare(QString s) {
  s.remove(QRegularExpression("\\(&.\\)"));
  s.remove('&');
  s.remove(QRegularExpression("(\\.\\.\\.|…)$"));
  s.remove(QRegularExpression("\\s"));
  s.replace(QChar(0xFF5E), QChar(0x301C));
  return s;
}
QString Bare(const std::string& s) { return Bare(QString::fromStdString(s)); }

std::vector<std::string> Headings(const std::string& markdown, const char* marks) {
  std::vector<std::string> v;
  const QRegularExpression re(QString("^%1 +(.+?)\\s*$").arg(marks),
                              QRegularExpression::MultilineOption);
  for (auto it = re.globalMatch(QString::fromStdString(markdown)); it.hasNext();)
    v.push_back(it.next().captured(1).toStdString());
  return v;
}

std::string Source(const Manual& m) {
  return ReadBytes(fs::path(QW_SOURCE_DIR) / "manual" / m.source);
}

// A word of a page's text layer and where it stands, in points from the page's top left.
struct Word {
  QString text;
  double x0, y0, x1, y1;
};
struct Page {
  double height = 0;
  std::vector<Word> words;
};

std::vector<Page> Words(const fs::path& pdf) {
  const QString xml =
      QString::fromStdString(test_support::Capture("pdftotext -bbox '" + pdf.string() + "' -"));
  static const QRegularExpression page_re("<page width=\"[\\d.]+\" height=\"([\\d.]+)\">");
  static const QRegularExpression word_re(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
      "yMax=\"([\\d.]+)\">(.*)</word>");
  std::vector<Page> pages;
  for (const QString& line : xml.split('\n')) {
    if (const auto m = page_re.match(line); m.hasMatch()) {
      pages.push_back({m.captured(1).toDouble(), {}});
    } else if (const auto w = word_re.match(line); w.hasMatch() && !pages.empty()) {
      QString text = w.captured(5);
      text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
      pages.back().words.push_back({text, w.captured(1).toDouble(), w.captured(2).toDouble(),
                                    w.captured(3).toDouble(), w.captured(4).toDouble()});
    }
  }
  return pages;
}

// The pages as the manual tool makes them: A4, the body from 25 mm below the top to 22 mm
// above the foot, the header above it, "- n / N -" below it.
constexpr double kPt = 72 / 25.4;
constexpr double kBodyTop = 25 * kPt, kBodyFoot = 22 * kPt;

// What a page shows outside its body, joined without blanks: the header (title and
// chapter) above, the footer below; each page after the cover.
struct Margins {
  QString head, foot;
};
std::vector<Margins> MarginText(const std::vector<Page>& pages) {
  std::vector<Margins> out;
  for (const Page& p : pages) {
    Margins m;
    // Half a point of slack: a glyph's box reaches a little above its line.
    for (const Word& w : p.words) {
      if (w.y1 <= kBodyTop + 0.5) m.head += Bare(w.text);
      if (w.y0 >= p.height - kBodyFoot - 0.5) m.foot += Bare(w.text);
    }
    out.push_back(m);
  }
  return out;
}

// A page's lines inside its body, from the top: the words that stand at one height (a
// table row's cells too), joined without blanks.
struct BodyLine {
  double top;
  QString text;
};
std::vector<BodyLine> BodyLines(const Page& p) {
  std::vector<Word> words;
  for (const Word& w : p.words)
    if (w.y1 > kBodyTop + 0.5 && w.y0 < p.height - kBodyFoot - 0.5) words.push_back(w);
  std::stable_sort(words.begin(), words.end(),
                   [](const Word& a, const Word& b) { return a.y0 < b.y0; });
  std::vector<BodyLine> lines;
  // Words of one line differ by a point or two (a bold face, a fixed-pitch face); lines
  // stand more than ten apart.
  for (const Word& w : words) {
    if (lines.empty() || w.y0 - lines.back().top > 3) lines.push_back({w.y0, {}});
    lines.back().text += Bare(w.text);
  }
  return lines;
}

// The words and file names of a text ("PLOX_V6", "FAI30.CSV", ".PZA" as PZA) with how often
// each stands there: runs of letters, digits, "_" and ".", cut where a dot comes before a
// digit ("Ver.1130" is Ver and 1130: the lines may break there), without the dots at their
// ends; those of three characters or more that hold a letter.
std::map<QString, int> WordsAndFileNames(const QString& text) {
  std::map<QString, int> count;
  static const QRegularExpression run("[A-Za-z0-9_.]+"), before_digit("\\.(?=[0-9])"),
      letter("[A-Za-z]");
  for (auto it = run.globalMatch(text); it.hasNext();)
    for (QString part : it.next().captured(0).split(before_digit)) {
      while (part.startsWith('.')) part.remove(0, 1);
      while (part.endsWith('.')) part.chop(1);
      if (part.size() >= 3 && part.contains(letter)) ++count[part];
    }
  return count;
}

// The caption lines of the figures ("図 n　…"), as the pages place them: page index and the
// top of the line, by n.
std::map<int, std::pair<int, double>> CaptionTops(const std::vector<Page>& pages) {
  std::map<int, std::pair<int, double>> tops;
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    const auto& w = pages[i].words;
    for (std::size_t k = 0; k + 1 < w.size(); ++k) {
      bool number = false;
      const int n = w[k + 1].text.toInt(&number);
      if (w[k].text == "図" && number && std::abs(w[k + 1].y0 - w[k].y0) < 1)
        tops[n] = {i, w[k].y0};
    }
  }
  return tops;
}

// How far above the top of its caption a figure ends, in points: the page drawn at 72 dpi
// and searched upwards from the caption, down the middle of the text column, for the first
// pixel that is not white.
double GapAboveCaption(const fs::path& pdf, int page, double caption_top, const fs::path& scratch) {
  const fs::path png = scratch / "page";
  test_support::Capture("pdftoppm -r 72 -gray -singlefile -png -f " + std::to_string(page + 1) +
                        " -l " + std::to_string(page + 1) + " '" + pdf.string() + "' '" +
                        png.string() + "'");
  const QImage image(QString::fromStdString(png.string() + ".png"));
  if (image.isNull()) return -1;
  const int x = static_cast<int>((25 + 165.0 / 2) * kPt);
  for (int y = static_cast<int>(caption_top) - 1; y >= 0; --y)
    if (qGray(image.pixel(x, y)) < 245) return caption_top - y;
  return caption_top;
}

// A program run to its end: its exit code and what it wrote to its error output.
struct Ran {
  int code;
  std::string errors;
};
Ran RunTool(const QString& program, const QStringList& args, const fs::path& fontconfig = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!fontconfig.empty()) env.insert("FONTCONFIG_FILE", QString::fromStdString(fontconfig));
  p.setProcessEnvironment(env);
  p.start(program, args);
  if (!p.waitForFinished(-1)) return {-1, "did not run"};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          p.readAllStandardError().toStdString()};
}

// A fontconfig setup of the machine's faces without the IPA faces.
fs::path WithoutIpaFaces(const fs::path& folder) {
  const fs::path conf = folder / "fonts.conf";
  WriteText(conf,
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
            "<fontconfig>\n  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
            "  <selectfont><rejectfont>\n"
            "    <pattern><patelt name=\"family\"><string>IPAPGothic</string></patelt></pattern>\n"
            "    <pattern><patelt name=\"family\"><string>IPAGothic</string></patelt></pattern>\n"
            "  </rejectfont></selectfont>\n</fontconfig>\n");
  return conf;
}

// The figures of a source in their order: file name and alt text.
std::vector<std::pair<std::string, std::string>> FiguresNamed(const std::string& markdown) {
  std::vector<std::pair<std::string, std::string>> v;
  static const QRegularExpression figure("!\\[([^\\]]*)\\]\\(([^)]+)\\)");
  for (auto it = figure.globalMatch(QString::fromStdString(markdown)); it.hasNext();) {
    const auto m = it.next();
    v.emplace_back(m.captured(2).toStdString(), m.captured(1).toStdString());
  }
  return v;
}

TEST(Manuals, EachOpensWithItsTitleACoverListingItsChaptersAndNumberedPages) {
  ASSERT_TRUE(test_support::HaveTool("pdftotext"));
  for (const Manual& m : kManuals) {
    SCOPED_TRACE(m.pdf);
    ASSERT_TRUE(fs::exists(Pdf(m.pdf)));
    const std::string info = test_support::Capture("pdfinfo '" + Pdf(m.pdf).string() + "'");
    const QRegularExpression pages_re("Pages:\\s+(\\d+)");
    const auto pm = pages_re.match(QString::fromStdString(info));
    ASSERT_TRUE(pm.hasMatch()) << info;
    const int pages = pm.captured(1).toInt();
    EXPECT_NE(info.find("A4"), std::string::npos) << info;
    // Set in the windows' faces, embedded, and a backslash in a face that draws one (the IPA
    // faces draw the yen sign); none other (a fallback face would give the text layer
    // look-alike characters).
    const std::string source = Source(m);
    const bool backslash = source.find('\\') != std::string::npos;
    const std::string fonts = test_support::Capture("pdffonts '" + Pdf(m.pdf).string() + "'");
    EXPECT_NE(fonts.find("IPAPGothic"), std::string::npos) << fonts;
    for (const QString& line : QString::fromStdString(fonts).split('\n').mid(2)) {
      if (line.isEmpty()) continue;
      const QString face = line.section(' ', 0, 0);
      EXPECT_TRUE(face == "IPAPGothic" || face == "IPAGothic" ||
                  (backslash && (face == "DejaVuSans" || face == "DejaVuSansMono")))
          << line.toStdString();
    }
    const std::vector<std::string> titles = Headings(source, "#");
    const std::vector<std::string> chapters = Headings(source, "##");
    ASSERT_FALSE(titles.empty());
    ASSERT_GE(chapters.size(), 3u);
    EXPECT_GE(pages, static_cast<int>(chapters.size()) + 1);
    const QString cover = Bare(Text(Pdf(m.pdf), "-f 1 -l 1"));
    EXPECT_TRUE(cover.contains(Bare(titles[0]))) << titles[0];
    const QString all = Bare(Text(Pdf(m.pdf)));
    for (const std::string& c : chapters) {
      EXPECT_TRUE(cover.contains(Bare(c))) << "cover lacks " << c;
      EXPECT_TRUE(all.contains(Bare(c))) << "text lacks " << c;
    }
    // The cover's page of each chapter is the page it begins on: there and not on the one
    // before.
    const QString layout = QString::fromStdString(Text(Pdf(m.pdf), "-layout -f 1 -l 1"));
    for (const std::string& c : chapters) {
      const QRegularExpression entry(
          "^\\s*" + QRegularExpression::escape(QString::fromStdString(c)) + "\\s+(\\d+)\\s*$",
          QRegularExpression::MultilineOption);
      const auto e = entry.match(layout);
      ASSERT_TRUE(e.hasMatch()) << "the cover gives no page of " << c << "\n"
                                << layout.toStdString();
      const int page = e.captured(1).toInt();
      ASSERT_GE(page, 2);
      const std::string at = std::to_string(page), before = std::to_string(page - 1);
      EXPECT_TRUE(Bare(Text(Pdf(m.pdf), "-f " + at + " -l " + at)).contains(Bare(c))) << c;
      if (page > 2) {  // the page before is not the cover, which lists it
        EXPECT_FALSE(Bare(Text(Pdf(m.pdf), "-f " + before + " -l " + before)).contains(Bare(c)))
            << c << " before its page " << page;
      }
    }
    for (const std::string& s : Headings(source, "###"))
      EXPECT_TRUE(all.contains(Bare(s))) << "text lacks " << s;
    for (int n = 1; n <= pages; ++n)
      EXPECT_TRUE(all.contains(QString("-%1/%2-").arg(n).arg(pages))) << "page " << n;
  }
}

TEST(Manuals, TheTextLayerGivesBackEveryCharacterOfTheSource) {
  for (const Manual& m : kManuals) {
    SCOPED_TRACE(m.pdf);
    QString source = QString::fromStdString(Source(m));
    source.remove(QRegularExpression("!\\[[^\\]]*\\]\\([^)]*\\)"));  // figures
    const QString text = Bare(Text(Pdf(m.pdf)));
    std::set<uint> missing;
    for (uint c : Bare(source).toUcs4())
      if (c > 0x7F && !text.contains(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1)))
        missing.insert(c);
    std::string list;
    for (uint c : missing)
      list += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1).toStdString() + " ";
    EXPECT_TRUE(missing.empty()) << list;
  }
}

// What the manuals quote (captions, messages, file types) keeps its marks in the text layer:
// two "*" in one row once set the text between them in italics and dropped them, so
// 「(*.TJ2) …」 read 「(.TJ2) …」. Each run of marks, letters and digits of a quoted text
// stands in the text layer, markup escapes aside; cut where a dot comes before a digit, as
// a line may break there ("Ver.|1130").
TEST(Manuals, TheMarksOfEveryQuotedTextStandInTheTextLayer) {
  for (const Manual& m : kManuals) {
    SCOPED_TRACE(m.pdf);
    QString source = QString::fromStdString(Source(m));
    source.replace(QRegularExpression("\\\\([|*_\\\\`])"), "\\1");
    const QString text = QString::fromStdString(Text(Pdf(m.pdf)));
    static const QRegularExpression quote("「[^「」]+」"), run("[!-~]+");
    int runs = 0;
    for (auto q = quote.globalMatch(source); q.hasNext();) {
      const QString quoted = q.next().captured(0);
      static const QRegularExpression before_digit("(?<=\\.)(?=[0-9])");
      for (auto r = run.globalMatch(quoted); r.hasNext();)
        for (const QString& marks : r.next().captured(0).split(before_digit)) {
          ++runs;
          EXPECT_TRUE(text.contains(marks)) << marks.toStdString() << " of " << quoted.toStdString();
        }
    }
    EXPECT_GT(runs, 5);
  }
}

// The layout draws a block's lines beyond the page it paints, hidden by the clip but kept
// in the text layer, where a search found the last line of a page again on the next.
TEST(Manuals, EachPageShowsOnlyItsHeaderAndFooterOutsideItsBody) {
  for (const Manual& m : kManuals) {
    SCOPED_TRACE(m.pdf);
    const std::string source = Source(m);
    const std::vector<std::string> titles = Headings(source, "#");
    ASSERT_FALSE(titles.empty());
    std::set<QString> heads;  // the title and a chapter
    for (const std::string& c : Headings(source, "##")) heads.insert(Bare(titles[0]) + Bare(c));
    const std::vector<Page> pages = Words(Pdf(m.pdf));
    const std::vector<Margins> margins = MarginText(pages);
    ASSERT_GE(pages.size(), 2u);
    for (std::size_t i = 1; i < pages.size(); ++i) {
      SCOPED_TRACE("page " + std::to_string(i + 1));
      EXPECT_TRUE(heads.count(margins[i].head)) << margins[i].head.toStdString();
      EXPECT_EQ(margins[i].foot, QString("-%1/%2-").arg(i + 1).arg(pages.size()));
    }
  }
}

// Each image's alt text is its caption; the image's paragraph once kept the text's line
// height, which left two fifths of the figure blank below it.
TEST(Manuals, EachFigureIsNumberedWithItsCaptionRightBelowIt) {
  for (const Manual& m : kManuals) {
    SCOPED_TRACE(m.pdf);
    const auto figures = FiguresNamed(Source(m));
    const QString text = Bare(Text(Pdf(m.pdf)));
    qsizetype from = 0;
    for (std::size_t n = 1; n <= figures.size(); ++n) {
      const QString caption = Bare(QString("図%1%2").arg(n).arg(figures[n - 1].second.c_str()));
      const qsizetype at = text.indexOf(caption, from);
      EXPECT_GE(at, 0) << caption.toStdString() << " is not after the previous caption";
      if (at >= 0) from = at + caption.size();
    }
    const auto tops = CaptionTops(Words(Pdf(m.pdf)));
    EXPECT_EQ(tops.size(), figures.size());
    test_support::ScratchFolder scratch("qw_manual_gap");
    for (const auto& [n, where] : tops) {
      const double gap = GapAboveCaption(Pdf(m.pdf), where.first, where.second, scratch.path());
      EXPECT_GT(gap, 0) << "図 " << n;
      EXPECT_LT(gap, 4 * kPt) << "図 " << n << " ends " << gap / kPt << " mm above its caption";
    }
  }
}

// A heading at a page's foot above one line of its text, or alone there above a table that
// begins the next page, heads nothing on its page; one above a figure heads it there.
TEST(Manuals, EveryHeadingStandsOnItsPageAboveTwoLinesOfWhatItHeads) {
  for (const Manual& m : kManuals) {
    SCOPED_TRACE(m.pdf);
    const std::string source = Source(m);
    const std::vector<Page> pages = Words(Pdf(m.pdf));
    ASSERT_GE(pages.size(), 2u);
    std::vector<std::vector<BodyLine>> page_lines;
    for (const Page& p : pages) page_lines.push_back(BodyLines(p));
    std::vector<std::string> headings = Headings(source, "##");
    for (const std::string& h : Headings(source, "###")) headings.push_back(h);
    for (const std::string& h : headings) {
      int found = 0;
      for (std::size_t i = 1; i < pages.size(); ++i) {  // the cover lists the chapters
        const std::vector<BodyLine>& lines = page_lines[i];
        for (std::size_t k = 0; k < lines.size(); ++k) {
          if (lines[k].text != Bare(h)) continue;
          ++found;
          // A figure has no text but its caption ("図 n　…").
          static const QRegularExpression caption("^図\\d+");
          const bool figure = k + 1 < lines.size() && caption.match(lines[k + 1].text).hasMatch();
          EXPECT_TRUE(figure || lines.size() - k - 1 >= 2)
              << h << " on page " << i + 1 << " has " << lines.size() - k - 1
              << " lines below it there";
        }
      }
      EXPECT_EQ(found, 1) << h;
    }
  }
}

// A word or a file name of the source is found whole as often in the manual, on one line: a
// table's narrow column once broke ".PZA" into ".PZ" and "A".
TEST(Manuals, NoWordOrFileNameOfTheSourceIsBrokenAcrossLines) {
  for (const Manual& m : kManuals) {
    SCOPED_TRACE(m.pdf);
    QString source = QString::fromStdString(Source(m));
    source.remove(QRegularExpression("!\\[[^\\]]*\\]\\([^)]*\\)"));  // figures
    source.remove('`');
    source.replace("\\|", "|");
    const std::map<QString, int> written = WordsAndFileNames(source);
    ASSERT_GT(written.size(), 50u);
    const std::map<QString, int> set = WordsAndFileNames(QString::fromStdString(Text(Pdf(m.pdf))));
    for (const auto& [word, n] : written) {
      const auto it = set.find(word);
      EXPECT_GE(it == set.end() ? 0 : it->second, n) << word.toStdString();
    }
  }
}

// A "|" in a table row's text ends its cell there: the row gets a cell more than its table,
// and the reader drops it with the rest of the text. In a row it is written "\|".
TEST(Manuals, EachTableRowOfTheSourceHasTheCellsOfItsHeader) {
  for (const Manual& m : kManuals) {
    SCOPED_TRACE(m.source);
    int header = -1;  // the cells of the table the line is in, -1 outside one
    for (const QString& line : QString::fromStdString(Source(m)).split('\n')) {
      if (!line.startsWith('|')) {
        header = -1;
        continue;
      }
      QString cells = line;
      cells.remove("\\|");
      const int n = static_cast<int>(cells.count('|'));
      if (header < 0) header = n;
      EXPECT_EQ(n, header) << line.toStdString();
    }
  }
}

// A source of the manual tool's own, long enough for every page break to fall somewhere
// that matters: paragraphs, a list, two figures and a table of rows of two and three lines,
// each word numbered so that it can be found on its page (and found only once).
struct Fixture {
  std::string markdown;
  std::map<int, int> row_of;  // a word's number to its table row
  int words = 0;
};

Fixture LongSource() {
  Fixture f;
  auto words = [&](int n, int row = -1) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      ++f.words;
      if (row >= 0) f.row_of[f.words] = row;
      char w[16];
      std::snprintf(w, sizeof w, "w%04d", f.words);
      s += std::string(i ? " " : "") + w;
    }
    return s;
  };
  std::string& md = f.markdown;
  md = "# 試験の手引\n\n## 第一章\n\n";
  for (int i = 0; i < 12; ++i) md += words(60) + "\n\n";
  md += "- " + words(50) + "\n- " + words(50) + "\n\n";
  md += "パス `C:\\QUORVIN6\\DATA` と C:\\\\TEMP を使います。\n\n";
  md += "![一つ目の図](fig.png)\n\n" + words(30) + "\n\n![二つ目の図](fig.png)\n\n";
  md += "| headA | headB |\n|---|---|\n";
  for (int r = 0; r < 40; ++r) md += "| " + words(8, r) + " | " + words(14, r) + " |\n";
  md += "\n## 第二章\n\n";
  for (int i = 0; i < 10; ++i) md += words(60) + "\n\n";
  return f;
}

class ManualTool : public ::testing::Test {
 protected:
  void SetUp() override {
    QImage figure(400, 300, QImage::Format_RGB32);
    figure.fill(QColor(0x80, 0x80, 0x80));
    ASSERT_TRUE(figure.save(QString::fromStdString((scratch / "fig.png").string())));
  }
  Ran Make(const std::string& markdown, const fs::path& fontconfig = {}) {
    WriteText(scratch / "source.md", markdown);
    return RunTool(
        QW_MANUAL_PDF,
        {QString::fromStdString((scratch / "source.md").string()),
         QString::fromStdString(scratch.path().string()), QString::fromStdString(pdf.string())},
        fontconfig);
  }
  test_support::ScratchFolder scratch{"qw_manual_tool"};
  fs::path pdf = scratch / "out.pdf";
};

TEST_F(ManualTool, SetsEveryLineAndTableRowWholeOnOnePageAndNowhereElse) {
  const Fixture f = LongSource();
  const Ran ran = Make(f.markdown);
  ASSERT_EQ(ran.code, 0) << ran.errors;
  const std::vector<Page> pages = Words(pdf);
  ASSERT_GE(pages.size(), 6u);
  std::map<int, std::vector<int>> pages_of;  // a word's number to the pages it is found on
  std::set<int> table_pages;
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    for (const Word& w : pages[i].words) {
      static const QRegularExpression numbered("^w(\\d{4})$");
      if (const auto m = numbered.match(w.text); m.hasMatch()) {
        pages_of[m.captured(1).toInt()].push_back(i);
        // Inside the body, whole: a line cut by the page's end would reach past it.
        EXPECT_GE(w.y0, kBodyTop - 0.5) << w.text.toStdString();
        EXPECT_LE(w.y1, pages[i].height - kBodyFoot + 0.5) << w.text.toStdString();
      }
      if (w.text == "headA") table_pages.insert(i);
    }
  }
  for (int n = 1; n <= f.words; ++n) {
    ASSERT_EQ(pages_of[n].size(), 1u) << "w" << n << " is found " << pages_of[n].size() << " times";
  }
  // A row on one page; a table going on to the next page heads it with its header row.
  std::map<int, std::set<int>> row_pages;
  for (const auto& [n, row] : f.row_of) row_pages[row].insert(pages_of[n][0]);
  for (const auto& [row, on] : row_pages) {
    EXPECT_EQ(on.size(), 1u) << "row " << row << " is on " << on.size() << " pages";
    EXPECT_TRUE(table_pages.count(*on.begin())) << "row " << row << " has no header";
  }
  EXPECT_GE(table_pages.size(), 2u);
  // Outside the body: the header and the footer only.
  const std::vector<Margins> margins = MarginText(pages);
  for (std::size_t i = 1; i < pages.size(); ++i) {
    EXPECT_TRUE(margins[i].head == "試験の手引第一章" || margins[i].head == "試験の手引第二章")
        << "page " << i + 1 << ": " << margins[i].head.toStdString();
    EXPECT_EQ(margins[i].foot, QString("-%1/%2-").arg(i + 1).arg(pages.size()));
  }
}

TEST_F(ManualTool, SetsABackslashInAFaceThatDrawsOneAndNumbersTheFigures) {
  const Ran ran = Make(LongSource().markdown);
  ASSERT_EQ(ran.code, 0) << ran.errors;
  const QString text = QString::fromStdString(Text(pdf));
  EXPECT_TRUE(text.contains("C:\\QUORVIN6\\DATA")) << text.toStdString();
  EXPECT_TRUE(text.contains("C:\\TEMP"));
  // Text and code each have their face for it.
  const std::string fonts = test_support::Capture("pdffonts '" + pdf.string() + "'");
  EXPECT_NE(fonts.find("DejaVuSans "), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("DejaVuSansMono "), std::string::npos) << fonts;
  EXPECT_TRUE(Bare(text).contains("図1一つ目の図"));
  EXPECT_TRUE(Bare(text).contains("図2二つ目の図"));
  const auto tops = CaptionTops(Words(pdf));
  ASSERT_EQ(tops.size(), 2u);
  for (const auto& [n, where] : tops) {
    const double gap = GapAboveCaption(pdf, where.first, where.second, scratch.path());
    EXPECT_GT(gap, 0) << "図 " << n;
    EXPECT_LT(gap, 4 * kPt) << "図 " << n;
  }
}

// A heading kept with what it heads wherever the page ends: under a paragraph that grows by
// a few words from case to case (a line holds twelve), the heading falls on each of the
// page's last lines in turn, followed by three lines of text or by a table of three rows
// under its header row. Once a table with its header row alone at the foot began the next
// page and the heading, moved after it, stood alone.
TEST_F(ManualTool, KeepsAHeadingWithTwoLinesOfItsTextOrTwoRowsOfItsTableWhereverThePageEnds) {
  std::string paragraph, table = "| headA | headB |\n|---|---|\n";
  for (int i = 1; i <= 36; ++i) paragraph += (i > 1 ? " x" : "x") + std::to_string(100 + i);
  for (int r = 1; r <= 3; ++r)
    table += "| r" + std::to_string(r) + "a | r" + std::to_string(r) + "b |\n";
  struct Follows {
    const char* what;
    std::string markdown;
    QString first;  // the first line under the heading
  } follows[] = {{"text", paragraph, "x101"}, {"table", table, "headAheadB"}};
  for (const Follows& f : follows)
    for (int filler = 360; filler <= 540; filler += 5) {
      SCOPED_TRACE(std::string(f.what) + " after " + std::to_string(filler) + " words");
      std::string md = "# 試験の手引\n\n## 第一章\n\n";
      for (int i = 1; i <= filler; ++i) md += (i > 1 ? " w" : "w") + std::to_string(1000 + i);
      md += "\n\n### hd見出し\n\n" + f.markdown + "\n";
      const Ran ran = Make(md);
      ASSERT_EQ(ran.code, 0) << ran.errors;
      int found = 0;
      for (const Page& page : Words(pdf)) {
        const std::vector<BodyLine> lines = BodyLines(page);
        for (std::size_t k = 0; k < lines.size(); ++k) {
          if (lines[k].text != "hd見出し") continue;
          ++found;
          EXPECT_GE(lines.size(), k + 3) << "the heading has " << lines.size() - k - 1
                                         << " lines below it on its page";
          if (k + 1 < lines.size()) {
            EXPECT_TRUE(lines[k + 1].text.startsWith(f.first)) << lines[k + 1].text.toStdString();
          }
        }
      }
      EXPECT_EQ(found, 1);
    }
}

// A table's narrow column is given the width of its longest file name: Qt's own wrapping
// breaks a word anywhere where it is wider than its room (".PZA" came out as ".PZ" and "A").
// The overview's table of the files handed over, as it was then.
TEST_F(ManualTool, BreaksNoFileNameInsideATableCell) {
  const std::string md =
      "# 題\n\n## 章\n\n| ファイル | 書き出し | 読み込み | 内容 |\n|---|---|---|---|\n"
      "| VXMJKN.CAL | PLOX_V6 | ZEKCAL | 計算するデータ |\n"
      "| DT_PATH | PLOX_V6 | ZEKCAL | データファイルのパス（出力ファイル名に使用） |\n"
      "| VXMKHBSP.DAT | ZEKCAL | PLOX_V6 | 震度トライアルの結果（斜面安定計算用） |\n"
      "| VXMSBL.DAT | PLOX_V6（直線すべり） | PLOX_V6（結果のまとめ） | 直線すべりの結果 |\n"
      "| .PDT、.PFM、.PZK、.PZA | ZEKCAL、PLOX_V6、REVURI | ViewQEL2007 | 帳票頁、様式、図 |\n"
      "| DXF_CONV.TMP、.PLT | ZEKCAL、PLOX_V6 | Carvex | 作図ファイルと変換の指示 |\n"
      "| REVURI.DAT、REVURI.ANS | WDG_DAT、REVURI | REVURI、WDG_DAT | 試行くさびの入力と答え |\n";
  const Ran ran = Make(md);
  ASSERT_EQ(ran.code, 0) << ran.errors;
  const std::map<QString, int> written = WordsAndFileNames(QString::fromStdString(md));
  const std::map<QString, int> set = WordsAndFileNames(QString::fromStdString(Text(pdf)));
  for (const char* name : {"PDT", "PFM", "PZK", "PZA", "DXF_CONV.TMP", "VXMKHBSP.DAT",
                           "REVURI.DAT", "REVURI.ANS", "ViewQEL2007"}) {
    const auto it = set.find(name);
    EXPECT_EQ(it == set.end() ? 0 : it->second, written.at(name)) << name;
  }
}

// No manual, rather than a damaged one: a figure without its caption or its file, a face
// not installed (a substitute's text layer loses digits and reads 入力 as radicals). The
// tools say why and leave what was there as it was.
TEST_F(ManualTool, MakesNoManualFromASourceOrOnAMachineItCannotSetRight) {
  const std::string good = "# 題\n\n## 章\n\n本文です。\n\n![図の説明](fig.png)\n";
  const fs::path hidden = WithoutIpaFaces(scratch.path());
  struct Case {
    const char* what;
    std::string markdown;
    fs::path fontconfig;
    const char* message;
  } cases[] = {
      {"no caption", "# 題\n\n## 章\n\n![](fig.png)\n", {}, "the figure fig.png has no caption"},
      {"no figure file", "# 題\n\n## 章\n\n![説明](none.png)\n", {}, "no figure none.png in"},
      {"no IPA faces", good, hidden, "the face \"IPAPGothic\" is not installed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(pdf, "the manual as it was");
    const Ran ran = Make(c.markdown, c.fontconfig);
    EXPECT_EQ(ran.code, 1);
    EXPECT_NE(ran.errors.find(c.message), std::string::npos) << ran.errors;
    EXPECT_EQ(ReadBytes(pdf), "the manual as it was");
  }
  // The same source, the faces there: a manual.
  EXPECT_EQ(Make(good).code, 0);
  // The figure tool draws no figure in another face than the windows'.
  const fs::path figures = scratch / "figures";
  const Ran ran =
      RunTool(QW_MANUAL_FIGURES_TOOL,
              {QString::fromStdString((fs::path(QW_SOURCE_DIR) / "data").string()),
               QString::fromStdString(test_support::ProgramFolder().string()),
               QString::fromStdString(
                   (fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3").string()),
               QString::fromStdString(figures.string())},
              hidden);
  EXPECT_EQ(ran.code, 1);
  EXPECT_NE(ran.errors.find("the face \"IPAPGothic\" is not installed"), std::string::npos)
      << ran.errors;
  EXPECT_FALSE(fs::exists(figures / "main.png"));
}

// The figures are the program as shipped: the README tells users to put option files in the
// program folder, which once changed 18 of the 20 figures.
TEST(ManualFigures, AreDrawnFromTheDataFilesAndTheEngineAloneNotWhatAUserAddedToTheProgramFolder) {
  const fs::path data = fs::path(QW_SOURCE_DIR) / "data";
  test_support::ScratchFolder program("qw_manual_program"), work("qw_manual_work");
  for (const char* name : manual::kFigurePrograms)
    fs::copy_file(test_support::ProgramFolder() / name, program / name);
  for (const char* option : {"SP_TRIAL.DAT", "KH_TRIAL.DAT", "KNTLVROT.DAT", "PLOX_V6"})
    WriteText(program / option, "\r\n");
  ASSERT_EQ(manual::PrepareFigureFolder(work.path(), data, program.path()), "");
  auto files = [](const fs::path& root) {
    std::set<std::string> v;
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file()) v.insert(fs::relative(e.path(), root).string());
    return v;
  };
  std::set<std::string> expected = files(data);
  for (const char* name : manual::kFigurePrograms) expected.insert(name);
  EXPECT_EQ(files(work.path()), expected);
  EXPECT_EQ(ReadBytes(work / "ZEKCAL"), ReadBytes(test_support::ProgramFolder() / "ZEKCAL"));
  // A program missing is named.
  test_support::ScratchFolder empty("qw_manual_empty"), work2("qw_manual_work2");
  const std::string failure = manual::PrepareFigureFolder(work2.path(), data, empty.path());
  EXPECT_NE(failure.find("ZEKCAL"), std::string::npos) << failure;
}

class OperationsManual : public ProgramFolder {
 protected:
  void TearDown() override {
    if (form) form->close_sw = 0;
    ProgramFolder::TearDown();
  }
  pages::MainInputPages pages;
};

// Every caption of the real main window: menu bar (also the hidden menus and items: the
// figure's pop-up menus, the options' commands), page buttons, toolbar and every tab strip.
std::vector<std::string> WindowCaptions(mainwindow::Form1& f) {
  std::vector<std::string> captions;
  auto add = [&](const QString& s) {
    if (!Bare(s).isEmpty()) captions.push_back(s.toStdString());
  };
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      // The recent lists' entries are file and folder names.
      const QString name = a->objectName();
      if (name.startsWith("mnuRecentFile(") || name.startsWith("mnuRecentDir(")) continue;
      add(a->text());
      if (a->menu()) walk(a->menu());
    }
  };
  QWidget* w = f.Widget();
  QMenuBar* bar = w->findChild<QMenuBar*>();
  EXPECT_NE(bar, nullptr);
  if (bar)
    for (QAction* a : bar->actions()) {
      add(a->text());
      if (a->menu()) walk(a->menu());
    }
  for (QToolBar* t : w->findChildren<QToolBar*>())
    for (QAction* a : t->actions())
      if (!a->isSeparator()) add(a->toolTip());
  for (int i = 0; i < mainwindow::kPageCount; ++i)
    add(QString::fromStdString(f.opt_menu(i).Caption()));
  add(QString::fromStdString(f.CmdSpTrial->Caption()));
  for (QTabBar* t : w->findChildren<QTabBar*>())
    for (int i = 0; i < t->count(); ++i) add(t->tabText(i));
  return captions;
}

TEST_F(OperationsManual, NamesEveryMenuItemPageButtonToolbarButtonAndTabOfTheMainWindow) {
  app::RegisterWindows(pages);
  mainwindow::Program().version_text = "6.10";
  form = std::make_unique<mainwindow::Form1>(folder);
  mainwindow::ConnectRunAndHelpCommands(*form);
  form->SetInputPages(&pages);
  form->Show();
  QApplication::processEvents();
  const std::vector<std::string> captions = WindowCaptions(*form);
  // The window has them all: the menus, the ten pages and their sub-tabs.
  EXPECT_GT(captions.size(), 100u);
  // In the content stream's order: a caption wrapped in a table cell stays in one piece,
  // where the reading order would put the next cell's first line inside it.
  const QString text = Bare(Text(Pdf(kManuals[0].pdf), "-raw"));
  std::vector<std::string> missing;
  for (const std::string& c : captions)
    if (!text.contains(Bare(c))) missing.push_back(c);
  std::string list;
  for (const auto& c : missing) list += "「" + c + "」 ";
  EXPECT_TRUE(missing.empty()) << "the operations manual does not name " << list;
}

TEST_F(OperationsManual, ItsFiguresAreTheWindowsThePresentBuildDraws) {
  // From the same files as the build's figures, whatever else the program folder holds.
  test_support::ScratchFolder copy{"qw_manual_figures"};
  ASSERT_EQ(manual::PrepareFigureFolder(copy.path(), fs::path(QW_SOURCE_DIR) / "data",
                                        test_support::ProgramFolder()),
            "");
  const manual::Figures drawn = manual::DrawFigures(
      copy.path(), fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3");
  ASSERT_TRUE(drawn.failure.empty()) << drawn.failure;
  const std::string source = Source(kManuals[0]);
  std::set<std::string> named;
  int references = 0;
  const QRegularExpression figure("!\\[[^\\]]*\\]\\(([^)]+)\\)");
  for (auto it = figure.globalMatch(QString::fromStdString(source)); it.hasNext(); ++references)
    named.insert(it.next().captured(1).toStdString());
  EXPECT_GE(named.size(), 10u);
  std::set<std::string> names;
  for (const manual::Figure& f : drawn.figures) {
    SCOPED_TRACE(f.name);
    names.insert(f.name);
    const QImage built(QString::fromStdString((fs::path(QW_MANUAL_FIGURES) / f.name).string()));
    ASSERT_FALSE(built.isNull());
    EXPECT_EQ(built.convertToFormat(QImage::Format_RGB32),
              f.image.convertToFormat(QImage::Format_RGB32));
  }
  for (const std::string& n : named) EXPECT_TRUE(names.count(n)) << n << " is no window drawn";
  // The manual holds one image per figure it names.
  const std::string list =
      test_support::Capture("pdfimages -list '" + Pdf(kManuals[0].pdf).string() + "'");
  // pdfimages lists an image again on the next page when it reaches it: one object each.
  std::set<QString> images;
  for (const QString& line : QString::fromStdString(list).split('\n')) {
    const QStringList f = line.split(' ', Qt::SkipEmptyParts);
    if (f.size() > 10 && f[2] == "image") images.insert(f[10]);
  }
  EXPECT_EQ(static_cast<int>(images.size()), references);
}

TEST_F(OperationsManual, TheHelpCommandsOpenTheTwoManualsOfTheProgramFolder) {
  EXPECT_STREQ(mainwindow::kManualFile, "Quor6操作説明.pdf");
  EXPECT_STREQ(mainwindow::kOverviewFile, "Quor6商品概説.pdf");
  std::vector<std::string> opened;
  mainwindow::SetShellOpener([&](std::string_view t) {
    opened.emplace_back(t);
    return true;
  });
  for (const Manual& m : kManuals) fs::copy_file(Pdf(m.pdf), folder / m.pdf);
  mainwindow::Form1& f = OpenMainWindow(&pages);
  mainwindow::ConnectRunAndHelpCommands(f);
  f.help->Press();
  f.Toolbar1->Press(12);
  f.helpB->Press();
  mainwindow::SetShellOpener(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{(folder / kManuals[0].pdf).string(),
                                              (folder / kManuals[0].pdf).string(),
                                              (folder / kManuals[1].pdf).string()}));
  EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace mwtest
