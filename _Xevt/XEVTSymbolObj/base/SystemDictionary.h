#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "EkCommon/Opened.h"
#include "XEVTAppSet/XEVTSTDictionary.h"

// The types of the drawing's system dictionaries in which the module keeps its objects.
enum SystemDictionary : std::int32_t { kStyleDictionary = 15, kNumberingDictionary = 16 };

// The entry of that key, for which a new T is stored when there is none. Null on failure, and for an empty key.
template <class T>
GzDbObjectId FindOrCreateEntry(GzDbDatabase* database, SystemDictionary type, std::wstring_view key) {
  constexpr std::int32_t kInstance = 2;
  const Opened dictionary(XEVTGetDict(XEVTSTDictionary::desc(), type, GzDb::kForWrite, kInstance, database));
  GzDbObjectId id;
  if (!dictionary || key.empty() || dictionary->getAt(key, id) == Gzad::eOk) return id;
  const Opened<T> created = StoreAt(*dictionary, key, std::unique_ptr<T>(new T));
  return created ? created->objectId() : GzDbObjectId();
}
