#include "storage/catalogue.hpp"

#include <array>
#include <string_view>

#include "game.hpp"
#include "screen/utf8.hpp"
#include "shell/prompts.hpp"
#include "text/texts.hpp"

namespace kestra::storage {

namespace {

struct CatalogueLine {
  int column;
  int row;
  text::Id text;
};

// Half-width and full-width blanks line up every letter at column 13, every
// year at 21, every battle name at 33 and every second line at 35.
constexpr std::array<CatalogueLine, 16> kLines{{
    {13, 1, text::Id::catalogueK},
    {35, 2, text::Id::catalogueKSides},
    {13, 4, text::Id::catalogueN},
    {35, 5, text::Id::catalogueNSides},
    {13, 7, text::Id::catalogueJ},
    {35, 8, text::Id::catalogueJSides},
    {13, 10, text::Id::catalogueB},
    {0, 11, text::Id::catalogueBSides},
    {0, 13, text::Id::catalogueA},
    {35, 14, text::Id::catalogueASides},
    {13, 16, text::Id::catalogueO},
    {35, 17, text::Id::catalogueOSides},
    {13, 19, text::Id::catalogueM},
    {35, 20, text::Id::catalogueMSides},
    {13, 22, text::Id::catalogueR},
    {35, 23, text::Id::catalogueRSides},
}};

// Full-width letters follow the ASCII ones at this distance in Unicode.
constexpr char32_t kFullWidthOffset = U'Ａ' - U'A';

bool isBlank(char32_t ch) { return ch == U' ' || ch == U'　'; }

}  // namespace

std::optional<std::string> builtInScenarioTitle(char slotLetter, text::Language language) {
  if (slotLetter < 'A' || slotLetter > 'Z') return std::nullopt;
  const char32_t letter = static_cast<char32_t>(slotLetter) + kFullWidthOffset;
  for (const CatalogueLine& line : kLines) {
    // A line that names a scenario: its letter, blanks, the year and the battle.
    std::u32string shown = screen::decodeUtf8(text::get(language, line.text));
    std::size_t at = shown.find(letter);
    if (at == std::u32string::npos) continue;
    ++at;
    while (at < shown.size() && isBlank(shown[at])) ++at;
    // Between the year and the battle a run of blanks, which lines up the
    // catalogue's columns, reads as its first blank.
    std::u32string title;
    for (; at < shown.size(); ++at)
      if (!isBlank(shown[at]) || title.empty() || !isBlank(title.back())) title += shown[at];
    return screen::encodeUtf8(title);
  }
  return std::nullopt;
}

void showScenarioCatalogue(Game& game) {
  screen::Surface& s = game.screen;
  s.clear();
  s.printAt(9, 0, screen::kTextWhite, text::of(game, text::Id::catalogueHeading));
  for (const CatalogueLine& line : kLines)
    s.printAt(line.column, line.row, screen::kTextYellow, text::of(game, line.text));
  // Between the historical and the hypothetical battles, across the empty row 12.
  s.outlineBox(1, 224, 639, 226, screen::kDrawingMagenta);
  game.shell.clickPromptPos = {54, 1};
  shell::waitForClick(game);
  s.clear();
}

}  // namespace kestra::storage
