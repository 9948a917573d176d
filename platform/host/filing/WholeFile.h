#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Tessary/Gzad.h"

namespace stand_in {

// Only regular files are read, so a pipe or a device cannot make the caller wait. `most` cuts the reading short.
GZ_API Gzad::ErrorStatus ReadWholeFile(const std::filesystem::path& file, std::string& bytes,
                                       std::size_t most = std::string::npos);

// Writes a temporary file beside the target, syncs it and renames it: whatever happens, the file is the old or the new.
// A link is followed. What is write-protected, or is no regular file, is refused.
GZ_API Gzad::ErrorStatus ReplaceWholeFile(const std::filesystem::path& file,
                                          std::initializer_list<std::string_view> pieces);

}  // namespace stand_in
