/*
 * Before a wait, the keeper builds the lines that would close the record now, and the hand-over
 * sends them with the bytes not yet sent.
 */
#include "web_record_keeping.hpp"

#include "record/record.hpp"
#include "screen/browser_platform.hpp"

namespace kestra::app {

namespace {

// A timed wait (a blinking prompt) hands the record over at most this often;
// an untimed one whenever the record has grown.
constexpr std::int64_t kTimedKeepIntervalMs = 2000;

}  // namespace

void RecordHandOver::operator()(const std::string& tail) {
  std::string_view written = buffer_.written();
  // With 500 bytes sent and 620 written, only the last 120 are copied. The tail is never counted
  // in sent_, as it is not in the buffer.
  std::string gained(written.substr(sent_));
  sent_ = written.size();
  lastTail_ = tail;
  const RecordListing listing = listing_();
  screen::keepSessionRecord(gained, tail, listing.scenario, listing.outcome);
}

std::optional<screen::InputEvent> SessionKeeper::waitEvent(const screen::Surface& surface,
                                                           std::optional<int> timeoutMs) {
  keep(surface, timeoutMs.has_value());
  return PlatformWrapper::waitEvent(surface, timeoutMs);
}

void SessionKeeper::keep(const screen::Surface& surface, bool timed) {
  if (!game_.shell.leftMainMenu) return;
  std::int64_t now = recorder_.nowMs();
  // After a hand-over at 5000 ms, a timed wait at 6500 is skipped and one at 7000 goes on.
  if (timed && now - lastKeptMs_ < kTimedKeepIntervalMs) return;
  record::RecordEntry closed;
  closed.event.kind = screen::InputEvent::Kind::Quit;
  std::string tail = recorder_.heldBack() + record::entryLine(closed) + record::recordTrailer(surface.textDump());
  if (!handOver_.changed(tail)) return;
  lastKeptMs_ = now;
  handOver_(tail);
}

}  // namespace kestra::app
