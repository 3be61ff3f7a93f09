/*
 * Checks the text form of a session record in both directions. The writers recordHeader, entryLine
 * and recordTrailer build the text, and parseRecord turns it back into a Record or into a
 * RecordError that carries a line number and a message. sampleRecord supplies one good record;
 * most refusals are tested by replacing or cutting a piece of it, with lineOf working out the line
 * the error must name. The tests share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "record/checksum.hpp"
#include "record/record.hpp"

namespace kestra::record {
namespace {

TEST(RecordEncodings, Crc32AndBase64GiveTheirStandardValues) {
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);  // the CRC-32 check value
  EXPECT_EQ(crc32(""), 0u);
  // The test vectors of RFC 4648.
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (auto [plain, encoded] : vectors) {
    EXPECT_EQ(base64Encode(plain), encoded);
    // Comparing with an optional keeps the empty text honest: it must decode to an empty string,
    // which is not the same as no result.
    EXPECT_EQ(base64Decode(encoded), std::optional<std::string>(plain));
  }
  // In order: a length that is no multiple of four, a letter after the padding, padding in the
  // middle, a character outside the alphabet, and padding at the front.
  for (const char* bad : {"Zg=", "Zg=a", "Z=g=", "Zm9v!A==", "=Zm9"}) EXPECT_FALSE(base64Decode(bad)) << bad;
}

// A record as the game writes one: a file with code page 932 bytes and CR LF.
std::string sampleRecord() {
  // The length 11 is 5 bytes for the first line, 4 for the two double-byte characters and 2 for
  // the last CR LF. Both files leave two bytes over after whole groups of three, so their base64
  // ends in padding.
  std::vector<SlotFile> files = {{"J-KESTRA.DAT", std::string(" 3 \r\n\x92\xb7\x96\xe5\r\n", 11)},
                                 {"1-KESTRA.DAT", std::string(200, '\xff')}};
  // The seed is above 2147483647, so reading it back through a signed 32-bit number would not give
  // the same value.
  std::string text = recordHeader(4000000000u, files);
  RecordEntry click{RecordEntry::Kind::Event, {screen::InputEvent::Kind::LeftPress, 300, 190}};
  // Nothing and Timeout entries carry a count and leave the event empty; Event entries are the
  // other way round.
  RecordEntry polls{RecordEntry::Kind::Nothing, {}, 37};
  RecordEntry key{RecordEntry::Kind::Event, {screen::InputEvent::Kind::KeyPress, 0, 0, screen::Key::F1}};
  RecordEntry timeouts{RecordEntry::Kind::Timeout, {}, 2};
  RecordEntry quit{RecordEntry::Kind::Event, {screen::InputEvent::Kind::Quit}};
  for (const RecordEntry& e : {click, polls, key, timeouts, quit}) text += entryLine(e);
  // The replacement is as long as what it replaces, so the final text stays 72 characters, now
  // with a line end in it.
  return text + recordTrailer(std::string(24 * 3, ' ').replace(0, 3, "ab\n"));
}

TEST(RecordFormat, WhatIsWrittenReadsBack) {
  auto parsed = parseRecord(sampleRecord());
  // The message after << is evaluated only when the assertion fails, so std::get meets a
  // RecordError there and does not throw on a good record.
  ASSERT_TRUE(std::holds_alternative<Record>(parsed)) << std::get<RecordError>(parsed).message;
  const Record& r = std::get<Record>(parsed);
  EXPECT_EQ(r.seed, 4000000000u);
  ASSERT_EQ(r.files.size(), 2u);
  EXPECT_EQ(r.files[0].name, "J-KESTRA.DAT");
  EXPECT_EQ(r.files[0].bytes, std::string(" 3 \r\n\x92\xb7\x96\xe5\r\n", 11));
  EXPECT_EQ(r.files[1].bytes, std::string(200, '\xff'));
  ASSERT_EQ(r.entries.size(), 5u);
  EXPECT_EQ(r.entries[0].event.x, 300);
  EXPECT_EQ(r.entries[0].event.y, 190);
  EXPECT_EQ(r.entries[1].kind, RecordEntry::Kind::Nothing);
  EXPECT_EQ(r.entries[1].count, 37);
  EXPECT_EQ(r.entries[2].event.key, screen::Key::F1);
  EXPECT_EQ(r.entries[3].kind, RecordEntry::Kind::Timeout);
  EXPECT_EQ(r.entries[3].count, 2);
  EXPECT_EQ(r.entries[4].event.kind, screen::InputEvent::Kind::Quit);
  EXPECT_EQ(r.finalText.substr(0, 3), "ab\n");
}

TEST(RecordFormat, TheLanguageIsStoredUnlessJapaneseAndARecordWithoutOneIsJapanese) {
  const std::string english = recordHeader(7, {}, text::Language::English) + recordTrailer("");
  // The search spans both lines, which fixes the order too: the language comes directly after the
  // seed.
  EXPECT_NE(english.find("\nseed 7\nlanguage en\n"), std::string::npos);
  auto parsed = parseRecord(english);
  ASSERT_TRUE(std::holds_alternative<Record>(parsed));
  EXPECT_EQ(std::get<Record>(parsed).language, text::Language::English);
  const std::string japanese = recordHeader(7, {}) + recordTrailer("");
  EXPECT_EQ(japanese.find("language"), std::string::npos);
  parsed = parseRecord(japanese);
  ASSERT_TRUE(std::holds_alternative<Record>(parsed));
  EXPECT_EQ(std::get<Record>(parsed).language, text::Language::Japanese);
  // A record cut short on its language line is refused, not read past its end.
  const std::string cut = english.substr(0, english.find("language en") + std::string("language en").size());
  parsed = parseRecord(cut);
  ASSERT_TRUE(std::holds_alternative<RecordError>(parsed));
  EXPECT_NE(std::get<RecordError>(parsed).message.find("cut short"), std::string::npos);
  // An unknown language, a missing one and one word too many.
  for (const char* wrong : {"language fr", "language", "language en ja"}) {
    std::string text = english;
    text.replace(text.find("language en"), std::string("language en").size(), wrong);
    parsed = parseRecord(text);
    ASSERT_TRUE(std::holds_alternative<RecordError>(parsed)) << wrong;
    // The format line is 1, the seed 2 and the language 3.
    EXPECT_EQ(std::get<RecordError>(parsed).line, 3);
  }
}

TEST(RecordFormat, EventsUseTheHeadlessScriptsWords) {
  std::string text = sampleRecord();
  // The line ends on both sides make each search match a whole line: "none 370" or "key F13" would
  // not pass.
  for (const char* line : {"\nclick 300 190\n", "\nnone 37\n", "\nkey F1\n", "\ntimeout 2\n", "\nquit\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

// The line number of the first line that starts with the prefix.
int lineOf(const std::string& text, const std::string& prefix) {
  // The prefix must be in the text and start a line after the first, because the search includes
  // the line end before it.
  size_t at = text.find("\n" + prefix);
  // Starts at 2 because the loop stops short of the line end that was found. In "a\nb", the prefix
  // "b" is found at 1, no line end is counted before it, and the answer is 2.
  int line = 2;
  for (size_t i = 0; i < at; ++i) line += text[i] == '\n';
  return line;
}

TEST(RecordFormat, DamagedAndForeignRecordsAreRefusedNamingTheLine) {
  const std::string good = sampleRecord();
  std::string corrupt = good;
  // The search finds the line end, 6 characters before the base64, so + 8 is its third letter. M
  // turns into L, which is still valid base64, so the damage shows in the decoded bytes and not in
  // the encoding.
  corrupt[good.find("\ndata ") + 8] ^= 1;  // one bit of J's bytes
  std::string badEvent = good;
  badEvent.replace(good.find("key F1"), 6, "key F13");
  std::string otherVersion = good;
  otherVersion.replace(0, std::string(kFormatLine).size(), "KESTRA record 2");
  std::string twice = good;
  // Both names are 12 characters, so the line count stays the same and the second file line is
  // where the repeat shows.
  twice.replace(twice.find("file 1-KESTRA.DAT"), 17, "file J-KESTRA.DAT");
  // One byte more than the game reads of a slot file: refused at its file line, before any data.
  std::string oversized = good;
  // Replacing zero characters inserts the line just before the events. 1048577 is one more than
  // 1048576.
  oversized.replace(oversized.find("events\n"), 0, "file 2-KESTRA.DAT 1048577 00000000\n");
  // A week is 604,800,000 ms; after the first of a run each timed wait is a
  // blink phase of at least 300 ms: 2,016,000 such waits fill the week.
  std::string weekAndAWait = good;
  // The first wait of each run is free, and "none 1" starts a new run: 1008000 + 1008001 waits of
  // 300 ms make 604,800,300 ms, one wait over the week, reached on the second timeout line.
  weekAndAWait.replace(weekAndAWait.find("timeout 2"), 9, "timeout 1008001\nnone 1\ntimeout 1008002");
  // For a cut, the line expected is the one where the text stops: cut just before "final", it is
  // the line "final" would have had.
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* message;
  } cases[] = {
      {"cut in the slot files", good.substr(0, good.find("\ndata ") + 10), lineOf(good, "data "), "cut short"},
      {"cut before its end", good.substr(0, good.find("final\n")), lineOf(good, "final"), "cut short"},
      {"without its last line end", good.substr(0, good.size() - 1), lineOf(good, "end"), "cut short"},
      {"another format version", otherVersion, 1, "record format version 2"},
      {"a damaged slot file", corrupt, lineOf(good, "file J-KESTRA.DAT"), "slot file J-KESTRA.DAT is damaged"},
      {"not a record at all", " 3 \r\n 21 \r\n", 1, "not a KESTRA session record"},
      {"a bad event", badEvent, lineOf(good, "key F1"), "not an event"},
      {"a slot file twice", twice, lineOf(good, "file 1-KESTRA.DAT"), "slot file J-KESTRA.DAT is there twice"},
      {"a slot file larger than the game reads", oversized, lineOf(oversized, "file 2-KESTRA.DAT"),
       "the game reads at most 1048576 bytes"},
      {"blinking prompts for more than a week", weekAndAWait, lineOf(weekAndAWait, "timeout 1008002"),
       "more than a week"},
      // Found by the fuzzer: a language line that is the last, without its line end.
      {"cut in its language line", std::string(kFormatLine) + "\nseed 7\nlanguage en", 3, "cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto parsed = parseRecord(c.text);
    // A failed assertion leaves the whole test, so later cases do not run; the trace names the one
    // that failed.
    ASSERT_TRUE(std::holds_alternative<RecordError>(parsed));
    const RecordError& error = std::get<RecordError>(parsed);
    EXPECT_EQ(error.line, c.line);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
}

TEST(RecordFormat, AWeekOfBlinkingPromptsIsTheMostARecordHolds) {
  std::string week = sampleRecord();
  // Two runs with one free wait each: 1008000 + 1008000 waits of 300 ms are exactly a week.
  week.replace(week.find("timeout 2"), 9, "timeout 1008001\nnone 1\ntimeout 1008001");
  EXPECT_TRUE(std::holds_alternative<Record>(parseRecord(week)));
  std::string oneRun = sampleRecord();
  // One run has a single free wait, so 2016001 is the most it can hold; 2016002 below is the first
  // count refused.
  oneRun.replace(oneRun.find("timeout 2"), 9, "timeout 2016001");
  EXPECT_TRUE(std::holds_alternative<Record>(parseRecord(oneRun)));
  oneRun.replace(oneRun.find("timeout 2016001"), 15, "timeout 2016002");
  EXPECT_FALSE(std::holds_alternative<Record>(parseRecord(oneRun)));
}

// Text from a record reaches the player's terminal only as a short, printable excerpt.
TEST(RecordFormat, ARefusalShowsAShortPrintableExcerpt) {
  std::string hostile = sampleRecord();
  const std::string line = "\x1b]0;owned\x07\x1b[2J" + std::string(10'000'000, 'A') + "\r";
  hostile.replace(hostile.find("key F1"), 6, line);
  auto parsed = parseRecord(hostile);
  ASSERT_TRUE(std::holds_alternative<RecordError>(parsed));
  const std::string& message = std::get<RecordError>(parsed).message;
  EXPECT_LT(message.size(), 200u);
  // Unsigned, so that bytes from 0x80 up compare as large numbers and not as negative ones; int(c)
  // prints the value and not the raw byte.
  for (unsigned char c : message) EXPECT_TRUE(c >= ' ' && c <= '~') << int(c);
  EXPECT_NE(message.find("\\x1b]0;owned\\x07"), std::string::npos) << message;
  EXPECT_EQ(message.substr(message.size() - 3), "...");

  // Found by the fuzzer: a count past a week's waits, written with ten million
  // leading zeros, is named by its value, not echoed as written.
  std::string zeros = sampleRecord();
  zeros.replace(zeros.find("timeout 2"), 9, "timeout " + std::string(10'000'000, '0') + "376801770");
  auto counted = parseRecord(zeros);
  ASSERT_TRUE(std::holds_alternative<RecordError>(counted));
  EXPECT_LT(std::get<RecordError>(counted).message.size(), 200u);
  // The colon directly after the number shows that the value ends there, with the zeros gone.
  EXPECT_NE(std::get<RecordError>(counted).message.find("timeout 376801770:"), std::string::npos);

  EXPECT_EQ(excerpt("plain"), "plain");
  EXPECT_EQ(excerpt("\x92\xb7"), "\\x92\\xb7");
  const std::string longest(kExcerptChars, 'x');
  EXPECT_EQ(excerpt(longest), longest);
  // The limit itself still fits whole; one character more is cut back to it and marked with dots.
  EXPECT_EQ(excerpt(longest + "y"), longest + "...");
}

}  // namespace
}  // namespace kestra::record
