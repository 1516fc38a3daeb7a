// Lumdoc: the conversion to a word-processor document is not provided; it says so and
// fails, so no caller mistakes it for a conversion done.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

TEST(Lumdoc, RefusesWithAMessageAndExitCodeOne) {
  const std::string program = (std::filesystem::path(QW_BIN_DIR) / "Lumdoc").string();
  FILE* p = popen(("'" + program + "' 2>&1").c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int status = pclose(p);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(out.find("PDF"), std::string::npos) << out;
}
