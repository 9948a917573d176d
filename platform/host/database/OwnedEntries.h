#pragma once

#include <cstdint>
#include <string>

#include "EkCommon/KpfFields.h"
#include "platform/host/database/ObjectAccess.h"

// How dictionaries and tables file their entries: a count, then a name and an identity for each that is not erased.
namespace stand_in {

inline void WriteEntries(KpfWriter& writer, const auto& entries) {
  std::int32_t count = 0;
  for (const auto& [name, id] : entries) count += !id.isErased();
  writer.Field(count);
  for (const auto& [name, id] : entries) {
    if (id.isErased()) continue;
    writer.Field(name);
    writer.HardPointer(id);
  }
}

// Calls `enter` for the entries that are the owner's own, so that a copy of an owner is empty.
inline void ReadEntries(KpfReader& reader, const GzDbObject& owner, const auto& enter) {
  std::int32_t count = 0;
  reader.Field(count);
  if (count < 0) reader.Fail(Gzad::eDamagedData);
  std::wstring name;
  for (; count > 0 && reader.Ok(); --count) {
    GzDbObjectId id;
    reader.Field(name);
    reader.HardPointer(id);
    if (reader.Ok() && IsOwnedBy(id, owner)) enter(name, id);
  }
}

}  // namespace stand_in
