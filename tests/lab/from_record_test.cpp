// kestra-lab --from RECORD --turn T: a Jutland battle the computer fought for
// both sides, recorded, then studied from its turn starts. From turn 1 the
// study is the laboratory's study of the scenario; from the turn start that
// ended the battle it is decided; a sweep from the middle of the battle
// changes it from there; and the figures do not depend on the threads.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "storage/scratch_dir.hpp"

namespace kestra::lab {
namespace {

using test::ScratchDir;

int shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Slot J from the main menu, everything left to the computer at display time
// 0; the end-of-battle screen's text, then REPLAY ? NO.
struct RecordedJutland {
  ScratchDir dir;
  int endTurn = 0;

  RecordedJutland() {
    std::filesystem::copy_file(KESTRA_BUILT_SCENARIOS "/J-KESTRA.DAT", dir.file("J-KESTRA.DAT"));
    dir.write("play.script",
              "click 300 190\nclick 142 276\nclick 320 200\nclick 320 200\nclick 320 207\nclick 50 128\n"
              "click 406 361\nclick 354 106\nclick 330 61\nclick 354 106\nclick 330 61\ntext end.txt\n"
              "click 540 8\n");
    EXPECT_EQ(shell("cd '" + dir.path.string() +
                    "' && '" KESTRA_HEADLESS "' --dir . --seed 11 --record session.record play.script"),
              0);
    std::smatch end;
    std::string text = dir.read("end.txt");
    EXPECT_TRUE(std::regex_search(text, end, std::regex("全戦闘終了.*TURN +(\\d+)"))) << text;
    if (!end.empty()) endTurn = std::stoi(end[1]);
  }

  std::string lab(const std::string& arguments) {
    EXPECT_EQ(shell("cd '" + dir.path.string() +
                    "' && '" KESTRA_LAB "' --dir '" KESTRA_BUILT_SCENARIOS "' --no-progress --language en " +
                    arguments + " > out.txt 2> err.txt"),
              0)
        << dir.read("err.txt");
    return dir.read("out.txt");
  }
};

// The CSV's rows without their first field, the scenario.
std::string rowsWithoutScenario(const std::string& csv) {
  std::istringstream in(csv);
  std::string line, out;
  std::getline(in, line);
  while (std::getline(in, line)) out += line.substr(line.find(',')) + "\n";
  return out;
}

TEST(FromRecord, TurnOneIsTheLabsStudyOfTheScenario) {
  RecordedJutland jutland;
  std::string from = jutland.lab("--from session.record --turn 1 --runs 24 --csv from.csv");
  std::string fresh = jutland.lab("--runs 24 --csv fresh.csv J");
  EXPECT_EQ(rowsWithoutScenario(jutland.dir.read("from.csv")), rowsWithoutScenario(jutland.dir.read("fresh.csv")));
  EXPECT_NE(from.find("１９１７年　ジュットランド海戦 (J) (session.record battle 1 turn 1)"), std::string::npos)
      << from;
  // The per-ship figures are the scenario's own.
  EXPECT_EQ(from.substr(from.find("side  no. ship")), fresh.substr(fresh.find("side  no. ship")));
}

TEST(FromRecord, TheTurnThatEndedTheBattleIsDecided) {
  RecordedJutland jutland;
  ASSERT_GT(jutland.endTurn, 1);
  std::string out = jutland.lab("--from session.record --turn " + std::to_string(jutland.endTurn) + " --runs 10");
  EXPECT_TRUE(std::regex_search(out, std::regex("(BLUE|RED) wins +10 +100\\.0 %"))) << out;
}

TEST(FromRecord, ASweepFromTheMiddleOfTheBattleAndTheSameOnAnyThreads) {
  RecordedJutland jutland;
  std::string one =
      jutland.lab("--from session.record --turn 5 --runs 12 --jobs 1 --sweep red-hit=2..12 --csv one.csv");
  std::string eight =
      jutland.lab("--from session.record --turn 5 --runs 12 --jobs 8 --sweep red-hit=2..12 --csv eight.csv");
  EXPECT_EQ(one, eight);
  EXPECT_EQ(jutland.dir.read("one.csv"), jutland.dir.read("eight.csv"));
  // German gunners who never miss from turn 5 on sink more British ships than ones who hardly ever hit.
  std::istringstream csv(jutland.dir.read("one.csv"));
  std::string line;
  std::map<int, int> blueSunk;
  std::getline(csv, line);
  while (std::getline(csv, line)) {
    std::vector<std::string> f;
    std::stringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
    blueSunk[std::stoi(f[2])] += std::stoi(f[6]);
  }
  EXPECT_GT(blueSunk[12], blueSunk[2]);
}

}  // namespace
}  // namespace kestra::lab
