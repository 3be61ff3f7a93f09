// kestra-lab --even: slot A, where BLUE hardly ever wins as the scenario
// stands, gets settings a player can choose that bring BLUE within 45-55 %
// of its battles on seeds the search never played; the options it prints
// play that confirming study again.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "storage/scratch_dir.hpp"
#include "text/texts.hpp"

namespace kestra::lab {
namespace {

using test::ScratchDir;

std::string run(const ScratchDir& dir, const std::string& arguments) {
  std::string command = "cd '" + dir.path.string() +
                        "' && '" KESTRA_LAB "' --dir '" KESTRA_BUILT_SCENARIOS "' --no-progress --language en " +
                        arguments + " > out.txt 2> err.txt";
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << dir.read("err.txt");
  return dir.read("out.txt");
}

double share(const std::string& text, const std::string& pattern) {
  std::smatch m;
  EXPECT_TRUE(std::regex_search(text, m, std::regex(pattern))) << pattern << "\n" << text;
  return m.empty() ? -1 : std::stod(m[1]);
}

TEST(EvenContest, SlotAFindsBlueAnEvenChanceConfirmedOnOtherSeeds) {
  ScratchDir dir;
  std::string found = run(dir, "--even A --runs 500");
  EXPECT_LT(share(found, "as the scenario stands: BLUE wins +([0-9.]+) %"), 5.0) << "BLUE is the weaker side";
  double confirmed = share(found, "confirmed on seeds [0-9.]+: BLUE wins +([0-9.]+) %");
  EXPECT_GE(confirmed, 45.0);
  EXPECT_LE(confirmed, 55.0);
  auto english = [](text::Id id) { return std::string(text::get(text::Language::English, id)); };
  EXPECT_NE(found.find("\"" + english(text::Id::isThisRight) + "\" " + english(text::Id::no) + ", \"" +
                       english(text::Id::baseHitQuestion) + "\""),
            std::string::npos)
      << found;
  // The printed command plays the confirming study.
  std::smatch command;
  ASSERT_TRUE(std::regex_search(found, command, std::regex("\\(kestra-lab (.*) A plays the confirming study\\)")));
  std::string again = run(dir, command[1].str() + " A");
  EXPECT_DOUBLE_EQ(share(again, "BLUE wins +[0-9]+ +([0-9.]+) %"), confirmed) << again;
}

}  // namespace
}  // namespace kestra::lab
