#pragma once
// The headless driver's script: one command a line.
//   click X Y | key NAME | shot FILE | text FILE | # comment | empty
// NAME is F1, Return, Space, Escape, one printable character, or Other for
// any other key.
#include <string>
#include <variant>
#include <vector>

#include "screen/platform.hpp"

namespace kestra::screen {

struct ShotCommand {
  std::string path;
  int line = 0;  // 1-based, for the message when the file cannot be written
};
struct TextCommand {
  std::string path;
  int line = 0;
};
using ScriptCommand = std::variant<InputEvent, ShotCommand, TextCommand>;

struct ScriptError {
  int line;  // 1-based
  std::string message;
};

// One command line without its line end; the error message when it is bad.
std::variant<ScriptCommand, std::string> parseScriptLine(const std::string& line);

// An input event in the script's words: "click X Y", "key NAME"; a window
// close is "quit", which scripts do not take.
std::string eventWords(const InputEvent& event);

// Parses a whole script; on the first bad line returns its error.
std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(const std::string& text);

}  // namespace kestra::screen
