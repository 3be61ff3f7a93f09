#include "storage/new_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>  // renameat2, where the C library has it

namespace kestra::storage {

namespace {

// Hidden temporary files per name that may be in use at once by writers
// still running; stale ones are removed before each new file.
constexpr int kTemporaryNumbers = 1000;

void reachStep(const NewFileOptions& options) {
  if (options.atEachStep) options.atEachStep();
}

const char* directoryName(const std::string& directory) { return directory.empty() ? "." : directory.c_str(); }

std::string temporaryPrefix(const std::string& name) { return "." + name + "."; }

// ".<name>." followed by digits only: the game's own temporary files.
bool isTemporaryOf(std::string_view entry, std::string_view prefix) {
  if (entry.size() <= prefix.size() || !entry.starts_with(prefix)) return false;
  entry.remove_prefix(prefix.size());
  return std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool stillNamed(const std::string& path, int fd) {
  struct stat byName, byFile;
  return stat(path.c_str(), &byName) == 0 && fstat(fd, &byFile) == 0 && byName.st_dev == byFile.st_dev &&
         byName.st_ino == byFile.st_ino;
}

}  // namespace

// A writer holds a lock on its temporary file for as long as it works on it,
// and the lock ends with the process: a temporary file nobody holds is what a
// crashed save left, and is removed.
void removeStaleTemporaries(const std::string& directory, const std::string& name) {
  DIR* dir = opendir(directoryName(directory));
  if (dir == nullptr) return;
  const std::string prefix = temporaryPrefix(name);
  while (const dirent* entry = readdir(dir)) {
    if (!isTemporaryOf(entry->d_name, prefix)) continue;
    const std::string path = pathInDirectory(directory, entry->d_name);
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(path, fd))
      unlink(path.c_str());
    close(fd);
  }
  closedir(dir);
}

namespace {

// The bytes written and on the disk: 0 or the error number.
int fillFile(int fd, std::string_view bytes, const NewFileOptions& options) {
  int error = options.write(fd, bytes);
  reachStep(options);
  if (error == 0 && fsync(fd) != 0) error = errno;
  reachStep(options);
  return error;
}

// The new name itself on the disk; a directory that cannot be synced is no
// reason to call a complete file a failure.
void syncDirectory(const std::string& directory) {
  int fd = open(directoryName(directory), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Links a file without a name under the path: 0, or the error number.
int linkUnnamed(int fd, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno == EEXIST) return errno;
#ifdef AT_EMPTY_PATH
  if (linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return 0;
#endif
  return errno;
}

// The whole file written without a name and linked under the path when
// complete, so that a crash at any point leaves nothing at all. Nothing when
// the file system or the C library cannot do it, and the next way is tried.
std::optional<int> writeUnnamed(const std::string& directory, const std::string& path, std::string_view bytes,
                                const NewFileOptions& options) {
#ifdef O_TMPFILE
  int fd = open(directoryName(directory), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return std::nullopt;
  struct stat st;
  // Where the flag is known but not kept, what was opened is no file without a name.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 0) {
    close(fd);
    return std::nullopt;
  }
  reachStep(options);
  int error = fillFile(fd, bytes, options);
  const bool written = error == 0;
  if (written) error = linkUnnamed(fd, path);
  close(fd);
  // A taken name and a failed write are the answer; a link the system
  // refuses only rules this way out.
  if (written && error != 0 && error != EEXIST) return std::nullopt;
  if (error == 0) {
    reachStep(options);
    syncDirectory(directory);
  }
  return error;
#else
  (void)directory, (void)path, (void)bytes, (void)options;
  return std::nullopt;
#endif
}

}  // namespace

int createTemporary(const std::string& directory, const std::string& name, std::string& temporary) {
  for (int n = 0; n < kTemporaryNumbers; ++n) {
    temporary = pathInDirectory(directory, temporaryPrefix(name) + std::to_string(n));
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -errno;
    // Another writer removing stale files may have taken it in the moment
    // before the lock: then it is not ours any more.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(temporary, fd)) return fd;
    close(fd);
  }
  return -EEXIST;
}

namespace {

// What a placing way did: placed, failed with an error to report, or not
// possible on this file system (the next way is tried).
struct Placing {
  bool possible = true;
  int error = 0;
};

// EMLINK: a file that can have no second link at all, as in the browser's file system.
bool refusedByFileSystem(int error) {
  return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM || error == EMLINK;
}

Placing placeTemporary(PlacingWay way, const std::string& temporary, const std::string& path,
                       const NewFileOptions& options) {
  switch (way) {
    case PlacingWay::UnnamedFile: break;
    case PlacingWay::NoReplaceRename:
#ifdef RENAME_NOREPLACE
      if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return {};
      return {!refusedByFileSystem(errno), errno};
#else
      break;  // a C library without the no-replace rename
#endif
    case PlacingWay::HardLink:
      if (link(temporary.c_str(), path.c_str()) != 0) return {!refusedByFileSystem(errno), errno};
      reachStep(options);
      unlink(temporary.c_str());
      return {};
    case PlacingWay::ClaimedName: {
      // The last way, where the file system can neither rename without
      // replacing nor link: the name is claimed by an empty file, which the
      // complete one then replaces in one rename. A crash in between leaves
      // the empty claim; a file that was there is never touched.
      int claim = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (claim < 0) return {true, errno};
      close(claim);
      reachStep(options);
      if (rename(temporary.c_str(), path.c_str()) == 0) return {};
      int error = errno;
      unlink(path.c_str());
      return {true, error};
    }
  }
  return {false, EOPNOTSUPP};
}

constexpr PlacingWay kNamedWays[] = {PlacingWay::NoReplaceRename, PlacingWay::HardLink, PlacingWay::ClaimedName};

// The temporary file under the path by the first way the file system allows.
int placeByFirstWay(const std::string& temporary, const std::string& path, const NewFileOptions& options) {
  int error = EOPNOTSUPP;
  for (PlacingWay way : kNamedWays) {
    if (options.onlyWay && way != *options.onlyWay) continue;
    Placing placing = placeTemporary(way, temporary, path, options);
    error = placing.error;
    if (placing.possible) break;
  }
  return error;
}

int writeThroughTemporary(const std::string& directory, const std::string& name, const std::string& path,
                          std::string_view bytes, const NewFileOptions& options) {
  std::string temporary;
  int fd = createTemporary(directory, name, temporary);
  if (fd < 0) return -fd;
  reachStep(options);
  int error = fillFile(fd, bytes, options);
  if (error == 0) error = placeByFirstWay(temporary, path, options);
  const bool placed = error == 0;
  // Removed while still locked, so that no other writer takes it for stale
  // and no other writer's file of the same name is removed.
  if (!placed) unlink(temporary.c_str());
  close(fd);
  if (placed) {
    reachStep(options);
    syncDirectory(directory);
  }
  return error;
}

}  // namespace

int placeTemporaryFile(const std::string& directory, const std::string& temporary, const std::string& name) {
  const std::string path = pathInDirectory(directory, name);
  struct stat st;
  if (lstat(path.c_str(), &st) == 0) return EEXIST;
  int error = placeByFirstWay(temporary, path, {});
  if (error == 0) syncDirectory(directory);
  return error;
}

int writeAllBytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

std::string pathInDirectory(const std::string& directory, std::string_view name) {
  return directory.empty() ? std::string(name) : directory + "/" + std::string(name);
}

int writeNewFile(const std::string& directory, const std::string& name, std::string_view bytes,
                 const NewFileOptions& options) {
  const std::string path = pathInDirectory(directory, name);
  removeStaleTemporaries(directory, name);
  // A taken name fails before anything is written, as creating it would.
  struct stat st;
  if (lstat(path.c_str(), &st) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  const bool any = !options.onlyWay;
  if (any || *options.onlyWay == PlacingWay::UnnamedFile) {
    if (auto result = writeUnnamed(directory, path, bytes, options)) return *result;
    if (!any) return EOPNOTSUPP;
  }
  return writeThroughTemporary(directory, name, path, bytes, options);
}

}  // namespace kestra::storage
