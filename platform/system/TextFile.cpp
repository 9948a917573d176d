#include "System/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/system/NativePath.h"
#include "platform/system/TextFileFailure.h"

namespace fs = std::filesystem;

namespace {

// The system's error number of the first failure since it was taken.
int firstError = 0;

FileError Failed() {
  const int error = errno;
  if (firstError == 0) firstError = error;
  return FileError(std::strerror(error));
}

}  // namespace

bool FileExists(std::wstring_view path) {
  std::error_code error;
  return fs::exists(stand_in::NativePath(path), error);
}

bool MakeFileWritable(std::wstring_view path) {
  std::error_code error;
  fs::permissions(stand_in::NativePath(path), fs::perms::owner_write, fs::perm_options::add, error);
  return !error;
}

TextFile::TextFile(std::wstring_view path)
    : descriptor_(open(stand_in::NativePath(path).c_str(), O_RDWR | O_APPEND | O_CLOEXEC)) {
  if (descriptor_ < 0) throw Failed();
}

TextFile::~TextFile() { close(descriptor_); }

void TextFile::Append(std::wstring_view text) {
  const std::string bytes = ek_text::ToUtf8(text);
  for (std::string_view rest = bytes; !rest.empty();) {
    const ssize_t written = write(descriptor_, rest.data(), rest.size());
    if (written > 0) {
      rest.remove_prefix(written);
    } else if (written == 0 || errno != EINTR) {
      throw Failed();
    }
  }
}

int stand_in::TakeTextFileError() { return std::exchange(firstError, 0); }
