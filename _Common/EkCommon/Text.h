#pragma once

#include <algorithm>
#include <cstddef>
#include <locale>
#include <stdexcept>
#include <string>
#include <string_view>

// Letter case and encodings of wide text, whatever the process's locale.
namespace ek_text {

inline constexpr char32_t kReplacement = 0xFFFD;

inline const std::ctype<wchar_t>& Letters() {
  static const std::locale unicode = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return std::use_facet<std::ctype<wchar_t>>(unicode);
}

inline wchar_t ToUpper(wchar_t c) {
  if (c >= 0x80) return Letters().toupper(c);
  return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

inline std::wstring ToUpper(std::wstring_view text) {
  std::wstring upper(text);
  for (wchar_t& c : upper) c = ToUpper(c);
  return upper;
}

inline std::wstring ToLower(std::wstring_view text) {
  std::wstring lower(text);
  Letters().tolower(lower.data(), lower.data() + lower.size());
  return lower;
}

inline bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return std::ranges::equal(a, b, [](wchar_t x, wchar_t y) { return x == y || ToUpper(x) == ToUpper(y); });
}

inline bool LessIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return std::ranges::lexicographical_compare(a, b, [](wchar_t x, wchar_t y) { return ToUpper(x) < ToUpper(y); });
}

inline bool IsCharacter(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// What is not a character becomes U+FFFD.
inline std::string ToUtf8(std::wstring_view text) {
  constexpr char32_t kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const wchar_t unit : text) {
    const char32_t c = IsCharacter(static_cast<char32_t>(unit)) ? static_cast<char32_t>(unit) : kReplacement;
    int rest = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    bytes += static_cast<char>(kLead[rest] | c >> 6 * rest);
    while (rest-- > 0) bytes += static_cast<char>(0x80 | (c >> 6 * rest & 0x3F));
  }
  return bytes;
}

// A malformed sequence becomes U+FFFD.
inline std::wstring FromUtf8(std::string_view bytes) {
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  std::wstring text;
  for (std::size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at++]);
    const int length = (lead >= 0xC0) + (lead >= 0xE0) + (lead >= 0xF0);
    char32_t c = lead & (length ? 0x3F >> length : 0x7F);
    int rest = length;
    for (; rest > 0 && at < bytes.size() && (bytes[at] & 0xC0) == 0x80; --rest) c = c << 6 | (bytes[at++] & 0x3F);
    const bool sound = rest == 0 && (lead < 0x80 || length > 0) && lead < 0xF8 && c >= kLeast[length] && IsCharacter(c);
    text += static_cast<wchar_t>(sound ? c : kReplacement);
  }
  return text;
}

// What lies beyond the last character becomes U+FFFD. Half a surrogate pair passes unchanged, here and back.
inline std::u16string ToUtf16(std::wstring_view text) {
  std::u16string units;
  for (const wchar_t unit : text) {
    const auto c = static_cast<char32_t>(unit);
    if (c > 0xFFFF && IsCharacter(c)) {
      units += static_cast<char16_t>(0xD800 | (c - 0x10000) >> 10);
      units += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    } else {
      units += static_cast<char16_t>(c > 0xFFFF ? kReplacement : c);
    }
  }
  return units;
}

// Reads up to the first zero, if there is one.
inline std::wstring FromUtf16(std::u16string_view units) {
  std::wstring text;
  for (std::size_t at = 0; at < units.size() && units[at] != 0; ++at) {
    char32_t c = units[at];
    if ((c & 0xFC00) == 0xD800 && at + 1 < units.size() && (units[at + 1] & 0xFC00) == 0xDC00) {
      c = 0x10000 + ((c & 0x3FF) << 10 | (units[++at] & 0x3FF));
    }
    text += static_cast<wchar_t>(c);
  }
  return text;
}

}  // namespace ek_text
