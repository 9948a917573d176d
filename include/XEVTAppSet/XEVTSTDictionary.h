#pragma once

#include <cstdint>

#include "Tessary/GzDbDictionary.h"

// One of the product's system dictionaries.
class GZ_API XEVTSTDictionary : public GzDbDictionary {
  GZ_DECLARE_CLASS(XEVTSTDictionary);
};

// The drawing's system dictionary of that type and instance, made of the given class when it is missing. The caller
// closes it. Null without a database, or when it cannot be made or opened.
GZ_API GzDbDictionary* XEVTGetDict(const GzRxClass* dictionaryClass, std::int32_t type, GzDb::OpenMode mode,
                                   std::int32_t instance, GzDbDatabase* database);
