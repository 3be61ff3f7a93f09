#pragma once
// A session's record handed to the page as it goes: before each wait, the
// record as it stands, closed as a window closed at that wait closes it, so
// that the browser's store holds it however the visit ends.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "game.hpp"
#include "record/recording_platform.hpp"
#include "screen/platform_wrapper.hpp"

namespace kestra::app {

// The record's lines as they are written, readable without a copy.
class RecordBuffer : public std::stringbuf {
 public:
  std::string_view written() const { return {pbase(), static_cast<std::size_t>(pptr() - pbase())}; }
};

// What the page's record list says of the session as it stands.
struct RecordListing {
  std::string scenario;
  std::string outcome;
};

// Hands the page what the record has gained since the last time and the
// lines that close it now, with its listing. A long session's record is
// never copied whole.
class RecordHandOver {
 public:
  RecordHandOver(const RecordBuffer& buffer, std::function<RecordListing()> listing)
      : buffer_(buffer), listing_(std::move(listing)) {}

  // Whether the record has gained lines, or tail differs, since the last hand-over.
  bool changed(const std::string& tail) const { return buffer_.written().size() != sent_ || tail != lastTail_; }
  void operator()(const std::string& tail);

 private:
  const RecordBuffer& buffer_;
  std::function<RecordListing()> listing_;
  std::size_t sent_ = 0;
  std::string lastTail_;
};

// In front of the recording platform: hands the record over before each
// wait, once the session has left the main menu (a session that never left
// it is not kept, as in the window game).
class SessionKeeper : public screen::PlatformWrapper {
 public:
  SessionKeeper(record::RecordingPlatform& recorder, const Game& game, RecordHandOver& handOver)
      : PlatformWrapper(static_cast<screen::Platform&>(recorder)),
        recorder_(recorder),
        game_(game),
        handOver_(handOver) {}

  std::optional<screen::InputEvent> waitEvent(const screen::Surface& surface, std::optional<int> timeoutMs) override;

 private:
  void keep(const screen::Surface& surface, bool timed);

  record::RecordingPlatform& recorder_;
  const Game& game_;
  RecordHandOver& handOver_;
  std::int64_t lastKeptMs_ = 0;
};

}  // namespace kestra::app
