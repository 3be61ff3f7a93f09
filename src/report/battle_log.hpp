#pragma once
// What an after-action report needs of each battle of a session, gathered
// from the battle events while the session is replayed.
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "battle/engine/battle_events.hpp"
#include "battle/engine/continuation.hpp"
#include "text/language.hpp"

namespace kestra::report {

enum class FinalStatus { Intact, Damaged, Sunk, LeftMap, NotEntered };

struct ShipEntry {
  int side = 0;
  int index = 0;
  int fleetCode = 0;
  std::string name;  // UTF-8
  int entryTurn = 1;
  // Where the battle's part of the record ends: at "全戦闘終了" as the game
  // lists it; in a battle cut short, as its events left the ship.
  FinalStatus status = FinalStatus::Intact;
};

// The state of both sides when a turn starts: ships afloat and the sum of
// their firepower as the status table shows it (one above the stored rating).
struct TurnPoint {
  int turn = 0;
  std::array<int, 2> afloat{};
  std::array<int, 2> firepower{};
};

struct SalvoRow {
  int turn = 0;
  engine::Salvo salvo;
};

struct StatusRow {
  int turn = 0;
  engine::ShipStatusChange change;
};

struct BattleLog {
  int number = 0;                                                      // 1, 2, ... in the session
  kestra::text::Language language = kestra::text::Language::Japanese;  // the edition the session was played in
  // The language of the report's own words: the session's unless told. The
  // game's names (scenario title, nations, ships) and quoted screens stay as
  // the session showed them.
  kestra::text::Language reportLanguage = kestra::text::Language::Japanese;
  std::uint32_t seed = 0;
  int era = 0;
  std::string eraLabel;
  std::string scenarioBytes;          // the scenario in memory as its file holds it, to know where it came from
  std::string scenarioName;           // the catalogue's title, the file's name, or empty for one built in the session
  std::array<std::string, 2> nation;  // of each side's flagship
  int controlMode = 0;
  std::array<std::vector<ShipEntry>, 2> ships;  // entry i - 1 is ship i
  std::vector<TurnPoint> turns;
  // Salvos and status changes in the order they happened: a salvo's change follows it.
  std::vector<std::variant<SalvoRow, StatusRow>> rows;
  // The whole battle state before each turn began, and that turn's number:
  // where the win chances are continued from.
  std::vector<engine::TurnStartState> turnStarts;
  std::vector<int> turnStartTurns;
  bool ended = false;  // "全戦闘終了" was reached
  int endTurn = 0;     // the turn counter shown then

  const ShipEntry& ship(int side, int index) const { return ships[side][index - 1]; }
};

// How much of each battle a logger keeps: all the report needs, or what its
// outcome line needs (the ships, the turn starts' counts and every ship's
// fate; no salvo rows, no battle states), as the page's record list does
// while the battle is played.
enum class LogDetail { Whole, Outcome };

// Listens to a replayed session and keeps one log a battle.
class BattleLogger : public engine::BattleListener {
 public:
  explicit BattleLogger(std::uint32_t seed, LogDetail detail = LogDetail::Whole) : seed_(seed), detail_(detail) {}
  const std::vector<BattleLog>& battles() const { return battles_; }
  std::vector<BattleLog>& battles() { return battles_; }

  void battleStarted(const Game& game) override;
  void turnBeginning(const Game& game) override;
  void turnStarted(const Game& game) override;
  void salvoFired(const Game& game, const engine::Salvo& salvo) override;
  void statusChanged(const Game& game, const engine::ShipStatusChange& change) override;
  void battleEnded(const Game& game) override;
  // The record has ended: a battle still going keeps what its events made of its ships.
  void recordEnded();

 private:
  std::uint32_t seed_;
  LogDetail detail_;
  std::vector<BattleLog> battles_;
};

std::string_view finalStatusName(FinalStatus status, kestra::text::Language language);
std::string_view sideName(int side);
// The control mode as the setup screen words it: who orders what.
std::string controlModeText(int mode, kestra::text::Language language);
// The turn the battle's part of the record ended in: the end turn, or the last turn started.
int lastTurn(const BattleLog& log);

}  // namespace kestra::report
