#include "storage/catalogue.hpp"

#include <array>
#include <string_view>

#include "game.hpp"
#include "screen/utf8.hpp"
#include "shell/prompts.hpp"

namespace kestra::storage {

namespace {

struct CatalogueLine {
  int column;
  int row;
  std::string_view text;
};

// Half-width and full-width blanks line up every letter at column 13, every
// year at 21, every battle name at 33 and every second line at 35.
constexpr std::array<CatalogueLine, 16> kLines{{
    {13, 1, "Ｋ      １９０４年　黄海海戦"},
    {35, 2, "日本第１艦隊対ロシア旅順艦隊"},
    {13, 4, "Ｎ　    １９０５年　日本海海戦"},
    {35, 5, "対馬海峡　　連合艦隊対バルチック艦隊"},
    {13, 7, "Ｊ    　１９１７年　ジュットランド海戦"},
    {35, 8, "第１次世界大戦　イギリス対ドイツ"},
    {13, 10, "Ｂ　    １９１８年　バルト海海戦"},
    {0, 11, "史実による                         第１次世界大戦　イギリス対ドイツ"},
    {0, 13, "仮想戦       Ａ      １９２３年　大西洋海戦"},
    {35, 14, "軍縮条約非締結下でのアメリカ対イギリス"},
    {13, 16, "Ｏ      １９３０年　オレンジ作戦"},
    {35, 17, "マリアナ沖　 　八八艦隊対三年計画艦隊"},
    {13, 19, "Ｍ      １９４１年　マーシャル沖海戦"},
    {35, 20, "米海軍戦争計画によるマーシャル進攻を想定"},
    {13, 22, "Ｒ      １９４２年　西太平洋海戦"},
    {35, 23, "第２次世界大戦　　日米艦隊決戦"},
}};

// Full-width letters follow the ASCII ones at this distance in Unicode.
constexpr char32_t kFullWidthOffset = U'Ａ' - U'A';

bool isBlank(char32_t ch) { return ch == U' ' || ch == U'　'; }

}  // namespace

std::optional<std::string> builtInScenarioTitle(char slotLetter) {
  if (slotLetter < 'A' || slotLetter > 'Z') return std::nullopt;
  const char32_t letter = static_cast<char32_t>(slotLetter) + kFullWidthOffset;
  for (const CatalogueLine& line : kLines) {
    // A line that names a scenario: its letter, blanks, the year and the battle.
    std::u32string text = screen::decodeUtf8(line.text);
    std::size_t at = text.find(letter);
    if (at == std::u32string::npos) continue;
    ++at;
    while (at < text.size() && isBlank(text[at])) ++at;
    return screen::encodeUtf8(std::u32string_view(text).substr(at));
  }
  return std::nullopt;
}

void showScenarioCatalogue(Game& game) {
  screen::Surface& s = game.screen;
  s.clear();
  s.printAt(9, 0, screen::kTextWhite, "シナリオ名　 　年代　    　海戦名称");
  for (const CatalogueLine& line : kLines) s.printAt(line.column, line.row, screen::kTextYellow, line.text);
  // Between the historical and the hypothetical battles, across the empty row 12.
  s.outlineBox(1, 224, 639, 226, screen::kDrawingMagenta);
  game.shell.clickPromptPos = {54, 1};
  shell::waitForClick(game);
  s.clear();
}

}  // namespace kestra::storage
