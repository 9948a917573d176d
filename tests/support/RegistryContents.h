#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "System/CString.h"

// Paths are below HKEY_CURRENT_USER.

// The names of a key's subkeys, in order.
std::vector<std::wstring> SubkeysAt(const CString& path);

// Every value in and below a key, in order of names, as `sub\name=7` for a REG_DWORD and `sub\name='text'` for a
// REG_SZ. Data that is not exactly what its type calls for shows as `?`.
std::vector<std::wstring> ValuesAt(const CString& path);

// Stores these bytes, whatever they are.
void PutValue(const CString& path, const wchar_t* name, std::uint32_t type, const std::string& bytes);
