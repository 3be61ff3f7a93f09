// kestra-lab as a wargamer runs it: output that does not depend on the
// number of threads, sweeps that change what they say, a picture, an
// interruption that still reports, and bad input refused before anything is
// written.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "storage/scratch_dir.hpp"
#include "text/texts.hpp"

namespace kestra::lab {
namespace {

using test::ScratchDir;

// What one kestra-lab process left behind; status stays -1 when it did not end by exiting, for
// instance when a signal killed it.
struct LabRun {
  int status = -1;
  std::string out, err;
};

// Runs kestra-lab through the shell from inside the scratch directory, so relative file names in
// the arguments land there. The prefix goes between the cd and the program and so wraps kestra-lab
// alone. Each run overwrites out.txt and err.txt, which is why both are read into the result
// before returning.
LabRun lab(const ScratchDir& dir, const std::string& arguments, const std::string& prefix = "") {
  std::string command = "cd '" + dir.path.string() + "' && " + prefix +
                        "'" KESTRA_LAB "' --dir '" KESTRA_BUILT_SCENARIOS "' --no-progress " + arguments +
                        " > out.txt 2> err.txt";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.read("out.txt"), dir.read("err.txt")};
}

// Counts occurrences that do not overlap, resuming after the end of each match: "aa" is found once
// in "aaa". The text sought must not be empty, or the search would never move on.
int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// CSV rows that start with `start` and hold `part`.
int rowsWith(const std::string& csv, const std::string& start, const std::string& part) {
  int n = 0;
  std::istringstream lines(csv);
  // rfind from position 0 can match only at the start of the line. Callers end the prefix with a
  // comma so that a value of 2 cannot also match one of 20.
  for (std::string line; std::getline(lines, line);)
    n += line.rfind(start, 0) == 0 && line.find(part) != std::string::npos;
  return n;
}

TEST(LabCommand, TheSameResultsWhateverTheNumberOfThreads) {
  ScratchDir dir;
  LabRun one = lab(dir, "--runs 12 --jobs 1 --csv one.csv --json one.json K N");
  LabRun eight = lab(dir, "--runs 12 --jobs 8 --csv eight.csv --json eight.json K N");
  // Both runs must succeed before they are compared, since two failed runs could have equal, empty
  // output.
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(eight.status, 0) << eight.err;
  EXPECT_EQ(one.out, eight.out);
  EXPECT_EQ(dir.read("one.csv"), dir.read("eight.csv"));
  EXPECT_EQ(dir.read("one.json"), dir.read("eight.json"));
  // Two scenarios of 12 battles each give 24 rows.
  EXPECT_EQ(count(dir.read("one.csv"), "\n"), 1 + 24) << "a header and one row a battle";
  EXPECT_NE(one.out.find("１９０４年　黄海海戦 (K)"), std::string::npos) << "the catalogue's title";
  EXPECT_NE(one.out.find("三笠"), std::string::npos) << "ship names as the game shows them";
  EXPECT_NE(dir.read("one.json").find("\"complete\": true"), std::string::npos);
}

TEST(LabCommand, ASweepChangesItsParameterAndDrawsThePicture) {
  ScratchDir dir;
  LabRun run = lab(dir,
                   "--runs 10 --jobs 4 --blue-max-speed 4 --sweep red-hit=2..12 --csv sweep.csv --plot sweep.svg "
                   "--language en N");
  ASSERT_EQ(run.status, 0) << run.err;
  auto english = [](text::Id id) { return std::string(text::get(text::Language::English, id)); };
  const std::string redHit = "RED " + english(text::Id::labBaseHitValue);
  EXPECT_NE(run.out.find(redHit + " from 2 to 12"), std::string::npos) << run.out;
  std::string csv = dir.read("sweep.csv");
  // The values 2 to 12 are 11, at 10 battles each: 110 rows and the header.
  EXPECT_EQ(count(csv, "\n"), 1 + 11 * 10);
  // Russian gunners who never miss beat the same gunners who hardly ever hit.
  EXPECT_GT(rowsWith(csv, "N,red-hit,12,", ",RED wins,"), rowsWith(csv, "N,red-hit,2,", ",RED wins,"));
  std::string svg = dir.read("sweep.svg");
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_EQ(count(svg, "<polyline"), 2) << "one line a side";
  EXPECT_EQ(count(svg, "<polygon"), 2) << "one interval band a side";
  EXPECT_EQ(count(svg, "<circle"), 2 * 11) << "a point for every value and side";
  EXPECT_EQ(count(svg, "<text"), 0) << "text is drawn from the game's font";
  // The subtitle names every setting held fixed, and not the swept one.
  EXPECT_EQ(count(svg, "aria-label=\"held: BLUE " + english(text::Id::ruleMaxSpeed) + " 4; " +
                           english(text::Id::labTurnCap) + " 200\""),
            1)
      << svg.substr(0, 2000);
  // Held settings are written as name, space, value, so the trailing space finds the swept
  // parameter only where something follows its name.
  EXPECT_EQ(count(svg, redHit + " "), 0);
}

TEST(LabCommand, CtrlCReportsTheBattlesPlayedMarkedIncomplete) {
  ScratchDir dir;
  // timeout sends SIGINT after two seconds, and --preserve-status passes on the status of
  // kestra-lab instead of timeout's own 124. The battles must be too many to finish in that time,
  // or the run would end complete with status 0.
  LabRun run =
      lab(dir, "--runs 200000 --jobs 2 --json part.json --language en N", "timeout --preserve-status -s INT 2 ");
  // 128 plus 2, the number of SIGINT, as shells report an interrupted command.
  EXPECT_EQ(run.status, 130);
  EXPECT_EQ(run.out.rfind("INCOMPLETE", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("BLUE wins"), std::string::npos);
  EXPECT_NE(dir.read("part.json").find("\"complete\": false"), std::string::npos);
}

TEST(LabCommand, BadInputIsRefusedWithExitTwoAndNoFile) {
  ScratchDir dir;
  dir.write("damaged-KESTRA.DAT", "not a scenario\r\n");
  dir.write("taken.csv", "the player's own results");
  // Each message is a part of what standard error must hold. The case of too many battles
  // multiplies runs by swept values: 100000000 times 11 is 1100000000, over the limit. Turn 300 is
  // paired with a file that is no record either, yet the turn cap is the complaint expected.
  struct Case {
    std::string arguments, message;
  } cases[] = {
      {"--bogus K", "unknown option"},
      {"--runs 0 K", "--runs takes a whole number"},
      {"--runs x K", "--runs takes a whole number"},
      {"--red-hit 13 K", "not a value the game offers"},
      {"--blue-max-speed 6 K", "not a value the game offers"},
      {"--red-salvo-limit 7 K", "not a value the game offers"},
      {"--sweep nothing=1..2 K", "no parameter 'nothing'"},
      {"--sweep red-hit=9..5 K", "A <= B"},
      {"--sweep red-hit=1..5 K", "values the game offers"},
      {"--plot p.svg K", "--plot needs a --sweep"},
      {"--runs 100000000 --sweep red-hit=2..12 K", "at most 1000000000 battles"},
      {"--even A", "--even searches one scenario and prints what it finds"},
      {"--turn 3 K", "--from RECORD and --turn T go together"},
      {"--from damaged-KESTRA.DAT --turn 300", "lies past the turn cap 200"},
      {"--from damaged-KESTRA.DAT --turn 1", "not a KESTRA session record"},
      {"Z", "no readable scenario file"},
      {"damaged-KESTRA.DAT", "damaged"},
      {"/dev/zero", "/dev/zero is not a plain file"},
      {"--json taken.csv K", "exists"},
      {"--csv no/such/dir/out.csv K", "no directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    // Both outputs are requested in every case, so their absence below shows that the refusal came
    // before any writing. Cases with a --csv or --json of their own give that option a second
    // time, after these.
    LabRun run = lab(dir, "--csv out.csv --json out.json " + c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.csv")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.json")));
  }
  // Checked after all the cases, so no refused run may have touched the existing file, including
  // the one that named it as its output.
  EXPECT_EQ(dir.read("taken.csv"), "the player's own results");
}

}  // namespace
}  // namespace kestra::lab
