#pragma once
// All program-wide state, created zero-filled at start-up and kept for the
// whole run. Routines are free functions taking Game&.
#include <string>

#include "battle/engine/ship_table.hpp"
#include "builder/builder_state.hpp"
#include "screen/platform.hpp"
#include "screen/surface.hpp"
#include "shell/random.hpp"
#include "shell/shell_state.hpp"
#include "shipdb/shipdb_state.hpp"

namespace kestra {

struct Game {
  explicit Game(screen::Platform& p) : platform(&p) {}

  screen::Surface screen;
  screen::Platform* platform;
  shell::RandomSource random;
  std::string workingDirectory;  // where scenario files live; empty: the current directory
  shell::ShellState shell;
  shipdb::ShipDbState shipdb;
  engine::BattleState battle;
  builder::BuilderState builder;
};

}  // namespace kestra
