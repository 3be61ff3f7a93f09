/*
 * Gives GoogleTest readable output for the battle engine's values in failure messages. The
 * overloads stand in the engine's own namespace because GoogleTest finds PrintTo by the argument's
 * type. A test has to include this header before it compares such values, or the default printing
 * is used.
 */
#pragma once
// How a failing test shows the battle engine's values: "(12, 7)" for a cell,
// the name of an order or a range band, rather than their bytes.
#include <ostream>

#include "battle/engine/continuation.hpp"
#include "battle/engine/hex_map.hpp"
#include "battle/engine/movement.hpp"

namespace kestra::engine {

inline void PrintTo(const Cell& cell, std::ostream* out) { *out << "(" << cell.x << ", " << cell.y << ")"; }

// The leading word tells the two kinds of coordinates apart: "pixel (12, 7)" against "(12, 7)" for
// a cell.
inline void PrintTo(const Pixel& pixel, std::ostream* out) { *out << "pixel (" << pixel.x << ", " << pixel.y << ")"; }

// Each case returns, so the last line is reached only by a value without a name: 9 would print as
// "MoveOrder 9".
inline void PrintTo(MoveOrder order, std::ostream* out) {
  switch (order) {
    case MoveOrder::Forward: *out << "Forward"; return;
    case MoveOrder::TurnLeft: *out << "TurnLeft"; return;
    case MoveOrder::TurnRight: *out << "TurnRight"; return;
    case MoveOrder::Stop: *out << "Stop"; return;
    case MoveOrder::Wait: *out << "Wait"; return;
  }
  *out << "MoveOrder " << static_cast<int>(order);
}

// Some names are the same as in MoveOrder, so "TurnLeft" alone does not tell which type was
// printed.
inline void PrintTo(FollowAction action, std::ostream* out) {
  switch (action) {
    case FollowAction::Stay: *out << "Stay"; return;
    case FollowAction::TurnLeft: *out << "TurnLeft"; return;
    case FollowAction::TurnRight: *out << "TurnRight"; return;
    case FollowAction::Forward: *out << "Forward"; return;
  }
  *out << "FollowAction " << static_cast<int>(action);
}

// The cast makes an unnamed value print as a number, whatever the enum's underlying type.
inline void PrintTo(RangeBand band, std::ostream* out) {
  switch (band) {
    case RangeBand::PointBlank: *out << "PointBlank"; return;
    case RangeBand::Short: *out << "Short"; return;
    case RangeBand::Medium: *out << "Medium"; return;
    case RangeBand::Long: *out << "Long"; return;
  }
  *out << "RangeBand " << static_cast<int>(band);
}

inline void PrintTo(ContinuationEnd end, std::ostream* out) {
  switch (end) {
    case ContinuationEnd::BlueWins: *out << "BlueWins"; return;
    case ContinuationEnd::RedWins: *out << "RedWins"; return;
    case ContinuationEnd::BothSunk: *out << "BothSunk"; return;
    case ContinuationEnd::Unfinished: *out << "Unfinished"; return;
  }
  *out << "ContinuationEnd " << static_cast<int>(end);
}

// Calls the overload above directly, because << does not look for PrintTo. A result reads "RedWins
// at turn 12".
inline void PrintTo(const ContinuationResult& result, std::ostream* out) {
  PrintTo(result.end, out);
  *out << " at turn " << result.endTurn;
}

}  // namespace kestra::engine
