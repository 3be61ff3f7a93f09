#pragma once
// The page's two kinds of session: a session played and recorded into the
// browser's store as it goes, and a record played back at the pace of its
// display times.
#include <cstdint>
#include <string>

#include "screen/browser_platform.hpp"
#include "text/language.hpp"

namespace kestra::app {

// The player's files, kept in the browser's store.
inline constexpr char kDataDirectory[] = "/kestra";
// The built-in scenarios as the game ships them, which the build puts inside the program.
inline constexpr char kBuiltinDirectory[] = "/builtin";

// Plays the game in the page from the seed in the language, with the
// scenario files of the data directory. The session's record is handed to the page at every wait once
// the session has left the main menu, as if the page were closed there, so
// the store holds it however the visit ends. The exit status.
int playRecordedSession(screen::BrowserPlatform& page, std::uint32_t seed, text::Language language);

// Plays the record back in the page. Once it has ended, as recorded or not
// (the page's line says which), its last screen stays until the page is
// left; returns only when the record is refused (2, the message on standard
// error) or the game itself ended.
int replayInPage(screen::BrowserPlatform& page, const std::string& recordPath);

}  // namespace kestra::app
