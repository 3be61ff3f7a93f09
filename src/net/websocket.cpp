/*
 * Answers a page's HTTP upgrade request, then packs the host's bytes into frames and takes the
 * page's frames apart. The reader keeps its bytes between calls: feed appends them, and next
 * removes one whole frame or leaves the buffer as it is until more has come. A breach of the rules
 * checked here throws ProtocolError.
 */
#include "net/websocket.hpp"

#include <algorithm>
#include <cctype>

#include "net/sha1.hpp"
#include "net/wire.hpp"
#include "record/checksum.hpp"

namespace kestra::net {

namespace {

// Fixed by RFC 6455: a browser gives up the connection if the accept key was made with any other
// text.
constexpr char kAcceptGuid[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr std::uint8_t kFinal = 0x80, kMasked = 0x80;
// A length field up to 125 is the length itself; these two values say that it follows in 2 or 8
// bytes.
constexpr std::uint8_t kLength16 = 126, kLength64 = 127;
constexpr size_t kLargestControlPayload = 125;

std::string lower(std::string_view text) {
  std::string s(text);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

[[noreturn]] void refuse(const std::string& what) { throw ProtocolError{"a WebSocket " + what}; }

}  // namespace

// The digest's 20 raw bytes are encoded, not their hex digits.
std::string acceptKey(std::string_view key) {
  auto digest = sha1(std::string(key) + kAcceptGuid);
  return record::base64Encode(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string upgradeAnswer(std::string_view request) {
  size_t lineEnd = request.find("\r\n");
  std::string_view first = request.substr(0, lineEnd);
  // 14 is the shortest line that can pass: 4 for the method and its space, a path of 1, and 9 for
  // the version with its space.
  if (first.substr(0, 4) != "GET " || first.size() < 14 || first.substr(first.size() - 9) != " HTTP/1.1")
    refuse("upgrade that is no HTTP/1.1 GET");
  std::string key, upgrade, connection, version;
  for (size_t at = lineEnd + 2; at < request.size();) {
    size_t end = request.find("\r\n", at);
    // An end found right at the start of a line is the empty line that closes the headers.
    if (end == std::string_view::npos || end == at) break;
    std::string_view line = request.substr(at, end - at);
    at = end + 2;
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) refuse("upgrade with a header line without a colon");
    std::string name = lower(trimmed(line.substr(0, colon)));
    std::string_view value = trimmed(line.substr(colon + 1));
    // Keeps its case, unlike the values below, because base64 tells upper from lower. A header
    // that comes twice counts with its last value.
    if (name == "sec-websocket-key") key = value;
    if (name == "upgrade") upgrade = lower(value);
    if (name == "connection") connection = lower(value);
    if (name == "sec-websocket-version") version = value;
  }
  // Connection may list several words, such as keep-alive, Upgrade, so it is searched and not
  // compared whole.
  if (upgrade != "websocket" || connection.find("upgrade") == std::string::npos)
    refuse("upgrade without Upgrade: websocket");
  if (version != "13") refuse("upgrade of version " + version.substr(0, 20) + ", not 13");
  auto decoded = record::base64Decode(key);
  if (!decoded || decoded->size() != 16) refuse("upgrade without a proper Sec-WebSocket-Key");
  return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
         acceptKey(key) + "\r\n\r\n";
}

std::string webSocketFrame(WebSocketOpcode opcode, std::string_view payload) {
  std::string frame(1, static_cast<char>(kFinal | static_cast<std::uint8_t>(opcode)));
  const std::uint64_t size = payload.size();
  // The shortest form that fits: 125 bytes give the one byte 125, 300 give 126, 0x01, 0x2c, and
  // 65536 give 127 and eight bytes.
  if (size < kLength16) {
    frame += static_cast<char>(size);
  } else if (size <= 0xffff) {
    frame += static_cast<char>(kLength16);
    for (int shift = 8; shift >= 0; shift -= 8) frame += static_cast<char>((size >> shift) & 0xff);
  } else {
    frame += static_cast<char>(kLength64);
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((size >> shift) & 0xff);
  }
  return frame + std::string(payload);
}

// Returns nothing while the frame is incomplete, and the next call reads its header afresh. One
// feed may bring several frames, so it is to be called until nothing comes.
std::optional<WebSocketReader::Frame> WebSocketReader::next() {
  const auto* p = reinterpret_cast<const std::uint8_t*>(buffer_.data());
  if (buffer_.size() < 2) return std::nullopt;
  const bool final = p[0] & kFinal;
  // These bits belong to extensions, and the upgrade answer agrees to none.
  if (p[0] & 0x70) refuse("frame with reserved bits set");
  const std::uint8_t code = p[0] & 0x0f;
  if (code > 2 && code < 8) refuse("frame of unknown opcode " + std::to_string(code));
  if (code > 10) refuse("frame of unknown opcode " + std::to_string(code));
  const auto opcode = static_cast<WebSocketOpcode>(code);
  if (!(p[1] & kMasked)) refuse("frame from the page that is not masked");
  std::uint64_t size = p[1] & 0x7f;
  size_t header = 2;
  if (size == kLength16 || size == kLength64) {
    const size_t bytes = size == kLength16 ? 2 : 8;
    if (buffer_.size() < header + bytes) return std::nullopt;
    size = 0;
    for (size_t i = 0; i < bytes; ++i) size = size << 8 | p[header + i];
    header += bytes;
  }
  // Refused before the payload is waited for, so the buffer is not filled for it; the limit also
  // keeps header + size from overflowing.
  if (size > kLargestWebSocketFrame) refuse("frame of " + std::to_string(size) + " bytes");
  if (code >= 8 && (size > kLargestControlPayload || !final)) refuse("control frame that is long or cut in pieces");
  const size_t maskAt = header;
  header += 4;
  if (buffer_.size() < header + size) return std::nullopt;
  Frame frame{opcode, buffer_.substr(header, static_cast<size_t>(size))};
  // The four mask bytes repeat over the payload: byte 5 is undone with mask byte 1.
  for (size_t i = 0; i < frame.payload.size(); ++i)
    frame.payload[i] = static_cast<char>(frame.payload[i] ^ p[maskAt + i % 4]);
  // p points into buffer_, so the unmasking has to be finished before this.
  buffer_.erase(0, header + static_cast<size_t>(size));
  return frame;
}

}  // namespace kestra::net
