// The WebSocket a page's guest speaks: SHA-1 and the accept key against the
// standards' examples, the upgrade's refusals, and the page's frames.
#include "net/websocket.hpp"

#include <gtest/gtest.h>

#include "net/sha1.hpp"
#include "net/wire.hpp"

namespace kestra::net {
namespace {

// Checks a WebSocket connection in the order it is used: the hash and accept key, the answer to
// the upgrade request, then frames in both directions. The helpers turn digests, header lines and
// number lists into strings that can be compared or fed. Refusals are tabled as an input and a
// piece of text, and a case passes when the ProtocolError's why contains that text.
std::string hex(const std::array<std::uint8_t, 20>& d) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  for (std::uint8_t b : d) s += std::string{kHex[b >> 4], kHex[b & 15]};
  return s;
}

TEST(WebSocket, Sha1AndTheAcceptKeyAreTheStandardsExamples) {
  EXPECT_EQ(hex(sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(hex(sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  // These 56 bytes leave no room in a 64-byte block for the padding and the 8-byte length, so this
  // input makes the hash run over a second block.
  EXPECT_EQ(hex(sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  EXPECT_EQ(acceptKey("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

// Each line in headers brings its own \r\n, so the one added last forms the blank line that ends
// the request.
std::string request(const std::string& headers) { return "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n"; }

TEST(WebSocket, AnUpgradeIsAnsweredOrRefusedNamingWhatIsWrong) {
  const std::string good =
      "Upgrade: websocket\r\nConnection: keep-alive, Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
      "Sec-WebSocket-Version: 13\r\n";
  EXPECT_NE(upgradeAnswer(request(good)).find("101 Switching Protocols\r\n"), std::string::npos);
  EXPECT_NE(upgradeAnswer(request(good)).find("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n"),
            std::string::npos);
  struct Case {
    std::string request, expected;
  } cases[] = {
      {"POST / HTTP/1.1\r\n\r\n", "no HTTP/1.1 GET"},
      {request("Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"),
       "without Upgrade: websocket"},
      {request("Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
               "Sec-WebSocket-Version: 8\r\n"),
       "of version 8, not 13"},
      {request(
           "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: short\r\nSec-WebSocket-Version: 13\r\n"),
       "without a proper Sec-WebSocket-Key"},
      {request("no colon here\r\n"), "a header line without a colon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    try {
      upgradeAnswer(c.request);
      ADD_FAILURE() << "answered";
    } catch (const ProtocolError& error) {
      EXPECT_NE(error.why.find(c.expected), std::string::npos) << error.why;
    }
  }
}

// Zeros survive because each byte is appended singly; a plain literal would be cut at the first
// one.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

TEST(WebSocket, ThePagesFramesAreUnmaskedAndBadOnesRefused) {
  // The standard's masked "Hello", fed in two pieces.
  WebSocketReader reader;
  // 0x81 is a final text frame and 0x85 a masked payload of 5 bytes. The four key bytes follow, so
  // the first letter is 0x7f ^ 0x37 = 0x48, 'H'.
  const std::string hello = bytes({0x81, 0x85, 0x37, 0xfa, 0x21, 0x3d, 0x7f, 0x9f, 0x4d, 0x51, 0x58});
  // Four bytes end in the middle of the masking key: next() must report no frame yet and keep them
  // for the second feed.
  reader.feed(hello.data(), 4);
  EXPECT_FALSE(reader.next().has_value());
  reader.feed(hello.data() + 4, hello.size() - 4);
  auto frame = reader.next();
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->opcode, WebSocketOpcode::Text);
  EXPECT_EQ(frame->payload, "Hello");
  // The host's frames, unmasked, with the three forms of length.
  EXPECT_EQ(webSocketFrame(WebSocketOpcode::Binary, "ab"), bytes({0x82, 2, 'a', 'b'}));
  // 126 announces a two-byte length, high byte first: 1 * 256 + 44 = 300. Below, 127 announces
  // eight bytes, and 0x011170 is 70000.
  EXPECT_EQ(webSocketFrame(WebSocketOpcode::Binary, std::string(300, 'x')).substr(0, 4), bytes({0x82, 126, 1, 44}));
  EXPECT_EQ(webSocketFrame(WebSocketOpcode::Binary, std::string(70000, 'x')).substr(0, 10),
            bytes({0x82, 127, 0, 0, 0, 0, 0, 1, 0x11, 0x70}));
  // The oversized frame stops after its length, 0x10000000, so it must be refused before any key
  // or payload arrives. 0x09 is a ping without the final bit, hence cut in pieces.
  struct Case {
    std::string frame, expected;
  } cases[] = {
      {bytes({0x82, 0x02, 'a', 'b'}), "not masked"},
      {bytes({0xc2, 0x80, 0, 0, 0, 0}), "reserved bits"},
      {bytes({0x83, 0x80, 0, 0, 0, 0}), "unknown opcode 3"},
      {bytes({0x82, 0xff, 0, 0, 0, 0, 0x10, 0, 0, 0}), "frame of 268435456 bytes"},
      {bytes({0x09, 0x80, 0, 0, 0, 0}), "control frame that is long or cut in pieces"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    WebSocketReader r;
    r.feed(c.frame.data(), c.frame.size());
    try {
      r.next();
      ADD_FAILURE() << "taken";
    } catch (const ProtocolError& error) {
      EXPECT_NE(error.why.find(c.expected), std::string::npos) << error.why;
    }
  }
}

}  // namespace
}  // namespace kestra::net
