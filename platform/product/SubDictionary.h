#pragma once

#include <string_view>

#include "EkCommon/Opened.h"

namespace stand_in {

// The entry of a dictionary, which is not open for write, made of the given dictionary class when it is missing.
// Null when it cannot be looked up or made.
GZ_API GzDbObjectId SubDictionary(GzDbObjectId parent, std::wstring_view key,
                                  const GzRxClass* dictionaryClass = GzDbDictionary::desc());

}  // namespace stand_in
