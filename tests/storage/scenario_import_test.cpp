/*
 * Checks what importing a scenario's bytes into a numbered slot leaves on disk: the same bytes
 * under the slot's name, or no change at all. Each test works in a scratch directory of its own
 * and compares both the returned outcome and the directory's whole listing, so a stray temporary
 * file would also fail it.
 */
#include <gtest/gtest.h>

#include "scratch_dir.hpp"
#include "storage/scenario_import.hpp"
#include "storage/slot_files.hpp"
#include "test_scenarios.hpp"

namespace kestra::storage {
namespace {

using test::fixtureFile;
using test::ScratchDir;

constexpr int kSlotJ = 18;  // "J"

TEST(ScenarioImport, AGoodFileIsStoredInItsFreeSlotAsItCame) {
  ScratchDir dir;
  std::string lineFeedsOnly = fixtureFile();
  std::erase(lineFeedsOnly, '\r');
  const std::string files[] = {fixtureFile(), lineFeedsOnly};
  int slot = kSlotJ;
  for (const std::string& file : files) {
    EXPECT_EQ(importScenarioFile(dir.path, slot, file), ImportOutcome::Stored);
    EXPECT_EQ(dir.read(std::string(1, slotChar(slot)) + "-KESTRA.DAT"), file);
    // Slot 18 gives J and slot 19 gives K, so the second file also meets a free slot.
    ++slot;
  }
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"J-KESTRA.DAT", "K-KESTRA.DAT"})) << "nothing else left behind";
}

TEST(ScenarioImport, AFileALoadWouldRefuseIsNotStored) {
  std::string file = fixtureFile();
  // Spaces after the last line are no fault to decodeScenario, so the last entry is refused for
  // its length alone.
  const std::string damaged[] = {
      "",
      "not a scenario at all",
      file.substr(0, file.size() / 2),
      test::fixtureWithLine(1, "three"),
      file + std::string(kReadLimit, ' '),  // past what a load reads
  };
  for (const std::string& bytes : damaged) {
    ScratchDir dir;
    EXPECT_EQ(importScenarioFile(dir.path, kSlotJ, bytes), ImportOutcome::Damaged) << bytes.size() << " bytes";
    EXPECT_TRUE(dir.names().empty());
  }
}

TEST(ScenarioImport, AFileAlreadyInTheSlotStaysAsItWas) {
  ScratchDir dir;
  dir.write("J-KESTRA.DAT", "the player's own");
  EXPECT_EQ(importScenarioFile(dir.path, kSlotJ, fixtureFile()), ImportOutcome::SlotTaken);
  EXPECT_EQ(dir.read("J-KESTRA.DAT"), "the player's own");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"J-KESTRA.DAT"});
}

TEST(ScenarioImport, AFileSystemThatRefusesTheFileOrASlotThatIsNoneStoresNothing) {
  ScratchDir dir;
  EXPECT_EQ(importScenarioFile(dir.file("gone"), kSlotJ, fixtureFile()), ImportOutcome::NotStored);
  // kFileSlots is one past the last slot, as slots count from 0.
  EXPECT_EQ(importScenarioFile(dir.path, kFileSlots, fixtureFile()), ImportOutcome::NotStored);
  EXPECT_EQ(importScenarioFile(dir.path, -1, fixtureFile()), ImportOutcome::NotStored);
  EXPECT_TRUE(dir.names().empty());
}

}  // namespace
}  // namespace kestra::storage
