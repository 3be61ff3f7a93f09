#pragma once
// The surface as a PNG picture in the palette's colours.
#include <string>

#include "screen/surface.hpp"

namespace kestra::screen {

// Encodes the surface as an 8-bit RGB PNG (stored deflate blocks: no
// compression library needed). Returns the file's bytes.
std::string encodePng(const Surface& surface);

// Writes it to a file; false when the file cannot be written.
bool writePng(const Surface& surface, const std::string& path);

}  // namespace kestra::screen
