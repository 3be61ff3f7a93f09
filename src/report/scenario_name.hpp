#pragma once
// Which scenario a battle was fought on, by what the game held in memory when
// it started: the catalogue's title when it is a built-in scenario as the
// game ships it, else the slot file it equals.
#include <optional>
#include <string>
#include <vector>

#include "report/battle_log.hpp"

namespace kestra::report {

// A file a battle's scenario can have come from. It is read once, when it is
// listed: naming a battle then compares encodings only.
struct ScenarioFile {
  ScenarioFile(std::string fileName, std::string fileBytes);

  std::string name;  // "<slotChar>-KESTRA.DAT"
  std::string bytes;
  // The scenario the file holds, written as the game writes it (whatever
  // differs in how the file writes its numbers); nothing when it holds none.
  std::optional<std::string> held;
};

// The built-in scenarios' files in the directory the game ships them in.
std::vector<ScenarioFile> builtInScenarioFiles(const std::string& directory);

// Names every battle's scenario: `builtIn` are the files the game ships,
// `slotFiles` those the session had (a file of a built-in slot that differs
// from the shipped one is the player's own). A scenario none of them holds
// was built in the session and keeps an empty name.
void nameScenarios(std::vector<BattleLog>& battles, const std::vector<ScenarioFile>& builtIn,
                   const std::vector<ScenarioFile>& slotFiles);

}  // namespace kestra::report
