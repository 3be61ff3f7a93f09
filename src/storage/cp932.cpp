#include "storage/cp932.hpp"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace kestra::storage {

namespace {

// The whole text through one iconv conversion; nothing when iconv refuses
// any part of it (an invalid or incomplete sequence).
std::optional<std::string> convert(std::string_view text, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert code page 932");
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  bool ok = true;
  while (ok && inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr);
    // A full buffer only means another round; anything else is a refusal.
    ok = result != static_cast<size_t>(-1) || errno == E2BIG;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> cp932ToUtf8(std::string_view bytes) { return convert(bytes, "UTF-8", "CP932"); }

std::string utf8ToCp932(std::string_view text) {
  // Text in the program is valid UTF-8, so only a missing character can
  // occur, and transliteration writes "?" for it.
  auto bytes = convert(text, "CP932//TRANSLIT", "UTF-8");
  if (!bytes) throw std::runtime_error("a ship name is not valid UTF-8");
  return *bytes;
}

}  // namespace kestra::storage
