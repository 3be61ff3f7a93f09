#include <gtest/gtest.h>

#include <cerrno>

#include "storage/file_failure.hpp"
#include "scratch_dir.hpp"

namespace kestra::storage {
namespace {

TEST(FileFailures, OperatingSystemErrorsBecomeTheGamesCodes) {
  test::ScratchDir dir;
  dir.write("plain", "x");
  const std::string usable = dir.path, gone = dir.file("gone"), notADirectory = dir.file("plain");
  struct Case {
    int error;
    int stage;
    std::string directory;
    int code;
  };
  const Case cases[] = {
      {ENOENT, 0, usable, 63},         {ENOENT, 1, usable, 63},        {ENOENT, 2, usable, 63},
      {ENOENT, 0, gone, 72},           {ENOENT, 1, gone, 72},          {ENOENT, 2, gone, 60},
      {ENOTDIR, 1, notADirectory, 72}, {ENOTDIR, 2, notADirectory, 60}, {ENOENT, 2, notADirectory, 60},
      {ELOOP, 0, usable, 63},          {EEXIST, 2, usable, 64},        {ENOSPC, 2, usable, 67},
      {EDQUOT, 2, usable, 67},         {EFBIG, 2, usable, 67},         {EIO, 2, usable, 67},
      {EIO, 0, usable, 57},            {EROFS, 2, usable, 73},         {EACCES, 2, usable, 73},
      {EPERM, 2, usable, 73},          {EACCES, 0, usable, 63},        {EMFILE, 0, usable, 57},
      {ENOMEM, 2, usable, 57},
  };
  for (const Case& c : cases)
    EXPECT_EQ(errorCodeFor(c.error, c.stage, c.directory), c.code)
        << "errno " << c.error << " stage " << c.stage << " in " << c.directory;
}

TEST(FileFailures, TheCurrentDirectoryIsTheEmptyName) {
  EXPECT_EQ(errorCodeFor(ENOENT, 0, ""), 63);
}

}  // namespace
}  // namespace kestra::storage
