#pragma once
// The words of one language's table of tool texts that must not be seen in
// the other language's output: each text's literal pieces (between its {1},
// printf directives and line ends), trimmed, that no text of the shown
// language's own table holds (BLUE, RED, TURN and the like are shared).
#include <regex>
#include <string>
#include <vector>

#include "text/named_table.hpp"

namespace kestra::test {

template <typename Name, std::size_t count>
std::vector<std::string> foreignTexts(const text::NamedTable<Name, count>& other,
                                      const text::NamedTable<Name, count>& own) {
  static const std::regex kValue(R"(\{\d+\}|%[-0-9.]*[a-z]+|%%|\n|\r|\x1b\[K)");
  static const std::string kBlanks = " \t";
  std::vector<std::string> pieces;
  for (const auto& entry : other) {
    std::string text(entry.text);
    for (std::sregex_token_iterator it(text.begin(), text.end(), kValue, -1), end; it != end; ++it) {
      std::string piece = it->str();
      piece.erase(0, piece.find_first_not_of(kBlanks));
      piece.erase(piece.find_last_not_of(kBlanks) + 1);
      // A piece of one or two bytes (a comma, a bracket) says nothing of its language.
      if (piece.size() < 3) continue;
      bool shared = false;
      for (const auto& mine : own) shared = shared || mine.text.find(piece) != std::string_view::npos;
      if (!shared) pieces.push_back(piece);
    }
  }
  return pieces;
}

// What a page shows: its text without the markup and the style sheet.
inline std::string shownText(const std::string& html) {
  static const std::regex kStyle("<style[^>]*>[\\s\\S]*?</style>"), kTag("<[^>]*>");
  return std::regex_replace(std::regex_replace(html, kStyle, " "), kTag, " ");
}

}  // namespace kestra::test
