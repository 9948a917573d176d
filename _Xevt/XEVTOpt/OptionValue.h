#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "XEVTOpt/OptionRecords.h"

// How the type codes lay values out in XEVT_DATA.
namespace option_value {

inline constexpr std::size_t kMostCharacters = sizeof(XEVT_DATA) / sizeof(char16_t) - 1;

bool IsInteger(std::uint32_t type);

// The bytes that one unit of a length stands for.
std::uint32_t LengthUnit(std::uint32_t type);
std::size_t ByteCount(std::uint32_t type, std::uint32_t length);

// The text ends at its first zero, at the byte count or after kMostCharacters, whichever comes first.
std::wstring TextOf(const XEVT_DATA& data, std::size_t byteCount);
std::wstring TextOf(const XEVT_PARAM& parameter);

// Both set the data and the length, by the type that the parameter has. A text is cut to kMostCharacters.
void StoreInteger(XEVT_PARAM& parameter, std::int32_t value);
void StoreText(XEVT_PARAM& parameter, std::u16string_view text);

}  // namespace option_value
