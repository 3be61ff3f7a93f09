#include "screen/png.hpp"

#include <array>
#include <cstdint>
#include <fstream>

#include "screen/palette.hpp"

namespace kestra::screen {

namespace {

std::uint32_t crc32(const std::string& data, size_t from) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xffffffffu;
  for (size_t i = from; i < data.size(); ++i) c = table[(c ^ static_cast<std::uint8_t>(data[i])) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

void putU32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

void chunk(std::string& out, const char* type, const std::string& body) {
  putU32(out, static_cast<std::uint32_t>(body.size()));
  size_t start = out.size();
  out += type;
  out += body;
  putU32(out, crc32(out, start));
}

// A zlib stream made of stored (uncompressed) deflate blocks.
std::string zlibStored(const std::string& raw) {
  std::string out = "\x78\x01";
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  size_t pos = 0;
  do {
    size_t len = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + len == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<char>(len & 0xff));
    out.push_back(static_cast<char>(len >> 8));
    out.push_back(static_cast<char>(~len & 0xff));
    out.push_back(static_cast<char>((~len >> 8) & 0xff));
    out.append(raw, pos, len);
    pos += len;
  } while (pos < raw.size());
  putU32(out, (b << 16) | a);
  return out;
}

}  // namespace

std::string encodePng(const Surface& surface) {
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  putU32(header, kSurfaceWidth);
  putU32(header, kSurfaceHeight);
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  chunk(out, "IHDR", header);
  std::string raw;
  raw.reserve((kSurfaceWidth * 3 + 1) * kSurfaceHeight);
  for (int y = 0; y < kSurfaceHeight; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < kSurfaceWidth; ++x) {
      const Rgb& c = kDrawingPalette[surface.at(x, y)];
      raw.push_back(static_cast<char>(c.r));
      raw.push_back(static_cast<char>(c.g));
      raw.push_back(static_cast<char>(c.b));
    }
  }
  chunk(out, "IDAT", zlibStored(raw));
  chunk(out, "IEND", "");
  return out;
}

bool writePng(const Surface& surface, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  if (!file) return false;
  std::string bytes = encodePng(surface);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace kestra::screen
