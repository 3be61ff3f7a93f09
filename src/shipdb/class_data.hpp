#pragma once
// The compiled-in ship database as the game's data gives it: the nations, the
// eras, the five class groups and the ship names of every class.
#include <array>
#include <string_view>

#include "shipdb/tables.hpp"
#include "text/text_id.hpp"

namespace kestra::shipdb {

inline constexpr int kEraCount = 6;
inline constexpr int kShipNameCount = 383;

struct NationSource {
  text::Id name;
  text::Id navyName;  // the nation's navy, as the builder names it
  int classGroup;
  int firstClass;
  int lastClass;
};

// The six ratings in the order the data and the viewer list them.
enum RatingItem { kFirepower, kPenetration, kDurability, kBeltArmour, kDeckArmour, kMovement };

struct ClassSource {
  std::string_view label;
  std::string_view shortName;
  int nation;
  int maxSisters;
  int year;                   // encoded like ClassRecord::classYear
  std::array<int, 6> rating;  // indexed by RatingItem
  std::array<int, 3> refit;   // durability, deck armour, movement after refit
};

// Where the display copy of the viewer shows something other than the class data.
struct DisplayRatingText {
  int group;
  int classNumber;
  RatingItem item;
  std::string_view text;
};
struct DisplayLabelText {
  int group;
  int classNumber;
  std::string_view label;
};

extern const std::array<NationSource, kNationCount> kNations;     // nation codes 1..13
extern const std::array<std::string_view, kEraCount> kEraLabels;  // eras 1..6
extern const std::array<std::array<ClassSource, kClassesPerGroup>, kClassGroups> kClassSources;
// Every ship name, in group and class order; each class takes the next maxSisters.
extern const std::array<std::string_view, kShipNameCount> kShipNames;
extern const std::array<DisplayRatingText, 12> kDisplayRatingTexts;
extern const std::array<DisplayLabelText, 1> kDisplayLabelTexts;

}  // namespace kestra::shipdb
