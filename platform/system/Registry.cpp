#include "System/Registry.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "EkCommon/Text.h"
#include "platform/host/Probes.h"
#include "platform/host/Reason.h"
#include "platform/system/RegistryFile.h"

using stand_in::RegistryFile;
using stand_in::RegistryQuery;

struct OpenRegistryKey {
  std::int64_t id;
  REGSAM access;
};

namespace {

OpenRegistryKey currentUser{RegistryFile::kCurrentUser, KEY_ALL_ACCESS};
OpenRegistryKey localMachine{RegistryFile::kLocalMachine, KEY_ALL_ACCESS};

struct Name {
  explicit Name(std::wstring_view name)
      : spelled(ek_text::ToUtf8(name)), folded(ek_text::ToUtf8(ek_text::ToUpper(name))) {}

  std::string spelled;
  std::string folded;
};

std::wstring_view TextOf(const wchar_t* text) { return text ? text : L""; }

std::vector<Name> NamesIn(const wchar_t* path) {
  std::vector<Name> names;
  for (std::wstring_view rest = TextOf(path); !rest.empty();) {
    const std::size_t end = std::min(rest.find(L'\\'), rest.size());
    if (end > 0) names.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return names;
}

LSTATUS StatusOfChange(const RegistryQuery& query) { return query.Failed() ? ERROR_REGISTRY_IO_FAILED : ERROR_SUCCESS; }

LSTATUS StatusOfSearch(const RegistryQuery& query, LSTATUS whenMissing) {
  if (query.Failed()) return ERROR_REGISTRY_IO_FAILED;
  return query.HasRow() ? ERROR_SUCCESS : whenMissing;
}

enum class Need { kRead, kChange, kCreate };

// Runs an operation on the file, provided that the key allows it and the file can be used. A reason from an earlier
// call is no reason for this one.
template <class Operation>
LSTATUS WithFile(HKEY key, Need need, const Operation& operation) {
  stand_in::ClearReason();
  if (!key) return ERROR_INVALID_HANDLE;
  if (need != Need::kRead && key->access != KEY_ALL_ACCESS) return ERROR_ACCESS_DENIED;
  if (RegistryFile* const file = RegistryFile::Get(need == Need::kCreate)) return operation(*file);
  return need == Need::kCreate || RegistryFile::Exists() ? ERROR_REGISTRY_IO_FAILED : ERROR_FILE_NOT_FOUND;
}

// Moves `id` down along the names.
LSTATUS Descend(RegistryFile& file, std::span<const Name> names, std::int64_t& id) {
  for (const Name& name : names) {
    const auto child = file.Query("SELECT id FROM keys WHERE parent = ? AND folded = ?", id, name.folded);
    if (const LSTATUS status = StatusOfSearch(child, ERROR_FILE_NOT_FOUND); status != ERROR_SUCCESS) return status;
    id = child.Integer(0);
  }
  return ERROR_SUCCESS;
}

LSTATUS DescendCreating(RegistryFile& file, std::span<const Name> names, std::int64_t& id) {
  LSTATUS status = StatusOfChange(file.Query("BEGIN IMMEDIATE"));
  for (std::size_t at = 0; at < names.size() && status == ERROR_SUCCESS; ++at) {
    status = StatusOfChange(file.Query("INSERT OR IGNORE INTO keys (parent, folded, name) VALUES (?, ?, ?)", id,
                                       names[at].folded, names[at].spelled));
    if (status == ERROR_SUCCESS) status = Descend(file, names.subspan(at, 1), id);
  }
  if (status == ERROR_SUCCESS) status = StatusOfChange(file.Query("COMMIT"));
  if (status != ERROR_SUCCESS) file.Query("ROLLBACK");
  return status;
}

LSTATUS Open(HKEY parent, const wchar_t* path, REGSAM access, Need need, HKEY* key) {
  return WithFile(parent, need, [&](RegistryFile& file) {
    const std::vector<Name> names = NamesIn(path);
    std::int64_t id = parent->id;
    LSTATUS status = Descend(file, names, id);
    if (status == ERROR_FILE_NOT_FOUND && need == Need::kCreate) {
      id = parent->id;
      status = DescendCreating(file, names, id);
    }
    if (status == ERROR_SUCCESS) *key = new OpenRegistryKey{id, access};
    return status;
  });
}

LSTATUS Enumerate(std::string_view sql, HKEY key, std::uint32_t index, std::span<wchar_t> buffer) {
  return WithFile(key, Need::kRead, [&](RegistryFile& file) {
    const auto item = file.Query(sql, key->id, index);
    if (const LSTATUS status = StatusOfSearch(item, ERROR_NO_MORE_ITEMS); status != ERROR_SUCCESS) return status;
    const std::wstring name = ek_text::FromUtf8(item.Bytes(0));
    if (name.size() >= buffer.size()) return ERROR_MORE_DATA;
    std::copy_n(name.c_str(), name.size() + 1, buffer.begin());
    return ERROR_SUCCESS;
  });
}

}  // namespace

OpenRegistryKey* const HKEY_CURRENT_USER = &currentUser;
OpenRegistryKey* const HKEY_LOCAL_MACHINE = &localMachine;

LSTATUS RegOpenKeyExW(HKEY parent, const wchar_t* path, REGSAM access, HKEY* key) {
  return Open(parent, path, access, Need::kRead, key);
}

LSTATUS RegCreateKeyExW(HKEY parent, const wchar_t* path, REGSAM access, HKEY* key) {
  return Open(parent, path, access, Need::kCreate, key);
}

LSTATUS RegCloseKey(HKEY key) {
  if (!key) return ERROR_INVALID_HANDLE;
  if (key != HKEY_CURRENT_USER && key != HKEY_LOCAL_MACHINE) delete key;
  return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExW(HKEY key, const wchar_t* name, std::uint32_t* type, void* data, std::uint32_t* size) {
  return WithFile(key, Need::kRead, [&](RegistryFile& file) {
    const auto value =
        file.Query("SELECT type, data FROM entries WHERE key = ? AND folded = ?", key->id, Name(TextOf(name)).folded);
    if (const LSTATUS status = StatusOfSearch(value, ERROR_FILE_NOT_FOUND); status != ERROR_SUCCESS) return status;
    const std::string_view bytes = value.Bytes(1);
    if (data && bytes.size() > *size) return ERROR_MORE_DATA;
    if (data) std::ranges::copy(bytes, static_cast<char*>(data));
    if (type) *type = static_cast<std::uint32_t>(value.Integer(0));
    *size = static_cast<std::uint32_t>(bytes.size());
    return ERROR_SUCCESS;
  });
}

LSTATUS RegSetValueExW(HKEY key, const wchar_t* name, std::uint32_t type, const void* data, std::uint32_t size) {
  probes::Trace("RegSetValue", name);
  return WithFile(key, Need::kCreate, [&](RegistryFile& file) {
    const Name value(TextOf(name));
    return StatusOfChange(
        file.Query("INSERT INTO entries VALUES (?1, ?2, ?3, ?4, ?5)"
                   " ON CONFLICT DO UPDATE SET type = ?4, data = ?5 WHERE type != ?4 OR data != ?5",
                   key->id, value.folded, value.spelled, type, std::span(static_cast<const std::byte*>(data), size)));
  });
}

LSTATUS RegEnumKeyExW(HKEY key, std::uint32_t index, wchar_t* name, std::uint32_t capacity) {
  return Enumerate("SELECT name FROM keys WHERE parent = ? ORDER BY folded LIMIT 1 OFFSET ?", key, index,
                   {name, capacity});
}

LSTATUS RegEnumValueW(HKEY key, std::uint32_t index, wchar_t* name, std::uint32_t capacity) {
  return Enumerate("SELECT name FROM entries WHERE key = ? ORDER BY folded LIMIT 1 OFFSET ?", key, index,
                   {name, capacity});
}

LSTATUS RegDeleteTreeW(HKEY parent, const wchar_t* path) {
  return WithFile(parent, Need::kChange, [&](RegistryFile& file) {
    const std::vector<Name> names = NamesIn(path);
    if (names.empty()) return ERROR_FILE_NOT_FOUND;
    std::int64_t id = parent->id;
    const LSTATUS status = Descend(file, names, id);
    return status == ERROR_SUCCESS ? StatusOfChange(file.Query("DELETE FROM keys WHERE id = ?", id)) : status;
  });
}
