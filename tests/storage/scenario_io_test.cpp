/*
 * Drives the save and load routines as a player would, then checks the screen, the files and the
 * game's memory. A test first queues presses and screen snapshots on a Harness and then runs a
 * routine, which uses them up in that order; a routine still waiting when none is left ends the
 * run as exhausted. A routine either returns or leaves by throwing ContinueAt, and runRoutine
 * turns both endings into an Outcome. PauseWatch catches messages during a pause, and memoryImage
 * shows whether a failed or abandoned routine altered the scenario.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "scratch_dir.hpp"
#include "shell/control.hpp"
#include "storage/scenario_file.hpp"
#include "storage/scenario_io.hpp"
#include "storage/slot_files.hpp"
#include "storage/slot_picker.hpp"
#include "support/harness.hpp"
#include "test_scenarios.hpp"
#include "text/texts.hpp"

namespace kestra::storage {
namespace {

using shell::ContinueAt;
using shell::Place;
using test::fillScenario;
using test::fixtureFile;
using test::Harness;
using test::ScratchDir;

// Only queues the press; nothing happens until the harness runs a routine. Slots count from 0:
// slot 0 is file 1, 4 is 5, 11 is C and 19 is K.
void clickSlot(Harness& h, int slot) { h.click(slotButton(slot).centre()); }

// Runs a routine; where it continued, if it left for a place.
struct Outcome {
  bool exhausted = false;  // still waiting for a press
  // Stays empty when the routine returned without throwing ContinueAt.
  std::optional<Place> place;
};
// ContinueAt is caught inside the callback, so that it ends the routine but not h.run, which can
// still report whether the presses ran out. Anything else thrown passes on to the harness.
Outcome runRoutine(Harness& h, const std::function<void(Game&)>& routine) {
  Outcome out;
  out.exhausted = h.run([&](Game& g) {
    try {
      routine(g);
    } catch (const ContinueAt& c) {
      out.place = c.place;
    }
  });
  return out;
}

// Whether the text stood on the screen at some pause (the one after a message).
struct PauseWatch {
  bool seen = false;
  // The callback keeps this, the harness by reference and the bare text pointer, so the watch and
  // the string must outlive the run and the watch must stay where it was built. seen is only ever
  // switched on, so a later pause without the text does not undo it.
  PauseWatch(Harness& h, int column, int row, const char* text, int colour) {
    h.platform.onPause = [this, &h, column, row, text, colour](const screen::Surface&, int) {
      seen = seen || h.showsText(column, row, text, colour);
    };
  }
};

// The whole scenario in memory as a text, to see that nothing changed.
std::string memoryImage(const Game& game) {
  // shipCount, the number in play, is a separate field from the stored scenarioShipCount, so it is
  // appended to be compared too.
  std::string image = encodeScenario(scenarioInMemory(game));
  for (const auto& side : game.battle.sides) image += std::to_string(side.shipCount) + ",";
  return image;
}

TEST(ScenarioStorage, SavingThenLoadingRestoresAllEntriesOfBothSides) {
  ScratchDir dir;
  Harness saver;
  saver.game.workingDirectory = dir.path;
  fillScenario(saver.game);
  clickSlot(saver, 11);
  EXPECT_FALSE(runRoutine(saver, [](Game& g) { saveScenario(g); }).exhausted);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"C-KESTRA.DAT"}) << "nothing else left behind";
  EXPECT_EQ(saver.textAt(10, 3, 50), std::string(50, ' '));
  EXPECT_EQ(saver.textAt(10, 6, 50), std::string(50, ' '));

  // The two harnesses share nothing but the directory, so the values the loader ends up with must
  // have come through the file.
  Harness loader;
  loader.game.workingDirectory = dir.path;
  // Planted values tell apart what a load resets from what it leaves alone: status must come back
  // as 0, while entry 47 must keep its heading.
  loader.game.battle.sides[1].ships[7].status = 2;                     // not stored: a load starts it from 0
  loader.game.battle.sides[0].ships[47].heading = engine::Heading::C;  // not one of the 46 entries a file holds
  clickSlot(loader, 11);
  loader.click(0, 0);  // BLUE's fleet list
  loader.click(0, 0);  // RED's
  Outcome out = runRoutine(loader, [](Game& g) { loadScenario(g); });
  EXPECT_FALSE(out.exhausted);
  EXPECT_FALSE(out.place.has_value());
  const Game& a = saver.game;
  const Game& b = loader.game;
  EXPECT_EQ(b.battle.era, 5);
  for (int side = 0; side < 2; ++side) {
    const auto& want = a.battle.sides[side];
    const auto& got = b.battle.sides[side];
    EXPECT_EQ(got.scenarioShipCount, want.scenarioShipCount);
    EXPECT_EQ(got.shipCount, want.scenarioShipCount);
    EXPECT_EQ(got.sideNation, want.sideNation);
    // Spare entries beyond the ship count are compared too, as the file carries all 46 of each
    // side.
    for (int i = 1; i <= 46; ++i) {
      EXPECT_EQ(got.shipName[i], want.shipName[i]) << side << " " << i;
      for (size_t k = 0; k < kStoredFields.size(); ++k)
        EXPECT_EQ(kStoredFields[k].read(got.ships[i]), kStoredFields[k].read(want.ships[i]))
            << side << " " << i << " stored field " << k;
    }
  }
  EXPECT_EQ(b.battle.sides[1].ships[7].status, 0);
  EXPECT_EQ(b.battle.sides[0].ships[47].heading, engine::Heading::C);
}

TEST(ScenarioStorage, AFileWrittenByHandLoadsAndSavesBackToTheSameBytes) {
  ScratchDir dir;
  dir.write("K-KESTRA.DAT", fixtureFile());
  Harness h;
  h.game.workingDirectory = dir.path;
  clickSlot(h, 19);
  h.click(0, 0);
  h.click(0, 0);
  // This press is for the save; the load has used up the first three by then.
  clickSlot(h, 20);
  EXPECT_FALSE(runRoutine(h, [](Game& g) {
                 loadScenario(g);
                 saveScenario(g);
               }).exhausted);
  test::expectFixtureValues(scenarioInMemory(h.game));
  EXPECT_EQ(h.game.battle.sides[0].shipCount, 3);
  EXPECT_EQ(h.game.battle.sides[1].shipCount, 2);
  EXPECT_EQ(dir.read("L-KESTRA.DAT"), fixtureFile());
  EXPECT_EQ(dir.read("K-KESTRA.DAT"), fixtureFile());
}

TEST(ScenarioStorage, ALoadLeavesNothingOfAFormerBattleInTheFieldsTheFileDoesNotCarry) {
  ScratchDir dir;
  dir.write("K-KESTRA.DAT", fixtureFile());
  Harness h;
  h.game.workingDirectory = dir.path;
  // Each planted value differs from the one expected after the load, so a field the load forgets
  // to reset shows up.
  for (auto& side : h.game.battle.sides)
    for (auto& ship : side.ships) {  // a former battle of 46 ships
      ship.status = 1;
      ship.mapState = engine::MapState::Left;
      ship.dropped = true;
      ship.nextShip = 9;
    }
  clickSlot(h, 19);
  h.click(0, 0);
  h.click(0, 0);
  EXPECT_FALSE(runRoutine(h, loadScenario).exhausted);
  for (const auto& side : h.game.battle.sides)
    for (int i = 1; i <= 46; ++i) {
      EXPECT_EQ(side.ships[i].status, 0) << i;
      EXPECT_EQ(side.ships[i].mapState, engine::MapState::NotYet) << i;
      EXPECT_FALSE(side.ships[i].dropped) << i;
      EXPECT_EQ(side.ships[i].nextShip, 0) << i;
    }
  test::expectFixtureValues(scenarioInMemory(h.game));
}

TEST(ScenarioStorage, TheLoadPickersBackButtonLeavesForTheMenuWithNothingChanged) {
  ScratchDir dir;
  dir.write("1-KESTRA.DAT", fixtureFile());
  Harness h;
  h.game.workingDirectory = dir.path;
  fillScenario(h.game);
  // sideFires is not part of the file, so memoryImage would miss a change to it; it is set here
  // and checked on its own.
  h.game.battle.sides[0].sideFires = true;
  std::string before = memoryImage(h.game);
  h.click(548, 320);  // the back button's right outline: ignored
  h.click(530, 320);
  Outcome out = runRoutine(h, [](Game& g) { loadScenario(g); });
  EXPECT_EQ(out.place, Place::MainMenu);
  // The corners are inclusive: 0..639 by 0..431 gives 640 x 432 = 276480 pixels, so a single
  // leftover pixel fails the test.
  EXPECT_EQ(test::countPixels(h.game.screen, 0, 0, 639, 431, screen::kDrawingBlack), 640 * 432) << "screen cleared";
  EXPECT_EQ(memoryImage(h.game), before);
  EXPECT_TRUE(h.game.battle.sides[0].sideFires);
}

TEST(ScenarioStorage, TheSavePickersBackButtonLeadsToTheSaveQuestion) {
  ScratchDir dir;
  Harness h;
  h.game.workingDirectory = dir.path;
  h.click(530, 320);
  EXPECT_EQ(runRoutine(h, [](Game& g) { saveScenario(g); }).place, Place::SaveQuestion);
  EXPECT_TRUE(dir.names().empty());
}

TEST(ScenarioStorage, AnEmptySlotIsReportedAndAskedForAgainOverTheSameGrid) {
  ScratchDir dir;
  dir.write("1-KESTRA.DAT", fixtureFile());
  Harness h;
  h.game.workingDirectory = dir.path;
  PauseWatch message(h, 24, 6, "その名のシナリオはありません", 3);
  screen::Surface first, second;
  // A snapshot is taken when the routine reaches its place in the queue, so the first shows the
  // fresh grid and the second the grid after the message has gone.
  h.snapshot([&](const screen::Surface& s) { first = s; });
  clickSlot(h, 1);
  h.snapshot([&](const screen::Surface& s) { second = s; });
  clickSlot(h, 0);
  h.click(0, 0);
  h.click(0, 0);
  Outcome out = runRoutine(h, [](Game& g) { loadScenario(g); });
  EXPECT_FALSE(out.exhausted);
  EXPECT_TRUE(message.seen);
  EXPECT_EQ(first.pixels(), second.pixels()) << "the question is asked again over the unchanged grid";
  test::expectFixtureValues(scenarioInMemory(h.game));
}

struct DamagedFile {
  const char* what;
  std::function<void(const ScratchDir&)> make;
};

TEST(ScenarioStorage, ADamagedFileIsRefusedAndTheScenarioInMemoryKept) {
  std::string file = fixtureFile();
  // The last kinds test how a file is opened and read, not its contents: a plain blocking open of
  // a pipe without a writer would wait for ever, and /dev/zero has no end, so reading it needs a
  // limit.
  const DamagedFile cases[] = {
      {"empty", [](const ScratchDir& d) { d.write("5-KESTRA.DAT", ""); }},
      {"cut short", [&](const ScratchDir& d) { d.write("5-KESTRA.DAT", file.substr(0, file.size() / 2)); }},
      {"a NUL byte", [&](const ScratchDir& d) { d.write("5-KESTRA.DAT", std::string("\0", 1) + file); }},
      {"not code page 932", [&](const ScratchDir& d) { d.write("5-KESTRA.DAT", test::fixtureWithLine(6, "\x81")); }},
      {"heading out of range",
       [&](const ScratchDir& d) { d.write("5-KESTRA.DAT", test::fixtureWithLine(test::shipLine(0, 1, 8), " 9 ")); }},
      {"10 MB of noise", [](const ScratchDir& d) { d.write("5-KESTRA.DAT", std::string(10 << 20, '7')); }},
      {"a directory", [](const ScratchDir& d) { std::filesystem::create_directory(d.file("5-KESTRA.DAT")); }},
      // Files that cannot be read are refused the same way; none ends the program.
      {"a socket", [](const ScratchDir& d) { test::bindSocket(d.file("5-KESTRA.DAT")); }},
      {"a pipe", [](const ScratchDir& d) { mkfifo(d.file("5-KESTRA.DAT").c_str(), 0600); }},
      {"a device", [](const ScratchDir& d) { std::filesystem::create_symlink("/dev/zero", d.file("5-KESTRA.DAT")); }},
      // The reading process's own memory at address 0: every read of it fails with EIO.
      {"a read fault",
       [](const ScratchDir& d) { std::filesystem::create_symlink("/proc/self/mem", d.file("5-KESTRA.DAT")); }},
  };
  for (const DamagedFile& c : cases) {
    ScratchDir dir;
    c.make(dir);
    Harness h;
    h.game.workingDirectory = dir.path;
    fillScenario(h.game);
    std::string before = memoryImage(h.game);
    PauseWatch message(h, 24, 6, "シナリオデータが壊れています", 3);
    // The only press: after the message the load must ask again and find nothing queued, which is
    // why exhausted is expected to be true here, unlike after a load that succeeds.
    clickSlot(h, 4);
    bool askedAgain = false;
    h.snapshot([&](const screen::Surface&) {
      // The message started at column 24 and the question starts at 32. Blank columns 10 to 31
      // therefore show that the message's beginning was wiped, not left standing beside the
      // question.
      askedAgain =
          h.showsText(32, 6, "シナリオ名は ?", screen::kTextWhite) && h.textAt(10, 6, 22) == std::string(22, ' ');
    });
    Outcome out = runRoutine(h, [](Game& g) { loadScenario(g); });
    EXPECT_TRUE(out.exhausted) << c.what;
    EXPECT_TRUE(message.seen) << c.what;
    EXPECT_TRUE(askedAgain) << c.what;
    EXPECT_EQ(memoryImage(h.game), before) << c.what;
  }
}

TEST(ScenarioStorage, AFileIsReadOnlyUpToItsLimit) {
  ScratchDir dir;
  dir.write("1-KESTRA.DAT", fixtureFile() + std::string(10 << 20, '\n'));
  // Meeting the limit is no error: error stays 0 and the bytes are cut at exactly kReadLimit.
  SlotRead read = readSlot(dir.path, 0);
  EXPECT_EQ(read.error, 0);
  EXPECT_EQ(read.bytes.size(), kReadLimit);
  // The scenario itself lies within the limit, and what follows it is not looked at.
  Harness h;
  h.game.workingDirectory = dir.path;
  clickSlot(h, 0);
  h.click(0, 0);
  h.click(0, 0);
  EXPECT_FALSE(runRoutine(h, [](Game& g) { loadScenario(g); }).exhausted);
  test::expectFixtureValues(scenarioInMemory(h.game));
}

TEST(ScenarioStorage, AnOccupiedSlotIsReportedAndThePickerRedrawnWithTheFileUntouched) {
  ScratchDir dir;
  dir.write("C-KESTRA.DAT", "an earlier scenario");
  Harness h;
  h.game.workingDirectory = dir.path;
  fillScenario(h.game);
  PauseWatch message(h, 20, 6, "その名のシナリオはすでに存在しています", 6);
  clickSlot(h, 11);
  bool redrawn = false;
  h.snapshot([&](const screen::Surface&) {
    // Row 3 is looked at as well, because a save must draw its title again. The message began at
    // column 20, inside the 22 columns that have to be blank.
    redrawn = h.showsText(18, 3, "シナリオデータをディスクに書き込みます", screen::kTextYellow) &&
              h.showsText(32, 6, "シナリオ名は ?", screen::kTextWhite) && h.textAt(10, 6, 22) == std::string(22, ' ');
  });
  clickSlot(h, 12);
  EXPECT_FALSE(runRoutine(h, [](Game& g) { saveScenario(g); }).exhausted);
  EXPECT_TRUE(message.seen);
  EXPECT_TRUE(redrawn);
  EXPECT_EQ(dir.read("C-KESTRA.DAT"), "an earlier scenario");
  EXPECT_EQ(dir.read("D-KESTRA.DAT"), encodeScenario(scenarioInMemory(h.game)));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"C-KESTRA.DAT", "D-KESTRA.DAT"}));
}

// The browser page keeps its files elsewhere once the game says it wrote one.
TEST(ScenarioStorage, ThePlatformHearsOfAFileOnceItIsWrittenAndOnlyThen) {
  ScratchDir dir;
  Harness h;
  h.game.workingDirectory = dir.path;
  fillScenario(h.game);
  clickSlot(h, 11);
  // The writer is handed an open file and fails. Nothing may remain of it in slot C, since the
  // next save presses the same slot and must find it free.
  runRoutine(h, [](Game& g) { saveScenario(g, {.write = [](int, std::string_view) { return ENOSPC; }}); });
  EXPECT_EQ(h.platform.filesChangedCount(), 0) << "a full disk";
  clickSlot(h, 11);
  runRoutine(h, [](Game& g) { saveScenario(g); });
  // The count runs over both saves, so 1 means that the failed one was not reported.
  EXPECT_EQ(h.platform.filesChangedCount(), 1);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"C-KESTRA.DAT"});
}

// Writers that fail as a full, faulty or write-protected disk would.
int noSpace(int, std::string_view) { return ENOSPC; }
// A writer tells its failure by returning an errno value, and the message follows from that: EROFS
// and EACCES share the write-protected one, while ENOSPC, EDQUOT, EIO and ENOMEM all end at the
// no-space one.
int overQuota(int, std::string_view) { return EDQUOT; }
// Really writes the first half before failing, so the save has a partly written file to clear
// away.
int faultHalfway(int fd, std::string_view bytes) {
  writeAllBytes(fd, bytes.substr(0, bytes.size() / 2));
  return EIO;
}
int readOnly(int, std::string_view) { return EROFS; }
int refused(int, std::string_view) { return EACCES; }
int outOfMemory(int, std::string_view) { return ENOMEM; }

struct FailureCase {
  const char* what;
  bool saving;
  // Files, the working directory and the presses.
  std::function<void(ScratchDir&, Harness&)> arrange;
  FileWriter writer;
  const char* message;  // at column 24, row 23 in text colour 6; none for the menu
  Place place;
};

TEST(ScenarioStorage, EachFailureShowsItsMessageAndContinuesAtItsPlaceLosingNothing) {
  // Cases that queue no press must fail before the picker waits for one, or the run would end as
  // exhausted. For a load the moment matters: a directory missing while the slots are probed leads
  // to the menu without a message, but one lost after that shows the no-disk message and leads to
  // the save question.
  const FailureCase cases[] = {
      {"no such directory while saving", true,
       [](ScratchDir& d, Harness& h) { h.game.workingDirectory = d.file("gone"); }, writeAllBytes,
       "ＤＩＳＫがセットされてません", Place::SaveQuestion},
      {"a file where the directory should be, while saving", true,
       [](ScratchDir& d, Harness& h) {
         d.write("plain", "x");
         h.game.workingDirectory = d.file("plain");
       },
       writeAllBytes, "ＤＩＳＫがセットされてません", Place::SaveQuestion},
      {"the directory gone before the chosen file is opened", false,
       [](ScratchDir& d, Harness& h) {
         std::filesystem::path sub = d.file("sub");
         std::filesystem::create_directory(sub);
         std::ofstream(sub / "1-KESTRA.DAT", std::ios::binary) << fixtureFile();
         h.game.workingDirectory = sub;
         // The directory still stands while the slots are probed and vanishes just before the
         // press, so only opening the chosen file fails. sub is captured by value because the
         // callback runs after arrange has returned.
         h.snapshot([sub](const screen::Surface&) { std::filesystem::remove_all(sub); });
         clickSlot(h, 0);
       },
       writeAllBytes, "ＤＩＳＫがセットされてません", Place::SaveQuestion},
      {"no such directory while probing the load slots", false,
       [](ScratchDir& d, Harness& h) { h.game.workingDirectory = d.file("gone"); }, writeAllBytes, nullptr,
       Place::MainMenu},
      {"no space", true, [](ScratchDir&, Harness& h) { clickSlot(h, 2); }, noSpace, "ＤＩＳＫにスペースがないです",
       Place::SaveQuestion},
      {"over quota", true, [](ScratchDir&, Harness& h) { clickSlot(h, 2); }, overQuota, "ＤＩＳＫにスペースがないです",
       Place::SaveQuestion},
      {"a write fault halfway", true, [](ScratchDir&, Harness& h) { clickSlot(h, 2); }, faultHalfway,
       "ＤＩＳＫにスペースがないです", Place::SaveQuestion},
      {"a read-only file system", true, [](ScratchDir&, Harness& h) { clickSlot(h, 2); }, readOnly,
       "ＤＩＳＫが書き込み禁止です　", Place::SaveQuestion},
      {"writing refused", true, [](ScratchDir&, Harness& h) { clickSlot(h, 2); }, refused,
       "ＤＩＳＫが書き込み禁止です　", Place::SaveQuestion},
      // A failure no case names still ends nothing: the closest message, back to the question.
      {"a failure of no case of its own", true, [](ScratchDir&, Harness& h) { clickSlot(h, 2); }, outOfMemory,
       "ＤＩＳＫにスペースがないです", Place::SaveQuestion},
      {"the current directory removed by another program, while saving", true,
       [](ScratchDir& d, Harness& h) {
         std::filesystem::create_directory(d.file("removed"));
         // Stepping in before removing it leaves the process in a directory that no longer has a
         // path and in which no new file can be created.
         std::filesystem::current_path(d.file("removed"));
         std::filesystem::remove(d.file("removed"));
         h.game.workingDirectory = "";
         clickSlot(h, 2);
       },
       writeAllBytes, "ＤＩＳＫがセットされてません", Place::SaveQuestion},
  };
  // Taken before the loop, because one case removes the directory it has moved into, after which
  // current_path() would throw.
  const std::filesystem::path startDirectory = std::filesystem::current_path();
  for (const FailureCase& c : cases) {
    ScratchDir dir;
    dir.write("A-KESTRA.DAT", "kept");
    Harness h;
    h.game.workingDirectory = dir.path;
    fillScenario(h.game);
    c.arrange(dir, h);
    // Taken after arrange, which may itself add files such as plain, and before the routine runs.
    auto filesBefore = dir.names();
    std::string before = memoryImage(h.game);
    // For a null message the watch gets an empty text and its result is not looked at; the cleared
    // screen is checked instead.
    PauseWatch message(h, 24, 23, c.message ? c.message : "", 6);
    FileWriter writer = c.writer;
    Outcome out = runRoutine(h, [&](Game& g) {
      if (c.saving) saveScenario(g, {.write = writer});
      else loadScenario(g);
    });
    EXPECT_FALSE(out.exhausted) << c.what;
    EXPECT_EQ(out.place, c.place) << c.what;
    if (c.message) EXPECT_TRUE(message.seen) << c.what;
    else EXPECT_EQ(test::countPixels(h.game.screen, 0, 0, 639, 431, screen::kDrawingBlack), 640 * 432) << c.what;
    // Not compared for loading, since one load case deletes its own subdirectory during the run
    // and so changes the listing.
    if (c.saving) {
      EXPECT_EQ(dir.names(), filesBefore) << c.what << ": no file left behind";
    }
    EXPECT_EQ(dir.read("A-KESTRA.DAT"), "kept") << c.what;
    EXPECT_EQ(memoryImage(h.game), before) << c.what;
    // Moves back before dir goes out of scope, so that the next case does not start in a removed
    // directory.
    std::filesystem::current_path(startDirectory);
  }
}

// The English edition shows the same failures in its own words, at the same
// place, in the same colour.
TEST(ScenarioStorage, TheEnglishEditionShowsEachDiskMessageInEnglish) {
  struct Case {
    const char* what;
    FileWriter writer;
    text::Id message;
  };
  const Case cases[] = {
      {"no space", noSpace, text::Id::errorDiskFull},
      {"a read-only file system", readOnly, text::Id::errorWriteProtected},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    Harness h;
    h.game.language = text::Language::English;
    h.game.workingDirectory = dir.path;
    fillScenario(h.game);
    clickSlot(h, 2);
    // Kept in a named string, since the watch holds only the c_str() pointer and reads it during
    // the run.
    const std::string english(text::get(text::Language::English, c.message));
    PauseWatch message(h, 24, 23, english.c_str(), 6);
    FileWriter writer = c.writer;
    Outcome out = runRoutine(h, [&](Game& g) { saveScenario(g, {.write = writer}); });
    EXPECT_EQ(out.place, Place::SaveQuestion) << c.what;
    EXPECT_TRUE(message.seen) << c.what << ": " << english;
  }
  // A directory that is no more: the disk cannot be used.
  ScratchDir dir;
  Harness h;
  h.game.language = text::Language::English;
  // The directory was never created and no slot is pressed: the save must give up before it waits
  // for a press.
  h.game.workingDirectory = dir.file("gone");
  fillScenario(h.game);
  const std::string english(text::get(text::Language::English, text::Id::errorNoDisk));
  PauseWatch message(h, 24, 23, english.c_str(), 6);
  Outcome out = runRoutine(h, [&](Game& g) { saveScenario(g, {.write = writeAllBytes}); });
  EXPECT_EQ(out.place, Place::SaveQuestion);
  EXPECT_TRUE(message.seen) << english;
}

}  // namespace
}  // namespace kestra::storage
