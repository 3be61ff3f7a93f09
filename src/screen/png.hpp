#pragma once
// The surface as a PNG picture in the palette's colours.
#include <functional>
#include <string>

#include "screen/surface.hpp"

namespace kestra::screen {

// Encodes the surface as an 8-bit RGB PNG, compressed with zlib. Returns the
// file's bytes.
std::string encodePng(const Surface& surface);

// Any picture of width x height pixels, the colour of each given by colourAt.
std::string encodePng(int width, int height, const std::function<Rgb(int x, int y)>& colourAt);

// Writes bytes to a file; false when the file cannot be written.
bool writeFile(const std::string& bytes, const std::string& path);

// Writes it to a file; false when the file cannot be written.
bool writePng(const Surface& surface, const std::string& path);

}  // namespace kestra::screen
