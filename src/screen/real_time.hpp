#pragma once
// The clocks and the pause rule of the platforms that run in real time (the
// window and the browser page).
#include <cstdint>

#include "screen/platform.hpp"

namespace kestra::screen {

// A monotonic clock in microseconds.
std::int64_t steadyMicroseconds();

// The machine's local time of day.
LocalTime machineLocalTime();

// Where each pause ends. A pause that follows the last one closely starts at
// that one's deadline, so a long run of short pauses (a ship drawn glyph by
// glyph) keeps its total length however late each one wakes.
class PauseDeadlines {
 public:
  // The deadline of a pause of units x 10 ms asked for at nowUs.
  std::int64_t next(std::int64_t nowUs, int units);

 private:
  std::int64_t lastUs_ = -1;
};

}  // namespace kestra::screen
