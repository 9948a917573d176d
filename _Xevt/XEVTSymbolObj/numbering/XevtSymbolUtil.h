#pragma once

#include <cstdint>

#include "XeVTCore/XEVTString.h"

// The conversions that tablets and number databases use. The prefix plays no part in either.
namespace XevtSymbolUtil {

// Unlike XevtNumerationGenerator this reads letters in either case and takes "0" and the empty text for a decimal 0.
// kNoNumber reads every text as 0. On failure the number is 0.
GZ_API bool Format(const XEVTString& text, std::int32_t& number, const std::int32_t& kind, const XEVTString& prefix);

// In letters, 0 is the last letter and a negative number the empty text. kNoNumber gives the empty text, and the other
// kinds that are no numbering the decimal one. Only Roman writing can fail, and then gives the empty text.
GZ_API bool Format(std::int32_t number, XEVTString& text, const std::int32_t& kind, const XEVTString& prefix);

// The text of number + 1; empty after the largest number.
GZ_API XEVTString FormatNext(std::int32_t number, std::int32_t kind, const XEVTString& prefix);

}  // namespace XevtSymbolUtil
