/*
 * Reads registry keys back as text that a test can compare, and stores raw bytes for it to read.
 * Listing values takes two steps, first the names and then the data of each, and descends into
 * subkeys by recursion.
 */
#include "tests/support/RegistryContents.h"

#include <gtest/gtest.h>

#include <cstring>

#include "EkCommon/RegistryKey.h"

namespace {

// The count of names found so far is the index of the next one. Any result but success ends the
// list, be it the end of the key or a name too long for the buffer.
std::vector<std::wstring> Names(const CString& path, decltype(&RegEnumKeyExW) enumerate) {
  const RegistryKey key = OpenKey(HKEY_CURRENT_USER, path, KEY_READ);
  std::vector<std::wstring> names;
  wchar_t name[2048];
  while (enumerate(key.get(), names.size(), name, std::size(name)) == ERROR_SUCCESS) names.emplace_back(name);
  return names;
}

std::wstring Shown(const CString& path, const std::wstring& name) {
  const RegistryKey key = OpenKey(HKEY_CURRENT_USER, path, KEY_READ);
  char16_t units[2048] = {};
  std::uint32_t type = 0;
  std::uint32_t size = sizeof(units);
  if (RegQueryValueExW(key.get(), name.c_str(), &type, units, &size) != ERROR_SUCCESS) return L"?";
  std::int32_t number = 0;
  // The buffer starts zeroed, so this copy is defined even for shorter data; the size is checked
  // afterwards.
  std::memcpy(&number, units, sizeof(number));
  if (type == REG_DWORD && size == sizeof(number)) return std::to_wstring(number);
  const std::wstring text = ek_text::FromUtf16({units, std::size(units)});
  // The size must cover the text and one terminator: 'abc' needs 2 * (3 + 1) = 8 bytes, and
  // without its terminator, at 6, it shows as ?.
  return type == REG_SZ && size == 2 * (ek_text::ToUtf16(text).size() + 1) ? L"'" + text + L"'" : L"?";
}

}  // namespace

std::vector<std::wstring> SubkeysAt(const CString& path) { return Names(path, RegEnumKeyExW); }

std::vector<std::wstring> ValuesAt(const CString& path) {
  std::vector<std::wstring> lines;
  for (const std::wstring& name : Names(path, RegEnumValueW)) lines.push_back(name + L"=" + Shown(path, name));
  for (const std::wstring& subkey : SubkeysAt(path)) {
    const std::wstring prefix = subkey + L"\\";
    // Each level puts its own subkey in front, so c=7 becomes b\c=7 and then a\b\c=7.
    for (const std::wstring& line : ValuesAt(path + L"\\" + subkey)) lines.push_back(prefix + line);
  }
  return lines;
}

void PutValue(const CString& path, const wchar_t* name, std::uint32_t type, const std::string& bytes) {
  EXPECT_EQ(RegSetValueExW(CreateKey(HKEY_CURRENT_USER, path).get(), name, type, bytes.data(), bytes.size()),
            ERROR_SUCCESS);
}
