#pragma once
// The languages the game speaks. Japanese is the first and the one a fresh,
// zero-filled game and a record without a language play in.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestra::text {

enum class Language : std::uint8_t { Japanese, English };
inline constexpr int kLanguageCount = 2;

// The language's code on command lines and in records: "ja", "en".
std::string_view languageCode(Language language);
// The language of a code, or nothing for a code the game does not speak.
std::optional<Language> languageOfCode(std::string_view code);

}  // namespace kestra::text
