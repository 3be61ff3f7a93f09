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

// The language a locale asks for: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty decides ("ja_JP.UTF-8" Japanese, "en_GB.UTF-8" or
// "de_DE" English); Japanese when none is set, or when it is the C (POSIX)
// locale, which names no language. A null pointer is an unset variable.
Language languageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace kestra::text
