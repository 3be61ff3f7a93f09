// kestra-scenario-script ORDER SCRIPT
// Turns one built-in scenario's order of battle (scenarios/oob/<slot>.txt) into
// a kestra-headless click script that builds it with the scenario builder from
// the main menu and saves it in its slot. Every click is the centre of a box on
// the builder's screens, so the file holds only what a player could build.
// The order of battle is checked against the ship database first: a mistake in
// it stops the build instead of quietly making another scenario.
#include <array>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "builder/class_choice.hpp"
#include "builder/deployment.hpp"
#include "builder/era_and_fleets.hpp"
#include "builder/fleet_entry.hpp"
#include "builder/nation_grid.hpp"
#include "builder/ship_naming.hpp"
#include "game.hpp"
#include "screen/scripted_platform.hpp"
#include "shell/program.hpp"
#include "shell/prompts.hpp"
#include "shipdb/tables.hpp"
#include "storage/slot_files.hpp"
#include "storage/slot_picker.hpp"
#include "text/texts.hpp"

using namespace kestra;

namespace {

// One group line of the file: ships of one class entered together. entryTurn, code and heading
// stay 0 unless the group leads a new fleet.
struct Group {
  // Kept so that check can still name the line after parsing is done.
  int line = 0;
  int classGroup = 0;
  int classNumber = 0;
  int count = 0;
  bool flagship = false;
  int entryTurn = 0;  // a new fleet's only
  // Map cell as row * 100 + column: 2315 is row 23, column 15.
  int code = 0;
  // 1 to 6 for the letters A to F.
  int heading = 0;
  bool ownNames = false;
  // One name a ship, in the order the ships are entered.
  std::vector<std::string> names;
};

// One side's fleet list. ships is the number the side line declares; check compares it with the
// sum of the groups' counts.
struct Navy {
  int nation = 0;
  int ships = 0;
  std::vector<Group> groups;
};

// The whole file once parsed. A slot or era of 0 means that no line has set it; navies holds BLUE
// first, then RED.
struct OrderOfBattle {
  char slot = 0;
  int era = 0;
  std::array<Navy, 2> navies;
};

struct Failure : std::runtime_error {
  Failure(int line, const std::string& what) : std::runtime_error(std::to_string(line) + ": " + what) {}
};

int wholeNumber(const std::string& word, int line) {
  size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoi accepts a number with other text after it, so the count of characters used must equal the
  // word's length: "12x" uses 2 of 3 and fails. A sign is accepted; the ranges are left to check.
  if (used == 0 || used != word.size()) throw Failure(line, "'" + word + "' is not a whole number");
  return value;
}

bool yesNo(const std::string& word, int line) {
  if (word == "YES") return true;
  if (word == "NO") return false;
  throw Failure(line, "expected YES or NO, not '" + word + "'");
}

// Needs the nation names already filled in, which main does before it calls parse.
int nationCode(const Game& game, const std::string& name, int line) {
  for (int code = 1; code <= shipdb::kNationCount; ++code)
    if (shipdb::nationName(game, code) == name) return code;
  throw Failure(line, "no nation '" + name + "'");
}

// Reads the rest of a group line: seven required words, then names up to the end of the line. Only
// the form is judged here; check compares the values with the ship database and the number of
// names with the count.
Group parseGroup(std::istringstream& words, int line) {
  Group g;
  g.line = line;
  std::string cls, count, flagship, entry, code, heading, own;
  if (!(words >> cls >> count >> flagship >> entry >> code >> heading >> own))
    throw Failure(line, "a group needs class, n, flagship, entry, code, heading, own names and names");
  // The first dash splits the class: "2-15" is group 2, number 15. An empty half fails in
  // wholeNumber.
  size_t dash = cls.find('-');
  if (dash == std::string::npos) throw Failure(line, "class '" + cls + "' is not group-number");
  g.classGroup = wholeNumber(cls.substr(0, dash), line);
  g.classNumber = wholeNumber(cls.substr(dash + 1), line);
  g.count = wholeNumber(count, line);
  g.flagship = yesNo(flagship, line);
  if (g.flagship) {
    g.entryTurn = wholeNumber(entry, line);
    g.code = wholeNumber(code, line);
    if (heading.size() != 1 || heading[0] < 'A' || heading[0] > 'F')
      throw Failure(line, "heading '" + heading + "' is not A..F");
    // 'A' becomes 1 and 'C' becomes 3; deploy turns the number back into a letter for its comment.
    g.heading = heading[0] - 'A' + 1;
  } else if (entry != "-" || code != "-" || heading != "-") {
    throw Failure(line, "a group that joins its fleet takes the fleet's entry turn and heading: write '-'");
  }
  g.ownNames = yesNo(own, line);
  for (std::string name; words >> name;) g.names.push_back(name);
  return g;
}

// Slot and era may stand anywhere, but BLUE must come before RED, and each group belongs to the
// side line last read above it.
OrderOfBattle parse(std::istream& in, const Game& game) {
  OrderOfBattle order;
  Navy* navy = nullptr;
  int sidesSeen = 0;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::istringstream words(text);
    std::string keyword;
    // Blank lines and comments are skipped but still counted, so reported line numbers match the
    // file.
    if (!(words >> keyword) || keyword[0] == '#') continue;
    if (keyword == "slot") {
      std::string slot;
      words >> slot;
      if (slot.size() != 1 || !((slot[0] >= '1' && slot[0] <= '9') || (slot[0] >= 'A' && slot[0] <= 'Z')))
        throw Failure(line, "slot '" + slot + "' is not 1..9 or A..Z");
      order.slot = slot[0];
    } else if (keyword == "era") {
      std::string era;
      words >> era;
      order.era = wholeNumber(era, line);
    } else if (keyword == "side") {
      std::string colour, nation, ships;
      words >> colour >> nation >> ships;
      const char* expected = sidesSeen == 0 ? "BLUE" : "RED";
      // A third side line is refused here too, before it could index past the two navies.
      if (sidesSeen > 1 || colour != expected) throw Failure(line, std::string("expected side ") + expected);
      navy = &order.navies[sidesSeen++];
      navy->nation = nationCode(game, nation, line);
      navy->ships = wholeNumber(ships, line);
    } else if (keyword == "group") {
      if (!navy) throw Failure(line, "a group before its side");
      navy->groups.push_back(parseGroup(words, line));
    } else {
      throw Failure(line, "unknown line '" + keyword + "'");
    }
  }
  if (!order.slot || order.era == 0 || sidesSeen != 2) throw Failure(0, "needs slot, era and both sides");
  return order;
}

// What the builder would refuse or do differently from what the file says.
void check(const OrderOfBattle& order, const Game& game) {
  if (order.era < 1 || order.era > 6) throw Failure(0, "era is 1..6");
  for (const Navy& navy : order.navies) {
    if (navy.ships < 1 || navy.ships > 46) throw Failure(0, "a navy has 1..46 ships");
    // Class numbers are valid only within the nation's own range, both ends included.
    auto [firstClass, lastClass] = shipdb::nationClassRange(navy.nation);
    // Number of the group's first ship in its navy, counted from 1 as in clickScript.
    int s0 = 1;
    for (const Group& g : navy.groups) {
      if (g.classGroup != shipdb::nationClassGroup(navy.nation) || g.classNumber < firstClass ||
          g.classNumber > lastClass)
        throw Failure(g.line, "the class is not one of the navy's nation");
      int maxSisters = shipdb::classRecord(game, g.classGroup, g.classNumber).maxSisters;
      // The count may exceed neither the class's ships nor the places left in the navy. With 10
      // ships and s0 at 8, a count of 3 ends at ship 10 and passes; 4 would end at 11 and fails.
      if (g.count < 1 || g.count > maxSisters || s0 + g.count - 1 > navy.ships)
        throw Failure(g.line, "the sister grid has no box " + std::to_string(g.count));
      // enterGroup clicks no flagship answer for the first group, so a file that says NO there
      // could not be carried out.
      if (s0 == 1 && !g.flagship) throw Failure(g.line, "a navy's first group leads fleet 1");
      if (g.flagship) {
        if (g.entryTurn < 1 || g.entryTurn > 20) throw Failure(g.line, "entry turn is 1..20");
        // Undoes the packing of the cell code, as deploy does: 2315 / 100 is 23 and 2315 % 100 is
        // 15.
        int row = g.code / 100, column = g.code % 100;
        if (row < 1 || row > 32 || column < 1 || column > 40) throw Failure(g.line, "no map cell has that code");
      }
      if (static_cast<int>(g.names.size()) != g.count) throw Failure(g.line, "give one name a ship");
      for (int k = 0; k < g.count; ++k) {
        // Own names may be picked from anywhere in the class's list. Without them the k-th ship
        // must carry the k-th name of that list, since no name is clicked for it.
        bool listed = false;
        for (int j = 1; j <= maxSisters; ++j)
          listed = listed || shipdb::classShipName(game, g.classGroup, g.classNumber, j) == g.names[k];
        if (!listed) throw Failure(g.line, g.names[k] + " is not a name of the class");
        if (!g.ownNames && shipdb::classShipName(game, g.classGroup, g.classNumber, k + 1) != g.names[k])
          throw Failure(g.line, "without own names the ships take the class's first names: " +
                                    shipdb::classShipName(game, g.classGroup, g.classNumber, k + 1));
      }
      s0 += g.count;
    }
    // Too many ships are caught group by group above, so what this finds is a navy whose groups
    // leave places unfilled.
    if (s0 - 1 != navy.ships) throw Failure(0, "the groups of a navy must add up to its ship count");
  }
}

// The script, one click a line, each after a comment that says what it answers.
class Script {
 public:
  // The description must stay on one line: text after a newline would stand in the script as a
  // command of its own.
  void click(int x, int y, const std::string& what) { out_ << "# " << what << "\nclick " << x << " " << y << "\n"; }
  void click(shell::Point at, const std::string& what) { click(at.x, at.y, what); }
  void click(const shell::Rect& box, const std::string& what) { click(box.centre(), what); }
  std::string text() const { return out_.str(); }

 private:
  std::ostringstream out_;
};

// The YES and NO boxes lie in different places on different screens, so the caller passes the pair
// that belongs to the question.
void answer(Script& s, const shell::YesNoPair& pair, bool yes, const std::string& what) {
  s.click(yes ? pair.yes : pair.no, what);
}
// The builder's YES/NO questions, and the flagship and naming questions.
void pair(Script& s, bool yes, const std::string& what) { answer(s, shell::kQuestionYesNo, yes, what); }
void groupPair(Script& s, bool yes, const std::string& what) { answer(s, shell::kNamingYesNo, yes, what); }

// Answers the three questions on a navy's make-up, in the order they are clicked. clickScript does
// this for both sides before it enters any group.
void composeNavy(Script& s, const Navy& navy, const std::string& side, const Game& game) {
  pair(s, true, side + ": all ships of one nation");
  s.click(builder::nationBox(navy.nation), side + ": " + shipdb::nationName(game, navy.nation));
  s.click(builder::shipCountBox(navy.ships), side + ": " + std::to_string(navy.ships) + " ships");
}

// Places a new fleet: cell, then heading, then the YES that confirms both.
void deploy(Script& s, const Group& g, const Game& game) {
  int row = g.code / 100, column = g.code % 100;
  s.click(builder::deploymentCellPoint(row, column), "position " + std::to_string(g.code));
  s.click(builder::headingBox(engine::headingOfNumber(g.heading)),
          std::string("heading ") + static_cast<char>('A' + g.heading - 1));
  answer(s, shell::kDeploymentYesNo, true, text::of(game, text::Id::isThisRight) + " YES");
}

// Clicks one group through the builder. The clicks carry no sign of which question they answer, so
// their order and the conditions for leaving one out must follow the builder's screens exactly;
// one click too many or too few shifts all that follow.
void enterGroup(Script& s, const Group& g, int s0, const Game& game) {
  s.click(builder::classBox(g.classNumber),
          "ship " + std::to_string(s0) + ": class " + std::string(shipdb::classLabel(g.classGroup, g.classNumber)));
  s.click(builder::sisterBox(g.count), std::to_string(g.count) + " sisters");
  if (s0 > 1) groupPair(s, g.flagship, g.flagship ? "flagship of a new fleet" : "joins the fleet above");
  if (g.flagship) {
    s.click(builder::entryTurnBox(g.entryTurn), "enters on turn " + std::to_string(g.entryTurn));
  }
  groupPair(s, g.ownNames, g.ownNames ? "own names" : "the class's names");
  if (g.ownNames) {
    int maxSisters = shipdb::classRecord(game, g.classGroup, g.classNumber).maxSisters;
    // Names are clicked in the file's order, each in the box of its place in the class's list.
    // check has made sure that every name is found; a missing one would leave out a click.
    for (const std::string& name : g.names)
      for (int k = 1; k <= maxSisters; ++k)
        if (shipdb::classShipName(game, g.classGroup, g.classNumber, k) == name) {
          s.click(builder::nameBox(k), name);
          break;
        }
  }
  // A group that joins a fleet has no position of its own, so only a flagship's group is deployed.
  if (g.flagship) deploy(s, g, game);
}

// Lays out the whole run: main menu, era, both navies' make-up, then each side's groups, and last
// the save into the slot. Expects an order that check has passed, as it tests nothing itself.
std::string clickScript(const OrderOfBattle& order, const Game& game, const std::string& source) {
  Script s;
  s.click(shell::menuButton(2), "built from " + source + ": " + text::of(game, text::Id::menuBuild));
  s.click(builder::eraBox(order.era), "era " + std::string(shipdb::eraLabel(order.era)));
  const std::array<std::string, 2> sideName = {"BLUE", "RED"};
  for (int side : {0, 1}) composeNavy(s, order.navies[side], sideName[side], game);
  for (int side : {0, 1}) {
    pair(s, false, sideName[side] + ": ratings from the database");
    // Starts again at 1 for each side. Groups of 3 and 2 ships begin at ships 1 and 4.
    int s0 = 1;
    for (const Group& g : order.navies[side].groups) {
      enterGroup(s, g, s0, game);
      s0 += g.count;
    }
  }
  pair(s, true, text::of(game, text::Id::saveQuestion) + " YES");
  s.click(storage::slotButton(storage::slotOfChar(order.slot)), std::string("slot ") + order.slot);
  pair(s, true, text::of(game, text::Id::menuQuestion) + " YES");
  return s.text();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kestra-scenario-script ORDER SCRIPT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "kestra-scenario-script: cannot read " << argv[1] << "\n";
    return 2;
  }
  // The game is not run here; it only holds the tables and texts that parsing, checking and the
  // script's comments read. Both preparing calls must come before parse.
  screen::ScriptedPlatform platform;
  auto game = std::make_unique<Game>(platform);
  shipdb::fillNationNames(*game);
  shipdb::prepareClassTables(*game);
  try {
    OrderOfBattle order = parse(in, *game);
    // Checked before the output is opened, because opening empties an existing script; a faulty
    // order leaves the old one as it was.
    check(order, *game);
    std::ofstream out(argv[2], std::ios::binary);
    out << clickScript(order, *game, argv[1]);
    // A file that could not be opened shows up here as well, since writing to it leaves the stream
    // failed.
    if (!out) {
      std::cerr << "kestra-scenario-script: cannot write " << argv[2] << "\n";
      return 1;
    }
  } catch (const Failure& failure) {
    std::cerr << argv[1] << ":" << failure.what() << "\n";
    return 1;
  }
  return 0;
}
