#pragma once
// The battle state: the ship table of both sides, the per-side and per-fleet
// arrays and the global battle variables. Indices keep the game's own
// numbering: sides 0 (BLUE) and 1 (RED), ships 1..46 of entries 0..47,
// fleets 1..46, headings 1..6.
#include <array>
#include <cstddef>
#include <string>

#include "battle/engine/hex_map.hpp"

namespace kestra::engine {

class BattleListener;

inline constexpr int kBlue = 0;
inline constexpr int kRed = 1;
inline constexpr int kMaxShips = 46;
inline constexpr int kShipEntries = 48;   // entry 0 is ship 1's predecessor, 47 ship 46's successor
inline constexpr int kFleetEntries = 47;  // fleets 1..46

// A ship's status (field 11). A ship is alive above kStatusSunk. While one
// turn's salvos are resolved, a sinking sets kStatusSinking and each damage
// lowers the status by one, so lower values occur until the update after the
// salvos settles them to kStatusSunk.
inline constexpr int kStatusIntact = 2;
inline constexpr int kStatusDamaged = 1;
inline constexpr int kStatusSunk = 0;
inline constexpr int kStatusSinking = -1;
inline constexpr int kStatusRemoved = -100;  // left the map: out of the battle for good
// Statuses below this bound are a removed ship's; no run of damage in one
// resolution reaches it.
inline constexpr int kStatusRemovedBelow = -49;
// The builder marks the ships of a navy with this status; a battle start
// makes them intact.
inline constexpr int kStatusInNavy = 1;

// Where a ship stands towards the map: it counts as on the map only from the
// first end of a movement phase at which it stands there, and once it has
// left, it is out of the battle.
enum class MapState { NotYet, OnMap, Left };

// One entry of the ship table, fields in the table's own order (0..25).
struct ShipRecord {
  int fleetCode = 0;                     // 0: fleet number x 100 + position; position 1 is the flagship
  int firepower = 0;                     // 1: stored one below the rating shown
  int penetration = 0;                   // 2
  int durability = 0;                    // 3
  int beltArmour = 0;                    // 4
  int deckArmour = 0;                    // 5
  int movement = 0;                      // 6: stored as shown
  Heading heading{};                     // 7
  int x = 0;                             // 8: doubled hex column, 0..79 on the map
  int y = 0;                             // 9: hex row, 0..31 on the map
  int entryTurn = 0;                     // 10
  int status = 0;                        // 11: kStatusIntact, kStatusDamaged, kStatusSunk, kStatusRemoved
  int movesLeft = 0;                     // 12
  int turnsMade = 0;                     // 13
  int startFirepower = 0;                // 14
  int startMovement = 0;                 // 15
  Heading startHeading{};                // 16
  int startX = 0;                        // 17
  int startY = 0;                        // 18
  bool inReach = false;                  // 19: in reach of the ship now choosing a target
  int nation = 0;                        // 20
  MapState mapState = MapState::NotYet;  // 21
  bool dropped = false;                  // 22: a wreck left out of its column
  int prevShip = 0;                      // 23
  int nextShip = 0;                      // 24
  bool movedThisTurn = false;            // 25

  bool operator==(const ShipRecord&) const = default;
};

// The five ratings, firepower to deck armour, each stored one below the
// rating the player sees.
inline constexpr std::array<int ShipRecord::*, 5> kShownRatings = {&ShipRecord::firepower, &ShipRecord::penetration,
                                                                   &ShipRecord::durability, &ShipRecord::beltArmour,
                                                                   &ShipRecord::deckArmour};

// Per-ship gunnery state, rows 0..3 of the side's gunState table.
struct GunState {
  int target = 0;
  int salvosFired = 0;
  int aimedByCount = 0;
  int baseHitValue = 0;
};

// How far a fleet's course changes have gone this turn; set back to None at
// every turn start. The states are ordered: from Turned on, the leader makes
// no further turn this turn.
enum class FleetTurnState {
  None,          // nothing yet
  HeldStraight,  // the automatic leader was held on its course once: its column was not yet straight
  Turned,        // the leader has turned this turn
  Stopped,       // the fleet stopped: a follower needed a second course change
};

struct FleetState {
  int fleetLeader = 0;
  int fleetMoves = 0;
  FleetTurnState fleetTurnState = FleetTurnState::None;
  bool fleetActed = false;  // the fleet has acted in this movement cycle
  int lastShip = 0;         // the highest index of the fleet's ships, found at the turn start
};

struct SideState {
  std::array<ShipRecord, kShipEntries> ships{};
  std::array<std::string, kShipEntries> shipName{};
  std::array<GunState, kShipEntries> gunState{};
  std::array<int, kShipEntries> hitValue{};
  std::array<FleetState, kFleetEntries> fleets{};
  // Hits each ship scored and took in this battle: a tally for those who study
  // battles; no rule reads it.
  std::array<int, kShipEntries> hitsScored{};
  std::array<int, kShipEntries> hitsTaken{};
  int shipCount = 0;
  int fleetCount = 0;
  int liveCount = 0;
  bool sideFires = false;  // some ship of the side had an enemy in reach in the last gunnery phase
  int sideNation = 0;
  int scenarioShipCount = 0;
};

// A side's rule parameters, chosen in battle setup and read by the rules.
struct RuleParameters {
  int concentrationMod = 0;  // 射撃集中修正: added to the hit penalty against a target already aimed at
  int maxSpeed = 0;          // 最高制限速度: cap on a fleet's movement allowance per turn
  int closestRange = 0;      // 最接近距離: automatic movement's stand-off distance
  int salvoLimit = 0;        // 射撃回数: automatic movement turns away once a ship has fired more
  int concentration = 0;     // 射撃集中度: how many ships may aim at one target before the choice looks further
};

// Who gives one side's orders in a battle: the player by hand, or the computer.
struct SideControl {
  bool movesByHand = false;
  bool firesByHand = false;
};

// The control modes 0..4 of the setup screen, by side (BLUE, RED). Records,
// reports and the screen name a mode by its number; every rule asks this table.
inline constexpr int kControlModes = 5;
inline constexpr int kComputerPlaysBoth = 0;
// clang-format off
inline constexpr std::array<std::array<SideControl, 2>, kControlModes> kControlModeTable = {{
    //  BLUE moves, fires   RED moves, fires
    {{{false, false},      {false, false}}},  // 0: the computer plays both sides
    {{{true,  false},      {false, false}}},  // 1: BLUE's movement by hand
    {{{true,  false},      {true,  false}}},  // 2: both sides' movement by hand
    {{{true,  true},       {false, false}}},  // 3: BLUE's movement and fire by hand
    {{{true,  true},       {true,  true}}},   // 4: everything by hand
}};
// clang-format on

// A side's control in a mode; a number outside the table leaves the side to
// the computer.
constexpr SideControl sideControl(int controlMode, int side) {
  if (controlMode < 0 || controlMode >= kControlModes || side < 0 || side > 1) return {};
  return kControlModeTable[static_cast<std::size_t>(controlMode)][static_cast<std::size_t>(side)];
}

struct BattleState {
  std::array<SideState, 2> sides{};
  int era = 0;
  int turn = 0;
  int firstSide = 0;
  int step = 0;
  bool movedInCycle = false;  // some ship moved in this movement cycle
  int maxShips = 0;
  int currentSide = 0;
  int currentShip = 0;
  bool endRequested = false;  // Escape while the computer plays both sides: the battle ends with this turn
  std::array<int, kShipEntries> hitValueFor{};  // work list of the ship now choosing a target
  // Chosen in battle setup for the whole battle.
  int controlMode = 0;                    // 0..4: whose movement and fire the player orders
  bool showKillChance = false;            // the target lists also show the chance to sink or damage
  std::array<RuleParameters, 2> rules{};  // by side
  std::array<int, 2> sideBaseHitValue{};  // by side: the one base hit value chosen; 0: each ship its nation's
  std::array<int, 13> hitPercent{};       // chance to hit in percent by hit value 0..12, filled at start-up
  BattleListener* listener = nullptr;     // told what happens, when there is one
};

// Read helpers used by every rule.
inline int fleetNumber(const ShipRecord& s) { return s.fleetCode / 100; }
inline int fleetPosition(const ShipRecord& s) { return s.fleetCode % 100; }
inline bool isAlive(const ShipRecord& s) { return s.status > kStatusSunk; }
inline bool hasEntered(const ShipRecord& s, int turn) { return turn >= s.entryTurn; }
inline Cell cellOf(const ShipRecord& s) { return {s.x, s.y}; }
inline bool isOnMap(const ShipRecord& s) { return isOnMap(s.x, s.y); }

// Whose orders the battle's control mode leaves to the player.
inline bool movesByHand(const BattleState& b, int side) { return sideControl(b.controlMode, side).movesByHand; }
inline bool firesByHand(const BattleState& b, int side) { return sideControl(b.controlMode, side).firesByHand; }
inline bool computerPlaysBoth(const BattleState& b) { return b.controlMode == kComputerPlaysBoth; }

}  // namespace kestra::engine
