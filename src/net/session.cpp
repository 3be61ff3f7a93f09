#include "net/session.hpp"

namespace kestra::net {

std::string gameVersion() { return KESTRA_VERSION; }

Joined joinOver(std::unique_ptr<Connection> peer, text::Language language, const std::string& directory,
                const WhileWaiting& whileWaiting) {
  SessionStart start =
      guestHandshake(*peer, gameVersion(), std::string(text::languageCode(language)), directory, whileWaiting);
  return Joined{std::move(peer), std::move(start)};
}

}  // namespace kestra::net
