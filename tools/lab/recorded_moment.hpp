#pragma once
// A moment of a recorded session to study: the whole battle state before a
// turn of one of its battles began, found by replaying the record up to it.
#include <memory>
#include <string>
#include <variant>

#include "battle/engine/continuation.hpp"
#include "game.hpp"
#include "screen/scripted_platform.hpp"

namespace kestra::lab {

struct RecordedMoment {
  engine::TurnStartState state;
  std::string scenarioName;  // the catalogue's title, the file's name, or empty
  // The game as the replay left it there, never played on: ship names, nations.
  std::unique_ptr<screen::ScriptedPlatform> platform;
  std::unique_ptr<Game> game;
};

// Battle `battle` (1, 2, ... of the session) at the start of turn `turn`, or
// what stands in the way: a refused record, a replay that went another way,
// a battle or turn the record does not reach. `builtInDirectory` holds the
// scenarios the game ships, to name the battle's scenario.
std::variant<RecordedMoment, std::string> findMoment(const std::string& recordPath, int battle, int turn,
                                                     const std::string& builtInDirectory);

}  // namespace kestra::lab
