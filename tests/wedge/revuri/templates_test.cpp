// The installed line templates of the trial-wedge page: each names itself, counts its
// lines and has a place for every field the page fills.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/textfile.h"

namespace {

// Reads the listed templates from the source tree, checks the two head lines of each, then
// collects the numbered placeholders in its body. The comparison is exact both ways: a listed
// number without a place fails, and so does a place the table does not list.
TEST(WedgeTemplates, EveryFieldThePageFillsHasItsPlace) {
  struct Case {
    const char* name;
    std::vector<int> fields;
  } cases[] = {
      {"REVURI00.PFM", {}},
      {"REVURI01.PFM", {1, 2, 3, 4}},
      {"REVURI02.PFM", {1, 2}},
      {"REVURI03.PFM", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"REVURI04.PFM", {1, 2, 3, 4}},
      {"REVURI05.PFM", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21}},
      {"REVURI06.PFM", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
      {"REVURI07.PFM", {}},
      {"REVURI08.PFM", {}},
      {"REVURI09.PFM", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"REVURI10.PFM", {0, 1, 2, 3, 4, 5}},
      {"REVURI11.PFM", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  const std::filesystem::path dir = std::filesystem::path(QW_SOURCE_DIR) / "data/templates";
  for (const Case& c : cases) {
    const auto lines = plat::ReadAllLines(dir / c.name);
    ASSERT_TRUE(lines) << c.name;
    ASSERT_GE(lines->size(), 2u) << c.name;
    EXPECT_EQ((*lines)[0], c.name);
    // The stated count leaves out the two head lines: a file of 5 lines must say 3.
    EXPECT_EQ(std::stoul((*lines)[1]), lines->size() - 2) << c.name;
    std::set<int> found;
    for (std::size_t i = 2; i < lines->size(); ++i) {
      const std::string& l = (*lines)[i];
      // Exactly two digits count, closed by a brace or followed by a colon: {07} and {07:...} both
      // give 7, {7} is passed over.
      for (std::size_t p = l.find('{'); p != std::string::npos; p = l.find('{', p + 1)) {
        if (p + 3 < l.size() && std::isdigit(static_cast<unsigned char>(l[p + 1])) &&
            std::isdigit(static_cast<unsigned char>(l[p + 2])) &&
            (l[p + 3] == '}' || l[p + 3] == ':'))
          found.insert(std::stoi(l.substr(p + 1, 2)));
      }
    }
    EXPECT_EQ(found, std::set<int>(c.fields.begin(), c.fields.end())) << c.name;
  }
}

}  // namespace
