#pragma once
// The messages two games exchange in a network session, and their frames:
// a 4-byte big-endian length, then the message's type byte and its fields.
// docs/network.md describes every message. The reader takes bytes as they
// come and refuses, naming what was wrong, whatever is not a well-formed
// message of this protocol.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "net/sha256.hpp"
#include "screen/platform.hpp"

namespace kestra::net {

inline constexpr std::uint16_t kProtocolVersion = 1;
// The largest message: a slot file of the largest size the game writes fits
// in it with room to spare.
inline constexpr std::uint32_t kLargestMessage = 128 * 1024;
inline constexpr std::uint32_t kLargestSlotFile = kLargestMessage - 1024;
inline constexpr std::uint32_t kLargestText = 1024;  // a version or a reason
inline constexpr char kMagic[] = "KESTRA";

enum class Role : std::uint8_t { Host = 1, Guest = 2 };

struct Hello {
  std::uint16_t protocol = kProtocolVersion;
  std::string gameVersion;
  Role role = Role::Host;
  std::string language = "ja";  // the code of the edition the sender plays, "ja" or "en"
};
struct Commit {
  Digest hash{};  // of the sender's nonce
};
struct Reveal {
  Digest nonce{};
};
struct SlotFileMessage {
  std::string name;
  std::uint32_t crc = 0;
  std::string bytes;
};
struct FilesDone {
  std::uint16_t count = 0;  // how many SlotFileMessages came before
};
struct FilesDigest {
  Digest digest{};  // of the slot files the guest will play with
};
struct Start {};
// What one wait of the game returned: an event, or that its time ran out.
struct Answer {
  std::uint32_t seq = 0;  // the wait's number, from 1
  std::optional<screen::InputEvent> event;
};
// The guest has read a result and pressed on.
struct Ready {
  std::uint32_t seq = 0;
};
// The sender's game started a turn with this picture.
struct Check {
  std::uint32_t seq = 0;
  std::int32_t turn = 0;
  Digest hash{};
};
struct Ping {};
// The sender leaves the session; the reason for the player.
struct Bye {
  std::string why;
};
// The sender refuses what the receiver sent, and closes.
struct Refuse {
  std::string why;
};

using Message = std::variant<Hello, Commit, Reveal, SlotFileMessage, FilesDone, FilesDigest, Start, Answer, Ready,
                             Check, Ping, Bye, Refuse>;

// The message's name in messages to the player ("Answer", "Hello", ...).
std::string messageName(const Message& message);

// The whole frame, length included.
std::string encodeFrame(const Message& message);

// What was wrong with what the peer sent.
struct ProtocolError {
  std::string why;
};

class FrameReader {
 public:
  void feed(const char* bytes, size_t count);
  // The next whole message; throws ProtocolError for a bad one.
  std::optional<Message> next();

 private:
  std::string buffer_;
  size_t start_ = 0;
};

// Decodes one message's body (type byte and fields); throws ProtocolError.
Message decodeMessage(std::string_view body);

}  // namespace kestra::net
