// Which scenario a battle was fought on: the catalogue's title when it is a
// built-in scenario as the game ships it, the slot file's name when it is a
// file of the session's own (also one under a built-in slot's name that the
// player changed), nothing for one built in the session.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "report/scenario_name.hpp"
#include "storage/scenario_file.hpp"

namespace kestra::report {
namespace {

std::string shippedN() {
  std::ifstream in(KESTRA_SOURCE_DIR "/scenarios/N-KESTRA.DAT", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ScenarioName, TheCatalogueTitleOnlyForTheShippedScenario) {
  const std::string shipped = shippedN();
  std::optional<storage::Scenario> scenario = storage::decodeScenario(shipped);
  ASSERT_TRUE(scenario);
  std::string asShipped = storage::encodeScenario(*scenario);
  scenario->ships[0][1].name = "MIKASA";  // the player renamed the flagship and saved it
  std::string renamed = storage::encodeScenario(*scenario);
  scenario->ships[0][2].name = "SHIKISHIMA";
  std::string builtInTheSession = storage::encodeScenario(*scenario);

  std::vector<ScenarioFile> builtIn = {{"N-KESTRA.DAT", shipped}};
  std::vector<ScenarioFile> slotFiles = {{"N-KESTRA.DAT", renamed}, {"1-KESTRA.DAT", shipped}};
  std::vector<BattleLog> battles(3);
  battles[0].scenarioBytes = asShipped;
  battles[1].scenarioBytes = renamed;
  battles[2].scenarioBytes = builtInTheSession;
  battles[1].reportLanguage = kestra::text::Language::English;  // a report whose words are English
  nameScenarios(battles, builtIn, slotFiles);
  EXPECT_EQ(battles[0].scenarioName, "１９０５年　日本海海戦 (N)");
  EXPECT_EQ(battles[1].scenarioName, "scenario file N-KESTRA.DAT");
  EXPECT_EQ(battles[2].scenarioName, "");
}

}  // namespace
}  // namespace kestra::report
