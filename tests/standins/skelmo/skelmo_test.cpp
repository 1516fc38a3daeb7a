// Skelmo: PLOX_V6 ends itself when the updater exits with 3; with no update service it
// must always let the program go on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support/program_folder.h"

TEST(Skelmo, ExitsZeroForEveryCallOfTheMainProgram) {
  const std::vector<std::vector<std::string>> calls = {{"True"}, {"False"}, {}};
  for (const auto& args : calls)
    EXPECT_EQ(test_support::RunProgram("Skelmo", args, test_support::ProgramFolder()), 0)
        << (args.empty() ? "no argument" : args[0]);
}
