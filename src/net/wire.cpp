/*
 * Turns messages into bytes and back. A frame is a big-endian 32-bit length and a body, which is a
 * type byte followed by that type's fields. encodeFrame and decodeMessage go through the fields in
 * the same order, so a change to one needs the same change in the other. FrameReader gathers
 * received bytes, cuts whole bodies out of them and has them decoded; malformed input throws
 * ProtocolError.
 */
#include "net/wire.hpp"

#include <cstring>

namespace kestra::net {

namespace {

// These numbers travel, and each is one more than the message's index in the Message variant. The
// enum, kNames and the variant must therefore keep the same order, and a new type has to go in at
// the same place in all three.
enum class Type : std::uint8_t {
  Hello = 1,
  Commit,
  Reveal,
  SlotFile,
  FilesDone,
  FilesDigest,
  Start,
  Answer,
  Ready,
  Check,
  Ping,
  Bye,
  Refuse
};

constexpr const char* kNames[] = {"Hello",  "Commit", "Reveal", "SlotFile", "FilesDone", "FilesDigest", "Start",
                                  "Answer", "Ready",  "Check",  "Ping",     "Bye",       "Refuse"};

// What an answer's event byte says.
enum class EventCode : std::uint8_t { TimedOut = 0, LeftPress = 1, KeyPress = 2 };

class Writer {
 public:
  void u8(std::uint8_t v) { out += static_cast<char>(v); }
  void u16(std::uint16_t v) {
    u8(static_cast<std::uint8_t>(v >> 8));
    u8(static_cast<std::uint8_t>(v));
  }
  // High half first: 0x01020304 goes out as 01 02 03 04.
  void u32(std::uint32_t v) {
    u16(static_cast<std::uint16_t>(v >> 16));
    u16(static_cast<std::uint16_t>(v));
  }
  void digest(const Digest& d) { out.append(reinterpret_cast<const char*>(d.data()), d.size()); }
  // The length goes first and nothing marks the end, so the text may hold any bytes, zeros
  // included; a slot file's contents are sent this way.
  void text(const std::string& s) {
    u32(static_cast<std::uint32_t>(s.size()));
    out += s;
  }
  std::string out;
};

// Reads a body from front to back, checking before each read that enough bytes are left. It only
// views the body, which must outlive it, and its errors name the message being read.
class Reader {
 public:
  Reader(std::string_view body, const char* name) : body_(body), name_(name) {}
  std::uint8_t u8() {
    need(1);
    return static_cast<std::uint8_t>(body_[at_++]);
  }
  std::uint16_t u16() { return static_cast<std::uint16_t>(u8() << 8 | u8()); }
  std::uint32_t u32() {
    std::uint32_t high = u16();
    return high << 16 | u16();
  }
  Digest digest() {
    need(32);
    Digest d;
    std::memcpy(d.data(), body_.data() + at_, d.size());
    at_ += d.size();
    return d;
  }
  std::string text(std::uint32_t largest) {
    std::uint32_t size = u32();
    // The claimed length is held against the limit and then against the bytes really there, before
    // anything is copied.
    if (size > largest) fail("a text of " + std::to_string(size) + " bytes");
    need(size);
    std::string s(body_.substr(at_, size));
    at_ += size;
    return s;
  }
  // Called after the last field: leftover bytes mean that the sender's layout differs from this
  // one.
  void end() {
    if (at_ != body_.size()) fail(std::to_string(body_.size() - at_) + " bytes too many");
  }
  [[noreturn]] void fail(const std::string& what) const {
    throw ProtocolError{"a malformed " + std::string(name_) + " message: " + what};
  }

 private:
  void need(size_t n) const {
    // at_ never passes the body's end, so the subtraction cannot wrap round, as at_ + n might for
    // a huge n.
    if (body_.size() - at_ < n) fail("cut short");
  }
  std::string_view body_;
  const char* name_;
  size_t at_ = 0;
};

// An event takes 10 bytes: its code, 2 each for x and y, 1 for the key and 4 for the character. No
// event, which is a wait that timed out, is the code byte alone.
void writeEvent(Writer& w, const std::optional<screen::InputEvent>& event) {
  if (!event) {
    w.u8(static_cast<std::uint8_t>(EventCode::TimedOut));
    return;
  }
  // Every kind other than LeftPress is sent as a key press.
  bool press = event->kind == screen::InputEvent::Kind::LeftPress;
  w.u8(static_cast<std::uint8_t>(press ? EventCode::LeftPress : EventCode::KeyPress));
  w.u16(static_cast<std::uint16_t>(event->x));
  w.u16(static_cast<std::uint16_t>(event->y));
  w.u8(static_cast<std::uint8_t>(event->key));
  w.u32(static_cast<std::uint32_t>(event->character));
}

std::optional<screen::InputEvent> readEvent(Reader& r) {
  auto code = static_cast<EventCode>(r.u8());
  if (code == EventCode::TimedOut) return std::nullopt;
  if (code != EventCode::LeftPress && code != EventCode::KeyPress) r.fail("an unknown kind of event");
  screen::InputEvent e;
  e.kind = code == EventCode::LeftPress ? screen::InputEvent::Kind::LeftPress : screen::InputEvent::Kind::KeyPress;
  e.x = r.u16();
  e.y = r.u16();
  std::uint8_t key = r.u8();
  std::uint32_t character = r.u32();
  // x and y come from unsigned numbers, so only the upper bounds need a check.
  if (e.x >= screen::kSurfaceWidth || e.y >= screen::kSurfaceHeight) r.fail("a press outside the picture");
  // Key::Character has to stay the last key: one with a higher number would be refused here. The
  // check must also come before the cast below.
  if (key > static_cast<std::uint8_t>(screen::Key::Character)) r.fail("an unknown key");
  if (character > 0x10FFFF) r.fail("a character outside Unicode");
  e.key = static_cast<screen::Key>(key);
  e.character = static_cast<char32_t>(character);
  // A press carries no key, a key press a key.
  if ((code == EventCode::LeftPress) != (e.key == screen::Key::None)) r.fail("a press and a key mixed up");
  return e;
}

}  // namespace

std::string messageName(const Message& message) { return kNames[message.index()]; }

std::string encodeFrame(const Message& message) {
  Writer w;
  // The index counts from 0 and the types from 1: Ready has index 8 and type 9.
  w.u8(static_cast<std::uint8_t>(message.index() + 1));
  // Start and Ping match no branch and are sent as their type byte alone. A new message with
  // fields needs a branch of its own; without one it would compile and go out empty.
  std::visit(
      [&](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, Hello>) {
          // Sent without its terminating zero, ahead of everything else, so that a stranger is
          // turned away before its version is read.
          w.out += kMagic;
          w.u16(m.protocol);
          w.text(m.gameVersion);
          w.u8(static_cast<std::uint8_t>(m.role));
          w.text(m.language);
        } else if constexpr (std::is_same_v<M, Commit>) {
          w.digest(m.hash);
        } else if constexpr (std::is_same_v<M, Reveal>) {
          w.digest(m.nonce);
        } else if constexpr (std::is_same_v<M, SlotFileMessage>) {
          w.text(m.name);
          w.u32(m.crc);
          w.text(m.bytes);
        } else if constexpr (std::is_same_v<M, FilesDone>) {
          w.u16(m.count);
        } else if constexpr (std::is_same_v<M, FilesDigest>) {
          w.digest(m.digest);
        } else if constexpr (std::is_same_v<M, Answer>) {
          w.u32(m.seq);
          writeEvent(w, m.event);
        } else if constexpr (std::is_same_v<M, Ready>) {
          w.u32(m.seq);
        } else if constexpr (std::is_same_v<M, Check>) {
          w.u32(m.seq);
          w.u32(static_cast<std::uint32_t>(m.turn));
          w.digest(m.hash);
        } else if constexpr (std::is_same_v<M, Bye> || std::is_same_v<M, Refuse>) {
          w.text(m.why);
        }
      },
      message);
  // The length leaves out its own four bytes: the body of a Ready is 1 + 4 = 5 bytes, so its frame
  // is 9 bytes and begins 00 00 00 05.
  Writer frame;
  frame.u32(static_cast<std::uint32_t>(w.out.size()));
  return frame.out + w.out;
}

Message decodeMessage(std::string_view body) {
  if (body.empty()) throw ProtocolError{"an empty message"};
  auto type = static_cast<std::uint8_t>(body[0]);
  // Has to come before kNames is indexed, since type - 1 would fall outside it for 0 or for
  // anything above Refuse.
  if (type < static_cast<std::uint8_t>(Type::Hello) || type > static_cast<std::uint8_t>(Type::Refuse))
    throw ProtocolError{"a message of unknown type " + std::to_string(type)};
  Reader r(body.substr(1), kNames[type - 1]);
  Message message;
  switch (static_cast<Type>(type)) {
    case Type::Hello: {
      for (const char* c = kMagic; *c; ++c)
        if (r.u8() != static_cast<std::uint8_t>(*c)) r.fail("not a KESTRA game");
      Hello m;
      m.protocol = r.u16();
      m.gameVersion = r.text(kLargestText);
      std::uint8_t role = r.u8();
      if (role != static_cast<std::uint8_t>(Role::Host) && role != static_cast<std::uint8_t>(Role::Guest))
        r.fail("an unknown role");
      m.role = static_cast<Role>(role);
      m.language = r.text(kLargestText);
      message = m;
      break;
    }
    case Type::Commit: message = Commit{r.digest()}; break;
    case Type::Reveal: message = Reveal{r.digest()}; break;
    case Type::SlotFile: {
      SlotFileMessage m;
      m.name = r.text(kLargestText);
      m.crc = r.u32();
      m.bytes = r.text(kLargestSlotFile);
      message = m;
      break;
    }
    case Type::FilesDone: message = FilesDone{r.u16()}; break;
    case Type::FilesDigest: message = FilesDigest{r.digest()}; break;
    case Type::Start: message = Start{}; break;
    case Type::Answer: {
      Answer m;
      m.seq = r.u32();
      m.event = readEvent(r);
      message = m;
      break;
    }
    case Type::Ready: message = Ready{r.u32()}; break;
    case Type::Check: {
      Check m;
      m.seq = r.u32();
      // Undoes the cast to unsigned made when sending, so a negative number would survive the
      // trip.
      m.turn = static_cast<std::int32_t>(r.u32());
      m.hash = r.digest();
      message = m;
      break;
    }
    case Type::Ping: message = Ping{}; break;
    case Type::Bye: message = Bye{r.text(kLargestText)}; break;
    case Type::Refuse: message = Refuse{r.text(kLargestText)}; break;
  }
  // For Start and Ping, which have no fields, this refuses anything after the type byte.
  r.end();
  return message;
}

void FrameReader::feed(const char* bytes, size_t count) {
  // Whatever was taken is dropped before more is kept.
  if (start_ > 0) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes, count);
}

// To be called until it returns nothing, since one feed may bring several frames or only part of
// one. An incomplete frame leaves start_ where it is, and its length is read again next time.
std::optional<Message> FrameReader::next() {
  constexpr size_t kLengthBytes = 4;
  if (buffer_.size() - start_ < kLengthBytes) return std::nullopt;
  const auto* p = reinterpret_cast<const std::uint8_t*>(buffer_.data() + start_);
  std::uint32_t length = static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
                         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
  // Told before the frame's bytes come, so that a peer cannot make us keep them.
  if (length > kLargestMessage)
    throw ProtocolError{"a frame of " + std::to_string(length) + " bytes, larger than the largest message (" +
                        std::to_string(kLargestMessage) + " bytes)"};
  if (buffer_.size() - start_ - kLengthBytes < length) return std::nullopt;
  std::string_view body(buffer_.data() + start_ + kLengthBytes, length);
  // Moved on before decoding, so a body that throws is not met again by a later call. body still
  // views the buffer, which stays unchanged until the next feed.
  start_ += kLengthBytes + length;
  return decodeMessage(body);
}

}  // namespace kestra::net
