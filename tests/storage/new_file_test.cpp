/*
 * Checks that a save puts a whole new file under a free name or reports an errno value, for each
 * way of placing it and for the default choice. The tests work in scratch directories and compare
 * the return value, the bytes and the list of names, so a stray temporary file shows up. Hooks in
 * the options make a write fail or end a forked child part-way. After such a crash a second save
 * runs in the same directory, because clearing the leftovers is the next save's work.
 */
#include "storage/new_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "scratch_dir.hpp"

namespace kestra::storage {
namespace {

using test::ScratchDir;

const std::string kName = "Q-KESTRA.DAT";
// 30002 bytes. The line end at the close would show any newline conversion.
const std::string kBytes = std::string(30000, 'x') + "\r\n";

struct Way {
  const char* what;
  PlacingWay way;
};
// The tests that go through every way loop over this table, so a new way needs a row here to be
// covered.
constexpr Way kWays[] = {
    {"a file without a name", PlacingWay::UnnamedFile},
    {"a rename that never replaces", PlacingWay::NoReplaceRename},
    {"a hard link", PlacingWay::HardLink},
    {"a claimed name", PlacingWay::ClaimedName},
};

// Naming one way keeps a fallback from hiding its failure.
NewFileOptions only(PlacingWay way) { return {.onlyWay = way}; }

std::vector<std::string> just(const std::string& name) { return {name}; }

TEST(NewFile, EveryWayWritesTheWholeFileAndLeavesNothingElse) {
  for (const Way& w : kWays) {
    ScratchDir dir;
    EXPECT_EQ(writeNewFile(dir.path, kName, kBytes, only(w.way)), 0) << w.what;
    EXPECT_EQ(dir.read(kName), kBytes) << w.what;
    EXPECT_EQ(dir.names(), just(kName)) << w.what;
  }
}

TEST(NewFile, ATakenNameIsNeverReplacedNorWrittenThrough) {
  for (const Way& w : kWays) {
    ScratchDir dir;
    dir.write(kName, "the player's");
    EXPECT_EQ(writeNewFile(dir.path, kName, kBytes, only(w.way)), EEXIST) << w.what;
    EXPECT_EQ(dir.read(kName), "the player's") << w.what;
    EXPECT_EQ(dir.names(), just(kName)) << w.what;
  }
  // A link to nowhere takes the name as well: nothing is written where it points.
  ScratchDir dir;
  // The target does not exist, so a check that follows links would take the name for free.
  std::filesystem::create_symlink(dir.file("elsewhere"), dir.file(kName));
  EXPECT_EQ(writeNewFile(dir.path, kName, kBytes), EEXIST);
  EXPECT_FALSE(std::filesystem::exists(dir.file("elsewhere")));
}

// Half the bytes, 15001, are in the file before the error, so there is something to remove.
int failingWrite(int fd, std::string_view bytes) {
  writeAllBytes(fd, bytes.substr(0, bytes.size() / 2));
  return EIO;
}

TEST(NewFile, AFailedWriteIsReportedAndLeavesNothing) {
  for (const Way& w : kWays) {
    ScratchDir dir;
    EXPECT_EQ(writeNewFile(dir.path, kName, kBytes, {.write = failingWrite, .onlyWay = w.way}), EIO) << w.what;
    EXPECT_TRUE(dir.names().empty()) << w.what;
  }
}

TEST(NewFile, TheFirstWayTheFileSystemAllowsIsTakenWhenNoneIsNamed) {
  ScratchDir dir;
  EXPECT_EQ(writeNewFile(dir.path, kName, kBytes), 0);
  EXPECT_EQ(dir.read(kName), kBytes);
  EXPECT_EQ(dir.names(), just(kName));
}

// The child process that saves ends itself at the k-th step of the work.
constexpr int kEndedAtStep = 17;
// These exit codes must differ from the one for a counted step, as the parent tells the outcomes
// apart by them alone.
constexpr int kSaved = 0;
constexpr int kFailed = 1;
int stepsToGo = 0;

// With the count at 1 the very first call ends the process. _exit runs no destructors, so the save
// gets no chance to tidy up, just as in a crash.
void endAtCountedStep() {
  if (--stepsToGo == 0) _exit(kEndedAtStep);
}
int writeInTwoHalves(int fd, std::string_view bytes) {
  if (int error = writeAllBytes(fd, bytes.substr(0, bytes.size() / 2))) return error;
  // Adds a step at which only half of the bytes are written.
  endAtCountedStep();
  return writeAllBytes(fd, bytes.substr(bytes.size() / 2));
}

int saveInChildEndingAt(const ScratchDir& dir, PlacingWay way, int step) {
  pid_t child = fork();
  if (child == 0) {
    // Set after the fork, so only the child's copy counts down.
    stepsToGo = step;
    NewFileOptions options{.write = writeInTwoHalves, .atEachStep = endAtCountedStep, .onlyWay = way};
    // The child must not return from here, or it would go on with the tests and remove the
    // parent's scratch directory.
    _exit(writeNewFile(dir.path, kName, kBytes, options) == 0 ? kSaved : kFailed);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The step rises until a child finishes its save. If the work has 6 counted steps, children 1 to 6
// are ended and the seventh saves, leaving step at 7.
TEST(NewFile, ASaveKilledAtEveryStepLeavesTheSlotUsable) {
  constexpr int kMostSteps = 20;
  for (const Way& w : kWays) {
    int step = 1;
    for (; step <= kMostSteps; ++step) {
      ScratchDir dir;
      int status = saveInChildEndingAt(dir, w.way, step);
      if (status == kSaved) break;
      ASSERT_EQ(status, kEndedAtStep) << w.what << " step " << step;
      std::vector<std::string> left = dir.names();
      if (w.way == PlacingWay::UnnamedFile) {
        EXPECT_TRUE(left.empty() || (left == just(kName) && dir.read(kName) == kBytes))
            << w.what << " step " << step << ": nothing, or the whole file";
      }
      // The next save removes what the crashed one left, and the slot holds a whole file.
      int again = writeNewFile(dir.path, kName, kBytes);
      EXPECT_EQ(dir.names(), just(kName)) << w.what << " step " << step;
      // A crash right after claiming leaves an empty file under the name. The next save sees the
      // name as taken, so there are no bytes to compare.
      if (w.way == PlacingWay::ClaimedName && again == EEXIST && dir.read(kName).empty()) continue;  // the claim
      EXPECT_TRUE(again == 0 || again == EEXIST) << w.what << " step " << step;
      EXPECT_EQ(dir.read(kName), kBytes) << w.what << " step " << step;
    }
    EXPECT_GT(step, 4) << w.what << ": the steps were counted";
    EXPECT_LE(step, kMostSteps) << w.what << ": the save finished";
  }
}

TEST(NewFile, TemporaryFilesCrashedSavesLeftAreRemovedButNotOnesInUse) {
  ScratchDir dir;
  for (int n = 0; n < 100; ++n) dir.write("." + kName + "." + std::to_string(n), "half a scenario");
  dir.write(".P-KESTRA.DAT.0", "another slot's");
  dir.write("." + kName + ".notes", "not the game's");
  // A writer still at work holds a lock on its temporary file.
  const std::string inUse = "." + kName + ".500";
  dir.write(inUse, "being written");
  // The lock belongs to this open file, so it also holds against a save in the same process that
  // opens the file again. It is kept until all the ways have run.
  int held = open(dir.file(inUse).c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  for (const Way& w : kWays) {
    // The file from the way before would otherwise make this save fail with EEXIST.
    std::filesystem::remove(dir.file(kName));
    EXPECT_EQ(writeNewFile(dir.path, kName, kBytes, only(w.way)), 0) << w.what;
    EXPECT_EQ(dir.read(kName), kBytes) << w.what;
    EXPECT_EQ(dir.names(),
              (std::vector<std::string>{".P-KESTRA.DAT.0", "." + kName + ".500", "." + kName + ".notes", kName}))
        << w.what;
  }
  close(held);
}

}  // namespace
}  // namespace kestra::storage
