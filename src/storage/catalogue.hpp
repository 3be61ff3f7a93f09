#pragma once
#include <optional>
#include <string>

#include "text/language.hpp"

namespace kestra {
struct Game;
}

namespace kestra::storage {

// The descriptions of the eight built-in scenarios, until a press or a key;
// ends with the screen cleared, back to the menu.
void showScenarioCatalogue(Game& game);

// The year and the battle's name the catalogue gives a built-in scenario
// ("１９０５年　日本海海戦"), by its slot letter; nothing for other slots.
std::optional<std::string> builtInScenarioTitle(char slotLetter, text::Language language = text::Language::Japanese);

}  // namespace kestra::storage
