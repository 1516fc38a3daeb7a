// Qt's own dialogs in Japanese on a machine whose locale is not: this program starts
// under LANG=C (its main sets it before anything else), as such a machine would.

#include <gtest/gtest.h>
#include <utime.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QPushButton>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "platform_qt/services.h"
#include "test_support/scratch.h"

namespace {

std::string U(const QString& s) { return s.toStdString(); }

TEST(JapaneseQtTexts, TheFileDialogShowsSizesDatesAndButtonsInJapaneseUnderLangC) {
  ASSERT_STREQ(std::getenv("LANG"), "C");
  ASSERT_EQ(std::getenv("LC_ALL"), nullptr);
  ASSERT_TRUE(plat::qt::EnsureApplication());
  // The programs this one starts get the machine's environment back.
  EXPECT_STREQ(std::getenv("LANG"), "C");
  EXPECT_EQ(std::getenv("LC_ALL"), nullptr);
  EXPECT_EQ(QLocale::system().language(), QLocale::Japanese);

  test_support::ScratchFolder dir;
  const std::filesystem::path file = dir / "a.TJ3";
  std::ofstream(file, std::ios::binary) << std::string(263, 'x');
  std::tm t{};
  t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 19, t.tm_hour = 9, t.tm_min = 5;
  t.tm_isdst = -1;
  const utimbuf times{std::mktime(&t), std::mktime(&t)};
  ASSERT_EQ(utime(file.c_str(), &times), 0);

  std::string size, date, cancel, open;
  plat::qt::SetFileDialogHook([&](QFileDialog& d) {
    auto* model = d.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QString path = QString::fromStdString(file.string());
    // The folder is listed by a thread of its own: wait for the file's row.
    for (int i = 0; i < 500 && model->data(model->index(path, 1)).toString().isEmpty(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    size = U(model->data(model->index(path, 1)).toString());
    date = U(model->data(model->index(path, 3)).toString());
    for (QDialogButtonBox* box : d.findChildren<QDialogButtonBox*>()) {
      if (QPushButton* b = box->button(QDialogButtonBox::Cancel)) cancel = U(b->text());
      if (QPushButton* b = box->button(QDialogButtonBox::Open)) open = U(b->text());
    }
  });
  plat::qt::CommonDialog dlg;
  dlg.Filter = "データファイル (*.TJ3)|*.TJ3";
  dlg.InitDir = dir.path().string();
  EXPECT_FALSE(dlg.ShowOpen());
  plat::qt::SetFileDialogHook(nullptr);

  EXPECT_EQ(size, "263 バイト");
  EXPECT_EQ(date, "2026/12/19 9:05");
  EXPECT_EQ(cancel, U(QCoreApplication::translate("QPlatformTheme", "Cancel")));
  EXPECT_NE(cancel, "Cancel");
  EXPECT_EQ(cancel, "キャンセル");
}

}  // namespace

int main(int argc, char** argv) {
  // A machine without a Japanese locale, before Qt or anything else reads it.
  for (const char* v : {"LC_ALL", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC", "LANGUAGE"}) unsetenv(v);
  setenv("LANG", "C", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
