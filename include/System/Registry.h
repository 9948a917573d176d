#pragma once

#include <cstdint>

#include "Tessary/Gzad.h"

// The registry: two trees of keys with typed values, which outlast the process and are shared with other processes.
// Names ignore case and keep their first spelling. A path is a list of names between backslashes. Each call takes
// effect whole or not at all, and a call that fails leaves its outputs alone.

using HKEY = struct OpenRegistryKey*;

// The roots are always open.
GZ_API extern OpenRegistryKey* const HKEY_CURRENT_USER;
GZ_API extern OpenRegistryKey* const HKEY_LOCAL_MACHINE;

enum LSTATUS : std::int32_t {
  ERROR_SUCCESS = 0,
  ERROR_FILE_NOT_FOUND,  // No such key or value.
  ERROR_ACCESS_DENIED,   // The key is open for reading only.
  ERROR_INVALID_HANDLE,
  ERROR_MORE_DATA,  // The buffer is too short.
  ERROR_NO_MORE_ITEMS,
  ERROR_REGISTRY_IO_FAILED,  // The registry is damaged or cannot be written, or the key has been deleted meanwhile.
};

enum REGSAM : std::int32_t { KEY_READ, KEY_ALL_ACCESS };

// The types of values. Type and bytes are stored as they are given.
inline constexpr std::uint32_t REG_SZ = 1;     // 16-bit units with a zero at the end.
inline constexpr std::uint32_t REG_DWORD = 4;  // A 32-bit integer.

// Each key that these two give is closed by one RegCloseKey. Creating makes the missing keys along the path.
GZ_API LSTATUS RegOpenKeyExW(HKEY parent, const wchar_t* path, REGSAM access, HKEY* key);
GZ_API LSTATUS RegCreateKeyExW(HKEY parent, const wchar_t* path, REGSAM access, HKEY* key);
GZ_API LSTATUS RegCloseKey(HKEY key);

// `size` gives the bytes that `data` has room for, and receives those of the value. `type` and `data` may be null.
GZ_API LSTATUS RegQueryValueExW(HKEY key, const wchar_t* name, std::uint32_t* type, void* data, std::uint32_t* size);
GZ_API LSTATUS RegSetValueExW(HKEY key, const wchar_t* name, std::uint32_t type, const void* data, std::uint32_t size);

// The name of a subkey, or of a value, by its place in the order of names. `capacity` includes the zero.
GZ_API LSTATUS RegEnumKeyExW(HKEY key, std::uint32_t index, wchar_t* name, std::uint32_t capacity);
GZ_API LSTATUS RegEnumValueW(HKEY key, std::uint32_t index, wchar_t* name, std::uint32_t capacity);

// Deletes a key below `parent` with everything in it.
GZ_API LSTATUS RegDeleteTreeW(HKEY parent, const wchar_t* path);
