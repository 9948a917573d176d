#pragma once

#include <string_view>

#include "Tessary/GzGiDraw.h"

// The working database's text style of that name; null when there is none.
GZ_API GzDbObjectId FindTextStyleId(std::wstring_view name);
// That style at a height. It measures text also when its identity is null.
inline GzGiTextStyle FindTextStyle(std::wstring_view name, double height) { return {FindTextStyleId(name), height}; }
