// kestra-scenario-script refuses an order of battle that the builder could
// not build as written, so a mistake stops the build.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "storage/scratch_dir.hpp"

namespace kestra::test {
namespace {

// Pairs an order of battle with the outcome expected of the tool.
struct Order {
  const char* why;
  // Goes between the slot and era lines and the RED lines, so its last line must end in a newline
  // or the RED side line would run into it.
  std::string blue;       // BLUE's side and group lines
  const char* complaint;  // part of the message, empty for an order that builds
};

// Returns the tool's exit code, or -1 when the shell did not exit normally. The redirection
// empties err.txt at each run, so it holds the messages of the latest order alone.
int makeScript(const ScratchDir& dir, const std::string& order) {
  dir.write("order.txt", order);
  std::string command = "'" KESTRA_SCENARIO_SCRIPT "' '" + dir.file("order.txt").string() + "' '" +
                        dir.file("script.txt").string() + "' 2> '" + dir.file("err.txt").string() + "'";
  int status = std::system(command.c_str());
  // std::system gives a wait status, not an exit code, so it has to be unpacked before it can be
  // compared with 0 or 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(OrderOfBattle, OnlyWhatTheBuilderCanBuild) {
  // The same RED side goes with every BLUE side, and the first row shows that it builds.
  const std::string red = "side RED ロシア 1\ngroup 5-15 1 YES 1 2316 E NO TSEZAREVITCH\n";
  // The first row guards against a tool that refuses everything. The row for entry turn 21 repeats
  // that row's first group with turn 1 changed to 21.
  const Order orders[] = {
      {"a fleet and a group that joins it",
       "side BLUE 日本 4\ngroup 1-16 2 YES 1 1726 F NO 三笠 敷島\n"
       "group 1-22 2 NO - - - YES 日進 春日\n",
       ""},
      {"a class of another nation", "side BLUE 日本 1\ngroup 5-15 1 YES 1 1726 F NO TSEZAREVITCH\n",
       "not one of the navy's nation"},
      {"more sisters than the class has", "side BLUE 日本 3\ngroup 1-22 3 YES 1 1726 F NO 春日 日進 春日\n",
       "no box 3"},
      {"more sisters than ships left", "side BLUE 日本 1\ngroup 1-16 2 YES 1 1726 F NO 三笠 敷島\n", "no box 2"},
      {"the class's names out of order", "side BLUE 日本 2\ngroup 1-16 2 YES 1 1726 F NO 敷島 三笠\n", "first names"},
      {"a name of another class", "side BLUE 日本 2\ngroup 1-16 2 YES 1 1726 F YES 三笠 大和\n",
       "大和 is not a name of the class"},
      {"a first group that is no flagship", "side BLUE 日本 2\ngroup 1-16 2 NO - - - NO 三笠 敷島\n", "leads fleet 1"},
      {"entry turn 21", "side BLUE 日本 2\ngroup 1-16 2 YES 21 1726 F NO 三笠 敷島\n", "entry turn is 1..20"},
      {"column 41", "side BLUE 日本 2\ngroup 1-16 2 YES 1 1741 F NO 三笠 敷島\n", "no map cell"},
      {"a joining group with a heading",
       "side BLUE 日本 4\ngroup 1-16 2 YES 1 1726 F NO 三笠 敷島\n"
       "group 1-22 2 NO - - F NO 春日 日進\n",
       "write '-'"},
      {"groups short of the ship count", "side BLUE 日本 3\ngroup 1-16 2 YES 1 1726 F NO 三笠 敷島\n", "add up"},
  };
  ScratchDir dir;
  for (const Order& order : orders) {
    SCOPED_TRACE(order.why);
    int status = makeScript(dir, "slot 1\nera 1\n" + order.blue + red);
    if (*order.complaint == '\0') {
      EXPECT_EQ(status, 0) << dir.read("err.txt");
    } else {
      // Exactly 1, since a shell that cannot find the tool returns 127, which must not pass as a
      // refusal.
      EXPECT_EQ(status, 1);
      EXPECT_NE(dir.read("err.txt").find(order.complaint), std::string::npos) << dir.read("err.txt");
    }
  }
}

}  // namespace
}  // namespace kestra::test
