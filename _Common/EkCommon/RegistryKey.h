#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "EkCommon/Text.h"
#include "System/CString.h"
#include "System/Registry.h"

struct RegistryKeyCloser {
  void operator()(HKEY key) const { RegCloseKey(key); }
};

// An open key, or null where it could not be opened.
using RegistryKey = std::unique_ptr<OpenRegistryKey, RegistryKeyCloser>;

inline RegistryKey OpenKey(HKEY parent, const CString& path, REGSAM access) {
  HKEY key = nullptr;
  return RegistryKey(RegOpenKeyExW(parent, path.c_str(), access, &key) == ERROR_SUCCESS ? key : nullptr);
}

// Opens the key for all access, and makes it first when it is missing.
inline RegistryKey CreateKey(HKEY parent, const CString& path) {
  HKEY key = nullptr;
  return RegistryKey(RegCreateKeyExW(parent, path.c_str(), KEY_ALL_ACCESS, &key) == ERROR_SUCCESS ? key : nullptr);
}

inline LSTATUS SetTextValue(HKEY key, const wchar_t* name, std::wstring_view text) {
  const std::u16string units = ek_text::ToUtf16(text);
  const auto size = static_cast<std::uint32_t>((units.size() + 1) * sizeof(char16_t));
  return RegSetValueExW(key, name, REG_SZ, units.c_str(), size);
}
