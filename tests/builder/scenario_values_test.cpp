// Every scenario the builder can make is one the scenario file reader takes
// back: the database's ratings and the farthest off-map positions.
#include <gtest/gtest.h>

#include "builder/database_ratings.hpp"
#include "builder/deployment.hpp"
#include "builder_fixture.hpp"
#include "storage/scenario_file.hpp"
#include "storage/test_scenarios.hpp"
#include "storage/usable_values.hpp"

namespace kestra::builder {
namespace {

using testing::BuilderHarness;

const storage::Scenario kFixture = *storage::decodeScenario(test::fixtureFile());

// Whether the reader takes the fixture's scenario with BLUE's ship 1 changed.
bool readsBack(const engine::ShipRecord& ship) {
  storage::Scenario scenario = kFixture;
  scenario.ships[engine::kBlue][1].record = ship;
  return storage::brokenRange(scenario) == nullptr;
}

engine::ShipRecord fixtureFlagship() { return kFixture.ships[engine::kBlue][1].record; }

TEST(BuilderValues, EveryClassOfTheDatabaseReadsBackRefittedOrNot) {
  BuilderHarness h;
  for (int group = 1; group <= shipdb::kClassGroups; ++group)
    for (int classNumber = 1; classNumber <= shipdb::kClassesPerGroup; ++classNumber)
      for (bool refitted : {false, true}) {
        if (shipdb::classRecord(h.game, group, classNumber).firepower == 0) continue;  // no class there
        h.game.battle.sides[engine::kBlue].ships[1] = fixtureFlagship();
        applyDatabaseRatings(h.game, SisterGroup{.side = engine::kBlue,
                                                 .first = 1,
                                                 .further = 0,
                                                 .nation = 1,
                                                 .classGroup = group,
                                                 .classNumber = classNumber,
                                                 .refitted = refitted});
        EXPECT_TRUE(readsBack(h.game.battle.sides[engine::kBlue].ships[1]))
            << "group " << group << " class " << classNumber << (refitted ? " refitted" : "");
      }
}

// A flagship placed by a press on the deployment map's outermost pixels, and
// a column of 45 more ships astern of it in every heading.
TEST(BuilderValues, TheFarthestColumnsOffTheMapReadBack) {
  const int xs[] = {0, 4, 5, 400, 405};
  const int ys[] = {16, 27, 28, 399, 400};
  for (int px : xs)
    for (int py : ys) {
      std::optional<DeploymentCell> cell = deploymentCellAt(px, py);
      ASSERT_TRUE(cell.has_value()) << px << "," << py;
      for (int heading = 1; heading <= 6; ++heading) {
        engine::Cell at = mapCellOf(*cell);
        for (int astern = 0; astern <= engine::kMaxShips - 1; ++astern) {
          engine::ShipRecord ship = fixtureFlagship();
          ship.heading = engine::headingOfNumber(heading);
          ship.x = at.x;
          ship.y = at.y;
          EXPECT_TRUE(readsBack(ship)) << "press " << px << "," << py << " heading " << heading << ": ship " << astern
                                       << " astern at " << at.x << "," << at.y;
          at = asternOf(at, engine::headingOfNumber(heading));
        }
      }
    }
}

}  // namespace
}  // namespace kestra::builder
