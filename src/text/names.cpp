#include "text/names.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <set>
#include <utility>

#include "game.hpp"

namespace kestra::text {

namespace {

struct Romanised {
  std::string_view japanese;
  std::string_view latin;
};

// Every Japanese name of the ship database, class and ship names alike, in
// the Hepburn romanisation navies and histories use. Upper case, as the
// database writes its Latin names.
constexpr std::array<Romanised, 58> kNames{{
    {"改大和", "KAI-YAMATO"}, {"大和", "YAMATO"},  {"武蔵", "MUSASHI"}, {"信濃", "SHINANO"},   {"美濃", "MINO"},
    {"１３号艦", "No.13"},    {"紀伊", "KII"},     {"尾張", "OWARI"},   {"駿河", "SURUGA"},    {"近江", "OMI"},
    {"伊吹", "IBUKI"},        {"鞍馬", "KURAMA"},  {"穂高", "HOTAKA"},  {"戸隠", "TOGAKUSHI"}, {"天城", "AMAGI"},
    {"赤城", "AKAGI"},        {"愛宕", "ATAGO"},   {"高雄", "TAKAO"},   {"加賀", "KAGA"},      {"土佐", "TOSA"},
    {"長門", "NAGATO"},       {"陸奥", "MUTSU"},   {"伊勢", "ISE"},     {"日向", "HYUGA"},     {"扶桑", "FUSO"},
    {"山城", "YAMASHIRO"},    {"金剛", "KONGO"},   {"比叡", "HIEI"},    {"榛名", "HARUNA"},    {"霧島", "KIRISHIMA"},
    {"河内", "KAWACHI"},      {"摂津", "SETTSU"},  {"薩摩", "SATSUMA"}, {"安芸", "AKI"},       {"筑波", "TSUKUBA"},
    {"生駒", "IKOMA"},        {"香取", "KATORI"},  {"鹿島", "KASHIMA"}, {"三笠", "MIKASA"},    {"敷島", "SHIKISHIMA"},
    {"朝日", "ASAHI"},        {"初瀬", "HATSUSE"}, {"富士", "FUJI"},    {"八島", "YASHIMA"},   {"石見", "IWAMI"},
    {"肥前", "HIZEN"},        {"相模", "SAGAMI"},  {"周防", "SUO"},     {"丹後", "TANGO"},     {"壱岐", "IKI"},
    {"春日", "KASUGA"},       {"日進", "NISSHIN"}, {"出雲", "IZUMO"},   {"磐手", "IWATE"},     {"浅間", "ASAMA"},
    {"吾妻", "AZUMA"},        {"常磐", "TOKIWA"},  {"八雲", "YAKUMO"},
}};

// The half-width middle dot the database joins sister classes with.
constexpr std::string_view kJoin = "･";

// Matches the whole word byte for byte. The view it returns points into the constant table, so it
// outlives the name that was looked up.
std::optional<std::string_view> wordOf(std::string_view japanese) {
  const auto* found =
      std::find_if(kNames.begin(), kNames.end(), [&](const Romanised& r) { return r.japanese == japanese; });
  if (found == kNames.end()) return std::nullopt;
  return found->latin;
}

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// "大和･武蔵(2+2)" splits into the words "大和･武蔵" and the count "(2+2)", and comes out as
// "YAMATO･MUSASHI(2+2)". An empty name gives nothing, since the table has no empty word.
std::optional<std::string> romanised(std::string_view name) {
  std::string_view words = name;
  std::string_view count;
  // A sister count in half-width brackets closes a class label: "大和(2+2)".
  if (const std::size_t open = name.rfind('(');
      open != std::string_view::npos && name.back() == ')' && isAscii(name.substr(open))) {
    words = name.substr(0, open);
    count = name.substr(open);
  }
  std::string out;
  for (;;) {
    // At the last word join is npos, so substr takes all that is left.
    const std::size_t join = words.find(kJoin);
    const std::optional<std::string_view> word = wordOf(words.substr(0, join));
    if (!word) return std::nullopt;
    out += *word;
    if (join == std::string_view::npos) break;
    out += kJoin;
    // The join is several bytes long in UTF-8, so the step past it uses its size and not 1.
    words.remove_prefix(join + kJoin.size());
  }
  return out + std::string(count);
}

std::string_view shownNameView(Language language, std::string_view stored) {
  if (language != Language::English) return stored;
  if (std::optional<std::string_view> word = wordOf(stored)) return *word;
  std::optional<std::string> latin = romanised(stored);
  if (!latin) return stored;
  // Names of joined words and class labels, kept once each for the run (the
  // nodes of a set stay where they are).
  static std::mutex keptLock;
  static std::set<std::string, std::less<>> kept;
  std::lock_guard<std::mutex> lock(keptLock);
  return *kept.insert(std::move(*latin)).first;
}

std::string_view shownNameView(const Game& game, std::string_view stored) {
  return shownNameView(game.language, stored);
}

std::string shownName(Language language, std::string_view stored) {
  return std::string(shownNameView(language, stored));
}

std::string shownName(const Game& game, std::string_view stored) { return shownName(game.language, stored); }

}  // namespace kestra::text
