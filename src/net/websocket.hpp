#pragma once
// The WebSocket (RFC 6455) over which a guest in a browser page speaks the
// same protocol to the host, on the same port: the opening handshake, and the
// frames whose binary payloads carry the protocol's bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestra::net {

// A page's upgrade request is refused beyond this size.
inline constexpr size_t kLargestUpgradeRequest = 8192;
// The largest frame a page may send: a whole protocol frame fits in it.
inline constexpr std::uint64_t kLargestWebSocketFrame = 256 * 1024;

// How a connection begins: an HTTP request is a page's WebSocket.
inline bool looksLikeHttp(std::string_view first) { return first.substr(0, 4) == "GET "; }

// Sec-WebSocket-Accept for the page's Sec-WebSocket-Key.
std::string acceptKey(std::string_view key);
// The host's answer to a whole upgrade request (up to its empty line);
// throws ProtocolError naming what is wrong with it.
std::string upgradeAnswer(std::string_view request);

enum class WebSocketOpcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

// A frame from the host: whole, unmasked.
std::string webSocketFrame(WebSocketOpcode opcode, std::string_view payload);

// The page's frames as they come; each must be masked, a control frame whole
// and short. Throws ProtocolError naming what was wrong.
class WebSocketReader {
 public:
  struct Frame {
    WebSocketOpcode opcode;
    std::string payload;  // unmasked
  };
  void feed(const char* bytes, size_t count) { buffer_.append(bytes, count); }
  std::optional<Frame> next();

 private:
  std::string buffer_;
};

}  // namespace kestra::net
