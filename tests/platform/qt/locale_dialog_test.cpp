// Qt's own dialogs in Japanese on a machine whose locale is not: this program starts
// under LANG=C (its main sets it before anything else), as such a machine would.

#include <gtest/gtest.h>
#include <utime.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QTreeView>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "platform_qt/services.h"
#include "test_support/scratch.h"

namespace {

// toStdString gives UTF-8, the encoding in which the Japanese literals below are compared.
std::string U(const QString& s) { return s.toStdString(); }

TEST(JapaneseQtTexts, TheFileDialogShowsSizesDatesAndButtonsInJapaneseUnderLangC) {
  // With another environment the rest would prove nothing, so these stop the test instead of just
  // noting a failure.
  ASSERT_STREQ(std::getenv("LANG"), "C");
  ASSERT_EQ(std::getenv("LC_ALL"), nullptr);
  ASSERT_TRUE(plat::qt::EnsureApplication());
  // The programs this one starts get the machine's environment back.
  EXPECT_STREQ(std::getenv("LANG"), "C");
  EXPECT_EQ(std::getenv("LC_ALL"), nullptr);
  // Qt answers Japanese while LANG reads C again, so the language does not come from the
  // environment as it now stands.
  EXPECT_EQ(QLocale::system().language(), QLocale::Japanese);

  test_support::ScratchFolder dir;
  const std::filesystem::path file = dir / "a.TJ3";
  std::ofstream(file, std::ios::binary) << std::string(263, 'x');
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so 11 is December: 2026-12-19 09:05 local time.
  // The -1 below leaves daylight saving to mktime.
  t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 19, t.tm_hour = 9, t.tm_min = 5;
  t.tm_isdst = -1;
  const utimbuf times{std::mktime(&t), std::mktime(&t)};
  ASSERT_EQ(utime(file.c_str(), &times), 0);

  std::string size, date, cancel, open;
  // The hook fills locals by reference, so it must be taken out before they go. A failed ASSERT in
  // it leaves the lambda alone; the strings then stay empty and the comparisons after the dialog
  // fail too.
  plat::qt::SetFileDialogHook([&](QFileDialog& d) {
    auto* model = d.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QString path = QString::fromStdString(file.string());
    // The folder is listed by a thread of its own: wait for the file's row.
    for (int i = 0; i < 500 && model->data(model->index(path, 1)).toString().isEmpty(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // In QFileSystemModel column 1 is the size and column 3 the modification time.
    size = U(model->data(model->index(path, 1)).toString());
    date = U(model->data(model->index(path, 3)).toString());
    // button() gives null for a box without that button, hence the test before its text is read.
    for (QDialogButtonBox* box : d.findChildren<QDialogButtonBox*>()) {
      if (QPushButton* b = box->button(QDialogButtonBox::Cancel)) cancel = U(b->text());
      if (QPushButton* b = box->button(QDialogButtonBox::Open)) open = U(b->text());
    }
  });
  plat::qt::CommonDialog dlg;
  dlg.Filter = "データファイル (*.TJ3)|*.TJ3";
  dlg.InitDir = dir.path().string();
  // Nothing in the hook accepts the dialog, so ShowOpen has no file to report.
  EXPECT_FALSE(dlg.ShowOpen());
  plat::qt::SetFileDialogHook(nullptr);

  EXPECT_EQ(size, "263 バイト");
  EXPECT_EQ(date, "2026/12/19 9:05");
  // translate returns its source text when no translation is loaded, so this line alone would also
  // pass with an English button; the next two rule that out.
  EXPECT_EQ(cancel, U(QCoreApplication::translate("QPlatformTheme", "Cancel")));
  EXPECT_NE(cancel, "Cancel");
  EXPECT_EQ(cancel, "キャンセル");
}

// Each column of the file list, its heading and each place of the side bar show whole, in
// the open and the save dialog: the list needs no sideways scrolling either.
TEST(JapaneseQtTexts, TheFileDialogSizesItsColumnsAndSideBarToTheirContents) {
  ASSERT_TRUE(plat::qt::EnsureApplication());
  test_support::ScratchFolder dir;
  const std::filesystem::path file = dir / "caisson_quay_wall.TJ3";
  std::ofstream(file, std::ios::binary) << std::string(26300, 'x');
  std::ofstream(dir / "caisson_quay_wall.TJ3.txt", std::ios::binary) << "x";
  std::vector<std::string> cut;
  // Counts the hook's runs. If it were never called, cut would stay empty and look like success.
  int looked = 0;
  plat::qt::SetFileDialogHook([&](QFileDialog& d) {
    auto* model = d.findChild<QFileSystemModel*>();
    auto* tree = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* side = d.findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_TRUE(model && tree && side);
    const QString path = QString::fromStdString(file.string());
    for (int i = 0; i < 500 && model->data(model->index(path, 3)).toString().isEmpty(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The row's texts can be there before the views have laid themselves out; these rounds let
    // queued events run before widths are measured.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ++looked;
    const std::string which = d.acceptMode() == QFileDialog::AcceptSave ? "save: " : "open: ";
    // Rows are counted under the folder on show; an invalid parent would give the top of the file
    // system instead.
    const QModelIndex root = tree->rootIndex();
    ASSERT_GT(model->rowCount(root), 0);
    int list = 0;
    for (int c = 0; c < tree->header()->count(); ++c) {
      if (tree->isColumnHidden(c)) continue;
      list += tree->columnWidth(c);
      // A hint wider than the column means that the text is cut; an equal width still fits.
      if (tree->header()->sectionSizeHint(c) > tree->columnWidth(c))
        cut.push_back(which + "heading " + U(model->headerData(c, Qt::Horizontal).toString()));
      for (int r = 0; r < model->rowCount(root); ++r) {
        const QModelIndex i = model->index(r, c, root);
        if (tree->sizeHintForIndex(i).width() > tree->columnWidth(c))
          cut.push_back(which + U(i.data().toString()) + " in " + std::to_string(tree->columnWidth(c)));
      }
    }
    // Visible columns wider in sum than the viewport would call for sideways scrolling, even if no
    // single text is cut.
    if (list > tree->viewport()->width())
      cut.push_back(which + "the columns need " + std::to_string(list) + " of " +
                    std::to_string(tree->viewport()->width()));
    for (int r = 0; r < side->model()->rowCount(); ++r) {
      const QModelIndex i = side->model()->index(r, 0);
      if (side->sizeHintForIndex(i).width() > side->viewport()->width())
        cut.push_back(which + "place " + U(i.data().toString()));
    }
  });
  plat::qt::CommonDialog dlg;
  dlg.Filter = "データファイル (*.TJ3)|*.TJ3|すべてのファイル (*.*)|*.*";
  // Picks the second label and pattern pair, *.*, so that the .txt file is listed beside the .TJ3
  // one.
  dlg.FilterIndex = 2;
  dlg.InitDir = dir.path().string();
  EXPECT_FALSE(dlg.ShowOpen());
  EXPECT_FALSE(dlg.ShowSave());
  plat::qt::SetFileDialogHook(nullptr);
  EXPECT_EQ(looked, 2);
  std::string report;
  // The findings of both dialogs go into one failure message, a line for each.
  for (const std::string& c : cut) report += c + "\n";
  EXPECT_TRUE(cut.empty()) << report;
}

}  // namespace

int main(int argc, char** argv) {
  // A machine without a Japanese locale, before Qt or anything else reads it.
  for (const char* v : {"LC_ALL", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC", "LANGUAGE"}) unsetenv(v);
  // LC_ALL and the category variables take precedence over LANG, so C counts only once they are
  // gone. The 1 replaces a value already set.
  setenv("LANG", "C", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
