/*
 * Keeps the window's state and the language code in one text file that has two writers. Each
 * writer reads the file, carries the other's part over and replaces the whole, so that neither
 * loses what the other stored. The lines about the window stay raw text until readWindowSettings
 * parses them.
 */
#include "screen/window_settings.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "screen/palette.hpp"

namespace kestra::screen {

namespace {

// A remembered size beyond this is not a window anyone had.
constexpr int kLargestSide = 1 << 15;

bool usable(const WindowSize& size) {
  return size.width >= kSurfaceWidth && size.height >= kSurfaceHeight && size.width <= kLargestSide &&
         size.height <= kLargestSide;
}

// The longest language code the file keeps.
constexpr std::size_t kLongestCode = 8;

// The file's lines other than the language, and its language code.
struct SettingsFile {
  std::string windowLines;
  std::optional<std::string> language;
};

SettingsFile readSettingsFile(const std::string& path) {
  SettingsFile file;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string name, code;
    // A language line stays out of windowLines even when its code is refused, so the next rewrite
    // drops it. Of several valid ones the last counts.
    if (words >> name && name == "language") {
      // A code is a few lower-case letters; anything else is not one.
      if (words >> code && code.size() <= kLongestCode &&
          std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        file.language = code;
    } else {
      file.windowLines += line + "\n";
    }
  }
  return file;
}

bool replaceFile(const std::string& path, const std::string& content) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The error is not looked at here: without the directory, writing the side file fails and
  // reports it.
  fs::create_directories(fs::path(path).parent_path(), error);
  // The process id keeps two running copies of the program from writing to the same side file.
  const std::string side = path + "." + std::to_string(::getpid());
  {
    std::ofstream out(side, std::ios::trunc);
    out << content;
    // Closing flushes the buffer, so a full disk shows in the check below, before the old file is
    // replaced.
    out.close();
    if (!out) {
      fs::remove(side, error);
      return false;
    }
  }
  if (std::rename(side.c_str(), path.c_str()) == 0) return true;
  fs::remove(side, error);
  return false;
}

std::string languageLine(const std::optional<std::string>& code) { return code ? "language " + *code + "\n" : ""; }

}  // namespace

std::optional<WindowSettings> readWindowSettings(const std::string& path) {
  std::istringstream in(readSettingsFile(path).windowLines);
  WindowSettings settings;
  std::string name;
  long value;
  // Stops at the first pair that does not parse and keeps the values read so far; unknown names
  // with a number are passed over.
  while (in >> name >> value) {
    if (name == "width") settings.windowed.width = static_cast<int>(value);
    if (name == "height") settings.windowed.height = static_cast<int>(value);
    if (name == "fullscreen") settings.fullscreen = value != 0;
  }
  // A width or height that was not found is still 0 and fails here, so a fullscreen line alone
  // yields nothing.
  if (!usable(settings.windowed)) return std::nullopt;
  return settings;
}

bool writeWindowSettings(const std::string& path, const WindowSettings& settings) {
  std::ostringstream out;
  out << "width " << settings.windowed.width << "\nheight " << settings.windowed.height << "\nfullscreen "
      << (settings.fullscreen ? 1 : 0) << "\n";
  return replaceFile(path, out.str() + languageLine(readSettingsFile(path).language));
}

std::optional<std::string> readRememberedLanguage(const std::string& path) { return readSettingsFile(path).language; }

bool rememberLanguage(const std::string& path, const std::string& code) {
  // The window lines go back as they were read, including names this code does not know.
  return replaceFile(path, readSettingsFile(path).windowLines + languageLine(code));
}

}  // namespace kestra::screen
