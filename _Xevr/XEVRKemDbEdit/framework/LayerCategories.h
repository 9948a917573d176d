#pragma once

#include <cstdint>

#include "XeVTCore/XEVTString.h"

// The layer category of an entity type; "XEVT_REINFORCEMENT" for one that is in no group.
XEVTString GetLayerCategoryName(const XEVTString& typeName);

// The wide form of an ASCII name, in one static text that the next call overwrites. The number is not used.
const wchar_t* ToWideName(std::int32_t number, const char* name);
