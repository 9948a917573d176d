/*
 * Converts between integers and their written form as Arabic, letter, Roman or Cyrillic numbers.
 * Calls that name a kind pick a reader and writer from one table, and the next number is found by
 * reading the text, adding one and writing the result. Latin and Cyrillic letters share one
 * positional scheme that differs only in its first and last character. A conversion that fails
 * returns false and leaves its output untouched.
 */
#include "XEVTSymbolObj/numbering/XevtNumerationGenerator.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Generator = XevtNumerationGenerator;

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

struct Numbering {
  const wchar_t* first;
  bool (*read)(const XEVTString&, std::int32_t&);
  bool (*write)(std::int32_t, XEVTString&);
};

// By kind.
constexpr Numbering kNumberings[] = {
    {Generator::m_MinArabic, Generator::ArabicToLong, Generator::LongToArabic},
    {Generator::m_MinLargeLetter, Generator::LargeLetterToLong, Generator::LongToLargeLetter},
    {Generator::m_MinSmallLetter, Generator::SmallLetterToLong, Generator::LongToSmallLetter},
    {Generator::m_MinRoman, Generator::RomanToLong, Generator::LongToRoman},
    {Generator::m_MinCyrillic, Generator::CyrillicToLong, Generator::LongToCyrillic},
};

// Null for a kind without a table row, which the callers turn into false. The rows must stay in
// the order of the kind values.
const Numbering* NumberingOf(std::int32_t kind) {
  return kind >= 0 && kind < std::ssize(kNumberings) ? &kNumberings[kind] : nullptr;
}

// Reads a text whose digits are the characters first..last, of which the first is worth `lowest`.
std::optional<std::int32_t> ReadDigits(std::wstring_view text, std::int32_t first, std::int32_t last,
                                       std::int32_t lowest) {
  // Wider than the result, so the step that passes kLargest can be computed and refused before it
  // overflows.
  std::int64_t value = 0;
  for (const wchar_t c : text) {
    if (c < first || c > last) return std::nullopt;
    // With lowest 0, the digits 12 give 1 and then 1 * 10 + 2 = 12. With lowest 1 and the letters
    // A to Z, AB gives 1 and then 1 * 26 + 2 = 28.
    value = value * (last - first + 1) + (c - first + lowest);
    if (value > kLargest) return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

constexpr std::wstring_view kRomanLetters = L"IVXLCDM";
// Parallel to kRomanLetters: a letter's index there is the index of its value here.
constexpr std::int32_t kRomanValues[] = {1, 5, 10, 50, 100, 500, 1000};
// Four equal letters in a row, or a doubled V, L or D, make a text invalid.
constexpr std::wstring_view kRomanRepeats[] = {L"IIII", L"XXXX", L"CCCC", L"MMMM", L"VV", L"LL", L"DD"};
// The length of MMMDCCCLXXXVIII, 3888, which has the most letters in each decimal place.
constexpr std::size_t kLongestRoman = 15;
// Limits writing only. RomanToLong can read MMMI as 3001, but GetNextNumber has no successor for
// MMM.
constexpr std::int32_t kLargestRoman = 3000;

std::wstring RomanDigit(std::size_t digit, wchar_t one, wchar_t five, wchar_t ten) {
  if (digit == 9) return {one, ten};
  if (digit == 4) return {one, five};
  // 8 gives one five and three ones, as in VIII; 0 gives an empty text, so empty places vanish.
  return std::wstring(digit / 5, five).append(digit % 5, one);
}

}  // namespace

bool Generator::GetFirstNumber(std::int32_t kind, XEVTString& text) {
  const Numbering* numbering = NumberingOf(kind);
  if (numbering) text = numbering->first;
  return numbering != nullptr;
}

bool Generator::GetNextNumber(std::int32_t kind, const XEVTString& current, XEVTString& next) {
  std::int32_t number = m_MinLong;
  if (!current.IsEmpty() && !NumberToLong(kind, current, number)) return false;
  // The largest number is refused before the addition could overflow.
  return number < kLargest && LongToNumber(kind, number + 1, next);
}

bool Generator::NumberToLong(std::int32_t kind, const XEVTString& text, std::int32_t& number) {
  const Numbering* numbering = NumberingOf(kind);
  return numbering && numbering->read(text, number);
}

bool Generator::LongToNumber(std::int32_t kind, std::int32_t number, XEVTString& text) {
  const Numbering* numbering = NumberingOf(kind);
  return numbering && numbering->write(number, text);
}

bool Generator::CompareNumbers(std::int32_t kind, const XEVTString& first, const XEVTString& second,
                               std::int32_t& difference) {
  std::int32_t minuend = 0;
  std::int32_t subtrahend = 0;
  if (!NumberToLong(kind, first, minuend) || !NumberToLong(kind, second, subtrahend)) return false;
  // Positive when the first is larger: IV against II gives 2. The readers yield no negative
  // values, so the subtraction cannot overflow.
  difference = minuend - subtrahend;
  return true;
}

bool Generator::IsAppropriateType(std::int32_t kind, const XEVTString& text) {
  std::int32_t number = 0;
  // Under the first two kinds any text will do; otherwise the text must read as a number of its
  // kind.
  return kind == EkEDescription::kNoNumber || kind == EkEDescription::kFreeText || NumberToLong(kind, text, number);
}

bool Generator::GetNextArabic(const XEVTString& current, XEVTString& next) {
  return GetNextNumber(EkEDescription::kArabic, current, next);
}

bool Generator::GetNextLargeLetter(const XEVTString& current, XEVTString& next) {
  return GetNextNumber(EkEDescription::kLargeLetter, current, next);
}

bool Generator::GetNextSmallLetter(const XEVTString& current, XEVTString& next) {
  return GetNextNumber(EkEDescription::kSmallLetter, current, next);
}

bool Generator::GetNextRoman(const XEVTString& current, XEVTString& next) {
  return GetNextNumber(EkEDescription::kRoman, current, next);
}

bool Generator::GetNextCyrillic(const XEVTString& current, XEVTString& next) {
  return GetNextNumber(EkEDescription::kCyrillic, current, next);
}

bool Generator::LargeLetterToLong(const XEVTString& text, std::int32_t& number) {
  return LetterToLong(m_FirstLargeLetter, m_LastLargeLetter, text, number);
}

bool Generator::LongToLargeLetter(std::int32_t number, XEVTString& text) {
  return LongToLetter(m_FirstLargeLetter, m_LastLargeLetter, number, text);
}

bool Generator::SmallLetterToLong(const XEVTString& text, std::int32_t& number) {
  return LetterToLong(m_FirstSmallLetter, m_LastSmallLetter, text, number);
}

bool Generator::LongToSmallLetter(std::int32_t number, XEVTString& text) {
  return LongToLetter(m_FirstSmallLetter, m_LastSmallLetter, number, text);
}

bool Generator::CyrillicToLong(const XEVTString& text, std::int32_t& number) {
  return LetterToLong(m_FirstCyrillicLetter, m_LastCyrillicLetter, text, number);
}

bool Generator::LongToCyrillic(std::int32_t number, XEVTString& text) {
  return LongToLetter(m_FirstCyrillicLetter, m_LastCyrillicLetter, number, text);
}

bool Generator::LetterToLong(std::int32_t first, std::int32_t last, const XEVTString& text, std::int32_t& number) {
  // The first letter is worth 1, not 0, so that A and AA differ: with 26 letters they are 1 and
  // 27.
  const auto value = ReadDigits(text, first, last, 1);
  if (value) number = *value;
  return value.has_value();
}

bool Generator::LongToLetter(std::int32_t first, std::int32_t last, std::int32_t number, XEVTString& text) {
  if (number < m_MinLong) return false;
  const std::int32_t base = last - first + 1;
  std::wstring letters;
  // Taking one off first makes up for the missing zero digit. With A to Z, 28 gives 27 % 26 = 1, a
  // B, then 27 / 26 = 1, an A, hence AB; 26 gives Z and stops, as 25 / 26 is 0.
  for (; number > 0; number = (number - 1) / base) {
    // The last letter is found first, so each new one goes in front.
    letters.insert(0, 1, static_cast<wchar_t>(first + (number - 1) % base));
  }
  text = letters;
  return true;
}

bool Generator::ArabicToLong(const XEVTString& text, std::int32_t& number) {
  // An unreadable or overflowing text becomes 0 and meets the same lower limit as a typed 0.
  // Leading zeros add nothing: 007 has the value 7.
  const std::int32_t value = ReadDigits(text, L'0', L'9', 0).value_or(0);
  if (value < m_MinLong) return false;
  number = value;
  return true;
}

bool Generator::LongToArabic(std::int32_t number, XEVTString& text) {
  // Unlike the other writers, this one takes every number, zero and negative ones included.
  text = std::to_wstring(number);
  return true;
}

bool Generator::RomanToLong(const XEVTString& text, std::int32_t& number) {
  const std::wstring_view letters = text;
  if (letters.empty() || letters.size() > kLongestRoman) return false;
  // Must come before valueAt, which indexes the value table with the position found and needs
  // every letter to be known.
  if (letters.find_first_not_of(kRomanLetters) != std::wstring_view::npos) return false;
  for (const std::wstring_view repeat : kRomanRepeats) {
    if (letters.find(repeat) != std::wstring_view::npos) return false;
  }

  const auto valueAt = [letters](std::size_t i) {
    // Zero past the end lets the last letter be added like any other and spares the look-ahead its
    // own bounds test.
    return i < letters.size() ? kRomanValues[kRomanLetters.find(letters[i])] : 0;
  };
  std::int32_t total = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const std::int32_t value = valueAt(i);
    const std::int32_t next = valueAt(i + 1);
    if (value >= next) {
      total += value;
      continue;
    }
    const bool subtractive = next / 10 == value || next / 5 == value;
    // A pair may not be followed by a letter worth more than the pair: IXX is refused because 9 is
    // less than 10.
    if (!subtractive || next - value < valueAt(i + 2)) return false;
    total += next - value;
    // The pair's second letter is already counted.
    ++i;
  }
  number = total;
  return true;
}

bool Generator::LongToRoman(std::int32_t number, XEVTString& text) {
  if (number < m_MinLong || number > kLargestRoman) return false;
  // Each decimal place is written on its own: 1944 splits into 1, 9, 4 and 4, giving M, CM, XL and
  // IV.
  text = std::wstring(number / 1000, L'M') + RomanDigit(number / 100 % 10, L'C', L'D', L'M') +
         RomanDigit(number / 10 % 10, L'X', L'L', L'C') + RomanDigit(number % 10, L'I', L'V', L'X');
  return true;
}
