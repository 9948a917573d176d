/*
 * Opens an existing file for appending and writes wide text to it as UTF-8; two helpers test for a
 * path and add write permission. Opening and writing report errors by throwing what Failed builds,
 * which also keeps the first error number until TakeTextFileError hands it out and resets it to 0.
 */
#include "System/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/host/filing/WholeFile.h"
#include "platform/system/NativePath.h"
#include "platform/system/TextFileFailure.h"

namespace fs = std::filesystem;

namespace {

// The system's error number of the first failure since it was taken.
int firstError = 0;

FileError Failed() {
  // The copy comes first because later calls may overwrite errno.
  const int error = errno;
  if (firstError == 0) firstError = error;
  return FileError(std::strerror(error));
}

// Where the host follows no link, a link of the file's name is not followed, so that changing or opening it fails.
int LinkFlags(const fs::path& file, int followNone) { return stand_in::FollowsNoLinks(file) ? followNone : 0; }

int OpenToAppend(const fs::path& file) {
  // Without O_CREAT a missing file is an error, so the constructor throws instead of creating it.
  return open(file.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | LinkFlags(file, O_NOFOLLOW));
}

}  // namespace

bool FileExists(std::wstring_view path) {
  std::error_code error;
  return fs::exists(stand_in::NativePath(path), error);
}

bool MakeFileWritable(std::wstring_view path) {
  const fs::path file = stand_in::NativePath(path);
  const int flags = LinkFlags(file, AT_SYMLINK_NOFOLLOW);
  struct stat facts {};
  // Only the owner's write bit is added to the permissions just read: 0444 becomes 0644.
  return fstatat(AT_FDCWD, file.c_str(), &facts, flags) == 0 &&
         fchmodat(AT_FDCWD, file.c_str(), (facts.st_mode & 07777) | S_IWUSR, flags) == 0;
}

TextFile::TextFile(std::wstring_view path) : descriptor_(OpenToAppend(stand_in::NativePath(path))) {
  if (descriptor_ < 0) throw Failed();
}

TextFile::~TextFile() { close(descriptor_); }

void TextFile::Append(std::wstring_view text) {
  const std::string bytes = ek_text::ToUtf8(text);
  for (std::string_view rest = bytes; !rest.empty();) {
    const ssize_t written = write(descriptor_, rest.data(), rest.size());
    // A write may take only part of the bytes; the rest goes out in the next round, and an
    // interrupted call is repeated.
    if (written > 0) {
      rest.remove_prefix(written);
    } else if (written == 0 || errno != EINTR) {
      throw Failed();
    }
  }
}

int stand_in::TakeTextFileError() { return std::exchange(firstError, 0); }
