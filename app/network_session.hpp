#pragma once
// The window game's network session: one end of a game between two computers.
#include <optional>
#include <string>

#include "net/address.hpp"
#include "screen/platform.hpp"
#include "storage/data_directory.hpp"
#include "text/language.hpp"
#include "window_session.hpp"

namespace kestra::app {

// The host waits for a guest (the address to give in the window's title;
// Escape stops waiting and plays alone), the guest joins the host; then the
// session is played and recorded as playSession records. The exit status; 1 when the session could not start (the
// reason on standard error).
int playNetworkSession(screen::Platform& window, const std::optional<net::Address>& host,
                       const std::optional<net::Address>& join, const Recording& recording,
                       const storage::DataDirectory& data, text::Language language);

}  // namespace kestra::app
