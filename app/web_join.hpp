#pragma once
// The page's Join: the page's game plays the guest of a host on a desktop,
// over the page's WebSocket.
#include <string>

#include "screen/browser_platform.hpp"
#include "text/language.hpp"

namespace kestra::app {

// Joins the host at the address the player gave (ws://HOST:PORT or
// HOST[:PORT]) and plays the session as its guest, commanding RED. The
// host's slot files stay in a temporary directory of the page's memory: the
// player's store is never touched. When the session ends the page's line
// says why and the game goes on alone. The exit status.
int joinFromPage(screen::BrowserPlatform& page, const std::string& address, text::Language language);

}  // namespace kestra::app
