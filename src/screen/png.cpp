/*
 * Builds a PNG in memory as one string of bytes and writes such strings to disk. The surface
 * overload supplies palette colours to the general encoder, which gathers the raw rows, compresses
 * them in one go and wraps each part in a chunk. Failed compression throws, while a file that
 * cannot be opened gives false.
 */
#include "screen/png.hpp"

#include <cstdint>
#include <fstream>
#include <stdexcept>

#include <zlib.h>

#include "screen/palette.hpp"

namespace kestra::screen {

namespace {

// The chunk's check value: zlib's CRC-32 of its type and body.
std::uint32_t chunkCrc(const std::string& data, size_t from) {
  return static_cast<std::uint32_t>(
      ::crc32(0, reinterpret_cast<const Bytef*>(data.data() + from), static_cast<uInt>(data.size() - from)));
}

void putU32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

void chunk(std::string& out, const char* type, const std::string& body) {
  // The length counts the body alone, while the check value from start on covers type and body:
  // the empty IEND has length 0 but a CRC over its four letters.
  putU32(out, static_cast<std::uint32_t>(body.size()));
  size_t start = out.size();
  out += type;
  out += body;
  putU32(out, chunkCrc(out, start));
}

// The picture's rows as a zlib stream, compressed as far as zlib goes: a
// screen of a few colours shrinks to a few kilobytes.
std::string zlibCompressed(const std::string& raw) {
  // Room for the worst case; compress2 then sets size to the bytes it really wrote, and the resize
  // below cuts off the rest.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("cannot compress a PNG picture");
  out.resize(size);
  return out;
}

}  // namespace

std::string encodePng(int width, int height, const std::function<Rgb(int x, int y)>& colourAt) {
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  putU32(header, static_cast<std::uint32_t>(width));
  putU32(header, static_cast<std::uint32_t>(height));
  // The explicit length 5 keeps the zero bytes, at which a plain literal would end.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  chunk(out, "IHDR", header);
  std::string raw;
  // One filter byte a row and three bytes a pixel: 640x432 takes 1921 x 432 = 829872 bytes.
  raw.reserve(static_cast<size_t>(width * 3 + 1) * height);
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < width; ++x) {
      const Rgb c = colourAt(x, y);
      raw.push_back(static_cast<char>(c.r));
      raw.push_back(static_cast<char>(c.g));
      raw.push_back(static_cast<char>(c.b));
    }
  }
  chunk(out, "IDAT", zlibCompressed(raw));
  chunk(out, "IEND", "");
  return out;
}

std::string encodePng(const Surface& surface) {
  return encodePng(kSurfaceWidth, kSurfaceHeight, [&](int x, int y) { return kDrawingPalette[surface.at(x, y)]; });
}

bool writeFile(const std::string& bytes, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  if (!file) return false;
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

bool writePng(const Surface& surface, const std::string& path) { return writeFile(encodePng(surface), path); }

}  // namespace kestra::screen
