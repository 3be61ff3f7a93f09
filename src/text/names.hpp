#pragma once
// Ship and class names as the English edition shows them. Names written in
// Japanese take their usual romanised names (三笠 -> MIKASA); names in Latin
// letters, and names the table does not know, are shown as they are stored.
#include <optional>
#include <string>
#include <string_view>

#include "text/language.hpp"

namespace kestra {
struct Game;
}

namespace kestra::text {

// The romanised name of a Japanese name: a word of the table, or words of it
// joined by "･" with a sister count such as "(2+2)" after them; nothing when a
// word is not in the table.
std::optional<std::string> romanised(std::string_view name);

// A stored name as the language shows it.
std::string shownName(Language language, std::string_view stored);
std::string shownName(const Game& game, std::string_view stored);

// The same, without making a string: the battle's lists print every name for
// every firer. Valid as long as `stored` is (a romanised name lives in the
// table, a name of joined words for the whole run).
std::string_view shownNameView(Language language, std::string_view stored);
std::string_view shownNameView(const Game& game, std::string_view stored);

}  // namespace kestra::text
