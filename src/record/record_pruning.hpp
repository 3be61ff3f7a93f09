#pragma once
// records/ keeps the newest records within a bound, so that it does not grow
// with every session for ever. Only the game's own records are counted and
// removed: files it named there, plain files with no other link. A record the
// player kept elsewhere (a hard link, a symbolic link, a file of another
// name) is never touched.
#include <cstdint>
#include <string>

namespace kestra::record {

struct RecordsBound {
  int newest = 100;                   // at most this many records; 0: no bound on the count
  std::uintmax_t bytes = 50'000'000;  // and at most this many bytes of them (50 MB); 0: no bound
};

// Removes the oldest of the game's records until the rest are within the
// bound, and the hidden files of records whose session ended without
// finishing them. How many records were removed.
int pruneRecords(const std::string& directory, const RecordsBound& bound);

}  // namespace kestra::record
