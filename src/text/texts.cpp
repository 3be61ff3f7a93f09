/*
 * Picks the text table of a language and serves its texts as strings, which are built once from
 * the tables and shared by every game.
 */
#include "text/texts.hpp"

#include "game.hpp"
#include "text/english.hpp"
#include "text/japanese.hpp"

namespace kestra::text {

namespace {

using Strings = std::array<std::string, kTextCount>;

Strings stringsOf(const Table& texts) {
  Strings strings;
  for (int i = 0; i < kTextCount; ++i) strings[i] = std::string(texts[i].text);
  return strings;
}

}  // namespace

const Table& table(Language language) { return language == Language::English ? kEnglish : kJapanese; }

const std::string& of(const Game& game, Id id) {
  // Built at the first call; Japanese stands before English because the Language value is the
  // index.
  static const std::array<Strings, kLanguageCount> strings{stringsOf(table(Language::Japanese)),
                                                           stringsOf(table(Language::English))};
  return strings[static_cast<int>(game.language)][static_cast<int>(id)];
}

}  // namespace kestra::text
