// The two manuals of the program folder read back as text (pdftotext): each opens and has
// its chapters, its text layer gives back the characters of its source, the operations
// manual names every caption of PLOX_V6's menus, page buttons, toolbar and tab strips as
// the windows themselves give them, its figures are the windows the present build draws,
// and the help commands open the two files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>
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
    // Set in the windows' faces, embedded; none other (a fallback face would give the text
    // layer look-alike characters).
    const std::string fonts = test_support::Capture("pdffonts '" + Pdf(m.pdf).string() + "'");
    EXPECT_NE(fonts.find("IPAPGothic"), std::string::npos) << fonts;
    for (const QString& line : QString::fromStdString(fonts).split('\n').mid(2))
      if (!line.isEmpty()) {
        EXPECT_TRUE(line.startsWith("IPA")) << line.toStdString();
      }
    const std::string source = Source(m);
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
  const QString text = Bare(Text(Pdf(kManuals[0].pdf)));
  std::vector<std::string> missing;
  for (const std::string& c : captions)
    if (!text.contains(Bare(c))) missing.push_back(c);
  std::string list;
  for (const auto& c : missing) list += "「" + c + "」 ";
  EXPECT_TRUE(missing.empty()) << "the operations manual does not name " << list;
}

TEST_F(OperationsManual, ItsFiguresAreTheWindowsThePresentBuildDraws) {
  test_support::ProgramFolderCopy copy{"qw_manual_figures"};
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
