/*
 * Thins out a directory of session records, judging age by file name alone and never by file
 * times. One pass over the directory gathers finished records and the names of records still
 * growing, and nothing is removed until that listing is closed. Temporaries are dealt with first,
 * then the finished records are sorted newest first and walked with a running byte total.
 */
#include "record/record_pruning.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "record/record_file.hpp"
#include "storage/new_file.hpp"

namespace kestra::record {

namespace {

struct KeptRecord {
  std::string name;
  std::uintmax_t bytes;
};

// Newest first: the date and time, then the number of the same second's sessions.
bool newerThan(const KeptRecord& a, const KeptRecord& b) {
  auto key = [](const std::string& name) {
    constexpr size_t kStampChars = 17;  // YYYY-MM-DD-HHMMSS
    std::string_view rest = std::string_view(name).substr(kStampChars);
    // A name without a suffix is the first session of its second, so it counts as 1 and sorts
    // older than "-2". Comparing numbers, not text, puts "-10" after "-9".
    std::uint64_t number = 1;
    if (rest.starts_with("-")) std::from_chars(rest.data() + 1, rest.data() + rest.size(), number);
    return std::make_tuple(name.substr(0, kStampChars), number);
  };
  return key(a.name) > key(b.name);
}

// ".<record name>.<digits>": the hidden file a record grows in.
std::optional<std::string> growingRecordOf(std::string_view entry) {
  if (!entry.starts_with(".")) return std::nullopt;
  size_t dot = entry.rfind('.');
  // The only dot is the leading one, so there is no name between two dots, and dot - 1 below would
  // wrap around.
  if (dot == 0) return std::nullopt;
  std::string name(entry.substr(1, dot - 1));
  if (!isRecordName(name)) return std::nullopt;
  return name;
}

}  // namespace

int pruneRecords(const std::string& directory, const RecordsBound& bound) {
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return 0;
  std::vector<KeptRecord> records;
  std::vector<std::string> growing;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (auto of = growingRecordOf(name)) growing.push_back(*of);
    if (!isRecordName(name)) continue;
    struct stat st;
    const std::string path = storage::pathInDirectory(directory, name);
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) continue;
    records.push_back({name, static_cast<std::uintmax_t>(st.st_size)});
  }
  closedir(dir);
  for (const std::string& name : growing) storage::removeStaleTemporaries(directory, name);

  std::sort(records.begin(), records.end(), newerThan);
  int removed = 0;
  std::uintmax_t total = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    // Removed records stay in the total, so once it passes the bound every older record goes too.
    // With a bound of 50 and sizes 30, 30, 10 the totals are 30, 60, 70: only the first stays,
    // although the third would still fit.
    total += records[i].bytes;
    const bool tooMany = bound.newest > 0 && i >= static_cast<size_t>(bound.newest);
    const bool tooLarge = bound.bytes > 0 && total > bound.bytes && i > 0;  // the newest one always stays
    if ((tooMany || tooLarge) && unlink(storage::pathInDirectory(directory, records[i].name).c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace kestra::record
