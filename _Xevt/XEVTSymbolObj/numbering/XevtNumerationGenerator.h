#pragma once

#include <cstdint>

#include "XeVTCore/XEVTString.h"
#include "XevtTypes/EkEDescription.h"

// Turns the texts of the five kinds of numbering into numbers and back. Letters count without a zero: A is 1, Z is 26,
// AA is 27, and the empty text 0. Letter case matters. A failure, such as a value beyond 32 bits, changes no output.
class GZ_API XevtNumerationGenerator {
 public:
  static constexpr std::int32_t m_MinLong = 1;
  static constexpr std::int32_t m_FirstLargeLetter = L'A';
  static constexpr std::int32_t m_LastLargeLetter = L'Z';
  static constexpr std::int32_t m_FirstSmallLetter = L'a';
  static constexpr std::int32_t m_LastSmallLetter = L'z';
  // Not the Cyrillic block, but the code units that stored drawings hold.
  static constexpr std::int32_t m_FirstCyrillicLetter = 0xFFC0;
  static constexpr std::int32_t m_LastCyrillicLetter = 0xFFDF;
  static constexpr wchar_t m_MinArabic[] = L"1";
  static constexpr wchar_t m_MinLargeLetter[] = L"A";
  static constexpr wchar_t m_MinSmallLetter[] = L"a";
  static constexpr wchar_t m_MinRoman[] = L"I";
  static constexpr wchar_t m_MinCyrillic[] = L"\xFFC0";

  static std::int32_t GetMinLong() { return m_MinLong; }
  static const wchar_t* GetFirstArabic() { return m_MinArabic; }
  static const wchar_t* GetFirstLargeLetter() { return m_MinLargeLetter; }
  static const wchar_t* GetFirstSmallLetter() { return m_MinSmallLetter; }
  static const wchar_t* GetFirstRoman() { return m_MinRoman; }
  static const wchar_t* GetFirstCyrillic() { return m_MinCyrillic; }

  // These fail for the kinds that are no numbering.
  static bool GetFirstNumber(std::int32_t kind, XEVTString& text);
  // The empty text stands for the first number, so the second follows it.
  static bool GetNextNumber(std::int32_t kind, const XEVTString& current, XEVTString& next);
  static bool NumberToLong(std::int32_t kind, const XEVTString& text, std::int32_t& number);
  static bool LongToNumber(std::int32_t kind, std::int32_t number, XEVTString& text);
  // The first number less the second.
  static bool CompareNumbers(std::int32_t kind, const XEVTString& first, const XEVTString& second,
                             std::int32_t& difference);
  // Every text suits kNoNumber and kFreeText.
  static bool IsAppropriateType(std::int32_t kind, const XEVTString& text);

  static bool GetNextArabic(const XEVTString& current, XEVTString& next);
  static bool GetNextLargeLetter(const XEVTString& current, XEVTString& next);
  static bool GetNextSmallLetter(const XEVTString& current, XEVTString& next);
  static bool GetNextRoman(const XEVTString& current, XEVTString& next);
  static bool GetNextCyrillic(const XEVTString& current, XEVTString& next);

  // Digits only, and at least 1.
  static bool ArabicToLong(const XEVTString& text, std::int32_t& number);
  static bool LargeLetterToLong(const XEVTString& text, std::int32_t& number);
  static bool SmallLetterToLong(const XEVTString& text, std::int32_t& number);
  static bool RomanToLong(const XEVTString& text, std::int32_t& number);
  static bool CyrillicToLong(const XEVTString& text, std::int32_t& number);

  // Decimal writing never fails; the others start at 1, and Roman writing ends at 3000.
  static bool LongToArabic(std::int32_t number, XEVTString& text);
  static bool LongToLargeLetter(std::int32_t number, XEVTString& text);
  static bool LongToSmallLetter(std::int32_t number, XEVTString& text);
  static bool LongToRoman(std::int32_t number, XEVTString& text);
  static bool LongToCyrillic(std::int32_t number, XEVTString& text);

  static bool IsArabicType(const XEVTString& text) { return IsAppropriateType(EkEDescription::kArabic, text); }
  static bool IsLargeLetterType(const XEVTString& text) {
    return IsAppropriateType(EkEDescription::kLargeLetter, text);
  }
  static bool IsSmallLetterType(const XEVTString& text) {
    return IsAppropriateType(EkEDescription::kSmallLetter, text);
  }
  static bool IsRomanType(const XEVTString& text) { return IsAppropriateType(EkEDescription::kRoman, text); }
  static bool IsCyrlicType(const XEVTString& text) { return IsAppropriateType(EkEDescription::kCyrillic, text); }

 private:
  static bool LetterToLong(std::int32_t first, std::int32_t last, const XEVTString& text, std::int32_t& number);
  static bool LongToLetter(std::int32_t first, std::int32_t last, std::int32_t number, XEVTString& text);
};
