#include "net/connection.hpp"

#include <algorithm>

namespace kestra::net {

namespace {

using Clock = std::chrono::steady_clock;

// A peer that said goodbye may still take a moment to take our last bytes.
constexpr int kLeaveDrainMs = 2000;

constexpr char kBroke[] = "the connection to the other game broke: ";

}  // namespace

Connection::Connection(std::unique_ptr<Link> link, bool mayBeWebSocket)
    : link_(std::move(link)),
      wire_(mayBeWebSocket ? Wire::Undecided : Wire::Raw),
      lastHeard_(Clock::now()),
      lastSent_(Clock::now()) {}

Connection::~Connection() { closeNow(); }

void Connection::closeNow() { link_.reset(); }

void Connection::lost(const std::string& why, text::Id headline) {
  closeNow();
  throw SessionLost{why, headline};
}

void Connection::flush() {
  while (!outgoing_.empty() && link_) {
    LinkResult sent = link_->sendSome(outgoing_);
    if (sent.kind == LinkResult::Kind::Nothing) break;
    if (sent.kind == LinkResult::Kind::Closed) {
      // The other game has gone: what it sent before is still read, then its close.
      outgoing_.clear();
      return;
    }
    if (sent.kind == LinkResult::Kind::Broken) lost(kBroke + sent.why);
    outgoing_.erase(0, sent.count);
    lastSent_ = Clock::now();
  }
  if (outgoing_.size() > kLargestBacklog) lost("the other game stopped taking what this one sends");
}

std::string Connection::onWire(const std::string& frame) const {
  return wire_ == Wire::WebSocket ? webSocketFrame(WebSocketOpcode::Binary, frame) : frame;
}

void Connection::send(const Message& message) {
  if (!link_) return;
  if (wire_ == Wire::Undecided) {
    held_.push_back(encodeFrame(message));
    return;
  }
  outgoing_ += onWire(encodeFrame(message));
  flush();
}

void Connection::take(const char* bytes, size_t count) {
  if (wire_ == Wire::Raw) return reader_.feed(bytes, count);
  if (wire_ == Wire::WebSocket) return takeWebSocket(bytes, count);
  firstBytes_.append(bytes, count);
  if (firstBytes_.size() < 4) return;
  if (!looksLikeHttp(firstBytes_)) {
    wire_ = Wire::Raw;
    reader_.feed(firstBytes_.data(), firstBytes_.size());
  } else {
    size_t end = firstBytes_.find("\r\n\r\n");
    if (end == std::string::npos) {
      if (firstBytes_.size() > kLargestUpgradeRequest)
        throw ProtocolError{"an HTTP request of more than " + std::to_string(kLargestUpgradeRequest) + " bytes"};
      return;
    }
    outgoing_ += upgradeAnswer(std::string_view(firstBytes_).substr(0, end + 4));
    wire_ = Wire::WebSocket;
    std::string rest = firstBytes_.substr(end + 4);
    takeWebSocket(rest.data(), rest.size());
  }
  firstBytes_.clear();
  // What this game said meanwhile goes out now, on the wire the other game speaks.
  for (const std::string& frame : held_) outgoing_ += onWire(frame);
  held_.clear();
  flush();
}

void Connection::takeWebSocket(const char* bytes, size_t count) {
  webSocket_.feed(bytes, count);
  while (auto frame = webSocket_.next()) {
    switch (frame->opcode) {
      case WebSocketOpcode::Binary:
      case WebSocketOpcode::Continuation: reader_.feed(frame->payload.data(), frame->payload.size()); break;
      case WebSocketOpcode::Ping: outgoing_ += webSocketFrame(WebSocketOpcode::Pong, frame->payload); break;
      case WebSocketOpcode::Pong: break;
      case WebSocketOpcode::Close: lost("the other game closed the connection");
      case WebSocketOpcode::Text: throw ProtocolError{"a WebSocket text message"};
    }
  }
}

std::optional<Message> Connection::receive(int waitMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    if (!link_) throw SessionLost{"the connection is closed"};
    // Said on every call: a game that only listens must still be heard.
    if (Clock::now() - lastSent_ >= kKeepAliveEvery) send(Ping{});
    try {
      while (auto message = reader_.next()) {
        lastHeard_ = Clock::now();
        if (std::holds_alternative<Ping>(*message)) continue;
        if (auto* bye = std::get_if<Bye>(&*message)) lost("the other game left: " + bye->why, text::Id::netEndPeerLeft);
        if (auto* refused = std::get_if<Refuse>(&*message))
          lost("the other game refused this one: " + refused->why, text::Id::netEndRefusedByPeer);
        return message;
      }
    } catch (const ProtocolError& error) {
      refuse(error.why);
      throw SessionLost{"the other game was refused: it sent " + error.why, text::Id::netEndPeerRefused};
    }
    int wait = std::min(remainingMs(deadline), static_cast<int>(kKeepAliveEvery.count()));
    std::string failed = link_->waitReady(wait, !outgoing_.empty());
    if (!failed.empty()) lost("waiting for the other game failed: " + failed);
    char chunk[16384];
    LinkResult got = link_->receiveSome(chunk, sizeof chunk);
    if (got.kind == LinkResult::Kind::Closed) lost("the other game closed the connection");
    if (got.kind == LinkResult::Kind::Broken) lost(kBroke + got.why);
    if (got.kind == LinkResult::Kind::Moved) {
      lastHeard_ = Clock::now();
      try {
        take(chunk, got.count);
      } catch (const ProtocolError& error) {
        refuse(error.why);
        throw SessionLost{"the other game was refused: it sent " + error.why, text::Id::netEndPeerRefused};
      }
      continue;
    }
    flush();
    if (Clock::now() - lastHeard_ >= kPeerSilenceLimit)
      lost("nothing heard from the other game for " + std::to_string(kPeerSilenceLimit.count() / 1000) + " seconds");
    if (remainingMs(deadline) == 0) return std::nullopt;
  }
}

void Connection::leave(const std::string& why) {
  if (!link_) return;
  send(Bye{why});
  // Our last bytes go out before the close, and the peer's are taken so that
  // the close is not a reset that could drop them on the way.
  if (link_) link_->shutdownSending();
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kLeaveDrainMs);
  while (link_ && remainingMs(deadline) > 0) {
    if (!link_->waitReady(remainingMs(deadline), false).empty()) break;
    char chunk[4096];
    LinkResult got = link_->receiveSome(chunk, sizeof chunk);
    if (got.kind == LinkResult::Kind::Closed || got.kind == LinkResult::Kind::Broken) break;
  }
  closeNow();
}

void Connection::refuse(const std::string& why) {
  if (!link_) return;
  // A peer whose wire is not known yet (a broken HTTP request) gets no message it could read.
  if (wire_ != Wire::Undecided) outgoing_ += onWire(encodeFrame(Refuse{why}));
  flush();
  closeNow();
}

}  // namespace kestra::net
