#include <optional>

#include "battle/engine/battle_events.hpp"
#include "battle/engine/movement.hpp"
#include "battle/engine/ship_drawing.hpp"
#include "game.hpp"
#include "screen/utf8.hpp"
#include "shell/input.hpp"
#include "shell/prompts.hpp"
#include "text/texts.hpp"

namespace kestra::engine {

namespace {

bool isTurn(MoveOrder order) { return order == MoveOrder::TurnLeft || order == MoveOrder::TurnRight; }

// The leader is redrawn where the order left it, and the line under the
// prompt that the questions and the followers use is cleared.
void closingDisplay(Game& game, int side, int leader) {
  if (game.screen.isShown()) game.screen.blanks(51, 17, 28);
  drawShipInStatusColour(game, side, leader);
}

void drawOrderPanel(Game& game, bool turnsAllowed) {
  screen::Surface& s = game.screen;
  s.button(460, 316, 620, 343);
  shell::drawCentredLabel(game, 540, 321, text::of(game, text::Id::orderAhead));
  if (turnsAllowed) {
    s.button(460, 346, 539, 373);
    shell::drawCentredLabel(game, 500, 351, text::of(game, text::Id::orderPort));
    s.button(541, 346, 620, 373);
    shell::drawCentredLabel(game, 581, 351, text::of(game, text::Id::orderStarboard));
  } else {
    s.fillBox(460, 346, 620, 373, screen::kDrawingBlack);
  }
  s.button(460, 376, 620, 403);
  shell::drawCentredLabel(game, 540, 381, text::of(game, text::Id::orderStop));
  s.scaledText(470, 412, text::of(game, text::Id::clickLeftButton), 1, 1, screen::kDrawingYellow);
}

// Highlight, prompt and panel, then the order the player clicks. The order
// follows from the click position alone, so a click in a gap between two
// buttons counts for a neighbour.
MoveOrder askOrder(Game& game, int side, int fleet) {
  screen::Surface& s = game.screen;
  const FleetState& fl = game.battle.sides[side].fleets[fleet];
  int leader = fl.fleetLeader;
  // A leader off the map gets the panel without the highlight and prompt.
  if (isOnMap(game.battle.sides[side].ships[leader])) {
    drawShip(game, side, leader, screen::kDrawingGreen);
    s.printAt(53, 16, side == kBlue ? screen::kTextCyan : screen::kTextRed,
              side == kBlue ? text::of(game, text::Id::orderBlueFleet) : text::of(game, text::Id::orderRedFleet));
    s.printNumber(fleet);
    s.print(")");
    s.printAt(65, 16, screen::kTextWhite, text::of(game, text::Id::orderQuestion));
  }
  bool turnsAllowed = fl.fleetTurnState < FleetTurnState::Turned;
  drawOrderPanel(game, turnsAllowed);
  MoveOrder order = shell::waitForChoice(game, [&](int x, int y) -> std::optional<MoveOrder> {
    if (x < 460 || x > 620 || y < 316 || y > 403) return std::nullopt;
    s.blanks(53, 16, 26);
    MoveOrder o = y > 375   ? MoveOrder::Stop
                  : y < 345 ? MoveOrder::Forward
                  : x > 540 ? MoveOrder::TurnRight
                            : MoveOrder::TurnLeft;
    // A leader that has turned this turn turns no more: the blanked band is dead.
    if (!turnsAllowed && isTurn(o)) return std::nullopt;
    return o;
  });
  s.fillBox(460, 316, 620, 430, screen::kDrawingBlack);
  return order;
}

// A three-line question beside the map answered with the movement YES/NO pair.
bool askMovementQuestion(Game& game, std::string_view first, std::string_view second, std::string_view third,
                         int lastRowBlanks) {
  screen::Surface& s = game.screen;
  s.printAt(57, 17, screen::kTextWhite, first);
  s.printAt(55, 18, screen::kTextWhite, second);
  s.printAt(55, 19, screen::kTextWhite, third);
  bool yes = shell::askYesNo(game, shell::kMovementYesNo);
  s.fillBox(420, 364, 638, 418, screen::kDrawingBlack);
  s.blanks(55, 17, 22);
  s.blanks(55, 18, 22);
  s.blanks(55, 19, lastRowBlanks);
  return yes;
}

bool confirmed(Game& game, int side, int leader, MoveOrder order) {
  if (isTurn(order)) return confirmTurn(game, side, leader, order);
  if (order == MoveOrder::Stop) return confirmStop(game, side, leader);
  return true;
}

}  // namespace

void carryOutOrder(Game& game, int side, int fleet, MoveOrder order) {
  FleetState& fl = game.battle.sides[side].fleets[fleet];
  int leader = fl.fleetLeader;
  if (order != MoveOrder::Wait && game.battle.listener) game.battle.listener->fleetOrdered(game, side, fleet, order);
  switch (order) {
    case MoveOrder::Wait: return;
    case MoveOrder::Stop:
      // The followers still close up behind the stopped leader.
      fl.fleetMoves = 0;
      closingDisplay(game, side, leader);
      return;
    case MoveOrder::Forward:
    case MoveOrder::TurnLeft:
    case MoveOrder::TurnRight: break;
  }
  drawShip(game, side, leader, screen::kDrawingBlack);
  game.battle.sides[side].ships[leader].movedThisTurn = true;
  if (order == MoveOrder::Forward) {
    stepForward(game, side, leader);
  } else {
    if (order == MoveOrder::TurnLeft) turnLeft(game, side, leader);
    else turnRight(game, side, leader);
    fl.fleetTurnState = FleetTurnState::Turned;  // one turn a turn for the leader
  }
  fl.fleetMoves -= 1;
  fl.fleetActed = true;
  closingDisplay(game, side, leader);
}

void playerLeaderAction(Game& game, int side, int fleet) {
  const FleetState& fl = game.battle.sides[side].fleets[fleet];
  shell::DecisionScope decided(game, shell::sideDecision(side));
  // NO to a question brings the panel back for the same leader.
  while (fl.fleetMoves >= 1) {
    MoveOrder order = askOrder(game, side, fleet);
    if (confirmed(game, side, fl.fleetLeader, order)) {
      carryOutOrder(game, side, fleet, order);
      return;
    }
  }
}

bool confirmTurn(Game& game, int side, int leader, MoveOrder turn) {
  const SideState& s = game.battle.sides[side];
  const ShipRecord& lead = s.ships[leader];
  const ShipRecord& next = s.ships[lead.nextShip];
  // A successor one step off on the far side of the turn would be two steps off.
  Heading awkward = turn == MoveOrder::TurnRight ? turnedLeft(lead.heading) : turnedRight(lead.heading);
  if (!isAlive(next) || next.heading != awkward) return true;
  return askMovementQuestion(game, text::of(game, text::Id::turnWarning1), text::of(game, text::Id::turnWarning2),
                             text::of(game, text::Id::turnWarning3), 23);
}

bool confirmStop(Game& game, int side, int leader) {
  const SideState& s = game.battle.sides[side];
  const ShipRecord& lead = s.ships[leader];
  auto ask = [&] {
    return askMovementQuestion(game, text::of(game, text::Id::stopWarning1), text::of(game, text::Id::stopWarning2),
                               text::of(game, text::Id::stopWarning3), 22);
  };
  // n counts the fleet's live ships up to the first that has not moved.
  int n = 0;
  bool unmoved = false;
  for (int i = leader; i <= game.battle.maxShips && !unmoved; ++i) {
    const ShipRecord& ship = s.ships[i];
    if (i > s.shipCount || fleetNumber(ship) != fleetNumber(lead) || !isAlive(ship)) continue;
    ++n;
    unmoved = !ship.movedThisTurn;
  }
  if (!unmoved) return true;
  if (n == 1) return ask();
  const ShipRecord& next = s.ships[lead.nextShip];
  if (trackDistance(cellOf(lead), cellOf(next)) > 3) return true;
  if (n > 2 || next.heading == lead.heading) return ask();
  // The successor right behind the leader would only stay where it is.
  if (cellOf(lead) == cellAhead(cellOf(next), next.heading)) return ask();
  return true;
}

}  // namespace kestra::engine
