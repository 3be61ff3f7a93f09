/*
 * Runs the opening exchange of a session over a Connection, from the host's side or the guest's.
 * Both sides swap Hello, Commit and Reveal in the same order, sending before they wait, and derive
 * one seed from the two numbers. The host then sends its slot files, the guest stores them and
 * answers with a digest, and a Start ends the exchange. One Steps object goes through all of it,
 * holding the shared deadline and turning a message of the wrong type into a refusal.
 */
#include "net/handshake.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "record/checksum.hpp"
#include "record/session_files.hpp"

namespace kestra::net {

namespace {

using Clock = std::chrono::steady_clock;

// How often a guest waiting in the handshake looks after its window.
constexpr int kStepSliceMs = 50;

// Waits for the next message of the handshake, which must be of type M.
class Steps {
 public:
  // The deadline is set once and covers the whole handshake: a Hello that takes 4 of the 10
  // seconds leaves 6 for everything after it.
  explicit Steps(Connection& peer, const WhileWaiting& whileWaiting = {})
      : peer_(peer), whileWaiting_(whileWaiting), deadline_(Clock::now() + std::chrono::milliseconds(kHandshakeMs)) {}

  // The next message, whatever it is.
  Message next(const std::string& what) {
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
      if (left <= 0)
        refuse("a handshake that did not end within " + std::to_string(kHandshakeMs / 1000) + " seconds (waiting for " +
               what + ")");
      // Short slices let whileWaiting_ run between them; with 20 ms left the slice is 20, so the
      // deadline is not overrun.
      if (auto message = peer_.receive(static_cast<int>(std::min<long long>(left, kStepSliceMs)))) return *message;
      if (whileWaiting_) whileWaiting_();
    }
  }

  // Returns a copy of the message if it has type M. Otherwise refuse throws, which is why no
  // return follows it.
  template <class M>
  M expect(const std::string& what) {
    Message message = next(what);
    if (auto* m = std::get_if<M>(&message)) return *m;
    refuse("a " + messageName(message) + " message where " + what + " belongs");
  }

  [[noreturn]] void refuse(const std::string& why) {
    peer_.refuse(why);
    throw SessionLost{"the other game was refused: " + why, text::Id::netEndPeerRefused};
  }

 private:
  Connection& peer_;
  WhileWaiting whileWaiting_;
  Clock::time_point deadline_;
};

// Must be unpredictable and new each time: a Commit hides its number only as long as nobody can
// guess it and compare hashes. Each byte keeps the low 8 bits of one draw.
Digest freshNonce() {
  std::random_device device;  // the system's entropy
  Digest nonce;
  for (auto& b : nonce) b = static_cast<std::uint8_t>(device());
  return nonce;
}

// Passes the length explicitly, so zero bytes inside the digest are kept.
std::string bytesOf(const Digest& d) { return std::string(reinterpret_cast<const char*>(d.data()), d.size()); }

// Hello both ways, then the commitments and the revealed numbers.
std::uint32_t agreeOnSeed(Connection& peer, Steps& steps, const std::string& gameVersion, const std::string& language,
                          Role role) {
  peer.send(Hello{kProtocolVersion, gameVersion, role, language});
  Hello hello = steps.expect<Hello>("the Hello");
  if (hello.protocol != kProtocolVersion)
    steps.refuse("protocol version " + std::to_string(hello.protocol) + ", this game speaks version " +
                 std::to_string(kProtocolVersion));
  if (hello.gameVersion != gameVersion)
    steps.refuse("game version " + hello.gameVersion + ", this game is version " + gameVersion);
  if (hello.role == role) steps.refuse(role == Role::Host ? "a second host" : "a second guest");
  // The peer's text is cut to 8 characters before it goes into the message.
  if (hello.language != language)
    steps.refuse("a game in language " + hello.language.substr(0, 8) + ", this one plays in " + language);
  const Digest nonce = freshNonce();
  peer.send(Commit{sha256(bytesOf(nonce))});
  Commit theirs = steps.expect<Commit>("the Commit");
  // Sent only once the other side's Commit is here. Revealed earlier, this number would let the
  // other side pick its own to steer the seed.
  peer.send(Reveal{nonce});
  Reveal revealed = steps.expect<Reveal>("the Reveal");
  if (sha256(bytesOf(revealed.nonce)) != theirs.hash) steps.refuse("a Reveal that does not match its Commit");
  // The host's number goes first on both sides; if each put its own first, the two hashes and so
  // the two seeds would differ.
  return role == Role::Host ? seedFrom(nonce, revealed.nonce) : seedFrom(revealed.nonce, nonce);
}

}  // namespace

// Takes the first four bytes of the hash, highest first: 0x01 0x02 0x03 0x04 give 0x01020304. The
// shifts make the result the same whatever the machine's byte order.
std::uint32_t seedFrom(const Digest& hostNonce, const Digest& guestNonce) {
  Digest mixed = sha256(bytesOf(hostNonce) + bytesOf(guestNonce));
  return static_cast<std::uint32_t>(mixed[0]) << 24 | static_cast<std::uint32_t>(mixed[1]) << 16 |
         static_cast<std::uint32_t>(mixed[2]) << 8 | mixed[3];
}

// Each file adds its name, a zero byte, its length, a zero byte and its contents. The length marks
// where the contents end, so they cannot run into the next name. The order of the list counts, so
// both games must list the same files in the same order.
Digest filesDigest(const std::vector<record::SlotFile>& files) {
  std::string all;
  for (const record::SlotFile& f : files) all += f.name + '\0' + std::to_string(f.bytes.size()) + '\0' + f.bytes;
  return sha256(all);
}

SessionStart hostHandshake(Connection& peer, const std::string& gameVersion, const std::string& language,
                           const std::vector<record::SlotFile>& files) {
  Steps steps(peer);
  SessionStart start{agreeOnSeed(peer, steps, gameVersion, language, Role::Host), files};
  for (const record::SlotFile& f : files) peer.send(SlotFileMessage{f.name, record::crc32(f.bytes), f.bytes});
  peer.send(FilesDone{static_cast<std::uint16_t>(files.size())});
  // The guest is let go with Start only after its digest matches, so no game begins on differing
  // files.
  FilesDigest theirs = steps.expect<FilesDigest>("the FilesDigest");
  if (theirs.digest != filesDigest(files)) steps.refuse("the guest's slot files differ from the host's");
  peer.send(Start{});
  return start;
}

// Gathers and checks all files in memory first. Nothing is written until FilesDone has come with
// the right count, so a transfer that breaks off leaves the directory as it was.
SessionStart guestHandshake(Connection& peer, const std::string& gameVersion, const std::string& language,
                            const std::string& directory, const WhileWaiting& whileWaiting) {
  Steps steps(peer, whileWaiting);
  SessionStart start{agreeOnSeed(peer, steps, gameVersion, language, Role::Guest), {}};
  std::set<std::string> names;
  for (;;) {
    Message message = steps.next("a SlotFile or FilesDone");
    if (auto* done = std::get_if<FilesDone>(&message)) {
      if (done->count != start.files.size()) steps.refuse("FilesDone counting files that did not come");
      break;
    }
    auto* file = std::get_if<SlotFileMessage>(&message);
    if (!file) steps.refuse("a " + messageName(message) + " message among the slot files");
    // Checked on arrival because the name, which comes from the peer, is later joined to directory
    // as a path.
    if (!record::isSlotFileName(file->name)) steps.refuse("a file that is no slot's: " + file->name.substr(0, 40));
    if (!names.insert(file->name).second) steps.refuse("slot file " + file->name + " twice");
    // Tested before the file is added: with 34 stored the 35th is taken, with 35 stored the next
    // is refused.
    if (start.files.size() == kLargestFileCount) steps.refuse("more slot files than there are slots");
    if (record::crc32(file->bytes) != file->crc) steps.refuse("slot file " + file->name + " damaged (CRC)");
    start.files.push_back({file->name, file->bytes});
  }
  // The host's files go in beside whatever the directory holds; what the game
  // will find there is then compared as a whole.
  namespace fs = std::filesystem;
  for (const record::SlotFile& f : start.files) {
    fs::path path = fs::path(directory) / f.name;
    std::error_code ec;
    // A file already there is not compared here; if it differs, the digest below shows it.
    if (fs::exists(path, ec)) continue;
    std::ofstream out(path, std::ios::binary);
    out.write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
    // Closing writes out what is still buffered, so a full disk shows in the check that follows.
    out.close();
    if (!out) throw SessionLost{"cannot write the host's slot file " + path.string()};
  }
  // Taken from the directory and not from start.files, so that an extra or older slot file there
  // changes the digest and the host notices.
  peer.send(FilesDigest{filesDigest(record::slotFilesIn(directory))});
  steps.expect<Start>("the Start");
  return start;
}

}  // namespace kestra::net
