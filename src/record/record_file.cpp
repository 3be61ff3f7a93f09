/*
 * Loads a record from disk within a size bound, and writes a new one so that it gets its final
 * name when complete. RecordFile's constructor creates a locked temporary file and puts the header
 * in it; keep() closes it and moves it to a free name made from the starting time, and discard()
 * removes whatever was not kept. A failure leaves its reason in why_, which makes a later keep()
 * give up.
 */
#include "record/record_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "storage/new_file.hpp"

namespace kestra::record {

namespace {

constexpr int kNameTries = 100;  // sessions started within the same second
constexpr const char* kRecordSuffix = ".record";
constexpr size_t kReadChunk = 64 * 1024;

std::string tooLarge(std::uintmax_t bytes) {
  return std::to_string(bytes) + " bytes or more, larger than any session's record (at most " +
         std::to_string(kMostRecordBytes) + ")";
}

// Reads the file's text within kMostRecordBytes; why not, when it is not a
// plain file, larger than a record can be, or cannot be read.
std::optional<std::string> readRecordText(const std::string& path, std::string& text) {
  // Not blocking: a FIFO or a device is refused, not waited on.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
  struct stat st {};
  std::string why;
  // Asks about the open descriptor, not the path, so the answer holds for the very file that is
  // read below.
  if (fstat(fd, &st) != 0) why = std::string("cannot be read: ") + std::strerror(errno);
  else if (!S_ISREG(st.st_mode)) why = "not a plain file";
  else if (static_cast<std::uintmax_t>(st.st_size) > kMostRecordBytes)
    why = tooLarge(static_cast<std::uintmax_t>(st.st_size));
  // Read within the bound, one chunk past it at most to see a file that grew meanwhile.
  for (char buffer[kReadChunk]; why.empty();) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    // A signal handled during the read is no failure; the read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) why = std::string("cannot be read: ") + std::strerror(errno);
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > kMostRecordBytes) why = tooLarge(text.size());
  }
  close(fd);
  if (why.empty()) return std::nullopt;
  return why;
}

std::string dateAndTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
  return text;
}

}  // namespace

std::variant<Record, std::string> loadRecord(const std::string& path) {
  std::string text;
  if (auto why = readRecordText(path, text)) return path + ": " + *why;
  auto parsed = parseRecord(text);
  if (auto* error = std::get_if<RecordError>(&parsed))
    return path + ":" + std::to_string(error->line) + ": " + error->message;
  return std::get<Record>(std::move(parsed));
}

bool isRecordName(std::string_view name) {
  // YYYY-MM-DD-HHMMSS, then -N or nothing, then ".record"
  constexpr std::string_view kPattern = "dddd-dd-dd-dddddd";
  constexpr std::string_view kSuffix = ".record";
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (name.size() < kPattern.size() + kSuffix.size() || !name.ends_with(kSuffix)) return false;
  for (size_t i = 0; i < kPattern.size(); ++i)
    if (kPattern[i] == 'd' ? !digit(name[i]) : name[i] != kPattern[i]) return false;
  // What stands between the time stamp and the suffix. The length check above guarantees that the
  // two don't overlap.
  std::string_view rest = name.substr(kPattern.size(), name.size() - kPattern.size() - kSuffix.size());
  if (rest.empty()) return true;
  // Takes "-2" or "-10" but not "-", "-0" or "-02".
  return rest.size() >= 2 && rest[0] == '-' && rest[1] != '0' && std::all_of(rest.begin() + 1, rest.end(), digit);
}

RecordFile::RecordFile(const std::string& directory, std::uint32_t seed, const std::vector<SlotFile>& files,
                       text::Language language)
    : directory_(directory), stem_(dateAndTime()) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    why_ = directory + ": " + ec.message();
    return;
  }
  // A negative result is a negated errno value; otherwise it is the descriptor that discard()
  // closes.
  lock_ = storage::createTemporary(directory, stem_ + kRecordSuffix, temporary_);
  if (lock_ < 0) {
    why_ = directory + ": " + std::strerror(-lock_);
    return;
  }
  out_.open(temporary_, std::ios::binary | std::ios::trunc);
  out_ << recordHeader(seed, files, language);
  if (!healthy()) why_ = temporary_ + ": cannot be written";
}

RecordFile::~RecordFile() { discard(); }

std::optional<std::string> RecordFile::keep() {
  // Closing first flushes the stream, so a write that fails this late still shows in out_ before
  // the file gets its name.
  out_.close();
  if (!why_.empty() || !out_ || temporary_.empty()) {
    if (why_.empty()) why_ = temporary_ + ": cannot be written";
    discard();
    return std::nullopt;
  }
  // The first try is the bare stem, the next ones end in "-2" up to "-100". A taken name moves on
  // to the next number, while any other error stops the search.
  for (int n = 1; n <= kNameTries; ++n) {
    std::string name = stem_ + (n == 1 ? "" : "-" + std::to_string(n)) + kRecordSuffix;
    int error = storage::placeTemporaryFile(directory_, temporary_, name);
    if (error == EEXIST) continue;
    if (error != 0) {
      why_ = storage::pathInDirectory(directory_, name) + ": " + std::strerror(error);
      break;
    }
    // With the name cleared, discard() has nothing to unlink and just closes the lock.
    temporary_.clear();
    discard();
    return storage::pathInDirectory(directory_, name);
  }
  // Still empty here only when each name tried was taken.
  if (why_.empty()) why_ = storage::pathInDirectory(directory_, stem_) + ": no free name";
  discard();
  return std::nullopt;
}

void RecordFile::discard() {
  out_.close();
  // Removed while still locked, so that no other writer takes it for stale.
  if (!temporary_.empty()) unlink(temporary_.c_str());
  // Resetting both members lets discard() run again, as the destructor does after keep(), without
  // closing a descriptor number that has since been reused.
  temporary_.clear();
  if (lock_ >= 0) close(lock_);
  lock_ = -1;
}

}  // namespace kestra::record
