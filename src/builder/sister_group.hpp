#pragma once
// A sister group: a run of consecutive ships of one class, entered together.

namespace kestra {
struct Game;
}

namespace kestra::builder {

struct SisterGroup {
  int side = 0;
  int first = 0;    // the group's first ship, 1-based within the navy
  int further = 0;  // how many sisters follow it (0..7)
  int nation = 0;
  int classGroup = 0;
  int classNumber = 0;
  bool refitted = false;
  int last() const { return first + further; }
};

// Enters all ships of a navy, one sister group at a time, from ship 1.
void enterNavyShips(Game& game, int side);

}  // namespace kestra::builder
