#include "XEVTOpt/OptionValue.h"

#include <algorithm>

#include "EkCommon/Text.h"
#include "XEVTDB/EkDbIterators.h"

namespace option_value {

bool IsInteger(std::uint32_t type) {
  return type == kTypeInteger || type == kTypeFlag || type == kTypeChoice || type == kTypeLong;
}

std::uint32_t LengthUnit(std::uint32_t type) { return type == kTypeText ? sizeof(char16_t) : 1; }

std::size_t ByteCount(std::uint32_t type, std::uint32_t length) { return std::size_t{length} * LengthUnit(type); }

std::wstring TextOf(const XEVT_DATA& data, std::size_t byteCount) {
  return ek_text::FromUtf16({data.text, std::min(byteCount / sizeof(char16_t), kMostCharacters)});
}

std::wstring TextOf(const XEVT_PARAM& parameter) {
  return TextOf(parameter.data, ByteCount(parameter.type, parameter.length));
}

void StoreInteger(XEVT_PARAM& parameter, std::int32_t value) {
  parameter.data.integer = value;
  parameter.length = sizeof(value);
}

void StoreText(XEVT_PARAM& parameter, std::u16string_view text) {
  const std::size_t count = text.copy(parameter.data.text, kMostCharacters);
  parameter.data.text[count] = 0;
  parameter.length = static_cast<std::uint32_t>((count + 1) * sizeof(char16_t) / LengthUnit(parameter.type));
}

}  // namespace option_value
