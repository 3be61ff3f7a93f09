/*
 * Joins a host over the page's link, then runs the shared session as a recorded game. Both
 * failures before play, an unusable address and a lost link, show a status line and return 1. The
 * record flows from the session into one buffer, and a single hand-over, shared by the keeper at
 * waits, the end callback and the closing step, passes it to the page.
 */
#include "web_join.hpp"

#include <iostream>
#include <memory>
#include <optional>
#include <ostream>

#include "net/browser_link.hpp"
#include "net/session.hpp"
#include "net/session_game.hpp"
#include "record/record.hpp"
#include "record/session_files.hpp"
#include "shell/program.hpp"
#include "text/texts.hpp"
#include "web_record_keeping.hpp"

namespace kestra::app {

namespace {

constexpr int kCannotStart = 1;

std::string line(text::Language language, text::Id id) { return std::string(text::get(language, id)); }

}  // namespace

int joinFromPage(screen::BrowserPlatform& page, const std::string& address, text::Language language) {
  const std::optional<std::string> url = net::webSocketAddress(address);
  if (!url) {
    page.showStatus(line(language, text::Id::netNoAddress) + " " + address);
    return kCannotStart;
  }
  page.showStatus(line(language, text::Id::netJoining) + " " + *url);
  record::ScratchDirectory scratch;
  std::optional<net::Joined> joined;
  try {
    joined.emplace(net::joinOver(std::make_unique<net::Connection>(net::pageLinkTo(*url, net::kConnectMs)), language,
                                 scratch.path()));
  } catch (const net::SessionLost& lost) {
    std::cerr << "kestra: " << lost.why << "\n";
    page.showStatus(line(language, text::Id::netCannotJoin) + " " + *url);
    return kCannotStart;
  }
  // The session's record goes into the page's list as it goes, as a session
  // played alone does, and is closed there when the session ends.
  RecordBuffer buffer;
  std::ostream record(&buffer);
  // The header needs the seed and slot files that joining brought, and goes in before the session
  // gets the stream, so it precedes every entry.
  record << record::recordHeader(joined->start.seed, record::slotFilesIn(scratch.path()), language);
  net::SessionGame session(page, *joined, net::Role::Guest, &record, scratch.path(), language);
  RecordHandOver handOver(buffer, [&] { return RecordListing{line(language, text::Id::netSessionRecord), ""}; });
  SessionKeeper keeper(*session.recorder(), session.game(), handOver);
  // Set before the program starts, so that the game's waits pass through the keeper first.
  session.game().platform = &keeper;
  session.onEnd = [&](const screen::Surface&, const net::SessionLost& end) {
    std::cerr << "kestra: " << end.why << "\n";
    page.showStatus(line(language, text::Id::netSessionEnded) + line(language, end.headline));
    handOver("");
  };
  int status = shell::startProgram(session.game());
  session.leave("the guest's page was closed");
  // After a hand-over at a wait the last tail was not empty, so this closes the record even if no
  // bytes were added; it is skipped when onEnd already did so and nothing followed.
  if (handOver.changed("")) handOver("");
  return status;
}

}  // namespace kestra::app
