#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "scratch_dir.hpp"
#include "storage/file_failure.hpp"

namespace kestra::storage {
namespace {

using shell::FileStage;
constexpr FileStage kReading = FileStage::ReadingChosenFile;
constexpr FileStage kProbing = FileStage::ProbingLoadSlots;
constexpr FileStage kSaving = FileStage::Saving;

struct Case {
  int error;
  FileStage stage;
  std::string directory;
  int code;
};

void expectCodes(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(errorCodeFor(c.error, c.stage, c.directory), c.code)
        << "errno " << c.error << " stage " << static_cast<int>(c.stage) << " in '" << c.directory << "'";
}

TEST(FileFailures, OperatingSystemErrorsBecomeTheGamesCodes) {
  test::ScratchDir dir;
  dir.write("plain", "x");
  const std::string usable = dir.path, gone = dir.file("gone"), notADirectory = dir.file("plain");
  expectCodes({
      {ENOENT, kReading, usable, 63},
      {ENOENT, kProbing, usable, 63},
      {ENOENT, kSaving, usable, 63},
      {ENOENT, kReading, gone, 72},
      {ENOENT, kProbing, gone, 72},
      {ENOENT, kSaving, gone, 60},
      {ENOTDIR, kProbing, notADirectory, 72},
      {ENOTDIR, kSaving, notADirectory, 60},
      {ENOENT, kSaving, notADirectory, 60},
      {ELOOP, kReading, usable, 63},
      {EEXIST, kSaving, usable, 64},
      {ENOSPC, kSaving, usable, 67},
      {EDQUOT, kSaving, usable, 67},
      {EFBIG, kSaving, usable, 67},
      {EIO, kSaving, usable, 67},
      {EROFS, kSaving, usable, 73},
      {EACCES, kSaving, usable, 73},
      {EPERM, kSaving, usable, 73},
      {EACCES, kReading, usable, 63},
  });
}

// No file failure ends the program: a file that cannot be read is a damaged
// one, a slot that cannot be probed shows no file, and a save that fails
// otherwise gives the message of a write fault.
TEST(FileFailures, FailuresWithoutACodeOfTheirOwnTakeTheClosestCase) {
  test::ScratchDir dir;
  const std::string usable = dir.path;
  expectCodes({
      {EIO, kReading, usable, 62},
      {ENXIO, kReading, usable, 62},
      {EMFILE, kReading, usable, 62},
      {ENOMEM, kReading, usable, 62},
      {EIO, kProbing, usable, 63},
      {EOVERFLOW, kProbing, usable, 63},
      {ENOMEM, kSaving, usable, 67},
      {EMFILE, kSaving, usable, 67},
      {EINVAL, kSaving, usable, 67},
  });
}

TEST(FileFailures, TheCurrentDirectoryIsTheEmptyName) { EXPECT_EQ(errorCodeFor(ENOENT, kReading, ""), 63); }

// "." still answers in a directory another program removed: that is the
// missing disk all the same.
TEST(FileFailures, ARemovedCurrentDirectoryIsTheMissingDisk) {
  test::ScratchDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path removed = dir.file("removed");
  std::filesystem::create_directory(removed);
  std::filesystem::current_path(removed);
  std::filesystem::remove(removed);
  expectCodes({{ENOENT, kReading, "", 72}, {ENOENT, kProbing, "", 72}, {ENOENT, kSaving, "", 60}});
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace kestra::storage
