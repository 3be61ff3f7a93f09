// The protocol's pieces: SHA-256 against the standard's examples, every
// message through a frame and back, and the reader's refusals, each naming
// what was wrong.
#include <gtest/gtest.h>

#include "net/address.hpp"
#include "net/sha256.hpp"
#include "net/wire.hpp"

namespace kestra::net {
namespace {

// Checks the session protocol from the bottom up: the digest, the encoding of messages into frames
// and back, the refusal of bad frames, and the parsing of addresses. A frame is a four-byte
// big-endian length followed by a body whose first byte is the message type. FrameReader takes
// bytes in pieces of whatever size and hands out messages through next(), which throws
// ProtocolError on bad input; the tests look for the expected text in its why.
TEST(Sha256, GivesTheStandardsExampleDigests) {
  struct Case {
    std::string input, digest;
  } cases[] = {
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) EXPECT_EQ(hexDigest(sha256(c.input)), c.digest) << c.input.substr(0, 20);
}

screen::InputEvent press(int x, int y) { return {screen::InputEvent::Kind::LeftPress, x, y}; }

// Two absent events are equal, an absent and a present one are not; the dereferences below rely on
// that early return.
bool sameEvent(const std::optional<screen::InputEvent>& a, const std::optional<screen::InputEvent>& b) {
  if (!a || !b) return !a && !b;
  return a->kind == b->kind && a->x == b->x && a->y == b->y && a->key == b->key && a->character == b->character;
}

TEST(Wire, EveryMessageComesBackAsItWasSent) {
  Digest d = sha256("seed");
  // The order matters: the checks at the end pick the answers out by position, 7 for the press and
  // 9 for the one without an event.
  const Message messages[] = {
      Hello{kProtocolVersion, "2.1.0", Role::Guest, "en"},
      Commit{d},
      Reveal{d},
      SlotFileMessage{"N-KESTRA.DAT", 0x12345678, std::string("a\r\nb\0c", 6)},
      FilesDone{8},
      FilesDigest{d},
      Start{},
      Answer{7, press(639, 431)},
      Answer{8, screen::InputEvent{screen::InputEvent::Kind::KeyPress, 0, 0, screen::Key::Character, U'ｱ'}},
      Answer{9, std::nullopt},
      Ready{10},
      Check{11, 3, d},
      Ping{},
      Bye{"its script has ended"},
      Refuse{"why"},
  };
  // All frames run together without separators, so the reader has to find each boundary from the
  // lengths alone.
  std::string stream;
  for (const Message& m : messages) stream += encodeFrame(m);
  // Fed a byte at a time, as a slow network may give them.
  FrameReader reader;
  std::vector<Message> got;
  for (char c : stream) {
    reader.feed(&c, 1);
    while (auto m = reader.next()) got.push_back(*m);
  }
  // Stops the test on a wrong count, since the loop and the checks after it index both lists in
  // step.
  ASSERT_EQ(got.size(), std::size(messages));
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(messageName(messages[i]));
    ASSERT_EQ(got[i].index(), messages[i].index());
    // The frame of what came back is the frame of what was sent.
    EXPECT_EQ(encodeFrame(got[i]), encodeFrame(messages[i]));
  }
  // Equal frames alone would not show a field that encoding drops both times, so the decoded event
  // is compared directly.
  EXPECT_TRUE(sameEvent(std::get<Answer>(got[7]).event, press(639, 431)));
  EXPECT_FALSE(std::get<Answer>(got[9]).event.has_value());
}

std::string frameOf(const std::string& body) {
  std::string length;
  // Takes the length from the top byte down and does not count these four bytes: a body of one
  // byte gets 0, 0, 0, 1.
  for (int shift = 24; shift >= 0; shift -= 8) length += static_cast<char>((body.size() >> shift) & 0xff);
  return length + body;
}

TEST(Wire, RefusesWhatIsNoMessageOfThisProtocolNamingWhatWasWrong) {
  // An answer's body: type 8, the wait's number, the event's kind, x, y, key, character.
  auto answer = [](std::string event) { return std::string("\x08\0\0\0\x01", 5) + event; };
  // Kind 1 is a press. The table's event bytes after it are x and y in two bytes each, the key in
  // one and the character in four.
  const std::string pressAt = std::string("\x01", 1);
  // "GET " read as a length is 0x47455420 = 1195725856, so a web request is refused by its size.
  // The press outside has x = 0x0280 = 640, one past the 639 accepted above. The Bye announces a
  // text of 0x00100000 = 1048576 bytes and is refused though none of it follows.
  struct Case {
    std::string bytes, expected;
  } cases[] = {
      {std::string("\x7f\xff\xff\xff", 4), "a frame of 2147483647 bytes, larger than the largest message"},
      {"GET / HTTP/1.1\r\n", "a frame of 1195725856 bytes"},
      {frameOf(""), "an empty message"},
      {frameOf("\x63"), "a message of unknown type 99"},
      {frameOf(std::string("\x01", 1) + "KESTRX"), "a malformed Hello message: not a KESTRA game"},
      {frameOf(std::string("\x02", 1) + "short"), "a malformed Commit message: cut short"},
      {frameOf(std::string("\x0b", 1) + "x"), "a malformed Ping message: 1 bytes too many"},
      {frameOf(answer(pressAt + std::string("\x02\x80\0\x10\0\0\0\0\0", 9))), "a press outside the picture"},
      {frameOf(answer(pressAt + std::string("\0\x10\0\x10\x01\0\0\0\0", 9))), "a press and a key mixed up"},
      {frameOf(answer(std::string("\x02\0\0\0\0\x09\0\0\0\0", 10))), "an unknown key"},
      {frameOf(answer(std::string("\x05", 1))), "an unknown kind of event"},
      {frameOf(std::string("\x0c\x00\x10\x00\x00", 5)), "a malformed Bye message: a text of 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // A fresh reader for each case, so bytes left from a refused frame cannot reach the next one.
    FrameReader reader;
    reader.feed(c.bytes.data(), c.bytes.size());
    try {
      reader.next();
      ADD_FAILURE() << "taken";
    } catch (const ProtocolError& error) {
      EXPECT_NE(error.why.find(c.expected), std::string::npos) << error.why;
    }
  }
}

TEST(Address, ReadsWhereASessionMeets) {
  // The two parsers differ on purpose: port 0 and an empty text are accepted for hosting but
  // refused for joining, and a bare "4000" is a port when hosting. An IPv6 address needs brackets
  // to carry a port; without them "::1" is all host. 65536 is the first number past the 16-bit
  // port range.
  struct Case {
    std::string text;
    bool join;
    std::optional<std::pair<std::string, int>> expected;
  } cases[] = {
      {"example.org", true, {{"example.org", kDefaultPort}}},
      {"192.168.1.5:4000", true, {{"192.168.1.5", 4000}}},
      {"[::1]:4000", true, {{"::1", 4000}}},
      {"::1", true, {{"::1", kDefaultPort}}},
      {"host:0", true, std::nullopt},
      {"host:65536", true, std::nullopt},
      {"host:12a", true, std::nullopt},
      {"", true, std::nullopt},
      {"[::1", true, std::nullopt},
      {"4000", false, {{"", 4000}}},
      {"0", false, {{"", 0}}},
      {"", false, {{"", kDefaultPort}}},
      {"127.0.0.1:0", false, {{"127.0.0.1", 0}}},
      {"localhost", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto got = c.join ? parseJoinAddress(c.text) : parseHostAddress(c.text);
    // Once both agree on having a value, testing got alone is enough to dereference expected as
    // well.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_EQ(got->host, c.expected->first);
      EXPECT_EQ(got->port, c.expected->second);
    }
  }
}

}  // namespace
}  // namespace kestra::net
