// kestra-report speaks the language the session was played in, or the one
// --language names: its page and CSV headers hold the texts of that
// language's table and none of the other's.
#include <gtest/gtest.h>

#include "recorded_session.hpp"
#include "report/report_tables.hpp"
#include "report/report_texts.hpp"
#include "support/foreign_texts.hpp"

namespace kestra::test {
namespace {

using report::text::Id;
using text::Language;

constexpr std::uint32_t kSeed = 11;

// Without a line break, find gives npos and the whole text comes back; the break itself is never
// included, so the result compares directly with a header.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(ReportLanguage, EachLanguageWritesItsOwnWordsAndNoneOfTheOther) {
  struct Case {
    Language played;
    std::string arguments;
    // The language expected in the report: that of the session when arguments is empty, otherwise
    // the one --language names.
    Language written;
  } cases[] = {
      {Language::Japanese, "", Language::Japanese},
      {Language::English, "", Language::English},
      {Language::Japanese, " --language en", Language::English},
      {Language::English, " --language ja", Language::Japanese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "played in " << text::languageCode(c.played) << c.arguments);
    // New directories for each case: recordAndReport expects all eight scenarios to be added,
    // which a data directory already filled would fail.
    ScratchDir data, out;
    QuitsAtTurn player(3);
    for (auto [x, y] : clicksIntoBattle('N')) player.pushClick(x, y);
    // The callback hands the player its game before start-up; while that pointer is null,
    // QuitsAtTurn never closes the window at turn 3. Four continuations replace the default of 0,
    // as the win chances are checked below. Each language argument brings its own leading space
    // because it is appended directly to the 4.
    ASSERT_EQ(recordAndReport(
                  player, kSeed, data, out, [&](Game& game) { player.game = &game; }, "--continuations 4" + c.arguments,
                  c.played),
              0);
    bool english = c.written == Language::English;
    const report::text::Table& own = english ? report::text::kEnglish : report::text::kJapanese;
    const report::text::Table& other = english ? report::text::kJapanese : report::text::kEnglish;
    const std::string page = out.read("battle-1.html");
    EXPECT_NE(page.find("<html lang=\"" + std::string(text::languageCode(c.written)) + "\">"), std::string::npos);
    std::string shown = shownText(page);
    for (Id id : {Id::shipsHeading, Id::afloatChart, Id::firepowerAxis, Id::turnAxis, Id::chanceHeading, Id::chanceAxis,
                  Id::blueWinsSeries, Id::drawSeries, Id::turningPointsHeading})
      EXPECT_NE(shown.find(std::string(report::text::get(c.written, id))), std::string::npos)
          << report::text::get(c.written, id);
    for (const std::string& foreign : foreignTexts(other, own))
      EXPECT_EQ(shown.find(foreign), std::string::npos) << foreign;
    // The whole line must match, so a missing, extra or reordered column fails too.
    EXPECT_EQ(firstLine(out.read("battle-1.csv")), report::text::get(c.written, Id::eventsCsvHeader));
    EXPECT_EQ(firstLine(out.read("battle-1-win-chance.csv")), report::text::get(c.written, Id::chanceCsvHeader));
  }
}

}  // namespace
}  // namespace kestra::test
