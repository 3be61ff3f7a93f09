#include "text/language.hpp"

namespace kestra::text {

std::string_view languageCode(Language language) { return language == Language::English ? "en" : "ja"; }

std::optional<Language> languageOfCode(std::string_view code) {
  if (code == "ja") return Language::Japanese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

}  // namespace kestra::text
