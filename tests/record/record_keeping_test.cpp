// records/: a record is complete or not there, and the newest records stay
// within a bound without ever touching a record the player kept elsewhere.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "record/record_file.hpp"
#include "record/record_pruning.hpp"
#include "storage/scratch_dir.hpp"

namespace kestra::test {
namespace {

namespace fs = std::filesystem;

// The names the game gives its records, in the directory.
std::vector<std::string> recordNames(const ScratchDir& dir) {
  std::vector<std::string> out;
  for (const std::string& name : dir.names())
    if (record::isRecordName(name)) out.push_back(name);
  return out;
}

TEST(RecordNames, AreTheDateAndTimeOfTheSessionsStart) {
  for (const char* name : {"2026-12-18-183412.record", "2026-12-18-183412-2.record", "2026-12-18-183412-17.record"})
    EXPECT_TRUE(record::isRecordName(name)) << name;
  for (const char* name : {"2026-12-18-183412.record.txt", "kept.record", "2026-12-18-1834.record",
                           "2026-12-18-183412-.record", "2026-12-18-183412-0.record", ".2026-12-18-183412.record.0",
                           "2026-12-18-183412-x.record", "2026/12-18-183412.record"})
    EXPECT_FALSE(record::isRecordName(name)) << name;
}

TEST(RecordFile, HasItsNameOnlyWhenComplete) {
  ScratchDir dir;
  {
    record::RecordFile file(dir.path.string(), 7, {});
    ASSERT_EQ(file.why(), "");
    file.stream() << "events\n";
    ASSERT_TRUE(file.healthy());
    EXPECT_TRUE(recordNames(dir).empty()) << "while the session runs the record has no record's name";
    EXPECT_EQ(dir.names().size(), 1u) << "it grows under a hidden name";
    auto kept = file.keep();
    ASSERT_TRUE(kept) << file.why();
    EXPECT_EQ(recordNames(dir), std::vector<std::string>{fs::path(*kept).filename().string()});
    EXPECT_EQ(dir.read(fs::path(*kept).filename()).substr(0, 24), "KESTRA record 1\nseed 7\ne");
  }
  EXPECT_EQ(dir.names().size(), 1u) << "nothing hidden is left";

  // A record whose writing failed (a full disk), or a session that ended some other way: nothing at all.
  ScratchDir failing;
  {
    record::RecordFile file(failing.path.string(), 7, {});
    file.stream().setstate(std::ios::badbit);
    EXPECT_FALSE(file.healthy());
    EXPECT_FALSE(file.keep());
    EXPECT_NE(file.why(), "");
  }
  { record::RecordFile crashed(failing.path.string(), 8, {}); }
  EXPECT_TRUE(failing.names().empty());

  // A directory that cannot be made: not recorded, and why.
  ScratchDir blocked;
  blocked.write("records", "a file, not a directory");
  record::RecordFile nowhere(blocked.file("records/inner").string(), 7, {});
  EXPECT_NE(nowhere.why(), "");
}

TEST(RecordFile, TwoSessionsOfOneSecondGetTwoNames) {
  ScratchDir dir;
  record::RecordFile first(dir.path.string(), 1, {}), second(dir.path.string(), 2, {});
  auto a = first.keep(), b = second.keep();
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  EXPECT_EQ(recordNames(dir).size(), 2u);
}

void writeRecord(const ScratchDir& dir, const std::string& name, size_t bytes) {
  dir.write(name, std::string(bytes, 'r'));
}

TEST(RecordPruning, KeepsTheNewestWithinTheBoundAndOnlyTheGamesOwn) {
  ScratchDir dir, elsewhere;
  for (const char* name : {"2026-01-01-000000.record", "2026-01-02-000000.record", "2026-01-02-000000-2.record",
                           "2026-01-03-000000.record", "2026-01-04-000000.record"})
    writeRecord(dir, name, 100);
  // What the player kept: a file of another name, a hard link elsewhere, a link to a file elsewhere.
  writeRecord(dir, "my-best-battle.record", 100);
  writeRecord(dir, "2025-06-01-000000.record", 100);
  ASSERT_EQ(link(dir.file("2025-06-01-000000.record").c_str(), elsewhere.file("kept.record").c_str()), 0);
  writeRecord(elsewhere, "target.record", 100);
  fs::create_symlink(elsewhere.file("target.record"), dir.file("2025-01-01-000000.record"));

  EXPECT_EQ(record::pruneRecords(dir.path.string(), {.newest = 3, .bytes = 0}), 2);
  EXPECT_EQ(recordNames(dir), (std::vector<std::string>{"2025-01-01-000000.record", "2025-06-01-000000.record",
                                                        "2026-01-02-000000-2.record", "2026-01-03-000000.record",
                                                        "2026-01-04-000000.record"}))
      << "the oldest two of the game's own went; the same second's second session is the newer";
  EXPECT_TRUE(fs::exists(dir.file("my-best-battle.record")));
  EXPECT_EQ(elsewhere.read("target.record"), std::string(100, 'r'));

  // 250 bytes hold two of 100 bytes.
  EXPECT_EQ(record::pruneRecords(dir.path.string(), {.newest = 0, .bytes = 250}), 1);
  EXPECT_FALSE(fs::exists(dir.file("2026-01-02-000000-2.record")));
  // The newest record stays whatever its size.
  EXPECT_EQ(record::pruneRecords(dir.path.string(), {.newest = 0, .bytes = 1}), 1);
  EXPECT_TRUE(fs::exists(dir.file("2026-01-04-000000.record")));
  // No bound: nothing goes.
  EXPECT_EQ(record::pruneRecords(dir.path.string(), {.newest = 0, .bytes = 0}), 0);
}

TEST(RecordPruning, RemovesWhatAnEndedSessionLeftUnfinishedButNotARunningOnes) {
  ScratchDir dir;
  dir.write(".2026-01-01-000000.record.0", "KESTRA record 1\n");  // no writer holds it: a crashed session's
  record::RecordFile running(dir.path.string(), 1, {});
  ASSERT_EQ(running.why(), "");
  record::pruneRecords(dir.path.string(), {});
  EXPECT_FALSE(fs::exists(dir.file(".2026-01-01-000000.record.0")));
  EXPECT_EQ(dir.names().size(), 1u) << "the running session's record is still growing";
  EXPECT_TRUE(running.keep());
}

}  // namespace
}  // namespace kestra::test
