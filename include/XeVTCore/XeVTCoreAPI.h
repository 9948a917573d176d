#pragma once

#include <string_view>

#include "Tessary/GzDbObjectId.h"

namespace XeVTCoreAPI {

// A line type that the drawing is sure to have. A null database means the working one; without any, null.
GZ_API GzDbObjectId GetAnyLinetypeId(GzDbDatabase* database = nullptr);

// The drawing's line type of that name, or null. A null database means the working one.
GZ_API GzDbObjectId GetLinetypeId(std::wstring_view name, const GzDbDatabase* database = nullptr);

// The destination's line type with the name that `linetype` has in the source. Nothing is copied. False, with the
// result left alone, when either drawing has no such line type.
GZ_API bool GetEqualLinetypeId(GzDbDatabase* source, GzDbObjectId linetype, GzDbDatabase* destination,
                               GzDbObjectId& result);

}  // namespace XeVTCoreAPI
