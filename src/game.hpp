#pragma once
// All program-wide state, created zero-filled at start-up and kept for the
// whole run. Routines are free functions taking Game&.
#include <cstdint>
#include <optional>
#include <string>

#include "battle/engine/ship_table.hpp"
#include "builder/builder_state.hpp"
#include "screen/platform.hpp"
#include "screen/surface.hpp"
#include "shell/random.hpp"
#include "shell/shell_state.hpp"
#include "shipdb/shipdb_state.hpp"
#include "text/language.hpp"

namespace kestra {

struct Game {
  explicit Game(screen::Platform& p) : platform(&p) {}

  screen::Surface screen;
  screen::Platform* platform;
  shell::RandomSource random;
  // Seeds the generator at start-up; without one, the seconds of the local time do.
  std::optional<std::uint32_t> seed;
  std::string workingDirectory;                        // where scenario files live; empty: the current directory
  text::Language language = text::Language::Japanese;  // the edition every screen speaks
  shell::ShellState shell;
  shipdb::ShipDbState shipdb;
  engine::BattleState battle;
  builder::BuilderState builder;
};

}  // namespace kestra
