/*
 * Brings two computers together and plays one session between them. Host and guest take different
 * paths to the same net::Joined; from there they share the code that opens the record, runs the
 * game and takes leave. A connection lost before that point ends with status 1, one lost during
 * play goes to the session's onEnd, and a host who gives up waiting is handed to playSession.
 */
#include "network_session.hpp"

#include <unistd.h>

#include <iostream>
#include <memory>

#include "net/session_game.hpp"
#include "record/record_file.hpp"
#include "record/session_files.hpp"
#include "shell/fresh_seed.hpp"
#include "shell/program.hpp"
#include "text/texts.hpp"
#include "window_session.hpp"

namespace kestra::app {

namespace {

constexpr int kCannotStart = 1;

// What the host's window says while it waits: the addresses to give.
std::string waitingLine(int port, text::Language language) {
  std::string line(text::get(language, text::Id::netWaitingForGuest));
  std::vector<std::string> addresses = net::localAddresses();
  if (addresses.empty()) addresses.emplace_back(text::get(language, text::Id::netThisComputer));
  for (const std::string& a : addresses) line += " " + a + ":" + std::to_string(port);
  return line + " " + std::string(text::get(language, text::Id::netPlayAlone));
}

enum class Waiting { Joined, Alone, Closed };

// The host's wait for a guest; the window stays alive meanwhile.
Waiting waitForGuest(screen::Platform& window, int listening, text::Language language,
                     const std::vector<record::SlotFile>& files, std::optional<net::Joined>& joined) {
  // Joined doubles as the state of still waiting: keepWaiting returns true until Quit or Escape
  // changes it.
  Waiting outcome = Waiting::Joined;
  auto keepWaiting = [&] {
    while (auto event = window.pollEvent()) {
      if (event->kind == screen::InputEvent::Kind::Quit) outcome = Waiting::Closed;
      if (event->kind == screen::InputEvent::Kind::KeyPress && event->key == screen::Key::Escape)
        outcome = Waiting::Alone;
    }
    return outcome == Waiting::Joined;
  };
  // The caller dereferences joined whenever the outcome is Joined, so it relies on this call
  // returning without a guest only after keepWaiting has said false.
  joined = net::waitForGuest(listening, language, files, keepWaiting,
                             [](const std::string& why) { std::cerr << "kestra: " << why << "\n"; });
  return outcome;
}

}  // namespace

int playNetworkSession(screen::Platform& window, const std::optional<net::Address>& host,
                       const std::optional<net::Address>& join, const Recording& recording,
                       const storage::DataDirectory& data, text::Language language) {
  // Stays empty for the host. It is declared before the record file and the session, so the
  // guest's directory outlives both.
  std::optional<record::ScratchDirectory> scratch;
  // The guest never plays in the player's data directory.
  const std::string directory = host ? data.path : scratch.emplace().path();
  std::optional<net::Joined> joined;
  try {
    if (host) {
      int listening = net::listenOn(host->host, host->port);
      // Asked of the socket itself, so the port shown to the player is the one really listened on.
      const int port = net::listeningPort(listening);
      std::cerr << "kestra: waiting for a guest on port " << port << std::endl;
      window.showStatus(waitingLine(port, language));
      Waiting outcome = waitForGuest(window, listening, language, record::slotFilesIn(directory), joined);
      // The wait is over whatever its outcome, and the joined session does not use the listening
      // socket.
      close(listening);
      window.showStatus("");
      if (outcome == Waiting::Closed) return 0;
      if (outcome == Waiting::Alone) return playSession(window, shell::freshSeed(), recording, data, language, false);
    } else {
      window.showStatus(std::string(text::get(language, text::Id::netJoining)) + " " + join->host + ":" +
                        std::to_string(join->port));
      // The window stays alive while the guest meets the host; closing it gives up.
      bool closed = false;
      // This callback returns nothing, so throwing is its way out of joinHost. The closed flag
      // then tells the player's own giving up, status 0, from a real loss, which is rethrown to
      // the outer handler for status 1.
      auto whileWaiting = [&] {
        while (auto event = window.pollEvent())
          if (event->kind == screen::InputEvent::Kind::Quit) closed = true;
        if (closed) throw net::SessionLost{"the window was closed"};
      };
      try {
        joined.emplace(net::joinHost(*join, language, directory, whileWaiting));
      } catch (const net::SessionLost&) {
        if (closed) return 0;
        throw;
      }
    }
  } catch (const net::SessionLost& lost) {
    std::cerr << "kestra: " << lost.why << "\n";
    return kCannotStart;
  }
  std::unique_ptr<record::RecordFile> file;
  if (!recording.directory.empty()) {
    // The slot files are listed only after the meeting, from the directory joinHost was given, and
    // the seed is the one in the joined start, not one picked here.
    file = std::make_unique<record::RecordFile>(recording.directory, joined->start.seed, record::slotFilesIn(directory),
                                                language);
    // A record that cannot be opened does not stop the game: the reason is printed and the null
    // file switches recording off below.
    if (!file->why().empty()) {
      std::cerr << "kestra: the session is not recorded: " << file->why() << "\n";
      file.reset();
    }
  }
  // The session holds a bare pointer to the file's stream, so file must be declared before it and
  // not be reset while it lives.
  net::SessionGame session(window, *joined, host ? net::Role::Host : net::Role::Guest, file ? &file->stream() : nullptr,
                           directory, language);
  session.onEnd = [&](const screen::Surface&, const net::SessionLost& end) {
    std::cerr << "kestra: " << end.why << "\n";
    window.showStatus(std::string(text::get(language, text::Id::netSessionEnded)) +
                      std::string(text::get(language, end.headline)));
  };
  int status = shell::startProgram(session.game());
  session.leave(host ? "the host's window was closed" : "the guest's window was closed");
  if (file) keepSessionRecord(*file, recording);
  return status;
}

}  // namespace kestra::app
