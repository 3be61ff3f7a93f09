// kestra-lab in the English edition: the game's names and terms in its tables,
// files and plots are the English ones, and the battles are those of the
// Japanese edition; without --language it names them as the Japanese edition.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "screen/utf8.hpp"
#include "storage/scratch_dir.hpp"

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

}  // namespace
}  // namespace kestra::lab
