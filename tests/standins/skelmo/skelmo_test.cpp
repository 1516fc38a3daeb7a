// Skelmo: PLOX_V6 ends itself when the updater exits with 3; with no update service it
// must always let the program go on.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/process.h"

TEST(Skelmo, ExitsZeroForEveryCallOfTheMainProgram) {
  const std::filesystem::path program = std::filesystem::path(QW_BIN_DIR) / "Skelmo";
  const std::vector<std::vector<std::string>> calls = {{"True"}, {"False"}, {}};
  for (const auto& args : calls)
    EXPECT_EQ(plat::RunAndWait(program, args, QW_BIN_DIR), 0)
        << (args.empty() ? "no argument" : args[0]);
}
