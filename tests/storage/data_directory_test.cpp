// The player's data directory: made on first start with every built-in
// scenario it lacks, never over a file of the player's, never with a partial
// copy; and where it is when the environment names no home.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "storage/builtin_scenarios.hpp"
#include "storage/data_directory.hpp"
#include "storage/scratch_dir.hpp"
#include "text/texts.hpp"

namespace kestra::test {
namespace {

namespace fs = std::filesystem;
using storage::copyMissingBuiltinScenarios;

// Kept in alphabetical order, because the tests compare the whole list with the names found in the
// directory.
const std::vector<std::string> kBuiltIn = {"A-KESTRA.DAT", "B-KESTRA.DAT", "J-KESTRA.DAT", "K-KESTRA.DAT",
                                           "M-KESTRA.DAT", "N-KESTRA.DAT", "O-KESTRA.DAT", "R-KESTRA.DAT"};
// The macro must expand to a string literal, as the compiler joins it to the text after it.
const std::string kSourceScenarios = KESTRA_SOURCE_DIR "/scenarios";

// Reads in binary mode, so the comparison is byte for byte. A file that cannot be opened gives an
// empty string.
std::string sourceFile(const std::string& name) {
  std::ifstream in(fs::path(kSourceScenarios) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Sets an environment variable for the test's length, or unsets it.
struct EnvironmentVariable {
  std::string name;
  std::optional<std::string> saved;
  // The old value is copied before the variable is changed, since the pointer from getenv may not
  // outlive the setenv. No saved value means the variable was not set.
  EnvironmentVariable(std::string n, const std::optional<std::string>& value) : name(std::move(n)) {
    if (const char* old = std::getenv(name.c_str())) saved = old;
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }
  // Puts the old state back, and a variable that did not exist is removed rather than left empty.
  ~EnvironmentVariable() {
    if (saved) setenv(name.c_str(), saved->c_str(), 1);
    else unsetenv(name.c_str());
  }
};

// Writes half of the file, then finds the disk full.
int fullDiskWriter(int fd, std::string_view bytes) {
  // The first half really reaches the file, so there is a partial copy to clean up. The error is
  // handed back as the return value, not through errno.
  storage::writeAllBytes(fd, bytes.substr(0, bytes.size() / 2));
  return ENOSPC;
}

TEST(BuiltinScenarios, FirstUseGetsTheEightBuiltInScenarios) {
  ScratchDir data;
  auto copy = copyMissingBuiltinScenarios(kSourceScenarios, data.path.string());
  EXPECT_EQ(copy.added, 8);
  EXPECT_TRUE(copy.failures.empty());
  EXPECT_EQ(data.names(), kBuiltIn);
  for (const std::string& name : kBuiltIn) EXPECT_EQ(data.read(name), sourceFile(name)) << name;
}

// One of the eight names is taken, so seven are added, and none on the second start. The slot 1
// file is no built-in name and makes the ninth file in the directory.
TEST(BuiltinScenarios, APlayersOwnFilesStayTheirs) {
  ScratchDir data;
  data.write("K-KESTRA.DAT", "the player's own K");
  data.write("1-KESTRA.DAT", "the player's slot 1");
  EXPECT_EQ(copyMissingBuiltinScenarios(kSourceScenarios, data.path.string()).added, 7);
  EXPECT_EQ(data.read("K-KESTRA.DAT"), "the player's own K");
  EXPECT_EQ(data.read("1-KESTRA.DAT"), "the player's slot 1");
  EXPECT_EQ(data.read("N-KESTRA.DAT"), sourceFile("N-KESTRA.DAT")) << "the missing ones are added";
  EXPECT_EQ(copyMissingBuiltinScenarios(kSourceScenarios, data.path.string()).added, 0) << "also on the next start";
  EXPECT_EQ(data.read("K-KESTRA.DAT"), "the player's own K");
  EXPECT_EQ(data.names().size(), kBuiltIn.size() + 1);
}

TEST(BuiltinScenarios, AFullDiskLeavesNoPartialCopyThatWouldStayForEver) {
  ScratchDir data;
  // Every copy fails, which gives eight failures. A partial file left behind would count as
  // present on the next start and never be completed.
  auto failed = copyMissingBuiltinScenarios(kSourceScenarios, data.path.string(), fullDiskWriter);
  EXPECT_EQ(failed.added, 0);
  EXPECT_EQ(failed.firstError, ENOSPC);
  EXPECT_EQ(failed.failures.size(), kBuiltIn.size());
  EXPECT_TRUE(data.names().empty()) << "neither a partial file nor a temporary one is left";
  // Once there is room, the next start puts every one of them there whole.
  EXPECT_EQ(copyMissingBuiltinScenarios(kSourceScenarios, data.path.string()).added, 8);
  for (const std::string& name : kBuiltIn) EXPECT_EQ(data.read(name), sourceFile(name)) << name;
}

TEST(DataDirectory, IsUnderXdgDataHomeThenUnderHome) {
  ScratchDir home;
  {
    // The inner blocks end the life of the variables, so each case starts from the real
    // environment again.
    EnvironmentVariable xdg("XDG_DATA_HOME", (home.path / "xdg").string());
    EnvironmentVariable homeVar("HOME", home.path.string());
    EXPECT_EQ(storage::userDirectory("XDG_DATA_HOME", ".local/share"), home.path / "xdg" / "kestra");
  }
  {
    EnvironmentVariable xdg("XDG_DATA_HOME", "");  // empty counts as unset
    EnvironmentVariable homeVar("HOME", home.path.string());
    EXPECT_EQ(storage::userDirectory("XDG_DATA_HOME", ".local/share"), home.path / ".local/share" / "kestra");
    // With no directory given, the place is worked out from the environment set above.
    auto opened = storage::openDataDirectory(std::nullopt, kSourceScenarios);
    EXPECT_EQ(opened.path, (home.path / ".local/share" / "kestra").string());
    EXPECT_FALSE(opened.readOnly);
    EXPECT_TRUE(opened.report.empty());
    EXPECT_TRUE(opened.notice.empty());
    EXPECT_TRUE(fs::exists(home.path / ".local/share/kestra/K-KESTRA.DAT")) << "made with the built-in scenarios";
  }
}

TEST(DataDirectory, WithoutAnyHomeItIsTheCurrentDirectoryAndSaysSo) {
  ScratchDir here;
  const fs::path before = fs::current_path();
  // The scratch directory becomes the current one, so the scenarios copied there do not land where
  // the tests were started.
  fs::current_path(here.path);
  EnvironmentVariable xdg("XDG_DATA_HOME", std::nullopt);
  EnvironmentVariable home("HOME", std::nullopt);
  EXPECT_EQ(storage::userDirectory("XDG_DATA_HOME", ".local/share"), std::nullopt);
  auto opened = storage::openDataDirectory(std::nullopt, kSourceScenarios);
  // Goes back before the checks, because a failing ASSERT leaves the test at once and later tests
  // would then run in a directory that is gone.
  fs::current_path(before);
  // The current directory is reported with its links resolved, while the scratch path may lead
  // through one.
  EXPECT_EQ(fs::path(opened.path), fs::canonical(here.path));
  ASSERT_EQ(opened.report.size(), 1u);
  EXPECT_NE(opened.report[0].find("neither XDG_DATA_HOME nor HOME"), std::string::npos);
  EXPECT_EQ(here.names(), kBuiltIn);
}

TEST(DataDirectory, OneThatCannotBeMadeStartsReadOnlyWithTheBuiltInScenarios) {
  ScratchDir home;
  // A directory cannot be made below a plain file, whatever rights the user has, so this case
  // needs no skip for the superuser.
  home.write("plain", "a file where the directory should go");
  auto opened = storage::openDataDirectory(home.path / "plain" / "kestra", kSourceScenarios);
  EXPECT_TRUE(opened.readOnly);
  EXPECT_EQ(opened.path, kSourceScenarios) << "the built-in scenarios can still be loaded";
  ASSERT_EQ(opened.report.size(), 1u);
  EXPECT_NE(opened.report[0].find("cannot make the data directory"), std::string::npos);
  // at() throws on an empty notice, which fails the test instead of reading past the end.
  EXPECT_EQ(opened.notice.at(0), "データの保存場所を作れません");
  // The English edition's title screen says it in English, the path between.
  auto english = storage::openDataDirectory(home.path / "plain" / "kestra", kSourceScenarios, text::Language::English);
  ASSERT_EQ(english.notice.size(), 3u);
  EXPECT_EQ(english.notice[0], text::get(text::Language::English, text::Id::dataCannotMake));
  EXPECT_EQ(english.notice[1], (home.path / "plain" / "kestra").string());
  EXPECT_EQ(english.notice[2], text::get(text::Language::English, text::Id::dataBuiltInOnly));
}

TEST(DataDirectory, OneThatCannotBeWrittenIsUsedReadOnly) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes in any directory";
  ScratchDir data;
  data.write("K-KESTRA.DAT", "the player's own K");
  // Reading and entering stay allowed and only writing is taken away. That is why the player's own
  // directory is kept as the path here, unlike one that cannot be made.
  fs::permissions(data.path, fs::perms::owner_read | fs::perms::owner_exec);
  auto opened = storage::openDataDirectory(data.path, kSourceScenarios);
  // Write permission comes back before any check, so the scratch directory can be removed however
  // the test ends.
  fs::permissions(data.path, fs::perms::owner_all);
  EXPECT_TRUE(opened.readOnly);
  EXPECT_EQ(opened.path, data.path.string());
  EXPECT_EQ(opened.notice.at(0), "データの保存場所に書き込めません");
  // Only the player's file is there: no built-in scenario and no temporary file was added.
  EXPECT_EQ(data.names(), std::vector<std::string>{"K-KESTRA.DAT"});
}

// Neither executable exists, only their paths are given. The installed scenarios are there during
// both checks, so the different answers come from the place of the executable alone. The build
// tree's directory is not made, and its path is returned all the same.
TEST(DataDirectory, BuiltInScenariosAreFoundBesideTheExecutable) {
  ScratchDir root;
  fs::create_directories(root.path / "games");
  fs::create_directories(root.path / "share/games/kestra/scenarios");
  EXPECT_EQ(storage::builtinScenarioDirectory(root.path / "games" / "kestra"),
            root.path / "share/games/kestra/scenarios");
  EXPECT_EQ(storage::builtinScenarioDirectory(root.path / "build" / "kestra"), root.path / "build" / "scenarios")
      << "a build tree keeps them beside its executables";
}

}  // namespace
}  // namespace kestra::test
