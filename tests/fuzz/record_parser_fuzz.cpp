// Feeds arbitrary bytes to the session record's parser: whatever a record
// holds, the parser refuses it naming a line of it with a short printable
// message, or gives a record within what a session writes, which writes back
// to text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "record/record.hpp"
#include "storage/slot_files.hpp"

namespace {

// The longest a refusal may be: its words and one excerpt of the record.
constexpr std::size_t kLongestMessage = 400;

int lineCount(const std::string& text) {
  int lines = 1;
  for (char c : text) lines += c == '\n';
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestra::record;
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto parsed = parseRecord(text);
  if (auto* error = std::get_if<RecordError>(&parsed)) {
    if (error->line < 1 || error->line > lineCount(text) + 1) std::abort();
    if (error->message.size() > kLongestMessage) std::abort();
    for (unsigned char c : error->message)
      if (c < ' ' || c > '~') std::abort();
    return 0;
  }
  const Record& record = std::get<Record>(parsed);
  if (record.files.size() > static_cast<std::size_t>(kestra::storage::kFileSlots)) std::abort();
  for (const SlotFile& file : record.files)
    if (file.bytes.size() > kestra::storage::kReadLimit || !isSlotFileName(file.name)) std::abort();
  for (const RecordEntry& entry : record.entries)
    if (entry.kind != RecordEntry::Kind::Event && entry.count < 1) std::abort();
  // What was read writes back to a record that reads the same.
  std::string again = recordHeader(record.seed, record.files, record.language);
  for (const RecordEntry& entry : record.entries) again += entryLine(entry);
  again += recordTrailer(record.finalText);
  auto reread = parseRecord(again);
  auto* back = std::get_if<Record>(&reread);
  if (!back || back->seed != record.seed || back->files.size() != record.files.size() ||
      back->entries.size() != record.entries.size() || back->finalText != record.finalText)
    std::abort();
  return 0;
}
