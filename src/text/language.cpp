/*
 * Maps languages to their codes and back, and picks one from locale values without keeping any
 * state.
 */
#include "text/language.hpp"

namespace kestra::text {

std::string_view languageCode(Language language) { return language == Language::English ? "en" : "ja"; }

std::optional<Language> languageOfCode(std::string_view code) {
  if (code == "ja") return Language::Japanese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

Language languageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale(value);
    // Without a separator find_first_of gives npos and substr keeps the whole value, so "ja"
    // decides just as "ja_JP.UTF-8" does.
    const std::string_view languagePart = locale.substr(0, locale.find_first_of("_.@"));
    if (languagePart == "C" || languagePart == "POSIX") return Language::Japanese;
    return languagePart == "ja" ? Language::Japanese : Language::English;
  }
  return Language::Japanese;
}

}  // namespace kestra::text
