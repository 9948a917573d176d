#pragma once

#include <stdexcept>
#include <string_view>

#include "Tessary/Gzad.h"

// In every path a backslash separates folders, as a slash does.

GZ_API bool FileExists(std::wstring_view path);

// Clears the read-only attribute of a file.
GZ_API bool MakeFileWritable(std::wstring_view path);

class GZ_API FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An existing file, open for adding text at its end, in UTF-8 and with line feeds as they are. It is never created or
// cut short. Every failure throws FileError.
class GZ_API TextFile {
 public:
  explicit TextFile(std::wstring_view path);
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();

  void Append(std::wstring_view text);

 private:
  int descriptor_;
};
