// The player's data directory: scripts/seed-scenarios.sh makes it and puts the
// built-in scenarios there, and leaves every file already there alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "storage/scratch_dir.hpp"

namespace kestra::test {
namespace {

// Kept in sorted order, because the test compares it with a sorted directory listing.
const std::vector<std::string> kBuiltIn = {"A-KESTRA.DAT", "B-KESTRA.DAT", "J-KESTRA.DAT", "K-KESTRA.DAT",
                                           "M-KESTRA.DAT", "N-KESTRA.DAT", "O-KESTRA.DAT", "R-KESTRA.DAT"};

// Returns the raw status of std::system, of which the tests use just one fact: 0 means the script
// succeeded.
int seed(const std::filesystem::path& dir) {
  std::string command = "'" KESTRA_SOURCE_DIR "/scripts/seed-scenarios.sh' '" + dir.string() + "'";
  return std::system(command.c_str());
}

std::string sourceFile(const std::string& name) {
  // Binary mode keeps the CR LF line ends as they are, so the comparison is byte for byte.
  std::ifstream in(std::filesystem::path(KESTRA_SOURCE_DIR) / "scenarios" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DataDirectory, FirstUseMakesItWithTheEightBuiltInScenarios) {
  ScratchDir home;
  // Two levels below the scratch directory, so the script has to make the parent as well.
  std::filesystem::path data = home.path / "share" / "kestra";
  ASSERT_EQ(seed(data), 0);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(data)) names.push_back(entry.path().filename());
  // A directory iterator promises no order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, kBuiltIn);
  for (const std::string& name : kBuiltIn) {
    std::ifstream in(data / name, std::ios::binary);
    // Matching names alone would let an empty or cut-off copy pass.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), sourceFile(name)) << name;
  }
}

TEST(DataDirectory, APlayersOwnFilesStayTheirs) {
  ScratchDir data;
  // K clashes with a built-in name and 1 does not, so both kinds of player's file are covered.
  data.write("K-KESTRA.DAT", "the player's own K");
  data.write("1-KESTRA.DAT", "the player's slot 1");
  ASSERT_EQ(seed(data.path), 0);
  EXPECT_EQ(data.read("K-KESTRA.DAT"), "the player's own K");
  EXPECT_EQ(data.read("1-KESTRA.DAT"), "the player's slot 1");
  EXPECT_EQ(data.read("N-KESTRA.DAT"), sourceFile("N-KESTRA.DAT")) << "the missing ones are added";
  ASSERT_EQ(seed(data.path), 0);
  EXPECT_EQ(data.read("K-KESTRA.DAT"), "the player's own K") << "also on the next start";
  // The player's K counts among the eight names, and slot 1 makes nine.
  EXPECT_EQ(data.names().size(), kBuiltIn.size() + 1);
}

}  // namespace
}  // namespace kestra::test
