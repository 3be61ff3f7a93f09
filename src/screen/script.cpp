/*
 * Turns script text into a list of commands, and input events back into the script's words.
 * parseScript walks the lines, skips blank ones and comments, and hands the others to
 * parseScriptLine, which splits off the first word and checks the rest by command. Errors come
 * back as values in the variants, and the first bad line drops the commands gathered before it.
 */
#include "screen/script.hpp"

#include <charconv>
#include <sstream>

#include "screen/utf8.hpp"

namespace kestra::screen {

namespace {

bool parseInt(const std::string& word, int& out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  // The whole word must be used up: "12" passes, "12a" stops at the letter and fails, and an empty
  // word is an error too.
  return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::variant<ScriptCommand, std::string> parseScriptLine(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  std::string rest;
  std::getline(words, rest);
  size_t first = rest.find_first_not_of(" \t");
  // Blanks go only at the two ends, so a file name may hold spaces inside.
  rest = first == std::string::npos ? "" : rest.substr(first);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();

  if (command == "click") {
    std::istringstream args(rest);
    std::string xs, ys, extra;
    // A missing number leaves its string empty, which parseInt refuses; a third word lands in
    // extra and is refused as well.
    args >> xs >> ys >> extra;
    int x = 0, y = 0;
    if (!parseInt(xs, x) || !parseInt(ys, y) || !extra.empty()) return std::string("click takes two whole numbers X Y");
    if (x < 0 || x >= kSurfaceWidth || y < 0 || y >= kSurfaceHeight)
      return std::string("click position outside the 640x432 surface");
    return ScriptCommand{InputEvent{InputEvent::Kind::LeftPress, x, y}};
  }
  if (command == "key") {
    InputEvent key{InputEvent::Kind::KeyPress};
    if (rest == "F1") key.key = Key::F1;
    else if (rest == "Return") key.key = Key::Return;
    else if (rest == "Space") key.key = Key::Space;
    else if (rest == "Escape") key.key = Key::Escape;
    else if (rest == "Other") key.key = Key::Character;
    else if (rest.size() == 1 && rest[0] > ' ' && rest[0] < 0x7f) {
      key.key = Key::Character;
      key.character = static_cast<char32_t>(rest[0]);
    } else {
      return std::string("key takes F1, Return, Space, Escape, Other or one printable character");
    }
    return ScriptCommand{key};
  }
  if (command == "shot" || command == "text") {
    if (rest.empty()) return command + " takes a file name";
    if (command == "shot") return ScriptCommand{ShotCommand{rest}};
    return ScriptCommand{TextCommand{rest}};
  }
  return "unknown command '" + command + "'";
}

std::string eventWords(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Quit: return "quit";
    case InputEvent::Kind::LeftPress: return "click " + std::to_string(event.x) + " " + std::to_string(event.y);
    case InputEvent::Kind::KeyPress: break;
  }
  switch (event.key) {
    case Key::F1: return "key F1";
    case Key::Return: return "key Return";
    case Key::Space: return "key Space";
    case Key::Escape: return "key Escape";
    case Key::None:
    case Key::Character: break;
  }
  // A scripted Other carries character 0 and so comes out as "key Other" again. A character beyond
  // ASCII does too, so its value is lost in the words.
  if (event.character > U' ' && event.character < 0x7f)
    return "key " + std::string(1, static_cast<char>(event.character));
  return "key Other";
}

std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(const std::string& text) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // getline takes off only the newline; a carriage return left here would become part of a file
    // name, since parseScriptLine trims just spaces and tabs.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    auto parsed = parseScriptLine(line.substr(first));
    if (auto* error = std::get_if<std::string>(&parsed)) return ScriptError{number, *error};
    ScriptCommand command = std::get<ScriptCommand>(parsed);
    // parseScriptLine sees one line without its place in the script, so the number is filled in
    // here.
    if (auto* shot = std::get_if<ShotCommand>(&command)) shot->line = number;
    if (auto* dump = std::get_if<TextCommand>(&command)) dump->line = number;
    commands.push_back(std::move(command));
  }
  return commands;
}

}  // namespace kestra::screen
