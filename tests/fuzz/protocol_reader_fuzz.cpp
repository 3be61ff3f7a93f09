// Feeds arbitrary bytes, in arbitrary pieces, to the network protocol's
// reader, or to the WebSocket reader a page's guest is heard through and on
// to the protocol's: whatever another game sends is refused, or gives
// messages that encode to the very frames they were read from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/websocket.hpp"
#include "net/wire.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestra::net;
  if (size == 0) return 0;
  // The first byte sets the size of the pieces the bytes come in, and whether they come in WebSocket frames.
  const std::size_t piece = data[0] % 64 + 1;
  const bool webSocket = data[0] & 0x80;
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const std::size_t count = size - 1;
  FrameReader reader;
  WebSocketReader frames;
  std::string carried, taken;  // what the frames carried; what the messages encode to
  try {
    for (std::size_t at = 0; at < count; at += piece) {
      const std::size_t n = std::min(piece, count - at);
      if (!webSocket) {
        carried.append(bytes + at, n);
        reader.feed(bytes + at, n);
      } else {
        frames.feed(bytes + at, n);
        while (auto f = frames.next()) {
          if (f->payload.size() > kLargestWebSocketFrame) std::abort();
          carried += f->payload;
          reader.feed(f->payload.data(), f->payload.size());
        }
      }
      while (auto message = reader.next()) taken += encodeFrame(*message);
    }
  } catch (const ProtocolError& error) {
    if (error.why.empty()) std::abort();
    return 0;
  }
  // Every message taken is the frame it came in, byte for byte.
  if (carried.compare(0, taken.size(), taken) != 0) std::abort();
  return 0;
}
