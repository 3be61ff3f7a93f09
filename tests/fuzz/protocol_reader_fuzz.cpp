// Feeds arbitrary bytes, in arbitrary pieces, to the network protocol's
// reader: whatever another game sends, the reader refuses it or gives
// messages that encode to the very frames they were read from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/wire.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestra::net;
  if (size == 0) return 0;
  // The first byte sets the size of the pieces the bytes come in.
  const std::size_t piece = data[0] % 64 + 1;
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const std::size_t count = size - 1;
  FrameReader reader;
  std::string taken;
  try {
    for (std::size_t at = 0; at < count; at += piece) {
      reader.feed(bytes + at, std::min(piece, count - at));
      while (auto message = reader.next()) taken += encodeFrame(*message);
    }
  } catch (const ProtocolError& error) {
    if (error.why.empty()) std::abort();
    return 0;
  }
  // Every message taken is the frame it came in, byte for byte.
  if (std::string(bytes, taken.size()) != taken) std::abort();
  return 0;
}
