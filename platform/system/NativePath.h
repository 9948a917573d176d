#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "EkCommon/Text.h"

namespace stand_in {

// A path of the product as this system spells it: UTF-8, with slashes.
inline std::filesystem::path NativePath(std::wstring_view path) {
  std::string bytes = ek_text::ToUtf8(path);
  std::ranges::replace(bytes, '\\', '/');
  return bytes;
}

}  // namespace stand_in
