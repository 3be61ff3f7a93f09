#include <algorithm>

#include "battle/engine/auto_movement.hpp"
#include "game.hpp"

namespace kestra::engine {

namespace {

// The leader whose order is being chosen, with what the choice looks at.
struct AutoLeader {
  Game& game;
  int side;
  int fleet;
  int index;

  ShipRecord& ship() const { return game.battle.sides[side].ships[index]; }
  const ShipRecord& successor() const { return game.battle.sides[side].ships[ship().nextShip]; }
  FleetTurnState turnState() const { return game.battle.sides[side].fleets[fleet].fleetTurnState; }
  bool mayTurn() const { return turnState() < FleetTurnState::Turned; }

  MoveOrder forward() const { return cellAheadCheck(game, side, index); }

  // A leader never stops before its first move of the turn.
  MoveOrder stopRequest() const { return ship().movedThisTurn ? MoveOrder::Stop : forward(); }

  // A turn that would leave the successor two steps off the new course is not
  // made: the leader goes on instead. (Turns are only chosen while the fleet
  // has not turned or stopped, so this never has to stop it.)
  MoveOrder turning(MoveOrder turn) const {
    Heading h = ship().heading;
    Heading after = turn == MoveOrder::TurnRight ? turnedRight(h) : turnedLeft(h);
    const ShipRecord& next = successor();
    if (fleetNumber(next) != fleet || next.heading == h || next.heading == after) return turn;
    return forward();
  }

  // The order for a course error e (1..6, 6 on course), as one turn or none.
  MoveOrder byCourseError(int e) const {
    if (e == 3) e = 10 * game.random.uniform() < 5 ? 2 : 4;  // opposite course: either way
    MoveOrder turn = e <= 2 ? MoveOrder::TurnLeft : MoveOrder::TurnRight;
    switch (e) {
      case 1:
      case 5:
        if (mayTurn()) return turning(turn);
        return turnState() == FleetTurnState::Turned ? forward() : stopRequest();
      case 2:
      case 4: return mayTurn() ? turning(turn) : stopRequest();
      default: return forward();
    }
  }

  MoveOrder choose() {
    ShipRecord& lead = ship();
    BattleState& b = game.battle;
    // Waiting for the column: the ship behind has fallen too far back.
    const ShipRecord& behind = b.sides[side].ships[index + 1];
    if (lead.movedThisTurn && fleetNumber(behind) == fleet && trackDistance(cellOf(lead), cellOf(behind)) > 5 &&
        rowDistance(cellOf(lead), cellOf(behind)) > 2)
      return stopRequest();
    MoveOrder away = edgeAvoidance(cellOf(lead), lead.heading);
    if (away != MoveOrder::Forward) return mayTurn() ? turning(away) : stopRequest();
    // A column still bent from the last turn is held straight once first.
    const ShipRecord& next = successor();
    if (turnState() == FleetTurnState::None && fleetNumber(next) == fleet && next.heading != lead.heading) {
      b.sides[side].fleets[fleet].fleetTurnState = FleetTurnState::HeldStraight;
      return forward();
    }
    int e = headingNumber(lead.heading) - headingNumber(chooseAutoHeading(game, side, index));
    if (e < 1) e += 6;
    return byCourseError(e);
  }
};

}  // namespace

void autoLeaderAction(Game& game, int side, int fleet) {
  const FleetState& fl = game.battle.sides[side].fleets[fleet];
  if (fl.fleetMoves < 1) return;
  carryOutOrder(game, side, fleet, AutoLeader{game, side, fleet, fl.fleetLeader}.choose());
}

MoveOrder edgeAvoidance(Cell c, Heading heading) {
  struct Rule {
    bool applies;
    Heading heading;
    MoveOrder order;
  };
  using enum Heading;
  const Rule rules[] = {
      {c.y < 1, B, MoveOrder::TurnLeft},
      {c.y < 1, C, MoveOrder::TurnRight},
      {c.y > 30, E, MoveOrder::TurnLeft},
      {c.y > 30, F, MoveOrder::TurnRight},
      {c.x < 5 && c.y > 15, A, MoveOrder::TurnRight},
      {c.x < 5 && c.y < 16, A, MoveOrder::TurnLeft},
      {c.x > 74 && c.y < 16, D, MoveOrder::TurnRight},
      {c.x > 74 && c.y > 15, D, MoveOrder::TurnLeft},
      {c.x < 3, B, MoveOrder::TurnRight},
      {c.x < 3, F, MoveOrder::TurnLeft},
      {c.x > 76, C, MoveOrder::TurnLeft},
      {c.x > 76, E, MoveOrder::TurnRight},
  };
  for (const Rule& rule : rules)
    if (rule.applies && rule.heading == heading) return rule.order;
  return MoveOrder::Forward;
}

Heading chooseAutoHeading(const Game& game, int side, int leader) {
  const BattleState& b = game.battle;
  const ShipRecord& lead = b.sides[side].ships[leader];
  const SideState& enemy = b.sides[1 - side];
  // The reference enemy: the first live ship of the other side, wherever it is.
  int t = 1;
  while (t <= b.maxShips && !isAlive(enemy.ships[t])) ++t;
  if (t > b.maxShips) return lead.heading;  // nobody to steer by: hold the course
  const ShipRecord& target = enemy.ships[t];

  using enum Heading;
  Heading d;
  if (target.x > lead.x) d = target.y < lead.y - 2 ? C : target.y > lead.y + 2 ? E : D;
  else d = target.y < lead.y - 2 ? B : target.y > lead.y + 2 ? F : A;

  int salvos = 0;
  for (int i = 1; i <= b.maxShips; ++i)
    if (fleetNumber(b.sides[side].ships[i]) == fleetNumber(lead))
      salvos = std::max(salvos, b.sides[side].gunState[i].salvosFired);
  if (game.battle.rules[side].salvoLimit < salvos) return opposite(d);  // fired enough: turn away for good

  int range = game.battle.rules[side].closestRange;

  int dist = trackDistance(cellOf(lead), cellOf(target));
  int dy = rowDistance(cellOf(lead), cellOf(target));
  if (dist > 2 * range || dy > range) return d;
  if (dist > 2 * range - 4 && dy > range - 2) return target.heading;
  return opposite(d);
}

MoveOrder cellAheadCheck(const Game& game, int side, int leader) {
  const BattleState& b = game.battle;
  const ShipRecord& lead = b.sides[side].ships[leader];
  Cell ahead = cellAhead(cellOf(lead), lead.heading);
  // Ships that have not entered or stand off the map count; wrecks do not.
  for (int s : {kBlue, kRed}) {
    for (int i = 1; i <= b.sides[s].shipCount; ++i) {
      const ShipRecord& other = b.sides[s].ships[i];
      if (isAlive(other) && cellOf(other) == ahead) return s == side && b.step < 2 ? MoveOrder::Wait : MoveOrder::Stop;
    }
  }
  return MoveOrder::Forward;
}

}  // namespace kestra::engine
