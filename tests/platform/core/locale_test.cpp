// Regression: file numbers stay locale-independent under a comma-radix locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/cp932.h"
#include "platform/items.h"
#include "platform/process.h"
#include "platform/vb.h"
#include "test_support/scratch.h"

namespace {

// Switches LC_NUMERIC to a locale whose decimal sign is a comma, building one from
// the installed locale sources when none is installed; restores the old one after.
class CommaLocale {
 public:
  CommaLocale() {
    previous_ = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"})
      if (Try(name)) return;
    if (std::filesystem::exists("/usr/share/i18n/locales/de_DE") &&
        std::filesystem::exists("/usr/bin/localedef")) {
      auto target = dir_ / "de_DE.UTF-8";
      if (plat::RunAndWait("/usr/bin/localedef", {"-i", "de_DE", "-f", "UTF-8", target.string()},
                           {}) == 0) {
        ::setenv("LOCPATH", dir_.path().c_str(), 1);
        set_locpath_ = true;
        Try("de_DE.UTF-8");
      }
    }
  }
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, previous_.c_str());
    if (set_locpath_) ::unsetenv("LOCPATH");
  }
  bool Active() const { return active_; }

 private:
  bool Try(const char* name) {
    if (!std::setlocale(LC_NUMERIC, name)) return false;
    active_ = std::localeconv()->decimal_point[0] == ',';
    return active_;
  }
  std::string previous_;
  test_support::ScratchFolder dir_;
  bool active_ = false;
  bool set_locpath_ = false;
};

TEST(Locale, FileNumbersIgnoreACommaRadixLocale) {
  CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no comma-radix locale on this machine";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  ASSERT_STREQ(probe, "1,5");  // the locale is really in force

  EXPECT_EQ(vb::GeneralNumber(10.1), "10.1");
  EXPECT_EQ(vb::Format(987.65, "0.0"), "987.7");
  EXPECT_EQ(vb::FormatFixed(2.5, 3), "2.500");
  EXPECT_DOUBLE_EQ(vb::Val("1.5"), 1.5);
  EXPECT_EQ(plat::CFormat("%7.3f,%g", 12.5, 0.25), " 12.500,0.25");
  plat::TextReader in;
  ASSERT_TRUE(in.OpenBytes("1.5,2.25E-3\r\n"));
  plat::ItemReader items(in);
  EXPECT_DOUBLE_EQ(items.Dbl(), 1.5);
  EXPECT_DOUBLE_EQ(items.Dbl(), 0.00225);
}

}  // namespace
