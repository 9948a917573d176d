#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "Tessary/Gzad.h"

namespace stand_in {

// Only regular files are read, so a pipe or a device cannot make the caller wait. `most` cuts the reading short.
GZ_API Gzad::ErrorStatus ReadWholeFile(const std::filesystem::path& file, std::string& bytes,
                                       std::size_t most = std::string::npos);

// Writes a temporary file beside the target, then syncs and renames it: whatever happens, the file is the old or the
// new. A link is followed. What is write-protected, or is no regular file, is refused.
class FileReplacement {
 public:
  explicit FileReplacement(const std::filesystem::path& file);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  // Without a Commit that succeeded, nothing has changed.
  ~FileReplacement();

  // A failure shows in Commit.
  void WriteAt(std::size_t offset, std::string_view bytes);
  Gzad::ErrorStatus Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int descriptor_ = -1;
  bool sound_ = false;
};

// The same in one step.
GZ_API Gzad::ErrorStatus ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Why the last of the calls above that failed in this thread did: the system's error number, or kNotARegularFile.
inline constexpr int kNotARegularFile = -1;
GZ_API int LastFileError();
// The words for such a number, as they follow a file's name: "permission denied".
GZ_API std::string ErrorText(int error);

}  // namespace stand_in
