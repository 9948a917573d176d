#include "XEVTSymbolObj/numbering/XevtSymbolUtil.h"

#include <limits>
#include <string>

#include "EkCommon/Text.h"
#include "XEVTSymbolObj/numbering/XevtNumerationGenerator.h"

namespace XevtSymbolUtil {
namespace {

using Generator = XevtNumerationGenerator;

XEVTString Letters(std::int32_t kind, std::int32_t number, std::int32_t lastLetter) {
  if (number == 0) return std::wstring(1, static_cast<wchar_t>(lastLetter));
  XEVTString text;
  Generator::LongToNumber(kind, number, text);
  return text;
}

}  // namespace

bool Format(const XEVTString& text, std::int32_t& number, const std::int32_t& kind, const XEVTString& /*prefix*/) {
  number = 0;
  switch (kind) {
    case EkEDescription::kArabic:
      return text.View().find_first_not_of(L'0') == std::wstring_view::npos || Generator::ArabicToLong(text, number);
    case EkEDescription::kLargeLetter:
    case EkEDescription::kCyrillic:
      return Generator::NumberToLong(kind, ek_text::ToUpper(text), number);
    case EkEDescription::kSmallLetter:
      return Generator::SmallLetterToLong(ek_text::ToLower(text), number);
    case EkEDescription::kRoman:
      return Generator::RomanToLong(text, number);
    default:
      return kind == EkEDescription::kNoNumber;
  }
}

bool Format(std::int32_t number, XEVTString& text, const std::int32_t& kind, const XEVTString& /*prefix*/) {
  text = {};
  switch (kind) {
    case EkEDescription::kLargeLetter:
      text = Letters(kind, number, Generator::m_LastLargeLetter);
      return true;
    case EkEDescription::kSmallLetter:
      text = Letters(kind, number, Generator::m_LastSmallLetter);
      return true;
    case EkEDescription::kCyrillic:
      text = Letters(kind, number, Generator::m_LastCyrillicLetter);
      return true;
    case EkEDescription::kRoman:
      return Generator::LongToRoman(number, text);
    case EkEDescription::kNoNumber:
      return true;
    default:
      return Generator::LongToArabic(number, text);
  }
}

XEVTString FormatNext(std::int32_t number, std::int32_t kind, const XEVTString& prefix) {
  XEVTString text;
  if (number < std::numeric_limits<std::int32_t>::max()) Format(number + 1, text, kind, prefix);
  return text;
}

}  // namespace XevtSymbolUtil
