#pragma once
// Every text the game shows, looked up by its name in the table of a language.
#include <array>
#include <string>
#include <string_view>

#include "text/language.hpp"
#include "text/text_id.hpp"

namespace kestra {
struct Game;
}

namespace kestra::text {

struct Entry {
  Id id;
  std::string_view text;
};
using Table = std::array<Entry, kTextCount>;

// A table lists every name once, in the order of Id: then a name's text is
// found at its own index, and a name left out stops the build.
constexpr bool holdsEveryNameInOrder(const Table& table) {
  for (int i = 0; i < kTextCount; ++i)
    if (static_cast<int>(table[i].id) != i) return false;
  return true;
}

const Table& table(Language language);

inline std::string_view get(Language language, Id id) { return table(language)[static_cast<int>(id)].text; }
// The text in the language the game is played in, as a string the screens
// can join to numbers and names.
const std::string& of(const Game& game, Id id);

}  // namespace kestra::text
