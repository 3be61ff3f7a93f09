// A study's memory does not grow with its number of battles: fifteen times
// the battles, each row of the CSV among them, take no more memory than a few
// megabytes of chance. Battles of one turn keep the test quick; each battle
// once kept its 58 ships' outcomes (slot J) for good, which would show here
// as some 20 MB.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "storage/scratch_dir.hpp"

extern char** environ;

namespace kestra::lab {
namespace {

constexpr long kSlackKilobytes = 8 * 1024;

// The largest resident size of a kestra-lab run, in kilobytes.
long peakKilobytes(const test::ScratchDir& dir, int runs) {
  std::string csv = dir.file("runs-" + std::to_string(runs) + ".csv").string();
  std::vector<std::string> words = {
      KESTRA_LAB, "--dir",  KESTRA_BUILT_SCENARIOS, "--no-progress", "--turns", "1", "--jobs",
      "2",        "--runs", std::to_string(runs),   "--csv",         csv,       "J"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  EXPECT_EQ(wait4(pid, &status, 0, &usage), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(std::count(std::istreambuf_iterator<char>(*std::make_unique<std::ifstream>(csv)), {}, '\n'), runs + 1);
  return usage.ru_maxrss;
}

TEST(FlatMemory, FifteenTimesTheBattlesTakeNoMoreMemory) {
  test::ScratchDir dir;
  long few = peakKilobytes(dir, 2000), many = peakKilobytes(dir, 30000);
  EXPECT_LE(many, few + kSlackKilobytes) << few << " KB for 2000 battles, " << many << " KB for 30000";
}

}  // namespace
}  // namespace kestra::lab
