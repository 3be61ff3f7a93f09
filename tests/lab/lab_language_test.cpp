// kestra-lab in the English edition: the game's names and terms in its tables,
// files and plots are the English ones, and the battles are those of the
// Japanese edition; without --language it names them as the Japanese edition.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "lab/lab_tables.hpp"
#include "screen/font.hpp"
#include "screen/utf8.hpp"
#include "storage/scratch_dir.hpp"
#include "support/foreign_texts.hpp"

namespace kestra::lab {
namespace {

using test::ScratchDir;

struct LabRun {
  int status = -1;
  std::string out;
};

LabRun lab(const ScratchDir& dir, const std::string& arguments) {
  std::string command = "cd '" + dir.path.string() +
                        "' && '" KESTRA_LAB "' --dir '" KESTRA_BUILT_SCENARIOS "' --no-progress --jobs 2 " + arguments +
                        " > out.txt 2> err.txt";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.read("out.txt")};
}

bool holdsKanaOrKanji(const std::string& text) {
  for (char32_t c : screen::decodeUtf8(text))
    if ((c >= U'\u3041' && c <= U'\u30ff') || (c >= U'\u4e00' && c <= U'\u9fff')) return true;
  return false;
}

TEST(LabLanguage, EnglishNamesTheSameBattlesInEnglish) {
  ScratchDir dir;
  LabRun english = lab(dir, "--runs 3 --language en --json en.json N");
  LabRun japanese = lab(dir, "--runs 3 N");
  LabRun sweep = lab(dir, "--runs 2 --language en --sweep red-hit=3..4 --plot en.svg N");
  ASSERT_EQ(english.status, 0) << english.out;
  ASSERT_EQ(japanese.status, 0) << japanese.out;
  ASSERT_EQ(sweep.status, 0) << sweep.out;
  EXPECT_NE(sweep.out.find("RED base hit value"), std::string::npos) << sweep.out;
  EXPECT_NE(english.out.find("1905 Battle of Tsushima (N)"), std::string::npos) << english.out;
  EXPECT_NE(english.out.find("BLUE Japan against RED Russia"), std::string::npos);
  EXPECT_NE(english.out.find("MIKASA"), std::string::npos);
  EXPECT_FALSE(holdsKanaOrKanji(english.out)) << english.out;
  EXPECT_FALSE(holdsKanaOrKanji(sweep.out)) << sweep.out;
  EXPECT_FALSE(holdsKanaOrKanji(dir.read("en.json")));
  EXPECT_FALSE(holdsKanaOrKanji(dir.read("en.svg")));
  EXPECT_NE(japanese.out.find("１９０５年　日本海海戦 (N)"), std::string::npos);
  EXPECT_NE(japanese.out.find("三笠"), std::string::npos);
  // The same figures: every digit of the two tables in the same order, after
  // the title line, whose year the editions write in digits of their own.
  auto digits = [](const std::string& text) {
    std::string only;
    for (char c : text.substr(text.find('\n')))
      if (c >= '0' && c <= '9') only += c;
    return only;
  };
  EXPECT_EQ(digits(english.out), digits(japanese.out));
  EXPECT_EQ(lab(dir, "--language fr N").status, 2);
}

// The laboratory's own words follow --language too: a study's table, a sweep's
// table and plot, the balance table, an even contest and the CSV header hold
// the texts of the chosen language's table and none of the other's.
TEST(LabLanguage, EachLanguageWritesItsOwnWordsAndNoneOfTheOther) {
  using labtext::Id;
  for (const char* code : {"ja", "en"}) {
    SCOPED_TRACE(code);
    bool english = std::string(code) == "en";
    const labtext::Table& own = english ? labtext::kEnglish : labtext::kJapanese;
    const labtext::Table& other = english ? labtext::kJapanese : labtext::kEnglish;
    ScratchDir dir;
    const std::string language = std::string(" --language ") + code + " ";
    std::string shown;
    for (const char* arguments : {"--runs 2 N", "--runs 2 --csv sweep.csv --sweep red-hit=3..4 --plot sweep.svg N",
                                  "--runs 2 --balance K", "--even A --runs 16"}) {
      LabRun run = lab(dir, language + arguments);
      ASSERT_EQ(run.status, 0) << arguments;
      shown += run.out;
    }
    std::string svg = dir.read("sweep.svg");
    static const std::regex kLabel("aria-label=\"([^\"]*)\"");
    for (std::sregex_iterator it(svg.begin(), svg.end(), kLabel), end; it != end; ++it) shown += (*it)[1].str() + "\n";
    std::string csv = dir.read("sweep.csv");
    shown += csv.substr(0, csv.find('\n') + 1);  // the rows hold data words, the same in both
    for (Id id : {Id::endsHeader, Id::shipColumn, Id::sweepBlueColumn, Id::balanceHeader, Id::csvHeader,
                  Id::winRateAxis, Id::intervalNote, Id::evenSetup})
      EXPECT_NE(shown.find(std::string(kestra::text::textOf(own, id))), std::string::npos)
          << kestra::text::textOf(own, id);
    for (const std::string& foreign : test::foreignTexts(other, own))
      EXPECT_EQ(shown.find(foreign), std::string::npos) << foreign;
  }
}

// The plot draws its texts with the game's own font: every character of the
// plot's texts, in both languages, has a glyph there.
TEST(LabLanguage, ThePlotsTextsHaveTheGamesGlyphs) {
  using labtext::Id;
  for (const labtext::Table* table : {&labtext::kJapanese, &labtext::kEnglish})
    for (Id id :
         {Id::blueWins, Id::redWins, Id::winRateAxis, Id::intervalNote, Id::held, Id::plotSubtitle, Id::plotIncomplete})
      for (char32_t c : screen::decodeUtf8(kestra::text::textOf(*table, id)))
        EXPECT_NE(screen::findGlyph(c), nullptr)
            << kestra::text::textOf(*table, id) << ": U+" << std::hex << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace kestra::lab
